#pragma once
// The main of a benchmark of windows: offscreen unless a platform is named,
// a Qt application object, then the benchmarks. fenster_speicher: the heap
// set up as the interactive program sets it up.
#include "common/Zahlenformat.h"
#include "platform/Speicher.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int Fenster_Bench_Main(int argc, char** argv, bool fenster_speicher = false)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (fenster_speicher) Speicher_Für_Fenster();
    QApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
