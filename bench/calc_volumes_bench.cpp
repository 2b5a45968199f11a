// Cost per section of the length-dependent volumes and the soil disposal,
// with all their protocol lines, for projects of 100, 1,000 and 10,000
// sections. Each iteration first does what the recalculation driver does
// before these stages (protocol emptied, the three manhole sums set to 0);
// that reset is part of the measured time. One run before the measurement
// gives the protocols the storage they keep from one recalculation to the
// next, as in a project that is open (else the single iteration of the
// largest size would measure the first allocation of every protocol).
#include "calc/Berechnung_Kontext.h"
#include "calc/Deponie.h"
#include "calc/Protokoll.h"
#include "calc/Volumen.h"
#include "calc/tests/volumen_fixture.h"
#include "project/Projekt.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int Haltungen_Je_Strang = 50;

// Lines of 50 sections; every other section shored with soil improvement,
// every third billing its surfaces separately; soil disposal on, every fifth
// section by total volume.
Projekt Synthetisches_Projekt(int haltungen)
{
    Projekt projekt;
    projekt.Deponie.Berechnung = 1;
    Deponie_Parameter& d = projekt.Deponie;
    d.SA = d.HV = d.LZ = d.BV = d.S_SA = d.S_AS = d.S_FS = d.S_SS = 1;
    d.SA_Prozent = 100;
    d.HV_Prozent = 80;
    d.LZ_Prozent = 50;
    d.BV_Prozent = 100;
    d.S_SA_Prozent = 100;
    d.S_AS_Prozent = 75;
    d.S_FS_Prozent = 10;
    d.S_SS_Prozent = 100;
    d.GA_Prozent = 90;

    // Sections and manholes as in the worked example of the tests, varied.
    const Projekt muster = volumen_test::Beispiel_Projekt();
    const Haltung_Daten& muster_haltung = muster.Haltung(1, 2);
    const Schacht_Daten& muster_schacht = muster.Schacht(1, 2);

    int rest = haltungen;
    int nummer = 0;
    while (rest > 0) {
        const int n = std::min(rest, Haltungen_Je_Strang);
        rest -= n;
        Strang_Daten strang;
        strang.Anzahl_Haltung = static_cast<int16_t>(n);
        strang.Haltungen.resize(static_cast<std::size_t>(n));
        strang.Schächte.resize(static_cast<std::size_t>(n + 1));
        for (int j = 1; j <= n + 1; ++j) {
            Schacht_Daten& s = strang.Schächte(static_cast<std::size_t>(j));
            s = muster_schacht;
            s.Schacht_Beschreibung = QStringLiteral("S") + Str_Value(static_cast<int32_t>(++nummer));
            s.V_Check = static_cast<int16_t>(j % 2);
            s.AL = 2.4f + 0.01f * static_cast<float>(j % 7);
            s.Aushub_Gesamt = 10.5f + 0.137f * static_cast<float>(j % 5);
            s.Schachttiefe_min = j % 4 == 0 ? 2.8f : 2.2f;
        }
        for (int i = 1; i <= n; ++i) {
            Haltung_Daten& h = strang.Haltungen(static_cast<std::size_t>(i));
            h = muster_haltung;
            h.Berechnungsprotokoll.Leeren();
            h.Länge = 20.0f + 0.731f * static_cast<float>(i % 11);
            h.A_BV = i % 2 ? 0.3f : 0.0f;
            h.A_Aus_BV = i % 2 ? 0.33f : 0.0f;
            h.Verbau = static_cast<int16_t>(i % 2);
            h.O_Aushub_Check = static_cast<int16_t>(i % 3 == 0);
            h.O_Verfüllung_Check = static_cast<int16_t>(i % 3 == 0);
            h.DP_Check = static_cast<int16_t>(i % 5 == 0);
            h.DP_GA = 1;
            h.DP_GA_Prozent = 90;
        }
        projekt.Strang_Array.push_back(std::move(strang));
    }
    return projekt;
}

// What the driver resets before these stages run.
void Zurücksetzen(Projekt& projekt)
{
    for (Strang_Daten& strang : projekt.Strang_Array)
        for (Haltung_Daten& h : strang.Haltungen) {
            Prot_Leeren(h.Berechnungsprotokoll);
            h.V_Aushub_Gesamt = 0;
            h.Aushub_Schacht = 0;
            h.Verfüllung_Schacht = 0;
        }
}

void Pro_Haltung(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["per_section"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Volumen_und_Deponie(benchmark::State& state)
{
    Projekt projekt = Synthetisches_Projekt(static_cast<int>(state.range(0)));
    Berechnung_Kontext kontext;
    kontext.DP_Dezimalstellen = 1;
    Zurücksetzen(projekt);
    Sub_Berechnung_Volumen(projekt, kontext);
    Sub_Berechnung_DP(projekt, kontext);
    for (auto _ : state) {
        Zurücksetzen(projekt);
        Sub_Berechnung_Volumen(projekt, kontext);
        Sub_Berechnung_DP(projekt, kontext);
        benchmark::DoNotOptimize(projekt.Strang_Array.raw().data());
        benchmark::ClobberMemory();
    }
    Pro_Haltung(state);
}

void BM_Volumen(benchmark::State& state)
{
    Projekt projekt = Synthetisches_Projekt(static_cast<int>(state.range(0)));
    projekt.Deponie.Berechnung = 0;
    Berechnung_Kontext kontext;
    Zurücksetzen(projekt);
    Sub_Berechnung_Volumen(projekt, kontext);
    for (auto _ : state) {
        Zurücksetzen(projekt);
        Sub_Berechnung_Volumen(projekt, kontext);
        benchmark::ClobberMemory();
    }
    Pro_Haltung(state);
}

}  // namespace

BENCHMARK(BM_Volumen_und_Deponie)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Volumen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
