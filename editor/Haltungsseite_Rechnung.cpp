/*
 * Links the section page's model to the session in both directions. The session takes the page's
 * fields through the edit that Übernahme makes, and every Recalculated of the document fills the
 * model from the records again and then runs the display callback.
 */
#include "editor/Haltungsseite_Rechnung.h"

#include "calc/Projekt_Sitzung.h"
#include "project/Projekt_Dokument.h"

Haltungsseite_Rechnung::Haltungsseite_Rechnung(Projekt_Sitzung& sitzung, Haltungsseite_Modell& seite,
                                               std::function<void()> angezeigt)
    : Sitzungs_Ziel(sitzung, Behalten::Ja), seite_(seite), angezeigt_(std::move(angezeigt))
{
    // Whoever recalculated, the page shows the results.
    gerechnet_ = QObject::connect(&sitzung_.Dokument(), &Projekt_Dokument::Recalculated, [this] { Set_Values(); });
    sitzung_.Felder_Setzen(this);
}

Haltungsseite_Rechnung::~Haltungsseite_Rechnung()
{
    // Both steps must come before the members go: the session holds a pointer to this object and
    // the connected lambda captures it, so a later recalculation would otherwise reach a destroyed
    // page.
    sitzung_.Felder_Entfernen(this);
    QObject::disconnect(gerechnet_);
}

std::unique_ptr<Projekt_Änderung> Haltungsseite_Rechnung::Übernahme(bool behalten)
{
    return std::make_unique<Haltungsseite_Übernahme>(seite_, behalten ? Behalten::Ja : Behalten::Nein);
}

void Sitzungs_Ziel::set_Save(bool geändert) { sitzung_.Dokument().set_Save(geändert); }

void Sitzungs_Ziel::Neu_Berechnen(bool show_message, bool get_value)
{
    if (get_value)
        sitzung_.Übernehmen_Und_Berechnen(show_message);
    else
        sitzung_.Neu_Berechnen(show_message);
}

void Sitzungs_Ziel::Felder_Übernehmen() { sitzung_.Felder_Übernehmen(behalten_ == Behalten::Ja); }

void Haltungsseite_Rechnung::Set_Values(const Projekt& projekt)
{
    ::Set_Values(projekt, seite_);
    if (angezeigt_) angezeigt_();
}

void Haltungsseite_Rechnung::Set_Values()
{
    ::Set_Values(sitzung_.Daten(), seite_);
    if (angezeigt_) angezeigt_();
}
