#include "grid/Grid_Registry.h"

#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Rueckmeldung.h"
#include "common/Shell.h"
#include "common/Codepage.h"
#include "common/Str.h"
#include "grid/Coolbar.h"
#include "grid/Grid_Export.h"
#include "grid/Grid_Menu.h"
#include "grid/Grid_Keywords.h"
#include "grid/Spalten_Auswahl.h"
#include "gridview/Grid_Model.h"

#include <QDir>
#include <QSaveFile>
#include <QSet>
#include <cstdio>
#include <cmath>

namespace {

int32_t Round_Even(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

bool Is_Freigabe(const QString& key)
{
    return key == QStringLiteral("Freigabe1") || key == QStringLiteral("Freigabe2") ||
           key == QStringLiteral("Freigabe3");
}

constexpr int View_Slot = 5;

}  // namespace

const QString Grid_Registry::Goto_Help = QStringLiteral(
    "Beispiele für die 'Gehe zu'-Anweisung:\r\n"
    "> 100\t\t (findet Einträge, mit dem Wert größer 100)\r\n"
    "<> 0\t\t (findet Einträge, mit einem Wert ungleich 0)\r\n"
    "<> FALSE\t (findet Einträge, mit einem Wert ungleich 0)\r\n"
    "LIKE 'a*'\t\t (findet Einträge, die mit 'a' beginnen)\r\n"
    "NOT LIKE 'a*'\t (findet Einträge, die nicht mit 'a' beginnen)");

// ---------------------------------------------------------------- registry

Grid_Registry::~Grid_Registry()
{
    for (auto& [slot, link] : filter_links_) QObject::disconnect(link);
}

void Grid_Registry::Grid_Register(Grid_Model& grid, Coolbar* toolbar, Item_Combo* combo)
{
    if (grid.HelpContextID != 0) return;
    slots_.emplace_back();
    grid.HelpContextID = Grid_Count();
    Grid_Settings& s = slots_.back();
    s.Grid = &grid;
    s.Toolbar = toolbar;
    s.Combo = combo;
    filter_links_.emplace_back(grid.HelpContextID,
                               QObject::connect(&grid, &Grid_Model::Filter_Edited, &grid,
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
    s->Grid = nullptr;
    s->Toolbar = nullptr;
    s->Combo = nullptr;
    s->Freeze_Picture = nullptr;
    s->Reset_Columns(0);
    return true;
}

Grid_Settings* Grid_Registry::Settings(Grid_Model& grid)
{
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
    if (grid.Column_Count() != s->Column_Count) {
        Show_Message(messages_, Msg::OK + Msg::Kritisch, QStringLiteral("Die Definition der Liste ist fehlerhaft auf!"),
                     QStringLiteral("Liste"));
        grid.Suspend_Drawing(false);
        return;
    }
    for (int32_t i = 1; i <= grid.Column_Count(); ++i) {
        grid.Set_Column_Visible(i, s->Column(i).Visible);
        grid.Set_Column_Width(i, s->Column(i).Width);
    }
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
    const QString caption = column >= 1 && column <= grid.Column_Count() ? grid.Column(column).Caption : QString();
    tip = caption + QStringLiteral("\r\n");
    flag = true;
    value = 1;
}

// ---------------------------------------------------------------- set-up

void Grid_Registry::Grid_Init(Grid_Model& grid, const QString& source, const QString& text2,
                              Grid_Deckel* freeze_picture, const Grid_Image_List* images_1,
                              const Grid_Image_List* images_2, const Grid_Image_List* images_3)
{
    (void)text2;
    Edit_Back_Color = Farbe::RGB(255, 255, 170);
    Border_Color = Farbe::Aus_BGR(13339754);
    Sum_Row_Color = Farbe::RGB(255, 253, 201);
    Grid_Settings* s = Settings(grid);
    if (!s) return;

    grid.Suspend_Drawing(true);
    const bool frozen = Grid_Freeze(grid);
    s->Grid_Source = source;
    grid.Header_Groups_Visible = false;
    grid.Last_Header_Group = 1;
    grid.Sort_Column = -1;
    while (grid.Picture_Count() > 0) grid.Remove_Picture(1);
    grid.Clear_Rows();

    // The look is set as a whole: the views hear of it once.
    Grid_Look l = grid.Look();
    l.Locked_Back_Color = Farbe::RGB(241, 238, 222);
    l.Selection_Back_Color = Farbe::RGB(216, 228, 248);
    l.Selection_Back_Inactive = l.Selection_Back_Color;
    l.Selection_Border_Color = Farbe::RGB(127, 157, 185);
    l.Marked_Back_Color = Farbe::RGB(192, 192, 255);
    l.Marked_Border_Color = Farbe::RGB(128, 128, 255);
    l.Hit_Color = Farbe::RGB(255, 255, 0);
    l.Back_Color = Farbe::RGB(255, 255, 255);
    l.Empty_Back_Color = Farbe::RGB(255, 255, 255);
    l.Alternate_Back_Color = Farbe::RGB(243, 243, 243);
    l.Header_Back_Color = Farbe::RGB(207, 219, 233);
    l.Header_Fore_Color = Farbe::RGB(0, 0, 0);
    l.Grid_Line_Color = Farbe::RGB(192, 192, 192);
    l.Filter_Back_Color = Farbe::RGB(255, 255, 255);
    l.Footer_Back_Color = Farbe::RGB(253, 250, 230);
    l.Edit_Back_Color = Edit_Back_Color;
    l.Show_Grid_Lines = true;
    l.Row_Marker = true;
    l.Multi_Select = false;
    l.Highlight_Row = true;
    l.Show_Row_Numbers = false;
    l.Header_Bold = true;
    l.Focus_Style = 0;
    l.Selection_Mode = 1;
    l.Border_Style = 0;
    l.Border_Color = Border_Color;

    l.Scroll_Bars = 0;
    l.Grid_Line_Style = 2;
    l.Header_Style = 2;
    // Grid_Size_1 + 2 beyond the Long range is skipped like any failing step.
    if (s->Grid_Size_1 < INT32_MAX - 1) l.Caption_Height = s->Grid_Size_1 + 2;
    l.Row_Height = s->Grid_Size_1;
    l.Header_Height = s->Grid_Size_2;
    l.Footer_Height = s->Grid_Size_3;
    l.Filter_Height = l.Caption_Height;
    grid.Set_Filter_Row_Visible(false);
    l.Tip_Delay = 60;
    grid.Set_Footer_Visible(false);
    l.Ellipsis = 3;
    l.Caption_Visible = false;
    l.Column_Headers_Visible = true;
    l.Auto_Fit = false;
    l.Option_485 = false;
    l.Column_Sizing = true;
    l.Option_486 = false;
    l.Scroll_Delay = 500;
    l.Option_248 = false;

    if (s->Read_Only) s->Edit_Mode = 0;
    switch (s->Edit_Mode) {
    case 0: grid.Set_Editing(false, false); break;
    case 1: grid.Set_Editing(true, true); break;
    case 2: grid.Set_Editing(false, true); break;
    case 3: grid.Set_Editing(true, false); break;
    default: break;
    }

    l.Wrap_Lines = s->Grid_Option_2;
    l.Column_Moving = true;
    if (!s->Filter_Allowed) s->Filter_Row_Visible = false;
    grid.Set_Filter_Row_Visible(s->Filter_Row_Visible);
    l.Check_Rows = s->Grid_Option_1;
    l.Sort_On_Click = true;
    l.Filter_Allowed = s->Filter_Allowed;
    l.Stretch_Last = s->Grid_Option_3;
    l.Option_34 = false;
    l.Option_35 = false;
    grid.Set_Look(l);

    s->Freeze_Picture = freeze_picture;

    QSet<QString> added;
    for (const Grid_Image_List* list : {images_1, images_2, images_3}) {
        if (!list) continue;
        for (const auto& [key, picture] : *list) {
            const QString k = Str_Trim(key);
            if (k.isEmpty() || added.contains(k.toUpper())) continue;
            added.insert(k.toUpper());
            grid.Add_Picture(k, picture);
        }
    }

    if (grid.Column_Count() != s->Column_Count) s->Reset_Columns(grid.Column_Count());
    Column_Steps(grid, *s);

    if (s->Combo && s->Combo->Item_Count() >= 1) {
        if (s->Combo_Index < 1) s->Combo_Index = 1;
        if (s->Combo_Index > s->Combo->Item_Count()) s->Combo_Index = s->Combo->Item_Count();
        s->Combo->Select_Item(s->Combo_Index);
    }
    if (s->Toolbar) Toolbar_Step(*s);
    Geometrie_Status_Step(grid, *s);

    if (s->Clear_On_Init) {
        grid.Clear_Rows();
    } else {
        Grid_Filter_Row(grid, false);
        Grid_Filter(grid, false);
        if (!s->Sort_Order.isEmpty()) {
            Grid_Apply_Sort(grid);
            Grid_Sort_Column(grid);
        }
        Grid_Seek_Row(grid);
        Grid_Restore_Scroll(grid);
    }
    grid.Suspend_Drawing(false);
    grid.Repaint();
    if (frozen) Grid_Unfreeze(grid);
}

void Grid_Registry::Column_Steps(Grid_Model& grid, Grid_Settings& s)
{
    const int32_t n = std::min(grid.Column_Count(), s.Column_Count);
    const auto caption_of = [&](int32_t i) {
        const Grid_Column& r = s.Column(i);
        return Str_Trim(r.Caption).isEmpty() ? grid.Column(i).Key : r.Caption;
    };
    for (int32_t i = 1; i <= n; ++i) {
        Grid_Column& r = s.Column(i);
        Grid_Model_Column& c = grid.Column(i);
        if (!Is_Freigabe(r.Key) && !r.Available) {
            grid.Set_Column_Visible(i, false);
            continue;
        }
        c.Fixed_Option_1 = 1;
        c.Fixed_Option_2 = true;
        c.Fixed_Option_3 = 0;
        grid.Set_Column_Visible(i, r.Visible);
        c.Caption = caption_of(i);
        c.Locked = r.Locked;
        c.Back_Color = (s.Edit_Mode == 1 || s.Edit_Mode == 2) && !r.Locked ? Edit_Back_Color : grid.Look().Locked_Back_Color;
        c.Max_Length = r.Max_Length;
        if (!r.Keyword_1.isEmpty()) c.Alignment = Parse_Column_Keyword(r.Keyword_1);
        if (!r.Keyword_2.isEmpty()) c.Vertical_Text = Parse_Column_Keyword(r.Keyword_2);
        if (!r.Keyword_3.isEmpty()) c.Sort_Type = Parse_Column_Keyword(r.Keyword_3);
        if (!r.Type_Keyword.isEmpty()) c.Type = Parse_Column_Keyword(r.Type_Keyword);
        if (!r.Keyword_4.isEmpty()) c.Input_Type = Parse_Column_Keyword(r.Keyword_4);
        c.Decimals = r.Decimals;
        if (!r.Keyword_5.isEmpty()) c.Data_Type = Parse_Column_Keyword(r.Keyword_5);
        c.Option_Text = r.Option_Text;
        c.Format = r.Format;
        const int32_t tpp = grid.Twips_Per_Pixel;
        if (r.Min_Width >= 1) c.Min_Width = Round_Even(double(r.Min_Width) * tpp);
        if (r.Max_Width >= 1) c.Max_Width = Round_Even(double(r.Max_Width) * tpp);
        if (r.Width >= 1) grid.Set_Column_Width(i, Round_Even(double(r.Width) * tpp));
        c.Switch_1 = r.Flag_1;
        c.Switch_2 = r.Flag_2;
        if (r.Filter_Allowed) {
            c.Filter_Locked = false;
            c.Filter_Text = r.Filter_Text;
        } else {
            c.Filter_Locked = true;
            c.Filter_Text.clear();
        }
        c.Header_Alignment = !r.Keyword_6.isEmpty() ? Parse_Column_Keyword(r.Keyword_6) : c.Alignment;
        if (r.Footer && (r.Footer_Count || r.Footer_Sum || r.Footer_Result)) s.Footer_Needed = true;
        if (!r.Keyword_7.isEmpty()) c.Header_Picture_Alignment = Parse_Column_Keyword(r.Keyword_7);
        if (!r.Header_Image_Key.isEmpty()) c.Header_Picture = Grid_Image_Index(grid, r.Header_Image_Key);
        if (r.Image_Shown) {
            c.Image_Shown = true;
            if (!Str_Trim(r.Image_Key).isEmpty()) c.Image = Grid_Image_Index(grid, r.Image_Key);
        }
        if (r.Auto_Size) grid.Auto_Size_Column(i);
        if (r.Group_Start) {
            if (!grid.Header_Groups_Visible)
                grid.Header_Groups_Visible = true;
            else
                ++grid.Last_Header_Group;
            Grid_Header_Group& g = grid.Header_Group(grid.Last_Header_Group);
            g.Key = c.Key + u'|';
            g.Alignment = c.Alignment;
            g.Width = c.Width;
            g.Caption = c.Caption;
            g.Input_Type = c.Input_Type;
            g.Switch = true;
        }
    }
    // Positions: for each display position the records naming it, in record order.
    for (int32_t p = 1; p <= grid.Column_Count(); ++p)
        for (int32_t i = 1; i <= n; ++i)
            if (s.Column(i).Position == p) grid.Set_Column_Position(i, p);
    // Approval columns.
    if (s.Freigabe_Level == -1) {
        for (const char* k : {"Freigabe1", "Freigabe2", "Freigabe3"}) {
            const int32_t i = grid.Column_Index(QString::fromLatin1(k));
            if (i > 0) grid.Set_Column_Visible(i, false);
        }
    } else if (s.Freigabe_Level >= 0 && s.Freigabe_Level <= 2) {
        const int32_t i = grid.Column_Index(QStringLiteral("Freigabe") + QString::number(s.Freigabe_Level + 1));
        if (i > 0) {
            grid.Set_Column_Position(i, 1);
            grid.Column(i).Type = Grid_Type::Checkbox;
            grid.Set_Column_Visible(i, true);
            if (i <= s.Column_Count) {
                s.Column(i).Freigabe_Shown = true;
                grid.Column(i).Caption = caption_of(i);
            }
        }
    }
}

void Grid_Registry::Geometrie_Status_Step(Grid_Model& grid, Grid_Settings& s)
{
    if (!s.Show_Geometrie_Status) return;
    const int32_t i = grid.Column_Index(QStringLiteral("Geometrie_Status"));
    if (i <= 0) return;
    grid.Set_Column_Position(i, 2);
    grid.Column(i).Type = Grid_Type::Text_Image;
    grid.Set_Column_Visible(i, true);
    if (i <= s.Column_Count && !Str_Trim(s.Column(i).Caption).isEmpty()) grid.Column(i).Caption = s.Column(i).Caption;
}

void Grid_Registry::Toolbar_Step(Grid_Settings& s)
{
    Coolbar& bar = *s.Toolbar;
    bar.Option_91 = true;
    bar.Option_7E = true;
    for (const char* k : {"btnRow", "btnGoto", "btnSachbearbeiter", "btnKommune", "btnRechnungsprüfungsamt"})
        if (Coolbar_Tool* t = bar.Find(QString::fromUtf8(k))) t->Text.clear();
    if (Coolbar_Tool* t = bar.Find(QStringLiteral("btnGoto"))) {
        t->Second_Text = QStringLiteral("Gehe zu");
        t->Tooltip = Goto_Help;
        t->Number_Option = 1;
    }
    bar.Lock_Redraw(true);
    const QStringList approval = {QStringLiteral("btnSachbearbeiter"),
                                  QStringLiteral("sep1"),
                                  QStringLiteral("btnKommune"),
                                  QStringLiteral("sep2"),
                                  QStringLiteral("btnRechnungsprüfungsamt"),
                                  QStringLiteral("sep3")};
    if (s.Freigabe_Level == -1) {
        for (const QString& k : approval) Coolbar_Set_Visible(bar, k, false);
    } else if (s.Freigabe_Level >= 0 && s.Freigabe_Level <= 2) {
        for (const QString& k : approval) Coolbar_Set_Visible(bar, k, true);
        Coolbar_Set_Enabled(bar, approval[0], s.Freigabe_Level == 0);
        Coolbar_Set_Enabled(bar, approval[2], s.Freigabe_Level == 1);
        Coolbar_Set_Enabled(bar, approval[4], s.Freigabe_Level == 2);
    }
    for (const char* k : {"btnPlacehold", "sep4", "btnGoto", "sep5", "btnAnsicht"})
        Coolbar_Set_Visible(bar, QString::fromLatin1(k), true);
    Coolbar_Set_Enabled(bar, QStringLiteral("btnAnsicht"), false);
    Coolbar_Set_Visible(bar, QStringLiteral("sep6"), true);
    Coolbar_Set_Visible(bar, QStringLiteral("btnRow"), true);
    bar.Lock_Redraw(false);
    Coolbar_Placeholder_Resize(bar);
}

void Grid_Registry::Grid_Record_Columns(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s) return;
    s->Reset_Columns(grid.Column_Count());
    for (int32_t i = 1; i <= grid.Column_Count(); ++i) {
        Grid_Column& r = s->Column(i);
        r.Key = grid.Column(i).Key;
        r.Caption = grid.Column(i).Caption;
        r.Available = r.Visible = r.Locked = true;
        r.Position = i;
    }
}

void Grid_Registry::Grid_Filter_Row(Grid_Model& grid, bool toggle)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Column_Count() == 0) return;
    if (!s->Filter_Allowed) {
        s->Filter_Row_Visible = false;
        return;
    }
    if (toggle) s->Filter_Row_Visible = !s->Filter_Row_Visible;
    grid.Set_Filter_Row_Visible(s->Filter_Row_Visible);
}

