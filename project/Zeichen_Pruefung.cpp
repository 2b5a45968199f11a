#include "project/Zeichen_Pruefung.h"

#include "common/Message.h"
#include "common/Umgebung.h"
#include "project/Projekt.h"

bool Fremde_Zeichen_Bestätigt(Message_Service& messages, const QString& datei, const QString& pfad,
                              const QString& zeichensatz, const std::vector<Projektdatei_Fremdes_Zeichen>& fremde,
                              qsizetype alle, const QString& frage, const QString& titel)
{
    if (fremde.empty()) return true;
    QString text = datei + Crlf + Crlf + QLatin1Char('\'') + pfad + QLatin1Char('\'') + Crlf + Crlf +
                   QStringLiteral("wird im Zeichensatz ") + zeichensatz + QStringLiteral(" gespeichert, der ") +
                   (alle == 1 ? QStringLiteral("dieses Zeichen") : QStringLiteral("diese Zeichen")) +
                   QStringLiteral(" nicht enthält:") + Crlf + Crlf;
    for (const Projektdatei_Fremdes_Zeichen& f : fremde) text += f.Zeichen + QStringLiteral(" in ") + f.Ort + Crlf;
    if (alle > static_cast<qsizetype>(fremde.size()))
        text += QStringLiteral("und ") + QString::number(alle - static_cast<qsizetype>(fremde.size())) +
                QStringLiteral(" weitere") + Crlf;
    text += Crlf +
            (alle == 1 ? QStringLiteral("Es würde als '?' gespeichert.")
                       : QStringLiteral("Sie würden als '?' gespeichert.")) +
            Crlf + Crlf + frage;
    return Show_Message(messages, Msg::Ja_Nein + Msg::Ausruf + Msg::Zweiter, text, titel) == Antwort::Ja;
}

bool Zeichen_Speichern_Bestätigt(Projekt_Umfeld& u)
{
    qsizetype alle = 0;
    const std::vector<Projektdatei_Fremdes_Zeichen> fremde = Projektdatei_Fremde_Zeichen(
        u.projekt, u.dokument.Ansicht(), u.umgebung.Program_Version_Text, Fremde_Zeichen_Gezeigt, &alle);
    return Fremde_Zeichen_Bestätigt(u.messages, QStringLiteral("Die Massen-Datei"), u.projekt.Massen_Datei,
                                    QStringLiteral("Windows-1252"), fremde, alle,
                                    QStringLiteral("Möchten Sie trotzdem speichern?"), QStringLiteral("Speichern"));
}
