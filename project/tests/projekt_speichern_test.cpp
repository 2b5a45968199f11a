// The save on disk: a complete project under its name at every step, links
// planted beside it, a project file that is itself a link.
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "project/Projekt.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projekt_Speichern.h"
#include "project/Projektdatei.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Os_Sperre.h"
#include "testing/Fuse_Sicht.h"
#include "testing/Unprivileged.h"
#include "testing/Zwischenspeicher.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <ctime>

#include "project/tests/projekt_umfeld_fixture.h"

namespace projekt_speichern_test {

namespace {

class Projekt_Speichern_Test : public Projekt_Umfeld_Test<Ohne_Fenster> {
protected:
    // Last written two days ago.
    static void Älter_Machen(const QString& pfad)
    {
        struct utimbuf t {};
        t.actime = t.modtime = ::time(nullptr) - 2 * 24 * 60 * 60;
        ASSERT_EQ(::utime(QFile::encodeName(pfad).constData(), &t), 0);
    }
    // The project opened anew, or saved.
    void Projekt_Öffnen_Oder_Speichern(bool öffnen, const QString& pfad)
    {
        if (öffnen) {
            Unlock_File(sperre);
            QString name = pfad;
            ASSERT_EQ(Sub_Open(u, name, true), Öffnen_Ergebnis::Geöffnet);
        } else {
            dokument.set_Save(true);
            ASSERT_TRUE(Sub_Save(u, QString()));
        }
    }
    QString Gespeichert(const QString& name)
    {
        Sub_New(u);
        Bearbeiten(dokument)->Haltung(1, 1).Länge = 12.5f;
        const QString pfad = Pfad(name);
        EXPECT_TRUE(Sub_Save(u, pfad));
        return pfad;
    }
    // The file reads as a whole project of one line.
    static bool Vollständig(const QString& pfad)
    {
        Ini_Cache c;
        if (!c.Load(pfad, Ini_Cache::Projekt)) return false;
        const Projektdatei_Plan plan = Projektdatei_Planen(c, pfad, Projektdatei_Version_Lesen(c, pfad));
        return plan.Ergebnis == Projektdatei_Plan::Art::Lesbar && plan.Anzahl_Haltung.size() == 1;
    }
    QStringList Neue_Dateien() const
    {
        return QDir(dir.path()).entryList({QStringLiteral(".*.korvat-neu*")}, QDir::Files | QDir::Hidden);
    }
};

// A failure or an end of the process at any step leaves a whole project
// under its name and the previous backup as it was until the save stands:
// only then does the backup's successor (the file the save replaced) take
// its place. A failed step leaves no new file beside the project.
TEST_F(Projekt_Speichern_Test, AFailureOrAnEndAtEveryStepLeavesACompleteProjectUnderItsName)
{
    const Speicher_Schritt schritte[] = {Speicher_Schritt::Anlegen,  Speicher_Schritt::Schreiben,
                                         Speicher_Schritt::Sperren,  Speicher_Schritt::Sicherung,
                                         Speicher_Schritt::Ersetzen, Speicher_Schritt::Sicherung_Ersetzen,
                                         Speicher_Schritt::Ordner};
    for (const Speicher_Eingriff eingriff : {Speicher_Eingriff::Fehler, Speicher_Eingriff::Abbruch}) {
        for (const Speicher_Schritt schritt : schritte) {
            const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
            const QString backup = Pfad(QStringLiteral("a.XXX"));
            const QByteArray erste = Inhalt(pfad);
            Bearbeiten(dokument)->Haltung(1, 1).Länge = 66.0f;
            dokument.set_Save(true);
            ASSERT_TRUE(Sub_Save(u, QString()));
            const QByteArray alt = Inhalt(pfad);
            ASSERT_EQ(Inhalt(backup), erste);
            const std::string fall =
                std::to_string(static_cast<int>(eingriff)) + "/" + std::to_string(static_cast<int>(schritt));
            Bearbeiten(dokument)->Haltung(1, 1).Länge = 77.0f;
            dokument.set_Save(true);
            messages.Clear_Log();
            Eingriff_Schritte schritte(
                [&](Speicher_Schritt s) { return s == schritt ? eingriff : Speicher_Eingriff::Keiner; });
            u.Speicher = &schritte;
            bool gesichert = false;
            if (eingriff == Speicher_Eingriff::Abbruch)
                EXPECT_TRUE(Im_Kind_Getötet([&] { Sub_Save(u, QString()); })) << fall;
            else
                gesichert = Sub_Save(u, QString());
            u.Speicher = nullptr;
            // The new file has the name from the backup's step on; the
            // backup has its successor from the folder's step on.
            const bool neu_da = schritt >= Speicher_Schritt::Sicherung_Ersetzen;
            const bool backup_neu = schritt == Speicher_Schritt::Ordner;
            EXPECT_EQ(gesichert, neu_da && eingriff == Speicher_Eingriff::Fehler) << fall;
            EXPECT_TRUE(Vollständig(pfad)) << fall;
            EXPECT_EQ(Inhalt(pfad) == alt, !neu_da) << fall;
            EXPECT_EQ(Inhalt(backup), backup_neu ? alt : erste) << fall;
            if (eingriff == Speicher_Eingriff::Fehler) {
                EXPECT_TRUE(Neue_Dateien().isEmpty()) << fall;
                // A backup that could not be renewed is told; the save stands.
                const bool erneuert_gesagt =
                    !messages.Log().empty() &&
                    messages.Log()[0].prompt.contains(QStringLiteral("konnte nicht erneuert werden"));
                EXPECT_EQ(erneuert_gesagt, schritt == Speicher_Schritt::Sicherung_Ersetzen) << fall;
            }
            // The next save goes through, whatever a crash left beside it;
            // a file the killed run put under the name is not this
            // program's, and the save asks first.
            dokument.set_Save(true);
            if (eingriff == Speicher_Eingriff::Abbruch && neu_da) messages.Queue_Answer(Antwort::Ja);
            EXPECT_TRUE(Sub_Save(u, QString())) << fall;
            EXPECT_TRUE(Vollständig(pfad)) << fall;
            EXPECT_TRUE(Inhalt(pfad).contains("77.000") || Inhalt(pfad).contains("=77")) << fall;
            EXPECT_EQ(sperre.Locked_File(), QDir::cleanPath(pfad)) << fall;
            Unlock_File(sperre);
            for (const QString& rest : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(Pfad(rest));
        }
    }
}

TEST_F(Projekt_Speichern_Test, TheProjectIsNeverUnlockedDuringASave)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    for (const Speicher_Schritt schritt :
         {Speicher_Schritt::Sicherung, Speicher_Schritt::Ersetzen, Speicher_Schritt::Ordner}) {
        bool frei = false;
        Eingriff_Schritte schritte([&](Speicher_Schritt s) {
            if (s == schritt) {
                Scripted_Messages stumm;
                QString name = pfad;
                frei = frei || Check_Lock(name, false, stumm);
            }
            return Speicher_Eingriff::Keiner;
        });
        u.Speicher = &schritte;
        dokument.set_Save(true);
        ASSERT_TRUE(Sub_Save(u, QString()));
        u.Speicher = nullptr;
        EXPECT_FALSE(frei) << static_cast<int>(schritt);
    }
    Scripted_Messages stumm;
    QString name = pfad;
    EXPECT_FALSE(Check_Lock(name, false, stumm));
}

TEST_F(Projekt_Speichern_Test, LinksPlantedBesideTheProjectAreNotFollowed)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    ASSERT_TRUE(QDir().mkdir(Pfad(QStringLiteral("fremd"))));
    const QString opfer_log = Pfad(QStringLiteral("fremd/log.txt"));
    const QString opfer_xxx = Pfad(QStringLiteral("fremd/xxx.txt"));
    for (const QString& o : {opfer_log, opfer_xxx}) {
        QFile f(o);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fremd");
    }
    QFile::remove(Pfad(QStringLiteral("a.Protokoll")));
    QFile::remove(Pfad(QStringLiteral("a.XXX")));
    ASSERT_TRUE(QFile::link(opfer_log, Pfad(QStringLiteral("a.Protokoll"))));
    ASSERT_TRUE(QFile::link(opfer_xxx, Pfad(QStringLiteral("a.XXX"))));
    const QByteArray alt = Inhalt(pfad);
    dokument.set_Save(true);
    ASSERT_TRUE(Sub_Save(u, QString()));
    EXPECT_EQ(Inhalt(opfer_log), QByteArray("fremd"));
    EXPECT_EQ(Inhalt(opfer_xxx), QByteArray("fremd"));
    // The backup is a file of its own again, the log link is left as it is.
    EXPECT_FALSE(QFileInfo(Pfad(QStringLiteral("a.XXX"))).isSymLink());
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("a.XXX"))), alt);
    EXPECT_TRUE(QFileInfo(Pfad(QStringLiteral("a.Protokoll"))).isSymLink());
}

