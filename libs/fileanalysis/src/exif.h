// The big-endian Exif block: parsing into a tag list and building anew.
#pragma once

#include "QFileAnalysis.h"
#include "byte_order.h"

#include <string>

namespace qfa {

struct ExifTagEntry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    bool inGpsDirectory = false;
    Bytes data;       // type size x count bytes, file order
    std::string text; // data up to its first NUL
};

using ExifTagList = std::vector<ExifTagEntry>;

constexpr uint16_t kTagMarker = 33432;
constexpr uint16_t kTagGpsPointer = 34853;

// Bytes 2..3 are FF E1 and bytes 6..19 are "Exif" 00 00 "MM" 00 2A 00 00 00 08.
bool hasExifHead(const Bytes& file);

// Tags of IFD0 kept by the reader, followed right behind the GPS pointer by
// the entries of the GPS directory. Entries whose data lies outside the TIFF
// data are dropped.
ExifTagList parseExifTags(const uint8_t* tiff, size_t tiffSize);

// An IFD0 marker tag holding "****" or "QZIR".
bool hasRadiometricMarker(const ExifTagList& tags);

// Fills the fields of the tags present; texts point into `tags`.
void fillExifInfo(const ExifTagList& tags, FileExifInfo& info, char (&gpsVersion)[8]);

// The values a copy writes: texts point into `info`'s texts.
SaveExifInfo saveInfoFromExif(const FileExifInfo& info);

// Record of a plain JPEG turned into a radiometric file by a frame export.
SaveExifInfo defaultSaveExifInfo();

// The whole APP1 segment (FF E1 ...). False when it would not fit in one segment.
bool buildExifSegment(const SaveExifInfo& info, Bytes& segment);

} // namespace qfa
