// libFuzzer target: arbitrary bytes as a camera's reply to the newer signed protocol, sent by
// a camera on 127.0.0.1 to both clients: QLiveStream's (base measurement parameters, stream
// configuration, device, GPS and palette) and QivraVideoAnalysis's (base measurement
// parameters), and the latter's envelope and payload readers on the body alone, where the
// curves' data taken from the text must read as in the whole document.
#include "camera_http_api.h"
#include "camera_http_client.h"
#include "new_protocol_client.h"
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
    for (const QString &name : QDir(source).entryList({QStringLiteral("camera-new-*")}, QDir::Files))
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

    livestream::NewProtocolClient client("127.0.0.1", server->port(), "12345678");
    client.setTimeoutMs(2000);
    if (client.getBaseMeasureParam() == 1) {
        for (const livestream::MeasureCurve &curve : client.measureCurves())
            curve.values();
    }
    client.getRtspConfigInfo();
    std::string name;
    client.getDeviceInfo(name);
    livestream::GpsRecord gps{};
    client.getGpsInfo(gps);
    livestream::CameraPaletteInfo palette{};
    client.getPaletteId(palette);

    va::CameraHttpClient camera;
    camera.port = server->port();
    camera.setAddress("127.0.0.1");
    va::CameraBaseMeasureParam base;
    camera.getBaseMeasureParam(base);
    for (const va::CameraMeasureCurve &curve : base.curves)
        curve.area();

    const size_t head = reply.find("\r\n\r\n");
    const std::string body = head == std::string::npos ? reply : reply.substr(head + 4);
    std::string retmsg;
    Json::Value payload;
    const int whole = va::CameraHttpApi::parseReply(body, retmsg, payload);
    // The curves' data read from the text in pieces is what the whole document holds.
    Json::Value scanned;
    replyscan::ReplyScan taken;
    if (whole == 0 && va::CameraHttpApi::parseReply(body, retmsg, scanned, &taken) == 0) {
        va::CameraBaseMeasureParam fromDocument, fromText;
        va::CameraHttpApi::readBaseMeasureParam(payload, fromDocument);
        va::CameraHttpApi::readBaseMeasureParam(scanned, fromText, &taken);
        if (fromText.cameraName != fromDocument.cameraName || fromText.contents.size() != fromDocument.contents.size()
            || fromText.curves.size() != fromDocument.curves.size())
            std::abort();
        for (size_t i = 0; i < fromText.curves.size(); ++i) {
            if (fromText.curves[i].data != fromDocument.curves[i].data
                || fromText.curves[i].curveLength != fromDocument.curves[i].curveLength)
                std::abort();
        }
    }
    va::CameraModuleMeasureParam module;
    va::CameraHttpApi::readModuleMeasureParam(payload, module);
    va::CameraDeviceInfo device;
    va::CameraHttpApi::readDeviceInfo(payload, device);
    va::CameraGpsInfo position;
    va::CameraHttpApi::readGpsInfo(payload, position);
    return 0;
}
