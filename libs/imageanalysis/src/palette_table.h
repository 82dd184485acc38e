// Gray images to BGRA through the palette family of a camera model.
#pragma once

#include <cstdint>

namespace ia {

class PaletteTable
{
public:
    static const PaletteTable& instance();

    // Family 0 to 7 of a camera model (substring tests in a fixed order).
    static int familyOf(const char* model);
    // 1024 bytes, or null for a family or index out of range.
    const unsigned char* palette(int family, int index) const;
    // Colours width x height gray values; nothing for null buffers, a size below 1 or an
    // index the family lacks.
    void convert(uint32_t* out, const unsigned char* gray, int width, int height, const char* model,
                 int index) const;
};

} // namespace ia
