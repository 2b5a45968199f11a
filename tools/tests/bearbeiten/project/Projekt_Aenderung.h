#pragma once
#include "project/Projekt.h"

class Dokument_Schlüssel {
private:
    friend class Projekt_Dokument;
    friend struct Dokument_Zugang;
    Dokument_Schlüssel() = default;
};

class Projekt_Änderung {
public:
    virtual ~Projekt_Änderung() = default;
    virtual void Ausführen(Projekt& projekt, Dokument_Schlüssel) = 0;
};

class Aktiv_Änderung final : public Projekt_Änderung {
public:
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { projekt.Strang(1).aktiv = -1; }
};
