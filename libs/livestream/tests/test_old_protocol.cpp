// The older camera protocol against the loopback peer tests/peers/old_camera_peer.py: the
// request bytes, the values sent, the answers, the calibration payload and its cache file.
#include "camera_base64.h"
#include "old_protocol_client.h"

#include "calibration.h"
#include "peer_process.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace livestream;

namespace {

// Reads the peer's record file, one request per line in hexadecimal, and turns each pair of digits
// back into a byte: "4745" gives "GE". An odd digit at the end of a line is ignored, and a file
// that cannot be opened gives an empty list, which the callers see as no request sent.
std::vector<std::string> recordedRequests(const std::string &path)
{
    std::vector<std::string> requests;
    std::ifstream file(path);
    std::string hex;
    while (std::getline(file, hex)) {
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
        requests.push_back(bytes);
    }
    return requests;
}

// The whole request expected for a query. The Host line holds the bare address without the peer's
// port, so it stays the same whichever port the peer got.
std::string requestFor(const std::string &query)
{
    return "GET ?" + query
           + " HTTP/1.1\r\nAccept: */*\r\nUser-Agent: qSync\r\nHost: 127.0.0.1\r\nConnection: Close\r\n"
             "Cache-Control: no-cache\r\n\r\n";
}

// A peer together with the directory holding its input files and its request record. Members are
// destroyed in reverse order, so peer goes before dir, whose files it was given.
struct OldPeer
{
    TempDir dir;
    PeerProcess peer;

    // Writes the peer's input files first and starts it last, so they exist when it runs. An empty
    // calibration leaves the --calibration argument out altogether.
    bool start(const std::string &mode, const std::vector<uint8_t> &calibration = {}, int efficacy = 7)
    {
        std::vector<std::string> args = {"--mode", mode, "--record", dir.file("requests"), "--efficacy",
                                         std::to_string(efficacy)};
        if (!calibration.empty()) {
            writeBytes(dir.file("calibration"), calibration);
            args.insert(args.end(), {"--calibration", dir.file("calibration")});
        }
        // Eleven 32-bit values that name their own position: 101, 202, 303 and so on up to 1111. A
        // field read from the wrong offset then shows a value that tells which one it was.
        std::vector<uint8_t> gps;
        for (int32_t i = 1; i <= 11; ++i)
            appendInt(gps, i * 100 + i);
        writeBytes(dir.file("gps"), gps);
        args.insert(args.end(), {"--gps", dir.file("gps")});
        return peer.start("old_camera_peer.py", args);
    }
    std::vector<std::string> requests() const { return recordedRequests(dir.file("requests")); }
};

// Drops the last `by` bytes. `by` must not exceed the size, since the subtraction is unsigned and
// would wrap to a huge length.
std::vector<uint8_t> shortened(std::vector<uint8_t> bytes, size_t by)
{
    bytes.resize(bytes.size() - by);
    return bytes;
}

// An item of 34 words for the "Hux87+" model. Word 0 is the key the item is found by, and word 1
// is derived from it, so key 3 carries 30.
std::vector<int32_t> huxItem(int32_t key)
{
    std::vector<int32_t> words(34, 0);
    words[0] = key;
    words[1] = key * 10;
    return words;
}

} // namespace

TEST(OldProtocolRequest, ExactBytesAndOnlyDottedAddresses)
{
    EXPECT_EQ(OldProtocolClient::requestText("get_device=1", "192.168.1.10"),
              "GET ?get_device=1 HTTP/1.1\r\nAccept: */*\r\nUser-Agent: qSync\r\nHost: 192.168.1.10\r\n"
              "Connection: Close\r\nCache-Control: no-cache\r\n\r\n");
    // Each entry breaks the dotted form in its own way: empty, a line break that would begin
    // another header line, a trailing space, a part above 255, three parts, a name, IPv6, a path.
    // All must give an empty request text.
    for (const char *bad : {"", "127.0.0.1\r\nX-Injected: 1", "127.0.0.1 ", "256.1.1.1", "1.2.3", "camera.local",
                            "::1", "1.2.3.4/x"})
        EXPECT_EQ(OldProtocolClient::requestText("get_device=1", bad), "") << bad;

    // Nothing is sent for an address that is not a dotted IPv4 address.
    OldProtocolClient client("127.0.0.1\r\nHost: other");
    EXPECT_FALSE(client.getDevice());
    EXPECT_FALSE(client.setFocus(1));
}

