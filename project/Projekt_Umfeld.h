#pragma once
// What the project commands (new, open, save, save as, the save question)
// work with: the open project (the document with its records, lock and
// modified flag), the window it is shown in, the message service, the INI
// cache and the environment. Only the session of the open project
// (calc/Projekt_Sitzung) makes them (tests and benchmarks of the commands
// through testing/Umfeld_Zugang.h), and they can be neither copied nor
// moved: the lock they hold writable reaches only the session and the
// commands it hands them to. The records they hold only to read: the
// commands write them by edits the document runs, each a class of its own
// beside the command, as everyone does, so that no type the session holds
// or hands on gives them writable (project/tests/projekt_dokument_test.cpp
// pins it).
#include "common/Dateidialog.h"
#include "platform/Namens_Stand.h"
#include "project/Projekt_Dokument.h"

#include <QString>
#include <QStringList>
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

// The project file as an open read it or a save wrote it.
struct Projekt_Datei_Stand {
    QString Datei;  // its name; empty: none
    Datei_Stempel Stempel;
    bool Gespeichert = false;  // written by a save, else read by an open
};

// The steps by which a save puts its file on the disk, in their order, as
// the system takes them: each answers 0 or the system's error number. The
// program uses these; tests derive their own, to fail a step or end the
// process at one (project/Projekt_Speichern.h says what a save promises).
class Speicher_Schritte {
public:
    virtual ~Speicher_Schritte() = default;
    // A new file beside ziel under a name of its own (neu), created
    // exclusively and locked at once; fd gets it.
    virtual int Anlegen(const QString& ziel, QString& neu, int& fd);
    // A piece of the project file written into fd, and fd synced at the end.
    virtual int Schreiben(int fd, const char* bytes, qsizetype size);
    virtual int Datei_Sichern(int fd);
    // The new file locked before it takes the name.
    virtual int Sperren(int fd);
    // The successor of the backup, where ziel has a file: a second name of
    // it beside backup (a copy where the volume has none), whole and synced,
    // its folder synced; nachfolger gets its name (empty: none).
    virtual int Sicherung(const QString& ziel, const QString& backup, QString& nachfolger);
    // A second name of datei (the successor's way; a volume without hard
    // links refuses, and the successor is copied through Schreiben instead).
    virtual int Verknüpfen(const QString& datei, const QString& zweiter_name);
    // The new file renamed over ziel.
    virtual int Ersetzen(const QString& neu, const QString& ziel);
    // The successor renamed over the backup, once the new file has the name.
    virtual int Sicherung_Ersetzen(const QString& nachfolger, const QString& backup);
    // The folder of datei synced.
    virtual int Ordner_Sichern(const QString& datei);
};

class Projekt_Umfeld {
public:
    Projekt_Umfeld(const Projekt_Umfeld&) = delete;
    Projekt_Umfeld& operator=(const Projekt_Umfeld&) = delete;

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
    // The side files of the project (its save log) a save could not write,
    // each told once while the session lasts.
    QStringList Gemeldete_Seitendateien;
    // The project file as this program last read or wrote it: a save of
    // that name and the end's view state first ask whether the file under
    // it is still that one (project/Projekt_Speichern.h).
    Projekt_Datei_Stand Projekt_Stand;
    // The last save was refused because the file under the name had been
    // replaced, changed or removed since (the batch run's code says so).
    bool Datei_Geändert = false;
    // The steps of a save (null: the system's).
    Speicher_Schritte* Speicher = nullptr;
    // The whole recalculation that new and open end with: the session's one
    // step, which tells Recalculated (empty: nothing is computed or told).
    std::function<void()> Berechnung;
    // The document's records, to read, and its lock, which the commands
    // take, move and release.
    const Projekt& projekt = dokument.Daten();
    Projekt_Sperre& sperre = dokument.Sperre(Umfeld_Schlüssel());
    // What they did, told by the document: the records recalculated (the
    // session's one step, Recalculated), replaced as a whole (new, open, the
    // end: Records_Replaced).
    void Berechnet_Melden() { dokument.Berechnet_Melden(Umfeld_Schlüssel()); }
    void Ersetzt_Melden() { dokument.Ersetzt_Melden(Umfeld_Schlüssel()); }

private:
    friend class Projekt_Sitzung;
    friend struct Umfeld_Zugang;
    Projekt_Umfeld(Projekt_Dokument& dokument_, Projekt_Fenster& fenster_, Message_Service& messages_,
                   Ini_Cache& cache_, const Umgebung& umgebung_, bool batch_modus = false)
        : dokument(dokument_),
          fenster(fenster_),
          messages(messages_),
          cache(cache_),
          umgebung(umgebung_),
          Batch_Modus(batch_modus)
    {}
};

// The window caption of a project without a file.
inline const QString Ohne_Namen = QStringLiteral("- ohne Namen -");

// True when both paths name the same file: the canonical paths when the
// files exist, else the cleaned absolute paths (letter case counts).
bool Gleiche_Datei(const QString& a, const QString& b);
