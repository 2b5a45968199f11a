/*
 * Stores rows, columns and cell states and serves them to Qt views through data, headerData and
 * flags. The model's own methods number rows and columns from 1, Qt's indexes from 0. Columns keep
 * their storage place when moved, as order_ alone holds the display order. Suspend_Drawing opens
 * one model reset around a batch of changes; structural methods called meanwhile skip their own
 * begin and end calls, because that reset covers them. Find_Row builds its key hash on demand, and
 * operations that renumber rows mark it stale. Edits made in a view enter through setData, which
 * asks listeners before writing.
 */
#include "gridcontrol/Grid_Model.h"

#include "common/Sortierung.h"
#include "common/Str.h"

#include <QPixmap>
#include <QFontMetrics>
#include <numeric>
#include <algorithm>
#include <cmath>

namespace {
namespace hier {

constexpr int32_t Cell_Padding = 8;  // pixels left and right of a cell's text together

// Reads the column number at the front of a sort expression: "3 DESC" gives 3. Text that starts
// with no digit gives 0, a leading sign included, and Sort takes a number below 1 as no column.
int32_t Leading_Int(const QString& s)
{
    int32_t v = 0;
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    bool any = false;
    while (i < s.size() && s[i].isDigit()) {
        v = v * 10 + (s[i].unicode() - u'0');
        ++i;
        any = true;
    }
    return any ? v : 0;
}

// Characters a number text takes: sign, digits before the point, point, decimals.
int Number_Length(double value, int32_t decimals)
{
    // The length is worked out without formatting, since Content_Width_Pixels asks for it for each
    // number cell of a column. For -1234.5 with two decimals: sign 1, digits 4, point and decimals
    // 3, so 8.
    double a = std::fabs(value);
    int digits = 1;
    // An infinite value stays infinite however often it is divided, so the bound on digits is what
    // ends the loop then.
    while (a >= 10.0 && digits < 310) {
        a /= 10.0;
        ++digits;
    }
    return (value < 0 ? 1 : 0) + digits + (decimals > 0 ? decimals + 1 : 0);
}

}  // namespace hier
}  // namespace

Grid_Model::Grid_Model(QObject* parent) : QAbstractTableModel(parent)
{
    cell_font_ = QFont(QStringLiteral("Segoe UI"), 9);
    // Header_Bold is not stored in this font: headerData and Caption_Width_Pixels add it to a
    // copy, so switching the look back restores the plain font.
    header_font_ = cell_font_;
}

void Grid_Model::Shown_Changed()
{
    // A suspended grid tells everything when drawing resumes.
    if (update_depth_ == 0) emit Display_Changed();
}

void Grid_Model::Set_Look(const Grid_Look& look)
{
    // Setting an equal look again is silent, so a caller may apply its settings repeatedly without
    // causing repaints.
    if (look == look_) return;
    look_ = look;
    Shown_Changed();
}

void Grid_Model::Set_Caption(const QString& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    Shown_Changed();
}

void Grid_Model::Set_Editing(bool allowed, bool on_key)
{
    if (allowed == edit_allowed_ && on_key == edit_on_key_) return;
    edit_allowed_ = allowed;
    edit_on_key_ = on_key;
    Shown_Changed();
}

void Grid_Model::Set_Header_Font(const QFont& font)
{
    if (font == header_font_) return;
    header_font_ = font;
    // Without columns the last section would be -1; holding it at 0 keeps the range from ending
    // before it begins.
    if (update_depth_ == 0) emit headerDataChanged(Qt::Horizontal, 0, std::max(0, Column_Count() - 1));
    Shown_Changed();
}

void Grid_Model::Set_Cell_Font(const QFont& font)
{
    if (font == cell_font_) return;
    cell_font_ = font;
    Shown_Changed();
}

void Grid_Model::Set_Frozen_Columns(int32_t n)
{
    // Negative counts become 0. There is no upper bound, so a count may be set before the columns
    // exist.
    n = std::max(0, n);
    if (n == frozen_columns_) return;
    frozen_columns_ = n;
    if (update_depth_ == 0) emit Columns_Changed();
}

void Grid_Model::Set_Filter_Row_Visible(bool visible)
{
    if (visible == filter_row_visible_) return;
    filter_row_visible_ = visible;
    Shown_Changed();
}

void Grid_Model::Set_Footer_Visible(bool visible)
{
    if (visible == footer_visible_) return;
    footer_visible_ = visible;
    Shown_Changed();
}

// Grows the list on demand: asking for group 3 of an empty list creates groups 1 to 3. Growing may
// move the storage, so a reference returned earlier must not be used after a call with a higher
// number.
Grid_Header_Group& Grid_Model::Header_Group(int32_t n)
{
    if (n < 1) n = 1;
    if (static_cast<std::size_t>(n) > Header_Groups.size()) Header_Groups.resize(static_cast<std::size_t>(n));
    return Header_Groups[static_cast<std::size_t>(n - 1)];
}

