/*
 * Records a live stream into a media file, copying compressed packets where the codec fits and
 * re-encoding decoded frames where it does not, and saves single frames as pictures. start()
 * chooses the mode of each track and writes the file header; writeVideo() and writeAudio() then
 * feed packets through writePacket() and emitPacket() to the muxer, and stop() drains, writes the
 * trailer and frees everything. state_ is 0 when idle, 1 while waiting for a key picture, 2 once
 * video runs, 3 once audio runs and -1 while stopping. A write error sets failed_, which blocks
 * further output until the next start().
 */
#include "mp4_recorder.h"

#include "rtsp_input_options.h"
#include "snapshot_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace livestream {

namespace {

AVFormatContext *outputFor(const std::string &path)
{
    // Stays null when neither the extension nor the MPEG fallback yields a format, so callers have
    // to check the result.
    AVFormatContext *output = nullptr;
    avformat_alloc_output_context2(&output, nullptr, nullptr, path.c_str());
    if (!output) {
        std::printf("Could not deduce output format from file extension: using MPEG.\n");
        avformat_alloc_output_context2(&output, nullptr, "mpeg", path.c_str());
    }
    return output;
}

bool takesPixelFormat(const AVCodec *codec, AVPixelFormat format)
{
    // An encoder without a format list states no restriction, so the format counts as accepted.
    if (!codec->pix_fmts)
        return true;
    for (const AVPixelFormat *p = codec->pix_fmts; *p != AV_PIX_FMT_NONE; ++p)
        if (*p == format)
            return true;
    return false;
}

bool takesSampleFormat(const AVCodec *codec, AVSampleFormat format)
{
    if (!codec->sample_fmts)
        return true;
    for (const AVSampleFormat *p = codec->sample_fmts; *p != AV_SAMPLE_FMT_NONE; ++p)
        if (*p == format)
            return true;
    return false;
}

// The file's picture clock; the re-encoder counts in milliseconds, which every encoder takes.
constexpr AVRational kFileClock {1, 90000};
constexpr AVRational kEncoderClock {1, 1000};
constexpr AVRational kMicroseconds {1, 1000000};

// A rate that is one (a clock such as 90 kHz, or a tick of a millisecond and less, is none).
bool usableRate(double rate)
{
    // 25 or 29.97 pass; a clock value such as 90000 or 1000 is turned down, and so is 0.
    return rate > 0.0 && rate <= 240.0;
}

// The camera's rate, else the one the stream declares (its sequence parameters' timing), else 25.
AVRational recordRate(double cameraRate, const AVCodecContext *decoder)
{
    // The last argument bounds the terms of the fraction: 29.97 becomes 2997/100.
    if (usableRate(cameraRate))
        return av_d2q(cameraRate, 100000);
    if (decoder->framerate.num > 0 && decoder->framerate.den > 0 && usableRate(av_q2d(decoder->framerate)))
        return decoder->framerate;
    return {25, 1};
}

// A full-range picture format of the JPEG encoder stands for its limited-range twin.
bool fullRange(AVPixelFormat format)
{
    return format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P;
}

} // namespace

Mp4Recorder::~Mp4Recorder()
{
    // Without draining, pictures still inside an encoder are lost, but the trailer is written and
    // the file is closed properly.
    if (state_ != 0)
        stop(false);
    release();
}

// Works on a half-built recorder too, which is why the error exits of start() call it. The tracks
// are reset because their stream pointers belong to output_ and die with it.
void Mp4Recorder::release()
{
    if (output_) {
        // Freeing the format context does not close its file, so that has to happen first, while
        // pb can still be reached.
        if (!(output_->oformat->flags & AVFMT_NOFILE) && output_->pb)
            avio_closep(&output_->pb);
        avformat_free_context(output_);
        output_ = nullptr;
    }
    av_packet_free(&heldVideo_);
    lastVideoStep_ = 0;
    avcodec_free_context(&video_.encoder);
    avcodec_free_context(&audio_.encoder);
    video_ = Track();
    audio_ = Track();
    sws_freeContext(scaler_);
    // sws_freeContext() takes the pointer by value and cannot clear it, unlike the FFmpeg calls
    // around it that take its address.
    scaler_ = nullptr;
    av_frame_free(&videoConverted_);
    swr_free(&resampler_);
    av_frame_free(&audioConverted_);
    audioCapacity_ = 0;
}

