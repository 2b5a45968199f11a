// Outputs written beside their target and renamed over it: what is refused
// when the file is opened and again right before the rename, what a link
// planted on the way does, and what a failed write leaves.
#include "platform/Ausgabe_Datei.h"
#include "testing/Unprivileged.h"
#include "testing/Fuse_Sicht.h"
#include "testing/Voller_Datentraeger.h"
#include "testing/Zwischenspeicher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <ctime>
#include <vector>

namespace ausgabe_datei_test {

namespace {

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Anlegen(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

class Ausgabe : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Pfad(const QString& name) const { return dir.filePath(name); }
    // The new files a write may leave beside its target.
    QStringList Reste() const
    {
        return QDir(dir.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::System)
            .filter(QRegularExpression(QStringLiteral("\\.(korvat-)?neu")));
    }
    void TearDown() override { Ausgabe_Eingriff_Setzen({}); }
};

TEST_F(Ausgabe, NeuerNameUndGewoehnlicheDateiWerdenGeschriebenDieRechteBleiben)
{
    Ausgabe_Fehler f = Ausgabe_Fehler::Verweigert;
    EXPECT_TRUE(Ausgabe_Schreiben(Pfad(QStringLiteral("neu.txt")), QByteArray("eins"), &f));
    EXPECT_EQ(f, Ausgabe_Fehler::Keiner);
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("neu.txt"))), "eins");
    const QString alt = Pfad(QStringLiteral("alt.txt"));
    Anlegen(alt, "alter, längerer Inhalt");
    ASSERT_EQ(::chmod(QFile::encodeName(alt).constData(), 0640), 0);
    const gid_t gruppe = Fremde_Gruppe();
    ASSERT_EQ(::chown(QFile::encodeName(alt).constData(), static_cast<uid_t>(-1), gruppe), 0);
    EXPECT_TRUE(Ausgabe_Schreiben(alt, QByteArray("zwei")));
    EXPECT_EQ(Inhalt(alt), "zwei");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(alt).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(st.st_gid, gruppe);
    EXPECT_TRUE(Reste().isEmpty());
}

