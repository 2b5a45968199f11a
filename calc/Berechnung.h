#pragma once
// The quantity calculation over the whole project: recomputes it from its
// inputs. The session of the open project runs it (through
// Berechnung_Nach_Änderung, calc/Berechnung_Stand.h) after every edit,
// command and catalogue reload.
#include "calc/Berechnung_Kontext.h"
#include "quantities/DA11_Pruefung.h"

#include <cstdint>
#include <functional>

struct Haltung_Daten;

// What one recalculation did, for whoever ran it to tell the windows.
struct Berechnung_Ergebnis {
    // The DA11 checks brought a stored position number into the mask's
    // form: the project is modified.
    bool Geändert = false;
};

// show_message not 0: the slope-rule note of the trench width is also shown
// in a message box (else it goes only into the protocol). The engine's
// messages (that note, an unusable OZ mask) go to the context's message
// service as they arise; the session's shows them once the edit that runs
// the engine has ended (calc/Projekt_Sitzung.h).
//
// For every section of every line, active or not: reset of the results,
// the cross-section stages, the protocol; then the manholes, the volumes,
// the soil disposal (when the project's switch is on) and the DA11 checks.
// What a window holds is the caller's to put into the records before.
Berechnung_Ergebnis Sub_Berechnung_V(Projekt& projekt, Berechnung_Kontext& kontext, int16_t show_message);
// The same run, with a look at the records once their volumes are done and
// before the soil disposal writes (vor_deponie may be empty).
Berechnung_Ergebnis Sub_Berechnung_V(Projekt& projekt, Berechnung_Kontext& kontext, int16_t show_message,
                                     const std::function<void(const Projekt&)>& vor_deponie);

// Resets what a section's calculation produces: every result field of the
// record back to 0 (the inputs and the texts that are never stored stay),
// so a recalculation of the same inputs always gives the same results,
// whatever the record held before.
void Haltung_Ergebnisse_Zurücksetzen(Haltung_Daten& h);

// The cross-section of section haltung_nr of line strang_nr: empties its
// protocol and runs the stages (the reset before is the caller's). False
// when the section's calculation ended early.
bool Haltung_Berechnen(Projekt& projekt, Berechnung_Kontext& kontext, int32_t strang_nr, int32_t haltung_nr,
                       bool show_message);

// The last stage of every recalculation: the DA11 checks over the whole
// project; tells an unusable mask once. Returns what the checks found and
// changed (Geändert: a stored position number brought into the mask's
// form, which marks the project modified).
DA11_Prüfung_Ergebnis DA11_Prüfen(Projekt& projekt, Berechnung_Kontext& kontext);
