/*
 * Checks the bar at three levels: the plain geometry functions, controls placed on a form, and the
 * built library loaded by progid. The control tests place a bar, call setters and then compare
 * pixels, Rect, Draw_Count or the signals sent. In the working mode test time passes through
 * Advance, so a tick comes when the test asks for it. The expected pixels follow from the filled
 * box including both of its corners.
 */
#include "controls/display/bar/UVO_2013_Bar.h"
#include "controls/switch/tests/form_fixture.h"
#include "hosting/Control_Library.h"
#include "hosting/Ole_Variant.h"

#include <QDir>
#include <QTimer>

namespace bar_test {

namespace {
const QRgb White = qRgb(255, 255, 255);
// An OLE_COLOR holds red in its lowest byte and blue in the third, so 0x25B006 reads as red 0x06,
// green 0xB0 and blue 0x25.
const QRgb Green = qRgb(6, 176, 37);      // 0x25B006
const QRgb Border = qRgb(106, 140, 203);  // 0xCB8C6A

// Counts the paints a widget receives.
class Paint_Counter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++Paints;
        return false;
    }
};
}  // namespace

// Geometry ----------------------------------------------------------------------------------------

TEST(BarGeometry, AHundredByTenBarHalfFullIsFortyEightWide)
{
    const Bar_Geometry g = Bar_Geometry_Of(100, 10, true, true, 30);
    // One pixel of border and one of ring; the right edge is then 97, and 97 minus 2 gives 95.
    EXPECT_EQ(g.Bar_Inset, 2);
    EXPECT_EQ(g.Bar_Inner_Width, 95);
    EXPECT_EQ(g.Bar_Inner_Height, 5);
    // Halves go to the even neighbour: 30 percent of 95 is 28.5 and gives 28, where rounding up
    // would give 29.
    EXPECT_EQ(g.Block_Width, 28);                   // rounded (28.5)
    EXPECT_EQ(Bar_Value_Width(g, 0, 100, 50), 48);  // rounded (47.5) to the even 48
    EXPECT_EQ(Bar_Value_Width(g, 0, 100, 100), 95);
    EXPECT_EQ(Bar_Geometry_Of(100, 10, false, true, 30).Bar_Inset, 1);
    EXPECT_EQ(Bar_Geometry_Of(100, 10, false, false, 30).Bar_Inner_Width, 99);
}

TEST(BarGeometry, AReversedRangeIsReadTheRightWayRoundAndAValueOutsideHeldAtItsEnds)
{
    const Bar_Geometry g = Bar_Geometry_Of(100, 10, true, true, 30);
    EXPECT_EQ(Bar_Value_Width(g, 100, 0, 25), Bar_Value_Width(g, 0, 100, 25));
    EXPECT_EQ(Bar_Value_Width(g, 0, 100, 150), 95);
    // A width of 0 is still a result and hides the bar, unlike the empty range below, which gives
    // no width.
    EXPECT_EQ(Bar_Value_Width(g, 0, 100, -5), 0);
    // An empty range has no width: the previous picture stays.
    EXPECT_EQ(Bar_Value_Width(g, 50, 50, 50), std::nullopt);
    EXPECT_EQ(Bar_Value_Width(g, 0, 0, 0), std::nullopt);
}

TEST(BarGeometry, TheBlockEntersCrossesAndLeavesTheBar)
{
    // Inner width 100 (a bar 105 wide), 30 percent: a block 30 wide.
    const Bar_Geometry g = Bar_Geometry_Of(105, 10, true, true, 30);
    ASSERT_EQ(g.Bar_Inner_Width, 100);
    ASSERT_EQ(g.Block_Width, 30);
    struct Step {
        int Pos, X, Width;
        bool Visible;
    };
    // A position is the block's right end, counted from the left edge at 2. At 101 the left end is
    // 2 + 101 - 30 = 73 and the right end is held at 102, which leaves 29; at 130, inner width
    // plus block width, nothing is left.
    const Step steps[] = {{0, 2, 0, false},    {1, 2, 1, true},     {29, 2, 29, true},   {30, 2, 30, true},
                          {100, 72, 30, true}, {101, 73, 29, true}, {129, 101, 1, true}, {130, 102, 0, false}};
    for (const Step& s : steps) {
        const Bar_Rect r = Bar_Block(g, s.Pos);
        EXPECT_EQ(r.X, s.X) << s.Pos;
        EXPECT_EQ(r.Width, s.Width) << s.Pos;
        EXPECT_EQ(r.Visible, s.Visible) << s.Pos;
        EXPECT_EQ(r.Y, 2);
        EXPECT_EQ(r.Height, 5);
    }
    EXPECT_EQ(Bar_Next_Block_Pos(g, 129, 1), 130);
    // After the empty position 130 the run goes on at 1, not 0, so no second empty picture
    // follows.
    EXPECT_EQ(Bar_Next_Block_Pos(g, 130, 1), 1);
    const Bar_Rect still = Bar_Block_Still(g);
    EXPECT_EQ(still.X, 37);  // (100 - 30) / 2 + 2
    EXPECT_EQ(still.Width, 30);
}

