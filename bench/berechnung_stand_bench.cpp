// A committed field on generated projects of 1,000, 10,000 and 50,000
// sections in ten lines (protocols on, shipped catalogue), from the commit
// (Feld_Protokoll::Text_Change of the section page's model) to the page's
// values and result labels set again (Set_Values; nothing painted), with
// the whole recalculation ("Ganz"), through a Berechnung_Stand writing the
// protocols in the run ("Teil") and through one leaving them to be written
// when asked ("Abruf", as the session runs), in the same run:
// - a section length: under 16 ms at 10,000 sections;
// - a project-wide soil-disposal percentage: under 60 ms at 10,000 sections;
// - a project-wide value: under 60 ms at 10,000 sections. The project's
//   trench slope angle reaches only the sections that read it (those
//   without an angle of their own); the support angle is read by every
//   section with a pipe (most of the project: the whole way); a default
//   for new sections (working space) is read by none;
// - a line name (every protocol title of the line);
// - the whole protocol of one section for the protocol window: under 5 ms;
// - the total protocol of all sections (printing), written or kept, on
//   one thread and on four (the shipped way);
// - the open's whole recalculation, with and without protocol text, and
//   the protocol memory it leaves;
// - the quantity list rebuilt after a commit, for comparison.
// A counter "haltungen" tells how many sections the last commit computed.
#include "calc/Berechnung.h"
#include "calc/Berechnung_Stand.h"
#include "calc/Projekt_Sitzung.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "common/Zahlenformat.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Modell.h"
#include "editor/Haltungsseite_Rechnung.h"
#include "print/Protokoll_Ansicht.h"
#include "print/Protokoll_Verbinden.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "quantities/Mengen_Liste.h"
#include "testing/Dokument_Zugang.h"
#include "testing/Projekt_Generator.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>
#include <map>
#include <memory>

namespace {

using F = Feld;

enum class Art { Ganz, Teil, Abruf };

struct Seite_Bank {
    Scripted_Messages messages;
    // The commit runs through a session, whose context is set up as art says.
    Umgebung umgebung;
    Projekt_Sitzung sitzung{umgebung, messages, QStringLiteral("BENCH")};
    Projekt_Dokument& dokument = sitzung.Dokument();
    Berechnung_Kontext& kontext = sitzung.Kontext();
    Berechnung_Stand stand;
    Haltungsseite_Modell seite;
    std::unique_ptr<Haltungsseite_Rechnung> rechnung;
    std::unique_ptr<Feld_Protokoll> protokoll;

    Seite_Bank(int haltungen, Art art)
    {
        Projekt& p = Bearbeiten(dokument);
        Mitgelieferten_Katalog_Laden(p);
        Projekt_Erzeugen(p, Generator_Optionen{10, haltungen, 7, true});
        kontext.stand = art != Art::Ganz ? &stand : nullptr;
        kontext.Protokolle_Auf_Abruf = art == Art::Abruf;
        rechnung = std::make_unique<Haltungsseite_Rechnung>(sitzung, seite);
        protokoll = std::make_unique<Feld_Protokoll>(*rechnung);
        p.Current_Strang = 5;
        p.Strang(5).Current_Index = p.Strang(5).Anzahl_Haltung / 2;
        // The project as an open leaves it: recalculated, the generated
        // inputs settled, the page showing the section.
        for (int i = 0; i < 2; ++i) Berechnung_Nach_Änderung(p, kontext, 0);
        rechnung->Set_Values();
    }

    // Types text into the page's field and leaves it.
    void Eingeben(F feld, const QString& name, const QString& text)
    {
        protokoll->Text_Init(name, seite[feld].Text);
        seite[feld].Text = text;
        protokoll->Text_Change(name, text, false, true);
    }
};

Seite_Bank& Bank(int haltungen, Art art)
{
    static std::map<std::pair<int, Art>, std::unique_ptr<Seite_Bank>> banken;
    auto& b = banken[{haltungen, art}];
    if (!b) {
        // The projects of one size at a time: the largest take gigabytes.
        std::erase_if(banken, [haltungen](const auto& e) { return e.first.first != haltungen; });
        b = std::make_unique<Seite_Bank>(haltungen, art);
    }
    return *b;
}

// The k-th edit of a run: counted on over repetitions, so that a
// repetition's first edit is not its last one's value again (a commit that
// changes nothing recalculates nothing).
int Nächstes()
{
    static int k = 0;
    return ++k;
}

void Zähler(benchmark::State& state, const Seite_Bank& b)
{
    state.counters["haltungen"] = static_cast<double>(b.stand.Haltungen_Berechnet());
}

void Länge(benchmark::State& state, Art art)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), art);
    for (auto _ : state)
        b.Eingeben(F::Länge_Text, QStringLiteral("Länge_Text"),
                   QString::number(20 + (Nächstes() % 7)) + QStringLiteral(".125"));
    Zähler(state, b);
}
void BM_Commit_Länge_Ganz(benchmark::State& state) { Länge(state, Art::Ganz); }
void BM_Commit_Länge_Teil(benchmark::State& state) { Länge(state, Art::Teil); }
void BM_Commit_Länge_Abruf(benchmark::State& state) { Länge(state, Art::Abruf); }

