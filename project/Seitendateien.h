#pragma once
// The files a project keeps beside its ".Massen" file: the backup ".XXX",
// the save log ".Protokoll", the view file ".Def", the lock's "<file>_LOCK"
// and the new files a save or the one writer makes for each of them (the
// one writer's naming, ".<file>.korvat-neu" and its mark:
// platform/Ausgabe_Datei.h).
#include <QString>

// Whether pfad names the project file massen_datei or one of its side files,
// after resolving links (of the project, of the path and of their folders)
// and, where both exist, as the same device and inode.
bool Ist_Projekt_Oder_Seitendatei(const QString& pfad, const QString& massen_datei);

// Why an output of the program must not be written at pfad, in German:
// it is the project, one of its side files, or a pipe catalogue the project
// may use ("Material.txt" in its folder, whether there or not, since one
// written there would become its catalogue, and the one in the data root
// path_data) or that catalogue's log. Empty when it may be written.
QString Ausgabe_Verweigert_Weil(const QString& pfad, const QString& massen_datei, const QString& path_data);

// Removes the new files that a save or the one writer left beside
// massen_datei (beside the file it names, when it is a link) and in the
// project's "Export" folder when its process ended before the new file took
// its name (Ausgabe_Reste_Entfernen, platform/Ausgabe_Datei.h). A save
// locks its new file before it has its name (Gesperrt_Anlegen,
// platform/Os_Sperre.h), so a file that nobody holds locked has no writer
// left, also where the save is another run's, of another project of the
// folder; links, other kinds of file and names the program does not make
// (a user's "Kanal.Massen.neu20240115") are left alone. The number
// removed. (A lock's side file left by an ended process is replaced by the
// next instance that locks the project: common/Sperre.h.)
int Neu_Reste_Entfernen(const QString& massen_datei);
