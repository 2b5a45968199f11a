/*
 * Runs the import command from the choice of a file to the handing over of its lines, and tells
 * the user why whenever a file is refused. Strang_Import_Datei loads the file into the cache's
 * import slot and compares its version with the program's: an older file is converted by a second
 * run of the program and loaded again, a newer one is refused. Then the lines are listed, chosen,
 * read and passed to the Übernehmen callback. Dialogs, messages, the conversion and access to the
 * project all come in through Strang_Import_Umfeld, and each outcome is returned as an
 * Import_Ergebnis.
 */
#include "project/Strang_Import_Befehl.h"

#include "common/Dateidialog.h"
#include "common/Dateien.h"
#include "common/Dienste.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Rueckmeldung.h"
#include "common/Str.h"
#include "common/Umgebung.h"
#include "project/Exit_Codes.h"
#include "project/Projekt.h"

#include <QElapsedTimer>
#include <QProcess>

namespace {
namespace hier {

const QString Titel_Version = QStringLiteral("Versionskonflikt");
const QString Titel_Import = QStringLiteral("Import");

QString Kopf(const QString& datei, const Projektdatei_Version& v)
{
    // Opening shared by the question about an older file and the refusal of a newer one. The
    // version is shown with one decimal and the revision follows it without a space; the caller
    // adds what happens next.
    return QStringLiteral("Sie möchten aus der Massen-Datei") + Crlf + Crlf + QLatin1Char('\'') + datei +
           QLatin1Char('\'') + Crlf + Crlf + QStringLiteral("importieren. Diese Massen-Datei liegt in der Version V") +
           Str_Format_Dec(v.Version, 1) + v.Revision + QStringLiteral(" vor.") + Crlf;
}

QString Programm_Datei(const Strang_Import_Umfeld& u)
{
    // A program path set in the environment wins; otherwise the path is put together from the
    // program's folder and file name.
    if (!u.Programm.isEmpty()) return u.Programm;
    return Add_Backslash(u.umgebung.Path_Program) + u.umgebung.Program_File;
}

void Kritisch(Strang_Import_Umfeld& u, const QString& text, const QString& titel)
{
    Show_Message(u.messages, Msg::OK + Msg::Kritisch, text, titel);
}

QString Nicht_Konvertiert(const QString& datei)
{
    // Ends with an empty line, so that the caller can append the reason directly.
    return QStringLiteral("Die Massen-Datei") + Crlf + QLatin1Char('\'') + datei + QLatin1Char('\'') + Crlf +
           QStringLiteral("konnte nicht konvertiert werden:") + Crlf + Crlf;
}

Import_Ergebnis Beschädigt_Melden(Strang_Import_Umfeld& u, const QString& datei, const QString& grund)
{
    // The reason has to be a full sentence or clause that can follow the colon. Returning the
    // result here lets callers report and leave in one statement.
    Kritisch(u,
             QStringLiteral("Die Massen-Datei") + Crlf + QLatin1Char('\'') + datei + QLatin1Char('\'') + Crlf +
                 QStringLiteral("ist beschädigt: ") + grund + Crlf + Crlf +
                 QStringLiteral("Der Import wird abgebrochen!"),
             Titel_Import);
    return Import_Ergebnis::Beschädigt;
}

Import_Ergebnis Leer_Melden(Strang_Import_Umfeld& u)
{
    Kritisch(u,
             QStringLiteral("Es konnten keine relvanten Stränge gefunden werden.") + Crlf + Crlf +
                 QStringLiteral("Der Import wird abgebrochen!"),
             Titel_Import);
    Wait_Events(50);
    return Import_Ergebnis::Leer;
}

// The file's version read anew from the disk into slot Import; false when
// it cannot be read (told).
bool Laden(Strang_Import_Umfeld& u, const QString& datei, Projektdatei_Version& v)
{
    u.cache.Refresh();
    if (!u.cache.Load(datei, Ini_Cache::Import)) {
        Kritisch(u,
                 QStringLiteral("Die Massen-Datei") + Crlf + QLatin1Char('\'') + datei + QLatin1Char('\'') + Crlf +
                     QStringLiteral("konnte nicht vollständig gelesen werden.") + Crlf + Crlf +
                     QStringLiteral("Der Import wird abgebrochen!"),
                 Titel_Import);
        return false;
    }
    // v is written only after a successful load; on failure the caller's value stays as it was.
    v = Projektdatei_Version_Lesen(u.cache, datei, Ini_Cache::Import);
    return true;
}

// The older file converted by the program itself; true when it now has the
// program's version.
Import_Ergebnis Konvertieren(Strang_Import_Umfeld& u, const QString& datei, Projektdatei_Version& v)
{
    const QString programm = Programm_Datei(u);
    // Checked before the start, so that a missing program gets a message with its path instead of
    // a general start error.
    if (!File_Exists(programm)) {
        Kritisch(u,
                 QStringLiteral("Das Programm") + Crlf + QLatin1Char('\'') + programm + QLatin1Char('\'') + Crlf +
                     QStringLiteral("kann nicht gefunden werden!"),
                 QStringLiteral("Fehler"));
        return Import_Ergebnis::Konvertierung_Fehlgeschlagen;
    }
    Konvertierung_Ergebnis lauf;
    {
        // Sperren is optional and is called in pairs around the run. The enclosing block also
        // bounds the life of status, so it has ended before any of the messages below appear.
        if (u.Sperren) u.Sperren(true);
        Status_Für_Dauer status(u.rückmeldung, QStringLiteral("Die Massen-Datei wird konvertiert ... (Esc bricht ab)"));
        // The arguments go as a list, so a file path with spaces stays one argument and needs no
        // quotes.
        lauf = u.konvertierung.Ausführen(programm, {datei, QStringLiteral("-Calc")}, Konvertierung_Wartezeit_ms,
                                         u.rückmeldung);
        if (u.Sperren) u.Sperren(false);
    }
    QString grund;
    // The order of these tests matters: a cancelled run has not set Beendet either, so testing
    // that first would report it as a run that took too long. The exit code means something only
    // once the first three cases are ruled out.
    if (!lauf.Gestartet)
        grund = QStringLiteral("Das Programm konnte nicht gestartet werden.") +
                (lauf.Fehler.isEmpty() ? QString() : Crlf + lauf.Fehler);
    else if (lauf.Abgebrochen)
        grund = QStringLiteral("Die Konvertierung wurde abgebrochen.");
    else if (!lauf.Beendet)
        grund = QStringLiteral("Die Konvertierung wurde nach ") + QString::number(Konvertierung_Wartezeit_ms / 1000) +
                QStringLiteral(" Sekunden beendet.");
    // A section without its pipe is converted and saved all the same, and
    // the window marks it after the import as it marks every such section.
    else if (lauf.Exit_Code != Exit_OK && lauf.Exit_Code != Exit_Mit_Lücken)
        grund = Batch_Code_Text(lauf.Exit_Code);
    if (!grund.isEmpty()) {
        Kritisch(u, Nicht_Konvertiert(datei) + grund + Crlf + Crlf + QStringLiteral("Der Import wird abgebrochen!"),
                 Titel_Import);
        return Import_Ergebnis::Konvertierung_Fehlgeschlagen;
    }
    Wait_Events(10);
    // The conversion has rewritten the file, so the entries and version read before it are out of
    // date; everything after this call works on the new ones.
    if (!Laden(u, datei, v)) return Import_Ergebnis::Nicht_Lesbar;
    // An exit code that reports success is not enough: the file itself must now show the program's
    // version. The empty revision means that a file still carrying one does not pass.
    if (Version_Einordnen(v, u.umgebung.Program_Version, QString()) != Versions_Stand::Gleich) {
        Kritisch(u,
                 Nicht_Konvertiert(datei) + QStringLiteral("Sie liegt danach in der Version V") +
                     Str_Format_Dec(v.Version, 1) + v.Revision + QStringLiteral(" vor.") + Crlf + Crlf +
                     QStringLiteral("Der Import wird abgebrochen!"),
                 Titel_Import);
        return Import_Ergebnis::Konvertierung_Fehlgeschlagen;
    }
    return Import_Ergebnis::Importiert;  // goes on
}

}  // namespace hier
}  // namespace