// Counts nested calls so that an inner pair inside an outer one changes nothing for the views.
// Depth 0 to 1 opens the reset, 1 to 0 closes it; steps such as 1 to 2 and back only count.
void Grid_Model::Suspend_Drawing(bool suspend)
{
    if (suspend) {
        if (update_depth_++ == 0) {
            beginResetModel();
            reset_open_ = true;
        }
        return;
    }
    // A resume without a suspend before it is ignored, so the depth never drops below 0 and the
    // next suspend still opens a reset.
    if (update_depth_ == 0) return;
    if (--update_depth_ == 0 && reset_open_) {
        reset_open_ = false;
        endResetModel();
        // Setters called while suspended kept their signals back, so the state is announced here
        // once. It comes after endResetModel, when listeners can read the new rows and columns.
        // Old and new row are the same number because the earlier one was not recorded.
        emit Columns_Changed();
        emit Current_Row_Changed(current_row_, current_row_);
        emit Scroll_Changed(h_scroll_);
        emit Display_Changed();
    }
}

void Grid_Model::Repaint()
{
    // Nothing is lost by dropping the request: the outermost resume emits Display_Changed itself.
    if (update_depth_ > 0) return;
    emit Display_Changed();
}

// ---------------------------------------------------------------- columns

int32_t Grid_Model::Add_Column(const QString& key, const QString& caption, int32_t width_twips)
{
    // Qt needs the begin call before the data changes and the end call after it. Under suspension
    // both are left out, as the open reset already tells the views to read everything anew.
    const bool signal = update_depth_ == 0;
    const int n = Column_Count();
    if (signal) beginInsertColumns(QModelIndex(), n, n);
    Grid_Model_Column c;
    c.Key = key;
    c.Caption = caption;
    c.Width = width_twips;
    columns_.push_back(std::move(c));
    // New columns go to the right end of the display, which keeps order_ a permutation of the
    // numbers 1 to Column_Count().
    order_.push_back(n + 1);
    // Each row must hold one cell per column, since Cell and data index Cells without checking its
    // size. Rows that existed before the column get an empty cell for it here.
    for (Grid_Row& r : rows_) r.Cells.resize(columns_.size());
    if (signal) {
        endInsertColumns();
        emit Columns_Changed();
    }
    return n + 1;
}

int32_t Grid_Model::Column_Index(const QString& key) const
{
    // Letter case is ignored here, unlike in Find_Row. Of several columns with the same key the
    // leftmost in storage wins, whatever the display order.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].Key.compare(key, Qt::CaseInsensitive) == 0) return static_cast<int32_t>(i + 1);
    return 0;
}

void Grid_Model::Set_Column_Visible(int32_t i, bool visible)
{
    if (i < 1 || i > Column_Count()) return;
    Column(i).Visible = visible;
    if (update_depth_ == 0) emit Columns_Changed();
}

void Grid_Model::Set_Column_Width(int32_t i, int32_t twips)
{
    if (i < 1 || i > Column_Count()) return;
    Column(i).Width = std::max(0, twips);
    if (update_depth_ == 0) emit Columns_Changed();
}

int32_t Grid_Model::Column_Position(int32_t i) const
{
    // The index in order_ plus one is the position: with the order 2, 4, 1, 3 column 4 stands at
    // position 2.
    const auto it = std::find(order_.begin(), order_.end(), i);
    return it == order_.end() ? 0 : static_cast<int32_t>(it - order_.begin()) + 1;
}

// Only order_ changes; column numbers and cells stay valid. With the order 1, 2, 3, 4, moving
// column 1 to position 3 first leaves 2, 3, 4 and then gives 2, 3, 1, 4.
void Grid_Model::Set_Column_Position(int32_t i, int32_t position)
{
    if (i < 1 || i > Column_Count()) return;
    const auto it = std::find(order_.begin(), order_.end(), i);
    if (it == order_.end()) return;
    order_.erase(it);
    // The position counts in the finished order, so it is applied after the erase. The highest
    // one, Column_Count(), then means inserting at the end of the shortened list.
    const int32_t p = std::clamp(position, 1, Column_Count());
    order_.insert(order_.begin() + (p - 1), i);
    if (update_depth_ == 0) emit Columns_Changed();
}

// Measures with the same font that headerData hands to the views, bold included; the plain font
// would give too small a width for a bold header. A caption of several lines needs the width of
// its widest line.
int32_t Grid_Model::Caption_Width_Pixels(int32_t i) const
{
    QFont f = header_font_;
    if (look_.Header_Bold) f.setBold(true);
    const QFontMetrics fm(f);
    int32_t w = 0;
    for (const QString& line : Column(i).Caption.split(QStringLiteral("\r\n")))
        w = std::max<int32_t>(w, fm.horizontalAdvance(line));
    return w + hier::Cell_Padding;
}

