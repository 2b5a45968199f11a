#include "mengenseite/DA11_Export_Befehl.h"

#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Shell.h"
#include "common/Str.h"
#include "project/Projekt.h"
#include "quantities/DA11_Export.h"

void DA11_Export_Befehl::Bearbeitung_Zeigen(Fenster& fenster)
{
    if (fenster.get_Tab_Index() == 3 && fenster.DA11_Bearbeitung()) return;
    if (!fenster.DA11_Bearbeitung()) fenster.DA11_Bearbeitung_Drücken();
    if (fenster.get_Tab_Index() != 3) fenster.set_Tab_Index(3);
}

void DA11_Export_Befehl::DA11_Export(const Projekt& projekt, Fenster& fenster, const QString& din_en_1610_ini)
{
    // Sheet numbers and active sections first; position numbers once the
    // list is on screen.
    DA11_Plan plan = DA11_Export_Planen(projekt);
    if (plan.Ablehnung == DA11_Ablehnung::Blattnummern || plan.Ablehnung == DA11_Ablehnung::Keine_Aktiven) {
        Show_Message(messages_, plan.Stil, plan.Text, plan.Titel);
        if (plan.DA11_Bearbeitung) Bearbeitung_Zeigen(fenster);
        return;
    }
    if (fenster.get_Tab_Index() != 3) fenster.set_Tab_Index(3);
    if (plan.Ablehnung != DA11_Ablehnung::Keine) {
        Show_Message(messages_, plan.Stil, plan.Text, plan.Titel);
        if (plan.DA11_Bearbeitung) Bearbeitung_Zeigen(fenster);
        return;
    }

    // The proposed folder lives as long as the program: a project without a
    // file keeps the one last worked out.
    if (!Str_Blank(projekt.Massen_Datei)) ordner_ = DA11_Ordner_Anlegen(plan);
    if (dlg_.InitDir.isEmpty()) {
        QString pfad = Ini_Read(QStringLiteral("Export DA11"), QStringLiteral("Path"), din_en_1610_ini);
        if (!pfad.isEmpty() && !Dir_Exists(pfad)) pfad.clear();
        dlg_.InitDir = !pfad.isEmpty() ? pfad : ordner_;
    }
    const QString datei = File_Save_Dialog(dlg_, dialoge_, messages_, Dialog_Titel, Dialog_Filter,
                                           Dialog_Flag::Overwrite_Prompt, plan.Datei_Name);
    if (datei.isEmpty()) return;

    Ini_Write(QStringLiteral("Export DA11"), QStringLiteral("Path"), din_en_1610_ini, Get_Parent_Path(datei), true,
              &messages_);
    // The writer replaces the file only when every byte is written and tells
    // its own failure; its result, not the file left on disk, decides.
    if (!DA11_Datei_Schreiben(projekt, fenster.Liste(), datei, messages_)) return;
    const QString frage = QStringLiteral(" Der 'Datenart 11 - Export' wurde erfolgreich durchgeführt.\r\n\r\n") +
                          QStringLiteral("          Möchten Sie nun die Export-Datei mit\r\n") +
                          QStringLiteral("          der Standard-Anwendung hierfür starten?");
    if (Show_Message(messages_, Msg::Ja_Nein + Msg::Frage, frage, QStringLiteral("Datenart 11 - Export")) ==
        Antwort::Ja)
        Shell_Open_Document(shell_, messages_, QStringLiteral("open"), datei);
}
