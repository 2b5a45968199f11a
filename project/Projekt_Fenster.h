#pragma once
// What the project commands (new, open, save, the save question) must still
// ask of the window that shows the project. Everything else is the
// document's (Projekt_Dokument: records, lock, file, modified flag, title,
// page, grouping, the parameter-page texts the file stores), which the
// window and its pages follow by its signals (project/Projekt_Dokument.h
// says who follows which).
//
// Left here: the one request of the core, that the window commits the edits
// it still holds (a field the user has typed into and not left) before the
// project is saved, printed or exported; the save dialog and the start
// window, which only a window has; and the quantity grid's layout file
// (".Def"), which the grid framework reads and writes above the core.
//
// A run without a window (batch run, tools, tests) uses Ohne_Fenster.
#include "common/Dateidialog.h"

#include <QString>

class Projekt_Fenster {
public:
    virtual ~Projekt_Fenster() = default;

    // Takes the edits the window still holds into the document (through
    // its members that tell the change). Asked once before each save, print
    // and export, and before the records are replaced.
    virtual void Eingaben_Übernehmen() = 0;

    // The quantity grid's layout: whether datei holds one, loading it,
    // saving it, and the standard layout.
    virtual bool Grid_View_Exist(const QString& datei) = 0;
    virtual void Grid_Load_View(const QString& datei) = 0;
    virtual void Grid_Save_View(const QString& datei) = 0;
    virtual void Liste_Standard_Load() = 0;

    // Hides and unloads the start window before a message during the start
    // (once; later calls do nothing).
    virtual void Splash_Schließen() = 0;

    // The save dialog on dlg (it opens in dlg's folder and keeps the chosen
    // one): the chosen path, or empty when cancelled.
    virtual QString File_Save_Dialog(Datei_Dialog& dlg, const QString& titel, const QString& filter) = 0;
};

// No window: nothing is held back, nothing is shown, and no dialog can be
// answered (the save dialog is cancelled).
class Ohne_Fenster : public Projekt_Fenster {
public:
    void Eingaben_Übernehmen() override {}
    // No grid, so no layout is missing: an open does not count as a change
    // for want of one.
    bool Grid_View_Exist(const QString&) override { return true; }
    void Grid_Load_View(const QString&) override {}
    void Grid_Save_View(const QString&) override {}
    void Liste_Standard_Load() override {}
    void Splash_Schließen() override {}
    QString File_Save_Dialog(Datei_Dialog&, const QString&, const QString&) override { return QString(); }
};
