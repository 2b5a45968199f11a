#include "common/widgets/Message_Box.h"

#include "common/Dienste.h"
#include "common/Eingabe_Aufschub.h"
#include "common/Zugriffstaste.h"

#include <QMouseEvent>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace message_box_test {

namespace {

struct Seen {
    QString title, text;
    QStringList buttons;
    QString default_button;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Once the box is up, notes what it shows and presses the button with the
// given text (or Escape when the text is empty).
void Press_When_Shown(const QString& button, Seen& seen)
{
    QTimer::singleShot(50, [button, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        if (box->defaultButton()) seen.default_button = box->defaultButton()->text();
        if (button.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (Ohne_Zugriffstaste(b->text()) == button) b->click();
    });
}

TEST(Message_Box_Service, GermanButtonsAndAnswerWords)
{
    Message_Box_Service service;
    Seen seen;
    Press_When_Shown("Nein", seen);
    int32_t style = Msg::Ja_Nein_Abbruch + Msg::Frage + Msg::Zweiter;
    QString answer;
    Show_Message(service, style, "Speichern?", "Sichern", answer);
    EXPECT_EQ(answer, "Nein");
    EXPECT_EQ(style, Msg::Ja_Nein_Abbruch + Msg::Frage + Msg::Zweiter + Msg::Vordergrund);
    EXPECT_EQ(seen.title, "Sichern");
    EXPECT_EQ(seen.text, "Speichern?");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.default_button, "&Nein");
    seen.buttons.sort();
    EXPECT_EQ(seen.buttons, (QStringList{"&Abbruch", "&Ja", "&Nein"}));
}

// A button's letter answers the box, alone or with Alt, wherever the focus
// stands in it: N on the save question is "Nein".
TEST(Message_Box_Service, ALetterAloneOrWithAltPressesItsButton)
{
    struct Fall {
        int32_t style;
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        const char* antwort;
    };
    const Fall fälle[] = {
        {Msg::Ja_Nein_Abbruch + Msg::Frage, Qt::Key_N, Qt::NoModifier, "Nein"},
        {Msg::Ja_Nein_Abbruch + Msg::Frage, Qt::Key_N, Qt::AltModifier, "Nein"},
        {Msg::Ja_Nein_Abbruch + Msg::Frage + Msg::Zweiter, Qt::Key_J, Qt::NoModifier, "Ja"},
        {Msg::Ja_Nein_Abbruch + Msg::Frage, Qt::Key_A, Qt::NoModifier, "Abbruch"},
        {Msg::Ja_Nein + Msg::Frage, Qt::Key_N, Qt::NoModifier, "Nein"},
        {Msg::OK_Abbruch + Msg::Zweiter, Qt::Key_O, Qt::NoModifier, "OK"},
        {Msg::Abbrechen_Wiederholen_Ignorieren, Qt::Key_I, Qt::AltModifier, "Ignorieren"},
        {Msg::Wiederholen_Abbruch + Msg::Zweiter, Qt::Key_W, Qt::NoModifier, "Wiederholen"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.antwort);
        Message_Box_Service service;
        // The key is pressed once the box is the active window, as a user's
        // key reaches it: before that, on a busy machine, Qt matches no
        // shortcut of a window that is not active yet and Alt+letter would
        // press nothing.
        QObject diese_box;
        std::function<void()> drücken;
        drücken = [&f, &drücken, &diese_box] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || QApplication::activeWindow() != box) {
                QTimer::singleShot(10, &diese_box, drücken);
                return;
            }
            // The key goes where the keyboard is: the default button.
            QWidget* fokus = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(fokus, f.taste, f.mit);
        };
        QTimer::singleShot(50, &diese_box, drücken);
        // Should the letter press nothing, Escape ends this box, and only this one.
        QTimer::singleShot(2000, &diese_box, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(Show_Message(service, f.style, "Möchten Sie die geänderten Daten speichern?", "Speichern"),
                  f.antwort);
    }
}

TEST(Message_Box_Service, EscapeGivesCancel)
{
    Message_Box_Service service;
    Seen seen;
    Press_When_Shown(QString(), seen);
    EXPECT_EQ(Show_Message(service, Msg::OK_Abbruch + Msg::Ausruf, "Weiter?", "Hinweis"), "Abbruch");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
}

TEST(Message_Box_Service, RetryStyles)
{
    Message_Box_Service service;
    Seen seen;
    Press_When_Shown("Ignorieren", seen);
    EXPECT_EQ(Show_Message(service, Msg::Abbrechen_Wiederholen_Ignorieren + Msg::Kritisch, "Fehler", "Datei"),
              "Ignorieren");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.default_button, "&Abbrechen");
}

