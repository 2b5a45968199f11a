// Trench width: depth and DN classes, deviating width, additional width,
// shoring and the slope rule.
#include "calc/tests/haltung_fixture.h"

#include "common/Str.h"

#include <gtest/gtest.h>

#include <cmath>

namespace haltung_graben_test {

namespace {

// Ends each protocol line, so a closing blank line shows up in the text checks as two of these in
// a row.
const QString CRLF = QStringLiteral("\r\n");

// A record as the excavation-depth stage leaves it, then the trench width.
struct Graben {
    Haltung_Projekt t;
    // What the last run returned. False means that the section's calculation is to stop after this
    // stage; before the first run it says nothing.
    bool weiter = true;

    // Depths at and bv are in metres, od and dn in millimetres, bw in degrees. A verbau other than
    // 0 means shored; the tests use both 1 and -1.
    Graben(float at, float bv, float od, int16_t dn, int16_t verbau, float bw)
    {
        Haltung_Daten& h = t.h();
        h.AT = at;
        h.BV = bv;
        h.OD = od;
        h.DN = dn;
        h.Nennweite = dn;
        h.Verbau = verbau;
        h.BW = bw;
        // The fixture presets a shoring thickness of 0.1 m, which would add 0.2 m to the width of
        // each shored case. Tests that want it set VD themselves.
        h.VD = 0;
    }
    // Runs only the trench-width stage, on the record as it stands and without a reset. Inputs
    // changed through t must be set before the call, and a second call would start from the BW and
    // ab the first one left behind.
    Graben& Rechnen(bool show_message = false)
    {
        // Leaves only this stage's lines in the protocol, so the tests can count them and check
        // how the text ends.
        t.h().Berechnungsprotokoll.Leeren();
        Haltung_Lauf lauf = t.Lauf(1, show_message);
        weiter = Haltung_Grabenbreite(lauf);
        return *this;
    }
    QStringList Zeilen() const { return t.Zeilen(); }
    // Matches a complete line, not a fragment; to look for part of a line, search the protocol
    // text instead. The conversion from UTF-8 is needed for the umlauts and degree signs in the
    // plain literals.
    bool Hat(const char* zeile) const { return Zeilen().contains(QString::fromUtf8(zeile)); }
};

// The governing depth MT is AT + BV. A depth of exactly 1.00 already gets 0.80 m, while 1.75 and
// 4.00 still belong to the class below, so the comparison is "less than" at the first limit and
// "less or equal" at the others.
TEST(Haltung_Graben, TiefenklassenGrenzen)
{
    // Unshored with BW 45: width 2 = OD/1000 + 0.40 = 0.500 for OD 100,
    // so every width 1 above 0.5 wins and shows in AB.
    struct Fall {
        float at;
        float bv;
        float ab;
        const char* zeile;
    };
    // nextafter yields the neighbouring float, so each limit is tested at the smallest possible
    // step to one side. In the first case width 1 is 0.00 and the 0.500 of width 2 remains.
    const Fall fälle[] = {
        {std::nextafter(1.0f, 0.0f), 0, 0.5f,
         "Die Maßgebende Tiefe (MT) ist < 1.00 m. Mindestgrabenbreite 1 wird auf 0.00 m gesetzt."},
        {1.0f, 0, 0.8f, "Die Maßgebende Tiefe (MT) ist <= 1.75 m. Mindestgrabenbreite 1 wird auf 0.80 m gesetzt."},
        {1.75f, 0, 0.8f, "Die Maßgebende Tiefe (MT) ist <= 1.75 m. Mindestgrabenbreite 1 wird auf 0.80 m gesetzt."},
        {std::nextafter(1.75f, 2.0f), 0, 0.9f,
         "Die Maßgebende Tiefe (MT) ist <= 4.00 m. Mindestgrabenbreite 1 wird auf 0.90 m gesetzt."},
        {4.0f, 0, 0.9f, "Die Maßgebende Tiefe (MT) ist <= 4.00 m. Mindestgrabenbreite 1 wird auf 0.90 m gesetzt."},
        {std::nextafter(4.0f, 5.0f), 0, 1.0f,
         "Die Maßgebende Tiefe (MT) ist > 4.00 m. Mindestgrabenbreite 1 wird auf 1.00 m gesetzt."},
        // MT is the single-precision sum: 0.8 + 0.2 is 1.00 exactly,
        // 1.45 + 0.3 (1.7500000596 in double) is 1.75 and 3.7 + 0.3 is 4.00.
        {0.8f, 0.2f, 0.8f, "Die Maßgebende Tiefe (MT) ist <= 1.75 m. Mindestgrabenbreite 1 wird auf 0.80 m gesetzt."},
        {1.45f, 0.3f, 0.8f, "Die Maßgebende Tiefe (MT) ist <= 1.75 m. Mindestgrabenbreite 1 wird auf 0.80 m gesetzt."},
        {3.7f, 0.3f, 0.9f, "Die Maßgebende Tiefe (MT) ist <= 4.00 m. Mindestgrabenbreite 1 wird auf 0.90 m gesetzt."},
    };
    for (const Fall& f : fälle) {
        Graben g(f.at, f.bv, 100, 80, 0, 45);
        g.Rechnen();
        EXPECT_TRUE(g.Hat(f.zeile)) << f.at << "+" << f.bv;
        EXPECT_FLOAT_EQ(g.t.h().ab, f.ab) << f.at << "+" << f.bv;
    }
}

// Each limit appears twice, as itself and 1 mm above. DN 225 gets 0.40, DN 226 already 0.50, so a
// limit always belongs to the smaller class.
TEST(Haltung_Graben, DurchmesserklassenGrenzen)
{
    // Shored, shallow (width 1 = 0), no shoring thickness: AB = OD/1000 + addition.
    struct Fall {
        int16_t dn;
        double zusatz;
        const char* dn_zeile;
        const char* formel;
    };
    const Fall fälle[] = {
        {225, 0.40, "Durchmesser (DN)=225 mm <= 225 mm", "Mindestgrabenbreite 2=OD/1000+0.400="},
        {226, 0.50, "Duchmesser (DN)=226 mm <= 350 mm", "Mindestgrabenbreite 2=OD/1000+0.500="},
        {350, 0.50, "Duchmesser (DN)=350 mm <= 350 mm", "Mindestgrabenbreite 2=OD/1000+0.500="},
        {351, 0.70, "Durchmesser (DN)=351 mm <= 700 mm", "Mindestgrabenbreite 2=OD/1000+0.700="},
        {700, 0.70, "Durchmesser (DN)=700 mm <= 700 mm", "Mindestgrabenbreite 2=OD/1000+0.700="},
        {701, 0.85, "Durchmesser (DN)=701 mm <= 1200 mm", "Mindestgrabenbreite 2=OD/1000+0.850="},
        {1200, 0.85, "Durchmesser (DN)=1200 mm <= 1200 mm", "Mindestgrabenbreite 2=OD/1000+0.850="},
        {1201, 1.00, "Durchmesser (DN)=1201 mm > 1200 mm", "Mindestgrabenbreite 2=OD/1000+1.000="},
    };
    for (const Fall& f : fälle) {
        // A wall of 20 mm on each side. DN 225 gives OD 265, hence AB = 0.265 + 0.40 = 0.665.
        const float od = static_cast<float>(f.dn + 40);
        Graben g(0.5f, 0, od, f.dn, 1, 90);
        g.Rechnen();
        // Added in double and narrowed once at the end; the comparison then allows only a few
        // float steps of difference.
        const float erwartet = static_cast<float>(od / 1000.0 + f.zusatz);
        EXPECT_FLOAT_EQ(g.t.h().ab, erwartet) << f.dn;
        EXPECT_TRUE(g.Hat(f.dn_zeile)) << f.dn;
        const QStringList z = g.Zeilen();
        const qsizetype i = z.indexOf(QString::fromUtf8(f.dn_zeile));
        ASSERT_GE(i, 0);
        EXPECT_TRUE(z[i + 1].startsWith(QString::fromUtf8(f.formel))) << qPrintable(z[i + 1]);
        EXPECT_TRUE(z.contains(QStringLiteral("Verbau: Ja")));
        // A shored trench has no slope, so its angle must not be listed among the inputs.
        EXPECT_FALSE(g.t.h().Berechnungsprotokoll.Text().contains(QStringLiteral("Böschungswinkel (BW): ")));
    }
}

// Without shoring, an angle up to and including 60° bypasses the DN classes. For the same DN 500
// pipe, one degree more raises the addition from 0.40 to 0.70, and AB from 0.94 to 1.24.
TEST(Haltung_Graben, FlacheBöschungNimmtImmerVierzigZentimeter)
{
    // BW 60: 0.40 whatever the DN; BW 61: the DN class (DN 500: 0.70).
    Graben g60(0.5f, 0, 540, 500, 0, 60);
    g60.Rechnen();
    EXPECT_FLOAT_EQ(g60.t.h().ab, static_cast<float>(0.54 + 0.40));
    EXPECT_TRUE(g60.Hat("Kein Verbau und Böschungswinkel (BW)=60° <= 60°"));
    EXPECT_TRUE(g60.Hat("Mindestgrabenbreite 2=OD/1000+0.400=540.0/1000+0.400=0.940 m"));
    EXPECT_FALSE(g60.t.h().Berechnungsprotokoll.Text().contains(QStringLiteral("Durchmesser (DN)=")));

    Graben g61(0.5f, 0, 540, 500, 0, 61);
    g61.Rechnen();
    EXPECT_FLOAT_EQ(g61.t.h().ab, static_cast<float>(0.54 + 0.70));
    EXPECT_TRUE(g61.Hat("Durchmesser (DN)=500 mm <= 700 mm"));
}

// On a tie width 2 is taken, and the log uses the same wording as for a width 2 that is really
// larger. The angle of 45 matters: with the DN class for 360 the addition would be 0.70 and there
// would be no tie.
TEST(Haltung_Graben, GleicheBreitenNehmenBreiteZwei)
{
    // MT 1.5 -> 0.80; OD 400 with BW 45 -> 0.400 + 0.400 = 0.80
    Graben g(1.5f, 0, 400, 360, 0, 45);
    g.Rechnen();
    EXPECT_TRUE(g.Hat("Mindestgrabenbreite 2 > Mindestgrabenbreite 1"));
    EXPECT_TRUE(g.Hat("Somit ist die maßgebende Mindestgrabenbreite gleich Mindestgrabenbreite 2"));
    EXPECT_FLOAT_EQ(g.t.h().ab, 0.8f);
}

// For an unshored trench a BW of 0 counts as missing and is replaced by the project's angle, which
// is also written back to the section. This happens before the width is chosen, so the replaced
// angle decides between the flat 0.40 and the DN classes.
TEST(Haltung_Graben, FehlenderBöschungswinkelKommtVomProjekt)
{
    Graben g(1.0f, 0, 340, 300, 0, 0);
    g.t.projekt.Parameter.Böschungswinkel = 90;
    g.Rechnen();
    // Line 15 shows the project's 90°, the DN classes apply, and AT 1.0 is
    // not deep enough for the slope rule.
    EXPECT_EQ(g.t.h().BW, 90.0f);
    EXPECT_TRUE(g.Hat("Böschungswinkel (BW): 90°"));
    EXPECT_TRUE(g.Hat("Duchmesser (DN)=300 mm <= 350 mm"));
    EXPECT_FALSE(g.t.h().Berechnungsprotokoll.Text().contains(QStringLiteral("somit > 1.25 m")));

    // Deeper: the slope rule then sets 60 because the project angle is 90 too.
    Graben tief(1.3f, 0, 340, 300, 0, 0);
    tief.t.projekt.Parameter.Böschungswinkel = 90;
    tief.Rechnen();
    EXPECT_EQ(tief.t.h().BW, 60.0f);

    // Shored: the missing angle stays 0.
    Graben verbau(1.3f, 0, 340, 300, 1, 0);
    verbau.Rechnen();
    EXPECT_EQ(verbau.t.h().BW, 0.0f);
}

TEST(Haltung_Graben, AbweichendeBreite)
{
    Graben g(1.0f, 0, 340, 300, 0, 45);
    g.t.h().GB = 1.2f;
    // Any value other than 0 switches the deviating width on; the tests use -1 here and 1 further
    // down.
    g.t.h().GB_Check = -1;
    g.Rechnen();
    EXPECT_TRUE(g.weiter);
    EXPECT_FLOAT_EQ(g.t.h().ab, 1.2f);
    const QStringList z = g.Zeilen();
    const qsizetype i = z.indexOf(
        QStringLiteral("{BB}Es wurde eine von der von EN 1610 abweichende Grabenbreite (abw_GB) eingegeben!"));
    // At least 2, because the two blank lines before the heading are read as well.
    ASSERT_GE(i, 2);
    EXPECT_EQ(z[i - 2], QString());
    EXPECT_EQ(z[i - 1], QString());
    EXPECT_EQ(z[i + 1], QStringLiteral("abw_GB=1.200 m"));
    EXPECT_EQ(z[i + 2], QStringLiteral("Somit ist die Mindestgrabenbreite die abweichende Grabenbreite"));
    EXPECT_EQ(z[i + 3], QString());
    EXPECT_EQ(z[i + 4], QString());
    EXPECT_EQ(z[i + 5], QStringLiteral("Aushubbreite (AB)=abweichende Grabenbreite (abw_GB)=1.200 m"));
    EXPECT_EQ(z[i + 6], QString());
    EXPECT_EQ(z[i + 7], QString());  // end of the text
    // Splitting a text that ends in a line break leaves one empty last element. The size therefore
    // proves that nothing follows the width: no shoring, no addition and no slope rule at AT 1.0
    // with BW 45.
    EXPECT_EQ(z.size(), i + 8);
}

// Tries a value without the switch, then the switch without a value. In both cases the ordinary
// rule applies, and the protocol must not mention the deviating width at all.
TEST(Haltung_Graben, AbweichendeBreiteNurMitSchalterUndWert)
{
    for (auto [gb, check] : {std::pair<float, int16_t>{1.2f, 0}, std::pair<float, int16_t>{0.0f, 1}}) {
        Graben g(1.0f, 0, 340, 300, 0, 45);
        g.t.h().GB = gb;
        g.t.h().GB_Check = check;
        g.Rechnen();
        // 0.340 + 0.400 = 0.740 < 0.80
        EXPECT_FLOAT_EQ(g.t.h().ab, 0.8f);
        EXPECT_FALSE(g.t.h().Berechnungsprotokoll.Text().contains(QStringLiteral("abw_GB")));
    }
}

// The entered 0.300 m is narrower than the 0.340 m pipe, so the stage returns false and ends its
// protocol with the reason. The entered width stays in ab.
TEST(Haltung_Graben, AbweichendeBreiteKleinerAlsRohrBeendet)
{
    Graben g(1.0f, 0, 340, 300, 0, 45);
    g.t.h().GB = 0.3f;
    g.t.h().GB_Check = 1;
    // Would bring the width to 0.800 m, above the pipe diameter. That ab stays at 0.3 shows the
    // check comes before the addition and that the addition is then skipped.
    g.t.h().Add_B = 0.5f;
    g.Rechnen();
    EXPECT_FALSE(g.weiter);
    EXPECT_FLOAT_EQ(g.t.h().ab, 0.3f);
    EXPECT_TRUE(g.t.h().Berechnungsprotokoll.Text().endsWith(
        QStringLiteral("Aushubbreite (AB)=abweichende Grabenbreite (abw_GB)=0.300 m") + CRLF + CRLF +
        QStringLiteral("Außendurchmesser Rohr (OD)=0.340 m") + CRLF + CRLF +
        QStringLiteral("Die abweichende Grabenbreite (abw_GB) ist kleiner als der Außendurchmesser Rohr (OD)") + CRLF +
        QStringLiteral("Die Berechnungen für die Haltung werden beendet") + CRLF + CRLF));

    // Equal to the outside diameter: accepted.
    Graben gleich(1.0f, 0, 340, 300, 0, 45);
    gleich.t.h().GB = 0.34f;
    gleich.t.h().GB_Check = 1;
    gleich.Rechnen();
    EXPECT_TRUE(gleich.weiter);
    EXPECT_FLOAT_EQ(gleich.t.h().ab, 0.34f);
}

TEST(Haltung_Graben, AdditionsbreiteWirdAufMillimeterGerundet)
{
    // 0.7500 + 0.0625 = 0.8125 exactly; printed and kept as 0.813.
    Graben g(1.0f, 0, 340, 300, 0, 45);
    g.t.h().GB = 0.75f;
    g.t.h().GB_Check = 1;
    g.t.h().Add_B = 0.0625f;
    g.Rechnen();
    EXPECT_TRUE(g.Hat("Addditionsbreite (Add_B): 0.063 m"));
    EXPECT_TRUE(g.Hat("Aushubbreite (AB)=AB+Add_B=0.750+0.063=0.813 m"));
    EXPECT_FLOAT_EQ(g.t.h().ab, 0.813f);

    // A negative addition narrows: 0.80 - 0.10 = 0.70
    Graben n(1.0f, 0, 340, 300, 0, 45);
    n.t.h().Add_B = -0.1f;
    n.Rechnen();
    // The addition is printed with its own sign behind the fixed plus, which gives "+-0.100".
    EXPECT_TRUE(n.Hat("Aushubbreite (AB)=AB+Add_B=0.800+-0.100=0.700 m"));
    EXPECT_FLOAT_EQ(n.t.h().ab, 0.7f);
}

TEST(Haltung_Graben, VerbauAddiertZweiVerbaudicken)
{
    // Shored, BW 90, deep: no slope rule; 0.90 + 2 * 0.15 = 1.20
    Graben g(3.0f, 0, 340, 300, -1, 90);
    g.t.h().VD = 0.15f;
    // Hints are switched on so that the empty message log at the end means something: unshored,
    // this depth with BW 90 would raise one.
    g.Rechnen(true);
    // The base is width 1: MT 3.0 gives 0.90, while width 2 is only 0.340 + 0.500 = 0.840. The
    // shoring thickness counts once for each side of the trench.
    EXPECT_FLOAT_EQ(g.t.h().ab, static_cast<float>(0.9f + 2.0 * 0.15f));
    EXPECT_EQ(g.t.h().BW, 90.0f);
    const QStringList z = g.Zeilen();
    const qsizetype i = z.indexOf(QStringLiteral("Es ist ein Verbau vorhanden. Daraus ergibt sich:"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(z[i + 1], QStringLiteral("Verbaudicke (VD): 0.150 m"));
    EXPECT_EQ(z[i + 2], QStringLiteral("Aushubbreite (AB)=AB+2*VD=0.900+2*0.150=1.200 m"));
    EXPECT_EQ(z[i + 3], QString());
    EXPECT_TRUE(g.t.messages.Log().empty());
}

TEST(Haltung_Graben, BöschungsregelMitHinweis)
{
    struct Fall {
        float at;
        float projekt_bw;
        float bw;
        bool regel;
    };
    // The rule needs a depth above 1.25 and an angle of 90, so 1.25 itself leaves BW alone. It
    // then takes the project's angle, except that a project angle of 90 is replaced by 60. A
    // project angle of 0 is taken over as it is.
    const Fall fälle[] = {
        {1.25f, 45, 90, false},
        {std::nextafter(1.25f, 2.0f), 45, 45, true},
        {2.0f, 90, 60, true},
        {2.0f, 0, 0, true},
    };
    for (const Fall& f : fälle) {
        Graben g(f.at, 0, 340, 300, 0, 90);
        g.t.projekt.Parameter.Böschungswinkel = f.projekt_bw;
        g.t.h().Beschreibung = QStringLiteral("H 7");
        g.Rechnen(true);
        EXPECT_EQ(g.t.h().BW, f.bw) << f.at;
        // Asserted, not just expected, because front() below needs an entry to read.
        ASSERT_EQ(g.t.messages.Log().size(), f.regel ? 1u : 0u) << f.at;
        if (!f.regel) continue;
        const QString bw = Str_Value(f.bw);
        const auto& m = g.t.messages.Log().front();
        EXPECT_EQ(m.title, QStringLiteral("Böschungswinkel Haltung 'H 7'"));
        // Only the low byte of the style is compared; higher bits may change without failing this
        // test.
        EXPECT_EQ(m.style & 0xFF, 64);
        // The message writes the limit as "1,25 m" with a comma, the protocol as "1.25 m" with a
        // point. The second case prints as 1.250 in both, although it lies just above the limit.
        EXPECT_EQ(
            m.prompt,
            QStringLiteral("Es wurde eine Aushubtiefe von ") + Str_Format_Dec(f.at, 3) +
                QStringLiteral(" m berechnet.\r\n"
                               "Die Aushubtiefe ist größer als 1,25 m und der Böschungswinkel (BW) beträgt 90°.\r\n"
                               "Der Böschungwinkel wird auf den Wert ") +
                bw + QStringLiteral("° gesetzt!"));
        EXPECT_TRUE(g.t.h().Berechnungsprotokoll.Text().endsWith(
            QStringLiteral("Die Aushubtiefe (AT) ist ") + Str_Format_Dec(f.at, 3) +
            QStringLiteral(" m und somit > 1.25 m.") + CRLF +
            QStringLiteral("Der Böschungswinkel (BW) ist 90°. Der Böschungswinkel wird auf ") + bw +
            QStringLiteral("° gesetzt!") + CRLF + CRLF));
    }
}

// The flag only suppresses the message. The angle is still changed in the section and the protocol
// still records it, so results do not depend on whether hints are shown.
TEST(Haltung_Graben, BöschungsregelOhneHinweisfenster)
{
    Graben g(2.0f, 0, 340, 300, 0, 90);
    g.t.projekt.Parameter.Böschungswinkel = 45;
    g.Rechnen(false);
    EXPECT_EQ(g.t.h().BW, 45.0f);
    EXPECT_TRUE(g.t.messages.Log().empty());
    EXPECT_TRUE(g.Hat("Der Böschungswinkel (BW) ist 90°. Der Böschungswinkel wird auf 45° gesetzt!"));
}

// Missing inputs do not stop the section: each is reported in the protocol, the width becomes 0
// and the stage still returns true. A caller cannot tell this case from the return value and has
// to look at ab.
TEST(Haltung_Graben, FehlendeEingaben)
{
    Graben g(0, 0, 0, 0, 0, 45);
    // A width left from an earlier run, which must not survive when the new one cannot be
    // determined.
    g.t.h().ab = 5;
    g.Rechnen(true);
    EXPECT_TRUE(g.weiter);
    EXPECT_EQ(g.t.h().ab, 0.0f);
    EXPECT_EQ(g.t.h().Berechnungsprotokoll, QStringLiteral("Die Aushubtiefe (AT) ist nicht bestimmt!") + CRLF +
                                                QStringLiteral("Der Rohr-Außendurchmesser (OD) ist nicht bestimmt!") +
                                                CRLF + QStringLiteral("Der Durchmesser (DN) ist nicht bestimmt!") +
                                                CRLF + QStringLiteral("Aushubbreite (AB)=0.000 m") + CRLF + CRLF);
}

}  // namespace

}  // namespace haltung_graben_test
