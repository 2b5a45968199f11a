#pragma once
// Files and folders: tests for files, folders and volumes, path arithmetic,
// deleting, copying, renaming, creating nested folders, the write test of a
// folder, a file's date and the network test. Every routine traps its own
// errors and answers with false, the empty text or 0; only those given a
// message service and asked to show a message tell the user.
//
// Paths are this system's paths: "/" separates the levels, and a folder path
// "ends with a backslash" when it ends with "/" (Add_Backslash keeps its name
// from the files the program shares with its Windows past). A "drive" is the
// mounted volume that holds a path, its root that volume's mount point.
// Relative paths written into files keep the ".\" form of those files.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>

class Message_Service;

// File attribute bits in the numbering the callers test.
namespace File_Attr {
constexpr uint32_t Read_Only = 1, Hidden = 2, System = 4, Directory = 16, Archive = 32, Normal = 128;
}

// Kinds for File_Exists.
namespace File_Kind {
constexpr int32_t Datei = 0, Ordner = 16;
}

// One directory entry.
struct File_Info {
    uint32_t attributes = 0;
    QDateTime creation_time;
    QDateTime last_write_time;
    QDateTime last_access_time;
    uint32_t size = 0;  // the low 32 bits of the size
    QString name;
};

// True when path names an existing file (kind 0) or folder (kind 16); "/"
// with kind 16 is true when its volume answers. Empty or blank paths and
// paths with wildcards are false.
bool File_Exists(const QString& path, int32_t kind = File_Kind::Datei);
bool Dir_Exists(const QString& path);

// The mount point of the volume holding path, with "/" appended; empty for a
// relative path or when no volume answers.
QString Get_Drive_Root(const QString& path);
// Free space (for this user) and size in bytes, and whether the volume is
// ready. False when no volume holds the path.
bool Get_Drive_Space(const QString& path, double& free_bytes, double& total_bytes, bool& ready);

// The trimmed path cut before its last separator; one trailing separator is
// dropped first (for "/" and "\"). A separator in the first position does not
// count, so "/opt" and "name" give the empty text. An empty separator is "/".
QString Get_Parent_Path(const QString& path, const QString& separator = QString());
// The text after the last "/" (not counting one in the first position), the
// whole trimmed path when there is none; in capitals unless keep_case.
QString Get_File_Name(const QString& path, bool keep_case = false);
// The trimmed path without the extension of its last component, then "."
// and extension. A "." in a folder name is not an extension.
QString Change_Extension(const QString& path, const QString& extension);
// The extension of the last component in capitals; empty when it has none.
QString Get_Extension(const QString& path);
// The path with "/" appended unless it ends with one (the empty path gives "/").
QString Add_Backslash(const QString& path);

// A trimmed path beginning with ".\" (or "./") becomes base with "/" and the
// rest, whose "\" become "/"; any other path comes back trimmed. An empty base
// is the folder of the running program (callers holding an environment pass
// its Path_Program).
QString Relative_To_Absolute(const QString& path, const QString& base);
// A trimmed path inside base becomes ".\" and the rest with "\" between the
// levels (the form Relative_To_Absolute reads back); any other path comes
// back trimmed. Letter case counts, as it does for the file system.
QString Absolute_To_Relative(const QString& path, const QString& base);

// The path as the system reaches it from anywhere: a relative path taken
// from the working folder, "." and ".." levels and doubled separators
// removed (links stay as named). The empty text stays empty.
QString Absolute_Path(const QString& path);

