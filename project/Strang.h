#pragma once
// A new line: one section between two new manholes, its inputs taken from
// the project parameters and the default pipe "SB" DN 300.
#include <cstdint>

struct Haltung_Daten;
struct Projekt;

// A fresh section's soil-disposal kinds and shares, as a new line's first
// section and a section inserted into a line start them: DP_GA 0, every
// other kind 1, every share 100. (The switch DP_Check is the caller's.)
void Deponie_Anteile_Vorgeben(Haltung_Daten& h);

// Fills line strang_nr of projekt.Strang_Array (which must exist; aktiv and
// Bezeichnung are the caller's).
void Strang_init(Projekt& projekt, int32_t strang_nr);
