// The built programs without a window under a file size limit, beside each
// other on the projects of one folder, and what a run that ended
// unexpectedly left, at the next start: a run's open clears what ended runs
// left, never what another run is writing; every lock's side file names who
// holds it; standard output and error are checked as any other output.
#include "common/Ini.h"
#include "common/Seiten_Ordner.h"
#include "project/Exit_Codes.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "platform/Ausgabe_Datei.h"
#include "testing/Programm_Lauf.h"
#include "testing/Verlassener_Seitenordner.h"
#include "testing/Projekt_Generator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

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
    QString Projekt_Datei(int32_t stränge, int32_t haltungen, const QString& name = QStringLiteral("p.Massen"))
    {
        Projekt p;
        p.Vorgabe_Parameter = Vorgabe_Eingebaut();
        EXPECT_TRUE(Mitgelieferten_Katalog_Laden(p));
        Projekt_Erzeugen(p, {stränge, haltungen, 7, true});
        const QString pfad = Pfad(QStringLiteral("projekt/") + name);
        p.Massen_Datei = pfad;
        Schreiben(pfad, Projektdatei_Text(p, Projektdatei_Ansicht{}, QStringLiteral("2018.0")));
        return pfad;
    }

    // A script that runs the given call and keeps its exit code in code_datei.
    QString Skript(const QString& name, const QStringList& aufruf, const QString& code_datei)
    {
        const QString pfad = Pfad(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray text = "#!/bin/sh\n";
        for (const QString& teil : aufruf) text += '\'' + QFile::encodeName(teil) + "' ";
        text += "2> '" + QFile::encodeName(code_datei) + ".err'\necho $? > '" + QFile::encodeName(code_datei) + "'\n";
        f.write(text);
        f.close();
        EXPECT_TRUE(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return pfad;
    }

#ifdef KORVAT_EXPORT_EINGRIFF_EXE
    Programm_Lauf Export_Mit_Eingriff(const QString& eingriff, const QStringList& argumente)
    {
        qputenv("KORVAT_AUSGABE_EINGRIFF", eingriff.toUtf8());
        const Programm_Lauf l = Programm_Starten(QStringLiteral(KORVAT_EXPORT_EINGRIFF_EXE), argumente, Uvo());
        qunsetenv("KORVAT_AUSGABE_EINGRIFF");
        return l;
    }
#endif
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
        for (const QString& n : Alles(Uvo()))
            EXPECT_FALSE(n.contains(QStringLiteral(".neu")) || n.contains(QStringLiteral("-neu"))) << n.toStdString();
    }
}

namespace {

// Last written two days ago.
void Älter_Machen(const QString& pfad)
{
    struct utimbuf t {};
    t.actime = t.modtime = ::time(nullptr) - 2 * 24 * 60 * 60;
    ASSERT_EQ(::utime(QFile::encodeName(pfad).constData(), &t), 0);
}

}  // namespace