// Each error exit leaves state_ at 0 with everything released, so another start() may follow. The
// order matters: streams and codec parameters must be complete before the header is written, and
// state_ changes last.
bool Mp4Recorder::start(const std::string &path, AVCodecContext *video, AVCodecContext *audio, double cameraRate)
{
    if (state_ != 0)
        return false;
    output_ = outputFor(path);
    if (!output_)
        return false;
    const AVOutputFormat *format = output_->oformat;
    // Such containers keep the codec headers in the file header rather than in the packets. The
    // encoder has to know this before it is opened.
    const bool globalHeader = format->flags & AVFMT_GLOBALHEADER;

    if (video && format->video_codec != AV_CODEC_ID_NONE) {
        const AVCodec *encoder = avcodec_find_encoder(format->video_codec);
        if (!encoder) {
            std::fprintf(stderr, "Could not find encoder for '%s'\n", avcodec_get_name(format->video_codec));
            release();
            return false;
        }
        AVPixelFormat pixel = video->pix_fmt;
        if (!takesPixelFormat(encoder, video->pix_fmt)) {
            pixel = encoder->pix_fmts[0];
            // The size stays the same; just the pixel format changes. A scaler also forces
            // re-encoding below, even if the codec would match.
            scaler_ = sws_getContext(video->width, video->height, video->pix_fmt, video->width, video->height, pixel,
                                     SWS_BICUBIC, nullptr, nullptr, nullptr);
            videoConverted_ = av_frame_alloc();
            if (!scaler_ || !videoConverted_) {
                std::fprintf(stderr, "Could not allocate frame data.\n");
                release();
                return false;
            }
            videoConverted_->format = pixel;
            videoConverted_->width = video->width;
            videoConverted_->height = video->height;
            if (av_frame_get_buffer(videoConverted_, 32) < 0) {
                std::fprintf(stderr, "Could not allocate frame data.\n");
                release();
                return false;
            }
        }
        video_.stream = avformat_new_stream(output_, nullptr);
        video_.encoder = avcodec_alloc_context3(encoder);
        if (!video_.stream || !video_.encoder) {
            std::fprintf(stderr, "Could not allocate stream\n");
            release();
            return false;
        }
        const AVRational rate = recordRate(cameraRate, video);
        // The length of one picture on the 90 kHz clock: 25 pictures a second give 3600 ticks. At
        // least 1, so that times made from it still advance.
        frameTicks_ = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(rate), kFileClock));
        if (video->codec_id != encoder->id || scaler_) {
            video_.mode = Mode::Encode;
            video_.encoder->width = video->width;
            video_.encoder->height = video->height;
            video_.encoder->pix_fmt = pixel;
            video_.encoder->time_base = kEncoderClock;
            video_.encoder->framerate = rate;
            if (globalHeader)
                video_.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            const int result = avcodec_open2(video_.encoder, encoder, nullptr);
            if (result < 0) {
                std::fprintf(stderr, "Could not open video codec: %s\n", ffmpegErrorText(result).c_str());
                release();
                return false;
            }
            // Taken after opening, because the encoder fills in its codec headers when it is
            // opened.
            avcodec_parameters_from_context(video_.stream->codecpar, video_.encoder);
        } else {
            video_.mode = Mode::Copy;
            if (avcodec_parameters_from_context(video_.stream->codecpar, video) < 0) {
                std::fprintf(stderr, "Failed to copy context from input to output stream codec context\n");
                release();
                return false;
            }
            // The tag of the source container may not be valid in this one; 0 lets the muxer
            // choose.
            video_.stream->codecpar->codec_tag = 0;
            // A copied video track never opens this context. It just carries the time base from
            // which emitPacket() rescales.
            video_.encoder->time_base = kFileClock;
        }
        // A wish rather than a promise: writing the header may change the stream's time base, so
        // emitPacket() reads it again for each packet.
        video_.stream->time_base = kFileClock;
        video_.stream->avg_frame_rate = rate;
        video_.stream->r_frame_rate = rate;
    }

    if (audio && format->audio_codec != AV_CODEC_ID_NONE) {
        const AVCodec *encoder = avcodec_find_encoder(format->audio_codec);
        if (!encoder) {
            std::fprintf(stderr, "Could not find encoder for '%s'\n", avcodec_get_name(format->audio_codec));
            release();
            return false;
        }
        AVChannelLayout layout{};
        if (audio->ch_layout.nb_channels > 0)
            av_channel_layout_copy(&layout, &audio->ch_layout);
        else
            layout = AV_CHANNEL_LAYOUT_STEREO;
        const int rate = audio->sample_rate > 0 ? audio->sample_rate : 16000;
        AVSampleFormat sample = audio->sample_fmt;
        if (!takesSampleFormat(encoder, audio->sample_fmt)) {
            sample = encoder->sample_fmts[0];
            if (swr_alloc_set_opts2(&resampler_, &layout, sample, rate, &layout, audio->sample_fmt, rate, 0,
                                    nullptr) < 0
                || swr_init(resampler_) < 0) {
                av_channel_layout_uninit(&layout);
                release();
                return false;
            }
            audioConverted_ = av_frame_alloc();
            audioConverted_->format = sample;
            av_channel_layout_copy(&audioConverted_->ch_layout, &layout);
            // Room in samples for one converted frame; writeAudio() enlarges it when a frame needs
            // more.
            audioCapacity_ = audio->frame_size > 0 ? audio->frame_size : 10000;
            audioConverted_->nb_samples = audioCapacity_;
            if (av_frame_get_buffer(audioConverted_, 0) < 0) {
                av_channel_layout_uninit(&layout);
                release();
                return false;
            }
        }
        audio_.stream = avformat_new_stream(output_, nullptr);
        audio_.encoder = avcodec_alloc_context3(encoder);
        if (!audio_.stream || !audio_.encoder) {
            std::fprintf(stderr, "Could not allocate stream\n");
            av_channel_layout_uninit(&layout);
            release();
            return false;
        }
        audio_.encoder->sample_fmt = sample;
        audio_.encoder->bit_rate = audio->bit_rate > 0 ? audio->bit_rate : 90000;
        audio_.encoder->sample_rate = rate;
        av_channel_layout_copy(&audio_.encoder->ch_layout, &layout);
        // One tick is one sample, so a running sample count serves directly as the time stamp.
        audio_.encoder->time_base = {1, rate};
        audio_.stream->time_base = {1, rate};
        if (globalHeader)
            audio_.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_channel_layout_uninit(&layout);
        // Opened for a copied track as well, so an encoder that refuses these settings makes the
        // start fail in both modes.
        const int result = avcodec_open2(audio_.encoder, encoder, nullptr);
        if (result < 0) {
            std::fprintf(stderr, "Could not open audio codec: %s\n", ffmpegErrorText(result).c_str());
            release();
            return false;
        }
        // Samples that had to be converted can no longer match the source packets, so a resampler
        // rules out copying.
        audio_.mode = (audio->codec_id != encoder->id || resampler_) ? Mode::Encode : Mode::Copy;
        if (audio_.mode == Mode::Encode)
            avcodec_parameters_from_context(audio_.stream->codecpar, audio_.encoder);
        else
            avcodec_parameters_from_context(audio_.stream->codecpar, audio);
        audio_.stream->codecpar->codec_tag = 0;
    }

    if (!video_.stream && !audio_.stream) {
        release();
        return false;
    }
    if (!(format->flags & AVFMT_NOFILE)) {
        const int result = avio_open(&output_->pb, path.c_str(), AVIO_FLAG_WRITE);
        if (result < 0) {
            std::fprintf(stderr, "Could not open '%s': %s\n", path.c_str(), ffmpegErrorText(result).c_str());
            release();
            return false;
        }
    }
    AVDictionary *options = nullptr;
    // In these two formats the index goes into an empty header up front and each fragment
    // describes its own samples, so a file that ends early can still be played. With frag_custom a
    // fragment ends when cutFragment() asks for it.
    fragmented_ = std::strcmp(format->name, "mp4") == 0 || std::strcmp(format->name, "mov") == 0;
    if (fragmented_)
        av_dict_set(&options, "movflags", "frag_custom+empty_moov+default_base_moof", 0);
    const int result = avformat_write_header(output_, &options);
    // The muxer removes the options it knows from the dictionary. One left over means the file
    // would not be fragmented as the later cutting assumes, so it counts as an error.
    const bool taken = av_dict_count(options) == 0;
    av_dict_free(&options);
    if (result < 0 || !taken) {
        std::fprintf(stderr, "Error occurred when opening output file: %s\n", ffmpegErrorText(result).c_str());
        release();
        removeRegularFile(path);
        return false;
    }
    path_ = path;
    failed_ = false;
    wholeSize_ = 0;
    // The header may still sit in the I/O buffer; flushing shows a full disk now rather than at
    // the first picture.
    if (outputFailed()) {
        release();
        removeRegularFile(path);
        return false;
    }
    wholeSize_ = avio_tell(output_->pb);
    state_ = 1;
    video_.counter = audio_.counter = 0;
    timeOffset_ = 0;
    // -1 means no picture yet: pictureTime() then takes its zero point from the next one, and the
    // first encoder time may be 0.
    lastTime_ = lastEncoderTime_ = -1;
    lastSource_ = 0;
    return true;
}

