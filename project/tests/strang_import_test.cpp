// Lines of another project file: version, listing, take-over and the whole
// command with a scripted dialog, conversion and choice.
#include "common/Codepage.h"
#include "common/Dateidialog.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Rueckmeldung.h"
#include "common/Umgebung.h"
#include "project/Felder.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Strang_Import.h"
#include "project/Strang_Import_Befehl.h"
#include "testing/Gekuerzte_Projekte.h"
#include "testing/Kodierte_Projekte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>

namespace strang_import_test {

namespace {

// Schreiben puts this in place of each "\n", so the test texts stay readable while the files on
// disk carry Windows line ends.
const QString CRLF = QStringLiteral("\r\n");

// Writes a test text as a project file, replacing what was there: "\n" becomes CRLF, then the
// whole is encoded by Ansi_Encode. The text must hold bare "\n", since a "\r\n" would come out as
// "\r\r\n". ASSERT_TRUE leaves only this helper, so after a failed open the calling test is marked
// as failed but runs on.
void Schreiben(const QString& pfad, const QString& text)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString t = text;
    t.replace(QStringLiteral("\n"), CRLF);
    f.write(Ansi_Encode(t));
}

// Builds the [File] section and ends it with a blank line, so a body can be appended directly. The
// defaults equal the program version that SetUp puts into env, with no revision; a file with this
// head is therefore imported without a version question.
QString Kopf(const QString& version = QStringLiteral("2018.0"), const QString& revision = QString())
{
    return QStringLiteral("[File]\nVersion=") + version + QStringLiteral("\nRevision=") + revision +
           QStringLiteral("\n\n");
}

// One line of one section, whole: in the current generation, and as the
// old generation (version 2 and before) kept its line.
const QString Ein_Strang = QStringLiteral(
    "[Allgemein]\nStrang_Anzahl=1\n[Strang_1]\nAnzahl_Haltung=1\n"
    "[Strang_1_Schacht 1]\n[Strang_1_Schacht 2]\n[Strang_1_Haltung 1]\n");
const QString Ein_Alter_Strang =
    QStringLiteral("[Allgemein]\nAnzahl_Haltung=1\n[Schacht 1]\n[Schacht 2]\n[Haltung 1]\n");

// A hand-typed file of four lines: two sections, none, one (blank name,
// current section beyond its count), a negative count.
QString Vier_Stränge()
{
    // Many values are picked to differ from what the import must deliver: aktiv=0,
    // Current_Index=0, V_Check=1 on the middle manhole, filled HA_OZ and DP_OZ, and a missing BW
    // and SA_Verfüllung. A line of n sections has n+1 manholes, so Anzahl_Haltung=2 comes with
    // three Schacht sections. Changing a value here shifts the expectations of several tests
    // below.
    return Kopf() + QStringLiteral(
                        "[Allgemein]\nStrang_Anzahl=4\nCurrent_Strang=2\n\n"
                        "[Parameter-Haltung]\nStraßenaufbau=.99\n\n"
                        "[Strang_1]\naktiv=0\nBezeichnung=  Hauptsammler Süd  \nAnzahl_Haltung=2\nCurrent_Index=0\n\n"
                        "[Strang_1_Schacht 1]\nSchacht_Beschreibung=SW 1\nDeckelhöhe=112.45\nV_Check=1\nBW=60\n\n"
                        "[Strang_1_Schacht 2]\nSchacht_Beschreibung=SW 2\nDeckelhöhe=112.1\nV_Check=1\n\n"
                        "[Strang_1_Schacht 3]\nSchacht_Beschreibung=SW 3\nV_Check=-1\n\n"
                        "[Strang_1_Haltung 1]\nBeschreibung=H 1\nMaterial=Stz\nNennweite=300\nSA=.35\n"
                        "Länge=41.5\nBlattnummer=7\nBauteil=12\nHA_OZ=01.01.010\nDP_OZ=01.09.990\n\n"
                        "[Strang_1_Haltung 2]\nBeschreibung=H 2\nMaterial=STZ\nNennweite=400\nSA=.2\n"
                        "SA_Verfüllung=.5\nLänge=20\n\n"
                        "[Strang_2]\nBezeichnung=Leer\nAnzahl_Haltung=0\n\n"
                        "[Strang_3]\nBezeichnung=   \nAnzahl_Haltung=1\nCurrent_Index=9\n\n"
                        "[Strang_3_Schacht 1]\n\n[Strang_3_Schacht 2]\n\n"
                        "[Strang_3_Haltung 1]\nBeschreibung=Dritte\nLänge=5\n\n"
                        "[Strang_4]\nBezeichnung=Defekt\nAnzahl_Haltung=-1\n");
}

// Two pipe types are enough for the sections of Vier_Stränge. Its first section writes the
// material as "Stz" and is still expected to get the values of "STZ 300", so the match must not
// depend on upper and lower case.
Rohrtyp_Tabelle Katalog()
{
    Rohrtyp_Tabelle k;
    Material_Liste_Lesen(k, QStringLiteral("STZ 300 30 1.1 300\nSTZ 400 40 1.2 400\n"));
    return k;
}

// File dialog that answers from a queue and records each request. With the queue empty it answers
// nothing, as a cancelled dialog does; that check must come before front(), which is undefined on
// an empty deque.
class Scripted_Dialoge : public Datei_Dialog_Anzeige {
public:
    std::deque<std::optional<QString>> antworten;
    std::vector<Datei_Dialog_Anfrage> anfragen;
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage& a) override
    {
        anfragen.push_back(a);
        if (antworten.empty()) return std::nullopt;
        auto r = antworten.front();
        antworten.pop_front();
        return r;
    }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

// The conversion as a script: optionally rewrites the file, then ends with a code.
class Scripted_Konvertierung : public Import_Konvertierung {
public:
    // In order: started, ended, cancelled, exit code, error text. The default is a clean run with
    // code 0, but it leaves the file alone, so a test that wants a successful conversion must also
    // set wirkung.
    Konvertierung_Ergebnis ergebnis{true, true, false, 0, {}};
    std::function<void(const QString& datei)> wirkung;
    QString programm;
    QStringList argumente;
    int läufe = 0;
    // Records the call and then lets wirkung change the file named by the first argument. This has
    // to happen before the return, because the import looks at the file's version again after the
    // run. value(0) gives an empty string for an empty list instead of failing. The time limit and
    // the feedback object are ignored.
    Konvertierung_Ergebnis Ausführen(const QString& p, const QStringList& a, int64_t, Rückmeldung&) override
    {
        ++läufe;
        programm = p;
        argumente = a;
        if (wirkung) wirkung(a.value(0));
        return ergebnis;
    }
};

class Strang_Import_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Ini_Cache cache;
    Scripted_Messages messages;
    Umgebung env;
    Datei_Dialog dlg;
    Scripted_Dialoge dialoge;
    Scripted_Konvertierung konvertierung;
    Scripted_Rückmeldung rückmeldung;
    Projekt projekt;
    // The values passed to Sperren in the order of the calls; one conversion is expected to leave
    // true, then false.
    std::vector<bool> sperren;
    int auswahl_gezeigt = 0;
    // Copy of the listing last handed to the choice, kept so that a test can check the offered
    // names after the import has finished.
    Import_Auflistung gezeigt;
    // The choice the scripted window returns: nothing = cancelled.
    std::function<std::optional<std::vector<Import_Wahl>>(const Import_Auflistung&)> wahl =
        [](const Import_Auflistung& l) {
            // One entry for each listed line in the listing's order, since a choice belongs to its
            // line by position alone. Lines that cannot be chosen stay in as unchecked entries;
            // leaving them out would shift the names of those behind them.
            std::vector<Import_Wahl> w;
            for (const Import_Strang& s : l.Stränge) w.push_back({s.Wählbar(), s.Bezeichnung});
            return std::optional<std::vector<Import_Wahl>>(w);
        };
    int übernommen = 0;
    // Declared after the members it names, because members are initialised in the order of their
    // declaration. The empty callbacks at its end are partly filled in SetUp.
    Strang_Import_Umfeld u{cache, messages, env, dlg, dialoge, konvertierung, rückmeldung, {}, {}, {}, {}, {}};

