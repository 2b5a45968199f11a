// Setting up a registered grid (Grid_Init): its look, pictures, columns
// from their records, toolbar, filter row, sort and current row.
#include "grid/Grid_Registry.h"

#include "common/Str.h"
#include "grid/Coolbar.h"
#include "grid/Grid_Keywords.h"
#include "grid/Grid_Registry_Intern.h"
#include "gridcontrol/Grid_Model.h"

#include <QSet>

// Turns a grid's settings record into the state of the grid control, and can fill the column
// records back from the grid. Grid_Init drives it: it resets the grid, sets the look, adds the
// pictures, then runs Column_Steps, Toolbar_Step and Geometrie_Status_Step before filter, sort and
// position are applied. The order matters, since the columns read the colours of the look already
// set and find their pictures by key. The record found by Settings(grid) is the shared state;
// steps correct it as they go, so later steps see the corrected values. Columns and records count
// from 1.
const QString Grid_Registry::Goto_Help = QStringLiteral(
    "Beispiele für die 'Gehe zu'-Anweisung:\r\n"
    "> 100\t\t (findet Einträge, mit dem Wert größer 100)\r\n"
    "<> 0\t\t (findet Einträge, mit einem Wert ungleich 0)\r\n"
    "<> FALSE\t (findet Einträge, mit einem Wert ungleich 0)\r\n"
    "LIKE 'a*'\t\t (findet Einträge, die mit 'a' beginnen)\r\n"
    "NOT LIKE 'a*'\t (findet Einträge, die nicht mit 'a' beginnen)");

namespace {
namespace hier {

// The framework's look of every grid; sizes and options from its settings.
void Framework_Look(Grid_Look& l, const Grid_Settings& s, Farbe edit_back_color, Farbe border_color)
{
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
    l.Edit_Back_Color = edit_back_color;
    l.Show_Grid_Lines = true;
    l.Row_Marker = true;
    l.Multi_Select = false;
    l.Highlight_Row = true;
    l.Show_Row_Numbers = false;
    l.Header_Bold = true;
    l.Focus_Style = 0;
    l.Selection_Mode = 1;
    l.Border_Style = 0;
    l.Border_Color = border_color;

    l.Scroll_Bars = 0;
    l.Grid_Line_Style = 2;
    l.Header_Style = 2;
    Grid_Sizes_To_Look(s, l);
    l.Tip_Delay = 60;
    l.Ellipsis = 3;
    l.Caption_Visible = false;
    l.Column_Headers_Visible = true;
    l.Auto_Fit = false;
    l.Option_485 = false;
    l.Column_Sizing = true;
    l.Option_486 = false;
    l.Scroll_Delay = 500;
    l.Option_248 = false;

    // Apart from the three sizes, the look takes just four switches from the record: the three
    // grid options and Filter_Allowed. The rest is the same for each grid.
    l.Wrap_Lines = s.Grid_Option_2;
    l.Column_Moving = true;
    l.Check_Rows = s.Grid_Option_1;
    l.Sort_On_Click = true;
    l.Filter_Allowed = s.Filter_Allowed;
    l.Stretch_Last = s.Grid_Option_3;
    l.Option_34 = false;
    l.Option_35 = false;
}

// The settings' edit mode as the grid's two editing switches (editing
// allowed, editing started by a key); 0 is read-only.
void Set_Edit_Mode(Grid_Model& grid, int32_t edit_mode)
{
    switch (edit_mode) {
    case 0: grid.Set_Editing(false, false); break;
    case 1: grid.Set_Editing(true, true); break;
    case 2: grid.Set_Editing(false, true); break;
    case 3: grid.Set_Editing(true, false); break;
    // An unknown mode leaves the grid's switches as they were.
    default: break;
    }
}

// The keyed pictures of up to three lists; a key (its capitals) counts once,
// the first list that names it wins.
void Add_Pictures(Grid_Model& grid, std::initializer_list<const Grid_Image_List*> lists)
{
    QSet<QString> added;
    for (const Grid_Image_List* list : lists) {
        if (!list) continue;
        for (const Grid_Image& bild : *list) {
            const QString k = Str_Trim(bild.Key);
            // Keys are compared trimmed and in capitals: after "Haus" in the first list, " HAUS "
            // in the second is skipped. The set knows only the keys of this call, so Grid_Init
            // empties the grid's pictures beforehand.
            if (k.isEmpty() || added.contains(k.toUpper())) continue;
            added.insert(k.toUpper());
            grid.Add_Picture(k, bild.Picture, bild.Dicht);
        }
    }
}

}  // namespace hier
}  // namespace

