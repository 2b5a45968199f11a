#include "calc/Deponie.h"

void Sub_Berechnung_DP(Projekt&, Berechnung_Kontext&) {}
