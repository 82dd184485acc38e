// libFuzzer target: arbitrary bytes as a camera's reply to the older query protocol, sent by a
// camera on 127.0.0.1 to both clients: QLiveStream's (device, GPS, calibration efficacy and
// calibration download) and QivraVideoAnalysis's (the GPS query), and the latter's token
// search on the bytes alone.
#include "camera_http_api.h"
#include "camera_http_client.h"
#include "old_protocol_client.h"
#include "reply_server.h"

#include "fuzzsupport.h"

#include <QDir>

#include <cstdlib>
#include <string>

namespace {

fuzzcamera::ReplyServer *server = nullptr;

bool seeds(const QString &source, const QString &seeds)
{
    bool any = false;
    for (const QString &name : QDir(source).entryList({QStringLiteral("camera-old-*")}, QDir::Files))
        any = fuzz::writeSeed(seeds, name, fuzz::readBytes(source + QLatin1Char('/') + name)) || any;
    return any;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&seeds);
    server = new fuzzcamera::ReplyServer;
    if (!server->start(nullptr))
        std::abort();
    server->setReply(std::string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string reply(reinterpret_cast<const char *>(data), size);
    server->setReply(reply);

    livestream::OldProtocolClient client("127.0.0.1", server->port());
    client.setReplyTimeoutMs(2000);
    client.getDevice();
    client.getGps();
    int32_t efficacy = 0;
    client.getFixParamsEfficacy(efficacy);
    if (client.getFixParams()) {
        client.findCurve(0, 0, 0);
        client.findFixParam(0, 0, 0);
        client.findHuxParam(1);
    }

    va::CameraHttpClient camera;
    camera.port = server->port();
    camera.setAddress("127.0.0.1");
    camera.setProtocol(1);
    va::CameraGpsInfo gps;
    camera.getGpsInfo(gps);
    uint8_t out[256];
    va::CameraHttpApi::matchReplyToken(reply, "OK&get_fix_params=", out, sizeof out, true);
    va::CameraHttpApi::matchReplyToken(reply, "OK&set_shutter=", out, sizeof out, false);
    return 0;
}