void Grid_Registry::Grid_Apply_Sort(Grid_Model& grid)
{
    if (grid.Column_Count() == 0) return;
    Grid_Settings* s = Settings(grid);
    grid.Sort(s ? s->Sort_Order : QString());
}

int32_t Grid_Registry::Grid_Sort_Column(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Column_Count() == 0) return 0;
    const qsizetype blank = s->Sort_Order.indexOf(u' ');
    if (s->Sort_Order.isEmpty() || blank < 0)
        grid.Sort_Column = 1;
    else
        grid.Sort_Column = Round_Even(Str_Val(s->Sort_Order.left(blank)));
    return grid.Sort_Column;
}

int32_t Grid_Registry::Grid_Image_Index(Grid_Model& grid, const QString& key) { return grid.Picture_Index(key); }

// ---------------------------------------------------------------- filter

bool Grid_Registry::Filter_In_Force(const Grid_Settings& s, const Grid_Column& c) const
{
    return s.Filter_Allowed && c.Filter_Allowed && c.Filter_Active && !Str_Blank(c.Filter_Text);
}

bool Grid_Registry::Grid_Hide_Column(Grid_Model& grid, int32_t column)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Column_Count() == 0 || column < 1 || column > s->Column_Count) return false;
    Grid_Column& r = s->Column(column);
    if (!r.Visible) return true;
    grid.Suspend_Drawing(true);
    const bool frozen = Grid_Freeze(grid);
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
    r.Filter_Text = text;
    r.Filter_Active = !Str_Blank(text);
    Filter_Anwenden(grid, *s, true);
    return true;
}

