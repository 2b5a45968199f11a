// The built program as a batch run in a subprocess: what it writes, what it
// leaves alone, and the code it ends with.
#include "app/Einzelinstanz.h"
#include "app/Start.h"
#include "common/Codepage.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Str.h"
#include "project/Felder.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/Gekuerzte_Projekte.h"
#include "testing/Kodierte_Projekte.h"
#include "testing/Programm_Lauf.h"
#include "testing/Projekt_Generator.h"
#include "testing/Unprivileged.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

namespace batch_test {

namespace {

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void Katalog_Laden(Projekt& p) { ASSERT_TRUE(Mitgelieferten_Katalog_Laden(p)); }

// Reads a project file the way an open does (lines, parameters, view).
bool Lesen(Projekt& p, const QString& datei, Projektdatei_Ansicht* ansicht = nullptr)
{
    Ini_Cache cache;
    if (!cache.Load(datei, Ini_Cache::Projekt)) return false;
    const Projektdatei_Plan plan = Projektdatei_Planen(cache, datei, Projektdatei_Version_Lesen(cache, datei));
    if (plan.Ergebnis != Projektdatei_Plan::Art::Lesbar) return false;
    p.Massen_Datei = datei;
    Projektdatei_Stränge_Lesen(p, cache, datei, plan);
    Load_Parameter(p, cache);
    Projektdatei_Ansicht gelesen;
    Projektdatei_Ansicht_Lesen(p, ansicht ? *ansicht : gelesen, cache, datei, 8);
    return true;
}

struct Lauf {
    int Code = -1;
    QString Fehler;  // standard error
};

class Batch_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString Pfad(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    // The catalogue lies beside the projects, where the program looks first.
    void SetUp() override
    {
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Material.txt"), Pfad(QStringLiteral("Material.txt"))));
    }

    Lauf Starten(const QStringList& argumente)
    {
        const Programm_Lauf l =
            Programm_Starten(QStringLiteral(KORVAT1610_EXE), argumente, Pfad(QStringLiteral("uvo")));
        return {l.Code, QString::fromUtf8(l.Fehler)};
    }

    // A generated project with pipes of the shipped catalogue, written as
    // the program writes its files.
    QString Erzeugt(const QString& name, int32_t stränge, int32_t haltungen)
    {
        Projekt p;
        p.Vorgabe_Parameter = Vorgabe_Eingebaut();
        Katalog_Laden(p);
        Projekt_Erzeugen(p, {stränge, haltungen, 7, true});
        const QString pfad = Pfad(name);
        p.Massen_Datei = pfad;
        Projektdatei_Ansicht a;
        a.Current_Tab = 2;
        Schreiben(pfad, Projektdatei_Text(p, a, QStringLiteral("2018.0")));
        return pfad;
    }

    // Files beside the project that a run may have written.
    QStringList Begleiter(const QString& pfad) const
    {
        QStringList da;
        for (const char* ext : {".XXX", ".Protokoll"}) {
            const QString b = QString(pfad).replace(QStringLiteral(".Massen"), QString::fromLatin1(ext));
            if (QFile::exists(b)) da << b;
        }
        const QFileInfo info(pfad);
        for (const QString& neu : QDir(info.absolutePath())
                                      .entryList({QLatin1Char('.') + info.fileName() + QStringLiteral(".korvat-neu*")},
                                                 QDir::Files | QDir::Hidden))
            da << neu;
        return da;
    }
};

// Inputs that the calculation itself may set are left out: the slope angle
// (the slope rule), the lower bedding computed from DN, the manhole depths
// computed from levels and the dimensions a manhole takes from the
// dimension table.
template <typename R>
void Eingaben_Gleich(const R& a, const R& b, const std::vector<Feld<R>>& felder, const QString& wo,
                     const QStringList& ohne = {})
{
    for (const auto& f : felder) {
        if (f.Rolle == Feld_Rolle::Eingabe && !ohne.contains(f.Schlüssel)) {
            EXPECT_EQ(Feld_Text(a, f), Feld_Text(b, f)) << wo.toStdString() << " " << f.Schlüssel.toStdString();
        }
    }
}

}  // namespace

TEST_F(Batch_Test, RecalculatesAndSavesKeepingEveryInput)
{
    const QString pfad = Erzeugt(QStringLiteral("p.Massen"), 3, 25);
    const QByteArray vorher = Inhalt(pfad);
    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    ASSERT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();

    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("p.XXX"))), vorher);
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("p.Protokoll"))).count("\r\n"), 1);
    EXPECT_FALSE(QFile::exists(pfad + QStringLiteral("_LOCK")));

    Projekt a, b;
    Projektdatei_Ansicht a_ansicht, b_ansicht;
    Katalog_Laden(a);
    Katalog_Laden(b);
    ASSERT_TRUE(Lesen(a, Pfad(QStringLiteral("p.XXX")), &a_ansicht));
    ASSERT_TRUE(Lesen(b, pfad, &b_ansicht));
    ASSERT_EQ(a.Strang_Anzahl(), b.Strang_Anzahl());
    for (int32_t n = 1; n <= a.Strang_Anzahl(); ++n) {
        Eingaben_Gleich(a.Strang(n), b.Strang(n), Strang_Felder(), QStringLiteral("Strang %1").arg(n));
        for (int32_t i = 1; i <= a.Strang(n).Anzahl_Haltung + 1; ++i)
            Eingaben_Gleich(a.Schacht(n, i), b.Schacht(n, i), Schacht_Felder(),
                            QStringLiteral("Schacht %1/%2").arg(n).arg(i),
                            {"Schachttiefe_an", "Schachttiefe_ab", "Breite", "Länge", "Höhe", "WD", "zT", "BW"});
        for (int32_t i = 1; i <= a.Strang(n).Anzahl_Haltung; ++i)
            Eingaben_Gleich(a.Haltung(n, i), b.Haltung(n, i), Haltung_Felder(),
                            QStringLiteral("Haltung %1/%2").arg(n).arg(i), {"BW", "uB"});
    }
    EXPECT_EQ(a.Parameter.GUID, b.Parameter.GUID);
    EXPECT_EQ(a_ansicht.Current_Tab, b_ansicht.Current_Tab);

    // The results are there now: every section's pipe is in the catalogue,
    // so every section has its excavation.
    Ini_Cache c;
    for (int32_t n = 1; n <= b.Strang_Anzahl(); ++n)
        for (int32_t i = 1; i <= b.Strang(n).Anzahl_Haltung; ++i) {
            const QString sektion = QStringLiteral("Strang_%1_Haltung %2").arg(n).arg(i);
            EXPECT_EQ(c.Read(sektion, QStringLiteral("DN_Exist"), pfad, QString(), Ini_Cache::Projekt),
                      QStringLiteral("-1"));
            EXPECT_GT(Str_Val(c.Read(sektion, QStringLiteral("V_Aushub_Gesamt"), pfad, QString(), Ini_Cache::Projekt)),
                      0)
                << sektion.toStdString();
        }

    // A second run opens what the first wrote and writes it again unchanged:
    // every field, inputs and results, survives open, recalculation and save.
    const QByteArray erster = Inhalt(pfad);
    ASSERT_EQ(Starten({pfad, QStringLiteral("-CALC")}).Code, Exit_OK);
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("p.XXX"))), erster);
    EXPECT_EQ(Inhalt(pfad), erster);
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("p.Protokoll"))).count("\r\n"), 2);
}

