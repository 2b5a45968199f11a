/*
 * Checks Grid_Desktop against the running QApplication: the override cursor, the answers drawn
 * from its Quellen, and the clipboard. Cursor and clipboard belong to the whole application, so
 * what one test leaves there reaches the next.
 */
#include "grid/widgets/Grid_Desktop.h"

#include "common/Rueckmeldung.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

namespace desktop_test {

namespace {

TEST(Grid_Desktop, HourglassIsTheOverrideCursorUntilTakenBack)
{
    Grid_Desktop desktop({});
    // Qt stacks override cursors; one left over from elsewhere would spoil the null checks below.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    desktop.Set_Mouse_Pointer(Grid_Zeiger::Sanduhr);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    {
        const Grid_Sanduhr inner(desktop);  // nested work keeps it
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    // The inner guard has ended here, yet the hourglass set before it must still stand.
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    desktop.Set_Mouse_Pointer(Grid_Zeiger::Normal);
    // Null means the stack is empty: the nested guard left no extra entry behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A pointer taken back once too often takes nobody else's cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    desktop.Set_Mouse_Pointer(Grid_Zeiger::Normal);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // Pops the test's own cursor, so the stack ends empty.
    QApplication::restoreOverrideCursor();
}

TEST(Grid_Desktop, AnswersFromTheWindowThatOwnsTheGrids)
{
    Scripted_Rückmeldung feedback;
    Grid_Desktop::Quellen q;
    q.path_temp = QStringLiteral("/tmp/korvat");
    q.massen_datei = [] { return QStringLiteral("/daten/Demo.Massen"); };
    q.column_caption = [](const QString& key) {
        return key == QStringLiteral("HA") ? QStringLiteral("Haltung-Aushub") : QString();
    };
    // Held by address, as the comparison below shows; declared before the desktop, feedback
    // outlives it.
    q.feedback = &feedback;
    Grid_Desktop desktop(q);
    EXPECT_EQ(desktop.Path_Temp(), QStringLiteral("/tmp/korvat"));
    EXPECT_EQ(desktop.Massen_Datei(), QStringLiteral("/daten/Demo.Massen"));
    EXPECT_EQ(desktop.Column_Caption(QStringLiteral("HA")), QStringLiteral("Haltung-Aushub"));
    EXPECT_EQ(&desktop.Feedback(), &feedback);
    EXPECT_TRUE(desktop.Now().isValid());

    // A window without a project or captions: none, but never a null call.
    Grid_Desktop bare({});
    EXPECT_EQ(bare.Massen_Datei(), QString());
    EXPECT_EQ(bare.Column_Caption(QStringLiteral("HA")), QString());
    // Without a feedback source the reference must still lead to an object, one that reports no
    // cancel.
    EXPECT_FALSE(bare.Feedback().Cancel_Requested());
}

TEST(Grid_Desktop, ClipboardTakesThePlainText)
{
    Grid_Desktop desktop({});
    if (!desktop.Set_Clipboard(QStringLiteral("A\tB\r\n1\t2\r\n"))) GTEST_SKIP() << "no clipboard on this platform";
    // Compared whole, so tabs and each CR LF must come back unchanged.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A\tB\r\n1\t2\r\n"));
}

}  // namespace

}  // namespace desktop_test
