// Test program of the help page, the manual viewer, the update check and the
// login: a temporary data folder with the settings database and English
// texts, and the loopback peer as the configured cloud and update server.

#include "helptestsupport.h"
#include "peerserver.h"

#include "Common/commonfunction.h"
#include "Common/configinfo.h"
#include "Common/translator.h"
#include "Database/databaseconnection.h"
#include "UI/MainWindow/mainwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace {
PeerServer *s_peer = nullptr;
}

PeerServer *testPeer()
{
    return s_peer;
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");

    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ConfigInfo::initVersionType();

    PeerServer peer;
    if (!peer.start())
        return 1;
    s_peer = &peer;
    {
        // The configuration the program starts with: the peer is its server.
        QSettings settings(ConfigInfo::configFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("QivraOssServer/ipaddress"), peer.address());
        settings.setValue(QStringLiteral("language/language"), QStringLiteral("english"));
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return 1;
    }
    if (ConfigInfo::instance()->getCloudServerAddress() != peer.address())
        return 1;

    Translator::instance()->loadLanguage(QStringLiteral("english"));
    MainWindow::loadFonts();
    MainWindow::loadStyleSheet();
    if (!DatabaseConnection::open())
        return 1;
    DatabaseConnection::initTables();

    const int result = RUN_ALL_TESTS();
    DatabaseConnection::closeAll();
    s_peer = nullptr;
    return result;
}
