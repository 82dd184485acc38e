/*
 * Makes the test recordings by working out raw 16-bit frames in memory, writing them to a file and
 * running a command line tool that turns them into a video. The spec decides the pixels, the
 * parameter words and the tool's options. The sound and JPEG helpers run ffmpeg instead, and
 * success is judged by the command's outcome, for ffmpeg also by the output file being there.
 */
#include "video_files.h"

#include "probe.h"
#include "recording.h"
#include "testdata/irvideosources.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

double sceneDegrees(int x, int y, int frame) { return 20.0 + 0.3 * x + 0.5 * y + frame; }

// Has to agree with sceneDegrees through Y16 = 1000 + 10 x degrees. At (10, 4) in frame 2 that is
// 27 degrees, and 1200 + 30 + 20 + 20 = 1270 here.
uint16_t sceneY16(int x, int y, int frame) { return uint16_t(1200 + 3 * x + 5 * y + 10 * frame); }

std::string sceneCalibrationBase64() { return "VENBTOgDAAAAACBBAAAAAA=="; }

std::map<int, uint16_t> curveFamilyWords() { return measuredFrameWords(); }

std::string sceneStreamJson(int range, int lens, const std::string& extraMembers)
{
    // Curve: 1000, 1100, 1200, 1300 as little-endian 16-bit values.
    return streamParamJson(64, 1000, 10.0f, "20231019032731", range, lens, extraMembers);
}

// Each frame is the image plus the parameter rows, before or after it by headerType. The default
// spec gives 64 x 55 = 3520 values a frame and 21120 for its 6 frames.
std::vector<uint16_t> rawFrames(const VideoSpec& spec)
{
    const size_t image = size_t(spec.width) * spec.height;
    const size_t area = size_t(spec.width) * spec.rows;
    std::vector<uint16_t> all;
    all.reserve((image + area) * size_t(spec.frames));
    for (int f = 0; f < spec.frames; ++f) {
        // Degrees supplied by the spec are rounded, not cut off: 25.26 gives 1252.6 and is stored
        // as 1253.
        std::vector<uint16_t> pixels(image);
        for (int y = 0; y < spec.height; ++y)
            for (int x = 0; x < spec.width; ++x)
                pixels[size_t(y) * spec.width + x] =
                    spec.degrees ? uint16_t(std::lround(1000.0 + 10.0 * spec.degrees(x, y, f))) : sceneY16(x, y, f);
        std::vector<uint16_t> words(area, 0);
        // Later steps win: the marker goes in first, spec.words may replace it, and frameWords has
        // the last say. With no rows there is no word 0 to set.
        if (area > 0)
            words[0] = 0x55AA;
        for (const auto& w : spec.words)
            if (size_t(w.first) < area)
                words[size_t(w.first)] = w.second;
        if (spec.frameWords)
            spec.frameWords(words, f);
        if (spec.headerType == 1)
            all.insert(all.end(), words.begin(), words.end());
        all.insert(all.end(), pixels.begin(), pixels.end());
        if (spec.headerType == 0)
            all.insert(all.end(), words.begin(), words.end());
    }
    return all;
}

bool makeVideo(const VideoSpec& spec, const std::string& path, const std::string& rawPath)
{
    // The device, the paths and the JSON are wrapped in single quotes for the shell, which keeps
    // the JSON's double quotes intact but means none of them may contain a single quote.
    std::string command = std::string(MAKE_IR_VIDEO) + " --size " + std::to_string(spec.width) + "x" +
                          std::to_string(spec.height) + " --fps " + std::to_string(spec.fps) + " --frames " +
                          std::to_string(spec.frames) + " --device '" + spec.device + "'";
    if (spec.audio)
        command += " --audio";
    if (!spec.ir) {
        command += " --no-ir";
    } else {
        const std::vector<uint16_t> frames = rawFrames(spec);
        const std::string raw = rawPath.empty() ? path + ".y16" : rawPath;
        std::ofstream out(raw, std::ios::binary);
        out.write(reinterpret_cast<const char*>(frames.data()), std::streamsize(frames.size() * 2));
        if (!out)
            return false;
        // Closed before the tool starts, so that no buffered frames are still unwritten when it
        // reads the file.
        out.close();
        command += " --rows " + std::to_string(spec.rows) + " --header-type " + std::to_string(spec.headerType) +
                   " --compression " + std::to_string(spec.compression) + " --y16 '" + raw + "'";
        if (!spec.userData.empty())
            command += " --user-data '" + spec.userData + "'";
    }
    bool ok = false;
    runCommand(command + " '" + path + "' >/dev/null 2>&1", &ok);
    return ok;
}

bool addSineSound(const std::string& video, const std::string& out, int rate, const std::vector<double>& amplitudes)
{
    std::string expressions;
    // One expression per channel, joined by a bar: 0.5 and 0.25 give
    // 0.500000*sin(2*PI*1000*t)|0.250000*sin(2*PI*1000*t).
    for (double a : amplitudes)
        expressions += (expressions.empty() ? "" : "|") + std::to_string(a) + "*sin(2*PI*1000*t)";
    const std::string layout = amplitudes.size() == 1 ? "mono" : "stereo";
    bool ok = false;
    // All streams are copied and the later -c:a overrides that for sound only, so the picture and
    // IR data are not encoded again. The sine lasts 5 seconds and -shortest cuts it to the video,
    // which must therefore be shorter than that.
    runCommand("ffmpeg -v error -y -i '" + video + "' -f lavfi -i 'aevalsrc=" + expressions +
                   ":s=" + std::to_string(rate) + ":c=" + layout + ":d=5' -map 0 -map 1:a -c copy" +
                   " -c:a aac -b:a 192k -shortest -movflags use_metadata_tags '" + out + "' >/dev/null 2>&1",
               &ok);
    return ok && fileExists(out);
}

bool makeJpeg(const std::string& path, int width, int height)
{
    bool ok = false;
    runCommand("ffmpeg -v error -y -f lavfi -i color=c=gray:s=" + std::to_string(width) + "x" +
                   std::to_string(height) + " -frames:v 1 '" + path + "'",
               &ok);
    return ok && fileExists(path);
}

bool fileExists(const std::string& path)
{
    // Succeeds for whatever the path names, a directory included.
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}
