/*
 * Times reading INI files in three ways: loading a huge project file into an Ini_Cache, looking up
 * keys in the loaded cache, and reading one value from a small file without a cache. The huge file
 * is generated on the first call of File(), before the timed loop, and shared by the first two
 * benchmarks. While writing it, the generator notes some of its keys, which the lookups then ask
 * for. The third benchmark writes a file of its own.
 */
#include "common/Codepage.h"
#include "common/Ini.h"
#include "common/Str.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// A project file of 10 lines with 1000 sections each: 132 keys per section
// and 50 per manhole, about 1.8 million entry lines.
constexpr int Lines = 10, Sections_Per_Line = 1000, Section_Keys = 132, Manhole_Keys = 50;

struct Project_File {
    QTemporaryDir dir;
    QString path;
    std::vector<std::pair<QString, QString>> probes;  // section, key

    Project_File()
    {
        path = dir.filePath("Gross.Massen");
        QString text;
        text.reserve(60'000'000);
        // The fixed seed gives the same values and the same probes in every run, so results can be
        // compared.
        std::mt19937 rng(1610);
        auto section = [&](const QString& name, const QString& key_stem, int keys) {
            text += "\r\n[" + name + "]\r\n";
            for (int k = 1; k <= keys; ++k) {
                const QString key = key_stem + Str_Value(int32_t{k});
                text += key + "=" + Str_Value(static_cast<float>(rng() % 100000) / 7.0f) + "\r\n";
                // Notes about one key in 997, some 1,800 of the 1.8 million, in file order.
                if (rng() % 997 == 0) probes.emplace_back(name, key);
            }
        };
        text += "[File]\r\nVersion=1.0\r\n";
        for (int n = 1; n <= Lines; ++n) {
            const QString strang = "Strang_" + Str_Value(int32_t{n});
            // A line of 1000 sections has 1001 manholes, one at each end and one at every joint.
            for (int i = 1; i <= Sections_Per_Line + 1; ++i)
                section(strang + "_Schacht " + Str_Value(int32_t{i}), QString::fromUtf8("Schachttiefe_ü_"),
                        Manhole_Keys);
            for (int i = 1; i <= Sections_Per_Line; ++i)
                section(strang + "_Haltung " + Str_Value(int32_t{i}), QString::fromUtf8("Länge_"), Section_Keys);
        }
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(Ansi_Encode(text));
    }
};

Project_File& File()
{
    static Project_File file;
    return file;
}

void BM_Ini_Cache_Load(benchmark::State& state)
{
    Project_File& f = File();
    Ini_Cache cache;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.Load(f.path, Ini_Cache::Projekt));
    }
    // One pass counts 10 * (1000 * 132 + 1001 * 50) = 1,820,500 entries; kIsRate divides the total
    // by the measured time.
    state.counters["entries_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Lines *
                               (Sections_Per_Line * Section_Keys + (Sections_Per_Line + 1) * Manhole_Keys),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Ini_Cache_Load)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Ini_Cache_Read(benchmark::State& state)
{
    Project_File& f = File();
    Ini_Cache cache;
    cache.Load(f.path, Ini_Cache::Projekt);
    std::size_t i = 0;
    for (auto _ : state) {
        // The modulo starts over after the last probe; it needs at least one probe, or it would
        // divide by zero.
        const auto& p = f.probes[i++ % f.probes.size()];
        benchmark::DoNotOptimize(cache.Read(p.first, p.second, f.path, "0", Ini_Cache::Projekt));
    }
}
BENCHMARK(BM_Ini_Cache_Read);

void BM_Ini_Read_Direct_Small(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("UVO.INI");
    QFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        QByteArray b;
        for (int s = 0; s < 20; ++s) {
            b += "[Sektion" + QByteArray::number(s) + "]\r\n";
            for (int k = 0; k < 30; ++k) b += "Key" + QByteArray::number(k) + "=" + QByteArray::number(k * 3) + "\r\n";
        }
        out.write(b);
        out.close();
    }
    for (auto _ : state) {
        // The last key of the last section, with the value 87: a search from the top passes the
        // other 599 entries first.
        benchmark::DoNotOptimize(Ini_Read("Sektion19", "Key29", path, "0"));
    }
}
BENCHMARK(BM_Ini_Read_Direct_Small);

}  // namespace

BENCHMARK_MAIN();
