// Cost per section of the cross-section stages (title to soil improvement,
// protocol included), on a synthetic project of one line with many sections.
// A whole-project recalculation runs on every committed field, so this is
// the part of the edit latency that grows with the project.
#include "calc/Berechnung.h"
#include "calc/Berechnung_Kontext.h"
#include "common/Message.h"
#include "common/Str.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "testing/Projekt_Generator.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void Projekt_Bauen(Projekt& projekt, int anzahl)
{
    Material_Daten sb;
    sb.Material = QStringLiteral("SB");
    for (int dn : {150, 200, 250, 300, 400, 500, 600, 800, 1000, 1200})
        sb.Rohrtypen.push_back(Rohrtyp_Daten{dn, 15.0f + dn / 50.0f, 0, static_cast<float>(dn)});
    projekt.Katalog.Materialien.push_back(sb);
    projekt.Parameter.Untere_Bettung = 1;
    projekt.Parameter.Auflagerwinkel = 120;
    projekt.Parameter.Böschungswinkel = 60;
    projekt.Parameter.VOB = 1;
    projekt.Deponie.Berechnung = 1;

    Strang_Daten strang;
    strang.Bezeichnung = QStringLiteral("Hauptsammler");
    strang.Anzahl_Haltung = static_cast<int16_t>(anzahl);
    strang.Current_Index = 1;
    for (int j = 1; j <= anzahl + 1; ++j) {
        Schacht_Daten s;
        s.Schacht_Beschreibung = QStringLiteral("S") + Str_Value(static_cast<int32_t>(j));
        s.Deckelhöhe = 100.0f + 0.01f * j;
        s.Sohlhöhe_ab = 97.5f - 0.005f * j;
        s.Sohlhöhe_an = 97.52f - 0.005f * j;
        strang.Schächte.push_back(s);
    }
    const int dns[] = {150, 300, 500, 800, 1200};
    for (int j = 1; j <= anzahl; ++j) {
        Haltung_Daten h;
        h.Material = QStringLiteral("SB");
        h.Nennweite = static_cast<float>(dns[j % 5]);
        h.Länge = 35;
        h.AD = 0.3f;
        h.SA = 0.35f;
        h.SA_Verfüllung = 0.3f;
        // a mix of the three cross-sections: sloped, shored, vertical
        h.BW = (j % 3 == 0) ? 0.0f : 90.0f;
        h.Verbau = (j % 3 == 1) ? -1 : 0;
        h.VD = 0.12f;
        h.BV = (j % 2) ? 0.2f : 0.0f;
        h.Add_B = (j % 4 == 0) ? 0.05f : 0.0f;
        strang.Haltungen.push_back(h);
    }
    projekt.Strang_Array.push_back(strang);
    projekt.Current_Strang = 1;
}

struct Lauf {
    Projekt projekt;
    Scripted_Messages messages;
    Berechnung_Kontext kontext;
    explicit Lauf(int anzahl)
    {
        Projekt_Bauen(projekt, anzahl);
        kontext.messages = &messages;
    }
};

void BM_Haltungen(benchmark::State& state)
{
    const int anzahl = static_cast<int>(state.range(0));
    Lauf lauf(anzahl);
    Projekt& projekt = lauf.projekt;
    Berechnung_Kontext& kontext = lauf.kontext;

    for (auto _ : state) {
        for (int j = 1; j <= anzahl; ++j) {
            Haltung_Ergebnisse_Zurücksetzen(projekt.Haltung(1, j));
            Haltung_Berechnen(projekt, kontext, 1, j, false);
        }
        benchmark::DoNotOptimize(projekt.Haltung(1, anzahl).A_Aushub_Gesamt);
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    state.counters["Haltung"] = benchmark::Counter(static_cast<double>(state.iterations()) * anzahl,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["Protokoll_Zeichen"] = static_cast<double>(projekt.Haltung(1, 1).Berechnungsprotokoll.size());
}
BENCHMARK(BM_Haltungen)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The whole driver, including the (possibly still empty) later stages.
void BM_Sub_Berechnung_V(benchmark::State& state)
{
    const int anzahl = static_cast<int>(state.range(0));
    Lauf lauf(anzahl);
    for (auto _ : state) {
        Sub_Berechnung_V(lauf.projekt, lauf.kontext, 0);
        benchmark::DoNotOptimize(lauf.projekt.Haltung(1, anzahl).ab);
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(BM_Sub_Berechnung_V)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The whole recalculation of a generated project (50 sections per line, the
// shipped catalogue, soil disposal on) as the batch run does it after the
// open, without the file: sections, manholes, volumes and soil disposal with
// all their protocols. The cost per section should not grow with the project.
void BM_Projekt_Berechnen(benchmark::State& state)
{
    const int32_t anzahl = static_cast<int32_t>(state.range(0));
    Projekt projekt;
    projekt.Vorgabe_Parameter = Vorgabe_Eingebaut();
    Mitgelieferten_Katalog_Laden(projekt);
    Projekt_Erzeugen(projekt, {std::max(1, anzahl / 50), anzahl, 11, true});
    Scripted_Messages messages;
    Berechnung_Kontext kontext;
    kontext.messages = &messages;
    Sub_Berechnung_V(projekt, kontext, 0);
    for (auto _ : state) {
        Sub_Berechnung_V(projekt, kontext, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    state.counters["Haltung"] = benchmark::Counter(static_cast<double>(state.iterations()) * anzahl,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Projekt_Berechnen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
