#include "platform/Ausgabe_Datei.h"

#include "platform/Dateirechte.h"
#include "platform/Namens_Stand.h"
#include "platform/Os_Sperre.h"
#include "platform/System_Fehler.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace hier {

// Copies everything in from its start to its end (never by a reported
// size, which some volumes give short while a file is written) into out.
int Alles_Kopieren(int in, int out)
{
    char puffer[1 << 16];
    off_t stelle = 0;
    for (;;) {
        const ssize_t n = ::pread(in, puffer, sizeof puffer, stelle);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno ? errno : EIO;
        if (n == 0) return 0;
        stelle += n;
        const char* p = puffer;
        ssize_t rest = n;
        while (rest > 0) {
            const ssize_t w = ::write(out, p, static_cast<size_t>(rest));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return w < 0 && errno ? errno : EIO;
            p += w;
            rest -= w;
        }
    }
}

// Gives neu the name ziel where none stands there: never over a file that
// took the name meanwhile (EEXIST). Each way makes the kernel look the name
// up afresh on the volume, past a view's cache (platform/Namens_Stand.h), so
// EEXIST is the volume's answer, not a cache's.
int Ohne_Ersetzen_Benennen(const QByteArray& neu, const QByteArray& ziel)
{
    const QString ziel_name = QFile::decodeName(ziel);
    const int r = ::renameat2(AT_FDCWD, neu.constData(), AT_FDCWD, ziel.constData(), RENAME_NOREPLACE);
    int e = r == 0 ? 0 : errno;
    Name_Aufgefrischt(ziel_name);
    if (e != EINVAL && e != ENOSYS && e != EOPNOTSUPP) return e;
    // A volume without that rename (a FUSE view): a second name, then the
    // first goes. Where the first will not go (a view under load), it is
    // asked once more; a name that still stays is the program's own marked
    // one (Ausgabe_Neu_Anlegen), a second name of the file that a later
    // cleanup takes, while ziel keeps the file.
    if (::link(neu.constData(), ziel.constData()) == 0) {
        Name_Aufgefrischt(ziel_name);
        if (::unlink(neu.constData()) != 0 && errno != ENOENT) ::unlink(neu.constData());
        return 0;
    }
    e = errno;
    Name_Aufgefrischt(ziel_name);
    if (e == EEXIST) return e;
    // Nor hard links (FAT): a plain rename where the name is still free. The
    // failed link has just looked the name up on the volume; only a file
    // another program puts there between this look and the rename would be
    // replaced, on a volume that has neither way.
    struct stat st {};
    if (Name_Befragen(ziel_name, st, false)) return EEXIST;
    return ::rename(neu.constData(), ziel.constData()) == 0 ? 0 : errno;
}

std::function<void(const QString&, Ausgabe_Schritt)>& Eingriff()
{
    static std::function<void(const QString&, Ausgabe_Schritt)> eingriff;
    return eingriff;
}

void Schritt(const QString& ziel, Ausgabe_Schritt s)
{
    if (Eingriff()) Eingriff()(ziel, s);
}

// The new file as a device. Its own buffer, written out by plain write
// calls: every one is checked and the first failure's error number is kept,
// which a buffered QFile reports only as a failed flush without the reason.
class Datei_Gerät final : public QIODevice {
public:
    static constexpr qsizetype Puffer_Größe = 1 << 16;

    int fd = -1;
    int fehler = 0;

    bool Leeren()
    {
        if (fehler) return false;
        const char* p = puffer_.constData();
        qsizetype rest = puffer_.size();
        while (rest > 0) {
            const ssize_t n = ::write(fd, p, static_cast<size_t>(rest));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                fehler = n < 0 && errno ? errno : EIO;
                puffer_.clear();
                return false;
            }
            p += n;
            rest -= n;
        }
        puffer_.clear();
        return true;
    }

    bool seek(qint64 pos) override
    {
        if (!Leeren() || ::lseek(fd, static_cast<off_t>(pos), SEEK_SET) < 0) {
            if (!fehler) fehler = errno ? errno : EIO;
            return false;
        }
        return QIODevice::seek(pos);
    }

    qint64 size() const override
    {
        struct stat st {};
        const qint64 auf_platte = fd >= 0 && ::fstat(fd, &st) == 0 ? static_cast<qint64>(st.st_size) : 0;
        return std::max(auf_platte, pos());
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* daten, qint64 länge) override
    {
        if (fehler) return -1;
        if (puffer_.size() + länge > Puffer_Größe && !Leeren()) return -1;
        if (länge >= Puffer_Größe) {
            puffer_ = QByteArray::fromRawData(daten, static_cast<qsizetype>(länge));
            const bool ok = Leeren();
            puffer_ = QByteArray();
            puffer_.reserve(Puffer_Größe);
            return ok ? länge : -1;
        }
        if (puffer_.capacity() < Puffer_Größe) puffer_.reserve(Puffer_Größe);
        puffer_.append(daten, static_cast<qsizetype>(länge));
        return länge;
    }