// Runs the calls in order against one peer. Its record keeps growing, so every case is judged by
// how many requests there are by then and by the last one.
TEST(OldProtocolCommands, ValuesSentAndAnswers)
{
    OldPeer peer;
    ASSERT_TRUE(peer.start("normal"));
    OldProtocolClient client("127.0.0.1", peer.peer.port());
    struct Case {
        const char *what;
        std::function<bool()> call;
        bool result;
        const char *query; // nullptr: nothing is sent
    };
    // Filled through the reference captured by the last case, and checked after the loop.
    int32_t efficacy = 0;
    // The cases show two ways of treating a value out of range. A palette of 6 or -1 is refused
    // and nothing is sent, while shutter and focus values are mapped and sent: 7 and -3 become
    // shutter 1, 9 and -1 become focus 0.
    const Case cases[] = {
        {"get_device", [&] { return client.getDevice(); }, true, "get_device=1"},
        {"palette 6", [&] { return client.setColorPalette(6); }, false, nullptr},
        {"palette -1", [&] { return client.setColorPalette(-1); }, false, nullptr},
        {"palette 5", [&] { return client.setColorPalette(5); }, true, "set_color_palette=5"},
        {"palette 0", [&] { return client.setColorPalette(0); }, true, "set_color_palette=0"},
        {"shutter 7", [&] { return client.setShutter(7); }, true, "set_shutter=1"},
        {"shutter -3", [&] { return client.setShutter(-3); }, true, "set_shutter=1"},
        {"shutter 0", [&] { return client.setShutter(0); }, true, "set_shutter=0"},
        {"focus 9", [&] { return client.setFocus(9); }, true, "set_focus=0"},
        {"focus 3", [&] { return client.setFocus(3); }, true, "set_focus=3"},
        {"focus -1", [&] { return client.setFocus(-1); }, true, "set_focus=0"},
        {"reconnect", [&] { return client.setReconnectRtsp(); }, true, "set_reconnect_rtsp=0"},
        {"efficacy", [&] { return client.getFixParamsEfficacy(efficacy); }, true, "get_fix_params_efficacy=1"},
    };
    size_t expectedCount = 0;
    for (const Case &c : cases) {
        EXPECT_EQ(c.call(), c.result) << c.what;
        const std::vector<std::string> requests = peer.requests();
        if (c.query) {
            ++expectedCount;
            // Must be an ASSERT: with an empty record, back() on the next line would be undefined.
            ASSERT_EQ(requests.size(), expectedCount) << c.what;
            EXPECT_EQ(requests.back(), requestFor(c.query)) << c.what;
        } else {
            // A refused value must leave the count where the previous case left it.
            EXPECT_EQ(requests.size(), expectedCount) << c.what << " sent something";
        }
    }
    // 7 is the default efficacy OldPeer::start hands to the peer.
    EXPECT_EQ(efficacy, 7);
}

