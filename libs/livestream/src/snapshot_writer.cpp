/*
 * Reads a radiometric JPEG, changes its measurement data in memory and writes it back with the
 * picture bytes untouched. openJpeg checks the Exif segment, gathers the application segments
 * behind it into sections_ and notes two offsets in file_: exifEnd_, where the Exif segment ends,
 * and pictureAt_, where the picture begins. The setters need a positive state_, and those for
 * curve, Y16 and objects also need a parameter section first. save joins Exif bytes, freshly built
 * segments and picture; writeExif puts one new Exif block before the picture. Both write through
 * replaceFile.
 */
#include "snapshot_writer.h"

#include "temprecord.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace livestream {

namespace {

// A segment's length field has 16 bits and counts itself, so data could reach 65533 bytes; the
// even 65532 keeps 16-bit values whole within a segment.
constexpr size_t kSegmentData = 65532;
constexpr size_t kObjectFixed = 124;

void put16(Bytes &out, uint32_t v)
{
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void put32(Bytes &out, uint32_t v)
{
    put16(out, v >> 16);
    put16(out, v & 0xFFFF);
}

void putLe16(Bytes &out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

uint16_t be16(const uint8_t *p) { return uint16_t((p[0] << 8) | p[1]); }
uint32_t be32(const uint8_t *p) { return (uint32_t(be16(p)) << 16) | be16(p + 2); }

size_t typeSize(uint16_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;
    case 3: case 8: return 2;
    case 4: case 9: case 11: return 4;
    case 5: case 10: case 12: return 8;
    default: return 0;
    }
}

bool readFile(const std::string &path, Bytes &out)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

struct Entry
{
    uint16_t tag, type;
    uint32_t count;
    Bytes value;
};

Entry ascii(uint16_t tag, const char *text)
{
    Entry e{tag, 2, uint32_t(std::strlen(text) + 1), Bytes(text, text + std::strlen(text) + 1)};
    return e;
}

Entry shortValue(uint16_t tag, int32_t v)
{
    Entry e{tag, 3, 1, {}};
    put16(e.value, uint32_t(v) & 0xFFFF);
    return e;
}

Entry rationals(uint16_t tag, const std::vector<std::pair<uint32_t, uint32_t>> &values)
{
    Entry e{tag, 5, uint32_t(values.size()), {}};
    for (const auto &v : values) {
        put32(e.value, v.first);
        put32(e.value, v.second);
    }
    return e;
}

std::pair<uint32_t, uint32_t> tenThousandths(double v)
{
    return {uint32_t(std::trunc(v * 10000.0)), 10000};
}

// One IFD at `at` (offset from the TIFF header): entries, next offset 0, value area.
Bytes ifdBytes(const std::vector<Entry> &entries, uint32_t at)
{
    Bytes out;
    put16(out, uint32_t(entries.size()));
    // Values longer than 4 bytes go behind the entry table. With at = 8 and 2 entries that area
    // starts at 8 + 2 + 24 + 4 = 38.
    uint32_t valueAt = at + 2 + uint32_t(entries.size()) * 12 + 4;
    Bytes values;
    for (const Entry &e : entries) {
        put16(out, e.tag);
        put16(out, e.type);
        put32(out, e.count);
        if (e.value.size() <= 4) {
            Bytes v = e.value;
            v.resize(4, 0);
            out.insert(out.end(), v.begin(), v.end());
        } else {
            put32(out, valueAt + uint32_t(values.size()));
            values.insert(values.end(), e.value.begin(), e.value.end());
        }
    }
    put32(out, 0);
    out.insert(out.end(), values.begin(), values.end());
    return out;
}

void appendSegments(Bytes &out, uint8_t marker, const Bytes &data)
{
    // Empty data writes no segment at all. 70000 bytes become segments of 65532 and 4468 bytes
    // under one marker, which openJpeg joins again in file order.
    for (size_t at = 0; at < data.size(); at += kSegmentData) {
        const size_t n = std::min(kSegmentData, data.size() - at);
        out.push_back(0xFF);
        out.push_back(marker);
        put16(out, uint32_t(n + 2));
        out.insert(out.end(), data.begin() + long(at), data.begin() + long(at + n));
    }
}

Bytes valuesLe(const std::vector<uint16_t> &values)
{
    Bytes out(values.size() * 2);
    for (size_t i = 0; i < values.size(); ++i) {
        out[2 * i] = uint8_t(values[i]);
        out[2 * i + 1] = uint8_t(values[i] >> 8);
    }
    return out;
}

// End of the application segments that begin at `at`; npos-like size when they run past the end.
size_t skipApplicationSegments(const Bytes &file, size_t at)
{
    // The length counts its own two bytes but not the marker, so the next segment is 2 + length
    // further on. A length below 2 or past the end gives file.size() + 1, which callers must test
    // before they use the offset.
    while (at + 4 <= file.size() && file[at] == 0xFF && file[at + 1] >= 0xE0 && file[at + 1] <= 0xEF) {
        const size_t length = be16(&file[at + 2]);
        if (length < 2 || at + 2 + length > file.size())
            return file.size() + 1;
        at += 2 + length;
    }
    return at;
}

} // namespace

std::string pathExtension(const std::string &path)
{
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    std::string ext = path.substr(dot + 1);
    for (char &c : ext)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return ext;
}

Bytes buildExifBlock(const SnapshotExifRecord &r)
{
    // TIFF wants entries in ascending tag order, so a new tag must be pushed at its place in the
    // sequence. Null texts and fields of -1 leave their entry out.
    std::vector<Entry> entries;
    if (r.imageDescription)
        entries.push_back(ascii(270, r.imageDescription));
    if (r.make)
        entries.push_back(ascii(271, r.make));
    if (r.model)
        entries.push_back(ascii(272, r.model));
    if (r.orientation != -1)
        entries.push_back(shortValue(274, r.orientation));
    if (r.xResolution != -1)
        entries.push_back(rationals(282, {{uint32_t(r.xResolution ? r.xResolution : 96), 1}}));
    if (r.yResolution != -1)
        entries.push_back(rationals(283, {{uint32_t(r.yResolution ? r.yResolution : 96), 1}}));
    if (r.resolutionUnit != -1)
        entries.push_back(shortValue(296, r.resolutionUnit));
    if (r.software)
        entries.push_back(ascii(305, r.software));
    if (r.dateTime)
        entries.push_back(ascii(306, r.dateTime));
    // Written for each record, since openJpeg refuses a file without a known marker here with -5.
    entries.push_back(ascii(33432, "****"));

    std::vector<Entry> gps;
    const bool withGps = r.gpsValid > 0;
    if (withGps) {
        // The four zero bytes hold the place of the GPS block's offset, which is known only when
        // ifd0 has been built.
        entries.push_back(Entry{34853, 4, 1, Bytes(4, 0)});
        if (r.gpsVersion && std::strlen(r.gpsVersion) == 7) {
            const char *v = r.gpsVersion;
            gps.push_back(Entry{0, 1, 4, Bytes{uint8_t(v[0]), uint8_t(v[2]), uint8_t(v[4]), uint8_t(v[6])}});
        }
        if (r.latitudeRef) {
            gps.push_back(ascii(1, r.latitudeRef));
            gps.push_back(rationals(2, {{uint32_t(r.latitudeDegrees), 1},
                                        {uint32_t(r.latitudeMinutes), 1},
                                        tenThousandths(r.latitudeSeconds)}));
        }
        if (r.longitudeRef) {
            gps.push_back(ascii(3, r.longitudeRef));
            gps.push_back(rationals(4, {{uint32_t(r.longitudeDegrees), 1},
                                        {uint32_t(r.longitudeMinutes), 1},
                                        tenThousandths(r.longitudeSeconds)}));
        }
        if (r.altitudeRef >= 0) {
            gps.push_back(Entry{5, 1, 1, Bytes{uint8_t(r.altitudeRef)}});
            gps.push_back(rationals(6, {tenThousandths(r.altitude)}));
        }
    }
    Bytes ifd0 = ifdBytes(entries, 8);
    if (withGps) {
        // Offsets count from the TIFF header, whose 8 bytes come before ifd0. With 11 entries the
        // field to fill is at 2 + 10 * 12 + 8 = 130 in ifd0.
        const uint32_t gpsAt = 8 + uint32_t(ifd0.size());
        // The GPS entry is the last one: its value is the GPS block's offset.
        const size_t entryAt = 2 + (entries.size() - 1) * 12 + 8;
        ifd0[entryAt] = uint8_t(gpsAt >> 24);
        ifd0[entryAt + 1] = uint8_t(gpsAt >> 16);
        ifd0[entryAt + 2] = uint8_t(gpsAt >> 8);
        ifd0[entryAt + 3] = uint8_t(gpsAt);
        const Bytes block = ifdBytes(gps, gpsAt);
        ifd0.insert(ifd0.end(), block.begin(), block.end());
    }
    Bytes tiff = {'M', 'M', 0x00, 0x2A, 0, 0, 0, 8};
    tiff.insert(tiff.end(), ifd0.begin(), ifd0.end());
    Bytes out = {0xFF, 0xE1};
    put16(out, uint32_t(tiff.size() + 8));
    const char exif[6] = {'E', 'x', 'i', 'f', 0, 0};
    out.insert(out.end(), exif, exif + 6);
    out.insert(out.end(), tiff.begin(), tiff.end());
    return out;
}

// Reads objects back to back until the data ends, so a count in front must be skipped by the
// caller. When an object is broken, those read before it stay in out. An object with 2 points
// takes 124 + 16 = 140 bytes.
bool parseAnalysisObjects(const uint8_t *data, size_t length, std::vector<AnalyserItem> &out)
{
    out.clear();
    size_t at = 0;
    while (at < length) {
        if (length - at < kObjectFixed)
            return false;
        AnalyserItem item;
        std::memcpy(item.fixed.data(), data + at, kObjectFixed);
        int32_t points = 0;
        std::memcpy(&points, data + at + 120, 4);
        at += kObjectFixed;
        if (points < 0 || size_t(points) > (length - at) / 8)
            return false;
        item.points.resize(size_t(points));
        if (points > 0)
            std::memcpy(item.points.data(), data + at, size_t(points) * 8);
        at += size_t(points) * 8;
        out.push_back(std::move(item));
    }
    return out.size() <= 0xFFFF;
}

Bytes serialiseAnalysisObjects(const std::vector<AnalyserItem> &objects)
{
    Bytes out;
    if (objects.empty())
        return out;
    putLe16(out, uint32_t(objects.size()));
    // Bytes 120 to 123 of fixed go out as they are, and the parser steps by the point count in
    // them, so they must equal points.size().
    for (const AnalyserItem &o : objects) {
        out.insert(out.end(), o.fixed.begin(), o.fixed.end());
        const auto *p = reinterpret_cast<const uint8_t *>(o.points.data());
        out.insert(out.end(), p, p + o.points.size() * 8);
    }
    return out;
}

void removeRegularFile(const std::string &path)
{
    // lstat does not follow links, so a symbolic link, like a folder or a missing path, is left
    // alone.
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        std::remove(path.c_str());
}

// The bytes go to a temporary file beside the target, are synced and then take its name, so a
// failure before the rename leaves the old file as it was. The temporary file is removed on each
// failure after its creation, and TempRecord::closed is called once for it on either outcome.
bool replaceFile(const std::string &path, const Bytes &bytes)
{
    // A new file under a name no user picks: a file the user named "<path>.part" stays.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 4 && fd < 0; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fd = TempRecord::createBeside(path, temporary);
    }
    FILE *file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        if (fd >= 0) {
            ::close(fd);
            std::remove(temporary.c_str());
            TempRecord::closed(temporary);
        }
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // ok stands last so that each step runs after an earlier failure too; fclose must run to free
    // the descriptor. fsync comes before the rename so that the name does not get ahead of its
    // data.
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) {
        TempRecord::closed(temporary);
        return true;
    }
    std::remove(temporary.c_str());
    TempRecord::closed(temporary);
    return false;
}

