#include "editor/widgets/Haltungsseite.h"

#include "editor/widgets/Haltungsseite_Widget.h"
#include "project/Projekt_Dokument.h"

Haltungsseite::Haltungsseite(const Seiten_Kontext& kontext, Projekt_Sitzung& sitzung, Feld_Protokoll& protokoll,
                             Haltungsseite_Hauptfenster& fenster)
    : k_(kontext), rechnung_(sitzung, seite_), protokoll_(protokoll)
{
    // The page's fields commit through the window's protocol into the
    // page's own target (its fields first, then the session's
    // recalculation).
    for (int k = 0; k < Feld_Anzahl; ++k) protokoll_.Ziel_Setzen(Feld_Name(static_cast<Feld>(k)), rechnung_);
    widget_ = new Haltungsseite_Widget(
        k_.Dokument, seite_, protokoll_, rechnung_, [this] { rechnung_.Set_Values(); }, k_.Environment);
    widget_->setObjectName(QStringLiteral("Haltungsseite"));
    widget_->Dienste_Setzen(&k_.Dienste);
    widget_->Hilfe = [&fenster](const QString& thema) { fenster.Hilfe_Zeigen(thema); };
    rechnung_.Bei_Anzeige([this, &fenster] {
        widget_->Anzeigen();
        // A reader of the log sees which section is shown.
        fenster.Geometrie_Melden();
    });
    // Page 1 tells when it changed the lines or renumbered them; new or
    // opened records are shown from the start.
    QObject::connect(&k_.Dokument, &Projekt_Dokument::Lines_Changed, widget_, [this] { Strang_in_List(); });
    QObject::connect(&k_.Dokument, &Projekt_Dokument::Records_Replaced, widget_, [this] {
        Strang_in_List();
        // Other records: no material of theirs has been looked up yet.
        seite_.Rohr_Stelle = {};
        Set_Values(k_.Dokument.Daten());
    });
    QObject::connect(&k_.Dokument, &Projekt_Dokument::Section_Changed, widget_, [this] { rechnung_.Set_Values(); });
}

// The widget belongs to the page's picture box once placed; the window
// deletes the page objects before its widgets.
Haltungsseite::~Haltungsseite()
{
    protokoll_.Ziel_Entfernen(rechnung_);
    delete widget_;
}

QWidget* Haltungsseite::Widget() { return widget_; }

QWidget* Haltungsseite::Fokus_Beim_Laden() { return widget_->Control(Feld::A_Schacht_Text); }

QWidget* Haltungsseite::Fokus_Nach_Wechsel() { return widget_->Control(Feld::A_Schacht_Text); }

void Haltungsseite::Änderungen_Übernehmen() { widget_->Offene_Eingabe_Übernehmen(); }

void Haltungsseite::Strang_in_List() { widget_->Strang_in_List(); }

void Haltungsseite::Set_Values(const Projekt& projekt) { rechnung_.Set_Values(projekt); }
