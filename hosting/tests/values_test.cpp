/*
 * Checks the values that controls and their host exchange: colours, lengths on the screen, fonts,
 * pictures and the conversions out of a QVariant. The colour tests turn on System_Colors, a table
 * that Translate_Color looks system colours up in, that can be filled from a QPalette and turned
 * back into one, and that gives way to the classic scheme on plain backgrounds. One test changes
 * the palette, the style and a property of the application itself; it puts them back at its end,
 * because tests in one process share them. Halves rounded to the even neighbour turn up in the
 * rounding, scale and variant tests alike.
 */
#include "hosting/Control_Environment.h"
#include "hosting/Ole_Types.h"
#include "hosting/Ole_Variant.h"
#include "hosting/Screen_Scale.h"
#include "hosting/Std_Font.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

namespace values_test {

TEST(Ole_Color, PlainColoursAreBbggrrAndSystemColoursComeFromTheTable)
{
    // The standard table is fixed, so the expected colours don't depend on the desktop the test
    // runs on.
    const System_Colors colors = System_Colors::Standard();
    EXPECT_EQ(Translate_Color(Ole_RGB(106, 140, 203), colors), QColor(106, 140, 203));
    // Red is the lowest byte: 106 + 140 * 256 + 203 * 65536 = 13339754.
    EXPECT_EQ(Ole_RGB(106, 140, 203), 13339754u);
    // The top bit marks a system colour and the low byte is its place in the table, here 0x0F.
    EXPECT_EQ(Translate_Color(0x8000000Fu, colors), QColor(240, 240, 240));  // button face
    EXPECT_EQ(Translate_Color(0x80000012u, colors), QColor(0, 0, 0));        // button text
    bool ok = true;
    // The table has no entry 0xFF. ok starts as true, so the test sees that the call sets it to
    // false.
    Translate_Color(0x800000FFu, colors, &ok);
    EXPECT_FALSE(ok);
}

TEST(Ole_Color, AHostCanPutInItsOwnSystemColours)
{
    System_Colors colors = System_Colors::Standard();
    // Table entries are QRgb, with red in the high byte, while an OLE_COLOR has red in the low
    // one. Mixing the two up would swap red and blue.
    colors.Table[Sys_Color::Button_Face] = qRgb(1, 2, 3);
    EXPECT_EQ(Translate_Color(Ole_System_Color(Sys_Color::Button_Face), colors), QColor(1, 2, 3));
}

TEST(Ole_Color, TheDesktopsPaletteFillsTheTableAndATableGivesItsPaletteBack)
{
    // A dark desktop: every role a system colour stands for has a colour of its own.
    QPalette dunkel;
    // Red tells the role and green the group, so a value taken from the wrong place in the palette
    // shows up as a different colour.
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            dunkel.setColor(QPalette::ColorGroup(g), QPalette::ColorRole(r), QColor(10 + r, 20 + g, 30));
    dunkel.setColor(QPalette::Active, QPalette::Button, QColor(53, 53, 53));
    dunkel.setColor(QPalette::Active, QPalette::ButtonText, QColor(238, 238, 236));
    const System_Colors farben = System_Colors::Aus_Palette(dunkel);
    EXPECT_EQ(Translate_Color(Ole_System_Color(Sys_Color::Button_Face), farben), QColor(53, 53, 53));
    EXPECT_EQ(Translate_Color(Ole_System_Color(Sys_Color::Button_Text), farben), QColor(238, 238, 236));
    // Grey text is the disabled group's WindowText. With role 0 and group 1 that is (10, 21, 30).
    EXPECT_EQ(Translate_Color(Ole_System_Color(Sys_Color::Gray_Text), farben),
              QColor(10 + QPalette::WindowText, 20 + QPalette::Disabled, 30));
    // A window caption has no role: the classic scheme's.
    EXPECT_EQ(farben.Table[Sys_Color::Active_Caption], System_Colors::Standard().Table[Sys_Color::Active_Caption]);
    // Read back, the palette holds the table's colours in every group; disabled text is the grey text.
    const QPalette zurück = farben.Palette(QPalette());
    // Table to palette and back to table must lose nothing for the colours that have a role. Those
    // without one, such as the caption, aren't in this list.
    for (const Palette_Rolle& r : Palette_Rollen)
        EXPECT_EQ(System_Colors::Aus_Palette(zurück).Table[size_t(r.Index)], farben.Table[size_t(r.Index)]) << r.Index;
    // The dark palette had this colour in its active group only, with (18, 22, 30) in the inactive
    // one. The table has one entry for both, so now they agree.
    EXPECT_EQ(zurück.color(QPalette::Inactive, QPalette::ButtonText), QColor(238, 238, 236));
    EXPECT_EQ(zurück.color(QPalette::Disabled, QPalette::Text),
              QColor(10 + QPalette::WindowText, 20 + QPalette::Disabled, 30));
}

TEST(Ole_Color, ColoursOnAPlainBackgroundAreTheClassicOnes)
{
    System_Colors dunkel = System_Colors::Standard();
    // Only the text colour is changed. Light text like this would hardly be readable on a white
    // background, which is why the background decides which table applies.
    dunkel.Table[Sys_Color::Button_Text] = qRgb(238, 238, 236);
    // Button text on a white button: black; on the desktop's button face: the desktop's.
    EXPECT_EQ(Translate_Color(Ole_System_Color(Sys_Color::Button_Text), Farben_Zu(Ole_RGB(255, 255, 255), dunkel)),
              QColor(0, 0, 0));
    // A background that is itself a system colour follows the desktop, so its text must follow
    // too.
    EXPECT_EQ(Translate_Color(Ole_System_Color(Sys_Color::Button_Text),
                              Farben_Zu(Ole_System_Color(Sys_Color::Button_Face), dunkel)),
              QColor(238, 238, 236));
}

TEST(Ole_Color, PlainSurfacesTakeTheClassicPaletteOnlyWhereTheDesktopHasOtherColours)
{
    // Without a difference there is no palette to set, and the result is empty.
    EXPECT_FALSE(Klassische_Palette(System_Colors::Standard()).has_value());
    System_Colors dunkel = System_Colors::Standard();
    // A single entry that differs is enough to call for the classic palette.
    dunkel.Table[Sys_Color::Window_Text] = qRgb(238, 238, 236);
    const std::optional<QPalette> p = Klassische_Palette(dunkel);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(p->color(QPalette::Inactive, QPalette::WindowText), QColor(0, 0, 0));
}

TEST(Ole_Color, EveryDesktopPaletteGivesWayToTheClassicScheme)
{
    const QPalette vorher = QApplication::palette();
    // The name is kept rather than a pointer, since the application owns its style and may delete
    // it once another is set.
    const QString stil = QApplication::style()->name();
    // The classic scheme: white fields with black text, light grey faces,
    // the grey of disabled text, a selection whose white text reads
    // (0, 102, 204: 5.6 : 1); the roles no system colour names light too.
    auto klassisch = [] {
        // Fetched anew at each call, so the checks see the palette as it is after the latest
        // change.
        const QPalette p = QApplication::palette();
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(p.color(g, QPalette::Base), QColor(255, 255, 255));
            EXPECT_EQ(p.color(g, QPalette::Text), QColor(0, 0, 0));
            EXPECT_EQ(p.color(g, QPalette::Window), QColor(240, 240, 240));
            EXPECT_EQ(p.color(g, QPalette::WindowText), QColor(0, 0, 0));
            EXPECT_EQ(p.color(g, QPalette::Button), QColor(240, 240, 240));
            EXPECT_EQ(p.color(g, QPalette::ButtonText), QColor(0, 0, 0));
            EXPECT_EQ(p.color(g, QPalette::Highlight), QColor(0, 102, 204));
            EXPECT_EQ(p.color(g, QPalette::HighlightedText), QColor(255, 255, 255));
            // No system colour stands for this role, so the test asks only that it be light, not
            // for an exact value.
            EXPECT_GT(p.color(g, QPalette::AlternateBase).lightness(), 200);
        }
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), QColor(109, 109, 109));
        // Controls take their colours from this environment, so it must match the standard table
        // exactly, not just look similar.
        EXPECT_EQ(Control_Environment::Desktop().Colors, System_Colors::Standard());
    };
    struct Fall {
        const char* Was;
        bool Dunkel;
    };
    for (const Fall& f : {Fall{"Qt's own light palette", false}, Fall{"a dark palette of the desktop", true}}) {
        SCOPED_TRACE(f.Was);
        QApplication::setPalette(vorher);
        // An invalid QVariant removes a dynamic property, so each case starts without what the one
        // before left on the application.
        qApp->setProperty("korvat_desktop_setzt_farben", QVariant());
        if (f.Dunkel) {
            QPalette dunkel(QColor(240, 240, 240), QColor(50, 50, 50), QColor(75, 75, 75), QColor(33, 33, 33),
                            QColor(38, 38, 38), QColor(240, 240, 240), QColor(255, 255, 255), QColor(36, 36, 36),
                            QColor(50, 50, 50));
            // The constructor with nine colours takes none for button text, so it is set
            // separately.
            dunkel.setColor(QPalette::ButtonText, QColor(240, 240, 240));
            QApplication::setPalette(dunkel);
        }
        // Asked before the classic colours go in, to have the answer for the desktop's palette;
        // the same answer is expected again afterwards.
        EXPECT_EQ(Desktop_Setzt_Farben(), f.Dunkel);
        Klassische_Farben_Nehmen();
        klassisch();
        // What the desktop had set is still known.
        EXPECT_EQ(Desktop_Setzt_Farben(), f.Dunkel);
    }
    // An option button's ring, unticked, stands out from the face: at least
    // 3 : 1 against the face's 240 grey its darkest pixel has a relative
    // luminance of at most (0.871 + 0.05) / 3 - 0.05 = 0.257, a grey of 138.
    QRadioButton knopf(QStringLiteral("Hochformat"));
    // The button is never shown: it gets its natural size here and grab() paints it into a
    // picture.
    knopf.resize(knopf.sizeHint());
    const QImage bild = knopf.grab().toImage();
    int dunkelstes = 255;
    // Looks at the 16 leftmost columns only, where the ring is. The black caption further right
    // would otherwise be the darkest thing found and hide a ring that is too pale.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < std::min(bild.width(), 16); ++x) dunkelstes = std::min(dunkelstes, qGray(bild.pixel(x, y)));
    EXPECT_LE(dunkelstes, 138);
    // The style goes first because setting one can bring its own palette along; the saved palette
    // then has the last word.
    QApplication::setStyle(QStyleFactory::create(stil));
    QApplication::setPalette(vorher);
    qApp->setProperty("korvat_desktop_setzt_farben", QVariant());
    EXPECT_FALSE(Desktop_Setzt_Farben());
}