// A file the user may not write is not replaced, though its folder would
// allow the rename: the write fails with its reason and leaves it as it was.
TEST_F(Ausgabe, EineSchreibgeschuetzteDateiBleibt)
{
    const QString alt = Pfad(QStringLiteral("alt.txt"));
    Anlegen(alt, "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(alt).constData(), 0444), 0);
    Run_Unprivileged(dir.path(), [&] {
        Ausgabe_Fehler fehler = Ausgabe_Fehler::Keiner;
        QString grund;
        EXPECT_FALSE(Ausgabe_Schreiben(alt, QByteArray("neu"), &fehler, &grund));
        EXPECT_EQ(fehler, Ausgabe_Fehler::Nicht_Schreibbar);
        EXPECT_EQ(grund, QStringLiteral("Die Datei ist schreibgeschützt."));
        EXPECT_EQ(Inhalt(alt), "alt");
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(alt).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
        EXPECT_TRUE(Reste().isEmpty());
    });
}

// Refused when opened: links (also one that names nothing), folders, FIFOs,
// empty names and whatever the caller protects; nothing is touched.
TEST_F(Ausgabe, VerweiseSonderdateienUndGeschuetztesWerdenVerweigert)
{
    const QString fremd = Pfad(QStringLiteral("fremd.txt"));
    Anlegen(fremd, "fremd");
    ASSERT_TRUE(QFile::link(fremd, Pfad(QStringLiteral("verweis.txt"))));
    ASSERT_TRUE(QFile::link(Pfad(QStringLiteral("nichts/da.txt")), Pfad(QStringLiteral("haengt.txt"))));
    ASSERT_TRUE(QDir().mkdir(Pfad(QStringLiteral("ordner"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pfad(QStringLiteral("fifo"))).constData(), 0600), 0);
    const QString geschützt = Pfad(QStringLiteral("projekt.Massen"));
    Anlegen(geschützt, "Projekt");
    const Ausgabe_Schutz schutz = [&](const QString& ziel) {
        return QFileInfo(ziel).fileName() == QStringLiteral("projekt.Massen") ? QStringLiteral("ist das Projekt.")
                                                                              : QString();
    };
    struct Fall {
        QString ziel;
        const char* grund;
    };
    const Fall fälle[] = {
        {Pfad(QStringLiteral("verweis.txt")), "symbolische Verknüpfung"},
        {Pfad(QStringLiteral("haengt.txt")), "symbolische Verknüpfung"},
        {Pfad(QStringLiteral("ordner")), "keine gewöhnliche Datei"},
        {Pfad(QStringLiteral("fifo")), "keine gewöhnliche Datei"},
        {QString(), "kein Dateiname"},
        {geschützt, "ist das Projekt."},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.ziel.toStdString());
        EXPECT_EQ(Ausgabe_Verweigerung(f.ziel, schutz).contains(QString::fromUtf8(f.grund)), true);
        Ausgabe_Fehler fehler = Ausgabe_Fehler::Keiner;
        QString grund;
        EXPECT_FALSE(Ausgabe_Schreiben(f.ziel, QByteArray("neu"), &fehler, &grund, schutz));
        EXPECT_EQ(fehler, Ausgabe_Fehler::Verweigert);
        EXPECT_TRUE(grund.contains(QString::fromUtf8(f.grund))) << grund.toStdString();
    }
    EXPECT_TRUE(Ausgabe_Verweigerung(Pfad(QStringLiteral("frei.txt")), schutz).isEmpty());
    EXPECT_EQ(Inhalt(fremd), "fremd");
    EXPECT_EQ(Inhalt(geschützt), "Projekt");
    EXPECT_FALSE(QFileInfo::exists(Pfad(QStringLiteral("nichts"))));
    EXPECT_TRUE(QFileInfo(Pfad(QStringLiteral("haengt.txt"))).isSymLink());
    EXPECT_TRUE(Reste().isEmpty());
}

// A link planted after the first judgement is refused by the second, right
// before the rename; one planted after that is replaced by the rename, and
// what it names is never written.
TEST_F(Ausgabe, EinVerweisAufDemWegWirdNieVerfolgt)
{
    const QString projekt = Pfad(QStringLiteral("p.Massen"));
    Anlegen(projekt, "Projekt");
    const QString ziel = Pfad(QStringLiteral("aus.tsv"));
    struct Fall {
        Ausgabe_Schritt schritt;
        bool geschrieben;
    };
    for (const Fall f : {Fall{Ausgabe_Schritt::Vor_Öffnen, false}, Fall{Ausgabe_Schritt::Angelegt, false},
                         Fall{Ausgabe_Schritt::Vor_Prüfung, false}, Fall{Ausgabe_Schritt::Vor_Umbenennen, true}}) {
        SCOPED_TRACE(static_cast<int>(f.schritt));
        QFile::remove(ziel);
        Ausgabe_Eingriff_Setzen([&](const QString& z, Ausgabe_Schritt s) {
            if (s == f.schritt) {
                ASSERT_TRUE(QFile::link(projekt, z));
            }
        });
        Ausgabe_Fehler fehler = Ausgabe_Fehler::Keiner;
        EXPECT_EQ(Ausgabe_Schreiben(ziel, QByteArray("Liste"), &fehler), f.geschrieben);
        Ausgabe_Eingriff_Setzen({});
        EXPECT_EQ(Inhalt(projekt), "Projekt");
        EXPECT_EQ(QFileInfo(ziel).isSymLink(), !f.geschrieben);
        if (f.geschrieben)
            EXPECT_EQ(Inhalt(ziel), "Liste");
        else
            EXPECT_EQ(fehler, Ausgabe_Fehler::Verweigert);
        EXPECT_TRUE(Reste().isEmpty());
    }
}

// A writer that gives up and a folder that may not be written leave the old
// file as it was and nothing beside it.
TEST_F(Ausgabe, EinFehlschlagLässtDieAlteDateiGanz)
{
    const QString alt = Pfad(QStringLiteral("alt.txt"));
    Anlegen(alt, "alt");
    Ausgabe_Fehler f = Ausgabe_Fehler::Keiner;
    EXPECT_FALSE(Ausgabe_Schreiben(
        alt,
        [](QIODevice& d) {
            d.write("halb");
            return false;
        },
        &f));
    EXPECT_EQ(f, Ausgabe_Fehler::Nicht_Schreibbar);
    EXPECT_EQ(Inhalt(alt), "alt");
    EXPECT_TRUE(Reste().isEmpty());

    const QString ordner = Pfad(QStringLiteral("nur_lesen"));
    ASSERT_TRUE(QDir().mkdir(ordner));
    const QString drin = ordner + QStringLiteral("/a.txt");
    Anlegen(drin, "alt");
    QFile::setPermissions(drin, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner);
    Run_Unprivileged(dir.path(), [&] {
        Ausgabe_Fehler fehler = Ausgabe_Fehler::Keiner;
        QString grund;
        EXPECT_FALSE(Ausgabe_Schreiben(drin, QByteArray("neu"), &fehler, &grund));
        EXPECT_EQ(fehler, Ausgabe_Fehler::Nicht_Schreibbar);
        EXPECT_FALSE(grund.isEmpty());
        EXPECT_EQ(Inhalt(drin), "alt");
    });
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A volume that refuses the bytes (full, or a file size limit): the old file
// stays byte for byte, nothing is left beside it and the reason is the
// volume's, also where the writer overlooks the failed write and answers
// true (as a buffered device's writes succeed until its flush fails).
TEST(Ausgabe_Voll, DerDatenträgerSagtNeinDieAlteDateiBleibtUndDerGrundWirdGenannt)
{
    for (const Voll_Art art : {Voll_Art::Dateigrenze, Voll_Art::Tmpfs}) {
        SCOPED_TRACE(Voll_Name(art));
        Auf_Vollem_Datenträger(
            art, [](const QString& o) { Anlegen(o + QStringLiteral("/alt.txt"), "alter Inhalt"); },
            [art](const QString& o) {
                const QString alt = o + QStringLiteral("/alt.txt");
                for (const bool übersieht : {false, true}) {
                    Ausgabe_Fehler fehler = Ausgabe_Fehler::Keiner;
                    QString grund;
                    EXPECT_FALSE(Ausgabe_Schreiben(
                        alt,
                        [übersieht](QIODevice& d) {
                            const QByteArray block(1000, 'n');
                            bool ok = true;
                            for (int i = 0; i < 3; ++i) ok = d.write(block) == block.size() && ok;
                            return übersieht || ok;
                        },
                        &fehler, &grund));
                    EXPECT_EQ(fehler, Ausgabe_Fehler::Nicht_Schreibbar);
                    EXPECT_TRUE(grund.contains(Voll_Grund(art))) << grund.toStdString();
                    EXPECT_EQ(Inhalt(alt), "alter Inhalt");
                    const QStringList da = QDir(o).entryList(QDir::Files | QDir::Hidden | QDir::System);
                    EXPECT_EQ(da.filter(QRegularExpression(QStringLiteral("\\.(korvat-)?neu"))), QStringList());
                }
            });
        if (::testing::Test::IsSkipped()) return;
    }
}

// What a project's side file or export takes from the project: its group
// and its group and other bits, new or in another's place; the owner's bits
// stay the writer's. A file elsewhere takes nothing of it.
TEST_F(Ausgabe, EineDateiBeimProjektIstDerGruppeDesProjekts)
{
    const QString projekt = Pfad(QStringLiteral("p.Massen"));
    Anlegen(projekt, "Projekt");
    const gid_t gruppe = Fremde_Gruppe();
    ASSERT_EQ(::chown(QFile::encodeName(projekt).constData(), static_cast<uid_t>(-1), gruppe), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(projekt).constData(), 0664), 0);
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("Export/D11"))));
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("anderswo"))));
    const QString alt = Pfad(QStringLiteral("p.Def"));
    Anlegen(alt, "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(alt).constData(), 0600), 0);
    struct Fall {
        const char* name;
        bool beim_projekt;
    };
    const mode_t umask_jetzt = ::umask(022);
    for (const Fall f : {Fall{"p.Protokoll", true}, Fall{"p.Def", true}, Fall{"Export/Liste.csv", true},
                         Fall{"Export/D11/P.D11", true}, Fall{"anderswo/Liste.csv", false}}) {
        SCOPED_TRACE(f.name);
        Ausgabe_Art art;
        art.projekt = projekt;
        const QString ziel = Pfad(QString::fromUtf8(f.name));
        ASSERT_TRUE(Ausgabe_Schreiben(ziel, art, QByteArray("neu")));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(ziel).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, f.beim_projekt ? 0664u : 0644u);
        if (f.beim_projekt) {
            EXPECT_EQ(st.st_gid, gruppe);
        }
    }
    ::umask(umask_jetzt);
}

