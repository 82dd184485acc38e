// Parameter words at the ends of their 32-bit range, as a crafted file can carry them: every
// converter must compute a defined result (the sanitizer build aborts on an overflow), and a
// curve level that the offsets take out of range is no temperature.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "curve_converters.h"
#include "measure_factory.h"

namespace {

std::vector<int16_t> linearCurve() {
  std::vector<int16_t> c;
  for (int i = 0; i < 400; ++i) c.push_back(static_cast<int16_t>(5 * i - 100));
  return c;
}

MeasureParamBlock classicBlock(int32_t offset1, int32_t offset2) {
  MeasureParamBlock b;
  std::memset(&b, 0, sizeof b);
  b.w[kWordHumidity] = 70;
  b.w[kWordCurveStepCoeff] = 78;
  b.w[kWordOffset1] = offset1;
  b.w[kWordOffset2] = offset2;
  b.w[kWordReflectTemp] = 200;
  return b;
}

TEST(ExtremeWords, OffsetModeLevelOutOfRangeIsNoTemperature) {
  // VX412 subtracts both offsets (mode 3). Y16 100 sits at index 121, level 505 tenths
  // (see the classic cases). A level below absolute zero or above the highest curve entry
  // (32767 tenths) is no temperature (-1000.0), never a saturated 32-bit level.
  struct Case {
    int32_t offset;  // both offset words
    float temperature;
  } cases[] = {
      {0, 50.5f},
      {1618, -273.1f},  // 505 - 3236 = -2731, absolute zero in tenths
      {1619, -1000.0f},  // -2733
      {-16131, 3276.7f},  // 505 + 32262 = 32767
      {-16132, -1000.0f},  // 32769
      {INT32_MAX, -1000.0f},
      {INT32_MIN, -1000.0f},
  };
  const std::vector<int16_t> curve = linearCurve();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    VX412Measure m;
    m.setParamBlock(classicBlock(c.offset, c.offset));
    m.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
    m.applyParameters();
    // Emissivity 1 and the reference distance: no correction moves the level.
    EXPECT_FLOAT_EQ(m.y16ToTemp(100, 1.0f, -1.0f, 70, 20.0f), c.temperature);
    // The curve temperature takes no offset.
    EXPECT_FLOAT_EQ(m.y16ToCurveTemp(100, 1.0f, -1.0f, 70, 20.0f), 50.5f);
  }
}

TEST(ExtremeWords, TemperatureToY16WithExtremeOffsetsStaysInTheCurve) {
  struct Case {
    int32_t offset;
    int16_t low, high;  // tempToY16 and tempToY16Reverse of 47.75 degrees
  } cases[] = {
      // t = 477 + offsets saturates high: no entry reaches it (low end: last index 399 ->
      // trunc(378 / 1.0028571) = 376); every entry lies below it (high end: 376 too).
      {INT32_MAX, 376, 376},
      // t saturates low: every entry reaches it (index 0 -> trunc(-21 / 1.0028571) = -20),
      // none lies below it (high end: index 0 as well).
      {INT32_MIN, -20, -20},
  };
  const std::vector<int16_t> curve = linearCurve();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    VX412Measure m;
    m.setParamBlock(classicBlock(c.offset, c.offset));
    m.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
    m.applyParameters();
    EXPECT_EQ(m.tempToY16(47.75f, 1.0f, -1.0f, 70, 20.0f), c.low);
    EXPECT_EQ(m.tempToY16Reverse(47.75f, 1.0f, -1.0f, 70, 20.0f), c.high);
  }
}

// Blocks whose words take values at and near the ends of their range: all at one end, and
// 64 fixed mixtures of both ends, -1, 0 and 1.
std::vector<MeasureParamBlock> extremeBlocks() {
  const int32_t values[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
  std::vector<MeasureParamBlock> blocks;
  for (int32_t v : {INT32_MIN, INT32_MAX}) {
    MeasureParamBlock b;
    for (int32_t& w : b.w) w = v;
    blocks.push_back(b);
  }
  uint32_t state = 12345;
  for (int n = 0; n < 64; ++n) {
    MeasureParamBlock b;
    for (int32_t& w : b.w) {
      state = state * 1103515245u + 12345u;
      w = values[(state >> 16) % (sizeof values / sizeof values[0])];
    }
    blocks.push_back(b);
  }
  return blocks;
}

// Every converter of the factory on those blocks: the arithmetic on file words stays defined.
TEST(ExtremeWords, EveryConverterStaysDefined) {
  const struct {
    const char* name;
    int32_t format;
  } models[] = {
      {"VX412", 1},    {"DQE652H", 0},  {"DQE5", 0},     {"VX652", 0},      {"WN412", 0},
      {"WN396M", 0},   {"DQE429", 0},   {"UBRO396BH", 0}, {"UBRO396B", 0},  {"UBRO396C", 0},
      {"WN652NH", 0},  {"DQE", 0},      {"KANDU", 0},    {"KANDU431", 0},   {"KANDUVK58A", 0},
      {"MOZEL", 0},    {"KAE627", 0},   {"KAE818-Z", 0}, {"OWa396G", 0},
      // The tcore-backed converters, the grid and the protobuf kinds.
      {"KAW864", 0},   {"KAN627", 0},   {"SV652", 0},    {"YR396", 0},      {"MZ7-336-Z", 0},
      {"VX412", 2},    {"KAW864", 3},
  };
  const std::vector<int16_t> curve = linearCurve();
  const std::vector<MeasureParamBlock> blocks = extremeBlocks();
  for (const auto& model : models) {
    SCOPED_TRACE(model.name);
    for (size_t n = 0; n < blocks.size(); ++n) {
      SCOPED_TRACE(n);
      std::unique_ptr<baseMeasure> m(createMeasure(model.name, model.format));
      m->setParamBlock(blocks[n]);
      m->setCurve(curve.data(), static_cast<int32_t>(curve.size()));
      m->applyParameters();
      for (int16_t y : {int16_t(-32768), int16_t(-1), int16_t(0), int16_t(100), int16_t(32767)}) {
        volatile float t = m->y16ToTemp(y, 0.95f, 2.0f, 60, 20.0f);
        volatile float c = m->y16ToCurveTemp(y, 0.95f, 2.0f, 60, 20.0f);
        (void)t;
        (void)c;
      }
      for (float t : {-1000.0f, 0.0f, 47.75f, 3000.0f}) {
        volatile int16_t y = m->tempToY16(t, 0.95f, 2.0f, 60, 20.0f);
        volatile int16_t r = m->tempToY16Reverse(t, 0.95f, 2.0f, 60, 20.0f);
        (void)y;
        (void)r;
      }
    }
  }
}

}  // namespace