    void SetUp() override
    {
        env.Program_Version = 2018.0f;
        env.Program_Version_Text = QStringLiteral("2018.0");
        env.Path_Program = dir.path();
        env.Program_File = QStringLiteral("korvat1610");
        env.Path_User = dir.path();
        // The import refuses to convert when the program file does not exist, so a file has to lie
        // there. Its content is not run, as the scripted conversion takes the place of the
        // process.
        Schreiben(Pfad(QStringLiteral("korvat1610")), QStringLiteral("#!/bin/sh\n"));
        projekt.Katalog = Katalog();
        projekt.Strang_Array.resize(1);
        Strang_Dimensionieren(projekt.Strang(1), 1);
        projekt.Strang(1).Bezeichnung = QStringLiteral("Vorhanden");
        projekt.Current_Strang = 1;
        // The return type is spelled out because a lambda would otherwise return a copy of the
        // project at each call.
        u.Daten = [this]() -> const Projekt& { return projekt; };
        // Reads wahl only when the choice is called, so a test may replace it after SetUp.
        u.Auswahl = [this](const Import_Auflistung& l) {
            ++auswahl_gezeigt;
            gezeigt = l;
            return wahl(l);
        };
        // Counts the hand-over before appending, so übernommen staying 0 proves that the import
        // never reached the project.
        u.Übernehmen = [this](std::vector<Strang_Daten>&& s) {
            ++übernommen;
            Import_Anhängen(projekt, std::move(s));
        };
        u.Sperren = [this](bool an) { sperren.push_back(an); };
    }

    QString Pfad(const QString& name) const { return dir.filePath(name); }

