// libFuzzer target: arbitrary bytes as the radiometric frames of a live camera, decoded by
// QLiveStream's camera context in the older-protocol, Hux87+ and newer-protocol formats
// (the first byte chooses the camera, the rest is the frame). Each camera is one on
// 127.0.0.1 that answers the calibration and parameter requests the decoding makes.
#include "camera_context.h"
#include "reply_server.h"

#include "fuzzsupport.h"

#include <QDir>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int32_t kWidth = 160;
constexpr int32_t kOldHeight = 120; // the loopback camera's scene
constexpr int32_t kRowHeight = 6;   // the frames of the frame writer

void put32(std::string &out, int32_t v)
{
    out.append(reinterpret_cast<const char *>(&v), 4);
}

// A rising curve of 400 values, tenths of a degree from -20.0.
std::string curveBytes()
{
    std::string out;
    // The last value is -200 + 5 * 399 = 1795, or 179.5 degrees. 400 values of two bytes make the
    // 800 that jsonAnswer states as curve_length.
    for (int i = 0; i < 400; ++i) {
        const int16_t v = int16_t(-200 + 5 * i);
        out.append(reinterpret_cast<const char *>(&v), 2);
    }
    return out;
}

// Builds 36 bytes: the model name in eight bytes filled up with zeros, then seven 32-bit words.
// The name may have at most eight characters, and items and curves must match the records the
// caller appends.
std::string header(const char *model, int32_t height, int32_t items, int32_t curves)
{
    std::string out(8, '\0');
    std::memcpy(&out[0], model, std::strlen(model));
    for (int32_t v : {1234, 25, kWidth, height, items, curves, 777})
        put32(out, v);
    return out;
}

// Items and curves for gears 0 and 1, ranges 0 to 3 and lenses 0 and 1.
std::string oldCalibration()
{
    std::string out = header("VX412", kOldHeight, 16, 16);
    // 2 gears x 2 lenses x 4 ranges give the 16 items announced in the header.
    for (int g = 0; g < 2; ++g)
        for (int f = 0; f < 2; ++f)
            for (int d = 0; d < 4; ++d) {
                for (int32_t v : {g, f, d, 70, 0, 0, 0, 10000, 0, 0, 0, 0, 0, 0})
                    put32(out, v);
            }
    const std::string data = curveBytes();
    // The curves put the range before the lens, in the loops and in the key words alike, whereas
    // the items have the lens first. The fourth word is the curve's size in bytes, 800.
    for (int g = 0; g < 2; ++g)
        for (int d = 0; d < 4; ++d)
            for (int f = 0; f < 2; ++f) {
                for (int32_t v : {g, d, f, int32_t(data.size())})
                    put32(out, v);
                out += data;
            }
    return out;
}

// Items and curves keyed 1 to 4.
std::string huxCalibration()
{
    std::string out = header("Hux87+", kRowHeight, 4, 4);
    for (int32_t key = 1; key <= 4; ++key) {
        put32(out, key);
        // With its key an item is 34 words; after the key only the word at index 14 is non-zero.
        for (int i = 0; i < 33; ++i)
            put32(out, i == 14 ? 10000 : 0);
    }
    const std::string data = curveBytes();
    for (int32_t key = 1; key <= 4; ++key) {
        put32(out, key);
        put32(out, int32_t(data.size()));
        out += data;
    }
    return out;
}

// Compares the whole name before the first '=', so get_fix_params_efficacy is not mistaken for
// get_fix_params. A request for /x?get_device=1 yields get_device; a name not listed here has its
// query echoed after OK&.
std::string queryAnswer(const std::string &request, const std::string &calibration)
{
    const size_t q = request.find('?');
    const size_t end = request.find(' ', q == std::string::npos ? 0 : q);
    const std::string query = q == std::string::npos ? std::string() : request.substr(q + 1, end - q - 1);
    const std::string name = query.substr(0, query.find('='));
    std::string body;
    if (name == "get_device")
        body = "OK&emissMode=1&get_device=1";
    else if (name == "get_fix_params_efficacy")
        body = "OK&get_fix_params_efficacy=3";
    else if (name == "get_fix_params")
        body = "OK&get_fix_params=" + fuzzcamera::cameraEncode(calibration);
    else
        body = "OK&" + query;
    // No Content-Length is sent, so the end of the connection marks the end of the body.
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + body;
}

