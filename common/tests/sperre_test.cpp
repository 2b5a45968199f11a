#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "testing/Unprivileged.h"
#include "testing/Voller_Datentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace sperre_test {

namespace {

QString Held_Message(const QString& file, const QString& user, const QString& computer)
{
    return QStringLiteral("Die Datei '") + file + QStringLiteral("' wird von") + Crlf + Crlf +
           QStringLiteral("Benutzer: ") + user + Crlf + QStringLiteral("Computername: ") + computer + Crlf + Crlf +
           QStringLiteral("bearbeitet und kann nicht geöffnet werden!");
}

QString Blocked_Message(const QString& file)
{
    return QStringLiteral("Die Datei '") + file + QStringLiteral("' wurde gesperrt und kann nicht geöffnet werden!");
}

// Another program instance holding a project, run as another user.
class Halter {
public:
    Halter(const QString& file, const QString& user)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("USER"), user);
        process_.setProcessEnvironment(env);
        process_.start(QStringLiteral(KORVAT_LOCK_HOLDER), {file});
    }
    ~Halter()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    // The first line the instance writes: "GESPERRT" or "ABGEWIESEN".
    QString First_Line()
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(10000)) return QStringLiteral("(keine Antwort)");
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    void End()
    {
        process_.write("ENDE\n");
        process_.waitForFinished(10000);
    }
    void Crash()
    {
        process_.kill();  // SIGKILL: no clean-up of any kind
        process_.waitForFinished(10000);
    }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
};

class Sperre_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath(QStringLiteral("Projekte mit Leerzeichen/Süd-Äste ß"));
        ASSERT_TRUE(QDir().mkpath(folder));
        project = folder + QStringLiteral("/Kanal Müller-Straße.Massen");
        Write(project, "[File]\r\nVersion=2018.0\r\n");
    }
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QString Side_User(const QString& file)
    {
        return Ini_Read(QStringLiteral("Zugriff"), QStringLiteral("User"), file + QStringLiteral("_LOCK"));
    }

    QTemporaryDir dir;
    QString folder;
    QString project;
    Scripted_Messages messages;
};

