#pragma once
// The section page bound to the open project's session: the page's fields
// as the session takes them (Projekt_Sitzung::Offene_Felder: the transfer
// edit, given to the session for the page's life, so that every caller
// takes them by the session's one step), what a commit does
// (Feld_Protokoll_Ziel: the modified flag, the transfer, the fields and the
// recalculation after them), and the page shown again after every
// recalculation (the document's Recalculated). The main window's page 2,
// tests and benchmarks use it alike.
#include "calc/Projekt_Sitzung.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite.h"

#include <QMetaObject>
#include <functional>

struct Projekt;

class Haltungsseite_Rechnung : public Feld_Protokoll_Ziel, private Projekt_Sitzung::Offene_Felder {
public:
    // angezeigt runs after every display of the page (the window maps the
    // model onto its controls there); may be empty.
    Haltungsseite_Rechnung(Projekt_Sitzung& sitzung, Haltungsseite& seite, std::function<void()> angezeigt = {});
    ~Haltungsseite_Rechnung() override;
    Haltungsseite_Rechnung(const Haltungsseite_Rechnung&) = delete;
    Haltungsseite_Rechnung& operator=(const Haltungsseite_Rechnung&) = delete;

    // Feld_Protokoll_Ziel. get_value: the page's fields go into the records
    // before the session recalculates (Projekt_Sitzung::Übernehmen_Und_Berechnen).
    void set_Save(bool geändert) override;
    void Sub_Berechnung_V(bool show_message, bool get_value) override;
    void Get_Values() override;

    // Shows the current section and its manholes.
    void Set_Values(const Projekt& projekt);
    void Set_Values();

    void Bei_Anzeige(std::function<void()> angezeigt) { angezeigt_ = std::move(angezeigt); }

private:
    std::unique_ptr<Projekt_Änderung> Übernahme(bool behalten) override;

    Projekt_Sitzung& sitzung_;
    Haltungsseite& seite_;
    std::function<void()> angezeigt_;
    QMetaObject::Connection gerechnet_;
};
