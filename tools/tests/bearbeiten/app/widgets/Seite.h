#pragma once
// A page that reads the records, keeps what it read in every way a page
// may, and changes them by its typed edits.
#include "project/Projekt_Dokument.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// A helper of the page's edits: it writes what it is lent, for the length
// of its call.
inline void Setzen(int32_t& wert, int32_t neu) { wert = neu; }

// A table of a record's fields: it names them, it holds none.
template <class R>
struct Feld_Tabelle {
    int32_t R::* feld = nullptr;
};

class Seite {
public:
    explicit Seite(Projekt_Dokument& d) : d_(d) {}
    int32_t Zeigen()
    {
        const Projekt& r = d_.Daten();
        const Projekt* s{&r};
        projekt_ = &r;
        haltungen_ = std::span<const Haltung_Daten>(r.Strang(1).Haltungen);
        stränge_ = {&r.Strang(1), &r.Strang(2)};
        kopie_ = r.Strang(1).Haltungen[0];
        kopien_ = r.Strang(1).Haltungen;
        gewählt_ = r.Strang(2).Haltungen[1];
        länge_ = &r.Strang(1).Haltungen[0].Länge;
        zeigen_ = [&r](const Projekt&) { return r.Current_Strang; };
        name_ = r.Strang(1).Name.data();
        return s->Current_Strang + (r.Strang(1).Haltungen[0].*Feld_Tabelle<Haltung_Daten>{&Haltung_Daten::Länge}.feld);
    }
    void Haken()
    {
        Aktiv_Änderung a;
        d_.Ändern(a);
    }
    // A copy of a section, changed and kept: the page's own.
    void Kopie_Ändern() { kopie_.Länge = 3; }

private:
    Projekt_Dokument& d_;
    const Projekt* projekt_ = nullptr;
    std::span<const Haltung_Daten> haltungen_;
    std::vector<const Strang_Daten*> stränge_;
    Haltung_Daten kopie_;
    std::vector<Haltung_Daten> kopien_;
    std::optional<Haltung_Daten> gewählt_;
    std::unique_ptr<const Projekt> stand_;
    const int32_t* länge_ = nullptr;
    std::function<int32_t(const Projekt&)> zeigen_;
    const QChar* name_ = nullptr;
    Feld_Tabelle<Haltung_Daten> felder_;
};

// An edit of the page: it writes the records for the length of its call,
// through local references and a lambda that does not outlive it.
class Seite_Länge final : public Projekt_Änderung {
public:
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        Strang_Daten& s = projekt.Strang(1);
        int32_t& länge = s.Haltungen[0].Länge;
        länge = 4;
        for (Haltung_Daten& h : s.Haltungen) h.Länge += 1;
        auto& [zweite] = s.Haltungen[1];
        zweite = 5;
        Setzen(s.Wert(), 1);
        Setzen(projekt.Strang(2).Haltungen[0].Länge, 2);
        s.Name += QChar{u'x'};
        projekt.Deponie.Anteil = 0.5f;
    }
};
