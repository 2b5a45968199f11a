#pragma once
// The grid control (this folder; the framework around it, which registers,
// sets up, filters and exports grids, is grid/): a table model holding rows
// by key and cells by column, with the column properties, the current row,
// the sort, the sideways scroll position, the keyed picture collection and
// the display switches that the grid framework sets. Rows and columns are numbered from 1 as the framework
// numbers them. No widget: views (Grid_Control) show it, tests drive it.
//
// Where a property stands for a member of the grid control that the suite was
// written against, its dispatch number is given in a comment so a reader can
// find the step that sets it.
#include "common/Farbe.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Cell types (the TYPE_ numbers of the column keywords).
namespace Grid_Type {
constexpr int32_t Text = 1, Checkbox = 2, Url = 4, Email = 8, Document = 16, Combobox = 32, Combolist = 64,
                  Password = 128, Image = 512, Text_Image = 513;
}
// Data types (the DT numbers of the column keywords); 0, 4 and 5 are text-like.
namespace Grid_Data_Type {
constexpr int32_t Text = 0, Numeric = 1, Boolean = 2, Date = 3, Memo = 4, Hyperlink = 5, Currency = 6;
}

// A cell carries what it shows and what it sorts and sums by: a number cell
// (Set_Cell_Value) its value, shown through the column's number format with
// the decimal comma when painted; a text cell its text, and in a numeric
// column the number the text reads as (Zahl_Lesen).
struct Grid_Cell {
    // No_Check_Box: a cell of a check-box column that shows no box (a row
    // that carries no state of its own, such as a sum). Error: the cell
    // shows an error, its tooltip names it (Set_Cell_Error).
    enum : uint8_t { Has_Value = 1, Checked = 2, Locked = 4, Bold = 8, No_Check_Box = 16, Has_Text = 32, Error = 64 };
    QString Text;  // empty for a number cell: its text is formatted when shown
    double Value = 0;
    Farbe Back;           // none: the column's or the grid's
    Farbe Fore;           // none: the grid's text colour
    int16_t Picture = 0;  // 1-based index into the picture collection, 0 none
    uint8_t Flags = 0;
    uint16_t Tip = 0;  // 1-based index into the model's tooltip texts, 0 none
};

struct Grid_Row {
    QString Key;
    QString Tag;
    std::vector<Grid_Cell> Cells;
    bool Shown = true;      // false: the filter leaves it out
    bool In_Footer = true;  // false: a summary or a row that does not count
};

struct Grid_Model_Column {
    QString Key;
    QString Caption;  // may hold CR LF: shown on two lines
    bool Visible = true;
    int32_t Width = 1500;   // twips
    int32_t Min_Width = 0;  // twips, 0 none
    int32_t Max_Width = 0;  // twips, 0 none
    int32_t Type = Grid_Type::Text;
    int32_t Data_Type = Grid_Data_Type::Text;
    bool Locked = false;
    Farbe Back_Color;  // none: the grid's back colour
    int32_t Max_Length = 0;
    int32_t Decimals = 0;
    QString Format;
    QString Option_Text;
    int32_t Alignment = 0;         // 0 left, 1 right, 2 centre
    int32_t Vertical_Text = 0;     // 0 none
    int32_t Sort_Type = 0;         // SORT_ numbers
    int32_t Input_Type = 0;        // INPUT_ numbers
    int32_t Header_Alignment = 0;  // the caption's: 0 left, 1 right, 2 centre
    int32_t Fixed_Option_1 = 0, Fixed_Option_3 = 0;
    bool Fixed_Option_2 = false;
    bool Switch_1 = false, Switch_2 = false;
    QString Filter_Text;  // the filter row's text
    bool Filter_Locked = true;
    int32_t Header_Picture = 0;  // 1-based picture index, 0 none
    int32_t Header_Picture_Alignment = 0;
    bool Image_Shown = false;
    int32_t Image = 0;
    QString Footer_Text;  // up to three lines joined by CR LF
    Farbe Fore_Color;     // none: the grid's text colour (a cell's own colour wins)
    bool Bold = false;    // every cell of the column in bold
};

struct Grid_Header_Group {
    QString Key, Caption;
    int32_t Width = 0;
    int32_t Alignment = 0, Input_Type = 0;
    bool Switch = false;
};

