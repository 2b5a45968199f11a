/*
 * Drives the installer's and the shortcut creator's windows by mouse and keys and checks that
 * window and model stay in step. Each test lays its files into a temporary folder, builds a model
 * on scripted services, calls Laden on it and only then puts the window over it. A click goes
 * through the window into the model, and the checks read the result back from both: the model's
 * page, switches or entries, and the controls shown. Questions to the user are answered by the
 * scripted messages, so no dialog waits for a person.
 */
#include "common/Message.h"
#include "controls/display/bar/UVO_2013_Bar.h"
#include "controls/display/frame/UVO_2013_Frame.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "hosting/Control_Site.h"
#include "setup/Installation.h"
#include "setup/Verknuepfung.h"
#include "setup/tests/setup_fixture.h"
#include "setup/widgets/Install_Fenster.h"
#include "setup/widgets/Link_Fenster.h"
#include "testing/Tab_Gang.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace fenster_test {

namespace {

// Handles the pending events before it returns, so that a caller can check the window's new state
// on the next line. It may be called from inside a running copy's pump, where it handles events
// one level deeper.
void Klick(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QApplication::processEvents();
}

// A control without an extender counts as hidden, so an expectation of false also holds for one
// that was never placed on a window.
bool Sichtbar(Ole_Control* c) { return c->Extender() && c->Extender()->Visible(); }

}  // namespace

TEST(InstallFenster, ThePagesFollowTheButtons)
{
    QTemporaryDir dir;
    // The size of this single file is what the target page later shows as the space needed.
    Datei_Schreiben(dir.filePath(QStringLiteral("cd/UVO_Soft/UVO.INI")), QByteArray(2 * 1024 * 1024, 'x'));
    Scripted_Messages messages;
    Installation_Dienste d;
    d.messages = &messages;
    d.pump = [] {};
    // Reports the free space in bytes through the reference; true says that the figure is valid.
    // It is half of what the medium needs, to bring up the short-of-space display.
    d.freier_platz = [](const QString&, double& f) {
        f = 1024 * 1024;
        return true;
    };
    Installation model({dir.filePath(QStringLiteral("cd")), dir.filePath(QStringLiteral("temp")),
                        dir.filePath(QStringLiteral("opt")), dir.filePath(QStringLiteral("home"))},
                       d);
    model.Laden();
    Install_Fenster w(model);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(Sichtbar(w.Einzelplatz));
    EXPECT_FALSE(Sichtbar(w.Verzeichnis_Frame));
    EXPECT_EQ(w.Einzelplatz->Caption(), QStringLiteral("Einzelplatz-Installation - 2018"));

    Klick(w.Einzelplatz);
    EXPECT_EQ(model.Aktuelle_Seite(), Installation::Seite::Verzeichnis);
    EXPECT_FALSE(Sichtbar(w.Einzelplatz));
    EXPECT_TRUE(Sichtbar(w.Verzeichnis_Frame));
    EXPECT_TRUE(Sichtbar(w.Install_Button));
    EXPECT_TRUE(Sichtbar(w.Zurück));
    EXPECT_EQ(w.Verzeichnis_Frame->Caption(), QStringLiteral("Einzelplatz-Installation - 2018"));
    // 2 * 1024 * 1024 bytes needed read as 2.00 MB, and the 1024 * 1024 free as 1.00 MB.
    EXPECT_EQ(w.ben_Speicher_Text->text(), QStringLiteral("2.00 MB"));
    EXPECT_EQ(w.vor_Speicher_Text->text(), QStringLiteral("1.00 MB"));
    EXPECT_TRUE(w.vor_Speicher_Text->font().bold());  // short of space

    Klick(w.Zurück);
    EXPECT_EQ(model.Aktuelle_Seite(), Installation::Seite::Auswahl);
    EXPECT_TRUE(Sichtbar(w.Netzwerk));

    Klick(w.Beenden);
    EXPECT_EQ(model.Aktuelle_Seite(), Installation::Seite::Beendet);
    EXPECT_FALSE(w.isVisible());
}

TEST(InstallFenster, TheAbortButtonReachesTheRunningCopy)
{
    QTemporaryDir dir;
    // Twenty files give the copy enough steps to be stopped midway; the last check counts on this
    // number.
    for (int i = 0; i < 20; ++i) Datei_Schreiben(dir.filePath(QStringLiteral("cd/UVO_Soft/f%1").arg(i)), "x");
    Scripted_Messages messages;
    // The pump has to be set before the model is built, and the window needs the model, so the
    // pump gets at the window through this pointer, null until then. These locals stand before the
    // model because its services refer to them.
    Install_Fenster* fenster = nullptr;
    int64_t uhr = 0;
    int pumps = 0;
    Installation_Dienste d;
    d.messages = &messages;
    // Time moves only when it is read, 60 ms at a time (60, 120, 180), so the run does not depend
    // on the machine's speed.
    d.uhr_ms = [&] { return uhr += 60; };
    // While the copy runs, the user clicks "Installation abbrechen" on the copy page.
    d.pump = [&] {
        QApplication::processEvents();
        // True once only: the count rises before the test, so a pump reached again from within the
        // click sees 5 or more and does not click twice.
        if (++pumps == 4 && fenster) {
            EXPECT_TRUE(Sichtbar(fenster->Abbruch));
            EXPECT_TRUE(Sichtbar(fenster->Install_Frame));
            EXPECT_GT(fenster->Progress->Value(), 0.0);
            Klick(fenster->Abbruch);
        }
    };
    Installation model({dir.filePath(QStringLiteral("cd")), dir.filePath(QStringLiteral("temp")),
                        dir.filePath(QStringLiteral("opt")), dir.filePath(QStringLiteral("home"))},
                       d);
    model.Laden();
    Install_Fenster w(model);
    fenster = &w;
    w.show();
    Klick(w.Einzelplatz);
    model.Set_Verzeichnis_Text(dir.filePath(QStringLiteral("ziel")));
    // The copy runs inside this click, and the abort click comes from its pump; when the call
    // returns, the copy has already ended.
    Klick(w.Install_Button);
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Die KORVAT CD-Installation wurde abgebrochen!"));
    // Back on the target page; a new start is possible.
    EXPECT_TRUE(Sichtbar(w.Install_Button));
    EXPECT_FALSE(Sichtbar(w.Abbruch));
    EXPECT_LT(model.Kopiert(), 20);
}

