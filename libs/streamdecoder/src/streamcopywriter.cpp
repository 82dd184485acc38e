/*
 * Copies the compressed packets of the input's first video stream into a file or an RTMP stream
 * without encoding them again, giving them new timestamps that start at zero. init opens the
 * output and writes the header, write adds single packets and stop ends the output. The caller
 * holds the state that ties them together: 1 while open, 0 after a stop and -1 after a failure. A
 * file grows under a temporary name and is committed to its target at the end; wholeSize remembers
 * how far it is complete on disk, which is where a failed file is cut.
 */
#include "streamcopywriter.h"

#include "ffmpegutil.h"
#include "tempfile.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

#include <unistd.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace {

bool fail(std::string &errorText, const std::string &text)
{
    // text can be errorText itself, when a helper has already filled it in; assigning a string to
    // itself leaves it unchanged.
    errorText = text;
    qDebug() << text.c_str();
    return false;
}

} // namespace

StreamCopyWriter::StreamCopyWriter(Target kind, const char *saverName) : kind(kind), saverName(saverName)
{
}

StreamCopyWriter::~StreamCopyWriter()
{
    // A file that was never stopped is discarded here, not committed.
    release();
}

bool StreamCopyWriter::init(AVFormatContext *input, std::string &errorText, int32_t &state)
{
    // Lets one writer be used again: whatever an earlier run left open goes first. The second call
    // below clears what a half-finished open leaves behind.
    release();
    if (!open(input, errorText)) {
        release();
        state = -1;
        qDebug() << (std::string(saverName) + ":: init output failed").c_str();
        return false;
    }
    state = 1;
    return true;
}

bool StreamCopyWriter::open(AVFormatContext *input, std::string &errorText)
{
    if (!input)
        return fail(errorText, "empty input format context");
    inputContext = input;
    inputStreamIndex = findFirstVideoStream(input);
    if (inputStreamIndex < 0)
        return fail(errorText, "input video stream not find");
    int result;
    if (kind == Target::File) {
        if (target.empty())
            return fail(errorText, "video save path is empty");
        // The muxer is guessed from the extension of the target, not from the temporary name. An
        // RTMP address has no such extension, so flv is named outright below.
        result = avformat_alloc_output_context2(&outputContext, nullptr, nullptr, target.c_str());
    } else {
        if (target.compare(0, 7, "rtmp://") != 0)
            return fail(errorText, "wrong rtmp url");
        result = avformat_alloc_output_context2(&outputContext, nullptr, "flv", target.c_str());
    }
    if (result < 0 || !outputContext)
        return fail(errorText, ffmpegErrorText(result < 0 ? result : AVERROR(ENOMEM)));
    if (!writeHeader(errorText))
        return false;
    // Read only after the header is written, because the muxer may replace the time base there. At
    // 25 frames per second and a base of 1/90000, a packet lasts 90000 / 25 = 3600.
    const AVStream *stream = outputContext->streams[outputStreamIndex];
    packetDuration = int64_t(double(stream->avg_frame_rate.den) * stream->time_base.den
                             / (double(stream->avg_frame_rate.num) * stream->time_base.num));
    nextDts = 0;
    timedBySource = !hasUsableRate(inputContext->streams[inputStreamIndex]);
    firstSourceDts = INT64_MIN;
    if (timedBySource)
        qDebug() << saverName << "input states no frame rate; packets keep their own timing";
    return true;
}

