// The two switches that bill the surface layer separately. The example
// section of the fixture has, before this part: V_OA 10.696, V_GA 92.070,
// V_S_GA 13.250, V_S_OA 1.120, V_GA_H 78.820, V_H_OA 9.576, V_OV 9.935 and
// V_GV 36.260 (see the complete protocol test).
#include "calc/Volumen.h"
#include "calc/tests/volumen_fixture.h"

#include <gtest/gtest.h>

namespace volumen_oberflaeche_test {

using namespace volumen_test;

namespace {

// Runs the length-dependent step over the example section in the four settings of the two surface
// switches and compares the closing protocol lines and the stored volumes. The expected text is
// one block per switch, excavation first, then filling, joined end to end. The switches work in
// opposite directions: the excavation total already contains its surface part, which is taken out
// when billed separately, while the filling total lacks it and gets it added when it is not. A
// second test bills a surface volume of zero.
const QStringList Aushub_Aus = {
    QStringLiteral("{BB}Volumen Oberfläche (Aushub) wird nicht gesondert berücksichtigt"),
    QStringLiteral("Volumen Oberfläche (Aushub) gesondert (V_OA_ges)=0.000 m³"),
    QString(),
};
// The parts still match the total after the deduction: 12.130 + 69.244 = 81.374. V_S_OA and V_H_OA
// may be zeroed only after the deductions that use them, and V_OA only after its value has moved
// to V_OA_ges.
const QStringList Aushub_An = {
    QStringLiteral("{BB}Volumen Oberfläche (Aushub) wird gesondert berücksichtigt"),
    QStringLiteral("{RB}Das Volumen Oberfläche (Aushub) ist nicht im Gesamt-Aushub enthalten und wird nicht bei der "
                   "Berechnung Bodendeponie berücksichtigt"),
    QString(),
    QStringLiteral("{RB}Volumen Oberfläche (Aushub) gesondert (V_OA_ges)=V_OA=10.696 m³"),
    QStringLiteral("{RB}Volumen Oberfläche (Aushub) (V_OA)=0.000 m³"),
    // 92.070 - 10.696
    QStringLiteral("{RB}Volumen Gesamt-Aushub (V_GA)=V_GA-V_OA_ges=92.070-10.696=81.374 m³"),
    // 13.250 - 1.120
    QStringLiteral("{RB}Volumen Gesamt-Aushub-Schacht (V_S_GA)=V_S_GA-V_S_OA=13.250-1.120=12.130 m³"),
    QStringLiteral("Oberfläche Schacht (Aushub) (V_S_OA)=0.000 m³"),
    // 78.820 - 9.576
    QStringLiteral("Volumen Aushub-Haltung (V_H_GA)=V_H_GA-V_H_OA=78.820-9.576=69.244 m³"),
    QStringLiteral("Oberfläche Haltung (Aushub) gesondert (V_H_OA_ges)=V_H_OA=9.576 m³"),
    QStringLiteral("Oberfläche Haltung (Aushub) (V_H_OA)=0.000 m³"),
    QString(),
};
const QStringList Verfüllung_Aus = {
    QStringLiteral("{BB}Volumen Oberfläche (Verfüllung) wird nicht gesondert berücksichtigt"),
    QStringLiteral("{RB}Das Volumen Oberfläche (Verfüllung) ist noch nicht in der Gesamt-Verfüllung enthalten und wird "
                   "zugewiesen"),
    // 36.260 + 9.935
    QStringLiteral("{RB}Volumen Gesamt-Verfüllung (V_GV)=V_GV+V_OV=36.260+9.935=46.195 m³"),
    QStringLiteral("Volumen Oberfläche (Verfüllung) gesondert (V_OV_ges)=0.000 m³"),
    QString(),
};
// V_GV has no line in this block: the surface part was not yet in it, so it stays at 36.260 and
// just V_OV moves over to V_OV_ges.
const QStringList Verfüllung_An = {
    QStringLiteral("{BB}Volumen Oberfläche (Verfüllung) wird gesondert berücksichtigt"),
    QStringLiteral("{RB}Das Volumen Oberfläche (Verfüllung) ist noch nicht in der Gesamt-Verfüllung enthalten"),
    QString(),
    QStringLiteral("{RB}Volumen Oberfläche (Verfüllung) gesondert (V_OV_ges)=V_OV=9.935 m³"),
    QStringLiteral("{RB}Volumen Oberfläche (Verfüllung) (V_OV)=0.000 m³"),
    QString(),
};

// The lines after the pipe displacement and its empty line.
QStringList Oberflächen_Zeilen(const Haltung_Daten& h)
{
    const QStringList z = Neue_Zeilen(h.Berechnungsprotokoll, QString());
    // The displacement line is matched by its start because computed numbers follow; i + 2 steps
    // over it and the empty line after it.
    for (qsizetype i = 0; i < z.size(); ++i)
        if (z[i].startsWith(QStringLiteral("{RB}Rohrverdrängung (RV)"))) return z.mid(i + 2);
    // If that line is absent the result is empty, which fails the comparison, since none of the
    // expected blocks is empty.
    return {};
}

class VolumenOberfläche : public ::testing::TestWithParam<std::tuple<bool, bool>> {};

TEST_P(VolumenOberfläche, Schalter)
{
    const auto [aushub, verfüllung] = GetParam();
    Projekt projekt = Beispiel_Projekt();
    Haltung_Daten& h = projekt.Haltung(1, 2);
    h.O_Aushub_Check = aushub ? 1 : 0;
    h.O_Verfüllung_Check = verfüllung ? -1 : 0;  // any value but 0 is on
    Berechnung_Kontext kontext;
    Sub_Berechnung_Volumen(projekt, kontext);

    EXPECT_EQ(Oberflächen_Zeilen(h), (aushub ? Aushub_An : Aushub_Aus) + (verfüllung ? Verfüllung_An : Verfüllung_Aus));
    // EXPECT_EQ has no tolerance for floats, so the step must round to three decimals after
    // subtracting; a raw difference such as 92.070 - 10.696 could miss 81.374f in the last bits.
    if (aushub) {
        EXPECT_EQ(h.V_OA, 0.0f);
        EXPECT_EQ(h.V_S_OA, 0.0f);
        EXPECT_EQ(h.V_H_OA, 0.0f);
        EXPECT_EQ(h.V_OA_ges, 10.696f);
        EXPECT_EQ(h.V_H_OA_ges, 9.576f);
        EXPECT_EQ(h.V_Aushub_Gesamt, 81.374f);
        EXPECT_EQ(h.Aushub_Schacht, 12.13f);
        EXPECT_EQ(h.V_Aushub_Haltung, 69.244f);
        // what is billed separately and what stays add up to the total
        // excavation to the last decimal
        EXPECT_EQ(Str_Format_Dec(static_cast<double>(h.V_Aushub_Gesamt) + h.V_OA_ges, 3), QStringLiteral("92.070"));
    } else {
        EXPECT_EQ(h.V_OA, 10.696f);
        EXPECT_EQ(h.V_OA_ges, 0.0f);
        EXPECT_EQ(h.V_H_OA_ges, 0.0f);
        EXPECT_EQ(h.V_Aushub_Gesamt, 92.07f);
    }
    if (verfüllung) {
        EXPECT_EQ(h.V_OV, 0.0f);
        EXPECT_EQ(h.V_OV_ges, 9.935f);
        EXPECT_EQ(h.V_Verfüllung_Gesamt, 36.26f);
    } else {
        EXPECT_EQ(h.V_OV, 9.935f);
        EXPECT_EQ(h.V_OV_ges, 0.0f);
        EXPECT_EQ(h.V_Verfüllung_Gesamt, 46.195f);
    }
}

// Combine crosses the two Bool() generators, so both mixed settings run as well and show that
// neither switch affects the other's block.
INSTANTIATE_TEST_SUITE_P(Beide, VolumenOberfläche, ::testing::Combine(::testing::Bool(), ::testing::Bool()));

TEST(VolumenOberflächeGesondert, OhneOberflächeNullenUndSummenUnverändert)
{
    // Section 1 bills its surface excavation separately, section 2 does not.
    Projekt projekt = Strang_Projekt(2);
    for (int i = 1; i <= 2; ++i) {
        Haltung_Daten& h = projekt.Haltung(1, i);
        h.Länge = 20.0f;
        h.A_Aushub_Gesamt = 2.0f;  // red_L 18: 36 m³, plus half of manhole 2 (0 here)
    }
    // Set on one section only, so the test also shows that the switch is read per section and does
    // not carry over to the next one.
    projekt.Haltung(1, 1).O_Aushub_Check = 1;
    projekt.Schacht(1, 3).V_OA = 0.5f;
    projekt.Haltung(1, 2).A_OA = 0.25f;
    Berechnung_Kontext kontext;
    Sub_Berechnung_Volumen(projekt, kontext);

    const Haltung_Daten& h1 = projekt.Haltung(1, 1);
    // The deduction line is written even for zero, which proves the separate billing ran although
    // the total does not change.
    EXPECT_TRUE(Zeilen(h1.Berechnungsprotokoll)
                    .contains(QStringLiteral("{RB}Volumen Gesamt-Aushub (V_GA)=V_GA-V_OA_ges=36.000-0.000=36.000 m³")));
    EXPECT_EQ(h1.V_Aushub_Gesamt, 36.0f);
    EXPECT_EQ(h1.V_OA_ges, 0.0f);

    // 0.25 * 18 + 0 + 0.5 = 5; section 2 keeps it in its totals
    const Haltung_Daten& h2 = projekt.Haltung(1, 2);
    EXPECT_EQ(h2.V_OA, 5.0f);
    EXPECT_EQ(h2.V_OA_ges, 0.0f);
    EXPECT_EQ(h2.V_Aushub_Gesamt, 36.0f);
}

}  // namespace

}  // namespace volumen_oberflaeche_test