// ---- SnapshotWriter -----------------------------------------------------------------------

int SnapshotWriter::writeExif(const SnapshotExifRecord &record, const char *path)
{
    // With a path, a JPEG on disk is edited; without one, the file held since openJpeg. -1 means
    // that it was not open or could not be read or written, -2 that it is empty, -3 that it is no
    // whole JPEG.
    Bytes file;
    std::string target;
    if (path) {
        target = path;
        if (!readFile(target, file))
            return -1;
        if (file.empty()) {
            state_ = -2;
            return -2;
        }
    } else {
        if (state_ <= 0)
            return -1;
        file = file_;
        target = path_;
    }
    if (file.size() < 5 || file[0] != 0xFF || file[1] != 0xD8 || file[file.size() - 2] != 0xFF
        || file[file.size() - 1] != 0xD9)
        return -3;
    // The leading application segments are dropped, measurement data included. For the open file,
    // what openJpeg put into sections_ is still there for save.
    const size_t picture = skipApplicationSegments(file, 2);
    if (picture > file.size())
        return -3;
    Bytes out = {0xFF, 0xD8};
    const Bytes exif = buildExifBlock(record);
    out.insert(out.end(), exif.begin(), exif.end());
    out.insert(out.end(), file.begin() + long(picture), file.end());
    if (!replaceFile(target, out))
        return -1;
    if (!path) {
        // The stored bytes have changed, so both offsets move with them; otherwise save would cut
        // file_ at the wrong places.
        file_ = out;
        exifEnd_ = 2 + exif.size();
        pictureAt_ = exifEnd_;
    }
    return 1;
}

