// The main window on a screen of density 1 and on a screen scaled by 2, side
// by side in one run, on generated projects of 2,000 and 10,000 sections:
// page 3 shown from page 1 (the quantity list built into its grid and
// painted), a page switch between pages 1 and 2 (painted), and the protocol
// windows the print toolbar opens, the section's and the whole project's
// (shown and painted, then closed). Each reports the pages of memory it
// touched for the first time (Seitenfehler, per iteration). At the end a
// table gives each pair's medians, the time passed and the processor time,
// and how many times density 1's density 2 takes.
//
// The screens are those of Qt's offscreen platform, configured as GNOME's X
// resources scale a screen (Xft.dpi 192): 192 logical dots per inch on a
// base of 96, so that Qt scales every window on it by the screen's own
// factor 2, as on X11 (QT_SCALE_FACTOR would scale by a factor of the
// application's). Qt reads its screens when its application is made: each
// density has an application of its own, made anew when a benchmark asks
// for the other density, and each benchmark checks its window's density.
// QT_QPA_PLATFORM may name offscreen or be unset; the benchmark sets the
// screen itself.
#include "app/widgets/DIN_EN_1610.h"
#include "app/widgets/Druck_Leiste.h"
#include "app/widgets/Seiten.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "common/Zahlenformat.h"
#include "platform/Speicher.h"
#include "print/widgets/Berechnung_Form.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projektdatei.h"
#include "testing/Hauptfenster_Zugang.h"
#include "testing/Installation.h"
#include "testing/Projekt_Generator.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A Qt application on one offscreen screen of dichte device pixels per
// pixel, 1600 x 1000 pixels at either density.
class Bildschirm {
public:
    explicit Bildschirm(int dichte) : dichte_(dichte)
    {
        const QJsonObject schirm{{"name", "Bildschirm"},
                                 {"x", 0},
                                 {"y", 0},
                                 {"width", 1600 * dichte},
                                 {"height", 1000 * dichte},
                                 {"logicalDpi", 96 * dichte},
                                 {"logicalBaseDpi", 96}};
        const QString datei = ordner_.filePath(QStringLiteral("bildschirm.json"));
        QFile f(datei);
        if (f.open(QIODevice::WriteOnly)) f.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{schirm}}}).toJson());
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + datei.toLocal8Bit());
        app_ = std::make_unique<QApplication>(argc_, argv_);
        // The application set the C library's locale from the environment.
        C_Zahlenformat_Setzen();
    }
    int Dichte() const { return dichte_; }

private:
    int dichte_;
    QTemporaryDir ordner_;
    int argc_ = 1;
    char name_[16] = "dichte_bench";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// The installation (made once) and the generated projects' files.
struct Installation {
    Test_Installation inst;
    Scripted_Messages messages;
    Aufzeichnende_Shell shell;
    std::map<int, QByteArray> inhalte;

    Installation()
    {
        inst.Daten_Kopieren(QStringLiteral(KORVAT_SOURCE_DIR "/data"));
        inst.Umgebung_Anlegen(messages, QStringLiteral("BENCH"));
    }

    // The project of haltungen sections in 200 lines, written anew.
    QString Projekt_Schreiben(int haltungen)
    {
        const QString pfad =
            inst.Daten(QStringLiteral("Projekte/p") + QString::number(haltungen) + QStringLiteral(".Massen"));
        QByteArray& inhalt = inhalte[haltungen];
        if (inhalt.isEmpty()) {
            Projekt p;
            p.Vorgabe_Parameter = Vorgabe_Eingebaut();
            Mitgelieferten_Katalog_Laden(p);
            Projekt_Erzeugen(p, {200, haltungen, 11, true});
            p.Massen_Datei = pfad;
            Projektdatei_Ansicht a;
            a.Current_Tab = 1;
            inhalt = Projektdatei_Text(p, a, QStringLiteral("2018.0"));
        }
        Datei_Schreiben(pfad, inhalt);
        return pfad;
    }
};

Installation& Inst()
{
    static Installation i;
    return i;
}

// The main window on a project, shown at 1280 x 800 on page 1.
struct Hauptfenster {
    std::unique_ptr<DIN_EN_1610> f;

