/*
 * Builds synthetic thermal scenes and stores them through the library's writer, and sets up
 * converter objects outside the library so a test can compare both answers. A 524-byte measure
 * record, a curve and a Y16 frame go into the JPEG writer; the converter instead takes the
 * 652-byte measure part, either read back from an opened file or extended from the record here.
 * Both sides must get the same model name and curve, or the comparison means nothing.
 */
#include "measure_fixture.h"

#include "base_measure.h"
#include "curve_converters.h"
#include "mozel_nvx_measure.h"
#include "owa396g_measure.h"

#include <cstring>
#include <stdexcept>

namespace fixture {

// The index counts 4-byte words, so word 126 lands at byte 504. Nothing checks the bounds: in a
// 524-byte record the last usable word is 130.
void setWord(Bytes& measure, size_t word, int32_t value) { std::memcpy(measure.data() + 4 * word, &value, 4); }

Bytes measureRecord(const MeasureSpec& s)
{
    Bytes m(524, 0);
    setWord(m, 0, s.width);
    setWord(m, 1, s.height);
    setWord(m, 2, s.emissivity);
    setWord(m, 4, s.humidity);
    setWord(m, 5, s.distance);
    setWord(m, 6, s.reflected);
    setWord(m, 9, s.reflected);
    setWord(m, 10, -201);
    setWord(m, 13, 10);
    return m;
}

std::vector<uint16_t> tenthsCurve()
{
    // Negative entries are kept as their 16-bit two's complement pattern: index 0 holds -200 as
    // 65336, index 250 holds 50, and the last one 1799.
    std::vector<uint16_t> curve(2000);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = uint16_t(int16_t(-200 + int(i)));
    return curve;
}

std::vector<uint16_t> sceneFrame(int width, int height, int frame, bool withInvalid)
{
    std::vector<uint16_t> y16(size_t(width) * size_t(height));
    // The spot moves three columns per frame and wraps at the width: with 32 columns, frame 4 is
    // centred on column 12 and frame 11 on column 1.
    const int hx = (frame * 3) % width;
    const int hy = height / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int v = 1500 + 20 * x + 7 * y + frame;
            const int d2 = (x - hx) * (x - hx) + (y - hy) * (y - hy);
            // The bump falls from 2500 at the centre to 550 at squared distance 13, the largest
            // sum of two squares below 16.
            if (d2 < 16)
                v += 2500 - 150 * d2;
            y16[size_t(y) * size_t(width) + size_t(x)] = uint16_t(v);
        }
    }
    if (withInvalid) {
        // Starting at 5 leaves index 0 valid; 0x8000 is kInvalid when read as signed.
        for (size_t i = 5; i < y16.size(); i += 5)
            y16[i] = 0x8000;
    }
    return y16;
}

Bytes imageRecord(const std::string& model)
{
    Bytes image(1500, 0);
    // A name of 12 or more characters fills the field with no terminating zero.
    std::memcpy(image.data(), model.data(), std::min<size_t>(model.size(), 12));
    return image;
}

Bytes plainJpeg() { return testjpeg::jpegFile({}, {}); }

void writeRadiometric(const std::string& path, const std::string& model, const Bytes& measure,
                      const std::vector<uint16_t>& curve, const std::vector<uint16_t>& y16)
{
    // The JPEG has to be on disk first, because the writer call below gets only its path and no
    // picture data.
    testjpeg::writeFile(path, plainJpeg());
    SaveExifInfo exif{};
    exif.orientation = 1;
    exif.xResolution = 72;
    exif.yResolution = 72;
    exif.resolutionUnit = 2;
    exif.altitudeRef = -1;
    const Bytes image = imageRecord(model);
    const int result = saveFileWithExifAndMeasureInfo(
        path.c_str(), &exif, image.data(), measure.data(), curve.data(), uint32_t(curve.size()), y16.data(),
        uint32_t(y16.size()), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);
    if (result != 1)
        throw std::runtime_error("the radiometric writer failed");
}

RecordHeaderInfo recordHeader(const std::string& model, int width, int height)
{
    RecordHeaderInfo h{};
    std::memcpy(h.deviceType, model.data(), std::min<size_t>(model.size(), 12));
    h.frameRate = 25;
    h.width = width;
    h.height = height;
    h.paletteIndex = 3;
    h.displayMax = 450;
    h.displayMin = 120;
    h.year = 2024;
    h.month = 5;
    h.day = 17;
    h.hour = 9;
    h.minute = 41;
    h.second = 7;
    for (size_t i = 0; i < sizeof h.reserved; ++i)
        h.reserved[i] = uint8_t(i * 7);
    return h;
}

std::unique_ptr<baseMeasure> directConverter(const std::string& model, const uint8_t* measurePart,
                                             const std::vector<uint16_t>& curve)
{
    // Names must match exactly, including case.
    std::unique_ptr<baseMeasure> m;
    if (model == "384*288-D" || model == "KAE412")
        m = std::make_unique<NVX412Measure>();
    else if (model == "KAE616" || model == "VX652AS")
        m = std::make_unique<NVX652Measure>();
    else if (model == "OWa396G")
        m = std::make_unique<OWa396GMeasure>();
    else if (model == "MOZEL")
        m = std::make_unique<MozelMeasure>();
    else if (model == "VX412" || model == "VX652T")
        m = std::make_unique<VX412Measure>();
    else if (model == "WN652NH")
        m = std::make_unique<WN652NHMeasure>();
    else
        m = std::make_unique<VX652Measure>(); // VX652 and every unlisted name
    MeasureParamBlock block{};
    std::memcpy(block.w, measurePart, 652);
    m->setParamBlock(block);
    m->setCurve(reinterpret_cast<const int16_t*>(curve.data()), int32_t(curve.size()));
    // Applied last, once both the block and the curve are set.
    m->applyParameters();
    return m;
}

float directTemperature(baseMeasure& m, int16_t y16, float e, float d, int h, float r)
{
    return m.y16ToTemp(y16, e, d, h, r);
}

Bytes newMeasurePart(const Bytes& record)
{
    Bytes part(652, 0);
    // The record must hold at least 524 bytes; what follows stays zero except four words, the last
    // of them ending the part at byte 652.
    std::memcpy(part.data(), record.data(), 524);
    const int32_t v2300 = 2300, v100 = 100;
    for (size_t at : {620u, 624u, 628u})
        std::memcpy(part.data() + at, &v2300, 4);
    std::memcpy(part.data() + 648, &v100, 4);
    return part;
}

void LibraryTest::TearDown()
{
    // Results are ignored, since a test may have closed or stopped things already. This runs
    // before the tmp member is destroyed, so files are closed before their folder is removed.
    closeFile();
    closeRecord();
    stopRealTimeMeasure();
    DisposeAllMultiRealTimeMeasure();
}

} // namespace fixture
