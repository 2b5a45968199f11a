/*
 * Derives a line's height and first row from label measures, and steps evenly between two colours,
 * rounding halves to the even neighbour.
 */
#include "controls/display/line/Line_Layout.h"

#include <algorithm>

Line_Rows Line_Rows_Of(bool caption_shown, double label_height, double label_top, int visible_lines)
{
    Line_Rows r;
    int h = caption_shown ? Round_Even(label_height + label_top) : 0;
    if (h == 0) h = visible_lines;
    if (h == 0) h = 1;
    // A caption that rounds to zero height falls back to the line count, and then to 1.
    r.Height = h;
    r.First_Row = caption_shown ? Round_Even(label_height / 2.0 + label_top - visible_lines / 2.0) : -1;
    return r;
}

std::vector<QRgb> Fade_Colors(QRgb start, QRgb line, double length, int fade_length)
{
    if (fade_length < 2) return {};
    const int m = Round_Even(length / fade_length);
    if (m < 1) return {};
    const int s[3] = {qRed(start), qGreen(start), qBlue(start)};
    const int c[3] = {qRed(line), qGreen(line), qBlue(line)};
    float d[3];
    for (int k = 0; k < 3; ++k) d[k] = static_cast<float>(c[k] - s[k]) / static_cast<float>(m);
    std::vector<QRgb> colors;
    colors.reserve(m);
    for (int i = 0; i < m; ++i) {
        int v[3];
        for (int k = 0; k < 3; ++k) {
            // The last colour stays one step short of the line colour: m = 12 takes red from 240
            // to 117, not 106.
            const float x = static_cast<float>(s[k]) + d[k] * static_cast<float>(i);
            v[k] = std::clamp(Round_Even(x), 0, 255);
        }
        colors.push_back(qRgb(v[0], v[1], v[2]));
    }
    return colors;
}
