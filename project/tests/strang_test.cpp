/*
 * Checks what Strang_init writes into a line of a project and what it leaves as it was. The
 * fixture prepares the project's parameters and two lines; a test then fills the catalogue if it
 * needs pipe values, calls Strang_init with a line number and reads the result back through the
 * project. Parameters and catalogue have to be in place before that call, because the new sections
 * and manholes take their values from them at that moment.
 */
#include "project/Katalog.h"
#include "project/Projekt.h"
#include "project/Strang.h"

#include <gtest/gtest.h>

namespace strang_test {

namespace {

class NeuerStrang : public ::testing::Test {
protected:
    Projekt p;
    void SetUp() override
    {
        // Assigns the whole parameter set, so it has to come before the single values below, which
        // it would otherwise overwrite.
        p.Parameter = Vorgabe_Eingebaut();
        p.Parameter.Oberfläche_Verfüllung = 0.45f;
        p.Parameter.Wandstärke = 0.3f;
        p.Parameter.Zusätzliche_Tiefe = 0.4f;
        p.Parameter.Sauberkeitsschicht = 0.05f;
        p.Strang_Array.resize(2);
        p.Strang(2).aktiv = 1;
        p.Strang(2).Bezeichnung = QStringLiteral("Strang_2");
    }
};

}  // namespace

TEST_F(NeuerStrang, OneSectionBetweenTwoNewManholes)
{
    // The third and fourth values return as WD 28 and GB 1.2; PP's 9 and 1.0 would reveal the
    // wrong record.
    Material_Liste_Lesen(p.Katalog, QStringLiteral("SB 300 28 1.2 300\r\nPP 300 9 1.0 300\r\n"));
    // Leftovers of an earlier content are dropped.
    Strang_Dimensionieren(p.Strang(2), 3);
    p.Strang(2).Haltungen(1).DP_Check = 1;
    p.Strang(2).Current_Index = 3;

    Strang_init(p, 2);
    const Strang_Daten& s = p.Strang(2);
    // The line's own flag and name survive the call, unlike its sections and index.
    EXPECT_EQ(s.aktiv, 1);
    EXPECT_EQ(s.Bezeichnung, QStringLiteral("Strang_2"));
    EXPECT_EQ(s.Anzahl_Haltung, 1);
    EXPECT_EQ(s.Current_Index, 1);
    ASSERT_EQ(s.Haltungen.size(), 1u);
    // One section needs a manhole at each end. The size checks are fatal because the element
    // access below relies on them.
    ASSERT_EQ(s.Schächte.size(), 2u);

    for (const Schacht_Daten& m : s.Schächte) {
        EXPECT_EQ(m.Schacht_Beschreibung, QStringLiteral("neuer Schacht"));
        EXPECT_EQ(m.V_Check, 1);
        EXPECT_EQ(m.Verbau, 1);
        EXPECT_EQ(m.Abmessungen_Check, 0);
        EXPECT_EQ(m.Rechteck, 0);
        EXPECT_EQ(m.WD, 0);  // the project's wall thickness is not copied
        EXPECT_FLOAT_EQ(m.AR, 0.5f);
        EXPECT_EQ(m.Add_B, 0);
        EXPECT_FLOAT_EQ(m.VD, 0.15f);
        EXPECT_EQ(m.zT, 0);  // nor its additional depth
        EXPECT_FLOAT_EQ(m.Sauber, 0.05f);
        EXPECT_FLOAT_EQ(m.Frost, 0.2f);
        EXPECT_FLOAT_EQ(m.BW, 90);
    }

    const Haltung_Daten& h = s.Haltungen(1);
    EXPECT_EQ(h.Länge, 0);
    EXPECT_FLOAT_EQ(h.SA, 0.35f);
    EXPECT_FLOAT_EQ(h.SA_Verfüllung, 0.45f);
    EXPECT_EQ(h.O_Aushub_Check, 0);
    EXPECT_EQ(h.O_Verfüllung_Check, 1);
    EXPECT_FLOAT_EQ(h.AD, 0.3f);
    EXPECT_FLOAT_EQ(h.VD, 0.15f);
    EXPECT_FLOAT_EQ(h.BW, 60);
    EXPECT_EQ(h.GB_Check, 0);
    EXPECT_FLOAT_EQ(h.uB, 0.1f);
    EXPECT_EQ(h.Verbau, 1);
    EXPECT_EQ(h.aktiv, -1);
    EXPECT_EQ(h.Material, QStringLiteral("SB"));
    EXPECT_EQ(h.DN, 300);
    EXPECT_EQ(h.Nennweite, 300);
    EXPECT_EQ(h.DP_Check, 0);
    EXPECT_EQ(h.DP_GA, 0);
    EXPECT_EQ(h.DP_GA_Prozent, 100);
    for (int16_t z : {h.DP_SA, h.DP_HV, h.DP_LZ, h.DP_BV, h.DP_S_SA, h.DP_S_AS, h.DP_S_SS, h.DP_S_FS}) EXPECT_EQ(z, 1);
    for (float a : {h.DP_SA_Prozent, h.DP_HV_Prozent, h.DP_LZ_Prozent, h.DP_BV_Prozent, h.DP_S_SA_Prozent,
                    h.DP_S_AS_Prozent, h.DP_S_SS_Prozent, h.DP_S_FS_Prozent})
        EXPECT_EQ(a, 100);
    EXPECT_EQ(h.Add_B, 0);
    EXPECT_EQ(h.BV, 0);
    EXPECT_EQ(h.Bauteil, 0);
    EXPECT_EQ(h.Blattnummer, 0);
    for (int k = 1; k <= Haltung_Daten::OZ_Anzahl; ++k) EXPECT_TRUE(h.OZ(k).isEmpty());
    // The catalogue's "SB" DN 300
    EXPECT_FLOAT_EQ(h.WD, 28);
    EXPECT_FLOAT_EQ(h.GB, 1.2f);
}

TEST_F(NeuerStrang, ACatalogueTrenchWidthOfZeroLeavesTheSectionsAtZero)
{
    // The lower-case name must still match: WD 28 proves the record was found, so the width of 0
    // is the catalogue's own.
    Material_Liste_Lesen(p.Katalog, QStringLiteral("sb 300 28 0 300\r\n"));
    Strang_init(p, 1);
    EXPECT_FLOAT_EQ(p.Haltung(1, 1).WD, 28);
    EXPECT_EQ(p.Haltung(1, 1).GB, 0);
}

TEST_F(NeuerStrang, WithoutSbInTheCatalogueThePipeStaysEmpty)
{
    Material_Liste_Lesen(p.Katalog, QStringLiteral("PP 300 9 1.0 300\r\n"));
    // PP DN 300 must not leak into the new section.
    Strang_init(p, 1);
    EXPECT_EQ(p.Haltung(1, 1).WD, 0);
    EXPECT_EQ(p.Haltung(1, 1).GB, 0);
}

TEST_F(NeuerStrang, LaterLinesFollowChangedParameters)
{
    Strang_init(p, 1);
    p.Parameter.Abdeckung = 0.8f;
    p.Parameter.S_Böschungswinkel = 70;
    Strang_init(p, 2);
    EXPECT_FLOAT_EQ(p.Haltung(1, 1).AD, 0.3f);
    EXPECT_FLOAT_EQ(p.Haltung(2, 1).AD, 0.8f);
    EXPECT_FLOAT_EQ(p.Schacht(2, 2).BW, 70);
}

TEST_F(NeuerStrang, AMissingLineIsLeftAlone)
{
    Strang_init(p, 0);
    Strang_init(p, 3);
    // The numbers just outside both ends neither enlarge the array nor set up an existing line.
    EXPECT_EQ(p.Strang_Anzahl(), 2);
    EXPECT_EQ(p.Strang(1).Anzahl_Haltung, 0);
}

}  // namespace strang_test
