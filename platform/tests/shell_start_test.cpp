#include "platform/Prozesse.h"
#include "platform/Shell_Start.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace shell_start_test {

namespace {

// The opener's answer as soon as it has ended: the test waits for its end,
// never for a time.
std::optional<int32_t> Bis_Zum_Ende(Child_Process& opener) { return opener.Exit_Code(true); }

class Desktop_Opener : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A stand-in for the desktop's opener: notes its arguments and its
    // folder, then runs body.
    QString Opener(const QByteArray& body)
    {
        const QString path = dir.filePath(QStringLiteral("xdg-open"));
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

    QTemporaryDir dir;
    // Only named: what becomes of it is the stand-in's answer.
    const QString document = dir.filePath(QStringLiteral("Export (1).CSV"));
};

TEST_F(Desktop_Opener, ItsEndTellsWhetherTheDocumentWasHandedOn)
{
    // xdg-open's exit codes: 0 done, 1 wrong arguments, 2 file missing,
    // 3 no method for the file, 4 the application failed, 5 not readable.
    const struct {
        QByteArray body;
        int32_t result;
    } cases[] = {
        {"exit 0", Shell_Start::Erfolg},
        {"exit 3", Shell_Start::Nicht_Assoziiert},
        {"exit 4", Shell_Start::Nicht_Assoziiert},
        {"exit 1", Shell_Start::Nicht_Assoziiert},
        {"exit 2", Shell_Start::Datei_Fehlt},
        {"exit 5", Shell_Start::Zugriff_Verweigert},
        {"kill -KILL $$", Shell_Start::Nicht_Assoziiert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        Desktop_Shell_Start shell(Opener(c.body), Bis_Zum_Ende);
        int64_t pid = -1;
        EXPECT_EQ(shell.Open_Document(QStringLiteral("open"), document, dir.path(), pid), c.result);
        EXPECT_EQ(pid, 0);  // ended: nothing left to wait for
        // The document as its one argument, the caller's folder as its own.
        EXPECT_EQ(Noted_Text(), QFile::encodeName(document) + "|" + QFile::encodeName(QDir(dir.path()).canonicalPath()) +
                                    "\n");
    }
}

TEST_F(Desktop_Opener, OneStillRunningAfterTheWaitHasTheDocumentAndRunsOn)
{
    Desktop_Shell_Start shell(Opener("exec sleep 600"), [](Child_Process&) { return std::optional<int32_t>(); });
    int64_t pid = 0;
    EXPECT_EQ(shell.Open_Document(QStringLiteral("open"), document, QString(), pid), Shell_Start::Erfolg);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(Process_Exists(pid));  // its handle has gone, the opener has not
    EXPECT_TRUE(Kill_Process(pid));
}

TEST_F(Desktop_Opener, WithoutTheOpenerNoDocumentIsAssociated)
{
    Desktop_Shell_Start shell(dir.filePath(QStringLiteral("fehlt/xdg-open")), Bis_Zum_Ende);
    int64_t pid = -1;
    EXPECT_EQ(shell.Open_Document(QStringLiteral("open"), document, QString(), pid), Shell_Start::Nicht_Assoziiert);
    EXPECT_EQ(pid, 0);
    EXPECT_EQ(shell.Open_Document(QStringLiteral("open"), document, dir.filePath(QStringLiteral("kein Ordner")), pid),
              Shell_Start::Pfad_Fehlt);
}

TEST_F(Desktop_Opener, TheWaitEndsWithTheOpenerOrAtItsBound)
{
    // A bound of nothing: the answer of a running opener is "still running",
    // that of an ended one its exit code.
    Child_Process läuft(Opener("exec sleep 600"), {});
    ASSERT_GT(läuft.Id(), 0);
    EXPECT_EQ(Öffner_Frist(0)(läuft), std::nullopt);
    Kill_Process(läuft.Id());
    EXPECT_EQ(läuft.Exit_Code(true), 128 + 9);
    EXPECT_EQ(Öffner_Frist(0)(läuft), 128 + 9);
}

}  // namespace

}  // namespace shell_start_test