    explicit Hauptfenster(int haltungen)
    {
        Hauptfenster_Dienste d;
        d.Messages = &Inst().messages;
        d.Shell = &Inst().shell;
        d.Timers = std::make_shared<Manual_Timers>();
        d.Fades = false;
        f = std::make_unique<DIN_EN_1610>(Inst().inst.env, std::move(d));
        Seiten_Einsetzen(*f);
        f->Form_Load(Inst().Projekt_Schreiben(haltungen));
        f->setFixedSize(1280, 800);
        QApplication::processEvents();
    }
    ~Hauptfenster()
    {
        // Not modified: the end asks nothing (the next window writes its project anew).
        f->Dokument().set_Save(false);
        f->close();
        f.reset();
        QApplication::processEvents();
    }
    double Dichte() const { return f->windowHandle() ? f->windowHandle()->devicePixelRatio() : 0; }
};

// The application of the density asked for and its windows, kept while the
// benchmarks ask for that density.
class Stand {
public:
    Hauptfenster& Fenster(benchmark::State& state)
    {
        const int haltungen = int(state.range(0)), dichte = int(state.range(1));
        if (!schirm_ || schirm_->Dichte() != dichte) {
            fenster_.clear();
            schirm_.reset();
            schirm_ = std::make_unique<Bildschirm>(dichte);
        }
        auto& f = fenster_[haltungen];
        if (!f) f = std::make_unique<Hauptfenster>(haltungen);
        if (f->Dichte() != dichte)
            state.SkipWithError(("Das Fenster steht auf Dichte " + std::to_string(f->Dichte())).c_str());
        return *f;
    }
    void Ende()
    {
        fenster_.clear();
        schirm_.reset();
    }

private:
    std::unique_ptr<Bildschirm> schirm_;
    std::map<int, std::unique_ptr<Hauptfenster>> fenster_;
};

Stand& Jetzt()
{
    static Stand s;
    return s;
}

// The pages of memory the process touched for the first time while timed,
// per iteration: memory taken anew costs a fault per page, on a scaled
// screen four times as many for a picture of the same size.
class Seitenfehler {
public:
    explicit Seitenfehler(benchmark::State& state) : state_(state) {}
    ~Seitenfehler()
    {
        state_.counters["Seitenfehler"] = benchmark::Counter(double(summe_), benchmark::Counter::kAvgIterations);
    }
    void Start() { start_ = Jetzt_Fehler(); }
    void Stopp() { summe_ += Jetzt_Fehler() - start_; }

private:
    static long Jetzt_Fehler()
    {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        return r.ru_minflt;
    }
    benchmark::State& state_;
    long start_ = 0, summe_ = 0;
};

void BM_Seite_3_Zeigen(benchmark::State& state)
{
    DIN_EN_1610& f = *Jetzt().Fenster(state).f;
    Seitenfehler fehler(state);
    for (auto _ : state) {
        state.PauseTiming();
        f.set_Tab_Index(1);
        QApplication::processEvents();
        fehler.Start();
        state.ResumeTiming();
        f.set_Tab_Index(3);
        QApplication::processEvents();
        fehler.Stopp();
    }
}

void BM_Seitenwechsel_1_2(benchmark::State& state)
{
    DIN_EN_1610& f = *Jetzt().Fenster(state).f;
    f.set_Tab_Index(1);
    QApplication::processEvents();
    int seite = 1;
    Seitenfehler fehler(state);
    for (auto _ : state) {
        fehler.Start();
        seite = seite == 1 ? 2 : 1;
        f.set_Tab_Index(seite);
        QApplication::processEvents();
        fehler.Stopp();
    }
}

