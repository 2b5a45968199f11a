#include "project/Projekt_Speichern.h"

#include "common/Codepage.h"
#include "common/Dateien.h"
#include "common/Dienste.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Str.h"
#include "common/Umgebung.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Datei_Lesen.h"
#include "platform/Dateirechte.h"
#include "platform/Namens_Stand.h"
#include "platform/Os_Sperre.h"
#include "platform/System_Fehler.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projektdatei.h"
#include "project/Seitendateien.h"
#include "project/Zeichen_Pruefung.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace hier {

bool Ohne_Datei(const Projekt& projekt) { return projekt.Massen_Datei.isEmpty() || projekt.Massen_Datei == Ohne_Namen; }

// Writes everything to fd. 0 on success, else the system's error number.
int Alles_Schreiben(int fd, const char* p, qsizetype rest)
{
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(rest));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno ? errno : EIO;
        }
        p += n;
        rest -= n;
    }
    return 0;
}

// Writes the project file into fd piece by piece and syncs it to the disk.
// 0 on success, else the system's error number.
int Schreiben_Und_Sichern(Speicher_Schritte& schritte, int fd, const Projekt& projekt,
                          const Projektdatei_Ansicht& ansicht, const QString& version_text)
{
    int fehler = 0;
    auto schreiben = [&schritte, fd, &fehler](const char* p, qsizetype rest) {
        fehler = schritte.Schreiben(fd, p, rest);
        return fehler == 0;
    };
    Projektdatei_Schreiben(projekt, ansicht, version_text, schreiben);
    if (!fehler) fehler = schritte.Datei_Sichern(fd);
    return fehler;
}

