// The open project as one session: what it tells the windows that observe
// it, what it asks of them, and what its save writes.
#include "calc/Projekt_Sitzung.h"
#include "calc/tests/protokolle_lesen.h"
#include "common/Message.h"
#include "common/tests/watched_messages.h"
#include "common/Umgebung.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>
#include <type_traits>
#include <utility>

namespace projekt_sitzung_test {

// The session holds the records only to read: what it hands out is const,
// nothing turns it into the records, and its commands' surroundings hold
// them const too (tools/tests/schreiber-kompilat-test.py shows that an
// accessor or a friend added to the session cannot write them).
template <class S>
concept Gibt_Schreibbar = std::is_convertible_v<S&, Projekt&> || std::is_convertible_v<S&, Projekt*> || requires(S& s)
{
    s.umfeld_;
} || requires(S& s) { s.dokument_; };
static_assert(std::is_same_v<decltype(std::declval<Projekt_Sitzung&>().Daten()), const Projekt&>);
static_assert(std::is_same_v<decltype(std::declval<Projekt_Umfeld&>().projekt), const Projekt&>);
static_assert(!Gibt_Schreibbar<Projekt_Sitzung>);
// The concept sees each way: a session that opened any would fail above.
struct Offen_Durch_Umwandlung {
    operator Projekt&();
};
struct Offen_Durch_Zugriff {
    Projekt_Dokument dokument_{QString()};
};
static_assert(Gibt_Schreibbar<Offen_Durch_Umwandlung> && Gibt_Schreibbar<Offen_Durch_Zugriff>);

namespace {

// A section's new length as a typed edit, told as meldung says.
class Länge_Setzen final : public Projekt_Änderung {
public:
    Länge_Setzen(int32_t strang, int32_t haltung, float länge, Änderungs_Meldung meldung = Änderungs_Meldung::Markiert)
        : strang_(strang), haltung_(haltung), länge_(länge), meldung_(meldung)
    {}
    Änderungs_Meldung Meldung() const override { return meldung_; }
    void Ausführen(Projekt& p, Dokument_Schlüssel) override { p.Haltung(strang_, haltung_).Länge = länge_; }

private:
    int32_t strang_, haltung_;
    float länge_;
    Änderungs_Meldung meldung_;
};

// A window that still holds an edit: the length of the first section,
// committed as a commit that recalculates.
class Fenster_Mit_Eingabe : public Ohne_Fenster {
public:
    Projekt_Sitzung* sitzung = nullptr;
    float Länge = 0;
    int Übernahmen = 0;
    void Eingaben_Übernehmen() override
    {
        ++Übernahmen;
        if (Länge > 0) {
            sitzung->Dokument().Ändern(Länge_Setzen(1, 1, Länge));
            sitzung->Neu_Berechnen();
        }
        Länge = 0;
    }
};

class Projekt_Sitzung_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Scripted_Messages messages;
    Umgebung env;
    QString demo;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString quelle = QStringLiteral(KORVAT_SOURCE_DIR "/data");
        demo = dir.path() + QStringLiteral("/Demo.Massen");
        ASSERT_TRUE(QFile::copy(quelle + QStringLiteral("/Demo/Demo.Massen"), demo));
        ASSERT_TRUE(
            QFile::copy(quelle + QStringLiteral("/Material.txt"), dir.path() + QStringLiteral("/Material.txt")));
        env.User_Name = QStringLiteral("TESTER");
        env.Program_Version = 2018.0f;
        env.Program_Version_Text = QStringLiteral("2018.0");
        env.Path_Data = dir.path();
        env.Path_Program = dir.path();
        env.Path_UVO_INI = quelle + QStringLiteral("/UVO.INI");
    }

    std::unique_ptr<Projekt_Sitzung> Geöffnet(const QString& datei)
    {
        auto s = std::make_unique<Projekt_Sitzung>(env, messages, env.User_Name, datei, false);
        EXPECT_EQ(s->Öffnen(datei, true), Öffnen_Ergebnis::Geöffnet);
        return s;
    }
};

