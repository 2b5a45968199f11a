#pragma once
// The colour window's honeycomb palette as data: 144 six-sided cells (127
// forming a hexagon, two grey rows below), their outlines in palette
// pixels, the outline colour that marks the chosen cell, hit tests by the
// cells' geometry, the choice the window keeps while it is open, and where
// the window opens beside its picker.
#include "hosting/Ole_Types.h"

#include <QPoint>
#include <QRect>
#include <array>

constexpr int Color_Cell_Count = 144;

struct Color_Button {
    OLE_COLOR Cell_Color = 0;
    std::array<QPoint, 9> Points{};  // closed outline, point 9 repeats point 1
};

// Cells 1 to 144 (element 0 unused), numbered row by row from the left.
using Color_Buttons = std::array<Color_Button, Color_Cell_Count + 1>;
const Color_Buttons& Palette_Cells();

// The outline of the cell at column Spalte of row Zeile.
std::array<QPoint, 9> Calc_Color_Button(int16_t Spalte, int16_t Zeile);

// Black for a light cell (mean of red, green and blue, rounded, at least
// 127), white for a dark one.
OLE_COLOR Mark_Color(OLE_COLOR cell_color);

// The first cell of this colour, 0 when the colour is not in the palette.
int First_Cell_Of(OLE_COLOR color);
// The first cell whose outline holds the point, 0 on a gap or outside.
int Cell_At(QPoint palette_pixel);

// What the window keeps while it is open: the colour it opened with, the
// colour chosen now and the marked cell. Every marking records its cell.
struct Color_Choice {
    OLE_COLOR Old_Color = 0;
    OLE_COLOR New_Color = 0;
    int Marked = 0;
    int Last_Index = 0;

    void Open(OLE_COLOR color);
    // A click or a drag over a palette pixel; true when the marking changed.
    bool Choose(QPoint palette_pixel);
    // A colour taken from the system colour dialog.
    void Take(OLE_COLOR color);
};

// Where the colour window opens: just below its picker, covering the
// picker's lowest row; above it near the lower edge of the work area, right
// edges aligned near the right edge; never outside the work area's top left.
QPoint Color_Window_Position(const QRect& picker, const QSize& window, const QRect& work_area);
