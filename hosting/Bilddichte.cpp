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

namespace {
namespace hier {

// Qt shows a widget from the device pixel nearest its corner, halves up.
qreal Nächste_Kante(qreal v) { return std::floor(v + 0.5); }

}  // namespace hier
}  // namespace

QPointF Lage_Von(QPointF ecke)
{
    return QPointF(ecke.x() - hier::Nächste_Kante(ecke.x()), ecke.y() - hier::Nächste_Kante(ecke.y()));
}

void Auf_Lage(QPainter& painter, QPointF lage)
{
    const QPaintDevice* bild = painter.device();
    if (!lage.isNull() && bild) painter.translate(lage / bild->devicePixelRatio());
}

QRect Geräte_Pixel(const QImage& bild, const QRect& r, QPointF lage)
{
    const qreal d = bild.devicePixelRatio();
    if (d == 1 && lage.isNull()) return r.intersected(bild.rect());
    // A pixel's edges fall where the painter's do: each edge rounded.
    auto kante = [d](int v, qreal l) { return int(hier::Nächste_Kante(v * d + l)); };
    return QRect(QPoint(kante(r.left(), lage.x()), kante(r.top(), lage.y())),
                 QPoint(kante(r.right() + 1, lage.x()) - 1, kante(r.bottom() + 1, lage.y()) - 1))
        .intersected(bild.rect());
}

void Pixel_Füllen(QImage& bild, const QRect& r, QRgb color, QPointF lage)
{
    const QRect g = Geräte_Pixel(bild, r, lage);
    for (int y = g.top(); y <= g.bottom(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        std::fill(zeile + g.left(), zeile + g.right() + 1, color);
    }
}
