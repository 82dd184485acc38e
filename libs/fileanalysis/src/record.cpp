/*
 * Plays back, records and exports files made of a signature, a fixed header and a run of
 * length-prefixed frames with typed sections. For playback, open checks the file, scanFrames
 * collects the frame offsets, and loadFrame hands one payload to RecordFrame::parse, which updates
 * the current frame and its measure object. For recording, start writes the header, recordFrame
 * builds a frame in memory and appends it, and finish rewrites the header with the final count.
 * exportFrameJpeg needs a record open for playback and turns its current frame into the parameter
 * block and sections of a JPEG.
 */
#include "record.h"

#include "conversions.h"
#include "exif.h"
#include "file_context.h"
#include "file_io.h"
#include "file_measure_factory.h"

#include "base_measure.h"
#include "numeric.h"
#include "range_mapping.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qfa {

namespace {

const char kSignature[kRecordSignatureSize] = {'Q', 'Z', 'I', 'R'};
// 4 + 1464 = 1468. Models with a header extension have their first frame 16 bytes later, at 1484.
constexpr uint64_t kFirstFrame = kRecordSignatureSize + kRecordHeaderSize;
constexpr size_t kSectionHead = 6; // u16 type, u32 length
constexpr size_t kShortMeasureSize = 548;

// Loops because pread may deliver fewer bytes than asked or be interrupted by a signal. A result
// of 0 means the file ended before `size` bytes were read, which counts as failure; `data` may
// then be partly filled.
bool readFully(int fd, uint64_t offset, uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, data, size, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
        offset += uint64_t(n);
    }
    return true;
}

// On failure some of the bytes may already be in the file, which is why recordFrame truncates
// afterwards.
bool writeFully(int fd, uint64_t offset, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
        offset += uint64_t(n);
    }
    return true;
}

void putSection(Bytes& out, uint16_t type, const void* data, size_t size)
{
    putLe16(out, type);
    // The stored length counts its own 4 bytes but not the 2-byte type: a 652-byte measure part
    // gets length 656 and takes 658 bytes in the frame.
    putLe32(out, uint32_t(size + 4));
    putBytes(out, data, size);
}

// A measure part as it is created while reading a frame.
std::array<uint8_t, kMeasurePartSize> readMeasureDefaults()
{
    // The two -1 words match readParamBlock, while 2300 and 100 are what newParamBlock gives the
    // same words: 620 / 4 = 155 and 648 / 4 = 162.
    std::array<uint8_t, kMeasurePartSize> part{};
    setLe32(part.data() + 544, 0xFFFFFFFFu);
    setLe32(part.data() + 548, 0xFFFFFFFFu);
    setLe32(part.data() + 620, 2300);
    setLe32(part.data() + 624, 2300);
    setLe32(part.data() + 628, 2300);
    setLe32(part.data() + 648, 100);
    return part;
}

// Calls visit(type, data, data size) for each whole section of a frame's payload, in order;
// the walk ends at the first section that runs past the payload.
template <typename Visit>
void forEachSection(const uint8_t* p, size_t size, Visit visit)
{
    size_t pos = 0;
    while (size - pos >= kSectionHead) {
        const uint16_t type = le16(p + pos);
        const uint32_t length = le32(p + pos + 2);
        // pos never passes size, so the subtractions cannot wrap, and testing length < 4 first
        // protects length - 4. With 20 bytes left, a section may hold at most 14 data bytes, which
        // is length 18.
        if (length < 4 || length - 4 > size - pos - kSectionHead)
            break;
        const size_t n = length - 4;
        visit(type, p + pos + kSectionHead, n);
        pos += kSectionHead + n;
    }
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    // Marking the descriptor as closed lets closeFiles run again without closing a number the
    // process has since reused.
    fd = -1;
}

} // namespace

bool hasHeaderExtension(const std::string& deviceType)
{
    const BlockLayout layout = layoutFor(deviceType);
    return layout == BlockLayout::Extended || layout == BlockLayout::Full;
}

// ---- RecordFrame --------------------------------------------------------------------------

RecordFrame::RecordFrame() = default;
RecordFrame::~RecordFrame() = default;

void RecordFrame::setHeader(const uint8_t* bytes)
{
    // The copy comes first because deviceType() reads the text from `header`.
    std::memcpy(header.data(), bytes, kRecordHeaderSize);
    measure = createFileMeasure(deviceType());
}

