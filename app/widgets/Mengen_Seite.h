#pragma once
// Page 3 until the quantity page with its toolbar and grouping list is in
// place: the quantity list (Mengen_Liste) in the grid "DN", rebuilt from the
// records each time the page is chosen, its columns laid out as the list
// shows them at start. The grouping is kept as Seiten_Anteil keeps it.
#include "app/widgets/Hauptfenster_Seite.h"
#include "gridview/Grid_Model.h"
#include "quantities/Mengen_Liste.h"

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

    Grid_Model& DN() { return model_; }
    const Mengen_Liste& Liste() const { return liste_; }

private:
    Grid_Registry& grids_;
    Grid_Model model_;
    Mengen_Liste liste_;
    Grid_Control* grid_ = nullptr;
};
