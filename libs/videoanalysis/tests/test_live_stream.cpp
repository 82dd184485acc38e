// A live source against the loopback camera: opening and closing, delivery of pictures,
// audio and IR frames, and recording, read back by ffprobe and the project's decoder.
#include "collector.h"
#include "live_camera.h"
#include "video_live.h"
#include "video_mp4.h"

#include <probe.h>

#include <gtest/gtest.h>
#include <json/json.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <memory>
#include <set>

namespace {

using namespace va;

// Frames the IR peer sends in turn: a frame in one chunk (base 1000), a frame in five chunks
// (base 2000), a frame with a wrong checksum (base 3000) and one whose size is announced
// larger than sent (base 4000).
constexpr int kGoodBases[] = {1000, 2000};

// The HTTP peer, the clip, the audio and the IR packet file are made once and shared, while every
// test starts its own RTSP side and its own source. The HTTP peer keeps its state from test to
// test, so SetUp resets it and installs the standard camera again; a test that needs another
// camera changes that state afterwards.
class LiveStream : public ::testing::Test
{
protected:
    // A failed ASSERT leaves this function at once, so whatever comes after it stays null or
    // empty. The teardown copes with that, since deleting a null pointer does nothing.
    static void SetUpTestSuite()
    {
        s_http = new CameraPeer;
        ASSERT_TRUE(s_http->start());
        s_dir = new TempDir;
        s_clip = makeClip(*s_dir);
        s_aac = makeAac(*s_dir);
        ASSERT_FALSE(s_clip.empty());
        ASSERT_FALSE(s_aac.empty());
        std::vector<std::vector<std::vector<uint8_t>>> frames;
        const std::vector<uint8_t> a = encodeIrFrame(makeIrFrame(1000));
        const std::vector<uint8_t> b = encodeIrFrame(makeIrFrame(2000));
        const std::vector<uint8_t> c = encodeIrFrame(makeIrFrame(3000));
        const std::vector<uint8_t> d = encodeIrFrame(makeIrFrame(4000));
        ASSERT_FALSE(a.empty());
        frames.push_back(chunkFrame(a, a.size(), 1));
        // The first chunk takes 1000 bytes and four more share the rest r in steps of r / 4 + 1.
        // The added 1 rounds up: for r = 4002 the step is 1001 and the chunks hold 1001, 1001,
        // 1001 and 999 bytes, where a step of 1000 would leave 2 bytes for a sixth chunk.
        frames.push_back(chunkFrame(b, 1000, (b.size() - 1000) / 4 + 1));
        // One flipped bit in the true checksum leaves the frame's bytes intact, so the checksum
        // test alone can reject it. The next frame is wrong by one byte in its announced size
        // instead. A base of 3000 or 4000 among the delivered frames therefore tells which of the
        // two checks let it through.
        frames.push_back(chunkFrame(c, 1000, 2000, 0, chunkCrc(c) ^ 0x100));
        frames.push_back(chunkFrame(d, 1000, 2000, uint32_t(d.size() + 1)));
        s_irPackets = s_dir->file("ir.bin");
        writeIrPackets(s_irPackets, frames);
    }
    static void TearDownTestSuite()
    {
        delete s_http;
        delete s_dir;
        s_http = nullptr;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(s_http, nullptr);
        s_http->reset();
        setCameraState(*s_http);
    }