// A link at the target as the caller wants it: refused (an output), the file
// it names written (a setting kept elsewhere), or the link itself replaced
// (a lock's side file).
TEST_F(Ausgabe, EinVerweisWirdVerweigertGefolgtOderErsetzt)
{
    const QString fremd = Pfad(QStringLiteral("fremd.ini"));
    const QString verweis = Pfad(QStringLiteral("verweis.ini"));
    struct Fall {
        Ausgabe_Verweis verweis;
        bool geschrieben;
        QByteArray fremd_nachher;
        bool bleibt_verweis;
    };
    for (const Fall& f :
         {Fall{Ausgabe_Verweis::Verweigern, false, "fremd", true}, Fall{Ausgabe_Verweis::Folgen, true, "neu", true},
          Fall{Ausgabe_Verweis::Ersetzen, true, "fremd", false}}) {
        SCOPED_TRACE(static_cast<int>(f.verweis));
        QFile::remove(fremd);
        QFile::remove(verweis);
        Anlegen(fremd, "fremd");
        ASSERT_TRUE(QFile::link(fremd, verweis));
        Ausgabe_Art art;
        art.verweis = f.verweis;
        EXPECT_EQ(Ausgabe_Schreiben(verweis, art, QByteArray("neu")), f.geschrieben);
        EXPECT_EQ(Inhalt(fremd), f.fremd_nachher);
        EXPECT_EQ(QFileInfo(verweis).isSymLink(), f.bleibt_verweis);
        EXPECT_EQ(Inhalt(verweis), f.geschrieben ? QByteArray("neu") : QByteArray("fremd"));
        EXPECT_TRUE(Reste().isEmpty());
    }
}

