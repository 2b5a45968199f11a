#include "common/Dienste.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace dienste_test {

namespace {

// Counts how often the event queue was run: a zero-time timer that re-arms
// itself fires once per pass.
int Passes_Of(int16_t n)
{
    int count = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++count; });
    timer.start();
    Wait_Events(n);
    timer.stop();
    return count;
}

TEST(Wait_Events, BelowFiveCountsAsOne)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    const int once = Passes_Of(0);
    EXPECT_GE(once, 1);
    EXPECT_EQ(Passes_Of(3), once);
    EXPECT_EQ(Passes_Of(4), once);
    EXPECT_EQ(Passes_Of(5), 5 * once);
    EXPECT_EQ(Passes_Of(2500), 2500 * once);
}

TEST(Value_Helpers, TiesGiveTheFirst)
{
    struct Wert {
        int v;
        int id;
        bool operator<(const Wert& o) const { return v < o.v; }
        bool operator>(const Wert& o) const { return v > o.v; }
    };
    EXPECT_EQ(Max_Value(Wert{3, 1}, Wert{3, 2}).id, 1);
    EXPECT_EQ(Min_Value(Wert{3, 1}, Wert{3, 2}).id, 1);
    EXPECT_EQ(Max_Value(2, 5), 5);
    EXPECT_EQ(Min_Value(2, 5), 2);
    EXPECT_EQ(Max_Value(QString("a"), QString("b")), "b");
    int a = 1, b = 2;
    Swap_Values(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    QString s = "x", t = "y";
    Swap_Values(s, t);
    EXPECT_EQ(s, "y");
    int* p = nullptr;
    EXPECT_TRUE(Is_Nothing(p));
    EXPECT_FALSE(Is_Nothing(&a));
}

TEST(New_Guid_String, Form)
{
    const QString g = New_Guid_String();
    EXPECT_EQ(g.size(), 38);
    EXPECT_TRUE(
        QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$").match(g).hasMatch())
        << g.toStdString();
    EXPECT_NE(g, New_Guid_String());
}

// The wait looks, pauses while the program runs and gives up at the bound,
// each count by hand: looks at 0, 100, 200 ... ms.
TEST(Programm_Abwarten, LooksUntilTheEndOrTheBound)
{
    struct Fall {
        int64_t pid;
        int läuft;
        int64_t max_ms;
        bool beendet;
        int pausen;
    };
    const Fall fälle[] = {
        {4711, 0, 1000, true, 0},     // ended already: one look, no pause
        {4711, 3, 1000, true, 3},     // runs for three looks
        {4711, -1, 1000, false, 10},  // never ends: the look at 1000 ms gives up
        {4711, -1, 250, false, 3},    // the look at 300 ms is past 250
        {4711, 50, 0, true, 50},      // 0: no bound
        {0, -1, 1000, true, 0},       // nothing started: not looked at
        {-1, -1, 0, true, 0},
    };
    for (const Fall& f : fälle) {
        Skript_Takt takt(f.läuft);
        EXPECT_EQ(Programm_Abwarten(f.pid, f.max_ms, takt), f.beendet) << f.pid << " " << f.läuft << " " << f.max_ms;
        EXPECT_EQ(takt.Pausen, f.pausen) << f.pid << " " << f.läuft << " " << f.max_ms;
        if (f.pid > 0) {
            EXPECT_EQ(takt.Gefragt, std::vector<int64_t>(static_cast<size_t>(f.pausen) + 1, f.pid));
        } else {
            EXPECT_TRUE(takt.Gefragt.empty());
        }
    }
}

}  // namespace

}  // namespace dienste_test
