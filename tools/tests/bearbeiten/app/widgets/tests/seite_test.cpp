// Tests may take the records in place.
#include "app/widgets/Seite.h"
#include "testing/Dokument_Zugang.h"

void Seite_Test(Projekt_Dokument& d)
{
    Dokument_Zugang::Bearbeiten(d).Current_Strang = 1;
    const_cast<Projekt&>(d.Daten()).Current_Strang = 2;
}