TEST_F(Projekt_Sitzung_Test, ARecalculationRebuildsTheListInUseAndIsToldOnce)
{
    auto s = Geöffnet(demo);
    const std::size_t zeilen = s->Liste().Zeilen.size();
    ASSERT_GT(zeilen, 0u);
    // Each build of the list counts itself (Aufbau): by the time the
    // recalculation is told, the list is rebuilt, once.
    QStringList folge;
    const uint32_t aufbau = s->Gebaute_Liste().Aufbau;
    QObject::connect(&s->Dokument(), &Projekt_Dokument::Recalculated, [&] {
        for (uint32_t i = aufbau; i < s->Gebaute_Liste().Aufbau; ++i) folge << QStringLiteral("Liste");
        folge << QStringLiteral("Berechnet");
    });
    QSignalSpy beschäftigt(s.get(), &Projekt_Sitzung::Busy_Changed);
    s->Neu_Berechnen();
    EXPECT_EQ(folge, (QStringList{QStringLiteral("Liste"), QStringLiteral("Berechnet")}));
    EXPECT_EQ(s->Gebaute_Liste().Aufbau, aufbau + 1);  // and not again after it
    ASSERT_EQ(beschäftigt.size(), 2);
    EXPECT_TRUE(beschäftigt[0][0].toBool());
    EXPECT_FALSE(beschäftigt[1][0].toBool());
    EXPECT_FALSE(s->Beschäftigt());
    EXPECT_EQ(s->Liste().Zeilen.size(), zeilen);
}

TEST_F(Projekt_Sitzung_Test, AnEditMarksTheProjectModifiedAndRecalculatesOnce)
{
    auto s = Geöffnet(demo);
    ASSERT_FALSE(s->Dokument().Save_Enabled());
    QSignalSpy berechnet(&s->Dokument(), &Projekt_Dokument::Recalculated);
    s->Dokument().Ändern(Länge_Setzen(1, 1, 40.0f));
    s->Neu_Berechnen();
    EXPECT_EQ(berechnet.size(), 1);
    EXPECT_TRUE(s->Dokument().Save_Enabled());
    EXPECT_EQ(s->Daten().Haltung(1, 1).Länge, 40.0f);
    // Without the recalculation the edit is made, nothing computed.
    s->Dokument().Ändern(Länge_Setzen(1, 1, 41.0f));
    EXPECT_EQ(s->Daten().Haltung(1, 1).Länge, 41.0f);
    EXPECT_EQ(berechnet.size(), 1);
}

// A page's fields (here: a new length for section 1 of line 1) as the
// session takes them: the page's edit, asked for with its keep switch.
class Felder_Einer_Seite : public Projekt_Sitzung::Offene_Felder {
public:
    float Länge = 0;
    std::vector<bool> gefragt;  // the keep switch of each request
    std::unique_ptr<Projekt_Änderung> Übernahme(bool behalten) override
    {
        gefragt.push_back(behalten);
        return std::make_unique<Länge_Setzen>(1, 1, Länge, Änderungs_Meldung::Still);
    }
};