// A manhole field the section shares with its neighbour.
void Deckelhöhe(benchmark::State& state, Art art)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), art);
    for (auto _ : state)
        b.Eingeben(F::A_Deckelhöhe_Text, QStringLiteral("A_Deckelhöhe_Text"),
                   QString::number(100 + (Nächstes() % 5)) + QStringLiteral(".25"));
    Zähler(state, b);
}
void BM_Commit_Deckelhöhe_Ganz(benchmark::State& state) { Deckelhöhe(state, Art::Ganz); }
void BM_Commit_Deckelhöhe_Teil(benchmark::State& state) { Deckelhöhe(state, Art::Teil); }
void BM_Commit_Deckelhöhe_Abruf(benchmark::State& state) { Deckelhöhe(state, Art::Abruf); }

// A value outside the section page, changed the k-th time, then the
// recalculation after an edit.
void Ändern_Und_Rechnen(benchmark::State& state, Art art, const std::function<void(Projekt&, int)>& änderung)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), art);
    for (auto _ : state) {
        änderung(Bearbeiten(b.dokument), Nächstes());
        Berechnung_Nach_Änderung(Bearbeiten(b.dokument), b.kontext, 0);
    }
    Zähler(state, b);
}

// A line-level value: the line's name stands in every protocol title of it.
void Strangname(benchmark::State& state, Art art)
{
    Ändern_Und_Rechnen(state, art,
                       [](Projekt& p, int k) { p.Strang(5).Bezeichnung = QStringLiteral("Strang %1").arg(k); });
}
void BM_Strangname_Ganz(benchmark::State& state) { Strangname(state, Art::Ganz); }
void BM_Strangname_Teil(benchmark::State& state) { Strangname(state, Art::Teil); }
void BM_Strangname_Abruf(benchmark::State& state) { Strangname(state, Art::Abruf); }

// The project's trench slope angle, read by the unshored sections without
// an angle of their own (the first run gives each its angle).
void Projektwert(benchmark::State& state, Art art)
{
    Ändern_Und_Rechnen(state, art,
                       [](Projekt& p, int k) { p.Parameter.Böschungswinkel = static_cast<float>(45 + (k % 3) * 15); });
}
void BM_Projektwert_Ganz(benchmark::State& state) { Projektwert(state, Art::Ganz); }
void BM_Projektwert_Teil(benchmark::State& state) { Projektwert(state, Art::Teil); }
void BM_Projektwert_Abruf(benchmark::State& state) { Projektwert(state, Art::Abruf); }

// The support angle, which the upper bedding of every pipe reads.
void Auflagerwinkel(benchmark::State& state, Art art)
{
    Ändern_Und_Rechnen(state, art,
                       [](Projekt& p, int k) { p.Parameter.Auflagerwinkel = static_cast<float>(90 + (k % 3) * 30); });
}
void BM_Auflagerwinkel_Ganz(benchmark::State& state) { Auflagerwinkel(state, Art::Ganz); }
void BM_Auflagerwinkel_Teil(benchmark::State& state) { Auflagerwinkel(state, Art::Teil); }
void BM_Auflagerwinkel_Abruf(benchmark::State& state) { Auflagerwinkel(state, Art::Abruf); }

// A default for new sections and manholes (the page-1 working space).
void Vorgabe(benchmark::State& state, Art art)
{
    Ändern_Und_Rechnen(state, art,
                       [](Projekt& p, int k) { p.Parameter.Arbeitsraum = static_cast<float>(0.5 + (k % 3) * 0.25); });
}
void BM_Vorgabe_Ganz(benchmark::State& state) { Vorgabe(state, Art::Ganz); }
void BM_Vorgabe_Teil(benchmark::State& state) { Vorgabe(state, Art::Teil); }
void BM_Vorgabe_Abruf(benchmark::State& state) { Vorgabe(state, Art::Abruf); }