TEST(Round_Even, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(Round_Even(0.5), 0);
    EXPECT_EQ(Round_Even(1.5), 2);
    // Away from zero this would be 3; 1.5 and 2.5 both end at 2.
    EXPECT_EQ(Round_Even(2.5), 2);
    EXPECT_EQ(Round_Even(-0.5), 0);
    EXPECT_EQ(Round_Even(-1.5), -2);
    // Just under the half, so the plain nearest number counts and not the even rule.
    EXPECT_EQ(Round_Even(2.4999), 2);
}

TEST(Screen_Scale, TwipsAndPixelsThroughOneScale)
{
    Screen_Scale s;
    // The default scale has 15 twips to a pixel, as at 96 dpi: 1800 / 15 = 120.
    EXPECT_EQ(s.To_Pixels_X(1800), 120);
    EXPECT_EQ(s.To_Pixels_Y(22.5), 2);  // 1.5 px: to the even neighbour
    EXPECT_DOUBLE_EQ(s.Twips_X(10), 150);
    // A point is 20 twips, so 9 points are 180 twips, and 180 / 15 = 12 pixels.
    EXPECT_DOUBLE_EQ(s.Font_Pixels(9), 12);
    Screen_Scale large{12, 12};  // 120 dpi
    EXPECT_EQ(large.To_Pixels_X(1800), 150);
    // At 12 twips to a pixel the same 180 twips give 15 pixels.
    EXPECT_DOUBLE_EQ(large.Font_Pixels(9), 15);
}

