// Copies the packets of a decoder's video stream, re-timed, into a file or an RTMP server
// without decoding: the shared work of VideoStreamSaverFile and VideoStreamSaverRtmpPush.
// A file is written out at each key picture (an MP4 or MOV in fragments, one from each key
// picture): a write that fails (a full disk) ends the recording, cuts the file back to what
// reached the disk whole and keeps that, playable, under the target's name.
#pragma once

#include <cstdint>
#include <string>

struct AVFormatContext;
struct AVPacket;

class StreamCopyWriter
{
public:
    enum class Target { File, Rtmp };

    StreamCopyWriter(Target kind, const char *saverName);
    ~StreamCopyWriter();
    StreamCopyWriter(const StreamCopyWriter &) = delete;
    StreamCopyWriter &operator=(const StreamCopyWriter &) = delete;

    void setTarget(const std::string &value) { target = value; }

    // The saver operations, on the saver's error text and state (0, 1 or -1).
    bool init(AVFormatContext *input, std::string &errorText, int32_t &state);
    bool write(const AVPacket *packet, std::string &errorText, int32_t &state);
    void stop(std::string &errorText, int32_t &state);

private:
    bool open(AVFormatContext *input, std::string &errorText);
    bool writeHeader(std::string &errorText);
    bool close(std::string &errorText);
    bool flushWhole(bool cutFragment);
    bool finishFailed(std::string &errorText, const std::string &why);
    void release();

    const Target kind;
    const char *saverName;
    std::string target;
    std::string tempPath;
    AVFormatContext *inputContext = nullptr;
    AVFormatContext *outputContext = nullptr;
    int inputStreamIndex = -1;
    int outputStreamIndex = -1;
    int64_t nextDts = 0;
    int64_t packetDuration = 0;
    // The input states no usable frame rate: packets keep their own spacing, counted from
    // the first one, instead of one fixed frame duration each.
    bool timedBySource = false;
    int64_t firstSourceDts = INT64_MIN;
    bool fragmented = false;
    bool failed = false;
    int64_t headerSize = 0; // bytes of the header alone
    int64_t wholeSize = 0; // bytes up to the last point written out whole
};
