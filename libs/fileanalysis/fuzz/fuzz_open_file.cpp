// libFuzzer target: arbitrary bytes opened as a radiometric JPEG (every section
// read, then the file rewritten and opened again) and as a frame-record file
// (every frame loaded, read and measured).
#include "QFileAnalysis.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string inputPath()
{
    const char* base = std::getenv("QFA_FUZZ_DIR");
    std::string dir = base ? base : (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
    return dir + "/qfa-fuzz-" + std::to_string(getpid()) + ".jpg";
}

// Frames of a record visited at most, and the largest frame measured.
constexpr int kMaxFrames = 64;
// 1 << 20 is 1,048,576 pixels, for example 1024 x 1024, which caps the float buffer at 4 MiB.
constexpr int64_t kMaxPixels = 1 << 20;

// Loads the frames of the open record and touches everything they hand out.
unsigned readRecord()
{
    unsigned sum = 0;
    RecordHeaderInfo header{};
    if (getRecordHeaderInfo(&header) != 1)
        return 0;
    // The count comes from the file. A zero or negative one makes the loop run no times.
    const int frames = header.frameCount < kMaxFrames ? header.frameCount : kMaxFrames;
    std::vector<float> temperatures;
    std::vector<uint8_t> y8;
    for (int f = 0; f < frames; ++f) {
        // Selects the frame that all the getRecordCurrFrame calls below work on, so a frame that
        // fails to load is skipped whole.
        if (setRecordIndex(f) != 1)
            continue;
        uint32_t n = 0;
        if (const uint16_t* v = getRecordCurrFrameY16Data(&n))
            for (uint32_t i = 0; i < n; ++i) sum += v[i];
        if (const uint16_t* v = getRecordCurrFrameCurveData(&n))
            for (uint32_t i = 0; i < n; ++i) sum += v[i];
        if (const FileAnalyser* a = getRecordCurrFrameAnalysersData(&n))
            for (uint32_t i = 0; i < n; ++i)
                for (uint32_t k = 0; k < a[i].pointCount; ++k) sum += unsigned(a[i].points[k].x);
        // Sized for the 11 GPS ints. The 8 other parameters then overwrite the front of the same
        // array.
        int values[11];
        if (getRecordCurrFrameGPSData(values) == 1 && getRecordCurrFrameOtherParamData(values) == 1)
            sum += unsigned(values[0]);
        RecordFrameParamData param{};
        sum += unsigned(getRecordCurrFramePointTemperature(1, 1) > 0.0f);
        // The low 16 bits of the running sum serve as the raw value, so the query varies with the
        // input.
        sum += unsigned(getRecordCurrFrameTemperatureWithY16(uint16_t(sum)) > 0.0f);
        if (int64_t(header.width) * header.height > 0 && int64_t(header.width) * header.height <= kMaxPixels) {
            temperatures.resize(size_t(header.width) * size_t(header.height));
            getRecordCurrFrameImageTemperature(temperatures.data());
        }
        // The size is tested only after the call has filled param. The product is taken in 64
        // bits: 70000 x 70000 is 4,900,000,000, which would overflow int but here simply exceeds
        // the limit.
        if (getRecordCurrFrameParamData(&param) == 1 && param.width > 0 && param.height > 0 &&
            int64_t(param.width) * param.height <= kMaxPixels) {
            y8.resize(size_t(param.width) * size_t(param.height));
            float high = 40.0f, low = 10.0f;
            // Even frames ask for the automatic range, odd ones pass 40 and 10 as a manual range.
            // The second call maps manually with whatever high and low hold by then.
            getRecordCurrFrameY8Data(y8.data(), param.width * param.height, &high, &low, f % 2 == 0);
            getRecordCurrFrameY8Data(y8.data(), param.width * param.height, &high, &low, false);
        }
    }
    return sum;
}

// Replaces the previous content. fclose comes first in the return so that the file is closed even
// after a short write, and its result catches errors in flushing buffered data. Empty input counts
// as written.
bool writeInput(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// Touches every byte the getters hand out.
unsigned readEverything()
{
    unsigned sum = 0;
    uint32_t n = 0;
    if (const uint16_t* v = getFileY16Info(&n))
        for (uint32_t i = 0; i < n; ++i) sum += v[i];
    if (const uint16_t* v = getFileCurveInfo(&n))
        for (uint32_t i = 0; i < n; ++i) sum += v[i];
    if (const uint8_t* b = getFileAudioInfo(&n))
        for (uint32_t i = 0; i < n; ++i) sum += b[i];
    if (const uint8_t* b = getFileCustomInfo(&n))
        for (uint32_t i = 0; i < n; ++i) sum += b[i];
    if (const FileVLMark* m = getFileVLMarksInfo(&n))
        for (uint32_t i = 0; i < n; ++i)
            for (uint32_t k = 0; k < m[i].length; ++k) sum += m[i].data[k];
    if (const FileAnalyser* a = getFileAnalysersInfo(&n))
        for (uint32_t i = 0; i < n; ++i)
            for (uint32_t k = 0; k < a[i].pointCount; ++k) sum += unsigned(a[i].points[k].x) + unsigned(a[i].points[k].y);
    // Counted in 64 bits because valueCount x 8 can pass 32 bits: 0x20000000 x 8 would wrap to 0
    // and skip the data.
    if (const FileDoodle* d = getFileDoodlesInfo(&n))
        for (uint32_t i = 0; i < n; ++i)
            for (uint64_t k = 0; k < uint64_t(d[i].valueCount) * 8; ++k) sum += d[i].values[k];
    FileParamInfo param;
    if (getFileParamInfo(&param) == 1)
        sum += unsigned(param.width);
    // Sized for the larger image part of 1584 bytes. The 652-byte measure part then overwrites its
    // start.
    uint8_t part[1584];
    if (getFileImageParamInfo(part) == 1 && getFileMeasureParamInfo(part) == 1)
        sum += part[0];
    FileExifInfo exif{};
    getFileExifInfo(&exif);
    for (const FileExifText* t : {&exif.imageDescription, &exif.make, &exif.model, &exif.software,
                                  &exif.dateTime, &exif.marker, &exif.gpsVersion, &exif.latitudeRef,
                                  &exif.longitudeRef}) {
        const char* text = t->text;
        for (int32_t k = 0; text && k < t->length; ++k) sum += uint8_t(text[k]);
    }
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built once per process, so each input reuses the same three file names. Dropping the last 4
    // characters removes ".jpg".
    static const std::string path = inputPath();
    static const std::string copy = path.substr(0, path.size() - 4) + "-copy.jpg";
    static const std::string record = path.substr(0, path.size() - 4) + ".irqz";
    if (writeInput(record, data, size) && openRecord(record.c_str()) == 1) {
        // The volatile store keeps the compiler from discarding the reads as unused.
        volatile unsigned sink = readRecord();
        (void)sink;
        // The library holds one open record, and leaving it open would make openRecord report busy
        // on the next input.
        closeRecord();
    }
    if (!writeInput(path, data, size))
        return 0;
    const int kind = openFile(path.c_str());
    if (kind <= 0)
        return 0;
    volatile unsigned sink = readEverything();
    (void)sink;
    static const uint8_t plain[] = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x03, 0x00, 0xFF, 0xD9};
    // Resets the copy so that saving does not start from the result of an earlier input.
    writeInput(copy, plain, sizeof plain);
    saveToAnotherFile(copy.c_str());
    // Must follow saveToAnotherFile, which needs the file still open. It rewrites path and closes
    // it, so the next openFile parses the library's own output.
    closeFileAndSaveMeasureParams();
    if (openFile(path.c_str()) > 0) {
        sink = readEverything();
        closeFile();
    }
    if (openFile(copy.c_str()) > 0) {
        sink = readEverything();
        closeFile();
    }
    return 0;
}
