#include "app/Start.h"

#include "app/Einzelinstanz.h"
#include "app/Hauptfenster_Regeln.h"
#include "app/Kommandozeile.h"
#include "calc/Projekt_Sitzung.h"
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "project/Exit_Codes.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projekt_Speichern.h"
#include "project/Projekt_Oeffnen.h"
#include "quantities/D83.h"
#include "platform/Prozesse.h"
#include "platform/Speicher.h"

#include <QFileInfo>
#include <cstdio>

namespace {
namespace hier {

void Hinweis(const QString& text)
{
    std::fprintf(stderr, "korvat1610: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

// Every section the recalculation found without its pipe in the catalogue
// (its quantities lack the pipe), named on standard error; the count of them.
int Lücken_Melden(const Projekt& projekt)
{
    const QStringList lücken = Haltungen_Ohne_Rohr(projekt);
    for (const QString& text : lücken) Hinweis(text);
    return static_cast<int>(lücken.size());
}

// Open, recalculate, save, end: the main window's load and unload as far
// as they concern the project.
int Batch_Lauf(const Umgebung& env, Message_Service& messages, const QString& massen_datei)
{
    // A project that could not be saved where it lies is not worked on
    // for nothing: a folder the user may not write (a read-only share or
    // medium) is told as such, never as a project held by another.
    if (const QString grund = Ordner_Schreibschutz_Grund(massen_datei); !grund.isEmpty()) {
        Hinweis(QStringLiteral("'") + massen_datei + QStringLiteral("' wird nicht berechnet: ") + grund +
                QStringLiteral(" Das Projekt könnte dort nicht gespeichert werden; es bleibt unverändert."));
        return Exit_Ordner_Schreibgeschützt;
    }
    // One large project is built in memory, written and the process ends:
    // the heap is asked to grow in large steps backed by huge pages.
    Speicher_Für_Großen_Lauf();
    // The batch run saves no protocol and shows none: the recalculation
    // builds none (the saved results are the same either way).
    Projekt_Sitzung sitzung(env, messages, env.User_Name, massen_datei, false);
    // Without the catalogue every volume would be saved as 0.
    if (!sitzung.Katalog_Gelesen()) {
        Hinweis(QStringLiteral("ohne Rohr-Material-Liste wird nicht gerechnet; '") + massen_datei +
                QStringLiteral("' bleibt unverändert."));
        return Exit_Katalog;
    }
    sitzung.Batch_Modus_Setzen(true);
    const Projekt& projekt = sitzung.Daten();
    sitzung.Programm_Dateien_Setzen(env.Path_Users_Standard + QStringLiteral("/Standard.lst"), Programm_Ini(env),
                                    Demo_Projekt_Datei(env));

    const Öffnen_Ergebnis geöffnet = sitzung.Öffnen(massen_datei, false);
    if (geöffnet != Öffnen_Ergebnis::Geöffnet) {
        Hinweis(QStringLiteral("'") + massen_datei + QStringLiteral("' wurde nicht geöffnet") +
                Nicht_Geöffnet_Weil(geöffnet) + QStringLiteral("; nichts gespeichert."));
        return Exit_Von(geöffnet);
    }

    // The window tells a reference file the project names but that is not
    // there as it opens it; so does the run, on standard error. It goes on:
    // the file is needed only to pick position numbers.
    if (const QString d83 = projekt.Parameter.D83_Datei; !d83.isEmpty() && !QFileInfo(d83).isFile())
        Show_Message(messages, Msg::OK | Msg::Information, D83_Fehlt_Meldung(d83), D83_Titel);
    sitzung.Neu_Berechnen();
    const int lücken = Lücken_Melden(projekt);
    if (!sitzung.Speichern()) {
        Hinweis(QStringLiteral("'") + projekt.Massen_Datei + QStringLiteral("' konnte nicht gespeichert werden."));
        sitzung.Dokument().Sperre_Lösen();
        return sitzung.Datei_Geändert() ? Exit_Datei_Geändert : Exit_Speichern;
    }

    // The end of the program: the project was just saved, so the save
    // question asks nothing.
    if (!sitzung.Soll_ich_sichern()) {
        sitzung.Dokument().Sperre_Lösen();
        return Exit_Speichern;
    }
    if (!projekt.Massen_Datei.isEmpty() && projekt.Massen_Datei != Ohne_Namen)
        Ini_Write(QStringLiteral("File"), QStringLiteral("Last_Datei"), projekt.Path_DIN_EN_1610_Ini,
                  projekt.Massen_Datei, true, &messages);
    sitzung.Ansicht_Schreiben();
    sitzung.Dokument().Sperre_Lösen();
    sitzung.Beenden();
    if (lücken > 0)
        Hinweis(Ohne_Rohr_Anzahl(lücken) + QStringLiteral("; '") + projekt.Massen_Datei +
                QStringLiteral("' wurde gespeichert."));
    // The project stands saved, but an output of the run is missing: a
    // script must see it by the code, not only in the text.
    if (!sitzung.Ungeschriebene_Seitendateien().isEmpty()) return Exit_Speichern;
    return lücken > 0 ? Exit_Mit_Lücken : Exit_OK;
}

}  // namespace hier
}  // namespace

int Auskunft_Geben(const Kommandozeile& k)
{
    const QString text =
        k.Hilfe ? QStringLiteral(
                      "Aufruf: korvat1610 [PROJEKT.Massen]\n"
                      "        korvat1610 PROJEKT.Massen -CALC\n"
                      "        korvat1610 -h | --help | --version\n"
                      "\n"
                      "Ohne -CALC zeigt das Programm sein Hauptfenster mit dem Projekt; ohne Projekt beim\n"
                      "allerersten Start das Beispielprojekt, sonst das zuletzt bearbeitete, sonst ein neues.\n"
                      "Mit -CALC oder -KONVERT (gleich ob groß oder klein geschrieben) wird das Projekt ohne\n"
                      "Fenster geöffnet, neu berechnet und gespeichert; jede Meldung steht mit der Antwort, die\n"
                      "sie bekam, auf der Fehlerausgabe. Qt-Optionen (-style, -platform, -display, ...) dürfen\n"
                      "vor oder nach dem Projekt stehen.\n"
                      "\n"
                      "Exit-Codes:\n"
                      "  0  berechnet und gespeichert, oder das Fenster wurde geschlossen\n"
                      "  2  keine Projektdatei angegeben, oder es gibt sie nicht\n"
                      "  3  das Projekt stammt aus einer neueren Programm-Version\n"
                      "  4  das Projekt wird von einem anderen Benutzer oder Programm bearbeitet\n"
                      "  5  das Projekt ist unlesbar, beschädigt, unvollständig oder leer\n"
                      "  6  das Projekt konnte nicht gespeichert werden (auch die Standard- oder Fehlerausgabe)\n"
                      "  7  das Benutzerverzeichnis kann nicht angelegt oder beschrieben werden\n"
                      "  8  das Programm läuft für diesen Benutzer schon mit einem Fenster\n"
                      "  9  gespeichert, aber Haltungen wurden ohne ihr Rohr gerechnet (jede auf der\n"
                      "     Fehlerausgabe genannt)\n"
                      "  10 die Rohr-Material-Liste Material.txt fehlt, ist unlesbar oder ohne verwendbaren Eintrag\n"
                      "  13 keine Anzeige für das Fenster (keine genannt, oder die genannte antwortet nicht)\n"
                      "  14 die Projektdatei wurde während des Laufs ersetzt, geändert oder gelöscht; nichts\n"
                      "     gespeichert\n"
                      "  15 der Ordner des Projekts ist schreibgeschützt: dort kann es nicht gespeichert werden,\n"
                      "     es wird weder berechnet noch geschrieben\n")
                : QStringLiteral("korvat1610 ") + Programm_Version_Text() + QLatin1Char('\n');
    Standard_Ausgeben(stdout, text.toLocal8Bit());
    return Exit_OK;
}

int Programm_Start(const QStringList& roh, const Umgebung_Start& start, const Fenster_Lauf& fenster,
                   const Glocke& glocke)
{
    // The arguments arrive split already: each is taken as given (a blank or
    // a double quote at either end is part of the name).
    const Kommandozeile k = Kommandozeile_Lesen(roh);

    // A second interactive instance ends at once; batch runs may run beside
    // one. The lock lives as long as this call.
    Einzelinstanz instanz;
    if (!k.Batch_Modus && !instanz.Anmelden()) {
        if (glocke) glocke();
        return Exit_Zweite_Instanz;
    }
    if (!k.Batch_Modus && fenster) return fenster(k, start);

    // Without a window every message goes to standard error with the answer
    // it got: its default button.
    Scripted_Messages messages(true);
    const Umgebung env = Init_Environment(true, true, messages, start);
    if (env.End_Program_Flag) return Exit_Umgebung;

    QString massen_datei = k.Massen_Datei;
    if (!massen_datei.isEmpty() && !File_Exists(massen_datei)) massen_datei.clear();
    if (massen_datei.isEmpty()) {
        hier::Hinweis(QStringLiteral("keine vorhandene Projektdatei angegeben."));
        return Exit_Datei_Fehlt;
    }
    return hier::Batch_Lauf(env, messages, massen_datei);
}