private:
    QByteArray puffer_;
};

}  // namespace hier
}  // namespace

struct Ausgabe_Datei::Daten {
    QString ziel;
    Ausgabe_Art art;
    QString wirklich;  // the file replaced: ziel, or what a link there names (Ausgabe_Verweis::Folgen)
    QByteArray neu;    // the new file's name beside it; empty: none
    hier::Datei_Gerät gerät;
    // A second handle of the new file: the lock Gesperrt_Anlegen took stays
    // with it until the file takes the target's name or goes.
    int halter = -1;
    // The file replaced, held until the new one has its name.
    Gehaltene_Datei gehalten;
    int eigener_fehler = 0;  // a failure the writer reported
    Ausgabe_Fehler fehler = Ausgabe_Fehler::Keiner;
    QString grund;
    int nummer = 0;

    bool Verweigern(const QString& warum)
    {
        fehler = Ausgabe_Fehler::Verweigert;
        grund = warum;
        return false;
    }
    bool Fehlgeschlagen(int e)
    {
        fehler = Ausgabe_Fehler::Nicht_Schreibbar;
        nummer = e ? e : EIO;
        grund = Ersetzen_Fehler_Text(nummer, wirklich);
        return false;
    }

    // The target as it stands now: absent, or a regular file the user may
    // write and the caller does not protect. ersetzt: a file stands there.
    bool Beurteilen(bool* ersetzt)
    {
        struct stat st {};
        bool da = Name_Befragen(wirklich, st, false);
        const int warum = da ? 0 : errno;
        // Refused only for what the volume holds now: a view's cache may
        // still show a link or a folder removed through another path.
        if (da && !S_ISREG(st.st_mode) && Im_Ordner_Nachsehen(wirklich).stand == Im_Ordner::Fehlt) da = false;
        if (da) {
            if (S_ISLNK(st.st_mode)) {
                if (art.verweis != Ausgabe_Verweis::Ersetzen)
                    return Verweigern(QStringLiteral("ist eine symbolische Verknüpfung und wird nicht überschrieben."));
                da = false;  // the rename replaces the name, not what it names
            } else if (!S_ISREG(st.st_mode)) {
                return Verweigern(QStringLiteral("ist keine gewöhnliche Datei und wird nicht überschrieben."));
            }
        } else if (warum != ENOENT && warum != 0) {
            return Fehlgeschlagen(warum);
        }
        if (art.schutz) {
            const QString warum = art.schutz(ziel);
            if (!warum.isEmpty()) return Verweigern(warum);
        }
        // The rename would replace it all the same: the folder allows it.
        if (da && !art.wie_neu) {
            const QString warum = Schreibschutz_Grund(wirklich);
            if (!warum.isEmpty()) {
                fehler = Ausgabe_Fehler::Nicht_Schreibbar;
                nummer = Schreibschutz(wirklich);
                grund = warum;
                return false;
            }
        }
        if (ersetzt) *ersetzt = da;
        return true;
    }

    bool Name_Gültig()
    {
        if (ziel.isEmpty() || ziel.endsWith(QLatin1Char('/'))) return Verweigern(QStringLiteral("ist kein Dateiname."));
        return true;
    }

    // The file a link at the target names, where the caller follows links.
    void Wirklich_Bestimmen()
    {
        wirklich = ziel;
        if (art.verweis != Ausgabe_Verweis::Folgen) return;
        const QFileInfo info(ziel);
        if (!info.isSymLink()) return;
        const QString kanonisch = info.canonicalFilePath();
        wirklich = kanonisch.isEmpty() ? info.symLinkTarget() : kanonisch;
    }

