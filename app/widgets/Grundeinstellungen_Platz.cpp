#include "app/widgets/Grundeinstellungen_Platz.h"

#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Haltungs_Platz.h"
#include "common/widgets/Fokus.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "editor/widgets/Haltungsseite_Widget.h"
#include "grundeinstellungen/Deponie_Haltung.h"
#include "grundeinstellungen/widgets/DP_H_Form.h"
#include "links/widgets/INGRADA_Anschluss.h"

// What page 1 asks of the window, and through it of every page.
class Grundeinstellungen_Platz::Fenster_Antwort : public Grundeinstellungen_Hauptfenster {
public:
    explicit Fenster_Antwort(DIN_EN_1610& fenster) : fenster_(fenster) {}

    void Hilfe_Zeigen(const QString& thema) override { fenster_.Hilfe_Zeigen(thema); }
    void INGRADA_Set_Dir(const QString& ordner) override { fenster_.INGRADA_Set_Dir(ordner); }
    void INGRADA_Clear() override { fenster_.INGRADA_Clear(); }
    void D83_OZ_Form_Unload() override { fenster_.D83_OZ_Form_Unload(); }

private:
    DIN_EN_1610& fenster_;
};

Grundeinstellungen_Platz::Grundeinstellungen_Platz(DIN_EN_1610& fenster)
    : antwort_(std::make_unique<Fenster_Antwort>(fenster))
{
    // The percentages reach the protocol with the decimals their fields show.
    fenster.Sitzung().Kontext().DP_Dezimalstellen = Entwurf(GF::DP_SA_Prozent).NachKomma;
    seite_ = std::make_unique<Grundeinstellungen_Seite>(fenster.Seiten_Umfeld(), fenster.Sitzung(), fenster.Protokoll(),
                                                        *antwort_);
}

Grundeinstellungen_Platz::~Grundeinstellungen_Platz() = default;

void Grundeinstellungen_Platz::Verbinden(Haltungs_Platz& platz2)
{
    Grundeinstellungen_Seite* seite1 = seite_.get();
    platz2.INGRADA().Ordnerfeld_Aussehen = [seite1](uint32_t fore, bool bold) {
        seite1->INGRADA_Ordnerfeld_Aussehen(fore, bold);
    };
    platz2.INGRADA().Ordnerknopf_Frei = [seite1](bool frei) { seite1->INGRADA_Ordnerknopf_Frei(frei); };
}

// ---------------------------------------------------------------- the section page's soil-disposal dialog

namespace {

void Knopf_Click(DIN_EN_1610& fenster, Haltungs_Seite& seite)
{
    QWidget* knopf = seite.Seite_Widget().Control(Feld::DP_H_Button);
    Feld_Protokoll_Ziel& ziel = fenster.Fenster_Ziel();  // the override commits through the window
    const Projekt& p = fenster.Dokument().Daten();
    const int32_t i = p.Current_Strang >= 1 && p.Current_Strang <= p.Strang_Anzahl() ? p.Strang(p.Current_Strang).Current_Index : 0;
    Deponie_Haltung modell;
    Get_H_DP(ziel, fenster.Dokument(), i, modell, [&](Deponie_Haltung& m) {
        DP_H_Form form(m, fenster.Environment(), &fenster.Dienste(), &fenster);
        form.Neben_Knopf(knopf);
        form.Zeigen();
    });
}

}  // namespace

void Bodendeponie_Haltung_Verbinden(DIN_EN_1610& fenster, Haltungs_Seite& seite)
{
    Haltungsseite_Widget& w = seite.Seite_Widget();
    auto* check = static_cast<UVO_2013_Check_*>(w.Control(Feld::DP_H_Check));
    auto* knopf = static_cast<UVO_2013_Button_*>(w.Control(Feld::DP_H_Button));
    QObject::connect(knopf, &Switch_Control::Click, &w, [&fenster, &seite] { Knopf_Click(fenster, seite); });
    QObject::connect(check, &Switch_Control::Click, &w, [&fenster, &seite, check] {
        // Only the user's click on the switch that has the focus, never the page's filling.
        if (seite.Protokoll().Form_Filling()) return;
        if (seite.Seite_Widget().Active_Control() != QStringLiteral("DP_H_Check")) return;
        Feld_Protokoll_Ziel& ziel = fenster.Fenster_Ziel();  // the override commits through the window
        const int16_t wert = static_cast<int16_t>(check->Value() != 0 ? 1 : 0);
        DP_H_Check_Click(ziel, fenster.Dokument(), wert, [&fenster, &seite] {
            ::Set_Focus_Safe(seite.Seite_Widget().Control(Feld::DP_H_Button));
            Knopf_Click(fenster, seite);
        });
    });
}
