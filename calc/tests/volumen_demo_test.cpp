// The shipped sample project opened and recalculated as a whole; a few of
// its totals checked against values worked out here from the records the
// earlier stages left.
#include "calc/Berechnung.h"
#include "calc/tests/volumen_fixture.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "project/Katalog.h"
#include "project/Projekt_Fenster.h"
#include "testing/Dokument_Zugang.h"
#include "testing/Umfeld_Zugang.h"
#include "project/Projekt_Oeffnen.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace volumen_demo_test {

using namespace volumen_test;

namespace {

class VolumenDemo : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Projekt_Dokument dokument{QStringLiteral("TESTER")};
    Ohne_Fenster fenster;
    Scripted_Messages messages;
    Ini_Cache cache;
    Umgebung env;
    // The open does not recalculate (no Berechnung): the test does.
    Umfeld_Zugang zugang{dokument, fenster, messages, cache, env, true};
    Projekt_Umfeld& u = zugang.u;
    const Projekt& projekt = dokument.Daten();
    Projekt_Sperre& sperre = u.sperre;
    Berechnung_Kontext kontext;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString quelle = QStringLiteral(KORVAT_SOURCE_DIR "/data");
        const QString pfad = dir.path() + QStringLiteral("/Demo.Massen");
        ASSERT_TRUE(QFile::copy(quelle + QStringLiteral("/Demo/Demo.Massen"), pfad));
        ASSERT_TRUE(
            QFile::copy(quelle + QStringLiteral("/Material.txt"), dir.path() + QStringLiteral("/Material.txt")));

        env.User_Name = QStringLiteral("TESTER");
        env.Program_Version = 2018.0f;
        env.Program_Version_Text = QStringLiteral("2018.0");
        env.Path_Data = dir.path();
        {
            const Bearbeitung p(dokument);
            p->Path_DIN_EN_1610_Ini = dir.path() + QStringLiteral("/DIN_EN_1610.ini");
            Global_Vorgabe_Load(cache, quelle + QStringLiteral("/UVO.INI"), p->Vorgabe_Parameter,
                                p->Katalog.Material_Show);
            p->Massen_Datei = pfad;
            Katalog_Umgebung katalog{env.Path_Data, env.User_Name, &messages, {}};
            ASSERT_TRUE(Load_Material_List(*p, katalog, false, false));
        }

        QString datei = pfad;
        ASSERT_EQ(Sub_Open(u, datei, true), Öffnen_Ergebnis::Geöffnet);

        kontext.messages = &messages;
        kontext.DP_Dezimalstellen = 1;
        Sub_Berechnung_V(Bearbeiten(dokument), kontext, 0);
    }
    void TearDown() override { Unlock_File(sperre); }
};

// The share of a manhole in section s of n: whole or nothing at the ends of
// the line as its V_Check says, half between two sections.
double Anteil(const Schacht_Daten& schacht, int s, int n, bool anfang)
{
    const bool rand = anfang ? s == 1 : s == n;
    if (!rand) return 0.5;
    return schacht.V_Check != 0 ? 1.0 : 0.0;
}

double Rund(double x) { return Round_Dec(x, 3); }

TEST_F(VolumenDemo, JederAbschnittGerechnet)
{
    ASSERT_GE(projekt.Strang_Anzahl(), 1);
    int abschnitte = 0;
    for (const Strang_Daten& strang : projekt.Strang_Array)
        for (const Haltung_Daten& h : strang.Haltungen) {
            ++abschnitte;
            EXPECT_TRUE(
                h.Berechnungsprotokoll.Text().contains(QStringLiteral("{U}Haltungslänge abhängige Berechnungen")));
            EXPECT_TRUE(h.Berechnungsprotokoll.Text().contains(QStringLiteral("Volumen Bodendeponie (V_DP)")));
            EXPECT_GT(h.V_Aushub_Gesamt, 0.0f);
        }
    EXPECT_EQ(abschnitte, 12);
}

// Every manhole's excavation is billed exactly once over the sections: the
// line's end manholes whole when they count, the others half in each of
// their two sections.
TEST_F(VolumenDemo, SchachtaushubGenauEinmalVerteilt)
{
    for (int i = 1; i <= projekt.Strang_Anzahl(); ++i) {
        const Strang_Daten& strang = projekt.Strang(i);
        const int n = strang.Anzahl_Haltung;
        double schächte = 0;
        for (int j = 1; j <= n + 1; ++j) {
            const Schacht_Daten& s = strang.Schächte(static_cast<std::size_t>(j));
            const bool rand = j == 1 || j == n + 1;
            if (!rand || s.V_Check != 0) schächte += static_cast<double>(s.Aushub_Gesamt);
        }
        double abschnitte = 0;
        for (int s = 1; s <= n; ++s) {
            const Haltung_Daten& h = strang.Haltungen(static_cast<std::size_t>(s));
            // with the surface billed separately, its manhole part is taken out
            abschnitte +=
                static_cast<double>(h.Aushub_Schacht) + (h.O_Aushub_Check != 0 ? h.V_OA_ges - h.V_H_OA_ges : 0.0f);
        }
        EXPECT_NEAR(abschnitte, schächte, 0.002 * n) << "line " << i;
    }
}

