#pragma once
// An advisory whole-file lock that the operating system holds for the open
// file and drops when the file is closed or the process ends, however it ends.
// Two opens of one file conflict even inside one process, so a holder cannot
// tell its own lock from a foreign one: its owner keeps track of that.
#include <QString>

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
    bool Holds() const { return fd_ >= 0; }

    // Asks whether somebody holds path (any lock, shared or exclusive, of
    // anybody, this process included), without keeping anything open.
    // Fehler: the file could not be opened (error holds the system's number).
    static Probe Test(const QString& path, int& error);

private:
    int fd_ = -1;
};

// Removes the regular file at path when nobody holds a lock on it: a new
// file its writer locked from its creation on, left behind because the
// writer's process ended before the file took its name (the lock ends with
// the process, however it ends). A link, another kind of file, a file still
// held, one that cannot be locked at all and one replaced under the name
// meanwhile stay. True when it was removed.
bool Verlassene_Datei_Entfernen(const QString& path);
