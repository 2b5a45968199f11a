// The print dialog on the total protocol of a generated project (A4 across,
// the printer "KORVAT PDF"): how long until page 1 is written while the
// dialog stays live, the whole job, how long the dialog's thread is busy
// with the load, how long a cancel takes, and that a change leaving the job
// as composed composes nothing; the input sheet of one section from the
// load until its page is previewed; and the dialog's window from its
// creation until it has painted.
#include "bench/bench_druck.h"
#include "bench/bench_fenster.h"
#include "platform/Speicher.h"
#include "print/Druck_Auftrag_Fuer.h"
#include "print/Druck_Dialog_Modell.h"
#include "print/Mengen_Druck_Liste.h"
#include "print/Seiten_Datei.h"
#include "print/Seiten_Satz.h"
#include "print/widgets/Druck_Dialog.h"
#include "quantities/Mengen_Liste.h"
#include "quantities/Mengen_Spalten.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <future>
#include <thread>

namespace {

using Uhr = std::chrono::steady_clock;
double ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The processor time of all threads of the process in ms (the dialog's,
// the composer's and the definition file's writer).

struct Lauf : Bench_Druckauftrag {
    std::promise<void> erste;
    std::atomic<bool> gemeldet{false};
    Uhr::time_point erste_zeit;

    explicit Lauf(int haltungen) : Bench_Druckauftrag(haltungen)
    {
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
BENCHMARK(BM_Druckdialog_Gesamtprotokoll)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The input sheet of one section of a project of n sections, from the
// dialog's load until its page is drawn in a preview of a large screen: the
// first print of a run (its composing thread new) and the next one, which
// finds the definition file as the first left it; wall clock and processor
// time of the process (on a busy machine the two differ by the waits for a
// processor). The windows of the
// program have drawn their texts before, so the font database is read.
void BM_Druckdialog_Eingabeblatt(benchmark::State& state)
{
    const int haltungen = int(state.range(0));
    Projekt p;
    Bench_Projekt_Berechnet(p, haltungen);
    p.Current_Strang = 5;
    p.Strang(5).Current_Index = 2;
    Mengen_Liste mengen;
    Load_DN(p, mengen, 0);
    const Mengen_Druck_Liste liste(mengen, Mengen_Spalten_Anfang(15));
    QFontMetricsF(QFont(QStringLiteral("Segoe UI"), 9)).height();
    double vorschau = 0, laden = 0, vorschau_wieder = 0, laden_wieder = 0, vorschau_cpu = 0, vorschau_wieder_cpu = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        const Seiten_Satz satz(dir.path());
        Druck_Zustand z;
        z.Druck_Art = Druck_Arten::Eingabewerte_Haltung;
        z.DD_Datei = dir.filePath(QStringLiteral("DDUVO/Eingabe.DDUVO"));
        Beschriebene_Drucker drucker{{KORVAT_PDF_Drucker()}};
        Scripted_Messages messages;
        Arbeits_Faden faden;
        // The preview's surface exists before (its making is timed in
        // BM_Druckdialog_Fenster).
        QImage bild(1600, 1100, QImage::Format_RGB32);
        bild.fill(Qt::white);
        // One print: load, then wait until page 1 is written and drawn.
        const auto drucken = [&](double& laden_ms, double& vorschau_ms, double& cpu_ms) {
            z.DD_Orientierung = 2;
            Druck_Dialog_Modell m(z, drucker, messages, dir.filePath(QStringLiteral("Standard")));
            m.Faden = &faden;
            m.Auftrag = [&] {
                Druck_Quelle q;
                q.projekt = &p;
                q.liste = &liste;
                q.messages = &messages;
                return Druck_Auftrag_Für(q, Druck_Arten::Eingabewerte_Haltung, satz);
            };
            std::promise<void> geschrieben;
            std::atomic<bool> gemeldet{false};
            m.Bei_Fortschritt = [&] {
                if (m.Seiten_Geschrieben() >= 1 && !gemeldet.exchange(true)) geschrieben.set_value();
            };
            bool gezeichnet = false;
            m.Show_Sim_Plot = [&] {
                QByteArray seite;
                if (z.Anzahl_Seiten < 1 || !Seiten_Datei_Lesen(satz.Datei(1), seite)) return;
                bild.fill(Qt::white);
                QPainter maler(&bild);
                gezeichnet = Seite_Abspielen(seite, maler, QRectF(40, 40, 1520, 1020));
            };
            const double c0 = Prozess_CPU_ms();
            const auto t0 = Uhr::now();
            m.Load();
            laden_ms = ms(Uhr::now() - t0);
            geschrieben.get_future().wait();
            m.Fortschritt_Übernehmen();
            if (!gezeichnet) m.Warten_Auf_Ende();
            vorschau_ms = ms(Uhr::now() - t0);
            cpu_ms = Prozess_CPU_ms() - c0;
            if (!gezeichnet) state.SkipWithError("Die Seite wurde nicht gezeigt.");
            m.Warten_Auf_Ende();
            m.Unload();
        };
        drucken(laden, vorschau, vorschau_cpu);
        drucken(laden_wieder, vorschau_wieder, vorschau_wieder_cpu);
    }
    state.counters["Laden_ms"] = laden;
    state.counters["Vorschau_ms"] = vorschau;
    state.counters["Laden_wieder_ms"] = laden_wieder;
    state.counters["Vorschau_wieder_ms"] = vorschau_wieder;
    state.counters["Vorschau_CPU_ms"] = vorschau_cpu;
    state.counters["Vorschau_wieder_CPU_ms"] = vorschau_wieder_cpu;
}
BENCHMARK(BM_Druckdialog_Eingabeblatt)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The dialog's window on a job of the total protocol: its creation with
// the load, its showing until it has painted the first time, and its first
// drawing of page 1, each an uninterrupted stretch of the window's thread. The composition waits
// behind a task of its thread meanwhile, so no page reported written runs
// in between. Processor time of the window's thread (the wall clock on a
// busy machine says more about the neighbours), the shortest of the runs.
void BM_Druckdialog_Fenster(benchmark::State& state)
{
    Bench_Gesamtprotokoll(1000);
    double laden = 1e9, zeigen = 1e9, seite = 1e9;
    for (auto _ : state) {
        Bench_Druckauftrag a(1000);
        Arbeits_Faden faden;
        std::promise<void> los;
        faden.Geben([f = los.get_future().share()] { f.wait(); });
        a.m->Faden = &faden;
        Control_Environment env = Control_Environment::Desktop();
        env.Messages = &a.messages;
        {
            const double c0 = Thread_CPU_ms();
            Druck_Dialog d(*a.m, env);
            d.resize(1280, 800);
            d.Load();
            const double c1 = Thread_CPU_ms();
            d.show();
            QApplication::processEvents();
            const double c2 = Thread_CPU_ms();
            laden = std::min(laden, c1 - c0);
            zeigen = std::min(zeigen, c2 - c1);
            // Page 1 written, the composition stopped: the preview's first
            // drawing of a page.
            los.set_value();
            while (a.m->Seiten_Geschrieben() < 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            a.m->Komposition_Abbrechen();
            const double c3 = Thread_CPU_ms();
            a.m->Show_Sim_Plot();
            seite = std::min(seite, Thread_CPU_ms() - c3);
        }
        a.m.reset();
    }
    state.counters["Laden_CPU_ms"] = laden;
    state.counters["Zeigen_CPU_ms"] = zeigen;
    state.counters["Seite1_CPU_ms"] = seite;
}
BENCHMARK(BM_Druckdialog_Fenster)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The heap as the interactive program sets it up.
int main(int argc, char** argv) { return Fenster_Bench_Main(argc, argv, true); }
