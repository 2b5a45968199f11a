#include "common/Dienste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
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

class Shell_Test : public ::testing::Test {
protected:
    QString sh = QStandardPaths::findExecutable("sh");
    void SetUp() override
    {
        if (sh.isEmpty()) GTEST_SKIP() << "no sh";
    }
};

TEST_F(Shell_Test, WaitsUntilTheProgramEnds)
{
    QTemporaryDir dir;
    const QString mark = dir.filePath("fertig");
    QElapsedTimer t;
    t.start();
    // Time-out 0: however long it takes.
    EXPECT_TRUE(Shell_And_Wait(sh, {"-c", "sleep 0.5; echo x > \"$0\"", mark}, 0, 0.0f));
    EXPECT_GE(t.elapsed(), 450);
    EXPECT_TRUE(QFile::exists(mark));
}

TEST_F(Shell_Test, ArgumentsReachTheProgramUnchanged)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out file");
    const QString arg = "a b;$(echo nein)\"'";
    EXPECT_TRUE(Shell_And_Wait(sh, {"-c", "printf '%s' \"$1\" > \"$0\"", out, arg}, 0, 10.0f));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), arg);
}

TEST_F(Shell_Test, TimeOutLeavesTheProgramRunning)
{
    QTemporaryDir dir;
    const QString mark = dir.filePath("spaet");
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Shell_And_Wait(sh, {"-c", "sleep 1.2; echo x > \"$0\"", mark}, 1, 0.3f));
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_FALSE(QFile::exists(mark));
    // Still running: it finishes its work later.
    QElapsedTimer w;
    w.start();
    while (!QFile::exists(mark) && w.elapsed() < 5000) QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(mark));
}

TEST(Shell_And_Wait, ProgramThatCannotStart) { EXPECT_FALSE(Shell_And_Wait("/nonexistent/program", {}, 0, 1.0f)); }

}  // namespace

}  // namespace dienste_test
