/*
 * Checks how a file is handed to the desktop or started as a program, how failures are worded, and
 * how long a call waits for what it started. Most tests use Skript_Shell, which starts nothing: it
 * notes each request as one line of text and answers with a result and process id set by the test.
 * Scripted_Messages collects the message boxes, so a test can compare their exact text. One test
 * uses the real Desktop_Shell_Start with a small script as the opener, and there a failure arrives
 * only while the event loop runs.
 */
#include "common/Message.h"
#include "common/Shell.h"
#include "platform/Shell_Start.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace shell_test {

namespace {

// Records what would have been started; what it started has the id
// process_id.
class Skript_Shell : public Shell_Start {
public:
    // The interface passes no arguments for a document, so none are noted. The failure callback is
    // left unnamed and never called; late failures are tested with Desktop_Shell_Start instead.
    int32_t Open_Document(const QString& verb, const QString& file, const QString& folder, int64_t& pid,
                          Öffner_Fehlschlag) override
    {
        calls << QStringLiteral("dokument|") + verb + QLatin1Char('|') + file + QLatin1Char('|') + folder;
        pid = process_id;
        return result;
    }
    // Arguments are joined with '#', so the noted line shows where one ends and the next begins,
    // even if they contain blanks.
    int32_t Start_Program(const QString& program, const QStringList& arguments, const QString& folder,
                          int64_t& pid) override
    {
        calls << QStringLiteral("programm|") + program + QLatin1Char('|') + arguments.join(QLatin1Char('#')) +
                     QLatin1Char('|') + folder;
        pid = process_id;
        return result;
    }
    // Returned by both methods. A test sets another code here to play a desktop that refuses.
    int32_t result = Shell_Start::Erfolg;
    // The id the started document or program gets (0: none to wait for).
    int64_t process_id = 0;
    QStringList calls;
};

class Shell_Execute_Test : public ::testing::Test {
protected:
    // The document has to exist on disk, because a missing file is reported as an error even when
    // the shell would answer Erfolg. Its name has a blank and an umlaut, which must come through
    // unchanged.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        document = dir.filePath(QStringLiteral("Lageplan Süd.pdf"));
        QFile f(document);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    QTemporaryDir dir;
    QString document;
    Skript_Shell shell;
    Scripted_Messages messages;
};

TEST_F(Shell_Execute_Test, DocumentsGoToTheDesktop)
{
    EXPECT_TRUE(Shell_Execute_Wait(shell, messages, QStringLiteral("open"), document, {QStringLiteral("-x")}, QString(),
                                   1, QString(), false));
    // The argument -x is absent from the noted line, and the part after the last bar is empty
    // because no folder was given.
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("dokument|open|") + document + QStringLiteral("|")});
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Shell_Execute_Test, ProgramsAreStartedWithTheirArgumentList)
{
    const QString script = dir.filePath(QStringLiteral("Werkzeug mit Blank.sh"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    // The blank in the first argument and the quotes in the second must arrive untouched, as two
    // list entries: a b#"c". The script itself never runs, since the shell only notes the call.
    EXPECT_TRUE(Shell_Execute_Wait(shell, messages, QStringLiteral("open"), script,
                                   {QStringLiteral("a b"), QStringLiteral("\"c\"")}, dir.path(), 1, QString(), false));
    EXPECT_EQ(shell.calls,
              QStringList{QStringLiteral("programm|") + script + QStringLiteral("|a b#\"c\"|") + dir.path()});
}

TEST_F(Shell_Execute_Test, FailuresAreExplainedInGerman)
{
    struct Fall {
        QString file;
        QString folder;
        int32_t shell_result;
        QString extra;
        QString text;
    };
    // "*" stands for the existing document. The first four cases fail although the shell would
    // report success: a missing file in an existing folder, a file in a missing folder, an empty
    // name, and a missing working folder. The last two get past those checks and fail on the
    // shell's own result: 31 has a text, 0 falls back to "Fehler 0".
    const Fall cases[] = {
        {dir.filePath(QStringLiteral("fehlt.pdf")), QString(), Shell_Start::Erfolg, QString(),
         QStringLiteral("Datei wurde nicht gefunden")},
        {dir.filePath(QStringLiteral("kein/ordner.pdf")), QString(), Shell_Start::Erfolg, QString(),
         QStringLiteral("Pfad wurde nicht gefunden")},
        {QString(), QString(), Shell_Start::Erfolg, QString(), QStringLiteral("Datei wurde nicht gefunden")},
        {QStringLiteral("*"), dir.filePath(QStringLiteral("fehlt")), Shell_Start::Erfolg, QString(),
         QStringLiteral("Pfad wurde nicht gefunden")},
        {QStringLiteral("*"), QString(), 31, QStringLiteral("Bitte installieren Sie einen PDF-Betrachter."),
         QStringLiteral("Datei ist nicht Assoziiert")},
        {QStringLiteral("*"), QString(), 0, QString(), QStringLiteral("Fehler 0")},
    };
    for (const Fall& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The log is emptied for each case, so the size of 1 below counts this case's message
        // alone.
        messages.Clear_Log();
        shell.result = c.shell_result;
        const QString file = c.file == QStringLiteral("*") ? document : c.file;
        EXPECT_FALSE(Shell_Execute_Wait(shell, messages, QStringLiteral("open"), file, {}, c.folder, 1, c.extra, true));
        ASSERT_EQ(messages.Log().size(), 1u);
        // The expected parts come in a fixed order with a blank line between them: heading, error
        // text, the caller's extra hint, quoted path. With 31 the hint about the PDF viewer
        // therefore stands between "Datei ist nicht Assoziiert" and the path.
        QString expected =
            QStringLiteral("Folgender Fehler ist bei der API-Funktion 'ShellExecute' aufgetreten:\r\n\r\n") + c.text;
        if (!c.extra.isEmpty()) expected += QStringLiteral("\r\n\r\n") + c.extra;
        // The file's full path last, where there is a file to name.
        if (!file.isEmpty()) expected += QStringLiteral("\r\n\r\n'") + file + QLatin1Char('\'');
        EXPECT_EQ(messages.Log()[0].prompt, expected);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("API-Fehler"));
        // Only the low byte is compared, so other bits of the style may vary.
        EXPECT_EQ(messages.Log()[0].style & 0xFF, 16);
    }
    EXPECT_EQ(Shell_Error_Text(27), QStringLiteral("Die Datei-Assoziation ist unvollständig"));
    EXPECT_EQ(Shell_Error_Text(32), QStringLiteral("benötigte DLL wurde nicht gefunden"));
    // A code without a text of its own is shown as its number, sign included.
    EXPECT_EQ(Shell_Error_Text(-7), QStringLiteral("Fehler -7"));
}

TEST_F(Shell_Execute_Test, DocumentTheDesktopCannotOpenIsToldWithItsPathHoweverLate)
{
    // The desktop's opener stands in as a script that ends as told; the
    // test runs the event loop until the opener has been seen to end.
    const QString opener = dir.filePath(QStringLiteral("xdg-open"));
    const struct {
        QByteArray end;
        QString text;  // empty: no message
        bool help;     // F1's way (Shell_Open_Document), else an export's
    } cases[] = {
        {"exit 3", QStringLiteral("Datei ist nicht Assoziiert"), false},
        {"exit 3", QStringLiteral("Datei ist nicht Assoziiert"), true},
        {"exit 0", QString(), false},
        {"exit 0", QString(), true},
        // Slower than any wait a caller might allow it: a busy desktop gives
        // up on a PDF only after seconds.
        {"sleep 5; exit 3", QStringLiteral("Datei ist nicht Assoziiert"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end.toStdString() + (c.help ? " (Hilfe)" : " (Export)"));
        QFile f(opener);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + c.end + "\n");
        // Closing writes out the buffered text and ends the write access; Linux can refuse to run
        // a file that is still open for writing.
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        // Made anew for each case, so Watched_Openers counts just this case's opener. It is
        // destroyed at the end of the round, after the wait below has seen the opener end.
        Desktop_Shell_Start desktop(opener);
        messages.Clear_Log();
        const bool opened = c.help ? Shell_Open_Document(desktop, messages, QStringLiteral("open"), document)
                                   : Shell_Execute_Wait(desktop, messages, QStringLiteral("open"), document, {},
                                                        QString(), 1, QString(), false);
        // Handed on; what the desktop makes of it is told when it turns out.
        EXPECT_TRUE(opened);
        // Nothing may be reported yet, not even for an opener that fails at once: the event loop
        // has not run since the start.
        EXPECT_TRUE(messages.Log().empty());
        // qWaitFor keeps processing events, which is what lets the opener's end be noticed. The
        // limit of 60000 ms leaves ample room for the case that sleeps 5 s.
        ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.Watched_Openers() == 0; }, 60000));
        if (c.text.isEmpty()) {
            EXPECT_TRUE(messages.Log().empty());
            continue;
        }
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].prompt,
                  QStringLiteral("Folgender Fehler ist bei der API-Funktion 'ShellExecute' aufgetreten:\r\n\r\n") +
                      c.text + QStringLiteral("\r\n\r\n'") + document + QLatin1Char('\''));
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("API-Fehler"));
        EXPECT_EQ(messages.Log()[0].style & 0xFF, 16);
    }
}