    // A live source on the HTTP peer and the RTSP port.
    std::unique_ptr<IRVideoKRtsp> source(int rtspPort, Collector &collector)
    {
        // The source reports to the collector for as long as it lives, so callers declare the
        // collector first: locals are destroyed in reverse order, and the source is gone before
        // the object it reports to.
        std::unique_ptr<IRVideoKRtsp> live(new IRVideoKRtsp);
        CameraHttpClient client;
        client.port = s_http->port();
        // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in
        // functions returning void.
        EXPECT_TRUE(client.setAddress("127.0.0.1"));
        client.setProtocol(3);
        live->setCameraClient(client);
        live->setRtspPort(rtspPort);
        const InfraredVideoCallbacks cb = collector.callbacks();
        live->setCallbacks(&cb);
        return live;
    }
    std::vector<std::string> standardPeer(std::vector<std::string> extra = {})
    {
        std::vector<std::string> args = {"--video", s_clip, "--loop", "--ir-packets", s_irPackets, "--ir-fps", "10"};
        // Extra arguments follow the standard ones, so a test adds to the usual looped video and
        // 10 a second IR stream without repeating them.
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    static CameraPeer *s_http;
    static TempDir *s_dir;
    static std::string s_clip, s_aac, s_irPackets;
};

CameraPeer *LiveStream::s_http = nullptr;
TempDir *LiveStream::s_dir = nullptr;
std::string LiveStream::s_clip, LiveStream::s_aac, LiveStream::s_irPackets;

// A port on which nothing listens.
int closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address carries port 0, which asks the system to choose a free port; getsockname
    // then tells which one. The socket is bound but not put into the listening state, and it is
    // closed before the number is returned, so a connection to that port is refused at once.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A server that takes connections and never answers.
struct SilentServer {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    // Nothing here calls accept, yet the system completes connections by itself and keeps them in
    // the queue that listen sets up. A client thus connects, sends its request and waits for a
    // reply that does not come, which is a different failure from the refused connection of
    // closedPort.
    SilentServer()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(fd, 8);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(fd); }
};

TEST_F(LiveStream, OpenFailures)
{
    // Each peer lacks one half of a camera: the first serves IR packets without a picture stream,
    // the second serves pictures but no data stream on /ir.
    PeerProcess noVideo, noData;
    ASSERT_TRUE(startRtspPeer(noVideo, {"--ir-packets", s_irPackets}));
    ASSERT_TRUE(startRtspPeer(noData, {"--video", s_clip, "--loop", "--ir-as-video"}));
    SilentServer silent;
    const struct {
        const char *name;
        int port;
        // The states expected over the whole life of the source. Pictures are opened before IR
        // frames, so a failure on /ir comes after the playing state of the pictures was reported,
        // while the other cases fail before any state. No stopped state follows a failed open.
        std::vector<int> states;
    } cases[] = {
        {"no RTSP server", closedPort(), {}},
        {"/video not found", noVideo.port(), {}},
        {"/ir without a data stream", noData.port(), {VideoStatePlaying}},
        {"silent server", silent.port, {}},
    };
    for (const auto &c : cases) {
        Collector collector;
        std::unique_ptr<IRVideoKRtsp> live = source(c.port, collector);
        ::testing::internal::CaptureStdout();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(live->open("127.0.0.1"), VideoStatusOpenFailed) << c.name;
        const auto took = std::chrono::steady_clock::now() - start;
        ::testing::internal::GetCapturedStdout();
        // The open gives up on its own at its deadline of 5.5 s; it never hangs. A loaded
        // machine may add several seconds.
        EXPECT_LT(took, std::chrono::milliseconds(5500 + 8000)) << c.name;
        // The source is destroyed before the states are read, so that anything reported during its
        // destruction would show up in the comparison too.
        live.reset();
        EXPECT_EQ(collector.statesSnapshot(), c.states) << c.name;
    }
}

// A camera that reports no picture size is refused once its parameters are read, before any
// RTSP request: the picture and IR buffers are sized by that size.
TEST_F(LiveStream, CameraWithoutAPictureSizeIsRefusedBeforeRtsp)
{
    // Either dimension alone must be enough for a refusal, hence one case for each being zero, and
    // a negative width catches a test that only compares with zero.
    const struct {
        int width, height;
    } sizes[] = {{0, 0}, {kWidth, 0}, {0, kHeight}, {-kWidth, kHeight}};
    for (const auto &size : sizes) {
        const std::string name = std::to_string(size.width) + " x " + std::to_string(size.height);
        s_http->reset();
        setCameraState(*s_http, size.width, size.height);
        // Any RTSP connection would wait in this server's queue.
        SilentServer rtsp;
        Collector collector;
        std::unique_ptr<IRVideoKRtsp> live = source(rtsp.port, collector);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(live->open("127.0.0.1"), VideoStatusOpenFailed) << name;
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("camera size error"), std::string::npos) << name << ": " << out;
        live.reset();
        EXPECT_TRUE(collector.statesSnapshot().empty()) << name;
        // A listening socket becomes readable when a connection waits in its queue. The timeout of
        // 0 makes poll return immediately with the number of ready sockets, so 0 means that nobody
        // connected during the open.
        pollfd waiting{rtsp.fd, POLLIN, 0};
        EXPECT_EQ(::poll(&waiting, 1, 0), 0) << name << ": the RTSP port was reached";
        // Shows that the refusal came from the size in the parameters and not from an earlier
        // step: an open that gave up at the device query would also leave the RTSP port untouched.
        bool paramsRead = false;
        for (const Json::Value &r : s_http->requests())
            paramsRead = paramsRead || r["path"].asString().find("getBaseMeasureParam") != std::string::npos;
        EXPECT_TRUE(paramsRead) << name;
    }
}

