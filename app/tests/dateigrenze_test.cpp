// The built programs without a window under a file size limit, and what a
// run that ended unexpectedly left, at the next start.
#include "common/Umgebung.h"
#include "project/Exit_Codes.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/Programm_Lauf.h"
#include "testing/Projekt_Generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dateigrenze_test {

namespace {

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every entry below ordner, hidden ones too, relative to it.
QStringList Alles(const QString& ordner)
{
    QStringList namen;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) namen << QDir(ordner).relativeFilePath(it.next());
    namen.sort();
    return namen;
}

class Lauf_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString Pfad(const QString& name) const { return dir.filePath(name); }
    QString Uvo() const { return Pfad(QStringLiteral("uvo")); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("projekt"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Material.txt"),
                                Pfad(QStringLiteral("projekt/Material.txt"))));
    }

    // A generated project with pipes of the shipped catalogue.
    QString Projekt_Datei(int32_t stränge, int32_t haltungen)
    {
        Projekt p;
        p.Vorgabe_Parameter = Vorgabe_Eingebaut();
        EXPECT_TRUE(Mitgelieferten_Katalog_Laden(p));
        Projekt_Erzeugen(p, {stränge, haltungen, 7, true});
        const QString pfad = Pfad(QStringLiteral("projekt/p.Massen"));
        p.Massen_Datei = pfad;
        Schreiben(pfad, Projektdatei_Text(p, Projektdatei_Ansicht{}, QStringLiteral("2018.0")));
        return pfad;
    }
};

}  // namespace

// Under a file size limit of 4 KiB ("ulimit -f 4"), which the test sets for
// the program alone and with SIGXFSZ as the system leaves it (a program that
// did not ignore it would end by it, without a word): the batch run and each
// command of korvat_export tell the limit as a full volume, end with the
// code of a full volume, leave the old file byte for byte and leave nothing
// partial, neither beside it nor in the state folder.
TEST_F(Lauf_Test, UnterDateigrenzeDerGrundDerCodeUndNichtsHalbes)
{
    constexpr rlim_t Grenze = 4096;
    const QString projekt = Projekt_Datei(4, 15);
    ASSERT_GT(QFileInfo(projekt).size(), qint64(Grenze));
    const QString ausgabe = Pfad(QStringLiteral("projekt/Export/aus"));
    for (const char* endung : {".tsv", ".pdf", ".D11"})
        Schreiben(ausgabe + QString::fromLatin1(endung), "alte Ausgabe");
    struct Fall {
        const char* name;
        const char* programm;
        QStringList argumente;
        QString alt;  // the file that must stay as it was
    };
    const Fall fälle[] = {
        {"Stapellauf", KORVAT1610_EXE, {projekt, QStringLiteral("-CALC")}, projekt},
        {"liste",
         KORVAT_EXPORT_EXE,
         {QStringLiteral("liste"), projekt, QStringLiteral("0"), ausgabe + ".tsv"},
         ausgabe + ".tsv"},
        {"seiten",
         KORVAT_EXPORT_EXE,
         {QStringLiteral("seiten"), projekt, QStringLiteral("5"), ausgabe + ".pdf"},
         ausgabe + ".pdf"},
        {"da11", KORVAT_EXPORT_EXE, {QStringLiteral("da11"), projekt, ausgabe + ".D11"}, ausgabe + ".D11"},
    };
    const QStringList vorher = Alles(Pfad(QStringLiteral("projekt")));
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const QByteArray alt = Inhalt(f.alt);
        const Programm_Lauf l = Programm_Starten_Im_Kind(QString::fromUtf8(f.programm), f.argumente, Uvo(), Grenze);
        const std::string fehler = l.Fehler.toStdString();
        EXPECT_EQ(l.Signal, 0) << fehler;
        EXPECT_EQ(l.Code, Exit_Speichern) << fehler;
        EXPECT_TRUE(
            QString::fromUtf8(l.Fehler).contains(QStringLiteral("überschreitet die größte erlaubte Dateigröße")))
            << fehler;
        EXPECT_EQ(Inhalt(f.alt), alt);
        EXPECT_EQ(Alles(Pfad(QStringLiteral("projekt"))), vorher);
        EXPECT_EQ(Alles(Uvo() + QStringLiteral("/Temp")), QStringList());
        for (const QString& n : Alles(Uvo())) EXPECT_FALSE(n.contains(QStringLiteral(".neu"))) << n.toStdString();
    }
}

