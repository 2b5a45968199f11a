// The registry of grids: registering, the current row kept and sought,
// the column records applied, the context menu.
#include "grid/Grid_Registry.h"

#include "common/Message.h"
#include "grid/Grid_Export.h"
#include "grid/Grid_Menu.h"
#include "gridcontrol/Grid_Model.h"

// ---------------------------------------------------------------- registry

Grid_Registry::~Grid_Registry()
{
    // The connected functions hold a pointer to this registry, and a grid may live longer than it
    // does.
    for (auto& [slot, link] : filter_links_) QObject::disconnect(link);
}

void Grid_Registry::Grid_Register(Grid_Model& grid, Coolbar* toolbar, Item_Combo* combo)
{
    // A number other than 0 means the grid has had a slot, so a second call keeps the existing
    // record and makes no second connection.
    if (grid.HelpContextID != 0) return;
    slots_.emplace_back();
    // Slot 0 exists from the start, so the count after adding equals the new slot's index: the
    // first grid gets 1.
    grid.HelpContextID = Grid_Count();
    Grid_Settings& s = slots_.back();
    s.Grid = &grid;
    s.Toolbar = toolbar;
    s.Combo = combo;
    // With the grid as context the connection ends with the grid; the stored handle is for cutting
    // it earlier.
    filter_links_.emplace_back(grid.HelpContextID, QObject::connect(&grid, &Grid_Model::Filter_Edited, &grid,
                                                                    [this, &grid](int32_t column, const QString& text) {
                                                                        Grid_Set_Column_Filter(grid, column, text);
                                                                    }));
}

bool Grid_Registry::Grid_Unregister(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s) return false;
    for (auto it = filter_links_.begin(); it != filter_links_.end();) {
        if (it->first == grid.HelpContextID) {
            QObject::disconnect(it->second);
            it = filter_links_.erase(it);
        } else {
            ++it;
        }
    }
    // The slot is emptied but not removed, because the grids' numbers are positions in slots_ and
    // removing one would shift the later ones.
    s->Grid = nullptr;
    s->Toolbar = nullptr;
    s->Combo = nullptr;
    s->Freeze_Picture = nullptr;
    s->Reset_Columns(0);
    return true;
}

Grid_Settings* Grid_Registry::Settings(Grid_Model& grid)
{
    // Checked before the access, since a grid may carry 0 or a number outside this registry.
    const int32_t n = grid.HelpContextID;
    if (n <= 0 || n > Grid_Count()) return nullptr;
    Grid_Settings& s = slots_[static_cast<std::size_t>(n)];
    // A slot released by Grid_Unregister keeps its number on the grid but no longer serves it.
    if (s.Grid != &grid) return nullptr;
    return &s;
}

bool Grid_Registry::Grid_Row_Exist(Grid_Model& grid, const QString& key) { return grid.Find_Row(key) > 0; }

void Grid_Registry::Grid_Save_Row(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    // Without rows the record stays untouched, so the row remembered earlier survives while the
    // list is empty.
    if (!s || grid.Row_Count() == 0) return;
    if (grid.Current_Row() > 0) {
        s->CurrentRow_Key = grid.Row_Key(grid.Current_Row());
        s->HScrollPos = grid.Horizontal_Scroll();
    } else {
        s->CurrentRow_Key.clear();
    }
    s->Sort_Order = grid.Sort_Expression();
}

bool Grid_Registry::Grid_Restore_Row(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s) return false;
    if (grid.Row_Count() > 0 && !s->CurrentRow_Key.isEmpty()) {
        // When the row is gone the current one stays as it is; the scroll position is restored in
        // either case.
        const int32_t r = grid.Find_Row(s->CurrentRow_Key);
        if (r > 0) grid.Set_Current_Row(r);
    }
    grid.Set_Horizontal_Scroll(s->HScrollPos);
    return true;
}

