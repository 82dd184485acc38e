// Client of the newer camera protocol: signed HTTP POST requests to "/api/v1/measure/<op>"
// answered with JSON. Every request has its own connection, buffers and results and is bounded
// by the request time-out (3000 ms by default). Replies are untrusted: their size is bounded,
// every member is type-checked, the parameter sets and curves are bounded by what a camera
// holds and each curve keeps only the data sent, at most its data area, read from the reply's
// text in bounded pieces rather than through the parsed document.
#pragma once

#include "live_records.h"
#include "tcp_exchange.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Json {
class Value;
}
namespace replyscan {
struct ReplyScan;
}

namespace livestream {

using replyscan::ReplyScan;

struct IdValue
{
    int32_t id = 0;
    int32_t value = 0;
};

struct MeasureContents
{
    int32_t index = 0, measure_gear = 0, camera_lens = 0;
    int32_t range_index = 0, range_max = 0, range_min = 0;
    int32_t k_f = 0, k_j = 0, b_r = 0, t_k = 0, s_delta_y16 = 0, delta_y16 = 0;
    int32_t drift_cold_start_temp = 0, shutter_cold_start_temp = 0;
    std::vector<IdValue> distance, emission, k, b;
};

// A curve's data area in bytes.
constexpr size_t kCurveDataSize = 32768;
// A camera selects its parameter set and curve by gear (4 bits), lens (4 bits) and range
// (2 bits) of the frame: it cannot hold more than this many of either.
constexpr size_t kMaxMeasureSets = 16 * 16 * 4;

struct MeasureCurve
{
    int32_t index = 0, gear = 0, lens = 0, tempRang = 0, curve_length = 0;
    // The curve_data bytes sent, at most kCurveDataSize.
    std::vector<uint8_t> data;

    // curve_length / 2 little-endian values of the data area (kCurveDataSize bytes, zero
    // where nothing was sent).
    std::vector<uint16_t> values() const;
};

struct RtspChannel
{
    int32_t type = 0;
    std::string uri, ip, port;
    int32_t fps = 0, transfer_type = 0;
};

struct RtspService
{
    int32_t channel_id = 0;
    std::map<int32_t, RtspChannel> channels; // by type; the first of a type is kept
};

struct VideoHeader
{
    std::string cameraName;
    int32_t fps = 0, width = 0, height = 0;
};

class NewProtocolClient
{
public:
    // appId: the 8-digit application id (the build's by default).
    explicit NewProtocolClient(std::string ip, uint16_t port = kCameraPort, std::string appId = std::string());

    // 1 "retmsg" is "success"; 0 unparsable reply, a member of another type, or another
    // "retmsg"; -1 no reply; -2 (getDeviceInfo only) a reply with an empty body.
    int getDeviceInfo(std::string &deviceName);
    int getBaseMeasureParam();
    int getGpsInfo(GpsRecord &gps);
    int getPaletteId(CameraPaletteInfo &palette);
    int getRtspConfigInfo();
    int getAtmosphericTransmittance(int32_t &value);
    int getOpticalTransmittance(int32_t &value);
    int setFocus(int32_t value);
    int setPaletteId(int32_t value);
    int setRtspServerEnable(int32_t value);
    int shutter(int32_t value);

    const VideoHeader &videoHeader() const { return header_; }
    std::vector<MeasureContents> measureContents() const { return contents_; }
    std::vector<MeasureCurve> measureCurves() const { return curves_; }
    std::vector<RtspService> rtspServices() const { return services_; }

    // The signed text of a command: {"<member>":"<value>"}; the body sent: <member>=<value>.
    static std::string signedCommandBody(const std::string &member, int32_t value);
    static std::string sentCommandBody(const std::string &member, int32_t value);

    void setTimeoutMs(int ms);

private:
    struct Reply
    {
        bool received = false;
        std::string body;
    };
    Reply post(const std::string &operation, const std::string &signedBody, const std::string &sentBody) const;
    // Parses a reply; status 1, 0 or -1; `message` receives the "message" member and, when
    // given, `curves` the curves' data taken out of it.
    int parse(Reply reply, Json::Value &message, ReplyScan *curves = nullptr) const;
    int getter(const std::string &operation, Json::Value &message, ReplyScan *curves = nullptr) const;
    int command(const std::string &operation, const std::string &member, int32_t value) const;

    std::string ip_;
    uint16_t port_;
    std::string appId_;
    int timeoutMs_ = 3000;
    VideoHeader header_;
    std::vector<MeasureContents> contents_;
    std::vector<MeasureCurve> curves_;
    std::vector<RtspService> services_;
};

} // namespace livestream
