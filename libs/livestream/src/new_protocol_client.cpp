/*
 * Asks a camera for its settings and sends it commands as signed HTTP POST requests. Getters and
 * commands both go through post(), which signs, sends and cuts the body out of the reply, and then
 * parse(), which checks the JSON and hands on its "message" part. They share a result scale: 1 for
 * success, 0 for a reply that was refused, -1 when no whole reply came. getBaseMeasureParam() and
 * getRtspConfigInfo() keep what they read in the object, cleared at the start of a call and filled
 * at its end, so a failed call leaves them empty rather than stale.
 */
#include "new_protocol_client.h"

#include "reply_scan.h"
#include "requestsign.h"

#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace livestream {

namespace {

constexpr const char *kPathPrefix = "/api/v1/measure/";
// 16 MiB (16,777,216 bytes), handed to the exchange as its reply limit, so it covers the head as
// well as the body.
constexpr size_t kMaxReply = 16u << 20;
using replyscan::kMaxValues;
// More (id, value) pairs than any list of a parameter set fills into the measure block.
constexpr size_t kMaxPairs = 64;

// An element of "measure_curves" that can be a curve: an object with a length or data.
bool isCurveElement(const Json::Value &e)
{
    return e.isObject() && (e.isMember("curve_length") || e.isMember("curve_data"));
}

// Reads members of untrusted JSON: a missing member reads as 0 or empty text; a member (or a
// containing object) of another type clears `ok`.
struct MemberReader
{
    // Once cleared it stays cleared, so a caller can read a long run of members and test it once
    // at the end, before using any of them.
    bool ok = true;

    // The result refers into the document or to a static null, so it must not outlive the
    // document. A null object yields null without clearing `ok`, which lets reads be chained: with
    // "measure_range" missing, its "index", "max" and "min" all read as 0.
    const Json::Value &member(const Json::Value &object, const char *key)
    {
        static const Json::Value kNull;
        if (object.isNull())
            return kNull;
        if (!object.isObject()) {
            ok = false;
            return kNull;
        }
        // find() gives a null pointer for a missing key and, unlike the non-const operator[], adds
        // nothing to the object.
        const Json::Value *found = object.find(key, key + std::strlen(key));
        return found ? *found : kNull;
    }

    int32_t integer(const Json::Value &object, const char *key)
    {
        const Json::Value &v = member(object, key);
        if (v.isNull())
            return 0;
        // isInt() also asks that the number fits 32 bits: 3000000000, 2.5 and the quoted "5" all
        // clear `ok`.
        if (!v.isInt()) {
            ok = false;
            return 0;
        }
        return v.asInt();
    }

    std::string text(const Json::Value &object, const char *key)
    {
        const Json::Value &v = member(object, key);
        if (v.isNull())
            return std::string();
        if (!v.isString()) {
            ok = false;
            return std::string();
        }
        return v.asString();
    }

    // The array member, or an empty list for a missing one.
    const Json::Value &array(const Json::Value &object, const char *key)
    {
        // Static because a reference to it is returned and then iterated by the callers.
        static const Json::Value kEmpty(Json::arrayValue);
        const Json::Value &v = member(object, key);
        if (v.isNull())
            return kEmpty;
        if (!v.isArray()) {
            ok = false;
            return kEmpty;
        }
        return v;
    }