TEST_F(Projekt_Speichern_Test, AProjectFileThatIsALinkIsSavedIntoTheFileItNamesAndStaysALink)
{
    ASSERT_TRUE(QDir().mkdir(Pfad(QStringLiteral("ziel"))));
    const QString echt = Gespeichert(QStringLiteral("ziel/echt.Massen"));
    Unlock_File(sperre);
    const QString link = Pfad(QStringLiteral("a.Massen"));
    ASSERT_TRUE(QFile::link(echt, link));
    QString name = link;
    ASSERT_EQ(Sub_Open(u, name, true), Öffnen_Ergebnis::Geöffnet);
    Bearbeiten(dokument)->Haltung(1, 1).Länge = 33.0f;
    dokument.set_Save(true);
    const QByteArray alt = Inhalt(echt);
    ASSERT_TRUE(Sub_Save(u, QString()));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), echt);
    EXPECT_NE(Inhalt(echt), alt);
    EXPECT_TRUE(Vollständig(echt));
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("a.XXX"))), alt);
}

// The process of a save ends right after the new file's first sync, before
// it takes the project's name: the kill leaves the whole new file beside
// the project; the next open or save of the project leaves it while it is
// young (where locks do not bind, its writer may still be at work) and
// removes it once it is a day old.
TEST_F(Projekt_Speichern_Test, ANewFileLeftByAKilledSaveGoesWithTheNextOpenOrSave)
{
    for (const bool mit_öffnen : {true, false}) {
        const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
        Bearbeiten(dokument)->Haltung(1, 1).Länge = 44.0f;
        dokument.set_Save(true);
        Eingriff_Schritte schritte([](Speicher_Schritt s) {
            return s == Speicher_Schritt::Sperren ? Speicher_Eingriff::Abbruch : Speicher_Eingriff::Keiner;
        });
        u.Speicher = &schritte;
        ASSERT_TRUE(Im_Kind_Getötet([&] { Sub_Save(u, QString()); }));
        u.Speicher = nullptr;
        ASSERT_EQ(Neue_Dateien().size(), 1);
        const QString rest = Pfad(Neue_Dateien().first());
        EXPECT_TRUE(Vollständig(rest));
        Projekt_Öffnen_Oder_Speichern(mit_öffnen, pfad);
        EXPECT_EQ(Neue_Dateien().size(), 1) << mit_öffnen;
        Älter_Machen(rest);

        Projekt_Öffnen_Oder_Speichern(mit_öffnen, pfad);
        EXPECT_TRUE(Neue_Dateien().isEmpty()) << mit_öffnen;
        Unlock_File(sperre);
        for (const QString& rest : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(Pfad(rest));
    }
}

// The rename of a save fails after the project's name was taken from its
// file: a FUSE view without lock forwarding moved the open project aside
// before it renamed the new file over it, and another run's cleanup through
// another path had taken the new file; the view's cache still answers by
// the name with the file moved aside. Before the failure is told, the
// project's bytes stand under its name again, held by the project's lock;
// a file another program put under the name stays, and the project's bytes
// are kept in the backup. "bleibt unverändert" only where it is so, and
// nothing new stands beside the project (the backup as it was).
class Beiseite_Schritte : public Speicher_Schritte {
public:
    enum class Art : uint8_t { Nichts, Beiseite, Beiseite_Fremd };
    Beiseite_Schritte(Art art, Zwischenspeicher& cache) : art_(art), cache_(cache) {}
    int Ersetzen(const QString& neu, const QString& ziel) override
    {
        cache_.Merken(ziel);
        if (art_ == Art::Nichts) return EIO;
        ::unlink(QFile::encodeName(neu).constData());
        const QByteArray beiseite =
            QFile::encodeName(QFileInfo(ziel).absolutePath() + QStringLiteral("/.fuse_hidden1"));
        if (::rename(QFile::encodeName(ziel).constData(), beiseite.constData()) != 0) return errno;
        // What the view kept aside goes once the last handle closes.
        ::unlink(beiseite.constData());
        if (art_ == Art::Beiseite_Fremd) {
            QFile f(ziel);
            if (f.open(QIODevice::WriteOnly)) f.write("fremd");
        }
        return Speicher_Schritte::Ersetzen(neu, ziel);
    }

private:
    Art art_;
    Zwischenspeicher& cache_;
};

TEST_F(Projekt_Speichern_Test, AFailedRenameWhoseTargetWasMovedAsidePutsTheProjectBack)
{
    using Art = Beiseite_Schritte::Art;
    struct Fall {
        Art art;
        bool projekt_unter_dem_namen;
        const char* satz;
    };
    const Fall fälle[] = {
        {Art::Nichts, true, "Die bisher gespeicherte Datei bleibt unverändert."},
        {Art::Beiseite, true,
         "Die bisher gespeicherte Datei war danach nicht mehr unter ihrem Namen zu finden; sie wurde unverändert "
         "wiederhergestellt."},
        {Art::Beiseite_Fremd, false, "Unter dem Namen steht inzwischen eine andere Datei"},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(static_cast<int>(fall.art));
        const QString pfad = Gespeichert(QStringLiteral("Kanal.Massen"));
        const QString backup = Pfad(QStringLiteral("Kanal.XXX"));
        const QByteArray alt = Inhalt(pfad);
        const QByteArray backup_vorher = Inhalt(backup);
        Bearbeiten(dokument)->Haltung(1, 1).Länge = 77.0f;
        dokument.set_Save(true);
        Zwischenspeicher cache;
        Beiseite_Schritte schritte(fall.art, cache);
        u.Speicher = &schritte;
        messages.Clear_Log();
        EXPECT_FALSE(Sub_Save(u, QString()));
        u.Speicher = nullptr;
        ASSERT_EQ(messages.Log().size(), 1u);
        const QString gesagt = messages.Log()[0].prompt;
        EXPECT_TRUE(gesagt.contains(QString::fromUtf8(fall.satz))) << gesagt.toStdString();
        EXPECT_EQ(gesagt.contains(QStringLiteral("bleibt unverändert")), fall.art == Art::Nichts);
        EXPECT_TRUE(dokument.Save_Enabled());
        if (fall.projekt_unter_dem_namen) {
            EXPECT_EQ(Inhalt(pfad), alt);
            EXPECT_EQ(Inhalt(backup), backup_vorher);
            // Held by the project's lock, as before the save; the file put
            // back is what the program wrote, and the next save asks nothing.
            EXPECT_TRUE(sperre.Holds(pfad));
            int fehler = 0;
            EXPECT_EQ(Os_Sperre::Test(pfad, fehler), Os_Sperre::Probe::Gehalten);
            messages.Clear_Log();
            EXPECT_TRUE(Sub_Save(u, QString()));
            EXPECT_TRUE(messages.Log().empty());
        } else {
            EXPECT_EQ(Inhalt(pfad), "fremd");
            EXPECT_EQ(Inhalt(backup), alt);
            EXPECT_TRUE(gesagt.contains(QStringLiteral("steht als '") + backup + QStringLiteral("'")));
        }
        EXPECT_TRUE(Neue_Dateien().isEmpty());
        Unlock_File(sperre);
        for (const QString& rest : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(Pfad(rest));
    }
}

// The same through a real FUSE view with its caches (bindfs): its rename
// fails after it moved the open project aside, while a stat by the name
// still shows the file moved aside. The project stands under its name
// again, held by the lock, and the message says so; nothing new stands
// beside it.
class Sicht_Schritte : public Speicher_Schritte {
public:
    Sicht_Schritte(QString echt) : echt_(std::move(echt)) {}
    int Ersetzen(const QString& neu, const QString& ziel) override
    {
        direkt_ = echt_ + u'/' + QFileInfo(neu).fileName();
        if (!Unveränderlich(direkt_)) return EIO;
        return Speicher_Schritte::Ersetzen(neu, ziel);
    }
    void Aufräumen() const
    {
        if (direkt_.isEmpty()) return;
        Unveränderlich(direkt_, false);
        QFile::remove(direkt_);
    }

private:
    QString echt_;
    QString direkt_;
};

TEST_F(Projekt_Speichern_Test, AFailedRenameThroughAFuseViewPutsTheProjectBack)
{
    Durch_Fuse_Sicht([&](const QString& echt, const QString& sicht) {
        Sub_New(u);
        Bearbeiten(dokument)->Haltung(1, 1).Länge = 12.5f;
        const QString pfad = sicht + QStringLiteral("/Kanal.Massen");
        ASSERT_TRUE(Sub_Save(u, pfad));
        const QString direkt = echt + QStringLiteral("/Kanal.Massen");
        const QByteArray alt = Inhalt(direkt);
        Bearbeiten(dokument)->Haltung(1, 1).Länge = 77.0f;
        dokument.set_Save(true);
        Sicht_Schritte schritte(echt);
        u.Speicher = &schritte;
        messages.Clear_Log();
        EXPECT_FALSE(Sub_Save(u, QString()));
        u.Speicher = nullptr;
        schritte.Aufräumen();
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_TRUE(messages.Log()[0].prompt.contains(
            QStringLiteral("war danach nicht mehr unter ihrem Namen zu finden; sie wurde unverändert "
                           "wiederhergestellt.")))
            << messages.Log()[0].prompt.toStdString();
        EXPECT_EQ(Inhalt(direkt), alt);
        EXPECT_FALSE(QFileInfo::exists(echt + QStringLiteral("/Kanal.XXX")));
        EXPECT_TRUE(sperre.Holds(pfad));
        EXPECT_TRUE(QDir(echt).entryList({QStringLiteral("*korvat-neu*")}, QDir::Files | QDir::Hidden).isEmpty());
        Unlock_File(sperre);
    });
}

// A project file replaced, changed or removed under its name while the
// project is open (a colleague moved or copied another version over it on
// a shared drive) is never written over unasked: the window names what
// happened and asks; "Nein" writes nothing (the end's view state neither),
// "Ja" saves, and what stood there becomes the backup. The batch run says
// why and writes nothing. A save of the program's own counts as what it
// wrote: the next save asks nothing.
TEST_F(Projekt_Speichern_Test, AFileChangedUnderTheOpenProjectIsNotOverwrittenUnasked)
{
    enum class Was : uint8_t { Ersetzt, Größe, Zeit, Entfernt };
    enum class Antwort_Art : uint8_t { Nein, Ja, Stapel };
    struct Fall {
        Was was;
        bool geöffnet;  // else saved last
        const char* satz;
    };
    // 02.01.2020 03:04:05 on this machine's clock.
    const int64_t zeit = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)).toSecsSinceEpoch();
    const Fall fälle[] = {
        {Was::Ersetzt, true, "wurde seit dem Öffnen durch eine andere Datei ersetzt."},
        {Was::Größe, false,
         "wurde seit dem letzten Speichern von einem anderen Programm geändert: sie hat jetzt 6 statt "},
        {Was::Zeit, false,
         "wurde seit dem letzten Speichern von einem anderen Programm geändert: zuletzt am 02.01.2020 um 03:04:05."},
        {Was::Entfernt, false, "ist seit dem letzten Speichern gelöscht, umbenannt oder verschoben worden."},
    };
    for (const Fall& fall : fälle) {
        for (const Antwort_Art art : {Antwort_Art::Nein, Antwort_Art::Ja, Antwort_Art::Stapel}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(fall.was)) + "/" + std::to_string(static_cast<int>(art)));
            const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
            const QString backup = Pfad(QStringLiteral("a.XXX"));
            if (fall.geöffnet) Projekt_Öffnen_Oder_Speichern(true, pfad);
            const QByteArray erste = Inhalt(pfad);
            QByteArray dort;  // what stands under the name after the change
            const QByteArray name = QFile::encodeName(pfad);
            switch (fall.was) {
            case Was::Ersetzt: {
                dort = erste + "; Kollege";
                const QString kopie = Pfad(QStringLiteral("kopie"));
                QFile f(kopie);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(dort);
                f.close();
                ASSERT_EQ(::rename(QFile::encodeName(kopie).constData(), name.constData()), 0);
                break;
            }
            case Was::Größe: {
                dort = "fremd!";
                QFile f(pfad);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(dort);
                break;
            }
            case Was::Zeit: {
                dort = erste;
                struct utimbuf t {};
                t.actime = t.modtime = static_cast<time_t>(zeit);
                ASSERT_EQ(::utime(name.constData(), &t), 0);
                break;
            }
            case Was::Entfernt: ASSERT_TRUE(QFile::remove(pfad)); break;
            }
            Bearbeiten(dokument)->Haltung(1, 1).Länge = 88.0f;
            dokument.set_Save(true);
            messages.Clear_Log();
            u.Batch_Modus = art == Antwort_Art::Stapel;
            if (art != Antwort_Art::Stapel) messages.Queue_Answer(art == Antwort_Art::Ja ? Antwort::Ja : Antwort::Nein);
            const bool gesichert = Sub_Save(u, QString());
            u.Batch_Modus = false;
            ASSERT_FALSE(messages.Log().empty());
            const QString gesagt = messages.Log()[0].prompt;
            EXPECT_TRUE(gesagt.startsWith(QStringLiteral("Die Massen-Datei\r\n\r\n'") + pfad + QStringLiteral("'")))
                << gesagt.toStdString();
            EXPECT_TRUE(gesagt.contains(QString::fromUtf8(fall.satz))) << gesagt.toStdString();
            EXPECT_EQ(gesagt.contains(QStringLiteral("Es wurde nichts gespeichert.")), art == Antwort_Art::Stapel);
            EXPECT_EQ(u.Datei_Geändert, art == Antwort_Art::Stapel);
            EXPECT_EQ(gesichert, art == Antwort_Art::Ja);
            if (art == Antwort_Art::Ja) {
                EXPECT_TRUE(Inhalt(pfad).contains("=88"));
                EXPECT_EQ(QFileInfo::exists(backup), fall.was != Was::Entfernt);
                if (fall.was != Was::Entfernt) {
                    EXPECT_EQ(Inhalt(backup), dort);
                }
                // The program's own save is what it wrote.
                dokument.set_Save(true);
                messages.Clear_Log();
                EXPECT_TRUE(Sub_Save(u, QString()));
                EXPECT_TRUE(messages.Log().empty());
            } else {
                EXPECT_TRUE(dokument.Save_Enabled());
                EXPECT_EQ(QFileInfo::exists(pfad), fall.was != Was::Entfernt);
                if (fall.was != Was::Entfernt) {
                    EXPECT_EQ(Inhalt(pfad), dort);
                }
                // Nor does the end write its view into another's file.
                dokument.set_Save(false);
                Bearbeiten(dokument)->Current_List_Index = QStringLiteral("Strang 1, Haltung 1 bis 9");
                Ansicht_Schreiben(u);
                EXPECT_EQ(QFileInfo::exists(pfad), fall.was != Was::Entfernt);
                if (fall.was != Was::Entfernt) {
                    EXPECT_EQ(Inhalt(pfad), dort);
                }
            }
            Unlock_File(sperre);
            for (const QString& rest : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(Pfad(rest));
        }
    }
}