// Section 1 of line 1 worked out from its areas and manholes.
TEST_F(VolumenDemo, ErsterAbschnittVonHand)
{
    const Strang_Daten& strang = projekt.Strang(1);
    const int n = strang.Anzahl_Haltung;
    const Haltung_Daten& h = strang.Haltungen(1);
    const Schacht_Daten& s1 = strang.Schächte(1);
    const Schacht_Daten& s2 = strang.Schächte(2);
    const double t1 = Anteil(s1, 1, n, true);
    const double t2 = Anteil(s2, 1, n, false);

    // reduced length: the section less half of the excavation length of each
    // manhole taken, stored after each step, then rounded
    float rest = h.Länge;
    if (t1 > 0) rest = static_cast<float>(static_cast<double>(rest) - s1.AL / 2.0);
    if (t2 > 0) rest = static_cast<float>(static_cast<double>(rest) - s2.AL / 2.0);
    const float red = static_cast<float>(Rund(rest));
    EXPECT_EQ(h.red_Länge, red);

    // total excavation before the separately billed surface: trench plus
    // manhole shares
    const float schacht = static_cast<float>(t1 * s1.Aushub_Gesamt + t2 * s2.Aushub_Gesamt);
    const float ga = static_cast<float>(Rund(static_cast<double>(h.A_Aushub_Gesamt) * red + schacht));
    // surface excavation with the manhole shares
    const float oa =
        static_cast<float>(Rund(static_cast<double>(h.A_OA) * red + static_cast<float>(Rund(t1 * s1.V_OA)) +
                                static_cast<float>(Rund(t2 * s2.V_OA))));
    if (h.O_Aushub_Check != 0) {
        EXPECT_EQ(h.V_OA_ges, oa);
        EXPECT_EQ(h.V_Aushub_Gesamt, static_cast<float>(Rund(static_cast<double>(ga) - oa)));
        // what stays and what is billed apart add up to the whole excavation
        EXPECT_EQ(Str_Format_Dec(static_cast<double>(h.V_Aushub_Gesamt) + h.V_OA_ges, 3), Str_Format_Dec(ga, 3));
    } else {
        EXPECT_EQ(h.V_OA, oa);
        EXPECT_EQ(h.V_Aushub_Gesamt, ga);
    }

    // pipe length and pipe displacement
    EXPECT_FLOAT_EQ(h.RL, static_cast<float>(static_cast<double>(h.Länge) - s1.Länge / 2.0 - s2.Länge / 2.0));
    EXPECT_EQ(h.RV, static_cast<float>(Rund(static_cast<double>(h.A_R) * red)));
    EXPECT_GT(h.RV, 0.0f);
}

TEST_F(VolumenDemo, Projektsummen)
{
    // The project's soil-disposal switch is on: every section's disposal is
    // the sum of its zone parts or the share of its whole excavation, never
    // more than the excavation it is taken from.
    double aushub = 0;
    double deponie = 0;
    double rohr = 0;
    double rohr_von_hand = 0;
    for (int i = 1; i <= projekt.Strang_Anzahl(); ++i) {
        const Strang_Daten& strang = projekt.Strang(i);
        for (int s = 1; s <= strang.Anzahl_Haltung; ++s) {
            const Haltung_Daten& h = strang.Haltungen(static_cast<std::size_t>(s));
            aushub += h.V_Aushub_Gesamt;
            deponie += h.V_DP;
            rohr += h.RL;
            rohr_von_hand +=
                static_cast<double>(h.Länge) - strang.Schächte(s).Länge / 2.0 - strang.Schächte(s + 1).Länge / 2.0;
            EXPECT_LE(h.V_DP, h.V_Aushub_Gesamt + 0.001f);
        }
    }
    EXPECT_GT(deponie, 0.0);
    EXPECT_LE(deponie, aushub);
    EXPECT_NEAR(rohr, rohr_von_hand, 1e-3);
}

TEST_F(VolumenDemo, ZweiteRechnungGleich)
{
    QStringList protokolle;
    for (const Strang_Daten& strang : projekt.Strang_Array)
        for (const Haltung_Daten& h : strang.Haltungen) protokolle << h.Berechnungsprotokoll;
    Sub_Berechnung_V(Bearbeiten(dokument), kontext, 0);
    QStringList wieder;
    for (const Strang_Daten& strang : projekt.Strang_Array)
        for (const Haltung_Daten& h : strang.Haltungen) wieder << h.Berechnungsprotokoll;
    EXPECT_EQ(wieder, protokolle);
}

}  // namespace

}  // namespace volumen_demo_test
