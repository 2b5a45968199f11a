// The preview and printing of a long job: the total protocol of 10,000
// sections on A4 across (about 28,000 pages), printer "KORVAT PDF".
// Targets: the page tabs filled under 100 ms and a tab chosen under 10 ms;
// a page turn (tab chosen until the page is drawn) under 30 ms at any page,
// also while the job is still being composed; the preview drawn into a
// 1920 x 1080 surface under 20 ms; all pages printed to "KORVAT PDF" under
// 30 s with a peak memory that does not grow with the page count.
#include "bench/bench_druck.h"
#include "common/Dateidialog.h"
#include "common/Zahlenformat.h"
#include "controls/tab2/UVO_2013_Tab2.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"
#include "platform/Speicher.h"
#include "print/Seiten_Drucken.h"
#include "print/widgets/Druck_Dialog.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <string>

namespace {

using Uhr = std::chrono::steady_clock;
double ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

constexpr int Haltungen = 10000;

// Peak resident memory since the last reset, in bytes (Linux).
int64_t Spitze_Bytes()
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0) return std::stoll(zeile.substr(6)) * 1024;
    return 0;
}
int64_t Jetzt_Bytes()
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0) return std::stoll(zeile.substr(6)) * 1024;
    return 0;
}
void Spitze_Zurücksetzen() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A strip of the print dialog's size on a form of its own.
struct Streifen {
    Tab_State state;
    std::unique_ptr<Ole_Form> form;
    UVO_2013_Tab2_* tabs = nullptr;
    Streifen()
    {
        form = std::make_unique<Ole_Form>(QStringLiteral("Form1"), Control_Environment::Desktop());
        form->Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
        form->resize(1300, 900);
        Site_Host::Placement where;
        where.Name = QStringLiteral("Tab_Seiten");
        where.Width = 1280 * 15;
        where.Height = 880 * 15;
        tabs =
            static_cast<UVO_2013_Tab2_*>(form->Add_Control(std::make_unique<UVO_2013_Tab2_>(state), where)->Object());
        Font_Ref fett = Clone_Font(form->Font());
        fett->Bold = true;
        tabs->Set_Font_Selected(fett);
        tabs->Let_Tab_min_Width(100);
        form->show();
        QApplication::processEvents();
    }
    void Füllen(int n)
    {
        tabs->Clear();
        for (int t = 1; t <= n; ++t) tabs->Add(QStringLiteral("Seite ") + QString::number(t));
    }
};

