// The recorder's calls: H.264 pass-through timing, what is dropped or refused, parameters set
// during a recording, sound input, and the file appearing only when it is complete.
#include "IrFrameCodec.h"
#include "annexb_file.h"
#include "probe.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {

std::vector<ProbeSection> framePackets(const std::string& path)
{
    std::vector<ProbeSection> packets = probeDataPackets(path);
    packets.erase(std::remove_if(packets.begin(), packets.end(),
                                 [](const ProbeSection& p) { return irHeader(p.data).kind != 0; }),
                  packets.end());
    return packets;
}

std::vector<uint32_t> kinds(const std::string& path)
{
    std::vector<uint32_t> k;
    for (const ProbeSection& p : probeDataPackets(path))
        k.push_back(irHeader(p.data).kind);
    return k;
}

bool isKey(const ProbeSection& packet)
{
    return packet.get("flags").find('K') != std::string::npos;
}

// A recorder set up from a plan and started.
struct Started {
    explicit Started(const RecordingPlan& s) : plan(s)
    {
        recorder.setVideoFilePath(plan.path.c_str());
        recorder.setRecordOptions(recordOptions(plan));
        recorder.setIrStreamParams(streamParams(plan));
        QivraDeviceInfo device;
        device.device_name = plan.device;
        recorder.setDeviceInfo(device);
        started = recorder.initRecorderContext();
    }
    bool writePicture(int index)
    {
        std::vector<uint8_t> bytes;
        return recorder.writeVideoFrame(pictureFrame(plan, bytes, index));
    }
    bool writeIr(int index)
    {
        std::vector<uint16_t> values = irFrameValues(plan, index);
        return recorder.writeIrDataFrame(irFrameData(values));
    }
    RecordingPlan plan;
    QivraInfraredVideoRecorder recorder;
    bool started = false;
};