TEST(OldProtocolCommands, RefusalsAndBrokenPeers)
{
    struct Case {
        const char *mode;
        // The client is a parameter here, not a capture, because the loop makes a new peer and
        // client for each case; the peer's mode is fixed when it starts.
        std::function<bool(OldProtocolClient &)> call;
    };
    const Case cases[] = {
        // The camera answers 0 to a request for 1.
        {"refuse_shutter", [](OldProtocolClient &c) { return c.setShutter(1); }},
        // Half a reply: the prefix never arrives.
        {"cut", [](OldProtocolClient &c) { return c.setShutter(1); }},
        {"cut", [](OldProtocolClient &c) { return c.getDevice(); }},
        // A camera that accepts and never answers: bounded, no reply.
        {"silent", [](OldProtocolClient &c) { return c.getDevice(); }},
    };
    for (const Case &c : cases) {
        OldPeer peer;
        ASSERT_TRUE(peer.start(c.mode));
        OldProtocolClient client("127.0.0.1", peer.peer.port());
        EXPECT_FALSE(c.call(client)) << c.mode;
    }
    // Efficacy 0 counts as failure.
    OldPeer zero;
    ASSERT_TRUE(zero.start("normal", {}, 0));
    OldProtocolClient client("127.0.0.1", zero.peer.port());
    // Starts at 5, which is neither the 0 the peer answers nor its usual 7, so the check below
    // proves that a failed call leaves the caller's variable alone.
    int32_t efficacy = 5;
    EXPECT_FALSE(client.getFixParamsEfficacy(efficacy));
    EXPECT_EQ(efficacy, 5);
    // Nobody listening.
    PeerProcess gone;
    // Starting a peer and stopping it again gives a port number that had a listener a moment ago
    // and now has none.
    ASSERT_TRUE(gone.start("old_camera_peer.py", {}));
    const uint16_t port = gone.port();
    gone.stop();
    OldProtocolClient closed("127.0.0.1", port);
    EXPECT_FALSE(closed.getDevice());
}

TEST(OldProtocolCommands, GpsRecord)
{
    OldPeer peer;
    ASSERT_TRUE(peer.start("normal"));
    OldProtocolClient client("127.0.0.1", peer.peer.port());
    // No record is held before the first request. getGps is judged only through hasGps, so this
    // check is needed to show that the call made the difference.
    EXPECT_FALSE(client.hasGps());
    client.getGps();
    ASSERT_TRUE(client.hasGps());
    // The expected numbers are positions in the record OldPeer::start wrote: the first value is
    // 101, the third 303 and the eleventh 1111.
    EXPECT_EQ(client.gpsInfo().gps_enable, 101);
    EXPECT_EQ(client.gpsInfo().latitude_d, 303);
    EXPECT_EQ(client.gpsInfo().altitude, 1111);
}

TEST(CameraBase64, GroupsOfFourCharacters)
{
    struct Case {
        std::string text;
        std::vector<uint8_t> bytes;
    };
    // a b c d -> (a << 2 | b >> 4), (b << 4 | c >> 2), (c << 6 | d), values by the alphabet.
    const Case cases[] = {
        {"", {}},
        {"012", {}},
        {"0000", {0, 0, 0}},
        {"0123", {0x00, 0x10, 0x83}},
        {"////", {0xFF, 0xFF, 0xFF}},
        {"01230", {0x00, 0x10, 0x83}},
        // Outside the alphabet: 255, cut to 8 bits.
        {"!000", {0xFC, 0x00, 0x00}},
        {"0!00", {0x0F, 0xF0, 0x00}},
    };
    for (const Case &c : cases) {
        uint8_t out[16];
        // Filled with a non-zero byte so that the zero expected at out[n] can only have been
        // written by the decoder.
        std::memset(out, 0xEE, sizeof out);
        const size_t n = cameraBase64Decode(c.text.data(), c.text.size(), out, sizeof out);
        ASSERT_EQ(n, c.bytes.size()) << c.text;
        EXPECT_EQ(std::vector<uint8_t>(out, out + n), c.bytes) << c.text;
        EXPECT_EQ(out[n], 0) << c.text;
    }
    // The output never grows past its capacity.
    const std::string longText(400, 'A');
    uint8_t small[10];
    EXPECT_EQ(cameraBase64Decode(longText.data(), longText.size(), small, sizeof small), 9u);
    EXPECT_EQ(small[9], 0);
}

