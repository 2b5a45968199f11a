#pragma once
// What the project commands (new, open, save, save as, the save question)
// work with: the open project (the document with its records, lock and
// modified flag), the window it is shown in, the message service, the INI
// cache and the environment. The session of the open project
// (calc/Projekt_Sitzung) owns them; tests of the commands set them up
// themselves.
#include "common/Dateidialog.h"
#include "project/Projekt_Dokument.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class Ini_Cache;
class Message_Service;
class Projekt_Fenster;
struct Umgebung;

// The view state as the last save wrote it into the project file.
struct Ansicht_Stand {
    QString Datei;  // the file it was written into; empty before the first save
    int32_t Current_Tab = 0;
    int32_t Current_Strang = 0;
    int32_t Current_Gruppierung = 0;
    QString Current_List_Index;
    std::vector<int32_t> Current_Index;  // per line
};

// The steps of a save, in their order, and what a test may make of one: a
// failure as the system would report it, or the end of the process at that
// point (nothing after it runs, as when the program is killed there).
enum class Speicher_Schritt : uint8_t { Anlegen, Schreiben, Sperren, Sicherung, Ersetzen, Ordner };
enum class Speicher_Eingriff : uint8_t { Keiner, Fehler, Abbruch };

struct Projekt_Umfeld {
    Projekt_Umfeld(Projekt_Dokument& dokument_, Projekt_Fenster& fenster_, Message_Service& messages_,
                   Ini_Cache& cache_, const Umgebung& umgebung_, bool batch_modus = false)
        : dokument(dokument_), fenster(fenster_), messages(messages_), cache(cache_), umgebung(umgebung_),
          Batch_Modus(batch_modus)
    {
    }

    Projekt_Dokument& dokument;
    Projekt_Fenster& fenster;
    Message_Service& messages;
    Ini_Cache& cache;
    const Umgebung& umgebung;
    // A batch run: the save question saves without asking.
    bool Batch_Modus = false;
    // The main window's file dialog: open, save as, the line import and
    // printing into a file share its folder, kept from one dialog to the next.
    Datei_Dialog Dlg;
    // Kept by every successful save and emptied by every open, so that the
    // end of the program writes into the file only the view settings that
    // changed since this program last wrote them.
    Ansicht_Stand Gespeicherte_Ansicht;
    // Tests only: asked before each step of a save.
    std::function<Speicher_Eingriff(Speicher_Schritt)> Speicher_Probe;
    // The whole recalculation that new and open end with: the session's one
    // step, which tells Recalculated (empty: nothing is computed or told).
    std::function<void()> Berechnung;
    // The document's records and lock: the commands replace and write them.
    Projekt& projekt = dokument.projekt_;
    Projekt_Sperre& sperre = dokument.sperre_;
    // What they did, told by the document: the records recalculated (the
    // session's one step, Recalculated), replaced as a whole (new, open, the
    // end: Records_Replaced).
    void Berechnet_Melden() { dokument.Berechnet_Melden(); }
    void Ersetzt_Melden() { dokument.Ersetzt_Melden(); }
};

// The window caption of a project without a file.
inline const QString Ohne_Namen = QStringLiteral("- ohne Namen -");

// True when both paths name the same file: the canonical paths when the
// files exist, else the cleaned absolute paths (letter case counts).
bool Gleiche_Datei(const QString& a, const QString& b);
