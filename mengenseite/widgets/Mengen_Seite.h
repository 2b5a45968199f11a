#pragma once
// Page 3: the quantity list. The page maps the widget-free
// Mengen_Seite_Modell onto its window: the list toolbar with the switch
// button "DN_Sel_All" and the grouping list "Gruppierung" over their tools,
// the grid "DN", its freeze cover and the notice. It shows the session's
// quantity list, under the document's grouping, and has it rebuilt when the
// page is chosen, and while it is shown when the grouping changes and after
// every recalculation or replacement of the records. Replaced records empty
// the list's grid and unload the position picker, as does a D83 reference
// file chosen or to be read anew (the document's D83_File_Changed).
//
// It is built from the window's page context (the document, the grid
// registry, messages, file dialogs, the shell, the window services) and
// asks the main window for the rest through Mengen_Seite_Hauptfenster. The
// window lays Widget() into its page slot, runs the page's life cycle as
// every page's (Laden, the focus after a change, the status text, the size)
// and calls the list's views on this page by its type.
#include "seiten/Seiten_Kontext.h"
#include "mengenseite/D83_Auswahl.h"
#include "mengenseite/DA11_Export_Befehl.h"
#include "mengenseite/Mengen_Seite_Modell.h"

#include <memory>

class D83_OZ_Form;
class Mengen_Seite_Widget;
class QWidget;

// What page 3 asks of the main window. Of the model's calls on a window
// (Mengen_Seite_Fenster) the main window answers those that reach beyond
// the page: the section page opened on the section (Haltung_Öffnen) and the
// status bar's second field (Status_Setzen, called only while the list is
// shown). The page answers the rest itself: the position picker, the
// grid's cells and the notice. The section page shows the current section
// again when the model tells the document (Section_Changed).
class Mengen_Seite_Hauptfenster : public Mengen_Seite_Fenster {
public:
    // The page the window shows (1 to 3), and another page shown: the list
    // is rebuilt at once only while it is shown, and the DA11 export shows it.
    virtual int32_t get_Tab_Index() = 0;
    virtual void set_Tab_Index(int32_t seite) = 0;
    // What is typed in a field of any page taken into the records, before
    // the DA11 export reads them.
    virtual void Änderungen_Übernehmen() = 0;
    // The keeper of the open project's one quantity list (the session).
    virtual Mengen_Liste_Halter& Liste_Halter() = 0;
};

class Mengen_Seite {
public:
    Mengen_Seite(const Seiten_Kontext& kontext, Mengen_Seite_Hauptfenster& fenster);
    ~Mengen_Seite();

    // ---- What the window calls on its pages ----
    // The page's contents, which the window lays into its page slot.
    QWidget* Widget();
    // Has the list built anew and shows it.
    void Laden();
    // The list's cells, where the keys move the current row.
    QWidget* Fokus_Nach_Wechsel();
    // "n von m": the list's current row.
    QString Status_Text();
    void Größe_Geändert(int breite, int höhe);
    // The width the page needs for its toolbar, with the box's margin.
    int32_t Mindestbreite();
    void Liste_Standard_Load() { modell_.Liste_Standard_Load(); }
    bool Grid_View_Exist(const QString& datei);
    void Grid_Load_View(const QString& datei);
    void Grid_Save_View(const QString& datei);

    // Shows the position picker (a holder that keeps it between openings)
    // modally over the window, on the node of the number oz (the cell's own)
    // where the tree holds it, else where it was left: the chosen number or
    // "".
    QString Position_Wählen(const QString& oz = QString());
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
    // New or opened records: the old project's rows and picker go, a list
    // on screen shows the new records at once.
    void Projekt_Ersetzt();
    // The position picker unloaded: it reads the reference file anew when
    // next opened.
    void D83_OZ_Form_Unload();

    Seiten_Kontext k_;
    Mengen_Seite_Hauptfenster& fenster_;
    Mengen_Seite_Modell modell_;
    std::unique_ptr<Anbindung> anbindung_;
    Mengen_Seite_Widget* widget_ = nullptr;
    D83_Auswahl picker_;
    std::unique_ptr<D83_OZ_Form> picker_fenster_;
    std::unique_ptr<DA11_Export_Befehl> export_;
};
