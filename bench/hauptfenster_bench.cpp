// The main window with the program's pages on a generated project of 10,000
// sections (offscreen, no fades, manual timers, the heap as the program's
// start sets it up): the start up to the window shown (load, open with its
// recalculation), page changes 1 <-> 2 and to page 3 (the quantity list
// rebuilt into the grid), the end with the view state written, and a tick
// of the catalogue watch with the catalogue unchanged.
#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Seiten.h"
#include "bench/bench_fenster.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "testing/Installation.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/Projekt_Generator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Installation {
    Test_Installation inst;
    QString projekt;
    QByteArray inhalt;
    Scripted_Messages messages;

    Installation()
    {
        inst.Daten_Kopieren(QStringLiteral(KORVAT_SOURCE_DIR "/data"),
                            {QStringLiteral("UVO.INI"), QStringLiteral("Material.txt")});
        inst.Umgebung_Anlegen(messages, QStringLiteral("BENCH"));
        Projekt p;
        p.Vorgabe_Parameter = Vorgabe_Eingebaut();
        Mitgelieferten_Katalog_Laden(p);
        Projekt_Erzeugen(p, {200, 10000, 11, true});
        projekt = inst.Daten(QStringLiteral("Projekte/gross.Massen"));
        p.Massen_Datei = projekt;
        Projektdatei_Ansicht a;
        a.Current_Tab = 1;
        inhalt = Projektdatei_Text(p, a, QStringLiteral("2018.0"));
        Zurücksetzen();
    }

    void Zurücksetzen()
    {
        QFile f(projekt);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
    }
};

Installation& Inst()
{
    static Installation i;
    return i;
}

std::unique_ptr<DIN_EN_1610> Fenster(std::shared_ptr<Manual_Timers> timers = std::make_shared<Manual_Timers>())
{
    static Aufzeichnende_Shell shell;
    Hauptfenster_Dienste d;
    d.Messages = &Inst().messages;
    d.Shell = &shell;
    d.Timers = std::move(timers);
    d.Fades = false;
    auto f = std::make_unique<DIN_EN_1610>(Inst().inst.env, std::move(d));
    Seiten_Einsetzen(*f);
    return f;
}

// Load, open with its recalculation, shown.
void BM_Start_Bis_Fenster(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Inst().Zurücksetzen();
        state.ResumeTiming();
        auto f = Fenster();
        f->Form_Load(Inst().projekt);
        QApplication::processEvents();
        benchmark::DoNotOptimize(f->Dokument().Daten().Strang_Anzahl());
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}

struct Offen {
    std::shared_ptr<Manual_Timers> timers = std::make_shared<Manual_Timers>();
    std::unique_ptr<DIN_EN_1610> f;
    Offen()
    {
        Inst().Zurücksetzen();
        f = Fenster(timers);
        f->Form_Load(Inst().projekt);
        f->setFixedSize(1280, 800);
        QApplication::processEvents();
    }
};

void BM_Seitenwechsel_1_2(benchmark::State& state)
{
    Offen o;
    int seite = 1;
    for (auto _ : state) {
        seite = seite == 1 ? 2 : 1;
        o.f->set_Tab_Index(seite);
        QApplication::processEvents();
    }
}

void BM_Seitenwechsel_Zu_3(benchmark::State& state)
{
    Offen o;
    for (auto _ : state) {
        state.PauseTiming();
        o.f->set_Tab_Index(1);
        QApplication::processEvents();
        state.ResumeTiming();
        o.f->set_Tab_Index(3);
        QApplication::processEvents();
    }
}

// The unload steps of a saved project: lock released, Last_Datei and the
// view state written into the 10,000-section file.
void BM_Ende_Mit_Ansicht(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Offen o;
        o.f->set_Tab_Index(2);
        // A saved project: the end writes its view state into the file.
        o.f->Dokument().set_Save(false);
        state.ResumeTiming();
        o.f->close();
        benchmark::DoNotOptimize(o.f->Beendet());
        state.PauseTiming();
        o.f.reset();
        state.ResumeTiming();
    }
}

void BM_Mat_Timer_Unverändert(benchmark::State& state)
{
    Offen o;
    // The watch's interval passes: its tick finds the catalogue as it was.
    for (auto _ : state) o.timers->Advance(15000);
}

}  // namespace

BENCHMARK(BM_Start_Bis_Fenster)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Seitenwechsel_1_2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seitenwechsel_Zu_3)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Ende_Mit_Ansicht)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Mat_Timer_Unverändert)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return Fenster_Bench_Main(argc, argv, true); }
