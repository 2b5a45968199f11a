// The columns of the quantity list: layout, widths on the screen, the state
// at start and the number formats.
#include "quantities/Mengen_Spalten.h"

#include <gtest/gtest.h>

namespace mengen_spalten_test {

namespace {

// Takes the grid's column number, which starts at 1, while the table starts at 0; a 0 here would
// wrap to a huge index. The reference it returns holds only as long as the table behind
// Mengen_Spalten() outlives the call.
const Spalten_Definition& D(int spalte) { return Mengen_Spalten()[static_cast<std::size_t>(spalte - 1)]; }

TEST(Mengen_Spalten, SchlüsselInGitterOrdnung)
{
    // The definitions and the key list are two sources for one order; column c must carry entry c
    // - 1 of the list.
    const auto& keys = Spalten_Schlüssel();
    for (int c = 1; c <= Spalte::Anzahl; ++c) EXPECT_EQ(D(c).Key, keys[static_cast<std::size_t>(c - 1)]) << c;
}

TEST(Mengen_Spalten, DefinitionenAlsTabelle)
{
    struct Fall {
        int spalte;
        const char16_t* key;
        int32_t pixel;
        int16_t ausrichtung;
        int32_t art;
        bool nur_lesen, sichtbar;
        const char16_t* format;
        int32_t dezimalen;
        bool summe;
        int16_t länge;
        int32_t bild;
    };
    // The rows sit at the edges of the groups. Quantities fill columns 8 to 33 and their OZ
    // columns 37 to 62, so the OZ of a quantity stands 29 columns further on: HA is 8 and 37, DP
    // is 33 and 62.
    const Fall fälle[] = {
        {1, u"aktiv", 50, 2, 2, false, true, u"", 0, false, 0, 0},
        {2, u"Strang", 150, 0, 513, true, true, u"", 0, false, 0, 0},
        {3, u"von", 150, 1, 1, true, true, u"", 0, false, 0, 0},
        {4, u"nach", 150, 1, 1, true, true, u"", 0, false, 0, 0},
        {5, u"NW", 100, 1, 1, true, true, u"0", 0, false, 0, 0},
        {6, u"DN", 100, 1, 1, true, true, u"0", 0, false, 0, 0},
        {7, u"RM", 100, 1, 1, true, true, u"", 0, false, 0, 0},
        {8, u"HA", 100, 1, 1, true, true, u"0.000", 3, true, 0, 0},
        {12, u"uB", 100, 1, 1, true, true, u"0.000", 3, true, 0, 0},
        {33, u"DP", 100, 1, 1, true, true, u"0.000", 3, true, 0, 0},
        {34, u"Bauteil", 200, 1, 1, true, true, u"", 0, false, 4, 0},
        {35, u"Blattnummer", 200, 1, 1, true, true, u"", 0, false, 4, 0},
        {36, u"AT", 125, 1, 1, true, true, u"0.000", 3, false, 0, 0},
        // Position numbers of any length: the DA11 check judges them.
        {37, u"HA_OZ", 200, 1, 513, true, false, u"", 0, false, 0, 2},
        {62, u"DP_OZ", 200, 1, 513, true, false, u"", 0, false, 0, 2},
    };
    for (const Fall& f : fälle) {
        const Spalten_Definition& d = D(f.spalte);
        // Puts the column number into each failure message below, which would otherwise not tell
        // the rows apart.
        SCOPED_TRACE(f.spalte);
        EXPECT_EQ(d.Key, QString::fromUtf16(f.key));
        EXPECT_EQ(d.Width_Pixels, f.pixel);
        EXPECT_EQ(d.Alignment, f.ausrichtung);
        EXPECT_EQ(d.Cell_Kind, f.art);
        EXPECT_EQ(d.Caption_Alignment, Ausrichtung::Mitte);
        EXPECT_EQ(d.Read_Only, f.nur_lesen);
        EXPECT_EQ(d.Visible, f.sichtbar);
        EXPECT_EQ(d.Format, QString::fromUtf16(f.format));
        // Numeric has no field in the table: it must be true exactly where a format is given.
        EXPECT_EQ(d.Numeric, !d.Format.isEmpty());
        EXPECT_EQ(d.Decimals, f.dezimalen);
        EXPECT_EQ(d.Summable, f.summe);
        EXPECT_EQ(d.Max_Length, f.länge);
        EXPECT_EQ(d.Picture, f.bild);
    }
}

TEST(Mengen_Spalten, NurDieMengenWerdenSummiertNurAktivIstFrei)
{
    // The flags are added up as 0 or 1. The totals catch a column that changes group even where
    // the rows of the table above do not look.
    int summiert = 0, frei = 0, verborgen = 0;
    for (int c = 1; c <= Spalte::Anzahl; ++c) {
        summiert += D(c).Summable;
        frei += !D(c).Read_Only;
        verborgen += !D(c).Visible;
        // The summed range is half open, from the first quantity up to but without Bauteil: 8 to
        // 33, which makes the 26 below.
        EXPECT_EQ(D(c).Summable, c >= Spalte::Erste_Menge && c < Spalte::Bauteil) << c;
    }
    EXPECT_EQ(summiert, 26);
    EXPECT_EQ(frei, 1);
    EXPECT_EQ(verborgen, 26);
}

TEST(Mengen_Spalten, Überschriften)
{
    // A caption runs through words, unit and short name. An OZ column puts "OZ" where the unit
    // stands and keeps the quantity's short name, HA and not HA_OZ; aktiv has no caption.
    EXPECT_EQ(D(Spalte::aktiv).Caption, QString());
    EXPECT_EQ(D(Spalte::Strang).Caption, QStringLiteral("Strang-\r\nBezeichnung"));
    EXPECT_EQ(D(Spalte::DN).Caption, QStringLiteral("Durch-\r\nmesser\r\n[mm]\r\nDN"));
    EXPECT_EQ(D(Spalte::Erste_Menge).Caption, QStringLiteral("Haltung-\r\naushub\r\n[m³]\r\nHA"));
    EXPECT_EQ(D(Spalte::AT).Caption, QStringLiteral("Aushub-\r\ntiefe\r\n[m]\r\nAT"));
    EXPECT_EQ(D(Spalte::Erster_OZ).Caption, QStringLiteral("Haltung-\r\naushub\r\nOZ\r\nHA"));
}

// round(t x round(t / 12 x w)), halves to the even neighbour.
TEST(Mengen_Spalten, BreitenAufDemBildschirm)
{
    struct Fall {
        int32_t pixel, twips_pro_pixel, twips;
    };
    // The ties go both ways on purpose: 62.5 falls to 62 and gives 62 x 15 = 930, 187.5 rises to
    // 188 and gives 2820. Rounding halves upwards would still pass the second but give 945 for the
    // first.
    const Fall fälle[] = {
        {100, 12, 1200},                   // 120 dpi: unchanged
        {50, 12, 600},   {100, 15, 1875},  // 96 dpi: 125 pixels
        {50, 15, 930},                     // 62.5 -> 62 pixels, not 63
        {150, 15, 2820},                   // 187.5 -> 188 pixels
        {125, 15, 2340},                   // 156.25 -> 156 pixels
        {200, 15, 3750},                   // 250 pixels
        {100, 18, 2700},                   // 150 pixels
    };
    for (const Fall& f : fälle) EXPECT_EQ(Spalten_Breite_Twips(f.pixel, f.twips_pro_pixel), f.twips) << f.pixel;
}

TEST(Mengen_Spalten, ZustandAmAnfang)
{
    // At 15 twips per pixel the start widths must equal those of the conversion above, for example
    // 125 -> 156.25 -> 156 pixels, or 2340 twips, for AT.
    const std::vector<Spalten_Zustand> z = Mengen_Spalten_Anfang(15);
    ASSERT_EQ(z.size(), std::size_t(Spalte::Anzahl));
    for (int c = 1; c <= Spalte::Anzahl; ++c) {
        EXPECT_EQ(z[std::size_t(c - 1)].Position, c);
        // At the start the OZ columns are hidden, and they are the last ones in the grid.
        EXPECT_EQ(z[std::size_t(c - 1)].Visible, c < Spalte::Erster_OZ);
    }
    EXPECT_EQ(z[0].Width, 930);
    EXPECT_EQ(z[Spalte::Erste_Menge - 1].Width, 1875);
    EXPECT_EQ(z[Spalte::AT - 1].Width, 2340);
    EXPECT_EQ(z[Spalte::Anzahl - 1].Width, 3750);
}

TEST(Mengen_Spalten, ZahlenImFormat)
{
    struct Fall {
        double wert;
        const char* format;
        const char* text;
    };
    // Halves go away from zero here, unlike the column widths, which round to even: 2.5 gives 3,
    // not 2. The decimal sign is a comma whatever the format writes, and without a format the
    // leading zero is dropped.
    const Fall fälle[] = {
        {12.5, "0.000", "12,500"},
        {300, "0", "300"},
        {1234.5678, "0.000", "1234,568"},  // no thousands separator
        {1000000, "0.000", "1000000,000"},
        {0.0005, "0.000", "0,001"},  // halves away from zero
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {2.675, "0.00", "2,68"},  // 2.67499999… in binary, 2.675 in 15 digits
        {0.25, "", ",25"},        // no format: the general number text
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(Zahl_Im_Format(f.wert, QString::fromLatin1(f.format)), QString::fromLatin1(f.text)) << f.wert;
}

}  // namespace

}  // namespace mengen_spalten_test
