/*
 * Runs the image tests against a temporary data folder. The folder is set before the application
 * is made and the palettes are loaded, so both already see it.
 */
#include "Common/loadpalettedata.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtGlobal>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Nothing of the tests may reach the real data folder.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QGuiApplication app(argc, argv);
    LoadPaletteData::getInstance()->setPaletteMode(false);
    LoadPaletteData::getInstance()->loadPalettes();
    return RUN_ALL_TESTS();
}
