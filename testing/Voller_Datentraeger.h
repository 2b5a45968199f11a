#pragma once
// A volume that refuses a test's writes as a full one does, in a forked child,
// so that nothing of it outlives the check:
// - Dateigrenze: the child's file size limit (RLIMIT_FSIZE, SIGXFSZ ignored)
//   makes every write beyond Grenze bytes of one file fail with EFBIG, which
//   needs no rights;
// - Tmpfs: as root, the child mounts a small tmpfs in a mount namespace of
//   its own and fills it, so that every write that needs a block fails with
//   ENOSPC, as on a full disk. Where that cannot be done (not root, no
//   mount namespaces) the test is skipped and says why.
// vorbereiten(ordner) lays out the old files before the volume is full;
// prüfen(ordner) runs the writes and does all of its expectations itself:
// its failures fail the test.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

enum class Voll_Art { Dateigrenze, Tmpfs };

// Each write past this many bytes of a file fails under Voll_Art::Dateigrenze.
inline constexpr rlim_t Voll_Grenze = 64;

inline const char* Voll_Name(Voll_Art art) { return art == Voll_Art::Tmpfs ? "tmpfs voll" : "Dateigrenze"; }

// What the reason a writer tells says of each: a full volume is a want of
// space, a file size limit is told as such.
inline QString Voll_Grund(Voll_Art art)
{
    return art == Voll_Art::Tmpfs ? QStringLiteral("nicht genügend Speicherplatz")
                                  : QStringLiteral("überschreitet die größte erlaubte Dateigröße");
}

inline void Auf_Vollem_Datenträger(Voll_Art art, const std::function<void(const QString& ordner)>& vorbereiten,
                                   const std::function<void(const QString& ordner)>& prüfen)
{
    constexpr int Kein_Tmpfs = 4;
    if (art == Voll_Art::Tmpfs && ::geteuid() != 0)
        GTEST_SKIP() << "a full tmpfs needs root to mount it; the file size limit stands in for it";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ordner = dir.path();
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        if (art == Voll_Art::Tmpfs) {
            // A namespace of the child's own: the mount goes with it.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", QFile::encodeName(ordner).constData(), "tmpfs", 0, "size=256k") != 0)
                ::_exit(Kein_Tmpfs);
        }
        vorbereiten(ordner);
        if (art == Voll_Art::Tmpfs) {
            // Filled to the last block.
            const int fd = ::open(QFile::encodeName(ordner + QStringLiteral("/Füllung")).constData(),
                                  O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            static const char block[4096] = {};
            while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {}
            const bool voll = errno == ENOSPC;
            ::close(fd);
            EXPECT_TRUE(voll) << std::strerror(errno);
        } else {
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit grenze {};
            ::getrlimit(RLIMIT_FSIZE, &grenze);
            grenze.rlim_cur = Voll_Grenze;
            EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
        }
        prüfen(ordner);
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0) {}
    ASSERT_TRUE(WIFEXITED(status)) << "the check on a full volume ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == Kein_Tmpfs)
        GTEST_SKIP() << "no tmpfs could be mounted in a mount namespace of the test's own (a container without "
                        "the right to mount); the file size limit stands in for it";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check on a full volume (" << Voll_Name(art) << ") failed";
}
