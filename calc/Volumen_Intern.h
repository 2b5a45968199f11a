#pragma once
// The parts of the length-dependent step of one section, in the order they
// run: the frame (minimum length, manhole shares, reduced length) in
// Volumen.cpp, the section volumes in Volumen_Haltung.cpp and the separately
// billed surfaces in Oberflaeche.cpp. Only Sub_Berechnung_Volumen calls them.
#include "calc/Volumen_Zahlen.h"

#include <QString>

struct Haltung_Daten;
struct Schacht_Daten;

// The share of one manhole in a section (suffix 1 for the start manhole, 2
// for the end manhole in the protocol). All shares are 0 for a manhole that
// the section does not take. Kept in single precision like the record
// fields they are added to.
struct Schacht_Anteil {
    float V_S_GA = 0;   // excavation
    float V_S_GV = 0;   // backfill
    float V_S_SS = 0;   // blinding layer
    float V_S_FS = 0;   // frost-protection layer
    float V_S_OA = 0;   // surface, excavation
    float V_S_OV = 0;   // surface, backfill
    float S_A_VB = 0;   // shoring area
    float S_A_Abf = 0;  // break-up area
    float dL = 0;       // length by which the manhole shortens the section
};

// The numbers of the section volumes that the surface billing prints again,
// as they stood when the volumes were printed.
struct Summen_Texte {
    Prot_Dezimal V_Aushub_Gesamt = Zahl3(0), Aushub_Schacht = Zahl3(0), V_Aushub_Haltung = Zahl3(0), V_S_OA = Zahl3(0),
                 V_H_OA = Zahl3(0), V_OA = Zahl3(0), V_OV = Zahl3(0), V_Verfüllung_Gesamt = Zahl3(0);
};

// Volumes by zone, totals, soil improvement, shoring, break-up area, pipe
// length and pipe displacement of a section whose reduced length and manhole
// shares are known. deponie: the soil-disposal calculation is on.
void Volumen_Haltung(Haltung_Daten& h, const Schacht_Daten& anfang, const Schacht_Daten& ende, Schacht_Anteil& a1,
                     Schacht_Anteil& a2, bool deponie, Summen_Texte& texte);

// Moves the surface volumes of a completed section into the separately billed
// fields or into the totals, as the section's two switches say.
void Oberfläche_Gesondert(Haltung_Daten& h, const Summen_Texte& texte);
