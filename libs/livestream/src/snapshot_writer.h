// Turns the JPEG of a live snapshot into a radiometric JPEG: a big-endian Exif block with the
// radiometric marker (tag 33432 "****"), then the parameter section, curve, Y16 image and
// analysis objects as application segments APP2 to APP7, then the picture. Files are
// replaced through a temporary file in the same folder, never truncated in place.
#pragma once

#include "QLiveStream.h"
#include "section_records.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace livestream {

// The extension of a path (text after its last '.', behind the last separator), lower-cased.
std::string pathExtension(const std::string &path);

// The Exif block (0xFFE1 segment with its marker) built from a record.
Bytes buildExifBlock(const SnapshotExifRecord &record);

// Analysis-object records (124 bytes each, point count at 120, then the points as doubles)
// out of a caller's buffer; false when the buffer does not hold whole records.
bool parseAnalysisObjects(const uint8_t *data, size_t length, std::vector<AnalyserItem> &out);
// The same records with a leading 16-bit count, as files store them.
Bytes serialiseAnalysisObjects(const std::vector<AnalyserItem> &objects);

// Writes a file through a temporary file and a rename; false when any step failed (the old
// file is then as it was). Opening the temporary file is tried three more times 100 ms apart.
bool replaceFile(const std::string &path, const Bytes &bytes);

// Removes path only when it names a regular file: a failed write into a device (or a link
// to one) never takes the device away.
void removeRegularFile(const std::string &path);

class SnapshotWriter
{
public:
    struct ExifTag
    {
        uint16_t type = 0;
        uint32_t count = 0;
        Bytes value;
    };

    // 1; -1 the file cannot be read or written; -2 empty; -3 not a whole JPEG.
    int writeExif(const SnapshotExifRecord &record, const char *path);
    // The new state: -1 unreadable, -2 empty, -3 not a JPEG, -4 no valid big-endian Exif
    // block, -5 not radiometric, 1 opened without sections, 2 with sections.
    int openJpeg(const std::string &path);

    bool setParameters(const uint8_t *record); // 2236 bytes
    bool setCurve(const uint16_t *values, size_t count);
    bool setY16(const uint16_t *values, size_t count);
    bool setAnalysisObjects(const std::vector<AnalyserItem> &objects);

    // 1 written; -1 not opened; -2 no section set; -3 the set lacks parameters, curve or
    // image; -4 the file could not be written (it is left as it was).
    int save(const SnapshotExifRecord *record);
    void release();

    int state() const { return state_; }
    const std::map<uint16_t, ExifTag> &tags() const { return tags_; }
    const std::map<uint16_t, ExifTag> &gpsTags() const { return gpsTags_; }
    SnapshotSectionSet *sections() { return hasSections_ ? &sections_ : nullptr; }

private:
    bool parseIfd(const uint8_t *tiff, size_t tiffSize, uint32_t offset, bool gps);

    int state_ = 0;
    std::string path_;
    Bytes file_;
    size_t exifEnd_ = 0;    // end of the file's own Exif segment
    size_t pictureAt_ = 0;  // first marker behind the leading application segments
    std::map<uint16_t, ExifTag> tags_, gpsTags_;
    SnapshotSectionSet sections_;
    bool hasSections_ = false;
};

} // namespace livestream
