/*
 * Runs Setup_Run over temporary suite trees and judges each run by its return code, the messages
 * shown, the component calls and the programs started. Messages, shell and component installer are
 * scripted, while the registry store is a real one kept in files. The store links the steps: a
 * test writes the installed version there, the scripted installer changes it during the run, and
 * the outcome depends on what it then holds. Files, version and queued answers must therefore be
 * in place before the run. The last two tests repeat the run as another user, to see how file
 * permissions change the outcome.
 */
#include "common/Message.h"
#include "platform/Registry_Store.h"
#include "setup/Komponenten.h"
#include "setup/Setup_Lauf.h"
#include "setup/tests/setup_fixture.h"
#include "testing/Unprivileged.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace setup_lauf_test {

namespace {

// The component installer as a test wants it: records what it was asked and
// leaves the version it is told to leave.
struct Scripted_Komponenten : Komponenten_Dienst {
    // Calls in the order they came, as "/x " or "/i " and the package path. Tests compare the
    // whole list, so removing after installing would fail as well.
    QStringList Aufrufe;
    // What Installieren leaves in the store. With nullopt it writes nothing, which plays an
    // installer that reports success without registering a version.
    std::optional<QString> Version_Danach = QStringLiteral("2018.1");
    bool Installieren(const QString& paket, Registry_Store& store) override
    {
        Aufrufe << QStringLiteral("/i ") + paket;
        if (Version_Danach)
            store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, Komponenten_Schlüssel, Komponenten_Wert, *Version_Danach);
        // True even when the wrong version or none was left, so a caller can notice that only by
        // reading the store again.
        return true;
    }
    bool Entfernen(const QString& paket, Registry_Store& store) override
    {
        Aufrufe << QStringLiteral("/x ") + paket;
        store.Delete_Value(Reg_Hive::HKEY_LOCAL_MACHINE, Komponenten_Schlüssel, Komponenten_Wert);
        return true;
    }
};

// One row of the table below: the state before the run, what the installer leaves behind, and the
// outcome. Both lists are compared exactly, so an empty one means that no call or message may
// come.
struct Fall {
    const char* name;
    // nullopt writes no value at all, QString() writes an empty one. The rows keep them apart: no
    // value leads to "/i" alone, an empty value to "/x" and then "/i".
    std::optional<QString> installiert;  // the version value before the run
    // Whether the package file and korvat_link are laid into the SETUP folder.
    bool paket = true, link = true;
    std::optional<QString> version_danach = QStringLiteral("2018.1");
    QStringList komponenten;  // expected calls, "/i" or "/x"
    QStringList titel;        // expected message titles
    int code = Setup_Ende::Uebergeben;
};

class Setup_Lauf : public ::testing::Test {
protected:
    // Stands before the store because the store's paths are built from it. Being destroyed in
    // reverse order, the tree also outlasts the store.
    QTemporaryDir dir;
    // The blank in the folder name is part of each path compared below, so a path cut at a blank
    // would be noticed.
    QString setup_ordner() const { return dir.filePath(QStringLiteral("UVO Soft/SETUP")); }
    // The machine's file lies in the suite folder beside SETUP, the user's file outside it.
    // Permissions set on the suite folder therefore govern the machine's values.
    Registry_Store store{dir.filePath(QStringLiteral("benutzer.txt")),
                         dir.filePath(QStringLiteral("UVO Soft/Registry_Rechner.txt"))};
    Scripted_Messages messages;
    Scripted_Shell shell;
    Scripted_Komponenten komponenten;

    QStringList Titel() const
    {
        QStringList t;
        for (const auto& e : messages.Log()) t << e.title;
        return t;
    }
    // The run works on the fixture's own doubles, not on copies, so their records can be read once
    // it has returned.
    int Lauf()
    {
        Setup_Umfeld u{setup_ordner(), messages, shell, komponenten, store};
        return Setup_Run(u);
    }
};

}  // namespace