QString Batch_Code_Text(int code)
{
    // The code numbers in the texts are written out by hand, so a constant that changes needs its
    // text changed with it. A code without a case of its own ends in the default, which names the
    // number.
    switch (code) {
    case Exit_Datei_Fehlt: return QStringLiteral("Die Datei wurde nicht gefunden (Code 2).");
    case Exit_Version:
        return QStringLiteral("Die Datei wurde mit einer neueren Programm-Version geschrieben (Code 3).");
    case Exit_Gesperrt:
        return QStringLiteral("Die Datei wird von einem anderen Benutzer oder Programm bearbeitet (Code 4).");
    case Exit_Unlesbar: return QStringLiteral("Die Datei ist unlesbar, beschädigt, unvollständig oder leer (Code 5).");
    case Exit_Speichern: return QStringLiteral("Die konvertierte Datei konnte nicht gespeichert werden (Code 6).");
    case Exit_Umgebung:
        return QStringLiteral("Der Benutzer-Ordner kann nicht angelegt oder beschrieben werden (Code 7).");
    case Exit_Katalog:
        return QStringLiteral("Die Rohr-Material-Liste \"Material.txt\" fehlt oder ist unlesbar (Code 10).");
    case Exit_Ordner_Schreibgeschützt:
        return QStringLiteral(
            "Der Ordner der Datei ist schreibgeschützt: die konvertierte Datei kann dort nicht gespeichert werden "
            "(Code 15).");
    default: return QStringLiteral("Das Programm endete mit dem Code ") + QString::number(code) + QLatin1Char('.');
    }
}