TEST_F(LiveStream, DeliversPicturesAndCheckedIrFrames)
{
    PeerProcess rtsp;
    ASSERT_TRUE(startRtspPeer(rtsp, standardPeer()));
    Collector collector;
    std::unique_ptr<IRVideoKRtsp> live = source(rtsp.port(), collector);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(live->open("127.0.0.1"), 0);
    EXPECT_EQ(collector.statesSnapshot(), (std::vector<int>{VideoStatePlaying, IrStatePlaying}));
    // The transmittances come from the camera's answers, once the poller has them (a busy
    // machine may take a while).
    const InfraredFrameInfo want = expectedFrameInfo();
    // Two of every four frames sent are good, so 15 delivered frames take about 30 sent ones, some
    // 3 s at 10 a second, and cover both good bases several times. The last info is compared
    // because earlier ones may precede the poller's answers.
    ASSERT_TRUE(collector.waitFor([&] {
        return collector.irFrames.size() >= 15 && collector.videoFrames >= 25 && !collector.infos.empty()
               && collector.infos.back().atmosphericTransmittance == want.atmosphericTransmittance
               && collector.infos.back().opticalTransmittance == want.opticalTransmittance;
    })) << collector.irFrames.size() << " IR frames, " << collector.videoFrames << " pictures, "
        << (collector.infos.empty() ? -1 : collector.infos.back().opticalTransmittance) << " optical transmittance";
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Every RTSP option is one the demuxer takes.
    EXPECT_EQ(out.find("not taken"), std::string::npos) << out;

    // Held while the collected data is read, since the source is still running and delivering. The
    // lock is declared after the source and so is released before the source is destroyed.
    std::lock_guard<std::mutex> lock(collector.mutex);
    EXPECT_EQ(collector.videoWidth, kWidth);
    EXPECT_EQ(collector.videoHeight, kHeight);
    // One report for the whole open, however many frames followed. ASSERT guards the element
    // access below.
    ASSERT_EQ(collector.attributes.size(), 1u);
    EXPECT_EQ(collector.attributes[0].width, kWidth);
    EXPECT_EQ(collector.attributes[0].word44, 10);
    EXPECT_EQ(std::string(collector.attributes[0].deviceType), kModel);
    EXPECT_EQ(collector.audioBlocks, 0);
    std::set<int> bases;
    for (const std::vector<unsigned short> &frame : collector.irFrames) {
        ASSERT_EQ(frame.size(), size_t(kWidth) * kHeight);
        // The first value of a frame is its base, from which the frame sent is rebuilt and
        // compared value by value. A damaged first value does not slip through: it yields a base
        // outside 1000 and 2000 and fails the set comparison below.
        const int base = frame[0];
        bases.insert(base);
        const std::vector<uint16_t> sent = makeIrFrame(base);
        EXPECT_TRUE(std::equal(frame.begin(), frame.end(), sent.begin())) << base;
    }
    // The frames with a wrong checksum or size never arrive.
    EXPECT_EQ(bases, std::set<int>(std::begin(kGoodBases), std::end(kGoodBases)));
    ASSERT_FALSE(collector.palettes.empty());
    EXPECT_EQ(collector.palettes.back().paletteIndex, kPalette);
    EXPECT_EQ(collector.mappings.back().maxTemperature, 800);
    const InfraredFrameInfo &got = collector.infos.back();
    EXPECT_EQ(got.emissivity, want.emissivity);
    EXPECT_EQ(got.distance, want.distance);
    EXPECT_EQ(got.humidity, want.humidity);
    EXPECT_EQ(got.reflectedTemperature, want.reflectedTemperature);
    EXPECT_EQ(got.atmosphericTemperature, want.atmosphericTemperature);
    EXPECT_EQ(got.rangeMax, want.rangeMax);
    EXPECT_EQ(got.rangeMin, want.rangeMin);
    EXPECT_EQ(got.atmosphericTransmittance, want.atmosphericTransmittance);
    EXPECT_EQ(got.opticalTransmittance, want.opticalTransmittance);
}

