// Which sections and manholes the length-dependent step works, the minimum
// length, the stops, the depth warnings and the manhole shares.
#include "calc/Volumen.h"
#include "calc/tests/volumen_fixture.h"

#include <gtest/gtest.h>

namespace volumen_rahmen_test {

using namespace volumen_test;

namespace {

// Checks the frame around the volume formulas with small projects built in the tests. The step
// first clears the separate surface volumes, passes over a section whose manholes lack a name,
// writes the minimum length and stops early if the length is absent or too short; otherwise it
// goes on to depth warnings and manhole shares. Outer manholes of a strand count whole or not at
// all, depending on V_Check, while inner ones are split in half between their two sections. The
// last tests cover a wrong section count and several strands.
const QString Kopf = QStringLiteral("{U}Haltungslänge abhängige Berechnungen");

// With a single section both manholes are outer ones, so V_Check decides on each of them and no
// share is halved. A length of 0 stands for one not entered yet.
Projekt Ein_Abschnitt(float länge)
{
    Projekt projekt = Strang_Projekt(1);
    projekt.Haltung(1, 1).Länge = länge;
    return projekt;
}

// Works on the project in place, so references to its records taken before the call show the
// results afterwards.
void Rechnen(Projekt& projekt)
{
    Berechnung_Kontext kontext;
    Sub_Berechnung_Volumen(projekt, kontext);
}

TEST(VolumenRahmen, OhneLängeNurKopfMindestlängeUndHinweis)
{
    Projekt projekt = Ein_Abschnitt(0.0f);
    Haltung_Daten& h = projekt.Haltung(1, 1);
    // Left-over values, to show that both separate volumes are cleared even when the step stops
    // for lack of a length.
    h.V_OA_ges = 9;
    h.V_OV_ges = 9;
    Rechnen(projekt);

    const QStringList soll = {
        QString(),
        Kopf,
        Unterstrich(36),
        // 2.0/2 + 2.0/2
        QStringLiteral("min. Haltungslänge (min_HL)=Aushub_Länge Anfangs_Schacht (AL_1)/2+Aushub_Länge End_Schacht "
                       "(AL_2)/2=2.000/2+2.000/2=2.000 m"),
        QString(),
        QString(),
        QStringLiteral("Es wurde noch keine Länge eingetragen!"),
    };
    EXPECT_EQ(Neue_Zeilen(h.Berechnungsprotokoll, QString()), soll);
    // The minimum length is stored although the section has no length; it is computed before the
    // length is looked at.
    EXPECT_EQ(h.mind_Länge, 2.0f);
    EXPECT_EQ(h.red_Länge, 0.0f);
    EXPECT_EQ(h.V_OA_ges, 0.0f);
    EXPECT_EQ(h.V_OV_ges, 0.0f);
    EXPECT_EQ(h.Aushub_Schacht, 0.0f);
}

// Stopping must end the work on this one section only. Section 2 shares manhole 2 with it and
// still gets its half, 8.0/2 = 4.0.
TEST(VolumenRahmen, ZuKurzBrichtNurDiesenAbschnittAb)
{
    Projekt projekt = Strang_Projekt(2);
    projekt.Haltung(1, 1).Länge = 1.5f;  // minimum 2.0
    projekt.Haltung(1, 2).Länge = 10.0f;
    projekt.Schacht(1, 2).Aushub_Gesamt = 8.0f;
    Rechnen(projekt);

    const Haltung_Daten& h = projekt.Haltung(1, 1);
    const QStringList z = Neue_Zeilen(h.Berechnungsprotokoll, QString());
    const QStringList ende = {
        QString(),
        QStringLiteral("Die mindest Haltungslänge beträgt: 2.000 m"),
        QStringLiteral("Die eingegebene Haltungslänge von 1.500 m ist kleiner als die mindest Haltungslänge"),
        QStringLiteral("Die weitere Berechnung wird abgebrochen!"),
        QString(),
    };
    // The first five lines are the empty line, the heading, its underline, the minimum length and
    // another empty line. ASSERT stops here if the count is off, before the tail is compared.
    ASSERT_EQ(z.size(), 5 + ende.size());
    EXPECT_EQ(z.mid(5), ende);
    // The entered length is kept unreduced. Taking off the manhole halves would give 1.5 - 2.0 =
    // -0.5, and negative volumes with it.
    EXPECT_EQ(h.red_Länge, 1.5f);
    // no manhole share added
    EXPECT_EQ(h.Aushub_Schacht, 0.0f);
    EXPECT_EQ(h.V_Aushub_Gesamt, 0.0f);
    // the next section goes on: half of manhole 2
    EXPECT_EQ(projekt.Haltung(1, 2).Aushub_Schacht, 4.0f);
}

// The limit itself is allowed: only a length below the minimum stops the step. At 2.5 the two
// excavations meet, red_L is 0, and the manhole volumes and the pipe length remain.
TEST(VolumenRahmen, LängeGleichMindestlängeGibtNullVolumen)
{
    Projekt projekt = Ein_Abschnitt(2.5f);
    Schacht_Daten& s1 = projekt.Schacht(1, 1);
    Schacht_Daten& s2 = projekt.Schacht(1, 2);
    s1.AL = 2.0f;
    s2.AL = 3.0f;  // minimum 1.0 + 1.5 = 2.5
    s1.Aushub_Gesamt = 4.0f;
    s2.Aushub_Gesamt = 6.0006f;
    s1.Länge = 1.0f;
    s2.Länge = 1.0f;
    Haltung_Daten& h = projekt.Haltung(1, 1);
    // The areas are not zero, so the zero volumes checked below can only come from the reduced
    // length.
    h.A_Aushub_Gesamt = 3.0f;
    h.A_uB = 0.2f;
    h.A_HV = 1.7f;
    h.A_OA = 0.4f;
    h.A_R = 0.05f;
    h.AT = 2.0f;
    // Switches the shoring on, so that A_VB is 0 because of the length and not because shoring is
    // off.
    h.Verbau = 1;
    Rechnen(projekt);

    EXPECT_EQ(h.mind_Länge, 2.5f);
    EXPECT_EQ(h.red_Länge, 0.0f);
    EXPECT_EQ(h.V_Aushub_Haltung, 0.0f);
    EXPECT_EQ(h.V_uB, 0.0f);
    EXPECT_EQ(h.V_HV, 0.0f);
    EXPECT_EQ(h.V_H_OA, 0.0f);
    EXPECT_EQ(h.RV, 0.0f);
    EXPECT_EQ(h.A_VB, 0.0f);
    // 4 + 6.0006 = 10.0006, rounded
    EXPECT_EQ(h.V_Aushub_Gesamt, 10.001f);
    // 2.5 - 1.0/2 - 1.0/2
    EXPECT_EQ(h.RL, 1.5f);
    const QStringList z = Zeilen(h.Berechnungsprotokoll);
    EXPECT_TRUE(z.contains(QStringLiteral(
        "Fläche Verbau Haltung (H_VB)=2*(red_L *(Aushubtiefe (AT)+0.05))=2*(0.000*(2.000+0.05))=0.000 m²")));
}

// One combination of the V_Check values of both outer manholes, with the results expected for it.
struct Vcheck_Fall {
    int16_t anfang;
    int16_t ende;
    QStringList mindestlänge;  // the lines of the minimum length
    float mind;
    float aushub_schacht;  // manhole 1: 4, manhole 2: 6
};

// The parameter is an index into the table inside the test. The table and the list of values in
// the instantiation must be kept in step: operator[] does not check the range, and a case without
// an index would not run.
class VolumenVcheck : public ::testing::TestWithParam<int> {};

TEST_P(VolumenVcheck, RandschächteGanzOderGarNicht)
{
    const QString nicht_1 =
        QStringLiteral("Der Anfangsschacht 'S1' wird bei der Volumenberechnung nicht berücksichtigt");
    const QString nicht_2 = QStringLiteral("Der Endschacht 'S2' wird bei der Volumenberechnung nicht berücksichtigt");
    const std::vector<Vcheck_Fall> fälle = {
        {1,
         1,
         {QStringLiteral("min. Haltungslänge (min_HL)=Aushub_Länge Anfangs_Schacht (AL_1)/2+Aushub_Länge End_Schacht "
                         "(AL_2)/2=2.000/2+3.000/2=2.500 m")},
         2.5f,
         10.0f},
        {1,
         0,
         {nicht_2, QStringLiteral("min. Haltungslänge (min_HL)=Aushub_Länge Anfangs_Schacht (AL_1)/2=2.000/2=1.000 m")},
         1.0f,
         4.0f},
        {0,
         1,
         {nicht_1, QStringLiteral("min. Haltungslänge (min_HL)=Aushub_Länge End_Schacht (AL_2)/2=3.000/2=1.500 m")},
         1.5f,
         6.0f},
        {0,
         0,
         {nicht_1, nicht_2, QStringLiteral("Eine mindest Haltungslänge (min_HL) wird somit nicht berücksichtigt!")},
         0.0f,
         0.0f},
    };
    const Vcheck_Fall& f = fälle[static_cast<std::size_t>(GetParam())];

    Projekt projekt = Ein_Abschnitt(20.0f);
    Schacht_Daten& s1 = projekt.Schacht(1, 1);
    Schacht_Daten& s2 = projekt.Schacht(1, 2);
    s1.V_Check = f.anfang;
    s2.V_Check = f.ende;
    s1.AL = 2.0f;
    s2.AL = 3.0f;
    s1.Aushub_Gesamt = 4.0f;
    s2.Aushub_Gesamt = 6.0f;
    // 7 and 9 give a different sum for each combination (16, 7, 9, 0), so the total shows which
    // manholes were taken.
    s1.A_VB = 7.0f;
    s2.A_VB = 9.0f;
    Rechnen(projekt);

    const Haltung_Daten& h = projekt.Haltung(1, 1);
    const QStringList z = Zeilen(h.Berechnungsprotokoll);
    // after the empty line, the heading and its underline
    ASSERT_GE(z.size(), 3 + f.mindestlänge.size());
    EXPECT_EQ(z.mid(3, f.mindestlänge.size()), f.mindestlänge);
    EXPECT_EQ(h.mind_Länge, f.mind);
    EXPECT_EQ(h.Aushub_Schacht, f.aushub_schacht);
    // 20 less the halves of the excavation lengths of the manholes taken
    EXPECT_EQ(h.red_Länge, static_cast<float>(20.0 - (f.anfang ? 1.0 : 0.0) - (f.ende ? 1.5 : 0.0)));

    // indexOf returns -1 for a missing heading; the ASSERT keeps that from being used as a
    // position below.
    const qsizetype a = z.indexOf(QStringLiteral("{U}Anfangs-Schacht 'S1'"));
    ASSERT_GE(a, 0);
    // A manhole left out keeps its heading, but one notice and two empty lines replace the list of
    // shares, and the end manhole follows directly.
    if (f.anfang == 0) {
        EXPECT_EQ(
            z[a + 2],
            QStringLiteral("Der Anfangs-Schacht wird bei der Volumen- und Flächenberechnung nicht berücksichtigt!"));
        EXPECT_EQ(z[a + 3], QString());
        EXPECT_EQ(z[a + 4], QString());
        EXPECT_EQ(z[a + 5], QStringLiteral("{U}End-Schacht 'S2'"));
    } else {
        // Whole, without the /2 that an inner manhole shows.
        EXPECT_EQ(z[a + 2], QStringLiteral("{RB}Volumen Schacht-Aushub (V_S_GA_1)=V_S_GA=4.000 m³"));
    }
    const qsizetype e = z.indexOf(QStringLiteral("{U}End-Schacht 'S2'"));
    ASSERT_GE(e, 0);
    EXPECT_EQ(
        z[e + 2],
        f.ende ? QStringLiteral("{RB}Volumen Schacht-Aushub (V_S_GA_2)=V_S_GA=6.000 m³")
               : QStringLiteral("Der End-Schacht wird bei der Volumen- und Flächenberechnung nicht berücksichtigt!"));
    // shoring only from the manholes taken (the trench is not shored)
    EXPECT_EQ(h.A_G_VB, (f.anfang ? 7.0f : 0.0f) + (f.ende ? 9.0f : 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Fälle, VolumenVcheck, ::testing::Values(0, 1, 2, 3));

// V_Check is off for the whole strand, yet the inner manholes 2 and 3 count; it has an effect only
// at the two ends.
TEST(VolumenRahmen, InnereSchächteHalbAuchOhneVcheck)
{
    Projekt projekt = Strang_Projekt(3);
    // The outer values are large so that a share taken by mistake stands out: half of manhole 1
    // would turn the 5 of section 1 into 55.
    const float aushub[] = {100.0f, 10.0f, 20.0f, 200.0f};
    const float verbau[] = {50.0f, 4.0f, 6.0f, 60.0f};
    for (int j = 1; j <= 4; ++j) {
        Schacht_Daten& s = projekt.Schacht(1, j);
        s.V_Check = 0;
        s.Aushub_Gesamt = aushub[j - 1];
        s.A_VB = verbau[j - 1];
    }
    for (int i = 1; i <= 3; ++i) projekt.Haltung(1, i).Länge = 10.0f;
    Rechnen(projekt);

    // section 1: half of manhole 2; section 2: halves of 2 and 3; section 3: half of 3
    EXPECT_EQ(projekt.Haltung(1, 1).Aushub_Schacht, 5.0f);
    EXPECT_EQ(projekt.Haltung(1, 2).Aushub_Schacht, 15.0f);
    EXPECT_EQ(projekt.Haltung(1, 3).Aushub_Schacht, 10.0f);
    // The manhole left out does not count towards the minimum length either: 2.0/2 alone in the
    // end sections, 2.0/2 + 2.0/2 in the middle.
    EXPECT_EQ(projekt.Haltung(1, 1).mind_Länge, 1.0f);
    EXPECT_EQ(projekt.Haltung(1, 2).mind_Länge, 2.0f);
    EXPECT_EQ(projekt.Haltung(1, 3).mind_Länge, 1.0f);
    // No share carries over: section 3 has no end share, section 1 no start share.
    EXPECT_EQ(projekt.Haltung(1, 1).A_G_VB, 2.0f);
    // Halves of both inner manholes, 4/2 + 6/2.
    EXPECT_EQ(projekt.Haltung(1, 2).A_G_VB, 5.0f);
    EXPECT_EQ(projekt.Haltung(1, 3).A_G_VB, 3.0f);
    const QStringList z1 = Zeilen(projekt.Haltung(1, 1).Berechnungsprotokoll);
    EXPECT_TRUE(z1.contains(QStringLiteral(
        "{RB}Fläche Gesamt-Verbau (G_VB)=S_A_VB_1+H_VB+H_VB_BV+S_A_VB_2=0.000+0.000+0.000+2.000=2.000 m²")));
    EXPECT_TRUE(
        z1.contains(QStringLiteral("Der Anfangsschacht 'S1' wird bei der Volumenberechnung nicht berücksichtigt")));
    const QStringList z3 = Zeilen(projekt.Haltung(1, 3).Berechnungsprotokoll);
    EXPECT_TRUE(z3.contains(QStringLiteral(
        "{RB}Fläche Gesamt-Verbau (G_VB)=S_A_VB_1+H_VB+H_VB_BV+S_A_VB_2=3.000+0.000+0.000+0.000=3.000 m²")));
    EXPECT_TRUE(z3.contains(
        QStringLiteral("Der End-Schacht wird bei der Volumen- und Flächenberechnung nicht berücksichtigt!")));
}

// One manhole without a name is enough to pass over the section, whether the name is null or just
// blanks. Protocol and lengths from before stay as they were.
TEST(VolumenRahmen, FehlenderSchachtnameLässtAbschnittUnberührt)
{
    for (int welcher = 1; welcher <= 2; ++welcher) {
        Projekt projekt = Ein_Abschnitt(20.0f);
        projekt.Schacht(1, welcher).Schacht_Beschreibung = welcher == 1 ? QString() : QStringLiteral("   ");
        Haltung_Daten& h = projekt.Haltung(1, 1);
        h.Berechnungsprotokoll = QStringLiteral("Für den End-Schacht ...\r\n");
        h.red_Länge = 7.0f;
        h.mind_Länge = 3.0f;
        h.V_OA_ges = 1.0f;
        h.V_OV_ges = 2.0f;
        Rechnen(projekt);
        EXPECT_EQ(h.Berechnungsprotokoll, QStringLiteral("Für den End-Schacht ...\r\n"));
        EXPECT_EQ(h.red_Länge, 7.0f);
        EXPECT_EQ(h.mind_Länge, 3.0f);
        // The separate volumes are reset all the same, so the clearing has to come before the test
        // of the names.
        EXPECT_EQ(h.V_OA_ges, 0.0f);
        EXPECT_EQ(h.V_OV_ges, 0.0f);
    }
}

// The two warnings differ in form: for the start manhole both depths are printed, for the end
// manhole just the entered one, in a slightly different wording.
TEST(VolumenRahmen, TiefenWarnungen)
{
    Projekt projekt = Ein_Abschnitt(20.0f);
    Schacht_Daten& s1 = projekt.Schacht(1, 1);
    Schacht_Daten& s2 = projekt.Schacht(1, 2);
    s1.Schachttiefe_ist = 1.2f;
    s1.Schachttiefe_min = 1.25f;
    s2.Schachttiefe_ist = 1.5f;
    s2.Schachttiefe_min = 1.75f;
    Rechnen(projekt);

    const QStringList z = Zeilen(projekt.Haltung(1, 1).Berechnungsprotokoll);
    const QStringList soll = {
        QString(),
        QStringLiteral("minimal eingegebene Schachttiefe Schacht 'S1': 1.200 m"),
        QStringLiteral("minimal berechnete Schachttiefe Schacht 'S1': 1.250 m"),
        QStringLiteral("Die minimal eingegebene Schachttiefe ist kleiner als die minimale berechnete Schachttiefe!"),
        QStringLiteral("{RB}Bitte überprüfen Sie die eingegebenen Schachttiefen!"),
        QString(),
        QStringLiteral("minimal eingegebene Schachttiefe 'S2': 1.500 m"),
        QStringLiteral("Die minimal eingegebene Schachttiefe ist kleiner als die berechnete minimale Schachttiefe!"),
        QStringLiteral("{RB}Bitte überprüfen Sie die eingegebenen Schachttiefen!"),
        QString(),
        QStringLiteral("{U}Anfangs-Schacht 'S1'"),
    };
    // after the empty line that closes the minimum length (lines 1-5)
    EXPECT_EQ(z.mid(5, soll.size()), soll);

    // equal depths: no warning
    s1.Schachttiefe_ist = 1.25f;
    s2.Schachttiefe_ist = 1.75f;
    // The step appends to the protocol, so without clearing it the warnings of the first run would
    // still be found below.
    projekt.Haltung(1, 1).Berechnungsprotokoll.Leeren();
    Rechnen(projekt);
    EXPECT_FALSE(projekt.Haltung(1, 1).Berechnungsprotokoll.Text().contains(QStringLiteral("Schachttiefe")));
    // Without a warning its leading empty line is gone too, and the heading follows the five lines
    // of the minimum length at once.
    EXPECT_EQ(Zeilen(projekt.Haltung(1, 1).Berechnungsprotokoll)[5], QStringLiteral("{U}Anfangs-Schacht 'S1'"));
}

// The stored count must not be relied on for access to the sections. The one that exists is still
// worked: 20 - 2.0/2 - 2.0/2 = 18.
TEST(VolumenRahmen, BeschädigterStrangOhneAbsturz)
{
    Projekt projekt = Ein_Abschnitt(20.0f);
    projekt.Strang(1).Anzahl_Haltung = 3;  // holds one section only
    Rechnen(projekt);
    EXPECT_FLOAT_EQ(projekt.Haltung(1, 1).red_Länge, 18.0f);
}

TEST(VolumenRahmen, MehrereSträngeUndLeererStrang)
{
    Projekt projekt = Ein_Abschnitt(20.0f);
    projekt.Strang_Array.push_back(Strang_Daten{});  // no sections
    // A copy of the strand, so it outlives the temporary project and can be given its own length.
    Strang_Daten dritter = Strang_Projekt(1).Strang(1);
    dritter.Haltungen(1).Länge = 30.0f;
    projekt.Strang_Array.push_back(dritter);
    Rechnen(projekt);
    EXPECT_FLOAT_EQ(projekt.Haltung(1, 1).red_Länge, 18.0f);
    // 30 - 1 - 1: the empty second strand neither stops the step nor shifts the numbering of the
    // third.
    EXPECT_FLOAT_EQ(projekt.Haltung(3, 1).red_Länge, 28.0f);
}

}  // namespace

}  // namespace volumen_rahmen_test