TEST(PassThrough, PacketsAreTimedFromTheFirstKeyPacketAndKeepTheirOwnParameterSets)
{
    ScratchDir dir;
    const std::string input = dir.file("input.h264");
    bool made = false;
    runCommand("ffmpeg -v error -f lavfi -i testsrc=size=160x120:rate=25 -frames:v 20 -pix_fmt yuv420p "
               "-c:v libx264 -profile:v baseline -g 10 -f h264 '" + input + "'",
               &made);
    ASSERT_TRUE(made);
    AnnexBFile annexB;
    ASSERT_TRUE(annexB.open(input, 25));
    std::vector<std::vector<uint8_t>> units(1);
    while (annexB.next(units.back()))
        units.emplace_back();
    units.pop_back();
    ASSERT_EQ(units.size(), 20u);
    ASSERT_NE(units[0][4] & 0x1F, 1);
    ASSERT_EQ(units[1][4] & 0x1F, 1);

    RecordingPlan plan;
    plan.path = dir.file("passed.irqz");
    plan.width = 160;
    plan.height = 120;
    plan.compression = 2;
    QivraInfraredVideoRecorder recorder;
    recorder.setVideoFilePath(plan.path.c_str());
    QivraVideoRecordOptions options = recordOptions(plan);
    options.pixelFormat = QIVRA_PIX_H264;
    recorder.setRecordOptions(options);
    recorder.setIrStreamParams(streamParams(plan));
    recorder.setDeviceInfo(QivraDeviceInfo{"QV-TEST", "", "", "", ""});
    ASSERT_TRUE(recorder.initRecorderContext());

    auto send = [&](std::vector<uint8_t>& unit, int64_t micros) {
        QivraVideoFrameData frame;
        frame.pixelFormat = QIVRA_PIX_H264;
        frame.presentationTime = micros;
        frame.width = 160;
        frame.height = 120;
        frame.dataSize = int(unit.size());
        frame.data = unit.data();
        return recorder.writeVideoFrame(frame);
    };
    // A non-key packet before the first key packet is dropped and reported as written.
    EXPECT_TRUE(send(units[1], 4960000));
    std::vector<int64_t> micros;
    int64_t t = 5000000;
    for (int i = 0; i < 20; ++i) {
        micros.push_back(t);
        ASSERT_TRUE(send(units[size_t(i)], t));
        std::vector<uint16_t> values = irFrameValues(plan, i);
        ASSERT_TRUE(recorder.writeIrDataFrame(irFrameData(values)));
        t += i == 5 ? 80000 : 40000;
    }
    QivraVideoFrameData wrongSize;
    wrongSize.pixelFormat = QIVRA_PIX_H264;
    wrongSize.width = 320;
    wrongSize.height = 120;
    wrongSize.dataSize = int(units[2].size());
    wrongSize.data = units[2].data();
    EXPECT_FALSE(recorder.writeVideoFrame(wrongSize));
    recorder.finishRecord();

    const std::vector<ProbeSection> video = probeVideoPackets(plan.path);
    ASSERT_EQ(video.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(video[i].number("pts"), (micros[i] - micros[0]) * 9 / 100) << i;
        EXPECT_EQ(isKey(video[i]), i % 10 == 0) << i;
        if (i + 1 < 20) {
            EXPECT_EQ(video[i].number("duration"), (micros[i + 1] - micros[i]) * 9 / 100) << i;
        }
    }
    // The stream is described by its own parameter sets, not by the recorder's encoder.
    const std::vector<ProbeSection> streams = probeStreams(plan.path);
    EXPECT_EQ(streams[0].get("profile"), "Constrained Baseline");
    bool clean = false;
    EXPECT_EQ(runCommand("ffmpeg -v error -i '" + plan.path + "' -f null - 2>&1", &clean), "");
    EXPECT_TRUE(clean);

    // Each IR frame carries the time of the video packet written before it; packets reach the
    // file one call late, so that is the previous one. A video key packet written makes the
    // next IR frame a key frame.
    const std::vector<ProbeSection> frames = framePackets(plan.path);
    ASSERT_EQ(frames.size(), 20u);
    std::vector<int> keys;
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(frames[i].number("pts"), i == 0 ? 0 : video[i - 1].number("pts")) << i;
        if (frames[i].data[40] == 0x01)
            keys.push_back(int(i));
    }
    EXPECT_EQ(keys, (std::vector<int>{0, 1, 11}));
}

TEST(Recorder, SoundAndIrFramesBeforeTheFirstPictureAreDroppedUserDataIsNot)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("early.irqz");
    plan.audio = true;
    Started s(plan);
    ASSERT_TRUE(s.started);
    std::vector<int16_t> pcm(2048, 100);
    QivraAudioFrameData audio;
    audio.inputKind = 10;
    audio.sampleFormat = QIVRA_SAMPLE_S16;
    audio.sampleRate = 44100;
    audio.channels = 2;
    audio.sampleCount = 1024;
    audio.dataSize = 4096;
    audio.data = reinterpret_cast<uint8_t*>(pcm.data());
    EXPECT_TRUE(s.recorder.writeAudioFrame(audio));
    EXPECT_TRUE(s.writeIr(0));
    s.recorder.setIrUserCustomParams(nullptr, 5);
    s.recorder.setIrUserCustomParams(reinterpret_cast<const uint8_t*>("x"), 0);
    s.recorder.setIrUserCustomParams(reinterpret_cast<const uint8_t*>("early"), 5);
    ASSERT_TRUE(s.writePicture(0));
    ASSERT_TRUE(s.writeIr(1));
    ASSERT_TRUE(s.writePicture(1));
    ASSERT_TRUE(s.writeIr(2));
    s.recorder.finishRecord();

    EXPECT_EQ(kinds(plan.path), (std::vector<uint32_t>{1, 2, 6, 0, 0}));
    const std::vector<ProbeSection> packets = probeDataPackets(plan.path);
    EXPECT_EQ(packets[2].number("pts"), 0);
    EXPECT_EQ(std::string(packets[2].data.begin() + 40, packets[2].data.end()), "early");
    // The block before the first picture was dropped: the audio track has no sample, and the
    // muxer writes no empty track.
    const std::vector<ProbeSection> streams = probeStreams(plan.path);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[1].get("codec_type"), "data");
}

