#pragma once
// Before a save writes the project file: the characters of the project
// that the file's code page (Windows-1252) cannot hold. A file read in
// UTF-8 or UTF-16 may bring them, and a user may type them into any text
// field; the save would write each as "?". None is dropped or replaced
// without a word: the save names each (up to a screenful) with its place
// and asks whether to save all the same. The answer's default is "Nein",
// so a batch run, which answers every question by its default, saves
// nothing, names them on standard error and ends with the code of a save
// that failed; the file keeps them.
#include "project/Projekt_Umfeld.h"

// True: the save may write the file (nothing is lost, or the user chose to
// save the characters as "?"). False: the save must not write.
bool Zeichen_Speichern_Bestätigt(Projekt_Umfeld& u);
