// The main window headless: load, pages, the modified flag, the timers, F1,
// the end; a copy of the sample project in a temporary installation, with
// scripted messages, manual timers and a recording shell.
#include "app/Hauptfenster_Regeln.h"
#include "common/Zugriffstaste.h"
#include "common/widgets/Fokus.h"
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "app/widgets/Grundeinstellungen_Platz.h"
#include "editor/widgets/Haltungsseite.h"
#include "app/widgets/Info.h"
#include "editor/widgets/Haltungsseite_Widget.h"
#include "mengenseite/widgets/Mengen_Seite.h"
#include "mengenseite/widgets/Mengen_Seite_Widget.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "app/widgets/Start_Form.h"
#include "common/Ini.h"
#include "controls/entry/list/UVO_2013_List.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "hosting/Control_Site.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "grid/Grid_Settings.h"
#include "grid/widgets/Grid_Fenster.h"
#include "grid/widgets/tests/leisten_pruefung.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "testing/Fenster_Zeigen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace hauptfenster_test {

namespace {

void Schreiben(const QString& pfad, const QByteArray& bytes) { ASSERT_TRUE(Datei_Schreiben(pfad, bytes)); }

// A page that records what the window asks of it, with one field.
class Zähl_Seite : public Hauptfenster_Seite {
public:
    Zähl_Seite()
    {
        widget_ = new QWidget;
        feld = new QLineEdit(widget_);
        feld->setObjectName(QStringLiteral("Feld"));
        feld->setGeometry(10, 10, 100, 22);
    }
    QWidget* Widget() override { return widget_; }
    void Laden(const Projekt&) override { ++geladen; }
    QWidget* Fokus_Nach_Wechsel() override { return feld; }
    void Änderungen_Übernehmen() override { ++übernommen; }
    void Set_Values(const Projekt&) override { ++set_values; }
    int geladen = 0, übernommen = 0, set_values = 0;
    QLineEdit* feld = nullptr;

private:
    QWidget* widget_ = nullptr;
};

class Hauptfenster : public Hauptfenster_Fixture {
protected:
    QTemporaryDir& tmp = inst.tmp;
    Umgebung& env = inst.env;

    QString Daten(const QString& name) const { return inst.Daten(name); }

    void SetUp() override { Beispiel_Anlegen(); }

    // The window with the test's services; mit_seiten: the program's pages in their slots.
    DIN_EN_1610& Laden(const QString& datei, bool mit_seiten = false)
    {
        Fenster_Öffnen(datei, mit_seiten);
        QApplication::processEvents();
        return *fenster;
    }

    // The sample in the window with the program's pages, writing its
    // geometry log into log, shown and asked to become the active window.
    DIN_EN_1610& Aktiv_Mit_Log(const QString& log)
    {
        qputenv("KORVAT_GEOMETRIE_LOG", log.toLocal8Bit());
        DIN_EN_1610& f = Laden(projekt, true);
        qunsetenv("KORVAT_GEOMETRIE_LOG");
        f.show();
        f.activateWindow();
        return f;
    }

    // The sample in the window with the program's pages, shown and the
    // active window, on page 2, where it was saved.
    void Aktiv_Auf_Seite_2()
    {
        DIN_EN_1610& f = Laden(projekt, true);
        ASSERT_TRUE(Aktiv_Gezeigt(f));
        ASSERT_EQ(f.get_Tab_Index(), 2);
    }

    bool Save_Button()
    {
        return Coolbar_Get_Enabled(Hauptfenster_Zugang::Leiste(*fenster), QStringLiteral("Save_Button"));
    }
    bool Save_Menu() { return Hauptfenster_Zugang::Menu(*fenster, QStringLiteral("save_Menu"))->isEnabled(); }
};

}  // namespace

