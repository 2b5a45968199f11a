#include "platform/Dateirechte.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
// Where Linux keeps a file's POSIX access list (beyond its mode bits).
constexpr const char* Zugriffsliste = "system.posix_acl_access";
}  // namespace

int Schreibschutz(const QString& pfad)
{
    // The kernel's own judgement: mode bits, access list, the file's
    // immutable flag and the volume, for this process's user and groups.
    if (::access(QFile::encodeName(pfad).constData(), W_OK) == 0) return 0;
    const int e = errno;
    return e == EACCES || e == EPERM || e == EROFS ? e : 0;
}

void Rechte_Übernehmen(int fd, const QString& vorbild)
{
    const QByteArray name = QFile::encodeName(vorbild);
    struct stat alt {};
    if (::stat(name.constData(), &alt) != 0 || !S_ISREG(alt.st_mode)) return;
    struct stat neu {};
    // Only a member of the group (or root) may give it; the owner stays the
    // writer's, as the system allows nothing else.
    if (::fstat(fd, &neu) == 0 && neu.st_gid != alt.st_gid) (void)::fchown(fd, static_cast<uid_t>(-1), alt.st_gid);
    // After the group: a change of group may clear the set-group-ID bit.
    (void)::fchmod(fd, alt.st_mode & 07777);
    const ssize_t länge = ::getxattr(name.constData(), Zugriffsliste, nullptr, 0);
    if (länge <= 0) return;
    QByteArray liste(länge, Qt::Uninitialized);
    const ssize_t gelesen = ::getxattr(name.constData(), Zugriffsliste, liste.data(), static_cast<size_t>(länge));
    if (gelesen > 0) (void)::fsetxattr(fd, Zugriffsliste, liste.constData(), static_cast<size_t>(gelesen), 0);
}
