#include "common/Seiten_Ordner.h"

#include "common/Dateien.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Prozesse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace hier {

const QString Seiten_Sperrdatei = QStringLiteral(".sperre");

// This computer's name as a part of a file name: letters, digits, "-" and ".".
QString Computer_Im_Namen()
{
    QString name = Get_Computer_Name();
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'.') c = u'-';
    return name.isEmpty() ? QStringLiteral("-") : name;
}

// A page file, or the new file the one writer left of one
// (Ausgabe_Neu_Ziel).
bool Ist_Seiten_Datei(const QString& name)
{
    static const QRegularExpression seite(QStringLiteral("^[0-9]{1,19}_Seite[0-9]{1,10}") +
                                          QRegularExpression::escape(QString::fromUtf16(Seiten_Endung)) +
                                          QStringLiteral("$"));
    if (seite.match(name).hasMatch()) return true;
    const QString innen = Ausgabe_Neu_Ziel(name);
    return !innen.isEmpty() && seite.match(innen).hasMatch();
}

// The hidden copy a FUSE or network volume keeps of a file removed while
// it was open (".fuse_hidden…", ".nfs…"), until it is closed; one outlives
// that only where the volume's own process ended first.
bool Ist_Rest_Des_Dateisystems(const QString& name)
{
    return name.startsWith(QStringLiteral(".fuse_hidden")) || name.startsWith(QStringLiteral(".nfs"));
}

// What stands in a page folder besides its lock file: its page files and
// the volume's copies of removed ones, and whether anything else does (then
// it is no longer the program's alone).
struct Ordner_Inhalt {
    QStringList seiten;
    bool nur_reste = true;  // nothing but the volume's copies in seiten
    bool anderes = false;
};

Ordner_Inhalt Ordner_Inhalt_Von(const QString& ordner)
{
    Ordner_Inhalt inhalt;
    const QFileInfoList einträge =
        QDir(ordner).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : einträge) {
        if (e.fileName() == Seiten_Sperrdatei && !e.isSymLink() && e.isFile()) continue;
        const bool rest = Ist_Rest_Des_Dateisystems(e.fileName());
        if (e.isSymLink() || !e.isFile() || !(rest || Ist_Seiten_Datei(e.fileName()))) {
            inhalt.anderes = true;
        } else {
            inhalt.seiten << e.filePath();
            inhalt.nur_reste = inhalt.nur_reste && rest;
        }
    }
    return inhalt;
}

void Seiten_Dateien_Entfernen(const QStringList& dateien)
{
    for (const QString& d : dateien) ::unlink(QFile::encodeName(d).constData());
}

// A folder of this user's below Temp, not a link: the only kind a cleanup
// looks into.
bool Eigener_Ordner(const QString& ordner, struct stat& st)
{
    return ::lstat(QFile::encodeName(ordner).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// Unwritten for the leftovers' age (a folder changes with each entry).
bool Alt_Genug(const struct stat& st, int64_t jetzt)
{
    return jetzt - static_cast<int64_t>(st.st_mtime) >= Reste_Alter_Sekunden;
}

// The mark a run writes into its lock file: its folder's inode number, so
// a folder a user made or copied under this naming is never the program's.
QByteArray Marke(const struct stat& ordner) { return QByteArray::number(static_cast<qulonglong>(ordner.st_ino)); }

bool Markiert(const QString& sperre, const struct stat& ordner)
{
    QFile f(sperre);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(64) == Marke(ordner);
}

// A folder of this naming whose lock file nobody holds and bears its mark,
// all of it older than the leftovers' age: its page files go while the
// cleanup holds that file, then the file and the folder. One whose lock
// file is gone was being removed by its run, which ended first or whose
// volume kept copies of what it removed: it goes where it holds nothing
// but such copies. A young folder stays whatever it holds: a run on a slow
// volume makes its folder some time before its lock file has its name.
bool Verlassenen_Ordner_Entfernen(const QString& ordner, int64_t jetzt)
{
    struct stat st {};
    if (!Eigener_Ordner(ordner, st) || !Alt_Genug(st, jetzt)) return false;
    const struct stat ordner_st = st;
    const QString sperre = ordner + u'/' + Seiten_Sperrdatei;
    if (::lstat(QFile::encodeName(sperre).constData(), &st) != 0 && errno == ENOENT) {
        const Ordner_Inhalt inhalt = Ordner_Inhalt_Von(ordner);
        if (inhalt.anderes || !inhalt.nur_reste || inhalt.seiten.isEmpty()) return false;
        Seiten_Dateien_Entfernen(inhalt.seiten);
        return ::rmdir(QFile::encodeName(ordner).constData()) == 0;
    }
    const bool frei = Verlassene_Datei_Entfernen(sperre, [&] {
        struct stat jetzt_st {};
        if (::lstat(QFile::encodeName(sperre).constData(), &jetzt_st) != 0 || !Alt_Genug(jetzt_st, jetzt) ||
            !Markiert(sperre, ordner_st))
            return false;
        const Ordner_Inhalt inhalt = Ordner_Inhalt_Von(ordner);
        if (inhalt.anderes) return false;
        Seiten_Dateien_Entfernen(inhalt.seiten);
        return true;
    });
    return frei && ::rmdir(QFile::encodeName(ordner).constData()) == 0;
}

}  // namespace hier
}  // namespace

