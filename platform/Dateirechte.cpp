#include "platform/Dateirechte.h"

#include "platform/System_Fehler.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {
namespace hier {
// Where Linux keeps a file's POSIX access list (beyond its mode bits).
constexpr const char* Zugriffsliste = "system.posix_acl_access";

// The folders of the user's own (Eigener_Ordner_Merken), each with a
// trailing "/"; written at the start, read by every writer, also in the
// worker threads.
struct Eigene_Ordner {
    std::mutex sperre;
    QStringList ordner;
};
Eigene_Ordner& Eigene()
{
    static Eigene_Ordner e;
    return e;
}

QString Mit_Schrägstrich(const QString& pfad)
{
    const QString sauber = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    return sauber.endsWith(u'/') ? sauber : sauber + u'/';
}

QString Benutzer_Name(uid_t uid)
{
    std::vector<char> puffer(16384);
    struct passwd pw {};
    struct passwd* ergebnis = nullptr;
    if (::getpwuid_r(uid, &pw, puffer.data(), puffer.size(), &ergebnis) == 0 && ergebnis)
        return QString::fromLocal8Bit(ergebnis->pw_name);
    return QString::number(uid);
}

QString Gruppen_Name(gid_t gid)
{
    std::vector<char> puffer(16384);
    struct group gr {};
    struct group* ergebnis = nullptr;
    if (::getgrgid_r(gid, &gr, puffer.data(), puffer.size(), &ergebnis) == 0 && ergebnis)
        return QString::fromLocal8Bit(ergebnis->gr_name);
    return QString::number(gid);
}

// " Sie gehört dem Benutzer 'x' und der Gruppe 'g' (rw-r-----)." for a file
// of another user's; empty for the user's own.
QString Besitz_Text(const QString& pfad)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0 || st.st_uid == ::geteuid()) return QString();
    return QStringLiteral(" Sie gehört dem Benutzer '") + Benutzer_Name(st.st_uid) +
           QStringLiteral("' und der Gruppe '") + Gruppen_Name(st.st_gid) + QStringLiteral("' (") +
           Rechte_Text(st.st_mode) + QStringLiteral(").");
}

// The project's group and the project's group and other bits over the
// owner's bits of what stands (a file's or a folder's).
void Vom_Projekt(int fd, const QString& projekt, bool ordner)
{
    if (projekt.isEmpty()) return;
    struct stat p {};
    if (::stat(QFile::encodeName(projekt).constData(), &p) != 0 || !S_ISREG(p.st_mode)) return;
    struct stat neu {};
    if (::fstat(fd, &neu) != 0) return;
    // What an administrator's run makes beside a user's project is the
    // user's, where it has no owner of its own yet (only root may give it).
    if (::geteuid() == 0 && neu.st_uid == 0 && p.st_uid != 0) (void)::fchown(fd, p.st_uid, static_cast<gid_t>(-1));
    if (neu.st_gid != p.st_gid) (void)::fchown(fd, static_cast<uid_t>(-1), p.st_gid);
    mode_t fremde = p.st_mode & 0066;
    // A folder is entered where it may be read.
    if (ordner) fremde |= (fremde & 0044) >> 2;
    const mode_t behalten = ordner ? (neu.st_mode & 07700) : (neu.st_mode & 0700);
    // After the group: a change of group may clear the set-group-ID bit.
    (void)::fchmod(fd, behalten | fremde);
}
}  // namespace hier
}  // namespace

QString Rechte_Text(mode_t modus)
{
    // The set-user-ID, set-group-ID and sticky bits in the places of the
    // execute bits, as ls shows them ("rwxrwsr-x" for 2775): a message
    // that proposes such modes shows the ones the folder has.
    const mode_t besonders[] = {S_ISUID, S_ISGID, S_ISVTX};
    QString t;
    for (int stelle = 6, i = 0; stelle >= 0; stelle -= 3, ++i) {
        t += (modus >> stelle) & 4 ? u'r' : u'-';
        t += (modus >> stelle) & 2 ? u'w' : u'-';
        const bool x = (modus >> stelle) & 1;
        if (modus & besonders[i])
            t += i == 2 ? (x ? u't' : u'T') : (x ? u's' : u'S');
        else
            t += x ? u'x' : u'-';
    }
    return t;
}

