// make_ir_video: records an IR video file through QivraInfraredVideoRecorder: test pictures
// (or an Annex B H.264 file passed through), IR frames of a synthetic scene (or of a raw Y16
// file), optional sound, curve, analysis objects and user data.
#include "QivraInfraredVideoRecorder.h"
#include "annexb_file.h"
#include "testdata/scene.h"
#include "tooloptions/optionparser.h"
#include "tooloptions/quietstderr.h"
#include "testdata/irvideosources.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

// The command line's values, with defaults for what is not given. An IR width of 0 and a row count
// of -1 mean "not given" and are settled at the end of parseOptions(); a frame count of -1 stays
// until main() has opened the input files.
struct Options {
    std::string output;
    int width = 640;
    int height = 512;
    int irWidth = 0;
    int irHeight = 0;
    int frames = -1;
    int fps = 25;
    int rows = -1; // not given: 2, or as many as the synthetic scene's measuring words need
    int headerType = 0;
    int compression = 3;
    // A camera model whose frames the video page measures by the words and calibration the
    // tool writes for its scene.
    std::string device = "KAW864";
    int curve = 0;
    bool audio = false;
    int objects = 0;
    std::string userData;
    bool ir = true;
    std::string y16;
    std::string h264;
    bool verbose = false;
};

// Continue when the tool goes on, else the exit code to end with.
int parseOptions(int argc, char** argv, Options& o)
{
    using OptionValue::toInt;
    using OptionValue::toSize;
    OptionParser parser("make_ir_video", "OUTPUT.mp4|OUTPUT.irqz",
                        "Records a test IR video: synthetic pictures (or an Annex B H.264 file passed\n"
                        "through), IR frames of a scene in degrees on the --curve levels (or a raw Y16\n"
                        "file), optional sound, analysis objects and user data.");
    parser.value("--size", "WxH", "video size (default 640x512)",
                 [&](const std::string& v) { return toSize(v, 8192, o.width, o.height); });
    parser.value("--ir-size", "WxH", "IR image size (default: the video size; the video page refuses another)",
                 [&](const std::string& v) { return toSize(v, 1920, o.irWidth, o.irHeight); });
    parser.value("--frames", "N", "number of frames (default 50; with --y16 or --h264: all of the file)",
                 [&](const std::string& v) { return toInt(v, 0, 1 << 30, o.frames); });
    parser.value("--fps", "N", "frame rate (default 25)",
                 [&](const std::string& v) { return toInt(v, 1, 240, o.fps); });
    parser.value("--rows", "N",
                 "parameter rows of each IR frame (default 2; the synthetic scene: at least as many\n"
                 "as hold its 388 measuring words)",
                 [&](const std::string& v) { return toInt(v, 0, 60, o.rows); });
    parser.value("--header-type", "0|1", "parameter rows after (0) or before (1) the image (default 0)",
                 [&](const std::string& v) { return toInt(v, 0, 1, o.headerType); });
    parser.value("--compression", "N", "IR frame code: 0 raw, 2 delta blocks, 3 range blocks (default 3)",
                 [&](const std::string& v) {
                     // toInt() has to come first, since the second test reads the value it stored.
                     // Code 1 lies inside the range 0 to 3 but is refused.
                     return toInt(v, 0, 3, o.compression) && o.compression != 1;
                 });
    parser.value("--device", "NAME", "device name; \"\" for none, which the video page refuses (default KAW864)",
                 [&](const std::string& v) { return (o.device = v, true); });
    parser.value("--curve", "N", "curve of N values, one level per 0.1 degree (default 0: none)",
                 [&](const std::string& v) { return toInt(v, 0, 65536, o.curve); });
    parser.flag("--audio", "16-bit stereo sound at 44100 Hz, encoded to AAC", [&] { o.audio = true; });
    parser.value("--objects", "N", "N analysis objects with every IR frame (default 0)",
                 [&](const std::string& v) { return toInt(v, 0, 100, o.objects); });
    parser.value("--user-data", "TEXT",
                 "a user-data packet right after the start (default with the synthetic scene:\n"
                 "its stream parameters, so that the video page measures it; the page refuses a\n"
                 "video whose user data calibrate none of its frames)",
                 [&](const std::string& v) { return (o.userData = v, true); });
    parser.flag("--no-ir", "no IR data stream", [&] { o.ir = false; });
    parser.flag("--verbose", "also the encoder's statistics and a line per written packet",
                [&] { o.verbose = true; });
    parser.value("--y16", "FILE", "IR frames from a raw file of W x (H + rows) little-endian 16-bit values",
                 [&](const std::string& v) { return (o.y16 = v, !v.empty()); });
    parser.value("--h264", "FILE", "video from an Annex B H.264 file, passed through (its own size)",
                 [&](const std::string& v) { return (o.h264 = v, !v.empty()); });
    parser.argument("OUTPUT", [&](const std::string& v) {
        // Only the text from the last dot on counts, so "a.b.mp4" gives ".mp4". A name without a
        // dot gives an empty suffix and is refused, and so is "CLIP.MP4", because the comparison
        // is case-sensitive.
        const size_t dot = v.rfind('.');
        const std::string suffix = dot == std::string::npos ? "" : v.substr(dot);
        o.output = v;
        return suffix == ".mp4" || suffix == ".irqz";
    });
    parser.note("The IR scene is a 20 to 35 degree gradient with a 65 degree hot spot circling it;\n"
                "its levels are those of the --curve table (level 6000 + 4 i for -20 + i / 10 degrees),\n"
                "its parameter rows carry the measuring words where they hold 388 words or more.");
    const int parsed = parser.parse(argc, argv);
    if (parsed != OptionParser::Continue)
        return parsed;
    // Settled after parsing, so that --size and --ir-size may come in either order.
    if (o.irWidth == 0) {
        o.irWidth = o.width;
        o.irHeight = o.height;
    }
    // The synthetic scene is measured by the words its parameter rows carry: a narrow picture
    // gets as many rows as they need, unless the rows are given.
    const bool synthetic = o.ir && o.y16.empty();
    // The map is sorted by word index, so its last key plus one is the number of values the rows
    // must hold. With 388 words a picture 640 wide keeps 2 rows (1280 values), while one 160 wide
    // goes from 2 rows (320) to 3 (480).
    const long measuringWords = long(measuredFrameWords().rbegin()->first) + 1;
    if (o.rows < 0) {
        o.rows = 2;
        while (synthetic && long(o.rows) * o.irWidth < measuringWords)
            ++o.rows;
    } else if (synthetic && long(o.rows) * o.irWidth < measuringWords) {
        // Rows given by the user are kept even when they are too few; this is a warning and the
        // recording goes on.
        std::fprintf(stderr,
                     "make_ir_video: %d parameter rows of %d values hold fewer than the %ld measuring words: "
                     "the video page cannot measure this video\n",
                     o.rows, o.irWidth, measuringWords);
    }
    return OptionParser::Continue;
}

