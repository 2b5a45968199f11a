// Composing the joined protocol of a generated project into page files: the
// time per page stays the same as the project grows (compare 100 and 1,000
// sections), and only one page is held in memory at a time.
#include "calc/Berechnung.h"
#include "common/Message.h"
#include "print/Protokoll_Verbinden.h"
#include "print/Seiten_Komposition.h"
#include "project/Projekt.h"
#include "testing/Projekt_Generator.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

const QString& Protokoll(int haltungen)
{
    static std::map<int, QString> cache;
    auto it = cache.find(haltungen);
    if (it != cache.end()) return it->second;
    Projekt p;
    Projekt_Erzeugen(p, Generator_Optionen{10, haltungen, 7, true});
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
    return cache.emplace(haltungen, Protokoll_Gesamt(p, zeilen)).first->second;
}

void BM_Gesamtprotokoll_Seiten(benchmark::State& state)
{
    QTemporaryDir dir;
    Referenz_Geraet geraet{QStringLiteral("Bench"), 600};
    Druck_Auftrag a;
    a.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
    a.Druckbereich_Links = 10;
    a.Druckbereich_Oben = 10;
    a.Druckbereich_Rechts = 287;
    a.Druckbereich_Unten = 200;
    a.EMF_Reference_DC = &geraet;
    a.Print_Ini = dir.filePath(QStringLiteral("Print.ini"));
    a.Path_Temp = dir.path();
    a.Prozess_Id = 1;
    a.Printer_Font = a.Printer_Seite_Font = QStringLiteral("Arial");
    a.Protokoll_Text = Protokoll(static_cast<int>(state.range(0)));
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