TEST(Recorder, RefusalsAndSettingsThatDoNotApplyWhileRecording)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("refusals.irqz");
    QivraInfraredVideoRecorder idle;
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(idle.writeVideoFrame(pictureFrame(plan, bytes, 0)));
    std::vector<uint16_t> values = irFrameValues(plan, 0);
    EXPECT_FALSE(idle.writeIrDataFrame(irFrameData(values)));
    EXPECT_FALSE(idle.writeVideoH264Header(bytes.data(), 4));

    Started s(plan);
    ASSERT_TRUE(s.started);
    EXPECT_FALSE(s.recorder.initRecorderContext()) << "a second start";
    EXPECT_FALSE(s.recorder.writeVideoH264Header(bytes.data(), 4)) << "not a pass-through recording";
    s.recorder.setVideoFilePath(dir.file("other.irqz").c_str());
    RecordingPlan bigger = plan;
    bigger.width = 128;
    s.recorder.setRecordOptions(recordOptions(bigger));

    QivraVideoFrameData frame = pictureFrame(plan, bytes, 0);
    frame.width = 128;
    EXPECT_FALSE(s.recorder.writeVideoFrame(frame)) << "size";
    frame = pictureFrame(plan, bytes, 0);
    frame.pixelFormat = QIVRA_PIX_BGRA;
    EXPECT_FALSE(s.recorder.writeVideoFrame(frame)) << "pixel format";
    frame = pictureFrame(plan, bytes, 0);
    frame.dataSize -= 1;
    EXPECT_FALSE(s.recorder.writeVideoFrame(frame)) << "fewer bytes than the picture needs";
    ASSERT_TRUE(s.writePicture(0));

    QivraIrFrameData tooLarge = irFrameData(values);
    tooLarge.size = 1920 * 1140 * 4 + 2;
    EXPECT_FALSE(s.recorder.writeIrDataFrame(tooLarge));
    QivraIrFrameData tooShort = irFrameData(values);
    tooShort.size = 64 * 48 * 2; // the range code needs the parameter rows as well
    EXPECT_FALSE(s.recorder.writeIrDataFrame(tooShort));
    EXPECT_TRUE(s.writeIr(0));
    s.recorder.finishRecord();
    s.recorder.finishRecord();

    EXPECT_EQ(dir.entries(), std::vector<std::string>{"refusals.irqz"});
    const std::vector<ProbeSection> streams = probeStreams(plan.path);
    EXPECT_EQ(streams[0].number("width"), 64);
    EXPECT_EQ(streams[0].number("nb_frames"), 1);
    EXPECT_EQ(framePackets(plan.path).size(), 1u);
}

TEST(Recorder, FramesOfAnUnknownCodeLeaveNothingInTheFile)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("code5.irqz");
    plan.compression = 5;
    plan.frames = 3;
    ASSERT_TRUE(record(plan));
    EXPECT_EQ(kinds(plan.path), (std::vector<uint32_t>{1, 2}));
}