    // Reads the shipped sample from the source tree. ASSERT_TRUE cannot be used in a function that
    // returns a value, so when the file is missing the test is marked as failed and goes on with
    // empty bytes.
    static QByteArray Beispiel()
    {
        QFile demo(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"));
        EXPECT_TRUE(demo.open(QIODevice::ReadOnly));
        return demo.readAll();
    }

    // Writes the bytes just as given. Unlike Schreiben it touches neither line ends nor encoding,
    // which cut files, other encodings and NUL bytes depend on.
    static void Ablegen(const QString& datei, const QByteArray& inhalt)
    {
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }
};

// Versions are compared after rounding to one decimal, and the revision counts only when the
// numbers are equal: 2017.96 rounds to 2018.0 and is Gleich, while 2017.0 with revision "A" stays
// Älter.
TEST(Strang_Import_Version, ClassifiesAtOneDecimalAndByRevision)
{
    struct Fall {
        float version;
        const char* revision;
        Versions_Stand stand;
    } fälle[] = {
        {2018.0f, "", Versions_Stand::Gleich},
        {2018.04f, "", Versions_Stand::Gleich},  // shown as "2018.0" on both sides
        {2017.96f, "", Versions_Stand::Gleich},
        {2017.9f, "", Versions_Stand::Älter},
        {1.0f, "", Versions_Stand::Älter},  // a file without [File]
        {2018.0f, "A", Versions_Stand::Neuer},
        {2017.0f, "A", Versions_Stand::Älter},
        {2018.1f, "", Versions_Stand::Neuer},
    };
    for (const Fall& f : fälle) {
        Projektdatei_Version v;
        v.Version = f.version;
        v.Revision = QString::fromUtf8(f.revision);
        // The program side has an empty revision, so a letter in the file at the same number makes
        // the file the newer one.
        EXPECT_EQ(Version_Einordnen(v, 2018.0f, QString()), f.stand) << f.version << f.revision;
    }
    // 2018.04 rounds to 2018.0 and gives 0; 2018.06 rounds to 2018.1 and gives 1, the first
    // version being the greater.
    EXPECT_EQ(Versionen_Vergleichen(2018.04f, 2018.0f), 0);
    EXPECT_EQ(Versionen_Vergleichen(2018.06f, 2018.0f), 1);
}

TEST_F(Strang_Import_Test, ListsEveryLineWithBlankNamesAsSectionNamesAndNegativeCountsLocked)
{
    const QString datei = Pfad(QStringLiteral("a.Massen"));
    Schreiben(datei, Vier_Stränge());
    // Import_Auflisten reads from the cache, so the file has to be loaded first, under the
    // import's own entry and not the open project's.
    ASSERT_TRUE(cache.Load(datei, Ini_Cache::Import));
    const Import_Auflistung l = Import_Auflisten(cache, datei);
    ASSERT_EQ(l.Ergebnis, Import_Auflistung::Art::Lesbar);
    ASSERT_EQ(l.Stränge.size(), 4u);
    // The blanks around the name in the file are cut off. The third line's name consists of blanks
    // only, leaves nothing after that, and gets its section name instead.
    EXPECT_EQ(l.Stränge[0].Bezeichnung, QStringLiteral("Hauptsammler Süd"));
    EXPECT_EQ(l.Stränge[0].Anzahl_Haltung, 2);
    EXPECT_EQ(l.Stränge[1].Anzahl_Haltung, 0);
    EXPECT_TRUE(l.Stränge[1].Wählbar());  // listed checked, though it brings nothing
    EXPECT_EQ(l.Stränge[2].Bezeichnung, QStringLiteral("Strang_3"));
    EXPECT_FALSE(l.Stränge[3].Wählbar());
    EXPECT_EQ(l.Stränge[3].Bezeichnung, QStringLiteral("Defekt"));
}

// Runs the whole command on Vier_Stränge and checks three things: which lines arrive, what the
// import changes in them, and that the open project's own line, current line and parameters stay.
TEST_F(Strang_Import_Test, AppendsTheCheckedLinesWithSectionsInFileOrderAndLeavesTheRestAlone)
{
    const QString datei = Pfad(QStringLiteral("a.Massen"));
    Schreiben(datei, Vier_Stränge());
    // The file says .99, so a parameter taken over from the file by mistake would show.
    projekt.Parameter.Straßenaufbau = 0.5f;
    const Parameter_Daten vorher = projekt.Parameter;
    // Rows 1 to 3 checked (row 2 has no section), the name of row 3 edited.
    wahl = [](const Import_Auflistung&) {
        return std::optional<std::vector<Import_Wahl>>(
            std::vector<Import_Wahl>{{true, QStringLiteral("Hauptsammler Süd")},
                                     {true, QStringLiteral("Leer")},
                                     {true, QStringLiteral("Neu benannt")},
                                     {false, QStringLiteral("Defekt")}});
    };
    EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Importiert);
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_EQ(übernommen, 1);
    // One line was there and two come in. Row 2 was checked too but has no sections, so it adds
    // nothing.
    ASSERT_EQ(projekt.Strang_Anzahl(), 3);
    EXPECT_EQ(projekt.Strang(1).Bezeichnung, QStringLiteral("Vorhanden"));
    EXPECT_EQ(projekt.Current_Strang, 1);
    EXPECT_FLOAT_EQ(projekt.Parameter.Straßenaufbau, vorher.Straßenaufbau);

    const Strang_Daten& a = projekt.Strang(2);
    EXPECT_EQ(a.Bezeichnung, QStringLiteral("Hauptsammler Süd"));
    EXPECT_NE(a.aktiv, 0);  // the file says 0: imported lines are active
    EXPECT_EQ(a.Anzahl_Haltung, 2);
    EXPECT_EQ(a.Current_Index, 1);  // 0 in the file
    // Two sections need three manholes: the start, the one between them and the end.
    ASSERT_EQ(a.Schächte.size(), 3u);
    EXPECT_EQ(a.Schächte(1).V_Check, 1);
    EXPECT_EQ(a.Schächte(2).V_Check, 0);  // an inner manhole never counts
    EXPECT_EQ(a.Schächte(3).V_Check, -1);
    EXPECT_FLOAT_EQ(a.Schächte(1).BW, 60.0f);
    EXPECT_FLOAT_EQ(a.Schächte(2).BW, 90.0f);  // default
    const Haltung_Daten& h1 = a.Haltungen(1);
    EXPECT_EQ(h1.Blattnummer, 7);
    EXPECT_EQ(h1.Bauteil, 12);
    // The file holds "01.01.010" and "01.09.990" for this section; the import empties both.
    EXPECT_TRUE(h1.HA_OZ.isEmpty());
    EXPECT_TRUE(h1.DP_OZ.isEmpty());
    EXPECT_FLOAT_EQ(h1.SA_Verfüllung, 0.35f);  // missing: its SA
    EXPECT_FLOAT_EQ(a.Haltungen(2).SA_Verfüllung, 0.5f);
    // The catalogue applied after the nominal width: STZ 300 → DN 300, WD 30, GB 1.1.
    EXPECT_EQ(h1.DN, 300);
    EXPECT_FLOAT_EQ(h1.WD, 30.0f);
    EXPECT_FLOAT_EQ(h1.GB, 1.1f);
    EXPECT_EQ(h1.DN_Exist, -1);
    EXPECT_EQ(h1.aktiv, -1);  // the section's default

    const Strang_Daten& c = projekt.Strang(3);
    EXPECT_EQ(c.Bezeichnung, QStringLiteral("Neu benannt"));
    EXPECT_EQ(c.Current_Index, 1);  // 9 in the file, beyond its one section
    EXPECT_EQ(c.Haltungen(1).Beschreibung, QStringLiteral("Dritte"));
}

