// The session writes the records by edits the document runs.
#include "calc/Projekt_Sitzung.h"

void Projekt_Sitzung::Rechnen()
{
    umfeld_.Schreiben([](Projekt& projekt) { projekt.Current_Strang = 1; });
}