// Each row is a complete run on a fresh tree. Row "andere" starts with 2017.2: the message with
// the version in its title comes, then "/x" and "/i", the store holds 2018.1 and korvat_link is
// started, code 0. In "noch falsch" the installer leaves 2017.2 again, so a second message follows
// and the run ends with 1.
TEST_F(Setup_Lauf, RunsAsTheInstalledVersionDemands)
{
    // Three of the titles begin alike and differ only in their ending, so they have to be compared
    // whole to tell the messages apart.
    const QString m6 = QStringLiteral("UVO-System-Komponenten © 2018.1");
    const QString m7 = QStringLiteral("UVO-System-Komponenten");
    const QString m5 = QStringLiteral("UVO-System-Komponenten ©");
    const QString m8 = QStringLiteral("Programm-Verknüpfungen");
    const Fall fälle[] = {
        {"gleich", QStringLiteral("2018.1"), true, true, QStringLiteral("2018.1"), {}, {}, 0},
        {"gleich mit Komma", QStringLiteral("2018,1"), true, true, QStringLiteral("2018.1"), {}, {}, 0},
        {"andere", QStringLiteral("2017.2"), true, true, QStringLiteral("2018.1"), {"/x", "/i"}, {m6}, 0},
        {"kein Wert", std::nullopt, true, true, QStringLiteral("2018.1"), {"/i"}, {}, 0},
        {"leerer Wert", QString(), true, true, QStringLiteral("2018.1"), {"/x", "/i"}, {m6}, 0},
        {"noch falsch", QStringLiteral("2017.2"), true, true, QStringLiteral("2017.2"), {"/x", "/i"}, {m6, m7}, 1},
        {"nicht eingetragen", std::nullopt, true, true, std::nullopt, {"/i"}, {m7}, 1},
        {"kein Paket", QStringLiteral("2018.1"), false, true, QStringLiteral("2018.1"), {}, {m5}, 1},
        {"kein korvat_link", QStringLiteral("2018.1"), true, false, QStringLiteral("2018.1"), {}, {m8}, 1},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // Takes the registry files of the previous row along. The rows share one store object, so
        // "kein Wert" relies on the store going by its files and not by values it remembers from
        // the row before.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(setup_ordner());
        messages.Clear_Log();
        shell.Aufrufe.clear();
        komponenten.Aufrufe.clear();
        komponenten.Version_Danach = f.version_danach;
        const QString paket = setup_ordner() + QStringLiteral("/Komponenten/KORVAT_V_2018_1.komp");
        if (f.paket) Datei_Schreiben(paket);
        if (f.link) Datei_Schreiben(setup_ordner() + QStringLiteral("/korvat_link"));
        if (f.installiert)
            store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, Komponenten_Schlüssel, Komponenten_Wert, *f.installiert);

        EXPECT_EQ(Lauf(), f.code);
        QStringList erwartet;
        // Removing and installing are both expected with the path of the new package, so "/x"
        // becomes "/x " and that same path.
        for (const QString& k : f.komponenten) erwartet << k + QLatin1Char(' ') + paket;
        EXPECT_EQ(komponenten.Aufrufe, erwartet);
        EXPECT_EQ(Titel(), f.titel);
        if (f.code == 0) {
            // An assertion rather than an expectation, because the next lines index the first call
            // and must not do so on an empty list. A failure here also ends the remaining rows.
            ASSERT_EQ(shell.Aufrufe.size(), 1u);
            EXPECT_EQ(shell.Aufrufe[0].art, QStringLiteral("start"));
            EXPECT_EQ(shell.Aufrufe[0].was, setup_ordner() + QStringLiteral("/korvat_link"));
            EXPECT_TRUE(shell.Aufrufe[0].argumente.isEmpty());
        } else {
            EXPECT_TRUE(shell.Aufrufe.empty());
        }
        // The rights probe leaves nothing behind.
        QString test;
        // Any status but Ok will do: it makes no difference whether the key or only the value is
        // absent.
        EXPECT_NE(store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\KORVAT_1610"),
                             QStringLiteral("Test"), test),
                  Registry_Store::Status::Ok);
    }
}

// korvat_link is in place, so the package is the only thing that can stop this run.
TEST_F(Setup_Lauf, ThePackagePathKeepsItsLetterCaseInTheMessage)
{
    QDir().mkpath(setup_ordner());
    Datei_Schreiben(setup_ordner() + QStringLiteral("/korvat_link"));
    // Only a package in capitals: on this file system it is another file.
    Datei_Schreiben(setup_ordner() + QStringLiteral("/KOMPONENTEN/KORVAT_V_2018_1.KOMP"));
    // No version is registered either, yet exactly one message is expected: the run ends at the
    // package before it gets to the installed version.
    EXPECT_EQ(Lauf(), Setup_Ende::Abgebrochen);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_TRUE(
        messages.Log()[0].prompt.contains(setup_ordner() + QStringLiteral("/Komponenten/KORVAT_V_2018_1.komp")));
}