// A protocol window from the print toolbar (key), from page 2: the protocol
// written, the window built, shown and painted, then closed.
void Protokollfenster(benchmark::State& state, const QString& key)
{
    DIN_EN_1610& f = *Jetzt().Fenster(state).f;
    Druck_Leiste& leiste = Hauptfenster_Zugang::Druck_Leiste_Befehle(f);
    int gemalt = 0;
    // Counts the paints of the window's surface while it is open.
    struct Maler : QObject {
        int& n;
        explicit Maler(int& zähler) : n(zähler) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    } maler(gemalt);
    leiste.Bei_Fenster = [&maler](QWidget& w) {
        w.installEventFilter(&maler);
        // Once shown: what is pending (the window exposed, its paint) runs,
        // then the window closes.
        QTimer::singleShot(0, &w, [&w] {
            QApplication::processEvents();
            w.hide();
        });
    };
    Seitenfehler fehler(state);
    for (auto _ : state) {
        state.PauseTiming();
        f.set_Tab_Index(2);
        QApplication::processEvents();
        fehler.Start();
        state.ResumeTiming();
        leiste.Print_Leiste_Click(key);
        fehler.Stopp();
    }
    leiste.Bei_Fenster = nullptr;
    if (gemalt < int(state.iterations())) state.SkipWithError("Das Protokollfenster wurde nicht gemalt");
}

void BM_Protokoll_Haltung(benchmark::State& state) { Protokollfenster(state, QStringLiteral("H_Drucken")); }
void BM_Protokoll_Gesamt(benchmark::State& state) { Protokollfenster(state, QStringLiteral("Print_button")); }

void Fälle(benchmark::internal::Benchmark* b, int iterationen)
{
    b->ArgNames({"Haltungen", "Dichte"});
    for (int haltungen : {2000, 10000})
        for (int dichte : {1, 2}) b->Args({haltungen, dichte});
    b->Unit(benchmark::kMillisecond)->Iterations(iterationen)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Seite_3_Zeigen)->Apply([](auto* b) { Fälle(b, 20); });
BENCHMARK(BM_Seitenwechsel_1_2)->Apply([](auto* b) { Fälle(b, 4); });
BENCHMARK(BM_Protokoll_Haltung)->Apply([](auto* b) { Fälle(b, 2); });
BENCHMARK(BM_Protokoll_Gesamt)->Apply([](auto* b) { Fälle(b, 2); });

// The console's report, and at its end each pair's medians side by side:
// the time that passed, and the processor time of the process (what a busy
// machine leaves out of the comparison).
class Mit_Verhältnis final : public benchmark::ConsoleReporter {
public:
    Mit_Verhältnis() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
                medians_[r.run_name.function_name + "/" + r.run_name.args] = {r.GetAdjustedRealTime(),
                                                                              r.GetAdjustedCPUTime()};
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool kopf = false;
        const std::string zwei_name = "/Dichte:2";
        for (const auto& [name, zwei] : medians_) {
            if (!name.ends_with(zwei_name)) continue;
            const std::string fall = name.substr(0, name.size() - zwei_name.size());
            const auto eins = medians_.find(fall + "/Dichte:1");
            if (eins == medians_.end() || eins->second.zeit <= 0 || eins->second.cpu <= 0) continue;
            if (!kopf)
                std::printf("\n%-38s %25s   %25s\n%-38s %8s %8s %7s   %8s %8s %7s\n", "Median (ms)", "Zeit", "CPU", "",
                            "Dichte 1", "Dichte 2", "2 / 1", "Dichte 1", "Dichte 2", "2 / 1");
            kopf = true;
            const Mitte& e = eins->second;
            std::printf("%-38s %8.1f %8.1f %7.2f   %8.1f %8.1f %7.2f\n", fall.c_str(), e.zeit, zwei.zeit,
                        zwei.zeit / e.zeit, e.cpu, zwei.cpu, zwei.cpu / e.cpu);
        }
    }

private:
    struct Mitte {
        double zeit = 0, cpu = 0;
    };
    std::map<std::string, Mitte> medians_;
};

}  // namespace

int main(int argc, char** argv)
{
    Speicher_Für_Fenster();
    benchmark::Initialize(&argc, argv);
    bool eigenes_format = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_format", 0) == 0) eigenes_format = true;
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (!plattform.isEmpty() && !plattform.startsWith("offscreen")) {
        std::fprintf(stderr, "dichte_bench misst auf Qts Plattform offscreen, nicht auf '%s'\n", plattform.constData());
        return 1;
    }
    Mit_Verhältnis bericht;
    if (eigenes_format)
        benchmark::RunSpecifiedBenchmarks();
    else
        benchmark::RunSpecifiedBenchmarks(&bericht);
    Jetzt().Ende();
    benchmark::Shutdown();
    return 0;
}