// The one step that takes a page's fields and recalculates: both under one
// busy period, the fields in the records before the run, told once; only
// the page that is set is asked, and without one the run alone.
TEST_F(Projekt_Sitzung_Test, ThePagesFieldsAreTakenAndRecalculatedUnderOneBusyPeriod)
{
    auto s = Geöffnet(demo);
    Felder_Einer_Seite seite, andere;
    s->Felder_Setzen(&seite);
    s->Felder_Entfernen(&andere);  // not the one set: stays
    seite.Länge = 33.0f;
    QStringList folge;
    QObject::connect(s.get(), &Projekt_Sitzung::Busy_Changed,
                     [&](bool an) { folge << (an ? QStringLiteral("an") : QStringLiteral("aus")); });
    QObject::connect(&s->Dokument(), &Projekt_Dokument::Recalculated,
                     [&] { folge << QStringLiteral("berechnet %1").arg(double(s->Daten().Haltung(1, 1).Länge)); });
    s->Übernehmen_Und_Berechnen(false);
    EXPECT_EQ(folge, (QStringList{QStringLiteral("an"), QStringLiteral("aus"), QStringLiteral("berechnet 33")}));
    EXPECT_EQ(seite.gefragt, (std::vector<bool>{false}));
    // Without a recalculation, the page keeping its section: the edit's own
    // busy period, nothing told.
    seite.Länge = 34.0f;
    folge.clear();
    s->Felder_Übernehmen(true);
    EXPECT_EQ(seite.gefragt, (std::vector<bool>{false, true}));
    EXPECT_EQ(s->Daten().Haltung(1, 1).Länge, 34.0f);
    EXPECT_EQ(folge, (QStringList{QStringLiteral("an"), QStringLiteral("aus")}));
    folge.clear();
    // The page gone: nothing is taken, the run still is.
    s->Felder_Entfernen(&seite);
    seite.Länge = 35.0f;
    s->Übernehmen_Und_Berechnen(false);
    s->Felder_Übernehmen(false);
    EXPECT_EQ(seite.gefragt.size(), 2u);
    EXPECT_EQ(s->Daten().Haltung(1, 1).Länge, 34.0f);
    EXPECT_EQ(folge, (QStringList{QStringLiteral("an"), QStringLiteral("aus"), QStringLiteral("berechnet 34")}));
}

// Whoever runs an edit on the document (a page, a dialog, the print
// toolbar), it runs under the session's busy guard: the catalogue watch
// pauses and the user's input waits until the edit has ended.
TEST_F(Projekt_Sitzung_Test, EveryEditOfTheDocumentRunsUnderTheBusyGuard)
{
    auto s = Geöffnet(demo);
    class Beobachtet final : public Projekt_Änderung {
    public:
        explicit Beobachtet(Projekt_Sitzung& s) : s_(s) {}
        Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Markiert; }
        void Ausführen(Projekt&, Dokument_Schlüssel) override
        {
            beschäftigt = s_.Beschäftigt();
            gehalten = s_.Aufschub().Gehalten();
        }
        // Busy, and the input held, while it ran.
        std::pair<bool, bool> Ergebnis() const { return {beschäftigt, gehalten}; }

    private:
        Projekt_Sitzung& s_;
        bool beschäftigt = false, gehalten = false;
    };
    QSignalSpy busy(s.get(), &Projekt_Sitzung::Busy_Changed);
    const auto [beschäftigt, gehalten] = s->Dokument().Ändern(Beobachtet(*s));
    EXPECT_TRUE(beschäftigt);
    EXPECT_TRUE(gehalten);
    ASSERT_EQ(busy.size(), 2);
    EXPECT_TRUE(busy[0][0].toBool());
    EXPECT_FALSE(busy[1][0].toBool());
    EXPECT_FALSE(s->Aufschub().Gehalten());
    EXPECT_TRUE(s->Dokument().Save_Enabled());
}

TEST_F(Projekt_Sitzung_Test, TheSaveQuestionSeesAnEditTheWindowStillHolds)
{
    const QString pfad = dir.path() + QStringLiteral("/Kopie.Massen");
    ASSERT_TRUE(QFile::copy(demo, pfad));
    {
        auto s = Geöffnet(pfad);
        s->Batch_Modus_Setzen(true);
        Fenster_Mit_Eingabe fenster;
        fenster.sitzung = s.get();
        fenster.Länge = 33.25f;
        s->Fenster_Setzen(&fenster);
        // Nothing is marked modified yet: only the window knows the edit.
        ASSERT_FALSE(s->Dokument().Save_Enabled());
        EXPECT_TRUE(s->Soll_ich_sichern());
        EXPECT_EQ(fenster.Übernahmen, 1);
        EXPECT_FALSE(s->Dokument().Save_Enabled());
        s->Fenster_Setzen(nullptr);
    }
    auto wieder = Geöffnet(pfad);
    EXPECT_EQ(wieder->Daten().Haltung(1, 1).Länge, 33.25f);
}

