/*
 * Runs the project settings page without widgets: the default dimensions, the soil-disposal
 * switches, the D83 reference file with the DA11 header, and the list of lines. User events update
 * the control state kept here and pass typed edits to the target, which also provides the project
 * for reading. Set_Parameter and Strang_in_List work the other way and show the project on the
 * page; the protocol's filling state and füllt_liste_ keep such writes from being taken for user
 * input. Text fields need Fokus_Eintritt before Fokus_Austritt, as the protocol compares the text
 * on leaving with the one noted on entry. Moving or deleting lines changes their numbers, so the
 * section page must give its fields back first.
 */
#include "grundeinstellungen/Grundeinstellungen.h"

#include "common/Message.h"
#include "common/Str.h"
#include "grid/Grid_Settings.h"
#include "grundeinstellungen/Grundeinstellungen_Aenderungen.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "quantities/D83.h"

#include <QFileInfo>
#include <cmath>

namespace {
namespace hier {

// Frisch recognises an untouched line by this exact description on its manholes; a different text
// in new manholes would stop the defaults from reaching them.
const QString Neuer_Schacht = QStringLiteral("neuer Schacht");
// Grid columns count from 1 here, while the Qt model index counts from 0; the tick handler in the
// constructor adds 1 for that reason.
constexpr int32_t Spalte_aktiv = 1;
constexpr int32_t Spalte_Bezeichnung = 2;

// The default fields, their parameter and what a fresh line takes of them.
struct Vorgabe {
    // In each row exactly one of haltung and schacht is set, so a default goes either to the first
    // section or to both manholes of a fresh line.
    GF feld;
    float Parameter_Daten::*parameter;
    float Haltung_Daten::*haltung;  // section 1, or null
    float Schacht_Daten::*schacht;  // manholes 1 and 2, or null
};

const std::array<Vorgabe, 12>& Vorgaben()
{
    // The order is the order in which Set_Parameter fills the page. The row of S_WD_Text also
    // marks the place where the support angle and its check box are filled.
    static const std::array<Vorgabe, 12> v{{
        {GF::Vorgabe_SA_Text, &Parameter_Daten::Straßenaufbau, &Haltung_Daten::SA, nullptr},
        {GF::Vorgabe_SA_Verfüllung_Text, &Parameter_Daten::Oberfläche_Verfüllung, &Haltung_Daten::SA_Verfüllung,
         nullptr},
        {GF::Vorgabe_AD_Text, &Parameter_Daten::Abdeckung, &Haltung_Daten::AD, nullptr},
        {GF::Vorgabe_BW_Text, &Parameter_Daten::Böschungswinkel, &Haltung_Daten::BW, nullptr},
        {GF::Vorgabe_VD_Text, &Parameter_Daten::Verbaudicke, &Haltung_Daten::VD, nullptr},
        {GF::S_WD_Text, &Parameter_Daten::Wandstärke, nullptr, &Schacht_Daten::WD},
        {GF::S_AR_Text, &Parameter_Daten::Arbeitsraum, nullptr, &Schacht_Daten::AR},
        {GF::S_VD_Text, &Parameter_Daten::S_Verbaudicke, nullptr, &Schacht_Daten::VD},
        {GF::S_zT_Text, &Parameter_Daten::Zusätzliche_Tiefe, nullptr, &Schacht_Daten::zT},
        {GF::S_BW_Text, &Parameter_Daten::S_Böschungswinkel, nullptr, &Schacht_Daten::BW},
        {GF::S_Sauber_Text, &Parameter_Daten::Sauberkeitsschicht, nullptr, &Schacht_Daten::Sauber},
        {GF::S_Frost_Text, &Parameter_Daten::Frostschutzschicht, nullptr, &Schacht_Daten::Frost},
    }};
    return v;
}

// Null for a field without a row, such as the support angle, which AW_Click stores by itself.
const Vorgabe* Vorgabe_Von(GF f)
{
    for (const Vorgabe& v : Vorgaben())
        if (v.feld == f) return &v;
    return nullptr;
}

// The soil-disposal switches and shares in the order the page fills them.
struct DP_Zeile {
    // The flag get_value is handed on as the last argument when a change of this row triggers the
    // recalculation; it is set for the HV row alone.
    GF schalter;
    GF prozent;  // GF::Anzahl: none
    int16_t Deponie_Parameter::*wert;
    float Deponie_Parameter::*anteil;
    bool get_value;
};

const std::array<DP_Zeile, 10>& DP_Zeilen()
{
    using D = Deponie_Parameter;
    // DP_Berechnung switches the whole calculation and has no share, hence the null member
    // pointer, which must be tested before use.
    static const std::array<DP_Zeile, 10> z{{
        {GF::DP_Berechnung, GF::Anzahl, &D::Berechnung, nullptr, false},
        {GF::DP_SA, GF::DP_SA_Prozent, &D::SA, &D::SA_Prozent, false},
        {GF::DP_HV, GF::DP_HV_Prozent, &D::HV, &D::HV_Prozent, true},
        {GF::DP_LZ, GF::DP_LZ_Prozent, &D::LZ, &D::LZ_Prozent, false},
        {GF::DP_BV, GF::DP_BV_Prozent, &D::BV, &D::BV_Prozent, false},
        {GF::DP_S_SA, GF::DP_S_SA_Prozent, &D::S_SA, &D::S_SA_Prozent, false},
        {GF::DP_S_AS, GF::DP_S_AS_Prozent, &D::S_AS, &D::S_AS_Prozent, false},
        {GF::DP_S_FS, GF::DP_S_FS_Prozent, &D::S_FS, &D::S_FS_Prozent, false},
        {GF::DP_S_SS, GF::DP_S_SS_Prozent, &D::S_SS, &D::S_SS_Prozent, false},
        {GF::DP_GA, GF::DP_GA_Prozent, &D::GA, &D::GA_Prozent, false},
    }};
    return z;
}

// Finds a row by its switch or its share, so callers that care which of the two matched compare
// the field again. DP_TM has no row and yields null.
const DP_Zeile* DP_Von(GF f)
{
    for (const DP_Zeile& z : DP_Zeilen())
        if (z.schalter == f || z.prozent == f) return &z;
    return nullptr;
}

// The same eight fields that Set_BW checks and colours. They are stored whenever they are left,
// even when the text is unchanged.
bool Ist_Erste_Gruppe(GF f)
{
    switch (f) {
    case GF::Vorgabe_SA_Text:
    case GF::Vorgabe_SA_Verfüllung_Text:
    case GF::Vorgabe_AD_Text:
    case GF::Vorgabe_BW_Text:
    case GF::Vorgabe_VD_Text:
    case GF::S_AR_Text:
    case GF::S_VD_Text:
    case GF::S_BW_Text: return true;
    default: return false;
    }
}

// The four remaining defaults. They have no colour rule and are stored only when the protocol
// reports a changed text.
bool Ist_Zweite_Gruppe(GF f)
{
    return f == GF::S_WD_Text || f == GF::S_zT_Text || f == GF::S_Sauber_Text || f == GF::S_Frost_Text;
}

// A file that can be handed to the desktop as a reference file: an existing
// regular file whose name ends ".D83" in any case.
bool Ist_D83_Dokument(const QString& pfad)
{
    if (pfad.isEmpty() || !pfad.endsWith(QStringLiteral(".D83"), Qt::CaseInsensitive)) return false;
    const QFileInfo info(pfad);
    return info.exists() && info.isFile();
}

// Asks nothing about the file name, unlike Ist_D83_Dokument: this is enough for reading a file,
// but not for handing it to the desktop.
bool Datei_Da(const QString& pfad) { return !pfad.isEmpty() && QFileInfo(pfad).isFile(); }

// One value of the settings through the target, told by the page.
template <typename Teil, typename Wert>
std::unique_ptr<Projekt_Änderung> Einstellung(Teil Projekt::*teil, Wert Teil::*feld, std::type_identity_t<Wert> wert)
{
    return std::make_unique<Einstellungs_Änderung<Teil, Wert>>(teil, feld, std::move(wert));
}

// The type of the value comes from the member pointer alone, because std::type_identity_t takes
// the last parameter out of the deduction. A float member therefore also accepts a double or an
// integer, converted at the call. Callers ask for a recalculation separately.
template <typename Teil, typename Wert>
void Einstellen(Grundeinstellungen_Ziel& ziel, Teil Projekt::*teil, Wert Teil::*feld, std::type_identity_t<Wert> wert)
{
    ziel.Ändern(Einstellung(teil, feld, std::move(wert)));
}

}  // namespace hier
}  // namespace

