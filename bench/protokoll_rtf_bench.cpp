// The joined protocol of a generated project (all sections active, "<NP>"
// between them) written as RTF and built as the protocol window's document.
// A section with its two manholes writes about 150 lines, so 260 sections
// give about 40,000 lines and 1,000 sections about 150,000. Both walk the
// lines once: the RTF grows with the number of lines.
#include "bench/bench_protokoll.h"
#include "common/Zahlenformat.h"
#include "print/Protokoll_Dokument.h"
#include "print/Protokoll_RTF.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// The protocols measured here come from projects without soil disposal.
const QString& Protokoll(int haltungen) { return Bench_Gesamtprotokoll(haltungen, false); }

void BM_Protokoll_RTF(benchmark::State& state)
{
    const QString& text = Protokoll(static_cast<int>(state.range(0)));
    Qt_Text_Messer messer;
    const RTF_Einstellungen e;
    for (auto _ : state) benchmark::DoNotOptimize(Protokoll_RTF(text, e, messer));
    state.counters["Zeilen"] = static_cast<double>(text.count(QStringLiteral("\r\n")) + 1);
}
BENCHMARK(BM_Protokoll_RTF)->Arg(100)->Arg(260)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Protokoll_Dokument(benchmark::State& state)
{
    const QString& text = Protokoll(static_cast<int>(state.range(0)));
    Qt_Text_Messer messer;
    const RTF_Einstellungen e;
    for (auto _ : state) benchmark::DoNotOptimize(Protokoll_Dokument(text, e, messer));
}
BENCHMARK(BM_Protokoll_Dokument)->Arg(100)->Arg(260)->Arg(1000)->Unit(benchmark::kMillisecond);

// For comparison: the same text put into a document as plain text, without
// any format, by Qt alone.
void BM_Protokoll_Nur_Qt_Text(benchmark::State& state)
{
    const QString& text = Protokoll(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QTextDocument d;
        d.setUndoRedoEnabled(false);
        d.setPlainText(text);
        benchmark::DoNotOptimize(d.blockCount());
    }
}
BENCHMARK(BM_Protokoll_Nur_Qt_Text)->Arg(100)->Arg(260)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Text widths need the font database of a GUI application; no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
