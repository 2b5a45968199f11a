// The joined protocol of a generated project (all sections active, "<NP>"
// between them) written as RTF and built as the protocol window's document.
// A section with its two manholes writes about 150 lines, so 260 sections
// give about 40,000 lines and 1,000 sections about 150,000. Both walk the
// lines once: the RTF grows with the number of lines.
#include "calc/Berechnung.h"
#include "common/Message.h"
#include "print/Protokoll_Dokument.h"
#include "print/Protokoll_RTF.h"
#include "print/Protokoll_Verbinden.h"
#include "project/Projekt.h"
#include "testing/Projekt_Generator.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

QString Gesamtprotokoll(int haltungen)
{
    Projekt p;
    Projekt_Erzeugen(p, Generator_Optionen{10, haltungen, 7, false});
    Scripted_Messages messages;
    Fenster_Ohne_Anzeige ohne;
    Berechnung_Kontext k;
    k.messages = &messages;
    k.fenster = &ohne;
    Sub_Berechnung_V(p, k, 0, 0);
    std::vector<Protokoll_Listenzeile> zeilen;
    for (int n = 1; n <= p.Strang_Anzahl(); ++n)
        for (int i = 1; i <= p.Strang(n).Anzahl_Haltung; ++i)
            zeilen.push_back({QStringLiteral("%1_%2").arg(n).arg(i), false, QStringLiteral("True")});
    return Protokoll_Gesamt(p, zeilen);
}

const QString& Protokoll(int haltungen)
{
    static std::map<int, QString> cache;
    auto it = cache.find(haltungen);
    if (it == cache.end()) it = cache.emplace(haltungen, Gesamtprotokoll(haltungen)).first;
    return it->second;
}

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
