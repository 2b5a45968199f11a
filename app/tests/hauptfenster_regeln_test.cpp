// The main window's widget-free rules: pictures, the project at start, help
// and structure tools, the page rules, and the end of the program.
#include "testing/Dokument_Zugang.h"
#include "app/Hauptfenster_Regeln.h"
#include "app/Programm_Ende.h"
#include "calc/Berechnung.h"
#include "calc/Projekt_Sitzung.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "project/Parameter.h"
#include "project/Projekt_Dokument.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projekt_Umfeld.h"
#include "project/Projektdatei.h"
#include "testing/Installation.h"
#include "testing/Projekt_Generator.h"
#include "testing/Unprivileged.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace hauptfenster_regeln_test {

namespace {

void Schreiben(const QString& pfad, const QByteArray& bytes) { ASSERT_TRUE(Datei_Schreiben(pfad, bytes)); }

// An installation in a temporary folder: data root KORVAT (with UVO.INI
// when asked), program folder KORVAT/bin, the user folder made by the
// environment.
class Installation : public ::testing::Test {
protected:
    Test_Installation inst;
    QTemporaryDir& tmp = inst.tmp;
    Scripted_Messages messages;
    Umgebung& env = inst.env;
    Ini_Cache cache;

    QString Daten(const QString& name = QString()) const { return inst.Daten(name); }

    void Anlegen(bool mit_uvo_ini = true, const QByteArray& uvo_ini = QByteArray())
    {
        if (mit_uvo_ini) Schreiben(Daten(QStringLiteral("UVO.INI")), uvo_ini);
        ASSERT_TRUE(inst.Umgebung_Anlegen(messages));
    }
};

}  // namespace

// ---------------------------------------------------------------- pictures

TEST(Splash, VersionLabelDropsATrailingPointZero)
{
    EXPECT_EQ(Version_Label_Text(QStringLiteral("2018.0")), QStringLiteral("Version: 2018"));
    EXPECT_EQ(Version_Label_Text(QStringLiteral("2018.1")), QStringLiteral("Version: 2018.1"));
}

TEST(Splash, CentredAndInTheLeftHalfOfAWideWorkArea)
{
    // 1920 wide: centred; 2560 wide: centred in the left 1280 pixels.
    const Platz schmal = Splash_Platz(0, 0, 1920, 1040, 460, 270);
    EXPECT_EQ(schmal.Left, (1920 - 460) / 2);
    EXPECT_EQ(schmal.Top, (1040 - 270) / 2);
    const Platz breit = Splash_Platz(0, 0, 2560, 1400, 460, 270);
    EXPECT_EQ(breit.Left, (1280 - 460) / 2);
    EXPECT_EQ(breit.Top, (1400 - 270) / 2);
}

TEST_F(Installation, PicturesTakeTheBitmapBeforeTheJpeg)
{
    Anlegen();
    QDir().mkpath(Daten(QStringLiteral("Media")));
    // Init_Environment finds the media folder only when it exists.
    Anlegen();
    EXPECT_EQ(Splash_Bild_Datei(env), QString());
    Schreiben(Daten(QStringLiteral("Media/Start_2018.0.JPG")), "x");
    Schreiben(Daten(QStringLiteral("Media/DIN_EN_1610_2018.0.JPG")), "x");
    EXPECT_EQ(Splash_Bild_Datei(env), Daten(QStringLiteral("Media/Start_2018.0.JPG")));
    EXPECT_EQ(Info_Bild_Datei(env), Daten(QStringLiteral("Media/DIN_EN_1610_2018.0.JPG")));
    Schreiben(Daten(QStringLiteral("Media/Start_2018.0.BMP")), "x");
    Schreiben(Daten(QStringLiteral("Media/DIN_EN_1610_2018.0.bmp")), "x");
    EXPECT_EQ(Splash_Bild_Datei(env), Daten(QStringLiteral("Media/Start_2018.0.BMP")));
    EXPECT_EQ(Info_Bild_Datei(env), Daten(QStringLiteral("Media/DIN_EN_1610_2018.0.bmp")));
}

