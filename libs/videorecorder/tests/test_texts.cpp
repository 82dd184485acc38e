// The IR packet reading rules and the JSON texts read back.
#include "ir_json.h"
#include "ir_packet.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace irvideo;

TEST(IrPacket, ReadingRules)
{
    const std::string payload = "abcdef";
    const std::vector<uint8_t> frame =
        buildIrPacket(kIrFrame, 2, 6, reinterpret_cast<const uint8_t*>(payload.data()), 6, "{}");
    ASSERT_EQ(frame.size(), 48u);
    IrPacketView view;
    ASSERT_TRUE(parseIrPacket(frame.data(), frame.size(), view));
    EXPECT_EQ(std::string(view.text, view.textLength), "{}");
    EXPECT_EQ(std::memcmp(view.payload, "abcdef", 6), 0);

    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
        size_t size;
        bool accepted;
        bool text;
    };
    for (const Case c : {Case{"shorter than a header", 0, 40, 39, false, false},
                         Case{"header length 39", 0, 39, 48, false, false},
                         Case{"stored length beyond the packet", 16, 9, 48, false, false},
                         Case{"kind 5", 4, 5, 48, false, false},
                         Case{"kind 7", 4, 7, 48, false, false},
                         Case{"text length beyond the packet", 20, 3, 48, true, false},
                         Case{"text length short of the packet", 20, 1, 48, true, false},
                         Case{"packet one byte longer", 20, 2, 49, true, false},
                         Case{"kind 4 keeps no text", 4, 4, 48, true, false}}) {
        std::vector<uint8_t> p = frame;
        p.resize(std::max(c.size, p.size()));
        std::memcpy(p.data() + c.at, &c.value, 4);
        IrPacketView v;
        EXPECT_EQ(parseIrPacket(p.data(), c.size, v), c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_EQ(v.text != nullptr, c.text) << c.what;
        }
    }
}

TEST(IrTexts, StreamParametersReadBackTheirStreamGroupAndCurveLength)
{
    QivraIrStreamAllParams written;
    initIrStreamParams(written);
    written.stream_param = {640, 512, 1280, 0, 2, 3};
    written.curve_param.curve_data_length = 256;
    written.palette_param.paletteIndex = 7;
    QivraIrStreamAllParams read;
    initIrStreamParams(read);
    const std::string text = streamParamsText(written);
    ASSERT_TRUE(parseStreamParamsText(text.data(), text.size(), read));
    EXPECT_EQ(read.stream_param.ir_video_width, 640);
    EXPECT_EQ(read.stream_param.ir_video_height, 512);
    EXPECT_EQ(read.stream_param.ir_data_header_length, 1280);
    EXPECT_EQ(read.stream_param.ir_data_header_type, 0);
    EXPECT_EQ(read.stream_param.data_format, 2);
    EXPECT_EQ(read.stream_param.compress_format, 3);
    EXPECT_EQ(read.curve_param.curve_data_length, 256);
    EXPECT_EQ(read.palette_param.paletteIndex, 2) << "the other groups are not read";

    const std::string noType = "{\"stream_param\":{\"compress_format\":2,\"data_format\":2,\"ir_data_header_length\":"
                               "320,\"ir_video_height\":256,\"ir_video_width\":320}}";
    ASSERT_TRUE(parseStreamParamsText(noType.data(), noType.size(), read));
    EXPECT_EQ(read.stream_param.ir_data_header_type, 1);

    for (const std::string& bad : {std::string("{\"stream_param\":{\"ir_video_width\":320}}"), std::string("not json"),
                                  std::string("[1,2]"),
                                  std::string("{\"stream_param\":{\"compress_format\":\"2\",\"data_format\":2,"
                                              "\"ir_data_header_length\":0,\"ir_video_height\":1,"
                                              "\"ir_video_width\":8}}")}) {
        QivraIrStreamAllParams before = read;
        EXPECT_FALSE(parseStreamParamsText(bad.data(), bad.size(), read)) << bad;
        EXPECT_EQ(read.stream_param.ir_video_width, before.stream_param.ir_video_width);
    }
}

TEST(IrTexts, DeviceAndAnalysisObjectsReadBack)
{
    const QivraDeviceInfo device{"KAW864", "S/N 1", "Qivra", "2.0.1", "\xe4\xb8\xad"};
    const std::string deviceText = deviceInfoText(device);
    QivraDeviceInfo read;
    ASSERT_TRUE(parseDeviceInfoText(deviceText.data(), deviceText.size(), read));
    EXPECT_EQ(read.device_name, "KAW864");
    EXPECT_EQ(read.version, "\xe4\xb8\xad");
    EXPECT_FALSE(parseDeviceInfoText("{\"device_name\":\"x\"}", 19, read));
    EXPECT_EQ(read.device_name, "KAW864");

    AnalysisObjectInfo a;
    a.name = "Line \"1\"";
    a.analyserType = 2;
    a.maxTemp = -150;
    a.alarmMaxTemp = 900;
    a.points = {{-3, 4}, {100000, 0}};
    std::vector<AnalysisObjectInfo> objects = {a, AnalysisObjectInfo()};
    const std::string text = analysisObjectsText(objects);
    std::vector<AnalysisObjectInfo> back;
    ASSERT_TRUE(parseAnalysisObjectsText(text.data(), text.size(), back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, a.name);
    EXPECT_EQ(back[0].maxTemp, -150);
    EXPECT_EQ(back[0].alarmMaxTemp, 900);
    ASSERT_EQ(back[0].points.size(), 2u);
    EXPECT_EQ(back[0].points[0].x, -3);
    EXPECT_EQ(back[0].points[1].x, 100000);
    EXPECT_TRUE(back[1].points.empty());
    EXPECT_EQ(analysisObjectsText({}), "{\"analysis_objects\":[]}");
    EXPECT_FALSE(parseAnalysisObjectsText("{\"analysis_objects\":[{\"name\":1}]}", 33, back));
    EXPECT_EQ(back.size(), 2u);
}

} // namespace
