/*
 * Computes in whole pixels where a bar's filled part or travelling block lies, without drawing
 * anything. Bar_Geometry_Of comes first, as its inset, inner size and block width feed the value
 * and block functions. Nothing is kept between calls, so the caller holds the block position and
 * passes it back in.
 */
#include "controls/display/bar/Bar_Geometry.h"

#include "hosting/Ole_Types.h"

#include <cmath>
#include <utility>

Bar_Geometry Bar_Geometry_Of(double scale_width, double scale_height, bool BorderDraw, bool InnerFrame,
                             int workingProzent)
{
    Bar_Geometry g;
    g.Bar_Inset = (BorderDraw ? 1 : 0) + (InnerFrame ? 1 : 0);
    const int bottom = Round_Even(scale_height - 1 - g.Bar_Inset);
    const int right = Round_Even(scale_width - 1 - g.Bar_Inset);
    // With a width of 102 and both borders the inset is 2, right is 99 and the inner width 97.
    g.Bar_Inner_Width = right - g.Bar_Inset;
    g.Bar_Inner_Height = bottom - g.Bar_Inset;
    g.Block_Width = Round_Even(static_cast<double>(workingProzent) * g.Bar_Inner_Width / 100.0);
    return g;
}

int Bar_Minimum_Height(bool InnerBorderDraw, bool InnerFrame, bool BorderDraw)
{
    return (InnerBorderDraw ? 4 : 2) + (InnerFrame ? 2 : 0) + (BorderDraw ? 2 : 0);
}

std::optional<int> Bar_Value_Width(const Bar_Geometry& g, double min, double max, double value)
{
    if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(value)) return std::nullopt;
    if (min > max) std::swap(min, max);
    if (max == min) return std::nullopt;
    if (value < min) value = min;
    if (value > max) value = max;
    const double w = g.Bar_Inner_Width * (value - min) / (max - min);
    // Finite limits can still overflow in the difference or the product.
    if (!std::isfinite(w)) return std::nullopt;
    return Round_Even(w);
}

Bar_Rect Bar_Block(const Bar_Geometry& g, int p)
{
    Bar_Rect r;
    r.Y = g.Bar_Inset;
    r.Height = g.Bar_Inner_Height;
    // p is the block's right edge within the inner area. For a block of 30 in 100, p = 10 shows 10
    // pixels and p = 110 shows 20.
    const int b = g.Block_Width;
    if (p < b) {
        // The block enters at the left edge.
        r.X = g.Bar_Inset;
        r.Width = p;
        r.Visible = p != 0;
    } else if (p > g.Bar_Inner_Width) {
        // The block leaves at the right edge.
        r.X = g.Bar_Inset + p - b;
        r.Width = b - (p - g.Bar_Inner_Width);
        r.Visible = r.Width != 0;
    } else {
        r.X = g.Bar_Inset + p - b;
        r.Width = b;
        r.Visible = true;
    }
    return r;
}

Bar_Rect Bar_Block_Still(const Bar_Geometry& g)
{
    Bar_Rect r;
    r.Y = g.Bar_Inset;
    r.Height = g.Bar_Inner_Height;
    r.Width = g.Block_Width;
    r.X = Round_Even((g.Bar_Inner_Width - g.Block_Width) / 2.0 + g.Bar_Inset);
    r.Visible = true;
    return r;
}

int Bar_Next_Block_Pos(const Bar_Geometry& g, int p, int step)
{
    p += step;
    // Restarts at 1, because a block at 0 is invisible.
    if (p > g.Block_Width + g.Bar_Inner_Width) p = 1;
    return p;
}