TEST_F(Installation, TheWebAddressIsTakenOnlyWhenItIsOne)
{
    Anlegen();
    const QString url_ini = Daten(QStringLiteral("bin/URL.ini"));
    EXPECT_EQ(Info_URL(env), QString());
    struct Fall {
        const char* wert;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{"https://example.org/korvat", "https://example.org/korvat"},
                          Fall{" HTTP://example.org ", "HTTP://example.org"}, Fall{"/usr/bin/xterm", ""},
                          Fall{"file:///etc/passwd", ""}, Fall{"", ""}}) {
        Schreiben(url_ini, QByteArray("[KORVAT]\r\nURL=") + f.wert + "\r\n");
        EXPECT_EQ(Info_URL(env), QString::fromLatin1(f.erwartet)) << f.wert;
    }
}

// ---------------------------------------------------------------- the project at start

TEST_F(Installation, TheProjectAtStart)
{
    Anlegen();
    const QString ini = Programm_Ini(env);
    const QString beispiel = Daten(QStringLiteral("Demo/Demo.Massen"));
    const QString letzte = Daten(QStringLiteral("Projekte/letzte.Massen"));
    const QString befehl = Daten(QStringLiteral("Projekte/befehl.Massen"));
    Schreiben(befehl, "x");

    // The very first start without the sample: a new project, Demo set all the same.
    Start_Projekt s = Projekt_Beim_Start(env, cache, QString(), messages);
    EXPECT_EQ(s.Massen_Datei, QString());
    EXPECT_EQ(s.Def_Datei, QString());
    EXPECT_EQ(Ini_Read(QStringLiteral("File"), QStringLiteral("Demo"), ini), QStringLiteral("1"));

    // The very first start with the sample.
    QFile::remove(ini);
    Schreiben(beispiel, "x");
    s = Projekt_Beim_Start(env, cache, QString(), messages);
    EXPECT_EQ(s.Massen_Datei, beispiel);
    EXPECT_EQ(s.Def_Datei, Daten(QStringLiteral("Demo/Demo.Def")));

    // Later starts: the last project while it exists, else a new one.
    ASSERT_TRUE(Ini_Write(QStringLiteral("File"), QStringLiteral("Last_Datei"), ini, letzte));
    EXPECT_EQ(Projekt_Beim_Start(env, cache, QString(), messages).Massen_Datei, QString());
    Schreiben(letzte, "x");
    EXPECT_EQ(Projekt_Beim_Start(env, cache, QString(), messages).Massen_Datei, letzte);

    // The command line's project: Demo is neither read nor written.
    QFile::remove(ini);
    s = Projekt_Beim_Start(env, cache, befehl, messages);
    EXPECT_EQ(s.Massen_Datei, befehl);
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_TRUE(messages.Log().empty());
}

// Installed for every user: the sample's folder is not this user's to write,
// so the sample opens as a copy in the user's folder (the installation's own
// stays as it is, and so does a save over the copy: it counts as the sample).
TEST_F(Installation, TheSampleOfAReadOnlyInstallationIsTheUsersCopy)
{
    Anlegen();
    const QString beispiel = Daten(QStringLiteral("Demo/Demo.Massen"));
    Schreiben(beispiel, "Beispiel");
    Schreiben(Daten(QStringLiteral("Demo/Demo.Def")), "Ansicht");
    EXPECT_EQ(Demo_Projekt_Datei(env), beispiel);
    const QString demo = Daten(QStringLiteral("Demo"));
    const auto lesbar = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(demo, lesbar);
    Run_Unprivileged(tmp.path(), [&] {
        const QString kopie = env.Path_User + QStringLiteral("/Demo/Demo.Massen");
        EXPECT_EQ(Demo_Projekt_Datei(env), kopie);
        const Start_Projekt s = Projekt_Beim_Start(env, cache, QString(), messages);
        EXPECT_EQ(s.Massen_Datei, kopie);
        EXPECT_EQ(s.Def_Datei, env.Path_User + QStringLiteral("/Demo/Demo.Def"));
        EXPECT_EQ(Datei_Inhalt(kopie), QByteArray("Beispiel"));
        EXPECT_EQ(Datei_Inhalt(s.Def_Datei), QByteArray("Ansicht"));
        // A copy older than the installation's sample is renewed, a current one kept.
        Schreiben(kopie, "alt");
        QFile alt(kopie);
        ASSERT_TRUE(alt.open(QIODevice::ReadWrite));
        alt.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime);
        alt.close();
        EXPECT_TRUE(Demo_Projekt_Bereitstellen(env));
        EXPECT_EQ(Datei_Inhalt(kopie), QByteArray("Beispiel"));
        Schreiben(kopie, "eigen");
        EXPECT_TRUE(Demo_Projekt_Bereitstellen(env));
        EXPECT_EQ(Datei_Inhalt(kopie), QByteArray("eigen"));
        EXPECT_TRUE(messages.Log().empty());
    });
    QFile::setPermissions(demo, lesbar | QFileDevice::WriteOwner);
    EXPECT_EQ(Datei_Inhalt(beispiel), QByteArray("Beispiel"));
}