// Works in two passes: the first picks candidate rows by text length alone, the second formats and
// measures just those.
int32_t Grid_Model::Content_Width_Pixels(int32_t i) const
{
    // The longest texts by character count stand for the column: a proportional
    // font rarely makes a shorter text wider than the longest ones, and this
    // keeps fitting a column of 10,000 rows to a few measurements.
    constexpr std::size_t Candidates = 12;
    const Grid_Model_Column& col = Column(i);
    const std::size_t c = static_cast<std::size_t>(i - 1);
    std::vector<std::pair<int, int32_t>> best;  // (length, row)
    best.reserve(Candidates + 1);
    int shortest = -1;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const Grid_Cell& cell = rows_[r].Cells[c];
        // A number cell's Text is empty, so its length is estimated from the value. Formatting
        // each number here would cost what the choice of candidates saves.
        const int len = (cell.Flags & Grid_Cell::Has_Value) && !(cell.Flags & Grid_Cell::Has_Text)
                            ? hier::Number_Length(cell.Value, col.Decimals)
                            : static_cast<int>(cell.Text.size());
        // Once the list is full, a text no longer than its shortest entry is passed over. With
        // twelve held and a shortest of 4, a length of 4 is skipped, while 5 goes in and pushes
        // out one of the entries of length 4.
        if (best.size() >= Candidates && len <= shortest) continue;
        best.emplace_back(len, static_cast<int32_t>(r));
        if (best.size() > Candidates) {
            // Pairs compare by length first and row second, so among equally short entries the one
            // from the earliest row goes.
            auto m = std::min_element(best.begin(), best.end());
            best.erase(m);
        }
        shortest = std::min_element(best.begin(), best.end())->first;
    }
    const QFontMetrics fm(cell_font_);
    int32_t w = 0;
    for (const auto& [len, r] : best) {
        (void)len;
        w = std::max<int32_t>(w, fm.horizontalAdvance(Display_Text(rows_[static_cast<std::size_t>(r)].Cells[c], col)));
    }
    // A check box takes room even if the cells hold no text, so such a column needs at least 16
    // pixels before padding.
    if (col.Type == Grid_Type::Checkbox) w = std::max<int32_t>(w, 16);
    // The footer's lines are never cut: they count as contents.
    return std::max(w + hier::Cell_Padding, Footer_Width_Pixels(i));
}

// The wider of caption and contents decides, turned from pixels into twips: 100 pixels at 15 twips
// each give 1500.
void Grid_Model::Auto_Size_Column(int32_t i)
{
    if (i < 1 || i > Column_Count()) return;
    Grid_Model_Column& col = Column(i);
    int32_t twips = std::max(Content_Width_Pixels(i), Caption_Width_Pixels(i)) * Twips_Per_Pixel;
    if (col.Min_Width > 0) twips = std::max(twips, col.Min_Width);
    // The maximum is applied after the minimum, so it wins if the two limits contradict each
    // other. For both, 0 means no limit.
    if (col.Max_Width > 0) twips = std::min(twips, col.Max_Width);
    Set_Column_Width(i, twips);
}

// ---------------------------------------------------------------- rows

void Grid_Model::Clear_Rows()
{
    const bool signal = update_depth_ == 0;
    if (signal) beginResetModel();
    rows_.clear();
    // The index still maps keys to the removed rows; marked stale, it is rebuilt by the next
    // Find_Row.
    key_index_valid_ = false;
    current_row_ = 0;
    if (signal) {
        endResetModel();
        emit Current_Row_Changed(0, 0);
    }
}

// Appends an empty row with one cell per column and returns its number. The key is not checked for
// uniqueness: a second row with the same key is stored, but Find_Row keeps returning the first.
int32_t Grid_Model::Add_Row(const QString& key)
{
    const bool signal = update_depth_ == 0;
    const int n = Row_Count();
    if (signal) beginInsertRows(QModelIndex(), n, n);
    Grid_Row row;
    row.Key = key;
    row.Cells.resize(columns_.size());
    rows_.push_back(std::move(row));
    // A valid index is extended rather than rebuilt, so a loop that alternates Find_Row and
    // Add_Row does not scan the rows each time. If row 2 already has the key, adding it again as
    // row 5 leaves the entry at 2.
    if (key_index_valid_ && !key_index_.contains(key)) key_index_.insert(key, n + 1);
    if (signal) endInsertRows();
    return n + 1;
}

void Grid_Model::Refill_Rows(int32_t n, const std::function<void(int32_t r, Grid_Row& row)>& fill)
{
    const bool signal = update_depth_ == 0;
    if (signal) beginResetModel();
    const std::size_t anzahl = static_cast<std::size_t>(std::max(0, n));
    if (rows_.size() > anzahl) rows_.resize(anzahl);
    rows_.reserve(anzahl);
    // Rows before this mark carry old contents and are emptied below; later ones are new and
    // already blank. Going from 5 rows to 8, rows 1 to 5 are emptied and 6 to 8 created; going to
    // 3, the last two are dropped.
    const std::size_t alt = rows_.size();
    while (rows_.size() < anzahl) rows_.emplace_back().Cells.resize(columns_.size());
    // Marked stale before fill writes the keys. Within fill no key should be looked up: that would
    // build the index from half-filled rows and leave it marked valid.
    key_index_valid_ = false;
    current_row_ = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        Grid_Row& row = rows_[i];
        if (i < alt) {
            row.Key.clear();
            row.Tag.clear();
            row.Shown = true;
            row.In_Footer = true;
            for (Grid_Cell& cell : row.Cells) {
                // Every member of the cell; most cells of a refilled list
                // hold a number and no text of their own.
                if (!cell.Text.isNull()) cell.Text = QString();
                cell.Value = 0;
                cell.Back = cell.Fore = Farbe();
                cell.Picture = 0;
                cell.Flags = 0;
                cell.Tip = 0;
            }
            // fill has direct access to Cells and could have changed their number in an earlier
            // refill, so the count is brought back to one per column.
            row.Cells.resize(columns_.size());
        }
        if (fill) fill(static_cast<int32_t>(i + 1), row);
    }
    if (signal) {
        endResetModel();
        emit Current_Row_Changed(0, 0);
    }
}

