#pragma once
// The columns of the quantity list as the main window lays them out once at
// start: key, caption, width, alignments, cell kind, read-only, visibility,
// number format, decimals, summing, input length and picture of each of the
// 62 columns, and the state the list shows them in before the user or a saved
// view changes anything. The list page and the printed result list read the
// same description, so the printout shows the columns as the screen does.
#include "common/Str.h"
#include "quantities/Mengen_Liste.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Cell kinds of a column.
namespace Zellart {
constexpr int32_t Text = 1, Check_Box = 2, Text_Mit_Bild = 513;
}
// Alignments of cells and captions.
namespace Ausrichtung {
constexpr int16_t Links = 0, Rechts = 1, Mitte = 2;
}

// One column as it is added to the grid.
struct Spalten_Definition {
    QString Key;
    QString Caption;           // lines separated by CR LF
    int32_t Width_Pixels = 0;  // at 12 twips per pixel, before scaling
    int16_t Alignment = 0;     // cells
    int32_t Cell_Kind = Zellart::Text;
    int16_t Caption_Alignment = Ausrichtung::Mitte;
    bool Numeric = false;  // sorts and compares as a number
    bool Read_Only = true;
    bool Visible = true;  // at start
    QString Format;       // number format, "" none
    int32_t Decimals = 0;
    bool Summable = false;   // the subtotal and total rows add it up
    int16_t Max_Length = 0;  // 0: not set
    int32_t Picture = 0;     // index in the grid's picture list, 0 none
};

// The 62 columns in grid order (index 0 is column 1, as in Spalten_Schlüssel).
const std::array<Spalten_Definition, Spalte::Anzahl>& Mengen_Spalten();

// A width given in pixels at 12 twips per pixel, on a screen of
// twips_per_pixel: round(t * round(t / 12 * pixels)) twips, both roundings
// to the nearest whole number with halves to the even one.
int32_t Spalten_Breite_Twips(int32_t pixels, int32_t twips_per_pixel);

// How the list shows a column now.
struct Spalten_Zustand {
    int32_t Position = 0;  // display position, 1 = leftmost
    int32_t Width = 0;     // twips
    bool Visible = true;
};

// The state right after the layout: columns in grid order, widths scaled to
// the screen, the position-number columns hidden. Index 0 is column 1.
std::vector<Spalten_Zustand> Mengen_Spalten_Anfang(int32_t twips_per_pixel);

// A cell as the list shows it on screen and on paper: the text of a number
// column with a number format through Zahl_Im_Format (common/Str.h), every
// other cell as the list holds it, the aktiv cell as its text (Aktiv_Text).
// The grid page and the printed result list both show this.
QString Mengen_Zellen_Text(const Mengen_Zeile& zeile, int spalte);
