#pragma once
// Page 3: the quantity list. The page maps the widget-free
// Mengen_Seite_Modell onto its window: the list toolbar with the switch
// button "DN_Sel_All" and the grouping list "Gruppierung" over their tools,
// the grid "DN", its freeze cover and the notice. It shows the session's
// quantity list, under the document's grouping, and has it rebuilt when the
// page is chosen, and while it is shown when the grouping changes and after
// every recalculation or replacement of the records.
#include "app/widgets/Hauptfenster_Seite.h"
#include "mengenseite/D83_Auswahl.h"
#include "mengenseite/DA11_Export_Befehl.h"
#include "mengenseite/Mengen_Seite_Modell.h"

#include <functional>
#include <memory>

class DIN_EN_1610;
class D83_OZ_Form;
class Mengen_Seite_Widget;

class Mengen_Seite : public Hauptfenster_Seite {
public:
    explicit Mengen_Seite(DIN_EN_1610& fenster);
    ~Mengen_Seite() override;

    QWidget* Widget() override;
    void Laden(const Projekt& projekt) override;
    QWidget* Fokus_Nach_Wechsel() override;
    QString Status_Text() override;
    void Grids_Leeren() override;
    void Größe_Geändert(int breite, int höhe) override;
    int32_t Mindestbreite() override;

    void Liste_Standard_Load() override { modell_.Liste_Standard_Load(); }
    bool Grid_View_Exist(const QString& datei) override;
    void Grid_Load_View(const QString& datei) override;
    void Grid_Save_View(const QString& datei) override;

    // The position picker (a holder that keeps it between openings).
    void D83_OZ_Form_Unload() override;
    // Shows the picker modally over the window: the chosen number or "".
    QString Position_Wählen();
    D83_Auswahl& Picker() { return picker_; }
    D83_OZ_Form* Picker_Fenster() { return picker_fenster_.get(); }
    // The print toolbar's "DA11": the export of the project's quantities.
    void DA11_Export();
    DA11_Export_Befehl& Export_Befehl() { return *export_; }

    Mengen_Seite_Modell& Modell() { return modell_; }
    Grid_Model& DN() { return modell_.DN(); }
    // The list the grid shows (the session's).
    const Mengen_Liste& Liste() const { return modell_.Liste(); }
    Mengen_Seite_Widget* Seite_Widget() { return widget_; }
    // The list shown now (the page chosen): rebuilt at once after a change.
    bool Sichtbar() const;

private:
    class Anbindung;
    class Export_Anbindung;
    void Neu_Aufbauen();
    void Gruppierung_Folgen();

    DIN_EN_1610& fenster_;
    Mengen_Seite_Modell modell_;
    std::unique_ptr<Anbindung> anbindung_;
    Mengen_Seite_Widget* widget_ = nullptr;
    D83_Auswahl picker_;
    std::unique_ptr<D83_OZ_Form> picker_fenster_;
    std::unique_ptr<DA11_Export_Befehl> export_;
};
