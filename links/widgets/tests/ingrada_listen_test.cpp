// The two pick lists as grid models: filled, sorted, the best row current,
// the menu's entries, and the take-over of the current row.
#include "links/INGRADA_Listen.h"

#include "common/Ini.h"
#include "common/Message.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Modell.h"
#include "grid/Grid_Host_Script.h"
#include "grid/Grid_Menu.h"
#include "grid/Grid_Registry.h"
#include "project/Projekt.h"

#include <gtest/gtest.h>

namespace ingrada_listen_test {

namespace {

using F = Feld;

// Counts the calls, so that a test can tell one take-over from none or two.
class Ziel : public Feld_Protokoll_Ziel {
public:
    void set_Save(bool) override { ++saves; }
    void Neu_Berechnen(bool, bool) override { ++rechnungen; }
    void Felder_Übernehmen() override {}
    int saves = 0, rechnungen = 0;
};

// Members are built in the order of their declaration: grids needs messages, cache and host, and
// listen needs nearly everything above it, so listen has to stay last.
struct Listen_Test : ::testing::Test {
    Scripted_Messages messages;
    Ini_Cache cache;
    Scripted_Grid_Host host;
    Grid_Registry grids{messages, cache, host};
    Projekt projekt;
    Haltungsseite_Modell seite;
    Ziel ziel;
    INGRADA_Tabellen t;
    bool erreicht = true;  // the import reached its data source
    QStringList status;
    int geladen = 0;
    INGRADA_Listen listen{grids,
                          {projekt, seite, ziel, messages, cache, QStringLiteral("/nicht/da/UVO.INI"), {}},
                          [this]() -> const INGRADA_Tabellen* {
                              // Null stands for an import that failed, a pointer to empty tables
                              // for one that ran and found nothing; the lists react differently to
                              // the two.
                              ++geladen;
                              return erreicht ? &t : nullptr;
                          },
                          [this](const QString& s) { status << s; }};

