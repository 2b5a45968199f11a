#include "calc/Volumen.h"

void Sub_Berechnung_Volumen(Projekt&, Berechnung_Kontext&) {}