// A run that ended unexpectedly (killed, or by the power) leaves what it
// was writing, named and marked as the program names and marks it; a start
// a day later clears what no running process holds: beside the project the
// save's new file, the one writer's hidden new files (there and in the
// Export folder) and the lock's side file, in the state folder the writer's
// new files and the page folder whose lock nobody holds. A file another
// writer still holds, a page folder whose lock another process holds, one
// of the earlier naming (it bears no mark), what the user made, named
// however (also as the program names its new files), stay.
TEST_F(Lauf_Test, ResteEinesBeendetenLaufsGehenBeimNächstenStart)
{
    const QString projekt = Projekt_Datei(1, 2);
    const QString temp = Uvo() + QStringLiteral("/Temp");
    ASSERT_TRUE(QDir().mkpath(temp));
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("projekt/Export"))));
    const QString toter = Verlassener_Seitenordner(temp, 2, "halb");
    ASSERT_TRUE(QFileInfo(toter).isDir()) << toter.toStdString();
    const QString lebender = temp + QStringLiteral("/Seiten_rechner_ghiJK2");
    const QString früherer = temp + QStringLiteral("/4711_Seiten_stUVW4");
    // The program's new files, left a day ago; one of them a writer of
    // another instance still holds.
    QStringList weg;
    std::vector<int> gehalten;
    QString gehaltener_rest;
    for (const QString& ziel :
         {projekt, Pfad(QStringLiteral("projekt/p.Def")), Pfad(QStringLiteral("projekt/Export/aus.tsv")),
          Uvo() + QStringLiteral("/Fenster.ini"), Pfad(QStringLiteral("projekt/q.Def"))}) {
        QString name;
        const int fd = Ausgabe_Neu_Anlegen(ziel, name);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "halb", 4), 4);
        Älter_Machen(name);
        if (ziel.endsWith(QStringLiteral("q.Def"))) {
            gehalten.push_back(fd);
            gehaltener_rest = name;
        } else {
            ::close(fd);
            weg << name;
        }
    }
    Schreiben(projekt + QStringLiteral("_LOCK"), "halb");
    weg << projekt + QStringLiteral("_LOCK");
    for (const QString& d : QDir(toter).entryList(QDir::Files | QDir::Hidden)) {
        weg << toter + u'/' + d;
        Älter_Machen(toter + u'/' + d);
    }
    Älter_Machen(toter);
    const QString früher_fremd = temp + QStringLiteral("/4711_Seiten_anderer-rechner_mnoPQ3");
    const QStringList bleiben = {
        lebender + QStringLiteral("/.sperre"),
        lebender + QStringLiteral("/4711_Seite1.KSEITE"),
        früherer + QStringLiteral("/4711_Seite1.KSEITE"),
        früher_fremd + QStringLiteral("/4711_Seite1.KSEITE"),
        Pfad(QStringLiteral("projekt/.") + QFileInfo(projekt).fileName() + QStringLiteral(".korvat-neu123456")),
        Pfad(QStringLiteral("projekt/Export/.liste.tsv.korvat-neu111111")),
        Pfad(QStringLiteral("projekt/.notes.txt.korvat-neu000001")),
        Pfad(QStringLiteral("projekt/Notiz.neu1")),
        projekt + QStringLiteral(".neu20240115"),
        Pfad(QStringLiteral("projekt/.Notiz.txt.neu5")),
        Pfad(QStringLiteral("projekt/Export/.Tabelle.csv.neu7")),
        temp + QStringLiteral("/2024_Projekt_Kanal1/Bericht.pdf"),
        temp + QStringLiteral("/Seiten_rechner_Kanal2/Bericht.pdf"),
        temp + QStringLiteral("/Seiten_rechner_cccccc/4711_Seite1.KSEITE"),
        temp + QStringLiteral("/4713_Seiten_Kanal3/Bericht.pdf"),
        temp + QStringLiteral("/.Liste.csv.neu12"),
    };
    for (const QString& p : bleiben) {
        Schreiben(p, "da");
        Älter_Machen(p);
    }
    for (const QString& ordner : {früherer, früher_fremd, temp + QStringLiteral("/4713_Seiten_Kanal3"),
                                  temp + QStringLiteral("/Seiten_rechner_cccccc"), lebender})
        Älter_Machen(ordner);
    // A print of another process holds its page folder.
    gehalten.push_back(::open(QFile::encodeName(bleiben[0]).constData(), O_RDWR | O_CLOEXEC));
    ASSERT_GE(gehalten.back(), 0);
    ASSERT_EQ(::flock(gehalten.back(), LOCK_EX | LOCK_NB), 0);

    const Programm_Lauf l = Programm_Starten(QStringLiteral(KORVAT1610_EXE), {projekt, QStringLiteral("-CALC")}, Uvo());
    for (const int fd : gehalten) ::close(fd);
    EXPECT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
    for (const QString& p : weg) EXPECT_FALSE(QFileInfo::exists(p)) << p.toStdString();
    EXPECT_FALSE(QFileInfo::exists(toter));
    for (const QString& p : bleiben) EXPECT_EQ(Inhalt(p), "da") << p.toStdString();
    EXPECT_EQ(Inhalt(gehaltener_rest), "halb");
}

#ifdef KORVAT_EXPORT_EINGRIFF_EXE
// The gap made certain: an export's writer has made its new file but not
// yet locked it when a batch run of another project of the folder opens
// that project and clears what ended runs left in the folder and its
// Export folder. The export is written all the same, and the batch run
// saves its project.
TEST_F(Lauf_Test, EinSchreiberVorSeinerSperreVerliertNichtsAnEinenLaufDaneben)
{
    const QString a = Projekt_Datei(2, 4, QStringLiteral("A.Massen"));
    const QString b = Projekt_Datei(2, 4, QStringLiteral("B.Massen"));
    const QString ausgabe = Pfad(QStringLiteral("projekt/Export/a.csv"));
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("projekt/Export"))));
    const QString code = Pfad(QStringLiteral("b.code"));
    const QString skript =
        Skript(QStringLiteral("b.sh"), {QStringLiteral(KORVAT1610_EXE), b, QStringLiteral("-CALC")}, code);
    const QByteArray b_vorher = Inhalt(b);
    const Programm_Lauf l = Export_Mit_Eingriff(QStringLiteral("vor_sperren!") + skript,
                                                {QStringLiteral("liste"), a, QStringLiteral("0"), ausgabe});
    EXPECT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
    EXPECT_TRUE(Inhalt(ausgabe).startsWith("Zeile\t")) << Inhalt(ausgabe).left(200).toStdString();
    EXPECT_EQ(Inhalt(code).trimmed(), QByteArray("0"));
    EXPECT_NE(Inhalt(b), b_vorher);
    EXPECT_TRUE(QDir(Pfad(QStringLiteral("projekt/Export")))
                    .entryList(QDir::Files | QDir::Hidden)
                    .filter(QStringLiteral("korvat-neu"))
                    .isEmpty());
}
#endif

