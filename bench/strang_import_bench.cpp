// The line import on large files: listing a file of 1,000 lines (one parse
// into the cache's slot Import and the counts and names read), taking over
// 10,000 sections before the recalculation, and the pipe-catalogue window's
// grid filled with 1,000 entries.
#include "bench/bench_fenster.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "grid/Grid_Host_Script.h"
#include "grid/Grid_Registry.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "project/Strang_Import.h"
#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "strangimport/Rohrtypen_Modell.h"
#include "strangimport/widgets/Rohrtypen_Form.h"
#include "testing/Projekt_Generator.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The directory is created at the first call and removed with its files when the program ends, so
// a file written for one benchmark is still there when the function is run again.
QTemporaryDir& Ordner()
{
    static QTemporaryDir dir;
    return dir;
}

// A project file of the given lines and sections, written once.
QString Datei(int32_t stränge, int32_t haltungen)
{
    // Both counts go into the name, so that sizes cannot be mixed up: Datei(1000, 2000) gives
    // "s1000_h2000.Massen". A file already there is returned as it is and not generated again.
    const QString pfad = Ordner().path() + QStringLiteral("/s%1_h%2.Massen").arg(stränge).arg(haltungen);
    if (QFile::exists(pfad)) return pfad;
    Projekt p;
    p.Vorgabe_Parameter = Vorgabe_Eingebaut();
    Mitgelieferten_Katalog_Laden(p);
    Projekt_Erzeugen(p, {stränge, haltungen, 7, true});
    p.Massen_Datei = pfad;
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(Projektdatei_Text(p, {}, QStringLiteral("2018.0")));
    return pfad;
}

void BM_Auflisten_1000_Stränge(benchmark::State& state)
{
    const QString datei = Datei(1000, 2000);
    Ini_Cache cache;
    // Load and listing both lie inside the timed loop; BM_Übernehmen_10000_Haltungen does both
    // once before its loop and times neither.
    for (auto _ : state) {
        cache.Refresh();
        cache.Load(datei, Ini_Cache::Import);
        const Import_Auflistung l = Import_Auflisten(cache, datei);
        if (l.Stränge.size() != 1000) state.SkipWithError("nicht 1000 Stränge");
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_Auflisten_1000_Stränge)->Unit(benchmark::kMillisecond);

void BM_Übernehmen_10000_Haltungen(benchmark::State& state)
{
    const QString datei = Datei(200, 10000);
    Ini_Cache cache;
    cache.Load(datei, Ini_Cache::Import);
    const Import_Auflistung l = Import_Auflisten(cache, datei);
    std::vector<Import_Wahl> wahl;
    // Each line listed is chosen under its own name, so the run has to take over all 10,000
    // sections.
    for (const Import_Strang& s : l.Stränge) wahl.push_back({true, s.Bezeichnung});
    Projekt ziel;
    Mitgelieferten_Katalog_Laden(ziel);
    for (auto _ : state) {
        // A fresh project for each pass: appending to the one before would give 20,000 sections in
        // the second pass and fail the check below. The copy of the catalogue is part of the time
        // measured.
        Projekt p;
        p.Katalog = ziel.Katalog;
        p.Strang_Array.resize(1);
        Import_Übernahme ü = Import_Stränge_Lesen(cache, datei, p.Katalog, wahl, 1, 0);
        Import_Anhängen(p, std::move(ü.Stränge));
        if (Haltungen_Gesamt(p) != 10000) state.SkipWithError("nicht 10000 Haltungen");
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_Übernehmen_10000_Haltungen)->Unit(benchmark::kMillisecond);

// The window as the user gets it: built, filled and shown (offscreen).
void BM_Rohrtypen_Form_1000_Einträge(benchmark::State& state)
{
    Projekt p;
    QString text;
    // 20 materials with 50 pipes each make the 1,000 entries. For m = 2 and dn = 3 the line reads
    // "MAT2 150 3.5 1.2 150": the place marker %2 occurs twice and takes the same number.
    for (int m = 1; m <= 20; ++m)
        for (int dn = 1; dn <= 50; ++dn) text += QStringLiteral("MAT%1 %2 %3.5 1.2 %2\r\n").arg(m).arg(dn * 50).arg(dn);
    Material_Liste_Lesen(p.Katalog, text);
    Scripted_Messages messages;
    Ini_Cache cache;
    Umgebung env;
    Fenster_Dienste dienste(cache, env, messages);
    Scripted_Grid_Host host;
    Grid_Registry grids(messages, cache, host);
    Rohrtypen_Umfeld u{grids, messages, host.Shell(), {}, {}, [&p]() -> Projekt& { return p; }, {}, {}, 1.25, 1.25, {}};
    for (auto _ : state) {
        Rohrtypen_Modell m(u);
        // The form works on the model and is declared after it, so it is destroyed first at the
        // end of each pass.
        Rohrtypen_Form f(m, dienste, {});
        f.show();
        // Runs the events that show() has queued, so that they count in this pass and not in the
        // next one.
        QApplication::processEvents();
        if (m.Mat().Row_Count() != 1000) state.SkipWithError("nicht 1000 Zeilen");
    }
}
BENCHMARK(BM_Rohrtypen_Form_1000_Einträge)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Fenster_Bench_Main(argc, argv); }
