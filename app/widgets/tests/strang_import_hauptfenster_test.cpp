// The line import and the pipe-catalogue window reached from the main
// window headless: page 1's "importieren" takes the lines of a file into the
// open project, shows them in the line list and recalculates; the print
// toolbar's tool opens the catalogue window.
#include "app/widgets/Druck_Leiste.h"
#include "app/widgets/Grundeinstellungen_Platz.h"
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "project/Projekt.h"
#include "strangimport/widgets/Import_Form.h"
#include "strangimport/widgets/Rohrtypen_Form.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace strang_import_hauptfenster_test {

namespace {

class Import_Hauptfenster : public Hauptfenster_Fixture {
protected:
    void SetUp() override
    {
        Beispiel_Anlegen();
        if (HasFatalFailure()) return;
        Fenster_Öffnen(projekt);
        fenster->show();
        fenster->set_Tab_Index(1);
        QApplication::processEvents();
    }
};

// Acts on the modal window of type W once it is shown.
template <typename W>
void Sobald_Gezeigt(std::function<void(W&)> tun)
{
    auto* uhr = new QTimer;
    uhr->setInterval(10);
    QObject::connect(uhr, &QTimer::timeout, [uhr, tun] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            uhr->stop();
            uhr->deleteLater();
            tun(*w);
        }
    });
    uhr->start();
}

TEST_F(Import_Hauptfenster, ImportierenOnPageOneAppendsTheLinesShowsThemAndRecalculates)
{
    const int32_t vorher = fenster->Dokument().Daten().Strang_Anzahl();
    ASSERT_GE(vorher, 2);
    // The project's own file: its lines as last saved come again.
    dialoge.antwort = projekt;
    Sobald_Gezeigt<Import_Form>([](Import_Form& f) {
        ASSERT_EQ(f.Strang_List->Model().Row_Count(), 3);
        f.Strang_List->Model().Set_Cell_Checked(2, 1, false);
        f.Strang_einfügen_Click();
    });
    auto& seite = Seite1();
    seite.Modell().Strang_einfügen_Click();
    const Projekt& p = fenster->Dokument().Daten();
    ASSERT_EQ(p.Strang_Anzahl(), vorher + 2);
    EXPECT_EQ(p.Strang(vorher + 1).Bezeichnung, p.Strang(1).Bezeichnung);
    EXPECT_EQ(p.Strang(vorher + 2).Bezeichnung, p.Strang(3).Bezeichnung);
    EXPECT_EQ(p.Current_Strang, 1);
    EXPECT_TRUE(fenster->Dokument().Save_Enabled());
    EXPECT_EQ(seite.Modell().Strang_List().Row_Count(), vorher + 2);
    // Recalculated: the copies carry the same results as their originals.
    EXPECT_GT(p.Strang(vorher + 1).Haltungen(1).V_Aushub_Haltung, 0.0f);
    EXPECT_FLOAT_EQ(p.Strang(vorher + 1).Haltungen(1).V_Aushub_Haltung, p.Strang(1).Haltungen(1).V_Aushub_Haltung);
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Import_Hauptfenster, ThePrintToolbarsToolOpensTheCatalogueWindow)
{
    int gezeigt = 0;
    Sobald_Gezeigt<Rohrtypen_Form>([&gezeigt](Rohrtypen_Form& f) {
        ++gezeigt;
        EXPECT_GT(f.Mat->Model().Row_Count(), 10);
        f.Cancel_Click();
    });
    Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster).Print_Leiste_Click(QStringLiteral("Rohrtypen"));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_FALSE(fenster->Dokument().Save_Enabled());
}

}  // namespace

}  // namespace strang_import_hauptfenster_test
