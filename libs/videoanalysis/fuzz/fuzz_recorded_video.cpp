// libFuzzer target: arbitrary bytes as a recorded IR video opened through the video analysis
// library's handles (mode 0), played to its end at the highest speed: the device type, the
// stream parameters and user data, every IR frame's parameter rows and values. At the end
// the newest frame's temperatures, gray and colour pictures and point values are read.
// A file that neither ends nor fails within 30 s is a hang.
#include "QivraVideoAnalysis.h"

#include "fuzzsupport.h"

#include <QDir>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

bool seeds(const QString& source, const QString& seeds)
{
    bool any = false;
    for (const QString& name : QDir(source).entryList({QStringLiteral("irvideo-*")}, QDir::Files))
        any = fuzz::writeSeed(seeds, name, fuzz::readBytes(source + QLatin1Char('/') + name)) || any;
    return any;
}

struct Seen {
    std::mutex mutex;
    std::condition_variable changed;
    bool over = false;
    int pixels = 0; // of the newest IR frame
    uint64_t sum = 0;
};

Seen& of(void* user)
{
    return *static_cast<Seen*>(user);
}

InfraredVideoCallbacks callbacks(Seen& seen)
{
    InfraredVideoCallbacks c{};
    c.stateCallback = [](int state, void* user) {
        if (state == VideoStateFinished || state == VideoStateFailed || state == VideoStateStopped) {
            Seen& s = of(user);
            std::lock_guard<std::mutex> lock(s.mutex);
            s.over = true;
            s.changed.notify_all();
        }
    };
    c.videoFrameCallback = [](const unsigned char* pixels, int width, int height, int64_t, void* user) {
        if (pixels != nullptr && width > 0 && height > 0)
            of(user).sum += pixels[size_t(width) * size_t(height) * 3 - 1];
    };
    c.irFrameCallback = [](const InfraredFrameInfo* info, const unsigned short* y16, int pixelCount, void* user) {
        Seen& s = of(user);
        uint64_t sum = info != nullptr ? uint64_t(info->rangeMax) : 0;
        for (int i = 0; y16 != nullptr && i < pixelCount; ++i)
            sum += y16[i];
        std::lock_guard<std::mutex> lock(s.mutex);
        s.sum += sum;
        s.pixels = pixelCount;
    };
    c.userData = &seen;
    return c;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::makeSeedsIfAsked(&seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = fuzz::scratchPath(QStringLiteral(".mp4"));
    if (!fuzz::writeBytes(path, fuzz::input(data, size)))
        return 0;
    Seen seen;
    const InfraredVideoCallbacks c = callbacks(seen);
    const VideoHandle handle = OpenInfraredVideo(path.toLocal8Bit().constData(), 0, &c);
    if (handle == 0)
        return 0;
    SetInfraredVideoSpeed(handle, 16.0);
    int pixels = 0;
    {
        std::unique_lock<std::mutex> lock(seen.mutex);
        if (!seen.changed.wait_for(lock, std::chrono::seconds(30), [&] { return seen.over; }))
            std::abort(); // neither ended nor failed
        pixels = seen.pixels;
    }
    GetInfraredStreamFormat(handle);
    InfraredMeasureEnabled(handle);
    if (pixels > 0) {
        std::vector<float> temperatures(static_cast<size_t>(pixels));
        GetVideoTemperature(handle, temperatures.data());
        GetAdvancedVideoTemperature(handle, temperatures.data(), 0.9f, 2.0f, 60, 20.0f);
        GetPointTemperatureEx(handle, 0, 0);
        GetPointTemperatureEx(handle, 5, 3);
        GetTemperatureWithY16Ex(handle, 8000);
    }
    CloseInfraredVideo(handle);
    return 0;
}