// gps picks the map and ends the recursion: entries of the GPS block are stored before the test
// for tag 34853, so nesting stops at one level. False makes openJpeg return -4; an entry with an
// unknown type or an oversized count is only skipped.
bool SnapshotWriter::parseIfd(const uint8_t *tiff, size_t size, uint32_t offset, bool gps)
{
    if (offset < 8 || size < 2 || offset > size - 2)
        return false;
    const uint16_t count = be16(tiff + offset);
    if (size_t(offset) + 2 + size_t(count) * 12 > size)
        return false;
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t *e = tiff + offset + 2 + size_t(i) * 12;
        ExifTag tag;
        const uint16_t id = be16(e);
        tag.type = be16(e + 2);
        tag.count = be32(e + 4);
        const size_t unit = typeSize(tag.type);
        if (unit == 0 || tag.count > size / unit)
            continue;
        // The check above keeps this product within size. One SHORT takes 2 bytes and sits in the
        // entry at e + 8; 3 rationals take 24, and e + 8 holds their offset.
        const size_t bytes = unit * tag.count;
        if (bytes <= 4) {
            tag.value.assign(e + 8, e + 8 + bytes);
        } else {
            const uint32_t at = be32(e + 8);
            if (at > size || bytes > size - at)
                return false;
            tag.value.assign(tiff + at, tiff + at + bytes);
        }
        if (gps) {
            gpsTags_[id] = tag;
            continue;
        }
        const bool kept = id <= 6 || id == 270 || id == 271 || id == 272 || id == 274 || id == 282 || id == 283
                          || id == 296 || id == 305 || id == 306 || id == 33432 || id == 34853;
        if (!kept)
            continue;
        tags_[id] = tag;
        if (id == 34853 && tag.value.size() == 4 && !parseIfd(tiff, size, be32(tag.value.data()), true))
            return false;
    }
    return true;
}