TEST(OldProtocolCalibration, DecodesItemsAndCurves)
{
    // Each curve gives three keys, its length in bytes and its data. curveBytes takes a number of
    // 16-bit values, a start and a step, so 500 values go with a length of 1000 and 4 values with
    // 8.
    const std::vector<uint8_t> payload = calibrationPayload(
        "VX412", 384, 288, {item(0, 0, 0, 100), item(1, 2, 3, 200)},
        {{0, 0, 0, 1000, curveBytes(500, 0, 3)}, {1, 3, 2, 8, curveBytes(4, 7, 1)}});
    OldPeer peer;
    ASSERT_TRUE(peer.start("normal", payload));
    OldProtocolClient client("127.0.0.1", peer.peer.port());
    ASSERT_TRUE(client.getFixParams());
    ASSERT_NE(client.fixParamsHeader(), nullptr);
    EXPECT_STREQ(client.fixParamsHeader()->model, "VX412");
    EXPECT_EQ(client.fixParamsHeader()->width, 384);
    EXPECT_EQ(client.fixParamsHeader()->height, 288);
    ASSERT_EQ(client.fixParamsItems().size(), 2u);
    ASSERT_NE(client.findFixParam(1, 2, 3), nullptr);
    // Item values count up from the base given to item(): 200 + 10 = 210.
    EXPECT_EQ(client.findFixParam(1, 2, 3)->values[10], 210);
    // The same three keys in reverse order must find nothing, so their order matters in the
    // lookup.
    EXPECT_EQ(client.findFixParam(3, 2, 1), nullptr);
    ASSERT_EQ(client.curves().size(), 2u);
    const FixParamsCurve *curve = client.findCurve(0, 0, 0);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->values.size(), 500u); // 1000 bytes on the wire
    // The last of 500 values starting at 0 with step 3: 499 * 3 = 1497.
    EXPECT_EQ(curve->values[499], 1497);
    ASSERT_NE(client.findCurve(1, 3, 2), nullptr);
    EXPECT_EQ(client.findCurve(1, 3, 2)->values, (std::vector<uint16_t>{7, 8, 9, 10}));
}

// The model name decides which list the items go to: "Hux87+" fills huxParamsItems and leaves
// fixParamsItems empty, "VX412" the other way round. The remaining cases hold one faulty curve
// field each and count what is kept.
TEST(OldProtocolCalibration, HuxRecordsAndCurveErrors)
{
    struct Case {
        const char *what;
        std::string model;
        std::vector<std::vector<int32_t>> items;
        std::vector<WireCurve> curves;
        // The number of curves the payload declares. The cases pass -1 where that number is not
        // what they test; 5 declares more curves than the one that follows.
        int32_t curveCount;
        size_t itemsKept;
        size_t huxKept;
        size_t curvesKept;
    };
    // Reading ends at the first curve that cannot be accepted, and the curves before it stay. In
    // the negative length case the third curve is well formed but is not kept, so one remains. A
    // length of 65538 is refused even though all its bytes are there.
    const Case cases[] = {
        {"hux", "Hux87+", {huxItem(1), huxItem(2)}, {{0, 1, 0, 20, curveBytes(10, 0, 1)}, {0, 2, 0, 4, curveBytes(2, 0, 1)}},
         -1, 0, 2, 2},
        {"negative length stops", "VX412", {item(0, 0, 0, 1)},
         {{0, 0, 0, 4, curveBytes(2, 0, 1)}, {0, 1, 0, -2, {}}, {0, 2, 0, 4, curveBytes(2, 0, 1)}}, -1, 1, 0, 1},
        {"negative key stops", "VX412", {item(0, 0, 0, 1)},
         {{0, 0, 0, 4, curveBytes(2, 0, 1)}, {-1, 1, 0, 4, curveBytes(2, 0, 1)}}, -1, 1, 0, 1},
        {"length above 65536 stops", "VX412", {item(0, 0, 0, 1)}, {{0, 0, 0, 65538, curveBytes(32769, 0, 1)}}, -1,
         1, 0, 0},
        {"count beyond the data", "VX412", {item(0, 0, 0, 1)}, {{0, 0, 0, 4, curveBytes(2, 0, 1)}}, 5, 1, 0, 1},
        {"length beyond the data", "VX412", {item(0, 0, 0, 1)}, {{0, 0, 0, 400, curveBytes(2, 0, 1)}}, -1, 1, 0, 0},
    };
    for (const Case &c : cases) {
        OldPeer peer;
        ASSERT_TRUE(peer.start("normal", calibrationPayload(c.model, 640, 480, c.items, c.curves, c.curveCount)));
        OldProtocolClient client("127.0.0.1", peer.peer.port());
        // A faulty curve does not fail the download: the call still succeeds with the header, the
        // items and the curves read so far.
        EXPECT_TRUE(client.getFixParams()) << c.what;
        EXPECT_EQ(client.fixParamsItems().size(), c.itemsKept) << c.what;
        EXPECT_EQ(client.huxParamsItems().size(), c.huxKept) << c.what;
        EXPECT_EQ(client.curves().size(), c.curvesKept) << c.what;
    }
    OldPeer peer;
    ASSERT_TRUE(peer.start("normal", calibrationPayload("Hux87+", 640, 480, {huxItem(3)},
                                                        {{0, 3, 0, 6, curveBytes(3, 40, 2)}})));
    OldProtocolClient client("127.0.0.1", peer.peer.port());
    ASSERT_TRUE(client.getFixParams());
    ASSERT_NE(client.findHuxParam(3), nullptr);
    // Word 1 of huxItem(3) is 3 * 10; values therefore counts from the key word, not from the word
    // after it.
    EXPECT_EQ(client.findHuxParam(3)->values[1], 30);
    ASSERT_NE(client.findCurve(0, 3, 0), nullptr);
    EXPECT_EQ(client.findCurve(0, 3, 0)->values, (std::vector<uint16_t>{40, 42, 44}));
}

