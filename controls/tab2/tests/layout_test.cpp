// The layout engine and painter of the tab strips, driven directly with a
// fixed text measure: every caption character 6 pixels wide, 13 pixels high
// (with its two blanks of padding).
#include "controls/tab2/Tab_Layout.h"
#include "controls/tab2/Tab_Paint.h"

#include <QFontMetrics>
#include <gtest/gtest.h>
#include <set>

namespace layout_test {

namespace {

class Fixed_Measure : public Text_Measure {
public:
    QSize Measure(const QString& padded, bool) const override { return QSize(6 * int(padded.size()), 13); }
};

Tab_State Strip(const std::vector<QString>& captions, int32_t active = 1, int32_t margin_text = 10,
                int32_t min_width = 0)
{
    Tab_State s;
    s.P.Margin_Text = margin_text;
    s.P.Tab_min_Width = min_width;
    s.Tabs.resize(captions.size() + 1);
    for (size_t i = 0; i < captions.size(); ++i) {
        Tab_Record& t = s.Tabs[i + 1];
        t.Text = captions[i];
        t.Enabled = t.Visible = true;
        t.selected = int32_t(i + 1) == active;
    }
    s.Tab_Count = int32_t(captions.size());
    s.Active_Tab = active;
    return s;
}

void Lay_Out(Tab_State& s, Tab_Size size, Tab_Shift* shift, Tab_Layout& out,
             const Tab_Variant& v = Tab_Variant::With_Scroll_Buttons())
{
    const int32_t start = Tab_Measure(s, v, Fixed_Measure());
    Tab_Lay_Out(s, start, size, shift, out);
}

Tab_Size Size(int32_t w, int32_t h)
{
    Tab_Size z;
    z.Width = w;
    z.Height = h;
    return z;
}

}  // namespace

TEST(Tab_Layout, TabWidthIsThePaddedCaptionWithItsMarginsRaisedToTheMinimum)
{
    // "abcde" padded is 7 characters = 42 pixels.
    Tab_State s = Strip({QStringLiteral("abcde")}, 0, 3);
    Tab_Layout out;
    Lay_Out(s, Size(400, 100), nullptr, out);
    EXPECT_EQ(s.Tab(1).Tab_Width, 42 + 3 + 1 + 1 + 3);

    Tab_State m = Strip({QStringLiteral("abcde")}, 0, 3, 60);
    Lay_Out(m, Size(400, 100), nullptr, out);
    EXPECT_EQ(m.Tab(1).Tab_Width, 60);
    // Centred: the tab starts at 2, the caption (60 - 42) / 2 = 9 pixels further.
    EXPECT_EQ(m.Tab(1).Text_Left, 2 + 9);
}

TEST(Tab_Layout, TheTallestCaptionDecidesTheStripHeight)
{
    Tab_State s = Strip({QStringLiteral("A"), QStringLiteral("B")});
    Tab_Layout out;
    Lay_Out(s, Size(400, 100), nullptr, out);
    EXPECT_EQ(s.Tab_Header_Height, 13 + 9);
    EXPECT_EQ(s.Tab(1).Tab_Bottom, 21);
    EXPECT_EQ(s.Tab(2).Tab_Bottom, 21);
}

TEST(Tab_Layout, SelectedTabStartsAtTheTopLeftOthersAt23AndNeighboursShareAColumn)
{
    Tab_State s = Strip({QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")}, 2);
    Tab_Layout out;
    Lay_Out(s, Size(400, 100), nullptr, out);
    EXPECT_EQ(s.Tab(1).Tab_Left, 2);
    EXPECT_EQ(s.Tab(1).Tab_Top, 3);
    EXPECT_EQ(s.Tab(2).Tab_Left, s.Tab(1).Tab_Right);
    EXPECT_EQ(s.Tab(2).Tab_Top, 0);
    EXPECT_EQ(s.Tab(3).Tab_Left, s.Tab(2).Tab_Right);
    // Middle: Top + (Bottom - Top + 2) / 2, halves to even: 3 + 20 / 2 = 13; selected 0 + 23 / 2 = 11.5 -> 12.
    EXPECT_EQ(s.Tab(1).Tab_Middle, 13);
    EXPECT_EQ(s.Tab(2).Tab_Middle, 12);
    EXPECT_EQ(s.Tab(1).Text_Top, 7);

    Tab_State first = Strip({QStringLiteral("Eins")}, 1);
    Lay_Out(first, Size(400, 100), nullptr, out);
    EXPECT_EQ(first.Tab(1).Tab_Left, 0);
}

TEST(Tab_Layout, AnEmptyStripShowsTheSampleTabOfItsVariant)
{
    Tab_State s;
    Tab_Layout out;
    Lay_Out(s, Size(300, 100), nullptr, out);
    EXPECT_EQ(out.Start, 0);
    EXPECT_EQ(s.Tab(0).Text, QStringLiteral("UVO-Tab(2) 2013"));
    EXPECT_EQ(s.Tab(0).Key, QStringLiteral("UVO-Tab-2"));
    EXPECT_EQ(s.Tab(0).Tab_Left, 0);
    EXPECT_EQ(s.Tab(0).Tab_Top, 0);
    EXPECT_EQ(s.Tab_Count, 0);

    Tab_State p;
    Lay_Out(p, Size(300, 100), nullptr, out, Tab_Variant::Plain());
    EXPECT_EQ(p.Tab(0).Text, QStringLiteral("UVO-Tab 2013"));
    EXPECT_EQ(p.Tab(0).ToolTipText, QStringLiteral("ToolTip für das Tab UVO-Tab 2013"));
}

TEST(Tab_Layout, ThePageAreaAndItsBorderRoom)
{
    Tab_State s = Strip({QStringLiteral("Seite")});
    Tab_Layout out;
    Lay_Out(s, Size(300, 200), nullptr, out);
    // Header 22: Left 1, Top 23, Right 300 - 2 = 298, Bottom 200 - 2 = 198.
    EXPECT_EQ(s.Tab_Client, (Tab_Rect{1, 23, 298, 198}));
    EXPECT_EQ(s.Client_Width, 298);

    // A sizeable page with a border and no margins gets one pixel less on every side.
    s.Tab(1).Has_Frame = true;
    s.Tab(1).sizeable = true;
    s.Tab(1).draw_Border = true;
    Lay_Out(s, Size(300, 200), nullptr, out);
    EXPECT_EQ(s.Tab_Client, (Tab_Rect{2, 24, 297, 197}));
    // With margins the border lies inside them.
    s.P.Margin_Left = s.P.Margin_Top = s.P.Margin_Right = s.P.Margin_Bottom = 4;
    Lay_Out(s, Size(300, 200), nullptr, out);
    EXPECT_EQ(s.Tab_Client, (Tab_Rect{5, 27, 294, 194}));
}

TEST(Tab_Layout, APageLargerThanTheAreaGetsItsScrollBars)
{
    struct Case {
        int32_t frame_w, frame_h;
        bool h, v;
        Tab_Rect client;
    };
    // Size 300 x 200, header 22, bars 17 pixels.
    const Case cases[] = {
        {100, 100, false, false, {1, 23, 298, 198}},
        {500, 100, true, false, {1, 23, 298, 200 - 2 - 17}},
        {100, 500, false, true, {1, 23, 300 - 2 - 17, 198}},
        {500, 500, true, true, {1, 23, 300 - 2 - 17, 200 - 2 - 17}},
    };
    for (const Case& c : cases) {
        Tab_State s = Strip({QStringLiteral("Seite")});
        s.Tab(1).Has_Frame = true;
        s.Tab(1).Frame_Width = c.frame_w;
        s.Tab(1).Frame_Height = c.frame_h;
        Tab_Layout out;
        Lay_Out(s, Size(300, 200), nullptr, out);
        EXPECT_EQ(s.HScroll_Active, c.h) << c.frame_w;
        EXPECT_EQ(s.VScroll_Active, c.v) << c.frame_h;
        EXPECT_EQ(s.Tab_Client, c.client) << c.frame_w << "x" << c.frame_h;
        if (c.h) {
            EXPECT_EQ(out.HScroll.Top, 200 - 1 - 17);
            EXPECT_EQ(out.HScroll.Width, 300 - 1 - 1);
        }
        if (c.v) {
            EXPECT_EQ(out.VScroll.Left, 300 - 1 - 17);
            EXPECT_EQ(out.VScroll.Height, c.h ? 200 - 17 - 22 - 1 : 200 - 22 - 1);
        }
    }
}

TEST(Tab_Layout, PageScrollRangeIsInPixelsAndHoldsLargePages)
{
    EXPECT_EQ(Page_Scroll_Max(500, 298), 202);
    EXPECT_EQ(Page_Scroll_Max(100, 298), 0);
    // 40000 pixels of page: far beyond 16 bits once given in twips.
    EXPECT_EQ(Page_Scroll_Max(40000, 400), 39600);
}

namespace {
// Ten tabs raised to 80 pixels each by the minimum width ("S10" padded is 30 + 22 pixels).
Tab_State Ten_Tabs()
{
    std::vector<QString> c;
    for (int i = 1; i <= 10; ++i) c.push_back(QStringLiteral("S%1").arg(i));
    return Strip(c, 1, 10, 80);
}
}  // namespace

TEST(Tab_Layout, TabsThatDoNotFitShowTheButtonsAndLimitTheFirstVisibleTab)
{
    Tab_State s = Ten_Tabs();
    Tab_Shift shift;
    Tab_Layout out;
    Lay_Out(s, Size(300, 100), &shift, out);
    // Tab 1 (selected) 0..80, tab k from 80(k-1) to 80k; the last ends at 800.
    EXPECT_EQ(s.Tab(10).Tab_Right, 800);
    EXPECT_TRUE(out.Left_Button.Visible);
    EXPECT_TRUE(out.Right_Button.Visible);
    // Room beside the buttons: 300 - 1 - 20 - 20 - 1 = 258; 80 + 80 + 80 = 240 fits, a fourth does not:
    // from tab 10 down, room goes negative at tab 7, so the first visible tab may be at most 8.
    EXPECT_EQ(shift.Max_Left_Tab_Index, 8);
    EXPECT_FALSE(out.Left_Button_Enabled);
    EXPECT_TRUE(out.Right_Button_Enabled);
    // Buttons at the right end of the visible strip, overlapping by one pixel.
    EXPECT_EQ(out.Right_Button.Left, 300 - 20);
    EXPECT_EQ(out.Left_Button.Left, 300 - 20 - 20 + 1);
    EXPECT_EQ(out.Right_Button.Top, 22 - 16);

    // Stepping right up to the limit, then no further.
    int steps = 0;
    while (Tab_Step_Right(s, shift)) ++steps;
    EXPECT_EQ(steps, 8);  // 0 -> 1 -> ... -> 8
    EXPECT_EQ(shift.Left_Tab_Index, 8);
    EXPECT_EQ(shift.Scroll_X, s.Tab(8).Tab_Left);
    Lay_Out(s, Size(300, 100), &shift, out);
    EXPECT_TRUE(out.Left_Button_Enabled);
    EXPECT_FALSE(out.Right_Button_Enabled);
    EXPECT_EQ(out.Right_Button.Left, s.Tab(8).Tab_Left + 300 - 20);
}

TEST(Tab_Layout, WideningUntilAllFitHidesTheButtonsAndUnshiftsInOneCall)
{
    Tab_State s = Ten_Tabs();
    Tab_Shift shift;
    Tab_Layout out;
    Lay_Out(s, Size(300, 100), &shift, out);
    Tab_Step_Right(s, shift);
    Tab_Step_Right(s, shift);
    Tab_Step_Right(s, shift);
    ASSERT_GT(shift.Scroll_X, 0);
    Lay_Out(s, Size(900, 100), &shift, out);
    EXPECT_FALSE(out.Left_Button.Visible);
    EXPECT_EQ(shift.Scroll_X, 0);
    EXPECT_EQ(shift.Last_Tabs_Right, 800);
    EXPECT_EQ(out.Passes, 2);
}

TEST(Tab_Layout, NarrowingPullsAFirstVisibleTabBeyondTheLimitBack)
{
    Tab_State s = Ten_Tabs();
    Tab_Shift shift;
    Tab_Layout out;
    Lay_Out(s, Size(300, 100), &shift, out);
    while (Tab_Step_Right(s, shift)) {}
    ASSERT_EQ(shift.Left_Tab_Index, 8);
    // Wider, but still too narrow: room 500 - 42 = 458 holds five tabs (400), the limit becomes 6.
    Lay_Out(s, Size(500, 100), &shift, out);
    EXPECT_EQ(shift.Max_Left_Tab_Index, 6);
    EXPECT_EQ(shift.Left_Tab_Index, 6);
    EXPECT_EQ(shift.Scroll_X, s.Tab(6).Tab_Left);
    EXPECT_EQ(out.Passes, 2);
}

TEST(Tab_Layout, ALastTabWiderThanTheRoomStaysReachable)
{
    std::vector<QString> c{QStringLiteral("A"), QStringLiteral("B"), QString(60, QLatin1Char('W'))};
    Tab_State s = Strip(c, 1);
    Tab_Shift shift;
    Tab_Layout out;
    Lay_Out(s, Size(200, 100), &shift, out);
    // The last tab alone (62 * 6 + 22 = 394 pixels) is wider than the room (200 - 42 = 158).
    EXPECT_EQ(shift.Max_Left_Tab_Index, 3);
    while (Tab_Step_Right(s, shift)) {}
    EXPECT_EQ(shift.Left_Tab_Index, 3);
    EXPECT_EQ(shift.Scroll_X, s.Tab(3).Tab_Left);
    Lay_Out(s, Size(200, 100), &shift, out);
    EXPECT_FALSE(out.Right_Button_Enabled);
}

TEST(Tab_Layout, SteppingLeftToTheFirstTabUnshiftsTheStrip)
{
    Tab_State s = Ten_Tabs();
    Tab_Shift shift;
    Tab_Layout out;
    Lay_Out(s, Size(300, 100), &shift, out);
    Tab_Step_Right(s, shift);
    Tab_Step_Right(s, shift);
    ASSERT_EQ(shift.Left_Tab_Index, 2);
    EXPECT_TRUE(Tab_Step_Left(s, shift));
    EXPECT_EQ(shift.Left_Tab_Index, 1);
    EXPECT_EQ(shift.Scroll_X, 0);
}

TEST(Tab_Layout, TheHitRectangleGivesASharedColumnToTheRightHandTab)
{
    Tab_State s = Strip({QStringLiteral("Eins"), QStringLiteral("Zwei")}, 0);
    Tab_Layout out;
    Lay_Out(s, Size(400, 100), nullptr, out);
    const int32_t shared = s.Tab(1).Tab_Right;
    EXPECT_FALSE(Point_in_Tab(s.Tab(1), shared, 10));
    EXPECT_TRUE(Point_in_Tab(s.Tab(2), shared, 10));
    EXPECT_TRUE(Point_in_Tab(s.Tab(1), shared - 1, 10));
}

namespace {
// Counts what it measures; "hoch" is 20 pixels high, every other caption 13.
class Counting_Measure : public Text_Measure {
public:
    QSize Measure(const QString& padded, bool) const override
    {
        ++count;
        return QSize(6 * int(padded.size()), padded.trimmed() == QStringLiteral("hoch") ? 20 : 13);
    }
    QString Key() const override { return key; }
    mutable int count = 0;
    QString key = QStringLiteral("Segoe UI 9");
};

Tab_Record Appended(const QString& caption)
{
    Tab_Record t;
    t.Text = caption;
    t.Enabled = t.Visible = true;
    return t;
}
}  // namespace

TEST(Tab_Layout, CaptionsAreMeasuredOnlyWhenTheirTextOrFontChanged)
{
    Tab_State s = Strip({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    Counting_Measure m;
    const Tab_Variant& v = Tab_Variant::With_Scroll_Buttons();
    Tab_Measure(s, v, m);
    EXPECT_EQ(m.count, 4);
    Tab_Measure(s, v, m);
    EXPECT_EQ(m.count, 4);
    s.Tab(3).Text = QStringLiteral("cc");  // " cc " = 24 pixels
    Tab_Measure(s, v, m);
    EXPECT_EQ(m.count, 5);
    EXPECT_EQ(s.Tab(3).Text_Width, 24);
    // The selection moves: both tabs change their font.
    s.Tab(1).selected = false;
    s.Tab(2).selected = true;
    Tab_Measure(s, v, m);
    EXPECT_EQ(m.count, 7);
    // Margins change widths without measuring: " d " 18 + 3 + 1 + 1 + 3.
    s.P.Margin_Text = 3;
    Tab_Measure(s, v, m);
    EXPECT_EQ(m.count, 7);
    EXPECT_EQ(s.Tab(4).Tab_Width, 26);
    // Other fonts: every caption again.
    m.key = QStringLiteral("Segoe UI 12");
    Tab_Measure(s, v, m);
    EXPECT_EQ(m.count, 11);
}

// Tabs appended one by one to strips that fit, that overflow, and that are
// shifted, each compared with a full layout of the same tabs and shift.
TEST(Tab_Layout, AnAppendedTabLiesWhereAFullLayoutPutsIt)
{
    struct Fall {
        int32_t breite;
        int schritte;  // steps right before appending
    };
    for (const Fall f : {Fall{2000, 0}, Fall{300, 0}, Fall{300, 2}, Fall{120, 1}}) {
        SCOPED_TRACE(testing::Message() << f.breite << " " << f.schritte);
        Tab_State s = Strip({QStringLiteral("Seite 1"), QStringLiteral("Seite 2"), QStringLiteral("Seite 3")});
        Counting_Measure m;
        Tab_Shift shift;
        Tab_Layout out;
        Tab_Lay_Out(s, Tab_Measure(s, Tab_Variant::With_Scroll_Buttons(), m), Size(f.breite, 100), &shift, out);
        for (int k = 0; k < f.schritte; ++k) Tab_Step_Right(s, shift);
        for (int n = 4; n <= 30; ++n) {
            s.Tabs.push_back(Appended(QStringLiteral("Seite ") + QString::number(n)));
            s.Tab_Count = n;
            Tab_State voll = s;
            Tab_Shift voll_shift = shift;
            Tab_Layout voll_out = out;
            const int vorher = m.count;
            ASSERT_TRUE(Tab_Lay_Out_Appended(s, m, Size(f.breite, 100), &shift, out));
            EXPECT_EQ(m.count, vorher + 1);
            Tab_Lay_Out(voll, Tab_Measure(voll, Tab_Variant::With_Scroll_Buttons(), m), Size(f.breite, 100),
                        &voll_shift, voll_out);
            for (int32_t i = 1; i <= n; ++i) {
                const Tab_Record &a = s.Tab(i), &b = voll.Tab(i);
                ASSERT_EQ(Tab_Rect(a.Tab_Left, a.Tab_Top, a.Tab_Right, a.Tab_Bottom),
                          Tab_Rect(b.Tab_Left, b.Tab_Top, b.Tab_Right, b.Tab_Bottom))
                    << n << " " << i;
                ASSERT_EQ(a.Text_Left, b.Text_Left);
            }
            EXPECT_EQ(shift.Scroll_X, voll_shift.Scroll_X);
            EXPECT_EQ(shift.Left_Tab_Index, voll_shift.Left_Tab_Index);
            EXPECT_EQ(shift.Max_Left_Tab_Index, voll_shift.Max_Left_Tab_Index);
            EXPECT_EQ(shift.Buttons_Visible, voll_shift.Buttons_Visible);
            EXPECT_EQ(out.Right_Button.Left, voll_out.Right_Button.Left);
            EXPECT_EQ(out.Left_Button_Enabled, voll_out.Left_Button_Enabled);
            EXPECT_EQ(out.Right_Button_Enabled, voll_out.Right_Button_Enabled);
        }
    }
}

TEST(Tab_Layout, AnAppendThatChangesMoreThanItsPlaceAsksForAFullLayout)
{
    Counting_Measure m;
    auto gelegt = [&](Tab_Shift& shift, Tab_Layout& out) {
        Tab_State s = Strip({QStringLiteral("Seite 1"), QStringLiteral("Seite 2")});
        Tab_Lay_Out(s, Tab_Measure(s, Tab_Variant::With_Scroll_Buttons(), m), Size(300, 100), &shift, out);
        return s;
    };
    Tab_Shift shift;
    Tab_Layout out;
    // A taller caption makes the strip taller.
    Tab_State s = gelegt(shift, out);
    s.Tabs.push_back(Appended(QStringLiteral("hoch")));
    s.Tab_Count = 3;
    EXPECT_FALSE(Tab_Lay_Out_Appended(s, m, Size(300, 100), &shift, out));
    // Another width, other fonts, a selected tab.
    s = gelegt(shift, out);
    s.Tabs.push_back(Appended(QStringLiteral("Seite 3")));
    s.Tab_Count = 3;
    EXPECT_FALSE(Tab_Lay_Out_Appended(s, m, Size(310, 100), &shift, out));
    m.key = QStringLiteral("Arial 10");
    EXPECT_FALSE(Tab_Lay_Out_Appended(s, m, Size(300, 100), &shift, out));
    m.key = QStringLiteral("Segoe UI 9");
    s.Tab(3).selected = true;
    EXPECT_FALSE(Tab_Lay_Out_Appended(s, m, Size(300, 100), &shift, out));
}

TEST(Tab_Layout, TabsInViewAreThoseReachingIntoTheColumns)
{
    // Ten tabs of 80 pixels: tab 1 (selected) 0..80, tab k 80(k-1)..80k.
    Tab_State s = Ten_Tabs();
    Tab_Layout out;
    Lay_Out(s, Size(300, 100), nullptr, out);
    using P = std::pair<int32_t, int32_t>;
    EXPECT_EQ(Tabs_In_View(s, 1, 0, 300), P(1, 4));
    EXPECT_EQ(Tabs_In_View(s, 1, 100, 100), P(2, 3));
    EXPECT_EQ(Tabs_In_View(s, 1, 160, 80), P(2, 3));  // a shared column belongs to both
    EXPECT_EQ(Tabs_In_View(s, 1, 720, 300), P(9, 10));
    const P keiner = Tabs_In_View(s, 1, 900, 300);
    EXPECT_GT(keiner.first, keiner.second);
}

TEST(Tab_Lookup, KeysAndCaptions)
{
    Tab_State s = Strip({QStringLiteral(" Blank "), QStringLiteral("Zwei")});
    s.Tab(2).Key = QStringLiteral("K2");
    EXPECT_EQ(find_Tab_by_Key(s, QStringLiteral("  k2 ")), 2);
    EXPECT_EQ(find_Tab_by_Key(s, QStringLiteral("   ")), 0);
    // The stored caption keeps its blanks, the argument is trimmed: never found.
    EXPECT_EQ(find_Tab_by_Text(s, QStringLiteral(" Blank ")), 0);
    EXPECT_EQ(find_Tab_by_Text(s, QStringLiteral("Blank")), 0);
    EXPECT_EQ(find_Tab_by_Text(s, QStringLiteral("zwei")), 2);

    QString m;
    EXPECT_EQ(Resolve_Tab_Index(s, 2, QStringLiteral("nix"), QString(), &m), 2);
    EXPECT_EQ(Resolve_Tab_Index(s, 0, QStringLiteral("K2"), QStringLiteral("Blank"), &m), 2);
    EXPECT_EQ(Resolve_Tab_Index(s, 3, QString(), QString(), &m), 0);
    EXPECT_EQ(m, QStringLiteral("Der übergebene Index ist größer als die Anzahl der Tab's!"));
    EXPECT_EQ(Resolve_Tab_Index(s, 0, QString(), QString(), &m), 0);
    EXPECT_EQ(m, QStringLiteral("Es wurde weder ein Index, noch ein Key oder ein TabText übegeben!"));
    EXPECT_EQ(Resolve_Tab_Index(s, 0, QStringLiteral(" x "), QString(), &m), 0);
    EXPECT_EQ(m, QStringLiteral("Der Key 'x' existiert nicht und kann nicht aktiviert werden!"));
    EXPECT_EQ(Resolve_Tab_Index(s, 0, QString(), QStringLiteral("y"), &m), 0);
    EXPECT_EQ(m, QStringLiteral("Der TabText 'y' existiert nicht und kann nicht aktiviert werden!"));
    Tab_State empty;
    EXPECT_EQ(Resolve_Tab_Index(empty, 1, QString(), QString(), &m), 0);
    EXPECT_EQ(m, QStringLiteral("Das Steuer-Element enthält keine Tab's!"));
    EXPECT_EQ(Duplicate_Key_Message(QStringLiteral(" a "), QStringLiteral(" T ")),
              QStringLiteral("Der Key 'a' existiert bereits.\r\n\r\nDas Tab 'T' kann nicht angelegt werden!"));
}

// A font of our own making: 6 pixels a character, with the exceptions a
// case gives (a narrower "1", a pair drawn closer), counting its measures.
struct Test_Font {
    int narrow_one = 6;
    QString kern_pair;  // two characters drawn 2 pixels closer
    mutable int measured = 0;
    int32_t operator()(const QString& t) const
    {
        ++measured;
        int32_t w = 0;
        for (qsizetype i = 0; i < t.size(); ++i) {
            w += t[i] == QLatin1Char('1') ? narrow_one : 6;
            if (i > 0 && !kern_pair.isEmpty() && t.mid(i - 1, 2) == kern_pair) w -= 2;
        }
        return w;
    }
};

TEST(Tab_Layout, CaptionsDifferingInDigitsAreMeasuredOncePerPatternWhereTheFontAllowsIt)
{
    struct Fall {
        const char* name;
        int narrow_one;
        QString kern_pair;
        QString prefix;
        bool digits_alike;
        int measures_after_probe;  // for the 1,200 captions below
    };
    // "Seite 1" to "Seite 1200": four patterns (1 to 4 digits), each measured
    // as itself and as noughts once. A "1" of its own width or two digits
    // kerned fail the probe: every caption is measured. A digit kerned with
    // a letter passes the probe, but the first caption of every pattern
    // ("Teil1", "Teil10", "Teil100", "Teil1000") holds the pair "l1" and
    // measures otherwise than its noughts: the 1,196 others are measured.
    const std::vector<Fall> fälle{
        {"gleiche Ziffern", 6, {}, QStringLiteral("Seite "), true, 4 * 2},
        {"schmale Eins", 4, {}, QStringLiteral("Seite "), false, 1200},
        {"Ziffernpaar unterschnitten", 6, QStringLiteral("73"), QStringLiteral("Seite "), false, 1200},
        {"Ziffer an Buchstabe unterschnitten", 6, QStringLiteral("l1"), QStringLiteral("Teil"), true, 4 * 2 + 1196},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Test_Font font;
        font.narrow_one = f.narrow_one;
        font.kern_pair = f.kern_pair;
        Test_Font direct = font;
        Caption_Widths widths([&font](const QString& t) { return font(t); });
        EXPECT_EQ(widths.Digits_Alike(), f.digits_alike);
        const int probe = font.measured;
        for (int n = 1; n <= 1200; ++n) {
            const QString caption = QLatin1Char(' ') + f.prefix + QString::number(n) + QLatin1Char(' ');
            ASSERT_EQ(widths.Width(caption), direct(caption)) << caption.toStdString();
        }
        EXPECT_EQ(font.measured - probe, f.measures_after_probe);
    }
}

TEST(Tab_Layout, CaptionWidthsInARealFontAreTheFontsOwn)
{
    for (const bool fett : {false, true}) {
        QFont font(QStringLiteral("Segoe UI"), 9);
        font.setBold(fett);
        const QFontMetrics fm(font);
        const Caption_Widths widths([&fm](const QString& t) { return fm.horizontalAdvance(t); });
        for (int n = 1; n <= 3000; n += 7) {
            const QString caption = QStringLiteral(" Seite ") + QString::number(n) + QLatin1Char(' ');
            ASSERT_EQ(widths.Width(caption), fm.horizontalAdvance(caption)) << caption.toStdString();
        }
    }
}

TEST(Tab_Paint, DottedRectangleKeepsTheTwoPixelRhythm)
{
    QImage img(6, 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    draw_Dotted_RECT(img, Tab_Rect{0, 0, 4, 2}, qRgb(0, 0, 0));
    std::set<std::pair<int, int>> dots;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            if (img.pixel(x, y) == qRgb(0, 0, 0)) dots.insert({x, y});
    // Top 0, 2, 4; the right edge starts at the top (the last top dot is on the corner): (4,0), (4,2);
    // the bottom from the corner: (4,2), (2,2), (0,2); the left edge from the corner up: (0,2), (0,0).
    const std::set<std::pair<int, int>> expected{{0, 0}, {2, 0}, {4, 0}, {4, 2}, {2, 2}, {0, 2}};
    EXPECT_EQ(dots, expected);

    // Odd width: the top ends at 2 left of the corner 3, so the right edge starts one row lower.
    img.fill(Qt::white);
    draw_Dotted_RECT(img, Tab_Rect{0, 0, 3, 3}, qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(3, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(3, 1), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(3, 3), qRgb(0, 0, 0));
}

TEST(Tab_Paint, LinearGradientOver20LinesOfScheme3)
{
    const std::vector<QRgb> lines = Linear_Farbverlauf(3, 20);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], qRgb(255, 255, 255));
    // Line k: 255 - 0.85 k, 255 - 1.1 k, 255 - 2.1 k; k = 4: 251.6, 250.6, 246.6.
    EXPECT_EQ(lines[4], qRgb(252, 251, 247));
    EXPECT_EQ(lines[19], qRgb(239, 234, 215));
    // Schemes 0 and 7 are the fourth row.
    EXPECT_EQ(Linear_Farbverlauf(0, 1)[0], qRgb(252, 252, 254));
    EXPECT_EQ(Linear_Farbverlauf(7, 1)[0], qRgb(252, 252, 254));
    EXPECT_TRUE(Linear_Farbverlauf(3, 0).empty());
}

TEST(Tab_Paint, GradientDirections)
{
    QImage img(4, 20, QImage::Format_RGB32);
    img.fill(qRgb(1, 2, 3));
    Draw_Farbverlauf(img, qRgb(9, 9, 9), 8, 3, 4);
    EXPECT_EQ(img.pixel(0, 0), qRgb(1, 2, 3));  // nothing cleared
    Draw_Farbverlauf(img, qRgb(9, 9, 9), -1, 3, 4);
    EXPECT_EQ(img.pixel(0, 0), qRgb(1, 2, 3));
    Draw_Farbverlauf(img, qRgb(9, 9, 9), 0, 3, 4);
    EXPECT_EQ(img.pixel(2, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(2, 19), qRgb(239, 234, 215));
    Draw_Farbverlauf(img, qRgb(9, 9, 9), 1, 3, 4);
    EXPECT_EQ(img.pixel(2, 19), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(2, 0), qRgb(239, 234, 215));
}

}  // namespace layout_test
