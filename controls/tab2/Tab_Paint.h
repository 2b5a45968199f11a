#pragma once
// The painter of both tab strips: tab faces (selected, hovered, normal) with
// their gradients, captions and base lines, drawn
// into an image from the rectangles of the layout engine; and the gradient
// fill of surfaces ("Farbverlauf").
#include "controls/tab2/Tab_Layout.h"

#include <QFont>
#include <QImage>
#include <functional>

// Drawing in surface pixels as the control surfaces draw: a line leaves out
// its end point, a box includes both corners.
void Image_Line(QImage& image, int x1, int y1, int x2, int y2, QRgb color);
void Image_Box(QImage& image, int x1, int y1, int x2, int y2, QRgb color);
// Dots on every second pixel round the rectangle, clockwise from its top-left
// corner, keeping the rhythm round the corners.
void draw_Dotted_RECT(QImage& image, const Tab_Rect& r, QRgb color, int offset_x = 0);

// Colours of the built-in gradient schemes (1, 2, 3, any other).
struct Farbverlauf_Scheme {
    int Start[3];
    int End[3];
};
Farbverlauf_Scheme Farbverlauf_Colors(int16_t scheme);
// The colour of each line of a linear gradient over n lines, start colour
// first (directions 0 and 2; 1 and 3 draw the same lines in reverse order).
std::vector<QRgb> Linear_Farbverlauf(int16_t scheme, int32_t n);
// Clears the image and fills it with the gradient; a direction outside 0..7
// leaves the image as it was.
void Draw_Farbverlauf(QImage& image, QRgb clear_color, int32_t direction, int16_t scheme, float spread);

struct Tab_Paint_Input {
    int32_t Start = 1;
    int32_t Scroll_X = 0;
    QFont Font;
    QFont Font_Selected;
    QRgb BackColor = 0xFFFFFFFF;  // the control's own back colour
    std::function<QRgb(OLE_COLOR)> Color;
    bool Scroll_Buttons = false;  // strip with scroll buttons (its first base line)
    Tab_Layout Layout;
    // The host's picture under the strip, when the strip takes its background from it.
    QImage Background;
};

// Paints the strip (already sized Strip_Width x Strip_Height) from the tab rectangles.
void Paint_Strip(QImage& strip, const Tab_State& s, const Tab_Paint_Input& in);
