#pragma once
// The commands "da11", "liste" and "d83" of korvat_export (see
// Mengen_Befehle.cpp and the README). Each returns the exit code
// (project/Exit_Codes.h).
#include "platform/Ausgabe_Datei.h"

#include <QString>
#include <QStringList>

bool Ist_Mengen_Befehl(const QString& befehl);
// a: the command and its arguments.
int Mengen_Befehl(const QStringList& a);

// The exit code of an output's write: 0 written, refused
// (Exit_Ausgabe_Verweigert) or not written (Exit_Speichern).
int Ausgabe_Code(Ausgabe_Fehler f);

// What guards an output of the project massen_datei up to its rename: the
// project, its side files and its catalogues (the project folder's and the
// data root's path_data) are refused, besides links and files of another kind.
Ausgabe_Schutz Export_Ausgabe_Schutz(const QString& massen_datei, const QString& path_data);
// Names on standard error (prefix before each line) every section the
// recalculation computed without its pipe, as the batch run names them;
// their count.
struct Projekt;
qsizetype Lücken_Nennen(const Projekt& projekt, const char* prefix);
// The code a command ends with once it is done: code itself, unless the
// output was written (code 0) from sections of which lücken lacked their
// pipe: then their count and the output on standard error, and
// Exit_Mit_Lücken.
int Ende_Mit_Lücken(int code, qsizetype lücken, const QString& ausgabe, const char* prefix);

// Whether ausgabe may be written, judged before the project is opened: a
// new name, or a regular file that schutz does not refuse, in a folder that
// takes a new file (Ausgabe_Vorab). Exit_OK, else the reason on standard
// error (prefix before it) and Exit_Ausgabe_Verweigert or Exit_Speichern;
// nothing is touched.
int Ausgabe_Prüfen(const QString& ausgabe, const Ausgabe_Schutz& schutz, const char* prefix);
