#pragma once
// The entry functions of the line import and the pipe catalogue, one each,
// for the window that offers them (the line list's "importieren" and the
// Insert key; the print toolbar's " Bearbeitung Rohr-Material-Liste").
#include "project/Strang_Import_Befehl.h"

#include <QString>
#include <functional>

class QWidget;
class Fenster_Dienste;
class Grid_Registry;
class Ini_Cache;
class Import_Form;
class Message_Service;
class Projekt_Dokument;
class Rohrtypen_Form;
class Rückmeldung;
class Shell_Start;
class Datei_Dialog_Anzeige;
struct Datei_Dialog;
struct Umgebung;

struct Import_Fenster_Umfeld {
    QWidget* owner;  // the main window: modal owner, locked during a conversion
    Fenster_Dienste& dienste;
    Grid_Registry& grids;
    Message_Service& messages;
    Ini_Cache& cache;
    const Umgebung& env;
    Datei_Dialog& dlg;  // the open dialog's, so both start in the same folder
    Datei_Dialog_Anzeige& dialoge;
    Rückmeldung& rückmeldung;  // the status bar; Escape ends a conversion
    Projekt_Dokument& dokument;
    // After the lines were appended in one edit of the document (marked
    // modified): the line list shows them and the project is recalculated
    // with the section on screen taken first.
    std::function<void()> Nach_Import;
    std::function<void()> Hilfe;  // F1 (may be empty)
    // Tests: the conversion and how the window is shown (empty: the
    // program itself, modally over owner).
    Import_Konvertierung* Konvertierung = nullptr;
    std::function<void(Import_Form&)> Zeigen;
};

// The command "importieren".
Import_Ergebnis Strang_Import_Starten(Import_Fenster_Umfeld& u);

struct Rohrtypen_Fenster_Umfeld {
    QWidget* owner;  // the main window: locked and minimised while the editor runs
    Fenster_Dienste& dienste;
    Grid_Registry& grids;
    Message_Service& messages;
    Shell_Start& shell;
    const Umgebung& env;
    Projekt_Dokument& dokument;
    std::function<void()> Hilfe;
    std::function<void(Rohrtypen_Form&)> Zeigen;  // tests; empty: modally over owner
    std::function<void(int64_t)> Warten;          // tests; empty: until the editor has ended
};

// The pipe-catalogue window, modal. True when the catalogue was read anew
// (Material_Changed): the caller recalculates the project once.
bool Rohrtypen_Zeigen(Rohrtypen_Fenster_Umfeld& u);
