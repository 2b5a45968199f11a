#pragma once
// The protocols the print commands show: one section with its two manholes,
// and the total protocol of the active sections of the quantity list, the
// sections separated by the page break "<NP>".
#include "common/Protokoll_Puffer.h"
#include "project/Protokoll_Quelle.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>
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
// ("<line>_<section>" for a section row) and its aktiv check box.
struct Protokoll_Listenzeile {
    QString schlüssel;
    bool aktiv_gesperrt = false;  // the box is locked (inactive lines, subtotal and total rows)
    bool aktiv = false;           // the box is ticked
};

// The total protocol of the rows in their order: every row whose aktiv box
// is free and ticked and whose key names a section gives its two
// manholes and the section, the sections separated by "<NP>". Empty when no
// row qualifies. A long list is joined on up to fäden threads at once (1:
// on the calling thread only); the text is the same.
QString Protokoll_Gesamt(const Projekt& projekt, const std::vector<Protokoll_Listenzeile>& zeilen, int fäden = 4);

// The protocols of sections with their two manholes, as every reader takes
// them: those the last recalculation wrote into the records or, where it
// left them to be written when asked (Projekt::Protokoll_Abruf), written
// now, one section after the other, each handed to nehmen (valid during the
// call only). orte must name sections that exist.
void Protokolle_Durchgehen(const Projekt& projekt, std::span<const Protokoll_Quelle::Haltungsort> orte,
                           const Protokoll_Quelle::Nehmen& nehmen);

// The same kept for reading: the protocols of one section (or a few).
class Protokoll_Von {
public:
    using Ort = Protokoll_Quelle::Haltungsort;
    Protokoll_Von(const Projekt& projekt, std::span<const Ort> orte) { Holen(projekt, orte); }
    Protokoll_Von(const Projekt& projekt, int32_t strang, int32_t haltung)
    {
        const Ort ort{strang, haltung};
        Holen(projekt, std::span<const Ort>(&ort, 1));
    }

    // Of the i-th section asked for (from 0).
    const Protokoll_Puffer& Anfang(std::size_t i) const { return *teile_[3 * i]; }
    const Protokoll_Puffer& Ende(std::size_t i) const { return *teile_[3 * i + 1]; }
    const Protokoll_Puffer& Haltung(std::size_t i) const { return *teile_[3 * i + 2]; }

private:
    void Holen(const Projekt& projekt, std::span<const Ort> orte);

    std::vector<Protokoll_Puffer> geschrieben_;
    std::vector<const Protokoll_Puffer*> teile_;
};
