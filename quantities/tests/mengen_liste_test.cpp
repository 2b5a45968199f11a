// The quantity list without a grid: rows, texts, grouping, subtotals, total.
#include "quantities/tests/mengen_fixture.h"
#include "quantities/Mengen_Liste.h"

#include <gtest/gtest.h>

namespace mengen_liste_test {

namespace {

QStringList Schlüssel(const Mengen_Liste& l)
{
    QStringList s;
    for (const Mengen_Zeile& z : l.Zeilen) s << z.Schlüssel;
    return s;
}

// Holds one text per row, sum rows included, so its entries stand at the same places as those of
// Schlüssel.
QStringList Spalte_Texte(const Mengen_Liste& l, int spalte)
{
    QStringList s;
    for (const Mengen_Zeile& z : l.Zeilen) s << z.Zelle(spalte);
    return s;
}

// Quantities stand from this column on in a fixed order, so DP, the last of the 26, is Erste_Menge
// + 25: 7 + 25 = 32.
constexpr int HA = Spalte::Erste_Menge;

// Line A: sections HA 1.25 (DN 300), 2.5 (DN 200, section off), 0.25 (DN 300);
// line B: 12.5 (DN 200), 3 (DN 300).
struct Liste_Projekt : Mengen_Projekt {
    Liste_Projekt()
    {
        // The blanks around the name are deliberate: the row must show "A" without them.
        Strang(QStringLiteral(" A "), 3);
        Strang(QStringLiteral("B"), 2, QStringLiteral("T"));
        const float ha[] = {1.25f, 2.5f, .25f, 12.5f, 3};
        const int16_t dn[] = {300, 200, 300, 200, 300};
        // n runs on across both lines and is not reset, so ha[3] belongs to section 2_1.
        int n = 0;
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= (i == 1 ? 3 : 2); ++j, ++n) {
                h(i, j).V_Aushub_Haltung = ha[n];
                h(i, j).DN = dn[n];
            }
        // Only the section is off here, its line stays active. InaktiverStrang covers the other
        // case, whose rows look different.
        h(1, 2).aktiv = 0;
    }
};

TEST(Mengen_Liste, Spalten)
{
    // The position number columns repeat the order of the quantities 29 columns further on: HA is
    // 7 and HA_OZ 36, DP is 32 and DP_OZ 61.
    const auto& s = Spalten_Schlüssel();
    EXPECT_EQ(s[0], "aktiv");
    EXPECT_EQ(s[6], "RM");
    EXPECT_EQ(s[7], "HA");
    EXPECT_EQ(s[32], "DP");
    EXPECT_EQ(s[33], "Bauteil");
    EXPECT_EQ(s[35], "AT");
    EXPECT_EQ(s[36], "HA_OZ");
    EXPECT_EQ(s[61], "DP_OZ");
    // The lookup respects case. "UB" is not found and gives 0, which is also the number of
    // "aktiv".
    EXPECT_EQ(Spalten_Nummer(QStringLiteral("uB")), 12);
    EXPECT_EQ(Spalten_Nummer(QStringLiteral("UB")), 0);
}

TEST(Mengen_Liste, Zahlentexte)
{
    // The texts use a decimal comma and drop the zero in front of it, also after a minus sign.
    EXPECT_EQ(Mengen_Text(.25f), ",25");
    EXPECT_EQ(Mengen_Text(12.5f), "12,5");
    EXPECT_EQ(Mengen_Text(0), "0");
    EXPECT_EQ(Mengen_Text(12.3456789f), "12,34568");
    EXPECT_EQ(Mengen_Text(-0.5f), "-,5");
    // Zellen_Wert reads such texts back, including those without a leading zero; an empty cell
    // counts as 0.
    EXPECT_DOUBLE_EQ(Zellen_Wert(QStringLiteral("12,5")), 12.5);
    EXPECT_DOUBLE_EQ(Zellen_Wert(QStringLiteral(",25")), .25);
    EXPECT_DOUBLE_EQ(Zellen_Wert(QString()), 0);
}

TEST(Mengen_Liste, ZeileEinerHaltung)
{
    Liste_Projekt t;
    Haltung_Daten& h = t.h(2, 1);
    h.Bauteil = 17;
    h.Blattnummer = 4;
    // Load_DN does not run the sheet number check. It takes over the error text found in the
    // section, so any text will do here.
    h.Blattnummer_Fehler = QStringLiteral("x");
    h.AT = 2.125f;
    // Differs from the DN of 200 so that swapped NW and DN columns would show.
    h.Nennweite = 250;
    h.Material = QStringLiteral(" PVC ");
    h.V_DP = 12.3456789f;
    h.HA_OZ = QStringLiteral("01.02.003");
    Mengen_Liste l;
    Load_DN(t.projekt, l, 0);
    // Without grouping the rows keep record order: the three sections of line A come first, so 2_1
    // is row 3.
    const Mengen_Zeile& z = l.Zeilen[3];
    EXPECT_EQ(z.Schlüssel, "2_1");
    EXPECT_TRUE(z.Aktiv);
    EXPECT_EQ(Aktiv_Text(z), "True");
    EXPECT_EQ(z.Zelle(Spalte::Strang), "B");
    EXPECT_EQ(z.Zelle(Spalte::von), "T1");
    EXPECT_EQ(z.Zelle(Spalte::nach), "T2");
    EXPECT_EQ(z.Zelle(Spalte::NW), "250");
    EXPECT_EQ(z.Zelle(Spalte::DN), "200");
    EXPECT_EQ(z.Zelle(Spalte::RM), "PVC");
    EXPECT_EQ(z.Zelle(HA), "12,5");
    EXPECT_EQ(z.Zelle(Spalte::Erste_Menge + 25), "12,34568");
    EXPECT_EQ(z.Zelle(Spalte::Bauteil), "17");
    EXPECT_EQ(z.Zelle(Spalte::Blattnummer), "4");
    EXPECT_EQ(z.Zelle(Spalte::AT), "2,125");
    EXPECT_EQ(Blatt_Hintergrund(z), Farbe_Blatt_Fehler);
    EXPECT_EQ(z.Blatt_Fehler, "x");
    EXPECT_EQ(z.Zelle(Spalte::Erster_OZ), "");  // outside the DA11 edit mode
    EXPECT_EQ(l.Zeilen[0].Zelle(Spalte::Strang), "A");

    // Loading again refills the same list, so the row is fetched anew below instead of through z.
    Load_DN(t.projekt, l, 0, true);
    EXPECT_EQ(l.Zeilen[3].Zelle(Spalte::Erster_OZ), "01.02.003");
}

TEST(Mengen_Liste, KeineGruppierung)
{
    Liste_Projekt t;
    Mengen_Liste l;
    Load_DN(t.projekt, l, 0);
    EXPECT_EQ(Schlüssel(l), (QStringList{"1_1", "1_2", "1_3", "2_1", "2_2", "ZS1", "GS"}));
    // 1.25 + 0.25 + 12.5 + 3 = 17 (the inactive 2.5 left out)
    EXPECT_EQ(Spalte_Texte(l, HA), (QStringList{"1,25", "2,5", ",25", "12,5", "3", "17", "17"}));
    EXPECT_EQ(l.Zeilen[1].Textfarbe, Farbe_Inaktiv);
    EXPECT_FALSE(l.Zeilen[1].Aktiv);
    EXPECT_EQ(Aktiv_Text(l.Zeilen[1]), "False");
    // A section switched off in an active line can still be switched on again, so its cell is not
    // locked and reads "False". The sum rows below are locked and read "0".
    EXPECT_FALSE(l.Zeilen[1].aktiv_Gesperrt);
    EXPECT_EQ(l.Zeilen[0].Textfarbe, Farbe_Normal);
    const Mengen_Zeile& zs = l.Zeilen[5];
    EXPECT_EQ(zs.Zelle(Spalte::Strang), "Zwischen-Summe:");
    EXPECT_FALSE(zs.Aktiv);
    EXPECT_EQ(Aktiv_Text(zs), "0");
    EXPECT_TRUE(zs.aktiv_Gesperrt);
    EXPECT_TRUE(zs.Fett);
    EXPECT_EQ(zs.Hintergrund, Farbe_Summe);
    EXPECT_EQ(zs.Zelle(Spalte::DN), "");
    EXPECT_EQ(zs.Zelle(Spalte::AT), "");
    EXPECT_EQ(l.Zeilen[6].Zelle(Spalte::Strang), "Gesamt-Summe:");
    // Quantities that are all 0 sum to "0".
    EXPECT_EQ(zs.Zelle(Spalte::Erste_Menge + 1), "0");
}

TEST(Mengen_Liste, GruppierungNachDN)
{
    Liste_Projekt t;
    Mengen_Liste l;
    // Grouping 3 sorts by DN. A section that is off keeps its row within its group but adds
    // nothing to the subtotal.
    Load_DN(t.projekt, l, 3);
    // DN 200: 2.5 (off) and 12.5; DN 300: 1.25 + 0.25 + 3 = 4.5
    EXPECT_EQ(Schlüssel(l), (QStringList{"1_2", "2_1", "ZS1", "1_1", "1_3", "2_2", "ZS2", "GS"}));
    EXPECT_EQ(Spalte_Texte(l, HA), (QStringList{"2,5", "12,5", "12,5", "1,25", ",25", "3", "4,5", "17"}));
}

TEST(Mengen_Liste, GruppierungNachStrangOhneSortierung)
{
    Liste_Projekt t;
    Mengen_Liste l;
    // Grouping 1 starts a new group where the line changes, and each subtotal starts again from 0:
    // 1.5 + 15.5 = 17 in the total.
    Load_DN(t.projekt, l, 1);
    // A: 1.25 + 0.25 = 1.5; B: 12.5 + 3 = 15.5
    EXPECT_EQ(Schlüssel(l), (QStringList{"1_1", "1_2", "1_3", "ZS1", "2_1", "2_2", "ZS2", "GS"}));
    EXPECT_EQ(Spalte_Texte(l, HA), (QStringList{"1,25", "2,5", ",25", "1,5", "12,5", "3", "15,5", "17"}));
}

TEST(Mengen_Liste, StrangDNRMSortiertNachText)
{
    Liste_Projekt t;
    // Separates 1_3 from 1_1, which has the same line and DN. "PVC" sorts before "SB", so the two
    // also change places against record order.
    t.h(1, 3).Material = QStringLiteral("PVC");
    Mengen_Liste l;
    // Each section ends up alone in its group, so there are five subtotals, one of them for the
    // inactive 1_2.
    Load_DN(t.projekt, l, 7);
    // Strang "A": DN 200 SB | DN 300 PVC | DN 300 SB; "B": DN 200 | DN 300
    EXPECT_EQ(Schlüssel(l), (QStringList{"1_2", "ZS1", "1_3", "ZS2", "1_1", "ZS3", "2_1", "ZS4", "2_2", "ZS5", "GS"}));
}

// Line "B": 1_1 NW 300 "pp" component 10, 1_2 NW 80 "PP" 9, 1_3 NW 1000
// " SB " 10; line "A": 2_1 NW 250.5 (DN 250) "Beton" 9, 2_2 NW 300 "PP" 10.
// DN follows NW. Numbers sort by value (80 before 1000), texts by their
// characters ("Beton" < "PP" < "SB" < "pp"), the component among them ("10"
// before "9"); equal places keep record order.
struct Sortier_Projekt : Mengen_Projekt {
    Sortier_Projekt()
    {
        Strang(QStringLiteral("B"), 3);
        Strang(QStringLiteral("A"), 2);
        const float nw[] = {300, 80, 1000, 250.5f, 300};
        const int16_t dn[] = {300, 80, 1000, 250, 300};
        const char* rm[] = {"pp", "PP", " SB ", "Beton", "PP"};
        const int32_t bauteil[] = {10, 9, 10, 9, 10};
        int n = 0;
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= (i == 1 ? 3 : 2); ++j, ++n) {
                h(i, j).Nennweite = nw[n];
                h(i, j).DN = dn[n];
                h(i, j).Material = QString::fromLatin1(rm[n]);
                h(i, j).Bauteil = bauteil[n];
                // Quantities 1 to 5 in record order let a sum show which sections went into it.
                h(i, j).V_Aushub_Haltung = static_cast<float>(n + 1);
            }
    }
};

