// The parts behind the exports: radiometric framing, the 8-bit client against the RTSP
// peer, the snapshot writer's Exif and segments, the frame-record writer's refusals.
#include "access_unit_queue.h"
#include "frame_record_writer.h"
#include "live_camera.h"
#include "snapshot_writer.h"
#include "y16_framer.h"
#include "y8_rtsp_client.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <atomic>
#include <cstring>

using namespace livestream;

namespace {

// A frame of `length` bytes: marker, then the frame number, then filler that may itself
// hold marker-like pairs.
std::vector<uint8_t> frame(size_t length, uint8_t number, bool falseMarkerInside = false)
{
    // The frame numbers used here stay below 12, so the filler lies between 0x10 and 0x1B and
    // cannot form a marker by accident.
    std::vector<uint8_t> f(length, uint8_t(0x10 + number));
    f[0] = 0x55;
    f[1] = 0xAA;
    f[2] = number;
    if (falseMarkerInside) {
        // For 2000 bytes the false pair sits at 666, which splits the frame into gaps of 666 and
        // 1334, neither of them the true length.
        f[length / 3] = 0x55;
        f[length / 3 + 1] = 0xAA;
    }
    return f;
}

struct Collected
{
    std::vector<std::vector<uint8_t>> frames;
    Y16Framer::FrameSink sink()
    {
        // The bytes are copied during the call, so later comparisons do not depend on the framer's
        // buffer. The lambda holds this object's address, so the object must outlive the sink and
        // stay in place.
        return [this](const uint8_t *data, size_t length) { frames.emplace_back(data, data + length); };
    }
};

std::vector<uint8_t> joined(const std::vector<std::vector<uint8_t>> &parts)
{
    std::vector<uint8_t> all;
    for (const auto &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace

TEST(RadiometricFraming, CutsFramesWhateverTheChunks)
{
    struct Case {
        const char *name;
        size_t chunk;
        bool falseMarkers;
    };
    // With three junk bytes in front, markers lie at 3 + 2000 * k. Chunks of 1001 bytes break at
    // 4004, between the 0x55 at 4003 and the 0xAA at 4004 of the third frame.
    const Case cases[] = {
        {"one byte at a time", 1, false},
        {"marker split across chunks", 1001, false},
        {"several frames per chunk", 7000, false},
        {"false markers inside frames", 999, true},
    };
    for (const Case &c : cases) {
        std::vector<std::vector<uint8_t>> frames;
        for (uint8_t n = 0; n < 8; ++n)
            frames.push_back(frame(2000, n, c.falseMarkers));
        // Junk before the first marker is skipped.
        std::vector<uint8_t> stream = {0x01, 0x55, 0x02};
        const std::vector<uint8_t> body = joined(frames);
        stream.insert(stream.end(), body.begin(), body.end());
        Y16Framer framer(64 * 1024);
        Collected got;
        // The last chunk is usually shorter: 16003 bytes make fifteen chunks of 1001 and one of
        // 988.
        for (size_t at = 0; at < stream.size(); at += c.chunk)
            framer.append(stream.data() + at, std::min(c.chunk, stream.size() - at), got.sink());
        EXPECT_EQ(framer.frameLength(), 2000u) << c.name;
        // The first frame is given once its length is confirmed by the third marker; the
        // last is complete once its 2000 bytes are there.
        ASSERT_EQ(got.frames.size(), 8u) << c.name;
        // Comparing whole frames also shows that neither the junk nor a neighbour's bytes slipped
        // into a frame.
        for (size_t i = 0; i < got.frames.size(); ++i)
            EXPECT_EQ(got.frames[i], frames[i]) << c.name << " frame " << i;
    }
}

TEST(RadiometricFraming, ResynchronisesAfterLostBytesAndOverrun)
{
    Y16Framer framer(64 * 1024);
    Collected got;
    std::vector<uint8_t> a = joined({frame(1000, 0), frame(1000, 1), frame(1000, 2)});
    framer.append(a.data(), a.size(), got.sink());
    ASSERT_EQ(got.frames.size(), 3u);
    // 100 bytes of frame 3 are lost: that frame is dropped, the following ones come again.
    std::vector<uint8_t> damaged = frame(1000, 3);
    // The marker survives, but the frame shrinks to 900 bytes, so the next marker comes 100 bytes
    // earlier than the learnt length says.
    damaged.erase(damaged.begin() + 500, damaged.begin() + 600);
    std::vector<uint8_t> b = joined({damaged, frame(1000, 4), frame(1000, 5), frame(1000, 6), frame(1000, 7)});
    framer.append(b.data(), b.size(), got.sink());
    EXPECT_GE(framer.resyncs(), 1u);
    // Three frames from before the loss and at least three of the four intact ones after it. How
    // many are used up in finding the rhythm again is left open, but the newest must arrive.
    ASSERT_GE(got.frames.size(), 6u);
    EXPECT_EQ(got.frames.back(), frame(1000, 7));
    // A damaged frame must not come out as 900 bytes, nor filled up with the start of its
    // successor.
    for (const auto &f : got.frames)
        EXPECT_EQ(f.size(), 1000u);

    // A frame size change is learnt again.
    std::vector<uint8_t> c = joined({frame(1500, 8), frame(1500, 9), frame(1500, 10), frame(1500, 11)});
    // The same framer is used on, so the learnt length of 1000 has to give way to 1500 without a
    // reset by the caller.
    framer.append(c.data(), c.size(), got.sink());
    EXPECT_EQ(framer.frameLength(), 1500u);
    EXPECT_EQ(got.frames.back(), frame(1500, 11));

    // More bytes than the buffer holds without any frame end: dropped, framing starts over.
    Y16Framer small(4096);
    Collected none;
    std::vector<uint8_t> junk(3000, 0);
    junk[0] = 0x55;
    junk[1] = 0xAA; // a frame start whose end never comes
    small.append(junk.data(), junk.size(), none.sink());
    // The second chunk holds no marker at all. The first 3000 bytes fit into 4096, and together
    // they make 6000, which forces the overrun.
    junk[0] = junk[1] = 0;
    small.append(junk.data(), junk.size(), none.sink());
    EXPECT_GT(small.overruns(), 0u);
    std::vector<uint8_t> d = joined({frame(500, 1), frame(500, 2), frame(500, 3)});
    small.append(d.data(), d.size(), none.sink());
    // The framer must work again after the overrun, and frame 1 must come out without any of the
    // junk in front of it.
    ASSERT_EQ(none.frames.size(), 3u);
    EXPECT_EQ(none.frames[0], frame(500, 1));
}

TEST(AccessUnits, LargeUnitsGrowTheirSlotWithinBounds)
{
    AccessUnitQueue queue;
    // The second unit is one byte above the limit, the smallest size that has to be refused.
    std::vector<uint8_t> big(300000, 7), huge(AccessUnitQueue::kMaxUnitBytes + 1, 1);
    EXPECT_TRUE(queue.push(0, big.data(), big.size(), 40));
    EXPECT_FALSE(queue.push(0, huge.data(), huge.size(), 80));
    AccessUnit unit;
    ASSERT_TRUE(queue.pop(unit, 10));
    EXPECT_EQ(unit.length, big.size());
    EXPECT_EQ(unit.data[299999], 7);
    // The refused unit counts as dropped; the accepted one, already taken out by pop, does not.
    EXPECT_EQ(queue.dropped(), 1u);
    // The pop has emptied the queue and the oversized unit took no place, so 49 small units fit.
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(queue.push(0, big.data(), 10, i), i < 49);
    EXPECT_FALSE(queue.push(0, big.data(), 10, 99)); // the ring holds 49
}

namespace {

// Recording sink shared by the client tests. Callbacks and the waiting test run on different
// threads, so the recorded values are guarded by the mutex, and a change the tests wait for is
// announced through the condition variable.
struct FirstUnit : Y8CameraCallBack
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<uint8_t> first;
    int frames = 0;
    std::vector<int> states;

    void onVideoFrame(AVCodecContext *, AVFrame *frame, AVPacket *, bool) override
    {
        std::lock_guard<std::mutex> guard(mutex);
        // A call without a picture is not counted, though it still wakes the waiting test, which
        // then checks its condition again.
        frames += frame ? 1 : 0;
        changed.notify_all();
    }
    void onAudioFrame(AVCodecContext *, AVFrame *, AVPacket *) override {}
    void stripParamBlock(const uint8_t *data, size_t size, int, AVPacket *packet) override
    {
        // The packet points at the caller's bytes without owning them, and the whole unit is
        // passed on with nothing stripped. The cast is needed because AVPacket holds a non-const
        // pointer.
        packet->data = const_cast<uint8_t *>(data);
        packet->size = int(size);
        std::lock_guard<std::mutex> guard(mutex);
        // Later units are ignored, so this stays the unit that opened the stream.
        if (first.empty())
            first.assign(data, data + size);
    }
    void onReceiveState(int state) override
    {
        std::lock_guard<std::mutex> guard(mutex);
        states.push_back(state);
        changed.notify_all();
    }
    void onProcessState(int) override {}
};

} // namespace

TEST(VideoClient, FirstUnitLeadsWithTheParameterSets)
{
    LoopbackCamera camera;
    ASSERT_TRUE(camera.start());
    FirstUnit sink;
    Y8RtspClient client;
    client.setUrl("rtsp://127.0.0.1:" + std::to_string(camera.rtsp.port()) + "/video");
    ASSERT_EQ(client.start(&sink), 1);
    Y8RtspClient second;
    second.setUrl("rtsp://127.0.0.1:" + std::to_string(camera.rtsp.port()) + "/video");
    // The limit holds across client objects, not per object. The refused start reports no state
    // either: the list checked below holds just the 1 of the first client.
    EXPECT_EQ(second.start(&sink), -1); // one session at a time
    {
        std::unique_lock<std::mutex> lock(sink.mutex);
        // The condition is checked again on each wake-up, since state changes use the same
        // condition variable.
        ASSERT_TRUE(sink.changed.wait_for(lock, std::chrono::seconds(15), [&] { return sink.frames >= 3; }));
        // 00 00 00 01 SPS (type 7), then 00 00 00 01 PPS (type 8).
        ASSERT_GT(sink.first.size(), 8u);
        EXPECT_EQ(std::vector<uint8_t>(sink.first.begin(), sink.first.begin() + 4),
                  (std::vector<uint8_t>{0, 0, 0, 1}));
        // The low five bits of the byte behind a start code are the H.264 NAL unit type; 0x67, for
        // example, gives 7.
        EXPECT_EQ(sink.first[4] & 0x1F, 7);
        bool pps = false;
        // The length of the SPS is not known here, so the second start code is searched for. The
        // bound keeps i + 4 inside the unit.
        for (size_t i = 5; i + 4 < sink.first.size() && !pps; ++i)
            pps = sink.first[i] == 0 && sink.first[i + 1] == 0 && sink.first[i + 2] == 0 && sink.first[i + 3] == 1
                  && (sink.first[i + 4] & 0x1F) == 8;
        EXPECT_TRUE(pps);
        EXPECT_EQ(sink.states, (std::vector<int>{1}));
    }
    // The lock must be released by now: onReceiveState takes the same mutex to record the final
    // -1.
    client.stop();
    EXPECT_EQ(sink.states.back(), -1);
}

TEST(SnapshotExif, RecordFieldsAndSegments)
{
    SnapshotExifRecord record{};
    // The values -1 and 0 differ: -1 leaves the tag out, so 282 is missing below, while 0 writes a
    // default, so 283 reads 96/1.
    record.orientation = -1;
    record.xResolution = -1;
    record.yResolution = 0;
    record.resolutionUnit = -1;
    record.gpsValid = 1;
    record.gpsVersion = "2.2.0.0";
    record.latitudeRef = "N";
    record.latitudeDegrees = 30;
    record.latitudeMinutes = 15;
    record.latitudeSeconds = 12.34567;
    record.altitudeRef = -1;
    const Bytes block = buildExifBlock(record);
    TempDir dir;
    // A whole JPEG around the block, then read back through openJpeg.
    Bytes file = {0xFF, 0xD8};
    file.insert(file.end(), block.begin(), block.end());
    // A minimal rest of a JPEG: a DQT segment of length 3, which is the length field and one byte,
    // then the end marker.
    const uint8_t tail[] = {0xFF, 0xDB, 0x00, 0x03, 0x00, 0xFF, 0xD9};
    file.insert(file.end(), tail, tail + sizeof tail);
    writeBytes(dir.file("a.jpg"), file);
    SnapshotWriter writer;
    ASSERT_EQ(writer.openJpeg(dir.file("a.jpg")), 1);
    EXPECT_FALSE(writer.tags().count(282));
    ASSERT_TRUE(writer.tags().count(283));
    // A rational is two big-endian 32-bit numbers, here 96 and 1.
    EXPECT_EQ(writer.tags().at(283).value, (Bytes{0, 0, 0, 96, 0, 0, 0, 1}));
    ASSERT_TRUE(writer.gpsTags().count(0));
    EXPECT_EQ(writer.gpsTags().at(0).value, (Bytes{'2', '2', '0', '0'}));
    ASSERT_TRUE(writer.gpsTags().count(2));
    const Bytes &latitude = writer.gpsTags().at(2).value;
    ASSERT_EQ(latitude.size(), 24u);
    // Degrees, minutes and seconds take eight bytes each, so the seconds start at 16. The value
    // 12.34567 is cut to four decimals, not rounded, which would give 123457.
    EXPECT_EQ(Bytes(latitude.begin() + 16, latitude.end()), (Bytes{0, 1, 0xE2, 0x40, 0, 0, 0x27, 0x10})); // 123456/10000
    // An altitude reference of -1 leaves out the GPS tag 5.
    EXPECT_FALSE(writer.gpsTags().count(5));

    // Refusals: little-endian Exif, another marker text, an offset beyond the block.
    Bytes little = file;
    // The byte-order mark is at 12: two bytes of start marker, two of segment marker, two of
    // length and the six of the Exif identifier.
    little[12] = 'I';
    little[13] = 'I';
    writeBytes(dir.file("b.jpg"), little);
    EXPECT_EQ(writer.openJpeg(dir.file("b.jpg")), -4);
    Bytes outside = file;
    outside[16] = 0x7F; // IFD0 offset far beyond the segment
    writeBytes(dir.file("c.jpg"), outside);
    EXPECT_EQ(writer.openJpeg(dir.file("c.jpg")), -4);
    // A file that cannot be opened gives -1 and an empty one -2, so callers can tell both from a
    // malformed Exif block at -4.
    EXPECT_EQ(writer.openJpeg(dir.file("missing.jpg")), -1);
    writeBytes(dir.file("empty.jpg"), {});
    EXPECT_EQ(writer.openJpeg(dir.file("empty.jpg")), -2);
}

TEST(SnapshotExif, SectionsSplitIntoSegments)
{
    // The two sizes lie on either side of the segment limit. A segment's length counts its own two
    // bytes, so 65532 bytes of curve give 65534 = 0xFFFE and fill one segment; 65534 bytes leave
    // two over, and the second segment has length 2 + 2 = 4.
    for (size_t curveValues : {size_t(65532 / 2), size_t(65534 / 2)}) {
        TempDir dir;
        SnapshotExifRecord record{};
        record.orientation = record.xResolution = record.yResolution = record.resolutionUnit = -1;
        record.altitudeRef = -1;
        Bytes file = {0xFF, 0xD8};
        const Bytes block = buildExifBlock(record);
        file.insert(file.end(), block.begin(), block.end());
        const uint8_t tail[] = {0xFF, 0xDB, 0x00, 0x03, 0x00, 0xFF, 0xD9};
        file.insert(file.end(), tail, tail + sizeof tail);
        writeBytes(dir.file("s.jpg"), file);
        SnapshotWriter writer;
        ASSERT_EQ(writer.openJpeg(dir.file("s.jpg")), 1);
        std::array<uint8_t, 2236> parameters{};
        std::memcpy(parameters.data(), "VX412", 5);
        ASSERT_TRUE(writer.setParameters(parameters.data()));
        std::vector<uint16_t> curve(curveValues, 1), y16(16, 2);
        ASSERT_TRUE(writer.setCurve(curve.data(), curve.size()));
        ASSERT_TRUE(writer.setY16(y16.data(), y16.size()));
        // Without a path, save writes back to the file that was opened, which is why s.jpg is read
        // again below.
        ASSERT_EQ(writer.save(nullptr), 1);
        const Bytes saved = readBytes(dir.file("s.jpg"));
        std::vector<size_t> app3;
        // The walk starts behind the two-byte start marker and ends at the first marker below
        // 0xE0, here the DQT.
        for (size_t at = 2; at + 4 <= saved.size() && saved[at] == 0xFF && saved[at + 1] >= 0xE0;) {
            const size_t length = size_t(saved[at + 2] << 8 | saved[at + 3]);
            if (saved[at + 1] == 0xE3)
                app3.push_back(length);
            // The length leaves out the two marker bytes, so they are added to reach the next
            // segment.
            at += 2 + length;
        }
        if (curveValues * 2 == 65532) {
            EXPECT_EQ(app3, (std::vector<size_t>{0xFFFE}));
        } else {
            EXPECT_EQ(app3, (std::vector<size_t>{0xFFFE, 4}));
        }
        // The image data behind the inserted segments must still be there, down to the end marker.
        EXPECT_EQ(saved[saved.size() - 1], 0xD9);
    }
}

TEST(FrameRecords, RefusalsAndUnwritableFiles)
{
    TempDir dir;
    std::array<uint8_t, 1464> header{};
    std::memcpy(header.data(), "VX412", 5);
    FrameRecordWriter writer;
    std::array<uint8_t, 652> measure{};
    std::array<uint8_t, 232> isotherm{};
    std::array<uint8_t, 56> gps{};
    uint16_t y16[4] = {1, 2, 3, 4};
    // Before a start there is no recording, so both appending and finishing are refused.
    EXPECT_EQ(writer.appendFrame(nullptr, 0, y16, 4, nullptr, 0, measure.data(), isotherm.data(), gps.data()), -1);
    EXPECT_EQ(writer.finish(), -1);
    EXPECT_EQ(writer.start(dir.file("no/such/folder/r.irqz"), header.data()), -1);
    // The failed start before this must leave the writer usable, since the same object now starts
    // normally.
    ASSERT_EQ(writer.start(dir.file("r.irqz"), header.data()), 1);
    // A second start during a recording is refused and does not disturb it: the appends below
    // still succeed and go to r.irqz.
    EXPECT_EQ(writer.start(dir.file("r2.irqz"), header.data()), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(writer.appendFrame(nullptr, 0, y16, 4, nullptr, 0, measure.data(), isotherm.data(), gps.data()), 1);
    EXPECT_EQ(writer.finish(), 1);
    const Bytes file = readBytes(dir.file("r.irqz"));
    ASSERT_GT(file.size(), 24u);
    // Four bytes precede the header, so its fifth word starts at 4 + 4 * 4 = 20, and its low byte
    // comes first.
    EXPECT_EQ(file[20], 3); // the fifth header word: frames
    // A frame without curve, objects and GPS: the sections E2, E9 and E4 only.
    const size_t first = 4 + 1464;
    // Each section has six bytes in front of its data, beginning with its code. Behind the frame's
    // own four bytes, E2 is at 1472, E9 at 1472 + 6 + 652 = 2130 and E4 at 2130 + 6 + 232 = 2368.
    EXPECT_EQ(file[first + 4], 0xE2);
    EXPECT_EQ(file[first + 4 + 6 + 652 + 0], 0xE9);
    EXPECT_EQ(file[first + 4 + 6 + 652 + 6 + 232], 0xE4);

    // A full disk (/dev/full takes no byte): the header write fails, the start is refused, and
    // the device the path names stays where it is.
    FrameRecordWriter full;
    EXPECT_EQ(full.start("/dev/full", header.data()), -1);
    struct stat device {};
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    // Had the failed start deleted the path, stat would fail; had it put an ordinary file there,
    // this check would.
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}

TEST(VideoClient, SilentServerFailsTheStartOnce)
{
    // The server accepts and reads DESCRIBE but never answers: after the connect time-out
    // the start fails once, and no decode thread starts.
    PeerProcess silent;
    ASSERT_TRUE(silent.start("old_camera_peer.py", {"--mode", "silent"}));
    // Adds a count of process states to the recording sink, to show that decoding was not reached.
    struct States : FirstUnit
    {
        int processStates = 0;
        void onProcessState(int) override { ++processStates; }
    } sink;
    Y8RtspClient client;
    // One second keeps the expected failure well inside the ten seconds the test waits for it.
    client.setConnectTimeoutMs(1000);
    client.setUrl("rtsp://127.0.0.1:" + std::to_string(silent.port()) + "/video");
    // The start itself succeeds although the server stays silent; the failure comes later, through
    // onReceiveState.
    ASSERT_EQ(client.start(&sink), 1);
    {
        std::unique_lock<std::mutex> lock(sink.mutex);
        ASSERT_TRUE(sink.changed.wait_for(lock, std::chrono::seconds(10), [&] { return !sink.states.empty(); }));
    }
    client.stop();
    // Exactly one state is expected even after stop: a session that never came up gets no closing
    // -1, unlike the connected client above.
    EXPECT_EQ(sink.states, (std::vector<int>{-2}));
    EXPECT_EQ(sink.processStates, 0);
}

TEST(VideoClient, DisplayThinningFollowsTheQueue)
{
    DeliveryThinning thinning;
    // 30 units waiting at five delivery checks: every second picture from then on.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(thinning.next(30));
    EXPECT_EQ(thinning.every(), 2);
    std::vector<bool> marks;
    // The queue stays at 30 here, so the marks show the thinning in steady use: the first picture
    // is skipped, the next is shown, and so on in turn.
    for (int i = 0; i < 6; ++i)
        marks.push_back(thinning.next(30));
    EXPECT_EQ(marks, (std::vector<bool>{false, true, false, true, false, true}));
    // A shrinking queue stops the growth; five checks at 25 or fewer undo it.
    for (int i = 0; i < 10; ++i)
        thinning.next(size_t(20 - i));
    // The ten lengths run from 20 down to 11, all below the limit of 25, so every picture is shown
    // again.
    EXPECT_EQ(thinning.every(), 1);
}
