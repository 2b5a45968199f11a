// The protocols of one section and of all listed sections, and the sample
// project's first section from the records to the RTF.
#include "testing/Test_Ausgabe.h"
#include "calc/Berechnung.h"
#include "calc/Berechnung_Stand.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "print/Protokoll_RTF.h"
#include "print/Protokoll_Verbinden.h"
#include "print/tests/rtf_leser.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "testing/Projekt_Generator.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace protokoll_verbinden_test {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString T = Protokoll_Trennlinie();

// Line 1 with two sections S1-S2-S3, protocols "s1".."s3" and "h1", "h2"
// (each section protocol closed by an empty line, as the calculation does).
Projekt Zwei_Haltungen()
{
    Projekt p;
    p.Strang_Array.resize(1);
    Strang_Dimensionieren(p.Strang(1), 2);
    p.Strang(1).Bezeichnung = QStringLiteral("L1");
    for (int i = 1; i <= 3; ++i) {
        p.Schacht(1, i).Schacht_Beschreibung = QStringLiteral("S%1").arg(i);
        p.Schacht(1, i).Berechnungsprotokoll = QStringLiteral("s%1").arg(i) + CRLF;
    }
    for (int i = 1; i <= 2; ++i) p.Haltung(1, i).Berechnungsprotokoll = QStringLiteral("h%1").arg(i) + CRLF + CRLF;
    return p;
}

TEST(ProtokollVerbinden, EineHaltung)
{
    const Projekt p = Zwei_Haltungen();
    EXPECT_EQ(Protokoll_Titel_Haltung(p, 1, 2),
              QStringLiteral("Berechnungsprotokoll von 'S2' nach 'S3', Strang: 'L1'"));
    EXPECT_EQ(T.size(), 90);
    EXPECT_EQ(Protokoll_Haltung(p, 1, 2), QStringLiteral("s2") + CRLF + CRLF + T + CRLF + CRLF + CRLF +
                                              QStringLiteral("s3") + CRLF + CRLF + T + CRLF + CRLF + CRLF +
                                              QStringLiteral("h2"));
    EXPECT_EQ(Protokoll_Haltung(p, 1, 3), QString());
    EXPECT_EQ(Protokoll_Haltung(p, 2, 1), QString());
}

TEST(ProtokollVerbinden, GesamtMitSeitenumbruchZwischenDenHaltungen)
{
    const Projekt p = Zwei_Haltungen();
    const std::vector<Protokoll_Listenzeile> zeilen = {
        {QStringLiteral("1_1"), false, true},
        {QStringLiteral("ZS1"), true, false},
        {QStringLiteral("1_2"), false, true},
        {QStringLiteral("GS"), true, false},
    };
    const QString block1 = QStringLiteral("s1") + CRLF + CRLF + T + CRLF + CRLF + CRLF + QStringLiteral("s2") + CRLF +
                           CRLF + T + CRLF + CRLF + CRLF + QStringLiteral("h1") + CRLF + CRLF;
    // The shared manhole S2 stands in both blocks; the last block has no
    // "<NP>" and ends with its last line.
    const QString block2 = QStringLiteral("s2") + CRLF + CRLF + T + CRLF + CRLF + CRLF + QStringLiteral("s3") + CRLF +
                           CRLF + T + CRLF + CRLF + CRLF + QStringLiteral("h2");
    EXPECT_EQ(Protokoll_Gesamt(p, zeilen), block1 + QStringLiteral("<NP>") + CRLF + block2);
}

TEST(ProtokollVerbinden, ZeilenOhneBeitrag)
{
    const Projekt p = Zwei_Haltungen();
    const std::vector<Protokoll_Listenzeile> keine = {
        {QStringLiteral("1_1"), true, true},                                          // locked
        {QStringLiteral("1_2"), false, false},                                        // not active
        {QStringLiteral("1_0"), false, true},                                         // no section number
        {QStringLiteral("0_1"), false, true},  {QStringLiteral("5_1"), false, true},  // no such line
        {QStringLiteral("1_9"), false, true},                                         // no such section
        {QStringLiteral("x"), false, true},
    };
    EXPECT_EQ(Protokoll_Gesamt(p, keine), QString());
    EXPECT_EQ(Protokoll_Gesamt(p, {}), QString());
}

