#pragma once
#include "project/Projekt_Aenderung.h"

class Projekt_Dokument {
public:
    const Projekt& Daten() const { return projekt_; }
    void Ändern(Projekt_Änderung& änderung);

private:
    friend struct Dokument_Zugang;
    Projekt& Bearbeiten() { return projekt_; }
    friend class Projekt_Umfeld;
    Projekt projekt_;
};