TEST_F(Hauptfenster, TheSampleOpensOnItsPageAndBeendenEndsWithZero)
{
    DIN_EN_1610& f = Laden(projekt);
    EXPECT_EQ(f.windowTitle(), projekt);
    EXPECT_FALSE(Save_Button());
    EXPECT_FALSE(Save_Menu());
    EXPECT_EQ(f.Dokument().Daten().Strang_Anzahl(), 3);
    EXPECT_EQ(f.xp_TabStrip()->get_Tab_Count(), 3);
    EXPECT_EQ(f.xp_TabStrip()->get_Tab_Text(3), QStringLiteral("Berechnungergebnisse als Liste"));
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_TRUE(f.Dokument().Gesperrt());

    QSignalSpy ende(&f, &DIN_EN_1610::Programm_Ende);
    Hauptfenster_Zugang::Menu(f, QStringLiteral("End_Menu"))->trigger();
    ASSERT_EQ(ende.count(), 1);
    EXPECT_EQ(ende.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(f.Beendet());
    EXPECT_FALSE(f.Dokument().Gesperrt());
    EXPECT_EQ(Ini_Read(QStringLiteral("File"), QStringLiteral("Last_Datei"), Programm_Ini(env)), projekt);
}

// The column dialog's list takes its rows from the screen as the quantity
// list does: 23 px at the design's 12 twips per pixel, round(23 × 15 / 12) = 29
// px at 96 dots per inch (15 twips per pixel).
TEST_F(Hauptfenster, TheColumnDialogIsScaledLikeThePages)
{
    DIN_EN_1610& f = Laden(Daten(QStringLiteral("Demo/Demo.Massen")));
    const Screen_Scale& s = f.Environment().Scale;
    EXPECT_DOUBLE_EQ(f.Seiten_Umfeld().Grids.Scale_X, s.Twips_Per_Pixel_X / 12.0);
    EXPECT_DOUBLE_EQ(f.Seiten_Umfeld().Grids.Scale_Y, s.Twips_Per_Pixel_Y / 12.0);
    if (s.Twips_Per_Pixel_Y == 15) {
        Grid_Settings g;
        Grid_Standard_Sizes(g, f.Seiten_Umfeld().Grids.Scale_Y);
        EXPECT_EQ(g.Grid_Size_1, 29);
    }
}

TEST_F(Hauptfenster, TheModifiedFlagDrivesTheSaveToolAndMenuEntry)
{
    Laden(projekt);
    fenster->Dokument().set_Save(true);
    EXPECT_TRUE(Save_Button());
    EXPECT_TRUE(Save_Menu());
    fenster->Dokument().set_Save(true);
    fenster->Dokument().set_Save(false);
    EXPECT_FALSE(Save_Button());
    EXPECT_FALSE(Save_Menu());
    // Ctrl+S saves what was changed.
    fenster->Dokument().set_Save(true);
    Hauptfenster_Zugang::Menu(*fenster, QStringLiteral("save_Menu"))->trigger();
    EXPECT_FALSE(Save_Button());
    EXPECT_TRUE(QFile::exists(Daten(QStringLiteral("Projekte/Demo.XXX"))));
}

TEST_F(Hauptfenster, AModifiedProjectAsksAtTheEnd)
{
    struct Fall {
        const char* antwort;
        bool beendet;
    };
    for (const Fall& fall : {Fall{"Abbruch", false}, Fall{"Nein", true}}) {
        SCOPED_TRACE(fall.antwort);
        Schreiben(projekt, Datei_Inhalt(Daten(QStringLiteral("Demo/Demo.Massen"))));
        DIN_EN_1610& f = Laden(projekt);
        f.Dokument().set_Save(true);
        messages.Clear_Log();
        messages.Queue_Answer(QString::fromLatin1(fall.antwort));
        f.close();
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Möchten Sie die geänderten Daten speichern?"));
        EXPECT_EQ(f.Beendet(), fall.beendet);
        EXPECT_EQ(f.Dokument().Gesperrt(), !fall.beendet);
        EXPECT_EQ(Datei_Inhalt(projekt), Datei_Inhalt(Daten(QStringLiteral("Demo/Demo.Massen"))));
        fenster.reset();
    }
}

TEST_F(Hauptfenster, PagesLoadWhenChosenAndCommitFirst)
{
    DIN_EN_1610& f = Laden(projekt);
    auto seite = std::make_unique<Zähl_Seite>();
    Zähl_Seite* s = seite.get();
    f.Seite_Einsetzen(2, std::move(seite));
    EXPECT_EQ(s->Widget()->parentWidget(), Hauptfenster_Zugang::Tab_Pic(f, 2));
    f.set_Tab_Index(2);
    EXPECT_EQ(f.get_Tab_Index(), 2);
    EXPECT_GE(s->geladen, 1);
    EXPECT_GE(s->set_values, 1);
    EXPECT_EQ(QApplication::focusWidget() == s->feld, f.isActiveWindow());
    const int vorher = s->übernommen;
    f.set_Tab_Index(3);
    EXPECT_GT(s->übernommen, vorher);

    // Page 3 until its own page is registered: the quantity list in a grid.
    auto& liste = f.Mengenseite();
    EXPECT_EQ(liste.DN().Row_Count(), static_cast<int32_t>(liste.Liste().Zeilen.size()));
    EXPECT_GT(liste.DN().Row_Count(), 3);
    EXPECT_EQ(liste.DN().Cell_Text(liste.DN().Row_Count(), 2), liste.Liste().Zeilen.back().Zelle(2));
    EXPECT_TRUE(liste.DN().Cell_Checked(1, 1));
    EXPECT_EQ(f.Status().Find(QStringLiteral("Text2"))->Text,
              Zeilen_Status(liste.DN().Current_Row(), liste.DN().Row_Count()));
    f.set_Tab_Index(1);
    EXPECT_EQ(f.Status().Find(QStringLiteral("Text2"))->Text, QString());
}

// The document names the page the strip shows from the start of a change
// on: a page committing its edits during the change finds the new page
// there already.
TEST_F(Hauptfenster, TheDocumentNamesThePageFromTheStartOfItsChange)
{
    DIN_EN_1610& f = Laden(projekt);
    class Merkende_Seite : public Zähl_Seite {
    public:
        const Projekt_Dokument* dokument = nullptr;
        std::vector<int32_t> gesehen;
        void Änderungen_Übernehmen() override { gesehen.push_back(dokument->Ansicht().Current_Tab); }
    };
    auto seite = std::make_unique<Merkende_Seite>();
    Merkende_Seite* s = seite.get();
    s->dokument = &f.Dokument();
    f.Seite_Einsetzen(2, std::move(seite));
    for (const int32_t neu : {2, 3, 1}) {
        s->gesehen.clear();
        f.set_Tab_Index(neu);
        ASSERT_EQ(s->gesehen.size(), 1u) << neu;
        EXPECT_EQ(s->gesehen.front(), neu);
        EXPECT_EQ(f.Dokument().Ansicht().Current_Tab, neu);
    }
}

// Activated again (back from another program), page 3 shows the list's
// current row in the status bar anew; another page leaves the field alone.
TEST_F(Hauptfenster, ActivationOnPage3ShowsTheCurrentRowAgain)
{
    DIN_EN_1610& f = Laden(projekt, true);
    Coolbar_Tool& text2 = *f.Status().Find(QStringLiteral("Text2"));
    f.set_Tab_Index(3);
    auto& liste = f.Mengenseite();
    liste.DN().Set_Current_Row(2);
    text2.Text = QStringLiteral("alt");
    Hauptfenster_Zugang::Form_Activate(f);
    EXPECT_EQ(text2.Text, Zeilen_Status(2, liste.DN().Row_Count()));
    f.set_Tab_Index(1);
    text2.Text = QStringLiteral("alt");
    Hauptfenster_Zugang::Form_Activate(f);
    EXPECT_EQ(text2.Text, QStringLiteral("alt"));
}

// The drop-down lists of pages 1 and 2 open in the frame's colour.
TEST_F(Hauptfenster, TheFourDropDownListsOpenInTheFramesColour)
{
    DIN_EN_1610& f = Laden(projekt, true);
    QStringList gefärbt;
    for (UVO_2013_List_* l : f.findChildren<UVO_2013_List_*>())
        if (l->BackColor_Down() == Ole_RGB(191, 205, 219)) gefärbt << l->Extender()->Name();
    gefärbt.sort();
    EXPECT_EQ(gefärbt, (QStringList{QStringLiteral("Haltungsliste_Text"), QStringLiteral("Material_Text"),
                                    QStringLiteral("Nennweite_Text"), QStringLiteral("Vorgabe_AW_Text")}));
}

TEST_F(Hauptfenster, TheCatalogueWatchRecalculatesOnlyAfterAChange)
{
    DIN_EN_1610& f = Laden(projekt);
    // Each build of the quantity list counts itself.
    auto aufbau = [&f] { return f.Sitzung().Gebaute_Liste().Aufbau; };
    const uint32_t anfangs = aufbau();
    QSignalSpy rechnungen(&f.Dokument(), &Projekt_Dokument::Recalculated);
    // The open's recalculation switched the watch on.
    EXPECT_TRUE(Hauptfenster_Zugang::Mat_Timer(f).Enabled());
    messages.Clear_Log();
    timers->Advance(15000);
    timers->Advance(15000);
    EXPECT_EQ(rechnungen.count(), 0);
    EXPECT_TRUE(messages.Log().empty());

    // A changed catalogue: one hint, one recalculation, the list only on page 3.
    const QString katalog = Daten(QStringLiteral("Material.txt"));
    Schreiben(katalog, Datei_Inhalt(katalog) + "\r\n* geaendert\r\n");
    timers->Advance(15000);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Rohr-Material-Liste"));
    EXPECT_EQ(rechnungen.count(), 1);
    EXPECT_EQ(aufbau(), anfangs);
    EXPECT_TRUE(Hauptfenster_Zugang::Mat_Timer(f).Enabled());

    f.set_Tab_Index(3);
    const uint32_t gezeigt = aufbau();
    Schreiben(katalog, Datei_Inhalt(katalog) + "* noch einmal\r\n");
    timers->Advance(15000);
    EXPECT_EQ(rechnungen.count(), 2);
    // Page 3 shown follows the recalculation, and the window loads it anew.
    EXPECT_EQ(aufbau(), gezeigt + 2);
}

// A catalogue emptied while the window runs is reported as a catalogue that
// cannot be read: no recalculation with it, the volumes stay; the watch
// keeps telling until a usable catalogue is back.
TEST_F(Hauptfenster, AnEmptiedCatalogueIsReportedAndNotUsed)
{
    DIN_EN_1610& f = Laden(projekt);
    QSignalSpy rechnungen(&f.Dokument(), &Projekt_Dokument::Recalculated);
    const QString katalog = Daten(QStringLiteral("Material.txt"));
    const QByteArray inhalt = Datei_Inhalt(katalog);
    messages.Clear_Log();
    Schreiben(katalog, "* alles weg\r\n");
    timers->Advance(15000);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Rohr-Material-Liste"));
    EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("konnte nicht gelesen werden!")))
        << messages.Log()[0].prompt.toStdString();
    EXPECT_EQ(rechnungen.count(), 0);
    EXPECT_TRUE(Hauptfenster_Zugang::Mat_Timer(f).Enabled());
    Schreiben(katalog, inhalt + "* wieder da\r\n");
    timers->Advance(15000);
    EXPECT_EQ(rechnungen.count(), 1);
}

