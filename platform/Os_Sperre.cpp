#include "platform/Os_Sperre.h"

#include "platform/Dateirechte.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace hier {

int Open_For_Lock(const QString& path, bool prefer_write)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    if (prefer_write) {
        // Some network file systems grant an exclusive lock only on a file
        // opened for writing; nothing is ever written through this handle.
        do {
            fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) return fd;
    }
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int Flock_No_Wait(int fd, int operation)
{
    int rc;
    do {
        rc = ::flock(fd, operation | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

}  // namespace hier
}  // namespace

Os_Sperre::~Os_Sperre() { Release(); }

namespace {
namespace hier {
// True when path still names the file open as fd.
bool Still_Named(int fd, const QString& path)
{
    struct stat open_file {
    }, named{};
    if (::fstat(fd, &open_file) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0) return false;
    return open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}
}  // namespace hier
}  // namespace

bool Os_Sperre::Acquire(const QString& path, bool& held, int& error)
{
    held = false;
    error = 0;
    Release();
    // A holder that replaces the file (a save) does so while it holds the
    // lock on both files; a few tries always see the file in place.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const int fd = hier::Open_For_Lock(path, true);
        if (fd < 0) {
            error = errno;
            return false;
        }
        if (hier::Flock_No_Wait(fd, LOCK_EX) != 0) {
            error = errno;
            held = (error == EWOULDBLOCK);
            ::close(fd);
            return false;
        }
        if (hier::Still_Named(fd, path)) {
            fd_ = fd;
            return true;
        }
        ::close(fd);
    }
    held = true;
    error = EWOULDBLOCK;
    return false;
}

void Os_Sperre::Take(int fd)
{
    const int old = fd_;
    fd_ = fd;
    if (old >= 0 && old != fd) ::close(old);
}

int Os_Sperre::Hand_Over()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void Os_Sperre::Release()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

Os_Sperre::Probe Os_Sperre::Test(const QString& path, int& error)
{
    error = 0;
    const int fd = hier::Open_For_Lock(path, false);
    if (fd < 0) {
        error = errno;
        return Probe::Fehler;
    }
    Probe result = Probe::Frei;
    // Exclusive: a shared lock of another program counts as held as well.
    if (hier::Flock_No_Wait(fd, LOCK_EX) != 0) {
        error = errno;
        result = (error == EWOULDBLOCK) ? Probe::Gehalten : Probe::Fehler;
    }
    ::close(fd);  // also ends the lock taken for the test
    return result;
}

namespace {
namespace hier {

// The file made without a name in path's folder, locked and then linked in
// under path. -1 with errno where the volume cannot (the caller takes the
// other way) or the name is taken (EEXIST).
int Ohne_Namen_Anlegen(const QByteArray& name, const QByteArray& ordner, mode_t mode,
                       const std::function<void()>& vor_sperren, bool& anderer_weg)
{
    anderer_weg = true;
    int fd;
    do {
        fd = ::open(ordner.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    if (vor_sperren) vor_sperren();
    // Nobody else can open it yet: a refusal means a volume without locks.
    Flock_No_Wait(fd, LOCK_EX);
    // The descriptor's own link in /proc gives the file its name without
    // the right to link by descriptor, which only privileged processes have.
    const QByteArray eigen = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, eigen.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
        anderer_weg = false;
        return fd;
    }
    const int e = errno;
    ::close(fd);
    anderer_weg = e != EEXIST;
    errno = e;
    return -1;
}

}  // namespace hier
}  // namespace

int Gesperrt_Anlegen(const QString& path, mode_t mode, const std::function<void()>& vor_sperren, bool named)
{
    mode = Modus_Für(path, mode);
    const QByteArray name = QFile::encodeName(path);
    if (!named) {
        const qsizetype schnitt = path.lastIndexOf(QLatin1Char('/'));
        const QByteArray ordner = QFile::encodeName(schnitt > 0    ? path.left(schnitt)
                                                    : schnitt == 0 ? QStringLiteral("/")
                                                                   : QStringLiteral("."));
        bool anderer_weg = false;
        const int fd = hier::Ohne_Namen_Anlegen(name, ordner, mode, vor_sperren, anderer_weg);
        if (fd >= 0 || !anderer_weg) return fd;
    }
    // A few rounds: each lost one means a cleanup ran just then.
    for (int runde = 0; runde < 16; ++runde) {
        int fd;
        do {
            fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) return -1;
        if (vor_sperren) vor_sperren();
        const bool gesperrt = hier::Flock_No_Wait(fd, LOCK_EX) == 0;
        // Held by another: a cleanup, which removes it once it lets go.
        if (!gesperrt && errno == EWOULDBLOCK) {
            ::close(fd);
            continue;
        }
        struct stat offen {};
        struct stat benannt {};
        if (::fstat(fd, &offen) == 0 && ::lstat(name.constData(), &benannt) == 0 && offen.st_dev == benannt.st_dev &&
            offen.st_ino == benannt.st_ino)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

bool Verlassene_Datei_Entfernen(const QString& path, const std::function<bool()>& vorher)
{
    const QByteArray name = QFile::encodeName(path);
    // Opened for writing where allowed, as a network volume may want it for
    // the exclusive lock; never a link, and a FIFO does not block the open.
    int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat offen {};
    struct stat unter_dem_namen {};
    const bool entfernt = ::fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode) && hier::Flock_No_Wait(fd, LOCK_EX) == 0 &&
                          ::lstat(name.constData(), &unter_dem_namen) == 0 && offen.st_dev == unter_dem_namen.st_dev &&
                          offen.st_ino == unter_dem_namen.st_ino && (!vorher || vorher()) &&
                          ::unlink(name.constData()) == 0;
    ::close(fd);
    return entfernt;
}