Konvertierung_Ergebnis Prozess_Konvertierung::Ausführen(const QString& programm, const QStringList& argumente,
                                                        int64_t timeout_ms, Rückmeldung& rückmeldung)
{
    Konvertierung_Ergebnis e;
    QProcess p;
    p.setProgram(programm);
    p.setArguments(argumente);
    // Both output channels are discarded, so whatever the program prints is not collected in
    // memory during a long run.
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start();
    // Waits up to 30 seconds for the start. On failure Gestartet stays unset and Fehler carries
    // Qt's reason, which the caller adds to its message.
    if (!p.waitForStarted(30000)) {
        e.Fehler = p.errorString();
        return e;
    }
    e.Gestartet = true;
    QElapsedTimer uhr;
    uhr.start();
    // Asks the process to end and gives it 5 seconds, then kills it and waits up to 5 more. A
    // cancel or timeout can thus take about 10 seconds to return.
    auto beenden = [&p] {
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    };
    rückmeldung.Set_Progress(0, 0);
    // Waits in slices of 50 ms, so that events, a cancel and the time limit get their turn while
    // the process runs.
    while (!p.waitForFinished(50)) {
        // waitForFinished also returns false when the process has already ended, which can happen
        // while events are being handled. Without this test the loop would then go on until a
        // cancel or the time limit.
        if (p.state() == QProcess::NotRunning) break;
        Wait_Events(1);
        // Asked after the events have been handled, so that a cancel arriving in this round is
        // already seen.
        if (rückmeldung.Cancel_Requested()) {
            e.Abgebrochen = true;
            beenden();
            return e;
        }
        // A limit of 0 or less means no limit. On a timeout neither Beendet nor Abgebrochen is
        // set, and from that the caller recognises this case.
        if (timeout_ms > 0 && uhr.elapsed() > timeout_ms) {
            beenden();
            return e;
        }
    }
    e.Beendet = true;
    // After a crash Qt's exit code has no meaning, so Exit_Code keeps its initial value although
    // Beendet is set.
    if (p.exitStatus() == QProcess::NormalExit) e.Exit_Code = p.exitCode();
    return e;
}

