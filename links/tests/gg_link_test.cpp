// The GEOgraf link against the stand-in library (links/geograf_attrappe):
// the calls each pick makes, in order, as the stand-in logs them; the
// library refused where it is missing, incomplete or not configured; the
// windows' states around a pick; the take-overs of the picked objects.
#include "links/GG_Link.h"

#include "common/Ini.h"
#include "common/Message.h"
#include "common/Registry.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Modell.h"
#include "links/INGRADA_Uebernahme.h"
#include "platform/Registry_Store.h"
#include "project/Projekt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gg_link_test {

namespace {

// Both macros come from the build and must expand to string literals, as QStringLiteral takes
// nothing else.
const QString Attrappe = QStringLiteral(KORVAT_GGOLIBR_ATTRAPPE);
const QString Ohne_Value2 = QStringLiteral(KORVAT_GGOLIBR_OHNE_VALUE2);

// Plays the desktop: hands out a list the test sets, topmost window first, and records what is
// asked of the windows. The calls don't change the list, so a window marked minimised stays so.
class Skript_Fenster : public GG_Fenster {
public:
    std::vector<GG_Fenster_Info> liste;
    QStringList calls;
    std::vector<GG_Fenster_Info> Fenster() override { return liste; }
    void Maximieren(uint32_t id) override { calls << QStringLiteral("Maximieren %1").arg(id); }
    void Nach_Vorne(uint32_t id) override { calls << QStringLiteral("Nach_Vorne %1").arg(id); }
};

// Plays the program's own main window. Setting a state both stores and logs it, so a test can
// check the sequence as well as the state left at the end.
class Haupt : public GG_Hauptfenster {
public:
    Zustand zustand = Zustand::Maximiert;
    QStringList calls;
    Zustand Fenster_Zustand() const override { return zustand; }
    void Set_Fenster_Zustand(Zustand z) override
    {
        zustand = z;
        calls << (z == Zustand::Minimiert   ? QStringLiteral("minimiert")
                  : z == Zustand::Maximiert ? QStringLiteral("maximiert")
                                            : QStringLiteral("normal"));
    }
    int32_t Handle() const override { return 4711; }
    void Nach_Vorne() override { calls << QStringLiteral("vorne"); }
};

// Counts the finishing steps of a take-over, so a test can tell one that took something from one
// that took nothing.
class Ziel : public Feld_Protokoll_Ziel {
public:
    void set_Save(bool) override { ++saves; }
    void Neu_Berechnen(bool, bool) override { ++rechnungen; }
    void Felder_Übernehmen() override {}
    int saves = 0, rechnungen = 0;
};

// Member order matters: dir has to exist before registry, whose file names are built from it. The
// environment u points at its sibling members, so it is only usable while the fixture lives.
struct GG_Test : ::testing::Test {
    QTemporaryDir dir;
    Registry_Store registry{dir.filePath("benutzer.txt"), dir.filePath("rechner.txt")};
    Scripted_Messages messages;
    Ini_Cache cache;
    Skript_Fenster fenster;
    Haupt haupt;
    int gewartet = 0;
    GG_Umfeld u;

