// Whole manholes from their inputs to the backfill, protocol line by line.
#include "calc/tests/schacht_fixture.h"

#include <cmath>

namespace schacht_protokoll_test {

namespace {

using Liste = std::vector<std::string>;

// Start manhole of a one-section line, DN 400 with 40 mm wall, table
// dimensions, shored pit. Hand calculation:
//   table row DN <= 400: WD 0.19, zT 0.18, SL = SB = 1.0, BH 0.88
//   min_BH = (400 + 2*40)/1000 = 0.48;  min_ST = 0.88 - 0.18 = 0.70 > (400+40)/1000
//   AB = 1.0 + 2*(0.19+0.5+0.15) = 2.68;  AT = 3.0+0.18+0+0.2 = 3.38;  AL = 1.0 + 2*(0.19+0.5) = 2.38
//   A_FS = 1.38*1.38 = 1.9044;  V_S_FS = 1.9044*0.2 = 0.38088
//   V_S_GA = 2.68*2.38*3.38 = 21.55899
//   VE_OV = 1.69/4*pi*0.5 = 0.66366;  V_S_OA = 6.3784*0.3 = 1.91352;  V_S_OV = 6.3784*0.5 - 0.66366 = 2.52554
//   S_A_VB = 2*(2.38*3.43) = 16.3268;  S_A_Abf = 2.68*2.38 = 6.3784
//   D = 1.38;  BV = 1.9044/4*pi*0.88 = 1.31622
//   RD = 0.48;  R_A = 0.2304/4*pi = 0.18096;  R_V = 0.18096*0.5 = 0.09048
//   UK_S = 3.18;  HE = 2.30;  VE = 1.69/4*pi*2.3 = 3.05284;  SV = 3.05284 + 1.31622 = 4.36906
//   V_S_GV = 21.55899 - 4.36906 - 0.38088 - 0 - 2.52554 - 0.09048 = 14.19303
TEST_F(Schacht_Lauf, AnfangsschachtMitVerbauGanzesProtokoll)
{
    Strang_Anlegen(1);
    // Only S(1) is compared, so the end manhole has its counting flag switched off.
    S(2).V_Check = 0;
    // Unlike the single-stage tests, this goes through the whole calculation, so the depth, the DN
    // and the table dimensions are worked out from the sections and manhole inputs rather than set
    // by the test.
    Rechnen();

    // One entry per protocol line, in order, with "" for an empty line. Two literals with no comma
    // between them form one long line. Spaces count as well: the shoring area reads "16.327m²"
    // with no space before the unit, and the entry height has one after its last equals sign.
    const Liste erwartet = {
        "{BU^}Schacht 'S1'        Strang: 'Strang_1'",
        "",
        "{U}Vorgabewerte:",
        "max. Schachttiefe (max_ST)=3.000 m",
        "max. DN=400 mm",
        "mittlere Oberflächendicke (Aushub) (m_H_OA)=0.300 m",
        "mittlere Oberflächendicke (Verfüllung) (m_H_OV)=0.500 m",
        "",
        "Die Abmessungen des Schachts werden berechnet!",
        "",
        "Schacht ist kein Rechteck-Schacht",
        "",
        "max. DN=400 mm <= 400 mm. Daraus ergibt sich:",
        "max. Wanddicke-Rohr (WD_R):40.0 mm",
        "Wanddicke (WD): 0.190 m",
        "zusätzliche Tiefe (zT): 0.180 m",
        "Schacht-Länge (SL): 1.000 m",
        "Schacht-Breite (SB): 1.000 m",
        "Bauwerkshöhe (BH):0.880 m",
        "min. Bauwerkshöhe (min_BH)=(max. DN+2*WD_R)/1000=(400+2*40.0)/1000=0.480 m",
        "",
        "Schacht wird mit Verbau hergestellt",
        "Verbau-Dicke (VD): 0.150 m",
        "",
        "zusätzl. Tiefe (zT): 0.180 m",
        "minimale Schachttiefe (min_ST)=Bauwerkshöhe (BH)-zusätzliche Tiefe (zT)=0.880-0.180=0.700 m",
        "",
        "Arbeitsraum (AR): 0.500 m",
        "Frostschutzschicht-Dicke (FD): 0.200 m",
        "Sauberkeitsschicht-Dicke (SD): 0.000 m",
        "",
        "{U}Berechnungen:",
        "¯¯¯¯¯¯¯¯¯¯¯¯¯",
        "Aushub-Breite (AB)=SB+2*(WD+AR+VD)=1.000+2*(0.190+0.500+0.150)=2.680 m",
        "Aushub-Tiefe (AT)=max_ST+zT+SD+FD=3.000+0.180+0.000+0.200=3.380 m",
        "Aushub-Länge (AL)=SL+2*(WD+AR)=1.000+2*(0.190+0.500)=2.380 m",
        "",
        "Fläche Frostschutzschicht (A_FS)=(SL+2*WD)*(SB+2*WD)=(1.000+2*0.190)*(1.000+2*0.190)=1.904 m²",
        "Fläche Sauberkeitsschicht (A_SS)=Fläche Frostschutzschicht (A_FS)=1.904 m²",
        "",
        "{RB}Volumen Frostschutzschicht (V_S_FS)=A_FS*FD=1.904*0.200=0.381 m³",
        "{RB}Volumen Sauberkeitsschicht (V_S_SS)=A_SS*SD=1.904*0.000=0.000 m³",
        "{RB}Volumen Schacht-Gesamt-Aushub (V_S_GA)=AB*AL*AT=2.680*2.380*3.380=21.559 m³",
        "",
        "Volumen Einstieg-Schacht-Oberfläche (Verfüllung) (VE_OV)=(1.0+2*0.15)^2/4*Pi*mittlere Oberflächendicke "
        "(Verfüllung) (m_H_OV)=(1.0+2*0.15)^2/4*Pi*0.500=0.664 m³",
        "{RB}Volumen Oberfläche (Aushub) (V_S_OA)=AB*AL*mittlere Oberflächendicke (Aushub) "
        "(m_H_OA)=2.680*2.380*0.300=1.914 m³",
        "{RB}Volumen Oberfläche (Verfüllung) (V_S_OV)=AB*AL*mittlere Oberflächendicke (Verfüllung) "
        "(m_H_OV)-VE_OV=2.680*2.380*0.500-0.664=2.526 m³",
        "",
        "Fläche Schacht-Verbau (S_A_VB)=2*(AL*(AT+0.05))=2*(2.380*(3.380+0.05))=16.327m²",
        "Fläche Aufbruchfläche (S_A_Abf)=AB*AL=2.680*2.380=6.378 m²",
        "",
        "Schacht ist kein Rechteck-Schacht",
        "Bauwerks-Höhe(BW_H): 0.880",
        "",
        "Durchmesser (D)=Schacht-Breite+2*WD=1.000+2*0.190=1.380 m",
        "Bauwerks-Volumen (BV)=D^2/4*PI*BW_H=1.380^2/4*PI*0.880=1.316 m³",
        "Rohr_Durchmesser (RD)=(Haltung_DN+2*Wanddicke-Rohr (WD_R))/1000=(400+2*40.0)/1000=0.480 m",
        "Rohr_Fläche (R_A)=RD^2/4*Pi=0.480^2/4*Pi=0.181 m²",
        "Rohr_Volumen (R_V)=R_A*Arbeitsraum (AR)=0.181*0.500=0.090 m³",
        "",
        "Unterkante Schacht (UK_S)=max. Schachttiefe (max_ST)+zusätzliche Tiefe (zT)=3.000+0.180=3.180 m",
        "Höhe Einstieg (HE)=UK_S-BW_H=3.180-0.880= 2.300 m",
        "Volumen Einstieg (VE)=(1.0+2*0.15)^2/4*Pi*HE=(1.0+2*0.15)^2/4*Pi*2.300=3.053 m³",
        "Schacht-Volumen (SV)=BV+VE=1.316+3.053=4.369 m³",
        "",
        "{RB}Volumen Schacht-Verfüllung (V_S_GV)=V_S_GA-SV-V_S_FS-V_S_SS-V_S_OV-R_V="
        "21.559-4.369-0.381-0.000-2.526-0.090=14.193 m³",
        "",
    };
    // Zeilen marks a missing or lone line end as "<kein CR LF>", so this comparison covers the
    // line ends as well as the words. The closing "" stands for the empty line at the end of the
    // protocol.
    EXPECT_EQ(Zeilen(S(1).Berechnungsprotokoll), erwartet);

    // The records hold what the protocol shows, the dimensions as if entered.
    const Schacht_Daten& s = S(1);
    // Strang_Anlegen does not set wall, zT, length, width or height. These values come from the
    // table row for DN 400 and are written back into the record, where the pit and structure
    // stages read them.
    EXPECT_FLOAT_EQ(s.WD, 0.19f);
    EXPECT_FLOAT_EQ(s.zT, 0.18f);
    EXPECT_FLOAT_EQ(s.Länge, 1.0f);
    EXPECT_FLOAT_EQ(s.Breite, 1.0f);
    EXPECT_FLOAT_EQ(s.Höhe, 0.88f);
    EXPECT_EQ(s.Rechteck, 0);
    // The pipe with both walls needs 0.48 m, well under the table height of 0.88 m, so the height
    // stays as the table gives it.
    EXPECT_EQ(Z(s.min_Höhe), "0.480");
    EXPECT_EQ(Z(s.Schachttiefe_min), "0.700");
    // Both sides are 3.0 m deep here, so this does not show which side is taken; the inner manhole
    // with 2.0 and 2.5 does.
    EXPECT_FLOAT_EQ(s.Schachttiefe_ist, 3.0f);
    EXPECT_EQ(Z(s.AT), "3.380");
    EXPECT_EQ(Z(s.AL), "2.380");
    EXPECT_EQ(Z(s.AB), "2.680");
    // Two sides of length AL, each 0.05 m higher than the pit is deep: 2*2.38*3.43. The pit width
    // does not enter.
    EXPECT_EQ(Z(s.A_VB), "16.327");
    EXPECT_EQ(Z(s.A_Abf), "6.378");
    EXPECT_EQ(Z(s.Aushub_Gesamt), "21.559");
    EXPECT_EQ(Z(s.V_SV), "4.369");
    EXPECT_EQ(Z(s.V_Rohr), "0.090");
    // The depth to the underside of the structure, 3.0 + 0.18. The pit depth AT of 3.380 is larger
    // by the 0.2 m frost layer beneath it.
    EXPECT_EQ(Z(s.AT_BW), "3.180");
    EXPECT_EQ(Z(s.Verfüllung_Gesamt), "14.193");
    // The three-decimal text would accept a deviation of up to about 0.0005. This bound is ten
    // times tighter and still leaves room for float rounding across the chain of subtractions.
    EXPECT_NEAR(s.Verfüllung_Gesamt, 14.19303, 5e-5);
}

// End manhole of the same line without shoring at 60°. Hand calculation:
//   AB = 1.0 + 2*(0.19+0.5) = 2.38;  t = tan 60° = 1.7320508
//   L2 = 3.38/t = 1.95144;  A_GA = 3.38*(2.38+1.95144) = 14.64027
//   B_OA_UK = 2*(3.08/t) + 2.38 = 5.93648;  B_OA_OK = 2*1.95144 + 2.38 = 6.28289
//   B_OV_UK = 2*(2.88/t) + 2.38 = 5.70554
//   A_OA = (5.93648+6.28289)/2*0.3 = 1.83291;  A_OV = (5.70554+6.28289)/2*0.5 = 2.99711
//   V_S_GA = 14.64027*2.38 = 34.84384;  V_S_OA = 1.83291*2.38 = 4.36232
//   V_S_OV = 2.99711*2.38 - 0.66366 = 6.46946;  S_A_Abf = 6.28289*2.38 = 14.95328
//   HE = 3.18 - 0.88 = 2.30;  SV = 4.36906 (as for the start manhole)
//   V_S_GV = 34.84384 - 4.36906 - 0.38088 - 0 - 6.46946 - 0.09048 = 23.53396
TEST_F(Schacht_Lauf, EndschachtMitBöschungGrubeUndVerfüllung)
{
    Strang_Anlegen(1);
    S(1).V_Check = 0;
    // Without shoring the pit gets sloped sides, VD drops out of the width (2.38 instead of 2.68),
    // and the volumes are built from cross-section areas times the length.
    S(2).Verbau = 0;
    // The fixture's 90° would give vertical sides; at 60° each side widens by 3.38/tan 60° = 1.951
    // m.
    S(2).BW = 60;
    Rechnen();

    const Liste z = Zeilen(S(2).Berechnungsprotokoll);
    // If the heading is missing, find returns the end and this list is empty, so the comparison
    // below fails instead of reading past the protocol.
    const Liste ab_berechnungen(std::find(z.begin(), z.end(), "{U}Berechnungen:"), z.end());
    // The printed factors are rounded, but the calculation continues with full values, so redoing
    // a line from its text can differ in the last digit. For example 14.640*2.380 gives 34.843,
    // while 34.844 is shown, and the backfill line adds up to 23.535 from its text but shows
    // 23.534. Take expected values from the hand calculation, not from the printed factors.
    const Liste erwartet = {
        "{U}Berechnungen:",
        "¯¯¯¯¯¯¯¯¯¯¯¯¯",
        "Aushub-Breite (AB)=SB+2*(WD+AR)=1.000+2*(0.190+0.500)=2.380 m",
        "Aushub-Tiefe (AT)=max_ST+zT+SD+FD=3.000+0.180+0.000+0.200=3.380 m",
        "Aushub-Länge (AL)=SL+2*(WD+AR)=1.000+2*(0.190+0.500)=2.380 m",
        "",
        "untere Breite (L1)=Aushubbreite (AB)=2.380 m",
        "zusätzliche Breite  (L2)=AT/TAN(Böschungswinkel (BW))=3.380/TAN(60.000)=1.951 m",
        "Breite Unterkante Oberfläche (Aushub) (B_OA_UK)=5.936 m",
        "Breite Oberkante Oberfläche (Aushub) (B_OA_OK)=6.283 m",
        "Breite Unterkante Oberfläche (Verfüllung) (B_OV_UK)=5.706 m",
        "Breite Oberkante Oberfläche (Verfüllung) (B_OV_OK)=6.283 m",
        "",
        "Fläche Gesamt-Aushub (A_GA)=AT*(L1+L2)=3.380*(2.380+1.951)=14.640 m²",
        "Fläche Frostschutzschicht (A_FS)=(SL+2*WD)*(SB+2*WD)=(1.000+2*0.190)*(1.000+2*0.190)=1.904 m²",
        "Fläche Sauberkeitsschicht (A_SS)=Fläche Frostschutzschicht (A_FS)=1.904 m²",
        "Fläche Oberfläche (Aushub) (A_OA)=(B_OA_UK+B_OA_OK)/2*mittlere Oberflächendicke (Aushub)  "
        "(m_H_OA)=(5.936+6.283)/2*0.300=1.833 m²",
        "Fläche Oberfläche (Verfüllung) (A_OV)=(B_OV_UK+B_OV_OK)/2*mittlere Oberflächendicke (Verfüllung) "
        "(m_H_OV)=(5.706+6.283)/2*0.500=2.997 m²",
        "",
        "{RB}Volumen Frostschutzschicht (V_S_FS)=A_FS*FD=1.904*0.200=0.381 m³",
        "{RB}Volumen Sauberkeitsschicht (V_S_SS)=A_SS*SD=1.904*0.000=0.000 m³",
        "{RB}Volumen Schacht-Gesamt-Aushub (V_S_GA)=A_GA*AL=14.640*2.380=34.844 m³",
        "",
        "Volumen Einstieg-Schacht-Oberfläche (Verfüllung) (VE_OV)=(1.0+2*0.15)^2/4*Pi*mittlere Oberflächendicke "
        "(Verfüllung) (m_H_OV)=(1.0+2*0.15)^2/4*Pi*0.500=0.664 m³",
        "{RB}Volumen Oberfläche (Aushub) (V_S_OA)=A_OA*AL=1.833*2.380=4.362 m³",
        "{RB}Volumen Oberfläche (Verfüllung) (V_S_OV)=A_OV*AL-VE_OV=2.997*2.380-0.664=6.469 m³",
        "",
        "Fläche Schacht-Verbau (S_A_VB)=0.000 m²",
        "Fläche Aufbruchfläche (S_A_Abf)=B_OA_OK*AL=6.283*2.380=14.953 m²",
        "",
        "Schacht ist kein Rechteck-Schacht",
        "Bauwerks-Höhe(BW_H): 0.880",
        "",
        "Durchmesser (D)=Schacht-Breite+2*WD=1.000+2*0.190=1.380 m",
        "Bauwerks-Volumen (BV)=D^2/4*PI*BW_H=1.380^2/4*PI*0.880=1.316 m³",
        "Rohr_Durchmesser (RD)=(Haltung_DN+2*Wanddicke-Rohr (WD_R))/1000=(400+2*40.0)/1000=0.480 m",
        "Rohr_Fläche (R_A)=RD^2/4*Pi=0.480^2/4*Pi=0.181 m²",
        "Rohr_Volumen (R_V)=R_A*Arbeitsraum (AR)=0.181*0.500=0.090 m³",
        "",
        "Unterkante Schacht (UK_S)=max. Schachttiefe (max_ST)+zusätzliche Tiefe (zT)=3.000+0.180=3.180 m",
        "Höhe Einstieg (HE)=UK_S-BW_H=3.180-0.880= 2.300 m",
        "Volumen Einstieg (VE)=(1.0+2*0.15)^2/4*Pi*HE=(1.0+2*0.15)^2/4*Pi*2.300=3.053 m³",
        "Schacht-Volumen (SV)=BV+VE=1.316+3.053=4.369 m³",
        "",
        "{RB}Volumen Schacht-Verfüllung (V_S_GV)=V_S_GA-SV-V_S_FS-V_S_SS-V_S_OV-R_V="
        "34.844-4.369-0.381-0.000-6.469-0.090=23.534 m³",
        "",
    };
    EXPECT_EQ(ab_berechnungen, erwartet);
    // Before the pit: no shoring, the entered 60° and no slope rule.
    EXPECT_TRUE(Hat_Zeile(z, "Schacht wird ohne Verbau hergestellt"));
    EXPECT_TRUE(Hat_Zeile(z, "Böschungswinkel (BW): 60.000 °"));
    EXPECT_FLOAT_EQ(S(2).BW, 60.0f);
    // Compared exactly, since the unshored pit stores a plain zero rather than a calculated value.
    EXPECT_EQ(S(2).A_VB, 0.0f);
    // AB + L2 is the mean of bottom and top width: (2.38 + 6.28289)/2 = 4.33144, times the depth
    // of 3.38.
    EXPECT_EQ(Z(S(2).A_Aushub_Gesamt), "14.640");
    // The surface layer is the top 0.3 m of the sloped pit, so its area uses the mean of the
    // widths at its lower and upper edge, not the bottom width of the pit.
    EXPECT_EQ(Z(S(2).A_OA), "1.833");
    EXPECT_EQ(Z(S(2).A_OV), "2.997");
    // The structure, frost layer and pipe are the same as at the start manhole; the larger
    // backfill comes from the sloped pit, 34.844 against 21.559 m³, less the larger surface layer.
    EXPECT_EQ(Z(S(2).Verfüllung_Gesamt), "23.534");
}

// Inner manhole, rectangular with entered dimensions, shored with an
// additional width, between DN 300 (25 mm wall) and DN 400 (40 mm), VOB on,
// road construction 0.5 m. Hand calculation:
//   max_ST = max(2.0, 2.5) = 2.5; max DN 400 (leaving), WD_R 40; m_H_OA = (0.3+0.4)/2 = 0.35
//   min_BH = 0.48; min_ST = 1.08 - 0.18 = 0.90; ist = min(2.0, 2.5) = 2.0
//   AB = 1.0 + 2*(0.24+0.5+0.15) + 0.3 = 3.08;  AT = 2.5+0.18+0.1+0.2 = 2.98;  AL = 1.5 + 2*(0.24+0.5) = 2.98
//   A_FS = (1.5+0.48)*(1.0+0.48) = 2.9304;  V_S_FS = 0.58608;  V_S_SS = 0.29304
//   V_S_GA = 3.08*2.98*2.98 = 27.35163;  V_S_OA = 9.1784*0.35 = 3.21244;  V_S_OV = 9.1784*0.5 - 0.66366 = 3.92554
//   S_A_VB = 2*(2.98*3.03) = 18.0588;  S_A_Abf = 9.1784
//   BW_B = 1.48;  BW_L = 1.98;  BV = 1.48*1.98*1.08 = 3.16483
//   pipe 1: RD 0.35, R_A 0.1225/4*pi = 0.09621 < 0.10 -> 0;  pipe 2: RD 0.48, R_A 0.18096, R_V2 0.09048
//   UK_S = 2.68;  HE = 1.60;  VE = 1.32732*1.6 = 2.12372;  SV = 5.28855
//   V_S_GV = 27.35163 - 5.28855 - 0.58608 - 0.29304 - 3.92554 - 0.09048 = 17.16794
TEST_F(Schacht_Lauf, InnererRechteckSchachtMitVOB)
{
    Strang_Anlegen(2);
    // The full run reads the switch from the project, so it has to be set here before Rechnen.
    projekt.Parameter.VOB = -1;
    // The arriving pipe is the small one: 0.096 m² lies below the 0.10 m² limit and is dropped,
    // while the leaving DN 400 stays. The same pair also shows that max. DN is the larger of the
    // two.
    H(1).DN = 300;
    H(1).WD = 25;
    H(1).SA = 0.3f;
    // The backfill surfaces 0.3 and 0.4 would average 0.35. The road construction of 0.5 set below
    // replaces that average, so an m_H_OV of 0.500 can only come from there. The excavation
    // surface is not replaced and stays at the mean of 0.35.
    H(1).SA_Verfüllung = 0.3f;
    H(2).SA = 0.4f;
    H(2).SA_Verfüllung = 0.4f;
    Schacht_Daten& s = S(2);
    s.V_Check = 0;  // an inner manhole always counts
    // Different depths on the two sides separate two results: the pit is dug to the larger one,
    // 2.5, while Schachttiefe_ist takes the smaller one, 2.0.
    s.Schachttiefe_an = 2.0f;
    s.Schachttiefe_ab = 2.5f;
    s.Straßenaufbau = 0.5f;
    // Entered dimensions are kept and the DN table is not used, so every dimension the later
    // stages need must be given here.
    s.Abmessungen_Check = -1;
    s.Rechteck = -1;
    s.Breite = 1.0f;
    s.Länge = 1.5f;
    s.WD = 0.24f;
    s.Höhe = 1.08f;
    s.zT = 0.18f;
    // Added to the pit width only: AB becomes 3.08, while AL stays at 1.5 + 2*0.74 = 2.98.
    s.Add_B = 0.3f;
    // The blinding layer counts twice: it deepens the pit by 0.1 and its own volume of 0.293 m³ is
    // taken off the backfill.
    s.Sauber = 0.1f;
    Rechnen();

    // The flag was entered as 0; the calculation sets it in the record itself, not just in the
    // protocol.
    EXPECT_EQ(s.V_Check, -1);
    // Compared with the start manhole there are extra lines for the road construction and the
    // additional width, and there is no table row. AL and AT both happen to be 2.98, so the two
    // equal factors in V_S_GA are length and then depth. Pipe 1 shows its area of 0.096 before the
    // VOB notice and its volume with 0.000 after it.
    const Liste erwartet = {
        "{BU^}Schacht 'S2'        Strang: 'Strang_1'",
        "",
        "{RB}Der Straßenaufbau von 0.500 m wird als mittlere Oberflächendicke (Verfüllung) (m_H_OV) verwendet",
        "",
        "{U}Vorgabewerte:",
        "max. Schachttiefe (max_ST)=2.500 m",
        "max. DN=400 mm",
        "mittlere Oberflächendicke (Aushub) (m_H_OA)=0.350 m",
        "mittlere Oberflächendicke (Verfüllung) (m_H_OV)=0.500 m",
        "",
        "Die Abmessungen des Schachts wurden eingegeben!",
        "",
        "Schacht ist ein Rechteck-Schacht",
        "max. Wanddicke-Rohr (WD_R):40.0 mm",
        "Wanddicke (WD): 0.240 m",
        "zusätzliche Tiefe (zT): 0.180 m",
        "Schacht-Länge (SL): 1.500 m",
        "Schacht-Breite (SB): 1.000 m",
        "Bauwerkshöhe (BH):1.080 m",
        "min. Bauwerkshöhe (min_BH)=(max. DN+2*WD_R)/1000=(400+2*40.0)/1000=0.480 m",
        "",
        "Schacht wird mit Verbau hergestellt",
        "Verbau-Dicke (VD): 0.150 m",
        "",
        "zusätzl. Tiefe (zT): 0.180 m",
        "minimale Schachttiefe (min_ST)=Bauwerkshöhe (BH)-zusätzliche Tiefe (zT)=1.080-0.180=0.900 m",
        "",
        "Arbeitsraum (AR): 0.500 m",
        "Additionsbreite (Add_B): 0.300 m",
        "Frostschutzschicht-Dicke (FD): 0.200 m",
        "Sauberkeitsschicht-Dicke (SD): 0.100 m",
        "",
        "{U}Berechnungen:",
        "¯¯¯¯¯¯¯¯¯¯¯¯¯",
        "Aushub-Breite (AB)=SB+2*(WD+AR+VD)+Add_B=1.000+2*(0.240+0.500+0.150)+0.300=3.080 m",
        "Aushub-Tiefe (AT)=max_ST+zT+SD+FD=2.500+0.180+0.100+0.200=2.980 m",
        "Aushub-Länge (AL)=SL+2*(WD+AR)=1.500+2*(0.240+0.500)=2.980 m",
        "",
        "Fläche Frostschutzschicht (A_FS)=(SL+2*WD)*(SB+2*WD)=(1.500+2*0.240)*(1.000+2*0.240)=2.930 m²",
        "Fläche Sauberkeitsschicht (A_SS)=Fläche Frostschutzschicht (A_FS)=2.930 m²",
        "",
        "{RB}Volumen Frostschutzschicht (V_S_FS)=A_FS*FD=2.930*0.200=0.586 m³",
        "{RB}Volumen Sauberkeitsschicht (V_S_SS)=A_SS*SD=2.930*0.100=0.293 m³",
        "{RB}Volumen Schacht-Gesamt-Aushub (V_S_GA)=AB*AL*AT=3.080*2.980*2.980=27.352 m³",
        "",
        "Volumen Einstieg-Schacht-Oberfläche (Verfüllung) (VE_OV)=(1.0+2*0.15)^2/4*Pi*mittlere Oberflächendicke "
        "(Verfüllung) (m_H_OV)=(1.0+2*0.15)^2/4*Pi*0.500=0.664 m³",
        "{RB}Volumen Oberfläche (Aushub) (V_S_OA)=AB*AL*mittlere Oberflächendicke (Aushub) "
        "(m_H_OA)=3.080*2.980*0.350=3.212 m³",
        "{RB}Volumen Oberfläche (Verfüllung) (V_S_OV)=AB*AL*mittlere Oberflächendicke (Verfüllung) "
        "(m_H_OV)-VE_OV=3.080*2.980*0.500-0.664=3.926 m³",
        "",
        "Fläche Schacht-Verbau (S_A_VB)=2*(AL*(AT+0.05))=2*(2.980*(2.980+0.05))=18.059m²",
        "Fläche Aufbruchfläche (S_A_Abf)=AB*AL=3.080*2.980=9.178 m²",
        "",
        "Schacht ist ein Rechteck-Schacht",
        "Bauwerks-Höhe(BW_H): 1.080",
        "",
        "Bauwerks-Breite (BW_B)=Schacht-Breite+2*WD=1.000+2*0.240=1.480 m",
        "Bauwerks-Länge (BW_L)=Schacht-Länge+2*WD=1.500+2*0.240=1.980 m",
        "Bauwerks-Volumen (BV)=BW_B*BW_L*BW_H=1.480*1.980*1.080=3.165 m³",
        "Rohr_Durchmesser 1(RD1)=(Haltung_DN+2*Wanddicke-Rohr (WD_R))/1000=(300+2*25.0)/1000=0.350 m",
        "Rohr_Fläche 1(R_A1)=RD^2/4*Pi=0.350^2/4*Pi=0.096 m²",
        "",
        "",
        "{BB}Berechnung gem. der VOB (Teil C) ist aktiviert",
        "{BB}Die berechnete Rohr_Fläche (R_A) ist kleiner als 0.10 m², wird gem. der VOB (Teil C) nicht zum "
        "Abzug gebracht und auf 0.00 m² gesetzt",
        "",
        "",
        "Rohr_Volumen 1 (R_V1)=R_A*Arbeitsraum (AR)=0.000*0.500=0.000 m³",
        "Rohr_Durchmesser 2(RD2)=(Haltung_DN+2*Wanddicke-Rohr (WD_R))/1000=(400+2*40.0)/1000=0.480 m",
        "Rohr_Fläche 2(R_A2)=RD^2/4*Pi=0.480^2/4*Pi=0.181 m²",
        "Rohr_Volumen 2 (R_V2)=R_A*Arbeitsraum (AR)=0.181*0.500=0.090 m³",
        "Rohr_Volumen Gesamt (R_V)=Rohr_Volumen 1(R_V1)+Rohr_Volumen 2 (R_V2)=0.000+0.090=0.090 m³",
        "",
        "Unterkante Schacht (UK_S)=max. Schachttiefe (max_ST)+zusätzliche Tiefe (zT)=2.500+0.180=2.680 m",
        "Höhe Einstieg (HE)=UK_S-BW_H=2.680-1.080= 1.600 m",
        "Volumen Einstieg (VE)=(1.0+2*0.15)^2/4*Pi*HE=(1.0+2*0.15)^2/4*Pi*1.600=2.124 m³",
        "Schacht-Volumen (SV)=BV+VE=3.165+2.124=5.289 m³",
        "",
        "{RB}Volumen Schacht-Verfüllung (V_S_GV)=V_S_GA-SV-V_S_FS-V_S_SS-V_S_OV-R_V="
        "27.352-5.289-0.586-0.293-3.926-0.090=17.168 m³",
        "",
    };
    // s refers to the record inside the project, so after Rechnen it holds the results as well as
    // the inputs.
    EXPECT_EQ(Zeilen(s.Berechnungsprotokoll), erwartet);
    EXPECT_EQ(Z(s.Schachttiefe_ist), "2.000");
    EXPECT_FLOAT_EQ(s.Länge, 1.5f);  // rectangular: the length stays
}

// End manhole, round with entered dimensions, sloped at 45°, shallow.
// Hand calculation (tan 45° = 1):
//   SL := SB = 1.2;  AT = 1.0+0.1 = 1.1 (not > 1.25);  AB = AL = 1.2 + 2*(0.2+0.5) = 2.6
//   L2 = 1.1;  A_GA = 1.1*(2.6+1.1) = 4.07;  V_S_GA = 4.07*2.6 = 10.582
//   B_OA_UK = 2*0.8 + 2.6 = 4.2;  B_OA_OK = 2*1.1 + 2.6 = 4.8;  B_OV_UK = 2*0.6 + 2.6 = 3.8
//   A_OA = 4.5*0.3 = 1.35;  A_OV = 4.3*0.5 = 2.15;  V_S_OA = 3.51;  V_S_OV = 5.59 - 0.66366 = 4.92634
//   S_A_Abf = 4.8*2.6 = 12.48;  A_FS = 1.6*1.6 = 2.56
//   D = 1.6;  BV = 2.56/4*pi*1.0 = 2.01062;  pipe DN 300/25: R_A 0.09621, R_V 0.04811 (VOB off)
//   UK_S = 1.1;  HE = 0.1;  VE = 0.13273;  SV = 2.14335
//   V_S_GV = 10.582 - 2.14335 - 0 - 0 - 4.92634 - 0.04811 = 3.4642
TEST_F(Schacht_Lauf, EndschachtRundEingegebenMitBöschung)
{
    Strang_Anlegen(1);
    S(1).V_Check = 0;
    // The same small pipe as in the inner manhole test, but with VOB off, so its 0.048 m³ is
    // deducted here.
    H(1).DN = 300;
    H(1).WD = 25;
    Schacht_Daten& s = S(2);
    // Only the arriving side is changed; the leaving side keeps 3.0 from the fixture. A pit depth
    // of 1.1 therefore shows that the end manhole uses the arriving depth alone.
    s.Schachttiefe_an = 1.0f;
    s.Abmessungen_Check = -1;
    s.Rechteck = 0;
    s.Breite = 1.2f;
    // Entered unequal to the width on purpose, so that the change to 1.2 by the calculation can be
    // seen.
    s.Länge = 1.5f;
    s.WD = 0.2f;
    s.Höhe = 1.0f;
    s.zT = 0.1f;
    // The fixture's frost layer of 0.2 would make the pit 1.3 m deep, above the 1.25 named in the
    // hand calculation; without it AT stays at 1.1.
    s.Frost = 0;
    s.Verbau = 0;
    s.BW = 45;
    Rechnen();

    EXPECT_FLOAT_EQ(s.Länge, 1.2f);  // a round manhole's length is its width
    EXPECT_FLOAT_EQ(s.BW, 45.0f);
    const Liste z = Zeilen(s.Berechnungsprotokoll);
    // The first eight lines are the title, the heading, the four input values and the empty lines
    // between them. A road construction value would add two lines in front and shift this offset.
    const Liste bis_berechnungen(z.begin() + 8, std::find(z.begin(), z.end(), "{U}Berechnungen:"));
    // With entered dimensions the wall thickness of the pipe follows the shape line directly, and
    // the length already appears as 1.200, so it was replaced before this part was written.
    const Liste erwartet = {
        "Die Abmessungen des Schachts wurden eingegeben!",
        "",
        "Schacht ist kein Rechteck-Schacht",
        "max. Wanddicke-Rohr (WD_R):25.0 mm",
        "Wanddicke (WD): 0.200 m",
        "zusätzliche Tiefe (zT): 0.100 m",
        "Schacht-Länge (SL): 1.200 m",
        "Schacht-Breite (SB): 1.200 m",
        "Bauwerkshöhe (BH):1.000 m",
        "min. Bauwerkshöhe (min_BH)=(max. DN+2*WD_R)/1000=(300+2*25.0)/1000=0.350 m",
        "",
        "Schacht wird ohne Verbau hergestellt",
        "Böschungswinkel (BW): 45.000 °",
        "",
        "zusätzl. Tiefe (zT): 0.100 m",
        "minimale Schachttiefe (min_ST)=Bauwerkshöhe (BH)-zusätzliche Tiefe (zT)=1.000-0.100=0.900 m",
        "",
        "Arbeitsraum (AR): 0.500 m",
        "Frostschutzschicht-Dicke (FD): 0.000 m",
        "Sauberkeitsschicht-Dicke (SD): 0.000 m",
        "",
    };
    EXPECT_EQ(bis_berechnungen, erwartet);
    EXPECT_EQ(Z(s.AT), "1.100");
    // Confirms that the corrected length reaches the pit: 1.2 + 2*0.7 = 2.6, where the entered 1.5
    // would give 2.9.
    EXPECT_EQ(Z(s.AL), "2.600");
    EXPECT_EQ(Z(s.AB), "2.600");
    EXPECT_EQ(Z(s.A_Aushub_Gesamt), "4.070");
    EXPECT_EQ(Z(s.Aushub_Gesamt), "10.582");
    EXPECT_EQ(Z(s.A_OA), "1.350");
    EXPECT_EQ(Z(s.A_OV), "2.150");
    EXPECT_EQ(Z(s.V_OA), "3.510");
    EXPECT_EQ(Z(s.V_OV), "4.926");
    // The broken-up surface uses the width at ground level, 4.8, not the pit bottom: 4.8*2.6 =
    // 12.48.
    EXPECT_EQ(Z(s.A_Abf), "12.480");
    // The area is calculated from the outer dimensions even though the layer is 0 m thick; only
    // its volume becomes zero.
    EXPECT_EQ(Z(s.A_Frost), "2.560");
    EXPECT_EQ(Z(s.V_Rohr), "0.048");
    EXPECT_EQ(Z(s.V_SV), "2.143");
    // With no frost or blinding layer, only structure, surface layer and pipe are deducted from
    // 10.582.
    EXPECT_EQ(Z(s.Verfüllung_Gesamt), "3.464");
    EXPECT_TRUE(Enthält(s.Berechnungsprotokoll, "Bauwerks-Volumen (BV)=D^2/4*PI*BW_H=1.600^2/4*PI*1.000=2.011 m³"));
}

}  // namespace

}  // namespace schacht_protokoll_test
