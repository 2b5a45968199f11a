/*
 * Tests a grid model from two sides: through its own calls, where rows and columns count from 1
 * and 0 means none, and through Qt's item model calls, where they count from 0. Each test builds
 * its own model, often filled by one shared helper, so no state passes between tests. They cover
 * cell text and numbers, key lookup, refilling, sorting, pictures, editing and alignment. A small
 * listener counts the model's two change signals, to check that setters notify once, stay quiet on
 * an unchanged value and hold back while drawing is suspended.
 */
#include "gridcontrol/Grid_Model.h"

#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>

namespace grid_model_test {

namespace {

// The keys are deliberately out of order: "b" is row 1, "a" row 2, "c" row 3. Tests that sort,
// look up a key or name a row by number depend on this order and on the values 2.5, -1 and 10, so
// a change here reaches many expectations.
void Three_By_Three(Grid_Model& m)
{
    m.Add_Column(QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"), 1500);
    m.Add_Column(QStringLiteral("Menge"), QStringLiteral("Menge"), 1200);
    m.Add_Column(QStringLiteral("aktiv"), QStringLiteral("aktiv"), 600);
    m.Column(2).Decimals = 3;
    m.Column(3).Type = Grid_Type::Checkbox;
    for (const char* k : {"b", "a", "c"}) {
        const int32_t r = m.Add_Row(QString::fromLatin1(k));
        m.Set_Cell_Text(r, 1, QString::fromLatin1(k));
    }
    // The literal row numbers rely on the rows having been added to an empty model, where they get
    // 1, 2 and 3.
    m.Set_Cell_Value(1, 2, 2.5);
    m.Set_Cell_Value(2, 2, -1);
    m.Set_Cell_Value(3, 2, 10);
}

TEST(Grid_Model, NumberCellsShowTheColumnDecimalsWithTheDecimalComma)
{
    Grid_Model m;
    Three_By_Three(m);
    // The value 2.5 with three decimals shows as "2,500"; the digits are padded and the comma
    // replaces the point.
    EXPECT_EQ(m.Cell_Text(1, 2), QStringLiteral("2,500"));
    EXPECT_EQ(m.Cell_Text(2, 2), QStringLiteral("-1,000"));
    EXPECT_TRUE(m.Cell_Has_Value(3, 2));
    EXPECT_DOUBLE_EQ(m.Cell_Value(3, 2), 10.0);
}

TEST(Grid_Model, RowsAreFoundByTheirExactKey)
{
    Grid_Model m;
    m.Add_Column(QStringLiteral("K"), QStringLiteral("K"), 1000);
    m.Add_Row(QStringLiteral("O'Brien"));
    m.Add_Row(QStringLiteral("a = b"));
    m.Add_Row(QStringLiteral("Strang_2"));
    EXPECT_EQ(m.Find_Row(QStringLiteral("O'Brien")), 1);
    EXPECT_EQ(m.Find_Row(QStringLiteral("a = b")), 2);
    EXPECT_EQ(m.Find_Row(QStringLiteral("strang_2")), 0);  // letter case counts
    EXPECT_EQ(m.Find_Row(QStringLiteral("Strang_2")), 3);
}

// A refill gives every row, kept or new, empty cells before its filler
// writes it, and finds rows by their new keys.
TEST(Grid_Model, ARefillEmptiesEveryCellBeforeItIsWritten)
{
    Grid_Model m;
    Three_By_Three(m);
    // Each of these calls leaves a different kind of trace on the old rows: a check mark, bold
    // type, a colour, a tooltip, a footer exclusion and a current row. A refill that reused a row
    // without resetting it would show one of them below.
    m.Set_Cell_Checked(1, 3, true);
    m.Set_Cell_Bold(2, 1, true);
    m.Set_Cell_Fore_Color(3, 2, Farbe::RGB(1, 2, 3));
    m.Set_Cell_Tooltip(1, 1, QStringLiteral("Tipp"));
    m.Set_Row_In_Footer(2, false);
    m.Set_Current_Row(2);
    // Going from three rows to 2 covers shrinking, and from 2 to 4 covers growing. The second
    // round also starts from rows that the first one wrote, so leftovers of the filler itself
    // would be noticed.
    for (const int32_t n : {2, 4}) {
        std::vector<int32_t> gesehen;
        m.Refill_Rows(n, [&](int32_t r, Grid_Row& row) {
            EXPECT_TRUE(row.Key.isEmpty());
            EXPECT_TRUE(row.In_Footer);
            // A failed ASSERT leaves only the lambda, not the test, and needs the lambda to return
            // void. It stops the filler before it touches Cells[0] of a row without the expected
            // cells.
            ASSERT_EQ(row.Cells.size(), 3u);
            for (const Grid_Cell& c : row.Cells) {
                EXPECT_TRUE(c.Text.isEmpty());
                EXPECT_EQ(c.Flags, 0);
                EXPECT_FALSE(c.Fore.Gesetzt());
                EXPECT_EQ(c.Tip, 0);
            }
            row.Key = QStringLiteral("Z%1").arg(r);
            row.Cells[0].Text = row.Key;
            // The filler writes the cell directly, so it sets the flag along with the text, which
            // Cell_Text reads back after the refill.
            row.Cells[0].Flags = Grid_Cell::Has_Text;
            gesehen.push_back(r);
        });
        EXPECT_EQ(m.Row_Count(), n);
        EXPECT_EQ(gesehen.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(m.Current_Row(), 0);
        EXPECT_EQ(m.Find_Row(QStringLiteral("Z%1").arg(n)), n);
        EXPECT_EQ(m.Cell_Text(n, 1), QStringLiteral("Z%1").arg(n));
        // "a" was a key before the first refill; finding it now would mean that lookup still used
        // the old keys.
        EXPECT_EQ(m.Find_Row(QStringLiteral("a")), 0);
    }
}

TEST(Grid_Model, SortKeepsTheCurrentRowAndSortsNumbersAsNumbers)
{
    Grid_Model m;
    Three_By_Three(m);
    // Compared character by character, "2,500" would come before "10,000" in descending order; as
    // numbers, 10 leads.
    m.Column(2).Data_Type = Grid_Data_Type::Numeric;
    m.Set_Current_Row(1);  // "b"
    m.Sort(QStringLiteral("2 DESC"));
    EXPECT_EQ(m.Row_Key(1), QStringLiteral("c"));  // 10
    EXPECT_EQ(m.Row_Key(2), QStringLiteral("b"));  // 2.5
    EXPECT_EQ(m.Row_Key(3), QStringLiteral("a"));  // -1
    // The current row follows its content: "b" was current as row 1 and has moved to row 2.
    EXPECT_EQ(m.Current_Row(), 2);
    EXPECT_EQ(m.Sort_Column, 2);
    m.Sort(QStringLiteral("1 ASC"));
    EXPECT_EQ(m.Row_Key(1), QStringLiteral("a"));
    EXPECT_EQ(m.Find_Row(QStringLiteral("c")), 3);
}

TEST(Grid_Model, SettingAPositionMovesTheColumnThere)
{
    Grid_Model m;
    Three_By_Three(m);
    // The order 1, 2, 3 becomes 3, 1, 2. Columns keep their numbers and only their positions
    // change, so the two others each move one place to the right.
    m.Set_Column_Position(3, 1);
    EXPECT_EQ(m.Column_Position(3), 1);
    EXPECT_EQ(m.Column_Position(1), 2);
    EXPECT_EQ(m.Column_Position(2), 3);
}

TEST(Grid_Model, PictureKeysIgnoreLetterCase)
{
    Grid_Model m;
    QImage img(16, 16, QImage::Format_ARGB32);
    EXPECT_TRUE(m.Add_Picture(QStringLiteral("Filter"), img));
    // A refused duplicate uses up no index, which is why the next picture gets 2 and not 3.
    EXPECT_FALSE(m.Add_Picture(QStringLiteral("FILTER"), img));
    EXPECT_TRUE(m.Add_Picture(QStringLiteral("Filter_deaktivieren"), img));
    EXPECT_EQ(m.Picture_Index(QStringLiteral("filter_DEAKTIVIEREN")), 2);
    EXPECT_EQ(m.Picture_Index(QStringLiteral("fehlt")), 0);
}

TEST(Grid_Model, APictureWithADenserOneGoesToTheViewAsAnIconOfBoth)
{
    Grid_Model m;
    Three_By_Three(m);
    QImage eigen(16, 16, QImage::Format_ARGB32);
    eigen.fill(qRgb(200, 0, 0));
    QImage dicht(32, 32, QImage::Format_ARGB32);
    dicht.fill(qRgb(0, 0, 200));
    // With a ratio of 2, the 32 x 32 pixels stand for the same 16 x 16 logical size as the plain
    // picture.
    dicht.setDevicePixelRatio(2);
    ASSERT_TRUE(m.Add_Picture(QStringLiteral("Allein"), eigen));
    ASSERT_TRUE(m.Add_Picture(QStringLiteral("Doppelt"), eigen, dicht));
    // A picture alone is given as it is.
    m.Column(1).Header_Picture = 1;
    const QVariant allein = m.headerData(0, Qt::Horizontal, Qt::DecorationRole);
    ASSERT_EQ(allein.typeId(), QMetaType::QImage);
    EXPECT_EQ(allein.value<QImage>(), eigen);
    // With a denser one: an icon that a plain screen takes the picture from,
    // a screen of twice the density the denser one.
    m.Column(1).Header_Picture = 2;
    const QVariant beide = m.headerData(0, Qt::Horizontal, Qt::DecorationRole);
    ASSERT_EQ(beide.typeId(), QMetaType::QIcon);
    const QIcon icon = beide.value<QIcon>();
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.0).toImage().pixel(8, 8), qRgb(200, 0, 0));
    // QPixmap::size counts device pixels, so a request for 16 x 16 at ratio 2 is expected to give
    // 32 x 32.
    const QPixmap zwei = icon.pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(zwei.size(), QSize(32, 32));
    EXPECT_EQ(zwei.toImage().pixel(8, 8), qRgb(0, 0, 200));
    EXPECT_EQ(m.Picture(2), eigen);
}

TEST(Grid_Model, EditsReportOldAndNewTextAndCanBeRefused)
{
    Grid_Model m;
    Three_By_Three(m);
    // Passing the present Edit_On_Key value back changes only the first of the two settings.
    m.Set_Editing(true, m.Edit_On_Key());
    QString old_seen, new_seen;
    bool refuse = false;
    // The handler answers through the cancel reference, which works because a direct connection
    // runs it before the emitting call goes on.
    QObject::connect(&m, &Grid_Model::Cell_Edited,
                     [&](int32_t, int32_t, const QString& o, const QString& n, bool& cancel) {
                         old_seen = o;
                         new_seen = n;
                         cancel = refuse;
                     });
    EXPECT_TRUE(m.setData(m.index(0, 0), QStringLiteral("neu")));
    EXPECT_EQ(old_seen, QStringLiteral("b"));
    EXPECT_EQ(new_seen, QStringLiteral("neu"));
    refuse = true;
    // The refusal shows twice: setData returns false, and the cell keeps "neu" from the accepted
    // edit.
    EXPECT_FALSE(m.setData(m.index(0, 0), QStringLiteral("anders")));
    EXPECT_EQ(m.Cell_Text(1, 1), QStringLiteral("neu"));
}

TEST(Grid_Model, LockedColumnsAreNotEditable)
{
    Grid_Model m;
    Three_By_Three(m);
    m.Set_Editing(m.Edit_Allowed(), true);
    m.Column(1).Locked = true;
    // Only the first column is locked, so its neighbour must stay editable; model index 0 is
    // Column(1).
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, 2)) & Qt::ItemIsUserCheckable);
}

}  // namespace