// A copy of quelle beside ziel under a name of the one writer's naming, for
// volumes without hard links: written whole and synced before anything
// gives way to it. 0 (neu: its name) or the system's error number; a copy
// cut off (a full volume) goes, one a killed run cut off stays marked for
// a later cleanup (Ausgabe_Reste_Entfernen).
int Kopie_Anlegen(Speicher_Schritte& schritte, const QString& quelle, const QString& ziel, QString& neu)
{
    const int in = ::open(QFile::encodeName(quelle).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    const int out = Ausgabe_Neu_Anlegen(ziel, neu);
    if (out < 0) {
        const int e = errno;
        ::close(in);
        neu.clear();
        return e;
    }
    Rechte_Übernehmen(out, quelle);
    int fehler = 0;
    char puffer[1 << 16];
    // To the end of the file, whatever size the volume reports.
    for (;;) {
        const ssize_t n = ::read(in, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fehler = errno ? errno : EIO;
        if (n <= 0) break;
        if ((fehler = schritte.Schreiben(out, puffer, n)) != 0) break;
    }
    if (!fehler) fehler = schritte.Datei_Sichern(out);
    ::close(in);
    ::close(out);
    if (fehler) {
        ::unlink(QFile::encodeName(neu).constData());
        neu.clear();
    }
    return fehler;
}

// The successor of the backup: a second name of the project file (or,
// where the volume has no hard links, a copy) beside the backup, made while
// the file keeps its own name. The previous backup stands until the save
// stands; then the successor is renamed over it in one step. 0 on success,
// else the system's error number.
int Nachfolger_Anlegen(Speicher_Schritte& schritte, const QString& datei, const QString& backup, QString& nachfolger)
{
    for (int versuch = 0; versuch < 100; ++versuch) {
        const QString name = Ausgabe_Neu_Name(backup);
        const int e = schritte.Verknüpfen(datei, name);
        if (e == 0) {
            nachfolger = name;
            return 0;
        }
        if (e == EEXIST) continue;
        if (e != EPERM && e != EXDEV && e != EOPNOTSUPP && e != EMLINK && e != ENOSYS) return e;
        return Kopie_Anlegen(schritte, datei, backup, nachfolger);
    }
    return EEXIST;
}

// The file a save replaces: the project file, or the file it links to.
QString Ziel_Von(const QString& datei)
{
    const QFileInfo info(datei);
    if (!info.isSymLink()) return datei;
    const QString ziel = info.canonicalFilePath();
    return ziel.isEmpty() ? info.symLinkTarget() : ziel;
}

// What became of the project file under its name since this program last
// read or wrote it, asked of the volume itself (a view's cache answers
// from before: platform/Namens_Stand.h): "ist ..." or "wurde ...", empty
// where it is still that file (or none was read or written under datei).
QString Datei_Geändert_Satz(const Projekt_Umfeld& u, const QString& datei, bool& entfernt)
{
    const Projekt_Datei_Stand& stand = u.Projekt_Stand;
    entfernt = false;
    if (!stand.Stempel.Gültig || !Gleiche_Datei(stand.Datei, datei)) return QString();
    const QString ziel = Ziel_Von(datei);
    const Datei_Stempel jetzt =
        Im_Ordner_Nachsehen(ziel).stand == Im_Ordner::Fehlt ? Datei_Stempel{} : Stempel_Von(ziel);
    if (jetzt == stand.Stempel) return QString();
    const QString seit =
        stand.Gespeichert ? QStringLiteral("seit dem letzten Speichern") : QStringLiteral("seit dem Öffnen");
    if (!jetzt.Gültig) {
        entfernt = true;
        return QStringLiteral("ist ") + seit + QStringLiteral(" gelöscht, umbenannt oder verschoben worden.");
    }
    if (jetzt.Gerät != stand.Stempel.Gerät || jetzt.Knoten != stand.Stempel.Knoten)
        return QStringLiteral("wurde ") + seit + QStringLiteral(" durch eine andere Datei ersetzt.");
    const QString geändert = QStringLiteral("wurde ") + seit + QStringLiteral(" von einem anderen Programm geändert: ");
    if (jetzt.Größe != stand.Stempel.Größe)
        return geändert + QStringLiteral("sie hat jetzt ") + QString::number(jetzt.Größe) + QStringLiteral(" statt ") +
               QString::number(stand.Stempel.Größe) + QStringLiteral(" Bytes.");
    return geändert + QStringLiteral("zuletzt am ") +
           QDateTime::fromMSecsSinceEpoch(jetzt.Zeit_ns / 1000000)
               .toString(QStringLiteral("dd.MM.yyyy 'um' hh:mm:ss")) +
           QStringLiteral(".");
}

// A project file replaced, changed or removed under its name since this
// program read or wrote it is another's work: the window asks before the
// save writes it (naming what happened), the batch run writes nothing. True:
// the save may go on.
bool Geänderte_Datei_Bestätigt(Projekt_Umfeld& u, const QString& datei)
{
    u.Datei_Geändert = false;
    bool entfernt = false;
    const QString was = Datei_Geändert_Satz(u, datei, entfernt);
    if (was.isEmpty()) return true;
    const QString text = QStringLiteral("Die Massen-Datei") + Crlf + Crlf + QLatin1Char('\'') + datei +
                         QLatin1Char('\'') + Crlf + Crlf + was;
    if (u.Batch_Modus) {
        Show_Message(u.messages, Msg::OK + Msg::Kritisch,
                     text + Crlf + Crlf + QStringLiteral("Es wurde nichts gespeichert."), QStringLiteral("Speichern"));
        u.Datei_Geändert = true;
        return false;
    }
    const QString frage = entfernt ? QStringLiteral("Möchten Sie das Projekt wieder unter diesem Namen speichern?")
                                   : QStringLiteral("Möchten Sie sie mit dem geöffneten Projekt überschreiben?");
    const QString antwort = Show_Message(u.messages, Msg::Ja_Nein + Msg::Frage + (entfernt ? 0 : Msg::Zweiter),
                                         text + Crlf + Crlf + frage, QStringLiteral("Speichern"));
    Wait_Events(10);
    return antwort == Antwort::Ja;
}

// The renames of a save reach the disk together with the folder entry.
int Ordner_Sichern(const QString& datei)
{
    const QByteArray ordner = QFile::encodeName(QFileInfo(datei).absolutePath());
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int fehler = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    return fehler;
}

// What became of the file that stood under the project's name, in the
// words of the failed save's message: said only as it is.
QString Stand_Satz(Gehaltene_Datei::Stand stand, bool gab_datei, const QString& backup, bool backup_gesichert,
                   const QString& gerettet)
{
    const QString bisher = QStringLiteral("Die bisher gespeicherte Datei ");
    switch (stand) {
    case Gehaltene_Datei::Stand::Unverändert:
        // A first save or a save under a new name has no earlier file to
        // speak of.
        if (!gab_datei) return QStringLiteral("Unter diesem Namen wurde keine Datei angelegt.");
        break;
    case Gehaltene_Datei::Stand::Wiederhergestellt:
    // The replacement is the backup's successor, which holds the same bytes.
    case Gehaltene_Datei::Stand::Aus_Ersatz:
        return bisher + QStringLiteral("war danach nicht mehr unter ihrem Namen zu finden; sie wurde unverändert ") +
               QStringLiteral("wiederhergestellt.");
    case Gehaltene_Datei::Stand::Andere_Datei:
        return QStringLiteral("Unter dem Namen steht inzwischen eine andere Datei, die ein anderes Programm dort ") +
               QStringLiteral("abgelegt hat; sie wurde nicht verändert.") +
               (backup_gesichert ? Crlf + bisher + QStringLiteral("steht als '") + backup + QStringLiteral("'.")
                                 : QString());
    case Gehaltene_Datei::Stand::Verloren:
        return bisher + QStringLiteral("ist nicht mehr unter ihrem Namen zu finden und konnte nicht ") +
               QStringLiteral("wiederhergestellt werden.") +
               (backup_gesichert
                    ? Crlf + QStringLiteral("Ihr Inhalt steht in der Sicherung '") + backup + QStringLiteral("'.")
                : !gerettet.isEmpty() ? Crlf + QStringLiteral("Ihr Inhalt steht in '") + gerettet + QStringLiteral("'.")
                                      : QString());
    }
    return bisher + QStringLiteral("bleibt unverändert.");
}

void Speichern_Fehler(Projekt_Umfeld& u, const QString& datei, const QString& grund, const QString& stand)
{
    Show_Message(u.messages, Msg::OK + Msg::Kritisch,
                 QStringLiteral("Die Massen-Datei") + Crlf + Crlf + QLatin1Char('\'') + datei + QLatin1Char('\'') +
                     Crlf + Crlf + QStringLiteral("konnte nicht gespeichert werden:") + Crlf + grund + Crlf + Crlf +
                     stand,
                 QStringLiteral("Speichern"));
}

// A backup the user may not write stays as it is, and so does the project:
// the save ends as where the backup cannot be deleted. A link in its place
// is no backup and goes.
bool Sicherung_Geschützt(Projekt_Umfeld& u, const QString& backup)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(backup).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (Schreibschutz(backup) == 0) return false;
    Show_Message(u.messages, Msg::OK + Msg::Kritisch,
                 QStringLiteral("Die Temporär-Datei '") + backup + QStringLiteral("' konnte nicht gelöscht werden!") +
                     Crlf + Crlf + QStringLiteral("Sie ist schreibgeschützt. Die bisher gespeicherte Massen-Datei ") +
                     QStringLiteral("bleibt unverändert."),
                 QStringLiteral("Löschen"));
    return true;
}

// Writes the file and puts it in place. At every moment a complete project
// stands under the project's name: the new file is written and synced under
// a name of its own, the backup's successor becomes a second name of the
// current file, and only then does the new file replace it in one step;
// the successor replaces the previous backup after that, so a save that
// fails leaves the backup as it was. The new file is locked before it takes
// the name, so the project is never unlocked.
bool Datei_Schreiben(Projekt_Umfeld& u, const QString& datei)
{
    const Projekt& projekt = u.projekt;
    // The view state as the document holds it (the window has committed
    // its edits before the save began).
    const Projektdatei_Ansicht ansicht = u.dokument.Ansicht();

    const QString ziel = Ziel_Von(datei);
    const QString backup = Change_Extension(datei, QStringLiteral("XXX"));
    if (Sicherung_Geschützt(u, backup)) return false;
    Speicher_Schritte system;
    Speicher_Schritte& schritte = u.Speicher ? *u.Speicher : system;
    QString neu;
    int fd = -1;
    QString nachfolger;
    // The file under the name now, held until the new one has its place:
    // a step that fails after the name was taken from it (a FUSE view moves
    // an open file aside before a rename over it and keeps it so when the
    // rename fails) puts it back before anything is told.
    Gehaltene_Datei gehalten;
    // A failure: the new file and the backup's successor go; the project
    // file, or its bytes put back, the backup and the lock stay.
    auto fehlgeschlagen = [&](int grund) {
        if (fd >= 0) ::close(fd);
        if (!neu.isEmpty()) ::unlink(QFile::encodeName(neu).constData());
        int zurück = -1;
        const Gehaltene_Datei::Stand stand = gehalten.Prüfen(ziel, nachfolger, &zurück);
        bool backup_gesichert = false;
        // The held bytes are kept where another file took their name or
        // they could not be put back: in the backup, by its successor.
        if (stand == Gehaltene_Datei::Stand::Andere_Datei || stand == Gehaltene_Datei::Stand::Verloren) {
            backup_gesichert = !nachfolger.isEmpty() ? schritte.Sicherung_Ersetzen(nachfolger, backup) == 0
                                                     : gehalten.Sichern_Nach(backup);
            if (backup_gesichert) nachfolger.clear();
        }
        if (!nachfolger.isEmpty()) ::unlink(QFile::encodeName(nachfolger).constData());
        QString gerettet = gehalten.Gerettet();
        if (backup_gesichert && !gerettet.isEmpty()) {
            ::unlink(QFile::encodeName(gerettet).constData());
            gerettet.clear();
        }
        // The file put back holds what the program last read or wrote.
        struct stat zurückgelegt {};
        if (zurück >= 0 && Gleiche_Datei(u.Projekt_Stand.Datei, datei) && ::fstat(zurück, &zurückgelegt) == 0)
            u.Projekt_Stand.Stempel = Stempel_Aus(zurückgelegt);
        // The project is held by the file put back, as by a save's new file.
        if (zurück >= 0 && u.sperre.Holds(datei))
            Lock_Moved_To(u.sperre, datei, zurück);
        else if (zurück >= 0)
            ::close(zurück);
        Speichern_Fehler(u, datei, Ersetzen_Fehler_Text(grund ? grund : EIO, ziel),
                         Stand_Satz(stand, gehalten.Gehalten(), backup, backup_gesichert, gerettet));
        return false;
    };
    // A folder with the sticky bit lets only the owner replace another
    // user's file: the rename would fail at the end, and what the save made
    // before it (a second name of that user's file) the user could not
    // remove. Nothing is made.
    gehalten.Halten(ziel);
    if (const int e = Ersetzen_Verboten(ziel)) return fehlgeschlagen(e);
    // A folder in the backup's place would take no successor once the save
    // stood: the save ends before it writes anything.
    struct stat b {};
    if (::lstat(QFile::encodeName(backup).constData(), &b) == 0 && S_ISDIR(b.st_mode)) return fehlgeschlagen(EISDIR);
    // What an earlier save left when its process ended goes first.
    Neu_Reste_Entfernen(datei);
    if (const int e = schritte.Anlegen(ziel, neu, fd)) return fehlgeschlagen(e);
    if (const int e = Schreiben_Und_Sichern(schritte, fd, projekt, ansicht, u.umgebung.Program_Version_Text))
        return fehlgeschlagen(e);
    if (const int e = schritte.Sperren(fd)) return fehlgeschlagen(e);
    if (const int e = schritte.Sicherung(ziel, backup, nachfolger)) return fehlgeschlagen(e);
    if (const int e = schritte.Ersetzen(neu, ziel)) return fehlgeschlagen(e);
    neu.clear();  // it is the project file now
    // The save stands: the previous backup gives way to its whole successor.
    int backup_fehler = 0;
    if (!nachfolger.isEmpty() && (backup_fehler = schritte.Sicherung_Ersetzen(nachfolger, backup)) != 0)
        ::unlink(QFile::encodeName(nachfolger).constData());
    // The new file is in place; a failed sync of the folder only weakens
    // what survives a power cut, the save itself stands.
    schritte.Ordner_Sichern(ziel);
    struct stat geschrieben {};
    u.Projekt_Stand = {datei, ::fstat(fd, &geschrieben) == 0 ? Stempel_Aus(geschrieben) : Datei_Stempel{}, true};
    Lock_Moved_To(u.sperre, datei, fd);

    // The log and the backup are records, not part of the project: one
    // that cannot be written leaves the save done, and the user is told
    // once.
    auto einmal_sagen = [&u](const QString& seitendatei, const QString& text) {
        if (u.Gemeldete_Seitendateien.contains(seitendatei)) return;
        u.Gemeldete_Seitendateien.append(seitendatei);
        Show_Message(u.messages, Msg::OK + Msg::Information,
                     text + Crlf + Crlf + QStringLiteral("Das Projekt selbst wurde gespeichert."),
                     QStringLiteral("Speichern"));
    };
    if (backup_fehler)
        einmal_sagen(backup, QStringLiteral("Die Sicherung '") + backup +
                                 QStringLiteral("' konnte nicht erneuert werden:") + Crlf +
                                 Ersetzen_Fehler_Text(backup_fehler, backup) + Crlf +
                                 QStringLiteral("Sie enthält weiterhin eine frühere Fassung."));
    const QString log_fehler = Protokoll_Anhängen(datei, Speicher_Protokoll_Zeile(u.umgebung.User_Name));
    if (!log_fehler.isEmpty()) einmal_sagen(Change_Extension(datei, QStringLiteral("Protokoll")), log_fehler);
    Ansicht_Stand& stand = u.Gespeicherte_Ansicht;
    stand.Datei = datei;
    stand.Current_Tab = ansicht.Current_Tab;
    stand.Current_Strang = projekt.Current_Strang;
    stand.Current_Gruppierung = ansicht.Current_Gruppierung;
    stand.Current_List_Index = Str_Trim(projekt.Current_List_Index);
    stand.Current_Index.clear();
    for (const Strang_Daten& s : projekt.Strang_Array) stand.Current_Index.push_back(s.Current_Index);
    u.dokument.set_Save(false);
    u.fenster.Grid_Save_View(projekt.Def_Datei);
    // Pending events run only now that every file of the save is in place:
    // no key or click lands between a write and its rename.
    Wait_Events(100);
    return true;
}

// A project file the user may not write is never replaced: a save renames
// its new file over the old one, which the folder would allow whatever the
// file's own permission. The window offers save as instead; its result is
// the result. A batch run only says so.
bool Schreibgeschützt_Speichern(Projekt_Umfeld& u, const QString& datei)
{
    const QString text = QStringLiteral("Die Massen-Datei") + Crlf + Crlf + QLatin1Char('\'') + datei +
                         QLatin1Char('\'') + Crlf + Crlf +
                         QStringLiteral("ist schreibgeschützt und wird nicht überschrieben.");
    const QString titel = QStringLiteral("Datei schreibgeschützt");
    if (u.Batch_Modus) {
        Show_Message(u.messages, Msg::OK + Msg::Kritisch, text, titel);
        return false;
    }
    const QString antwort = Show_Message(
        u.messages, Msg::Ja_Nein + Msg::Frage,
        text + Crlf + Crlf +
            QStringLiteral("Möchten Sie das Projekt mit \"Speichern unter...\" unter einem anderen Namen speichern?"),
        titel);
    Wait_Events(10);
    return antwort == Antwort::Ja && Sub_Save_as(u);
}

// The sample is not saved over: the project is marked as the sample.
class Als_Demo_Markieren final : public Stille_Änderung {
public:
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        p.Demo_Projekt = 1;
        p.Def_Datei = Change_Extension(p.Massen_Datei, QStringLiteral("Def"));
    }
};

