#pragma once
// The records of a document in place, and an edit run on any records, for
// the tests and benchmarks that build their records so (the one writer:
// project/Projekt_Aenderung.h). tools/check-bearbeiten.sh fails on any
// window or page model that reaches for this.
#include "project/Projekt_Dokument.h"

struct Dokument_Zugang {
    static Projekt& Bearbeiten(Projekt_Dokument& dokument) { return dokument.Bearbeiten(); }
    static void Ausführen(Projekt_Änderung& änderung, Projekt& projekt)
    {
        änderung.Ausführen(projekt, Dokument_Schlüssel());
    }
};

inline Projekt& Bearbeiten(Projekt_Dokument& dokument) { return Dokument_Zugang::Bearbeiten(dokument); }
