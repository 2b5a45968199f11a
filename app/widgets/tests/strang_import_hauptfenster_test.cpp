// The line import and the pipe-catalogue window reached from the main
// window headless: page 1's "importieren" takes the lines of a file into the
// open project, shows them in the line list and recalculates; the print
// toolbar's tool opens the catalogue window.
#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Druck_Leiste.h"
#include "app/widgets/Grundeinstellungen_Seite.h"
#include "app/widgets/Seiten.h"
#include "common/Dateidialog.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "gridview/widgets/Grid_Control.h"
#include "project/Projekt.h"
#include "strangimport/widgets/Import_Form.h"
#include "strangimport/widgets/Rohrtypen_Form.h"
#include "testing/Installation.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Datei_Wahl : public Datei_Dialog_Anzeige {
public:
    QString datei;
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage&) override { return datei; }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

class Import_Hauptfenster : public ::testing::Test {
protected:
    Test_Installation inst;
    Scripted_Messages messages;
    Aufzeichnende_Shell shell;
    Datei_Wahl dialoge;
    std::shared_ptr<Manual_Timers> timers = std::make_shared<Manual_Timers>();
    std::unique_ptr<DIN_EN_1610> fenster;
    QString projekt;

    void SetUp() override
    {
        projekt = inst.Beispiel_Anlegen(QStringLiteral(KORVAT_SOURCE_DIR "/data"), messages);
        ASSERT_FALSE(projekt.isEmpty());
        Hauptfenster_Dienste d;
        d.Messages = &messages;
        d.Shell = &shell;
        d.Dialoge = &dialoge;
        d.Timers = timers;
        d.Fades = false;
        fenster = std::make_unique<DIN_EN_1610>(inst.env, std::move(d));
        Seiten_Einsetzen(*fenster);
        fenster->Form_Load(projekt);
        fenster->setGeometry(0, 0, 1280, 800);
        fenster->show();
        fenster->set_Tab_Index(1);
        QApplication::processEvents();
    }
    void TearDown() override { fenster.reset(); }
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
    dialoge.datei = projekt;
    Sobald_Gezeigt<Import_Form>([](Import_Form& f) {
        ASSERT_EQ(f.Strang_List->Model().Row_Count(), 3);
        f.Strang_List->Model().Set_Cell_Checked(2, 1, false);
        f.Strang_einfuegen_Click();
    });
    auto& seite = static_cast<Grundeinstellungen_Seite&>(fenster->Seite(1));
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
    fenster->Druck_Leiste_Befehle().Print_Leiste_Click(QStringLiteral("Rohrtypen"));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_FALSE(fenster->Dokument().Save_Enabled());
}

}  // namespace
