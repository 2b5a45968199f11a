/*
 * Writes a file under a random name beside its target and puts it in place with one rename. Öffnen
 * judges the target and creates the new file, the caller fills it through Gerät or Geräte_Pfad,
 * and Übernehmen flushes, syncs, judges again and renames. The state lies in Daten, where fd and
 * neu tell what still has to be cleaned up, and fehler and grund outlive that cleanup so that the
 * caller can ask afterwards. Ausgabe_Schreiben runs the whole sequence in one call.
 */
#include "common/Ausgabe_Datei.h"

#include "platform/Dateirechte.h"
#include "platform/System_Fehler.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A static inside a function is built on first use, so the hook can be set even while other static
// objects are still being initialised.
std::function<void(const QString&, Ausgabe_Schritt)>& Eingriff()
{
    static std::function<void(const QString&, Ausgabe_Schritt)> eingriff;
    return eingriff;
}

void Schritt(const QString& ziel, Ausgabe_Schritt s)
{
    if (Eingriff()) Eingriff()(ziel, s);
}

}  // namespace

struct Ausgabe_Datei::Daten {
    QString ziel;
    Ausgabe_Schutz schutz;
    QByteArray neu;  // the new file's name beside the target; empty: none
    // At least 0 exactly while the new file is open. datei only borrows this descriptor, so
    // closing it is up to Wegräumen and Übernehmen.
    int fd = -1;
    QFile datei;
    Ausgabe_Fehler fehler = Ausgabe_Fehler::Keiner;
    QString grund;

    bool Verweigern(const QString& warum)
    {
        fehler = Ausgabe_Fehler::Verweigert;
        grund = warum;
        return false;
    }
    // Takes an errno value; 0 becomes EIO, so that a failure never carries the text for success.
    bool Fehlgeschlagen(int e)
    {
        fehler = Ausgabe_Fehler::Nicht_Schreibbar;
        grund = System_Error_Text(e ? e : EIO);
        return false;
    }

    // The target as it stands now: absent, or a regular file the user may
    // write and the caller does not protect. ersetzt: a file stands there.
    bool Beurteilen(bool* ersetzt)
    {
        // lstat looks at the link itself. With stat, a link that names nothing would answer ENOENT
        // and pass as an absent target.
        struct stat st {};
        const QByteArray name = QFile::encodeName(ziel);
        const bool da = ::lstat(name.constData(), &st) == 0;
        if (da) {
            if (S_ISLNK(st.st_mode))
                return Verweigern(QStringLiteral("ist eine symbolische Verknüpfung und wird nicht überschrieben."));
            if (!S_ISREG(st.st_mode))
                return Verweigern(QStringLiteral("ist keine gewöhnliche Datei und wird nicht überschrieben."));
        } else if (errno != ENOENT) {
            // Only ENOENT means that the target is absent. After another error, such as a folder
            // that may not be searched, nothing is known about it, so the judgement fails.
            return Fehlgeschlagen(errno);
        }
        if (schutz) {
            const QString warum = schutz(ziel);
            if (!warum.isEmpty()) return Verweigern(warum);
        }
        // The rename would replace it all the same: the folder allows it.
        if (const int e = da ? Schreibschutz(ziel) : 0) {
            fehler = Ausgabe_Fehler::Nicht_Schreibbar;
            grund = e == EROFS ? System_Error_Text(e) : QStringLiteral("Die Datei ist schreibgeschützt.");
            return false;
        }
        if (ersetzt) *ersetzt = da;
        return true;
    }

    bool Name_Gültig()
    {
        if (ziel.isEmpty() || ziel.endsWith(QLatin1Char('/'))) return Verweigern(QStringLiteral("ist kein Dateiname."));
        return true;
    }

    // May be called at any point and repeatedly: fd and neu are reset, so a second call finds
    // nothing to close or unlink. fehler and grund stay untouched.
    void Wegräumen()
    {
        if (datei.isOpen()) datei.close();
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (!neu.isEmpty()) ::unlink(neu.constData());
        neu.clear();
    }
};

Ausgabe_Datei::Ausgabe_Datei(QString ziel, Ausgabe_Schutz schutz) : d_(std::make_unique<Daten>())
{
    d_->ziel = std::move(ziel);
    d_->schutz = std::move(schutz);
}

Ausgabe_Datei::~Ausgabe_Datei() { d_->Wegräumen(); }

