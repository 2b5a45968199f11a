#pragma once
// The session holds the commands' surroundings.
#include "project/Projekt_Umfeld.h"

class Projekt_Sitzung {
public:
    explicit Projekt_Sitzung(Projekt_Dokument& d) : umfeld_(d) {}
    void Rechnen();

private:
    Projekt_Umfeld umfeld_;
};