TEST_F(LiveStream, AudioBlocksAreStereoPcm)
{
    PeerProcess rtsp;
    ASSERT_TRUE(startRtspPeer(rtsp, standardPeer({"--audio", s_aac})));
    Collector collector;
    std::unique_ptr<IRVideoKRtsp> live = source(rtsp.port(), collector);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(live->open("127.0.0.1"), 0);
    // The order is fixed here: pictures, then audio, then IR frames. Without an audio stream the
    // middle state is missing, as the test above expects.
    EXPECT_EQ(collector.statesSnapshot(), (std::vector<int>{VideoStatePlaying, AudioStatePlaying, IrStatePlaying}));
    ASSERT_TRUE(collector.waitFor([&] { return collector.audioBlocks >= 10; }));
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(live->audioEnabled());
    std::lock_guard<std::mutex> lock(collector.mutex);
    ASSERT_EQ(collector.attributes.size(), 1u);
    EXPECT_EQ(collector.attributes[0].sampleRate, 44100);
    EXPECT_EQ(collector.attributes[0].channels, 2);
    EXPECT_EQ(collector.attributes[0].sampleFormat, 1);
}

TEST_F(LiveStream, StreamEndReportsStoppedStates)
{
    PeerProcess rtsp;
    // The peer is told to end both the picture and the IR stream by itself, so the stopped states
    // come from the ends of the streams and not from closing the source.
    ASSERT_TRUE(startRtspPeer(rtsp, {"--video", s_clip, "--loop", "--audio", s_aac, "--video-close-after", "20",
                                     "--ir-packets", s_irPackets, "--ir-frames-max", "4"}));
    Collector collector;
    std::unique_ptr<IRVideoKRtsp> live = source(rtsp.port(), collector);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(live->open("127.0.0.1"), 0);
    EXPECT_TRUE(collector.waitForState(VideoStateStopped));
    EXPECT_TRUE(collector.waitForState(AudioStateStopped));
    EXPECT_TRUE(collector.waitForState(IrStateStopped));
    ::testing::internal::GetCapturedStdout();
    // Pausing and resuming still succeed when all streams have already ended.
    EXPECT_EQ(live->pause(), 0);
    EXPECT_EQ(live->resume(), 0);
    live->close();
    std::vector<int> states = collector.statesSnapshot();
    // The streams end independently, so the order of their stops is not fixed. Sorting removes it,
    // and the expected list is therefore written in ascending order of the state values. A stop
    // reported twice would make the list longer and fail.
    std::sort(states.begin(), states.end());
    // Each stream reports its stop once; closing reports nothing more.
    EXPECT_EQ(states, (std::vector<int>{VideoStateStopped, VideoStatePlaying, IrStateStopped, IrStatePlaying,
                                        AudioStateStopped, AudioStatePlaying}));
}

std::string payloadText(const ProbeSection &packet)
{
    const IrHeader h = irHeader(packet.data);
    // The payload starts after a 40-byte header: a stored length of 100 needs a packet of at least
    // 140 bytes. A shorter packet gives an empty text, which then fails the searches made in it.
    if (packet.data.size() < 40 + size_t(h.storedLength))
        return std::string();
    return std::string(packet.data.begin() + 40, packet.data.begin() + 40 + long(h.storedLength));
}

// Pictures in a finished recording; in a radiometric file, no more than its IR frames.
size_t recordedPictures(const std::string &file)
{
    size_t count = probeVideoPackets(file).size();
    // The length test comes first because size() - 5 would wrap around for a shorter name and make
    // compare throw.
    if (file.size() > 5 && file.compare(file.size() - 5, 5, ".irqz") == 0) {
        size_t frames = 0;
        for (const ProbeSection &packet : probeDataPackets(file))
            frames += irHeader(packet.data).kind == 0 ? 1 : 0;
        // A radiometric take is only as good as its scarcer part: 30 pictures with 22 IR frames
        // count as 22. Packets of other kinds, such as parameters, are not counted as frames.
        count = std::min(count, frames);
    }
    return count;
}

