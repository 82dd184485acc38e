/*
 * Builds small JPEG files in memory for the tests and takes files apart again for comparison. The
 * tag functions make directory entries, which exifSegment() lays out as a TIFF block. The section
 * functions make raw section data, which sectionSegments() cuts into marker segments, and
 * jpegFile() joins everything behind the start marker. In the other direction, the functions that
 * take a file walk its segments by their length fields and rely on the Exif segment coming first.
 * TempDir supplies a folder that lives as long as the object.
 */
#include "jpeg_builder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testjpeg {

// Only the low 16 bits are written: 0x12345 gives the bytes 23 45.
void putBe16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}
void putBe32(Bytes& b, uint32_t v)
{
    putBe16(b, v >> 16);
    putBe16(b, v & 0xFFFF);
}
void putLe16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void putLe32(Bytes& b, uint32_t v)
{
    putLe16(b, v & 0xFFFF);
    putLe16(b, v >> 16);
}
void append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
// The top byte is widened before its shift, because a value of 0x80 or more shifted by 24 does not
// fit in an int.
uint32_t readLe32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t readBe16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
uint32_t readBe32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// TIFF type 2 is ASCII, and its count includes the closing null: a text of 11 characters gives
// count 12.
Tag asciiTag(uint16_t tag, const std::string& text)
{
    Bytes data(text.begin(), text.end());
    data.push_back(0);
    return Tag{tag, 2, uint32_t(data.size()), data};
}

Tag shortTag(uint16_t tag, uint16_t value)
{
    Bytes data;
    putBe16(data, value);
    return Tag{tag, 3, 1, data};
}

// The count is the number of pairs, not of bytes. One pair already takes 8 bytes, so directory()
// places the data behind the entries.
Tag rationalTag(uint16_t tag, const std::vector<std::pair<uint32_t, uint32_t>>& values)
{
    Bytes data;
    for (auto [n, d] : values) {
        putBe32(data, n);
        putBe32(data, d);
    }
    return Tag{tag, 5, uint32_t(values.size()), data};
}

Tag byteTag(uint16_t tag, const Bytes& values) { return Tag{tag, 1, uint32_t(values.size()), values}; }

namespace {

void put16(Bytes& b, uint32_t v, bool le) { le ? putLe16(b, v) : putBe16(b, v); }
void put32(Bytes& b, uint32_t v, bool le) { le ? putLe32(b, v) : putBe32(b, v); }

// Directory at TIFF offset `base`; returns its bytes with its data behind it.
Bytes directory(const std::vector<Tag>& tags, size_t base, bool le, size_t* pointerSlot)
{
    Bytes dir;
    put16(dir, uint32_t(tags.size()), le);
    Bytes data;
    // Value data starts after the entry count (2 bytes), 12 bytes for each entry and the 4-byte
    // link to the next directory. With base 8 and 3 tags that is 8 + 2 + 36 + 4 = 50.
    const size_t dataAt = base + 2 + 12 * tags.size() + 4;
    for (const Tag& t : tags) {
        put16(dir, t.tag, le);
        put16(dir, t.type, le);
        put32(dir, t.count, le);
        // A forced offset is written as given and the tag's data is left out, so an entry can
        // point anywhere, even past the end of the segment.
        if (t.forcedOffset >= 0) {
            put32(dir, uint32_t(t.forcedOffset), le);
        } else if (t.data.size() <= 4) {
            // Tag 34853 is the pointer to the GPS directory. The position of its value field,
            // counted from the start of this directory, goes back to the caller, who fills it in
            // later.
            if (pointerSlot && t.tag == 34853)
                *pointerSlot = dir.size();
            // Values of up to four bytes sit in the entry itself, at its start, with zeros behind
            // them.
            Bytes v = t.data;
            v.resize(4, 0);
            append(dir, v);
        } else {
            put32(dir, uint32_t(dataAt + data.size()), le);
            append(data, t.data);
        }
    }
    // A link of 0 means that no further directory follows. dataAt already includes these 4 bytes,
    // so the data must come directly after them.
    put32(dir, 0, le);
    append(dir, data);
    return dir;
}

} // namespace

