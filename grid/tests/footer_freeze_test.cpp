/*
 * Exercises the grid registry from outside: covering a grid while it is rebuilt, writing the
 * footer texts, and fitting column widths. Each test builds a grid through Set_Up, adjusts
 * switches on the registry's settings record or on the model, adds rows, makes the registry call
 * and then reads the result back. Options sit in the record reached by Settings(g), while the
 * finished footer texts appear on the model's own columns. Widths exist in both, in pixels in the
 * record and in twips in the model. Columns and rows are counted from 1.
 */
#include "grid/Grid_Keywords.h"
#include "grid/tests/grid_fixture.h"

#include <QFontMetrics>

namespace footer_freeze_test {

namespace {

using Freeze = Grid_Fixture;

// Without a cover Set_Up hands Grid_Init a null pointer, and both calls then answer false instead
// of failing.
TEST_F(Freeze, OnlyAGridWithACoverFreezes)
{
    Grid_Model plain;
    Set_Up(plain, {{"A", "A", 1000}});
    EXPECT_FALSE(registry.Grid_Freeze(plain));
    EXPECT_FALSE(registry.Grid_Unfreeze(plain));

    Grid_Model g;
    Test_Deckel cover;
    Set_Up(g, {{"A", "A", 1000}}, &cover);
    g.Visible = false;
    EXPECT_FALSE(registry.Grid_Freeze(g));  // a hidden grid is not covered
    g.Visible = true;
    // The refused freeze above left no state behind, so showing the grid again does not make it
    // count as frozen.
    EXPECT_FALSE(registry.Grid_Unfreeze(g));  // nothing frozen
}

// The result of Grid_Freeze tells a caller whether the freeze is its own. Only the caller that got
// true may unfreeze, otherwise an inner step would uncover the grid while the outer one is still
// working.
TEST_F(Freeze, AnInnerCallerLeavesAnOuterFreezeInPlace)
{
    Grid_Model g;
    Test_Deckel cover;
    Set_Up(g, {{"A", "A", 1000}, {"B", "B", 1000}}, &cover);
    ASSERT_TRUE(registry.Grid_Freeze(g));  // the outer caller, as the quantity list's fill
    EXPECT_FALSE(registry.Grid_Freeze(g));
    EXPECT_TRUE(registry.Grid_Hide_Column(g, 2));  // freezes and unfreezes only on its own success
    EXPECT_TRUE(cover.visible);
    registry.Grid_Autosize(g, false, true);
    EXPECT_TRUE(cover.visible);
    // Still one cover after two further freezing calls and an autosize: none of them covered the
    // grid again.
    EXPECT_EQ(cover.covers, 1);
    EXPECT_TRUE(registry.Grid_Unfreeze(g));
    EXPECT_FALSE(cover.visible);
    EXPECT_EQ(cover.uncovers, 1);
}

// Column 2 gets every footer part and column 1 none, so a test can check both the texts and their
// absence.
class Footer : public Grid_Fixture {
protected:
    Grid_Model g;
    void SetUp() override
    {
        Set_Up(g, {{"Bezeichnung", "Bezeichnung", 1500}, {"Menge", "Menge", 1200}});
        Grid_Settings& s = *registry.Settings(g);
        s.Footer_Enabled = true;
        s.Footer_Needed = true;
        Grid_Column& r = s.Column(2);
        r.Footer = r.Footer_Count = r.Footer_Sum = r.Footer_Result = true;
        // Two decimals for the sum and one for the result, so 6.75 prints as 6,75 but an average
        // of 2.25 has to be rounded.
        r.Footer_Sum_Decimals = 2;
        r.Footer_Result_Decimals = 1;
    }
    // Filled rows get their running number as key, empty ones leer0, leer1 and so on, so the keys
    // stay distinct. An empty row has no value in column 2 but still counts as a row of the grid.
    void Rows(std::initializer_list<double> values, int empty_rows)
    {
        for (double v : values) g.Set_Cell_Value(g.Add_Row(QString::number(g.Row_Count() + 1)), 2, v);
        for (int i = 0; i < empty_rows; ++i) g.Add_Row(QStringLiteral("leer") + QString::number(i));
    }
};

TEST_F(Footer, CountSumAndAverage)
{
    Rows({1.5, 2.25, 3}, 1);
    // The fourth row is empty and must not enter the divisor: 6.75 / 4 would print 1,7. 2.25 is
    // exact in binary, so the tie is real, and rounding half to even would give 2,2.
    ASSERT_TRUE(registry.Grid_Update_Footer(g, true));
    // 3 filled rows; 1.5 + 2.25 + 3 = 6.75; 6.75 / 3 = 2.25, one decimal half away from zero: 2.3.
    EXPECT_EQ(g.Column(2).Footer_Text, QStringLiteral("Anzahl: 3\r\nSumme: 6,75\r\nMittel: 2,3"));
    EXPECT_EQ(g.Column(1).Footer_Text, QString());
    EXPECT_TRUE(g.Footer_Visible());
    // The same call hides a footer that is showing. It returns true both times, so the result does
    // not tell whether the footer is visible now.
    ASSERT_TRUE(registry.Grid_Update_Footer(g, true));  // toggled off
    EXPECT_FALSE(g.Footer_Visible());
}

TEST_F(Footer, TheAverageOfANegativeSumIsNotZero)
{
    Rows({-4, -2}, 0);
    registry.Grid_Update_Footer(g, true);
    // -6 / 2 = -3.
    EXPECT_EQ(g.Column(2).Footer_Text, QStringLiteral("Anzahl: 2\r\nSumme: -6,00\r\nMittel: -3,0"));
    // Result keeps the number behind the text, before any formatting.
    EXPECT_DOUBLE_EQ(registry.Settings(g)->Column(2).Result, -3.0);
}

TEST_F(Footer, ShareInPercent)
{
    Rows({1, 1, 1}, 9);
    Grid_Column& r = registry.Settings(g)->Column(2);
    // With this switch the last line is the share of filled rows among all rows, labelled Anteil
    // in place of Mittel. The nine empty rows therefore matter here, though they do not for the
    // average.
    r.Footer_Percent = true;
    r.Footer_Result_Decimals = 2;
    registry.Grid_Update_Footer(g, true);
    // 3 counted rows of 12: 25 %.
    EXPECT_TRUE(g.Column(2).Footer_Text.endsWith(QStringLiteral("\r\nAnteil: 25,00 %")));
}

TEST_F(Footer, WithoutFooterTheRowStaysHidden)
{
    registry.Settings(g)->Footer_Enabled = false;
    // Shown by hand first, so the last check proves that the call hides the footer and does not
    // merely leave it hidden.
    g.Set_Footer_Visible(true);
    EXPECT_FALSE(registry.Grid_Update_Footer(g, true));
    EXPECT_FALSE(g.Footer_Visible());
}

using Autosize = Grid_Fixture;

// Columns 2 to 4 each miss the fitting for a different reason: hidden, not available, or holding
// memo text. Only column 1 is left to be fitted.
TEST_F(Autosize, FitsShownAvailableColumnsAndKeepsTheMinimumWidth)
{
    Grid_Model g;
    Set_Up(g, {{"A", "Ein langer Spaltentitel", 150}, {"B", "B", 150}, {"C", "C", 150}, {"D", "D", 150}});
    Grid_Settings& s = *registry.Settings(g);
    s.Column(2).Visible = false;
    g.Set_Column_Visible(2, false);
    s.Column(3).Available = false;
    g.Column(4).Data_Type = Grid_Data_Type::Memo;
    g.Column(1).Min_Width = 30;
    const int32_t r = g.Add_Row(QStringLiteral("1"));
    g.Set_Cell_Text(r, 1, QStringLiteral("x"));
    registry.Grid_Autosize(g, true, false);
    QFont header = g.Header_Font();
    header.setBold(true);
    // Measured here with the bold header font because text widths depend on the fonts of the
    // machine. A caption of 120 pixels would give 142 pixels in the record and 142 * 15 = 2130
    // twips in the model.
    const int caption = QFontMetrics(header).horizontalAdvance(QStringLiteral("Ein langer Spaltentitel"));
    // Narrower contents than the caption: the caption plus 22 pixels.
    EXPECT_EQ(g.Column(1).Width, (caption + 22) * 15);
    EXPECT_EQ(s.Column(1).Width, caption + 22);
    EXPECT_EQ(g.Column(1).Min_Width, 30);
    for (int32_t i : {2, 3, 4}) {
        EXPECT_EQ(g.Column(i).Width, 150) << i;
        EXPECT_EQ(s.Column(i).Width, 0) << i;
    }
}

}  // namespace

namespace {

// No result line is switched on here, so the expected texts end with the line break after the sum.
class Footer_Werte : public Grid_Fixture {
protected:
    Grid_Model g;
    void SetUp() override
    {
        Set_Up(g, {{"Bezeichnung", "Bezeichnung", 1500}, {"Menge", "Menge", 900}});
        Grid_Settings& s = *registry.Settings(g);
        s.Footer_Enabled = s.Footer_Needed = true;
        Grid_Column& r = s.Column(2);
        r.Footer = r.Footer_Sum = r.Footer_Count = true;
        // The pattern is written with a point, but the sum prints with a comma: 10.75 becomes
        // 10,750.
        r.Footer_Sum_Format = QStringLiteral("0.000");
    }
};

// Texts are read as the user reads them: "12,5" is twelve and a half.
TEST_F(Footer_Werte, TexteMitKommaZählenMitIhremWert)
{
    for (const char* t : {"12,5", "0,25", "", "-2"})
        g.Set_Cell_Text(g.Add_Row(QString::fromUtf8(t)), 2, QString::fromUtf8(t));
    registry.Grid_Update_Footer(g, true);
    // 12.5 + 0.25 - 2 = 10.75 over three filled rows.
    EXPECT_EQ(g.Column(2).Footer_Text, QStringLiteral("Anzahl: 3\r\nSumme: 10,750\r\n"));
}

// 10,000 rows of 151.053: 1,510,530.000 in full, the column widened to hold it.
TEST_F(Footer_Werte, SummeWirdNieAbgeschnitten)
{
    g.Suspend_Drawing(true);
    for (int i = 0; i < 10000; ++i) g.Set_Cell_Value(g.Add_Row(QString::number(i)), 2, 151.053);
    g.Suspend_Drawing(false);
    registry.Grid_Update_Footer(g, true);
    // Section 0 is the count line and section 1 the sum.
    EXPECT_EQ(g.Column(2).Footer_Text.section(QStringLiteral("\r\n"), 1, 1), QStringLiteral("Summe: 1510530,000"));
    // The column starts at 900 twips, 60 pixels at 15 twips each. The model's width is converted
    // first because the footer width is in pixels.
    EXPECT_GE(g.Column(2).Width / g.Twips_Per_Pixel, g.Footer_Width_Pixels(2));
    EXPECT_GE(g.Content_Width_Pixels(2), g.Footer_Width_Pixels(2));  // fitting keeps it
}

// Rows the owner leaves out (subtotals) and rows the filter hides do not count.
TEST_F(Footer_Werte, NurGezeigteUndZählendeZeilen)
{
    for (double v : {1.0, 2.0, 3.0, 6.0}) g.Set_Cell_Value(g.Add_Row(QString::number(v)), 2, v);
    g.Set_Row_In_Footer(4, false);  // the subtotal of the three
    // One flag per row in row order, so the row with 2 is hidden. 1 + 3 = 4 remain; counting the
    // subtotal as well would give 10.
    g.Set_Rows_Shown({true, false, true, true});
    registry.Grid_Update_Footer(g, true);
    EXPECT_EQ(g.Column(2).Footer_Text, QStringLiteral("Anzahl: 2\r\nSumme: 4,000\r\n"));
}

}  // namespace

}  // namespace footer_freeze_test
