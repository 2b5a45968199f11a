// New, open, save, save as and the save question on files in a scratch
// folder, with a window that shows nothing and messages answered by rule.
#include "common/Codepage.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "project/Felder.h"
#include "project/Projekt.h"
#include "project/Projekt_Aenderung.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Speichern.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projektdatei.h"
#include "testing/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>

#include "project/tests/projekt_umfeld_fixture.h"

namespace projekt_befehle_test {

namespace {

// A window whose save dialog answers with a prepared path (the next of
// Dialog_Antworten while there are any).
class Test_Fenster : public Ohne_Fenster {
public:
    QString Dialog_Antwort;
    QStringList Dialog_Antworten;
    int Dialoge = 0;
    int Berechnungen = 0;
    std::function<void()> Beim_Splash_Schließen;
    void Splash_Schließen() override
    {
        if (Beim_Splash_Schließen) Beim_Splash_Schließen();
    }
    QString File_Save_Dialog(Datei_Dialog&, const QString&, const QString&) override
    {
        ++Dialoge;
        return Dialog_Antworten.isEmpty() ? Dialog_Antwort : Dialog_Antworten.takeFirst();
    }
};

void Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

int Anzahl(const Scripted_Messages& m, const QString& titel)
{
    int n = 0;
    for (const auto& e : m.Log()) n += e.title == titel;
    return n;
}

class Projekt_Befehle_Test : public Projekt_Umfeld_Test<Test_Fenster> {
protected:
    void SetUp() override
    {
        Projekt_Umfeld_Test<Test_Fenster>::SetUp();
        u.Berechnung = [this] { ++fenster.Berechnungen; };
    }

    // A new project with two lines saved as name.
    QString Gespeichert(const QString& name)
    {
        Sub_New(u);
        {
            const Bearbeitung p(dokument);
            p->Strang_Array.resize(2);
            p->Strang(2).aktiv = -1;
            p->Strang(2).Bezeichnung = QStringLiteral("Süd");
            Strang_Dimensionieren(p->Strang(2), 3);
            p->Strang(2).Current_Index = 2;
            p->Haltung(1, 1).Länge = 12.5f;
        }
        const QString pfad = Pfad(name);
        EXPECT_TRUE(Sub_Save(u, pfad));
        return pfad;
    }

    // The folder's entries, hidden ones included.
    QStringList Einträge() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

mode_t Modus(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

TEST_F(Projekt_Befehle_Test, NewProjectHasOneLineAndIsModified)
{
    Bearbeiten(dokument)->Deponie.Berechnung = 1;
    ASSERT_TRUE(Sub_New(u));
    EXPECT_EQ(projekt.Strang_Anzahl(), 1);
    EXPECT_EQ(projekt.Strang(1).Bezeichnung, QStringLiteral("Strang_1"));
    EXPECT_EQ(projekt.Strang(1).Anzahl_Haltung, 1);
    EXPECT_EQ(projekt.Schacht(1, 2).Schacht_Beschreibung, QStringLiteral("neuer Schacht"));
    EXPECT_TRUE(projekt.Massen_Datei.isEmpty());
    EXPECT_EQ(dokument.Caption_Text(), QStringLiteral("- ohne Namen -"));
    EXPECT_TRUE(dokument.Save_Enabled());
    EXPECT_EQ(dokument.Ansicht().Current_Tab, 1);
    EXPECT_EQ(projekt.Deponie.Berechnung, 1);  // kept
    EXPECT_EQ(projekt.Deponie.GA, 0);
    EXPECT_FLOAT_EQ(projekt.Deponie.S_SS_Prozent, 100.0f);
    EXPECT_EQ(fenster.Berechnungen, 1);
}

TEST_F(Projekt_Befehle_Test, FirstSaveCreatesLogWithoutBackupSecondKeepsTheFirstAsBackup)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    const QString backup = Pfad(QStringLiteral("a.XXX"));
    const QString log = Pfad(QStringLiteral("a.Protokoll"));
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_EQ(Inhalt(log).count("\r\n"), 1);
    EXPECT_TRUE(Inhalt(log).startsWith("TESTER "));
    EXPECT_FALSE(dokument.Save_Enabled());
    EXPECT_EQ(projekt.Massen_Datei, pfad);
    EXPECT_EQ(dokument.Caption_Text(), pfad);
    EXPECT_EQ(sperre.Locked_File(), QDir::cleanPath(pfad));
    EXPECT_EQ(Ini_Read(QStringLiteral("Open"), QStringLiteral("Path"), projekt.Path_DIN_EN_1610_Ini), dir.path());

    const QByteArray erster = Inhalt(pfad);
    Bearbeiten(dokument)->Haltung(1, 1).Länge = 99;
    dokument.set_Save(true);
    ASSERT_TRUE(Sub_Save(u, QString()));
    EXPECT_EQ(Inhalt(backup), erster);
    EXPECT_NE(Inhalt(pfad), erster);
    EXPECT_EQ(Inhalt(log).count("\r\n"), 2);
    EXPECT_FALSE(QFile::exists(pfad + QStringLiteral(".neu")));
}

TEST_F(Projekt_Befehle_Test, FailedSavesKeepFileAndBackupAndTheModifiedFlag)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    Bearbeiten(dokument)->Haltung(1, 1).Länge = 20;
    ASSERT_TRUE(Sub_Save(u, QString()));
    const QByteArray datei = Inhalt(pfad);
    const QByteArray backup = Inhalt(Pfad(QStringLiteral("a.XXX")));
    const QByteArray log = Inhalt(Pfad(QStringLiteral("a.Protokoll")));

