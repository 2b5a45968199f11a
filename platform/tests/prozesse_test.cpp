/*
 * Checks the process functions against the live system, with real children made by fork, QProcess
 * and Child_Process. The case for standard output redirects channels, ignores signals and lowers a
 * limit, so each of its runs happens in a forked child that answers through its exit status and a
 * file holding its standard error. The case for the user name changes the environment of the whole
 * test process and has to put it back.
 */
#include "platform/Prozesse.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace prozesse_test {

namespace {

// The path is compared as text with Qt's own path of the executable, so the listing has to give it
// in the same form.
TEST(Prozesse, OwnProcessIsListedWithItsExecutable)
{
    const int64_t self = QCoreApplication::applicationPid();
    EXPECT_TRUE(Process_Exists(self));
    bool found = false;
    for (const Process_Entry& p : List_Processes()) {
        if (p.id == self) {
            found = true;
            EXPECT_EQ(p.path, QCoreApplication::applicationFilePath());
        }
    }
    EXPECT_TRUE(found);
    // On Linux the main thread has the same id as its process; on another thread the two would
    // differ.
    EXPECT_EQ(Get_Thread_Id(), self);  // the tests run on the main thread
}

TEST(Prozesse, EndedAndKilledProcessesDoNotExist)
{
    // To kill() 0 means the caller's own process group and -5 the group 5, so a bare signal probe
    // could find something for a number that names no process.
    EXPECT_FALSE(Process_Exists(0));
    EXPECT_FALSE(Process_Exists(-5));

    // An ended child that nobody has reaped yet counts as ended.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit skips the exit handlers and stdio buffers copied from the test runner, which would
    // otherwise run or be written twice.
    if (child == 0) _exit(0);
    // Waits at most 200 times 10 ms, two seconds. The child is reaped only further down, so the
    // loop ends early only if a zombie counts as ended.
    for (int i = 0; i < 200 && Process_Exists(child); ++i) QThread::msleep(10);
    EXPECT_FALSE(Process_Exists(child));
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(Process_Exists(child));

    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(sleeper.waitForStarted());
    EXPECT_TRUE(Process_Exists(sleeper.processId()));
    sleeper.kill();
    ASSERT_TRUE(sleeper.waitForFinished(5000));
    EXPECT_FALSE(Process_Exists(sleeper.processId()));
}

// A session id equal to the process id makes the child the leader of its own session, so signals
// to the test runner's process group do not reach it.
TEST(Prozesse, ChildProcessRunsInASessionOfItsOwnUntilItEnds)
{
    Child_Process child(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_GT(child.Id(), 0);
    EXPECT_EQ(getsid(static_cast<pid_t>(child.Id())), child.Id());
    EXPECT_EQ(child.Exit_Code(), std::nullopt);
    ASSERT_EQ(::kill(static_cast<pid_t>(child.Id()), SIGKILL), 0);
    // With true the call waits for the end. A death by signal is told as shells do it, 128 plus
    // the number: SIGKILL is 9, so 137.
    EXPECT_EQ(child.Exit_Code(true), 128 + 9);
    EXPECT_EQ(child.Exit_Code(), 128 + 9);  // kept once reaped

    // A program that cannot be started has the id 0, and even the waiting call then comes back
    // without a code.
    Child_Process fehlt(QStringLiteral("korvat-kein-solches-programm"), {});
    EXPECT_EQ(fehlt.Id(), 0);
    EXPECT_EQ(fehlt.Exit_Code(true), std::nullopt);
}

TEST(Prozesse, UserNameComesFromTheEnvironmentFirst)
{
    const QByteArray before = qgetenv("USER");
    qputenv("USER", "planer1");
    EXPECT_EQ(Get_User_Name(), QStringLiteral("planer1"));
    qunsetenv("USER");
    EXPECT_FALSE(Get_User_Name().isEmpty());  // the account of the user id
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so both states are restored as they were.
    if (before.isNull())
        qunsetenv("USER");
    else
        qputenv("USER", before);
    EXPECT_EQ(Get_Computer_Name(), QSysInfo::machineHostName());
    EXPECT_FALSE(Get_Computer_Name().isEmpty());
}

TEST(Prozesse, OnlyBinariesAndScriptsArePrograms)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("start mich.sh"));
    const QString text = dir.filePath(QStringLiteral("Material.txt"));
    for (const auto& [path, content] :
         {std::pair{script, QByteArray("#!/bin/sh\nexit 0\n")}, std::pair{text, QByteArray("Steinzeug;200\n")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // Both files get the executable bit, so only their content can make the answers differ.
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    EXPECT_TRUE(Is_Native_Program(script));
    EXPECT_FALSE(Is_Native_Program(text));  // executable bit alone (as on FAT mounts)
    EXPECT_TRUE(Is_Native_Program(QStringLiteral("/bin/sh")));
    // A folder usually carries the executable bit too, where it means that it may be entered.
    EXPECT_FALSE(Is_Native_Program(dir.path()));
    EXPECT_FALSE(Is_Native_Program(dir.filePath(QStringLiteral("fehlt"))));
}

// A file made now was made after the system started; the start lies in
// the past.
TEST(Prozesse, TheSystemStartedBeforeAnythingMadeNow)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("jetzt"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &st), 0);
    // Both times are whole seconds since the epoch, so the strict comparison holds only if the
    // start lies in an earlier second than the file.
    const int64_t start = System_Start_Sekunden();
    EXPECT_GT(start, 0);
    EXPECT_LT(start, static_cast<int64_t>(st.st_mtime));
}

// Standard output as Unix tools check it, in a child whose standard output
// goes where the case says: a full volume and a file size limit are told
// with their reason and answered with it; a reader that went away (SIGPIPE
// ignored, as a parent may leave it) ends quietly with EPIPE; a whole write
// answers 0 and says nothing.
TEST(Prozesse, StandardOutputThatCannotBeWrittenIsToldWithItsReason)
{
    QTemporaryDir dir;
    struct Fall {
        const char* name;
        // The expected answer, which also chooses how the child's standard output is set up.
        int fehler;
        // The reason expected on standard error; empty where nothing may be said.
        QString meldung;
    };
    const Fall fälle[] = {
        {"voll", ENOSPC, QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden.")},
        {"grenze", EFBIG, QStringLiteral("Die Datei überschreitet die größte erlaubte Dateigröße.")},
        {"rohr", EPIPE, QString()},
        {"ganz", 0, QString()},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        if (f.fehler == ENOSPC && !QFile::exists(QStringLiteral("/dev/full"))) continue;
        const QString fehlerausgabe = dir.filePath(QString::fromLatin1(f.name) + QStringLiteral(".err"));
        const QByteArray aus = QFile::encodeName(dir.filePath(QString::fromLatin1(f.name) + QStringLiteral(".out")));
        const QByteArray err = QFile::encodeName(fehlerausgabe);
        // Text still buffered here would be copied by fork and come out a second time through the
        // child.
        std::fflush(nullptr);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            const int e = ::open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(e, 2);
            if (f.fehler == ENOSPC) {
                ::dup2(::open("/dev/full", O_WRONLY), 1);
            } else if (f.fehler == EPIPE) {
                int rohr[2];
                // With the only reading end closed, a write to the pipe fails; 99 tells a failed
                // setup from a wrong answer, which is 1.
                if (::pipe(rohr) != 0) ::_exit(99);
                ::close(rohr[0]);
                ::dup2(rohr[1], 1);
                std::signal(SIGPIPE, SIG_IGN);
            } else {
                ::dup2(::open(aus.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
                if (f.fehler == EFBIG) {
                    // Unhandled, SIGXFSZ would end the child before the write could report EFBIG.
                    std::signal(SIGXFSZ, SIG_IGN);
                    struct rlimit grenze {};
                    ::getrlimit(RLIMIT_FSIZE, &grenze);
                    // Only the soft limit is lowered. Of the 18873 bytes the first 8192 fit, and
                    // writing on from there fails with EFBIG.
                    grenze.rlim_cur = 8192;
                    ::setrlimit(RLIMIT_FSIZE, &grenze);
                }
            }
            // More than the limit allows, in one write.
            Standard_Ausgeben(stdout, QByteArray(18873, 'x'));
            ::_exit(Standardkanäle_Abschließen("probe") == f.fehler ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        QFile e(fehlerausgabe);
        ASSERT_TRUE(e.open(QIODevice::ReadOnly));
        const QString gesagt = QString::fromUtf8(e.readAll());
        EXPECT_EQ(gesagt, f.meldung.isEmpty() ? QString()
                                              : QStringLiteral("probe: Die Standardausgabe konnte nicht geschrieben "
                                                               "werden: ") +
                                                    f.meldung + u'\n');
    }
}

}  // namespace

}  // namespace prozesse_test