TEST_F(Shell_Execute_Test, WaitingWaitsForTheStartedProcessWithinTheBound)
{
    // Ends after three looks: the call returns then.
    shell.process_id = 4711;
    // Reports the process as running three times and as ended on the fourth look. Each look that
    // finds it running is followed by a pause, which gives 3 pauses but 4 queries, each for id
    // 4711.
    Skript_Takt endet(3);
    ASSERT_TRUE(Shell_Execute_Wait(shell, messages, QStringLiteral("open"), document, {}, QString(), 1, QString(), true,
                                   Shell_Wartezeit_Max_Sekunden, endet));
    EXPECT_EQ(endet.Pausen, 3);
    EXPECT_EQ(endet.Gefragt, std::vector<int64_t>(4, 4711));

    // Does not end within the bound of 1 s: the call returns anyway.
    Skript_Takt läuft(-1);
    // Running into the bound is not a failure: the call still returns true. The bound of 1 s is
    // used up after 10 pauses, so each counts as a tenth of a second.
    ASSERT_TRUE(Shell_Execute_Wait(shell, messages, QStringLiteral("open"), document, {}, QString(), 1, QString(), true,
                                   1, läuft));
    EXPECT_EQ(läuft.Pausen, 10);

    // Without wait, or with nothing started, nothing is looked at.
    Skript_Takt ohne(-1);
    // The same Skript_Takt serves both calls, so its empty query list at the end covers the call
    // without wait and the one with process id 0.
    ASSERT_TRUE(Shell_Execute_Wait(shell, messages, QStringLiteral("open"), document, {}, QString(), 1, QString(),
                                   false, 1, ohne));
    shell.process_id = 0;
    ASSERT_TRUE(Shell_Execute_Wait(shell, messages, QStringLiteral("open"), document, {}, QString(), 1, QString(), true,
                                   1, ohne));
    EXPECT_TRUE(ohne.Gefragt.empty());
    EXPECT_TRUE(messages.Log().empty());
}

}  // namespace

}  // namespace shell_test
