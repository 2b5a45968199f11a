/*
 * Runs the page model against a generated sample project and checks that its grid agrees with the
 * kept list. Each test wires a fresh model to the fixture's document and list keeper, and all but
 * the last then load it. Expected row counts follow from sections plus subtotals plus one total.
 */
#include "mengenseite/Mengen_Seite_Modell.h"

#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "testing/Dokument_Zugang.h"
#include "testing/Listen_Halter.h"
#include "testing/Projekt_Generator.h"

#include <gtest/gtest.h>

namespace mengen_seite_modell_test {

namespace {

struct Zählung {
    int32_t haltungen = 0, zwischen = 0, gesamt = 0;
};

// Counts from the model's list, not from the grid, so it gives a second source to hold the grid's
// row count against. Rows of a further kind would be passed over.
Zählung Zählen(const Mengen_Seite_Modell& m)
{
    Zählung z;
    for (const Mengen_Zeile& zeile : m.Liste().Zeilen) {
        if (zeile.Art == Zeilen_Art::Haltung) ++z.haltungen;
        if (zeile.Art == Zeilen_Art::Zwischensumme) ++z.zwischen;
        if (zeile.Art == Zeilen_Art::Gesamtsumme) ++z.gesamt;
    }
    return z;
}

class Mengen_Seite : public ::testing::Test {
protected:
    void SetUp() override { Demo_Projekt_Erzeugen(Bearbeiten(dok)); }
    // The document keeps the grouping the page shows, the keeper the list.
    void Verbinden(Mengen_Seite_Modell& m)
    {
        Mengen_Seite_Dienste d;
        d.dokument = &dok;
        d.liste = &halter;
        m.Verbinden(d);
    }
    Projekt_Dokument dok{QStringLiteral("TEST")};
    // Built from dok, so it must stay declared after it: members are initialised in declaration
    // order.
    Dokument_Listen_Halter halter{dok};
};

}  // namespace

TEST_F(Mengen_Seite, TheGridShowsEveryRowOfTheKeptList)
{
    Mengen_Seite_Modell m;
    Verbinden(m);
    m.Laden();
    // The sample project: twelve sections in three lines; without grouping
    // one subtotal over all and the total.
    const Zählung z = Zählen(m);
    EXPECT_EQ(z.haltungen, 12);
    EXPECT_EQ(z.zwischen, 1);
    EXPECT_EQ(z.gesamt, 1);
    // Stops the test on a mismatch, because the loop below indexes the list by grid row.
    ASSERT_EQ(m.DN().Row_Count(), 14);
    for (int32_t r = 1; r <= m.DN().Row_Count(); ++r) {
        // Grid rows start at 1 and the list at 0, so row 14 reads Zeilen[13].
        const Mengen_Zeile& zeile = m.Liste().Zeilen[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(m.DN().Row_Key(r), zeile.Schlüssel);
        EXPECT_EQ(m.DN().Cell_Text(r, Spalte::Strang), zeile.Zelle(Spalte::Strang));
        if (zeile.Art == Zeilen_Art::Haltung) {
            EXPECT_EQ(m.DN().Cell_Checked(r, Spalte::aktiv), zeile.Aktiv);
        }
    }
    EXPECT_EQ(m.DN().Cell_Text(14, Spalte::Strang), QStringLiteral("Gesamt-Summe:"));
}

TEST_F(Mengen_Seite, GroupingByLineGivesASubtotalPerLine)
{
    struct Fall {
        int32_t gruppierung;
        int32_t zwischensummen;
    };
    // Lines of 5, 4 and 3 sections; "Keine" sums everything once.
    for (const Fall& f : {Fall{1, 3}, Fall{0, 1}, Fall{1, 3}}) {
        Mengen_Seite_Modell m;
        Verbinden(m);
        m.Laden();
        m.Gruppierung_Setzen(f.gruppierung, true);
        EXPECT_EQ(m.Gruppierung(), f.gruppierung);
        EXPECT_EQ(Zählen(m).zwischen, f.zwischensummen) << f.gruppierung;
        // Grouping 1 gives 12 + 3 + 1 = 16 rows, grouping 0 gives 14.
        EXPECT_EQ(m.DN().Row_Count(), 12 + f.zwischensummen + 1) << f.gruppierung;
    }
}

TEST_F(Mengen_Seite, ARegroupingKeepsTheCurrentSection)
{
    Mengen_Seite_Modell m;
    Verbinden(m);
    m.Laden();
    m.DN().Set_Current_Row(7);
    const QString schlüssel = m.DN().Row_Key(7);
    m.Gruppierung_Setzen(1, true);
    // Without a current row the key lookup below would have no valid row.
    ASSERT_GE(m.DN().Current_Row(), 1);
    EXPECT_EQ(m.DN().Row_Key(m.DN().Current_Row()), schlüssel);
    EXPECT_NE(m.DN().Current_Row(), 7);  // a subtotal came in before it
}

TEST_F(Mengen_Seite, AGroupingOutsideTheListIsClampedAndWithoutProjectOnlyKept)
{
    Mengen_Seite_Modell m;
    Verbinden(m);
    // Laden has not been called, so the grid stays empty while the value is still clamped and
    // kept.
    m.Gruppierung_Setzen(42);
    EXPECT_EQ(m.Gruppierung(), Gruppierung_Anzahl - 1);
    EXPECT_EQ(m.DN().Row_Count(), 0);
    m.Gruppierung_Setzen(-3);
    EXPECT_EQ(m.Gruppierung(), 0);
}

}  // namespace mengen_seite_modell_test
