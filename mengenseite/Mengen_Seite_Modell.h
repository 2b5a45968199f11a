#pragma once
// The quantity page as the window sees it, without widgets: the grid "DN"
// (62 columns as the list lays them out) over the project's one quantity
// list, the list toolbar "DN_Liste_Leiste" with its 13 tools, the switch
// button "DN_Sel_All" and the grouping (the document's), and every handler
// of the page: check boxes, marking all, the DA11 edit mode with its
// transfers between cells and records, spreading and clearing position
// numbers, the key filter, double click, the context menu, tooltips, the row
// status and the list views. Each rebuild has the list built anew, fills the
// grid from it and keeps the current row by its key.
//
// The list is the session's (Mengen_Liste_Halter): printing and the DA11
// export read the same list. While the grid shows it, every cell the
// handlers change is written into both (the list by the keeper's edits), so
// they read the screen. Grid row r
// is list row r - 1 (the grid is never sorted on its own), as long as the
// list was not built again since the grid was filled (a print command on
// another page builds it from the records while the page is hidden); then
// the handlers write only the grid until the next rebuild of the page.
#include "grid/Coolbar.h"
#include "grid/Grid_Menu.h"
#include "gridcontrol/Grid_Model.h"
#include "project/Projektdatei.h"
#include "quantities/Mengen_Liste.h"

#include <QString>
#include <cstdint>

class Grid_Registry;
class Message_Service;
class Projekt_Dokument;
struct Projekt;

// What the page asks of the window around it. Each does nothing here, so
// tests override only what they watch.
class Mengen_Seite_Fenster {
public:
    virtual ~Mengen_Seite_Fenster() = default;
    // The section (line, section; already the current ones) on the section page.
    virtual void Haltung_Öffnen(int32_t /*strang*/, int32_t /*haltung*/) {}
    // The position picker, modal, opened on the node of the cell's own
    // number oz where the tree holds it: the chosen position number, ""
    // when none.
    virtual QString Position_Wählen(const QString& /*oz*/) { return QString(); }
    // The grid starts editing cell (r, c).
    virtual void Zelle_Bearbeiten(int32_t /*r*/, int32_t /*c*/) {}
    // The grid's cell editor closes without writing its text.
    virtual void Bearbeitung_Abbrechen() {}
    // Text field 2 of the status bar ("5 von 12").
    virtual void Status_Setzen(const QString& /*text*/) {}
    // The notice "Die Liste wird aktualisiert. Bitte warten..." over the list.
    virtual void Hinweis(bool /*zeigen*/) {}
};

struct Mengen_Seite_Dienste {
    Projekt_Dokument* dokument = nullptr;  // the records, the modified flag and the grouping
    // The keeper of the project's one quantity list (the session): the page
    // builds, shows and changes no list but this one, so it needs it for
    // everything but the grid's set-up.
    Mengen_Liste_Halter* liste = nullptr;
    Message_Service* messages = nullptr;
    Grid_Registry* grids = nullptr;  // DN registered, views, menu, column dialog
    Mengen_Seite_Fenster* fenster = nullptr;
    QString path_user;  // the user's folder: the user view "Standard.lst"
};

class Mengen_Seite_Modell {
public:
    // The switch button's two captions.
    static inline const QString Alle_Demarkieren = QStringLiteral("alle demarkieren");
    static inline const QString Alle_Markieren = QStringLiteral("alle markieren");
    static inline const QString Hinweis_Text = QStringLiteral("Die Liste wird aktualisiert. Bitte warten...");
    static inline const QString OZ_Tooltip = QStringLiteral("D11-Ordnungszahl");

    explicit Mengen_Seite_Modell(int32_t twips_per_pixel = 15);

    // Registers DN with the registry and sets it up (settings, columns,
    // column records); the services stay the caller's.
    void Verbinden(const Mengen_Seite_Dienste& dienste);
    void Trennen();

    // ---- rebuild
    // Has the keeper build the list anew from its records under the
    // document's grouping and fills the grid (the DA11 edit mode of the
    // moment applied again). A rebuild asked for while one runs runs once
    // after it, never inside it.
    void Laden();
    // A new grouping (clamped into the list) into the document; then as
    // Gruppierung_Folgen.
    void Gruppierung_Setzen(int32_t index, bool gezeigt = false);
    // Rebuilds when the list was built under another grouping than the
    // document's and it is shown (gezeigt: the list on screen).
    void Gruppierung_Folgen(bool gezeigt);
    // The document's grouping (0 without a document).
    int32_t Gruppierung() const;
    // The grid and the list emptied (a new or opened project).
    void Leeren();

