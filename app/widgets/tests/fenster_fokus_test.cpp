// The focus as the program's windows open and close, each reached from the
// main window as the user reaches it: every window opens with the focus on
// one of its controls, and once it is closed the main window is the active
// window again and its control that had the focus has it again (the main
// window disabled meanwhile by the command, the focus moved to the window
// itself to commit, or both); in between the keys walk each window in its
// tab order. What a command took from the field being typed in is no
// change when the field is left afterwards.
#include "app/widgets/Druck_Leiste.h"
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "common/Ini.h"
#include "common/widgets/Fokus.h"
#include "controls/switch/Switch_Control.h"
#include "grundeinstellungen/widgets/Grundeinstellungen_Seite.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "mengenseite/widgets/Mengen_Seite.h"
#include "mengenseite/widgets/Mengen_Seite_Widget.h"
#include "print/widgets/Druck_Dialog.h"
#include "strangimport/widgets/Import_Form.h"
#include "testing/Fenster_Zeigen.h"
#include "testing/Tab_Gang.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace fenster_fokus_test {

namespace {

// What the user met in the window that opened.
struct Gesehen {
    std::string fenster;  // its class
    std::string fokus;    // the control that had the focus
};

class Fenster_Fokus : public Hauptfenster_Fixture {
protected:
    void SetUp() override
    {
        Beispiel_Mit_Allen_Daten(true);
        if (HasFatalFailure()) return;
        Fenster_Öffnen(projekt);
        fenster->show();
        fenster->activateWindow();
        QApplication::processEvents();
    }

    Druck_Leiste& Leiste() { return Hauptfenster_Zugang::Druck_Leiste_Befehle(*fenster); }
    // Page seite shown and its control feld focused, as the user left them.
    void Seite_Und_Feld(int32_t seite, const char* feld)
    {
        fenster->set_Tab_Index(seite);
        QApplication::processEvents();
        QWidget* w = Steuerelement_Suchen(*fenster, QString::fromUtf8(feld));
        ASSERT_NE(w, nullptr);
        Set_Focus_Safe(w);
        QApplication::processEvents();
    }
    // The print toolbar's tool, as its click runs it.
    std::function<void()> Drucken(const char* werkzeug)
    {
        return [this, werkzeug] { Leiste().Print_Leiste_Click(QString::fromLatin1(werkzeug)); };
    }

    // Runs öffnen, notes what the user sees in the window that opens and
    // closes it with schließen.
    Gesehen Öffnen_Und_Schließen(const std::function<void()>& öffnen, const std::function<void(QWidget&)>& schließen)
    {
        Gesehen g;
        Im_Fenster(öffnen, [&](QWidget& w) {
            QWidget* f = QApplication::focusWidget();
            g.fenster = w.metaObject()->className();
            g.fokus = f && w.isAncestorOf(f) ? Steuerelement_Name(f, &w).toStdString() : std::string();
            schließen(w);
        });
        return g;
    }
};

void Escape(QWidget& w)
{
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && w.isAncestorOf(f) ? f : &w, Qt::Key_Escape);
}

// The status bar's tool " Abbruch" of the protocol window.
void Abbruch_Werkzeug(QWidget& w)
{
    auto* status = w.findChild<QToolBar*>(QStringLiteral("Status"));
    ASSERT_NE(status, nullptr);
    for (QAction* a : status->actions())
        if (a->objectName() == QStringLiteral("Cancel")) a->trigger();
}

// The key a switch of the page is ticked by.
void Leertaste() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }

