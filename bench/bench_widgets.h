#pragma once

#include <benchmark/benchmark.h>

#include "Common/Palette/loadpalettedata.h"

#include <QApplication>

#include <memory>
#include <string>

// The offscreen widget application of the page benchmarks, made on the first call (with the
// palettes loaded) under the given program name and kept until the program ends; the
// application that already runs otherwise.
inline QApplication *benchWidgetApplication(const char *programName)
{
    static int argc = 1;
    static std::string name;
    static char *argv[] = {nullptr, nullptr};
    static std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) {
        name = programName;
        argv[0] = &name[0];
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        LoadPaletteData::getInstance()->setPaletteMode(false);
        LoadPaletteData::getInstance()->loadPalettes();
    }
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

// The main of the widget benchmarks: the benchmark arguments, an offscreen QApplication for
// the runs, then the runs.
inline int runWidgetBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