// Exports and batch runs of other projects of one folder, four at a time
// over a number of rounds: each ends with 0.
TEST_F(Lauf_Test, ExporteUndStapellaeufeEinesOrdnersScheiternNichtAneinander)
{
    const QString e1 = Projekt_Datei(2, 4, QStringLiteral("E1.Massen")),
                  e2 = Projekt_Datei(2, 4, QStringLiteral("E2.Massen"));
    const QString b1 = Projekt_Datei(2, 4, QStringLiteral("B1.Massen")),
                  b2 = Projekt_Datei(2, 4, QStringLiteral("B2.Massen"));
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("projekt/Export"))));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("KORVAT_UVO_DIR"), Uvo());
    for (int runde = 0; runde < 8; ++runde) {
        SCOPED_TRACE(runde);
        std::vector<std::unique_ptr<QProcess>> läufe;
        const auto starten = [&](const QString& programm, const QStringList& argumente) {
            läufe.push_back(std::make_unique<QProcess>());
            läufe.back()->setProcessEnvironment(umgebung);
            läufe.back()->start(programm, argumente);
        };
        for (const QString& e : {e1, e2})
            starten(QStringLiteral(KORVAT_EXPORT_EXE),
                    {QStringLiteral("liste"), e, QStringLiteral("0"),
                     Pfad(QStringLiteral("projekt/Export/r_") + QFileInfo(e).baseName() + QStringLiteral(".csv"))});
        for (const QString& b : {b1, b2}) starten(QStringLiteral(KORVAT1610_EXE), {b, QStringLiteral("-CALC")});
        for (auto& p : läufe) {
            ASSERT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
    }
}

#ifdef KORVAT_EXPORT_EINGRIFF_EXE
// korvat_export's lock names its user and computer, as every instance's
// does: a batch run it keeps out says who holds the project.
TEST_F(Lauf_Test, DieSperreEinesExportsNenntBenutzerUndRechner)
{
    const QString a = Projekt_Datei(2, 4, QStringLiteral("A.Massen"));
    const QString code = Pfad(QStringLiteral("a.code"));
    const QString skript =
        Skript(QStringLiteral("a.sh"), {QStringLiteral(KORVAT1610_EXE), a, QStringLiteral("-CALC")}, code);
    const QByteArray benutzer = qgetenv("USER");
    qputenv("USER", "planer");
    const Programm_Lauf l =
        Export_Mit_Eingriff(QStringLiteral("angelegt!") + skript,
                            {QStringLiteral("liste"), a, QStringLiteral("0"), Pfad(QStringLiteral("a.tsv"))});
    qputenv("USER", benutzer);
    EXPECT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
    EXPECT_EQ(Inhalt(code).trimmed(), QByteArray::number(Exit_Gesperrt));
    const QString gesagt = QString::fromUtf8(Inhalt(code + QStringLiteral(".err")));
    EXPECT_TRUE(gesagt.contains(QStringLiteral("Benutzer: PLANER"))) << gesagt.toStdString();
    EXPECT_TRUE(gesagt.contains(QStringLiteral("Computername: ") + QSysInfo::machineHostName()))
        << gesagt.toStdString();
}
#endif