TEST_F(Fenster_Fokus, EveryWindowOpensWithTheFocusOnAControlAndGivesItBackWhenItCloses)
{
    struct Fall {
        const char* was;
        int32_t seite;
        const char* feld;     // the main window's control that has the focus
        const char* fenster;  // the window that opens
        const char* fokus;    // its control with the focus
        std::function<void()> öffnen;
        std::function<void(QWidget&)> schließen;
        const char* danach = nullptr;  // the control the opening gave the focus, when not feld
    };
    const auto import_mit = [](void (Import_Form::*knopf)()) {
        return [knopf](QWidget& w) { (static_cast<Import_Form&>(w).*knopf)(); };
    };
    dialoge.antwort = projekt;  // the line import's file: the project's own lines come again
    const Fall fälle[] = {
        // The text of the protocol, which is only read: Return prints from there.
        {"Gesamtprotokoll, Escape", 2, "Länge_Text", "Berechnung_Form", "Berechnung_Text", Drucken("Print_button"),
         Escape},
        {"Haltungsprotokoll, Abbruch", 2, "Länge_Text", "Berechnung_Form", "Berechnung_Text", Drucken("H_Drucken"),
         Abbruch_Werkzeug},
        // The printer list, the dialog's first control.
        {"Ergebnisliste, Escape", 3, "DN", "Druck_Dialog", "Drucker", Drucken("Haltung_Liste_Druck"), Escape},
        // "Drucken", the window's first control.
        {"Schichten-Aufbau, Escape", 1, "Strang_List", "Schichten_Form", "Drucken", Drucken("Show_Schichten"), Escape},
        // The catalogue's list.
        {"Rohr-Material-Liste, Escape", 1, "Strang_List", "Rohrtypen_Form", "Mat", Drucken("Rohrtypen"), Escape},
        // "Schließen", first in the about window's tab order.
        {"Programm-Informationen, Escape", 2, "Länge_Text", "Info", "Cancel",
         [this] { Hauptfenster_Zugang::Menu(*fenster, QStringLiteral("Menü_Info"))->trigger(); }, Escape},
        // The list of the lines to import.
        {"Strang-Import, Abbruch", 1, "Strang_List", "Import_Form", "Strang_List",
         [this] { Seite1().Modell().Strang_einfügen_Click(); }, import_mit(&Import_Form::Cancel_Click)},
        {"Strang-Import, importieren", 1, "Strang_List", "Import_Form", "Strang_List",
         [this] { Seite1().Modell().Strang_einfügen_Click(); }, import_mit(&Import_Form::Strang_einfügen_Click)},
        // The switch "vorgeben" of the start manhole's dimensions, ticked by
        // Space, moves the focus to its button "bearbeiten" and opens the
        // dimensions dialog on its first control (tab index 0).
        {"Abmessungen, Escape", 2, "A_Check", "Abmessungen_Form", "S_Rechteck_Check", Leertaste, Escape,
         "A_Abmessungen"},
        // The switch of the section's own soil disposal, ticked by Space,
        // moves the focus to its button "bearbeiten" and opens its dialog on
        // its first field.
        {"Bodendeponie Haltung, Escape", 2, "DP_H_Check", "DP_H_Form", "DP_SA_Prozent", Leertaste, Escape,
         "DP_H_Button"},
        // The column dialog's list of the columns.
        {"Spalten ein-/ausblenden, Escape", 3, "DN", "Spalten_Dialog", "Spalten_List",
         [this] { fenster->Mengenseite().Modell().Werkzeug(QStringLiteral("DN_Spalten"), 1); }, Escape},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        Seite_Und_Feld(f.seite, f.feld);
        if (HasFatalFailure()) return;
        QWidget* vorher = QApplication::focusWidget();
        ASSERT_EQ(Steuerelement_Name(vorher, fenster.get()), QString::fromUtf8(f.feld));
        const Gesehen g = Öffnen_Und_Schließen(f.öffnen, f.schließen);
        EXPECT_EQ(g.fenster, f.fenster);
        EXPECT_EQ(g.fokus, f.fokus);
        EXPECT_EQ(QApplication::activeWindow(), fenster.get());
        EXPECT_TRUE(fenster->isEnabled());
        EXPECT_EQ(Steuerelement_Name(QApplication::focusWidget(), fenster.get()).toStdString(),
                  f.danach ? f.danach : f.feld);
    }
}

