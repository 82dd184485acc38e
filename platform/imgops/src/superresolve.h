#pragma once

// The enlargement model of imgops (see imgops.h), one template for 8-bit images and 16-bit planes.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace imgops {

// Bicubic weights (a = -0.75) at the distances 0.25, 0.75, 1.25 and 1.75.
constexpr float kW025 = 0.87890625f;
constexpr float kW075 = 0.26171875f;
constexpr float kW125 = -0.10546875f;
constexpr float kW175 = -0.03515625f;

inline int clampIndex(int i, int n)
{
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

// Range of every pixel's 3 x 3 neighbourhood.
template <typename T>
void neighbourhoodRange(const T *src, T *lo, T *hi, T *tmpLo, T *tmpHi, int w, int h)
{
    for (int y = 0; y < h; ++y) {
        const T *row = src + std::size_t(y) * std::size_t(w);
        T *a = tmpLo + std::size_t(y) * std::size_t(w);
        T *b = tmpHi + std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x) {
            const T l = row[clampIndex(x - 1, w)];
            const T r = row[clampIndex(x + 1, w)];
            a[x] = std::min(std::min(l, r), row[x]);
            b[x] = std::max(std::max(l, r), row[x]);
        }
    }
    for (int y = 0; y < h; ++y) {
        const std::size_t up = std::size_t(clampIndex(y - 1, h)) * std::size_t(w);
        const std::size_t at = std::size_t(y) * std::size_t(w);
        const std::size_t down = std::size_t(clampIndex(y + 1, h)) * std::size_t(w);
        for (int x = 0; x < w; ++x) {
            lo[at + std::size_t(x)] = std::min(std::min(tmpLo[up + std::size_t(x)], tmpLo[down + std::size_t(x)]),
                                               tmpLo[at + std::size_t(x)]);
            hi[at + std::size_t(x)] = std::max(std::max(tmpHi[up + std::size_t(x)], tmpHi[down + std::size_t(x)]),
                                               tmpHi[at + std::size_t(x)]);
        }
    }
}

// Lines of a w x h plane enlarged to 2w columns (h x 2w).
inline void enlargeLines(const float *src, float *wide, int w, int h)
{
    for (int y = 0; y < h; ++y) {
        const float *row = src + std::size_t(y) * std::size_t(w);
        float *line = wide + std::size_t(y) * std::size_t(2 * w);
        auto at = [row, w](int x) { return row[clampIndex(x, w)]; };
        auto both = [&](int x, float m2, float m1, float c, float p1, float p2) {
            line[2 * x] = kW175 * m2 + kW075 * m1 + kW025 * c + kW125 * p1;
            line[2 * x + 1] = kW125 * m1 + kW025 * c + kW075 * p1 + kW175 * p2;
        };
        for (int x = 0; x < std::min(2, w); ++x)
            both(x, at(x - 2), at(x - 1), row[x], at(x + 1), at(x + 2));
        for (int x = 2; x < w - 2; ++x)
            both(x, row[x - 2], row[x - 1], row[x], row[x + 1], row[x + 2]);
        for (int x = std::max(2, w - 2); x < w; ++x)
            both(x, at(x - 2), at(x - 1), row[x], at(x + 1), at(x + 2));
    }
}

