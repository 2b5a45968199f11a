#pragma once
// Where the protocols of a project come from when its last recalculation
// wrote none into the records: that recalculation left what they are
// written from, and a reader asks for the ones it shows.
#include "common/Nur_Werte.h"
#include "common/Protokoll_Puffer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

struct Projekt;

class Protokoll_Quelle {
public:
    virtual ~Protokoll_Quelle() = default;

    struct Haltungsort {
        int32_t strang = 0;
        int32_t haltung = 0;
    };

    // What a reader does with the protocols of section orte[ort]: its start
    // manhole's, its end manhole's and its own. They are valid during the
    // call only.
    using Nehmen = std::function<void(std::size_t ort, const Protokoll_Puffer& anfang, const Protokoll_Puffer& ende,
                                      const Protokoll_Puffer& haltung)>;

    // Writes the protocols of the sections one after the other, each as the
    // recalculation that computed it wrote it, and hands them to nehmen; a
    // section that no longer lies where that recalculation found it in
    // projekt (records moved since) is left out. Several threads may write
    // at once; no recalculation may run meanwhile.
    virtual void Schreiben(const Projekt& projekt, std::span<const Haltungsort> orte, const Nehmen& nehmen) const = 0;

    // Which state of what it writes from the offer stands on: another with
    // every change of it, 0 once the offer has ended. What readers are given
    // lies outside the records, so the sanitizer build's sum of the records
    // takes it (project/Projekt_Summe.h): a change past an edit shows there.
    virtual uint64_t Stand() const = 0;
};

// The records hold the last recalculation's offer (Projekt::Protokoll_Abruf)
// as a shared handle to const: it reads the records it is given and the
// run's own copies, writes nothing, and a copy of the project shares it.
template <>
inline constexpr bool nur_werte::Erlaubter_Griff<Protokoll_Quelle> = true;
