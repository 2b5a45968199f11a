// The focus given a little later: 250 ms after it was asked for, the control
// gets the focus, unless the user pressed a mouse button or a key in the
// window meanwhile; asked again, it waits anew and forgets what the user did
// before; held, it waits on.
#include "common/widgets/Fokus.h"

#include "hosting/Control_Environment.h"
#include "hosting/Ole_Timer.h"
#include "testing/Fenster_Zeigen.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace aufgeschobener_fokus_test {

namespace {

// A window with two fields, shown and active, the focus in the first; and
// another window beside it.
struct Fenster {
    QWidget fenster, anderes;
    QLineEdit a{&fenster}, b{&fenster}, c{&anderes};

    Fenster()
    {
        fenster.resize(300, 120);
        a.setGeometry(10, 10, 200, 24);
        b.setGeometry(10, 50, 200, 24);
        anderes.resize(300, 60);
        c.setGeometry(10, 10, 200, 24);
        anderes.show();
        EXPECT_TRUE(Aktiv_Gezeigt(fenster));
        a.setFocus(Qt::OtherFocusReason);
    }
};

}  // namespace

TEST(Aufgeschobener_Fokus, TheControlGetsTheFocusUnlessTheUserPressedAButtonOrAKeyInTheWindowMeanwhile)
{
    const struct {
        const char* was;
        std::function<void(Fenster&)> meanwhile;
        bool gegeben;  // b has the focus after the tick
    } fälle[] = {
        {"nothing", [](Fenster&) {}, true},
        {"a key typed into the focused field", [](Fenster& w) { QTest::keyClick(&w.a, Qt::Key_5); }, false},
        {"a click into the field that has the focus", [](Fenster& w) { QTest::mouseClick(&w.a, Qt::LeftButton); },
         false},
        {"a key typed in another window", [](Fenster& w) { QTest::keyClick(&w.c, Qt::Key_5); }, true},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.was);
        Fenster w;
        Manual_Timers timers;
        int ticks = 0;
        Aufgeschobener_Fokus später(w.fenster, timers);
        später.Nach_Tick = [&] { ++ticks; };
        später.Setzen(&w.b);
        EXPECT_TRUE(später.Wartet());
        fall.meanwhile(w);
        timers.Advance(249);
        EXPECT_TRUE(später.Wartet());
        EXPECT_EQ(ticks, 0);
        timers.Advance(1);
        EXPECT_FALSE(später.Wartet());
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(QApplication::focusWidget() == &w.b, fall.gegeben);
        // It fires once per request.
        timers.Advance(1000);
        EXPECT_EQ(ticks, 1);
    }
}

TEST(Aufgeschobener_Fokus, AskedAgainItWaitsAnewAndForgetsWhatTheUserDidBefore)
{
    Fenster w;
    Manual_Timers timers;
    Aufgeschobener_Fokus später(w.fenster, timers);
    später.Setzen(&w.a);
    QTest::keyClick(&w.a, Qt::Key_5);
    timers.Advance(200);
    später.Setzen(&w.b);
    timers.Advance(200);
    EXPECT_TRUE(später.Wartet());
    timers.Advance(50);
    EXPECT_EQ(QApplication::focusWidget(), &w.b);
    EXPECT_EQ(später.Control(), &w.b);
}

TEST(Aufgeschobener_Fokus, HeldItWaitsAndWhatTheUserDidMeanwhileStillCounts)
{
    for (const bool klick : {false, true}) {
        SCOPED_TRACE(klick);
        Fenster w;
        Manual_Timers timers;
        bool halten = true;
        Aufgeschobener_Fokus später(w.fenster, timers);
        später.Halten = [&] { return halten; };
        später.Setzen(&w.b);
        timers.Advance(1000);
        EXPECT_TRUE(später.Wartet());
        EXPECT_EQ(QApplication::focusWidget(), &w.a);
        if (klick) QTest::mouseClick(&w.a, Qt::LeftButton);
        halten = false;
        timers.Advance(250);
        EXPECT_FALSE(später.Wartet());
        EXPECT_EQ(QApplication::focusWidget(), klick ? &w.a : &w.b);
    }
}

TEST(Aufgeschobener_Fokus, SwitchedOffItGivesNothing)
{
    Fenster w;
    Manual_Timers timers;
    Aufgeschobener_Fokus später(w.fenster, timers);
    später.Setzen(&w.b);
    später.Aus();
    timers.Advance(1000);
    EXPECT_EQ(QApplication::focusWidget(), &w.a);
}

}  // namespace aufgeschobener_fokus_test