TEST_F(Setup_Lauf, CdModeAsksAndStartsTheInstallerOrOpensTheFolder)
{
    const QString cd = dir.filePath(QStringLiteral("cd"));
    Datei_Schreiben(cd + QStringLiteral("/korvat_install"));
    // Built by hand because Lauf always takes the SETUP folder. It serves both runs, so calls
    // recorded in the first must be cleared before the second.
    Setup_Umfeld u{cd, messages, shell, komponenten, store};

    // The question is asked inside Setup_Run, so its answer has to wait in the queue beforehand.
    messages.Queue_Answer(Antwort::Ja);
    EXPECT_EQ(Setup_Run(u), Setup_Ende::Uebergeben);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Möchten Sie UVO-KORVAT 1610 © jetzt installieren?"));
    ASSERT_EQ(shell.Aufrufe.size(), 1u);
    EXPECT_EQ(shell.Aufrufe[0].was, cd + QStringLiteral("/korvat_install"));
    // The components are registered later by the copy's own setup.
    EXPECT_TRUE(komponenten.Aufrufe.isEmpty());

    shell.Aufrufe.clear();
    messages.Queue_Answer(Antwort::Nein);
    // Opening the folder is not a hand-over: the code is Abgebrochen although the shell was used
    // successfully.
    EXPECT_EQ(Setup_Run(u), Setup_Ende::Abgebrochen);
    ASSERT_EQ(shell.Aufrufe.size(), 1u);
    EXPECT_EQ(shell.Aufrufe[0].art, QStringLiteral("open"));
    EXPECT_EQ(shell.Aufrufe[0].was, cd);  // the folder as one argument, blanks and all
}

TEST_F(Setup_Lauf, AProgramThatCannotBeStartedIsToldAndEndsWithOne)
{
    QDir().mkpath(setup_ordner());
    Datei_Schreiben(setup_ordner() + QStringLiteral("/Komponenten/KORVAT_V_2018_1.komp"));
    Datei_Schreiben(setup_ordner() + QStringLiteral("/korvat_link"));
    // With the right version registered and both files present, only the start itself is left to
    // fail.
    store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, Komponenten_Schlüssel, Komponenten_Wert, QStringLiteral("2018.1"));
    // The scripted shell still records the call and then returns this as its result.
    shell.Ergebnis = Shell_Start::Zugriff_Verweigert;
    EXPECT_EQ(Lauf(), Setup_Ende::Abgebrochen);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Programm-Start"));
}