std::string RecordFrame::deviceType() const { return deviceTypeText(header.data(), kDeviceTypeSize); }

void RecordFrame::setMeasurePart(const std::array<uint8_t, kMeasurePartSize>& part)
{
    if (!measurePart)
        measurePart = std::make_unique<std::array<uint8_t, kMeasurePartSize>>();
    *measurePart = part;
    // The qualifier is needed: inside the class the plain name would find this member function
    // instead of the free one.
    if (measure)
        qfa::setMeasurePart(*measure, measurePart->data());
}

void RecordFrame::setCurve(const uint16_t* values, uint32_t count)
{
    sections.setCurve(values, count);
    if (measure) {
        uint32_t n = 0;
        // The measure object is given what the sections hand back, not the caller's pointer.
        const uint16_t* curve = sections.curve(n);
        setMeasureCurve(*measure, curve, n);
    }
}

// Returns the new part without touching the frame, so measuresHeaderSize can try out a payload by
// the same rules that readMeasurePart applies for real. Bytes past the copied range keep their
// value from `current` or from the defaults.
std::array<uint8_t, kMeasurePartSize> RecordFrame::measurePartAfter(
    const std::array<uint8_t, kMeasurePartSize>* current, const uint8_t* data, size_t n) const
{
    std::array<uint8_t, kMeasurePartSize> part = current ? *current : readMeasureDefaults();
    const BlockLayout layout = layoutFor(deviceType());
    if (layout == BlockLayout::Extended) {
        // Sections of 552 bytes or more give their first 552 bytes unchanged. Lengths 549 to 551
        // fit neither form and leave the part as it was.
        if (n > kShortMeasureSize) {
            if (n >= 552)
                std::memcpy(part.data(), data, 552);
        } else {
            // The short form has no word at +520. The section is padded with zeros to 548 bytes,
            // its first 520 bytes go across unchanged, the word is set to 1, and the last 28 bytes
            // land 4 bytes later, at +524 to +551.
            uint8_t padded[kShortMeasureSize] = {};
            std::memcpy(padded, data, n);
            std::memcpy(part.data(), padded, 520);
            setLe32(part.data() + 520, 1);
            std::memcpy(part.data() + 524, padded + 520, kShortMeasureSize - 520);
        }
    } else if (layout == BlockLayout::Full) {
        std::memcpy(part.data(), data, std::min(n, kMeasurePartSize));
    } else {
        std::memcpy(part.data(), data, std::min(n, kMeasureRecordSize));
    }
    return part;
}

void RecordFrame::readMeasurePart(const uint8_t* data, size_t n)
{
    setMeasurePart(measurePartAfter(measurePart.get(), data, n));
}

bool RecordFrame::measuresHeaderSize(const uint8_t* payload, size_t size) const
{
    // A trial run on a private copy. Several measure sections build on each other just as they
    // would in parse, so the state after the last one decides.
    std::unique_ptr<std::array<uint8_t, kMeasurePartSize>> part;
    if (measurePart)
        part = std::make_unique<std::array<uint8_t, kMeasurePartSize>>(*measurePart);
    forEachSection(payload, size, [&](uint16_t type, const uint8_t* data, size_t n) {
        if (type != kRecordMeasure)
            return;
        const auto next = measurePartAfter(part.get(), data, n);
        if (!part)
            part = std::make_unique<std::array<uint8_t, kMeasurePartSize>>();
        *part = next;
    });
    // A frame without any measure part has nothing to disagree with.
    return !part || (measureWord(part->data(), 0) == width() && measureWord(part->data(), 4) == height());
}

void RecordFrame::parse(const uint8_t* p, size_t size)
{
    // Per-frame values never carry over from the previous frame.
    sections.setAnalysers(nullptr, 0);
    // The measure part, curve and Y16 values are not reset here: a payload that lacks one of these
    // sections leaves the earlier one in place.
    gps = RecordGpsInfo{};
    other.fill(0);

    forEachSection(p, size, [this](uint16_t type, const uint8_t* data, size_t n) {
        switch (type) {
        case kRecordMeasure:
            readMeasurePart(data, n);
            break;
        case kRecordCurve: {
            sections.readSection(kCurveMarker, data, n);
            uint32_t count = 0;
            const uint16_t* curve = sections.curve(count);
            if (measure)
                setMeasureCurve(*measure, curve, count);
            break;
        }
        case kRecordY16:
            sections.readSection(kY16Marker, data, n);
            break;
        case kRecordAnalysers:
            sections.readSection(kAnalysersMarker, data, n);
            break;
        case kRecordGps:
            // Taken only at exactly 56 bytes; with another length the zeroed value stays. The
            // other parameters follow the same rule with 232 bytes.
            if (n == sizeof gps)
                std::memcpy(&gps, data, n);
            break;
        case kRecordOther:
            if (n == kOtherParamSize)
                std::memcpy(other.data(), data, n);
            break;
        default:
            break;
        }
    });
    // Left until the walk is over, so the parameters are applied with this frame's measure part
    // and curve whatever the order of their sections.
    if (measure && measure->paramBlock())
        measure->applyParameters();
}

