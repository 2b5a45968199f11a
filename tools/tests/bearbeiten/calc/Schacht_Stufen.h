#pragma once
// The engine's run over one manhole: it holds the records for the length
// of a run.
#include "project/Projekt.h"

struct Schacht_Ort {
    Strang_Daten& strang;
    int32_t j;
    Haltung_Daten& Haltung() const { return strang.Haltungen[static_cast<std::size_t>(j)]; }
};

void Schacht_Rechnen(Projekt& projekt);