TEST(LinkFenster, TheBoxesSetTheModelAndTheButtonCreates)
{
    QTemporaryDir dir;
    // An empty file is enough for Laden to find the program; without it the switches would be off
    // and disabled, and the first check below would fail.
    Datei_Schreiben(dir.filePath(QStringLiteral("UVO_Soft/korvat1610")));
    Scripted_Messages messages;
    Scripted_Shell shell;
    Verknuepfung model(Link_Orte(dir.filePath(QStringLiteral("UVO_Soft")), dir.filePath(QStringLiteral("home")),
                                 dir.filePath(QStringLiteral("system"))),
                       Link_Dienste(messages, shell));
    model.Laden();
    Link_Fenster w(model);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.Desktop->Value(), 1);
    EXPECT_EQ(w.Verknüpfung_Frame->Caption(), QStringLiteral("Verknüpfungen 2018"));
    Klick(w.Desktop);
    EXPECT_FALSE(model.Desktop());
    EXPECT_EQ(w.Desktop->Value(), 0);
    // A click toggles, so it is made only when the switch is on. Off, the menu entry goes to the
    // user's own data folder.
    if (model.All_Users()) Klick(w.All_Users);
    // Queued ahead, since the question whether to start the program is asked during the click. The
    // refusal leaves the program unstarted.
    messages.Queue_Answer(Antwort::Nein);
    Klick(w.Verknüpfung_erzeugen);
    EXPECT_TRUE(model.Beendet());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(model.Desktop_Eintrag().isEmpty());
    EXPECT_FALSE(model.Menü_Eintrag().isEmpty());
}

// Each installer's window opens with the focus on its first control, so
// that the keys reach it at once, and the keys walk its controls in the
// design's tab order, forwards with Tab and back with Shift+Tab, round to
// the first again.
TEST(SetupFenster, EachOpensOnItsFirstControlAndTheKeysWalkItsTabOrder)
{
    QTemporaryDir dir;
    Datei_Schreiben(dir.filePath(QStringLiteral("cd/UVO_Soft/UVO.INI")), "x");
    Datei_Schreiben(dir.filePath(QStringLiteral("UVO_Soft/korvat1610")));
    Scripted_Messages messages;
    Scripted_Shell shell;
    Installation_Dienste d;
    d.messages = &messages;
    d.pump = [] {};
    Installation installation({dir.filePath(QStringLiteral("cd")), dir.filePath(QStringLiteral("temp")),
                               dir.filePath(QStringLiteral("opt")), dir.filePath(QStringLiteral("home"))},
                              d);
    installation.Laden();
    Verknuepfung verknüpfung(Link_Orte(dir.filePath(QStringLiteral("UVO_Soft")), dir.filePath(QStringLiteral("home")),
                                       dir.filePath(QStringLiteral("system"))),
                             Link_Dienste(messages, shell));
    verknüpfung.Laden();
    Install_Fenster install(installation);
    Link_Fenster link(verknüpfung);
    // One round of the keys through a window.
    struct Fall {
        const char* was;
        QWidget* fenster;
        std::function<void()> vorher;  // what the user did in it first
        QStringList weg;               // from the control with the focus, round
    };
    // The order counts: the third case goes on in the installer window that the second has opened,
    // and its click signal leaves the choice page, which nothing here brings back.
    const Fall fälle[] = {
        // The switches in their frame, then the two buttons: "Beenden"
        // stands last, the window opens on the first switch.
        {"Verknüpfungen", &link, {}, {"Desktop", "Startmenü", "All_Users", "Verknüpfung_erzeugen", "Beenden"}},
        // The choice of the installation's kind, then "Beenden".
        {"Installation", &install, {}, {"Einzelplatz", "Netzwerk", "Beenden"}},
        // The target page after "Einzelplatz": "Installation" has the
        // focus, then "Zurück", the folder and its button, round.
        {"Installation, Zielordner",
         &install,
         [&] { emit install.Einzelplatz->Click(); },
         {"Install_Button", "Zurück", "Verzeichnis_Text", "Verzeichnis_Auswahl"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        // A window already open is left as it is, so in the third case the focus comes from the
        // change of page and not from opening.
        if (!f.fenster->isVisible()) {
            f.fenster->show();
            f.fenster->activateWindow();
        }
        // Showing and activating must have taken effect before the user's step, and that step in
        // turn before the keys are sent.
        QApplication::processEvents();
        if (f.vorher) f.vorher();
        QApplication::processEvents();
        // For the choice page Tab leads from Einzelplatz to Netzwerk, Beenden and round to
        // Einzelplatz; Shift+Tab leads from Einzelplatz to Beenden first.
        EXPECT_EQ(Tab_Runde_Gehen(*f.fenster, f.weg), Tab_Runde(f.weg));
        EXPECT_EQ(Tab_Runde_Gehen(*f.fenster, f.weg, true), Tab_Runde(f.weg, true));
    }
}

}  // namespace fenster_test
