#pragma once
// Replacing the open project: by a new one with one line (Sub_New) or by the
// content of a project file (Sub_Open). Both ask the save question first,
// hold the lock on the project file and end with a full recalculation.
#include "project/Projekt_Umfeld.h"

#include <cstdint>

// New project "- ohne Namen -" with one line of one section. False when the
// save question was cancelled (the project stays as it was).
bool Sub_New(Projekt_Umfeld& u);

// How an open ended. Only Geöffnet means the file was read completely; every
// other outcome leaves either the previous project or a new one.
enum class Öffnen_Ergebnis : uint8_t {
    Geöffnet,     // the file's project is open (a backup opens under its ".Massen" name)
    Neu,          // no file to open (empty or missing name): a new project
    Ohne_Inhalt,  // blank lines only, or no section in its only line: a new project under the file's name
    Version,      // refused as newer than the program, or the older file was declined
    Gesperrt,     // held by another user: a new project
    Unlesbar,     // could not be read, holds no project, or is damaged: the previous project stays
    Abgebrochen,  // the save question was cancelled: the previous project stays
};

// Opens datei (empty: the project's own file again; a relative name is
// taken from the working folder and kept absolute); datei is updated in
// place (emptied when refused or declined, set to the project's file when it
// was empty). no_save skips the save question.
Öffnen_Ergebnis Sub_Open(Projekt_Umfeld& u, QString& datei, bool no_save);

// The project at the start: datei's (empty: none), else a new one. A file
// refused there (damaged, newer, held by another) must not stay the
// project's name, or the end would write the view state into it and a save
// would replace it by an empty project: a new one takes its place. At the
// start nothing has been loaded or changed, so the new project is not
// marked modified and its end asks no save question (Neu where datei was
// empty).
Öffnen_Ergebnis Start_Öffnen(Projekt_Umfeld& u, const QString& datei);

// The pipe catalogue of the project's file ("Material.txt" in its folder,
// else the data root's; for a project without a file the data root's) read
// at once, without the watch's hint, where it is another file than the one
// in use or, unless nur_anderer, the file has changed: called wherever the
// file's name is taken, before the project is computed with it. A save
// under a new name asks only for another file: a change of the one in use
// is the watch's to tell. True when it was read; where no catalogue is
// found at all, the one in use stays and the watch tells.
bool Katalog_Des_Projekts(Projekt_Umfeld& u, bool nur_anderer = false);

// The project part of the model is emptied (its lines, its D83 reference,
// which nobody is to be told about at the end any more) and the document
// tells it as replaced, so that the window empties its lists and the INGRADA
// tables; the caller then ends the program.
void Sub_Beenden(Projekt_Umfeld& u);
