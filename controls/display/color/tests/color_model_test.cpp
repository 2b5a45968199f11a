// The screen scaling module and the colour window's palette.
#include "controls/display/color/Color_Palette.h"
#include "controls/display/color/Color_Scale.h"

#include <gtest/gtest.h>

namespace color_model_test {

namespace {
Screen_Scale At(int tx, int ty)
{
    Screen_Scale s;
    s.Twips_Per_Pixel_X = tx;
    s.Twips_Per_Pixel_Y = ty;
    return s;
}
}  // namespace

TEST(Screen_Scaling, At12TwipsPerPixelNothingChanges)
{
    Scalable_Control c{QString(), 300.0, 240.0, 120.0, 60.0, 8.0, {}, {}};
    Scale_Control(At(12, 12), c);
    EXPECT_EQ(*c.Width, 300);
    EXPECT_EQ(*c.Font_Size, 8);
}

TEST(Screen_Scaling, At96DpiPositionsSizesAndFontsGrowByAQuarter)
{
    // 15 / 12 = 1.25: 300 twips wide at Left 120 -> 375 at 150; 8 points -> 10.
    Scalable_Control c{QString(), 300.0, 240.0, 120.0, 60.0, 8.0, {}, {}};
    Scale_Control(At(15, 15), c);
    EXPECT_DOUBLE_EQ(*c.Width, 375);
    EXPECT_DOUBLE_EQ(*c.Height, 300);
    EXPECT_DOUBLE_EQ(*c.Left, 150);
    EXPECT_DOUBLE_EQ(*c.Top, 75);
    EXPECT_DOUBLE_EQ(*c.Font_Size, 10);
    // A control without a font (a timer) only skips that step.
    Scalable_Control timer{QString(), std::nullopt, std::nullopt, 240.0, 0.0, std::nullopt, {}, {}};
    Scale_Control(At(15, 15), timer);
    EXPECT_DOUBLE_EQ(*timer.Left, 300);
    EXPECT_FALSE(timer.Font_Size);
}

TEST(Screen_Scaling, ParkedControlsScaleOnlyTheirOnScreenPart)
{
    struct Case {
        double left, expected;
    };
    const Case cases[] = {
        {120 - 75000, 150 - 75000},  // parked 120 twips right of the offset
        {-70000, -87500},            // exactly at the limit: an ordinary control
    };
    for (const Case& k : cases) {
        Scalable_Control c;
        c.Left = k.left;
        Scale_Control(At(15, 15), c);
        EXPECT_DOUBLE_EQ(*c.Left, k.expected) << k.left;
    }
}

TEST(Screen_Scaling, AWindowKeepsItsFrameAndScalesListColumnsAndTabHeights)
{
    Scalable_Form f;
    f.Controls.push_back(Scalable_Control{QStringLiteral("ListView"), 1200.0, 600.0, 0.0, 0.0, 8.0, {}, {600, 300}});
    f.Controls.push_back(Scalable_Control{QStringLiteral("SSTab"), 1200.0, 600.0, 0.0, 0.0, 8.0, 360.0, {600}});
    f.Font_Size = 7.8;
    f.Client_Width = 4248;
    f.Client_Height = 3996;
    f.Outer_Width = 4248 + 60;
    f.Outer_Height = 3996 + 120;
    f.Left = 1200;
    f.Top = 2400;
    Scale_Form_Controls(At(15, 15), f);
    EXPECT_DOUBLE_EQ(f.Controls[0].Column_Widths[0], 750);
    EXPECT_DOUBLE_EQ(f.Controls[0].Column_Widths[1], 375);
    EXPECT_DOUBLE_EQ(*f.Controls[1].Tab_Height, 450);
    EXPECT_DOUBLE_EQ(f.Controls[1].Column_Widths[0], 600);  // not a list view
    EXPECT_DOUBLE_EQ(f.Client_Height, 4995);
    EXPECT_DOUBLE_EQ(f.Outer_Height, 4995 + 120);
    EXPECT_DOUBLE_EQ(f.Outer_Width, 5310 + 60);
    EXPECT_DOUBLE_EQ(f.Left, 1500);
    EXPECT_DOUBLE_EQ(f.Top, 3000);
    EXPECT_NEAR(*f.Font_Size, 9.75, 1e-5);

    // Only one factor differs from 1: the whole routine runs, the other axis stays.
    Scalable_Control c{QString(), 300.0, 240.0, 120.0, 60.0, 8.0, {}, {}};
    Scale_Control(At(12, 15), c);
    EXPECT_DOUBLE_EQ(*c.Width, 300);
    EXPECT_DOUBLE_EQ(*c.Height, 300);
}

TEST(Color_Palette, CellsColoursAndGeometry)
{
    const Color_Buttons& cells = Palette_Cells();
    EXPECT_EQ(cells[1].Cell_Color, 0x633000u);
    EXPECT_EQ(cells[64].Cell_Color, 0xFFFFFFu);
    EXPECT_EQ(cells[118].Cell_Color, 0x0000FFu);
    EXPECT_EQ(cells[144].Cell_Color, 0x000000u);
    // Cell 1: row 1, column 4: X = 17 * 3 + 19 = 70, Y = 37.
    EXPECT_EQ(cells[1].Points[0], QPoint(70, 37));
    EXPECT_EQ(cells[1].Points[2], QPoint(80, 33));
    EXPECT_EQ(cells[1].Points[8], cells[1].Points[0]);
    // Cell 8: row 2 (even, 9 to the left), column 4: X = 70 - 9 = 61, Y = 51.
    EXPECT_EQ(cells[8].Points[0], QPoint(61, 51));
    // Cell 58: row 7, column 1: the hexagon's left corner at x 19.
    EXPECT_EQ(cells[58].Points[0], QPoint(19, 121));
    // Cell 128: first grey cell, row 14, column 3: X = 17 * 2 + 19 - 9 + 9 = 53, Y = 14 * 13 + 37 + 25 = 244.
    EXPECT_EQ(cells[128].Points[0], QPoint(53, 244));
}

TEST(Color_Palette, MarkColourFollowsTheMeanOfTheCell)
{
    struct Case {
        int cell;
        OLE_COLOR mark;
    };
    const Case cases[] = {
        {26, Ole_RGB(255, 255, 255)},   // &H9CCF00: 0 + 207 + 156 = 363, mean 121
        {132, 0},                       // &H848284: 132 + 130 + 132 = 394, mean 131
        {118, Ole_RGB(255, 255, 255)},  // red, mean 85
        {64, 0},                        // white
    };
    for (const Case& k : cases) EXPECT_EQ(Mark_Color(Palette_Cells()[size_t(k.cell)].Cell_Color), k.mark) << k.cell;
}

TEST(Color_Palette, TheFirstCellOfAColour)
{
    EXPECT_EQ(First_Cell_Of(Ole_RGB(255, 255, 255)), 64);  // never 128
    EXPECT_EQ(First_Cell_Of(0x0000FF), 118);
    EXPECT_EQ(First_Cell_Of(Ole_RGB(1, 2, 3)), 0);
}

TEST(Color_Palette, HitsByTheCellsOutline)
{
    // Cell 1 spans x 70..86, y 33..51; its middle and its corners are its own.
    EXPECT_EQ(Cell_At(QPoint(78, 42)), 1);
    EXPECT_EQ(Cell_At(QPoint(70, 37)), 1);
    // Inside the bounding box but outside the hexagon (top-left corner): a gap.
    EXPECT_EQ(Cell_At(QPoint(71, 33)), 0);
    // The heading "Farben:" and the empty corner of the palette.
    EXPECT_EQ(Cell_At(QPoint(10, 8)), 0);
    EXPECT_EQ(Cell_At(QPoint(5, 200)), 0);
    // The middle of every cell hits that cell.
    for (int i = 1; i <= Color_Cell_Count; ++i) {
        const QPoint p = Palette_Cells()[size_t(i)].Points[0] + QPoint(8, 5);
        EXPECT_EQ(Cell_At(p), i) << i;
    }
}

TEST(Color_Palette, EveryMarkingIsRecordedSoAClickOnItMarksAgain)
{
    Color_Choice c;
    c.Open(Ole_RGB(255, 255, 255));
    EXPECT_EQ(c.Marked, 64);
    EXPECT_EQ(c.New_Color, Ole_RGB(255, 255, 255));
    const QPoint cell26 = Palette_Cells()[26].Points[0] + QPoint(8, 5);
    EXPECT_TRUE(c.Choose(cell26));
    EXPECT_EQ(c.New_Color, 0x9CCF00u);
    EXPECT_EQ(c.Old_Color, Ole_RGB(255, 255, 255));
    EXPECT_FALSE(c.Choose(cell26));  // the same cell again: nothing to do
    // The system dialog marks cell 132; a click on cell 26 marks 26 again.
    c.Take(0x848284);
    EXPECT_EQ(c.Marked, 132);
    EXPECT_TRUE(c.Choose(cell26));
    EXPECT_EQ(c.Marked, 26);
    // A colour outside the palette leaves no cell marked.
    c.Take(Ole_RGB(1, 2, 3));
    EXPECT_EQ(c.Marked, 0);
    EXPECT_EQ(c.New_Color, Ole_RGB(1, 2, 3));
    // Reopened on a cell clicked before: that cell is marked and recorded.
    c.Open(0x9CCF00);
    EXPECT_EQ(c.Marked, 26);
    EXPECT_FALSE(c.Choose(cell26));
}

TEST(Color_Window, OpensBelowItsPickerInsideTheWorkArea)
{
    const QRect work(0, 0, 1024, 768);
    const QSize window(354, 333);
    struct Case {
        QRect picker;
        QPoint expected;
    };
    const Case cases[] = {
        {QRect(100, 100, 40, 20), QPoint(100, 119)},        // below, over the lowest row
        {QRect(100, 700, 40, 20), QPoint(100, 700 - 333)},  // near the bottom: above
        {QRect(900, 100, 40, 20), QPoint(940 - 354, 119)},  // near the right: right edges aligned
        {QRect(10, 500, 40, 20), QPoint(10, 500 - 333)},
        {QRect(10, 200, 40, 600), QPoint(10, 0)},  // no room above: never negative
    };
    for (const Case& k : cases) EXPECT_EQ(Color_Window_Position(k.picker, window, work), k.expected) << k.picker.y();
    // A work area that does not start at 0 (a panel at the top or left).
    EXPECT_EQ(Color_Window_Position(QRect(0, 30, 40, 20), window, QRect(50, 40, 974, 728)), QPoint(50, 49));
}

}  // namespace color_model_test
