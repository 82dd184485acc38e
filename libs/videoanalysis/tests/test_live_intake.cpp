// A live camera's parameter intake and its commands, against the loopback camera peer.
#include "camera_peer.h"
#include "video_live.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>

namespace {

using namespace va;

// Fixture for tests that script a loopback camera and watch what a live source makes of its
// answers. One CameraPeer serves the whole suite, while each test gets its own IRVideoKRtsp whose
// HTTP client points at that peer's port. A test sets answers or faults on the peer, calls the
// source, then checks the source's getters or the requests the peer logged.
class LiveIntake : public ::testing::Test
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
        // The peer outlives each test, so answers, faults and logged requests left by the previous
        // test must go before this one starts.
        s_peer->reset();
        CameraHttpClient client;
        client.port = s_peer->port();
        ASSERT_TRUE(client.setAddress("127.0.0.1"));
        client.setProtocol(3);
        live.setCameraClient(client);
    }
    void TearDown() override { live.freeFrameBuffers(); }
    CameraPeer &peer() { return *s_peer; }
    // Lists the logged requests in order, with "?query" added only when there is a query, so an
    // unexpected query also breaks a comparison with bare paths.
    std::vector<std::string> paths()
    {
        std::vector<std::string> out;
        for (const Json::Value &r : peer().requests())
            out.push_back(r["path"].asString()
                          + (r["query"].asString().empty() ? "" : "?" + r["query"].asString()));
        return out;
    }

    IRVideoKRtsp live;
    static CameraPeer *s_peer;
};

CameraPeer *LiveIntake::s_peer = nullptr;

// fault() takes the full path with this prefix, while setLive() takes the bare operation name.
const std::string kPrefix = "/api/v1/measure/";

TEST_F(LiveIntake, CameraParametersFillTheSource)
{
    // Longer than the 60 bytes of cameraModel: the model name must keep all 70 characters, the
    // attribute only the first 60.
    const std::string name(70, 'N');
    Json::Value base;
    base["header"]["camera_name"] = name;
    base["header"]["video_fps"] = 30;
    base["header"]["video_width"] = 384;
    base["header"]["video_height"] = 288;
    base["contents"][0]["measure_gear"] = 1;
    base["contents"][1]["measure_gear"] = 2;
    base["measure_curves"][0]["curve_data"][0] = 300;
    peer().setLive("getBaseMeasureParam", base);
    Json::Value config;
    config["config_data"] = "AAECAw=="; // 0 1 2 3
    peer().setLive("getTCOREConfig", config);
    Json::Value module;
    // packageData is JSON text inside a JSON string, so the source has to parse it a second time
    // to reach the package.
    module["packageData"] = R"([{"mGear":1,"mLens":0,"mTempRange":2,"mPackageData":"QUJD"}])";
    // The first number of the key comes back as the correction's temperature range (2), the last
    // as its gear (1).
    module["measureParams"][0]["key"] = "m_p_2_0_1";
    module["coldHotParams"] = "QUJDRA=="; // "ABCD"
    peer().setLive("getModuleMeasureParam", module);

    VideoAttributeParam before = live.getAttributeParam();
    // Filling the field beforehand makes stale bytes visible if the intake writes less than the
    // whole array.
    std::memset(before.cameraModel, 'x', sizeof before.cameraModel);
    live.setAttributeParam(before);

    ASSERT_TRUE(live.loadCameraParams());
    EXPECT_EQ(paths(),
              (std::vector<std::string> {kPrefix + "getBaseMeasureParam", kPrefix + "getTCOREConfig",
                                         kPrefix + "getModuleMeasureParam"}));
    EXPECT_EQ(live.modelName(), name);
    EXPECT_EQ(live.videoWidth(), 384);
    EXPECT_EQ(live.videoHeight(), 288);
    const VideoAttributeParam attribute = live.getAttributeParam();
    EXPECT_EQ(attribute.width, 384);
    EXPECT_EQ(attribute.height, 288);
    // Compared over the full array size because the name fills it completely: there is no
    // terminating zero to stop at.
    EXPECT_EQ(std::string(attribute.cameraModel, sizeof attribute.cameraModel), std::string(60, 'N'));
    ASSERT_EQ(live.contents().size(), 2u);
    EXPECT_EQ(live.contents()[1].measureGear, 2);
    ASSERT_EQ(live.curves().size(), 1u);
    // Curve data keeps only the low byte: 300 - 256 = 44.
    EXPECT_EQ(live.curves()[0].data[0], 44);
    ASSERT_EQ(live.packages().size(), 1u);
    EXPECT_EQ(live.packages()[0].mTempRange, 2);
    ASSERT_EQ(live.corrections().size(), 1u);
    EXPECT_EQ(live.corrections()[0].gear, 1);
    EXPECT_EQ(live.corrections()[0].tempRange, 2);

    ASSERT_EQ(live.tcoreConfigLength(), 4);
    uint8_t tcore[4] = {};
    ASSERT_TRUE(live.copyTcoreConfig(tcore, 4));
    EXPECT_EQ(tcore[3], 3);
    InfraredVideoParam record {};
    live.copyFrameParam(record);
    // The decoded coldHotParams travel in block B of the frame record, which goes back through
    // releaseFrameParam after the comparison.
    ASSERT_EQ(record.measureData.blockB.length, 4u);
    EXPECT_EQ(std::memcmp(record.measureData.blockB.data, "ABCD", 4), 0);
    IRVideoBase::releaseFrameParam(record);
}

