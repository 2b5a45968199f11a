// The print dialog on the total protocol of a generated project (A4 across,
// the printer "KORVAT PDF"): how long until page 1 is written while the
// dialog stays live, the whole job, how long the dialog's thread is busy
// with the load, how long a cancel takes, and that a change leaving the job
// as composed composes nothing; and the input sheet of one section from the
// load until its page is previewed.
#include "bench/bench_druck.h"
#include "print/Druck_Auftrag_Fuer.h"
#include "print/Druck_Dialog_Modell.h"
#include "print/Mengen_Druck_Liste.h"
#include "print/Seiten_Datei.h"
#include "print/Seiten_Satz.h"
#include "quantities/Mengen_Liste.h"
#include "quantities/Mengen_Spalten.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <future>

namespace {

using Uhr = std::chrono::steady_clock;
double ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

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
// finds the definition file as the first left it. The windows of the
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
    double vorschau = 0, laden = 0, vorschau_wieder = 0, laden_wieder = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        const Seiten_Satz satz(dir.path());
        Druck_Zustand z;
        z.Druck_Art = Druck_Arten::Eingabewerte_Haltung;
        z.DD_Datei = dir.filePath(QStringLiteral("DDUVO/Eingabe.DDUVO"));
        Beschriebene_Drucker drucker{{KORVAT_PDF_Drucker()}};
        Scripted_Messages messages;
        Arbeits_Faden faden;
        QImage bild(1600, 1100, QImage::Format_RGB32);
        // One print: load, then wait until page 1 is written and drawn.
        const auto drucken = [&](double& laden_ms, double& vorschau_ms) {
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
            const auto t0 = Uhr::now();
            m.Load();
            laden_ms = ms(Uhr::now() - t0);
            geschrieben.get_future().wait();
            m.Fortschritt_Übernehmen();
            if (!gezeichnet) m.Warten_Auf_Ende();
            vorschau_ms = ms(Uhr::now() - t0);
            if (!gezeichnet) state.SkipWithError("Die Seite wurde nicht gezeigt.");
            m.Warten_Auf_Ende();
            m.Unload();
        };
        drucken(laden, vorschau);
        drucken(laden_wieder, vorschau_wieder);
    }
    state.counters["Laden_ms"] = laden;
    state.counters["Vorschau_ms"] = vorschau;
    state.counters["Laden_wieder_ms"] = laden_wieder;
    state.counters["Vorschau_wieder_ms"] = vorschau_wieder;
}
BENCHMARK(BM_Druckdialog_Eingabeblatt)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