// Flushes the file; false, and the recording failed, when a write did not reach it.
bool Mp4Recorder::outputFailed()
{
    if (output_->pb) {
        avio_flush(output_->pb);
        if (output_->pb->error < 0)
            failed_ = true;
    }
    return failed_;
}

// Ends the current fragment and records the file size behind it, the point to which stop() cuts a
// failed recording back. Other formats have no such point, so nothing is written for them.
bool Mp4Recorder::cutFragment()
{
    if (!fragmented_ || failed_)
        return !failed_;
    // A null packet tells the muxer to write out what it has gathered, which closes the fragment.
    if (av_write_frame(output_, nullptr) < 0)
        failed_ = true;
    if (outputFailed())
        return false;
    // Moved on after a successful flush, so a fragment that reached the disk in part is not
    // counted.
    wholeSize_ = avio_tell(output_->pb);
    return true;
}

// Turns source times in microseconds into file times at 90 kHz that start at 0 and strictly rise.
// With a first source time of 5000000 the offset becomes 450000; a picture at 5040000 is 453600
// ticks and gets the time 3600.
int64_t Mp4Recorder::pictureTime(int64_t sourceMicroseconds)
{
    // Without a time stamp the picture is placed one picture length after the last source time,
    // 40000 microseconds at 25 a second.
    if (sourceMicroseconds == AV_NOPTS_VALUE)
        sourceMicroseconds = lastSource_ + av_rescale_q(frameTicks_, kFileClock, kMicroseconds);
    lastSource_ = sourceMicroseconds;
    const int64_t source = av_rescale_q(sourceMicroseconds, kMicroseconds, kFileClock);
    if (lastTime_ < 0) {
        timeOffset_ = source;
        lastTime_ = 0;
        return 0;
    }
    int64_t time = source - timeOffset_;
    const int64_t step = time - lastTime_;
    // More than one second back or two seconds ahead counts as a jump of the source clock. With
    // lastTime_ 9000, 3600 ticks a picture and a computed time of 900000, the offset grows by
    // 887400 and the picture gets 12600; a next one 3600 ticks later then gets 16200 without
    // another correction.
    if (step < -kFileClock.den || step > 2 * int64_t(kFileClock.den)) {
        timeOffset_ += time - (lastTime_ + frameTicks_);
        time = lastTime_ + frameTicks_;
    } else if (step <= 0) {
        // A repeated or slightly earlier time is moved up by one picture, but the offset stays, so
        // the source's own times apply again as soon as they are ahead.
        time = lastTime_ + frameTicks_;
    }
    lastTime_ = time;
    return time;
}