    // The new content cannot be written; twice, as a user would retry.
    Eingriff_Schritte schritte([](Speicher_Schritt s) {
        return s == Speicher_Schritt::Schreiben ? Speicher_Eingriff::Fehler : Speicher_Eingriff::Keiner;
    });
    u.Speicher = &schritte;
    Bearbeiten(dokument)->Haltung(1, 1).Länge = 30;
    for (int versuch = 0; versuch < 2; ++versuch) {
        dokument.set_Save(true);
        messages.Clear_Log();
        EXPECT_FALSE(Sub_Save(u, QString()));
        EXPECT_EQ(Anzahl(messages, QStringLiteral("Speichern")), 1);
        EXPECT_TRUE(dokument.Save_Enabled());
        EXPECT_EQ(Inhalt(pfad), datei);
        EXPECT_EQ(Inhalt(Pfad(QStringLiteral("a.XXX"))), backup);
        EXPECT_EQ(Inhalt(Pfad(QStringLiteral("a.Protokoll"))), log);
        EXPECT_EQ(sperre.Locked_File(), QDir::cleanPath(pfad));
    }
    // The save question does not let the project go after a failed save.
    dokument.set_Save(true);
    messages.Queue_Answer(Antwort::Ja);
    EXPECT_FALSE(Soll_ich_sichern(u));
}

TEST_F(Projekt_Befehle_Test, FailedSaveAsKeepsTheOldName)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    const QString neu = Pfad(QStringLiteral("b.Massen"));
    Eingriff_Schritte schritte([](Speicher_Schritt s) {
        return s == Speicher_Schritt::Anlegen ? Speicher_Eingriff::Fehler : Speicher_Eingriff::Keiner;
    });
    u.Speicher = &schritte;
    fenster.Dialog_Antwort = neu;
    dokument.set_Save(true);
    EXPECT_FALSE(Sub_Save_as(u));
    EXPECT_EQ(projekt.Massen_Datei, pfad);
    EXPECT_FALSE(QFile::exists(neu));
    EXPECT_EQ(sperre.Locked_File(), QDir::cleanPath(pfad));
}

TEST_F(Projekt_Befehle_Test, SaveAsOntoItsOwnFileSpelledAnotherWay)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    fenster.Dialog_Antwort = dir.path() + QStringLiteral("/./sub/../a.Massen");
    QDir().mkdir(Pfad(QStringLiteral("sub")));
    dokument.set_Save(true);
    messages.Clear_Log();
    EXPECT_TRUE(Sub_Save_as(u));
    EXPECT_EQ(Anzahl(messages, QStringLiteral("Datei gesperrt")), 0);
    EXPECT_FALSE(dokument.Save_Enabled());
    EXPECT_TRUE(QFile::exists(Pfad(QStringLiteral("a.XXX"))));
    EXPECT_EQ(projekt.Massen_Datei, pfad);
}

TEST_F(Projekt_Befehle_Test, SaveAsToAFileHeldByAnotherInstanceIsRefused)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    const QString fremd = Pfad(QStringLiteral("fremd.Massen"));
    Schreiben(fremd, "[File]\r\nVersion=2018\r\n");
    Projekt_Sperre andere(QStringLiteral("KOLLEGE"), QStringLiteral("PC2"));
    ASSERT_TRUE(Lock_File(andere, fremd, messages));
    fenster.Dialog_Antwort = fremd;
    messages.Clear_Log();
    EXPECT_FALSE(Sub_Save_as(u));
    EXPECT_EQ(Anzahl(messages, QStringLiteral("Datei gesperrt")), 1);
    // A save speaks of overwriting, never of opening.
    EXPECT_TRUE(messages.Log().back().prompt.endsWith(QStringLiteral(
        "Benutzer: KOLLEGE\r\nComputername: PC2\r\n\r\nbearbeitet und kann nicht überschrieben werden!")))
        << messages.Log().back().prompt.toStdString();
    EXPECT_EQ(Inhalt(fremd), QByteArray("[File]\r\nVersion=2018\r\n"));
    EXPECT_EQ(projekt.Massen_Datei, pfad);
}

// A colleague's file the user may not even read cannot be tested for a
// lock, and nobody holds it as far as anyone can tell: the permission is
// named, never "gesperrt". A save as onto it is told as onto any file the
// user may not write ("Nein": nothing written); the open of a backup beside
// such a project file names the missing read permission.
TEST_F(Projekt_Befehle_Test, AFileTheUserMayNotReadIsNeverToldAsLocked)
{
    QTemporaryDir anderer;
    ASSERT_EQ(::chmod(QFile::encodeName(anderer.path()).constData(), 0777), 0);
    const QString fremd = anderer.filePath(QStringLiteral("fremd.Massen"));
    const QString sicherung = anderer.filePath(QStringLiteral("fremd.XXX"));
    const QByteArray inhalt = Inhalt(Gespeichert(QStringLiteral("vorlage.Massen")));
    Unlock_File(sperre);
    Schreiben(fremd, inhalt);
    Schreiben(sicherung, inhalt);
    ASSERT_EQ(::chmod(QFile::encodeName(sicherung).constData(), 0644), 0);
    // Root's file, used by another user; where the test does not run as
    // root, the tester's own without any right.
    const bool root = ::geteuid() == 0;
    ASSERT_EQ(::chmod(QFile::encodeName(fremd).constData(), root ? 0600 : 0), 0);
    Run_Unprivileged(dir.path(), [&] {
        const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
        dokument.set_Save(true);
        fenster.Dialog_Antwort = fremd;
        messages.Clear_Log();
        messages.Queue_Answer(Antwort::Nein);
        EXPECT_FALSE(Sub_Save_as(u));
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Datei schreibgeschützt"));
        EXPECT_EQ(messages.Log()[0].prompt,
                  QStringLiteral("Die Massen-Datei\r\n\r\n'") + fremd +
                      QStringLiteral("'\r\n\r\nist schreibgeschützt und wird nicht überschrieben.\r\n\r\n"
                                     "Möchten Sie das Projekt mit \"Speichern unter...\" unter einem anderen Namen "
                                     "speichern?"));
        EXPECT_EQ(projekt.Massen_Datei, pfad);

        dokument.set_Save(false);
        messages.Clear_Log();
        QString datei = sicherung;
        EXPECT_EQ(Sub_Open(u, datei, false), Öffnen_Ergebnis::Gesperrt);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Öffnen"));
        EXPECT_TRUE(messages.Log()[0].prompt.startsWith(
            QStringLiteral("Die Datei '") + fremd +
            QStringLiteral("' kann nicht geöffnet werden!\r\n\r\nSie haben kein Leserecht für die Datei")))
            << messages.Log()[0].prompt.toStdString();
    });
    ASSERT_EQ(::chmod(QFile::encodeName(fremd).constData(), 0600), 0);
    EXPECT_EQ(Inhalt(fremd), inhalt);
    EXPECT_EQ(Inhalt(sicherung), inhalt);
}

