#include "platform/Os_Sperre.h"
#include "platform/Datentraeger.h"
#include "platform/Shell_Start.h"
#include "platform/Prozesse.h"
#include "platform/System_Fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace os_sperre_test {

namespace {

QString Make_File(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    return path;
}

TEST(Os_Sperre, HeldLockIsSeenEvenFromTheSameProcessAndEndsWithRelease)
{
    QTemporaryDir dir;
    const QString file = Make_File(dir, QStringLiteral("Projekt Größe.Massen"));
    int error = 0;
    EXPECT_EQ(Os_Sperre::Test(file, error), Os_Sperre::Probe::Frei);

    Os_Sperre first;
    bool held = false;
    ASSERT_TRUE(first.Acquire(file, held, error));
    EXPECT_TRUE(first.Holds());
    EXPECT_EQ(Os_Sperre::Test(file, error), Os_Sperre::Probe::Gehalten);

    Os_Sperre second;
    EXPECT_FALSE(second.Acquire(file, held, error));
    EXPECT_TRUE(held);
    EXPECT_FALSE(second.Holds());

    first.Release();
    EXPECT_EQ(Os_Sperre::Test(file, error), Os_Sperre::Probe::Frei);
    EXPECT_TRUE(second.Acquire(file, held, error));
}

// A file made locked is locked before any cleanup can take it: made without
// a name, it cannot be seen until it is held; made under its name (the way
// of volumes that cannot make a file without one), a cleanup that takes it
// before the lock costs nothing, as it is made anew. Either way the name
// then names the held file, and a name that is taken is never opened.
TEST(Os_Sperre, AFileMadeLockedIsHeldUnderItsNameWhateverACleanupDidBefore)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral(".a.txt.korvat-neu000001"));
    for (const bool benannt : {false, true}) {
        SCOPED_TRACE(benannt);
        int weggeräumt = 0;
        bool getan = false;
        const int fd = Gesperrt_Anlegen(
            pfad, 0600,
            [&] {
                if (getan) return;
                getan = true;
                weggeräumt += Verlassene_Datei_Entfernen(pfad) ? 1 : 0;
            },
            benannt);
        ASSERT_GE(fd, 0) << errno;
        EXPECT_EQ(weggeräumt, benannt ? 1 : 0);
        struct stat offen {
        }, benannt_st{};
        ASSERT_EQ(::fstat(fd, &offen), 0);
        ASSERT_EQ(::lstat(QFile::encodeName(pfad).constData(), &benannt_st), 0);
        EXPECT_EQ(offen.st_ino, benannt_st.st_ino);
        int error = 0;
        EXPECT_EQ(Os_Sperre::Test(pfad, error), Os_Sperre::Probe::Gehalten);
        EXPECT_FALSE(Verlassene_Datei_Entfernen(pfad));
        // Taken: neither the file nor a link there is opened.
        errno = 0;
        EXPECT_EQ(Gesperrt_Anlegen(pfad, 0600, {}, benannt), -1);
        EXPECT_EQ(errno, EEXIST);
        ::close(fd);
        EXPECT_TRUE(Verlassene_Datei_Entfernen(pfad));
        ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("ziel")), pfad));
        errno = 0;
        EXPECT_EQ(Gesperrt_Anlegen(pfad, 0600, {}, benannt), -1);
        EXPECT_EQ(errno, EEXIST);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("ziel"))));
        QFile::remove(pfad);
    }
}

// A lock is handed over whole: the new holder holds it, the old none.
TEST(Os_Sperre, HandOverKeepsTheLock)
{
    QTemporaryDir dir;
    const QString file = Make_File(dir, QStringLiteral("p.Massen"));
    Os_Sperre a, b;
    bool held = false;
    int error = 0;
    ASSERT_TRUE(a.Acquire(file, held, error));
    b.Take(a.Hand_Over());
    EXPECT_FALSE(a.Holds());
    EXPECT_TRUE(b.Holds());
    EXPECT_EQ(Os_Sperre::Test(file, error), Os_Sperre::Probe::Gehalten);
    b.Release();
    EXPECT_EQ(Os_Sperre::Test(file, error), Os_Sperre::Probe::Frei);
}

