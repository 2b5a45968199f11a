#pragma once
// The line-import window without widgets: the grid Strang_List with one row
// per line of the other file (a check box "aktiv" and the name), the result
// for the command ("Import" after "importieren", empty after "Abbruch" or
// the close box) and the rows read back as the choice. The window reads no
// file and changes no project: the command fills it and reads it back.
#include "gridcontrol/Grid_Model.h"
#include "project/Strang_Import.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Grid_Menu;
class Grid_Registry;

class Import_Form_Modell {
public:
    // scale_x: twips of the design per twip of this screen (1.25 at 96 dpi).
    Import_Form_Modell(Grid_Registry& grids, double scale_x, double scale_y);
    ~Import_Form_Modell();
    Import_Form_Modell(const Import_Form_Modell&) = delete;
    Import_Form_Modell& operator=(const Import_Form_Modell&) = delete;

    Grid_Model& Strang_List() { return grid_; }
    const Grid_Model& Strang_List() const { return grid_; }

    // Registers and lays out the grid: "aktiv" (600 twips × Scale_X, a
    // centred check box) and "Bezeichnung" (2200 twips × Scale_X).
    void init_Grid();
    // One row per line, checked; a line that cannot be imported unchecked,
    // its check box locked and its name grey. The first row is current.
    void Füllen(const Import_Auflistung& liste);
    // The rows as the user left them.
    std::vector<Import_Wahl> Wahl() const;

    QString Dialog_Result;
    // "importieren": the result "Import"; the window hides.
    void importieren_Click() { Dialog_Result = QStringLiteral("Import"); }
    // "Abbruch" and the close box: the result stays empty.
    void Cancel_Click() {}
    // A mouse button on the grid: exports are titled "Import"; the right
    // button opens the grids' menu with its six exports only.
    void Mouse_Down(int32_t button, int32_t shift, Grid_Menu& menu);
    // Space on the current row: its check box changes, unless locked.
    bool Umschalten(int32_t row);

private:
    Grid_Registry& grids_;
    Grid_Model grid_;
    double scale_x_, scale_y_;
};

// Runs the choice over a model and a way to show it modally (the window;
// tests answer themselves): the filled model is shown, and after it the
// rows are the choice when the result is "Import".
std::optional<std::vector<Import_Wahl>> Import_Auswahl(Import_Form_Modell& modell, const Import_Auflistung& liste,
                                                       const std::function<void(Import_Form_Modell&)>& zeigen);