// The control ---------------------------------------------------------------------------------------

class Bar : public Form_Fixture {
protected:
    UVO_2013_Bar_* Place(int width = 100, int height = 10, const Property_Bag* bag = nullptr)
    {
        return Place_Control<UVO_2013_Bar_>(QStringLiteral("Bar") + QString::number(form->Sites().size() + 1), width,
                                            height, nullptr, bag);
    }
};

TEST_F(Bar, HalfTheValueFillsFromTwoToFiftyInsideTheRingAndBorder)
{
    UVO_2013_Bar_* b = Place();
    Show();
    int changes = 0;
    QObject::connect(b, &UVO_2013_Bar_::ValueChange, [&] { ++changes; });
    b->Let_Value(50);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Pixel(b, 2, 2), Green);
    // Half of 95 is rounded to 48, so the box runs from column 2 to 50 and, with a height of 5,
    // from row 2 to 7.
    EXPECT_EQ(Pixel(b, 50, 7), Green);
    EXPECT_EQ(Pixel(b, 51, 4), White);
    EXPECT_EQ(Pixel(b, 2, 8), White);  // the ring
    EXPECT_EQ(Pixel(b, 1, 4), White);
    EXPECT_EQ(Pixel(b, 0, 4), Border);
    EXPECT_EQ(Pixel(b, 99, 9), Border);
    b->Let_Value(0);
    // Column 2 must be clear too: a box of width 0 would still cover it if it were painted.
    EXPECT_EQ(Pixel(b, 2, 4), White);
    b->Let_Value(50);
    EXPECT_EQ(Pixel(b, 50, 4), Green);
}

TEST_F(Bar, EachBarKeepsItsOwnGeometry)
{
    UVO_2013_Bar_* small = Place(100, 10);
    UVO_2013_Bar_* wide = Place(200, 10);
    Show();
    EXPECT_EQ(wide->Geometry().Bar_Inner_Width, 195);
    // The small bar is drawn after the wide one was laid out, so geometry shared between them
    // would show here.
    small->Let_Value(50);
    EXPECT_EQ(small->Rect().Width, 48);  // not the wide bar's 98
    EXPECT_EQ(Pixel(small, 50, 4), Green);
    EXPECT_EQ(Pixel(small, 51, 4), White);
}

TEST_F(Bar, AValueOutsideTheRangeIsDrawnAtItsEndAndKeptAsGiven)
{
    UVO_2013_Bar_* b = Place();
    Show();
    int changes = 0;
    QObject::connect(b, &UVO_2013_Bar_::ValueChange, [&] { ++changes; });
    b->Let_Value(150);
    EXPECT_EQ(b->Value(), 150);
    EXPECT_EQ(b->Rect().Width, 95);
    EXPECT_EQ(Pixel(b, 97, 4), Green);
    b->Let_Value(-5);
    EXPECT_EQ(b->Value(), -5);
    EXPECT_EQ(b->Rect().Width, 0);
    EXPECT_FALSE(b->Rect().Visible);
    EXPECT_EQ(changes, 2);
}

TEST_F(Bar, ANewRangeSetMinFirstIsNeverCorrupted)
{
    UVO_2013_Bar_* b = Place();
    Show();
    b->Let_Value(250);
    // Read as 100 to 200 for this moment, with 250 held at the upper end. The stored numbers are
    // not swapped, so the next call completes the range 200 to 300.
    b->Let_min(200);  // for a moment above max
    EXPECT_EQ(b->min(), 200);
    EXPECT_EQ(b->max(), 100);
    b->Let_max(300);
    EXPECT_EQ(b->min(), 200);
    EXPECT_EQ(b->max(), 300);
    // 250 of 200..300: rounded (95 * 0.5) = 48.
    EXPECT_EQ(b->Rect().Width, 48);
}

