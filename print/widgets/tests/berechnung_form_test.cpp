// The protocol window on screen: its toolbar in windows of several widths.
#include "print/widgets/Berechnung_Form.h"

#include "common/Message.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "grid/widgets/tests/leisten_pruefung.h"
#include "print/Protokoll_Ansicht.h"
#include "print/Protokoll_RTF.h"
#include "testing/Fenster_Zeigen.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace berechnung_form_test {

namespace {

// A short protocol and the window's surroundings: manual timers, scripted messages.
struct Protokoll_Umfeld {
    Qt_Text_Messer messer;
    const Protokoll_Ansicht ansicht{QStringLiteral("Schacht 'A'\r\nV = 1.500 m³"), RTF_Einstellungen{}, messer};
    Berechnung_Form_Modell modell{ansicht, QString(), QStringLiteral("Berechnungsprotokoll"), Berechnung_Umfeld{}};
    Scripted_Messages messages;
    Control_Environment env = [this] {
        Control_Environment e = Control_Environment::Desktop();
        e.Timers = std::make_shared<Manual_Timers>();
        e.Messages = &messages;
        return e;
    }();
};

}  // namespace

// Every tool of the bar stands once on one of its rows, whole and clear of
// the window's right edge, nothing in a bar's overflow; a window too narrow
// for one row shows the bar on more rows, stacked, with "Drucken" over its
// place on the first and the text below the last.
TEST(Berechnung_Fenster, EveryToolStandsOnTheBarAtEveryWidth)
{
    Protokoll_Umfeld u;
    Berechnung_Form_Modell& modell = u.modell;
    const Control_Environment& env = u.env;
    const QStringList werkzeuge = {QStringLiteral("Speichern"), QStringLiteral("RTF_Speichern"),
                                   QStringLiteral("Kopieren"), QStringLiteral("RTF_Kopieren"),
                                   QStringLiteral("Suchen_Button")};
    // Work areas of 1280, 800, 640 and 500 pixels: the window is 20 narrower.
    for (const int breite : {1280, 800, 640, 500}) {
        SCOPED_TRACE(breite);
        Berechnung_Form w(modell, env);
        w.Load(QRect(0, 0, breite, 600));
        w.show();
        QApplication::processEvents();
        const QList<QToolBar*> leisten = w.findChildren<QToolBar*>();
        ASSERT_FALSE(leisten.isEmpty());
        QStringList gefunden;
        int unten = 0;
        for (QToolBar* leiste : leisten) {
            SCOPED_TRACE(qPrintable(leiste->objectName()));
            if (leiste->objectName() == QStringLiteral("Status")) continue;
            EXPECT_EQ(leiste->y() % leiste->height(), 0);
            unten = std::max(unten, leiste->geometry().bottom());
            Leiste_Prüfen(*leiste, [&](QAction* a, QWidget* t) {
                if (a->objectName().isEmpty()) return;
                gefunden << a->objectName();
                EXPECT_LE(t->mapTo(&w, QPoint(t->width(), 0)).x(), w.width() - 8) << qPrintable(a->objectName());
                EXPECT_LE(QFontMetricsF(t->font()).horizontalAdvance(a->text().trimmed()) + 8, t->width())
                    << qPrintable(a->objectName());
            });
        }
        gefunden.sort();
        QStringList erwartet = werkzeuge;
        erwartet.sort();
        EXPECT_EQ(gefunden, erwartet);
        // One row while the narrowed texts fit on it.
        if (breite >= 800) {
            EXPECT_EQ(unten, w.findChild<QToolBar*>(QStringLiteral("Ausgabe_Leiste"))->height() - 1);
        } else {
            EXPECT_GT(unten, 30);
        }
        QWidget* drucken = w.Steuerelement(QStringLiteral("Neu_Drucken"));
        ASSERT_NE(drucken, nullptr);
        EXPECT_LT(drucken->geometry().bottom(), 30);
        EXPECT_GT(w.Berechnung_Text()->mapTo(&w, QPoint()).y(), unten);
    }
}

// Escape presses the status bar's "Abbruch": the window goes.
TEST(Berechnung_Fenster, EscapePressesAbbruch)
{
    Protokoll_Umfeld u;
    Berechnung_Form w(u.modell, u.env);
    w.Load(QRect(0, 0, 800, 600));
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// Tab goes as the eye reads the window: "Drucken", the toolbar (one stop
// also on two rows, End on its last tool), the text, " Abbruch", which
// Return presses.
TEST(Berechnung_Fenster, TabGoesFromDruckenThroughTheToolbarAndTheTextToAbbruch)
{
    Protokoll_Umfeld u;
    for (const int breite : {800, 500}) {
        SCOPED_TRACE(breite);
        Berechnung_Form w(u.modell, u.env);
        w.Load(QRect(0, 0, breite, 600));
        ASSERT_TRUE(Aktiv_Gezeigt(w));
        auto* leiste = w.findChild<Coolbar_Widget*>(QStringLiteral("Ausgabe_Leiste"));
        auto* status = w.findChild<Coolbar_Widget*>(QStringLiteral("Status"));
        ASSERT_TRUE(leiste && status);
        const auto station = [&] {
            QWidget* f = QApplication::focusWidget();
            if (f == leiste || f == status) return static_cast<Coolbar_Widget*>(f)->Fokus_Werkzeug();
            if (f == w.Berechnung_Text()) return QStringLiteral("Text");
            return f ? f->objectName() : QString();
        };
        w.Berechnung_Text()->setFocus(Qt::TabFocusReason);
        QStringList weg;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            weg << station();
        }
        EXPECT_EQ(weg, (QStringList{"Cancel", "Neu_Drucken", "Speichern", "Text"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(leiste, Qt::Key_End);
        EXPECT_EQ(station(), QStringLiteral("Suchen_Button"));
        QTest::keyClick(leiste, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(station(), QStringLiteral("Cancel"));
        QTest::keyClick(status, Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    }
}

}  // namespace berechnung_form_test
