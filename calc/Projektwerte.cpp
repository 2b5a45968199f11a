#include "calc/Projektwerte.h"

#include <bit>

namespace {

bool Gleich(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

}  // namespace

uint16_t Projektwerte_Geändert(const Parameter_Daten& alt, const Parameter_Daten& neu)
{
    uint16_t werte = 0;
    if (!Gleich(alt.Böschungswinkel, neu.Böschungswinkel)) werte |= Projektwert::Böschungswinkel;
    if (!Gleich(alt.S_Böschungswinkel, neu.S_Böschungswinkel)) werte |= Projektwert::S_Böschungswinkel;
    if (!Gleich(alt.Auflagerwinkel, neu.Auflagerwinkel)) werte |= Projektwert::Auflagerwinkel;
    if (alt.Untere_Bettung != neu.Untere_Bettung) werte |= Projektwert::Untere_Bettung;
    if (alt.VOB != neu.VOB) werte |= Projektwert::VOB;
    return werte;
}