TEST_F(Batch_Test, FailuresWriteNothingAndEndWithTheirCode)
{
    const QString gut = Erzeugt(QStringLiteral("gut.Massen"), 1, 3);
    QByteArray neuer = Inhalt(gut);
    neuer.replace("Version=2018.0", "Version=2020");

    struct Fall {
        const char* Name;
        QByteArray Text;
        int Code;
    };
    const Fall fälle[] = {
        {"leer.Massen", QByteArray(), Exit_Unlesbar},
        {"kaputt.Massen", "[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=99999\r\n", Exit_Unlesbar},
        // More sections in all than any real project: refused before anything is allocated.
        {"zuviel.Massen",
         "[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=4\r\n[Strang_1]\r\nAnzahl_Haltung=30000\r\n"
         "[Strang_2]\r\nAnzahl_Haltung=30000\r\n[Strang_3]\r\nAnzahl_Haltung=30000\r\n[Strang_4]\r\n"
         "Anzahl_Haltung=30000\r\n",
         Exit_Unlesbar},
        {"ohne.Massen", "[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n", Exit_Unlesbar},
        {"neuer.Massen", neuer, Exit_Version},
    };
    for (const Fall& f : fälle) {
        const QString pfad = Pfad(QString::fromLatin1(f.Name));
        Schreiben(pfad, f.Text);
        const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
        EXPECT_EQ(l.Code, f.Code) << f.Name << "\n" << l.Fehler.toStdString();
        EXPECT_EQ(Inhalt(pfad), f.Text) << f.Name;
        EXPECT_TRUE(Begleiter(pfad).isEmpty()) << f.Name;
    }

    // A missing file, and no file at all.
    EXPECT_EQ(Starten({Pfad(QStringLiteral("fehlt.Massen")), QStringLiteral("-CALC")}).Code, Exit_Datei_Fehlt);
    EXPECT_EQ(Starten({QStringLiteral("-CALC")}).Code, Exit_Datei_Fehlt);
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("fehlt.Massen"))));
}

TEST_F(Batch_Test, LockedFileIsLeftAlone)
{
    const QString pfad = Erzeugt(QStringLiteral("g.Massen"), 1, 2);
    const QByteArray vorher = Inhalt(pfad);
    Scripted_Messages m;
    Projekt_Sperre andere(QStringLiteral("KOLLEGE"), QStringLiteral("PC2"));
    ASSERT_TRUE(Lock_File(andere, pfad, m));
    const Lauf l = Starten({pfad, QStringLiteral("-KONVERT")});
    EXPECT_EQ(l.Code, Exit_Gesperrt) << l.Fehler.toStdString();
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral("Datei gesperrt")));
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral("KOLLEGE")));
    EXPECT_EQ(Inhalt(pfad), vorher);
    EXPECT_TRUE(Begleiter(pfad).isEmpty());
}

TEST_F(Batch_Test, FailedSaveKeepsTheFileAndEndsWithItsCode)
{
    const QString pfad = Erzeugt(QStringLiteral("s.Massen"), 1, 2);
    const QByteArray vorher = Inhalt(pfad);
    // The backup's place is taken by a folder that is not empty.
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("s.XXX/belegt"))));
    const Lauf l = Starten({pfad, QStringLiteral("-calc")});
    EXPECT_EQ(l.Code, Exit_Speichern) << l.Fehler.toStdString();
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral("Speichern")));
    EXPECT_EQ(Inhalt(pfad), vorher);
    EXPECT_TRUE(QFileInfo(Pfad(QStringLiteral("s.XXX/belegt"))).isDir());
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("s.Protokoll"))));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".s.Massen.korvat-neu*")}, QDir::Files | QDir::Hidden),
              QStringList());
}

TEST_F(Batch_Test, OneInteractiveInstanceBatchRunsBesideIt)
{
    const QString pfad = Erzeugt(QStringLiteral("e.Massen"), 1, 1);
    qputenv("KORVAT_UVO_DIR", Pfad(QStringLiteral("uvo")).toUtf8());
    Einzelinstanz erste;
    ASSERT_TRUE(erste.Anmelden());
    qunsetenv("KORVAT_UVO_DIR");

    EXPECT_EQ(Starten({pfad}).Code, Exit_Zweite_Instanz);
    EXPECT_EQ(Starten({pfad, QStringLiteral("- Calc ")}).Code, Exit_OK);
    // Arguments are taken as given: a quoted switch is no switch.
    EXPECT_EQ(Starten({pfad, QStringLiteral("\"-CALC\"")}).Code, Exit_Zweite_Instanz);
    // "-CALCX" is no batch switch.
    EXPECT_EQ(Starten({pfad, QStringLiteral("-CALCX")}).Code, Exit_Zweite_Instanz);
}

// A second interactive start sounds the desktop's bell once and shows no
// window; the first start and a batch run beside an instance ring none.
TEST_F(Batch_Test, OnlyARefusedSecondStartRingsTheBell)
{
    qputenv("KORVAT_UVO_DIR", Pfad(QStringLiteral("uvo")).toUtf8());
    int glocke = 0, fenster = 0;
    const Glocke läuten = [&glocke] { ++glocke; };
    const Fenster_Lauf zeigen = [&fenster](const Kommandozeile&, const Umgebung_Start&) {
        ++fenster;
        return int(Exit_OK);
    };
    EXPECT_EQ(Programm_Start({}, {}, zeigen, läuten), Exit_OK);
    EXPECT_EQ(glocke, 0);
    EXPECT_EQ(fenster, 1);

    Einzelinstanz erste;
    ASSERT_TRUE(erste.Anmelden());
    EXPECT_EQ(Programm_Start({Pfad(QStringLiteral("x.Massen"))}, {}, zeigen, läuten), Exit_Zweite_Instanz);
    EXPECT_EQ(glocke, 1);
    EXPECT_EQ(fenster, 1);
    // A batch run of a file that is not there ends at its own code, silently.
    Umgebung_Start start;
    start.program_folder = dir.path();
    start.uvo_folder = Pfad(QStringLiteral("uvo"));
    EXPECT_EQ(Programm_Start({Pfad(QStringLiteral("fehlt.Massen")), QStringLiteral("-CALC")}, start, zeigen, läuten),
              Exit_Datei_Fehlt);
    EXPECT_EQ(glocke, 1);
    qunsetenv("KORVAT_UVO_DIR");
}