void BM_Seiten_Tabs_Füllen(benchmark::State& state)
{
    Streifen s;
    const int n = int(state.range(0));
    for (auto _ : state) s.Füllen(n);
    state.counters["Tabs"] = s.tabs->get_Tab_Count();
}
BENCHMARK(BM_Seiten_Tabs_Füllen)->Arg(1000)->Arg(28000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Seiten_Tab_Wählen(benchmark::State& state)
{
    Streifen s;
    const int n = int(state.range(0));
    s.Füllen(n);
    int32_t k = 1;
    for (auto _ : state) {
        k = k * 7919 % n + 1;
        s.tabs->set_Tab_Index(k);
    }
}
BENCHMARK(BM_Seiten_Tab_Wählen)->Arg(28000)->Unit(benchmark::kMillisecond)->UseRealTime();

class Datei_Antwort final : public Datei_Dialog_Anzeige {
public:
    QString pfad;
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage&) override { return pfad; }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

// The print dialog's window over the job; composes on its worker from Load on.
struct Dialog : Bench_Druckauftrag {
    std::unique_ptr<Druck_Dialog> d;

    Dialog() : Bench_Druckauftrag(Haltungen)
    {
        Control_Environment env = Control_Environment::Desktop();
        env.Messages = &messages;
        d = std::make_unique<Druck_Dialog>(*m, env);
        d->resize(1280, 800);
        d->Load();
        d->show();
    }
    ~Dialog()
    {
        d.reset();
        m.reset();
    }
    Tab_Control* Tabs() const { return static_cast<Tab_Control*>(d->Steuerelement(QStringLiteral("Tab_Seiten"))); }
};

// One dialog whose job is composed, kept until the benchmarks end (its
// page files with it).
Dialog* komponiert = nullptr;
Dialog& Komponiert()
{
    static Dialog* dialog = komponiert = [] {
        auto* neu = new Dialog;
        neu->m->Warten_Auf_Ende();
        neu->d->Anzeige_Zeigen();
        QApplication::processEvents();
        return neu;
    }();
    return *dialog;
}

void BM_Seitenwechsel(benchmark::State& state)
{
    Dialog& dlg = Komponiert();
    const int32_t n = dlg.z.Anzahl_Seiten;
    const int32_t ziel = std::clamp(int32_t(state.range(0)), 1, n);
    double cpu = 0;
    for (auto _ : state) {
        dlg.Tabs()->set_Tab_Index(ziel == 1 ? 2 : 1);
        const auto t0 = Uhr::now();
        const double c0 = Thread_CPU_ms();
        dlg.Tabs()->set_Tab_Index(ziel);
        cpu += Thread_CPU_ms() - c0;
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - t0).count());
    }
    state.counters["CPU_ms"] = cpu / double(state.iterations());
    state.counters["Seiten"] = n;
    state.counters["Akt_Seite"] = dlg.z.Akt_Seite;
}
BENCHMARK(BM_Seitenwechsel)->Arg(1)->Arg(14000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseManualTime();

// Turning pages while the worker still composes: the pages written so far.
void BM_Seitenwechsel_Beim_Komponieren(benchmark::State& state)
{
    Dialog dlg;
    while (dlg.m->Seiten_Geschrieben() < 3000) QThread::msleep(20);
    QApplication::processEvents();
    int32_t k = 1;
    double längste = 0, cpu = 0;
    for (auto _ : state) {
        const int32_t tabs = dlg.Tabs()->get_Tab_Count();
        k = k * 7919 % tabs + 1;
        const auto t0 = Uhr::now();
        const double c0 = Thread_CPU_ms();
        dlg.Tabs()->set_Tab_Index(k);
        cpu += Thread_CPU_ms() - c0;
        const double t = ms(Uhr::now() - t0);
        längste = std::max(längste, t);
        state.SetIterationTime(t / 1000);
        QApplication::processEvents();
    }
    state.counters["Tabs"] = dlg.Tabs()->get_Tab_Count();
    state.counters["Geschrieben"] = dlg.m->Seiten_Geschrieben();
    state.counters["Laengste_ms"] = längste;
    state.counters["CPU_ms"] = cpu / double(state.iterations());
    dlg.m->Komposition_Abbrechen();
}
BENCHMARK(BM_Seitenwechsel_Beim_Komponieren)->Iterations(50)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_Show_Sim_Plot_1920x1080(benchmark::State& state)
{
    Dialog& dlg = Komponiert();
    dlg.Tabs()->set_Tab_Index(dlg.z.Anzahl_Seiten / 2);
    dlg.d->Ausgabe_Größe()->resize(1920, 1080);
    double cpu = 0;
    for (auto _ : state) {
        const double c0 = Thread_CPU_ms();
        dlg.m->Show_Sim_Plot();
        cpu += Thread_CPU_ms() - c0;
    }
    state.counters["CPU_ms"] = cpu / double(state.iterations());
}
BENCHMARK(BM_Show_Sim_Plot_1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

// All pages, and a tenth of them, printed to "KORVAT PDF" into a file.
void BM_Print_Pages_PDF(benchmark::State& state)
{
    Dialog& dlg = Komponiert();
    const int32_t n = dlg.z.Anzahl_Seiten;
    const int32_t seiten = std::max(1, n / int32_t(state.range(0)));
    Druck_Zustand z = dlg.z;
    z.Drucker_Name = z.Print_Device_Name = KORVAT_PDF_Name;
    z.Print_Reverse = 0;
    z.Druck_Seiten.assign(size_t(n) + 1, 0);
    for (int32_t i = 1; i <= seiten; ++i) z.Druck_Seiten[size_t(i)] = 1;
    QTemporaryDir ziel;
    Datei_Antwort antwort;
    antwort.pfad = ziel.filePath(QStringLiteral("Gesamt.PDF"));
    Datei_Dialog dlg_datei;
    Scripted_Messages messages;
    Druck_Umfeld u;
    u.messages = &messages;
    u.dlg = &dlg_datei;
    u.anzeige = &antwort;
    u.Path_Temp = ziel.path();
    int64_t spitze = 0, grundlast = 0;
    double cpu = 0, alle_cpu = 0;
    for (auto _ : state) {
        QFile::remove(antwort.pfad);
        grundlast = Jetzt_Bytes();
        Spitze_Zurücksetzen();
        const double c0 = Thread_CPU_ms(), p0 = Prozess_CPU_ms();
        PDF_Druck_Ausgabe ausgabe(z);
        Print_Pages(z, u, ausgabe);
        cpu = Thread_CPU_ms() - c0;
        alle_cpu = Prozess_CPU_ms() - p0;
        spitze = Spitze_Bytes() - grundlast;
    }
    state.counters["CPU_s"] = cpu / 1000;
    // The writers' time as well: on a busy machine what the job costs.
    state.counters["Alle_CPU_s"] = alle_cpu / 1000;
    state.counters["Bytes_je_Seite"] = double(spitze) / seiten;
    state.counters["Seiten"] = seiten;
    state.counters["Spitze_MB"] = double(spitze) / (1024.0 * 1024.0);
    state.counters["PDF_MB"] = double(QFile(antwort.pfad).size()) / (1024.0 * 1024.0);
    state.counters["Meldungen"] = double(messages.Log().size());
}
BENCHMARK(BM_Print_Pages_PDF)->Arg(10)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program's window sets up its heap.
    Speicher_Für_Fenster();
    QApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete komponiert;
    return 0;
}
