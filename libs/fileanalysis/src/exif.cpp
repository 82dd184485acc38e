/*
 * Translates between the bytes of a big-endian Exif block and the records used by the rest of the
 * library. Reading goes from parseExifTags, which copies tags into a list, to fillExifInfo, whose
 * text fields point into that list, so the list has to outlive the record. Writing goes the other
 * way: buildExifSegment collects entries for IFD0 and the GPS directory, lays each directory out
 * with writeDirectory and joins them behind a fixed head. Offsets inside the block count from the
 * "MM" of the TIFF header, not from the start of the segment or file.
 */
#include "exif.h"

#include <cmath>
#include <cstring>

namespace qfa {

namespace {

// Six identifier bytes, then the 8-byte TIFF header: big-endian order, the number 42 and the
// offset of IFD0, which is 8. The directory therefore starts right behind this head.
const uint8_t kExifHead[14] = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 0x2A, 0, 0, 0, 8};

enum TiffType : uint16_t { kByte = 1, kAscii = 2, kShort = 3, kLong = 4, kRational = 5 };

// Bytes per value of a TIFF type. An unknown type gives 0, so readEntry keeps such an entry with
// empty data and empty text, and users of the data have to test its size.
size_t typeSize(uint16_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7:
        return 1;
    case 3: case 8:
        return 2;
    case 4: case 9: case 11:
        return 4;
    case 5: case 10: case 12:
        return 8;
    default:
        return 0;
    }
}

// Tags 0 to 6 are the GPS numbers. They are kept here as well, so that fillExifInfo can use GPS
// values stored directly in IFD0.
bool keptInIfd0(uint16_t tag)
{
    switch (tag) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6:
    case 270: case 271: case 272: case 274: case 282: case 283:
    case 296: case 305: case 306: case kTagMarker: case kTagGpsPointer:
        return true;
    default:
        return false;
    }
}

// Entry at `pos` of the TIFF data; false when its data lies outside or the
// entries' data would add up to more than the TIFF data itself (`budget`):
// entries sharing one large data area must not multiply it.
bool readEntry(const uint8_t* tiff, size_t tiffSize, size_t pos, size_t& budget, ExifTagEntry& entry)
{
    // The caller has checked that 12 bytes are available at `pos`: tag, type, count and the value
    // field.
    const uint8_t* e = tiff + pos;
    entry.tag = be16(e);
    entry.type = be16(e + 2);
    entry.count = be32(e + 4);
    // Multiplied in 64 bits because `count` comes from the file: 0x40000000 rationals of 8 bytes
    // would wrap to 0 in 32 bits and pass the limit below.
    const uint64_t length = uint64_t(typeSize(entry.type)) * entry.count;
    if (length > 0xFFFF)
        return false;
    const uint8_t* data = e + 8;
    // Up to 4 bytes sit in the value field itself; longer data is found through an offset stored
    // there.
    if (length >= 5) {
        const uint32_t offset = be32(e + 8);
        // The offset is compared first, so the subtraction cannot wrap. With 1000 bytes of TIFF
        // data, two entries of 400 bytes leave a budget of 200, and a third one of 400 is refused
        // even if it lies inside.
        if (offset > tiffSize || tiffSize - offset < length || length > budget)
            return false;
        budget -= size_t(length);
        data = tiff + offset;
    }
    entry.data.assign(data, data + length);
    // The text is cut at the first NUL or at the end of the data, so a four-character text without
    // a terminator is read whole.
    size_t textLength = 0;
    while (textLength < length && data[textLength] != 0)
        ++textLength;
    entry.text.assign(reinterpret_cast<const char*>(data), textLength);
    return true;
}

void readGpsDirectory(const uint8_t* tiff, size_t tiffSize, uint32_t offset, size_t& budget,
                      ExifTagList& tags)
{
    if (offset > tiffSize || tiffSize - offset < 2)
        return;
    const uint16_t count = be16(tiff + offset);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t pos = size_t(offset) + 2 + size_t(i) * 12;
        // The count is the file's own claim; reading stops at the first entry that does not fit
        // completely.
        if (pos > tiffSize || tiffSize - pos < 12)
            break;
        ExifTagEntry entry;
        // A refused entry is skipped, and the entries behind it are still read.
        if (!readEntry(tiff, tiffSize, pos, budget, entry))
            continue;
        entry.inGpsDirectory = true;
        tags.push_back(std::move(entry));
    }
}

