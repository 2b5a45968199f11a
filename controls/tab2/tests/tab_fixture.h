/*
 * Builds a form in a controlled environment, puts strips on it and sends input straight to their
 * widgets, so tests depend on neither real timers nor the real pointer. SetUp hands the fixture's
 * timers, cursor and messages to the form. Place or Place_Shown then adds a strip, the static
 * helpers send it Qt events, and an attached Tab_Events turns the resulting signals into text
 * lines that a test can compare in order.
 */
#pragma once
// A form with manual timers, a cursor the test moves and scripted messages,
// and tab strips placed on it as a host places them. Used by both tab
// libraries' tests.
#include "common/Message.h"
#include "controls/tab2/Tab_Control.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

template <class Control>
class Tab_Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Control_Environment env = Control_Environment::Desktop();
        env.Timers = timers;
        env.Cursor = cursor;
        // A raw pointer, unlike the shared timers and cursor, so messages has to outlive the form.
        env.Messages = &messages;
        form = std::make_unique<Ole_Form>(QStringLiteral("Form1"), env);
        form->Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
        form->Set_BackColor(Ole_RGB(240, 240, 240));
        form->resize(520, 320);
    }
    // Pointers returned by Place, and site, must not be used after this.
    void TearDown() override { form.reset(); }

    // 400 x 200 pixels at (10, 10).
    Control* Place(const Property_Bag* bag = nullptr, double width = 6000, double height = 3000)
    {
        // Positions and sizes are in units of 15 to the pixel: 150 / 15 = 10 and 6000 / 15 = 400.
        // The name counts the sites already present, so the first strip is Tab1 and the next Tab2.
        Site_Host::Placement where;
        where.Name = QStringLiteral("Tab") + QString::number(form->Sites().size() + 1);
        where.Left = 150;
        where.Top = 150;
        where.Width = width;
        where.Height = height;
        site = form->Add_Control(std::make_unique<Control>(state), where, nullptr, bag);
        return static_cast<Control*>(site->Object());
    }
    Control* Place_Shown(const Property_Bag* bag = nullptr, double width = 6000, double height = 3000)
    {
        Control* c = Place(bag, width, height);
        form->show();
        // Delivers the events queued by showing the form before the test sends input.
        QApplication::processEvents();
        return c;
    }

    static void Mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::NoButton,
                      Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void Click(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        // The move comes first, with no button held, so the strip sees the pointer arrive before
        // the press. The release passes NoButton as the held set because Qt leaves the released
        // button out of it.
        Mouse(w, QEvent::MouseMove, local);
        Mouse(w, QEvent::MouseButtonPress, local, button, button);
        Mouse(w, QEvent::MouseButtonRelease, local, button, Qt::NoButton);
    }
    static void Key(QWidget* w, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    // The middle of tab i in strip pixels (as shown, after the shift).
    static QPoint Tab_Point(const Control* c, int32_t i)
    {
        // With edges 100 and 180 and a Scroll_X of 30, x is 140 - 30 = 110. Only x is shifted.
        const Tab_Record& t = c->State().Tab(i);
        return QPoint((t.Tab_Left + t.Tab_Right) / 2 - c->Shift().Scroll_X, (t.Tab_Top + t.Tab_Bottom) / 2);
    }
    // Sets the scripted cursor in global coordinates but sends no event; Mouse, in turn, leaves
    // this cursor alone.
    void Point_At(QWidget* w, QPoint local) { cursor->Pos = w->mapToGlobal(local); }

    std::shared_ptr<Manual_Timers> timers = std::make_shared<Manual_Timers>();
    std::shared_ptr<Fixed_Cursor> cursor = std::make_shared<Fixed_Cursor>();
    Scripted_Messages messages;
    Tab_State state;
    Tab_State state2;  // for a strip of another thread
    std::unique_ptr<Ole_Form> form;
    // The site of the strip placed last; null until Place runs.
    Control_Site* site = nullptr;
};

// Records the events of a strip.
struct Tab_Events {
    QStringList log;
    // The lambdas capture this, so the recorder must stay at its address and outlive the strip's
    // signals. Strips attached to one recorder share its log, and attaching the same strip twice
    // doubles its entries.
    void Attach(Tab_Control* c)
    {
        QObject::connect(c, &Tab_Control::TabBeforeChange, c, [this](int32_t o, int32_t n, QString& k, QString& t) {
            // Passing k and t in one arg call keeps a percent marker inside the key from being
            // replaced by the text.
            log << QStringLiteral("Before %1 %2 %3 %4").arg(o).arg(n).arg(k, t);
        });
        QObject::connect(c, &Tab_Control::TabChange, c, [this](int32_t i, QString& k, QString& t) {
            log << QStringLiteral("Change %1 %2 %3").arg(i).arg(k, t);
        });
        QObject::connect(c, &Tab_Control::TabMouseClick, c,
                         [this](int16_t b, int16_t, float, float, int32_t i, QString&, QString& t, bool change) {
                             // The bool is written as 1 or 0, giving for example "Click 1 2 Home
                             // 0".
                             log << QStringLiteral("Click %1 %2 %3 %4").arg(b).arg(i).arg(t).arg(change);
                         });
        QObject::connect(c, &Tab_Control::TabMouseEnter, c,
                         [this](int32_t i, QString&, QString&) { log << QStringLiteral("Enter %1").arg(i); });
        QObject::connect(c, &Tab_Control::TabMouseLeave, c,
                         [this](int32_t i, QString&, QString&) { log << QStringLiteral("Leave %1").arg(i); });
        QObject::connect(c, &Tab_Control::TabSrcollTab, c,
                         [this](int32_t i) { log << QStringLiteral("Scroll %1").arg(i); });
        QObject::connect(c, &Tab_Control::KeyUp, c,
                         [this](int16_t& k, int16_t&) { log << QStringLiteral("KeyUp %1").arg(k); });
    }
};