TEST_F(Strang_Import_Test, ImportedLineEqualsTheOpenedLineButForItsFourDifferences)
{
    const QString datei = Pfad(QStringLiteral("a.Massen"));
    Schreiben(datei, Vier_Stränge());
    // The open's reading of the same file.
    Projekt offen;
    // The same catalogue as the fixture's project, since values taken from it are among the
    // compared fields.
    offen.Katalog = Katalog();
    ASSERT_TRUE(cache.Load(datei, Ini_Cache::Projekt));
    const Projektdatei_Plan plan = Projektdatei_Planen(cache, datei, Projektdatei_Version_Lesen(cache, datei));
    // The open refuses the negative count; plan the first three lines only.
    Projektdatei_Plan drei;
    drei.Ergebnis = Projektdatei_Plan::Art::Lesbar;
    drei.Anzahl_Haltung = {2, 0, 1};
    EXPECT_EQ(plan.Ergebnis, Projektdatei_Plan::Art::Beschädigt);
    Projektdatei_Stränge_Lesen(offen, cache, datei, drei);

    ASSERT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Importiert);
    const Strang_Daten& o = offen.Strang(1);
    const Strang_Daten& i = projekt.Strang(2);
    // The call operator counts from 1, so k runs up to and including size().
    for (std::size_t k = 1; k <= o.Schächte.size(); ++k)
        for (const auto& f : Schacht_Felder())
            EXPECT_EQ(Feld_Text(i.Schächte(k), f), Feld_Text(o.Schächte(k), f)) << k << f.Schlüssel.toStdString();
    // Counts the skipped fields. Without the count, a changed key ending could make the loop skip
    // too many fields, or none, unnoticed. The line has two sections, hence twice OZ_Anzahl.
    int oz = 0;
    for (std::size_t k = 1; k <= o.Haltungen.size(); ++k)
        for (const auto& f : Haltung_Felder()) {
            if (f.Schlüssel.endsWith(QStringLiteral("_OZ"))) {
                ++oz;
                EXPECT_TRUE(Feld_Text(i.Haltungen(k), f).isEmpty());
                continue;
            }
            EXPECT_EQ(Feld_Text(i.Haltungen(k), f), Feld_Text(o.Haltungen(k), f)) << k << f.Schlüssel.toStdString();
        }
    EXPECT_EQ(oz, 2 * Haltung_Daten::OZ_Anzahl);
    EXPECT_EQ(offen.Strang(1).Haltungen(1).HA_OZ, QStringLiteral("01.01.010"));
    EXPECT_EQ(o.aktiv, 0);
    EXPECT_NE(i.aktiv, 0);
}

// A choice that brings no sections ends as Nichts_Gewählt, and Übernehmen is not called at all, so
// the project is not even touched with an empty list.
TEST_F(Strang_Import_Test, NothingCheckedChangesNothingAndRecalculatesNothing)
{
    const QString datei = Pfad(QStringLiteral("a.Massen"));
    Schreiben(datei, Vier_Stränge());
    wahl = [](const Import_Auflistung& l) {
        // One entry for each listed line, unchecked at first. Index 1 is the file's second line,
        // "Leer", with Anzahl_Haltung=0.
        std::vector<Import_Wahl> w(l.Stränge.size());
        w[1].Aktiv = true;  // only the line without sections
        return std::optional<std::vector<Import_Wahl>>(w);
    };
    EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Nichts_Gewählt);
    EXPECT_EQ(übernommen, 0);
    EXPECT_EQ(projekt.Strang_Anzahl(), 1);
    EXPECT_TRUE(messages.Log().empty());
}

// An empty optional means the window was cancelled. A list with nothing useful checked is a
// different outcome, Nichts_Gewählt, as the test above shows.
TEST_F(Strang_Import_Test, CancelledChoiceChangesNothing)
{
    const QString datei = Pfad(QStringLiteral("a.Massen"));
    Schreiben(datei, Vier_Stränge());
    wahl = [](const Import_Auflistung&) { return std::optional<std::vector<Import_Wahl>>(); };
    EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Abgebrochen);
    EXPECT_EQ(übernommen, 0);
}

// With Strang_Anzahl=0 there is nothing to choose from, so the command reports this and ends
// before the choice is shown.
TEST_F(Strang_Import_Test, AFileWithoutLinesIsToldUnderImport)
{
    const QString datei = Pfad(QStringLiteral("a.Massen"));
    Schreiben(datei, Kopf() + QStringLiteral("[Allgemein]\nStrang_Anzahl=0\n"));
    EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Leer);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Import"));
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Es konnten keine relvanten Stränge gefunden werden.\r\n\r\n"
                                                       "Der Import wird abgebrochen!"));
    EXPECT_EQ(auswahl_gezeigt, 0);
}

// Each case breaks one limit and must end with a single message and an unchanged project.
TEST_F(Strang_Import_Test, DamagedCountsAndProjectLimitsAreRefusedBeforeAnythingIsTaken)
{
    // The content, the number of lines already in the project, and a part of the expected message.
    // In the fourth case each count of 30000 is allowed by itself, but 4 × 30000 = 120000 exceeds
    // the total of 100000. 1e300 fits no 32-bit integer, so that case checks the message without
    // its number.
    struct Fall {
        QString inhalt;
        int32_t vorhandene_stränge;
        const char* teil;
    } fälle[] = {
        {Kopf() + QStringLiteral("[Allgemein]\nStrang_Anzahl=40000\n"), 1, "Anzahl der Stränge '40000'"},
        {Kopf() + QStringLiteral("[Allgemein]\nStrang_Anzahl=1e300\n"), 1, "Anzahl der Stränge"},
        {Kopf() + QStringLiteral("[Allgemein]\nStrang_Anzahl=1\n[Strang_1]\nAnzahl_Haltung=99999\n"), 1,
         "Anzahl der Haltungen '99999' von Strang 1"},
        {Kopf() + QStringLiteral("[Allgemein]\nStrang_Anzahl=4\n[Strang_1]\nAnzahl_Haltung=30000\n"
                                 "[Strang_2]\nAnzahl_Haltung=30000\n[Strang_3]\nAnzahl_Haltung=30000\n"
                                 "[Strang_4]\nAnzahl_Haltung=30000\n"),
         1, "mehr als 100000 Haltungen"},
        // Sound file, but the open project already holds the most lines there may be.
        {Vier_Stränge(), Projektdatei_Max_Anzahl, "mehr als 32767 Stränge"},
    };
    for (const Fall& f : fälle) {
        messages.Clear_Log();
        übernommen = 0;
        // Cleared before the resize, so that the project consists of fresh lines only and keeps
        // none from the case before.
        projekt.Strang_Array.clear();
        projekt.Strang_Array.resize(static_cast<std::size_t>(f.vorhandene_stränge));
        const QString datei = Pfad(QStringLiteral("d.Massen"));
        Schreiben(datei, f.inhalt);
        EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Beschädigt) << f.teil;
        ASSERT_EQ(messages.Log().size(), 1u) << f.teil;
        EXPECT_TRUE(messages.Log()[0].prompt.contains(QString::fromUtf8(f.teil)))
            << messages.Log()[0].prompt.toStdString();
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Import"));
        EXPECT_EQ(übernommen, 0);
        EXPECT_EQ(projekt.Strang_Anzahl(), f.vorhandene_stränge);
    }
}

