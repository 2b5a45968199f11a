// Taking INGRADA manholes and sections into the section page: fields
// written, messages in order, what the finish asks of the window, and the
// records after a real recalculation.
#include "testing/Dokument_Zugang.h"
#include "links/INGRADA_Uebernahme.h"

#include "common/Ini.h"
#include "common/Message.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Modell.h"
#include "editor/Haltungsseite_Rechnung.h"
#include "editor/tests/seite_fixture.h"
#include "calc/Projekt_Sitzung.h"
#include "common/Umgebung.h"
#include "project/Projekt_Dokument.h"
#include "testing/Projekt_Generator.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ingrada_uebernahme_test {

namespace {

using F = Feld;

// Stands in for the recalculation and only notes each call as text, in order. Nothing is computed,
// so after a take-over the page fields hold exactly what the take-over wrote, and a test can
// compare the whole sequence of calls at once.
class Aufzeichnung : public Feld_Protokoll_Ziel {
public:
    void set_Save(bool g) override { calls.push_back(g ? "set_Save(True)" : "set_Save(False)"); }
    void Neu_Berechnen(bool s, bool g) override
    {
        // Both flags go into the text, so a call with the right name but a wrong flag fails the
        // comparison too.
        calls.push_back(std::string("Neu_Berechnen(") + (s ? "True" : "False") + ", " + (g ? "True" : "False") + ")");
    }
    void Felder_Übernehmen() override { calls.push_back("Felder_Übernehmen"); }
    std::vector<std::string> calls;
};

// The finish of a successful take-over: recalculate first, then allow saving. Tests compare the
// whole vector, so an extra, repeated or swapped call fails as well.
const std::vector<std::string> Abschluss = {"Neu_Berechnen(True, True)", "set_Save(True)"};

// S1 above S2: from S1 (upper) to S2 (lower), inverts 101.5 / 100.9.
INGRADA_Tabellen Tabellen(double sohlh_o = 101.5, double sohlh_u = 100.9, bool umgekehrt = false)
{
    // The tables count their rows from 1. Array already holds a row 0 before the first push_back,
    // so S1 lands at 1, S2 at 2 and 40C at 3. The tests index Array and pass row numbers on that
    // basis.
    INGRADA_Tabellen t;
    auto schacht = [&t](const char* ident, double deckel, double sohle, double tiefe) {
        INGRADA_Schacht s;
        s.Ident = QString::fromUtf8(ident);
        s.Deckelhoehe = deckel;
        s.Sohlenhoehe = sohle;
        s.Schachthoehe = tiefe;
        t.KSch.Array.push_back(s);
        ++t.KSch.Anzahl;
    };
    // The blank behind S1 is deliberate: the take-over writes the name without it, while the
    // GEOgraf lookup compares the stored text and misses it. The manholes' own inverts (101.2 and
    // 100.7) differ from the section's (101.5 and 100.9), so an expected value tells which of the
    // two it came from.
    schacht("S1 ", 104.25, 101.2, 3.05);
    schacht("S2", 103.8, 100.7, 3.1);
    // No section touches this manhole.
    schacht("40C", 99, 96, 3);
    INGRADA_Haltung h;
    // The indices are rows of KSch. Turning round swaps only the manholes; Sohlh_o stays with the
    // upper end, so a turned section gives S2 101.5 and S1 100.9.
    h.ksch_o_Index = umgekehrt ? 2 : 1;
    h.ksch_u_Index = umgekehrt ? 1 : 2;
    h.ksch_o_Ident = umgekehrt ? "S2" : "S1";
    h.ksch_u_Ident = umgekehrt ? "S1" : "S2";
    h.Sohlh_o = sohlh_o;
    h.Sohlh_u = sohlh_u;
    h.Laengeh = 42.25;
    h.Lagebez = QStringLiteral("Hauptstraße");
    h.kMat_Ident = QStringLiteral("stz");
    h.Profilhoehe = 300;
    t.KHal.Array.push_back(h);
    t.KHal.Anzahl = 1;
    return t;
}

// Gives each test a page filled from the project, a conversion file of its own and a recorder in
// place of the real recalculation. The take-over writes to the page only, so calling Set_Values
// again inside a test brings back the starting state.
class Übernahme : public Seite_Fixture {
protected:
    void SetUp() override
    {
        Seite_Fixture::SetUp();
        ASSERT_TRUE(Mitgelieferten_Katalog_Laden(projekt));
        uvo = dir.filePath(QStringLiteral("UVO.INI"));
        QFile f(uvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The keys are in mixed case and the first value ends in a blank and a backslash, so a
        // lookup must ignore case and drop the tail to get STZ. XYZ is a material the catalogue
        // does not know.
        f.write("[material-konvert]\r\nStz-Kanal=stz \\\r\nbeton=XYZ\r\n");
        f.close();
        Set_Values(projekt, seite);
    }
    // The environment refers to the fixture's own page, recorder and message log, so changes a
    // test makes to the page after this call still count. The last member, the waiting function,
    // stays empty.
    INGRADA_Übernahme_Umfeld Umfeld() { return {projekt, seite, ziel, messages, cache, uvo, {}}; }
    QString T(Feld f) const { return seite[f].Text; }
    // The titles of the logged messages in order, for comparing both their number and their
    // sequence. It reads the whole log, so a loop must clear the log before each case.
    QStringList Titel() const
    {
        QStringList t;
        for (const auto& e : messages.Log()) t << e.title;
        return t;
    }

    Haltungsseite_Modell seite;
    Aufzeichnung ziel;
    Scripted_Messages messages;
    Ini_Cache cache;
    QTemporaryDir dir;
    QString uvo;
};

}  // namespace

TEST_F(Übernahme, ManholeBringsTheSectionJoiningItWithTheOtherEnd)
{
    // With S2 already at the end, taking S1 into the start makes a pair of names that the section
    // in the table joins. Therefore one picked manhole also brings length, material, width and
    // both inverts.
    seite[F::E_Schacht_Text].Text = QStringLiteral("S2");
    auto u = Umfeld();
    // The flag false means the start of the section, true the end; the last argument is the
    // manhole's row.
    ASSERT_TRUE(INGRADA_Schacht_Übernehmen(u, Tabellen(), false, 1));
    EXPECT_EQ(T(F::A_Schacht_Text), QStringLiteral("S1"));
    EXPECT_EQ(T(F::A_Deckelhöhe_Text), QStringLiteral("104.250"));
    EXPECT_EQ(T(F::A_Schachttiefe_Text), QStringLiteral("3.050"));
    EXPECT_EQ(T(F::A_Sohlhöhe_Text), QStringLiteral("101.500"));  // the section's invert at S1
    // The end's invert changes too although only the start was picked, because it comes from the
    // section and not from manhole S2, whose own invert is 100.7.
    EXPECT_EQ(T(F::E_Sohlhöhe_Text), QStringLiteral("100.900"));
    EXPECT_EQ(T(F::Beschreibung_Text), QStringLiteral("Hauptstraße"));
    EXPECT_EQ(T(F::Länge_Text), QStringLiteral("42.250"));
    EXPECT_EQ(T(F::Material_Text), QStringLiteral("STZ"));
    EXPECT_EQ(T(F::Nennweite_Text), QStringLiteral("300"));
    EXPECT_EQ(T(F::DN_Text), QStringLiteral("300"));
    EXPECT_EQ(T(F::WD_Text), QStringLiteral("27.5 mm"));  // the shipped catalogue's STZ 300
    EXPECT_EQ(T(F::Haltungsliste_Text), QStringLiteral("S1 - S2"));
    EXPECT_EQ(ziel.calls, Abschluss);
    EXPECT_TRUE(messages.Log().empty());
}

// S1 always goes into the start and the name at the end decides whether a section is found. Names
// are compared exactly, so another case or a trailing blank finds none: the start then gets the
// manhole's own 101.2 and the end keeps the page's 97.5.
TEST_F(Übernahme, ManholeInvertsByPairing)
{
    struct Fall {
        const char* name;
        const char* e_name;
        bool umgekehrt;
        double o, u;
        const char* a_sohle;
        const char* e_sohle;
        bool haltung;
    };
    // In the first row the stored section runs from S2 at 101.5 to S1 at 100.9, so the start S1
    // gets 100.9 and the end 101.5. In the last row the section is found and its length taken, but
    // an invert of 0 counts as not given and overwrites nothing.
    const std::vector<Fall> fälle = {
        {"stored against the page", "S2", true, 101.5, 100.9, "100.900", "101.500", true},
        {"other case: no section", "s2", false, 101.5, 100.9, "101.200", "97.500", false},
        {"blank behind: no section", "S2 ", false, 101.5, 100.9, "101.200", "97.500", false},
        {"inverts of 0 keep the manhole's", "S2", false, 0, 0, "101.200", "97.500", true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // Without the reset, the length 42.250 and the inverts of the row before would still be on
        // the page and hide a section that was not found.
        Set_Values(projekt, seite);
        seite[F::E_Schacht_Text].Text = QString::fromUtf8(f.e_name);
        auto u = Umfeld();
        ASSERT_TRUE(INGRADA_Schacht_Übernehmen(u, Tabellen(f.o, f.u, f.umgekehrt), false, 1));
        EXPECT_EQ(T(F::A_Sohlhöhe_Text), QString::fromUtf8(f.a_sohle));
        EXPECT_EQ(T(F::E_Sohlhöhe_Text), QString::fromUtf8(f.e_sohle));
        // The length shows whether the section was taken. Comparing the two truth values checks
        // both directions, that it arrives when expected and stays away when not.
        EXPECT_EQ(T(F::Länge_Text) == QStringLiteral("42.250"), f.haltung);
    }
}

// The table's section runs from S1 down to S2. What stands in the page's name fields decides which
// way round it is taken and whether its inverts replace those on the page. Row 1 is the only
// section, so the expected differences come from the names and inverts alone.
TEST_F(Übernahme, SectionOrientation)
{
    struct Fall {
        const char* name;
        const char* a;
        const char* e;
        double o, u;
        const char* a_name;
        const char* a_sohle;
        const char* e_sohle;
    };
    const std::vector<Fall> fälle = {
        // C1: both blank: from INGRADA's lower manhole; the 0 inverts become the manholes' own
        {"both blank", "", " ", 101.5, 100.9, "S2", "100.700", "101.200"},
        // C2: the start is the lower manhole (any case, blanks ignored)
        {"start is the lower one", " s2 ", "x", 101.5, 100.9, "S2", "100.900", "101.500"},
        // C2: the end is the lower one: turned round
        {"end is the lower one", "40A", "s2", 101.5, 100.9, "S1", "101.500", "100.900"},
        // C2 with inverts of 0: written as 0, then the manholes' own
        {"inverts of 0", "S2", "", 0, 0, "S2", "100.700", "101.200"},
        // C3: neither: from the lower one, the page's inverts (97.5) stay
        {"neither", "40A", "40B", 101.5, 100.9, "S2", "97.500", "97.500"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Set_Values(projekt, seite);
        seite[F::A_Schacht_Text].Text = QString::fromUtf8(f.a);
        seite[F::E_Schacht_Text].Text = QString::fromUtf8(f.e);
        // In this case the page's inverts have to be zero for the manholes' own to step in, 100.7
        // for S2 and 101.2 for S1. The two spellings, 0.000 and 0, check that the number counts
        // and not its text.
        if (std::string(f.name) == "both blank") {
            seite[F::A_Sohlhöhe_Text].Text = QStringLiteral("0.000");
            seite[F::E_Sohlhöhe_Text].Text = QStringLiteral("0");
        }
        // The recorder lives through all rows, so without this the second row would find the
        // finish twice.
        ziel.calls.clear();
        auto u = Umfeld();
        ASSERT_TRUE(INGRADA_Haltung_Übernehmen(u, Tabellen(f.o, f.u), 1));
        EXPECT_EQ(T(F::A_Schacht_Text), QString::fromUtf8(f.a_name));
        EXPECT_EQ(T(F::A_Sohlhöhe_Text), QString::fromUtf8(f.a_sohle));
        EXPECT_EQ(T(F::E_Sohlhöhe_Text), QString::fromUtf8(f.e_sohle));
        EXPECT_EQ(ziel.calls, Abschluss);
    }
}

// Calls the step for the section's data directly, without manholes or a finish. The mapped name is
// looked up first and taken in capitals, then material and width are sought in the catalogue.
TEST_F(Übernahme, MaterialMappingAndTheTwoMessages)
{
    struct Fall {
        const char* name;
        const char* kmat;
        double profil;
        const char* material;
        const char* nennweite;
        QStringList titel;
    };
    // Beton is mapped to XYZ; with the material unknown its width cannot be found either, so two
    // messages follow, the material's first. For STZ with 333 only the width is missing. An empty
    // material and a profile of 0 count as not given and leave the page's STZ and 300.
    const std::vector<Fall> fälle = {
        {"mapped, key in other case, trailing backslash dropped", "STZ-KANAL", 300, "STZ", "300", {}},
        {"unmapped: taken in capitals", "stz", 250, "STZ", "250", {}},
        {"unknown material: both messages", "Beton", 300, "XYZ", "300", {"Material", "Nennweite"}},
        {"unknown nominal width", "stz", 333, "STZ", "333", {"Nennweite"}},
        {"no material, no profile: nothing of the pipe changes", "", 0, "STZ", "300", {}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        messages.Clear_Log();
        Set_Values(projekt, seite);
        INGRADA_Haltung h;
        h.kMat_Ident = QString::fromUtf8(f.kmat);
        h.Profilhoehe = f.profil;
        auto u = Umfeld();
        INGRADA_Haltungsdaten(u, h, false);
        EXPECT_EQ(T(F::Material_Text), QString::fromUtf8(f.material));
        EXPECT_EQ(T(F::Nennweite_Text), QString::fromUtf8(f.nennweite));
        EXPECT_EQ(Titel(), f.titel);
        // Nennweite_Text takes the new number even when the catalogue has no such pipe, while
        // DN_Text changes only with a pipe that was found. After a message the two can therefore
        // differ, as with 333 and 300.
        if (!f.titel.isEmpty()) {
            EXPECT_EQ(T(F::DN_Text), QStringLiteral("300"));  // kept
        }
        // An exact comparison is enough here, as the literal 333 reaches the test unchanged.
        if (f.profil == 333) {
            EXPECT_EQ(
                messages.Log().back().prompt,
                QStringLiteral(" Die Nennweite '333'\r\n kann für das Material 'STZ'\r\n nicht gefunden werden!"));
        }
    }
}

TEST_F(Übernahme, NameClashOrBlankRowTakesNothing)
{
    // 40C is the third manhole of the line on the page.
    auto u = Umfeld();
    const QString vorher = T(F::A_Schacht_Text);
    // Row 3 would put 40C into the start while another manhole of the line has that name. The
    // take-over refuses with one message and the field shows the same name as before.
    EXPECT_FALSE(INGRADA_Schacht_Übernehmen(u, Tabellen(), false, 3));
    EXPECT_EQ(T(F::A_Schacht_Text), vorher);
    // Must stop the test on failure, since the next lines read the first entry of the log.
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Schachtbezeichnung"));
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Die Schachtbezeichnung '40C' wird bereits verwendet.\r\n\r\n"
                                                       "Die Schachtbezeichnung wird zurückgesetzt! "));
    // Its own name again is no clash: the end manhole 40B into the end.
    INGRADA_Tabellen t = Tabellen();
    t.KSch.Array[3].Ident = QStringLiteral("40B");
    EXPECT_TRUE(INGRADA_Schacht_Übernehmen(u, t, true, 3));
    // The successful take-over just before recorded its finish; it has to go so that the empty
    // list below speaks for the refusals alone.
    ziel.calls.clear();
    // The blank row and rows outside the table.
    EXPECT_FALSE(INGRADA_Schacht_Übernehmen(u, Tabellen(), false, 0));
    EXPECT_FALSE(INGRADA_Haltung_Übernehmen(u, Tabellen(), 0));
    // The section table has one row, so 2 lies just past its end, and 0 is the blank row in front.
    EXPECT_FALSE(INGRADA_Haltung_Übernehmen(u, Tabellen(), 2));
    // A refused take-over neither recalculates nor enables saving.
    EXPECT_TRUE(ziel.calls.empty());
}

TEST_F(Übernahme, SectionWhoseManholeIsMissingWritesNothingAtThatEnd)
{
    INGRADA_Tabellen t = Tabellen();
    t.KHal.Array[1].ksch_o_Index = 0;  // S1 not in the manhole table
    auto u = Umfeld();
    ASSERT_TRUE(INGRADA_Haltung_Übernehmen(u, t, 1));
    // The section is taken from its lower manhole, so S2 becomes the start and the missing S1
    // falls to the end. That end keeps the page's 40B and its cover level 100.000.
    EXPECT_EQ(T(F::A_Schacht_Text), QStringLiteral("S2"));
    EXPECT_EQ(T(F::E_Schacht_Text), QStringLiteral("40B"));
    EXPECT_EQ(T(F::E_Deckelhöhe_Text), QStringLiteral("100.000"));
}

TEST_F(Übernahme, GeografPointNumbers)
{
    auto u = Umfeld();
    seite[F::E_Schacht_Text].Text = QStringLiteral("S2");
    // The point number's blanks do not count; the identifier is compared as stored.
    EXPECT_FALSE(GG_Schacht_Übernehmen(u, Tabellen(), false, QStringLiteral(" s1 ")));
    INGRADA_Tabellen t = Tabellen();
    // The point number is trimmed and put in capitals, so " s1 " becomes S1. That matches this
    // identifier but not the "S1 " with a blank that the table holds otherwise.
    t.KSch.Array[1].Ident = QStringLiteral("S1");
    ASSERT_TRUE(GG_Schacht_Übernehmen(u, t, false, QStringLiteral(" s1 ")));
    EXPECT_EQ(T(F::A_Schacht_Text), QStringLiteral("S1"));
    // This is the section's invert, not the manhole's 101.2: the pick goes on to look for the
    // section to S2 just like a pick from the list.
    EXPECT_EQ(T(F::A_Sohlhöhe_Text), QStringLiteral("101.500"));
    EXPECT_FALSE(GG_Schacht_Übernehmen(u, Tabellen(), true, QStringLiteral("S9")));
    // A point number of blanks only is empty after trimming and finds no manhole.
    EXPECT_FALSE(GG_Schacht_Übernehmen(u, Tabellen(), true, QStringLiteral("  ")));

    // The pick above left S1 at the start; the section pick must begin from the project's own
    // names.
    Set_Values(projekt, seite);
    ziel.calls.clear();
    // Picked from S2 to S1: S2 is INGRADA's lower manhole and the start.
    ASSERT_TRUE(GG_Haltung_Übernehmen(u, Tabellen(), QStringLiteral("s2"), QStringLiteral("S1 ")));
    // The order of the two points sets the direction, whatever the page showed. Here the inverts
    // are turned with it: 100.9 belongs to S2 and 101.5 to S1.
    EXPECT_EQ(T(F::A_Schacht_Text), QStringLiteral("S2"));
    EXPECT_EQ(T(F::A_Sohlhöhe_Text), QStringLiteral("100.900"));
    EXPECT_EQ(T(F::E_Sohlhöhe_Text), QStringLiteral("101.500"));
    EXPECT_EQ(ziel.calls, Abschluss);
    ziel.calls.clear();
    // Picked the other way round; inverts of 0 become the manholes' own.
    ASSERT_TRUE(GG_Haltung_Übernehmen(u, Tabellen(0, 0), QStringLiteral("S1"), QStringLiteral("S2")));
    EXPECT_EQ(T(F::A_Schacht_Text), QStringLiteral("S1"));
    EXPECT_EQ(T(F::A_Sohlhöhe_Text), QStringLiteral("101.200"));
    ziel.calls.clear();
    // No section joins the two points: nothing changes, nothing is recalculated.
    EXPECT_FALSE(GG_Haltung_Übernehmen(u, Tabellen(), QStringLiteral("S1"), QStringLiteral("40C")));
    EXPECT_FALSE(GG_Haltung_Übernehmen(u, Tabellen(), QStringLiteral("S1"), QString()));
    EXPECT_TRUE(ziel.calls.empty());
}

// Runs the whole chain with the real recalculation instead of the recorder: the take-over fills
// the page and its finish carries the page into the project's records.
TEST(INGRADA_Übernahme_Rechnung, TakenManholeReachesTheRecordsThroughTheRecalculation)
{
    Scripted_Messages messages;
    Umgebung umgebung;
    Projekt_Sitzung sitzung{umgebung, messages, QStringLiteral("TEST")};
    Projekt_Dokument& dokument = sitzung.Dokument();
    sitzung.Kontext().stand = nullptr;
    sitzung.Kontext().Protokolle_Auf_Abruf = false;
    Haltungsseite_Modell seite;
    Haltungsseite_Rechnung rechnung{sitzung, seite};
    ASSERT_TRUE(Mitgelieferten_Katalog_Laden(Bearbeiten(dokument)));
    Demo_Projekt_Erzeugen(Bearbeiten(dokument));
    rechnung.Neu_Berechnen(false, false);
    // A read-only view, which is also what the take-over receives. It cannot write records itself,
    // so the values checked below can have arrived only through the recalculation.
    const Projekt& p = dokument.Daten();
    // Noted before the take-over, so that the checks afterwards look at the same section.
    const int32_t i = p.Strang(p.Current_Strang).Current_Index;
    // Saving is switched off first; otherwise Save_Enabled at the end would prove nothing about
    // the take-over.
    dokument.set_Save(false);

    Ini_Cache cache;
    // The conversion file does not exist, so nothing is mapped and stz is taken in capitals as
    // STZ.
    INGRADA_Übernahme_Umfeld u{p, seite, rechnung, messages, cache, QStringLiteral("/nicht/da/UVO.INI"), {}};
    seite[F::E_Schacht_Text].Text = QStringLiteral("S2");
    ASSERT_TRUE(INGRADA_Schacht_Übernehmen(u, Tabellen(), false, 1));
    EXPECT_EQ(p.Schacht(p.Current_Strang, i).Schacht_Beschreibung, QStringLiteral("S1"));
    // The expected values are written as float and compared with a float's tolerance rather than
    // bit by bit.
    EXPECT_FLOAT_EQ(p.Schacht(p.Current_Strang, i).Deckelhöhe, 104.25f);
    EXPECT_FLOAT_EQ(p.Haltung(p.Current_Strang, i).Länge, 42.25f);
    EXPECT_EQ(p.Haltung(p.Current_Strang, i).Material, QStringLiteral("STZ"));
    EXPECT_TRUE(dokument.Save_Enabled());
    // The page shows the recalculated section.
    EXPECT_EQ(seite[F::A_Schacht_Text].Text, QStringLiteral("S1"));
}

}  // namespace ingrada_uebernahme_test
