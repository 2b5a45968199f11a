#pragma once
// The records of a document in place, and an edit run on any records, for
// the tests and benchmarks that build their records so; the program never
// reaches for it (the one writer: docs/ARCHITECTURE.md). Only the units
// configuring makes the tests' and the benchmarks' name the key: elsewhere
// this header does not compile, however it is included.
#ifndef KORVAT_TESTZUGANG
#error "testing/Dokument_Zugang.h is the tests' way into the records: the program has none"
#endif
#include "project/Projekt_Dokument.h"

struct Dokument_Zugang {
    // Records written in place are not compared with what the last edit
    // left (Verwahrte_Daten::Ausführen).
    static Projekt& Bearbeiten(Projekt_Dokument& dokument)
    {
        dokument.projekt_.vor_ort_ = true;
        return dokument.projekt_.projekt_;
    }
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

inline Projekt& Bearbeiten(Projekt_Dokument& dokument) { return Dokument_Zugang::Bearbeiten(dokument); }
