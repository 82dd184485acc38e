/*
 * Checks the arguments, fits the registration, and runs the fusion in Y, U and V before converting
 * back to RGB.
 */
#include "ImageBlend.h"

#include "fusion.h"
#include "registration.h"
#include "yuv.h"

extern "C" {

void ImageBlend(uint8_t *destination, const uint8_t *visible, int visibleHeight, int visibleWidth,
                const uint8_t *infrared, int infraredHeight, int infraredWidth,
                RegistrationPointSet visiblePoints, RegistrationPointSet infraredPoints, int blend)
{
    using namespace imageblend;
    if (!destination || !visible || !infrared || visibleHeight <= 0 || visibleWidth <= 0
        || infraredHeight <= 0 || infraredWidth <= 0)
        return;

    const Matrix3 transform = visibleToInfrared(visiblePoints, infraredPoints);
    Yuv420 fused = toYuv420(infrared, infraredWidth, infraredHeight);
    const std::vector<uint8_t> layer =
        registeredLuminance(toLuminance(visible, visibleWidth, visibleHeight), visibleWidth, visibleHeight,
                            transform, infraredWidth, infraredHeight);
    // An all-zero layer from a failed registration gives detail 0 here, so no separate failure
    // path is needed; inner pixels still pass the clamp to 16..235.
    addDetail(fused, layer, uint8_t(blend & 0xFF));
    toRgb(fused, destination);
}
}
