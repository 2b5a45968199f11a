/*
 * Keeps two pick lists as grid models and carries the row picked in one of them into the section
 * page. Opening a list fetches the tables, searches them with the page's texts, fills rows whose
 * keys hold table positions, sorts them and makes one row current. A take-over turns the current
 * row's key back into a position in those tables. Both lists share the table pointer and the pick
 * mode, so a take-over depends on what the latest opening left in them.
 */
#include "links/INGRADA_Listen.h"

#include "common/Message.h"
#include "common/Str.h"
#include "editor/Haltungsseite_Modell.h"
#include "grid/Grid_Menu.h"
#include "grid/Grid_Registry.h"
#include "quantities/Mengen_Spalten.h"

#include <cmath>

INGRADA_Listen::INGRADA_Listen(Grid_Registry& grids, INGRADA_Übernahme_Umfeld umfeld, INGRADA_Quelle tabellen,
                               INGRADA_Status status)
    : grids_(grids), umfeld_(std::move(umfeld)), tabellen_(std::move(tabellen)), status_(std::move(status))
{
    Spalten_Anlegen(KSch_List, true);
    Spalten_Anlegen(KHal_List, false);
}

INGRADA_Listen::~INGRADA_Listen()
{
    // The models are members and are destroyed right after this body, so they leave the registry
    // first; the registry has to outlive this object.
    grids_.Grid_Unregister(KSch_List);
    grids_.Grid_Unregister(KHal_List);
}

// The columns are added before the list is registered and recorded, and the settings are fetched
// after that. They may be null; then only the ban on moving columns reaches the look.
void INGRADA_Listen::Spalten_Anlegen(Grid_Model& list, bool schächte)
{
    auto anlegen = [&list](const auto& spalten) {
        for (const INGRADA_Spalte& s : spalten) {
            const int32_t c = list.Add_Column(QString::fromUtf8(s.Key), QString::fromUtf8(s.Caption),
                                              Spalten_Breite_Twips(s.Breite, list.Twips_Per_Pixel));
            Grid_Model_Column& col = list.Column(c);
            col.Locked = true;
            col.Alignment = s.Rechts ? 1 : 0;
            col.Header_Alignment = col.Alignment;
            col.Format = QString::fromUtf8(s.Format);
            if (s.Zahl) col.Data_Type = Grid_Data_Type::Numeric;
        }
    };
    if (schächte)
        anlegen(KSch_Spalten());
    else
        anlegen(KHal_Spalten());
    grids_.Grid_Register(list);
    grids_.Grid_Record_Columns(list);
    Grid_Look look = list.Look();
    look.Column_Moving = false;
    if (Grid_Settings* s = grids_.Settings(list)) {
        // The first word is a column number counted from 1, the form Sort_Changed reads back; a
        // new list is sorted by its first column.
        s->Sort_Order = QStringLiteral("1 ASC");
        s->Read_Only = true;
        s->Edit_Mode = 0;
        s->Filter_And = true;
        s->Stretch_Column = QStringLiteral("Ident");
        // Rows and captions as high as the quantity list's.
        Grid_Standard_Sizes(*s, list.Twips_Per_Pixel / 12.0);
        Grid_Sizes_To_Look(*s, look);
    }
    // look is a copy, so nothing set on it above takes effect until it is handed back.
    list.Set_Look(look);
}

INGRADA_Suchtexte INGRADA_Listen::Suchtexte() const
{
    const Haltungsseite_Modell& s = umfeld_.seite;
    return {s[Feld::A_Schacht_Text].Text, s[Feld::E_Schacht_Text].Text, s[Feld::Beschreibung_Text].Text};
}

bool INGRADA_Listen::A_Schacht_INGRADA_Click()
{
    // Set before opening, because the search is told which end is picked; KSch_List_Übernehmen
    // reads the same mode later to choose the end.
    INGRADA_Pick_Mode = INGRADA_Pick_A;
    return KSch_List_Open();
}

bool INGRADA_Listen::E_Schacht_INGRADA_Click()
{
    INGRADA_Pick_Mode = INGRADA_Pick_E;
    return KSch_List_Open();
}

namespace {
namespace hier {

// A cell of a column with a number format holds its number, which the grid
// shows in that format ("104,250"); every other cell its text.
void Zelle_Setzen(Grid_Model& list, int32_t r, int32_t c, const QString& text)
{
    // In a column with a format, a text that Zahl_Lesen refuses stays text instead of turning into
    // 0.
    double wert = 0;
    if (!list.Column(c).Format.isEmpty() && Zahl_Lesen(text, wert))
        list.Set_Cell_Value(r, c, wert);
    else
        list.Set_Cell_Text(r, c, text);
}

}  // namespace hier
}  // namespace

