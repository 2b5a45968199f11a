#pragma once
// How well what a picture shows stands out from its ground, as WCAG measures
// it (the ratio of the relative luminances, each plus 0.05: 1 to 21; text
// reads at 4.5, a shape at 3): for the program's own pictures and icons.
#include <QImage>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <cmath>
#include <map>

inline double Leuchtdichte(QRgb farbe)
{
    const auto kanal = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
}

inline double Kontrast(QRgb a, QRgb b)
{
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What stands in the box (its outer row and column of pixels all ground,
// the drawing inside): the colour inside that stands out most from the
// ground's commonest colour, against the ground colour that comes closest to
// it. A ground of a ramp is thus taken at its worst place round the box.
inline double Kasten_Kontrast(const QImage& bild, QRect kasten)
{
    kasten &= bild.rect();
    std::map<QRgb, int> grund;
    for (int x = kasten.left(); x <= kasten.right(); ++x) {
        ++grund[bild.pixel(x, kasten.top()) | 0xFF000000u];
        ++grund[bild.pixel(x, kasten.bottom()) | 0xFF000000u];
    }
    for (int y = kasten.top(); y <= kasten.bottom(); ++y) {
        ++grund[bild.pixel(kasten.left(), y) | 0xFF000000u];
        ++grund[bild.pixel(kasten.right(), y) | 0xFF000000u];
    }
    if (grund.empty()) return 1;
    const QRgb häufigste = std::max_element(grund.begin(), grund.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                           })->first;
    QRgb schrift = häufigste;
    for (int y = kasten.top() + 1; y < kasten.bottom(); ++y)
        for (int x = kasten.left() + 1; x < kasten.right(); ++x) {
            const QRgb p = bild.pixel(x, y) | 0xFF000000u;
            if (Kontrast(p, häufigste) > Kontrast(schrift, häufigste)) schrift = p;
        }
    double am_wenigsten = 21;
    for (const auto& [farbe, anzahl] : grund) am_wenigsten = std::min(am_wenigsten, Kontrast(schrift, farbe));
    return am_wenigsten;
}

// The share of an icon's opaque pixels (alpha above half) that, laid on the
// ground, stand out from it by at least the ratio: an icon reads where its
// outline or its body does, not a single pixel of it.
inline double Anteil_Ab(const QImage& icon, QRgb grund, double verhältnis)
{
    const QImage bild = icon.convertToFormat(QImage::Format_ARGB32);
    int deckend = 0, deutlich = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            const int a = qAlpha(p);
            if (a <= 127) continue;
            ++deckend;
            const auto mischen = [a](int v, int g) { return (v * a + g * (255 - a)) / 255; };
            const QRgb auf_grund =
                qRgb(mischen(qRed(p), qRed(grund)), mischen(qGreen(p), qGreen(grund)), mischen(qBlue(p), qBlue(grund)));
            if (Kontrast(auf_grund, grund) >= verhältnis) ++deutlich;
        }
    return deckend ? double(deutlich) / deckend : 0;
}