// A file cut short offers no line: the import tells it as damaged, shows
// no choice and takes nothing; the file stays as it was. The whole sample,
// also without its final line ends, gives its three lines.
TEST_F(Strang_Import_Test, ACutFileOffersNothingAWholeOneItsLines)
{
    const QByteArray ganz = Beispiel();
    const QString datei = Pfad(QStringLiteral("quelle.Massen"));
    auto ablegen = [&](const QByteArray& inhalt) { Ablegen(datei, inhalt); };
    // Reads the file back, to show that a refused import leaves the source byte for byte as it
    // was.
    auto inhalt = [&] {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const Projekt_Fassung& f : Gekürzte_Projekte(ganz)) {
        SCOPED_TRACE(f.Name.toStdString());
        messages.Clear_Log();
        auswahl_gezeigt = 0;
        ablegen(f.Inhalt);
        EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Beschädigt);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("ist beschädigt: Die Datei ist unvollständig: ")))
            << messages.Log()[0].prompt.toStdString();
        EXPECT_EQ(auswahl_gezeigt, 0);
        // Not reset inside the loop, so this holds for all cut versions so far, not just the
        // current one.
        EXPECT_EQ(übernommen, 0);
        EXPECT_EQ(projekt.Strang_Anzahl(), 1);
        EXPECT_EQ(inhalt(), f.Inhalt);
    }
    for (const Projekt_Fassung& f : Ganze_Projekte(ganz)) {
        if (f.Name == QStringLiteral("alte Generation")) continue;  // converted by the batch run first
        SCOPED_TRACE(f.Name.toStdString());
        messages.Clear_Log();
        // Drops the lines taken in the round before; without this the count of 4 below would hold
        // only once.
        projekt.Strang_Array.resize(1);
        ablegen(f.Inhalt);
        EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Importiert);
        EXPECT_TRUE(messages.Log().empty());
        // The project's own line plus the sample's three, so the sample's last line is number 4.
        ASSERT_EQ(projekt.Strang_Anzahl(), 4);
        EXPECT_EQ(projekt.Strang(4).Bezeichnung, QStringLiteral("Regenwasser Schulhof"));
        EXPECT_EQ(projekt.Strang(4).Anzahl_Haltung, 3);
    }
}

// The input fields of a record as the file holds them, "key=value".
template <typename R>
QStringList Eingaben(const R& r, const std::vector<Feld<R>>& felder)
{
    // Only fields with the role Eingabe go in; values of other roles do not take part in the
    // comparison. The key is kept in the text, so a failed comparison names the field.
    QStringList texte;
    for (const auto& f : felder)
        if (f.Rolle == Feld_Rolle::Eingabe) texte << f.Schlüssel + QLatin1Char('=') + Feld_Text(r, f);
    return texte;
}

// The inputs of the project's lines from line ab on: each name, its
// manholes' and sections' fields.
inline QStringList Eingaben(const Projekt& p, int32_t ab = 1)
{
    QStringList texte;
    // Lines count from 1. The tests pass 2 for ab to leave out "Vorhanden" and get just the
    // imported lines. The name stands before the fields, so a changed name or order of lines also
    // makes two lists differ.
    for (int32_t n = ab; n <= p.Strang_Anzahl(); ++n) {
        const Strang_Daten& s = p.Strang(n);
        texte << s.Bezeichnung;
        for (const Schacht_Daten& m : s.Schächte) texte << Eingaben(m, Schacht_Felder());
        for (const Haltung_Daten& h : s.Haltungen) texte << Eingaben(h, Haltung_Felder());
    }
    return texte;
}