TEST(Os_Sperre, MissingFileIsAnErrorNotAHolder)
{
    QTemporaryDir dir;
    int error = 0;
    EXPECT_EQ(Os_Sperre::Test(dir.filePath(QStringLiteral("fehlt")), error), Os_Sperre::Probe::Fehler);
    EXPECT_EQ(error, ENOENT);
    Os_Sperre lock;
    bool held = true;
    EXPECT_FALSE(lock.Acquire(dir.filePath(QStringLiteral("fehlt")), held, error));
    EXPECT_FALSE(held);
}

TEST(Datenträger, VolumeOfMissingPathsIsTheVolumeAbove)
{
    QTemporaryDir dir;
    const Datenträger_Info tmp = Datenträger_Von(dir.filePath(QStringLiteral("a/b/c")));
    EXPECT_TRUE(tmp.gefunden);
    EXPECT_TRUE(tmp.root.startsWith(QLatin1Char('/')));
    EXPECT_TRUE(tmp.root.endsWith(QLatin1Char('/')));
    EXPECT_GT(tmp.total_bytes, 0.0);
    EXPECT_TRUE(tmp.ready);
    EXPECT_FALSE(tmp.remote);
    EXPECT_FALSE(Datenträger_Von(QStringLiteral("relativ/pfad")).gefunden);
    EXPECT_FALSE(Datenträger_Von(QString()).gefunden);
    EXPECT_EQ(Datenträger_Von(QStringLiteral("/")).root, QStringLiteral("/"));
}

TEST(Shell_Start, ProgramsStartDetachedWithArgumentsAsAList)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("aus gabe.txt"));
    Desktop_Shell_Start shell;
    int64_t pid = 0;
    // The argument with blanks and a quote arrives as one argument, unexpanded.
    ASSERT_EQ(shell.Start_Program(QStringLiteral("/bin/sh"),
                                  {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$1\" > \"$2\""),
                                   QStringLiteral("sh"), QStringLiteral("a b \"c\" $HOME"), out},
                                  dir.path(), pid),
              Shell_Start::Erfolg);
    EXPECT_GT(pid, 0);
    for (int i = 0; i < 500 && Process_Exists(pid); ++i) QThread::msleep(10);
    EXPECT_FALSE(Process_Exists(pid));  // detached: no zombie is left behind
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a b \"c\" $HOME"));

    EXPECT_EQ(shell.Start_Program(QStringLiteral("/bin/true"), {}, dir.filePath(QStringLiteral("fehlt")), pid),
              Shell_Start::Pfad_Fehlt);
    EXPECT_EQ(shell.Start_Program(dir.filePath(QStringLiteral("kein_programm")), {}, QString(), pid),
              Shell_Start::Zugriff_Verweigert);
    EXPECT_EQ(pid, 0);
}

TEST(System_Fehler, KnownNumbersAreGermanOthersNamed)
{
    EXPECT_EQ(System_Error_Text(ENOSPC),
              QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden."));
    EXPECT_EQ(System_Error_Text(EACCES), QStringLiteral("Zugriff verweigert."));
    // A spent quota is a want of space; a file size limit is told as what it
    // is, as the volume may have room.
    EXPECT_TRUE(System_Error_Text(EDQUOT).startsWith(
        QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden: ")));
    EXPECT_EQ(System_Error_Text(EFBIG), QStringLiteral("Die Datei überschreitet die größte erlaubte Dateigröße."));
    EXPECT_TRUE(System_Error_Text(EPROTO).startsWith(QStringLiteral("Systemfehler ")));
}

}  // namespace

}  // namespace os_sperre_test