// The interactive program (offscreen) writes where its controls stand once
// its window is shown; that file tells the test the window is up.
TEST_F(Batch_Test, AnInteractiveStartShowsTheWindowAndASecondOneEndsWithEight)
{
    const QString pfad = Erzeugt(QStringLiteral("w.Massen"), 1, 2);
    const QByteArray vorher = Inhalt(pfad);
    const QString log = Pfad(QStringLiteral("geometrie.txt"));
    QProcess fenster;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVAT_UVO_DIR"), Pfad(QStringLiteral("uvo")));
    env.insert(QStringLiteral("KORVAT_GEOMETRIE_LOG"), log);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    fenster.setProcessEnvironment(env);
    // Under the umask most systems set, what the start makes in the state
    // folder is the user's alone all the same.
    const mode_t maske = ::umask(022);
    fenster.start(QStringLiteral(KORVAT1610_EXE), {pfad});
    ::umask(maske);
    ASSERT_TRUE(fenster.waitForStarted(10000));
    // Bounded generously: a sanitizer build on a busy machine needs well over
    // half a minute to show its first window.
    for (int i = 0; i < 2400 && !QFile::exists(log); ++i) QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(log)) << fenster.readAllStandardError().toStdString();
    const QString zeilen = QString::fromUtf8(Inhalt(log));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("\nxp_TabStrip\t")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("\nSave_Button\t")));
    const auto modus = [](const QString& p) {
        struct stat st {};
        return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    EXPECT_EQ(modus(Pfad(QStringLiteral("uvo"))), 0700u);
    int dateien = 0;
    QDirIterator it(Pfad(QStringLiteral("uvo")), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        dateien += !it.fileInfo().isDir();
        EXPECT_EQ(modus(p), it.fileInfo().isDir() ? 0700u : 0600u) << p.toStdString();
    }
    EXPECT_GT(dateien, 0);

    // A second interactive start ends at once; the window keeps running.
    const Lauf zweiter = Starten({pfad});
    EXPECT_EQ(zweiter.Code, Exit_Zweite_Instanz);
    EXPECT_EQ(fenster.state(), QProcess::Running);
    // The open project is locked: a batch run beside it leaves it alone.
    EXPECT_EQ(Starten({pfad, QStringLiteral("-CALC")}).Code, Exit_Gesperrt);
    fenster.kill();
    fenster.waitForFinished(10000);
    EXPECT_EQ(Inhalt(pfad), vorher);
}

// Without the pipe catalogue every volume would be saved as 0: the run ends
// with its own code before it opens the project, which stays byte for byte
// and gets no side file. The program runs from a folder of its own that is
// no data root, the project lies in a folder without a catalogue.
TEST_F(Batch_Test, WithoutTheCatalogueNothingIsRecalculatedOrSaved)
{
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("programm/bin"))));
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("ohne"))));
    const QString programm = Pfad(QStringLiteral("programm/bin/korvat1610"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT1610_EXE), programm));
    const QString pfad = Pfad(QStringLiteral("ohne/Demo.Massen"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"), pfad));
    const QByteArray vorher = Inhalt(pfad);

    const Programm_Lauf l = Programm_Starten(programm, {pfad, QStringLiteral("-CALC")}, Pfad(QStringLiteral("uvo")));
    EXPECT_EQ(l.Code, Exit_Katalog) << l.Fehler.toStdString();
    EXPECT_TRUE(QString::fromUtf8(l.Fehler).contains(QStringLiteral("Rohr-Material-Liste"))) << l.Fehler.toStdString();
    EXPECT_EQ(Inhalt(pfad), vorher);
    EXPECT_TRUE(Begleiter(pfad).isEmpty()) << Begleiter(pfad).join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(pfad + QStringLiteral("_LOCK")));
}

// A catalogue beside the project that names no pipe a section can use
// (empty, only comments, a material without values) counts as unreadable:
// the run ends with the catalogue's code before anything is recalculated,
// and the project stays byte for byte. A sound catalogue in the data root
// does not stand in for it: the project's own is the one in use.
TEST_F(Batch_Test, ACatalogueWithoutAUsableEntryCountsAsUnreadable)
{
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("eigen"))));
    const QString pfad = Pfad(QStringLiteral("eigen/Demo.Massen"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"), pfad));
    const QByteArray vorher = Inhalt(pfad);
    const QByteArray kataloge[] = {"", "* nur Kommentar\r\n' noch einer\r\n\r\n", "PVC\r\n"};
    for (const QByteArray& katalog : kataloge) {
        SCOPED_TRACE(katalog.toStdString());
        QFile f(Pfad(QStringLiteral("eigen/Material.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(katalog);
        f.close();
        const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
        EXPECT_EQ(l.Code, Exit_Katalog) << l.Fehler.toStdString();
        EXPECT_TRUE(l.Fehler.contains(QStringLiteral("keinen verwendbaren Eintrag"))) << l.Fehler.toStdString();
        EXPECT_EQ(Inhalt(pfad), vorher);
        EXPECT_TRUE(Begleiter(pfad).isEmpty()) << Begleiter(pfad).join(' ').toStdString();
    }
}

// The build folder is a data root: the program built there finds the
// catalogue, so the sample recalculated in a folder without one saves the
// excavation volumes the shipped sample holds, not zeros.
TEST_F(Batch_Test, TheBuildFolderIsADataRoot)
{
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("ohne"))));
    const QString pfad = Pfad(QStringLiteral("ohne/Demo.Massen"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"), pfad));
    auto aushub = [](const QByteArray& datei) {
        QList<QByteArray> werte;
        for (const QByteArray& zeile : datei.split('\n'))
            if (zeile.startsWith("V_Aushub_Haltung=")) werte << zeile.mid(17).trimmed();
        return werte;
    };
    const QList<QByteArray> mitgeliefert = aushub(Inhalt(pfad));
    ASSERT_EQ(mitgeliefert.size(), 12);
    ASSERT_EQ(mitgeliefert.first(), "188.443");

    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    ASSERT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
    EXPECT_EQ(aushub(Inhalt(pfad)), mitgeliefert);
}

// "--help", "-h" and "--version" only answer, and a start that needs a
// window finds none: neither makes anything, in the installation, the state
// folder or the home, and none needs a display. The program runs from an
// installation of its own (its data root holds UVO.INI) without any display
// named.
TEST_F(Batch_Test, HelpVersionAndAStartWithoutADisplayWriteNothing)
{
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("inst/bin"))));
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("home"))));
    const QString programm = Pfad(QStringLiteral("inst/bin/korvat1610"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT1610_EXE), programm));
    Schreiben(Pfad(QStringLiteral("inst/UVO.INI")), "[Allgemein]\r\n");
    const QString projekt = Erzeugt(QStringLiteral("Kanal.Massen"), 1, 1);
    const QByteArray vorher = Inhalt(projekt);
    auto alles = [&] {
        QStringList da;
        for (const char* ordner : {"inst", "home"})
            for (QDirIterator it(Pfad(QString::fromLatin1(ordner)),
                                 QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
                 it.hasNext();)
                da << it.next().mid(dir.path().size() + 1);
        da.sort();
        return da;
    };
    const QStringList installiert = alles();

    const struct {
        QStringList argumente;
        int code;
        QByteArray aus_beginnt;  // standard output
        QString fehler;          // the one line on standard error
    } fälle[] = {
        {{QStringLiteral("--help")}, Exit_OK, "Aufruf: korvat1610", {}},
        {{QStringLiteral("-h"), projekt}, Exit_OK, "Aufruf: korvat1610", {}},
        {{projekt, QStringLiteral("--version")}, Exit_OK, "korvat1610 2018.0\n", {}},
        {{},
         Exit_Keine_Anzeige,
         "",
         QStringLiteral("korvat1610: Das Fenster kann nicht geöffnet werden: keine Anzeige, weder DISPLAY noch "
                        "WAYLAND_DISPLAY ist gesetzt.\n")},
        {{projekt, QStringLiteral("-style"), QStringLiteral("Fusion")},
         Exit_Keine_Anzeige,
         "",
         QStringLiteral("korvat1610: Das Fenster kann nicht geöffnet werden: keine Anzeige, weder DISPLAY noch "
                        "WAYLAND_DISPLAY ist gesetzt.\n")},
    };
    for (const auto& fall : fälle) {
        const std::string wie = fall.argumente.join(' ').toStdString();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), Pfad(QStringLiteral("home")));
        env.remove(QStringLiteral("XDG_STATE_HOME"));
        env.insert(QStringLiteral("KORVAT_UVO_DIR"), Pfad(QStringLiteral("uvo")));
        p.setProcessEnvironment(env);
        p.start(programm, fall.argumente);
        ASSERT_TRUE(p.waitForFinished(120000)) << wie;
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << wie;
        EXPECT_EQ(p.exitCode(), fall.code) << wie;
        EXPECT_TRUE(p.readAllStandardOutput().startsWith(fall.aus_beginnt)) << wie;
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), fall.fehler) << wie;
        EXPECT_EQ(alles(), installiert) << wie;
        EXPECT_FALSE(QFileInfo::exists(Pfad(QStringLiteral("uvo")))) << wie;
        EXPECT_EQ(Inhalt(projekt), vorher) << wie;
        EXPECT_FALSE(QFile::exists(projekt + QStringLiteral("_LOCK"))) << wie;
    }
}

