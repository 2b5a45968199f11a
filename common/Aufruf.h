#pragma once
// The command line of the suite's tools (every program but korvat1610, whose
// command line is its own): -h and --help print the usage and end the
// program with 0; so does --version, which prints the tool's name (the word
// after "Aufruf: " in its usage) and the suite's version, as korvat1610
// --version does, for scripts that check what is installed. An option the
// tool does not know is refused with the usage and 2, so a mistyped option
// never becomes a file or folder name; "--" ends the options, after it even
// a name that begins with "-" is a name. The usage goes to standard output
// when asked for, else to standard error.
#include <QString>
#include <QStringList>
#include <optional>

struct Aufruf {
    QStringList Namen;        // the arguments that are names, in order
    QStringList Schalter;     // the known options given, in order
    std::optional<int> Ende;  // set: the program ends here with this code
};

// argumente without the program's name. Schalter: the options the tool knows
// ("--synthetisch"); a name count outside [min_namen, max_namen] is refused
// like an unknown option. hilfe: what -h and --help print when the tool says
// more there than its usage (which a refusal prints); empty: the usage.
Aufruf Aufruf_Lesen(const QStringList& argumente, const QString& verwendung, int min_namen, int max_namen,
                    const QStringList& schalter = {}, const QString& hilfe = QString());
// The same over main's argc and argv (argument 0 is the program's name).
Aufruf Aufruf_Lesen(int argc, char** argv, const QString& verwendung, int min_namen, int max_namen,
                    const QStringList& schalter = {}, const QString& hilfe = QString());
