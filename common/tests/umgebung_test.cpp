/*
 * Runs Init_Environment and its helpers against real folders in a temporary tree and checks the
 * paths, flags, messages and permission bits that come out. The fixture builds the tree and a
 * start description; a test then prepares files or rights, runs the start and compares the
 * returned Umgebung with the disk and the message log. Cases that need a refused access run inside
 * Run_Unprivileged, because root passes ordinary permission checks. Rights, the umask and
 * environment variables outlive a single call, so the tests put them back, mostly before the first
 * check that could leave the function.
 */
#include "common/Dateien.h"
#include "common/Message.h"
#include "common/Registry.h"
#include "common/Umgebung.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Registry_Store.h"
#include "testing/Unprivileged.h"
#include "testing/Voller_Datentraeger.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace umgebung_test {

namespace {

// The folder name with a blank and an umlaut sends every path built below soft through non-ASCII
// handling. The message log grows over a test until Clear_Log is called, so a test that starts
// several times has to mind what is already in it.
class Umgebung_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a missing
        // folder.
        ASSERT_TRUE(dir.isValid());
        soft = dir.filePath(QStringLiteral("Soft mit Ä"));
        // Two levels below soft: the parent is soft/KORVAT and the grandparent soft, the two
        // places where UVO.INI is looked for.
        program = soft + QStringLiteral("/KORVAT/Programm");
        ASSERT_TRUE(QDir().mkpath(program));
        start.program_folder = program;
        start.program_file = QStringLiteral("korvat1610");
        // Neither zustand nor UVO is made here. A start has to make both levels unless the test
        // has made them first.
        start.uvo_folder = dir.filePath(QStringLiteral("zustand/UVO"));
        // Blanks and lower case are deliberate: the expected folder and user name is PLANER1.
        start.user_name = QStringLiteral(" planer1 ");
    }
    // An existing file is truncated, and the QFile destructor closes the file, so the content is
    // on disk when this returns. A failed assertion leaves only this helper; the calling test is
    // marked failed but runs on.
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QTemporaryDir dir;
    QString soft, program;
    Umgebung_Start start;
    Scripted_Messages messages;
};