TEST(Std_Font, SegoeUiFallsBackToAnInstalledFamilyAtTheScaledSize)
{
    Std_Font f;
    f.Name = QStringLiteral("Segoe UI");
    f.Size = 9;
    f.Bold = true;
    const QFont q = Qt_Font(f, Screen_Scale{});
    // The size is set in pixels through the scale, so it doesn't hang on the resolution Qt assumes
    // for the screen.
    EXPECT_EQ(q.pixelSize(), 12);
    EXPECT_TRUE(q.bold());
    // QFontInfo names the family really used, where QFont would only repeat the one asked for.
    const QString family = QFontInfo(q).family();
    EXPECT_TRUE(family.contains(QLatin1String("Liberation Sans")) || family.contains(QLatin1String("DejaVu Sans")))
        << family.toStdString();
}

TEST(Std_Font, ASetFontIsSharedAndACloneIsNot)
{
    Font_Ref a = New_Font(QStringLiteral("Tahoma"), 8);
    Font_Ref shared = a;
    // Copying the reference shares the font; cloning makes a second one that later changes to a
    // don't reach.
    Font_Ref copy = Clone_Font(a);
    a->Bold = true;
    EXPECT_TRUE(shared->Bold);
    EXPECT_FALSE(copy->Bold);
    EXPECT_EQ(Clone_Font(nullptr), nullptr);
}