// In an installation a group shares (its sample's folder is set-group-ID)
// every member, also the one who owns it, opens the sample as a copy of
// their own: nobody finds it held by a colleague, and nobody's changes
// reach another's sample.
TEST_F(Installation, TheSampleOfAGroupsInstallationIsEachUsersCopy)
{
    Anlegen();
    const QString beispiel = Daten(QStringLiteral("Demo/Demo.Massen"));
    Schreiben(beispiel, "Beispiel");
    const QString demo = Daten(QStringLiteral("Demo"));
    ASSERT_EQ(::chmod(QFile::encodeName(demo).constData(), 02775), 0);
    const QString kopie = env.Path_User + QStringLiteral("/Demo/Demo.Massen");
    EXPECT_EQ(Demo_Projekt_Datei(env), kopie);
    EXPECT_EQ(Projekt_Beim_Start(env, cache, QString(), messages).Massen_Datei, kopie);
    EXPECT_EQ(Datei_Inhalt(kopie), QByteArray("Beispiel"));
    EXPECT_TRUE(messages.Log().empty());
}

// Installed for every user, the first start copies the sample into the
// user's folder in the state folder: the copy, its list layout and the
// lock's side file are the user's alone from that start on, 0600 in a
// folder 0700, whatever the umask and the installed sample's own rights.
TEST_F(Installation, TheFirstStartsSampleCopyIsTheUsersAlone)
{
    Schreiben(Daten(QStringLiteral("UVO.INI")), QByteArray());
    Schreiben(Daten(QStringLiteral("Demo/Demo.Massen")), "[File]\r\n");
    Schreiben(Daten(QStringLiteral("Demo/Demo.Def")), "Ansicht");
    ASSERT_TRUE(QDir().mkpath(Daten(QStringLiteral("bin"))));
    for (const char* d : {"Demo/Demo.Massen", "Demo/Demo.Def"})
        ASSERT_EQ(::chmod(QFile::encodeName(Daten(QString::fromUtf8(d))).constData(), 0644), 0);
    // Nobody but the administrator writes the installation.
    for (const QString& o : {Daten(QStringLiteral("Demo")), Daten()})
        ASSERT_EQ(::chmod(QFile::encodeName(o).constData(), 0555), 0);
    const auto modus = [](const QString& pfad) {
        struct stat st {};
        return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    Run_Unprivileged(tmp.path(), [&] {
        Umgebung_Start start;
        start.program_folder = Daten(QStringLiteral("bin"));
        start.program_file = QStringLiteral("korvat1610");
        start.uvo_folder = tmp.filePath(QStringLiteral("uvo"));
        start.user_name = QStringLiteral("TEST");
        const mode_t maske = ::umask(0);
        const Umgebung erster = Init_Environment(true, false, messages, start);
        const Start_Projekt s = Projekt_Beim_Start(erster, cache, QString(), messages);
        Projekt_Sperre sperre(QStringLiteral("TEST"));
        const bool gesperrt = Lock_File(sperre, s.Massen_Datei, messages);
        ::umask(maske);
        const QString demo = start.uvo_folder + QStringLiteral("/Users/TEST/Demo");
        EXPECT_EQ(s.Massen_Datei, demo + QStringLiteral("/Demo.Massen"));
        EXPECT_TRUE(gesperrt);
        EXPECT_EQ(modus(demo), 0700u);
        for (const char* d : {"/Demo.Massen", "/Demo.Def", "/Demo.Massen_LOCK"})
            EXPECT_EQ(modus(demo + QString::fromUtf8(d)), 0600u) << d;
        EXPECT_TRUE(messages.Log().empty());
    });
    for (const QString& o : {Daten(), Daten(QStringLiteral("Demo"))})
        ASSERT_EQ(::chmod(QFile::encodeName(o).constData(), 0755), 0);
}

// ---------------------------------------------------------------- help and structure tools

TEST_F(Installation, HelpFileAndStructurePicturesWithoutUvoIni)
{
    Anlegen(false);
    EXPECT_EQ(Hilfe_Datei_Suchen(env, cache), QString());
    Schreiben(Daten(QStringLiteral("bin/Hilfe.pdf")), "x");
    // Without UVO.INI the data root is the program folder.
    EXPECT_EQ(Hilfe_Datei_Suchen(env, cache), Daten(QStringLiteral("bin/Hilfe.pdf")));
    const Aufbau_Bild b = Aufbau_Bild_Suchen(env, cache, QStringLiteral("Schichten-Aufbau"));
    EXPECT_EQ(b.Zustand, Werkzeug_Zustand::Aus);
    EXPECT_EQ(b.Datei, QString());
}

TEST_F(Installation, StructurePicturesByTheirKey)
{
    Anlegen(true, "[Schichten-Aufbau]\r\nDatei=Bilder/Schichten.svg\r\n[Haltungs-Aufbau]\r\nDatei=fehlt.svg\r\n");
    // No key: the tool keeps its state.
    EXPECT_EQ(Aufbau_Bild_Suchen(env, cache, QStringLiteral("Anderer-Aufbau")).Zustand, Werkzeug_Zustand::Unverändert);
    // Named but missing: disabled.
    EXPECT_EQ(Aufbau_Bild_Suchen(env, cache, QStringLiteral("Haltungs-Aufbau")).Zustand, Werkzeug_Zustand::Aus);
    // Present, relative to the data root: enabled with its path.
    EXPECT_EQ(Aufbau_Bild_Suchen(env, cache, QStringLiteral("Schichten-Aufbau")).Zustand, Werkzeug_Zustand::Aus);
    Schreiben(Daten(QStringLiteral("Bilder/Schichten.svg")), "x");
    const Aufbau_Bild b = Aufbau_Bild_Suchen(env, cache, QStringLiteral("Schichten-Aufbau"));
    EXPECT_EQ(b.Zustand, Werkzeug_Zustand::An);
    EXPECT_EQ(b.Datei, Daten(QStringLiteral("Bilder/Schichten.svg")));
}

TEST_F(Installation, HelpFileFromUvoIniElseHilfePdfInTheDataRoot)
{
    const QString hilfe = tmp.filePath(QStringLiteral("woanders/Handbuch.pdf"));
    Anlegen(true, "[Hilfe]\r\nDatei=" + hilfe.toUtf8() + "\r\nTab2= Haltungen \r\n");
    EXPECT_EQ(Hilfe_Datei_Suchen(env, cache), QString());
    Schreiben(Daten(QStringLiteral("Hilfe.pdf")), "x");
    EXPECT_EQ(Hilfe_Datei_Suchen(env, cache), Daten(QStringLiteral("Hilfe.pdf")));
    Schreiben(hilfe, "x");
    EXPECT_EQ(Hilfe_Datei_Suchen(env, cache), hilfe);
    EXPECT_EQ(Hilfe_Thema(env, cache, 1), QStringLiteral("Tab 1"));
    EXPECT_EQ(Hilfe_Thema(env, cache, 2), QStringLiteral("Haltungen"));
    EXPECT_EQ(Hilfe_Thema(env, cache, 0), QString());
}

TEST_F(Installation, TheHelpEntryTellsOrOpensAsADocument)
{
    Anlegen();
    Aufzeichnende_Shell shell;
    EXPECT_FALSE(Hilfe_Öffnen(QString(), shell, messages));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Die Hilfe-Datei konnte nicht gefunden werden!"));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Hilfe"));
    EXPECT_EQ(messages.Log()[0].style & 0xFF, Msg::Information);

    const QString datei = Daten(QStringLiteral("Hilfe.pdf"));
    messages.Clear_Log();
    EXPECT_FALSE(Hilfe_Öffnen(datei, shell, messages));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Die Hilfe-Datei '") + datei + QStringLiteral("' konnte nicht gefunden werden!"));

    // A help file that is a script is still a document: it is opened, never run.
    Schreiben(datei, "#!/bin/sh\necho boese\n");
    QFile::setPermissions(datei, QFile::permissions(datei) | QFileDevice::ExeOwner);
    messages.Clear_Log();
    EXPECT_TRUE(Hilfe_Öffnen(datei, shell, messages));
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_EQ(shell.geöffnet, QStringList{datei});
    EXPECT_TRUE(shell.gestartet.isEmpty());
}

