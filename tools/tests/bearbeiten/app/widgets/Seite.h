#pragma once
// A page that reads the records.
#include "project/Projekt_Dokument.h"

class Seite {
public:
    explicit Seite(Projekt_Dokument& d) : d_(d) {}
    int32_t Zeigen() const
    {
        const Projekt& r = d_.Daten();
        const Projekt* s{&r};
        return s->Current_Strang;
    }
    void Haken()
    {
        Aktiv_Änderung a;
        d_.Ändern(a);
    }

private:
    Projekt_Dokument& d_;
};
