#include "platform/Os_Sperre.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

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

}  // namespace

Os_Sperre::~Os_Sperre() { Release(); }

bool Os_Sperre::Acquire(const QString& path, bool& held, int& error)
{
    held = false;
    error = 0;
    Release();
    const int fd = Open_For_Lock(path, true);
    if (fd < 0) {
        error = errno;
        return false;
    }
    if (Flock_No_Wait(fd, LOCK_EX) != 0) {
        error = errno;
        held = (error == EWOULDBLOCK);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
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
    const int fd = Open_For_Lock(path, false);
    if (fd < 0) {
        error = errno;
        return Probe::Fehler;
    }
    Probe result = Probe::Frei;
    if (Flock_No_Wait(fd, LOCK_SH) != 0) {
        error = errno;
        result = (error == EWOULDBLOCK) ? Probe::Gehalten : Probe::Fehler;
    }
    ::close(fd);  // also ends the shared lock taken for the test
    return result;
}
