#include "calc/Berechnung.h"
#include "project/Felder.h"

#include "calc/tests/haltung_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace schacht_ruecksetzen_test {

namespace {

// Every stored field of every section and manhole, as the file would hold it.
QString Gespeichert(const Projekt& p)
{
    QString text;
    for (const Strang_Daten& st : p.Strang_Array) {
        for (const Haltung_Daten& h : st.Haltungen) Felder_Schreiben(h, Haltung_Felder(), text);
        for (const Schacht_Daten& s : st.Schächte) Felder_Schreiben(s, Schacht_Felder(), text);
    }
    return text;
}

// What opening the saved file gives: the same inputs, no results.
void Wie_Neu_Geöffnet(Projekt& p)
{
    for (Strang_Daten& st : p.Strang_Array) {
        for (Haltung_Daten& h : st.Haltungen) Ergebnisse_Leeren(h);
        for (Schacht_Daten& s : st.Schächte) Ergebnisse_Leeren(s);
    }
}

}  // namespace

// A manhole that ends early bills nothing of an earlier run: the same inputs
// give the same results whether they were reached by editing or by opening.
TEST(Schacht_Rücksetzen, FrühesEndeBehältKeineAltenErgebnisse)
{
    struct Fall {
        const char* name;
        std::function<void(Haltung_Projekt&)> eingabe;
    };
    const Fall fälle[] = {
        {"kein Schachtname", [](Haltung_Projekt& t) { t.s(2).Schacht_Beschreibung.clear(); }},
        {"keine Tiefe",
         [](Haltung_Projekt& t) {
             t.s(2).Schachttiefe_an = 0;
             t.s(2).Schachttiefe_ab = 0;
         }},
    };
    for (const Fall& f : fälle) {
        Haltung_Projekt bearbeitet(2);
        Sub_Berechnung_V(bearbeitet.projekt, bearbeitet.kontext, 0);
        ASSERT_GT(bearbeitet.s(2).AL, 0.0f) << f.name;
        ASSERT_GT(bearbeitet.s(2).Aushub_Gesamt, 0.0f) << f.name;
        f.eingabe(bearbeitet);

        Haltung_Projekt geöffnet(2);
        geöffnet.projekt.Strang_Array = bearbeitet.projekt.Strang_Array;
        Wie_Neu_Geöffnet(geöffnet.projekt);

        Sub_Berechnung_V(bearbeitet.projekt, bearbeitet.kontext, 0);
        Sub_Berechnung_V(geöffnet.projekt, geöffnet.kontext, 0);
        EXPECT_EQ(bearbeitet.s(2).AL, 0.0f) << f.name;
        EXPECT_EQ(Gespeichert(bearbeitet.projekt), Gespeichert(geöffnet.projekt)) << f.name;
    }
}

}  // namespace schacht_ruecksetzen_test
