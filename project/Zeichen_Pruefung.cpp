#include "project/Zeichen_Pruefung.h"

#include "common/Message.h"
#include "common/Umgebung.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"

namespace {
namespace hier {

// More places than a message box shows on one screen are counted.
constexpr qsizetype Gezeigt_Max = 12;

}  // namespace hier
}  // namespace

bool Zeichen_Speichern_Bestätigt(Projekt_Umfeld& u)
{
    qsizetype alle = 0;
    const std::vector<Projektdatei_Fremdes_Zeichen> fremde = Projektdatei_Fremde_Zeichen(
        u.projekt, u.dokument.Ansicht(), u.umgebung.Program_Version_Text, hier::Gezeigt_Max, &alle);
    if (fremde.empty()) return true;
    QString text = QStringLiteral("Die Massen-Datei") + Crlf + Crlf + QLatin1Char('\'') + u.projekt.Massen_Datei +
                   QLatin1Char('\'') + Crlf + Crlf +
                   QStringLiteral("wird im Zeichensatz Windows-1252 gespeichert, der ") +
                   (alle == 1 ? QStringLiteral("dieses Zeichen") : QStringLiteral("diese Zeichen")) +
                   QStringLiteral(" nicht enthält:") + Crlf + Crlf;
    for (const Projektdatei_Fremdes_Zeichen& f : fremde) text += f.Zeichen + QStringLiteral(" in ") + f.Ort + Crlf;
    if (alle > static_cast<qsizetype>(fremde.size()))
        text += QStringLiteral("und ") + QString::number(alle - static_cast<qsizetype>(fremde.size())) +
                QStringLiteral(" weitere") + Crlf;
    text += Crlf +
            (alle == 1 ? QStringLiteral("Es würde als '?' gespeichert.")
                       : QStringLiteral("Sie würden als '?' gespeichert.")) +
            Crlf + Crlf + QStringLiteral("Möchten Sie trotzdem speichern?");
    return Show_Message(u.messages, Msg::Ja_Nein + Msg::Ausruf + Msg::Zweiter, text, QStringLiteral("Speichern")) ==
           Antwort::Ja;
}
