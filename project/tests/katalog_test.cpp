/*
 * Tests the path of the pipe catalogue from raw text to a pipe section. Material_Liste_Lesen turns
 * text into a Rohrtyp_Tabelle with notes on doubtful lines, and Katalog_Stelle holds the current
 * place in that table, so a material has to be found before a DN or nominal width can be.
 * Check_Nennweite then uses the table inside a Projekt to fill in or reject the pipe of one
 * section. The loading tests put real files into a temporary folder and let Load_Material_List
 * choose the file and decide whether to read it again, while Scripted_Messages records what a user
 * would have been shown. Materials, entries, strands and sections count from 1.
 */
#include "testing/Test_Ausgabe.h"
#include "common/Codepage.h"
#include "common/Message.h"
#include "project/Katalog.h"
#include "project/Projekt.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>

namespace katalog_test {

// Readable failure output for the hint lists.

namespace {

// Writes the text in the ANSI code page the catalogue uses and, if a time is given, sets it as the
// modification time, so that tests control both halves of the load stamp. The ASSERT macros leave
// only this helper when they fail; the calling test runs on.
void Schreiben(const QString& pfad, const QString& inhalt, const QDateTime& zeit = {})
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Ansi_Encode(inhalt));
    f.close();
    // The file is closed before the time is set, because a buffered write reaching the disk later
    // would replace the time with the current one. setFileTime needs an open file, and ReadWrite
    // opens it without emptying it, which WriteOnly alone would do.
    if (zeit.isValid()) {
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
}

// Uses EXPECT throughout, so one wrong field does not hide the others. DN is compared exactly; the
// float fields allow the few rounding steps of EXPECT_FLOAT_EQ, since values such as 1.1 have no
// exact binary form.
void Eintrag_Prüfen(const Rohrtyp_Daten& r, int32_t dn, float wd, float gb, float nw)
{
    EXPECT_EQ(r.DN, dn);
    EXPECT_FLOAT_EQ(r.WD, wd);
    EXPECT_FLOAT_EQ(r.GB, gb);
    EXPECT_FLOAT_EQ(r.NW, nw);
}

}  // namespace

TEST(Katalog, LinesAreSplitAtTabsAndBlanksAndPutIntoCapitals)
{
    Rohrtyp_Tabelle t;
    // Besides tabs and runs of blanks the text holds a no-break space (0xA0) between 1.1 and 300,
    // which must separate the fields as well. Lines starting with * or ' and the empty line give
    // neither an entry nor a hint, and .9 without a leading zero is a valid number.
    Material_Liste_Lesen(t, QStringLiteral("* Kommentar\r\n' auch einer\r\n\r\n  sb\t300   12.5 1.1") + QChar(0xA0) +
                                QStringLiteral("300\r\nPVC 200 5.9 .9 200\r\n"));
    ASSERT_EQ(t.Material_Anzahl(), 2);
    EXPECT_EQ(t(1).Material, QStringLiteral("SB"));
    ASSERT_EQ(t(1).Anzahl(), 1);
    Eintrag_Prüfen(t(1).Rohrtypen(1), 300, 12.5f, 1.1f, 300);
    EXPECT_EQ(t(2).Material, QStringLiteral("PVC"));
    EXPECT_TRUE(t.Lade_Hinweise.isEmpty()) << t.Lade_Hinweise.join(QLatin1Char('\n')).toStdString();
}

TEST(Katalog, TheLastLineForAMaterialAndDnWins)
{
    Rohrtyp_Tabelle t;
    Material_Liste_Lesen(t, QStringLiteral("SB 300 12.5 1.1 300\r\nSB 400 15 1.3 400\r\nsb 300 13 1.2 310\r\n"));
    ASSERT_EQ(t.Material_Anzahl(), 1);
    // The repeated line overwrites the first entry in its place instead of adding a third: DN 300
    // stays at position 1 and now carries 13, 1.2 and 310. The lower-case sb counts as the same
    // material.
    ASSERT_EQ(t(1).Anzahl(), 2);
    Eintrag_Prüfen(t(1).Rohrtypen(1), 300, 13, 1.2f, 310);
    ASSERT_EQ(t.Lade_Hinweise.size(), 1);
    EXPECT_EQ(t.Lade_Hinweise.at(0),
              QStringLiteral("Zeile 3: SB DN 300 steht schon in Zeile 1, die spätere Zeile gilt"));
}