TEST_F(Umgebung_Test, DataRootIsTheGrandparentOrParentHoldingUvoIni)
{
    EXPECT_EQ(Find_Data_Root(program), program);  // nowhere: the program folder
    Write(program + QStringLiteral("/UVO.INI"), "");
    EXPECT_EQ(Find_Data_Root(program), program);  // the program folder is never tested
    Write(soft + QStringLiteral("/KORVAT/UVO.INI"), "");
    EXPECT_EQ(Find_Data_Root(program), soft + QStringLiteral("/KORVAT"));
    Write(soft + QStringLiteral("/UVO.INI"), "");
    EXPECT_EQ(Find_Data_Root(program), soft);  // the grandparent wins
    // With the parent's file gone the answer stays the same, so the grandparent's file is enough
    // by itself.
    QFile::remove(soft + QStringLiteral("/KORVAT/UVO.INI"));
    EXPECT_EQ(Find_Data_Root(program), soft);
    // Paths too short to have a parent and a grandparent yield themselves.
    EXPECT_EQ(Find_Data_Root(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(Find_Data_Root(QStringLiteral("/opt")), QStringLiteral("/opt"));
}

TEST_F(Umgebung_Test, FoldersOfAFullStart)
{
    Write(soft + QStringLiteral("/UVO.INI"), "");
    // The first flag asks for the user folder, the second for the Projekte folder. Other tests
    // switch them off one by one to see the folder stay away.
    const Umgebung env = Init_Environment(true, true, messages, start);
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_FALSE(env.End_Program_Flag);
    EXPECT_EQ(env.Path_Program, program);
    EXPECT_EQ(env.Path_Data, soft);
    EXPECT_EQ(env.Path_UVO_INI, soft + QStringLiteral("/UVO.INI"));
    EXPECT_TRUE(env.Path_Media.isEmpty());  // no Media folder, data root is not the program folder
    EXPECT_EQ(env.Path_Projekte, soft + QStringLiteral("/Projekte"));
    EXPECT_TRUE(Dir_Exists(env.Path_Projekte));
    EXPECT_EQ(env.Path_UVO, start.uvo_folder);
    EXPECT_EQ(env.Path_Temp, start.uvo_folder + QStringLiteral("/Temp"));
    EXPECT_TRUE(Dir_Exists(env.Path_Temp));
    EXPECT_EQ(env.User_Name, QStringLiteral("PLANER1"));
    EXPECT_EQ(env.Path_User, soft + QStringLiteral("/Users/PLANER1"));
    EXPECT_TRUE(Dir_Exists(env.Path_User));
    EXPECT_EQ(env.User_Font_Name, QStringLiteral("Segoe UI"));
    EXPECT_EQ(env.Path_DDUVO, env.Path_User + QStringLiteral("/DDUVO"));
    EXPECT_TRUE(Dir_Exists(env.Path_DDUVO));
    // A DDUVO folder is expected twice: one inside the user's folder and one shared beside the
    // user folders.
    EXPECT_TRUE(Dir_Exists(soft + QStringLiteral("/Users/DDUVO")));
    EXPECT_EQ(env.Path_Users_Standard, soft + QStringLiteral("/Users/Standard"));
    EXPECT_TRUE(Dir_Exists(env.Path_Users_Standard));
    // The write test left nothing in the user folder.
    EXPECT_EQ(QDir(env.Path_User).entryList(QDir::Files), QStringList());
    // The start's version fields are untouched here, so this is what their defaults give.
    EXPECT_FLOAT_EQ(env.Program_Version, 2018.0f);
    EXPECT_EQ(env.Program_Version_Text, QStringLiteral("2018.0"));
    EXPECT_TRUE(env.OS_Win8);
    EXPECT_FALSE(env.OS_Win7 || env.OS_XP);
}

// No UVO.INI exists in this test, so the data root falls back to the program folder and Users is
// searched there. USER.INI has to stand before the start, since the font name is read during it.
TEST_F(Umgebung_Test, MediaFolderVersionAndUserFont)
{
    ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("/Users/PLANER1")));
    Write(program + QStringLiteral("/Users/PLANER1/USER.INI"), "[Allgemein]\r\nFontName=Arial\r\n");
    // The text joins minor and revision with a dot: 5 and 2 give "5.2".
    start.version_minor = 5;
    start.version_revision = 2;
    Umgebung env = Init_Environment(true, false, messages, start);
    EXPECT_EQ(env.Path_Data, program);
    EXPECT_EQ(env.Path_Media, program);  // data root is the program folder
    EXPECT_TRUE(env.Path_Projekte.isEmpty());
    EXPECT_FALSE(Dir_Exists(program + QStringLiteral("/Projekte")));
    EXPECT_EQ(env.User_Font_Name, QStringLiteral("Arial"));
    EXPECT_EQ(env.Program_Version_Text, QStringLiteral("5.2"));

    // A real Media folder takes precedence over the fallback to the program folder seen in the
    // first start.
    ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("/Media")));
    env = Init_Environment(true, false, messages, start);
    EXPECT_EQ(env.Path_Media, program + QStringLiteral("/Media"));
}

// Even without a user folder the start must leave a usable font name and a Temp folder, and must
// not count as failed.
TEST_F(Umgebung_Test, WithoutUserFolder)
{
    const Umgebung env = Init_Environment(false, false, messages, start);
    EXPECT_FALSE(Dir_Exists(program + QStringLiteral("/Users")));
    EXPECT_TRUE(env.Path_User.isEmpty());
    EXPECT_EQ(env.User_Font_Name, QStringLiteral("Segoe UI"));
    EXPECT_FALSE(env.End_Program_Flag);
    EXPECT_TRUE(Dir_Exists(env.Path_Temp));
}

TEST_F(Umgebung_Test, UserFolderThatCannotBeMadeEndsTheStart)
{
    // A file in the place of the Users folder stops the creation for root as well, so this case
    // needs no Run_Unprivileged.
    Write(program + QStringLiteral("/Users"), "eine Datei, kein Ordner");
    const Umgebung env = Init_Environment(true, true, messages, start);
    EXPECT_TRUE(env.End_Program_Flag);
    // Fatal on purpose: the lines below index the first entry, which must exist.
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Benutzerverzeichnis"));
    // Only the low byte of the style is compared; higher bits are left open.
    EXPECT_EQ(messages.Log()[0].style & 0xFF, 16);
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Das Benutzerverzeichnis '") + program +
                  QStringLiteral("/Users/PLANER1' kann nicht erstellt werden. Bitte stellen Sie sicher, dass Sie "
                                 "über ausreichende Zugriffsrechte verfügen!"));
    // The start breaks off at the user folder, so what comes after it, the font and DDUVO, stays
    // empty.
    EXPECT_TRUE(env.User_Font_Name.isEmpty());
    EXPECT_TRUE(env.Path_DDUVO.isEmpty());
}

