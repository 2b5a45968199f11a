#include "calc/Schacht_Berechnung.h"

#include "calc/Berechnung_Kontext.h"
#include "calc/Schacht_Stufen.h"
#include "project/Projekt.h"

#include <algorithm>

void Sub_Berechnung_Schächte(Projekt& projekt, Berechnung_Kontext& kontext)
{
    const bool vob = Wahr(projekt.Parameter.VOB);
    const int32_t strang_anzahl = projekt.Strang_Anzahl();
    for (int32_t i = 1; i <= strang_anzahl; ++i) {
        Strang_Daten& strang = projekt.Strang(i);
        // Every manhole reads its sections: a line without sections (or with
        // fewer records than it counts, as a damaged file may leave it) is
        // computed only as far as its records go.
        const int32_t n = std::min<int32_t>(strang.Anzahl_Haltung, static_cast<int32_t>(strang.Haltungen.size()));
        if (n < 1) continue;
        const int32_t schächte = std::min<int32_t>(n + 1, static_cast<int32_t>(strang.Schächte.size()));
        for (int32_t j = 1; j <= schächte; ++j) {
            const Schacht_Ort ort{strang, j, n};
            if (Sub_Schacht_Maße(ort, projekt.Parameter, kontext)) {
                Sub_Schacht_Grube(ort.Schacht());
                Sub_Schacht_Bauwerk(ort, vob);
            }
            Prot_Leerzeile(ort.Schacht().Berechnungsprotokoll);
        }
    }
}
