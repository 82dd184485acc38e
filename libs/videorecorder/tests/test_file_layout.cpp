// What ffprobe finds in recorded files: streams, the device tag, the IR packets and their texts.
#include "IrFrameCodec.h"
#include "probe.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The payload follows the 40-byte header and is storedLength bytes long; text after it is left
// out. The packet has to hold at least that much.
std::string payloadText(const ProbeSection& packet)
{
    const IrHeader h = irHeader(packet.data);
    return std::string(packet.data.begin() + 40, packet.data.begin() + 40 + long(h.storedLength));
}

// Cuts a packet out of the file by the offset and size ffprobe reports, which spares a hex dump of
// large packets.
std::vector<uint8_t> fileBytes(const std::vector<uint8_t>& file, const ProbeSection& packet)
{
    const size_t pos = size_t(packet.number("pos"));
    const size_t size = size_t(packet.number("size"));
    return std::vector<uint8_t>(file.begin() + long(pos), file.begin() + long(pos + size));
}

struct StreamCase {
    // Becomes part of the test name, where GoogleTest takes only letters, digits and underscores.
    const char* name;
    std::string device;
    bool audio;
    int channels;
    bool ir;
    double fps;
};

class FileStreams : public ::testing::TestWithParam<StreamCase> {};

// Stream positions are part of what is checked: video is 0, audio comes next if present, and IR
// data is last.
TEST_P(FileStreams, VideoFirstThenAudioThenIrDataAndTheTagOnlyWithADeviceName)
{
    const StreamCase c = GetParam();
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("streams.irqz");
    plan.device = c.device;
    plan.audio = c.audio;
    plan.channels = c.channels;
    plan.ir = c.ir;
    plan.fps = c.fps;
    plan.frames = 6;
    ASSERT_TRUE(record(plan));

    const std::vector<ProbeSection> streams = probeStreams(plan.path);
    // The flags count as 0 or 1, so a recording with audio and IR has three streams.
    ASSERT_EQ(streams.size(), size_t(1 + c.audio + c.ir));
    const ProbeSection& video = streams[0];
    EXPECT_EQ(video.get("codec_type"), "video");
    EXPECT_EQ(video.get("codec_name"), "h264");
    EXPECT_EQ(video.get("codec_tag_string"), "avc1");
    EXPECT_EQ(video.get("pix_fmt"), "yuv420p");
    EXPECT_EQ(video.number("width"), 64);
    EXPECT_EQ(video.number("height"), 48);
    EXPECT_EQ(video.get("time_base"), "1/90000");
    EXPECT_EQ(video.get("avg_frame_rate"), std::to_string(int(c.fps)) + "/1");
    EXPECT_EQ(video.number("nb_frames"), 6);
    size_t next = 1;
    if (c.audio) {
        const ProbeSection& audio = streams[next++];
        EXPECT_EQ(audio.get("codec_name"), "aac");
        // The recorder is fed 16-bit samples; planar float is the format FFmpeg's AAC encoder
        // works in.
        EXPECT_EQ(audio.get("sample_fmt"), "fltp");
        EXPECT_EQ(audio.number("sample_rate"), 44100);
        EXPECT_EQ(audio.number("channels"), c.channels);
        EXPECT_EQ(audio.get("channel_layout"), c.channels == 1 ? "mono" : "stereo");
        EXPECT_EQ(audio.get("time_base"), "1/44100");
    }
    if (c.ir) {
        // IR data is stream 2 when audio moved the index on, otherwise stream 1.
        const ProbeSection& data = streams[next];
        EXPECT_EQ(data.get("codec_type"), "data");
        EXPECT_EQ(data.get("codec_name"), "bin_data");
        EXPECT_EQ(data.get("time_base"), "1/90000");
    }
    const ProbeSection format = probeFormat(plan.path);
    // ffprobe names the whole format family in a comma-separated list, so mp4 is searched for
    // within it.
    EXPECT_NE(format.get("format_name").find("mp4"), std::string::npos);
    EXPECT_EQ(format.get("TAG:Qivra Device Type"), c.device);
    // get returns an empty string for a missing field as well, so only the count shows that the
    // tag is absent and not merely empty.
    EXPECT_EQ(format.fields.count("TAG:Qivra Device Type"), c.device.empty() ? 0u : 1u);
}

