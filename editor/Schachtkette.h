#pragma once
// A line is a chain of sections and manholes: section i runs from manhole i
// to manhole i + 1. These operations insert a manhole (and with it a
// section) beside one of the two manholes of section k, or delete one of
// them together with section k. Records move inside the arrays; the new
// section starts as a copy of section k, the new manhole as a copy of its
// neighbour, both with their inputs reset to the project's defaults. They
// neither recalculate nor show anything; the page's buttons do that around
// them.
#include <cstdint>

struct Projekt;

// Where the new manhole goes, by the button pressed.
enum class Einfügen_Art : uint8_t {
    A_neu_vor,   // before the start manhole: a new section in front of section k
    A_neu_nach,  // after the start manhole: section k split, the new section behind it
    E_neu_vor,   // before the end manhole: section k split, the new section shown
    E_neu_nach   // after the end manhole: a new section behind section k
};

// Which manhole of section k goes with it.
enum class Lösch_Seite : uint8_t { Anfang, Ende };

enum class Ketten_Ergebnis : uint8_t {
    Ausgeführt,
    Strang_Voll,     // the line holds Strang_Max_Haltungen sections already
    Projekt_Voll,    // the project holds Projektdatei_Max_Haltungen sections already
    Letzte_Haltung,  // a line keeps at least one section
    Ungültig         // no such line or section
};

// The counts of a line are 16-bit: its manholes (sections + 1) must fit.
inline constexpr int32_t Strang_Max_Haltungen = 32766;

// Inserts a manhole beside section k of line strang. Afterwards the line's
// Current_Index names the section between the pressed manhole and the new
// one. Refused (nothing changes) when the line or the project is full.
Ketten_Ergebnis Schacht_Einfügen(Projekt& projekt, int32_t strang, int32_t k, Einfügen_Art art);

// Deletes section k of line strang and its start or end manhole; the
// neighbouring sections join at the manhole that stays. Current_Index is
// kept, or becomes the new last section. Refused for the only section of a
// line.
Ketten_Ergebnis Schacht_Löschen(Projekt& projekt, int32_t strang, int32_t k, Lösch_Seite seite);

// The information text for a refused insert; empty for the others.
class QString;
QString Ketten_Meldung(Ketten_Ergebnis e);