// A store the user may not write is refused with the rights message, but
// only where there is something to register: a further workstation of a
// network installation finds the components registered, asks for no rights
// and hands over to the shortcut creator.
TEST_F(Setup_Lauf, AReadOnlyStoreIsRefusedWithTheRightsMessage)
{
    const struct {
        const char* name;
        std::optional<QString> installiert;
        int code;
        QStringList titel;
        QStringList gestartet;
    } fälle[] = {
        {"nichts eingetragen", std::nullopt, Setup_Ende::Abgebrochen, {QStringLiteral("Zugriffsrechte")}, {}},
        {"eingetragen",
         QStringLiteral("2018.1"),
         Setup_Ende::Uebergeben,
         {},
         {setup_ordner() + QStringLiteral("/korvat_link")}},
    };
    const QString baum = dir.filePath(QStringLiteral("UVO Soft"));
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(setup_ordner());
        Datei_Schreiben(setup_ordner() + QStringLiteral("/Komponenten/KORVAT_V_2018_1.komp"));
        Datei_Schreiben(setup_ordner() + QStringLiteral("/korvat_link"));
        if (f.installiert)
            store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, Komponenten_Schlüssel, Komponenten_Wert, *f.installiert);
        // Permissions do not hold root back, so the run has to take place as another user. Store
        // and doubles are made inside the block, beside the expectations that read them.
        Run_Unprivileged(dir.path(), [&] {
            // The folder can be read and entered, but no file can be created or replaced in it.
            // The second row can thus still find its version.
            QFile::setPermissions(baum, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            Registry_Store fremd(dir.filePath(QStringLiteral("benutzer.txt")),
                                 baum + QStringLiteral("/Registry_Rechner.txt"));
            Scripted_Messages m;
            Scripted_Shell s;
            Scripted_Komponenten k;
            Setup_Umfeld u{setup_ordner(), m, s, k, fremd};
            EXPECT_EQ(Setup_Run(u), f.code);
            QStringList titel, gestartet;
            for (const auto& e : m.Log()) titel << e.title;
            for (const auto& a : s.Aufrufe) gestartet << a.was;
            EXPECT_EQ(titel, f.titel);
            EXPECT_EQ(gestartet, f.gestartet);
            // Neither row gets to the installer: the first is refused before it, the second has
            // nothing to register.
            EXPECT_TRUE(k.Aufrufe.isEmpty());
            // Write permission comes back so that the next row, and the temporary folder at the
            // end, can delete what lies inside.
            QFile::setPermissions(baum, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
    }
}

// In an installation a group shares (its folder set-group-ID), the first
// member's setup makes the registry store and its lock the group's to
// write, rw-rw-r--, whatever that member's umask: a second member, another
// user of the group, updates the components from a newer medium without
// being told to ask an administrator.
TEST_F(Setup_Lauf, ASecondMemberUpdatesAGroupsInstallation)
{
    constexpr gid_t Gruppe = 65534;  // the group of the other user Run_Unprivileged becomes
    const QString baum = dir.filePath(QStringLiteral("UVO Soft"));
    ASSERT_TRUE(QDir().mkpath(setup_ordner()));
    // The user ID -1 leaves the owner as it is and changes only the group. Giving a folder to a
    // group one does not belong to takes root, hence the skip.
    if (::chown(QFile::encodeName(baum).constData(), static_cast<uid_t>(-1), Gruppe) != 0)
        GTEST_SKIP() << "the folder cannot be given the other user's group 65534 (not root)";
    // The set-group-ID bit gives files created directly in this folder its group, 65534, which the
    // check on the store and its lock relies on. SETUP was made earlier and does not inherit it.
    ASSERT_EQ(::chmod(QFile::encodeName(baum).constData(), 02775), 0);
    Datei_Schreiben(setup_ordner() + QStringLiteral("/Komponenten/KORVAT_V_2018_1.komp"));
    Datei_Schreiben(setup_ordner() + QStringLiteral("/korvat_link"));
    // Permission bits and group of a file. A missing file yields 0 and 0, which cannot equal the
    // expected pair, so it fails the comparison without a check of its own.
    const auto stand = [](const QString& pfad) {
        struct stat st {};
        return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? std::pair(st.st_mode & 07777, st.st_gid)
                                                                     : std::pair(0u, gid_t{0});
    };

    // The first member, under a umask that keeps the group from writing.
    const mode_t vorher = ::umask(022);
    // A file created with 0666 would come out as 0644 under this umask, so 0664 is reached only if
    // the mode is set explicitly. The umask belongs to the whole process and is put back before
    // anything is checked.
    const int erster = Lauf();
    ::umask(vorher);
    EXPECT_EQ(erster, Setup_Ende::Uebergeben);
    for (const char* d : {"/Registry_Rechner.txt", "/Registry_Rechner.txt.lck"})
        EXPECT_EQ(stand(baum + QString::fromUtf8(d)), std::pair(0664u, Gruppe)) << d;

    // A newer medium finds the components of an older one.
    ASSERT_TRUE(
        store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, Komponenten_Schlüssel, Komponenten_Wert, QStringLiteral("2017.2")));
    const QString zweiter = Zweiter_Benutzer_Ordner(dir.path());
    Run_Unprivileged(zweiter, [&] {
        // The second member has a user file of their own but shares the machine's file, the one
        // whose permissions are at stake.
        Registry_Store eigener(zweiter + QStringLiteral("/benutzer.txt"),
                               baum + QStringLiteral("/Registry_Rechner.txt"));
        Scripted_Messages m;
        Scripted_Shell s;
        Scripted_Komponenten k;
        Setup_Umfeld u{setup_ordner(), m, s, k, eigener};
        EXPECT_EQ(Setup_Run(u), Setup_Ende::Uebergeben);
        QStringList titel;
        for (const auto& e : m.Log()) titel << e.title;
        // The message about the differing version is the only one: no "Zugriffsrechte" comes up.
        EXPECT_EQ(titel, QStringList{QStringLiteral("UVO-System-Komponenten © 2018.1")});
        EXPECT_EQ(k.Aufrufe.size(), 2);
        QString version;
        // The scripted installer ignores whether its write succeeded, so only reading the value
        // back proves that the second member could change the shared file.
        EXPECT_EQ(eigener.Read(Reg_Hive::HKEY_LOCAL_MACHINE, Komponenten_Schlüssel, Komponenten_Wert, version),
                  Registry_Store::Status::Ok);
        EXPECT_EQ(version, QStringLiteral("2018.1"));
    });
}

}  // namespace setup_lauf_test
