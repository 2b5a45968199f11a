// A recalculation without protocols (the batch run) saves exactly what one
// with protocols saves, and switching them back on gives the same protocols
// as ever.
#include "calc/Berechnung.h"
#include "calc/tests/generiert_fixture.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/Projekt_Generator.h"

#include <gtest/gtest.h>

#include <optional>

namespace ohne_protokoll_test {

namespace {

QByteArray Berechnet_Gespeichert(Projekt& p, bool protokolle)
{
    Berechnung_Kontext kontext;
    kontext.Protokolle = protokolle;
    Sub_Berechnung_V(p, kontext, 0);
    return Projektdatei_Text(p, {}, QStringLiteral("2018.0"));
}

// Every protocol of the project joined, with the record it belongs to.
QString Alle_Protokolle(const Projekt& p)
{
    QString alle;
    for (const Strang_Daten& s : p.Strang_Array) {
        for (const Schacht_Daten& m : s.Schächte) alle += m.Schacht_Beschreibung + u'|' + m.Berechnungsprotokoll.Text();
        for (const Haltung_Daten& h : s.Haltungen) alle += h.Beschreibung + u'|' + h.Berechnungsprotokoll.Text();
    }
    return alle;
}

bool Alle_Leer(const Projekt& p)
{
    for (const Strang_Daten& s : p.Strang_Array) {
        for (const Schacht_Daten& m : s.Schächte)
            if (!m.Berechnungsprotokoll.isEmpty()) return false;
        for (const Haltung_Daten& h : s.Haltungen)
            if (!h.Berechnungsprotokoll.isEmpty()) return false;
    }
    return true;
}

struct Fall {
    const char* name;
    std::optional<Generator_Optionen> optionen;
};

TEST(OhneProtokoll, GespeicherteDateiIstDieselbe)
{
    const Fall fälle[] = {
        {"Beispielprojekt", std::nullopt},
        {"Saat 1 mit Deponie", Generator_Optionen{3, 120, 1, true}},
        {"Saat 2 ohne Deponie", Generator_Optionen{2, 80, 2, false}},
        {"Saat 3, viele Stränge", Generator_Optionen{40, 200, 3, true}},
        {"Saat 4", Generator_Optionen{5, 150, 4, true}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Projekt mit = Erzeugtes_Projekt(fall.optionen), ohne = Erzeugtes_Projekt(fall.optionen);
        const QByteArray datei_mit = Berechnet_Gespeichert(mit, true);
        const QByteArray datei_ohne = Berechnet_Gespeichert(ohne, false);
        EXPECT_FALSE(Alle_Protokolle(mit).isEmpty());
        EXPECT_TRUE(Alle_Leer(ohne));
        EXPECT_EQ(datei_mit, datei_ohne);

        // The file the batch run writes, opened and recalculated again
        // without protocols, is still the same (the open's own run).
        EXPECT_EQ(Berechnet_Gespeichert(ohne, false), datei_mit);

        // Back on, the protocols are those of a run that never had them off,
        // and a further run in the kept storage writes them alike.
        const QString protokolle = Alle_Protokolle(mit);
        Berechnet_Gespeichert(ohne, true);
        EXPECT_EQ(Alle_Protokolle(ohne), protokolle);
        EXPECT_EQ(Berechnet_Gespeichert(mit, true), datei_mit);
        EXPECT_EQ(Alle_Protokolle(mit), protokolle);
    }
}

}  // namespace

}  // namespace ohne_protokoll_test
