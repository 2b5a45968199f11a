#pragma once
// An advisory whole-file lock that the operating system holds for the open
// file and drops when the file is closed or the process ends, however it ends.
// Two opens of one file conflict even inside one process, so a holder cannot
// tell its own lock from a foreign one: its owner keeps track of that.
#include <QString>

#include <functional>
#include <sys/types.h>

class Os_Sperre {
public:
    enum class Probe { Frei, Gehalten, Fehler };

    Os_Sperre() = default;
    ~Os_Sperre();
    Os_Sperre(const Os_Sperre&) = delete;
    Os_Sperre& operator=(const Os_Sperre&) = delete;

    // Opens path (for reading and writing where allowed, else for reading) and
    // takes the exclusive lock without waiting. On failure nothing stays open;
    // held tells whether another holder was the reason, error holds the
    // system's error number otherwise.
    // A lock is only taken on the file the path names at that moment: a file
    // replaced under the path while the lock was taken is tried again, so a
    // lock on a file that a save has just moved aside never counts.
    bool Acquire(const QString& path, bool& held, int& error);
    // Takes over fd, an open file the caller has locked exclusively (a
    // save's new file); any previous lock is released after.
    void Take(int fd);
    // Closes the file, which ends the lock. Nothing happens when none is held.
    void Release();
    // Hands the open file, lock and all, to the caller (-1 when none is
    // held), so that a new lock can be taken before an old one goes.
    int Hand_Over();
    bool Holds() const { return fd_ >= 0; }

    // Asks whether somebody holds path (any lock, shared or exclusive, of
    // anybody, this process included), without keeping anything open.
    // Fehler: the file could not be opened (error holds the system's number).
    static Probe Test(const QString& path, int& error);

private:
    int fd_ = -1;
};

// Creates the regular file path for reading and writing (never a file or
// link that stands there: EEXIST) and locks it exclusively before any other
// process can open it under that name: it is made without a name in its
// folder, locked, and only then given its name (O_TMPFILE and linkat), so
// no cleanup (Verlassene_Datei_Entfernen) can ever see it unlocked. Where
// the volume makes no file without a name (NFS, SMB) it is created under
// its name and locked at once; a cleanup that took it in that moment is
// noticed (the name no longer names the locked file, or the cleanup holds
// it) and it is made again, before anything is written into it. A volume
// without locks leaves it unlocked, and no cleanup removes what it cannot
// lock. vor_sperren (tests) runs between the creation and the lock; named:
// the second way even where the first would work (tests). The open
// descriptor, or -1 with errno.
int Gesperrt_Anlegen(const QString& path, mode_t mode, const std::function<void()>& vor_sperren = {},
                     bool named = false);

// Removes the regular file at path when nobody holds a lock on it: a new
// file its writer locked from its creation on (Gesperrt_Anlegen), left
// behind because the writer's process ended before the file took its final
// name (the lock ends with the process, however it ends). A link, another
// kind of file, a file still held, one that cannot be locked at all and one
// replaced under the name meanwhile stay. vorher runs while the file is
// held by the cleanup, before it goes (a folder that lives by the file
// empties itself); false from it keeps the file. True when it was removed.
bool Verlassene_Datei_Entfernen(const QString& path, const std::function<bool()>& vorher = {});
