// Grid images: a JPEG picture, the float temperature block with its JSON text, the trailer.
#pragma once

#include "image_record.h"

namespace ia {

class IRImageGrid : public IRImageBase
{
public:
    IRImageGrid() : IRImageBase(KindGrid) {}

protected:
    int readContent(const std::vector<uint8_t>& content) override;
    bool ownLeadingPicture(std::vector<uint8_t>& picture) const override;
    std::vector<uint8_t> buildFile(const std::vector<uint8_t>& picture) override;
};

// The first L bytes of a file whose trailer of trailerSize bytes starts with the int32 L;
// false when the file does not read or L is 2 or less or past the trailer.
bool leadingPictureOf(const std::string& path, size_t trailerSize, std::vector<uint8_t>& picture);

} // namespace ia
