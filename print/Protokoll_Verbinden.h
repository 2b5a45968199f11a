#pragma once
// The protocols the print commands show: one section with its two manholes,
// and the total protocol of the active sections of the quantity list, the
// sections separated by the page break "<NP>".
#include "common/Protokoll_Puffer.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

struct Projekt;

// A separator rule between joined protocols: 90 separator characters.
QString Protokoll_Trennlinie();

// "Berechnungsprotokoll von 'A' nach 'E', Strang: 'L'" of section index of line strang.
QString Protokoll_Titel_Haltung(const Projekt& projekt, int32_t strang, int32_t index);

// Start manhole, end manhole and section protocol of section index of line
// strang, each manhole block closed by a separator rule and three line ends;
// trailing line ends removed. Empty for a section that does not exist.
QString Protokoll_Haltung(const Projekt& projekt, int32_t strang, int32_t index);

inline constexpr char16_t Protokoll_Gesamt_Titel[] = u"Gesamt-Berechnungsprotokoll";

// A row of the quantity list as the total protocol reads it: its key
// ("<line>_<section>" for a section row) and its aktiv cell.
struct Protokoll_Listenzeile {
    QString schlüssel;
    bool aktiv_gesperrt = false;  // the cell is locked (inactive lines, subtotal and total rows)
    QString aktiv_text;
};

// The total protocol of the rows in their order: every row whose aktiv cell
// is free and reads as true and whose key names a section gives its two
// manholes and the section, the sections separated by "<NP>". Empty when no
// row qualifies.
QString Protokoll_Gesamt(const Projekt& projekt, const std::vector<Protokoll_Listenzeile>& zeilen);

// A cell text read as a switch: "True"/"Wahr" (any case) or a number other
// than 0; anything else is false.
bool Text_Ist_Wahr(QStringView text);

// The protocol text of a record, as every reader takes it.
template <typename Datensatz>
inline const Protokoll_Puffer& Protokoll_Von(const Datensatz& d)
{
    return d.Berechnungsprotokoll;
}