// The sample as editors save it and tools leave it offers the sample's
// lines under their names and imports what the sample holds; without its
// "[File]" it is an older version, converted first. NUL bytes where its
// text is: told as damaged with the line, nothing offered.
TEST_F(Strang_Import_Test, AFileAsEditorsSaveItOffersAndImportsTheSameLines)
{
    const QByteArray ganz = Beispiel();
    const QString datei = Pfad(QStringLiteral("quelle.Massen"));
    auto ablegen = [&](const QByteArray& inhalt) { Ablegen(datei, inhalt); };
    // The batch run writes the sample as it is shipped.
    konvertierung.wirkung = [&](const QString&) { ablegen(ganz); };
    // Filled by the first version that is imported and then the measure for the others, so all of
    // them must give the same inputs.
    QStringList original;
    for (const Projekt_Fassung& f : Projekte_Wie_Editoren_Sie_Schreiben(ganz)) {
        SCOPED_TRACE(f.Name.toStdString());
        messages.Clear_Log();
        projekt.Strang_Array.resize(1);
        ablegen(f.Inhalt);
        EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Importiert);
        QStringList namen;
        for (const Import_Strang& s : gezeigt.Stränge) namen << s.Bezeichnung;
        EXPECT_EQ(namen, (QStringList{QStringLiteral("Hauptsammler Lindenstraße"),
                                      QStringLiteral("Nebensammler Mühlweg"), QStringLiteral("Regenwasser Schulhof")}));
        ASSERT_EQ(projekt.Strang_Anzahl(), 4);
        if (original.isEmpty()) original = Eingaben(projekt, 2);
        EXPECT_EQ(Eingaben(projekt, 2), original);
    }
    // The loop only proves the versions equal to each other; this checks the content itself. The
    // dash in the text is outside Latin-1 but part of Windows-1252, so reading the file with the
    // wrong one of the two would show here.
    EXPECT_TRUE(original.contains(QStringLiteral("Beschreibung=Lindenstraße 2–8")));
    for (const Projekt_Fassung& f : Projekte_Mit_Nullbytes(ganz)) {
        SCOPED_TRACE(f.Name.toStdString());
        messages.Clear_Log();
        auswahl_gezeigt = 0;
        // The loop above may have run a conversion. Starting from 0, the check below shows that
        // the damage is found before a conversion is tried.
        konvertierung.läufe = 0;
        ablegen(f.Inhalt);
        EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Beschädigt);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("ist beschädigt: ") + f.Grund))
            << messages.Log()[0].prompt.toStdString();
        EXPECT_EQ(auswahl_gezeigt, 0);
        EXPECT_EQ(konvertierung.läufe, 0);
        QFile ein(datei);
        ASSERT_TRUE(ein.open(QIODevice::ReadOnly));
        EXPECT_EQ(ein.readAll(), f.Inhalt);
    }
    // Characters Windows-1252 lacks are offered and taken as they stand
    // (the next save asks about them).
    projekt.Strang_Array.resize(1);
    ablegen(Mit_Fremden_Zeichen(ganz));
    EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Importiert);
    ASSERT_FALSE(gezeigt.Stränge.empty());
    EXPECT_EQ(gezeigt.Stränge[0].Bezeichnung, QStringLiteral("Hauptsammler Lindenstraße Ω"));
    ASSERT_EQ(projekt.Strang_Anzahl(), 4);
    EXPECT_EQ(projekt.Strang(2).Bezeichnung, QStringLiteral("Hauptsammler Lindenstraße Ω"));
    EXPECT_EQ(projekt.Haltung(2, 1).Beschreibung, QStringLiteral("Lindenstraße 2–8 ≤ 3 ‰"));
}