    void Wegräumen()
    {
        if (gerät.isOpen()) gerät.close();
        if (gerät.fd >= 0) ::close(gerät.fd);
        gerät.fd = -1;
        if (!neu.isEmpty()) ::unlink(neu.constData());
        neu.clear();
        Freigeben();
    }

    // After a failed step, before the caller tells it: the target as the
    // writer found it, or put back; where it is not, the reason says so.
    void Nachsehen()
    {
        const Gehaltene_Datei::Stand stand = gehalten.Prüfen(wirklich);
        gehalten.Loslassen();
        if (stand == Gehaltene_Datei::Stand::Unverändert ||
            (stand == Gehaltene_Datei::Stand::Andere_Datei && fehler != Ausgabe_Fehler::Nicht_Schreibbar))
            return;
        grund += QStringLiteral("\r\n") + Gehalten_Satz(stand, QString(), gehalten.Gerettet());
    }

    void Freigeben()
    {
        if (halter >= 0) ::close(halter);
        halter = -1;
    }
};

Ausgabe_Datei::Ausgabe_Datei(QString ziel, Ausgabe_Schutz schutz) : d_(std::make_unique<Daten>())
{
    d_->ziel = std::move(ziel);
    d_->art.schutz = std::move(schutz);
}

Ausgabe_Datei::Ausgabe_Datei(QString ziel, Ausgabe_Art art) : d_(std::make_unique<Daten>())
{
    d_->ziel = std::move(ziel);
    d_->art = std::move(art);
}

Ausgabe_Datei::~Ausgabe_Datei() { d_->Wegräumen(); }

bool Ausgabe_Datei::Öffnen()
{
    Daten& d = *d_;
    d.Wegräumen();
    d.fehler = Ausgabe_Fehler::Keiner;
    d.grund.clear();
    d.nummer = d.eigener_fehler = d.gerät.fehler = 0;
    if (!d.Name_Gültig()) return false;
    hier::Schritt(d.ziel, Ausgabe_Schritt::Vor_Öffnen);
    d.Wirklich_Bestimmen();
    bool ersetzt = false;
    if (!d.Beurteilen(&ersetzt)) return false;
    // A name of our own beside the target, locked before any other run can
    // see it there (Ausgabe_Reste_Entfernen).
    const QString ziel = d.ziel;
    QString neu;
    const int fd = Ausgabe_Neu_Anlegen(d.wirklich, neu, [&ziel] { hier::Schritt(ziel, Ausgabe_Schritt::Vor_Sperren); });
    if (fd < 0) return d.Fehlgeschlagen(errno);
    // A lock's side file only says who holds something now: an earlier
    // holder's is never put back.
    if (ersetzt && !d.art.wie_neu) d.gehalten.Halten(d.wirklich);
    d.neu = QFile::encodeName(neu);
    d.gerät.fd = fd;
    d.halter = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    // A replaced file keeps who may read and write it; a project's file is
    // its group's.
    if (ersetzt && !d.art.wie_neu) Rechte_Übernehmen(fd, d.wirklich);
    if (Beim_Projekt(d.wirklich, d.art.projekt)) Rechte_Vom_Projekt(fd, d.art.projekt);
    d.gerät.open(QIODevice::WriteOnly);
    hier::Schritt(d.ziel, Ausgabe_Schritt::Angelegt);
    return true;
}

QString Ausgabe_Verweigerung(const QString& ziel, const Ausgabe_Schutz& schutz)
{
    Ausgabe_Datei::Daten d;
    d.ziel = ziel;
    d.art.schutz = schutz;
    d.wirklich = ziel;
    if (d.Name_Gültig()) d.Beurteilen(nullptr);
    return d.fehler == Ausgabe_Fehler::Verweigert ? d.grund : QString();
}

QString Ausgabe_Ordner_Grund(const QString& ziel)
{
    const QString ordner = QFileInfo(ziel).absolutePath();
    if (::access(QFile::encodeName(ordner).constData(), W_OK | X_OK) == 0) return QString();
    const int e = errno;
    const QString name = QStringLiteral("Der Ordner '") + ordner + QStringLiteral("' ");
    switch (e) {
    case ENOENT: return name + QStringLiteral("besteht nicht.");
    case ENOTDIR: return name + QStringLiteral("ist kein Ordner.");
    case EROFS: return name + QStringLiteral("liegt auf einem schreibgeschützten Datenträger.");
    case EACCES:
    case EPERM: return name + QStringLiteral("ist schreibgeschützt: Sie dürfen darin keine Dateien anlegen.");
    default: return name + QStringLiteral("kann nicht beschrieben werden: ") + System_Error_Text(e);
    }
}

