#include "common/Dateidialog.h"
#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "setup/Installation.h"
#include "setup/tests/setup_fixture.h"
#include "testing/Unprivileged.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace installation_test {

namespace {

struct Scripted_Dialoge : Datei_Dialog_Anzeige {
    std::optional<QString> Ordner;
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage&) override { return std::nullopt; }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return Ordner; }
};

class Installation_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString cd() const { return dir.filePath(QStringLiteral("cd")); }
    QString quelle() const { return cd() + QStringLiteral("/UVO_Soft"); }
    QString ziel() const { return dir.filePath(QStringLiteral("ziel/UVO Soft")); }
    QString temp() const { return dir.filePath(QStringLiteral("temp")); }
    Scripted_Messages messages;
    Scripted_Dialoge dialoge;
    Scripted_Shell shell;
    int64_t uhr = 0;
    int64_t schritt = 10;  // ms per reading of the clock
    double frei = 1e12;
    std::function<void()> bei_pump;
    std::vector<double> gezeichnet;
    std::unique_ptr<Installation> model;

    void Baum()
    {
        Datei_Schreiben(quelle() + QStringLiteral("/korvat1610"), QByteArray(3000, 'k'));
        Datei_Schreiben(quelle() + QStringLiteral("/UVO.INI"), "[Pfade]\r\n");
        Datei_Schreiben(quelle() + QStringLiteral("/Demo/Demo.Massen"), QByteArray(2000, 'm'));
        Datei_Schreiben(quelle() + QStringLiteral("/lib/UVO_2013_Check.so"), QByteArray(4000, 'c'));
        Datei_Schreiben(quelle() + QStringLiteral("/SETUP/korvat_setup"), QByteArray(1000, 's'));
        Datei_Schreiben(quelle() + QStringLiteral("/SETUP/Komponenten/KORVAT_V_2018_1.komp"), "Version=2018.1\n");
        QFile::setPermissions(quelle() + QStringLiteral("/korvat1610"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);  // read-only in the source
    }

    void Neu(const QString& opt = QString())
    {
        Installation_Dienste d;
        d.messages = &messages;
        d.dialoge = &dialoge;
        d.shell = &shell;
        d.uhr_ms = [this] { return uhr += schritt; };
        d.pump = [this] {
            if (bei_pump) bei_pump();
        };
        d.freier_platz = [this](const QString&, double& f) {
            f = frei;
            return true;
        };
        model = std::make_unique<Installation>(
            Installation_Orte{cd(), temp(), opt.isEmpty() ? dir.filePath(QStringLiteral("opt")) : opt,
                              dir.filePath(QStringLiteral("home"))},
            d);
        QObject::connect(model.get(), &Installation::Progress_Changed, [this](double v) { gezeichnet.push_back(v); });
        model->Laden();
    }

    QStringList Titel() const
    {
        QStringList t;
        for (const auto& e : messages.Log()) t << e.title;
        return t;
    }

    void Installieren()
    {
        model->Einzelplatz();
        model->Set_Verzeichnis_Text(ziel());
        model->Install_Button();
    }
};

struct Stand {
    mode_t modus = 0;  // the permission bits with set-user-ID, set-group-ID and sticky
    gid_t gruppe = 0;
};

Stand Stand_Von(const QString& pfad)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0) return {};
    return {static_cast<mode_t>(st.st_mode & 07777), st.st_gid};
}

}  // namespace