TEST_F(Hauptfenster, TheDeferredFocusFiresOncePerArming)
{
    DIN_EN_1610& f = Laden(projekt);
    f.show();
    f.activateWindow();
    auto seite = std::make_unique<Zähl_Seite>();
    Zähl_Seite* s = seite.get();
    f.Seite_Einsetzen(1, std::move(seite));
    Hauptfenster_Zugang::Fokus_Später(f, s->feld);
    EXPECT_TRUE(Hauptfenster_Zugang::Set_Controll(f).Enabled());
    timers->Advance(249);
    EXPECT_TRUE(Hauptfenster_Zugang::Set_Controll(f).Enabled());
    timers->Advance(1);
    EXPECT_FALSE(Hauptfenster_Zugang::Set_Controll(f).Enabled());
    EXPECT_EQ(Hauptfenster_Zugang::Focus_Control(f), s->feld);
}

TEST_F(Hauptfenster, F1OpensTheHelpFileOnEveryPage)
{
    Schreiben(Daten(QStringLiteral("Hilfe.pdf")), "%PDF");
    DIN_EN_1610& f = Laden(projekt);
    EXPECT_EQ(Hauptfenster_Zugang::Help_File(f), Daten(QStringLiteral("Hilfe.pdf")));
    EXPECT_TRUE(Hauptfenster_Zugang::Menu(f, QStringLiteral("Menü_Inhalt"))->isEnabled());
    for (int seite = 1; seite <= 3; ++seite) {
        f.set_Tab_Index(seite);
        Hauptfenster_Zugang::F1_Hilfe(f);
    }
    EXPECT_EQ(shell.geöffnet.size(), 3);
    EXPECT_TRUE(shell.gestartet.isEmpty());
    // The help file gone: the entry tells so and is disabled.
    QFile::remove(Daten(QStringLiteral("Hilfe.pdf")));
    messages.Clear_Log();
    Hauptfenster_Zugang::Menu(f, QStringLiteral("Menü_Inhalt"))->trigger();
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Hilfe"));
    EXPECT_FALSE(Hauptfenster_Zugang::Menu(f, QStringLiteral("Menü_Inhalt"))->isEnabled());
}

TEST_F(Hauptfenster, StructureToolsFollowTheirPictures)
{
    DIN_EN_1610& f = Laden(projekt);
    // The shipped UVO.INI names both pictures; only the copies made here exist.
    EXPECT_FALSE(Coolbar_Get_Enabled(Hauptfenster_Zugang::Print_Leiste(f), QStringLiteral("Show_Schichten")));
    fenster.reset();
    Schreiben(Daten(QStringLiteral("Schichten-Aufbau.svg")), "<svg/>");
    DIN_EN_1610& g = Laden(projekt);
    EXPECT_TRUE(Coolbar_Get_Enabled(Hauptfenster_Zugang::Print_Leiste(g), QStringLiteral("Show_Schichten")));
    EXPECT_EQ(Hauptfenster_Zugang::Schichten_Aufbau_Datei(g), Daten(QStringLiteral("Schichten-Aufbau.svg")));
}

TEST_F(Hauptfenster, PrintToolsExplainWhatTheyDoInTheirTooltips)
{
    DIN_EN_1610& f = Laden(projekt);
    struct Fall {
        const char* key;
        const char* tipp;
    };
    for (const Fall& t : {
             Fall{"Ein_Drucken", "Druckt die Eingabewerte der in Bearbeitung befindlichen Haltung aus"},
             Fall{"Ein_Gesamt_Drucken", "Druckt die Eingabewerte für alle ausgewählten Haltungen aus"},
             Fall{"H_Drucken", "Zeigt das Berechnungsprotokoll der in Bearbeitung befindlichen Haltung an"},
             Fall{"Print_button", "Zeigt das Berechnungsprotokoll für alle ausgewählten Haltungen an"},
             Fall{"Haltung_Liste_Druck", "Ausdruck aller Ergebnisse der ausgewählten Haltungen"},
             Fall{"Show_Haltung", "Zeigt den Haltungsaufbau schematisch an"},
             Fall{"Show_Schichten", "Zeigt den Schichten-Aufbau schematisch an"},
             Fall{"Rohrtypen", "Anzeige und Bearbeitung der Rohr-Material-Liste"},
             Fall{"Lageplan", ""},
             Fall{"DA11", "Exportiert Massen in eine GEAB-DA11-Datei"},
         }) {
        const Coolbar_Tool* tool = Hauptfenster_Zugang::Print_Leiste(f).Find(QString::fromUtf8(t.key));
        ASSERT_NE(tool, nullptr) << t.key;
        EXPECT_EQ(tool->Tooltip, QString::fromUtf8(t.tipp)) << t.key;
    }
}

TEST_F(Hauptfenster, ACloseInsideAHandlerWaitsUntilItHasEnded)
{
    DIN_EN_1610& f = Laden(projekt);
    // A page whose loading asks for the close (as a click queued in a
    // message box would): the window goes on loading, the close runs after.
    class Schließende_Seite : public Hauptfenster_Seite {
    public:
        explicit Schließende_Seite(DIN_EN_1610& f) : f_(f) {}
        void Laden(const Projekt&) override
        {
            f_.close();
            fertig = !f_.Beendet();
        }
        bool fertig = false;

    private:
        DIN_EN_1610& f_;
    };
    auto seite = std::make_unique<Schließende_Seite>(f);
    Schließende_Seite* s = seite.get();
    f.Seite_Einsetzen(1, std::move(seite));
    f.set_Tab_Index(1);
    EXPECT_TRUE(s->fertig);
    EXPECT_FALSE(f.Beendet());
    QApplication::processEvents();
    EXPECT_TRUE(f.Beendet());
}

TEST_F(Hauptfenster, TheOpenDialogStartsInTheProjectsFolder)
{
    DIN_EN_1610& f = Laden(projekt);
    Hauptfenster_Zugang::Open_Dialog(f);
    ASSERT_EQ(dialoge.anfragen.size(), 1u);
    EXPECT_EQ(dialoge.anfragen[0].Title, QStringLiteral("Öffnen"));
    EXPECT_EQ(dialoge.anfragen[0].Start_Folder, env.Path_Projekte);
    EXPECT_EQ(f.Dokument().Daten().Massen_Datei, projekt);
}

// Open, save as, the line import and printing into a file share the
// window's dialog: a folder one of them kept is where the next opens. The
// D83 reference's dialog has its own: first in the project's folder, then
// in the folder of the reference last chosen.
TEST_F(Hauptfenster, SaveAsOpensWhereTheOpenDialogLeftAndTheD83DialogKeepsItsOwnFolder)
{
    DIN_EN_1610& f = Laden(projekt, true);
    const QString anderswo = tmp.filePath(QStringLiteral("anderswo"));
    ASSERT_TRUE(QDir().mkpath(anderswo));
    Hauptfenster_Zugang::Dlg(f).InitDir = anderswo;  // as an earlier open left it
    Hauptfenster_Zugang::Speichern_Unter(f);
    ASSERT_EQ(dialoge.anfragen.size(), 1u);
    EXPECT_EQ(dialoge.anfragen[0].Title, QStringLiteral("Speichern unter"));
    EXPECT_EQ(dialoge.anfragen[0].Start_Folder, anderswo);

    dialoge.anfragen.clear();
    Grundeinstellungen& seite1 = Seite1().Modell();
    const QString lv = tmp.filePath(QStringLiteral("LV/Kanal.D83"));
    ASSERT_TRUE(QDir().mkpath(tmp.filePath(QStringLiteral("LV"))));
    ASSERT_TRUE(Datei_Schreiben(lv, QByteArray("00\r\n")));
    dialoge.antwort = lv;
    seite1.D83_Datei_get_Click();
    dialoge.antwort.reset();
    seite1.D83_Datei_get_Click();
    ASSERT_EQ(dialoge.anfragen.size(), 2u);
    EXPECT_EQ(dialoge.anfragen[0].Title, QStringLiteral("GEAB-D83-Referenz-Datei öffnen"));
    EXPECT_EQ(dialoge.anfragen[0].Start_Folder, QFileInfo(projekt).absolutePath());
    EXPECT_EQ(dialoge.anfragen[1].Start_Folder, tmp.filePath(QStringLiteral("LV")));
    EXPECT_EQ(Hauptfenster_Zugang::Dlg(f).InitDir, anderswo);  // the window's dialog is not the D83 reference's
}

