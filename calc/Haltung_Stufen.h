#pragma once
// The stages of one section's cross-section, run by Sub_Berechnung_V for
// every section in this order:
//   Haltung_Titel_Und_Tiefen  title, pipe check, length, manhole names and depths
//   Haltung_Rohrzone          lower bedding, pipe zone, upper bedding, excavation depth
//   Haltung_Grabenbreite      trench width with the slope rule
//   Haltung_Querschnitt       areas (vertical or sloped walls, or the zero-area
//                             fallback), pipe deduction and soil improvement
// Each stage writes its results into the section's record and its lines into
// the section's protocol. The first three return false when the section's
// calculation ends there (its protocol then holds the reason); the driver
// goes on with the next section.
#include "calc/Projektwerte.h"

#include <cstdint>

class QString;
struct Projekt;
struct Berechnung_Kontext;
struct Strang_Daten;
struct Haltung_Daten;
struct Schacht_Daten;

// One section's run: the records it works on and what passes between stages.
struct Haltung_Lauf {
    Projekt& projekt;
    Berechnung_Kontext& kontext;
    int32_t strang_nr;
    int32_t haltung_nr;
    Strang_Daten& strang;
    Haltung_Daten& h;
    Schacht_Daten& anfang;  // manhole haltung_nr
    Schacht_Daten& ende;    // manhole haltung_nr + 1
    // The slope-rule note is also shown in a message box.
    bool show_message = false;
    // Outer radius of the pipe in m, set by the pipe zone and used by the
    // pipe deduction; not stored in the record.
    float r = 0;
    // The project parameters the stages read (calc/Projektwerte.h); they
    // read none but through Parameter().
    uint16_t gelesen = 0;

    Projektwerte_Leser Parameter();
};

bool Haltung_Titel_Und_Tiefen(Haltung_Lauf& lauf);
bool Haltung_Rohrzone(Haltung_Lauf& lauf);
bool Haltung_Grabenbreite(Haltung_Lauf& lauf);
void Haltung_Querschnitt(Haltung_Lauf& lauf);

// Which cross-section a section takes after its trench width.
enum class Querschnitt_Art { Keine_Fläche, Senkrecht, Böschung };
Querschnitt_Art Querschnitt_Wahl(const Haltung_Daten& h);

// The two parts of the pipe's cross-section (m², each rounded to 4
// decimals): a2 the segment that the support angle aw (degrees) cuts off at
// the bottom, which lies in the upper bedding; a1 the rest, in the side fill.
void Rohr_Teilflächen(float r, double aw, float& a2, float& a1);
