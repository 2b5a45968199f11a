/*
 * Turns the differences between two parameter sets into bits that can be tested against a record's
 * read mask.
 */
#include "calc/Projektwerte.h"

uint16_t Projektwerte_Geändert(const Parameter_Daten& alt, const Parameter_Daten& neu)
{
    // Equal sets give 0; if only Auflagerwinkel and VOB differ, the result is 4 | 16 = 20.
    uint16_t werte = 0;
    if (!Bitgleich(alt.Böschungswinkel, neu.Böschungswinkel)) werte |= Projektwert::Böschungswinkel;
    if (!Bitgleich(alt.S_Böschungswinkel, neu.S_Böschungswinkel)) werte |= Projektwert::S_Böschungswinkel;
    if (!Bitgleich(alt.Auflagerwinkel, neu.Auflagerwinkel)) werte |= Projektwert::Auflagerwinkel;
    if (alt.Untere_Bettung != neu.Untere_Bettung) werte |= Projektwert::Untere_Bettung;
    if (alt.VOB != neu.VOB) werte |= Projektwert::VOB;
    return werte;
}