// Standard output and error are outputs as well: what cannot be written to
// them ends the run with 6 where it would have ended as done, as Unix tools
// end; standard output's reason goes to standard error. An output file
// written before (the pages' PDF, whose name seiten then reports) stands
// whole all the same, as the help says.
TEST_F(Lauf_Test, UnschreibbareStandardkanäleEndenMitSechs)
{
    if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "/dev/full fehlt";
    // A section whose material the catalogue lacks: the batch run names it
    // on standard error and would end with 9.
    const QString a = Projekt_Datei(2, 4, QStringLiteral("A.Massen"));
    {
        Ini_Text text;
        ASSERT_TRUE(text.Load(a));
        text.Set(QStringLiteral("Strang_1_Haltung 2"), QStringLiteral("Material"), QStringLiteral("XYZ"));
        ASSERT_TRUE(text.Save(a));
    }
    const QString d83 = Pfad(QStringLiteral("a.D83"));
    {
        QFile f(d83);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("11 1\r\n12Kanalbau\r\n11 1 2\r\n12Graeben\r\n21 1 2 3\r\n25Aushub\r\n");
    }
    const QString pdf = Pfad(QStringLiteral("a.pdf"));
    struct Fall {
        const char* name;
        QString programm;
        QStringList argumente;
        bool ausgabe_voll;  // else standard error
        int code_sonst;
        QString datei;  // the output file the command writes first; empty: none
    };
    const Fall fälle[] = {
        {"Stapellauf", QStringLiteral(KORVAT1610_EXE), {a, QStringLiteral("-CALC")}, false, Exit_Mit_Lücken, {}},
        {"d83", QStringLiteral(KORVAT_EXPORT_EXE), {QStringLiteral("d83"), d83}, true, Exit_OK, {}},
        {"Hilfe", QStringLiteral(KORVAT_EXPORT_EXE), {QStringLiteral("--help")}, true, Exit_OK, {}},
        {"seiten",
         QStringLiteral(KORVAT_EXPORT_EXE),
         {QStringLiteral("seiten"), a, QStringLiteral("1"), pdf},
         true,
         Exit_Mit_Lücken,
         pdf},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        for (const bool voll : {false, true}) {
            if (!f.datei.isEmpty()) QFile::remove(f.datei);
            QProcess p;
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            umgebung.insert(QStringLiteral("KORVAT_UVO_DIR"), Uvo());
            p.setProcessEnvironment(umgebung);
            if (voll && f.ausgabe_voll) p.setStandardOutputFile(QStringLiteral("/dev/full"));
            if (voll && !f.ausgabe_voll) p.setStandardErrorFile(QStringLiteral("/dev/full"));
            p.start(f.programm, f.argumente);
            ASSERT_TRUE(p.waitForFinished(120000));
            const QString fehler = QString::fromUtf8(p.readAllStandardError());
            EXPECT_EQ(p.exitCode(), voll ? int(Exit_Speichern) : f.code_sonst) << fehler.toStdString();
            if (voll && f.ausgabe_voll) {
                EXPECT_TRUE(
                    fehler.contains(QStringLiteral("korvat_export: Die Standardausgabe konnte nicht "
                                                   "geschrieben werden: Auf dem Datenträger ist nicht "
                                                   "genügend Speicherplatz vorhanden.")))
                    << fehler.toStdString();
            }
            if (!f.datei.isEmpty()) {
                const QByteArray geschrieben = Inhalt(f.datei);
                EXPECT_TRUE(geschrieben.startsWith("%PDF-") && geschrieben.trimmed().endsWith("%%EOF"))
                    << geschrieben.size();
            }
        }
    }
}

// Standard output under a file size limit ("ulimit -f 8", the output
// longer): the limit is told as such, and the run ends with 6.
TEST_F(Lauf_Test, EineDateigrenzeAufDerStandardausgabeWirdGesagt)
{
    const QString d83 = Pfad(QStringLiteral("lang.D83"));
    {
        QFile f(d83);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("11 1\r\n12Kanalbau\r\n11 1 2\r\n12Graeben\r\n");
        for (int i = 1; i <= 400; ++i)
            f.write(QByteArray("21 1 2 ") + QByteArray::number(i) + "\r\n25Aushub der Position " +
                    QByteArray::number(i) + "\r\n");
    }
    const QString aus = Pfad(QStringLiteral("baum.txt"));
    QProcess p;
    // bash counts the limit in KiB: 8 are 8,192 bytes.
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-c"), QStringLiteral("ulimit -S -f 8 && exec \"$0\" d83 \"$1\" > \"$2\""),
             QStringLiteral(KORVAT_EXPORT_EXE), d83, aus});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), int(Exit_Speichern)) << fehler.toStdString();
    EXPECT_TRUE(
        fehler.contains(QStringLiteral("Die Standardausgabe konnte nicht geschrieben werden: Die Datei "
                                       "überschreitet die größte erlaubte Dateigröße.")))
        << fehler.toStdString();
    EXPECT_EQ(QFileInfo(aus).size(), 8192);
}

}  // namespace dateigrenze_test
