/*
 * Paints a tab strip into an image from rectangles laid out beforehand, and fills surfaces with
 * two-colour gradients. Paint_Strip fills the ground, lays the background picture over it, draws
 * the tabs in view from left to right and closes with the base lines. Later drawing covers earlier
 * drawing, and neighbouring tabs share a column, so the order of the steps decides which colour
 * remains. Many coordinates count on Image_Line leaving out its end point. The tab state is only
 * read here.
 */
#include "controls/tab2/Tab_Paint.h"

#include "hosting/Bilddichte.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
namespace hier {

// The strip's pixel drawing works on the control's pixels; a picture kept at
// a scaled screen's density gets the device pixels each of them covers.
int Width_Of(const QImage& image) { return int(image.deviceIndependentSize().width()); }
int Height_Of(const QImage& image) { return int(image.deviceIndependentSize().height()); }

void Set_Pixel(QImage& image, int x, int y, QRgb color) { Pixel_Füllen(image, QRect(x, y, 1, 1), color); }

QRgb Rgb_Of(float r, float g, float b)
{
    // qRgb keeps just the low 8 bits of a channel, so without the clamp a gradient that runs down
    // to -1 would come out as 255.
    auto c = [](float v) { return std::clamp(Round_Even(v), 0, 255); };
    return qRgb(c(r), c(g), c(b));
}

}  // namespace hier
}  // namespace

void Image_Line(QImage& image, int x1, int y1, int x2, int y2, QRgb color)
{
    const int dx = x2 > x1 ? 1 : (x2 < x1 ? -1 : 0);
    const int dy = y2 > y1 ? 1 : (y2 < y1 ? -1 : 0);
    if (dx && dy) {
        QPainter p(&image);
        p.setPen(QColor::fromRgb(color));
        // The end is pulled back one step on both axes: (0,0) to (3,3) is drawn as far as (2,2).
        p.drawLine(x1, y1, x2 - dx, y2 - dy);
        return;
    }
    if (!dx && !dy) return;
    // Across or down, from the first point up to the last but one, only
    // where it lies in the image (a base line may run far beyond it).
    const bool across = dx != 0;
    const int fixed = across ? y1 : x1;
    if (fixed < 0 || fixed >= (across ? hier::Height_Of(image) : hier::Width_Of(image))) return;
    // The end point is dropped before the ends are sorted, so it is the right one in either
    // direction: from 5 to 2 the pixels 3, 4 and 5 are set.
    int a = across ? x1 : y1, b = across ? x2 - dx : y2 - dy;
    if (a > b) std::swap(a, b);
    a = std::max(a, 0);
    b = std::min(b, (across ? hier::Width_Of(image) : hier::Height_Of(image)) - 1);
    if (a > b) return;
    Pixel_Füllen(image, across ? QRect(QPoint(a, fixed), QPoint(b, fixed)) : QRect(QPoint(fixed, a), QPoint(fixed, b)),
                 color);
}

void Image_Box(QImage& image, int x1, int y1, int x2, int y2, QRgb color)
{
    // The corners may come in any order. Both count, so (3,1) to (1,4) fills 3 columns and 4 rows.
    Pixel_Füllen(image, QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                 color);
}

void draw_Dotted_RECT(QImage& image, const Tab_Rect& r, QRgb color, int offset_x)
{
    int last = r.Left;
    for (int x = r.Left; x <= r.Right; x += 2) hier::Set_Pixel(image, x - offset_x, r.Top, color), last = x;
    // If the last dot fell short of the corner, the next side starts one pixel past it. With Left
    // 0 and Right 5 the top has dots at 0, 2 and 4, so the right side begins at Top + 1. The other
    // corners work alike.
    int y = last < r.Right ? r.Top + 1 : r.Top;
    last = y;
    for (; y <= r.Bottom; y += 2) hier::Set_Pixel(image, r.Right - offset_x, y, color), last = y;
    int x = last < r.Bottom ? r.Right - 1 : r.Right;
    last = x;
    for (; x >= r.Left; x -= 2) hier::Set_Pixel(image, x - offset_x, r.Bottom, color), last = x;
    y = last > r.Left ? r.Bottom - 1 : r.Bottom;
    for (; y >= r.Top; y -= 2) hier::Set_Pixel(image, r.Left - offset_x, y, color);
}