    // At most kMaxPairs pairs are kept.
    std::vector<IdValue> pairs(const Json::Value &object, const char *key)
    {
        std::vector<IdValue> out;
        for (const Json::Value &element : array(object, key)) {
            // Elements past the limit are not looked at, so a wrong type among them does not clear
            // `ok`.
            if (out.size() == kMaxPairs)
                break;
            // An element that is no object still adds a (0, 0) pair, but clears `ok`; the list
            // must not be used before `ok` has been tested.
            out.push_back({integer(element, "id"), integer(element, "value")});
        }
        return out;
    }
};

// Length of the head (through the empty line) and the announced body length (-1 when none).
bool splitHead(const std::vector<uint8_t> &reply, size_t &headLength, long long &contentLength)
{
    static const char kEnd[] = "\r\n\r\n";
    // The array holds a fifth byte, the terminating zero, so the end of the pattern is given as
    // kEnd + 4.
    const auto end = std::search(reply.begin(), reply.end(), kEnd, kEnd + 4);
    if (end == reply.end())
        return false;
    // Counts the empty line too: "HTTP/1.1 200 OK" followed directly by the empty line gives 15 +
    // 4 = 19, the offset of the first body byte.
    headLength = size_t(end - reply.begin()) + 4;
    contentLength = -1;
    std::string head(reply.begin(), reply.begin() + long(headLength));
    // Header names may come in any case. The cast to uint8_t matters: std::tolower is undefined
    // for negative values, which a plain char can hold.
    std::transform(head.begin(), head.end(), head.begin(), [](char c) { return char(std::tolower(uint8_t(c))); });
    // The leading line break ties the match to the start of a line, so "X-Content-Length:" is not
    // taken for it. The pattern is 17 characters long, hence the + 17 below.
    const size_t at = head.find("\r\ncontent-length:");
    if (at != std::string::npos) {
        const char *p = head.c_str() + at + 17;
        while (*p == ' ')
            ++p;
        long long n = 0;
        bool digits = false;
        // The bound on n stops the reading long before a long long could overflow, however many
        // digits are sent. Text that does not start with a digit, such as "-5", leaves the length
        // at -1.
        while (*p >= '0' && *p <= '9' && n < (1LL << 40)) {
            n = n * 10 + (*p++ - '0');
            digits = true;
        }
        if (digits)
            contentLength = n;
    }
    return true;
}

} // namespace

