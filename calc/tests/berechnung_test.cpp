// The recalculation driver: order of work, what it returns, resets, early
// ends and that one recalculation of the same inputs always gives the same
// results.
#include "calc/tests/haltung_fixture.h"

#include "calc/Protokoll.h"
#include "common/Rueckmeldung.h"
#include "project/Felder.h"
#include "quantities/DA11_Pruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace berechnung_test {

namespace {

const QString CRLF = QStringLiteral("\r\n");

TEST(Berechnung, ProjektOhneStränge)
{
    Haltung_Projekt t;
    t.projekt.Strang_Array.clear();
    const Berechnung_Ergebnis e = Sub_Berechnung_V(t.projekt, t.kontext, -1);
    EXPECT_FALSE(e.Geändert);
}

TEST(Berechnung, OhneFensterRechnetEsTrotzdem)
{
    Haltung_Projekt t;
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    EXPECT_FLOAT_EQ(t.h().ab, 0.9f);
}

TEST(Berechnung, MeldetJedeHaltungAlsSchrittUndLäuftBisZumEnde)
{
    Haltung_Projekt t(3);
    Scripted_Rückmeldung r;
    r.Cancel_At(1);  // a cancel request does not stop a recalculation halfway
    t.kontext.rückmeldung = &r;
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    using S = Scripted_Rückmeldung::Schritt;
    EXPECT_EQ(r.Progress(), (std::vector<S>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(r.Cancel_Questions(), 0);
    EXPECT_FALSE(t.h(3).Berechnungsprotokoll.isEmpty());
}

TEST(Berechnung, InaktiveHaltungenUndSträngeWerdenBerechnet)
{
    Haltung_Projekt t(2);
    t.h(2).aktiv = 0;
    t.projekt.Strang(1).aktiv = 0;
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    for (int j : {1, 2}) {
        EXPECT_TRUE(t.h(j).Berechnungsprotokoll.Text().startsWith(QStringLiteral("{BU^}Haltung von 'S")));
        EXPECT_GT(t.h(j).A_Aushub_Gesamt, 0.0f);
    }
}

TEST(Berechnung, StrangOhneHaltungen)
{
    Haltung_Projekt t;
    Strang_Daten leer;
    leer.Bezeichnung = QStringLiteral("leer");
    leer.Schächte.push_back(Schacht_Daten{});
    t.projekt.Strang_Array.insert_at(1, leer);
    t.projekt.Current_Strang = 2;
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    EXPECT_FLOAT_EQ(t.projekt.Haltung(2, 1).ab, 0.9f);
}

TEST(Berechnung, AnzahlGrößerAlsDieListenLiestNichtDarüberHinaus)
{
    Haltung_Projekt t(2);
    t.projekt.Strang(1).Anzahl_Haltung = 5;
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    EXPECT_FLOAT_EQ(t.h(2).ab, 0.9f);
}

// The section part of a run (the later stages append their own lines to
// the same protocol).
TEST(Berechnung, VollständigeHaltungEndetMitLeerzeile)
{
    Haltung_Projekt t;
    EXPECT_TRUE(t.Rechnen());
    // The pipe deduction's last line, then the closing empty line. Sloped at
    // 60° (slope rule), AB 0.900, tan 60° = 1.7320508:
    //   L1_oB = 0.900 + 2 * 0.130/1.7320508 = 1.0501111
    //   L1_SV = 1.0501111 + 2 * 0.085/1.7320508 = 1.1482606
    //   A_SV  = 0.255 * (1.1482606 + 0.255/1.7320508) = 0.3303 -> 0.330
    //   A1    = 0.170² * Pi - 0.0177 = 0.0731;  0.330 - 0.0731 = 0.2569
    EXPECT_TRUE(t.h().Berechnungsprotokoll.Text().endsWith(
        QStringLiteral("Fläche Seitenverfüllung (A_SV)=A_SV-A1=0.330-0.073=0.257 m²") + CRLF + CRLF))
        << qPrintable(t.h().Berechnungsprotokoll.Text().right(200));
}

TEST(Berechnung, FrühesEndeOhneSchlusszeileUndMitNullen)
{
    Haltung_Projekt t(2);
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    ASSERT_GT(t.h(1).A_Aushub_Gesamt, 0.0f);

    t.h(1).SA = 3.0f;  // thicker than the depth allows
    EXPECT_FALSE(t.Rechnen(1));
    const QString p = t.h(1).Berechnungsprotokoll;
    EXPECT_TRUE(p.endsWith(QStringLiteral("Die Berechnungen für diese Haltung werden beendet") + CRLF + CRLF));
    EXPECT_FALSE(p.endsWith(CRLF + CRLF + CRLF));

    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    const Haltung_Daten& h = t.h(1);
    EXPECT_TRUE(h.Berechnungsprotokoll.Text().startsWith(p));
    EXPECT_EQ(h.ab, 0.0f);
    EXPECT_EQ(h.A_Aushub_Gesamt, 0.0f);
    EXPECT_EQ(h.A_uB, 0.0f);
    EXPECT_EQ(h.B_SA_OK, 0.0f);
    // what the stages computed before the end stays
    EXPECT_FLOAT_EQ(h.AT, 2.25f);
    // the next section starts with its own protocol
    EXPECT_TRUE(t.h(2).Berechnungsprotokoll.Text().startsWith(QStringLiteral("{BU^}Haltung von 'S2' nach 'S3'")));
    EXPECT_GT(t.h(2).A_Aushub_Gesamt, 0.0f);
}

// Every stored field of a section, as the project file would write it.
QString Gespeichert(const Haltung_Daten& h)
{
    QString s;
    Felder_Schreiben(h, Haltung_Felder(), s);
    return s + h.Berechnungsprotokoll;
}

// The first line in which two texts differ, for a readable failure.
QString Erster_Unterschied(const QString& a, const QString& b)
{
    const QStringList za = a.split(CRLF), zb = b.split(CRLF);
    for (qsizetype i = 0; i < std::min(za.size(), zb.size()); ++i)
        if (za[i] != zb[i]) return za[i] + QStringLiteral(" <> ") + zb[i];
    return za.size() == zb.size() ? QString() : QStringLiteral("Länge");
}

QString Projekt_Bild(const Projekt& p)
{
    QString s;
    for (const Strang_Daten& st : p.Strang_Array)
        for (const Haltung_Daten& h : st.Haltungen) s += Gespeichert(h);
    return s;
}

TEST(Berechnung, ZweimalGerechnetGibtDasGleiche)
{
    // Angles that the slope rule leaves alone: the rule changes an input, and
    // a run after it starts from the changed input.
    Haltung_Projekt t(3);
    for (int j : {1, 2, 3}) t.h(j).BW = 60;
    t.h(2).BV = 0.2f;
    t.h(3).Verbau = -1;
    t.projekt.Deponie.Berechnung = 1;
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    const QString erst = Projekt_Bild(t.projekt);
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    EXPECT_EQ(Erster_Unterschied(Projekt_Bild(t.projekt), erst), QString());
}

// The pipe area, the soil-improvement excavation and the heights were kept
// from the previous run when a section ended early or had no width: the
// results then depended on the order of the edits.
TEST(Berechnung, FrühesEndeBehältKeineAltenErgebnisse)
{
    struct Fall {
        const char* name;
        std::function<void(Haltung_Projekt&)> eingabe;
    };
    const Fall fälle[] = {
        {"kein Endschachtname", [](Haltung_Projekt& t) { t.s(2).Schacht_Beschreibung.clear(); }},
        {"unbekanntes Rohr",
         [](Haltung_Projekt& t) {
             t.h().Nennweite = 250;
             t.h().DN = 250;
         }},
        {"Oberfläche zu dick", [](Haltung_Projekt& t) { t.h().SA = 3.0f; }},
        {"keine Tiefe (keine Breite)", [](Haltung_Projekt& t) { t.s(1).Schachttiefe_ab = 0; }},
        {"abweichende Breite zu klein",
         [](Haltung_Projekt& t) {
             t.h().GB = 0.2f;
             t.h().GB_Check = 1;
         }},
    };
    // The inputs that a complete calculation writes back (the wall thickness
    // from the catalogue, the lower bedding from DN, the slope angle by the
    // slope rule) are set as they would be after it, so only results can differ.
    auto eingaben = [](Haltung_Projekt& t) {
        t.h().BV = 0.2f;
        t.h().BW = 60;
        t.h().WD = 20;
        t.h().uB = 0.13f;
    };
    for (const Fall& f : fälle) {
        // Fresh records with the early-ending input ...
        Haltung_Projekt frisch;
        eingaben(frisch);
        f.eingabe(frisch);
        Sub_Berechnung_V(frisch.projekt, frisch.kontext, 0);

        // ... and the same inputs reached after a complete calculation.
        Haltung_Projekt vorher;
        eingaben(vorher);
        Sub_Berechnung_V(vorher.projekt, vorher.kontext, 0);
        ASSERT_GT(vorher.h().A_R, 0.0f);
        ASSERT_GT(vorher.h().A_Aus_BV, 0.0f);
        f.eingabe(vorher);
        Sub_Berechnung_V(vorher.projekt, vorher.kontext, 0);

        EXPECT_EQ(vorher.h().A_R, 0.0f) << f.name;
        EXPECT_EQ(vorher.h().A_Aus_BV, 0.0f) << f.name;
        EXPECT_EQ(vorher.h().V_Aus_BV, 0.0f) << f.name;
        EXPECT_EQ(Erster_Unterschied(Gespeichert(vorher.h()), Gespeichert(frisch.h())), QString()) << f.name;
    }
}

TEST(Berechnung, RücksetzenLässtEingabenStehen)
{
    Haltung_Projekt t;
    Haltung_Daten& h = t.h();
    h.uB = 0.15f;
    h.BW = 45;
    h.A_R = 1;
    h.V_Aus_BV = 2;
    h.OD = 3;
    h.DN_Exist = -1;
    h.Berechnungsprotokoll = QStringLiteral("x");
    h.HA_OZ_Fehler = QStringLiteral("f");
    Haltung_Ergebnisse_Zurücksetzen(h);
    EXPECT_EQ(h.uB, 0.15f);
    EXPECT_EQ(h.BW, 45.0f);
    EXPECT_EQ(h.DN, 300);
    EXPECT_EQ(h.A_R, 0.0f);
    EXPECT_EQ(h.V_Aus_BV, 0.0f);
    EXPECT_EQ(h.OD, 0.0f);
    EXPECT_EQ(h.DN_Exist, 0);
    EXPECT_EQ(h.Berechnungsprotokoll, QStringLiteral("x"));
    EXPECT_EQ(h.HA_OZ_Fehler, QStringLiteral("f"));
}

TEST(Berechnung, BöschungsregelAlsHinweisNurMitSchalter)
{
    Haltung_Projekt t;
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    EXPECT_TRUE(t.messages.Log().empty());
    EXPECT_EQ(t.h().BW, 60.0f);

    Haltung_Projekt m;
    Sub_Berechnung_V(m.projekt, m.kontext, -1);
    ASSERT_EQ(m.messages.Log().size(), 1u);
    EXPECT_EQ(m.messages.Log().front().answer, QStringLiteral("OK"));
}

// The DA11 checks run as the last stage of the recalculation: a rewritten
// position number marks the project modified; an unusable mask is reported
// once, not after every recalculation.
TEST(Berechnung, DA11PrüfungAlsLetzteStufe)
{
    Haltung_Projekt t;
    t.projekt.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
    t.h().Blattnummer = 3;
    t.h().RL_OZ = QStringLiteral("4.5.6");
    int geändert = 0;
    auto gespeichert = [&] { return geändert; };
    geändert += Sub_Berechnung_V(t.projekt, t.kontext, 0).Geändert ? 1 : 0;
    EXPECT_EQ(t.h().RL_OZ, "04.05.006");
    EXPECT_EQ(gespeichert(), 1);
    geändert += Sub_Berechnung_V(t.projekt, t.kontext, 0).Geändert ? 1 : 0;
    EXPECT_EQ(gespeichert(), 1);
    EXPECT_TRUE(t.messages.Log().empty());

    t.projekt.Parameter.DA11_OZ_Maske = QStringLiteral("1122");
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    ASSERT_EQ(t.messages.Log().size(), 1u);
    EXPECT_EQ(t.messages.Log()[0].title, "'Maske der Ordnungszahl'");
    EXPECT_EQ(t.h().RL_OZ, "04.05.006");
    EXPECT_EQ(t.h().RL_OZ_Fehler, OZ_Fehler_Maske);
    // Mended and broken again: reported again.
    t.projekt.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    t.projekt.Parameter.DA11_OZ_Maske = QStringLiteral("1122");
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    EXPECT_EQ(t.messages.Log().size(), 2u);
}

// A mask changed on page 1 recalculates the project, whose DA11 checks bring
// every stored number into the new mask's form; a number that no longer
// fits it keeps what it holds with its own error, never cut to another
// position, and fits again under the mask before.
TEST(Berechnung, EineNeueMaskeKürztKeineOrdnungszahl)
{
    Haltung_Projekt t;
    t.projekt.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPPP");
    t.h().Blattnummer = 3;
    t.h().HA_OZ = QStringLiteral("01.01.0010");
    t.h().RL_OZ = QStringLiteral("01.12.1010");
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    EXPECT_EQ(t.h().HA_OZ_Fehler, "");
    EXPECT_EQ(t.h().RL_OZ_Fehler, "");

    t.projekt.Parameter.DA11_OZ_Maske = QStringLiteral("112PPP");
    EXPECT_TRUE(Sub_Berechnung_V(t.projekt, t.kontext, 0).Geändert);
    EXPECT_EQ(t.h().HA_OZ, "01.1.010");
    EXPECT_EQ(t.h().HA_OZ_Fehler, "");
    EXPECT_EQ(t.h().RL_OZ, "01.12.1010");  // level 2 of one digit, a position of three
    EXPECT_EQ(t.h().RL_OZ_Fehler, OZ_Fehler_Zu_Breit);

    t.projekt.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPPP");
    Sub_Berechnung_V(t.projekt, t.kontext, 0);
    EXPECT_EQ(t.h().HA_OZ, "01.01.0010");
    EXPECT_EQ(t.h().RL_OZ, "01.12.1010");
    EXPECT_EQ(t.h().RL_OZ_Fehler, "");
    EXPECT_TRUE(t.messages.Log().empty());
}

}  // namespace

}  // namespace berechnung_test
