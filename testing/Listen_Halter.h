#pragma once
// The keeper of a project's one quantity list as the session keeps it, over
// a document alone: for the tests and benchmarks of the quantity page, which
// stands below the session. The list is built from the document's records
// under its grouping and kept between builds, as the session keeps it.
#include "project/Projekt_Dokument.h"
#include "quantities/Mengen_Liste.h"

class Dokument_Listen_Halter final : public Mengen_Liste_Halter {
public:
    explicit Dokument_Listen_Halter(const Projekt_Dokument& dokument) : dokument_(dokument) {}

    const Mengen_Liste& Gebaute_Liste() override { return liste; }
    const Mengen_Liste& Liste_Neu_Aufbauen(bool mit_oz) override
    {
        Load_DN(dokument_.Daten(), liste, dokument_.Ansicht().Current_Gruppierung, mit_oz);
        return liste;
    }
    void Zeile_Ändern(std::size_t zeile, const std::function<void(Mengen_Zeile&)>& änderung) override
    {
        if (zeile < liste.Zeilen.size()) änderung(liste.Zeilen[zeile]);
    }
    void Summen_Neu() override { Summen_DN(liste, 0, 0, 0, true); }
    void Liste_Leeren() override { liste.Zeilen.clear(); }

    Mengen_Liste liste;

private:
    const Projekt_Dokument& dokument_;
};