TEST_F(Projekt_Sitzung_Test, TheSaveWritesTheViewStateTheSessionHolds)
{
    const QString pfad = dir.path() + QStringLiteral("/Ansicht.Massen");
    ASSERT_TRUE(QFile::copy(demo, pfad));
    {
        auto s = Geöffnet(pfad);
        s->set_Tab_Index(3);
        s->set_Gruppierung(5);
        s->set_INGRADA_Dir_Text(QStringLiteral(".\\ingrada"));
        ASSERT_TRUE(s->Speichern());
    }
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("\r\nCurrent_Tab=3\r\n"));
    EXPECT_TRUE(text.contains("\r\nCurrent_Gruppierung=5\r\n"));
    EXPECT_TRUE(text.contains("\r\nINGRADA_Dir=.\\ingrada\r\n"));
    auto wieder = Geöffnet(pfad);
    EXPECT_EQ(wieder->Dokument().Ansicht().Current_Tab, 3);
    EXPECT_EQ(wieder->Dokument().Ansicht().Current_Gruppierung, 5);
}

TEST_F(Projekt_Sitzung_Test, AGroupingChangeRebuildsTheListInUseOnly)
{
    auto s = Geöffnet(demo);
    const uint32_t aufbau = s->Gebaute_Liste().Aufbau;
    const auto liste = [&] { return s->Gebaute_Liste().Aufbau - aufbau; };
    s->set_Gruppierung(0);
    s->set_Gruppierung(1);
    EXPECT_EQ(liste(), 0u);  // nobody has asked for it yet
    // The line grouping: one subtotal for each line the rows show.
    std::set<int32_t> stränge;
    int zwischensummen = 0;
    for (const Mengen_Zeile& z : s->Liste().Zeilen) {
        if (z.Art == Zeilen_Art::Haltung) stränge.insert(z.Strang);
        zwischensummen += z.Art == Zeilen_Art::Zwischensumme;
    }
    EXPECT_EQ(liste(), 1u);
    ASSERT_GT(stränge.size(), 1u);
    EXPECT_EQ(static_cast<std::size_t>(zwischensummen), stränge.size());
    s->set_Gruppierung(0);
    EXPECT_EQ(liste(), 2u);
    int ohne = 0;
    for (const Mengen_Zeile& z : s->Liste().Zeilen) ohne += z.Art == Zeilen_Art::Zwischensumme;
    EXPECT_LT(ohne, zwischensummen);
    EXPECT_EQ(liste(), 2u);
}

}  // namespace

TEST_F(Projekt_Sitzung_Test, AnEditRecalculatesOnlyWhatItReachesWithTheWholeRunsResults)
{
    const QString zweite = dir.path() + QStringLiteral("/Zweite.Massen");
    ASSERT_TRUE(QFile::copy(demo, zweite));
    auto teil = Geöffnet(demo);
    auto ganz = Geöffnet(zweite);
    ganz->Kontext().stand = nullptr;
    // With protocols, as the main window runs it.
    for (auto* s : {teil.get(), ganz.get()}) {
        s->Kontext().Protokolle = true;
        s->Neu_Berechnen();
    }
    for (float länge : {31.5f, 27.25f}) {
        for (auto* s : {teil.get(), ganz.get()}) {
            s->Dokument().Ändern(Länge_Setzen(2, 2, länge));
            s->Neu_Berechnen();
        }
        // The section, its neighbours through the manholes and theirs.
        EXPECT_LE(teil->Kontext().stand->Haltungen_Berechnet(), 5);
        Projekt a = teil->Daten(), b = ganz->Daten();
        b.Massen_Datei = a.Massen_Datei;
        EXPECT_EQ(Projektdatei_Text(a, {}, QStringLiteral("2018.0")),
                  Projektdatei_Text(b, {}, QStringLiteral("2018.0")));
        // The session writes its protocols when asked, the whole run in the
        // records.
        EXPECT_TRUE(a.Protokoll_Abruf);
        EXPECT_FALSE(b.Protokoll_Abruf);
        for (int32_t i = 1; i <= a.Strang_Anzahl(); ++i) EXPECT_EQ(Protokolle(a, i), Protokolle(b, i));
    }
}

