/*
 * Collects the characters of the open project that the file's code page cannot hold and lets the
 * user's answer decide whether the save goes ahead.
 */
#include "project/Zeichen_Pruefung.h"

#include "common/Message.h"
#include "project/Projektdatei.h"
#include "common/Umgebung.h"
#include "project/Projekt.h"

bool Zeichen_Speichern_Bestätigt(Projekt_Umfeld& u)
{
    // Filled by the call below, together with the shown list.
    qsizetype alle = 0;
    const std::vector<Fremdes_Zeichen> fremde = Projektdatei_Fremde_Zeichen(
        u.projekt, u.dokument.Ansicht(), u.umgebung.Program_Version_Text, Fremde_Zeichen_Gezeigt, &alle);
    return Fremde_Zeichen_Bestätigt(u.messages, QStringLiteral("Die Massen-Datei"), u.projekt.Massen_Datei,
                                    QStringLiteral("Windows-1252"), fremde, alle,
                                    QStringLiteral("Möchten Sie trotzdem speichern?"), QStringLiteral("Speichern"));
}