TEST(ProtokollVerbinden, LetzterTextOhneLeerzeileBleibtGanz)
{
    Projekt p = Zwei_Haltungen();
    p.Haltung(1, 1).Berechnungsprotokoll = QStringLiteral("h1 ohne Abschluss");
    const QString t = Protokoll_Gesamt(p, {{QStringLiteral("1_1"), false, true}});
    EXPECT_TRUE(t.endsWith(QStringLiteral("h1 ohne Abschluss"))) << t.right(30).toStdString();
}

// The sample project recalculated; its first section's protocol (start
// manhole "SW 101", end manhole "SW 102", line "Hauptsammler Lindenstraße")
// joined and written as RTF, then read back.
TEST(ProtokollVerbinden, BeispielprojektErsteHaltungBisZumRTF)
{
    Projekt p;
    Ini_Cache cache;
    Scripted_Messages messages;
    const QString daten = QStringLiteral(KORVAT_SOURCE_DIR "/data");
    Global_Vorgabe_Load(cache, daten + QStringLiteral("/UVO.INI"), p.Vorgabe_Parameter, p.Katalog.Material_Show);
    Katalog_Umgebung katalog{daten, QStringLiteral("TESTER"), &messages, {}};
    ASSERT_TRUE(Load_Material_List(p, katalog, false, false));
    Demo_Projekt_Erzeugen(p);
    Berechnung_Kontext k;
    k.messages = &messages;
    Sub_Berechnung_V(p, k, 0);

    EXPECT_EQ(Protokoll_Titel_Haltung(p, 1, 1),
              QStringLiteral("Berechnungsprotokoll von 'SW 101' nach 'SW 102', Strang: 'Hauptsammler Lindenstraße'"));
    const QString text = Protokoll_Haltung(p, 1, 1);
    Qt_Text_Messer m;
    const auto g = rtf_test::Lesen(Protokoll_RTF(text, RTF_Einstellungen(), m));
    ASSERT_TRUE(g.ausgeglichen);
    const QStringList zeilen = rtf_test::Texte(g);
    // The manhole title, eight blanks and the line's name; its rule line empty.
    EXPECT_EQ(zeilen.value(0), QStringLiteral("Schacht 'SW 101'        Strang: 'Hauptsammler Lindenstraße'"));
    EXPECT_EQ(zeilen.value(1), QString());
    EXPECT_EQ(g.absätze[0].wörter.filter(QStringLiteral("fs")), QStringList({QStringLiteral("fs32")}));
    // Two separator rules of 90 dashes, then the section's title.
    EXPECT_EQ(zeilen.count(QString(90, QChar(0x2014))), 2);
    EXPECT_TRUE(
        zeilen.contains(QStringLiteral("Haltung von 'SW 101' nach 'SW 102'        Strang: 'Hauptsammler "
                                       "Lindenstraße'")));
    // No mark and no rule character is left for a reader to see.
    for (const QString& z : zeilen) {
        EXPECT_FALSE(z.startsWith(u'{')) << z.toStdString();
        EXPECT_FALSE(z.contains(QChar(0x00AF))) << z.toStdString();
        EXPECT_FALSE(z.contains(u"<TAB>")) << z.toStdString();
    }
}

