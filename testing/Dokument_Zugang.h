#pragma once
// The records of a document written in place, and an edit run on any
// records, for the tests and benchmarks that build their records so; the
// program never reaches for it (the one writer: docs/ARCHITECTURE.md). Only
// the units configuring makes the tests' and the benchmarks' name the key:
// elsewhere this header does not compile, however it is included.
#ifndef KORVAT_TESTZUGANG
#error "testing/Dokument_Zugang.h is the tests' way into the records: the program has none"
#endif
#include "project/Projekt_Dokument.h"

struct Dokument_Zugang {
    // The records in place, between Beginnen and Enden: through a
    // Bearbeitung (below).
    static Projekt& Vor_Ort(Projekt_Dokument& dokument) { return dokument.projekt_.projekt_; }
    static void Vor_Ort_Beginnen(Projekt_Dokument& dokument) { dokument.projekt_.Vor_Ort_Beginnen(); }
    static void Vor_Ort_Enden(Projekt_Dokument& dokument) { dokument.projekt_.Vor_Ort_Enden(); }
    static void Ausführen(Projekt_Änderung& änderung, Projekt& projekt)
    {
        änderung.Ausführen(projekt, Dokument_Schlüssel());
    }
    // A guard lent the document as a session lends its own.
    static void Wache_Setzen(Projekt_Dokument& dokument, Projekt_Dokument::Wache* wache)
    {
        dokument.Wache_Setzen(wache, Wachen_Schlüssel());
    }
};

// A document's records written in place for as long as it lives (a
// statement, a block), in which no edit may run: when it ends, what the
// test wrote is the records' state, so that the sanitizer build's check of
// late writes (Verwahrte_Daten::Ausführen) stays on around a test's own
// writes, and the next edit finds any write after it, through a reference
// kept past it too.
class Bearbeitung {
public:
    explicit Bearbeitung(Projekt_Dokument& dokument) : d_(dokument) { Dokument_Zugang::Vor_Ort_Beginnen(d_); }
    ~Bearbeitung() { Dokument_Zugang::Vor_Ort_Enden(d_); }
    Bearbeitung(const Bearbeitung&) = delete;
    Bearbeitung& operator=(const Bearbeitung&) = delete;

    Projekt& operator*() const { return Dokument_Zugang::Vor_Ort(d_); }
    Projekt* operator->() const { return &**this; }
    // For a call that writes them: Demo_Projekt_Erzeugen(Bearbeiten(d)).
    operator Projekt&() const { return **this; }

private:
    Projekt_Dokument& d_;
};

inline Bearbeitung Bearbeiten(Projekt_Dokument& dokument) { return Bearbeitung(dokument); }
