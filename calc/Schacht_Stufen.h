#pragma once
// The three steps of one manhole's calculation, in the order they run:
// dimensions and depths, pit, structure and backfill. Only
// Sub_Berechnung_Schächte calls them; each appends to the manhole's
// Berechnungsprotokoll and writes its results into the manhole's record.
#include "calc/Projektwerte.h"
#include "calc/Protokoll.h"
#include "common/Str.h"
#include "project/Daten.h"

#include <QString>
#include <cstdint>

struct Berechnung_Kontext;

// Manhole j of a line with n sections (section j-1 arrives, section j leaves).
struct Schacht_Ort {
    Strang_Daten& strang;
    int32_t j;
    int32_t n;

    bool Anfang() const { return j == 1; }
    bool Ende() const { return j == n + 1; }
    Schacht_Daten& Schacht() const;
};

// Resets the manhole, writes its title, takes the presets from the adjoining
// sections, sets or checks its dimensions, slope angle and minimum depth and
// writes the input block. False when the manhole ends here (no name,
// excluded end manhole, no depth); its protocol then is complete but for the
// closing empty line.
bool Sub_Schacht_Maße(const Schacht_Ort& ort, const Projektwerte_Leser& parameter, const Berechnung_Kontext& kontext);

// Pit width, depth and length, areas and volumes of excavation, layers and
// surface, shoring and break-up area.
void Sub_Schacht_Grube(Schacht_Daten& schacht);

// Structure volume, pipe openings in the working space, entry shaft and
// backfill volume. Under VOB (a parameter) pipes below 0.10 m² are not
// deducted.
void Sub_Schacht_Bauwerk(const Schacht_Ort& ort, const Projektwerte_Leser& parameter);

// The entry shaft above the structure is a cylinder of 1.0 m plus twice
// 0.15 m wall: its cross-section in m².
inline double Einstieg_Querschnitt() { return 1.3 * 1.3 / 4 * PI_UVO; }

// Excavation depth of the pit: largest depth, additional depth below the
// invert, blinding and frost layer, added in this order. The manhole stages
// compute in single precision: each sum is a float before the next is added.
inline float Schacht_Aushubtiefe(const Schacht_Daten& s) { return ((s.max_Schachttiefe + s.zT) + s.Sauber) + s.Frost; }

// The number texts of the manhole protocol: metres, areas and volumes with 3
// decimals.
inline Prot_Dezimal Z3(double wert) { return {wert, 3}; }

inline bool Wahr(int16_t flag) { return flag != 0; }
