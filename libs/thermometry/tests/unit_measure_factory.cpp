// Model name and image kind -> converter class.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base_measure.h"
#include "curve_converters.h"
#include "grid_measure.h"
#include "measure_factory.h"
#include "protobuf_measure.h"

namespace {

struct Case {
  const char* name;
  int32_t format;
  MeasureClass cls;
};

class FactoryTable : public ::testing::TestWithParam<Case> {};

TEST_P(FactoryTable, PicksClass) {
  const Case& c = GetParam();
  EXPECT_EQ(measureClassFor(c.name, c.format), c.cls) << c.name << " / " << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Models, FactoryTable,
    ::testing::Values(
        Case{"VX652T", 0, MeasureClass::VX412}, Case{"DQE818", 1, MeasureClass::VX412},
        Case{"DQE652", 0, MeasureClass::VX412}, Case{"DQE652H", 0, MeasureClass::VX412H},
        Case{"VX652", 4, MeasureClass::VX652}, Case{"VX652P", 0, MeasureClass::VX652},
        Case{"DQE429", 0, MeasureClass::VX429}, Case{"UBRO396", 0, MeasureClass::VX429},
        Case{"UBRO652", 0, MeasureClass::VX429B}, Case{"UBRO396C", 0, MeasureClass::VX429C},
        Case{"UBRO396BH", 0, MeasureClass::VX429BH}, Case{"DQE", 0, MeasureClass::VXDQE},
        Case{"DQE5", 0, MeasureClass::VXDQE5}, Case{"WN413", 0, MeasureClass::WN412},
        Case{"UAV", 0, MeasureClass::WN412M}, Case{"JO172V", 0, MeasureClass::WN412M},
        Case{"WN652NH", 0, MeasureClass::WN652NH}, Case{"KANDU", 0, MeasureClass::Kandu},
        Case{"KANDU429", 0, MeasureClass::Kandu431}, Case{"KANDUVK58A", 0, MeasureClass::KanduVK58A},
        Case{"MOZEL", 0, MeasureClass::Mozel}, Case{"640*480-KAPZ", 0, MeasureClass::NVX652},
        Case{"VX652AS", 0, MeasureClass::NVX652}, Case{"VX1056-DZ", 0, MeasureClass::NVX412},
        Case{"OWa268G", 0, MeasureClass::OWa396G}, Case{"SV1296-Z", 0, MeasureClass::TcoreSdk},
        Case{"MZ7+396-Z", 0, MeasureClass::TcoreTJ45}, Case{"MZ7-336", 0, MeasureClass::TcoreTJ45},
        Case{"SV652-Z", 0, MeasureClass::TJ36B}, Case{"QN-YR767-Z", 0, MeasureClass::TcoreTJ46},
        // Exact, case-sensitive, whole-string comparison; everything else falls back.
        Case{"MZ7-336-Z", 0, MeasureClass::TcoreOffLine}, Case{"VX412 ", 0, MeasureClass::TcoreOffLine},
        Case{"vx412", 0, MeasureClass::TcoreOffLine}, Case{"VX41", 0, MeasureClass::TcoreOffLine},
        Case{"", 0, MeasureClass::TcoreOffLine},
        // The grid and protobuf kinds fix the class whatever the name.
        Case{"VX412", 2, MeasureClass::Grid}, Case{"", 2, MeasureClass::Grid},
        Case{"KAW864", 3, MeasureClass::Protobuf}, Case{"", 3, MeasureClass::Protobuf}));

TEST(Factory, CreatesTheBuiltConverters) {
  std::unique_ptr<baseMeasure> vx(createMeasure("VX412", 1));
  EXPECT_NE(dynamic_cast<VX412Measure*>(vx.get()), nullptr);
  std::unique_ptr<baseMeasure> grid(createMeasure("VX412", 2));
  EXPECT_NE(dynamic_cast<GridMeasure*>(grid.get()), nullptr);
  std::unique_ptr<baseMeasure> pb(createMeasure("KAW864", 3));
  EXPECT_NE(dynamic_cast<ProtobufMeasure*>(pb.get()), nullptr);
  std::unique_ptr<baseMeasure> c(createMeasure("UBRO396C", 0));
  EXPECT_NE(dynamic_cast<vk58b::VX429CMeasure*>(c.get()), nullptr);
  std::unique_ptr<baseMeasure> nh(createMeasure("WN652NH", 0));
  EXPECT_NE(dynamic_cast<WN652NHMeasure*>(nh.get()), nullptr);
}

TEST(Factory, RefusesConvertersNotInThisBuild) {
  for (const char* name : {"KAW864", "MOZEL", "unknown model", ""}) {
    std::unique_ptr<baseMeasure> m(createMeasure(name, 0));
    EXPECT_EQ(m, nullptr) << name;
  }
}

}  // namespace
