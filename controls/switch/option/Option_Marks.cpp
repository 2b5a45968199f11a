#include "controls/switch/option/Option_Marks.h"

#include <cmath>

namespace {

// Distance of a pixel's centre from the icon's centre (8, 8) in the 16 x 16 grid
// whose round mark spans pixels 1 to 14.
double Distance(int x, int y)
{
    const double dx = x + 0.5 - 8.0, dy = y + 0.5 - 8.0;
    return std::sqrt(dx * dx + dy * dy);
}

QImage Ring(bool white, bool dot)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double d = Distance(x, y);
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

}  // namespace

Check_Marks Make_Option_Marks()
{
    Check_Marks m;
    m.Value_0_White = New_Picture(Ring(true, false), Std_Picture::Kind::Icon);
    m.Value_0_Clear = New_Picture(Ring(false, false), Std_Picture::Kind::Icon);
    m.Value_1_White = New_Picture(Ring(true, true), Std_Picture::Kind::Icon);
    m.Value_1_Clear = New_Picture(Ring(false, true), Std_Picture::Kind::Icon);
    return m;
}
