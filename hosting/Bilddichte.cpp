#include "hosting/Bilddichte.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

qreal Bilddichte(const QPainter& painter)
{
    // The engine's device is the one painted on (a widget's painter is
    // redirected to its window's backing store or to the picture it is
    // rendered into).
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* ziel = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return ziel ? ziel->devicePixelRatio() : 1.0;
}

bool Bild_Anpassen(QImage& bild, QSize size, qreal dichte, QImage::Format format)
{
    if (!(dichte > 0)) dichte = 1;
    const QSize geräte(int(std::ceil(size.width() * dichte - 1e-6)), int(std::ceil(size.height() * dichte - 1e-6)));
    if (!bild.isNull() && bild.size() == geräte && bild.devicePixelRatio() == dichte && bild.format() == format)
        return false;
    bild = QImage(geräte, format);
    bild.setDevicePixelRatio(dichte);
    return true;
}

QRect Geräte_Pixel(const QImage& bild, const QRect& r)
{
    const qreal d = bild.devicePixelRatio();
    if (d == 1) return r.intersected(bild.rect());
    // A pixel's edges fall where the painter's do: each edge rounded.
    auto kante = [d](int v) { return int(std::lround(v * d)); };
    return QRect(QPoint(kante(r.left()), kante(r.top())), QPoint(kante(r.right() + 1) - 1, kante(r.bottom() + 1) - 1))
        .intersected(bild.rect());
}

void Pixel_Füllen(QImage& bild, const QRect& r, QRgb color)
{
    const QRect g = Geräte_Pixel(bild, r);
    for (int y = g.top(); y <= g.bottom(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        std::fill(zeile + g.left(), zeile + g.right() + 1, color);
    }
}