TEST(Recorder, ParametersAndObjectsSetDuringTheRecordingTakeEffectThere)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("changes.irqz");
    AnalysisObjectInfo object;
    object.name = "P1";
    object.points = {{3, 4}};
    Started s(plan);
    ASSERT_TRUE(s.started);
    s.recorder.setAnalysisObjects({object});
    ASSERT_TRUE(s.writePicture(0));
    ASSERT_TRUE(s.writeIr(0));
    ASSERT_TRUE(s.writePicture(1));
    std::vector<uint16_t> curve = {7, 8, 9};
    QivraIrStreamAllParams params = streamParams(plan);
    params.curve_param.curve_data = curve.data();
    params.curve_param.curve_data_length = 3;
    params.palette_param.paletteIndex = 5;
    s.recorder.setIrStreamParams(params);
    curve.assign(3, 0); // the recorder keeps its own copy
    s.recorder.setAnalysisObjects({});
    ASSERT_TRUE(s.writeIr(1));
    s.recorder.finishRecord();

    const std::vector<ProbeSection> packets = probeDataPackets(plan.path);
    ASSERT_EQ(packets.size(), 6u);
    EXPECT_EQ(kinds(plan.path), (std::vector<uint32_t>{1, 2, 0, 2, 3, 0}));
    EXPECT_GT(irHeader(packets[2].data).textLength, 0u);
    EXPECT_EQ(irHeader(packets[5].data).textLength, 0u);
    const std::string text(packets[3].data.begin() + 40, packets[3].data.end());
    EXPECT_NE(text.find("\"paletteIndex\":5"), std::string::npos);
    EXPECT_EQ(packets[4].data, std::vector<uint8_t>({40, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 6, 0, 0, 0,
                                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                     7, 0, 8, 0, 9, 0}));
    const int64_t second = probeVideoPackets(plan.path)[1].number("pts");
    EXPECT_EQ(packets[3].number("pts"), second);
    EXPECT_EQ(packets[4].number("pts"), second);
}

struct SoundCase {
    const char* name;
    int sampleFormat;
    int channels;
    int blockSamples;
};

class Sound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Sound, PcmBlocksBecomeAacFramesOf1024Samples)
{
    const SoundCase c = GetParam();
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("sound.mp4");
    plan.audio = true;
    plan.channels = c.channels;
    plan.ir = false;
    QivraInfraredVideoRecorder recorder;
    recorder.setVideoFilePath(plan.path.c_str());
    QivraVideoRecordOptions options = recordOptions(plan);
    options.sampleFormat = c.sampleFormat;
    recorder.setRecordOptions(options);
    ASSERT_TRUE(recorder.initRecorderContext());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(recorder.writeVideoFrame(pictureFrame(plan, bytes, 0)));
    const int blocks = 40;
    const int bytesPerSample = c.sampleFormat == QIVRA_SAMPLE_S16 ? 2 : 4;
    const int interleaved = c.sampleFormat == QIVRA_SAMPLE_FLTP ? 1 : c.channels;
    std::vector<uint8_t> pcm(size_t(c.blockSamples) * interleaved * bytesPerSample, 0);
    for (int i = 0; i < blocks; ++i) {
        QivraAudioFrameData audio;
        audio.inputKind = 10;
        audio.sampleFormat = c.sampleFormat;
        audio.sampleRate = 44100;
        audio.channels = c.channels;
        audio.sampleCount = c.blockSamples;
        audio.dataSize = int(pcm.size());
        audio.data = pcm.data();
        ASSERT_TRUE(recorder.writeAudioFrame(audio)) << i;
    }
    QivraAudioFrameData tooShort;
    tooShort.inputKind = 10;
    tooShort.sampleCount = c.blockSamples;
    tooShort.dataSize = int(pcm.size()) - 1;
    tooShort.data = pcm.data();
    if (c.sampleFormat != QIVRA_SAMPLE_FLTP) {
        EXPECT_FALSE(recorder.writeAudioFrame(tooShort));
    }
    recorder.finishRecord();

    const std::vector<ProbeSection> streams = probeStreams(plan.path);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[1].get("channel_layout"), c.channels == 1 ? "mono" : "stereo");
    // The encoder keeps up to two frames back, and they are not flushed.
    const long long whole = blocks * c.blockSamples / 1024;
    EXPECT_LE(streams[1].number("nb_frames"), whole);
    EXPECT_GE(streams[1].number("nb_frames"), whole - 2);
}