bool StreamCopyWriter::writeHeader(std::string &errorText)
{
    const AVStream *input = inputContext->streams[inputStreamIndex];
    AVStream *output = avformat_new_stream(outputContext, nullptr);
    if (!output)
        return fail(errorText, "write header error");
    outputStreamIndex = output->index;
    // A stream copy: the input's parameters, no encoder; the muxer picks its own tag and
    // converts the bitstream where it needs another form (Annex B for MPEG-TS, for example).
    int result = avcodec_parameters_copy(output->codecpar, input->codecpar);
    if (result < 0)
        return fail(errorText, ffmpegErrorText(result));
    output->codecpar->codec_tag = 0;
    // Only a wish; write() therefore converts to the base the stream really has after the header.
    output->time_base = input->time_base;
    output->avg_frame_rate = streamFrameRateRational(input, true);

    // Muxers with this flag do their own input and output and leave pb null, hence the checks of
    // pb elsewhere.
    if (!(outputContext->oformat->flags & AVFMT_NOFILE)) {
        if (kind == Target::File) {
            tempPath = createTempBeside(target, errorText);
            if (tempPath.empty())
                return fail(errorText, errorText);
            result = avio_open(&outputContext->pb, tempPath.c_str(), AVIO_FLAG_WRITE);
        } else {
            AVDictionary *options = nullptr;
            // In microseconds: a network operation that stalls fails after 5 s instead of blocking
            // the caller without end.
            av_dict_set(&options, "rw_timeout", "5000000", 0);
            result = avio_open2(&outputContext->pb, target.c_str(), AVIO_FLAG_WRITE, nullptr, &options);
            if (result >= 0)
                reportUnusedOptions(options, saverName);
            av_dict_free(&options);
        }
        if (result < 0)
            return fail(errorText, ffmpegErrorText(result));
    }
    AVDictionary *options = nullptr;
    // A plain MP4 or MOV gets its index at the end and cannot be played if cut short. With these
    // flags an almost empty index comes first and each fragment describes itself; frag_custom ends
    // a fragment only when flushWhole asks for it.
    fragmented = kind == Target::File
        && (std::strcmp(outputContext->oformat->name, "mp4") == 0
            || std::strcmp(outputContext->oformat->name, "mov") == 0);
    if (fragmented)
        av_dict_set(&options, "movflags", "frag_custom+empty_moov+default_base_moof", 0);
    result = avformat_write_header(outputContext, &options);
    av_dict_free(&options);
    if (result < 0)
        return fail(errorText, ffmpegErrorText(result));
    // Reset before flushWhole, which gives up at once while failed is set.
    failed = false;
    headerSize = wholeSize = 0;
    if (kind == Target::File) {
        if (!flushWhole(false))
            return fail(errorText, "video file not written: " + target);
        // The size without any picture; finishFailed compares with it to see whether anything is
        // worth keeping.
        headerSize = wholeSize;
    }
    return true;
}

// Writes out what the muxer holds (the fragment so far); false, and the file failed, when a
// write did not reach the disk.
bool StreamCopyWriter::flushWhole(bool cutFragment)
{
    if (failed || !outputContext->pb)
        return !failed;
    if (fragmented && cutFragment && av_write_frame(outputContext, nullptr) < 0)
        failed = true;
    // Write errors can stay hidden in the buffered context until it is flushed, so the error is
    // checked afterwards, and only then does the position count as whole.
    avio_flush(outputContext->pb);
    if (outputContext->pb->error < 0)
        failed = true;
    if (!failed)
        wholeSize = avio_tell(outputContext->pb);
    return !failed;
}

// A write failed: the file is closed, cut back to its last whole point and kept when it holds
// any picture; without one it goes and an older file stays.
bool StreamCopyWriter::finishFailed(std::string &errorText, const std::string &why)
{
    // Closing still writes buffered bytes, so it has to come before the cut; otherwise they could
    // land behind it.
    if (outputContext->pb)
        avio_closep(&outputContext->pb);
    if (!tempPath.empty()) {
        std::string commitError;
        if (wholeSize > headerSize && ::truncate(tempPath.c_str(), wholeSize) == 0
            && commitTemp(tempPath, target, commitError)) {
            tempPath.clear();
            return fail(errorText, "video file not completed, kept up to the last whole part: " + target + ": " + why);
        }
        discardTemp(tempPath);
        tempPath.clear();
    }
    return fail(errorText, "video file not completed: " + target + ": " + why);
}

