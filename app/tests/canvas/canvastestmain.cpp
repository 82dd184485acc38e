// Test program of the canvas: a temporary data folder with the settings
// database and English texts.

#include "Common/configinfo.h"
#include "Common/translator.h"
#include "Database/databaseconnection.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());

    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ConfigInfo::initVersionType();
    Translator::instance()->loadLanguage(QStringLiteral("english"));
    if (!DatabaseConnection::open())
        return 1;
    DatabaseConnection::initTables();

    const int result = RUN_ALL_TESTS();
    DatabaseConnection::closeAll();
    return result;
}