TEST_F(Hauptfenster, TheGeometryLogNamesTheControls)
{
    DIN_EN_1610& f = Laden(projekt);
    f.show();
    QApplication::processEvents();
    const QString log = tmp.filePath(QStringLiteral("geometrie.txt"));
    Hauptfenster_Zugang::Geometrie_Schreiben(f, log);
    const QString text = QString::fromUtf8(Datei_Inhalt(log));
    for (const char* name : {"xp_TabStrip", "xp_TabStrip.Tab2", "Leiste", "Save_Button", "Open_Button", "Print_Leiste",
                             "Status", "Tab_Pic1", "save_Menu", "End_Menu", "Menü_Datei"}) {
        EXPECT_TRUE(text.contains(QStringLiteral("\n") + QString::fromUtf8(name) + QStringLiteral("\t"))) << name;
    }
}

// A test driving the real program waits for the deferred focus by the log,
// which the focus timer writes anew with the control it focused.
TEST_F(Hauptfenster, TheFocusTimerWritesTheFocusedControlIntoTheLog)
{
    const QString log = tmp.filePath(QStringLiteral("geometrie.txt"));
    qputenv("KORVAT_GEOMETRIE_LOG", log.toLocal8Bit());
    DIN_EN_1610& f = Laden(projekt, true);
    qunsetenv("KORVAT_GEOMETRIE_LOG");
    f.show();
    f.set_Tab_Index(2);
    QApplication::processEvents();
    f.set_Tab_Index(1);
    timers->Advance(250);
    QApplication::processEvents();
    const QStringList zeilen = QString::fromUtf8(Datei_Inhalt(log)).split(QLatin1Char('\n'));
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Stand\t")));
    EXPECT_EQ(zeilen[1], QStringLiteral("Fokus\tStrang_List"));
}

// The log names a focus only once the window has given the one it means,
// and is written anew when the focus moves within the window or the
// project changes.
TEST_F(Hauptfenster, TheLogNamesNoFocusWhileTheFocusTimerRunsAndFollowsEveryFocusAndChange)
{
    const QString log = tmp.filePath(QStringLiteral("geometrie.txt"));
    DIN_EN_1610& f = Aktiv_Mit_Log(log);
    ASSERT_TRUE(Aktiv_Gezeigt(f));
    f.set_Tab_Index(1);
    timers->Advance(250);
    QApplication::processEvents();
    const auto fokus = [&] { return QString::fromUtf8(Datei_Inhalt(log)).split(QLatin1Char('\n')).value(1); };
    auto* liste = f.findChild<QWidget*>(QStringLiteral("Strang_List"));
    ASSERT_NE(liste, nullptr);
    Hauptfenster_Zugang::Fokus_Später(f, liste);
    Hauptfenster_Zugang::Geometrie_Schreiben(f, log);
    EXPECT_EQ(fokus(), QStringLiteral("Fokus\t"));
    timers->Advance(250);
    QApplication::processEvents();
    EXPECT_EQ(fokus(), QStringLiteral("Fokus\tStrang_List"));
    // A focus given at once, as a click gives it, needs no timer.
    auto* seite = f.findChild<QWidget*>(QStringLiteral("Tab_Pic1"));
    ASSERT_NE(seite, nullptr);
    seite->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(fokus(), QStringLiteral("Fokus\tTab_Pic1"));
    // A change to the project shows in the log as the save button enabled.
    const auto speichern = [&] {
        for (const QString& z : QString::fromUtf8(Datei_Inhalt(log)).split(QLatin1Char('\n')))
            if (z.startsWith(QStringLiteral("Save_Button\t"))) return z.section(QLatin1Char('\t'), 6, 6);
        return QString();
    };
    EXPECT_EQ(speichern(), QStringLiteral("0"));
    f.Dokument().set_Save(true);
    QApplication::processEvents();
    EXPECT_EQ(speichern(), QStringLiteral("1"));
}

// The start shows the page the project was saved on (the sample: page 2)
// with the focus in the start manhole's name; each page chosen afterwards
// focuses its own control. The log names the control, not the edit inside
// a text box.
TEST_F(Hauptfenster, TheStartAndEveryPageChangeFocusThePagesControl)
{
    const QString log = tmp.filePath(QStringLiteral("geometrie.txt"));
    DIN_EN_1610& f = Aktiv_Mit_Log(log);
    ASSERT_TRUE(Aktiv_Gezeigt(f));
    const auto fokus = [&] {
        timers->Advance(250);
        QApplication::processEvents();
        return QString::fromUtf8(Datei_Inhalt(log)).split(QLatin1Char('\n')).value(1);
    };
    ASSERT_EQ(f.get_Tab_Index(), 2);
    auto* a_schacht = Seite2().Seite_Widget().Control(Feld::A_Schacht_Text);
    EXPECT_EQ(fokus(), QStringLiteral("Fokus\tA_Schacht_Text"));
    EXPECT_TRUE(a_schacht->isAncestorOf(QApplication::focusWidget()));
    // Page 1 focuses its field at the change, then the line list by the timer.
    const struct {
        int32_t seite;
        const char* fokus;
    } fälle[] = {{1, "Fokus\tStrang_List"}, {3, "Fokus\tDN"}, {2, "Fokus\tA_Schacht_Text"}};
    for (const auto& fall : fälle) {
        f.set_Tab_Index(fall.seite);
        EXPECT_EQ(fokus(), QString::fromUtf8(fall.fokus)) << fall.seite;
    }
}