    // Sets up a pick that succeeds: a GEOgraf window with an open job, the library registered, a
    // script with manhole values and an INI without filters. Each test then changes just the part
    // it is about.
    void SetUp() override
    {
        u.registry = &registry;
        u.messages = &messages;
        u.cache = &cache;
        u.uvo_ini = dir.filePath("UVO.INI");
        u.fenster = &fenster;
        u.hauptfenster = &haupt;
        u.wait_events = [this](int n) { gewartet += n; };
        // The terminal comes first on purpose, so taking the topmost window without looking at its
        // class would fail.
        fenster.liste = {{7, QStringLiteral("XTERM"), QStringLiteral("Terminal"), false},
                         {9, QStringLiteral("GGMain"), QStringLiteral("kanal.par (Ebene 1)"), false}};
        Pfad(Attrappe);
        qputenv("KORVAT_GGOLIBR_PROTOKOLL", dir.filePath("log.txt").toLocal8Bit());
        // The blanks around s1 check that the pick trims the point number.
        Skript("PUNKTNUMMER= s1 \nART=Schacht\nEBENE=3\nRECNUMMER=12\n");
        Ini("");
    }
    void Pfad(const QString& p)
    {
        // An ASSERT in a helper leaves only the helper; the test itself runs on, though it is
        // marked as failed.
        ASSERT_TRUE(Reg_Write(registry, Reg_Hive::HKEY_LOCAL_MACHINE,
                              QStringLiteral("Software\\HHK Datentechnik\\GeoGraf"), QStringLiteral("Path"), p));
    }
    void Skript(const QByteArray& text)
    {
        QFile f(dir.filePath("skript.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        qputenv("KORVAT_GGOLIBR_SKRIPT", dir.filePath("skript.txt").toLocal8Bit());
    }
    void Ini(const QByteArray& text)
    {
        QFile f(u.uvo_ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Closed before the refresh, so the text has reached the disk when the cache next reads
        // the file.
        f.close();
        cache.Refresh();
    }
    // Reads and deletes the log, so each call returns only what was logged since the one before.
    // No file means that no library function was called, and gives an empty list.
    QStringList Log()
    {
        QFile f(dir.filePath("log.txt"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList l = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        f.close();
        f.remove();
        return l;
    }
};

QStringList Schacht_Anfrage(const QStringList& filter = {})
{
    QStringList l{"oli_client_start(KANAL)", "oli_alloc_object() = 1", "oli_append_attr(1,SELECT,GEODOT)",
                  "oli_append_attr(1,USERINFO,einen Schacht)", "oli_append_attr(1,RECNUMMER,)"};
    l << filter;
    l << QStringList{"oli_append_attr(1,PUNKTNUMMER,)", "oli_append_attr(1,ART,)", "oli_append_attr(1,EBENE,)",
                     "oli_set_clienthwnd(1)",           "oli_set_foreground()",    "oli_send(1)"};
    return l;
}

const QStringList Werte_Schacht{"oli_value2(1,RECNUMMER,100)", "oli_value2(1,PUNKTNUMMER,100)", "oli_value2(1,ART,100)",
                                "oli_value2(1,EBENE,100)"};
const QStringList Ende{"oli_free_object(1)", "oli_client_end()", "oli_test_verbindung() = 1", "oli_client_end()"};

}  // namespace

TEST(GG_Link_Titel, JobNameFromTheTitle)
{
    struct Fall {
        const char* titel;
        const char* job;
    };
    // The cases pin down the steps: the text from the bracket on is cut, blanks are trimmed, and
    // ".par" is dropped in any case but only at the very end, so "bau.par.alt" keeps it.
    const std::vector<Fall> fälle = {
        {"kanal.par (Ebene 1)", "KANAL"},
        {"  Straße Nord  ", "STRASSE NORD"},
        {"bau.par.alt (x)", "BAU.PAR.ALT"},
        {"", ""},
        {"(nur Klammer)", ""},
        {"Projekt.PAR", "PROJEKT"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.titel);
        // Capitals as the system makes them: "ß" stays.
        QString erwartet = QString::fromUtf8(f.job);
        if (erwartet == QStringLiteral("STRASSE NORD")) erwartet = QStringLiteral("STRAßE NORD");
        EXPECT_EQ(GG_Job_Aus_Titel(QString::fromUtf8(f.titel)), erwartet);
    }
}

TEST_F(GG_Test, FindWindowTakesTheFirstMainWindowInStackingOrder)
{
    GG_Link l(u);
    ASSERT_TRUE(l.GG_Find_Window());
    EXPECT_EQ(l.GG_Main_Window, 9u);
    EXPECT_EQ(l.GG_Job, QStringLiteral("KANAL"));
    // Put in front of window 9, it must win, which also shows that a second class name is accepted
    // and that case doesn't matter.
    fenster.liste.insert(fenster.liste.begin(), {3, QStringLiteral("ggdlgmain"), QString(), true});
    ASSERT_TRUE(l.GG_Find_Window());
    EXPECT_EQ(l.GG_Main_Window, 3u);
    EXPECT_EQ(l.GG_Job, QString());  // an empty title: found, no job
    // The right word in the title doesn't help: only the class name identifies the window.
    fenster.liste = {{7, QStringLiteral("XTERM"), QStringLiteral("GGMAIN"), false}};
    EXPECT_FALSE(l.GG_Find_Window());
}

TEST_F(GG_Test, ManholePickInTheOrderOfItsCalls)
{
    QString pnr, rec, art, ebene;
    ASSERT_TRUE(GG_Select_Schacht(u, pnr, rec, art, ebene));
    EXPECT_EQ(pnr, QStringLiteral("s1"));
    EXPECT_EQ(rec, QStringLiteral("12"));
    EXPECT_EQ(art, QStringLiteral("Schacht"));
    // Log empties the file, so the whole exchange has to be compared in a single step.
    EXPECT_EQ(Log(), Schacht_Anfrage() + Werte_Schacht + Ende);
    // Minimised during the pick, maximised again, then brought to the front.
    EXPECT_EQ(haupt.calls, QStringList({"minimiert", "maximiert", "vorne"}));
    EXPECT_EQ(fenster.calls, QStringList({"Nach_Vorne 9"}));
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(GG_Test, FiltersFromUvoIniWhenNotBlank)
{
    // One section per kind of pick: the AFILTER value must arrive trimmed, the blank EFILTER must
    // not be sent, and the filter of GG_Haltung must not show up in the manhole pick.
    Ini("[GG_Schacht]\r\nAFILTER= Ebene=3 \r\nEFILTER=   \r\n[GG_Haltung]\r\nEFILTER=Art=K\r\n");
    QString pnr, rec, art, ebene;
    ASSERT_TRUE(GG_Select_Schacht(u, pnr, rec, art, ebene));
    EXPECT_EQ(Log(), Schacht_Anfrage({"oli_append_attr(1,AFILTER,Ebene=3)"}) + Werte_Schacht + Ende);

    Skript("PNRA=A1\nPNRE= E1 \n");
    QString a, e;
    ASSERT_TRUE(GG_Select_Haltung(u, a, e, rec, art, ebene));
    EXPECT_EQ(a, QStringLiteral("A1"));
    EXPECT_EQ(e, QStringLiteral("E1"));
    const QStringList log = Log();
    // Skips the start and the allocation at 0 and 1. The nine entries run up to index 10; 11 and
    // 12 are the foreground call and the send, so the values read begin at 13.
    EXPECT_EQ(log.mid(2, 9),
              QStringList({"oli_append_attr(1,SELECT,GEOLIN)", "oli_append_attr(1,USERINFO,eine Haltung)",
                           "oli_append_attr(1,RECNUMMER,)", "oli_append_attr(1,EFILTER,Art=K)",
                           "oli_append_attr(1,PNRA,)", "oli_append_attr(1,PNRE,)", "oli_append_attr(1,ART,)",
                           "oli_append_attr(1,EBENE,)", "oli_set_clienthwnd(1)"}));
    // Read in the order RECNUMMER, PNRA, PNRE, ART, EBENE.
    EXPECT_EQ(log.mid(13, 5),
              QStringList({"oli_value2(1,RECNUMMER,100)", "oli_value2(1,PNRA,100)", "oli_value2(1,PNRE,100)",
                           "oli_value2(1,ART,100)", "oli_value2(1,EBENE,100)"}));
}

TEST_F(GG_Test, NoAnswerReadsNothingAndFreesTheObject)
{
    Skript("send=3\n");
    QString pnr = QStringLiteral("alt"), rec = QStringLiteral("r"), art, ebene;
    EXPECT_FALSE(GG_Select_Schacht(u, pnr, rec, art, ebene));
    // The point number is cleared before the pick, while the record number keeps its old content
    // when no answer comes.
    EXPECT_EQ(pnr, QString());
    EXPECT_EQ(rec, QStringLiteral("r"));
    EXPECT_EQ(Log(), Schacht_Anfrage() + Ende);
}

TEST_F(GG_Test, ValuesThatFillTheBufferOrAreNeverWritten)
{
    Skript("voll=RECNUMMER\nRECNUMMER=0123456789\n");
    QString pnr, rec, art, ebene;
    ASSERT_TRUE(GG_Select_Schacht(u, pnr, rec, art, ebene));
    EXPECT_EQ(rec, QStringLiteral("0123456789").repeated(10));  // 100 characters, not one more
    EXPECT_EQ(pnr, QString());                                  // unwritten: 100 blanks, trimmed
    // Unlike the point number, this value is handed on untrimmed, so the blanks the buffer was
    // filled with remain.
    EXPECT_EQ(art, QString(100, QLatin1Char(' ')));
}

TEST_F(GG_Test, RefusedConnectionIsToldAndTheWindowKeepsItsState)
{
    Skript("start=5\n");
    QString pnr, rec, art, ebene;
    EXPECT_FALSE(GG_Select_Schacht(u, pnr, rec, art, ebene));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("GGOli-Initialisierungsfehler"));
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Eine Verbindung zu dem Auftrag 'KANAL' konnte nicht hergestellt werden!"));
    // No object was allocated, so none is freed, yet the disconnect still runs in full.
    EXPECT_EQ(Log(), QStringList({"oli_client_start(KANAL)", "oli_client_end()", "oli_test_verbindung() = 1",
                                  "oli_client_end()"}));
    // Without "minimiert" there is nothing to restore; the main window is still brought to the
    // front.
    EXPECT_EQ(haupt.calls, QStringList({"vorne"}));
    EXPECT_EQ(haupt.zustand, GG_Hauptfenster::Zustand::Maximiert);
}

TEST_F(GG_Test, NeverDisconnectingEndsAfterTwoHundredPasses)
{
    Skript("verbindung=nie\n");
    QString pnr, rec, art, ebene;
    ASSERT_TRUE(GG_Select_Schacht(u, pnr, rec, art, ebene));
    // 200 passes with one end each, plus the one after the loop.
    EXPECT_EQ(Log().count(QStringLiteral("oli_client_end()")), 201);
    // The pick above has waited too, so the count starts again for the one below.
    gewartet = 0;
    Skript("verbindung=3\n");
    ASSERT_TRUE(GG_Select_Schacht(u, pnr, rec, art, ebene));
    EXPECT_EQ(Log().count(QStringLiteral("oli_client_end()")), 4);
    // Three passes wait 20 each and a single wait of 25 comes on top, 85 in all.
    EXPECT_EQ(gewartet, 3 * 20 + 25);
}

TEST_F(GG_Test, MinimisedGeografComesBackMaximised)
{
    fenster.liste[1].Minimiert = true;
    haupt.zustand = GG_Hauptfenster::Zustand::Normal;
    QString pnr, rec, art, ebene;
    ASSERT_TRUE(GG_Select_Schacht(u, pnr, rec, art, ebene));
    EXPECT_EQ(fenster.calls, QStringList({"Maximieren 9", "Nach_Vorne 9"}));
    // The main window returns to the state it had before the pick, not always to maximised.
    EXPECT_EQ(haupt.calls, QStringList({"minimiert", "normal", "vorne"}));
}

TEST_F(GG_Test, NoGeografTouchesNeitherRegistryNorLibrary)
{
    fenster.liste.clear();
    // With the path emptied as well, going on to the library would produce a different message;
    // the one expected below shows that the pick stops at the missing window.
    Pfad(QString());
    QString pnr = QStringLiteral("x"), rec, art, ebene;
    EXPECT_FALSE(GG_Select_Schacht(u, pnr, rec, art, ebene));
    EXPECT_EQ(pnr, QString());
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Kein Auftrag"));
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Es ist zur Zeit kein GEOgraf-Auftrag geöffnet!"));
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_TRUE(haupt.calls.isEmpty());
}

TEST_F(GG_Test, LibraryNotLoadedCallsNothing)
{
    struct Fall {
        const char* name;
        QString pfad;
        const char* im_text;
    };
    // Each case gets one stage further than the one before: no entry, an entry of the wrong form,
    // a valid directory without a library, and a library that lacks one function.
    const std::vector<Fall> fälle = {
        {"no Path", QString(), "nicht eingetragen"},
        {"relative Path", QStringLiteral("geograf/bin"), "kein absoluter Pfad"},
        {"no library there", dir.path(), "konnte nicht geladen werden"},
        {"without oli_value2", Ohne_Value2, "'oli_value2' fehlt"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        messages.Clear_Log();
        haupt.calls.clear();
        Pfad(f.pfad);
        QString pnr, rec, art, ebene;
        EXPECT_FALSE(GG_Select_Schacht(u, pnr, rec, art, ebene));
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("GGOli-Initialisierungsfehler"));
        EXPECT_TRUE(messages.Log()[0].prompt.contains(QString::fromUtf8(f.im_text)))
            << messages.Log()[0].prompt.toStdString();
        // Even the library that can be opened gets no call, so all functions are looked up before
        // the first is used.
        EXPECT_TRUE(Log().isEmpty());
        EXPECT_EQ(haupt.calls, QStringList({"vorne"}));
    }
}

TEST_F(GG_Test, PickedObjectsTakenFromTheImportedTables)
{
    INGRADA_Tabellen t;
    // Appends a row and counts it. Rows are numbered from 1, which is why ksch_o_Index below names
    // S1 as 1.
    auto schacht = [&t](const char* ident, double sohle) {
        INGRADA_Schacht s;
        s.Ident = QString::fromUtf8(ident);
        s.Sohlenhoehe = sohle;
        t.KSch.Array.push_back(s);
        ++t.KSch.Anzahl;
    };
    schacht("S1", 100);
    schacht("S2", 99);
    INGRADA_Haltung h;
    h.ksch_o_Index = 1;
    h.ksch_u_Index = 2;
    h.ksch_o_Ident = QStringLiteral("S1");
    h.ksch_u_Ident = QStringLiteral("S2");
    h.Sohlh_o = 100.5;
    h.Sohlh_u = 99.5;
    t.KHal.Array.push_back(h);
    t.KHal.Anzahl = 1;
    Projekt projekt;
    Haltungsseite_Modell seite;
    Ziel ziel;
    // The final empty braces leave wait_events unset, so the take-overs run without waiting.
    INGRADA_Übernahme_Umfeld ü{projekt, seite, ziel, messages, cache, u.uvo_ini, {}};

    ASSERT_TRUE(GG_Schacht_Click(u, ü, t, true));  // " s1 " into the end manhole
    EXPECT_EQ(seite[Feld::E_Schacht_Text].Text, QStringLiteral("S1"));
    Skript("PUNKTNUMMER=S9\n");
    // The pick itself succeeds, but no manhole is called S9, so nothing is taken or recalculated.
    EXPECT_FALSE(GG_Schacht_Click(u, ü, t, false));
    Skript("PNRA=s1\nPNRE=S2\n");
    ASSERT_TRUE(GG_Haltung_Click(u, ü, t));
    EXPECT_EQ(seite[Feld::A_Schacht_Text].Text, QStringLiteral("S1"));
    // The section's invert of 100.5 has precedence over the 100 stored with manhole S1. The picked
    // order S1 to S2 runs against the table's lower-to-upper direction, so this also covers the
    // swap.
    EXPECT_EQ(seite[Feld::A_Sohlhöhe_Text].Text, QStringLiteral("100.500"));
    EXPECT_EQ(seite[Feld::E_Sohlhöhe_Text].Text, QStringLiteral("99.500"));
    Skript("PNRA=S1\nPNRE=S3\n");
    EXPECT_FALSE(GG_Haltung_Click(u, ü, t));
    // Four picks, of which the first and third took something; the two refused ones must not add
    // to either counter.
    EXPECT_EQ(ziel.rechnungen, 2);
    EXPECT_EQ(ziel.saves, 2);
    // Nothing imported: no pick at all.
    Log();
    EXPECT_FALSE(GG_Haltung_Click(u, ü, INGRADA_Tabellen{}));
    // The log was emptied just before, so an empty one means that not even a connection was tried.
    EXPECT_TRUE(Log().isEmpty());
}

}  // namespace gg_link_test
