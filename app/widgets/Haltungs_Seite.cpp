#include "app/widgets/Haltungs_Seite.h"

#include "app/widgets/DIN_EN_1610.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "editor/widgets/Haltungsseite_Widget.h"
#include "links/widgets/INGRADA_Anschluss.h"
#include "project/Projekt_Dokument.h"

Haltungs_Seite::Haltungs_Seite(DIN_EN_1610& fenster)
    : fenster_(fenster), rechnung_(fenster.Sitzung(), seite_), protokoll_(fenster.Protokoll())
{
    // The page's fields commit through the window's protocol into the
    // page's own target (its fields first, then the session's
    // recalculation).
    for (int k = 0; k < Feld_Anzahl; ++k) protokoll_.Ziel_Setzen(Feld_Name(static_cast<Feld>(k)), rechnung_);
    Control_Environment env = fenster_.Environment();
    widget_ = new Haltungsseite_Widget(fenster_.Dokument(), seite_, protokoll_, rechnung_,
                                       [this] { rechnung_.Set_Values(); }, env);
    widget_->setObjectName(QStringLiteral("Haltungsseite"));
    widget_->Dienste_Setzen(&fenster_.Dienste());
    widget_->Hilfe = [this](const QString& thema) { fenster_.Hilfe_Zeigen(thema); };
    rechnung_.Bei_Anzeige([this] {
        widget_->Anzeigen();
        // A reader of the log sees which section is shown.
        fenster_.Geometrie_Melden();
    });
    INGRADA_Anschluss_Umfeld u;
    u.hauptfenster = &fenster_;
    u.tab_strip = fenster_.xp_TabStrip();
    u.seite_widget = widget_;
    u.seite = &seite_;
    u.ziel = &rechnung_;
    u.dokument = &fenster_.Dokument();
    u.messages = &fenster_.Messages();
    u.cache = &fenster_.Cache();
    u.env = &fenster_.Env();
    u.grids = &fenster_.Grids();
    u.rückmeldung = &fenster_.Rückmeldung_Kanal();
    u.dienste = &fenster_.Dienste();
    ingrada_ = std::make_unique<INGRADA_Anschluss>(std::move(u));
}

// The widget belongs to the page's picture box once placed; the window
// deletes the page objects before its widgets. The buttons stand on it.
Haltungs_Seite::~Haltungs_Seite()
{
    protokoll_.Ziel_Entfernen(rechnung_);
    ingrada_.reset();
    delete widget_;
}

QWidget* Haltungs_Seite::Widget() { return widget_; }

QWidget* Haltungs_Seite::Fokus_Beim_Laden() { return widget_->Control(Feld::A_Schacht_Text); }

QWidget* Haltungs_Seite::Fokus_Nach_Wechsel() { return widget_->Control(Feld::A_Schacht_Text); }

void Haltungs_Seite::Änderungen_Übernehmen() { widget_->Offene_Eingabe_Übernehmen(); }

void Haltungs_Seite::Strang_in_List(const Projekt&) { widget_->Strang_in_List(); }

void Haltungs_Seite::Get_Values(Projekt_Dokument& dokument)
{
    Haltungsseite_Übernahme übernahme(seite_, Behalten::Nein);
    dokument.Ändern(übernahme);
}

void Haltungs_Seite::Set_Values(const Projekt& projekt) { rechnung_.Set_Values(projekt); }

void Haltungs_Seite::INGRADA_Knöpfe(bool, bool pick) { ingrada_->INGRADA_Knöpfe(pick); }

void Haltungs_Seite::INGRADA_Set_Dir(const QString& ordner) { ingrada_->INGRADA_Set_Dir(ordner); }

void Haltungs_Seite::INGRADA_Clear() { ingrada_->INGRADA_Clear(); }