// A run that ended unexpectedly (killed, or by the power) leaves what it
// was writing, named as the program names it; the next start clears what
// no running process holds: beside the project the save's new file, the
// one writer's hidden new files (there and in the Export folder) and the
// lock's side file, in the state folder the writer's new files and the
// page folder of the ended process. A file another writer still holds, the
// page folder of a process that runs and one of another computer stay.
TEST_F(Lauf_Test, ResteEinesBeendetenLaufsGehenBeimNaechstenStart)
{
    const QString projekt = Projekt_Datei(1, 2);
    const QString temp = Uvo() + QStringLiteral("/Temp");
    // A process that has ended.
    const pid_t beendet = ::fork();
    ASSERT_GE(beendet, 0);
    if (beendet == 0) ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(beendet, &status, 0), beendet);
    // The page folders as this process would name its own.
    const QString eigener = Prozess_Ordner_Vorlage(temp, QStringLiteral("Seiten"));
    const QString vor = temp + u'/' + QString::number(QCoreApplication::applicationPid()) + u'_';
    ASSERT_TRUE(eigener.startsWith(vor));
    const auto seiten_ordner = [&](const QString& id, const QString& zeichen) {
        return temp + u'/' + id + u'_' + eigener.mid(vor.size()).replace(QStringLiteral("XXXXXX"), zeichen);
    };
    const QString toter = seiten_ordner(QString::number(beendet), QStringLiteral("abcDE1"));
    const QString lebender =
        seiten_ordner(QString::number(QCoreApplication::applicationPid()), QStringLiteral("ghiJK2"));
    const QString fremder = temp + u'/' + QString::number(beendet) + QStringLiteral("_Seiten_anderer-rechner_mnoPQ3");
    const QStringList weg = {
        projekt + QStringLiteral(".neu123456"),
        Pfad(QStringLiteral("projekt/.p.Def.neu654321")),
        Pfad(QStringLiteral("projekt/Export/.aus.tsv.neu42")),
        projekt + QStringLiteral("_LOCK"),
        Uvo() + QStringLiteral("/.Fenster.ini.neu7"),
        toter + u'/' + QString::number(beendet) + QStringLiteral("_Seite1.KSEITE"),
        // As earlier versions named the page folder.
        temp + u'/' + QString::number(beendet) + QStringLiteral("_Seiten_stUVW4/Seite"),
    };
    for (const QString& p : weg) Schreiben(p, "halb");
    const QStringList bleiben = {
        lebender + QStringLiteral("/Seite"),
        fremder + QStringLiteral("/Seite"),
        Pfad(QStringLiteral("projekt/.q.Def.neu777")),
        Pfad(QStringLiteral("projekt/Notiz.neu1")),
    };
    for (const QString& p : bleiben) Schreiben(p, "da");
    // A writer of another instance that still writes holds its new file.
    const int gehalten = ::open(QFile::encodeName(bleiben[2]).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(gehalten, 0);
    ASSERT_EQ(::flock(gehalten, LOCK_EX | LOCK_NB), 0);

    const Programm_Lauf l = Programm_Starten(QStringLiteral(KORVAT1610_EXE), {projekt, QStringLiteral("-CALC")}, Uvo());
    ::close(gehalten);
    EXPECT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
    for (const QString& p : weg) EXPECT_FALSE(QFileInfo::exists(p)) << p.toStdString();
    EXPECT_FALSE(QFileInfo::exists(toter));
    for (const QString& p : bleiben) EXPECT_EQ(Inhalt(p), "da") << p.toStdString();
}

}  // namespace dateigrenze_test
