// Soil improvement, shoring, break-up area and the number forms of the
// section volumes.
#include "calc/Volumen.h"
#include "calc/tests/volumen_fixture.h"

#include <gtest/gtest.h>

namespace volumen_haltung_test {

using namespace volumen_test;

namespace {

// One section of 20 m between two manholes with AL 2.0: red_L = 18.
Projekt Abschnitt_18()
{
    Projekt projekt = Strang_Projekt(1);
    // Strang_Projekt gives both manholes AL 2.0 and V_Check 1, and each takes half its AL off the
    // section: 20 - 1 - 1 = 18.
    projekt.Haltung(1, 1).Länge = 20.0f;
    return projekt;
}

// The run changes the project in place, so a reference to the section taken before the call reads
// the results after it. The returned list is the section's whole protocol, split at CR LF.
QStringList Rechnen(Projekt& projekt)
{
    Berechnung_Kontext kontext;
    Sub_Berechnung_Volumen(projekt, kontext);
    return Zeilen(projekt.Haltung(1, 1).Berechnungsprotokoll);
}

// Index of the first line that begins with the given text, or -1. Callers that go on to read z[i +
// 1] assert an index above 0 first, which stops the test on a missing line before it is used as an
// index.
qsizetype Zeile_Mit(const QStringList& z, const QString& anfang)
{
    for (qsizetype i = 0; i < z.size(); ++i)
        if (z[i].startsWith(anfang)) return i;
    return -1;
}

TEST(VolumenHaltung, OhneBodenverbesserungKeineZeile)
{
    Projekt projekt = Abschnitt_18();
    Haltung_Daten& h = projekt.Haltung(1, 1);
    projekt.Deponie.Berechnung = 1;
    h.V_Aus_BV = 5.0f;  // from an earlier run
    // A_BV keeps its default while the excavation area is set and disposal is on. If the
    // excavation area alone decided, V_Aus_BV would become 0.4 * 18 = 7.2 instead of 0.
    h.A_Aus_BV = 0.4f;
    const QStringList z = Rechnen(projekt);
    EXPECT_EQ(Zeile_Mit(z, QStringLiteral("{RB}Volumen Bodenverbesserung")), -1);
    EXPECT_EQ(Zeile_Mit(z, QStringLiteral("Volumen Aushub Bodenverbesserung")), -1);
    EXPECT_EQ(h.V_BV, 0.0f);
    EXPECT_EQ(h.V_Aus_BV, 0.0f);
    // the shoring lines follow the empty line after the manhole main excavation
    const qsizetype i = Zeile_Mit(z, QStringLiteral("Volumen Schacht-Hauptaushub (V_S_HA)"));
    ASSERT_GT(i, 0);
    EXPECT_EQ(z[i + 1], QString());
    EXPECT_EQ(z[i + 2], QStringLiteral("Fläche Verbau Haltung (H_VB)=0.000 m²"));
}

TEST(VolumenHaltung, BodenverbesserungMitUndOhneDeponie)
{
    // A fresh project for each pass, because the run writes the rounded A_BV back into the record.
    for (const bool deponie : {false, true}) {
        Projekt projekt = Abschnitt_18();
        projekt.Deponie.Berechnung = deponie ? 1 : 0;
        Haltung_Daten& h = projekt.Haltung(1, 1);
        // The fourth decimal shows whether rounding comes before the product: unrounded, 0.2504 *
        // 18 would give 4.507 instead of 4.500.
        h.A_BV = 0.2504f;  // rounded to 0.250 and stored back
        h.A_Aus_BV = 0.3336f;
        const QStringList z = Rechnen(projekt);
        const qsizetype i = Zeile_Mit(z, QStringLiteral("{RB}Volumen Bodenverbesserung"));
        ASSERT_GT(i, 0);
        // 0.250 * 18 = 4.5
        EXPECT_EQ(
            z[i],
            QStringLiteral(
                "{RB}Volumen Bodenverbesserung (V_BV)=Fläche Bodenverbesserung (A_BV)*red_L=0.250*18.000=4.500 m³"));
        EXPECT_EQ(h.A_BV, 0.25f);
        EXPECT_EQ(h.V_BV, 4.5f);
        if (deponie) {
            // 0.334 * 18 = 6.012; the record keeps the unrounded area
            EXPECT_EQ(z[i + 1], QStringLiteral("Volumen Aushub Bodenverbesserung (V_Aus_BV)=Fläche Aushub "
                                               "Bodenverbesserung (A_Aus_BV)*red_L=0.334*18.000=6.012 m³"));
            EXPECT_EQ(z[i + 2], QString());
            EXPECT_EQ(h.V_Aus_BV, 6.012f);
            EXPECT_EQ(h.A_Aus_BV, 0.3336f);
        } else {
            // With disposal off the excavation line is left out altogether, even though A_Aus_BV
            // is set, so the empty line follows V_BV directly.
            EXPECT_EQ(z[i + 1], QString());
            EXPECT_EQ(z[i + 2], QStringLiteral("Fläche Verbau Haltung (H_VB)=0.000 m²"));
        }
    }
}

TEST(VolumenHaltung, VerbauOhneBodenverbesserung)
{
    Projekt projekt = Abschnitt_18();
    Haltung_Daten& h = projekt.Haltung(1, 1);
    h.Verbau = 1;
    h.AT = 1.95f;
    h.ab = 1.1f;
    // BV is not set here, so the run has to put this back to zero. Left standing, it would raise
    // the total shoring from 89 to 92.
    h.A_VB_BV = 3.0f;  // from an earlier run
    projekt.Schacht(1, 1).A_VB = 8.0f;
    projekt.Schacht(1, 2).A_VB = 9.0f;
    projekt.Schacht(1, 2).A_Abf = 3.5f;
    const QStringList z = Rechnen(projekt);
    const qsizetype i = Zeile_Mit(z, QStringLiteral("Fläche Verbau Haltung (H_VB)"));
    ASSERT_GT(i, 0);
    const QStringList soll = {
        // 2 * (18 * (1.95 + 0.05)) = 72
        QStringLiteral(
            "Fläche Verbau Haltung (H_VB)=2*(red_L *(Aushubtiefe (AT)+0.05))=2*(18.000*(1.950+0.05))=72.000 m²"),
        QStringLiteral("Fläche Verbau Bodenverbesserung (H_VB_BV)=0.000 m²"),
        // 8 + 72 + 0 + 9
        QStringLiteral(
            "{RB}Fläche Gesamt-Verbau (G_VB)=S_A_VB_1+H_VB+H_VB_BV+S_A_VB_2=8.000+72.000+0.000+9.000=89.000 m²"),
        // 0 + 1.1 * 18 + 3.5 = 23.3
        QStringLiteral(
            "{RB}Fläche Aufbruchfläche (A_Abf)=S_A_Abf_1+AB*red_L+S_A_Abf_2=0.000+1.100*18.000+3.500=23.300 m²"),
        QString(),
    };
    // Comparing the slice as a whole fixes the order of the lines and the closing empty line too;
    // a missing or extra line in between fails the test.
    EXPECT_EQ(z.mid(i, soll.size()), soll);
    EXPECT_EQ(h.A_VB_BV, 0.0f);
    EXPECT_FLOAT_EQ(h.A_G_VB, 89.0f);
    EXPECT_FLOAT_EQ(h.A_Abf, 23.3f);
}

TEST(VolumenHaltung, OhneVerbauAufbruchÜberObereBreite)
{
    Projekt projekt = Abschnitt_18();
    Haltung_Daten& h = projekt.Haltung(1, 1);
    h.AT = 1.95f;
    h.ab = 1.1f;
    // Differs from ab so that the result tells which width was used: without shoring 1.5 * 18 =
    // 27, whereas ab would give 1.1 * 18 = 19.8.
    h.B_SA_OK = 1.5f;
    h.A_VB = 4.0f;  // from an earlier run
    const QStringList z = Rechnen(projekt);
    const qsizetype i = Zeile_Mit(z, QStringLiteral("Fläche Verbau Haltung (H_VB)"));
    ASSERT_GT(i, 0);
    const QStringList soll = {
        QStringLiteral("Fläche Verbau Haltung (H_VB)=0.000 m²"),
        QStringLiteral("Fläche Verbau Bodenverbesserung (H_VB_BV)=0.000 m²"),
        QStringLiteral(
            "{RB}Fläche Gesamt-Verbau (G_VB)=S_A_VB_1+H_VB+H_VB_BV+S_A_VB_2=0.000+0.000+0.000+0.000=0.000 m²"),
        // 1.5 * 18 = 27
        QStringLiteral(
            "{RB}Fläche Aufbruchfläche (A_Abf)=S_A_Abf_1+B_OA_OK*red_L+S_A_Abf_2=0.000+1.500*18.000+0.000=27.000 m²"),
        QString(),
    };
    EXPECT_EQ(z.mid(i, soll.size()), soll);
    EXPECT_EQ(h.A_VB, 0.0f);
}

TEST(VolumenHaltung, VerbauMitBodenverbesserungUnrundeFläche)
{
    Projekt projekt = Abschnitt_18();
    Haltung_Daten& h = projekt.Haltung(1, 1);
    h.Verbau = 1;
    // 1.0 is exact in float, so the expected shoring area can be written with a plain double 1.0.
    h.AT = 1.0f;
    h.BV = 0.15f;
    Rechnen(projekt);
    // 2 * 18 * 0.15 = 5.4, not rounded: only the float of 0.15 enters
    EXPECT_EQ(h.A_VB_BV, static_cast<float>(2 * 18.0 * static_cast<double>(0.15f)));
    // 2 * (18 * 1.05) = 37.8
    EXPECT_EQ(h.A_VB, static_cast<float>(2 * (18.0 * (1.0 + 0.05))));
}

TEST(VolumenHaltung, SchachtOberflächeInAllgemeinerZahlform)
{
    Projekt projekt = Abschnitt_18();
    // The summands appear in the short number form, .5 without a leading zero and a bare 0 for the
    // second manhole, while the sum has three decimals.
    projekt.Schacht(1, 1).V_OA = 0.5f;
    const QStringList z = Rechnen(projekt);
    EXPECT_TRUE(
        z.contains(QStringLiteral("Volumen Schacht Oberfläche (Aushub) (V_S_OA)=V_S_OA_1+V_S_OA_2=.5+0=0.500 m³")));
}

TEST(VolumenHaltung, RohrlängeAuchMitNichtGenommenemSchacht)
{
    Projekt projekt = Abschnitt_18();
    // With a single section both manholes are ends of the line, where V_Check decides whether a
    // manhole counts.
    projekt.Schacht(1, 1).V_Check = 0;
    // The pipe length uses the manholes' Länge, the reduced length their AL; different values keep
    // the two from being confused.
    projekt.Schacht(1, 1).Länge = 1.0f;
    projekt.Schacht(1, 2).Länge = 1.6f;
    const QStringList z = Rechnen(projekt);
    // 20 - 1.0/2 - 1.6/2 = 18.7; the manhole not taken still shortens the pipe
    EXPECT_TRUE(z.contains(QStringLiteral("{RB}Rohrlänge (RL)=H_L-A_L/2-E_L/2=20.000-1.000/2-1.600/2=18.700 m")));
    EXPECT_FLOAT_EQ(projekt.Haltung(1, 1).RL, 18.7f);
    // the reduced length only loses the end manhole's half: 20 - 1
    EXPECT_EQ(projekt.Haltung(1, 1).red_Länge, 19.0f);
}

}  // namespace

}  // namespace volumen_haltung_test
