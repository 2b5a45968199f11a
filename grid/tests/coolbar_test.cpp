#include "grid/Coolbar.h"

#include <gtest/gtest.h>
#include <tuple>

namespace coolbar_test {

namespace {

// A status bar: "Text1" 100, "btnPlacehold" 200, a separator 8, "Cancel" 60 on a
// bar 400 wide with spacing 4: the tools end 2 pixels before the right edge.
void Status_Bar(Coolbar& bar)
{
    bar.Width = 400;
    bar.Spacing = 4;
    bar.Add_Tool(QStringLiteral("Text1"), 1, 100);
    bar.Add_Tool(QStringLiteral("btnPlacehold"), 4, 200);
    bar.Add_Tool(QStringLiteral("sep1"), 0, 8);
    bar.Add_Tool(QStringLiteral("Cancel"), 1, 60);
}

// A bar narrower than its tools breaks after separators, as few rows as
// fit; a run wider than the place still stands on one row of its own.
TEST(Coolbar, RowBreaksFallAfterSeparators)
{
    // A 100 | B 80, C 80 | D 120 |  (separators 10): 410 on one row.
    Coolbar bar;
    for (const auto& [key, style, breite] :
         {std::tuple{"A", 1, 100}, {"", 0, 10}, {"B", 1, 80}, {"C", 1, 80}, {"", 0, 10}, {"D", 1, 120}, {"", 0, 10}})
        bar.Add_Tool(QString::fromLatin1(key), style, breite);
    const auto reihe = [&bar](int32_t first, int32_t last) {
        int32_t b = 0;
        for (int32_t i = first; i <= last; ++i) b += bar.Tool(i).Width;
        return b;
    };
    struct Fall {
        int32_t breite;
        std::vector<int32_t> umbrüche;
    };
    for (const Fall& f :
         {Fall{410, {}}, Fall{409, {5}}, Fall{280, {5}}, Fall{279, {2, 5}}, Fall{150, {2, 5}}, Fall{0, {2, 5}}})
        EXPECT_EQ(Coolbar_Row_Breaks(bar, f.breite, reihe), f.umbrüche) << f.breite;
}

TEST(Coolbar, GettersAndSettersByKey)
{
    Coolbar bar;
    Status_Bar(bar);
    struct Fall {
        const char* key;
        bool exists;
    };
    for (const Fall f : {Fall{"Cancel", true}, {"cancel", true}, {"Fehlt", false}, {"", false}}) {
        const QString key = QString::fromLatin1(f.key);
        EXPECT_EQ(Coolbar_Tool_Exist(bar, key), f.exists) << f.key;
        EXPECT_EQ(Coolbar_Set_Value(bar, key, true), f.exists) << f.key;
        EXPECT_EQ(Coolbar_Get_Value(bar, key), f.exists) << f.key;
        EXPECT_EQ(Coolbar_Set_Enabled(bar, key, false), f.exists) << f.key;
        EXPECT_FALSE(Coolbar_Get_Enabled(bar, key)) << f.key;
        EXPECT_EQ(Coolbar_Set_Caption(bar, key, QStringLiteral("Tipp")), f.exists) << f.key;
        EXPECT_EQ(Coolbar_Set_Visible(bar, key, true), f.exists) << f.key;
    }
    EXPECT_EQ(bar.Find(QStringLiteral("Cancel"))->Tooltip, QStringLiteral("Tipp"));
}

TEST(Coolbar, ThePlaceholderKeepsTheRightGroupAtTheEdge)
{
    Coolbar bar;
    Status_Bar(bar);
    // 100 + 200 + 8 + 60 = 368; 400 - 368 - 2 = 30 more for the placeholder.
    Coolbar_Placeholder_Resize(bar);
    EXPECT_EQ(bar.Find(QStringLiteral("btnPlacehold"))->Width, 230);
    const Coolbar_Tool& cancel = *bar.Find(QStringLiteral("Cancel"));
    EXPECT_EQ(cancel.Left + cancel.Width, 398);
    // A longer text grows "Text1" by 50: the placeholder gives 50 back.
    bar.Find(QStringLiteral("Text1"))->Width = 150;
    Coolbar_Set_Text(bar, 1, QStringLiteral("Liste wird optimiert. Bitte warten ..."));
    EXPECT_EQ(bar.Find(QStringLiteral("Text1"))->Text, QStringLiteral("Liste wird optimiert. Bitte warten ..."));
    EXPECT_EQ(bar.Find(QStringLiteral("btnPlacehold"))->Width, 180);
    // An overflow as wide as the placeholder or more leaves it as it is.
    bar.Find(QStringLiteral("Text1"))->Width = 400;
    Coolbar_Placeholder_Resize(bar);
    EXPECT_EQ(bar.Find(QStringLiteral("btnPlacehold"))->Width, 180);
}

TEST(Coolbar, AVerticalBarIsMeasuredByItsHeight)
{
    Coolbar bar;
    Status_Bar(bar);
    bar.Orientation = 1;
    bar.Height = 500;
    bar.Width = 30;
    Coolbar_Placeholder_Resize(bar);
    EXPECT_EQ(bar.Find(QStringLiteral("btnPlacehold"))->Width, 330);  // 500 - 368 - 2 = 130 more
    EXPECT_EQ(bar.Orientation, 1);
    EXPECT_EQ(bar.Height, 500);
}

TEST(Coolbar, ClearTextsStopsAtTheFirstMissingNumber)
{
    Coolbar bar;
    bar.Add_Tool(QStringLiteral("Text1"), 1, 50, QStringLiteral("eins"));
    bar.Add_Tool(QStringLiteral("Text3"), 1, 50, QStringLiteral("drei"));
    bar.Add_Tool(QStringLiteral("btnPlacehold"), 4, 50);
    Coolbar_Clear_Texts(bar);
    EXPECT_EQ(bar.Find(QStringLiteral("Text1"))->Text, QString());
    EXPECT_EQ(bar.Find(QStringLiteral("Text3"))->Text, QStringLiteral("drei"));
}

TEST(Coolbar, GreyIconsOnlyForToolsWithAnIcon)
{
    Coolbar bar;
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(qRgb(200, 0, 0));
    bar.Add_Tool(QStringLiteral("Drucken"), 1, 24).Icon = icon;
    bar.Add_Tool(QStringLiteral("sep1"), 0, 8).Icon = icon;
    bar.Add_Tool(QStringLiteral("btnPlacehold"), 4, 24).Icon = icon;
    bar.Add_Tool(QStringLiteral("Ohne"), 1, 24);
    Coolbar_Grey_Icons(bar);
    const QImage& grey = bar.Find(QStringLiteral("Drucken"))->Disabled_Icon;
    ASSERT_EQ(grey.size(), QSize(16, 16));
    EXPECT_EQ(qRed(grey.pixel(5, 5)), qGreen(grey.pixel(5, 5)));  // grey, no red left
    EXPECT_TRUE(bar.Find(QStringLiteral("sep1"))->Disabled_Icon.isNull());
    EXPECT_TRUE(bar.Find(QStringLiteral("btnPlacehold"))->Disabled_Icon.isNull());
    EXPECT_TRUE(bar.Find(QStringLiteral("Ohne"))->Disabled_Icon.isNull());
}

TEST(Coolbar, AGreyIconKeepsTheDensityOfItsIcon)
{
    // An icon made for a screen scaled by 2: 16 pixels in 32 device pixels,
    // a dark square from pixel 4 to 11.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x) icon.setPixel(x, y, qRgb(0, 0, 90));
    icon.setDevicePixelRatio(2);
    const QImage grey = Coolbar_Grey_Icon(icon);
    ASSERT_EQ(grey.size(), QSize(32, 32));
    EXPECT_EQ(grey.devicePixelRatio(), 2.0);
    // The dark copy where the square is, the light one a pixel (two device
    // pixels) to the lower right.
    EXPECT_EQ(grey.pixel(8, 8), qRgb(128, 128, 128));
    EXPECT_EQ(grey.pixel(23, 23), qRgb(128, 128, 128));
    EXPECT_EQ(grey.pixel(24, 24), qRgb(255, 255, 255));
    EXPECT_EQ(grey.pixel(25, 25), qRgb(255, 255, 255));
    EXPECT_EQ(qAlpha(grey.pixel(26, 26)), 0);
    EXPECT_EQ(qAlpha(grey.pixel(7, 7)), 0);
}

class Test_Control : public Coolbar_Placeable {
public:
    int32_t h = 20, w = 80;
    int32_t left = -1, top = -1, width = -1;
    bool visible = false, front = false;
    int32_t Height() const override { return h; }
    int32_t Width() const override { return w; }
    void Move(int32_t l, int32_t t, int32_t wd) override
    {
        left = l;
        top = t;
        width = wd;
    }
    void Bring_To_Front() override { front = true; }
    void Set_Visible(bool v) override { visible = v; }
};

TEST(Coolbar, PlaceControlOverATool)
{
    Coolbar bar;
    Status_Bar(bar);
    bar.Top = 10;
    bar.Height = 30;
    Test_Control c;
    // Over "Cancel" at 308: x = 2 + 308 - 2 + 3 = 311, y = 10 + (30 - 20) / 2 = 15.
    Coolbar_Place_Control(bar, c, QStringLiteral("Cancel"), false, false, 3);
    EXPECT_EQ(c.left, 311);
    EXPECT_EQ(c.top, 15);
    EXPECT_EQ(c.width, 60);
    EXPECT_TRUE(c.visible);
    // At the bottom: x = 308 + 2, y = 10 + 30 - 20 - 6, width 60 + 4 - 6; visibility untouched.
    Test_Control d;
    Coolbar_Place_Control(bar, d, QStringLiteral("Cancel"), false, true, 0);
    EXPECT_EQ(d.left, 310);
    EXPECT_EQ(d.top, 14);
    EXPECT_EQ(d.width, 58);
    EXPECT_FALSE(d.visible);
    EXPECT_TRUE(d.front);
}

}  // namespace

}  // namespace coolbar_test