// The page tabs by the keyboard: Left, Right, Home and End on the strip
// choose a page and leave the keyboard on the strip, so that the next key
// chooses the next page (Left from "Haltungen" shows page 1 and does not
// drop the focus into its line list, neither at once nor by the focus
// timer); a click on a tab still hands the focus into the page.
TEST_F(Hauptfenster, TheStripsKeysChooseThePagesAndLeaveTheKeyboardOnTheStrip)
{
    ASSERT_NO_FATAL_FAILURE(Aktiv_Auf_Seite_2());
    DIN_EN_1610& f = *fenster;
    UVO_2013_Tab_* leiste = f.xp_TabStrip();
    leiste->setFocus(Qt::TabFocusReason);
    const auto auf_der_leiste = [&] {
        QWidget* w = QApplication::focusWidget();
        return w && (w == leiste || leiste->isAncestorOf(w));
    };
    const struct {
        Qt::Key taste;
        int32_t seite;
    } fälle[] = {{Qt::Key_Left, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 3},
                 {Qt::Key_Home, 1}, {Qt::Key_End, 3},   {Qt::Key_Left, 2}};
    for (const auto& fall : fälle) {
        QTest::keyClick(QApplication::focusWidget(), fall.taste);
        timers->Advance(250);
        QApplication::processEvents();
        EXPECT_EQ(f.get_Tab_Index(), fall.seite) << fall.seite;
        EXPECT_TRUE(auf_der_leiste()) << fall.seite;
    }
    // A click on the first tab: the page's line list has the keys once the timer ran.
    const Tab_Record& tab = leiste->State().Tab(1);
    const QPoint mitte((tab.Tab_Left + tab.Tab_Right) / 2, (tab.Tab_Top + tab.Tab_Bottom) / 2);
    QTest::mouseMove(leiste->Strip(), mitte);
    QTest::mouseClick(leiste->Strip(), Qt::LeftButton, {}, mitte);
    timers->Advance(250);
    QApplication::processEvents();
    EXPECT_EQ(f.get_Tab_Index(), 1);
    QWidget* liste = Seite1().Control(GF::Anzahl);
    EXPECT_TRUE(liste->isAncestorOf(QApplication::focusWidget()));
}

// Ctrl+Page Down and Ctrl+Page Up show the next and the previous page, round
// from the last to the first and back, from a field of a page as a click on
// the tab does: the page's control has the keys. From the tabs the keys stay
// on the tabs. An opened list and a cell being edited keep the keys: the
// page stays, the list stays open, the edit ends as Page Down ends it.
TEST_F(Hauptfenster, CtrlPageDownAndUpTurnThePagesButNotOutOfAnOpenListOrACellEdit)
{
    ASSERT_NO_FATAL_FAILURE(Aktiv_Auf_Seite_2());
    DIN_EN_1610& f = *fenster;
    const auto blättern = [&](QWidget* w, Qt::Key taste) {
        QTest::keyClick(w, taste, Qt::ControlModifier);
        timers->Advance(250);
        QApplication::processEvents();
    };
    const auto hat_fokus = [](QWidget* c) {
        QWidget* w = QApplication::focusWidget();
        return w && (w == c || c->isAncestorOf(w));
    };
    Haltungsseite_Widget& seite2 = Seite2().Seite_Widget();
    QWidget* länge = seite2.Control(Feld::Länge_Text);
    Set_Focus_Safe(länge);
    ASSERT_TRUE(hat_fokus(länge));
    QWidget* liste = Seite1().Control(GF::Anzahl);
    QWidget* dn = f.Mengenseite().Seite_Widget()->findChild<Grid_Control*>(QStringLiteral("DN"));
    ASSERT_NE(dn, nullptr);
    const struct {
        Qt::Key taste;
        int32_t seite;
        QWidget* fokus;
    } fälle[] = {{Qt::Key_PageDown, 3, dn},
                 {Qt::Key_PageDown, 1, liste},
                 {Qt::Key_PageUp, 3, dn},
                 {Qt::Key_PageUp, 2, seite2.Control(Feld::A_Schacht_Text)}};
    for (const auto& fall : fälle) {
        blättern(QApplication::focusWidget(), fall.taste);
        EXPECT_EQ(f.get_Tab_Index(), fall.seite);
        EXPECT_TRUE(hat_fokus(fall.fokus)) << fall.seite;
    }

    UVO_2013_Tab_* reiter = f.xp_TabStrip();
    reiter->setFocus(Qt::TabFocusReason);
    blättern(reiter, Qt::Key_PageDown);
    EXPECT_EQ(f.get_Tab_Index(), 3);
    EXPECT_TRUE(hat_fokus(reiter));
    blättern(reiter, Qt::Key_PageUp);
    EXPECT_EQ(f.get_Tab_Index(), 2);
    EXPECT_TRUE(hat_fokus(reiter));

    // The material list opened by Down.
    auto* material = static_cast<UVO_2013_List_*>(seite2.Control(Feld::Material_Text));
    Set_Focus_Safe(material);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(material->IsDropped());
    blättern(material->Popup()->View(), Qt::Key_PageDown);
    EXPECT_EQ(f.get_Tab_Index(), 2);
    EXPECT_TRUE(material->IsDropped());
    QTest::keyClick(material->Popup()->View(), Qt::Key_Escape);
    timers->Advance(250);
    QApplication::processEvents();
    ASSERT_FALSE(material->IsDropped());

    // A line's name being edited on page 1.
    f.set_Tab_Index(1);
    timers->Advance(250);
    QApplication::processEvents();
    QTableView* t = static_cast<Grid_Control*>(liste)->Table();
    t->setFocus(Qt::TabFocusReason);
    t->setCurrentIndex(t->model()->index(0, 1));
    QTest::keyClick(t, Qt::Key_F2);
    const auto editor = [t]() -> QLineEdit* {
        for (QLineEdit* e : t->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    };
    ASSERT_NE(editor(), nullptr);
    blättern(editor(), Qt::Key_PageDown);
    EXPECT_EQ(f.get_Tab_Index(), 1);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(hat_fokus(t));
}

namespace {

// A click on a page tab, as the user clicks it.
void Reiter_Klicken(UVO_2013_Tab_& leiste, int32_t n)
{
    const Tab_Record& tab = leiste.State().Tab(n);
    const QPoint mitte((tab.Tab_Left + tab.Tab_Right) / 2, (tab.Tab_Top + tab.Tab_Bottom) / 2);
    QTest::mouseMove(leiste.Strip(), mitte);
    QTest::mouseClick(leiste.Strip(), Qt::LeftButton, {}, mitte);
    QApplication::processEvents();
}

}  // namespace

// Page 3 shown by a click on its tab or by Ctrl+Page Down from a field of
// page 2: the list's cells have the keys at once, Down and Up move the
// current row by one, Page Down and Page Up by a page, and the status bar
// follows the row.
TEST_F(Hauptfenster, PageThreesListTakesPageDownAndTheArrowsAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Aktiv_Auf_Seite_2());
    DIN_EN_1610& f = *fenster;
    const Grid_Model& dn = f.Mengenseite().DN();
    const auto nach = [&](Qt::Key taste) {
        QTest::keyClick(QApplication::focusWidget(), taste);
        QApplication::processEvents();
        return dn.Current_Row();
    };
    const struct {
        const char* weg;
        std::function<void()> zeigen;
    } wege[] = {
        {"Klick auf den Reiter", [&] { Reiter_Klicken(*f.xp_TabStrip(), 3); }},
        {"Strg+Bild ab aus der Länge",
         [&] {
             Set_Focus_Safe(Seite2().Seite_Widget().Control(Feld::Länge_Text));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
         }},
    };
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.weg);
        f.set_Tab_Index(2);
        timers->Advance(250);
        QApplication::processEvents();
        weg.zeigen();
        timers->Advance(250);
        QApplication::processEvents();
        ASSERT_EQ(f.get_Tab_Index(), 3);
        ASSERT_GE(dn.Row_Count(), 3);
        const int32_t zeile = dn.Current_Row();
        ASSERT_GE(zeile, 1);
        ASSERT_LT(zeile, dn.Row_Count());
        EXPECT_EQ(nach(Qt::Key_Down), zeile + 1);
        EXPECT_EQ(nach(Qt::Key_Up), zeile);
        const int32_t unten = nach(Qt::Key_PageDown);
        EXPECT_GT(unten, zeile);
        EXPECT_LT(nach(Qt::Key_PageUp), unten);
        EXPECT_EQ(f.Status().Find(QStringLiteral("Text2"))->Text,
                  QStringLiteral("%1 von %2").arg(dn.Current_Row()).arg(dn.Row_Count()));
    }
}