// The display switches and colours the framework gives every grid. Their
// meaning in this component is noted beside each.
struct Grid_Look {
    Farbe Locked_Back_Color = Farbe::RGB(255, 255, 255);        // &H68030088: back colour of locked cells and the grid
    Farbe Selection_Back_Color = Farbe::RGB(216, 228, 248);     // &H6803003D
    Farbe Selection_Back_Inactive = Farbe::RGB(216, 228, 248);  // &H6803003F
    Farbe Selection_Border_Color = Farbe::RGB(127, 157, 185);   // &H6803003E
    Farbe Marked_Back_Color = Farbe::RGB(192, 192, 255);        // &H6803002D
    Farbe Marked_Border_Color = Farbe::RGB(128, 128, 255);      // &H6803002C
    Farbe Hit_Color = Farbe::RGB(255, 255, 0);                  // &H6803002B
    Farbe Back_Color = Farbe::RGB(255, 255, 255);               // &H6803006D
    Farbe Empty_Back_Color = Farbe::RGB(255, 255, 255);         // &H6803006C
    Farbe Alternate_Back_Color = Farbe::RGB(243, 243, 243);     // &H6803006B
    Farbe Header_Back_Color = Farbe::RGB(207, 219, 233);        // &H68030096
    Farbe Header_Fore_Color = Farbe::RGB(0, 0, 0);              // &H68030095
    Farbe Grid_Line_Color = Farbe::RGB(192, 192, 192);          // &H68030059
    Farbe Filter_Back_Color = Farbe::RGB(255, 255, 255);        // &H68030011
    Farbe Footer_Back_Color = Farbe::RGB(253, 250, 230);        // &H68030017
    Farbe Edit_Back_Color = Farbe::RGB(255, 255, 170);          // &H68030005
    Farbe Border_Color = Farbe::RGB(106, 140, 203);             // &H680306DA
    bool Show_Grid_Lines = true;                                // &H6803000A
    bool Row_Marker = true;                                     // &H68030036
    bool Multi_Select = false;                                  // &H68030030
    bool Highlight_Row = true;                                  // &H68030076
    bool Show_Row_Numbers = false;                              // &H68030003
    bool Header_Bold = false;                                   // &H68030040 Bold
    int32_t Focus_Style = 0;                                    // &H68030484
    int32_t Selection_Mode = 1;                                 // &H6803006E: 1 whole rows
    int32_t Border_Style = 0;                                   // &H68030050
    int32_t Scroll_Bars = 0;                                    // &H68030009
    int32_t Grid_Line_Style = 2;                                // &H68030046
    int32_t Header_Style = 2;                                   // &H68030073
    int32_t Row_Height = 23;                                    // &H6803001E (pixels)
    int32_t Header_Height = 23;                                 // &H6803001D (pixels)
    int32_t Footer_Height = 50;                                 // &H6803001C (pixels)
    int32_t Caption_Height = 25;                                // &H68030089 (pixels)
    int32_t Filter_Height = 25;                                 // &H68030012 (pixels)
    int32_t Tip_Delay = 60;                                     // &H68030007
    int32_t Ellipsis = 3;                                       // &H68030058
    bool Caption_Visible = false;                               // &H6803002A
    bool Column_Headers_Visible = true;                         // &H68030043
    bool Auto_Fit = false;                                      // &H68030051
    bool Option_485 = false;                                    // &H68030485
    bool Column_Sizing = true;                                  // &H68030061
    bool Option_486 = false;                                    // &H68030486
    int32_t Scroll_Delay = 500;                                 // &H680306DD
    bool Option_248 = false;                                    // &H68030248
    bool Wrap_Lines = false;                                    // &H6803005F (Grid_Option_2)
    bool Column_Moving = true;                                  // &H68030042
    bool Check_Rows = false;      // &H68030044 (Grid_Option_1): check boxes in front of the rows
    bool Sort_On_Click = true;    // &H6803004F
    bool Filter_Allowed = false;  // &H6803000E
    bool Stretch_Last = true;     // &H6803005A (Grid_Option_3)
    bool Option_34 = false;       // &H68030034
    bool Option_35 = false;       // &H68030035
    bool Frozen_Set = false;      // &H6803009B

    bool operator==(const Grid_Look&) const = default;
};

// A column's alignment (0 left, 1 right, 2 centre) as Qt aligns its texts,
// vertically centred.
Qt::Alignment Grid_Alignment(int32_t alignment);

