#pragma once
// The interactive start, once the single-instance check has passed (app/Start):
// environment (a user folder that cannot be made or written is told in a
// message box and ends with code 7), the splash, the main window with the
// command line's project, and the event loop until the window's end (code 0).
// Needs the QApplication that main made.
#include "common/Umgebung.h"

struct Kommandozeile;

int Fenster_Start(const Kommandozeile& kommandozeile, const Umgebung_Start& start);