namespace {

// Every section without shoring and with vertical walls: each deeper than
// 1.25 m gets the slope rule's note when the recalculation shows it.
class Senkrecht_Ohne_Verbau final : public Projekt_Änderung {
public:
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        for (Strang_Daten& s : p.Strang_Array)
            for (Haltung_Daten& h : s.Haltungen) {
                h.Verbau = 0;
                h.BW = 90;
            }
    }
};

// An edit that arms a timer which writes the records it was lent.
class Timer_Schreibt final : public Projekt_Änderung {
public:
    void Ausführen(Projekt& p, Dokument_Schlüssel) override
    {
        QTimer::singleShot(0, [&p] { p.Druck_Kopf.Text1 = QStringLiteral("spät"); });
    }
};

}  // namespace

// A message box lets the events run: what the recalculation tells (the slope
// rule's note) is shown once its edit has ended, where what the box lets
// run may start an edit of its own, as a click in the window may.
TEST_F(Projekt_Sitzung_Test, TheRecalculationsNoteIsShownOnceItsEditHasEnded)
{
    Watched_Messages box;
    Projekt_Sitzung s(env, box, env.User_Name, demo, false);
    ASSERT_EQ(s.Öffnen(demo, true), Öffnen_Ergebnis::Geöffnet);
    s.Dokument().Ändern(Senkrecht_Ohne_Verbau());
    int gezeigt = 0;
    box.While_Open = [&](const QString& titel) {
        if (!titel.startsWith(QStringLiteral("Böschungswinkel Haltung"))) return;
        ++gezeigt;
        EXPECT_TRUE(s.Beschäftigt());
        s.Dokument().Ändern(Haltungswahl({1, 1}));
    };
    s.Neu_Berechnen(true);
    EXPECT_GT(gezeigt, 0);
    EXPECT_FALSE(s.Beschäftigt());
}

#ifdef KORVAT_SANITIZE
// The timer fires in the next event loop, the box of the slope rule's note:
// shown after the recalculation's edit, the write lands between edits and
// the next edit finds it, where inside the edit it would have passed for
// the edit's own.
TEST_F(Projekt_Sitzung_Test, ATimersWriteWhileTheNoteIsShownEndsTheProgramAtTheNextEdit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Watched_Messages box;
    box.While_Open = [](const QString&) { QCoreApplication::processEvents(); };
    Projekt_Sitzung s(env, box, env.User_Name, demo, false);
    ASSERT_EQ(s.Öffnen(demo, true), Öffnen_Ergebnis::Geöffnet);
    s.Dokument().Ändern(Senkrecht_Ohne_Verbau());
    EXPECT_DEATH(
        {
            s.Dokument().Ändern(Timer_Schreibt());
            s.Neu_Berechnen(true);
            s.Dokument().Ändern(Haltungswahl({1, 1}));
        },
        "nach dem Ende der letzten Änderung");
}

// What readers are given of the protocols lies outside the records, in the
// last run's stand: the sanitizer build counts a change of it past an edit
// as a late write.
TEST_F(Projekt_Sitzung_Test, AChangeOfTheProtocolsOfferedPastAnEditEndsTheProgramAtTheNextEdit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto s = Geöffnet(demo);
    s->Kontext().Protokolle = true;
    s->Neu_Berechnen();
    ASSERT_TRUE(s->Daten().Protokoll_Abruf);
    s->Neu_Berechnen();
    s->Kontext().stand->Vergessen();
    EXPECT_DEATH(s->Neu_Berechnen(), "nach dem Ende der letzten Änderung");
}
#endif

