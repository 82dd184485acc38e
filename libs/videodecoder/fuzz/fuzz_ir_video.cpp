// libFuzzer target: arbitrary bytes as an IR video file played to its end by the decoder
// without pacing (every frame as soon as it is decoded): the container, H.264 pictures,
// sound, the IR data stream and its side records, each frame's values read whole. A file
// that neither ends nor fails within 20 s is a hang.
#include "decoder_core.h"

#include "fuzzsupport.h"

#include <QDir>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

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
    uint64_t sum = 0;
};

Seen& of(void* user)
{
    return *static_cast<Seen*>(user);
}

QivraDecoderCallbacks callbacks()
{
    QivraDecoderCallbacks c;
    c.onVideoFrame = [](QivraVideoFrameData* f, void* user) {
        if (f->data != nullptr && f->dataSize > 0)
            of(user).sum += f->data[0] + f->data[f->dataSize - 1];
    };
    c.onAudioFrame = [](QivraAudioFrameData* f, void* user) {
        if (f->data != nullptr && f->dataSize > 0)
            of(user).sum += f->data[f->dataSize - 1];
    };
    c.onIrFrame = [](QivraIrFrameData* f, void* user) {
        // Every value handed out is read.
        for (int32_t i = 0; f->data != nullptr && i < f->size; ++i)
            of(user).sum += f->data[i];
    };
    c.onUserCustomData = [](uint8_t* data, int32_t length, void* user) {
        if (data != nullptr && length > 0)
            of(user).sum += data[length - 1];
    };
    c.onState = [](int32_t state, void* user) {
        if (state == 3 || state == -1 || state == 0) {
            Seen& s = of(user);
            std::lock_guard<std::mutex> lock(s.mutex);
            s.over = true;
            s.changed.notify_all();
        }
    };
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
    const QByteArray local = path.toLocal8Bit();
    Seen seen;
    {
        irvideo::DecoderCore core;
        core.setPacing(false);
        core.setPath(local.constData());
        core.setCallbacks(callbacks(), &seen);
        if (core.start()) {
            core.setSpeed(8);
            std::unique_lock<std::mutex> lock(seen.mutex);
            if (!seen.changed.wait_for(lock, std::chrono::seconds(20), [&] { return seen.over; }))
                std::abort(); // neither ended nor failed
            lock.unlock();
            core.irParams();
            core.deviceInfo();
            core.analysisObjects();
            core.duration();
            core.stop();
        }
        core.clear();
    }
    return 0;
}