TEST_F(Projekt_Befehle_Test, TheSampleProjectIsNotOverwritten)
{
    QDir().mkdir(Pfad(QStringLiteral("Demo")));
    Schreiben(projekt.Path_Demo_Projekt, "original");
    Sub_New(u);
    messages.Clear_Log();
    EXPECT_FALSE(Sub_Save(u, projekt.Path_Demo_Projekt));
    ASSERT_GE(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Demo-Projekt"));
    EXPECT_EQ(fenster.Dialoge, 1);  // save as offered instead, and cancelled
    EXPECT_EQ(Inhalt(projekt.Path_Demo_Projekt), QByteArray("original"));
    // Cancelling save-as must not drop the changes: the project stays modified,
    // so the save question still comes before it is replaced.
    EXPECT_TRUE(dokument.Save_Enabled());
}

TEST_F(Projekt_Befehle_Test, SaveQuestion)
{
    Gespeichert(QStringLiteral("a.Massen"));
    messages.Clear_Log();
    EXPECT_TRUE(Soll_ich_sichern(u));  // nothing to save: no question
    EXPECT_TRUE(messages.Log().empty());

    dokument.set_Save(true);
    messages.Queue_Answer(Antwort::Abbruch);
    EXPECT_FALSE(Soll_ich_sichern(u));
    messages.Queue_Answer(Antwort::Nein);
    EXPECT_TRUE(Soll_ich_sichern(u));
    EXPECT_TRUE(dokument.Save_Enabled());
    messages.Queue_Answer(Antwort::Ja);
    EXPECT_TRUE(Soll_ich_sichern(u));
    EXPECT_FALSE(dokument.Save_Enabled());

    // A batch run saves without asking.
    u.Batch_Modus = true;
    dokument.set_Save(true);
    messages.Clear_Log();
    EXPECT_TRUE(Soll_ich_sichern(u));
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_FALSE(dokument.Save_Enabled());

    // An unnamed project asks for a name; cancelling that cancels.
    u.Batch_Modus = false;
    Sub_New(u);
    messages.Queue_Answer(Antwort::Ja);
    EXPECT_FALSE(Soll_ich_sichern(u));
}

TEST_F(Projekt_Befehle_Test, OpenReadsTheSavedProjectAndLocksIt)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    Sub_New(u);
    dokument.set_Save(false);
    QString datei = pfad;
    ASSERT_EQ(Sub_Open(u, datei, false), Öffnen_Ergebnis::Geöffnet);
    EXPECT_EQ(projekt.Massen_Datei, pfad);
    EXPECT_EQ(projekt.Strang_Anzahl(), 2);
    EXPECT_EQ(projekt.Strang(2).Bezeichnung, QStringLiteral("Süd"));
    EXPECT_EQ(projekt.Strang(2).Current_Index, 2);
    EXPECT_FLOAT_EQ(projekt.Haltung(1, 1).Länge, 12.5f);
    EXPECT_FALSE(dokument.Save_Enabled());
    EXPECT_EQ(sperre.Locked_File(), QDir::cleanPath(pfad));
    EXPECT_EQ(Ini_Read(QStringLiteral("File"), QStringLiteral("Last_Datei"), projekt.Path_DIN_EN_1610_Ini), pfad);
    EXPECT_FALSE(projekt.Parameter.GUID.isEmpty());

    // Opening it again while it is open re-reads it.
    QString leer;
    EXPECT_EQ(Sub_Open(u, leer, false), Öffnen_Ergebnis::Geöffnet);
    EXPECT_EQ(leer, pfad);
    EXPECT_EQ(sperre.Locked_File(), QDir::cleanPath(pfad));
}

