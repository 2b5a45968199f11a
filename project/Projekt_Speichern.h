#pragma once
// Putting the open project on disk: the save under its own or a given name
// with the backup ".XXX" of the previous file and a line in the save log
// ".Protokoll", save as with its dialog, and the save question before a
// modified project is replaced or the program ends.
//
// A save never touches the project file until the new content is complete
// on disk: it is written beside the project, flushed and synced; the old
// file gets a second name beside the backup (a synced copy on a volume
// without hard links), the new one takes the project's name, and only then
// does that second name replace the backup. A save that fails, or a run
// cut off, leaves the previous backup as it was; one that fails leaves the
// old file too and nothing new beside them, says so under the title
// "Speichern" and keeps the project marked modified. Where a failed step
// left the name leading elsewhere (a FUSE view moves the open file aside
// before a rename and keeps it so when the rename fails, while its cache
// still shows it), the held file's bytes are put back first, asking the
// volume itself (Gehaltene_Datei, platform/Ausgabe_Datei.h), and the
// message says what became of them. A project file or backup the user may
// not write is neither replaced nor deleted, nor one a folder with the
// sticky bit keeps for another user, and the new file keeps the old one's
// mode bits, group and access list (platform/Dateirechte.h).
#include "project/Projekt_Umfeld.h"

// Saves under datei (empty: the project's own file). False when nothing was
// written: no file name, the sample project (refused, save as offered
// instead: then the result of that), a file the user may not write (refused
// with "Datei schreibgeschützt"; the window offers save as, and the result
// is that of save as), the project's file replaced, changed or removed
// under its name since this program read or wrote it (the window names
// what happened and asks; a batch run writes nothing and sets
// Datei_Geändert), or a failure (told to the user).
bool Sub_Save(Projekt_Umfeld& u, const QString& datei);

// The save dialog, then the save. False when the dialog was cancelled, the
// chosen file is locked by another user, or the save failed.
bool Sub_Save_as(Projekt_Umfeld& u);

// The save tool and menu entry: save as while the project has no file, else
// save under its own name.
bool Save_Project(Projekt_Umfeld& u);

// The save question "Möchten Sie die geänderten Daten speichern?" (title
// "Speichern", yes/no/cancel). True: go on (nothing to save, saved, or "Nein").
// False: the user cancelled, or the wanted save failed, so the caller must
// not drop the project. A batch run saves without asking.
bool Soll_ich_sichern(Projekt_Umfeld& u);

// At the end of the program, for a named project that is not the sample
// and has no unsaved change: writes the view state (page, line, grouping,
// list position, each line's current section) into the project file as
// single keys, leaving out what the last save of this file wrote the same.
// The caller releases the lock only afterwards.
void Ansicht_Schreiben(Projekt_Umfeld& u);

// Appends one line to the log ".Protokoll" of datei (a project, a pipe
// catalogue) beside it, which takes datei's group and mode. The log is
// written whole, so a failure leaves it as it was; the answer is the
// sentence that tells it, naming the log and why (empty: written). A link
// in its place is not followed.
QString Protokoll_Anhängen(const QString& datei, const QString& zeile);

// The save log line: user name in capitals, a blank, date and time.
QString Speicher_Protokoll_Zeile(const QString& user_name);
