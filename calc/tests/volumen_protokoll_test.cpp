// One complete section protocol of the length-dependent step, every line
// computed by hand below.
#include "calc/Volumen.h"
#include "calc/tests/volumen_fixture.h"

#include <gtest/gtest.h>

namespace volumen_protokoll_test {

using namespace volumen_test;

namespace {

// Works the example project once and compares the whole protocol of its second section, line by
// line, with text computed by hand, then checks that the records hold the same figures. The
// expected text follows the order of the calculation: minimum length, depth warning, the shares of
// both manholes, the volumes over the reduced length, shoring and road opening, pipe length and
// finally the two surface switches, both off here. Later lines reuse results of earlier ones, so
// one wrong value shows up in several places.
TEST(VolumenProtokoll, GanzerAbschnittZeileFürZeile)
{
    Projekt projekt = Beispiel_Projekt();
    Berechnung_Kontext kontext;
    Sub_Berechnung_Volumen(projekt, kontext);
    // The second section shows both kinds of manhole share: 'S 2' also belongs to the section
    // before and counts half (10.500/2 = 5.250), while 'S3' ends the strand and counts whole
    // (8.000).
    const Haltung_Daten& h = projekt.Haltung(1, 2);

    // One entry per protocol line, without its CR LF. 'Querschnitt' stood in the protocol before
    // the step, which appends to it. Factors and intermediate results are rounded to three
    // decimals before they are used again, so what is printed can be recomputed by hand: 3.457 *
    // 22.8 gives 78.820, whereas the unrounded 3.4567 would give 78.813. The manhole part and the
    // section part therefore add up exactly to the total, 13.250 + 78.820 = 92.070. A change in
    // the order of rounding alters many of these lines.
    const QStringList soll = {
        QStringLiteral("Querschnitt"), QString(), QStringLiteral("{U}Haltungslänge abhängige Berechnungen"),
        Unterstrich(36),
        // both manholes count: 2.4/2 + 2.0/2 = 2.2
        QStringLiteral("min. Haltungslänge (min_HL)=Aushub_Länge Anfangs_Schacht (AL_1)/2+Aushub_Länge End_Schacht "
                       "(AL_2)/2=2.400/2+2.000/2=2.200 m"),
        QString(),
        // start manhole entered 2.5 m, computed 2.8 m
        QString(), QStringLiteral("minimal eingegebene Schachttiefe Schacht 'S 2': 2.500 m"),
        QStringLiteral("minimal berechnete Schachttiefe Schacht 'S 2': 2.800 m"),
        QStringLiteral("Die minimal eingegebene Schachttiefe ist kleiner als die minimale berechnete Schachttiefe!"),
        QStringLiteral("{RB}Bitte überprüfen Sie die eingegebenen Schachttiefen!"),
        // start manhole, half
        QStringLiteral("{U}Anfangs-Schacht 'S 2'"), Unterstrich(21),
        QStringLiteral("{RB}Volumen Schacht-Aushub (V_S_GA_1)=V_S_GA/2=10.500/2=5.250 m³"),
        QStringLiteral("{RB}Volumen Schacht-Verfüllung (V_S_GV_1)=V_S_GV/2=6.250/2=3.125 m³"),
        QStringLiteral("{RB}Volumen Sauberkeitsschicht (V_S_SS_1)=V_S_SS/2=0.300/2=0.150 m³"),
        QStringLiteral("{RB}Volumen Frostschutzschicht (V_S_FS_1)=V_S_FS/2=1.100/2=0.550 m³"),
        QStringLiteral("{RB}Volumen Oberfläche (Aushub) (V_S_OA_1)=V_S_OA/2=0.840/2=0.420 m³"),
        QStringLiteral("{RB}Volumen Oberfläche (Verfüllung) (V_S_OV_1)=V_S_OV/2=0.630/2=0.315 m³"), QString(),
        QStringLiteral("Fläche Schacht-Verbau (S_A_VB_1)=Schacht A_VB/2=12.300/2=6.150 m²"),
        QStringLiteral("Fläche Aufbruchfläche (S_A_Abf_1)=Schacht A_Abf/2=5.770/2=2.885 m²"),
        QStringLiteral("Längen-Reduktion (dL_1)=Aushub-Länge Schacht (AL)/2=2.400/2=1.200 m"), QString(),
        // end manhole, whole
        QStringLiteral("{U}End-Schacht 'S3'"), Unterstrich(16),
        QStringLiteral("{RB}Volumen Schacht-Aushub (V_S_GA_2)=V_S_GA=8.000 m³"),
        QStringLiteral("{RB}Volumen Schacht-Verfüllung (V_S_GV_2)=V_S_GV=5.000 m³"),
        QStringLiteral("{RB}Volumen Sauberkeitsschicht (V_S_SS_2)=V_S_SS=0.200=0.200 m³"),
        QStringLiteral("{RB}Volumen Frostschutzschicht (V_S_FS_2)=V_S_FS=0.800 m³"),
        QStringLiteral("{RB}Volumen Oberfläche (Aushub) (V_S_OA_2)=V_S_OA=0.700 m³"),
        QStringLiteral("{RB}Volumen Oberfläche (Verfüllung) (V_S_OV_2)=V_S_OV=0.500 m³"), QString(),
        QStringLiteral("Fläche Schacht-Verbau (S_A_VB_2)=Schacht A_VB=10.000 m²"),
        QStringLiteral("Fläche Aufbruchfläche (S_A_Abf_2)=Schacht A_Abf=4.000 m²"),
        QStringLiteral("Längen-Reduktion (dL_2)=Aushub-Länge Schacht (AL)/2=2.000/2=1.000 m"), QString(),
        // 25 - 1.2 - 1.0 = 22.8
        QStringLiteral("{U}Haltung von 'S 2' nach 'S3'"), Unterstrich(27),
        QStringLiteral("red. Länge (red_L)=Haltungslänge (HL)-dL_1-dL_2=25.000-1.200-1.000=22.800 m"), QString(),
        // A_GA 3.4567 -> 3.457; 5.25 + 8 + 3.457 * 22.8 = 13.25 + 78.8196 = 92.0696
        QStringLiteral("{RB}Volumen Gesamt-Aushub (V_GA)=V_S_GA_1+V_S_GA_2+Fläche Gesamt_Aushub "
                       "(A_GA)*red_L=5.250+8.000+3.457*22.800=92.070 m³"),
        QStringLiteral("{RB}Volumen Gesamt-Aushub-Schacht (V_S_GA)=V_S_GA_1+V_S_GA_2=5.250+8.000=13.250 m³"),
        QStringLiteral(
            "{RB}Volumen Gesamt-Aushub-Haltung (V_GA_H)=Fläche Gesamt_Aushub (A_GA)*red_L=3.457*22.800=78.820 m³"),
        // 0.12 * 22.8 = 2.736; 0.18 * 22.8 = 4.104; 0.6 * 22.8 = 13.68
        QStringLiteral("{RB}Volumen untere Bettung (V_uB)=Fläche untere Bettung (A_uB)*red_L=0.120*22.800=2.736 m³"),
        QStringLiteral("{RB}Volumen obere Bettung (V_oB)=Fläche obere Bettung (A_oB)*red_L=0.180*22.800=4.104 m³"),
        QStringLiteral(
            "{RB}Volumen Seitenverfüllung (V_SV)=Fläche Seitenverfüllung (A_SV)*red_L=0.600*22.800=13.680 m³"),
        // A_R 0.0707 -> 0.071; 0.071 * 22.8 = 1.6188
        QStringLiteral("Volumen Rohr (V_R)=Fläche Rohr (A_R)*red_L=0.071*22.800=1.619 m³"),
        QStringLiteral("{RB}Volumen Abdeckung (V_AD)=Fläche Abdeckung (A_AD)*red_L=0.450*22.800=10.260 m³"), QString(),
        QStringLiteral("{RB}Volumen Hauptaushub (V_HA)=Fläche Hauptaushub (A_HA)*red_L=1.500*22.800=34.200 m³"),
        // 0.42 * 22.8 + 0.42 + 0.7 = 9.576 + 1.12
        QStringLiteral("{RB}Volumen Oberfläche (Aushub) (V_OA)=Fläche Oberfläche (Aushub) "
                       "(A_OA)*red_L+V_S_OA_1+V_S_OA_2=0.420*22.800+0.420+0.700=10.696 m³"),
        QString(),
        // 1.234 * 22.8 = 28.1352
        QStringLiteral("{RB}Volumen Hauptverfüllung (V_HV)=Fläche Hauptverfüllung (A_HV)*red_L=1.234*22.800=28.135 m³"),
        // 0.4 * 22.8 + 0.315 + 0.5 = 9.12 + 0.815
        QStringLiteral("{RB}Volumen Oberfläche (Verfüllung) (V_OV)=Fläche Oberfläche (Verfüllung) "
                       "(A_OV)*red_L+V_OV_1+V_OV_2=0.400*22.800+0.315+0.500=9.935 m³"),
        QString(), QStringLiteral("{RB}Volumen Rohrauflager-Bettung (V_RA)=V_uB+V_oB=2.736+4.104=6.840 m³"),
        QStringLiteral("{RB}Volumen Rohrumhüllung (V_RU)=V_SV+V_AD=13.680+10.260=23.940 m³"), QString(),
        QStringLiteral("{RB}Volumen Leitungszone (V_LZ)=V_uB+V_oB+V_SV+V_AD=2.736+4.104+13.680+10.260=30.780 m³"),
        QStringLiteral("{RB}Volumen Leitungszone Aushub (V_LZ_A)=V_LZ+V_R=30.780+1.619=32.399 m³"), QString(),
        QStringLiteral("{RB}Volumen Schacht-Verfüllung(V_SV)=V_S_GV_1+V_S_GV_2=3.125+5.000=8.125 m³"),
        QStringLiteral("{RB}Volumen Gesamt-Verfüllung (V_GV)=Volumen Hauptverfüllung (V_HV)+Volumen Schacht-Verfüllung "
                       "(V_SV)=28.135+8.125=36.260 m³"),
        QString(),
        QStringLiteral("{RB}Volumen Sauberkeitsschicht Haltung (V_SS)=V_S_SS_1+V_S_SS_2=0.150+0.200=0.350 m³"),
        QStringLiteral("{RB}Volumen Frostschutzschicht Haltung (V_FS)=V_S_FS_1+V_S_FS_2=0.550+0.800=1.350 m³"),
        QString(),
        QStringLiteral("Volumen Haltung Oberfläche (Aushub) (V_H_OA)=Fläche Oberfläche (Aushub) "
                       "(A_OA)*red_L=0.420*22.800=9.576 m³"),
        // the two shares in their general number form
        QStringLiteral("Volumen Schacht Oberfläche (Aushub) (V_S_OA)=V_S_OA_1+V_S_OA_2=.42+.7=1.120 m³"),
        // 13.25 - 1.12 - 0.35 - 1.35 = 10.43
        QStringLiteral(
            "Volumen Schacht-Hauptaushub (V_S_HA)=V_S_GA-V_S_OA-V_SS-V_FS=13.250-1.120-0.350-1.350=10.430 m³"),
        QString(),
        // 0.3 * 22.8 = 6.84; 0.33 * 22.8 = 7.524
        QStringLiteral(
            "{RB}Volumen Bodenverbesserung (V_BV)=Fläche Bodenverbesserung (A_BV)*red_L=0.300*22.800=6.840 m³"),
        QStringLiteral("Volumen Aushub Bodenverbesserung (V_Aus_BV)=Fläche Aushub Bodenverbesserung "
                       "(A_Aus_BV)*red_L=0.330*22.800=7.524 m³"),
        QString(),
        // 2 * (22.8 * 2.45) = 111.72; 2 * 22.8 * 0.25 = 11.4
        QStringLiteral(
            "Fläche Verbau Haltung (H_VB)=2*(red_L *(Aushubtiefe (AT)+0.05))=2*(22.800*(2.400+0.05))=111.720 m²"),
        QStringLiteral("Fläche Verbau Bodenverbesserung (H_VB_BV)=2*(red_L*Dicke_Bodenverbesserung "
                       "(BV))=2*(22.800*0.250)=11.400 m²"),
        // 6.15 + 10 + 111.72 + 11.4 = 139.27
        QStringLiteral(
            "{RB}Fläche Gesamt-Verbau (G_VB)=S_A_VB_1+H_VB+H_VB_BV+S_A_VB_2=6.150+111.720+11.400+10.000=139.270 m²"),
        // shored: trench width; 2.885 + 1.2 * 22.8 + 4 = 34.245
        QStringLiteral(
            "{RB}Fläche Aufbruchfläche (A_Abf)=S_A_Abf_1+AB*red_L+S_A_Abf_2=2.885+1.200*22.800+4.000=34.245 m²"),
        QString(), QStringLiteral("Länge Anf.-Schacht (A_L): 1.500 m"),
        QStringLiteral("Länge End-Schacht (E_L): 1.200 m"), QStringLiteral("Länge Haltung (H_L): 25.000 m"),
        // 25 - 0.75 - 0.6 = 23.65
        QStringLiteral("{RB}Rohrlänge (RL)=H_L-A_L/2-E_L/2=25.000-1.500/2-1.200/2=23.650 m"),
        QStringLiteral("{RB}Rohrverdrängung (RV)=Fläche Rohr (A_R)* red. Länge (red_L)=0.071*22.800=1.619 m³"),
        QString(), QStringLiteral("{BB}Volumen Oberfläche (Aushub) wird nicht gesondert berücksichtigt"),
        QStringLiteral("Volumen Oberfläche (Aushub) gesondert (V_OA_ges)=0.000 m³"), QString(),
        QStringLiteral("{BB}Volumen Oberfläche (Verfüllung) wird nicht gesondert berücksichtigt"),
        QStringLiteral("{RB}Das Volumen Oberfläche (Verfüllung) ist noch nicht in der Gesamt-Verfüllung enthalten und "
                       "wird zugewiesen"),
        // 36.26 + 9.935
        QStringLiteral("{RB}Volumen Gesamt-Verfüllung (V_GV)=V_GV+V_OV=36.260+9.935=46.195 m³"),
        QStringLiteral("Volumen Oberfläche (Verfüllung) gesondert (V_OV_ges)=0.000 m³"), QString(),
        QString(),  // after the final CR LF
    };
    const QStringList ist = Zeilen(h.Berechnungsprotokoll);
    // The loop stops at the shorter list so that a missing line cannot cause an index out of
    // range. EXPECT rather than ASSERT lets it report each differing line; a line too many or too
    // few shifts those after it, so the first number reported marks the place to look.
    for (qsizetype i = 0; i < std::min(soll.size(), ist.size()); ++i) EXPECT_EQ(ist[i], soll[i]) << "line " << i + 1;
    // Catches lines missing or added at the end, which the loop does not reach.
    EXPECT_EQ(ist.size(), soll.size());

    // The records hold what the protocol shows.
    EXPECT_FLOAT_EQ(h.mind_Länge, 2.2f);
    // 25.0 less half of each excavation length, 2.4/2 and 2.0/2; the factor in the section volumes
    // above.
    EXPECT_FLOAT_EQ(h.red_Länge, 22.8f);
    EXPECT_FLOAT_EQ(h.A_Aushub_Gesamt, 3.457f);  // stored back rounded
    // The entered 0.0707 is overwritten by its rounded value as well, so a further run on the same
    // records starts from 0.071.
    EXPECT_FLOAT_EQ(h.A_R, 0.071f);
    EXPECT_FLOAT_EQ(h.A_HV_Verfüllung, 1.234f);
    // Still contains the surface excavation of 10.696, because it is not billed separately here.
    EXPECT_FLOAT_EQ(h.V_Aushub_Gesamt, 92.07f);
    EXPECT_FLOAT_EQ(h.Aushub_Schacht, 13.25f);
    // Half of the start manhole plus the whole end manhole: 3.125 + 5.000.
    EXPECT_FLOAT_EQ(h.Verfüllung_Schacht, 8.125f);
    // V_GV appears twice in the protocol. The record keeps the second value, after the surface
    // filling was assigned: 36.260 + 9.935, not the 36.260 of the first line.
    EXPECT_FLOAT_EQ(h.V_Verfüllung_Gesamt, 46.195f);
    // What is left of the manhole excavation, 13.250, without the surface part of 1.120 and the
    // two layers of 0.350 and 1.350.
    EXPECT_FLOAT_EQ(h.V_S_HA, 10.43f);
    // The shoring area of the start manhole is halved like its volume, 12.3/2 = 6.15, so the
    // sections on both sides of it do not bill it twice.
    EXPECT_FLOAT_EQ(h.A_G_VB, 139.27f);
    // The manhole areas follow the same shares, 5.77/2 and the whole 4.0; between them lies the
    // trench with 1.2 * 22.8 = 27.36.
    EXPECT_FLOAT_EQ(h.A_Abf, 34.245f);
    // The pipe length is reduced by the manhole lengths 1.5 and 1.2, not by the excavation lengths
    // 2.4 and 2.0. At 23.65 it is therefore longer than the reduced length of 22.8.
    EXPECT_FLOAT_EQ(h.RL, 23.65f);
    // The same product as the pipe volume V_R, 0.071 * 22.8 = 1.6188, so both show 1.619.
    EXPECT_FLOAT_EQ(h.RV, 1.619f);
    // With the switches off the two separate volumes are plain zeros and not results of a
    // calculation, so they are compared exactly.
    EXPECT_EQ(h.V_OA_ges, 0.0f);
    EXPECT_EQ(h.V_OV_ges, 0.0f);
}

}  // namespace

}  // namespace volumen_protokoll_test