const QStringList& Grundeinstellungen::AW_Einträge()
{
    static const QStringList e{QStringLiteral("60"), QStringLiteral("90"), QStringLiteral("120"),
                               QStringLiteral("180")};
    return e;
}

// Sets up every control from its design entry, then the grid and its four connections. The lambdas
// use this object, while the connections are bound to the grid as their context and end with it.
Grundeinstellungen::Grundeinstellungen(Grundeinstellungen_Ziel& ziel, Feld_Protokoll& protokoll,
                                       Message_Service& messages)
    : ziel_(ziel), protokoll_(protokoll), messages_(messages)
{
    for (int k = 0; k < GF_Anzahl; ++k) {
        const GF f = static_cast<GF>(k);
        const GF_Entwurf& e = Entwurf(f);
        Steuerelement& s = felder_[static_cast<std::size_t>(k)];
        s.ToolTip = QString::fromUtf8(e.tooltip);
        if (e.art == GF_Art::Knopf) s.Text = QString::fromUtf8(e.caption);
        // A label number outside the array, such as a negative one, means that the field has no
        // label to fill.
        if (e.label >= 0 && e.label < Label_Anzahl) {
            labels_[static_cast<std::size_t>(e.label)].Caption = QString::fromUtf8(e.caption);
            labels_[static_cast<std::size_t>(e.label)].ToolTip = s.ToolTip;
        }
        // DP_Von also matches switches, so the second test limits the starting text to shares.
        // Set_Parameter replaces it.
        if (hier::DP_Von(f) && hier::DP_Von(f)->prozent == f) s.Text = QStringLiteral("100.0");
    }
    // Disabled until D83_Check finds the reference file.
    for (GF f : {GF::D83_Datei_Refresh, GF::DA11_Auftrag_get, GF::DA11_Überschrift_get, GF::DA11_OZ_Maske_get})
        (*this)[f].Enabled = false;
    (*this)[GF::INGRADA_Dir_Delete].Enabled = false;
    // These stay locked until Set_Up_Down_Buttons finds more than one line.
    for (GF f : {GF::Strang_löschen, GF::Up_Button, GF::Down_Button}) (*this)[f].Enabled = false;

    // The line list: the check box "aktiv" at 600 twips on every screen, and
    // the name, whose width in twips grows with the screen's twips per pixel
    // and so keeps its width in pixels.
    const double scale = grid_.Twips_Per_Pixel / 12.0;
    // The columns must be added in this order, as their numbers are fixed in Spalte_aktiv and
    // Spalte_Bezeichnung.
    grid_.Add_Column(QStringLiteral("aktiv"), QString(), 600);
    Grid_Model_Column& a = grid_.Column(hier::Spalte_aktiv);
    a.Type = Grid_Type::Checkbox;
    a.Data_Type = Grid_Data_Type::Boolean;
    a.Alignment = 2;
    a.Header_Alignment = 2;
    // At 12 twips per pixel the scale is 1 and the width 2200; at 15 it is 1.25 and the width
    // 2750. Both come to about 183 pixels.
    grid_.Add_Column(QStringLiteral("Bezeichnung"), QStringLiteral(" Bezeichnung"),
                     static_cast<int32_t>(std::nearbyint(scale * 2200)));
    Grid_Model_Column& b = grid_.Column(hier::Spalte_Bezeichnung);
    b.Type = Grid_Type::Text;
    b.Alignment = 0;
    b.Header_Alignment = 0;
    grid_.Set_Editing(true, false);
    Grid_Look look = grid_.Look();
    // Rows and captions as high as the quantity list's (the page registers the list).
    Grid_Settings größen;
    Grid_Standard_Sizes(größen, scale);
    Grid_Sizes_To_Look(größen, look);
    // Row_Change and the move buttons take the row number as the line number, so the rows must
    // stay in project order.
    look.Sort_On_Click = false;
    look.Column_Moving = false;
    grid_.Set_Look(look);
    QObject::connect(&grid_, &Grid_Model::Current_Row_Changed, &grid_,
                     [this](int32_t, int32_t neu) { Row_Change(neu); });
    QObject::connect(&grid_, &Grid_Model::Cell_Edited, &grid_,
                     [this](int32_t row, int32_t column, const QString&, const QString& text, bool&) {
                         Cell_Edited(row, column, text);
                     });
    // The grid writes the name as typed after its edit event; the list shows
    // it as the line stores it, without the blanks around it.
    QObject::connect(&grid_, &Grid_Model::Cell_Edit_Finished, &grid_, [this](int32_t row, int32_t column) {
        if (column != hier::Spalte_Bezeichnung) return;
        const int32_t d = Zeile_Strang(row);
        if (d <= 0 || d > ziel_.Daten().Strang_Anzahl()) return;
        const QString name = Str_Trim(ziel_.Daten().Strang(d).Bezeichnung);
        // Writes only when the texts differ, for instance when " Nord " was typed and "Nord" is
        // stored.
        if (grid_.Cell_Text(row, column) != name) grid_.Set_Cell_Text(row, column, name);
    });
    // A tick the user sets or clears arrives as a changed cell whose tick no
    // longer matches its line (every write of the page keeps them alike).
    QObject::connect(&grid_, &QAbstractItemModel::dataChanged, &grid_,
                     [this](const QModelIndex& von, const QModelIndex& bis) {
                         // Strang_in_List and the other writes of the page set this flag, so their
                         // ticks do not come back as user input.
                         if (füllt_liste_) return;
                         // A tick concerns a single cell; notices for a range of cells or for the
                         // name column are passed over.
                         if (von != bis || von.column() + 1 != hier::Spalte_aktiv) return;
                         const int32_t row = von.row() + 1;
                         const int32_t d = Zeile_Strang(row);
                         if (d <= 0) return;
                         const bool an = grid_.Cell_Checked(row, hier::Spalte_aktiv);
                         // A change that leaves the tick equal to the line's switch needs no edit.
                         // This also ends the cycle after a tick has been stored.
                         if (an == (ziel_.Daten().Strang(d).aktiv != 0)) return;
                         Strang_Angehakt(row, an);
                     });
}

