// The newer camera protocol against the loopback HTTP peer (tests/peers/http_peer.py), which
// checks every signature itself: request bodies and headers, statuses, and the replies
// parsed into the client's records.
#include "new_protocol_client.h"

#include "json_helpers.h"
#include "peer_process.h"

#include <gtest/gtest.h>
#include <peakmemory.h>
#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace livestream;

namespace {

// Shared by the peer process and the clients, so that both sign under the same id.
// SignedJsonSentForm makes one client with another id to see its requests refused.
const char *const kAppId = "12345678";

// Gathers six bits a character and gives out a byte as soon as eight are waiting. The first
// character outside the alphabet, such as the '=' padding, ends the text; leftover bits are
// dropped. For "e30=" the values are 30, 55 and 52: after two characters value is 1975, and 1975
// >> 4 is 123, '{'; the third gives '}'.
std::string base64Decode(const std::string &text)
{
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0, value = 0;
    for (char c : text) {
        const size_t at = kAlphabet.find(c);
        if (at == std::string::npos)
            break;
        // At most six bits wait from earlier characters, so only the low twelve matter here. The
        // mask drops bits already given out; without it value would overflow int on a long body.
        value = ((value << 6) | int(at)) & 0xFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char((value >> bits) & 0xFF));
        }
    }
    return out;
}

// A peer process with the temporary directory it is started on, plus the control requests that
// steer it. Replies are set up over HTTP under /_peer/, the same port the client calls, so start()
// must have succeeded before the other methods are of use; each test asserts that first.
struct HttpPeer
{
    // Declared before the process so that it is destroyed after it: the directory handed over by
    // --files outlives the PeerProcess object.
    TempDir dir;
    PeerProcess peer;

    bool start() { return peer.start("http_peer.py", {"--files", dir.path(), "--app-id", kAppId}); }
    uint16_t port() const { return peer.port(); }
    // The object is keyed by operation name, each entry being the message for that operation.
    // Tests that change one entry send the whole object again.
    void setLive(const Json::Value &live)
    {
        Json::Value state;
        state["live"] = live;
        httpRequest(port(), "POST", "/_peer/state", jsonText(state));
    }
    // Takes the bare operation name and adds the path prefix itself. The body travels as a JSON
    // string inside the control request, so it can be empty, broken JSON or hold a NUL and still
    // reach the peer as given.
    void canned(const std::string &operation, const std::string &body)
    {
        Json::Value c;
        c["path"] = "/api/v1/measure/" + operation;
        c["status"] = 200;
        c["body"] = body;
        httpRequest(port(), "POST", "/_peer/canned", jsonText(c));
    }
    // Unlike canned(), this takes the full path, or "*" as the time-out test does. An empty mode
    // is sent when a test is done with a fault and goes on to other replies.
    void fault(const std::string &path, const std::string &mode)
    {
        Json::Value f;
        f["path"] = path;
        f["mode"] = mode;
        httpRequest(port(), "POST", "/_peer/fault", jsonText(f));
    }
    Json::Value requests() { return parseJson(httpRequest(port(), "GET", "/_peer/requests")); }
    void reset() { httpRequest(port(), "POST", "/_peer/reset"); }
};

// Returns the first pair whose name matches exactly, case included. A header that was not sent
// gives an empty string, so callers must compare with a value or a length to notice its absence.
std::string header(const Json::Value &request, const std::string &name)
{
    for (const Json::Value &pair : request["headers"]) {
        if (pair[0].asString() == name)
            return pair[1].asString();
    }
    return std::string();
}

} // namespace

