#include "app/Start.h"

#include "app/Einzelinstanz.h"
#include "app/Kommandozeile.h"
#include "calc/Berechnung.h"
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Speichern.h"
#include "project/Projekt_Oeffnen.h"
#include "platform/Speicher.h"

#include <cstdio>

namespace {

void Hinweis(const QString& text)
{
    std::fprintf(stderr, "korvat1610: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

int Exit_Von(Öffnen_Ergebnis e)
{
    switch (e) {
    case Öffnen_Ergebnis::Geöffnet: return Exit_OK;
    case Öffnen_Ergebnis::Neu: return Exit_Datei_Fehlt;
    case Öffnen_Ergebnis::Version: return Exit_Version;
    case Öffnen_Ergebnis::Gesperrt: return Exit_Gesperrt;
    case Öffnen_Ergebnis::Ohne_Inhalt:
    case Öffnen_Ergebnis::Unlesbar: return Exit_Unlesbar;
    case Öffnen_Ergebnis::Abgebrochen: break;
    }
    return 1;
}

// Open, recalculate, save, end: the main window's load and unload as far
// as they concern the project.
int Batch_Lauf(const Umgebung& env, Message_Service& messages, const QString& massen_datei)
{
    // One large project is built in memory, written and the process ends:
    // the heap is asked to grow in large steps backed by huge pages.
    Speicher_Für_Großen_Lauf();
    Ini_Cache cache;
    Projekt_Dokument dokument(env.User_Name);
    Projekt& projekt = dokument.projekt;
    Projekt_Sperre& sperre = dokument.sperre;
    projekt.Path_Standard_Lst = env.Path_Users_Standard + QStringLiteral("/Standard.lst");
    projekt.Path_DIN_EN_1610_Ini = env.Path_User + QStringLiteral("/DIN_EN_1610.ini");
    projekt.Path_Demo_Projekt = env.Path_Data + QStringLiteral("/Demo/Demo.Massen");

    Berechnung_Kontext kontext;
    Fenster_Ohne_Anzeige ohne_anzeige;
    kontext.messages = &messages;
    kontext.fenster = &ohne_anzeige;
    // The main window's percentage fields show one decimal.
    kontext.DP_Dezimalstellen = 1;
    // The batch run saves no protocol and shows none: the recalculation
    // builds none (the saved results are the same either way).
    kontext.Protokolle = false;
    kontext.Print_Strang_Space = Ini_Read(QStringLiteral("RTF"), QStringLiteral("Print_Strang_Space"),
                                          env.Path_Program + QStringLiteral("/Print.ini"), QStringLiteral("8"));

    Global_Vorgabe_Load(cache, env.Path_UVO_INI, projekt.Vorgabe_Parameter, projekt.Katalog.Material_Show);
    // The catalogue is looked for beside the project of the command line first.
    projekt.Massen_Datei = massen_datei;
    Katalog_Umgebung katalog{env.Path_Data, env.User_Name, &messages, {}};
    Load_Material_List(projekt, katalog, false, false);
    // No project is open before the open: a failed open has nothing to lock again.
    projekt.Massen_Datei.clear();
    projekt.Katalog.Material_Index = 0;
    projekt.Katalog.Rohrtyp_Index = 0;

    Fenster_Ohne_Anzeige_Rechnend fenster(kontext);
    Projekt_Umfeld u{dokument, fenster, messages, cache, env, true, QString(), {}};

    QString datei = massen_datei;
    const Öffnen_Ergebnis geöffnet = Sub_Open(u, datei, false);
    if (geöffnet != Öffnen_Ergebnis::Geöffnet) {
        Hinweis(QStringLiteral("'") + massen_datei + QStringLiteral("' wurde nicht geöffnet; nichts gespeichert."));
        Unlock_File(sperre);
        return Exit_Von(geöffnet);
    }

    fenster.Sub_Berechnung_V(projekt, false, false);
    if (!Sub_Save(u, QString())) {
        Hinweis(QStringLiteral("'") + projekt.Massen_Datei + QStringLiteral("' konnte nicht gespeichert werden."));
        Unlock_File(sperre);
        return Exit_Speichern;
    }

    // The end of the program: the project was just saved, so the save
    // question asks nothing.
    if (!Soll_ich_sichern(u)) {
        Unlock_File(sperre);
        return Exit_Speichern;
    }
    Unlock_File(sperre);
    if (!projekt.Massen_Datei.isEmpty() && projekt.Massen_Datei != Ohne_Namen)
        Ini_Write(QStringLiteral("File"), QStringLiteral("Last_Datei"), projekt.Path_DIN_EN_1610_Ini,
                  projekt.Massen_Datei, true, &messages);
    Ansicht_Schreiben(u);
    Sub_Beenden(u);
    return Exit_OK;
}

}  // namespace

int Programm_Start(const QStringList& roh, const Umgebung_Start& start)
{
    // The arguments arrive split already: each is taken as given (a blank or
    // a double quote at either end is part of the name).
    const Kommandozeile k = Kommandozeile_Lesen(roh);

    // A second interactive instance ends at once; batch runs may run beside
    // one. The lock lives as long as this call.
    Einzelinstanz instanz;
    if (!k.Batch_Modus && !instanz.Anmelden()) {
        std::fputc('\a', stderr);
        std::fflush(stderr);
        return Exit_Zweite_Instanz;
    }

    // Without a window every message goes to standard error with the answer
    // it got: its default button.
    Scripted_Messages messages(true);
    const Umgebung env = Init_Environment(true, true, messages, start);
    if (env.End_Program_Flag) return Exit_Umgebung;

    QString massen_datei = k.Massen_Datei;
    if (!massen_datei.isEmpty() && !File_Exists(massen_datei)) massen_datei.clear();

    if (!k.Batch_Modus) {
        Hinweis(
            QStringLiteral("Das Hauptfenster ist in dieser Ausgabe noch nicht verfügbar; "
                           "Neuberechnung ohne Fenster: korvat1610 <Datei>.Massen -CALC"));
        return Exit_Kein_Fenster;
    }
    if (massen_datei.isEmpty()) {
        Hinweis(QStringLiteral("keine vorhandene Projektdatei angegeben."));
        return Exit_Datei_Fehlt;
    }
    return Batch_Lauf(env, messages, massen_datei);
}