Bytes exifSegment(const ExifSpec& spec)
{
    const bool le = spec.littleEndian;
    std::vector<Tag> ifd0 = spec.ifd0;
    const bool gps = spec.withGps || !spec.gps.empty();
    // The offset of the GPS directory is known only after the first directory has been built, so
    // the entry starts as zeros and is patched below.
    if (gps)
        ifd0.push_back(Tag{34853, 4, 1, Bytes(4, 0)});
    size_t slot = 0;
    Bytes tiff;
    append(tiff, le ? Bytes{'I', 'I', 0x2A, 0} : Bytes{'M', 'M', 0, 0x2A});
    put32(tiff, 8, le);
    append(tiff, directory(ifd0, 8, le, gps ? &slot : nullptr));
    if (gps) {
        const uint32_t at = uint32_t(tiff.size());
        Bytes v;
        put32(v, at, le);
        // slot counts from the first directory, which starts at offset 8. With three tags before
        // the pointer, slot is 2 + 36 + 8 = 46 and the patch goes to offset 54.
        std::memcpy(tiff.data() + 8 + slot, v.data(), 4);
        append(tiff, directory(spec.gps, at, le, nullptr));
    }
    Bytes seg{0xFF, 0xE1};
    // The length covers its own 2 bytes, the 6 bytes of the Exif signature and the TIFF block. An
    // override changes only the declared length; the bytes that follow stay the same.
    const size_t length = spec.lengthOverride >= 0 ? size_t(spec.lengthOverride) : 2 + 6 + tiff.size();
    putBe16(seg, uint32_t(length));
    append(seg, Bytes{'E', 'x', 'i', 'f', 0, 0});
    append(seg, tiff);
    return seg;
}

Bytes markedExif(const std::string& marker)
{
    ExifSpec spec;
    spec.ifd0 = {asciiTag(271, "Fervista"), asciiTag(272, "Test camera"), asciiTag(33432, marker)};
    return exifSegment(spec);
}

// The length counts its own two bytes but not the marker, so 16 bits leave room for at most 65533
// data bytes.
Bytes segment(uint8_t marker, const Bytes& data)
{
    Bytes seg{0xFF, marker};
    putBe16(seg, uint32_t(data.size() + 2));
    append(seg, data);
    return seg;
}

// Ten bytes with chunk 4 give segments of 4, 4 and 2 bytes, and empty data gives no segment. chunk
// must be above 0, or the loop would not advance, and at most 65533 to fit the length field.
Bytes sectionSegments(uint8_t marker, const Bytes& data, size_t chunk)
{
    Bytes out;
    for (size_t pos = 0; pos < data.size(); pos += chunk) {
        const size_t n = std::min(chunk, data.size() - pos);
        append(out, segment(marker, Bytes(data.begin() + long(pos), data.begin() + long(pos + n))));
    }
    return out;
}

Bytes jpegTail()
{
    Bytes tail;
    // One table id byte is followed by 64 quantisation steps. The formula keeps the steps between
    // 1 and 50, so none is zero.
    Bytes dqt(65, 0);
    for (size_t i = 1; i < dqt.size(); ++i)
        dqt[i] = uint8_t(1 + i % 50);
    append(tail, segment(0xDB, dqt));
    append(tail, segment(0xC0, Bytes{8, 0, 8, 0, 8, 1, 1, 0x11, 0}));
    append(tail, segment(0xDA, Bytes{1, 1, 0, 0, 0x3F, 0}));
    // FF 00 inside scan data is a stuffed FF byte, not a marker, so the image ends only at the FF
    // D9 added next.
    append(tail, Bytes{0x12, 0x34, 0x56, 0xFF, 0x00, 0x78});
    append(tail, Bytes{0xFF, 0xD9});
    return tail;
}

Bytes jpegFile(const Bytes& exif, const Bytes& appSegments, const Bytes& tail)
{
    Bytes file{0xFF, 0xD8};
    append(file, exif);
    append(file, appSegments);
    append(file, tail);
    return file;
}

Bytes paramSection(const std::string& deviceType, size_t size, uint8_t seed)
{
    Bytes s(size);
    // i * 7 alone repeats every 256 bytes; the i / 251 term shifts the pattern so that blocks at
    // different positions differ. The seed makes whole sections differ from each other.
    for (size_t i = 0; i < size; ++i)
        s[i] = uint8_t((i * 7 + seed * 13 + i / 251) & 0xFF);
    // The name fills a field of 12 bytes. XYZ is followed by nine zeros, while a name of 12
    // characters or more has no closing null.
    for (size_t i = 0; i < 12 && i < size; ++i)
        s[i] = i < deviceType.size() ? uint8_t(deviceType[i]) : 0;
    return s;
}

Bytes marksSection(const std::vector<Bytes>& items)
{
    Bytes s;
    putLe16(s, uint32_t(items.size()));
    for (const Bytes& item : items) {
        putLe32(s, uint32_t(item.size()));
        append(s, item);
    }
    return s;
}

