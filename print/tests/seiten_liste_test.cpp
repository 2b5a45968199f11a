// Result-list pages: printed columns and their widths, column parts, row
// bands, summary rows and the cells.
#include "common/Ini.h"
#include "print/tests/seiten_fixture.h"

namespace seiten_test {
namespace seiten_liste_test {
namespace {

// A table held in memory that stands in for the grid behind the result list. Rows and columns are
// counted from 1 at the interface and from 0 in the vectors, hence the "- 1" in the accessors.
// Apart from the cells nothing is range-checked, so r must lie in 1 to Zeilen() and c in 1 to
// Spalten().
class Tabelle final : public Druck_Liste {
public:
    std::vector<Druck_Spalte> spalten;
    struct Z {
        QString schlüssel;
        bool gesperrt;
        bool aktiv;
        std::vector<QString> zellen;  // by column index
    };
    std::vector<Z> z;
    int32_t gruppe = 0;

    int32_t Zeilen() const override { return int32_t(z.size()); }
    QString Schlüssel(int32_t r) const override { return z[size_t(r - 1)].schlüssel; }
    bool Aktiv_Gesperrt(int32_t r) const override { return z[size_t(r - 1)].gesperrt; }
    bool Aktiv(int32_t r) const override { return z[size_t(r - 1)].aktiv; }
    // No key is ever found; 0 cannot be mistaken for a row because rows start at 1.
    int32_t Zeile_Mit_Schlüssel(const QString&) const override { return 0; }
    int32_t Spalten() const override { return int32_t(spalten.size()); }
    Druck_Spalte Spalte(int32_t c) const override { return spalten[size_t(c - 1)]; }
    QString Zelle(int32_t r, int32_t c) const override
    {
        const auto& zellen = z[size_t(r - 1)].zellen;
        // A row may hold fewer cells than there are columns; the rest read as empty. The row
        // {"gesperrt"} below gives text for column 1 and empty strings for columns 2 to 4.
        return size_t(c - 1) < zellen.size() ? zellen[size_t(c - 1)] : QString();
    }
    int32_t Gruppierung_Index() const override { return gruppe; }
    QString Gruppierung_Text() const override { return QStringLiteral("Strang"); }
    QString Zahl_Formatieren(double v, const QString&) const override
    {
        // The format argument is ignored: three decimals and a comma for every column, so 12.5
        // becomes "12,500".
        return QString::number(v, 'f', 3).replace(u'.', u',');
    }
};

class Liste : public Seiten {
protected:
    Tabelle t;
    void SetUp() override
    {
        Seiten::SetUp();
        a.Druck_Art = Druck_Arten::Ergebnis_Liste;
        // Only the address is stored, so columns and rows that a test changes later still reach
        // the composition.
        a.liste = &t;
        // The order fixes which cell belongs to which column: the fourth cell of a row is the one
        // under "HA".
        t.spalten = {
            {QStringLiteral("Strang"), QStringLiteral("Strang"), 1, 1134, true, false, {}, 0},
            {QStringLiteral("aktiv"), QStringLiteral("aktiv"), 2, 567, true, true, {}, 2},
            {QStringLiteral("verborgen"), QStringLiteral("x"), 3, 567, false, false, {}, 0},
            {QStringLiteral("HA"), QStringLiteral("Haupt-\r\nAushub\r\n[m³]"), 4, 1701, true, false,
             QStringLiteral("0.000"), 1},
        };
    }
    void Abschnitt(const QString& s, bool aktiv, const QString& ha = QStringLiteral("12,5"))
    {
        // Cells 2 and 3 stay empty, so the tick in the "aktiv" column has to come from the row's
        // flag, not from a text.
        t.z.push_back({s, false, aktiv, {QStringLiteral("Strang 1"), {}, {}, ha}});
    }
    void Summe(const QString& s)
    {
        // The label does not depend on the key: a "GS" row added here also reads
        // "Zwischen-Summe:".
        t.z.push_back({s, true, false, {QStringLiteral("Zwischen-Summe:"), {}, {}, QStringLiteral("25")}});
    }
};

TEST_F(Liste, BreitenAusDemGitterUndInPrintIniVermerkt)
{
    Abschnitt(QStringLiteral("1_1"), true);
    Summe(QStringLiteral("GS"));
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(e.Seiten_Anzahl, 1);
    // 1134 twips: 1134 / 567 x 10 + 1 = 21 mm; 567: 11 mm; 1701: 31 mm.
    EXPECT_EQ(Ini_Read(QStringLiteral("Liste"), QStringLiteral("Strang"), a.Print_Ini), QStringLiteral("21.0"));
    EXPECT_EQ(Ini_Read(QStringLiteral("Liste"), QStringLiteral("aktiv"), a.Print_Ini), QStringLiteral("11.0"));
    EXPECT_EQ(Ini_Read(QStringLiteral("Liste"), QStringLiteral("HA"), a.Print_Ini), QStringLiteral("31.0"));
    // The hidden column must leave no width behind. QString() compares equal to any empty string,
    // null or not.
    EXPECT_EQ(Ini_Read(QStringLiteral("Liste"), QStringLiteral("verborgen"), a.Print_Ini), QString());
    const QStringList b = Befehle(1);
    Bild(1, QStringLiteral("art5_ergebnisliste"));
    // Title at 16 mm; heading top 26 mm, 4 x 4 + 1 = 17 mm high; the first
    // row 1 mm below it at 44 mm. Columns from 0.125 mm: 0.125, 21.125, 32.125.
    EXPECT_EQ(Text_Y(b, QStringLiteral("Ergebnis-Liste")), 160);
    // Positions are in tenths of a millimetre: 0.125 to 21.125 mm across gives 1 to 211, 26 to 43
    // mm down gives 260 to 430.
    EXPECT_TRUE(b.contains(QStringLiteral("Fläche 1 260 211 430 f=e4e4e4"))) << b.join(u'\n').toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("Linie 1 260 211 260 b=3 f=000000")));
    EXPECT_EQ(Text_X(b, QStringLiteral("X")) > 211, true);  // ticked check box, centred in its column
    EXPECT_TRUE(b.filter(QStringLiteral("12,500")).size() == 1);
    EXPECT_TRUE(b.filter(QStringLiteral("Haupt-")).size() == 1);
    EXPECT_TRUE(b.filter(QStringLiteral("[m³]")).size() == 1);
    // The grand total is printed only after a printed subtotal: here none.
    EXPECT_TRUE(b.filter(QStringLiteral("Zwischen-Summe:")).isEmpty());
}

TEST_F(Liste, TitelMitGruppierung)
{
    t.gruppe = 1;
    Abschnitt(QStringLiteral("1_1"), true);
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(Text_Y(Befehle(1), QStringLiteral("Ergebnis-Liste [Strang]")), 160);
}

// Five columns of 80 mm on a page 190 mm wide: parts (1, 2), (3, 4), (5).
// 60 rows: band 1 from 26 + 17 = 43 mm holds 43 + 4 n <= 269: 56 rows.
TEST_F(Liste, DreiTeileZweiBänderSechsSeiten)
{
    t.spalten.clear();
    // The widths must be in the file before composing, since they take precedence over the grid's.
    // The 100 twips set below would give only about 2.8 mm a column, and all five would fit on one
    // page.
    QFile f(a.Print_Ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Liste]\r\nA=80\r\nB=80\r\nC=80\r\nD=80\r\nE=80\r\n");
    f.close();
    for (int c = 0; c < 5; ++c)
        t.spalten.push_back({QString(QChar(u'A' + c)), QString(QChar(u'A' + c)), c + 1, 100, true, false, {}, 0});
    // Each text names its column and row, so one hit on a page proves both the column part and the
    // row band.
    for (int r = 1; r <= 60; ++r)
        t.z.push_back({QStringLiteral("1_%1").arg(r),
                       false,
                       true,
                       {QStringLiteral("a%1").arg(r), QStringLiteral("b%1").arg(r), QStringLiteral("c%1").arg(r),
                        QStringLiteral("d%1").arg(r), QStringLiteral("e%1").arg(r)}});
    Compose_Print_Pages(a, false, e);
    // 3 column parts x 2 row bands.
    EXPECT_EQ(e.Seiten_Anzahl, 6);
    EXPECT_EQ(Seiten_Dateien(), 6);
    // Band 1 with parts 1, 2, 3, then band 2.
    EXPECT_EQ(Befehle(1).filter(QStringLiteral(" b56")).size(), 1);
    EXPECT_EQ(Befehle(2).filter(QStringLiteral(" d56")).size(), 1);
    EXPECT_NE(Text_Y(Befehle(3), QStringLiteral("e1")), -1);
    EXPECT_EQ(Befehle(4).filter(QStringLiteral(" a57")).size(), 1);
    EXPECT_EQ(Befehle(6).filter(QStringLiteral(" e60")).size(), 1);
    // Page 2 repeats the rows of page 1 with other columns, but not the title.
    EXPECT_EQ(Text_Y(Befehle(2), QStringLiteral("Ergebnis-Liste")), -1);
    EXPECT_EQ(Text_Y(Befehle(6), QStringLiteral("Seite 6 von 6")), 2740);
}

TEST_F(Liste, SummenNurNachGedrucktenAbschnitten)
{
    Abschnitt(QStringLiteral("1_1"), false);
    Summe(QStringLiteral("ZS1"));
    Abschnitt(QStringLiteral("2_1"), true);
    // A locked row that is no sum. It is skipped, yet must not make the list forget that 2_1 was
    // printed, or ZS2 would be dropped.
    t.z.push_back({QStringLiteral("2_2"), true, false, {QStringLiteral("gesperrt")}});
    Summe(QStringLiteral("ZS2"));
    // Written out instead of calling Summe, so that the total has a label of its own and can be
    // counted apart from the subtotals.
    t.z.push_back({QStringLiteral("GS"), true, false, {QStringLiteral("Gesamt-Summe:")}});
    Compose_Print_Pages(a, false, e);
    const QStringList b = Befehle(1);
    // ZS1 follows only an inactive section; ZS2 follows a printed one; the
    // total follows a printed subtotal.
    EXPECT_EQ(b.filter(QStringLiteral("Zwischen-Summe:")).size(), 1);
    EXPECT_EQ(b.filter(QStringLiteral("Gesamt-Summe:")).size(), 1);
    EXPECT_TRUE(b.filter(QStringLiteral("gesperrt")).isEmpty());
}

}  // namespace
}  // namespace seiten_liste_test
}  // namespace seiten_test
