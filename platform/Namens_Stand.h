#pragma once
// What a file's name leads to, as the volume itself says it now. A FUSE
// view (bindfs, sshfs) and a network volume keep the kernel's answers about
// a name for a while (a second by default, a minute on many network mounts):
// a stat, lstat or open by name is answered from that cache with the file
// the name led to before, also where a view has moved that file aside and
// nothing stands under the name any more. What reaches the volume itself:
// - reading the folder (a FUSE view's listing is not cached unless its
//   daemon asks for it): Im_Ordner;
// - a name made exclusively (open with O_EXCL, link, a rename that must not
//   replace): the kernel looks the name up afresh before it answers EEXIST,
//   and the name's state is then the volume's (Name_Aufgefrischt);
// - a forced sync of the attributes (statx AT_STATX_FORCE_SYNC), for the
//   file the kernel holds for the name: its size and times, not which file
//   the name leads to.
// So the writers (platform/Ausgabe_Datei.h, project/Projekt_Speichern.h)
// ask whether a name is free by naming a whole file there exclusively, and
// which file stands there only after that; the rest asks the folder.
#include <QString>

#include <cstdint>
#include <functional>
#include <sys/stat.h>

// What the folder's listing says of the name of pfad.
enum class Im_Ordner : uint8_t {
    Da,         // listed
    Fehlt,      // not listed
    Unbekannt,  // the folder cannot be read (a folder others may only enter)
};
struct Ordner_Eintrag {
    Im_Ordner stand = Im_Ordner::Unbekannt;
    ino_t knoten = 0;       // the listing's inode number (a view may invent one)
    unsigned char art = 0;  // its d_type (DT_UNKNOWN where the volume tells none)
};
Ordner_Eintrag Im_Ordner_Nachsehen(const QString& pfad);

// The state of the file pfad names (folgen: a link followed), with its
// attributes synced from the volume. Which file the name leads to may be a
// cache's answer from before, until the name was made exclusively (above).
// False with errno where nothing stands there or it cannot be asked.
bool Name_Befragen(const QString& pfad, struct stat& st, bool folgen = true);

// Told by a writer once a name was looked up afresh by an exclusive naming
// of it (whatever the answer): what is asked of it from now on is the
// volume's.
void Name_Aufgefrischt(const QString& pfad);

// One state of a file on disk: a save writes a new file (a new inode) and
// every write changes its size or time.
struct Datei_Stempel {
    bool Gültig = false;
    dev_t Gerät = 0;
    ino_t Knoten = 0;
    off_t Größe = 0;
    int64_t Zeit_ns = 0;
    bool operator==(const Datei_Stempel&) const = default;
};
Datei_Stempel Stempel_Aus(const struct stat& st);
// The file pfad names (a link followed), by Name_Befragen: invalid where
// none stands there. Whether it is still there, past a cache, the folder
// tells (Im_Ordner_Nachsehen).
Datei_Stempel Stempel_Von(const QString& pfad);

// How a test makes the volume answer as a cache does: the hook is asked
// before each question Name_Befragen puts (frage Stand: true with st filled
// answers it, as a cache answers from before) and told of each
// Name_Aufgefrischt (frage Aufgefrischt: the cache has the volume's answer
// from now on). Held for the whole process, as the writer's hook
// (Ausgabe_Eingriff_Setzen): only tests install one.
enum class Namens_Frage : uint8_t { Stand, Aufgefrischt };
void Namens_Eingriff_Setzen(std::function<bool(const QString& pfad, Namens_Frage frage, struct stat* st)> eingriff);
