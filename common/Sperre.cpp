#include "common/Sperre.h"

#include "common/Dateien.h"
#include "common/Dienste.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "platform/Dateirechte.h"
#include "platform/Prozesse.h"
#include "platform/System_Fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace hier {

const QString Zugriff = QStringLiteral("Zugriff");

QString Side_File_Of(const QString& file) { return file + QStringLiteral("_LOCK"); }

// One file named two ways (a link, "..") is still one file.
bool Same_File(const QString& a, const QString& b)
{
    if (a == b) return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The rename test this lock replaces also refused files whose folder does not
// let them be renamed or replaced; a project there could not be saved either.
// 0 when this user may create and rename entries in the file's folder, else
// the system's reason.
int Folder_Write_Error(const QString& file)
{
    return ::access(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

// What cannot be done with a held file: opened, or (a save under its name)
// overwritten; a save never speaks of opening.
QString Nicht_Möglich(bool speichern)
{
    return speichern ? QStringLiteral("kann nicht überschrieben werden!")
                     : QStringLiteral("kann nicht geöffnet werden!");
}

QString Folder_Protected_Text(const QString& file, int error)
{
    return QStringLiteral("Der Ordner '") + QFileInfo(file).absolutePath() +
           QStringLiteral("' ist schreibgeschützt: ") +
           (error == EROFS ? QStringLiteral("er liegt auf einem schreibgeschützten Datenträger.")
                           : QStringLiteral("Sie dürfen darin keine Dateien anlegen oder umbenennen."));
}

// A project in a folder the user may not write is free of any lock: the
// folder is the reason, and the user is told so, with what would help.
void Tell_Folder_Protected(const QString& file, int error, Message_Service& messages, bool speichern)
{
    Show_Message(messages, Msg::OK + Msg::Kritisch,
                 QStringLiteral("Die Datei '") + file + QStringLiteral("' ") + Nicht_Möglich(speichern) + Crlf + Crlf +
                     Folder_Protected_Text(file, error) + Crlf +
                     QStringLiteral("Das Projekt könnte dort weder gesperrt noch gespeichert werden.") + Crlf + Crlf +
                     QStringLiteral("Kopieren Sie es in einen Ordner, in dem Sie schreiben dürfen, oder lassen Sie "
                                    "sich das Schreibrecht für den Ordner geben."),
                 QStringLiteral("Ordner schreibgeschützt"));
}

// held_by_instance: an instance holds the lock (its side file, when there is
// one, names it); otherwise the file is refused for its rights.
void Tell_Locked(const QString& file, bool held_by_instance, Message_Service& messages, bool speichern = false)
{
    const QString side = Side_File_Of(file);
    QString prompt;
    if (held_by_instance && File_Exists(side)) {
        Wait_Events(10);
        // Read whole and once: both names are the one holder's, also while
        // the next holder replaces the file. A file gone meanwhile (its
        // holder let go), one that nobody holds (a leftover the holder could
        // not replace) or one without a name tells no name, never a blank
        // or another user's.
        Ini_Cache gelesen;
        int fehler = 0;
        const bool des_halters = Os_Sperre::Test(side, fehler) == Os_Sperre::Probe::Gehalten;
        if (des_halters) gelesen.Load(side, Ini_Cache::UVO);
        const auto name = [&](const QString& key) {
            const QString wert =
                des_halters ? gelesen.Read(Zugriff, key, side, QString(), Ini_Cache::UVO).trimmed() : QString();
            return wert.isEmpty() ? QStringLiteral("unbekannt") : wert;
        };
        const QString user = name(QStringLiteral("User"));
        const QString computer = name(QStringLiteral("Computername"));
        prompt = QStringLiteral("Die Datei '") + file + QStringLiteral("' wird von") + Crlf + Crlf +
                 QStringLiteral("Benutzer: ") + user + Crlf + QStringLiteral("Computername: ") + computer + Crlf +
                 Crlf + QStringLiteral("bearbeitet und ") + Nicht_Möglich(speichern);
    } else {
        prompt =
            QStringLiteral("Die Datei '") + file + QStringLiteral("' wurde gesperrt und ") + Nicht_Möglich(speichern);
    }
    Show_Message(messages, Msg::OK + Msg::Kritisch, prompt, QStringLiteral("Datei gesperrt"));
}

// The side file is never written into: a new one is written beside and
// renamed over its name in one step, so a leftover (also another user's,
// whatever its rights) or a link planted under the name is replaced, never
// followed, and a reader sees the old file or the whole new one. The new
// file is this holder's, with the folder's group and the project's rights,
// so the next holder replaces it in turn. Where even that is refused (a
// folder with the sticky bit, where only its owner may replace another
// user's leftover) the lock holds without a side file of its own, and that
// leftover is no failure to tell. True when the side file is this
// instance's.
bool Write_Side_File(const QString& side, const QString& file, const QString& user, const QString& computer,
                     Message_Service* messages, const std::function<void()>& vor_meldung = {})
{
    Ini_Text text;
    text.Set(Zugriff, QStringLiteral("User"), user);
    text.Set(Zugriff, QStringLiteral("Computername"), computer);
    QString grund;
    if (text.Save_Replacing(side, &grund, file)) return true;
    struct stat st {};
    if (!messages || (::lstat(QFile::encodeName(side).constData(), &st) == 0 && st.st_uid != ::geteuid())) return false;
    // One write failed: one message, whatever it held, with the volume's
    // reason and what it means: the lock holds, and a full volume will not
    // take the project's save either.
    if (vor_meldung) vor_meldung();
    const bool voll = grund == System_Error_Text(ENOSPC) || grund == System_Error_Text(EDQUOT);
    Show_Message(*messages, Msg::OK + Msg::Information,
                 QStringLiteral("Die Sperrdatei '") + side + QStringLiteral("' konnte nicht geschrieben werden:") +
                     Crlf + grund + Crlf + Crlf +
                     QStringLiteral("Das Projekt ist dennoch für andere gesperrt; wer es öffnen will, erfährt nur "
                                    "nicht, wer es bearbeitet.") +
                     (voll ? Crlf + QStringLiteral("Solange auf dem Datenträger kein Platz frei wird, kann auch das "
                                                   "Projekt dort nicht gespeichert werden.")
                           : QString()),
                 QStringLiteral("Sperrdatei"));
    return false;
}

// The side file this instance wrote is held as long as the project is: a
// second instance tells its names only while it is. A test of another
// instance that holds it at this moment is waited out, a few tries.
void Side_File_Halten(Os_Sperre& halter, const QString& side, bool eigen)
{
    halter.Release();
    if (!eigen) return;
    for (int versuch = 0; versuch < 64; ++versuch) {
        bool held = false;
        int error = 0;
        if (halter.Acquire(side, held, error) || !held) return;
    }
}

}  // namespace hier
}  // namespace

Projekt_Sperre::Projekt_Sperre(QString user_name, QString computer_name)
    : user_name_(std::move(user_name)),
      computer_name_(computer_name.isEmpty() ? Get_Computer_Name() : std::move(computer_name))
{}

Projekt_Sperre::~Projekt_Sperre() { Unlock_File(*this); }

bool Projekt_Sperre::Holds(const QString& file) const
{
    return Is_Locked() && !file.trimmed().isEmpty() && hier::Same_File(Absolute_Path(file), locked_file_);
}

namespace {
namespace hier {

// lesen: for a run that only reads (Projekt_Sperre::Nur_Lesen_Setzen).
bool Prüfen(QString& file, bool show_message, Message_Service& messages, bool speichern, bool lesen = false)
{
    if (file.trimmed().isEmpty()) return false;
    if (!File_Exists(file, File_Kind::Datei)) return true;
    int error = 0;
    const Os_Sperre::Probe probe = Os_Sperre::Test(file, error);
    // A file the user may not open cannot be tested for a lock: its
    // permission is the reason, never a lock of anybody's. A save goes on
    // to its own check of the file's write protection, which tells it with
    // the file's owner; an open tells the missing read permission.
    const bool verwehrt = probe == Os_Sperre::Probe::Fehler && (error == EACCES || error == EPERM);
    const QString leseschutz = verwehrt && !speichern ? Leseschutz_Grund(file) : QString();
    if (verwehrt && speichern) return true;
    // A reader is held up only by a holder: a lock that cannot be tested
    // (a volume without locks) leaves the file free to be read.
    if (lesen && probe == Os_Sperre::Probe::Fehler && !verwehrt) return true;
    const int folder_error = probe == Os_Sperre::Probe::Frei && !lesen ? Folder_Write_Error(file) : 0;
    if (probe == Os_Sperre::Probe::Frei && folder_error == 0) return true;
    if (!show_message) return false;
    if (!leseschutz.isEmpty())
        Show_Message(messages, Msg::OK + Msg::Kritisch,
                     QStringLiteral("Die Datei '") + file + QStringLiteral("' ") + Nicht_Möglich(false) + Crlf + Crlf +
                         leseschutz,
                     QStringLiteral("Öffnen"));
    else if (folder_error != 0)
        Tell_Folder_Protected(file, folder_error, messages, speichern);
    else
        Tell_Locked(file, probe == Os_Sperre::Probe::Gehalten, messages, speichern);
    return false;
}

}  // namespace hier
}  // namespace

bool Check_Lock(QString& file, bool show_message, Message_Service& messages)
{
    return hier::Prüfen(file, show_message, messages, false);
}

bool Check_Lock(const Projekt_Sperre& own, QString& file, bool show_message, Message_Service& messages)
{
    return own.Holds(file) || hier::Prüfen(file, show_message, messages, false, own.Nur_Lesen());
}

QString Ordner_Schreibschutz_Grund(const QString& file)
{
    const int error = hier::Folder_Write_Error(file);
    return error == 0 ? QString() : hier::Folder_Protected_Text(file, error);
}

bool Hold_For_Save(Os_Sperre& target, const Projekt_Sperre& own, QString& file, Message_Service& messages)
{
    if (!own.Holds(file) && !hier::Prüfen(file, true, messages, true)) return false;
    if (own.Holds(file) || !File_Exists(file, File_Kind::Datei)) return true;
    bool held = false;
    int error = 0;
    if (target.Acquire(Absolute_Path(file), held, error) || !held) return true;
    // Another instance took it since the check.
    hier::Tell_Locked(file, true, messages, true);
    return false;
}

bool Lock_File(Projekt_Sperre& lock, const QString& file, Message_Service& messages,
               const std::function<bool()>& bestätigen, const std::function<void()>& vor_meldung)
{
    if (file.trimmed().isEmpty()) return false;
    const QString path = Absolute_Path(file);
    if (lock.Holds(path)) return !bestätigen || bestätigen();
    QString checked = path;
    if (!hier::Prüfen(checked, false, messages, false, lock.nur_lesen_)) {
        if (vor_meldung) vor_meldung();
        hier::Prüfen(checked, true, messages, false, lock.nur_lesen_);
        return false;
    }

    Os_Sperre neu;
    bool held = false;
    int error = 0;
    if (!neu.Acquire(path, held, error)) {
        // A reader reads a file nobody holds also where it takes no lock.
        if (lock.nur_lesen_ && !held && File_Exists(path, File_Kind::Datei)) {
            if (bestätigen && !bestätigen()) return false;
            Unlock_File(lock);
            lock.locked_file_ = path;
            return true;
        }
        // Another instance took it between the test and now, or the file
        // vanished or cannot be opened.
        if (held || File_Exists(path)) {
            if (vor_meldung) vor_meldung();
            hier::Tell_Locked(path, held, messages);
        }
        return false;
    }
    if (bestätigen && !bestätigen()) return false;
    // The previous lock goes only now: its side file while it is still
    // held, as Unlock_File does.
    if (lock.Is_Locked() && lock.side_file_own_) Delete_File(lock.side_file_);
    lock.side_lock_.Release();
    lock.os_lock_.Take(neu.Hand_Over());
    lock.locked_file_ = path;
    lock.side_file_ = hier::Side_File_Of(path);
    // A side file that cannot be written leaves the lock in force; only the
    // message of a second instance is the poorer for it.
    lock.side_file_own_ = hier::Write_Side_File(lock.side_file_, path, lock.user_name_, lock.computer_name_,
                                                lock.nur_lesen_ ? nullptr : &messages, vor_meldung);
    hier::Side_File_Halten(lock.side_lock_, lock.side_file_, lock.side_file_own_);
    return true;
}

void Tell_File_Locked(const QString& file, Message_Service& messages) { hier::Tell_Locked(file, false, messages); }

void Lock_Moved_To(Projekt_Sperre& lock, const QString& file, int fd)
{
    const QString path = Absolute_Path(file);
    if (lock.Is_Locked() && !hier::Same_File(path, lock.locked_file_)) Unlock_File(lock);
    const bool side_file_there = lock.Is_Locked();
    lock.os_lock_.Take(fd);
    lock.locked_file_ = path;
    lock.side_file_ = hier::Side_File_Of(path);
    if (side_file_there) return;
    lock.side_file_own_ = hier::Write_Side_File(lock.side_file_, path, lock.user_name_, lock.computer_name_, nullptr);
    hier::Side_File_Halten(lock.side_lock_, lock.side_file_, lock.side_file_own_);
}

bool Unlock_File(Projekt_Sperre& lock)
{
    if (lock.Is_Locked()) {
        // The side file goes while the lock is still held: once it is released
        // the next holder may already be writing its own.
        if (lock.side_file_own_) Delete_File(lock.side_file_);
        lock.side_lock_.Release();
        lock.os_lock_.Release();
    }
    lock.locked_file_.clear();
    lock.side_file_.clear();
    lock.side_file_own_ = false;
    return true;
}
