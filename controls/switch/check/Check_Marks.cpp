#include "controls/switch/check/Check_Marks.h"

#include "hosting/Bilddichte.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
namespace hier {

// The marks at dichte device pixels per pixel of their 16 x 16 grid; a
// device pixel belongs to the part its centre lies in.
QImage Box(bool white, qreal dichte)
{
    QImage image;
    Bild_Anpassen(image, QSize(16, 16), dichte, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb frame = qRgb(100, 100, 100);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double u = (x + 0.5) / dichte, v = (y + 0.5) / dichte;
            if (u < 1 || u >= 15 || v < 1 || v >= 15) continue;
            const bool border = u < 3 || u >= 13 || v < 3 || v >= 13;
            if (border)
                image.setPixel(x, y, frame);
            else if (white)
                image.setPixel(x, y, qRgb(255, 255, 255));
        }
    return image;
}

QImage Ticked(bool white, qreal dichte)
{
    QImage image = Box(white, dichte);
    const QRgb black = qRgb(0, 0, 0);
    if (dichte == 1) {
        // Short stroke down to the right, long stroke up to the right, two pixels thick.
        const int points[][2] = {{4, 7}, {5, 8}, {6, 9}, {7, 8}, {8, 7}, {9, 6}, {10, 5}, {11, 4}};
        for (const auto& p : points) {
            image.setPixel(p[0], p[1], black);
            image.setPixel(p[0], p[1] + 1, black);
        }
        return image;
    }
    // The same strokes at the screen's density: two pixels high in each
    // column, from the left of column 4 to the right of column 11.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgb(black), std::sqrt(2.0), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPainterPath haken(QPointF(4, 7.5));
    haken.lineTo(6.5, 10);
    haken.lineTo(12, 4.5);
    p.drawPath(haken);
    return image;
}

Picture_Ref Mark(QImage (*zeichnen)(bool, qreal), bool white)
{
    return New_Picture([zeichnen, white](qreal dichte) { return zeichnen(white, dichte); }, Std_Picture::Kind::Icon);
}

}  // namespace hier
}  // namespace

Check_Marks Check_Marks::Make()
{
    Check_Marks m;
    m.Value_0_White = hier::Mark(hier::Box, true);
    m.Value_0_Clear = hier::Mark(hier::Box, false);
    m.Value_1_White = hier::Mark(hier::Ticked, true);
    m.Value_1_Clear = hier::Mark(hier::Ticked, false);
    return m;
}