// An administrator's run (root) on a user's project leaves the project, its
// backup and its log the user's, the log also where the run makes it anew.
TEST_F(Projekt_Speichern_Test, ASaveByRootKeepsTheOwner)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file another owner";
    constexpr uid_t benutzer = 65534;
    for (const bool log_da : {true, false}) {
        SCOPED_TRACE(log_da);
        const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
        const QString log = Pfad(QStringLiteral("a.Protokoll"));
        const QString backup = Pfad(QStringLiteral("a.XXX"));
        if (!log_da) {
            ASSERT_TRUE(QFile::remove(log));
        }
        for (const QString& datei : {pfad, log}) {
            if (QFileInfo::exists(datei)) {
                ASSERT_EQ(::chown(QFile::encodeName(datei).constData(), benutzer, benutzer), 0);
            }
        }
        Bearbeiten(dokument)->Haltung(1, 1).Länge = 55.0f;
        dokument.set_Save(true);
        ASSERT_TRUE(Sub_Save(u, QString()));
        for (const QString& datei : {pfad, log, backup}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &st), 0) << datei.toStdString();
            EXPECT_EQ(st.st_uid, benutzer) << datei.toStdString();
            EXPECT_EQ(st.st_gid, benutzer) << datei.toStdString();
        }
        Unlock_File(sperre);
        for (const QString& rest : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(Pfad(rest));
    }
}