// A file that holds no project, or records beyond its counts, is told as
// damaged with its reason before any version question or conversion, and
// an empty one as a file without lines; nothing is taken, the file stays.
TEST_F(Strang_Import_Test, AFileWithoutAProjectIsToldBeforeAnyQuestion)
{
    QFile demo(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const QString datei = Pfad(QStringLiteral("quelle.Massen"));
    // Damaged and empty files run through the same loop. An empty Grund marks the empty ones,
    // which are expected to end as Leer; the others must show their Grund in the message.
    std::vector<Projekt_Fassung> fälle = Beschädigte_Projekte(demo.readAll());
    for (Projekt_Fassung& f : Leere_Projekte()) fälle.push_back(f);
    for (const Projekt_Fassung& f : fälle) {
        SCOPED_TRACE(f.Name.toStdString());
        {
            // The block closes the file at its end, which writes out buffered bytes before the
            // import reads it.
            QFile aus(datei);
            ASSERT_TRUE(aus.open(QIODevice::WriteOnly | QIODevice::Truncate));
            aus.write(f.Inhalt);
        }
        messages.Clear_Log();
        konvertierung.läufe = 0;
        const bool leer = f.Grund.isEmpty();
        EXPECT_EQ(Strang_Import_Datei(u, datei), leer ? Import_Ergebnis::Leer : Import_Ergebnis::Beschädigt);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Import"));
        EXPECT_TRUE(messages.Log()[0].prompt.contains(
            leer ? QStringLiteral("Es konnten keine relvanten Stränge gefunden werden.")
                 : QStringLiteral("ist beschädigt: ") + f.Grund))
            << messages.Log()[0].prompt.toStdString();
        EXPECT_EQ(konvertierung.läufe, 0);
        EXPECT_EQ(auswahl_gezeigt, 0);
        EXPECT_EQ(übernommen, 0);
        QFile ein(datei);
        ASSERT_TRUE(ein.open(QIODevice::ReadOnly));
        EXPECT_EQ(ein.readAll(), f.Inhalt);
    }
}

// The limit counts the project's sections and the chosen ones together and allows exactly 100,000.
TEST_F(Strang_Import_Test, SectionTotalOfProjectAndImportIsLimited)
{
    const QString datei = Pfad(QStringLiteral("a.Massen"));
    Schreiben(datei, Vier_Stränge());
    ASSERT_TRUE(cache.Load(datei, Ini_Cache::Import));
    // Rows 1 and 3 are checked and bring 2 + 1 = 3 sections. Row 4 with its negative count is
    // unchecked and must not disturb the reading.
    std::vector<Import_Wahl> w{{true, QStringLiteral("a")}, {false, {}}, {true, QStringLiteral("c")}, {false, {}}};
    // 3 sections chosen: 99,997 existing ones leave room, 99,998 do not.
    EXPECT_EQ(Import_Stränge_Lesen(cache, datei, Katalog(), w, 1, Projektdatei_Max_Haltungen - 3).Stränge.size(), 2u);
    const Import_Übernahme zu_viel =
        Import_Stränge_Lesen(cache, datei, Katalog(), w, 1, Projektdatei_Max_Haltungen - 2);
    // Beyond the limit no line at all is returned, not just those that would still fit, so a
    // caller cannot append a part of the choice.
    EXPECT_TRUE(zu_viel.Stränge.empty());
    EXPECT_TRUE(zu_viel.Fehler.contains(QStringLiteral("mehr als 100000 Haltungen")));
}

// Runs the command over the version cases and counts what the user sees: questions, plain
// messages, conversion runs and shown choices.
TEST_F(Strang_Import_Test, VersionsDecideBetweenQuestionMessageAndListing)
{
    const QString datei = Pfad(QStringLiteral("v.Massen"));
    const QString& körper = Ein_Strang;
    // Plays a successful conversion by writing the same line again under the current version.
    auto neu_fassen = [&](const QString& f) { Schreiben(f, Kopf() + körper); };
    // The last two cases differ only in wirkung. Both runs end with code 0, but in the last one
    // the file stays at 2017.0, and that counts as a failed conversion: the version in the file
    // decides, not the exit code alone.
    struct Fall {
        QString inhalt;
        QString antwort;                              // to the conversion question
        std::function<void(const QString&)> wirkung;  // of the conversion
        Import_Ergebnis ergebnis;
        int fragen, meldungen, läufe, listen;
    } fälle[] = {
        {Kopf() + körper, {}, {}, Import_Ergebnis::Importiert, 0, 0, 0, 1},
        // No [File]: version 1.0.
        {Ein_Alter_Strang, QStringLiteral("Nein"), {}, Import_Ergebnis::Version_Abgelehnt, 1, 0, 0, 0},
        {Kopf(QStringLiteral("2018.0"), QStringLiteral("A")) + körper,
         {},
         {},
         Import_Ergebnis::Version_Abgelehnt,
         0,
         1,
         0,
         0},
        {Kopf(QStringLiteral("2019.0")) + körper, {}, {}, Import_Ergebnis::Version_Abgelehnt, 0, 1, 0, 0},
        {Kopf(QStringLiteral("2017.0")) + körper, QStringLiteral("Ja"), neu_fassen, Import_Ergebnis::Importiert, 1, 0,
         1, 1},
        {Kopf(QStringLiteral("2017.0")) + körper,
         QStringLiteral("Ja"),
         {},
         Import_Ergebnis::Konvertierung_Fehlgeschlagen,
         1,
         1,
         1,
         0},
    };
    for (const Fall& f : fälle) {
        messages.Clear_Log();
        auswahl_gezeigt = 0;
        konvertierung.läufe = 0;
        konvertierung.wirkung = f.wirkung;
        Schreiben(datei, f.inhalt);
        if (!f.antwort.isEmpty()) messages.Queue_Answer(f.antwort);
        EXPECT_EQ(Strang_Import_Datei(u, datei), f.ergebnis) << f.inhalt.toStdString();
        int fragen = 0, meldungen = 0;
        // Sorts each logged box by its question bit and raises the counter that fits; the
        // conditional yields the variable itself, so ++ applies to it.
        for (const auto& e : messages.Log()) (e.style & Msg::Frage ? fragen : meldungen)++;
        EXPECT_EQ(fragen, f.fragen) << f.inhalt.toStdString();
        EXPECT_EQ(meldungen, f.meldungen) << f.inhalt.toStdString();
        EXPECT_EQ(konvertierung.läufe, f.läufe) << f.inhalt.toStdString();
        EXPECT_EQ(auswahl_gezeigt, f.listen) << f.inhalt.toStdString();
    }
}

// Pins both texts in full, as they name the file, its version and the program's version, and warn
// of data loss before the file is changed.
TEST_F(Strang_Import_Test, ConversionQuestionAndNewerMessageReadAsWritten)
{
    const QString datei = Pfad(QStringLiteral("v.Massen"));
    Schreiben(datei, Ein_Alter_Strang);
    messages.Queue_Answer(QStringLiteral("Nein"));
    Strang_Import_Datei(u, datei);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Versionskonflikt"));
    // The mask keeps the lower 16 bits, where the buttons and the icon are, and ignores flags
    // above them.
    EXPECT_EQ(messages.Log()[0].style & 0xFFFF, Msg::Ja_Nein + Msg::Frage);
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Sie möchten aus der Massen-Datei\r\n\r\n'") + datei +
                  QStringLiteral("'\r\n\r\nimportieren. Diese Massen-Datei liegt in der Version V1.0 vor.\r\n"
                                 "Für den Import muss diese Massen-Datei in die Version V2018.0 konvertiert werden.\r\n"
                                 "\r\nNach einer Konvertierung ist diese Massen-Datei in der alten Programm-Version "
                                 "überhaupt nicht mehr oder nur mit Datenverlusten zu öffnen.\r\n\r\n"
                                 "Möchten Sie mit der Konvertierung fortfahren?"));
    messages.Clear_Log();
    // This file has a head and no lines, yet the version is what gets reported, so it is checked
    // before the lines. The revision "b" appears as "B" in the message.
    Schreiben(datei, Kopf(QStringLiteral("2018.0"), QStringLiteral("b")));
    Strang_Import_Datei(u, datei);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].style & 0xFFFF, Msg::OK + Msg::Kritisch);
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Sie möchten aus der Massen-Datei\r\n\r\n'") + datei +
                  QStringLiteral("'\r\n\r\nimportieren. Diese Massen-Datei liegt in der Version V2018.0B vor.\r\n"
                                 "Sie verwenden die Programm-Version V2018.0, die kleiner als die "
                                 "Massen-Datei-Version ist.\r\n\r\nUm Fehlfunktionen zu vermeiden, wird der Import "
                                 "abgebrochen!"));
}

// The file name holds blanks, a semicolon and "$(x)". It has to reach the program as one unchanged
// argument, which a command line put together for a shell would split or expand.
TEST_F(Strang_Import_Test, ConversionRunsTheProgramWithAnArgumentListAndLocksTheWindow)
{
    const QString datei = Pfad(QStringLiteral("Projekt mit Leer; und $(x).Massen"));
    Schreiben(datei, Kopf(QStringLiteral("2017.0")) + Ein_Strang);
    konvertierung.wirkung = [&](const QString& f) { Schreiben(f, Kopf() + Ein_Strang); };
    EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Importiert);
    EXPECT_EQ(konvertierung.programm, Pfad(QStringLiteral("korvat1610")));
    EXPECT_EQ(konvertierung.argumente, (QStringList{datei, QStringLiteral("-Calc")}));
    // Locked before the run and released after it, once each.
    EXPECT_EQ(sperren, (std::vector<bool>{true, false}));
    ASSERT_FALSE(rückmeldung.Status().isEmpty());
    EXPECT_TRUE(rückmeldung.Status().last().isEmpty());  // cleared afterwards
}

