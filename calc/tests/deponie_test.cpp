// Soil disposal by part volumes and by the total volume.
#include "calc/Deponie.h"
#include "calc/tests/volumen_fixture.h"

#include <gtest/gtest.h>

namespace deponie_test {

using namespace volumen_test;

namespace {

// A line of n sections whose volume-stage results are set by hand; the
// project's disposal switches are on with the percentages of a new project.
Projekt Deponie_Projekt(int n)
{
    // Strang_Projekt supplies the line and its n sections; only the disposal block is changed
    // here, through a reference into the same record.
    Projekt projekt = Strang_Projekt(n);
    Deponie_Parameter& d = projekt.Deponie;
    d.Berechnung = 1;
    // Each zone has its own switch, and S_SA to S_SS are the ones for the manholes. S_AS governs
    // the manhole main excavation, which the log calls DP_S_HA, so the field and log names do not
    // match letter for letter.
    d.SA = d.HV = d.LZ = d.BV = d.S_SA = d.S_AS = d.S_FS = d.S_SS = 1;
    d.SA_Prozent = d.HV_Prozent = d.LZ_Prozent = d.BV_Prozent = 100;
    d.S_SA_Prozent = d.S_AS_Prozent = d.S_FS_Prozent = d.S_SS_Prozent = d.GA_Prozent = 100;
    // GA chooses the method: 0 works through the part volumes, 1 takes a share of the total
    // excavation. GA_Prozent therefore has no effect until a test sets GA to 1.
    d.GA = 0;
    return projekt;
}

// Trench zones 2.5 + 12.25 + 4 + 1.5 = 20.25 (exact in binary), manhole
// zones 1.12 + 10.4 + 0.35 + 1.35 = 13.22.
void Volumen_Setzen(Haltung_Daten& h)
{
    h.V_H_OA = 2.5f;
    h.V_HV = 12.25f;
    h.V_LZ_A = 4.0f;
    h.V_Aus_BV = 1.5f;
    // Has to equal the sum of the four trench zones above. If it differs, the log gains extra
    // lines about a rounding difference and the line-by-line comparison no longer fits.
    h.V_Aushub_Haltung = 20.25f;
    h.V_S_OA = 1.12f;
    h.V_S_HA = 10.4f;
    h.V_Sauber = 0.35f;
    h.V_Frost = 1.35f;
    h.Aushub_Schacht = 13.22f;
    // 20.25 + 13.22. The stage looks at this total to decide whether there is anything to do, so a
    // test that leaves it at 0 gets no log at all.
    h.V_Aushub_Gesamt = 33.47f;
}

// The decimals set here affect how percentages are printed: 1 gives "100.0%", 2 gives "100.00%".
// Volumes keep three decimals either way.
Berechnung_Kontext Kontext(int16_t dezimalen = 1)
{
    Berechnung_Kontext k;
    k.DP_Dezimalstellen = dezimalen;
    return k;
}

// Runs the disposal stage over the whole project with a fresh context per call. Nothing is
// returned; the tests read V_DP and Berechnungsprotokoll from the section records afterwards.
void Rechnen(Projekt& projekt, int16_t dezimalen = 1)
{
    Berechnung_Kontext k = Kontext(dezimalen);
    Sub_Berechnung_DP(projekt, k);
}

// Mixes full, partial and switched-off zones so that both forms of the share line appear for
// trench and manholes. The surface zones stay at 100 %, V_BV and V_S_SS are left out, and the
// others get percentages that differ from each other, so a swapped percentage would show.
TEST(Deponie, TeilvolumenProtokollZeileFürZeile)
{
    Projekt projekt = Deponie_Projekt(1);
    Deponie_Parameter& d = projekt.Deponie;
    d.HV_Prozent = 80;
    d.LZ_Prozent = 50;
    d.BV = 0;
    d.S_AS_Prozent = 75;
    d.S_SS = 0;
    d.S_FS_Prozent = 10;
    Haltung_Daten& h = projekt.Haltung(1, 1);
    Volumen_Setzen(h);
    // Text from an earlier stage. The disposal lines must be appended behind it, not replace it.
    h.Berechnungsprotokoll = QStringLiteral("Volumen\r\n");
    Rechnen(projekt);

    // Compared by position, so the blank lines count too. The order is: volumes of the trench
    // zones, volumes of the manhole zones, a check of both totals, then the eight shares and their
    // sum.
    const QStringList soll = {
        QString(),
        QString(),
        QString(),
        // tab-stop line: no part computed before in this run
        QStringLiteral("{TAB_INIT}Anteil Volumen Oberfläche (Aushub) Haltungsbereich "
                       "(DP_H_OA)=100.0%*V_H_OA=100.0/100*2.500=<TAB>0.000 m³"),
        QStringLiteral("{BU}Berechnung Bodentransport und -deponie über Teil-Aushubmassen"),
        QString(),
        QStringLiteral("{U}Haltung"),
        QString(),
        QStringLiteral("Volumen Oberfläche (Aushub) Haltungsbereich (V_H_OA):<TAB>2.500 m³"),
        QStringLiteral("Hauptaushub Haltungsbereich (V_HV):<TAB>12.250 m³"),
        QStringLiteral("Leitungszone Haltungsbereich (V_LZ_A):<TAB>4.000 m³"),
        QStringLiteral("{UN}Bodenverbesserung Haltungsbereich (V_BV):<TAB>1.500 m³"),
        // 2.5 + 12.25 + 4 + 1.5 = 20.25 = V_H_GA
        QStringLiteral("Gesamtaushub Haltungsbereich (V_H_GA):<TAB>20.250 m³"),
        QString(),
        QStringLiteral("{U}Schächte"),
        QString(),
        QStringLiteral("Volumen Oberfläche (Aushub) Schachtbereich (V_S_OA):<TAB>1.120 m³"),
        QStringLiteral("Hauptaushub Schachtbereich (V_S_HA):<TAB>10.400 m³"),
        QStringLiteral("Sauberkeitsschicht Schachtbereich (V_S_SS):<TAB>0.350 m³"),
        QStringLiteral("{UN}Frostschutz Schachtbereich (V_S_FS):<TAB>1.350 m³"),
        QStringLiteral("Gesamtaushub Schachtbereich (V_S_GA):<TAB>13.220 m³"),
        QString(),
        QStringLiteral("{U}Kontrolle"),
        QString(),
        QStringLiteral("Gesamtaushub Haltungsbereich (V_H_GA):<TAB>20.250 m³"),
        QStringLiteral("{UN}Gesamtaushub Schachtbereich (V_S_GA):<TAB>13.220 m³"),
        QStringLiteral("Gesamtaushub (V_GA):<TAB>33.470 m³"),
        QString(),
        QStringLiteral("{U}Berechung Deponie"),
        QString(),
        QStringLiteral(
            "Anteil Volumen Oberfläche (Aushub) Haltungsbereich (DP_H_OA)=100.0%*V_H_OA=100.0/100*2.500=<TAB>2.500 m³"),
        // 0.8 * 12.25 = 9.8
        QStringLiteral("Anteil Hauptaushub Haltungsbereich (DP_H_HV)=80.0%*V_HV=80.0/100*12.250=<TAB>9.800 m³"),
        // 0.5 * 4 = 2
        QStringLiteral("Anteil Leitungszone Haltungsbereich (DP_H_LZ_A)=50.0%*V_LZ_A=50.0/100*4.000=<TAB>2.000 m³"),
        QStringLiteral("Anteil Bodenverbesserung Haltungsbereich (DP_H_BV) wird nicht berücksichtigt=<TAB>0.000 m³"),
        QStringLiteral(
            "Anteil Volumen Oberfläche (Aushub) Schachtbereich (DP_S_OA)=100.0%*V_OA=100.0/100*1.120=<TAB>1.120 m³"),
        // 0.75 * 10.4 = 7.8
        QStringLiteral("Anteil Hauptaushub Schachtbereich (DP_S_HA)=75.0%*V_S_HA=75.0/100*10.400=<TAB>7.800 m³"),
        QStringLiteral("Anteil Sauberkeitsschicht Schachtbereich (DP_S_SS) wird nicht berücksichtigt=<TAB>0.000 m³"),
        // 0.1 * 1.35 = 0.135
        QStringLiteral(
            "{UN}Anteil Frostschutzschicht Schachtbereich (DP_S_FS)=10.0%*V_S_FS=10.0/100*1.350=<TAB>0.135 m³"),
        // 2.5 + 9.8 + 2 + 1.12 + 7.8 + 0.135 = 23.355
        QStringLiteral("Volumen Bodendeponie (V_DP):<TAB>23.355 m³"),
        QString(),
    };
    const QStringList ist = Neue_Zeilen(h.Berechnungsprotokoll, QStringLiteral("Volumen\r\n"));
    // Stops at the shorter list so that neither index runs past its end. The sizes are compared
    // separately below, which still reports missing or surplus lines after the differing ones have
    // been listed.
    for (qsizetype i = 0; i < std::min(soll.size(), ist.size()); ++i) EXPECT_EQ(ist[i], soll[i]) << "line " << i + 1;
    EXPECT_EQ(ist.size(), soll.size());
    EXPECT_TRUE(h.Berechnungsprotokoll.Text().startsWith(QStringLiteral("Volumen\r\n")));
    // Compared as text with three decimals, because a float sum of six shares need not hit the
    // literal 23.355f to the last bit.
    EXPECT_EQ(Str_Format_Dec(h.V_DP, 3), QStringLiteral("23.355"));
}

// Only one zone has a volume, so V_DP is that single share: 0.8 * 12.345 = 9.876. The other zones
// are still switched on at 100 % but add 0.
TEST(Deponie, AchtzigProzentVon12345)
{
    Projekt projekt = Deponie_Projekt(1);
    projekt.Deponie.HV_Prozent = 80;
    Haltung_Daten& h = projekt.Haltung(1, 1);
    h.V_HV = 12.345f;
    // Both totals follow the single zone: the trench total so that no rounding difference is
    // logged, the overall total so that the section is calculated at all.
    h.V_Aushub_Haltung = 12.345f;
    h.V_Aushub_Gesamt = 12.345f;
    Rechnen(projekt);
    EXPECT_TRUE(Zeilen(h.Berechnungsprotokoll)
                    .contains(QStringLiteral(
                        "Anteil Hauptaushub Haltungsbereich (DP_H_HV)=80.0%*V_HV=80.0/100*12.345=<TAB>9.876 m³")));
    EXPECT_EQ(h.V_DP, 9.876f);
}

// A main excavation that is not counted is logged under DP_H_HA, while the counted one appears as
// DP_H_HV. The whole line is matched, so the two labels cannot be merged without breaking a test.
TEST(Deponie, NichtGezähltNenntHauptaushubDPHHA)
{
    Projekt projekt = Deponie_Projekt(1);
    projekt.Deponie.HV = 0;
    Haltung_Daten& h = projekt.Haltung(1, 1);
    Volumen_Setzen(h);
    Rechnen(projekt);
    EXPECT_TRUE(Zeilen(h.Berechnungsprotokoll)
                    .contains(QStringLiteral(
                        "Anteil Hauptaushub Haltungsbereich (DP_H_HA) wird nicht berücksichtigt=<TAB>0.000 m³")));
}

// GA stays 0, so the part-volume method still runs and logs one line per zone even though none is
// counted. The result is a sum of 0, not a skipped section.
TEST(Deponie, AlleSchalterAusAchtNullzeilen)
{
    Projekt projekt = Deponie_Projekt(1);
    Deponie_Parameter& d = projekt.Deponie;
    d.SA = d.HV = d.LZ = d.BV = d.S_SA = d.S_AS = d.S_FS = d.S_SS = 0;
    Haltung_Daten& h = projekt.Haltung(1, 1);
    Volumen_Setzen(h);
    Rechnen(projekt);
    const QStringList z = Zeilen(h.Berechnungsprotokoll);
    EXPECT_EQ(z.filter(QStringLiteral(" wird nicht berücksichtigt=<TAB>0.000 m³")).size(), 8);
    EXPECT_TRUE(z.contains(QStringLiteral("Volumen Bodendeponie (V_DP):<TAB>0.000 m³")));
    EXPECT_EQ(h.V_DP, 0.0f);
}

// The zones add up to 10.0004 but the stored trench total is 10.0. The gap of 0.0004 prints as
// 0.000 and is still reported, so the check does not depend on the printed figures being
// different.
TEST(Deponie, RundungsdifferenzNurGemeldet)
{
    Projekt projekt = Deponie_Projekt(1);
    Haltung_Daten& h = projekt.Haltung(1, 1);
    h.V_H_OA = 10.0004f;  // trench zones add up to 10.0004
    h.V_Aushub_Haltung = 10.0f;
    h.V_Aushub_Gesamt = 10.0f;
    Rechnen(projekt);
    const QStringList z = Zeilen(h.Berechnungsprotokoll);
    const qsizetype i = z.indexOf(QStringLiteral("{UN}Bodenverbesserung Haltungsbereich (V_BV):<TAB>0.000 m³"));
    // indexOf gives -1 when the line is missing, and mid would then compare from the start of the
    // log. Stopping here keeps the failure readable.
    ASSERT_GT(i, 0);
    const QStringList soll = {
        QStringLiteral("Gesamtaushub Haltungsbereich (V_H_GA):<TAB>10.000 m³"),
        QString(),
        QStringLiteral("Gesamtaushub Haltungsbereich berechnet (V_H_GA):<TAB>10.000 m³"),
        QString(),
        QStringLiteral("Die rundungsbedingte Differenz beträgt 0.000 m³ und wird bei den weiteren Berechnungen nicht "
                       "berücksichtigt!"),
        QString(),
        QStringLiteral("{U}Schächte"),
    };
    EXPECT_EQ(z.mid(i + 1, soll.size()), soll);
    // 100 % of the zone, 10.0004 rounded
    EXPECT_EQ(h.V_DP, 10.0f);
}

// The zone volumes are not set, so the result can come only from V_Aushub_Gesamt. At 100 % the
// 12.3456 is rounded to 12.346 both in the log and in V_DP.
TEST(Deponie, GesamtvolumenProtokoll)
{
    Projekt projekt = Deponie_Projekt(1);
    projekt.Deponie.GA = 1;
    Haltung_Daten& h = projekt.Haltung(1, 1);
    h.V_Aushub_Gesamt = 12.3456f;
    Rechnen(projekt);
    const QStringList soll = {
        QString(),
        QString(),
        QString(),
        QStringLiteral("{BU}Berechnung Bodentransport und -deponie über Gesamt-Aushubmassen"),
        QString(),
        QStringLiteral("Gesamtaushub (V_GA): <TAB>12.346 m³"),
        QString(),
        QStringLiteral("davon 100.0% auf die Bodendeponie"),
        // 100 % of 12.3456, rounded before it is stored
        QStringLiteral("Volumen Bodendeponie (V_DP)=100.0%*V_GA=100.0/100*12.346=<TAB>12.346 m³"),
        QString(),
    };
    EXPECT_EQ(Neue_Zeilen(h.Berechnungsprotokoll, QString()), soll);
    EXPECT_EQ(h.V_DP, 12.346f);
}

TEST(Deponie, EigeneEinstellungenDesAbschnitts)
{
    // The project computes by total volume at 100 %; section 1 has its own
    // settings: part volumes, only the main excavation at 50 %.
    Projekt projekt = Deponie_Projekt(2);
    projekt.Deponie.GA = 1;
    Haltung_Daten& h1 = projekt.Haltung(1, 1);
    Haltung_Daten& h2 = projekt.Haltung(1, 2);
    Volumen_Setzen(h1);
    Volumen_Setzen(h2);
    // With DP_Check on, the section's own DP_ fields replace the project's, including the choice
    // of method in DP_GA. Section 2 does not set it and so keeps the project settings.
    h1.DP_Check = 1;
    h1.DP_GA = 0;
    h1.DP_GA_Prozent = 100;
    h1.DP_HV = 1;
    h1.DP_HV_Prozent = 50;
    Rechnen(projekt, 2);
    // 0.5 * 12.25 = 6.125
    EXPECT_EQ(h1.V_DP, 6.125f);
    EXPECT_TRUE(Zeilen(h1.Berechnungsprotokoll)
                    .contains(QStringLiteral(
                        "Anteil Hauptaushub Haltungsbereich (DP_H_HV)=50.00%*V_HV=50.00/100*12.250=<TAB>6.125 m³")));
    // Eight zones less the main excavation. The section's other switches are not touched by this
    // test and count as off, although the project's are all on.
    EXPECT_EQ(Zeilen(h1.Berechnungsprotokoll).filter(QStringLiteral(" wird nicht berücksichtigt=")).size(), 7);
    // section 2 follows the project: 100 % of 33.47
    EXPECT_EQ(h2.V_DP, 33.47f);
    EXPECT_TRUE(Zeilen(h2.Berechnungsprotokoll).contains(QStringLiteral("davon 100.00% auf die Bodendeponie")));
}

// The tab-stop line is written before the first share of a section is calculated, so its volume is
// whatever the run calculated last. In the first section that is 0.000; here it is carried over
// from section 1.
TEST(Deponie, TabStoppZeileZeigtDenZuletztBerechnetenAnteil)
{
    Projekt projekt = Deponie_Projekt(2);
    projekt.Deponie.S_FS_Prozent = 10;
    Volumen_Setzen(projekt.Haltung(1, 1));
    Volumen_Setzen(projekt.Haltung(1, 2));
    // Makes the text of section 2 differ from that of section 1. The trench zones now add up to
    // 20.75 against a stored 20.25, but the lines this causes come after the one checked.
    projekt.Haltung(1, 2).V_H_OA = 3.0f;
    Rechnen(projekt);
    // the last part of section 1 is its frost layer: 0.1 * 1.35 = 0.135
    EXPECT_EQ(Zeilen(projekt.Haltung(1, 2).Berechnungsprotokoll)[3],
              QStringLiteral("{TAB_INIT}Anteil Volumen Oberfläche (Aushub) Haltungsbereich "
                             "(DP_H_OA)=100.0%*V_H_OA=100.0/100*3.000=<TAB>0.135 m³"));
}

// The total decides, not the zones: V_HV is 5 but V_Aushub_Gesamt is 0. The old V_DP must be
// cleared so that no stale volume remains, while the log stays exactly as it was.
TEST(Deponie, OhneAushubKeineZeilen)
{
    Projekt projekt = Deponie_Projekt(1);
    Haltung_Daten& h = projekt.Haltung(1, 1);
    h.V_DP = 7.0f;  // from an earlier run
    h.V_HV = 5.0f;
    h.V_Aushub_Gesamt = 0.0f;
    h.Berechnungsprotokoll = QStringLiteral("x\r\n");
    Rechnen(projekt);
    EXPECT_EQ(h.V_DP, 0.0f);
    EXPECT_EQ(h.Berechnungsprotokoll, QStringLiteral("x\r\n"));
}

// The project switch overrides everything else: the volumes are filled in, yet neither a result
// nor a log line may appear.
TEST(Deponie, BerechnungAusTutNichts)
{
    Projekt projekt = Deponie_Projekt(1);
    projekt.Deponie.Berechnung = 0;
    Haltung_Daten& h = projekt.Haltung(1, 1);
    Volumen_Setzen(h);
    h.aktiv = 0;
    Rechnen(projekt);
    EXPECT_EQ(h.V_DP, 0.0f);
    EXPECT_TRUE(h.Berechnungsprotokoll.isEmpty());
}

// Both the line and the section are inactive and still get the full result, so this stage does not
// filter by aktiv. A caller that wants only active sections has to select them itself.
TEST(Deponie, InaktiveAbschnitteWieAktive)
{
    Projekt projekt = Deponie_Projekt(1);
    projekt.Strang(1).aktiv = 0;
    Haltung_Daten& h = projekt.Haltung(1, 1);
    h.aktiv = 0;
    Volumen_Setzen(h);
    Rechnen(projekt);
    // every zone at 100 %: 20.25 + 13.22
    EXPECT_EQ(Str_Format_Dec(h.V_DP, 3), QStringLiteral("33.470"));
}

}  // namespace

}  // namespace deponie_test
