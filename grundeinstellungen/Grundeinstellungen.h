#pragma once
// Page 1 of the main window ("Grundeinstellungen") without widgets: the line
// list Strang_List with its commands, the project defaults with their
// warnings, the parameters shown on the page, the D83 and DA11
// settings and the soil-disposal group. The model holds what every control
// shows (text, colour, tooltip, enabled, value) and the handlers of their
// events; a window maps it onto its controls and hands it the events, tests
// drive it directly.
//
// It works on the open project through Grundeinstellungen_Ziel: it reads the
// records, changes them only by its typed edits
// (grundeinstellungen/Grundeinstellungen_Aenderungen.h), marks the project
// modified, recalculates, asks the section page for its transfer, and hands
// on the two texts the project file stores as the page shows them. It asks
// the window through Grundeinstellungen_Fenster for what only a window can
// do (focus, editing a cell, the context menu, the file dialog, the desktop).
#include "editor/Feld_Protokoll.h"
#include "editor/Steuerelement.h"
#include "gridcontrol/Grid_Model.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class Message_Service;
class Projekt_Änderung;
struct Projekt;

// The page's controls, in tab order where they take the focus.
enum class GF : uint8_t {
    VOB_Berechnung,
    Vorgabe_SA_Text,
    Vorgabe_SA_Verfüllung_Text,
    Vorgabe_AD_Text,
    Vorgabe_BW_Text,
    Vorgabe_VD_Text,
    Vorgabe_AW_Text,
    uB_Check,
    S_WD_Text,
    S_AR_Text,
    S_VD_Text,
    S_zT_Text,
    S_BW_Text,
    S_Sauber_Text,
    S_Frost_Text,
    // D83 and DA11
    D83_Datei,
    D83_Datei_get,
    D83_Datei_Refresh,
    DA11_Auftrag,
    DA11_Auftrag_get,
    DA11_Überschrift,
    DA11_Überschrift_get,
    DA11_OZ_Maske,
    DA11_OZ_Maske_get,
    // Soil disposal
    DP_Berechnung,
    DP_TM,
    DP_SA,
    DP_SA_Prozent,
    DP_HV,
    DP_HV_Prozent,
    DP_LZ,
    DP_LZ_Prozent,
    DP_BV,
    DP_BV_Prozent,
    DP_S_SA,
    DP_S_SA_Prozent,
    DP_S_AS,
    DP_S_AS_Prozent,
    DP_S_FS,
    DP_S_FS_Prozent,
    DP_S_SS,
    DP_S_SS_Prozent,
    DP_GA,
    DP_GA_Prozent,
    // INGRADA folder
    INGRADA_Dir_Text,
    INGRADA_Dir_Get,
    INGRADA_Dir_Delete,
    // The line list's buttons
    Strang_neu,
    Strang_löschen,
    Strang_einfügen,
    Up_Button,
    Down_Button,
    Anzahl
};
inline constexpr int GF_Anzahl = static_cast<int>(GF::Anzahl);

enum class GF_Art : uint8_t { Text, Liste, Check, Knopf };

// How a control is made: kind, entry rules, caption label and design tooltip.
struct GF_Entwurf {
    GF_Art art = GF_Art::Text;
    int16_t NachKomma = 0;
    bool Round = false;
    bool min_Range = false;
    bool max_Range = false;
    double min = 0;
    double max = 0;
    const char* Range = "";
    bool Locked = false;
    int32_t MaxLength = 0;
    bool Rechts = false;       // right-aligned
    int label = -1;            // caption label number, -1 none
    const char* caption = "";  // that label's caption, or a check box's / button's own
    const char* tooltip = "";
};

const GF_Entwurf& Entwurf(GF f);
QString GF_Name(GF f);
GF GF_Von_Name(const QString& name);
// The controls that take the focus by Tab, in that order.
const std::vector<GF>& GF_Tab_Reihenfolge();