void Grid_Standard_Sizes(Grid_Settings& s, double scale_y)
{
    // A scale of 1.5 gives 34.5, which becomes 34 and not 35, as halves go to the even neighbour.
    s.Grid_Size_1 = Round_Even(scale_y * 23);
    s.Grid_Size_2 = Round_Even(scale_y * 23);
    s.Grid_Size_3 = Round_Even(scale_y * 50);
}

void Grid_Sizes_To_Look(const Grid_Settings& s, Grid_Look& l)
{
    // Grid_Size_1 + 2 beyond the Long range is skipped like any failing step.
    if (s.Grid_Size_1 < INT32_MAX - 1) l.Caption_Height = s.Grid_Size_1 + 2;
    l.Row_Height = s.Grid_Size_1;
    l.Header_Height = s.Grid_Size_2;
    l.Footer_Height = s.Grid_Size_3;
    // Copied from the caption, not computed again: with size 1 at 29 both are 31, and where the
    // sum above was skipped both keep the caption's former height.
    l.Filter_Height = l.Caption_Height;
}

// Brings a registered grid from whatever state it is in to the one its record describes, so it can
// run again on the same grid. An unregistered grid is left untouched. Drawing stays suspended from
// the reset to the end, so the half-built states are not painted.
void Grid_Registry::Grid_Init(Grid_Model& grid, const QString& source, const QString& text2,
                              Grid_Deckel* freeze_picture, const Grid_Image_List* images_1,
                              const Grid_Image_List* images_2, const Grid_Image_List* images_3)
{
    (void)text2;
    // These colours belong to the registry, not to the grid, and are set even when the grid turns
    // out to be unregistered. Framework_Look and Column_Steps read them below.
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
    // Stays -1 unless a sort order is applied further down.
    grid.Sort_Column = -1;
    while (grid.Picture_Count() > 0) grid.Remove_Picture(1);
    grid.Clear_Rows();

    // The look is set as a whole: the views hear of it once.
    Grid_Look l = grid.Look();
    // Works on a copy of the present look, so a field that Framework_Look does not name keeps its
    // value.
    hier::Framework_Look(l, *s, Edit_Back_Color, Border_Color);
    grid.Set_Filter_Row_Visible(false);
    grid.Set_Footer_Visible(false);
    // Read-only wins over the recorded mode and overwrites it. This must come before Column_Steps,
    // which picks the columns' back colour by the mode.
    if (s->Read_Only) s->Edit_Mode = 0;
    hier::Set_Edit_Mode(grid, s->Edit_Mode);
    if (!s->Filter_Allowed) s->Filter_Row_Visible = false;
    grid.Set_Filter_Row_Visible(s->Filter_Row_Visible);
    // Has to precede Column_Steps, which reads Locked_Back_Color from the grid's look and not from
    // this copy.
    grid.Set_Look(l);

    s->Freeze_Picture = freeze_picture;
    hier::Add_Pictures(grid, {images_1, images_2, images_3});

    // Records that no longer match the grid's column count are thrown away. The new ones are empty
    // and so not Available: Column_Steps hides their columns, and only the approval and geometry
    // steps may show one again.
    if (grid.Column_Count() != s->Column_Count) s->Reset_Columns(grid.Column_Count());
    Column_Steps(grid, *s);

    if (s->Combo && s->Combo->Item_Count() >= 1) {
        // The index is brought into 1 to the item count: with 5 items, 0 becomes 1 and 7 becomes
        // 5. An empty combo leaves the recorded index alone.
        if (s->Combo_Index < 1) s->Combo_Index = 1;
        if (s->Combo_Index > s->Combo->Item_Count()) s->Combo_Index = s->Combo->Item_Count();
        s->Combo->Select_Item(s->Combo_Index);
    }
    if (s->Toolbar) Toolbar_Step(*s);
    Geometrie_Status_Step(grid, *s);

    if (s->Clear_On_Init) {
        grid.Clear_Rows();
    } else {
        // Passing false applies the recorded state of the filter row without flipping it.
        Grid_Filter_Row(grid, false);
        Grid_Filter(grid, false);
        if (!s->Sort_Order.isEmpty()) {
            Grid_Apply_Sort(grid);
            Grid_Sort_Column(grid);
        }
        // Row and scroll position come after the sort, because sorting changes the order of the
        // rows they refer to.
        Grid_Seek_Row(grid);
        Grid_Restore_Scroll(grid);
    }
    grid.Suspend_Drawing(false);
    grid.Repaint();
    // The cover goes last, once the grid beneath it has been told to repaint, and only if this
    // call froze the grid.
    if (frozen) Grid_Unfreeze(grid);
}

