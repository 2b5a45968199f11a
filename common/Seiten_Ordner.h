#pragma once
// The folder of one print job's page files below the state folder's Temp,
// "Seiten_<computer>_XXXXXX", and the cleanup of those whose run has ended.
// A folder lives by a lock: its run holds the file ".sperre" in it locked
// (platform/Os_Sperre.h, the project lock's layer) from before anything is
// written into it until it goes. So whether a folder is in use is known
// wherever the lock is seen: by a run in another process namespace, and by
// another computer sharing the state folder as far as its volume's locks
// reach; never by a process id or a name.
//
// A cleanup takes only the program's own, and only once no run can still
// be making or using it: a folder of this naming, unchanged for the
// leftovers' age (Reste_Alter_Sekunden, platform/Ausgabe_Datei.h), whose
// lock file nobody holds, is as old and bears the run's mark (its folder's
// inode number, which a folder a user made or copied never bears), and that
// holds nothing but page files ("<process id>_Seite<n>.KSEITE"), their
// writers' new files and its lock file; or one as old whose lock file is
// gone and that holds nothing but what a FUSE or network volume keeps of
// removed files (".fuse_hidden…", ".nfs…"). Folders of the earlier naming
// ("<process id>_Seiten_…") bear no mark and stay. Anything else in Temp
// stays, whatever its name: the user keeps files there (a table export of a
// project without a name).
#include "platform/Os_Sperre.h"

#include <QString>
#include <cstdint>

inline constexpr char16_t Seiten_Endung[] = u".KSEITE";

class Seiten_Ordner {
public:
    // Makes the folder below path_temp (made first when missing), locked.
    explicit Seiten_Ordner(const QString& path_temp);
    // Its page files and their writers' new files go, then the folder;
    // what else stands in it (put there by hand) keeps it.
    ~Seiten_Ordner();
    Seiten_Ordner(const Seiten_Ordner&) = delete;
    Seiten_Ordner& operator=(const Seiten_Ordner&) = delete;

    bool Gültig() const { return sperre_.Holds(); }
    // Empty when it could not be made.
    const QString& Pfad() const { return pfad_; }

private:
    QString pfad_;
    Os_Sperre sperre_;
};

// The file of page seite of the process prozess_id in ordner.
QString Seiten_Datei_Name(const QString& ordner, int64_t prozess_id, int32_t seite);

// Removes the page folders in path_temp whose run has ended (see above).
// jetzt: seconds since 1970 (-1: the system's clock). The number removed.
int Seiten_Ordner_Aufräumen(const QString& path_temp, int64_t jetzt = -1);