INSTANTIATE_TEST_SUITE_P(Blocks, Sound,
                         ::testing::Values(SoundCase{"s16_stereo_1024", QIVRA_SAMPLE_S16, 2, 1024},
                                           SoundCase{"s16_mono_1000", QIVRA_SAMPLE_S16, 1, 1000},
                                           SoundCase{"float_planar_mono_1024", QIVRA_SAMPLE_FLTP, 1, 1024},
                                           SoundCase{"s32_stereo_700", QIVRA_SAMPLE_S32, 2, 700}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Recorder, TheFileTakesItsNameOnlyWhenComplete)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("kept.irqz");
    ASSERT_TRUE(writeFile(plan.path, {'o', 'l', 'd'}));

    RecordingPlan odd = plan;
    odd.width = 65; // the H.264 encoder takes no odd width
    Started failed(odd);
    EXPECT_FALSE(failed.started);
    EXPECT_EQ(readFile(plan.path), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"kept.irqz"});

    Started s(plan);
    ASSERT_TRUE(s.started);
    ASSERT_TRUE(s.writePicture(0));
    ASSERT_TRUE(s.writeIr(0));
    EXPECT_EQ(readFile(plan.path), (std::vector<uint8_t>{'o', 'l', 'd'})) << "while recording";
    EXPECT_EQ(dir.entries().size(), 2u);
    s.recorder.finishRecord();
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"kept.irqz"});
    EXPECT_EQ(probeStreams(plan.path).size(), 2u);

    RecordingPlan nowhere = plan;
    nowhere.path = dir.file("missing/folder.irqz");
    EXPECT_FALSE(Started(nowhere).started);
}

// A small tmpfs mounted on a folder for the life of the guard (the tests run as root).
struct SmallDisk {
    SmallDisk(const std::string& at, long bytes) : path(at)
    {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(path.c_str(), MNT_DETACH);
    }
    long freeBytes() const
    {
        struct statvfs s {};
        return ::statvfs(path.c_str(), &s) == 0 ? long(s.f_bavail * s.f_frsize) : -1;
    }
    // A ballast file takes all room but about leave bytes.
    bool fill(long leave) const
    {
        std::FILE* ballast = std::fopen((path + "/.ballast").c_str(), "ab");
        const std::string page(4096, 'b');
        while (ballast != nullptr && freeBytes() > leave &&
               std::fwrite(page.data(), 1, page.size(), ballast) == page.size() && std::fflush(ballast) == 0) {
        }
        if (ballast != nullptr)
            std::fclose(ballast);
        return freeBytes() <= leave;
    }
    std::string path;
    bool mounted = false;
};