TEST(Katalog, MalformedLinesAreTakenAsFarAsReadableAndNoted)
{
    Rohrtyp_Tabelle t;
    // Each line breaks a different rule: no figures at all, unreadable or surplus ones, a DN too
    // large for the integer, and a negative wall. None of them is dropped, so three materials
    // result, with both GFK lines under one of them.
    Material_Liste_Lesen(t, QStringLiteral("STZ\r\n"
                                           "GFK 300.5 x7 1E+40 300 Rest\r\n"
                                           "GFK 1E+12 5 1 100\r\n"
                                           "B 250 -3 1 250\r\n"));
    ASSERT_EQ(t.Material_Anzahl(), 3);
    // A line with only a material gives it an entry of DN 0.
    ASSERT_EQ(t(1).Anzahl(), 1);
    Eintrag_Prüfen(t(1).Rohrtypen(1), 0, 0, 0, 0);
    // DN rounded half to even, a non-number reads as 0, a huge trench width is held at the float limit.
    Eintrag_Prüfen(t(2).Rohrtypen(1), 300, 0, 3.4028235e38f, 300);
    // 1E+12 is held at the limit of a 32-bit integer. The hint names 0 to 32767 as the allowed
    // range, but the value is only noted, not cut down to that range.
    EXPECT_EQ(t(2).Rohrtypen(2).DN, 2147483647);
    Eintrag_Prüfen(t(3).Rohrtypen(1), 250, -3, 1, 250);
    const QStringList erwartet = {
        QStringLiteral("Zeile 1: es fehlen Angaben (erwartet: Material, DN, WD, GB, NW), sie werden als 0 gelesen"),
        QStringLiteral("Zeile 2: überzählige Angaben ab 'REST' werden nicht beachtet"),
        QStringLiteral("Zeile 2: WD 'X7' ist keine gültige Zahl (gelesen: 0)"),
        QStringLiteral("Zeile 2: GB 1E+40 ist unzulässig groß"),
        QStringLiteral("Zeile 3: DN 1000000000000 liegt außerhalb von 0 bis 32767"),
        QStringLiteral("Zeile 4: WD -3 ist negativ"),
    };
    EXPECT_EQ(t.Lade_Hinweise, erwartet);
}

// Follows one Katalog_Stelle through hits and misses. A hit stores the position found, a miss
// stores 0, and the DN and nominal width lookups search only within the material found before
// them.
TEST(Katalog, LookupsSetTheirIndexes)
{
    Rohrtyp_Tabelle t;
    Material_Liste_Lesen(t, QStringLiteral("SB 300 12.5 1.1 300\r\nSB 400 15 1.3 400\r\nPP 160 6.2 .8 150\r\n"));
    Katalog_Stelle s;
    EXPECT_TRUE(s.Material_Exist(t, QStringLiteral("sb")));
    EXPECT_EQ(s.Material_Index, 1);
    EXPECT_EQ(t.Material_Suchen(QStringLiteral("pp")), 2);
    EXPECT_TRUE(s.DN_Exist(t, 400));
    EXPECT_EQ(s.Rohrtyp_Index, 2);
    // The material is still SB, so this miss resets only the entry index. The next call finds 300
    // again and leaves the index at 1, the value the later checks rely on.
    EXPECT_FALSE(s.Nennweite_Exist(t, 350));
    EXPECT_EQ(s.Rohrtyp_Index, 0);
    EXPECT_TRUE(s.Nennweite_Exist(t, 300));
    EXPECT_EQ(s.Aktueller_Rohrtyp(t)->DN, 300);
    // With no current material the entry index is left alone.
    EXPECT_FALSE(s.Material_Exist(t, QStringLiteral("SB ")));
    EXPECT_EQ(s.Material_Index, 0);
    EXPECT_EQ(t.Material_Suchen(QStringLiteral("SB ")), 0);
    EXPECT_FALSE(s.DN_Exist(t, 300));
    EXPECT_EQ(s.Rohrtyp_Index, 1);
    // The entry index is still 1 here, but without a current material it points to nothing, so
    // callers get a null pointer and must test for it.
    EXPECT_EQ(s.Aktueller_Rohrtyp(t), nullptr);

    // The -1 values mark the outputs as unwritten. The PP line has DN 160 but nominal width 150,
    // so asking for 160 fails and leaves gb alone, while 150 succeeds and hands back the DN 160
    // along with the widths.
    float gb = -1, dn = -1, wd = -1;
    EXPECT_FALSE(t.Nennweite_Exist_Ex(QStringLiteral("pp"), 160, gb, dn, wd));
    EXPECT_EQ(gb, -1);
    EXPECT_TRUE(t.Nennweite_Exist_Ex(QStringLiteral("pp"), 150, gb, dn, wd));
    EXPECT_FLOAT_EQ(gb, 0.8f);
    EXPECT_EQ(dn, 160);
    EXPECT_FLOAT_EQ(wd, 6.2f);
}

