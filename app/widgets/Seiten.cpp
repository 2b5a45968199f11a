#include "app/widgets/Seiten.h"

#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/DP_H_Form.h"
#include "app/widgets/Grundeinstellungen_Seite.h"
#include "app/widgets/Haltungs_Seite.h"

void Seiten_Einsetzen(DIN_EN_1610& fenster)
{
    fenster.Seite_Einsetzen(1, std::make_unique<Grundeinstellungen_Seite>(fenster));
    static_cast<Grundeinstellungen_Seite&>(fenster.Seite(1)).Import_Setzen([&fenster] { fenster.Strang_Import(); });
    fenster.Seite_Einsetzen(2, std::make_unique<Haltungs_Seite>(fenster));
    Bodendeponie_Haltung_Verbinden(fenster);
    Grundeinstellungen_Verbinden(fenster);
}
