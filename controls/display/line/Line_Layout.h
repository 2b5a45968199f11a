#pragma once
// The arithmetic of the captioned line, free of any widget: how tall a
// horizontal line is and on which row its first line lies, and the colours
// of its faded ends.
#include "hosting/Ole_Types.h"

#include <QRgb>
#include <vector>

struct Line_Rows {
    int Height = 1;      // of a horizontal line; the width of a vertical one
    int First_Row = -1;  // the row before the first visible line
};

// caption_shown: the caption label is visible, label_height and label_top its
// size and place in pixels; visible_lines: how many of the three lines show.
Line_Rows Line_Rows_Of(bool caption_shown, double label_height, double label_top, int visible_lines);

// The colours of one faded end, from the start colour (the background) over
// m pixels towards the line colour, m = rounded (length / fade_length); empty
// when the line stays solid (fade length below 2) or m is below 1. Both
// colours are plain RGB.
std::vector<QRgb> Fade_Colors(QRgb start, QRgb line, double length, int fade_length);
