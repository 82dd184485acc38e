/*
 * Recolours decoded pictures through three 256-entry tables, each indexed by the pixel's luma.
 * Installing or removing tables and recolouring take the same lock, so a picture is never drawn
 * from half-copied tables. The frame then borrows the working planes, which the next recolouring
 * overwrites and removal frees.
 */
#include "yuv_palette.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <cstring>

namespace livestream {

void YuvPalette::set(const uint8_t *y, const uint8_t *u, const uint8_t *v, int length)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (length == 256 && y && u && v) {
        std::memcpy(y_.data(), y, 256);
        std::memcpy(u_.data(), u, 256);
        std::memcpy(v_.data(), v, 256);
        installed_ = true;
    } else if (length == 0) {
        installed_ = false;
        yPlane_ = std::vector<uint8_t>();
        uPlane_ = std::vector<uint8_t>();
        vPlane_ = std::vector<uint8_t>();
    }
}

bool YuvPalette::installed() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return installed_;
}

void YuvPalette::apply(AVFrame *frame)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (!installed_ || !frame || !frame->data[0] || frame->linesize[0] <= 0)
        return;
    const int width = frame->width, height = frame->height;
    const size_t line = size_t(frame->linesize[0]);
    const size_t chromaLine = line / 2;
    const size_t ySize = line * size_t(height);
    if (yPlane_.size() != ySize) {
        yPlane_.assign(ySize, 0);
        uPlane_.assign(ySize / 4 + chromaLine, 128);
        vPlane_.assign(ySize / 4 + chromaLine, 128);
    }
    for (int r = 0; r < height; ++r) {
        const uint8_t *src = frame->data[0] + size_t(r) * line;
        uint8_t *dst = yPlane_.data() + size_t(r) * line;
        uint8_t *u = uPlane_.data() + size_t(r / 2) * chromaLine;
        uint8_t *v = vPlane_.data() + size_t(r / 2) * chromaLine;
        for (int x = 0; x < width; ++x) {
            const uint8_t value = src[x];
            dst[x] = y_[value];
            // The top-left pixel of each 2x2 block picks its chroma: x = 6, r = 4 fills entry 3 of
            // row 2.
            if ((r & 1) == 0 && (x & 1) == 0) {
                u[x / 2] = u_[value];
                v[x / 2] = v_[value];
            }
        }
    }
    // linesize[0] stays valid because the Y plane keeps the source stride.
    frame->data[0] = yPlane_.data();
    frame->data[1] = uPlane_.data();
    frame->data[2] = vPlane_.data();
    frame->linesize[1] = int(chromaLine);
    frame->linesize[2] = int(chromaLine);
}

} // namespace livestream