void Import_Start_Ordner(Strang_Import_Umfeld& u)
{
    // A folder already set is kept. Otherwise the projects folder is taken if it exists, then the
    // path stored in the program's INI file.
    if (!u.dlg.InitDir.isEmpty()) return;
    if (!u.umgebung.Path_Projekte.isEmpty() && Dir_Exists(u.umgebung.Path_Projekte)) {
        u.dlg.InitDir = u.umgebung.Path_Projekte;
        return;
    }
    const QString ini = Add_Backslash(u.umgebung.Path_User) + QStringLiteral("DIN_EN_1610.ini");
    const QString pfad =
        u.cache.Read(QStringLiteral("Open"), QStringLiteral("Path"), ini, QString(), Ini_Cache::Programm);
    // A stored folder that has since gone is passed over, and InitDir stays empty.
    if (!pfad.isEmpty() && Dir_Exists(pfad)) u.dlg.InitDir = pfad;
}

Import_Ergebnis Strang_Import_Ausführen(Strang_Import_Umfeld& u)
{
    Import_Start_Ordner(u);
    const QString datei = File_Open_Dialog(u.dlg, u.dialoge, QStringLiteral(" Import"),
                                           QStringLiteral("UVO-Massen-Datei (*.Massen)|*.Massen"),
                                           Dialog_Flag::File_Must_Exist, QString());
    // An empty name means that no file was chosen; this ends without a message.
    if (datei.isEmpty()) return Import_Ergebnis::Kein_Datei;
    return Strang_Import_Datei(u, datei);
}