bool StreamCopyWriter::write(const AVPacket *packet, std::string &errorText, int32_t &state)
{
    // Packets of other streams, and calls while the output is not open, return false without an
    // error text.
    if (!outputContext || !packet || state != 1 || packet->stream_index != inputStreamIndex)
        return false;
    // Each key picture begins a new whole part: the one before it goes to disk first.
    if (kind == Target::File && (packet->flags & AV_PKT_FLAG_KEY) && nextDts > 0 && !flushWhole(true)) {
        state = -1;
        return finishFailed(errorText, ffmpegErrorText(outputContext->pb ? outputContext->pb->error : AVERROR(EIO)));
    }
    // The caller's packet keeps its own timing; only the clone, which shares the data, is changed.
    AVPacket *copy = av_packet_clone(packet);
    if (!copy)
        return fail(errorText, ffmpegErrorText(AVERROR(ENOMEM)));
    const AVRational inputBase = inputContext->streams[inputStreamIndex]->time_base;
    const AVRational outputBase = outputContext->streams[outputStreamIndex]->time_base;
    copy->stream_index = outputStreamIndex;
    copy->duration = packetDuration;
    // Normally timestamps are counted, not copied: 0, 3600, 7200 for a duration of 3600.
    copy->dts = nextDts;
    const int64_t sourceDts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
    if (timedBySource && sourceDts != AV_NOPTS_VALUE) {
        if (firstSourceDts == INT64_MIN)
            firstSourceDts = sourceDts;
        // Never backwards, never twice the same: a muxer refuses both.
        const int64_t dts = av_rescale_q(sourceDts - firstSourceDts, inputBase, outputBase);
        // nextDts is one more than the last value written. After 100, a source time that again
        // converts to 100 is written as 101.
        copy->dts = std::max(dts, nextDts);
        nextDts = copy->dts;
        copy->duration = 0;
    }
    // Keeps the source's distance between decoding and presentation, which reordered pictures
    // need: 80 in 1/1000 becomes 7200 in 1/90000, so with a decoding time of 3600 the picture is
    // shown at 10800.
    if (packet->pts != AV_NOPTS_VALUE && packet->dts != AV_NOPTS_VALUE)
        copy->pts = av_rescale_q(packet->pts - packet->dts, inputBase, outputBase) + nextDts;
    else
        copy->pts = nextDts;
    // Muxers refuse a picture shown before it is decoded.
    if (copy->pts < copy->dts)
        copy->pts = copy->dts;
    copy->pos = -1;
    nextDts = timedBySource ? copy->dts + 1 : nextDts + packetDuration;
    const int result = av_interleaved_write_frame(outputContext, copy);
    // The write call has taken over the data reference, even on failure; this frees just the
    // packet structure.
    av_packet_free(&copy);
    const int ioError = outputContext->pb ? outputContext->pb->error : 0;
    if (kind == Target::File && (result < 0 || ioError < 0)) {
        failed = true;
        // From here on write and stop return at once for this output, until init opens a new one.
        state = -1;
        return finishFailed(errorText, ffmpegErrorText(result < 0 ? result : ioError));
    }
    // Only an RTMP output gets here: the state stays 1, so the next packet is tried again.
    if (result < 0)
        return fail(errorText, ffmpegErrorText(result));
    return true;
}

void StreamCopyWriter::stop(std::string &errorText, int32_t &state)
{
    // Makes a second stop harmless. An RTMP output ends in state 0 even when closing it reports an
    // error.
    if (state != 1)
        return;
    // A file whose end cannot be written keeps what reached the disk whole, and says so.
    state = close(errorText) || kind != Target::File ? 0 : -1;
}

bool StreamCopyWriter::close(std::string &errorText)
{
    if (!outputContext)
        return true;
    // The null packet writes out what is still queued for interleaving, which has to precede the
    // trailer.
    bool ok = av_interleaved_write_frame(outputContext, nullptr) >= 0;
    // The call stands left of ok in this and the following steps, so each one runs even after an
    // earlier one failed.
    if (kind == Target::File)
        ok = av_write_trailer(outputContext) >= 0 && ok;
    if (outputContext->pb) {
        avio_flush(outputContext->pb);
        ok = outputContext->pb->error >= 0 && ok;
        ok = avio_closep(&outputContext->pb) >= 0 && ok;
    }
    if (!tempPath.empty()) {
        if (!ok) {
            failed = true;
            return finishFailed(errorText, "the end of the file could not be written");
        }
        // Committed only after the close succeeded, so the target never receives a file whose last
        // bytes failed to be written.
        const bool committed = commitTemp(tempPath, target, errorText);
        tempPath.clear();
        if (!committed)
            return fail(errorText, errorText);
    }
    return ok;
}

void StreamCopyWriter::release()
{
    if (outputContext) {
        if (outputContext->pb && !(outputContext->oformat->flags & AVFMT_NOFILE))
            avio_closep(&outputContext->pb);
        avformat_free_context(outputContext);
        outputContext = nullptr;
    }
    // The path is empty once a file has been committed or given up, so a finished file is not
    // touched.
    discardTemp(tempPath);
    tempPath.clear();
    // The input belongs to the caller; it is forgotten here, not freed.
    inputContext = nullptr;
    inputStreamIndex = -1;
    outputStreamIndex = -1;
}
