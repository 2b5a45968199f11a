#include "app/Programm_Ende.h"

#include "calc/Projekt_Sitzung.h"
#include "common/Ini.h"

bool Programm_Beenden(Projekt_Sitzung& sitzung, const Ende_Schritte& schritte)
{
    if (sitzung.Dokument().Save_Enabled() && !sitzung.Soll_ich_sichern()) return false;
    if (!schritte.End_Program_Flag && schritte.Fenster_Schließen) schritte.Fenster_Schließen();
    const Projekt& projekt = sitzung.Daten();
    const QString& datei = projekt.Massen_Datei;
    if (!datei.isEmpty() && datei != Ohne_Namen) {
        Ini_Write(QStringLiteral("File"), QStringLiteral("Last_Datei"), projekt.Path_DIN_EN_1610_Ini, datei, true,
                  &sitzung.Messages());
        sitzung.Ansicht_Schreiben();
    }
    // Released only once the view state is in the file: no other run may
    // open the project while it is still written.
    sitzung.Dokument().Sperre_Lösen();
    sitzung.Beenden();
    return true;
}