// Gives each test a project with one strand of one section and a small SB catalogue. Two lines are
// there for special cases: DN 250 has the differing nominal width 260, which shows which of the
// two is searched for, and DN 200 has a trench width of 0.
class CheckNennweite : public ::testing::Test {
protected:
    Projekt p;
    void SetUp() override
    {
        Material_Liste_Lesen(p.Katalog,
                             QStringLiteral("SB 300 25 1.1 300\r\nSB 250 22 1.0 260\r\nSB 200 20 0 200\r\n"));
        p.Strang_Array.resize(1);
        // Strang_Array only holds the strand; its section has to be created here before h() may
        // refer to it.
        Strang_Dimensionieren(p.Strang(1), 1);
    }
    Haltung_Daten& h() { return p.Haltung(1, 1); }
};

// With Nennweite still 0 the DN 300 is used as the nominal width and written back, and the lookup
// then goes by that value. A hit sets DN_Exist to -1, fills wall and trench width from the
// catalogue and writes nothing to the protocol even though the last argument asks for it.
TEST_F(CheckNennweite, ZeroNominalWidthTakesTheDn)
{
    h().Material = QStringLiteral("sb");
    h().DN = 300;
    EXPECT_TRUE(Check_Nennweite(p, 1, 1, true));
    EXPECT_EQ(h().Nennweite, 300);
    EXPECT_EQ(h().DN_Exist, -1);
    EXPECT_FLOAT_EQ(h().WD, 25);
    EXPECT_FLOAT_EQ(h().GB, 1.1f);
    EXPECT_TRUE(h().Berechnungsprotokoll.isEmpty());
}

TEST_F(CheckNennweite, CatalogueGivesDnAndKeepsAnOwnTrenchWidth)
{
    h().Material = QStringLiteral("SB");
    // 999 is in no catalogue line. As Nennweite is not 0, it alone decides: 260 leads to the entry
    // with DN 250, which overwrites the 999. The trench width of 0.9 stays, although the catalogue
    // offers 1.0.
    h().DN = 999;
    h().Nennweite = 260;
    h().GB = 0.9f;
    EXPECT_TRUE(Check_Nennweite(p, 1, 1, false));
    EXPECT_EQ(h().DN, 250);
    EXPECT_FLOAT_EQ(h().WD, 22);
    EXPECT_FLOAT_EQ(h().GB, 0.9f);
    // A catalogue trench width of 0 does not replace a missing one.
    h().Nennweite = 200;
    h().GB = 0;
    EXPECT_TRUE(Check_Nennweite(p, 1, 1, false));
    EXPECT_EQ(h().GB, 0);
}

