// Frame-record files ("irqz"): a header and a sequence of frames, each a list of typed
// sections. One record is open at a time, for playback or for recording.
#pragma once

#include "QFileAnalysis.h"
#include "measurement.h"
#include "sections.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>

class baseMeasure;
struct RangeHistogram;

namespace qfa {

constexpr size_t kRecordSignatureSize = 4;
constexpr size_t kRecordHeaderSize = 1464;
constexpr size_t kRecordHeaderInfoSize = 1068;
constexpr size_t kRecordHeaderExtensionSize = 16;
constexpr uint64_t kRecordSizeFloor = 21604; // a record must be longer
constexpr size_t kRecordFrameCountAt = 16;   // in the header
constexpr size_t kOtherParamSize = 232;
constexpr size_t kOtherParamInts = 8;
constexpr size_t kGpsValueCount = 11;
// Frames longer than this are not taken as frames.
constexpr uint64_t kMaxFrameBytes = 256ull << 20;

enum RecordSectionType : uint16_t {
    kRecordMeasure = 0xFFE2,
    kRecordCurve = 0xFFE3,
    kRecordY16 = 0xFFE4,
    kRecordAnalysers = 0xFFE7,
    kRecordGps = 0xFFE8,
    kRecordOther = 0xFFE9,
};

#pragma pack(push, 4)
struct RecordGpsInfo {
    int32_t present;
    int32_t latitudeRef;
    int32_t latitudeDegrees;
    int32_t latitudeMinutes;
    double latitudeSeconds;
    int32_t longitudeRef;
    int32_t longitudeDegrees;
    int32_t longitudeMinutes;
    double longitudeSeconds;
    int32_t altitudeRef;
    double altitude;
};
#pragma pack(pop)
static_assert(sizeof(RecordGpsInfo) == 56 && offsetof(RecordGpsInfo, latitudeSeconds) == 16 &&
                  offsetof(RecordGpsInfo, longitudeRef) == 24 &&
                  offsetof(RecordGpsInfo, longitudeSeconds) == 36 &&
                  offsetof(RecordGpsInfo, altitudeRef) == 44 && offsetof(RecordGpsInfo, altitude) == 48,
              "RecordGpsInfo");

// Models whose records carry 16 more header bytes.
bool hasHeaderExtension(const std::string& deviceType);

// The current frame of a record: header, measure part, other parameters, GPS, the curve, Y16
// frame and analysers, and the measure object of the header's device type.
class RecordFrame {
public:
    RecordFrame();
    ~RecordFrame();
    RecordFrame(const RecordFrame&) = delete;
    RecordFrame& operator=(const RecordFrame&) = delete;

    std::array<uint8_t, kRecordHeaderSize> header{};
    std::unique_ptr<std::array<uint8_t, kMeasurePartSize>> measurePart;
    std::array<uint8_t, kOtherParamSize> other{};
    RecordGpsInfo gps{};
    RadiometricSections sections; // curve, Y16 and analysers
    std::unique_ptr<baseMeasure> measure;
    std::unique_ptr<RangeHistogram> mappingHistogram;

    // Takes a 1464-byte header and creates the measure object of its device type.
    void setHeader(const uint8_t* bytes);
    std::string deviceType() const;
    int32_t headerWord(size_t offset) const { return int32_t(le32(header.data() + offset)); }
    int32_t width() const { return headerWord(20); }
    int32_t height() const { return headerWord(24); }

    // Replaces the per-frame values with the sections of one frame's payload (after its
    // length field) and applies the parameters.
    void parse(const uint8_t* payload, size_t size);
    // Whether the measure part the frame would have after parsing the payload (the current
    // one, changed by the payload's measure sections) has the header's width and height.
    // True when there is no measure part at all.
    bool measuresHeaderSize(const uint8_t* payload, size_t size) const;

    // Sets a new measure part and hands it to the measure object.
    void setMeasurePart(const std::array<uint8_t, kMeasurePartSize>& part);
    void setCurve(const uint16_t* values, uint32_t count);

    FrameView frame();
    bool hasCurve();

private:
    // The measure part after one measure section of n bytes, starting from current (or the
    // defaults of a part created while reading when there is none).
    std::array<uint8_t, kMeasurePartSize> measurePartAfter(const std::array<uint8_t, kMeasurePartSize>* current,
                                                           const uint8_t* data, size_t n) const;
    void readMeasurePart(const uint8_t* data, size_t size);
};

class RecordContext {
public:
    RecordContext() = default;
    ~RecordContext();
    RecordContext(const RecordContext&) = delete;
    RecordContext& operator=(const RecordContext&) = delete;

    bool reading() const { return readFd_ >= 0; }
    bool writing() const { return writeFd_ >= 0; }
    std::mutex& mutex() { return mutex_; }

    // openRecord after the extension and busy tests: 1 or -2 .. -5.
    int open(const std::string& path);
    // 1; -1 no read stream or the frame cannot be read; -2 index outside the frames.
    int loadFrame(int64_t index);
    int32_t frameCount() const { return int32_t(offsets_.size()); }
    uint64_t frameOffset(size_t i) const { return offsets_[i]; }

    // startRecord after the extension and busy tests: 1, or -1 the file cannot be created.
    int start(const std::string& path, const RecordHeaderInfo& info);
    // The frame's length in bytes, or -1.
    int recordFrame(const uint16_t* curve, uint32_t curveCount, const uint16_t* y16, uint32_t y16Count,
                    const FileAnalyser* analysers, uint32_t analyserCount, const uint8_t* measureParam,
                    const int* otherParam, const int* gps);
    // Writes the final header and closes the file: 1, or -1 when that fails.
    int finish();

    std::unique_ptr<RecordFrame> frame;

private:
    void closeFiles();
    bool readAt(uint64_t offset, void* data, size_t size) const;
    void scanFrames(int32_t declared, uint64_t first);

    std::mutex mutex_;
    int readFd_ = -1;
    uint64_t fileSize_ = 0;
    std::vector<uint64_t> offsets_;
    Bytes payload_;

    int writeFd_ = -1;
    uint64_t writeEnd_ = 0;
    uint32_t framesWritten_ = 0;
    Bytes frameBytes_;
};

// The process-wide record (null when none).
std::unique_ptr<RecordContext>& openRecordContext();

// Writes the current frame as a radiometric JPEG at `path` (getRecordCurrFrameJPGData after
// the no-record test).
int exportFrameJpeg(RecordContext& record, const char* path, const int* display, const FileAnalyser* analysers,
                    uint32_t count);

} // namespace qfa