uint32_t unsignedValue(const ExifTagEntry& e)
{
    const Bytes& d = e.data;
    if (e.type == kLong && d.size() >= 4)
        return be32(d.data());
    // Types other than LONG and BYTE are read from their first two bytes, so a SHORT stored as 00
    // 06 gives 6. Shorter data falls back to one byte, and empty data to 0.
    if (d.size() >= 2 && e.type != kByte)
        return be16(d.data());
    return d.empty() ? 0 : d[0];
}

// Integer quotient of the rational at `index`; 0 for a zero denominator.
int32_t rationalInt(const ExifTagEntry& e, size_t index)
{
    const uint32_t num = be32(e.data.data() + index * 8);
    const uint32_t den = be32(e.data.data() + index * 8 + 4);
    return den == 0 ? 0 : int32_t(num / den);
}

// Same size requirement as rationalInt. A zero denominator is not caught here: in IEEE arithmetic
// it yields infinity or NaN, which fractionNumerator writes back as 0.
double rationalDouble(const ExifTagEntry& e, size_t index)
{
    const uint32_t num = be32(e.data.data() + index * 8);
    const uint32_t den = be32(e.data.data() + index * 8 + 4);
    return double(num) / double(den);
}

// The length includes the terminating NUL. The pointer refers to the string inside the entry, so
// moving, changing or destroying the entry can invalidate it.
void setText(FileExifText& field, const ExifTagEntry& e)
{
    field.length = int32_t(e.text.size() + 1);
    field.text = e.text.c_str();
}

struct OutEntry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    Bytes data;
};

// A null text leaves the tag out, while an empty one is written as a single NUL. The count
// includes the NUL, so "****" takes 5 bytes and goes into the data area.
void addText(std::vector<OutEntry>& list, uint16_t tag, const char* text)
{
    if (!text)
        return;
    const size_t length = std::strlen(text);
    Bytes data(text, text + length);
    data.push_back(0);
    list.push_back(OutEntry{tag, kAscii, uint32_t(data.size()), std::move(data)});
}

void addShort(std::vector<OutEntry>& list, uint16_t tag, uint32_t value)
{
    Bytes data;
    putBe16(data, uint16_t(value));
    list.push_back(OutEntry{tag, kShort, 1, std::move(data)});
}

void putRational(Bytes& data, uint32_t numerator, uint32_t denominator)
{
    putBe32(data, numerator);
    putBe32(data, denominator);
}

// trunc(value x 10000) as the numerator over 10000.
uint32_t fractionNumerator(double value)
{
    const double scaled = std::trunc(value * 10000.0);
    // Written as a negated range test so that NaN, for which every comparison is false, also ends
    // in 0. The limits keep the conversion to int64_t defined; 12.34567 becomes 123456.
    if (!(scaled >= -9.2e18 && scaled <= 9.2e18))
        return 0;
    return uint32_t(int64_t(scaled));
}

// Three rationals make 24 bytes, the size fillExifInfo asks for. Seconds of 30.5 are stored as
// 305000/10000.
void addCoordinate(std::vector<OutEntry>& list, uint16_t tag, int32_t degrees, int32_t minutes,
                   double seconds)
{
    Bytes data;
    putRational(data, uint32_t(degrees), 1);
    putRational(data, uint32_t(minutes), 1);
    putRational(data, fractionNumerator(seconds), 10000);
    list.push_back(OutEntry{tag, kRational, 3, std::move(data)});
}

