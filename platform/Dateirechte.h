#pragma once
// Who may write a file, and what a file written in another's place keeps of
// it. A save or an output writes its new file beside the old one and renames
// it over the old one's name, which the folder's permission allows whatever
// the old file's own: so the old file's permission is asked first, and the
// new file takes over its owner (where the writer may give it: root), mode
// bits, group and access list, as an edit in place would have kept them. What the program creates beside a project (its
// side files, its exports and their folder, a print into a file, a saved
// protocol) is the project's group's as much as the project is: it takes the
// project file's group and its group and other permission bits.
#include <QString>
#include <sys/types.h>

// The mode bits as a listing shows them: "rw-r--r--", the set-ID and sticky
// bits in the places of the execute bits ("rwxrwsr-x" for 2775).
QString Rechte_Text(mode_t modus);

// 0 when this user may write the file at pfad, or when nothing stands there
// (a link is followed); else why not: EACCES (its mode bits or its access
// list), EPERM (a write-protection set on the file itself), EROFS (a
// read-only volume). Other failures answer 0: the write itself tells them.
int Schreibschutz(const QString& pfad);

// Schreibschutz's answer in German, naming the file's owner, group and mode
// bits where they are the reason ("Die Datei ist schreibgeschützt." first);
// empty when this user may write it.
QString Schreibschutz_Grund(const QString& pfad);

// Why this user may not read the file at pfad, in German, naming its owner,
// group and mode bits, so that the user knows whom to ask; empty where it
// may be read (or nothing stands there: the caller tells that itself).
QString Leseschutz_Grund(const QString& pfad);

// The system's error fehler of a write, rename or removal of the file at
// pfad in German (System_Error_Text), but where a folder with the sticky bit
// was the reason (EPERM: a folder several users share, in which only a
// file's owner may replace or remove it), that, naming the folder and the
// owner of the file where it is another user's.
QString Ersetzen_Fehler_Text(int fehler, const QString& pfad);

// EPERM where the file at pfad (not followed) may be neither replaced nor
// removed by this user because its folder has the sticky bit (a folder
// several users share) and the file is another user's (the folder not this
// user's, this user not root); else 0.
int Ersetzen_Verboten(const QString& pfad);

// Gives fd, a new file that is to take the place of the regular file at
// vorbild (a link is followed), vorbild's owner where this user may set it
// (root), its mode bits, its group where this user may set it (root, or a
// member of the group) and its access list where it has one; in a folder of the user's own (Eigener_Ordner) only the
// owner's bits, so that a file there never keeps rights for others. Nothing
// happens when there is no such file; what the system refuses is passed
// over, and the new file keeps what it was created with.
void Rechte_Übernehmen(int fd, const QString& vorbild);

// A folder that is the user's alone (the per-user state folder, made by
// Make_Private_Dir, common/Dateien.h): what the program makes in it or below
// it from now on gives others no rights (Modus_Für), whatever the umask, so
// that a file stays the user's alone also where it is moved out or the
// folder is opened. The process keeps the folders for its lifetime (the
// state folder is one, also in the tests, each of their own).
void Eigener_Ordner_Merken(const QString& ordner);
// True for pfad in or below a folder Eigener_Ordner_Merken named.
bool Im_Eigenen_Ordner(const QString& pfad);
// The mode to create pfad with (a file or a folder): modus, without the
// group and other bits where pfad lies in a folder of the user's own.
mode_t Modus_Für(const QString& pfad, mode_t modus);

// True for a path beside the project file or below its folder "Export":
// where the program puts the project's side files and exports.
bool Beim_Projekt(const QString& pfad, const QString& projekt);

// Gives fd, a new file of a project's (a side file or an export, new or in
// another's place), the project file's group where this user may set it and
// the project's group and other permission bits; the owner's bits stay as
// they are. A run of root's leaves no file of root's there: one it would be
// becomes the project owner's. Nothing happens when there is no project
// file.
void Rechte_Vom_Projekt(int fd, const QString& projekt);

// The same for a folder made for a project's files (its export folder): the
// group and other bits with search permission wherever they give reading.
void Ordner_Rechte_Vom_Projekt(const QString& ordner, const QString& projekt);

// True for a folder a group shares: its set-group-ID bit is set, so that
// what is made in it takes its group.
bool Gruppen_Ordner(const QString& ordner);

// True for a folder others use as well: a group's (Gruppen_Ordner) or
// another user's.
bool Geteilter_Ordner(const QString& ordner);

// The mode an installation gives what it lays out, whatever the umask:
// folders and programs rwxr-xr-x, other files rw-r--r--. In a group's folder
// (Gruppen_Ordner) the group may write as well, and the folders pass the
// group on (set-group-ID), so every member may run, update and use it.
mode_t Installations_Modus(bool ordner, bool programm, bool gruppe);

// A folder the program made in a folder others share (the users' folder, the
// projects' folder of an installation) takes that folder's group where this
// user may set it and its group and other permission bits, the set-group-ID
// bit with them; the owner's bits stay as they are.
void Ordner_Rechte_Vom_Ordner(const QString& ordner, const QString& vorbild);
