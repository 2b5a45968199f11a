#pragma once
// The section page bound to the open project and its recalculation: what a
// commit does (Feld_Protokoll_Ziel) and what a recalculation asks of the
// window (Fenster_Bindung), for a window that shows nothing but the page,
// and for tests and benchmarks. A main window forwards the same calls to its
// own services.
#include "calc/Berechnung_Kontext.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite.h"

#include <functional>

class Projekt_Dokument;

class Haltungsseite_Rechnung : public Feld_Protokoll_Ziel, public Fenster_Bindung {
public:
    // angezeigt runs after every display of the page (the window maps the
    // model onto its controls there); may be empty. Binds the recalculation
    // to this page unless the context already has a window.
    Haltungsseite_Rechnung(Projekt_Dokument& dokument, Berechnung_Kontext& kontext, Haltungsseite& seite,
                           std::function<void()> angezeigt = {});

    // Feld_Protokoll_Ziel
    void set_Save(bool geändert) override;
    void Sub_Berechnung_V(bool show_message, bool get_value) override;
    void Get_Values() override;

    // Fenster_Bindung (the recalculation's view of the window)
    void Get_Values(Projekt& projekt) override;
    void Set_Values(Projekt& projekt) override;
    void Mat_Timer_Anhalten() override {}
    void Mat_Timer_Starten() override {}

    // Shows the current section.
    void Set_Values();

    void Bei_Anzeige(std::function<void()> angezeigt) { angezeigt_ = std::move(angezeigt); }

private:
    Projekt_Dokument& dokument_;
    Berechnung_Kontext& kontext_;
    Haltungsseite& seite_;
    std::function<void()> angezeigt_;
};
