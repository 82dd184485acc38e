#pragma once

#include "Common/Palette/loadpalettedata.h"

#include <QGuiApplication>

#include <memory>

// The offscreen application and loaded palettes that the image benchmarks need;
// null when an application already exists.
inline std::unique_ptr<QGuiApplication> startBenchApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    LoadPaletteData::getInstance()->setPaletteMode(false);
    LoadPaletteData::getInstance()->loadPalettes();
    return app;
}