// The focus timer of a page change hands the keys to the page's control only
// while the user has neither clicked nor typed in the window since the
// change: a field clicked or reached by Tab keeps them, and what is typed
// there goes there. The next change arms the timer anew.
TEST_F(Hauptfenster, TheFocusAfterAPageChangeNeverTakesTheKeysFromWhereTheUserClickedOrTyped)
{
    ASSERT_NO_FATAL_FAILURE(Aktiv_Auf_Seite_2());
    DIN_EN_1610& f = *fenster;
    const auto reiter = [&](int32_t n) {
        Reiter_Klicken(*f.xp_TabStrip(), n);
        EXPECT_EQ(f.get_Tab_Index(), n);
        EXPECT_TRUE(Hauptfenster_Zugang::Set_Controll(f).Enabled()) << n;
    };
    const auto ablaufen = [&] {
        timers->Advance(250);
        QApplication::processEvents();
        EXPECT_FALSE(Hauptfenster_Zugang::Set_Controll(f).Enabled());
    };
    const auto klick = [](QWidget* control) {
        QWidget* w = control->findChild<QLineEdit*>();
        if (!w) w = control;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QApplication::processEvents();
    };
    const auto hat_fokus = [](QWidget* c) {
        QWidget* w = QApplication::focusWidget();
        return w && (w == c || c->isAncestorOf(w));
    };
    Haltungsseite_Widget& seite2 = Seite2().Seite_Widget();
    QWidget* a_schacht = seite2.Control(Feld::A_Schacht_Text);
    QWidget* länge = seite2.Control(Feld::Länge_Text);

    QWidget* liste = Seite1().Control(GF::Anzahl);
    QWidget* abdeckung = Seite1().Control(GF::Vorgabe_AD_Text);

    // Nobody acts: page 1's change focuses its first field, the timer the line list.
    reiter(1);
    ablaufen();
    EXPECT_TRUE(hat_fokus(liste));
    // A field of page 1 clicked right after the change keeps the keys.
    reiter(2);
    reiter(1);
    klick(abdeckung);
    ablaufen();
    EXPECT_TRUE(hat_fokus(abdeckung));
    // The length clicked, then at once page 1 again: that change's timer gives the line list the keys.
    reiter(2);
    klick(länge);
    reiter(1);
    ablaufen();
    EXPECT_TRUE(hat_fokus(liste));
    // Tab from the start manhole's name right after the change.
    reiter(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* nach_tab = QApplication::focusWidget();
    ASSERT_FALSE(hat_fokus(a_schacht));
    ablaufen();
    EXPECT_EQ(QApplication::focusWidget(), nach_tab);

    // The section length clicked right after the change, the timer fires,
    // then a new length typed over the old one and Enter.
    const Projekt& p = f.Dokument().Daten();
    const int32_t n = p.Current_Strang, i = p.Strang(n).Current_Index;
    const QString name = p.Schacht(n, i).Schacht_Beschreibung;
    ASSERT_NE(p.Haltung(n, i).Länge, 70.5f);
    reiter(1);
    reiter(2);
    klick(länge);
    ablaufen();
    ASSERT_TRUE(hat_fokus(länge));
    QWidget* feld = QApplication::focusWidget();
    QTest::keyClick(feld, Qt::Key_End);
    QTest::keyClick(feld, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(feld, QStringLiteral("70.5"));
    QTest::keyClick(feld, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(p.Haltung(n, i).Länge, 70.5f);
    EXPECT_EQ(p.Schacht(n, i).Schacht_Beschreibung, name);
}

TEST_F(Hauptfenster, TheAboutWindowShowsItsPictureUncut)
{
    Schreiben(Daten(QStringLiteral("Media/DIN_EN_1610_2018.0.JPG")),
              Datei_Inhalt(QStringLiteral(KORVAT_SOURCE_DIR "/data/Media/DIN_EN_1610_2018.0.bmp")));
    // The media folder is found when the environment is made.
    ASSERT_TRUE(inst.Umgebung_Anlegen(messages));
    DIN_EN_1610& f = Laden(projekt);
    Info info(env, f.Dienste(), shell, messages, &f);
    EXPECT_FALSE(info.Band_Bild().isNull());
    EXPECT_EQ(info.Programm_Version->Text(), env.Program_Version_Text);
    EXPECT_EQ(info.Internet->Caption(), QStringLiteral("KORVAT 1610"));
    info.Internet_Click();
    EXPECT_TRUE(shell.geöffnet.isEmpty());
    Schreiben(Daten(QStringLiteral("bin/URL.ini")), "[KORVAT]\r\nURL=https://example.org/korvat\r\n");
    info.Internet_Click();
    EXPECT_EQ(shell.geöffnet, QStringList{QStringLiteral("https://example.org/korvat")});
    // Escape presses "Schließen".
    info.show();
    info.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(&info, Qt::Key_Escape);
    EXPECT_FALSE(info.isVisible());
}

TEST(Start_Form_Test, WithoutAPictureNothingIsShown)
{
    Start_Form ohne(QString(), QStringLiteral("2018.0"));
    EXPECT_FALSE(ohne.Hat_Bild());
    Start_Form mit(QStringLiteral(KORVAT_SOURCE_DIR "/data/Media/Start_2018.0.BMP"), QStringLiteral("2018.0"));
    ASSERT_TRUE(mit.Hat_Bild());
    EXPECT_EQ(mit.Version_Label()->text(), QStringLiteral("Version: 2018"));
    const QSize bild = mit.Bild()->pixmap().size();
    EXPECT_EQ(mit.width(), bild.width() + 2);
    EXPECT_EQ(mit.height(), bild.height() + 2 + mit.Version_Label()->height() + 10);
}

TEST_F(Hauptfenster, TheSectionPageShowsTheCurrentSectionInItsSlot)
{
    Laden(projekt, true);
    fenster->set_Tab_Index(2);
    auto& seite = Seite2();
    EXPECT_EQ(seite.Widget()->parentWidget(), Hauptfenster_Zugang::Tab_Pic(*fenster, 2));
    const Projekt& p = fenster->Dokument().Daten();
    const int32_t n = p.Current_Strang;
    const int32_t i = p.Strang(n).Current_Index;
    auto* a_schacht = static_cast<UVO_2013_Text_*>(seite.Seite_Widget().Control(Feld::A_Schacht_Text));
    EXPECT_EQ(a_schacht->Text(), p.Strang(n).Schächte(static_cast<std::size_t>(i)).Schacht_Beschreibung.trimmed());
    EXPECT_FALSE(fenster->Dokument().Save_Enabled());
}

// One commit protocol for the window: both pages' fields are in it, each
// name once, and the section page's commit into the records keeps working
// through it.
TEST_F(Hauptfenster, BothPagesCommitThroughTheWindowsProtocol)
{
    QSet<QString> namen;
    for (int k = 0; k < GF_Anzahl; ++k) namen.insert(GF_Name(static_cast<GF>(k)));
    for (int k = 0; k < Feld_Anzahl; ++k)
        EXPECT_FALSE(namen.contains(Feld_Name(static_cast<Feld>(k)))) << Feld_Name(static_cast<Feld>(k)).toStdString();

    Laden(projekt, true);
    auto& seite1 = Seite1();
    auto& seite2 = Seite2();
    EXPECT_EQ(&seite1.Protokoll(), &fenster->Protokoll());
    EXPECT_EQ(&seite2.Protokoll(), &fenster->Protokoll());
    fenster->set_Tab_Index(2);
    Feld_Protokoll& p = fenster->Protokoll();
    // The section page's recalculation takes the page into the records.
    p.Text_Init(Feld_Name(Feld::Länge_Text), seite2.Modell()[Feld::Länge_Text].Text);
    seite2.Modell()[Feld::Länge_Text].Text = QStringLiteral("12.5");
    EXPECT_TRUE(p.Text_Change(Feld_Name(Feld::Länge_Text), QStringLiteral("12.5"), false, true));
    EXPECT_TRUE(fenster->Dokument().Save_Enabled());
    const Projekt& d = fenster->Dokument().Daten();
    EXPECT_EQ(d.Haltung(d.Current_Strang, d.Strang(d.Current_Strang).Current_Index).Länge, 12.5f);
}

TEST_F(Hauptfenster, APageWidgetFollowsItsPictureBox)
{
    // The strip places the box of the page shown when it lays itself out,
    // which a real display does after the window got its size: the page's
    // widget must follow the box, not the window.
    DIN_EN_1610& f = Laden(projekt);
    f.set_Tab_Index(3);
    QApplication::processEvents();
    QWidget* dn = f.Mengenseite().Widget();
    ASSERT_NE(dn, nullptr);
    Hauptfenster_Zugang::Tab_Pic(f, 3)->resize(700, 420);
    EXPECT_EQ(dn->size(), QSize(700 - 3, 420 - 3));
    Hauptfenster_Zugang::Tab_Pic(f, 3)->resize(900, 500);
    EXPECT_EQ(dn->size(), QSize(900 - 3, 500 - 3));
}

// A project opened on the list's page shows the list uncovered: the cover
// the first fill put up before the window showed is gone.
TEST_F(Hauptfenster, StartedOnPage3TheListShowsWithoutItsCover)
{
    ASSERT_TRUE(Ini_Write(QStringLiteral("Allgemein"), QStringLiteral("Current_Tab"), projekt, QStringLiteral("3")));
    DIN_EN_1610& f = Laden(projekt, true);
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.get_Tab_Index(), 3);
    Mengen_Seite_Widget* w = f.Mengenseite().Seite_Widget();
    EXPECT_TRUE(w->Grid()->isVisible());
    EXPECT_FALSE(w->Decker()->isVisible());
}

namespace {

// A page whose field commits as the section page's do: a changed text marks
// the project modified once the window asks for its edits.
class Commit_Seite : public Zähl_Seite {
public:
    explicit Commit_Seite(DIN_EN_1610& f) : f_(f) {}
    // Put on page 2 of f, which is shown.
    static Commit_Seite* Einsetzen(DIN_EN_1610& f)
    {
        auto seite = std::make_unique<Commit_Seite>(f);
        Commit_Seite* s = seite.get();
        f.Seite_Einsetzen(2, std::move(seite));
        f.set_Tab_Index(2);
        return s;
    }
    void Änderungen_Übernehmen() override
    {
        Zähl_Seite::Änderungen_Übernehmen();
        if (feld->text() == übernommen_text) return;
        übernommen_text = feld->text();
        f_.Dokument().set_Save(true);
    }
    QString übernommen_text;

private:
    DIN_EN_1610& f_;
};

}  // namespace

TEST_F(Hauptfenster, CtrlSCommitsTheFieldBeingTypedInAndSaves)
{
    DIN_EN_1610& f = Laden(projekt);
    Commit_Seite* s = Commit_Seite::Einsetzen(f);
    f.activateWindow();
    QApplication::processEvents();
    s->feld->setFocus();
    QTest::keyClicks(s->feld, QStringLiteral("50"));
    // Not committed yet: the entry is greyed, the key is not.
    EXPECT_FALSE(Save_Menu());
    QTest::keyClick(s->feld, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(s->übernommen_text, QStringLiteral("50"));
    EXPECT_TRUE(QFile::exists(Daten(QStringLiteral("Projekte/Demo.XXX"))));
    EXPECT_FALSE(Save_Button());
    EXPECT_FALSE(Save_Menu());
    // The user types on where he was.
    EXPECT_EQ(QApplication::focusWidget(), s->feld);

    // Nothing changed since: the key commits and saves nothing.
    QFile::remove(Daten(QStringLiteral("Projekte/Demo.XXX")));
    Hauptfenster_Zugang::Speichern_Taste(f);
    EXPECT_FALSE(QFile::exists(Daten(QStringLiteral("Projekte/Demo.XXX"))));
}

TEST_F(Hauptfenster, TheOpenedFileMenuShowsTheSaveEntryAsTheCommittedValueLeavesIt)
{
    DIN_EN_1610& f = Laden(projekt);
    Commit_Seite* s = Commit_Seite::Einsetzen(f);
    s->feld->setText(QStringLiteral("12"));
    EXPECT_FALSE(Save_Menu());
    QMenu* datei = f.findChild<QMenu*>(QStringLiteral("Menü_Datei"));
    ASSERT_NE(datei, nullptr);
    emit datei->aboutToShow();
    EXPECT_TRUE(Save_Menu());
    EXPECT_TRUE(Save_Button());
}

// The catalogue watch pauses while the session is busy and runs again at
// the end, also where something else had paused it before.
TEST_F(Hauptfenster, TheCatalogueWatchPausesWhileTheSessionIsBusy)
{
    DIN_EN_1610& f = Laden(projekt);
    ASSERT_TRUE(Hauptfenster_Zugang::Mat_Timer(f).Enabled());
    {
        Sitzung_Beschäftigt beschäftigt(f.Sitzung());
        EXPECT_FALSE(Hauptfenster_Zugang::Mat_Timer(f).Enabled());
        f.Sitzung().Neu_Berechnen(false);
        EXPECT_FALSE(Hauptfenster_Zugang::Mat_Timer(f).Enabled());
    }
    EXPECT_TRUE(Hauptfenster_Zugang::Mat_Timer(f).Enabled());
    Hauptfenster_Zugang::Mat_Timer(f).Set_Enabled(false);
    f.Sitzung().Neu_Berechnen(false);
    EXPECT_TRUE(Hauptfenster_Zugang::Mat_Timer(f).Enabled());
}

TEST_F(Hauptfenster, TheWindowsCommandsRunInItsSessionUnderTheBusyGuard)
{
    DIN_EN_1610& f = Laden(projekt);
    EXPECT_EQ(&f.Dokument(), &f.Sitzung().Dokument());
    QSignalSpy beschäftigt(&f.Sitzung(), &Projekt_Sitzung::Busy_Changed);
    QSignalSpy berechnet(&f.Dokument(), &Projekt_Dokument::Recalculated);
    Hauptfenster_Zugang::New_Project(f);
    ASSERT_GE(beschäftigt.size(), 2);
    EXPECT_TRUE(beschäftigt.front().at(0).toBool());
    EXPECT_FALSE(beschäftigt.back().at(0).toBool());
    EXPECT_EQ(berechnet.size(), 1);
    EXPECT_EQ(f.windowTitle(), Ohne_Namen);
    // A page's recalculation goes through the session as well.
    beschäftigt.clear();
    f.Sitzung().Neu_Berechnen(false);
    EXPECT_EQ(beschäftigt.size(), 2);
    EXPECT_EQ(berechnet.size(), 2);
}

// Every menu of the menu bar and every entry in it is chosen by a letter of
// its own within its menu, marked in its caption, which otherwise reads as
// written; Alt+D opens "Datei" and N then starts a new project.
TEST_F(Hauptfenster, EveryMenuEntryHasALetterOfItsOwnAndAltDNStartsANewProject)
{
    DIN_EN_1610& f = Laden(projekt);
    auto* bar = f.findChild<QMenuBar*>(QStringLiteral("xp_Menu"));
    ASSERT_NE(bar, nullptr);
    using Eintrag = std::pair<QString, QChar>;
    const std::vector<std::vector<Eintrag>> erwartet = {
        {{QStringLiteral("Datei"), u'D'},
         {QStringLiteral("Neu"), u'N'},
         {QStringLiteral("Öffnen..."), u'Ö'},
         {QStringLiteral("Speichern..."), u'S'},
         {QStringLiteral("Speichern unter..."), u'U'},
         {QStringLiteral("Beenden"), u'B'}},
        {{QStringLiteral("Hilfe"), u'H'},
         {QStringLiteral("Programmbeschreibung..."), u'P'},
         {QStringLiteral("Programm-Informationen..."), u'I'}},
    };
    std::vector<std::vector<Eintrag>> gezeigt;
    std::set<char16_t> titel_tasten;
    for (QAction* titel : bar->actions()) {
        ASSERT_NE(titel->menu(), nullptr);
        gezeigt.push_back({{Ohne_Zugriffstaste(titel->text()), Zugriffstaste(titel->text())}});
        titel_tasten.insert(Zugriffstaste(titel->text()).unicode());
        std::set<char16_t> tasten;
        for (QAction* a : titel->menu()->actions()) {
            if (a->isSeparator()) continue;
            gezeigt.back().emplace_back(Ohne_Zugriffstaste(a->text()), Zugriffstaste(a->text()));
            tasten.insert(Zugriffstaste(a->text()).unicode());
        }
        EXPECT_EQ(tasten.size(), gezeigt.back().size() - 1) << titel->text().toStdString();
    }
    EXPECT_EQ(gezeigt, erwartet);
    EXPECT_EQ(titel_tasten.size(), gezeigt.size());

    ASSERT_EQ(f.windowTitle(), projekt);
    f.show();
    f.activateWindow();
    QApplication::processEvents();
    QMenu* datei = f.findChild<QMenu*>(QStringLiteral("Menü_Datei"));
    QTest::keyClick(&f, Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(datei->isVisible());
    QTest::keyClick(datei, Qt::Key_N);
    QApplication::processEvents();
    EXPECT_FALSE(datei->isVisible());
    EXPECT_EQ(f.windowTitle(), Ohne_Namen);
    EXPECT_EQ(f.Dokument().Daten().Strang_Anzahl(), 1);
    EXPECT_TRUE(messages.Log().empty());
}

// In a window narrower than the list toolbar the page shows the toolbar on
// as many rows as it takes, broken at separators, and stays as wide as the
// strip's page (the page is widened, and the strip scrolls it, only where
// a run of tools between two separators is wider still): every tool on its
// row in reach (nothing in the bar's overflow) and drawn, and the two
// controls each over their own tool's place, clear of the buttons beside
// them and of the page's edge.
TEST_F(Hauptfenster, ANarrowPage3ShowsEveryListToolInItsPlace)
{
    DIN_EN_1610& f = Laden(projekt, true);
    f.set_Tab_Index(3);
    QApplication::processEvents();
    f.setFixedSize(900, 640);
    f.set_Tab_Index(1);
    f.set_Tab_Index(3);
    QApplication::processEvents();
    Mengen_Seite_Widget* w = f.Mengenseite().Seite_Widget();
    ASSERT_GE(w->Leisten_Zeilen(), 2);
    EXPECT_GT(w->Breite_Eine_Zeile(), w->width());
    EXPECT_LT(w->Mindestbreite(), w->width());
    EXPECT_NE(f.xp_TabStrip()->get_Tab_sizeable(3), 0);
    QStringList werkzeuge;
    std::vector<QRect> knöpfe, plätze;
    for (int32_t zeile = 1; zeile <= w->Leisten_Zeilen(); ++zeile) {
        Coolbar_Widget* leiste = w->Leiste_Zeile(zeile);
        ASSERT_NE(leiste, nullptr);
        SCOPED_TRACE(qPrintable(leiste->objectName()));
        EXPECT_EQ(leiste->y(), (zeile - 1) * leiste->height());
        EXPECT_TRUE(leiste->updatesEnabled());
        EXPECT_LE(leiste->geometry().right(), w->width() - 1);
        Leiste_Prüfen(*leiste, [&](QAction* a, QWidget* t) {
            EXPECT_LE(t->geometry().right(), leiste->width() - 1) << qPrintable(a->objectName());
            if (!a->objectName().isEmpty()) werkzeuge << a->objectName();
            const QRect r(t->mapTo(w, QPoint()), t->size());
            if (qobject_cast<QToolButton*>(t))
                knöpfe.push_back(r);
            else if (!a->isSeparator())
                plätze.push_back(r);
        });
    }
    EXPECT_EQ(werkzeuge,
              (QStringList{QStringLiteral("DN_Spalten"), QStringLiteral("Standard_load"), QStringLiteral("User_load"),
                           QStringLiteral("User_save"), QStringLiteral("DA11-Bearbeitung")}));
    ASSERT_EQ(plätze.size(), 2u);
    const std::vector<QWidget*> steuerelemente = {w->Sel_All(), w->Gruppierung()};
    for (std::size_t i = 0; i < 2; ++i) {
        QWidget* c = steuerelemente[i];
        const QRect r(c->mapTo(w, QPoint()), c->size());
        EXPECT_EQ(r.x(), plätze[i].x()) << qPrintable(c->objectName());
        EXPECT_TRUE(plätze[i].contains(r.center())) << qPrintable(c->objectName());
        EXPECT_LE(r.right(), w->width() - 1) << qPrintable(c->objectName());
        for (const QRect& k : knöpfe) EXPECT_FALSE(r.intersects(k)) << qPrintable(c->objectName());
    }
}

// Page 3's list toolbar in the page's own font (the suite's "Segoe UI" 9,
// as "alle demarkieren" on it), not the desktop's, whatever font the desktop
// sets (GNOME's is larger: 11 points): in a window 1366 pixels wide, every
// tool on one row.
TEST_F(Hauptfenster, Page3sListToolsStandInThePagesFontOnOneRowOfAWindow1366Wide)
{
    const QFont vorher = QApplication::font();
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSizeF(11);
    QApplication::setFont(desktop);
    DIN_EN_1610& f = Laden(projekt, true);
    f.setFixedSize(1366, 738);
    f.set_Tab_Index(3);
    QApplication::processEvents();
    Mengen_Seite_Widget* w = f.Mengenseite().Seite_Widget();
    EXPECT_EQ(w->Leisten_Zeilen(), 1);
    const QFont seite = w->font();
    EXPECT_EQ(seite.pixelSize(), 12);  // 9 points at 96 dots per inch
    const QFont knopf = w->Sel_All()->Control_Caption()->font();
    EXPECT_EQ(knopf.family().toStdString(), seite.family().toStdString());
    EXPECT_EQ(knopf.pixelSize(), seite.pixelSize());
    int knöpfe = 0;
    Leiste_Prüfen(*w->Leiste_Zeile(1), [&](QAction* a, QWidget* t) {
        if (!qobject_cast<QToolButton*>(t)) return;
        ++knöpfe;
        EXPECT_EQ(t->font().family().toStdString(), seite.family().toStdString()) << qPrintable(a->objectName());
        EXPECT_EQ(t->font().pixelSize(), seite.pixelSize()) << qPrintable(a->objectName());
    });
    EXPECT_EQ(knöpfe, 5);
    QApplication::setFont(vorher);
}

}  // namespace hauptfenster_test
