/*
 * Edits are objects whose Ausführen writes to the project it is lent; results stay in the edit and
 * are asked for afterwards.
 */
#pragma once
#include "project/Projekt.h"

class Projekt_Änderung {
public:
    virtual ~Projekt_Änderung() = default;
    virtual void Ausführen(Projekt& projekt) = 0;
};

// An edit: what it finds it keeps as values.
class Aktiv_Änderung final : public Projekt_Änderung {
public:
    explicit Aktiv_Änderung(bool aktiv) : aktiv_(aktiv) {}
    void Ausführen(Projekt& projekt) override
    {
        for (Strang_Daten& s : projekt.Strang_Array) {
            // Active is stored as -1, so a line holding 1 counts as changed.
            if (s.aktiv != (aktiv_ ? -1 : 0)) ++geändert_;
            s.aktiv = aktiv_ ? -1 : 0;
        }
    }
    int Ergebnis() const { return geändert_; }

private:
    bool aktiv_;
    int geändert_ = 0;
};
