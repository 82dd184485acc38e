// "rtp": a stream pushed as RTP over UDP to a local port, read through a custom input.
#include "decoderfactory.h"
#include "ffmpegutil.h"
#include "livedecoder.h"
#include "rtpstreamreader.h"

#include <QDebug>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

namespace {

constexpr int kInputBufferBytes = 512000;
// A read gives up when no byte came for this long: the sender has stopped.
constexpr int kReadWaitMilliseconds = 200;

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
        rtpReader = new RtpStreamReader;
        rtpReader->init(settings.rtpPort);
        rtpReader->start();

        unsigned char *buffer = static_cast<unsigned char *>(av_malloc(kInputBufferBytes));
        if (buffer)
            inputContext = avio_alloc_context(buffer, kInputBufferBytes, 0, rtpReader,
                                              &RtpDecoder::readPacket, nullptr, nullptr);
        if (!inputContext) {
            av_free(buffer);
            setError(ffmpegErrorText(AVERROR(ENOMEM)));
            return false;
        }
        const AVInputFormat *format = nullptr;
        int result = av_probe_input_buffer2(inputContext, &format, "", nullptr, 0, 0);
        if (result < 0 || !format) {
            qDebug() << "input probe failed:" << result;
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
    static int readPacket(void *opaque, uint8_t *data, int size)
    {
        auto *reader = static_cast<RtpStreamReader *>(opaque);
        if (!reader)
            return AVERROR_EOF;
        const int64_t count = reader->read(reinterpret_cast<char *>(data), size, kReadWaitMilliseconds);
        if (count > 0)
            return int(count);
        // The demuxer completes the packet it has half read; a later read may resume the
        // stream behind the missing rest.
        reader->markCut();
        return AVERROR_EOF;
    }

    RtpStreamReader *rtpReader = nullptr;
    AVIOContext *inputContext = nullptr;
    uint64_t gapsSeen = 0;
    int64_t resyncOffset = 0;
    bool waitingForKeyFrame = false;
};

const DecoderRegistration registration("rtp", []() -> DecoderImplBase * { return new RtpDecoder; });

} // namespace