TEST_F(Sperre_Test, SecondInstanceIsRefusedAndToldWhoHoldsTheProject)
{
    Halter other(project, QStringLiteral("fremder planer"));
    ASSERT_EQ(other.First_Line(), QStringLiteral("GESPERRT"));

    QString file = project;
    EXPECT_FALSE(Check_Lock(file, true, messages));
    EXPECT_EQ(file, project);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Datei gesperrt"));
    EXPECT_EQ(messages.Log()[0].style & 0xFF, 16);
    EXPECT_EQ(messages.Log()[0].prompt,
              Held_Message(project, QStringLiteral("FREMDER PLANER"), QSysInfo::machineHostName()));

    Projekt_Sperre mine(QStringLiteral("PLANER1"));
    EXPECT_FALSE(Lock_File(mine, project, messages));
    EXPECT_FALSE(mine.Is_Locked());
    EXPECT_EQ(Side_User(project), QStringLiteral("FREMDER PLANER"));  // the holder's side file is untouched

    other.End();
    messages.Clear_Log();
    EXPECT_TRUE(Check_Lock(file, true, messages));
    EXPECT_FALSE(File_Exists(project + QStringLiteral("_LOCK")));
    ASSERT_TRUE(Lock_File(mine, project, messages));
    EXPECT_EQ(Side_User(project), QStringLiteral("PLANER1"));
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Sperre_Test, ThisInstanceHoldingTheProjectKeepsOthersOut)
{
    Projekt_Sperre mine(QStringLiteral("PLANER1"), QStringLiteral("RECHNER-7"));
    ASSERT_TRUE(Lock_File(mine, project, messages));
    Halter other(project, QStringLiteral("zweiter"));
    EXPECT_EQ(other.First_Line(), QStringLiteral("ABGEWIESEN"));
    const QString told = QString::fromUtf8(other.Process().readAll());
    EXPECT_TRUE(told.contains(QStringLiteral("Benutzer: PLANER1"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Computername: RECHNER-7"))) << told.toStdString();
    other.Process().waitForFinished(10000);
    EXPECT_EQ(other.Process().exitCode(), 2);
    EXPECT_TRUE(mine.Is_Locked());
}

TEST_F(Sperre_Test, LockLeftByACrashedInstanceIsTakenOver)
{
    {
        Halter crashed(project, QStringLiteral("abgestuerzt"));
        ASSERT_EQ(crashed.First_Line(), QStringLiteral("GESPERRT"));
        crashed.Crash();
    }
    ASSERT_TRUE(File_Exists(project + QStringLiteral("_LOCK")));  // left behind
    EXPECT_EQ(Side_User(project), QStringLiteral("ABGESTUERZT"));

    QString file = project;
    EXPECT_TRUE(Check_Lock(file, true, messages));
    Projekt_Sperre mine(QStringLiteral("PLANER1"));
    ASSERT_TRUE(Lock_File(mine, project, messages));
    EXPECT_EQ(Side_User(project), QStringLiteral("PLANER1"));
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Sperre_Test, TwoInstancesStartingTogetherNeverBothHoldTheProject)
{
    for (int round = 0; round < 5; ++round) {
        auto a = std::make_unique<Halter>(project, QStringLiteral("a"));
        auto b = std::make_unique<Halter>(project, QStringLiteral("b"));
        const QString first = a->First_Line();
        const QString second = b->First_Line();
        EXPECT_EQ((first == QStringLiteral("GESPERRT")) + (second == QStringLiteral("GESPERRT")), 1)
            << first.toStdString() << " / " << second.toStdString();
        a->End();
        b->End();
    }
}

TEST_F(Sperre_Test, RelockingTheSameFileLeavesTheSideFileAlone)
{
    Projekt_Sperre mine(QStringLiteral("PLANER1"));
    ASSERT_TRUE(Lock_File(mine, project, messages));
    EXPECT_EQ(mine.Locked_File(), project);
    EXPECT_EQ(mine.Lock_Side_File(), project + QStringLiteral("_LOCK"));
    Write(project + QStringLiteral("_LOCK"), "[Zugriff]\r\nUser=UNVERAENDERT\r\n");
    EXPECT_TRUE(Lock_File(mine, project, messages));
    EXPECT_TRUE(Lock_File(
        mine,
        folder + QStringLiteral("/../") + QFileInfo(folder).fileName() + QStringLiteral("/Kanal Müller-Straße.Massen"),
        messages));
    EXPECT_EQ(Side_User(project), QStringLiteral("UNVERAENDERT"));
    EXPECT_TRUE(messages.Log().empty());
}

// Someone who may write the project's folder plants a link to a file of
// theirs under the side file's name, before the lock and again and again
// while it is taken and released: the side file is written in its place,
// the file the link names never.
// A side file that cannot be written (its place taken by a folder, as a full
// volume refuses it) leaves the lock in force and is told once, for the one
// write that failed, after the caller's step before any message (the
// start's splash goes).
TEST_F(Sperre_Test, ASideFileThatCannotBeWrittenIsToldOnceAfterTheStepBeforeAMessage)
{
    ASSERT_TRUE(QDir().mkpath(project + QStringLiteral("_LOCK/belegt")));
    Projekt_Sperre mine(QStringLiteral("PLANER1"), QStringLiteral("RECHNER-7"));
    std::size_t meldungen_vorher = 99;
    ASSERT_TRUE(Lock_File(mine, project, messages, {}, [&] { meldungen_vorher = messages.Log().size(); }));
    EXPECT_TRUE(mine.Is_Locked());
    EXPECT_EQ(meldungen_vorher, 0u);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Sperrdatei"));
    EXPECT_TRUE(messages.Log()[0].prompt.startsWith(QStringLiteral("Die Sperrdatei '") + project +
                                                    QStringLiteral("_LOCK' konnte nicht geschrieben werden:\r\n")))
        << messages.Log()[0].prompt.toStdString();
    EXPECT_TRUE(messages.Log()[0].prompt.endsWith(
        QStringLiteral("Das Projekt ist dennoch für andere gesperrt; wer es öffnen will, erfährt nur nicht, wer es "
                       "bearbeitet.")));
}

// On a full volume the side file is told as what it is, with the volume's
// reason and what follows from it for the project's save; no word of the
// settings file's section or key.
TEST_F(Sperre_Test, ASideFileOnAFullVolumeIsToldAsTheFullVolume)
{
    Auf_Vollem_Datenträger(
        Voll_Art::Tmpfs, [](const QString& o) { Write(o + QStringLiteral("/p.Massen"), "[File]\r\n"); },
        [](const QString& o) {
            Scripted_Messages m;
            Projekt_Sperre mine(QStringLiteral("NOBODY"));
            EXPECT_TRUE(Lock_File(mine, o + QStringLiteral("/p.Massen"), m));
            EXPECT_TRUE(mine.Is_Locked());
            ASSERT_EQ(m.Log().size(), 1u);
            const QString& text = m.Log()[0].prompt;
            EXPECT_EQ(m.Log()[0].title, QStringLiteral("Sperrdatei"));
            EXPECT_TRUE(text.contains(QStringLiteral("nicht genügend Speicherplatz"))) << text.toStdString();
            EXPECT_TRUE(
                text.endsWith(QStringLiteral("Solange auf dem Datenträger kein Platz frei wird, kann auch das "
                                             "Projekt dort nicht gespeichert werden.")));
            EXPECT_FALSE(text.contains(QStringLiteral("NOBODY"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("Zugriff"))) << text.toStdString();
        });
}

// A run that only reads opens a project in a folder it may not write: no
// refusal of the folder (a save could not be made there, a read can), the
// lock taken on the file all the same, and no word of the side file it
// cannot write. A run that would save there is refused for the folder, as
// before.
TEST_F(Sperre_Test, AReaderReadsAProjectInAFolderItMayNotWrite)
{
    Run_Unprivileged(dir.path(), [&] {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Projekt_Sperre leser(QStringLiteral("PLANER1"));
        leser.Nur_Lesen_Setzen();
        QString datei = project;
        EXPECT_TRUE(Check_Lock(leser, datei, true, messages));
        EXPECT_TRUE(Lock_File(leser, project, messages));
        EXPECT_TRUE(leser.Is_Locked());
        EXPECT_TRUE(messages.Log().empty()) << messages.Log()[0].prompt.toStdString();
        EXPECT_FALSE(QFile::exists(project + QStringLiteral("_LOCK")));
        Unlock_File(leser);

        Projekt_Sperre schreiber(QStringLiteral("PLANER1"));
        EXPECT_FALSE(Lock_File(schreiber, project, messages));
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Ordner schreibgeschützt"));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
}

TEST_F(Sperre_Test, ALinkPlantedUnderTheSideFileIsNeverFollowed)
{
    const QString opfer = dir.filePath(QStringLiteral("opfer.txt"));
    Write(opfer, "fremd");
    const QString side = project + QStringLiteral("_LOCK");
    ASSERT_TRUE(QFile::link(opfer, side));
    Projekt_Sperre mine(QStringLiteral("PLANER1"));
    ASSERT_TRUE(Lock_File(mine, project, messages));
    EXPECT_FALSE(QFileInfo(side).isSymLink());
    EXPECT_EQ(Side_User(project), QStringLiteral("PLANER1"));
    Unlock_File(mine);

    std::atomic<bool> ende{false};
    std::thread pflanzer([&] {
        const QByteArray ziel = QFile::encodeName(opfer);
        const QByteArray neben = QFile::encodeName(side + QStringLiteral(".pflanze"));
        const QByteArray name = QFile::encodeName(side);
        while (!ende.load()) {
            ::unlink(neben.constData());
            if (::symlink(ziel.constData(), neben.constData()) == 0) ::rename(neben.constData(), name.constData());
        }
    });
    for (int i = 0; i < 300; ++i) {
        Lock_File(mine, project, messages);
        Unlock_File(mine);
    }
    ende = true;
    pflanzer.join();
    QFile f(opfer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("fremd"));
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Sperre_Test, LockingASecondFileReleasesTheFirst)
{
    const QString second = folder + QStringLiteral("/Zweites Projekt.Massen");
    Write(second, "[File]\r\n");
    Projekt_Sperre mine(QStringLiteral("PLANER1"));
    ASSERT_TRUE(Lock_File(mine, project, messages));
    ASSERT_TRUE(Lock_File(mine, second, messages));
    EXPECT_EQ(mine.Locked_File(), second);
    EXPECT_FALSE(File_Exists(project + QStringLiteral("_LOCK")));
    EXPECT_TRUE(File_Exists(second + QStringLiteral("_LOCK")));
    QString file = project;
    EXPECT_TRUE(Check_Lock(file, true, messages));

    EXPECT_TRUE(Unlock_File(mine));
    EXPECT_FALSE(mine.Is_Locked());
    EXPECT_TRUE(mine.Locked_File().isEmpty());
    EXPECT_FALSE(File_Exists(second + QStringLiteral("_LOCK")));
    EXPECT_TRUE(Unlock_File(mine));  // nothing locked: still true
}

// The held project stays held until the next one is: a second file that
// another instance holds, or that is found changed once it is held
// (bestätigen), leaves the first locked with its side file, and the own
// file counts as free for the instance that holds it.
TEST_F(Sperre_Test, TheFirstLockGoesOnlyOnceTheSecondIsHeld)
{
    const QString second = folder + QStringLiteral("/Zweites Projekt.Massen");
    Write(second, "[File]\r\n");
    Projekt_Sperre mine(QStringLiteral("PLANER1"));
    ASSERT_TRUE(Lock_File(mine, project, messages));
    QString eigene = project;
    EXPECT_TRUE(Check_Lock(mine, eigene, false, messages));
    const auto erste_gehalten = [&] {
        int fehler = 0;
        return mine.Locked_File() == project && Os_Sperre::Test(project, fehler) == Os_Sperre::Probe::Gehalten &&
               Side_User(project) == QStringLiteral("PLANER1");
    };
    {
        Halter other(second, QStringLiteral("fremder planer"));
        ASSERT_EQ(other.First_Line(), QStringLiteral("GESPERRT"));
        EXPECT_FALSE(Lock_File(mine, second, messages));
        EXPECT_TRUE(erste_gehalten());
        other.End();
    }
    bool gefragt = false;
    EXPECT_FALSE(Lock_File(mine, second, messages, [&] {
        // Asked with both held: the second no longer free, the first still.
        QString zweite = second;
        Scripted_Messages stumm;
        gefragt = !Check_Lock(zweite, false, stumm) && erste_gehalten();
        return false;
    }));
    EXPECT_TRUE(gefragt);
    EXPECT_TRUE(erste_gehalten());
    QString zweite = second;
    EXPECT_TRUE(Check_Lock(zweite, false, messages));
    EXPECT_TRUE(Lock_File(mine, second, messages, [] { return true; }));
    EXPECT_EQ(mine.Locked_File(), second);
    EXPECT_FALSE(File_Exists(project + QStringLiteral("_LOCK")));
}

// A save under another name holds the file it will replace beside the open
// project's own lock; one another instance holds is refused with its holder.
TEST_F(Sperre_Test, ASaveHoldsTheFileItReplaces)
{
    const QString second = folder + QStringLiteral("/Zweites Projekt.Massen");
    Write(second, "[File]\r\n");
    Projekt_Sperre mine(QStringLiteral("PLANER1"));
    ASSERT_TRUE(Lock_File(mine, project, messages));
    int fehler = 0;
    {
        Os_Sperre ziel;
        QString datei = second;
        ASSERT_TRUE(Hold_For_Save(ziel, mine, datei, messages));
        EXPECT_TRUE(ziel.Holds());
        EXPECT_EQ(Os_Sperre::Test(project, fehler), Os_Sperre::Probe::Gehalten);
        QString neu = folder + QStringLiteral("/Neu.Massen");
        Os_Sperre kein_ziel;
        EXPECT_TRUE(Hold_For_Save(kein_ziel, mine, neu, messages));
        EXPECT_FALSE(kein_ziel.Holds());
    }
    EXPECT_EQ(Os_Sperre::Test(second, fehler), Os_Sperre::Probe::Frei);
    Halter other(second, QStringLiteral("fremder planer"));
    ASSERT_EQ(other.First_Line(), QStringLiteral("GESPERRT"));
    Os_Sperre ziel;
    QString datei = second;
    EXPECT_FALSE(Hold_For_Save(ziel, mine, datei, messages));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Datei gesperrt"));
    EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("FREMDER PLANER")));
}

TEST_F(Sperre_Test, OwnHoldCountsAsHeldAndMissingNamesAreToldAsUnknown)
{
    Projekt_Sperre mine(QStringLiteral("PLANER1"), QStringLiteral("RECHNER-7"));
    ASSERT_TRUE(Lock_File(mine, project, messages));
    QString file = project;
    EXPECT_FALSE(Check_Lock(file, false, messages));
    EXPECT_TRUE(messages.Log().empty());

    Write(project + QStringLiteral("_LOCK"), "[Zugriff]\r\n");
    EXPECT_FALSE(Check_Lock(file, true, messages));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt,
              Held_Message(project, QStringLiteral("unbekannt"), QStringLiteral("unbekannt")));

    QFile::remove(project + QStringLiteral("_LOCK"));
    messages.Clear_Log();
    EXPECT_FALSE(Check_Lock(file, true, messages));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, Blocked_Message(project));
}

TEST_F(Sperre_Test, MissingAndEmptyNames)
{
    QString missing = folder + QStringLiteral("/gibt es nicht.Massen");
    const QString before = missing;
    EXPECT_TRUE(Check_Lock(missing, true, messages));
    EXPECT_EQ(missing, before);
    QString empty = QStringLiteral("   ");
    EXPECT_FALSE(Check_Lock(empty, true, messages));
    Projekt_Sperre mine(QStringLiteral("PLANER1"));
    EXPECT_FALSE(Lock_File(mine, QString(), messages));
    EXPECT_FALSE(Lock_File(mine, before, messages));  // nothing there to hold
    EXPECT_FALSE(mine.Is_Locked());
    EXPECT_TRUE(messages.Log().empty());
}

// A side file another user's crashed instance left (read-only for everybody
// else) neither blocks nor warns: the next holder replaces it with a new
// one of its own, which takes the project's rights, and the next asker is
// told the true holder. Only a folder with the sticky bit keeps another
// user's file from being replaced: the lock then holds without a side file
// of its own, still without a word, and the next asker is told no name
// rather than the leftover's.
TEST_F(Sperre_Test, ASideFileAnotherUserLeftIsReplacedWithoutAWord)
{
    const QString side = project + QStringLiteral("_LOCK");
    const QByteArray fremd = "[Zugriff]\r\nUser=ABGESTUERZT\r\nComputername=ANDERER\r\n";
    const QString leer = dir.filePath(QStringLiteral("leer"));
    ASSERT_TRUE(QDir().mkpath(leer));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(folder).path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(project).constData(), 0664), 0);
    struct Fall {
        mode_t ordner;
        bool ersetzt;
    } const fälle[] = {{0777, true}, {01777, false}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.ordner);
        QFile::remove(side);
        Write(side, fremd);
        ASSERT_EQ(::chmod(QFile::encodeName(side).constData(), 0444), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), f.ordner), 0);
        Run_Unprivileged(leer, [&] {
            messages.Clear_Log();
            // Run by its owner (the test not run as root), the leftover is
            // this user's own, which the sticky bit lets go too.
            struct stat vorher {};
            ASSERT_EQ(::stat(QFile::encodeName(side).constData(), &vorher), 0);
            const bool ersetzt = f.ersetzt || vorher.st_uid == ::geteuid();
            Projekt_Sperre mine(QStringLiteral("PLANER1"), QStringLiteral("RECHNER-7"));
            ASSERT_TRUE(Lock_File(mine, project, messages));
            EXPECT_TRUE(messages.Log().empty());
            QString file = project;
            EXPECT_FALSE(Check_Lock(file, true, messages));
            ASSERT_EQ(messages.Log().size(), 1u);
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(side).constData(), &st), 0);
            if (ersetzt) {
                EXPECT_EQ(messages.Log()[0].prompt,
                          Held_Message(project, QStringLiteral("PLANER1"), QStringLiteral("RECHNER-7")));
                EXPECT_EQ(st.st_uid, ::geteuid());
                EXPECT_EQ(st.st_mode & 0777, 0664u);
                Unlock_File(mine);
                EXPECT_FALSE(QFile::exists(side));
            } else {
                EXPECT_EQ(messages.Log()[0].prompt,
                          Held_Message(project, QStringLiteral("unbekannt"), QStringLiteral("unbekannt")))
                    << messages.Log()[0].prompt.toStdString();
                Unlock_File(mine);
                QFile alt(side);
                ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
                EXPECT_EQ(alt.readAll(), fremd);
            }
        });
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
}