TEST_F(Bar, AnEmptyRangeKeepsThePreviousPicture)
{
    UVO_2013_Bar_* b = Place();
    Show();
    b->Let_Value(50);
    const int draws = b->Draw_Count();
    // Min now equals max. Let_max(100) then changes nothing, and the new value still meets an
    // empty range, so none of the three calls draws.
    b->Let_min(100);
    b->Let_max(100);
    b->Let_Value(100);
    EXPECT_EQ(b->Draw_Count(), draws);
    EXPECT_EQ(b->Rect().Width, 48);
    EXPECT_EQ(Pixel(b, 50, 4), Green);
}

TEST_F(Bar, SettingAValueItAlreadyHoldsDoesNothing)
{
    UVO_2013_Bar_* b = Place();
    Show();
    b->Let_Value(40);
    site->Save();  // the instance counts as saved
    int changes = 0;
    QObject::connect(b, &UVO_2013_Bar_::ValueChange, [&] { ++changes; });
    const int draws = b->Draw_Count();
    b->Let_Value(40);
    b->Let_min(0);
    b->Let_BarColor(0x25B006);
    b->Let_BorderDraw(true);
    b->Let_working(false);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(b->Draw_Count(), draws);
    EXPECT_TRUE(site->Changed_Properties().isEmpty());
    // A value that keeps the pixel width draws nothing either.
    b->Let_Value(40.2);
    // 40 gives 95 * 0.4 = 38 and 40.2 gives 38.19, again 38: the event is sent but the picture
    // stays.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b->Draw_Count(), draws);
}

TEST_F(Bar, ASmallBarIsEnlargedToItsMinimum)
{
    UVO_2013_Bar_* b = Place(10, 3);
    Show();
    EXPECT_EQ(b->width(), 20);
    EXPECT_EQ(b->height(), 6);  // 2 + 2 for the ring + 2 for the border
    // The setter only redraws; RePos then applies the greater minimum height.
    b->Let_InnerBorderDraw(true);
    b->RePos();
    EXPECT_EQ(b->height(), 8);
}

TEST_F(Bar, WorkingModeRunsTheBlockOnTheInjectedTimer)
{
    UVO_2013_Bar_* b = Place(105, 10);
    Show();
    b->Let_working(true);
    EXPECT_EQ(b->Block_Pos(), 0);
    // One interval of 10 with a step of 1, so each further 10 moves the block by one pixel.
    timers->Advance(10);
    EXPECT_EQ(b->Block_Pos(), 1);
    EXPECT_EQ(b->Rect().Width, 1);
    EXPECT_EQ(Pixel(b, 3, 4), Green);  // a box from x = 2 to 3
    EXPECT_EQ(Pixel(b, 4, 4), White);
    timers->Advance(99 * 10);  // position 100: the whole block before the right edge
    EXPECT_EQ(b->Block_Pos(), 100);
    EXPECT_EQ(b->Rect().X, 72);
    EXPECT_EQ(Pixel(b, 71, 4), White);
    EXPECT_EQ(Pixel(b, 72, 4), Green);
    EXPECT_EQ(Pixel(b, 102, 4), Green);
    timers->Advance(30 * 10);  // position 130: nothing shows
    EXPECT_FALSE(b->Rect().Visible);
    EXPECT_EQ(Pixel(b, 100, 4), White);
    timers->Advance(10);
    EXPECT_EQ(b->Block_Pos(), 1);
    // The value properties still store and report, but the picture shows the block.
    int changes = 0;
    QObject::connect(b, &UVO_2013_Bar_::ValueChange, [&] { ++changes; });
    b->Let_Value(100);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b->Rect().Width, 1);
    // Ending working mode draws the value bar at once and stops the clock.
    b->Let_working(false);
    EXPECT_EQ(b->Rect().Width, 100);
    // Let_working(false) leaves the timer armed. The tick due here switches it off without arming
    // it again, and its ReValue finds the width unchanged.
    timers->Advance(10);
    EXPECT_FALSE(b->working_Timer().Enabled());
    EXPECT_EQ(b->Rect().Width, 100);
}

TEST_F(Bar, InADesignerWorkingModeShowsAStillBlockInTheMiddle)
{
    form->Set_UserMode(false);
    UVO_2013_Bar_* b = Place(105, 10);
    Show();
    b->Let_working(true);
    EXPECT_EQ(b->Rect().X, 37);
    EXPECT_EQ(b->Rect().Width, 30);
    EXPECT_FALSE(b->working_Timer().Enabled());
}