TEST(OldProtocolCalibration, FailedDownloadKeepsTheCalibration)
{
    OldPeer good;
    ASSERT_TRUE(good.start("normal", calibrationPayload("VX412", 384, 288, {item(0, 0, 0, 1)},
                                                        {{0, 0, 0, 4, curveBytes(2, 0, 1)}})));
    OldProtocolClient client("127.0.0.1", good.peer.port());
    ASSERT_TRUE(client.getFixParams());
    // The second download has no peer to answer it, so it must fail without clearing what the
    // first one stored.
    good.peer.stop();
    EXPECT_FALSE(client.getFixParams());
    EXPECT_NE(client.fixParamsHeader(), nullptr);
    EXPECT_EQ(client.curves().size(), 1u);
}

TEST(OldProtocolCalibration, OversizeReplyIsBounded)
{
    OldPeer peer;
    ASSERT_TRUE(peer.start("oversize", calibrationPayload("VX412", 384, 288, {item(0, 0, 0, 1)},
                                                          {{0, 0, 0, 4, curveBytes(2, 0, 1)}})));
    OldProtocolClient client("127.0.0.1", peer.peer.port());
    EXPECT_TRUE(client.getFixParams());
    // The reply stays strictly below the buffer size, and the item check after it shows that the
    // calibration at its start is still decoded.
    EXPECT_LT(client.lastReply().size(), kReplyBufferSize);
    EXPECT_EQ(client.fixParamsItems().size(), 1u);
}