TEST_F(Projekt_Befehle_Test, ARelativeNameOpensAsTheAbsolutePathOfTheFile)
{
    // As typed on a command line: the caption, the printouts and the last
    // project of the next start (from another folder) need the whole path.
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    Sub_New(u);
    dokument.set_Save(false);
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QString datei = QStringLiteral("./unter/../a.Massen");
    const Öffnen_Ergebnis e = Sub_Open(u, datei, false);
    QDir::setCurrent(vorher);
    ASSERT_EQ(e, Öffnen_Ergebnis::Geöffnet);
    const QString absolut = QDir(dir.path()).absoluteFilePath(QStringLiteral("a.Massen"));
    EXPECT_EQ(datei, absolut);
    EXPECT_EQ(projekt.Massen_Datei, absolut);
    EXPECT_EQ(projekt.Def_Datei, QDir(dir.path()).absoluteFilePath(QStringLiteral("a.Def")));
    EXPECT_EQ(dokument.Caption_Text(), absolut);
    EXPECT_EQ(Ini_Read(QStringLiteral("File"), QStringLiteral("Last_Datei"), projekt.Path_DIN_EN_1610_Ini), absolut);
}

TEST_F(Projekt_Befehle_Test, BackupOpensUnderTheProjectNameMarkedModified)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    Bearbeiten(dokument)->Haltung(1, 1).Länge = 77;
    ASSERT_TRUE(Sub_Save(u, QString()));
    QString datei = Pfad(QStringLiteral("a.XXX"));
    ASSERT_EQ(Sub_Open(u, datei, true), Öffnen_Ergebnis::Geöffnet);
    EXPECT_FLOAT_EQ(projekt.Haltung(1, 1).Länge, 12.5f);  // the backup's state
    EXPECT_EQ(projekt.Massen_Datei, pfad);
    EXPECT_EQ(dokument.Caption_Text(), pfad);
    EXPECT_TRUE(dokument.Save_Enabled());
    EXPECT_EQ(sperre.Locked_File(), QDir::cleanPath(pfad));
}

TEST_F(Projekt_Befehle_Test, VersionRules)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    const QByteArray eigen = Inhalt(pfad);

    const QString neuer = Pfad(QStringLiteral("neu.Massen"));
    QByteArray text = eigen;
    text.replace("Version=2018.0", "Version=2019.5");
    Schreiben(neuer, text);
    QString datei = neuer;
    messages.Clear_Log();
    EXPECT_EQ(Sub_Open(u, datei, false), Öffnen_Ergebnis::Version);
    EXPECT_EQ(datei, pfad);  // refused, then the open project's own file
    ASSERT_GE(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Versionskonflikt"));
    EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("Version V2019.5 vor.")))
        << messages.Log()[0].prompt.toStdString();
    EXPECT_EQ(projekt.Massen_Datei, pfad);  // the open project read again

    const QString älter = Pfad(QStringLiteral("alt.Massen"));
    text = eigen;
    text.replace("Version=2018.0", "Version=2017");
    Schreiben(älter, text);
    datei = älter;
    messages.Queue_Answer(Antwort::Nein);
    EXPECT_EQ(Sub_Open(u, datei, false), Öffnen_Ergebnis::Version);
    EXPECT_EQ(projekt.Massen_Datei, pfad);
    datei = älter;
    EXPECT_EQ(Sub_Open(u, datei, false), Öffnen_Ergebnis::Geöffnet);  // "Ja" by default
    EXPECT_EQ(projekt.Massen_Datei, älter);
    EXPECT_TRUE(dokument.Save_Enabled());  // saved next time in the current format
}

// A version that reads as the program's at the one decimal every message
// shows (2018.04 is "2018.0") is the program's: no question, no refusal.
TEST_F(Projekt_Befehle_Test, VersionsCompareAtOneDecimal)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    QByteArray text = Inhalt(pfad);
    text.replace("Version=2018.0", "Version=2018.04");
    const QString fast = Pfad(QStringLiteral("fast.Massen"));
    Schreiben(fast, text);
    QString datei = fast;
    messages.Clear_Log();
    EXPECT_EQ(Sub_Open(u, datei, false), Öffnen_Ergebnis::Geöffnet);
    for (const auto& m : messages.Log()) EXPECT_NE(m.title, QStringLiteral("Versionskonflikt"));
    EXPECT_FALSE(dokument.Save_Enabled());
}

// An empty file (no byte, blank lines) and a project whose only line has no
// section open as a new project under their name, with no question of an
// older version: the empty file holds no version's records.
TEST_F(Projekt_Befehle_Test, FilesWithoutContentOpenAsNewProjectUnderTheirName)
{
    for (const QByteArray& inhalt : {QByteArray(), QByteArray("\r\n\r\n \r\n\t\r\n"),
                                     QByteArray("[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=1\r\n"
                                                "[Strang_1]\r\nAnzahl_Haltung=0\r\n")}) {
        const QString pfad = Pfad(QStringLiteral("leer.Massen"));
        Schreiben(pfad, inhalt);
        QString datei = pfad;
        dokument.set_Save(false);
        messages.Clear_Log();
        EXPECT_EQ(Sub_Open(u, datei, true), Öffnen_Ergebnis::Ohne_Inhalt) << inhalt.constData();
        EXPECT_TRUE(messages.Log().empty()) << inhalt.constData();
        EXPECT_EQ(projekt.Massen_Datei, pfad);
        EXPECT_EQ(projekt.Strang_Anzahl(), 1);
        EXPECT_EQ(projekt.Strang(1).Bezeichnung, QStringLiteral("Strang_1"));
        EXPECT_TRUE(dokument.Save_Enabled());
        EXPECT_EQ(Inhalt(pfad), inhalt);
    }
}