// Makes count boxes named R1, R2 and so on, spread over the IR image. Their temperatures rise by
// one from box to box, so that each can be told from the others.
std::vector<AnalysisObjectInfo> analysisObjects(int count, int width, int height)
{
    std::vector<AnalysisObjectInfo> objects;
    for (int i = 0; i < count; ++i) {
        AnalysisObjectInfo a;
        a.name = "R" + std::to_string(i + 1);
        a.analyserType = 3;
        a.emiss = 95;
        a.distance = 20;
        a.humidity = 50;
        a.reflectTemp = 250;
        a.maxTemp = 400 + i;
        a.avgTemp = 300 + i;
        a.minTemp = 200 + i;
        // The remainder keeps the box, whose far corner lies 9 further on, inside the image: at
        // width 640 box 17 starts at 629 and ends at 638, and box 18 starts over at 36. The lower
        // bound of 1 avoids a division by zero at width 10.
        const int x = (i * 37) % std::max(1, width - 10);
        const int y = (i * 23) % std::max(1, height - 10);
        a.points = {{x, y}, {x + 9, y + 9}};
        objects.push_back(a);
    }
    return objects;
}

// Now, as the stream parameters give it: "yyyyMMddhhmmss".
std::string recordingTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // Holds the 14 digits and the closing zero.
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

// The table of levels for the curve, rising by the same step from entry to entry. With the levels
// named in the help text entry 0 is 6000 and entry 200, which stands for 0 degrees, is 6000 + 4 *
// 200 = 6800. A length of 0 gives an empty table.
std::vector<uint16_t> curveValues(int length)
{
    std::vector<uint16_t> curve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        curve[size_t(i)] = uint16_t(kCurveLevel0 + kCurveStep * i);
    return curve;
}

} // namespace

