// Typed edits of the records: how the document tells each kind, what it
// answers as reached, and what the kinds write.
#include "testing/Dokument_Zugang.h"
#include "project/Projekt_Aenderung.h"
#include "project/Projekt_Dokument.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace projekt_aenderung_test {

namespace {

// An edit of the default kind: one section's description.
class Beschreibung_Änderung final : public Projekt_Änderung {
public:
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        projekt.Haltung(1, 2).Beschreibung = QStringLiteral("neu");
    }
};

// Section 1 of line 2 with these numbers (OZ(2) for the position numbers).
std::vector<Positionsnummern> werte(std::optional<int32_t> bauteil, std::optional<int16_t> blatt,
                                    std::optional<QString> oz2)
{
    std::vector<Positionsnummern> w(1);
    w[0].Ort = {2, 1};
    w[0].Bauteil = bauteil;
    w[0].Blattnummer = blatt;
    w[0].OZ[1] = std::move(oz2);
    return w;
}

// Two lines of two and three sections.
class ProjektÄnderung : public testing::Test {
protected:
    Projekt_Dokument dokument{QStringLiteral("TEST")};
    void SetUp() override
    {
        const Bearbeitung p(dokument);
        p->Strang_Array.resize(2);
        Strang_Dimensionieren(p->Strang(1), 2);
        Strang_Dimensionieren(p->Strang(2), 3);
    }
    const Projekt& Daten() const { return dokument.Daten(); }
};

TEST_F(ProjektÄnderung, TheDocumentTellsEachKindAsItSays)
{
    struct Fall {
        const char* name;
        std::function<std::unique_ptr<Projekt_Änderung>()> änderung;
        bool geändert;         // marked modified
        int modified_changed;  // Modified_Changed told
    };
    const Fall fälle[] = {
        {"Markiert by default", [] { return std::make_unique<Beschreibung_Änderung>(); }, true, 1},
        {"Markiert",
         [] {
             return std::make_unique<Aktiv_Änderung>(std::vector<Haltung_Ort>{{2, 3}, {1, 1}}, true);
         },
         true, 1},
        {"Markiert, Parameter", [] { return std::make_unique<Druck_Kopf_Änderung>(Druck_Kopf_Daten{}); }, true, 1},
        {"Still",
         [] {
             return std::make_unique<Haltungswahl>(Haltung_Ort{2, 3});
         },
         false, 0},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        dokument.set_Save(false);
        QSignalSpy modified(&dokument, &Projekt_Dokument::Modified_Changed);
        dokument.Ändern(fall.änderung());
        EXPECT_EQ(dokument.Save_Enabled(), fall.geändert);
        EXPECT_EQ(modified.size(), fall.modified_changed);
    }
    EXPECT_EQ(Daten().Haltung(1, 2).Beschreibung, QStringLiteral("neu"));
    EXPECT_EQ(Daten().Haltung(2, 3).aktiv, -1);
    EXPECT_EQ(Daten().Current_Strang, 2);
    EXPECT_EQ(Daten().Strang(2).Current_Index, 3);
}

// A place outside the records is passed over: line 3 does not exist, line 1
// has two sections.
TEST_F(ProjektÄnderung, PlacesOutsideTheRecordsChangeNothing)
{
    Bearbeiten(dokument)->Current_Strang = 1;
    Bearbeiten(dokument)->Strang(1).Current_Index = 1;
    for (const Haltung_Ort ort : {Haltung_Ort{3, 1}, Haltung_Ort{1, 3}, Haltung_Ort{0, 1}, Haltung_Ort{1, 0}}) {
        dokument.Ändern(Haltungswahl(ort));
        EXPECT_EQ(Daten().Current_Strang, 1);
        EXPECT_EQ(Daten().Strang(1).Current_Index, 1);
        dokument.Ändern(Aktiv_Änderung({ort}, true));
    }
    for (int32_t n = 1; n <= 2; ++n)
        for (int32_t i = 1; i <= Daten().Strang(n).Anzahl_Haltung; ++i) EXPECT_EQ(Daten().Haltung(n, i).aktiv, 0);
}

// Position numbers mark the project modified only when one of them differs
// from what the section holds; an empty value keeps the section's own.
TEST_F(ProjektÄnderung, PositionNumbersMarkModifiedOnlyWhenOneDiffers)
{
    {
        const Bearbeitung p(dokument);
        Haltung_Daten& h = p->Haltung(2, 1);
        h.Bauteil = 4;
        h.Blattnummer = 7;
        h.OZ(2) = QStringLiteral("01.02");
    }
    struct Fall {
        const char* name;
        std::vector<Positionsnummern> werte;
        bool geändert;
    };
    const std::vector<Fall> fälle = {
        {"dieselben", werte(4, 7, QStringLiteral("01.02")), false},
        {"keine", werte({}, {}, {}), false},
        {"Bauteil", werte(5, {}, {}), true},
        {"Blatt", werte({}, 8, {}), true},
        {"OZ", werte({}, {}, QStringLiteral("01.03")), true},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        dokument.set_Save(false);
        dokument.Ändern(Positionsnummern_Änderung(fall.werte));
        EXPECT_EQ(dokument.Save_Enabled(), fall.geändert);
    }
    EXPECT_EQ(Daten().Haltung(2, 1).Bauteil, 5);
    EXPECT_EQ(Daten().Haltung(2, 1).Blattnummer, 8);
    EXPECT_EQ(Daten().Haltung(2, 1).OZ(2), QStringLiteral("01.03"));
}

