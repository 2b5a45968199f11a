#pragma once
// A form with manual timers, a cursor the test moves and scripted messages,
// and entry controls placed on it as a host places them.
#include "common/Message.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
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
    static void Mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::NoButton,
                      Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    std::shared_ptr<Manual_Timers> timers = std::make_shared<Manual_Timers>();
    std::shared_ptr<Fixed_Cursor> cursor = std::make_shared<Fixed_Cursor>();
    Scripted_Messages messages;
    std::unique_ptr<Ole_Form> form;
    Control_Site* site = nullptr;
};