Seiten_Ordner::Seiten_Ordner(const QString& path_temp)
{
    if (path_temp.isEmpty()) return;
    QDir().mkpath(path_temp);
    const QString vorlage =
        Add_Backslash(path_temp) + QStringLiteral("Seiten_") + hier::Computer_Im_Namen() + QStringLiteral("_XXXXXX");
    // A cleanup of another run may take a folder in the moment before its
    // lock file is locked (where the volume can only lock a file that has
    // its name): that one is given up for another.
    for (int versuch = 0; versuch < 16; ++versuch) {
        QByteArray name = QFile::encodeName(vorlage);
        if (!::mkdtemp(name.data())) return;
        const QString ordner = QFile::decodeName(name);
        const int fd = Gesperrt_Anlegen(ordner + u'/' + hier::Seiten_Sperrdatei, 0600);
        if (fd >= 0) {
            // Without its mark the folder is never taken for the program's;
            // it still goes with its run.
            struct stat st {};
            if (::stat(name.constData(), &st) == 0) {
                const QByteArray marke = hier::Marke(st);
                (void)!::write(fd, marke.constData(), static_cast<size_t>(marke.size()));
            }
            pfad_ = ordner;
            sperre_.Take(fd);
            return;
        }
        ::rmdir(name.constData());
    }
}

Seiten_Ordner::~Seiten_Ordner()
{
    if (!Gültig()) return;
    const hier::Ordner_Inhalt inhalt = hier::Ordner_Inhalt_Von(pfad_);
    hier::Seiten_Dateien_Entfernen(inhalt.seiten);
    // The lock file goes while it is held; the folder only once the lock
    // file is closed: a FUSE or network volume keeps a file removed while
    // open as a hidden copy until then, and the folder could not go.
    if (!inhalt.anderes) ::unlink(QFile::encodeName(pfad_ + u'/' + hier::Seiten_Sperrdatei).constData());
    sperre_.Release();
    if (!inhalt.anderes) ::rmdir(QFile::encodeName(pfad_).constData());
}

QString Seiten_Datei_Name(const QString& ordner, int64_t prozess_id, int32_t seite)
{
    return Add_Backslash(ordner) + QString::number(prozess_id) + QStringLiteral("_Seite") + QString::number(seite) +
           QString::fromUtf16(Seiten_Endung);
}

int Seiten_Ordner_Aufräumen(const QString& path_temp, int64_t jetzt)
{
    if (path_temp.isEmpty()) return 0;
    if (jetzt < 0) jetzt = static_cast<int64_t>(::time(nullptr));
    static const QRegularExpression heutige(QStringLiteral("^Seiten_.+_[A-Za-z0-9]{6}$"));
    int entfernt = 0;
    const QStringList namen = QDir(path_temp).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : namen)
        if (heutige.match(name).hasMatch())
            entfernt += hier::Verlassenen_Ordner_Entfernen(Add_Backslash(path_temp) + name, jetzt) ? 1 : 0;
    return entfernt;
}
