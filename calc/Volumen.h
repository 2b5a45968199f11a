#pragma once
#include "calc/Berechnung_Kontext.h"

#include <cstdint>

// Length-dependent volumes, section volumes, shoring and pipe quantities, and
// the separately billed surface volumes of every section.
void Sub_Berechnung_Volumen(Projekt& projekt, Berechnung_Kontext& kontext);

// The length-dependent step of section s of line strang_nr alone, exactly as
// the run over all lines computes it (its manholes are done). It adds to the
// sums its cross-section left, so that cross-section runs right before it.
void Volumen_Berechnen(Projekt& projekt, int32_t strang_nr, int32_t s);
