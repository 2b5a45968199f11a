#pragma once
// Programs of the suite run in a subprocess for their tests: the per-user
// state folder given, the exit code and both outputs.
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct Programm_Lauf {
    int Code = -1;   // -1: crashed or still running after two minutes
    int Signal = 0;  // the signal that ended it (Programm_Starten_Im_Kind)
    QByteArray Aus, Fehler;
};

inline Programm_Lauf Programm_Starten(const QString& programm, const QStringList& argumente, const QString& uvo_dir)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVAT_UVO_DIR"), uvo_dir);
    p.setProcessEnvironment(env);
    p.start(programm, argumente);
    Programm_Lauf l;
    EXPECT_TRUE(p.waitForFinished(120000)) << programm.toStdString();
    l.Code = p.exitStatus() == QProcess::NormalExit && p.state() == QProcess::NotRunning ? p.exitCode() : -1;
    l.Aus = p.readAllStandardOutput();
    l.Fehler = p.readAllStandardError();
    return l;
}

// The same from a forked child of the test (Run_Unprivileged, a full
// volume), where Qt's handling of started processes does not run: spawned
// directly, its standard error and output read through pipes. dateigrenze:
// the program's own file size limit (RLIMIT_FSIZE, as "ulimit -f" sets
// it), with every signal as the test has it.
inline Programm_Lauf Programm_Starten_Im_Kind(const QString& programm, const QStringList& argumente,
                                              const QString& uvo_dir, rlim_t dateigrenze = RLIM_INFINITY)
{
    std::vector<QByteArray> teile{QFile::encodeName(programm)};
    for (const QString& a : argumente) teile.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& t : teile) argv.push_back(t.data());
    argv.push_back(nullptr);
    ::setenv("KORVAT_UVO_DIR", QFile::encodeName(uvo_dir).constData(), 1);
    Programm_Lauf l;
    int fehler[2], aus[2];
    if (::pipe2(fehler, O_CLOEXEC) != 0) return l;
    if (::pipe2(aus, O_CLOEXEC) != 0) {
        ::close(fehler[0]);
        ::close(fehler[1]);
        return l;
    }
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, fehler[1], 2);
    posix_spawn_file_actions_adddup2(&aktionen, aus[1], 1);
    pid_t pid = 0;
    int gestartet = 0;
    if (dateigrenze == RLIM_INFINITY) {
        gestartet = ::posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    } else {
        // Spawning sets no limit: forked, and only what a child of a
        // process with threads may call before exec.
        struct rlimit grenze {};
        ::getrlimit(RLIMIT_FSIZE, &grenze);
        grenze.rlim_cur = dateigrenze;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fehler[1], 2);
            ::dup2(aus[1], 1);
            ::setrlimit(RLIMIT_FSIZE, &grenze);
            ::execve(argv[0], argv.data(), environ);
            ::_exit(127);
        }
        gestartet = pid > 0 ? 0 : errno;
    }
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(fehler[1]);
    ::close(aus[1]);
    pollfd offen[2] = {{fehler[0], POLLIN, 0}, {aus[0], POLLIN, 0}};
    QByteArray* ziel[2] = {&l.Fehler, &l.Aus};
    char puffer[4096];
    for (int noch = gestartet == 0 ? 2 : 0; noch > 0;) {
        if (::poll(offen, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (offen[i].fd < 0 || offen[i].revents == 0) continue;
            const ssize_t n = ::read(offen[i].fd, puffer, sizeof puffer);
            if (n > 0) {
                ziel[i]->append(puffer, n);
            } else if (n == 0 || errno != EINTR) {
                offen[i].fd = -1;
                --noch;
            }
        }
    }
    ::close(fehler[0]);
    ::close(aus[0]);
    if (gestartet != 0) return l;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {}
    l.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    l.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return l;
}

// The way into a process namespace of its own ("unshare --pid"): as root
// directly, else within a user namespace where the system allows that;
// empty where it does not (the reason in warum).
inline QStringList Eigener_Namensraum(QString& warum)
{
    const QStringList wege[] = {
        {QStringLiteral("unshare"), QStringLiteral("--pid"), QStringLiteral("--fork")},
        {QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user"),
         QStringLiteral("--pid"), QStringLiteral("--fork")},
    };
    for (const QStringList& weg : wege) {
        QProcess probe;
        probe.start(weg.first(), weg.mid(1) << QStringLiteral("true"));
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return weg;
        warum = QString::fromLocal8Bit(probe.readAllStandardError()).trimmed() + probe.errorString();
    }
    return {};
}

// The commands of korvat_export: a temporary folder with the pipe catalogue
// beside the files a test writes, and the last run's code and outputs. The
// including test target defines KORVAT_EXPORT_EXE and KORVAT_SOURCE_DIR.
#ifdef KORVAT_EXPORT_EXE
class Export_Lauf : public ::testing::Test {
protected:
    QTemporaryDir dir;
    int code = -1;
    QByteArray aus, fehler;

    QString Pfad(const QString& name) const { return dir.filePath(name); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Material.txt"), Pfad(QStringLiteral("Material.txt"))));
    }

    void Starten(const QStringList& argumente)
    {
        const Programm_Lauf l =
            Programm_Starten(QStringLiteral(KORVAT_EXPORT_EXE), argumente, Pfad(QStringLiteral("uvo")));
        code = l.Code;
        aus = l.Aus;
        fehler = l.Fehler;
    }
};
#endif