    // Appends a manhole and keeps Anzahl in step. Manholes are numbered from 1 in the order of the
    // calls; Array is expected to hold an element 0 already, since Haltung(1, 1) after a single
    // Schacht reads Array[1].
    void Schacht(const char* ident, double deckel)
    {
        INGRADA_Schacht s;
        s.Ident = QString::fromUtf8(ident);
        s.Deckelhoehe = deckel;
        t.KSch.Array.push_back(s);
        ++t.KSch.Anzahl;
    }
    // Both numbers must belong to manholes added before, because their idents are copied from the
    // table right here.
    void Haltung(int32_t o, int32_t u)
    {
        INGRADA_Haltung h;
        h.ksch_o_Index = o;
        h.ksch_u_Index = u;
        h.ksch_o_Ident = t.KSch.Array[size_t(o)].Ident;
        h.ksch_u_Ident = t.KSch.Array[size_t(u)].Ident;
        t.KHal.Array.push_back(h);
        ++t.KHal.Anzahl;
    }
    // The texts of column c as the grid formats them, in the order the rows are shown; rows count
    // from 1.
    QStringList Spalte(Grid_Model& g, int c)
    {
        QStringList l;
        for (int r = 1; r <= g.Row_Count(); ++r) l << g.Cell_Text(r, c);
        return l;
    }
};

}  // namespace

TEST_F(Listen_Test, NothingImportedTellsSoAndShowsNothing)
{
    EXPECT_FALSE(listen.A_Schacht_INGRADA_Click());
    EXPECT_FALSE(listen.Haltung_INGRADA_Click());
    ASSERT_EQ(messages.Log().size(), 2u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Es wurden weder Schächte noch Haltungen gefunden!"));
    EXPECT_EQ(messages.Log()[1].prompt, QStringLiteral("Es wurden keine Haltungen gefunden!"));
    EXPECT_EQ(messages.Log()[1].title, QStringLiteral("INGRADA-Datenbank"));
    // Each click asks for the tables anew, even after an empty result.
    EXPECT_EQ(geladen, 2);

    // An import that could not reach its data source has told so itself:
    // the lists neither open nor call the database empty.
    messages.Clear_Log();
    erreicht = false;
    EXPECT_FALSE(listen.A_Schacht_INGRADA_Click());
    EXPECT_FALSE(listen.E_Schacht_INGRADA_Click());
    EXPECT_FALSE(listen.Haltung_INGRADA_Click());
    EXPECT_TRUE(messages.Log().empty());
    // The null result leaves the list with empty tables that can still be read.
    EXPECT_EQ(listen.Tabellen().KSch.Anzahl, 0);
}

TEST_F(Listen_Test, ManholeListSortedWithTheExactMatchCurrent)
{
    Schacht("S10", 101);
    Schacht("S1", 100.5);
    Schacht("S2", 99);
    // Section between the first and the third manhole, S10 and S2.
    Haltung(1, 3);
    // Lower case on purpose: the search and the exact match both have to ignore case. S2 does not
    // fit and drops out, S10 fits as well but is no exact match.
    seite[F::A_Schacht_Text].Text = QStringLiteral("s1");
    ASSERT_TRUE(listen.A_Schacht_INGRADA_Click());
    EXPECT_EQ(listen.INGRADA_Pick_Mode, QStringLiteral("A_Schacht_INGRADA"));
    Grid_Model& g = listen.KSch_List;
    EXPECT_EQ(g.Column_Count(), 13);
    EXPECT_EQ(g.Column(10).Caption, QStringLiteral("Schachttiefe"));
    EXPECT_EQ(Spalte(g, 1), QStringList({"S1", "S10"}));           // sorted by "1 ASC"
    EXPECT_EQ(Spalte(g, 8), QStringList({"100,500", "101,000"}));  // "0.000"
    // The key carries the manhole's number in the table, not its row: S1 was added second and
    // keeps "_2" although sorting puts it first.
    EXPECT_EQ(g.Row_Key(g.Current_Row()), QStringLiteral("_2"));
    // The last status is empty, which clears the line once the list is filled.
    EXPECT_EQ(status, QStringList({"Suche Schächte über die Anfangsschacht-Bezeichnung. Bitte warten ...",
                                   "Liste wird optimiert. Bitte warten ...", ""}));
    // Drawing left suspended after the filling would keep the grid from showing its rows.
    EXPECT_FALSE(g.Drawing_Suspended());

    // Sorted the other way by the user: kept for the next opening.
    g.Sort(QStringLiteral("8 DESC"));
    listen.Sort_Changed(g);
    EXPECT_EQ(g.Sort_Column, 8);
    int32_t spalte = 0, breite = 0;
    listen.Column_Query(g, spalte, breite);
    // The query answers with the column sorted last and its width in pixels, while the model keeps
    // twips: 1875 twips at 15 per pixel would be 125.
    EXPECT_EQ(spalte, 8);
    EXPECT_EQ(breite, g.Column(8).Width / g.Twips_Per_Pixel);
    seite[F::A_Schacht_Text].Text = QStringLiteral("S");
    ASSERT_TRUE(listen.A_Schacht_INGRADA_Click());
    // "S" fits all three manholes, and the kept order by column 8 goes down from 101 over 100.5 to
    // 99; the default order by ident would begin with S1.
    EXPECT_EQ(Spalte(g, 1), QStringList({"S10", "S1", "S2"}));
    EXPECT_EQ(g.Current_Row(), 1);  // no exact match: the first row
}

TEST_F(Listen_Test, SectionListAndItsTakeOver)
{
    Schacht("S1", 100);
    Schacht("S2", 99);
    Haltung(1, 2);
    ASSERT_TRUE(listen.Haltung_INGRADA_Click());
    EXPECT_EQ(listen.INGRADA_Pick_Mode, QStringLiteral("Haltung"));
    // Built from Haltung(1, 2): the ident at index u, S2, comes before the one at index o, S1.
    EXPECT_EQ(Spalte(listen.KHal_List, 1), QStringList({"S2 - S1"}));
    EXPECT_TRUE(listen.KHal_List_Übernehmen());
    EXPECT_EQ(seite[F::A_Schacht_Text].Text, QStringLiteral("S2"));  // the lower manhole first
    EXPECT_EQ(ziel.rechnungen, 1);
    EXPECT_EQ(ziel.saves, 1);
    // Row 0 means that no row is current. The take-over then has to refuse and must not
    // recalculate, so the counter stays at 1.
    listen.KHal_List.Set_Current_Row(0);
    EXPECT_FALSE(listen.KHal_List_Übernehmen());
    EXPECT_EQ(ziel.rechnungen, 1);
}

TEST_F(Listen_Test, ContextMenuOffersTheExportsOnlyAndKeepsTheListOpenMeanwhile)
{
    Schacht("S1", 100);
    // A section from the manhole to itself is enough here, as only the menu matters.
    Haltung(1, 1);
    ASSERT_TRUE(listen.E_Schacht_INGRADA_Click());
    Grid_Menu menu;
    QStringList gezeigt;
    bool offen = false;
    // Stands in for the menu on screen: it notes the flag while the menu is open and lists the
    // shown entries by action, or by caption where there is none, as with the separators "-". The
    // empty return value chooses nothing.
    host.Menu = [&](Grid_Menu& m) {
        offen = listen.INGRADA_Menu_Open;
        for (const Grid_Menu_Entry* e : m.Shown()) gezeigt << (e->Action.isEmpty() ? e->Caption : e->Action);
        return QString();
    };
    // Button 1 opens no menu but already sets the title for the exports; only button 2 shows the
    // entries.
    listen.Mouse_Down(listen.KSch_List, 1, 0, menu);
    EXPECT_EQ(grids.Grid_Export_Title, QStringLiteral("INGRADA-Schächte"));
    EXPECT_TRUE(gezeigt.isEmpty());
    listen.Mouse_Down(listen.KSch_List, 2, 0, menu);
    EXPECT_TRUE(offen);
    // The flag holds only while the menu is shown; left set, it would go on reporting an open
    // menu.
    EXPECT_FALSE(listen.INGRADA_Menu_Open);
    EXPECT_EQ(gezeigt, QStringList({"btn_EXCEL_Export", "-", "btn_CSV_Export", "btn_CSV_Clipboard", "-",
                                    "btn_ASCII_Export", "btn_XML_Export", "-", "btn_HTML_Export"}));
}

TEST_F(Listen_Test, ManholeListLaidOutAsItsColumnsAreDescribed)
{
    Grid_Model& g = listen.KSch_List;
    struct Fall {
        const char* key;
        int32_t breite;  // twips at 15 twips per pixel: round(15 * round(15 / 12 * pixels))
        int32_t ausrichtung;
        const char* format;
    };
    // The widths worked out: 100 pixels become 125 and so 1875 twips; 150 become 187.5, rounded to
    // 188, and so 2820 twips. Halves go to the even number, which is also why the footer's 62.5
    // ends at 62. Alignment 0 is left, 1 is right.
    const Fall fälle[] = {
        {"Ident", 2820, 1, ""},
        {"Bezeichnung", 2820, 1, ""},
        {"Lagebez", 2820, 0, ""},
        {"Ortsteil", 2820, 0, ""},
        {"Lagebezkurz", 2820, 0, ""},
        {"PLZ", 1875, 1, ""},
        {"Ort", 2820, 0, ""},
        {"Deckelhoehe", 1875, 1, "0.000"},
        {"Sohlenhoehe", 1875, 1, "0.000"},
        {"Schachthoehe", 1875, 1, "0.000"},
        {"Baujahr", 1875, 1, "0"},
        {"Anz_Hal_Zuf", 1875, 1, "0"},
        {"Anz_Hal_Ab", 1875, 1, "0"},
    };
    // Asserted, not just expected: the loop below reads fälle by column number, and a differing
    // count would take it past the table or leave columns unchecked.
    ASSERT_EQ(g.Column_Count(), 13);
    ASSERT_EQ(g.Twips_Per_Pixel, 15);
    for (int32_t c = 1; c <= 13; ++c) {
        // Columns count from 1, the table from 0.
        const Fall& f = fälle[c - 1];
        const Grid_Model_Column& col = g.Column(c);
        EXPECT_EQ(col.Key, QString::fromUtf8(f.key)) << c;
        EXPECT_EQ(col.Width, f.breite) << f.key;
        EXPECT_EQ(col.Alignment, f.ausrichtung) << f.key;
        EXPECT_EQ(col.Header_Alignment, f.ausrichtung) << f.key;
        EXPECT_EQ(col.Format, QString::fromUtf8(f.format)) << f.key;
        EXPECT_TRUE(col.Locked) << f.key;
    }
    const Grid_Settings* s = grids.Settings(g);
    // Has to stop the test on null, as the next lines read through the pointer.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Stretch_Column, QStringLiteral("Ident"));
    EXPECT_EQ(s->Sort_Order, QStringLiteral("1 ASC"));
    EXPECT_EQ(s->Edit_Mode, 0);
    // The section list's ident stands left, its lengths in three decimals.
    EXPECT_EQ(listen.KHal_List.Column(1).Alignment, 0);
    EXPECT_EQ(grids.Settings(listen.KHal_List)->Stretch_Column, QStringLiteral("Ident"));
    EXPECT_EQ(listen.KHal_List.Column(9).Format, QStringLiteral("0.000"));
    EXPECT_EQ(listen.KHal_List.Column(10).Format, QStringLiteral("0.00"));
    // Every caption of the section list stands like its cells: the idents and
    // descriptions left, the other columns right.
    ASSERT_EQ(listen.KHal_List.Column_Count(), 22);
    for (int32_t c = 1; c <= 22; ++c) {
        const Grid_Model_Column& col = listen.KHal_List.Column(c);
        const bool links = c <= 4 || col.Key.endsWith(QStringLiteral("_Description"));
        EXPECT_EQ(col.Alignment, links ? 0 : 1) << col.Key.toStdString();
        EXPECT_EQ(col.Header_Alignment, col.Alignment) << col.Key.toStdString();
    }
    // Both lists: rows and captions round(1.25 * 23) = 29 pixels, the footer
    // round(1.25 * 50) = round(62.5) = 62, as the quantity list's.
    for (Grid_Model* liste : {&listen.KSch_List, &listen.KHal_List}) {
        EXPECT_EQ(liste->Look().Row_Height, 29);
        EXPECT_EQ(liste->Look().Header_Height, 29);
        EXPECT_EQ(liste->Look().Footer_Height, 62);
        const Grid_Settings* ls = grids.Settings(*liste);
        ASSERT_NE(ls, nullptr);
        EXPECT_EQ(ls->Grid_Size_1, 29);
        EXPECT_EQ(ls->Grid_Size_2, 29);
        EXPECT_EQ(ls->Grid_Size_3, 62);
    }

    // Filled: numbers in their formats, the postcode as written.
    INGRADA_Schacht m;
    m.Ident = QStringLiteral("S7");
    // The leading zero shows that the postcode is handled as text; as a number it would come out
    // as 1067.
    m.PLZ = QStringLiteral("01067");
    m.Ort = QStringLiteral("Dresden");
    m.Lagebez = QStringLiteral("Hauptstraße");
    // Two decimals given, three expected: the format "0.000" fills up with a zero and the text has
    // a decimal comma, "104,250".
    m.Deckelhoehe = 104.25;
    m.Baujahr = 1987;
    m.Anz_Hal_Zuf = 2;
    t.KSch.Array.push_back(m);
    ++t.KSch.Anzahl;
    seite[F::A_Schacht_Text].Text = QStringLiteral("S7");
    ASSERT_TRUE(listen.A_Schacht_INGRADA_Click());
    // S7 is the only manhole in this test's tables, so row 1 below is certain to be it.
    ASSERT_EQ(g.Row_Count(), 1);
    EXPECT_EQ(g.Cell_Text(1, 3), QStringLiteral("Hauptstraße"));
    EXPECT_EQ(g.Cell_Text(1, 6), QStringLiteral("01067"));
    EXPECT_EQ(g.Cell_Text(1, 7), QStringLiteral("Dresden"));
    EXPECT_EQ(g.Cell_Text(1, 8), QStringLiteral("104,250"));
    EXPECT_EQ(g.Cell_Text(1, 11), QStringLiteral("1987"));
    EXPECT_EQ(g.Cell_Text(1, 12), QStringLiteral("2"));
}

}  // namespace ingrada_listen_test
