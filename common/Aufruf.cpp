/*
 * Sorts a tool's arguments into names and known options, and answers help, version and misuse
 * itself. The argc/argv overload drops argument 0, decodes the rest and hands them to the list
 * overload. A caller looks at Ende first: when it is set, the text is already printed and the
 * value is the exit code.
 */
#include "common/Aufruf.h"

#include "common/Umgebung.h"
#include "platform/Prozesse.h"

#include <QRegularExpression>

#include <cstdio>

namespace {
namespace hier {

void Ausgeben(std::FILE* wohin, const QString& text)
{
    QByteArray bytes = text.toLocal8Bit();
    if (!bytes.endsWith('\n')) bytes += '\n';
    Standard_Ausgeben(wohin, bytes);
}

// The tool's name as its usage gives it: "Aufruf: korvat_export ...".
QString Name_Der_Verwendung(const QString& verwendung)
{
    const QString kopf = QStringLiteral("Aufruf: ");
    if (!verwendung.startsWith(kopf)) return QString();
    // The search starts behind the prefix, whose own blank would otherwise match. A usage of one
    // word has no blank after it; -1 then takes the rest of the string.
    const qsizetype ende = verwendung.indexOf(QRegularExpression(QStringLiteral("\\s")), kopf.size());
    return verwendung.mid(kopf.size(), ende < 0 ? -1 : ende - kopf.size());
}

}  // namespace hier
}  // namespace

Aufruf Aufruf_Lesen(const QStringList& argumente, const QString& verwendung, int min_namen, int max_namen,
                    const QStringList& schalter, const QString& hilfe)
{
    Aufruf a;
    bool nur_namen = false;
    QString fehler;
    for (const QString& arg : argumente) {
        // A lone "-" counts as a name, and so does an empty argument.
        if (nur_namen || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            a.Namen << arg;
        } else if (arg == QLatin1String("--")) {
            nur_namen = true;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            hier::Ausgeben(stdout, hilfe.isEmpty() ? verwendung : hilfe);
            a.Ende = 0;
            return a;
        } else if (arg == QLatin1String("--version")) {
            hier::Ausgeben(stdout, hier::Name_Der_Verwendung(verwendung) + QLatin1Char(' ') + Programm_Version_Text());
            a.Ende = 0;
            return a;
        } else if (schalter.contains(arg)) {
            a.Schalter << arg;
        } else if (fehler.isEmpty()) {
            // Only the first unknown option is kept, and nothing is printed yet: a later -h or
            // --version still wins and ends with 0.
            fehler = QStringLiteral("Unbekannte Option '%1'").arg(arg);
        }
    }
    // An unknown option takes precedence over a wrong count of names.
    if (fehler.isEmpty() && (a.Namen.size() < min_namen || a.Namen.size() > max_namen))
        fehler = a.Namen.size() < min_namen ? QStringLiteral("Es fehlen Angaben")
                                            : QStringLiteral("Zu viele Angaben ('%1')").arg(a.Namen.last());
    if (!fehler.isEmpty()) {
        hier::Ausgeben(stderr, fehler + QLatin1Char('\n') + verwendung);
        a.Ende = 2;
    }
    return a;
}

Aufruf Aufruf_Lesen(int argc, char** argv, const QString& verwendung, int min_namen, int max_namen,
                    const QStringList& schalter, const QString& hilfe)
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    return Aufruf_Lesen(argumente, verwendung, min_namen, max_namen, schalter, hilfe);
}