Ausgabe_Fehler Ausgabe_Vorab(const QString& ziel, const Ausgabe_Art& art, QString& grund)
{
    Ausgabe_Datei::Daten d;
    d.ziel = ziel;
    d.art = art;
    d.Wirklich_Bestimmen();
    if (d.Name_Gültig() && d.Beurteilen(nullptr)) {
        if (const QString ordner = Ausgabe_Ordner_Grund(d.wirklich); !ordner.isEmpty()) {
            d.fehler = Ausgabe_Fehler::Nicht_Schreibbar;
            d.grund = ordner;
        }
    }
    grund = d.grund;
    return d.fehler;
}

QString Ausgabe_Meldung(const QString& ziel, Ausgabe_Fehler fehler, const QString& grund)
{
    const QString datei = QStringLiteral("Die Datei '") + ziel + QStringLiteral("' ");
    if (fehler == Ausgabe_Fehler::Verweigert) return datei + grund;
    return datei + QStringLiteral("konnte nicht geschrieben werden:\r\n") + grund;
}

QIODevice& Ausgabe_Datei::Gerät() { return d_->gerät; }

int Ausgabe_Datei::Handle() const { return d_->gerät.fd; }

void Ausgabe_Datei::Schreibfehler(int fehler)
{
    if (!d_->eigener_fehler) d_->eigener_fehler = fehler ? fehler : EIO;
}

QString Ausgabe_Datei::Geräte_Pfad() const
{
    if (d_->gerät.fd < 0) return QString();
    const QString fd_pfad = QStringLiteral("/proc/self/fd/") + QString::number(d_->gerät.fd);
    return QFileInfo::exists(fd_pfad) ? fd_pfad : QFile::decodeName(d_->neu);
}

bool Ausgabe_Datei::Übernehmen()
{
    Daten& d = *d_;
    if (d.gerät.fd < 0) return d.fehler != Ausgabe_Fehler::Keiner ? false : d.Fehlgeschlagen(EBADF);
    int e = 0;
    if (!d.gerät.Leeren())
        e = d.gerät.fehler;
    else if (d.eigener_fehler)
        e = d.eigener_fehler;
    else if (d.art.sichern && ::fsync(d.gerät.fd) != 0)
        e = errno ? errno : EIO;
    d.gerät.close();
    // Some volumes (network ones) report a failed write only here.
    if (::close(d.gerät.fd) != 0 && !e) e = errno ? errno : EIO;
    d.gerät.fd = -1;
    if (e) {
        d.Wegräumen();
        d.Fehlgeschlagen(e);
        d.Nachsehen();
        return false;
    }
    hier::Schritt(d.ziel, Ausgabe_Schritt::Vor_Prüfung);
    if (!d.Beurteilen(nullptr)) {
        d.Wegräumen();
        d.Nachsehen();
        return false;
    }
    hier::Schritt(d.ziel, Ausgabe_Schritt::Vor_Umbenennen);
    if (::rename(d.neu.constData(), QFile::encodeName(d.wirklich).constData()) != 0) {
        e = errno;
        d.Wegräumen();
        d.Fehlgeschlagen(e);
        d.Nachsehen();
        return false;
    }
    d.neu.clear();
    d.Freigeben();
    d.gehalten.Loslassen();
    return true;
}

void Ausgabe_Datei::Verwerfen()
{
    Daten& d = *d_;
    // A write that failed is why the writer gave up.
    const int e = d.gerät.fd >= 0 ? (d.gerät.fehler ? d.gerät.fehler : d.eigener_fehler) : 0;
    d.Wegräumen();
    if (e && d.fehler == Ausgabe_Fehler::Keiner) d.Fehlgeschlagen(e);
    d.Nachsehen();
}

Ausgabe_Fehler Ausgabe_Datei::Fehler() const { return d_->fehler; }

QString Ausgabe_Datei::Grund() const { return d_->grund; }

const QString& Ausgabe_Datei::Ziel() const { return d_->ziel; }