TEST(Mengen_Liste, GruppierungenSortiertNachWertUndText)
{
    // Grouping 1 leaves line "B" before "A", as recorded, while 7 sorts the names and puts "A"
    // first. In 5, 7 and 8 the material decides last: at width 300 in 5, "PP" (2_2) comes before
    // "pp" (1_1), against record order.
    const struct {
        int32_t gruppierung;
        QStringList schlüssel;
    } fälle[] = {
        {0, {"1_1", "1_2", "1_3", "2_1", "2_2", "ZS1", "GS"}},
        {1, {"1_1", "1_2", "1_3", "ZS1", "2_1", "2_2", "ZS2", "GS"}},
        {2, {"1_2", "ZS1", "2_1", "ZS2", "1_1", "2_2", "ZS3", "1_3", "ZS4", "GS"}},
        {3, {"1_2", "ZS1", "2_1", "ZS2", "1_1", "2_2", "ZS3", "1_3", "ZS4", "GS"}},
        {4, {"2_1", "ZS1", "1_2", "2_2", "ZS2", "1_3", "ZS3", "1_1", "ZS4", "GS"}},
        {5, {"1_2", "ZS1", "2_1", "ZS2", "2_2", "ZS3", "1_1", "ZS4", "1_3", "ZS5", "GS"}},
        {6, {"1_1", "1_3", "2_2", "ZS1", "1_2", "2_1", "ZS2", "GS"}},
        {7, {"2_1", "ZS1", "2_2", "ZS2", "1_2", "ZS3", "1_1", "ZS4", "1_3", "ZS5", "GS"}},
        {8, {"2_2", "ZS1", "1_1", "ZS2", "1_3", "ZS3", "1_2", "ZS4", "2_1", "ZS5", "GS"}},
    };
    Sortier_Projekt t;
    for (const auto& f : fälle) {
        Mengen_Liste l;
        Load_DN(t.projekt, l, f.gruppierung);
        EXPECT_EQ(Schlüssel(l), f.schlüssel) << "Gruppierung " << f.gruppierung;
    }
    // "Bauteil": 1 + 3 + 5 = 9 and 2 + 4 = 6.
    Mengen_Liste l;
    Load_DN(t.projekt, l, 6);
    EXPECT_EQ(Spalte_Texte(l, HA), (QStringList{"1", "3", "5", "9", "2", "4", "6", "15"}));
}