TEST_F(Batch_Test, TheShippedSampleOpensCompletely)
{
    const QString pfad = Pfad(QStringLiteral("Demo.Massen"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"), pfad));
    Projekt gelesen, erzeugt;
    Katalog_Laden(gelesen);
    ASSERT_TRUE(Lesen(gelesen, pfad));
    erzeugt.Vorgabe_Parameter = Vorgabe_Eingebaut();
    Demo_Projekt_Erzeugen(erzeugt);
    ASSERT_EQ(gelesen.Strang_Anzahl(), 3);
    int32_t haltungen = 0;
    for (int32_t n = 1; n <= 3; ++n) {
        haltungen += gelesen.Strang(n).Anzahl_Haltung;
        for (int32_t i = 1; i <= gelesen.Strang(n).Anzahl_Haltung; ++i) {
            EXPECT_EQ(gelesen.Haltung(n, i).DN_Exist, -1) << n << "/" << i;  // every pipe is in the catalogue
            EXPECT_EQ(gelesen.Haltung(n, i).Beschreibung, erzeugt.Haltung(n, i).Beschreibung);
        }
    }
    EXPECT_EQ(haltungen, 12);
    EXPECT_EQ(gelesen.Deponie.Berechnung, 1);

    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    EXPECT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
    EXPECT_TRUE(l.Fehler.isEmpty()) << l.Fehler.toStdString();
}

// The sample is shipped as the program writes it: a user's first save of an
// untouched sample changes no byte of it.
TEST_F(Batch_Test, TheShippedSampleIsWhatTheProgramWrites)
{
    const QString muster = QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen");
    const QString pfad = Pfad(QStringLiteral("Demo.Massen"));
    ASSERT_TRUE(QFile::copy(muster, pfad));
    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    ASSERT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
    const QByteArray geschrieben = Inhalt(pfad), mitgeliefert = Inhalt(muster);
    ASSERT_FALSE(mitgeliefert.isEmpty());
    if (geschrieben == mitgeliefert) return;
    // The first differing line names what the program computes otherwise.
    const QList<QByteArray> a = geschrieben.split('\n'), b = mitgeliefert.split('\n');
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        ASSERT_EQ(a[i].toStdString(), b[i].toStdString()) << "Zeile " << i + 1;
    EXPECT_EQ(a.size(), b.size());
}

TEST_F(Batch_Test, ArgumentsAreTakenAsGiven)
{
    const QString pfad = Erzeugt(QStringLiteral("P.Massen"), 1, 2);
    const QByteArray vorher = Inhalt(pfad);
    // A blank or a double quote at an end belongs to the name: no such file.
    for (const QString& name : {pfad + QLatin1Char(' '), QLatin1Char('"') + pfad + QLatin1Char('"')})
        EXPECT_EQ(Starten({name, QStringLiteral("-CALC")}).Code, Exit_Datei_Fehlt) << name.toStdString();
    EXPECT_EQ(Inhalt(pfad), vorher);
    EXPECT_TRUE(Begleiter(pfad).isEmpty());
}

// Qt's options before or after the file, as a launcher passes them, leave
// the file to the batch run: each run recalculates and saves it.
TEST_F(Batch_Test, QtsOptionsAroundTheFileLeaveItToTheRun)
{
    const QString pfad = Erzeugt(QStringLiteral("Eigenes.Massen"), 1, 2);
    const QString qss = Pfad(QStringLiteral("dunkel.qss"));
    const QByteArray stil = "QWidget { color: white; background: black; }\n";
    Schreiben(qss, stil);
    const QList<QStringList> läufe = {
        {QStringLiteral("-stylesheet"), qss, pfad, QStringLiteral("-CALC")},
        {QStringLiteral("-session"), QStringLiteral("10d3a5e7f1_1700000000"), QStringLiteral("-style"),
         QStringLiteral("Fusion"), pfad, QStringLiteral("-calc")},
        {pfad, QStringLiteral("-CALC"), QStringLiteral("-display"), QStringLiteral(":99"), QStringLiteral("-reverse")},
    };
    int gespeichert = 0;
    for (const QStringList& argumente : läufe) {
        const Lauf l = Starten(argumente);
        EXPECT_EQ(l.Code, Exit_OK) << argumente.join(' ').toStdString() << "\n" << l.Fehler.toStdString();
        // One line a save in the save log.
        EXPECT_EQ(Inhalt(Pfad(QStringLiteral("Eigenes.Protokoll"))).count("\r\n"), ++gespeichert)
            << argumente.join(' ').toStdString();
    }
    // The option's value was no project to the run.
    EXPECT_EQ(Inhalt(qss), stil);
}

TEST_F(Batch_Test, AProjectUnderAnotherProgramsSharedLockIsLeftAlone)
{
    const QString pfad = Erzeugt(QStringLiteral("h.Massen"), 1, 2);
    const QByteArray vorher = Inhalt(pfad);
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_SH), 0);
    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    ::close(fd);
    EXPECT_EQ(l.Code, Exit_Gesperrt) << l.Fehler.toStdString();
    EXPECT_EQ(Inhalt(pfad), vorher);
    EXPECT_TRUE(Begleiter(pfad).isEmpty());
}

