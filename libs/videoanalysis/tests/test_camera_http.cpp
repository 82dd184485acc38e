// The camera HTTP client against the loopback peer, which checks every signature itself:
// what goes on the wire, the reply envelope, the query protocol and the reply readers.
#include "camera_http_api.h"
#include "camera_http_client.h"
#include "camera_peer.h"

#include <requestsign.h>

#include <gtest/gtest.h>
#include <peakmemory.h>
#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

using namespace va;

// Stands before the operation name in the path of each signed request. The same full path is what
// gets signed and what keys the peer's faults and canned replies, while the query protocol's
// faults are keyed by a text such as "?set_focus" without it.
const std::string kPrefix = "/api/v1/measure/";

// Uses EXPECT because ASSERT cannot return from a function with a result. A text that does not
// parse marks the test as failed, and the caller goes on with whatever value is left.
Json::Value parsed(const std::string &text)
{
    Json::Value value;
    EXPECT_TRUE(parseJsonText(text, value)) << text;
    return value;
}

// A getBaseMeasureParam reply read from its text as the client reads one that arrived: the
// curve data taken out while parsing, then the parameters read. The parse result.
int baseMeasureFromText(std::string reply, CameraBaseMeasureParam &param)
{
    std::string retmsg;
    Json::Value payload;
    replyscan::ReplyScan curves;
    // The scan object filled here has to be the one handed to readBaseMeasureParam below: the
    // payload no longer holds the curve data, so reading it without the scan would lose the bytes.
    // The reply comes in by value, so a caller may copy a text it still needs or move a large one.
    const int result = CameraHttpApi::parseReply(std::move(reply), retmsg, payload, &curves);
    // A reply with result 0 may come without a message, and then param keeps what it held.
    if (result == 0 && !payload.empty())
        CameraHttpApi::readBaseMeasureParam(payload, param, &curves);
    return result;
}

// The peer is started once for the suite and shared, whereas googletest builds a new fixture
// object, and with it a new client, for each test. A protocol chosen by one test therefore does
// not reach the next, but anything told to the peer would, which is why SetUp resets it.
class CameraHttp : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_peer = new CameraPeer;
        ASSERT_TRUE(s_peer->start());
    }
    static void TearDownTestSuite()
    {
        delete s_peer;
        s_peer = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(s_peer, nullptr);
        s_peer->reset();
        client.port = s_peer->port();
        ASSERT_TRUE(client.setAddress("127.0.0.1"));
    }
    CameraPeer &peer() { return *s_peer; }

    CameraHttpClient client;
    static CameraPeer *s_peer;
};

// The static member needs this one definition outside the class. It starts null, so SetUp's check
// fails a test when no peer was created.
CameraPeer *CameraHttp::s_peer = nullptr;

// The signature depends on path, time, id and signed text, so with all four fixed it is a constant
// that can be compared literally. A changed part order, separator or body spelling shows up here
// without a peer.
TEST(CameraSigning, KnownSignatures)
{
    // The getter's body and a form command's JSON text, with a fixed id and time.
    const struct
    {
        std::string path;
        std::string signedText;
        const char *signature;
    } cases[] = {
        {kPrefix + "getDeviceInfo", "{}", "07de6339c1cd477fc742f86a942d9408e2b6032d33424eee9fa69615a42f5ba6"},
        {kPrefix + "setFocus", buildFocusBody(2),
         "fd661e27c2c91118e131d314d4c35ee0527c3ad997ff96b99b013befc7b07749"},
    };
    for (const auto &c : cases) {
        const CameraHttpApi::Headers headers =
            CameraHttpApi::signingHeaders(c.path, "1700000000", "12345678", c.signedText);
        // ASSERT rather than EXPECT, because the four entries are read by index next and a shorter
        // list would be read past its end.
        ASSERT_EQ(headers.size(), 4u);
        EXPECT_EQ(headers[0], std::make_pair(std::string("QZ-AppId"), std::string("12345678")));
        EXPECT_EQ(headers[1], std::make_pair(std::string("QZ-Timestamp"), std::string("1700000000")));
        EXPECT_EQ(headers[2],
                  std::make_pair(std::string("QZ-Algorithm"), std::string("QZ-Algorithm-Sha256")));
        EXPECT_EQ(headers[3], std::make_pair(std::string("QZ-Signature"), std::string(c.signature)))
            << c.path;
    }
    // The numbers are written as JSON texts, "2" and not 2. This exact spelling is what the
    // signature covers, so another spelling of the same value would give another signature.
    EXPECT_EQ(buildFocusBody(2), "{\"focus_action\":\"2\"}");
    EXPECT_EQ(buildFocusBody(-1), "{\"focus_action\":\"-1\"}");
    EXPECT_EQ(buildServerBody(2), "{\"enable_server\":\"2\"}");
    EXPECT_EQ(buildShutterBody(0), "{\"shutter_mode\":\"0\"}");
    EXPECT_EQ(buildStreamModeBody(3), "{\"stream_mode\":\"3\"}");
    // Backslash and n between the parts, never a line feed.
    const std::string canonical =
        requestsign::canonicalText(kPrefix + "getDeviceInfo", "1700000000", "12345678", "{}");
    EXPECT_EQ(canonical.find('\n'), std::string::npos);
    // rfind with position 0 can match only at the very start, so a result of 0 means the canonical
    // text begins with these parts in this order: method, path, time, id, algorithm.
    EXPECT_EQ(canonical.rfind(
                  "POST\\n/api/v1/measure/getDeviceInfo\\n1700000000\\n12345678\\nQZ-Algorithm-Sha256\\n", 0),
              0u);
    // The well-known SHA-256 test value for "abc", which also fixes the digits a to f as lower
    // case.
    EXPECT_EQ(CameraHttpApi::sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CameraAddress, OnlyHostsAndAddressesGoIntoTheUrl)
{
    const struct
    {
        const char *address;
        bool valid;
    } cases[] = {
        {"192.168.1.20", true},
        {"camera-7.local", true},
        {"localhost", true},
        {"", false},
        {"192.168.1.256", false},
        {"10.0.0", false},
        {"a b", false},
        {"127.0.0.1/x", false},
        {"user@127.0.0.1", false},
        {"127.0.0.1\r\nX: y", false},
        {"127.0.0.1:80", false},
        {"-camera", false},
        {"camera..local", false},
    };
    for (const auto &c : cases) {
        CameraHttpClient client;
        EXPECT_EQ(client.setAddress(c.address), c.valid) << c.address;
        // A refused address leaves baseUrl empty, and an accepted one fills it, so an empty
        // baseUrl marks a client without a usable address.
        EXPECT_EQ(client.baseUrl.empty(), !c.valid) << c.address;
    }
    // One label of 254 letters, longer than DNS allows for a label (63) or for a whole name (253).
    EXPECT_FALSE(isValidCameraAddress(std::string(254, 'a')));
    CameraHttpClient client;
    EXPECT_EQ(client.port, 23021);
    ASSERT_TRUE(client.setAddress("10.1.2.3"));
    EXPECT_EQ(client.baseUrl, "http://10.1.2.3:23021");
    // Nothing is sent without a valid address.
    CameraDeviceInfo info;
    // The client held a valid address until here. The refused one must not leave the old URL in
    // use, so a getter and a command both give 1.
    client.setAddress("a/b");
    EXPECT_EQ(client.getDeviceInfo(info), 1);
    EXPECT_EQ(client.setFocus(1), 1);
}

// Follows one getter through both directions: the reply's members arrive in the right fields, and
// the single logged request has the path, body, headers and signature the signed protocol needs.
TEST_F(CameraHttp, GetterIsSignedJsonWithHeadersInOrder)
{
    Json::Value state;
    state["device_name"] = "SV652";
    state["device_info"]["device_sn"] = "SN-42";
    state["device_info"]["soft_version"] = 3; // a number arrives as its text
    peer().setState(state);
    CameraDeviceInfo info;
    // The reply below carries no hardware version, so this text must survive the call: a getter
    // changes just the fields the reply provides.
    info.hardVersion = "kept";
    ASSERT_EQ(client.getDeviceInfo(info), 0);
    EXPECT_EQ(info.deviceName, "SV652");
    EXPECT_EQ(info.serialNumber, "SN-42");
    EXPECT_EQ(info.softVersion, "3");
    EXPECT_EQ(info.hardVersion, "kept");

    const Json::Value requests = peer().requests();
    ASSERT_EQ(requests.size(), 1u);
    const Json::Value &r = requests[0];
    EXPECT_EQ(r["method"].asString(), "POST");
    EXPECT_EQ(r["path"].asString(), kPrefix + "getDeviceInfo");
    EXPECT_EQ(bodyOf(r), "{}");
    EXPECT_EQ(headerOf(r, "Content-Length"), "2");
    EXPECT_EQ(headerOf(r, "Content-Type"), "application/json;charset=utf-8");
    // The client takes the time of the call itself, so the test reads the stamp back from the
    // request and uses it below to compute the signature that should have been sent.
    const std::string stamp = headerOf(r, "QZ-Timestamp");
    // Seconds since 1970 have ten digits at present, while milliseconds would have thirteen.
    EXPECT_EQ(stamp.size(), 10u) << "seconds: " << stamp;
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos);
    const int order[] = {headerIndex(r, "QZ-AppId"), headerIndex(r, "QZ-Timestamp"),
                         headerIndex(r, "QZ-Algorithm"), headerIndex(r, "QZ-Signature")};
    // headerIndex gives -1 for an absent header. With the first index at least 0 and each next one
    // exactly one higher, all four signing headers are present, adjacent and in order.
    EXPECT_GE(order[0], 0);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(order[i], order[i - 1] + 1) << i;
    EXPECT_GT(order[0], headerIndex(r, "Content-Type"));
    // Entry 3 of signingHeaders is the signature. It is computed again from the stamp that was
    // sent, the application id and the body "{}", so the header must match what actually went on
    // the wire.
    EXPECT_EQ(
        headerOf(r, "QZ-Signature"),
        CameraHttpApi::signingHeaders(kPrefix + "getDeviceInfo", stamp, requestsign::applicationId(), "{}")[3]
            .second);
}

