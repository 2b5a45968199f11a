#pragma once
// What a page of the main window works with, handed to it by the window
// that builds it: the open project's document and the services the window
// holds for all its pages. A page keeps it for its life; the window and
// what it names outlive the page. What a page asks of the window beyond
// this (another page's share, a command of the window) it names in a
// narrow interface of its own, which the window implements.
//
// It stands where the pages stand, in a folder of its own: every page's
// widgets and the print toolbar include it, and none of the folders they
// all link fits it (the grid framework's widgets know no document). It
// names the document (project/) and the grid registry (grid/), the highest
// of these services, so it stands on the floor above them, that of the
// lowest page (page 3); it only names the types and so links none of them.
class Datei_Dialog_Anzeige;
class Fenster_Dienste;
class Grid_Registry;
class Ini_Cache;
class Message_Service;
class Projekt_Dokument;
class QWidget;
class Rückmeldung;
class Shell_Start;
struct Control_Environment;
struct Datei_Dialog;
struct Umgebung;

struct Seiten_Kontext {
    QWidget* Fenster;  // the main window: the owner of the page's dialogs
    Projekt_Dokument& Dokument;
    const Umgebung& Env;
    // The window's: the screen scale, colours, timers and cursor of its controls.
    const Control_Environment& Environment;
    Fenster_Dienste& Dienste;  // placement, user font and scaling of the page's windows
    Grid_Registry& Grids;
    Message_Service& Messages;
    Ini_Cache& Cache;
    Datei_Dialog_Anzeige& Dialoge;   // the file dialogs of the window's commands
    Datei_Dialog& Dlg;               // the window's open dialog: what opens files there shares its folder
    Rückmeldung& Rückmeldung_Kanal;  // the status bar and its progress; it never cancels
    Shell_Start& Shell;
};