TEST_F(Installation, TheSitePlanOpensOrIsMissing)
{
    Anlegen();
    Aufzeichnende_Shell shell;
    Demo_Lageplan_Open(env, shell, messages);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Demo-Lageplan"));
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Der Demo-Lageplan\r\n\r\n'") + Demo_Lageplan_Datei(env) +
                                            QStringLiteral("'\r\n\r\nkann nicht gefunden werden!"));
    Schreiben(Demo_Lageplan_Datei(env),
              "\x7f"
              "ELF");
    messages.Clear_Log();
    Demo_Lageplan_Open(env, shell, messages);
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_EQ(shell.geöffnet, QStringList{Demo_Lageplan_Datei(env)});
    EXPECT_TRUE(shell.gestartet.isEmpty());
}

// ---------------------------------------------------------------- page rules

TEST(Seitenregeln, CtrlPageDownAndUpTurnThePagesRound)
{
    struct Fall {
        int32_t aktuell, anzahl, schritt, seite;
    };
    for (const Fall& f : {Fall{1, 3, 1, 2}, Fall{2, 3, 1, 3}, Fall{3, 3, 1, 1}, Fall{3, 3, -1, 2}, Fall{1, 3, -1, 3},
                          Fall{1, 1, 1, 1}, Fall{0, 3, 1, 1}, Fall{0, 3, -1, 3}, Fall{1, 0, 1, 0}}) {
        EXPECT_EQ(Nachbarseite(f.aktuell, f.anzahl, f.schritt), f.seite) << f.aktuell << " " << f.schritt;
    }
}

