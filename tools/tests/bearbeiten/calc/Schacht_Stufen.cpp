#include "calc/Schacht_Stufen.h"

void Schacht_Rechnen(Projekt& projekt)
{
    const Schacht_Ort ort{projekt.Strang(1), 0};
    ort.Haltung().Länge = 1;
}
