// Page 2 built from a page context, with no main window: its fields commit
// into its own target and recalculate through the session, and what it asks
// of the window (a display to report, the help) goes through its interface.
#include "testing/Dokument_Zugang.h"
#include "calc/Projekt_Sitzung.h"
#include "common/Message.h"
#include "common/Rueckmeldung.h"
#include "common/Umgebung.h"
#include "common/widgets/Datei_Dialoge.h"
#include "common/widgets/Fenster.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "editor/widgets/Haltungsseite.h"
#include "editor/widgets/Haltungsseite_Widget.h"
#include "grid/Grid_Host_Script.h"
#include "grid/Grid_Registry.h"
#include "project/Projekt_Dokument.h"
#include "testing/Projekt_Generator.h"

#include <gtest/gtest.h>

namespace haltungsseite_test {

namespace {

class Fenster_Aufzeichnung : public Haltungsseite_Hauptfenster {
public:
    void Hilfe_Zeigen(const QString& thema) override { hilfe << thema; }
    void Geometrie_Melden() override { ++gemeldet; }
    QStringList hilfe;
    int gemeldet = 0;
};

// The window's own commit target: page 2's fields must never reach it.
class Fenster_Ziel : public Feld_Protokoll_Ziel {
public:
    void set_Save(bool) override { ++aufrufe; }
    void Neu_Berechnen(bool, bool) override { ++aufrufe; }
    void Felder_Übernehmen() override { ++aufrufe; }
    int aufrufe = 0;
};

}  // namespace

TEST(Haltungsseite, BuiltFromAPageContextItCommitsThroughTheSessionAndAsksTheWindowThroughItsInterface)
{
    Scripted_Messages messages;
    Umgebung umgebung;
    Projekt_Sitzung sitzung{umgebung, messages, QStringLiteral("TEST")};
    Projekt_Dokument& dokument = sitzung.Dokument();
    ASSERT_TRUE(Mitgelieferten_Katalog_Laden(Bearbeiten(dokument)));
    Demo_Projekt_Erzeugen(Bearbeiten(dokument));
    Control_Environment env = Control_Environment::Desktop();
    env.Timers = std::make_shared<Manual_Timers>();
    env.Messages = &messages;
    Fenster_Dienste dienste(sitzung.Cache(), umgebung, messages);
    Scripted_Grid_Host host;
    Grid_Registry grids(messages, sitzung.Cache(), host);
    Qt_Datei_Dialog_Anzeige dialoge;
    Keine_Rückmeldung rückmeldung;
    const Seiten_Kontext kontext{nullptr,  dokument,        umgebung, env,           dienste,     grids,
                                 messages, sitzung.Cache(), dialoge,  sitzung.Dlg(), rückmeldung, host.Shell()};
    Fenster_Ziel fenster_ziel;
    Feld_Protokoll protokoll(fenster_ziel);
    Fenster_Aufzeichnung fenster;

    {
        Haltungsseite seite(kontext, sitzung, protokoll, fenster);
        const Projekt& p = dokument.Daten();
        const auto aktuell = [&p] { return static_cast<std::size_t>(p.Strang(p.Current_Strang).Current_Index); };
        seite.Set_Values(p);
        EXPECT_EQ(fenster.gemeldet, 1);
        auto* a_schacht = static_cast<UVO_2013_Text_*>(seite.Seite_Widget().Control(Feld::A_Schacht_Text));
        EXPECT_EQ(a_schacht->Text(), p.Strang(p.Current_Strang).Schächte(aktuell()).Schacht_Beschreibung.trimmed());

        // A length typed and committed: the page's fields go into the section,
        // the session recalculates, the page is shown again.
        protokoll.Text_Init(Feld_Name(Feld::Länge_Text), seite.Modell()[Feld::Länge_Text].Text);
        seite.Modell()[Feld::Länge_Text].Text = QStringLiteral("12.5");
        EXPECT_TRUE(protokoll.Text_Change(Feld_Name(Feld::Länge_Text), QStringLiteral("12.5"), false, true));
        EXPECT_EQ(p.Strang(p.Current_Strang).Haltungen(aktuell()).Länge, 12.5f);
        EXPECT_TRUE(dokument.Save_Enabled());
        EXPECT_EQ(fenster.gemeldet, 2);
        EXPECT_EQ(fenster_ziel.aufrufe, 0);

        // F1 in the manhole dimensions dialog asks the window for the help.
        seite.Seite_Widget().Hilfe(QStringLiteral("Abmessungen"));
        EXPECT_EQ(fenster.hilfe, QStringList{QStringLiteral("Abmessungen")});
    }
    // The page gone, its fields commit into the window's target again.
    EXPECT_EQ(&protokoll.Ziel(Feld_Name(Feld::Länge_Text)), &fenster_ziel);
}

}  // namespace haltungsseite_test
