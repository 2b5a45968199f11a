#include "editor/Haltungsseite_Rechnung.h"

#include "calc/Projekt_Sitzung.h"
#include "project/Projekt_Dokument.h"

Haltungsseite_Rechnung::Haltungsseite_Rechnung(Projekt_Sitzung& sitzung, Haltungsseite& seite,
                                               std::function<void()> angezeigt)
    : sitzung_(sitzung), seite_(seite), angezeigt_(std::move(angezeigt))
{
    // Whoever recalculated, the page shows the results.
    gerechnet_ = QObject::connect(&sitzung_.Dokument(), &Projekt_Dokument::Recalculated, [this] { Set_Values(); });
}

Haltungsseite_Rechnung::~Haltungsseite_Rechnung() { QObject::disconnect(gerechnet_); }

void Haltungsseite_Rechnung::set_Save(bool geändert) { sitzung_.Dokument().set_Save(geändert); }

void Haltungsseite_Rechnung::Sub_Berechnung_V(bool show_message, bool get_value)
{
    if (get_value) {
        Haltungsseite_Übernahme übernahme(seite_, Behalten::Nein);
        sitzung_.Dokument().Ändern(übernahme);
    }
    sitzung_.Neu_Berechnen(show_message);
}

void Haltungsseite_Rechnung::Get_Values()
{
    Haltungsseite_Übernahme übernahme(seite_, Behalten::Ja);
    sitzung_.Dokument().Ändern(übernahme);
}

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
