// The whole-frame conversion against the value-by-value one, bit for bit: frames of scenes of
// known temperatures written in each camera family's form, and a frame of every Y16 value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base_measure.h"
#include "measure_factory.h"
#include "testdata/cameraform.h"
#include "testdata/degreescene.h"

namespace {

struct Args {
  float emissivity;
  float distance;
  int32_t humidity;
  float reflected;
};

std::unique_ptr<baseMeasure> loaded(const std::string& model, const CameraForm::Frame& frame) {
  std::unique_ptr<baseMeasure> m(createMeasure(model.c_str(), 1));
  MeasureParamBlock block{};
  std::memcpy(block.w, frame.measure.data(), frame.measure.size());
  m->setParamBlock(block);
  m->setCurve(reinterpret_cast<const int16_t*>(frame.curve.data()), static_cast<int32_t>(frame.curve.size()));
  m->applyParameters();
  return m;
}

// What convertFrame gives, value by value through y16ToTemp.
std::vector<float> byValue(baseMeasure& m, const std::vector<int16_t>& y16, const Args& a) {
  std::vector<float> out(y16.size());
  for (size_t i = 0; i < y16.size(); ++i) {
    out[i] = y16[i] == -32768 ? -1000.0f : m.y16ToTemp(y16[i], a.emissivity, a.distance, a.humidity, a.reflected);
  }
  return out;
}

std::vector<float> byFrame(baseMeasure& m, const std::vector<int16_t>& y16, const Args& a) {
  std::vector<float> out(y16.size());
  m.convertFrame(y16.data(), static_cast<int64_t>(y16.size()), a.emissivity, a.distance, a.humidity, a.reflected,
                 out.data());
  return out;
}

// First index where the two differ in their bits, or -1.
long firstDifference(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::memcmp(&a[i], &b[i], sizeof(float)) != 0) return static_cast<long>(i);
  }
  return -1;
}

std::vector<int16_t> everyValue() {
  std::vector<int16_t> v(65536);
  for (int i = 0; i < 65536; ++i) v[i] = static_cast<int16_t>(i - 32768);
  return v;
}

CameraForm::Frame written(const std::string& model, const DegreeScene::Scene& scene) {
  CameraForm::Frame frame;
  const std::string why =
      CameraForm::encode(model, DegreeScene::render(scene), scene.width, scene.height, {}, frame);
  EXPECT_EQ(why, "");
  return frame;
}

// One model of each family the test-data writer writes truthfully.
const char* const kFamilyModels[] = {"VX412", "VX652", "WN412", "WN412M", "KAE412", "KAE627"};

TEST(FrameTable, ScenesOfKnownTemperaturesConvertAsValueByValue) {
  DegreeScene::Scene large;
  large.width = 640;
  large.height = 512;
  large.low = -20.0;
  large.high = 120.0;
  large.hot = 400.0;
  DegreeScene::Scene small;
  small.kind = "gradient";
  small.width = 64;
  small.height = 48;
  small.low = 10.0;
  small.high = 40.0;
  for (const char* model : kFamilyModels) {
    const CameraForm::Family* family = CameraForm::familyOf(model);
    ASSERT_NE(family, nullptr) << model;
    for (const DegreeScene::Scene& scene : {large, small}) {
      SCOPED_TRACE(std::string(model) + " " + std::to_string(scene.width));
      const CameraForm::Frame frame = written(model, scene);
      const std::vector<int16_t> y16(frame.y16.begin(), frame.y16.end());
      auto m = loaded(model, frame);
      auto reference = loaded(model, frame);
      const MeasureEnvironment env = m->storedEnvironment();
      const Args stored{env.emissivity, env.distance, env.humidity, env.reflectTemp};
      const std::vector<float> expected = byValue(*reference, y16, stored);
      // Values the first frame holds, then the rest of the table, then a gather.
      for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(firstDifference(byFrame(*m, y16, stored), expected), -1) << pass;
      // And the values are the scene's.
      const std::vector<float> degrees = DegreeScene::render(scene);
      double worst = 0.0;
      for (size_t i = 0; i < degrees.size(); ++i) worst = std::max(worst, std::fabs(double(expected[i]) - degrees[i]));
      EXPECT_LE(worst, family->tolerance + 1e-3);
    }
  }
}

// Every model whose conversion keeps no state, with one family's parameters: every value,
// under the stored arguments and others, and again after the parameters change.
TEST(FrameTable, EveryValueConvertsAsValueByValue) {
  const char* const models[] = {"VX412", "DQE5",  "VX652", "WN412M", "UBRO396B", "UBRO396C", "WN652NH",
                                "DQE",   "MOZEL", "KAE627", "KANDU", "KANDUVK58A", "OWa396G"};
  DegreeScene::Scene scene;
  scene.width = 16;
  scene.height = 8;
  const std::vector<int16_t> all = everyValue();
  const Args argSets[] = {{0.95f, 1.0f, 50, 25.0f}, {0.5f, 20.0f, 90, -1000.0f}, {1.0f, 0.0f, 0, 300.0f}};
  for (const char* model : models) {
    SCOPED_TRACE(model);
    CameraForm::Frame frame = written("VX412", scene);
    const std::vector<int16_t> scene16(frame.y16.begin(), frame.y16.end());
    auto m = loaded(model, frame);
    ASSERT_TRUE(m->keepsNoPixelState());
    for (int change = 0; change < 2; ++change) {
      auto reference = loaded(model, frame);
      for (const Args& a : argSets) {
        SCOPED_TRACE(a.emissivity);
        const std::vector<float> expected = byValue(*reference, all, a);
        // The first frame fills the entries it holds, the second the rest, the third gathers.
        EXPECT_EQ(firstDifference(byFrame(*m, scene16, a), byValue(*reference, scene16, a)), -1);
        for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(firstDifference(byFrame(*m, all, a), expected), -1) << pass;
      }
      // Another humidity and curve reference: the table follows.
      frame.measure[4 * 4] = 80;
      frame.measure[10 * 4] = static_cast<uint8_t>(frame.measure[10 * 4] + 40);
      MeasureParamBlock block{};
      std::memcpy(block.w, frame.measure.data(), frame.measure.size());
      m->setParamBlock(block);
      m->applyParameters();
    }
  }
}

}  // namespace