TEST_F(Batch_Test, TwoRunsStartedTogetherNeverSaveOneStateTwice)
{
    const QString pfad = Erzeugt(QStringLiteral("r.Massen"), 2, 40);
    const QString log = Pfad(QStringLiteral("r.Protokoll"));
    int gespeichert = 0;
    for (int paar = 0; paar < 25; ++paar) {
        const QByteArray vorher = Inhalt(pfad);
        QProcess a, b;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVAT_UVO_DIR"), Pfad(QStringLiteral("uvo")));
        a.setProcessEnvironment(env);
        b.setProcessEnvironment(env);
        a.start(QStringLiteral(KORVAT1610_EXE), {pfad, QStringLiteral("-CALC")});
        b.start(QStringLiteral(KORVAT1610_EXE), {pfad, QStringLiteral("-CALC")});
        ASSERT_TRUE(a.waitForFinished(120000));
        ASSERT_TRUE(b.waitForFinished(120000));
        int ok = 0;
        for (QProcess* p : {&a, &b}) {
            ASSERT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_TRUE(p->exitCode() == Exit_OK || p->exitCode() == Exit_Gesperrt)
                << p->exitCode() << " " << p->readAllStandardError().toStdString();
            ok += p->exitCode() == Exit_OK;
        }
        // At least one run saves; a run that saves keeps the state before it
        // as the backup, so the backup is the file of some earlier moment.
        EXPECT_GE(ok, 1) << "pair " << paar;
        gespeichert += ok;
        EXPECT_EQ(Inhalt(log).count("\r\n"), gespeichert) << "pair " << paar;
        if (ok == 1) {
            EXPECT_EQ(Inhalt(Pfad(QStringLiteral("r.XXX"))), vorher) << "pair " << paar;
        }
        Projekt p;
        Katalog_Laden(p);
        EXPECT_TRUE(Lesen(p, pfad)) << "pair " << paar;
        EXPECT_EQ(p.Strang_Anzahl(), 2);
        EXPECT_FALSE(QFile::exists(pfad + QStringLiteral("_LOCK")));
    }
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".r.Massen.korvat-neu*")}, QDir::Files | QDir::Hidden),
              QStringList());
}

// Runs in containers share the user folder of an installation, and in a
// process namespace of its own every run may have the same process id: the
// start's write probe of one run must never take another's file.
TEST_F(Batch_Test, RunsInOtherProcessNamespacesNeverDisturbEachOthersStart)
{
    QString warum;
    const QStringList namensraum = Eigener_Namensraum(warum);
    if (namensraum.isEmpty()) GTEST_SKIP() << "unshare --pid ist hier nicht erlaubt: " << warum.toStdString();
    const QString projekte[] = {Erzeugt(QStringLiteral("ns1.Massen"), 1, 2),
                                Erzeugt(QStringLiteral("ns2.Massen"), 1, 2)};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVAT_UVO_DIR"), Pfad(QStringLiteral("uvo")));
    // Two loops side by side for a few seconds, each pair started together.
    QElapsedTimer uhr;
    uhr.start();
    int paare = 0;
    while (uhr.elapsed() < 3000 || paare < 4) {
        QProcess läufe[2];
        for (int i = 0; i < 2; ++i) {
            läufe[i].setProcessEnvironment(env);
            läufe[i].start(namensraum.first(), namensraum.mid(1) << QStringLiteral(KORVAT1610_EXE) << projekte[i]
                                                                 << QStringLiteral("-CALC"));
        }
        for (QProcess& l : läufe) {
            ASSERT_TRUE(l.waitForFinished(120000));
            ASSERT_EQ(l.exitStatus(), QProcess::NormalExit);
            ASSERT_EQ(l.exitCode(), Exit_OK) << "pair " << paare << ": " << l.readAllStandardError().toStdString();
        }
        ++paare;
    }
}

