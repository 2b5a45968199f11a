#pragma once
// The commands "da11", "liste" and "d83" of korvat_export (see
// Mengen_Befehle.cpp and the README). Each returns the exit code.
#include <QString>
#include <QStringList>

bool Ist_Mengen_Befehl(const QString& befehl);
// a: the command and its arguments.
int Mengen_Befehl(const QStringList& a);

// Exit codes every command of korvat_export shares beside its own.
enum : int {
    Export_Ohne_Katalog = 7,        // the pipe catalogue (Material.txt) cannot be found or read
    Export_Ausgabe_Verweigert = 8,  // the output is the project, one of its side files, or no regular file
};

// Whether ausgabe may be written for the project massen_datei: a new name,
// or a regular file (after links) that is neither the project nor one of
// its side files. Otherwise the reason goes to standard error (prefix
// before it) and nothing is touched.
bool Ausgabe_Erlaubt(const QString& ausgabe, const QString& massen_datei, const char* prefix);