namespace {

// Counts what the views hear.
struct Gehört {
    int anzeige = 0, spalten = 0;
    // The lambdas hold this object's address, so it must not be copied or moved and must outlive
    // any signal the model may still send.
    explicit Gehört(Grid_Model& m)
    {
        QObject::connect(&m, &Grid_Model::Display_Changed, [this] { ++anzeige; });
        QObject::connect(&m, &Grid_Model::Columns_Changed, [this] { ++spalten; });
    }
};

}  // namespace

TEST(Grid_Model, SettersOfWhatIsShownTellTheViewsOnce)
{
    struct Fall {
        const char* was;
        std::function<void(Grid_Model&)> setzen;
        int anzeige, spalten;
    };
    QFont fett(QStringLiteral("Segoe UI"), 12);
    // Each entry gives a setter and the number of signals expected from it. Look changes two
    // fields but counts one signal, since they are handed over together; the frozen columns are
    // reported as a column change instead of a display change.
    const Fall fälle[] = {
        {"Look",
         [](Grid_Model& m) {
             Grid_Look l = m.Look();
             l.Back_Color = Farbe::RGB(1, 2, 3);
             l.Row_Height = 30;
             m.Set_Look(l);
         },
         1, 0},
        {"Caption", [](Grid_Model& m) { m.Set_Caption(QStringLiteral("Stränge")); }, 1, 0},
        {"Frozen_Columns", [](Grid_Model& m) { m.Set_Frozen_Columns(2); }, 0, 1},
        {"Filter_Row_Visible", [](Grid_Model& m) { m.Set_Filter_Row_Visible(true); }, 1, 0},
        {"Footer_Visible", [](Grid_Model& m) { m.Set_Footer_Visible(true); }, 1, 0},
        {"Editing", [](Grid_Model& m) { m.Set_Editing(true, false); }, 1, 0},
        {"Cell_Font", [fett](Grid_Model& m) { m.Set_Cell_Font(fett); }, 1, 0},
        {"Header_Font", [fett](Grid_Model& m) { m.Set_Header_Font(fett); }, 1, 0},
    };
    for (const Fall& f : fälle) {
        Grid_Model m;
        Three_By_Three(m);
        // Listening starts only after the model is filled, so signals from the filling are not
        // counted.
        Gehört g(m);
        f.setzen(m);
        EXPECT_EQ(g.anzeige, f.anzeige) << f.was;
        EXPECT_EQ(g.spalten, f.spalten) << f.was;
        // The same value again changes nothing and tells nothing.
        f.setzen(m);
        EXPECT_EQ(g.anzeige, f.anzeige) << f.was;
        EXPECT_EQ(g.spalten, f.spalten) << f.was;
    }
}

