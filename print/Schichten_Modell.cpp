/*
 * Picks what a mode shows and fits a picture into its box, keeping no state between calls.
 */
#include "print/Schichten_Modell.h"

#include <cmath>

Schichten_Art Schichten_Art_Von(bool modus)
{
    if (modus) return {QStringLiteral("Schichten-Aufbau"), 2, true};
    return {QStringLiteral("Haltungsbezeichnungen"), 1, false};
}

Schichten_Einpassung Schichten_Einpassen(QSize bild, int32_t bw, int32_t bh)
{
    Schichten_Einpassung e;
    e.Box_W = bw;
    e.Box_H = bh;
    // A picture without a size cannot be fitted: it counts as none.
    if (bild.width() <= 0 || bild.height() <= 0 || bw <= 0 || bh <= 0) return e;
    const double pw = bild.width(), ph = bild.height();
    // Full width is tried first: 400x300 in a 200x100 box gives h = 150, too high, so w becomes
    // 133 and h 100.
    int32_t w = bw;
    int32_t h = int32_t(std::nearbyint(ph / pw * bw));
    if (h > bh) {
        w = int32_t(std::nearbyint(pw / ph * bh));
        h = bh;
    }
    e.Bild = true;
    e.W = w;
    e.H = h;
    e.Box_W = w - 2;
    e.Box_H = h - 3;
    // Counted from the fitted size, not the reduced box: 67 and 0 in that example.
    e.Schmaler = bw - w;
    e.Kürzer = bh - h;
    return e;
}