TEST_F(Projekt_Befehle_Test, DamagedFileLeavesTheOpenProjectAlone)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    const QString kaputt = Pfad(QStringLiteral("kaputt.Massen"));
    const QByteArray text(
        "[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=40000\r\n[Strang_1]\r\nAnzahl_Haltung=1\r\n");
    Schreiben(kaputt, text);
    QString datei = kaputt;
    messages.Clear_Log();
    EXPECT_EQ(Sub_Open(u, datei, false), Öffnen_Ergebnis::Unlesbar);
    EXPECT_EQ(Anzahl(messages, QStringLiteral("Öffnen")), 1);
    EXPECT_EQ(projekt.Massen_Datei, pfad);
    EXPECT_EQ(projekt.Strang_Anzahl(), 2);
    EXPECT_EQ(sperre.Locked_File(), QDir::cleanPath(pfad));
    EXPECT_EQ(Inhalt(kaputt), text);
}

// A colleague's project made under umask 077: the permission is the cause,
// told with the file's owner and rights, not as a file cut short. Where a
// project was open it stays; at the start there was none to speak of. The
// file is left as it is.
TEST_F(Projekt_Befehle_Test, AProjectTheUserMayNotReadIsToldForItsPermission)
{
    QTemporaryDir anderer;
    ASSERT_EQ(::chmod(QFile::encodeName(anderer.path()).constData(), 0777), 0);
    const QString fremd = anderer.filePath(QStringLiteral("fremd.Massen"));
    const QByteArray inhalt = "[File]\r\nVersion=2018.0\r\n";
    Schreiben(fremd, inhalt);
    // Root's file, read by another user; where the test does not run as
    // root, the tester's own without any right.
    const bool root = ::geteuid() == 0;
    ASSERT_EQ(::chmod(QFile::encodeName(fremd).constData(), root ? 0600 : 0), 0);
    const QString grund =
        root ? QStringLiteral(
                   "Sie haben kein Leserecht für die Datei. Sie gehört dem Benutzer 'root' und der Gruppe "
                   "'root' (rw-------). Bitten Sie den Benutzer 'root', Ihnen das Leserecht zu geben.")
             : QStringLiteral(
                   "Sie haben kein Leserecht für die Datei (---------). Geben Sie es sich, oder lassen "
                   "Sie es sich geben.");
    const QString kopf = QStringLiteral("Die Massen-Datei\r\n\r\n'") + fremd +
                         QStringLiteral("'\r\n\r\nkann nicht geöffnet werden:\r\n") + grund +
                         QStringLiteral("\r\n\r\n");
    Run_Unprivileged(dir.path(), [&] {
        messages.Clear_Log();
        EXPECT_EQ(Start_Öffnen(u, fremd), Öffnen_Ergebnis::Unlesbar);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].prompt, kopf + QStringLiteral("Die Datei bleibt unverändert."));

        const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
        messages.Clear_Log();
        QString datei = fremd;
        EXPECT_EQ(Sub_Open(u, datei, false), Öffnen_Ergebnis::Unlesbar);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].prompt,
                  kopf + QStringLiteral("Die Datei bleibt unverändert, das bisherige Projekt bleibt geöffnet."));
        EXPECT_EQ(projekt.Massen_Datei, pfad);
    });
    ASSERT_EQ(::chmod(QFile::encodeName(fremd).constData(), 0600), 0);
    EXPECT_EQ(Inhalt(fremd), inhalt);
}

// Every refusal that leaves a new project (a held file, a held project
// beside a backup, a newer file where the project had no file of its own)
// leaves it unchanged: the one save question the open asked ("Nein") is
// not asked again, neither by the new project nor at the end.
TEST_F(Projekt_Befehle_Test, ARefusedOpenLeavesANewProjectThatAsksNothing)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    ASSERT_TRUE(Sub_Save(u, Pfad(QStringLiteral("a.Massen"))));  // a backup a.XXX beside it
    QByteArray neuer = Inhalt(pfad);
    neuer.replace("Version=2018.0", "Version=2019.5");
    Schreiben(Pfad(QStringLiteral("neuer.Massen")), neuer);
    Unlock_File(sperre);
    Projekt_Sperre andere(QStringLiteral("KOLLEGE"), QStringLiteral("PC2"));
    ASSERT_TRUE(Lock_File(andere, pfad, messages));
    struct Fall {
        const char* name;
        Öffnen_Ergebnis ergebnis;
        const char* meldung;
    } const fälle[] = {
        {"a.Massen", Öffnen_Ergebnis::Gesperrt, "Datei gesperrt"},
        {"a.XXX", Öffnen_Ergebnis::Gesperrt, "Datei gesperrt"},
        {"neuer.Massen", Öffnen_Ergebnis::Version, "Versionskonflikt"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Sub_New(u);  // a new project, changed: the open asks
        ASSERT_TRUE(dokument.Save_Enabled());
        messages.Clear_Log();
        messages.Queue_Answer(Antwort::OK);  // the refusal
        messages.Queue_Answer(Antwort::Nein);
        QString datei = Pfad(QString::fromUtf8(f.name));
        EXPECT_EQ(Sub_Open(u, datei, false), f.ergebnis);
        EXPECT_EQ(Anzahl(messages, QString::fromUtf8(f.meldung)), 1);
        EXPECT_EQ(Anzahl(messages, QStringLiteral("Speichern")), 1);
        EXPECT_TRUE(projekt.Massen_Datei.isEmpty());
        EXPECT_FALSE(dokument.Save_Enabled());
        EXPECT_TRUE(Soll_ich_sichern(u));
        EXPECT_EQ(Anzahl(messages, QStringLiteral("Speichern")), 1);
    }
}

