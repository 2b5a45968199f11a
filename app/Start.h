#pragma once
// The start of the main program: command line, single instance, and the
// batch run "korvat1610 <file> -CALC" that opens the project, recalculates
// it, saves it and ends, without a window. An interactive start is handed
// to the window's runner (app/widgets), with the single-instance lock held.
//
// A batch run never waits for an answer: every message goes to standard
// error together with the answer it got, and that answer is the message's
// default button (the older-version question: "Ja", so older files are
// converted; the save question is not asked, the project is saved). Only a
// project that was opened completely is saved; otherwise nothing is written.
#include "common/Umgebung.h"

#include <QStringList>
#include <functional>

struct Kommandozeile;

// How the program ends. Each failure has its own code.
enum Exit_Code : int {
    Exit_OK = 0,
    Exit_Datei_Fehlt = 2,     // batch run without an existing project file
    Exit_Version = 3,         // the file is newer than the program (or an older one was declined)
    Exit_Gesperrt = 4,        // the file is held by another user or instance
    Exit_Unlesbar = 5,        // unreadable, damaged counts, or no content
    Exit_Speichern = 6,       // the recalculated project could not be saved
    Exit_Umgebung = 7,        // the user folder cannot be created or written
    Exit_Zweite_Instanz = 8,  // another interactive instance is running
    Exit_Katalog = 10,        // the pipe catalogue (Material.txt) cannot be found or read, or names no usable pipe
};

// The window's part of a start: runs the interactive program for the command
// line and returns its exit code.
using Fenster_Lauf = std::function<int(const Kommandozeile& kommandozeile, const Umgebung_Start& start)>;

// Runs the program for the cleaned arguments (without the program name): a
// batch run here, an interactive start through fenster (after the single-
// instance check; the lock is held until fenster returns). start fixes the
// environment's folders for tests.
int Programm_Start(const QStringList& argumente, const Umgebung_Start& start, const Fenster_Lauf& fenster);
