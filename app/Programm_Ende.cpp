#include "app/Programm_Ende.h"

#include "common/Ini.h"
#include "common/Sperre.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projekt_Speichern.h"
#include "project/Projekt_Umfeld.h"

bool Programm_Beenden(Projekt_Umfeld& u, const Ende_Schritte& schritte)
{
    if (u.dokument.Save_Enabled() && !Soll_ich_sichern(u)) return false;
    if (!schritte.End_Program_Flag && schritte.Fenster_Schließen) schritte.Fenster_Schließen();
    // The lock holds the file open against writing: released before the view
    // state goes into it.
    Unlock_File(u.sperre);
    const QString& datei = u.projekt.Massen_Datei;
    if (!datei.isEmpty() && datei != Ohne_Namen) {
        Ini_Write(QStringLiteral("File"), QStringLiteral("Last_Datei"), u.projekt.Path_DIN_EN_1610_Ini, datei, true,
                  &u.messages);
        Ansicht_Schreiben(u);
    }
    Sub_Beenden(u);
    return true;
}