TEST_F(CheckNennweite, UnknownPipeIsMarkedAndNotedInTheProtocol)
{
    h().Material = QStringLiteral(" PVC ");
    h().DN = 150;
    h().Nennweite = 150;
    h().WD = 4;
    // Starts from the mark of a known pipe, so that the 0 checked below must come from the call.
    // DN and wall thickness keep the user's values when the lookup fails.
    h().DN_Exist = -1;
    EXPECT_FALSE(Check_Nennweite(p, 1, 1, false));
    EXPECT_TRUE(h().Berechnungsprotokoll.isEmpty());
    // The last argument decides whether the failure is written to the section's protocol; the
    // return value is the same either way. The material appears there without its surrounding
    // blanks.
    EXPECT_FALSE(Check_Nennweite(p, 1, 1, true));
    EXPECT_EQ(h().DN_Exist, 0);
    EXPECT_EQ(h().DN, 150);
    EXPECT_FLOAT_EQ(h().WD, 4);
    EXPECT_EQ(h().Berechnungsprotokoll,
              QStringLiteral("Die Nennweite NW '150' ist für das Material 'PVC' nicht definiert!\r\n"
                             "Die Berechnungen für die Haltung können nicht durch geführt werden\r\n\r\n"));
}

// Strand and section are each tried one below and one above the valid index 1. A DN of 300 beside
// a nominal width of 0 would invite the copying seen in the first test, so the 0 at the end shows
// that the section was left alone.
TEST_F(CheckNennweite, IndexesOutsideTheProjectChangeNothing)
{
    h().Nennweite = 0;
    h().DN = 300;
    EXPECT_FALSE(Check_Nennweite(p, 0, 1, true));
    EXPECT_FALSE(Check_Nennweite(p, 1, 0, true));
    EXPECT_FALSE(Check_Nennweite(p, 2, 1, true));
    EXPECT_FALSE(Check_Nennweite(p, 1, 2, true));
    EXPECT_EQ(h().Nennweite, 0);
}

// Sets up a data folder and a project folder on disk, both without a catalogue, so each test
// decides which file exists and how old it is. The project file itself is never written; only its
// path is set, which tells the loader where the project folder lies.
class KatalogLaden : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Projekt p;
    // Declared before the environment that points to it, so it is destroyed after that
    // environment.
    Scripted_Messages nachrichten;
    Katalog_Umgebung u;
    QString daten_pfad;
    QDateTime zeit = QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0));

    void SetUp() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("Daten"));
        QDir(dir.path()).mkpath(QStringLiteral("Projekt"));
        u.Path_Data = dir.filePath(QStringLiteral("Daten"));
        u.User_Name = QStringLiteral("MUSTER");
        u.messages = &nachrichten;
        daten_pfad = dir.filePath(QStringLiteral("Daten/Material.txt"));
        p.Massen_Datei = dir.filePath(QStringLiteral("Projekt/a.Massen"));
    }
    // Returns the titles in the order shown, so that a single comparison checks both the number
    // and the kind of messages.
    QStringList Titel() const
    {
        QStringList t;
        for (const auto& e : nachrichten.Log()) t << e.title;
        return t;
    }
};

TEST_F(KatalogLaden, MissingCatalogueIsReportedEveryTimeAndKeepsTheTable)
{
    Material_Liste_Lesen(p.Katalog, QStringLiteral("SB 300 1 1 300"));
    // A path from an earlier load is put in to show that the failed search clears it, while the
    // pipes already in the table stay usable.
    p.Katalog.Material_Datei = QStringLiteral("/weg/Material.txt");
    EXPECT_FALSE(Load_Material_List(p, u, true, true));
    EXPECT_FALSE(Load_Material_List(p, u, true, true));
    ASSERT_EQ(nachrichten.Log().size(), 2u);
    const auto& e = nachrichten.Log().front();
    EXPECT_EQ(e.title, QStringLiteral("Rohr-Material-Liste"));
    EXPECT_EQ(e.prompt, QStringLiteral("Die Rohr-Material-Liste '") + QDir::toNativeSeparators(daten_pfad) +
                            QStringLiteral("' konnte nicht gefunden werden!"));
    // Only the low byte of the style is compared, so other bits set in it do not matter here.
    EXPECT_EQ(e.style & 0xFF, Msg::Kritisch);
    EXPECT_TRUE(p.Katalog.Material_Datei.isEmpty());
    EXPECT_EQ(p.Katalog.Material_Anzahl(), 1);
}

