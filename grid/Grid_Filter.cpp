// The filter of a registered grid: the columns' filter texts combined into
// one expression, the rows it lets through shown, headers and footer after.
#include "grid/Grid_Registry.h"

#include "common/Message.h"
#include "common/Str.h"
#include "grid/Grid_Keywords.h"
#include "gridcontrol/Grid_Model.h"

// Applies the columns' filters to a registered grid and decides which rows it shows. Grid_Filter,
// Grid_Set_Column_Filter and, through Grid_Filter, Grid_Hide_Column all end in Filter_Anwenden,
// which reads the texts and flags kept in the Grid_Settings columns. It sets the header pictures,
// tests the rows, hands the result to the model and then brings the footer up to date. The
// settings must therefore be changed before it is called.
bool Grid_Registry::Filter_In_Force(const Grid_Settings& s, const Grid_Column& c) const
{
    return s.Filter_Allowed && c.Filter_Allowed && c.Filter_Active && !Str_Blank(c.Filter_Text);
}

// Hiding a column that is already hidden counts as success and touches nothing.
bool Grid_Registry::Grid_Hide_Column(Grid_Model& grid, int32_t column)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Column_Count() == 0 || column < 1 || column > s->Column_Count) return false;
    Grid_Column& r = s->Column(column);
    if (!r.Visible) return true;
    grid.Suspend_Drawing(true);
    const bool frozen = Grid_Freeze(grid);
    // Must be cleared before Grid_Filter runs: Filter_Anwenden skips hidden columns, so rows held
    // back only by this column's filter can show again.
    r.Visible = false;
    grid.Set_Column_Visible(column, false);
    if (Filter_In_Force(*s, r)) Grid_Filter(grid, true);
    grid.Suspend_Drawing(false);
    grid.Repaint();
    if (frozen) Grid_Unfreeze(grid);
    return true;
}

bool Grid_Registry::Grid_Filter(Grid_Model& grid, bool keep_row)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Mode != 0) return false;
    s->Filter_Text.clear();
    if (s->Grid_Source.isEmpty()) return false;
    messages_.Pump_Events();
    grid.Repaint();
    Filter_Anwenden(grid, *s, keep_row);
    return false;
}

bool Grid_Registry::Grid_Set_Column_Filter(Grid_Model& grid, int32_t column, const QString& text)
{
    Grid_Settings* s = Settings(grid);
    if (!s || column < 1 || column > std::min(grid.Column_Count(), s->Column_Count)) return false;
    Grid_Column& r = s->Column(column);
    if (!s->Filter_Allowed || !r.Filter_Allowed) return false;
    // The text is stored as given, but a blank one leaves the filter inactive, so passing an empty
    // text removes the column's condition.
    r.Filter_Text = text;
    r.Filter_Active = !Str_Blank(text);
    Filter_Anwenden(grid, *s, true);
    return true;
}

void Grid_Registry::Filter_Anwenden(Grid_Model& grid, Grid_Settings& settings, bool keep_row)
{
    Grid_Settings* s = &settings;
    // Saved before the set of shown rows changes; the matching restore waits until the new rows
    // and the footer are in place.
    if (keep_row) Grid_Save_Row(grid);
    const Grid_Sanduhr sanduhr(host_);
    grid.Suspend_Drawing(true);
    const bool frozen = Grid_Freeze(grid);
    const int32_t filter_picture = Grid_Image_Index(grid, QStringLiteral("Filter"));
    const int32_t off_picture = Grid_Image_Index(grid, QStringLiteral("Filter_deaktivieren"));
    const int32_t n = std::min(grid.Column_Count(), s->Column_Count);
    for (int32_t i = 1; i <= n; ++i) {
        const Grid_Column& r = s->Column(i);
        Grid_Model_Column& c = grid.Column(i);
        if (r.Visible && r.Filter_Allowed) {
            c.Header_Picture_Alignment = 1;
            c.Filter_Text = r.Filter_Text;
            c.Header_Picture = r.Filter_Text.isEmpty() ? 0 : (r.Filter_Active ? filter_picture : off_picture);
        } else if (r.Visible) {
            c.Filter_Text.clear();
            c.Header_Picture = 0;
        } else {
            c.Header_Picture = 0;
        }
    }
    QString combined;
    std::vector<std::pair<int32_t, std::vector<Filter_Teil>>> in_force;
    for (int32_t i = 1; i <= n; ++i) {
        const Grid_Column& r = s->Column(i);
        if (!r.Visible || !r.Filter_Allowed) continue;
        const QString t = Str_Trim(r.Filter_Text);
        if (r.Filter_Active) {
            if (t.isEmpty()) continue;
            const QString p = Parse_Filter_Expression(grid.Column(i).Key, grid.Column(i).Data_Type, t);
            if (!combined.isEmpty()) combined += s->Filter_And ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
            combined += p;
            // The parts tested per row come from the same trimmed text as the expression. The
            // expression is only kept for Last_Filter_Expression, so a change in syntax must reach
            // both parsers.
            in_force.emplace_back(i, Filter_Teile(grid.Column(i).Data_Type, t));
        } else {
            // Decided again on the trimmed text: an inactive filter that trims to nothing loses
            // the picture the first loop gave it.
            grid.Column(i).Header_Picture = t.isEmpty() ? 0 : off_picture;
        }
    }
    Last_Filter_Expression = combined;
    // The grid is its own data source: the rows the expression lets through
    // are the rows it shows.
    std::vector<bool> shown(static_cast<std::size_t>(grid.Row_Count()), true);
    // Without a filter in force every row stays shown. Under OR the row test would otherwise start
    // at false and hide them all.
    if (!in_force.empty()) {
        for (int32_t row = 1; row <= grid.Row_Count(); ++row) {
            bool pass = s->Filter_And;
            for (const auto& [i, teile] : in_force) {
                Filter_Zelle z;
                z.Text = grid.Cell_Text(row, i);
                z.Hat_Zahl = grid.Cell_Number(row, i, z.Zahl);
                z.Angehakt = grid.Cell_Checked(row, i);
                const bool ok = Filter_Erfüllt(teile, grid.Column(i).Data_Type, z);
                pass = s->Filter_And ? pass && ok : pass || ok;
                // Stops once the outcome is settled: under AND pass starts true and the first
                // failure ends the row, under OR it starts false and the first match does.
                if (pass != s->Filter_And) break;
            }
            shown[static_cast<std::size_t>(row - 1)] = pass;
        }
    }
    grid.Set_Rows_Shown(shown);
    // Comes after Set_Rows_Shown because the footer counts only shown rows; false keeps its
    // visibility from being toggled.
    Grid_Update_Footer(grid, false);
    grid.Suspend_Drawing(false);
    grid.Repaint();
    if (keep_row) Grid_Restore_Row(grid);
    if (frozen) Grid_Unfreeze(grid);
}