TEST(Seitenregeln, TheQuantityPageHoldsItsToolbar)
{
    struct Fall {
        int32_t seite, left, width;
        bool sizeable;
        int32_t breite;
    };
    for (const Fall& f : {Fall{600, 400, 150, true, 600}, Fall{551, 400, 150, true, 551},
                          Fall{550, 400, 150, false, 551}, Fall{300, 400, 150, false, 551}}) {
        const Seite3_Breite b = Seite3_Breite_Prüfen(f.seite, f.left, f.width);
        EXPECT_EQ(b.Sizeable, f.sizeable) << f.seite;
        EXPECT_EQ(b.Breite, f.breite) << f.seite;
    }
}

TEST(Seitenregeln, PickButtonsNeedTheFolderWithKSchDat)
{
    QTemporaryDir tmp;
    EXPECT_FALSE(INGRADA_Knöpfe_Frei(QString()));
    EXPECT_FALSE(INGRADA_Knöpfe_Frei(tmp.filePath(QStringLiteral("fehlt"))));
    EXPECT_FALSE(INGRADA_Knöpfe_Frei(tmp.path()));
    Schreiben(tmp.filePath(QStringLiteral("KSch.dat")), "x");
    EXPECT_TRUE(INGRADA_Knöpfe_Frei(QStringLiteral("  ") + tmp.path() + QStringLiteral(" ")));
}

TEST(Seitenregeln, RowStatus)
{
    EXPECT_EQ(Zeilen_Status(3, 120), QStringLiteral("3 von 120"));
    EXPECT_EQ(Zeilen_Status(0, 0), QStringLiteral("0 von 0"));
}

TEST_F(Installation, PrintIniGivesItsDefaultsWhenMissing)
{
    Anlegen();
    Druck_Ini_RTF r = Druck_Ini_Lesen(env);
    EXPECT_EQ(r.Printer_Font, QStringLiteral("Arial"));
    EXPECT_EQ(r.Print_Strang_Space, QStringLiteral("8"));
    EXPECT_EQ(r.Print_NP_Row, 25);
    Schreiben(Daten(QStringLiteral("bin/Print.ini")),
              "[RTF]\r\nPrinter_Font= Courier \r\nPrint_Higher_FontSize=18.5\r\nPrint_Strang_Space=4\r\n");
    r = Druck_Ini_Lesen(env);
    EXPECT_EQ(r.Printer_Font, QStringLiteral("Courier"));
    EXPECT_EQ(r.Print_Higher_FontSize, 18);  // half to even
    EXPECT_EQ(r.Print_Strang_Space, QStringLiteral("4"));
    EXPECT_EQ(Protokoll_Trenner, QString(QChar(0xC5)));
}

