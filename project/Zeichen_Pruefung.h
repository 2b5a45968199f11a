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
#include "project/Projektdatei.h"

#include <vector>

class Message_Service;

// True: the save may write the file (nothing is lost, or the user chose to
// save the characters as "?"). False: the save must not write.
bool Zeichen_Speichern_Bestätigt(Projekt_Umfeld& u);

// The question every writer of a file in a code page asks before it would
// write characters the code page lacks as "?": "<datei> '<pfad>' wird im
// Zeichensatz <zeichensatz> gespeichert, der ...", each character with its
// place (alle: how many there are in all, more than fremde names), then
// frage; "Nein" is the default. True: write all the same.
bool Fremde_Zeichen_Bestätigt(Message_Service& messages, const QString& datei, const QString& pfad,
                              const QString& zeichensatz, const std::vector<Projektdatei_Fremdes_Zeichen>& fremde,
                              qsizetype alle, const QString& frage, const QString& titel);

// More places than a message box shows on one screen are counted only.
inline constexpr qsizetype Fremde_Zeichen_Gezeigt = 12;
