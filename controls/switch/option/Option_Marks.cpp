#include "controls/switch/option/Option_Marks.h"

#include "hosting/Bilddichte.h"

#include <cmath>

namespace {
namespace hier {

// Distance of a point of the 16 x 16 grid from its centre (8, 8); the round
// mark spans pixels 1 to 14.
double Distance(double u, double v)
{
    const double dx = u - 8.0, dy = v - 8.0;
    return std::sqrt(dx * dx + dy * dy);
}

// At dichte device pixels per pixel: a device pixel belongs to the ring or
// the dot its centre lies in.
QImage Ring(bool white, bool dot, qreal dichte)
{
    QImage image;
    Bild_Anpassen(image, QSize(16, 16), dichte, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double d = Distance((x + 0.5) / dichte, (y + 0.5) / dichte);
            if (d > 7.0) continue;
            if (d > 5.0)
                image.setPixel(x, y, qRgb(100, 100, 100));
            else if (dot && d <= 3.0)
                image.setPixel(x, y, qRgb(0, 0, 0));
            else if (white)
                image.setPixel(x, y, qRgb(255, 255, 255));
        }
    return image;
}

Picture_Ref Mark(bool white, bool dot)
{
    return New_Picture([white, dot](qreal dichte) { return Ring(white, dot, dichte); }, Std_Picture::Kind::Icon);
}

}  // namespace hier
}  // namespace

Check_Marks Make_Option_Marks()
{
    Check_Marks m;
    m.Value_0_White = hier::Mark(true, false);
    m.Value_0_Clear = hier::Mark(false, false);
    m.Value_1_White = hier::Mark(true, true);
    m.Value_1_Clear = hier::Mark(false, true);
    return m;
}