// A picture lasts until the next one begins: it is written once the next one's time is known,
// so that a fragment's last picture does not last a picture at the file's rate (which
// stretches or squeezes a stream of another rate, a picture a fragment).
bool Mp4Recorder::writePacket(AVPacket *packet, Track &track, const char *kind)
{
    if (failed_)
        return false;
    // Audio goes straight through; holding back applies to video alone.
    if (&track != &video_)
        return emitPacket(packet, track, kind);
    AVPacket *held = heldVideo_;
    // The clone has its own reference to the data, so the caller may release its packet at once.
    // The first picture is merely stored and reported as written.
    heldVideo_ = av_packet_clone(packet);
    if (!heldVideo_) {
        av_packet_free(&held);
        return false;
    }
    if (!held)
        return true;
    // Both times are still in the track's encoder time base here, so the difference is a valid
    // duration: times 0 and 3600 give 3600. When a time is missing or does not rise, the held
    // picture keeps the duration it came with.
    if (held->dts != AV_NOPTS_VALUE && packet->dts != AV_NOPTS_VALUE && packet->dts > held->dts) {
        held->duration = packet->dts - held->dts;
        lastVideoStep_ = held->duration;
    }
    const bool ok = emitPacket(held, track, kind);
    av_packet_free(&held);
    return ok;
}

