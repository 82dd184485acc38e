#pragma once

#include <benchmark/benchmark.h>

#include "Common/Palette/loadpalettedata.h"
#include "bench_main.h"

#include <QApplication>

// The offscreen widget application of the page benchmarks, made in main by
// runWidgetBenchmarks before the runs and destroyed when main returns; the palettes are loaded
// on the first call.
inline QApplication *benchWidgetApplication()
{
    static bool palettesLoaded = false;
    if (!palettesLoaded) {
        LoadPaletteData::getInstance()->setPaletteMode(false);
        LoadPaletteData::getInstance()->loadPalettes();
        palettesLoaded = true;
    }
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

// The main of the widget benchmarks: the benchmark arguments, an offscreen QApplication on
// main's stack (so that it goes before Qt's own teardown at exit), then the runs; 1 when a
// check failed.
inline int runWidgetBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QApplication app(appArgc, argv);
    return bench::runBenchmarks(argc, argv);
}

#define FERVISTA_WIDGET_BENCHMARK_MAIN()                                                                             \
    int main(int argc, char **argv) { return runWidgetBenchmarks(argc, argv); }
