#pragma once
// The tests' way to records in place.
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"

inline Projekt& Schreibbar(const Projekt& p) { return const_cast<Projekt&>(p); }

struct Dokument_Zugang {
    static Projekt& Bearbeiten(Verwahrte_Daten& d) { return d.projekt_; }
};
