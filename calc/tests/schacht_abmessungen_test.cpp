// Manhole presets from the sections, dimensions, slope angle and depth checks.
#include "calc/tests/schacht_fixture.h"

#include <algorithm>
#include <cmath>

namespace schacht_abmessungen_test {

namespace {

using Liste = std::vector<std::string>;

// The lines from the first one equal to von, count lines long.
Liste Ausschnitt(const QString& protokoll, const std::string& von, std::size_t anzahl)
{
    const Liste z = Zeilen(protokoll);
    auto a = std::find(z.begin(), z.end(), von);
    // A missing start line yields a one-line list that names it, so the comparison in the test
    // fails showing the line that was sought.
    if (a == z.end()) return {"<nicht gefunden> " + von};
    // The count is clipped to the lines left from a onwards, otherwise a protocol that ends early
    // would push the iterator past the end. With 10 lines, a at index 8 and anzahl 6, two lines
    // come back.
    return Liste(a,
                 a + static_cast<std::ptrdiff_t>(std::min<std::size_t>(anzahl, static_cast<std::size_t>(z.end() - a))));
}

// One row of the test: dn is set on the section, the other fields are expected results. bh is
// compared as text with three decimals, which hides float noise, and zeile must be found among the
// protocol lines.
struct Tabellen_Fall {
    int16_t dn;
    float wd, zt, sl, sb;
    const char* bh;
    const char* zeile;
};

// Joins the calculation fixture with the parameter, so each row runs on a newly set up project.
class Schacht_Tabelle : public Schacht_Lauf, public ::testing::WithParamInterface<Tabellen_Fall> {};

TEST_P(Schacht_Tabelle, ZeileNachGrößterNennweite)
{
    const Tabellen_Fall& f = GetParam();
    Strang_Anlegen(1);
    // Only the nominal width changes; the wall keeps the fixture's value, which is the 40 in the
    // formula of the last row.
    H(1).DN = f.dn;
    Rechnen();
    const Schacht_Daten& s = S(1);
    EXPECT_FLOAT_EQ(s.WD, f.wd);
    EXPECT_FLOAT_EQ(s.zT, f.zt);
    EXPECT_FLOAT_EQ(s.Länge, f.sl);
    EXPECT_FLOAT_EQ(s.Breite, f.sb);
    EXPECT_EQ(Z(s.Höhe), f.bh);
    EXPECT_TRUE(Hat_Zeile(Zeilen(s.Berechnungsprotokoll), f.zeile));
}

// Widths at and just above 400, 600 and 1000 fix these limits as inclusive: 400 still belongs to
// the row up to 400, 401 already to the one up to 600. Above 1000 the height follows from a
// formula, so 1001 gives 1.391 while 1000 gives a fixed 1.660.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, Schacht_Tabelle,
    ::testing::Values(
        Tabellen_Fall{400, 0.19f, 0.18f, 1.0f, 1.0f, "0.880", "max. DN=400 mm <= 400 mm. Daraus ergibt sich:"},
        Tabellen_Fall{401, 0.24f, 0.18f, 1.0f, 1.0f, "1.080", "max. DN=401 mm <= 600 mm. Daraus ergibt sich:"},
        Tabellen_Fall{600, 0.24f, 0.18f, 1.0f, 1.0f, "1.080", "max. DN=600 mm <= 600 mm. Daraus ergibt sich:"},
        Tabellen_Fall{601, 0.33f, 0.20f, 1.2f, 1.2f, "1.400", "max. DN=601 mm <= 800 mm. Daraus ergibt sich:"},
        Tabellen_Fall{1000, 0.37f, 0.26f, 1.5f, 1.5f, "1.660", "max. DN=1000 mm <= 1000 mm. Daraus ergibt sich:"},
        // (1001 + 40)/1000 + 0.35 = 1.391
        Tabellen_Fall{1001, 0.15f, 0.15f, 1.0f, 1.0f, "1.391", "max. DN=1001 mm > 1000 mm. Daraus ergibt sich:"}));

// DN 1200 with 100 mm wall: BH = 1.300 + 0.35 = 1.650, min_BH = (1200 + 200)/1000
// = 1.400 (no warning), min_ST = 1.650 - 0.150 = 1.500 > (1200+100)/1000 = 1.300.
TEST_F(Schacht_Lauf, TangentialSchacht)
{
    Strang_Anlegen(1);
    H(1).DN = 1200;
    // The wall is in millimetres and the heights are in metres, hence the division by 1000 in both
    // formulas. BH counts the wall once and adds 0.35, min_BH counts it twice.
    H(1).WD = 100;
    Rechnen();
    const Schacht_Daten& s = S(1);
    // All fifteen lines are compared in order, empty ones included, so a moved or extra line in
    // this block fails just like a wrong number.
    EXPECT_EQ(Ausschnitt(s.Berechnungsprotokoll, "max. DN=1200 mm > 1000 mm. Daraus ergibt sich:", 15),
              (Liste{
                  "max. DN=1200 mm > 1000 mm. Daraus ergibt sich:",
                  "",
                  "Schacht wird als Tangential-Schacht hergestellt!",
                  "",
                  "max. Wanddicke-Rohr (WD_R):100.0 mm",
                  "Wanddicke (WD): 0.150 m",
                  "zusätzliche Tiefe (zT): 0.150 m",
                  "Schacht-Länge (SL): 1.000 m",
                  "Schacht-Breite (SB): 1.000 m",
                  "Bauwerkshöhe (BH)=(max. DN+WD_R)/1000+0.35=(1200+100.0)/1000+0.35=1.650 m",
                  "min. Bauwerkshöhe (min_BH)=(max. DN+2*WD_R)/1000=(1200+2*100.0)/1000=1.400 m",
                  "",
                  "Schacht wird mit Verbau hergestellt",
                  "Verbau-Dicke (VD): 0.150 m",
                  "",
              }));
    const Liste z = Zeilen(s.Berechnungsprotokoll);
    // The protocol prints the formula that gave the larger depth, so this line also tells which of
    // the two candidates won.
    EXPECT_TRUE(
        Hat_Zeile(z, "minimale Schachttiefe (min_ST)=Bauwerkshöhe (BH)-zusätzliche Tiefe (zT)=1.650-0.150=1.500 m"));
    EXPECT_FALSE(Hat_Zeile(z, "{RB}Bitte überprüfen Sie die eingegebene Bauwerkshöhe!"));
    EXPECT_EQ(Z(s.Höhe), "1.650");
    EXPECT_EQ(Z(s.min_Höhe), "1.400");
    EXPECT_FLOAT_EQ(s.Schachttiefe_min, 1.5f);
}

// Entered BH 1.000 at DN 800 with 120 mm wall: min_BH = (800 + 240)/1000 = 1.040,
// a = 1.000 - 0.260 = 0.740 < b = (800 + 120)/1000 = 0.920.
TEST_F(Schacht_Lauf, EingegebeneHöheUnterMindesthöhe)
{
    Strang_Anlegen(1);
    H(1).DN = 800;
    H(1).WD = 120;
    Schacht_Daten& s = S(1);
    // With -1 the dimensions count as entered and are not looked up by DN, so they have to be set
    // before the run. For DN 800 the table would give zT 0.200; the protocol below shows the
    // entered 0.260.
    s.Abmessungen_Check = -1;
    s.Rechteck = -1;
    s.Breite = 1.2f;
    s.Länge = 1.5f;
    s.WD = 0.33f;
    s.zT = 0.26f;
    s.Höhe = 1.0f;
    Rechnen();
    // 1.000 is below 1.040, so the height warning appears, and the minimum depth still follows
    // right after it.
    EXPECT_EQ(Ausschnitt(s.Berechnungsprotokoll, "zusätzl. Tiefe (zT): 0.260 m", 6),
              (Liste{
                  "zusätzl. Tiefe (zT): 0.260 m",
                  "Die eingegebene Bauwerkshöhe (BH) ist kleiner als die minimale Bauwerkshöhe (min_BH)",
                  "{RB}Bitte überprüfen Sie die eingegebene Bauwerkshöhe!",
                  "",
                  "minimale Schachttiefe (min_ST)=(max_DN+WD_R)/1000=(800+120.0)/1000=0.920 m",
                  "",
              }));
    EXPECT_EQ(Z(s.min_Höhe), "1.040");
    // The larger candidate wins here too, so an entered height that is too small does not pull the
    // minimum depth below DN plus wall.
    EXPECT_FLOAT_EQ(s.Schachttiefe_min, 0.92f);
    // The dimensions stay as entered, the calculation goes on.
    EXPECT_FLOAT_EQ(s.Höhe, 1.0f);
    EXPECT_FLOAT_EQ(s.Länge, 1.5f);
    EXPECT_GT(s.Verfüllung_Gesamt, 0.0f);
}

// BH - zT = 1.0 - 0.5 = 0.5 equals (400 + 100)/1000: the DN formula.
TEST_F(Schacht_Lauf, GleicheMindesttiefeNimmtNennweitenformel)
{
    // DN stays at the fixture's 400. The numbers 1.0 and 0.5 are exact in binary, so both
    // candidates are truly equal and no rounding error decides the tie.
    Strang_Anlegen(1);
    H(1).WD = 100;
    Schacht_Daten& s = S(1);
    s.Abmessungen_Check = -1;
    s.Breite = 1.0f;
    s.WD = 0.19f;
    s.zT = 0.5f;
    s.Höhe = 1.0f;
    Rechnen();
    // BH-zT has to be strictly greater to win; a comparison that let it win on equality would
    // print the other formula.
    EXPECT_TRUE(Hat_Zeile(Zeilen(s.Berechnungsprotokoll),
                          "minimale Schachttiefe (min_ST)=(max_DN+WD_R)/1000=(400+100.0)/1000=0.500 m"));
}

// Both depths are compared as rounded to 3 decimals: 2.0004 against
// 2.1001 - 0.1 = 2.0001 is 2.000 against 2.000, no warning; 1.500 against
// 2.000 warns.
TEST_F(Schacht_Lauf, MindesttiefeVergleichtGerundet)
{
    Strang_Anlegen(1);
    Schacht_Daten& s = S(1);
    s.Abmessungen_Check = -1;
    s.Breite = 1.0f;
    s.WD = 0.19f;
    s.zT = 0.1f;
    s.Höhe = 2.1001f;
    s.Schachttiefe_ab = 2.0004f;
    Rechnen();
    // Comparing floats exactly is intended: the rounded values themselves are stored, so 2.0001
    // and 2.0004 both read 2.000 afterwards.
    EXPECT_EQ(s.Schachttiefe_min, 2.0f);
    EXPECT_EQ(s.Schachttiefe_ist, 2.0f);
    EXPECT_FALSE(Enthält(s.Berechnungsprotokoll, "Bitte überprüfen Sie die eingegebenen Schachttiefen!"));

    // The same record is used again, so the second run must replace the depth of the first, 2.000,
    // by 1.500.
    s.Schachttiefe_ab = 1.5f;
    Rechnen();
    EXPECT_EQ(Ausschnitt(s.Berechnungsprotokoll, "minimal eingegebene Schachttiefe: 1.500 m", 6),
              (Liste{
                  "minimal eingegebene Schachttiefe: 1.500 m",
                  "Die minimal eingegebene Schachttiefe ist kleiner als die minimale berechnete Schachttiefe!",
                  "",
                  "Die eingegebene Schachttiefe ist kleiner als die lichte Bauwerkshöhe",
                  "{RB}Bitte überprüfen Sie die eingegebenen Schachttiefen!",
                  "",
              }));
}

// One row of the angle test: verbau is -1 with shoring and 0 without, bw is the angle before the
// run and bw_danach the one after it. A tiefe of 3.0 gives a pit of 3.38 m, above the limit of
// 1.25 m, while 0.5 gives 0.88 m and stays below it.
struct Winkel_Fall {
    const char* name;
    int16_t verbau;
    float bw;       // entered
    float projekt;  // project's manhole slope angle
    float tiefe;    // manhole depth; with zT 0.18 and FD 0.2 the pit is 0.38 deeper
    float bw_danach;
    bool regel;  // the slope rule's two lines appear
};

class Schacht_Winkel : public Schacht_Lauf, public ::testing::WithParamInterface<Winkel_Fall> {};

TEST_P(Schacht_Winkel, BöschungswinkelUndBöschungsregel)
{
    const Winkel_Fall& f = GetParam();
    Strang_Anlegen(1);
    Schacht_Daten& s = S(1);
    s.Verbau = f.verbau;
    s.BW = f.bw;
    s.Schachttiefe_ab = f.tiefe;
    // Must be set before the run, because this angle stands in for a manhole angle of 0 or less
    // and is also the first choice when the slope rule replaces 90°.
    projekt.Parameter.S_Böschungswinkel = f.projekt;
    Rechnen();
    // The run writes the angle back into the record, so a repeated run starts from the new value.
    // Whole degrees can be compared exactly.
    EXPECT_EQ(s.BW, f.bw_danach);
    const Liste z = Zeilen(s.Berechnungsprotokoll);
    // The line is built from the resulting angle, so a row with the rule checks both that it
    // applied and which angle it chose. In the other rows the line must be absent.
    EXPECT_EQ(Hat_Zeile(z, "Der Böschungswinkel (BW) ist 90°. Der Böschungswinkel wird auf " +
                               Str_Value(f.bw_danach).toStdString() + "° gesetzt!"),
              f.regel);
    // Nothing infinite or undefined reaches the records or the protocol.
    for (float v : {s.AB, s.AT, s.AL, s.A_Aushub_Gesamt, s.A_OA, s.A_OV, s.Aushub_Gesamt, s.V_OA, s.V_OV, s.A_Abf,
                    s.Verfüllung_Gesamt})
        EXPECT_TRUE(std::isfinite(v));
    // The search also hits inside words and ignores case: a protocol text containing a word such
    // as "einfach" would fail here although each number is finite.
    EXPECT_FALSE(s.Berechnungsprotokoll.Text().contains(u"inf", Qt::CaseInsensitive));
    EXPECT_FALSE(s.Berechnungsprotokoll.Text().contains(u"nan", Qt::CaseInsensitive));
}

// The rows follow two steps: a missing angle is filled in first, then the rule looks at the
// result. In fehlt_Projekt90 the 0 becomes 90, the pit of 3.38 m triggers the rule, and since the
// project's 90 is no slope either, 60 is taken. In senkrecht_Projekt45 the angle is already 90 and
// the rule takes the project's 45.
INSTANTIATE_TEST_SUITE_P(Fälle, Schacht_Winkel,
                         ::testing::Values(
                             // A missing angle takes the project's; 45° is no vertical wall, no rule.
                             Winkel_Fall{"fehlt_Projekt45", 0, 0, 45, 3.0f, 45, false},
                             // A missing angle with a project angle of 90 on a deep pit: 90, then 60.
                             Winkel_Fall{"fehlt_Projekt90", 0, 0, 90, 3.0f, 60, true},
                             Winkel_Fall{"senkrecht_Projekt45", 0, 90, 45, 3.0f, 45, true},
                             Winkel_Fall{"anderer_Winkel_bleibt", 0, 75, 45, 3.0f, 75, false},
                             // AT = 0.87 + 0.38 = 1.25 exactly: not deeper than 1.25 m.
                             Winkel_Fall{"genau_1_25", 0, 90, 45, 0.87f, 90, false},
                             Winkel_Fall{"flach_senkrecht", 0, 90, 45, 0.5f, 90, false},
                             // With shoring the angle is neither read nor changed.
                             Winkel_Fall{"Verbau_unberuehrt", -1, 0, 45, 3.0f, 0, false},
                             // A project angle of 0 or less (only a file can hold one) counts as
                             // missing: 90 for a shallow pit, and the deep pit gets 60 instead of a
                             // slope of 0 that nothing can be divided by.
                             Winkel_Fall{"Projekt0_flach", 0, 0, 0, 0.5f, 90, false},
                             Winkel_Fall{"Projekt0_tief", 0, 0, 0, 3.0f, 60, true},
                             Winkel_Fall{"Projekt_negativ_senkrecht_tief", 0, 90, -10, 3.0f, 60, true},
                             Winkel_Fall{"eingegeben_negativ", 0, -30, 45, 3.0f, 45, false}),
                         [](const ::testing::TestParamInfo<Winkel_Fall>& info) {
                             // The name becomes part of the test name, where GoogleTest wants
                             // unique names of ASCII letters, digits and underscores; hence
                             // "unberuehrt" without an umlaut.
                             return std::string(info.param.name);
                         });

// The pit of a deep unshored manhole in a project whose manhole slope angle is
// 0: the slope rule gives 60° and the pit is the 60° pit, not an infinite one.
TEST_F(Schacht_Lauf, ProjektwinkelNullGibtKeineUnendlicheGrube)
{
    Strang_Anlegen(1);
    projekt.Parameter.S_Böschungswinkel = 0;
    Schacht_Daten& s = S(1);
    s.Verbau = 0;
    // Entering 90 reaches the rule without a missing angle being filled in first, so only the
    // choice of the replacement angle is tested.
    s.BW = 90;
    Rechnen();
    const Liste z = Zeilen(s.Berechnungsprotokoll);
    // 3.380 less 0.380 for zT and FD leaves a depth of 3.000 that the test does not set itself, so
    // another fixture depth would move the figures below.
    EXPECT_TRUE(Hat_Zeile(z, "Die Schacht-Aushubtiefe (AT) ist 3.380 m und somit > 1.25 m."));
    EXPECT_TRUE(Hat_Zeile(z, "Der Böschungswinkel (BW) ist 90°. Der Böschungswinkel wird auf 60° gesetzt!"));
    // The same figures as the 60° pit: L2 = 3.38 / tan 60° = 1.951, S_A_Abf 14.953.
    EXPECT_TRUE(Hat_Zeile(z, "zusätzliche Breite  (L2)=AT/TAN(Böschungswinkel (BW))=3.380/TAN(60.000)=1.951 m"));
    EXPECT_EQ(Z(s.A_Abf), "14.953");
    EXPECT_EQ(Z(s.Aushub_Gesamt), "34.844");
}

TEST_F(Schacht_Lauf, InnererSchachtNimmtGrößereNennweite)
{
    // Two sections make three manholes; S(2) lies between H(1), which arrives, and H(2), which
    // leaves.
    Strang_Anlegen(2);
    H(1).WD = 30;
    H(2).WD = 45;
    Rechnen();
    // Equal DN: the leaving section's wall.
    EXPECT_EQ(S(2).max_DN, 400.0f);
    EXPECT_EQ(S(2).max_WD, 45.0f);

    H(1).DN = 500;
    H(1).WD = 50;
    Rechnen();
    // H(1) now has the larger DN, so width and wall both come from the arriving section.
    EXPECT_EQ(S(2).max_DN, 500.0f);
    EXPECT_EQ(S(2).max_WD, 50.0f);
    // The depth is the larger one, the depth checked the smaller one.
    S(2).Schachttiefe_an = 2.2f;
    S(2).Schachttiefe_ab = 2.6f;
    Rechnen();
    EXPECT_EQ(S(2).max_Schachttiefe, 2.6f);
    // The smaller depth is the one held against the minimum; checking 2.6 would miss an arriving
    // depth that is too small.
    EXPECT_EQ(S(2).Schachttiefe_ist, 2.2f);
}

TEST_F(Schacht_Lauf, StraßenaufbauErsetztMittlereOberflächendicke)
{
    Strang_Anlegen(2);
    H(1).SA_Verfüllung = 0.3f;
    H(2).SA_Verfüllung = 0.4f;
    // A value other than 0 takes the place of the mean of both sections, here 0.500 instead of
    // 0.350.
    S(2).Straßenaufbau = 0.5f;
    Rechnen();
    Liste z = Zeilen(S(2).Berechnungsprotokoll);
    EXPECT_EQ(Z(S(2).m_SA_Verfüllung), "0.500");
    // Index 2 is the first line after the title and its empty line. Without the notice and the
    // empty line that follows it, the heading "Vorgabewerte:" moves up to this place, as the
    // second run shows.
    EXPECT_EQ(z[2],
              "{RB}Der Straßenaufbau von 0.500 m wird als mittlere Oberflächendicke (Verfüllung) (m_H_OV) "
              "verwendet");
    EXPECT_EQ(z[3], "");

    S(2).Straßenaufbau = 0;
    Rechnen();
    z = Zeilen(S(2).Berechnungsprotokoll);
    // (0.3 + 0.4)/2
    EXPECT_EQ(Z(S(2).m_SA_Verfüllung), "0.350");
    EXPECT_EQ(z[2], "{U}Vorgabewerte:");
    EXPECT_TRUE(Hat_Zeile(z, "mittlere Oberflächendicke (Verfüllung) (m_H_OV)=0.350 m"));
}

TEST_F(Schacht_Lauf, EinHaltungsStrangNimmtAbUndAn)
{
    Strang_Anlegen(1);
    S(1).Schachttiefe_ab = 2.0f;
    // The 9.0 values sit on the sides that do not count, as a start manhole has no arriving
    // section and an end manhole no leaving one. If one of them were read, max_Schachttiefe would
    // be 9.0.
    S(1).Schachttiefe_an = 9.0f;
    S(2).Schachttiefe_an = 2.5f;
    S(2).Schachttiefe_ab = 9.0f;
    H(1).SA = 0.25f;
    Rechnen();
    EXPECT_EQ(S(1).max_Schachttiefe, 2.0f);
    EXPECT_EQ(S(1).Schachttiefe_ist, 2.0f);
    EXPECT_EQ(S(2).max_Schachttiefe, 2.5f);
    EXPECT_EQ(S(2).Schachttiefe_ist, 2.5f);
    // With a single section there is nothing to average, so both manholes take its SA unchanged.
    EXPECT_EQ(S(1).m_SA, 0.25f);
    EXPECT_EQ(S(2).m_SA, 0.25f);
}

TEST_F(Schacht_Lauf, AusgeschlossenerAnfangsUndEndschacht)
{
    Strang_Anlegen(2);
    Rechnen();
    // Results of a first run that the exclusion must reset.
    ASSERT_GT(S(1).Aushub_Gesamt, 0.0f);
    // Copied now because the second run overwrites the record; the assertions further down use the
    // copies to show that there was something to reset.
    const float al = S(1).AL;
    const float v_sv = S(1).V_SV;
    // 0 excludes a manhole and -1 counts it. The inner S(2) gets the 0 as well, to show that it
    // has no effect there.
    S(1).V_Check = 0;
    S(3).V_Check = 0;
    S(2).V_Check = 0;
    // A new width between the runs shows that max_DN of the excluded S(3) is worked out again: 300
    // and not the 400 of the first run.
    H(2).DN = 300;
    Rechnen();

    // Start and end manhole share this tail. The whole protocol is compared, so the order and the
    // empty lines count too.
    const Liste nullzeilen = {
        "{RB}Volumen Sauberkeitsschicht (V_S_SS)=0.000 m³",
        "{RB}Volumen Frostschutzschicht (V_S_FS)=0.000 m³",
        "{RB}Volumen Schacht-Gesamt-Aushub (V_S_GA)=0.000 m³",
        "{RB}Volumen Schacht-Verfüllung (V_S_GV)=0.000 m³",
        "{RB}Volumen Oberfläche (Aushub) (V_S_OA)=0.000 m³",
        "{RB}Volumen Oberfläche (Verfüllung) (V_S_OV)=0.000 m³",
        "",
        "Fläche Schacht-Verbau (S_A_VB)=0.000 m²",
        "Fläche Aufbruchfläche (S_A_Abf)=0.000 m²",
        "",
    };
    Liste anfang = {"{BU^}Schacht 'S1'        Strang: 'Strang_1'", "",
                    "Volumen Anfangsschacht wird nicht berücksichtigt!", ""};
    anfang.insert(anfang.end(), nullzeilen.begin(), nullzeilen.end());
    EXPECT_EQ(Zeilen(S(1).Berechnungsprotokoll), anfang);
    Liste ende = {"{BU^}Schacht 'S3'        Strang: 'Strang_1'", "", "Volumen Endschacht wird nicht berücksichtigt!",
                  ""};
    ende.insert(ende.end(), nullzeilen.begin(), nullzeilen.end());
    EXPECT_EQ(Zeilen(S(3).Berechnungsprotokoll), ende);

    const Schacht_Daten& s = S(1);
    EXPECT_EQ(s.max_DN, 400.0f);
    EXPECT_EQ(S(3).max_DN, 300.0f);
    for (float v : {s.min_Höhe, s.max_Schachttiefe, s.V_Sauber, s.V_Frost, s.Aushub_Gesamt, s.Verfüllung_Gesamt, s.A_VB,
                    s.V_OV, s.V_OA, s.AB, s.AT, s.A_Abf})
        EXPECT_EQ(v, 0.0f);
    // Nothing of the last run stays: the pit length and the side fill of an
    // excluded manhole are 0, as after opening the file.
    ASSERT_GT(al, 0.0f);
    ASSERT_GT(v_sv, 0.0f);
    EXPECT_EQ(s.AL, 0.0f);
    EXPECT_EQ(s.V_SV, 0.0f);
    // An inner manhole always counts.
    EXPECT_EQ(S(2).V_Check, -1);
    EXPECT_GT(S(2).Aushub_Gesamt, 0.0f);
}

TEST_F(Schacht_Lauf, SchachtOhneNamen)
{
    Strang_Anlegen(1);
    Rechnen();
    // A name of blanks counts as none, yet the title prints the blanks as they stand. The run
    // before this fills the record, so the zeros below show a reset and not initial values.
    S(1).Schacht_Beschreibung = QStringLiteral("   ");
    ASSERT_GT(S(1).max_WD, 0.0f);
    Rechnen();
    EXPECT_EQ(Zeilen(S(1).Berechnungsprotokoll),
              (Liste{"{BU^}Schacht '   '        Strang: 'Strang_1'", "",
                     "Für den Schacht wurde noch keine Schachtbezeichnung eingegeben!",
                     "Die Berechnungen für diesen Schacht werden beendet", ""}));
    // The run stops here before the presets, so max_DN and max_WD are 0 too, whereas an excluded
    // manhole still gets its max_DN.
    EXPECT_EQ(S(1).max_DN, 0.0f);
    EXPECT_EQ(S(1).Aushub_Gesamt, 0.0f);
    EXPECT_EQ(S(1).max_WD, 0.0f);
    // A tab is part of a name.
    S(1).Schacht_Beschreibung = QStringLiteral("\t");
    Rechnen();
    EXPECT_GT(S(1).Aushub_Gesamt, 0.0f);
}

TEST_F(Schacht_Lauf, OhneTiefeKeineAbmessungen)
{
    Strang_Anlegen(1);
    S(1).Schachttiefe_ab = 0;
    // 7 serves as a marker: the height formula would not give it for this width, so finding it
    // after the run shows that the field was not written.
    S(1).Höhe = 7;
    Rechnen();
    // Close to the list of an excluded manhole, but the two surface volumes V_S_OA and V_S_OV are
    // not printed, so the tests cannot share one list.
    EXPECT_EQ(Zeilen(S(1).Berechnungsprotokoll), (Liste{
                                                     "{BU^}Schacht 'S1'        Strang: 'Strang_1'",
                                                     "",
                                                     "Die max. Schachttiefe konnte nicht ermittelt werden!",
                                                     "{RB}Volumen Sauberkeitsschicht (V_S_SS)=0.000 m³",
                                                     "{RB}Volumen Frostschutzschicht (V_S_FS)=0.000 m³",
                                                     "{RB}Volumen Schacht-Gesamt-Aushub (V_S_GA)=0.000 m³",
                                                     "{RB}Volumen Schacht-Verfüllung (V_S_GV)=0.000 m³",
                                                     "",
                                                     "Fläche Schacht-Verbau (S_A_VB)=0.000 m²",
                                                     "Fläche Aufbruchfläche (S_A_Abf)=0.000 m²",
                                                     "",
                                                 }));
    // The presets stay, the dimensions are not computed.
    EXPECT_EQ(S(1).max_DN, 400.0f);
    EXPECT_EQ(S(1).m_SA_Verfüllung, 0.5f);
    EXPECT_EQ(S(1).Höhe, 7.0f);
}

TEST_F(Schacht_Lauf, TitelMitAbstandAusDruckEinstellung)
{
    Strang_Anlegen(1);
    // The gap is held as text and turned into a number of blanks: "3" puts three between the
    // manhole and the line name.
    kontext.Print_Strang_Space = QStringLiteral("3");
    projekt.Strang(1).Bezeichnung = QStringLiteral("Hauptstraße");
    Rechnen();
    EXPECT_EQ(Zeilen(S(2).Berechnungsprotokoll).front(), "{BU^}Schacht 'S2'   Strang: 'Hauptstraße'");
    // The title has no underline.
    EXPECT_EQ(Zeilen(S(2).Berechnungsprotokoll)[1], "");
}

TEST_F(Schacht_Lauf, InaktiveSträngeUndHaltungenWerdenBerechnet)
{
    Strang_Anlegen(2);
    projekt.Strang(1).aktiv = 0;
    H(1).aktiv = 0;
    Rechnen();
    // The same 14.193 comes out for the active line in StrangOhneHaltungen, so the two flags
    // change nothing in the result.
    EXPECT_EQ(Z(S(1).Verfüllung_Gesamt), "14.193");
    EXPECT_GT(S(2).Verfüllung_Gesamt, 0.0f);
}

TEST_F(Schacht_Lauf, NeuberechnungErsetztProtokoll)
{
    Strang_Anlegen(2);
    Rechnen();
    // Kept as a text of its own, since the next run rewrites the buffer in the record.
    const QString erstes = S(2).Berechnungsprotokoll;
    Rechnen();
    // Equal texts show that a run starts the protocol anew; appending would make the second one
    // twice as long.
    EXPECT_EQ(S(2).Berechnungsprotokoll, erstes);
    EXPECT_TRUE(erstes.endsWith(QStringLiteral("m³\r\n\r\n")));
}

// A line without sections (a damaged file) has nothing to read its manholes
// from; it is left alone and the other lines are computed.
TEST_F(Schacht_Lauf, StrangOhneHaltungen)
{
    Strang_Anlegen(1);
    projekt.Strang_Array.resize(3);
    // The reference is taken after the resize, which may move the elements and leave an earlier
    // reference dangling.
    Strang_Daten& leer = projekt.Strang(2);
    leer.Anzahl_Haltung = 0;
    leer.Schächte.resize(1);
    leer.Schächte(1).Schacht_Beschreibung = QStringLiteral("X");
    // The old text is the witness: a run that wrote to this manhole would replace it.
    leer.Schächte(1).Berechnungsprotokoll = QStringLiteral("alt");
    // Counts more sections than it holds.
    Strang_Daten& kurz = projekt.Strang(3);
    // One section is held, so manhole 2 is the end of this line. A loop that trusted the count of
    // 3 would reach for sections 2 and 3, which do not exist.
    kurz.Anzahl_Haltung = 3;
    kurz.Haltungen.resize(1);
    kurz.Schächte.resize(2);
    Rechnen();
    EXPECT_EQ(leer.Schächte(1).Berechnungsprotokoll, QStringLiteral("alt"));
    // The title with an empty name shows that the end manhole was reached by the number of
    // sections held.
    EXPECT_TRUE(kurz.Schächte(2).Berechnungsprotokoll.Text().startsWith(QStringLiteral("{BU^}Schacht ''")));
    // The intact first line keeps its usual result although damaged lines stand beside it.
    EXPECT_EQ(Z(S(1).Verfüllung_Gesamt), "14.193");
}

}  // namespace

}  // namespace schacht_abmessungen_test