// In a folder with the sticky bit that several users share, another user's
// project the user may write (0666) cannot be replaced by the user: the
// save says so and makes nothing beside it (no backup's second name of the
// other user's file, which the user could not remove again).
TEST_F(Projekt_Speichern_Test, ASaveThatTheStickyBitForbidsMakesNothing)
{
    if (::geteuid() != 0) GTEST_SKIP() << "the project must be another user's: root makes it so";
    const QString geteilt = Pfad(QStringLiteral("geteilt"));
    ASSERT_TRUE(QDir().mkdir(geteilt));
    ASSERT_TRUE(QDir().mkdir(Pfad(QStringLiteral("heim"))));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(geteilt).constData(), 01777), 0);
    const QString pfad = Gespeichert(QStringLiteral("geteilt/a.Massen"));
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0666), 0);
    const QByteArray alt = Inhalt(pfad);
    const QStringList vorher = QDir(geteilt).entryList(QDir::Files | QDir::Hidden);
    Bearbeiten(dokument)->Haltung(1, 1).Länge = 99.0f;
    dokument.set_Save(true);
    messages.Clear_Log();
    Run_Unprivileged(Pfad(QStringLiteral("heim")), [&] {
        EXPECT_FALSE(Sub_Save(u, QString()));
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_TRUE(
            messages.Log()[0].prompt.contains(QStringLiteral("(für mehrere Benutzer freigegeben, mit Sticky-Bit)")))
            << messages.Log()[0].prompt.toStdString();
        EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("bleibt unverändert.")));
        EXPECT_EQ(Inhalt(pfad), alt);
        EXPECT_EQ(QDir(geteilt).entryList(QDir::Files | QDir::Hidden), vorher);
    });
}