void Grid_Registry::Filter_Anwenden(Grid_Model& grid, Grid_Settings& settings, bool keep_row)
{
    Grid_Settings* s = &settings;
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
            in_force.emplace_back(i, Filter_Teile(grid.Column(i).Data_Type, t));
        } else {
            grid.Column(i).Header_Picture = t.isEmpty() ? 0 : off_picture;
        }
    }
    Last_Filter_Expression = combined;
    // The grid is its own data source: the rows the expression lets through
    // are the rows it shows.
    std::vector<bool> shown(static_cast<std::size_t>(grid.Row_Count()), true);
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
                if (pass != s->Filter_And) break;
            }
            shown[static_cast<std::size_t>(row - 1)] = pass;
        }
    }
    grid.Set_Rows_Shown(shown);
    Grid_Update_Footer(grid, false);
    grid.Suspend_Drawing(false);
    grid.Repaint();
    if (keep_row) Grid_Restore_Row(grid);
    if (frozen) Grid_Unfreeze(grid);
}

// ---------------------------------------------------------------- views

bool Grid_Registry::Grid_Save_View(Grid_Model& grid, const QString& file, bool fresh)
{
    Grid_Settings* s = Settings(grid);
    if (!s || file.isEmpty()) return false;
    Grid_Save_Row(grid);
    Ini_Text text;
    if (!fresh && !text.Load(file)) text.Lines.clear();
    std::vector<std::pair<QString, QString>> failed;
    const auto set = [&](const QString& section, const QString& key, const QString& value) {
        if (!text.Set(section, key, value)) failed.emplace_back(section, key);
    };
    const QString allgemein = QStringLiteral("Allgemein");
    set(allgemein, QStringLiteral("CurrentRow_Key"), s->CurrentRow_Key);
    set(allgemein, QStringLiteral("HScrollPos"), Str_Value(static_cast<int32_t>(grid.Horizontal_Scroll())));
    const int32_t tpp = std::max(1, grid.Twips_Per_Pixel);
    for (int32_t i = 1; i <= s->Column_Count; ++i) {
        const QString& section = s->Column(i).Key;
        if (i > grid.Column_Count()) continue;
        set(section, QStringLiteral("Position"), Str_Value(static_cast<int16_t>(grid.Column_Position(i))));
        set(section, QStringLiteral("Visible"), grid.Column(i).Visible ? QStringLiteral("-1") : QStringLiteral("0"));
        set(section, QStringLiteral("Width"),
            Str_Value(static_cast<int16_t>(Round_Even(double(grid.Column(i).Width) / tpp))));
    }
    if (!text.Save(file)) {
        Show_Message(messages_, Msg::OK + Msg::Information,
                     QStringLiteral("Das Abspeichern von '") + s->CurrentRow_Key +
                         QStringLiteral("' in die Sektion 'Allgemein' unter dem Schlüsselwort 'CurrentRow_Key' in "
                                        "die Ini-Datei '") +
                         file + QStringLiteral("' war nicht erfolgreich!"),
                     QStringLiteral("Ini-Fehler"));
        return false;
    }
    return true;
}