// Makes the file writable for its owner again (errors ignored), for a file
// the program has just put there itself (an installed one), and lets
// pending events run once. No file is being written meanwhile: nothing
// calls it between a write and its rename.
void Clear_File_Attributes(const QString& path);
// True when the file is gone afterwards, also when it never existed (its
// folder decides, not its own rights, which it keeps). On failure with
// show_message: "Löschen der Datei '...' verweigert !".
bool Delete_File(const QString& path, bool show_message = false, Message_Service* messages = nullptr);
// Deletes every file matching the pattern ("*" and "?" in the last component,
// letter case ignored); every error is ignored.
void Kill_Files_Silent(const QString& pattern);
// Copies source onto target, overwriting it, with the source's time stamp and
// permissions. The copy is written through the one writer
// (platform/Ausgabe_Datei.h): beside the target, every write checked, synced
// and renamed onto it at the end, so a failed copy (a full volume, a lost
// connection) leaves the old target as it was and no partial file; a target
// the user may not write is not replaced. A link at the target is followed.
// The source is never touched.
bool Copy_File(const QString& source, const QString& target);
// Copy_File for many files in a row (an installation): the same copy beside
// the target and rename, with the source's date and permissions, the kernel
// copying the data where the volume allows, but without waiting for the disk
// after each file, as a plain copy of a tree does not; a link at the target
// is replaced.
bool Copy_File_Unsynced(const QString& source, const QString& target);
// Copy_File that gives the copy its owner's reading and writing (the user's
// own copy of a file installed read-only). A target the user may not write
// is never replaced, and the previous target survives a failed copy.
bool Safe_Copy(const QString& source, const QString& target);
// Creates every missing folder of an absolute path; true when the whole path
// exists afterwards. Doubled separators are skipped. With show_message a
// failure is explained ("Fehlende Zugriffsrechte", "Falscher Verzeichnisname",
// or the system's reason).
bool Make_Dir(const QString& path, bool show_message = false, Message_Service* messages = nullptr);
// Make_Dir for a folder that is this user's alone (the state folder): each
// folder it creates is made 0700, and the last one, where it stands already
// as this user's with rights for others, is closed to them with what it
// holds of the user's (never a folder that is everybody's by design: one
// others may write, or with the sticky bit). What the program makes in it
// from then on is the user's alone too, files 0600 and folders 0700
// whatever the umask (Eigener_Ordner_Merken, platform/Dateirechte.h).
bool Make_Private_Dir(const QString& path);
// Make_Dir for a folder of a project's files (its export folder): each
// folder it creates takes the project file's group and its group and other
// permission bits (platform/Dateirechte.h), so every member who may write
// the project may write into it.
bool Make_Project_Dir(const QString& path, const QString& project, bool show_message = false,
                      Message_Service* messages = nullptr);
// Make_Dir for a folder that others may share (the projects' folder and the
// users' folders of an installation a group uses): each folder it creates
// takes the group and the group and other permission bits of the folder it
// is made in (platform/Dateirechte.h), so every member who may write there
// may write into it, whatever this user's umask.
bool Make_Shared_Dir(const QString& path);
// True when this user may create and rename entries in folder (write and
// search rights, as the system grants them: root, groups and read-only
// volumes included); nothing is written.
bool Folder_Writable(const QString& folder);
// Makes a small file of the output writer's naming (Ausgabe_Neu_Anlegen) in
// folder, writes it and removes it again, each step checked: 0, or the
// system's error. A folder the user may write takes no byte on a full
// volume. date (may be null) takes the file's date.
int Schreib_Probe(const QString& folder, QDate* date = nullptr);
// Writes a small file into folder, reads its date (out) and deletes it again;
// true when all of that worked. On failure with show_message the reason is
// shown under the title "Zugriffsfehler"; fehler (may be null) takes the
// system's error number, for a caller that tells it in its own message.
bool Test_Write_Access(const QString& folder, QDate& date, bool show_message = false,
                       Message_Service* messages = nullptr, int* fehler = nullptr);

// The name of the first entry (by name) matching pattern whose attributes
// share a bit with mask (any entry for mask 0), with its data in info; the
// empty text when there is none.
QString Find_File_Info(const QString& pattern, uint32_t mask, File_Info& info);
// The file's last-write time as "dd.MM.yyyy hh:mm:ss" in local time; empty
// when the file does not exist. Callers compare two such texts for equality.
QString Get_File_Date(const QString& path);