int Schreibschutz(const QString& pfad)
{
    // The kernel's own judgement: mode bits, access list, the file's
    // immutable flag and the volume, for this process's user and groups.
    if (::access(QFile::encodeName(pfad).constData(), W_OK) == 0) return 0;
    const int e = errno;
    return e == EACCES || e == EPERM || e == EROFS ? e : 0;
}

QString Schreibschutz_Grund(const QString& pfad)
{
    const int e = Schreibschutz(pfad);
    if (e == 0) return QString();
    if (e == EROFS) return System_Error_Text(e);
    QString grund = QStringLiteral("Die Datei ist schreibgeschützt.");
    if (e == EACCES) grund += hier::Besitz_Text(pfad);
    return grund;
}

QString Leseschutz_Grund(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    if (::access(name.constData(), R_OK) == 0 || errno != EACCES) return QString();
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return QString();
    const QString besitz = hier::Besitz_Text(pfad);
    if (besitz.isEmpty())
        return QStringLiteral("Sie haben kein Leserecht für die Datei (") + Rechte_Text(st.st_mode) +
               QStringLiteral("). Geben Sie es sich, oder lassen Sie es sich geben.");
    return QStringLiteral("Sie haben kein Leserecht für die Datei.") + besitz +
           QStringLiteral(" Bitten Sie den Benutzer '") + hier::Benutzer_Name(st.st_uid) +
           QStringLiteral("', Ihnen das Leserecht zu geben.");
}

QString Ersetzen_Fehler_Text(int fehler, const QString& pfad)
{
    const QString ordner = QFileInfo(pfad).absolutePath();
    struct stat o {};
    if (fehler != EPERM || ::stat(QFile::encodeName(ordner).constData(), &o) != 0 || !(o.st_mode & S_ISVTX) ||
        o.st_uid == ::geteuid())
        return System_Error_Text(fehler);
    struct stat st {};
    const bool fremd = ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && st.st_uid != ::geteuid();
    const QString wer = fremd ? QStringLiteral("der Benutzer '") + hier::Benutzer_Name(st.st_uid) +
                                    QStringLiteral("', dem die Datei gehört,")
                              : QStringLiteral("der Eigentümer einer Datei");
    return QStringLiteral("Im Ordner '") + ordner +
           QStringLiteral("' (für mehrere Benutzer freigegeben, mit Sticky-Bit) darf nur ") + wer +
           QStringLiteral(" sie ersetzen oder löschen. Wählen Sie einen anderen Dateinamen.");
}

int Ersetzen_Verboten(const QString& pfad)
{
    if (::geteuid() == 0) return 0;
    struct stat st {};
    struct stat o {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0 || st.st_uid == ::geteuid() ||
        ::stat(QFile::encodeName(QFileInfo(pfad).absolutePath()).constData(), &o) != 0 || !(o.st_mode & S_ISVTX) ||
        o.st_uid == ::geteuid())
        return 0;
    return EPERM;
}

