// Section stages in situations the other section tests leave out: depths
// from levels below the invert, a manhole shared by two sections, a project
// slope angle of 0 that turns a slope into vertical walls, and sloped layer
// chains with an obtuse angle or an empty main layer.
#include "calc/tests/haltung_fixture.h"

#include <gtest/gtest.h>

namespace haltung_review_test {

namespace {

const QString CRLF = QStringLiteral("\r\n");

TEST(Haltung_Review, ReferenzUnterDerSohleGibtNegativeTiefe)
{
    // 99.000 - 99.500 = -0.500: stored and printed with its sign; the mean
    // depth is then not computed and the section ends in the zero areas.
    Haltung_Projekt t;
    t.s(1).Geländehöhe = 99.0f;
    t.s(1).Sohlhöhe_ab = 99.5f;
    EXPECT_TRUE(t.Rechnen());
    EXPECT_EQ(t.s(1).Schachttiefe_ab, -0.5f);
    EXPECT_EQ(t.h().m_Schachttiefe, 0.0f);

    const QStringList z = t.Zeilen();
    const qsizetype i = z.indexOf(QStringLiteral("Geländehöhe Anfangsschacht: 99.000 müNN"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(z[i + 1], QStringLiteral("Sohlhöhe Anfangsschacht: 99.500 müNN"));
    EXPECT_EQ(z[i + 2], QStringLiteral("Schachttiefe Anfangsschacht=99.000-99.500=-0.500 m"));
    EXPECT_EQ(z[i + 3], QStringLiteral("Schachttiefe Endschacht: 2.200 m"));
    EXPECT_EQ(z[i + 4],
              QStringLiteral("Die mittlere Schachttiefe konnte nicht ermittelt werden und wird auf 0.000 m gesetzt"));
    EXPECT_TRUE(t.h().Berechnungsprotokoll.Text().endsWith(QStringLiteral("Fläche Gesamt-Aushub(A_GA)=0.000 m²") +
                                                           CRLF + CRLF));
}

TEST(Haltung_Review, GemeinsamerSchachtBekommtBeideTiefen)
{
    // S2 ends section 1 (incoming invert 98.900) and starts section 2
    // (outgoing invert 98.800), ground level 101.000:
    //   section 1 writes Schachttiefe_an = 101.000 - 98.900 = 2.100
    //   section 2 writes Schachttiefe_ab = 101.000 - 98.800 = 2.200
    Haltung_Projekt t(2);
    t.s(2).Geländehöhe = 101.0f;
    t.s(2).Sohlhöhe_an = 98.9f;
    t.s(2).Sohlhöhe_ab = 98.8f;
    ASSERT_TRUE(t.Rechnen(1));
    ASSERT_TRUE(t.Rechnen(2));
    EXPECT_FLOAT_EQ(t.s(2).Schachttiefe_an, 2.1f);
    EXPECT_FLOAT_EQ(t.s(2).Schachttiefe_ab, 2.2f);
    EXPECT_TRUE(t.Zeilen(1).contains(QStringLiteral("Schachttiefe Endschacht=101.000-98.900=2.100 m")));
    EXPECT_TRUE(t.Zeilen(2).contains(QStringLiteral("Schachttiefe Anfangsschacht=101.000-98.800=2.200 m")));
    // Means: (2.000 + 2.100) / 2 = 2.050 and (2.200 + 2.200) / 2 = 2.200
    EXPECT_TRUE(t.Zeilen(1).contains(QStringLiteral("mittlere Schachttiefe=(2.000+2.100)/2=2.050 m")));
    EXPECT_TRUE(t.Zeilen(2).contains(QStringLiteral("mittlere Schachttiefe=(2.200+2.200)/2=2.200 m")));
}

TEST(Haltung_Review, ProjektwinkelNullGibtSenkrechteWände)
{
    // Unshored, BW 90, AT 2.250 > 1.25: the slope rule takes the project's
    // angle 0, and an angle of 0 means vertical walls. AB 0.900 (MT 2.250,
    // DN class 300: 0.340 + 0.500 = 0.840 < 0.90), A_GA = 2.250 * 0.900.
    Haltung_Projekt t;
    t.projekt.Parameter.Böschungswinkel = 0;
    ASSERT_TRUE(t.Rechnen());
    EXPECT_EQ(t.h().BW, 0.0f);

    const QString kopf = QStringLiteral("{U}Flächenberechnung ohne Böschung");
    const QStringList z = t.Zeilen();
    const qsizetype i =
        z.indexOf(QStringLiteral("Der Böschungswinkel (BW) ist 90°. Der Böschungswinkel wird auf 0° gesetzt!"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(z[i + 1], QString());
    EXPECT_EQ(z[i + 2], kopf);
    EXPECT_EQ(z[i + 3], Striche(kopf.size() - 3));
    EXPECT_EQ(z[i + 4],
              QStringLiteral("Fläche Gesamt-Aushub (A_GA)=Aushubtiefe (AT)*Aushubbreite (AB)=2.250*0.900=2.025 m²"));
    EXPECT_EQ(
        z[i + 5],
        QStringLiteral("Fläche untere Bettung (A_uB)=Höhe untere Bettung (uB)*Aushubbreite (AB)=0.130*0.900=0.117 m²"));
    EXPECT_NEAR(t.h().A_Aushub_Gesamt, 2.025, 1e-6);
    EXPECT_EQ(t.h().B_SA_OK, 0.0f);
    EXPECT_EQ(t.h().B_SA_OK_Verfüllung, 0.0f);
}

// A record as the trench-width stage leaves it, then the areas.
struct Böschung_Kette {
    Haltung_Projekt t;

    Böschung_Kette(float ab, float bw, float at)
    {
        Haltung_Daten& h = t.h();
        h.ab = ab;
        h.BW = bw;
        h.AT = at;
        // pipe zone 0.1 + 0.1 + 0.2 + 0.3; unshored, no soil improvement
        h.uB = h.oB = 0.1f;
        h.SV = 0.2f;
        h.AD = 0.3f;
    }
    void Rechnen()
    {
        t.h().Berechnungsprotokoll.Leeren();
        Haltung_Lauf lauf = t.Lauf();
        lauf.r = 0.1f;
        Haltung_Querschnitt(lauf);
    }
};

TEST(Haltung_Review, StumpferWinkelGibtNegativeZusatzbreiten)
{
    // BW 135: tan = -1, so every additional width is minus the layer height.
    //   GA: L2 = 1.000 / -1 = -1.000, A = 1.000 * (2.000 - 1.000) = 1.000
    //   uB: L2 = -0.100, A = 0.100 * (2.000 - 0.100) = 0.190, top 2.000 - 0.200 = 1.800
    Böschung_Kette k(2.0f, 135, 1.0f);
    k.t.h().HV = 0.1f;
    k.t.h().SA = 0.1f;
    k.Rechnen();
    const QStringList z = k.t.Zeilen();
    EXPECT_TRUE(z.contains(QStringLiteral(
        "zusätzliche Breite Gesamt-Aushub (L2_GA)=H_GA/TAN(Böschungswinkel (BW))=1.000/TAN(135.000)=-1.000 m")));
    EXPECT_TRUE(
        z.contains(QStringLiteral("Fläche Gesamt-Aushub (A_GA)=H_GA*(L1_GA+L2_GA)=1.000*(2.000+-1.000)=1.000 m²")));
    EXPECT_TRUE(z.contains(QStringLiteral("untere Breite obere Bettung (L1_oB)=L1_uB+2*L2_uB=2.000+2*-0.100=1.800 m")));
    EXPECT_FLOAT_EQ(k.t.h().A_Aushub_Gesamt, 1.0f);
    EXPECT_FLOAT_EQ(k.t.h().A_uB, 0.19f);
}

TEST(Haltung_Review, LeereHauptschichtUndVerschiedeneOberkanten)
{
    // BW 45 (L2 = H), AB 1.000: L1_HV = 1.0 + 2*(0.1 + 0.1 + 0.2 + 0.3) = 2.400.
    // Excavation: H_HA 0 (clamped), H_OA 0.5 -> L1_OA 2.400, B_OA_OK 2.400 + 1.000 = 3.400
    // Backfill:   H_HV 0.3, H_OV 0.3 -> L1_OV 3.000, B_OV_OK 3.000 + 0.600 = 3.600
    Böschung_Kette k(1.0f, 45, 2.0f);
    Haltung_Daten& h = k.t.h();
    h.HV = 0;
    h.SA = 0.5f;
    h.HV_Verfüllung = 0.3f;
    h.SA_Verfüllung = 0.3f;
    k.Rechnen();
    const QStringList z = k.t.Zeilen();
    EXPECT_TRUE(
        z.contains(QStringLiteral("Fläche Hauptaushub  (A_HA)=H_HA*(L1_HV+L2_HV_A)=0.000*(2.400+0.000)=0.000 m²")));
    EXPECT_TRUE(
        z.contains(QStringLiteral("untere Breite Oberfläche (Aushub) (L1_OA)=L1_HV+2*L2_HV_A=2.400+2*0.000=2.400 m")));
    EXPECT_TRUE(
        z.contains(QStringLiteral("obere Breite Oberfläche (Aushub) (B_OA_OK)=L1_OA+2*L2_OA=2.400+2*0.500=3.400 m")));
    EXPECT_TRUE(z.contains(QStringLiteral("untere Breite Hauptverfüllung (L1_HV)=2.400 m")));
    EXPECT_TRUE(z.contains(
        QStringLiteral("obere Breite Oberfläche (Verfüllung) (B_OV_OK)=L1_OV+2*L2_OV=3.000+2*0.300=3.600 m")));
    EXPECT_EQ(h.A_HV, 0.0f);
    EXPECT_FLOAT_EQ(h.B_SA_OK, 3.4f);
    EXPECT_FLOAT_EQ(h.B_SA_OK_Verfüllung, 3.6f);
    // A_OA = 0.5 * (2.4 + 0.5) = 1.450; A_HV = 0.3 * (2.4 + 0.3) = 0.810
    EXPECT_NEAR(h.A_OA, 1.45, 1e-6);
    EXPECT_NEAR(h.A_HV_Verfüllung, 0.81, 1e-6);
}

}  // namespace

}  // namespace haltung_review_test
