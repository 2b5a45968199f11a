#pragma once
// The end of an interactive run as the main window's unload performs it, in
// this order: the save question for a modified project (cancel keeps
// everything running and locked), the window's own steps (protocol window,
// placement), [File] Last_Datei written for a named project, the view state
// written into the file of a saved project that is not the sample (with
// the list layout into its ".Def" file), the lock released, and the
// project emptied. Widget-free: what only the window can do is passed in.
#include <functional>

class Projekt_Sitzung;

struct Ende_Schritte {
    // Unloads the protocol window and stores the window's placement; not
    // run when the start-up failed (End_Program_Flag).
    std::function<void()> Fenster_Schließen;
    bool End_Program_Flag = false;
};

// The unload steps. False: the user cancelled the save question (or the
// wanted save failed), nothing else happened and the program goes on.
bool Programm_Beenden(Projekt_Sitzung& sitzung, const Ende_Schritte& schritte);
