/*
 * Names single characters for the user and asks for consent before a file is written in a code
 * page that lacks some of its characters.
 */
#include "common/Fremde_Zeichen.h"

#include "common/Message.h"

QString Zeichen_Genannt(QStringView text, qsizetype i, qsizetype* einheiten)
{
    // i must lie inside text. Only a complete pair of surrogates takes two units; half a pair is
    // named by its own value.
    const qsizetype n = i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() ? 2 : 1;
    if (einheiten) *einheiten = n;
    const char32_t c = n == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
    // The code point is padded to at least four hex digits, so é is shown as U+00E9.
    return QLatin1Char('\'') + text.mid(i, n).toString() + QStringLiteral("' (U+") +
           QStringLiteral("%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper() + QLatin1Char(')');
}

bool Fremde_Zeichen_Bestätigt(Message_Service& messages, const QString& datei, const QString& pfad,
                              const QString& zeichensatz, const std::vector<Fremdes_Zeichen>& fremde, qsizetype alle,
                              const QString& frage, const QString& titel)
{
    // With nothing to lose there is no question, and the writer goes ahead.
    if (fremde.empty()) return true;
    QString text = datei + Crlf + Crlf + QLatin1Char('\'') + pfad + QLatin1Char('\'') + Crlf + Crlf +
                   QStringLiteral("wird im Zeichensatz ") + zeichensatz + QStringLiteral(" gespeichert, der ") +
                   (alle == 1 ? QStringLiteral("dieses Zeichen") : QStringLiteral("diese Zeichen")) +
                   QStringLiteral(" nicht enthält:") + Crlf + Crlf;
    for (const Fremdes_Zeichen& f : fremde) text += f.Zeichen + QStringLiteral(" in ") + f.Ort + Crlf;
    // fremde may be a shortened list: with alle at 15 and 12 entries the text adds "und 3
    // weitere".
    if (alle > static_cast<qsizetype>(fremde.size()))
        text += QStringLiteral("und ") + QString::number(alle - static_cast<qsizetype>(fremde.size())) +
                QStringLiteral(" weitere") + Crlf;
    text += Crlf +
            (alle == 1 ? QStringLiteral("Es würde als '?' gespeichert.")
                       : QStringLiteral("Sie würden als '?' gespeichert.")) +
            Crlf + Crlf + frage;
    // Any answer other than Ja counts as a refusal.
    return Show_Message(messages, Msg::Ja_Nein + Msg::Ausruf + Msg::Zweiter, text, titel) == Antwort::Ja;
}
