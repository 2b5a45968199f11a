#pragma once
// The commands "da11", "liste" and "d83" of korvat_export (see
// Mengen_Befehle.cpp and the README). Each returns the exit code.
#include <QString>
#include <QStringList>

bool Ist_Mengen_Befehl(const QString& befehl);
// a: the command and its arguments.
int Mengen_Befehl(const QStringList& a);
