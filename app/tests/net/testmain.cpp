#include <gtest/gtest.h>

#include <QCoreApplication>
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
    // Loopback requests never go through a proxy of the environment.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