// A project-wide soil-disposal percentage (its own handler recalculates).
void Deponie_Prozent(benchmark::State& state, Art art)
{
    Ändern_Und_Rechnen(state, art,
                       [](Projekt& p, int k) { p.Deponie.HV_Prozent = static_cast<float>(40 + (k % 5) * 10); });
}
void BM_Deponie_Prozent_Ganz(benchmark::State& state) { Deponie_Prozent(state, Art::Ganz); }
void BM_Deponie_Prozent_Teil(benchmark::State& state) { Deponie_Prozent(state, Art::Teil); }
void BM_Deponie_Prozent_Abruf(benchmark::State& state) { Deponie_Prozent(state, Art::Abruf); }

// The protocol window's text of the section on the page after a commit.
void Protokoll_Einer_Haltung(benchmark::State& state, Art art)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), art);
    b.Eingeben(F::Länge_Text, QStringLiteral("Länge_Text"), QStringLiteral("33.5"));
    const Projekt& p = b.dokument.Daten();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Protokoll_Von(p, p.Current_Strang, p.Strang(p.Current_Strang).Current_Index).Haltung(0).Text());
}
void BM_Protokoll_Einer_Haltung_Teil(benchmark::State& state) { Protokoll_Einer_Haltung(state, Art::Teil); }
void BM_Protokoll_Einer_Haltung_Abruf(benchmark::State& state) { Protokoll_Einer_Haltung(state, Art::Abruf); }

// What the protocol window opens with after a commit: the section's
// protocol joined with its two manholes' (as the print toolbar's command
// joins them) and indexed as the window's line view, its tab templates
// measured with the window's font.
void Protokoll_Fenster(benchmark::State& state, Art art)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), art);
    b.Eingeben(F::Länge_Text, QStringLiteral("Länge_Text"), QStringLiteral("34.5"));
    const Projekt& p = b.dokument.Daten();
    const RTF_Einstellungen e = RTF_Einstellungen_Lesen(QStringLiteral(KORVAT_SOURCE_DIR "/print/Print.ini"));
    int64_t zeilen = 0;
    for (auto _ : state) {
        Qt_Text_Messer messer;
        const Protokoll_Ansicht ansicht(
            Protokoll_Haltung(p, p.Current_Strang, p.Strang(p.Current_Strang).Current_Index), e, messer);
        zeilen = ansicht.Zeilen();
    }
    state.counters["zeilen"] = static_cast<double>(zeilen);
}
void BM_Protokoll_Fenster_Teil(benchmark::State& state) { Protokoll_Fenster(state, Art::Teil); }
void BM_Protokoll_Fenster_Abruf(benchmark::State& state) { Protokoll_Fenster(state, Art::Abruf); }

// The total protocol of every section, as printing joins it; fäden 1: on
// the calling thread only (as before the parts were written at once).
void Gesamtprotokoll(benchmark::State& state, Art art, int fäden = 4)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), art);
    const Projekt& p = b.dokument.Daten();
    std::vector<Protokoll_Listenzeile> zeilen;
    for (int32_t i = 1; i <= p.Strang_Anzahl(); ++i)
        for (int32_t k = 1; k <= p.Strang(i).Anzahl_Haltung; ++k)
            zeilen.push_back({QStringLiteral("%1_%2").arg(i).arg(k), false, true});
    qsizetype zeichen = 0;
    for (auto _ : state) zeichen = Protokoll_Gesamt(p, zeilen, fäden).size();
    state.counters["MB"] = static_cast<double>(zeichen) * 2 / 1e6;
}
void BM_Gesamtprotokoll_Teil(benchmark::State& state) { Gesamtprotokoll(state, Art::Teil); }
void BM_Gesamtprotokoll_Abruf(benchmark::State& state) { Gesamtprotokoll(state, Art::Abruf); }
void BM_Gesamtprotokoll_Teil_Ein_Faden(benchmark::State& state) { Gesamtprotokoll(state, Art::Teil, 1); }
void BM_Gesamtprotokoll_Abruf_Ein_Faden(benchmark::State& state) { Gesamtprotokoll(state, Art::Abruf, 1); }

// The open's whole recalculation of the generated inputs (a stand that
// remembers nothing yet), and the protocol storage it leaves.
void Öffnen_Rechnen(benchmark::State& state, Art art)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), art);
    Projekt& p = Bearbeiten(b.dokument);
    for (auto _ : state) {
        b.stand.Vergessen();
        Berechnung_Nach_Änderung(p, b.kontext, 0);
    }
    double bytes = 0;
    for (const Strang_Daten& s : p.Strang_Array) {
        for (const Haltung_Daten& h : s.Haltungen)
            bytes += static_cast<double>(h.Berechnungsprotokoll.Kapazität_Bytes());
        for (const Schacht_Daten& m : s.Schächte)
            bytes += static_cast<double>(m.Berechnungsprotokoll.Kapazität_Bytes());
    }
    state.counters["protokoll_MB"] = bytes / 1e6;
}
void BM_Öffnen_Rechnen_Teil(benchmark::State& state) { Öffnen_Rechnen(state, Art::Teil); }
void BM_Öffnen_Rechnen_Abruf(benchmark::State& state) { Öffnen_Rechnen(state, Art::Abruf); }