bool Grid_Registry::Grid_View_Exist(Grid_Model& grid, const QString& file)
{
    Grid_Settings* s = Settings(grid);
    if (!s || !File_Exists(file)) return false;
    cache_.Refresh();
    bool found = false;
    s->CurrentRow_Key =
        cache_.Read(QStringLiteral("Allgemein"), QStringLiteral("CurrentRow_Key"), file, QString(), found, View_Slot);
    return found;
}

bool Grid_Registry::Grid_Load_View(Grid_Model& grid, const QString& file, bool apply, bool restore_position)
{
    Grid_Settings* s = Settings(grid);
    if (!s) return false;
    for (int32_t i = 1; i <= s->Column_Count && i <= grid.Column_Count(); ++i) s->Column(i).Key = grid.Column(i).Key;
    if (!File_Exists(file)) return false;
    cache_.Refresh();
    const QString allgemein = QStringLiteral("Allgemein");
    s->CurrentRow_Key = cache_.Read(allgemein, QStringLiteral("CurrentRow_Key"), file, QString(), View_Slot);
    s->HScrollPos =
        Round_Even(Str_Val(cache_.Read(allgemein, QStringLiteral("HScrollPos"), file, QString(), View_Slot)));
    const int32_t tpp = std::max(1, grid.Twips_Per_Pixel);
    for (int32_t i = 1; i <= s->Column_Count; ++i) {
        Grid_Column& r = s->Column(i);
        r.Position =
            Round_Even(Str_Val(cache_.Read(r.Key, QStringLiteral("Position"), file, QStringLiteral("0"), View_Slot)));
        r.Visible =
            Round_Even(Str_Val(cache_.Read(r.Key, QStringLiteral("Visible"), file, QStringLiteral("1"), View_Slot))) !=
            0;
        const int32_t px =
            Round_Even(Str_Val(cache_.Read(r.Key, QStringLiteral("Width"), file, QStringLiteral("100"), View_Slot)));
        r.Width = px * tpp;
    }
    if (apply) Grid_Apply_Columns(grid, restore_position);
    return true;
}