// Each outcome of a run must lead to its own explanation for the user, and the choice must not be
// shown.
TEST_F(Strang_Import_Test, AFailedConversionSaysWhy)
{
    const QString datei = Pfad(QStringLiteral("alt.Massen"));
    struct Fall {
        // An exit code counts only for a run that ended, so the other cases carry -1. Started but
        // neither ended nor cancelled, as in the last case, is told as running into the time
        // limit.
        Konvertierung_Ergebnis lauf;
        const char* teil;
    } fälle[] = {
        {{true, true, false, 4, {}}, "von einem anderen Benutzer oder Programm bearbeitet (Code 4)"},
        {{true, true, false, 10, {}}, "(Code 10)"},
        {{false, false, false, -1, QStringLiteral("Keine Berechtigung")},
         "nicht gestartet werden.\r\nKeine Berechtigung"},
        {{true, false, true, -1, {}}, "Die Konvertierung wurde abgebrochen."},
        {{true, false, false, -1, {}}, "nach 30000 Sekunden beendet"},
    };
    for (const Fall& f : fälle) {
        messages.Clear_Log();
        Schreiben(datei, Kopf(QStringLiteral("2017.0")) + Ein_Strang);
        konvertierung.ergebnis = f.lauf;
        EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Konvertierung_Fehlgeschlagen);
        // Entry 0 is the conversion question, entry 1 the reason for the failure.
        ASSERT_EQ(messages.Log().size(), 2u);
        EXPECT_TRUE(messages.Log()[1].prompt.contains(QString::fromUtf8(f.teil)))
            << messages.Log()[1].prompt.toStdString();
        EXPECT_EQ(auswahl_gezeigt, 0);
    }
}

// The question is asked first and the program file looked for afterwards, hence two entries in the
// log. The conversion object is not called when the file is missing.
TEST_F(Strang_Import_Test, AMissingProgramFileIsToldAsFehler)
{
    const QString datei = Pfad(QStringLiteral("alt.Massen"));
    Schreiben(datei, Kopf(QStringLiteral("2017.0")) + Ein_Strang);
    env.Program_File = QStringLiteral("fehlt");
    EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Konvertierung_Fehlgeschlagen);
    ASSERT_EQ(messages.Log().size(), 2u);
    EXPECT_EQ(messages.Log()[1].title, QStringLiteral("Fehler"));
    EXPECT_EQ(messages.Log()[1].prompt, QStringLiteral("Das Programm\r\n'") + Pfad(QStringLiteral("fehlt")) +
                                            QStringLiteral("'\r\nkann nicht gefunden werden!"));
    EXPECT_EQ(konvertierung.läufe, 0);
}

// With no folder remembered in dlg.InitDir the dialog opens in Path_Projekte; a remembered folder
// goes before it. Cancelling the dialog gives Kein_Datei and no message.
TEST_F(Strang_Import_Test, TheDialogStartsInTheProjectsFolderAndKeepsItsFolder)
{
    QDir(dir.path()).mkdir(QStringLiteral("Projekte"));
    env.Path_Projekte = Pfad(QStringLiteral("Projekte"));
    dialoge.antworten.push_back(std::nullopt);
    EXPECT_EQ(Strang_Import_Ausführen(u), Import_Ergebnis::Kein_Datei);
    ASSERT_EQ(dialoge.anfragen.size(), 1u);
    EXPECT_EQ(dialoge.anfragen[0].Title, QStringLiteral(" Import"));
    EXPECT_EQ(dialoge.anfragen[0].Start_Folder, env.Path_Projekte);
    // A folder left by an earlier open stays.
    dlg.InitDir = dir.path();
    dialoge.antworten.push_back(std::nullopt);
    Strang_Import_Ausführen(u);
    EXPECT_EQ(dialoge.anfragen[1].Start_Folder, dir.path());
    EXPECT_TRUE(messages.Log().empty());
}

// Reading /dev/zero would never reach an end, so the kind of file must be checked before its
// content is read. A missing file gives the same result code but is the second message.
TEST_F(Strang_Import_Test, AFolderOrDeviceIsNotReadAsAProjectFile)
{
    EXPECT_EQ(Strang_Import_Datei(u, QStringLiteral("/dev/zero")), Import_Ergebnis::Nicht_Lesbar);
    EXPECT_EQ(Strang_Import_Datei(u, Pfad(QStringLiteral("fehlt.Massen"))), Import_Ergebnis::Nicht_Lesbar);
    ASSERT_EQ(messages.Log().size(), 2u);
    EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("keine gewöhnliche Datei")));
}

// The only test here that starts real processes: one that ends by itself with a code, one that is
// cancelled and one that cannot start.
TEST(Prozess_Konvertierung, GivesTheExitCodeAndEndsTheRunOnCancel)
{
    Prozess_Konvertierung k;
    Keine_Rückmeldung still;
    const Konvertierung_Ergebnis e =
        k.Ausführen(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 4")}, 60000, still);
    EXPECT_TRUE(e.Gestartet);
    EXPECT_TRUE(e.Beendet);
    EXPECT_EQ(e.Exit_Code, 4);

    Scripted_Rückmeldung abbruch;
    // The sleep would last a minute and the limit given to the run is far from reached, so it is
    // the cancel that ends it. A cancelled run must not also count as ended.
    abbruch.Cancel_At(0);
    const Konvertierung_Ergebnis c = k.Ausführen(QStringLiteral("/bin/sleep"), {QStringLiteral("60")}, 600000, abbruch);
    EXPECT_TRUE(c.Abgebrochen);
    EXPECT_FALSE(c.Beendet);

    // A program that does not exist is reported through the result, with a text in Fehler that the
    // import can show to the user.
    const Konvertierung_Ergebnis f = k.Ausführen(QStringLiteral("/nicht/da"), {}, 1000, still);
    EXPECT_FALSE(f.Gestartet);
    EXPECT_FALSE(f.Fehler.isEmpty());
}

}  // namespace

}  // namespace strang_import_test
