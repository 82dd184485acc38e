// The sound of IR video files as the library hands it out: AAC tracks of known sines added by
// the ffmpeg command line (the decoder's own format is planar float), read back block by block
// through the format the library reports and measured against the sines that were written.
#include "collector.h"
#include "recording.h"
#include "video_files.h"

#include <QivraVideoAnalysis.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Bytes per sample of a sample format code; 0 for none.
int sampleBytes(int format)
{
    switch (format) {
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

// One sample at p as a value from -1 to 1.
double sampleAt(const unsigned char* p, int format)
{
    switch (format % 4) {
    case 0:
        return (int(p[0]) - 128) / 128.0;
    case 1: {
        int16_t v;
        std::memcpy(&v, p, 2);
        return v / 32768.0;
    }
    case 2: {
        int32_t v;
        std::memcpy(&v, p, 4);
        return v / 2147483648.0;
    }
    default: {
        float v;
        std::memcpy(&v, p, 4);
        return v;
    }
    }
}

// The blocks read as the format says, one sample list per channel; an empty result (and the
// reason) when a block does not hold whole sample frames of that format.
std::vector<std::vector<double>> readBlocks(const Collector& seen, int format, int channels, std::string& why)
{
    const int bytes = sampleBytes(format);
    if (bytes == 0 || channels < 1) {
        why = "no sample layout for format " + std::to_string(format);
        return {};
    }
    const bool planar = format >= 4;
    std::vector<std::vector<double>> out{size_t(channels)};
    size_t offset = 0;
    for (int size : seen.audioBlockSizes) {
        if (size % (bytes * channels) != 0) {
            why = "a block of " + std::to_string(size) + " bytes";
            return {};
        }
        const int frames = size / (bytes * channels);
        const unsigned char* block = seen.audioBytes.data() + offset;
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) {
                const int index = planar ? c * frames + i : i * channels + c;
                out[size_t(c)].push_back(sampleAt(block + size_t(index) * bytes, format));
            }
        offset += size_t(size);
    }
    return out;
}

struct Tone {
    double frequency = 0;
    double amplitude = 0;
};

// Frequency from the rising zero crossings, amplitude from the mean power, both away from the
// encoder's start-up and the track's end.
Tone measure(const std::vector<double>& samples, int rate)
{
    Tone t;
    const size_t from = 4096, to = samples.size() > 8192 ? samples.size() - 4096 : from;
    if (to <= from + 1)
        return t;
    size_t first = 0, last = 0, crossings = 0;
    double power = 0;
    for (size_t i = from; i < to; ++i) {
        power += samples[i] * samples[i];
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            if (crossings == 0)
                first = i;
            last = i;
            ++crossings;
        }
    }
    if (crossings > 1)
        t.frequency = double(crossings - 1) * rate / double(last - first);
    t.amplitude = std::sqrt(2 * power / double(to - from));
    return t;
}

class FileSound : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new ScratchDir;
        // The stream parameters carried by the IR data announce the stream's attributes.
        VideoSpec spec;
        spec.words = curveFamilyWords();
        spec.userData = sceneStreamJson();
        spec.frames = 25; // one second
        ASSERT_TRUE(makeVideo(spec, file("silent.mp4")));
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    static std::string file(const std::string& name) { return dir->file(name); }
    static ScratchDir* dir;
};

ScratchDir* FileSound::dir = nullptr;

} // namespace

TEST_F(FileSound, BlocksAreWhatTheReportedFormatSays)
{
    const struct {
        int rate;
        std::vector<double> amplitudes;  // per channel
    } rows[] = {{44100, {0.5}}, {48000, {0.5}}, {44100, {0.5, 0.25}}, {48000, {0.25, 0.5}}};
    for (const auto& row : rows) {
        const std::string name =
            std::to_string(row.rate) + "_" + std::to_string(row.amplitudes.size()) + "ch.mp4";
        SCOPED_TRACE(name);
        ASSERT_TRUE(addSineSound(file("silent.mp4"), file(name), row.rate, row.amplitudes));

        Collector seen;
        const InfraredVideoCallbacks cb = seen.callbacks();
        const VideoHandle h = OpenInfraredVideo(file(name).c_str(), 0, &cb);
        ASSERT_NE(h, 0u);
        EXPECT_EQ(AudioStreamEnabled(h), 0);
        ASSERT_EQ(SetInfraredVideoSpeed(h, 4.0), 0);
        ASSERT_TRUE(seen.waitForState(VideoStateFinished));
        ASSERT_TRUE(seen.waitForState(IrStateFinished));
        CloseInfraredVideo(h);

        std::lock_guard<std::mutex> lock(seen.mutex);
        ASSERT_FALSE(seen.attributes.empty());
        const InfraredVideoAttribute& reported = seen.attributes.front();
        EXPECT_EQ(reported.sampleRate, row.rate);
        std::string why;
        const std::vector<std::vector<double>> channels =
            readBlocks(seen, reported.sampleFormat, reported.channels, why);
        ASSERT_FALSE(channels.empty()) << why;
        // One second of sound, counted in the reported rate and channels.
        EXPECT_GT(channels[0].size(), size_t(row.rate * 9 / 10));
        EXPECT_LT(channels[0].size(), size_t(row.rate * 11 / 10));
        // Each written channel comes back as its own sine; a mono track may be handed out
        // on both channels alike.
        ASSERT_GE(channels.size(), row.amplitudes.size());
        for (size_t c = 0; c < channels.size(); ++c) {
            const double written = row.amplitudes[std::min(c, row.amplitudes.size() - 1)];
            const Tone tone = measure(channels[c], reported.sampleRate);
            EXPECT_NEAR(tone.frequency, 1000.0, 3.0) << "channel " << c;
            EXPECT_NEAR(tone.amplitude, written, written * 0.05) << "channel " << c;
        }
    }
}