// A list kept between rebuilds, as the page keeps it, holds after each
// grouping exactly what a list built afresh holds, in or out of DA11 mode.
TEST(Mengen_Liste, BehalteneListeGleichNeuerListe)
{
    Sortier_Projekt t;
    // This number and the inactive section below give rows contents and colours that would be
    // noticed if they stayed behind in the wrong row.
    t.h(2, 1).HA_OZ = QStringLiteral("01.02.003");
    t.h(1, 2).aktiv = 0;
    Mengen_Liste behalten;
    // The order moves between long and short lists: grouping 7 gives 5 + 5 + 1 = 11 rows, grouping
    // 0 only 5 + 1 + 1 = 7. Rows left over from the longer list would show in the size.
    for (const int32_t g : {7, 0, 8, 1, 5, 2, 6, 4, 3, 7, 0}) {
        // The mode changes on each pass, so position number cells filled with true must be empty
        // again at the next false.
        for (const bool da11 : {false, true}) {
            Mengen_Liste neu;
            Load_DN(t.projekt, neu, g, da11);
            Load_DN(t.projekt, behalten, g, da11);
            // Must stop the test on a difference, since the loop below indexes both lists up to
            // the size of the new one.
            ASSERT_EQ(behalten.Zeilen.size(), neu.Zeilen.size()) << g;
            for (std::size_t r = 0; r < neu.Zeilen.size(); ++r) {
                const Mengen_Zeile& a = behalten.Zeilen[r];
                const Mengen_Zeile& b = neu.Zeilen[r];
                EXPECT_EQ(a.Schlüssel, b.Schlüssel) << g << " " << r;
                EXPECT_EQ(a.Art, b.Art);
                EXPECT_EQ(a.Zellen, b.Zellen) << g << " " << r;
                EXPECT_EQ(a.Textfarbe, b.Textfarbe);
                EXPECT_EQ(a.OZ_Textfarbe, b.OZ_Textfarbe);
                EXPECT_EQ(a.Hintergrund, b.Hintergrund);
                EXPECT_EQ(Blatt_Hintergrund(a), Blatt_Hintergrund(b));
                EXPECT_EQ(a.Blatt_Fehler, b.Blatt_Fehler);
                EXPECT_EQ(a.Fett, b.Fett);
                EXPECT_EQ(a.Aktiv, b.Aktiv);
                EXPECT_EQ(a.aktiv_Gesperrt, b.aktiv_Gesperrt);
            }
        }
    }
}