// An edit that runs another inside it.
class Innen_Ändern final : public Projekt_Änderung {
public:
    explicit Innen_Ändern(Projekt_Dokument& d) : d_(d) {}
    void Ausführen(Projekt&, Dokument_Schlüssel) override { d_.Ändern(Haltungswahl({1, 1})); }

private:
    Projekt_Dokument& d_;
};

// An edit runs on the document's thread and by itself: one from another
// thread or inside another ends the program, saying so.
TEST(ProjektÄnderungAllein, AnEditFromAnotherThreadOrInsideAnotherEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Projekt_Dokument dokument{QStringLiteral("TEST")};
    EXPECT_DEATH(std::thread([&] { dokument.Ändern(Haltungswahl({1, 1})); }).join(), "anderen Thread");
    EXPECT_DEATH(dokument.Ändern(Innen_Ändern(dokument)), "in einer anderen begonnen");
    dokument.Ändern(Haltungswahl({1, 1}));
}

// A busy guard whose end starts an edit once, as the input held back while
// the work ran may.
class Ändernde_Wache final : public Projekt_Dokument::Wache {
public:
    explicit Ändernde_Wache(Projekt_Dokument& d) : d_(d) {}
    void Beginnen() override {}
    void Enden() override
    {
        if (std::exchange(offen_, false)) d_.Ändern(Haltungswahl({1, 1}));
    }
    bool Offen() const { return offen_; }

private:
    Projekt_Dokument& d_;
    bool offen_ = true;
};

// That edit runs after the one the guard spanned, not inside it.
TEST(ProjektÄnderungAllein, AnEditTheGuardsEndStartsRunsAfterTheEdit)
{
    Projekt_Dokument dokument{QStringLiteral("TEST")};
    Ändernde_Wache wache(dokument);
    Dokument_Zugang::Wache_Setzen(dokument, &wache);
    dokument.Ändern(Haltungswahl({1, 1}));
    EXPECT_FALSE(wache.Offen());
    Dokument_Zugang::Wache_Setzen(dokument, nullptr);
}

#ifdef KORVAT_SANITIZE
// An edit that keeps the records past its end.
class Behalten final : public Projekt_Änderung {
public:
    explicit Behalten(Projekt*& p) : p_(p) {}
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { p_ = &projekt; }

private:
    Projekt*& p_;
};

// The sanitizer build compares the records with what the last edit left: a
// write kept past its edit ends the program at the next edit.
TEST(ProjektÄnderungAllein, AWriteKeptPastItsEditEndsTheProgramAtTheNextEdit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Projekt_Dokument dokument{QStringLiteral("TEST")};
    Projekt* behalten = nullptr;
    dokument.Ändern(Behalten(behalten));
    dokument.Ändern(Haltungswahl({1, 1}));
    behalten->Current_Strang = 7;
    EXPECT_DEATH(dokument.Ändern(Haltungswahl({1, 1})), "nach dem Ende der letzten Änderung");
}

// One line of one section, made by an edit.
class Anlegen final : public Projekt_Änderung {
public:
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override
    {
        projekt.Strang_Array.resize(1);
        Strang_Dimensionieren(projekt.Strang(1), 1);
    }
};

// The tests' key writes the records in place and takes what it wrote for
// their state when its writing ends: the check stays on around a test's own
// writes, and a write after them, through a reference kept past the key
// too, ends the program at the next edit.
TEST(ProjektÄnderungAllein, TheTestsKeyKeepsTheCheckOnAroundItsWrites)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Projekt_Dokument dokument{QStringLiteral("TEST")};
    dokument.Ändern(Anlegen());
    Bearbeiten(dokument)->Current_Strang = 1;
    {
        const Bearbeitung p(dokument);
        p->Strang(1).Bezeichnung = QStringLiteral("Nord");
    }
    dokument.Ändern(Haltungswahl({1, 1}));
    Projekt& behalten = Bearbeiten(dokument);
    behalten.Strang(1).Bezeichnung = QStringLiteral("Süd");
    EXPECT_DEATH(dokument.Ändern(Haltungswahl({1, 1})), "nach dem Ende der letzten Änderung");
}

// An edit that lets the events run, as a message box or a wait would.
class Mit_Ereignissen final : public Projekt_Änderung {
public:
    explicit Mit_Ereignissen(std::function<void()> laufen) : laufen_(std::move(laufen)) {}
    void Ausführen(Projekt&, Dokument_Schlüssel) override { laufen_(); }

private:
    std::function<void()> laufen_;
};