Import_Ergebnis Strang_Import_Datei(Strang_Import_Umfeld& u, const QString& datei)
{
    // The other file's entries are not kept once the command has ended.
    struct Freigabe {
        Ini_Cache& c;
        // Done in a destructor so that each return below releases the slot, the refusals as well
        // as the successful end.
        ~Freigabe() { c.Release(Ini_Cache::Import); }
    } freigabe{u.cache};

    QString grund = Projektdatei_Nicht_Lesbar_Weil(datei);
    // Asked only when the first check found nothing, so the more specific reason is the one shown.
    if (grund.isEmpty() && !File_Exists(datei)) grund = QStringLiteral("Die Datei existiert nicht.");
    if (!grund.isEmpty()) {
        hier::Kritisch(u,
                       QStringLiteral("Die Massen-Datei") + Crlf + QLatin1Char('\'') + datei + QLatin1Char('\'') +
                           Crlf + QStringLiteral("kann nicht gelesen werden: ") + grund + Crlf + Crlf +
                           QStringLiteral("Der Import wird abgebrochen!"),
                       hier::Titel_Import);
        return Import_Ergebnis::Nicht_Lesbar;
    }
    Projektdatei_Version v;
    if (!hier::Laden(u, datei, v)) return Import_Ergebnis::Nicht_Lesbar;
    // Comes before the versions are compared, so that such a file is reported as damaged and never
    // offered for conversion.
    if (const QString nul = Projektdatei_Nullbyte_Weil(u.cache, datei, Ini_Cache::Import); !nul.isEmpty())
        return hier::Beschädigt_Melden(u, datei, nul);

    const float programm = u.umgebung.Program_Version;
    switch (Version_Einordnen(v, programm, QString())) {
    case Versions_Stand::Älter: {
        // What the conversion would refuse is told before it is offered: a
        // file that holds no project, or a damaged one, is never taken for
        // an older version.
        const Projektdatei_Plan plan = Projektdatei_Planen(u.cache, datei, v, Ini_Cache::Import);
        if (plan.Ergebnis == Projektdatei_Plan::Art::Beschädigt) return hier::Beschädigt_Melden(u, datei, plan.Grund);
        if (plan.Ergebnis == Projektdatei_Plan::Art::Leer) return hier::Leer_Melden(u);
        const QString antwort = Show_Message(
            u.messages, Msg::Ja_Nein + Msg::Frage,
            hier::Kopf(datei, v) + QStringLiteral("Für den Import muss diese Massen-Datei in die Version V") +
                Str_Format_Dec(programm, 1) + QStringLiteral(" konvertiert werden.") + Crlf + Crlf +
                QStringLiteral("Nach einer Konvertierung ist diese Massen-Datei in der alten Programm-Version "
                               "überhaupt nicht mehr oder nur mit Datenverlusten zu öffnen.") +
                Crlf + Crlf + QStringLiteral("Möchten Sie mit der Konvertierung fortfahren?"),
            hier::Titel_Version);
        // Only a clear yes starts the conversion, which rewrites the user's file; any other answer
        // ends the command before that.
        if (antwort != Antwort::Ja) return Import_Ergebnis::Version_Abgelehnt;
        const Import_Ergebnis k = hier::Konvertieren(u, datei, v);
        // Importiert means here only that the conversion succeeded. The command then goes on with
        // the listing, using the entries that Konvertieren has loaded again.
        if (k != Import_Ergebnis::Importiert) return k;
        break;
    }
    case Versions_Stand::Neuer:
        hier::Kritisch(u,
                       hier::Kopf(datei, v) + QStringLiteral("Sie verwenden die Programm-Version V") +
                           u.umgebung.Program_Version_Text +
                           QStringLiteral(", die kleiner als die Massen-Datei-Version ist.") + Crlf + Crlf +
                           QStringLiteral("Um Fehlfunktionen zu vermeiden, wird der Import abgebrochen!"),
                       hier::Titel_Version);
        return Import_Ergebnis::Version_Abgelehnt;
    case Versions_Stand::Gleich: break;
    }

    const Import_Auflistung liste = Import_Auflisten(u.cache, datei);
    if (liste.Ergebnis == Import_Auflistung::Art::Beschädigt) return hier::Beschädigt_Melden(u, datei, liste.Grund);
    if (liste.Stränge.empty()) return hier::Leer_Melden(u);

    // No value means that the choice was cancelled. A choice with no usable row checked is a
    // different case and ends further down as Nichts_Gewählt.
    std::optional<std::vector<Import_Wahl>> wahl = u.Auswahl(liste);
    Wait_Events(50);
    if (!wahl) return Import_Ergebnis::Abgebrochen;

    // Fetched only after the choice, so that the limits are measured against the lines and
    // sections the project has at this point.
    const Projekt& projekt = u.Daten();
    Import_Übernahme übernahme = Import_Stränge_Lesen(u.cache, datei, projekt.Katalog, *wahl, projekt.Strang_Anzahl(),
                                                      Haltungen_Gesamt(projekt));
    Wait_Events(50);
    if (!übernahme.Fehler.isEmpty()) {
        hier::Kritisch(u, übernahme.Fehler + Crlf + Crlf + QStringLiteral("Der Import wird abgebrochen!"),
                       hier::Titel_Import);
        // Fehler can come from a bad section count in the file or from the project's limits; both
        // end with this result, and only the message tells them apart.
        return Import_Ergebnis::Beschädigt;
    }
    if (übernahme.Stränge.empty()) return Import_Ergebnis::Nichts_Gewählt;
    // The lines are moved out, so übernahme must not be used after this. Each refusal or cancel
    // above returns before this call, so the project receives either all the lines read or none.
    u.Übernehmen(std::move(übernahme.Stränge));
    Wait_Events(50);
    return Import_Ergebnis::Importiert;
}