TEST_F(LiveIntake, MissingParametersAndFailures)
{
    // Without base parameters nothing is taken and the camera is refused.
    peer().fault(kPrefix + "getBaseMeasureParam", "retcode7");
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(live.loadCameraParams());
    ::testing::internal::GetCapturedStdout();
    // A single logged request shows that the load stops at the failed base parameters and does not
    // ask for the other two.
    EXPECT_EQ(paths(), std::vector<std::string> {kPrefix + "getBaseMeasureParam"});
    EXPECT_EQ(live.modelName(), "");

    // Configuration and module parameters failing still open with the base parameters.
    peer().reset();
    Json::Value base;
    base["header"]["camera_name"] = "SV652";
    peer().setLive("getBaseMeasureParam", base);
    peer().fault(kPrefix + "getTCOREConfig", "http404");
    peer().fault(kPrefix + "getModuleMeasureParam", "bad_json");
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(live.loadCameraParams());
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(live.modelName(), "SV652");
    EXPECT_EQ(live.tcoreConfigLength(), 0);
    EXPECT_TRUE(live.packages().empty());

    // open: an empty address text, then a camera whose streams cannot be read here.
    EXPECT_EQ(live.open(""), VideoStatusEmptySource);
    peer().reset();
    EXPECT_EQ(live.open("127.0.0.1"), VideoStatusOpenFailed);
    // The format is set even though the open failed; CommandsOfLiveSourcesOnly relies on this to
    // get a live source without streams.
    EXPECT_EQ(live.streamFormat(), StreamFormatLive);
}

TEST_F(LiveIntake, OversizedBase64TextsAreRefused)
{
    Json::Value base;
    base["header"]["camera_name"] = "SV652";
    peer().setLive("getBaseMeasureParam", base);
    Json::Value config;
    // Four characters, one base64 group, past the longest text accepted.
    config["config_data"] = std::string(IRVideoKRtsp::kMaxBase64Text + 4, 'A');
    peer().setLive("getTCOREConfig", config);
    Json::Value module;
    module["coldHotParams"] = config["config_data"];
    peer().setLive("getModuleMeasureParam", module);
    // An oversized text does not fail the load; the value it carried just stays empty.
    ASSERT_TRUE(live.loadCameraParams());
    EXPECT_EQ(live.tcoreConfigLength(), 0);
    InfraredVideoParam record {};
    live.copyFrameParam(record);
    EXPECT_EQ(record.measureData.blockB.length, 0u);
    IRVideoBase::releaseFrameParam(record);
}