bool Grid_Registry::Grid_Select_Columns(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Column_Count() == 0) return false;

    // The dialog's list is a grid of its own, registered while the dialog lives.
    Grid_Model list;
    list.Suspend_Drawing(true);
    Grid_Register(list);
    if (Grid_Settings* ls = Settings(list)) {
        ls->Edit_Mode = 0;
        ls->Freigabe_Level = 0;
        ls->Grid_Option_1 = ls->Grid_Option_2 = ls->Grid_Option_3 = ls->Filter_And = true;
        ls->Grid_Size_1 = Round_Even(23 * Scale_Y);
        ls->Grid_Size_2 = Round_Even(23 * Scale_Y);
        ls->Grid_Size_3 = Round_Even(50 * Scale_Y);
        ls->Stretch_Column = QStringLiteral("Bezeichnung");
        ls->Sort_Order = QStringLiteral("1 ASC");
        Grid_Init(list, QString(), QString(), nullptr);
        list.Mode = 1;
        list.Add_Column(QStringLiteral("List"), QStringLiteral("List"), Round_Even(1000 * Scale_X));
        Grid_Look look = list.Look();
        look.Column_Headers_Visible = false;
        look.Border_Color = Farbe::RGB(106, 140, 203);
        list.Set_Look(look);
        Grid_Record_Columns(list);
    }
    list.Suspend_Drawing(false);

    Spalten_Auswahl auswahl;
    const int32_t n = std::min(grid.Column_Count(), s->Column_Count);
    for (int32_t i = 1; i <= n; ++i) {
        const Grid_Column& r = s->Column(i);
        if (!r.Available) continue;
        const QString caption = host_.Column_Caption(r.Key);
        if (caption == QStringLiteral("?")) continue;
        QString text = caption;
        if (text.isEmpty()) text = r.Caption.isEmpty() ? r.Key : r.Caption;
        auswahl.Add(Str_Trim(text), i, grid.Column(i).Visible);
    }
    auswahl.Sort();
    list.Suspend_Drawing(true);
    for (const Spalten_Auswahl::Zeile& z : auswahl.Zeilen) {
        const int32_t row = list.Add_Row(z.Text);
        list.Set_Cell_Text(row, 1, z.Text);
        list.Row_Tag(row) = QString::number(z.Spalte);
    }
    if (list.Row_Count() > 0) list.Set_Current_Row(1);
    list.Suspend_Drawing(false);

    host_.Show_Column_Dialog(auswahl, list);
    messages_.Pump_Events();
    // The list's slot is released as the dialog unloads.
    Grid_Unregister(list);

    if (auswahl.Dialog_Value != Spalten_Auswahl::Auswahl_Wort) return false;
    grid.Suspend_Drawing(true);
    const bool frozen = Grid_Freeze(grid);
    bool refilter = false;
    for (const Spalten_Auswahl::Zeile& z : auswahl.Zeilen) {
        Grid_Column& r = s->Column(z.Spalte);
        const bool changed = r.Visible != z.Ein;
        r.Visible = z.Ein;
        grid.Set_Column_Visible(z.Spalte, r.Visible);
        if (changed && Filter_In_Force(*s, r)) refilter = true;
    }
    if (refilter) Grid_Filter(grid, true);
    grid.Suspend_Drawing(false);
    grid.Repaint();
    if (frozen) Grid_Unfreeze(grid);
    return true;
}

