// Draws the program's two pictures of data/Media: the splash
// (Start_2018.0.BMP, 460 x 250) and the about window's band
// (DIN_EN_1610_2018.0.bmp, 440 x 64). Both show their texts and the
// pictogram of a trench with its pipe in white on a ramp of dark blues, every
// blue dark enough that white text on it reads at 5 : 1 or more (WCAG's
// ratio; the lightest, RGB(70, 108, 168), gives 5.3). The boxes the texts
// and the pictogram stand in are those app/widgets/tests/media_bilder_test.cpp
// measures.
//
//     media_bilder ZIELORDNER
//
// Run by hand where the pictures change (`build/doku/media_bilder data/Media`);
// the build copies data/ as it is. Exit codes: 0 written, 2 wrong call, 6 a
// picture cannot be written.
#include "common/Aufruf.h"
#include "platform/Ausgabe_Datei.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
namespace hier {

const QColor Dunkel(42, 86, 143), Hell(70, 108, 168);
const QColor Füllung(255, 255, 255, 60), Sand(220, 200, 150), Rohr(230, 120, 40);

QFont Schrift(int pixel, bool fett)
{
    // The suite's design font where it is installed, its free stand-in
    // (hosting/Schriften.h) where not.
    QFont f;
    f.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixel);
    f.setBold(fett);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The trench (a trapezoid open at the top) with its bedding and the pipe in
// it, in the box (x, y, b, h): white outlines on the blue.
void Graben(QPainter& p, QRectF box)
{
    const double x = box.x(), y = box.y(), b = box.width(), h = box.height();
    const double schräge = b * 0.25;
    const QPolygonF graben({{x, y}, {x + b, y}, {x + b - schräge, y + h}, {x + schräge, y + h}});
    p.setPen(Qt::NoPen);
    p.setBrush(Füllung);
    p.drawPolygon(graben);
    // The bedding: the lowest fifth of the trench.
    const double sohle = h * 0.18;
    const double rand = schräge * sohle / h;
    p.setBrush(Sand);
    p.drawPolygon(QPolygonF({{x + schräge - rand, y + h - sohle},
                             {x + b - schräge + rand, y + h - sohle},
                             {x + b - schräge, y + h},
                             {x + schräge, y + h}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, std::max(1.5, b / 40), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF({{x, y}, {x + schräge, y + h}, {x + b - schräge, y + h}, {x + b, y}}));
    // The pipe on its bedding: an orange ring in a white one.
    const double r = h * 0.2;
    const QPointF mitte(x + b / 2, y + h - sohle - r * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(mitte, r, r);
    p.setBrush(Rohr);
    p.drawEllipse(mitte, r * 0.8, r * 0.8);
    p.setBrush(Qt::white);
    p.drawEllipse(mitte, r * 0.45, r * 0.45);
    p.setBrush(Rohr);
    p.drawEllipse(mitte, r * 0.3, r * 0.3);
}

void Text(QPainter& p, const QFont& f, QPointF grundlinie, const QString& text)
{
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(grundlinie, text);
}

// A picture b x h on the ramp from ramp_von (darkest) to ramp_bis (lightest),
// with what zeichnen draws on it, smoothed.
QImage Bild(int b, int h, QPointF ramp_von, QPointF ramp_bis, const std::function<void(QPainter&)>& zeichnen)
{
    QImage bild(b, h, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient ramp(ramp_von, ramp_bis);
    ramp.setColorAt(0, Dunkel);
    ramp.setColorAt(1, Hell);
    p.fillRect(bild.rect(), ramp);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    zeichnen(p);
    return bild;
}

QImage Startbild()
{
    return Bild(460, 250, {0, 0}, {0, 250}, [](QPainter& p) {
        Text(p, Schrift(38, true), {24, 80}, QStringLiteral("KORVAT 1610"));
        Text(p, Schrift(14, false), {26, 120}, QStringLiteral("Massenermittlung für Abwasserleitungen"));
        Text(p, Schrift(14, false), {26, 140}, QStringLiteral("im offenen Graben nach DIN EN 1610"));
        Graben(p, QRectF(322, 62, 116, 110));
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        p.drawLine(QPointF(24, 199.5), QPointF(436, 199.5));
        Text(p, Schrift(13, false), {24, 226}, QStringLiteral("Stränge · Haltungen · Schächte · Mengenliste · DA11"));
    });
}

QImage Infobild()
{
    return Bild(440, 64, {0, 0}, {440, 0}, [](QPainter& p) {
        Graben(p, QRectF(10, 8, 64, 48));
        Text(p, Schrift(24, true), {88, 30}, QStringLiteral("KORVAT 1610"));
        Text(p, Schrift(12, false), {90, 51}, QStringLiteral("Rohrleitungen im offenen Graben – DIN EN 1610"));
    });
}

}  // namespace hier
}  // namespace

int main(int argc, char** argv)
{
    const Aufruf aufruf =
        Aufruf_Lesen(argc, argv,
                     QStringLiteral("Aufruf: media_bilder ZIELORDNER\n"
                                    "Zeichnet das Startbild Start_2018.0.BMP und das Bild des Info-Fensters\n"
                                    "DIN_EN_1610_2018.0.bmp nach ZIELORDNER (das Programm liest sie aus data/Media)."),
                     1, 1);
    if (aufruf.Ende) return *aufruf.Ende;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir ziel(aufruf.Namen[0]);
    for (const auto& [name, bild] : {std::pair{QStringLiteral("Start_2018.0.BMP"), hier::Startbild()},
                                     std::pair{QStringLiteral("DIN_EN_1610_2018.0.bmp"), hier::Infobild()}}) {
        const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
        QString grund;
        if (!Ausgabe_Schreiben(
                ziel.filePath(name), [&rgb](QIODevice& d) { return rgb.save(&d, "BMP"); }, nullptr, &grund)) {
            std::fprintf(stderr, "media_bilder: '%s' kann nicht geschrieben werden: %s\n",
                         qPrintable(ziel.filePath(name)), qPrintable(grund));
            return 6;
        }
    }
    return 0;
}