// The keys walk every window of the program in its design's tab order:
// opened as the user opens it, on the sample project, a window has the
// focus on its first control; Tab goes through every control a user can
// click to the last and round to the first, Shift+Tab the same way back.
// Where a design gives the tab indices the walk is written from them, else
// from the order the design places the controls in; a walk leaves out what
// the sample disables or hides (said beside it).
TEST_F(Fenster_Fokus, EveryWindowOpensOnItsFirstControlAndTheKeysWalkItsTabOrder)
{
    struct Fall {
        const char* fenster;  // its class
        int32_t seite;        // the main window's page it is opened from
        const char* feld;     // the control that has the focus there
        std::function<void()> öffnen;
        QStringList weg;
    };
    // The position picker's reference: the tender file chosen on page 1.
    const QString lv = QFileInfo(projekt).absolutePath() + QStringLiteral("/LV/Kanal.D83");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lv).absolutePath()));
    ASSERT_TRUE(Datei_Schreiben(lv, QByteArray("00\r\n")));
    dialoge.antwort = lv;
    Seite1().Modell().D83_Datei_get_Click();
    dialoge.antwort = projekt;  // the line import's file: the project's own lines
    const Fall fälle[] = {
        // The nine shares (0 to 8), "Speichern" (9) and "Abbruch" (10), the
        // switches row by row (11 to 20). Part-volume mode: the share of the
        // whole excavation is off.
        {"DP_H_Form", 2, "DP_H_Check", Leertaste, {"DP_SA_Prozent",   "DP_HV_Prozent",   "DP_LZ_Prozent",
                                                   "DP_BV_Prozent",   "DP_S_SA_Prozent", "DP_S_AS_Prozent",
                                                   "DP_S_SS_Prozent", "DP_S_FS_Prozent", "OK",
                                                   "Cancel",          "DP_GA",           "DP_TM",
                                                   "DP_SA",           "DP_HV",           "DP_LZ",
                                                   "DP_BV",           "DP_S_SA",         "DP_S_AS",
                                                   "DP_S_SS",         "DP_S_FS"}},
        // Top to bottom, "Abbruch" before "Speichern". The manhole is round:
        // its length is its width and off.
        {"Abmessungen_Form",
         2,
         "A_Check",
         Leertaste,
         {"S_Rechteck_Check", "S_Breite_Text", "S_Höhe_Text", "S_WD_Text", "S_zT_Text", "Cancel", "OK"}},
        // "Schließen" first, then the program's fields and the web link.
        {"Info",
         2,
         "Länge_Text",
         [this] { Hauptfenster_Zugang::Menu(*fenster, QStringLiteral("Menü_Info"))->trigger(); },
         {"Cancel", "Programm_Name", "Programm_Version", "Programm_Autor", "Internet"}},
        // Printer, settings, margins, output, page choice, the preview's
        // tabs with their scroll button, the last page, "Drucken". A list
        // goes to no file; the copies are set by the printer; one page tab
        // leads, so the first-page button is hidden.
        {"Druck_Dialog", 3, "DN", Drucken("Haltung_Liste_Druck"), {"Drucker",
                                                                   "Eigenschaften",
                                                                   "Port",
                                                                   "Paper",
                                                                   "Bin",
                                                                   "Orientierung",
                                                                   "Color",
                                                                   "Qualität",
                                                                   "R_links",
                                                                   "R_rechts",
                                                                   "R_oben",
                                                                   "R_unten",
                                                                   "umgekehrte_Ausgabe",
                                                                   "Überschriften",
                                                                   "alle_Seiten",
                                                                   "aktuelle_Seite",
                                                                   "Grenzen_Seite",
                                                                   "Grenzen",
                                                                   "Tab_Seiten",
                                                                   "Right_Button",
                                                                   "Ende_Button",
                                                                   "Drucken"}},
        {"Schichten_Form", 1, "Strang_List", Drucken("Show_Schichten"), {"Drucken", "Cancel"}},
        {"Rohrtypen_Form", 1, "Strang_List", Drucken("Rohrtypen"), {"Mat", "Cancel"}},
        {"Import_Form",
         1,
         "Strang_List",
         [this] { Seite1().Modell().Strang_einfügen_Click(); },
         {"Strang_List", "Strang_einfuegen", "Cancel"}},
        {"Spalten_Dialog",
         3,
         "DN",
         [this] { fenster->Mengenseite().Modell().Werkzeug(QStringLiteral("DN_Spalten"), 1); },
         {"Spalten_List", "Sel_All", "Cancel", "Auswahl"}},
        // The tree, then "Abbruch" left of "Auswahl".
        {"D83_OZ_Form",
         3,
         "DN",
         [this] { fenster->Mengenseite().Position_Wählen(); },
         {"OZ_Tree", "Cancel", "Auswahl"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.fenster);
        Seite_Und_Feld(f.seite, f.feld);
        if (HasFatalFailure()) return;
        bool offen = false;
        Im_Fenster(f.öffnen, [&](QWidget& w) {
            offen = true;
            EXPECT_EQ(w.metaObject()->className(), std::string(f.fenster));
            // The print dialog composes its pages in the background, the
            // page tabs growing and the first and last buttons coming as
            // pages are written: the walk is the finished job's once the
            // composition has ended and the dialog has taken its end over,
            // as the user waits for it.
            if (auto* druck = qobject_cast<Druck_Dialog*>(&w)) {
                druck->Modell().Warten_Auf_Ende();
                QApplication::processEvents();
            }
            EXPECT_EQ(Tab_Runde_Gehen(w, f.weg), Tab_Runde(f.weg));
            EXPECT_EQ(Tab_Runde_Gehen(w, f.weg, true), Tab_Runde(f.weg, true));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            if (w.isVisible()) w.hide();
        });
        EXPECT_TRUE(offen);
    }
}