void Grid_Registry::Grid_Apply_Columns(Grid_Model& grid, bool restore_position)
{
    Grid_Settings* s = Settings(grid);
    if (!s) return;
    grid.Suspend_Drawing(true);
    // Records and columns are matched by number alone, so with differing counts the settings would
    // land on the wrong columns. Nothing is applied then.
    if (grid.Column_Count() != s->Column_Count) {
        Show_Message(messages_, Msg::OK + Msg::Kritisch, QStringLiteral("Die Definition der Liste ist fehlerhaft auf!"),
                     QStringLiteral("Liste"));
        // This early exit has to switch drawing on again too.
        grid.Suspend_Drawing(false);
        return;
    }
    for (int32_t i = 1; i <= grid.Column_Count(); ++i) {
        grid.Set_Column_Visible(i, s->Column(i).Visible);
        grid.Set_Column_Width(i, s->Column(i).Width);
    }
    // Places the columns from left to right. With the positions 2, 1, 3 column 2 goes to place 1
    // first, then column 1 to place 2, then column 3. If two records claim one place the lower
    // column number gets it; a place nobody claims is passed over.
    for (int32_t p = 1; p <= grid.Column_Count(); ++p) {
        for (int32_t j = 1; j <= s->Column_Count; ++j) {
            if (s->Column(j).Position == p) {
                grid.Set_Column_Position(j, p);
                break;
            }
        }
    }
    if (restore_position) {
        Grid_Restore_Scroll(grid);
        Grid_Seek_Row(grid);
    }
    grid.Suspend_Drawing(false);
    grid.Repaint();
}

// Unlike Grid_Restore_Row, this looks the remembered value up in the first column and always
// leaves a current row when the grid has rows.
bool Grid_Registry::Grid_Seek_Row(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Row_Count() == 0) return false;
    int32_t found = 0;
    // The remembered value is matched exactly against the first column's
    // texts: a value with apostrophes or operators finds its own row.
    if (!s->CurrentRow_Key.isEmpty() && grid.Column_Count() > 0) found = grid.Find_Cell(1, s->CurrentRow_Key);
    if (found > 0) {
        grid.Set_Current_Row(found);
    } else {
        grid.Set_Current_Row(1);
        // The first row takes over as the remembered one, so the next search looks for it and not
        // for the value that was not found.
        s->CurrentRow_Key = grid.Cell_Text(1, 1);
    }
    return true;
}

bool Grid_Registry::Grid_Restore_Scroll(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s) return false;
    grid.Set_Horizontal_Scroll(s->HScrollPos);
    return true;
}

void Grid_Registry::Grid_Column_Info(Grid_Model& grid, int32_t column, QString& tip, bool& flag, QString& text2,
                                     int32_t& value)
{
    text2.clear();
    // A column number out of range gives an empty caption, and the tip is then just the line
    // break.
    const QString caption = column >= 1 && column <= grid.Column_Count() ? grid.Column(column).Caption : QString();
    tip = caption + QStringLiteral("\r\n");
    flag = true;
    value = 1;
}
// ---------------------------------------------------------------- context menu

void Grid_Registry::Grid_Action(Grid_Model& grid, int32_t button, int32_t value, Grid_Menu& menu)
{
    (void)value;
    // Cleared before the checks, so the owner does not find the choice of an earlier click after
    // one that showed no menu.
    Grid_Popup_Action.clear();
    if (!Settings(grid) || button != 2 || grid.Row_Count() == 0) return;
    // The result is kept, so that the end of this method undoes only a freeze this call brought
    // about.
    const bool frozen = Grid_Freeze(grid);
    Grid_Popup_Action = host_.Show_Menu(menu);
    struct Export {
        const char* action;
        int32_t format;
    };
    static const Export exports[] = {
        {"btn_EXCEL_Export", Grid_Export_Format::Excel},      {"btn_CSV_Export", Grid_Export_Format::CSV},
        {"btn_CSV_Clipboard", Grid_Export_Format::Clipboard}, {"btn_ASCII_Export", Grid_Export_Format::ASCII},
        {"btn_XML_Export", Grid_Export_Format::XML},          {"btn_HTML_Export", Grid_Export_Format::HTML}};
    if (Grid_Popup_Action == QStringLiteral("btn_Spalten_ausblenden")) {
        // The action's name stays set after the column dialog, unlike after an export.
        Grid_Select_Columns(grid);
    } else {
        for (const Export& e : exports) {
            if (Grid_Popup_Action == QLatin1String(e.action)) {
                Grid_Export(grid, e.format);
                // An export is finished here, so its name is removed and the owner does not act on
                // it again.
                Grid_Popup_Action.clear();
                break;
            }
        }
    }
    if (frozen) Grid_Unfreeze(grid);
}