// The return value tells whether a catalogue was read in this call, so false also stands for an
// unchanged file. The third argument asks for the hint about a change, the fourth for the log
// file.
TEST_F(KatalogLaden, LoadsOnceAndAgainWhenTheStampChanges)
{
    Schreiben(daten_pfad, QStringLiteral("SB 300 25 1.1 300\r\n"), zeit);
    // The first load shows no hint even when asked to.
    EXPECT_TRUE(Load_Material_List(p, u, true, false));
    EXPECT_TRUE(nachrichten.Log().empty());
    EXPECT_EQ(p.Katalog.Material_Datei, QFileInfo(daten_pfad).absoluteFilePath());
    EXPECT_EQ(p.Katalog.Material_Lokal, 0);
    // The stamp joins file size and modification time: the line has 17 characters plus CR and LF,
    // which makes 19.
    EXPECT_EQ(p.Katalog.Material_Stempel, QStringLiteral("19|01.03.2024 10:00:00"));
    EXPECT_FALSE(Load_Material_List(p, u, true, false));

    // Same length, new date: reloaded, with the hint.
    Schreiben(daten_pfad, QStringLiteral("SB 300 26 1.1 300\r\n"), zeit.addSecs(60));
    EXPECT_TRUE(Load_Material_List(p, u, true, false));
    EXPECT_FLOAT_EQ(p.Katalog(1).Rohrtypen(1).WD, 26);
    ASSERT_EQ(nachrichten.Log().size(), 1u);
    EXPECT_EQ(nachrichten.Log().front().prompt,
              QStringLiteral("Die Rohr-Material-Liste\r\n\r\n'") + QDir::toNativeSeparators(daten_pfad) +
                  QStringLiteral("'\r\n\r\nwurde geändert und wird nun neu eingelesen!"));

    // Other content of the same length and date: not reloaded.
    Schreiben(daten_pfad, QStringLiteral("SB 300 27 1.1 300\r\n"), zeit.addSecs(60));
    // Size and time both match the stored stamp, so the file is not opened for comparison and the
    // wall stays 26 instead of 27.
    EXPECT_FALSE(Load_Material_List(p, u, true, false));
    EXPECT_FLOAT_EQ(p.Katalog(1).Rohrtypen(1).WD, 26);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Daten/Material.Protokoll"))));
}

TEST_F(KatalogLaden, ACatalogueInTheProjectFolderTakesOverWithALogLine)
{
    Schreiben(daten_pfad, QStringLiteral("SB 300 25 1.1 300\r\n"), zeit);
    ASSERT_TRUE(Load_Material_List(p, u, false, true));
    const QString lokal = dir.filePath(QStringLiteral("Projekt/Material.txt"));
    // This line is also 19 bytes long and has the same time, so both files have the same stamp.
    // The change must therefore be noticed by the path, not by the stamp alone.
    Schreiben(lokal, QStringLiteral("PP 200 7.7 .9 200\r\n"), zeit);
    EXPECT_TRUE(Load_Material_List(p, u, false, true));
    EXPECT_EQ(p.Katalog.Material_Lokal, 1);
    EXPECT_EQ(p.Katalog(1).Material, QStringLiteral("PP"));
    QFile log(dir.filePath(QStringLiteral("Projekt/Material.Protokoll")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString zeile = Ansi_Decode(log.readAll());
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("MUSTER "))) << zeile.toStdString();
    EXPECT_TRUE(zeile.endsWith(QStringLiteral("\r\n")));
    // Exactly one line shows that the log beside the new catalogue records only the takeover, not
    // the first load from the data folder.
    EXPECT_EQ(zeile.count(QStringLiteral("\r\n")), 1);
}

