/*
 * Paints five small pictures in code with QPainter, so no image files have to be loaded. Each
 * picture function takes a fresh transparent canvas from one helper, draws on it in pixel
 * coordinates and returns the image by value. Nothing is cached or shared between calls, so a
 * caller may alter its copy freely, and every call paints anew.
 */
#include "controls/display/color/Color_Icons.h"

#include <QPainter>

namespace {
namespace hier {
QImage Blank()
{
    QImage img(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without this fill the background would show garbage.
    img.fill(Qt::transparent);
    return img;
}
}  // namespace hier
}  // namespace

QImage Bucket_Icon()
{
    QImage img = hier::Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Moving the origin to the centre first makes the rotation tilt the bucket about the middle of
    // the picture.
    p.translate(8, 8);
    p.rotate(-25);
    p.setPen(QPen(QColor(40, 90, 150), 1));
    p.setBrush(QColor(150, 200, 240));
    p.drawRect(QRectF(-4.5, -3.5, 8, 9));
    p.setBrush(Qt::NoBrush);
    // Arc angles count in sixteenths of a degree: 0 to 2880 is the upper half of the ellipse.
    p.drawArc(QRectF(-3.5, -7, 6, 7), 0, 180 * 16);
    p.resetTransform();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 210));
    p.drawEllipse(QRectF(11, 9, 3.5, 5));
    return img;
}

QImage Chevron_Icon()
{
    QImage img = hier::Blank();
    QPainter p(&img);
    p.setPen(QPen(QColor(110, 110, 110), 1));
    // The second pass, one pixel lower, thickens the stroke: the tips lie at (8, 9) and (8, 10).
    for (int k = 0; k < 2; ++k) {
        p.drawLine(5, 6 + k, 8, 9 + k);
        p.drawLine(8, 9 + k, 11, 6 + k);
    }
    return img;
}

QImage Check_Mark_Icon()
{
    QImage img = hier::Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 150, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    return img;
}

QImage Cross_Icon()
{
    QImage img = hier::Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 80, 190), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
    return img;
}

QImage Palette_Icon()
{
    QImage img = hier::Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 110, 170), 1));
    p.setBrush(QColor(170, 210, 240));
    p.drawEllipse(QRectF(1.5, 2.5, 13, 11));
    p.setPen(Qt::NoPen);
    const QColor dots[] = {QColor(220, 40, 40), QColor(40, 160, 40), QColor(40, 60, 220), QColor(240, 200, 30)};
    const QPointF at[] = {QPointF(5, 6), QPointF(8.5, 5), QPointF(11.5, 7), QPointF(5.5, 10)};
    // Colours and centres are paired by index, so both arrays need four entries.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(at[i], 1.4, 1.4);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, 10.5), 1.6, 1.6);
    return img;
}
