// Cross-section areas: the choice of branch, vertical and sloped walls, the
// pipe deduction with and without the VOB rule, the soil improvement and
// the zero-area fallback.
#include "calc/tests/haltung_fixture.h"

#include <gtest/gtest.h>

namespace haltung_querschnitt_test {

namespace {

// The tests run the cross-section stage on its own, on a record whose layer heights are filled in
// by hand, and compare both the stored areas and the log text. Each test builds a Querschnitt,
// changes project settings if it needs to, calls Rechnen and then reads the record or the log
// lines. Settings must be in place before Rechnen, since the stage reads them while it runs. Two
// tests also call helpers directly: one the function that picks the branch, the other the one that
// splits the pipe area. The full logs are compared character for character, so wording, blank
// lines and rounding are all part of what is checked.
const QString CRLF = QStringLiteral("\r\n");

// Join puts a break only between lines, so the last one is added by hand. An empty string in the
// list becomes a blank line: {"a", "", "b"} gives a, CRLF, CRLF, b, CRLF.
QString Text(const QStringList& zeilen) { return zeilen.join(CRLF) + CRLF; }

// Layer heights that stack up to AT = 2.000 both ways:
//   excavation 0.1 + 0.1 + 0.2 + 0.3 + 1.0 + 0.3 = 2.0
//   backfill   0.1 + 0.1 + 0.2 + 0.3 + 1.1 + 0.2 = 2.0
// pipe radius 0.100 (OD 200), support angle 120°.
struct Querschnitt {
    Haltung_Projekt t;