// The file the project is saved into, with its GUID (Guid_Geben), before
// it is written; or its file names as before, where the save failed.
class Speicherort_Setzen final : public Stille_Änderung {
public:
    Speicherort_Setzen(QString massen_datei, QString def_datei, int16_t demo, bool guid)
        : massen_datei_(std::move(massen_datei)), def_datei_(std::move(def_datei)), demo_(demo), guid_(guid)
    {}
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        p.Demo_Projekt = demo_;
        p.Massen_Datei = massen_datei_;
        p.Def_Datei = def_datei_;
        if (guid_) Guid_Geben(p);
    }

private:
    QString massen_datei_;
    QString def_datei_;
    int16_t demo_;
    bool guid_;
};

}  // namespace hier
}  // namespace

int Speicher_Schritte::Anlegen(const QString& ziel, QString& neu, int& fd)
{
    // The new file has a name only the program makes, created exclusively
    // (never a file or link that is there: a user's "Kanal.Massen.neu1", a
    // leftover, one planted) and locked before any other run can see it, so
    // that the next open or save of this or another project of the folder
    // tells a file whose writer has gone from one still being written.
    fd = Ausgabe_Neu_Anlegen(ziel, neu);
    if (fd >= 0) {
        // Who may read and write the project stays as it was.
        Rechte_Übernehmen(fd, ziel);
        return 0;
    }
    neu.clear();
    return errno ? errno : EIO;
}