FrameView RecordFrame::frame()
{
    uint32_t n = 0;
    const uint16_t* y16 = sections.y16(n);
    // The stored unsigned values are viewed as signed. The size comes from the header, which
    // loadFrame has compared with the measure part before parsing.
    return FrameView{reinterpret_cast<const int16_t*>(y16), n, width(), height()};
}

bool RecordFrame::hasCurve()
{
    uint32_t n = 0;
    return sections.curve(n) != nullptr;
}

// ---- RecordContext: playback --------------------------------------------------------------

RecordContext::~RecordContext()
{
    // Must come before closeFiles, since finish still needs the open descriptor to write the
    // header.
    if (writing())
        finish();
    closeFiles();
}

void RecordContext::closeFiles()
{
    closeFd(readFd_);
    closeFd(writeFd_);
}

bool RecordContext::readAt(uint64_t offset, void* data, size_t size) const
{
    // Comparing with the bytes that remain avoids the sum offset + size, which could wrap around.
    if (offset > fileSize_ || size > fileSize_ - offset)
        return false;
    return readFully(readFd_, offset, static_cast<uint8_t*>(data), size);
}

void RecordContext::scanFrames(int32_t declared, uint64_t first)
{
    // Only the length fields are read. The scan ends at the first length that cannot be a
    // frame or that runs past the end of the file (a record cut off while recording); a
    // record whose count was never written (0) is scanned to its end.
    const uint64_t limit = declared > 0 ? uint64_t(declared) : UINT64_MAX;
    offsets_.clear();
    uint64_t offset = first;
    while (offsets_.size() < limit) {
        uint8_t field[4];
        if (!readAt(offset, field, 4))
            break;
        const uint64_t length = le32(field);
        // The length includes its own 4-byte field, so the next frame starts at offset + length. A
        // value of 0 would otherwise keep the scan on the same spot.
        if (length < 4 || length > kMaxFrameBytes || length > fileSize_ - offset)
            break;
        offsets_.push_back(offset);
        offset += length;
    }
}

