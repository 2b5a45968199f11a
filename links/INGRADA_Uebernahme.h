#pragma once
// Taking an INGRADA manhole or section into the section page, picked from a
// pick list or in a GEOgraf drawing: the values are written into the page's
// fields only; the recalculation that finishes a take-over carries them into
// the records of the section on the page and marks the project modified.
// Material identifiers pass the mapping "Material-Konvert" of "UVO.INI" and
// are checked with the nominal width against the pipe catalogue.
//
// A take-over that would give a manhole a name another manhole of the line
// already has takes nothing (the name fields refuse such a name the same
// way), and a take-over that takes nothing neither recalculates nor marks
// the project modified.
#include "links/INGRADA_Modul.h"

#include <QString>
#include <cstdint>
#include <functional>

class Feld_Protokoll_Ziel;
class Haltungsseite_Modell;
class Ini_Cache;
class Message_Service;
struct Projekt;

struct INGRADA_Übernahme_Umfeld {
    const Projekt& projekt;       // the catalogue, and the line on the page for the name check
    Haltungsseite_Modell& seite;  // the fields written
    Feld_Protokoll_Ziel& ziel;    // the finish: recalculation with the page's values, modified
    Message_Service& messages;
    Ini_Cache& cache;  // "UVO.INI" through its slot
    QString uvo_ini;   // Path_UVO_INI
    // Lets pending window events run n times; may be empty.
    std::function<void(int)> wait_events;
};

// The catalogue material an INGRADA material identifier stands for: the
// value of its key (in capitals, found in any case) in "Material-Konvert",
// else the identifier itself; trimmed, in capitals.
QString Material_Konvert(Ini_Cache& cache, const QString& uvo_ini, const QString& kmat_ident);

// The section data of an INGRADA section into the page: description (when
// not empty), length, mapped material (when the section names one; unknown:
// message "Material"), nominal width with DN and wall thickness from the
// catalogue (when the profile height is above 0; unknown: message
// "Nennweite"). With material_der_seite, a section without material checks
// the material on the page first, so the nominal width is tested against it.
void INGRADA_Haltungsdaten(INGRADA_Übernahme_Umfeld& u, const INGRADA_Haltung& h, bool material_der_seite);

// A manhole of the table into the start (ende false) or end manhole of the
// page, then the data of the first section joining the two manhole names
// now on the page (compared exactly) with its invert heights. False when
// nothing was taken (position outside the table, a name clash).
bool INGRADA_Schacht_Übernehmen(INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, bool ende, int32_t position);

// A section of the table with both manholes. It runs from INGRADA's lower
// manhole to its upper one unless the page's end manhole already is the
// lower one (names trimmed, any case) while the start is not. An end whose
// manhole is not in the manhole table gets nothing written.
bool INGRADA_Haltung_Übernehmen(INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, int32_t position);

// The take-overs of a GEOgraf pick: the manhole whose identifier equals the
// point number (any case; blanks around ignored) ...
bool GG_Schacht_Übernehmen(INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, bool ende,
                           const QString& punktnummer);
// ... and the first section joining the two picked points, in the direction
// picked. False when none matches or a name clashes.
bool GG_Haltung_Übernehmen(INGRADA_Übernahme_Umfeld& u, const INGRADA_Tabellen& t, const QString& pnra,
                           const QString& pnre);
