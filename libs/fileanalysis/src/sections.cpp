/*
 * Holds the sections of a radiometric file in memory and converts them between file bytes and the
 * structures that callers see. readSection() fills a section from raw bytes, the setters fill it
 * from caller arrays, and serialise() turns it back into bytes. Marks, analysers and doodles each
 * live in two parallel vectors: the records with a raw pointer, and the storage that pointer
 * refers to. Index i of one belongs to index i of the other, so both are replaced together and the
 * pointers are set last, once the storage is in place.
 */
#include "sections.h"

#include <cstring>

namespace qfa {

namespace {

// With an unchanged count the values go into the existing buffer, so a pointer obtained earlier
// from curve() or y16() stays valid and shows the new values. A different count brings a new
// buffer and ends the life of the old one.
void copyValues(std::vector<uint16_t>& values, const uint16_t* source, uint32_t count)
{
    if (values.size() != count)
        values = std::vector<uint16_t>(count);
    if (count > 0)
        std::memcpy(values.data(), source, size_t(count) * 2);
}

void copyBytes(Bytes& bytes, const uint8_t* source, uint32_t size)
{
    if (bytes.size() != size)
        bytes = Bytes(size);
    // A null source may come with size 0, and memcpy must not be given a null pointer even for
    // zero bytes.
    if (size > 0)
        std::memcpy(bytes.data(), source, size);
}

Bytes byteCopy(const uint8_t* source, size_t size)
{
    return size > 0 ? Bytes(source, source + size) : Bytes();
}

// An empty item gets an explicit null, since data() of an empty vector need not be null.
uint8_t* dataOrNull(Bytes& bytes) { return bytes.empty() ? nullptr : bytes.data(); }

} // namespace

void RadiometricSections::readSection(uint8_t marker, const uint8_t* data, size_t size)
{
    static const uint8_t kNothing = 0;
    // An empty section may come with a null pointer. The static byte gives the readers a valid
    // address, and size 0 keeps them from reading it.
    if (size == 0)
        data = &kNothing;
    switch (marker) {
    case kCurveMarker:
        readValues(curve_, data, size);
        break;
    case kY16Marker:
        readValues(y16_, data, size);
        break;
    case kMarksMarker:
        readMarks(data, size);
        break;
    case kAudioMarker:
        audio_ = byteCopy(data, size);
        break;
    case kAnalysersMarker:
        readAnalysers(data, size);
        break;
    case kDoodlesMarker:
        readDoodles(data, size);
        break;
    case kCustomMarker:
        custom_ = byteCopy(data, size);
        break;
    default:
        break;
    }
}

void RadiometricSections::readValues(std::vector<uint16_t>& values, const uint8_t* data, size_t size)
{
    // An odd last byte is dropped: 5 bytes give 2 values.
    const size_t count = size / 2;
    // Once values are held, their number is fixed on this path: with 4 values stored, data for 6
    // is ignored and the old ones stay. setCurve() and setY16() may change the number.
    if (!values.empty() && values.size() != count)
        return;
    values.resize(count);
    if (count > 0)
        std::memcpy(values.data(), data, count * 2);
}

// The data is a 16-bit count, then for each mark a 32-bit length and that many bytes. The old
// marks are dropped first, so data shorter than the count leaves the section empty.
void RadiometricSections::readMarks(const uint8_t* data, size_t size)
{
    marks_.clear();
    markBytes_.clear();
    if (size < 2)
        return;
    const uint32_t count = le16(data);
    size_t pos = 2;
    for (uint32_t i = 0; i < count; ++i) {
        // pos never passes size, so this unsigned subtraction cannot wrap. Comparing against what
        // is left also avoids a sum of pos and length that could overflow.
        if (size - pos < 4)
            break;
        const uint32_t length = le32(data + pos);
        // Example: 12 bytes announce 2 marks with lengths 1 and 5. The first ends at pos 7; the
        // second has 1 byte left after its length field, so only the first is kept.
        if (size - pos - 4 < length)
            break;
        markBytes_.push_back(byteCopy(data + pos + 4, length));
        pos += 4 + size_t(length);
    }
    for (Bytes& bytes : markBytes_)
        marks_.push_back(FileVLMark{uint32_t(bytes.size()), dataOrNull(bytes)});
}

// Each analyser is a record of fixed size followed by its points, 8 bytes each for x and y.
void RadiometricSections::readAnalysers(const uint8_t* data, size_t size)
{
    analysers_.clear();
    analyserPoints_.clear();
    if (size < 2)
        return;
    const uint32_t count = le16(data);
    size_t pos = 2;
    for (uint32_t i = 0; i < count; ++i) {
        if (size - pos < kAnalyserRecordSize)
            break;
        FileAnalyser analyser{};
        // The points pointer does not come from the file; the last loop sets it when both lists
        // are complete.
        std::memcpy(&analyser, data + pos, kAnalyserRecordSize);
        pos += kAnalyserRecordSize;
        // The product needs 64 bits: 0x20000000 points make 2^32 bytes, which 32 bits would cut to
        // 0, and the check below would then pass.
        const uint64_t pointBytes = uint64_t(analyser.pointCount) * 8;
        if (size - pos < pointBytes) {
            pos = size;
            break;
        }
        std::vector<FileAnalyserPoint> points(analyser.pointCount);
        for (FileAnalyserPoint& p : points) {
            p.x = int32_t(le32(data + pos));
            p.y = int32_t(le32(data + pos + 4));
            pos += 8;
        }
        analysers_.push_back(analyser);
        analyserPoints_.push_back(std::move(points));
    }
    for (size_t i = 0; i < analysers_.size(); ++i)
        analysers_[i].points = analyserPoints_[i].empty() ? nullptr : analyserPoints_[i].data();
}

void RadiometricSections::readDoodles(const uint8_t* data, size_t size)
{
    doodles_.clear();
    doodleValues_.clear();
    if (size < 2)
        return;
    const uint32_t count = le16(data);
    size_t pos = 2;
    for (uint32_t i = 0; i < count; ++i) {
        // The 12 bytes are two head words and the value count. The values behind them are kept as
        // raw bytes, 8 per value, without being decoded.
        if (size - pos < 12)
            break;
        FileDoodle doodle{};
        doodle.head[0] = le32(data + pos);
        doodle.head[1] = le32(data + pos + 4);
        doodle.valueCount = le32(data + pos + 8);
        const uint64_t valueBytes = uint64_t(doodle.valueCount) * 8;
        if (size - pos - 12 < valueBytes)
            break;
        doodleValues_.push_back(byteCopy(data + pos + 12, size_t(valueBytes)));
        doodles_.push_back(doodle);
        pos += 12 + size_t(valueBytes);
    }
    for (size_t i = 0; i < doodles_.size(); ++i)
        doodles_[i].values = dataOrNull(doodleValues_[i]);
}

// Item lists are written in the layout that the read methods expect. The parameter block is built
// from the block member, for which readSection() has no case. An unknown marker gives no bytes.
Bytes RadiometricSections::serialise(uint8_t marker) const
{
    Bytes out;
    switch (marker) {
    case kParamMarker:
        if (block)
            out = writeParamSection(*block);
        break;
    case kCurveMarker:
        putBytes(out, curve_.data(), curve_.size() * 2);
        break;
    case kY16Marker:
        putBytes(out, y16_.data(), y16_.size() * 2);
        break;
    case kMarksMarker:
        // Without this check an empty list would produce two count bytes instead of an empty
        // section.
        if (marks_.empty())
            break;
        // The cast loses nothing: setMarks() accepts at most kMaxItems marks, and readMarks()
        // takes its count from 16 bits.
        putLe16(out, uint16_t(marks_.size()));
        for (const Bytes& bytes : markBytes_) {
            putLe32(out, uint32_t(bytes.size()));
            putBytes(out, bytes.data(), bytes.size());
        }
        break;
    case kAudioMarker:
        out = audio_;
        break;
    case kAnalysersMarker:
        if (analysers_.empty())
            break;
        putLe16(out, uint16_t(analysers_.size()));
        for (size_t i = 0; i < analysers_.size(); ++i) {
            // The record carries its own pointCount, which must equal the number of points written
            // behind it, or a reader would look for the next record in the wrong place.
            putBytes(out, &analysers_[i], kAnalyserRecordSize);
            for (const FileAnalyserPoint& p : analyserPoints_[i]) {
                putLe32(out, uint32_t(p.x));
                putLe32(out, uint32_t(p.y));
            }
        }
        break;
    case kDoodlesMarker:
        if (doodles_.empty())
            break;
        putLe16(out, uint16_t(doodles_.size()));
        for (size_t i = 0; i < doodles_.size(); ++i) {
            putLe32(out, doodles_[i].head[0]);
            putLe32(out, doodles_[i].head[1]);
            putLe32(out, doodles_[i].valueCount);
            putBytes(out, doodleValues_[i].data(), doodleValues_[i].size());
        }
        break;
    case kCustomMarker:
        out = custom_;
        break;
    default:
        break;
    }
    return out;
}

bool RadiometricSections::setCurve(const uint16_t* values, uint32_t count)
{
    if (!values && count > 0)
        return false;
    copyValues(curve_, values, count);
    return true;
}

bool RadiometricSections::setY16(const uint16_t* values, uint32_t count)
{
    if (!values && count > 0)
        return false;
    copyValues(y16_, values, count);
    return true;
}

bool RadiometricSections::setAudio(const uint8_t* bytes, uint32_t size)
{
    if (!bytes && size > 0)
        return false;
    copyBytes(audio_, bytes, size);
    return true;
}

bool RadiometricSections::setCustom(const uint8_t* bytes, uint32_t size)
{
    if (!bytes && size > 0)
        return false;
    copyBytes(custom_, bytes, size);
    return true;
}

// The limit is the largest count that fits the 16-bit field in the file. An item of length 0 may
// have a null pointer.
bool RadiometricSections::validMarks(const FileVLMark* marks, uint32_t count)
{
    if (count > kMaxItems || (!marks && count > 0))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        if (!marks[i].data && marks[i].length > 0)
            return false;
    }
    return true;
}

