#pragma once
#include "calc/Berechnung_Kontext.h"

// Length-dependent volumes, section volumes, shoring and pipe quantities, and
// the separately billed surface volumes of every section.
void Sub_Berechnung_Volumen(Projekt& projekt, Berechnung_Kontext& kontext);
