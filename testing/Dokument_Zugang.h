#pragma once
// The records of a document in place, and an edit run on any records, for
// the tests and benchmarks that build their records so; the program never
// reaches for it (the one writer: tools/check-bearbeiten.sh).
#include "project/Projekt_Dokument.h"

struct Dokument_Zugang {
    static Projekt& Bearbeiten(Projekt_Dokument& dokument) { return dokument.Bearbeiten(); }
    static void Ausführen(Projekt_Änderung& änderung, Projekt& projekt)
    {
        änderung.Ausführen(projekt, Dokument_Schlüssel());
    }
};

inline Projekt& Bearbeiten(Projekt_Dokument& dokument) { return Dokument_Zugang::Bearbeiten(dokument); }
