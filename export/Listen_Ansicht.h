#pragma once
// The quantity list's columns as the project's saved view lays them out, for
// a run without a window: the open loads the view (the project's own, the
// standard view for the sample or a project without one) into a grid set up
// as the list page sets up its own, in a registry of its own.
#include "grid/Grid_Registry_Script.h"
#include "gridcontrol/Grid_Model.h"
#include "project/Projekt_Fenster.h"
#include "quantities/Mengen_Spalten.h"

#include <vector>

class Listen_Ansicht final : public Ohne_Fenster {
public:
    // standard_lst: the standard view, loaded for a project without a view
    // of its own.
    explicit Listen_Ansicht(QString standard_lst);

    bool Grid_View_Exist(const QString& datei) override;
    void Grid_Load_View(const QString& datei) override;
    void Liste_Standard_Load() override;

    // The columns as the view left them, at the widths of a 96-dpi screen;
    // the position-number columns hidden, as the list starts outside its
    // DA11 edit mode.
    std::vector<Spalten_Zustand> Spalten() const;

private:
    QString standard_lst_;
    Scripted_Grid_Registry grids_;
    Grid_Model dn_;
};