int Speicher_Schritte::Schreiben(int fd, const char* bytes, qsizetype size)
{
    return hier::Alles_Schreiben(fd, bytes, size);
}

int Speicher_Schritte::Datei_Sichern(int fd) { return ::fsync(fd) != 0 ? (errno ? errno : EIO) : 0; }

int Speicher_Schritte::Sperren(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) != 0 ? errno : 0; }

int Speicher_Schritte::Sicherung(const QString& ziel, const QString& backup, QString& nachfolger)
{
    nachfolger.clear();
    if (!File_Exists(ziel)) return 0;
    const int e = hier::Nachfolger_Anlegen(*this, ziel, backup, nachfolger);
    return e ? e : hier::Ordner_Sichern(backup);
}

int Speicher_Schritte::Verknüpfen(const QString& datei, const QString& zweiter_name)
{
    return ::link(QFile::encodeName(datei).constData(), QFile::encodeName(zweiter_name).constData()) != 0 ? errno : 0;
}

int Speicher_Schritte::Ersetzen(const QString& neu, const QString& ziel)
{
    return ::rename(QFile::encodeName(neu).constData(), QFile::encodeName(ziel).constData()) != 0 ? errno : 0;
}

int Speicher_Schritte::Sicherung_Ersetzen(const QString& nachfolger, const QString& backup)
{
    // A backup, or a link planted in its place, is replaced, never followed.
    return ::rename(QFile::encodeName(nachfolger).constData(), QFile::encodeName(backup).constData()) != 0 ? errno : 0;
}

