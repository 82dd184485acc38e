/*
 * Moves a radiometric JPEG into the image record and back. Reading checks the JPEG start, the Exif
 * segment, the marker tag and the presence of a parameter section in that order, gathers the
 * application sections into one object, and only then copies them into the record. Writing fills
 * the same kind of object from the record and puts it, with an Exif segment, in front of the
 * source picture's body. The first Exif segment read is kept for later writes. The electric kind
 * wraps both directions and carries a tail block whose offset is renewed on each write.
 */
#include "image_exif.h"

#include "image_file_bytes.h"

#include "exif.h"
#include "jpeg_reader.h"
#include "jpeg_writer.h"
#include "param_block.h"
#include "sections.h"

#include <cstdio>
#include <cstring>

namespace ia {

namespace {

// Start of each nested struct inside the record. The table below adds field offsets to these as
// plain numbers, so inserting or resizing a field in one of those structs shifts rows without any
// compile error.
constexpr int kAttr = offsetof(InfraredImageParam, attribute);
constexpr int kMeasure = offsetof(InfraredImageParam, measure);
constexpr int kExtra = offsetof(InfraredImageParam, extra);

// Where the record's fields sit in the normalised parameter block.
struct BlockField
{
    // Both offsets count bytes from the start of their own side, and width is the number of bytes
    // copied, so one row can span several neighbouring fields.
    int block;
    int record;
    int width;
    bool read; // false: written only
};

// One table serves both directions. Block offsets 16 and 28 share the record field at kAttr + 40:
// writing fills both places, while reading takes 28 alone, so a differing value at 16 cannot
// overwrite it.
const BlockField kBlockFields[] = {
    {12, offsetof(InfraredImageParam, palette), 4, true},
    {16, kAttr + 40, 4, false},
    {20, kAttr + 56, 4, true},
    {24, kAttr + 60, 4, true},
    {28, kAttr + 40, 4, true},
    {32, kAttr + 64, 4, true},
    {36, kAttr + 68, 4, true},
    {40, kAttr + 48, 4, true},
    {44, kMeasure + 56, 4, true},
    {48, kMeasure + 60, 4, true},
    {52, kAttr + 8, 24, true}, // year .. second
    {76, offsetof(InfraredImageParam, iso), 12, true},
    {88, offsetof(InfraredImageParam, iso) + 12, 4, true},
    {92, offsetof(InfraredImageParam, iso) + 20, 4, true},
    {96, kAttr + 36, 4, true},
    {1100, offsetof(InfraredImageParam, mapping), 12, true},
    {1112, offsetof(InfraredImageParam, fusion), 52, true},
    {1500, offsetof(InfraredImageParam, palette) + 4, 16, true},
    {1516, kAttr + 76, 8, true},
    {1524, kAttr + 272, 50, true},
    {1576, kAttr + 84, 8, true},
    {1584, kAttr + 0, 8, true},
    {1592, kMeasure + 0, 8, true},
    {1600, kMeasure + 20, 4, true},
    {1604, kMeasure + 12, 4, true},
    {1608, kMeasure + 24, 4, true},
    {1612, kExtra + 4, 8, true},
    {1620, kMeasure + 40, 4, true},
    {1624, kExtra + 20, 4, true},
    {1628, kExtra + 44, 4, true},
    {1632, kExtra + 64, 4, true},
    {1636, kExtra + 288, 4, true},
    {1640, kExtra + 388, 24, true},
    {1664, kExtra + 296, 4, true},
    {1668, kExtra + 304, 8, true},
    {1676, kExtra + 380, 4, true},
    {1680, kExtra + 72, 12, true},
    {1692, kExtra + 0, 4, true},
    {1696, kExtra + 268, 4, true},
    {1716, kExtra + 440, 4, true},
    {1720, kExtra + 300, 4, true},
    {1724, kExtra + 376, 4, true},
    {1764, kExtra + 32, 4, true},
    {1768, kExtra + 56, 8, true},
    {1776, kExtra + 484, 78, true},
    {2104, kMeasure + 8, 4, true},
    {2108, kExtra + 412, 12, true},
    {2120, kExtra + 24, 4, true},
    {2124, kExtra + 312, 4, true},
    {2128, kMeasure + 32, 8, true},
};
// The model text takes bytes 0 to 11, directly before the first table row at 12. The note takes
// 100 to 1099, directly before the row at 1100, so neither can grow without running into a
// neighbour.
constexpr int kModelBytes = 12;
constexpr int kNoteOffset = 100;
constexpr int kNoteBytes = 1000;

// The row that reaches furthest starts at 2128 and is 8 bytes wide, which gives 2136. A row ending
// later needs this bound raised with it, because the copies below do no range check of their own.
static_assert(qfa::kBlockSize >= 2136, "the normalised block reaches the optical transmittance");

// Copies raw bytes without converting or checking values. Only the first 12 bytes of the record's
// model field are replaced; what follows them stays.
void blockToRecord(const qfa::ParamBlock& block, InfraredImageParam& p)
{
    auto* r = reinterpret_cast<uint8_t*>(&p);
    const uint8_t* b = block.bytes.data();
    std::memcpy(p.attribute.cameraModel, b, kModelBytes);
    for (const BlockField& f : kBlockFields) {
        if (f.read)
            std::memcpy(r + f.record, b + f.block, size_t(f.width));
    }
    // The length search stops after 1000 bytes, so a note that fills its field without a zero byte
    // does not run into the mapping values behind it. An empty note leaves the record's text as it
    // was.
    const size_t noteLength = strnlen(reinterpret_cast<const char*>(b + kNoteOffset), kNoteBytes);
    if (noteLength > 0)
        setBytes(p.note.textNote, b + kNoteOffset, noteLength);
}

// The reverse of blockToRecord, except that it ignores the read flag and so writes every row of
// the table.
qfa::ParamBlock recordToBlock(const InfraredImageParam& p)
{
    qfa::ParamBlock block{};
    const auto* r = reinterpret_cast<const uint8_t*>(&p);
    uint8_t* b = block.bytes.data();
    std::memcpy(b, p.attribute.cameraModel, kModelBytes);
    for (const BlockField& f : kBlockFields)
        std::memcpy(b + f.block, r + f.record, size_t(f.width));
    const ImageByteBuffer& note = p.note.textNote;
    // At most 999 bytes are copied, which leaves the last byte of the field to the block's initial
    // value. A note of 1200 bytes loses its last 201.
    if (note.data && note.length >= 1)
        std::memcpy(b + kNoteOffset, note.data, std::min<size_t>(note.length, kNoteBytes - 1));
    return block;
}

// APP3 and APP4: a buffer of the section's size is made when the record has none; a
// buffer of another size keeps the record's values.
void readValues(ImageShortBuffer& into, const uint16_t* values, uint32_t n)
{
    if (into.count == 0) {
        setShorts(into, values, n);
        return;
    }
    // The sizes must match exactly because the copy goes into the existing buffer: with 100 values
    // in the record, a section of 120 is ignored, not cut.
    if (into.count == n && into.data && n > 0)
        std::memcpy(into.data, values, size_t(n) * 2);
}

// Each part is stored only when its accessor returns a pointer, so a section that the file lacks
// leaves the matching part of the record untouched. Lists are replaced as a whole: the old one is
// freed before the new one is copied in.
void sectionsToRecord(qfa::RadiometricSections& s, InfraredImageParam& p)
{
    uint32_t n = 0;
    if (s.block)
        blockToRecord(*s.block, p);
    if (const uint16_t* curve = s.curve(n))
        readValues(p.measureData.curve, curve, n);
    if (const uint16_t* y16 = s.y16(n))
        readValues(p.measureData.y16, y16, n);
    if (const FileVLMark* marks = s.marks(n)) {
        freeVLMarks(p.vlMarks);
        std::vector<ImageVLMark> items(n);
        // The file form holds only a length and a data pointer, so the first member has no source
        // and is set to 0. The temporary items borrow the section's data.
        for (uint32_t i = 0; i < n; ++i)
            items[i] = ImageVLMark{0, marks[i].length, marks[i].data};
        copyVLMarks(p.vlMarks, items.data(), n);
    }
    if (const uint8_t* audio = s.audio(n))
        setBytes(p.note.audioNote, audio, n);
    if (const FileAnalyser* analysers = s.analysers(n)) {
        std::vector<ImageAnalyser> items(n);
        for (uint32_t i = 0; i < n; ++i) {
            ImageAnalyser& a = items[i];
            // The record's analyser has 20 bytes, 88 to 107, that the file form lacks. Clearing
            // the whole item first gives them a defined value of zero.
            std::memset(&a, 0, sizeof a);
            const auto* in = reinterpret_cast<const uint8_t*>(&analysers[i]);
            std::memcpy(&a, in, 88);
            // File bytes 88 to 123 land at 108 to 143 of the record's analyser, behind the gap.
            // recordToSections uses the same three numbers, so a layout change must be made in
            // both.
            std::memcpy(reinterpret_cast<uint8_t*>(&a) + 108, in + 88, 36);
            // The pointer is set by name, apart from the byte copies. The cast relies on the two
            // point types having the same layout.
            a.points = reinterpret_cast<ImagePoint*>(analysers[i].points);
        }
        freeAnalysers(p.analysers);
        copyAnalysers(p.analysers, items.data(), n);
    }
    if (const FileDoodle* doodles = s.doodles(n)) {
        std::vector<ImageDoodle> items(n);
        for (uint32_t i = 0; i < n; ++i)
            items[i] = ImageDoodle{{int32_t(doodles[i].head[0]), int32_t(doodles[i].head[1])},
                                   doodles[i].valueCount, reinterpret_cast<ImagePoint*>(doodles[i].values)};
        freeDoodles(p.doodles);
        copyDoodles(p.doodles, items.data(), n);
    }
    if (const uint8_t* custom = s.custom(n))
        setBytes(p.note.customData, custom, n);
}

// Fills the sections from the record and stops at the first setter that refuses its data. The
// sections may then be partly filled, so the caller has to drop them on false.
bool recordToSections(const InfraredImageParam& p, qfa::RadiometricSections& s)
{
    s.block.reset(new qfa::ParamBlock(recordToBlock(p)));
    const ImageMeasureData& d = p.measureData;
    // A null buffer is passed with size 0 whatever its count field says, so a stale count cannot
    // announce values that do not exist.
    bool ok = s.setCurve(d.curve.data, d.curve.data ? d.curve.count : 0)
              && s.setY16(d.y16.data, d.y16.data ? d.y16.count : 0)
              && s.setAudio(p.note.audioNote.data, p.note.audioNote.data ? p.note.audioNote.length : 0)
              && s.setCustom(p.note.customData.data, p.note.customData.data ? p.note.customData.length : 0);
    if (!ok)
        return false;
    if (p.vlMarks.items && p.vlMarks.count > 0) {
        std::vector<FileVLMark> marks(p.vlMarks.count);
        for (uint32_t i = 0; i < p.vlMarks.count; ++i)
            marks[i] = FileVLMark{p.vlMarks.items[i].data ? p.vlMarks.items[i].length : 0, p.vlMarks.items[i].data};
        if (!s.setMarks(marks.data(), uint32_t(marks.size())))
            return false;
    }
    if (p.analysers.items && p.analysers.count > 0) {
        std::vector<FileAnalyser> items(p.analysers.count);
        for (uint32_t i = 0; i < p.analysers.count; ++i) {
            const ImageAnalyser& a = p.analysers.items[i];
            auto* out = reinterpret_cast<uint8_t*>(&items[i]);
            // The first 88 bytes go over unchanged, the record's next 20 are skipped, and the
            // following 36 close the gap.
            std::memcpy(out, &a, 88);
            std::memcpy(out + 88, reinterpret_cast<const uint8_t*>(&a) + 108, 36);
            // Set after the byte copies so that it overrides whatever they brought: an analyser
            // without a point array is written with 0 points.
            items[i].pointCount = a.points ? a.pointCount : 0;
            items[i].points = reinterpret_cast<FileAnalyserPoint*>(a.points);
        }
        if (!s.setAnalysers(items.data(), uint32_t(items.size())))
            return false;
    }
    if (p.doodles.items && p.doodles.count > 0) {
        std::vector<FileDoodle> items(p.doodles.count);
        for (uint32_t i = 0; i < p.doodles.count; ++i) {
            const ImageDoodle& dd = p.doodles.items[i];
            items[i] = FileDoodle{{uint32_t(dd.values[0]), uint32_t(dd.values[1])}, dd.points ? dd.pointCount : 0,
                                  reinterpret_cast<uint8_t*>(dd.points)};
        }
        if (!s.setDoodles(items.data(), uint32_t(items.size())))
            return false;
    }
    return true;
}

// Each byte is widened before the shift; a plain byte of 0x80 or more shifted by 24 would not fit
// a signed int.
uint32_t be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Numerator first, then denominator, four bytes each: 15 and 2 give 7.5. The caller must make sure
// that 8 bytes are there.
double rational(const uint8_t* p)
{
    const uint32_t den = be32(p + 4);
    return den == 0 ? 0.0 : double(be32(p)) / double(den);
}

} // namespace

// Signs and values are gathered first and joined after the loop, so a hemisphere entry may come
// before or after its value. A coordinate without a usable value entry leaves its field in gps
// unchanged.
void gpsFromEntries(const std::vector<GpsEntry>& entries, ImageGPSParam& gps)
{
    bool south = false, west = false, below = false;
    bool haveLat = false, haveLon = false, haveAlt = false;
    double lat = 0, lon = 0, alt = 0;
    for (const GpsEntry& e : entries) {
        const char first = e.size > 0 ? char(e.data[0]) : '\0';
        switch (e.tag) {
        case 1:
            south = first == 'S' || first == 's';
            break;
        case 2:
        case 4:
            if (e.size >= 24) {
                // Degrees, minutes and seconds take 8 bytes each, hence the minimum of 24. The
                // rationals 30, 15 and 36 give 30 + 0.25 + 0.01 = 30.26, stored as -30.26 when the
                // reference is S.
                const double v = rational(e.data) + rational(e.data + 8) / 60.0 + rational(e.data + 16) / 3600.0;
                (e.tag == 2 ? lat : lon) = v;
                (e.tag == 2 ? haveLat : haveLon) = true;
            }
            break;
        case 3:
            west = first == 'W' || first == 'w';
            break;
        case 5:
            // The altitude reference is a number, not a letter: 1 means below sea level.
            below = e.size > 0 && e.data[0] == 1;
            break;
        case 6:
            if (e.size >= 8) {
                alt = rational(e.data);
                haveAlt = true;
            }
            break;
        default:
            break;
        }
    }
    if (haveLat)
        gps.latitude = south ? -lat : lat;
    if (haveLon)
        gps.longitude = west ? -lon : lon;
    if (haveAlt)
        gps.altitude = below ? -alt : alt;
}

// The entry's text does not fit into its four value bytes, so the entry holds the offset 0x1A =
// 26, counted from "MM": 8 header bytes, 2 for the entry count, 12 for the entry and 4 for the
// next directory.
std::vector<uint8_t> minimalExifSegment()
{
    // FF E1, length, "Exif" 00 00, "MM" 00 2A 00 00 00 08, one entry, next IFD 0, "QZIR" 00.
    static const uint8_t segment[] = {
        0xFF, 0xE1, 0x00, 0x27, 'E', 'x', 'i', 'f', 0x00, 0x00, 'M', 'M', 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08,
        0x00, 0x01, 0x82, 0x98, 0x00, 0x02, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x1A,
        0x00, 0x00, 0x00, 0x00, 'Q', 'Z', 'I', 'R', 0x00,
    };
    // The array has 41 bytes: 2 for the marker, which the length leaves out, and 0x27 = 39 for the
    // rest.
    static_assert(sizeof segment == 0x27 + 2, "the length field counts itself and the payload");
    return std::vector<uint8_t>(segment, segment + sizeof segment);
}

// GPS values are stored before the marker and parameter checks, so they stay in the record even
// when the result is ErrorNotRadiometric. The other values reach the record only after the last
// check.
int IRImageExif::readContent(const std::vector<uint8_t>& content)
{
    if (content.size() < 2 || content[0] != 0xFF || content[1] != 0xD8) {
        std::printf("File is not jpeg!\n");
        return ErrorNotJpeg;
    }
    // The length field follows the start marker and the APP1 marker. It counts its own 2 bytes and
    // the 6 of the Exif head, so less than 8 cannot be valid, and the segment ends at length + 4.
    // A content too short to hold the field gives 0 and is refused by the same test.
    const size_t length = content.size() >= 6 ? size_t((content[4] << 8) | content[5]) : 0;
    if (!irimage::hasExifHead(content.data(), content.size()) || length < 8 || length + 4 > content.size()) {
        std::printf("Is not qivra jpeg exif image!\n");
        return ErrorNotRadiometric;
    }
    // Takes the marker and length bytes too, so buildFile can insert the segment as it is. A later
    // read with the same object does not replace it.
    if (exifSegment_.empty())
        exifSegment_.assign(content.begin() + 2, content.begin() + 4 + long(length));
    // The TIFF data starts at 12: 2 bytes start marker, 2 APP1 marker, 2 length and 6 Exif head.
    const qfa::ExifTagList tags = qfa::parseExifTags(content.data() + 12, length - 8);
    std::vector<GpsEntry> gps;
    for (const qfa::ExifTagEntry& e : tags) {
        // The entries point into tags, which therefore has to stay alive and unchanged until
        // gpsFromEntries is done.
        if (e.inGpsDirectory)
            gps.push_back(GpsEntry{e.tag, e.data.data(), e.data.size()});
    }
    gpsFromEntries(gps, param().gps);
    if (tags.empty() || !qfa::hasRadiometricMarker(tags)) {
        std::printf("Read jpeg exif data failed!\n");
        return ErrorNotRadiometric;
    }
    const std::vector<qfa::SegmentGroup> groups = qfa::readSegmentGroups(content, length + 4);
    bool parameters = false;
    for (const qfa::SegmentGroup& g : groups)
        parameters = parameters || g.marker == qfa::kParamMarker;
    if (!parameters) {
        std::printf("Is not a measure jpeg image!\n");
        return ErrorNotRadiometric;
    }
    qfa::RadiometricSections sections;
    for (const qfa::SegmentGroup& g : groups) {
        if (g.marker == qfa::kParamMarker) {
            // Each parameter group starts from a fresh block, so if there were several, the last
            // one would count.
            sections.block.reset(new qfa::ParamBlock(qfa::readParamBlock()));
            qfa::readParamSection(g.data.data(), g.data.size(), *sections.block);
        } else {
            sections.readSection(g.marker, g.data.data(), g.data.size());
        }
    }
    sectionsToRecord(sections, param());
    return OpenOk;
}

bool IRImageExif::ownLeadingPicture(std::vector<uint8_t>& picture) const
{
    return !path_.empty() && irimage::readWholeFile(path_, picture);
}

// Returns an empty vector when the picture has no usable body or the sections refuse the record's
// data.
std::vector<uint8_t> IRImageExif::buildFile(const std::vector<uint8_t>& source)
{
    // Skips the source's own application segments behind the 2-byte start marker. The size
    // comparison comes before the subtraction, which would wrap around for a shorter source.
    const size_t bodyStart = qfa::applicationRunEnd(source, 2);
    if (source.size() <= bodyStart || source.size() - bodyStart <= 2)
        return {};
    qfa::RadiometricSections sections;
    if (!recordToSections(param(), sections))
        return {};
    return qfa::assembleWithSections(source, exifSegment_.empty() ? minimalExifSegment() : exifSegment_, sections);
}

// Clearing the tail first keeps the block of an earlier file from being written behind this one.
int IRImageElectric::readContent(const std::vector<uint8_t>& content)
{
    // The tail is taken before the checks of the Exif kind and stays when they fail.
    tail_.clear();
    if (content.size() >= 20) {
        // The last 20 bytes begin with the little-endian offset of the tail. It may be at most
        // size - 20, so the kept tail always includes these 20 bytes: in a file of 1000 bytes,
        // offset 700 keeps 300.
        const int32_t offset = irimage::readLe32(content.data() + content.size() - 20);
        if (offset >= 0 && size_t(offset) <= content.size() - 20)
            tail_.assign(content.begin() + offset, content.end());
    }
    return IRImageExif::readContent(content);
}

// Without a kept tail the result is the plain Exif file.
std::vector<uint8_t> IRImageElectric::buildFile(const std::vector<uint8_t>& source)
{
    std::vector<uint8_t> out = IRImageExif::buildFile(source);
    if (out.empty() || tail_.size() < 20)
        return out;
    // The offset is read back as a signed 32-bit number, so a longer file could not be opened
    // again with its tail.
    if (out.size() > size_t(INT32_MAX))
        return {};
    // The offset is changed in a copy, leaving the kept tail as it was read.
    std::vector<uint8_t> tail = tail_;
    const uint32_t offset = uint32_t(out.size());
    uint8_t* field = tail.data() + tail.size() - 20;
    // Low byte first, as readLe32 expects: 70000 is 0x11170 and becomes 70 11 01 00.
    field[0] = uint8_t(offset);
    field[1] = uint8_t(offset >> 8);
    field[2] = uint8_t(offset >> 16);
    field[3] = uint8_t(offset >> 24);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

} // namespace ia