// For a command the sent body and the signed text differ: setFocus(2) sends the form
// focus_action=2, but the signature covers {"focus_action":"2"}. Signing the form instead would
// make the peer refuse the request and the call would not return 0.
TEST_F(CameraHttp, CommandsSendTheFormAndSignTheJson)
{
    const struct
    {
        const char *operation;
        std::function<int()> call;
        const char *sent;
    } cases[] = {
        {"setFocus", [&] { return client.setFocus(2); }, "focus_action=2"},
        {"setFocus", [&] { return client.setFocus(-1); }, "focus_action=-1"},
        {"shutter", [&] { return client.setShutter(1); }, "shutter_mode=1"},
        {"setRtspStreamMode", [&] { return client.setStreamMode(3); }, "stream_mode=3"},
        {"setRtspServerEnable", [&] { return client.setServerEnable(2); }, "enable_server=2"},
    };
    // Selectors 0 and 3 both use the signed protocol for these commands, so the same table has to
    // hold for each.
    for (int selector : {0, 3}) {
        client.setProtocol(selector);
        for (const auto &c : cases) {
            // Empties the request log, so that exactly one entry afterwards means the call sent
            // one request.
            peer().reset();
            // 0: the peer found the signature over the JSON text right.
            EXPECT_EQ(c.call(), 0) << c.operation;
            const Json::Value requests = peer().requests();
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0]["path"].asString(), kPrefix + c.operation);
            EXPECT_EQ(bodyOf(requests[0]), c.sent);
            EXPECT_EQ(headerOf(requests[0], "Content-Type"), "application/x-www-form-urlencoded");
            EXPECT_EQ(headerOf(requests[0], "Content-Length"), std::to_string(std::strlen(c.sent)));
        }
    }
}

// Selector 1 sends some commands as a GET with the command in the query and no signature.
// setServerEnable(2) goes out as set_reconnect_rtsp=0, so its argument does not appear on the
// wire, and setStreamMode has no query form and falls back to the signed POST.
TEST_F(CameraHttp, QueryProtocolOfSelectorOne)
{
    client.setProtocol(1);
    const struct
    {
        std::function<int()> call;
        const char *method;
        const char *query;
    } cases[] = {
        {[&] { return client.setFocus(3); }, "GET", "set_focus=3"}, // the reply is exactly "OK"
        {[&] { return client.setShutter(-2); }, "GET", "set_shutter=-2"},
        {[&] { return client.setServerEnable(2); }, "GET", "set_reconnect_rtsp=0"}, // token ends the reply
        {[&] { return client.setStreamMode(4); }, "POST", ""}, // no query form
    };
    for (const auto &c : cases) {
        peer().reset();
        EXPECT_EQ(c.call(), 0) << c.query;
        const Json::Value requests = peer().requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0]["method"].asString(), c.method);
        EXPECT_EQ(requests[0]["query"].asString(), c.query);
        if (std::string(c.method) == "GET") {
            // The query protocol addresses the root, so the logged path is empty and the query
            // alone tells the command.
            EXPECT_EQ(requests[0]["path"].asString(), "");
            EXPECT_EQ(headerIndex(requests[0], "QZ-Signature"), -1);
        }
    }
    // In this protocol too, an HTTP error gives result 1.
    peer().fault("?set_focus", "http404");
    EXPECT_EQ(client.setFocus(1), 1);
}

