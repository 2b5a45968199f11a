/*
 * Sets, strips and reads the "&" that marks a menu entry's access key. The functions share one
 * encoding: "&&" stands for a literal ampersand, a single "&" marks the character after it. The
 * last function builds on the others: it collects the keys already given, picks a free letter in
 * the stripped caption and rebuilds the entry around it.
 */
#include "common/Zugriffstaste.h"

#include <set>

QString Mit_Zugriffstaste(const QString& caption, QChar taste)
{
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    if (taste.isNull() || taste == QLatin1Char('&')) return text;
    // The first occurrence outside a doubled "&".
    for (qsizetype i = 0; i < text.size(); ++i) {
        // After the doubling above an "&" here starts a pair, so both halves are skipped.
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
        // An "&" at the very end marks nothing and is kept.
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

QStringList Zugriffstasten_Ergänzen(const QStringList& texte)
{
    std::set<char16_t> vergeben;
    // Collected over all entries first, so that no entry takes a key that a later one already has.
    for (const QString& t : texte)
        if (const QChar k = Zugriffstaste(t); !k.isNull()) vergeben.insert(k.unicode());
    QStringList out = texte;
    for (QString& t : out) {
        const QString caption = Ohne_Zugriffstaste(t);
        if (caption.isEmpty() || !Zugriffstaste(t).isNull()) continue;
        const auto frei = [&](qsizetype i) {
            return caption[i].isLetter() && !vergeben.contains(caption[i].toUpper().unicode());
        };
        qsizetype wahl = -1;
        for (qsizetype i = 0; i < caption.size() && wahl < 0; ++i)
            if ((i == 0 || !caption[i - 1].isLetter()) && frei(i)) wahl = i;
        // With K taken by "&Kopieren", "Kleben" has no free word start and becomes "K&leben".
        for (qsizetype i = 0; i < caption.size() && wahl < 0; ++i)
            if (frei(i)) wahl = i;
        if (wahl < 0) continue;
        vergeben.insert(caption[wahl].toUpper().unicode());
        const qsizetype tab = t.indexOf(QLatin1Char('\t'));
        // The caption lost its doubling, so both halves are doubled again; the null QChar adds no
        // mark.
        t = Mit_Zugriffstaste(caption.left(wahl), QChar()) + QLatin1Char('&') +
            Mit_Zugriffstaste(caption.mid(wahl), QChar()) + (tab >= 0 ? t.mid(tab) : QString());
    }
    return out;
}