// A start on a project a colleague holds: the splash goes before the user
// is told, and nothing having been loaded or changed, no save question
// comes, neither then nor when the program ends (or opens another file)
// right after; the new project bears no name. A real edit asks again.
TEST_F(Projekt_Befehle_Test, AHeldFileAtTheStartIsToldOnceTheSplashIsGoneWithoutASaveQuestion)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    Unlock_File(sperre);
    Projekt_Sperre andere(QStringLiteral("KOLLEGE"), QStringLiteral("PC2"));
    ASSERT_TRUE(Lock_File(andere, pfad, messages));
    dokument.set_Save(false);  // as the start finds it: nothing loaded, nothing changed
    messages.Clear_Log();
    std::size_t meldungen_vor_dem_splash = 99;
    int splash = 0;
    fenster.Beim_Splash_Schließen = [&] {
        if (splash++ == 0) meldungen_vor_dem_splash = messages.Log().size();
    };
    EXPECT_EQ(Start_Öffnen(u, pfad), Öffnen_Ergebnis::Gesperrt);
    EXPECT_EQ(meldungen_vor_dem_splash, 0u);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Datei gesperrt"));
    EXPECT_TRUE(projekt.Massen_Datei.isEmpty());
    EXPECT_EQ(projekt.Strang_Anzahl(), 1);

    // The end (and an open) asks only while the project is modified.
    EXPECT_FALSE(dokument.Save_Enabled());
    EXPECT_TRUE(Soll_ich_sichern(u));
    EXPECT_EQ(messages.Log().size(), 1u);

    dokument.Ändern(Aktiv_Änderung({Haltung_Ort{1, 1}}, false));
    messages.Queue_Answer(Antwort::Nein);
    EXPECT_TRUE(Soll_ich_sichern(u));
    ASSERT_EQ(messages.Log().size(), 2u);
    EXPECT_EQ(messages.Log()[1].title, QStringLiteral("Speichern"));
}

// Whatever else the start finds, no file, none under the name, a damaged
// or a newer one, it shows a new project nobody changed: told once where
// there is something to tell, never asked about.
TEST_F(Projekt_Befehle_Test, TheStartsNewProjectAsksNoSaveQuestion)
{
    const QString eigen = Gespeichert(QStringLiteral("a.Massen"));
    QByteArray neuer = Inhalt(eigen);
    neuer.replace("Version=2018.0", "Version=2019.5");
    Unlock_File(sperre);
    struct Fall {
        const char* name;
        QByteArray inhalt;  // none: the file is not there
        std::optional<QString> meldung;
    };
    const Fall fälle[] = {
        {"", {}, std::nullopt},
        {"fehlt.Massen", {}, std::nullopt},
        {"kaputt.Massen", "[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=40000\r\n[Strang_1]\r\n",
         QStringLiteral("Öffnen")},
        {"neuer.Massen", neuer, QStringLiteral("Versionskonflikt")},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const QString pfad = *f.name ? Pfad(QString::fromUtf8(f.name)) : QString();
        if (!f.inhalt.isEmpty()) Schreiben(pfad, f.inhalt);
        // The names the start leaves before it opens.
        dokument.Ändern(Projektdatei_Namen(pfad, QString()));
        dokument.set_Save(false);
        messages.Clear_Log();
        Start_Öffnen(u, pfad);
        EXPECT_TRUE(projekt.Massen_Datei.isEmpty());
        EXPECT_EQ(projekt.Strang_Anzahl(), 1);
        EXPECT_FALSE(dokument.Save_Enabled());
        EXPECT_TRUE(Soll_ich_sichern(u));
        ASSERT_EQ(messages.Log().size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_EQ(messages.Log()[0].title, *f.meldung);
        }
        if (!f.inhalt.isEmpty()) {
            EXPECT_EQ(Inhalt(pfad), f.inhalt);
        }
    }
}

