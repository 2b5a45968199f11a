#include "common/widgets/Message_Box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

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
            if (b->text() == button) b->click();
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
    EXPECT_EQ(seen.default_button, "Nein");
    seen.buttons.sort();
    EXPECT_EQ(seen.buttons, (QStringList{"Abbruch", "Ja", "Nein"}));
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
    EXPECT_EQ(seen.default_button, "Abbrechen");
}

}  // namespace
