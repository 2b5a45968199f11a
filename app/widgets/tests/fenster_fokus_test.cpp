// The focus as the program's windows open and close, each reached from the
// main window as the user reaches it: every window opens with the focus on
// one of its controls, and once it is closed the main window is the active
// window again and its control that had the focus has it again (the main
// window disabled meanwhile by the command, the focus moved to the window
// itself to commit, or both).
#include "app/widgets/Druck_Leiste.h"
#include "app/widgets/tests/hauptfenster_fixture.h"
#include "common/widgets/Fokus.h"
#include "controls/switch/Switch_Control.h"
#include "grundeinstellungen/widgets/Grundeinstellungen_Seite.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "mengenseite/widgets/Mengen_Seite.h"
#include "strangimport/widgets/Import_Form.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fenster_fokus_test {

namespace {

// The name a user knows a control by: a placed control's, else the nearest
// named widget's (a text box, not the edit inside it).
QString Name(const QWidget* w, const QWidget* fenster)
{
    for (; w && w != fenster; w = w->parentWidget()) {
        if (auto* c = qobject_cast<const Ole_Control*>(w); c && c->Extender() && !c->Extender()->Name().isEmpty())
            return c->Extender()->Name();
        if (!qobject_cast<const Ole_Control*>(w) && qobject_cast<const Ole_Control*>(w->parentWidget())) continue;
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) return w->objectName();
    }
    return QString();
}

QWidget* Steuerelement(QWidget* fenster, const QString& name)
{
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (w->isVisible() && Name(w, fenster) == name && (qobject_cast<Ole_Control*>(w) || w->objectName() == name))
            return w;
    return nullptr;
}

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

    // Runs öffnen; once another window of the program is the active window
    // and one of its controls has the focus (or after a bound, without),
    // notes what the user sees and closes it with schließen.
    Gesehen Öffnen_Und_Schließen(const std::function<void()>& öffnen, const std::function<void(QWidget&)>& schließen)
    {
        Gesehen g;
        auto uhr = std::make_unique<QTimer>();
        uhr->setInterval(0);
        QElapsedTimer seit;
        seit.start();
        QWidget* haupt = fenster.get();
        QTimer* u = uhr.get();
        QObject::connect(u, &QTimer::timeout, [&, u] {
            QWidget* w = QApplication::activeWindow();
            if (!w || w == haupt || !w->isVisible()) return;
            QWidget* f = QApplication::focusWidget();
            const bool im_fenster = f && w->isAncestorOf(f);
            if (!im_fenster && seit.elapsed() < 20000) return;
            u->stop();
            g.fenster = w->metaObject()->className();
            g.fokus = im_fenster ? Name(f, w).toStdString() : std::string();
            schließen(*w);
        });
        uhr->start();
        öffnen();
        uhr->stop();
        QApplication::processEvents();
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
    const auto drucken = [this](const char* werkzeug) {
        return [this, werkzeug] { Leiste().Print_Leiste_Click(QString::fromLatin1(werkzeug)); };
    };
    const auto import_mit = [](void (Import_Form::*knopf)()) {
        return [knopf](QWidget& w) { (static_cast<Import_Form&>(w).*knopf)(); };
    };
    dialoge.antwort = projekt;  // the line import's file: the project's own lines come again
    const Fall fälle[] = {
        // The text of the protocol, which is only read: Return prints from there.
        {"Gesamtprotokoll, Escape", 2, "Länge_Text", "Berechnung_Form", "Berechnung_Text", drucken("Print_button"),
         Escape},
        {"Haltungsprotokoll, Abbruch", 2, "Länge_Text", "Berechnung_Form", "Berechnung_Text", drucken("H_Drucken"),
         Abbruch_Werkzeug},
        // The printer list, the dialog's first control.
        {"Ergebnisliste, Escape", 3, "DN", "Druck_Dialog", "Drucker", drucken("Haltung_Liste_Druck"), Escape},
        // "Drucken", the window's first control.
        {"Schichten-Aufbau, Escape", 1, "Strang_List", "Schichten_Form", "Drucken", drucken("Show_Schichten"),
         Escape},
        // The catalogue's list.
        {"Rohr-Material-Liste, Escape", 1, "Strang_List", "Rohrtypen_Form", "Mat", drucken("Rohrtypen"), Escape},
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
        // The switch of the section's own soil disposal opens its dialog on
        // its first field.
        {"Bodendeponie Haltung, Escape", 2, "DP_H_Check", "DP_H_Form", "DP_SA_Prozent", Leertaste, Escape},
        // The column dialog's list of the columns.
        {"Spalten ein-/ausblenden, Escape", 3, "DN", "Spalten_Dialog", "sev_Visible_Spalten",
         [this] { fenster->Mengenseite().Modell().Werkzeug(QStringLiteral("DN_Spalten"), 1); }, Escape},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        fenster->set_Tab_Index(f.seite);
        QApplication::processEvents();
        QWidget* feld = Steuerelement(fenster.get(), QString::fromUtf8(f.feld));
        ASSERT_NE(feld, nullptr);
        Set_Focus_Safe(feld);
        QApplication::processEvents();
        QWidget* vorher = QApplication::focusWidget();
        ASSERT_EQ(Name(vorher, fenster.get()), QString::fromUtf8(f.feld));
        const Gesehen g = Öffnen_Und_Schließen(f.öffnen, f.schließen);
        EXPECT_EQ(g.fenster, f.fenster);
        EXPECT_EQ(g.fokus, f.fokus);
        EXPECT_EQ(QApplication::activeWindow(), fenster.get());
        EXPECT_TRUE(fenster->isEnabled());
        EXPECT_EQ(Name(QApplication::focusWidget(), fenster.get()).toStdString(), f.danach ? f.danach : f.feld);
    }
}

}  // namespace

}  // namespace fenster_fokus_test
