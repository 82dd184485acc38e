// Byte-level builder of (possibly malformed) radiometric JPEG files, written
// independently of the library, and a plain segment walker for checking what
// the library wrote.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testjpeg {

using Bytes = std::vector<uint8_t>;

void putBe16(Bytes& b, uint32_t v);
void putBe32(Bytes& b, uint32_t v);
void putLe16(Bytes& b, uint32_t v);
void putLe32(Bytes& b, uint32_t v);
void append(Bytes& b, const Bytes& more);
uint32_t readLe32(const uint8_t* p);
uint16_t readBe16(const uint8_t* p);
uint32_t readBe32(const uint8_t* p);

// One TIFF entry; data longer than 4 bytes goes behind the directory unless
// `forcedOffset` is set.
struct Tag {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    Bytes data;
    int64_t forcedOffset = -1;
};

Tag asciiTag(uint16_t tag, const std::string& text);
Tag shortTag(uint16_t tag, uint16_t value);
Tag rationalTag(uint16_t tag, const std::vector<std::pair<uint32_t, uint32_t>>& values);
Tag byteTag(uint16_t tag, const Bytes& values);

struct ExifSpec {
    std::vector<Tag> ifd0;
    std::vector<Tag> gps;   // written behind a GPS pointer when non-empty or withGps
    bool withGps = false;
    bool littleEndian = false;
    int64_t lengthOverride = -1; // segment length field
};

// A complete APP1 segment.
Bytes exifSegment(const ExifSpec& spec);
// The usual marked Exif: Make, Model and the marker tag with `marker`.
Bytes markedExif(const std::string& marker = "****");

Bytes segment(uint8_t marker, const Bytes& data);
// A section cut into segments of at most `chunk` data bytes.
Bytes sectionSegments(uint8_t marker, const Bytes& data, size_t chunk = 65532);
// Quantisation table, start of frame, a short scan and the end marker.
Bytes jpegTail();

// FF D8 + exif + application segments + tail.
Bytes jpegFile(const Bytes& exif, const Bytes& appSegments, const Bytes& tail = jpegTail());

// A parameter section of `size` bytes: pattern bytes with `deviceType`
// (NUL-padded to 12 bytes, or cut at 12) in front.
Bytes paramSection(const std::string& deviceType, size_t size, uint8_t seed = 1);

// Wire bytes of the item sections.
Bytes marksSection(const std::vector<Bytes>& items);
struct AnalyserSpec {
    std::string name;
    int32_t kind;
    std::vector<std::pair<int32_t, int32_t>> points;
};
Bytes analyserRecord(const AnalyserSpec& a);
Bytes analysersSection(const std::vector<AnalyserSpec>& items);
struct DoodleSpec {
    uint32_t head0, head1;
    std::vector<uint64_t> values;
};
Bytes doodlesSection(const std::vector<DoodleSpec>& items);
Bytes u16Section(const std::vector<uint16_t>& values);

// Segments of the application run after the Exif segment.
struct SegmentInfo {
    uint8_t marker;
    uint16_t length;
};
std::vector<SegmentInfo> segmentsAfterExif(const Bytes& file);
// Concatenated data of the sections behind the Exif segment, by marker.
std::map<uint8_t, Bytes> sectionsAfterExif(const Bytes& file);
// The Exif segment at offset 2 (whole segment).
Bytes exifOf(const Bytes& file);
// Everything from the end of the leading application run on.
Bytes tailOf(const Bytes& file);

// Files.
Bytes readFile(const std::string& path);
void writeFile(const std::string& path, const Bytes& bytes);
bool fileExists(const std::string& path);

// A fresh folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    const std::string& dir() const { return dir_; }
    std::vector<std::string> entries() const;

private:
    std::string dir_;
};

} // namespace testjpeg
