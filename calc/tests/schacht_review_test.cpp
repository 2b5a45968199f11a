// Manhole results as the single-precision arithmetic of the manhole stages
// gives them: every sum, difference, product and quotient of two f32 values
// is an f32 value before it is used again; only the constants 0.35 and 0.05,
// pi, 1.3² and the tangent bring double precision into a formula.
//
// The expected values are the formulas written out in float: on this
// platform every float operation rounds to single precision.
#include "calc/tests/schacht_fixture.h"

#include <cmath>

namespace schacht_review_test {

namespace {

using Liste = std::vector<std::string>;

float F(double wert) { return static_cast<float>(wert); }

const double Einstieg = 1.3 * 1.3 / 4 * 3.14159265358979;

// The shored start manhole of the worked example (the fixture's line): DN 400
// gives SB = SL = 1.0, WD 0.19, zT 0.18; AR 0.5, VD 0.15, max_ST 3.0, SD 0,
// FD 0.2, m_H_OA 0.3, m_H_OV 0.5.
TEST_F(Schacht_Lauf, GrubeMitVerbauInEinfacherGenauigkeit)
{
    Strang_Anlegen(1);
    Rechnen();
    const Schacht_Daten& s = S(1);

    const float at = ((3.0f + 0.18f) + 0.0f) + 0.2f;
    const float al = 1.0f + 2.0f * (0.19f + 0.5f);
    const float ab = 1.0f + 2.0f * ((0.19f + 0.5f) + 0.15f);
    const float a_fs = (1.0f + 2.0f * 0.19f) * (1.0f + 2.0f * 0.19f);
    const float grund = ab * al;
    const float ve_ov = F(Einstieg * 0.5f);
    EXPECT_EQ(s.AT, at);
    EXPECT_EQ(s.AL, al);
    EXPECT_EQ(s.AB, ab);
    EXPECT_EQ(s.A_Frost, a_fs);
    EXPECT_EQ(s.V_Frost, a_fs * 0.2f);
    EXPECT_EQ(s.Aushub_Gesamt, grund * at);
    EXPECT_EQ(s.V_OV, grund * 0.5f - ve_ov);
    EXPECT_EQ(s.V_OA, grund * 0.3f);
    // AT + 0.05 brings the double constant in: the rest of it is double.
    EXPECT_EQ(s.A_VB, F(2 * (static_cast<double>(al) * (static_cast<double>(at) + 0.05))));
    EXPECT_EQ(s.A_Abf, grund);
}

// A sloped pit at 60° whose sums and quotients all need single-precision
// rounding: SB = SL = 1.34, WD 0.22, AR 0.67, max_ST 4.23, zT 0.26, SD 0.04,
// FD 0.1, m_H_OA 0.34, m_H_OV 0.58.
TEST(Schacht_Review, GrubeOhneVerbauInEinfacherGenauigkeit)
{
    Schacht_Daten s;
    s.Breite = 1.34f;
    s.Länge = 1.34f;
    s.WD = 0.22f;
    s.AR = 0.67f;
    s.max_Schachttiefe = 4.23f;
    s.zT = 0.26f;
    s.Sauber = 0.04f;
    s.Frost = 0.1f;
    s.m_SA = 0.34f;
    s.m_SA_Verfüllung = 0.58f;
    s.Verbau = 0;
    s.BW = 60;
    Sub_Schacht_Grube(s);

    const double t = std::tan(60 * 3.14159265358979 / 180);
    const float at = ((4.23f + 0.26f) + 0.04f) + 0.1f;
    const float al = 1.34f + 2.0f * (0.22f + 0.67f);
    const float ab = 1.34f + 2.0f * (0.22f + 0.67f);
    const float l2 = F(at / t);
    const float a_ga = at * (ab + l2);
    const float b_oa_uk = 2.0f * F((at - 0.34f) / t) + ab;
    const float b_oa_ok = 2.0f * l2 + ab;
    const float b_ov_uk = 2.0f * F((at - 0.58f) / t) + ab;
    const float a_oa = (b_oa_uk + b_oa_ok) / 2.0f * 0.34f;
    const float a_ov = (b_ov_uk + b_oa_ok) / 2.0f * 0.58f;
    const float ve_ov = F(Einstieg * 0.58f);
    EXPECT_EQ(s.AT, at);
    EXPECT_EQ(s.AL, al);
    EXPECT_EQ(s.AB, ab);
    EXPECT_EQ(s.A_Aushub_Gesamt, a_ga);
    EXPECT_EQ(s.Aushub_Gesamt, a_ga * al);
    EXPECT_EQ(s.A_OA, a_oa);
    EXPECT_EQ(s.A_OV, a_ov);
    EXPECT_EQ(s.V_OA, a_oa * al);
    EXPECT_EQ(s.V_OV, a_ov * al - ve_ov);
    EXPECT_EQ(s.A_Abf, b_oa_ok * al);
    EXPECT_TRUE(
        Hat_Zeile(s.Berechnungsprotokoll, "Breite Unterkante Oberfläche (Aushub) (B_OA_UK)=" + Z(b_oa_uk) + " m"));
}

// 0.85 + 0.2 + 0.2 + 0 is 1.2500001 in single precision: the pit is deeper
// than 1.25 m, the slope rule applies and the protocol shows AT as 1.250.
TEST_F(Schacht_Lauf, BöschungsregelMitAushubtiefeInEinfacherGenauigkeit)
{
    Strang_Anlegen(1);
    Schacht_Daten& s = S(1);
    s.Abmessungen_Check = -1;
    s.Rechteck = 0;
    s.Breite = 1.0f;
    s.Höhe = 0.5f;
    s.WD = 0.19f;
    s.zT = 0.2f;
    s.Sauber = 0.2f;
    s.Frost = 0;
    s.Verbau = 0;
    s.BW = 90;
    s.Schachttiefe_ab = 0.85f;
    projekt.Parameter.S_Böschungswinkel = 90;
    Rechnen();

    const float at = ((0.85f + 0.2f) + 0.2f) + 0.0f;
    ASSERT_GT(at, 1.25f);
    EXPECT_EQ(s.AT, at);
    EXPECT_EQ(s.BW, 60.0f);
    const Liste z = Zeilen(s.Berechnungsprotokoll);
    EXPECT_TRUE(Hat_Zeile(z, "Die Schacht-Aushubtiefe (AT) ist 1.250 m und somit > 1.25 m."));
    EXPECT_TRUE(Hat_Zeile(z, "Der Böschungswinkel (BW) ist 90°. Der Böschungswinkel wird auf 60° gesetzt!"));
}

// Tangential manhole at DN 1200 with a 50.4 mm pipe wall: the quotients by
// 1000 are single-precision values; only 0.35 is added in double precision.
TEST_F(Schacht_Lauf, TangentialschachtMaßeInEinfacherGenauigkeit)
{
    Strang_Anlegen(1);
    H(1).DN = 1200;
    H(1).WD = 50.4f;
    Rechnen();
    const Schacht_Daten& s = S(1);
    const float dn = 1200.0f;
    const float wd = 50.4f;
    EXPECT_EQ(s.Höhe, F(static_cast<double>((dn + wd) / 1000.0f) + 0.35));
    EXPECT_EQ(s.min_Höhe, (2.0f * wd + dn) / 1000.0f);
}

// Structure and backfill of the start manhole of the shored example, with a
// rectangular structure and a pipe whose wall thickness has a decimal.
TEST_F(Schacht_Lauf, BauwerkUndVerfüllungInEinfacherGenauigkeit)
{
    Strang_Anlegen(1);
    H(1).DN = 300;
    H(1).WD = 27.3f;
    Schacht_Daten& s = S(1);
    s.Abmessungen_Check = -1;
    s.Rechteck = -1;
    s.Breite = 1.1f;
    s.Länge = 1.7f;
    s.Höhe = 1.13f;
    s.WD = 0.23f;
    s.zT = 0.18f;
    Rechnen();

    const float bw_b = 2.0f * 0.23f + 1.1f;
    const float bw_l = 2.0f * 0.23f + 1.7f;
    const float bv = bw_b * bw_l * 1.13f;
    const float rd = (2.0f * 27.3f + 300.0f) / 1000.0f;
    const float r_a = F(static_cast<double>(rd) * rd / 4 * 3.14159265358979);
    const float r_v = r_a * 0.5f;
    const float uk_s = 3.0f + 0.18f;
    const float he = uk_s - 1.13f;
    const float sv = F(Einstieg * he + bv);
    EXPECT_EQ(s.V_Rohr, r_v);
    EXPECT_EQ(s.V_SV, sv);
    EXPECT_EQ(s.Verfüllung_Gesamt, s.Aushub_Gesamt - sv - s.V_Frost - s.V_Sauber - s.V_OV - r_v);
    EXPECT_TRUE(
        Hat_Zeile(s.Berechnungsprotokoll, "Bauwerks-Volumen (BV)=BW_B*BW_L*BW_H=1.560*2.160*1.130=" + Z(bv) + " m³"));
}

}  // namespace

}  // namespace schacht_review_test