// The picture held back (the file's last): it lasts as long as the one before it.
bool Mp4Recorder::flushHeldVideo()
{
    if (!heldVideo_)
        return true;
    // With a single picture in the file there is no earlier step, and its own duration stays.
    if (lastVideoStep_ > 0)
        heldVideo_->duration = lastVideoStep_;
    // After a failure the picture is dropped without a write, but its memory is still released.
    const bool ok = failed_ || emitPacket(heldVideo_, video_, "video");
    av_packet_free(&heldVideo_);
    return ok;
}

bool Mp4Recorder::emitPacket(AVPacket *packet, Track &track, const char *kind)
{
    if (failed_)
        return false;
    // Each key picture begins a fragment: the one before it goes to disk first.
    if (&track == &video_ && (packet->flags & AV_PKT_FLAG_KEY) && video_.written > 0 && !cutFragment())
        return false;
    // Counted after the test above, so the very first key picture finds 0 and does not cut an
    // empty fragment.
    if (&track == &video_)
        ++video_.written;
    packet->stream_index = track.stream->index;
    // Brings the packet from the clock it was stamped in to the clock the muxer settled on: 40 on
    // the millisecond clock becomes 3600 if the stream kept 90 kHz. The duration is converted too,
    // so it must be set before this call.
    av_packet_rescale_ts(packet, track.encoder->time_base, track.stream->time_base);
    const int result = av_interleaved_write_frame(output_, packet);
    // The I/O layer is buffered and remembers its errors, so a disk error can show in pb although
    // the muxer reported success.
    if (result < 0 || (output_->pb && output_->pb->error < 0)) {
        std::fprintf(stderr, "Error while writing %s frame: %s\n", kind,
                     ffmpegErrorText(result < 0 ? result : output_->pb->error).c_str());
        failed_ = true;
        return false;
    }
    return true;
}

