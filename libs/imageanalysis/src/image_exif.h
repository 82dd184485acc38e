// Exif images (radiometric JPEGs: Exif segment, sections APP2 to APP9, JPEG body) and
// electric images (the same with a kept tail block closed by the float-block trailer).
#pragma once

#include "image_record.h"

namespace ia {

class IRImageExif : public IRImageBase
{
public:
    IRImageExif() : IRImageBase(KindExif) {}

protected:
    explicit IRImageExif(ImageKind kind) : IRImageBase(kind) {}
    int readContent(const std::vector<uint8_t>& content) override;
    bool ownLeadingPicture(std::vector<uint8_t>& picture) const override;
    std::vector<uint8_t> buildFile(const std::vector<uint8_t>& source) override;

private:
    std::vector<uint8_t> exifSegment_; // FF E1 ... kept from the first parse
};

class IRImageElectric : public IRImageExif
{
public:
    IRImageElectric() : IRImageExif(KindElectric) {}

protected:
    int readContent(const std::vector<uint8_t>& content) override;
    std::vector<uint8_t> buildFile(const std::vector<uint8_t>& source) override;

private:
    std::vector<uint8_t> tail_; // from the tail offset to the end, trailer included
};

// The APP1 segment written for an image that has none: a big-endian TIFF header and one
// entry, tag 33432 holding "QZIR".
std::vector<uint8_t> minimalExifSegment();

// Latitude, longitude and altitude of a GPS directory's rationals (a zero denominator
// gives 0 for that rational); false when the entries hold none of them.
struct GpsEntry
{
    uint16_t tag;
    const uint8_t* data;
    size_t size;
};
void gpsFromEntries(const std::vector<GpsEntry>& entries, ImageGPSParam& gps);

} // namespace ia
