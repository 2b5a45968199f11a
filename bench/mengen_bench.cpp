// The quantity list, the DA11 checks and file on a generated, recalculated
// project of 10,000 sections, and a D83 file of 50,000 positions read into
// its tree.
#include "calc/Berechnung.h"
#include "common/Message.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "quantities/D83.h"
#include "quantities/DA11_Export.h"
#include "quantities/DA11_Pruefung.h"
#include "quantities/Mengen_Liste.h"
#include "testing/Projekt_Generator.h"

#include "bench/bench_d83.h"

#include <benchmark/benchmark.h>

namespace {

Projekt& Berechnet()
{
    static Projekt p = [] {
        Projekt q;
        q.Vorgabe_Parameter = Vorgabe_Eingebaut();
        Projekt_Erzeugen(q, {200, 10000, 11, true});
        Scripted_Messages m;
        Berechnung_Kontext k;
        k.messages = &m;
        Sub_Berechnung_V(q, k, 0);
        // Unique sheet numbers, so that the export is not refused.
        int16_t blatt = 1;
        for (int32_t i = 1; i <= q.Strang_Anzahl(); ++i)
            for (int32_t j = 1; j <= q.Strang(i).Anzahl_Haltung; ++j) q.Haltung(i, j).Blattnummer = blatt++;
        Sub_Prüfe_DA11(q);
        return q;
    }();
    return p;
}

// A rebuild of the list the grid page holds, in the chosen grouping.
void BM_Liste(benchmark::State& state)
{
    const Projekt& p = Berechnet();
    Mengen_Liste l;
    Load_DN(p, l, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        Load_DN(p, l, static_cast<int32_t>(state.range(0)));
        benchmark::DoNotOptimize(l.Zeilen.size());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

// The first build: a list that holds no rows yet, dropped again afterwards.
void BM_Liste_Erstmals(benchmark::State& state)
{
    const Projekt& p = Berechnet();
    for (auto _ : state) {
        Mengen_Liste l;
        Load_DN(p, l, static_cast<int32_t>(state.range(0)));
        benchmark::DoNotOptimize(l.Zeilen.size());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_Sub_Prüfe_DA11(benchmark::State& state)
{
    Projekt& p = Berechnet();
    for (auto _ : state) benchmark::DoNotOptimize(Sub_Prüfe_DA11(p).Geändert);
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_DA11_Datei(benchmark::State& state)
{
    const Projekt& p = Berechnet();
    Mengen_Liste l;
    Load_DN(p, l, 0);
    Scripted_Messages m;
    for (auto _ : state) benchmark::DoNotOptimize(DA11_Inhalt(p, l, m).size());
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_D83_Baum(benchmark::State& state)
{
    const QByteArray d = state.range(0) == 0 ? Bench_D83_Datei() : Bench_D83_Gaeb90();
    D83_Baum b;
    for (auto _ : state) {
        D83_Baum_Bauen(d, QStringLiteral("1122PPP"), b);
        benchmark::DoNotOptimize(b.Knoten.size());
    }
    state.SetItemsProcessed(state.iterations() * 50000);
}

}  // namespace

// The project is generated and recalculated before the first timed run.
void Projekt_Bereit(const benchmark::State&) { Berechnet(); }

BENCHMARK(BM_Liste)->DenseRange(0, 8)->Setup(Projekt_Bereit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Liste_Erstmals)->DenseRange(0, 8)->Setup(Projekt_Bereit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sub_Prüfe_DA11)->Setup(Projekt_Bereit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DA11_Datei)->Setup(Projekt_Bereit)->Unit(benchmark::kMillisecond);
// 0: numbers as parts separated by blanks; 1: cut by the file's own mask.
BENCHMARK(BM_D83_Baum)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
