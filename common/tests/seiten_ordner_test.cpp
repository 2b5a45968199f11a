// A print job's page folder lives by the lock its run holds: a start keeps
// every folder in use, wherever its run is (another process, another
// process namespace), takes the program's own folders whose run has ended,
// and leaves whatever else stands in the temporary folder.
#include "common/Seiten_Ordner.h"
#include "platform/Os_Sperre.h"
#include "testing/Programm_Lauf.h"
#include "testing/Verlassener_Seitenordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>
#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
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

// Last written at wann (seconds since 1970).
void Datieren(const QString& pfad, int64_t wann)
{
    struct utimbuf t {};
    t.actime = t.modtime = static_cast<time_t>(wann);
    ASSERT_EQ(::utime(QFile::encodeName(pfad).constData(), &t), 0);
}

// What a start takes and what it leaves, case by case: only a folder the
// program made (its lock file bears the folder's mark), whose run has
// ended, that holds nothing but its pages, their writers' new files and
// its lock file, and that was last written more than a day ago, goes; or,
// as old, one whose lock file its run removed, holding nothing but what
// the volume kept of removed files. Young, held, or the user's: it stays.
TEST_F(Seiten_Ordner_Test, AStartTakesOnlyTheProgramsOwnFoldersOfEndedRuns)
{
    enum class Art : uint8_t { Verlassen, Gehalten, Von_Hand };
    struct Fall {
        Art art;
        QString ordner;  // made by hand: its name
        QStringList dateien;
        bool alt;  // last written three days ago, else ten minutes ago
        bool weg;
    };
    const QString seite = QStringLiteral("4711_Seite1.KSEITE");
    const QString sperre = QStringLiteral(".sperre");
    const QString neu = QStringLiteral(".4711_Seite2.KSEITE.korvat-neu000001");
    const Fall fälle[] = {
        // The program's, its run ended a while ago.
        {Art::Verlassen, {}, {neu}, true, true},
        // Its run ended just now, or a run on a slow volume still makes it.
        {Art::Verlassen, {}, {}, false, false},
        // Its run still holds it.
        {Art::Gehalten, {}, {}, true, false},
        // The program's, but the user's file stands beside the pages.
        {Art::Verlassen, {}, {QStringLiteral("Bericht.pdf")}, true, false},
        // Made by hand under the naming, with a lock file nobody holds.
        {Art::Von_Hand, QStringLiteral("Seiten_rechner_cccccc"), {sperre, seite}, true, false},
        {Art::Von_Hand, QStringLiteral("Seiten_rechner_abcDE2"), {seite}, true, false},
        {Art::Von_Hand,
         QStringLiteral("Seiten_rechner_abcDE3"),
         {sperre, seite, QStringLiteral("Bericht.pdf")},
         true,
         false},
        // The earlier naming bears no mark, however old.
        {Art::Von_Hand, QStringLiteral("4711_Seiten_abcDE4"), {seite}, true, false},
        {Art::Von_Hand, QStringLiteral("123_Seiten_rechner_abcDE5"), {}, true, false},
        // The user's own, named alike.
        {Art::Von_Hand, QStringLiteral("2024_Projekt_Kanal1"), {QStringLiteral("Bericht.pdf")}, true, false},
        {Art::Von_Hand, QStringLiteral("Seiten"), {seite}, true, false},
        // Its run removed the lock file and ended while its FUSE or network
        // volume kept copies of what it removed; empty, it is nobody's.
        {Art::Von_Hand,
         QStringLiteral("Seiten_rechner_abcDF1"),
         {QStringLiteral(".fuse_hidden0000000a00000001")},
         true,
         true},
        {Art::Von_Hand,
         QStringLiteral("Seiten_rechner_abcDF2"),
         {QStringLiteral(".nfs00000000001234560000000a")},
         true,
         true},
        {Art::Von_Hand,
         QStringLiteral("Seiten_rechner_abcDF3"),
         {QStringLiteral(".fuse_hidden0000000b00000001")},
         false,
         false},
        {Art::Von_Hand, QStringLiteral("Seiten_rechner_abcDE9"), {}, true, false},
        {Art::Von_Hand,
         QStringLiteral("Seiten_rechner_abcDF4"),
         {QStringLiteral(".fuse_hidden0000000c00000001"), QStringLiteral("Bericht.pdf")},
         true,
         false},
    };
    const int64_t jetzt = static_cast<int64_t>(::time(nullptr));
    std::vector<std::unique_ptr<Seiten_Ordner>> gehalten;
    std::vector<QString> ordner;
    for (const Fall& f : fälle) {
        QString pfad;
        if (f.art == Art::Verlassen) {
            pfad = Verlassener_Seitenordner(Temp(), 1, "Seite");
        } else if (f.art == Art::Gehalten) {
            gehalten.push_back(std::make_unique<Seiten_Ordner>(Temp()));
            pfad = gehalten.back()->Pfad();
        } else {
            pfad = Temp(f.ordner);
            ASSERT_TRUE(QDir().mkpath(pfad));
        }
        ASSERT_TRUE(QFileInfo(pfad).isDir()) << pfad.toStdString();
        for (const QString& d : f.dateien) Schreiben(pfad + u'/' + d);
        const int64_t wann = f.alt ? jetzt - 3 * 24 * 60 * 60 : jetzt - 10 * 60;
        for (const QString& d : QDir(pfad).entryList(QDir::Files | QDir::Hidden)) Datieren(pfad + u'/' + d, wann);
        Datieren(pfad, wann);
        ordner.push_back(pfad);
    }
    // A link to a folder of ended pages (one the user added to), and a
    // file, named like folders.
    ASSERT_TRUE(QFile::link(ordner[3], Temp(QStringLiteral("Seiten_rechner_abcDE7"))));
    Schreiben(Temp(QStringLiteral("Seiten_rechner_abcDE8")));
    const QStringList vorher = Ordner();

    EXPECT_EQ(Seiten_Ordner_Aufräumen(Temp(), jetzt), 3);
    QStringList bleiben = vorher;
    for (std::size_t i = 0; i < ordner.size(); ++i) {
        const Fall& f = fälle[i];
        EXPECT_EQ(QFileInfo::exists(ordner[i]), !f.weg) << ordner[i].toStdString();
        if (f.weg) {
            bleiben.removeAll(QFileInfo(ordner[i]).fileName());
            continue;
        }
        for (const QString& d : f.dateien)
            EXPECT_TRUE(QFileInfo::exists(ordner[i] + u'/' + d)) << (ordner[i] + u'/' + d).toStdString();
    }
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
        // Young, it may still be in the making where locks do not bind.
        EXPECT_EQ(Seiten_Ordner_Aufräumen(Temp()), 0);
        const int64_t jetzt = static_cast<int64_t>(::time(nullptr));
        EXPECT_EQ(Seiten_Ordner_Aufräumen(Temp(), jetzt + 2 * 24 * 60 * 60), 1);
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