// Does nothing for an equal text, so neither the redraw notice nor the other views are triggered
// needlessly. It changes the display only; storing in the project is up to the caller.
void Grundeinstellungen::Setzen(GF f, const QString& text)
{
    Steuerelement& s = (*this)[f];
    if (s.Text == text) return;
    s.Text = text;
    Neu_Gezeigt();
    Ansicht_Melden(f);
}

// These two texts are also passed to the target for its own view. Code that writes such a text
// without Setzen has to call this itself, as Fokus_Eintritt does.
void Grundeinstellungen::Ansicht_Melden(GF f)
{
    if (f == GF::INGRADA_Dir_Text) ziel_.Ansicht_INGRADA_Dir_Text((*this)[f].Text);
    if (f == GF::D83_Datei) ziel_.Ansicht_D83_Datei_Text((*this)[f].Text);
}

void Grundeinstellungen::Strang_Wählen(int32_t strang)
{
    // Choosing the line that is already current produces no edit.
    if (strang == ziel_.Daten().Current_Strang) return;
    ziel_.Ändern(std::make_unique<Strang_Listenwahl>(strang));
}

void Grundeinstellungen::Knopf_Enabled(GF f, bool enabled)
{
    Steuerelement& s = (*this)[f];
    if (s.Enabled == enabled) return;
    s.Enabled = enabled;
    Neu_Gezeigt();
}

// ---------------------------------------------------------------- line list

void Grundeinstellungen::Strang_in_List()
{
    const Projekt& p = ziel_.Daten();
    // Clearing and refilling moves the current row. With the flag set, Row_Change ignores this and
    // the project's chosen line survives the rebuild.
    füllt_liste_ = true;
    grid_.Suspend_Drawing(true);
    grid_.Clear_Rows();
    const int32_t n = p.Strang_Anzahl();
    grid_.Reserve_Rows(n);
    for (int32_t i = 1; i <= n; ++i) {
        const Strang_Daten& s = p.Strang(i);
        // The row key is the line number as text; Zeile_Strang reads it back to find the line.
        const int32_t r = grid_.Add_Row(Str_Value(static_cast<int64_t>(i)));
        // The tick shows the line's switch; the cell carries no text beside it.
        grid_.Set_Cell_Checked(r, hier::Spalte_aktiv, s.aktiv != 0);
        grid_.Set_Cell_Text(r, hier::Spalte_Bezeichnung, Str_Trim(s.Bezeichnung));
    }
    // No line chosen yet is the first; the choice stays within the list.
    int32_t wahl = p.Current_Strang == 0 ? 1 : p.Current_Strang;
    // After the last of five lines is deleted, a choice of 5 becomes 4.
    if (grid_.Row_Count() > 0) wahl = std::clamp(wahl, 1, grid_.Row_Count());
    // The choice is stored directly because Row_Change does nothing while the list is being
    // filled.
    Strang_Wählen(wahl);
    if (grid_.Row_Count() > 0) grid_.Set_Current_Row(wahl);
    Set_Up_Down_Buttons();
    grid_.Suspend_Drawing(false);
    füllt_liste_ = false;
    Neu_Gezeigt();
}

// Deleting and moving need at least two lines. With three rows and the first one current, up is
// locked while down and delete are free.
void Grundeinstellungen::Set_Up_Down_Buttons()
{
    const int32_t rows = grid_.Row_Count(), row = grid_.Current_Row();
    Knopf_Enabled(GF::Strang_löschen, rows > 1);
    Knopf_Enabled(GF::Up_Button, rows > 1 && row != 1);
    Knopf_Enabled(GF::Down_Button, rows > 1 && row != rows);
}

void Grundeinstellungen::Grids_Leeren()
{
    // Without the flag, the row change caused by clearing could alter the project's current line.
    füllt_liste_ = true;
    grid_.Suspend_Drawing(true);
    grid_.Clear_Rows();
    grid_.Suspend_Drawing(false);
    füllt_liste_ = false;
}

// Returns 0 when there is no matching line. The key is checked against the project as well as the
// grid, since the project may have fewer lines than a list that has not been refilled yet.
int32_t Grundeinstellungen::Zeile_Strang(int32_t row) const
{
    if (row <= 0 || row > grid_.Row_Count()) return 0;
    const double d = Str_Val(grid_.Row_Key(row));
    if (d <= 0 || d > ziel_.Daten().Strang_Anzahl()) return 0;
    return static_cast<int32_t>(d);
}

// Takes the row number directly as the line number, which holds because the list is filled in
// project order and sorting is off. Row changes made while the flag is set are ignored.
void Grundeinstellungen::Row_Change(int32_t new_row)
{
    if (füllt_liste_) return;
    if (new_row >= 1 && new_row <= ziel_.Daten().Strang_Anzahl()) Strang_Wählen(new_row);
    Set_Up_Down_Buttons();
}