// One directory: entry count, entries, no next directory, then the data that
// does not fit in the value fields. `base` is its TIFF offset.
Bytes writeDirectory(const std::vector<OutEntry>& list, size_t base, size_t* gpsPointerAt)
{
    Bytes dir;
    putBe16(dir, uint16_t(list.size()));
    // The data area follows the 2-byte count, the 12-byte entries and the 4-byte next-directory
    // field. With base 8 and three entries it begins at 8 + 2 + 36 + 4 = 50.
    size_t dataOffset = base + 2 + 12 * list.size() + 4;
    Bytes data;
    for (const OutEntry& e : list) {
        putBe16(dir, e.tag);
        putBe16(dir, e.type);
        putBe32(dir, e.count);
        if (e.data.size() <= 4) {
            if (gpsPointerAt && e.tag == kTagGpsPointer)
                *gpsPointerAt = dir.size();
            Bytes value = e.data;
            // Short values stand at the left of the field: a SHORT of 6 becomes 00 06 00 00.
            value.resize(4, 0);
            putBytes(dir, value.data(), 4);
        } else {
            // The offset has to be taken before the data is appended, while data.size() is still
            // the start of this entry's part.
            putBe32(dir, uint32_t(dataOffset + data.size()));
            putBytes(data, e.data.data(), e.data.size());
        }
    }
    putBe32(dir, 0);
    putBytes(dir, data.data(), data.size());
    return dir;
}

} // namespace

bool hasExifHead(const Bytes& file)
{
    // The size test comes first and covers the last byte compared, since 6 + 14 is 20.
    // Little-endian blocks, which begin with "II", do not match.
    return file.size() >= 20 && file[2] == 0xFF && file[3] == 0xE1 &&
           std::memcmp(file.data() + 6, kExifHead, sizeof kExifHead) == 0;
}

ExifTagList parseExifTags(const uint8_t* tiff, size_t tiffSize)
{
    ExifTagList tags;
    // Ten bytes are the TIFF header and the entry count. IFD0 is read at offset 8 without looking
    // at the header, so the caller should have matched the head with hasExifHead.
    if (tiffSize < 10)
        return tags;
    const uint16_t count = be16(tiff + 8);
    bool gpsRead = false;
    // One budget serves both directories, so entries in the GPS directory draw on what IFD0 has
    // left.
    size_t budget = tiffSize;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t pos = 10 + size_t(i) * 12;
        if (pos > tiffSize || tiffSize - pos < 12)
            break;
        const uint16_t tag = be16(tiff + pos);
        if (!keptInIfd0(tag))
            continue;
        ExifTagEntry entry;
        if (tag == kTagGpsPointer) {
            // The pointer's data is its 4-byte value field, whatever its type.
            entry.tag = tag;
            entry.type = be16(tiff + pos + 2);
            entry.count = be32(tiff + pos + 4);
            entry.data.assign(tiff + pos + 8, tiff + pos + 12);
            const uint32_t offset = be32(tiff + pos + 8);
            tags.push_back(std::move(entry));
            // Only the first pointer is followed: repeated ones would read
            // the directory again for each of them.
            if (!gpsRead)
                readGpsDirectory(tiff, tiffSize, offset, budget, tags);
            gpsRead = true;
            continue;
        }
        if (readEntry(tiff, tiffSize, pos, budget, entry))
            tags.push_back(std::move(entry));
    }
    return tags;
}

bool hasRadiometricMarker(const ExifTagList& tags)
{
    for (const ExifTagEntry& e : tags) {
        if (e.tag == kTagMarker && !e.inGpsDirectory && (e.text == "****" || e.text == "QZIR"))
            return true;
    }
    return false;
}

