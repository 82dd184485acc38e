// Client of the older camera protocol: one plain GET query per TCP connection, the answer
// found as "OK&<name>=<value>" in the reply, binary payloads in the camera's text encoding.
// It keeps the camera's calibration (fixed parameters and curves) and its GPS record, and
// saves and loads the calibration as a local cache file.
//
// Not thread-safe: the owner runs one operation at a time.
#pragma once

#include "live_records.h"
#include "tcp_exchange.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace livestream {

#pragma pack(push, 1)
struct FixParamsHeader
{
    char model[8];       // NUL-terminated
    int32_t modelValue;  // taken over by the measurement with the model text
    int32_t frameRate;
    int32_t width;
    int32_t height;
    int32_t itemCount;
    int32_t curveCount;
    int32_t measureValue;
};

struct FixParamsItem
{
    int32_t k1, k2, k3;
    int32_t values[11];
};

// The fixed-parameter record of the "Hux87+" model; values[0] is its key.
struct HuxParamsItem
{
    int32_t values[34];
};
#pragma pack(pop)
static_assert(sizeof(FixParamsHeader) == 36 && offsetof(FixParamsHeader, measureValue) == 32, "FixParamsHeader");
static_assert(sizeof(FixParamsItem) == 56, "FixParamsItem");
static_assert(sizeof(HuxParamsItem) == 136, "HuxParamsItem");

struct FixParamsCurve
{
    int32_t k1 = 0, k2 = 0, k3 = 0;
    std::vector<uint16_t> values; // at most kMaxCurveValues
};

constexpr size_t kMaxCurveValues = 32768;
constexpr size_t kReplyBufferSize = 2000000;
constexpr size_t kGpsPayloadSize = 10000;

class OldProtocolClient
{
public:
    explicit OldProtocolClient(std::string ip, uint16_t port = kCameraPort);
    ~OldProtocolClient();
    OldProtocolClient(const OldProtocolClient &) = delete;
    OldProtocolClient &operator=(const OldProtocolClient &) = delete;

    // The request text of a query; empty when the address is not a dotted IPv4 address.
    static std::string requestText(const std::string &query, const std::string &host);

    bool getDevice();
    void getGps();
    bool setColorPalette(int palette);
    bool setShutter(int value);
    bool setFocus(int action);
    bool setReconnectRtsp();
    bool getFixParamsEfficacy(int32_t &efficacy);
    bool getFixParams();

    // 1; -1 nothing to save; -2 the file cannot be written.
    int saveFixParams(const std::string &path);
    // 1; -1 the file cannot be opened; -2 it does not begin with the magic; -3 its counts do
    // not fit its size or a curve holds more than 32768 values (nothing is kept then).
    int loadFixParams(const std::string &path);

    const FixParamsCurve *findCurve(int32_t k1, int32_t k2, int32_t k3) const;
    const FixParamsItem *findFixParam(int32_t k1, int32_t k2, int32_t k3) const;
    const HuxParamsItem *findHuxParam(int32_t key) const;
    const FixParamsHeader *fixParamsHeader() const { return header_.get(); }
    const std::vector<FixParamsItem> &fixParamsItems() const { return items_; }
    const std::vector<HuxParamsItem> &huxParamsItems() const { return huxItems_; }
    const std::vector<FixParamsCurve> &curves() const { return curves_; }
    const GpsRecord &gpsInfo() const { return gps_; }
    bool hasGps() const { return hasGps_; }

    // Bytes of the last reply.
    const std::vector<uint8_t> &lastReply() const { return reply_; }

    // Reply wait bound (5000 ms by default).
    void setReplyTimeoutMs(int ms) { limits_.replyTimeoutMs = ms; }

private:
    // One exchange; false when no reply arrived.
    bool sendQuery(const std::string &query, bool trace);
    // Offset of the value text behind the prefix; -1 when the prefix is missing or at byte 0.
    long findAnswer(const char *prefix) const;
    long numberBehind(const char *prefix, bool &found) const;
    void clearCalibration();
    void decodeFixParams(const uint8_t *data, size_t length);

    std::string ip_;
    uint16_t port_;
    ExchangeLimits limits_;
    std::vector<uint8_t> reply_;
    std::unique_ptr<FixParamsHeader> header_;
    std::vector<FixParamsItem> items_;
    std::vector<HuxParamsItem> huxItems_;
    std::vector<FixParamsCurve> curves_;
    GpsRecord gps_{};
    bool hasGps_ = false;
};

} // namespace livestream