TEST_F(Projekt_Befehle_Test, EveryInputSurvivesSaveAndOpen)
{
    Sub_New(u);
    {
        const Bearbeitung p(dokument);
        Strang_Dimensionieren(p->Strang(1), 2);
        p->Strang(1).Current_Index = 2;
        p->Strang(1).aktiv = 0;
        p->Strang(1).Bezeichnung = QStringLiteral("Nord – Ästeweg");
        // A distinct value in every stored input of every record.
        int k = 0;
        auto füllen = [&k](auto& r, const auto& felder) {
            for (const auto& f : felder) {
                if (f.Rolle != Feld_Rolle::Eingabe) continue;
                ++k;
                if (f.Typ == Feld_Typ::Text)
                    Feld_Setzen(r, f, QStringLiteral("Text ß%1").arg(k));
                else if (f.Typ == Feld_Typ::F32)
                    Feld_Zahl_Setzen(r, f, k + 0.25);
                else
                    Feld_Zahl_Setzen(r, f, k);
            }
        };
        for (Schacht_Daten& s : p->Strang(1).Schächte) füllen(s, Schacht_Felder());
        p->Schacht(1, 2).V_Check = 0;  // an inner manhole never counts on its own
        for (Haltung_Daten& h : p->Strang(1).Haltungen) füllen(h, Haltung_Felder());
        p->Parameter.DA11_Auftrag = QStringLiteral("Auftrag 7");
        p->Druck_Kopf.Text3 = QStringLiteral("Titel");
        p->Deponie.Berechnung = 1;
        p->Deponie.BV_Prozent = 42.5f;
        p->Current_List_Index = QStringLiteral("K12");
    }
    dokument.set_INGRADA_Dir_Text(QStringLiteral(".\\ingrada"));
    dokument.set_Gruppierung(5);
    dokument.set_Tab_Index(3);
    const Projekt vorher = projekt;

    const QString pfad = Pfad(QStringLiteral("alle.Massen"));
    ASSERT_TRUE(Sub_Save(u, pfad));
    Sub_New(u);
    dokument.set_Save(false);
    QString datei = pfad;
    ASSERT_EQ(Sub_Open(u, datei, false), Öffnen_Ergebnis::Geöffnet);

    auto gleich = [](const auto& a, const auto& b, const auto& felder, const QString& wo) {
        for (const auto& f : felder)
            if (f.Rolle == Feld_Rolle::Eingabe) {
                EXPECT_EQ(Feld_Text(a, f), Feld_Text(b, f)) << wo.toStdString() << " " << f.Schlüssel.toStdString();
            }
    };
    ASSERT_EQ(projekt.Strang_Anzahl(), 1);
    gleich(vorher.Strang(1), projekt.Strang(1), Strang_Felder(), QStringLiteral("Strang"));
    for (int32_t i = 1; i <= 3; ++i)
        gleich(vorher.Schacht(1, i), projekt.Schacht(1, i), Schacht_Felder(), QStringLiteral("Schacht %1").arg(i));
    for (int32_t i = 1; i <= 2; ++i)
        gleich(vorher.Haltung(1, i), projekt.Haltung(1, i), Haltung_Felder(), QStringLiteral("Haltung %1").arg(i));
    EXPECT_EQ(projekt.Parameter.GUID, vorher.Parameter.GUID.isEmpty() ? projekt.Parameter.GUID : vorher.Parameter.GUID);
    EXPECT_EQ(projekt.Parameter.DA11_Auftrag, QStringLiteral("Auftrag 7"));
    EXPECT_EQ(projekt.Druck_Kopf.Text3, QStringLiteral("Titel"));
    EXPECT_FLOAT_EQ(projekt.Deponie.BV_Prozent, 42.5f);
    EXPECT_EQ(projekt.Current_List_Index, QStringLiteral("K12"));
    EXPECT_EQ(dokument.Ansicht().Current_Tab, 3);
    EXPECT_EQ(dokument.Ansicht().Current_Gruppierung, 5);
    EXPECT_EQ(dokument.Ansicht().INGRADA_Dir_Text, QStringLiteral(".\\ingrada"));
    EXPECT_EQ(projekt.Parameter.INGRADA_Dir, dir.path() + QStringLiteral("/ingrada"));

    // Saving the opened project again writes the same file.
    const QByteArray erste = Inhalt(pfad);
    dokument.set_Save(true);
    ASSERT_TRUE(Sub_Save(u, QString()));
    EXPECT_EQ(Inhalt(pfad), erste);
}

// A project file the user may not write (here made read-only by its owner)
// is never replaced, though its folder would allow the save's rename: the
// window says so and offers save as, a batch run says so; "Nein" and the
// batch run leave file and folder as they were and the project modified,
// "Ja" saves under the name chosen. Nor is the view state written into it
// at the end.
TEST_F(Projekt_Befehle_Test, AFileTheUserMayNotWriteIsNeverReplaced)
{
    Run_Unprivileged(dir.path(), [&] {
        const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
        ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0444), 0);
        const QByteArray alt = Inhalt(pfad);
        const QStringList vorher = Einträge();
        Bearbeiten(dokument)->Haltung(1, 1).Länge = 77.0f;
        dokument.set_Save(true);
        messages.Clear_Log();

        messages.Queue_Answer(Antwort::Nein);
        EXPECT_FALSE(Save_Project(u));
        u.Batch_Modus = true;
        EXPECT_FALSE(Soll_ich_sichern(u));
        u.Batch_Modus = false;
        const QString gesagt = QStringLiteral("Die Massen-Datei\r\n\r\n'") + pfad +
                               QStringLiteral("'\r\n\r\nist schreibgeschützt und wird nicht überschrieben.");
        ASSERT_EQ(messages.Log().size(), 2u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Datei schreibgeschützt"));
        EXPECT_EQ(messages.Log()[0].style & 0xF, Msg::Ja_Nein);
        EXPECT_EQ(messages.Log()[0].prompt,
                  gesagt + QStringLiteral("\r\n\r\nMöchten Sie das Projekt mit \"Speichern unter...\" unter einem "
                                          "anderen Namen speichern?"));
        EXPECT_EQ(messages.Log()[1].title, QStringLiteral("Datei schreibgeschützt"));
        EXPECT_EQ(messages.Log()[1].style & 0xF, Msg::OK);
        EXPECT_EQ(messages.Log()[1].prompt, gesagt);
        EXPECT_EQ(fenster.Dialoge, 0);
        EXPECT_TRUE(dokument.Save_Enabled());
        EXPECT_EQ(Inhalt(pfad), alt);
        EXPECT_EQ(Modus(pfad), 0444u);
        EXPECT_EQ(Einträge(), vorher);

        // The end of the program, with no change left to save.
        dokument.set_Save(false);
        dokument.set_Tab_Index(3);
        Ansicht_Schreiben(u);
        EXPECT_EQ(Inhalt(pfad), alt);
        EXPECT_EQ(messages.Log().size(), 2u);
        dokument.set_Save(true);

        // "Ja"; in the dialog first another protected file (the offer comes
        // again: "Ja"), then a new name.
        const QString auch_geschützt = Pfad(QStringLiteral("c.Massen"));
        QFile::copy(pfad, auch_geschützt);
        ASSERT_EQ(::chmod(QFile::encodeName(auch_geschützt).constData(), 0444), 0);
        const QString neu = Pfad(QStringLiteral("b.Massen"));
        fenster.Dialog_Antworten = {auch_geschützt, neu};
        messages.Queue_Answer(Antwort::Ja);
        messages.Queue_Answer(Antwort::Ja);
        EXPECT_TRUE(Save_Project(u));
        EXPECT_EQ(fenster.Dialoge, 2);
        EXPECT_EQ(Inhalt(auch_geschützt), alt);
        EXPECT_EQ(projekt.Massen_Datei, neu);
        EXPECT_EQ(sperre.Locked_File(), QDir::cleanPath(neu));
        EXPECT_FALSE(dokument.Save_Enabled());
        EXPECT_TRUE(Inhalt(neu).contains("=77"));
        EXPECT_EQ(Inhalt(pfad), alt);
        EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("a.XXX"))));
    });
}