// A colour as Qt paints it; an invalid QColor for none.
inline QColor Qt_Farbe(Farbe f) { return f.Gesetzt() ? QColor::fromRgb(f.ARGB()) : QColor(); }

class Grid_Model : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Grid_Model(QObject* parent = nullptr);

    // The slot of the grid in the registry; 0: not registered.
    int32_t HelpContextID = 0;
    int32_t Mode = 0;  // &H68030063
    int32_t Twips_Per_Pixel = 15;
    bool Visible = true;  // the grid stands shown on its form

    // ---- what the grid shows besides its cells. Each setter that changes
    // something tells the views (Display_Changed; Columns_Changed for the
    // frozen columns), at once or, while drawing is suspended, when it resumes.
    const Grid_Look& Look() const { return look_; }
    void Set_Look(const Grid_Look& look);
    const QString& Caption() const { return caption_; }  // the caption row's text
    void Set_Caption(const QString& caption);
    // &H68030041, &H68030065: editing allowed, editing starts on a key press.
    bool Edit_Allowed() const { return edit_allowed_; }
    bool Edit_On_Key() const { return edit_on_key_; }
    void Set_Editing(bool allowed, bool on_key);
    const QFont& Header_Font() const { return header_font_; }  // &H68030040
    void Set_Header_Font(const QFont& font);
    const QFont& Cell_Font() const { return cell_font_; }
    void Set_Cell_Font(const QFont& font);
    // Leading display columns that stay in place when scrolling sideways.
    int32_t Frozen_Columns() const { return frozen_columns_; }
    void Set_Frozen_Columns(int32_t n);
    bool Filter_Row_Visible() const { return filter_row_visible_; }  // &H68030019
    void Set_Filter_Row_Visible(bool visible);
    bool Footer_Visible() const { return footer_visible_; }  // &H68030008
    void Set_Footer_Visible(bool visible);

    // Header groups: &H6803005E shown, &H6803005C the number of the last.
    bool Header_Groups_Visible = false;
    int32_t Last_Header_Group = 1;
    std::vector<Grid_Header_Group> Header_Groups;  // &H68030029, 1-based through Header_Group()
    Grid_Header_Group& Header_Group(int32_t n);
    // Report settings of the HTML report.
    QString Report_Title, Report_Caption;
    int32_t Report_Setting = 0;
    bool Report_Option_1 = false, Report_Option_2 = false;

    // ---- drawing
    // &H60030147: suspend (true) and resume (false) drawing; nested calls count.
    void Suspend_Drawing(bool suspend);
    bool Drawing_Suspended() const { return update_depth_ > 0; }
    void Repaint();  // &H6003016E

    // ---- columns
    int32_t Column_Count() const { return static_cast<int32_t>(columns_.size()); }  // &H68030062
    // &H600300F1: appends a column; its width in twips. Returns its number.
    int32_t Add_Column(const QString& key, const QString& caption, int32_t width_twips);
    Grid_Model_Column& Column(int32_t i) { return columns_[static_cast<std::size_t>(i - 1)]; }  // &H6803007F
    const Grid_Model_Column& Column(int32_t i) const { return columns_[static_cast<std::size_t>(i - 1)]; }
    int32_t Column_Index(const QString& key) const;  // &H68030080; 0 when none
    void Set_Column_Visible(int32_t i, bool visible);
    void Set_Column_Width(int32_t i, int32_t twips);
    // Display position (1 = leftmost); setting it moves the column there.
    int32_t Column_Position(int32_t i) const;
    void Set_Column_Position(int32_t i, int32_t position);
    // Columns in display order.
    const std::vector<int32_t>& Display_Order() const { return order_; }
    // &H60030148: fits the column's width to its caption and contents, never
    // below its minimum width. Long lists are measured on their longest texts.
    void Auto_Size_Column(int32_t i);
    // The pixel width that the texts of column i need.
    int32_t Content_Width_Pixels(int32_t i) const;
    int32_t Caption_Width_Pixels(int32_t i) const;

    // ---- rows
    int32_t Row_Count() const { return static_cast<int32_t>(rows_.size()); }  // &H68030060
    void Clear_Rows();                                                        // &H60030159
    int32_t Add_Row(const QString& key);                                      // returns the row number
    // Clear_Rows and n × Add_Row in one: n rows, each handed to fill with
    // its cells emptied (one per column) and no key, while they are at hand;
    // fill writes its key and cells directly, as a bulk fill under suspended
    // drawing would. The rows held before lend the storage of their cells,
    // so a long list refilled in place allocates next to nothing.
    void Refill_Rows(int32_t n, const std::function<void(int32_t r, Grid_Row& row)>& fill);
    void Reserve_Rows(int32_t n) { rows_.reserve(static_cast<std::size_t>(n)); }
    const QString& Row_Key(int32_t r) const { return rows_[static_cast<std::size_t>(r - 1)].Key; }
    QString& Row_Tag(int32_t r) { return rows_[static_cast<std::size_t>(r - 1)].Tag; }
    // First row whose key equals key exactly; 0 when none.
    int32_t Find_Row(const QString& key) const;
    // First row whose cell in column c reads text exactly; 0 when none.
    int32_t Find_Cell(int32_t c, const QString& text) const;
    // Rows the filter lets through (all after Clear_Rows and Add_Row); the
    // views hide the others. shown holds one flag per row.
    bool Row_Shown(int32_t r) const { return rows_[static_cast<std::size_t>(r - 1)].Shown; }
    void Set_Rows_Shown(const std::vector<bool>& shown);
    int32_t Shown_Row_Count() const;
    // Rows that take part in the footer's count and sums (all by default):
    // the owner leaves out its subtotal rows and rows that count for nothing.
    bool Row_In_Footer(int32_t r) const { return rows_[static_cast<std::size_t>(r - 1)].In_Footer; }
    void Set_Row_In_Footer(int32_t r, bool in_footer);

    // ---- cells
    QString Cell_Text(int32_t r, int32_t c) const;
    void Set_Cell_Text(int32_t r, int32_t c, const QString& text);
    // A number: shown through the column's number format (else with its
    // decimals) and the decimal comma, sorted and summed by its value.
    void Set_Cell_Value(int32_t r, int32_t c, double value);
    // The number a cell sorts, filters and sums by: its value, or the number
    // its text reads as; false for an empty cell or a text that is none.
    bool Cell_Number(int32_t r, int32_t c, double& value) const;
    bool Cell_Has_Value(int32_t r, int32_t c) const;
    double Cell_Value(int32_t r, int32_t c) const;
    bool Cell_Checked(int32_t r, int32_t c) const;
    void Set_Cell_Checked(int32_t r, int32_t c, bool checked);
    void Set_Cell_Back_Color(int32_t r, int32_t c, Farbe color);
    void Set_Cell_Fore_Color(int32_t r, int32_t c, Farbe color);
    void Set_Cell_Locked(int32_t r, int32_t c, bool locked);
    bool Cell_Locked(int32_t r, int32_t c) const;
    void Set_Cell_Bold(int32_t r, int32_t c, bool bold);
    bool Cell_Bold(int32_t r, int32_t c) const;
    // A cell's own tooltip ("" none). Cells share their texts: a list of
    // thousands of cells with the same tip holds it once.
    void Set_Cell_Tooltip(int32_t r, int32_t c, const QString& tip);
    QString Cell_Tooltip(int32_t r, int32_t c) const;
    // A cell whose back colour and tooltip tell an error. A user on the
    // keyboard must read it too: the current row's colour leaves its own
    // back colour, and its tooltip shows when the keys reach it.
    void Set_Cell_Error(int32_t r, int32_t c, bool error);
    bool Cell_Error(int32_t r, int32_t c) const;
    // A column's text colour and bold flag (every cell without its own colour).
    void Set_Column_Fore_Color(int32_t i, Farbe color);
    void Set_Column_Bold(int32_t i, bool bold);
    const Grid_Cell& Cell(int32_t r, int32_t c) const;

    // ---- current row, current column, scroll, sort
    int32_t Current_Row() const { return current_row_; }  // &H68030055; 0 none
    void Set_Current_Row(int32_t r);
    // The column of the current cell (0 none). Rows filled anew keep it:
    // a rebuild of the rows leaves the user in the column he was in.
    int32_t Current_Column() const { return current_column_; }
    void Set_Current_Column(int32_t c);
    int32_t Horizontal_Scroll() const { return h_scroll_; }  // &H68030033 (pixels)
    void Set_Horizontal_Scroll(int32_t pos);
    // The rows scrolled past at the top (pixels); kept over a rebuild as
    // the sideways position is.
    int32_t Vertical_Scroll() const { return v_scroll_; }
    void Set_Vertical_Scroll(int32_t pos);
    int32_t Sort_Column = -1;  // &H6803003A; -1 none
    // &H60030142: "n ASC" or "n DESC" sorts by column n (stable); empty
    // removes the sort. Numeric columns sort by the cells' numbers, check
    // boxes by their tick, every other column by its texts under German
    // rules (Deutsche_Sortierung: never the process's locale); empty cells
    // stand last either way.
    void Sort(const QString& expression);
    QString Sort_Expression() const { return sort_expression_; }

    // ---- picture collection (&H4003009E): keys compare without letter case
    // A picture may come with the same drawn at twice the density (dicht):
    // a scaled screen shows that one, a plain one the picture itself.
    int32_t Picture_Count() const { return static_cast<int32_t>(pictures_.size()); }
    bool Add_Picture(const QString& key, const QImage& picture, const QImage& dicht = QImage());
    void Remove_Picture(int32_t index);
    int32_t Picture_Index(const QString& key) const;  // 0 when none
    const QImage& Picture(int32_t index) const { return pictures_[static_cast<std::size_t>(index - 1)].Bild; }
    // The picture as an icon of both its densities.
    const QIcon& Picture_Icon(int32_t index) const { return pictures_[static_cast<std::size_t>(index - 1)].Icon; }

    // The text of a cell as shown (number cells formatted).
    QString Display_Text(const Grid_Cell& cell, const Grid_Model_Column& column) const;
    // The pixel width the footer lines of column i need.
    int32_t Footer_Width_Pixels(int32_t i) const;
    // The user typed into the filter row of column c.
    void Edit_Filter(int32_t c, const QString& text);
    // Memory the rows hold, in bytes (row records, cells and their texts).
    std::size_t Memory_Bytes() const;

    // ---- QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void Current_Row_Changed(int32_t old_row, int32_t new_row);
    void Current_Column_Changed(int32_t column);
    void Columns_Changed();  // visibility, width, position or caption
    // Either scroll position changed; pos is the sideways one.
    void Scroll_Changed(int32_t pos);
    void Display_Changed();     // after a repaint or the end of a suspended drawing
    void Rows_Shown_Changed();  // the filter let other rows through
    // The user's filter text of a column, for the framework to apply.
    void Filter_Edited(int32_t column, const QString& text);
    // An edit through setData: the old and the new text; cancel keeps the old.
    void Cell_Edited(int32_t row, int32_t column, const QString& old_text, const QString& new_text, bool& cancel);
    // An edit through setData has been written into the cell.
    void Cell_Edit_Finished(int32_t row, int32_t column);
    // The user ticked or cleared a check box cell (after the cell changed).
    void Cell_Checked_By_User(int32_t row, int32_t column);