// Page 2 inside the main window: the line chooser, then the entry and list
// fields as the page's table lists them (start manhole, section, end
// manhole, component and sheet), the switches, the soil-disposal switch and
// the page's buttons. The sample shows the first of a line's five sections
// (the end manhole's volume switch hidden, the first and previous buttons
// off), the lower bedding and the slopes not in use, and neither manhole
// dimensions, the section's own soil disposal nor an INGRADA folder: those
// fields and buttons are off.
TEST_F(Fenster_Fokus, PageTwoWalksItsFieldsInTheOrderOfItsTableThenItsSwitchesAndButtons)
{
    const QStringList weg = {"aktueller_Strang",
                             "A_Schacht_Text",
                             "A_Deckelhöhe_Text",
                             "A_Geländehöhe_Text",
                             "A_Straßenaufbau_Text",
                             "A_Sohlhöhe_Text",
                             "A_Schachttiefe_Text",
                             "A_AR_Text",
                             "A_Add_B_Text",
                             "A_Sauber_Text",
                             "A_Frost_Text",
                             "A_VD_Text",
                             "Haltungsliste_Text",
                             "Beschreibung_Text",
                             "Material_Text",
                             "Nennweite_Text",
                             "DN_Text",
                             "Länge_Text",
                             "Oberfläche_Aushub_Text",
                             "Oberfläche_Verfüllung_Text",
                             "Abdeckung_Text",
                             "Additionsbreite_Text",
                             "Bodenverbesserung_Text",
                             "Verbaudicke_Text",
                             "GB_Text",
                             "E_Schacht_Text",
                             "E_Deckelhöhe_Text",
                             "E_Geländehöhe_Text",
                             "E_Straßenaufbau_Text",
                             "E_Sohlhöhe_Text",
                             "E_Schachttiefe_Text",
                             "E_AR_Text",
                             "E_Add_B_Text",
                             "E_Sauber_Text",
                             "E_Frost_Text",
                             "E_VD_Text",
                             "Bauteil",
                             "Blattnummer",
                             "A_Check",
                             "A_V_Check",
                             "A_Verbau_Check",
                             "E_Check",
                             "E_Verbau_Check",
                             "Verbau_Check",
                             "GB_Check",
                             "O_Aushub_Check",
                             "O_Verfüllung_Check",
                             "DP_H_Check",
                             "Vor_Button",
                             "Ende_Button",
                             "A_Löschen",
                             "E_Löschen",
                             "A_neu_vor",
                             "A_neu_nach",
                             "E_neu_vor",
                             "E_neu_nach"};
    Seite_Und_Feld(2, "aktueller_Strang");
    const int n = static_cast<int>(weg.size()) - 1;
    const QStringList zurück(weg.crbegin(), weg.crend());
    for (bool rückwärts : {false, true})
        EXPECT_EQ(Tab_Gang(*fenster, n, rückwärts).join(QLatin1Char(' ')).toStdString(),
                  (rückwärts ? zurück : weg).join(QLatin1Char(' ')).toStdString());
}