TEST_F(CameraHttp, GpsInBothProtocols)
{
    // The query reply starts with its token: the record is still taken.
    const int32_t wire[] = {1, 1, 31, 12, 30, 1, 121, 28, 15, 1, -42};
    Json::Value state;
    for (int32_t v : wire)
        state["gps"].append(v);
    peer().setState(state);
    client.setProtocol(1);
    CameraGpsInfo gps;
    ASSERT_EQ(client.getGpsInfo(gps), 0);
    for (int i = 0; i < CameraGpsInfo::kCount; ++i)
        EXPECT_EQ(gps.values[i], wire[i]) << i;
    EXPECT_EQ(peer().requests()[0]["query"].asString(), "get_gps=1");

    peer().fault("?get_gps", "http404");
    // A copy with known contents goes into the failing call, and the comparison after it shows
    // that a failed read leaves the whole record as it was.
    CameraGpsInfo kept = gps;
    EXPECT_EQ(client.getGpsInfo(kept), 1);
    EXPECT_EQ(std::memcmp(kept.values, gps.values, sizeof gps.values), 0);

    // With selector 3 the record comes from the signed getter, which names its members: latitude_d
    // goes to index 2 and altitude to index 10, and the altitude is taken from a text as well. The
    // 9 put at index 0 stays, since the reply has no member for it.
    client.setProtocol(3);
    Json::Value signedGps;
    signedGps["latitude_d"] = 48;
    signedGps["altitude"] = "350";
    peer().setLive("getGpsInfo", signedGps);
    CameraGpsInfo fresh;
    fresh.values[0] = 9;
    ASSERT_EQ(client.getGpsInfo(fresh), 0);
    EXPECT_EQ(fresh.values[0], 9);
    EXPECT_EQ(fresh.values[2], 48);
    EXPECT_EQ(fresh.values[10], 350);
}

// Each case prepares one reply and checks three things together: the result, the console line and
// that device_name is taken over only from a usable message. A non-zero retcode is passed on as
// the result, while transport, HTTP and JSON errors give 1.
TEST_F(CameraHttp, ReplyEnvelopes)
{
    const std::string path = kPrefix + "getDeviceInfo";
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        int result;
        // An empty text is a demand of its own: nothing at all may be printed for that case, as
        // the check below shows.
        const char *printed; // a part of the console line, or empty
    };
    const Case cases[] = {
        {"retcode 7", [&] { peer().fault(path, "retcode7"); }, 7,
         "getDeviceInfo response failed, retcode7, retmsg: refused\n"},
        {"no retcode", [&] { peer().fault(path, "no_retcode"); }, 1,
         "response failed, retcode1, retmsg: success\n"},
        {"HTTP 404", [&] { peer().fault(path, "http404"); }, 1, ""},
        {"HTTP 500", [&] { peer().fault(path, "http500"); }, 1, ""},
        {"cut JSON", [&] { peer().fault(path, "bad_json"); }, 1, "It's invalid json string (http)\n"},
        {"HTML", [&] { peer().fault(path, "nonjson"); }, 1, "It's invalid json string (http)\n"},
        {"top level array", [&] { peer().canned(path, 200, "[0]"); }, 1, "It's invalid json string (http)\n"},
        {"empty body", [&] { peer().canned(path, 200, ""); }, 1, ""},
        {"3 GiB announced", [&] { peer().fault(path, "huge"); }, 1, ""},
        {"numeric retcode", [&] { peer().canned(path, 200, "{\"retcode\":0}"); }, 0, ""},
        {"retcode text",
         [&] { peer().canned(path, 200, "{\"retcode\":\"x1\",\"message\":{\"device_name\":\"A\"}}"); }, 0,
         ""},
    };
    for (const Case &c : cases) {
        // Drops the fault or canned reply of the previous case before the next one is arranged.
        peer().reset();
        c.arrange();
        CameraDeviceInfo info;
        info.deviceName = "before";
        ::testing::internal::CaptureStdout();
        const int result = client.getDeviceInfo(info);
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, c.result) << c.what;
        if (*c.printed != '\0') {
            EXPECT_NE(printed.find(c.printed), std::string::npos) << c.what << ": " << printed;
        } else {
            EXPECT_EQ(printed, "") << c.what;
        }
        // The one case with a message to take over. Its retcode "x1" is a text without a leading
        // number and reads as 0, which counts as success; an empty retcode text, by contrast,
        // gives 1 in EnvelopeAndTokenRules.
        if (std::string(c.what) == "retcode text") {
            EXPECT_EQ(info.deviceName, "A");
        } else {
            EXPECT_EQ(info.deviceName, "before") << c.what;
        }
    }
    // A reply past 16 MiB is read. It is read from its text, as the client reads a reply that
    // arrived: moving 17 MiB within the camera's 3 s depends on the machine, not on the reading.
    {
        // The filler is 17 * 1048576 = 17825792 characters, just over 16 MiB. It lies beside
        // "message" and not in it, so the payload handed out afterwards stays small.
        std::string text = R"({"retcode":0,"retmsg":"success","message":{"device_name":"QN-YR507"},"padding":")"
                           + std::string(17u << 20, 'x') + "\"}";
        std::string retmsg;
        Json::Value payload;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(CameraHttpApi::parseReply(std::move(text), retmsg, payload), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        CameraDeviceInfo info;
        CameraHttpApi::readDeviceInfo(payload, info);
        EXPECT_EQ(info.deviceName, "QN-YR507");
    }
    // Nothing listens: refused at once, the message printed without a line end.
    CameraHttpClient closed;
    // Set before setAddress, which puts the port into the URL.
    closed.port = 9;
    ASSERT_TRUE(closed.setAddress("127.0.0.1"));
    CameraDeviceInfo info;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(closed.getDeviceInfo(info), 1);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(printed.empty());
    // A line printed for a bad reply ends with a line feed, but the text of a failed connection
    // does not, and the test pins that difference.
    EXPECT_NE(printed.back(), '\n');
}

// Runs the time-out once through the signed protocol and once through the query protocol. A
// leading '?' in the path picks the selector and the call that belong together, since the fault
// would not be hit by the other kind of request.
TEST_F(CameraHttp, AHangingCameraTimesOut)
{
    for (const char *path : {"/api/v1/measure/getDeviceInfo", "?set_focus"}) {
        peer().reset();
        peer().fault(path, "slow");
        client.setProtocol(path[0] == '?' ? 1 : 0);
        CameraDeviceInfo info;
        // The steady clock does not jump when the system time is set, so the measured wait holds
        // even then.
        const auto start = std::chrono::steady_clock::now();
        ::testing::internal::CaptureStdout();
        const int result = path[0] == '?' ? client.setFocus(1) : client.getDeviceInfo(info);
        ::testing::internal::GetCapturedStdout();
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(result, 1) << path;
        // The deadline is the request time-out of 3 s (the hanging reply comes after 20 s); a
        // loaded machine may add several seconds.
        EXPECT_LT(waited, std::chrono::seconds(3 + 8)) << path;
        // The lower bound matters because a refused connection also gives 1, but at once. Waiting
        // at least 2.9 s shows that the request really hung until the time-out, with 0.1 s left
        // for timer rounding.
        EXPECT_GE(waited, std::chrono::milliseconds(2900)) << path;
    }
}

