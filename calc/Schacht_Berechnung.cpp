#include "calc/Schacht_Berechnung.h"

#include "calc/Berechnung_Kontext.h"
#include "calc/Schacht_Stufen.h"
#include "project/Projekt.h"

#include <algorithm>

namespace {
namespace hier {

// Sections a manhole can read: a line without sections (or with fewer
// records than it counts, as a damaged file may leave it) is computed only
// as far as its records go.
int32_t Haltungen_Gezählt(const Strang_Daten& strang)
{
    return std::min<int32_t>(strang.Anzahl_Haltung, static_cast<int32_t>(strang.Haltungen.size()));
}

void Schacht_Rechnen(Projekt& projekt, Berechnung_Kontext& kontext, int32_t strang_nr, int32_t j, int32_t n)
{
    const Schacht_Ort ort{projekt.Strang(strang_nr), j, n};
    uint16_t gelesen = 0;
    const Projektwerte_Leser parameter(projekt.Parameter, gelesen);
    if (Sub_Schacht_Maße(ort, parameter, kontext)) {
        Sub_Schacht_Grube(ort.Schacht());
        Sub_Schacht_Bauwerk(ort, parameter);
    }
    Prot_Leerzeile(ort.Schacht().Berechnungsprotokoll);
    if (kontext.gelesen) kontext.gelesen->Schacht_Gelesen(strang_nr, j, gelesen);
}

}  // namespace hier
}  // namespace

void Sub_Berechnung_Schächte(Projekt& projekt, Berechnung_Kontext& kontext)
{
    const int32_t strang_anzahl = projekt.Strang_Anzahl();
    for (int32_t i = 1; i <= strang_anzahl; ++i) {
        Strang_Daten& strang = projekt.Strang(i);
        // Every manhole reads its sections.
        const int32_t n = hier::Haltungen_Gezählt(strang);
        if (n < 1) continue;
        const int32_t schächte = std::min<int32_t>(n + 1, static_cast<int32_t>(strang.Schächte.size()));
        for (int32_t j = 1; j <= schächte; ++j) hier::Schacht_Rechnen(projekt, kontext, i, j, n);
    }
}

void Schacht_Berechnen(Projekt& projekt, Berechnung_Kontext& kontext, int32_t strang_nr, int32_t j)
{
    Strang_Daten& strang = projekt.Strang(strang_nr);
    const int32_t n = hier::Haltungen_Gezählt(strang);
    if (n < 1 || j < 1 || j > std::min<int32_t>(n + 1, static_cast<int32_t>(strang.Schächte.size()))) return;
    hier::Schacht_Rechnen(projekt, kontext, strang_nr, j, n);
}
