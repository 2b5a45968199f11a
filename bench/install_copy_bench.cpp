// The CD installer's copy run over a tree shaped like the installed suite
// (a few large programs and libraries, many small data files), beside a
// plain "cp -a" of the same tree. Counters: the installer's time as a
// multiple of the copy's (target: below 1.5) and the shortest time between
// two redraws of the progress (target: at least 50 ms, so at most 20 a
// second).
#include "common/Message.h"
#include "common/Zahlenformat.h"
#include "setup/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace {

void Datei(const QString& pfad, qsizetype bytes)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    QByteArray block(1 << 16, 'k');
    for (qsizetype rest = bytes; rest > 0; rest -= block.size())
        f.write(block.constData(), std::min<qsizetype>(rest, block.size()));
}

// About 150 MB in 260 files, in the suite's folders (the medium that
// cd_abbild builds holds programs and libraries with their debugging
// information: 155 MB).
void Baum(const QString& wurzel)
{
    for (int i = 0; i < 2; ++i) Datei(wurzel + QStringLiteral("/korvat%1").arg(i), 25 << 20);
    for (int i = 0; i < 2; ++i) Datei(wurzel + QStringLiteral("/SETUP/korvat_%1").arg(i), 14 << 20);
    for (int i = 0; i < 13; ++i) Datei(wurzel + QStringLiteral("/lib/UVO_2013_%1.so").arg(i), 5 << 20);
    for (int i = 0; i < 40; ++i) Datei(wurzel + QStringLiteral("/Bilder/bild%1.svg").arg(i), 100 << 10);
    for (int i = 0; i < 200; ++i) Datei(wurzel + QStringLiteral("/Demo/Projekt%1.Massen").arg(i), 6 << 10);
    Datei(wurzel + QStringLiteral("/SETUP/korvat_setup"), 300 << 10);
    Datei(wurzel + QStringLiteral("/SETUP/Komponenten/KORVAT_V_2018_1.komp"), 600);
}

void Entfernen(const QString& pfad) { QDir(pfad).removeRecursively(); }

void BM_Installation_Gegen_cp(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString cd = dir.filePath(QStringLiteral("cd"));
    Baum(cd + QStringLiteral("/UVO_Soft"));
    const QString ziel_cp = dir.filePath(QStringLiteral("ziel_cp"));
    const QString ziel = dir.filePath(QStringLiteral("ziel"));
    Scripted_Messages messages;
    Installation_Dienste d;
    d.messages = &messages;
    d.pump = [] { QCoreApplication::processEvents(); };
    Installation model({cd, dir.filePath(QStringLiteral("temp"))}, d);
    model.Laden();
    double cp_zeit = 0, install_zeit = 0;
    int64_t zeichnungen = 0;
    QElapsedTimer uhr;
    uhr.start();
    int64_t letzte = -1, kleinster_abstand = std::numeric_limits<int64_t>::max();
    QObject::connect(&model, &Installation::Progress_Changed, [&](double) {
        const int64_t jetzt = uhr.nsecsElapsed();
        if (letzte >= 0) kleinster_abstand = std::min(kleinster_abstand, jetzt - letzte);
        letzte = jetzt;
    });
    for (auto _ : state) {
        Entfernen(ziel_cp);
        Entfernen(ziel);
        QElapsedTimer t;
        t.start();
        const int code =
            QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), cd + QStringLiteral("/UVO_Soft"), ziel_cp});
        cp_zeit += t.nsecsElapsed() / 1e9;
        if (code != 0) state.SkipWithError("cp -a");

        t.restart();
        letzte = -1;
        model.Einzelplatz();
        model.Set_Verzeichnis_Text(ziel);
        messages.Set_Rule(QStringLiteral("Speicherplatz"), Antwort::Ja);
        model.Install_Button();
        const double s = t.nsecsElapsed() / 1e9;
        install_zeit += s;
        zeichnungen += model.Zeichnungen();
        state.SetIterationTime(s);
        if (model.Fehler()) state.SkipWithError("Installation unvollständig");
    }
    state.counters["cp_a_s"] = benchmark::Counter(cp_zeit / static_cast<double>(state.iterations()));
    state.counters["Verhaeltnis"] = benchmark::Counter(install_zeit / cp_zeit);
    state.counters["Zeichnungen"] =
        benchmark::Counter(static_cast<double>(zeichnungen) / static_cast<double>(state.iterations()));
    state.counters["kleinster_Abstand_ms"] = benchmark::Counter(
        kleinster_abstand == std::numeric_limits<int64_t>::max() ? 0.0 : static_cast<double>(kleinster_abstand) / 1e6);
    Entfernen(ziel_cp);
    Entfernen(ziel);
}
BENCHMARK(BM_Installation_Gegen_cp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
