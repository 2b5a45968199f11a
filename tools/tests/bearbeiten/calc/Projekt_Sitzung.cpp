#include "calc/Projekt_Sitzung.h"

void Projekt_Sitzung::Rechnen()
{
    Projekt& projekt = umfeld_.projekt;
    projekt.Current_Strang = 1;
}