namespace {
namespace hier {

bool Schreiben_In(Ausgabe_Datei& datei, const std::function<bool(QIODevice&)>& schreiben, Ausgabe_Fehler* fehler,
                  QString* grund)
{
    bool ok = datei.Öffnen();
    if (ok && !schreiben(datei.Gerät())) {
        datei.Verwerfen();
        ok = false;
    }
    ok = ok && datei.Übernehmen();
    Ausgabe_Fehler f = datei.Fehler();
    QString g = datei.Grund();
    // A writer that gave up leaves no reason of the file's own.
    if (!ok && f == Ausgabe_Fehler::Keiner) {
        f = Ausgabe_Fehler::Nicht_Schreibbar;
        g = System_Error_Text(EIO);
    }
    if (fehler) *fehler = f;
    if (grund) *grund = g;
    return ok;
}

}  // namespace hier
}  // namespace

bool Ausgabe_Schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben, Ausgabe_Fehler* fehler,
                       QString* grund, const Ausgabe_Schutz& schutz)
{
    Ausgabe_Datei datei(ziel, schutz);
    return hier::Schreiben_In(datei, schreiben, fehler, grund);
}

bool Ausgabe_Schreiben(const QString& ziel, const QByteArray& inhalt, Ausgabe_Fehler* fehler, QString* grund,
                       const Ausgabe_Schutz& schutz)
{
    return Ausgabe_Schreiben(
        ziel, [&inhalt](QIODevice& g) { return g.write(inhalt) == inhalt.size(); }, fehler, grund, schutz);
}

bool Ausgabe_Schreiben(const QString& ziel, const Ausgabe_Art& art, const std::function<bool(QIODevice&)>& schreiben,
                       QString* grund, Ausgabe_Fehler* fehler)
{
    Ausgabe_Datei datei(ziel, art);
    return hier::Schreiben_In(datei, schreiben, fehler, grund);
}

bool Ausgabe_Schreiben(const QString& ziel, const Ausgabe_Art& art, const QByteArray& inhalt, QString* grund,
                       Ausgabe_Fehler* fehler)
{
    return Ausgabe_Schreiben(
        ziel, art, [&inhalt](QIODevice& g) { return g.write(inhalt) == inhalt.size(); }, grund, fehler);
}

namespace {
namespace hier {

// ".<name>.korvat-neu" and six digits, in the earlier naming alone, now with
// "-" and the check: the parts, or false.
bool Neu_Name_Teilen(const QString& name, QString* ziel, QString* ohne_prüfung, bool* geprüft)
{
    static const QRegularExpression form(QStringLiteral("^\\.(.+)") + QRegularExpression::escape(Ausgabe_Neu_Endung) +
                                         QStringLiteral("[0-9]{6}(-[0-9a-f]{8})?$"));
    const QRegularExpressionMatch m = form.match(name);
    if (!m.hasMatch()) return false;
    if (ziel) *ziel = m.captured(1);
    if (ohne_prüfung) *ohne_prüfung = m.hasCaptured(2) ? name.left(m.capturedStart(2)) : name;
    if (geprüft) *geprüft = m.hasCaptured(2);
    return true;
}

// The check a name of the program's making carries: taken over the rest of
// the name, so it holds however the volume numbers its files.
QString Prüfung(const QString& ohne_prüfung)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QByteArrayView("KORVAT 1610 neue Datei\n"));
    h.addData(ohne_prüfung.toUtf8());
    return QString::fromLatin1(h.result().toHex().left(8));
}

QString Sechs_Ziffern(uint64_t zahl) { return QStringLiteral("%1").arg(zahl % 1000000, 6, 10, QLatin1Char('0')); }

}  // namespace hier
}  // namespace

bool Ist_Ausgabe_Neu_Name(const QString& name) { return hier::Neu_Name_Teilen(name, nullptr, nullptr, nullptr); }

QString Ausgabe_Neu_Ziel(const QString& name)
{
    QString ziel;
    return hier::Neu_Name_Teilen(name, &ziel, nullptr, nullptr) ? ziel : QString();
}

QString Ausgabe_Neu_Name(const QString& ziel)
{
    const QFileInfo info(ziel);
    const QString ohne_prüfung = QStringLiteral(".") + info.fileName() + Ausgabe_Neu_Endung +
                                 hier::Sechs_Ziffern(QRandomGenerator::global()->bounded(1000000));
    return info.absolutePath() + u'/' + ohne_prüfung + u'-' + hier::Prüfung(ohne_prüfung);
}