void Grid_Model::Set_Rows_Shown(const std::vector<bool>& shown)
{
    bool changed = false;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        // Rows beyond the end of the list count as shown, so an empty list lifts the filter
        // altogether.
        const bool s = r < shown.size() ? shown[r] : true;
        if (rows_[r].Shown != s) {
            rows_[r].Shown = s;
            changed = true;
        }
    }
    if (!changed) return;
    // The current row stays only where the user can see it.
    if (current_row_ > 0 && !rows_[static_cast<std::size_t>(current_row_ - 1)].Shown) {
        // Moves to the first row that is shown, searching from the top. If the filter hides them
        // all, next stays 0 and there is no current row.
        int32_t next = 0;
        for (std::size_t r = 0; r < rows_.size() && next == 0; ++r)
            if (rows_[r].Shown) next = static_cast<int32_t>(r + 1);
        // Done before Rows_Shown_Changed, so that its listeners already find a current row that is
        // shown.
        Set_Current_Row(next);
    }
    if (update_depth_ == 0) emit Rows_Shown_Changed();
}

int32_t Grid_Model::Shown_Row_Count() const
{
    return static_cast<int32_t>(std::count_if(rows_.begin(), rows_.end(), [](const Grid_Row& r) { return r.Shown; }));
}

void Grid_Model::Set_Row_In_Footer(int32_t r, bool in_footer)
{
    if (r < 1 || r > Row_Count()) return;
    rows_[static_cast<std::size_t>(r - 1)].In_Footer = in_footer;
}

// Stores the text and passes it on; no row is hidden here. The signal goes out even while drawing
// is suspended, because it carries a user's request and not a display update.
void Grid_Model::Edit_Filter(int32_t c, const QString& text)
{
    if (c < 1 || c > Column_Count()) return;
    Column(c).Filter_Text = text;
    emit Filter_Edited(c, text);
}

int32_t Grid_Model::Footer_Width_Pixels(int32_t i) const
{
    if (i < 1 || i > Column_Count()) return 0;
    const QFontMetrics fm(cell_font_);
    int32_t w = 0;
    for (const QString& line : Column(i).Footer_Text.split(QStringLiteral("\r\n")))
        w = std::max<int32_t>(w, fm.horizontalAdvance(line));
    // Without footer text the result is 0 and not the bare padding, so an empty footer adds
    // nothing to a column's width.
    return w > 0 ? w + hier::Cell_Padding : 0;
}

// Fills the hash in row order and keeps the first entry of a key, which gives Find_Row its first
// match. It is const because the hash is a mutable cache: lookups on a const model may build it.
void Grid_Model::Index_Keys() const
{
    if (key_index_valid_) return;
    key_index_.clear();
    key_index_.reserve(static_cast<qsizetype>(rows_.size()));
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (!key_index_.contains(rows_[r].Key)) key_index_.insert(rows_[r].Key, static_cast<int32_t>(r + 1));
    key_index_valid_ = true;
}

int32_t Grid_Model::Find_Row(const QString& key) const
{
    Index_Keys();
    // Keys must match in letter case too. The 0 for an unknown key cannot be mistaken for a row,
    // as rows start at 1.
    return key_index_.value(key, 0);
}

// Compares with the text as displayed, so a number cell is found by its formatted form and not by
// its raw value. Each call scans the rows from the top, formatting number cells on the way.
int32_t Grid_Model::Find_Cell(int32_t c, const QString& text) const
{
    if (c < 1 || c > Column_Count()) return 0;
    const Grid_Model_Column& col = Column(c);
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (Display_Text(rows_[r].Cells[static_cast<std::size_t>(c - 1)], col) == text)
            return static_cast<int32_t>(r + 1);
    return 0;
}

// ---------------------------------------------------------------- cells

const Grid_Cell& Grid_Model::Cell(int32_t r, int32_t c) const
{
    // Neither number is checked, so callers must have made sure that both lie between 1 and the
    // counts. The reference holds until rows or columns are added, removed or sorted.
    return rows_[static_cast<std::size_t>(r - 1)].Cells[static_cast<std::size_t>(c - 1)];
}

Grid_Cell& Grid_Model::Cell_Mutable(int32_t r, int32_t c)
{
    return rows_[static_cast<std::size_t>(r - 1)].Cells[static_cast<std::size_t>(c - 1)];
}

