#pragma once
// The section page bound to the open project's session: the page's fields
// as the session takes them (Projekt_Sitzung::Offene_Felder: the transfer
// edit, given to the session for the page's life, so that every caller
// takes them by the session's one step), what a commit does (Sitzungs_Ziel),
// and the page shown again after every recalculation (the document's
// Recalculated). The main window's page 2, tests and benchmarks use it
// alike.
#include "calc/Projekt_Sitzung.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Modell.h"

#include <QMetaObject>
#include <functional>

struct Projekt;

// What a commit does in the open project's session, for every field and
// page alike: the document's modified flag; the session's one
// recalculation, which with get_value first takes the section page's fields
// (Projekt_Sitzung::Übernehmen_Und_Berechnen); without a recalculation the
// section page's fields alone (behalten: the page goes on naming its
// section, as for its own and page 1's commits; the window's own fields
// let it forget it).
class Sitzungs_Ziel : public Feld_Protokoll_Ziel {
public:
    Sitzungs_Ziel(Projekt_Sitzung& sitzung, Behalten behalten) : sitzung_(sitzung), behalten_(behalten) {}
    void set_Save(bool geändert) override;
    void Neu_Berechnen(bool show_message, bool get_value) override;
    void Felder_Übernehmen() override;

protected:
    Projekt_Sitzung& sitzung_;

private:
    Behalten behalten_;
};

class Haltungsseite_Rechnung : public Sitzungs_Ziel, private Projekt_Sitzung::Offene_Felder {
public:
    // angezeigt runs after every display of the page (the window maps the
    // model onto its controls there); may be empty.
    Haltungsseite_Rechnung(Projekt_Sitzung& sitzung, Haltungsseite_Modell& seite, std::function<void()> angezeigt = {});
    ~Haltungsseite_Rechnung() override;
    Haltungsseite_Rechnung(const Haltungsseite_Rechnung&) = delete;
    Haltungsseite_Rechnung& operator=(const Haltungsseite_Rechnung&) = delete;

    // Shows the current section and its manholes.
    void Set_Values(const Projekt& projekt);
    void Set_Values();

    void Bei_Anzeige(std::function<void()> angezeigt) { angezeigt_ = std::move(angezeigt); }

private:
    std::unique_ptr<Projekt_Änderung> Übernahme(bool behalten) override;

    Haltungsseite_Modell& seite_;
    std::function<void()> angezeigt_;
    QMetaObject::Connection gerechnet_;
};
