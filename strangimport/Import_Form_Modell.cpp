/*
 * Fills a two-column grid from a listing of lines, lets check boxes be toggled and reads the rows
 * back as a choice. Import_Auswahl drives one round: it sets the grid up if it has no columns yet,
 * fills it, clears the result, hands the model to the caller's show function and reads the rows
 * when a result was left. The grid itself holds the state between these steps. init_Grid has to
 * come before Füllen, because cells are addressed by fixed column numbers.
 */
#include "strangimport/Import_Form_Modell.h"

#include "grid/Grid_Menu.h"
#include "grid/Grid_Registry.h"

#include <cmath>

namespace {
namespace hier {
int32_t Gerade(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
// Columns count from 1 in the order of the Add_Column calls in init_Grid; change both together.
constexpr int32_t Spalte_Aktiv = 1, Spalte_Bezeichnung = 2;
}  // namespace hier
}  // namespace

Import_Form_Modell::Import_Form_Modell(Grid_Registry& grids, double scale_x, double scale_y)
    : grids_(grids), scale_x_(scale_x), scale_y_(scale_y)
{}

// The registry is kept by reference and must outlive the model.
Import_Form_Modell::~Import_Form_Modell() { grids_.Grid_Unregister(grid_); }

void Import_Form_Modell::init_Grid()
{
    grid_.Suspend_Drawing(true);
    grids_.Grid_Register(grid_);
    if (Grid_Settings* s = grids_.Settings(grid_)) {
        // As the line list's: a plain pick list, unsorted and unfiltered.
        s->Edit_Mode = 1;
        s->Grid_Option_1 = s->Grid_Option_2 = s->Grid_Option_3 = true;
        Grid_Standard_Sizes(*s, scale_y_);
        s->CurrentRow_Key.clear();
        s->Stretch_Column = QStringLiteral("Bezeichnung");
    }
    grids_.Grid_Init(grid_, QString(), QString(), nullptr);
    Grid_Look look = grid_.Look();
    look.Sort_On_Click = false;
    look.Column_Sizing = false;
    look.Column_Moving = false;
    look.Show_Grid_Lines = true;
    look.Caption_Height = 18;
    look.Border_Color = Farbe::Aus_BGR(13339754);
    look.Header_Back_Color = Farbe::Aus_BGR(14610161);
    look.Filter_Back_Color = Farbe::Aus_BGR(14610161);
    grid_.Set_Look(look);
    grid_.Set_Editing(true, true);

    const int32_t a = grid_.Add_Column(QStringLiteral("aktiv"), QString(), hier::Gerade(600 * scale_x_));
    Grid_Model_Column& ca = grid_.Column(a);
    ca.Type = Grid_Type::Checkbox;
    ca.Data_Type = Grid_Data_Type::Boolean;
    ca.Alignment = 2;
    ca.Header_Alignment = 2;
    const int32_t b =
        grid_.Add_Column(QStringLiteral("Bezeichnung"), QStringLiteral(" Bezeichnung"), hier::Gerade(2200 * scale_x_));
    grid_.Column(b).Alignment = 0;
    grid_.Column(b).Header_Alignment = 0;
    grids_.Grid_Record_Columns(grid_);
    grid_.Suspend_Drawing(false);
}

void Import_Form_Modell::Füllen(const Import_Auflistung& liste)
{
    grid_.Suspend_Drawing(true);
    grid_.Clear_Rows();
    grid_.Reserve_Rows(static_cast<int32_t>(liste.Stränge.size()));
    for (const Import_Strang& s : liste.Stränge) {
        const int32_t r = grid_.Add_Row(QString());
        grid_.Set_Cell_Text(r, hier::Spalte_Bezeichnung, s.Bezeichnung);
        // A line's check box starts as its selectability, so a locked row stays unchecked and Wahl
        // reports it as inactive.
        grid_.Set_Cell_Checked(r, hier::Spalte_Aktiv, s.Wählbar());
        if (!s.Wählbar()) {
            grid_.Set_Cell_Locked(r, hier::Spalte_Aktiv, true);
            grid_.Set_Cell_Fore_Color(r, hier::Spalte_Bezeichnung, Farbe::RGB(127, 127, 127));
        }
    }
    // An empty listing gets no current row, as there is no row 1.
    if (grid_.Row_Count() > 0) grid_.Set_Current_Row(1);
    grid_.Suspend_Drawing(false);
}

std::vector<Import_Wahl> Import_Form_Modell::Wahl() const
{
    std::vector<Import_Wahl> w;
    w.reserve(static_cast<std::size_t>(grid_.Row_Count()));
    // Rows count from 1, the vector from 0: row 3 becomes w[2].
    for (int32_t r = 1; r <= grid_.Row_Count(); ++r)
        w.push_back({grid_.Cell_Checked(r, hier::Spalte_Aktiv), grid_.Cell_Text(r, hier::Spalte_Bezeichnung)});
    return w;
}

void Import_Form_Modell::Mouse_Down(int32_t button, int32_t shift, Grid_Menu& menu)
{
    grids_.Grid_Export_Title = QStringLiteral("Import");
    if (button != 2) return;
    // Entries 1 to 12: the view and column entries and " bearbeiten" with
    // their separators; the exports stay.
    menu.Show_Entries(1, 12, false);
    menu.Show_Entries(13, static_cast<int>(menu.Entries.size()), true);
    grids_.Grid_Action(grid_, button, shift, menu);
}

bool Import_Form_Modell::Umschalten(int32_t row)
{
    // The range is tested first, so the cell queries see existing rows only.
    if (row < 1 || row > grid_.Row_Count() || grid_.Cell_Locked(row, hier::Spalte_Aktiv)) return false;
    grid_.Set_Cell_Checked(row, hier::Spalte_Aktiv, !grid_.Cell_Checked(row, hier::Spalte_Aktiv));
    return true;
}

std::optional<std::vector<Import_Wahl>> Import_Auswahl(Import_Form_Modell& modell, const Import_Auflistung& liste,
                                                       const std::function<void(Import_Form_Modell&)>& zeigen)
{
    // The column count tells whether init_Grid has run; a second run would add both columns again.
    if (modell.Strang_List().Column_Count() == 0) modell.init_Grid();
    modell.Füllen(liste);
    // Otherwise an "Import" left by an earlier click would turn a cancelled showing into a choice.
    modell.Dialog_Result.clear();
    zeigen(modell);
    if (modell.Dialog_Result.isEmpty()) return std::nullopt;
    modell.Dialog_Result.clear();
    return modell.Wahl();
}
