// The medium as cd_abbild lays it out, installed into a temporary folder and
// brought to life there: copied, registered, linked and run.
#include "common/Message.h"
#include "common/Umgebung.h"
#include "hosting/Com_Registry.h"
#include "hosting/Control_Library.h"
#include "hosting/Ole_Control.h"
#include "platform/Registry_Store.h"
#include "setup/Installation.h"
#include "setup/Komponenten_Register.h"
#include "setup/Setup_Lauf.h"
#include "setup/Verknuepfung.h"
#include "setup/tests/setup_fixture.h"
#include "testing/Programm_Lauf.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace ende_zu_ende_test {

namespace {

int Cmake_Install(const QStringList& argumente)
{
    QProcess p;
    p.start(QStringLiteral(KORVAT_CMAKE),
            QStringList{QStringLiteral("--install"), QStringLiteral(KORVAT_BINARY_DIR)} + argumente);
    if (!p.waitForFinished(300000)) return -1;
    if (p.exitCode() != 0) std::fprintf(stderr, "%s\n", p.readAllStandardError().constData());
    return p.exitCode();
}

const char* const Steuerelemente[] = {"UVO_2013_Check",    "UVO_2013_Option", "UVO_2013_Button", "UVO_2013_Line",
                                      "UVO_2013_Bar",      "UVO_2013_Frame",  "UVO_2013_Color",  "UVO_2013_Text",
                                      "UVO_2013_TextSpin", "UVO_2013_List",   "UVO_2013_Tab2",   "UVO_2013_Tab"};

}  // namespace