TEST_F(Batch_Test, PipesAndDevicesAreNotRead)
{
    const QString pipe = Pfad(QStringLiteral("pipe.Massen"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    const QString null = Pfad(QStringLiteral("null.Massen"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), null));
    for (const QString& pfad : {pipe, null}) {
        const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
        EXPECT_EQ(l.Code, Exit_Unlesbar) << pfad.toStdString() << "\n" << l.Fehler.toStdString();
        EXPECT_TRUE(l.Fehler.contains(QStringLiteral("keine gewöhnliche Datei"))) << l.Fehler.toStdString();
        EXPECT_TRUE(Begleiter(pfad).isEmpty()) << pfad.toStdString();
    }
    EXPECT_TRUE(QFileInfo(null).isSymLink());
}

// Cut at any header after the first line's own record, a file lacks what its
// counts name: it is refused with the damaged file's code and left as it was.
TEST_F(Batch_Test, AFileCutBeforeASectionHeaderIsRefusedAndLeftAlone)
{
    const QString ganz = Erzeugt(QStringLiteral("ganz.Massen"), 2, 3);
    const QByteArray text = Inhalt(ganz);
    const qsizetype start = text.indexOf("[Strang_1]\r\n") + 1;
    ASSERT_GT(start, 0);
    int fälle = 0;
    for (qsizetype i = text.indexOf("\r\n[", start); i >= 0; i = text.indexOf("\r\n[", i + 1)) {
        const QByteArray kurz = text.left(i + 2);
        const QString pfad = Pfad(QStringLiteral("cut%1.Massen").arg(++fälle));
        Schreiben(pfad, kurz);
        const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
        EXPECT_EQ(l.Code, Exit_Unlesbar) << kurz.right(60).toStdString() << "\n" << l.Fehler.toStdString();
        EXPECT_TRUE(l.Fehler.contains(QStringLiteral("Die Datei ist unvollständig"))) << l.Fehler.toStdString();
        EXPECT_EQ(Inhalt(pfad), kurz);
        EXPECT_TRUE(Begleiter(pfad).isEmpty()) << pfad.toStdString();
    }
    EXPECT_GT(fälle, 5);
}

// The sample cut short anywhere is refused with the damaged file's code,
// its bytes unchanged and nothing written beside it; whole, without its
// final line ends, or its first line as the old generation wrote it, it is
// recalculated and saved.
TEST_F(Batch_Test, ACutProjectIsRefusedAWholeOneIsSaved)
{
    const QByteArray demo = Inhalt(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"));
    ASSERT_FALSE(demo.isEmpty());
    int nr = 0;
    for (const Projekt_Fassung& f : Gekürzte_Projekte(demo)) {
        SCOPED_TRACE(f.Name.toStdString());
        const QString pfad = Pfad(QStringLiteral("kurz%1.Massen").arg(++nr));
        Schreiben(pfad, f.Inhalt);
        const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
        EXPECT_EQ(l.Code, Exit_Unlesbar) << l.Fehler.toStdString();
        EXPECT_TRUE(l.Fehler.contains(QStringLiteral("Die Datei ist unvollständig"))) << l.Fehler.toStdString();
        EXPECT_EQ(Inhalt(pfad), f.Inhalt);
        EXPECT_TRUE(Begleiter(pfad).isEmpty());
    }
    for (const Projekt_Fassung& f : Ganze_Projekte(demo)) {
        SCOPED_TRACE(f.Name.toStdString());
        const QString pfad = Pfad(QStringLiteral("ganz%1.Massen").arg(++nr));
        Schreiben(pfad, f.Inhalt);
        const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
        EXPECT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
        EXPECT_EQ(Inhalt(QString(pfad).replace(QStringLiteral(".Massen"), QStringLiteral(".XXX"))), f.Inhalt);
        Projekt p;
        Katalog_Laden(p);
        ASSERT_TRUE(Lesen(p, pfad));
        EXPECT_EQ(p.Strang(1).Anzahl_Haltung, 5);
    }
}

// A file that holds no project, or records beyond its counts, is refused
// with the damaged file's code and its reason, asked no version question,
// and left as it was; an empty one is no project to recalculate either.
TEST_F(Batch_Test, AFileWithoutAProjectOrWithRecordsBeyondItsCountsIsRefusedWithItsReason)
{
    const QByteArray demo = Inhalt(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"));
    ASSERT_FALSE(demo.isEmpty());
    std::vector<Projekt_Fassung> fälle = Beschädigte_Projekte(demo);
    // An empty file opens in a window as a new project, without a word; a
    // run without one tells why it opened nothing.
    for (Projekt_Fassung& f : Leere_Projekte()) {
        f.Grund = QStringLiteral("die Datei ist leer");
        fälle.push_back(f);
    }
    int nr = 0;
    for (const Projekt_Fassung& f : fälle) {
        SCOPED_TRACE(f.Name.toStdString());
        const QString pfad = Pfad(QStringLiteral("b%1.Massen").arg(++nr));
        Schreiben(pfad, f.Inhalt);
        const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
        EXPECT_EQ(l.Code, Exit_Unlesbar) << l.Fehler.toStdString();
        EXPECT_TRUE(l.Fehler.contains(f.Grund)) << l.Fehler.toStdString();
        EXPECT_FALSE(l.Fehler.contains(QStringLiteral("Versionskonflikt"))) << l.Fehler.toStdString();
        EXPECT_EQ(Inhalt(pfad), f.Inhalt);
        EXPECT_TRUE(Begleiter(pfad).isEmpty());
    }
}

// The sample as editors save it and tools leave it (also without its
// "[File]", asked about as an older version) is recalculated and saved as
// the program writes the sample, in Windows-1252, record by record; the
// file as it was becomes the backup.
TEST_F(Batch_Test, AFileAsEditorsSaveItIsSavedInItsWindows1252Form)
{
    const QByteArray demo = Inhalt(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"));
    ASSERT_FALSE(demo.isEmpty());
    int nr = 0;
    for (const Projekt_Fassung& f : Projekte_Wie_Editoren_Sie_Schreiben(demo)) {
        SCOPED_TRACE(f.Name.toStdString());
        const QString pfad = Pfad(QStringLiteral("e%1.Massen").arg(++nr));
        Schreiben(pfad, f.Inhalt);
        const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
        EXPECT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
        Datensätze_Gleich(Inhalt(pfad), demo);
        EXPECT_EQ(Inhalt(Pfad(QStringLiteral("e%1.XXX").arg(nr))), f.Inhalt);
    }
}

// NUL bytes where the text is: refused with the damaged file's code and
// the line, the file left as it was, nothing written beside it.
TEST_F(Batch_Test, NulBytesInsideAreRefusedNamingTheirLine)
{
    const QByteArray demo = Inhalt(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"));
    int nr = 0;
    for (const Projekt_Fassung& f : Projekte_Mit_Nullbytes(demo)) {
        SCOPED_TRACE(f.Name.toStdString());
        const QString pfad = Pfad(QStringLiteral("n%1.Massen").arg(++nr));
        Schreiben(pfad, f.Inhalt);
        const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
        EXPECT_EQ(l.Code, Exit_Unlesbar) << l.Fehler.toStdString();
        EXPECT_TRUE(l.Fehler.contains(f.Grund)) << l.Fehler.toStdString();
        EXPECT_EQ(Inhalt(pfad), f.Inhalt);
        EXPECT_TRUE(Begleiter(pfad).isEmpty());
    }
}

// A project in UTF-8 whose texts hold characters Windows-1252 lacks is not
// saved with them lost: the run names each with its place on standard
// error, ends with the code of a save that failed and leaves the file.
TEST_F(Batch_Test, CharactersTheFileCannotHoldAreNamedAndNothingIsSaved)
{
    const QByteArray demo = Inhalt(QStringLiteral(KORVAT_SOURCE_DIR "/data/Demo/Demo.Massen"));
    const QByteArray fremd = Mit_Fremden_Zeichen(demo);
    const QString pfad = Pfad(QStringLiteral("fremd.Massen"));
    Schreiben(pfad, fremd);
    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    EXPECT_EQ(l.Code, Exit_Speichern) << l.Fehler.toStdString();
    EXPECT_TRUE(
        l.Fehler.contains(QStringLiteral("'Ω' (U+03A9) in Strang 1 'Hauptsammler Lindenstraße Ω': "
                                         "Bezeichnung")))
        << l.Fehler.toStdString();
    EXPECT_TRUE(
        l.Fehler.contains(QStringLiteral("'≤' (U+2264) in Strang 1 'Hauptsammler Lindenstraße Ω', Haltung 1 "
                                         "von 'SW 101' nach 'SW 102': Beschreibung")))
        << l.Fehler.toStdString();
    EXPECT_EQ(Inhalt(pfad), fremd);
    EXPECT_TRUE(Begleiter(pfad).isEmpty());
}

// A section whose material or nominal width the catalogue lacks is computed
// without its pipe as before and saved; the run names each such section on
// standard error and ends with the code for a run with gaps.
TEST_F(Batch_Test, SectionsWithoutTheirPipeAreNamedAndTheRunEndsWithItsOwnCode)
{
    const QString pfad = Erzeugt(QStringLiteral("l.Massen"), 1, 3);
    QByteArray text = Inhalt(pfad);
    auto setzen = [&text](const char* sektion, const char* schlüssel, const QByteArray& wert) {
        const qsizetype at = text.indexOf(QByteArray("\r\n") + schlüssel + '=', text.indexOf(sektion)) + 2;
        text.replace(at, text.indexOf("\r\n", at) - at, schlüssel + ('=' + wert));
    };
    setzen("[Strang_1_Haltung 2]", "Material", "XYZ");
    setzen("[Strang_1_Haltung 3]", "Nennweite", "333");
    Schreiben(pfad, text);

    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    EXPECT_EQ(l.Code, Exit_Mit_Lücken) << l.Fehler.toStdString();
    const QStringList zeilen = l.Fehler.split(QLatin1Char('\n'));
    EXPECT_EQ(zeilen.filter(QStringLiteral("ohne Rohr gerechnet")).size(), 2) << l.Fehler.toStdString();
    EXPECT_EQ(zeilen.filter(QStringLiteral("Haltung 2 von")).value(0).contains(QStringLiteral("Material 'XYZ'")), true)
        << l.Fehler.toStdString();
    EXPECT_EQ(zeilen.filter(QStringLiteral("Haltung 3 von")).value(0).contains(QStringLiteral("NW '333'")), true)
        << l.Fehler.toStdString();
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral("2 Haltung(en) ohne Rohr"))) << l.Fehler.toStdString();

    // Saved as every run saves: the old file is the backup, the sections
    // without their pipe are marked so in the file.
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("l.XXX"))), text);
    Ini_Cache c;
    const auto dn_exist = [&](int i) {
        return c.Read(QStringLiteral("Strang_1_Haltung %1").arg(i), QStringLiteral("DN_Exist"), pfad, QString(),
                      Ini_Cache::Projekt);
    };
    EXPECT_EQ(dn_exist(1), QStringLiteral("-1"));
    EXPECT_EQ(dn_exist(2), QStringLiteral("0"));
    EXPECT_EQ(dn_exist(3), QStringLiteral("0"));
}

