#pragma once
// One page of the main window's tab strip, as the window sees it in its
// slot: the page's life cycle and nothing of what the page shows.
//
// The window lays the page's widget into the page's picture box
// (Tab_Pic(n)), sizes it with the box, and calls the page at the moments the
// window decides: when the page is chosen, set_Tab's steps as the page asks
// for them (Zeigt_Datensätze: Set_Values, Laden and Fokus_Beim_Laden after
// every page listed the lines anew; else the page's width, Laden and its
// status text), then Gewählt; Fokus_Nach_Wechsel after the change,
// Änderungen_Übernehmen before every command (save, open, new, print, close,
// page change), so that a value typed into a field that still has the focus
// is never lost.
//
// What a page shows of the project besides (new or opened records, the
// parameter texts, the section, INGRADA and D83) it follows on the document
// itself; the quantity list's view, which the session asks of the window,
// the window asks of its quantity page by its type (Mengen_Seite_Platz).
#include <QString>
#include <cstdint>

class QWidget;
struct Projekt;

class Hauptfenster_Seite {
public:
    virtual ~Hauptfenster_Seite() = default;

    // The page's contents; the window takes it as a child of the page's
    // picture box. Null: the page shows nothing.
    virtual QWidget* Widget() { return nullptr; }
    // A page of the records (pages 1 and 2, and an empty slot): chosen, the
    // line pages list the lines anew, the page shows the records (Set_Values)
    // and gets the focus, the print toolbar its tools for them. Otherwise
    // (page 3) the page gets its width and its status text.
    virtual bool Zeigt_Datensätze() const { return true; }
    // A page of the records is chosen: a page that lists the lines lists
    // them anew (pages 1 and 2, in their order).
    virtual void Strang_in_List(const Projekt&) {}
    // Page 1 or 2 is chosen: first the records' current state into the
    // page's fields (page 2 its section), then Laden.
    virtual void Set_Values(const Projekt&) {}
    // The page is chosen: show the project (set_Tab's steps of this page).
    virtual void Laden(const Projekt&) {}
    // The page is chosen and stands, with its focus and the window's tools
    // (page 1: its D83 reference checked).
    virtual void Gewählt(const Projekt&) {}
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
    // The width the page needs (page 3: its toolbar, the last tool's right
    // edge + 1); 0 when it needs none.
    virtual int32_t Mindestbreite() { return 0; }
};