// Onto a disk (a tmpfs of its own) that fills during the recording: the writes refuse from the
// packet the disk has no room for on, and finishRecord says the recording failed. The cut
// recording is kept, whole: ffprobe reads every picture and IR frame that was taken, the raw
// frames with the values written. An older file of that name stays whole and the cut one
// takes "kept (2).irqz" beside it; without one it takes the name. With room again the same
// recording is written, and the room held for its index goes back to the disk.
TEST(Recorder, AFullDiskEndsTheRecordingAndKeepsAnOlderFile)
{
    struct Case {
        const char* name;
        bool older;
        int compression;
        bool audio;
        bool sound; // blocks are written to the sound stream
        const char* kept;
    };
    // A sound stream that gets no blocks makes the muxer hold the other packets back: they
    // reach the disk only with the trailer.
    for (const Case c : {Case{"older file, raw frames", true, 0, false, false, "kept (2).irqz"},
                         Case{"no older file, coded frames and sound", false, 3, true, true, "kept.irqz"},
                         Case{"raw frames held back for a silent sound stream", false, 0, true, false, "kept.irqz"}}) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        SmallDisk disk(dir.path(), 2 << 20);
        if (!disk.mounted)
            GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
        RecordingPlan plan;
        plan.path = dir.file("kept.irqz");
        plan.compression = c.compression; // raw IR frames: 6 kB each
        plan.audio = c.audio;
        if (c.older)
            ASSERT_TRUE(writeFile(plan.path, {'o', 'l', 'd'}));
        ASSERT_TRUE(disk.fill(96 * 1024));
        // 1024 samples, more than a picture's time: the encoder always has a frame to give.
        const auto writeSound = [&plan, &c](Started& to, int i) {
            if (!c.sound)
                return;
            std::vector<int16_t> pcm(size_t(1024 * plan.channels), int16_t(100 * i));
            QivraAudioFrameData block;
            block.inputKind = 10;
            block.sampleFormat = QIVRA_SAMPLE_S16;
            block.sampleRate = 44100;
            block.channels = plan.channels;
            block.sampleCount = 1024;
            block.dataSize = int(pcm.size() * 2);
            block.data = reinterpret_cast<uint8_t*>(pcm.data());
            to.recorder.writeAudioFrame(block);
        };
        Started s(plan);
        ASSERT_TRUE(s.started);
        int pictures = 0;
        int irFrames = 0;
        for (int i = 0; i < 1000 && s.writePicture(i); ++i) {
            ++pictures;
            writeSound(s, i);
            if (!s.writeIr(i))
                break;
            ++irFrames;
        }
        EXPECT_LT(pictures, 1000);
        EXPECT_GT(irFrames, 3);
        EXPECT_FALSE(s.writePicture(pictures + 1)) << "a write after the refused one";
        EXPECT_FALSE(s.writeIr(pictures + 1));
        EXPECT_FALSE(s.recorder.finishRecord());
        if (c.older)
            EXPECT_EQ(readFile(plan.path), (std::vector<uint8_t>{'o', 'l', 'd'}));
        std::vector<std::string> names = dir.entries();
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected{".ballast", c.kept};
        if (c.older)
            expected.push_back("kept.irqz");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);

        const std::string cut = dir.file(c.kept);
        EXPECT_EQ(probeStreams(cut).size(), c.sound ? 3u : 2u);
        const std::vector<ProbeSection> video = probeVideoPackets(cut);
        ASSERT_EQ(int(video.size()), pictures);
        EXPECT_EQ(video.back().number("pts"), frameTime(plan, pictures - 1) * 9 / 100);
        const std::vector<ProbeSection> frames = framePackets(cut);
        ASSERT_EQ(int(frames.size()), irFrames);
        for (int i = 0; i < irFrames; ++i) {
            const std::vector<uint16_t> values = irFrameValues(plan, i);
            const IrHeader h = irHeader(frames[size_t(i)].data);
            ASSERT_EQ(h.rawLength, values.size() * 2) << i;
            if (c.compression == 0) {
                ASSERT_EQ(frames[size_t(i)].data.size(), 40 + values.size() * 2) << i;
                EXPECT_EQ(std::memcmp(frames[size_t(i)].data.data() + 40, values.data(), values.size() * 2), 0) << i;
            }
        }

        ASSERT_EQ(std::remove(dir.file(".ballast").c_str()), 0);
        const long roomBefore = disk.freeBytes();
        Started again(plan);
        ASSERT_TRUE(again.started);
        for (int i = 0; i < plan.frames; ++i) {
            ASSERT_TRUE(again.writePicture(i));
            writeSound(again, i);
            ASSERT_TRUE(again.writeIr(i));
        }
        EXPECT_TRUE(again.recorder.finishRecord());
        EXPECT_EQ(probeStreams(plan.path).size(), c.sound ? 3u : 2u);
        struct stat st {};
        ASSERT_EQ(::stat(plan.path.c_str(), &st), 0);
        EXPECT_LE(long(st.st_blocks) * 512, (st.st_size + 4095) / 4096 * 4096) << "room held past the end";
        EXPECT_GE(disk.freeBytes() + (st.st_size + 4095) / 4096 * 4096, roomBefore);
        names = dir.entries();
        std::sort(names.begin(), names.end());
        expected = {c.kept};
        if (c.older)
            expected.push_back("kept.irqz");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
    }
}

} // namespace
