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
// A section whose pipe (material and nominal width) the catalogue does not
// hold is computed without it, as the window computes it; the run names
// each such section on standard error and ends with Exit_Mit_Lücken once
// the project is saved.
#include "common/Umgebung.h"
#include "project/Exit_Codes.h"

#include <QStringList>
#include <functional>

struct Kommandozeile;

// The window's part of a start: runs the interactive program for the command
// line and returns its exit code.
using Fenster_Lauf = std::function<int(const Kommandozeile& kommandozeile, const Umgebung_Start& start)>;

// The desktop's bell, which a refused second start sounds before it ends: the
// user started it from a launcher, where nobody reads what it writes.
using Glocke = std::function<void()>;

// What "--help" and "--version" answer (Kommandozeile::Hilfe, ::Version):
// the command line's usage, or the program's name and version, on standard
// output; Exit_OK. Nothing is made or written, and no display is needed, so
// main answers before it makes an application object.
int Auskunft_Geben(const Kommandozeile& kommandozeile);

// Runs the program for the cleaned arguments (without the program name): a
// batch run here, an interactive start through fenster (after the single-
// instance check; the lock is held until fenster returns). start fixes the
// environment's folders for tests.
int Programm_Start(const QStringList& argumente, const Umgebung_Start& start, const Fenster_Lauf& fenster,
                   const Glocke& glocke = {});
