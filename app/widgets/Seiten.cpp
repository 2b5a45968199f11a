#include "app/widgets/Seiten.h"

#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Grundeinstellungen_Platz.h"
#include "app/widgets/Haltungs_Seite.h"

void Seiten_Einsetzen(DIN_EN_1610& fenster)
{
    fenster.Seite_Einsetzen(1, std::make_unique<Grundeinstellungen_Platz>(fenster));
    Seite1(fenster)->Import_Setzen([&fenster] { fenster.Strang_Import(); });
    fenster.Seite_Einsetzen(2, std::make_unique<Haltungs_Seite>(fenster));
    Bodendeponie_Haltung_Verbinden(fenster);
    Grundeinstellungen_Verbinden(fenster);
}
