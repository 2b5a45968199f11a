// A committed field on generated projects of 1,000, 10,000 and 50,000
// sections in ten lines (protocols on, shipped catalogue), from the commit
// (Feld_Protokoll::Text_Change of the section page's model) to the page's
// values and result labels set again (Set_Values; nothing painted), once
// with the whole recalculation ("Ganz", as before) and once through a
// Berechnung_Stand ("Teil"), in the same run:
// - a section length: under 16 ms at 10,000 sections;
// - a project-wide soil-disposal percentage: under 60 ms at 10,000 sections;
// - a line name (every protocol title of the line) and a project parameter
//   the cross-sections read (the whole project goes the whole way);
// - the whole protocol of one section for the protocol window: under 5 ms.
// A counter "haltungen" tells how many sections the last commit computed.
#include "calc/Berechnung.h"
#include "calc/Berechnung_Stand.h"
#include "common/Message.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite.h"
#include "editor/Haltungsseite_Rechnung.h"
#include "print/Protokoll_Verbinden.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "testing/Projekt_Generator.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using F = Feld;

struct Seite_Bank {
    Scripted_Messages messages;
    Projekt_Dokument dokument{QStringLiteral("BENCH")};
    Berechnung_Kontext kontext;
    Berechnung_Stand stand;
    Haltungsseite seite;
    std::unique_ptr<Haltungsseite_Rechnung> rechnung;
    std::unique_ptr<Feld_Protokoll> protokoll;

    Seite_Bank(int haltungen, bool teil)
    {
        Projekt& p = dokument.Bearbeiten();
        Mitgelieferten_Katalog_Laden(p);
        Projekt_Erzeugen(p, Generator_Optionen{10, haltungen, 7, true});
        kontext.messages = &messages;
        if (teil) kontext.stand = &stand;
        rechnung = std::make_unique<Haltungsseite_Rechnung>(dokument, kontext, seite);
        protokoll = std::make_unique<Feld_Protokoll>(*rechnung);
        p.Current_Strang = 5;
        p.Strang(5).Current_Index = p.Strang(5).Anzahl_Haltung / 2;
        // The project as an open leaves it: recalculated, the generated
        // inputs settled, the page showing the section.
        for (int i = 0; i < 2; ++i) Berechnung_Nach_Änderung(p, kontext, 0, 0);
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

Seite_Bank& Bank(int haltungen, bool teil)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Seite_Bank>> banken;
    auto& b = banken[{haltungen, teil}];
    if (!b) b = std::make_unique<Seite_Bank>(haltungen, teil);
    return *b;
}

void Zähler(benchmark::State& state, const Seite_Bank& b)
{
    state.counters["haltungen"] = static_cast<double>(b.stand.Haltungen_Berechnet());
}

void Länge(benchmark::State& state, bool teil)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), teil);
    int k = 0;
    for (auto _ : state)
        b.Eingeben(F::Länge_Text, QStringLiteral("Länge_Text"), QString::number(20 + (++k % 7)) + QStringLiteral(".125"));
    Zähler(state, b);
}
void BM_Commit_Länge_Ganz(benchmark::State& state) { Länge(state, false); }
void BM_Commit_Länge_Teil(benchmark::State& state) { Länge(state, true); }

// A manhole field the section shares with its neighbour.
void Deckelhöhe(benchmark::State& state, bool teil)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), teil);
    int k = 0;
    for (auto _ : state)
        b.Eingeben(F::A_Deckelhöhe_Text, QStringLiteral("A_Deckelhöhe_Text"),
                   QString::number(100 + (++k % 5)) + QStringLiteral(".25"));
    Zähler(state, b);
}
void BM_Commit_Deckelhöhe_Ganz(benchmark::State& state) { Deckelhöhe(state, false); }
void BM_Commit_Deckelhöhe_Teil(benchmark::State& state) { Deckelhöhe(state, true); }

// A line-level value: the line's name stands in every protocol title of it.
void Strangname(benchmark::State& state, bool teil)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), teil);
    int k = 0;
    for (auto _ : state) {
        b.dokument.Bearbeiten().Strang(5).Bezeichnung = QStringLiteral("Strang %1").arg(++k);
        Berechnung_Nach_Änderung(b.dokument.Bearbeiten(), b.kontext, 0, 0);
    }
    Zähler(state, b);
}
void BM_Strangname_Ganz(benchmark::State& state) { Strangname(state, false); }
void BM_Strangname_Teil(benchmark::State& state) { Strangname(state, true); }

// A project-wide value: the trench slope angle every section reads.
void Projektwert(benchmark::State& state, bool teil)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), teil);
    int k = 0;
    for (auto _ : state) {
        b.dokument.Bearbeiten().Parameter.Böschungswinkel = static_cast<float>(45 + (++k % 3) * 15);
        Berechnung_Nach_Änderung(b.dokument.Bearbeiten(), b.kontext, 0, 0);
    }
    Zähler(state, b);
}
void BM_Projektwert_Ganz(benchmark::State& state) { Projektwert(state, false); }
void BM_Projektwert_Teil(benchmark::State& state) { Projektwert(state, true); }

// A project-wide soil-disposal percentage (its own handler recalculates).
void Deponie_Prozent(benchmark::State& state, bool teil)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), teil);
    int k = 0;
    for (auto _ : state) {
        b.dokument.Bearbeiten().Deponie.HV_Prozent = static_cast<float>(40 + (++k % 5) * 10);
        Berechnung_Nach_Änderung(b.dokument.Bearbeiten(), b.kontext, 0, 0);
    }
    Zähler(state, b);
}
void BM_Deponie_Prozent_Ganz(benchmark::State& state) { Deponie_Prozent(state, false); }
void BM_Deponie_Prozent_Teil(benchmark::State& state) { Deponie_Prozent(state, true); }

// The protocol window's text of the section on the page after a commit.
void BM_Protokoll_Einer_Haltung(benchmark::State& state)
{
    Seite_Bank& b = Bank(static_cast<int>(state.range(0)), true);
    b.Eingeben(F::Länge_Text, QStringLiteral("Länge_Text"), QStringLiteral("33.5"));
    const Projekt& p = b.dokument.Daten();
    const Haltung_Daten& h = p.Haltung(p.Current_Strang, p.Strang(p.Current_Strang).Current_Index);
    for (auto _ : state) benchmark::DoNotOptimize(Protokoll_Von(h).Text());
}

void Größen(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(50000); }

BENCHMARK(BM_Commit_Länge_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Commit_Länge_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Commit_Deckelhöhe_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Commit_Deckelhöhe_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strangname_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Strangname_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Projektwert_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Projektwert_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Deponie_Prozent_Ganz)->Apply(Größen)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Deponie_Prozent_Teil)->Apply(Größen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Protokoll_Einer_Haltung)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
