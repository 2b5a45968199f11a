#pragma once
// The command "importieren" of the line list, without any window: the file
// chosen in the open dialog's folder, its version compared with the
// program's, an older file converted by the program itself in a batch run,
// a newer one refused, its lines offered for the choice and the chosen ones
// handed to the caller in one piece. Nothing of the open project changes
// before the user has chosen and every check has passed, so a refused,
// damaged or cancelled import leaves it exactly as it was.
//
// The windows come in through the Umfeld: the choice (the line-import
// window over its model), the take-over (one edit of the session or the
// document, the line list, the recalculation) and the lock of the window
// while the conversion runs.
#include "project/Strang_Import.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Ini_Cache;
class Message_Service;
class Rückmeldung;
class Datei_Dialog_Anzeige;
struct Datei_Dialog;
struct Umgebung;

// How a conversion run ended.
struct Konvertierung_Ergebnis {
    bool Gestartet = false;    // the program could be started
    bool Beendet = false;      // it has ended by itself (not by a time-out or a cancel)
    bool Abgebrochen = false;  // the user ended the wait (the run was ended too)
    int Exit_Code = -1;        // the run's code when it ended normally, else -1
    QString Fehler;            // why it could not be started (German)
};

// Runs the program on the file and waits for it. The real one starts a
// process; tests script it.
class Import_Konvertierung {
public:
    virtual ~Import_Konvertierung() = default;
    // programm with its arguments as a list (never through a shell);
    // waits at most timeout_ms; rückmeldung shows the wait and carries the
    // user's cancel, which ends the run.
    virtual Konvertierung_Ergebnis Ausführen(const QString& programm, const QStringList& argumente, int64_t timeout_ms,
                                             Rückmeldung& rückmeldung) = 0;
};

// The process of the operating system. While it waits it lets pending
// events run (the caller has locked its window, so only paints and the
// cancel arrive); a cancel or the time-out ends the run (asked to end, then
// killed): its save writes beside the file and renames, so the file stays
// whole either way.
class Prozess_Konvertierung final : public Import_Konvertierung {
public:
    Konvertierung_Ergebnis Ausführen(const QString& programm, const QStringList& argumente, int64_t timeout_ms,
                                     Rückmeldung& rückmeldung) override;
};

// The longest wait for a conversion run: 30,000 seconds.
inline constexpr int64_t Konvertierung_Wartezeit_ms = int64_t{30000} * 1000;

// The batch run's exit code as the message tells it.
QString Batch_Code_Text(int code);

struct Strang_Import_Umfeld {
    Ini_Cache& cache;
    Message_Service& messages;
    const Umgebung& umgebung;
    Datei_Dialog& dlg;  // the open dialog's: the start folder is shared
    Datei_Dialog_Anzeige& dialoge;
    Import_Konvertierung& konvertierung;
    Rückmeldung& rückmeldung;
    // The open project, to read (its counts and catalogue).
    std::function<const Projekt&()> Daten;
    // The choice: the list shown, the rows as the user left them, or
    // nothing when the user cancelled (Abbruch, close box).
    std::function<std::optional<std::vector<Import_Wahl>>(const Import_Auflistung&)> Auswahl;
    // Appends the lines in one edit, shows them in the line list,
    // recalculates and marks the project modified.
    std::function<void(std::vector<Strang_Daten>&&)> Übernehmen;
    // True while a conversion runs: the window takes no input (may be empty).
    std::function<void(bool)> Sperren;
    // The program file the conversion runs; empty: the running program
    // (umgebung.Path_Program and Program_File).
    QString Programm;
};

enum class Import_Ergebnis : uint8_t {
    Kein_Datei,                    // the dialog was cancelled
    Nicht_Lesbar,                  // the file could not be read (told)
    Version_Abgelehnt,             // older and declined, or newer (told)
    Konvertierung_Fehlgeschlagen,  // the program is missing, the run failed or was cancelled (told)
    Leer,                          // the file lists no line, or holds nothing but blank lines (told)
    Beschädigt,                    // no project, damaged, cut short, or beyond the project's limits (told)
    Abgebrochen,                   // "Abbruch" or the close box
    Nichts_Gewählt,                // no line with sections checked: nothing changed
    Importiert,
};

// The whole command.
Import_Ergebnis Strang_Import_Ausführen(Strang_Import_Umfeld& u);

// The steps after the file dialog, for a given file (the command's tail).
Import_Ergebnis Strang_Import_Datei(Strang_Import_Umfeld& u, const QString& datei);

// The start folder: kept once set; else the projects folder, else the
// settings file's [Open] Path, when it exists.
void Import_Start_Ordner(Strang_Import_Umfeld& u);
