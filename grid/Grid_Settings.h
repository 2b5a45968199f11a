#pragma once
// The settings record of one registered grid and its column records. Flags
// are plain bools here; the view files write them as -1 and 0.
#include <QString>
#include <cstdint>
#include <vector>

class Grid_Model;
struct Grid_Look;
class Grid_Deckel;
class Coolbar;
class Item_Combo;

struct Grid_Column {
    QString Key;
    QString Caption;
    bool Available = false;
    bool Visible = false;
    bool Locked = false;
    int32_t Max_Length = 0;
    QString Keyword_1, Keyword_2, Keyword_3;
    QString Type_Keyword;
    QString Keyword_4;
    int32_t Decimals = 0;
    QString Keyword_5;
    QString Option_Text;
    QString Format;
    int32_t Position = 0;
    int32_t Width = 0;
    int32_t Min_Width = 0, Max_Width = 0;
    bool Freigabe_Shown = false;
    bool Group_Start = false;
    bool Flag_1 = false, Flag_2 = false;
    bool Filter_Allowed = false;
    QString Keyword_6;
    QString Filter_Text;
    bool Filter_Active = false;
    bool Footer = false;
    bool Footer_Count = false;
    QString Footer_Count_Format;
    int32_t Count = 0;
    bool Footer_Sum = false;
    QString Footer_Sum_Format;
    int32_t Footer_Sum_Decimals = 0;
    double Sum = 0;
    double Subtotal = 0;
    bool Footer_Result = false;
    bool Footer_Percent = false;
    QString Footer_Result_Format;
    int32_t Footer_Result_Decimals = 0;
    double Result = 0;
    QString Header_Image_Key;
    QString Keyword_7;
    bool Image_Shown = false;
    QString Image_Key;
    bool Auto_Size = false;
};

struct Grid_Settings {
    QString View_File;
    bool Clear_On_Init = false;
    QString CurrentRow_Key;
    int32_t HScrollPos = 0;
    QString Grid_Source;
    QString Filter_Text;
    bool Read_Only = false;
    bool Show_Geometrie_Status = false;
    int32_t Edit_Mode = 0;
    int16_t Freigabe_Level = 0;
    bool Grid_Option_1 = false;
    bool Filter_Allowed = false;
    bool Filter_Row_Visible = false;
    bool Filter_And = false;
    bool Grid_Option_2 = false;
    bool Footer_Enabled = false;
    bool Footer_Visible = false;
    bool Footer_Needed = false;
    bool Grid_Option_3 = false;
    int32_t Grid_Size_1 = 0, Grid_Size_2 = 0, Grid_Size_3 = 0;
    QString Stretch_Column;
    QString Sort_Order;
    int32_t Combo_Index = 0;
    int32_t Column_Count = 0;
    // Column records 1..Column_Count; element 0 is never read.
    std::vector<Grid_Column> Columns = std::vector<Grid_Column>(1);
    Grid_Model* Grid = nullptr;
    Coolbar* Toolbar = nullptr;
    Item_Combo* Combo = nullptr;  // the item combo given at registration
    Grid_Deckel* Freeze_Picture = nullptr;

    Grid_Column& Column(int32_t i) { return Columns[static_cast<std::size_t>(i)]; }
    // Recreates the records 1..n, empty.
    void Reset_Columns(int32_t n)
    {
        Column_Count = n;
        Columns.assign(static_cast<std::size_t>(n) + 1, Grid_Column());
    }
};

// The picture box that covers a grid with a still picture of itself while it
// is refilled. A window gives one to the grids that need it.
class Grid_Deckel {
public:
    virtual ~Grid_Deckel() = default;
    virtual bool Is_Visible() const = 0;
    // Takes a picture of the grid as it stands, lays it over the grid, shows it.
    virtual void Cover(Grid_Model& grid) = 0;
    // Hides the cover, makes it 1 by 1 and drops its picture.
    virtual void Uncover() = 0;
};

// An item combo attached to a grid: its item count and selected item.
class Item_Combo {
public:
    virtual ~Item_Combo() = default;
    virtual int32_t Item_Count() const = 0;
    virtual void Select_Item(int32_t n) = 0;
};

// The sizes of the main window's grids and of its dialogs' lists on a screen
// of scale_y (its twips per pixel / 12): rows and captions round(scale_y × 23)
// pixels, the footer round(scale_y × 50), halves to the even neighbour
// (29, 29 and 62 at 96 dpi).
void Grid_Standard_Sizes(Grid_Settings& s, double scale_y);

// What the three sizes make of a grid's look, as Grid_Init sets them: rows
// size 1, the caption and filter rows size 1 + 2, the column captions
// size 2, the footer size 3. For a grid that is set up without Grid_Init.
void Grid_Sizes_To_Look(const Grid_Settings& s, Grid_Look& l);
