// Open, recalculate and save of generated projects with 100, 1,000 and
// 10,000 sections (50 sections per line): the batch run's road, in this
// process stage by stage, and whole in a fresh process per run beside a
// plain copy of the same file.
#include "calc/Berechnung.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "common/Zahlenformat.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projekt_Speichern.h"
#include "project/Projektdatei.h"
#include "testing/Projekt_Generator.h"
#include "testing/Dokument_Zugang.h"
#include "testing/Umfeld_Zugang.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <QProcessEnvironment>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

QTemporaryDir& Ordner()
{
    static QTemporaryDir dir;
    return dir;
}

// The project file with n sections, written once per size.
QString Datei(int32_t n)
{
    static std::map<int32_t, QString> dateien;
    auto it = dateien.find(n);
    if (it != dateien.end()) return it->second;
    Projekt p;
    p.Vorgabe_Parameter = Vorgabe_Eingebaut();
    Mitgelieferten_Katalog_Laden(p);
    Projekt_Erzeugen(p, {std::max(1, n / 50), n, 11, true});
    const QString pfad = Ordner().path() + QStringLiteral("/p%1.Massen").arg(n);
    p.Massen_Datei = pfad;
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(Projektdatei_Text(p, {}, QStringLiteral("2018.0")));
    return dateien[n] = pfad;
}

// Everything a batch run holds, over its own copy of the file.
struct Lauf {
    Scripted_Messages messages;
    Ini_Cache cache;
    Umgebung env;
    Projekt_Dokument dokument{QStringLiteral("BENCH")};
    Berechnung_Kontext kontext;
    Ohne_Fenster fenster;
    Umfeld_Zugang zugang{dokument, fenster, messages, cache, env, true};
    Projekt_Umfeld& u = zugang.u;
    Projekt& projekt = Bearbeiten(dokument);
    QString datei;

    Lauf(int32_t n, bool rechnen, bool batch = false)
        : Lauf(Datei(n), QStringLiteral("/lauf%1.Massen").arg(n), rechnen, batch)
    {}

    Lauf(const QString& quelle, const QString& name, bool rechnen, bool batch = false)
    {
        env.User_Name = QStringLiteral("BENCH");
        env.Program_Version = 2018.0f;
        env.Program_Version_Text = QStringLiteral("2018.0");
        projekt.Vorgabe_Parameter = Vorgabe_Eingebaut();
        Mitgelieferten_Katalog_Laden(projekt);
        kontext.messages = &messages;
        // The batch run builds no protocols; the interactive run does.
        kontext.Protokolle = !batch;
        // The open's recalculation, as the session runs it.
        if (rechnen) u.Berechnung = [this] { Sub_Berechnung_V(projekt, kontext, -1); };
        datei = Ordner().path() + name;
        QFile::remove(datei);
        QFile::copy(quelle, datei);
    }
    ~Lauf() { dokument.Sperre_Lösen(); }

    // The whole recalculation, as after an edit.
    void Berechnen() { Sub_Berechnung_V(projekt, kontext, 0); }

    bool Öffnen()
    {
        QString d = datei;
        return Sub_Open(u, d, true) == Öffnen_Ergebnis::Geöffnet;
    }
};