// Fields of absent tags keep the values the caller put there. Entries are applied in list order,
// so a later duplicate overwrites an earlier one.
void fillExifInfo(const ExifTagList& tags, FileExifInfo& info, char (&gpsVersion)[8])
{
    for (const ExifTagEntry& e : tags) {
        if (!e.inGpsDirectory) {
            switch (e.tag) {
            case 270: setText(info.imageDescription, e); continue;
            case 271: setText(info.make, e); continue;
            case 272: setText(info.model, e); continue;
            case 274: info.orientation = int32_t(unsignedValue(e)); continue;
            case 282: if (e.data.size() >= 8) info.xResolution = rationalInt(e, 0); continue;
            case 283: if (e.data.size() >= 8) info.yResolution = rationalInt(e, 0); continue;
            case 296: info.resolutionUnit = int32_t(unsignedValue(e)); continue;
            case 305: setText(info.software, e); continue;
            case 306: setText(info.dateTime, e); continue;
            case kTagMarker: setText(info.marker, e); continue;
            case kTagGpsPointer: info.gpsPresent = 1; continue;
            // GPS tags found in IFD0 leave the inner switch here and reach the GPS switch below;
            // the other cases go on to the next entry.
            default: break;
            }
        }
        switch (e.tag) {
        case 0:
            if (e.data.size() >= 4) {
                // The four bytes are placed between the dots as they are, without conversion to
                // digits. The text lives in the caller's buffer, because the tag holds no such
                // string.
                const char text[8] = {char(e.data[0]), '.', char(e.data[1]), '.',
                                      char(e.data[2]), '.', char(e.data[3]), 0};
                std::memcpy(gpsVersion, text, sizeof text);
                info.gpsVersion.length = 8;
                info.gpsVersion.text = gpsVersion;
            }
            break;
        case 1:
            setText(info.latitudeRef, e);
            break;
        case 2:
            // Three rationals of 8 bytes must be present before indexes 0 to 2 are read.
            if (e.data.size() >= 24) {
                info.latitudeDegrees = rationalInt(e, 0);
                info.latitudeMinutes = rationalInt(e, 1);
                info.latitudeSeconds = rationalDouble(e, 2);
            }
            break;
        case 3:
            setText(info.longitudeRef, e);
            break;
        case 4:
            if (e.data.size() >= 24) {
                info.longitudeDegrees = rationalInt(e, 0);
                info.longitudeMinutes = rationalInt(e, 1);
                info.longitudeSeconds = rationalDouble(e, 2);
            }
            break;
        case 5:
            if (!e.data.empty())
                info.altitudeRef = e.data[0];
            break;
        case 6:
            if (e.data.size() >= 8)
                info.altitude = rationalDouble(e, 0);
            break;
        default:
            break;
        }
    }
}

SaveExifInfo saveInfoFromExif(const FileExifInfo& info)
{
    SaveExifInfo s{};
    s.imageDescription = info.imageDescription.text;
    s.make = info.make.text;
    s.model = info.model.text;
    // A value of -1 turns into 0xFFFFFFFF here, which buildExifSegment takes as a request to leave
    // the tag out.
    s.orientation = uint32_t(info.orientation);
    s.xResolution = uint32_t(info.xResolution);
    s.yResolution = uint32_t(info.yResolution);
    s.resolutionUnit = uint32_t(info.resolutionUnit);
    s.software = info.software.text;
    s.dateTime = info.dateTime.text;
    s.marker = info.marker.text;
    s.gpsPresent = info.gpsPresent;
    s.gpsVersion = info.gpsVersion.text;
    s.latitudeRef = info.latitudeRef.text;
    s.latitudeDegrees = info.latitudeDegrees;
    s.latitudeMinutes = info.latitudeMinutes;
    s.latitudeSeconds = info.latitudeSeconds;
    s.longitudeRef = info.longitudeRef.text;
    s.longitudeDegrees = info.longitudeDegrees;
    s.longitudeMinutes = info.longitudeMinutes;
    s.longitudeSeconds = info.longitudeSeconds;
    s.altitudeRef = info.altitudeRef;
    s.altitude = info.altitude;
    return s;
}

SaveExifInfo defaultSaveExifInfo()
{
    SaveExifInfo s{};
    s.orientation = 0;
    s.xResolution = 72;
    s.yResolution = 72;
    s.resolutionUnit = 2;
    s.gpsPresent = 0;
    s.altitudeRef = -1;
    return s;
}

