/*
 * Turns 8-bit gray pixels into 32-bit colour pixels with a palette chosen by camera model and
 * index. convert maps the model text to a family, fetches that family's palette and looks up each
 * pixel. Bad arguments or an unknown index leave the output untouched without reporting it.
 */
#include "palette_table.h"

#include "palette_data.h"

#include <cstring>
#include <initializer_list>

namespace ia {

const PaletteTable& PaletteTable::instance()
{
    static const PaletteTable table;
    return table;
}

namespace {

bool containsAny(const char* model, std::initializer_list<const char*> parts)
{
    for (const char* part : parts) {
        if (std::strstr(model, part))
            return true;
    }
    return false;
}

} // namespace

// Matching is by case-sensitive substring and the first hit wins, so the order of the tests
// matters: "NVX412M" also contains "VX412M" but gives 7, because "NVX" is tested earlier. A null
// or unmatched model gives 1.
int PaletteTable::familyOf(const char* model)
{
    if (!model)
        return 1;
    if (containsAny(model, {"B", "JO", "120*90-S"}))
        return 0;
    if (containsAny(model, {"NVX"}))
        return 7;
    if (containsAny(model, {"VX412M"}))
        return 6;
    if (containsAny(model, {"DQE", "VX429"}))
        return 5;
    if (containsAny(model, {"KA132"}))
        return 3;
    if (containsAny(model, {"HU132", "120*90-U", "120*90-R", "120*90-RZ", "120*90-E", "120*90-EZ", "120*90-04",
                            "120*90-04Z", "120*90-05", "120*90-05Z", "120*90-137", "120*90-139"}))
        return 4;
    if (containsAny(model, {"KAE412", "384*288-D", "384*288-DZ", "384*288-KAEZ", "KAE616", "640*480-KAEZ", "KAE627",
                            "640*480-D", "640*480-DZ", "640*480-KAEP", "KAE818", "640*480-KAPZ", "KAE818-Z",
                            "VX652AS", "VX1056-D", "VX1056-DZ"}))
        return 2;
    return 1;
}

const unsigned char* PaletteTable::palette(int family, int index) const
{
    if (family < 0 || family >= kFamilyCount || index < 0 || index >= kFamilyPaletteCounts[family])
        return nullptr;
    return kFamilyPalettes[family][index];
}

void PaletteTable::convert(uint32_t* out, const unsigned char* gray, int width, int height, const char* model,
                           int index) const
{
    if (!out || !gray || width < 1 || height < 1)
        return;
    const unsigned char* entries = palette(familyOf(model), index);
    if (!entries)
        return;
    uint32_t lut[256];
    // Copied because a byte table need not be aligned for uint32_t; the byte order in memory stays
    // the same. Gray 3 takes bytes 12 to 15.
    std::memcpy(lut, entries, sizeof lut);
    // Multiplied in 64 bits, as 65536 by 65536 would overflow an int before the limit could be
    // tested.
    const int64_t n = int64_t(width) * height;
    if (n > INT32_MAX)
        return;
    for (int64_t i = 0; i < n; ++i)
        out[i] = lut[gray[i]];
}

} // namespace ia
