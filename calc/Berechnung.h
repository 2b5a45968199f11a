#pragma once
// The one entry of the quantity calculation: recomputes the whole open
// project from its inputs. Every edit, command and the catalogue timer call
// it after a change.
#include "calc/Berechnung_Kontext.h"
#include "quantities/DA11_Pruefung.h"

#include <cstdint>
#include <functional>

struct Haltung_Daten;

// Show_Message not 0: the slope-rule note of the trench width is also shown
// in a message box (else it goes only into the protocol). Get_Value not 0:
// the section page's values are taken into the records of the section on
// screen before that section is computed.
//
// For every section of every line, active or not: reset of the results,
// the cross-section stages, the protocol; then the manholes, the volumes,
// the soil disposal (when the project's switch is on), the DA11 checks and
// the section page shown again. The window's catalogue timer is paused for
// the run.
void Sub_Berechnung_V(Projekt& projekt, Berechnung_Kontext& kontext, int16_t Show_Message, int16_t Get_Value);
// The same run, with a look at the records once their volumes are done and
// before the soil disposal writes (vor_deponie may be empty).
void Sub_Berechnung_V(Projekt& projekt, Berechnung_Kontext& kontext, int16_t Show_Message, int16_t Get_Value,
                      const std::function<void(Projekt&)>& vor_deponie);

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
// project; marks the project modified when they brought a stored position
// number into the mask's form, and tells an unusable mask once. Returns
// what the checks found and changed.
DA11_Prüfung_Ergebnis DA11_Prüfen(Projekt& projekt, Berechnung_Kontext& kontext, Fenster_Bindung& fenster);