// Position numbers as tenders write them, under the mask "1122PPP": the run
// brings those that fit into the mask's form and saves those with more
// digits than the mask gives a part as they were, never cut to another
// position (the error the check gives them is not saved; the DA11 export
// tells it: korvat_export's tests).
TEST_F(Batch_Test, PositionNumbersWiderThanTheMaskAreSavedAsTheyWere)
{
    const struct {
        const char* gespeichert;
        const char* danach;
    } fälle[] = {
        {"1.2.3", "01.02.003"},        // fits
        {"01.123.010", "01.123.010"},  // a level too wide
        {"01.01.1010", "01.01.1010"},  // the position too wide
        {"1010", "1010"},              // bare digits
        {"01.01.010", "01.01.010"},    // in the mask's form
        {"001.01.0010", "01.01.010"},  // zeros in front fit
    };
    Projekt p;
    p.Vorgabe_Parameter = Vorgabe_Eingebaut();
    Katalog_Laden(p);
    Projekt_Erzeugen(p, {1, static_cast<int32_t>(std::size(fälle)), 7, true});
    p.Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
    for (std::size_t i = 0; i < std::size(fälle); ++i)
        p.Haltung(1, static_cast<int32_t>(i + 1)).HA_OZ = QString::fromLatin1(fälle[i].gespeichert);
    const QString pfad = Pfad(QStringLiteral("oz.Massen"));
    p.Massen_Datei = pfad;
    Schreiben(pfad, Projektdatei_Text(p, Projektdatei_Ansicht{}, QStringLiteral("2018.0")));

    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    EXPECT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
    Ini_Cache c;
    for (std::size_t i = 0; i < std::size(fälle); ++i)
        EXPECT_EQ(c.Read(QStringLiteral("Strang_1_Haltung %1").arg(i + 1), QStringLiteral("HA_OZ"), pfad, QString(),
                         Ini_Cache::Projekt),
                  QString::fromLatin1(fälle[i].danach))
            << fälle[i].gespeichert;
}

TEST_F(Batch_Test, TextsLongerThanAnyRealProjectHoldsAreCutAndLogged)
{
    const QString pfad = Erzeugt(QStringLiteral("lang.Massen"), 1, 2);
    Projekt p;
    Katalog_Laden(p);
    ASSERT_TRUE(Lesen(p, pfad));
    // A line name of a megabyte would otherwise be copied into every
    // section's protocol; a text of exactly the bound is a text like any other.
    const QString lang = QString(1 << 20, QLatin1Char('x'));
    const QString grenze = QString(Feldtext_Max, QLatin1Char('y'));
    p.Strang(1).Bezeichnung = lang;
    p.Strang(1).Haltungen(1).Beschreibung = QStringLiteral("Ä") + lang;
    p.Strang(1).Haltungen(2).Beschreibung = grenze;
    Projektdatei_Ansicht a;
    Schreiben(pfad, Projektdatei_Text(p, a, QStringLiteral("2018.0")));

    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    ASSERT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
    Projekt q;
    Katalog_Laden(q);
    ASSERT_TRUE(Lesen(q, pfad));
    EXPECT_EQ(q.Strang(1).Bezeichnung, lang.left(Feldtext_Max));
    EXPECT_EQ(q.Strang(1).Haltungen(1).Beschreibung, (QStringLiteral("Ä") + lang).left(Feldtext_Max));
    EXPECT_EQ(q.Strang(1).Haltungen(2).Beschreibung, grenze);
    const QString log =
        Ansi_Decode(Inhalt(QString(pfad).replace(QStringLiteral(".Massen"), QStringLiteral(".Protokoll"))));
    EXPECT_TRUE(log.contains(QStringLiteral("Beim Öffnen gekürzt: 2 Feldtext(e) über 4096 Zeichen")))
        << log.toStdString();
}

namespace {

// What a run may change of a file and its folder.
struct Stand {
    QByteArray Inhalt;
    mode_t Modus = 0;
    uid_t Besitzer = 0;
    gid_t Gruppe = 0;
    ino_t Knoten = 0;
    QStringList Ordner;
    bool operator==(const Stand&) const = default;
};

Stand Stand_Von(const QString& pfad)
{
    Stand s;
    s.Inhalt = Inhalt(pfad);
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
    s.Modus = st.st_mode & 07777;
    s.Besitzer = st.st_uid;
    s.Gruppe = st.st_gid;
    s.Knoten = st.st_ino;
    s.Ordner = QFileInfo(pfad).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return s;
}

}  // namespace

// A project the user may not write, another user's and one its owner made
// read-only, each in a folder the user may write: the run refuses it with the
// code of an output that could not be written and says why, and file and
// folder stay as they were, though the folder would allow the save's rename.
TEST_F(Batch_Test, AProjectTheUserMayNotWriteIsLeftAsItWas)
{
    // A folder of its own beside the run's state folder, with the catalogue.
    ASSERT_TRUE(QDir().mkdir(Pfad(QStringLiteral("eigene"))));
    Schreiben(Pfad(QStringLiteral("eigene/Material.txt")), Inhalt(Pfad(QStringLiteral("Material.txt"))));
    const QString eigen = Erzeugt(QStringLiteral("eigene/eigen.Massen"), 1, 2);
    ASSERT_EQ(::chmod(QFile::encodeName(eigen).constData(), 0444), 0);
    // Another user's (root's) project beside its catalogue; where the test
    // runs as no root it is the tester's own, read-only as well.
    QTemporaryDir anderer;
    ASSERT_EQ(::chmod(QFile::encodeName(anderer.path()).constData(), 0777), 0);
    const QString fremd = anderer.filePath(QStringLiteral("fremd.Massen"));
    Schreiben(fremd, Inhalt(eigen));
    Schreiben(anderer.filePath(QStringLiteral("Material.txt")), Inhalt(Pfad(QStringLiteral("Material.txt"))));
    ASSERT_EQ(::chmod(QFile::encodeName(fremd).constData(), ::geteuid() == 0 ? 0644 : 0444), 0);
    Run_Unprivileged(
        dir.path(),
        [&] {
            for (const QString& pfad : {eigen, fremd}) {
                const Stand vorher = Stand_Von(pfad);
                const Programm_Lauf l = Programm_Starten_Im_Kind(
                    QStringLiteral(KORVAT1610_EXE), {pfad, QStringLiteral("-CALC")}, Pfad(QStringLiteral("uvo")));
                const QString fehler = QString::fromUtf8(l.Fehler);
                EXPECT_EQ(l.Code, Exit_Speichern) << fehler.toStdString();
                EXPECT_TRUE(
                    fehler.contains(QStringLiteral("Datei schreibgeschützt: Die Massen-Datei\r\n\r\n'") + pfad +
                                    QStringLiteral("'\r\n\r\nist schreibgeschützt und wird nicht überschrieben.")))
                    << fehler.toStdString();
                EXPECT_TRUE(Stand_Von(pfad) == vorher) << pfad.toStdString();
            }
        },
        {QStringLiteral(KORVAT1610_EXE)});
}