void Grundeinstellungen::Mouse_Down(int32_t button, int32_t shift, int32_t row, int32_t column)
{
    // A click beside the rows leaves the current line as it is.
    if (row >= 1 && row <= ziel_.Daten().Strang_Anzahl()) {
        Strang_Wählen(row);
        if (grid_.Current_Row() != row) {
            // The line has already been chosen above, so moving the grid to it must not run
            // through Row_Change a second time.
            füllt_liste_ = true;
            grid_.Set_Current_Row(row);
            füllt_liste_ = false;
        }
        Set_Up_Down_Buttons();
    }
    // Selecting is finished here; only this button goes on to the context menu, and only with a
    // window to show it.
    if (button != 2 || !fenster_) return;
    if (grid_.Row_Count() == 0) return;
    const QString aktion = fenster_->Kontextmenü(button, shift, column == hier::Spalte_Bezeichnung);
    // The row is read again after the menu has closed, and any other answer leaves the list alone.
    if (aktion == QStringLiteral("bearbeiten") && grid_.Current_Row() > 0)
        fenster_->Edit_Cell(grid_.Current_Row(), hier::Spalte_Bezeichnung);
}

// Stores the trimmed name, tells the others about the lines and then recalculates. The grid puts
// the typed text into the cell after this event, so trimming the display is left to the
// Cell_Edit_Finished handler in the constructor.
void Grundeinstellungen::Cell_Edited(int32_t row, int32_t column, const QString& text)
{
    // Only the name is typed: the aktiv column is a check box, whose ticks
    // arrive as ticks (Strang_Angehakt).
    if (column != hier::Spalte_Bezeichnung) return;
    const int32_t d = Zeile_Strang(row);
    if (d <= 0) return;
    // The empty optional leaves the line's aktiv switch unchanged; Strang_Angehakt does the
    // reverse and leaves the name.
    ziel_.Ändern(std::make_unique<Strang_Eintrag_Änderung>(d, std::nullopt, Str_Trim(text)));
    ziel_.Stränge_Melden();
    Ändern_Und_Berechnen(ziel_, Markieren::Zuletzt, true, true);
    Neu_Gezeigt();
}

void Grundeinstellungen::Strang_Angehakt(int32_t row, bool an)
{
    const int32_t d = Zeile_Strang(row);
    if (d <= 0) return;
    // The project is changed before the cell is written, so the tick handler finds both alike. No
    // recalculation is requested here; the project is just marked as unsaved.
    ziel_.Ändern(std::make_unique<Strang_Eintrag_Änderung>(d, an, std::nullopt));
    füllt_liste_ = true;
    grid_.Set_Cell_Checked(row, hier::Spalte_aktiv, an);
    füllt_liste_ = false;
    ziel_.set_Save(true);
    Neu_Gezeigt();
}

void Grundeinstellungen::Key_Down(int32_t key_code)
{
    // The keys follow the enabled state of their buttons, so a key cannot delete the only line
    // while its button is locked.
    if (key_code == 45 && (*this)[GF::Strang_einfügen].Enabled) Strang_einfügen_Click();
    if (key_code == 46 && (*this)[GF::Strang_löschen].Enabled) Strang_löschen_Click();
}

void Grundeinstellungen::Strang_einfügen_Click() { ziel_.Strang_Import(); }

void Grundeinstellungen::Strang_neu_Click()
{
    const Projekt& p = ziel_.Daten();
    // The file counts its lines in 16 bits: a further line could not be
    // opened again.
    if (p.Strang_Anzahl() >= Projektdatei_Max_Anzahl) {
        Show_Message(messages_, Msg::OK | Msg::Ausruf,
                     QStringLiteral("Ein Projekt kann höchstens ") +
                         Str_Value(static_cast<int64_t>(Projektdatei_Max_Anzahl)) +
                         QStringLiteral(" Stränge enthalten. Es wurde kein neuer Strang angelegt."),
                     QStringLiteral("Neuer Strang"));
        return;
    }
    ziel_.Ändern(std::make_unique<Neuer_Strang>());
    Strang_in_List();
    ziel_.Stränge_Melden();
    Set_Up_Down_Buttons();
    ziel_.set_Save(true);
    // The list has been rebuilt by now, so the last row exists and its name can be opened for
    // typing.
    if (fenster_) fenster_->Edit_Cell(grid_.Row_Count(), hier::Spalte_Bezeichnung);
}

// Common end of deleting and moving. The list is rebuilt first, so the keys and the current row
// fit the new numbers before the lines and the section are reported.
void Grundeinstellungen::Nach_Umnummern()
{
    Strang_in_List();
    ziel_.Stränge_Melden();
    ziel_.Haltung_Melden();
    Set_Up_Down_Buttons();
    ziel_.set_Save(true);
}

void Grundeinstellungen::Strang_löschen_Click()
{
    if (grid_.Row_Count() == 0) return;
    const int32_t r = grid_.Current_Row();
    // The number is taken before the question is asked, and the edit below removes exactly this
    // line.
    const int32_t d = Zeile_Strang(r);
    if (d <= 0) return;
    const QString name = grid_.Cell_Text(r, hier::Spalte_Bezeichnung);
    const QString antwort =
        Show_Message(messages_, Msg::Ja_Nein | Msg::Frage,
                     QStringLiteral("Möchten Sie wirklich den Strang '") + name + QStringLiteral("' löschen?"),
                     QStringLiteral("Löschen"));
    if (antwort != Antwort::Ja) return;
    // A project keeps at least one line, whatever the state of the button was.
    if (ziel_.Daten().Strang_Anzahl() <= 1) return;
    // The section page names its section by line number: it gives its
    // fields back before the numbers move.
    ziel_.Felder_Übernehmen_Und_Vergessen();
    ziel_.Ändern(std::make_unique<Strang_Entfernen>(d));
    Nach_Umnummern();
}

void Grundeinstellungen::Up_Button_Click()
{
    if (grid_.Row_Count() == 0) return;
    const int32_t r = grid_.Current_Row();
    // Row 1 has nothing above it, and 0 means no current row. From row 3 the line moves to place
    // 2.
    if (r < 2 || r > grid_.Row_Count()) return;
    ziel_.Felder_Übernehmen_Und_Vergessen();
    ziel_.Ändern(std::make_unique<Strang_Verschieben>(r, r - 1));
    Nach_Umnummern();
}

