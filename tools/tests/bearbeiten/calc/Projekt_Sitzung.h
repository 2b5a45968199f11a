#pragma once
// The session holds the commands' surroundings, the records only to read.
#include "project/Projekt_Umfeld.h"

class Projekt_Sitzung {
public:
    explicit Projekt_Sitzung(Projekt_Dokument& d) : umfeld_(d) {}
    const Projekt& Daten() const { return umfeld_.projekt; }
    void Rechnen();

private:
    friend class Sitzung_Beschäftigt;
    Projekt_Umfeld umfeld_;
};
