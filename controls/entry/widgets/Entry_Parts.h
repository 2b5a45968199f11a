#pragma once
// The suite's own controls that the entry controls place as their parts: the
// captioned lines of the frame (Line_links, Line_rechts, Line_oben,
// Line_unten, the spin box's Line_mitte) and the chevron buttons at the
// right end (Up_Button, Down_Button), set up as designed.
#include "controls/display/line/UVO_2013_Line.h"
#include "controls/switch/button/UVO_2013_Button.h"

#include <QImage>
#include <optional>

class Ole_Control;

enum class Frame_Direction { Horizontal, Vertical };

// A frame line placed on host (hidden until the layout shows it): a captioned
// line without caption, fades or auto-sizing. It sizes its own thickness to
// its one visible line; with its design settings only its second line shows,
// in its own colour 0xCB8C6A, whatever colour 1 the host gives it.
UVO_2013_Line_* Place_Frame_Line(Ole_Control& host, Frame_Direction direction, const QString& name);

// Moves a placed line in the host's pixels; its height stays when not given.
void Move_Frame_Line(UVO_2013_Line_& line, int left, int top, int width, std::optional<int> height = {});

// Colour 1, the lines brought to the front and shown, or hidden. A line of
// a disabled control shows in the grey of a disabled button's border.
void Show_Frame_Line(UVO_2013_Line_& line, OLE_COLOR color_1, bool enabled = true);
void Hide_Frame_Line(UVO_2013_Line_& line);
// The line's colour for its control's enabled state (as Show_Frame_Line).
void Tint_Frame_Line(UVO_2013_Line_& line, bool enabled);

// A disabled entry control looks like a disabled button of the suite: its
// field filled with the button's disabled grey, its frame in the grey of the
// button's disabled border, its text in the system's grey text colour.
inline constexpr OLE_COLOR Disabled_Field_Color = 0xF2F2F2;   // RGB(242, 242, 242)
inline constexpr OLE_COLOR Disabled_Border_Color = 0xD9D9D9;  // RGB(217, 217, 217)
inline constexpr OLE_COLOR Frame_Line_Color = 0xCB8C6A;       // the lines' own colour 2

enum class Chevron { Up, Down };

// The 16 x 16 chevron picture, greys RGB(110, 110, 110) and RGB(120, 120, 120)
// on a transparent ground; at dichte device pixels per pixel.
QImage Chevron_Image(Chevron chevron, qreal dichte = 1);

// A picture-only toolbar button placed on host (no focus of its own), its
// picture the chevron.
UVO_2013_Button_* Place_Chevron_Button(Ole_Control& host, Switch_Module& module, Chevron chevron, const QString& name,
                                       int width_pixels, bool visible);
