#pragma once
// Pictures the program draws once and shows again (a control's surface, the
// print preview) are kept in the device pixels of the screen that shows
// them: on a screen scaled by 1.25 to 2 they are as sharp as what Qt draws
// itself, not a smaller picture stretched. Their coordinates stay the
// widget's pixels; a painter on such a picture scales by its density.
#include <QImage>

class QPainter;

// The device pixels per pixel of what painter draws on: the screen's in a
// widget's paint event, the picture's where a widget is rendered into one.
qreal Bilddichte(const QPainter& painter);

// Makes bild a picture of size pixels at dichte device pixels per pixel,
// its device pixels rounded up so that it covers the whole size; a picture
// that is so already is kept as it is. True when bild was made anew (its
// pixels are then undefined).
bool Bild_Anpassen(QImage& bild, QSize size, qreal dichte, QImage::Format format);

// Where a widget's picture stands on its window's device pixels. A widget
// whose corner falls between two device pixels (at 1.25, every widget at an
// odd number of pixels from the window's corner) is shown from the nearest
// device pixel, and only the device pixels whose middle it covers are shown:
// at one place a widget 27 pixels high shows 34 rows at 1.25, at another 33.
// A picture that leaves its widget's grid so (by lage, the fraction of a
// device pixel, -0.5 to under 0.5, by which the corner lies past the pixel
// it is shown from) keeps its last row and column in view, which a frame
// round its edge needs. Lage_Von gives it for a corner at ecke device pixels.
QPointF Lage_Von(QPointF ecke);

// A painter on a picture kept so draws its pixels where the picture's
// device pixels show them (lage as for Geräte_Pixel).
void Auf_Lage(QPainter& painter, QPointF lage);

// The device pixels of bild that its pixel rectangle r covers, inside the
// picture (r itself at density 1): what a pixel of the widget's grid becomes
// where a control sets pixels without a painter; lage where the picture is
// shown off the device grid.
QRect Geräte_Pixel(const QImage& bild, const QRect& r, QPointF lage = {});

// Sets the device pixels of bild that its pixel rectangle r covers to
// color, as they are (a picture of 32-bit pixels).
void Pixel_Füllen(QImage& bild, const QRect& r, QRgb color, QPointF lage = {});
