// The print dialog on the total protocol of a generated project (A4 across,
// the printer "KORVAT PDF"): how long until page 1 is written while the
// dialog stays live, the whole job, how long the dialog's thread is busy
// with the load, how long a cancel takes, and that a change leaving the job
// as composed composes nothing.
#include "bench/bench_protokoll.h"
#include "common/Message.h"
#include "print/Druck_Dialog_Modell.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <future>

namespace {

using Uhr = std::chrono::steady_clock;
double ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Lauf {
    QTemporaryDir dir;
    Druck_Zustand z;
    Beschriebene_Drucker drucker{{KORVAT_PDF_Drucker()}};
    Scripted_Messages messages;
    std::unique_ptr<Druck_Dialog_Modell> m;
    std::promise<void> erste;
    std::atomic<bool> gemeldet{false};
    Uhr::time_point erste_zeit;

    explicit Lauf(int haltungen)
    {
        z.Druck_Art = Druck_Arten::Gesamt_Berechnungsprotokoll;
        z.DD_Datei = dir.filePath(QStringLiteral("DDUVO/Protokoll.DDUVO"));
        z.DD_Orientierung = 2;
        const QString& text = Bench_Gesamtprotokoll(haltungen);
        m = std::make_unique<Druck_Dialog_Modell>(z, drucker, messages, dir.filePath(QStringLiteral("Standard")));
        m->Auftrag = [this, &text] {
            Druck_Auftrag a;
            a.Print_Ini = dir.filePath(QStringLiteral("Print.ini"));
            a.Path_Temp = dir.path();
            a.Prozess_Id = 1;
            a.Protokoll_Text = text;
            a.Printer_Font = a.Printer_Seite_Font = QStringLiteral("Arial");
            a.heute = QDate(2026, 1, 1);
            return a;
        };
        m->Bei_Fortschritt = [this] {
            if (m->Seiten_Geschrieben() >= 1 && !gemeldet.exchange(true)) {
                erste_zeit = Uhr::now();
                erste.set_value();
            }
        };
    }
};

void BM_Druckdialog_Gesamtprotokoll(benchmark::State& state)
{
    const int haltungen = int(state.range(0));
    Bench_Gesamtprotokoll(haltungen);
    double laden = 0, seite1 = 0, ganz = 0, abbruch = 0, unverändert = 0;
    int32_t seiten = 0;
    for (auto _ : state) {
        // Page 1 and the whole job.
        {
            Lauf l(haltungen);
            const auto t0 = Uhr::now();
            l.m->Load();
            laden = ms(Uhr::now() - t0);
            l.erste.get_future().wait();
            seite1 = ms(l.erste_zeit - t0);
            l.m->Warten_Auf_Ende();
            ganz = ms(Uhr::now() - t0);
            seiten = l.z.Anzahl_Seiten;
            // A title switch's LostFocus after its click: the job is as composed.
            l.m->Aktives_Steuerelement = QStringLiteral("Text1_Flag");
            l.m->Flag_GotFocus(1, 0);
            l.m->Flag_Click(1, 1);
            l.m->Warten_Auf_Ende();
            const auto t1 = Uhr::now();
            l.m->Flag_LostFocus(1, 1);
            unverändert = ms(Uhr::now() - t1);
        }
        // Cancel once page 1 is there.
        {
            Lauf l(haltungen);
            l.m->Load();
            l.erste.get_future().wait();
            const auto t0 = Uhr::now();
            l.m->Komposition_Abbrechen();
            abbruch = ms(Uhr::now() - t0);
        }
    }
    state.counters["Seiten"] = seiten;
    state.counters["Laden_ms"] = laden;
    state.counters["Seite1_ms"] = seite1;
    state.counters["Ganz_ms"] = ganz;
    state.counters["Abbruch_ms"] = abbruch;
    state.counters["Unveraendert_ms"] = unverändert;
}
BENCHMARK(BM_Druckdialog_Gesamtprotokoll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