// Applies each record to the column of the same index, then the display positions, then the
// approval level. The later passes override the earlier ones, so a recorded position or visibility
// does not hold against the approval level.
void Grid_Registry::Column_Steps(Grid_Model& grid, Grid_Settings& s)
{
    // Column() does not check its index, so the loop stays within both counts.
    const int32_t n = std::min(grid.Column_Count(), s.Column_Count);
    const auto caption_of = [&](int32_t i) {
        const Grid_Column& r = s.Column(i);
        return Str_Trim(r.Caption).isEmpty() ? grid.Column(i).Key : r.Caption;
    };
    for (int32_t i = 1; i <= n; ++i) {
        Grid_Column& r = s.Column(i);
        Grid_Model_Column& c = grid.Column(i);
        // An unavailable column is hidden and otherwise left as it is. Approval columns go on
        // regardless, since the level decides about them below.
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
        // Only modes 1 and 2 mark the unlocked columns as editable; in the other modes they look
        // like locked ones.
        c.Back_Color =
            (s.Edit_Mode == 1 || s.Edit_Mode == 2) && !r.Locked ? Edit_Back_Color : grid.Look().Locked_Back_Color;
        c.Max_Length = r.Max_Length;
        // For this and the other keywords, an empty one keeps what the grid's column already has.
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
        // Records hold pixels, the grid twips: 100 pixels at 15 twips each make 1500. A value
        // below 1 means not set and leaves the grid's own width. The product is taken as double so
        // that it cannot overflow an int.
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
        // Falls back to the column's alignment, so it must follow the line that sets it.
        c.Header_Alignment = !r.Keyword_6.isEmpty() ? Parse_Column_Keyword(r.Keyword_6) : c.Alignment;
        // Only ever raised here; one column with a count, sum or result is enough.
        if (r.Footer && (r.Footer_Count || r.Footer_Sum || r.Footer_Result)) s.Footer_Needed = true;
        if (!r.Keyword_7.isEmpty()) c.Header_Picture_Alignment = Parse_Column_Keyword(r.Keyword_7);
        if (!r.Header_Image_Key.isEmpty()) c.Header_Picture = Grid_Image_Index(grid, r.Header_Image_Key);
        if (r.Image_Shown) {
            c.Image_Shown = true;
            if (!Str_Trim(r.Image_Key).isEmpty()) c.Image = Grid_Image_Index(grid, r.Image_Key);
        }
        if (r.Auto_Size) grid.Auto_Size_Column(i);
        if (r.Group_Start) {
            // The first group start only switches the groups on and uses group 1, which Grid_Init
            // has preset; each later one takes the next number. Starts at columns 1, 4 and 6 give
            // groups 1, 2 and 3.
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
        // Level 0 belongs to Freigabe1, level 2 to Freigabe3. Only this column is forced to the
        // front and shown; the other two keep what their records say.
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
    // Runs after Column_Steps, so that position 1 is left to the approval column.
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
    // Buttons sit at the even indexes, each followed by its separator; the enabling below relies
    // on 0, 2 and 4.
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
        // All three buttons are shown but just the one whose turn it is can be pressed: at level 1
        // that is btnKommune.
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
    // Comes last, when it is settled which tools are visible.
    Coolbar_Placeholder_Resize(bar);
}

void Grid_Registry::Grid_Record_Columns(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s) return;
    // Replaces all former records, so settings such as widths and keywords are lost. Their empty
    // values make a later Grid_Init leave the grid's own widths and alignments as they are.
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
    // A filter that is not allowed also clears the recorded visibility, so a toggle has no effect.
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