// Decodes the curve bytes as 16-bit values, low byte first. With 5 bytes to read and data {0x34,
// 0x12} the result is {0x1234, 0}: the odd fifth byte is dropped and the unsent second value is
// zero.
std::vector<uint16_t> MeasureCurve::values() const
{
    // The data area is kCurveDataSize bytes; what was not sent reads as zero.
    const size_t bytes = curve_length > 0 ? std::min(size_t(curve_length), kCurveDataSize) : 0;
    const auto byte = [this](size_t i) { return i < data.size() ? data[i] : uint8_t(0); };
    std::vector<uint16_t> out(bytes / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = uint16_t(byte(2 * i) | (byte(2 * i + 1) << 8));
    return out;
}

NewProtocolClient::NewProtocolClient(std::string ip, uint16_t port, std::string appId)
    : ip_(std::move(ip)), port_(port), appId_(appId.empty() ? requestsign::applicationId() : std::move(appId))
{
}

// Zero or a negative number selects 3000 ms. post() applies the value to connecting and to the
// reply separately.
void NewProtocolClient::setTimeoutMs(int ms) { timeoutMs_ = ms > 0 ? ms : 3000; }

// The text the signature is computed over, with the value as a quoted string: palette_id and 3
// give {"palette_id":"3"}. The member name is not escaped, so it has to be a plain one like those
// used below.
std::string NewProtocolClient::signedCommandBody(const std::string &member, int32_t value)
{
    return "{\"" + member + "\":\"" + std::to_string(value) + "\"}";
}

// The same command as it travels in the request body: palette_id=3. Both forms must be built from
// the same member and value, or the signature would cover another command.
std::string NewProtocolClient::sentCommandBody(const std::string &member, int32_t value)
{
    return member + "=" + std::to_string(value);
}

// Every failure returns with `received` false. An empty body with `received` true is a valid
// outcome, which getDeviceInfo() tells apart.
NewProtocolClient::Reply NewProtocolClient::post(const std::string &operation, const std::string &signedBody,
                                                 const std::string &sentBody) const
{
    Reply reply;
    const std::string path = kPathPrefix + operation;
    const std::string hostPort = ip_ + ":" + std::to_string(port_);
    if (!isIPv4Address(ip_)) {
        std::fprintf(stderr, "Error connecting to server, error code: %d\n", -1);
        return reply;
    }
    // Kept in one string because the signed time and the QZ-Timestamp header must be identical;
    // asking the clock twice could straddle a second.
    const std::string timestamp = std::to_string(static_cast<long long>(std::time(nullptr)));
    // Covers the path without host and port, and signedBody rather than the body that is sent.
    const std::string signature = requestsign::requestSignature(path, timestamp, appId_, signedBody);
    const std::string request = "POST " + path + " HTTP/1.1\r\nHost: " + hostPort
                                + "\r\nContent-Length: " + std::to_string(sentBody.size())
                                + "\r\nContent-Type: application/x-www-form-urlencoded\r\nQZ-AppId: " + appId_
                                + "\r\nQZ-Timestamp: " + timestamp
                                + "\r\nQZ-Algorithm: " + requestsign::kAlgorithm + "\r\nQZ-Signature: " + signature
                                + "\r\nConnection: close\r\n\r\n" + sentBody;
    std::fprintf(stderr, "Send http request %s\n", ("http://" + hostPort + path).c_str());

    ExchangeLimits limits;
    limits.connectTimeoutMs = timeoutMs_;
    limits.replyTimeoutMs = timeoutMs_;
    limits.replyLimit = kMaxReply;
    limits.chunkSize = 65536;
    limits.shutdownAfterSend = false;
    std::vector<uint8_t> bytes;
    // Tells the exchange that the announced body has arrived in full. With no Content-Length it
    // stays false, so the end of such a reply has to be found by other means.
    const auto complete = [](const std::vector<uint8_t> &received) {
        size_t head = 0;
        long long length = -1;
        return splitHead(received, head, length) && length >= 0 && received.size() - head >= size_t(length);
    };
    const ExchangeStatus status = tcpExchange(ip_, port_, request, limits, bytes, complete);
    if (status == ExchangeStatus::NoConnection || status == ExchangeStatus::SendFailed) {
        std::fprintf(stderr, "Error connecting to server, error code: %d\n", int(status));
        return reply;
    }
    size_t head = 0;
    long long length = -1;
    // splitHead() comes first as it fills `head` and `length`, used below. The HTTP status number
    // is not examined; parse() judges success by "retmsg".
    const bool haveHead = splitHead(bytes, head, length) && bytes.size() >= 5
                          && std::memcmp(bytes.data(), "HTTP/", 5) == 0;
    // A body shorter than announced counts as no reply: with 100 bytes announced and 40 received,
    // nothing is passed on.
    if (status != ExchangeStatus::Replied || !haveHead
        || (length >= 0 && bytes.size() - head < size_t(length))) {
        std::fprintf(stderr, "Server closed connection\n");
        return reply;
    }
    // Bytes beyond the announced length are dropped; without an announcement everything after the
    // head is the body.
    const size_t bodyLength = length >= 0 ? size_t(length) : bytes.size() - head;
    reply.received = true;
    reply.body.assign(bytes.begin() + long(head), bytes.begin() + long(head + bodyLength));
    return reply;
}

// Takes the reply by value because the scan works on its text before it is parsed. `curves` is
// null for callers that expect no curve data, and is written on success alone.
int NewProtocolClient::parse(Reply reply, Json::Value &message, ReplyScan *curves) const
{
    message = Json::Value();
    if (!reply.received)
        return -1;
    ReplyScan scan;
    // Has to precede the JSON parsing, so that a reply with too many values is refused before a
    // tree is built from it.
    if (!scanReply(reply.body, curves != nullptr, kMaxValues, scan)) {
        std::fprintf(stderr, "Reply refused: curve data that is no list of numbers, or more than %zu values\n",
                     kMaxValues);
        return 0;
    }
    Json::Value root;
    if (!parseReplyText(reply.body, root) || !root.isObject())
        return 0;
    MemberReader read;
    // A missing "retmsg" reads as empty text and is therefore refused like any other answer than
    // "success".
    if (read.text(root, "retmsg") != "success" || !read.ok)
        return 0;
    // demand() creates a missing member as null, so a success without "message" still returns 1
    // with a null message, whose members then read as 0 or empty text. Swapping avoids copying a
    // large tree.
    if (Json::Value *found = root.demand("message", "message" + 7))
        message.swap(*found);
    if (curves)
        *curves = std::move(scan);
    return 1;
}

int NewProtocolClient::getter(const std::string &operation, Json::Value &message, ReplyScan *curves) const
{
    return parse(post(operation, "{}", "{}"), message, curves);
}

// Returns parse()'s status; whatever "message" the camera sends back is dropped.
int NewProtocolClient::command(const std::string &operation, const std::string &member, int32_t value) const
{
    Json::Value message;
    return parse(post(operation, signedCommandBody(member, value), sentCommandBody(member, value)), message);
}

// Calls post() itself instead of getter() because it must see the raw body: a reply that arrived
// with an empty one returns -2, a result of this method alone.
int NewProtocolClient::getDeviceInfo(std::string &deviceName)
{
    deviceName.clear();
    Reply reply = post("getDeviceInfo", "{}", "{}");
    if (reply.received && reply.body.empty())
        return -2;
    Json::Value message;
    int status = parse(std::move(reply), message);
    if (status != 1)
        return status;
    MemberReader read;
    const std::string name = read.text(message, "device_name");
    if (!read.ok)
        return 0;
    deviceName = name;
    return 1;
}

// Reads into locals and stores them at the very end, so header, contents and curves always come
// from the same reply.
int NewProtocolClient::getBaseMeasureParam()
{
    header_ = VideoHeader();
    contents_.clear();
    curves_.clear();
    Json::Value message;
    ReplyScan taken;
    const int status = getter("getBaseMeasureParam", message, &taken);
    if (status != 1)
        return status;

    MemberReader read;
    VideoHeader header;
    const Json::Value &h = read.member(message, "header");
    header.cameraName = read.text(h, "camera_name");
    header.fps = read.integer(h, "video_fps");
    header.width = read.integer(h, "video_width");
    header.height = read.integer(h, "video_height");

    std::vector<MeasureContents> contents;
    // Sets past kMaxMeasureSets are ignored without failing the call.
    for (const Json::Value &e : read.array(message, "contents")) {
        if (contents.size() == kMaxMeasureSets)
            break;
        MeasureContents c;
        c.index = read.integer(e, "index");
        c.measure_gear = read.integer(e, "measure_gear");
        c.camera_lens = read.integer(e, "camera_lens");
        const Json::Value &range = read.member(e, "measure_range");
        c.range_index = read.integer(range, "index");
        c.range_max = read.integer(range, "max");
        c.range_min = read.integer(range, "min");
        c.k_f = read.integer(e, "k_f");
        c.k_j = read.integer(e, "k_j");
        c.b_r = read.integer(e, "b_r");
        c.t_k = read.integer(e, "t_k");
        c.s_delta_y16 = read.integer(e, "s_delta_y16");
        c.delta_y16 = read.integer(e, "delta_y16");
        c.drift_cold_start_temp = read.integer(e, "drift_cold_start_temp");
        c.shutter_cold_start_temp = read.integer(e, "shutter_cold_start_temp");
        c.distance = read.pairs(e, "distance");
        c.emission = read.pairs(e, "emission");
        c.k = read.pairs(e, "k");
        c.b = read.pairs(e, "b");
        contents.push_back(std::move(c));
    }

    // A camera holds at most one curve per gear, lens and range; the list ends at the first
    // element that is no curve.
    std::vector<MeasureCurve> curves;
    for (const Json::Value &e : read.array(message, "measure_curves")) {
        if (curves.size() == kMaxMeasureSets || !isCurveElement(e))
            break;
        MeasureCurve c;
        c.index = read.integer(e, "index");
        c.gear = read.integer(e, "gear");
        c.lens = read.integer(e, "lens");
        c.tempRang = read.integer(e, "tempRang");
        c.curve_length = read.integer(e, "curve_length");
        // The data was taken out of the reply before parsing: [i] stands for element i's.
        const Json::Value &data = read.array(e, "curve_data");
        // Equals the element's position in the JSON list, because each earlier element was added
        // and the first one that is no curve ends the loop.
        const size_t i = curves.size();
        if (!data.empty()) {
            if (data.size() != 1 || !data[0].isUInt() || data[0].asUInt() != i || i >= taken.curves.size()
                || !taken.curves[i].integers) {
                read.ok = false;
                break;
            }
            c.data = std::move(taken.curves[i].bytes);
        }
        curves.push_back(std::move(c));
    }
    // One member of a wrong type, even in the last curve, discards the header and contents as
    // well.
    if (!read.ok)
        return 0;
    header_ = std::move(header);
    contents_ = std::move(contents);
    curves_ = std::move(curves);
    return 1;
}

// `gps` is reset first and assigned only after all members were read, so on failure the caller
// sees a default record, never a half-filled one.
int NewProtocolClient::getGpsInfo(GpsRecord &gps)
{
    gps = GpsRecord{};
    Json::Value message;
    const int status = getter("getGpsInfo", message);
    if (status != 1)
        return status;
    MemberReader read;
    GpsRecord g;
    g.gps_enable = read.integer(message, "gps_enable");
    g.latitude_ref = read.integer(message, "latitude_ref");
    g.latitude_d = read.integer(message, "latitude_d");
    g.latitude_m = read.integer(message, "latitude_m");
    g.latitude_s = read.integer(message, "latitude_s");
    g.longitude_ref = read.integer(message, "longitude_ref");
    g.longitude_d = read.integer(message, "longitude_d");
    g.longitude_m = read.integer(message, "longitude_m");
    g.longitude_s = read.integer(message, "longitude_s");
    g.altitude_ref = read.integer(message, "altitude_ref");
    g.altitude = read.integer(message, "altitude");
    if (!read.ok)
        return 0;
    gps = g;
    return 1;
}

int NewProtocolClient::getPaletteId(CameraPaletteInfo &palette)
{
    palette = CameraPaletteInfo{};
    Json::Value message;
    const int status = getter("getPaletteId", message);
    if (status != 1)
        return status;
    MemberReader read;
    CameraPaletteInfo p;
    p.palette_id = read.integer(message, "palette_id");
    p.palette_flag = read.integer(message, "palette_flag");
    p.hue = read.integer(message, "hue");
    p.brightness = read.integer(message, "brightness");
    p.saturability = read.integer(message, "saturability");
    if (!read.ok)
        return 0;
    palette = p;
    return 1;
}

int NewProtocolClient::getRtspConfigInfo()
{
    services_.clear();
    Json::Value message;
    const int status = getter("getRtspConfigInfo", message);
    if (status != 1)
        return status;
    MemberReader read;
    std::vector<RtspService> services;
    for (const Json::Value &s : read.array(message, "service")) {
        RtspService service;
        service.channel_id = read.integer(s, "channel_id");
        for (const Json::Value &c : read.array(s, "channel_info")) {
            RtspChannel channel;
            channel.type = read.integer(c, "type");
            channel.uri = read.text(c, "uri");
            channel.ip = read.text(c, "ip");
            // Expected as JSON text: a port sent as a bare number clears `ok` and the whole list
            // is refused.
            channel.port = read.text(c, "port");
            channel.fps = read.integer(c, "fps");
            channel.transfer_type = read.integer(c, "transfer_type");
            // Channels are keyed by their type; one without a "type" member is filed under 0.
            service.channels.emplace(channel.type, channel);
        }
        services.push_back(std::move(service));
    }
    if (!read.ok)
        return 0;
    services_ = std::move(services);
    return 1;
}

namespace {

// Shared end of the two transmittance getters. `value` is -1 on failure, while a successful reply
// that lacks the key gives 0 and returns 1.
int transmittance(int status, const Json::Value &message, const char *key, int32_t &value)
{
    value = -1;
    if (status != 1)
        return status;
    MemberReader read;
    // Held in a local because integer() returns 0 for a wrong type, which must not replace the -1.
    const int32_t v = read.integer(message, key);
    if (!read.ok)
        return 0;
    value = v;
    return 1;
}

} // namespace

int NewProtocolClient::getAtmosphericTransmittance(int32_t &value)
{
    Json::Value message;
    const int status = getter("getAtmosphericTransmittance", message);
    // Called whatever the status is, since transmittance() is what sets `value` to -1 after a
    // failed request.
    return transmittance(status, message, "atmosphericTransmittance", value);
}

int NewProtocolClient::getOpticalTransmittance(int32_t &value)
{
    Json::Value message;
    const int status = getter("getOpticalTransmittance", message);
    return transmittance(status, message, "opticalTransmittance", value);
}

// The value goes out unchecked, here and in the commands below; setFocus(1) signs
// {"focus_action":"1"} and sends focus_action=1.
int NewProtocolClient::setFocus(int32_t value) { return command("setFocus", "focus_action", value); }

int NewProtocolClient::setPaletteId(int32_t value) { return command("setPaletteId", "palette_id", value); }

int NewProtocolClient::setRtspServerEnable(int32_t value)
{
    return command("setRtspServerEnable", "enable_server", value);
}

int NewProtocolClient::shutter(int32_t value) { return command("shutter", "shutter_mode", value); }

} // namespace livestream
