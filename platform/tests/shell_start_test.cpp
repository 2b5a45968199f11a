#include "platform/Prozesse.h"
#include "platform/Shell_Start.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>

namespace shell_start_test {

namespace {

// Runs the event loop until done holds or a generous bound has passed: the
// test waits for what it looks for, never for a time.
bool Bis(const std::function<bool()>& done) { return QTest::qWaitFor(done, 60000); }

// True while the process is there at all, a zombie included: one reaped is gone.
bool Gibt_Es(int64_t id) { return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM; }

class Desktop_Opener : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A stand-in for the desktop's opener: notes its arguments and its
    // folder, then runs body.
    QString Opener(const QByteArray& body, const QString& name = QStringLiteral("xdg-open"))
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\nprintf '%s|' \"$@\" > '" + QFile::encodeName(Noted()) + "'\npwd >> '" +
                QFile::encodeName(Noted()) + "'\n" + body + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    QString Noted() const { return dir.filePath(QStringLiteral("aufgerufen.txt")); }
    QByteArray Noted_Text() const
    {
        QFile f(Noted());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A body that goes on until the test creates the file Stop(), then ends with code.
    QByteArray Bis_Stop(int code) const
    {
        return "while [ ! -e '" + QFile::encodeName(Stop()) + "' ]; do sleep 0.05; done\nexit " +
               QByteArray::number(code);
    }
    QString Stop() const { return dir.filePath(QStringLiteral("stop")); }
    void Anhalten() const
    {
        QFile f(Stop());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    // Only named: what becomes of it is the stand-in's answer.
    const QString document = dir.filePath(QStringLiteral("Export (1).CSV"));
};

TEST_F(Desktop_Opener, ItsEndTellsWhetherTheDesktopFailed)
{
    // xdg-open's exit codes: 0 done, 1 wrong arguments, 2 file missing,
    // 3 no method for the file, 4 the application failed, 5 not readable.
    const struct {
        QByteArray body;
        std::optional<int32_t> told;  // nothing: no failure
    } cases[] = {
        {"exit 0", std::nullopt},
        {"exit 3", Shell_Start::Nicht_Assoziiert},
        {"exit 4", Shell_Start::Nicht_Assoziiert},
        {"exit 1", Shell_Start::Nicht_Assoziiert},
        {"exit 2", Shell_Start::Datei_Fehlt},
        {"exit 5", Shell_Start::Zugriff_Verweigert},
        {"kill -KILL $$", Shell_Start::Nicht_Assoziiert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        Desktop_Shell_Start shell(Opener(c.body));
        std::vector<int32_t> told;
        int64_t pid = 0;
        // Handed on at once: what the desktop makes of it comes later.
        EXPECT_EQ(shell.Open_Document(QStringLiteral("open"), document, dir.path(), pid,
                                      [&told](int32_t r) { told.push_back(r); }),
                  Shell_Start::Erfolg);
        EXPECT_GT(pid, 0);
        EXPECT_TRUE(told.empty());
        ASSERT_TRUE(Bis([&] { return shell.Watched_Openers() == 0; }));
        EXPECT_EQ(told, c.told ? std::vector<int32_t>{*c.told} : std::vector<int32_t>{});
        EXPECT_FALSE(Gibt_Es(pid));  // reaped, no zombie left
        // The document as its one argument, the caller's folder as its own.
        EXPECT_EQ(Noted_Text(),
                  QFile::encodeName(document) + "|" + QFile::encodeName(QDir(dir.path()).canonicalPath()) + "\n");
    }
}

TEST_F(Desktop_Opener, OneThatRunsOnIsNoFailureNorIsItsOrdinaryEnd)
{
    Desktop_Shell_Start shell(Opener(Bis_Stop(0)));
    int told = 0;
    int64_t pid = 0;
    ASSERT_EQ(shell.Open_Document(QStringLiteral("open"), document, QString(), pid, [&told](int32_t) { ++told; }),
              Shell_Start::Erfolg);
    ASSERT_GT(pid, 0);
    // A second opener that fails beside it is told; the running one is not.
    Desktop_Shell_Start other(Opener("exit 3", QStringLiteral("anderer")));
    int other_told = 0;
    int64_t other_pid = 0;
    other.Open_Document(QStringLiteral("open"), document, QString(), other_pid, [&](int32_t) { ++other_told; });
    ASSERT_TRUE(Bis([&] { return other_told == 1; }));
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(Process_Exists(pid));
    EXPECT_EQ(shell.Watched_Openers(), 1);

    // The application closes the document: the opener ends well, nothing to tell.
    Anhalten();
    ASSERT_TRUE(Bis([&] { return shell.Watched_Openers() == 0; }));
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(Gibt_Es(pid));
}

TEST_F(Desktop_Opener, OneStillWatchedWhenTheShellGoesRunsOnUntoldAndIsReaped)
{
    int told = 0;
    int64_t pid = 0;
    {
        Desktop_Shell_Start shell(Opener(Bis_Stop(3)));
        ASSERT_EQ(shell.Open_Document(QStringLiteral("open"), document, QString(), pid, [&told](int32_t) { ++told; }),
                  Shell_Start::Erfolg);
    }
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(Process_Exists(pid));
    Anhalten();
    // Its end is reaped by a waiter of its own; nothing is told to a caller
    // whose shell has gone.
    EXPECT_TRUE(Bis([pid] { return !Gibt_Es(pid); }));
    EXPECT_EQ(told, 0);
}

TEST_F(Desktop_Opener, WithoutTheOpenerNoDocumentIsAssociated)
{
    Desktop_Shell_Start shell(dir.filePath(QStringLiteral("fehlt/xdg-open")));
    int told = 0;
    int64_t pid = -1;
    EXPECT_EQ(shell.Open_Document(QStringLiteral("open"), document, QString(), pid, [&told](int32_t) { ++told; }),
              Shell_Start::Nicht_Assoziiert);
    EXPECT_EQ(pid, 0);
    EXPECT_EQ(shell.Open_Document(QStringLiteral("open"), document, dir.filePath(QStringLiteral("kein Ordner")), pid,
                                  [&told](int32_t) { ++told; }),
              Shell_Start::Pfad_Fehlt);
    // Told by the result only, never a second time.
    EXPECT_EQ(shell.Watched_Openers(), 0);
    EXPECT_EQ(told, 0);
}

}  // namespace

}  // namespace shell_start_test
