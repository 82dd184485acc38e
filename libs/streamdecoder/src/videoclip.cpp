// Cutting a time range of a file into a new file by copying packets.
#include "StreamDecoder.h"

#include "ffmpegutil.h"
#include "tempfile.h"

#include <cstdio>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// The first timestamps met in one input stream; they become time 0 of that stream in the clip.
struct StreamStart
{
    bool set = false;
    int64_t dts = 0;
    int64_t pts = 0;
};

// Moves a timestamp to count from start and converts its unit. With start 1000 and timestamp 1040
// in 1/1000 s, a target base of 1/90000 gives 40 * 90 = 3600. A timestamp before start becomes 0.
int64_t shifted(int64_t timestamp, int64_t start, AVRational from, AVRational to)
{
    if (timestamp == AV_NOPTS_VALUE)
        return 0;
    const int64_t value =
        av_rescale_q_rnd(timestamp - start, from, to, AVRounding(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
    return value < 0 ? 0 : value;
}

bool report(std::string &errorText, const std::string &text, const char *message = nullptr)
{
    errorText = text;
    if (message)
        std::fputs(message, stderr);
    return false;
}

// Copies the packets from the input's current position until endSeconds.
bool copyPackets(AVFormatContext *input, AVFormatContext *output, int endSeconds, std::string &errorText)
{
    std::vector<StreamStart> starts(input->nb_streams);
    AVPacket *packet = av_packet_alloc();
    if (!packet)
        return report(errorText, ffmpegErrorText(AVERROR(ENOMEM)));
    bool ok = true;
    while (av_read_frame(input, packet) >= 0) {
        // A demuxer may add streams while reading; these have no slot in starts and no output
        // stream, so their packets are dropped.
        if (packet->stream_index < 0 || unsigned(packet->stream_index) >= starts.size()) {
            av_packet_unref(packet);
            continue;
        }
        const AVStream *in = input->streams[packet->stream_index];
        const AVStream *out = output->streams[packet->stream_index];
        // Tested on the input's own clock, before the timestamps are rebased. With a time base of
        // 1/90000 and endSeconds 10, pts 900000 is still copied and 900001 ends the copy for all
        // streams.
        if (packet->pts != AV_NOPTS_VALUE && double(packet->pts) * av_q2d(in->time_base) > endSeconds) {
            av_packet_unref(packet);
            break;
        }
        StreamStart &start = starts[size_t(packet->stream_index)];
        if (!start.set) {
            start.set = true;
            start.dts = packet->dts == AV_NOPTS_VALUE ? 0 : packet->dts;
            start.pts = packet->pts == AV_NOPTS_VALUE ? 0 : packet->pts;
        }
        packet->pts = shifted(packet->pts, start.pts, in->time_base, out->time_base);
        packet->dts = shifted(packet->dts, start.dts, in->time_base, out->time_base);
        packet->duration = int32_t(av_rescale_q(packet->duration, in->time_base, out->time_base));
        // The byte offset belongs to the input file and means nothing in the output.
        packet->pos = -1;
        // The muxer refuses a packet shown before it is decoded, which would end the copy with an
        // error; such a packet is left out.
        if (packet->pts >= packet->dts) {
            int result = av_interleaved_write_frame(output, packet);
            // A write that did not reach the disk (a full one) ends the copy at once.
            if (result >= 0 && output->pb && output->pb->error < 0)
                result = output->pb->error;
            if (result < 0) {
                ok = report(errorText, ffmpegErrorText(result), "Error write packet\n");
                break;
            }
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return ok;
}

// Does the work in order and stops at the first failure. Whatever was opened by then stays in
// input, output and tempPath, which videoCut() releases on success and failure alike.
bool cut(int startSeconds, int endSeconds, const char *inputPath, const char *outputPath,
         AVFormatContext *&input, AVFormatContext *&output, std::string &tempPath, std::string &errorText)
{
    if (!inputPath || !outputPath)
        return report(errorText, "no input or output path");
    int result = avformat_open_input(&input, inputPath, nullptr, nullptr);
    if (result < 0)
        return report(errorText, ffmpegErrorText(result));
    result = avformat_find_stream_info(input, nullptr);
    if (result < 0)
        return report(errorText, ffmpegErrorText(result));
    // The container is chosen from outputPath: the temporary name ends in .part and gives no hint
    // of it.
    result = avformat_alloc_output_context2(&output, nullptr, nullptr, outputPath);
    if (result < 0 || !output)
        return report(errorText, ffmpegErrorText(result < 0 ? result : AVERROR(ENOMEM)));
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        AVStream *stream = avformat_new_stream(output, nullptr);
        if (!stream)
            return report(errorText, "Failed allocating output stream", "Failed allocating output stream\n");
        result = avcodec_parameters_copy(stream->codecpar, input->streams[i]->codecpar);
        if (result < 0)
            return report(errorText, ffmpegErrorText(result));
        // A tag from the input's container may not be valid in the output's; 0 lets the muxer pick
        // its own.
        stream->codecpar->codec_tag = 0;
    }
    if (!(output->oformat->flags & AVFMT_NOFILE)) {
        tempPath = createTempBeside(outputPath, errorText);
        if (tempPath.empty())
            return report(errorText, errorText, "Error occurred when opening output file\n");
        result = avio_open(&output->pb, tempPath.c_str(), AVIO_FLAG_WRITE);
        if (result < 0)
            return report(errorText, ffmpegErrorText(result), "Error occurred when opening output file\n");
    }
    result = avformat_write_header(output, nullptr);
    if (result < 0)
        return report(errorText, ffmpegErrorText(result), "Error occurred when opening output file\n");
    // With stream -1 the position is in microseconds, so 5 s is 5000000. The backward flag asks
    // for a key picture at or before it, so the clip can begin earlier than startSeconds.
    result = av_seek_frame(input, -1, int64_t(startSeconds) * 1000000, AVSEEK_FLAG_BACKWARD);
    if (result < 0)
        return report(errorText, ffmpegErrorText(result), "Error seek\n");
    const bool copied = copyPackets(input, output, endSeconds, errorText);
    if (!copied)
        return false;
    result = av_write_trailer(output);
    if (result < 0)
        return report(errorText, ffmpegErrorText(result));
    if (output->pb) {
        // Buffered bytes may fail only now, so the error is read after the flush and before the
        // close frees the context. The close also nulls pb, which keeps videoCut() from closing it
        // twice.
        avio_flush(output->pb);
        result = output->pb->error;
        const int closed = avio_closep(&output->pb);
        if (result < 0 || closed < 0)
            return report(errorText, ffmpegErrorText(result < 0 ? result : closed));
    }
    return true;
}

} // namespace

void VideoClip::videoCut(int startSeconds, int endSeconds, const char *inputPath, const char *outputPath)
{
    std::string errorText;
    videoCut(startSeconds, endSeconds, inputPath, outputPath, errorText);
}

bool VideoClip::videoCut(int startSeconds, int endSeconds, const char *inputPath, const char *outputPath,
                         std::string &errorText)
{
    AVFormatContext *input = nullptr;
    AVFormatContext *output = nullptr;
    std::string tempPath;
    bool ok = cut(startSeconds, endSeconds, inputPath, outputPath, input, output, tempPath, errorText);
    avformat_close_input(&input);
    if (output) {
        if (output->pb)
            avio_closep(&output->pb);
        avformat_free_context(output);
    }
    // The output is closed by now, so a complete file is renamed. tempPath stays empty for formats
    // that do their own output, and discardTemp() then does nothing.
    if (ok && !tempPath.empty())
        ok = commitTemp(tempPath, outputPath, errorText);
    else
        discardTemp(tempPath);
    if (ok)
        errorText.clear();
    return ok;
}
