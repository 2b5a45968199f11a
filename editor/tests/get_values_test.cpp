// The transfer from the page into the records.
#include "editor/tests/seite_fixture.h"

#include <vector>

namespace get_values_test {

using F = Feld;

// A negative ground height counts down from the cover, and its size tells the unit: above -10 it
// is metres, from -10 on centimetres. With a cover at 100, -9.5 gives 90.5, while -10 gives 100 -
// 0.10 = 99.9. The result is then held between invert and cover: 100.3 falls back to 100, and
// 100.5 rises to an invert of 101.
TEST_F(Seite_Fixture, GroundHeightRelativeToTheCoverAndItsBounds)
{
    // gezeigt is the field's text after the transfer. A converted or bounded height is written
    // back with three decimals (-15 becomes 99.850), an accepted one stays as typed (100.5).
    struct Fall {
        const char* deckel;
        const char* gelände;
        const char* sohle;
        float erwartet;
        const char* gezeigt;
    };
    const std::vector<Fall> fälle = {
        {"100", "-15", "97.5", 99.85f, "99.850"},     // centimetres
        {"100", "-0.15", "97.5", 99.85f, "99.850"},   // metres
        {"100", "-9.5", "0", 90.5f, "90.500"},        // metres below 10
        {"100", "-10", "97.5", 99.9f, "99.900"},      // 10 and more: centimetres
        {"0", "-0.2", "0", -0.2f, "-0.2"},            // no cover: kept, not rewritten
        {"100", "100.3", "97.5", 100.0f, "100.000"},  // above the cover
        {"0", "100.5", "101", 101.0f, "101.000"},     // below the invert
        {"0", "100.5", "97.5", 100.5f, "100.5"},
    };
    for (bool ende : {false, true}) {
        for (const auto& f : fälle) {
            SCOPED_TRACE(std::string(f.gelände) + (ende ? " end" : " start"));
            // Get_Values empties the page key unless told to keep it, so each case needs a new
            // display before a transfer takes anything. The display also refills the text fields,
            // which is why the inputs are typed in after it.
            Zeige(1);
            const Feld deckel = ende ? F::E_Deckelhöhe_Text : F::A_Deckelhöhe_Text;
            const Feld gelände = ende ? F::E_Geländehöhe_Text : F::A_Geländehöhe_Text;
            const Feld sohle = ende ? F::E_Sohlhöhe_Text : F::A_Sohlhöhe_Text;
            seite[deckel].Text = QString::fromUtf8(f.deckel);
            seite[gelände].Text = QString::fromUtf8(f.gelände);
            seite[sohle].Text = QString::fromUtf8(f.sohle);
            Get_Values(seite, projekt);
            const Schacht_Daten& m = M(ende ? 2 : 1);
            EXPECT_FLOAT_EQ(m.Geländehöhe, f.erwartet);
            EXPECT_EQ(seite[gelände].Text, QString::fromUtf8(f.gezeigt));
            // Section 1 leaves the first manhole and enters the second, so the invert lands in
            // Sohlhöhe_ab at the start and in Sohlhöhe_an at the end.
            EXPECT_FLOAT_EQ(ende ? m.Sohlhöhe_an : m.Sohlhöhe_ab, static_cast<float>(Str_Val(f.sohle)));
        }
    }
}

// Section 2 lies between manholes 2 and 3. Its start fields go to the outflow side of manhole 2,
// its end fields to the inflow side of manhole 3. The opposite sides belong to the neighbouring
// sections and must still hold the fixture's 97.5 and 2.5.
TEST_F(Seite_Fixture, OnlyTheSideFacingTheSectionIsTaken)
{
    Zeige(2);
    seite[F::A_Sohlhöhe_Text].Text = QStringLiteral("96");
    seite[F::A_Schachttiefe_Text].Text = QStringLiteral("3");
    seite[F::E_Sohlhöhe_Text].Text = QStringLiteral("95");
    seite[F::E_Schachttiefe_Text].Text = QStringLiteral("4");
    Get_Values(seite, projekt);
    EXPECT_FLOAT_EQ(M(2).Sohlhöhe_ab, 96.0f);
    EXPECT_FLOAT_EQ(M(2).Sohlhöhe_an, 97.5f);
    EXPECT_FLOAT_EQ(M(2).Schachttiefe_ab, 3.0f);
    EXPECT_FLOAT_EQ(M(3).Sohlhöhe_an, 95.0f);
    EXPECT_FLOAT_EQ(M(3).Sohlhöhe_ab, 97.5f);
    EXPECT_FLOAT_EQ(M(3).Schachttiefe_an, 4.0f);
    EXPECT_FLOAT_EQ(M(3).Schachttiefe_ab, 2.5f);
}

TEST_F(Seite_Fixture, NamesAndDescriptionTrimmed)
{
    Zeige(1);
    seite[F::A_Schacht_Text].Text = QStringLiteral("  S 1 ");
    seite[F::Beschreibung_Text].Text = QStringLiteral(" Wiesenstraße  ");
    seite[F::Material_Text].Text = QStringLiteral(" PVC ");
    Get_Values(seite, projekt);
    EXPECT_EQ(M(1).Schacht_Beschreibung, QStringLiteral("S 1"));
    EXPECT_EQ(H(1).Beschreibung, QStringLiteral("Wiesenstraße"));
    EXPECT_EQ(H(1).Material, QStringLiteral("PVC"));
}

// A half goes to the even neighbour: 250.5 down to 250, 251.5 up to 252, 0.5 down to 0. Rounding
// halves upwards would give 251 and 1 instead.
TEST_F(Seite_Fixture, IntegersRoundHalfToEvenAndAComponentBeyond32BitsIsKept)
{
    struct Fall {
        const char* dn;
        int16_t erwartet;
    };
    for (const Fall& f : std::vector<Fall>{{"250.5", 250}, {"251.5", 252}, {"300", 300}, {"0.5", 0}}) {
        Zeige(1);
        seite[F::DN_Text].Text = QString::fromUtf8(f.dn);
        Get_Values(seite, projekt);
        EXPECT_EQ(H(1).DN, f.erwartet) << f.dn;
    }
    Zeige(1);
    seite[F::Bauteil].Text = QStringLiteral("2147483647");
    seite[F::Blattnummer].Text = QStringLiteral("12");
    Get_Values(seite, projekt);
    EXPECT_EQ(H(1).Bauteil, 2147483647);
    EXPECT_EQ(H(1).Blattnummer, 12);
    // Twenty digits do not fit a 32-bit integer; Bauteil still reads the 2147483647 stored by the
    // step before.
    Zeige(1);
    seite[F::Bauteil].Text = QStringLiteral("99999999999999999999");
    Get_Values(seite, projekt);
    EXPECT_EQ(H(1).Bauteil, 2147483647);
    seite[F::WD_Text].Text = QStringLiteral("35.5 mm");
    Zeige(1);
    // The display puts the unit into this field, so the transfer has to read the number in front
    // of it.
    seite[F::WD_Text].Text = QStringLiteral("35.5 mm");
    Get_Values(seite, projekt);
    EXPECT_FLOAT_EQ(H(1).WD, 35.5f);
}

// The display writes the key as line and section, such as 1_1, and the transfer finds its target
// by that key, not by the current index. Once the key is emptied, a repeated transfer has no
// target.
TEST_F(Seite_Fixture, KeyIsConsumedUnlessKeptAndAStaleKeyIsIgnored)
{
    Zeige(1);
    seite[F::Länge_Text].Text = QStringLiteral("12");
    Get_Values(seite, projekt, Behalten::Ja);
    EXPECT_FLOAT_EQ(H(1).Länge, 12.0f);
    EXPECT_EQ(seite.Schlüssel, QStringLiteral("1_1"));
    seite[F::Länge_Text].Text = QStringLiteral("13");
    Get_Values(seite, projekt);
    EXPECT_FLOAT_EQ(H(1).Länge, 13.0f);
    EXPECT_TRUE(seite.Schlüssel.isEmpty());
    // A second transfer before the next display takes nothing.
    seite[F::Länge_Text].Text = QStringLiteral("14");
    Get_Values(seite, projekt);
    EXPECT_FLOAT_EQ(H(1).Länge, 13.0f);

    // The section the key names was removed meanwhile.
    Zeige(3);
    // Section 3 is on the page when the line shrinks to two, so key 1_3 points past the end. The
    // resized records have length 0; a 99 in one of them would mean the transfer had fallen back
    // on another section.
    Strang_Dimensionieren(L1(), 2);
    L1().Current_Index = 1;
    seite[F::Länge_Text].Text = QStringLiteral("99");
    Get_Values(seite, projekt);
    EXPECT_FLOAT_EQ(H(1).Länge, 0.0f);
    EXPECT_FLOAT_EQ(H(2).Länge, 0.0f);
    seite.Schlüssel = QStringLiteral("7_1");
    Get_Values(seite, projekt);
    seite.Schlüssel = QStringLiteral("x");
    Get_Values(seite, projekt);
}

TEST_F(Seite_Fixture, DisplayThenTransferKeepsEveryInput)
{
    // Values with at most the shown decimals come back unchanged.
    H(2).Beschreibung = QStringLiteral("Wiesenstraße");
    H(2).GB = 1.25f;
    H(2).GB_Check = 1;
    H(2).Bauteil = 4711;
    M(2).Verbau = 1;
    M(2).VD = 0.12f;
    Zeige(2);
    // This must be a copy: H and M return references to the live records, which would follow the
    // very change they are compared against.
    const Strang_Daten vorher = L1();
    Get_Values(seite, projekt);
    const Haltung_Daten& a = vorher.Haltungen(2);
    const Haltung_Daten& b = H(2);
    EXPECT_EQ(a.Beschreibung, b.Beschreibung);
    EXPECT_EQ(a.DN, b.DN);
    EXPECT_EQ(a.Nennweite, b.Nennweite);
    EXPECT_EQ(a.WD, b.WD);
    EXPECT_EQ(a.GB, b.GB);
    EXPECT_EQ(a.GB_Check, b.GB_Check);
    EXPECT_EQ(a.Länge, b.Länge);
    EXPECT_EQ(a.SA, b.SA);
    EXPECT_EQ(a.uB, b.uB);
    EXPECT_EQ(a.Bauteil, b.Bauteil);
    for (int32_t k : {2, 3}) {
        const Schacht_Daten& x = vorher.Schächte(static_cast<std::size_t>(k));
        const Schacht_Daten& y = M(k);
        EXPECT_EQ(x.Schacht_Beschreibung, y.Schacht_Beschreibung);
        EXPECT_EQ(x.Deckelhöhe, y.Deckelhöhe);
        EXPECT_EQ(x.Geländehöhe, y.Geländehöhe);
        EXPECT_EQ(x.AR, y.AR);
        EXPECT_EQ(x.VD, y.VD);
        // Switches are compared as zero or not zero, so Verbau may go in as 1 and come back as -1.
        EXPECT_EQ(x.Verbau != 0, y.Verbau != 0);
        EXPECT_EQ(x.V_Check != 0, y.V_Check != 0);
    }
}

// The commit as an edit writes what Get_Values writes into the section
// the key names.
TEST_F(Seite_Fixture, TheCommitAsAnEditWritesTheSectionItsKeyNames)
{
    Zeige(2);
    seite[F::Länge_Text].Text = QStringLiteral("21");
    Haltungsseite_Übernahme übernahme(seite, Behalten::Ja);
    Dokument_Zugang::Ausführen(übernahme, projekt);
    EXPECT_FLOAT_EQ(H(2).Länge, 21.0f);
    EXPECT_EQ(seite.Schlüssel, QStringLiteral("1_2"));
}

}  // namespace get_values_test
