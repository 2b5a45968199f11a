#pragma once
// Page 1 "Grundeinstellungen": the line list, the project defaults, the
// tender settings, the INGRADA folder and the soil-disposal group on screen.
// It maps the widget-free model Grundeinstellungen (grundeinstellungen/)
// onto the suite's controls and hands their events to it; it answers what
// the model asks of the project (the context's document: the records to
// read, the page's typed edits, the two texts of the file's view state, the
// lines and the section shown told to the other pages; the session: the
// recalculation, the section page's fields taken into the records), of the
// main window (Grundeinstellungen_Hauptfenster) and of a window (focus,
// menu, dialogs). It starts the line import.
//
// It follows the document: the folder and reference texts of the view state
// (View_Changed), and new or opened records (Records_Replaced), which it
// shows from the start. The pages that use what it sets hear of it through
// the document: the INGRADA folder shown anew (INGRADA_Melden), on which
// the section page's INGRADA import tells the folder field's look and the
// folder button's state back (INGRADA_Folder_Checked,
// INGRADA_Folder_Choosable), the D83
// reference file chosen or to be read anew (D83_Melden). The window lays
// Widget() into its page slot and runs the page's life cycle as every
// page's (Laden, Änderungen_Übernehmen, the lines listed on a page change,
// the D83 check once the page is chosen).
#include "editor/Feld_Protokoll.h"
#include "grid/Grid_Menu.h"
#include "seiten/Seiten_Kontext.h"
#include "grundeinstellungen/Grundeinstellungen.h"
#include "platform/Registry_Store.h"

#include <functional>
#include <memory>

class Grundeinstellungen_Widget;
class INGRADA_Verzeichnis;
class Projekt_Sitzung;
class Qt_Datei_Dialog_Anzeige;
class Sitzungs_Ziel;
class QWidget;

// What page 1 asks of the main window: the window's help (the other pages
// hear of page 1's lines, fields, INGRADA folder and D83 reference through
// the document and the session instead).
class Grundeinstellungen_Hauptfenster {
public:
    virtual ~Grundeinstellungen_Hauptfenster() = default;
    // The help on a topic (F1 in the line import's window).
    virtual void Hilfe_Zeigen(const QString& thema) = 0;
};

class Grundeinstellungen_Seite : private Grundeinstellungen_Ziel, private Grundeinstellungen_Fenster {
public:
    // The page's fields commit through protokoll, the window's; sitzung is
    // the open project's session behind the context's document.
    Grundeinstellungen_Seite(const Seiten_Kontext& kontext, Projekt_Sitzung& sitzung, Feld_Protokoll& protokoll,
                             Grundeinstellungen_Hauptfenster& fenster);
    ~Grundeinstellungen_Seite() override;

    // The import of lines from another project, started by "importieren"
    // and the Insert key of the list (the page's own, Strang_Import_Starten
    // over the window's project); the button is enabled while one is set.
    void Import_Setzen(std::function<void()> import);

    Grundeinstellungen& Modell() { return *modell_; }
    // The window's commit protocol, which the page's fields use.
    Feld_Protokoll& Protokoll() { return protokoll_; }
    // The control of a field (uB_Check and the others): the tests drive the
    // page's controls by it as a user does.
    QWidget* Control(GF f) const;
    // Maps the model onto the controls.
    void Anzeigen();

    // ---- What the window calls on its pages ----
    // The page's contents, which the window lays into its page slot.
    QWidget* Widget();
    void Laden(const Projekt& projekt);
    QWidget* Fokus_Beim_Laden();
    QWidget* Fokus_Nach_Wechsel();
    void Änderungen_Übernehmen();
    QString INGRADA_Dir_Text() const;
    void Set_INGRADA_Dir_Text(const QString& text);
    QString D83_Datei_Text() const;
    void Set_D83_Datei_Text(const QString& text);
    void VOB_Berechnung_Aus();
    void Set_Parameter(const Projekt& projekt);
    void Strang_in_List(const Projekt& projekt);
    void D83_Check(const Projekt& projekt);

private:
    // The INGRADA import's look of the folder field (colour, bold) and the
    // folder button's state, as the document tells them.
    void INGRADA_Ordnerfeld_Aussehen(uint32_t fore_color, bool bold);
    void INGRADA_Ordnerknopf_Frei(bool frei);
    // Grundeinstellungen_Ziel
    const Projekt& Daten() const override;
    void Ändern(std::unique_ptr<Projekt_Änderung> änderung) override;
    void Ansicht_INGRADA_Dir_Text(const QString& text) override;
    void Ansicht_D83_Datei_Text(const QString& text) override;
    void set_Save(bool geändert) override;
    void Neu_Berechnen(bool show_message, bool get_value) override;
    void Felder_Übernehmen() override;
    void Felder_Übernehmen_Und_Vergessen() override;
    void Haltung_Melden() override;
    void Stränge_Melden() override;
    void Strang_Import() override;
    void D83_Melden() override;
    void INGRADA_Dir_Get_Click() override;
    void INGRADA_Dir_Delete_Click() override;
    void INGRADA_Dir_Text_KeyUp(int32_t key_code) override;
    void INGRADA_Dir_Text_ReturnPress() override;
    // Grundeinstellungen_Fenster
    void Set_Focus_Safe(GF f) override;
    void Next_Focus() override;
    void Set_ListItem(GF f, const QString& item) override;
    QString Active_Control() const override;
    void Edit_Cell(int32_t row, int32_t column) override;
    QString Kontextmenü(int32_t button, int32_t shift, bool bearbeiten) override;
    QString Datei_Wählen(const QString& titel, const QString& filter) override;
    void Dokument_Öffnen(const QString& pfad) override;

    void Linien_Importieren();
    void Grids_Leeren();
    void Ansicht_Folgen();
    void Projekt_Ersetzt();
    void INGRADA_Zeigen(const QString& ordner);

    Seiten_Kontext k_;
    Projekt_Sitzung& sitzung_;
    // What the page's commits do: the session's, keeping the section page's
    // section.
    std::unique_ptr<Sitzungs_Ziel> commit_;
    Feld_Protokoll& protokoll_;  // the window's
    Grundeinstellungen_Hauptfenster& fenster_;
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
