#pragma once
// One page of the main window's tab strip, as the code that builds the page
// hands it to the window:
//
//     fenster.Seite_Einsetzen(2, std::make_unique<Haltungs_Platz>(fenster));
//
// The window lays the page's widget into the page's picture box
// (Tab_Pic(n)), sizes it with the box, and calls the page at the moments the
// window decides: Laden when the page is chosen (after the window's own steps
// of set_Tab), Fokus_Steuerelement after the change, Änderungen_Übernehmen
// before every command (save, open, new, print, close, page change), so that
// a value typed into a field that still has the focus is never lost.
//
// What a page shows of the project besides the records (Seiten_Anteil) the
// window forwards to the page that owns it: page 1 the line list and the
// parameter page, page 2 the section page's transfer, page 3 the quantity
// list's grouping and view. A page answers what it owns and inherits the
// rest; an empty slot is such a page.
#include "app/widgets/Seiten_Anteil.h"

class QWidget;
struct Projekt;

class Hauptfenster_Seite : public Seiten_Anteil {
public:
    // The page's contents; the window takes it as a child of the page's
    // picture box. Null: the page shows nothing.
    virtual QWidget* Widget() { return nullptr; }
    // The page is chosen: show the project (set_Tab's steps of this page).
    virtual void Laden(const Projekt&) {}
    // The control set_Tab gives the focus to once the page is loaded (page 1
    // the line list, page 2 the start manhole's name), later when it is not
    // shown yet; and the one the finished page change focuses (page 1
    // Vorgabe_SA_Text, page 2 A_Schacht_Text, page 3 the list DN).
    virtual QWidget* Fokus_Beim_Laden() { return nullptr; }
    virtual QWidget* Fokus_Nach_Wechsel() { return nullptr; }
    // Takes what is typed in a field of the page into the project.
    virtual void Änderungen_Übernehmen() {}
    // The picture box changed its size (pixels).
    virtual void Größe_Geändert(int /*breite*/, int /*höhe*/) {}
    // The status text of the page after it was loaded (page 3: "n von m").
    virtual QString Status_Text() { return QString(); }
    // Page 2: the INGRADA folder button and the six pick buttons.
    virtual void INGRADA_Knöpfe(bool /*dir_get*/, bool /*pick*/) {}
    // Page 3: the width the page needs for its toolbar (the last tool's
    // right edge + 1); 0 when it has none.
    virtual int32_t Mindestbreite() { return 0; }
};
