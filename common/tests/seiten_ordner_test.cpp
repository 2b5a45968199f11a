// A print job's page folder lives by the lock its run holds: a start keeps
// every folder in use, wherever its run is (another process, another
// process namespace), takes the program's own folders whose run has ended,
// and leaves whatever else stands in the temporary folder.
#include "common/Seiten_Ordner.h"
#include "platform/Os_Sperre.h"
#include "testing/Programm_Lauf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utime.h>

namespace seiten_ordner_test {

namespace {

void Schreiben(const QString& pfad, const QByteArray& inhalt = "Seite")
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Last changed before this computer's system started.
void Von_Damals(const QString& pfad)
{
    struct utimbuf damals {};
    damals.actime = damals.modtime = 1000000;
    ASSERT_EQ(::utime(QFile::encodeName(pfad).constData(), &damals), 0);
}

class Seiten_Ordner_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Temp(const QString& name = QString()) const
    {
        return name.isEmpty() ? dir.filePath(QStringLiteral("Temp")) : dir.filePath(QStringLiteral("Temp/") + name);
    }
    QStringList Ordner() const
    {
        return QDir(Temp()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// A job's folder: made locked under its naming, the cleanup of any start
// keeps it while it is held, and it goes with its pages when the job ends.
TEST_F(Seiten_Ordner_Test, AFolderInUseStaysAndGoesWithItsJob)
{
    QString pfad;
    {
        const Seiten_Ordner ordner(Temp());
        ASSERT_TRUE(ordner.Gültig());
        pfad = ordner.Pfad();
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("/Temp/Seiten_[A-Za-z0-9.-]+_[A-Za-z0-9]{6}$")).match(pfad).hasMatch())
            << pfad.toStdString();
        int fehler = 0;
        EXPECT_EQ(Os_Sperre::Test(pfad + QStringLiteral("/.sperre"), fehler), Os_Sperre::Probe::Gehalten);
        Schreiben(Seiten_Datei_Name(pfad, 4711, 1));
        EXPECT_EQ(Seiten_Ordner_Aufräumen(Temp()), 0);
        EXPECT_TRUE(QFileInfo::exists(Seiten_Datei_Name(pfad, 4711, 1)));
    }
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_TRUE(Ordner().isEmpty());
}

// What a start takes and what it leaves, case by case: only a folder of the
// program's naming whose run has ended and that holds nothing but its
// pages, their writers' new files and its lock file goes.
TEST_F(Seiten_Ordner_Test, AStartTakesOnlyTheProgramsOwnFoldersOfEndedRuns)
{
    struct Fall {
        QString ordner;
        QStringList dateien;
        bool damals;  // last changed before the system started
        bool weg;
    };
    const QString seite = QStringLiteral("4711_Seite1.KSEITE");
    const Fall fälle[] = {
        // The lock nobody holds: the run has ended.
        {QStringLiteral("Seiten_rechner_abcDE1"),
         {QStringLiteral(".sperre"), seite, QStringLiteral(".4711_Seite2.KSEITE.korvat-neu000001")},
         false,
         true},
        // No lock file: none of the program's, whatever its name.
        {QStringLiteral("Seiten_rechner_abcDE2"), {seite}, true, false},
        // The lock free, but the user's file beside the pages.
        {QStringLiteral("Seiten_rechner_abcDE3"),
         {QStringLiteral(".sperre"), seite, QStringLiteral("Bericht.pdf")},
         false,
         false},
        // The earlier naming, left from before the system started (also
        // without the computer's name, as still earlier versions named it).
        {QStringLiteral("4711_Seiten_abcDE4"), {seite, QStringLiteral(".4711_Seite1.KSEITE.neu77")}, true, true},
        // Changed since the start: a program running now may own it.
        {QStringLiteral("4711_Seiten_abcDE5"), {seite}, false, false},
        // Another computer's.
        {QStringLiteral("4711_Seiten_anderer-rechner_abcDE6"), {seite}, true, false},
        // The user's own, named alike.
        {QStringLiteral("2024_Projekt_Kanal1"), {QStringLiteral("Bericht.pdf")}, true, false},
        {QStringLiteral("2024_Seiten_Kanal2"), {QStringLiteral("Bericht.pdf")}, true, false},
        {QStringLiteral("Seiten"), {seite}, true, false},
        // Its run removed the lock file and ended, or its FUSE or network
        // volume kept copies of what the run removed while it was open.
        {QStringLiteral("Seiten_rechner_abcDE9"), {}, false, true},
        {QStringLiteral("Seiten_rechner_abcDF1"), {QStringLiteral(".fuse_hidden0000000a00000001")}, false, true},
        {QStringLiteral("Seiten_rechner_abcDF2"), {QStringLiteral(".nfs00000000001234560000000a")}, false, true},
        {QStringLiteral("Seiten_rechner_abcDF3"),
         {QStringLiteral(".sperre"), seite, QStringLiteral(".fuse_hidden0000000b00000001")},
         false,
         true},
        // Without the lock file, the user's file beside such a copy.
        {QStringLiteral("Seiten_rechner_abcDF4"),
         {QStringLiteral(".fuse_hidden0000000c00000001"), QStringLiteral("Bericht.pdf")},
         false,
         false},
    };
    for (const Fall& f : fälle) {
        ASSERT_TRUE(QDir().mkpath(Temp(f.ordner)));
        for (const QString& d : f.dateien) Schreiben(Temp(f.ordner + u'/' + d));
        if (f.damals) Von_Damals(Temp(f.ordner));
    }
    // A link to a folder of ended pages, and a file, named like folders.
    ASSERT_TRUE(QFile::link(Temp(QStringLiteral("4711_Seiten_abcDE5")), Temp(QStringLiteral("4712_Seiten_abcDE7"))));
    Schreiben(Temp(QStringLiteral("Seiten_rechner_abcDE8")));
    const QStringList vorher = Ordner();

    EXPECT_EQ(Seiten_Ordner_Aufräumen(Temp()), 6);
    for (const Fall& f : fälle) {
        EXPECT_EQ(QFileInfo::exists(Temp(f.ordner)), !f.weg) << f.ordner.toStdString();
        if (f.weg) continue;
        for (const QString& d : f.dateien)
            EXPECT_TRUE(QFileInfo::exists(Temp(f.ordner + u'/' + d))) << (f.ordner + u'/' + d).toStdString();
    }
    QStringList bleiben = vorher;
    for (const Fall& f : fälle)
        if (f.weg) bleiben.removeAll(f.ordner);
    EXPECT_EQ(Ordner(), bleiben);
}

// The run that holds a folder may be another process, in this process
// namespace or in one of its own (a container, "unshare -p": its process id
// means nothing here, and may be that of another program): the lock is
// seen all the same, in either direction. Killed, its run leaves the
// folder, and the next start takes it.
TEST_F(Seiten_Ordner_Test, AFolderOfARunInAnotherProcessOrNamespaceStays)
{
    {
        QProcess halter;
        halter.start(QStringLiteral(KORVAT_SEITEN_HALTER), {Temp()});
        ASSERT_TRUE(halter.waitForReadyRead(30000));
        const QString pfad = QString::fromLocal8Bit(halter.readAllStandardOutput()).trimmed();
        ASSERT_TRUE(QFileInfo(pfad).isDir()) << pfad.toStdString();
        EXPECT_EQ(Seiten_Ordner_Aufräumen(Temp()), 0);
        EXPECT_TRUE(QFileInfo(pfad).isDir());
        halter.kill();
        ASSERT_TRUE(halter.waitForFinished(30000));
        EXPECT_TRUE(QFileInfo(pfad).isDir());
        EXPECT_EQ(Seiten_Ordner_Aufräumen(Temp()), 1);
        EXPECT_FALSE(QFileInfo::exists(pfad));
    }
    QString warum;
    const QStringList namensraum = Eigener_Namensraum(warum);
    if (namensraum.isEmpty()) GTEST_SKIP() << "unshare --pid ist hier nicht erlaubt: " << warum.toStdString();
    QProcess halter;
    halter.start(namensraum.first(), namensraum.mid(1) << QStringLiteral(KORVAT_SEITEN_HALTER) << Temp());
    ASSERT_TRUE(halter.waitForReadyRead(30000));
    const QString pfad = QString::fromLocal8Bit(halter.readAllStandardOutput()).trimmed();
    ASSERT_TRUE(QFileInfo(pfad).isDir()) << pfad.toStdString();
    EXPECT_EQ(Seiten_Ordner_Aufräumen(Temp()), 0);
    EXPECT_TRUE(QFileInfo(pfad).isDir());
    // A start inside the namespace keeps this process's folder and its own.
    const Seiten_Ordner eigener(Temp());
    ASSERT_TRUE(eigener.Gültig());
    QProcess start;
    start.start(namensraum.first(),
                namensraum.mid(1) << QStringLiteral(KORVAT_SEITEN_HALTER) << QStringLiteral("--aufraeumen") << Temp());
    ASSERT_TRUE(start.waitForFinished(30000));
    EXPECT_EQ(start.readAllStandardOutput().trimmed(), QByteArray("0"));
    EXPECT_TRUE(QFileInfo(eigener.Pfad()).isDir());
    EXPECT_TRUE(QFileInfo(pfad).isDir());
    halter.write("ENDE\n");
    halter.closeWriteChannel();
    ASSERT_TRUE(halter.waitForFinished(30000));
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

}  // namespace

}  // namespace seiten_ordner_test