TEST(EndeZuEnde, AMediumInstallsRegistersLinksAndTheCopyCalculates)
{
    QTemporaryDir dir;
    const QString cd = dir.filePath(QStringLiteral("cd"));
    ASSERT_EQ(Cmake_Install({QStringLiteral("--prefix"), cd + QStringLiteral("/UVO_Soft"),
                             QStringLiteral("--component"), QStringLiteral("Baum")}),
              0);
    ASSERT_EQ(Cmake_Install({QStringLiteral("--prefix"), cd, QStringLiteral("--component"), QStringLiteral("CD")}), 0);
    for (const char* f : {"/korvat_setup",
                          "/korvat_install",
                          "/UVO_Soft/korvat1610",
                          "/UVO_Soft/korvat_export",
                          "/UVO_Soft/UVO.INI",
                          "/UVO_Soft/Material.txt",
                          "/UVO_Soft/Demo/Demo.Massen",
                          "/UVO_Soft/korvat1610.svg",
                          "/UVO_Soft/lib/libkorvat_hosting.so",
                          "/UVO_Soft/SETUP/korvat_setup",
                          "/UVO_Soft/SETUP/korvat_link",
                          "/UVO_Soft/SETUP/Komponenten/KORVAT_V_2018_1.komp",
                          "/UVO_Soft/Print.ini",
                          "/UVO_Soft/Hilfe.pdf",
                          "/UVO_Soft/Demo-Lageplan.PDF",
                          "/UVO_Soft/Demo/Demo.Def",
                          "/UVO_Soft/Users/Standard/Standard.lst",
                          "/UVO_Soft/Users/DDUVO/Quer.DDUVO",
                          "/UVO_Soft/Media/Start_2018.0.BMP",
                          "/UVO_Soft/Media/DIN_EN_1610_2018.0.bmp",
                          "/UVO_Soft/Haltungs-Aufbau.svg",
                          "/UVO_Soft/Schichten-Aufbau.svg"})
        EXPECT_TRUE(QFileInfo(cd + QString::fromUtf8(f)).isFile()) << f;
    // Started from there, the program takes the folder as its data root with
    // the pictures of its splash and about windows.
    {
        Scripted_Messages m;
        Umgebung_Start start;
        start.program_folder = cd + QStringLiteral("/UVO_Soft");
        start.uvo_folder = dir.filePath(QStringLiteral("uvo_start"));
        const Umgebung env = Init_Environment(false, false, m, start);
        EXPECT_EQ(env.Path_Data, start.program_folder);
        EXPECT_EQ(env.Path_Media, start.program_folder + QStringLiteral("/Media"));
    }
    // The two documents are whole PDF files.
    for (const char* f : {"/UVO_Soft/Hilfe.pdf", "/UVO_Soft/Demo-Lageplan.PDF"}) {
        const QByteArray pdf = Datei_Lesen(cd + QString::fromUtf8(f));
        EXPECT_TRUE(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF")) << f;
    }

    // The CD installer copies the tree; it then starts the copy's setup.
    Scripted_Messages messages;
    Scripted_Shell shell;
    Installation_Dienste d;
    d.messages = &messages;
    d.shell = &shell;
    d.pump = [] {};
    Installation install({cd, dir.filePath(QStringLiteral("temp"))}, d);
    install.Laden();
    const QString ziel = dir.filePath(QStringLiteral("Programme/UVO Soft"));
    install.Einzelplatz();
    install.Set_Verzeichnis_Text(ziel);
    messages.Set_Rule(QStringLiteral("Speicherplatz"), Antwort::Ja);
    install.Install_Button();
    ASSERT_FALSE(messages.Log().empty());
    EXPECT_EQ(messages.Log().back().prompt,
              QStringLiteral("Die CD-Installation von KORVAT wurde erfolgreich ausgeführt!"));
    ASSERT_EQ(shell.Aufrufe.size(), 1u);
    EXPECT_EQ(shell.Aufrufe[0].was, ziel + QStringLiteral("/SETUP/korvat_setup"));

    // The copy's setup registers the components into the copy's store.
    shell.Aufrufe.clear();
    messages.Clear_Log();
    Registry_Store store(dir.filePath(QStringLiteral("uvo/Registry_Benutzer.txt")),
                         ziel + QStringLiteral("/Registry_Rechner.txt"));
    Bibliotheken_Komponenten komponenten;
    Setup_Umfeld u{ziel + QStringLiteral("/SETUP"), messages, shell, komponenten, store};
    EXPECT_EQ(Setup_Run(u), Setup_Ende::Uebergeben) << komponenten.Fehler.toStdString();
    EXPECT_TRUE(messages.Log().empty());
    ASSERT_EQ(shell.Aufrufe.size(), 1u);
    EXPECT_EQ(shell.Aufrufe[0].was, ziel + QStringLiteral("/SETUP/korvat_link"));

    // Every control comes from the copy's libraries by its ProgID.
    Store_Com_Registry klassen(store);
    Object_Loader loader(klassen);
    for (const char* lib : Steuerelemente) {
        const QString name = QString::fromUtf8(lib);
        const QString progid = name + QLatin1Char('.') + name + QLatin1Char('_');
        const auto clsid = klassen.Read(QStringLiteral("HKEY_CLASSES_ROOT\\") + progid + QStringLiteral("\\Clsid"), {});
        ASSERT_TRUE(clsid) << lib;
        EXPECT_EQ(
            klassen.Read(QStringLiteral("HKEY_CLASSES_ROOT\\CLSID\\") + *clsid + QStringLiteral("\\InprocServer32"), {})
                .value_or(QString()),
            ziel + QStringLiteral("/lib/") + name + QStringLiteral(".so"));
        QString fehler;
        EXPECT_TRUE(loader.Create_Object(progid, &fehler)) << lib << " " << fehler.toStdString();
    }

    // The shortcut creator of the copy points at the copy.
    // The desktop's own cache tools run when they are installed: then the
    // type is known by its glob and the menu entry handles it.
    Desktop_Shell_Start desktop;
    Verknüpfung_Dienste ld = Link_Dienste(messages, desktop);
    ld.tools_suchen = true;
    Verknuepfung link(Link_Orte(ziel, dir.filePath(QStringLiteral("home")), dir.filePath(QStringLiteral("system"))),
                      ld);
    link.Laden();
    link.Set_All_Users(false);
    messages.Set_Rule(QStringLiteral("Programm-Start"), Antwort::Nein);
    link.Verknüpfung_erzeugen();
    EXPECT_TRUE(Datei_Lesen(link.Menü_Eintrag()).contains(("Exec=\"" + ziel + "/korvat1610\" %f").toUtf8()));
    const QString share = dir.filePath(QStringLiteral("home/.local/share"));
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        EXPECT_TRUE(
            Datei_Lesen(share + QStringLiteral("/mime/globs2")).contains("application/x-korvat-massen:*.massen"));
        // And by its content: the compiled rule, priority 60, "[File]" at 0.
        EXPECT_TRUE(Datei_Lesen(share + QStringLiteral("/mime/magic"))
                        .contains(QByteArray("[60:application/x-korvat-massen]\n>0=\0\6[File]\n", 45)));
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
        EXPECT_TRUE(Datei_Lesen(share + QStringLiteral("/applications/mimeinfo.cache"))
                        .contains("application/x-korvat-massen=UVO_Soft-korvat1610.desktop;"));
    }

    // The copied program recalculates a copy of the demo project (the demo
    // itself it keeps as it is).
    const QString projekt = dir.filePath(QStringLiteral("Projekte/Kanal Süd.Massen"));
    QDir().mkpath(dir.filePath(QStringLiteral("Projekte")));
    ASSERT_TRUE(QFile::copy(ziel + QStringLiteral("/Demo/Demo.Massen"), projekt));
    QFile::setPermissions(projekt, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const Programm_Lauf lauf = Programm_Starten(
        ziel + QStringLiteral("/korvat1610"), {projekt, QStringLiteral("-CALC")}, dir.filePath(QStringLiteral("uvo")));
    EXPECT_EQ(lauf.Code, 0) << lauf.Fehler.constData();
}

// `cmake --install` under a strict umask (hardened machines set 027 or 077)
// lays the folder out as it means it, for every user to run: each folder
// and program rwxr-xr-x, every other file (the libraries too, which are
// mapped, not run) rw-r--r--.
TEST(EndeZuEnde, UnderAStrictUmaskTheInstalledFolderIsEveryUsersToRun)
{
    QTemporaryDir dir;
    const QString baum = dir.filePath(QStringLiteral("opt/UVO_Soft"));
    const mode_t vorher = ::umask(077);
    const int code =
        Cmake_Install({QStringLiteral("--prefix"), baum, QStringLiteral("--component"), QStringLiteral("Baum")});
    ::umask(vorher);
    ASSERT_EQ(code, 0);
    const QStringList programme = {QStringLiteral("korvat1610"), QStringLiteral("korvat_export"),
                                   QStringLiteral("SETUP/korvat_setup"), QStringLiteral("SETUP/korvat_link")};
    int geprüft = 0;
    QStringList alle{baum};
    for (QDirIterator it(baum, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        alle << it.next();
    for (const QString& pfad : alle) {
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(pfad).constData(), &st), 0) << pfad.toStdString();
        if (S_ISLNK(st.st_mode)) continue;
        const QString name = pfad.mid(baum.size() + 1);
        const bool ausführbar = S_ISDIR(st.st_mode) || programme.contains(name);
        EXPECT_EQ(st.st_mode & 07777, ausführbar ? 0755u : 0644u) << pfad.toStdString();
        ++geprüft;
    }
    // The folders lib/, SETUP/, Users/ and the top one among them.
    EXPECT_GT(geprüft, 30);
}

}  // namespace ende_zu_ende_test
