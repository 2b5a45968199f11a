#pragma once
// Page 1 "Grundeinstellungen": the line list, the project defaults, the
// tender settings, the INGRADA folder and the soil-disposal group on screen.
// It maps the widget-free model Grundeinstellungen (grundeinstellungen/)
// onto the suite's controls and hands their events to it; it answers what
// the model asks of the project (the main window's document: the records to
// read, the page's typed edits, the two texts of the file's view state; the
// recalculation and the section page) and of a window (focus, menu, dialogs).
#include "app/widgets/Hauptfenster_Seite.h"
#include "editor/Feld_Protokoll.h"
#include "grid/Grid_Menu.h"
#include "grundeinstellungen/Grundeinstellungen.h"
#include "platform/Registry_Store.h"

#include <functional>
#include <memory>

class DIN_EN_1610;
class Grundeinstellungen_Widget;
class INGRADA_Verzeichnis;
class Qt_Datei_Dialog_Anzeige;
struct Datei_Dialog;

class Grundeinstellungen_Seite : public Hauptfenster_Seite,
                                 private Grundeinstellungen_Ziel,
                                 private Grundeinstellungen_Fenster {
public:
    explicit Grundeinstellungen_Seite(DIN_EN_1610& fenster);
    ~Grundeinstellungen_Seite() override;

    // The import of lines from another project, started by "importieren"
    // and the Insert key of the list; the button is enabled while one is set.
    void Import_Setzen(std::function<void()> import);

    Grundeinstellungen& Modell() { return *modell_; }
    // The window's commit protocol, which the page's fields use.
    Feld_Protokoll& Protokoll() { return protokoll_; }
    // The control of a field (uB_Check and the others), for the window's
    // other pages and for tests.
    QWidget* Control(GF f) const;
    // Maps the model onto the controls.
    void Anzeigen();

    // Hauptfenster_Seite
    QWidget* Widget() override;
    void Laden(const Projekt& projekt) override;
    QWidget* Fokus_Beim_Laden() override;
    QWidget* Fokus_Nach_Wechsel() override;
    void Änderungen_Übernehmen() override;
    QString INGRADA_Dir_Text() const override;
    void Set_INGRADA_Dir_Text(const QString& text) override;
    QString D83_Datei_Text() const override;
    void Set_D83_Datei_Text(const QString& text) override;
    void VOB_Berechnung_Aus() override;
    void Get_Parameter(Projekt& projekt) override;
    void Set_Parameter(const Projekt& projekt) override;
    void Grids_Leeren() override;
    void Strang_in_List(const Projekt& projekt) override;
    void D83_Check(const Projekt& projekt) override;
    void INGRADA_Set_Dir(const QString& ordner) override;
    void INGRADA_Clear() override;
    // The INGRADA import's look of the folder field (colour, bold) and the
    // folder button's state.
    void INGRADA_Ordnerfeld_Aussehen(uint32_t fore_color, bool bold);
    void INGRADA_Ordnerknopf_Frei(bool frei);

private:
    // Grundeinstellungen_Ziel
    const Projekt& Daten() const override;
    void Ändern(Projekt_Änderung& änderung) override;
    void Ansicht_INGRADA_Dir_Text(const QString& text) override;
    void Ansicht_D83_Datei_Text(const QString& text) override;
    void set_Save(bool geändert) override;
    void Sub_Berechnung_V(bool show_message, bool get_value) override;
    void Get_Values() override;
    void Seite2_Übernehmen() override;
    void Seite2_Zeigen() override;
    void Seite2_Strang_in_List() override;
    void Strang_Import() override;
    void D83_OZ_Form_Unload() override;
    void INGRADA_Dir_Get_Click() override;
    void INGRADA_Dir_Delete_Click() override;
    void INGRADA_Dir_Text_KeyUp(int32_t key_code) override;
    void INGRADA_Dir_Text_ReturnPress() override;
    // Grundeinstellungen_Fenster
    void Set_Focus_Safe(GF f) override;
    void Next_Focus() override;
    QString Active_Control() const override;
    void Edit_Cell(int32_t row, int32_t column) override;
    QString Kontextmenü(int32_t button, int32_t shift, bool bearbeiten) override;
    QString Datei_Wählen(const QString& titel, const QString& filter) override;
    void Dokument_Öffnen(const QString& pfad) override;

    DIN_EN_1610& fenster_;
    Feld_Protokoll& protokoll_;  // the window's
    std::unique_ptr<Grundeinstellungen> modell_;
    Grundeinstellungen_Widget* widget_ = nullptr;
    Grid_Menu menü_;
    std::function<void()> import_;
    std::unique_ptr<Qt_Datei_Dialog_Anzeige> dialoge_;
    // `Import_Dlg`: the D83 reference's open dialog, which keeps the folder of
    // the last reference chosen.
    std::unique_ptr<Datei_Dialog> import_dlg_;
    Registry_Store registry_;
    class INGRADA_Seite;
    std::unique_ptr<INGRADA_Seite> ingrada_seite_;
    std::unique_ptr<INGRADA_Verzeichnis> ingrada_;
    // The folder the project file lies in, or the program's.
    QString INGRADA_Basis_Ordner() const;
};

// Page 1's share of the other pages: the INGRADA import's look of the
// folder field; called once the window holds its pages.
void Grundeinstellungen_Verbinden(DIN_EN_1610& fenster);
