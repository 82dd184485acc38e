/*
 * Converts an image into the int16 frame that a contour search reads, and picks one outline from
 * the statistics of its regions.
 */
#include "UI/ImageAnalyse/imagecontour.h"

#include "Common/Image/infraredimage.h"
#include "Common/ImageFiles/imagefilekinds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ImageContour {

int16_t centiDegrees(float celsius)
{
    const float v = std::trunc(celsius * 100.0f);
    // Tested before the cast, because converting a NaN to an integer is undefined. Otherwise 36.5
    // gives 3650, and 400 gives 40000, which is held at 32767.
    if (std::isnan(v))
        return 0;
    return int16_t(std::max(-32768.0f, std::min(32767.0f, v)));
}

bool frameOf(InfraredImage *image, std::vector<int16_t> &frame)
{
    const int width = image->getWidth();
    const int height = image->getHeight();
    if (width <= 0 || height <= 0)
        return false;
    const IMAGE_PARAMETERS param = image->getImageParam();
    const size_t blockSize =
        size_t(std::max(0, param.image_info.ir_width)) * size_t(std::max(0, param.image_info.ir_height));
    // The parameter block's frame, and never less than the image.
    const size_t n = std::max(blockSize, size_t(width) * size_t(height));
    // Sized up front because both getters below receive a bare pointer without a length.
    frame.assign(n, 0);
    if (image->getPictureKind() == ImageFileKinds::KindFloatBlock) {
        std::vector<float> temps(n);
        if (!image->getTemperatureData(temps.data()))
            return false;
        std::transform(temps.begin(), temps.end(), frame.begin(), centiDegrees);
        return true;
    }
    return image->getY16Data(reinterpret_cast<short *>(frame.data()));
}

size_t chooseOutline(const std::vector<ContourRegionStats> &stats, size_t outlineCount)
{
    int best = std::numeric_limits<int16_t>::min();
    size_t index = 0;
    for (size_t i = 0; i < stats.size(); ++i) {
        if (stats[i].maxInside > best) {
            best = stats[i].maxInside;
            index = i;
        }
    }
    // There may be more records than outlines: index 4 with 3 outlines falls back to 0. The result
    // is 0 for no outlines as well, so the caller must check for that before using it.
    return index < outlineCount ? index : 0;
}

} // namespace ImageContour
