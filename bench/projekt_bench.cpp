// Open, recalculate and save of generated projects with 100, 1,000 and
// 10,000 sections (50 sections per line): the batch run's road.
#include "calc/Berechnung.h"
#include "common/Codepage.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "project/Katalog.h"
#include "project/Parameter.h"
#include "project/Projekt.h"
#include "project/Projekt_Fenster.h"
#include "project/Projekt_Speichern.h"
#include "project/Projekt_Oeffnen.h"
#include "project/Projektdatei.h"
#include "testing/Projekt_Generator.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

QTemporaryDir& Ordner()
{
    static QTemporaryDir dir;
    return dir;
}

void Katalog_Laden(Projekt& p)
{
    QFile f(QStringLiteral(KORVAT_SOURCE_DIR "/data/Material.txt"));
    if (f.open(QIODevice::ReadOnly)) Material_Liste_Lesen(p.Katalog, Ansi_Decode(f.readAll()));
}

// The project file with n sections, written once per size.
QString Datei(int32_t n)
{
    static std::map<int32_t, QString> dateien;
    auto it = dateien.find(n);
    if (it != dateien.end()) return it->second;
    Projekt p;
    p.Vorgabe_Parameter = Vorgabe_Eingebaut();
    Katalog_Laden(p);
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
    Projekt& projekt = dokument.projekt;
    Berechnung_Kontext kontext;
    Fenster_Ohne_Anzeige ohne_anzeige;
    std::unique_ptr<Ohne_Fenster> fenster;
    std::unique_ptr<Projekt_Umfeld> u;
    QString datei;

    Lauf(int32_t n, bool rechnen)
    {
        env.User_Name = QStringLiteral("BENCH");
        env.Program_Version = 2018.0f;
        env.Program_Version_Text = QStringLiteral("2018.0");
        projekt.Vorgabe_Parameter = Vorgabe_Eingebaut();
        Katalog_Laden(projekt);
        kontext.messages = &messages;
        kontext.fenster = &ohne_anzeige;
        fenster = rechnen ? std::make_unique<Fenster_Ohne_Anzeige_Rechnend>(kontext) : std::make_unique<Ohne_Fenster>();
        u.reset(new Projekt_Umfeld{dokument, *fenster, messages, cache, env, true, QString(), {}});
        datei = Ordner().path() + QStringLiteral("/lauf%1.Massen").arg(n);
        QFile::remove(datei);
        QFile::copy(Datei(n), datei);
    }
    ~Lauf() { Unlock_File(dokument.sperre); }

    bool Öffnen()
    {
        QString d = datei;
        return Sub_Open(*u, d, true) == Öffnen_Ergebnis::Geöffnet;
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

void BM_Berechnen(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    Lauf lauf(n, true);
    lauf.Öffnen();
    for (auto _ : state) lauf.fenster->Sub_Berechnung_V(lauf.projekt, false, false);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Speichern(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    Lauf lauf(n, true);
    lauf.Öffnen();
    for (auto _ : state) {
        if (!Sub_Save(*lauf.u, QString())) state.SkipWithError("nicht gespeichert");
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
    Lauf lauf(n, true);
    for (auto _ : state) {
        if (!lauf.Öffnen()) state.SkipWithError("nicht geöffnet");
        lauf.fenster->Sub_Berechnung_V(lauf.projekt, false, false);
        if (!Sub_Save(*lauf.u, QString())) state.SkipWithError("nicht gespeichert");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_Öffnen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Berechnen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cache_Laden)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stränge_Lesen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Datei_Text)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // "projekt_bench --schreiben <n> <file>" writes the generated project of
    // n sections (inputs only) for measuring a batch run from outside.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--schreiben")) {
        QFile::remove(args.at(3));
        return QFile::copy(Datei(args.at(2).toInt()), args.at(3)) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
