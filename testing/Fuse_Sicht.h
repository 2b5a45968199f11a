#pragma once
// A folder seen through a FUSE view with the kernel's caches, as an office
// reaches its shares: bindfs over a folder of the test's own, its entry and
// attribute caches kept for ten minutes (a view's default is a second, a
// network mount's often a minute: longer only makes the test certain), in
// a forked child with a mount namespace of its own, so that nothing of it
// outlives the check. Such a view moves a file that is open aside
// (".fuse_hidden…") before it renames another over it, and keeps it so when
// that rename then fails; it does not invalidate its cache after a failure
// other than ENOENT or EINTR, so the name still seems to lead to the file
// moved aside.
//
// Unveränderlich makes a file immutable through the folder's own path: a
// rename of it through the view then fails with EPERM after the view has
// moved the target aside, as a rename that fails on a network does (with
// EIO there).
//
// prüfen(echt, sicht) runs in the child, echt the folder itself, sicht the
// view of it, and does all of its expectations itself. Where the machine
// cannot (not root, no /dev/fuse, no bindfs, no mount namespace, a volume
// without the immutable flag) the test is skipped and says why.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// Sets (or clears) the immutable flag of the file at pfad; false where the
// volume has none.
inline bool Unveränderlich(const QString& pfad, bool an = true)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int schalter = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &schalter) == 0;
    if (ok) {
        schalter = an ? (schalter | FS_IMMUTABLE_FL) : (schalter & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &schalter) == 0;
    }
    ::close(fd);
    return ok;
}

inline void Durch_Fuse_Sicht(const std::function<void(const QString& echt, const QString& sicht)>& prüfen)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a FUSE view in a mount namespace of the test's own needs root";
    if (::access("/dev/fuse", R_OK | W_OK) != 0) GTEST_SKIP() << "no /dev/fuse on this machine";
    QString bindfs;
    for (const QByteArray& ordner : qgetenv("PATH").split(':')) {
        const QString kandidat = QFile::decodeName(ordner) + QStringLiteral("/bindfs");
        if (!ordner.isEmpty() && ::access(QFile::encodeName(kandidat).constData(), X_OK) == 0) {
            bindfs = kandidat;
            break;
        }
    }
    if (bindfs.isEmpty()) GTEST_SKIP() << "bindfs is not installed (apt-get install bindfs fuse3)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString echt = dir.filePath(QStringLiteral("echt"));
    const QString sicht = dir.filePath(QStringLiteral("sicht"));
    ASSERT_TRUE(QDir().mkdir(echt));
    ASSERT_TRUE(QDir().mkdir(sicht));
    {
        const QString probe = echt + QStringLiteral("/probe");
        QFile f(probe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        const bool geht = Unveränderlich(probe) && Unveränderlich(probe, false);
        QFile::remove(probe);
        if (!geht) GTEST_SKIP() << "the test's folder lies on a volume without the immutable flag";
    }
    enum : int { Kein_Namensraum = 4, Keine_Sicht = 5 };
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(Kein_Namensraum);
        // bindfs returns once the view is mounted; its daemon serves it
        // until it is unmounted.
        const QByteArray programm = QFile::encodeName(bindfs);
        const QByteArray quelle = QFile::encodeName(echt);
        const QByteArray ziel = QFile::encodeName(sicht);
        const pid_t einhängen = ::fork();
        if (einhängen == 0) {
            ::execl(programm.constData(), "bindfs", "-o", "entry_timeout=600,attr_timeout=600", quelle.constData(),
                    ziel.constData(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        while (einhängen > 0 && ::waitpid(einhängen, &status, 0) < 0) {}
        if (einhängen < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ::_exit(Keine_Sicht);
        prüfen(echt, sicht);
        ::umount2(ziel.constData(), MNT_DETACH);
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0) {}
    ASSERT_TRUE(WIFEXITED(status)) << "the check through the view ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == Kein_Namensraum) GTEST_SKIP() << "no mount namespace of the test's own";
    if (WEXITSTATUS(status) == Keine_Sicht) GTEST_SKIP() << "bindfs could not mount the view";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check through the FUSE view failed";
}