// The calibration text is decoded into a buffer of the size it decodes to: every byte the
// camera sent comes out, whatever the text's length, up to the last whole group of a reply cut
// at the reply limit. Each payload ends in a curve whose bytes reach its decoded end exactly,
// so a byte less would drop that curve.
TEST(OldProtocolCalibration, EveryByteSentIsDecoded)
{
    // The header, `items` items, `full` curves of 65536 bytes, then one of `last` bytes.
    const auto payload = [](size_t items, size_t full, size_t last, bool oneMore) {
        // Curve i starts at value i, so two full curves swapped or shifted would not compare
        // equal.
        std::vector<WireCurve> curves;
        for (size_t i = 0; i < full; ++i)
            curves.push_back({0, int32_t(i), 0, 65536, curveBytes(32768, int(i), 3)});
        std::vector<uint8_t> bytes = curveBytes(last / 2, 0x1234, 0x0101);
        // An odd length gets one extra byte to fill it. It is half a value, and check() expects
        // only last / 2 values.
        if (last % 2)
            bytes.push_back(0x5A);
        curves.push_back({1, 0, 0, int32_t(last), bytes});
        // A further full curve behind the last one makes the text run on past the cut, so the cut
        // falls where the curve before it ends.
        if (oneMore)
            curves.push_back({2, 0, 0, 65536, curveBytes(32768, 9, 1)});
        return calibrationPayload("VX412", 384, 288, std::vector<std::vector<int32_t>>(items, item(0, 0, 0, 1)),
                                  curves);
    };
    // Builds the values curveBytes is expected to encode, wrapped to 16 bits in the same way.
    const auto values = [](size_t n, int start, int step) {
        std::vector<uint16_t> out;
        for (size_t i = 0; i < n; ++i)
            out.push_back(uint16_t(start + int(i) * step));
        return out;
    };
    // A failed ASSERT leaves only this lambda, not the test. The size is checked first because
    // back() needs at least one curve.
    const auto check = [&](const OldProtocolClient &client, size_t full, size_t last) {
        ASSERT_EQ(client.curves().size(), full + 1);
        for (size_t i = 0; i < full; ++i)
            ASSERT_EQ(client.curves()[i].values, values(32768, int(i), 3)) << "curve " << i;
        const FixParamsCurve &end = client.curves().back();
        EXPECT_EQ(end.k1, 1);
        EXPECT_EQ(end.values, values(last / 2, 0x1234, 0x0101));
    };

    // Payloads of 110, 112 and 114 bytes: one, two and no bytes of padding in the last group.
    for (size_t last : {2u, 4u, 6u}) {
        SCOPED_TRACE(last);
        OldPeer peer;
        ASSERT_TRUE(peer.start("normal", payload(1, 0, last, false)));
        OldProtocolClient client("127.0.0.1", peer.peer.port());
        ASSERT_TRUE(client.getFixParams());
        check(client, 0, last);
    }

    // A payload longer than a reply holds: the reply is cut at its limit. Where the text ends
    // there is learnt from the replies, then a payload is built with a curve ending right there.
    // A chunk that would pass the limit is dropped whole, so the cut moves when the bytes arrive
    // in shorter chunks: the cut most replies share is the one learnt.
    const std::string answer = "OK&get_fix_params=";
    // The number of bytes the text after the answer's prefix can decode to. Only whole groups
    // count: 10 characters give 10 / 4 * 3 = 6 bytes. Without the prefix the result is 0.
    const auto decodableIn = [&](const OldProtocolClient &client) -> size_t {
        const std::string reply(client.lastReply().begin(), client.lastReply().end());
        const size_t at = reply.find(answer);
        return at == std::string::npos ? 0 : (reply.size() - at - answer.size()) / 4 * 3;
    };
    size_t decodable = 0;
    {
        OldPeer peer;
        // 40 full curves of 65552 bytes each, meant to be more than one reply can hold; the check
        // against 40 * 65552 below confirms that the reply was cut.
        ASSERT_TRUE(peer.start("normal", payload(1, 40, 2, false)));
        OldProtocolClient client("127.0.0.1", peer.peer.port());
        std::map<size_t, int> seen;
        for (int i = 0; i < 9; ++i) {
            ASSERT_TRUE(client.getFixParams());
            ++seen[decodableIn(client)];
        }
        // Picks the length seen most often, and the smaller one on a tie, as only a higher count
        // replaces it. The first lookup of seen[0] may insert that key with count 0; inserting
        // into a std::map keeps the loop's iterators valid.
        for (const auto &[length, times] : seen) {
            if (times > seen[decodable])
                decodable = length;
        }
        ASSERT_GT(decodable, 0u);
        ASSERT_LT(decodable, 40u * 65552);
    }
    // 36 bytes of header, 56 an item, 16 + 65536 a full curve, 16 + 2 to 65536 the last one.
    size_t items = 1, full = 0, last = 0;
    // Splits the room left into full curves and a last one ending at the cut, rounding up so the
    // last has at most 65536 bytes. Room 200000 gives full = 200015 / 65552 = 3 and last = 200000
    // - 196656 = 3344. Room 65537 gives full = 1 and a last of -15, which wraps to a huge number
    // and is rejected; a second item then shifts the room by 56 to 65481, which fits.
    for (; items <= 2; ++items) {
        const size_t room = decodable - 36 - 56 * items - 16;
        full = room > 65536 ? (room - 65536 + 65551) / 65552 : 0;
        last = room - full * 65552;
        if (last >= 2 && last <= 65536)
            break;
    }
    ASSERT_LE(items, 2u);
    // The case needs a reply cut where the learnt one was, and asks again until one is. Every
    // reply cut elsewhere still holds only whole curves, each one as sent.
    OldPeer peer;
    ASSERT_TRUE(peer.start("normal", payload(items, full, last, true)));
    OldProtocolClient client("127.0.0.1", peer.peer.port());
    const size_t wanted = decodable;
    size_t got = 0;
    for (int attempt = 0; attempt < 50 && got != wanted; ++attempt) {
        ASSERT_TRUE(client.getFixParams());
        got = decodableIn(client);
        ASSERT_GT(got, 0u);
        EXPECT_EQ(client.fixParamsItems().size(), items);
        // The extra curve behind the last one must never appear, as it is never whole within a
        // reply.
        ASSERT_LE(client.curves().size(), full + 1);
        // Bounded by both counts: a reply cut early may hold fewer than `full` curves, and the
        // last curve has other values.
        for (size_t i = 0; i < client.curves().size() && i < full; ++i)
            ASSERT_EQ(client.curves()[i].values, values(32768, int(i), 3)) << "curve " << i;
    }
    ASSERT_EQ(got, wanted) << "no reply in 50 was cut where the learnt cut lies";
    check(client, full, last); // the curve after it is cut and dropped
}

