/*
 * Gives the project's open a windowless grid to load a saved view into, whose column state is read
 * afterwards.
 */
#include "export/Listen_Ansicht.h"

#include "common/Dateien.h"
#include "quantities/grid/Mengen_Grid.h"

Listen_Ansicht::Listen_Ansicht(QString standard_lst) : standard_lst_(std::move(standard_lst))
{
    // 1440 twips per inch at 96 dpi make 15 per pixel.
    dn_.Twips_Per_Pixel = 15;
    grids_.Set_Up(dn_, nullptr, [this] { Mengen_Spalten_Anlegen(dn_); });
}

bool Listen_Ansicht::Grid_View_Exist(const QString& datei) { return grids_.registry.Grid_View_Exist(dn_, datei); }

void Listen_Ansicht::Grid_Load_View(const QString& datei) { grids_.registry.Grid_Load_View(dn_, datei, true, false); }

void Listen_Ansicht::Liste_Standard_Load()
{
    // With no standard file named or found, the columns stay as they were.
    if (!standard_lst_.isEmpty() && File_Exists(standard_lst_)) Grid_Load_View(standard_lst_);
}

std::vector<Spalten_Zustand> Listen_Ansicht::Spalten() const { return Mengen_Spalten_Zustand(dn_, false); }
