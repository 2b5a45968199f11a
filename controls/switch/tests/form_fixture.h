#pragma once
// A form with manual timers and a cursor the test moves, for the switch
// controls' tests: mouse, key and pointer helpers and the pixel reader.
#include "controls/switch/Switch_Module.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <type_traits>

class Form_Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Control_Environment env = Control_Environment::Desktop();
        env.Timers = timers;
        env.Cursor = cursor;
        form = std::make_unique<Ole_Form>(QStringLiteral("Form1"), env);
        form->Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
        form->Set_BackColor(Ole_RGB(240, 240, 240));
        form->resize(400, 300);
    }
    void TearDown() override { form.reset(); }

    // Places a control of the given class, size in pixels, at (10, 10).
    template <typename Control>
    Control* Place_Control(const QString& name, int width, int height, Ole_Container* container = nullptr,
                           const Property_Bag* bag = nullptr)
    {
        Site_Host::Placement where;
        where.Name = name;
        where.Left = 150;
        where.Top = 150;
        where.Width = width * 15.0;
        where.Height = height * 15.0;
        if constexpr (std::is_constructible_v<Control, Switch_Module&>)
            site = form->Add_Control(std::make_unique<Control>(module), where, container, bag);
        else
            site = form->Add_Control(std::make_unique<Control>(), where, container, bag);
        return static_cast<Control*>(site->Object());
    }

    // Shows the form with the focus on the form itself, so no control
    // starts with the focus look.
    void Show()
    {
        form->show();
        QApplication::processEvents();
        form->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    static QRgb Pixel(Ole_Control* c, int x, int y) { return c->Surface_Image().pixel(x, y) | 0xFF000000u; }

    static void Mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::NoButton,
                      Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void Click(QWidget* w, QPoint local = QPoint(5, 5))
    {
        Mouse(w, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
        Mouse(w, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    }
    static void Key(QWidget* w, Qt::Key key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    }
    // Moves the pointer (as the hover timer reads it) to a point of the control.
    void Point_At(QWidget* w, QPoint local) { cursor->Pos = w->mapToGlobal(local); }

    std::shared_ptr<Manual_Timers> timers = std::make_shared<Manual_Timers>();
    std::shared_ptr<Fixed_Cursor> cursor = std::make_shared<Fixed_Cursor>();
    Switch_Module module;
    std::unique_ptr<Ole_Form> form;
    Control_Site* site = nullptr;
};
