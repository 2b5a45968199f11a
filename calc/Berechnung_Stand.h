#pragma once
// The recalculation after an edit. A committed field changes one section or
// one manhole, and a whole recalculation of a 10,000-section project costs
// far more than a keystroke may: Berechnung_Stand remembers what the last
// recalculation left in every record, finds what changed since, and
// recomputes only the sections and manholes such a change can reach. Its
// results, protocols, messages and modified flag are those of the whole
// recalculation (Sub_Berechnung_V) of the same records.
//
// Why that holds. Every stage of the engine reads and writes one line only:
//   cross-section of section s   reads s and its manholes s, s+1 (their
//                                names, levels and depths), writes s and the
//                                depth of each manhole at its end
//   manhole k                    reads sections k-1 and k and manhole k,
//                                writes k
//   volumes of section s         reads s and manholes s, s+1, adds to the
//                                sums of s that its cross-section reset
//   soil disposal of section s   reads s and the part computed last by the
//                                sections before it (a protocol line)
// So a changed section or manhole can reach sections one further on each
// side through its manholes, and their volumes, which read the manholes
// around them; those sections are computed anew from their reset on. What
// a section's soil disposal hands on is followed along the project until it
// is the one the last run handed on. The DA11 checks always run over the
// whole project.
//
// What changed is found, not told: the state keeps each record's inputs as
// its calculation last read them and compares them before every run. A
// record whose inputs are as they were comes out of the engine as it went
// in, so keeping it is recomputing it; an input the engine rewrites itself
// (a slope angle set by the depth rule) differs the next time, and that
// record is computed once more, as the whole recalculation would.
//
// A changed project parameter counts as a change of every record whose last
// calculation read it (calc/Projektwerte.h: the state keeps each record's
// mask of parameters read); a record that did not read it would run the
// same way again. Parameters no stage reads change nothing.
//
// New zones or percentages of the project's soil disposal write every
// section's soil disposal anew (its part of the protocol, written last, is
// cut off first). Everything else (the number of lines, sections or
// manholes, the project's soil-disposal switch, the pipe catalogue, the
// context's settings) sends the next run over the whole project, as does a
// first run, a whole run of Sub_Berechnung_V with this state in its
// context, and a change of a large part of the records.
//
// With Berechnung_Kontext::Protokolle_Auf_Abruf no run writes protocol text:
// what the state keeps is exactly what the protocols were written from, so
// a protocol is written when a reader asks for it (calc/Protokoll_Abruf.h).
#include "calc/Berechnung.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct Prot_Dezimal;
struct DA11_Prüfung_Ergebnis;
struct Strang_Daten;

class Berechnung_Stand : private Projektwerte_Ablage {
public:
    Berechnung_Stand();
    ~Berechnung_Stand() override;
    Berechnung_Stand(const Berechnung_Stand&) = delete;
    Berechnung_Stand& operator=(const Berechnung_Stand&) = delete;

    enum class Lauf { Ganz, Teil };

    // Recalculates projekt as Sub_Berechnung_V(projekt, kontext,
    // show_message) would. Returns which way it went; what it did is
    // Ergebnis().
    Lauf Berechnen(Projekt& projekt, Berechnung_Kontext& kontext, int16_t show_message);

    // The next run goes over the whole project (new records).
    void Vergessen();

    // What the last run computed (tests and benchmarks).
    int64_t Haltungen_Berechnet() const { return haltungen_berechnet_; }
    int64_t Schächte_Berechnet() const { return schächte_berechnet_; }

    // What the last run did: whether its DA11 checks modified the project.
    const Berechnung_Ergebnis& Ergebnis() const { return ergebnis_; }

private:
    struct Strang_Stand;
    struct Projekt_Stand;

    // How the project-wide inputs compare with the last run's: the same, the
    // soil disposal's zones or percentages only, or anything else. The
    // parameters the calculation reads are told apart (parameter, a mask of
    // calc/Projektwerte.h): they reach only the records that read them.
    enum class Vergleich { Gleich, Deponie, Anders };

    void Ganz(Projekt& projekt, Berechnung_Kontext& kontext, int16_t show_message);
    Vergleich Projekt_Vergleich(const Projekt& projekt, const Berechnung_Kontext& kontext, uint16_t& parameter) const;
    void Alles_Merken(const Projekt& projekt, const Berechnung_Kontext& kontext);

    // The steps of a run that recomputes part of the project.
    struct Strang_Lauf;
    // What changed since the last run and what it reaches, per line; false
    // when the run goes the whole way (records added or removed, most of
    // the project changed). The inputs found changed are remembered.
    bool Änderungen_Finden(const Projekt& projekt, uint16_t parameter, std::vector<Strang_Lauf>& läufe);
    // The records of line s that changed (sections 1..n in ch_h, manholes
    // 1..n+1 in ch_m); false when none did.
    static bool Strang_Vergleichen(const Strang_Daten& s, Strang_Stand& st, uint16_t parameter,
                                   std::vector<uint8_t>& ch_h, std::vector<uint8_t>& ch_m);
    // Cross-sections, manholes and volumes of what the change reaches.
    void Stufen_Rechnen(Projekt& projekt, Berechnung_Kontext& kontext, const std::vector<Strang_Lauf>& läufe,
                        bool show_message);
    // The soil disposal after new zones or percentages: every section's anew.
    void Deponie_Alle_Neu(Projekt& projekt, Berechnung_Kontext& kontext, std::vector<Strang_Lauf>& läufe);
    // The soil disposal of the sections recomputed, and of those after them
    // that what is handed on reaches differently.
    void Deponie_Kette(Projekt& projekt, Berechnung_Kontext& kontext, std::vector<Strang_Lauf>& läufe,
                       bool show_message);
    // The part the soil disposal handed on after section k of line i: the
    // last one section k or a section before it computed in the last run.
    Prot_Dezimal Übergabe_Bis(int32_t i, int32_t k) const;
    // After the checks: what is handed on remembered, protocols trimmed.
    void Lauf_Abschließen(Projekt& projekt, const Berechnung_Kontext& kontext, const std::vector<Strang_Lauf>& läufe,
                          bool dp_alle, const DA11_Prüfung_Ergebnis& da11);

    // Projektwerte_Ablage: which parameters a record's calculation read.
    void Haltung_Gelesen(int32_t strang_nr, int32_t haltung_nr, uint16_t werte) override;
    void Schacht_Gelesen(int32_t strang_nr, int32_t schacht_nr, uint16_t werte) override;

    // The protocols of the last run, offered to the project's readers
    // (Projekt::Protokoll_Abruf) until the next run begins.
    class Abruf;
    friend class Abruf;
    void Abruf_Anbieten(Projekt& projekt);
    void Abruf_Beenden();

    std::unique_ptr<Projekt_Stand> projekt_;
    std::shared_ptr<Abruf> abruf_;
    // Counts every change of what the state keeps, which only its own
    // members make (Berechnen, Vergessen): the offer's Stand.
    uint64_t änderungen_ = 1;
    std::vector<Strang_Stand> stränge_;
    int64_t haltungen_berechnet_ = 0;
    int64_t schächte_berechnet_ = 0;
    Berechnung_Ergebnis ergebnis_;
};

// The recalculation after an edit: through kontext.stand when the context
// has one, else the whole recalculation. Returns what it did. What a window
// holds (the section page's fields) is in the records before, so the whole
// run sees the edit everywhere, not only from the edited section on.
Berechnung_Ergebnis Berechnung_Nach_Änderung(Projekt& projekt, Berechnung_Kontext& kontext, int16_t show_message);