TEST_F(Installation_Test, EverythingIsCopiedAndTheCopysSetupStarts)
{
    Baum();
    Neu();
    // korvat1610, UVO.INI, Demo.Massen, the library, korvat_setup, the package.
    EXPECT_EQ(model->Benoetigt(), 3000 + 9 + 2000 + 4000 + 1000 + 15);
    Installieren();
    EXPECT_EQ(Titel(), QStringList{QStringLiteral("Installation")});
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Die CD-Installation von KORVAT wurde erfolgreich ausgeführt!"));
    for (const char* f : {"/korvat1610", "/UVO.INI", "/Demo/Demo.Massen", "/lib/UVO_2013_Check.so",
                          "/SETUP/korvat_setup", "/SETUP/Komponenten/KORVAT_V_2018_1.komp"})
        EXPECT_EQ(Datei_Lesen(ziel() + QString::fromUtf8(f)), Datei_Lesen(quelle() + QString::fromUtf8(f))) << f;
    // Copies lose the read-only mark but keep the program's execute bit.
    const auto rechte = QFile::permissions(ziel() + QStringLiteral("/korvat1610"));
    EXPECT_TRUE(rechte & QFileDevice::WriteOwner);
    EXPECT_TRUE(rechte & QFileDevice::ExeOwner);
    EXPECT_EQ(model->Aktuelle_Seite(), Installation::Seite::Beendet);
    EXPECT_DOUBLE_EQ(model->Progress(), 100.0);
    ASSERT_EQ(shell.Aufrufe.size(), 1u);
    EXPECT_EQ(shell.Aufrufe[0].was, ziel() + QStringLiteral("/SETUP/korvat_setup"));
    // No file is left half-written beside its target.
    EXPECT_TRUE(QDir(ziel()).entryList({QStringLiteral("*.kopie*")}, QDir::Files).isEmpty());
}

TEST_F(Installation_Test, ProgressNeverPassesHundredAndIsRedrawnAtMostTwentyTimesASecond)
{
    Baum();
    for (int i = 0; i < 200; ++i) Datei_Schreiben(quelle() + QStringLiteral("/Demo/p%1.Massen").arg(i), "1234");
    Neu();
    schritt = 7;  // each file reads the clock once
    // The tree grows after it was measured: more bytes are copied than were counted.
    Datei_Schreiben(quelle() + QStringLiteral("/Demo/spaet.Massen"), QByteArray(50000, 'x'));
    Installieren();
    ASSERT_FALSE(gezeichnet.empty());
    double vorher = 0;
    for (double v : gezeichnet) {
        EXPECT_LE(v, 100.0);
        EXPECT_GE(v, vorher);
        vorher = v;
    }
    const double sekunden = static_cast<double>(uhr) / 1000.0;
    EXPECT_LE(model->Zeichnungen(), static_cast<int>(sekunden * 20) + 1);
    EXPECT_GT(model->Zeichnungen(), 1);
}

// The success message stands over the final state: the last redraw before it
// shows the full bar and the last file copied, even when that file came
// within the redraw spacing.
TEST_F(Installation_Test, TheFinalStateIsDrawnBeforeTheSuccessMessage)
{
    Baum();
    Neu();
    schritt = 7;  // every file falls within the spacing of the one before
    double prozent = -1;
    QString datei;
    bei_pump = [&] {
        if (!messages.Log().empty()) return;
        prozent = model->Progress();
        datei = model->Ziel_Datei();
    };
    Installieren();
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Die CD-Installation von KORVAT wurde erfolgreich ausgeführt!"));
    EXPECT_DOUBLE_EQ(prozent, 100.0);
    EXPECT_EQ(datei.toStdString(), model->Ziel_Datei().toStdString());
    EXPECT_FALSE(datei.isEmpty());
}

