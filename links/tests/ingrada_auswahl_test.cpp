// The pick lists' searches, cells and placement over hand-built tables.
#include "links/INGRADA_Auswahl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ingrada_auswahl_test {

namespace {

struct Tabellen_Bau {
    INGRADA_Tabellen t;
    int32_t Schacht(const char* ident, const char* bez = "", const char* lage = "")
    {
        INGRADA_Schacht s;
        s.Ident = QString::fromUtf8(ident);
        s.Bezeichnung = QString::fromUtf8(bez);
        s.Lagebez = QString::fromUtf8(lage);
        t.KSch.Array.push_back(s);
        return ++t.KSch.Anzahl;
    }
    // From the upper manhole o to the lower manhole u (0: not in the table).
    int32_t Haltung(int32_t o, int32_t u, const char* lage = "")
    {
        INGRADA_Haltung h;
        h.ksch_o_Index = o;
        h.ksch_u_Index = u;
        if (o)
            h.ksch_o_Ident = t.KSch.Array[size_t(o)].Ident, h.ksch_o_Bezeichnung = t.KSch.Array[size_t(o)].Bezeichnung;
        if (u)
            h.ksch_u_Ident = t.KSch.Array[size_t(u)].Ident, h.ksch_u_Bezeichnung = t.KSch.Array[size_t(u)].Bezeichnung;
        h.Lagebez = QString::fromUtf8(lage);
        t.KHal.Array.push_back(h);
        return ++t.KHal.Anzahl;
    }
};

// S1, S10, S2, S3 and X (Bezeichnung "s1-Nord"); sections S1->S2, S2->S3, S10->S2, X->S3.
Tabellen_Bau Straße()
{
    Tabellen_Bau b;
    b.Schacht("S1", "", "Hauptstraße");  // 1
    b.Schacht("S10");                    // 2
    b.Schacht("S2");                     // 3
    b.Schacht("S3");                     // 4
    b.Schacht("X", "s1-Nord");           // 5
    b.Haltung(1, 3, "Hauptstraße");      // 1: S1 above S2
    b.Haltung(3, 4);                     // 2
    b.Haltung(2, 3);                     // 3
    b.Haltung(5, 4, "Nebenweg");         // 4
    return b;
}

std::vector<int32_t> P(std::initializer_list<int32_t> l) { return l; }

}  // namespace

TEST(INGRADA_Auswahl, ManholeSearchFallsBackStepByStep)
{
    const Tabellen_Bau b = Straße();
    struct Fall {
        const char* name;
        QString mode;
        INGRADA_Suchtexte s;
        std::vector<int32_t> rows;
        QString exakt;
        QString status;  // the first status text
    };
    const QString anf = QStringLiteral("Suche Schächte über die Anfangsschacht-Bezeichnung. Bitte warten ...");
    const QString end = QStringLiteral("Suche Schächte über die Endschacht-Bezeichnung. Bitte warten ...");
    const std::vector<Fall> fälle = {
        // S1 lists S10 and X (its Bezeichnung begins with s1) too; S1 itself is the exact match.
        {"own name S1", INGRADA_Pick_A, {"S1", "", ""}, P({1, 2, 5}), "_1", anf},
        {"own name lower case", INGRADA_Pick_E, {"", "s1", ""}, P({1, 2, 5}), "_1", end},
        {"no exact match", INGRADA_Pick_A, {"S", "", ""}, P({1, 2, 3, 4, 5}), "", anf},
        // blank own name: straight to the neighbours of the other end's S1 (S1 above S2; X above S3)
        {"blank own name", INGRADA_Pick_E, {"S1", "  ", ""}, P({3, 4}), "", anf},
        {"neighbour in lower case", INGRADA_Pick_E, {"s1", "", ""}, P({3, 4}), "", anf},
        // S3 is the lower manhole of two sections: its upper neighbours, S2 once
        {"neighbour below", INGRADA_Pick_A, {"", "S3", ""}, P({3, 5}), "", end},
        {"own name unknown", INGRADA_Pick_A, {"Q", "S2", ""}, P({1, 4, 2}), "", anf},
        {"location",
         INGRADA_Pick_A,
         {"", "", "haupt"},
         P({3, 1}),
         "",
         "Suche Schächte über die Lagebezeichnung. Bitte warten ..."},
        {"everything", INGRADA_Pick_A, {"", "", ""}, P({1, 2, 3, 4, 5}), "", "Lade alle Schächte. Bitte warten ..."},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        QStringList gezeigt;
        const INGRADA_Treffer r = KSch_Suchen(b.t, f.mode, f.s, [&](const QString& s) { gezeigt << s; });
        EXPECT_EQ(r.Positionen, f.rows);
        EXPECT_EQ(r.Exakt, f.exakt);
        ASSERT_FALSE(r.Status.isEmpty());
        EXPECT_EQ(r.Status.first(), f.status);
        EXPECT_EQ(gezeigt, r.Status);
    }
}