// Nothing between the file's creation and its rename lets events run: an
// event posted when the file is created is still waiting right before the
// rename, and runs once the write is done.
TEST_F(Ausgabe, ZwischenAnlegenUndUmbenennenLäuftKeinEreignis)
{
    struct Zähler : QObject {
        int n = 0;
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User) return QObject::event(e);
            ++n;
            return true;
        }
    } zähler;
    int vor_umbenennen = -1;
    Ausgabe_Eingriff_Setzen([&](const QString&, Ausgabe_Schritt s) {
        if (s == Ausgabe_Schritt::Angelegt) QCoreApplication::postEvent(&zähler, new QEvent(QEvent::User));
        if (s == Ausgabe_Schritt::Vor_Umbenennen) vor_umbenennen = zähler.n;
    });
    ASSERT_TRUE(Ausgabe_Schreiben(Pfad(QStringLiteral("a.txt")), QByteArray(200000, 'a')));
    EXPECT_EQ(vor_umbenennen, 0);
    QCoreApplication::sendPostedEvents(&zähler);
    EXPECT_EQ(zähler.n, 1);
}

// What a writer whose process ended left beside its targets goes: a new
// file the program made (its name bears the program's mark, whatever inode
// number the volume gives it; in the earlier naming the file's inode
// digits), that nobody holds and that was last written more than a day
// ago. A young one stays (where locks do not bind, its writer may be at
// work), so does one a writer still holds, and a file a user named so by
// hand; so do names that are no writer's new file, however alike
// (".Notiz.txt.neu5", what earlier versions named so), and what is no
// regular file.
TEST_F(Ausgabe, ResteEndeterSchreiberGehenOffeneBleiben)
{
    const int64_t jetzt = static_cast<int64_t>(::time(nullptr));
    const int64_t alt = jetzt - 3 * 24 * 60 * 60;
    const int64_t jung = jetzt - 10 * 60;
    auto datieren = [](const QString& pfad, int64_t wann) {
        struct utimbuf t {};
        t.actime = t.modtime = static_cast<time_t>(wann);
        ASSERT_EQ(::utime(QFile::encodeName(pfad).constData(), &t), 0);
    };
    // Who made the file under the program's naming: the program here; the
    // program through a view that numbers the files otherwise (a copy under
    // the name, with another inode); the program in its earlier naming (six
    // digits, its inode's); a user, in the earlier form (digits not its
    // inode's) or in the present one (a check that is not the name's).
    enum class Von : uint8_t { Programm, Sicht, Früher, Benutzer, Benutzer_Neu };
    struct Fall {
        const char* ziel;
        Von von;
        bool gehalten;
        int64_t geschrieben;
        bool geht;
    };
    const Fall fälle[] = {
        {"a.txt", Von::Programm, false, alt, true},      {"b.Def", Von::Programm, false, jung, false},
        {"c.ini", Von::Programm, true, alt, false},      {"d.ini", Von::Benutzer, false, alt, false},
        {"e.Massen", Von::Benutzer, false, jung, false}, {"f.tsv", Von::Programm, true, jung, false},
        {"g.Massen", Von::Sicht, false, alt, true},      {"h.ini", Von::Früher, false, alt, true},
        {"i.txt", Von::Benutzer_Neu, false, alt, false},
    };
    std::vector<int> halter;
    std::vector<QString> namen;
    for (const Fall& f : fälle) {
        const QString ziel = Pfad(QString::fromUtf8(f.ziel));
        const QString stamm = Pfad(QStringLiteral(".") + QString::fromUtf8(f.ziel) + QStringLiteral(".korvat-neu"));
        QString name;
        switch (f.von) {
        case Von::Programm:
        case Von::Sicht: {
            const int fd = Ausgabe_Neu_Anlegen(ziel, name);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, "halb", 4), 4);
            if (f.gehalten)
                halter.push_back(fd);
            else
                ::close(fd);
            if (f.von == Von::Sicht) {
                const QString kopie = Pfad(QStringLiteral("kopie"));
                ASSERT_TRUE(QFile::copy(name, kopie));
                ASSERT_EQ(::rename(QFile::encodeName(kopie).constData(), QFile::encodeName(name).constData()), 0);
            }
            break;
        }
        case Von::Früher: {
            const QString vorläufig = Pfad(QStringLiteral("vorläufig"));
            Anlegen(vorläufig, "halb");
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(vorläufig).constData(), &st), 0);
            name = stamm + QStringLiteral("%1").arg(st.st_ino % 1000000, 6, 10, QLatin1Char('0'));
            ASSERT_TRUE(QFile::rename(vorläufig, name));
            break;
        }
        case Von::Benutzer: {
            name = stamm + QStringLiteral("000000");
            Anlegen(name, "halb");
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &st), 0);
            ASSERT_NE(st.st_ino % 1000000, 0u);
            break;
        }
        case Von::Benutzer_Neu:
            name = stamm + QStringLiteral("123456-00000000");
            Anlegen(name, "halb");
            break;
        }
        ASSERT_TRUE(Ist_Ausgabe_Neu_Name(QFileInfo(name).fileName())) << name.toStdString();
        datieren(name, f.geschrieben);
        namen.push_back(name);
    }
    const QStringList fremde = {QStringLiteral("a.txt.korvat-neu000001"), QStringLiteral(".a.txt.korvat-neu"),
                                QStringLiteral(".korvat-neu000001"),      QStringLiteral(".a.txt.korvat-neu00001x"),
                                QStringLiteral(".a.txt.korvat-neu12345"), QStringLiteral(".a.txt.korvat-neu1234567"),
                                QStringLiteral(".Notiz.txt.neu5"),        QStringLiteral(".a.txt.neu1")};
    for (const QString& n : fremde) {
        Anlegen(Pfad(n), "eigen");
        datieren(Pfad(n), alt);
    }
    ASSERT_TRUE(QDir().mkdir(Pfad(QStringLiteral(".c.korvat-neu000002"))));
    ASSERT_TRUE(QFile::link(Pfad(QStringLiteral(".a.txt.neu1")), Pfad(QStringLiteral(".d.korvat-neu000003"))));
    Ausgabe_Datei offen(Pfad(QStringLiteral("offen.txt")));
    ASSERT_TRUE(offen.Öffnen());
    EXPECT_EQ(Ausgabe_Reste_Entfernen(dir.path(), jetzt), 3);
    for (std::size_t i = 0; i < namen.size(); ++i)
        EXPECT_EQ(QFileInfo::exists(namen[i]), !fälle[i].geht) << fälle[i].ziel;
    for (const QString& n : fremde) EXPECT_EQ(Inhalt(Pfad(n)), "eigen") << n.toStdString();
    EXPECT_TRUE(QFileInfo(Pfad(QStringLiteral(".c.korvat-neu000002"))).isDir());
    EXPECT_TRUE(QFileInfo(Pfad(QStringLiteral(".d.korvat-neu000003"))).isSymLink());
    offen.Gerät().write("ganz");
    EXPECT_TRUE(offen.Übernehmen());
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("offen.txt"))), "ganz");
    for (const int fd : halter) ::close(fd);
}

