/*
 * Strips Qt's own options from the argument list and reads the program's switches and project file
 * from what is left. The stripping is driven by a table and runs in five passes, each working on
 * the list the pass before left. Reading expects the stripped list, since an option's value left
 * in it would count as a plain argument. Neither function looks at the file system or keeps state.
 */
#include "app/Kommandozeile.h"

#include <algorithm>
#include <iterator>

namespace {
namespace hier {

// One row of the table: the pass in which the option is recognised, its name with a single dash,
// and how its value is attached.
struct Qt_Option {
    enum Form { Allein, Mit_Wert, Mit_Gleich };  // Mit_Gleich: "-style=X", the name with its "="
    int Durchgang;
    const char* Name;
    Form Art;
};

// Qt 6 takes its options in passes, each over what the passes before left,
// so that "-style -platform xcb X" sets the style X: the platform's own (1),
// the X11 platform's (2), QCoreApplication's (3), QGuiApplication's (4) and
// QApplication's (5).
constexpr Qt_Option Qt_Optionen[] = {
    {1, "-platformpluginpath", Qt_Option::Mit_Wert},
    {1, "-platform", Qt_Option::Mit_Wert},
    {1, "-platformtheme", Qt_Option::Mit_Wert},
    {1, "-qwindowgeometry", Qt_Option::Mit_Wert},
    {1, "-geometry", Qt_Option::Mit_Wert},
    {1, "-qwindowtitle", Qt_Option::Mit_Wert},
    {1, "-title", Qt_Option::Mit_Wert},
    {1, "-qwindowicon", Qt_Option::Mit_Wert},
    {1, "-icon", Qt_Option::Mit_Wert},
    {2, "-display", Qt_Option::Mit_Wert},
    {2, "-name", Qt_Option::Mit_Wert},
    {2, "-visual", Qt_Option::Mit_Wert},
    {2, "-nograb", Qt_Option::Allein},
    {2, "-dograb", Qt_Option::Allein},
    {3, "-qmljsdebugger=", Qt_Option::Mit_Gleich},
    {3, "-qmljsdebugger", Qt_Option::Mit_Wert},
    {4, "-plugin", Qt_Option::Mit_Wert},
    {4, "-reverse", Qt_Option::Allein},
    {4, "-testability", Qt_Option::Allein},
    {4, "-style=", Qt_Option::Mit_Gleich},
    {4, "-style", Qt_Option::Mit_Wert},
    {4, "-session", Qt_Option::Mit_Wert},
    {5, "-qdevel", Qt_Option::Allein},
    {5, "-qdebug", Qt_Option::Allein},
    {5, "-stylesheet=", Qt_Option::Mit_Gleich},
    {5, "-stylesheet", Qt_Option::Mit_Wert},
    {5, "-widgetcount", Qt_Option::Allein},
};

}  // namespace hier
}  // namespace

// Takes "-style -platform xcb X" in this way: pass 1 drops "-platform xcb", so pass 4 finds
// "-style X" and drops that too. A single pass would take "-platform" for the style's value and
// leave "xcb" and "X" behind as arguments.
QStringList Ohne_Qt_Optionen(const QStringList& argumente)
{
    QStringList rest = argumente;
    for (int durchgang = 1; durchgang <= 5; ++durchgang) {
        QStringList bleibt;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QString& a = rest.at(i);
            // "--style" is "-style".
            const QString option = a.startsWith(QLatin1String("--")) ? a.mid(1) : a;
            // Only the form with "=" is compared as a prefix. "-stylesheet=a" therefore does not
            // match "-style=", and "-styles" matches nothing and stays.
            const auto trifft = [&](const hier::Qt_Option& o) {
                return o.Durchgang == durchgang &&
                       (o.Art == hier::Qt_Option::Mit_Gleich ? option.startsWith(QLatin1String(o.Name))
                                                             : option == QLatin1String(o.Name));
            };
            const hier::Qt_Option* gefunden =
                std::find_if(std::begin(hier::Qt_Optionen), std::end(hier::Qt_Optionen), trifft);
            // An unmatched argument is kept as it was typed, with both dashes. Skipping the value
            // may step past the end; an option that stands last without its value is then simply
            // dropped.
            if (gefunden == std::end(hier::Qt_Optionen))
                bleibt << a;
            else if (gefunden->Art == hier::Qt_Option::Mit_Wert)
                ++i;
        }
        rest = bleibt;
    }
    return rest;
}

// Goes through the whole list without stopping, so switches count wherever they stand. The help
// and version switches must match exactly, letter case included.
Kommandozeile Kommandozeile_Lesen(const QStringList& argumente)
{
    Kommandozeile k;
    for (const QString& a : argumente) {
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) k.Hilfe = true;
        if (a == QLatin1String("--version")) k.Version = true;
        if (a.startsWith(QLatin1Char('-'))) {
            // Removes one dash only: "-calc" and "- Calc" both give "CALC", while "--calc" gives
            // "-CALC" and is no batch switch.
            const QString schalter = a.mid(1).trimmed().toUpper();
            if (schalter == QLatin1String("CALC") || schalter == QLatin1String("KONVERT")) k.Batch_Modus = true;
        } else {
            k.Massen_Datei = argumente.value(0);
        }
    }
    return k;
}