void Grid_Model::Cell_Changed(int32_t r, int32_t c)
{
    // A single-cell signal is not needed during an open reset, after which views read all cells
    // again.
    if (update_depth_ > 0) return;
    const QModelIndex i = index(r - 1, c - 1);
    emit dataChanged(i, i);
}

// A number becomes text only here, so changing a column's Format or Decimals affects its existing
// cells without touching them. Format takes precedence over Decimals; a cell with neither flag
// shows its empty Text.
QString Grid_Model::Display_Text(const Grid_Cell& cell, const Grid_Model_Column& column) const
{
    if ((cell.Flags & Grid_Cell::Has_Value) && !(cell.Flags & Grid_Cell::Has_Text)) {
        if (!column.Format.isEmpty()) return Zahl_Im_Format(cell.Value, column.Format);
        return Zahl_Mit_Komma(cell.Value, static_cast<int16_t>(std::clamp(column.Decimals, 0, 15)));
    }
    return cell.Text;
}

QString Grid_Model::Cell_Text(int32_t r, int32_t c) const
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return QString();
    return Display_Text(Cell(r, c), Column(c));
}

// Turns the cell into a text cell: Has_Text and Has_Value exclude each other after either setter,
// and Display_Text and Cell_Number choose by them. The other flags, such as Checked or Bold, are
// kept.
void Grid_Model::Set_Cell_Text(int32_t r, int32_t c, const QString& text)
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return;
    Grid_Cell& cell = Cell_Mutable(r, c);
    cell.Text = text;
    cell.Flags = static_cast<uint8_t>((cell.Flags & ~Grid_Cell::Has_Value) | Grid_Cell::Has_Text);
    Cell_Changed(r, c);
}

// The counterpart of Set_Cell_Text. The old text is cleared because number cells hold none; what
// they show is formatted from Value on request.
void Grid_Model::Set_Cell_Value(int32_t r, int32_t c, double value)
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return;
    Grid_Cell& cell = Cell_Mutable(r, c);
    cell.Text.clear();
    cell.Value = value;
    cell.Flags = static_cast<uint8_t>((cell.Flags & ~Grid_Cell::Has_Text) | Grid_Cell::Has_Value);
    Cell_Changed(r, c);
}

// A text cell is parsed on each call, so a number typed by the user still sorts and sums. Callers
// must look at the result before using value.
bool Grid_Model::Cell_Number(int32_t r, int32_t c, double& value) const
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return false;
    const Grid_Cell& cell = Cell(r, c);
    if (cell.Flags & Grid_Cell::Has_Value) {
        value = cell.Value;
        return true;
    }
    return Zahl_Lesen(cell.Text, value);
}

bool Grid_Model::Cell_Has_Value(int32_t r, int32_t c) const
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return false;
    return (Cell(r, c).Flags & Grid_Cell::Has_Value) != 0;
}

double Grid_Model::Cell_Value(int32_t r, int32_t c) const
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return 0;
    // Reads the stored number without looking at the flags. Cell_Has_Value tells whether the cell
    // is a number cell at all.
    return Cell(r, c).Value;
}

bool Grid_Model::Cell_Checked(int32_t r, int32_t c) const
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return false;
    return (Cell(r, c).Flags & Grid_Cell::Checked) != 0;
}

void Grid_Model::Set_Cell_Checked(int32_t r, int32_t c, bool checked)
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return;
    Grid_Cell& cell = Cell_Mutable(r, c);
    cell.Flags = static_cast<uint8_t>(checked ? (cell.Flags | Grid_Cell::Checked) : (cell.Flags & ~Grid_Cell::Checked));
    Cell_Changed(r, c);
}

void Grid_Model::Set_Cell_Back_Color(int32_t r, int32_t c, Farbe color)
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return;
    Cell_Mutable(r, c).Back = color;
    Cell_Changed(r, c);
}

void Grid_Model::Set_Cell_Fore_Color(int32_t r, int32_t c, Farbe color)
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return;
    Cell_Mutable(r, c).Fore = color;
    Cell_Changed(r, c);
}

void Grid_Model::Set_Cell_Locked(int32_t r, int32_t c, bool locked)
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return;
    Grid_Cell& cell = Cell_Mutable(r, c);
    cell.Flags = static_cast<uint8_t>(locked ? (cell.Flags | Grid_Cell::Locked) : (cell.Flags & ~Grid_Cell::Locked));
}

void Grid_Model::Set_Cell_Flag(int32_t r, int32_t c, uint8_t flag, bool on)
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return;
    Grid_Cell& cell = Cell_Mutable(r, c);
    const uint8_t f = static_cast<uint8_t>(on ? (cell.Flags | flag) : (cell.Flags & ~flag));
    // Setting a flag that already stands sends no signal, which keeps repeated formatting of the
    // same cells cheap.
    if (f == cell.Flags) return;
    cell.Flags = f;
    Cell_Changed(r, c);
}

bool Grid_Model::Cell_Flag(int32_t r, int32_t c, uint8_t flag) const
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return false;
    return (Cell(r, c).Flags & flag) != 0;
}

void Grid_Model::Set_Cell_Bold(int32_t r, int32_t c, bool bold) { Set_Cell_Flag(r, c, Grid_Cell::Bold, bold); }

