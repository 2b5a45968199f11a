#include "project/Projekt_Speichern.h"

#include "common/Codepage.h"
#include "common/Dateien.h"
#include "common/Dienste.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Str.h"
#include "common/Umgebung.h"
#include "platform/System_Fehler.h"
#include "project/Projekt.h"
#include "project/Projekt_Fenster.h"
#include "project/Projektdatei.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

bool Ohne_Datei(const Projekt& projekt) { return projekt.Massen_Datei.isEmpty() || projekt.Massen_Datei == Ohne_Namen; }

// Writes the project file into a new file piece by piece and syncs it to
// the disk. 0 on success, else the system's error number; a failed file is
// removed again.
int Schreiben_Und_Sichern(const QString& pfad, Projekt& projekt, const Projektdatei_Ansicht& ansicht,
                          const QString& version_text)
{
    const QByteArray name = QFile::encodeName(pfad);
    int fd;
    do {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno ? errno : EIO;
    int fehler = 0;
    auto schreiben = [fd, &fehler](const char* p, qsizetype rest) {
        while (rest > 0) {
            const ssize_t n = ::write(fd, p, static_cast<size_t>(rest));
            if (n < 0) {
                if (errno == EINTR) continue;
                fehler = errno ? errno : EIO;
                return false;
            }
            p += n;
            rest -= n;
        }
        return true;
    };
    Projektdatei_Schreiben(projekt, ansicht, version_text, schreiben);
    if (!fehler && ::fsync(fd) != 0) fehler = errno ? errno : EIO;
    if (::close(fd) != 0 && !fehler) fehler = errno ? errno : EIO;
    if (fehler) ::unlink(name.constData());
    return fehler;
}

// The renames of a save reach the disk together with the folder entry.
void Ordner_Sichern(const QString& datei)
{
    const QByteArray ordner = QFile::encodeName(QFileInfo(datei).absolutePath());
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void Speichern_Fehler(Projekt_Umfeld& u, const QString& datei, const QString& grund)
{
    Show_Message(u.messages, Msg::OK + Msg::Kritisch,
                 QStringLiteral("Die Massen-Datei") + CRLF + CRLF + QLatin1Char('\'') + datei + QLatin1Char('\'') +
                     CRLF + CRLF + QStringLiteral("konnte nicht gespeichert werden:") + CRLF + grund + CRLF + CRLF +
                     QStringLiteral("Die bisher gespeicherte Datei bleibt unverändert."),
                 QStringLiteral("Speichern"));
}

void Protokoll_Anhängen(const QString& datei, const QString& zeile)
{
    QFile f(Change_Extension(datei, QStringLiteral("Protokoll")));
    // The log is a record, not part of the project: a log that cannot be
    // written does not undo a save that has succeeded.
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(Ansi_Encode(zeile + CRLF));
}

// Writes the file and rotates it into place. The lock is released for the
// rotation and taken again on success; on failure the caller locks the file
// the project keeps.
bool Datei_Schreiben(Projekt_Umfeld& u, const QString& datei)
{
    Projekt& projekt = u.projekt;
    Projekt_Fenster& f = u.fenster;

    // The window's edits go into the records first.
    f.Get_Parameter(projekt);
    f.Get_Values(projekt);

    Projektdatei_Ansicht ansicht;
    ansicht.Current_Tab = f.get_Tab_Index();
    ansicht.Current_Gruppierung = f.Gruppierung_Listindex();
    ansicht.INGRADA_Dir_Text = f.INGRADA_Dir_Text();
    ansicht.D83_Datei_Text = f.D83_Datei_Text();
    const QString neu = datei + QStringLiteral(".neu");
    const int fehler = Schreiben_Und_Sichern(neu, projekt, ansicht, u.umgebung.Program_Version_Text);
    if (fehler) {
        Speichern_Fehler(u, datei, System_Error_Text(fehler));
        return false;
    }

    // The lock holds the old file open; it is moved to the backup name.
    Unlock_File(u.sperre);
    const QString backup = Change_Extension(datei, QStringLiteral("XXX"));
    if (!Delete_File(backup)) {
        Delete_File(neu);
        Show_Message(
            u.messages, Msg::OK + Msg::Kritisch,
            QStringLiteral("Die Temporär-Datei '") + backup + QStringLiteral("' konnte nicht gelöscht werden!"),
            QStringLiteral("Löschen"));
        return false;
    }
    const int16_t verschoben = Rename_File(datei, backup);
    if (verschoben == 0) {
        Delete_File(neu);
        Show_Message(u.messages, Msg::OK + Msg::Kritisch,
                     QStringLiteral("Die Massen-Datei '") + datei +
                         QStringLiteral("' konnte nicht in die Temporär-Datei umbenannt werden!"),
                     QStringLiteral("Umbennen"));
        return false;
    }
    if (Rename_File(neu, datei) != -1) {
        const int grund = errno;
        // Put the old file back under its name.
        if (verschoben == -1) Rename_File(backup, datei);
        Delete_File(neu);
        Speichern_Fehler(u, datei, System_Error_Text(grund ? grund : EIO));
        return false;
    }
    Ordner_Sichern(datei);

    Protokoll_Anhängen(datei, Speicher_Protokoll_Zeile(u.umgebung.User_Name));
    Ansicht_Stand& stand = u.Gespeicherte_Ansicht;
    stand.Datei = datei;
    stand.Current_Tab = ansicht.Current_Tab;
    stand.Current_Strang = projekt.Current_Strang;
    stand.Current_Gruppierung = ansicht.Current_Gruppierung;
    stand.Current_List_Index = Str_Trim(projekt.Current_List_Index);
    stand.Current_Index.clear();
    for (const Strang_Daten& s : projekt.Strang_Array) stand.Current_Index.push_back(s.Current_Index);
    u.dokument.set_Save(false);
    f.Grid_Save_View(projekt.Def_Datei);
    Wait_Events(100);
    Lock_File(u.sperre, datei, u.messages);
    return true;
}

}  // namespace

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
    Projekt& projekt = u.projekt;
    const QString datei = datei_arg.isEmpty() ? projekt.Massen_Datei : datei_arg;
    if (datei.isEmpty() || datei == Ohne_Namen) {
        u.dokument.Caption(Ohne_Namen);
        return false;
    }

    if (Gleiche_Datei(datei, projekt.Path_Demo_Projekt)) {
        projekt.Demo_Projekt = 1;
        projekt.Def_Datei = Change_Extension(projekt.Massen_Datei, QStringLiteral("Def"));
        Show_Message(u.messages, Msg::OK + Msg::Information,
                     QStringLiteral("Sie versuchen das DEMO-Projekt zu überschreiben.") + CRLF +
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

    // The project takes the new name only once its file is on disk.
    const QString alt_datei = projekt.Massen_Datei;
    const QString alt_def = projekt.Def_Datei;
    const int16_t alt_demo = projekt.Demo_Projekt;
    projekt.Demo_Projekt = 0;
    projekt.Massen_Datei = datei;
    projekt.Def_Datei = Change_Extension(datei, QStringLiteral("Def"));
    if (!Datei_Schreiben(u, datei)) {
        projekt.Massen_Datei = alt_datei;
        projekt.Def_Datei = alt_def;
        projekt.Demo_Projekt = alt_demo;
        if (!Ohne_Datei(projekt) && File_Exists(projekt.Massen_Datei))
            Lock_File(u.sperre, projekt.Massen_Datei, u.messages);
        return false;
    }
    u.dokument.Caption(datei);
    Ini_Write(QStringLiteral("Open"), QStringLiteral("Path"), projekt.Path_DIN_EN_1610_Ini,
              Get_Parent_Path(datei, QString()), false, &u.messages);
    return true;
}

bool Sub_Save_as(Projekt_Umfeld& u)
{
    Projekt& projekt = u.projekt;
    if (u.Dlg_InitDir.isEmpty()) {
        QString start;
        if (!u.umgebung.Path_Projekte.isEmpty() && Dir_Exists(u.umgebung.Path_Projekte)) {
            start = u.umgebung.Path_Projekte;
        } else {
            const QString kandidat = !Ohne_Datei(projekt)
                                         ? Get_Parent_Path(projekt.Massen_Datei, QString())
                                         : u.cache.Read(QStringLiteral("Open"), QStringLiteral("Path"),
                                                        projekt.Path_DIN_EN_1610_Ini, QString(), Ini_Cache::Programm);
            if (!kandidat.isEmpty() && Dir_Exists(kandidat)) start = kandidat;
        }
        u.Dlg_InitDir = start;
    }

    QString gewählt = u.fenster.File_Save_Dialog(QStringLiteral("Speichern unter"),
                                                 QStringLiteral("UVO-Massen-Datei (*.Massen)|*.Massen"), u.Dlg_InitDir);
    if (gewählt.isEmpty()) return false;

    if (!Gleiche_Datei(gewählt, projekt.Massen_Datei)) {
        if (!Check_Lock(gewählt, true, u.messages)) return false;
        Unlock_File(u.sperre);
        const bool ok = Sub_Save(u, gewählt);
        Lock_File(u.sperre, ok ? gewählt : projekt.Massen_Datei, u.messages);
        return ok;
    }
    return Sub_Save(u, QString());
}

bool Save_Project(Projekt_Umfeld& u)
{
    if (Ohne_Datei(u.projekt)) return Sub_Save_as(u);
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
    Projekt& projekt = u.projekt;
    Projekt_Fenster& f = u.fenster;
    if (Ohne_Datei(projekt) || projekt.Demo_Projekt != 0 || u.dokument.Save_Enabled()) return;
    const QString& datei = projekt.Massen_Datei;
    const Ansicht_Stand& stand = u.Gespeicherte_Ansicht;
    const bool bekannt = Gleiche_Datei(stand.Datei, datei);
    auto schreiben = [&](const QString& sektion, const QString& schlüssel, const QString& wert, bool gleich) {
        if (bekannt && gleich) return;
        Ini_Write(sektion, schlüssel, datei, wert, true, &u.messages);
    };
    const QString allgemein = QStringLiteral("Allgemein");
    const int32_t tab = f.get_Tab_Index();
    const int32_t gruppierung = f.Gruppierung_Listindex();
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
    f.Grid_Save_View(projekt.Def_Datei);
}
