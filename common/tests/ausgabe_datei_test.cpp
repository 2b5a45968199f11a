// Outputs written beside their target and renamed over it: what is refused
// when the file is opened and again right before the rename, what a link
// planted on the way does, and what a failed write leaves.
#include "common/Ausgabe_Datei.h"
#include "testing/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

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
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral(".neu"));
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
    for (const Fall f : {Fall{Ausgabe_Schritt::Vor_Öffnen, false}, Fall{Ausgabe_Schritt::Angelegt, false}, Fall{Ausgabe_Schritt::Vor_Prüfung, false},
                         Fall{Ausgabe_Schritt::Vor_Umbenennen, true}}) {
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
TEST_F(Ausgabe, EinFehlschlagLaesstDieAlteDateiGanz)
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

}  // namespace

}  // namespace ausgabe_datei_test