bool Mp4Recorder::writeVideo(AVFrame *frame, AVPacket *packet, AVCodecContext *video)
{
    (void)video;
    if (state_ <= 0 || !video_.stream)
        return false;
    if (video_.mode == Mode::Encode) {
        if (!frame)
            return false;
        if (state_ == 1) {
            // Pictures before the first key picture are refused with false, which is not a failure
            // of the recording.
            if (!frame->key_frame)
                return false;
            state_ = 2;
        }
        AVFrame *input = frame;
        if (scaler_) {
            if (av_frame_make_writable(videoConverted_) < 0)
                return false;
            sws_scale(scaler_, frame->data, frame->linesize, 0, frame->height, videoConverted_->data,
                      videoConverted_->linesize);
            input = videoConverted_;
        }
        // pictureTime() reads this value as microseconds, so packet and frame must carry their
        // time stamps in that unit.
        const int64_t source = packet && packet->pts != AV_NOPTS_VALUE ? packet->pts : frame->best_effort_timestamp;
        int64_t time = av_rescale_q(pictureTime(source), kFileClock, kEncoderClock);
        // Rounding to milliseconds can give two close pictures the same time, since 90 ticks make
        // one millisecond, and the encoder needs rising times.
        if (time <= lastEncoderTime_)
            time = lastEncoderTime_ + 1;
        lastEncoderTime_ = time;
        // The frame belongs to the caller, so its own time stamp is put back after sending.
        const int64_t savedPts = input->pts;
        input->pts = time;
        int result = avcodec_send_frame(video_.encoder, input);
        input->pts = savedPts;
        if (result < 0) {
            std::fprintf(stderr, "Error encoding video frame: %s\n", ffmpegErrorText(result).c_str());
            return false;
        }
        AVPacket *out = av_packet_alloc();
        bool ok = true;
        // One frame in may yield no packet or several, so the encoder is read until it has nothing
        // ready.
        while (ok && avcodec_receive_packet(video_.encoder, out) >= 0) {
            ok = writePacket(out, video_, "video");
            av_packet_unref(out);
        }
        av_packet_free(&out);
        ++video_.counter;
        return ok;
    }
    if (!packet)
        return false;
    if (state_ == 1) {
        // A copied stream must begin with a key picture, as the ones before it refer to pictures
        // the file would not contain.
        if (!(packet->flags & AV_PKT_FLAG_KEY))
            return false;
        state_ = 2;
    }
    AVPacket *copy = av_packet_clone(packet);
    if (!copy)
        return false;
    copy->pts = copy->dts = pictureTime(packet->pts);
    // A provisional length; writePacket() replaces it when the next picture's time is known.
    copy->duration = frameTicks_;
    const bool ok = writePacket(copy, video_, "video");
    av_packet_free(&copy);
    ++video_.counter;
    return ok;
}