// In a folder with the sticky bit that several users share, another user's
// project may be written but not replaced: the save says so, naming the
// folder and the file's owner, never "the operation is not permitted"; the
// file stays as it was.
TEST_F(Projekt_Befehle_Test, ASaveInAStickyFolderNamesTheOwnerWhoAloneMayReplaceTheFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only another user's file shows the sticky bit's refusal: the test saves as user 65534 "
                        "where it runs as root";
    QTemporaryDir geteilt;
    ASSERT_EQ(::chmod(QFile::encodeName(geteilt.path()).constData(), 01777), 0);
    const QString pfad = geteilt.filePath(QStringLiteral("p.Massen"));
    Sub_New(u);
    ASSERT_TRUE(Sub_Save(u, pfad));
    Unlock_File(sperre);
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0666), 0);
    const QByteArray alt = Inhalt(pfad);
    Run_Unprivileged(dir.path(), [&] {
        QString datei = pfad;
        ASSERT_EQ(Sub_Open(u, datei, true), Öffnen_Ergebnis::Geöffnet);
        dokument.set_Save(true);
        messages.Clear_Log();
        EXPECT_FALSE(Sub_Save(u, QString()));
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].prompt,
                  QStringLiteral("Die Massen-Datei\r\n\r\n'") + pfad +
                      QStringLiteral("'\r\n\r\nkonnte nicht gespeichert werden:\r\nIm Ordner '") + geteilt.path() +
                      QStringLiteral("' (für mehrere Benutzer freigegeben, mit Sticky-Bit) darf nur der Benutzer "
                                     "'root', dem die Datei gehört, sie ersetzen oder löschen. Wählen Sie einen "
                                     "anderen Dateinamen.\r\n\r\nDie bisher gespeicherte Datei bleibt unverändert."));
        EXPECT_EQ(Inhalt(pfad), alt);
        Unlock_File(sperre);
    });
}

// A project in a folder the user may not write, the file itself writable:
// the open is refused, told for the folder (not as a lock), and nothing is
// written into the folder; the project before it is not lost (it was saved).
TEST_F(Projekt_Befehle_Test, AProjectInAFolderTheUserMayNotWriteIsRefusedForTheFolder)
{
    Run_Unprivileged(dir.path(), [&] {
        const QString ordner = Pfad(QStringLiteral("Archiv"));
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString pfad = Gespeichert(QStringLiteral("Archiv/a.Massen"));
        Gespeichert(QStringLiteral("b.Massen"));
        ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0555), 0);
        const QStringList vorher = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QByteArray alt = Inhalt(pfad);
        messages.Clear_Log();
        QString datei = pfad;
        EXPECT_EQ(Sub_Open(u, datei, false), Öffnen_Ergebnis::Gesperrt);
        EXPECT_EQ(QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), vorher);
        ::chmod(QFile::encodeName(ordner).constData(), 0755);
        EXPECT_EQ(Inhalt(pfad), alt);
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Ordner schreibgeschützt"));
        EXPECT_TRUE(messages.Log()[0].prompt.startsWith(QStringLiteral("Die Datei '") + pfad +
                                                        QStringLiteral("' kann nicht geöffnet werden!\r\n\r\nDer "
                                                                       "Ordner '") +
                                                        ordner + QStringLiteral("' ist schreibgeschützt: ")))
            << messages.Log()[0].prompt.toStdString();
        EXPECT_FALSE(messages.Log()[0].prompt.contains(QStringLiteral("gesperrt und")));
    });
}

// A backup the user may not write is not deleted: the save ends with the
// message of a backup that cannot be deleted, and project and backup stay
// as they were.
TEST_F(Projekt_Befehle_Test, ABackupTheUserMayNotWriteEndsTheSave)
{
    Run_Unprivileged(dir.path(), [&] {
        const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
        dokument.set_Save(true);
        ASSERT_TRUE(Sub_Save(u, QString()));
        const QString backup = Pfad(QStringLiteral("a.XXX"));
        ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), 0444), 0);
        const QByteArray alt = Inhalt(pfad), alt_backup = Inhalt(backup);
        const QStringList vorher = Einträge();
        Bearbeiten(dokument)->Haltung(1, 1).Länge = 77.0f;
        dokument.set_Save(true);
        messages.Clear_Log();
        EXPECT_FALSE(Sub_Save(u, QString()));
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Löschen"));
        EXPECT_TRUE(messages.Log()[0].prompt.startsWith(QStringLiteral("Die Temporär-Datei '") + backup +
                                                        QStringLiteral("' konnte nicht gelöscht werden!")));
        EXPECT_TRUE(dokument.Save_Enabled());
        EXPECT_EQ(Inhalt(pfad), alt);
        EXPECT_EQ(Inhalt(backup), alt_backup);
        EXPECT_EQ(Einträge(), vorher);
        EXPECT_EQ(sperre.Locked_File(), QDir::cleanPath(pfad));
    });
}

}  // namespace projekt_befehle_test
