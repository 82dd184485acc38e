// libFuzzer target: arbitrary bytes as a video file decoded by StreamDecoder to its end. The
// first byte picks the decoder ("file", "avi" or "mpfour"), the rest is the file; every
// queued picture is converted to RGB and YUV. A file whose decoding neither ends nor fails
// within 30 s is a hang.
#include "StreamDecoder.h"

#include "fuzzsupport.h"

#include <QDir>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

const char *const kTypes[] = {"file", "avi", "mpfour"};

// The recorder tool's files, each behind every decoder.
bool seeds(const QString &source, const QString &seeds)
{
    bool any = false;
    for (const QString &name : QDir(source).entryList({QStringLiteral("irvideo-*")}, QDir::Files)) {
        const QByteArray file = fuzz::readBytes(source + QLatin1Char('/') + name);
        for (char type = 0; type < 3; ++type)
            any = fuzz::writeSeed(seeds, QStringLiteral("%1-%2").arg(int(type)).arg(name), QByteArray(1, type) + file)
                  || any;
    }
    return any;
}

void take(StreamDecoder &decoder, uint64_t &sum)
{
    while (decoder.nextFrameReady()) {
        std::unique_ptr<VideoFrame> frame(decoder.nextFrame());
        if (!frame)
            return;
        if (AVFrame *rgb = frame->getRgbImage())
            sum += rgb->data[0][0];
        if (AVFrame *yuv = frame->getYuvImage())
            sum += yuv->data[0][0];
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&seeds);
    StreamDecoder::globalInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const QString paths[] = {fuzz::scratchPath(QStringLiteral(".mp4")), fuzz::scratchPath(QStringLiteral(".avi")),
                                    fuzz::scratchPath(QStringLiteral(".mp4"))};
    const int type = data[0] % 3;
    if (!fuzz::writeBytes(paths[type], fuzz::input(data + 1, size - 1)))
        return 0;
    DecoderSettingsBase settings;
    settings.inputType = kTypes[type];
    settings.source = paths[type].toStdString();
    settings.maxQueuedFrames = 4;
    StreamDecoder decoder;
    if (!decoder.initDecoder(settings))
        return 0;
    decoder.videoProperty();
    uint64_t sum = 0;
    if (decoder.start()) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            take(decoder, sum);
            const DecodeState state = decoder.state();
            if (state == StateFinished || state == StateError || state == StateStopped)
                break;
            if (std::chrono::steady_clock::now() > deadline)
                std::abort(); // neither ended nor failed
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        take(decoder, sum);
        decoder.stop();
    }
    decoder.lastError();
    return 0;
}