// ---------------------------------------------------------------- the end

namespace {

// A project opened in a session as the window opens it, with the window's
// state kept by the document, ended by Programm_Beenden.
struct Ende_Fall {
    const char* name;
    bool unbenannt;
    bool beispiel;
    bool geändert;
    const char* antwort;  // the save question's answer, "" when none is expected
    bool beendet;
    bool last_datei;
    bool ansicht;
};

}  // namespace

TEST_F(Installation, TheEndOfTheProgram)
{
    Anlegen();
    const Ende_Fall fälle[] = {
        {"unbenannt", true, false, false, "", true, false, false},
        {"gespeichert", false, false, false, "", true, true, true},
        {"geaendert_nein", false, false, true, "Nein", true, true, false},
        {"geaendert_abbruch", false, false, true, "Abbruch", false, false, false},
        {"beispiel", false, true, false, "", true, true, false},
    };
    for (const Ende_Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const QString ini = Programm_Ini(env);
        QFile::remove(ini);
        Projekt erzeugt;
        erzeugt.Vorgabe_Parameter = Vorgabe_Eingebaut();
        ASSERT_TRUE(Mitgelieferten_Katalog_Laden(erzeugt));
        Projekt_Erzeugen(erzeugt, {2, 3, 7, true});
        const QString datei = f.beispiel ? Daten(QStringLiteral("Demo/Demo.Massen"))
                                         : Daten(QStringLiteral("Projekte/") + f.name + ".Massen");
        erzeugt.Massen_Datei = datei;
        Projektdatei_Ansicht a;
        a.Current_Tab = 1;
        Schreiben(datei, Projektdatei_Text(erzeugt, a, QStringLiteral("2018.0")));

        Projekt_Sitzung sitzung(env, messages, QStringLiteral("TEST"));
        sitzung.Programm_Dateien_Setzen(QString(), ini, Daten(QStringLiteral("Demo/Demo.Massen")));
        ASSERT_TRUE(Mitgelieferten_Katalog_Laden(Bearbeiten(sitzung.Dokument())));
        Projekt_Dokument& dokument = sitzung.Dokument();
        if (f.unbenannt) {
            ASSERT_TRUE(sitzung.Neu());
            dokument.set_Save(false);
        } else {
            ASSERT_EQ(sitzung.Öffnen(datei, true), Öffnen_Ergebnis::Geöffnet);
        }
        // The open wrote Last_Datei already; only the end's writes count here.
        QFile::remove(ini);
        dokument.set_Tab_Index(3);
        dokument.set_Save(f.geändert);
        const QByteArray vorher = Datei_Inhalt(datei);
        messages.Clear_Log();
        if (*f.antwort) messages.Queue_Answer(QString::fromLatin1(f.antwort));
        bool fenster_geschlossen = false;
        Ende_Schritte schritte;
        schritte.Fenster_Schließen = [&] { fenster_geschlossen = true; };

        EXPECT_EQ(Programm_Beenden(sitzung, schritte), f.beendet);
        EXPECT_EQ(fenster_geschlossen, f.beendet);
        EXPECT_EQ(messages.Log().size(), *f.antwort ? 1u : 0u);
        if (*f.antwort) {
            EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Speichern"));
        }
        EXPECT_EQ(Ini_Read(QStringLiteral("File"), QStringLiteral("Last_Datei"), ini),
                  f.last_datei ? datei : QString());
        if (!f.unbenannt) {
            const QString tab = Ini_Read(QStringLiteral("Allgemein"), QStringLiteral("Current_Tab"), datei);
            EXPECT_EQ(tab, f.ansicht ? QStringLiteral("3") : QStringLiteral("1"));
            if (!f.ansicht) {
                EXPECT_EQ(Datei_Inhalt(datei), vorher);
            }
        }
        // The lock is held exactly while the program goes on.
        EXPECT_EQ(dokument.Gesperrt(), !f.beendet && !f.unbenannt);
        dokument.Sperre_Lösen();
    }
}

}  // namespace hauptfenster_regeln_test
