#include "app/Kommandozeile.h"

QString Command_Arg_Bereinigen(const QString& argument)
{
    QString a = argument.trimmed();
    if (a.startsWith(QLatin1Char('"'))) a.remove(0, 1);
    if (a.endsWith(QLatin1Char('"'))) a.chop(1);
    return a.trimmed();
}

QStringList Split_Command_Line(const QString& zeile)
{
    QStringList argumente;
    const QString rest = zeile.trimmed();
    qsizetype i = 0;
    const qsizetype n = rest.size();
    while (i < n) {
        while (i < n && rest.at(i) == QLatin1Char(' ')) ++i;
        if (i >= n) break;
        qsizetype ende;
        if (rest.at(i) == QLatin1Char('"')) {
            const qsizetype zu = rest.indexOf(QLatin1Char('"'), i + 1);
            ende = zu < 0 ? n : zu + 1;
        } else {
            const qsizetype blank = rest.indexOf(QLatin1Char(' '), i);
            ende = blank < 0 ? n : blank;
        }
        const QString a = Command_Arg_Bereinigen(rest.mid(i, ende - i));
        if (!a.isEmpty()) argumente.push_back(a);
        i = ende;
    }
    return argumente;
}

Kommandozeile Kommandozeile_Lesen(const QStringList& argumente)
{
    Kommandozeile k;
    for (const QString& a : argumente) {
        if (a.startsWith(QLatin1Char('-'))) {
            const QString schalter = a.mid(1).trimmed().toUpper();
            if (schalter == QLatin1String("CALC") || schalter == QLatin1String("KONVERT")) k.Batch_Modus = true;
        } else {
            k.Massen_Datei = argumente.value(0);
        }
    }
    return k;
}
