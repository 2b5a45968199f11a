#include "hosting/Standbild.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <cmath>
#include <cstring>

Standbild::Standbild(QWidget* parent) : QWidget(parent) {}

void Standbild::Setzen(Stand stand)
{
    stand_ = stand;
    // While it keeps the window's pixels, Qt must paint nothing beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, stand == Stand::Wartet);
    update();
}

void Standbild::Festhalten()
{
    const QWidget* fenster = window();
    const QBackingStore* speicher = fenster->backingStore();
    speicher_größe_ = speicher ? speicher->size() : QSize();
    speicher_dichte_ = fenster->devicePixelRatioF();
    Setzen(Stand::Wartet);
}

void Standbild::Leeren() { Setzen(Stand::Leer); }

bool Standbild::Aus_Fenster_Kopieren(const QPainter& painter)
{
    // The painter draws into the window's pixels only in a paint of the
    // window itself (not where the window is rendered into a picture).
    QWidget* fenster = window();
    QBackingStore* speicher = fenster->backingStore();
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* gerät = engine ? engine->paintDevice() : nullptr;
    if (!speicher || !gerät || gerät != speicher->paintDevice() || gerät->devType() != QInternal::Image ||
        speicher_größe_.isEmpty() || speicher->size() != speicher_größe_ ||
        fenster->devicePixelRatioF() != speicher_dichte_)
        return false;
    const QImage& pixel = *static_cast<const QImage*>(gerät);
    // A window with an alpha channel (on Wayland, where Qt draws the frame
    // into the window) has the part about to be painted cleared before the
    // paint: what the screen showed there is gone, and a copy would be a
    // black bar over the control.
    if (pixel.hasAlphaChannel()) return false;
    const qreal d = pixel.devicePixelRatio();
    const QPoint ecke = mapTo(fenster, QPoint(0, 0));
    const QRect r = QRect(QPoint(int(std::lround(ecke.x() * d)), int(std::lround(ecke.y() * d))),
                          QSize(int(std::ceil(width() * d - 1e-6)), int(std::ceil(height() * d - 1e-6))))
                        .intersected(pixel.rect());
    if (r.isEmpty()) return false;
    if (bild_.size() != r.size() || bild_.format() != pixel.format()) bild_ = QImage(r.size(), pixel.format());
    bild_.setDevicePixelRatio(d);
    const int bytes = r.width() * pixel.depth() / 8, links = r.left() * pixel.depth() / 8;
    for (int y = 0; y < r.height(); ++y)
        std::memcpy(bild_.scanLine(y), pixel.constScanLine(r.top() + y) + links, size_t(bytes));
    return true;
}

void Standbild::paintEvent(QPaintEvent*)
{
    if (stand_ == Stand::Leer) return;
    QPainter p(this);
    if (stand_ == Stand::Wartet) {
        // Copied, the pixels stand where they are; gone, the cover stands
        // aside, and what lies under it is painted next.
        const bool kopiert = Aus_Fenster_Kopieren(p);
        p.end();
        if (kopiert)
            stand_ = Stand::Bild;
        else
            Leeren();
        return;
    }
    // Where a label puts its picture: at the left, centred in height.
    const QRect ziel = QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                           bild_.deviceIndependentSize().toSize(), rect());
    p.drawImage(ziel.topLeft(), bild_);
}
