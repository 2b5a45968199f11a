#include "app/widgets/Haltungs_Seite.h"

#include "app/widgets/DIN_EN_1610.h"
#include "editor/widgets/Haltungsseite_Widget.h"

Haltungs_Seite::Haltungs_Seite(DIN_EN_1610& fenster)
    : fenster_(fenster), rechnung_(fenster.Dokument(), fenster.Kontext(), seite_), protokoll_(rechnung_)
{
    Control_Environment env = fenster_.Environment();
    widget_ = new Haltungsseite_Widget(fenster_.Dokument().Bearbeiten(), seite_, protokoll_, rechnung_,
                                       [this] { rechnung_.Set_Values(); }, env);
    widget_->setObjectName(QStringLiteral("Haltungsseite"));
    widget_->Dienste_Setzen(&fenster_.Dienste());
    widget_->Hilfe = [this] { fenster_.F1_Hilfe(); };
    rechnung_.Bei_Anzeige([this] { widget_->Anzeigen(); });
}

// The widget belongs to the page's picture box once placed; the window
// deletes the page objects before its widgets.
Haltungs_Seite::~Haltungs_Seite() { delete widget_; }

QWidget* Haltungs_Seite::Widget() { return widget_; }

QWidget* Haltungs_Seite::Fokus_Beim_Laden() { return widget_->Control(Feld::A_Schacht_Text); }

QWidget* Haltungs_Seite::Fokus_Nach_Wechsel() { return widget_->Control(Feld::A_Schacht_Text); }

void Haltungs_Seite::Änderungen_Übernehmen() { widget_->Offene_Eingabe_Übernehmen(); }

void Haltungs_Seite::Strang_in_List(Projekt&) { widget_->Strang_in_List(); }

void Haltungs_Seite::Get_Values(Projekt& projekt) { rechnung_.Get_Values(projekt); }

void Haltungs_Seite::Set_Values(Projekt& projekt) { rechnung_.Set_Values(projekt); }
