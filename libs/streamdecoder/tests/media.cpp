/*
 * Gives the tests their surroundings: generated media files, ffprobe readings, captured Qt
 * messages, helper processes and a small disk that can be filled. make() runs ffmpeg through run()
 * and keeps the results in one temporary folder, and the probe functions read files back through
 * ffprobe, so both tools must be on the path. DebugCapture works through globals shared with the
 * message handler, so one instance may live at a time. Peer and SmallDisk clean up after
 * themselves in their destructors.
 */
#include "media.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

namespace media {

namespace {

std::mutex captureLock;
std::vector<std::string> *captured = nullptr;
QtMessageHandler previousHandler = nullptr;

// Records each message while a capture is on. Debug messages stop here; other types go on to the
// previous handler, after the inner block has released the lock.
void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        std::lock_guard<std::mutex> guard(captureLock);
        if (captured)
            captured->push_back(text.toStdString());
    }
    if (previousHandler && type != QtDebugMsg)
        previousHandler(type, context, text);
}

// An ffprobe that fails gives an empty object, which probe() reads as no packets or frames.
QJsonObject probeJson(const std::vector<std::string> &arguments)
{
    std::vector<std::string> all {"ffprobe", "-v", "error", "-of", "json"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::string output;
    if (run(all, &output) != 0)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(output)).object();
}

// ffprobe writes some numbers as strings and others as plain numbers; both are taken. "1024" and
// 1024 give 1024, while a missing field or "N/A" gives fallback.
int64_t integer(const QJsonValue &value, int64_t fallback = 0)
{
    bool ok = false;
    const qlonglong parsed = value.toString().toLongLong(&ok);
    if (ok)
        return parsed;
    return value.isDouble() ? int64_t(value.toDouble()) : fallback;
}

} // namespace