// Another run's cleanup (the open of another project of the folder) that
// comes while a writer has made its new file but not yet locked it finds
// nothing it may take: the write goes through, and nothing is left.
TEST_F(Ausgabe, EinAufräumenVorDerSperreNimmtDemSchreiberNichts)
{
    int aufgeräumt = -1;
    Ausgabe_Eingriff_Setzen([&](const QString&, Ausgabe_Schritt s) {
        if (s == Ausgabe_Schritt::Vor_Sperren && aufgeräumt < 0) aufgeräumt = Ausgabe_Reste_Entfernen(dir.path());
    });
    Ausgabe_Fehler f = Ausgabe_Fehler::Verweigert;
    QString grund;
    EXPECT_TRUE(Ausgabe_Schreiben(Pfad(QStringLiteral("r_e3.csv")), QByteArray("Zeile\n"), &f, &grund))
        << grund.toStdString();
    EXPECT_GE(aufgeräumt, 0);
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("r_e3.csv"))), "Zeile\n");
    EXPECT_TRUE(Reste().isEmpty());
}

// A rename that fails after the target's name was taken from it: a FUSE
// view without lock forwarding moves an open target aside before it renames
// over it and keeps it so when the rename fails (here: another run's cleanup
// through another path took the new file), and its cache still answers by
// the name with the file moved aside. The writer asks the volume, not the
// cache: where the name still leads to the old file nothing more is said;
// where it leads nowhere, the held bytes stand under it again and the
// reason says so; a file that took the name meanwhile is another program's
// and stays.
TEST_F(Ausgabe, EinFehlgeschlagenesUmbenennenLegtDasZielZurück)
{
    enum class Danach : uint8_t { Unberührt, Beiseite, Fremde_Datei };
    struct Fall {
        Danach danach;
        QByteArray erwartet;
        const char* satz;  // "": the reason says nothing of the file
    };
    const Fall fälle[] = {
        {Danach::Unberührt, "alte Einstellungen", ""},
        {Danach::Beiseite, "alte Einstellungen", "sie wurde unverändert wiederhergestellt."},
        {Danach::Fremde_Datei, "fremd", "Unter ihrem Namen steht inzwischen eine andere Datei"},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(static_cast<int>(fall.danach));
        const QString ziel = Pfad(QStringLiteral("Print.ini"));
        Anlegen(ziel, "alte Einstellungen");
        Zwischenspeicher cache;
        Ausgabe_Eingriff_Setzen([&](const QString&, Ausgabe_Schritt s) {
            if (s != Ausgabe_Schritt::Vor_Umbenennen) return;
            cache.Merken(ziel);
            for (const QString& n : Reste()) QFile::remove(Pfad(n));
            if (fall.danach == Danach::Unberührt) return;
            const QString beiseite = Pfad(QStringLiteral(".fuse_hidden0000000100000001"));
            ASSERT_TRUE(QFile::rename(ziel, beiseite));
            // What the view kept aside goes once the last handle closes.
            ASSERT_TRUE(QFile::remove(beiseite));
            if (fall.danach == Danach::Fremde_Datei) Anlegen(ziel, "fremd");
        });
        QString grund;
        Ausgabe_Fehler f = Ausgabe_Fehler::Keiner;
        EXPECT_FALSE(Ausgabe_Schreiben(ziel, QByteArray("neue Einstellungen"), &f, &grund));
        Ausgabe_Eingriff_Setzen({});
        EXPECT_EQ(f, Ausgabe_Fehler::Nicht_Schreibbar);
        EXPECT_EQ(Inhalt(ziel), fall.erwartet);
        if (*fall.satz)
            EXPECT_TRUE(grund.contains(QString::fromUtf8(fall.satz))) << grund.toStdString();
        else
            EXPECT_FALSE(grund.contains(QStringLiteral("\r\n"))) << grund.toStdString();
        EXPECT_TRUE(Reste().isEmpty());
        QFile::remove(ziel);
    }
}

