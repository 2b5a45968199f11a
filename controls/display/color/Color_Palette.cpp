/*
 * Turns a compact table of colour codes into numbered, outlined cells and answers questions about
 * them: which cell has a colour, which lies under a point, and which outline colour stands out on
 * it. The cell array is built once on first use and then only read. Color_Choice rests on these
 * lookups to follow the marking through opening, clicks and the system dialog. The last function
 * is independent of the cells and places the window on the screen.
 */
#include "controls/display/color/Color_Palette.h"

#include <QPolygon>
#include <algorithm>

namespace {
namespace hier {

// First_Column is the 1-based column of the row's first code; the following codes take the next
// columns.
struct Palette_Row {
    int16_t First_Column;
    const char* Colors;  // 0xBBGGRR, blank-separated
};

// Rows 1 to 13 form the hexagon, rows 14 and 15 the grey rows.
const Palette_Row Rows[15] = {
    {4, "633000 9C6531 CE6531 9C3000 9C0000 CE0000 630000"},
    {4, "636500 9C6500 CE9A00 CE6500 CE3000 FF0000 FF3031 9C3031"},
    {3, "848200 9C9A00 CECF31 FFCF00 FF9A00 FF6500 FF6531 CE3031 9C6563"},
    {3, "639A31 9CCF00 CEFF00 FFFF00 FFCF31 FF9A31 FF9A63 FF6563 FF0063 CE0063"},
    {2, "319A31 63CF00 9CFF00 CEFF63 FFFF63 FFCF63 FFCF9C FF9A9C FF659C FF309C FF009C"},
    {2, "006500 00CF00 00FF00 9CFF63 CEFF9C FFFFCE FFEFCE FFCFCE FF9ACE FF65CE FF00CE CE009C"},
    {1, "003000 008200 31CF31 63FF63 9CFF9C CEFFCE FFFFFF FFCFFF FF9AFF FF65FF FF00FF CE00CE 630063"},
    {2, "006531 009A00 31FF63 63FF9C 9CFFCE CEFFFF CECFFF CE9AFF CE65FF CE30FF 9C00CE 840084"},
    {2, "003031 009A63 31FF9C 63FFCE 9CFFFF 9CCFFF 9C9AFF 9C65FF 9C30FF 9C30CE 9C009C"},
    {3, "316563 00CF9C 31FFCE 63FFFF 63CFFF 639AFF 847DFF 6300FF 9400D6 63309C"},
    {3, "008284 00CFCE 00FFFF 00CFFF 319AFF 0065FF 5251FF 6300CE 310063"},
    {4, "31659C 009ACE 009AFF 0065CE 0030FF 0000FF 0000CE 31009C"},
    {4, "003063 00659C 0030CE 00309C 00009C 000084 2100A5"},
    {3, "FFFFFF FFFBFF DEDFDE B5B2B5 848284 5A5D5A 313031 181C18 080808"},
    {3, "EFEBEF C6C3C6 949694 737573 4A4D4A 292829 101010 000000"},
};

bool Is_Even(int16_t row) { return row % 2 == 0; }

// Numbers the cells through all rows, starting at 1. The codes in the table must total
// Color_Cell_Count, since n indexes the fixed-size array unchecked.
Color_Buttons Make_Cells()
{
    Color_Buttons cells{};
    int n = 0;
    for (int16_t z = 1; z <= 15; ++z) {
        const QList<QByteArray> colors = QByteArray(Rows[z - 1].Colors).split(' ');
        int16_t s = Rows[z - 1].First_Column;
        for (const QByteArray& c : colors) {
            ++n;
            cells[size_t(n)].Cell_Color = static_cast<OLE_COLOR>(c.toUInt(nullptr, 16));
            cells[size_t(n)].Points = Calc_Color_Button(s, z);
            ++s;
        }
    }
    return cells;
}

}  // namespace hier
}  // namespace

std::array<QPoint, 9> Calc_Color_Button(int16_t Spalte, int16_t Zeile)
{
    // Cells repeat every 17 pixels across and 14 down, with even rows shifted 9 left so that the
    // rows interlock. Column 4 of row 1 starts at (70, 37), column 4 of row 2 at (61, 51).
    int16_t X = static_cast<int16_t>(17 * (Spalte - 1) + 19);
    if (hier::Is_Even(Zeile)) X = static_cast<int16_t>(X - 9);
    int16_t Y = static_cast<int16_t>(14 * (Zeile - 1) + 37);
    // The grey rows move 25 down, away from the hexagon, and 9 right. Column 3 of row 14 becomes
    // 53 - 9 + 9 = 53 across and 219 + 25 = 244 down.
    if (Zeile > 13) {
        Y = static_cast<int16_t>(Y + 25);
        X = static_cast<int16_t>(X + 9);
    }
    return {QPoint(X, Y),          QPoint(X + 9, Y - 4),   QPoint(X + 10, Y - 4),
            QPoint(X + 16, Y),     QPoint(X + 16, Y + 10), QPoint(X + 10, Y + 14),
            QPoint(X + 8, Y + 14), QPoint(X, Y + 10),      QPoint(X, Y)};
}

