// The manhole pit: widths, depth, length, areas and volumes.
#include "calc/tests/schacht_fixture.h"

#include <algorithm>

namespace schacht_grube_test {

namespace {

using Liste = std::vector<std::string>;

// SB = SL = 1.0, WD 0.19, AR 0.5, VD 0.15, max_ST 3.0, zT 0.18, SD 0, FD 0.2,
// m_H_OA 0.3, m_H_OV 0.5.
Schacht_Daten Grube(int16_t verbau, float bw = 60)
{
    Schacht_Daten s;
    s.Breite = 1.0f;
    s.Länge = 1.0f;
    s.WD = 0.19f;
    s.AR = 0.5f;
    s.VD = 0.15f;
    s.Add_B = 0;
    s.max_Schachttiefe = 3.0f;
    s.zT = 0.18f;
    s.Sauber = 0;
    s.Frost = 0.2f;
    s.m_SA = 0.3f;
    s.m_SA_Verfüllung = 0.5f;
    s.Verbau = verbau;
    s.BW = bw;
    return s;
}

// AT = 3.38; AL = 2.38; AB = 1 + 2*0.84 = 2.68; A_FS = 1.38² = 1.9044;
// V_S_FS = 0.38088; V_S_GA = 2.68*2.38*3.38 = 21.55899; VE_OV = 1.69/4*pi*0.5 = 0.66366;
// V_S_OA = 6.3784*0.3 = 1.91352; V_S_OV = 3.1892 - 0.66366 = 2.52554;
// S_A_VB = 2*2.38*3.43 = 16.3268; S_A_Abf = 6.3784.
TEST(Schacht_Grube, MitVerbau)
{
    Schacht_Daten s = Grube(-1);
    s.A_Aushub_Gesamt = 7;
    s.A_OA = 8;
    s.A_OV = 9;
    Sub_Schacht_Grube(s);
    EXPECT_EQ(Z(s.AT), "3.380");
    EXPECT_EQ(Z(s.AL), "2.380");
    EXPECT_EQ(Z(s.AB), "2.680");
    EXPECT_EQ(Z(s.A_Frost), "1.904");
    EXPECT_EQ(s.A_Sauber, s.A_Frost);
    EXPECT_EQ(Z(s.V_Frost), "0.381");
    EXPECT_EQ(Z(s.V_Sauber), "0.000");
    EXPECT_EQ(Z(s.Aushub_Gesamt), "21.559");
    EXPECT_EQ(Z(s.V_OA), "1.914");
    EXPECT_EQ(Z(s.V_OV), "2.526");
    EXPECT_EQ(Z(s.A_VB), "16.327");
    EXPECT_EQ(Z(s.A_Abf), "6.378");
    // The shored pit leaves the sloped cross-section areas as they were.
    EXPECT_EQ(s.A_Aushub_Gesamt, 7.0f);
    EXPECT_EQ(s.A_OA, 8.0f);
    EXPECT_EQ(s.A_OV, 9.0f);
    EXPECT_TRUE(
        Hat_Zeile(s.Berechnungsprotokoll, "Aushub-Breite (AB)=SB+2*(WD+AR+VD)=1.000+2*(0.190+0.500+0.150)=2.680 m"));
    EXPECT_TRUE(s.Berechnungsprotokoll.Text().endsWith(QStringLiteral("6.378 m²\r\n\r\n")));
}

// tan 60° = 1.7320508; AB = 2.38; L2 = 3.38/t = 1.95144; A_GA = 3.38*4.33144 = 14.64027;
// B_OA_UK = 2*3.08/t + 2.38 = 5.93648; B_OA_OK = B_OV_OK = 6.28289; B_OV_UK = 2*2.88/t + 2.38 = 5.70554;
// A_OA = 6.10969*0.3 = 1.83291; A_OV = 5.99422*0.5 = 2.99711; V_S_GA = 34.84384;
// V_S_OA = 4.36232; V_S_OV = 7.13312 - 0.66366 = 6.46946; S_A_Abf = 6.28289*2.38 = 14.95328.
TEST(Schacht_Grube, OhneVerbau60Grad)
{
    Schacht_Daten s = Grube(0);
    s.A_VB = 5;
    Sub_Schacht_Grube(s);
    EXPECT_EQ(Z(s.AB), "2.380");
    EXPECT_EQ(Z(s.AL), "2.380");
    EXPECT_EQ(Z(s.A_Aushub_Gesamt), "14.640");
    EXPECT_EQ(Z(s.A_OA), "1.833");
    EXPECT_EQ(Z(s.A_OV), "2.997");
    EXPECT_EQ(Z(s.Aushub_Gesamt), "34.844");
    EXPECT_EQ(Z(s.V_OA), "4.362");
    EXPECT_EQ(Z(s.V_OV), "6.469");
    EXPECT_EQ(s.A_VB, 0.0f);
    EXPECT_EQ(Z(s.A_Abf), "14.953");
    const QString& p = s.Berechnungsprotokoll;
    EXPECT_TRUE(Hat_Zeile(p, "zusätzliche Breite  (L2)=AT/TAN(Böschungswinkel (BW))=3.380/TAN(60.000)=1.951 m"));
    EXPECT_TRUE(Hat_Zeile(p, "Breite Unterkante Oberfläche (Aushub) (B_OA_UK)=5.936 m"));
    EXPECT_TRUE(Hat_Zeile(p, "Breite Oberkante Oberfläche (Aushub) (B_OA_OK)=6.283 m"));
    EXPECT_TRUE(Hat_Zeile(p, "Breite Unterkante Oberfläche (Verfüllung) (B_OV_UK)=5.706 m"));
    EXPECT_TRUE(Hat_Zeile(p, "Breite Oberkante Oberfläche (Verfüllung) (B_OV_OK)=6.283 m"));
}

// 90°: the slope widens nothing; A_GA = AT*AB = 3.38*2.38 = 8.0444, S_A_Abf = AB*AL = 5.6644.
TEST(Schacht_Grube, OhneVerbauSenkrecht)
{
    Schacht_Daten s = Grube(0, 90);
    Sub_Schacht_Grube(s);
    const QString& p = s.Berechnungsprotokoll;
    EXPECT_TRUE(Hat_Zeile(p, "zusätzliche Breite  (L2)=AT/TAN(Böschungswinkel (BW))=3.380/TAN(90.000)=0.000 m"));
    for (const char* zeile : {"Breite Unterkante Oberfläche (Aushub) (B_OA_UK)=2.380 m",
                              "Breite Oberkante Oberfläche (Aushub) (B_OA_OK)=2.380 m",
                              "Breite Unterkante Oberfläche (Verfüllung) (B_OV_UK)=2.380 m",
                              "Breite Oberkante Oberfläche (Verfüllung) (B_OV_OK)=2.380 m"})
        EXPECT_TRUE(Hat_Zeile(p, zeile)) << zeile;
    EXPECT_EQ(Z(s.A_Aushub_Gesamt), "8.044");
    EXPECT_EQ(Z(s.A_Abf), "5.664");
}

// Add_B 0.3 widens the shored pit to 2.98 and names itself; a negative one is left out.
TEST(Schacht_Grube, Zusatzbreite)
{
    Schacht_Daten s = Grube(-1);
    s.Add_B = 0.3f;
    Sub_Schacht_Grube(s);
    EXPECT_TRUE(Hat_Zeile(s.Berechnungsprotokoll,
                          "Aushub-Breite (AB)=SB+2*(WD+AR+VD)+Add_B=1.000+2*(0.190+0.500+0.150)+0.300=2.980 m"));

    Schacht_Daten t = Grube(0);
    t.Add_B = -0.3f;
    Sub_Schacht_Grube(t);
    EXPECT_EQ(Z(t.AB), "2.380");
    EXPECT_TRUE(Hat_Zeile(t.Berechnungsprotokoll, "Aushub-Breite (AB)=SB+2*(WD+AR)=1.000+2*(0.190+0.500)=2.380 m"));
}

TEST(Schacht_Grube, OberflächeUndSchichtenOhneUntergrenze)
{
    // No backfill surface: no entry-shaft share and no surface backfill.
    Schacht_Daten s = Grube(0);
    s.m_SA_Verfüllung = 0;
    s.Sauber = 0;
    Sub_Schacht_Grube(s);
    EXPECT_EQ(Z(s.V_OV), "0.000");
    EXPECT_EQ(s.A_Sauber, s.A_Frost);
    EXPECT_EQ(Z(s.V_Sauber), "0.000");

    // A pit smaller than the entry shaft: 0.1*0.1*1.0 - 1.69/4*pi*1.0 = 0.01 - 1.32732 = -1.31732.
    Schacht_Daten k = Grube(-1);
    k.Breite = 0.1f;
    k.Länge = 0.1f;
    k.WD = 0;
    k.AR = 0;
    k.VD = 0;
    k.m_SA_Verfüllung = 1.0f;
    Sub_Schacht_Grube(k);
    EXPECT_EQ(Z(k.V_OV), "-1.317");
    EXPECT_TRUE(k.Berechnungsprotokoll.Text().contains(QStringLiteral("=0.100*0.100*1.000-1.327=-1.317 m³")));
}

}  // namespace

}  // namespace schacht_grube_test