// ---------------------------------------------------------------- footer, freeze, fit

bool Grid_Registry::Grid_Freeze(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s || !s->Freeze_Picture || s->Freeze_Picture->Is_Visible() || !grid.Visible) return false;
    s->Freeze_Picture->Cover(grid);
    return true;
}

bool Grid_Registry::Grid_Unfreeze(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s || !s->Freeze_Picture || !s->Freeze_Picture->Is_Visible()) return false;
    s->Freeze_Picture->Uncover();
    return true;
}

void Grid_Registry::Grid_Autosize(Grid_Model& grid, bool by_caption, bool lock)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Column_Count() == 0) return;
    const Grid_Sanduhr sanduhr(host_);
    bool frozen = false;
    if (lock) {
        grid.Suspend_Drawing(true);
        frozen = Grid_Freeze(grid);
    }
    const int32_t tpp = std::max(1, grid.Twips_Per_Pixel);
    const int32_t n = std::min(grid.Column_Count(), s->Column_Count);
    for (int32_t i = 1; i <= n; ++i) {
        Grid_Column& r = s->Column(i);
        Grid_Model_Column& c = grid.Column(i);
        if (!((Is_Freigabe(r.Key) || r.Available) && r.Visible && c.Data_Type != Grid_Data_Type::Memo)) continue;
        if (by_caption) {
            const int32_t kept = c.Min_Width;
            const int32_t caption_px = grid.Caption_Width_Pixels(i) - 8;  // the text alone
            c.Min_Width = Round_Even(double(caption_px + 22) * tpp);
            grid.Auto_Size_Column(i);
            c.Min_Width = kept;
        } else {
            grid.Auto_Size_Column(i);
        }
        r.Width = Round_Even(double(c.Width) / tpp);
    }
    if (lock) {
        grid.Suspend_Drawing(false);
        grid.Repaint();
        if (frozen) Grid_Unfreeze(grid);
    }
}