void Grundeinstellungen::Down_Button_Click()
{
    if (grid_.Row_Count() == 0) return;
    const int32_t r = grid_.Current_Row();
    // The last row has nothing below it, so it is excluded along with a missing current row.
    if (r < 1 || r >= grid_.Row_Count()) return;
    ziel_.Felder_Übernehmen_Und_Vergessen();
    ziel_.Ändern(std::make_unique<Strang_Verschieben>(r, r + 1));
    Nach_Umnummern();
}

// ---------------------------------------------------------------- transfer

void Grundeinstellungen::Text_Zeigen(GF f, const QString& text) { Setzen(f, text); }

// Shows the project's settings on the page. The controls are written one by one, and
// Set_Up_Down_Buttons and the line list are not touched.
void Grundeinstellungen::Set_Parameter()
{
    // The object holds the protocol in its filling state until the method ends, and Check_Click
    // returns at once during that time. Without it, setting a box could be taken for a click and
    // write to the project.
    Feld_Protokoll::Füllen füllen(protokoll_);
    const Projekt& p = ziel_.Daten();
    const Parameter_Daten& pa = p.Parameter;
    auto wert = [this](GF f, int16_t v) {
        Steuerelement& s = (*this)[f];
        const int16_t neu = v != 0 ? 1 : 0;
        if (s.Value != neu) s.Value = neu, Neu_Gezeigt();
    };
    wert(GF::VOB_Berechnung, pa.VOB);
    for (const hier::Vorgabe& v : hier::Vorgaben()) {
        // The support angle and its box are not in the table; they are slipped in before the wall
        // thickness to keep the filling order.
        if (v.feld == GF::S_WD_Text) {
            Setzen(GF::Vorgabe_AW_Text, Str_Value(pa.Auflagerwinkel));
            wert(GF::uB_Check, pa.Untere_Bettung);
        }
        Setzen(v.feld, Str_Value(pa.*(v.parameter)));
    }
    Setzen(GF::DA11_Auftrag, Str_Trim(pa.DA11_Auftrag));
    Setzen(GF::DA11_Überschrift, Str_Trim(pa.DA11_Überschrift));
    Setzen(GF::DA11_OZ_Maske, Str_Trim(pa.DA11_OZ_Maske));
    // Switch before share, in the page's order.
    for (const hier::DP_Zeile& z : hier::DP_Zeilen()) {
        wert(z.schalter, p.Deponie.*(z.wert));
        // The DP_Berechnung row has no share, so its null pointer must not be used.
        if (z.anteil) Setzen(z.prozent, Str_Value(p.Deponie.*(z.anteil)));
    }
    // Set_DP derives the enabled states and DP_TM from the project. Set_BW reads the texts from
    // the fields, so it has to come after the defaults have been filled in.
    Set_DP();
    Set_BW();
    Setzen(GF::INGRADA_Dir_Text, pa.INGRADA_Dir);
    Setzen(GF::D83_Datei, pa.D83_Datei);
    Knopf_Enabled(GF::INGRADA_Dir_Delete, !(*this)[GF::INGRADA_Dir_Text].Text.isEmpty());
}

// Takes over a text for display and unlocks the delete button when it is not empty. The project is
// not written here.
void Grundeinstellungen::Set_INGRADA_Dir_Text(const QString& text)
{
    Setzen(GF::INGRADA_Dir_Text, text);
    Knopf_Enabled(GF::INGRADA_Dir_Delete, !text.isEmpty());
}

void Grundeinstellungen::VOB_Berechnung_Aus()
{
    Steuerelement& s = (*this)[GF::VOB_Berechnung];
    if (s.Value != 0) s.Value = 0, Neu_Gezeigt();
}

// Checks the texts as shown, not the stored values, so a handler must put its new text into the
// field first.
void Grundeinstellungen::Set_BW()
{
    for (GF f : {GF::Vorgabe_BW_Text, GF::S_BW_Text, GF::Vorgabe_AD_Text, GF::S_AR_Text, GF::Vorgabe_SA_Text,
                 GF::Vorgabe_SA_Verfüllung_Text, GF::Vorgabe_VD_Text, GF::S_VD_Text}) {
        Steuerelement& s = (*this)[f];
        // The result is used without a test, so a field may join this list only if Set_BW_Regel
        // has an answer for it.
        const BW_Hinweis h = *Set_BW_Regel(f, Str_Val(s.Text));
        const uint32_t farbe = h.Warnung ? Warning_Color : Normal_Color;
        if (s.Farbe != farbe || s.ToolTip != h.ToolTip) {
            s.Farbe = farbe;
            s.ToolTip = h.ToolTip;
            Neu_Gezeigt();
        }
    }
    // Gives the label the same hint as its field. The copies run after the loop above so that they
    // pick up the hints it has just set.
    auto kopie = [this](int label, GF f) {
        Beschriftung& l = Label_(label);
        if (l.ToolTip != (*this)[f].ToolTip) l.ToolTip = (*this)[f].ToolTip, Neu_Gezeigt();
    };
    kopie(48, GF::INGRADA_Dir_Text);
    kopie(49, GF::Vorgabe_SA_Text);
    kopie(71, GF::Vorgabe_SA_Verfüllung_Text);
    kopie(50, GF::Vorgabe_AD_Text);
    kopie(51, GF::Vorgabe_BW_Text);
    kopie(52, GF::Vorgabe_VD_Text);
    kopie(53, GF::Vorgabe_AW_Text);
    kopie(55, GF::S_WD_Text);
    kopie(56, GF::S_AR_Text);
    kopie(57, GF::S_VD_Text);
    kopie(58, GF::S_zT_Text);
    kopie(69, GF::S_BW_Text);
    kopie(59, GF::S_Sauber_Text);
    kopie(60, GF::S_Frost_Text);
}

// ---------------------------------------------------------------- defaults

void Grundeinstellungen::Fokus_Eintritt(GF f, const QString& text)
{
    // Switches and buttons have no text to compare and are left out.
    const GF_Art art = Entwurf(f).art;
    if (art != GF_Art::Text && art != GF_Art::Liste) return;
    Steuerelement& s = (*this)[f];
    if (s.Text != text) {
        s.Text = text;
        Ansicht_Melden(f);
    }
    // The list opens on the angle it shows, so Enter closing it keeps that angle.
    if (f == GF::Vorgabe_AW_Text) {
        if (fenster_) fenster_->Set_ListItem(f, text);
        return;
    }
    // The two path fields are not tracked, and Fokus_Austritt has no branch for them either.
    if (f == GF::D83_Datei || f == GF::INGRADA_Dir_Text) return;
    // Notes the text on entry as the starting point for Text_Change when the field is left.
    protokoll_.Text_Init(GF_Name(f), text);
}

