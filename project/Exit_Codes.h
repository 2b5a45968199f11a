#pragma once
// How the command-line programs end: korvat1610's batch run (and its
// window's start) and korvat_export's commands. Each code means one thing
// in every program and command, and the README lists them; a caller such as
// the line import, which runs a batch conversion, tells them by these
// names.
#include <QString>
#include <cstdint>

enum Exit_Code : int {
    Exit_OK = 0,
    Exit_Falscher_Aufruf = 1,      // unknown command or option, arguments missing or too many, a value out of range
    Exit_Datei_Fehlt = 2,          // no input file given, or it does not exist
    Exit_Version = 3,              // the project is newer than the program (or an older one was declined)
    Exit_Gesperrt = 4,             // the project is held by another user or instance
    Exit_Unlesbar = 5,             // the input cannot be read, is damaged or cut short, or has no content
    Exit_Speichern = 6,            // the output (the recalculated project, an export) could not be written,
                                   // or the project holds characters Windows-1252 lacks (named on standard error)
    Exit_Umgebung = 7,             // the user folder cannot be created or written
    Exit_Zweite_Instanz = 8,       // another interactive instance is running
    Exit_Mit_Lücken = 9,           // recalculated and saved (or the export written), but sections were
                                   // computed without their pipe (each named on standard error)
    Exit_Katalog = 10,             // the pipe catalogue (Material.txt) cannot be found or read, or names no usable pipe
    Exit_Nichts_Auszugeben = 11,   // the export refuses the project (its message on standard error), or the
                                   // document kind composes no pages
    Exit_Ausgabe_Verweigert = 12,  // the output is the project, a side file, a catalogue, a link or no regular file
    Exit_Keine_Anzeige = 13,       // a start that needs a window has no display to show it on
    Exit_Datei_Geändert = 14,      // the project file was replaced, changed or removed on disk while the run
                                   // had it open: it is not written over (nothing saved)
    Exit_Ordner_Schreibgeschützt = 15,  // a batch run's project lies in a folder that may not be written, so
                                        // it could not be saved there: nothing is recalculated or written
};

// The code of an open that did not end with the project open.
enum class Öffnen_Ergebnis : uint8_t;
Exit_Code Exit_Von(Öffnen_Ergebnis ergebnis);

// Why a run without a window did not open a file, where no message has told
// it, to follow "not opened": a file without content, which a window opens
// as a new project without a word. "" where a message has told it.
QString Nicht_Geöffnet_Weil(Öffnen_Ergebnis ergebnis);

// Main's last step in a program without a window: standard output and
// standard error are flushed and checked (Standardkanäle_Abschließen,
// platform/Prozesse.h). code, unless a write to either failed or was cut
// short after all was done: then Exit_Speichern, as for any output that
// could not be written.
int Exit_Nach_Standardkanälen(int code, const char* programm);