void BM_Öffnen(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    Lauf lauf(n, false);
    for (auto _ : state) {
        if (!lauf.Öffnen()) state.SkipWithError("nicht geöffnet");
        benchmark::DoNotOptimize(lauf.projekt.Strang_Array.size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Second argument 1: without protocols, as the batch run recalculates.
void BM_Berechnen(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    Lauf lauf(n, true, state.range(1) != 0);
    lauf.Öffnen();
    for (auto _ : state) lauf.Berechnen();
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Speichern(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    Lauf lauf(n, true);
    lauf.Öffnen();
    for (auto _ : state) {
        if (!Sub_Save(lauf.u, QString())) state.SkipWithError("nicht gespeichert");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The stages of an open and a save on their own: loading the file into the
// cache, reading the lines from it, and building the file text.
void BM_Cache_Laden(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    const QString datei = Datei(n);
    Ini_Cache cache;
    for (auto _ : state) {
        if (!cache.Load(datei, Ini_Cache::Projekt)) state.SkipWithError("nicht geladen");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Stränge_Lesen(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    const QString datei = Datei(n);
    Lauf lauf(n, false);
    lauf.cache.Load(datei, Ini_Cache::Projekt);
    const Projektdatei_Version version = Projektdatei_Version_Lesen(lauf.cache, datei);
    for (auto _ : state) {
        const Projektdatei_Plan plan = Projektdatei_Planen(lauf.cache, datei, version);
        Projektdatei_Stränge_Lesen(lauf.projekt, lauf.cache, datei, plan);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Datei_Text(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    Lauf lauf(n, true);
    lauf.Öffnen();
    for (auto _ : state) {
        const QByteArray text = Projektdatei_Text(lauf.projekt, {}, QStringLiteral("2018.0"));
        benchmark::DoNotOptimize(text.size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The whole batch run: open (with its recalculation), recalculate, save.
void BM_Batch(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    Lauf lauf(n, true, true);
    for (auto _ : state) {
        if (!lauf.Öffnen()) state.SkipWithError("nicht geöffnet");
        lauf.Berechnen();
        if (!Sub_Save(lauf.u, QString())) state.SkipWithError("nicht gespeichert");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A program run in a fresh process: its wall time and peak resident memory.
struct Prozess_Lauf {
    double sekunden = 0;
    long spitze_kb = 0;
    bool ok = false;
};

Prozess_Lauf Prozess(const std::vector<std::string>& argumente)
{
    std::vector<char*> argv;
    // argv is char** by the C convention; nothing writes into it.
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Prozess_Lauf l;
    const auto anfang = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return l;
    int status = 0;
    rusage nutzung{};
    if (wait4(pid, &status, 0, &nutzung) != pid) return l;
    l.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    l.spitze_kb = nutzung.ru_maxrss;
    l.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return l;
}

std::string Text(const QString& t) { return t.toStdString(); }

// The batch run "korvat1610 FILE -CALC" of the built program in a fresh
// process per run (page faults and heap growth included, as a user meets
// them), beside "cp" of the same file. Counters: the run's peak memory per
// section and its time as a multiple of the copy. With KORVAT_BATCH_VORHER
// naming another build of the program, that one runs beside it as well.
void BM_Batch_Prozess(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    const QString quelle = Datei(n);
    const QString ordner = Ordner().path();
    // The catalogue beside the project, where the program looks first; the
    // per-user state in a folder of its own.
    QFile::copy(QStringLiteral(KORVAT_SOURCE_DIR "/data/Material.txt"), ordner + QStringLiteral("/Material.txt"));
    qputenv("KORVAT_UVO_DIR", (ordner + QStringLiteral("/uvo")).toLocal8Bit());
    const QString arbeit = ordner + QStringLiteral("/batch%1.Massen").arg(n);
    const QString kopie = ordner + QStringLiteral("/kopie%1.Massen").arg(n);
    const QString vorher = qEnvironmentVariable("KORVAT_BATCH_VORHER");

    double batch = 0, cp = 0, alt = 0;
    long spitze = 0, spitze_alt = 0;
    auto lauf = [&](const QString& programm, double& zeit, long& rss) {
        QFile::remove(arbeit);
        QFile::remove(QString(arbeit).replace(QStringLiteral(".Massen"), QStringLiteral(".XXX")));
        QFile::copy(quelle, arbeit);
        // What the set-up wrote is on disk first: the run's own sync of its
        // file must not write the copies made for it.
        ::sync();
        const Prozess_Lauf l = Prozess({Text(programm), Text(arbeit), "-CALC"});
        if (!l.ok) state.SkipWithError("Batch-Lauf fehlgeschlagen");
        zeit += l.sekunden;
        rss = std::max(rss, l.spitze_kb);
        return l.sekunden;
    };
    for (auto _ : state) {
        QFile::remove(kopie);
        ::sync();
        const Prozess_Lauf c = Prozess({"/bin/cp", Text(quelle), Text(kopie)});
        cp += c.sekunden;
        state.SetIterationTime(lauf(QStringLiteral(KORVAT1610_EXE), batch, spitze));
        if (!vorher.isEmpty()) lauf(vorher, alt, spitze_alt);
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["Kopie_ms"] = cp * 1000.0 / static_cast<double>(state.iterations());
    state.counters["x_Kopie"] = batch / cp;
    state.counters["Spitze_je_Haltung"] = benchmark::Counter(
        static_cast<double>(spitze) * 1024.0 / n, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    if (!vorher.isEmpty()) {
        state.counters["vorher_x_Kopie"] = alt / cp;
        state.counters["vorher_Spitze_je_Haltung"] = benchmark::Counter(
            static_cast<double>(spitze_alt) * 1024.0 / n, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    }
}

// The interactive road in a fresh process: open (with the recalculation it
// runs) and one more recalculation with every protocol, as after an edit.
void BM_Interaktiv_Prozess(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    const QString quelle = Datei(n);
    const std::string selbst = Text(QCoreApplication::applicationFilePath());
    long spitze = 0;
    for (auto _ : state) {
        const Prozess_Lauf l = Prozess({selbst, "--interaktiv", Text(quelle)});
        if (!l.ok) state.SkipWithError("Lauf fehlgeschlagen");
        state.SetIterationTime(l.sekunden);
        spitze = std::max(spitze, l.spitze_kb);
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["Spitze_je_Haltung"] = benchmark::Counter(
        static_cast<double>(spitze) * 1024.0 / n, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

}  // namespace

BENCHMARK(BM_Öffnen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Berechnen)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cache_Laden)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stränge_Lesen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Datei_Text)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batch_Prozess)->Arg(10000)->Arg(50000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interaktiv_Prozess)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    // "projekt_bench --schreiben <n> <file>" writes the generated project of
    // n sections (inputs only) for measuring a batch run from outside.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--schreiben")) {
        QFile::remove(args.at(3));
        return QFile::copy(Datei(args.at(2).toInt()), args.at(3)) ? 0 : 1;
    }
    // "projekt_bench --interaktiv <file>": the child of BM_Interaktiv_Prozess.
    if (args.size() == 3 && args.at(1) == QLatin1String("--interaktiv")) {
        Lauf lauf(args.at(2), QStringLiteral("/interaktiv.Massen"), true);
        if (!lauf.Öffnen()) return 1;
        lauf.Berechnen();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