Bytes analyserRecord(const AnalyserSpec& a)
{
    Bytes r(124, 0);
    // At most 59 bytes of the name are copied, so byte 59 stays zero and ends the text before the
    // kind at offset 60.
    std::memcpy(r.data(), a.name.data(), std::min<size_t>(a.name.size(), 59));
    Bytes v;
    putLe32(v, uint32_t(a.kind));
    std::memcpy(r.data() + 60, v.data(), 4);
    // Each word from 64 to 116 gets a value that depends on its offset, so a shifted or swapped
    // field shows up: offset 64 with kind 2 holds 194.
    for (size_t off = 64; off < 120; off += 4) {
        Bytes w;
        putLe32(w, uint32_t(off * 3 + a.kind));
        std::memcpy(r.data() + off, w.data(), 4);
    }
    Bytes n;
    putLe32(n, uint32_t(a.points.size()));
    std::memcpy(r.data() + 120, n.data(), 4);
    return r;
}

Bytes analysersSection(const std::vector<AnalyserSpec>& items)
{
    Bytes s;
    putLe16(s, uint32_t(items.size()));
    for (const AnalyserSpec& a : items) {
        append(s, analyserRecord(a));
        for (auto [x, y] : a.points) {
            putLe32(s, uint32_t(x));
            putLe32(s, uint32_t(y));
        }
    }
    return s;
}

Bytes doodlesSection(const std::vector<DoodleSpec>& items)
{
    Bytes s;
    putLe16(s, uint32_t(items.size()));
    for (const DoodleSpec& d : items) {
        putLe32(s, d.head0);
        putLe32(s, d.head1);
        putLe32(s, uint32_t(d.values.size()));
        for (uint64_t v : d.values) {
            // The low word goes first, which makes each value a little-endian 64-bit number.
            putLe32(s, uint32_t(v));
            putLe32(s, uint32_t(v >> 32));
        }
    }
    return s;
}

Bytes u16Section(const std::vector<uint16_t>& values)
{
    Bytes s;
    for (uint16_t v : values)
        putLe16(s, v);
    return s;
}

namespace {

size_t afterExif(const Bytes& file)
{
    if (file.size() < 6)
        throw std::runtime_error("no Exif segment");
    // The length field sits at offset 4, after the start marker and the Exif marker, and counts
    // itself. A length of 100 therefore puts the next segment at 104.
    return 4 + readBe16(file.data() + 4);
}

} // namespace

std::vector<SegmentInfo> segmentsAfterExif(const Bytes& file)
{
    std::vector<SegmentInfo> out;
    size_t pos = afterExif(file);
    // The walk ends at the first marker below E0, which in files from jpegTail() is the
    // quantisation table. A length below 2 or past the end of the file throws.
    while (pos + 4 <= file.size() && file[pos] == 0xFF && file[pos + 1] >= 0xE0) {
        const uint16_t length = readBe16(file.data() + pos + 2);
        if (length < 2 || pos + 2 + length > file.size())
            throw std::runtime_error("broken segment in a written file");
        out.push_back(SegmentInfo{file[pos + 1], length});
        pos += 2 + length;
    }
    return out;
}

std::map<uint8_t, Bytes> sectionsAfterExif(const Bytes& file)
{
    std::map<uint8_t, Bytes> out;
    size_t pos = afterExif(file);
    for (const SegmentInfo& s : segmentsAfterExif(file)) {
        // Segments with the same marker are joined in file order, which undoes the split made by
        // sectionSegments(). The data begins after the 2 marker bytes and the 2 length bytes.
        out[s.marker].insert(out[s.marker].end(), file.begin() + long(pos + 4),
                             file.begin() + long(pos + 2 + s.length));
        pos += 2 + s.length;
    }
    return out;
}

Bytes exifOf(const Bytes& file) { return Bytes(file.begin() + 2, file.begin() + long(afterExif(file))); }

Bytes tailOf(const Bytes& file)
{
    size_t pos = 2;
    while (pos + 4 <= file.size() && file[pos] == 0xFF && file[pos + 1] >= 0xE0)
        pos += 2 + readBe16(file.data() + pos + 2);
    return Bytes(file.begin() + long(pos), file.end());
}

Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives empty bytes, not an error.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qfa-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and pattern
    // holds the real folder name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(dir_, ec);
}

std::vector<std::string> TempDir::entries() const
{
    std::vector<std::string> names;
    // The order of a directory iterator is unspecified, so a comparison of several names has to
    // sort them first. Subfolders are listed but not entered.
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        names.push_back(e.path().filename().string());
    return names;
}

} // namespace testjpeg