bool Grid_Model::Cell_Bold(int32_t r, int32_t c) const { return Cell_Flag(r, c, Grid_Cell::Bold); }

void Grid_Model::Set_Cell_Error(int32_t r, int32_t c, bool error) { Set_Cell_Flag(r, c, Grid_Cell::Error, error); }

bool Grid_Model::Cell_Error(int32_t r, int32_t c) const { return Cell_Flag(r, c, Grid_Cell::Error); }

// Cells hold a 16-bit number into tips_ in place of the text. Two cells given "Late" both store
// the same number, and an empty tip stores 0.
void Grid_Model::Set_Cell_Tooltip(int32_t r, int32_t c, const QString& tip)
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return;
    uint16_t n = 0;
    if (!tip.isEmpty() && tip_letzter_ > 0 && tips_[tip_letzter_ - 1u] == tip) {
        // Bulk formatting gives thousands of cells the same tip in a row.
        n = tip_letzter_;
    } else if (!tip.isEmpty()) {
        // tip_index_ finds a text used before, so tips_ holds each one once. Stored numbers are
        // one above the position, which leaves 0 free for "not found" and "none".
        n = tip_index_.value(tip, 0);
        if (n == 0) {
            // Past the table's room a cell keeps the last text it could be given.
            if (tips_.size() >= 0xFFFEu) return;
            tips_.push_back(tip);
            n = static_cast<uint16_t>(tips_.size());
            tip_index_.insert(tip, n);
        }
        tip_letzter_ = n;
    }
    Cell_Mutable(r, c).Tip = n;
}

QString Grid_Model::Cell_Tooltip(int32_t r, int32_t c) const
{
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return QString();
    const uint16_t n = Cell(r, c).Tip;
    return n == 0 || n > tips_.size() ? QString() : tips_[n - 1u];
}

void Grid_Model::Set_Column_Fore_Color(int32_t i, Farbe color)
{
    if (i < 1 || i > Column_Count() || Column(i).Fore_Color == color) return;
    Column(i).Fore_Color = color;
    Shown_Changed();
}

void Grid_Model::Set_Column_Bold(int32_t i, bool bold)
{
    if (i < 1 || i > Column_Count() || Column(i).Bold == bold) return;
    Column(i).Bold = bold;
    Shown_Changed();
}

bool Grid_Model::Cell_Locked(int32_t r, int32_t c) const
{
    // A cell outside the grid counts as locked, so flags does not offer it for editing.
    if (r < 1 || r > Row_Count() || c < 1 || c > Column_Count()) return true;
    return Column(c).Locked || (Cell(r, c).Flags & Grid_Cell::Locked);
}

// ---------------------------------------------------------------- current row, scroll, sort

void Grid_Model::Set_Current_Row(int32_t r)
{
    // 0 is accepted and means no current row; numbers past the last row are ignored and the
    // current row stays.
    if (r < 0 || r > Row_Count()) return;
    if (r == current_row_) return;
    const int32_t old = current_row_;
    current_row_ = r;
    if (update_depth_ == 0) emit Current_Row_Changed(old, r);
}

void Grid_Model::Set_Current_Column(int32_t c)
{
    if (c < 0 || c > Column_Count() || c == current_column_) return;
    current_column_ = c;
    if (update_depth_ == 0) emit Current_Column_Changed(c);
}

void Grid_Model::Set_Horizontal_Scroll(int32_t pos)
{
    if (pos < 0) pos = 0;
    if (pos == h_scroll_) return;
    h_scroll_ = pos;
    if (update_depth_ == 0) emit Scroll_Changed(pos);
}

void Grid_Model::Set_Vertical_Scroll(int32_t pos)
{
    if (pos < 0) pos = 0;
    if (pos == v_scroll_) return;
    v_scroll_ = pos;
    // The signal carries the sideways position whichever of the two moved; listeners get the other
    // from Vertical_Scroll().
    if (update_depth_ == 0) emit Scroll_Changed(h_scroll_);
}