Farbverlauf_Scheme Farbverlauf_Colors(int16_t scheme)
{
    switch (scheme) {
    case 1: return {{255, 255, 255}, {244, 243, 238}};
    case 2: return {{243, 244, 247}, {238, 233, 213}};
    case 3: return {{255, 255, 255}, {238, 233, 213}};
    default: return {{252, 252, 254}, {244, 243, 238}};
    }
}

std::vector<QRgb> Linear_Farbverlauf(int16_t scheme, int32_t n)
{
    std::vector<QRgb> lines;
    if (n <= 0) return lines;
    const Farbverlauf_Scheme c = Farbverlauf_Colors(scheme);
    float v[3], step[3];
    for (int k = 0; k < 3; ++k) {
        v[k] = static_cast<float>(c.Start[k]);
        // The end colour itself is not reached, as the last line has taken only n - 1 steps.
        // Scheme 1 over 11 lines lowers red by 1 a line, from 255 to 245, while the scheme ends at
        // 244.
        step[k] = static_cast<float>(c.Start[k] - c.End[k]) / static_cast<float>(n);
    }
    lines.reserve(static_cast<size_t>(n));
    for (int32_t p = 0; p < n; ++p) {
        lines.push_back(hier::Rgb_Of(v[0], v[1], v[2]));
        for (int k = 0; k < 3; ++k) v[k] -= step[k];
    }
    return lines;
}

void Draw_Farbverlauf(QImage& image, QRgb clear_color, int32_t direction, int16_t scheme, float spread)
{
    // This must stay ahead of the fill, or a refused direction would still clear the image.
    if (direction < 0 || direction > 7) return;
    image.fill(clear_color);
    const int w = hier::Width_Of(image), h = hier::Height_Of(image);
    if (direction <= 3) {
        const bool rows = direction <= 1;
        const std::vector<QRgb> lines = Linear_Farbverlauf(scheme, rows ? h : w);
        const int n = static_cast<int>(lines.size());
        for (int k = 0; k < n; ++k) {
            // The colours keep their order and only the place changes: over 20 rows, direction 1
            // puts colour 0 on row 19.
            const int p = (direction == 0 || direction == 2) ? k : n - 1 - k;
            // The lines run to w or h, one beyond the image, because Image_Line leaves out the end
            // point.
            if (rows)
                Image_Line(image, 0, p, w, p, lines[static_cast<size_t>(k)]);
            else
                Image_Line(image, p, 0, p, h, lines[static_cast<size_t>(k)]);
        }
        return;
    }
    const Farbverlauf_Scheme c = Farbverlauf_Colors(scheme);
    // The radius is the image's diagonal plus 1, so the circles reach the opposite corner: 30 x 40
    // pixels give 51.
    const int R = Round_Even(std::abs(std::sqrt(double(w) * w + double(h) * h)) + 1);
    if (R <= 0) return;
    float v[3], step[3];
    for (int k = 0; k < 3; ++k) {
        v[k] = static_cast<float>(c.Start[k]);
        step[k] = static_cast<float>(c.Start[k] - c.End[k]) / static_cast<float>(R);
    }
    const QPoint corner = direction == 4   ? QPoint(0, 0)
                          : direction == 5 ? QPoint(w - 1, 0)
                          : direction == 6 ? QPoint(0, h - 1)
                                           : QPoint(w - 1, h - 1);
    QPainter p(&image);
    for (int k = 0; k <= R; ++k) {
        // The pen is 2 wide so that circles whose radii differ by 1 overlap.
        p.setPen(QPen(QColor::fromRgb(hier::Rgb_Of(v[0], v[1], v[2])), 2));
        p.drawEllipse(corner, k, k);
        // The step grows with k, so the colour changes slowly near the corner and faster further
        // out. The weights k / R before the last circle add up to (R - 1) / 2, so a spread of 2
        // ends just short of the end colour and a spread of 4 goes about twice as far.
        for (int j = 0; j < 3; ++j) v[j] -= static_cast<float>(k) / static_cast<float>(R) * spread * step[j];
    }
}