// A first save whose rename fails had no earlier file under the name: the
// message speaks of none and leaves nothing behind.
TEST_F(Projekt_Speichern_Test, AFailedFirstSaveSpeaksOfNoEarlierFile)
{
    Sub_New(u);
    Bearbeiten(dokument)->Haltung(1, 1).Länge = 12.5f;
    const QString pfad = Pfad(QStringLiteral("Neu.Massen"));
    Zwischenspeicher cache;
    Beiseite_Schritte schritte(Beiseite_Schritte::Art::Nichts, cache);
    u.Speicher = &schritte;
    messages.Clear_Log();
    EXPECT_FALSE(Sub_Save(u, pfad));
    u.Speicher = nullptr;
    ASSERT_EQ(messages.Log().size(), 1u);
    const QString gesagt = messages.Log()[0].prompt;
    EXPECT_TRUE(gesagt.contains(QStringLiteral("Unter diesem Namen wurde keine Datei angelegt.")))
        << gesagt.toStdString();
    EXPECT_FALSE(gesagt.contains(QStringLiteral("bisher"))) << gesagt.toStdString();
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_TRUE(Neue_Dateien().isEmpty());
}

// On a volume without hard links (FAT) the backup's successor is a copy,
// written as a new file beside it; a link to a name that is taken says
// EEXIST there first. The previous backup stands until the save stands: a
// run killed during the copy and a copy that fails (a full stick) leave it
// whole, the failed one the project too and nothing beside them; a copy
// that ends puts the saved version there.
class Ohne_Links_Schritte : public Speicher_Schritte {
public:
    enum class Kopie : uint8_t { Ganz, Getötet, Fehlgeschlagen };
    explicit Ohne_Links_Schritte(Kopie kopie) : kopie_(kopie) {}
    int Verknüpfen(const QString&, const QString&) override { return ++links_ == 1 ? EEXIST : EPERM; }
    int Schreiben(int fd, const char* bytes, qsizetype size) override
    {
        if (links_ > 0 && kopie_ == Kopie::Getötet) ::kill(::getpid(), SIGKILL);
        if (links_ > 0 && kopie_ == Kopie::Fehlgeschlagen) return ENOSPC;
        return Speicher_Schritte::Schreiben(fd, bytes, size);
    }

private:
    Kopie kopie_;
    int links_ = 0;
};

