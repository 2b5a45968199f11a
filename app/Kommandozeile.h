#pragma once
// The command line of the main program: an optional project file as the
// first argument, optionally followed by the batch switch "-CALC" or
// "-KONVERT" (any case). The shell passes a project in double quotes.
#include <QString>
#include <QStringList>

// Splits a command line into arguments: an argument that begins with a
// double quote runs to the next double quote, any other to the next blank;
// each is trimmed, loses one leading and one trailing double quote, is
// trimmed again and kept when not empty.
QStringList Split_Command_Line(const QString& zeile);

// One argument as the program's own argument list delivers it (the caller's
// shell has split the line already): the same cleaning as above; empty when
// nothing is left.
QString Command_Arg_Bereinigen(const QString& argument);

struct Kommandozeile {
    QString Massen_Datei;      // argument 1 unless it is a switch; not checked for existence here
    bool Batch_Modus = false;  // "-CALC" or "-KONVERT" anywhere
};

// Reads the cleaned arguments (without the program name): an argument that
// begins with "-" is a switch (the text after the "-", trimmed, compared in
// capitals); any other makes argument 1 the project file, whichever argument
// was examined.
Kommandozeile Kommandozeile_Lesen(const QStringList& argumente);
