#pragma once
// The print preview without widgets: where the sheet, the printable area
// and the output area fall in the preview surface, which page file the
// chosen tab shows, the tab strip's and the first/last buttons' states, and
// the drawing of one page into any QPainter (the dialog's surface, an image
// in the tests). The window keeps the picture and shows it.
//
// Preview coordinates are millimetres with the origin at the top-left corner
// of the printer's printable area; the sheet lies at -Offset_Left_MM,
// -Offset_Top_MM. The view is the sheet grown by 1.15 in its tighter
// direction, centred, and stretched onto the surface's pixels.
#include <QByteArray>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <functional>

class QPainter;
struct Druck_Zustand;

// What the geometry is made of (mm values as the print state holds them).
struct Vorschau_Maße {
    int32_t Box_Breite = 0, Box_Höhe = 0;  // the surface in pixels
    float Paper_Width_MM = 0, Paper_Height_MM = 0;
    float Offset_Left_MM = 0, Offset_Top_MM = 0;
    float Printable_Width_MM = 0, Printable_Height_MM = 0;
    float Ausgabe_Links = 0, Ausgabe_Oben = 0, Ausgabe_Rechts = 0, Ausgabe_Unten = 0;
};
Vorschau_Maße Vorschau_Maße_Von(const Druck_Zustand& z, int32_t box_breite, int32_t box_höhe);

struct Vorschau_Geometrie {
    // False when the surface or the sheet has no area: nothing is drawn.
    bool Gültig = false;
    // The view in preview millimetres (X1, Y1)-(X2, Y2).
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Box_Breite = 0, Box_Höhe = 0;
    // The sheet in whole pixels (left, top, right, bottom; halves to even).
    int32_t Blatt_Links = 0, Blatt_Oben = 0, Blatt_Rechts = 0, Blatt_Unten = 0;
    // The output area in pixels as it is filled (not rounded).
    QRectF Ausgabe;
    // The output area in whole pixels: the page is played and clipped there.
    int32_t Seite_Links = 0, Seite_Oben = 0, Seite_Rechts = 0, Seite_Unten = 0;
    // The printable area's frame in pixels (from its corners).
    QRectF Druckbereich;
    // The dotted line around it, drawn with a pen of one pixel: one pixel
    // outside, so that its stroke never covers what is printed at the
    // area's edge (a page without margins starts there).
    QRectF Rahmen;

    // A point of preview millimetres in pixels of the surface.
    QPointF Pixel(double x_mm, double y_mm) const;
};
Vorschau_Geometrie Vorschau_Berechnen(const Vorschau_Maße& m);

// The left edges of the two buttons in the surface's top right-hand corner.
struct Vorschau_Knöpfe_Lage {
    int32_t Anfang_Links = 0, Ende_Links = 0;
};
Vorschau_Knöpfe_Lage Vorschau_Knöpfe(int32_t box_breite, int32_t anfang_breite, int32_t ende_breite);

// The page the preview shows and the states of the tabs and buttons.
struct Vorschau_Seitenwahl {
    int32_t Akt_Seite = 0;        // clamped to 0..Anzahl_Seiten (0 for an empty job)
    bool Tabs_Leeren = false;     // clear the strip
    int32_t Tabs_Hinzufügen = 0;  // then add "Seite 1".."Seite n"
    int32_t Tab_Anzahl = 0;       // tabs after step 3
    int32_t Tab_Index = 0;        // select this tab (0: leave the strip's choice)
    int32_t Seiten_Datei = 0;     // the page file shown (0: none)
    bool Knöpfe_Sichtbar = false, Anfang_Enabled = false, Ende_Enabled = false;
};
// tab_index and tab_anzahl: what the strip holds before the call.
Vorschau_Seitenwahl Vorschau_Seiten(int32_t tab_index, int32_t tab_anzahl, int32_t anzahl_seiten, bool umgekehrt);

// Colours of the preview.
namespace Vorschau_Farbe {
inline constexpr uint32_t Blatt = 0xFFE6FFE6;         // RGB(230, 255, 230)
inline constexpr uint32_t Druckbereich = 0xFF2A568F;  // RGB(42, 86, 143)
}  // namespace Vorschau_Farbe

// Draws the preview into painter (the surface's pixels from (0, 0)):
// background, shadow, sheet, white output area, black outline, dotted
// printable frame, and the page (seite, the bytes of its page file; empty:
// none) played into the output area and clipped to it. schatten draws the
// shadow rings into the rectangle (left, top, right, bottom); none: no shadow.
using Schatten_Zeichner = std::function<void(QPainter&, int, int, int, int)>;
void Vorschau_Zeichnen(QPainter& painter, const Vorschau_Geometrie& g, uint32_t hintergrund_argb,
                       const QByteArray& seite, const Schatten_Zeichner& schatten = {});