TEST_F(Umgebung_Test, UserFolderThatCannotBeWrittenEndsTheStart)
{
    const QString user_folder = program + QStringLiteral("/Users/PLANER1");
    ASSERT_TRUE(QDir().mkpath(user_folder));
    Run_Unprivileged(dir.path(), [&] {
        // Read and enter, but no write: the folder is found, and only the write test inside it can
        // fail.
        QFile::setPermissions(user_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const Umgebung env = Init_Environment(true, false, messages, start);
        // Given back before the checks, because a failing ASSERT leaves the lambda at once and
        // would skip it.
        QFile::setPermissions(user_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_TRUE(env.End_Program_Flag);
        // One failure, told once, with the system's reason.
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Benutzerverzeichnis"));
        EXPECT_EQ(messages.Log()[0].prompt,
                  QStringLiteral("In das Benutzerverzeichnis '") + user_folder +
                      QStringLiteral("' können keine Daten geschrieben werden. Bitte stellen Sie sicher, dass Sie über "
                                     "ausreichende Zugriffsrechte verfügen!\r\n\r\nZugriff verweigert."));
    });
}

// A state folder that cannot be made or written ends the start as a user
// folder does, told once with its reason, what the program does and what
// helps: the window and the batch run would otherwise run without their
// placements and their one-window lock.
TEST_F(Umgebung_Test, AStateFolderThatCannotBeMadeOrWrittenEndsTheStartToldOnce)
{
    // The ending shared by both cases and by the occupied place below; the full text is the case's
    // own part followed by this.
    const QString ende = QStringLiteral(
        "\r\n\r\nDas Programm wird beendet. Geben Sie sich das Schreibrecht dort, oder nennen Sie in der "
        "Umgebungsvariablen KORVAT_UVO_DIR einen Ordner, in dem Sie schreiben dürfen.");
    const QString zustand = dir.filePath(QStringLiteral("zustand"));
    ASSERT_TRUE(QDir().mkpath(zustand));
    Run_Unprivileged(dir.path(), [&] {
        // In the first case the parent refuses and UVO is missing, so the message says it cannot
        // be made and names zustand as the refusing folder. In the second the parent is open but
        // UVO itself refuses, so the message speaks of writing and names UVO. The order matters:
        // the second case leaves UVO standing, and the first needs it absent.
        struct Fall {
            QFileDevice::Permissions rechte;  // of the state folder's parent
            bool da;                          // the state folder stands already
            QString text;
        } const fälle[] = {
            {QFileDevice::ReadOwner | QFileDevice::ExeOwner, false,
             QStringLiteral("Der Zustandsordner '") + start.uvo_folder +
                 QStringLiteral("' (Fensterpositionen, temporäre Dateien) kann nicht erstellt werden:\r\nSie "
                                "dürfen im Ordner '") +
                 zustand + QStringLiteral("' nichts anlegen.")},
            {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner, true,
             QStringLiteral("In den Zustandsordner '") + start.uvo_folder +
                 QStringLiteral("' (Fensterpositionen, temporäre Dateien) können keine Daten geschrieben "
                                "werden:\r\nSie dürfen im Ordner '") +
                 start.uvo_folder + QStringLiteral("' nichts anlegen.")},
        };
        for (const Fall& f : fälle) {
            SCOPED_TRACE(f.da);
            if (f.da) {
                // Possible only because the round before gave zustand its write right back.
                ASSERT_TRUE(QDir().mkpath(start.uvo_folder));
                QFile::setPermissions(start.uvo_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            }
            QFile::setPermissions(zustand, f.rechte);
            // Otherwise the message of the round before would still be counted and the size would
            // be 2.
            messages.Clear_Log();
            const Umgebung env = Init_Environment(true, false, messages, start);
            // Must come before the fatal checks and before the next round, which creates a folder
            // in here.
            QFile::setPermissions(zustand, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            EXPECT_TRUE(env.End_Program_Flag);
            ASSERT_EQ(messages.Log().size(), 1u);
            EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Benutzerverzeichnis"));
            EXPECT_EQ(messages.Log()[0].prompt, f.text + ende) << messages.Log()[0].prompt.toStdString();
        }
    });
    // A place taken by a file: the system's reason, the same message.
    Write(dir.filePath(QStringLiteral("belegt")), "kein Ordner");
    // The parent of UVO is now a regular file, so no right could make the folder possible.
    start.uvo_folder = dir.filePath(QStringLiteral("belegt/UVO"));
    const Umgebung env = Init_Environment(true, false, messages, start);
    EXPECT_TRUE(env.End_Program_Flag);
    ASSERT_EQ(messages.Log().size(), 1u);
    // Only beginning and end are compared; the system's own reason stands between them and is not
    // pinned down.
    EXPECT_TRUE(messages.Log()[0].prompt.startsWith(QStringLiteral("Der Zustandsordner '") + start.uvo_folder +
                                                    QStringLiteral("' (Fensterpositionen, temporäre Dateien) kann "
                                                                   "nicht erstellt werden:\r\n")))
        << messages.Log()[0].prompt.toStdString();
    EXPECT_TRUE(messages.Log()[0].prompt.endsWith(ende));
}

// A state folder on a full volume may be written by its rights, yet takes
// no byte: the start ends there, told once with the volume's reason and
// what helps, before the window or the batch run would tell every setting
// and page it cannot keep.
TEST_F(Umgebung_Test, AStateFolderOnAFullVolumeEndsTheStartToldOnce)
{
    // The first callback puts the UVO folder on the volume, so the start finds it standing and
    // fails on writing, not on creating. The expected text is accordingly the one about writing.
    Auf_Vollem_Datenträger(
        Voll_Art::Tmpfs, [](const QString& o) { ASSERT_TRUE(QDir().mkpath(o + QStringLiteral("/UVO"))); },
        [&](const QString& o) {
            start.uvo_folder = o + QStringLiteral("/UVO");
            Scripted_Messages m;
            const Umgebung env = Init_Environment(true, false, m, start);
            EXPECT_TRUE(env.End_Program_Flag);
            ASSERT_EQ(m.Log().size(), 1u);
            EXPECT_EQ(m.Log()[0].title, QStringLiteral("Benutzerverzeichnis"));
            // The advice differs from the case of missing rights: free some space or name a folder
            // on another volume, since a write permission would not help here.
            EXPECT_EQ(m.Log()[0].prompt,
                      QStringLiteral("In den Zustandsordner '") + start.uvo_folder +
                          QStringLiteral("' (Fensterpositionen, temporäre Dateien) können keine Daten geschrieben "
                                         "werden:\r\nAuf dem Datenträger ist nicht genügend Speicherplatz vorhanden."
                                         "\r\n\r\nDas Programm wird beendet. Schaffen Sie dort Platz, oder nennen Sie "
                                         "in der Umgebungsvariablen KORVAT_UVO_DIR einen Ordner auf einem anderen "
                                         "Datenträger."));
        });
}

// Installed for every user of the machine: the data root belongs to another
// user and only the state folder is this user's own.
TEST_F(Umgebung_Test, ReadOnlyInstallationKeepsTheUserFolderInTheStateFolder)
{
    Write(soft + QStringLiteral("/UVO.INI"), "");
    // Has to be made while soft is still writable; the start below can only find it, not create
    // it.
    ASSERT_TRUE(QDir().mkpath(soft + QStringLiteral("/Users/Standard")));
    const QString zustand = dir.filePath(QStringLiteral("zustand"));
    ASSERT_TRUE(QDir().mkpath(zustand));
    // Read and enter for everyone, write for nobody: mode 0555.
    const auto lesbar = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QStringList installiert = {soft, soft + QStringLiteral("/Users")};
    for (const QString& o : installiert) QFile::setPermissions(o, lesbar);
    // QTemporaryDir makes its folder with mode 0700. Another account could not pass through it to
    // reach soft or zustand, so it is opened to 0755.
    QFile::setPermissions(dir.path(), lesbar | QFileDevice::WriteOwner);
    // Names zustand, where the other tests name the whole temporary folder, to match the case: the
    // state folder is this user's, the installation is not.
    Run_Unprivileged(zustand, [&] {
        const Umgebung env = Init_Environment(true, true, messages, start);
        EXPECT_TRUE(messages.Log().empty());
        EXPECT_FALSE(env.End_Program_Flag);
        EXPECT_EQ(env.Path_Data, soft);
        // With the installation closed, the same Users/PLANER1 levels are built below the state
        // folder instead, without a message.
        EXPECT_EQ(env.Path_User, start.uvo_folder + QStringLiteral("/Users/PLANER1"));
        EXPECT_TRUE(Dir_Exists(env.Path_User));
        EXPECT_EQ(env.Path_DDUVO, env.Path_User + QStringLiteral("/DDUVO"));
        EXPECT_TRUE(Dir_Exists(env.Path_DDUVO));
        // The shared Standard folder is still taken from the installation; only the user's own
        // folders move.
        EXPECT_EQ(env.Path_Users_Standard, soft + QStringLiteral("/Users/Standard"));
        // Projekte was asked for by the second flag but cannot be made in the data root. The path
        // stays empty and the start still succeeds.
        EXPECT_TRUE(env.Path_Projekte.isEmpty());
        EXPECT_FALSE(Dir_Exists(soft + QStringLiteral("/Users/PLANER1")));
    });
    // The owner needs the write right again for the folder created next and for the removal of the
    // temporary tree.
    for (const QString& o : installiert) QFile::setPermissions(o, lesbar | QFileDevice::WriteOwner);

    // A folder of this user that the installation already holds is used.
    ASSERT_TRUE(QDir().mkpath(soft + QStringLiteral("/Users/PLANER1")));
    const Umgebung env = Init_Environment(true, false, messages, start);
    EXPECT_EQ(env.Path_User, soft + QStringLiteral("/Users/PLANER1"));
}

// A used installation mounted read-only: the user's folder stands in it,
// but nothing can be written there.
TEST_F(Umgebung_Test, ReadOnlyInstallationHoldingTheUsersFolderStartsInTheStateFolder)
{
    Write(soft + QStringLiteral("/UVO.INI"), "");
    const QString installiert_für = soft + QStringLiteral("/Users/PLANER1");
    ASSERT_TRUE(QDir().mkpath(installiert_für));
    const QString zustand = dir.filePath(QStringLiteral("zustand"));
    ASSERT_TRUE(QDir().mkpath(zustand));
    const auto lesbar = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // Here the user's folder exists and is closed along with soft and Users, and the start moves
    // on to the state folder. When only the user folder is closed, as in
    // UserFolderThatCannotBeWrittenEndsTheStart, the start ends with a message instead.
    const QStringList installiert = {soft, soft + QStringLiteral("/Users"), installiert_für};
    for (const QString& o : installiert) QFile::setPermissions(o, lesbar);
    QFile::setPermissions(dir.path(), lesbar | QFileDevice::WriteOwner);
    Run_Unprivileged(zustand, [&] {
        const Umgebung env = Init_Environment(true, false, messages, start);
        EXPECT_TRUE(messages.Log().empty());
        EXPECT_FALSE(env.End_Program_Flag);
        EXPECT_EQ(env.Path_User, start.uvo_folder + QStringLiteral("/Users/PLANER1"));
        EXPECT_TRUE(Dir_Exists(env.Path_User));
    });
    for (const QString& o : installiert) QFile::setPermissions(o, lesbar | QFileDevice::WriteOwner);
}

// The state folder holds the user's placements, print pages and, in an
// installation for every user, projects: no other user may enter it.
TEST_F(Umgebung_Test, StateFolderIsTheUsersAlone)
{
    // Keeps the permission bits plus sticky, setuid and setgid, so 01777 can be told from 0777. A
    // path that cannot be read gives 0, which matches none of the expected modes.
    const auto modus = [](const QString& pfad) {
        struct stat st {};
        return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    Init_Environment(false, false, messages, start);
    // The parent level was made by the start too and must be just as closed as UVO itself.
    EXPECT_EQ(modus(dir.filePath(QStringLiteral("zustand"))), 0700u);
    EXPECT_EQ(modus(start.uvo_folder), 0700u);

    // One made earlier open to others is closed; a folder everybody may
    // write (one named by mistake) is not this user's to close.
    struct Fall {
        const char* name;
        // The write bit for others decides: 0755 and 0770 lack it and become 0700, while 01777 has
        // it and stays as it is.
        mode_t vorher, nachher;
    } const fälle[] = {{"offen", 0755, 0700}, {"gruppe", 0770, 0700}, {"geteilt", 01777, 01777}};
    for (const Fall& f : fälle) {
        start.uvo_folder = dir.filePath(QString::fromLatin1(f.name));
        ASSERT_TRUE(QDir().mkpath(start.uvo_folder));
        // chmod sets the mode exactly, whereas the result of mkpath depends on the umask.
        ASSERT_EQ(::chmod(QFile::encodeName(start.uvo_folder).constData(), f.vorher), 0);
        Init_Environment(false, false, messages, start);
        EXPECT_EQ(modus(start.uvo_folder), static_cast<unsigned>(f.nachher)) << f.name;
    }
}

// What the program makes in the state folder is the user's alone whatever
// the umask: folders 0700, files 0600, also a file written in the place of
// one an earlier run left open to others; a state folder found open is
// closed with what it holds. Outside it the umask decides, as before.
TEST_F(Umgebung_Test, WhatTheStateFolderHoldsIsTheUsersAlone)
{
    // lstat reports a link itself and does not follow it, so the mode belongs to the entry that
    // lies in the folder.
    const auto modus = [](const QString& pfad) {
        struct stat st {};
        return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    // With 022 a plain creation gives 0755 for folders and 0644 for files, so 0700 and 0600 can
    // only come from the code under test. The umask holds for the whole process and is put back
    // below.
    const mode_t maske = ::umask(022);
    // An earlier run's state folder, open to others, with a file and a folder.
    const QString alt = start.uvo_folder + QStringLiteral("/Users/PLANER1");
    ASSERT_TRUE(QDir().mkpath(alt));
    // Created under umask 022, this file and the registry file start out readable by others, like
    // leftovers of an earlier run.
    Write(alt + QStringLiteral("/DIN_EN_1610.ini"), "[File]\r\n");
    Write(start.uvo_folder + QStringLiteral("/Registry_Benutzer.txt"), "");
    for (const QString& o : {start.uvo_folder, start.uvo_folder + QStringLiteral("/Users"), alt})
        ASSERT_EQ(::chmod(QFile::encodeName(o).constData(), 0755), 0);
    // No user folder is requested, so the old Users/PLANER1 has to be closed as part of the state
    // folder's content, not as the user folder of this start.
    const Umgebung env = Init_Environment(false, false, messages, start);
    {
        // The block ends the store's life before the folder is walked, so the walk sees what
        // remains after it.
        Registry_Store store = Open_Registry(env);
        Register_File_Types(store, env);
    }
    const QString außen = dir.filePath(QStringLiteral("Export.txt"));
    EXPECT_TRUE(Ausgabe_Schreiben(env.Path_Temp + QStringLiteral("/Liste.txt"), QByteArray("1")));
    // Replaces the file left open above; the new one must not inherit its mode.
    EXPECT_TRUE(Ausgabe_Schreiben(alt + QStringLiteral("/DIN_EN_1610.ini"), QByteArray("[File]\r\n")));
    // Makes two levels at once, and the walk below checks both a and a/b.
    EXPECT_TRUE(Make_Dir(env.Path_Temp + QStringLiteral("/a/b")));
    EXPECT_TRUE(Ausgabe_Schreiben(außen, QByteArray("1")));
    ::umask(maske);

    int dateien = 0;
    // Hidden and system entries are included, so a dot file or a broken link cannot escape the
    // check or the count.
    QDirIterator it(start.uvo_folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const bool ordner = it.fileInfo().isDir();
        dateien += !ordner;
        EXPECT_EQ(modus(pfad), ordner ? 0700u : 0600u) << pfad.toStdString();
    }
    // The walk lists only what lies inside, so the state folder itself is checked separately.
    EXPECT_EQ(modus(start.uvo_folder), 0700u);
    // The registry, its lock, the list, the settings.
    EXPECT_EQ(dateien, 4);
    // Outside the state folder the umask applies: 0666 without 022 is 0644.
    EXPECT_EQ(modus(außen), 0644u);
}

// A service or "env -i" has no HOME: the account's home is the one the
// password database names, never the root of the file system.
TEST(Umgebung_Zustand, WithoutHomeTheStateFolderIsInTheAccountsHome)
{
    // All three can influence the result, so all are saved and removed before the first call.
    const char* namen[] = {"HOME", "XDG_STATE_HOME", Uvo_Ordner_Variable};
    QByteArray vorher[3];
    for (int i = 0; i < 3; ++i) {
        vorher[i] = qgetenv(namen[i]);
        qunsetenv(namen[i]);
    }
    const passwd* pw = ::getpwuid(::geteuid());
    const QString ohne_home = Standard_Uvo_Ordner();
    // Once HOME is set it wins over the password database.
    qputenv("HOME", "/anderswo");
    const QString mit_home = Standard_Uvo_Ordner();
    for (int i = 0; i < 3; ++i) {
        // A null array means the variable was not set, as opposed to set but empty. Restoring
        // happens before the fatal check below, which could leave the test early.
        if (vorher[i].isNull())
            qunsetenv(namen[i]);
        else
            qputenv(namen[i], vorher[i]);
    }
    ASSERT_TRUE(pw && pw->pw_dir);
    EXPECT_EQ(ohne_home, QDir(QFile::decodeName(pw->pw_dir)).filePath(QStringLiteral(".local/state/korvat1610")));
    EXPECT_EQ(mit_home, QStringLiteral("/anderswo/.local/state/korvat1610"));
}

TEST_F(Umgebung_Test, UserNamesThatAreNoFolderLevelAreRefused)
{
    // Taken as a path, "../anderer" would lead out of Users to a sibling folder, ".." to the
    // parent of Users, and the blanks trim to nothing and would name Users itself. Each must end
    // the start with one message.
    for (const QString& name : {QStringLiteral("../anderer"), QStringLiteral(".."), QStringLiteral("   ")}) {
        messages.Clear_Log();
        start.user_name = name;
        const Umgebung env = Init_Environment(true, false, messages, start);
        EXPECT_TRUE(env.End_Program_Flag) << name.toStdString();
        EXPECT_EQ(messages.Log().size(), 1u);
    }
    // This is where Users/../anderer would have ended up.
    EXPECT_FALSE(Dir_Exists(program + QStringLiteral("/anderer")));
}

TEST_F(Umgebung_Test, StateFolderFromTheEnvironmentVariable)
{
    const QByteArray before = qgetenv(Uvo_Ordner_Variable);
    qputenv(Uvo_Ordner_Variable, dir.filePath(QStringLiteral("aus variable/")).toUtf8());
    // The fixture's folder has to be emptied so that the variable gets to decide.
    start.uvo_folder.clear();
    const Umgebung env = Init_Environment(false, false, messages, start);
    if (before.isNull())
        qunsetenv(Uvo_Ordner_Variable);
    else
        qputenv(Uvo_Ordner_Variable, before);
    // The trailing slash of the variable's value is gone, so appending "/Temp" and the like gives
    // no double slash.
    EXPECT_EQ(env.Path_UVO, dir.filePath(QStringLiteral("aus variable")));
    EXPECT_TRUE(Dir_Exists(env.Path_Temp));
}

TEST(Umgebung_Windows, FlagsOfTheVersion)
{
    struct Fall {
        int32_t major, minor, build;
        bool xp, win7, win8;
    };
    // Exactly 5.1, 6.1 and 6.2 raise a flag, one each. Version 10.0 and the unknown 0.0 raise
    // none.
    const Fall cases[] = {
        {6, 1, 7601, false, true, false}, {10, 0, 19045, false, false, false}, {5, 1, 2600, true, false, false},
        {6, 2, 9200, false, false, true}, {0, 0, 0, false, false, false},
    };
    for (const Fall& c : cases) {
        // Labels a failure with the version as one number: 6.1 shows as 601, 10.0 as 1000.
        SCOPED_TRACE(c.major * 100 + c.minor);
        // A fresh object each round, so no flag of the version before can linger.
        Umgebung env;
        Set_OS_Flags(env, c.major, c.minor, c.build);
        EXPECT_EQ(env.Windows_Build, c.build);
        EXPECT_EQ(env.OS_XP, c.xp);
        EXPECT_EQ(env.OS_Win7, c.win7);
        EXPECT_EQ(env.OS_Win8, c.win8);
    }
}

TEST(Umgebung_Farben, RedInTheLowestByte)
{
    // Red sits in the lowest byte, then green, then blue: 13339754 is 106 + 140 * 256 + 203 *
    // 65536, so red 106, green 140, blue 203. Reading it in the usual RRGGBB order would swap red
    // and blue.
    EXPECT_EQ(Border_Color, 13339754u);
    EXPECT_EQ(Color_Red, 0x0000FFu);
    EXPECT_EQ(Color_Dark_Blue, 42u + 86u * 256u + 143u * 65536u);
}

}  // namespace

}  // namespace umgebung_test