TEST(Grid_Model, WhileDrawingIsSuspendedTheViewsHearOfItWhenItResumes)
{
    Grid_Model m;
    Three_By_Three(m);
    Gehört g(m);
    m.Suspend_Drawing(true);
    m.Set_Caption(QStringLiteral("Liste"));
    m.Set_Frozen_Columns(1);
    m.Set_Footer_Visible(true);
    EXPECT_EQ(g.anzeige, 0);
    EXPECT_EQ(g.spalten, 0);
    m.Suspend_Drawing(false);
    // Caption and footer both affect the display, yet they are merged into one signal; the frozen
    // columns account for the other.
    EXPECT_EQ(g.anzeige, 1);
    EXPECT_EQ(g.spalten, 1);
    EXPECT_EQ(m.Caption(), QStringLiteral("Liste"));
    EXPECT_EQ(m.Frozen_Columns(), 1);
    EXPECT_TRUE(m.Footer_Visible());
}

// A rebuild of the rows forgets the current row (its owner finds it again
// by its key) but keeps the current column and both scroll positions.
TEST(Grid_Model, RowsFilledAnewKeepCurrentColumnAndScrollPositions)
{
    Grid_Model m;
    Three_By_Three(m);
    m.Set_Current_Row(2);
    m.Set_Current_Column(3);
    m.Set_Horizontal_Scroll(40);
    m.Set_Vertical_Scroll(25);
    m.Suspend_Drawing(true);
    m.Refill_Rows(3, [](int32_t r, Grid_Row& row) { row.Key = QString::number(r); });
    // The refill has reset the current row to 0, so it is looked up by its new key "2" while the
    // views are still held back.
    m.Set_Current_Row(m.Find_Row(QStringLiteral("2")));
    m.Suspend_Drawing(false);
    EXPECT_EQ(m.Current_Row(), 2);
    EXPECT_EQ(m.Current_Column(), 3);
    EXPECT_EQ(m.Horizontal_Scroll(), 40);
    EXPECT_EQ(m.Vertical_Scroll(), 25);
    m.Clear_Rows();
    EXPECT_EQ(m.Current_Row(), 0);
    EXPECT_EQ(m.Current_Column(), 3);
    // A column the grid does not have is none to keep.
    m.Set_Current_Column(4);
    EXPECT_EQ(m.Current_Column(), 3);
}

