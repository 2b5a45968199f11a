// The open project as a document: what it tells the windows that show it,
// and the window's update pause paired on every way out of an open.
#include "common/Message.h"
#include "project/Projekt_Dokument.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projekt_Speichern.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <type_traits>
#include <utility>

#include "project/tests/projekt_umfeld_fixture.h"

namespace projekt_dokument_test {

// The document hands the records out only to read, a document that is not
// const too: no reader gives them writable, nothing turns the document into
// them, its records in place stay private.
template <class D>
concept Gibt_Schreibbar = requires(D& d)
{
    d.Bearbeiten();
}
|| requires(D& d) { d.projekt_; }
|| std::is_convertible_v<D&, Projekt&> || std::is_convertible_v<D&, Projekt*>;
static_assert(std::is_same_v<decltype(std::declval<Projekt_Dokument&>().Daten()), const Projekt&>);
static_assert(!Gibt_Schreibbar<Projekt_Dokument>);
// The concept sees each way: a document that opened any would fail above.
struct Offen_Durch_Zugriff {
    Projekt projekt_;
};
struct Offen_Durch_Umwandlung {
    operator Projekt&();
};
static_assert(Gibt_Schreibbar<Offen_Durch_Zugriff> && Gibt_Schreibbar<Offen_Durch_Umwandlung>);
// The commands' surroundings hold the records to read; their key to the
// document's lock and signals is theirs alone to make and cannot be kept.
static_assert(std::is_same_v<decltype(std::declval<Projekt_Umfeld&>().projekt), const Projekt&>);
static_assert(!Gibt_Schreibbar<Projekt_Umfeld>);
static_assert(!std::is_default_constructible_v<Umfeld_Schlüssel> && !std::is_copy_constructible_v<Umfeld_Schlüssel>);
// An edit lives for one Ändern: one that was named cannot be handed over,
// so nobody reads it after it ran; what it found comes back as a value.
template <class D, class E>
concept Nimmt_Benannte = requires(D& d, E& e)
{
    d.Ändern(e);
}
|| requires(D& d, E& e) { d.Ändern(std::move(e)); };
static_assert(!Nimmt_Benannte<Projekt_Dokument, Aktiv_Änderung>);
static_assert(!std::is_copy_constructible_v<Aktiv_Änderung> && !std::is_move_constructible_v<Aktiv_Änderung>);
static_assert(
    std::is_same_v<decltype(std::declval<Projekt_Dokument&>().Ändern(Katalog_Neu_Lesen({}, false, false))), bool>);
// The busy guard is the session's to set (or the tests', through
// testing/Dokument_Zugang.h).
template <class D>
concept Setzt_Wache = requires(D& d)
{
    d.Wache_Setzen(nullptr, {});
};
static_assert(!Setzt_Wache<Projekt_Dokument>);

namespace {

// Logs the drawing pause the document tells and the recalculation.
class Projekt_Dokument_Test : public Projekt_Umfeld_Test<Ohne_Fenster> {
protected:
    QStringList log;
    void SetUp() override
    {
        Projekt_Umfeld_Test<Ohne_Fenster>::SetUp();
        QObject::connect(&dokument, &Projekt_Dokument::Update_Begin, [this] { log << QStringLiteral("Begin"); });
        QObject::connect(&dokument, &Projekt_Dokument::Update_End, [this] { log << QStringLiteral("End"); });
        // The recalculation as the session runs it: it tells Recalculated.
        u.Berechnung = [this] {
            log << QStringLiteral("Berechnung");
            u.Berechnet_Melden();
        };
    }
};

TEST_F(Projekt_Dokument_Test, TheModifiedFlagIsToldOncePerChange)
{
    QSignalSpy spy(&dokument, &Projekt_Dokument::Modified_Changed);
    dokument.set_Save(true);
    dokument.set_Save(true);
    dokument.set_Save(false);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_TRUE(spy[0][0].toBool());
    EXPECT_FALSE(spy[1][0].toBool());
    EXPECT_FALSE(dokument.Save_Enabled());
}

TEST_F(Projekt_Dokument_Test, ANewProjectIsToldAsReplacedRecalculatedModifiedAndWithoutName)
{
    QSignalSpy ersetzt(&dokument, &Projekt_Dokument::Records_Replaced);
    QSignalSpy berechnet(&dokument, &Projekt_Dokument::Recalculated);
    QSignalSpy datei(&dokument, &Projekt_Dokument::File_Changed);
    QSignalSpy geändert(&dokument, &Projekt_Dokument::Modified_Changed);
    ASSERT_TRUE(Sub_New(u));
    EXPECT_EQ(ersetzt.size(), 1);
    EXPECT_EQ(berechnet.size(), 1);
    ASSERT_EQ(datei.size(), 1);
    EXPECT_EQ(datei[0][0].toString(), QStringLiteral("- ohne Namen -"));
    ASSERT_GE(geändert.size(), 1);
    EXPECT_TRUE(geändert.back()[0].toBool());
}

TEST_F(Projekt_Dokument_Test, SaveAndOpenTellTheFileAndTheFlag)
{
    ASSERT_TRUE(Sub_New(u));
    const QString pfad = Pfad(QStringLiteral("a.Massen"));
    QSignalSpy datei(&dokument, &Projekt_Dokument::File_Changed);
    QSignalSpy geändert(&dokument, &Projekt_Dokument::Modified_Changed);
    ASSERT_TRUE(Sub_Save(u, pfad));
    ASSERT_EQ(datei.size(), 1);
    EXPECT_EQ(datei[0][0].toString(), pfad);
    ASSERT_EQ(geändert.size(), 1);
    EXPECT_FALSE(geändert[0][0].toBool());

    QSignalSpy ersetzt(&dokument, &Projekt_Dokument::Records_Replaced);
    log.clear();
    QString name = pfad;
    EXPECT_EQ(Sub_Open(u, name, true), Öffnen_Ergebnis::Geöffnet);
    EXPECT_EQ(ersetzt.size(), 1);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Begin"), QStringLiteral("Berechnung"), QStringLiteral("End")}));
}

// A file refused before anything is given up (no project in it, damaged)
// begins no update; every other way out of an open ends the one it began.
TEST_F(Projekt_Dokument_Test, EveryWayOutOfAnOpenEndsTheUpdateItBegan)
{
    ASSERT_TRUE(Sub_New(u));
    const QString eigen = Pfad(QStringLiteral("a.Massen"));
    ASSERT_TRUE(Sub_Save(u, eigen));
    const QString kurz = Pfad(QStringLiteral("kurz.Massen"));
    const QString kaputt = Pfad(QStringLiteral("kaputt.Massen"));
    const QString leer = Pfad(QStringLiteral("leer.Massen"));
    auto schreiben = [](const QString& pfad, const QByteArray& bytes) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    schreiben(kurz, "[File]");
    schreiben(kaputt, "[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=-3\r\n");
    schreiben(leer, "\r\n");
    QSignalSpy ersetzt(&dokument, &Projekt_Dokument::Records_Replaced);
    struct Fall {
        QString pfad;
        int updates;
        bool neu;
    };
    // Last: the open project's own file, damaged on disk since, read again
    // (empty name) once the update has begun.
    const Fall fälle[] = {{kaputt, 0, false},
                          {kurz, 0, false},
                          {leer, 1, true},
                          {Pfad(QStringLiteral("fehlt.Massen")), 1, true},
                          {QString(), 1, false}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.pfad.toStdString());
        if (f.pfad.isEmpty()) {
            QString name = eigen;
            ASSERT_EQ(Sub_Open(u, name, true), Öffnen_Ergebnis::Geöffnet);
            Unlock_File(sperre);
            schreiben(eigen, "[File]\r\nVersion=2018\r\n[Allgemein]\r\nStrang_Anzahl=-3\r\n");
        }
        log.clear();
        const int vorher = static_cast<int>(ersetzt.size());
        QString name = f.pfad;
        Sub_Open(u, name, true);
        EXPECT_EQ(log.count(QStringLiteral("Begin")), f.updates);
        EXPECT_EQ(log.count(QStringLiteral("End")), f.updates);
        if (f.updates > 0) {
            EXPECT_EQ(log.back(), QStringLiteral("End"));
        }
        EXPECT_EQ(static_cast<int>(ersetzt.size()) - vorher, f.neu ? 1 : 0);
    }
}

}  // namespace

}  // namespace projekt_dokument_test
