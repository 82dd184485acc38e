// Model name and image kind -> converter class.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base_measure.h"
#include "curve_converters.h"
#include "grid_measure.h"
#include "kandu_measure.h"
#include "kandu_vk58a_measure.h"
#include "mozel_nvx_measure.h"
#include "owa396g_measure.h"
#include "vxdqe_measure.h"
#include "measure_factory.h"
#include "protobuf_measure.h"
#include "tcore_measure.h"

namespace {

// One row of the lookup table: a model name and image kind go in, and the class they must select
// comes out. The names are string literals, so the stored pointers stay valid when the rows are
// copied as test parameters.
struct Case {
  const char* name;
  int32_t format;
  MeasureClass cls;
};

// Needs no fixture state; it only carries the row, so each row runs and fails as its own test.
class FactoryTable : public ::testing::TestWithParam<Case> {};

// The name and format are streamed because Case has no printer of its own, and a failure would
// otherwise show the row as raw bytes.
TEST_P(FactoryTable, PicksClass) {
  const Case& c = GetParam();
  EXPECT_EQ(measureClassFor(c.name, c.format), c.cls) << c.name << " / " << c.format;
}

// Near-identical names sit side by side on purpose: DQE652 and DQE652H differ by one suffix yet
// give VX412 and VX412H, so a prefix match would fail here. Formats 0, 1 and 4 leave the choice to
// the name.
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

// True when the object is a T or derives from T, so a row passing here does not prove the exact
// type. A null pointer gives false.
template <typename T>
bool is(const baseMeasure* m) {
  return dynamic_cast<const T*>(m) != nullptr;
}

// Pairs the factory's inputs with a type test. Each is<T> instantiation has the same signature, so
// a plain function pointer lets one array cover unrelated converter types.
struct Creation {
  const char* name;
  int32_t format;
  bool (*check)(const baseMeasure*);
};

// Goes one step past the enum lookup, to the object built. KAW864 appears twice: format 3 gives
// ProtobufMeasure, format 0 goes by name to TcoreSdkMeasure.
TEST(Factory, CreatesEveryBuiltConverter) {
  const Creation cases[] = {
      {"VX412", 1, is<VX412Measure>},          {"DQE652H", 0, is<VX412MeasureH>},
      {"DQE5", 0, is<VXDQE5Measure>},          {"VX652", 0, is<VX652Measure>},
      {"WN412", 0, is<WN412Measure>},          {"WN396M", 0, is<WN412MMeasure>},
      {"DQE429", 0, is<VX429Measure>},         {"UBRO396BH", 0, is<VX429BHMeasure>},
      {"UBRO396B", 0, is<VX429BMeasure>},      {"UBRO396C", 0, is<vk58b::VX429CMeasure>},
      {"WN652NH", 0, is<WN652NHMeasure>},      {"DQE", 0, is<VXDQEMeasure>},
      {"KANDU", 0, is<KanduMeasure>},          {"KANDU431", 0, is<vk63a::Kandu431Measure>},
      {"KANDUVK58A", 0, is<vk58a::KanduVK58AMeasure>}, {"MOZEL", 0, is<MozelMeasure>},
      {"KAE627", 0, is<NVX652Measure>},        {"KAE818-Z", 0, is<NVX412Measure>},
      {"OWa396G", 0, is<OWa396GMeasure>},      {"VX412", 2, is<GridMeasure>},
      {"KAW864", 3, is<ProtobufMeasure>},      {"KAW864", 0, is<TcoreSdkMeasure>},
      {"KAN627", 0, is<TcoreTJ45Measure>},     {"SV652", 0, is<TJ36BMeasure>},
      {"YR396", 0, is<TcoreTJ46Measure>},      {"MZ7-336-Z", 0, is<TcoreOffLineMeasure>},
      {"unknown model", 0, is<TcoreOffLineMeasure>}, {"", 1, is<TcoreOffLineMeasure>},
  };
  for (const Creation& c : cases) {
    // The factory hands back an owning raw pointer; the converter is freed at the end of each
    // pass.
    std::unique_ptr<baseMeasure> m(createMeasure(c.name, c.format));
    EXPECT_TRUE(m && c.check(m.get())) << c.name << " / " << c.format;
  }
}

// DQE652 selects MeasureClass::VX412 in the table above, so the class alone cannot tell it from
// other models of that class; the reference of 5 has to follow from the model name, while VX412
// keeps -1.
TEST(Factory, DistanceReferenceOfTheDqe652Models) {
  std::unique_ptr<baseMeasure> plain(createMeasure("VX412", 0));
  std::unique_ptr<baseMeasure> dqe(createMeasure("DQE652", 0));
  std::unique_ptr<baseMeasure> dqeH(createMeasure("DQE652H", 0));
  // The static_cast is unchecked, so these lines rely on all three names creating a VX412Measure
  // or a class derived from it.
  EXPECT_EQ(static_cast<VX412Measure*>(plain.get())->distanceReference(), -1);
  EXPECT_EQ(static_cast<VX412Measure*>(dqe.get())->distanceReference(), 5);
  EXPECT_EQ(static_cast<VX412Measure*>(dqeH.get())->distanceReference(), 5);
}

}  // namespace
