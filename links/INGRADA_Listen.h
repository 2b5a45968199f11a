#pragma once
// The two INGRADA pick lists of the section page without widgets: the
// manhole list KSch_List and the section list KHal_List as grid models
// registered with the window's grid registry, filled for what the page
// holds, sorted by the sort text the registry keeps for them and with the
// best row current; and the take-over of the row the user activates. The
// window only places, shows and hides the grids.
#include "gridcontrol/Grid_Model.h"
#include "links/INGRADA_Auswahl.h"
#include "links/INGRADA_Uebernahme.h"

#include <QString>
#include <functional>

class Grid_Menu;
class Grid_Registry;

// Brings the imported tables up to date (INGRADA_Load with the project's
// absolute INGRADA folder) and hands them over; nothing when the import
// could not reach its data source, which it has told.
using INGRADA_Quelle = std::function<const INGRADA_Tabellen*()>;

class INGRADA_Listen {
public:
    // status shows a status text and lets the window repaint.
    INGRADA_Listen(Grid_Registry& grids, INGRADA_Übernahme_Umfeld umfeld, INGRADA_Quelle tabellen,
                   INGRADA_Status status);
    ~INGRADA_Listen();

    // Tables that are simply there (tests, the window gallery).
    void Tabellen_Quelle(std::function<const INGRADA_Tabellen&()> tabellen)
    {
        tabellen_ = [tabellen = std::move(tabellen)] { return &tabellen(); };
    }

    // The tables brought up to date, for the GEOgraf buttons (empty when the
    // data source could not be reached).
    const INGRADA_Tabellen& Tabellen()
    {
        const INGRADA_Tabellen* t = tabellen_();
        return t ? *t : leer_;
    }
    INGRADA_Übernahme_Umfeld& Übernahme_Umfeld() { return umfeld_; }

    Grid_Model KSch_List;
    Grid_Model KHal_List;

    // The pick in progress: INGRADA_Pick_A, INGRADA_Pick_E or INGRADA_Pick_Haltung.
    QString INGRADA_Pick_Mode;
    // True while a list's context menu shows: the list stays open meanwhile.
    bool INGRADA_Menu_Open = false;

    // The three buttons: true when the list is to be shown (it is filled,
    // sorted and has its current row).
    bool A_Schacht_INGRADA_Click();
    bool E_Schacht_INGRADA_Click();
    bool Haltung_INGRADA_Click() { return KHal_List_Open(); }
    bool KSch_List_Open();
    bool KHal_List_Open();

    // A row of the list activated: its manhole or section into the page.
    // True when something was taken (the page was recalculated).
    bool KSch_List_Übernehmen();
    bool KHal_List_Übernehmen();

    // The grid's sort changed: the registry keeps its sort text, the grid
    // its sort column.
    void Sort_Changed(Grid_Model& list);
    // The grid asks which column it is sorted by and how wide that is (pixels).
    void Column_Query(Grid_Model& list, int32_t& column, int32_t& width) const;
    // A mouse button on the list: button 2 shows the context menu with the
    // export entries only; the list stays open meanwhile.
    void Mouse_Down(Grid_Model& list, int32_t button, int32_t value, Grid_Menu& menu);

private:
    void Füllen(Grid_Model& list, const INGRADA_Treffer& treffer, bool schächte);
    void Spalten_Anlegen(Grid_Model& list, bool schächte);
    INGRADA_Suchtexte Suchtexte() const;

    Grid_Registry& grids_;
    INGRADA_Übernahme_Umfeld umfeld_;
    INGRADA_Quelle tabellen_;
    const INGRADA_Tabellen* t_ = nullptr;  // as the last opening brought them
    const INGRADA_Tabellen leer_;
    INGRADA_Status status_;
};