bool Ausgabe_Datei::Öffnen()
{
    Daten& d = *d_;
    // A second Öffnen drops the unfinished file of the first and starts with a clean error state.
    d.Wegräumen();
    d.fehler = Ausgabe_Fehler::Keiner;
    d.grund.clear();
    if (!d.Name_Gültig()) return false;
    Schritt(d.ziel, Ausgabe_Schritt::Vor_Öffnen);
    bool ersetzt = false;
    if (!d.Beurteilen(&ersetzt)) return false;
    // A name of our own beside the target, never one that exists already.
    const QFileInfo info(d.ziel);
    const QByteArray stamm =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".neu"));
    for (int versuch = 0; versuch < 100 && d.fd < 0; ++versuch) {
        d.neu = stamm + QByteArray::number(QRandomGenerator::global()->bounded(1000000));
        do {
            // O_EXCL fails when the name exists in any form, even as a link, so no foreign file is
            // opened here. Only EEXIST leads to another random name; other errors would meet the
            // next name as well.
            d.fd = ::open(d.neu.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        } while (d.fd < 0 && errno == EINTR);
        if (d.fd < 0 && errno != EEXIST) break;
    }
    if (d.fd < 0) {
        // errno is saved before another call can change it. neu is emptied because the last name
        // tried was not created here, and Wegräumen would unlink whatever stands under it.
        const int e = errno;
        d.neu.clear();
        return d.Fehlgeschlagen(e);
    }
    // A replaced file keeps who may read and write it.
    if (ersetzt) Rechte_Übernehmen(d.fd, d.ziel);
    if (!d.datei.open(d.fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        d.Wegräumen();
        return d.Fehlgeschlagen(EIO);
    }
    Schritt(d.ziel, Ausgabe_Schritt::Angelegt);
    return true;
}

QString Ausgabe_Verweigerung(const QString& ziel, const Ausgabe_Schutz& schutz)
{
    // No file is created: Daten is used for the judgement alone, with fd at -1 and neu empty.
    Ausgabe_Datei::Daten d;
    d.ziel = ziel;
    d.schutz = schutz;
    if (d.Name_Gültig()) d.Beurteilen(nullptr);
    return d.fehler == Ausgabe_Fehler::Verweigert ? d.grund : QString();
}

QFileDevice& Ausgabe_Datei::Gerät() { return d_->datei; }

QString Ausgabe_Datei::Geräte_Pfad() const
{
    // Through /proc the path leads to the open descriptor; without /proc only the name beside the
    // target is left.
    if (d_->fd < 0) return QString();
    const QString fd_pfad = QStringLiteral("/proc/self/fd/") + QString::number(d_->fd);
    return QFileInfo::exists(fd_pfad) ? fd_pfad : QFile::decodeName(d_->neu);
}

bool Ausgabe_Datei::Übernehmen()
{
    Daten& d = *d_;
    // Without an open file, the reason of a failed Öffnen is kept. If there is none, as after
    // Verwerfen or a second Übernehmen, the answer is EBADF.
    if (d.fd < 0) return d.fehler != Ausgabe_Fehler::Keiner ? false : d.Fehlgeschlagen(EBADF);
    // Qt's buffer has to reach the descriptor before fsync, which knows only what the system has
    // been given. Closing datei leaves fd open for it.
    bool ok = d.datei.flush() && d.datei.error() == QFileDevice::NoError;
    int e = ok ? 0 : EIO;
    d.datei.close();
    if (ok && ::fsync(d.fd) != 0) {
        ok = false;
        e = errno;
    }
    if (::close(d.fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    // Set even if close failed: the descriptor must not be closed a second time, since its number
    // may by then belong to another file.
    d.fd = -1;
    if (!ok) {
        d.Wegräumen();
        return d.Fehlgeschlagen(e);
    }
    Schritt(d.ziel, Ausgabe_Schritt::Vor_Prüfung);
    if (!d.Beurteilen(nullptr)) {
        d.Wegräumen();
        return false;
    }
    Schritt(d.ziel, Ausgabe_Schritt::Vor_Umbenennen);
    if (::rename(d.neu.constData(), QFile::encodeName(d.ziel).constData()) != 0) {
        e = errno;
        d.Wegräumen();
        return d.Fehlgeschlagen(e);
    }
    // The new name no longer exists after the rename; emptied, it gives the destructor nothing to
    // remove.
    d.neu.clear();
    return true;
}

void Ausgabe_Datei::Verwerfen() { d_->Wegräumen(); }

Ausgabe_Fehler Ausgabe_Datei::Fehler() const { return d_->fehler; }

QString Ausgabe_Datei::Grund() const { return d_->grund; }

const QString& Ausgabe_Datei::Ziel() const { return d_->ziel; }

bool Ausgabe_Schreiben(const QString& ziel, const std::function<bool(QIODevice&)>& schreiben,
                       Ausgabe_Fehler* fehler, QString* grund, const Ausgabe_Schutz& schutz)
{
    Ausgabe_Datei datei(ziel, schutz);
    bool ok = datei.Öffnen();
    // Übernehmen is skipped when the writer answers false, so half a content never reaches the
    // target.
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

bool Ausgabe_Schreiben(const QString& ziel, const QByteArray& inhalt, Ausgabe_Fehler* fehler, QString* grund,
                       const Ausgabe_Schutz& schutz)
{
    return Ausgabe_Schreiben(
        ziel, [&inhalt](QIODevice& g) { return g.write(inhalt) == inhalt.size(); }, fehler, grund, schutz);
}

void Ausgabe_Eingriff_Setzen(std::function<void(const QString&, Ausgabe_Schritt)> eingriff)
{
    Eingriff() = std::move(eingriff);
}