bool Grid_Registry::Grid_Update_Footer(Grid_Model& grid, bool toggle)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Column_Count() == 0) return false;
    if (!s->Footer_Enabled) {
        grid.Set_Footer_Visible(false);
        return false;
    }
    const Grid_Sanduhr sanduhr(host_);
    grid.Suspend_Drawing(true);
    const bool frozen = Grid_Freeze(grid);
    if (toggle) s->Footer_Visible = !s->Footer_Visible;
    if (!s->Footer_Visible) {
        grid.Set_Footer_Visible(false);
    } else if (s->Footer_Needed) {
        const int32_t n = std::min(grid.Column_Count(), s->Column_Count);
        // The footer speaks of the rows the user sees that count: the
        // filter's rows, without the owner's summary rows.
        std::vector<int32_t> rows;
        rows.reserve(static_cast<std::size_t>(grid.Row_Count()));
        for (int32_t row = 1; row <= grid.Row_Count(); ++row)
            if (grid.Row_Shown(row) && grid.Row_In_Footer(row)) rows.push_back(row);
        const int32_t records = static_cast<int32_t>(rows.size());
        for (int32_t i = 1; i <= n; ++i) {
            Grid_Column& r = s->Column(i);
            r.Count = 0;
            r.Sum = 0;
            r.Result = 0;
            if (!r.Footer) continue;
            // Counted are the rows that hold something in the column (a tick
            // for check boxes); summed are their numbers as the cells hold
            // them ("12,5" is twelve and a half).
            const Grid_Model_Column& c = grid.Column(i);
            for (int32_t row : rows) {
                if (c.Type == Grid_Type::Checkbox) {
                    if (grid.Cell_Checked(row, i)) ++r.Count;
                    continue;
                }
                double v = 0;
                if (grid.Cell_Number(row, i, v)) {
                    ++r.Count;
                    r.Sum += v;
                } else if (!Str_Blank(grid.Cell_Text(row, i))) {
                    ++r.Count;
                }
            }
        }
        const int32_t tpp = std::max(1, grid.Twips_Per_Pixel);
        for (int32_t i = 1; i <= n; ++i) {
            Grid_Column& r = s->Column(i);
            QString footer;
            if (r.Footer) {
                // Each line says what it is; numbers as the cells show them.
                const auto zahl = [](double v, const QString& format, int32_t decimals) {
                    return format.isEmpty() ? Zahl_Mit_Komma(v, static_cast<int16_t>(decimals))
                                            : Zahl_Im_Format(v, format);
                };
                const QString count_line =
                    r.Footer_Count ? QStringLiteral("Anzahl: ") + (r.Footer_Count_Format.isEmpty()
                                                                        ? Str_Value(r.Count)
                                                                        : Zahl_Im_Format(r.Count, r.Footer_Count_Format))
                                   : QString();
                const QString sum_line =
                    r.Footer_Sum ? QStringLiteral("Summe: ") + zahl(r.Sum, r.Footer_Sum_Format, r.Footer_Sum_Decimals)
                                 : QString();
                QString third;
                if (r.Footer_Result) {
                    if (r.Footer_Percent) {
                        r.Result = r.Count > 0 && records > 0 ? double(r.Count) / records : 0;
                        third = QStringLiteral("Anteil: ") +
                                (r.Footer_Result_Format.isEmpty()
                                     ? Zahl_Mit_Komma(r.Result * 100, static_cast<int16_t>(r.Footer_Result_Decimals)) +
                                           QStringLiteral(" %")
                                     : Zahl_Im_Format(r.Result, r.Footer_Result_Format));
                    } else {
                        // The average of negative sums too: only the count decides.
                        r.Result = r.Count > 0 ? r.Sum / r.Count : 0;
                        third = QStringLiteral("Mittel: ") +
                                zahl(r.Result, r.Footer_Result_Format, r.Footer_Result_Decimals);
                    }
                }
                footer = count_line + QStringLiteral("\r\n") + sum_line + QStringLiteral("\r\n") + third;
            }
            grid.Column(i).Footer_Text = footer;
            // A footer is never cut: its column grows to hold it.
            const int32_t need = grid.Footer_Width_Pixels(i) * tpp;
            if (need > grid.Column(i).Width) grid.Set_Column_Width(i, need);
        }
        grid.Set_Footer_Visible(s->Footer_Visible);
    }
    grid.Suspend_Drawing(false);
    grid.Repaint();
    if (frozen) Grid_Unfreeze(grid);
    return true;
}

// ---------------------------------------------------------------- table export