// A project in a folder the user may not write (a read-only share or
// medium) could not be saved there: the run says so, naming the folder,
// and ends with its own code, never with that of a project another user
// holds; nothing is written.
TEST_F(Batch_Test, AProjectInAFolderTheUserMayNotWriteEndsWithItsOwnCode)
{
    const QString ordner = Pfad(QStringLiteral("nur_lesen"));
    ASSERT_TRUE(QDir().mkdir(ordner));
    Schreiben(ordner + QStringLiteral("/Material.txt"), Inhalt(Pfad(QStringLiteral("Material.txt"))));
    const QString pfad = Erzeugt(QStringLiteral("nur_lesen/p.Massen"), 1, 2);
    const QByteArray vorher = Inhalt(pfad);
    Run_Unprivileged(
        dir.path(),
        [&] {
            QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            const Programm_Lauf l = Programm_Starten_Im_Kind(
                QStringLiteral(KORVAT1610_EXE), {pfad, QStringLiteral("-CALC")}, Pfad(QStringLiteral("uvo")));
            QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            const QString fehler = QString::fromUtf8(l.Fehler);
            EXPECT_EQ(l.Code, 15) << fehler.toStdString();
            EXPECT_EQ(fehler, QStringLiteral("korvat1610: '") + pfad +
                                  QStringLiteral("' wird nicht berechnet: Der Ordner '") + ordner +
                                  QStringLiteral("' ist schreibgeschützt: Sie dürfen darin keine Dateien anlegen "
                                                 "oder umbenennen. Das Projekt könnte dort nicht gespeichert werden; "
                                                 "es bleibt unverändert.\n"));
        },
        {QStringLiteral(KORVAT1610_EXE)});
    EXPECT_EQ(Inhalt(pfad), vorher);
    EXPECT_TRUE(Begleiter(pfad).isEmpty());
}

// A tender file the project names but that is not there is told on
// standard error with the window's words; the run goes on and saves, as the
// file serves only to pick position numbers.
TEST_F(Batch_Test, AMissingTenderFileIsNamedOnStandardError)
{
    const QString pfad = Erzeugt(QStringLiteral("p.Massen"), 1, 2);
    QByteArray text = Inhalt(pfad);
    const QString d83 = Pfad(QStringLiteral("LV/fehlt.D83"));
    ASSERT_TRUE(text.contains("D83_Datei=\r\n"));
    text.replace("D83_Datei=\r\n", "D83_Datei=" + d83.toUtf8() + "\r\n");
    Schreiben(pfad, text);
    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    EXPECT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
    EXPECT_EQ(l.Fehler.count(QStringLiteral("D83-Referenz-Datei")), 2) << l.Fehler.toStdString();
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral(" Die D83-Referenz-Datei\r\n\r\n '") + d83 +
                                  QStringLiteral("'\r\n\r\n kann nicht gefunden werden!")))
        << l.Fehler.toStdString();
    EXPECT_TRUE(QFile::exists(Pfad(QStringLiteral("p.XXX"))));
}

// Another user's project made under umask 077: refused for the permission,
// naming the file's owner and rights, never as a file cut short and never
// with a previous project, which a run has not; nothing is written.
TEST_F(Batch_Test, AProjectTheUserMayNotReadIsRefusedForItsPermission)
{
    QTemporaryDir anderer;
    ASSERT_EQ(::chmod(QFile::encodeName(anderer.path()).constData(), 0777), 0);
    const QString fremd = anderer.filePath(QStringLiteral("fremd.Massen"));
    Schreiben(fremd, Inhalt(Erzeugt(QStringLiteral("vorlage.Massen"), 1, 2)));
    Schreiben(anderer.filePath(QStringLiteral("Material.txt")), Inhalt(Pfad(QStringLiteral("Material.txt"))));
    // Where the test does not run as root, the tester's own without any right.
    ASSERT_EQ(::chmod(QFile::encodeName(fremd).constData(), ::geteuid() == 0 ? 0600 : 0), 0);
    Run_Unprivileged(
        dir.path(),
        [&] {
            const Programm_Lauf l = Programm_Starten_Im_Kind(
                QStringLiteral(KORVAT1610_EXE), {fremd, QStringLiteral("-CALC")}, Pfad(QStringLiteral("uvo")));
            const QString fehler = QString::fromUtf8(l.Fehler);
            EXPECT_EQ(l.Code, Exit_Unlesbar) << fehler.toStdString();
            EXPECT_TRUE(
                fehler.contains(QStringLiteral("kann nicht geöffnet werden:\r\nSie haben kein Leserecht für "
                                               "die Datei")))
                << fehler.toStdString();
            EXPECT_TRUE(fehler.contains(QStringLiteral("Die Datei bleibt unverändert.")));
            EXPECT_FALSE(fehler.contains(QStringLiteral("bisherige")));
            EXPECT_FALSE(fehler.contains(QStringLiteral("vollständig")));
        },
        {QStringLiteral(KORVAT1610_EXE)});
    QStringList da = QDir(anderer.path()).entryList(QDir::Files | QDir::Hidden);
    da.sort();
    EXPECT_EQ(da, QStringList({QStringLiteral("Material.txt"), QStringLiteral("fremd.Massen")}));
}

// A run whose log line cannot be written has saved the project, but not all
// of its output: it says both and ends with the code of an output that was
// not written, so a script sees it.
TEST_F(Batch_Test, ALogLineThatCannotBeWrittenEndsWithTheCodeOfAnOutputNotWritten)
{
    const QString pfad = Erzeugt(QStringLiteral("p.Massen"), 1, 2);
    const QByteArray vorher = Inhalt(pfad);
    // The log's place is taken by a folder that is not empty.
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("p.Protokoll/belegt"))));
    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    EXPECT_EQ(l.Code, Exit_Speichern) << l.Fehler.toStdString();
    EXPECT_TRUE(l.Fehler.contains(QStringLiteral("Das Projekt selbst wurde gespeichert."))) << l.Fehler.toStdString();
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("p.XXX"))), vorher);
    EXPECT_TRUE(QFileInfo(Pfad(QStringLiteral("p.Protokoll/belegt"))).isDir());
}

// A run keeps who may read and write the project and its log (an office
// that shares its folder through a group goes on saving it).
TEST_F(Batch_Test, TheSaveKeepsTheModeAndGroupOfTheProjectAndItsLog)
{
    const QString pfad = Erzeugt(QStringLiteral("g.Massen"), 1, 2);
    const QString log = Pfad(QStringLiteral("g.Protokoll"));
    Schreiben(log, "KOLLEGE 01.02.2024 08:00:00\r\n");
    const gid_t gruppe = Fremde_Gruppe();
    for (const QString& datei : {pfad, log}) {
        ASSERT_EQ(::chown(QFile::encodeName(datei).constData(), static_cast<uid_t>(-1), gruppe), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), 0660), 0);
    }
    const QByteArray vorher = Inhalt(pfad);
    const Lauf l = Starten({pfad, QStringLiteral("-CALC")});
    ASSERT_EQ(l.Code, Exit_OK) << l.Fehler.toStdString();
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("g.XXX"))), vorher);
    EXPECT_EQ(Inhalt(log).count("\r\n"), 2);
    for (const QString& datei : {pfad, log}) {
        const Stand s = Stand_Von(datei);
        EXPECT_EQ(s.Modus, 0660u) << datei.toStdString();
        EXPECT_EQ(s.Gruppe, gruppe) << datei.toStdString();
    }
}

}  // namespace batch_test