int Speicher_Schritte::Ordner_Sichern(const QString& datei) { return hier::Ordner_Sichern(datei); }

QString Protokoll_Anhängen(const QString& datei, const QString& zeile)
{
    // The log is written whole through the one writer, so a full volume
    // leaves it as it was rather than a line cut short; a link in its place
    // is not followed. It is the project's group's, as the project is.
    const QString log = Change_Extension(datei, QStringLiteral("Protokoll"));
    QByteArray inhalt;
    struct stat st {};
    if (Name_Befragen(log, st, false) && S_ISREG(st.st_mode)) {
        const int fd = ::open(QFile::encodeName(log).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        int e = fd < 0 ? errno : Bis_Zum_Ende_Lesen(fd, inhalt);
        if (fd >= 0) ::close(fd);
        // Gone between the look and the open (another run replaced it, or
        // a view's cache showed one from before): the log is new.
        if (e == ENOENT) {
            inhalt.clear();
            e = 0;
        }
        if (e)
            return Ausgabe_Meldung(log, Ausgabe_Fehler::Nicht_Schreibbar,
                                   QStringLiteral("Sie kann nicht gelesen werden: ") + System_Error_Text(e));
    }
    inhalt += Ansi_Encode(zeile + Crlf);
    Ausgabe_Art art;
    art.projekt = datei;
    QString grund;
    Ausgabe_Fehler fehler = Ausgabe_Fehler::Keiner;
    return Ausgabe_Schreiben(log, art, inhalt, &grund, &fehler) ? QString() : Ausgabe_Meldung(log, fehler, grund);
}

bool Gleiche_Datei(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return false;
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath();
    const QString cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

QString Speicher_Protokoll_Zeile(const QString& user_name)
{
    return user_name + QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

bool Sub_Save(Projekt_Umfeld& u, const QString& datei_arg)
{
    const Projekt& projekt = u.projekt;
    const QString datei = datei_arg.isEmpty() ? projekt.Massen_Datei : datei_arg;
    if (datei.isEmpty() || datei == Ohne_Namen) {
        u.dokument.Caption(Ohne_Namen);
        return false;
    }

    if (Gleiche_Datei(datei, projekt.Path_Demo_Projekt)) {
        u.dokument.Ändern(hier::Als_Demo_Markieren());
        Show_Message(u.messages, Msg::OK + Msg::Information,
                     QStringLiteral("Sie versuchen das DEMO-Projekt zu überschreiben.") + Crlf +
                         QStringLiteral("Dieser Vorgang ist nicht gestattet und wird abgebrochen!"),
                     QStringLiteral("Demo-Projekt"));
        // The sample stays unchanged on disk; the changes are not lost: when
        // save-as is cancelled or fails the project stays modified.
        const bool war_geändert = u.dokument.Save_Enabled();
        u.dokument.set_Save(false);
        const bool gesichert = Sub_Save_as(u);
        if (!gesichert) u.dokument.set_Save(war_geändert);
        return gesichert;
    }

    if (!hier::Geänderte_Datei_Bestätigt(u, datei)) return false;
    if (File_Exists(datei) && Schreibschutz(datei) != 0) return hier::Schreibgeschützt_Speichern(u, datei);

    // The project takes the new name only once its file is on disk.
    const QString alt_datei = projekt.Massen_Datei;
    const QString alt_def = projekt.Def_Datei;
    const int16_t alt_demo = projekt.Demo_Projekt;
    u.dokument.Ändern(hier::Speicherort_Setzen(datei, Change_Extension(datei, QStringLiteral("Def")), 0, true));
    if (!Zeichen_Speichern_Bestätigt(u) || !hier::Datei_Schreiben(u, datei)) {
        u.dokument.Ändern(hier::Speicherort_Setzen(alt_datei, alt_def, alt_demo, false));
        if (!hier::Ohne_Datei(projekt) && File_Exists(projekt.Massen_Datei))
            Lock_File(u.sperre, projekt.Massen_Datei, u.messages);
        return false;
    }
    u.dokument.Caption(datei);
    Ini_Write(QStringLiteral("Open"), QStringLiteral("Path"), projekt.Path_DIN_EN_1610_Ini,
              Get_Parent_Path(datei, QString()), false, &u.messages);
    // Saved into another folder: from now on the project is computed with
    // the catalogue there, as an open of this file computes it.
    if (Katalog_Des_Projekts(u, true) && u.Berechnung) u.Berechnung();
    return true;
}

bool Sub_Save_as(Projekt_Umfeld& u)
{
    const Projekt& projekt = u.projekt;
    if (u.Dlg.InitDir.isEmpty()) {
        QString start;
        if (!u.umgebung.Path_Projekte.isEmpty() && Dir_Exists(u.umgebung.Path_Projekte)) {
            start = u.umgebung.Path_Projekte;
        } else {
            const QString kandidat = !hier::Ohne_Datei(projekt)
                                         ? Get_Parent_Path(projekt.Massen_Datei, QString())
                                         : u.cache.Read(QStringLiteral("Open"), QStringLiteral("Path"),
                                                        projekt.Path_DIN_EN_1610_Ini, QString(), Ini_Cache::Programm);
            if (!kandidat.isEmpty() && Dir_Exists(kandidat)) start = kandidat;
        }
        u.Dlg.InitDir = start;
    }

    // A name typed without its extension is a project file all the same;
    // the window's dialog serves other files too, which keep their names.
    u.Dlg.DefaultExt = QStringLiteral("Massen");
    QString gewählt = u.fenster.File_Save_Dialog(u.Dlg, QStringLiteral("Speichern unter"),
                                                 QStringLiteral("UVO-Massen-Datei (*.Massen)|*.Massen"));
    u.Dlg.DefaultExt.clear();
    if (gewählt.isEmpty()) return false;

    if (!Gleiche_Datei(gewählt, projekt.Massen_Datei)) {
        // The open project stays locked all the while: a save that fails
        // (a folder that is missing, a file size limit) leaves it held, and
        // a save that succeeds hands the lock over to the chosen file only
        // once that is held. The chosen file, where it exists, is held too
        // until the save has replaced it.
        Os_Sperre ziel;
        if (!Hold_For_Save(ziel, u.sperre, gewählt, u.messages)) return false;
        const bool ok = Sub_Save(u, gewählt);
        // The project's file now: the one chosen, the old one after a
        // failure, or the one a save as offered for a write-protected
        // choice wrote.
        Lock_File(u.sperre, projekt.Massen_Datei, u.messages);
        return ok;
    }
    return Sub_Save(u, QString());
}

bool Save_Project(Projekt_Umfeld& u)
{
    if (hier::Ohne_Datei(u.projekt)) return Sub_Save_as(u);
    return Sub_Save(u, QString());
}

bool Soll_ich_sichern(Projekt_Umfeld& u)
{
    if (!u.dokument.Save_Enabled()) return true;
    if (u.Batch_Modus) return Sub_Save(u, QString());
    const QString antwort =
        Show_Message(u.messages, Msg::Ja_Nein_Abbruch + Msg::Frage,
                     QStringLiteral("Möchten Sie die geänderten Daten speichern?"), QStringLiteral("Speichern"));
    Wait_Events(10);
    if (antwort == Antwort::Abbruch) return false;
    if (antwort == Antwort::Nein) return true;
    return Save_Project(u);
}

void Ansicht_Schreiben(Projekt_Umfeld& u)
{
    const Projekt& projekt = u.projekt;
    if (hier::Ohne_Datei(projekt) || projekt.Demo_Projekt != 0 || u.dokument.Save_Enabled()) return;
    const QString& datei = projekt.Massen_Datei;
    // A project the user may not write keeps its files as they were, its
    // list layout included; so does one that is no longer the file this
    // program read or wrote (another's work now, or none).
    bool entfernt = false;
    if (Schreibschutz(datei) != 0 || !hier::Datei_Geändert_Satz(u, datei, entfernt).isEmpty()) return;
    const Ansicht_Stand& stand = u.Gespeicherte_Ansicht;
    const bool bekannt = Gleiche_Datei(stand.Datei, datei);
    // The keys go into the file in one write: a project of thousands of
    // sections is neither rewritten nor searched from its start per key.
    Ini_Einträge einträge;
    struct {
        QString sektion, schlüssel, wert;
    } erster;
    auto schreiben = [&](const QString& sektion, const QString& schlüssel, const QString& wert, bool gleich) {
        if (bekannt && gleich) return;
        if (einträge.Empty()) erster = {sektion, schlüssel, wert};
        einträge.Set(sektion, schlüssel, wert);
    };
    const QString allgemein = QStringLiteral("Allgemein");
    const int32_t tab = u.dokument.Ansicht().Current_Tab;
    const int32_t gruppierung = u.dokument.Ansicht().Current_Gruppierung;
    const QString liste = Str_Trim(projekt.Current_List_Index);
    schreiben(allgemein, QStringLiteral("Current_Tab"), Str_Value(tab), tab == stand.Current_Tab);
    schreiben(allgemein, QStringLiteral("Current_Strang"), Str_Value(projekt.Current_Strang),
              projekt.Current_Strang == stand.Current_Strang);
    schreiben(allgemein, QStringLiteral("Current_Gruppierung"), Str_Value(gruppierung),
              gruppierung == stand.Current_Gruppierung);
    schreiben(allgemein, QStringLiteral("Current_List_Index"), liste, liste == stand.Current_List_Index);
    for (int32_t n = 1; n <= projekt.Strang_Anzahl(); ++n) {
        const int32_t index = projekt.Strang(n).Current_Index;
        const std::size_t k = static_cast<std::size_t>(n - 1);
        schreiben(QStringLiteral("Strang_") + QString::number(n), QStringLiteral("Current_Index"), Str_Value(index),
                  k < stand.Current_Index.size() && stand.Current_Index[k] == index);
    }
    QString grund;
    if (!einträge.Empty() && !einträge.Save(datei, &grund)) {
        // One message: the file as a whole could not take the view.
        Ini_Write_Failed(erster.sektion, erster.schlüssel, datei, erster.wert, u.messages, grund);
    }
    // As this program wrote it.
    if (!einträge.Empty()) u.Projekt_Stand = {datei, Stempel_Von(hier::Ziel_Von(datei)), true};
    u.fenster.Grid_Save_View(projekt.Def_Datei);
}
