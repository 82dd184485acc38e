// The decoder of local files with seeking and single steps: FileDecoder decides its
// timestamp rules per file, AVIDecoder and MPFourDecoder are bound to one container and use
// exact seeking with frame numbers from timestamps.
#pragma once

#include "decoderimplbase.h"

extern "C" {
#include <libavutil/rational.h>
}

#include <atomic>
#include <cstdint>

class SeekableDecoder : public PooledDecoder
{
public:
    // How pictures are timed and numbered.
    struct Rules
    {
        // Presentation timestamps of the frames (mov/MP4), else decoding timestamps of the
        // packets (AVI, ASF); also picks the average frame rate first.
        bool presentationTime = true;
        // Seek targets are met exactly on both sides, a paused loop decodes on until a pending
        // seek is met, frames are numbered from timestamps and never checked against the
        // frame count (AVIDecoder, MPFourDecoder).
        bool exact = false;
    };

    // loopName is the prefix of the loop's debug lines ("FileDecoder", "AviDecoder", ...).
    SeekableDecoder(const char *name, const char *loopName);
    ~SeekableDecoder() override;

    bool initDecoder(DecoderSettingsBase &settings) override;
    bool stop() override;
    void seek(int64_t microseconds) override;
    void getLastFrame() override;
    void getNextFrame() override;

protected:
    // Picks the rules for the opened input by its demuxer name; false refuses the input.
    virtual bool chooseRules(const char *formatName, Rules &rules) = 0;

private:
    void decodeThread() override;
    void handlePicture(AVFrame *picture, const AVStream *stream);
    void queuePicture(AVFrame *picture, int64_t index);
    void flushPicture(AVFrame *picture, const AVStream *stream);
    bool seekStream(const AVStream *stream, int64_t microseconds);

    const char *loopName;
    Rules rules;
    AVRational frameRate {25, 1}; // the rate of the property's fps

    std::atomic<int> seekRequested {0};
    std::atomic<int64_t> seekTargetUs {0};
    std::atomic<int> stepBackRequested {0};
    std::atomic<int> stepForwardRequested {0};

    // Loop-only fields.
    int skipToSeekTarget = 0;
    double seekTargetSeconds = 0.0;
    int64_t previousPts = INT64_MIN; // none before the first picture
    int stepBackActive = 0;
    int64_t stepBackTargetPts = 0;
    int stepForwardActive = 0;
    int64_t firstPts = -1;
    int64_t frameDuration = -1;
    int pictureCounter = 0;
    int64_t runningIndex = 0;
};

// A decoder bound to one container: the demuxer's name must contain it; exact seeking.
class ContainerDecoder : public SeekableDecoder
{
public:
    ContainerDecoder(const char *name, const char *loopName, const char *container, bool presentationTime);

protected:
    bool chooseRules(const char *formatName, Rules &rules) override;

private:
    const char *container;
    const bool presentationTime;
};
