// Composing the joined protocol of a generated project into page files: the
// time per page stays the same as the project grows (compare 100 and 1,000
// sections), and only one page is held in memory at a time.
#include "bench/bench_protokoll.h"
#include "common/Message.h"
#include "common/Zahlenformat.h"
#include "print/Seiten_Komposition.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_Gesamtprotokoll_Seiten(benchmark::State& state)
{
    QTemporaryDir dir;
    Referenz_Gerät gerät{QStringLiteral("Bench"), 600};
    Druck_Auftrag a;
    a.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
    a.Druckbereich_Links = 10;
    a.Druckbereich_Oben = 10;
    a.Druckbereich_Rechts = 287;
    a.Druckbereich_Unten = 200;
    a.EMF_Reference_DC = &gerät;
    a.Print_Ini = dir.filePath(QStringLiteral("Print.ini"));
    a.Path_Temp = dir.path();
    a.Prozess_Id = 1;
    a.Printer_Font = a.Printer_Seite_Font = QStringLiteral("Arial");
    a.Protokoll_Text = Bench_Gesamtprotokoll(static_cast<int>(state.range(0)));
    a.heute = QDate(2026, 1, 1);
    Druck_Ergebnis e;
    for (auto _ : state) Compose_Print_Pages(a, false, e);
    state.counters["Seiten"] = e.Seiten_Anzahl;
    state.counters["Seiten_je_s"] =
        benchmark::Counter(double(e.Seiten_Anzahl) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Gesamtprotokoll_Seiten)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