int RecordContext::open(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting when the path names a FIFO; the S_ISREG test then
    // refuses it.
    readFd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st;
    if (readFd_ < 0 || ::fstat(readFd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        closeFiles();
        return -2;
    }
    fileSize_ = uint64_t(st.st_size);
    if (fileSize_ <= kRecordSizeFloor) {
        closeFiles();
        return -3;
    }
    uint8_t signature[kRecordSignatureSize];
    if (!readAt(0, signature, sizeof signature)) {
        closeFiles();
        return -2;
    }
    if (std::memcmp(signature, kSignature, sizeof signature) != 0) {
        closeFiles();
        return -4;
    }
    uint8_t header[kRecordHeaderSize];
    if (!readAt(kRecordSignatureSize, header, sizeof header)) {
        closeFiles();
        return -2;
    }
    frame = std::make_unique<RecordFrame>();
    frame->setHeader(header);
    const uint64_t first =
        kFirstFrame + (hasHeaderExtension(frame->deviceType()) ? kRecordHeaderExtensionSize : 0);
    scanFrames(frame->headerWord(kRecordFrameCountAt), first);
    // The header hands out the frames really there.
    setLe32(frame->header.data() + kRecordFrameCountAt, uint32_t(offsets_.size()));
    // Playback begins with frame 0 as the current one, so a record whose first frame cannot be
    // loaded is refused as a whole.
    if (offsets_.empty() || loadFrame(0) != 1) {
        frame.reset();
        closeFiles();
        return -5;
    }
    return 1;
}

int RecordContext::loadFrame(int64_t index)
{
    if (!reading() || !frame)
        return -1;
    if (index < 0 || index >= int64_t(offsets_.size()))
        return -2;
    const uint64_t offset = offsets_[size_t(index)];
    uint8_t field[4];
    if (!readAt(offset, field, 4))
        return -1;
    const uint64_t length = le32(field);
    // Repeats the limits of scanFrames, because the length is read from disk again and may have
    // changed since the scan.
    if (length < 4 || length > kMaxFrameBytes || length > fileSize_ - offset)
        return -1;
    payload_.resize(size_t(length - 4));
    if (!payload_.empty() && !readAt(offset + 4, payload_.data(), payload_.size()))
        return -1;
    // One size per frame: a frame measured with another size than the header's is refused
    // before anything of it is taken, so the current frame stays as it was.
    if (!frame->measuresHeaderSize(payload_.data(), payload_.size()))
        return -1;
    frame->parse(payload_.data(), payload_.size());
    return 1;
}

// ---- RecordContext: recording -------------------------------------------------------------

int RecordContext::start(const std::string& path, const RecordHeaderInfo& info)
{
    uint8_t header[kRecordHeaderSize] = {};
    // The caller's info fills the first 1068 of the 1464 header bytes and the rest stay zero. The
    // frame count lies inside that range, so the caller's value is overwritten with 0 next.
    std::memcpy(header, &info, kRecordHeaderInfoSize);
    setLe32(header + kRecordFrameCountAt, 0);
    frame = std::make_unique<RecordFrame>();
    frame->setHeader(header);

    // An existing file at this path is emptied here, before the new header is written.
    writeFd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (writeFd_ < 0) {
        frame.reset();
        return -1;
    }
    Bytes head;
    putBytes(head, kSignature, sizeof kSignature);
    putBytes(head, frame->header.data(), kRecordHeaderSize);
    // The extension is written as 16 zero bytes, under the same test that open uses to find the
    // first frame.
    if (hasHeaderExtension(frame->deviceType()))
        head.resize(head.size() + kRecordHeaderExtensionSize, 0);
    if (!writeFully(writeFd_, 0, head.data(), head.size())) {
        closeFiles();
        frame.reset();
        return -1;
    }
    writeEnd_ = head.size();
    framesWritten_ = 0;
    return 1;
}

int RecordContext::recordFrame(const uint16_t* curve, uint32_t curveCount, const uint16_t* y16,
                               uint32_t y16Count, const FileAnalyser* analysers, uint32_t analyserCount,
                               const uint8_t* measureParam, const int* otherParam, const int* gpsValues)
{
    if (!writing() || !frame)
        return -1;
    // Nothing is written for data that cannot make a frame.
    const uint64_t kSectionLimit = UINT32_MAX - 4;
    // These checks run before the frame is changed. A section's length field has to hold the data
    // size plus 4, hence the limit of UINT32_MAX - 4 bytes for the curve and Y16 data.
    if (!measureParam || (!curve && curveCount > 0) || (!y16 && y16Count > 0) ||
        uint64_t(curveCount) * 2 > kSectionLimit || uint64_t(y16Count) * 2 > kSectionLimit ||
        (analyserCount > 0 && !RadiometricSections::validAnalysers(analysers, analyserCount)))
        return -1;

    frame->setMeasurePart(measurePartFromRecord(measureParam));
    frame->other.fill(0);
    // The caller supplies 8 ints, which fill the first 32 of the 232 bytes; the rest stay zero.
    if (otherParam)
        std::memcpy(frame->other.data(), otherParam, kOtherParamInts * sizeof(int));
    RecordGpsInfo gps{};
    if (gpsValues) {
        const int* v = gpsValues;
        // The caller supplies 11 ints. Seconds and altitude arrive in thousandths: 12345 becomes
        // 12.345.
        gps = RecordGpsInfo{v[0], v[1], v[2], v[3], v[4] / 1000.0, v[5], v[6], v[7], v[8] / 1000.0, v[9],
                            v[10] / 1000.0};
    }
    frame->gps = gps;
    // Without a curve the frame keeps the previous one in memory and no curve section is written.
    // parse carries the previous curve forward in the same way when frames are played in order.
    if (curveCount > 0)
        frame->setCurve(curve, curveCount);
    RadiometricSections& s = frame->sections;
    s.setY16(y16, y16Count);
    if (analyserCount > 0)
        s.setAnalysers(analysers, analyserCount);

    Bytes& out = frameBytes_;
    // clear keeps the capacity, so the buffer is reused from frame to frame. The 0 that follows
    // holds the place of the frame length, which is filled in once the total is known.
    out.clear();
    putLe32(out, 0);
    putSection(out, kRecordMeasure, frame->measurePart->data(), kMeasurePartSize);
    putSection(out, kRecordOther, frame->other.data(), kOtherParamSize);
    uint32_t n = 0;
    if (curveCount > 0) {
        const uint16_t* stored = s.curve(n);
        putSection(out, kRecordCurve, stored, size_t(n) * 2);
    }
    const uint16_t* frameY16 = s.y16(n);
    putSection(out, kRecordY16, frameY16, size_t(n) * 2);
    if (analyserCount > 0) {
        const Bytes items = s.serialise(kAnalysersMarker);
        putSection(out, kRecordAnalysers, items.data(), items.size());
    }
    if (gps.present > 0)
        putSection(out, kRecordGps, &gps, sizeof gps);
    // The length is returned as an int, so a larger frame could not be reported. Nothing has been
    // written to the file at this point.
    if (out.size() > size_t(INT_MAX))
        return -1;
    setLe32(out.data(), uint32_t(out.size()));

    if (!writeFully(writeFd_, writeEnd_, out.data(), out.size())) {
        // Leave no partial frame behind: the next frame starts where this one did.
        const int truncated = ::ftruncate(writeFd_, off_t(writeEnd_));
        (void)truncated;
        return -1;
    }
    // Advanced only after a complete write, so a failed frame leaves both the append position and
    // the count unchanged.
    writeEnd_ += out.size();
    ++framesWritten_;
    // The count on disk stays current, so an interrupted recording remains playable.
    uint8_t count[4];
    setLe32(count, framesWritten_);
    setLe32(frame->header.data() + kRecordFrameCountAt, framesWritten_);
    // The count sits at file offset 4 + 16 = 20 and is written after the frame, so it does not
    // cover a frame that is still missing. The result is not checked; finish writes the count
    // again with the whole header.
    writeFully(writeFd_, kRecordSignatureSize + kRecordFrameCountAt, count, sizeof count);
    return int(out.size());
}

int RecordContext::finish()
{
    // With no recording open, as on a second call, this reports success.
    if (!writing())
        return 1;
    bool ok = true;
    if (frame) {
        setLe32(frame->header.data() + kRecordFrameCountAt, framesWritten_);
        ok = writeFully(writeFd_, kRecordSignatureSize, frame->header.data(), kRecordHeaderSize);
    }
    // The call stands left of `&& ok` so that it runs even when the header write failed. The close
    // below is ordered the same way.
    ok = ::fdatasync(writeFd_) == 0 && ok;
    ok = ::close(writeFd_) == 0 && ok;
    // Cleared even if close failed, so the descriptor is not closed a second time by closeFiles.
    writeFd_ = -1;
    return ok ? 1 : -1;
}

std::unique_ptr<RecordContext>& openRecordContext()
{
    // Created on first use. If a recording is still open at normal process exit, destroying this
    // object finishes it.
    static std::unique_ptr<RecordContext> context;
    return context;
}

// ---- Frame export -------------------------------------------------------------------------

namespace {

void putInt(uint8_t* block, size_t offset, int32_t value) { setLe32(block + offset, uint32_t(value)); }

// The image part of a frame exported as a radiometric JPEG.
void fillImagePart(RecordFrame& f, const int* display, uint8_t* image)
{
    std::memcpy(image, f.header.data(), kDeviceTypeSize);
    // `display` is optional. Where given, it replaces values that otherwise come from the header
    // or the other parameters.
    putInt(image, 12, display ? display[0] : f.headerWord(28));

    uint32_t count = 0;
    const int16_t* y16 = reinterpret_cast<const int16_t*>(f.sections.y16(count));
    if (y16 && count > 0 && f.measure && f.measurePart) {
        // The start values are the opposite ends of the 16-bit range. The strict comparisons below
        // make the first of several equal pixels supply the position.
        int32_t maxValue = -32768, minValue = 32767;
        uint32_t maxIndex = 0, minIndex = 0;
        int64_t sum = 0;
        for (uint32_t i = 0; i < count; ++i) {
            const int32_t v = y16[i];
            if (v > maxValue) {
                maxValue = v;
                maxIndex = i;
            }
            if (v < minValue) {
                minValue = v;
                minIndex = i;
            }
            sum += v;
        }
        // The sum is 64 bits wide so that large frames cannot overflow it. Integer division drops
        // the fraction towards zero: a sum of -7 over 2 pixels gives -3.
        const int32_t average = int32_t(sum / int64_t(count));
        const Environment env = storedEnvironment(f.measurePart->data());
        const bool curve = f.hasCurve();
        auto tenths = [&](int32_t value) {
            // Without a curve the fields are filled from kNoTemperature instead. The result is
            // scaled to tenths: 36.58 becomes 365.8, and adding 0.5 gives 366.3 before the
            // conversion to an integer.
            const float t = curve ? f.measure->y16ToTemp(int16_t(value), env.emissivity, env.distance, env.humidity,
                                                         env.reflected)
                                  : kNoTemperature;
            return trunc32f(t * 10.0f + 0.5f);
        };
        const int64_t width = f.width();
        // With width 640, index 1930 is column 10 of row 3. A width of 0 or less yields 0 instead
        // of dividing by it.
        auto column = [&](uint32_t i) { return width > 0 ? int32_t(i % uint64_t(width)) : 0; };
        auto row = [&](uint32_t i) { return width > 0 ? int32_t(i / uint64_t(width)) : 0; };
        putInt(image, 16, tenths(maxValue));
        putInt(image, 20, column(maxIndex));
        putInt(image, 24, row(maxIndex));
        putInt(image, 28, tenths(minValue));
        putInt(image, 32, column(minIndex));
        putInt(image, 36, row(minIndex));
        putInt(image, 40, tenths(average));
    }
    putInt(image, 44, f.headerWord(32));
    putInt(image, 48, f.headerWord(36));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, hence the two additions. The six values
    // fill +52 to +72.
    const int32_t when[6] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour,        local.tm_min,     local.tm_sec};
    for (size_t i = 0; i < 6; ++i)
        putInt(image, 52 + 4 * i, when[i]);
    const uint8_t* other = f.other.data();
    // Words 3 to 7 of the other parameters go to +76 to +92. Words 0 to 2 go to +1100 to +1108
    // below, unless `display` supplies them.
    for (size_t i = 0; i < 5; ++i)
        putInt(image, 76 + 4 * i, int32_t(le32(other + 4 * (3 + i))));
    for (size_t i = 0; i < 3; ++i)
        putInt(image, 1100 + 4 * i, display ? display[1 + i] : int32_t(le32(other + 4 * i)));
}

} // namespace

