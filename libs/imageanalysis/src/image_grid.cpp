/*
 * Converts between the image record and a file made of a picture, a block of float temperatures
 * with JSON text, and a trailer. Reading parses the block, scales its floats to the record's
 * whole-number units, and applies the JSON text last. Writing reverses the scaling and refuses a
 * record whose temperature count does not fit its size. The helper that cuts the leading picture
 * out of a file also serves the protobuf images.
 */
#include "image_grid.h"

#include "float_block.h"
#include "grid_json.h"
#include "numeric.h"

#include <cstdio>
#include <cstring>

namespace ia {

namespace {

// The field is cleared first, so a shorter text ends in zeros. A text of 32 bytes or more leaves
// no closing zero, which is why buildFile reads these fields with an explicit limit of 32.
void putText32(char* field, const std::string& text)
{
    std::memset(field, 0, 32);
    std::memcpy(field, text.data(), std::min<size_t>(32, text.size()));
}

} // namespace

int IRImageGrid::readContent(const std::vector<uint8_t>& content)
{
    irimage::FloatBlockData b;
    if (content.size() < irimage::kFloatBlockTrailerSize
        || !irimage::parseFloatBlock(content.data(), content.size(), b, nullptr, false))
        return ErrorGridData;
    InfraredImageParam& p = param();
    p.attribute.headerWord = b.leadingWord;
    p.attribute.width = b.width;
    p.attribute.height = b.height;
    parseCaptureTime(p.attribute, b.captureTime);
    const size_t count = size_t(b.width) * b.height;
    freeBuffer(p.measureData.temperatures);
    p.measureData.temperatures.data =
        static_cast<float*>(duplicate(content.data() + b.temperatureOffset, count * sizeof(float)));
    // The count follows the pointer, so a failed duplication leaves an empty buffer and not a
    // count without data.
    p.measureData.temperatures.count = p.measureData.temperatures.data ? uint32_t(count) : 0;
    // The record keeps emissivity in hundredths and temperatures and distance in tenths. Digits
    // beyond that are cut off: 23.47 degrees become 234.
    p.measure.emissivity = truncToInt(b.emissivity * 100.0f);
    p.measure.ambientTemperature = truncToInt(b.ambient * 10.0f);
    p.attribute.lens = b.lensAngle;
    p.measure.distance = truncToInt(double(b.distance) * 10);
    p.measure.humidity = b.humidity;
    p.measure.reflectedTemperature = truncToInt(b.reflected * 10.0f);
    putText32(p.attribute.manufacturer, b.manufacturer);
    putText32(p.attribute.cameraModel, b.deviceName);
    putText32(p.attribute.serialNumber, b.serialNumber);
    p.gps.longitude = b.longitude;
    p.gps.latitude = b.latitude;
    p.gps.altitude = b.altitude;
    // Runs after the block's fields are stored, so whatever the JSON text sets replaces the value
    // from the block.
    parseGridJson(p, b.json);
    return OpenOk;
}

bool leadingPictureOf(const std::string& path, size_t trailerSize, std::vector<uint8_t>& picture)
{
    std::vector<uint8_t> content;
    if (path.empty() || !irimage::readWholeFile(path, content) || content.size() < trailerSize)
        return false;
    const int32_t length = irimage::readLe32(content.data() + content.size() - trailerSize);
    // The length is signed. Testing the lower bound first keeps a negative value from turning into
    // a huge one in the cast.
    if (length <= 2 || size_t(length) > content.size() - trailerSize)
        return false;
    picture.assign(content.begin(), content.begin() + length);
    return true;
}

bool IRImageGrid::ownLeadingPicture(std::vector<uint8_t>& picture) const
{
    return leadingPictureOf(path_, irimage::kFloatBlockTrailerSize, picture);
}

std::vector<uint8_t> IRImageGrid::buildFile(const std::vector<uint8_t>& picture)
{
    const InfraredImageParam& p = param();
    irimage::FloatBlockData b;
    b.leadingWord = p.attribute.headerWord;
    b.width = uint16_t(p.attribute.width);
    b.height = uint16_t(p.attribute.height);
    char time[64];
    std::snprintf(time, sizeof time, "%04d%02d%02d%02d%02d%02d", p.attribute.year, p.attribute.month,
                  p.attribute.day, p.attribute.hour, p.attribute.minute, p.attribute.second);
    // Reading expects the 14 digits of year to second without separators. A number wider than its
    // field makes the text longer, and only the first 14 characters are kept.
    b.captureTime.assign(time, std::min<size_t>(14, std::strlen(time)));
    // A temperature count other than width x height is refused.
    const ImageFloatBuffer& t = p.measureData.temperatures;
    // The block holds 16-bit sizes, so the count is also compared with the record's full values: a
    // width of 65546 narrows to 10 and would otherwise match 100 temperatures at height 10.
    if (!t.data || size_t(t.count) != size_t(b.width) * b.height || size_t(b.width) * b.height == 0
        || int64_t(t.count) != int64_t(p.attribute.width) * p.attribute.height)
        return {};
    // The block borrows the record's temperatures without copying them here.
    b.temperatureSource = t.data;
    b.emissivity = float(float(p.measure.emissivity) / 100.0);
    b.ambient = float(float(p.measure.ambientTemperature) / 10.0);
    b.lensAngle = uint8_t(p.attribute.lens);
    // The block gets whole units: 24 tenths are written as 2, which reads back from the block as
    // 20 tenths.
    b.distance = roundToInt(p.measure.distance / 10.0);
    b.humidity = uint8_t(p.measure.humidity);
    b.reflected = float(float(p.measure.reflectedTemperature) / 10.0);
    b.manufacturer = fieldText(p.attribute.manufacturer, 32);
    b.deviceName = fieldText(p.attribute.cameraModel, 32);
    b.serialNumber = fieldText(p.attribute.serialNumber, 32);
    b.longitude = p.gps.longitude;
    b.latitude = p.gps.latitude;
    b.altitude = truncToInt(p.gps.altitude);
    b.json = buildGridJson(p);
    return irimage::buildFloatBlockContent(picture.data(), picture.size(), b);
}

} // namespace ia
