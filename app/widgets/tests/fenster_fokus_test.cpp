// The focus as the program's windows open and close, each reached from the
// main window as the user reaches it: every window opens with the focus on
// one of its controls, and once it is closed the main window is the active
// window again and its control that had the focus has it again (the main
// window disabled meanwhile by the command, the focus moved to the window
// itself to commit, or both); in between the keys walk each window in its
// tab order.
#include "app/widgets/Druck_Leiste.h"
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "common/widgets/Fokus.h"
#include "controls/switch/Switch_Control.h"
#include "grundeinstellungen/widgets/Grundeinstellungen_Seite.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "mengenseite/widgets/Mengen_Seite.h"
#include "print/widgets/Druck_Dialog.h"
#include "strangimport/widgets/Import_Form.h"
#include "testing/Tab_Gang.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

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
        const char* feld;           // the main window's control that has the focus
        const char* fenster;        // the window that opens
        const char* fokus;          // its control with the focus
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
        {"Schichten-Aufbau, Escape", 1, "Strang_List", "Schichten_Form", "Drucken", Drucken("Show_Schichten"),
         Escape},
        // The catalogue's list.
        {"Rohr-Material-Liste, Escape", 1, "Strang_List", "Rohrtypen_Form", "Mat", Drucken("Rohrtypen"), Escape},
        // "Schließen", first in the about window's tab order.
        {"Programm-Informationen, Escape", 2, "Länge_Text", "Info", "Cancel",
         [this] { Hauptfenster_Zugang::Menu(*fenster, QStringLiteral("Menü_Info"))->trigger(); }, Escape},
        // The list of the lines to import.
        {"Strang-Import, Abbruch", 1, "Strang_List", "Import_Form", "Strang_List",
         [this] { Seite1().Modell().Strang_einfügen_Click(); }, import_mit(&Import_Form::Cancel_Click)},
        {"Strang-Import, importieren", 1, "Strang_List", "Import_Form", "Strang_List",
         [this] { Seite1().Modell().Strang_einfügen_Click(); }, import_mit(&Import_Form::Strang_einfuegen_Click)},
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
        {"Spalten ein-/ausblenden, Escape", 3, "DN", "Spalten_Dialog", "sev_Visible_Spalten",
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
        EXPECT_EQ(Steuerelement_Name(QApplication::focusWidget(), fenster.get()).toStdString(), f.danach ? f.danach : f.feld);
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
        {"DP_H_Form", 2, "DP_H_Check", Leertaste,
         {"DP_SA_Prozent", "DP_HV_Prozent", "DP_LZ_Prozent", "DP_BV_Prozent", "DP_S_SA_Prozent", "DP_S_AS_Prozent",
          "DP_S_SS_Prozent", "DP_S_FS_Prozent", "OK", "Cancel", "DP_GA", "DP_TM", "DP_SA", "DP_HV", "DP_LZ", "DP_BV",
          "DP_S_SA", "DP_S_AS", "DP_S_SS", "DP_S_FS"}},
        // Top to bottom, "Abbruch" before "Speichern". The manhole is round:
        // its length is its width and off.
        {"Abmessungen_Form", 2, "A_Check", Leertaste,
         {"S_Rechteck_Check", "S_Breite_Text", "S_Höhe_Text", "S_WD_Text", "S_zT_Text", "Cancel", "OK"}},
        // "Schließen" first, then the program's fields and the web link.
        {"Info", 2, "Länge_Text",
         [this] { Hauptfenster_Zugang::Menu(*fenster, QStringLiteral("Menü_Info"))->trigger(); },
         {"Cancel", "Programm_Name", "Programm_Version", "Programm_Autor", "Internet"}},
        // Printer, settings, margins, output, page choice, the preview's
        // tabs with their scroll button, the last page, "Drucken". A list
        // goes to no file; the copies are set by the printer; one page tab
        // leads, so the first-page button is hidden.
        {"Druck_Dialog", 3, "DN", Drucken("Haltung_Liste_Druck"),
         {"Drucker", "Eigenschaften", "Port", "Paper", "Bin", "Orientierung", "Color", "Qualität", "R_links",
          "R_rechts", "R_oben", "R_unten", "umgekehrte_Ausgabe", "Überschriften", "alle_Seiten", "aktuelle_Seite",
          "Grenzen_Seite", "Grenzen", "Tab_Seiten", "Right_Button", "Ende_Button", "Drucken"}},
        {"Schichten_Form", 1, "Strang_List", Drucken("Show_Schichten"), {"Drucken", "Cancel"}},
        {"Rohrtypen_Form", 1, "Strang_List", Drucken("Rohrtypen"), {"Mat", "Cancel"}},
        {"Import_Form", 1, "Strang_List", [this] { Seite1().Modell().Strang_einfügen_Click(); },
         {"Strang_List", "Strang_einfuegen", "Cancel"}},
        {"Spalten_Dialog", 3, "DN",
         [this] { fenster->Mengenseite().Modell().Werkzeug(QStringLiteral("DN_Spalten"), 1); },
         {"sev_Visible_Spalten", "Sel_All", "Cancel", "Auswahl"}},
        // The tree, then "Abbruch" left of "Auswahl".
        {"D83_OZ_Form", 3, "DN", [this] { fenster->Mengenseite().Position_Wählen(); },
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
    const QStringList weg = {
        "aktueller_Strang",     "A_Schacht_Text",       "A_Deckelhöhe_Text",     "A_Geländehöhe_Text",
        "A_Straßenaufbau_Text", "A_Sohlhöhe_Text",      "A_Schachttiefe_Text",   "A_AR_Text",
        "A_Add_B_Text",         "A_Sauber_Text",        "A_Frost_Text",          "A_VD_Text",
        "Haltungsliste_Text",   "Beschreibung_Text",    "Material_Text",         "Nennweite_Text",
        "DN_Text",              "Länge_Text",           "Oberfläche_Aushub_Text", "Oberfläche_Verfüllung_Text",
        "Abdeckung_Text",       "Additionsbreite_Text", "Bodenverbesserung_Text", "Verbaudicke_Text",
        "GB_Text",              "E_Schacht_Text",       "E_Deckelhöhe_Text",     "E_Geländehöhe_Text",
        "E_Straßenaufbau_Text", "E_Sohlhöhe_Text",      "E_Schachttiefe_Text",   "E_AR_Text",
        "E_Add_B_Text",         "E_Sauber_Text",        "E_Frost_Text",          "E_VD_Text",
        "Bauteil",              "Blattnummer",          "A_Check",               "A_V_Check",
        "A_Verbau_Check",       "E_Check",              "E_Verbau_Check",        "Verbau_Check",
        "GB_Check",             "O_Aushub_Check",       "O_Verfüllung_Check",    "DP_H_Check",
        "Vor_Button",           "Ende_Button",          "A_Löschen",             "E_Löschen",
        "A_neu_vor",            "A_neu_nach",           "E_neu_vor",             "E_neu_nach"};
    Seite_Und_Feld(2, "aktueller_Strang");
    const int n = static_cast<int>(weg.size()) - 1;
    const QStringList zurück(weg.crbegin(), weg.crend());
    for (bool rückwärts : {false, true})
        EXPECT_EQ(Tab_Gang(*fenster, n, rückwärts).join(QLatin1Char(' ')).toStdString(),
                  (rückwärts ? zurück : weg).join(QLatin1Char(' ')).toStdString());
}

}  // namespace

}  // namespace fenster_fokus_test
