#pragma once
// The records of a document in place, and an edit run on any records, for
// the tests and benchmarks that build their records so; the program never
// reaches for it (the one writer: docs/ARCHITECTURE.md).
#include "project/Projekt_Dokument.h"

struct Dokument_Zugang {
    static Projekt& Bearbeiten(Projekt_Dokument& dokument) { return dokument.projekt_.projekt_; }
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