TEST_F(KatalogLaden, ReportOfOldAndNewCatalogue)
{
    Schreiben(daten_pfad, QStringLiteral("SB 300 25 1.1 300\r\n"), zeit);
    // Material_Show switches on the report that sets the old catalogue against the new one. On a
    // first load the old name and stamp are empty, and the hint is given as Falsch although the
    // call asked for it.
    p.Katalog.Material_Show = 1;
    int splash = 0;
    // The callback has to run once before the report; it counts through a reference, so the
    // counter must live until the load is over.
    u.Vor_Bericht = [&splash] { ++splash; };
    ASSERT_TRUE(Load_Material_List(p, u, true, false));
    ASSERT_EQ(nachrichten.Log().size(), 1u);
    const auto& e = nachrichten.Log().front();
    EXPECT_EQ(e.title, QStringLiteral("Rohr-Material-Listen"));
    EXPECT_EQ(e.style & 0xFF, Msg::Information);
    EXPECT_EQ(e.prompt, QStringLiteral("Alte Rohr-Material-Liste:\r\nName: ''\r\nParameter: ''\r\n\r\n"
                                       "Neue Rohr-Material-Liste:\r\nName: '") +
                            QDir::toNativeSeparators(daten_pfad) +
                            QStringLiteral("'\r\nParameter: '19|01.03.2024 10:00:00'\r\n\r\n"
                                           "Hinweis anzeigen: Falsch\r\nProtokoll erzeugen: Falsch\r\n\r\n"));
    EXPECT_EQ(splash, 1);
}

TEST_F(KatalogLaden, BadLinesAreLoadedAndReportedOnce)
{
    Schreiben(daten_pfad, QStringLiteral("SB 300 25 1.1 300\r\nSB dreihundert\r\n"), zeit);
    EXPECT_TRUE(Load_Material_List(p, u, false, false));
    // The bad line still becomes an entry, with DN 0, beside the sound one. Its hints come in one
    // message even though the caller asked for neither hint nor log, and the second check stays
    // silent because the stamp is unchanged.
    EXPECT_EQ(p.Katalog(1).Anzahl(), 2);
    ASSERT_EQ(Titel(), QStringList{QStringLiteral("Rohr-Material-Liste")});
    const auto& e = nachrichten.Log().front();
    EXPECT_EQ(e.style & 0xFF, Msg::Ausruf);
    EXPECT_TRUE(e.prompt.contains(QStringLiteral("Zeile 2: DN 'DREIHUNDERT' ist keine gültige Zahl (gelesen: 0)")))
        << e.prompt.toStdString();
    EXPECT_FALSE(Load_Material_List(p, u, false, false));
    EXPECT_EQ(nachrichten.Log().size(), 1u);
}