// Settles the options against the input files, sets up the recorder, then writes picture, sound
// and IR data frame by frame and closes the file. Files that cannot be read and recordings that
// fail end with exit code 2.
int main(int argc, char** argv)
{
    Options o;
    const int parsed = parseOptions(argc, argv, o);
    if (parsed != OptionParser::Continue)
        return parsed;

    // Also the switch for the rest of main(): while it is null, the pictures are synthetic.
    std::unique_ptr<AnnexBFile> h264;
    if (!o.h264.empty()) {
        h264.reset(new AnnexBFile);
        if (!h264->open(o.h264, o.fps)) {
            std::fprintf(stderr, "make_ir_video: cannot read H.264 from %s\n", o.h264.c_str());
            return 2;
        }
        // The pictures are passed through as they are, so the file's size replaces the one from
        // --size.
        o.width = h264->width();
        o.height = h264->height();
    }
    // One IR frame is the image and its parameter rows together, for example 640 * (512 + 2) =
    // 328960 values. The Y16 file is cut into frames of this length.
    const size_t irValues = size_t(o.irWidth) * (o.irHeight + o.rows);
    std::unique_ptr<Y16File> y16;
    if (o.ir && !o.y16.empty()) {
        y16.reset(new Y16File);
        if (!y16->open(o.y16, irValues)) {
            std::fprintf(stderr, "make_ir_video: %s holds no frame of %zu values\n", o.y16.c_str(), irValues);
            return 2;
        }
        // Comes before the general default below, so with both --y16 and --h264 the frame count of
        // the Y16 file sets the limit.
        if (o.frames < 0)
            o.frames = y16->frameCount();
    }
    // For an H.264 file the number is only a bound out of reach; the loop ends when the file has
    // no more packets.
    if (o.frames < 0)
        o.frames = h264 ? 1 << 30 : 50;
    // The tool knows its own scene: the stream parameters that calibrate its levels go with it.
    if (o.ir && !y16 && o.userData.empty())
        o.userData = streamParamJson(o.irWidth, kCurveLevel0 - int(kCurveStart * 10) * kCurveStep,
                                     float(kCurveStep * 10), recordingTime());

    QivraInfraredVideoRecorder::GlobalInit();
    QuietStderr quiet(o.verbose);
    QivraInfraredVideoRecorder recorder;
    recorder.setVideoFilePath(o.output.c_str());
    QivraVideoRecordOptions options;
    options.pixelFormat = h264 ? QIVRA_PIX_H264 : QIVRA_PIX_RGB24;
    options.width = o.width;
    options.height = o.height;
    options.frameRate = o.fps;
    options.audioPresent = o.audio;
    if (o.audio) {
        // The sound blocks written in the loop repeat this kind, format, rate and channel count,
        // so a change here has to be made there too.
        options.audioInputKind = 10;
        options.sampleFormat = QIVRA_SAMPLE_S16;
        options.sampleRate = kSampleRate;
        options.channels = 2;
    }
    options.irDataPresent = o.ir;
    recorder.setRecordOptions(options);

    QivraIrStreamAllParams params;
    // Called before the fields are set, so that it cannot overwrite them.
    initIrStreamParams(params);
    params.stream_param.ir_video_width = o.irWidth;
    params.stream_param.ir_video_height = o.irHeight;
    // Counted in 16-bit values, not in bytes: 2 rows at width 640 make 1280.
    params.stream_param.ir_data_header_length = o.rows * o.irWidth;
    params.stream_param.ir_data_header_type = o.headerType;
    params.stream_param.data_format = 2;
    params.stream_param.compress_format = o.compression;
    // The parameters hold a plain pointer into this vector, which therefore lives until the end of
    // main() and is not changed after this.
    std::vector<uint16_t> curve = curveValues(o.curve);
    params.curve_param.curve_data_length = o.curve;
    params.curve_param.curve_data = o.curve > 0 ? curve.data() : nullptr;
    if (o.ir)
        recorder.setIrStreamParams(params);
    QivraDeviceInfo device;
    device.device_name = o.device;
    // A recording without a device name gets no serial number or maker either.
    device.device_sn = o.device.empty() ? "" : "SN0001";
    device.productor = o.device.empty() ? "" : "Fervista test data";
    recorder.setDeviceInfo(device);
    if (o.objects > 0)
        recorder.setAnalysisObjects(analysisObjects(o.objects, o.irWidth, o.irHeight));

    // Options, stream parameters, device and objects are handed over before this call; user data,
    // the H.264 header and the frames follow once it has succeeded.
    if (!recorder.initRecorderContext()) {
        quiet.finish(true);
        std::fprintf(stderr, "make_ir_video: cannot start recording %s\n", o.output.c_str());
        return 2;
    }
    if (!o.userData.empty())
        recorder.setIrUserCustomParams(reinterpret_cast<const uint8_t*>(o.userData.data()), int(o.userData.size()));
    if (h264 && !h264->config().empty())
        recorder.writeVideoH264Header(h264->config().data(), int(h264->config().size()));

    // Made only when IR data is wanted and no Y16 file supplies it. The loop relies on this: where
    // y16 is null, this source exists.
    std::unique_ptr<IrFrameSource> synthetic;
    if (o.ir && !y16)
        synthetic.reset(new IrFrameSource(o.irWidth, o.irHeight, o.rows, o.headerType));
    std::vector<uint16_t> irFrame;
    std::vector<uint8_t> packet;
    int64_t samples = 0;
    // Counts the frames whose picture, sound and IR data all went through. After a failure it is
    // thus the index, from 0, of the frame that failed.
    int written = 0;
    bool ok = true;
    for (int i = 0; i < o.frames && ok; ++i) {
        // Worked out from the frame number each time, so rounding does not add up: at 30 frames a
        // second frame 1 is at 33333 and frame 3 at exactly 100000. In 32 bits the product would
        // overflow from frame 2148 on.
        const int64_t micros = int64_t(i) * 1000000 / o.fps;
        QivraVideoFrameData video;
        video.pixelFormat = options.pixelFormat;
        video.width = o.width;
        video.height = o.height;
        // Declared outside the branch below, because video.data points into it until the frame is
        // written.
        std::vector<uint8_t> picture;
        if (h264) {
            // The end of the file leaves ok true, so the recording is closed as a normal one.
            if (!h264->next(packet))
                break;
            video.presentationTime = micros;
            video.data = packet.data();
            video.dataSize = int(packet.size());
        } else {
            picture = testPicture(o.width, o.height, i);
            video.timestamp = micros;
            video.data = picture.data();
            video.dataSize = int(picture.size());
        }
        ok = recorder.writeVideoFrame(video);
        // Sound up to the end of this frame.
        while (ok && o.audio && samples * o.fps < int64_t(i + 1) * kSampleRate) {
            // The loop condition multiplies both sides out instead of dividing, so it stays exact
            // at every frame rate. At 25 frames a second the sound must reach 1764 samples after
            // the first frame and 3528 after the second. Blocks are written whole, so the sound
            // may run ahead by less than one block.
            std::vector<int16_t> block = sineBlock(samples);
            QivraAudioFrameData audio;
            audio.inputKind = 10;
            audio.timestamp = micros;
            audio.sampleFormat = QIVRA_SAMPLE_S16;
            audio.sampleRate = kSampleRate;
            audio.channels = 2;
            audio.sampleCount = kBlockSamples;
            // block.size() counts 16-bit values, and the field takes bytes.
            audio.dataSize = int(block.size() * 2);
            audio.data = reinterpret_cast<uint8_t*>(block.data());
            ok = recorder.writeAudioFrame(audio);
            samples += kBlockSamples;
        }
        if (ok && o.ir) {
            // A Y16 file that yields no further frame counts as a failure, unlike the end of an
            // H.264 file. The write below is then skipped, as ok is tested before it.
            if (y16)
                ok = y16->next(irFrame);
            const std::vector<uint16_t>& values = y16 ? irFrame : synthetic->frame(i);
            QivraIrFrameData frame;
            frame.dataType = 2;
            frame.size = int(values.size() * 2);
            frame.data = reinterpret_cast<uint8_t*>(const_cast<uint16_t*>(values.data()));
            ok = ok && recorder.writeIrDataFrame(frame);
        }
        written += ok ? 1 : 0;
    }
    // Called after a failed write as well, so that the recorder is closed on both paths before the
    // results are judged.
    const bool finished = recorder.finishRecord();
    quiet.finish(!ok || !finished);
    if (!ok) {
        std::fprintf(stderr, "make_ir_video: writing frame %d failed\n", written);
        return 2;
    }
    if (!finished) {
        std::fprintf(stderr, "make_ir_video: %s could not be written completely\n", o.output.c_str());
        return 2;
    }
    // Prints, for example, "IR 640x512+2 code 3", the 2 being the parameter rows. The joined
    // string is a temporary that lives until printf() returns, so its c_str() may be passed
    // directly.
    std::printf("make_ir_video: %s, %d frames %dx%d, IR %s\n", o.output.c_str(), written, o.width, o.height,
                o.ir ? (std::to_string(o.irWidth) + "x" + std::to_string(o.irHeight) + "+" + std::to_string(o.rows) +
                        " code " + std::to_string(o.compression))
                           .c_str()
                     : "none");
    return 0;
}