TEST_F(Installation_Test, AnUnreadableSubFolderIsReportedAsNotCopied)
{
    Baum();
    Datei_Schreiben(quelle() + QStringLiteral("/geheim/a.txt"));
    Run_Unprivileged(dir.path(), [&] {
        QFile::setPermissions(quelle() + QStringLiteral("/geheim"), QFileDevice::WriteOwner);
        Neu();
        Installieren();
        QStringList t;
        for (const auto& e : messages.Log()) t << e.title;
        EXPECT_EQ(t, QStringList{QStringLiteral("Installation")});
        EXPECT_TRUE(messages.Log().back().prompt.contains(QStringLiteral("nicht alle Dateien")));
        EXPECT_FALSE(QFileInfo::exists(ziel() + QStringLiteral("/geheim")));
        EXPECT_TRUE(QFileInfo::exists(ziel() + QStringLiteral("/UVO.INI")));
        QFile::setPermissions(quelle() + QStringLiteral("/geheim"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
}

TEST_F(Installation_Test, WithoutASourceNothingIsCopiedAndThatIsNoSuccess)
{
    Neu();
    EXPECT_EQ(model->Benoetigt(), 0);
    EXPECT_EQ(model->ben_Speicher_Text(), QStringLiteral("0 MB"));
    model->Einzelplatz();
    EXPECT_EQ(model->ben_Speicher_Text(), QStringLiteral("0.00 MB"));
    EXPECT_FALSE(model->Speicher_Knapp());
    model->Set_Verzeichnis_Text(ziel());
    model->Install_Button();
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("nicht alle Dateien")));
    EXPECT_TRUE(shell.Aufrufe.empty());
}

TEST_F(Installation_Test, AnUnwritableTargetIsOfferedAgainThenCancelled)
{
    Baum();
    Run_Unprivileged(dir.path(), [&] {
        Neu();
        model->Einzelplatz();
        model->Set_Verzeichnis_Text(ziel());
        // The folders exist, but one file cannot be written: its folder is read-only.
        QDir().mkpath(ziel() + QStringLiteral("/Demo"));
        // Open to others whatever the umask: a folder that keeps them out is asked about first.
        QFile::setPermissions(ziel(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
        QFile::setPermissions(ziel() + QStringLiteral("/Demo"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        messages.Queue_Answer(Antwort::Wiederholen);
        messages.Queue_Answer(Antwort::Abbruch);
        model->Install_Button();
        QStringList t;
        for (const auto& e : messages.Log()) t << e.title;
        EXPECT_EQ(
            t, (QStringList{QStringLiteral("Kopieren"), QStringLiteral("Kopieren"), QStringLiteral("Installation")}));
        EXPECT_TRUE(messages.Log().back().prompt.contains(QStringLiteral("nicht alle Dateien")));
        EXPECT_EQ(model->Nicht_Kopiert(), 1);
        EXPECT_TRUE(QFileInfo::exists(ziel() + QStringLiteral("/UVO.INI")));
        QFile::setPermissions(ziel() + QStringLiteral("/Demo"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
}

TEST_F(Installation_Test, AFolderThatCannotBeMadeEndsTheRun)
{
    Baum();
    Run_Unprivileged(dir.path(), [&] {
        QDir().mkpath(dir.filePath(QStringLiteral("zu")));
        QFile::setPermissions(dir.filePath(QStringLiteral("zu")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Neu();
        model->Einzelplatz();
        model->Set_Verzeichnis_Text(dir.filePath(QStringLiteral("zu/UVO_Soft")));
        model->Install_Button();
        QStringList t;
        for (const auto& e : messages.Log()) t << e.title;
        ASSERT_GE(t.size(), 2);
        EXPECT_EQ(t.mid(t.size() - 2),
                  (QStringList{QStringLiteral("Installations-Fehler"), QStringLiteral("Installation")}));
        EXPECT_TRUE(messages.Log().back().prompt.contains(QStringLiteral("nicht alle Dateien")));
        EXPECT_EQ(model->Kopiert(), 0);
    });
}

TEST_F(Installation_Test, AbortAndRestartStartsTheProgressFromZero)
{
    Baum();
    Neu();
    schritt = 100;  // every reading redraws and lets events run
    int pumps = 0;
    bei_pump = [&] {
        if (++pumps == 3) model->Abbruch();
    };
    Installieren();
    EXPECT_EQ(Titel(), QStringList{QString()});
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Die KORVAT CD-Installation wurde abgebrochen!"));
    EXPECT_EQ(model->Aktuelle_Seite(), Installation::Seite::Verzeichnis);
    EXPECT_LT(model->Kopiert(), 6);
    EXPECT_TRUE(shell.Aufrufe.empty());
    // A file copied before the abort is overwritten by the next run.
    Datei_Schreiben(ziel() + QStringLiteral("/UVO.INI"), "veraltet");
    bei_pump = nullptr;
    gezeichnet.clear();
    messages.Clear_Log();
    model->Install_Button();
    ASSERT_FALSE(gezeichnet.empty());
    EXPECT_DOUBLE_EQ(gezeichnet.front(), 0.0);
    EXPECT_EQ(Titel(), QStringList{QStringLiteral("Installation")});
    EXPECT_EQ(Datei_Lesen(ziel() + QStringLiteral("/UVO.INI")), QByteArray("[Pfade]\r\n"));
}

TEST_F(Installation_Test, ShortSpaceAsksAndNoGoesBack)
{
    Baum();
    frei = 10;
    Neu();
    model->Einzelplatz();
    EXPECT_TRUE(model->Speicher_Knapp());
    EXPECT_EQ(model->vor_Speicher_Text(), QStringLiteral("0.00 MB"));
    messages.Queue_Answer(Antwort::Nein);
    model->Install_Button();
    EXPECT_EQ(Titel(), (QStringList{QStringLiteral("Speicherplatz"), QString()}));
    EXPECT_EQ(model->Aktuelle_Seite(), Installation::Seite::Verzeichnis);
    EXPECT_FALSE(QFileInfo::exists(ziel()));
    // Exactly enough is not short.
    frei = model->Benoetigt();
    model->Einzelplatz();
    EXPECT_FALSE(model->Speicher_Knapp());
}

TEST_F(Installation_Test, ProposalsForBothKinds)
{
    // The shared folder when this user may write there, else the home.
    QDir().mkpath(dir.filePath(QStringLiteral("opt")));
    Neu();
    EXPECT_EQ(model->Einzelplatz_Vorschlag(), dir.filePath(QStringLiteral("opt/UVO_Soft")));
    EXPECT_EQ(model->Netzwerk_Vorschlag(), model->Einzelplatz_Vorschlag());  // no folder remembered yet
    Run_Unprivileged(dir.path(), [&] {
        QDir().mkpath(dir.filePath(QStringLiteral("nur_lesen")));
        QFile::setPermissions(dir.filePath(QStringLiteral("nur_lesen")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Neu(dir.filePath(QStringLiteral("nur_lesen")));
        EXPECT_EQ(model->Einzelplatz_Vorschlag(), dir.filePath(QStringLiteral("home/UVO_Soft")));
    });

    // The folder chosen last time: the network proposal sits beside it.
    Neu();
    dialoge.Ordner = QStringLiteral("/mnt/server/Programme/UVO_Soft");
    model->Verzeichnis_Auswahl();
    EXPECT_EQ(model->Verzeichnis_Text(), QStringLiteral("/mnt/server/Programme/UVO_Soft"));
    EXPECT_EQ(Ini_Read(QStringLiteral("Path"), QStringLiteral("Net_Path"), temp() + QStringLiteral("/UVO_Inst.ini")),
              QStringLiteral("/mnt/server/Programme/UVO_Soft"));
    Neu();
    EXPECT_EQ(model->Netzwerk_Vorschlag(), QStringLiteral("/mnt/server/Programme/KORVAT 2018"));
    model->Netzwerk();
    EXPECT_EQ(model->Verzeichnis_Text(), QStringLiteral("/mnt/server/Programme/KORVAT 2018"));
    EXPECT_EQ(model->Verzeichnis_Frame_Caption(), QStringLiteral("Netzwerk-Installation  - 2018"));
    EXPECT_EQ(model->Install_Frame_Caption(), QStringLiteral("Netzwerk-Installation - 2018"));
    // A cancelled dialog changes nothing.
    dialoge.Ordner = std::nullopt;
    model->Verzeichnis_Auswahl();
    EXPECT_EQ(model->Verzeichnis_Text(), QStringLiteral("/mnt/server/Programme/KORVAT 2018"));
}

TEST(CopyFileUnsynced, AFailedCopyLeavesThePreviousTargetWhole)
{
    QTemporaryDir dir;
    Datei_Schreiben(dir.filePath(QStringLiteral("quelle/a.so")), QByteArray(100000, 'n'));
    Datei_Schreiben(dir.filePath(QStringLiteral("ziel/a.so")), "alt");
    Run_Unprivileged(dir.path(), [&] {
        // The target may be written, its folder not: no copy can be made beside it.
        QFile::setPermissions(dir.filePath(QStringLiteral("ziel")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(
            Copy_File_Unsynced(dir.filePath(QStringLiteral("quelle/a.so")), dir.filePath(QStringLiteral("ziel/a.so"))));
        EXPECT_EQ(Datei_Lesen(dir.filePath(QStringLiteral("ziel/a.so"))), QByteArray("alt"));
        QFile::setPermissions(dir.filePath(QStringLiteral("ziel")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    ASSERT_TRUE(
        Copy_File_Unsynced(dir.filePath(QStringLiteral("quelle/a.so")), dir.filePath(QStringLiteral("ziel/a.so"))));
    EXPECT_EQ(Datei_Lesen(dir.filePath(QStringLiteral("ziel/a.so"))), QByteArray(100000, 'n'));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("ziel"))).entryList(QDir::Files), QStringList{QStringLiteral("a.so")});
}

// Whatever the umask of who installs, every user may run and read the
// copy: folders and programs rwxr-xr-x, files rw-r--r--. Installed into a
// folder a group shares (set-group-ID), the group may write it as well and
// its folders pass the group on: 2775, 775, 664.
TEST_F(Installation_Test, TheCopyTakesTheModesTheInstallationMeans)
{
    const struct {
        const char* name;
        mode_t umask;
        bool gruppe;
        mode_t ordner, programm, datei;
    } fälle[] = {
        {"umask 077", 077, false, 0755, 0755, 0644},
        {"umask 022, Gruppenordner", 022, true, 02775, 0775, 0664},
        {"umask 077, Gruppenordner", 077, true, 02775, 0775, 0664},
    };
    Baum();
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        QDir(dir.filePath(QStringLiteral("ziel"))).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("ziel"))));
        if (f.gruppe) {
            ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("ziel"))).constData(), 02775), 0);
        }
        messages.Clear_Log();
        Neu();
        const mode_t vorher = ::umask(f.umask);
        Installieren();
        ::umask(vorher);
        EXPECT_EQ(Titel(), QStringList{QStringLiteral("Installation")});
        for (const char* o : {"", "/Demo", "/lib", "/SETUP", "/SETUP/Komponenten"})
            EXPECT_EQ(Stand_Von(ziel() + QString::fromUtf8(o)).modus, f.ordner) << o;
        EXPECT_EQ(Stand_Von(ziel() + QStringLiteral("/korvat1610")).modus, f.programm);
        for (const char* d : {"/UVO.INI", "/Demo/Demo.Massen", "/SETUP/Komponenten/KORVAT_V_2018_1.komp"})
            EXPECT_EQ(Stand_Von(ziel() + QString::fromUtf8(d)).modus, f.datei) << d;
    }
}

// The target picked is often a folder just made for the installation (the
// folder dialog's "Neuen Ordner erstellen", mkdir under root's umask 077):
// empty, it takes the modes the installation means as a folder the copy
// makes does, 755, or 2775 in a folder a group shares (where mkdir under
// umask 022 gave it 2755 and the group could not save in it).
TEST_F(Installation_Test, AnEmptyTargetTakesTheInstallationsModes)
{
    const struct {
        const char* name;
        mode_t umask;  // when the folder was made
        bool gruppe;
        mode_t oben;
    } fälle[] = {
        {"umask 077", 077, false, 0755},
        {"umask 022, Gruppenordner", 022, true, 02775},
        {"umask 077, Gruppenordner", 077, true, 02775},
    };
    Baum();
    const QString eltern = dir.filePath(QStringLiteral("ziel"));
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        QDir(eltern).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(eltern));
        if (f.gruppe) {
            ASSERT_EQ(::chmod(QFile::encodeName(eltern).constData(), 02775), 0);
        }
        const mode_t vorher = ::umask(f.umask);
        const bool gemacht = ::mkdir(QFile::encodeName(ziel()).constData(), 0777) == 0;
        ::umask(vorher);
        ASSERT_TRUE(gemacht);
        messages.Clear_Log();
        Neu();
        Installieren();
        EXPECT_EQ(Titel(), QStringList{QStringLiteral("Installation")});
        EXPECT_EQ(Stand_Von(ziel()).modus, f.oben);
        EXPECT_EQ(Stand_Von(ziel() + QStringLiteral("/Demo")).modus, f.gruppe ? 02775u : 0755u);
    }
}

// A folder that holds files already keeps its owner's modes; where they
// keep out whom the installation is for, the folder is named before
// anything is copied, with the modes to give it: "Nein" copies nothing,
// "Ja" installs all the same. One that lets everyone in (an update) is no
// question.
TEST_F(Installation_Test, AFilledTargetThatKeepsOthersOutIsNamedFirst)
{
    const struct {
        const char* name;
        bool gruppe;
        mode_t modus;
        const char* antwort;  // "": no question
        const char* wer;
        const char* befehl;
    } fälle[] = {
        {"privat, Nein", false, 0700, "Nein", "andere Benutzer", "chmod 755 '"},
        {"privat, Ja", false, 0700, "Ja", "andere Benutzer", "chmod 755 '"},
        {"Gruppenordner", true, 02755, "Nein", "die Mitglieder der Gruppe '", "chmod 2775 '"},
        {"offen", false, 0755, "", "", ""},
    };
    Baum();
    const QString eltern = dir.filePath(QStringLiteral("ziel"));
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        QDir(eltern).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ziel()));
        if (f.gruppe) {
            ASSERT_EQ(::chmod(QFile::encodeName(eltern).constData(), 02775), 0);
        }
        Datei_Schreiben(ziel() + QStringLiteral("/Notiz.txt"), "eigen");
        ASSERT_EQ(::chmod(QFile::encodeName(ziel()).constData(), f.modus), 0);
        messages.Clear_Log();
        if (*f.antwort) messages.Queue_Answer(QString::fromUtf8(f.antwort));
        Neu();
        Installieren();
        const bool kopiert = QFile::exists(ziel() + QStringLiteral("/korvat1610"));
        EXPECT_EQ(Datei_Lesen(ziel() + QStringLiteral("/Notiz.txt")), QByteArray("eigen"));
        EXPECT_EQ(Stand_Von(ziel()).modus, f.modus);
        if (!*f.antwort) {
            EXPECT_EQ(Titel(), QStringList{QStringLiteral("Installation")});
            EXPECT_TRUE(kopiert);
            continue;
        }
        ASSERT_FALSE(messages.Log().empty());
        const QString frage = messages.Log()[0].prompt;
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Installations-Verzeichnis"));
        EXPECT_TRUE(frage.startsWith(QStringLiteral("Das Verzeichnis '") + ziel() + QStringLiteral("' enthält")))
            << frage.toStdString();
        EXPECT_TRUE(frage.contains(QString::fromUtf8(f.wer))) << frage.toStdString();
        EXPECT_TRUE(frage.contains(QString::fromUtf8(f.befehl) + ziel() + QLatin1Char('\''))) << frage.toStdString();
        const bool ja = QByteArray(f.antwort) == "Ja";
        EXPECT_EQ(kopiert, ja);
        EXPECT_EQ(Titel().size(), 2);
        EXPECT_EQ(Titel().last(), ja ? QStringLiteral("Installation") : QString());
        EXPECT_TRUE(shell.Aufrufe.empty() != ja);
        shell.Aufrufe.clear();
    }
}

// An empty folder made for the installation by another user (the
// administrator, in a folder a group shares) cannot be given the
// installation's modes by this user: the question says that it is empty,
// whose it is, and shows its rights as a listing does, the set-group-ID bit
// too, beside the modes it proposes.
TEST_F(Installation_Test, AnEmptyTargetOfAnotherUserIsToldAsEmpty)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a folder of another user needs root to make it";
    constexpr gid_t Gruppe = 65534;  // the group of the other user Run_Unprivileged becomes
    Baum();
    const QString eltern = dir.filePath(QStringLiteral("ziel"));
    ASSERT_TRUE(QDir().mkpath(eltern));
    ASSERT_EQ(::chown(QFile::encodeName(eltern).constData(), 0, Gruppe), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(eltern).constData(), 02775), 0);
    ASSERT_EQ(::mkdir(QFile::encodeName(ziel()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(ziel()).constData(), 02755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    Run_Unprivileged(cd(), [&] {
        messages.Queue_Answer(Antwort::Nein);
        Neu();
        Installieren();
        ASSERT_FALSE(messages.Log().empty());
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Installations-Verzeichnis"));
        const QString frage = messages.Log()[0].prompt;
        EXPECT_TRUE(frage.startsWith(QStringLiteral("Das Verzeichnis '") + ziel() +
                                     QStringLiteral("' ist leer, doch seine Rechte kann nur sein Besitzer 'root' "
                                                    "ändern, und mit seinen Rechten (rwxr-sr-x) können die "
                                                    "Mitglieder der Gruppe '")))
            << frage.toStdString();
        EXPECT_TRUE(frage.contains(QStringLiteral("chmod 2775 '") + ziel() +
                                   QStringLiteral("'), oder wählen Sie ein Verzeichnis, das Ihnen gehört.")))
            << frage.toStdString();
        EXPECT_FALSE(frage.contains(QStringLiteral("enthält bereits Dateien")));
        EXPECT_FALSE(QFile::exists(ziel() + QStringLiteral("/korvat1610")));
    });
    EXPECT_EQ(Stand_Von(ziel()).modus, 02755u);
}

// A network installation into a folder a group shares serves every member:
// the first member's start makes the projects' folder and the users'
// folders the group's as the installation is, so a second member, another
// user of the group, has a folder of their own there and saves where the
// program proposes.
TEST_F(Installation_Test, ANetworkInstallationServesEveryMemberOfItsGroup)
{
    constexpr gid_t Gruppe = 65534;  // the group of the other user Run_Unprivileged becomes
    const QString netz = dir.filePath(QStringLiteral("ziel"));
    ASSERT_TRUE(QDir().mkpath(netz));
    if (::chown(QFile::encodeName(netz).constData(), static_cast<uid_t>(-1), Gruppe) != 0)
        GTEST_SKIP() << "the folder cannot be given the other user's group 65534 (not root)";
    ASSERT_EQ(::chmod(QFile::encodeName(netz).constData(), 02775), 0);
    Baum();
    Neu();
    model->Netzwerk();
    model->Set_Verzeichnis_Text(ziel());
    model->Install_Button();
    ASSERT_EQ(Titel(), QStringList{QStringLiteral("Installation")});
    EXPECT_EQ(Stand_Von(ziel()).gruppe, Gruppe);

    // The first member, under a umask that keeps the group from writing.
    Umgebung_Start erster;
    erster.program_folder = ziel();
    erster.program_file = QStringLiteral("korvat1610");
    erster.uvo_folder = dir.filePath(QStringLiteral("erster"));
    erster.user_name = QStringLiteral("erster");
    Scripted_Messages m1;
    const mode_t vorher = ::umask(022);
    const Umgebung env1 = Init_Environment(true, true, m1, erster);
    ::umask(vorher);
    EXPECT_TRUE(m1.Log().empty());
    EXPECT_EQ(env1.Path_Projekte, ziel() + QStringLiteral("/Projekte"));
    for (const char* o : {"/Projekte", "/Users", "/Users/ERSTER"}) {
        const Stand s = Stand_Von(ziel() + QString::fromUtf8(o));
        EXPECT_EQ(s.modus, 02775) << o;
        EXPECT_EQ(s.gruppe, Gruppe) << o;
    }

    // The second member.
    const QString zweiter = Zweiter_Benutzer_Ordner(dir.path());
    Run_Unprivileged(zweiter, [&] {
        Umgebung_Start start = erster;
        start.uvo_folder = zweiter + QStringLiteral("/uvo");
        start.user_name = QStringLiteral("zweiter");
        Scripted_Messages m2;
        const Umgebung env2 = Init_Environment(true, true, m2, start);
        EXPECT_TRUE(m2.Log().empty());
        EXPECT_FALSE(env2.End_Program_Flag);
        EXPECT_EQ(env2.Path_User, ziel() + QStringLiteral("/Users/ZWEITER"));
        EXPECT_EQ(env2.Path_Projekte, ziel() + QStringLiteral("/Projekte"));
        EXPECT_TRUE(Folder_Writable(env2.Path_Projekte));
        EXPECT_EQ(Stand_Von(env2.Path_User).modus, 02775);
        EXPECT_EQ(Stand_Von(env2.Path_User).gruppe, Gruppe);
    });
}

}  // namespace installation_test