void Rechte_Übernehmen(int fd, const QString& vorbild)
{
    const QByteArray name = QFile::encodeName(vorbild);
    struct stat alt {};
    if (::stat(name.constData(), &alt) != 0 || !S_ISREG(alt.st_mode)) return;
    struct stat neu {};
    // Only a member of the group (or root) may give it, and only root the
    // owner: a run of an administrator leaves the file the user's, where
    // another's run makes it the writer's, as the system allows nothing
    // else.
    if (::fstat(fd, &neu) == 0) {
        if (neu.st_uid != alt.st_uid) (void)::fchown(fd, alt.st_uid, static_cast<gid_t>(-1));
        if (neu.st_gid != alt.st_gid) (void)::fchown(fd, static_cast<uid_t>(-1), alt.st_gid);
    }
    // After the group: a change of group may clear the set-group-ID bit.
    const bool eigen = Im_Eigenen_Ordner(vorbild);
    (void)::fchmod(fd, alt.st_mode & (eigen ? 07700 : 07777));
    if (eigen) return;
    const ssize_t länge = ::getxattr(name.constData(), hier::Zugriffsliste, nullptr, 0);
    if (länge <= 0) return;
    QByteArray liste(länge, Qt::Uninitialized);
    const ssize_t gelesen = ::getxattr(name.constData(), hier::Zugriffsliste, liste.data(), static_cast<size_t>(länge));
    if (gelesen > 0) (void)::fsetxattr(fd, hier::Zugriffsliste, liste.constData(), static_cast<size_t>(gelesen), 0);
}

bool Beim_Projekt(const QString& pfad, const QString& projekt)
{
    if (pfad.isEmpty() || projekt.isEmpty()) return false;
    const QString ordner = QFileInfo(projekt).absolutePath();
    const QString hier = QFileInfo(pfad).absolutePath();
    return hier == ordner || (hier + u'/').startsWith(ordner + QStringLiteral("/Export/"));
}

void Rechte_Vom_Projekt(int fd, const QString& projekt) { hier::Vom_Projekt(fd, projekt, false); }

void Ordner_Rechte_Vom_Projekt(const QString& ordner, const QString& projekt)
{
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    hier::Vom_Projekt(fd, projekt, true);
    ::close(fd);
}

bool Gruppen_Ordner(const QString& ordner)
{
    struct stat st {};
    return ::stat(QFile::encodeName(ordner).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISGID);
}

bool Geteilter_Ordner(const QString& ordner)
{
    struct stat st {};
    return ::stat(QFile::encodeName(ordner).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ((st.st_mode & S_ISGID) || st.st_uid != ::geteuid());
}

mode_t Installations_Modus(bool ordner, bool programm, bool gruppe)
{
    const mode_t modus = ordner || programm ? 0755 : 0644;
    if (!gruppe) return modus;
    return (modus | 0020) | (ordner ? S_ISGID : 0);
}

void Ordner_Rechte_Vom_Ordner(const QString& ordner, const QString& vorbild)
{
    struct stat v {};
    if (::stat(QFile::encodeName(vorbild).constData(), &v) != 0 || !S_ISDIR(v.st_mode)) return;
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat neu {};
    if (::fstat(fd, &neu) == 0) {
        if (neu.st_gid != v.st_gid) (void)::fchown(fd, static_cast<uid_t>(-1), v.st_gid);
        // After the group: a change of group may clear the set-group-ID bit.
        (void)::fchmod(fd, (neu.st_mode & 05700) | (v.st_mode & (S_ISGID | 0077)));
    }
    ::close(fd);
}

void Eigener_Ordner_Merken(const QString& ordner)
{
    if (ordner.isEmpty()) return;
    const QString o = hier::Mit_Schrägstrich(ordner);
    hier::Eigene_Ordner& e = hier::Eigene();
    const std::lock_guard<std::mutex> halten(e.sperre);
    if (!e.ordner.contains(o)) e.ordner.append(o);
}

bool Im_Eigenen_Ordner(const QString& pfad)
{
    if (pfad.isEmpty()) return false;
    const QString p = hier::Mit_Schrägstrich(pfad);
    hier::Eigene_Ordner& e = hier::Eigene();
    const std::lock_guard<std::mutex> halten(e.sperre);
    for (const QString& o : e.ordner)
        if (p.startsWith(o)) return true;
    return false;
}

mode_t Modus_Für(const QString& pfad, mode_t modus) { return Im_Eigenen_Ordner(pfad) ? (modus & ~mode_t{077}) : modus; }