TEST(CameraReplies, EnvelopeAndTokenRules)
{
    // Nested deeper than the reader allows: refused, not thrown.
    const std::string deep = "{\"retcode\":\"0\",\"message\":" + std::string(300, '[') + std::string(300, ']') + "}";
    // The retcode may be a number or a text holding one, and "-3" comes back as -3. An empty text,
    // a flag or null gives 1, as does anything after the closing brace. The payload column tells
    // whether a message must have been handed out, which result 0 alone does not promise.
    const struct
    {
        std::string text;
        int result;
        bool payload;
    } envelopes[] = {
        {"{\"retcode\":\"0\",\"retmsg\":\"success\",\"message\":{\"a\":1}}", 0, true},
        {"{\"retcode\":0}", 0, false},
        {"{\"retcode\":\"-3\"}", -3, false},
        {"{\"retcode\":\"\"}", 1, false},
        {"{\"retcode\":true}", 1, false},
        {"{\"retcode\":null}", 1, false},
        {"{\"retcode\":\"0\"} trailing", 1, false},
        {"", 1, false},
        {deep, 1, false},
    };
    for (const auto &c : envelopes) {
        std::string retmsg;
        Json::Value payload;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(CameraHttpApi::parseReply(c.text, retmsg, payload), c.result) << c.text;
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(!payload.empty(), c.payload) << c.text;
    }

    // The token may stand anywhere in the searched part and is compared with its case, and an
    // empty token matches nothing. The searched part is the first 2000000 bytes: 1999998 fillers
    // and "OK" end exactly there and match, while two more fillers push the token out.
    const struct
    {
        std::string body;
        const char *token;
        int result;
    } tokens[] = {
        {"OK", "OK", 0}, // a reply that is just the token
        {"xOK", "OK", 0}, // the token ending the reply
        {"OK ", "OK", 0},
        {"O", "OK", 1},
        {"ok", "OK", 1},
        {"", "OK", 1},
        {"OK", "", 1},
        {std::string(2000000, 'x') + "OK", "OK", 1}, // beyond the searched part
        {std::string(1999998, 'x') + "OK", "OK", 0},
    };
    for (const auto &c : tokens)
        EXPECT_EQ(CameraHttpApi::matchReplyToken(c.body, c.token, nullptr, 0, false), c.result)
            << c.body.size();

    // The text after the token: copied or decoded, never beyond the capacity.
    uint8_t out[8];
    // Fills the buffer with a value the expected texts do not contain, so a byte written past the
    // given capacity is noticed.
    std::memset(out, 0xEE, sizeof out);
    // The last two arguments are the capacity and whether to decode Base64. The 16 characters
    // after the token stand for 12 bytes, but with a capacity of 4 just the first four are stored,
    // and out[4] must keep its filler.
    EXPECT_EQ(CameraHttpApi::matchReplyToken("OK&v=QUJDREVGR0hJSktM", "OK&v=", out, 4, true), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(out), 4), "ABCD");
    EXPECT_EQ(out[4], 0xEE);
    std::memset(out, 0xEE, sizeof out);
    // Without decoding the text is copied as it stands. The token is found behind "xx", and a
    // capacity of 3 cuts "hello world" to "hel", with no terminating zero written after it.
    EXPECT_EQ(CameraHttpApi::matchReplyToken("xxOK&v=hello world", "OK&v=", out, 3, false), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(out), 3), "hel");
    EXPECT_EQ(out[3], 0xEE);
}