TEST_F(Projekt_Speichern_Test, ABackupCopyCutOffLeavesThePreviousBackup)
{
    using Kopie = Ohne_Links_Schritte::Kopie;
    for (const Kopie kopie : {Kopie::Getötet, Kopie::Fehlgeschlagen, Kopie::Ganz}) {
        SCOPED_TRACE(static_cast<int>(kopie));
        const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
        const QString backup = Pfad(QStringLiteral("a.XXX"));
        const QByteArray erste = Inhalt(pfad);
        Bearbeiten(dokument)->Haltung(1, 1).Länge = 33.0f;
        dokument.set_Save(true);
        ASSERT_TRUE(Sub_Save(u, QString()));
        const QByteArray zweite = Inhalt(pfad);
        ASSERT_EQ(Inhalt(backup), erste);
        ASSERT_NE(zweite, erste);
        Bearbeiten(dokument)->Haltung(1, 1).Länge = 44.0f;
        dokument.set_Save(true);
        messages.Clear_Log();
        Ohne_Links_Schritte schritte(kopie);
        u.Speicher = &schritte;
        if (kopie == Kopie::Getötet)
            EXPECT_TRUE(Im_Kind_Getötet([&] { Sub_Save(u, QString()); }));
        else
            EXPECT_EQ(Sub_Save(u, QString()), kopie == Kopie::Ganz);
        u.Speicher = nullptr;
        EXPECT_EQ(Inhalt(backup), kopie == Kopie::Ganz ? zweite : erste);
        if (kopie != Kopie::Ganz) {
            EXPECT_EQ(Inhalt(pfad), zweite);
        }
        if (kopie == Kopie::Fehlgeschlagen) {
            EXPECT_TRUE(Neue_Dateien().isEmpty());
            ASSERT_EQ(messages.Log().size(), 1u);
            EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("bleibt unverändert.")));
        }
        Unlock_File(sperre);
        for (const QString& rest : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(Pfad(rest));
    }
}

// A save keeps who may read and write the project (an office that shares
// a folder through its group): the file's mode bits and group; its log
// beside it is the project group's as the project is (its owner's bits its
// own, the group's and others' the project's).
TEST_F(Projekt_Speichern_Test, ASaveKeepsTheModeAndGroupOfTheProjectAndItsLog)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    const QString log = Pfad(QStringLiteral("a.Protokoll"));
    const gid_t gruppe = Fremde_Gruppe();
    for (const QString& datei : {pfad, log}) {
        const QByteArray name = QFile::encodeName(datei);
        ASSERT_EQ(::chown(name.constData(), static_cast<uid_t>(-1), datei == pfad ? gruppe : ::getegid()), 0);
        ASSERT_EQ(::chmod(name.constData(), datei == pfad ? 0664 : 0600), 0);
    }
    Bearbeiten(dokument)->Haltung(1, 1).Länge = 55.0f;
    dokument.set_Save(true);
    ASSERT_TRUE(Sub_Save(u, QString()));
    EXPECT_TRUE(Inhalt(pfad).contains("=55"));
    for (const QString& datei : {pfad, log}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0664u) << datei.toStdString();
        EXPECT_EQ(st.st_gid, gruppe) << datei.toStdString();
    }
}

// A log beside the project that the user may not write (another member's,
// made before the project's files were the group's) is told once, naming it
// and why; every save of the project itself is done.
TEST_F(Projekt_Speichern_Test, ALogThatMayNotBeWrittenIsToldOnceAndTheSaveStands)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    const QString log = Pfad(QStringLiteral("a.Protokoll"));
    const QByteArray log_vorher = Inhalt(log);
    Run_Unprivileged(dir.path(), [&] {
        ASSERT_TRUE(QFile::setPermissions(log, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        for (const float länge : {61.0f, 62.0f}) {
            Bearbeiten(dokument)->Haltung(1, 1).Länge = länge;
            dokument.set_Save(true);
            EXPECT_TRUE(Sub_Save(u, QString()));
            EXPECT_TRUE(Inhalt(pfad).contains("=" + QByteArray::number(länge, 'f', 0)));
            EXPECT_FALSE(dokument.Save_Enabled());
        }
        ASSERT_EQ(messages.Log().size(), 1u);
        EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Speichern"));
        EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Die Datei '") + log +
                                                QStringLiteral("' konnte nicht geschrieben werden:\r\nDie Datei ist "
                                                               "schreibgeschützt.\r\n\r\nDas Projekt selbst wurde "
                                                               "gespeichert."));
        EXPECT_EQ(Inhalt(log), log_vorher);
    });
}