TEST(OldProtocolCache, SaveAndLoad)
{
    OldPeer peer;
    ASSERT_TRUE(peer.start("normal", calibrationPayload("VX412", 384, 288, {item(0, 0, 0, 100), item(1, 0, 2, 5)},
                                                        {{0, 0, 0, 1000, curveBytes(500, 3, 2)}})));
    OldProtocolClient client("127.0.0.1", peer.peer.port());
    ASSERT_TRUE(client.getFixParams());
    TempDir dir;
    const std::string path = dir.file("cache.bin");
    ASSERT_EQ(client.saveFixParams(path), 1);

    // "QZIR", the 36-byte header, two 56-byte items, one curve of 16 + 500 x 2 bytes.
    const std::vector<uint8_t> bytes = readBytes(path);
    // The sum is 4 + 36 + 112 + 1016 = 1168 bytes, so nothing may be stored between or after these
    // parts.
    ASSERT_EQ(bytes.size(), 4u + 36 + 2 * 56 + 16 + 1000);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "QZIR");
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(bytes.data()) + 4), "VX412");
    int32_t count;
    // Skips the magic, the header, both items and the curve's three keys. The fourth word of a
    // cached curve counts values, 500, where the wire gave 1000 bytes.
    std::memcpy(&count, bytes.data() + 4 + 36 + 112 + 12, 4);
    EXPECT_EQ(count, 500);

    // This client downloads nothing, so all it holds afterwards came from the file.
    OldProtocolClient reader("127.0.0.1", 1);
    ASSERT_EQ(reader.loadFixParams(path), 1);
    ASSERT_NE(reader.fixParamsHeader(), nullptr);
    EXPECT_EQ(reader.fixParamsHeader()->width, 384);
    ASSERT_NE(reader.findFixParam(1, 0, 2), nullptr);
    EXPECT_EQ(reader.findFixParam(1, 0, 2)->values[0], 5);
    ASSERT_NE(reader.findCurve(0, 0, 0), nullptr);
    EXPECT_EQ(reader.findCurve(0, 0, 0)->values.size(), 500u);
    // The curve starts at 3 with step 2, so its second value is 5.
    EXPECT_EQ(reader.findCurve(0, 0, 0)->values[1], 5);
}

