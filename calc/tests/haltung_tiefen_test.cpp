// Section title, manhole depths, pipe zone and excavation depth.
#include "calc/tests/haltung_fixture.h"

#include "calc/Protokoll.h"

#include <gtest/gtest.h>

namespace haltung_tiefen_test {

namespace {

// The tests run the whole calculation of one section through the fixture and look at its first
// part, from the title to the trench width. Each test changes one or a few inputs of a working
// default section, calls Rechnen and checks log lines, stored fields and sometimes the return
// value. Results land partly in the section and partly in its two manholes, which hold the depths.
// Two kinds of failure are kept apart: an unknown pipe, a missing manhole name or a surface layer
// that is too thick ends the section with false, while a missing depth or bedding lets it go on
// with zeros and messages.
const QString CRLF = QStringLiteral("\r\n");

// The closing break matters for the prefix comparison: it makes the last expected line match only
// as a whole line.
QString Text(const QStringList& zeilen) { return zeilen.join(CRLF) + CRLF; }

// Everything from the title to the trench width of the fixture's section,
// numbers worked out by hand:
//   m   = (2.000 + 2.200) / 2            = 2.100
//   uB  = (100 + 300/10) / 1000          = 0.130
//   OD  = 300 + 2 * 20                   = 340.0 mm
//   zT  = 20/1000 + 0.130                = 0.150
//   LZ  = 0.130 + 0.340 + 0.300          = 0.770
//   r   = 340 / 2000                     = 0.170
//   beta= 90 - 120/2                     = 30°, sin = 0.5000
//   oB  = 0.170 - 0.5 * 0.170            = 0.085
//   SV  = 0.340 - 0.085                  = 0.255
//   max = 2.100 - 0.300 - 0.020 - 0.300  = 1.480
//   AT  = 2.100 + 0.150                  = 2.250
//   H_HA= H_HV = 2.250 - 0.300 - 0.770   = 1.180
//   MT  = 2.250 -> 0.90 (<= 4.00)
//   DN 300 shored-or-steep class: 0.340 + 0.500 = 0.840 < 0.90 -> AB 0.900
//   AT 2.250 > 1.25 with BW 90: BW := project angle 60
TEST(Haltung_Protokoll, GanzeHaltungBisZurGrabenbreite)
{
    Haltung_Projekt t;
    ASSERT_TRUE(t.Rechnen());

    const QString titel = QStringLiteral("{BU^}Haltung von 'S1' nach 'S2'        Strang: 'Strang_1'");
    // Pins the length the underline is derived from. The rule is total length minus 4, so 57 gives
    // 53 dashes, although the {BU^} mark itself has 5 characters.
    ASSERT_EQ(titel.size(), 57);
    // These two headings carry the shorter mark {U}, and their underlines are the heading's length
    // minus exactly those 3 characters.
    const QString kopf1 = QStringLiteral("{U}Aushubbreite nach Aushubtiefe + Bodenverbesserung");
    const QString kopf2 = QStringLiteral("{U}Aushubbreite nach Durchmesser (DN)");
    // The order of the last steps matters: the trench width is still worked out with the angle of
    // 90°, and only afterwards is the angle replaced by the project's 60°. The list ends with the
    // heading of the area stage, which shows that this stage already sees the new angle and picks
    // the sloped branch.
    const QStringList erwartet = {
        titel,
        Striche(53),
        "Haltungslänge (HL): 40.000 m",
        "",
        "Schachttiefe Anfangsschacht: 2.000 m",
        "Schachttiefe Endschacht: 2.200 m",
        "mittlere Schachttiefe=(2.000+2.200)/2=2.100 m",
        "",
        "untere Bettung (uB)=(100+1/10*DN)/1000=(100+1/10*300)/1000=0.130 m",
        "",
        "Nennweite (NW): 300 mm",
        "{RB}Durchmesser (DN): 300 mm",
        "{RB}Material (RM): SB",
        "Wanddicke-Rohr (WD_R): 20.0 mm",
        "Abdeckung (AD): 0.300 m",
        "Rohr-Außendurchmesser (OD)=DN+2*WD_R=300+2*20.0=340.0 mm",
        "zus. Tiefe ab Rohrsohle (zT)=WD_R/1000+uB=20.0/1000+0.130=0.150 m",
        "Leitungszone (LZ)=uB+OD/1000+AD=0.130+340.0/1000+0.300=0.770 m",
        "Außenradius (r)=OD/2000=340.000/2000=0.170 m",
        "",
        "Auflagerwinkel (AW): 120",
        "Außenradius (r): 0.170 m",
        "beta=90-AW/2=90-120/2=30°",
        "obere Bettung (oB)=r-Sin(beta)*r=0.170-0.5000*0.170=0.085 m",
        "Seitenverfüllung (SV)=OD/1000-oB=340.0/1000-0.085=0.255 m",
        "",
        "zus. Tiefe ab Rohrsohle (zT): 0.150 m",
        "Leitungszone (LZ): 0.770 m",
        "Oberflächendicke (Aushub) (H_OA): 0.300 m",
        "Oberflächendicke (Verfüllung) (H_OV): 0.300 m",
        "max. Oberflächendicke (Aushub/Verfüllung) (max_H_OAV)=mittlere Schachttiefe-DN/1000-WD_R/1000-AD="
        "2.100-300/1000-20.0/1000-0.300=1.480 m",
        "Aushubtiefe (AT)=mittlere Schachttiefe+zT=2.100+0.150=2.250 m",
        "Höhe Hauptaushub (H_HA)=AT-H_OA-LZ=2.250-0.300-0.770=1.180 m",
        "Höhe Hauptverfüllung (H_HV)=AT-H_OV-LZ=2.250-0.300-0.770=1.180 m",
        "",
        kopf1,
        Striche(kopf1.size() - 3),
        "Aushubtiefe (AT): 2.250 m",
        "Dicke Bodenverbesserung (BV): 0.000 m",
        "Maßgebende Tiefe (MT)=AT+BV=2.250+0.000=2.250 m",
        "",
        "Die Maßgebende Tiefe (MT) ist <= 4.00 m. Mindestgrabenbreite 1 wird auf 0.90 m gesetzt.",
        "",
        kopf2,
        Striche(kopf2.size() - 3),
        "Nennweite (NW): 300 mm",
        "Durchmesser (DN): 300 mm",
        "Rohr-Außendurchmesser (OD): 340.0 mm",
        "Verbau: Nein",
        "Böschungswinkel (BW): 90°",
        "",
        "Duchmesser (DN)=300 mm <= 350 mm",
        "Mindestgrabenbreite 2=OD/1000+0.500=340.0/1000+0.500=0.840 m",
        "",
        "Mindestgrabenbreite 1 > Mindestgrabenbreite 2",
        "Somit ist die maßgebende Mindestgrabenbreite gleich Mindestgrabenbreite 1",
        "",
        "Aushubbreite (AB)=maßgebende Mindestgrabenbreite=0.900 m",
        "",
        "Die Aushubtiefe (AT) ist 2.250 m und somit > 1.25 m.",
        "Der Böschungswinkel (BW) ist 90°. Der Böschungswinkel wird auf 60° gesetzt!",
        "",
        "{U}Flächenberechnung mit Böschung",
    };
    const QString p = t.h().Berechnungsprotokoll;
    // Only the beginning is compared, because the areas follow in the same log. On failure the
    // actual text is shown with 200 characters to spare, enough to see where the two drift apart.
    ASSERT_TRUE(p.startsWith(Text(erwartet))) << qPrintable(p.left(Text(erwartet).size() + 200));

    const Haltung_Daten& h = t.h();
    EXPECT_FLOAT_EQ(h.m_Schachttiefe, 2.1f);
    EXPECT_FLOAT_EQ(h.uB, 0.13f);
    EXPECT_FLOAT_EQ(h.OD, 340.0f);
    // TR is the field behind the value the log prints as zT: 0.020 + 0.130.
    EXPECT_FLOAT_EQ(h.TR, 0.15f);
    EXPECT_FLOAT_EQ(h.LZ, 0.77f);
    EXPECT_FLOAT_EQ(h.oB, 0.085f);
    EXPECT_FLOAT_EQ(h.SV, 0.255f);
    // The value comes from a chain of float subtractions, so a fixed tolerance is used here in
    // place of the tighter EXPECT_FLOAT_EQ; the same goes for the two main layer heights.
    EXPECT_NEAR(h.max_SA, 1.48, 1e-6);
    EXPECT_FLOAT_EQ(h.AT, 2.25f);
    EXPECT_NEAR(h.HV, 1.18, 1e-6);
    EXPECT_NEAR(h.HV_Verfüllung, 1.18, 1e-6);
    EXPECT_FLOAT_EQ(h.ab, 0.9f);
    // The run overwrites the angle in the record itself, so the 90 it started with is gone
    // afterwards.
    EXPECT_EQ(h.BW, 60.0f);
    // A pipe that was found is marked with -1; the test with an unknown pipe below expects 0.
    EXPECT_EQ(h.DN_Exist, -1);
}

TEST(Haltung_Titel, LagebezeichnungUndUnterstrich)
{
    Haltung_Projekt t;
    t.h().Beschreibung = QStringLiteral(" Am Markt");
    t.s(1).Schacht_Beschreibung = QStringLiteral("  A");
    t.Rechnen();
    const QStringList z = t.Zeilen();
    // Names as they stand, leading blanks included.
    EXPECT_EQ(z[0], QStringLiteral("{BU^}Haltung von '  A' nach 'S2'        Strang: 'Strang_1'"));
    // The same rule as above, total length minus 4, now with a name that has leading blanks; they
    // count towards the length.
    EXPECT_EQ(z[1], Striche(z[0].size() - 4));
    // The two blanks are the one after the colon and the one that the description itself starts
    // with. This line and the blank line after it appear only with a description; in the full log
    // above the length follows the underline directly.
    EXPECT_EQ(z[2], QStringLiteral("Lagebezeichnung:  Am Markt"));
    EXPECT_EQ(z[3], QString());
    EXPECT_EQ(z[4], QStringLiteral("Haltungslänge (HL): 40.000 m"));
}

TEST(Haltung_Titel, SechzigZeichenGebenSechsundfünfzigStriche)
{
    Haltung_Projekt t;
    // The gap before "Strang:" is configured as text and read as a number of blanks. 11 replaces
    // the 8 seen in the default title and brings this one to exactly 60 characters.
    t.kontext.Print_Strang_Space = QStringLiteral("11");
    // 5 + "Haltung von '" 13 + 4 + "' nach '" 8 + 4 + "'" 1 + 11 blanks + "Strang: '" 9 + 4 + "'" 1 = 60
    t.s(1).Schacht_Beschreibung = QStringLiteral("AAAA");
    t.s(2).Schacht_Beschreibung = QStringLiteral("BBBB");
    t.projekt.Strang(1).Bezeichnung = QStringLiteral("LLLL");
    t.Rechnen();
    const QStringList z = t.Zeilen();
    ASSERT_EQ(z[0].size(), 60);
    EXPECT_EQ(z[1], Striche(56));
}

TEST(Haltung_Titel, LeereOderBlankeNamenBeendenDieHaltung)
{
    struct Fall {
        int schacht;
        const char* zeile;
    };
    for (Fall f : {Fall{1, "Für den Anfangs-Schacht wurde noch keine Schachtbezeichnung eingegeben!"},
                   Fall{2, "Für den End-Schacht wurde noch keine Schachtbezeichnung eingegeben!"}}) {
        Haltung_Projekt t;
        // A name made only of blanks counts as missing, whereas leading blanks before a real
        // character are accepted, as the test with "  A" shows.
        t.s(f.schacht).Schacht_Beschreibung = QStringLiteral("   ");
        EXPECT_FALSE(t.Rechnen());
        const QString p = t.h().Berechnungsprotokoll;
        // The length of the section is still printed before the names are checked. After the two
        // messages nothing else may follow but a blank line.
        EXPECT_TRUE(p.endsWith(QStringLiteral("Haltungslänge (HL): 40.000 m") + CRLF + CRLF +
                               QString::fromUtf8(f.zeile) + CRLF +
                               QStringLiteral("Die Berechnungen für die Haltung werden beendet") + CRLF + CRLF))
            << qPrintable(p);
        // The section stops before the depths are worked out, so neither the mean depth nor the
        // excavation depth has been written.
        EXPECT_EQ(t.h().m_Schachttiefe, 0.0f);
        EXPECT_EQ(t.h().AT, 0.0f);
    }
}

TEST(Haltung_Titel, UnbekanntesRohrBeendetDieHaltung)
{
    Haltung_Projekt t;
    // No pipe of the fixture matches this size, which is what the 0 in DN_Exist at the end
    // confirms.
    t.h().Nennweite = 250;
    EXPECT_FALSE(t.Rechnen());
    const QString p = t.h().Berechnungsprotokoll;
    EXPECT_TRUE(
        p.endsWith(QStringLiteral("Die Berechnungen für die Haltung können nicht durch geführt werden") + CRLF + CRLF))
        << qPrintable(p);
    // The pipe is looked up before the length is printed, so this stop comes earlier than the one
    // for missing names.
    EXPECT_FALSE(p.contains(QStringLiteral("Haltungslänge")));
    EXPECT_EQ(t.h().DN_Exist, 0);
}

TEST(Haltung_Tiefen, DeckelhöheWennKeinGelände)
{
    Haltung_Projekt t;
    // The depth is written back into the manhole, not into the section, so the same reference
    // serves for the input and for the check after the run.
    Schacht_Daten& a = t.s(1);
    // A level of 0 stands for "not entered"; the cover level then takes its place, and the log
    // names it as such.
    a.Geländehöhe = 0;
    a.Deckelhöhe = 101.5f;
    a.Sohlhöhe_ab = 99.2f;
    t.Rechnen();
    const QStringList z = t.Zeilen();
    const qsizetype i = z.indexOf(QStringLiteral("Deckelhöhe Anfangsschacht: 101.500 müNN"));
    // indexOf returns -1 when the line is missing. Stopping here keeps the lookups below from
    // reading unrelated lines.
    ASSERT_GE(i, 0);
    EXPECT_EQ(z[i + 1], QStringLiteral("Sohlhöhe Anfangsschacht: 99.200 müNN"));
    // 101.500 - 99.200 = 2.300, stored rounded to 3 decimals
    EXPECT_EQ(z[i + 2], QStringLiteral("Schachttiefe Anfangsschacht=101.500-99.200=2.300 m"));
    EXPECT_EQ(a.Schachttiefe_ab, 2.3f);
    // The next line follows without an empty line.
    EXPECT_EQ(z[i + 3], QStringLiteral("Schachttiefe Endschacht: 2.200 m"));
    // (2.300 + 2.200) / 2 = 2.250, stored unrounded
    EXPECT_EQ(z[i + 4], QStringLiteral("mittlere Schachttiefe=(2.300+2.200)/2=2.250 m"));
}

TEST(Haltung_Tiefen, GeländeVorDeckelAuchWennDeckelHöher)
{
    Haltung_Projekt t;
    Schacht_Daten& e = t.s(2);
    e.Geländehöhe = 101.0f;
    e.Deckelhöhe = 101.5f;
    e.Sohlhöhe_an = 98.9f;
    t.Rechnen();
    const QStringList z = t.Zeilen();
    EXPECT_TRUE(z.contains(QStringLiteral("Geländehöhe Endschacht: 101.000 müNN")));
    // With the cover level the depth would be 101.500 - 98.900 = 2.600, so 2.100 proves that the
    // ground level was used. At the end manhole the incoming invert counts and the result goes to
    // Schachttiefe_an.
    EXPECT_TRUE(z.contains(QStringLiteral("Schachttiefe Endschacht=101.000-98.900=2.100 m")));
    EXPECT_EQ(e.Schachttiefe_an, 2.1f);
    // The start manhole's depth at the other section is not touched.
    EXPECT_EQ(e.Schachttiefe_ab, 2.0f);
}

TEST(Haltung_Tiefen, OhneSohlhöheGiltDieEingegebeneTiefe)
{
    Haltung_Projekt t;
    Schacht_Daten& a = t.s(1);
    a.Geländehöhe = 101.0f;
    a.Deckelhöhe = 101.5f;
    // Without an invert no difference can be formed, so both levels are ignored and the depth
    // already in the record, 2.000, is used and left unchanged.
    a.Sohlhöhe_ab = 0;
    t.Rechnen();
    const QStringList z = t.Zeilen();
    EXPECT_TRUE(z.contains(QStringLiteral("Schachttiefe Anfangsschacht: 2.000 m")));
    EXPECT_FALSE(t.h().Berechnungsprotokoll.Text().contains(QStringLiteral("Geländehöhe Anfangsschacht")));
    EXPECT_EQ(a.Schachttiefe_ab, 2.0f);
}

TEST(Haltung_Tiefen, MittlereTiefeUngerundet)
{
    Haltung_Projekt t;
    t.s(1).Schachttiefe_ab = 2.005f;
    t.s(2).Schachttiefe_an = 2.0f;
    t.Rechnen();
    // (2.005 + 2.000) / 2 = 2.0025: stored as it is, printed with 3 decimals
    EXPECT_FLOAT_EQ(t.h().m_Schachttiefe, 2.0025f);
    EXPECT_TRUE(t.Zeilen().contains(QStringLiteral("mittlere Schachttiefe=(2.005+2.000)/2=2.003 m")));
}

TEST(Haltung_Tiefen, FehlendeTiefeGibtKeineAushubtiefe)
{
    Haltung_Projekt t;
    t.s(2).Schachttiefe_an = 0;
    // One depth of 0 is enough to give up the mean; it is not averaged to (2.000 + 0) / 2. Unlike
    // a missing name this does not end the section, so the return value is true.
    EXPECT_TRUE(t.Rechnen());
    const QStringList z = t.Zeilen();
    EXPECT_TRUE(z.contains(
        QStringLiteral("Die mittlere Schachttiefe konnte nicht ermittelt werden und wird auf 0.000 m gesetzt")));
    const qsizetype i = z.indexOf(QStringLiteral("Die mittlere Schachttiefe ist nicht bestimmt!"));
    ASSERT_GE(i, 0);
    // The zero is passed on from stage to stage: without a mean depth there is no excavation
    // depth, and without that no trench width. Each stage prints its own message and its zero
    // results, in this fixed order.
    EXPECT_EQ(z[i + 1], QStringLiteral("Aushubtiefe (AT)=0.000 m"));
    EXPECT_EQ(z[i + 2], QStringLiteral("Höhe Hauptaushub (H_HA)=0.000 m"));
    EXPECT_EQ(z[i + 3], QStringLiteral("Höhe Hauptverfüllung (H_HV)=0.000 m"));
    EXPECT_EQ(z[i + 4], QString());
    EXPECT_EQ(z[i + 5], QStringLiteral("Die Aushubtiefe (AT) ist nicht bestimmt!"));
    EXPECT_EQ(z[i + 6], QStringLiteral("Aushubbreite (AB)=0.000 m"));
    EXPECT_EQ(t.h().AT, 0.0f);
    EXPECT_EQ(t.h().ab, 0.0f);
}

TEST(Haltung_Rohrzone, AuflagerwinkelBestimmtBeta)
{
    struct Fall {
        float aw;
        const char* beta;
        float oB;
    };
    // r = 0.170: AW 90 -> beta 45, oB = 0.170 - 0.7071 * 0.170 = 0.0498 -> 0.050
    //            AW 180 -> beta 0, oB = 0.170 - 0 = 0.170 (= r)
    for (Fall f : {Fall{90, "beta=90-AW/2=90-90/2=45°", 0.050f}, Fall{180, "beta=90-AW/2=90-180/2=0°", 0.170f}}) {
        Haltung_Projekt t;
        // The support angle is a project setting, so it is changed there and not in the section.
        t.projekt.Parameter.Auflagerwinkel = f.aw;
        t.Rechnen();
        EXPECT_TRUE(t.Zeilen().contains(QString::fromUtf8(f.beta))) << f.aw;
        EXPECT_FLOAT_EQ(t.h().oB, f.oB) << f.aw;
        // The side fill is what remains of the outer diameter 0.340 above the bedding: 0.290 for
        // 90° and 0.170 for 180°, where the bedding reaches the pipe's centre.
        EXPECT_NEAR(t.h().SV, 0.34 - f.oB, 1e-6);
    }
}

TEST(Haltung_Rohrzone, OhneUntereBettungUndOhneUB)
{
    Haltung_Projekt t;
    // With the calculation switched off, the value in the section is taken as it is. Being 0 it
    // counts as missing, and everything built on it drops to zero in turn: the outer diameter, zT,
    // LZ and the radius, then the upper bedding and the side fill.
    t.projekt.Parameter.Untere_Bettung = 0;
    t.h().uB = 0;
    t.Rechnen();
    const QStringList z = t.Zeilen();
    const qsizetype i = z.indexOf(QStringLiteral("untere Bettung (uB): 0.000 m"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(z[i + 1], QString());
    EXPECT_EQ(z[i + 2], QStringLiteral("Die untere Bettung (uB) ist nicht bestimmt!"));
    EXPECT_EQ(z[i + 3], QStringLiteral("Rohr-Außendurchmesser (OD)=0.0 mm"));
    EXPECT_EQ(z[i + 4], QStringLiteral("zus. Tiefe ab Rohrsohle (zT)=0.000 m"));
    EXPECT_EQ(z[i + 5], QStringLiteral("Leitungszone (LZ)=0.000 m"));
    EXPECT_EQ(z[i + 6], QStringLiteral("Außenradius (r)=0.000 m"));
    EXPECT_EQ(z[i + 7], QString());
    EXPECT_EQ(z[i + 8], QStringLiteral("Der Rohr-Außendurchmesser (OD) ist nicht bestimmt!"));
    EXPECT_EQ(z[i + 9], QStringLiteral("Die obere Bettung (oB) wird auf 0.000 m gesetzt!"));
    EXPECT_EQ(z[i + 10], QStringLiteral("Die Seitenverfüllung (SV) wird auf 0.000 m gesetzt!"));
    EXPECT_EQ(z[i + 11], QString());
    EXPECT_EQ(z[i + 12], QStringLiteral("Die zus. Tiefe ab Rohrsohle (zT) ist nicht bestimmt!"));
    EXPECT_EQ(t.h().OD, 0.0f);
    // The nominal width is printed in the full log by both the pipe zone and the width by
    // diameter. Its absence from the whole text means that neither of them got as far as its
    // calculation.
    EXPECT_FALSE(t.h().Berechnungsprotokoll.Text().contains(QStringLiteral("Nennweite (NW)")));
}

TEST(Haltung_Rohrzone, EigeneUntereBettungOhneBerechnung)
{
    Haltung_Projekt t;
    t.projekt.Parameter.Untere_Bettung = 0;
    // The entered value replaces the formula, which would have given 0.130 for this pipe.
    t.h().uB = 0.2f;
    t.Rechnen();
    EXPECT_TRUE(t.Zeilen().contains(QStringLiteral("untere Bettung (uB): 0.200 m")));
    // zT = 0.020 + 0.200
    EXPECT_TRUE(
        t.Zeilen().contains(QStringLiteral("zus. Tiefe ab Rohrsohle (zT)=WD_R/1000+uB=20.0/1000+0.200=0.220 m")));
}

TEST(Haltung_Rohrzone, OberflächendickeMitEinemMillimeterSpiel)
{
    // max_H_OAV = 2.100 - 0.300 - 0.020 - 0.300 = 1.480
    struct Fall {
        float sa;
        float sa_v;
        bool weiter;
        const char* zeile;
    };
    // Rows come in pairs around the limit, for the excavation and for the backfill: 1.4805 is half
    // a millimetre over and still accepted, 1.482 is two millimetres over and ends the section.
    // The accepted rows have no message, and the null pointer is never read because the text is
    // only compared when the run stops.
    const Fall fälle[] = {
        {1.4805f, 0.3f, true, nullptr},
        {1.482f, 0.3f, false,
         "Die Oberflächendicke (Aushub) (H_OA) ist größer als die maximale Oberflächendicke (max_H_OAV)"},
        {0.3f, 1.4805f, true, nullptr},
        {0.3f, 1.482f, false,
         "Die Oberflächendicke (Verfüllung) (H_OV) ist größer als die maximale Oberflächendicke (max_H_OAV)"},
    };
    for (const Fall& f : fälle) {
        Haltung_Projekt t;
        t.h().SA = f.sa;
        t.h().SA_Verfüllung = f.sa_v;
        EXPECT_EQ(t.Rechnen(), f.weiter) << f.sa << " " << f.sa_v;
        const QString p = t.h().Berechnungsprotokoll;
        if (!f.weiter) {
            // The leading " m" is the end of the last computed height, so the check has to come
            // after the heights and be set off by one blank line.
            EXPECT_TRUE(p.endsWith(QStringLiteral(" m") + CRLF + CRLF + QString::fromUtf8(f.zeile) + CRLF +
                                   QStringLiteral("Die Berechnungen für diese Haltung werden beendet") + CRLF + CRLF))
                << qPrintable(p);
            // The heights computed before the check stay; width and areas stay 0.
            EXPECT_GT(t.h().AT, 0.0f);
            EXPECT_EQ(t.h().ab, 0.0f);
            EXPECT_EQ(t.h().A_Aushub_Gesamt, 0.0f);
        }
    }
}

TEST(Haltung_Rohrzone, NegativeHauptschichtWirdNull)
{
    // H_HA = AT - H_OA - LZ = max_H_OAV - H_OA, so it turns negative only
    // within the millimetre that the limit allows: 1.480 - 1.4806 < 0.
    Haltung_Projekt t;
    // Half a millimetre is what the limit lets through, so 1.4806 passes the check but leaves
    // 1.480 - 1.4806 = -0.0006 for the main layer. Both surfaces get the same value so that both
    // resets are exercised.
    t.h().SA = 1.4806f;
    t.h().SA_Verfüllung = 1.4806f;
    EXPECT_TRUE(t.Rechnen());
    EXPECT_EQ(t.h().HV, 0.0f);
    EXPECT_EQ(t.h().HV_Verfüllung, 0.0f);
    const QStringList z = t.Zeilen();
    const qsizetype i =
        z.indexOf(QStringLiteral("Die Höhe Hauptaushub (H_HA) ist < 0.000 m und wird auf 0.000 m zurückgesetzt!"));
    ASSERT_GE(i, 1);
    // The formula lines show the negative result first; -0.0006 prints as -0.001. The reset to
    // zero follows as a message of its own.
    EXPECT_EQ(z[i - 2], QStringLiteral("Höhe Hauptverfüllung (H_HV)=AT-H_OV-LZ=2.250-1.481-0.770=-0.001 m"));
    EXPECT_EQ(z[i - 1], QString());
    EXPECT_EQ(z[i + 1], QString());
    EXPECT_EQ(z[i + 2],
              QStringLiteral("Die Höhe Hauptverfüllung (H_HV) ist < 0.000 m und wird auf 0.000 m zurückgesetzt!"));
    EXPECT_EQ(z[i + 3], QString());
    // After both resets the run carries on with the trench width, so a layer that was set to zero
    // does not end the section.
    EXPECT_EQ(z[i + 4], QStringLiteral("{U}Aushubbreite nach Aushubtiefe + Bodenverbesserung"));
}

}  // namespace

}  // namespace haltung_tiefen_test