TEST(Mengen_Liste, InaktiverStrang)
{
    Liste_Projekt t;
    // The sections keep their own aktiv = 1. The line's flag alone locks their rows and takes them
    // out of the sums, leaving 1.25 + 0.25 = 1.5.
    t.projekt.Strang(2).aktiv = 0;
    Mengen_Liste l;
    Load_DN(t.projekt, l, 0);
    EXPECT_FALSE(l.Zeilen[3].Aktiv);
    EXPECT_EQ(Aktiv_Text(l.Zeilen[3]), "0");
    EXPECT_TRUE(l.Zeilen[3].aktiv_Gesperrt);
    EXPECT_EQ(l.Zeilen[3].Textfarbe, Farbe_Inaktiv);
    EXPECT_EQ(l.Zeilen[5].Zelle(HA), "1,5");
}

TEST(Mengen_Liste, NeuBerechnenNachAktivÄnderung)
{
    Liste_Projekt t;
    Mengen_Liste l;
    Load_DN(t.projekt, l, 3);
    // Only the flags in the list change, the project does not: Summen_DN must work from the rows
    // alone.
    l.Zeilen[1].Aktiv = false;  // 12.5 off
    l.Zeilen[0].Aktiv = true;   // 2.5 on
    // Rows keep their order and the sum rows are rewritten in place: 2.5 for DN 200, 4.5 for DN
    // 300, 7 in all.
    Summen_DN(l, 0, 0, 0, true);
    EXPECT_EQ(Spalte_Texte(l, HA), (QStringList{"2,5", "12,5", "2,5", "1,25", ",25", "3", "4,5", "7"}));
    EXPECT_EQ(l.Zeilen[1].Textfarbe, Farbe_Inaktiv);
    EXPECT_EQ(l.Zeilen[0].Textfarbe, Farbe_Normal);
    EXPECT_EQ(l.Zeilen.back().Textfarbe, Farbe_Inaktiv);
    EXPECT_EQ(l.Zeilen[2].Schlüssel, "ZS1");
    // A second run must give the same total. If sum rows were counted as quantities, it would grow
    // with each run.
    Summen_DN(l, 0, 0, 0, true);
    EXPECT_EQ(l.Zeilen.back().Zelle(HA), "7");
}

TEST(Mengen_Liste, LeerUndOhneHaltungen)
{
    Mengen_Projekt t;
    // A line without sections still has one manhole, but it gives no row, and without section rows
    // there is neither a subtotal nor a total.
    t.Strang(QStringLiteral("A"), 0);
    Mengen_Liste l;
    Load_DN(t.projekt, l, 2);
    EXPECT_TRUE(l.Zeilen.empty());
}

}  // namespace

}  // namespace mengen_liste_test
