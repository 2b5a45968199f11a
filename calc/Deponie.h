#pragma once
#include "calc/Berechnung_Kontext.h"
#include "calc/Protokoll.h"

#include <cstdint>
#include <optional>

struct Haltung_Daten;
struct Deponie_Parameter;

// Soil disposal of every section (only when the project's switch is on).
void Sub_Berechnung_DP(Projekt& projekt, Berechnung_Kontext& kontext);

// The soil disposal of section j of line strang_nr alone, exactly as the run
// over all sections computes it (its volumes are done). letzter_anteil: the
// part computed last before this section in that run (the tab-stop line of
// the part-volume table shows it), afterwards the part computed last after
// it.
void Deponie_Berechnen(Projekt& projekt, Berechnung_Kontext& kontext, int32_t strang_nr, int32_t j,
                       Prot_Dezimal& letzter_anteil);

// The part computed last within a section whose volumes are done, when it
// computes one; none when the part computed last before it stays the one
// after it (no excavation, the total-volume way, no zone counted).
std::optional<Prot_Dezimal> Deponie_Letzter_Anteil(const Haltung_Daten& h, const Deponie_Parameter& d);
