#pragma once
// The owner-drawn face of the check box, the option button and the button:
// background (plain colour or vertical ramp), a one- or two-pixel frame, a
// picture and a caption, placed by Style and Alignment and nudged by four
// offsets. The pure parts (ramps, frame codes and colours, positions) are
// free functions; Switch_Control draws with them on its surface.
#include "hosting/Ole_Types.h"

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

namespace Style_Enum {
enum : int32_t { Style_Grafik = 0, Style_Text = 1, Style_Text_Grafik = 2 };
}
namespace Alignment_Enum {
enum : int32_t { Links = 0, Rechts = 1, Zentriert_Links = 2, Zentriert_Rechts = 3, Text_Links = 4 };
}
namespace ButtonStyle_Enum {
enum : int32_t { Toolbar = 0, Button = 1, Schalter = 2, Switch = 3 };
}

// Draw_Frame states and Draw_Picture states.
namespace Frame_State {
constexpr int16_t Frame_Only = 0, Normal = 1, Schalter_On = 2, No_Background = 3, Hover = 4, Pressed = 5, Disabled = 6;
}
namespace Picture_State {
constexpr int16_t Normal = 0, Disabled = 1, Normal_2 = 2, Hover = 3, Pressed = 4;
}
namespace Inner_Frame_Code {
constexpr int16_t None = 0, Border = 1, Disabled_Border = 6, Focus = 11, Hover = 12, Pressed = 13;
}

// One colour per pixel row of the hover (state 4) and pressed (state 5)
// backgrounds; empty for a height of 0, where the ramp fails.
std::vector<QRgb> Hover_Ramp(double height);
std::vector<QRgb> Pressed_Ramp(double height);
// One colour per row of the ramp from from_Color (top) to to_Color; the
// colours' low three bytes are used as they are (system colours are not
// translated). Empty for a height of 0.
std::vector<QRgb> XP_Ramp(OLE_COLOR from_Color, OLE_COLOR to_Color, double height);

// The inner frame Draw_Frame chooses when it is given 0.
int16_t Default_Inner_Frame(int16_t state, bool ShowFocus, bool Has_Focus, bool BorderDraw);
// Colour and width of an inner frame; width 0 for codes that draw nothing.
struct Inner_Frame_Look {
    int Width = 0;  // 1 or 2 pixels
    bool Uses_BorderColor = false;
    QRgb Color = 0;
};
Inner_Frame_Look Inner_Frame_Of(int16_t code);
// Inset of the pressed-in edge inside a frame of that code.
int Pressed_In_Inset(int16_t inner_frame);

// Positions of picture and caption on the face.
struct Face_Layout_Input {
    int32_t Style = Style_Enum::Style_Text_Grafik;
    int32_t Alignment = Alignment_Enum::Links;
    double Scale_Width = 0, Scale_Height = 0;
    int Picture_Width = 0, Picture_Height = 0;  // the holder's size
    int Label_Width = 0, Label_Height = 0;      // the caption label's size
    int16_t Picture_Add_X = 0, Picture_Add_Y = 0, Text_Add_X = 0, Text_Add_Y = 0;
    int16_t State = Picture_State::Normal_2;
    int16_t Margin = 2;
};
struct Face_Layout {
    bool Picture_Shown = false, Caption_Shown = false;
    double PX = 0, PY = 0, PW = 0, PH = 0;  // picture area
    double TX = 0, TY = 0;                  // caption, before the state's shift
    // Where the picture is drawn (rounded), and its shadow when there is one.
    int Image_X = 0, Image_Y = 0, Area_W = 0, Area_H = 0;
    bool Has_Shadow = false;
    int Shadow_X = 0, Shadow_Y = 0;
    bool Disabled_Look = false;
    // The caption label's position after the state's shift.
    int Label_X = 0, Label_Y = 0;
    // The widest caption label that stays inside the face's frame (two
    // pixels at each edge, the widest a frame draws) and off the picture,
    // where the alignment places it, in every state: the hover and pressed
    // looks move it by a pixel.
    double Caption_Room = 0;
};
Face_Layout Layout_Face(const Face_Layout_Input& in);

// The caption's font for a room of that many pixels (a Caption_Room): the
// font itself where its text fits, else the font narrowed (by its stretch,
// down to three quarters) until it does. A bold focus font is wider than the font a
// design's width was chosen for, and a scaled screen lays text out
// unhinted, wider than a screen of density 1 with hinting: the text is
// measured both ways (Caption_Need), so it fits at every scale.
QFont Caption_Font_For_Room(const QFont& font, const QString& text, double room);
// What text needs in font, in pixels: its widest line, hinted or not,
// whichever is wider.
double Caption_Need(const QFont& font, const QString& text);

// Icon looks for the face.
enum class Icon_Look { Normal, Disabled, Silhouette };
// Draws image with its top-left corner at (x, y), clipped to w x h.
// Disabled: embossed (the dark parts in the highlight colour one pixel down
// and right, then in the shadow colour); Silhouette: every opaque pixel in
// brush. target is a control's surface, kept at lage (hosting/Bilddichte.h).
void Draw_Icon(QImage& target, QPointF lage, const QImage& image, int x, int y, int w, int h, Icon_Look look,
               QRgb brush, QRgb highlight, QRgb shadow);
