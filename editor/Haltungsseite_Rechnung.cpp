#include "editor/Haltungsseite_Rechnung.h"

#include "calc/Berechnung_Stand.h"
#include "project/Projekt_Dokument.h"

Haltungsseite_Rechnung::Haltungsseite_Rechnung(Projekt_Dokument& dokument, Berechnung_Kontext& kontext,
                                               Haltungsseite& seite, std::function<void()> angezeigt)
    : dokument_(dokument), kontext_(kontext), seite_(seite), angezeigt_(std::move(angezeigt))
{
    // A window that already binds the recalculation (the main window, which
    // pauses its catalogue timer and forwards the transfer to this page)
    // keeps it.
    if (!kontext_.fenster) kontext_.fenster = this;
}

void Haltungsseite_Rechnung::set_Save(bool geändert) { dokument_.set_Save(geändert); }

void Haltungsseite_Rechnung::Sub_Berechnung_V(bool show_message, bool get_value)
{
    ::Berechnung_Nach_Änderung(dokument_.Bearbeiten(), kontext_, show_message ? -1 : 0, get_value ? -1 : 0);
    dokument_.Berechnet_Melden();
}

void Haltungsseite_Rechnung::Get_Values()
{
    Haltungsseite_Übernahme übernahme(seite_, Behalten::Ja);
    dokument_.Ändern(übernahme);
}

void Haltungsseite_Rechnung::Get_Values(Projekt& projekt) { ::Get_Values(seite_, projekt); }

void Haltungsseite_Rechnung::Set_Values(Projekt& projekt)
{
    ::Set_Values(projekt, seite_);
    if (angezeigt_) angezeigt_();
}

void Haltungsseite_Rechnung::Set_Values()
{
    ::Set_Values(dokument_.Daten(), seite_);
    if (angezeigt_) angezeigt_();
}