    // The four arguments are what decides the branch and the extra soil area; everything else is
    // the same in each test. Any test that needs another value writes it through t before calling
    // Rechnen.
    Querschnitt(float ab, float bw, int16_t verbau, float bv)
    {
        Haltung_Daten& h = t.h();
        h.ab = ab;
        h.BW = bw;
        h.Verbau = verbau;
        h.BV = bv;
        h.AT = 2.0f;
        h.uB = 0.1f;
        h.oB = 0.1f;
        h.SV = 0.2f;
        h.AD = 0.3f;
        h.HV = 1.0f;
        h.SA = 0.3f;
        // The backfill splits the same 1.3 differently from the excavation (1.1 + 0.2 against 1.0
        // + 0.3). With equal heights a mix-up of the two stacks would go unnoticed.
        h.HV_Verfüllung = 1.1f;
        h.SA_Verfüllung = 0.2f;
        h.VD = 0.15f;
        // The area stage is given its radius through lauf.r, not through this value: runs with r
        // 0.17 expect 0.170 in the log although OD stays at 200 here.
        h.OD = 200;
    }
    Querschnitt& Rechnen(float r = 0.1f)
    {
        // The log must be empty before the run, because the tests compare it whole, from its start
        // or by line index. It also lets Rechnen be called again on the same object without piling
        // up text.
        t.h().Berechnungsprotokoll.Leeren();
        Haltung_Lauf lauf = t.Lauf();
        // In a full run the radius comes from the pipe zone calculation (OD/2000). That step is
        // not called here, so the radius has to be set by hand before the stage starts.
        lauf.r = r;
        Haltung_Querschnitt(lauf);
        return *this;
    }
    // Read-only view for the checks. A test that has to preset fields goes through q.t.h()
    // instead, which gives a reference it can write to.
    const Haltung_Daten& h() { return t.h(); }
};

TEST(Haltung_Querschnitt, WahlDesZweiges)
{
    struct Fall {
        float ab;
        float bw;
        int16_t verbau;
        Querschnitt_Art art;
        const char* kopf;
    };
    // The rows fix the order of the decisions. A width of zero or less wins over everything, even
    // over shoring; then any non-zero shoring value, -1 or 1, gives vertical walls whatever the
    // angle; only then does the angle count, where 0 means vertical and 90 still takes the sloped
    // branch.
    const Fall fälle[] = {
        {1.0f, 45, -1, Querschnitt_Art::Senkrecht, "{U}Flächenberechnung mit Verbau"},
        {1.0f, 0, 0, Querschnitt_Art::Senkrecht, "{U}Flächenberechnung ohne Böschung"},
        {1.0f, 90, 0, Querschnitt_Art::Böschung, "{U}Flächenberechnung mit Böschung"},
        {1.0f, 0, 1, Querschnitt_Art::Senkrecht, "{U}Flächenberechnung mit Verbau"},
        {0.0f, 45, 0, Querschnitt_Art::Keine_Fläche, "Die Aushubbreite (AB) ist nicht bestimmt!"},
        {-0.5f, 0, 1, Querschnitt_Art::Keine_Fläche, "Die Aushubbreite (AB) ist nicht bestimmt!"},
    };
    for (const Fall& f : fälle) {
        Querschnitt q(f.ab, f.bw, f.verbau, 0);
        // The choice is checked by itself first, then through the heading the stage prints, so
        // that a stage acting on a different branch from the one chosen would show up.
        EXPECT_EQ(Querschnitt_Wahl(q.h()), f.art) << f.ab << " " << f.bw << " " << f.verbau;
        q.Rechnen();
        // The line break is part of the comparison, so the heading has to end there and a longer
        // heading with the same beginning would fail.
        EXPECT_TRUE(q.h().Berechnungsprotokoll.Text().startsWith(QString::fromUtf8(f.kopf) + CRLF))
            << qPrintable(q.h().Berechnungsprotokoll.Text().left(80));
    }
}

TEST(Haltung_Querschnitt, GesamtflächeMitBodenverbesserung)
{
    // AT 2.000 * AB 1.000 + BV 0.200 * AB 1.000 = 2.200
    Querschnitt q(1.0f, 0, 0, 0.2f);
    q.Rechnen();
    EXPECT_FLOAT_EQ(q.h().A_Aushub_Gesamt, 2.2f);
    // With a soil improvement the line uses the short names and carries both products. Without one
    // the log spells the names out, as in "Aushubtiefe (AT)*Aushubbreite (AB)".
    EXPECT_TRUE(q.t.Zeilen().contains(
        QStringLiteral("Fläche Gesamt-Aushub (A_GA)=AT*AB+BV*AB=2.000*1.000+0.200*1.000=2.200 m²")));
    // A negative soil improvement counts as present and reduces the area.
    Querschnitt n(1.0f, 0, 0, -0.2f);
    n.Rechnen();
    EXPECT_FLOAT_EQ(n.h().A_Aushub_Gesamt, 1.8f);
}

// One shored section from the heading of the areas to the closing of the
// soil improvement, worked out by hand (AB 1.200, BV 0.200, VOB on,
// soil disposal on):
//   A_GA = 2.0*1.2 + 0.2*1.2 = 2.640
//   A_uB = 0.1*1.2 = 0.120, A_oB = 0.120, A_SV = 0.2*1.2 = 0.240, A_AD = 0.3*1.2 = 0.360
//   A_HA = 1.0*1.2 = 1.200, A_OA = 0.360, A_HV = 1.1*1.2 = 1.320, A_OV = 0.240
//   A_R  = 0.100² * Pi = 0.0314 -> 0.031 < 0.10: VOB, nothing deducted
//   A2 = 0.5*0.01*(2.0944 - 0.8660) = 0.0061, A1 = 0.0314 - 0.0061 = 0.0253 (not used)
//   A_BV = 0.2*1.2 = 0.240
TEST(Haltung_Querschnitt, ProtokollMitVerbauUndVOB)
{
    // The angle of 45 is set on purpose: with shoring it must have no effect, so every layer below
    // is 1.200 wide.
    Querschnitt q(1.2f, 45, -1, 0.2f);
    q.t.projekt.Parameter.VOB = 1;
    // Switching this on adds the last line of the expected log, the excavated area of the soil
    // improvement. With it off the value is still stored but the line is missing, see
    // BöschungMitBodenverbesserung.
    q.t.projekt.Deponie.Berechnung = 1;
    q.Rechnen();
    const QString kopf_rohr =
        QStringLiteral("{U}Fläche Rohr wird von der oberen Bettung und Seitenverfüllung abgezogen");
    // The underlines are as long as the headings without their {U} mark, here 28 and 70
    // characters. The pipe area is printed with its real value 0.031 first; only afterwards do the
    // VOB lines set it to zero, and A2 and A1 then appear as plain 0.000 without their formulas.
    const QStringList erwartet = {
        "{U}Flächenberechnung mit Verbau",
        Striche(28),
        "Bodenverbesserung (BV): 0.200 m",
        "",
        "Fläche Gesamt-Aushub (A_GA)=AT*AB+BV*AB=2.000*1.200+0.200*1.200=2.640 m²",
        "Fläche untere Bettung (A_uB)=Höhe untere Bettung (uB)*Aushubbreite (AB)=0.100*1.200=0.120 m²",
        "Fläche obere Bettung (A_oB)=Höhe obere Bettung (oB)*Aushubbreite (AB)=0.100*1.200=0.120 m²",
        "Fläche Seitenverfüllung (A_SV)=Höhe Seitenverfüllung (SV)*Aushubbreite (AB)=0.200*1.200=0.240 m²",
        "Fläche Abdeckung (A_AD)=Höhe Abdeckung (AD)*Aushubbreite (AB)=0.300*1.200=0.360 m²",
        "",
        "Fläche Hauptaushub (A_HA)=Höhe Hauptaushub (H_HA)*Aushubbreite (AB)=1.000*1.200=1.200 m²",
        "Fläche Oberfläche (Aushub) (A_OA)=Oberflächendicke (H_OA)*Aushubbreite (AB)=0.300*1.200=0.360 m²",
        "",
        "Fläche Hauptverfüllung (A_HV)=Höhe Hauptverfüllung (H_HV)*Aushubbreite (AB)=1.100*1.200=1.320 m²",
        "Fläche Oberfläche (Verfüllung) (A_OV)=Oberflächendicke (H_OV)*Aushubbreite (AB)=0.200*1.200=0.240 m²",
        "",
        kopf_rohr,
        Striche(70),
        "Außenradius (R): 0.100 m",
        "Auflagerwinkel (AW): 120°",
        "",
        "Fläche Rohr (A_R)=R²*(Pi)=0.100²*Pi=0.031 m²",
        "",
        "",
        "{BB}Berechnung gem. der VOB (Teil C) ist aktiviert",
        "{BB}Die berechnete 'Fläche Rohr (A_R)' ist kleiner als 0.10 m², wird gem. der VOB (Teil C) nicht zum "
        "Abzug gebracht und auf 0.00 m² gesetzt",
        "",
        "",
        "Fläche Rohr obere Bettung (A2)=0.000 m²",
        "Fläche Rohr Seitenverfüllung (A1)=0.000 m²",
        "",
        "Fläche obere Bettung (A_oB)=A_oB-A2=0.120-0.000=0.120 m²",
        "Fläche Seitenverfüllung (A_SV)=A_SV-A1=0.240-0.000=0.240 m²",
        "",
        "Bodenverbesserung (BV): 0.200 m",
        "Verbaudicke (VD): 0.150 m",
        "",
        "Fläche Bodenverbesserung (A_BV)=BV*AB=0.200*1.200=0.240 m²",
        "Fläche Aushub Bodenverbesserung (A_Aus_BV)=BV*AB=0.200*1.200=0.240 m²",
    };
    EXPECT_EQ(q.h().Berechnungsprotokoll, Text(erwartet));

    const Haltung_Daten& h = q.h();
    EXPECT_FLOAT_EQ(h.A_Aushub_Gesamt, 2.64f);
    // Exact comparison, because the value is replaced by zero under the VOB rule. The stored field
    // therefore differs from the 0.031 that stays in the log.
    EXPECT_EQ(h.A_R, 0.0f);
    EXPECT_FLOAT_EQ(h.A_oB, 0.12f);
    EXPECT_FLOAT_EQ(h.A_SV, 0.24f);
    EXPECT_FLOAT_EQ(h.A_Verfüllung_Gesamt, 2.64f);  // nothing deducted
    // Field names and printed names cross over here. A_HV holds the main excavation layer, 1.0 *
    // 1.2 = 1.2, which the log calls A_HA; the 1.32 that the log calls A_HV is stored in
    // A_HV_Verfüllung.
    EXPECT_FLOAT_EQ(h.A_HV, 1.2f);
    EXPECT_FLOAT_EQ(h.A_HV_Verfüllung, 1.32f);
    EXPECT_FLOAT_EQ(h.A_BV, 0.24f);
    EXPECT_FLOAT_EQ(h.A_Aus_BV, 0.24f);
    // Vertical walls have no separate top width, so the field stays 0. Only the sloped branch
    // fills it, and there even walls at 90° give the trench width instead of 0.
    EXPECT_EQ(h.B_SA_OK, 0.0f);
}

// One sloped section (BW 45, AB 1.000, BV 0), worked out by hand. With 45°
// every additional width equals its layer's height (tan 45° = 1):
//   GA  H 2.0  L1 1.0  L2 2.0  A = 2.0*(1.0+2.0) = 6.000
//   uB  H 0.1  L1 1.0  L2 0.1  A = 0.1*1.1 = 0.110   top 1.2
//   oB  H 0.1  L1 1.2  L2 0.1  A = 0.1*1.3 = 0.130   top 1.4
//   SV  H 0.2  L1 1.4  L2 0.2  A = 0.2*1.6 = 0.320   top 1.8
//   AD  H 0.3  L1 1.8  L2 0.3  A = 0.3*2.1 = 0.630   top 2.4 = L1_HV
//   HA  H 1.0  L1 2.4  L2 1.0  A = 1.0*3.4 = 3.400   top 4.4
//   OA  H 0.3  L1 4.4  L2 0.3  A = 0.3*4.7 = 1.410   B_OA_OK 5.0
//   HV  H 1.1  L1 2.4  L2 1.1  A = 1.1*3.5 = 3.850   top 4.6
//   OV  H 0.2  L1 4.6  L2 0.2  A = 0.2*4.8 = 0.960   B_OV_OK 5.0
// Pipe (VOB off): A_R = 0.100²*Pi = 0.031, A2 = 0.0061, A1 = 0.0314 - 0.0061 = 0.0253
//   A_oB = 0.130 - 0.0061 = 0.1239 -> 0.124, A_SV = 0.320 - 0.0253 = 0.2947 -> 0.295
//   A_GV = 6.000 - 0.031 = 5.969
TEST(Haltung_Querschnitt, ProtokollMitBöschung)
{
    Querschnitt q(1.0f, 45, 0, 0);
    q.Rechnen();
    // Each layer starts at the top width of the one below (L1 + 2*L2), so an error in one height
    // runs through all lines above it. Excavation and backfill share the pipe zone and both
    // continue from L1_HV 2.400. As both stacks add up to 2.000, each must end at 1.0 + 2*2.0 =
    // 5.000 wide, and the layer areas of each must add up to 6.000: 0.110 + 0.130 + 0.320 + 0.630
    // + 3.400 + 1.410. This is a quick check when numbers here are changed.
    const QStringList erwartet = {
        "{U}Flächenberechnung mit Böschung",
        Striche(30),
        "Böschungswinkel (BW): 45°",
        "",
        "Höhe Gesamt-Aushub (H_GA)=Aushubtiefe (AT)=2.000 m",
        "untere Breite Gesamt-Aushub (L1_GA)=Aushubbreite (AB)=1.000 m",
        "zusätzliche Breite Gesamt-Aushub (L2_GA)=H_GA/TAN(Böschungswinkel (BW))=2.000/TAN(45.000)=2.000 m",
        "Fläche Gesamt-Aushub (A_GA)=H_GA*(L1_GA+L2_GA)=2.000*(1.000+2.000)=6.000 m²",
        "",
        "Höhe untere Bettung (H_uB)=0.100 m",
        "untere Breite untere Bettung (L1_uB)=Aushubbreite (AB)=1.000 m",
        "zusätzliche Breite untere Bettung (L2_uB)=H_uB/TAN(Böschungswinkel (BW))=0.100/TAN(45.000)=0.100 m",
        "Fläche untere Bettung (A_uB)=H_uB*(L1_uB+L2_uB)=0.100*(1.000+0.100)=0.110 m²",
        "",
        "untere Breite obere Bettung (L1_oB)=L1_uB+2*L2_uB=1.000+2*0.100=1.200 m",
        "Höhe obere Bettung (H_oB)=0.100 m",
        "zusätzliche Breite untere Bettung (L2_oB)=H_oB/TAN(Böschungswinkel (BW))=0.100/TAN(45.000)=0.100 m",
        "Fläche obere Bettung (A_oB)=H_oB*(L1_oB+L2_oB)=0.100*(1.200+0.100)=0.130 m²",
        "",
        "untere Breite Seitenverfüllung (L1_SV)=L1_oB+2*L2_oB=1.200+2*0.100=1.400 m",
        "Höhe Seitenverfüllung (H_SV)=0.200 m",
        "zusätzliche Breite Seitenverfüllung (L2_SV)=H_SV/TAN(Böschungswinkel (BW))=0.200/TAN(45.000)=0.200 m",
        "Fläche Seitenverfüllung (A_SV)=H_SV*(L1_SV+L2_SV)=0.200*(1.400+0.200)=0.320 m²",
        "",
        "untere Breite Abdeckung (L1_AD)=L1_SV+2*L2_SV=1.400+2*0.200=1.800 m",
        "Höhe Abdeckung (H_AD)=0.300 m",
        "zusätzliche Breite Abdeckung (L2_AD)=H_AD/TAN(Böschungswinkel (BW))=0.300/TAN(45.000)=0.300 m",
        "Fläche Abdeckung (A_AD)=H_AD*(L1_AD+L2_AD)=0.300*(1.800+0.300)=0.630 m²",
        "",
        "untere Breite Hauptverfüllung (L1_HV)=L1_AD+2*L2_AD=1.800+2*0.300=2.400 m",
        "Höhe Hauptaushub (H_HA)=1.000 m",
        "zusätzliche Breite Hauptaushub (L2_HV_A)=H_HA/TAN(Böschungswinkel (BW))=1.000/TAN(45.000)=1.000 m",
        "Fläche Hauptaushub  (A_HA)=H_HA*(L1_HV+L2_HV_A)=1.000*(2.400+1.000)=3.400 m²",
        "",
        "Oberflächendicke (Aushub)  (H_OA)=0.300 m",
        "untere Breite Oberfläche (Aushub) (L1_OA)=L1_HV+2*L2_HV_A=2.400+2*1.000=4.400 m",
        "zusätzliche Breite Oberfläche (Aushub) (L2_OA)=H_OA/TAN(Böschungswinkel (BW))=0.300/TAN(45.000)=0.300 m",
        "obere Breite Oberfläche (Aushub) (B_OA_OK)=L1_OA+2*L2_OA=4.400+2*0.300=5.000 m",
        "Fläche Oberfläche (Aushub) (A_OA)=H_OA*(L1_OA+L2_OA)=0.300*(4.400+0.300)=1.410 m²",
        "",
        "untere Breite Hauptverfüllung (L1_HV)=2.400 m",
        "Höhe Hauptverfüllung (H_HV)=1.100 m",
        "zusätzliche Breite Hauptverfüllung (L2_HV_V)=H_HV/TAN(Böschungswinkel (BW))=1.100/TAN(45.000)=1.100 m",
        "Fläche Hauptverfüllung  (A_HV)=H_HV*(L1_HV+L2_HV_V)=1.100*(2.400+1.100)=3.850 m²",
        "",
        "Oberflächendicke (Verfüllung)  (H_OV)=0.200 m",
        "untere Breite Oberfläche (Verfüllung) (L1_OV)=L1_HV+2*L2_HV_V=2.400+2*1.100=4.600 m",
        "zusätzliche Breite Oberfläche (Verfüllung) (L2_OV)=H_OV/TAN(Böschungswinkel (BW))=0.200/TAN(45.000)=0.200 m",
        "obere Breite Oberfläche (Verfüllung) (B_OV_OK)=L1_OV+2*L2_OV=4.600+2*0.200=5.000 m",
        "Fläche Oberfläche (Verfüllung) (A_OV)=H_OV*(L1_OV+L2_OV)=0.200*(4.600+0.200)=0.960 m²",
        "",
        "{U}Fläche Rohr wird von der oberen Bettung und Seitenverfüllung abgezogen",
        Striche(70),
        "Außenradius (R): 0.100 m",
        "Auflagerwinkel (AW): 120°",
        "",
        "Fläche Rohr (A_R)=R²*(Pi)=0.100²*Pi=0.031 m²",
        "Fläche Rohr obere Bettung (A2)=0.5*R²*(Pi*AW/180-Sin(AW))=0.5*0.100²*(Pi*120/180-Sin(120))=0.006 m²",
        "Fläche Rohr Seitenverfüllung (A1)=(R²*Pi)-A2=(0.100²*Pi)-0.006=0.025 m²",
        "",
        "Fläche obere Bettung (A_oB)=A_oB-A2=0.130-0.006=0.124 m²",
        "Fläche Seitenverfüllung (A_SV)=A_SV-A1=0.320-0.025=0.295 m²",
    };
    // With BV 0 the log stops after the pipe deduction; there is no line for a soil improvement,
    // not even one with zero.
    EXPECT_EQ(q.h().Berechnungsprotokoll, Text(erwartet));

    const Haltung_Daten& h = q.h();
    EXPECT_FLOAT_EQ(h.A_Aushub_Gesamt, 6.0f);
    EXPECT_FLOAT_EQ(h.A_uB, 0.11f);
    EXPECT_FLOAT_EQ(h.A_AD, 0.63f);
    EXPECT_FLOAT_EQ(h.A_HV, 3.4f);
    EXPECT_FLOAT_EQ(h.A_OA, 1.41f);
    EXPECT_FLOAT_EQ(h.A_HV_Verfüllung, 3.85f);
    EXPECT_FLOAT_EQ(h.A_OV, 0.96f);
    // These two are the widths at ground level that the log prints as B_OA_OK and B_OV_OK.
    EXPECT_FLOAT_EQ(h.B_SA_OK, 5.0f);
    EXPECT_FLOAT_EQ(h.B_SA_OK_Verfüllung, 5.0f);
    // The areas after the deduction are stored rounded to three decimals: 0.031, not 0.0314. The
    // unrounded value would fail, since EXPECT_FLOAT_EQ allows only 4 units in the last place.
    EXPECT_FLOAT_EQ(h.A_R, 0.031f);
    EXPECT_FLOAT_EQ(h.A_oB, 0.124f);
    EXPECT_FLOAT_EQ(h.A_SV, 0.295f);
    EXPECT_FLOAT_EQ(h.A_Verfüllung_Gesamt, 5.969f);
    EXPECT_EQ(h.A_BV, 0.0f);
    EXPECT_EQ(h.A_Aus_BV, 0.0f);
}

TEST(Haltung_Querschnitt, BöschungFünfundvierzigGrad)
{
    // L2_GA = 2.000 / tan(45°) = 2.000, A_GA = 2 * (1 + 2) = 6.000
    Querschnitt q(1.0f, 45, 0, 0);
    q.Rechnen();
    // Stricter than the check in the log test above: the tangent of 45° is not exactly 1 in
    // floating point, and that tiny difference must not reach the stored area.
    EXPECT_EQ(q.h().A_Aushub_Gesamt, 6.0f);
}

TEST(Haltung_Querschnitt, NeunzigGradGibtSenkrechteWände)
{
    Querschnitt q(1.0f, 90, 0, 0);
    q.Rechnen();
    const QString p = q.h().Berechnungsprotokoll;
    // In floating point the tangent of 90° is a huge finite number, not infinity, so the division
    // gives a width close to zero that prints as 0.000. The sloped branch thus needs no special
    // case for this angle.
    EXPECT_TRUE(p.contains(QStringLiteral("=2.000/TAN(90.000)=0.000 m")));
    EXPECT_FLOAT_EQ(q.h().A_Aushub_Gesamt, 2.0f);
    EXPECT_EQ(q.h().B_SA_OK, 1.0f);
    EXPECT_EQ(q.h().B_SA_OK_Verfüllung, 1.0f);
}

TEST(Haltung_Querschnitt, BöschungMitBodenverbesserung)
{
    // The soil improvement adds BV * AB to the whole area only: 6.000 + 0.200 * 1.000
    Querschnitt q(1.0f, 45, 0, 0.2f);
    q.Rechnen();
    const QStringList z = q.t.Zeilen();
    // Positions count from the heading (0) and its underline (1). The soil improvement line sits
    // between the angle and the blank line; without it the blank line would already be at 3.
    EXPECT_EQ(z[2], QStringLiteral("Böschungswinkel (BW): 45°"));
    EXPECT_EQ(z[3], QStringLiteral("Bodenverbesserung (BV): 0.200 m"));
    EXPECT_EQ(z[4], QString());
    EXPECT_TRUE(z.contains(QStringLiteral(
        "Fläche Gesamt-Aushub (A_GA)=H_GA*(L1_GA+L2_GA)+BV*AB=2.000*(1.000+2.000)+0.200*1.000=6.200 m²")));
    EXPECT_FLOAT_EQ(q.h().A_Aushub_Gesamt, 6.2f);
    EXPECT_FLOAT_EQ(q.h().A_uB, 0.11f);
    // Soil disposal off: the excavation of the soil improvement is stored, not printed.
    EXPECT_FLOAT_EQ(q.h().A_BV, 0.2f);
    EXPECT_FLOAT_EQ(q.h().A_Aus_BV, 0.2f);
    EXPECT_FALSE(q.h().Berechnungsprotokoll.Text().contains(QStringLiteral("A_Aus_BV")));
    EXPECT_FALSE(q.h().Berechnungsprotokoll.Text().contains(QStringLiteral("Verbaudicke")));
    // The area line closes the stage, and no blank line comes after it.
    EXPECT_TRUE(q.h().Berechnungsprotokoll.Text().endsWith(
        QStringLiteral("Fläche Bodenverbesserung (A_BV)=BV*AB=0.200*1.000=0.200 m²") + CRLF));
}

TEST(Haltung_Querschnitt, RohrflächeMitUndOhneVOB)
{
    // R 0.170 (OD 340): A_R = 0.170² * Pi = 0.0908 -> 0.091
    for (int16_t vob : {0, 1}) {
        Querschnitt q(1.0f, 0, 0, 0);
        q.t.projekt.Parameter.VOB = vob;
        q.Rechnen(0.17f);
        const Haltung_Daten& h = q.h();
        // The computed pipe area is printed in both passes, since the VOB rule is applied only
        // after this line.
        EXPECT_TRUE(q.t.Zeilen().contains(QStringLiteral("Fläche Rohr (A_R)=R²*(Pi)=0.170²*Pi=0.091 m²")));
        // vertical walls: A_oB = 0.100, A_SV = 0.200, A_GA = 2.000
        if (vob) {
            EXPECT_EQ(h.A_R, 0.0f);
            EXPECT_FLOAT_EQ(h.A_oB, 0.1f);
            EXPECT_FLOAT_EQ(h.A_SV, 0.2f);
            EXPECT_EQ(h.A_Verfüllung_Gesamt, h.A_Aushub_Gesamt);
            EXPECT_TRUE(q.h().Berechnungsprotokoll.Text().contains(QStringLiteral("{BB}Berechnung gem. der VOB")));
        } else {
            // A2 = 0.5*0.0289*(2.0943951-0.8660254) = 0.017750 (just below) -> 0.0177
            // A1 = 0.0289*Pi - 0.0177 = 0.0908 - 0.0177 = 0.0731
            EXPECT_FLOAT_EQ(h.A_R, 0.091f);
            EXPECT_FLOAT_EQ(h.A_oB, 0.082f);  // 0.100 - 0.0177 = 0.0823
            EXPECT_FLOAT_EQ(h.A_SV, 0.127f);  // 0.200 - 0.0731 = 0.1269
            // 2.000 - 0.091 = 1.909: the whole pipe is taken off the total, while A2 and A1 spread
            // it over the two layers.
            EXPECT_FLOAT_EQ(h.A_Verfüllung_Gesamt, 1.909f);
            EXPECT_FALSE(q.h().Berechnungsprotokoll.Text().contains(QStringLiteral("VOB")));
        }
    }
}

TEST(Haltung_Querschnitt, VOBGrenzeZehntelQuadratmeter)
{
    // R 0.178: 0.178² * Pi = 0.0995 -> 0.100, deducted even with VOB on;
    // R 0.177: 0.177² * Pi = 0.0984 -> 0.098, not deducted.
    Querschnitt groß(1.0f, 0, 0, 0);
    groß.t.projekt.Parameter.VOB = 1;
    groß.Rechnen(0.178f);
    // The limit is tested on the rounded area and only values below it are dropped. Unrounded,
    // 0.0995 would be under 0.10 and the pipe would not be deducted.
    EXPECT_FLOAT_EQ(groß.h().A_R, 0.1f);
    EXPECT_FALSE(groß.h().Berechnungsprotokoll.Text().contains(QStringLiteral("VOB")));

    Querschnitt klein(1.0f, 0, 0, 0);
    klein.t.projekt.Parameter.VOB = 1;
    klein.Rechnen(0.177f);
    EXPECT_EQ(klein.h().A_R, 0.0f);
    EXPECT_TRUE(klein.h().Berechnungsprotokoll.Text().contains(QStringLiteral("VOB")));
}

TEST(Haltung_Querschnitt, RohrTeilflächenNachAuflagerwinkel)
{
    float a2 = 0, a1 = 0;
    // AW 120, R 0.5: A2 = 0.5*0.25*(2.0943951 - 0.8660254) = 0.1535, A1 = 0.7854 - 0.1535 = 0.6319
    Rohr_Teilflächen(0.5f, 120, a2, a1);
    // Both parts are rounded to four decimals, one more than the areas they are taken from, hence
    // the exact comparisons.
    EXPECT_EQ(a2, 0.1535f);
    EXPECT_EQ(a1, 0.6319f);
    // AW 180: half and half (0.3927 each); AW 0: all in the side fill.
    Rohr_Teilflächen(0.5f, 180, a2, a1);
    EXPECT_EQ(a2, 0.3927f);
    EXPECT_EQ(a1, 0.3927f);
    Rohr_Teilflächen(0.5f, 0, a2, a1);
    EXPECT_EQ(a2, 0.0f);
    EXPECT_EQ(a1, 0.7854f);
}

TEST(Haltung_Querschnitt, KeineFlächeOhneBreite)
{
    Querschnitt q(0.0f, 45, 0, 0.2f);
    Haltung_Daten& h = q.t.h();
    // Start from 1 so that a zero at the end proves the stage wrote it, and not that the field was
    // never touched.
    h.A_uB = h.A_oB = h.A_SV = h.A_AD = h.A_HV = h.A_OA = h.A_HV_Verfüllung = h.A_OV = 1;
    h.A_Aushub_Gesamt = h.A_Verfüllung_Gesamt = h.A_BV = 1;
    q.Rechnen();
    const QStringList erwartet = {
        "Die Aushubbreite (AB) ist nicht bestimmt!",
        "Fläche untere Bettung (A_uB)=0.000 m²",
        "Fläche obere Bettung (A_oB)=0.000 m²",
        "Fläche Seitenverfüllung (A_SV)=0.000 m²",
        "Fläche Abdeckung (A_AD)=0.000 m²",
        "Fläche Hauptaushub (A_HA)=0.000 m²",
        "Fläche Oberfläche (Aushub) (A_OA)=0.000 m²",
        "Fläche Hauptverfüllung (A_HV)=0.000 m²",
        "Fläche Oberfläche (Verfüllung) (A_OV)=0.000 m²",
        "Fläche Gesamt-Aushub(A_GA)=0.000 m²",
    };
    // Nine areas are reported. The backfill total and A_BV are reset as well but have no line of
    // their own, so only the loop below covers them.
    EXPECT_EQ(h.Berechnungsprotokoll, Text(erwartet));
    for (float a : {h.A_uB, h.A_oB, h.A_SV, h.A_AD, h.A_HV, h.A_OA, h.A_HV_Verfüllung, h.A_OV, h.A_Aushub_Gesamt,
                    h.A_Verfüllung_Gesamt, h.A_BV})
        EXPECT_EQ(a, 0.0f);
}

}  // namespace

}  // namespace haltung_querschnitt_test