TEST_F(Projekt_Sitzung_Test, APageCommitWithItsRecalculationRebuildsTheListOnce)
{
    // The section page's commit takes its fields and recalculates: the list
    // in use follows, once; the session's own recalculation is not rebuilt
    // a second time by its own message.
    auto s = Geöffnet(demo);
    const int ha = Spalten_Nummer(QStringLiteral("HA"));
    ASSERT_GT(ha, 0);
    const double vorher = Zellen_Wert(s->Liste().Zeilen.back().Zelle(ha));
    const uint32_t aufbau = s->Gebaute_Liste().Aufbau;
    const auto liste = [&] { return s->Gebaute_Liste().Aufbau - aufbau; };
    Felder_Einer_Seite seite;
    seite.Länge = s->Daten().Haltung(1, 1).Länge * 2.0f;
    s->Felder_Setzen(&seite);
    s->Übernehmen_Und_Berechnen(false);
    s->Felder_Entfernen(&seite);
    EXPECT_EQ(liste(), 1u);
    EXPECT_GT(Zellen_Wert(s->Liste().Zeilen.back().Zelle(ha)), vorher);
    s->Neu_Berechnen();
    EXPECT_EQ(liste(), 2u);
}

TEST_F(Projekt_Sitzung_Test, TheCatalogueWatchReadsAndRecalculatesOnlyAfterAChange)
{
    auto s = Geöffnet(demo);
    QSignalSpy berechnet(&s->Dokument(), &Projekt_Dokument::Recalculated);
    QSignalSpy beschäftigt(s.get(), &Projekt_Sitzung::Busy_Changed);
    messages.Clear_Log();
    EXPECT_FALSE(s->Katalog_Nachladen());
    EXPECT_EQ(berechnet.size(), 0);
    EXPECT_TRUE(messages.Log().empty());
    // The catalogue beside the project changed: one hint, one recalculation,
    // all of it under the busy guard.
    QFile f(dir.path() + QStringLiteral("/Material.txt"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\r\n* geaendert\r\n");
    f.close();
    EXPECT_TRUE(s->Katalog_Nachladen());
    EXPECT_EQ(berechnet.size(), 1);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Rohr-Material-Liste"));
    EXPECT_GE(beschäftigt.size(), 4);
    EXPECT_FALSE(s->Beschäftigt());
}

// A window's handler counts as busy without holding the input back (it waits
// for the user in its own dialogs); the session's work inside it holds the
// input for its own length. Busy_Changed tells only the outermost start and
// end.
TEST_F(Projekt_Sitzung_Test, AWindowsHandlerIsBusyAndLetsTheInputThrough)
{
    auto s = Geöffnet(demo);
    QSignalSpy beschäftigt(s.get(), &Projekt_Sitzung::Busy_Changed);
    {
        Sitzung_Beschäftigt handler(*s, Sitzung_Beschäftigt::Eingaben::Durchlassen);
        EXPECT_TRUE(s->Beschäftigt());
        EXPECT_FALSE(s->Aufschub().Gehalten());
        {
            Sitzung_Beschäftigt arbeit(*s);
            EXPECT_TRUE(s->Aufschub().Gehalten());
        }
        EXPECT_FALSE(s->Aufschub().Gehalten());
        EXPECT_TRUE(s->Beschäftigt());
    }
    EXPECT_FALSE(s->Beschäftigt());
    ASSERT_EQ(beschäftigt.size(), 2);
    EXPECT_TRUE(beschäftigt[0][0].toBool());
    EXPECT_FALSE(beschäftigt[1][0].toBool());
}

}  // namespace projekt_sitzung_test