// What a view's cache still shows under the target after it went through
// another path (here a folder) refuses nothing: the volume holds none now,
// and the output is written.
TEST_F(Ausgabe, WasNurEinCacheNochZeigtWirdNichtVerweigert)
{
    const QString ziel = Pfad(QStringLiteral("liste.tsv"));
    ASSERT_TRUE(QDir().mkdir(ziel));
    Zwischenspeicher cache;
    cache.Merken(ziel);
    ASSERT_TRUE(QDir().rmdir(ziel));
    QString grund;
    Ausgabe_Fehler f = Ausgabe_Fehler::Verweigert;
    EXPECT_TRUE(Ausgabe_Schreiben(ziel, QByteArray("Zeile\n"), &f, &grund)) << grund.toStdString();
    EXPECT_EQ(f, Ausgabe_Fehler::Keiner);
    EXPECT_EQ(Inhalt(ziel), "Zeile\n");
    EXPECT_GT(cache.Gelogen(), 0);
    EXPECT_TRUE(Reste().isEmpty());
}

// The same through a real FUSE view with its caches: its rename fails
// after it has moved the open target aside, while a stat by the name still
// shows the file moved aside. The old file stands under its name again
// when the failure is told, and a failure before the rename leaves it
// untouched and says nothing more.
TEST(Ausgabe_Sicht, EinFehlgeschlagenesUmbenennenDurchDieSichtLegtDasZielZurück)
{
    Durch_Fuse_Sicht([](const QString& echt, const QString& sicht) {
        const QString ziel = sicht + QStringLiteral("/Print.ini");
        const QString direkt = echt + QStringLiteral("/Print.ini");
        auto neue = [&] {
            return QDir(echt).entryList({QStringLiteral(".Print.ini.korvat-neu*")}, QDir::Files | QDir::Hidden);
        };
        for (const bool umbenennen : {true, false}) {
            SCOPED_TRACE(umbenennen);
            Anlegen(direkt, "alte Einstellungen");
            QString unveränderlich;
            Ausgabe_Eingriff_Setzen([&](const QString&, Ausgabe_Schritt s) {
                if (s != Ausgabe_Schritt::Vor_Umbenennen || !umbenennen) return;
                ASSERT_EQ(neue().size(), 1);
                unveränderlich = echt + u'/' + neue().first();
                ASSERT_TRUE(Unveränderlich(unveränderlich));
            });
            QString grund;
            Ausgabe_Fehler f = Ausgabe_Fehler::Keiner;
            EXPECT_FALSE(Ausgabe_Schreiben(
                ziel,
                [&](QIODevice& g) {
                    g.write("neue Einstellungen");
                    return umbenennen;
                },
                &f, &grund));
            Ausgabe_Eingriff_Setzen({});
            if (!unveränderlich.isEmpty()) {
                Unveränderlich(unveränderlich, false);
                QFile::remove(unveränderlich);
            }
            EXPECT_EQ(Inhalt(direkt), "alte Einstellungen");
            EXPECT_EQ(grund.contains(QStringLiteral("sie wurde unverändert wiederhergestellt.")), umbenennen)
                << grund.toStdString();
            EXPECT_TRUE(neue().isEmpty()) << neue().join(u' ').toStdString();
            QFile::remove(direkt);
        }
    });
}

}  // namespace

}  // namespace ausgabe_datei_test