// A value typed and not yet left, taken into the project by a command: once
// the command is done and the focus is back in the field (given back as the
// command's window, a save dialog or the protocol, closed), leaving the
// field is no change. Nothing is taken or recalculated again, a saved
// project stays saved (the end asks nothing) and holds what was typed.
// The start gives the focus to the start manhole's name by its timer, as the
// project opens before the window shows. A busy desktop activates the new
// window only after that tick: the first window opened afterwards (here the
// about window, whose command commits the field by moving the focus to the
// main window) still hands the focus back to the name, not to the
// toolbar's "Neu", where a Space would make a new project.
TEST_F(Fenster_Fokus, TheStartsFieldHasTheFocusAgainAfterTheFirstWindowWhetherTheTimerOrTheDesktopCameFirst)
{
    for (const bool zeitgeber_zuerst : {true, false}) {
        SCOPED_TRACE(zeitgeber_zuerst);
        Fenster_Öffnen(projekt);
        if (zeitgeber_zuerst) timers->Advance(250);
        QApplication::processEvents();
        timers->Advance(250);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), fenster.get());
        ASSERT_EQ(Steuerelement_Name(QApplication::focusWidget(), fenster.get()).toStdString(), "A_Schacht_Text");
        const Gesehen g = Öffnen_Und_Schließen(
            [this] { Hauptfenster_Zugang::Menu(*fenster, QStringLiteral("Menü_Info"))->trigger(); }, Escape);
        EXPECT_EQ(g.fenster, "Info");
        EXPECT_EQ(QApplication::activeWindow(), fenster.get());
        EXPECT_EQ(Steuerelement_Name(QApplication::focusWidget(), fenster.get()).toStdString(), "A_Schacht_Text");
    }
}