TEST(INGRADA_Auswahl, ManholesOfTheSectionsWhenThereAreNoManholes)
{
    // Sections whose manholes are all missing from the manhole table.
    Tabellen_Bau b;
    b.Haltung(0, 0);
    b.Haltung(0, 0);
    const INGRADA_Treffer r = KSch_Suchen(b.t, INGRADA_Pick_A, {"", "", ""});
    EXPECT_EQ(r.Positionen, P({0}));  // the blank row "_0", once
    EXPECT_EQ(r.Status.last(), QStringLiteral("Lade alle Schächte der Haltungen. Bitte warten ..."));

    Tabellen_Bau c;
    c.Schacht("A");
    c.Haltung(1, 0);  // the lower manhole is not in the manhole table
    const INGRADA_Treffer z = KSch_Suchen(c.t, INGRADA_Pick_E, {"A", "", ""});
    EXPECT_EQ(z.Positionen, P({0}));  // the blank row "_0"
}

TEST(INGRADA_Auswahl, SectionSearchFindsThePairInEitherDirection)
{
    const Tabellen_Bau b = Straße();
    struct Fall {
        const char* name;
        INGRADA_Suchtexte s;
        std::vector<int32_t> rows;
        QString exakt;
    };
    const std::vector<Fall> fälle = {
        {"same direction as stored", {"S1", "S2", ""}, P({1, 3}), "_1"},
        {"against it", {"s2", "s1", ""}, P({1, 3}), "_1"},
        {"S10 to S2 exactly", {"S10", "S2", ""}, P({3}), "_3"},
        {"start name only", {"S3", "", ""}, P({2, 4}), ""},
        {"end name only", {" ", "X", ""}, P({4}), ""},
        {"pair unknown, then the start name", {"S2", "Q", ""}, P({1, 2, 3}), ""},
        {"location", {"", "", "NEBEN"}, P({4}), ""},
        {"everything", {"", "", "Feldweg"}, P({1, 2, 3, 4}), ""},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const INGRADA_Treffer r = KHal_Suchen(b.t, f.s);
        EXPECT_EQ(r.Positionen, f.rows);
        EXPECT_EQ(r.Exakt, f.exakt);
    }
}

TEST(INGRADA_Auswahl, RowKeysAndCells)
{
    EXPECT_EQ(INGRADA_Row_Key(12), QStringLiteral("_12"));
    EXPECT_EQ(INGRADA_Row_Position(QStringLiteral("_12")), 12);
    EXPECT_EQ(INGRADA_Row_Position(QStringLiteral("_0")), 0);
    EXPECT_EQ(INGRADA_Row_Position(QStringLiteral("_")), 0);

    INGRADA_Haltung h;
    h.ksch_o_Ident = QStringLiteral("S1");
    h.ksch_u_Ident = QStringLiteral("S2");
    h.Sohlh_o = 101.5;
    h.Laengeh = 42.25;
    h.Baujahr = 1987;
    h.kMat_Ident = QStringLiteral(" STZ ");
    const auto z = KHal_Zellen(h);
    EXPECT_EQ(z[0], QStringLiteral("S2 - S1"));  // the lower manhole first
    EXPECT_EQ(z[7], QStringLiteral("101,5"));
    EXPECT_EQ(z[8], QStringLiteral("42,25"));
    EXPECT_EQ(z[11], QStringLiteral("1987"));
    EXPECT_EQ(z[18], QStringLiteral("STZ"));
    EXPECT_EQ(KHal_Zellen(INGRADA_Haltung{})[0], QStringLiteral("-"));
    EXPECT_EQ(std::string(KHal_Spalten()[8].Key), "Länge");

    INGRADA_Schacht s;
    s.Ident = QStringLiteral("S1 ");
    s.Deckelhoehe = 104.25;
    s.Anz_Hal_Ab = 2;
    const auto m = KSch_Zellen(s);
    EXPECT_EQ(m[0], QStringLiteral("S1"));
    EXPECT_EQ(m[7], QStringLiteral("104,25"));
    EXPECT_EQ(m[12], QStringLiteral("2"));
    EXPECT_EQ(std::string(KSch_Spalten()[9].Caption), "Schachttiefe");
}

TEST(INGRADA_Auswahl, ListHangsBelowItsButtonInsideTheWorkArea)
{
    struct Fall {
        QRect knopf;
        QRect work;
        int32_t tab_unten;
        QRect platz;
    };
    // Work area 1600 wide: the list is 1200 wide; it may reach to 1560.
    const std::vector<Fall> fälle = {
        {QRect(100, 200, 80, 22), QRect(0, 0, 1600, 900), 850, QRect(100, 222, 1200, 613)},
        // 900 + 1200 = 2100 is 540 beyond 1560
        {QRect(900, 200, 80, 22), QRect(0, 0, 1600, 900), 850, QRect(360, 222, 1200, 613)},
        // exactly at the limit
        {QRect(360, 100, 80, 30), QRect(0, 0, 1600, 900), 600, QRect(360, 130, 1200, 455)},
        // a work area that starts right of a second screen
        {QRect(2000, 100, 80, 20), QRect(1600, 0, 1000, 800), 700, QRect(1810, 120, 750, 565)},
    };
    for (const Fall& f : fälle) EXPECT_EQ(INGRADA_Listen_Platz(f.knopf, f.work, f.tab_unten), f.platz);
}

}  // namespace ingrada_auswahl_test