// The mask key filter of the OZ mask field: the character the field takes
// for key (typed at cursor, 0-based, into text), or nothing when the key is
// refused. Backspace (U+0008) is always taken.
std::optional<QChar> OZ_Masken_Taste(const QString& text, int cursor, QChar key);
// What the field holds after text was typed, pasted or dropped over the
// selection of länge characters at anfang (the cursor when länge is 0): each
// character passes the rules at the selection's start, judged by the whole
// text before it (as the user sees it, the selection included); the first
// one taken replaces the selection. A key refused leaves the selection.
struct OZ_Masken_Stand {
    QString text;
    int cursor = 0;
};
OZ_Masken_Stand OZ_Masken_Einfügen(const QString& text, int anfang, int länge, const QString& einfügen);

// Warning state of a default field (Set_BW's rules).
struct BW_Hinweis {
    bool Warnung = false;
    QString ToolTip;
};
// The rule of field f for value x; nothing for a field Set_BW does not watch.
std::optional<BW_Hinweis> Set_BW_Regel(GF f, double x);

// What the page needs of the open project and of the window around it.
class Grundeinstellungen_Ziel : public Feld_Protokoll_Ziel {
public:
    // The records, to read.
    virtual const Projekt& Daten() const = 0;
    // One typed edit of the records, told as it says (its Meldung).
    virtual void Ändern(std::unique_ptr<Projekt_Änderung> änderung) = 0;
    // The view state the project file stores beside the records: the INGRADA
    // folder's and the D83 reference file's texts as the page shows them,
    // handed on each time one changes.
    virtual void Ansicht_INGRADA_Dir_Text(const QString& text) = 0;
    virtual void Ansicht_D83_Datei_Text(const QString& text) = 0;
    // The session takes the section page's fields into the records and the
    // page forgets which section it shows (before lines are renumbered).
    virtual void Felder_Übernehmen_Und_Vergessen() = 0;
    // Told to the document, as its members of these names tell it: the
    // section chosen is shown anew (after renumbering: Section_Changed); the
    // lines changed (Lines_Changed, the section page's line chooser follows
    // them).
    virtual void Haltung_Melden() = 0;
    virtual void Stränge_Melden() = 0;
    // The import of lines from another project (Strang_einfügen).
    virtual void Strang_Import() {}
    // Told to the document: the D83 reference file was chosen or is to be
    // read anew (D83_File_Changed; page 3's position picker reads it anew
    // when next opened).
    virtual void D83_Melden() {}
    // The INGRADA folder's buttons and keys (the folder setting is the
    // INGRADA link's).
    virtual void INGRADA_Dir_Get_Click() {}
    virtual void INGRADA_Dir_Delete_Click() {}
    virtual void INGRADA_Dir_Text_KeyUp(int32_t /*key_code*/) {}
    virtual void INGRADA_Dir_Text_ReturnPress() {}
};

class Grundeinstellungen_Fenster {
public:
    virtual ~Grundeinstellungen_Fenster() = default;
    virtual void Set_Focus_Safe(GF f) = 0;
    virtual void Next_Focus() = 0;
    // Selects the item of list f whose text is item (letter case ignored).
    virtual void Set_ListItem(GF f, const QString& item) = 0;
    // The name of the window's active control; empty when none.
    virtual QString Active_Control() const = 0;
    // One of the program's windows is active.
    virtual bool Fenster_Aktiv() const { return true; }
    // Starts editing a cell of the line list.
    virtual void Edit_Cell(int32_t row, int32_t column) = 0;
    // The grids' context menu over the line list (Grid_Action, title
    // "Stränge"), its entry " bearbeiten" enabled as given; the chosen
    // action's name ("bearbeiten"), empty when none or one the menu ran.
    virtual QString Kontextmenü(int32_t button, int32_t shift, bool bearbeiten) = 0;
    // The open dialog; the chosen path, empty when cancelled.
    virtual QString Datei_Wählen(const QString& titel, const QString& filter) = 0;
    // Hands a document to the desktop's application.
    virtual void Dokument_Öffnen(const QString& pfad) = 0;
};

class Grundeinstellungen {
public:
    Grundeinstellungen(Grundeinstellungen_Ziel& ziel, Feld_Protokoll& protokoll, Message_Service& messages);

    void Fenster_Setzen(Grundeinstellungen_Fenster* fenster) { fenster_ = fenster; }

