/*
 * Ties the model's list grid to the registry for the page's lifetime, to a control made on first
 * request, and to the project last loaded, whose address is kept for regrouping until the lists
 * are emptied.
 */
#include "app/widgets/Mengen_Seite.h"

#include "app/Hauptfenster_Regeln.h"
#include "grid/Grid_Registry.h"
#include "gridview/widgets/Grid_Control.h"

Mengen_Seite::Mengen_Seite(Grid_Registry& grids) : grids_(grids) { grids_.Grid_Register(modell_.DN()); }

Mengen_Seite::~Mengen_Seite() { grids_.Grid_Unregister(modell_.DN()); }

QWidget* Mengen_Seite::Widget()
{
    if (!grid_) {
        grid_ = new Grid_Control(modell_.DN());
        grid_->setObjectName(QStringLiteral("DN"));
    }
    return grid_;
}

void Mengen_Seite::Laden(Projekt& projekt)
{
    projekt_ = &projekt;
    modell_.Laden(projekt);
}

void Mengen_Seite::Gruppierung_Set_ListIndex(int32_t index)
{
    // Only a list on screen is rebuilt at once; a hidden one follows when shown.
    const bool sichtbar = grid_ && grid_->isVisible();
    // The project passed is null when the list is hidden and also when none is loaded.
    modell_.Gruppierung_Setzen(index, sichtbar ? projekt_ : nullptr);
}

QWidget* Mengen_Seite::Fokus_Nach_Wechsel() { return Widget(); }

QString Mengen_Seite::Status_Text() { return Zeilen_Status(modell_.DN().Current_Row(), modell_.DN().Row_Count()); }

void Mengen_Seite::Grids_Leeren()
{
    projekt_ = nullptr;
    modell_.Leeren();
}

void Mengen_Seite::Größe_Geändert(int breite, int höhe)
{
    // Three pixels stay free at the right and bottom: 400 x 300 gives 397 x 297, and a width of 2
    // gives 0.
    if (grid_) grid_->setGeometry(0, 0, std::max(0, breite - 3), std::max(0, höhe - 3));
}
