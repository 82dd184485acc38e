// "rtp": a stream pushed as RTP over UDP to a local port, read through a custom input.
#include "decoderfactory.h"
#include "ffmpegutil.h"
#include "livedecoder.h"
#include "rtpstreamreader.h"

#include <QDebug>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

namespace {

constexpr int kInputBufferBytes = 512000;
// A read waits in slices of this length, so that a stop or the deadline is seen in time.
constexpr int kReadSliceMilliseconds = 200;
// Only a silence this long ends the input: a sender that pauses (a low frame rate, pictures
// sent in bursts, a busy machine) has lost nothing, and its stream goes on where it paused.
constexpr int64_t kSilenceEndsInputMs = 5000;

class RtpDecoder : public LiveDecoder
{
public:
    RtpDecoder() : LiveDecoder("RtpDecoder", Rules {false, false, true}) { }
    ~RtpDecoder() override
    {
        if (rtpReader)
            rtpReader->stop();
        endLoop();
        clear();
    }

    bool initDecoder(DecoderSettingsBase &given) override
    {
        if (!beginInit(given))
            return false;
        // The whole init, from waiting for the sender to the end of the stream analysis,
        // ends by this deadline, whatever arrives on the port meanwhile.
        armDeadline(kInitDeadlineMs);
        openGuard.arm();
        awaitingFirstData = true;
        const bool opened = openAndAnalyse();
        const bool late = deadlinePassed();
        disarmDeadline();
        openGuard.disarm();
        awaitingFirstData = false;
        if (!opened && openGuard.wasOvergrown()) {
            setError(openGuard.reason());
        } else if (!opened && late && !receivedAny) {
            setError("no data received on UDP port " + std::to_string(settings.rtpPort) + " within "
                     + std::to_string(kInitDeadlineMs / 1000) + " s");
        } else if (!opened && late) {
            setError(ffmpegErrorText(AVERROR(ETIMEDOUT)));
        }
        return opened;
    }

private:
    static constexpr int64_t kInitDeadlineMs = 10000;

    bool openAndAnalyse()
    {
        rtpReader = new RtpStreamReader;
        rtpReader->init(settings.rtpPort);
        rtpReader->start();

        unsigned char *buffer = static_cast<unsigned char *>(av_malloc(kInputBufferBytes));
        if (buffer)
            inputContext = avio_alloc_context(buffer, kInputBufferBytes, 0, this, &RtpDecoder::readPacket,
                                              nullptr, nullptr);
        if (!inputContext) {
            av_free(buffer);
            setError(ffmpegErrorText(AVERROR(ENOMEM)));
            return false;
        }
        const AVInputFormat *format = nullptr;
        int result = av_probe_input_buffer2(inputContext, &format, "", nullptr, 0, 0);
        if (result < 0 || !format) {
            qDebug() << "input probe failed:" << result;
            if (!receivedAny)
                qDebug() << "no data received on UDP port" << settings.rtpPort;
            return false;
        }
        qDebug() << "rtp input probed:" << format->name;
        formatContext->probesize = 20971520;
        formatContext->max_analyze_duration = 10000000;
        formatContext->pb = inputContext;
        formatContext->flags |= AVFMT_FLAG_CUSTOM_IO;
        result = avformat_open_input(&formatContext, nullptr, format, nullptr);
        if (result < 0) {
            setError(ffmpegErrorText(result));
            return false;
        }
        return finishInit();
    }

public:
    bool stop() override
    {
        if (currentState() == StateError) {
            if (rtpReader)
                rtpReader->stop();
            return false;
        }
        setState(StateFinished);
        if (rtpReader)
            rtpReader->stop();
        waitForLoop();
        return true;
    }

    void clear() override
    {
        LiveDecoder::clear();
        delete rtpReader;
        rtpReader = nullptr;
        if (inputContext) {
            av_freep(&inputContext->buffer);
            avio_context_free(&inputContext);
        }
    }

protected:
    // After lost or discarded bytes, and after an end of input that cut a packet short, the
    // stream resumes with the first key frame that starts behind them; the damaged packets
    // between are neither decoded nor saved. The demuxer's own loss checks (the transport
    // stream's continuity counters) count as well.
    bool acceptPacket(const AVPacket *packet) override
    {
        const RtpStreamReader::Gap gap = rtpReader->lastGap();
        if (gap.count != gapsSeen) {
            gapsSeen = gap.count;
            resyncOffset = gap.offset;
            waitingForKeyFrame = true;
        }
        if (packet->flags & AV_PKT_FLAG_CORRUPT) {
            resyncOffset = std::max(resyncOffset, packet->pos + 1);
            waitingForKeyFrame = true;
            return false;
        }
        if (!waitingForKeyFrame)
            return true;
        if ((packet->flags & AV_PKT_FLAG_KEY) && (packet->pos < 0 || packet->pos >= resyncOffset)) {
            waitingForKeyFrame = false;
            return true;
        }
        return false;
    }

    void loopEnded() override { rtpReader->stop(); }

private:
    // Until the first byte has come, init waits for the sender up to its deadline; from then
    // on only a silence of kSilenceEndsInputMs, or a stop, is the end of the input.
    static int readPacket(void *opaque, uint8_t *data, int size)
    {
        auto *self = static_cast<RtpDecoder *>(opaque);
        RtpStreamReader *reader = self ? self->rtpReader : nullptr;
        if (!reader)
            return AVERROR_EOF;
        const auto silentSince = std::chrono::steady_clock::now();
        for (;;) {
            if (self->deadlinePassed())
                return AVERROR_EXIT;
            const int64_t count = reader->read(reinterpret_cast<char *>(data), size, kReadSliceMilliseconds);
            if (count > 0) {
                self->receivedAny = true;
                return int(count);
            }
            if (!reader->isRunning())
                break;
            if (self->awaitingFirstData && !self->receivedAny)
                continue;
            if (std::chrono::steady_clock::now() - silentSince >= std::chrono::milliseconds(kSilenceEndsInputMs))
                break;
        }
        // The end of the input: the demuxer hands out what it holds, and flags a picture it
        // knows to be cut short.
        return self->deadlinePassed() ? AVERROR_EXIT : AVERROR_EOF;
    }

    RtpStreamReader *rtpReader = nullptr;
    AVIOContext *inputContext = nullptr;
    uint64_t gapsSeen = 0;
    int64_t resyncOffset = 0;
    bool waitingForKeyFrame = false;
    std::atomic<bool> awaitingFirstData {false};
    std::atomic<bool> receivedAny {false};
};

const DecoderRegistration registration("rtp", []() -> DecoderImplBase * { return new RtpDecoder; });

} // namespace