// Expects t_ set, the rows cleared and drawing suspended by the opener. Drawing resumes only at
// the end of this method, so an opener that has suspended it must get here.
void INGRADA_Listen::Füllen(Grid_Model& list, const INGRADA_Treffer& treffer, bool schächte)
{
    const INGRADA_Tabellen& t = *t_;
    if (status_) status_(QStringLiteral("Liste wird optimiert. Bitte warten ..."));
    list.Reserve_Rows(static_cast<int32_t>(treffer.Positionen.size()));
    for (int32_t p : treffer.Positionen) {
        const int32_t r = list.Add_Row(INGRADA_Row_Key(p));
        if (schächte) {
            const auto z = KSch_Zellen(t.KSch.Array[static_cast<std::size_t>(p)]);
            // Cells count from 0 and grid columns from 1, so z[0] goes into column 1.
            for (std::size_t c = 0; c < z.size(); ++c) hier::Zelle_Setzen(list, r, static_cast<int32_t>(c) + 1, z[c]);
        } else {
            const auto z = KHal_Zellen(t.KHal.Array[static_cast<std::size_t>(p)]);
            for (std::size_t c = 0; c < z.size(); ++c) hier::Zelle_Setzen(list, r, static_cast<int32_t>(c) + 1, z[c]);
        }
    }
    grids_.Grid_Autosize(list, true, false);
    grids_.Grid_Apply_Sort(list);
    grids_.Grid_Sort_Column(list);
    if (list.Row_Count() > 0) {
        // Looked up after sorting, since sorting changes the row numbers. An empty key, or a
        // lookup that gives 0 or less, falls back to row 1.
        const int32_t exakt = treffer.Exakt.isEmpty() ? 0 : list.Find_Row(treffer.Exakt);
        list.Set_Current_Row(exakt > 0 ? exakt : 1);
    }
    list.Suspend_Drawing(false);
    if (status_) status_(QString());
}

bool INGRADA_Listen::KSch_List_Open()
{
    // A database that could not be reached has said so: it is not empty.
    t_ = tabellen_();
    if (!t_) return false;
    const INGRADA_Tabellen& t = *t_;
    // Only when both tables are empty is the list refused; with sections alone the search still
    // runs.
    if (t.KSch.Anzahl <= 0 && t.KHal.Anzahl <= 0) {
        Show_Message(umfeld_.messages, Msg::OK | Msg::Information,
                     QStringLiteral("Es wurden weder Schächte noch Haltungen gefunden!"),
                     QStringLiteral("INGRADA-Datenbank"));
        return false;
    }
    KSch_List.Suspend_Drawing(true);
    KSch_List.Clear_Rows();
    Füllen(KSch_List, KSch_Suchen(t, INGRADA_Pick_Mode, Suchtexte(), status_), true);
    return true;
}

bool INGRADA_Listen::KHal_List_Open()
{
    t_ = tabellen_();
    // Set even when no tables come: from here on KSch_List_Übernehmen refuses until a manhole
    // button sets its mode again.
    INGRADA_Pick_Mode = INGRADA_Pick_Haltung;
    if (!t_) return false;
    const INGRADA_Tabellen& t = *t_;
    if (t.KHal.Anzahl < 1) {
        Show_Message(umfeld_.messages, Msg::OK | Msg::Information,
                     QStringLiteral("Es wurden keine Haltungen gefunden!"), QStringLiteral("INGRADA-Datenbank"));
        return false;
    }
    KHal_List.Suspend_Drawing(true);
    KHal_List.Clear_Rows();
    Füllen(KHal_List, KHal_Suchen(t, Suchtexte(), status_), false);
    return true;
}

bool INGRADA_Listen::KSch_List_Übernehmen()
{
    const int32_t r = KSch_List.Current_Row();
    if (r < 1 || r > KSch_List.Row_Count()) return false;
    // The key leads to the table, not the row number: after sorting, row 1 may carry "_12" and
    // then means position 12.
    const int32_t p = INGRADA_Row_Position(KSch_List.Row_Key(r));
    if (!t_ || (INGRADA_Pick_Mode != INGRADA_Pick_A && INGRADA_Pick_Mode != INGRADA_Pick_E)) return false;
    return INGRADA_Schacht_Übernehmen(umfeld_, *t_, INGRADA_Pick_Mode == INGRADA_Pick_E, p);
}

bool INGRADA_Listen::KHal_List_Übernehmen()
{
    const int32_t r = KHal_List.Current_Row();
    if (r < 1 || r > KHal_List.Row_Count() || !t_) return false;
    return INGRADA_Haltung_Übernehmen(umfeld_, *t_, INGRADA_Row_Position(KHal_List.Row_Key(r)));
}

// The column is the first word of the sort text: "3 DESC" gives 3. A list without settings is left
// as it is.
void INGRADA_Listen::Sort_Changed(Grid_Model& list)
{
    Grid_Settings* s = grids_.Settings(list);
    if (!s) return;
    s->Sort_Order = list.Sort_Expression();
    list.Sort_Column = static_cast<int32_t>(Str_Val(Str_Trim(Str_Field(s->Sort_Order, 1, QStringLiteral(" ")))));
}

// Without columns both outputs stay untouched; an unsorted list answers with column 1. The width
// is turned from twips into pixels: 1500 at 15 twips per pixel gives 100. The lower bound of 1
// keeps the divisor from being zero.
void INGRADA_Listen::Column_Query(Grid_Model& list, int32_t& column, int32_t& width) const
{
    if (list.Column_Count() < 1) return;
    column = list.Sort_Column <= 0 ? 1 : list.Sort_Column;
    if (column > 0 && column <= list.Column_Count())
        width =
            static_cast<int32_t>(std::lround(double(list.Column(column).Width) / std::max(1, list.Twips_Per_Pixel)));
}

void INGRADA_Listen::Mouse_Down(Grid_Model& list, int32_t button, int32_t value, Grid_Menu& menu)
{
    grids_.Grid_Export_Title =
        &list == &KSch_List ? QStringLiteral("INGRADA-Schächte") : QStringLiteral("INGRADA-Haltungen");
    if (button != 2) return;
    // Raised before the menu is handed to Grid_Action and lowered after that call returns.
    INGRADA_Menu_Open = true;
    menu.Show_Entries(1, 12, false);
    grids_.Grid_Action(list, button, value, menu);
    INGRADA_Menu_Open = false;
}
