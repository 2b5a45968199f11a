// The project's side files as the volume holds them now: an output is
// refused as one of them only where it is, and a save log that a view's
// cache still shows after it went is simply new.
#include "project/Projekt_Speichern.h"
#include "project/Seitendateien.h"
#include "testing/Fuse_Sicht.h"
#include "testing/Zwischenspeicher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace seitendateien_test {

namespace {

void Anlegen(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray Gelesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An output that is another name of a side file (the same inode) is that
// side file and refused; once the side file went through another path, a
// view's cache still shows it with that inode, but the output is no side
// file any more and may be written.
TEST(Seitendateien, EineAusgabeIstNurEineBegleitdateiWoDerDatenträgerSieNochHat)
{
    QTemporaryDir dir;
    const QString projekt = dir.filePath(QStringLiteral("P.Massen"));
    const QString protokoll = dir.filePath(QStringLiteral("P.Protokoll"));
    const QString ausgabe = dir.filePath(QStringLiteral("out.tsv"));
    Anlegen(projekt, "[File]\r\n");
    Anlegen(protokoll, "TESTER 01.01.2024 10:00:00\r\n");
    ASSERT_EQ(::link(QFile::encodeName(protokoll).constData(), QFile::encodeName(ausgabe).constData()), 0);
    EXPECT_TRUE(Ist_Projekt_Oder_Seitendatei(ausgabe, projekt));
    EXPECT_FALSE(Ausgabe_Verweigert_Weil(ausgabe, projekt, QString()).isEmpty());
    Zwischenspeicher cache;
    cache.Merken(protokoll);
    ASSERT_TRUE(QFile::remove(protokoll));
    EXPECT_FALSE(Ist_Projekt_Oder_Seitendatei(ausgabe, projekt));
    EXPECT_EQ(Ausgabe_Verweigert_Weil(ausgabe, projekt, QString()), QString());
    EXPECT_GT(cache.Gelogen(), 0);
}

// The save log went between the look and its reading (another run's save
// replaced it, or a view's cache showed it from before): the line goes into
// a new log, and nothing is told.
TEST(Seitendateien, EinProtokollDasZwischenBlickUndÖffnenGingIstNeu)
{
    QTemporaryDir dir;
    const QString projekt = dir.filePath(QStringLiteral("P.Massen"));
    const QString protokoll = dir.filePath(QStringLiteral("P.Protokoll"));
    Anlegen(projekt, "[File]\r\n");
    Anlegen(protokoll, "ALT 01.01.2024 10:00:00\r\n");
    Zwischenspeicher cache;
    cache.Merken(protokoll);
    ASSERT_TRUE(QFile::remove(protokoll));
    EXPECT_EQ(Protokoll_Anhängen(projekt, QStringLiteral("NEU 02.01.2024 11:00:00")), QString());
    EXPECT_EQ(Gelesen(protokoll), "NEU 02.01.2024 11:00:00\r\n");
    EXPECT_GT(cache.Gelogen(), 0);
}

// The same through a real FUSE view with its caches (bindfs): the save log
// was seen through the view, then went through the folder's own path, and
// its inode now belongs to an output; the view still shows the log.
TEST(Seitendateien, DurchDieSichtGiltWasDerDatenträgerHat)
{
    Durch_Fuse_Sicht([](const QString& echt, const QString& sicht) {
        Anlegen(echt + QStringLiteral("/P.Massen"), "[File]\r\n");
        Anlegen(echt + QStringLiteral("/P.Protokoll"), "ALT 01.01.2024 10:00:00\r\n");
        const QString projekt = sicht + QStringLiteral("/P.Massen");
        const QString protokoll = sicht + QStringLiteral("/P.Protokoll");
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(protokoll).constData(), &st), 0);
        ASSERT_EQ(::link(QFile::encodeName(echt + QStringLiteral("/P.Protokoll")).constData(),
                         QFile::encodeName(echt + QStringLiteral("/out.tsv")).constData()),
                  0);
        ASSERT_TRUE(QFile::remove(echt + QStringLiteral("/P.Protokoll")));
        EXPECT_EQ(::stat(QFile::encodeName(protokoll).constData(), &st), 0) << "the view's cache shows it";
        EXPECT_FALSE(Ist_Projekt_Oder_Seitendatei(sicht + QStringLiteral("/out.tsv"), projekt));
        EXPECT_EQ(Protokoll_Anhängen(projekt, QStringLiteral("NEU 02.01.2024 11:00:00")), QString());
        EXPECT_EQ(Gelesen(echt + QStringLiteral("/P.Protokoll")), "NEU 02.01.2024 11:00:00\r\n");
    });
}

}  // namespace

}  // namespace seitendateien_test