// The protocols written when asked against those written in the run: the
// sample project and a generated one, recalculated after edits the way the
// session does it (a Berechnung_Stand leaving the protocols to be asked
// for) and by the whole recalculation; the single section and the total
// protocol of all sections read the same text. Also while the records were
// changed since without a recalculation, and from several threads at once.
TEST(ProtokollVerbinden, AufAbrufGeschriebenGleichImLaufGeschrieben)
{
    struct Paar {
        Projekt abruf, lauf;
        Scripted_Messages m;
        Berechnung_Kontext k_abruf, k_lauf;
        Berechnung_Stand stand;

        void Rechnen()
        {
            stand.Berechnen(abruf, k_abruf, 0);
            Sub_Berechnung_V(lauf, k_lauf, 0);
        }
        void Ändern(const std::function<void(Projekt&)>& änderung)
        {
            änderung(abruf);
            änderung(lauf);
        }
    };
    const QString daten = QStringLiteral(KORVAT_SOURCE_DIR "/data");
    for (const bool beispiel : {true, false}) {
        SCOPED_TRACE(beispiel ? "Beispielprojekt" : "600 Haltungen");
        Paar z;
        Ini_Cache cache;
        Global_Vorgabe_Load(cache, daten + QStringLiteral("/UVO.INI"), z.abruf.Vorgabe_Parameter,
                            z.abruf.Katalog.Material_Show);
        Katalog_Umgebung katalog{daten, QStringLiteral("TESTER"), &z.m, {}};
        ASSERT_TRUE(Load_Material_List(z.abruf, katalog, false, false));
        if (beispiel)
            Demo_Projekt_Erzeugen(z.abruf);
        else
            Projekt_Erzeugen(z.abruf, Generator_Optionen{4, 600, 21, true});
        z.lauf = z.abruf;
        z.k_abruf.stand = &z.stand;
        z.k_abruf.Protokolle_Auf_Abruf = true;
        z.Rechnen();
        ASSERT_TRUE(z.abruf.Protokoll_Abruf);
        ASSERT_FALSE(z.lauf.Protokoll_Abruf);

        const auto gleich = [&](const char* was) {
            SCOPED_TRACE(was);
            std::vector<Protokoll_Listenzeile> zeilen;
            for (int32_t i = 1; i <= z.lauf.Strang_Anzahl(); ++i)
                for (int32_t k = 1; k <= z.lauf.Strang(i).Anzahl_Haltung; ++k)
                    zeilen.push_back({QStringLiteral("%1_%2").arg(i).arg(k), false, true});
            const QString gesamt = Protokoll_Gesamt(z.lauf, zeilen);
            EXPECT_GT(gesamt.size(), 1000);
            EXPECT_TRUE(Protokoll_Gesamt(z.abruf, zeilen) == gesamt);
            // Written in parts at once or on the calling thread alone: the same text.
            EXPECT_TRUE(Protokoll_Gesamt(z.abruf, zeilen, 1) == gesamt);
            EXPECT_TRUE(Protokoll_Gesamt(z.lauf, zeilen, 1) == gesamt);
            for (int32_t i = 1; i <= z.lauf.Strang_Anzahl(); ++i) {
                const int32_t n = z.lauf.Strang(i).Anzahl_Haltung;
                for (int32_t k : {1, (n + 1) / 2, n})
                    EXPECT_EQ(Protokoll_Haltung(z.abruf, i, k), Protokoll_Haltung(z.lauf, i, k)) << i << "/" << k;
            }
        };
        gleich("geöffnet");
        z.Ändern([](Projekt& p) { p.Haltung(1, 2).Länge += 3.5f; });
        z.Rechnen();
        gleich("Haltungslänge");
        z.Ändern([](Projekt& p) { p.Schacht(2, 2).Deckelhöhe += 0.75f; });
        z.Rechnen();
        gleich("Deckelhöhe");
        z.Ändern([](Projekt& p) { p.Parameter.Auflagerwinkel = p.Parameter.Auflagerwinkel == 120 ? 90.0f : 120.0f; });
        z.Rechnen();
        gleich("Auflagerwinkel");
        z.Ändern([](Projekt& p) {
            p.Deponie.Berechnung = -1;
            p.Deponie.HV_Prozent = 35;
        });
        z.Rechnen();
        gleich("Deponie");
        // Changed but not recalculated: the protocols of the last run.
        z.Ändern([](Projekt& p) {
            p.Haltung(1, 1).Länge *= 2;
            p.Schacht(1, 1).Schacht_Beschreibung = QStringLiteral("umbenannt");
        });
        gleich("ohne Neuberechnung");

        // The print composer's threads may ask at once.
        const QString einer = Protokoll_Haltung(z.lauf, 1, 1);
        std::vector<QString> texte(4);
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < texte.size(); ++t)
            threads.emplace_back([&z, &texte, t] { texte[t] = Protokoll_Haltung(z.abruf, 1, 1); });
        for (std::thread& t : threads) t.join();
        for (const QString& t : texte) EXPECT_EQ(t, einer);
    }
}

}  // namespace

}  // namespace protokoll_verbinden_test
