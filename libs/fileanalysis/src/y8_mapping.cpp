/*
 * Turns frames of 16-bit values into 8-bit images. The model name is first reduced to a mapping
 * kind by one of two functions, which test the same groups in a different order. mapFrame()
 * converts the temperature limits to raw values in manual mode, runs the mapping for the kind, and
 * in automatic mode converts the range back to temperatures. For automatic engine frames it calls
 * mapDetailPath(), which configures one shared context, copies the frame in, runs it and copies
 * the result out. enlargeTwice() stands apart and works on 8-bit images.
 */
#include "y8_mapping.h"

#include "measurement.h"

#include "base_measure.h"
#include "detail_mapping.h"
#include "range_mapping.h"
#include "y16_enhancer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qfa {

namespace {

const char* const kFixedCutModels[] = {
    "KAE616",       "KAE627",       "KAE412",       "VX652AS",      "384*288-D",  "384*288-DZ",
    "640*480-D",    "640*480-DZ",   "384*288-KAEZ", "640*480-KAEZ", "640*480-KAEP", "640*480-KAPZ",
    "KAE818",       "KAE818-Z",     "VX1056-D",     "VX1056-DZ",    "OWa396G",    "OWa268G",
};

// The whole name must match, case included: VX1056-D is in the list, but VX1056 is not.
bool fixedCut(const std::string& model)
{
    return std::find_if(std::begin(kFixedCutModels), std::end(kFixedCutModels),
                        [&](const char* m) { return model == m; }) != std::end(kFixedCutModels);
}

// A name shorter than two characters compares as different and does not throw, since position 0 is
// valid even in an empty string.
bool vxSeries(const std::string& model) { return model.compare(0, 2, "VX") == 0; }
bool fta412(const std::string& model) { return model == "FTA412" || model == "FTA412-D"; }

// The engine context, kept between calls so that frames do not allocate; every run starts
// with init(), so nothing carries over. Used under the library lock.
Y16Enhancer& detailContext()
{
    static Y16Enhancer context;
    return context;
}

} // namespace

// The exact names are tested before the VX prefix, so VX652AS, VX1056-D and VX1056-DZ get FixedCut
// here and other VX names get FractionalCut.
MappingKind fileMappingKind(const std::string& model)
{
    if (fixedCut(model))
        return MappingKind::FixedCut;
    if (vxSeries(model))
        return MappingKind::FractionalCut;
    if (fta412(model))
        return MappingKind::Wrapped;
    return MappingKind::Engine;
}

// The VX prefix is tested first here, so the listed VX names get FractionalCut: VX652AS has a
// different mapping in a record than in a file. The order of the tests matters in both functions.
MappingKind recordMappingKind(const std::string& model)
{
    if (vxSeries(model))
        return MappingKind::FractionalCut;
    if (fixedCut(model))
        return MappingKind::FixedCut;
    if (fta412(model))
        return MappingKind::Wrapped;
    return MappingKind::Engine;
}

bool configureDetailPath(Y16Enhancer& c, int32_t width, int32_t height)
{
    // init() must come before the settings, because it resets the context and would discard them.
    c.init(width, height, 1.0f);
    if (c.width != width || c.height != height || width < 1 || height < 1)
        return false;
    c.setNucEnabled(0);
    c.setTemporalDenoiseEnabled(0);
    c.setSpatialDenoiseEnabled(0);
    c.setColumnStripeEnabled(0);
    c.setRowStripeEnabled(0);
    c.setBadPixelEnabled(0);
    c.setRotateEnabled(0);
    c.setColourEnabled(0);
    c.setMappingMode(2);
    c.setMappingCentre(72);

    c.detail.enabled = 1;
    c.detail.gain = 0;
    c.detail.blurDetail = 1;
    rangeWeightTable(c.detailRangeTable, 512, 15, 0.01);
    gaussianKernel(c.detailKernel, 3, 15, 0.01f);

    c.mapping.tailPerMille = 2;
    c.mapping.linearSpan = 255;
    c.mapping.minRange = 128;
    c.mapping.clampToTails = 1;
    c.linearState.gainCap = 8;
    c.mapping.equalisedMaxSpan = 255;
    c.mapping.equalisedClip = 32;
    c.mapping.equalisedCentre = 72;
    // Linear weight: 1.0 up to a range of 100, then from 0.999 at 101 down to 0.8 at 300.
    c.mapping.blendLinearUpTo = 80;
    c.mapping.blendMiddle = 1.0f;
    c.mapping.blendBase = 0.8f;
    c.mapping.blendSlope = 0.2f;

    c.contrastEnabled = 1;
    c.contrast = 128;
    c.brightness = 128;
    return true;
}