const Color_Buttons& Palette_Cells()
{
    static const Color_Buttons cells = hier::Make_Cells();
    return cells;
}

OLE_COLOR Mark_Color(OLE_COLOR c)
{
    const int sum = int(c & 0xFF) + int((c >> 8) & 0xFF) + int((c >> 16) & 0xFF);
    // A channel sum of 380 has the mean 126.67, rounds to 127 and gives black; 379 rounds to 126
    // and gives white.
    return Round_Even(sum / 3.0) >= 127 ? 0 : Ole_RGB(255, 255, 255);
}

int First_Cell_Of(OLE_COLOR color)
{
    const Color_Buttons& cells = Palette_Cells();
    // White occurs twice, as cells 64 and 128; the search returns 64.
    for (int i = 1; i <= Color_Cell_Count; ++i)
        if (cells[size_t(i)].Cell_Color == color) return i;
    return 0;
}

namespace {
namespace hier {
// Points on the outline itself belong to the cell.
bool On_Outline(const std::array<QPoint, 9>& pts, QPoint p)
{
    for (size_t k = 0; k + 1 < pts.size(); ++k) {
        const QPoint a = pts[k], b = pts[k + 1];
        // A zero cross product puts p on the endless line through a and b; the range checks below
        // limit it to the edge between them.
        const int cross = (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
        if (cross == 0 && p.x() >= std::min(a.x(), b.x()) && p.x() <= std::max(a.x(), b.x()) &&
            p.y() >= std::min(a.y(), b.y()) && p.y() <= std::max(a.y(), b.y()))
            return true;
    }
    return false;
}
}  // namespace hier
}  // namespace

int Cell_At(QPoint p)
{
    const Color_Buttons& cells = Palette_Cells();
    for (int i = 1; i <= Color_Cell_Count; ++i) {
        const auto& pts = cells[size_t(i)].Points;
        const QPoint first = pts[0];
        // A cheap box test before the exact one: an outline reaches 16 right, 4 up and 14 down
        // from its first point.
        if (p.x() < first.x() || p.x() > first.x() + 16 || p.y() < first.y() - 4 || p.y() > first.y() + 14) continue;
        // Neighbouring outlines can share points, and the lower number wins: (78, 51) lies on
        // cells 1 and 9 and yields 1.
        if (hier::On_Outline(pts, p) ||
            QPolygon(QList<QPoint>(pts.begin(), pts.end())).containsPoint(p, Qt::OddEvenFill))
            return i;
    }
    return 0;
}

void Color_Choice::Open(OLE_COLOR color)
{
    Old_Color = New_Color = color;
    Marked = First_Cell_Of(color);
    Last_Index = Marked;
}

bool Color_Choice::Choose(QPoint palette_pixel)
{
    const int i = Cell_At(palette_pixel);
    // A gap keeps the marking, and dragging within the marked cell reports no change. The test
    // compares cells, not colours, so going from white cell 64 to white cell 128 counts as a
    // change.
    if (i == 0 || i == Last_Index) return false;
    Marked = Last_Index = i;
    New_Color = Palette_Cells()[size_t(i)].Cell_Color;
    return true;
}

void Color_Choice::Take(OLE_COLOR color)
{
    // Old_Color stays as it was at opening, unlike in Open. A colour outside the palette sets both
    // indexes to 0, so the next click on any cell counts as a change.
    New_Color = color;
    Marked = First_Cell_Of(color);
    Last_Index = Marked;
}

QPoint Color_Window_Position(const QRect& picker, const QSize& window, const QRect& work_area)
{
    int left = picker.left();
    int top = picker.bottom();  // the picker's lowest row
    // QRect::bottom() is the last row inside, hence the + 1. With a work area of rows 0 to 767, a
    // picker in rows 700 to 719 and a window 300 high, 719 + 300 exceeds 768, so the window opens
    // at 400.
    if (top + window.height() > work_area.bottom() + 1) top = std::max(work_area.top(), picker.top() - window.height());
    if (left + window.width() > work_area.right() + 1)
        left = std::max(work_area.left(), picker.right() + 1 - window.width());
    return QPoint(std::max(left, work_area.left()), std::max(top, work_area.top()));
}
