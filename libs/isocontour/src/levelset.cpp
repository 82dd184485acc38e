/*
 * Splits a byte image into a region and its surroundings by evolving a float field whose sign
 * tells the side. The field starts as a raised rectangle, is advanced a fixed number of steps and
 * is then cut at zero. Each step first reduces the image to two weighted means, then rewrites the
 * field row by row through small row buffers that are reused between steps. Sharpening works on an
 * image alone and takes no part in the evolution.
 */
#include "levelset.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace isocontour {

namespace {

constexpr int kIterations = 20;
constexpr float kLambda = 1.0f;
constexpr float kNu = 65.025f;
constexpr float kMu = 1.0f;
constexpr float kTimeStep = 0.1f;
constexpr float kEpsilon = 1.0f;

// Replicated border: an index beyond either end is the end's own.
int clampIndex(int i, int n)
{
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

// Normalised absolute central differences of row r of phi.
void normalsOfRow(const std::vector<float> &phi, int w, int h, int r, float *nx, float *ny)
{
    const size_t W = size_t(w);
    const float *p = &phi[size_t(r) * W];
    const float *up = &phi[size_t(clampIndex(r - 1, h)) * W];
    const float *down = &phi[size_t(clampIndex(r + 1, h)) * W];
    const auto normal = [&](int c, int left, int right) {
        const float gx = std::fabs(p[right] - p[left]);
        const float gy = std::fabs(down[c] - up[c]);
        // The small constant keeps a flat spot from dividing 0 by 0; both components are 0 there.
        // Differences of 3 and 4 give 0.6 and 0.8.
        const float length = std::sqrt(gx * gx + gy * gy + 1e-10f);
        nx[c] = gx / length;
        ny[c] = gy / length;
    };
    normal(0, 0, clampIndex(1, w));
    if (w > 1)
        normal(w - 1, w - 2, w - 1);
    for (int c = 1; c + 1 < w; ++c)
        normal(c, c - 1, c + 1);
}

} // namespace

std::vector<uint8_t> sharpen(const std::vector<uint8_t> &image, int w, int h)
{
    // Starting from a copy keeps the border pixels and lets every pixel read unsharpened
    // neighbours. With w or h below 3 the copy is returned unchanged.
    std::vector<uint8_t> out(image);
    for (int r = 1; r + 1 < h; ++r) {
        const uint8_t *above = &image[size_t(r - 1) * size_t(w)];
        const uint8_t *row = &image[size_t(r) * size_t(w)];
        const uint8_t *below = &image[size_t(r + 1) * size_t(w)];
        uint8_t *dst = &out[size_t(r) * size_t(w)];
        for (int c = 1; c + 1 < w; ++c) {
            const int sum = above[c - 1] + above[c] + above[c + 1] + row[c - 1] + row[c + 1] + below[c - 1]
                + below[c] + below[c + 1];
            const float v = std::trunc(float(row[c]) * 2.0f - float(sum / 8) * 1.0f);
            dst[c] = uint8_t(v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v));
        }
    }
    return out;
}

std::vector<float> initialLevelSet(int w, int h)
{
    std::vector<float> phi(size_t(w) * size_t(h), -2.0f);
    // Columns 4 to w - 6 are filled, so w = 12 fills three. With w or h below 10 nothing is filled
    // and the field is -2 throughout.
    for (int r = 4; r <= h - 6; ++r)
        std::fill_n(&phi[size_t(r) * size_t(w) + 4], std::max(w - 9, 0), 2.0f);
    return phi;
}

