// Inserting and deleting manholes in a line of three sections (manholes
// 40A..40D, sections H1..H3): the order of manholes and sections afterwards,
// the section shown, the new records' resets, the pair completion at the
// line ends, and the refusals.
#include "editor/Schachtkette.h"
#include "project/Projektdatei.h"
#include "editor/tests/seite_fixture.h"

#include <string>
#include <vector>

namespace schachtkette_test {

namespace {

std::vector<std::string> Schächte(const Strang_Daten& s)
{
    std::vector<std::string> v;
    for (const Schacht_Daten& m : s.Schächte) v.push_back(m.Schacht_Beschreibung.toStdString());
    return v;
}

// Tells a new section from the one it was copied from. Both have the same description, but a new
// one starts with length 0 while the fixture's are 30 long, so the copy of H2 reads "neu H2".
std::vector<std::string> Haltungen(const Strang_Daten& s)
{
    std::vector<std::string> v;
    for (const Haltung_Daten& h : s.Haltungen) v.push_back((h.Länge == 0 ? "neu " : "") + h.Beschreibung.toStdString());
    return v;
}

}  // namespace

class Kette_Test : public Seite_Fixture {
protected:
    // These parameters differ from what the fixture puts into the records, for instance 0.4
    // against an SA of 0.3 and 60 against a BW of 90. Only so can a test tell a default taken from
    // the project from a value copied from the neighbour.
    void SetUp() override
    {
        Seite_Fixture::SetUp();
        for (int32_t i = 1; i <= 3; ++i) H(i).Beschreibung = QStringLiteral("H%1").arg(i);
        projekt.Parameter.Straßenaufbau = 0.4f;
        projekt.Parameter.Oberfläche_Verfüllung = 0.45f;
        projekt.Parameter.Abdeckung = 0.35f;
        projekt.Parameter.Böschungswinkel = 60;
        projekt.Parameter.Verbaudicke = 0.12f;
        projekt.Parameter.Wandstärke = 0.2f;
        projekt.Parameter.Arbeitsraum = 0.6f;
        projekt.Parameter.S_Verbaudicke = 0.14f;
        projekt.Parameter.Zusätzliche_Tiefe = 0.25f;
        projekt.Parameter.S_Böschungswinkel = 70;
        projekt.Parameter.Sauberkeitsschicht = 0.05f;
        projekt.Parameter.Frostschutzschicht = 0.3f;
    }
};

// k is the section shown. The A kinds place the new manhole beside its start manhole k, the E
// kinds beside its end manhole k + 1. Inserting after the start or before the end of section 2
// gives the same chain, yet the section shown differs: 2 runs from 40B to the new manhole, 3 from
// the new manhole to 40C.
TEST_F(Kette_Test, InsertTable)
{
    const std::string N = "neuer Schacht";
    struct Fall {
        Einfügen_Art art;
        int32_t k;
        std::vector<std::string> schächte;
        std::vector<std::string> haltungen;
        int32_t current;
    };
    const Fall fälle[] = {
        {Einfügen_Art::A_neu_vor, 2, {"40A", N, "40B", "40C", "40D"}, {"H1", "neu H2", "H2", "H3"}, 2},
        {Einfügen_Art::A_neu_nach, 2, {"40A", "40B", N, "40C", "40D"}, {"H1", "H2", "neu H2", "H3"}, 2},
        {Einfügen_Art::E_neu_vor, 2, {"40A", "40B", N, "40C", "40D"}, {"H1", "H2", "neu H2", "H3"}, 3},
        {Einfügen_Art::E_neu_nach, 2, {"40A", "40B", "40C", N, "40D"}, {"H1", "H2", "neu H2", "H3"}, 3},
        {Einfügen_Art::A_neu_vor, 1, {N, "40A", "40B", "40C", "40D"}, {"neu H1", "H1", "H2", "H3"}, 1},
        {Einfügen_Art::E_neu_nach, 3, {"40A", "40B", "40C", "40D", N}, {"H1", "H2", "H3", "neu H3"}, 4},
    };
    for (const Fall& f : fälle) {
        // Called again by hand, because the test framework runs it once per test, not per case.
        // Without it the second case would start from the four sections the first one left.
        SetUp();
        // One number names the case in a failure message: the kind times ten plus the section.
        SCOPED_TRACE(static_cast<int>(f.art) * 10 + f.k);
        L1().Current_Index = f.k;
        ASSERT_EQ(Schacht_Einfügen(projekt, 1, f.k, f.art), Ketten_Ergebnis::Ausgeführt);
        EXPECT_EQ(L1().Anzahl_Haltung, 4);
        EXPECT_EQ(Schächte(L1()), f.schächte);
        EXPECT_EQ(Haltungen(L1()), f.haltungen);
        EXPECT_EQ(L1().Current_Index, f.current);
        // The section shown runs between the pressed manhole and the new one.
        const int32_t c = L1().Current_Index;
        EXPECT_TRUE(M(c).Schacht_Beschreibung == QStringLiteral("neuer Schacht") ||
                    M(c + 1).Schacht_Beschreibung == QStringLiteral("neuer Schacht"));
    }
}

// Section 2 and its start manhole serve as the template. They first get values unlike the
// defaults, such as Bauteil 7, DP_SA_Prozent 20 and Verbau 0, so a reset that is left out shows up
// as a copied value.
TEST_F(Kette_Test, NewSectionAndManholeTakeTheDefaults)
{
    H(2).Material = QStringLiteral("PVC");
    H(2).GB = 1.1f;
    H(2).Bauteil = 7;
    H(2).Blattnummer = 3;
    H(2).HA_OZ = QStringLiteral("01.02");
    H(2).HA_OZ_Fehler = QStringLiteral("falsch");
    H(2).DP_Check = -1;
    H(2).DP_SA_Prozent = 20;
    H(2).aktiv = 0;
    H(2).Verbau = 0;
    M(2).Breite = 1.5f;
    M(2).Höhe = 2.2f;
    M(2).Abmessungen_Check = -1;
    M(2).Rechteck = -1;
    M(2).Verbau = 0;
    ASSERT_EQ(Schacht_Einfügen(projekt, 1, 2, Einfügen_Art::A_neu_nach), Ketten_Ergebnis::Ausgeführt);
    // Inserting after the start manhole of section 2 puts the new section and the new manhole both
    // at position 3; section 2 and manhole 2 keep their places.
    const Haltung_Daten& h = H(3);
    EXPECT_EQ(h.Länge, 0.0f);
    EXPECT_EQ(h.SA, 0.4f);
    EXPECT_EQ(h.SA_Verfüllung, 0.45f);
    EXPECT_EQ(h.AD, 0.35f);
    EXPECT_EQ(h.BW, 60.0f);
    EXPECT_EQ(h.VD, 0.12f);
    EXPECT_EQ(h.Verbau, 1);
    // Neither the fixture's 0.15 nor one of the parameters given in SetUp, so this default is not
    // copied from the template.
    EXPECT_EQ(h.uB, 0.1f);
    EXPECT_EQ(h.aktiv, -1);
    EXPECT_EQ(h.DP_Check, 0);
    EXPECT_EQ(h.DP_GA, 0);
    EXPECT_EQ(h.DP_GA_Prozent, 100.0f);
    EXPECT_EQ(h.DP_SA, 1);
    EXPECT_EQ(h.DP_SA_Prozent, 100.0f);
    EXPECT_EQ(h.DP_S_FS_Prozent, 100.0f);
    EXPECT_EQ(h.Bauteil, 0);
    EXPECT_EQ(h.Blattnummer, 0);
    EXPECT_TRUE(h.HA_OZ.isEmpty());
    EXPECT_TRUE(h.HA_OZ_Fehler.isEmpty());
    // Inputs kept from the section it was made of.
    EXPECT_EQ(h.Material, QStringLiteral("PVC"));
    EXPECT_EQ(h.GB, 1.1f);
    EXPECT_EQ(h.Beschreibung, QStringLiteral("H2"));
    // The old section itself is unchanged.
    EXPECT_EQ(H(2).Länge, 30.0f);
    EXPECT_EQ(H(2).Bauteil, 7);

    const Schacht_Daten& m = M(3);
    EXPECT_EQ(m.Schacht_Beschreibung, QStringLiteral("neuer Schacht"));
    // Levels and depths are not inherited. The template manhole has 100 for cover and ground, 97.5
    // for the inverts and 2.5 for the depths, and each of them must be 0 in the new one.
    for (float v : {m.Deckelhöhe, m.Geländehöhe, m.Straßenaufbau, m.Sohlhöhe_an, m.Sohlhöhe_ab, m.Schachttiefe_an,
                    m.Schachttiefe_ab})
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(m.Abmessungen_Check, 0);
    EXPECT_EQ(m.Rechteck, 0);
    EXPECT_EQ(m.Verbau, 1);
    EXPECT_EQ(m.WD, 0.2f);
    EXPECT_EQ(m.AR, 0.6f);
    EXPECT_EQ(m.VD, 0.14f);
    EXPECT_EQ(m.zT, 0.25f);
    EXPECT_EQ(m.BW, 70.0f);
    EXPECT_EQ(m.Sauber, 0.05f);
    EXPECT_EQ(m.Frost, 0.3f);
    // Kept from the template, the start manhole.
    EXPECT_EQ(m.Breite, 1.5f);
    EXPECT_EQ(m.Höhe, 2.2f);
    EXPECT_EQ(m.V_Check, -1);
}

// A manhole at a line end becomes an inner one when another is put outside it, and then needs a
// value on both sides. The empty side is filled from the other: 40A has outflow 97.25 and depth
// 2.75, and gets the same as inflow.
TEST_F(Kette_Test, LineEndsGetBothSidesOfTheirInvertAndDepth)
{
    // The first manhole has only its outflow side, the last only its inflow.
    M(1).Sohlhöhe_an = 0;
    M(1).Schachttiefe_an = 0;
    M(1).Sohlhöhe_ab = 97.25f;
    M(1).Schachttiefe_ab = 2.75f;
    M(4).Sohlhöhe_ab = 0;
    M(4).Schachttiefe_ab = 0;
    M(4).Sohlhöhe_an = 96.5f;
    M(4).Schachttiefe_an = 3.5f;
    ASSERT_EQ(Schacht_Einfügen(projekt, 1, 1, Einfügen_Art::A_neu_vor), Ketten_Ergebnis::Ausgeführt);
    EXPECT_EQ(M(2).Schacht_Beschreibung, QStringLiteral("40A"));
    EXPECT_EQ(M(2).Sohlhöhe_an, 97.25f);
    EXPECT_EQ(M(2).Schachttiefe_an, 2.75f);
    // The new manhole at the end gets no such completion; its values wait for input.
    EXPECT_EQ(M(1).Sohlhöhe_an, 0.0f);
    EXPECT_EQ(M(1).Schachttiefe_ab, 0.0f);
    // The line has four sections by now, so 4 is the last one. The new manhole becomes number 6
    // and 40D stays at 5, now with a section on either side.
    ASSERT_EQ(Schacht_Einfügen(projekt, 1, 4, Einfügen_Art::E_neu_nach), Ketten_Ergebnis::Ausgeführt);
    EXPECT_EQ(M(5).Schacht_Beschreibung, QStringLiteral("40D"));
    EXPECT_EQ(M(5).Sohlhöhe_ab, 96.5f);
    EXPECT_EQ(M(5).Schachttiefe_ab, 3.5f);
    EXPECT_EQ(L1().Current_Index, 5);
    // A value already on the other side is never overwritten.
    M(3).Sohlhöhe_an = 98;
    ASSERT_EQ(Schacht_Einfügen(projekt, 1, 2, Einfügen_Art::A_neu_nach), Ketten_Ergebnis::Ausgeführt);
    EXPECT_EQ(M(2).Sohlhöhe_an, 97.25f);
}

// Section k goes whichever side is chosen; the side only decides which manhole goes with it, k for
// Anfang and k + 1 for Ende. The section shown keeps its number, which then means the following
// section, unless the last was deleted: from 3 it steps back to 2.
TEST_F(Kette_Test, DeleteTable)
{
    struct Fall {
        Lösch_Seite seite;
        int32_t k;
        std::vector<std::string> schächte;
        std::vector<std::string> haltungen;
        int32_t current;
    };
    const Fall fälle[] = {
        {Lösch_Seite::Anfang, 2, {"40A", "40C", "40D"}, {"H1", "H3"}, 2},
        {Lösch_Seite::Ende, 2, {"40A", "40B", "40D"}, {"H1", "H3"}, 2},
        {Lösch_Seite::Anfang, 1, {"40B", "40C", "40D"}, {"H2", "H3"}, 1},
        {Lösch_Seite::Ende, 3, {"40A", "40B", "40C"}, {"H1", "H2"}, 2},
        {Lösch_Seite::Anfang, 3, {"40A", "40B", "40D"}, {"H1", "H2"}, 2},
    };
    for (const Fall& f : fälle) {
        SetUp();
        SCOPED_TRACE(static_cast<int>(f.seite) * 10 + f.k);
        L1().Current_Index = f.k;
        ASSERT_EQ(Schacht_Löschen(projekt, 1, f.k, f.seite), Ketten_Ergebnis::Ausgeführt);
        EXPECT_EQ(L1().Anzahl_Haltung, 2);
        EXPECT_EQ(Schächte(L1()), f.schächte);
        EXPECT_EQ(Haltungen(L1()), f.haltungen);
        EXPECT_EQ(L1().Current_Index, f.current);
    }
}

// A line keeps at least one section with its two manholes, so this refusal has a result of its
// own. A line or section that does not exist gives Ungültig instead.
TEST_F(Kette_Test, TheOnlySectionOfALineIsNeverDeleted)
{
    Strang_Daten& s = projekt.Strang(2);
    EXPECT_EQ(Schacht_Löschen(projekt, 2, 1, Lösch_Seite::Anfang), Ketten_Ergebnis::Letzte_Haltung);
    EXPECT_EQ(Schacht_Löschen(projekt, 2, 1, Lösch_Seite::Ende), Ketten_Ergebnis::Letzte_Haltung);
    EXPECT_EQ(s.Anzahl_Haltung, 1);
    EXPECT_EQ(s.Schächte.size(), 2u);
    EXPECT_EQ(s.Current_Index, 1);
    EXPECT_EQ(Schacht_Löschen(projekt, 3, 1, Lösch_Seite::Ende), Ketten_Ergebnis::Ungültig);
    EXPECT_EQ(Schacht_Löschen(projekt, 1, 4, Lösch_Seite::Ende), Ketten_Ergebnis::Ungültig);
}

TEST_F(Kette_Test, AFullLineIsRefusedAndUnchanged)
{
    Strang_Daten& s = projekt.Strang(2);
    // Filled exactly to the limit, so the next insert is the first one too many. There is one
    // manhole more than sections, which the size check below counts in.
    Strang_Dimensionieren(s, Strang_Max_Haltungen);
    s.Current_Index = 100;
    const auto r = Schacht_Einfügen(projekt, 2, 100, Einfügen_Art::E_neu_vor);
    EXPECT_EQ(r, Ketten_Ergebnis::Strang_Voll);
    EXPECT_EQ(s.Anzahl_Haltung, Strang_Max_Haltungen);
    EXPECT_EQ(s.Schächte.size(), static_cast<std::size_t>(Strang_Max_Haltungen + 1));
    EXPECT_EQ(s.Current_Index, 100);
    EXPECT_TRUE(Ketten_Meldung(r).contains(QStringLiteral("32766")));
    // One below the limit still takes one more.
    EXPECT_EQ(Schacht_Löschen(projekt, 2, 1, Lösch_Seite::Ende), Ketten_Ergebnis::Ausgeführt);
    EXPECT_EQ(Schacht_Einfügen(projekt, 2, 1, Einfügen_Art::E_neu_vor), Ketten_Ergebnis::Ausgeführt);
    EXPECT_EQ(s.Anzahl_Haltung, Strang_Max_Haltungen);
}

TEST_F(Kette_Test, AFullProjectIsRefusedAndUnchanged)
{
    // The other lines' counts alone decide; their records are not read.
    projekt.Strang_Array.resize(6);
    // These lines get a count but no records to match, so a check that walked through their
    // sections would read past the end.
    for (int32_t n = 3; n <= 6; ++n) projekt.Strang(n).Anzahl_Haltung = 25000;
    projekt.Strang(6).Anzahl_Haltung = static_cast<int16_t>(Projektdatei_Max_Haltungen - 3 * 25000 - 3 - 1);
    const auto r = Schacht_Einfügen(projekt, 1, 1, Einfügen_Art::A_neu_nach);
    EXPECT_EQ(r, Ketten_Ergebnis::Projekt_Voll);
    EXPECT_EQ(L1().Anzahl_Haltung, 3);
    EXPECT_EQ(Schächte(L1()), (std::vector<std::string>{"40A", "40B", "40C", "40D"}));
    EXPECT_TRUE(Ketten_Meldung(r).contains(QStringLiteral("100000")));
    // With room for one more it goes in.
    projekt.Strang(6).Anzahl_Haltung -= 1;
    EXPECT_EQ(Schacht_Einfügen(projekt, 1, 1, Einfügen_Art::A_neu_nach), Ketten_Ergebnis::Ausgeführt);
}

}  // namespace schachtkette_test
