// Structure volume, pipe openings, entry shaft and backfill of a manhole.
#include "calc/tests/schacht_fixture.h"

#include <algorithm>

namespace schacht_bauwerk_test {

namespace {

using Liste = std::vector<std::string>;

// Runs the structure stage by itself on one manhole of the fixture project. Each test builds a
// line, fills in what earlier stages would have left in the record, calls the stage and compares
// the record and the protocol text it wrote. Strang_Anlegen has to come first, since it rebuilds
// all records and would wipe values set before it.
class Schacht_Bauwerk : public Schacht_Lauf {
protected:
    // Manhole j after its pit: the stage is run on its own.
    Schacht_Daten& Bauwerk(int j, bool vob)
    {
        Schacht_Daten& s = S(j);
        // Some tests compare lines counted from the start of the protocol, and one runs the stage
        // twice on the same manhole, so old text must go first.
        s.Berechnungsprotokoll.Leeren();
        // The stage gets its own parameter set here, so projekt.Parameter.VOB has no effect on
        // these tests.
        Parameter_Daten parameter;
        parameter.VOB = vob ? -1 : 0;
        uint16_t gelesen = 0;
        Sub_Schacht_Bauwerk(Ort(j), Projektwerte_Leser(parameter, gelesen));
        return s;
    }
    // Breite 1.0, WD 0.19, Höhe 0.88, round; max_ST 3.0, zT 0.18, AR 0.5.
    void Rund(int j)
    {
        Schacht_Daten& s = S(j);
        s.Rechteck = 0;
        s.Breite = 1.0f;
        // Differs from the width on purpose: a round structure that used the length would show 1.5
        // + 0.38 = 1.88 instead of 1.38.
        s.Länge = 1.5f;
        s.WD = 0.19f;
        s.Höhe = 0.88f;
        s.max_Schachttiefe = 3.0f;
        s.zT = 0.18f;
    }
};

// D = 1.0 + 2*0.19 = 1.38; BV = 1.38²/4*pi*0.88 = 1.31622 (the length does not count).
TEST_F(Schacht_Bauwerk, RunderBaukörper)
{
    Strang_Anlegen(1);
    Rund(1);
    const Schacht_Daten& s = Bauwerk(1, false);
    const Liste z = Zeilen(s.Berechnungsprotokoll);
    // Stops the test here if the protocol is too short, because z.begin() + 5 would otherwise run
    // past the end.
    ASSERT_GE(z.size(), 5u);
    EXPECT_EQ(Liste(z.begin(), z.begin() + 5),
              (Liste{"Schacht ist kein Rechteck-Schacht", "Bauwerks-Höhe(BW_H): 0.880", "",
                     "Durchmesser (D)=Schacht-Breite+2*WD=1.000+2*0.190=1.380 m",
                     "Bauwerks-Volumen (BV)=D^2/4*PI*BW_H=1.380^2/4*PI*0.880=1.316 m³"}));
}

// BW_B = 1.0 + 0.48 = 1.48; BW_L = 1.5 + 0.48 = 1.98; BV = 1.48*1.98*1.08 = 3.16483.
TEST_F(Schacht_Bauwerk, RechteckigerBaukörper)
{
    Strang_Anlegen(1);
    Schacht_Daten& s = S(1);
    s.Rechteck = -1;
    s.Breite = 1.0f;
    s.Länge = 1.5f;
    s.WD = 0.24f;
    s.Höhe = 1.08f;
    // Depth and zT are not set for this case; the six lines compared come before the entry shaft,
    // which is the part that needs them.
    Bauwerk(1, false);
    const Liste z = Zeilen(s.Berechnungsprotokoll);
    ASSERT_GE(z.size(), 6u);
    EXPECT_EQ(Liste(z.begin(), z.begin() + 6),
              (Liste{"Schacht ist ein Rechteck-Schacht", "Bauwerks-Höhe(BW_H): 1.080", "",
                     "Bauwerks-Breite (BW_B)=Schacht-Breite+2*WD=1.000+2*0.240=1.480 m",
                     "Bauwerks-Länge (BW_L)=Schacht-Länge+2*WD=1.500+2*0.240=1.980 m",
                     "Bauwerks-Volumen (BV)=BW_B*BW_L*BW_H=1.480*1.980*1.080=3.165 m³"}));
}

// One pipe with the texts expected for it. DN and wall are in millimetres, unlike the manhole's
// own WD in metres: (300 + 2*25)/1000 = 0.350 m.
struct Rohr_Fall {
    int16_t dn;
    float wd;
    bool vob;
    const char* r_a;  // after the VOB rule
    const char* r_v;
    // True only where the rule really drops the pipe. DN 400 with VOB on has 0.181 m², not below
    // 0.10, so no notice is expected.
    bool vob_zeilen;
};

class Schacht_Rohr : public Schacht_Bauwerk, public ::testing::WithParamInterface<Rohr_Fall> {};

// DN 300, 25 mm: RD 0.35, R_A = 0.1225/4*pi = 0.09621, R_V = 0.04811.
// DN 400, 40 mm: RD 0.48, R_A = 0.2304/4*pi = 0.18096, R_V = 0.09048.
TEST_P(Schacht_Rohr, RohrImArbeitsraum)
{
    const Rohr_Fall& f = GetParam();
    Strang_Anlegen(1);
    H(1).DN = f.dn;
    H(1).WD = f.wd;
    // Manhole 2 ends the one-section line, so its single pipe is section 1, set just above.
    Rund(2);
    const Schacht_Daten& s = Bauwerk(2, f.vob);
    EXPECT_EQ(Z(s.V_Rohr), f.r_v);
    const QString& p = s.Berechnungsprotokoll;
    EXPECT_EQ(Hat_Zeile(p, "{BB}Berechnung gem. der VOB (Teil C) ist aktiviert"), f.vob_zeilen);
    // With a single pipe the area line is written after the VOB rule, so it can read
    // 0.350^2/4*Pi=0.000. The diameter text knows only DN 300 and DN 400; a case with another DN
    // needs its own text here.
    EXPECT_TRUE(Hat_Zeile(p, std::string("Rohr_Fläche (R_A)=RD^2/4*Pi=") + (f.dn == 300 ? "0.350" : "0.480") +
                                 "^2/4*Pi=" + f.r_a + " m²"));
    EXPECT_TRUE(
        Hat_Zeile(p, std::string("Rohr_Volumen (R_V)=R_A*Arbeitsraum (AR)=") + f.r_a + "*0.500=" + f.r_v + " m³"));
}

INSTANTIATE_TEST_SUITE_P(Fälle, Schacht_Rohr,
                         ::testing::Values(Rohr_Fall{300, 25, true, "0.000", "0.000", true},
                                           Rohr_Fall{300, 25, false, "0.096", "0.048", false},
                                           Rohr_Fall{400, 40, true, "0.181", "0.090", false},
                                           Rohr_Fall{400, 40, false, "0.181", "0.090", false}));

TEST_F(Schacht_Bauwerk, VOBZeilenStehenZwischenDurchmesserUndFläche)
{
    Strang_Anlegen(1);
    H(1).DN = 300;
    H(1).WD = 25;
    Rund(1);
    const Liste z = Zeilen(Bauwerk(1, true).Berechnungsprotokoll);
    // Searching for the first pipe line keeps the test independent of how many structure lines
    // come before it.
    const auto a = std::find_if(z.begin(), z.end(), [](const std::string& t) { return t.rfind("Rohr_Durch", 0) == 0; });
    ASSERT_NE(a, z.end());
    EXPECT_EQ(Liste(a, a + 9),
              (Liste{
                  "Rohr_Durchmesser (RD)=(Haltung_DN+2*Wanddicke-Rohr (WD_R))/1000=(300+2*25.0)/1000=0.350 m",
                  "",
                  "",
                  "{BB}Berechnung gem. der VOB (Teil C) ist aktiviert",
                  "{BB}Die berechnete Rohr_Fläche (R_A) ist kleiner als 0.10 m², wird gem. der VOB (Teil C) nicht "
                  "zum Abzug gebracht und auf 0.00 m² gesetzt",
                  "",
                  "",
                  "Rohr_Fläche (R_A)=RD^2/4*Pi=0.350^2/4*Pi=0.000 m²",
                  "Rohr_Volumen (R_V)=R_A*Arbeitsraum (AR)=0.000*0.500=0.000 m³",
              }));
}

// Arriving DN 300/25 (0.096 m², below the VOB limit), leaving DN 400/40 (0.181 m²).
TEST_F(Schacht_Bauwerk, InnererSchachtZweiRohre)
{
    Strang_Anlegen(2);
    H(1).DN = 300;
    H(1).WD = 25;
    Rund(2);
    const Schacht_Daten& s = Bauwerk(2, true);
    const QString& p = s.Berechnungsprotokoll;
    // With two pipes the area line comes before the VOB rule and still shows 0.096; only the
    // volume line below works with 0.000. The single-pipe protocol has it the other way round.
    EXPECT_TRUE(Hat_Zeile(p, "Rohr_Fläche 1(R_A1)=RD^2/4*Pi=0.350^2/4*Pi=0.096 m²"));
    EXPECT_TRUE(Hat_Zeile(p, "Rohr_Volumen 1 (R_V1)=R_A*Arbeitsraum (AR)=0.000*0.500=0.000 m³"));
    EXPECT_TRUE(Hat_Zeile(p, "Rohr_Fläche 2(R_A2)=RD^2/4*Pi=0.480^2/4*Pi=0.181 m²"));
    EXPECT_EQ(p.count(QStringLiteral("{BB}Berechnung gem. der VOB (Teil C) ist aktiviert")), 1);
    EXPECT_EQ(Z(s.V_Rohr), "0.090");

    // Without the VOB rule both pipes count: 0.04811 + 0.09048 = 0.13859.
    EXPECT_EQ(Z(Bauwerk(2, false).V_Rohr), "0.139");
}

// The end manhole of a one-section line takes its single pipe from section 1.
TEST_F(Schacht_Bauwerk, EndschachtNimmtLetzteHaltung)
{
    // Sections 1 and 2 keep DN 400/40, so a pipe taken from the wrong section would show 0.480
    // instead of 0.350.
    Strang_Anlegen(3);
    H(3).DN = 300;
    H(3).WD = 25;
    Rund(4);
    EXPECT_TRUE(Hat_Zeile(Bauwerk(4, false).Berechnungsprotokoll,
                          "Rohr_Durchmesser (RD)=(Haltung_DN+2*Wanddicke-Rohr (WD_R))/1000=(300+2*25.0)/1000=0.350 m"));
    // Rebuilding the line resets every section and manhole, so pipe and dimensions must be entered
    // again.
    Strang_Anlegen(1);
    H(1).DN = 300;
    H(1).WD = 25;
    Rund(2);
    EXPECT_EQ(Z(Bauwerk(2, false).V_Rohr), "0.048");
}

// UK_S = 3.0 + 0.18 = 3.18; HE = 2.30; VE = 1.69/4*pi*2.3 = 3.05284; SV = 3.05284 + 1.31622 = 4.36906;
// V_S_GV = 21.559 - 4.36906 - 0.381 - 0 - 2.526 - 0.09048 = 14.19246.
TEST_F(Schacht_Bauwerk, VerfüllungAusAushubWeniger)
{
    Strang_Anlegen(1);
    Rund(1);
    Schacht_Daten& s = S(1);
    // The pit stage does not run here, so its results are entered by hand, rounded to three
    // decimals. That is why the backfill ends at 14.192, while the full run with unrounded values
    // gives 14.193.
    s.Aushub_Gesamt = 21.559f;
    s.V_Frost = 0.381f;
    s.V_Sauber = 0;
    s.V_OV = 2.526f;
    Bauwerk(1, false);
    EXPECT_EQ(Z(s.AT_BW), "3.180");
    EXPECT_EQ(Z(s.V_SV), "4.369");
    EXPECT_EQ(Z(s.Verfüllung_Gesamt), "14.192");
    const QString& p = s.Berechnungsprotokoll;
    EXPECT_TRUE(Hat_Zeile(p, "Höhe Einstieg (HE)=UK_S-BW_H=3.180-0.880= 2.300 m"));
    EXPECT_TRUE(Hat_Zeile(p, "Volumen Einstieg (VE)=(1.0+2*0.15)^2/4*Pi*HE=(1.0+2*0.15)^2/4*Pi*2.300=3.053 m³"));
}

// A structure higher than its underside: UK_S = 0.5 + 0.18 = 0.68, HE = -0.20,
// VE = 1.32732*-0.2 = -0.26546, SV = 1.31622 - 0.26546 = 1.05076; nothing clamped,
// and the backfill of an empty pit is negative.
TEST_F(Schacht_Bauwerk, NegativeEinstiegshöhe)
{
    Strang_Anlegen(1);
    Rund(1);
    Schacht_Daten& s = S(1);
    // Must follow Rund, which sets the depth to 3.0.
    s.max_Schachttiefe = 0.5f;
    s.Aushub_Gesamt = 0;
    s.V_Frost = 0;
    s.V_Sauber = 0;
    s.V_OV = 0;
    Bauwerk(1, false);
    const QString& p = s.Berechnungsprotokoll;
    EXPECT_TRUE(Hat_Zeile(p, "Höhe Einstieg (HE)=UK_S-BW_H=0.680-0.880= -0.200 m"));
    EXPECT_TRUE(Hat_Zeile(p, "Volumen Einstieg (VE)=(1.0+2*0.15)^2/4*Pi*HE=(1.0+2*0.15)^2/4*Pi*-0.200=-0.265 m³"));
    EXPECT_TRUE(Hat_Zeile(p, "Schacht-Volumen (SV)=BV+VE=1.316+-0.265=1.051 m³"));
    // 0 - 1.05076 - 0.09048 = -1.14124
    EXPECT_EQ(Z(s.Verfüllung_Gesamt), "-1.141");
}

}  // namespace

}  // namespace schacht_bauwerk_test