int Ausgabe_Neu_Anlegen(const QString& ziel, QString& name, const std::function<void()>& vor_sperren)
{
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = Ausgabe_Neu_Name(ziel);
        const int fd = Gesperrt_Anlegen(name, 0666, vor_sperren);
        if (fd < 0 && errno == EEXIST) continue;
        return fd;
    }
    errno = EEXIST;
    return -1;
}

bool Ist_Ausgabe_Rest(const QString& pfad, int64_t jetzt)
{
    const QString name = QFileInfo(pfad).fileName();
    QString ohne_prüfung;
    bool geprüft = false;
    if (!hier::Neu_Name_Teilen(name, nullptr, &ohne_prüfung, &geprüft)) return false;
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The earlier naming bore the last six digits of the file's inode number.
    if (geprüft ? name.right(8) != hier::Prüfung(ohne_prüfung)
                : name.right(6) != hier::Sechs_Ziffern(static_cast<uint64_t>(st.st_ino)))
        return false;
    // Its last write lies back (a writer at work writes, however slowly).
    return jetzt - static_cast<int64_t>(st.st_mtime) >= Reste_Alter_Sekunden;
}

int Ausgabe_Reste_Entfernen(const QString& ordner, int64_t jetzt)
{
    if (ordner.isEmpty()) return 0;
    if (jetzt < 0) jetzt = static_cast<int64_t>(::time(nullptr));
    int entfernt = 0;
    QDirIterator it(ordner, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString pfad = it.filePath();
        if (!Ist_Ausgabe_Rest(pfad, jetzt)) continue;
        // Judged again while the cleanup holds it: the same file still.
        if (Verlassene_Datei_Entfernen(pfad, [&pfad, jetzt] { return Ist_Ausgabe_Rest(pfad, jetzt); })) ++entfernt;
    }
    return entfernt;
}

void Ausgabe_Eingriff_Setzen(std::function<void(const QString&, Ausgabe_Schritt)> eingriff)
{
    hier::Eingriff() = std::move(eingriff);
}

namespace {
namespace hier {

// A new file under ziel with what quelle holds, locked from before it has
// a name, given the name only where none stands there. 0 (fd: its
// descriptor), EEXIST where a file stands under the name (the volume's
// answer), else why no copy could be put there; kept: the new file's name
// where the copy is whole but could not take the name (it stays).
int Zurücklegen(int quelle, const QString& ziel, int& fd, QString* kept)
{
    QString neu;
    fd = Ausgabe_Neu_Anlegen(ziel, neu);
    if (fd < 0) return errno ? errno : EIO;
    const QByteArray neu_name = QFile::encodeName(neu);
    // Who may read and write it stays as it was.
    Rechte_Übernehmen(fd, QStringLiteral("/proc/self/fd/") + QString::number(quelle));
    int e = Alles_Kopieren(quelle, fd);
    if (!e && ::fsync(fd) != 0) e = errno ? errno : EIO;
    const bool ganz = !e;
    if (!e) e = Ohne_Ersetzen_Benennen(neu_name, QFile::encodeName(ziel));
    if (e) {
        if (ganz && e != EEXIST && kept)
            *kept = neu;
        else
            ::unlink(neu_name.constData());
        ::close(fd);
        fd = -1;
    }
    return e;
}

}  // namespace hier
}  // namespace

Gehaltene_Datei::~Gehaltene_Datei() { Loslassen(); }

