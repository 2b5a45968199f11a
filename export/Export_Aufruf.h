#pragma once
// The call of korvat_export: the short usage a wrong call prints (every
// command), the help of -h and --help (the usage, the document kinds, the
// groupings and the exit codes of project/Exit_Codes.h), and the end of a
// wrong call of any command.
#include <QString>

QString Export_Verwendung();
QString Export_Hilfe();

// fehler and the short usage on standard error; returns Exit_Falscher_Aufruf.
int Export_Falscher_Aufruf(const QString& fehler);