TEST(Std_Picture, HandleIsZeroWithoutAnImage)
{
    EXPECT_EQ(Picture_Handle(nullptr), 0);
    // A picture object that holds no image counts the same as no picture at all.
    EXPECT_EQ(Picture_Handle(std::make_shared<const Std_Picture>()), 0);
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::red);
    EXPECT_NE(Picture_Handle(New_Picture(img)), 0);
}

TEST(Ole_Variant, ConversionsFollowTheInterfaceRules)
{
    struct Case {
        QVariant in;
        Ole_Error error;
        int16_t out;
    };
    // The target has 16 bits, -32768 to 32767, and the two overflow rows lie one step outside it.
    // Halves go to the even neighbour (2.5 to 2, 3.5 to 4), True becomes -1, blanks around a
    // number are ignored, and a variant without a value gives 0.
    const Case cases[] = {
        {QVariant(12), Ole_Error::None, 12},
        {QVariant(QStringLiteral(" 12 ")), Ole_Error::None, 12},
        {QVariant(2.5), Ole_Error::None, 2},
        {QVariant(3.5), Ole_Error::None, 4},
        {QVariant(true), Ole_Error::None, -1},
        {QVariant(), Ole_Error::None, 0},
        {QVariant(32768), Ole_Error::Overflow, 0},
        {QVariant(-32769), Ole_Error::Overflow, 0},
        {QVariant(QStringLiteral("abc")), Ole_Error::Type_Mismatch, 0},
        {QVariant(QString()), Ole_Error::Type_Mismatch, 0},
        {Font_Variant(New_Font(QStringLiteral("Arial"), 8)), Ole_Error::Type_Mismatch, 0},
    };
    for (const Case& c : cases) {
        int16_t out = 0;
        EXPECT_EQ(Variant_To_Integer(c.in, out), c.error) << c.in.toString().toStdString();
        // The out value in the rows with an error is a mere filler and isn't compared.
        if (c.error == Ole_Error::None) {
            EXPECT_EQ(out, c.out) << c.in.toString().toStdString();
        }
    }
}

TEST(Ole_Variant, ColoursTakeNegativeLongsAsSystemColoursAndObjectsNeedObjects)
{
    OLE_COLOR c = 0;
    // As a signed 32-bit number this is -2147483630. The bits count, not the sign, so it comes out
    // as the system colour again.
    EXPECT_EQ(Variant_To_Color(QVariant(static_cast<int32_t>(0x80000012u)), c), Ole_Error::None);
    EXPECT_EQ(c, 0x80000012u);
    bool b = false;
    // A number other than 0 is true, not just 1 or -1.
    EXPECT_EQ(Variant_To_Boolean(QVariant(5), b), Ole_Error::None);
    EXPECT_TRUE(b);
    Font_Ref f = New_Font(QStringLiteral("Arial"), 8);
    EXPECT_EQ(Variant_To_Font(QVariant(3), f), Ole_Error::Type_Mismatch);
    EXPECT_NE(f, nullptr);  // unchanged
    // A variant without a value is accepted and clears the reference, where the wrong type above
    // left it alone.
    EXPECT_EQ(Variant_To_Font(QVariant(), f), Ole_Error::None);
    EXPECT_EQ(f, nullptr);
}

}  // namespace values_test