// The quantity list rebuilt from the records after a commit (Load_DN over
// the whole project, as a list in use follows every recalculation), beside
// the commit itself.
void BM_Liste_Nach_Commit(benchmark::State& state)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), Art::Abruf);
    Mengen_Liste liste;
    Load_DN(b.dokument.Daten(), liste, 0);
    for (auto _ : state) Load_DN(b.dokument.Daten(), liste, 0);
    state.counters["zeilen"] = static_cast<double>(liste.Zeilen.size());
}

// The benchmarks size by size, so that each size's projects are built
// once.
void Anmelden()
{
    using Fn = void (*)(benchmark::State&);
    using Paar = std::pair<const char*, Fn>;
    struct Familie {
        const char* name;
        Fn ganz, teil, abruf;
    };
    const Familie familien[] = {
        {"Commit_Länge", BM_Commit_Länge_Ganz, BM_Commit_Länge_Teil, BM_Commit_Länge_Abruf},
        {"Commit_Deckelhöhe", BM_Commit_Deckelhöhe_Ganz, BM_Commit_Deckelhöhe_Teil, BM_Commit_Deckelhöhe_Abruf},
        {"Strangname", BM_Strangname_Ganz, BM_Strangname_Teil, BM_Strangname_Abruf},
        {"Projektwert", BM_Projektwert_Ganz, BM_Projektwert_Teil, BM_Projektwert_Abruf},
        {"Auflagerwinkel", BM_Auflagerwinkel_Ganz, BM_Auflagerwinkel_Teil, BM_Auflagerwinkel_Abruf},
        {"Vorgabe", BM_Vorgabe_Ganz, BM_Vorgabe_Teil, BM_Vorgabe_Abruf},
        {"Deponie_Prozent", BM_Deponie_Prozent_Ganz, BM_Deponie_Prozent_Teil, BM_Deponie_Prozent_Abruf},
    };
    for (int größe : {1000, 10000, 50000}) {
        for (const Familie& f : familien)
            for (auto [art, fn] : {Paar{"Ganz", f.ganz}, Paar{"Teil", f.teil}, Paar{"Abruf", f.abruf}})
                benchmark::RegisterBenchmark((std::string("BM_") + f.name + "_" + art).c_str(), fn)
                    ->Arg(größe)
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.5);
        for (auto [name, fn] : {Paar{"BM_Öffnen_Rechnen_Teil", BM_Öffnen_Rechnen_Teil},
                                Paar{"BM_Öffnen_Rechnen_Abruf", BM_Öffnen_Rechnen_Abruf}})
            benchmark::RegisterBenchmark(name, fn)->Arg(größe)->Unit(benchmark::kMillisecond);
        if (größe == 10000) {
            for (auto [name, fn] : {Paar{"BM_Protokoll_Einer_Haltung_Teil", BM_Protokoll_Einer_Haltung_Teil},
                                    Paar{"BM_Protokoll_Einer_Haltung_Abruf", BM_Protokoll_Einer_Haltung_Abruf},
                                    Paar{"BM_Protokoll_Fenster_Teil", BM_Protokoll_Fenster_Teil},
                                    Paar{"BM_Protokoll_Fenster_Abruf", BM_Protokoll_Fenster_Abruf}})
                benchmark::RegisterBenchmark(name, fn)->Arg(größe)->Unit(benchmark::kMicrosecond);
            for (auto [name, fn] : {Paar{"BM_Gesamtprotokoll_Teil_Ein_Faden", BM_Gesamtprotokoll_Teil_Ein_Faden},
                                    Paar{"BM_Gesamtprotokoll_Abruf_Ein_Faden", BM_Gesamtprotokoll_Abruf_Ein_Faden},
                                    Paar{"BM_Gesamtprotokoll_Teil", BM_Gesamtprotokoll_Teil},
                                    Paar{"BM_Gesamtprotokoll_Abruf", BM_Gesamtprotokoll_Abruf}})
                benchmark::RegisterBenchmark(name, fn)->Arg(größe)->Unit(benchmark::kMillisecond)->Repetitions(5);
        }
        benchmark::RegisterBenchmark("BM_Liste_Nach_Commit", BM_Liste_Nach_Commit)
            ->Arg(größe)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The protocol window measures its lines with the window's font.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    Anmelden();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
