/*
 * Builds pages 1 and 2 and moves each into its window slot; the references returned are taken
 * before the move, which leaves the local pointers empty.
 */
#include "app/widgets/Seiten.h"

#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Grundeinstellungen_Platz.h"
#include "app/widgets/Haltungs_Platz.h"

Programm_Seiten Seiten_Einsetzen(DIN_EN_1610& fenster)
{
    auto eins = std::make_unique<Grundeinstellungen_Platz>(fenster);
    Grundeinstellungen_Platz& platz1 = *eins;
    fenster.Seite_Einsetzen(1, std::move(eins));
    auto zwei = std::make_unique<Haltungs_Platz>(fenster);
    Haltungs_Platz& platz2 = *zwei;
    fenster.Seite_Einsetzen(2, std::move(zwei));
    return {platz1, platz2};
}
