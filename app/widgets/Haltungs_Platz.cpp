#include "app/widgets/Haltungs_Platz.h"

#include "app/Hauptfenster_Regeln.h"
#include "app/widgets/DIN_EN_1610.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "editor/widgets/Haltungsseite_Widget.h"
#include "links/widgets/INGRADA_Anschluss.h"

// What page 2 asks of the window.
class Haltungs_Platz::Fenster_Antwort : public Haltungsseite_Hauptfenster {
public:
    explicit Fenster_Antwort(DIN_EN_1610& fenster) : fenster_(fenster) {}

    void Hilfe_Zeigen(const QString& thema) override { fenster_.Hilfe_Zeigen(thema); }
    void Geometrie_Melden() override { fenster_.Geometrie_Melden(); }

private:
    DIN_EN_1610& fenster_;
};

Haltungs_Platz::Haltungs_Platz(DIN_EN_1610& fenster) : antwort_(std::make_unique<Fenster_Antwort>(fenster))
{
    const Seiten_Kontext k = fenster.Seiten_Umfeld();
    seite_ = std::make_unique<Haltungs_Seite>(k, fenster.Sitzung(), fenster.Protokoll(), *antwort_);
    INGRADA_Anschluss_Umfeld u;
    u.hauptfenster = k.Fenster;
    u.tab_strip = fenster.xp_TabStrip();
    u.seite_widget = &seite_->Seite_Widget();
    u.seite = &seite_->Modell();
    u.ziel = &seite_->Rechnung();
    u.dokument = &k.Dokument;
    u.messages = &k.Messages;
    u.cache = &k.Cache;
    u.env = &k.Env;
    u.grids = &k.Grids;
    u.rückmeldung = &k.Rückmeldung_Kanal;
    u.dienste = &k.Dienste;
    ingrada_ = std::make_unique<INGRADA_Anschluss>(std::move(u));
}

Haltungs_Platz::~Haltungs_Platz() = default;

// The records hold the folder absolute; the field may show it relative.
void Haltungs_Platz::Laden(const Projekt& projekt)
{
    ingrada_->INGRADA_Knöpfe(INGRADA_Knöpfe_Frei(projekt.Parameter.INGRADA_Dir));
}