// Inside an edit no event runs: a timer or a queued call would write among
// the edit's writes, where the sum at its end would take that write for the
// edit's. Whether the loop waits or only takes what is pending.
TEST(ProjektÄnderungAllein, AnEventLoopInsideAnEditEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Projekt_Dokument dokument{QStringLiteral("TEST")};
    EXPECT_DEATH(dokument.Ändern(Mit_Ereignissen([] { QCoreApplication::processEvents(); })),
                 "Ereignisschleife lief in einer Änderung");
    EXPECT_DEATH(dokument.Ändern(Mit_Ereignissen([] {
        QEventLoop schleife;
        QTimer::singleShot(0, &schleife, &QEventLoop::quit);
        schleife.exec();
    })),
                 "Ereignisschleife lief in einer Änderung");
    // Between edits they run as ever.
    dokument.Ändern(Haltungswahl({1, 1}));
    QCoreApplication::processEvents();
    dokument.Ändern(Haltungswahl({1, 1}));
}

// An edit that hands the records it was lent to what runs after it.
class Weitergeben final : public Projekt_Änderung {
public:
    explicit Weitergeben(std::function<void(Projekt&)> später) : später_(std::move(später)) {}
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { später_(projekt); }

private:
    std::function<void(Projekt&)> später_;
};

// Every member of the records counts, whatever the project's file: a write
// kept past its edit, by a pointer, a timer, a thread or a kept lambda, ends
// the program at the next edit; a read kept so does not.
TEST(ProjektÄnderungAllein, EveryLateWriteEndsTheProgramAtTheNextEdit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using Schreiben = std::function<void(Projekt&)>;
    const std::pair<const char*, Schreiben> schreiben[] = {
        {"Katalog", [](Projekt& p) { p.Katalog.Material_Datei = QStringLiteral("/x/Material.txt"); }},
        {"Vorgabe_Parameter", [](Projekt& p) { p.Vorgabe_Parameter.Abdeckung = 1.5F; }},
        {"Path_Standard_Lst", [](Projekt& p) { p.Path_Standard_Lst = QStringLiteral("/x/Standard.lst"); }},
        {"Parameter", [](Projekt& p) { p.Parameter.Abdeckung = 1.5F; }},
        {"Deponie", [](Projekt& p) { p.Deponie.Berechnung = 1; }},
        {"Druck_Kopf", [](Projekt& p) { p.Druck_Kopf.Text1 = QStringLiteral("Kopf"); }},
        {"Haltung Berechnungsprotokoll", [](Projekt& p) { p.Haltung(1, 1).Berechnungsprotokoll += u"x"; }},
        {"Schacht Berechnungsprotokoll", [](Projekt& p) { p.Schacht(1, 1).Berechnungsprotokoll += u"x"; }},
    };
    // How the write is kept: each runs what it was handed after the edit.
    Projekt* zeiger = nullptr;
    std::function<void()> behalten;
    std::thread faden;
    using Weg = std::function<Schreiben(const Schreiben&)>;
    const std::pair<const char*, Weg> wege[] = {
        {"Zeiger", [&](const Schreiben&) { return [&](Projekt& p) { zeiger = &p; }; }},
        {"Timer", [](const Schreiben& s) { return [s](Projekt& p) { QTimer::singleShot(0, [&p, s] { s(p); }); }; }},
        {"Thread", [&](const Schreiben& s) { return [&, s](Projekt& p) { faden = std::thread([&p, s] { s(p); }); }; }},
        {"Lambda", [&](const Schreiben& s) { return [&, s](Projekt& p) { behalten = [&p, s] { s(p); }; }; }},
    };
    const auto nachher = [&](const Schreiben& s) {
        if (zeiger) s(*zeiger);
        QCoreApplication::processEvents();
        if (faden.joinable()) faden.join();
        if (behalten) behalten();
    };
    Projekt_Dokument dokument{QStringLiteral("TEST")};
    dokument.Ändern(Anlegen());
    // Each member by a pointer; each other way with the catalogue.
    std::vector<std::pair<std::size_t, std::size_t>> fälle;
    for (std::size_t i = 0; i < std::size(schreiben); ++i) fälle.emplace_back(i, 0);
    for (std::size_t k = 1; k < std::size(wege); ++k) fälle.emplace_back(0, k);
    for (const auto& [i, k] : fälle) {
        const auto& [was, s] = schreiben[i];
        const auto& [wie, weg] = wege[k];
        SCOPED_TRACE(std::string(was) + " " + wie);
        EXPECT_DEATH(
            {
                dokument.Ändern(Weitergeben(weg(s)));
                nachher(s);
                dokument.Ändern(Haltungswahl({1, 1}));
            },
            "nach dem Ende der letzten Änderung");
    }
    const Schreiben lesen = [](Projekt& p) { EXPECT_TRUE(p.Haltung(1, 1).Berechnungsprotokoll.isEmpty()); };
    for (const auto& [wie, weg] : wege) {
        SCOPED_TRACE(wie);
        dokument.Ändern(Weitergeben(weg(lesen)));
        nachher(lesen);
        dokument.Ändern(Haltungswahl({1, 1}));
        zeiger = nullptr;
        behalten = nullptr;
    }
}
#endif

}  // namespace

}  // namespace projekt_aenderung_test