// Each row makes one call, then reads back what the peer recorded. The body on the wire is base64
// text; decoded, it is name=value for the setters and "{}" for the getters, while the returned
// status tells whether the signature was accepted.
TEST(NewProtocolCommands, SignedJsonSentForm)
{
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    NewProtocolClient client("127.0.0.1", peer.port(), kAppId);
    struct Case {
        const char *operation;
        std::function<int()> call;
        const char *sent;
    };
    // The lambdas hold the client by reference and return its status, so calls with different
    // arguments and outputs fit one table. The getters' outputs are local to the lambda, as only
    // the request matters here.
    const Case cases[] = {
        {"setFocus", [&] { return client.setFocus(-1); }, "focus_action=-1"},
        {"setFocus", [&] { return client.setFocus(2); }, "focus_action=2"},
        {"setPaletteId", [&] { return client.setPaletteId(7); }, "palette_id=7"},
        {"setRtspServerEnable", [&] { return client.setRtspServerEnable(2); }, "enable_server=2"},
        {"shutter", [&] { return client.shutter(0); }, "shutter_mode=0"},
        {"getDeviceInfo", [&] { std::string name; return client.getDeviceInfo(name); }, "{}"},
        {"getPaletteId", [&] { CameraPaletteInfo p; return client.getPaletteId(p); }, "{}"},
    };
    for (const Case &c : cases) {
        // Empties the record of requests, so the single entry expected below belongs to this row
        // and not to an earlier one.
        peer.reset();
        // 1: the peer found the signature right for the JSON text of the command.
        EXPECT_EQ(c.call(), 1) << c.operation << " " << c.sent;
        const Json::Value requests = peer.requests();
        // Must stop the test on failure, since requests[0] is read next.
        ASSERT_EQ(requests.size(), 1u) << c.operation;
        const Json::Value &r = requests[0];
        EXPECT_EQ(r["method"].asString(), "POST");
        EXPECT_EQ(r["path"].asString(), std::string("/api/v1/measure/") + c.operation);
        EXPECT_EQ(base64Decode(r["body"].asString()), c.sent) << c.operation;
        EXPECT_EQ(header(r, "Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(header(r, "QZ-AppId"), kAppId);
        EXPECT_EQ(header(r, "QZ-Algorithm"), "QZ-Algorithm-Sha256");
        // A SHA-256 digest is 32 bytes, which makes 64 hexadecimal digits. Whether the digits are
        // right is judged by the peer and shows in the status above.
        EXPECT_EQ(header(r, "QZ-Signature").size(), 64u);
        const std::string stamp = header(r, "QZ-Timestamp");
        // Also true of an empty string, so a missing header is caught only by the length checks
        // that follow. Those two bounds together allow exactly ten digits; a present-day stamp in
        // milliseconds has thirteen.
        EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos) << stamp;
        EXPECT_GE(stamp.size(), 10u) << "seconds, not milliseconds: " << stamp;
        EXPECT_LE(stamp.size(), 10u) << "seconds, not milliseconds: " << stamp;
    }
    // Another application id: the peer refuses the signature.
    NewProtocolClient stranger("127.0.0.1", peer.port(), "87654321");
    EXPECT_EQ(stranger.setFocus(1), 0);
    std::string name;
    // A refused request must leave the output empty as well as give status 0.
    EXPECT_EQ(stranger.getDeviceInfo(name), 0);
    EXPECT_EQ(name, "");
}

// Status 1 needs "retmsg" to be exactly the string "success"; near misses, other types and text
// that is no JSON give 0. An empty body is told apart only by getDeviceInfo, which gives -2 where
// getPaletteId gives 0. A good "retmsg" is not enough either: a message of the wrong type still
// gives 0.
TEST(NewProtocolReplies, StatusOfUnusualReplies)
{
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    NewProtocolClient client("127.0.0.1", peer.port(), kAppId);
    struct Case {
        const char *what;
        const char *operation;
        const char *body;
        int status;
    };
    const Case cases[] = {
        {"capital S", "shutter", R"({"retmsg":"Success"})", 0},
        {"trailing space", "shutter", R"({"retmsg":"success "})", 0},
        {"number", "shutter", R"({"retmsg":1})", 0},
        {"not JSON", "shutter", "<html>busy</html>", 0},
        {"array", "shutter", R"(["success"])", 0},
        {"missing retmsg", "shutter", R"({"message":{}})", 0},
        {"empty body, device info", "getDeviceInfo", "", -2},
        {"empty body, palette", "getPaletteId", "", 0},
        {"success", "shutter", R"({"retmsg":"success"})", 1},
        {"name of another type", "getDeviceInfo", R"({"retmsg":"success","message":{"device_name":5}})", 0},
        {"message of another type", "getPaletteId", R"({"retmsg":"success","message":[1]})", 0},
    };
    for (const Case &c : cases) {
        peer.canned(c.operation, c.body);
        // No row expects 99, so a status that was not assigned fails the comparison.
        int status = 99;
        const std::string op = c.operation;
        if (op == "shutter") {
            status = client.shutter(1);
        } else if (op == "getDeviceInfo") {
            // Starts non-empty to show that the call clears its output when it fails, instead of
            // leaving the caller's old value.
            std::string name = "old";
            status = client.getDeviceInfo(name);
            EXPECT_EQ(name, "") << c.what;
        } else {
            // Filled with ones for the same reason: a palette_id of 0 afterwards can only come
            // from the call.
            CameraPaletteInfo palette{1, 1, 1, 1, 1};
            status = client.getPaletteId(palette);
            EXPECT_EQ(palette.palette_id, 0) << c.what;
        }
        EXPECT_EQ(status, c.status) << c.what;
    }
}

TEST(NewProtocolReplies, NoReplyGivesMinusOne)
{
    // A refused connection and a camera that does not answer within the time-out.
    HttpPeer gone;
    ASSERT_TRUE(gone.start());
    // Read while the peer still runs; once it has stopped, the number stands for a port that
    // refuses connections.
    const uint16_t closedPort = gone.port();
    gone.peer.stop();
    HttpPeer slow;
    ASSERT_TRUE(slow.start());
    slow.fault("*", "slow");
    for (uint16_t port : {closedPort, slow.port()}) {
        NewProtocolClient client("127.0.0.1", port, kAppId);
        // The outputs start at 5, so the -1 expected in them below shows that a failed call writes
        // -1 there besides returning it.
        int32_t atmospheric = 5, optical = 5;
        EXPECT_EQ(client.getAtmosphericTransmittance(atmospheric), -1);
        EXPECT_EQ(atmospheric, -1);
        EXPECT_EQ(client.getOpticalTransmittance(optical), -1);
        EXPECT_EQ(optical, -1);
        // Only the refused connection runs the remaining calls, as it fails at once. Against the
        // slow peer each of them would wait out another time-out.
        if (port == closedPort) {
            std::string name;
            EXPECT_EQ(client.getDeviceInfo(name), -1);
            EXPECT_EQ(client.setFocus(1), -1);
            EXPECT_EQ(client.getBaseMeasureParam(), -1);
            EXPECT_EQ(client.getRtspConfigInfo(), -1);
            GpsRecord gps{};
            EXPECT_EQ(client.getGpsInfo(gps), -1);
        }
    }
    // An address that is not a dotted IPv4 address is never sent.
    NewProtocolClient bad("127.0.0.1:80/x?", 80, kAppId);
    EXPECT_EQ(bad.shutter(1), -1);
}

namespace {

// Builds a message with one parameter set and one curve. curveElements sets how many data elements
// are sent and leaves curve_length at 6, so a caller can make the two disagree.
Json::Value baseMeasureMessage(int curveElements)
{
    Json::Value m;
    m["header"]["camera_name"] = "KAE616";
    m["header"]["video_fps"] = 25;
    m["header"]["video_width"] = 640;
    m["header"]["video_height"] = 480;
    Json::Value c;
    c["index"] = 0;
    c["measure_gear"] = 1;
    c["camera_lens"] = 2;
    c["measure_range"]["index"] = 3;
    c["measure_range"]["max"] = 150;
    c["measure_range"]["min"] = -20;
    c["k_f"] = 11;
    c["shutter_cold_start_temp"] = 99;
    c["distance"] = idValueList({1, 2, 3});
    c["emission"] = idValueList({4});
    c["k"] = idValueList({5, 6});
    c["b"] = idValueList({7, 8});
    m["contents"].append(c);
    Json::Value curve;
    curve["index"] = 0;
    curve["gear"] = 1;
    curve["lens"] = 2;
    curve["tempRang"] = 3;
    // A length in bytes: values() joins two bytes to one number, so 6 gives three values however
    // many elements follow.
    curve["curve_length"] = 6;
    for (int i = 0; i < curveElements; ++i)
        curve["curve_data"].append(i == 0 ? 300 : (i % 7));
    m["measure_curves"].append(curve);
    return m;
}

} // namespace

TEST(NewProtocolReplies, BaseMeasureParametersAndServices)
{
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    Json::Value live;
    // More elements than the 32768 bytes a curve keeps, so the cut is tested together with the
    // ordinary fields.
    live["getBaseMeasureParam"] = baseMeasureMessage(40000);
    Json::Value service;
    service["channel_id"] = 4;
    Json::Value first, second, other;
    first["type"] = 0;
    first["uri"] = "/streamid=3";
    first["port"] = "8554";
    first["transfer_type"] = 1;
    second["type"] = 0;
    second["uri"] = "/second";
    second["transfer_type"] = 0;
    other["type"] = 1;
    other["uri"] = "/video";
    // Two of the three channels share type 0. The client keys channels by type, so two remain
    // below, and for type 0 the first one sent wins over "/second".
    service["channel_info"].append(first);
    service["channel_info"].append(second);
    service["channel_info"].append(other);
    live["getRtspConfigInfo"]["service"].append(service);
    live["getGpsInfo"]["gps_enable"] = 1;
    live["getGpsInfo"]["altitude"] = 12345;
    live["getPaletteId"]["palette_id"] = 4;
    live["getPaletteId"]["palette_flag"] = 1;
    live["getPaletteId"]["saturability"] = 60;
    live["getAtmosphericTransmittance"]["atmosphericTransmittance"] = 93;
    live["getOpticalTransmittance"]["opticalTransmittance"] = 88;
    peer.setLive(live);

    NewProtocolClient client("127.0.0.1", peer.port(), kAppId);
    ASSERT_EQ(client.getBaseMeasureParam(), 1);
    EXPECT_EQ(client.videoHeader().cameraName, "KAE616");
    EXPECT_EQ(client.videoHeader().fps, 25);
    EXPECT_EQ(client.videoHeader().height, 480);
    ASSERT_EQ(client.measureContents().size(), 1u);
    // A copy, so the checks below do not depend on the client's own records, which later requests
    // replace.
    const MeasureContents c = client.measureContents()[0];
    EXPECT_EQ(c.range_index, 3);
    EXPECT_EQ(c.range_min, -20);
    EXPECT_EQ(c.shutter_cold_start_temp, 99);
    ASSERT_EQ(c.distance.size(), 3u);
    EXPECT_EQ(c.distance[2].value, 3);
    EXPECT_EQ(c.b[1].value, 8);
    ASSERT_EQ(client.measureCurves().size(), 1u);
    const MeasureCurve curve = client.measureCurves()[0];
    // 40000 elements: the first 32768 kept, each cut to a byte (300 -> 44).
    ASSERT_EQ(curve.data.size(), 32768u);
    EXPECT_EQ(curve.data[0], 44);
    // 32767 is 7 * 4681, so the last byte kept is 0.
    EXPECT_EQ(curve.data[32767], 32767 % 7);
    // Bytes pair up low byte first: 44 and 1 give 44 + 256 = 300, then 2 and 3 give 770, and 4 and
    // 5 give 1284. curve_length stops it at three values although 32768 bytes are held.
    EXPECT_EQ(curve.values(), (std::vector<uint16_t>{uint16_t(44 | (1 << 8)), uint16_t(2 | (3 << 8)),
                                                     uint16_t(4 | (5 << 8))}));

    ASSERT_EQ(client.getRtspConfigInfo(), 1);
    ASSERT_EQ(client.rtspServices().size(), 1u);
    const RtspService s = client.rtspServices()[0];
    EXPECT_EQ(s.channel_id, 4);
    ASSERT_EQ(s.channels.size(), 2u);
    EXPECT_EQ(s.channels.at(0).uri, "/streamid=3"); // the first of type 0
    EXPECT_EQ(s.channels.at(0).transfer_type, 1);
    EXPECT_EQ(s.channels.at(0).port, "8554");

    GpsRecord gps{};
    ASSERT_EQ(client.getGpsInfo(gps), 1);
    EXPECT_EQ(gps.gps_enable, 1);
    EXPECT_EQ(gps.altitude, 12345);
    CameraPaletteInfo palette{};
    ASSERT_EQ(client.getPaletteId(palette), 1);
    EXPECT_EQ(palette.palette_id, 4);
    EXPECT_EQ(palette.saturability, 60);
    int32_t atmospheric = 0, optical = 0;
    EXPECT_EQ(client.getAtmosphericTransmittance(atmospheric), 1);
    EXPECT_EQ(atmospheric, 93);
    EXPECT_EQ(client.getOpticalTransmittance(optical), 1);
    EXPECT_EQ(optical, 88);

    // A failed request after a successful one leaves nothing behind.
    peer.fault("/api/v1/measure/getBaseMeasureParam", "wrong_message");
    EXPECT_EQ(client.getBaseMeasureParam(), 0);
    EXPECT_TRUE(client.measureContents().empty());
    EXPECT_TRUE(client.measureCurves().empty());
    EXPECT_EQ(client.videoHeader().cameraName, "");
    EXPECT_EQ(client.videoHeader().width, 0);

    // A member of another type: status 0, nothing kept.
    peer.fault("/api/v1/measure/getBaseMeasureParam", "");
    Json::Value bad = baseMeasureMessage(4);
    // A number sent as text is refused, not converted, and the refusal covers the whole reply: the
    // valid curve in it is dropped too.
    bad["header"]["video_fps"] = "25";
    live["getBaseMeasureParam"] = bad;
    peer.setLive(live);
    EXPECT_EQ(client.getBaseMeasureParam(), 0);
    EXPECT_TRUE(client.measureCurves().empty());
    // Built afresh so that video_fps is a number again and the one bad data element is the only
    // reason for status 0.
    bad = baseMeasureMessage(4);
    bad["measure_curves"][0]["curve_data"][1] = "x";
    live["getBaseMeasureParam"] = bad;
    peer.setLive(live);
    EXPECT_EQ(client.getBaseMeasureParam(), 0);
}

// values() counts from curve_length, not from the bytes held, and this curve holds none. A
// negative or zero length gives no values; 70000 is cut to the 32768-byte data area, which makes
// 16384 values of two bytes.
TEST(NewProtocolReplies, CurveLengthStaysInsideTheDataArea)
{
    MeasureCurve curve;
    for (int32_t length : {-4, 0, 70000}) {
        curve.curve_length = length;
        EXPECT_EQ(curve.values().size(), length > 0 ? 16384u : 0u) << length;
    }
}

namespace {



// "[e,e,...,e]" with count copies of the element text.
std::string repeated(const std::string &element, size_t count)
{
    std::string text = "[";
    // Room for each element with a comma, plus the brackets; one more than needed, as the first
    // element has no comma. Three "{}" reserve 11 and take 10. This keeps texts of several
    // megabytes from being moved while they grow.
    text.reserve(count * (element.size() + 1) + 2);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += element;
    }
    return text + "]";
}

// The announced length and the number of elements sent are separate, so a curve can claim more
// than it delivers: curveElement(1, 32768, 4) announces a full area but sends only [0,1,2,3].
std::string curveElement(int gear, int length, int dataCount)
{
    std::string data = "[";
    for (int i = 0; i < dataCount; ++i)
        data += (i > 0 ? "," : "") + std::to_string(i % 256);
    return "{\"gear\":" + std::to_string(gear) + ",\"curve_length\":" + std::to_string(length)
           + ",\"curve_data\":" + data + "]}";
}

} // namespace

