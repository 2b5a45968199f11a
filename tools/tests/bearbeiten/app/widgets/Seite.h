#pragma once
// A page: it reads the records, keeps what it read to read, and changes
// them by its edits.
#include "project/Projekt_Aenderung.h"

#include <functional>
#include <span>

class Seite {
public:
    explicit Seite(const Projekt& p) : projekt_(&p), haltungen_(p.Strang(1).Haltungen) {}
    float Länge() const { return haltungen_.empty() ? 0 : haltungen_[0].Länge; }
    std::function<int()> Zähler() const
    {
        const Projekt& p = *projekt_;
        return [&p] { return p.Current_Strang; };
    }

private:
    const Projekt* projekt_ = nullptr;
    std::span<const Haltung_Daten> haltungen_;
    Haltung_Daten kopie_;
    std::vector<const Strang_Daten*> stränge_;
    std::function<void(const Projekt&)> zeigen_;
    static inline const Projekt* leer_ = nullptr;
};

// Its edit: writes through local references for the length of its call.
class Seite_Länge final : public Projekt_Änderung {
public:
    void Ausführen(Projekt& projekt) override
    {
        Strang_Daten& s = projekt.Strang(1);
        Haltung_Daten* h = &s.Haltungen[0];
        const auto setzen = [&h](float l) { h->Länge = l; };
        setzen(4);
        for (Haltung_Daten& x : s.Haltungen) x.Länge += 1;
    }
};