TEST(Grid_Model, NumberCellsFollowTheColumnFormat)
{
    Grid_Model m;
    Three_By_Three(m);
    // The format takes precedence over the three decimals set by the helper, giving "2,5" instead
    // of "2,500".
    m.Column(2).Format = QStringLiteral("0.0");
    EXPECT_EQ(m.Cell_Text(1, 2), QStringLiteral("2,5"));
    m.Column(2).Format = QStringLiteral("0");
    EXPECT_EQ(m.Cell_Text(3, 2), QStringLiteral("10"));
    m.Set_Cell_Value(1, 2, 0.0005);  // halves away from zero, as the printed list
    m.Column(2).Format = QStringLiteral("0.000");
    EXPECT_EQ(m.Cell_Text(1, 2), QStringLiteral("0,001"));
}

// Text columns sort under German rules whatever the process's locale (the
// tests run under C.UTF-8, where "Ä" would follow "Z"); numeric columns by
// the numbers their texts read as; empty cells last either way.
TEST(Grid_Model, SortsTextsGermanAndNumbersByValue)
{
    Grid_Model m;
    m.Add_Column(QStringLiteral("Name"), QStringLiteral("Name"), 1500);
    m.Add_Column(QStringLiteral("DN"), QStringLiteral("DN"), 900);
    m.Column(2).Data_Type = Grid_Data_Type::Numeric;
    // The samples mix umlauts, a lower-case initial, numbers inside text and an empty name. The
    // empty name and the empty number share a row, and "x" cannot be read as a number.
    const char* namen[] = {"Zeile", "Ärger", "apfel", "", "S 10", "S 2", "Öse"};
    const char* dn[] = {"1000", "250", "12,5", "", "300", "-3", "x"};
    for (int i = 0; i < 7; ++i) {
        const int32_t r = m.Add_Row(QString::number(i));
        m.Set_Cell_Text(r, 1, QString::fromUtf8(namen[i]));
        m.Set_Cell_Text(r, 2, QString::fromUtf8(dn[i]));
    }
    // Joining a column into one string checks the whole order at once; a trailing bar shows that
    // the empty cell is last.
    const auto spalte = [&m](int32_t c) {
        QStringList l;
        for (int32_t r = 1; r <= m.Row_Count(); ++r) l << m.Cell_Text(r, c);
        return l.join(u'|');
    };
    m.Sort(QStringLiteral("1 ASC"));
    EXPECT_EQ(spalte(1), QStringLiteral("apfel|Ärger|Öse|S 2|S 10|Zeile|"));
    m.Sort(QStringLiteral("1 DESC"));
    // This is not the ascending list reversed, because the empty cell stays at the end.
    EXPECT_EQ(spalte(1), QStringLiteral("Zeile|S 10|S 2|Öse|Ärger|apfel|"));
    m.Sort(QStringLiteral("2 ASC"));
    // "x" follows the real numbers and precedes the empty cell, in both directions.
    EXPECT_EQ(spalte(2), QStringLiteral("-3|12,5|250|300|1000|x|"));
    m.Sort(QStringLiteral("2 DESC"));
    EXPECT_EQ(spalte(2), QStringLiteral("1000|300|250|12,5|-3|x|"));
}

