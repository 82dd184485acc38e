#pragma once

#include "DeviceManage/sourcetypes.h"

#include <QAudioFormat>
#include <QByteArray>

// The sound of a network stream or IR video: the output format of the samples the video
// library hands out, and planar frames laid out as the audio output takes them.
namespace VideoPageAudio {

// The library decodes every codec it names (0 AAC, 10 PCM) to raw samples: both play
// as "audio/pcm"; another codec leaves the codec unset. Sample formats 0 to 3 are
// interleaved, 4 to 7 the same sizes planar; any other leaves size and type unset.
QAudioFormat formatFor(const AudioParam &param);
bool isPlanar(int sampleFormat);
// Bytes of one sample; 0 for a format without one.
int sampleBytes(int sampleFormat);
// One planar frame (each channel's samples after the other's) interleaved; other
// formats, one channel or a length that does not split into whole samples come back
// unchanged.
QByteArray interleave(const QByteArray &frame, int sampleFormat, int channels);

} // namespace VideoPageAudio