TEST_F(LiveIntake, MeasureContentGoesIntoTheExtraGroup)
{
    CameraMeasureContent content;
    content.shutterColdStartTemp = 10;
    content.driftColdStartTemp = 11;
    content.deltaY16 = 68;
    content.sDeltaY16 = 69;
    content.kF = 73;
    content.kJ = 74;
    content.bR = 94;
    content.tK = 97;
    content.measureGear = 111;
    auto list = [](size_t n, int32_t base) {
        std::vector<CameraIdValue> values;
        for (size_t i = 0; i < n; ++i)
            values.push_back({int32_t(99 - i), base + int32_t(i)}); // ids are not looked at
        return values;
    };
    // Each list is longer than its slots: 15 values for 13, 8 for 6, 3 for 2 and 11 for 9.
    content.k = list(15, 1000);
    content.emission = list(8, 2000);
    content.b = list(3, 3000);
    content.distance = list(11, 4000);

    // Each extra field (counted from 1) and the value it must hold.
    std::vector<std::pair<int, int32_t>> expected = {{10, 10}, {11, 11}, {68, 68}, {69, 69},  {73, 73},
                                                     {74, 74}, {94, 94}, {97, 97}, {111, 111}};
    // Slots are filled by position, not by id: k[0] = 1000 goes to field 75 and k[12] = 1012 to
    // field 87, just before emission starts at 88.
    for (int i = 0; i < 13; ++i)
        expected.push_back({75 + i, 1000 + i});
    for (int i = 0; i < 6; ++i)
        expected.push_back({88 + i, 2000 + i});
    expected.push_back({95, 3000});
    expected.push_back({96, 3001});
    for (int i = 0; i < 9; ++i)
        expected.push_back({98 + i, 4000 + i});
    // Lists beyond their slots are not taken; fields of no content stay as they were.
    const VideoExtraParam before = live.getExtraParam();
    // Field 107 follows the nine distance slots (98 to 106), so a tenth distance, 4009, would show
    // up here.
    expected.push_back({107, before.fields[107 - 1]});
    expected.push_back({12, before.fields[12 - 1]});

    live.applyMeasureContent(200, content);
    EXPECT_EQ(live.currentRange(), 200);
    VideoExtraParam extra = live.getExtraParam();
    // Fields are counted from 1 but the array from 0, hence the - 1.
    for (const auto &[field, value] : expected)
        EXPECT_EQ(extra.fields[field - 1], value) << "extra " << field;

    // An empty distance list: only the single fields and the range change.
    CameraMeasureContent single;
    single.kF = -7;
    // Given although distance is empty, to show that k is then ignored: field 75 keeps 1000
    // instead of becoming 5.
    single.k = list(2, 5);
    live.applyMeasureContent(3, single);
    extra = live.getExtraParam();
    EXPECT_EQ(live.currentRange(), 3);
    EXPECT_EQ(extra.fields[73 - 1], -7);
    // Single fields are copied even when the content leaves them unset, so the earlier 10 is
    // replaced by the default 0.
    EXPECT_EQ(extra.fields[10 - 1], 0);
    EXPECT_EQ(extra.fields[75 - 1], 1000);
    EXPECT_EQ(extra.fields[98 - 1], 4000);
}

// A file-like source: camera commands send nothing.
class PlainSource : public IRVideoBase
{
public:
    // None of these overrides marks the source as live, which is what the inherited camera
    // commands depend on.
    int open(const char *) override { return 0; }
    int close() override { return 0; }
    int pause() override { return 0; }
    int resume() override { return 0; }
};

TEST_F(LiveIntake, CommandsOfLiveSourcesOnly)
{
    ASSERT_EQ(live.open("127.0.0.1"), VideoStatusOpenFailed); // the stream format is now live
    // Drops the requests made by the open, so that the count below covers the four commands alone.
    peer().reset();
    EXPECT_EQ(live.setFocus(2), 0);
    EXPECT_EQ(live.setShutter(1), 0);
    EXPECT_EQ(live.setStreamMode(5), 0);
    EXPECT_EQ(live.reopenServer(), 0);
    const Json::Value requests = peer().requests();
    ASSERT_EQ(requests.size(), 4u);
    // In call order; reopenServer takes no argument and sends the fixed value 2.
    const char *bodies[] = {"focus_action=2", "shutter_mode=1", "stream_mode=5", "enable_server=2"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bodyOf(requests[i]), bodies[i]);
    peer().fault("*", "retcode7");
    ::testing::internal::CaptureStdout();
    // The camera's own return code is passed through as the command's result.
    EXPECT_EQ(live.setFocus(1), 7);
    ::testing::internal::GetCapturedStdout();

    peer().reset();
    PlainSource plain;
    // The client is a working one, so an empty request log can only come from the kind of source,
    // not from an unreachable camera.
    plain.setCameraClient(live.cameraClient());
    // A command that does not apply still reports success, so the result alone does not tell
    // whether anything was sent.
    EXPECT_EQ(plain.setFocus(2), 0);
    EXPECT_EQ(plain.setShutter(1), 0);
    EXPECT_EQ(plain.setStreamMode(1), 0);
    EXPECT_EQ(plain.reopenServer(), 0);
    EXPECT_EQ(peer().requests().size(), 0u);
}

} // namespace