// A catalogue that names no pipe a section can use counts as unreadable:
// the critical message with the path and the reason, the table and its state
// as they were (an earlier catalogue stays in use), and the next check tries
// again; a sound file then loads.
TEST_F(KatalogLaden, ACatalogueWithoutAUsableEntryCountsAsUnreadable)
{
    Schreiben(daten_pfad, QStringLiteral("SB 300 25 1.1 300\r\n"), zeit);
    ASSERT_TRUE(Load_Material_List(p, u, false, false));
    const QString stempel = p.Katalog.Material_Stempel;
    const QString lokal = dir.filePath(QStringLiteral("Projekt/Material.txt"));
    // The cases are an empty file, one with comments only, and one whose lines lack figures. PE
    // 200 does name a DN, but its other fields read as 0, so a DN alone does not make an entry
    // usable.
    const QString fälle[] = {QString(), QStringLiteral("* nur Kommentar\r\n' und noch einer\r\n\r\n"),
                             QStringLiteral("PVC\r\nPE 200\r\n")};
    int n = 0;
    for (const QString& inhalt : fälle) {
        SCOPED_TRACE(inhalt.toStdString());
        // Each round gets its own time, one to three seconds after the sound file, and an emptied
        // message log, so the single message counted below belongs to this round.
        Schreiben(lokal, inhalt, zeit.addSecs(++n));
        nachrichten.Clear_Log();
        EXPECT_FALSE(Load_Material_List(p, u, true, true));
        ASSERT_EQ(nachrichten.Log().size(), 1u);
        const auto& e = nachrichten.Log().front();
        EXPECT_EQ(e.title, QStringLiteral("Rohr-Material-Liste"));
        EXPECT_EQ(e.style & 0xFF, Msg::Kritisch);
        EXPECT_TRUE(e.prompt.startsWith(QStringLiteral("Die Rohr-Material-Liste '") + QDir::toNativeSeparators(lokal) +
                                        QStringLiteral("' konnte nicht gelesen werden!\r\n\r\n")))
            << e.prompt.toStdString();
        EXPECT_TRUE(e.prompt.contains(QStringLiteral("keinen verwendbaren Eintrag")));
        EXPECT_EQ(p.Katalog.Material_Datei, QFileInfo(daten_pfad).absoluteFilePath());
        EXPECT_EQ(p.Katalog.Material_Stempel, stempel);
        EXPECT_EQ(p.Katalog(1).Material, QStringLiteral("SB"));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Projekt/Material.Protokoll"))));
    }
    Schreiben(lokal, QStringLiteral("PP 200 7.7 .9 200\r\n"), zeit.addSecs(10));
    EXPECT_TRUE(Load_Material_List(p, u, false, false));
    EXPECT_EQ(p.Katalog(1).Material, QStringLiteral("PP"));
}

TEST_F(KatalogLaden, ANewProjectWithoutFileUsesTheDataRoot)
{
    Schreiben(daten_pfad, QStringLiteral("SB 300 25 1.1 300\r\n"), zeit);
    // Without a project file there is no project folder to search, so the catalogue of the data
    // folder is taken and marked as not local.
    p.Massen_Datei.clear();
    EXPECT_TRUE(Load_Material_List(p, u, false, false));
    EXPECT_EQ(p.Katalog.Material_Lokal, 0);
}

TEST(Katalog, ShippedCatalogueIsCleanAndHoldsTheDefaultPipe)
{
    QFile f(QStringLiteral(KORVAT_SOURCE_DIR "/data/Material.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Equal counts mean that each line feed has a carriage return before it, so the shipped file
    // has pure Windows line ends.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    Rohrtyp_Tabelle t;
    Material_Liste_Lesen(t, Ansi_Decode(bytes));
    EXPECT_TRUE(t.Lade_Hinweise.isEmpty()) << t.Lade_Hinweise.join(QLatin1Char('\n')).toStdString();
    QStringList namen;
    for (const Material_Daten& m : t.Materialien) namen << m.Material;
    EXPECT_EQ(namen,
              (QStringList{QStringLiteral("STZ"), QStringLiteral("B"), QStringLiteral("SB"), QStringLiteral("PVC"),
                           QStringLiteral("PP"), QStringLiteral("GFK"), QStringLiteral("GGG")}));
    Katalog_Stelle s;
    // Both lookups are asserted, in this order, because the entry pointer fetched next is used
    // without a further test and would be null without a current material.
    ASSERT_TRUE(s.Material_Exist(t, QStringLiteral("SB")));
    ASSERT_TRUE(s.DN_Exist(t, 300));
    const Rohrtyp_Daten* r = s.Aktueller_Rohrtyp(t);
    // Stahlbeton DN 300, wall 60 mm: OD 420 mm, trench width OD + 0.50 m.
    EXPECT_FLOAT_EQ(r->WD, 60);
    EXPECT_FLOAT_EQ(r->GB, 0.92f);
    EXPECT_FLOAT_EQ(r->NW, 300);
    // Every trench width is the outside diameter plus at least 0.40 m.
    for (const Material_Daten& m : t.Materialien)
        for (const Rohrtyp_Daten& e : m.Rohrtypen)
            EXPECT_GE(e.GB + 1e-4, (e.DN + 2 * e.WD) / 1000.0 + 0.40) << m.Material.toStdString() << " " << e.DN;
}

}  // namespace katalog_test