bool RadiometricSections::validAnalysers(const FileAnalyser* analysers, uint32_t count)
{
    if (count > kMaxItems || (!analysers && count > 0))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        if (!analysers[i].points && analysers[i].pointCount > 0)
            return false;
    }
    return true;
}

bool RadiometricSections::validDoodles(const FileDoodle* doodles, uint32_t count)
{
    if (count > kMaxItems || (!doodles && count > 0))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        if (!doodles[i].values && doodles[i].valueCount > 0)
            return false;
    }
    return true;
}

bool RadiometricSections::setMarks(const FileVLMark* marks, uint32_t count)
{
    if (!validMarks(marks, count))
        return false;
    // All copies are made before a member changes, so the caller may pass in the array that
    // marks() returned.
    std::vector<Bytes> bytes;
    bytes.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        bytes.push_back(byteCopy(marks[i].data, marks[i].length));
    markBytes_ = std::move(bytes);
    marks_.clear();
    for (Bytes& b : markBytes_)
        marks_.push_back(FileVLMark{uint32_t(b.size()), dataOrNull(b)});
    return true;
}

bool RadiometricSections::setAnalysers(const FileAnalyser* analysers, uint32_t count)
{
    if (!validAnalysers(analysers, count))
        return false;
    // The copied records still point to the caller's points. Those pointers are replaced in the
    // last loop, after the copied points have been moved into the object.
    std::vector<FileAnalyser> records(analysers, analysers + count);
    std::vector<std::vector<FileAnalyserPoint>> points;
    points.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        // Packed record: take the pointer by value.
        const FileAnalyserPoint* first = analysers[i].points;
        const size_t n = first ? analysers[i].pointCount : 0;
        points.push_back(std::vector<FileAnalyserPoint>(first, first + n));
    }
    analysers_ = std::move(records);
    analyserPoints_ = std::move(points);
    for (size_t i = 0; i < analysers_.size(); ++i)
        analysers_[i].points = analyserPoints_[i].empty() ? nullptr : analyserPoints_[i].data();
    return true;
}

bool RadiometricSections::setDoodles(const FileDoodle* doodles, uint32_t count)
{
    if (!validDoodles(doodles, count))
        return false;
    std::vector<FileDoodle> records(doodles, doodles + count);
    std::vector<Bytes> values;
    values.reserve(count);
    // valueCount counts units of 8 bytes, so 3 values copy 24 bytes.
    for (uint32_t i = 0; i < count; ++i)
        values.push_back(byteCopy(doodles[i].values, size_t(doodles[i].valueCount) * 8));
    doodles_ = std::move(records);
    doodleValues_ = std::move(values);
    for (size_t i = 0; i < doodles_.size(); ++i)
        doodles_[i].values = dataOrNull(doodleValues_[i]);
    return true;
}

} // namespace qfa