// Records into path (without extension) with the mode until each file holds at least
// `pictures` pictures. The recording begins at a key picture, and a busy machine may drop
// pictures before they are recorded (a live camera keeps the newest): a short take is
// recorded again, within a limit that only catches a hang.
void record(IRVideoKRtsp &live, Collector &collector, const std::string &path, int mode, size_t pictures = 20)
{
    std::vector<std::string> files;
    // Mode 0 writes the .irqz file, mode 1 the .mp4 file and mode 2 both, so the list has at least
    // one entry.
    if (mode != 1)
        files.push_back(path + ".irqz");
    if (mode != 0)
        files.push_back(path + ".mp4");
    // Checked between takes only; a take under way is bounded by the collector's own wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int takes = 0;
    size_t least = 0;
    do {
        ++takes;
        int from = 0;
        {
            std::lock_guard<std::mutex> lock(collector.mutex);
            from = collector.videoFrames;
        }
        // The ASSERTs in here leave only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(live.recordStart(path.c_str(), mode), 0);
        // A second start while recording changes nothing.
        EXPECT_EQ(live.recordStart((path + "-other").c_str(), 1 - (mode & 1)), 0);
        // The pictures wanted and a group of pictures before the first key picture.
        ASSERT_TRUE(collector.waitFor([&] { return collector.videoFrames >= from + int(pictures) + 10; }));
        EXPECT_EQ(live.recordStop(), 0);
        // The largest value is the neutral start for a minimum, and it is set anew so that a short
        // earlier take does not count against this one.
        least = SIZE_MAX;
        for (const std::string &file : files)
            least = std::min(least, recordedPictures(file));
    } while (least < pictures && std::chrono::steady_clock::now() < deadline);
    ASSERT_GE(least, pictures) << path << " after " << takes << " takes";
}

