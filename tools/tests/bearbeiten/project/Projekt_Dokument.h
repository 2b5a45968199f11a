#pragma once
#include "project/Projekt_Aenderung.h"

class Umfeld_Schlüssel {
private:
    friend class Projekt_Umfeld;
    Umfeld_Schlüssel() = default;
};

class Projekt_Dokument {
public:
    const Projekt& Daten() const { return projekt_; }
    void Ändern(Projekt_Änderung& änderung);
    int& Sperre(Umfeld_Schlüssel) { return sperre_; }

private:
    friend struct Dokument_Zugang;
    Projekt& Bearbeiten() { return projekt_; }
    int sperre_ = 0;
    Projekt projekt_;
};
