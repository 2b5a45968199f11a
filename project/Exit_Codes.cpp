/*
 * Turns the outcome of opening a project, and the final state of the standard channels, into the
 * exit code a program returns.
 */
#include "project/Exit_Codes.h"

#include "platform/Prozesse.h"
#include "project/Projekt_Oeffnen.h"

Exit_Code Exit_Von(Öffnen_Ergebnis ergebnis)
{
    switch (ergebnis) {
    case Öffnen_Ergebnis::Geöffnet: return Exit_OK;
    case Öffnen_Ergebnis::Neu: return Exit_Datei_Fehlt;
    case Öffnen_Ergebnis::Version: return Exit_Version;
    case Öffnen_Ergebnis::Gesperrt: return Exit_Gesperrt;
    case Öffnen_Ergebnis::Ohne_Inhalt:
    case Öffnen_Ergebnis::Unlesbar: return Exit_Unlesbar;
    // Only a window asks the save question: without one nothing was opened.
    case Öffnen_Ergebnis::Abgebrochen: break;
    }
    // Reached for Abgebrochen and for a value the switch does not name.
    return Exit_Unlesbar;
}

QString Nicht_Geöffnet_Weil(Öffnen_Ergebnis ergebnis)
{
    if (ergebnis == Öffnen_Ergebnis::Ohne_Inhalt)
        return QStringLiteral(": die Datei ist leer, sie enthält kein Projekt");
    return QString();
}

int Exit_Nach_Standardkanälen(int code, const char* programm)
{
    // The channels are finished whatever the code. A failure there replaces only the two
    // successful codes, so 9 becomes 6 while 5 stays 5 and keeps the earlier cause.
    if (Standardkanäle_Abschließen(programm) == 0) return code;
    return code == Exit_OK || code == Exit_Mit_Lücken ? Exit_Speichern : code;
}