// Sorts row numbers first and moves the rows once at the end. The chosen order is applied to the
// stored rows themselves, so row numbers taken before the call no longer fit.
void Grid_Model::Sort(const QString& expression)
{
    sort_expression_ = expression.trimmed();
    if (sort_expression_.isEmpty()) {
        // Removing the sort only forgets the column. The rows stay as they are, since the order
        // before sorting is not kept.
        Sort_Column = -1;
        return;
    }
    const int32_t c = hier::Leading_Int(sort_expression_);
    if (c < 1 || c > Column_Count()) return;
    const bool descending = sort_expression_.toUpper().contains(QStringLiteral("DESC"));
    // The row number changes with the order, so the current row is remembered by its key and
    // looked up again afterwards.
    const QString current_key = current_row_ > 0 ? Row_Key(current_row_) : QString();
    const std::size_t ci = static_cast<std::size_t>(c - 1);
    const Grid_Model_Column& col = Column(c);
    // The data type is asked before the cell type, so a numeric column sorts by numbers even if it
    // is a check-box column.
    const bool numeric = col.Data_Type == Grid_Data_Type::Numeric || col.Data_Type == Grid_Data_Type::Currency;
    const std::size_t n = rows_.size();

    // Each row's sort key is taken once; empty cells stand last in either direction.
    std::vector<uint32_t> order(n);
    // Starts as 0, 1, 2 and so on; after sorting, order[k] is the old index of the row that moves
    // to place k.
    std::iota(order.begin(), order.end(), 0u);
    std::vector<uint8_t> empty(n, 0);
    std::vector<double> numbers;
    std::vector<QCollatorSortKey> texts;
    // The test for empty cells comes before the direction, so DESC does not bring them to the top.
    // Turning the comparison, and not the finished list, also keeps equal rows in their earlier
    // order when descending.
    const auto empty_last = [&](uint32_t a, uint32_t b, int cmp) {
        if (empty[a] != empty[b]) return empty[a] < empty[b];
        return descending ? cmp > 0 : cmp < 0;
    };
    if (numeric) {
        numbers.resize(n);
        for (std::size_t r = 0; r < n; ++r)
            if (!Cell_Number(static_cast<int32_t>(r + 1), c, numbers[r])) empty[r] = 1;
        // The stable sort lets sorts build on each other: by column 2 and then by column 1 leaves
        // rows with equal values in column 1 ordered by column 2.
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            return empty_last(a, b, numbers[a] < numbers[b] ? -1 : (numbers[b] < numbers[a] ? 1 : 0));
        });
    } else if (col.Type == Grid_Type::Checkbox) {
        // Just the sign of the difference counts. Ascending puts cells without a tick first; no
        // cell counts as empty here.
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            return empty_last(a, b,
                              int(rows_[a].Cells[ci].Flags & Grid_Cell::Checked) -
                                  int(rows_[b].Cells[ci].Flags & Grid_Cell::Checked));
        });
    } else {
        const QCollator collator = Deutsche_Sortierung();
        texts.reserve(n);
        for (std::size_t r = 0; r < n; ++r) {
            const QString t = Display_Text(rows_[r].Cells[ci], col);
            // A text of nothing but spaces also counts as empty and goes to the end.
            if (t.trimmed().isEmpty()) empty[r] = 1;
            texts.push_back(collator.sortKey(t));
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](uint32_t a, uint32_t b) { return empty_last(a, b, texts[a].compare(texts[b])); });
    }

    const bool signal = update_depth_ == 0;
    if (signal) emit layoutAboutToBeChanged();
    std::vector<Grid_Row> sorted;
    sorted.reserve(n);
    // order names each old index exactly once, so each row is moved out once and its cells and
    // texts are not copied.
    for (uint32_t r : order) sorted.push_back(std::move(rows_[r]));
    rows_.swap(sorted);
    // Must come before Find_Row below: the old index would return the row's number from before the
    // sort.
    key_index_valid_ = false;
    Sort_Column = c;
    if (!current_key.isNull()) current_row_ = Find_Row(current_key);
    if (signal) {
        emit layoutChanged();
        // Sent even if the number stayed the same, because the rows around the current one may
        // have changed.
        emit Current_Row_Changed(current_row_, current_row_);
    }
}

// ---------------------------------------------------------------- pictures

bool Grid_Model::Add_Picture(const QString& key, const QImage& picture, const QImage& dicht)
{
    // An empty key or one already taken, in whatever letter case, is refused and leaves the
    // collection unchanged.
    if (key.isEmpty() || Picture_Index(key) > 0) return false;
    QIcon icon(QPixmap::fromImage(picture));
    if (!dicht.isNull()) icon.addPixmap(QPixmap::fromImage(dicht));
    pictures_.push_back({key, picture, icon, !dicht.isNull()});
    return true;
}

void Grid_Model::Remove_Picture(int32_t index)
{
    if (index < 1 || index > Picture_Count()) return;
    pictures_.erase(pictures_.begin() + (index - 1));
}

QVariant Grid_Model::Bild_Wert(int32_t index) const
{
    // A picture with a denser one goes to the view as the icon, which picks
    // by the screen; a picture alone as it is.
    const Bild_Eintrag& e = pictures_[static_cast<std::size_t>(index - 1)];
    return e.Dicht ? QVariant(e.Icon) : QVariant(e.Bild);
}

int32_t Grid_Model::Picture_Index(const QString& key) const
{
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (pictures_[i].Key.compare(key, Qt::CaseInsensitive) == 0) return static_cast<int32_t>(i + 1);
    return 0;
}

// Counts reserved capacity and not just used length, so a list that was emptied after a long fill
// still reports its row storage. Row tags are not included.
std::size_t Grid_Model::Memory_Bytes() const
{
    std::size_t n = rows_.capacity() * sizeof(Grid_Row);
    for (const Grid_Row& r : rows_) {
        n += r.Cells.capacity() * sizeof(Grid_Cell) + static_cast<std::size_t>(r.Key.capacity()) * 2;
        for (const Grid_Cell& c : r.Cells)
            if (!c.Text.isEmpty()) n += static_cast<std::size_t>(c.Text.capacity()) * 2 + 16;
    }
    return n;
}