TEST(Grid_Model, CellNumbersReadTheGermanComma)
{
    Grid_Model m;
    m.Add_Column(QStringLiteral("M"), QStringLiteral("M"), 900);
    m.Add_Row(QStringLiteral("a"));
    double v = 0;
    m.Set_Cell_Text(1, 1, QStringLiteral("12,5"));
    ASSERT_TRUE(m.Cell_Number(1, 1, v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    m.Set_Cell_Text(1, 1, QStringLiteral("zwölf"));
    EXPECT_FALSE(m.Cell_Number(1, 1, v));
    // Setting a value replaces the unreadable text, so the cell yields a number again.
    m.Set_Cell_Value(1, 1, 3.25);
    ASSERT_TRUE(m.Cell_Number(1, 1, v));
    EXPECT_DOUBLE_EQ(v, 3.25);
}

TEST(Grid_Model, CaptionsAlignAsTheirColumnDefinitionSaysWhateverTheCells)
{
    struct Fall {
        int32_t zellen, kopf;
        Qt::Alignment zelle_qt, kopf_qt;
    };
    // 0 left, 1 right, 2 centred; both vertically centred.
    const Fall fälle[] = {
        {0, 0, Qt::AlignLeft, Qt::AlignLeft},        // the line list's " Bezeichnung"
        {1, 1, Qt::AlignRight, Qt::AlignRight},      // a right-aligned pick-list column
        {1, 2, Qt::AlignRight, Qt::AlignHCenter},    // a quantity column
        {2, 2, Qt::AlignHCenter, Qt::AlignHCenter},  // a check box column
        {2, 0, Qt::AlignHCenter, Qt::AlignLeft},
    };
    Grid_Model m;
    for (const Fall& f : fälle) {
        // Columns are added in table order, so column c, counted from 1, belongs to entry c - 1;
        // the checking loop counts from 0 and uses the entry directly.
        const int32_t c =
            m.Add_Column(QStringLiteral("S%1").arg(m.Column_Count() + 1), QStringLiteral(" Spalte"), 1500);
        m.Column(c).Alignment = f.zellen;
        m.Column(c).Header_Alignment = f.kopf;
    }
    m.Add_Row(QStringLiteral("1"));
    for (int c = 0; c < m.Column_Count(); ++c) {
        const Fall& f = fälle[c];
        EXPECT_EQ(m.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                  f.kopf_qt | Qt::AlignVCenter)
            << c;
        EXPECT_EQ(m.data(m.index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>(), f.zelle_qt | Qt::AlignVCenter)
            << c;
    }
}

}  // namespace grid_model_test