    // ---- handlers (rows and columns 1-based, as the grid reports them)
    void Check_Geändert(int32_t r);
    void Zelle_Bearbeitet(int32_t r, int32_t c);
    void Zelle_Löschen(int32_t r, int32_t c, int32_t flag);
    // The key filter of the cell editor; the current column decides.
    void Taste(int32_t& key, int32_t current_column) const;
    void Bearbeiten_Beginnt(int32_t c, bool& cancel) const;
    void Doppelklick(int32_t r, int32_t c);
    // The button in the edited cell (r, c): the position picker.
    void Zellen_Knopf(int32_t r, int32_t c);
    // Mouse button b (2 right) with shift s on cell (r, c): the context menu.
    void Maustaste(int32_t r, int32_t c, int32_t b, int32_t s);
    void Kopf_Tooltip(int32_t c, QString& tip, bool& zeigen);
    void Zellen_Tooltip(int32_t r, int32_t c);
    void Zeile_Gewechselt();
    QString Status_Text() const;
    // A tool of DN_Liste_Leiste clicked (button 1 left, 2 right).
    void Werkzeug(const QString& key, int32_t button);
    void Alle_Markieren_Klick();
    QString Sel_All_Text() const { return sel_all_zweiter_ ? Alle_Markieren : Alle_Demarkieren; }

    // ---- DA11 edit mode and the transfers
    bool DA11_Bearbeitung() const;
    // Presses or releases the tool without applying it (the export, tests).
    void DA11_Werkzeug_Setzen(bool gedrückt);
    void DA11_bearbeiten_Open(bool not_Update, bool Is_Button);
    void DN_set_OZ(bool not_Update);
    void DN_get_OZ();
    // DN_get_OZ, Sub_Prüfe_DA11, DN_set_OZ.
    void OZ_Zurückschreiben();

    // ---- list views
    void Liste_Standard_Load();
    void Liste_Standard_Save();
    void Liste_User_Load(bool quiet);
    void Liste_User_Save();
    QString User_Lst() const;

    // ---- what the page holds
    Grid_Model& DN() { return model_; }
    const Grid_Model& DN() const { return model_; }
    // The list the page shows (the keeper's as it stands).
    const Mengen_Liste& Liste() const { return *liste_; }
    Coolbar& Leiste() { return leiste_; }
    Grid_Menu& Menü() { return menü_; }
    // Of the rebuilds: how many ran (tests).
    int32_t Aufbauten() const { return aufbauten_; }

private:
    void Füllen();
    // The list row behind grid row r while the grid shows the list as it
    // stands; none after the list was built again behind the page.
    const Mengen_Zeile* Listenzeile(int32_t r) const;
    // Row r's list row changed by the keeper; nothing while the grid does
    // not show the list as it stands.
    void Listenzeile_Ändern(int32_t r, const std::function<void(Mengen_Zeile&)>& änderung);
    bool Liste_Gezeigt() const;
    // da11: the edit mode is on (its cells keep their own colours).
    void Zeile_Füllen(int32_t r, bool da11);
    void Summen_Neu(bool not_Update);
    void Zelle_Setzen(int32_t r, int32_t c, const QString& text);
    void Zelle_Formatieren(int32_t r, int32_t c, const QString& fehler, bool aktiv, Farbe zeile);
    void Sperren(bool an);
    bool Abschnitt(int32_t r, int32_t& strang, int32_t& haltung) const;
    const QString& Zellentext(int32_t r, int32_t c, QString& puffer) const;
    bool Zwischensumme(int32_t r) const;
    bool Gesamtsumme(int32_t r) const;
    bool Bearbeitbar(int32_t c) const;
    const Projekt* Daten() const;
    bool Fragen(const QString& text, const QString& titel, bool ja_vorgewählt);
    void Melden(int32_t stil, const QString& text, const QString& titel);
    void Leiste_Anlegen();

    // What the page reads until a keeper is connected: no rows.
    static inline const Mengen_Liste Keine_Liste{};

    Grid_Model model_;
    const Mengen_Liste* liste_ = &Keine_Liste;
    // The build the grid was filled from (none: not filled from this list).
    const Mengen_Liste* gefüllt_aus_ = nullptr;
    uint32_t gefüllt_aufbau_ = 0;
    Coolbar leiste_;
    Grid_Menu menü_;
    Mengen_Seite_Dienste d_;
    Mengen_Seite_Fenster ohne_fenster_;
    int32_t twips_per_pixel_ = 15;
    int32_t tooltip_spalte_ = 0;
    bool sel_all_zweiter_ = false;
    bool baut_ = false;
    bool nachholen_ = false;  // a rebuild asked for while one ran
    int32_t aufbauten_ = 0;
};