int SnapshotWriter::openJpeg(const std::string &path)
{
    release();
    tags_.clear();
    gpsTags_.clear();
    Bytes file;
    if (!readFile(path, file))
        return state_ = -1;
    if (file.empty())
        return state_ = -2;
    if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8)
        return state_ = -3;
    static const uint8_t head[14] = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0x00, 0x2A, 0, 0, 0, 8};
    // Only big-endian TIFF data with its first IFD at offset 8 passes, which is the form
    // buildExifBlock writes.
    if (file.size() < 20 || file[2] != 0xFF || file[3] != 0xE1 || std::memcmp(&file[6], head, 14) != 0)
        return state_ = -4;
    const size_t segmentLength = be16(&file[4]);
    // 16 is 2 length bytes, 6 of Exif mark and 8 of TIFF header. For a length of 200 the TIFF data
    // is 192 bytes and the segment ends at offset 204.
    if (segmentLength < 16 || 4 + segmentLength > file.size())
        return state_ = -4;
    const uint8_t *tiff = &file[12];
    const size_t tiffSize = segmentLength - 8;
    if (!parseIfd(tiff, tiffSize, 8, false))
        return state_ = -4;
    const auto marker = tags_.find(33432);
    const bool radiometric = marker != tags_.end() && marker->second.value.size() >= 4
                             && (std::memcmp(marker->second.value.data(), "****", 4) == 0
                                 || std::memcmp(marker->second.value.data(), "QZIR", 4) == 0);
    if (!radiometric)
        return state_ = -5;

    exifEnd_ = 4 + segmentLength;
    size_t at = exifEnd_;
    std::map<uint8_t, Bytes> sections;
    while (at + 4 <= file.size() && file[at] == 0xFF && file[at + 1] >= 0xE0 && file[at + 1] <= 0xEF) {
        const size_t length = be16(&file[at + 2]);
        if (length < 2 || at + 2 + length > file.size())
            return state_ = -3;
        // Payloads with the same marker are joined in file order, which undoes the split in
        // appendSegments. A length of 10 gives 8 bytes.
        Bytes &section = sections[file[at + 1]];
        section.insert(section.end(), file.begin() + long(at + 4), file.begin() + long(at + 2 + length));
        at += 2 + length;
    }
    pictureAt_ = at;
    sections_.release();
    hasSections_ = false;
    for (const auto &s : sections) {
        const Bytes &data = s.second;
        switch (s.first) {
        case 0xE2:
            // Set for a segment of any size, though setParameterSection takes only 2236 bytes.
            // After a refusal the set has no record until setParameters, and save returns -3 till
            // then.
            hasSections_ = true;
            sections_.setParameterSection(data.data(), data.size());
            break;
        case 0xE3: sections_.setCurveBytes(data.data(), data.size()); break;
        case 0xE4: sections_.setY16Bytes(data.data(), data.size()); break;
        case 0xE6: sections_.customData() = data; break;
        case 0xE7:
            if (data.size() >= 2)
                parseAnalysisObjects(data.data() + 2, data.size() - 2, sections_.analysers());
            break;
        default: break;
        }
    }
    path_ = path;
    file_ = std::move(file);
    // 1 is an open file without further application segments, 2 one with them; the setters and
    // save test only for above 0.
    return state_ = sections.empty() ? 1 : 2;
}