TEST(OldProtocolCache, RefusedFiles)
{
    TempDir dir;
    // Items but no curves: nothing to save, no file.
    OldPeer peer;
    ASSERT_TRUE(peer.start("normal", calibrationPayload("VX412", 384, 288, {item(0, 0, 0, 1)}, {})));
    OldProtocolClient client("127.0.0.1", peer.peer.port());
    ASSERT_TRUE(client.getFixParams());
    EXPECT_EQ(client.saveFixParams(dir.file("none")), -1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("none")));
    // A client that never downloaded anything gets the same -1 as one without curves.
    OldProtocolClient empty("127.0.0.1", 1);
    EXPECT_EQ(empty.saveFixParams(dir.file("none")), -1);

    // Builds a cache file by hand. valueCount is what each curve declares and valueBytes what
    // really follows, so the two can be made to disagree.
    auto cacheFile = [](const char *magic, int32_t items, int32_t curves, int32_t valueCount, size_t valueBytes) {
        std::vector<uint8_t> out(magic, magic + 4);
        std::vector<uint8_t> header(8, 0);
        std::memcpy(header.data(), "VX412", 5);
        out.insert(out.end(), header.begin(), header.end());
        // Seven words after the 8-byte model make the 36-byte header; the item and curve counts
        // are the fifth and sixth.
        for (int32_t w : {0, 25, 4, 4, items, curves, 0})
            appendInt(out, w);
        for (int32_t i = 0; i < items; ++i) {
            for (int32_t w = 0; w < 14; ++w)
                appendInt(out, w);
        }
        for (int32_t c = 0; c < curves; ++c) {
            // The third key is the curve's index, which keeps the keys of several curves distinct.
            for (int32_t w : {0, 0, c, valueCount})
                appendInt(out, w);
            out.insert(out.end(), valueBytes, 0x11);
        }
        return out;
    };
    struct Case {
        const char *what;
        std::vector<uint8_t> bytes;
        int result;
    };
    // -2 means the file does not begin with the magic, an empty file included; -3 means the magic
    // fits but the rest does not. 32769 values are one above the 65536 bytes a curve may have, and
    // fail although all bytes are present. A complete header with no items or curves still loads.
    const Case cases[] = {
        {"good", cacheFile("QZIR", 1, 2, 3, 6), 1},
        {"bad magic", cacheFile("QZIX", 1, 2, 3, 6), -2},
        {"empty", {}, -2},
        {"magic only", cacheFile("QZIR", 0, 0, 0, 0), 1},
        {"too many values", cacheFile("QZIR", 1, 1, 32769, 65538), -3},
        {"values beyond the file", cacheFile("QZIR", 1, 1, 100, 20), -3},
        {"negative values", cacheFile("QZIR", 1, 1, -1, 0), -3},
        {"items beyond the file", shortened(cacheFile("QZIR", 1, 0, 0, 0), 10), -3},
        {"curves beyond the file", shortened(cacheFile("QZIR", 0, 3, 2, 4), 24), -3},
        {"short header", std::vector<uint8_t>{'Q', 'Z', 'I', 'R', 1, 2, 3}, -3},
    };
    for (const Case &c : cases) {
        const std::string path = dir.file("cache");
        writeBytes(path, c.bytes);
        // A new reader each time, so the checks after a failed load cannot see what an earlier
        // case loaded.
        OldProtocolClient reader("127.0.0.1", 1);
        EXPECT_EQ(reader.loadFixParams(path), c.result) << c.what;
        if (c.result != 1) {
            EXPECT_EQ(reader.fixParamsHeader(), nullptr) << c.what;
            EXPECT_TRUE(reader.curves().empty()) << c.what;
        }
    }
    OldProtocolClient reader("127.0.0.1", 1);
    // A file that is not there gives -1, apart from the -2 of one that is there but empty.
    EXPECT_EQ(reader.loadFixParams(dir.file("missing")), -1);
}
