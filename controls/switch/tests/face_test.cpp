#include "controls/switch/Steuerelemente.h"
#include "controls/switch/Switch_Face.h"

#include <gtest/gtest.h>

namespace face_test {

TEST(Steuerelemente, SplitRGBTakesTheThreeLowBytes)
{
    int16_t r, g, b;
    Split_RGB(OLE_COLOR{0xCB8C6A}, r, g, b);
    EXPECT_EQ(r, 106);
    EXPECT_EQ(g, 140);
    EXPECT_EQ(b, 203);
    Split_RGB(OLE_COLOR{0x80000012u}, r, g, b);  // not translated
    EXPECT_EQ(r, 18);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
}

TEST(Steuerelemente, NumToTextWritesTheGeneralForm)
{
    const std::pair<double, const char*> cases[] = {
        {16119285, "16119285"},         {-1, "-1"},      {0, "0"}, {0.5, ".5"}, {-0.25, "-.25"}, {2.5, "2.5"},
        {-2147483633.0, "-2147483633"}, {1e20, "1E+20"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Num_To_Text(value).toStdString(), text);
}

TEST(Ramps, TheColourRampRunsFromTheTopColourAndStopsOneStepShort)
{
    const auto rows = XP_Ramp(Ole_RGB(255, 255, 255), Ole_RGB(245, 245, 245), 20);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front(), qRgb(255, 255, 255));
    EXPECT_EQ(rows[1], qRgb(254, 254, 254));  // 254.5 to the even neighbour
    EXPECT_EQ(rows.back(), qRgb(246, 246, 246));
    // System colours are split as they stand: 0x80000012 is red 18.
    const auto sys = XP_Ramp(0x80000012u, 0x80000012u, 3);
    EXPECT_EQ(sys.front(), qRgb(18, 0, 0));
    EXPECT_TRUE(XP_Ramp(0, 0xFFFFFF, 0).empty());
}

TEST(Ramps, HoverAndPressedRampsFallInRedAndGreenByTheHeight)
{
    // H = 20: hover red falls 0.8 and green 0.4 a row.
    const auto hover = Hover_Ramp(20);
    ASSERT_EQ(hover.size(), 20u);
    EXPECT_EQ(hover[0], qRgb(236, 244, 252));
    EXPECT_EQ(hover[1], qRgb(235, 244, 252));   // 235.2, 243.6
    EXPECT_EQ(hover[19], qRgb(221, 236, 252));  // 220.8, 236.4
    // Pressed: red falls 1.1 and green 0.6 a row.
    const auto pressed = Pressed_Ramp(20);
    EXPECT_EQ(pressed[0], qRgb(218, 236, 252));
    EXPECT_EQ(pressed[10], qRgb(207, 230, 252));
    EXPECT_TRUE(Hover_Ramp(0).empty());
    EXPECT_TRUE(Pressed_Ramp(0).empty());
}

TEST(Frames, DefaultInnerFrameByState)
{
    struct Case {
        int16_t state;
        bool show_focus, has_focus, border;
        int16_t code;
    };
    const Case cases[] = {
        {1, true, true, false, 11},   {1, true, true, true, 11},  // focus wins over the border
        {1, false, true, true, 1},    {1, true, false, false, 0}, {2, true, true, false, 11},
        {3, true, true, false, 0},    {3, false, false, true, 1}, {4, false, false, true, 12},
        {5, false, false, false, 13}, {6, false, false, true, 6}, {6, true, true, false, 0},
        {0, false, false, true, 1},   {0, true, true, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Default_Inner_Frame(c.state, c.show_focus, c.has_focus, c.border), c.code) << c.state;
}

TEST(Frames, FrameColoursAndWidths)
{
    EXPECT_TRUE(Inner_Frame_Of(1).Uses_BorderColor);
    EXPECT_EQ(Inner_Frame_Of(1).Width, 1);
    EXPECT_EQ(Inner_Frame_Of(6).Color, qRgb(217, 217, 217));
    EXPECT_EQ(Inner_Frame_Of(11).Color, qRgb(51, 153, 255));
    EXPECT_EQ(Inner_Frame_Of(12).Color, qRgb(126, 180, 234));
    EXPECT_EQ(Inner_Frame_Of(13).Color, qRgb(86, 157, 229));
    EXPECT_EQ(Inner_Frame_Of(13).Width, 2);
    EXPECT_EQ(Inner_Frame_Of(7).Width, 0);
    EXPECT_EQ(Pressed_In_Inset(0), 0);
    EXPECT_EQ(Pressed_In_Inset(1), 1);
    EXPECT_EQ(Pressed_In_Inset(6), 1);
    EXPECT_EQ(Pressed_In_Inset(12), 2);
}

namespace {
// A 16 x 16 picture on a 120 x 24 face with a 40 x 14 caption label.
Face_Layout_Input Face(int32_t style, int32_t alignment, int label_width = 40)
{
    Face_Layout_Input in;
    in.Style = style;
    in.Alignment = alignment;
    in.Scale_Width = 120;
    in.Scale_Height = 24;
    in.Picture_Width = 16;
    in.Picture_Height = 16;
    in.Label_Width = label_width;
    in.Label_Height = 14;
    return in;
}
}  // namespace

TEST(Layout, PictureAndCaptionByAlignment)
{
    using namespace Alignment_Enum;
    using namespace Style_Enum;
    // PW = PH = 16 + 2*2 = 20; PY = trunc((24 - 20) / 2) = 2; TY = trunc((24 - 14) / 2) = 5.
    struct Case {
        int32_t style, alignment;
        int label_width;
        double px, tx;
    };
    const Case cases[] = {
        {Style_Text_Grafik, Links, 40, 4, 26},  // PX = 0 + 2 + 2, TX = 4 + 20 + 2
        {Style_Text_Grafik, Text_Links, 40, 4, 26},
        {Style_Text_Grafik, Rechts, 40, 98, 56},              // PX = 120 - 20 - 2, TX = 98 - 2 - 40
        {Style_Text_Grafik, Zentriert_Links, 40, 4, 52},      // (120 - 24 - 40) / 2 + 24
        {Style_Text_Grafik, Zentriert_Links, 110, 4, 24},     // never left of the picture's right edge
        {Style_Text_Grafik, Zentriert_Rechts, 40, 98, 29},    // (98 - 40) / 2
        {Style_Text_Grafik, Zentriert_Rechts, 110, 98, -12},  // 98 - 110
        {Style_Text_Grafik, 7, 40, 0, 0},
        {Style_Grafik, Zentriert_Links, 40, 50, 0},  // (120 - 20) / 2
        {Style_Grafik, Zentriert_Rechts, 40, 50, 0},
        {Style_Text, Links, 40, 0, 2},
        {Style_Text, Rechts, 40, 0, 78},            // 120 - 40 - 2
        {Style_Text, Zentriert_Rechts, 40, 0, 40},  // (120 - 40) / 2
    };
    for (const Case& c : cases) {
        const Face_Layout f = Layout_Face(Face(c.style, c.alignment, c.label_width));
        SCOPED_TRACE(testing::Message() << "style " << c.style << " alignment " << c.alignment << " LW "
                                        << c.label_width);
        if (f.Picture_Shown) {
            EXPECT_DOUBLE_EQ(f.PX, c.px);
            EXPECT_DOUBLE_EQ(f.PY, 2);
        }
        if (f.Caption_Shown) {
            EXPECT_DOUBLE_EQ(f.TX, c.tx);
            EXPECT_DOUBLE_EQ(f.TY, 5);
        }
    }
}

TEST(Layout, StylesDecideWhatIsShown)
{
    EXPECT_TRUE(Layout_Face(Face(0, 0)).Picture_Shown);
    EXPECT_FALSE(Layout_Face(Face(0, 0)).Caption_Shown);
    EXPECT_FALSE(Layout_Face(Face(1, 0)).Picture_Shown);
    EXPECT_TRUE(Layout_Face(Face(1, 0)).Caption_Shown);
    const Face_Layout none = Layout_Face(Face(3, 0));
    EXPECT_FALSE(none.Picture_Shown);
    EXPECT_FALSE(none.Caption_Shown);
}

TEST(Layout, OffsetsStatesAndRounding)
{
    Face_Layout_Input in = Face(Style_Enum::Style_Text_Grafik, Alignment_Enum::Links);
    in.Picture_Add_X = 3;
    in.Picture_Add_Y = -1;
    in.Text_Add_X = 2;
    in.Text_Add_Y = 1;
    Face_Layout f = Layout_Face(in);
    EXPECT_DOUBLE_EQ(f.PX, 7);  // 3 + 2 + 2
    EXPECT_DOUBLE_EQ(f.PY, 1);
    EXPECT_DOUBLE_EQ(f.TX, 31);  // 7 + 20 + 2 + 2
    EXPECT_DOUBLE_EQ(f.TY, 6);
    EXPECT_EQ(f.Image_X, 9);  // PX + m
    EXPECT_EQ(f.Image_Y, 3);
    EXPECT_FALSE(f.Has_Shadow);

    in = Face(Style_Enum::Style_Text_Grafik, Alignment_Enum::Links);
    in.State = Picture_State::Hover;  // lifted up and left over a grey shadow
    f = Layout_Face(in);
    EXPECT_EQ(std::pair(f.Shadow_X, f.Shadow_Y), std::pair(6, 4));
    EXPECT_EQ(std::pair(f.Image_X, f.Image_Y), std::pair(5, 3));
    EXPECT_EQ(std::pair(f.Label_X, f.Label_Y), std::pair(25, 4));
    in.State = Picture_State::Pressed;  // pushed down and right
    f = Layout_Face(in);
    EXPECT_EQ(std::pair(f.Shadow_X, f.Shadow_Y), std::pair(8, 6));
    EXPECT_EQ(std::pair(f.Image_X, f.Image_Y), std::pair(7, 5));
    EXPECT_EQ(std::pair(f.Label_X, f.Label_Y), std::pair(27, 6));
    in.State = Picture_State::Disabled;
    EXPECT_TRUE(Layout_Face(in).Disabled_Look);

    // Centred picture on an odd width: PX = 50.5, drawn at 52.5, a half to the even neighbour.
    in = Face(Style_Enum::Style_Grafik, Alignment_Enum::Zentriert_Links);
    in.Scale_Width = 121;
    f = Layout_Face(in);
    EXPECT_DOUBLE_EQ(f.PX, 50.5);
    EXPECT_EQ(f.Image_X, 52);
    // A face lower than the picture: (11 - 20) / 2 = -4.5 is cut towards zero.
    in.Scale_Height = 11;
    EXPECT_DOUBLE_EQ(Layout_Face(in).PY, -4);
}

// What the face leaves its caption label: as wide as it may be, placed by its
// alignment and moved by a pixel either way (hover, pressed), to whole
// pixels, between the two-pixel frame and the picture. A 16 x 16 picture
// (20 with its margins) on a face 120 wide.
TEST(Layout, TheCaptionsRoomEndsAtTheFrameOrThePicture)
{
    using namespace Alignment_Enum;
    using namespace Style_Enum;
    struct Case {
        int32_t style, alignment;
        double room;
    };
    const Case cases[] = {
        // TX 26 held; pressed at 27: 27 + 91 = 118, the frame.
        {Style_Text_Grafik, Links, 91},
        {Style_Text_Grafik, Text_Links, 91},
        // Ends at the picture's margin (96); hovering, starts at 96 - 93 - 1 = 2.
        {Style_Text_Grafik, Rechts, 93},
        // Centred right of the picture (24): TX = (96 - 90) / 2 + 24 = 27, pressed 28 + 90 = 118;
        // at 91, 26.5 + 1 is 28 (a half to even) and 28 + 91 = 119.
        {Style_Text_Grafik, Zentriert_Links, 90},
        // Centred left of the picture (98): TX = 2.5; hovering 1.5 is 2, the frame.
        {Style_Text_Grafik, Zentriert_Rechts, 93},
        {Style_Text, Links, 115},   // TX 2, pressed 3 + 115 = 118
        {Style_Text, Rechts, 115},  // TX 3, hovering 2
        // TX = (120 - 114) / 2 = 3, pressed 4 + 114 = 118, hovering 2.
        {Style_Text, Zentriert_Links, 114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " alignment " << c.alignment);
        EXPECT_DOUBLE_EQ(Layout_Face(Face(c.style, c.alignment)).Caption_Room, c.room);
    }
    // A caption moved to the right by Text_Add_X has that much less.
    Face_Layout_Input in = Face(Style_Text_Grafik, Links);
    in.Text_Add_X = 5;
    EXPECT_DOUBLE_EQ(Layout_Face(in).Caption_Room, 86);
}

// A text that fits keeps its font; one too wide is narrowed until it fits,
// measured hinted and unhinted; a caption needs the room of its widest line.
TEST(Caption_Font, ATextTooWideForItsRoomIsNarrowedUntilItFits)
{
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setPixelSize(12);
    bold.setBold(true);
    const QString text = QStringLiteral("vorgeben");
    const double need = Caption_Need(bold, text);
    ASSERT_GT(need, 40);
    EXPECT_EQ(Caption_Font_For_Room(bold, text, need + 1).stretch(), bold.stretch());
    for (const double room : {need - 1, need * 0.9, need * 0.8}) {
        SCOPED_TRACE(room);
        const QFont schmal = Caption_Font_For_Room(bold, text, room);
        EXPECT_LT(schmal.stretch(), 100);
        EXPECT_GE(schmal.stretch(), 75);
        EXPECT_TRUE(schmal.bold());
        EXPECT_EQ(schmal.pixelSize(), 12);
        EXPECT_LE(Caption_Need(schmal, text), room);
    }
    EXPECT_DOUBLE_EQ(Caption_Need(bold, QStringLiteral("ab\n") + text), need);
    // Where even three quarters do not fit, three quarters it is.
    EXPECT_EQ(Caption_Font_For_Room(bold, text, need / 2).stretch(), 75);
}

}  // namespace face_test