QString Grid_Registry::Grid_Export_Path(int32_t format, const QString& title)
{
    if (!Str_Trim(title).isEmpty()) Grid_Export_Title = Str_Trim(title);
    const QString extension = Grid_Export_Extension(format);
    const QString project = Str_Trim(host_.Massen_Datei());
    if (!project.isEmpty()) {
        Grid_Export_Dir = Add_Backslash(Get_Parent_Path(project)) + QStringLiteral("Export");
        Make_Dir(Grid_Export_Dir, false);
        if (!Dir_Exists(Grid_Export_Dir)) Grid_Export_Dir.clear();
    }
    if (Grid_Export_Dir.isEmpty()) Grid_Export_Dir = host_.Path_Temp();
    // The stamp has a fixed pattern: a date written by the locale could hold "/".
    const QString stamp = Grid_Export_Stamp(host_.Now());
    const QString name =
        Grid_Export_Safe_Name((Grid_Export_Title.isEmpty() ? QStringLiteral("Tabellen Export (")
                                                           : Grid_Export_Title + QStringLiteral("-Export (")) +
                              stamp + QStringLiteral(").") + extension);
    QString folder = Grid_Export_Dir;
    if (format == Grid_Export_Format::HTML) {
        folder = Add_Backslash(Grid_Export_Dir) + name;
        Make_Dir(folder, false);
    }
    return Add_Backslash(folder) + name;
}

namespace {

// Written beside the target and renamed onto it; a failed write leaves the old file.
bool Save_Bytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace

void Grid_Registry::Grid_Export(Grid_Model& grid, int32_t format)
{
    if (!Settings(grid) || grid.Row_Count() == 0) return;
    grid.Report_Title = QStringLiteral("DIN-EN-1600");
    const Grid_Sanduhr sanduhr(host_);
    Rückmeldung& feedback = host_.Feedback();
    const QString path = format == Grid_Export_Format::Clipboard ? QString() : Grid_Export_Path(format, QString());
    const auto failure = [&](const QString& p) {
        Show_Message(messages_, Msg::OK + Msg::Information,
                     QStringLiteral("Die Datei\r\n\r\n'") + p + QStringLiteral("'\r\n\r\nkonnte nicht erzeugt werden!"),
                     QStringLiteral("Export"));
    };
    const auto open = [&](const QString& p) {
        Shell_Execute_Wait(host_.Shell(), messages_, QStringLiteral("open"), p, {}, QString(), 1, QString(), false);
    };
    Status_Für_Dauer status(feedback, QStringLiteral("Tabelle wird exportiert ..."));

    if (format == Grid_Export_Format::HTML) {
        if (!Grid_Export_Title.isEmpty()) {
            grid.Report_Caption = Grid_Export_Title;
            grid.Report_Title = grid.Report_Title + QStringLiteral(" (") + grid.Report_Caption + u')';
        }
        grid.Report_Setting = 250;
        if (grid.Report_Setting < 10) grid.Report_Setting = 10;
        grid.Report_Option_1 = grid.Report_Option_2 = true;
        if (!Save_Bytes(path, Grid_Export_Html(grid))) failure(path);
        return;
    }
    if (format == Grid_Export_Format::Clipboard) {
        const QString text = Grid_Export_Text(grid, Grid_Export_Separator(format), &feedback);
        if (feedback.Cancel_Requested()) return;
        // Nothing copied is a failure, not a success.
        if (!text.isEmpty() && host_.Set_Clipboard(text))
            Show_Message(messages_, Msg::OK + Msg::Information,
                         QStringLiteral("Die Tabelle wurde erfolgreich in die Zwischenablage kopiert!"),
                         QStringLiteral("Zwischenablage"));
        else
            Show_Message(messages_, Msg::OK + Msg::Information,
                         QStringLiteral("Die Tabelle konnte nicht in die Zwischenablage kopiert werden!"),
                         QStringLiteral("Zwischenablage"));
        return;
    }
    bool ok = false;
    if (format == Grid_Export_Format::Excel) {
        // The workbook is written beside the target and renamed onto it.
        const QString temporary = path + QStringLiteral(".tmp");
        QString error;
        ok = Grid_Export_Xlsx(grid, temporary, Grid_Export_Title, error, &feedback) &&
             std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
        if (!ok) QFile::remove(temporary);
    } else if (format == Grid_Export_Format::XML) {
        ok = Save_Bytes(path, Grid_Export_Xml(grid, Grid_Export_Title));
    } else {
        const QString text = Grid_Export_Text(grid, Grid_Export_Separator(format), &feedback);
        ok = !feedback.Cancel_Requested() && Save_Bytes(path, Ansi_Encode(text));
    }
    if (feedback.Cancel_Requested()) return;
    if (ok)
        open(path);
    else
        failure(path);
}

// ---------------------------------------------------------------- context menu

void Grid_Registry::Grid_Action(Grid_Model& grid, int32_t button, int32_t value, Grid_Menu& menu)
{
    (void)value;
    Grid_Popup_Action.clear();
    if (!Settings(grid) || button != 2 || grid.Row_Count() == 0) return;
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
        Grid_Select_Columns(grid);
    } else {
        for (const Export& e : exports) {
            if (Grid_Popup_Action == QLatin1String(e.action)) {
                Grid_Export(grid, e.format);
                Grid_Popup_Action.clear();
                break;
            }
        }
    }
    if (frozen) Grid_Unfreeze(grid);
}