bool SnapshotWriter::setParameters(const uint8_t *record)
{
    if (state_ <= 0 || !record)
        return false;
    // record must hold 2236 bytes. When no record is stored yet it is taken whole, which opens the
    // way for the other setters.
    sections_.mergeParameterRecord(record);
    hasSections_ = true;
    return true;
}

bool SnapshotWriter::setCurve(const uint16_t *values, size_t count)
{
    if (state_ <= 0 || !hasSections_)
        return false;
    return sections_.setCurveBytes(reinterpret_cast<const uint8_t *>(values), count * 2);
}

bool SnapshotWriter::setY16(const uint16_t *values, size_t count)
{
    if (state_ <= 0 || !hasSections_)
        return false;
    return sections_.setY16Bytes(reinterpret_cast<const uint8_t *>(values), count * 2);
}

bool SnapshotWriter::setAnalysisObjects(const std::vector<AnalyserItem> &objects)
{
    if (state_ <= 0 || !hasSections_)
        return false;
    sections_.analysers() = objects;
    return true;
}

int SnapshotWriter::save(const SnapshotExifRecord *record)
{
    // -1 means nothing is open, -2 no parameter section, -3 that parameters, curve or Y16 image
    // are absent, -4 that the write failed.
    if (state_ <= 0)
        return -1;
    if (!hasSections_)
        return -2;
    if (!sections_.complete())
        return -3;
    Bytes out = {0xFF, 0xD8};
    if (record) {
        const Bytes exif = buildExifBlock(*record);
        out.insert(out.end(), exif.begin(), exif.end());
    } else {
        out.insert(out.end(), file_.begin() + 2, file_.begin() + long(exifEnd_));
    }
    appendSegments(out, 0xE2, sections_.parameterSection());
    appendSegments(out, 0xE3, valuesLe(sections_.curve()));
    appendSegments(out, 0xE4, valuesLe(sections_.y16()));
    Bytes marks;
    if (!sections_.marks().empty()) {
        // A 16-bit count, then for each mark a 32-bit length and its bytes, numbers low byte
        // first. Without marks no segment is written.
        putLe16(marks, uint32_t(sections_.marks().size()));
        for (const Bytes &m : sections_.marks()) {
            const uint32_t n = uint32_t(m.size());
            for (int i = 0; i < 4; ++i)
                marks.push_back(uint8_t(n >> (8 * i)));
            marks.insert(marks.end(), m.begin(), m.end());
        }
    }
    appendSegments(out, 0xE5, marks);
    appendSegments(out, 0xE6, sections_.customData());
    appendSegments(out, 0xE7, serialiseAnalysisObjects(sections_.analysers()));
    // file_ is left as it was, so exifEnd_ and pictureAt_ still fit it and save can run again.
    out.insert(out.end(), file_.begin() + long(pictureAt_), file_.end());
    if (!replaceFile(path_, out))
        return -4;
    return 1;
}

void SnapshotWriter::release()
{
    file_.clear();
    file_.shrink_to_fit();
    sections_.release();
    hasSections_ = false;
    // A negative code outlives the release, so the reason of a failed open is kept.
    state_ = state_ > 0 ? 0 : state_;
}

} // namespace livestream
