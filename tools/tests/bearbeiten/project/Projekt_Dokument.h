#pragma once
#include "project/Projekt.h"

// The records in their box: only the tests' key builds them in place.
class Verwahrte_Daten {
public:
    const Projekt& Lesen() const { return projekt_; }

private:
    friend struct Dokument_Zugang;
    Projekt projekt_;
};