bool buildExifSegment(const SaveExifInfo& info, Bytes& segment)
{
    const uint32_t kLeaveOut = 0xFFFFFFFFu;
    // Entries are added in ascending tag order, as TIFF requires, because writeDirectory does not
    // sort them.
    std::vector<OutEntry> ifd0;
    addText(ifd0, 270, info.imageDescription);
    addText(ifd0, 271, info.make);
    addText(ifd0, 272, info.model);
    if (info.orientation != kLeaveOut)
        addShort(ifd0, 274, info.orientation);
    for (auto [tag, value] : {std::pair<uint16_t, uint32_t>{282, info.xResolution},
                              std::pair<uint16_t, uint32_t>{283, info.yResolution}}) {
        if (value == kLeaveOut)
            continue;
        Bytes data;
        // A resolution of 0 is replaced by 96, so 0 is stored as 96/1 and 72 as 72/1.
        putRational(data, value == 0 ? 96 : value, 1);
        ifd0.push_back(OutEntry{tag, kRational, 1, std::move(data)});
    }
    if (info.resolutionUnit != kLeaveOut)
        addShort(ifd0, 296, info.resolutionUnit);
    addText(ifd0, 305, info.software);
    addText(ifd0, 306, info.dateTime);
    // Written whatever info.marker holds; this is one of the two texts hasRadiometricMarker
    // accepts.
    addText(ifd0, kTagMarker, "****");

    std::vector<OutEntry> gps;
    if (info.gpsPresent > 0) {
        // Four zero bytes hold the place of the offset, which is unknown until IFD0 has been laid
        // out.
        ifd0.push_back(OutEntry{kTagGpsPointer, kLong, 1, Bytes(4, 0)});
        // Expects the layout fillExifInfo produces: four characters at even positions with
        // separators between them. Any other length leaves the tag out.
        if (info.gpsVersion && std::strlen(info.gpsVersion) == 7) {
            const char* v = info.gpsVersion;
            gps.push_back(OutEntry{0, kByte, 4,
                                   Bytes{uint8_t(v[0]), uint8_t(v[2]), uint8_t(v[4]), uint8_t(v[6])}});
        }
        // Without a reference text the coordinate is left out too, whatever the numbers hold.
        if (info.latitudeRef) {
            addText(gps, 1, info.latitudeRef);
            addCoordinate(gps, 2, info.latitudeDegrees, info.latitudeMinutes, info.latitudeSeconds);
        }
        if (info.longitudeRef) {
            addText(gps, 3, info.longitudeRef);
            addCoordinate(gps, 4, info.longitudeDegrees, info.longitudeMinutes,
                          info.longitudeSeconds);
        }
        if (info.altitudeRef >= 0) {
            gps.push_back(OutEntry{5, kByte, 1, Bytes{uint8_t(info.altitudeRef)}});
            Bytes data;
            putRational(data, fractionNumerator(info.altitude), 10000);
            gps.push_back(OutEntry{6, kRational, 1, std::move(data)});
        }
    }

    size_t gpsPointerAt = 0;
    Bytes tiffData = writeDirectory(ifd0, 8, info.gpsPresent > 0 ? &gpsPointerAt : nullptr);
    if (info.gpsPresent > 0) {
        // The GPS directory follows IFD0 and its data. The 8 header bytes are not part of
        // `tiffData`, so 150 bytes of it put the directory at offset 158.
        const uint32_t gpsOffset = uint32_t(8 + tiffData.size());
        tiffData[gpsPointerAt + 0] = uint8_t(gpsOffset >> 24);
        tiffData[gpsPointerAt + 1] = uint8_t(gpsOffset >> 16);
        tiffData[gpsPointerAt + 2] = uint8_t(gpsOffset >> 8);
        tiffData[gpsPointerAt + 3] = uint8_t(gpsOffset);
        // Uses the same offset as its base, so that data offsets inside the GPS directory also
        // count from the TIFF header.
        Bytes gpsDir = writeDirectory(gps, gpsOffset, nullptr);
        putBytes(tiffData, gpsDir.data(), gpsDir.size());
    }

    segment.clear();
    segment.push_back(0xFF);
    segment.push_back(0xE1);
    // The segment length field counts itself, the head and the TIFF data.
    const size_t length = 2 + sizeof kExifHead + tiffData.size();
    // The field has 16 bits, which leaves 65519 bytes for the TIFF data. On failure `segment`
    // already holds the two marker bytes, so callers must not use it.
    if (length > 0xFFFF)
        return false;
    putBe16(segment, uint16_t(length));
    putBytes(segment, kExifHead, sizeof kExifHead);
    putBytes(segment, tiffData.data(), tiffData.size());
    return true;
}

} // namespace qfa