// estimate (2w x 2h) += the columns of wide (h x 2w) enlarged to 2h rows (with first, estimate
// is set instead), every value clamped into its source pixel's range lo..hi (w x h); with out,
// the values are rounded into out instead of being kept.
template <typename T>
void addEnlargedColumns(const float *wide, float *estimate, const float *lo, const float *hi, int w, int h, T *out,
                        bool first)
{
    const int ow = 2 * w;
    std::unique_ptr<float[]> ranges(new float[2 * std::size_t(ow)]);
    float *rowLo = ranges.get();
    float *rowHi = rowLo + ow;
    for (int y = 0; y < h; ++y) {
        const float *m2 = wide + std::size_t(clampIndex(y - 2, h)) * std::size_t(ow);
        const float *m1 = wide + std::size_t(clampIndex(y - 1, h)) * std::size_t(ow);
        const float *c = wide + std::size_t(y) * std::size_t(ow);
        const float *p1 = wide + std::size_t(clampIndex(y + 1, h)) * std::size_t(ow);
        const float *p2 = wide + std::size_t(clampIndex(y + 2, h)) * std::size_t(ow);
        const float *srcLo = lo + std::size_t(y) * std::size_t(w);
        const float *srcHi = hi + std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x) {
            rowLo[2 * x] = rowLo[2 * x + 1] = srcLo[x];
            rowHi[2 * x] = rowHi[2 * x + 1] = srcHi[x];
        }
        for (int half = 0; half < 2; ++half) {
            const std::size_t at = std::size_t(2 * y + half) * std::size_t(ow);
            float *e = estimate + at;
            // Taps of the even row (y - 0.25) or the odd row (y + 0.25).
            const float *r0 = half == 0 ? m2 : m1;
            const float *r1 = half == 0 ? m1 : c;
            const float *r2 = half == 0 ? c : p1;
            const float *r3 = half == 0 ? p1 : p2;
            const float k0 = half == 0 ? kW175 : kW125;
            const float k1 = half == 0 ? kW075 : kW025;
            const float k2 = half == 0 ? kW025 : kW075;
            const float k3 = half == 0 ? kW125 : kW175;
            if (first) {
                for (int x = 0; x < ow; ++x) {
                    const float v = k0 * r0[x] + k1 * r1[x] + k2 * r2[x] + k3 * r3[x];
                    e[x] = std::min(std::max(v, rowLo[x]), rowHi[x]);
                }
            } else if (out) {
                T *o = out + at;
                for (int x = 0; x < ow; ++x) {
                    float v = e[x] + (k0 * r0[x] + k1 * r1[x] + k2 * r2[x] + k3 * r3[x]);
                    v = std::min(std::max(v, rowLo[x]), rowHi[x]);
                    o[x] = T(v + (v >= 0.0f ? 0.5f : -0.5f));
                }
            } else {
                for (int x = 0; x < ow; ++x) {
                    const float v = e[x] + (k0 * r0[x] + k1 * r1[x] + k2 * r2[x] + k3 * r3[x]);
                    e[x] = std::min(std::max(v, rowLo[x]), rowHi[x]);
                }
            }
        }
    }
}

// 0, or -1 (null pointer, size below 1, size too large), -2 (scale not 2.0); nothing is
// written unless the result is 0. Throws nothing: memory that cannot be had gives -1.
template <typename T>
int superResolve(const T *in, T *out, int w, int h, float scale)
{
    if (!in || !out || w < 1 || h < 1)
        return -1;
    if (scale != 2.0f)
        return -2;
    if (w > INT_MAX / 2 || h > INT_MAX / 2
        || std::size_t(w) * std::size_t(h) > std::numeric_limits<std::size_t>::max() / 64)
        return -1;
    const std::size_t n = std::size_t(w) * std::size_t(h);
    const std::size_t ow = std::size_t(2 * w);
    try {
        // One block for every plane, left uninitialised: each is written before it is read.
        std::unique_ptr<float[]> block(new float[11 * n]);
        float *s = block.get();
        float *d = s + n;
        float *wide = d + n;
        float *estimate = wide + 2 * n;
        float *lo = estimate + 4 * n;
        float *hi = lo + n;
        {
            std::unique_ptr<T[]> ranges(new T[4 * n]);
            T *rlo = ranges.get();
            neighbourhoodRange(in, rlo, rlo + n, rlo + 2 * n, rlo + 3 * n, w, h);
            for (std::size_t i = 0; i < n; ++i) {
                s[i] = float(in[i]);
                lo[i] = float(rlo[i]);
                hi[i] = float(rlo[n + i]);
            }
        }
        // The bicubic enlargement, clamped.
        enlargeLines(s, wide, w, h);
        addEnlargedColumns<T>(wide, estimate, lo, hi, w, h, nullptr, true);
        // Two back-projection passes; the second rounds into out.
        for (int pass = 0; pass < 2; ++pass) {
            for (int y = 0; y < h; ++y) {
                const float *a = estimate + std::size_t(2 * y) * ow;
                const float *b = a + ow;
                for (int x = 0; x < w; ++x) {
                    const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
                    const float box = (a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1]) * 0.25f;
                    d[i] = s[i] - box;
                }
            }
            enlargeLines(d, wide, w, h);
            addEnlargedColumns<T>(wide, estimate, lo, hi, w, h, pass == 1 ? out : nullptr, false);
        }
    } catch (const std::bad_alloc &) {
        return -1;
    }
    return 0;
}

} // namespace imgops
