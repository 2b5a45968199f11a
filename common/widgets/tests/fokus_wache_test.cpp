// The focus as windows and messages open and close: a window that names no
// control of its own opens with the focus on its first, and once a window or
// message has closed, the window the user worked in is active again with the
// focus in its control, however the command left that window meanwhile.
#include "common/Zugriffstaste.h"
#include "common/widgets/Fenster.h"
#include "common/widgets/Fokus.h"
#include "common/widgets/Message_Box.h"
#include "hosting/Control_Environment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace fokus_wache_test {

namespace {

// A window with two fields, shown and active, the focus in the second.
struct Arbeitsfenster {
    QWidget fenster;
    QLineEdit a{&fenster}, b{&fenster};

    Arbeitsfenster()
    {
        fenster.setObjectName(QStringLiteral("Arbeitsfenster"));
        fenster.resize(300, 120);
        a.setGeometry(10, 10, 200, 24);
        b.setGeometry(10, 50, 200, 24);
        fenster.show();
        fenster.activateWindow();
        QApplication::processEvents();
        b.setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
};

// How the command leaves the window while its message or window is up.
enum class Während { Wie_Es_War, Fokus_Beim_Fenster, Gesperrt };

void Vorbereiten(Arbeitsfenster& w, Während während)
{
    // A command commits the field being typed in by moving the focus to the
    // window; one that runs long disables the window until it has ended.
    if (während == Während::Fokus_Beim_Fenster) w.fenster.setFocus(Qt::OtherFocusReason);
    if (während == Während::Gesperrt) w.fenster.setEnabled(false);
}

}  // namespace

TEST(Fokus_Wache, AfterAMessageTheControlThatHadTheFocusHasItAgain)
{
    for (const Während während : {Während::Wie_Es_War, Während::Fokus_Beim_Fenster, Während::Gesperrt}) {
        SCOPED_TRACE(static_cast<int>(während));
        Arbeitsfenster w;
        ASSERT_EQ(QApplication::focusWidget(), &w.b);
        Vorbereiten(w, während);
        Message_Box_Service service(&w.fenster);
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* k : box->buttons())
                if (Ohne_Zugriffstaste(k->text()) == Antwort::Nein) k->click();
        });
        EXPECT_EQ(Show_Message(service, Msg::Ja_Nein + Msg::Frage, QStringLiteral("Weiter?"), QStringLiteral("Frage")),
                  Antwort::Nein);
        w.fenster.setEnabled(true);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &w.fenster);
        EXPECT_EQ(QApplication::focusWidget(), &w.b);
    }
}

// A window of its own (no parent, as the protocol window is) that names no
// control opens with the focus on its first in tab order; closed, it hands
// the keyboard back to the field of the window below.
TEST(Fokus_Wache, AWindowOpensOnItsFirstControlAndGivesTheFocusBackWhenItCloses)
{
    for (const Während während : {Während::Wie_Es_War, Während::Fokus_Beim_Fenster, Während::Gesperrt}) {
        SCOPED_TRACE(static_cast<int>(während));
        Arbeitsfenster w;
        Vorbereiten(w, während);
        QWidget dialog;
        QPushButton erster(QStringLiteral("Erster"), &dialog), zweiter(QStringLiteral("Zweiter"), &dialog);
        erster.setGeometry(10, 10, 100, 24);
        zweiter.setGeometry(10, 40, 100, 24);
        QWidget* beim_öffnen = nullptr;
        QTimer::singleShot(0, [&] {
            // Once the window's own showing has run.
            QTimer::singleShot(0, [&] {
                beim_öffnen = QApplication::focusWidget();
                dialog.hide();
            });
        });
        Show_Dialog(&dialog, &w.fenster);
        EXPECT_EQ(beim_öffnen, &erster);
        w.fenster.setEnabled(true);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &w.fenster);
        EXPECT_EQ(QApplication::focusWidget(), &w.b);
    }
}

// A field that takes the focus back once its message has closed does so while
// its window is not yet active again (on a busy desktop the activation comes
// later): it keeps the focus, whether the watch hands the focus back before
// the activation or only the activation comes, and is not overruled by the
// field the user had moved to as the message came.
TEST(Fokus_Wache, AControlChosenWhileItsWindowIsInactiveKeepsTheFocus)
{
    for (const bool zurück_vor_aktivierung : {true, false}) {
        SCOPED_TRACE(zurück_vor_aktivierung);
        Arbeitsfenster w;
        QWidget anderes;
        anderes.resize(200, 80);
        anderes.show();
        anderes.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &anderes);
        w.a.setFocus(Qt::OtherFocusReason);
        if (zurück_vor_aktivierung) Fokus_Zurückgeben(&w.fenster);
        anderes.hide();
        w.fenster.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &w.fenster);
        EXPECT_EQ(QApplication::focusWidget(), &w.a);
    }
}

// At the start the window's field gets the focus from a timer, and a busy
// desktop may activate the new window only after that tick: the field then
// became the window's focus while the window had never been active, and the
// activation handed it the keys without telling why. The first dialog after
// that (its command commits the field by moving the focus to the window)
// hands the focus back to that field, not to the window's first control.
TEST(Fokus_Wache, AFieldFocusedBeforeTheWindowsFirstActivationHasTheFocusAfterTheFirstDialog)
{
    // The program's window services set the watch up before its first window.
    Fokus_Wache_Einrichten();
    QWidget fenster;
    QPushButton neu(QStringLiteral("Neu"), &fenster);
    QLineEdit feld(&fenster);
    neu.setGeometry(10, 10, 100, 24);
    feld.setGeometry(10, 50, 200, 24);
    Manual_Timers timers;
    Aufgeschobener_Fokus später(fenster, timers);
    // The project opens before the window shows: its field is asked for later.
    später.Setzen(&feld);
    fenster.show();
    fenster.activateWindow();
    // The tick comes before the desktop's activation.
    ASSERT_FALSE(fenster.isActiveWindow());
    timers.Advance(250);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &fenster);
    ASSERT_EQ(QApplication::focusWidget(), &feld);
    // The command that opens the dialog commits the field.
    fenster.setFocus(Qt::OtherFocusReason);
    QWidget dialog;
    QPushButton schließen(QStringLiteral("Schließen"), &dialog);
    QTimer::singleShot(0, [&] { QTimer::singleShot(0, [&] { dialog.hide(); }); });
    Show_Dialog(&dialog, &fenster);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &fenster);
    EXPECT_EQ(QApplication::focusWidget(), &feld);
}

}  // namespace fokus_wache_test
