/*
 * Translates the decoder's sample-format numbers into a QAudioFormat and reorders planar frames
 * for playback. Both paths rest on sampleBytes: formatFor derives the sample size from it,
 * interleave the step of its copy. The functions keep no state between calls.
 */
#include "UI/VideoAnalyse/videopageaudio.h"

#include <cstring>

namespace VideoPageAudio {

int sampleBytes(int sampleFormat)
{
    switch (sampleFormat) {
    case 0:
    case 4:
        return 1;
    case 1:
    case 5:
        return 2;
    case 2:
    case 3:
    case 6:
    case 7:
        return 4;
    default:
        return 0;
    }
}

bool isPlanar(int sampleFormat)
{
    return sampleFormat >= 4 && sampleFormat <= 7;
}

QAudioFormat formatFor(const AudioParam &param)
{
    QAudioFormat format;
    if (param.codec == 0 || param.codec == 10)
        format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleRate(param.sampleRate);
    format.setChannelCount(param.channels);
    const int bytes = sampleBytes(param.sampleFormat);
    if (bytes == 0)
        return format;
    format.setSampleSize(bytes * 8);
    format.setByteOrder(QAudioFormat::LittleEndian);
    if (bytes == 1)
        format.setSampleType(QAudioFormat::UnSignedInt);
    else if (param.sampleFormat == 3 || param.sampleFormat == 7)
        format.setSampleType(QAudioFormat::Float);
    else
        format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

QByteArray interleave(const QByteArray &frame, int sampleFormat, int channels)
{
    const int bytes = sampleBytes(sampleFormat);
    // The planar test stands first because an unknown format has 0 bytes per sample, which would
    // make the modulo divide by zero; channels < 2 guards it likewise.
    if (!isPlanar(sampleFormat) || channels < 2 || frame.size() % (bytes * channels) != 0)
        return frame;
    const int samples = frame.size() / (bytes * channels);
    const int plane = samples * bytes;
    QByteArray out(frame.size(), Qt::Uninitialized);
    const char *in = frame.constData();
    char *to = out.data();
    // A 12-byte frame of 2 channels with 2-byte samples has samples 3 and plane 6: sample 1 of
    // channel 1 moves from byte 8 to byte 6.
    for (int s = 0; s < samples; ++s)
        for (int c = 0; c < channels; ++c)
            std::memcpy(to + (s * channels + c) * bytes, in + c * plane + s * bytes, size_t(bytes));
    return out;
}

} // namespace VideoPageAudio