bool Mp4Recorder::writeAudio(AVFrame *frame, AVPacket *packet, AVCodecContext *audio)
{
    (void)audio;
    if (state_ <= 0 || !audio_.stream)
        return false;
    // Sound waits for the first key picture, so that it does not run ahead of the video. In a file
    // without video it may start from state 1.
    if (video_.stream && state_ == 1)
        return false;
    const bool key = audio_.mode == Mode::Encode ? (frame && frame->key_frame)
                                                 : (packet && (packet->flags & AV_PKT_FLAG_KEY));
    if (state_ != 3) {
        if (!key)
            return false;
        state_ = 3;
    }
    if (audio_.mode == Mode::Encode) {
        if (!frame)
            return false;
        AVFrame *input = frame;
        int samples = frame->nb_samples;
        if (resampler_) {
            // Samples the resampler still holds from earlier calls come out with this frame, so
            // room is needed for both. Input and output share one rate, so the count itself does
            // not change.
            const int64_t needed = av_rescale_rnd(swr_get_delay(resampler_, audio_.encoder->sample_rate)
                                                      + frame->nb_samples,
                                                  audio_.encoder->sample_rate, audio_.encoder->sample_rate,
                                                  AV_ROUND_UP);
            if (needed > audioCapacity_) {
                // Unreferencing also wipes format, layout and sample count, so they are set again
                // before the new buffer is requested.
                av_frame_unref(audioConverted_);
                audioConverted_->format = audio_.encoder->sample_fmt;
                av_channel_layout_copy(&audioConverted_->ch_layout, &audio_.encoder->ch_layout);
                audioConverted_->nb_samples = int(needed);
                if (av_frame_get_buffer(audioConverted_, 0) < 0)
                    return false;
                audioCapacity_ = int(needed);
            }
            if (av_frame_make_writable(audioConverted_) < 0)
                return false;
            samples = swr_convert(resampler_, audioConverted_->data, int(needed),
                                  const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
            if (samples < 0) {
                std::fprintf(stderr, "Error while converting\n");
                // A frame that cannot be converted is skipped and the recording goes on; the
                // sample counter does not move for it.
                return true;
            }
            audioConverted_->nb_samples = samples;
            input = audioConverted_;
        }
        const int64_t savedPts = input->pts;
        // Audio time is the number of samples sent so far, not the source's time stamp: after 1024
        // samples at 16000 a second the next frame starts at 64 ms.
        input->pts = audio_.counter;
        const int result = avcodec_send_frame(audio_.encoder, input);
        input->pts = savedPts;
        if (result < 0) {
            std::fprintf(stderr, "Error encoding audio frame: %s\n", ffmpegErrorText(result).c_str());
            return false;
        }
        AVPacket *out = av_packet_alloc();
        bool ok = true;
        while (ok && avcodec_receive_packet(audio_.encoder, out) >= 0) {
            ok = writePacket(out, audio_, "audio");
            av_packet_unref(out);
        }
        av_packet_free(&out);
        audio_.counter += samples;
        return ok;
    }
    if (!packet)
        return false;
    AVPacket *copy = av_packet_clone(packet);
    if (!copy)
        return false;
    copy->pts = copy->dts = audio_.counter;
    const bool ok = writePacket(copy, audio_, "audio");
    av_packet_free(&copy);
    // Without a decoded frame the packet's length is unknown here and 1024 samples are assumed.
    audio_.counter += frame ? frame->nb_samples : 1024;
    return ok;
}

bool Mp4Recorder::drain(Track &track, const char *kind)
{
    if (!track.stream || track.mode != Mode::Encode)
        return true;
    // A null frame announces the end of input; the encoder then hands out the packets it still
    // holds. A copied track has nothing to drain.
    if (avcodec_send_frame(track.encoder, nullptr) < 0)
        return true;
    AVPacket *out = av_packet_alloc();
    bool ok = true;
    while (avcodec_receive_packet(track.encoder, out) >= 0) {
        ok = writePacket(out, track, kind) && ok;
        av_packet_unref(out);
    }
    av_packet_free(&out);
    return ok;
}

bool Mp4Recorder::stop(bool drainEncoders)
{
    if (state_ <= 0)
        return false;
    // From here on writeVideo() and writeAudio() refuse new data. The order below matters: drained
    // pictures pass through the held slot, so that slot is emptied after draining and before the
    // trailer.
    state_ = -1;
    if (drainEncoders && !failed_) {
        drain(video_, "video");
        drain(audio_, "audio");
    }
    flushHeldVideo();
    if (!failed_ && (av_write_trailer(output_) < 0 || outputFailed()))
        failed_ = true;
    // Closes the file before it is cut by its path; bytes still buffered could otherwise land
    // behind the cut.
    release();
    state_ = 0;
    // What did not reach the disk whole goes; the fragments before it stay playable.
    if (failed_ && fragmented_ && ::truncate(path_.c_str(), wholeSize_) != 0)
        std::fprintf(stderr, "Could not cut '%s' back to its last whole fragment\n", path_.c_str());
    return !failed_;
}

// Independent of a running recording: it uses none of the recorder's members. Each error leaves
// the one-pass loop by break, so that the shared cleanup below it frees whatever was created and
// removes an incomplete file.
bool Mp4Recorder::saveJpeg(const std::string &path, const AVFrame *frame, int pixelFormat)
{
    if (!frame || frame->width <= 0 || frame->height <= 0)
        return false;
    AVFormatContext *output = outputFor(path);
    if (!output)
        return false;
    AVCodecContext *encoder = nullptr;
    AVFrame *converted = nullptr;
    AVPacket *packet = nullptr;
    SwsContext *scaler = nullptr;
    bool ok = false;
    bool opened = false;
    const AVCodec *codec = avcodec_find_encoder(output->oformat->video_codec);
    // A negative format means unknown and is taken as format 0, which is planar YUV 4:2:0.
    const AVPixelFormat source = AVPixelFormat(pixelFormat < 0 ? 0 : pixelFormat);
    do {
        AVStream *stream = codec ? avformat_new_stream(output, nullptr) : nullptr;
        encoder = codec ? avcodec_alloc_context3(codec) : nullptr;
        if (!stream || !encoder)
            break;
        encoder->bit_rate = 1000000;
        encoder->width = frame->width;
        encoder->height = frame->height;
        encoder->time_base = {1, 25};
        encoder->gop_size = 12;
        encoder->pix_fmt = source;
        // If the encoder's first listed format differs from the source, it is used and the frame
        // is converted to it below.
        if (codec->pix_fmts && codec->pix_fmts[0] != source)
            encoder->pix_fmt = codec->pix_fmts[0];
        if (fullRange(encoder->pix_fmt))
            encoder->color_range = AVCOL_RANGE_JPEG;
        int result = avcodec_open2(encoder, codec, nullptr);
        if (result < 0) {
            std::fprintf(stderr, "Could not open video codec: %s\n", ffmpegErrorText(result).c_str());
            std::fprintf(stderr, "编码器打开失败！\n");
            break;
        }
        stream->time_base = encoder->time_base;
        avcodec_parameters_from_context(stream->codecpar, encoder);
        // A single picture written to the path as it stands.
        if (output->priv_data && av_opt_set(output->priv_data, "update", "1", 0) < 0) {
            // muxers without the option write the one picture anyway
        }
        if (!(output->oformat->flags & AVFMT_NOFILE) && avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE) < 0)
            break;
        // From here on the path holds this call's output. An earlier failure must not delete a
        // file that was already there.
        opened = true;
        result = avformat_write_header(output, nullptr);
        if (result < 0) {
            std::fprintf(stderr, "Error occurred when opening output file: %s\n", ffmpegErrorText(result).c_str());
            break;
        }
        // The picture encoder takes its own pixel format: convert the frame when it differs.
        const AVFrame *input = frame;
        if (encoder->pix_fmt != source) {
            scaler = sws_getContext(frame->width, frame->height, source, frame->width, frame->height,
                                    encoder->pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr);
            converted = av_frame_alloc();
            if (!scaler || !converted)
                break;
            converted->format = encoder->pix_fmt;
            converted->width = frame->width;
            converted->height = frame->height;
            if (av_frame_get_buffer(converted, 32) < 0)
                break;
            if (fullRange(encoder->pix_fmt)) {
                // Limited-range input spread to the full range the JPEG encoder expects.
                const int *coefficients = sws_getCoefficients(SWS_CS_ITU601);
                // The 0 and the 1 after the coefficients mark limited-range input and full-range
                // output, so luma 16 becomes 0 and 235 becomes 255. The last three values leave
                // brightness, contrast and saturation unchanged, 1 << 16 being 1.0 in fixed point.
                sws_setColorspaceDetails(scaler, coefficients, 0, coefficients, 1, 0, 1 << 16, 1 << 16);
            }
            sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, converted->data, converted->linesize);
            converted->pts = 0;
            input = converted;
        }
        packet = av_packet_alloc();
        // The clone shares the picture data but has its own time stamp, so the caller's constant
        // frame is left untouched.
        AVFrame *sent = av_frame_clone(input);
        if (!sent)
            break;
        sent->pts = 0;
        result = avcodec_send_frame(encoder, sent);
        av_frame_free(&sent);
        if (result < 0) {
            std::fprintf(stderr, "Error encoding video frame: %s\n", ffmpegErrorText(result).c_str());
            break;
        }
        // Ends the input, so an encoder that holds pictures back releases this one.
        avcodec_send_frame(encoder, nullptr);
        bool written = true;
        while (avcodec_receive_packet(encoder, packet) >= 0) {
            packet->stream_index = stream->index;
            result = av_interleaved_write_frame(output, packet);
            if (result < 0) {
                std::fprintf(stderr, "Error while writing video frame: %s\n", ffmpegErrorText(result).c_str());
                written = false;
            }
            av_packet_unref(packet);
        }
        if (!written)
            break;
        ok = av_write_trailer(output) >= 0;
    } while (false);
    av_packet_free(&packet);
    av_frame_free(&converted);
    sws_freeContext(scaler);
    avcodec_free_context(&encoder);
    if (!(output->oformat->flags & AVFMT_NOFILE) && output->pb) {
        // Flushing and closing can still reveal a write error, so both results count towards
        // success. The file is closed before it may be removed.
        avio_flush(output->pb);
        ok = output->pb->error >= 0 && ok;
        ok = avio_closep(&output->pb) >= 0 && ok;
    }
    avformat_free_context(output);
    // A picture that did not reach the disk whole goes.
    if (!ok && opened)
        removeRegularFile(path);
    return ok;
}

} // namespace livestream