private:
    Grid_Cell& Cell_Mutable(int32_t r, int32_t c);
    // A change of what the views show besides the cells.
    void Shown_Changed();
    void Cell_Changed(int32_t r, int32_t c);
    // A display flag of the cell (Bold, Error) set or cleared; told only when it changed.
    void Set_Cell_Flag(int32_t r, int32_t c, uint8_t flag, bool on);
    bool Cell_Flag(int32_t r, int32_t c, uint8_t flag) const;
    void Index_Keys() const;

    std::vector<Grid_Model_Column> columns_;
    std::vector<int32_t> order_;  // display order of column numbers
    std::vector<Grid_Row> rows_;
    // A picture as the view is given it (DecorationRole).
    QVariant Bild_Wert(int32_t index) const;
    struct Bild_Eintrag {
        QString Key;
        QImage Bild;
        QIcon Icon;
        bool Dicht = false;  // the icon holds the picture at twice the density too
    };
    std::vector<Bild_Eintrag> pictures_;
    std::vector<QString> tips_;
    QHash<QString, uint16_t> tip_index_;
    uint16_t tip_letzter_ = 0;  // the tip set last
    mutable QHash<QString, int32_t> key_index_;
    mutable bool key_index_valid_ = false;
    int32_t current_row_ = 0;
    int32_t current_column_ = 0;
    int32_t h_scroll_ = 0;
    int32_t v_scroll_ = 0;
    QString sort_expression_;
    int update_depth_ = 0;
    Grid_Look look_;
    QString caption_;
    bool edit_allowed_ = false, edit_on_key_ = false;
    QFont header_font_, cell_font_;
    int32_t frozen_columns_ = 0;
    bool filter_row_visible_ = false, footer_visible_ = false;
    bool reset_open_ = false;
};