TEST_F(Bar, DrawingRepaintsTheWindowButRunsNoOtherWork)
{
    UVO_2013_Bar_* b = Place();
    Show();
    // Empties the queue, so the paints counted below come from Let_Value and not from Show.
    QApplication::processEvents();
    Paint_Counter counter;
    b->installEventFilter(&counter);
    // Work the host has queued meanwhile: a click on another control and a timer's job.
    bool second_run = false, clicked = false;
    // A due timer and a posted click are work that a full event loop would run; both must still be
    // waiting when Let_Value returns.
    QTimer::singleShot(0, [&] { second_run = true; });
    QWidget other(form.get());
    other.show();
    struct Click_Watch : QObject {
        bool* seen;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress) *seen = true;
            return false;
        }
    } watch;
    watch.seen = &clicked;
    other.installEventFilter(&watch);
    QCoreApplication::postEvent(&other, new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    b->Let_Value(30);
    EXPECT_GE(counter.Paints, 1);  // the bar reached the screen inside the work
    EXPECT_FALSE(second_run);
    EXPECT_FALSE(clicked);
    QApplication::processEvents();  // once the work is done, the queue runs
    EXPECT_TRUE(second_run);
    EXPECT_TRUE(clicked);
    b->removeEventFilter(&counter);
    other.removeEventFilter(&watch);
}

TEST_F(Bar, OnlyValuesThatDifferFromTheirDefaultsAreStored)
{
    UVO_2013_Bar_* b = Place();
    EXPECT_EQ(site->Save().Count(), 0);
    b->Let_Value(12.5);
    b->Let_BarColor(Ole_RGB(255, 0, 0));
    b->Let_max(50);
    Property_Bag bag;
    ASSERT_TRUE(bag.Load(site->Save().Save()));
    // The expected order is that of UserControl_WriteProperties, not that of the setters above.
    EXPECT_EQ(bag.Keys(), (QStringList{QStringLiteral("BarColor"), QStringLiteral("max"), QStringLiteral("Value")}));
    EXPECT_EQ(bag.Read_Property(QStringLiteral("Value")).metaType(), QMetaType::fromType<double>());
    UVO_2013_Bar_* d = Place(100, 10, &bag);
    EXPECT_EQ(d->Value(), 12.5);
    EXPECT_EQ(d->max(), 50);
    EXPECT_EQ(d->min(), 0);
    EXPECT_EQ(d->BarColor(), Ole_RGB(255, 0, 0));
    EXPECT_EQ(d->workingProzent(), 30);
}

TEST_F(Bar, MembersCarryTheirNumbersAndATextIsNoValue)
{
    UVO_2013_Bar_* b = Place();
    Show();
    const Member_Table& t = UVO_2013_Bar_::Members();
    // hwnd is the first Q_PROPERTY and Value the last of sixteen; their numbers end in 0F and 00.
    EXPECT_EQ(t.Member(QStringLiteral("hwnd"))->Dispid, 0x6803000F);
    EXPECT_EQ(t.Member(QStringLiteral("Value"))->Dispid, 0x68030000);
    EXPECT_EQ(t.Member(QStringLiteral("ReDraw"))->Dispid, 0x6003001A);
    EXPECT_EQ(t.Event(QStringLiteral("ValueChange"))->Dispid, 2);
    // A text that is no number is refused, while "75" is converted to the double 75.
    EXPECT_EQ(Invoke_Put(*b, t, 0x68030000, QStringLiteral("viel")), Ole_Error::Type_Mismatch);
    EXPECT_EQ(Invoke_Put(*b, t, 0x68030000, QStringLiteral("75")), Ole_Error::None);
    EXPECT_EQ(b->Value(), 75);
}

TEST(BarLibrary, RegistersItselfAndCreatesBarsByProgid)
{
    Memory_Com_Registry registry;
    QString error;
    const QString path = QDir(QStringLiteral(KORVAT_LIBRARY_DIR)).filePath(QStringLiteral("UVO_2013_Bar.so"));
    ASSERT_TRUE(Object_Loader::Register_Library(registry, path, &error)) << error.toStdString();
    Object_Loader loader(registry);
    Ole_Form form(QStringLiteral("Form1"));
    auto control = loader.Create_Object(QStringLiteral("UVO_2013_Bar.UVO_2013_Bar_"), &error);
    ASSERT_TRUE(control) << error.toStdString();
    Site_Host::Placement where;
    where.Name = QStringLiteral("Fortschritt");
    where.Width = 1500;
    where.Height = 150;
    Control_Site* site = form.Add_Control(std::move(control), where);
    EXPECT_EQ(site->Object()->Class_Name(), QStringLiteral("UVO_2013_Bar_"));
    // Read by name through the meta-object, as the control was created from its progid and not
    // from its C++ type.
    EXPECT_EQ(site->Object()->property("max").toDouble(), 100.0);
}

}  // namespace bar_test
