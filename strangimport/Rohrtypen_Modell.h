#pragma once
// The pipe-catalogue window without widgets: the grid Mat with one row per
// catalogue entry (material, nominal width, DN, wall thickness; all
// locked), the caption naming the catalogue in use, the current row kept in
// the project's ".Def" file ([Rohrtypen] Row), and the edit command: the
// catalogue in use handed to the desktop's application for it (never
// started as a program), the main window locked and minimised until that
// application has ended, the catalogue read anew with its log line, and
// Material_Changed set when it changed, so that the caller recalculates.
#include "gridcontrol/Grid_Model.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class Grid_Menu;
class Grid_Registry;
class Message_Service;
class Shell_Start;
struct Projekt;
class Katalog_Neu_Lesen;
class Projekt_Änderung;

struct Rohrtypen_Umfeld {
    Grid_Registry& grids;
    Message_Service& messages;
    Shell_Start& shell;
    QString Path_Data;  // the data root: the shared catalogue's folder
    QString User_Name;  // for the catalogue's log
    // The records whose catalogue the window shows (the document's: the
    // catalogue is no part of the saved project).
    std::function<const Projekt&()> Daten;
    // true: the main window takes no input and is minimised while the
    // editor runs; false: restored and enabled again. May be empty.
    std::function<void(bool)> Hauptfenster;
    // Waits until the process has ended (id 0: returns at once). Empty: the
    // system is asked every 100 ms, events run meanwhile.
    std::function<void(int64_t)> Warten;
    double Scale_X = 1.0, Scale_Y = 1.0;
    // The way the catalogue read anew reaches the records (the document's
    // Ändern); true when it was read.
    std::function<bool(std::unique_ptr<Katalog_Neu_Lesen>)> Katalog_Lesen;
};

class Rohrtypen_Modell {
public:
    explicit Rohrtypen_Modell(Rohrtypen_Umfeld& u);
    // The unload: the current row into the ".Def" file, the grid unregistered.
    ~Rohrtypen_Modell();
    Rohrtypen_Modell(const Rohrtypen_Modell&) = delete;
    Rohrtypen_Modell& operator=(const Rohrtypen_Modell&) = delete;

    Grid_Model& Mat() { return grid_; }
    // " " and the catalogue in use (just " " when none).
    const QString& Caption() const { return caption_; }
    // Set once the edit command has read the catalogue anew.
    bool Material_Changed = false;

    // Caption, grid set up and filled, the remembered row made current.
    void Form_Load();
    void init_Grid();
    // Fills Mat from the catalogue in memory and restores the remembered row.
    void Load_List();
    // A mouse button on a cell: exports are titled "Rohrtypen"; the right
    // button offers " bearbeiten" and the exports, and runs the choice.
    void Mouse_Down(int32_t button, int32_t shift, Grid_Menu& menu);
    // The edit command.
    void Bearbeiten();
    // The current row into [Rohrtypen] Row of the ".Def" file (none without one).
    void Row_Speichern();

private:
    Rohrtypen_Umfeld& u_;
    Grid_Model grid_;
    QString caption_;
    bool entladen_ = false;
};