void evolveStep(const std::vector<uint8_t> &image, int w, int h, std::vector<float> &phi, LevelSetWork &work)
{
    const size_t W = size_t(w);

    // Region means: sums over rows 1.. and columns 1.. only, the outer
    // denominator over every pixel.
    double sumH = 0.0;
    double sumHI = 0.0;
    double sumOutI = 0.0;
    for (int r = 1; r < h; ++r) {
        const float *p = &phi[size_t(r) * W];
        const uint8_t *in = &image[size_t(r) * W];
        for (int c = 1; c < w; ++c) {
            // A smooth inside weight between 0 and 1: 0.5 at phi = 0, about 0.85 at +2 and 0.15 at
            // -2, so a pixel counts towards both means.
            const float heaviside = 0.5f * (1.0f + 0.6366203f * std::atan(p[c] / kEpsilon));
            const float v = in[c];
            sumH += heaviside;
            sumHI += heaviside * v;
            sumOutI += (1.0f - heaviside) * v;
        }
    }
    // The tiny terms keep the divisors from being 0: with w or h of 1 the loop adds nothing and
    // both means come out as 0.
    const float c1 = float(sumHI / (sumH + 1e-10));
    const float c2 = float(sumOutI / (double(w) * double(h) - sumH + 1e-10));

    // Row by row, with phi updated in place: new row r needs the old rows
    // r - 1 .. r + 1 and the normals of those rows (each made of the old rows
    // around it), so the normals run one row ahead and new row r is held back
    // until new row r + 1 has been made.
    work.nx.resize(3 * W);
    work.ny.resize(3 * W);
    work.held.resize(2 * W);
    // Clamping comes before the modulo so that row -1 means row 0 and not a negative slot. Storing
    // row r + 1 overwrites row r - 2, which is no longer read.
    const auto nxRow = [&](int r) { return &work.nx[size_t(clampIndex(r, h) % 3) * W]; };
    const auto nyRow = [&](int r) { return &work.ny[size_t(clampIndex(r, h) % 3) * W]; };
    const auto heldRow = [&](int r) { return &work.held[size_t(r % 2) * W]; };

    normalsOfRow(phi, w, h, 0, nxRow(0), nyRow(0));
    for (int r = 0; r < h; ++r) {
        if (r + 1 < h)
            normalsOfRow(phi, w, h, r + 1, nxRow(r + 1), nyRow(r + 1));

        const float *pu = &phi[size_t(clampIndex(r - 1, h)) * W];
        const float *ph = &phi[size_t(r) * W];
        const float *pd = &phi[size_t(clampIndex(r + 1, h)) * W];
        const float *nxUp = nxRow(r - 1);
        const float *nxDown = nxRow(r + 1);
        const float *ny = nyRow(r);
        const uint8_t *in = &image[size_t(r) * W];
        // The new row goes to a side buffer because its own later pixels, and the next row, still
        // read the old values.
        float *out = heldRow(r);
        const auto update = [&](int c, int left, int right) {
            const float p = ph[c];
            const float curvature = std::fabs(ny[right] - ny[left]) + std::fabs(nxDown[c] - nxUp[c]);
            const float diagonal = pu[left] + pu[right] + pd[left] + pd[right];
            const float direct = pu[c] + pd[c] + ph[left] + ph[right];
            const float laplacian = 0.5f * (diagonal + 2.0f * direct - 12.0f * p);
            // Peaks at about 0.32 for phi = 0 and falls to about 0.06 at +2 or -2, so the terms it
            // scales act mostly near the boundary.
            const float dirac = (kEpsilon / 3.14159f) / (p * p + kEpsilon * kEpsilon);
            const float v = in[c];
            // Positive when the pixel is closer to the inside mean, which raises phi: with c1 =
            // 200, c2 = 100 and v = 180 it is 6400 - 400 = 6000.
            const float fit = (v - c2) * (v - c2) - (v - c1) * (v - c1);
            out[c] = p
                + kTimeStep
                    * (kMu * (laplacian - curvature) + kNu * dirac * curvature + kLambda * dirac * fit);
        };
        update(0, 0, clampIndex(1, w));
        if (w > 1)
            update(w - 1, w - 2, w - 1);
        for (int c = 1; c + 1 < w; ++c)
            update(c, c - 1, c + 1);

        // Old row r - 1 is read by nothing after new row r.
        if (r >= 1)
            std::copy_n(heldRow(r - 1), W, &phi[size_t(r - 1) * W]);
    }
    // The loop writes back row r - 1 only, so the last row is still held when it ends.
    std::copy_n(heldRow(h - 1), W, &phi[size_t(h - 1) * W]);
}

std::vector<uint8_t> segment(const std::vector<uint8_t> &image, int w, int h)
{
    std::vector<float> phi = initialLevelSet(w, h);
    LevelSetWork work;
    for (int i = 0; i < kIterations; ++i)
        evolveStep(image, w, h, phi, work);
    std::vector<uint8_t> mask(phi.size());
    for (size_t i = 0; i < phi.size(); ++i)
        mask[i] = phi[i] >= 0.0f ? 255 : 0;
    return mask;
}

} // namespace isocontour
