// Test support: fixtures made with the ffmpeg command line into a temporary folder,
// ffprobe readings as the truth to compare with, debug-channel capture, waiting helpers.
#pragma once

#include "StreamDecoder.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace media {

// Runs a program (no shell) and returns its exit code; stdout into output when given.
int run(const std::vector<std::string> &arguments, std::string *output = nullptr);

// The folder of this test program's fixtures, removed at exit.
const std::string &folder();
std::string pathOf(const std::string &name);

// Makes name in the fixture folder with "ffmpeg -y <arguments> <path>" once; returns the path.
std::string make(const std::string &name, const std::vector<std::string> &arguments);

// a followed by b.
inline std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A testsrc video: seconds long, 25 fps, key frame every gop frames.
std::vector<std::string> testSource(int width, int height, int seconds);

// Common fixtures.
std::string h264Mp4(); // 320x240, 4 s, no B-frames, key frame every second
std::string h264BFramesAudioMp4(); // 320x240, 4 s, B-frames, AAC audio
std::string mpeg4Avi(); // 320x240, 4 s, MPEG-4 part 2 in AVI

struct ProbedFrame
{
    int64_t pts = 0;
    int64_t dts = 0;
    int64_t duration = 0;
    bool key = false;
    double ptsTime = 0.0;
    int64_t size = 0;
};

// ffprobe's packets of one stream ("v:0", "a:0"), in file order.
std::vector<ProbedFrame> probePackets(const std::string &path, const std::string &stream = "v:0");
// ffprobe's decoded frames of the first video stream, in presentation order.
std::vector<ProbedFrame> probeFrames(const std::string &path);
// One value of ffprobe's "-show_entries" for the first video stream ("stream=time_base").
std::string probeEntry(const std::string &path, const std::string &entry, const std::string &stream = "v:0");

// Debug messages written while it lives.
class DebugCapture
{
public:
    DebugCapture();
    ~DebugCapture();
    std::vector<std::string> messages() const;
    bool contains(const std::string &text) const;
};

// Polls until done() or the time-out; true when done.
bool waitUntil(const std::function<bool()> &done,
               std::chrono::milliseconds timeout = std::chrono::seconds(30));

// Takes frames until the decoder reports none (its loop has ended and the queue is empty)
// or the time-out; onFrame may stop early by returning false.
std::vector<std::unique_ptr<VideoFrame>> drain(StreamDecoder &decoder,
                                               const std::function<bool(VideoFrame &)> &onFrame = nullptr,
                                               std::chrono::milliseconds timeout = std::chrono::seconds(30));

// A decoder of settings started; fails the test when it cannot start.
DecoderSettingsBase fileSettings(const std::string &type, const std::string &path, int maxQueued = 50);

// A loopback peer of tests/peers (a Python script) as a child process; it prints
// "PORT <n>" when it listens and ends when its standard input closes.
class Peer
{
public:
    Peer();
    ~Peer();
    // Starts script with arguments; true once a port line came (or, with waitForPort false,
    // once the process runs).
    bool start(const std::string &script, const std::vector<std::string> &arguments, bool waitForPort = true);
    int port() const { return listeningPort; }
    // Closes the peer's standard input and waits for it to end.
    void stop();
    // The next line the peer prints, waiting for it; empty at the time-out.
    std::string readLine(std::chrono::milliseconds timeout = std::chrono::seconds(30));

private:
    struct Process;
    std::unique_ptr<Process> process;
    int listeningPort = -1;
};

// A free port on 127.0.0.1 for SOCK_STREAM or SOCK_DGRAM.
int freePort(int type);

// A folder on a small tmpfs of its own (the tests run as root): writes beyond its room fail
// with ENOSPC as on a full disk. Where none can be mounted, valid() is false and reason() says why.
class SmallDisk
{
public:
    explicit SmallDisk(int64_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool valid() const { return mounted; }
    const std::string &reason() const { return why; }
    std::string file(const std::string &name) const { return path + "/" + name; }
    int64_t freeBytes() const;
    // A ballast file takes all room but about leave bytes; removeBallast() frees it again.
    bool fill(int64_t leave);
    void removeBallast();
    // The names in the folder but the ballast, sorted.
    std::vector<std::string> entries() const;

private:
    std::string path;
    std::string why;
    bool mounted = false;
};

} // namespace media