// ---------------------------------------------------------------- QAbstractTableModel

int Grid_Model::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Row_Count(); }

// A valid parent would ask for children of a cell; a table has none, so Qt expects 0 there.
int Grid_Model::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Column_Count(); }

// An empty QVariant leaves the choice to the view. Rows that the filter hides are answered like
// the others, since hiding them is up to the view.
QVariant Grid_Model::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Row_Count() || index.column() >= Column_Count()) return {};
    const Grid_Model_Column& col = columns_[static_cast<std::size_t>(index.column())];
    const Grid_Cell& cell =
        rows_[static_cast<std::size_t>(index.row())].Cells[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        if (col.Type == Grid_Type::Password) return QString(Display_Text(cell, col).size(), u'*');
        return Display_Text(cell, col);
    case Qt::EditRole: return Display_Text(cell, col);
    case Qt::CheckStateRole:
        if (col.Type == Grid_Type::Checkbox && !(cell.Flags & Grid_Cell::No_Check_Box))
            return (cell.Flags & Grid_Cell::Checked) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
        // The cell's own colour comes first, then the column's. If neither is set the view uses
        // its background, and the same holds for the text colour below.
        if (const Farbe f = cell.Back.Oder(col.Back_Color); f.Gesetzt()) return Qt_Farbe(f);
        return {};
    case Qt::ForegroundRole:
        if (const Farbe f = cell.Fore.Oder(col.Fore_Color); f.Gesetzt()) return Qt_Farbe(f);
        return {};
    case Qt::ToolTipRole:
        if (cell.Tip > 0 && cell.Tip <= tips_.size()) return tips_[cell.Tip - 1u];
        return {};
    case Qt::TextAlignmentRole: return QVariant::fromValue(Grid_Alignment(col.Alignment));
    case Qt::DecorationRole:
        // Both ends are checked because a cell may carry a number for which the collection holds
        // no picture.
        if (cell.Picture > 0 && cell.Picture <= Picture_Count()) return Bild_Wert(cell.Picture);
        return {};
    case Qt::FontRole:
        if ((cell.Flags & Grid_Cell::Bold) || col.Bold) {
            QFont f = cell_font_;
            f.setBold(true);
            return f;
        }
        return cell_font_;
    default: return {};
    }
}

// The route for changes made by the user; program code calls the setters, which do not emit the
// user signals. True tells the view that the value was taken.
bool Grid_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid()) return false;
    const int32_t r = index.row() + 1, c = index.column() + 1;
    if (role == Qt::CheckStateRole) {
        // The cell is changed before the signal, so a listener that asks Cell_Checked gets the new
        // state.
        Set_Cell_Checked(r, c, value.toInt() == Qt::Checked);
        emit Cell_Checked_By_User(r, c);
        return true;
    }
    if (role != Qt::EditRole) return false;
    const QString old_text = Cell_Text(r, c);
    const QString new_text = value.toString();
    bool cancel = false;
    // cancel is read right after the emit, so a listener that wants to refuse must be connected
    // directly; a queued one would run too late. The cell still holds the old text at this moment.
    emit Cell_Edited(r, c, old_text, new_text, cancel);
    if (cancel) return false;
    // An edited number cell becomes a text cell. Cell_Number then reads the number from the typed
    // text when sorting or summing.
    Set_Cell_Text(r, c, new_text);
    emit Cell_Edit_Finished(r, c);
    return true;
}

Qt::Alignment Grid_Alignment(int32_t alignment)
{
    // Values other than 1 and 2 align left, so an unknown number still gives a usable alignment.
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : (alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    return h | Qt::AlignVCenter;
}

QVariant Grid_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole) return section + 1;
        return {};
    }
    if (section < 0 || section >= Column_Count()) return {};
    const Grid_Model_Column& col = columns_[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole: {
        QString c = col.Caption;
        // replace works in place, so it is done on a copy and the column keeps its CR LF, at which
        // Caption_Width_Pixels splits.
        return c.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    case Qt::DecorationRole:
        if (col.Header_Picture > 0 && col.Header_Picture <= Picture_Count()) return Bild_Wert(col.Header_Picture);
        return {};
    case Qt::FontRole: {
        QFont f = header_font_;
        if (look_.Header_Bold) f.setBold(true);
        return f;
    }
    case Qt::BackgroundRole: return Qt_Farbe(look_.Header_Back_Color);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Grid_Alignment(col.Header_Alignment));
    default: return {};
    }
}

Qt::ItemFlags Grid_Model::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int32_t r = index.row() + 1, c = index.column() + 1;
    // Either editing switch opens the cell here; how an edit begins is left to the view. A lock on
    // the column or the cell overrides both.
    if ((edit_allowed_ || edit_on_key_) && !Cell_Locked(r, c)) {
        // A check-box cell is ticked in place, so it gets the check flag and not the edit flag,
        // which would let a view open a text editor on it.
        if (Column(c).Type == Grid_Type::Checkbox)
            f |= Qt::ItemIsUserCheckable;
        else
            f |= Qt::ItemIsEditable;
    }
    return f;
}