int exportFrameJpeg(RecordContext& record, const char* path, const int* display, const FileAnalyser* analysers,
                    uint32_t count)
{
    // A wrong extension is reported as 0 before the record is looked at or the path is opened.
    if (!hasExtension(path, "jpg"))
        return 0;
    if (!record.reading() || !record.frame || !record.frame->measurePart)
        return -1;
    if (count > 0 && !RadiometricSections::validAnalysers(analysers, count))
        return -1;
    {
        // The enclosing braces end this context before the conversion works on the same path.
        FileContext existing;
        const int opened = openContext(path, existing);
        if (opened == kNormalImage || opened == kRadiometricImage)
            return -1;
    }
    const SaveExifInfo exif = defaultSaveExifInfo();
    const int converted = convertWithExif(path, &exif);
    // The converter's own result code is passed on to the caller unchanged.
    if (converted != 1)
        return converted;

    FileContext target;
    if (openContext(path, target) <= 0)
        return -1;
    RecordFrame& f = *record.frame;
    ParamBlock block;
    fillImagePart(f, display, block.image());
    std::memcpy(block.measure(), f.measurePart->data(), kMeasurePartSize);
    // `display` must hold six ints: 0 to 3 are used in the image part, and 4 and 5 replace the
    // measure words at +8 and +12.
    if (display) {
        putInt(block.measure(), 8, display[4]);
        putInt(block.measure(), 12, display[5]);
    }
    // Whole applies because both the image and the measure part were filled above, with unset
    // image fields left at zero.
    target.setParamBlock(block, BlockSource::Whole);
    RadiometricSections& to = *target.sections;
    uint32_t n = 0;
    const uint16_t* curve = f.sections.curve(n);
    to.setCurve(curve, n);
    const uint16_t* y16 = f.sections.y16(n);
    to.setY16(y16, n);
    if (count > 0)
        to.setAnalysers(analysers, count);
    // Other results of saveSections are folded into -1, so success here is exactly 1.
    return target.saveSections(nullptr) == 1 ? 1 : -1;
}

} // namespace qfa
