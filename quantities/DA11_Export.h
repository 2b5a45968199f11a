#pragma once
// The DA11 export file (Datenart 11, REB-VB 23.003, edition 2009): the plan
// that the export dialog follows (refusals, proposed folder and name) and the
// file itself.
#include <QByteArray>
#include "platform/Ausgabe_Datei.h"
#include "project/Projektdatei.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>

class Message_Service;
struct Mengen_Liste;
struct Projekt;

enum class DA11_Ablehnung : uint8_t {
    Keine,                 // the export may go on
    Blattnummern,          // an active section of an active line has a wrong sheet number
    Keine_Aktiven,         // no active section in an active line
    Ordnungszahlen,        // an active section of an active line has a wrong position number
    Ordnungszahl_Zu_Lang,  // a position number of more than the file's ten digits
};

struct DA11_Plan {
    DA11_Ablehnung Ablehnung = DA11_Ablehnung::Keine;
    // The refusal's message (empty when the export may go on).
    QString Titel;
    QString Text;
    int32_t Stil = 0;
    // After a refusal of the sheet or position numbers the quantity list
    // opens in its DA11 edit mode.
    bool DA11_Bearbeitung = false;
    // "Export/D11" below the project file's folder; empty without a file.
    QString Ordner;
    // The project file, whose group's the folders made for it are.
    QString Projekt_Datei;
    // The project file's name in capitals with the extension "D11".
    QString Datei_Name;
};

// Reads the error texts of the last DA11 check; changes nothing.
DA11_Plan DA11_Export_Planen(const Projekt& projekt);

// The proposed folder created when missing (no messages), each folder made
// the project group's as the project is; empty when there is none or it
// could not be made.
QString DA11_Ordner_Anlegen(const DA11_Plan& plan);

// The characters of a file that code page 850 lacks and that have no plain
// equivalent there (Oem_Schlicht, common/Codepage.h): each would be written
// as "?". Gezeigt names the first of them with their places, Alle counts all.
// A field written into several sections' blocks (the line's name, a manhole
// between two sections) is one place: each character there counts once.
struct DA11_Fremde_Zeichen {
    std::vector<Fremdes_Zeichen> Gezeigt;
    qsizetype Alle = 0;
    QSet<QString> Gezählt;  // place and character of each counted
};

// The file's bytes: header, the block of every exported section, end record,
// all in code page 850. A section the list has no row for is left out after
// a message. fremde: where the characters it lacks go.
QByteArray DA11_Inhalt(const Projekt& projekt, const Mengen_Liste& liste, Message_Service& messages,
                       DA11_Fremde_Zeichen* fremde = nullptr);

// Writes the file as every output is written (common/Ausgabe_Datei.h), after
// asking whether characters code page 850 lacks may be written as "?"
// ("Nein", the default: false, nothing written, fehler Keiner); a target
// that cannot take it (Ausgabe_Vorab) is told before that question: a
// link, a file of another kind, the project with its side files and its
// catalogue are refused; a failure is reported with the path and leaves an
// existing file as it was. True when the file was written; fehler tells a
// refusal from a failed write.
bool DA11_Datei_Schreiben(const Projekt& projekt, const Mengen_Liste& liste, const QString& pfad,
                          Message_Service& messages, Ausgabe_Fehler* fehler = nullptr);
