#include "calc/Schacht_Berechnung.h"

void Sub_Berechnung_Schächte(Projekt&, Berechnung_Kontext&) {}