    Steuerelement& operator[](GF f) { return felder_[static_cast<std::size_t>(f)]; }
    const Steuerelement& operator[](GF f) const { return felder_[static_cast<std::size_t>(f)]; }
    // Caption labels by number (48 to 71).
    Beschriftung& Label_(int n) { return labels_[static_cast<std::size_t>(n)]; }
    const Beschriftung& Label_(int n) const { return labels_[static_cast<std::size_t>(n)]; }
    static constexpr int Label_Anzahl = 72;
    // The line list.
    Grid_Model& Strang_List() { return grid_; }
    // The item texts of the bedding-angle list.
    static const QStringList& AW_Einträge();
    // Counts every change of what the page shows.
    uint64_t Stand = 0;

    // ---- line list
    void Strang_in_List();
    void Set_Up_Down_Buttons();
    void Row_Change(int32_t new_row);
    void Mouse_Down(int32_t button, int32_t shift, int32_t row, int32_t column);
    // A line's name typed into the list, and its tick set or cleared.
    void Cell_Edited(int32_t row, int32_t column, const QString& text);
    void Strang_Angehakt(int32_t row, bool an);
    // 45 Insert, 46 Delete.
    void Key_Down(int32_t key_code);
    void Strang_neu_Click();
    void Strang_löschen_Click();
    void Up_Button_Click();
    void Down_Button_Click();
    void Strang_einfügen_Click();
    void Grids_Leeren();

    // ---- the parameters shown
    void Set_Parameter();
    void Set_BW();
    // The texts of the file's view state, as the page shows them; each
    // change goes to the target (Ansicht_INGRADA_Dir_Text, Ansicht_D83_Datei_Text).
    QString INGRADA_Dir_Text() const { return (*this)[GF::INGRADA_Dir_Text].Text; }
    void Set_INGRADA_Dir_Text(const QString& text);
    QString D83_Datei_Text() const { return (*this)[GF::D83_Datei].Text; }
    void Set_D83_Datei_Text(const QString& text) { Setzen(GF::D83_Datei, text); }
    void VOB_Berechnung_Aus();

    // ---- field events (text is what the control shows when it happens)
    void Fokus_Eintritt(GF f, const QString& text);
    void Fokus_Austritt(GF f, const QString& text);
    void Return_Press(GF f);
    void AW_Click(const QString& item);
    void Check_Click(GF f, int16_t value);

    // ---- D83 and DA11
    void D83_Check();
    void D83_Datei_Click();
    void D83_Datei_get_Click();
    void D83_Datei_Refresh_Click();
    void Kopf_get_Click(GF knopf);

    // ---- INGRADA folder
    void INGRADA_Dir_Get_Click() { ziel_.INGRADA_Dir_Get_Click(); }
    void INGRADA_Dir_Delete_Click() { ziel_.INGRADA_Dir_Delete_Click(); }
    void INGRADA_Dir_Text_KeyUp(int32_t key_code) { ziel_.INGRADA_Dir_Text_KeyUp(key_code); }

    // ---- soil disposal
    void Set_DP();

private:
    void Setzen(GF f, const QString& text);
    void Ansicht_Melden(GF f);
    void Strang_Wählen(int32_t strang);
    void Text_Zeigen(GF f, const QString& text);
    void Neu_Gezeigt() { ++Stand; }
    bool Frisch() const;
    void Frischer_Strang(GF f, float wert);
    void Erste_Gruppe(GF f, const QString& text);
    void Zweite_Gruppe(GF f, const QString& text);
    void OZ_Maske_Verlassen(const QString& text);
    void DP_Prozent_Verlassen(GF f, const QString& text);
    void Knopf_Enabled(GF f, bool enabled);
    int32_t Zeile_Strang(int32_t row) const;
    void Nach_Umnummern();

    Grundeinstellungen_Ziel& ziel_;
    Feld_Protokoll& protokoll_;
    Message_Service& messages_;
    Grundeinstellungen_Fenster* fenster_ = nullptr;
    std::array<Steuerelement, GF_Anzahl> felder_{};
    std::array<Beschriftung, Label_Anzahl> labels_{};
    Grid_Model grid_;
    bool füllt_liste_ = false;
    bool d83_wählt_ = false;
};
