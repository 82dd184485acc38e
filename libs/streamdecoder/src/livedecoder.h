// The decoder of live network input (RTSP, RTP): no seeking or stepping, pictures dropped
// instead of waiting when the queue is full, an end at the settings' stop time.
#pragma once

#include "decoderimplbase.h"

class LiveDecoder : public PooledDecoder
{
public:
    struct Rules
    {
        bool waitForKeyFrame = true; // nothing is decoded before the first key frame
        bool decodeErrorsEnd = true; // a decode failure ends the loop, else it is skipped
        bool drainAtEnd = false; // the codec's last pictures are queued at the end
    };

    LiveDecoder(const char *name, Rules rules);
    ~LiveDecoder() override;

protected:
    // Steps after the input has been opened: stream information, video stream, codec,
    // property (frame count 0), saver; "no error" and StateStopped on success.
    bool finishInit();

    // False while a video packet must not be decoded (the RTP decoder waiting for a key
    // frame after lost data).
    virtual bool acceptPacket(const AVPacket *packet) { return true; }
    // Called when the loop has ended, before the frame count is set.
    virtual void loopEnded() { }

    bool stopRequested() const;

private:
    void decodeThread() override;
    bool processPacket(const AVPacket *packet);
    // A stream that stated no usable frame rate gets the one its packets' timestamps show.
    void measureRate(const AVPacket *packet, const AVStream *stream);
    void onPicture(AVFrame *picture, bool bounded);

    const Rules rules;
    int64_t pictureCounter = 0;
    int64_t intervalCounter = 0;
    bool firstPicturePending = false;
    bool failed = false; // the loop ends in StateError
    bool rateUnknown = false; // set by finishInit when the stream states no usable rate
    int64_t firstTimestamp = 0;
    int64_t timestampCount = 0;
};