// The file plays to its end through the ffmpeg program; the number of pictures decoded.
int decodedPictures(const std::string &path)
{
    bool ok = false;
    const std::string out = runCommand("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                       "stream=nb_read_frames -of csv=p=0 " + path, &ok);
    // A failed command gives -1, which cannot equal a number of packets, so the comparison with
    // the packet count fails.
    return ok ? std::atoi(out.c_str()) : -1;
}

TEST_F(LiveStream, RecordsRadiometricAndPlainFiles)
{
    PeerProcess rtsp;
    ASSERT_TRUE(startRtspPeer(rtsp, standardPeer({"--audio", s_aac})));
    Collector collector;
    std::unique_ptr<IRVideoKRtsp> live = source(rtsp.port(), collector);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(live->open("127.0.0.1"), 0);
    ASSERT_TRUE(collector.waitFor([&] { return !collector.irFrames.empty(); }));
    // A null path is refused while the source is playing, and the recordings below show that the
    // refusal leaves it able to record.
    EXPECT_EQ(live->recordStart(nullptr, 0), VideoStatusRecordFailed);

    TempDir dir;
    ASSERT_NO_FATAL_FAILURE(record(*live, collector, dir.file("radiometric"), 0));
    ASSERT_NO_FATAL_FAILURE(record(*live, collector, dir.file("plain"), 1));
    ASSERT_NO_FATAL_FAILURE(record(*live, collector, dir.file("both"), 2));
    // Stopped twice, started again: the next recording works as well.
    EXPECT_EQ(live->recordStop(), 0);
    ASSERT_NO_FATAL_FAILURE(record(*live, collector, dir.file("again"), 0));
    ::testing::internal::GetCapturedStdout();

    // The rows with false matter as much as the others: a mode must not leave the other mode's
    // file behind, and the ignored second start must leave none.
    const struct {
        const char *file;
        bool exists;
        bool irData;
    } files[] = {
        {"radiometric.irqz", true, true}, {"radiometric.mp4", false, false}, {"plain.mp4", true, false},
        {"plain.irqz", false, false},     {"both.irqz", true, true},         {"both.mp4", true, false},
        {"again.irqz", true, true},       {"radiometric-other.mp4", false, false},
    };
    for (const auto &f : files) {
        const std::string path = dir.file(f.file);
        ASSERT_EQ(::access(path.c_str(), F_OK) == 0, f.exists) << f.file;
        if (!f.exists)
            continue;
        const std::vector<ProbeSection> streams = probeStreams(path);
        ASSERT_GE(streams.size(), 2u) << f.file;
        EXPECT_EQ(streams[0].get("codec_name"), "h264") << f.file;
        EXPECT_EQ(streams[0].number("width"), kWidth) << f.file;
        EXPECT_EQ(streams[0].number("height"), kHeight) << f.file;
        EXPECT_EQ(streams[1].get("codec_type"), "audio") << f.file;
        EXPECT_EQ(streams.size(), f.irData ? 3u : 2u) << f.file;
        // Every picture decodes: the first one written is a key picture, with the camera's
        // own decoder configuration.
        const std::vector<ProbeSection> pictures = probeVideoPackets(path);
        EXPECT_GE(pictures.size(), 20u) << f.file;
        EXPECT_EQ(decodedPictures(path), int(pictures.size())) << f.file;
        ASSERT_FALSE(pictures.empty()) << f.file;
        EXPECT_EQ(pictures[0].get("flags").substr(0, 1), "K") << f.file;
        // Time stamps start at zero although the recording began well into the live stream.
        EXPECT_EQ(pictures[0].number("pts"), 0) << f.file;
        if (!f.irData)
            continue;
        bool streamParams = false, userData = false;
        int frames = 0;
        for (const ProbeSection &packet : probeDataPackets(path)) {
            const IrHeader h = irHeader(packet.data);
            const std::string text = payloadText(packet);
            // Kind 2 carries the stream parameters, kind 6 the user data and kind 0 an IR frame.
            // The two flags are checked after the loop, since a missing packet would otherwise
            // skip its text checks unnoticed.
            if (h.kind == 2) {
                streamParams = true;
                for (const char *part : {"\"compress_format\":3", "\"ir_data_header_type\":0",
                                         "\"ir_data_header_length\":416", "\"ir_video_width\":416",
                                         "\"ir_video_height\":32"})
                    EXPECT_NE(text.find(part), std::string::npos) << f.file << " " << part << " in " << text;
            } else if (h.kind == 6) {
                userData = true;
                EXPECT_NE(text.find("\"tcoreSceneStartIndex\""), std::string::npos) << text;
                EXPECT_NE(text.find("\"temp_max\""), std::string::npos) << text;
            } else if (h.kind == 0) {
                ++frames;
            }
        }
        EXPECT_TRUE(streamParams) << f.file;
        EXPECT_TRUE(userData) << f.file;
        EXPECT_GE(frames, 20) << f.file;
    }

    // The radiometric file plays in the file source, with the frames the camera sent.
    IRVideoMP4 file;
    Collector seen;
    const InfraredVideoCallbacks cb = seen.callbacks();
    file.setCallbacks(&cb);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(file.open(dir.file("radiometric.irqz").c_str()), 0);
    // Closing earlier would cut the playback short, so the test waits until the IR frames have run
    // out.
    EXPECT_TRUE(seen.waitForState(IrStateFinished));
    file.close();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(file.modelName(), kModel);
    std::lock_guard<std::mutex> lock(seen.mutex);
    // Holds because record() accepted the file only with at least 20 IR frames in it.
    ASSERT_GE(seen.irFrames.size(), 20u);
    std::set<int> bases;
    for (const std::vector<unsigned short> &frame : seen.irFrames) {
        ASSERT_EQ(frame.size(), size_t(kWidth) * kHeight);
        bases.insert(frame[0]);
        const std::vector<uint16_t> sent = makeIrFrame(frame[0]);
        EXPECT_TRUE(std::equal(frame.begin(), frame.end(), sent.begin())) << frame[0];
    }
    // Both good bases and no others: the frames rejected during live delivery did not reach the
    // recording either.
    EXPECT_EQ(bases, std::set<int>(std::begin(kGoodBases), std::end(kGoodBases)));
    EXPECT_EQ(seen.infos.back().emissivity, kEmissivity);
    EXPECT_EQ(seen.infos.back().rangeMax, kRangeMaxWord * 10);
}

} // namespace