// Replies no camera sends: the client keeps what a camera can hold, each curve sized by the
// data sent, and its memory and time stay bounded.
TEST(NewProtocolReplies, HostileBaseMeasureReplies)
{
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    const std::string kCurve = curveElement(1, 32768, 4);
    struct Case
    {
        const char *name;
        std::string curves; // the "measure_curves" array
        std::string contents; // the "contents" array
        // How many entries are expected to be kept, not how many are sent: both lists stop at
        // 1024.
        size_t curveCount, contentCount;
        size_t dataBytes; // of every kept curve
        // In KiB, so 128 * 1024 allows 128 MiB.
        long growthLimitKb;
        // The reply's size is the point, not its speed: moving 16 MiB within the camera's 3 s
        // depends on the machine, so the case waits longer.
        int timeoutMs = 3000;
    };
    const Case cases[] = {
        // 60,000 empty elements (about 180 KB): no curve at all.
        {"empty elements", repeated("{}", 60000), "[]", 0, 0, 0, 128 * 1024},
        // 60,000 curves announcing a full data area but sending none: 1024 kept, no data held.
        {"lengths without data", repeated("{\"curve_length\":32768}", 60000), "[]", 1024, 0, 0, 128 * 1024},
        {"more curves than a camera holds", repeated(kCurve, 3000), "[]", 1024, 0, 4, 128 * 1024},
        // The list ends at the first element that is no curve.
        {"a number after two curves", "[" + kCurve + "," + kCurve + ",7," + kCurve + "]", "[]", 2, 0, 4,
         16 * 1024},
        {"null after one curve", "[" + kCurve + ",null," + kCurve + "]", "[]", 1, 0, 4, 16 * 1024},
        {"60,000 parameter sets", "[]", repeated("{}", 60000), 0, 1024, 0, 128 * 1024},
        // 200,000 data elements: the first 32768 kept.
        {"one curve of 200,000 elements", "[{\"curve_length\":100,\"curve_data\":" + repeated("1", 200000) + "}]",
         "[]", 1, 0, 32768, 256 * 1024},
        // 8.3 million data elements, the reply just below its 16 MiB limit: read in pieces, not
        // as a document (which took about 1.5 GB for it).
        {"a curve at the reply limit", "[{\"curve_length\":32768,\"curve_data\":" + repeated("0", 8300000) + "}]",
         "[]", 1, 0, 32768, 128 * 1024, 60000},
    };
    // One client serves all rows, so each reply must also replace what the one before left: the
    // row of parameter sets expects no curves although earlier rows kept some.
    NewProtocolClient client("127.0.0.1", peer.port(), kAppId);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row, as the last one waits 60 s and the others 3 s.
        client.setTimeoutMs(c.timeoutMs);
        // The camera name is sent in each reply, so the check on it below shows that the header is
        // still read when the lists beside it are cut short.
        const std::string body = "{\"retmsg\":\"success\",\"message\":{\"header\":{\"camera_name\":\"KAE616\"},"
                                 "\"contents\":" + c.contents + ",\"measure_curves\":" + c.curves + "}}";
        // Handed to the peer before the clock and the memory measurement start, so that neither
        // counts this upload.
        peer.canned("getBaseMeasureParam", body);
        int status = -9;
        const auto start = std::chrono::steady_clock::now();
        const long growth = peakmemory::peakGrowthKb([&] { status = client.getBaseMeasureParam(); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(status, 1);
        EXPECT_EQ(client.videoHeader().cameraName, "KAE616");
        const std::vector<MeasureCurve> curves = client.measureCurves();
        ASSERT_EQ(curves.size(), c.curveCount);
        EXPECT_EQ(client.measureContents().size(), c.contentCount);
        for (const MeasureCurve &curve : curves)
            ASSERT_EQ(curve.data.size(), c.dataBytes);
        std::printf("%s: peak growth %ld KiB in %.2f s\n", c.name, growth, seconds);
        // Without this lower bound a negative result would pass the limit below.
        EXPECT_GE(growth, 0);
        EXPECT_LT(growth, c.growthLimitKb);
        // The request time-out plus a margin for a loaded machine.
        EXPECT_LT(seconds, c.timeoutMs / 1000.0 + 20.0);
    }
}

// A curve keeps the bytes sent; the rest of its length reads as the zeroed data area.
TEST(NewProtocolReplies, CurveValuesBeyondTheDataSentAreZero)
{
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    peer.canned("getBaseMeasureParam",
                "{\"retmsg\":\"success\",\"message\":{\"measure_curves\":[" + curveElement(3, 10, 3) + "]}}");
    NewProtocolClient client("127.0.0.1", peer.port(), kAppId);
    ASSERT_EQ(client.getBaseMeasureParam(), 1);
    ASSERT_EQ(client.measureCurves().size(), 1u);
    const MeasureCurve curve = client.measureCurves()[0];
    EXPECT_EQ(curve.gear, 3);
    EXPECT_EQ(curve.data.size(), 3u);
    // The bytes held are 0, 1 and 2. The first pair gives 0 + 256 = 256, the second pairs 2 with a
    // missing byte read as 0, and the announced length of 10 makes five values in all.
    EXPECT_EQ(curve.values(), (std::vector<uint16_t>{uint16_t(0 | (1 << 8)), 2, 0, 0, 0}));
}

// The curves' data is read from the reply's text, not from the parsed document: what it keeps
// is what the JSON says, whatever the spacing, comments, escapes or repeated keys.
TEST(NewProtocolReplies, CurveDataReadAsTheJsonSaysIt)
{
    HttpPeer peer;
    ASSERT_TRUE(peer.start());
    NewProtocolClient client("127.0.0.1", peer.port(), kAppId);
    using Bytes = std::vector<uint8_t>;
    // The two closing braces end the message and then the whole body, whose opening brace is put
    // in front by the loop below. Rows that write their own text must close both as well.
    const auto curves = [](const std::string &list) { return "\"message\":{\"measure_curves\":" + list + "}}"; };
    // Announces a length of 8 whatever the data holds. The rows expect as many bytes as were sent,
    // from none to 32768, so the length plays no part in what is kept.
    const auto oneCurve = [&](const std::string &data) {
        return curves("[{\"curve_length\":8,\"curve_data\":" + data + "}]");
    };
    const std::string zeros = repeated("0", 32768); // a full data area
    // The closing bracket is taken off so that a row can add elements after a full area and close
    // the list itself; pieceOpen does the same for one piece.
    const std::string fullArea = zeros.substr(0, zeros.size() - 1);
    const std::string piece = repeated("1", 4096); // as many elements as the client parses at a time
    const std::string pieceOpen = piece.substr(0, piece.size() - 1);
    struct Case
    {
        const char *name;
        std::string rest; // the body after {"retmsg":"success",
        int status;
        // An empty list means that no curve is kept, as for each reply with status 0. A list with
        // one empty entry, {{}}, means a curve that is kept but has no data.
        std::vector<Bytes> data; // of each curve kept
    };
    const Case cases[] = {
        {"comments and spaces", oneCurve("[ 1 /* a, ] b */ , 2 // c, ]\n , 3\r\n]"), 1, {{1, 2, 3}}},
        {"trailing comma", oneCurve("[1,2,]"), 1, {{1, 2}}},
        {"a missing element", oneCurve("[1,,2]"), 0, {}},
        {"numbers cut to a byte", oneCurve("[1.0,2e1,-1,300,256]"), 1, {{1, 20, 255, 44, 0}}},
        {"a fraction", oneCurve("[1,1.5]"), 0, {}},
        {"text", oneCurve("[\"1\"]"), 0, {}},
        {"true", oneCurve("[true]"), 0, {}},
        {"null element", oneCurve("[null]"), 0, {}},
        {"a list in the data", oneCurve("[1,[2]]"), 0, {}},
        {"an object in the data", oneCurve("[{}]"), 0, {}},
        {"unterminated", oneCurve("[1,2"), 0, {}},
        {"a number out of range", oneCurve("[1e400]"), 0, {}},
        {"empty data", oneCurve("[ ]"), 1, {{}}},
        // A comment alone in a list, or after its trailing comma, is no JSON to the parser.
        {"a comment in empty data", oneCurve("[ /* none */ ]"), 0, {}},
        {"a comment after a trailing comma", oneCurve("[1,/* none */]"), 0, {}},
        {"null data", oneCurve("null"), 1, {{}}},
        {"data of another type", oneCurve("5"), 0, {}},
        {"escaped key", curves("[{\"curve\\u005fdata\":[7,8]}]"), 1, {{7, 8}}},
        {"a similar key", curves("[{\"curve_data \":[7,8],\"curve_length\":2}]"), 1, {{}}},
        {"repeated key, the last counts", curves("[{\"curve_data\":[1,2],\"curve_data\":[3]}]"), 1, {{3}}},
        {"repeated key, then null", curves("[{\"curve_data\":[1,2],\"curve_data\":null}]"), 1, {{}}},
        {"repeated key, then a number", curves("[{\"curve_data\":[1],\"curve_data\":5}]"), 0, {}},
        {"repeated list, the last counts",
         "\"message\":{\"measure_curves\":[{\"curve_data\":[1]},{\"curve_data\":[2]}],"
         "\"measure_curves\":[{\"curve_data\":[9]}]}}",
         1, {{9}}},
        {"repeated message, the last counts",
         "\"message\":{\"measure_curves\":[{\"curve_data\":[1]},{\"curve_data\":[2]}]},"
         "\"message\":{\"measure_curves\":[{\"curve_data\":[5]},{\"curve_data\":[6,7]}]}}",
         1, {{5}, {6, 7}}},
        {"data elsewhere is no curve's",
         "\"message\":{\"header\":{\"curve_data\":[1,2]},\"measure_curves\":[{\"curve_data\":[4]}]}}", 1,
         {{4}}},
        // Beyond the data area elements are not kept, but the reply must still be JSON.
        {"text beyond the data area", oneCurve(fullArea + ",\"],[{\\\"x\",\"/*\"]"), 1, {Bytes(32768, 0)}},
        {"a bad number beyond the data area", oneCurve(fullArea + ",1e400]"), 0, {}},
        {"a list beyond the data area", oneCurve(fullArea + ",[1]]"), 0, {}},
        // Where one piece ends and the next starts.
        {"trailing comma after a piece", oneCurve(pieceOpen + ",]"), 1, {Bytes(4096, 1)}},
        {"a missing element after a piece", oneCurve(pieceOpen + ",,1]"), 0, {}},
        {"two pieces and a bit", oneCurve(pieceOpen + "," + piece.substr(1, piece.size() - 2) + ",5]"), 1,
         {[] { Bytes b(8193, 1); b.back() = 5; return b; }()}},
        {"byte-order mark", "", 1, {{1}}}, // the body is given below
        {"a NUL between values", "\"message\":{\"x\":0" + std::string(1, '\0') + ",\"measure_curves\":[]}}", 0, {}},
        {"nested deeper than a reply may",
         "\"message\":{\"x\":" + std::string(120, '[') + std::string(120, ']') + "}}", 0, {}},
        {"more values than a reply holds besides its curves",
         "\"message\":{\"extra\":" + repeated("0", 600000) + "}}", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The byte-order mark has to stand before the opening brace, where rest cannot reach, so
        // this row is found by its name and gets a body of its own. Renaming the row here or in
        // the table alone would send an unfinished body.
        const std::string body = std::string(c.name) == "byte-order mark"
                                     ? "\xEF\xBB\xBF{\"retmsg\":\"success\"," + oneCurve("[1]")
                                     : "{\"retmsg\":\"success\"," + c.rest;
        peer.canned("getBaseMeasureParam", body);
        ASSERT_EQ(client.getBaseMeasureParam(), c.status);
        const std::vector<MeasureCurve> kept = client.measureCurves();
        // Must hold before the loop, which uses the same index for both lists.
        ASSERT_EQ(kept.size(), c.data.size());
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(kept[i].data, c.data[i]) << "curve " << i;
    }
}
