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

// A page file, or the new file a writer left of one: the one writer's
// (Ist_Ausgabe_Neu_Name), or, in a folder of the earlier naming, its
// earlier writer's (".neu" and digits).
bool Ist_Seiten_Datei(const QString& name)
{
    static const QRegularExpression seite(QStringLiteral("^[0-9]{1,19}_Seite[0-9]{1,10}") +
                                          QRegularExpression::escape(QString::fromUtf16(Seiten_Endung)) +
                                          QStringLiteral("$"));
    static const QRegularExpression früherer_schreiber(QStringLiteral("\\.neu[0-9]+$"));
    if (seite.match(name).hasMatch()) return true;
    if (!name.startsWith(u'.')) return false;
    QString innen = name.mid(1);
    if (Ist_Ausgabe_Neu_Name(name))
        innen.chop(Ausgabe_Neu_Endung.size() + 6);
    else if (const QRegularExpressionMatch m = früherer_schreiber.match(innen); m.hasMatch())
        innen.chop(m.capturedLength());
    else
        return false;
    return seite.match(innen).hasMatch();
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

// A folder of this naming whose lock file nobody holds: its page files go
// while the cleanup holds that file, then the file and the folder. One
// whose lock file is gone was being removed by its run, which ended first
// or whose volume kept copies of what it removed: it goes where it holds
// nothing but those copies. (A run makes its folder and at once its lock
// file in it, before any page; a cleanup that takes the folder in between
// makes that run take another.)
bool Verlassenen_Ordner_Entfernen(const QString& ordner)
{
    struct stat st {};
    if (!Eigener_Ordner(ordner, st)) return false;
    const QByteArray sperre = QFile::encodeName(ordner + u'/' + Seiten_Sperrdatei);
    if (::lstat(sperre.constData(), &st) != 0 && errno == ENOENT) {
        const Ordner_Inhalt inhalt = Ordner_Inhalt_Von(ordner);
        if (inhalt.anderes || !inhalt.nur_reste) return false;
        Seiten_Dateien_Entfernen(inhalt.seiten);
        return ::rmdir(QFile::encodeName(ordner).constData()) == 0;
    }
    const bool frei = Verlassene_Datei_Entfernen(ordner + u'/' + Seiten_Sperrdatei, [&ordner] {
        const Ordner_Inhalt inhalt = Ordner_Inhalt_Von(ordner);
        if (inhalt.anderes) return false;
        Seiten_Dateien_Entfernen(inhalt.seiten);
        return true;
    });
    return frei && ::rmdir(QFile::encodeName(ordner).constData()) == 0;
}

// A folder of the earlier naming, which holds no lock: only one of this
// computer (or naming none), unchanged since before the system started.
bool Früheren_Ordner_Entfernen(const QString& ordner, const QString& computer, int64_t systemstart)
{
    struct stat st {};
    if ((!computer.isEmpty() && computer != Computer_Im_Namen()) || !Eigener_Ordner(ordner, st) || systemstart <= 0 ||
        static_cast<int64_t>(st.st_mtime) >= systemstart)
        return false;
    const Ordner_Inhalt inhalt = Ordner_Inhalt_Von(ordner);
    if (inhalt.anderes) return false;
    Seiten_Dateien_Entfernen(inhalt.seiten);
    return ::rmdir(QFile::encodeName(ordner).constData()) == 0;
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

int Seiten_Ordner_Aufräumen(const QString& path_temp)
{
    if (path_temp.isEmpty()) return 0;
    static const QRegularExpression heutige(QStringLiteral("^Seiten_.+_[A-Za-z0-9]{6}$"));
    static const QRegularExpression frühere(QStringLiteral("^[0-9]{1,10}_Seiten_(?:(.+)_)?[A-Za-z0-9]{6}$"));
    const int64_t systemstart = System_Start_Sekunden();
    int entfernt = 0;
    const QStringList namen = QDir(path_temp).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : namen) {
        const QString ordner = Add_Backslash(path_temp) + name;
        if (heutige.match(name).hasMatch()) {
            entfernt += hier::Verlassenen_Ordner_Entfernen(ordner) ? 1 : 0;
        } else if (const QRegularExpressionMatch m = frühere.match(name); m.hasMatch()) {
            entfernt += hier::Früheren_Ordner_Entfernen(ordner, m.captured(1), systemstart) ? 1 : 0;
        }
    }
    return entfernt;
}