// Searches the entire request, body included, for a known name. An unrecognised request still gets
// retcode 0, with an empty message object.
std::string jsonAnswer(const std::string &request)
{
    std::string message = "{}";
    if (request.find("getBaseMeasureParam") != std::string::npos) {
        std::string data;
        // Unsigned, so that each byte prints as 0 to 255: the first value, -200, is FF38 and gives
        // 56,255 on a little-endian host.
        for (unsigned char c : curveBytes())
            data += (data.empty() ? "" : ",") + std::to_string(int(c));
        message = "{\"header\":{\"camera_name\":\"KAE616\",\"video_fps\":25,\"video_width\":"
                  + std::to_string(kWidth) + ",\"video_height\":" + std::to_string(kRowHeight)
                  + "},\"contents\":[{\"measure_gear\":0,\"camera_lens\":0,\"measure_range\":{\"index\":0,"
                    "\"max\":150,\"min\":-20},\"k_f\":70,\"distance\":[{\"id\":0,\"value\":0},{\"id\":1,"
                    "\"value\":10000}],\"k\":[{\"id\":0,\"value\":1}],\"b\":[{\"id\":0,\"value\":0}]}],"
                    "\"measure_curves\":[{\"gear\":0,\"lens\":0,\"tempRang\":0,\"curve_length\":800,"
                    "\"curve_data\":[" + data + "]}]}";
    } else if (request.find("getPaletteId") != std::string::npos) {
        message = "{\"palette_id\":4,\"palette_flag\":1,\"hue\":50,\"brightness\":50,\"saturability\":60}";
    } else if (request.find("getAtmosphericTransmittance") != std::string::npos) {
        message = "{\"atmosphericTransmittance\":93}";
    } else if (request.find("getOpticalTransmittance") != std::string::npos) {
        message = "{\"opticalTransmittance\":88}";
    }
    const std::string body = "{\"retcode\":0,\"retmsg\":\"success\",\"message\":" + message + "}";
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

struct Camera
{
    fuzzcamera::ReplyServer server;
    livestream::CameraContext *context = nullptr;
};

Camera cameras[3];

bool seeds(const QString &source, const QString &seeds)
{
    bool any = false;
    for (const QString &name : QDir(source).entryList({QStringLiteral("live-frame-*")}, QDir::Files))
        any = fuzz::writeSeed(seeds, name, fuzz::readBytes(source + QLatin1Char('/') + name)) || any;
    return any;
}

// The server must start first because that assigns the port handed to the context. A failure at
// either step aborts, since no input could then be decoded as intended.
void connect(Camera &camera, fuzzcamera::ReplyServer::Handler handler, const char *model)
{
    if (!camera.server.start(std::move(handler)))
        std::abort();
    camera.context = new livestream::CameraContext("127.0.0.1", model, nullptr, camera.server.port(), "12345678");
    if (!camera.context->connect())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&seeds);
    const std::string old = oldCalibration();
    const std::string hux = huxCalibration();
    // The lambdas hold copies of the calibrations, because the server threads can call them after
    // this function has returned.
    connect(cameras[0], [old](const std::string &r) { return queryAnswer(r, old); }, "");
    connect(cameras[1], [hux](const std::string &r) { return queryAnswer(r, hux); }, "");
    connect(cameras[2], jsonAnswer, "KAE616");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // A first byte of 4 selects camera 1 (4 % 3). The contexts are connected once and reused, so
    // state they keep carries over to later inputs.
    livestream::CameraContext &context = *cameras[data[0] % 3].context;
    // A one-byte input passes an empty frame. Temperatures are asked for only after a successful
    // decode on a ready context.
    if (context.decodeFrame(data + 1, size - 1) && context.ready()) {
        context.pointTemperature(1, 1, -1.0f, -1.0f, -1, -1000.0f);
        context.valueTemperature(uint16_t(size), -1.0f, -1.0f, -1, -1000.0f);
    }
    return 0;
}