// The readers report whether they took a value and leave the target alone otherwise. Fractions are
// cut towards zero, so "2.5" gives 2 and -4.9 gives -4. Not taken are 1e12, which does not fit
// into 32 bits, "9x", which is not a number as a whole, and flags, objects or absent keys.
TEST(CameraReplies, PayloadReadersTakeOnlyUsableValues)
{
    const Json::Value payload = parsed(R"({"i":7,"s":"95","f":"2.5","neg":-4.9,"big":1e12,"bad":"9x",
        "flag":true,"obj":{},"n":12.5,"t":"text"})");
    const struct
    {
        const char *key;
        bool taken;
        int32_t value;
    } ints[] = {{"i", true, 7},     {"s", true, 95},   {"f", true, 2},
                {"neg", true, -4},  {"big", false, 0}, {"bad", false, 0},
                {"flag", false, 0}, {"obj", false, 0}, {"absent", false, 0}};
    for (const auto &c : ints) {
        // No case expects 1234, so finding it afterwards proves that the refused value was not
        // stored.
        int32_t v = 1234;
        EXPECT_EQ(CameraHttpApi::readInt(payload, c.key, v), c.taken) << c.key;
        EXPECT_EQ(v, c.taken ? c.value : 1234) << c.key;
    }
    float f = 0;
    EXPECT_TRUE(CameraHttpApi::readFloat(payload, "f", f));
    // An exact comparison is fine here, because 2.5 has an exact binary representation.
    EXPECT_EQ(f, 2.5f);
    std::string text = "kept";
    EXPECT_FALSE(CameraHttpApi::readText(payload, "obj", text));
    EXPECT_FALSE(CameraHttpApi::readText(payload, "flag", text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(CameraHttpApi::readText(payload, "i", text));
    EXPECT_EQ(text, "7");
    // Not an object: nothing read, nothing thrown.
    int32_t v = 5;
    // JsonCpp raises an error when a member is looked up by name in an array or a text, so the
    // readers have to check the kind of the value first.
    EXPECT_FALSE(CameraHttpApi::readInt(Json::Value(Json::arrayValue), "i", v));
    EXPECT_FALSE(CameraHttpApi::readInt(Json::Value("text"), "i", v));
    EXPECT_EQ(v, 5);

    // Transmittance as a number or as a text holding it.
    for (const char *reply : {R"({"atmosphericTransmittance":95})", R"({"atmosphericTransmittance":"95"})"}) {
        int32_t t = 0;
        CameraHttpApi::readAtmosphericTransmittance(parsed(reply), t);
        EXPECT_EQ(t, 95) << reply;
    }
}

// Builds one payload that mixes good, odd and missing members and checks which records come out.
// Numbers may arrive as numbers or texts, missing ones read as 0 in a new record, and list
// elements that are no objects leave no record behind.
TEST(CameraReplies, BaseMeasureParameters)
{
    Json::Value payload;
    payload["header"]["camera_name"] = "SV652";
    payload["header"]["video_fps"] = 25;
    payload["header"]["video_width"] = 640;
    payload["header"]["video_height"] = "512";
    Json::Value content;
    content["index"] = 2;
    content["measure_gear"] = 1;
    content["camera_lens"] = 3;
    content["measure_range"]["index"] = 4;
    content["measure_range"]["max"] = 650;
    content["measure_range"]["min"] = -20;
    content["k_f"] = 11;
    content["delta_y16"] = -5;
    for (int i = 0; i < 3; ++i) {
        Json::Value pair;
        pair["id"] = i;
        pair["value"] = 100 + i;
        content["distance"].append(pair);
    }
    content["k"].append(Json::Value(Json::objectValue)); // id and value absent: 0
    payload["contents"].append(content);
    payload["contents"].append(5); // not an object: skipped
    Json::Value odd;
    odd["measure_range"] = 7; // not an object: its fields stay 0
    odd["distance"] = "none";
    payload["contents"].append(odd);
    // One curve's elements and the bytes expected at given positions. An integer keeps its low
    // byte, so 300 gives 300 - 256 = 44 and -1 gives 255; the text "9" gives 9 and the flag gives
    // 0. Position 5 lies behind the data and reads as 0.
    const struct
    {
        std::vector<Json::Value> data;
        std::vector<std::pair<size_t, uint8_t>> bytes;
    } curves[] = {
        {{300, -1, 7, "9", true}, {{0, 44}, {1, 255}, {2, 7}, {3, 9}, {4, 0}, {5, 0}}},
    };
    for (const auto &c : curves) {
        Json::Value curve;
        curve["gear"] = 1;
        curve["tempRang"] = 2;
        // Far more than the five elements sent. The number is kept as it came, but it does not
        // decide how many bytes are stored.
        curve["curve_length"] = 99999;
        for (const Json::Value &v : c.data)
            curve["curve_data"].append(v);
        payload["measure_curves"].append(curve);
    }
    // 40000 elements, more than the 32768 a curve holds. Each position divisible by 256 has a 1
    // and the rest a 2, so a shift in the kept bytes would be seen.
    Json::Value longCurve;
    for (int i = 0; i < 40000; ++i)
        longCurve["curve_data"].append(i % 256 == 0 ? 1 : 2);
    payload["measure_curves"].append(longCurve);

    CameraBaseMeasureParam param;
    CameraHttpApi::readBaseMeasureParam(payload, param);
    EXPECT_EQ(param.cameraName, "SV652");
    EXPECT_EQ(param.videoFps, 25);
    EXPECT_EQ(param.videoWidth, 640);
    EXPECT_EQ(param.videoHeight, 512);
    // Three elements were appended and the 5 was skipped, so the record with the odd members has
    // index 1, not 2.
    ASSERT_EQ(param.contents.size(), 2u);
    const CameraMeasureContent &c0 = param.contents[0];
    EXPECT_EQ(c0.index, 2);
    EXPECT_EQ(c0.measureGear, 1);
    EXPECT_EQ(c0.cameraLens, 3);
    EXPECT_EQ(c0.rangeIndex, 4);
    EXPECT_EQ(c0.rangeMax, 650);
    EXPECT_EQ(c0.rangeMin, -20);
    EXPECT_EQ(c0.kF, 11);
    EXPECT_EQ(c0.deltaY16, -5);
    ASSERT_EQ(c0.distance.size(), 3u);
    EXPECT_EQ(c0.distance[2].id, 2);
    EXPECT_EQ(c0.distance[2].value, 102);
    ASSERT_EQ(c0.k.size(), 1u);
    EXPECT_EQ(c0.k[0].value, 0);
    EXPECT_EQ(param.contents[1].rangeMax, 0);
    EXPECT_TRUE(param.contents[1].distance.empty());
    ASSERT_EQ(param.curves.size(), 2u);
    EXPECT_EQ(param.curves[0].curveLength, 99999);
    // The bytes sent are kept; the data area past them reads as zero.
    EXPECT_EQ(param.curves[0].data.size(), 5u);
    const std::vector<uint8_t> area = param.curves[0].area();
    ASSERT_EQ(area.size(), 32768u);
    for (const auto &[at, byte] : curves[0].bytes)
        EXPECT_EQ(area[at], byte) << at;
    EXPECT_EQ(area[32767], 0);
    ASSERT_EQ(param.curves[1].data.size(), 32768u);
    EXPECT_EQ(param.curves[1].data[32767], 2);
    // Position 32768 - 256 = 32512 is 127 * 256, so it holds a 1, while the last kept position,
    // 32767, holds a 2.
    EXPECT_EQ(param.curves[1].data[32768 - 256], 1);

    // Without a header the lists are still read; the five header fields keep their values.
    payload.removeMember("header");
    CameraBaseMeasureParam noHeader;
    noHeader.videoWidth = 3;
    CameraHttpApi::readBaseMeasureParam(payload, noHeader);
    EXPECT_EQ(noHeader.videoWidth, 3);
    EXPECT_EQ(noHeader.contents.size(), 2u);
    EXPECT_EQ(noHeader.curves.size(), 2u);
    // Members of the wrong kind are skipped.
    CameraBaseMeasureParam wrong;
    CameraHttpApi::readBaseMeasureParam(parsed(R"({"header":[1],"contents":{"a":1},"measure_curves":"x"})"),
                                        wrong);
    EXPECT_TRUE(wrong.contents.empty());
    EXPECT_TRUE(wrong.curves.empty());
}

// The curves' data of a reply is read from its text, in pieces, not from its document: what
// a curve keeps is what reading the whole document gives, element for element.
TEST(CameraReplies, CurveDataTakenFromTheTextReadsAsTheDocument)
{
    // Writes a JSON list of count equal elements, with the one at index `at` replaced by `other`,
    // so a special element can be put exactly where a piece of the list ends or begins.
    const auto list = [](size_t count, const std::string &element, size_t at, const std::string &other) {
        std::string text = "[";
        for (size_t i = 0; i < count; ++i)
            text += (i > 0 ? "," : "") + (i == at ? other : element);
        return text + "]";
    };
    const auto curve = [](const std::string &data) {
        return R"({"gear":1,"curve_length":32768,"curve_data":)" + data + "}";
    };
    // Indexes 4095 and 4096 lie on the two sides of a 4096-element boundary, and index 32767 is
    // the last one the data area takes. The escaped key has to be recognised as curve_data, and a
    // repeated key has to give the same bytes as the document reader does.
    const struct
    {
        const char *name;
        std::string curves; // the "measure_curves" list
    } cases[] = {
        {"small integers", "[" + curve("[0,1,255,256,-1,-256,999999999]") + "]"},
        {"numbers of every form", "[" + curve("[1.5,-2.7,1e2,3000000000,-3000000000,1E-3,0.0,-0]") + "]"},
        {"texts, flags and null", "[" + curve(R"(["9","-4.5","x","",true,false,null])") + "]"},
        {"spacing and line breaks", "[" + curve("[ 1 ,\n2\t,\r\n 3 ]") + "]"},
        {"an empty list", "[" + curve("[]") + "]"},
        {"a text at a piece's end", "[" + curve(list(9000, "7", 4095, "\"5\"")) + "]"},
        {"a number at a piece's start", "[" + curve(list(9000, "7", 4096, "2.9")) + "]"},
        {"more elements than the data area", "[" + curve(list(40000, "3", 32767, "1")) + "]"},
        {"two curves, the second without data", "[" + curve("[4,5]") + R"(,{"curve_length":2}])"},
        {"a repeated data key", R"([{"curve_data":[1,2,3],"curve_length":3,"curve_data":[7]}])"},
        {"an escaped data key", R"([{"curve_length":2,"curve\u005fdata":[8,9]}])"},
        {"a text where the data is", R"([{"curve_length":2,"curve_data":"12"}])"},
        {"a curve after an element that is none", "[" + curve("[1]") + ",5," + curve("[2]") + "]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reply = R"({"retcode":"0","message":{"header":{"camera_name":"SV652"},"measure_curves":)"
                                  + c.curves + "}}";
        std::string retmsg;
        Json::Value document;
        ASSERT_EQ(CameraHttpApi::parseReply(reply, retmsg, document), 0);
        CameraBaseMeasureParam expected;
        // Reading the whole document gives the reference. The comparison below shows that both
        // ways agree, so one case is also checked against fixed bytes further down.
        CameraHttpApi::readBaseMeasureParam(document, expected);

        CameraBaseMeasureParam got;
        ASSERT_EQ(baseMeasureFromText(reply, got), 0);
        // Taking out the curves must not disturb the rest of the reply, such as the header.
        EXPECT_EQ(got.cameraName, "SV652");
        ASSERT_EQ(got.curves.size(), expected.curves.size());
        for (size_t i = 0; i < got.curves.size(); ++i) {
            EXPECT_EQ(got.curves[i].curveLength, expected.curves[i].curveLength) << i;
            EXPECT_EQ(got.curves[i].data, expected.curves[i].data) << i;
        }
    }
    // The first case by hand: each integer cut to its low byte.
    CameraBaseMeasureParam param;
    ASSERT_EQ(
        baseMeasureFromText(R"({"retcode":"0","message":{"measure_curves":)" + cases[0].curves + "}}", param),
        0);
    ASSERT_EQ(param.curves.size(), 1u);
    // 256 and -256 have a low byte of 0, -1 has 255, and 999999999 is 3B9AC9FF in hexadecimal, so
    // its low byte FF is 255.
    EXPECT_EQ(param.curves[0].data, (std::vector<uint8_t>{0, 1, 255, 0, 255, 0, 255}));

    // A reply the reader refuses is refused with its curves taken out too; so is curve data
    // holding lists or objects, which no camera sends.
    const struct
    {
        const char *data;
        int wholeResult;
    } refused[] = {{"[1,/* note */2]", 1}, {"[1,2", 1}, {"[1,[2]]", 0}, {"[1,{\"a\":2}]", 0}};
    for (const auto &c : refused) {
        SCOPED_TRACE(c.data);
        const std::string reply =
            std::string(R"({"retcode":"0","message":{"measure_curves":[{"curve_data":)") + c.data + "}]}}";
        std::string retmsg;
        Json::Value document, taken;
        replyscan::ReplyScan curves;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(CameraHttpApi::parseReply(reply, retmsg, document), c.wholeResult);
        EXPECT_EQ(CameraHttpApi::parseReply(reply, retmsg, taken, &curves), 1);
        ::testing::internal::GetCapturedStdout();
    }
}

// A JSON text holds at most replyscan::kMaxValues values; the values of curves taken out of a
// reply do not count.
TEST(CameraReplies, ValuesBeyondTheBoundAreRefused)
{
    const auto zeros = [](size_t count) {
        std::string text = "[";
        for (size_t i = 0; i < count; ++i)
            text += i > 0 ? ",0" : "0";
        return text + "]";
    };
    // The root object and the list hold two values.
    const size_t most = replyscan::kMaxValues - 2;
    Json::Value value;
    EXPECT_TRUE(parseJsonText("{\"a\":" + zeros(most) + "}", value));
    EXPECT_FALSE(parseJsonText("{\"a\":" + zeros(most + 1) + "}", value));
    // Nested as deep as the reader goes, and a little deeper: the values are still counted.
    for (size_t depth = CameraHttpApi::kMaxDepth - 2; depth <= CameraHttpApi::kMaxDepth + 2; ++depth) {
        SCOPED_TRACE(depth);
        // One bracket less than depth, because the list made by zeros() is itself the deepest
        // level.
        const std::string open(depth - 1, '['), close(depth - 1, ']');
        EXPECT_FALSE(parseJsonText(open + zeros(replyscan::kMaxValues) + close, value));
        // The elements of the deepest list are one level deeper than it.
        const bool read = parseJsonText(open + zeros(1000) + close, value);
        // With a limit of D levels, a list at depth D - 1 is still read, since its zeros lie at
        // level D. A list at depth D is refused for its zeros, even though there are far fewer
        // values than the bound.
        EXPECT_EQ(read, depth + 1 <= CameraHttpApi::kMaxDepth);
    }

    std::string retmsg;
    Json::Value payload;
    ::testing::internal::CaptureStdout();
    // The same list that was read above is now one value too many: beside root, list and zeros the
    // retcode counts as well, which gives kMaxValues + 1.
    EXPECT_EQ(CameraHttpApi::parseReply("{\"retcode\":\"0\",\"message\":" + zeros(most) + "}", retmsg, payload), 1);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Reply refused"), std::string::npos) << printed;
    // As curve data they are taken out and kept up to the data area.
    CameraBaseMeasureParam param;
    // Twice the bound, yet accepted, because curve data goes to the scan and is not counted. The
    // curve keeps the first kDataSize bytes and drops the rest.
    ASSERT_EQ(baseMeasureFromText("{\"retcode\":\"0\",\"message\":{\"measure_curves\":[{\"curve_data\":"
                                      + zeros(2 * replyscan::kMaxValues) + "}]}}",
                                  param),
              0);
    ASSERT_EQ(param.curves.size(), 1u);
    EXPECT_EQ(param.curves[0].data.size(), CameraMeasureCurve::kDataSize);
}

// The key is split at '_' and used only when it has exactly five parts: the last three fill the
// first three fields in reverse, so "a_b_30_20_10" gives 10, 20, 30. Four or six parts leave them
// at 0. The two K factors are stored times 100 and cut towards zero: 0.125 gives 12, -0.019 gives
// -1 and the text "2" gives 200, while 1e30 does not fit and gives 0.
TEST(CameraReplies, ModuleMeasureParameters)
{
    const struct
    {
        const char *key;
        const char *jsonStr; // null: absent
        CameraCorrectionParam expected;
    } cases[] = {
        {"p_q_3_2_1",
         R"({"distanceCorr":4,"farB":5,"farKf":6,"lensCorr":7,"lensCorrK":0.125,"shutterCorr":8,"shutterCorrK":-0.019})",
         {1, 2, 3, 4, 5, 6, 7, 12, 8, -1}},
        {"p_q_3_2", R"({"farB":5})", {0, 0, 0, 0, 5, 0, 0, 0, 0, 0}},
        {"p_q_r_3_2_1", R"({"lensCorrK":"2"})", {0, 0, 0, 0, 0, 0, 0, 200, 0, 0}},
        {"a_b_30_20_10", nullptr, {10, 20, 30, 0, 0, 0, 0, 0, 0, 0}},
        {"a_b_1_1_1", "{not json", {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"a_b_c_d_e", R"({"lensCorrK":1e30})", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    Json::Value payload;
    for (const auto &c : cases) {
        Json::Value element;
        element["key"] = c.key;
        if (c.jsonStr != nullptr)
            element["jsonStr"] = c.jsonStr;
        payload["measureParams"].append(element);
    }
    // A key of many parts is refused, not split into every part.
    Json::Value many;
    // 5000 separators would make 5001 parts. The element still yields a record, but with its
    // fields at 0, which is why one more than the table's count is expected below.
    many["key"] = std::string(5000, '_') + "1";
    payload["measureParams"].append(many);
    // The packages are JSON inside a JSON text, so they are parsed a second time. The 7 is no
    // object and is skipped, which leaves two packages, the second with its gear taken from a
    // text.
    payload["packageData"] =
        R"([{"mGear":1,"mLens":2,"mTempRange":3,"mPackageData":"QUJD"},7,{"mGear":"4"}])";
    payload["coldHotParams"] = "AAEC";

    CameraModuleMeasureParam param;
    ::testing::internal::CaptureStdout();
    CameraHttpApi::readModuleMeasureParam(payload, param);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // The whole output has to be this one line. It comes from the case "{not json", whereas an
    // absent jsonStr is not an error and prints nothing.
    EXPECT_EQ(printed, "It's invalid json string (http)\n");
    ASSERT_EQ(param.corrections.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CameraCorrectionParam &got = param.corrections[i];
        const CameraCorrectionParam &want = cases[i].expected;
        // Compares the records byte by byte, which covers all fields but relies on the struct
        // having no padding between them. Adding a field of another size could break this even
        // when the values agree.
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
            << cases[i].key << ": " << got.gear << " " << got.lens << " " << got.tempRange << " "
            << got.lensCorrK100 << " " << got.shutterCorrK100;
    }
    EXPECT_EQ(param.corrections.back().gear, 0);
    ASSERT_EQ(param.packages.size(), 2u);
    EXPECT_EQ(param.packages[0].mTempRange, 3);
    EXPECT_EQ(param.packages[0].mPackageData, "QUJD");
    EXPECT_EQ(param.packages[1].mGear, 4);
    EXPECT_EQ(param.coldHotParams, "AAEC");

    // Package text that is not JSON: reported, the rest still read.
    Json::Value broken;
    broken["packageData"] = "[{";
    // An empty object has neither key nor jsonStr, yet it still counts as one correction record.
    broken["measureParams"].append(Json::Value(Json::objectValue));
    broken["coldHotParams"] = "QQ==";
    CameraModuleMeasureParam rest;
    ::testing::internal::CaptureStdout();
    CameraHttpApi::readModuleMeasureParam(broken, rest);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "It's invalid json string (http)\n");
    EXPECT_TRUE(rest.packages.empty());
    EXPECT_EQ(rest.corrections.size(), 1u);
    EXPECT_EQ(rest.coldHotParams, "QQ==");
}

// Parts are appended, so "first" has to stay at the front. Each separator adds a part, even an
// empty one, so "_" gives two empty parts, but an empty text gives none at all.
TEST(CameraReplies, SplitText)
{
    const struct
    {
        const char *text;
        std::vector<std::string> parts;
    } cases[] = {
        {"", {}}, {"a", {"a"}}, {"a__b", {"a", "", "b"}}, {"a_b_", {"a", "b", ""}}, {"_", {"", ""}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> parts {"first"};
        EXPECT_TRUE(splitText(c.text, '_', parts)) << c.text;
        std::vector<std::string> expected {"first"};
        expected.insert(expected.end(), c.parts.begin(), c.parts.end());
        EXPECT_EQ(parts, expected) << c.text;
    }
    // Three parts are allowed when the limit is 3. The list is not cleared between the calls, so a
    // size of 3 at the end means the refused call left none of its parts behind.
    std::vector<std::string> parts;
    EXPECT_TRUE(splitText("a_b_c", '_', parts, 3));
    EXPECT_FALSE(splitText("a_b_c_d", '_', parts, 3));
    EXPECT_EQ(parts.size(), 3u);
}

// Sends the five measurement getters through the real client, where the reader tests above parse
// texts directly. It shows that each getter asks for its own operation and hands the message to
// the matching reader.
TEST_F(CameraHttp, MeasurementGettersOverTheWire)
{
    Json::Value base;
    base["header"]["camera_name"] = "SV652";
    base["header"]["video_width"] = 640;
    base["contents"][0]["measure_gear"] = 2;
    peer().setLive("getBaseMeasureParam", base);
    Json::Value module;
    module["coldHotParams"] = "QUJD";
    peer().setLive("getModuleMeasureParam", module);
    Json::Value config;
    config["config_data"] = "AAEC";
    peer().setLive("getTCOREConfig", config);
    Json::Value optical;
    optical["opticalTransmittance"] = 88;
    peer().setLive("getOpticalTransmittance", optical);

    CameraBaseMeasureParam b;
    ASSERT_EQ(client.getBaseMeasureParam(b), 0);
    EXPECT_EQ(b.cameraName, "SV652");
    ASSERT_EQ(b.contents.size(), 1u);
    EXPECT_EQ(b.contents[0].measureGear, 2);
    CameraModuleMeasureParam m;
    ASSERT_EQ(client.getModuleMeasureParam(m), 0);
    EXPECT_EQ(m.coldHotParams, "QUJD");
    std::string text;
    ASSERT_EQ(client.getTcoreConfig(text), 0);
    EXPECT_EQ(text, "AAEC");
    int32_t t = -1;
    ASSERT_EQ(client.getOpticalTransmittance(t), 0);
    EXPECT_EQ(t, 88);
    int32_t a = -1;
    ASSERT_EQ(client.getAtmosphericTransmittance(a), 0); // an empty message: nothing read
    EXPECT_EQ(a, -1);
    // The log keeps the order of the calls, so index 2 belongs to getTcoreConfig, whose operation
    // is spelled getTCOREConfig on the wire.
    const Json::Value requests = peer().requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[2]["path"].asString(), kPrefix + "getTCOREConfig");
    for (const Json::Value &r : requests)
        EXPECT_EQ(bodyOf(r), "{}");
}



std::string repeated(const std::string &element, size_t count)
{
    std::string text = "[";
    // Reserves room for the elements, their commas and the two brackets. The tests build lists of
    // tens of millions of elements, and growing the text step by step would copy it again and
    // again.
    text.reserve(count * (element.size() + 1) + 2);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += element;
    }
    return text + "]";
}

// Replies no camera sends: at most what a camera holds is kept, each curve sized by the data
// sent, within a memory bound and the request time-out.
TEST_F(CameraHttp, HostileBaseMeasureReplies)
{
    // Announces 32768 bytes but sends four, so a curve read from it has to hold 4 bytes of data.
    const std::string curve = R"({"gear":1,"curve_length":32768,"curve_data":[1,2,3,4]})";
    struct Case
    {
        const char *name;
        std::string curves, contents;
        size_t curveCount, contentCount, dataBytes;
        long growthLimitKb;
        // Read from the text as the client reads a reply that arrived, not sent over the wire:
        // moving 64 MB within the camera's 3 s depends on the machine, not on the reading.
        bool fromText = false;
    };
    // 60000 announced lengths of 32768 bytes would take almost 2 GB if a length alone reserved
    // memory, so those curves must stay empty. No more than 1024 curves or parameter sets are
    // kept. A 7 in the curve list ends its reading, so of three curves the first two remain. The
    // longest list has two characters per element, with 4096 bytes left for the envelope.
    const Case cases[] = {
        {"empty elements", repeated("{}", 60000), "[]", 0, 0, 0, 128 * 1024},
        {"lengths without data", repeated(R"({"curve_length":32768})", 60000), "[]", 1024, 0, 0, 128 * 1024},
        {"more curves than a camera holds", repeated(curve, 3000), "[]", 1024, 0, 4, 128 * 1024},
        {"a number after two curves", "[" + curve + "," + curve + ",7," + curve + "]", "[]", 2, 0, 4, 16 * 1024},
        {"60,000 parameter sets", "[]", repeated("{}", 60000), 0, 1024, 0, 128 * 1024},
        {"one curve of 200,000 elements", R"([{"curve_length":100,"curve_data":)" + repeated("1", 200000) + "}]",
         "[]", 1, 0, 32768, 256 * 1024},
        // 33.5 million data elements, the reply just below its limit: read from the text in
        // pieces (as one document it took gigabytes).
        {"a curve at the reply limit",
         R"([{"curve_length":32768,"curve_data":)" + repeated("0", (CameraHttpApi::kMaxReplyBytes - 4096) / 2) + "}]",
         "[]", 1, 0, 32768, 32 * 1024, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string reply =
            R"({"retcode":0,"retmsg":"success","message":{"header":{"camera_name":"SV652"},"contents":)" + c.contents
            + R"(,"measure_curves":)" + c.curves + "}}";
        if (!c.fromText)
            peer().canned(kPrefix + "getBaseMeasureParam", 200, reply);
        CameraBaseMeasureParam param;
        // A value no reply here produces. The ASSERT inside the lambda leaves just the lambda, so
        // if it fails the result is still -9 and the check after the measurement fails as well.
        int result = -9;
        const auto read = [&] {
            if (!c.fromText) {
                result = client.getBaseMeasureParam(param);
                return;
            }
            ASSERT_LT(reply.size(), CameraHttpApi::kMaxReplyBytes);
            // Moved and not copied: a second text of this size would count as memory growth and
            // exceed the 32 MiB this case allows.
            result = baseMeasureFromText(std::move(reply), param);
        };
        const auto start = std::chrono::steady_clock::now();
        // Runs the lambda and reports how far the peak memory rose meanwhile. Reply and peer are
        // prepared before it, so that building them is not measured.
        const long growth = peakmemory::peakGrowthKb(read);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(result, 0);
        EXPECT_EQ(param.cameraName, "SV652");
        ASSERT_EQ(param.curves.size(), c.curveCount);
        EXPECT_EQ(param.contents.size(), c.contentCount);
        for (const CameraMeasureCurve &k : param.curves)
            ASSERT_EQ(k.data.size(), c.dataBytes);
        std::printf("%s: peak growth %ld KiB in %.2f s\n", c.name, growth, seconds);
        EXPECT_GE(growth, 0);
        EXPECT_LT(growth, c.growthLimitKb);
        // The request time-out plus 20 s for a loaded machine. The bound is there to catch reading
        // whose time explodes with the size of the reply, not to measure speed.
        EXPECT_LT(seconds, CameraHttpApi::kTimeoutSeconds + 20.0);
    }
}

// Replies of many small values to the other getters, and JSON text of many values inside a
// reply: refused or not read, within a memory bound and the request time-out.
TEST_F(CameraHttp, HostileRepliesOfManyValues)
{
    // Each "0," takes two bytes, so half the limit in elements fills the reply, and the 4096 bytes
    // taken off leave room for the envelope around the list.
    const size_t atTheLimit = (CameraHttpApi::kMaxReplyBytes - 4096) / 2;
    struct Case
    {
        const char *name;
        const char *operation;
        std::string message;
        int result;
        std::function<void()> check;
    };
    // These objects are captured by reference in the checks below, so they have to be declared
    // before the table and live as long as it does.
    CameraDeviceInfo info;
    CameraModuleMeasureParam module;
    CameraBaseMeasureParam base;
    // 8388608 zeros make a text of about 16 MiB. In the reply it is a single string and counts as
    // one value, so the reply itself is read; the bound applies when the text inside is parsed on
    // its own.
    const std::string packageMessage =
        R"({"coldHotParams":"QQ==","packageData":")" + repeated("0", 8u << 20) + "\"}";
    const Case cases[] = {
        // Every value of the reply is counted: the reply is refused at the bound.
        {"device information with a list at the reply limit", "getDeviceInfo",
         R"({"device_name":"KAE616","pad":)" + repeated("0", atTheLimit) + "}", 1,
         [&] {
             int result = -9;
             ::testing::internal::CaptureStdout();
             const long growth = peakmemory::peakGrowthKb([&] { result = client.getDeviceInfo(info); });
             ::testing::internal::GetCapturedStdout();
             EXPECT_EQ(result, 1);
             // device_name comes before the long list in the reply, yet it must not be taken over:
             // a refused reply leaves nothing behind, not even its readable beginning.
             EXPECT_TRUE(info.deviceName.empty());
             std::printf("peak growth %ld KiB\n", growth);
             EXPECT_LT(growth, 160 * 1024);
         }},
        {"parameter sets beyond the bound", "getBaseMeasureParam",
         R"({"contents":)" + repeated("{}", replyscan::kMaxValues) + "}", 1,
         [&] {
             int result = -9;
             ::testing::internal::CaptureStdout();
             // The list alone already has kMaxValues elements, so together with the objects around
             // it the reply is over the bound. Parameter sets, unlike curve data, are counted.
             const long growth = peakmemory::peakGrowthKb([&] { result = client.getBaseMeasureParam(base); });
             ::testing::internal::GetCapturedStdout();
             EXPECT_EQ(result, 1);
             EXPECT_TRUE(base.contents.empty());
             std::printf("peak growth %ld KiB\n", growth);
             EXPECT_LT(growth, 64 * 1024);
         }},
        // The package text is JSON of 8 million values: not read, the rest of the reply is. The
        // 16 MB reply is read from its text, as the client reads what arrived: moving it within
        // the camera's 3 s depends on the machine, not on the reading.
        {"package text of many values", "getModuleMeasureParam", packageMessage, 0,
         [&] {
             int result = -9;
             // Built before the measurement and moved into the parser, so the growth shows what
             // reading costs and not the making of the text.
             std::string text = R"({"retcode":"0","retmsg":"success","message":)" + packageMessage + "}";
             ::testing::internal::CaptureStdout();
             const long growth = peakmemory::peakGrowthKb([&] {
                 std::string retmsg;
                 Json::Value payload;
                 result = CameraHttpApi::parseReply(std::move(text), retmsg, payload);
                 if (result == 0 && !payload.empty())
                     CameraHttpApi::readModuleMeasureParam(payload, module);
             });
             EXPECT_EQ(::testing::internal::GetCapturedStdout(), "It's invalid json string (http)\n");
             EXPECT_EQ(result, 0);
             EXPECT_TRUE(module.packages.empty());
             // coldHotParams arrives although the package text was refused, so one unreadable
             // member does not cost the others.
             EXPECT_EQ(module.coldHotParams, "QQ==");
             std::printf("peak growth %ld KiB\n", growth);
             EXPECT_LT(growth, 128 * 1024);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before check() runs, since the first two checks send their request to the peer. The
        // third reads its own text and does not fetch this reply.
        peer().canned(kPrefix + c.operation, 200, R"({"retcode":"0","retmsg":"success","message":)" + c.message + "}");
        const auto start = std::chrono::steady_clock::now();
        c.check();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s: %.2f s\n", c.name, seconds);
        EXPECT_LT(seconds, CameraHttpApi::kTimeoutSeconds + 20.0);
    }
}

// A status code no HTTP names is no usable reply, whatever the body holds.
TEST_F(CameraHttp, UnknownStatusCodesAreNoReply)
{
    // 600 and 999 lie above the five classes of HTTP codes, but 299 lies within the success class,
    // so testing for 200 to 299 would not be enough. The body is a complete successful reply,
    // which leaves the status as the reason for the 1.
    for (int status : {600, 999, 299}) {
        SCOPED_TRACE(status);
        peer().canned(kPrefix + "getDeviceInfo", status,
                      R"({"retcode":0,"retmsg":"success","message":{"device_name":"KAE616"}})");
        CameraDeviceInfo info;
        EXPECT_EQ(client.getDeviceInfo(info), 1);
    }
}

} // namespace
