// The line import's conversion run with the built program: an older file is
// converted by a batch run of korvat1610 and then listed and imported; a
// file held by another holder fails with the run's reason.
#include "common/Codepage.h"
#include "common/Dateidialog.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Rueckmeldung.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "project/Projekt.h"
#include "project/Strang_Import_Befehl.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace strang_import_lauf_test {

namespace {

// Answers each file or folder request at once with no choice, so a test run cannot stop at a
// desktop dialog.
class Keine_Dialoge : public Datei_Dialog_Anzeige {
public:
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage&) override { return std::nullopt; }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

// Each test gets its own temporary folder, message script and project. SetUp completes the
// import's surroundings and TearDown takes back the one process-wide change.
class Strang_Import_Lauf : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Ini_Cache cache;
    Scripted_Messages messages;
    Umgebung env;
    Datei_Dialog dlg;
    Keine_Dialoge dialoge;
    Prozess_Konvertierung prozess;
    Keine_Rückmeldung rückmeldung;
    Projekt projekt;
    std::vector<Import_Wahl> gezeigt;
    // Must stay below the members it is built from: members are initialised in the order of their
    // declaration. SetUp assigns the callbacks Daten, Auswahl and Übernehmen.
    Strang_Import_Umfeld u{cache, messages, env, dlg, dialoge, prozess, rückmeldung, {}, {}, {}, {}, {}};

    void SetUp() override
    {
        // Set in this process's environment, which a child process inherits by default, and
        // pointed into the temporary folder.
        qputenv("KORVAT_UVO_DIR", dir.filePath(QStringLiteral("uvo")).toUtf8());
        // Newer than the 2017.0 that Alte_Datei writes; this difference is what leads to the
        // conversion question.
        env.Program_Version = 2018.0f;
        env.Program_Version_Text = QStringLiteral("2018.0");
        const QFileInfo exe(QStringLiteral(KORVAT1610_EXE));
        env.Path_Program = exe.absolutePath();
        env.Program_File = exe.fileName();
        // One line is there beforehand, so imported lines start at number 2.
        projekt.Strang_Array.resize(1);
        u.Daten = [this]() -> const Projekt& { return projekt; };
        u.Auswahl = [this](const Import_Auflistung& l) {
            // Records each line offered and takes its selectable state as the choice, so whatever
            // can be imported is imported. An empty gezeigt afterwards shows that the choice was
            // never reached.
            for (const Import_Strang& s : l.Stränge) gezeigt.push_back({s.Wählbar(), s.Bezeichnung});
            return std::optional<std::vector<Import_Wahl>>(gezeigt);
        };
        u.Übernehmen = [this](std::vector<Strang_Daten>&& s) { Import_Anhängen(projekt, std::move(s)); };
    }
    // The variable belongs to the process, not the fixture, and would otherwise carry over into
    // later tests.
    void TearDown() override { qunsetenv("KORVAT_UVO_DIR"); }

    // A file of version 2017.0 with two lines.
    QString Alte_Datei()
    {
        // The blank in the name also checks that the path reaches the batch run as one argument.
        const QString pfad = dir.filePath(QStringLiteral("alt projekt.Massen"));
        QFile f(pfad);
        // EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns a QString.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QString t = QStringLiteral(
            "[File]\nVersion=2017.0\nRevision=\n\n[Allgemein]\nStrang_Anzahl=2\n\n"
            "[Strang_1]\naktiv=-1\nBezeichnung=Alt Süd\nAnzahl_Haltung=1\n\n"
            "[Strang_1_Schacht 1]\nSchacht_Beschreibung=A1\nDeckelhöhe=100\nSohlhöhe_ab=98\n\n"
            "[Strang_1_Schacht 2]\nSchacht_Beschreibung=A2\nDeckelhöhe=100\nSohlhöhe_an=97.8\n\n"
            "[Strang_1_Haltung 1]\nMaterial=STZ\nNennweite=300\nLänge=20\n\n"
            "[Strang_2]\naktiv=-1\nBezeichnung=Alt Nord\nAnzahl_Haltung=1\n\n"
            "[Strang_2_Schacht 1]\nSchacht_Beschreibung=B1\n\n[Strang_2_Schacht 2]\nSchacht_Beschreibung=B2\n\n"
            "[Strang_2_Haltung 1]\nMaterial=STZ\nNennweite=300\nLänge=10\n");
        // The file is opened without the Text flag, so the line ends are written out here, before
        // the encoding to bytes.
        t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        f.write(Ansi_Encode(t));
        return pfad;
    }
};

TEST_F(Strang_Import_Lauf, AnOlderFileIsConvertedByTheProgramAndThenImported)
{
    const QString datei = Alte_Datei();
    // Queued before the call, because the import asks its question while it runs.
    messages.Queue_Answer(QStringLiteral("Ja"));
    EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Importiert);
    ASSERT_EQ(messages.Log().size(), 1u);  // the conversion question only
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Versionskonflikt"));
    // The one line from SetUp plus the two from the file; the file's Strang_1 becomes number 2 and
    // its Strang_2 number 3.
    ASSERT_EQ(projekt.Strang_Anzahl(), 3);
    EXPECT_EQ(projekt.Strang(2).Bezeichnung, QStringLiteral("Alt Süd"));
    EXPECT_EQ(projekt.Strang(3).Bezeichnung, QStringLiteral("Alt Nord"));
    EXPECT_FLOAT_EQ(projekt.Strang(2).Haltungen(1).Länge, 20.0f);
    // The file itself now has the program's version; its old content is the backup.
    Ini_Cache c;
    // Read through a cache of its own, so the result does not depend on what the fixture's cache
    // kept from the import.
    EXPECT_EQ(c.Read(QStringLiteral("File"), QStringLiteral("Version"), datei, QString(), Ini_Cache::Projekt),
              QStringLiteral("2018.0"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("alt projekt.XXX"))));
}

TEST_F(Strang_Import_Lauf, AFileHeldElsewhereFailsWithTheRunsReason)
{
    const QString datei = Alte_Datei();
    // Stays in scope to the end of the test, so the lock is still held while the batch run tries
    // the file.
    Projekt_Sperre sperre(QStringLiteral("ANDERER"));
    ASSERT_TRUE(Lock_File(sperre, datei, messages));
    // Leaves only the import's own messages to be counted below.
    messages.Clear_Log();
    messages.Queue_Answer(QStringLiteral("Ja"));
    EXPECT_EQ(Strang_Import_Datei(u, datei), Import_Ergebnis::Konvertierung_Fehlgeschlagen);
    // The conversion question, then the failure; ASSERT guards the access to entry 1.
    ASSERT_EQ(messages.Log().size(), 2u);
    EXPECT_TRUE(messages.Log()[1].prompt.contains(QStringLiteral("(Code 4)")))
        << messages.Log()[1].prompt.toStdString();
    // The failed run left the project with just its line from SetUp.
    EXPECT_EQ(projekt.Strang_Anzahl(), 1);
    EXPECT_TRUE(gezeigt.empty());
}

}  // namespace

}  // namespace strang_import_lauf_test