bool Gehaltene_Datei::Halten(const QString& pfad)
{
    Loslassen();
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void Gehaltene_Datei::Loslassen()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

Gehaltene_Datei::Stand Gehaltene_Datei::Prüfen(const QString& pfad, const QString& ersatz, int* neu_fd)
{
    if (neu_fd) *neu_fd = -1;
    gerettet_.clear();
    if (fd_ < 0) return Stand::Unverändert;
    struct stat gehalten {};
    if (::fstat(fd_, &gehalten) != 0) return Stand::Unverändert;
    // Which file the name leads to, once the volume was asked whether it
    // leads to one: the held one, or another (a link that names nothing
    // too), never the held file that a cache still shows there.
    auto welche = [&]() {
        struct stat benannt {};
        if (Name_Befragen(pfad, benannt))
            return benannt.st_dev == gehalten.st_dev && benannt.st_ino == gehalten.st_ino ? Stand::Unverändert
                                                                                          : Stand::Andere_Datei;
        return errno == ENOENT && !Name_Befragen(pfad, benannt, false) ? Stand::Verloren : Stand::Andere_Datei;
    };
    // The question is put to the volume itself, not to a view's cache
    // (platform/Namens_Stand.h): the held bytes, written whole beside the
    // name, are given the name where none stands there. So a name a view
    // emptied is filled again before anything is told, and EEXIST says that
    // a file stands there now.
    int fd = -1;
    Stand stand = Stand::Wiederhergestellt;
    int e = hier::Zurücklegen(fd_, pfad, fd, &gerettet_);
    if (e && e != EEXIST && !ersatz.isEmpty()) {
        const int quelle = ::open(QFile::encodeName(ersatz).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (quelle >= 0) {
            e = hier::Zurücklegen(quelle, pfad, fd, gerettet_.isEmpty() ? &gerettet_ : nullptr);
            ::close(quelle);
            stand = Stand::Aus_Ersatz;
        }
    }
    if (!e) {
        if (neu_fd)
            *neu_fd = fd;
        else
            ::close(fd);
    } else if (e == EEXIST) {
        stand = welche();
        // Taken and gone again meanwhile: no file under the name.
        if (stand == Stand::Verloren && Im_Ordner_Nachsehen(pfad).stand == Im_Ordner::Da) stand = Stand::Andere_Datei;
    } else {
        // No copy could be put there (a full volume): the folder's listing
        // says whether the name is there; which file it leads to, a cache
        // may then still answer from before. A folder that cannot be read
        // leaves the name itself to be asked, and one that cannot be
        // searched either tells nothing of the file.
        struct stat benannt {};
        switch (Im_Ordner_Nachsehen(pfad).stand) {
        case Im_Ordner::Fehlt: stand = Stand::Verloren; break;
        case Im_Ordner::Da:
            stand = welche();
            if (stand == Stand::Verloren) stand = Stand::Andere_Datei;
            break;
        case Im_Ordner::Unbekannt:
            stand = !Name_Befragen(pfad, benannt, false) && errno != ENOENT ? Stand::Unverändert : welche();
            break;
        }
    }
    // A whole copy left beside the name is kept only where the bytes have
    // no other place.
    if (stand != Stand::Verloren && !gerettet_.isEmpty()) {
        ::unlink(QFile::encodeName(gerettet_).constData());
        gerettet_.clear();
    }
    return stand;
}

bool Gehaltene_Datei::Sichern_Nach(const QString& ziel)
{
    if (fd_ < 0) return false;
    QString neu;
    const int fd = Ausgabe_Neu_Anlegen(ziel, neu);
    if (fd < 0) return false;
    const QByteArray neu_name = QFile::encodeName(neu);
    Rechte_Übernehmen(fd, QStringLiteral("/proc/self/fd/") + QString::number(fd_));
    const bool ok = hier::Alles_Kopieren(fd_, fd) == 0 && ::fsync(fd) == 0 &&
                    ::rename(neu_name.constData(), QFile::encodeName(ziel).constData()) == 0;
    if (!ok) ::unlink(neu_name.constData());
    ::close(fd);
    return ok;
}

QString Gehalten_Satz(Gehaltene_Datei::Stand stand, const QString& ersatz, const QString& gerettet)
{
    switch (stand) {
    case Gehaltene_Datei::Stand::Unverändert: return QString();
    case Gehaltene_Datei::Stand::Wiederhergestellt:
        return QStringLiteral(
            "Die bisherige Datei war danach nicht mehr unter ihrem Namen zu finden; "
            "sie wurde unverändert wiederhergestellt.");
    case Gehaltene_Datei::Stand::Aus_Ersatz:
        return QStringLiteral(
                   "Die bisherige Datei war danach nicht mehr unter ihrem Namen zu finden; "
                   "sie wurde aus '") +
               ersatz + QStringLiteral("' wiederhergestellt.");
    case Gehaltene_Datei::Stand::Andere_Datei:
        return QStringLiteral("Unter ihrem Namen steht inzwischen eine andere Datei; sie wurde nicht verändert.");
    case Gehaltene_Datei::Stand::Verloren:
        return QStringLiteral(
                   "Die bisherige Datei ist nicht mehr unter ihrem Namen zu finden und konnte nicht "
                   "wiederhergestellt werden.") +
               (gerettet.isEmpty() ? QString()
                                   : QStringLiteral(" Ihr Inhalt steht in '") + gerettet + QStringLiteral("'."));
    }
    return QString();
}
