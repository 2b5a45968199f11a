#pragma once
// A form with manual timers, a cursor the test moves and scripted messages,
// and entry controls placed on it as a host places them.
#include "common/Message.h"
#include "common/tests/watched_messages.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

class Entry_Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Control_Environment env = Control_Environment::Desktop();
        env.Timers = timers;
        env.Cursor = cursor;
        env.Messages = &messages;
        form = std::make_unique<Ole_Form>(QStringLiteral("Form1"), env);
        form->Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
        form->Set_BackColor(Ole_RGB(240, 240, 240));
        form->resize(400, 300);
    }
    void TearDown() override { form.reset(); }

    // Places a control at (10, 10) pixels, 120 x 21 pixels by default.
    template <typename Control, typename... Args>
    Control* Place(const Property_Bag* bag, double width, double height, Args&&... args)
    {
        Site_Host::Placement where;
        where.Name = QStringLiteral("Feld") + QString::number(form->Sites().size() + 1);
        where.Left = 150;
        where.Top = 150 + 450 * static_cast<double>(form->Sites().size());
        where.Width = width;
        where.Height = height;
        site = form->Add_Control(std::make_unique<Control>(std::forward<Args>(args)...), where, nullptr, bag);
        return static_cast<Control*>(site->Object());
    }
    void Show()
    {
        form->show();
        QApplication::processEvents();
        form->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    static void Key(QWidget* w, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(w, &release);
    }
    // Types each character as its own key.
    static void Type(QWidget* w, const QString& text)
    {
        for (QChar c : text) {
            const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
            Key(w, static_cast<Qt::Key>(key), QString(c));
        }
    }
    // A click as the desktop delivers it: a press into a field that has not
    // the focus gives it the focus first.
    static void Click(QWidget* w, QPoint local) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, local); }
    // A message box of the desktop takes the window's activation and hands
    // it back when it is closed.
    void Message_Shown_And_Closed()
    {
        QWidget box;
        box.show();
        box.activateWindow();
        QApplication::processEvents();
        form->activateWindow();
        QApplication::processEvents();
    }
    // An edit field's text with its selection in brackets, or with "|" at
    // the cursor when nothing is selected.
    static QString Marked(const QLineEdit* e)
    {
        QString t = e->text();
        if (!e->hasSelectedText()) return t.insert(e->cursorPosition(), QLatin1Char('|'));
        t.insert(e->selectionEnd(), QLatin1Char(']'));
        return t.insert(e->selectionStart(), QLatin1Char('['));
    }
    static void Mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::NoButton,
                      Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    std::shared_ptr<Manual_Timers> timers = std::make_shared<Manual_Timers>();
    std::shared_ptr<Fixed_Cursor> cursor = std::make_shared<Fixed_Cursor>();
    Watched_Messages messages;
    std::unique_ptr<Ole_Form> form;
    Control_Site* site = nullptr;
};
