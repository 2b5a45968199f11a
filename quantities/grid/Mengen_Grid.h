#pragma once
// The quantity list in a grid: the 62 columns as the list lays them out
// (keys, captions, widths, alignments, cell kinds, number formats, read-only
// and visible at start) and the rows of a Mengen_Liste with their colours;
// a wrong sheet number's cell is marked as an error, its reason its tooltip.
// Number columns get number cells: the grid shows them through the column's
// format with the decimal comma, exactly as Mengen_Zellen_Text prints them,
// and sorts and sums them by value. Subtotal and total rows, and sections
// that count for nothing, take no part in the footer.
#include "quantities/Mengen_Liste.h"
#include "quantities/Mengen_Spalten.h"

#include <vector>

class Grid_Model;

// Adds the 62 columns to a grid that has none yet.
void Mengen_Spalten_Anlegen(Grid_Model& grid);
// Fills the rows anew from the list (drawing suspended meanwhile).
void Mengen_Zeilen_Füllen(const Mengen_Liste& liste, Grid_Model& grid);
// The columns as the grid shows them now (display position, width in twips,
// visibility), index 0 is column 1: what the printed result list follows.
// Without oz_spalten the position-number columns count as hidden, as the
// list shows them outside its DA11 edit mode whatever a view file held.
std::vector<Spalten_Zustand> Mengen_Spalten_Zustand(const Grid_Model& grid, bool oz_spalten);
