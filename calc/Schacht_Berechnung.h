#pragma once
#include "calc/Berechnung_Kontext.h"

// Manholes of every line: presets, dimensions and depths, pit, structure,
// pipe openings and backfill. Runs after all sections.
void Sub_Berechnung_Schächte(Projekt& projekt, Berechnung_Kontext& kontext);
