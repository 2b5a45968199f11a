#pragma once
// The arithmetic of the progress bar, free of any widget: the bar area
// inside border and ring, the filled bar for a value, and the running block
// of working mode.
#include <optional>

struct Bar_Geometry {
    int Bar_Inset = 0;         // from the control's edge to the bar area
    int Bar_Inner_Width = 0;   // right minus left edge of the bar area
    int Bar_Inner_Height = 0;  // bottom minus top of the bar area
    int Block_Width = 0;       // of the running block
};

// The filled box: corners (X, Y) and (X + Width, Y + Height), both included.
struct Bar_Rect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool Visible = false;
};

Bar_Geometry Bar_Geometry_Of(double scale_width, double scale_height, bool BorderDraw, bool InnerFrame,
                             int workingProzent);

// The smallest size a bar keeps: its height from what it draws, 20 pixels wide.
int Bar_Minimum_Height(bool InnerBorderDraw, bool InnerFrame, bool BorderDraw);
constexpr int Bar_Minimum_Width = 20;

// The width of the filled bar for a value. A range given the wrong way round
// is read the right way round and a value outside it is held at its ends;
// the stored values stay as they are. No width for an empty range (min equal
// to max): the bar keeps its previous picture.
std::optional<int> Bar_Value_Width(const Bar_Geometry& g, double min, double max, double value);

// The block at position p (its right end, from the bar area's left edge).
Bar_Rect Bar_Block(const Bar_Geometry& g, int p);
// The block standing still in the middle (working mode in a designer).
Bar_Rect Bar_Block_Still(const Bar_Geometry& g);
// The next block position after a tick of step pixels.
int Bar_Next_Block_Pos(const Bar_Geometry& g, int p, int step);
