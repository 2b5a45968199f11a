#include "controls/switch/check/Check_Marks.h"

namespace {

QImage Box(bool white)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb frame = qRgb(100, 100, 100);
    for (int y = 1; y <= 14; ++y)
        for (int x = 1; x <= 14; ++x) {
            const bool border = x <= 2 || x >= 13 || y <= 2 || y >= 13;
            if (border)
                image.setPixel(x, y, frame);
            else if (white)
                image.setPixel(x, y, qRgb(255, 255, 255));
        }
    return image;
}

QImage Ticked(bool white)
{
    QImage image = Box(white);
    const QRgb black = qRgb(0, 0, 0);
    // Short stroke down to the right, long stroke up to the right, two pixels thick.
    const int points[][2] = {{4, 7}, {5, 8}, {6, 9}, {7, 8}, {8, 7}, {9, 6}, {10, 5}, {11, 4}};
    for (const auto& p : points) {
        image.setPixel(p[0], p[1], black);
        image.setPixel(p[0], p[1] + 1, black);
    }
    return image;
}

}  // namespace

Check_Marks Check_Marks::Make()
{
    Check_Marks m;
    m.Value_0_White = New_Picture(Box(true), Std_Picture::Kind::Icon);
    m.Value_0_Clear = New_Picture(Box(false), Std_Picture::Kind::Icon);
    m.Value_1_White = New_Picture(Ticked(true), Std_Picture::Kind::Icon);
    m.Value_1_Clear = New_Picture(Ticked(false), Std_Picture::Kind::Icon);
    return m;
}
