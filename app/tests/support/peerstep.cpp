// Set-up step of programs whose program-wide peer is the configured cloud and
// update server: the loopback peer is started and written into the
// configuration the program starts with.
#include "peerserver.h"
#include "testmain.h"

#include "Common/Core/configinfo.h"

#include <QSettings>

namespace {

PeerServer *s_peer = nullptr;

bool startPeer()
{
    ConfigInfo::initVersionType();
    s_peer = new PeerServer;
    if (!s_peer->start())
        return false;
    QSettings settings(ConfigInfo::configFilePath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("QivraOssServer/ipaddress"), s_peer->address());
    settings.setValue(QStringLiteral("language/language"), QStringLiteral("english"));
    settings.sync();
    return settings.status() == QSettings::NoError
           && ConfigInfo::instance()->getCloudServerAddress() == s_peer->address();
}

void stopPeer()
{
    delete s_peer;
    s_peer = nullptr;
}

const bool s_added = fervistatest::addStep(fervistatest::PeerStep, &startPeer, &stopPeer);

} // namespace

PeerServer *testPeer()
{
    return s_peer;
}
