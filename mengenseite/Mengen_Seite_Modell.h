#pragma once
// The quantity page as the window sees it, without widgets: the grid "DN"
// (columns as the list shows them at start), the kept quantity list behind
// it and the chosen grouping. Each rebuild fills the grid anew from the list
// and keeps the current row by its key, so a regrouping or a recalculation
// leaves the cursor on the same section where it still exists.
#include "gridview/Grid_Model.h"
#include "quantities/Mengen_Liste.h"

struct Projekt;

class Mengen_Seite_Modell {
public:
    static constexpr int32_t Gruppierungen = 9;

    explicit Mengen_Seite_Modell(int32_t twips_per_pixel = 15);

    // Rebuilds the list from the records with the chosen grouping and fills the grid.
    void Laden(const Projekt& projekt);
    // A new grouping (clamped into the list); rebuilds when it changed and a project is given.
    void Gruppierung_Setzen(int32_t index, const Projekt* projekt = nullptr);
    int32_t Gruppierung() const { return gruppierung_; }

    void Leeren();

    Grid_Model& DN() { return model_; }
    const Grid_Model& DN() const { return model_; }
    const Mengen_Liste& Liste() const { return liste_; }

private:
    void Füllen();

    Grid_Model model_;
    Mengen_Liste liste_;
    int32_t gruppierung_ = 0;
};