TEST_F(Fenster_Fokus, WhatACommandTookFromTheFieldIsNoChangeWhenTheFieldIsLeftAfterwards)
{
    const QString ordner = QFileInfo(projekt).absolutePath() + QLatin1Char('/');
    // The desktop's save dialog: a window of its own over the main window.
    dialoge.gezeigt = [this] {
        QDialog d(fenster.get());
        QLineEdit name(&d);
        Im_Fenster([&] { d.exec(); }, [&](QWidget&) { d.accept(); });
    };
    const auto werkzeug = [this](const char* name) {
        return [this, name] {
            QWidget* knopf = fenster->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(knopf, nullptr);
            QTest::mouseClick(knopf, Qt::LeftButton);
        };
    };
    const auto tasten = [](std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> folge) {
        return [folge] {
            for (const auto& [taste, mit] : folge) {
                QWidget* ziel = QApplication::activePopupWidget();
                if (!ziel) ziel = QApplication::focusWidget();
                QTest::keyClick(ziel, taste, mit);
            }
        };
    };
    const auto datei_menü = [&](Qt::Key eintrag) { return tasten({{Qt::Key_D, Qt::AltModifier}, {eintrag, {}}}); };
    struct Fall {
        const char* was;
        int32_t seite;
        const char* feld;
        const char* getippt;
        const char* abschnitt;  // where the file holds it ("Haltung": the section page's); empty: not saved
        const char* schlüssel;
        const char* gespeichert;
        std::function<void()> befehl;
        const char* kopie = nullptr;   // the save dialog's answer
        bool zurück = true;            // a window opened: the focus is back in the field afterwards
        bool geändert_vorher = false;  // the save tool needs a change made before
        bool ohne_namen = false;       // a new project, not saved yet
    };
    const Fall fälle[] = {
        {"Speichern unter, Haltungslänge", 2, "Länge_Text", "61", "Haltung", "Länge", "61", werkzeug("Save_as_Button"),
         "Kopie1.Massen"},
        {"Speichern unter, Abdeckung der Vorgaben", 1, "Vorgabe_AD_Text", "0.45", "Parameter-Haltung", "Abdeckung",
         ".45", werkzeug("Save_as_Button"), "Kopie2.Massen"},
        {"Speichern unter, Anteil Deponie", 1, "DP_HV_Prozent", "40", "Deponie", "HV_Prozent", "40",
         werkzeug("Save_as_Button"), "Kopie3.Massen"},
        {"Speichern unter, DA11-Auftrag", 1, "DA11_Auftrag", "Nord 2", "Parameter-DA11", "DA11_Auftrag", "Nord 2",
         werkzeug("Save_as_Button"), "Kopie4.Massen"},
        {"Datei > Speichern unter...", 2, "Länge_Text", "62", "Haltung", "Länge", "62", datei_menü(Qt::Key_U),
         "Kopie5.Massen"},
        {"Strg+S", 2, "Länge_Text", "63", "Haltung", "Länge", "63", tasten({{Qt::Key_S, Qt::ControlModifier}})},
        {"Datei > Speichern...", 2, "Länge_Text", "64", "Haltung", "Länge", "64", datei_menü(Qt::Key_S), nullptr,
         false},
        {"Speichern", 2, "Länge_Text", "65", "Haltung", "Länge", "65", werkzeug("Save_Button"), nullptr, false, true},
        {"Strg+S ohne Namen", 2, "Länge_Text", "12", "Haltung", "Länge", "12",
         tasten({{Qt::Key_S, Qt::ControlModifier}}), "Neu.Massen", true, false, true},
        {"Gesamtprotokoll", 2, "Länge_Text", "66", "", "", "", [this] { Im_Fenster(Drucken("Print_button"), Escape); }},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        if (fall.ohne_namen) Hauptfenster_Zugang::New_Project(*fenster);
        if (fall.kopie) dialoge.antwort = ordner + QString::fromUtf8(fall.kopie);
        Seite_Und_Feld(fall.seite, fall.feld);
        if (HasFatalFailure()) return;
        Projekt_Dokument& dokument = fenster->Dokument();
        if (fall.geändert_vorher) dokument.set_Save(true);
        QWidget* feld = QApplication::focusWidget();
        QTest::keyClick(feld, Qt::Key_End);
        QTest::keyClick(feld, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(feld, QString::fromUtf8(fall.getippt));
        fall.befehl();
        // The desktop hands the keyboard back to the main window once a menu
        // has closed (the test's platform leaves it with the menu).
        if (QApplication::activeWindow() != fenster.get()) {
            ASSERT_TRUE(Aktiv_Gezeigt(*fenster));
        }
        QApplication::processEvents();
        // The window the command opened gave the focus back to the field;
        // where it stayed on the window, the user clicks into the field again.
        const QString name = Steuerelement_Name(QApplication::focusWidget(), fenster.get());
        if (fall.zurück) {
            EXPECT_EQ(name.toStdString(), fall.feld);
        }
        if (name != QString::fromUtf8(fall.feld)) Seite_Und_Feld(fall.seite, fall.feld);
        const bool gespeichert = *fall.abschnitt != 0;
        EXPECT_NE(dokument.Save_Enabled(), gespeichert);

        QSignalSpy berechnet(&dokument, &Projekt_Dokument::Recalculated);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_NE(Steuerelement_Name(QApplication::focusWidget(), fenster.get()), QString::fromUtf8(fall.feld));
        EXPECT_EQ(berechnet.size(), 0);
        EXPECT_NE(dokument.Save_Enabled(), gespeichert);
        if (!gespeichert) continue;
        const Projekt& p = dokument.Daten();
        if (fall.kopie) {
            EXPECT_EQ(QFileInfo(p.Massen_Datei).fileName().toUpper(), QString::fromUtf8(fall.kopie).toUpper());
        }
        const QString abschnitt = QString::fromUtf8(fall.abschnitt) == QStringLiteral("Haltung")
                                      ? QStringLiteral("Strang_%1_Haltung %2")
                                            .arg(p.Current_Strang)
                                            .arg(p.Strang(p.Current_Strang).Current_Index)
                                      : QString::fromUtf8(fall.abschnitt);
        EXPECT_EQ(Ini_Read(abschnitt, QString::fromUtf8(fall.schlüssel), p.Massen_Datei),
                  QString::fromUtf8(fall.gespeichert));
    }
}

// A project left on the list's page opens with the keys in the list, as
// choosing the page gives them: an Enter at once, before any timer of the
// start has run, leaves every section marked and the project unchanged.
TEST_F(Fenster_Fokus, AProjectLeftOnPage3OpensWithTheKeysInTheList)
{
    ASSERT_TRUE(Ini_Write(QStringLiteral("Allgemein"), QStringLiteral("Current_Tab"), projekt, QStringLiteral("3")));
    Fenster_Öffnen(projekt);
    fenster->show();
    fenster->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(fenster->get_Tab_Index(), 3);
    ASSERT_FALSE(fenster->Dokument().Save_Enabled());
    EXPECT_EQ(Steuerelement_Name(QApplication::focusWidget(), fenster.get()).toStdString(), "DN");
    const auto markiert = [this] {
        std::vector<int16_t> m;
        const Projekt& p = fenster->Dokument().Daten();
        for (int32_t n = 1; n <= p.Strang_Anzahl(); ++n)
            for (int32_t i = 1; i <= p.Strang(n).Anzahl_Haltung; ++i) m.push_back(p.Haltung(n, i).aktiv);
        return m;
    };
    const std::vector<int16_t> vorher = markiert();
    ASSERT_NE(std::count(vorher.begin(), vorher.end(), 0), static_cast<std::ptrdiff_t>(vorher.size()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(fenster->Dokument().Save_Enabled());
    EXPECT_EQ(markiert(), vorher);
}

// A navigation button of the section page that disables itself (the first
// or last section reached) leaves the keys on the nearest one still
// enabled, the next first: the next Spaces go on through the sections and
// never reach "löschen" below. The sample's first line has five sections;
// each row goes on from where the one before left it.
TEST_F(Fenster_Fokus, ANavigationButtonThatDisablesItselfLeavesTheKeysOnTheNextOne)
{
    const struct {
        const char* knopf;
        int leertasten;
        const char* danach;  // the control that has the keys
        int32_t haltung;     // the section shown
    } fälle[] = {
        // ">|" to 5: "<" takes the keys, then to 4 and 3.
        {"Ende_Button", 3, "Zurück_Button", 3},
        // "|<" to 1: ">" takes them, then to 2 and 3.
        {"Anfang_Button", 3, "Vor_Button", 3},
        // From 3 to 4, to 5 ("<" takes them), to 4.
        {"Vor_Button", 3, "Zurück_Button", 4},
        // From 4 to 3, 2, 1 (">" takes them), to 2.
        {"Zurück_Button", 4, "Vor_Button", 2},
    };
    const Projekt& p = fenster->Dokument().Daten();
    ASSERT_EQ(p.Strang(p.Current_Strang).Anzahl_Haltung, 5);
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.knopf);
        Seite_Und_Feld(2, f.knopf);
        if (HasFatalFailure()) return;
        for (int k = 0; k < f.leertasten; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QApplication::processEvents();
        }
        EXPECT_EQ(Steuerelement_Name(QApplication::focusWidget(), fenster.get()).toStdString(), f.danach);
        EXPECT_EQ(p.Strang(p.Current_Strang).Current_Index, f.haltung);
        EXPECT_EQ(p.Strang(p.Current_Strang).Anzahl_Haltung, 5);
        EXPECT_TRUE(messages.Log().empty());
    }
}

// The line list's arrows on page 1 that disable themselves (the first or
// last line reached) leave the keys on the other arrow, never on "neu" or
// "löschen" below. The sample has three lines, the first chosen.
TEST_F(Fenster_Fokus, AnArrowOfTheLineListThatDisablesItselfLeavesTheKeysOnTheOther)
{
    Seite_Und_Feld(1, "Down_Button");
    if (HasFatalFailure()) return;
    const int32_t stränge = fenster->Dokument().Daten().Strang_Anzahl();
    ASSERT_EQ(stränge, 3);
    for (const char* danach : {"Down_Button", "Up_Button", "Up_Button", "Down_Button"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(Steuerelement_Name(QApplication::focusWidget(), fenster.get()).toStdString(), danach);
    }
    EXPECT_EQ(fenster->Dokument().Daten().Strang_Anzahl(), stränge);
    EXPECT_TRUE(messages.Log().empty());
}

// The Menu key and Shift+F10 in the list open its context menu, as a right
// click on the current cell does, at that cell: the column dialog, the
// views, the exports and the copy to the clipboard.
TEST_F(Fenster_Fokus, TheMenuKeyAndShiftF10OpenTheListsMenuAtTheCurrentCell)
{
    // The page changed to gives the keys to the list's table.
    fenster->set_Tab_Index(3);
    QApplication::processEvents();
    QTableView* tabelle = fenster->Mengenseite().Seite_Widget()->Grid()->Table();
    ASSERT_EQ(QApplication::focusWidget(), tabelle);
    tabelle->setCurrentIndex(tabelle->model()->index(2, 1));
    const QRect zelle = tabelle->visualRect(tabelle->currentIndex());
    const QRect ort(tabelle->viewport()->mapToGlobal(zelle.topLeft()), zelle.size());
    for (const auto& [taste, mit] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        SCOPED_TRACE(taste);
        QStringList einträge;
        QPoint oben_links;
        QTimer uhr;
        uhr.setInterval(0);
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            auto* menü = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menü) return;
            uhr.stop();
            for (QAction* a : menü->actions()) einträge << a->text().remove(QLatin1Char('&'));
            oben_links = menü->pos();
            menü->close();
        });
        // The desktop hands the keyboard back to the window once a menu has
        // closed (the test's platform leaves it with the menu).
        ASSERT_TRUE(Aktiv_Gezeigt(*fenster));
        ASSERT_EQ(QApplication::focusWidget(), tabelle);
        uhr.start();
        QTest::keyClick(tabelle, taste, mit);
        uhr.stop();
        EXPECT_TRUE(einträge.contains(QStringLiteral(" Spalten ein-/ausblenden...")));
        EXPECT_TRUE(einträge.contains(QStringLiteral(" als CSV-Datei in die Zwischenablage...")));
        EXPECT_TRUE(ort.contains(oben_links)) << oben_links.x() << "," << oben_links.y();
    }
}

}  // namespace

}  // namespace fenster_fokus_test