// Sends each field to the handler for its group. A field without a branch, such as the support
// angle or a path, stores nothing on leaving.
void Grundeinstellungen::Fokus_Austritt(GF f, const QString& text)
{
    if (hier::Ist_Erste_Gruppe(f)) return Erste_Gruppe(f, text);
    if (hier::Ist_Zweite_Gruppe(f)) return Zweite_Gruppe(f, text);
    if (f == GF::DA11_Auftrag || f == GF::DA11_Überschrift) {
        (*this)[f].Text = text;
        // The control keeps the text as typed, while the project gets it without surrounding
        // blanks, and only when the protocol reports a change.
        if (protokoll_.Text_Change(GF_Name(f), text, true, false))
            hier::Einstellen(
                ziel_, &Projekt::Parameter,
                f == GF::DA11_Auftrag ? &Parameter_Daten::DA11_Auftrag : &Parameter_Daten::DA11_Überschrift,
                Str_Trim(text));
        return;
    }
    if (f == GF::DA11_OZ_Maske) return OZ_Maske_Verlassen(text);
    if (const hier::DP_Zeile* z = hier::DP_Von(f); z && z->prozent == f) return DP_Prozent_Verlassen(f, text);
}

// A line is fresh while it has one section and both its manholes still carry the description of a
// new one. Renaming either manhole ends this, and later changes of the defaults leave the line
// alone.
bool Grundeinstellungen::Frisch() const
{
    const Projekt& p = ziel_.Daten();
    const int32_t n = p.Current_Strang;
    if (n < 1 || n > p.Strang_Anzahl()) return false;
    const Strang_Daten& s = p.Strang(n);
    // The sizes are checked before the manholes are read by number.
    if (s.Anzahl_Haltung != 1 || s.Schächte.size() < 2 || s.Haltungen.size() < 1) return false;
    return s.Schächte(1).Schacht_Beschreibung == hier::Neuer_Schacht &&
           s.Schächte(2).Schacht_Beschreibung == hier::Neuer_Schacht;
}

// Carries a changed default into the current line if that line is still untouched; other lines
// keep their values.
void Grundeinstellungen::Frischer_Strang(GF f, float wert)
{
    const hier::Vorgabe* v = hier::Vorgabe_Von(f);
    if (!v || !Frisch()) return;
    const Projekt& p = ziel_.Daten();
    const Strang_Daten& s = p.Strang(p.Current_Strang);
    // The value may be there already (the field was left unchanged, or the
    // section page holds it): nothing to write, nothing to recalculate.
    bool gleich = true;
    if (v->haltung) gleich = s.Haltungen(1).*(v->haltung) == wert;
    // Both manholes must hold the value already. If the first has 0.15 and the second 0.12, a
    // default of 0.15 is written to both.
    if (v->schacht) gleich = s.Schächte(1).*(v->schacht) == wert && s.Schächte(2).*(v->schacht) == wert;
    if (gleich) return;
    // Marks the project modified.
    ziel_.Ändern(std::make_unique<Frischer_Strang_Vorgabe>(p.Current_Strang, v->haltung, v->schacht, wert));
    // The edit alone does not request new results, so the recalculation follows once the values
    // are in place.
    ziel_.Neu_Berechnen(false, false);
}

// Stores the value first and then has the colours checked. The answer of Text_Change is not used,
// so an unchanged default still reaches a fresh line that differs from it.
void Grundeinstellungen::Erste_Gruppe(GF f, const QString& text)
{
    (*this)[f].Text = text;
    const float wert = static_cast<float>(Str_Val(text));
    hier::Einstellen(ziel_, &Projekt::Parameter, hier::Vorgabe_Von(f)->parameter, wert);
    Set_BW();
    protokoll_.Text_Change(GF_Name(f), text, false, false);
    Frischer_Strang(f, wert);
}

// Stops at an unchanged text, so in contrast to Erste_Gruppe neither the project nor a fresh line
// is touched then.
void Grundeinstellungen::Zweite_Gruppe(GF f, const QString& text)
{
    (*this)[f].Text = text;
    if (!protokoll_.Text_Change(GF_Name(f), text, false, false)) return;
    const float wert = static_cast<float>(Str_Val(text));
    hier::Einstellen(ziel_, &Projekt::Parameter, hier::Vorgabe_Von(f)->parameter, wert);
    Frischer_Strang(f, wert);
}

void Grundeinstellungen::Return_Press(GF f)
{
    if (!fenster_) return;
    // Enter goes to the next field except where a group ends: the last default and the mask lead
    // back to the first default, and the last zone share leads back to the first one.
    switch (f) {
    case GF::S_Frost_Text:
    case GF::DA11_OZ_Maske: fenster_->Set_Focus_Safe(GF::Vorgabe_SA_Text); return;
    case GF::Vorgabe_AW_Text: fenster_->Set_Focus_Safe(GF::S_WD_Text); return;
    case GF::DP_S_FS_Prozent: fenster_->Set_Focus_Safe(GF::DP_SA_Prozent); return;
    case GF::INGRADA_Dir_Text: ziel_.INGRADA_Dir_Text_ReturnPress(); return;
    default: fenster_->Next_Focus(); return;
    }
}

void Grundeinstellungen::AW_Click(const QString& item)
{
    const float wert = static_cast<float>(Str_Val(item));
    // Picking the angle that is already set causes neither an edit nor a recalculation.
    if (wert == ziel_.Daten().Parameter.Auflagerwinkel) return;
    Setzen(GF::Vorgabe_AW_Text, item);
    Ändern_Und_Berechnen(ziel_, ziel_, hier::Einstellung(&Projekt::Parameter, &Parameter_Daten::Auflagerwinkel, wert),
                         Markieren::Zuletzt, false, true);
}

