#pragma once
#include "calc/Berechnung_Kontext.h"

#include <cstdint>

// Manholes of every line: presets, dimensions and depths, pit, structure,
// pipe openings and backfill. Runs after all sections.
void Sub_Berechnung_Schächte(Projekt& projekt, Berechnung_Kontext& kontext);

// Manhole j of line strang_nr alone, exactly as the run over all lines
// computes it (its sections' cross-sections are done). Nothing for a manhole
// that run would not reach.
void Schacht_Berechnen(Projekt& projekt, Berechnung_Kontext& kontext, int32_t strang_nr, int32_t j);