TEST(Message_Box_Service, WithALogEachMessageIsNotedBeforeItShows)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("geometrie.txt.Meldungen"));
    Message_Box_Service service;
    service.Set_Log(log);
    QByteArray noted_while_shown;
    for (const QString& prompt : {QStringLiteral("Zeile 1\r\n\r\n'/Export/Liste (1).CSV'"), QStringLiteral("Fertig")}) {
        Seen seen;
        Press_When_Shown("OK", seen);
        QTimer::singleShot(20, [&] {
            QFile f(log);
            if (f.open(QIODevice::ReadOnly)) noted_while_shown = f.readAll();
        });
        Show_Message(service, Msg::OK + Msg::Kritisch, prompt, QStringLiteral("API-Fehler"));
    }
    const QByteArray first = "Meldung\tAPI-Fehler\n\tZeile 1\n\t\n\t'/Export/Liste (1).CSV'\n";
    EXPECT_EQ(noted_while_shown, first + "Meldung\tAPI-Fehler\n\tFertig\n");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), first + "Meldung\tAPI-Fehler\n\tFertig\n");
}

}  // namespace

// Long work without user input inside it: a click queued while the work
// runs is handled once it has ended, never in the middle; a message box the
// work shows still takes its answer.
namespace {

struct Klick_Ziel {
    QPushButton knopf{QStringLiteral("Anderes Fenster")};
    int klicks = 0;
    Klick_Ziel()
    {
        QObject::connect(&knopf, &QPushButton::clicked, [this] { ++klicks; });
        knopf.resize(120, 30);
        knopf.show();
        QApplication::processEvents();
    }
    // A press and release queued for the button, as the window system
    // queues a click.
    void Klick_Einreihen()
    {
        const QPointF mitte(10, 10);
        QCoreApplication::postEvent(&knopf, new QMouseEvent(QEvent::MouseButtonPress, mitte, knopf.mapToGlobal(mitte),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&knopf, new QMouseEvent(QEvent::MouseButtonRelease, mitte, knopf.mapToGlobal(mitte),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
};

}  // namespace

TEST(Eingabe_Aufschub, AClickQueuedDuringTheWorkIsHandledAfterItsEnd)
{
    Klick_Ziel ziel;
    Eingabe_Aufschub aufschub;
    {
        Eingabe_Zurückhalten arbeit(aufschub);
        ziel.Klick_Einreihen();
        // The work lets pending events run, as page composition does.
        Wait_Events(50);
        Message_Box_Service().Pump_Events();
        EXPECT_EQ(ziel.klicks, 0);
        EXPECT_EQ(aufschub.Zurückgehalten(), 2u);
    }
    QApplication::processEvents();
    EXPECT_EQ(ziel.klicks, 1);
    EXPECT_EQ(aufschub.Zurückgehalten(), 0u);
}

TEST(Eingabe_Aufschub, AMessageBoxInsideTheWorkAnswersAndTheQueuedClickWaits)
{
    Klick_Ziel ziel;
    Eingabe_Aufschub aufschub;
    Message_Box_Service service;
    QString antwort;
    {
        Eingabe_Zurückhalten arbeit(aufschub);
        QTimer::singleShot(50, [&ziel] {
            ziel.Klick_Einreihen();
            // The user answers the box with its keys: they reach it.
            QTimer::singleShot(50, [] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                QTest::keyClick(box, Qt::Key_Escape);
            });
        });
        antwort = Show_Message(service, Msg::OK_Abbruch + Msg::Frage, "Weiter?", "Hinweis");
        EXPECT_EQ(ziel.klicks, 0);
    }
    EXPECT_EQ(antwort, QStringLiteral("Abbruch"));
    QApplication::processEvents();
    EXPECT_EQ(ziel.klicks, 1);
}

}  // namespace message_box_test
