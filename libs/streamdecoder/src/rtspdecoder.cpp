// "rtsp": an RTSP stream over TCP.
#include "decoderfactory.h"
#include "ffmpegutil.h"
#include "livedecoder.h"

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

    bool openAndAnalyse()
    {
        AVDictionary *options = nullptr;
        av_dict_set(&options, "rtsp_transport", "tcp", 0);
        // Socket time-out in microseconds: no read waits longer than 3 s for the server.
        av_dict_set(&options, "timeout", "3000000", 0);
        rtspguard::addBoundedOptions(&options);
        const int result = avformat_open_input(&formatContext, settings.source.c_str(), nullptr, &options);
        if (result >= 0)
            reportUnusedOptions(options, "RtspDecoder");
        av_dict_free(&options);
        if (result < 0) {
            setError(ffmpegErrorText(result));
            return false;
        }
        return finishInit();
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