namespace {
namespace hier {

// A colour run down one column. Per_Row is in effect the fall over the whole run: 5 over 10 rows
// takes off 0.5 a row.
struct Run_Colors {
    float Start[3];
    float Per_Row[3];  // subtracted per row, before the division by the row count
};

void Highlight_Column(QImage& img, int x, int y_from, int y_to, const Run_Colors& c, int rows)
{
    if (rows <= 0) return;
    float v[3] = {c.Start[0], c.Start[1], c.Start[2]};
    for (int y = y_from; y <= y_to; ++y) {
        // A line from y to y + 1 sets a single pixel, since its end is left out.
        Image_Line(img, x, y, x, y + 1, Rgb_Of(v[0], v[1], v[2]));
        for (int k = 0; k < 3; ++k) v[k] -= c.Per_Row[k] / static_cast<float>(rows);
    }
}

}  // namespace hier
}  // namespace

void Paint_Strip(QImage& strip, const Tab_State& s, const Tab_Paint_Input& in)
{
    const Tab_Properties& p = s.P;
    const QRgb border = in.Color(p.BorderColor);
    const QRgb over = in.Color(p.BorderColor_Over);
    const int ox = in.Scroll_X;
    strip.fill(in.Color(p.BackColor_Tab));
    if (!in.Background.isNull()) {
        // This painter lives in its own block so that it has ended before the next one opens on
        // the same image.
        QPainter bg(&strip);
        bg.drawImage(0, 0, in.Background);
    }
    const int32_t upper = s.Upper();
    // With no tabs Upper() is 0, so the start drops to 0 and the loop paints element 0, the sample
    // tab.
    const int32_t start = std::min(in.Start, upper);
    const int strip_width = hier::Width_Of(strip);

    // It stays active through the loop, so lines drawn meanwhile must run straight across or down:
    // the slanted branch of Image_Line opens a second painter, and Qt allows one at a time on an
    // image.
    QPainter text(&strip);
    // Only the tabs the strip shows are painted: a long strip holds
    // thousands beyond its right end.
    const auto [from, to] = Tabs_In_View(s, start, ox, strip_width);
    for (int32_t i = from; i <= to; ++i) {
        const Tab_Record& t = s.Tab(i);
        const int L = t.Tab_Left - ox, T = t.Tab_Top, R = t.Tab_Right - ox, B = t.Tab_Bottom, M = t.Tab_Middle;
        const bool first = i == start, last = i == upper;
        const bool hovered = !t.selected && t.Mouse_Over && t.Enabled && t.Visible;
        // u and w are the row counts of the upper half (T + 2 to M - 1) and the lower half (M to B
        // - 1), as the loops below run them.
        const int u = M - T - 2, w = B - M;
        // A side next to the selected tab gets no highlight. Testing first and last before the
        // neighbour also keeps i - 1 and i + 1 inside the list.
        const bool left_highlight = first || !s.Tab(i - 1).selected;
        const bool right_highlight = last || !s.Tab(i + 1).selected;
        if (t.selected) {
            // The selected face gets no line along its bottom, so it opens onto the page below.
            Image_Box(strip, L, T, R, B, in.BackColor);
            Image_Line(strip, L, B, L, T, border);
            Image_Line(strip, L, T, R, T, border);
            Image_Line(strip, R, T, R, B, border);
            if (i == 1 && in.Scroll_Buttons) Image_Line(strip, -ox, B, L, B, border);
            // The rectangle is passed unshifted because draw_Dotted_RECT takes off ox itself;
            // shifting it here too would count the scroll twice.
            if (p.Focus_draw && t.Visible)
                draw_Dotted_RECT(
                    strip, Tab_Rect{t.Text_Left, t.Text_Top, t.Text_Left + t.Text_Width, t.Text_Top + t.Text_Height},
                    in.Color(t.Enabled ? p.BorderColor_Focus : p.ForeColor_Text_Disabled), ox);
        } else if (hovered) {
            // Column L is spared, as it is also the right edge of the tab before, which is already
            // painted.
            Image_Box(strip, L + 1, T, R, B, qRgb(250, 253, 254));
            float r = 234, g = 246, b = 253;
            for (int y = T + 2; y <= M - 1; ++y) {
                Image_Line(strip, L + 1, y, R, y, hier::Rgb_Of(r, g, b));
                r -= 2, g -= 1, b -= 0.1f;
            }
            // The extra drop makes the edge between the halves. With T 3 and M 13 red falls from
            // 234 to 220 on rows 5 to 12, then starts at 191 on row 13.
            r -= 27, g -= 10, b += 1;
            for (int y = M; y <= B - 1; ++y) {
                Image_Line(strip, L + 1, y, R, y, hier::Rgb_Of(r, g, b));
                r -= 3, g -= 1.5f, b -= 1;
            }
            const hier::Run_Colors up{{250, 253, 254}, {5, 2, 0}}, down{{239, 249, 254}, {6, 4, 2}};
            // -100000 stands for a side without a highlight and is skipped.
            for (int x : {left_highlight ? L + 1 : -100000, right_highlight ? R - 1 : -100000}) {
                if (x == -100000) continue;
                hier::Highlight_Column(strip, x, T + 2, M - 1, up, u);
                hier::Highlight_Column(strip, x, M, B - 1, down, w);
            }
            Image_Line(strip, L + 1, T, R, T, over);
            // The end is T - 1 so that row T is still set: the top line starts at L + 1 and leaves
            // that corner open.
            if (first) Image_Line(strip, L, B, L, T - 1, over);
            if (last) Image_Line(strip, R, T, R, B, over);
        } else {
            Image_Box(strip, L, T, R, B, qRgb(252, 252, 252));
            float c = 242;
            for (int y = T + 2; y <= M - 1; ++y) {
                Image_Line(strip, L, y, R, y, hier::Rgb_Of(c, c, c));
                c -= 1;
            }
            // With T 3 and M 13 the grey goes from 242 to 235 in the upper half and starts the
            // lower one at 220.
            c -= 14;
            for (int y = M; y <= B - 1; ++y) {
                Image_Line(strip, L, y, R, y, hier::Rgb_Of(c, c, c));
                c -= 1;
            }
            const hier::Run_Colors up{{252, 252, 252}, {3, 3, 3}}, down{{246, 246, 246}, {3, 3, 3}};
            for (int x : {left_highlight ? L + 1 : -100000, right_highlight ? R - 1 : -100000}) {
                if (x == -100000) continue;
                hier::Highlight_Column(strip, x, T + 2, M - 1, up, u);
                hier::Highlight_Column(strip, x, M, B - 1, down, w);
            }
            Image_Line(strip, L, B, L, T, border);
            Image_Line(strip, L, T, R, T, border);
            Image_Line(strip, R, T, R, B, border);
        }
        if (!t.selected) Image_Line(strip, L, B, R, B, border);
        // Caption: its top-left corner at (Text_Left, Text_Top).
        const QFont& font = t.selected ? in.Font_Selected : in.Font;
        text.setFont(font);
        // A tab whose Visible is false is still painted, with its caption in the disabled colour.
        text.setPen(QColor::fromRgb(in.Color(t.Enabled && t.Visible ? p.ForeColor_Text : p.ForeColor_Text_Disabled)));
        const QFontMetrics fm(font);
        // drawText expects the baseline, hence the ascent added to the top. The blanks belong to
        // the padded caption the layout measures.
        text.drawText(QPoint(t.Text_Left - ox, t.Text_Top + fm.ascent()), QLatin1Char(' ') + t.Text + QLatin1Char(' '));
        if (i == 1) {
            // Drawn after the face, so the left edge of tab 1 ends up in BorderColor even while it
            // is hovered.
            if (t.Mouse_Over) Image_Line(strip, L, B, L, T, border);
            if (L > 0) Image_Line(strip, -ox, B, L, B, border);
        }
    }
    // Base lines to the left of the first tab and to the right end of the strip.
    const Tab_Record& first = s.Tab(start);
    const Tab_Record& last = s.Tab(upper);
    Image_Line(strip, -ox, first.Tab_Bottom, first.Tab_Left - ox, first.Tab_Bottom, border);
    // If the last tab ends beyond the strip, nothing is drawn: from 800 back to a width of 300 the
    // line covers 301 to 800, which Image_Line clips away.
    Image_Line(strip, last.Tab_Right - ox, last.Tab_Bottom, strip_width, last.Tab_Bottom, border);
    text.end();
}
