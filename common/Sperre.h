#pragma once
// The project file lock. While a project is open its file stays open here with
// an operating-system lock on it, so no other instance (on this computer or,
// over a network volume, on another) can lock it too; beside it the side file
// "<file>_LOCK" names the holder's user and computer for the message a second
// instance shows. The lock ends with Unlock_File, with the lock of another
// file, or with the process (however it ends): a side file without a lock
// behind it is left over from a crashed instance, perhaps another user's:
// the next holder replaces it with a new one of its own, never writing into
// it. The holder keeps its side file locked as long as it holds the
// project, so a side file it could not replace (another user's leftover in
// a folder with the sticky bit) is known as no holder's. A second instance
// names the holder the side file names while it is so held, else (and for
// a name it lacks) "unbekannt".
#include "platform/Os_Sperre.h"

#include <QString>
#include <functional>

class Message_Service;

// The lock state of one program instance: at most one locked file.
class Projekt_Sperre {
public:
    // user_name: the holder's name as the side file shows it (the
    // environment's User_Name); computer_name empty: this computer's name.
    explicit Projekt_Sperre(QString user_name, QString computer_name = QString());
    ~Projekt_Sperre();  // releases the lock
    Projekt_Sperre(const Projekt_Sperre&) = delete;
    Projekt_Sperre& operator=(const Projekt_Sperre&) = delete;

    // Full path of the locked file; empty when nothing is locked.
    const QString& Locked_File() const { return locked_file_; }
    const QString& Lock_Side_File() const { return side_file_; }
    bool Is_Locked() const { return os_lock_.Holds(); }
    // Whether this instance holds file (under this or another name of it).
    bool Holds(const QString& file) const;

    // A run that only reads the project and never saves it (korvat_export):
    // a folder it may not write is no reason to refuse the project, as it
    // is for a run that would save there. Its lock, where the file takes
    // one, keeps others from opening the project for the run, as any lock
    // does; where none can be made (a volume without locks) and nobody holds
    // one, the project is read all the same: it is read whole, once, and
    // whoever saves it writes a new file beside it and renames it over the
    // name, so the read sees the old file or the new one, never half of
    // either. Its side file, where the folder takes one, names it as any
    // holder; one that cannot be written is no failure of the run.
    void Nur_Lesen_Setzen() { nur_lesen_ = true; }
    bool Nur_Lesen() const { return nur_lesen_; }

private:
    friend bool Lock_File(Projekt_Sperre&, const QString&, Message_Service&, const std::function<bool()>&,
                          const std::function<void()>&);
    friend void Lock_Moved_To(Projekt_Sperre&, const QString&, int);
    friend bool Unlock_File(Projekt_Sperre&);

    QString user_name_;
    QString computer_name_;
    QString locked_file_;
    QString side_file_;
    bool side_file_own_ = false;  // written by this instance, so it goes with the lock
    bool nur_lesen_ = false;
    Os_Sperre os_lock_;
    Os_Sperre side_lock_;  // on the side file while it is this instance's
};

// Locks file for this instance. True when it is locked by this instance
// afterwards (also when it already was). A file held elsewhere is refused with
// Check_Lock's message. A previous lock of this instance is released only
// once the new one is held, so the open project is never unlocked on the
// way: a refusal leaves it as it was. bestätigen (optional) is asked once
// the new lock is held, before the previous one goes (the file is still the
// one that was read); false from it keeps the previous lock and refuses.
// vor_meldung (optional) runs before any message (the start's splash goes).
// A side file that cannot be written is told once; the lock holds.
bool Lock_File(Projekt_Sperre& lock, const QString& file, Message_Service& messages,
               const std::function<bool()>& bestätigen = {}, const std::function<void()>& vor_meldung = {});
// A save's new file, open as fd and locked exclusively by the caller, has
// just taken the place of file: the lock goes over to it (side file and
// all) without a moment in which the project's name is unlocked.
void Lock_Moved_To(Projekt_Sperre& lock, const QString& file, int fd);
// Releases the lock, if any, and deletes the side file. Always true.
bool Unlock_File(Projekt_Sperre& lock);

// True when file is free: it does not exist, or nobody holds it and its folder
// lets it be replaced. False when it is held (by another instance, or by this
// one: callers release their own lock before testing their own file) or its
// folder cannot be written; with show_message the user is told who holds it.
// file is left as given (file names keep their letter case here).
bool Check_Lock(QString& file, bool show_message, Message_Service& messages);
// The same for an instance that holds a lock of its own: its own file is
// free for it (a save or a new read of the open project needs no release).
bool Check_Lock(const Projekt_Sperre& own, QString& file, bool show_message, Message_Service& messages);

// A save under another name that may replace an existing file: file is
// checked as Check_Lock does and, where it exists, held in target from now
// on, beside the instance's own lock, until the save has put its new file
// under that name (Lock_Moved_To). False when it is held elsewhere or its
// folder is protected (told with Check_Lock's message, which says that the
// file cannot be overwritten).
bool Hold_For_Save(Os_Sperre& target, const Projekt_Sperre& own, QString& file, Message_Service& messages);

// Tells the user that file is locked and cannot be opened.
void Tell_File_Locked(const QString& file, Message_Service& messages);

// Why the folder of file may not take a save's new file (a read-only
// folder or volume), in German; empty where it may.
QString Ordner_Schreibschutz_Grund(const QString& file);