void Grundeinstellungen::Check_Click(GF f, int16_t value)
{
    // Boxes set by Set_Parameter must not be taken for clicks.
    if (protokoll_.Form_Filling()) return;
    // Only the box that has the focus acts on its click.
    const QString aktiv = fenster_ ? fenster_->Active_Control() : GF_Name(f);
    // Without a window the field counts as focused, so the logic also runs on its own. With one, a
    // click on a box that lacks the focus is dropped.
    if (aktiv.isEmpty() || aktiv != GF_Name(f)) return;
    value = value != 0 ? 1 : 0;
    Steuerelement& s = (*this)[f];
    s.Value = value;
    if (f == GF::VOB_Berechnung) {
        Ändern_Und_Berechnen(ziel_, ziel_, hier::Einstellung(&Projekt::Parameter, &Parameter_Daten::VOB, value),
                             Markieren::Zuletzt, false, false);
        if (fenster_) fenster_->Set_Focus_Safe(GF::Vorgabe_SA_Text);
        return;
    }
    if (f == GF::uB_Check) {
        Ändern_Und_Berechnen(ziel_, ziel_,
                             hier::Einstellung(&Projekt::Parameter, &Parameter_Daten::Untere_Bettung, value),
                             Markieren::Zuerst, false, true);
        return;
    }
    if (f == GF::DP_TM) {
        // Either mode switch flips the other: the click goes on as one of DP_GA.
        Steuerelement& ga = (*this)[GF::DP_GA];
        ga.Value = value != 0 ? 0 : 1;
        Neu_Gezeigt();
        // Must come before the nested call, which checks the focus again. Ticking DP_TM sets DP_GA
        // to 0, and the nested call stores that value.
        if (fenster_) fenster_->Set_Focus_Safe(GF::DP_GA);
        return Check_Click(GF::DP_GA, ga.Value);
    }
    const hier::DP_Zeile* z = hier::DP_Von(f);
    // DP_Von also finds the row for a share, but a click can only concern the switch.
    if (!z || z->schalter != f) return;
    // The value goes into the project before Set_DP, which reads the mode from there and not from
    // the boxes.
    hier::Einstellen(ziel_, &Projekt::Deponie, z->wert, value);
    if (f == GF::DP_Berechnung || f == GF::DP_GA) Set_DP();
    Ändern_Und_Berechnen(ziel_, Markieren::Zuletzt, false, z->get_value);
    Neu_Gezeigt();
    if (!fenster_) return;
    // The new mode is already applied here, so the target share is enabled. Clearing a zone or
    // DP_Berechnung leaves the focus where it is.
    if (f == GF::DP_GA)
        fenster_->Set_Focus_Safe(value != 0 ? GF::DP_GA_Prozent : GF::DP_SA_Prozent);
    else if (value != 0)
        fenster_->Set_Focus_Safe(f == GF::DP_Berechnung ? GF::DP_SA_Prozent : z->prozent);
}

// ---------------------------------------------------------------- soil disposal

void Grundeinstellungen::Set_DP()
{
    // Two conditions decide: the calculation is on, and DP_GA selects the total. With the
    // calculation on and DP_GA off, both mode switches, the zones and their shares are free and
    // the total share is locked.
    const Deponie_Parameter& d = ziel_.Daten().Deponie;
    const bool an = d.Berechnung != 0, ga = d.GA != 0;
    auto frei = [this](GF f, bool e) {
        Steuerelement& s = (*this)[f];
        if (s.Enabled != e) s.Enabled = e, Neu_Gezeigt();
    };
    frei(GF::DP_Berechnung, true);
    frei(GF::DP_GA, an);
    frei(GF::DP_TM, an);
    frei(GF::DP_GA_Prozent, an && ga);
    for (const hier::DP_Zeile& z : hier::DP_Zeilen()) {
        // DP_Berechnung must stay operable to turn the calculation on again, and the DP_GA row has
        // its own rules above.
        if (z.schalter == GF::DP_Berechnung || z.schalter == GF::DP_GA) continue;
        frei(z.schalter, an && !ga);
        frei(z.prozent, an && !ga);
    }
    // While the calculation is off, DP_TM keeps the value it last showed.
    if (an) {
        Steuerelement& tm = (*this)[GF::DP_TM];
        const int16_t v = ga ? 0 : 1;
        if (tm.Value != v) tm.Value = v, Neu_Gezeigt();
    }
}

void Grundeinstellungen::DP_Prozent_Verlassen(GF f, const QString& text)
{
    (*this)[f].Text = text;
    if (!protokoll_.Text_Change(GF_Name(f), text, false, false)) return;
    QString t = text;
    // The limit applies after the change test, so the protocol sees what was typed: for 150 the
    // field shows 100 and the project stores 100.
    if (Str_Val(t) > 100) t = QStringLiteral("100"), Setzen(f, t);
    const hier::DP_Zeile* z = hier::DP_Von(f);
    // The row exists because Fokus_Austritt calls this only for a share it has found in the table.
    Ändern_Und_Berechnen(ziel_, ziel_, hier::Einstellung(&Projekt::Deponie, z->anteil, static_cast<float>(Str_Val(t))),
                         Markieren::Zuletzt, false, z->get_value);
}

// ---------------------------------------------------------------- D83 and DA11

void Grundeinstellungen::D83_Check()
{
    // Works from the stored path, not from the text in the field. No path just locks the four
    // buttons, while a path to a missing file also brings a message.
    const QString pfad = ziel_.Daten().Parameter.D83_Datei;
    bool frei = false;
    if (pfad.isEmpty()) {
        frei = false;
    } else if (hier::Datei_Da(pfad)) {
        frei = true;
    } else {
        Show_Message(messages_, Msg::OK | Msg::Information, D83_Fehlt_Meldung(pfad), D83_Titel);
        frei = false;
    }
    for (GF f : {GF::D83_Datei_Refresh, GF::DA11_Auftrag_get, GF::DA11_Überschrift_get, GF::DA11_OZ_Maske_get})
        Knopf_Enabled(f, frei);
}

void Grundeinstellungen::D83_Datei_Click()
{
    const QString pfad = (*this)[GF::D83_Datei].Text;
    // Only a reference file goes to the desktop, never a program that
    // bears its name.
    if (!hier::Ist_D83_Dokument(pfad) || !fenster_) return;
    fenster_->Dokument_Öffnen(pfad);
}

void Grundeinstellungen::D83_Datei_get_Click()
{
    // A second click while the file dialog is open is ignored; the flag is cleared when the choice
    // has been handled.
    if (d83_wählt_ || !fenster_) return;
    d83_wählt_ = true;
    const QString pfad = fenster_->Datei_Wählen(QStringLiteral("GEAB-D83-Referenz-Datei öffnen"),
                                                QStringLiteral("GEAB-D83-Datei (*.D83)|*.D83"));
    // An empty path means that nothing was chosen, and choosing the same file again leaves the
    // project unmodified.
    if (!pfad.isEmpty() && pfad != ziel_.Daten().Parameter.D83_Datei) {
        hier::Einstellen(ziel_, &Projekt::Parameter, &Parameter_Daten::D83_Datei, pfad);
        Setzen(GF::D83_Datei, pfad);
        ziel_.set_Save(true);
        ziel_.D83_Melden();
        D83_Check();
    }
    d83_wählt_ = false;
}