// Nobody holds it, and the file itself may be written: the folder is the
// reason, and the message says so instead of calling the file locked.
TEST_F(Sperre_Test, ProjectInAFolderThatCannotBeWrittenIsRefusedForItsFolder)
{
    Run_Unprivileged(dir.path(), [&] {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QString file = project;
        EXPECT_TRUE(QFileInfo(file).isWritable());
        EXPECT_FALSE(Check_Lock(file, true, messages));
        Projekt_Sperre mine(QStringLiteral("PLANER1"));
        EXPECT_FALSE(Lock_File(mine, project, messages));
        EXPECT_FALSE(QFile::exists(project + QStringLiteral("_LOCK")));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_EQ(messages.Log().size(), 2u);
        for (const auto& m : messages.Log()) {
            EXPECT_EQ(m.title, QStringLiteral("Ordner schreibgeschützt"));
            EXPECT_EQ(m.style & 0xFF, 16);
            EXPECT_EQ(m.prompt,
                      QStringLiteral("Die Datei '") + project + QStringLiteral("' kann nicht geöffnet werden!") + Crlf +
                          Crlf + QStringLiteral("Der Ordner '") + folder +
                          QStringLiteral("' ist schreibgeschützt: Sie dürfen darin keine Dateien anlegen oder "
                                         "umbenennen.") +
                          Crlf + QStringLiteral("Das Projekt könnte dort weder gesperrt noch gespeichert werden.") +
                          Crlf + Crlf +
                          QStringLiteral("Kopieren Sie es in einen Ordner, in dem Sie schreiben dürfen, oder lassen "
                                         "Sie sich das Schreibrecht für den Ordner geben."));
        }
    });
}

}  // namespace

}  // namespace sperre_test