// arguments[0] is the program, so the list must not be empty. Returns the exit code, or -1 when
// the program does not start within 10 seconds, runs over 10 minutes or crashes.
int run(const std::vector<std::string> &arguments, std::string *output)
{
    QProcess process;
    QStringList list;
    for (size_t i = 1; i < arguments.size(); ++i)
        list << QString::fromStdString(arguments[i]);
    // With output wanted, stderr is kept apart so that warnings cannot spoil the text to be
    // parsed; otherwise it goes on to the test's own stderr.
    process.setProcessChannelMode(output ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
    process.start(QString::fromStdString(arguments.front()), list);
    if (!process.waitForStarted(10000))
        return -1;
    process.closeWriteChannel();
    if (!process.waitForFinished(600000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput().toStdString();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

const std::string &folder()
{
    // Made on the first call and shared by the whole run; the folder and its files are removed
    // when the statics are destroyed at exit.
    static QTemporaryDir directory;
    static const std::string path = directory.path().toStdString();
    return path;
}

std::string pathOf(const std::string &name)
{
    return folder() + "/" + name;
}

std::string make(const std::string &name, const std::vector<std::string> &arguments)
{
    const std::string path = pathOf(name);
    // Files are looked up by name alone: a second call with other arguments but the same name gets
    // the first file.
    if (QFile::exists(QString::fromStdString(path)))
        return path;
    std::vector<std::string> all {"ffmpeg", "-nostdin", "-v", "error", "-y"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    all.push_back(path);
    if (run(all) != 0)
        return std::string();
    return path;
}

std::vector<std::string> testSource(int width, int height, int seconds)
{
    return {"-f", "lavfi", "-i",
            "testsrc=size=" + std::to_string(width) + "x" + std::to_string(height)
                + ":rate=25:duration=" + std::to_string(seconds)};
}

namespace {

} // namespace

// No B-frames, so packets are stored in display order, and -g 25 at 25 frames a second puts key
// pictures at most one second apart.
std::string h264Mp4()
{
    return make(
        "h264.mp4",
        concat(testSource(320, 240, 4),
               {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p"}));
}

std::string h264BFramesAudioMp4()
{
    return make(
        "h264_bframes_audio.mp4",
        concat(testSource(320, 240, 4),
               {"-f", "lavfi", "-i", "sine=frequency=440:duration=4", "-c:v", "libx264", "-preset", "medium",
                "-bf", "3", "-g", "25", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"}));
}

std::string mpeg4Avi()
{
    return make("mpeg4.avi", concat(testSource(320, 240, 4), {"-c:v", "mpeg4", "-g", "25", "-q:v", "5"}));
}

namespace {

// Names of ffprobe's fields for packets or frames.
struct ProbeKeys
{
    const char *section;
    const char *entries;
    const char *dts;
    const char *duration;
    const char *size;
};

std::vector<ProbedFrame> probe(const std::string &path, const std::string &stream, const ProbeKeys &keys)
{
    const QJsonObject root = probeJson({"-select_streams", stream, "-show_entries", keys.entries, path});
    const bool packets = std::string(keys.section) == "packets";
    std::vector<ProbedFrame> items;
    for (const QJsonValue &value : root.value(keys.section).toArray()) {
        const QJsonObject item = value.toObject();
        ProbedFrame probed;
        // INT64_MIN marks a missing timestamp, as 0 is a valid one.
        probed.pts = integer(item.value("pts"), INT64_MIN);
        probed.dts = integer(item.value(keys.dts), INT64_MIN);
        probed.duration = integer(item.value(keys.duration));
        probed.key =
            packets ? item.value("flags").toString().startsWith('K') : item.value("key_frame").toInt() == 1;
        probed.ptsTime = item.value("pts_time").toString().toDouble();
        probed.size = integer(item.value(keys.size));
        items.push_back(probed);
    }
    return items;
}

} // namespace

std::vector<ProbedFrame> probePackets(const std::string &path, const std::string &stream)
{
    return probe(path, stream,
                 {"packets", "packet=pts,dts,duration,flags,pts_time,size", "dts", "duration", "size"});
}

std::vector<ProbedFrame> probeFrames(const std::string &path)
{
    return probe(path, "v:0",
                 {"frames", "frame=pts,pkt_dts,pkt_duration,key_frame,pts_time,pkt_size", "pkt_dts",
                  "pkt_duration", "pkt_size"});
}

std::string probeEntry(const std::string &path, const std::string &entry, const std::string &stream)
{
    std::string output;
    run({"ffprobe", "-v", "error", "-select_streams", stream, "-show_entries", entry, "-of",
         "default=noprint_wrappers=1:nokey=1", path},
        &output);
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    return output;
}

DebugCapture::DebugCapture()
{
    std::lock_guard<std::mutex> guard(captureLock);
    // The vector exists before the handler is installed, so the first message already has a place.
    captured = new std::vector<std::string>();
    previousHandler = qInstallMessageHandler(captureHandler);
}

DebugCapture::~DebugCapture()
{
    // The handler goes first; one still running in another thread then finds, under the lock,
    // either the live vector or null.
    qInstallMessageHandler(previousHandler);
    std::lock_guard<std::mutex> guard(captureLock);
    delete captured;
    captured = nullptr;
}

std::vector<std::string> DebugCapture::messages() const
{
    std::lock_guard<std::mutex> guard(captureLock);
    return captured ? *captured : std::vector<std::string>();
}

bool DebugCapture::contains(const std::string &text) const
{
    for (const std::string &message : messages()) {
        if (message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Collects frames until the decoder stops or fails, onFrame returns false or the timeout passes;
// the frames gathered so far are returned in each case.
std::vector<std::unique_ptr<VideoFrame>> drain(StreamDecoder &decoder,
                                               const std::function<bool(VideoFrame &)> &onFrame,
                                               std::chrono::milliseconds timeout)
{
    std::vector<std::unique_ptr<VideoFrame>> frames;
    waitUntil(
        [&] {
            while (decoder.nextFrameReady()) {
                VideoFrame *frame = decoder.nextFrame();
                if (!frame)
                    break;
                frames.emplace_back(frame);
                if (onFrame && !onFrame(*frame))
                    return true;
            }
            const DecodeState state = decoder.state();
            return state == StateStopped || state == StateError;
        },
        timeout);
    return frames;
}

DecoderSettingsBase fileSettings(const std::string &type, const std::string &path, int maxQueued)
{
    DecoderSettingsBase settings;
    settings.inputType = type;
    settings.source = path;
    settings.maxQueuedFrames = maxQueued;
    return settings;
}

struct Peer::Process
{
    QProcess process;
};

Peer::Peer() : process(new Process)
{
}

Peer::~Peer()
{
    stop();
}

// With waitForPort the script's first line must be like "PORT 8554": the number is read from
// offset 5, and the 0 that atoi gives for text that is no number makes the start fail.
bool Peer::start(const std::string &script, const std::vector<std::string> &arguments, bool waitForPort)
{
    QStringList list;
    list << QString::fromStdString(std::string(STREAMDECODER_PEERS_DIR) + "/" + script);
    for (const std::string &argument : arguments)
        list << QString::fromStdString(argument);
    process->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->process.start(STREAMDECODER_PYTHON, list);
    if (!process->process.waitForStarted(10000))
        return false;
    if (!waitForPort)
        return true;
    const std::string line = readLine();
    if (line.rfind("PORT ", 0) != 0)
        return false;
    listeningPort = std::atoi(line.c_str() + 5);
    return listeningPort > 0;
}

// Returns an empty string on timeout or when the peer has ended. A complete line already buffered
// is still returned after the peer's exit, because it is tested first.
std::string Peer::readLine(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!process->process.canReadLine()) {
        // The remaining time is worked out anew each round, so partial data does not restart the
        // timeout.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || process->process.state() != QProcess::Running)
            return std::string();
        process->process.waitForReadyRead(int(left.count()));
    }
    std::string line = process->process.readLine().toStdString();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

void Peer::stop()
{
    if (process->process.state() == QProcess::NotRunning)
        return;
    // The end of its input lets a peer that reads it leave by itself; after 10 seconds it is
    // killed.
    process->process.closeWriteChannel();
    if (!process->process.waitForFinished(10000)) {
        process->process.kill();
        process->process.waitForFinished(5000);
    }
}

// type is SOCK_STREAM for a TCP port or SOCK_DGRAM for UDP. The address is bound with port 0, so
// the system picks a free one, and the socket is closed for the caller to bind it.
int freePort(int type)
{
    const int fd = ::socket(AF_INET, type, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

} // namespace media

namespace media {

// Needs the right to mount. On failure why holds the reason and mounted stays false; after a
// failed mount path is still set, so the destructor removes the folder.
SmallDisk::SmallDisk(int64_t bytes)
{
    char name[] = "/tmp/streamdecoder-disk-XXXXXX";
    if (!::mkdtemp(name)) {
        why = "no temporary folder";
        return;
    }
    path = name;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) != 0)
        why = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    else
        mounted = true;
}

SmallDisk::~SmallDisk()
{
    // Detaching works even while a file there is open, and must come first, as a mount point in
    // use cannot be removed.
    if (mounted)
        ::umount2(path.c_str(), MNT_DETACH);
    if (!path.empty())
        ::rmdir(path.c_str());
}

int64_t SmallDisk::freeBytes() const
{
    struct statvfs s {};
    if (::statvfs(path.c_str(), &s) != 0)
        return -1;
    return int64_t(s.f_bavail) * int64_t(s.f_frsize);
}

bool SmallDisk::fill(int64_t leave)
{
    std::FILE *ballast = std::fopen(file(".ballast").c_str(), "ab");
    if (!ballast)
        return false;
    const std::string page(4096, 'b');
    // Each page is flushed so the next reading counts it. With 65536 bytes free and leave 10000,
    // writing stops at 8192.
    while (freeBytes() > leave) {
        if (std::fwrite(page.data(), 1, page.size(), ballast) != page.size() || std::fflush(ballast) != 0)
            break;
    }
    std::fclose(ballast);
    return freeBytes() <= leave;
}

void SmallDisk::removeBallast()
{
    std::remove(file(".ballast").c_str());
}

std::vector<std::string> SmallDisk::entries() const
{
    std::vector<std::string> names;
    if (DIR *dir = ::opendir(path.c_str())) {
        while (const dirent *entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            // The ballast is the helper's own file and is kept out of what tests see.
            if (name != "." && name != ".." && name != ".ballast")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    // readdir() gives no fixed order; sorting lets tests compare the list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace media
