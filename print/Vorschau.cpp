/*
 * Turns the print state's millimetres into the preview's pixels and paints them. Vorschau_Maße_Von
 * copies the needed measures, Vorschau_Berechnen makes the view from them and passes the corners
 * through Pixel, and Vorschau_Zeichnen paints the result without measuring anew. Vorschau_Seiten
 * works beside this chain: it picks the page file whose bytes the drawing is given. Nothing is
 * kept between calls, so a resized surface needs its geometry computed again.
 */
#include "print/Vorschau.h"

#include "print/Druck_Zustand.h"
#include "print/Seiten_Datei.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {
namespace hier {

int32_t Ganz(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace hier
}  // namespace

Vorschau_Maße Vorschau_Maße_Von(const Druck_Zustand& z, int32_t box_breite, int32_t box_höhe)
{
    Vorschau_Maße m;
    m.Box_Breite = box_breite;
    m.Box_Höhe = box_höhe;
    m.Paper_Width_MM = z.Geometrie.Paper_Width_MM;
    m.Paper_Height_MM = z.Geometrie.Paper_Height_MM;
    m.Offset_Left_MM = z.Geometrie.Offset_Left_MM;
    m.Offset_Top_MM = z.Geometrie.Offset_Top_MM;
    m.Printable_Width_MM = z.Printable_Width_MM;
    m.Printable_Height_MM = z.Printable_Height_MM;
    m.Ausgabe_Links = z.Ausgabe_Links;
    m.Ausgabe_Oben = z.Ausgabe_Oben;
    m.Ausgabe_Rechts = z.Ausgabe_Rechts;
    m.Ausgabe_Unten = z.Ausgabe_Unten;
    return m;
}

QPointF Vorschau_Geometrie::Pixel(double x_mm, double y_mm) const
{
    // X1 falls on pixel 0 and X2 on Box_Breite. The view must have an extent, or this divides by
    // zero; Vorschau_Berechnen checks that before its first call.
    return {(x_mm - X1) * Box_Breite / (double(X2) - X1), (y_mm - Y1) * Box_Höhe / (double(Y2) - Y1)};
}

Vorschau_Geometrie Vorschau_Berechnen(const Vorschau_Maße& m)
{
    Vorschau_Geometrie g;
    g.Box_Breite = m.Box_Breite;
    g.Box_Höhe = m.Box_Höhe;
    // The sheet's extent in preview millimetres.
    const float min_x = std::min(10000.0f, -m.Offset_Left_MM);
    const float min_y = std::min(10000.0f, -m.Offset_Top_MM);
    const float max_x = std::max(-10000.0f, m.Paper_Width_MM - m.Offset_Left_MM);
    const float max_y = std::max(-10000.0f, m.Paper_Height_MM - m.Offset_Top_MM);
    const float w = max_x - min_x, h = max_y - min_y;
    // A surface or a sheet without area has no scale: nothing to draw.
    if (m.Box_Breite <= 0 || m.Box_Höhe <= 0 || !(w > 0) || !(h > 0)) return g;
    constexpr float zoom = 1.15f;
    const float a = float(m.Box_Breite) / float(m.Box_Höhe);
    float vw = w * zoom;
    float vh = vw / a;
    // The width led so far; a sheet too tall for that lets the height lead. 210 x 297 on a square
    // surface: 241.5 is less than 341.55, so the view becomes 341.55 each way.
    if (vh < h * zoom) {
        vh = h * zoom;
        vw = a * vh;
    }
    g.X1 = min_x - (vw - w) / 2;
    g.Y1 = min_y - (vh - h) / 2;
    g.X2 = g.X1 + vw;
    g.Y2 = g.Y1 + vh;
    // Float rounding can swallow a tiny extent next to a large offset. The negated comparisons
    // also turn away NaN.
    if (!(g.X2 > g.X1) || !(g.Y2 > g.Y1)) return g;
    g.Gültig = true;

    const QPointF lo = g.Pixel(min_x, min_y), ru = g.Pixel(max_x, max_y);
    g.Blatt_Links = hier::Ganz(lo.x());
    g.Blatt_Oben = hier::Ganz(lo.y());
    g.Blatt_Rechts = hier::Ganz(ru.x());
    g.Blatt_Unten = hier::Ganz(ru.y());

    // The output area is measured from the sheet's corner, the preview from the printable area's:
    // with an offset of 5, a left edge at 20 lies at 15.
    const float ax1 = m.Ausgabe_Links - m.Offset_Left_MM, ay1 = m.Ausgabe_Oben - m.Offset_Top_MM;
    const float ax2 = m.Ausgabe_Rechts - m.Offset_Left_MM, ay2 = m.Ausgabe_Unten - m.Offset_Top_MM;
    const QPointF a1 = g.Pixel(ax1, ay1), a2 = g.Pixel(ax2, ay2);
    g.Ausgabe = QRectF(a1, a2);
    g.Seite_Links = hier::Ganz(a1.x());
    g.Seite_Oben = hier::Ganz(a1.y());
    g.Seite_Rechts = hier::Ganz(a2.x());
    g.Seite_Unten = hier::Ganz(a2.y());
    g.Druckbereich = QRectF(g.Pixel(0, 0), g.Pixel(m.Printable_Width_MM, m.Printable_Height_MM));
    g.Rahmen = g.Druckbereich.adjusted(-1, -1, 1, 1);
    return g;
}

Vorschau_Knöpfe_Lage Vorschau_Knöpfe(int32_t box_breite, int32_t anfang_breite, int32_t ende_breite)
{
    Vorschau_Knöpfe_Lage k;
    // One pixel stays free to the right of each button: widths 50 and 40 in 300 give 208 and 259.
    k.Ende_Links = box_breite - ende_breite - 1;
    k.Anfang_Links = k.Ende_Links - anfang_breite - 1;
    return k;
}

Vorschau_Seitenwahl Vorschau_Seiten(int32_t tab_index, int32_t tab_anzahl, int32_t anzahl_seiten, bool umgekehrt)
{
    Vorschau_Seitenwahl s;
    const int32_t n = std::max(anzahl_seiten, 0);
    s.Akt_Seite = tab_index < 1 ? 1 : tab_index;
    // Comes after the lower bound, so that an empty job ends at 0 and not at 1.
    if (s.Akt_Seite > n) s.Akt_Seite = n;
    s.Tab_Anzahl = tab_anzahl;
    if (n == 0) {
        s.Tabs_Leeren = true;
        s.Tab_Anzahl = 0;
    } else if (tab_anzahl != n) {
        // A differing count rebuilds the whole strip: 3 tabs for 5 pages are cleared, then 5
        // added.
        s.Tabs_Leeren = true;
        s.Tabs_Hinzufügen = n;
        s.Tab_Anzahl = n;
    }
    // With umgekehrt, page 2 of 5 comes from file 4.
    if (s.Akt_Seite >= 1) s.Seiten_Datei = umgekehrt ? n - s.Akt_Seite + 1 : s.Akt_Seite;
    if (s.Akt_Seite > 0) s.Tab_Index = s.Akt_Seite;
    if (s.Tab_Anzahl >= 2) {
        s.Knöpfe_Sichtbar = true;
        s.Ende_Enabled = s.Akt_Seite != s.Tab_Anzahl;
        s.Anfang_Enabled = s.Akt_Seite != 1;
    }
    return s;
}

void Vorschau_Zeichnen(QPainter& p, const Vorschau_Geometrie& g, uint32_t hintergrund_argb, const QByteArray& seite,
                       const Schatten_Zeichner& schatten)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, g.Box_Breite, g.Box_Höhe), QColor::fromRgba(hintergrund_argb));
    if (!g.Gültig) {
        p.restore();
        return;
    }
    const QRect blatt(QPoint(g.Blatt_Links, g.Blatt_Oben), QPoint(g.Blatt_Rechts, g.Blatt_Unten));
    if (schatten) schatten(p, g.Blatt_Links - 9, g.Blatt_Oben - 8, g.Blatt_Rechts + 14, g.Blatt_Unten + 14);
    p.fillRect(blatt, QColor::fromRgba(Vorschau_Farbe::Blatt));
    p.fillRect(g.Ausgabe, Qt::white);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    // The pen adds a pixel to the right and below, so the width without + 1 ends the outline on
    // the last pixel of blatt, whose two corners are both inclusive.
    p.drawRect(QRect(g.Blatt_Links, g.Blatt_Oben, g.Blatt_Rechts - g.Blatt_Links, g.Blatt_Unten - g.Blatt_Oben));
    p.setPen(QPen(QColor::fromRgba(Vorschau_Farbe::Druckbereich), 1, Qt::DotLine));
    p.drawRect(g.Rahmen);
    if (!seite.isEmpty() && g.Seite_Rechts > g.Seite_Links && g.Seite_Unten > g.Seite_Oben) {
        const QRect ziel(g.Seite_Links, g.Seite_Oben, g.Seite_Rechts - g.Seite_Links, g.Seite_Unten - g.Seite_Oben);
        p.setClipRect(ziel);
        Seite_Abspielen(seite, p, QRectF(ziel));
        p.setClipping(false);
    }
    p.restore();
}
