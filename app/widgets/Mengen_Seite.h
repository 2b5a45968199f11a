#pragma once
// Page 3: the quantity list in the grid "DN". The page maps the widget-free
// Mengen_Seite_Modell onto the grid control; the list is rebuilt each time
// the page is chosen and when the grouping changes while it is shown.
#include "app/widgets/Hauptfenster_Seite.h"
#include "mengenseite/Mengen_Seite_Modell.h"

class Grid_Control;
class Grid_Registry;

class Mengen_Seite : public Hauptfenster_Seite {
public:
    explicit Mengen_Seite(Grid_Registry& grids);
    ~Mengen_Seite() override;

    QWidget* Widget() override;
    void Laden(Projekt& projekt) override;
    QWidget* Fokus_Nach_Wechsel() override;
    QString Status_Text() override;
    void Grids_Leeren() override;
    void Größe_Geändert(int breite, int höhe) override;

    int32_t Gruppierung_Listindex() const override { return modell_.Gruppierung(); }
    int32_t Gruppierung_ListCount() const override { return Mengen_Seite_Modell::Gruppierungen; }
    void Gruppierung_Set_ListIndex(int32_t index) override;

    Mengen_Seite_Modell& Modell() { return modell_; }
    Grid_Model& DN() { return modell_.DN(); }
    const Mengen_Liste& Liste() const { return modell_.Liste(); }

private:
    Grid_Registry& grids_;
    Mengen_Seite_Modell modell_;
    Grid_Control* grid_ = nullptr;
    const Projekt* projekt_ = nullptr;  // the project last shown, for a regrouping in place
};
