#pragma once
#include "calc/Berechnung_Kontext.h"

// Soil disposal of every section (only when the project's switch is on).
void Sub_Berechnung_DP(Projekt& projekt, Berechnung_Kontext& kontext);