// What is not a save's leftover stays: a new file whose writer still holds
// it, a link, and the user's files however they are named (a dated copy
// "a.Massen.neu20240115" is no file of the program's, nor one a user named
// ".a.Massen.korvat-neu123456"). What a save or the one writer left of this
// or another project of the folder a day ago goes.
TEST_F(Projekt_Speichern_Test, OnlyNewFilesNobodyHoldsAreRemoved)
{
    const QString pfad = Gespeichert(QStringLiteral("a.Massen"));
    Unlock_File(sperre);
    auto anlegen = [&](const QString& name) {
        QFile f(Pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Rest");
    };
    QStringList bleiben = {QStringLiteral("a.Massen.neu20240115"),
                           QStringLiteral("a.Massen.neu1"),
                           QStringLiteral("a.Massen.neu"),
                           QStringLiteral(".a.Massen.korvat-neu12345"),
                           QStringLiteral(".a.Massen.korvat-neu000003"),
                           QStringLiteral(".a.Massen.korvat-neu123456")};
    for (const QString& name : bleiben) {
        if (name.endsWith(QStringLiteral("000003"))) continue;
        anlegen(name);
        Älter_Machen(Pfad(name));
    }
    ASSERT_TRUE(QFile::link(Pfad(QStringLiteral("a.Massen.neu1")), Pfad(QStringLiteral(".a.Massen.korvat-neu000003"))));
    // The program's new files: left a day ago by a save of this and of
    // another project, and one a writer still at work holds.
    int gehalten = -1;
    for (const QString& ziel : {QStringLiteral("a.Massen"), QStringLiteral("b.Massen"), QStringLiteral("a.Def")}) {
        QString name;
        const int fd = Ausgabe_Neu_Anlegen(Pfad(ziel), name);
        ASSERT_GE(fd, 0);
        Älter_Machen(name);
        if (ziel == QStringLiteral("a.Def")) {
            gehalten = fd;
            bleiben << QFileInfo(name).fileName();
        } else {
            ::close(fd);
        }
    }

    QString name = pfad;
    ASSERT_EQ(Sub_Open(u, name, true), Öffnen_Ergebnis::Geöffnet);
    ::close(gehalten);
    QStringList da =
        QDir(dir.path())
            .entryList({QStringLiteral("*.neu*"), QStringLiteral("*-neu*")}, QDir::Files | QDir::System | QDir::Hidden);
    da.sort();
    QStringList erwartet = bleiben;
    erwartet.sort();
    EXPECT_EQ(da, erwartet);
}

// A window as the save meets it: it answers the save dialog with a name and
// writes its list layout as the grid framework does.
class Speichernder_Fenster : public Ohne_Fenster {
public:
    QString antwort;
    void Grid_Save_View(const QString& datei) override
    {
        Ini_Text t;
        t.Set(QStringLiteral("Allgemein"), QStringLiteral("CurrentRow_Key"), QStringLiteral("Strang_1"));
        t.Save(datei);
    }
    QString File_Save_Dialog(Datei_Dialog&, const QString&, const QString&) override { return antwort; }
};

// Whether the event posted at a file's first write still waited when the
// file was renamed: every save's files, the project's by its steps and every
// other through the one writer. The files are written one after the other,
// so the event of the file renamed is the last one posted.
struct Ereignis_Wache : QObject {
    int gelaufen = 0;
    int erste_schreibvorgänge = 0;
    std::vector<bool> noch_wartend;  // per file renamed
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++gelaufen;
        return true;
    }
    void Erster_Schreibvorgang()
    {
        ++erste_schreibvorgänge;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    void Umbenennung() { noch_wartend.push_back(gelaufen < erste_schreibvorgänge); }
};

class Wachende_Schritte : public Speicher_Schritte {
public:
    explicit Wachende_Schritte(Ereignis_Wache& w) : w_(w) {}
    int Anlegen(const QString& ziel, QString& neu, int& fd) override
    {
        const int e = Speicher_Schritte::Anlegen(ziel, neu, fd);
        w_.Erster_Schreibvorgang();
        return e;
    }
    int Ersetzen(const QString& neu, const QString& ziel) override
    {
        w_.Umbenennung();
        return Speicher_Schritte::Ersetzen(neu, ziel);
    }

private:
    Ereignis_Wache& w_;
};

// The open project stays locked all the while the window holds it: a
// "Speichern unter" that fails (a folder that does not exist, a write the
// volume refuses) tells why while the project and its side file are held,
// and leaves them held; one that succeeds holds the old file until the new
// one is held. Another program would find the project held at every moment.
class Sperre_Beim_Speichern : public Projekt_Umfeld_Test<Speichernder_Fenster> {
protected:
    QString Gesperrt_Gespeichert()
    {
        Sub_New(u);
        const QString pfad = Pfad(QStringLiteral("a.Massen"));
        EXPECT_TRUE(Sub_Save(u, pfad));
        dokument.set_Save(true);
        return pfad;
    }
    static bool Gehalten(const QString& pfad)
    {
        int fehler = 0;
        return Os_Sperre::Test(pfad, fehler) == Os_Sperre::Probe::Gehalten &&
               Ini_Read(QStringLiteral("Zugriff"), QStringLiteral("User"), pfad + QStringLiteral("_LOCK")) ==
                   QStringLiteral("TESTER");
    }
};

TEST_F(Sperre_Beim_Speichern, AFailedSaveAsKeepsTheProjectLockedWhileItTellsWhy)
{
    for (const bool fehlender_ordner : {true, false}) {
        SCOPED_TRACE(fehlender_ordner);
        const QString pfad = Gesperrt_Gespeichert();
        fenster.antwort = Pfad(fehlender_ordner ? QStringLiteral("fehlt/b.Massen") : QStringLiteral("b.Massen"));
        Eingriff_Schritte schritte([](Speicher_Schritt s) {
            return s == Speicher_Schritt::Schreiben ? Speicher_Eingriff::Fehler : Speicher_Eingriff::Keiner;
        });
        if (!fehlender_ordner) u.Speicher = &schritte;
        int gesagt = 0;
        bool gehalten = false;
        messages.While_Open = [&](const QString& titel) {
            if (titel != QStringLiteral("Speichern")) return;
            ++gesagt;
            gehalten = Gehalten(pfad);
        };
        EXPECT_FALSE(Sub_Save_as(u));
        messages.While_Open = nullptr;
        u.Speicher = nullptr;
        EXPECT_EQ(gesagt, 1);
        EXPECT_TRUE(gehalten);
        EXPECT_TRUE(Gehalten(pfad));
        EXPECT_TRUE(sperre.Holds(pfad));
        EXPECT_EQ(projekt.Massen_Datei, pfad);
        EXPECT_TRUE(dokument.Save_Enabled());
        EXPECT_FALSE(QFileInfo::exists(fenster.antwort));
    }
}

TEST_F(Sperre_Beim_Speichern, ASaveAsHoldsTheOldFileUntilTheNewIsHeld)
{
    const QString pfad = Gesperrt_Gespeichert();
    const QString neu = Pfad(QStringLiteral("b.Massen"));
    ASSERT_TRUE(QFile::copy(pfad, neu));
    fenster.antwort = neu;
    bool beide = false;
    Eingriff_Schritte schritte([&](Speicher_Schritt s) {
        if (s == Speicher_Schritt::Ersetzen) {
            int fehler = 0;
            beide = Gehalten(pfad) && Os_Sperre::Test(neu, fehler) == Os_Sperre::Probe::Gehalten;
        }
        return Speicher_Eingriff::Keiner;
    });
    u.Speicher = &schritte;
    EXPECT_TRUE(Sub_Save_as(u));
    u.Speicher = nullptr;
    EXPECT_TRUE(beide);
    EXPECT_TRUE(Gehalten(neu));
    int fehler = 0;
    EXPECT_EQ(Os_Sperre::Test(pfad, fehler), Os_Sperre::Probe::Frei);
    EXPECT_FALSE(QFileInfo::exists(pfad + QStringLiteral("_LOCK")));
}

// Opening another project, or the own one again, asks the save question
// with the open project held, and a refusal or a cancel leaves it held.
TEST_F(Sperre_Beim_Speichern, OpeningAnotherProjectKeepsTheOpenOneHeldUntilItIsHeld)
{
    const QString pfad = Gesperrt_Gespeichert();
    const QString anderes = Pfad(QStringLiteral("c.Massen"));
    ASSERT_TRUE(QFile::copy(pfad, anderes));
    for (const bool eigenes : {false, true}) {
        SCOPED_TRACE(eigenes);
        bool gehalten = false;
        messages.While_Open = [&](const QString& titel) {
            if (titel == QStringLiteral("Speichern")) gehalten = Gehalten(pfad);
        };
        messages.Queue_Answer(Antwort::Abbruch);
        QString name = eigenes ? QString() : anderes;
        EXPECT_EQ(Sub_Open(u, name, false), Öffnen_Ergebnis::Abgebrochen);
        messages.While_Open = nullptr;
        EXPECT_TRUE(gehalten);
        EXPECT_TRUE(Gehalten(pfad));
    }
    // Opened: the lock has gone over to it.
    QString name = anderes;
    dokument.set_Save(false);
    EXPECT_EQ(Sub_Open(u, name, true), Öffnen_Ergebnis::Geöffnet);
    EXPECT_TRUE(sperre.Holds(anderes));
    int fehler = 0;
    EXPECT_EQ(Os_Sperre::Test(pfad, fehler), Os_Sperre::Probe::Frei);
}

class Speichern_Ohne_Ereignisse : public Projekt_Umfeld_Test<Speichernder_Fenster> {};

// No event, and so no key or click of the user, runs between a file's
// first write and its rename in any save: the save, save as, the save
// question and the end's view state, each with its side files (log, list
// layout, lock, settings).
TEST_F(Speichern_Ohne_Ereignisse, ZwischenErstemSchreibenUndUmbenennenLäuftKeinEreignis)
{
    Ereignis_Wache wache;
    Wachende_Schritte schritte(wache);
    u.Speicher = &schritte;
    Ausgabe_Eingriff_Setzen([&](const QString&, Ausgabe_Schritt s) {
        if (s == Ausgabe_Schritt::Angelegt) wache.Erster_Schreibvorgang();
        if (s == Ausgabe_Schritt::Vor_Umbenennen) wache.Umbenennung();
    });
    const QString pfad = Pfad(QStringLiteral("a.Massen"));
    fenster.antwort = pfad;
    struct Fall {
        const char* was;
        std::function<void()> tun;
    };
    const Fall fälle[] = {
        {"Speichern unter", [&] { EXPECT_TRUE(Save_Project(u)); }},
        {"Speichern", [&] { EXPECT_TRUE(Save_Project(u)); }},
        {"Frage vor dem Ende",
         [&] {
             messages.Set_Rule(QStringLiteral("Speichern"), Antwort::Ja);
             EXPECT_TRUE(Soll_ich_sichern(u));
         }},
        {"Ansicht beim Ende",
         [&] {
             dokument.set_Save(false);
             // A value of another length: the file is written anew, not in place.
             Bearbeiten(dokument)->Current_List_Index = QStringLiteral("Strang 1, Haltung 1 bis 3");
             Unlock_File(sperre);
             Ansicht_Schreiben(u);
         }},
    };
    Sub_New(u);
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        Bearbeiten(dokument)->Haltung(1, 1).Länge += 1.0f;
        dokument.set_Save(true);
        QCoreApplication::sendPostedEvents(&wache);
        wache.gelaufen = wache.erste_schreibvorgänge = 0;
        wache.noch_wartend.clear();
        f.tun();
        EXPECT_GT(wache.erste_schreibvorgänge, 0);
        EXPECT_EQ(wache.noch_wartend.size(), static_cast<std::size_t>(wache.erste_schreibvorgänge));
        for (const bool wartend : wache.noch_wartend) EXPECT_TRUE(wartend);
    }
    Ausgabe_Eingriff_Setzen({});
    u.Speicher = nullptr;
}

}  // namespace

}  // namespace projekt_speichern_test