void mapDetailPath(const int16_t* y16, int32_t width, int32_t height, uint8_t* out)
{
    Y16Enhancer& c = detailContext();
    // On failure out is left untouched.
    if (!configureDetailPath(c, width, height))
        return;
    const size_t n = size_t(width) * size_t(height);
    std::copy(y16, y16 + n, c.input.y16.begin());
    c.process();
    // The copy is held to the smallest of the engine's pixel count, its buffer and the frame. A
    // negative pixel count is raised to 0 first, as the cast would turn it into a huge size.
    const size_t bytes = std::min({size_t(std::max(c.output.pixels, 0)), c.output.y8.size(), n});
    std::copy(c.output.y8.begin(), c.output.y8.begin() + std::ptrdiff_t(bytes), out);
}

void mapFrame(MappingKind kind, baseMeasure& measure, RangeHistogram& histogram, const uint8_t* measurePart,
              const int16_t* y16, int32_t width, int32_t height, uint8_t* out, float* maxTemperature,
              float* minTemperature, bool autoRange)
{
    const Environment env = storedEnvironment(measurePart);
    int16_t high = 0;
    int16_t low = 0;
    // In manual mode the two temperatures are only read; in automatic mode they are only written,
    // at the end.
    if (!autoRange) {
        high = measure.tempToY16Reverse(*maxTemperature, env.emissivity, env.distance, env.humidity, env.reflected);
        low = measure.tempToY16(*minTemperature, env.emissivity, env.distance, env.humidity, env.reflected);
    }
    switch (kind) {
    case MappingKind::FixedCut:
        mapY16FixedTailLinear(histogram, y16, out, width, height, high, low, autoRange, true);
        break;
    case MappingKind::FractionalCut:
        mapY16PercentileLinear(histogram, y16, out, width, height, high, low, autoRange);
        break;
    case MappingKind::Wrapped:
        mapY16MeanCentred(histogram, y16, out, width, height, high, low, autoRange);
        break;
    case MappingKind::Engine: {
        const size_t n = size_t(width) * size_t(height);
        // The reported range is the plain minimum and maximum of the frame, while the image uses
        // the tail limits set in configureDetailPath(). The frame needs at least one pixel, as
        // both iterators are dereferenced.
        if (autoRange) {
            const auto range = std::minmax_element(y16, y16 + n);
            low = *range.first;
            high = *range.second;
            mapDetailPath(y16, width, height, out);
        } else if (int32_t(high) - int32_t(low) < 1) {
            // An empty or inverted range, such as high 500 and low 500, gives an all-zero image,
            // so the stretch below always has a span of at least 1.
            std::memset(out, 0, n);
        } else {
            stretchManualRange(out, y16, width, height, high, low);
        }
        break;
    }
    }
    if (autoRange) {
        *maxTemperature = measure.y16ToTemp(high, env.emissivity, env.distance, env.humidity, env.reflected);
        *minTemperature = measure.y16ToTemp(low, env.emissivity, env.distance, env.humidity, env.reflected);
    }
}

// Source pixel (i, j) lands at row 2i + 1, column 2j + 1, and the places between are averaged from
// neighbours. A single row of 10 20 becomes two rows of 10 10 15 20.
void enlargeTwice(const uint8_t* in, int32_t width, int32_t height, uint8_t* out)
{
    const size_t w = size_t(width);
    const size_t h = size_t(height);
    const size_t ow = 2 * w;
    // The separate buffer is what allows out to be in: direct writes would overwrite source pixels
    // still to be read.
    std::vector<uint8_t> scratch(ow * 2 * h);
    auto s = [&](size_t i, size_t j) { return int32_t(in[i * w + j]); };
    auto at = [&](size_t r, size_t c) -> uint8_t& { return scratch[r * ow + c]; };
    for (size_t i = 0; i < h; ++i) {
        for (size_t j = 0; j < w; ++j) {
            at(2 * i + 1, 2 * j + 1) = uint8_t(s(i, j));
            // Each term is shifted before the sum and loses its low bit: 5 and 7 give 2 + 3 = 5.
            // With four terms of 255 the result is 4 * 63 = 252.
            if (j > 0)
                at(2 * i + 1, 2 * j) = uint8_t((s(i, j - 1) >> 1) + (s(i, j) >> 1));
            if (i > 0) {
                at(2 * i, 2 * j + 1) = uint8_t((s(i - 1, j) >> 1) + (s(i, j) >> 1));
                if (j > 0)
                    at(2 * i, 2 * j) = uint8_t((s(i - 1, j - 1) >> 2) + (s(i, j - 1) >> 2) + (s(i - 1, j) >> 2) +
                                               (s(i, j) >> 2));
            } else {
                at(0, 2 * j + 1) = uint8_t(s(0, j));
                if (j > 0)
                    at(0, 2 * j) = uint8_t((s(0, j - 1) >> 1) + (s(0, j) >> 1));
            }
        }
    }
    // The loop above skips column 0, which has no left neighbour. Rows 2i and 2i + 1 both take the
    // first pixel of source row i, with no averaging between rows.
    for (size_t r = 0; r < 2 * h; ++r)
        at(r, 0) = uint8_t(s(r / 2, 0));
    std::copy(scratch.begin(), scratch.end(), out);
}

} // namespace qfa
