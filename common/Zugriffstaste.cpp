#include "common/Zugriffstaste.h"

QString Mit_Zugriffstaste(const QString& caption, QChar taste)
{
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    if (taste.isNull() || taste == QLatin1Char('&')) return text;
    // The first occurrence outside a doubled "&".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text[i] == taste) {
            text.insert(i, QLatin1Char('&'));
            break;
        }
    }
    return text;
}

QString Ohne_Zugriffstaste(const QString& text)
{
    const QString sichtbar = text.section(QLatin1Char('\t'), 0, 0);
    QString out;
    out.reserve(sichtbar.size());
    for (qsizetype i = 0; i < sichtbar.size(); ++i) {
        if (sichtbar[i] == QLatin1Char('&') && i + 1 < sichtbar.size()) ++i;
        out += sichtbar[i];
    }
    return out;
}

QChar Zugriffstaste(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toUpper();
        ++i;
    }
    return {};
}