// Together the cases cover a missing device name, mono and stereo audio, a file without IR data,
// and a second frame rate.
INSTANTIATE_TEST_SUITE_P(Recordings, FileStreams,
                         ::testing::Values(StreamCase{"device_audio_ir", "KAW864", true, 2, true, 25},
                                           StreamCase{"no_device_ir", "", false, 2, true, 25},
                                           StreamCase{"mono_no_ir", "QV-TEST", true, 1, false, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// Drives the recorder directly instead of through record, because it changes single stream
// parameters and finishes without writing a frame. The packets expected here therefore depend on
// no picture or IR frame.
TEST(FileLayout, StartPacketsCarryDeviceParametersAndCurveAtTimeZero)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("start.irqz");
    plan.frames = 3;
    plan.userData = "{\"custom\":1}";
    // The curve runs from 6000 to 7020 in steps of 4, so a lost, swapped or shifted value shows up
    // in the comparison.
    for (int i = 0; i < 256; ++i)
        plan.curve.push_back(uint16_t(6000 + 4 * i));
    QivraInfraredVideoRecorder recorder;
    recorder.setVideoFilePath(plan.path.c_str());
    recorder.setRecordOptions(recordOptions(plan));
    QivraIrStreamAllParams params = streamParams(plan);
    params.gis_param.GPSOn = 1;
    // 30.5 and -120.25 are exact in binary, so their text form has no rounding digits.
    params.gis_param.GPSLatitudeT = 30.5;
    params.gis_param.GPSLongitudeT = -120.25;
    params.detector_param.isTempMapping = true;
    params.iso_param.isoColorR = 200;
    recorder.setIrStreamParams(params);
    QivraDeviceInfo device{"QV-TEST", "SN-7", "Qivra", "1.2", "3"};
    recorder.setDeviceInfo(device);
    ASSERT_TRUE(recorder.initRecorderContext());
    recorder.setIrUserCustomParams(reinterpret_cast<const uint8_t*>(plan.userData.data()), int(plan.userData.size()));
    recorder.finishRecord(); // no frame at all

    const std::vector<ProbeSection> packets = probeDataPackets(plan.path);
    ASSERT_EQ(packets.size(), 4u);
    // The order in the file: device, parameters, curve, user text. The payload checks further down
    // rely on these positions.
    const uint32_t kinds[] = {1, 2, 3, 6};
    for (size_t i = 0; i < 4; ++i) {
        const IrHeader h = irHeader(packets[i].data);
        EXPECT_EQ(packets[i].number("pts"), 0) << i;
        EXPECT_EQ(h.headerLength, 40u);
        EXPECT_EQ(h.kind, kinds[i]);
        EXPECT_EQ(h.dataType, 0u);
        EXPECT_EQ(h.textLength, 0u);
        EXPECT_EQ(h.rawLength, h.storedLength);
        EXPECT_EQ(packets[i].data.size(), 40 + h.storedLength);
        // irHeader covers the first 24 bytes of the header; the other 16 have to be zero in these
        // packets.
        EXPECT_TRUE(std::all_of(packets[i].data.begin() + 24, packets[i].data.begin() + 40,
                                [](uint8_t b) { return b == 0; }));
    }
    EXPECT_EQ(payloadText(packets[0]), "{\"device_name\":\"QV-TEST\",\"device_sn\":\"SN-7\",\"firmware_version\":"
                                       "\"1.2\",\"productor\":\"Qivra\",\"version\":\"3\"}");
    const std::string text = payloadText(packets[1]);
    // Fragments are compared instead of the whole text. Each spans neighbouring keys, so their
    // alphabetical order and the defaults of unset fields are checked too.
    for (const char* part :
         {"{\"curve_param\":{\"curve_data_length\":256,\"gear\":0,\"lense\":0,\"range\":0},\"detector_param\":{\"B1\":0,",
          "\"Temp116\":0,\"VSK\":0,\"humanAmbient\":0,\"isTempMapping\":true,\"realtimeFocalPlaneTemperature\":2300,"
          "\"shutter_lastCalibrateTemp\":2300,\"shutter_realtimeTemp\":2300,\"shutter_temp_init\":0},",
          "\"GPSAltitudeT\":0,\"GPSLatitudeD\":0,",
          "\"GPSLatitudeT\":30.5,",
          "\"GPSLongitudeT\":-120.25,\"GPSOn\":1}",
          "\"iso_param\":{\"isoColor\":-1,\"isoColorB\":0,\"isoColorG\":0,\"isoColorR\":200,\"isoHighT\":0,",
          "\"measure_param\":{\"ambientTemp\":0,\"atmosphericTransmittance\":-1,\"distance\":0,\"emiss\":0,"
          "\"emissType\":0,\"humidity\":0,\"opticalTransmittance\":-1,\"reflectTemp\":0},",
          "\"palette_param\":{\"brightness\":-1,\"hueValue\":-1,\"paletteIndex\":2,\"paletteIndexBase\":2,"
          "\"saturation\":-1},",
          "\"stream_param\":{\"compress_format\":3,\"data_format\":2,\"ir_data_header_length\":128,"
          "\"ir_data_header_type\":0,\"ir_video_height\":48,\"ir_video_width\":64}}"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // None of the values set here contains a space, so any space found would come from the
    // formatting.
    EXPECT_EQ(text.find(' '), std::string::npos) << "compact";
    EXPECT_EQ(text.find("reserved"), std::string::npos);

    // 256 curve values: a 512-byte payload, 552 bytes in all.
    EXPECT_EQ(packets[2].number("size"), 552);
    // Values are stored low byte first: 6004 is 0x1774 and appears as 0x74, 0x17. ASSERT stops at
    // the first difference instead of reporting up to 256.
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(packets[2].data[size_t(40 + 2 * i)] | packets[2].data[size_t(41 + 2 * i)] << 8, 6000 + 4 * i);
    EXPECT_EQ(payloadText(packets[3]), plan.userData);
}

// An empty device name drops kinds 1 and 2 together, while the curve packet stays and comes ahead
// of the two frames.
TEST(FileLayout, WithoutADeviceNameNeitherDeviceNorParameterPackets)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("anonymous.irqz");
    plan.device = "";
    plan.frames = 2;
    plan.curve = {1, 2, 3};
    ASSERT_TRUE(record(plan));
    const std::vector<ProbeSection> packets = probeDataPackets(plan.path);
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(irHeader(packets[0].data).kind, 3u);
    EXPECT_EQ(irHeader(packets[1].data).kind, 0u);
    EXPECT_EQ(irHeader(packets[2].data).kind, 0u);
}

// 640 x 512 with 1280 parameter values, data format 2, raw: (640 x 512 + 1280) x 2 bytes.
TEST(FileLayout, RawFrameOf640x512WithTwoParameterRowsIs657920Bytes)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("raw.irqz");
    plan.irWidth = 640;
    plan.irHeight = 512;
    plan.headerLength = 1280;
    plan.compression = 0;
    plan.frames = 2;
    ASSERT_TRUE(record(plan));
    // Asked for without the hex dump, since each frame is over half a megabyte. The bytes come
    // from the file through fileBytes instead.
    const std::vector<ProbeSection> packets = probe("-select_streams d -show_packets", plan.path, "PACKET");
    const std::vector<uint8_t> file = readFile(plan.path);
    ASSERT_EQ(packets.size(), 4u); // device, parameters, two frames
    for (int i = 0; i < 2; ++i) {
        const ProbeSection& p = packets[size_t(2 + i)];
        EXPECT_EQ(p.number("size"), 40 + 657920);
        const std::vector<uint8_t> bytes = fileBytes(file, p);
        const IrHeader h = irHeader(bytes);
        EXPECT_EQ(h.kind, 0u);
        EXPECT_EQ(h.dataType, 2u);
        EXPECT_EQ(h.rawLength, 657920u);
        // With compression 0 the payload is stored as it is, so both lengths agree and the bytes
        // can be compared with the generated frame directly.
        EXPECT_EQ(h.storedLength, 657920u);
        EXPECT_EQ(h.textLength, 0u);
        const std::vector<uint16_t> frame = irFrameValues(plan, i);
        EXPECT_EQ(std::memcmp(bytes.data() + 40, frame.data(), 657920), 0);
    }
}

// The same text is expected behind both frames, so it has to be repeated with each one and not
// written once.
TEST(FileLayout, AnalysisObjectTextFollowsEveryFrameWhileObjectsAreHeld)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("objects.irqz");
    AnalysisObjectInfo object;
    object.name = "R1";
    object.analyserType = 3;
    object.emiss = 95;
    object.distance = 20;
    object.humidity = 50;
    object.reflectTemp = 250;
    object.maxTemp = 400;
    object.avgTemp = 300;
    object.minTemp = 200;
    object.points = {{1, 2}, {10, 11}};
    plan.objects = {object};
    plan.frames = 2;
    ASSERT_TRUE(record(plan));
    // Keys are in alphabetical order, and fields not set above appear with the value 0.
    const std::string expected =
        "{\"analysis_objects\":[{\"alarmAvgTemp\":0,\"alarmMaxTemp\":0,\"alarmMinTemp\":0,\"alarmType\":0,"
        "\"analyserType\":3,\"avgTemp\":300,\"distance\":20,\"emiss\":95,\"emissType\":0,\"humidity\":50,"
        "\"markType\":0,\"maxTemp\":400,\"minTemp\":200,\"name\":\"R1\",\"points\":[{\"x\":1,\"y\":2},"
        "{\"x\":10,\"y\":11}],\"reflectTemp\":250,\"showType\":0}]}";
    const std::vector<ProbeSection> packets = probeDataPackets(plan.path);
    ASSERT_EQ(packets.size(), 4u);
    // Packets 0 and 1 are the device and parameter packets, so frames start at 2.
    for (size_t i = 2; i < 4; ++i) {
        const IrHeader h = irHeader(packets[i].data);
        ASSERT_EQ(h.textLength, expected.size());
        EXPECT_EQ(packets[i].data.size(), 40 + h.storedLength + h.textLength);
        // Taken from the end of the packet, so this holds whatever length the compressed payload
        // has.
        EXPECT_EQ(std::string(packets[i].data.end() - long(h.textLength), packets[i].data.end()), expected);
    }
}

struct CodeCase {
    const char* name;
    int compression;
    int headerType;
    int headerLength;
    std::string device;
    // Whole rows of 64 values: 128 parameter values make 2 rows, 100 make 1.
    int paramRows; // as the packet should carry them
};

class FrameCodes : public ::testing::TestWithParam<CodeCase> {};

// Every frame packet, as ffprobe dumps it, decodes with the frame codes to the frame written.
TEST_P(FrameCodes, PacketsDecodeToTheFramesWritten)
{
    const CodeCase c = GetParam();
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("codes.irqz");
    plan.compression = c.compression;
    plan.headerType = c.headerType;
    plan.headerLength = c.headerLength;
    plan.device = c.device;
    // Long enough to pass index 24, where the second counted key frame is due.
    plan.frames = 30;
    ASSERT_TRUE(record(plan));
    std::vector<ProbeSection> packets = probeDataPackets(plan.path);
    // Leaves only kind 0, the frames, so the same indexes work with and without a device name,
    // which decides whether other packets precede them.
    packets.erase(std::remove_if(packets.begin(), packets.end(),
                                 [](const ProbeSection& p) { return irHeader(p.data).kind != 0; }),
                  packets.end());
    ASSERT_EQ(packets.size(), 30u);
    // Both decoders live across the whole loop and are fed in recording order, as delta frames
    // between keys build on earlier ones.
    IrDeltaBlockDecoder delta;
    IrRangeBlockDecoder range;
    // Values a decoder should return: 64 x 50 = 3200 with two parameter rows, 64 x 49 = 3136 with
    // one.
    const int coded = 64 * (48 + c.paramRows);
    std::vector<int> keys;
    for (int i = 0; i < 30; ++i) {
        const std::vector<uint8_t>& p = packets[size_t(i)].data;
        const IrHeader h = irHeader(p);
        const std::vector<uint16_t> frame = irFrameValues(plan, i);
        // The raw length counts every value of the source frame, even those the codes leave out:
        // with 100 parameter values it is (3072 + 100) x 2 = 6344 bytes.
        EXPECT_EQ(h.rawLength, frame.size() * 2);
        ASSERT_EQ(p.size(), 40 + h.storedLength);
        // Four spare rows beyond the frame, so a decoder returning too many rows shows up as a
        // wrong count.
        std::vector<uint16_t> out(frame.size() + 64 * 4, 0);
        const uint8_t* payload = p.data() + 40;
        if (c.compression == 2) {
            ASSERT_EQ(delta.decode(payload, int(h.storedLength), out.data(), int(out.size())), coded) << i;
            // A first byte of 1 marks a key frame; the indexes collected here are compared with
            // the expected ones after the loop.
            if (payload[0] == 0x01)
                keys.push_back(i);
        } else {
            ASSERT_GT(range.parseHeader(payload, int(h.storedLength)), 0);
            // The first byte of the range payload is the number of parameter rows. The coded data
            // starts after 12 bytes, which decode is not given.
            EXPECT_EQ(payload[0], c.paramRows);
            ASSERT_EQ(range.decode(payload + 12, int(h.storedLength) - 12, out.data(), int(out.size())), coded) << i;
        }
        // Parameter values beyond whole rows are not carried by the codes.
        if (c.headerType == 1 || c.headerLength % 64 == 0) {
            ASSERT_TRUE(std::equal(out.begin(), out.begin() + coded, frame.begin())) << "frame " << i;
        } else {
            // With 100 parameter values only the first 64 are carried; the remaining 36 are left
            // out of the comparison.
            ASSERT_TRUE(std::equal(out.begin(), out.begin() + 64 * 48 + 64 * c.paramRows, frame.begin()));
        }
    }
    if (c.compression == 2) {
        // Every 24th frame from the first, and the IR frame written after each video key frame.
        const std::vector<ProbeSection> video = probeVideoPackets(plan.path);
        ASSERT_EQ(video.size(), 30u);
        std::vector<int> expected;
        // Record writes picture i just before IR frame i, so a video key frame at i, flagged K by
        // ffprobe, asks for an IR key at the same index. An index meeting both conditions is
        // listed once.
        for (int i = 0; i < 30; ++i) {
            if (i % 24 == 0 || video[size_t(i)].get("flags").find('K') != std::string::npos)
                expected.push_back(i);
        }
        EXPECT_EQ(keys, expected);
    }
}

// The delta cases differ only in the device name. The range cases cover the other header type, a
// single row, and a row count rounded down from 100 values.
INSTANTIATE_TEST_SUITE_P(Recordings, FrameCodes,
                         ::testing::Values(CodeCase{"delta", 2, 0, 128, "QV-TEST", 2},
                                           CodeCase{"delta_without_device", 2, 0, 128, "", 2},
                                           CodeCase{"range_rows_first", 3, 1, 128, "QV-TEST", 2},
                                           CodeCase{"range_without_device", 3, 0, 64, "", 1},
                                           CodeCase{"range_partial_row", 3, 0, 100, "QV-TEST", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
