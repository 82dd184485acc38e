// Test data made through the library's own writers (radiometric JPEGs and records) and the
// converters of thermometry_core built directly, to compare with what the library answers.
#pragma once

#include "QFileAnalysis.h"
#include "jpeg_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class baseMeasure;

namespace fixture {

using testjpeg::Bytes;

constexpr int16_t kInvalid = -32768;

// Measure words of a 524-byte record: size, emissivity, humidity, distance, reflected and
// reference temperature, curve reference -201 (offset 0) and curve step word 10.
struct MeasureSpec {
    int width = 32;
    int height = 24;
    int emissivity = 95;
    int distance = 20;
    int humidity = 50;
    int reflected = 250;
};
Bytes measureRecord(const MeasureSpec& spec);
void setWord(Bytes& measure, size_t word, int32_t value);

// One temperature per index in tenths of a degree: -200 + i, 2000 entries.
std::vector<uint16_t> tenthsCurve();

// A gradient with a hot spot that moves with the frame number; some pixels invalid when asked.
std::vector<uint16_t> sceneFrame(int width, int height, int frame, bool withInvalid = false);

// Image part (1500 bytes) with the device type.
Bytes imageRecord(const std::string& model);

// A plain complete JPEG without Exif.
Bytes plainJpeg();

// Writes a radiometric JPEG through saveFileWithExifAndMeasureInfo.
void writeRadiometric(const std::string& path, const std::string& model, const Bytes& measure,
                      const std::vector<uint16_t>& curve, const std::vector<uint16_t>& y16);

RecordHeaderInfo recordHeader(const std::string& model, int width, int height);

// The converter of the model built directly (the classes of the file library's list), fed
// with the 652-byte measure part and the curve, parameters applied.
std::unique_ptr<baseMeasure> directConverter(const std::string& model, const uint8_t* measurePart,
                                             const std::vector<uint16_t>& curve);
float directTemperature(baseMeasure& m, int16_t y16, float emissivity, float distance, int humidity,
                        float reflected);

// The 652-byte measure part built from a 524-byte record (defaults of a new block).
Bytes newMeasurePart(const Bytes& record);

// Closes whatever the library holds after every test.
class LibraryTest : public ::testing::Test {
protected:
    void TearDown() override;
    testjpeg::TempDir tmp;
};

} // namespace fixture
