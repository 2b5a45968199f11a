#include "app/widgets/Haltungs_Platz.h"

#include "app/Hauptfenster_Regeln.h"
#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Geometrie_Log.h"
#include "common/widgets/Fokus.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "editor/widgets/Haltungsseite_Widget.h"
#include "grundeinstellungen/Deponie_Haltung.h"
#include "grundeinstellungen/widgets/DP_H_Form.h"
#include "links/widgets/INGRADA_Anschluss.h"
#include "project/Projekt_Dokument.h"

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
    seite_ = std::make_unique<Haltungsseite>(k, fenster.Sitzung(), fenster.Protokoll(), *antwort_);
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
    // The import follows the records' folder as page 1 shows it: checked and
    // applied, or its tables dropped when there is none.
    const Projekt_Dokument* dokument = &k.Dokument;
    QObject::connect(dokument, &Projekt_Dokument::INGRADA_Folder_Changed, &seite_->Seite_Widget(), [this, dokument] {
        const QString& ordner = dokument->Daten().Parameter.INGRADA_Dir;
        if (ordner.isEmpty())
            ingrada_->INGRADA_Clear();
        else
            ingrada_->INGRADA_Set_Dir(ordner);
    });
    Bodendeponie_Verbinden(fenster);
}

Haltungs_Platz::~Haltungs_Platz() = default;

// ---------------------------------------------------------------- the section's soil-disposal dialog

namespace {
namespace hier {

void Knopf_Click(DIN_EN_1610& fenster, Haltungsseite& seite)
{
    QWidget* knopf = seite.Seite_Widget().Control(Feld::DP_H_Button);
    Feld_Protokoll_Ziel& ziel = fenster.Fenster_Ziel();  // the override commits through the window
    const Projekt& p = fenster.Dokument().Daten();
    const int32_t i =
        p.Current_Strang >= 1 && p.Current_Strang <= p.Strang_Anzahl() ? p.Strang(p.Current_Strang).Current_Index : 0;
    Deponie_Haltung modell;
    Get_H_DP(ziel, fenster.Dokument(), i, modell, [&](Deponie_Haltung& m) {
        DP_H_Form form(m, fenster.Environment(), &fenster.Dienste(), &fenster);
        form.Neben_Knopf(knopf);
        if (!fenster.Geometrie_Log_Datei().isEmpty())
            Geometrie_Log_Folgen(&form, fenster.Geometrie_Log_Datei() + QStringLiteral(".DP_H_Form"));
        form.Zeigen();
    });
}

}  // namespace hier
}  // namespace

void Haltungs_Platz::Bodendeponie_Verbinden(DIN_EN_1610& fenster)
{
    Haltungsseite& seite = *seite_;
    Haltungsseite_Widget& w = seite.Seite_Widget();
    auto* check = static_cast<UVO_2013_Check_*>(w.Control(Feld::DP_H_Check));
    auto* knopf = static_cast<UVO_2013_Button_*>(w.Control(Feld::DP_H_Button));
    QObject::connect(knopf, &Switch_Control::Click, &w, [&fenster, &seite] { hier::Knopf_Click(fenster, seite); });
    QObject::connect(check, &Switch_Control::Click, &w, [&fenster, &seite, check] {
        // Only the user's click on the switch that has the focus, never the page's filling.
        if (seite.Protokoll().Form_Filling()) return;
        if (seite.Seite_Widget().Active_Control() != QStringLiteral("DP_H_Check")) return;
        Feld_Protokoll_Ziel& ziel = fenster.Fenster_Ziel();  // the override commits through the window
        const int16_t wert = static_cast<int16_t>(check->Value() != 0 ? 1 : 0);
        DP_H_Check_Click(ziel, fenster.Dokument(), wert, [&fenster, &seite] {
            // The button is enabled before it takes the focus: the focus
            // goes back to it once the dialog it opens has closed.
            seite.Modell()[Feld::DP_H_Button].Enabled = true;
            seite.Seite_Widget().Modell_Zeigen();
            seite.Seite_Widget().Set_Focus_Safe(Feld::DP_H_Button);
            hier::Knopf_Click(fenster, seite);
        });
    });
}

// The records hold the folder absolute; the field may show it relative.
void Haltungs_Platz::Laden(const Projekt& projekt)
{
    ingrada_->INGRADA_Knöpfe(INGRADA_Knöpfe_Frei(projekt.Parameter.INGRADA_Dir));
}