void Grundeinstellungen::D83_Datei_Refresh_Click() { ziel_.D83_Melden(); }

void Grundeinstellungen::Kopf_get_Click(GF knopf)
{
    // One row per button: the field to fill, the header entry to read, and the words for the
    // messages.
    struct Kopf {
        GF knopf, ziel;
        D83_Kopf feld;
        const char* zeile;
        const char* titel;
    };
    static const std::array<Kopf, 3> köpfe{{
        {GF::DA11_Auftrag_get, GF::DA11_Auftrag, D83_Kopf::Auftrag, " Das Feld 'Auftragsbezeichung'",
         "Auftragsbezeichung"},
        {GF::DA11_Überschrift_get, GF::DA11_Überschrift, D83_Kopf::Überschrift, " Das Feld 'Überschrift'",
         "Überschrift"},
        {GF::DA11_OZ_Maske_get, GF::DA11_OZ_Maske, D83_Kopf::OZ_Maske, " Das Feld 'Maske der Ordnungszahl'",
         "Maske der Ordnungszahl"},
    }};
    const Kopf* k = nullptr;
    for (const Kopf& x : köpfe)
        if (x.knopf == knopf) k = &x;
    if (!k) return;
    const QString pfad = ziel_.Daten().Parameter.D83_Datei;
    // The file may have gone since the buttons were unlocked. D83_Check then reports it and locks
    // them again.
    if (!hier::Datei_Da(pfad)) return D83_Check();
    const QString d83_titel = QStringLiteral("D83-Referenz-Datei");
    // By the reader's rules (a regular file, the size limit), and only up to
    // the first record of the type.
    QString wert, meldung;
    bool gefunden = false;
    // A file that cannot be read, a missing record and an empty entry are told apart, each with
    // its own message, and all three leave the field as it was.
    if (D83_Kopf_Lesen(pfad, k->feld, wert, gefunden, meldung) != D83_Ergebnis::Gelesen) {
        Show_Message(messages_, Msg::OK | Msg::Information, meldung, d83_titel);
        return;
    }
    // Trimmed before the test for emptiness, so an entry of blanks counts as not filled.
    wert = Str_Trim(wert);
    if (!gefunden) {
        Show_Message(messages_, Msg::OK | Msg::Information,
                     QStringLiteral(" Die benötigte Zeile mit dem Kommando '") +
                         QString::fromLatin1(D83_Kopf_Satz(k->feld)) +
                         QStringLiteral("' kann nicht in der D83-Referenz-Datei gefunden werden!"),
                     d83_titel);
        return;
    }
    if (wert.isEmpty()) {
        Show_Message(messages_, Msg::OK | Msg::Information,
                     QString::fromUtf8(k->zeile) + QStringLiteral("\r\n ist in der D83-Referenz-Datei nicht gefüllt!"),
                     QString::fromUtf8(k->titel));
        return;
    }
    if (k->ziel == GF::DA11_OZ_Maske) {
        // The file's mask also names its index and unused places, which a
        // DA11 number has not; a mask the exchange rules do not know is
        // refused, never taken into the DA11 header.
        const D83_Maske maske = D83_Maske_Lesen(wert);
        if (!maske.Gültig) {
            Show_Message(messages_, Msg::OK | Msg::Ausruf,
                         maske.Grund + QStringLiteral("\r\n\r\n Die Maske wird nicht übernommen."),
                         QString::fromUtf8(k->titel));
            return;
        }
        // From here on the mask is in the project's form, so the comparison below is made with the
        // converted text.
        wert = maske.Für_Projekt();
    }
    // An equal value ends here, before the project is marked as modified.
    if (wert == (*this)[k->ziel].Text) return;
    if (k->ziel == GF::DA11_OZ_Maske) {
        if (fenster_ && !fenster_->Fenster_Aktiv()) return;
        // As if the user had typed the mask and left the field.
        protokoll_.Text_Init(GF_Name(GF::DA11_OZ_Maske), (*this)[GF::DA11_OZ_Maske].Text);
        Setzen(GF::DA11_OZ_Maske, wert);
        // Sends the file's mask through the same check for position places as a typed one, and
        // that method also stores it and recalculates.
        OZ_Maske_Verlassen(wert);
        return;
    }
    Setzen(k->ziel, wert);
    hier::Einstellen(ziel_, &Projekt::Parameter,
                     k->ziel == GF::DA11_Auftrag ? &Parameter_Daten::DA11_Auftrag : &Parameter_Daten::DA11_Überschrift,
                     wert);
    ziel_.set_Save(true);
}

// Checks the mask, shows the accepted text, and stores and recalculates only after a reported
// change. It relies on Text_Init having noted the earlier text.
void Grundeinstellungen::OZ_Maske_Verlassen(const QString& text)
{
    QString t = text;
    // The field shows what was typed until the check puts its own text there.
    (*this)[GF::DA11_OZ_Maske].Text = text;
    // Counts the letter P wherever it stands: 11PPPP has four and passes, while 11PP has two and
    // is replaced.
    if (t.count(QLatin1Char('P')) < 3) {
        Show_Message(messages_, Msg::OK | Msg::Ausruf,
                     QStringLiteral("In der 'Maske der Ordnungszahl' müssen mindestens 3 Stellen für die "
                                    "Positionsnummer defeniert werden.\r\n\r\nDie 'Maske der Ordnungszahl' wird nun "
                                    "automatisch korrigiert!"),
                     QStringLiteral("'Maske der Ordnungszahl'"));
        // The replacement is the mask of the default parameters. It goes on through the change
        // test like a typed text.
        t = ziel_.Daten().Vorgabe_Parameter.DA11_OZ_Maske;
    }
    Setzen(GF::DA11_OZ_Maske, t);
    if (!protokoll_.Text_Change(GF_Name(GF::DA11_OZ_Maske), t, true, false)) return;
    // The project gets the mask without surrounding blanks, while the field keeps the text as it
    // was checked.
    hier::Einstellen(ziel_, &Projekt::Parameter, &Parameter_Daten::DA11_OZ_Maske, Str_Trim(t));
    ziel_.Neu_Berechnen(true, true);
}
