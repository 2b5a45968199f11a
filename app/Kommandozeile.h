#pragma once
// The command line of the main program: an optional project file as the
// first argument, optionally followed by the batch switch "-CALC" or
// "-KONVERT" (any case). The shell passes a project in double quotes.
#include <QString>
#include <QStringList>

struct Kommandozeile {
    QString Massen_Datei;      // argument 1 unless it is a switch; not checked for existence here
    bool Batch_Modus = false;  // "-CALC" or "-KONVERT" anywhere
    // "-h" or "--help", "--version" anywhere: the program only answers (Auskunft_Geben,
    // app/Start.h), before any window, environment or file; help wins over the version.
    bool Hilfe = false;
    bool Version = false;
};

// The program's arguments without Qt's own options, which a launcher, a
// session manager restoring the program ("-session ID") or the user may put
// anywhere: "-style X", "-stylesheet FILE", "-platform X", "-reverse",
// X11's "-display HOST:N" and the rest, each also with "--", some also as
// "-OPTION=VALUE". Qt takes them, as it knows them, out of the arguments of
// the application object that knows them, the GUI's; the batch run's knows
// none of them, and which of the two is made depends on the arguments. So
// the program drops them itself, for either run, by Qt's own rules and in
// Qt's order: an option is known by its exact name (in that case), and one
// that takes a value takes the next argument as its value, whatever that is.
QStringList Ohne_Qt_Optionen(const QStringList& argumente);

// Reads the cleaned arguments (without the program name): an argument that
// begins with "-" is a switch (the text after the "-", trimmed, compared in
// capitals); any other makes argument 1 the project file, whichever argument
// was examined.
Kommandozeile Kommandozeile_Lesen(const QStringList& argumente);
