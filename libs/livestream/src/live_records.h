// Plain records the live library shares with its caller and between its parts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace livestream {

#pragma pack(push, 1)
// Position of the camera: the flag, then latitude, longitude and altitude, seconds and
// altitude x 1000, references non-zero for south, west and below sea level.
struct GpsRecord
{
    int32_t gps_enable;
    int32_t latitude_ref;
    int32_t latitude_d;
    int32_t latitude_m;
    int32_t latitude_s;
    int32_t longitude_ref;
    int32_t longitude_d;
    int32_t longitude_m;
    int32_t longitude_s;
    int32_t altitude_ref;
    int32_t altitude;
};

// Replacements for measure words 2 to 6 while local parameters are enabled.
struct LocalParamRecord
{
    int32_t emissivity;  // x100
    int32_t word3;
    int32_t humidity;    // percent
    int32_t distance;    // x10
    int32_t reflected;   // x10
};

// The palette setting of a camera.
struct CameraPaletteInfo
{
    int32_t palette_id;
    int32_t palette_flag;
    int32_t hue;
    int32_t brightness;
    int32_t saturability;
};
#pragma pack(pop)
static_assert(sizeof(GpsRecord) == 44 && offsetof(GpsRecord, altitude) == 40, "GpsRecord");
static_assert(sizeof(LocalParamRecord) == 20 && offsetof(LocalParamRecord, reflected) == 16, "LocalParamRecord");
static_assert(sizeof(CameraPaletteInfo) == 20, "CameraPaletteInfo");

} // namespace livestream
