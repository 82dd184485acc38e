// "rtsp": an RTSP stream, over TCP where the server serves it, else over UDP.
#include "decoderfactory.h"
#include "ffmpegutil.h"
#include "livedecoder.h"

#include <rtsptransport.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

#include <QDebug>

namespace {

class RtspDecoder : public LiveDecoder
{
public:
    RtspDecoder() : LiveDecoder("RtspDecoder", Rules {true, true, false}) { }

    bool initDecoder(DecoderSettingsBase &given) override
    {
        if (!beginInit(given))
            return false;
        formatContext->probesize = 20971520;
        formatContext->max_analyze_duration = 10000000;
        // The whole init (connection, negotiation, stream analysis) ends by this deadline,
        // however slowly a server keeps answering.
        armDeadline(kInitDeadlineMs);
        openGuard.arm();
        const bool opened = openAndAnalyse();
        const bool late = deadlinePassed();
        disarmDeadline();
        openGuard.disarm();
        if (!opened && openGuard.wasOvergrown()) {
            setError(openGuard.reason());
            qDebug() << "RtspDecoder:" << openGuard.reason().c_str();
        } else if (!opened && late) {
            setError(ffmpegErrorText(AVERROR(ETIMEDOUT)));
            qDebug() << "RtspDecoder: no stream within" << kInitDeadlineMs << "ms";
        }
        return opened;
    }

    static constexpr int64_t kInitDeadlineMs = 10000;

    // TCP first; a server that refuses it (461) or lets nothing arrive over it is asked once
    // for RTP over UDP, within the same deadline.
    bool openAndAnalyse()
    {
        const AVIOInterruptCB interrupt = formatContext->interrupt_callback;
        const int64_t probeSize = formatContext->probesize;
        const int64_t analyzeDuration = formatContext->max_analyze_duration;
        const char *transport = "tcp";
        for (int attempt = 0;; ++attempt) {
            const int result = openWith(transport);
            if (result >= 0)
                return finishInit();
            setError(ffmpegErrorText(result));
            if (attempt > 0 || !rtspguard::worthOtherTransport(result) || deadlinePassed()
                || openGuard.wasOvergrown() || abortRequested.load())
                return false;
            qDebug() << "RtspDecoder:" << transport << "refused or silent (" << ffmpegErrorText(result).c_str()
                     << "), trying" << rtspguard::otherTransport(transport);
            transport = rtspguard::otherTransport(transport);
            // A failed open frees the context; the next one starts from a fresh one.
            formatContext = avformat_alloc_context();
            if (!formatContext) {
                setError(ffmpegErrorText(AVERROR(ENOMEM)));
                return false;
            }
            formatContext->interrupt_callback = interrupt;
            formatContext->probesize = probeSize;
            formatContext->max_analyze_duration = analyzeDuration;
        }
    }

    int openWith(const char *transport)
    {
        AVDictionary *options = nullptr;
        av_dict_set(&options, "rtsp_transport", transport, 0);
        // Socket time-out in microseconds: no read waits longer than 3 s for the server.
        av_dict_set(&options, "timeout", "3000000", 0);
        rtspguard::addBoundedOptions(&options);
        const int result = avformat_open_input(&formatContext, settings.source.c_str(), nullptr, &options);
        if (result >= 0)
            reportUnusedOptions(options, "RtspDecoder");
        av_dict_free(&options);
        return result;
    }

    // Ends the loop in every state, also while it waits for the first key frame or a read.
    bool stop() override
    {
        setState(StateFinished);
        abortRequested.store(true);
        waitForLoop();
        abortRequested.store(false);
        return true;
    }
};

const DecoderRegistration registration("rtsp", []() -> DecoderImplBase * { return new RtspDecoder; });

} // namespace
