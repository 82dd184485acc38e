// TcoreTJ45Measure and TcoreTJ46Measure: initialisation and parameter calls, the shutter
// offset, shutter-corrected queries and matrices, and the 8-bit mapping through tcore.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tcore_measure.h"
#include "unit_tcore_fixture.h"

using namespace tcore_fixture;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Builds the call list that a successful initialisation is expected to log. The TJ46 form adds two
// entries at different places, MeasureControl(10,1) in the middle and Debugger(0,1) at the end, so
// it can't be made by appending to the TJ45 list. The matchers compare order as well as content,
// so entries must stay in the order in which the calls are made.
std::vector<std::string> imagingInit(bool tj46) {
  std::vector<std::string> calls = {"Init(2,1,4,2,3)", "BaseControl(28,7)", "Register(0,13,16,17,24)",
                                    "MeasureControl(19,1)", "MeasureControl(11,1)", "MeasureControl(7,1)",
                                    "MeasureControl(23,1)"};
  if (tj46) calls.push_back("MeasureControl(10,1)");
  for (const char* c : {"MeasureControl(27,1)", "BaseControl(14,1)", "ImageControl(3,255)", "ImageControl(4,100)",
                        "ImageControl(22,1)", "ImageControl(23,1)", "ImageControl(29,256)", "ImageControl(30,1)",
                        "ImageControl(31,1)", "ImageControl(34,20)", "ImageControl(35,190)", "ImageControl(36,155)",
                        "ImageControl(37,32)", "ImageControl(38,5)"}) {
    calls.push_back(c);
  }
  if (tj46) calls.push_back("Debugger(0,1)");
  return calls;
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Shutter inputs: reference 20.00 degrees, slopes k 1.5 (adjust 0.2 / -0.3), s1 2.5, s2 4.0
// (TJ46 adjust 0.1 / -0.2), base 12, pieces at 5 and 10 degrees.
const Words kShutter = {{134, 2000}, {11, 150}, {166, 20},  {167, -30}, {168, 250}, {169, 10},
                        {171, 400},  {173, -20}, {174, 12}, {176, 5},   {177, 10}};

// Temperatures in the block are in hundredths of a degree: a current of 2300 against the reference
// 2000 is a difference of 3.00 degrees. Word 156 takes the current temperature and word 27 the
// selector; both are written after the kShutter words because they vary from case to case.
Inputs shutterInputs(int32_t current, int32_t selector) {
  Inputs in;
  in.second = calibration(1000, 10.0f);
  for (const auto& w : kShutter) in.block.w[w.first] = w.second;
  in.block.w[156] = current;
  in.block.w[27] = selector;
  return in;
}

// The model name is set before the inputs are fed, so it is already in place when the parameters
// are applied. For TJ45 the shutter offset depends on it.
template <typename M>
std::unique_ptr<M> made(const char* model, const Inputs& in) {
  std::unique_ptr<M> m(new M);
  m->setModelName(model);
  feed(*m, in);
  return m;
}

}  // namespace

TEST(TcoreTJ45, InitialisationAndFullForm) {
  // The log has to exist before the instance is made, because the initialisation calls are part of
  // the expected list. Tests that look at later calls create the log after made() instead.
  CallLog log;
  auto m = made<TcoreTJ45Measure>("EL492", shutterInputs(2300, 1));
  ASSERT_TRUE(m->isReady());
  EXPECT_THAT(log.texts(), ElementsAreArray(concat(imagingInit(false), {
      "MeasureControl(0,2.5)", "MeasureControl(1,0.95)", "MeasureControl(10,1)", "MeasureControl(9,0)",
      "MeasureControl(15,0)", "MeasureControl(8,0)", "MeasureControl(16,0)", "MeasureControl(12,2.5)",
      "MeasureControl(3,25)", "MeasureControl(2,0.9)", "MeasureControl(4,20)", "MeasureControl(22,0.5)",
      "Debugger(0,1)", "GetScene", "UpdateParamLine(6)", "ISP(16)"})));
  EXPECT_TRUE(log.noZeroHandle());
  EXPECT_FALSE(m->keepsNoPixelState());
}

TEST(TcoreTJ46, InitialisationFullFormAndDrcClient) {
  CallLog log;
  // The message is printed while the client is being created, so capturing starts before made()
  // and ends straight after it.
  testing::internal::CaptureStderr();
  auto m = made<TcoreTJ46Measure>("KAY423", shutterInputs(2300, 1));
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(m->isReady());
  EXPECT_THAT(log.texts(), ElementsAreArray(concat(imagingInit(true), {
      "FireDRCInit(4,2,0)", "FireDRCSetParams(256,108,256,256,128,80,2,2,30,32,11)",
      "MeasureControl(0,2.5)", "MeasureControl(1,0.95)", "MeasureControl(10,1)", "MeasureControl(11,1)",
      "MeasureControl(27,1)", "MeasureControl(7,1)", "MeasureControl(9,0)", "MeasureControl(15,0)",
      "MeasureControl(8,0)", "MeasureControl(16,1.5)", "MeasureControl(12,2.5)", "MeasureControl(3,25)",
      "MeasureControl(4,20)", "MeasureControl(25,23)", "MeasureControl(22,0.5)", "CalibrateByUser(1,6,0)",
      "CalibrateByUser(1,7,0)", "GetScene", "UpdateParamLine(6)", "ISP(16)", "Debugger(0,1)"})));
  // The message is matched in two pieces, which leaves the text between the class name and the
  // function name unchecked. The spelling has to match the printed text exactly.
  EXPECT_NE(err.find("debug: Create TcoreFireClent  Success! (TcoreTJ46Measure:"), std::string::npos) << err;
  EXPECT_NE(err.find(", createTcoreSdkFireClient)"), std::string::npos) << err;
  EXPECT_TRUE(log.noZeroHandle());

  // The client is created once.
  log.clear();
  feed(*m, shutterInputs(2300, 1));
  // The second feed may log other calls; just the entries with the FireDRC prefix are required to
  // be absent.
  EXPECT_THAT(starting(log.texts(), "FireDRC"), IsEmpty());
}

// Instance a runs the full form once, and its scene is copied out and handed to a new instance for
// each selector. The selector picks the pair of range controls: 16 and 12 for 1, 17 and 13 for 2,
// 18 and 14 for 3. The calls around that pair are the same in the three cases.
TEST(TcoreTJ46, SceneFormRangeControlsBySelector) {
  TcoreTJ46Measure a;
  feed(a, shutterInputs(2300, 1));
  TcoreSceneData saved{};
  a.copyTcoreScene(saved);
  struct Case {
    int32_t selector;
    std::vector<std::string> ranges;
  } cases[] = {{1, {"MeasureControl(16,11.5)", "MeasureControl(12,110)"}},
               {2, {"MeasureControl(17,0)", "MeasureControl(13,1)"}},
               {3, {"MeasureControl(18,0)", "MeasureControl(14,0)"}}};
  for (const Case& k : cases) {
    TcoreTJ46Measure b;
    Inputs in = shutterInputs(2300, k.selector);
    // With no second calibration and a saved scene supplied instead, the parameters take the path
    // that starts with SetScene rather than the one that ends in GetScene.
    in.second.clear();
    in.scene = saved;
    // This first feed does the initialisation before the log exists, which keeps those calls out
    // of the comparison below.
    feed(b, in);
    CallLog log;
    feed(b, in);  // ready now: only the scene form
    EXPECT_THAT(log.texts(), ElementsAreArray(concat(
        {"SetScene(272,32,32)", "MeasureControl(9,1)", "MeasureControl(0,2.5)", "MeasureControl(1,0.95)",
         "MeasureControl(10,1)", "MeasureControl(15,1)"},
        concat(k.ranges, {"ISP(16)", "Debugger(0,1)"}))))
        << k.selector;
  }
  // The test owns the three blobs filled in by copyTcoreScene and releases them with free. This
  // has to stay after the loop, since each case uses the same saved scene.
  std::free(saved.blob0);
  std::free(saved.blob1);
  std::free(saved.blob2);
}

// After a failed Init the log holds no control calls at all, yet the client is created and given
// its settings. The second feed then completes the initialisation and must reuse that client.
TEST(TcoreTJ46, FailedInitStillCreatesTheDrcClient) {
  TcoreTJ46Measure m;
  CallLog log;
  TCORE_TestFailInit(1);
  testing::internal::CaptureStderr();
  feed(m, shutterInputs(2300, 2));
  testing::internal::GetCapturedStderr();
  // The failure is switched off again before the first expectation, so that the second feed below
  // can succeed and later tests don't inherit it.
  TCORE_TestFailInit(0);
  EXPECT_FALSE(m.isReady());
  EXPECT_NE(m.drcClient(), 0u);
  // Selector 2 picks preset 1 at creation.
  EXPECT_THAT(log.texts(), ElementsAre("Init(2,1,4,2,3)", "FireDRCInit(4,2,0)",
                                       "FireDRCSetParams(320,108,256,256,108,200,8,5,48,32,11)"));
  // Dropping the entries of the first feed makes the FireDRC check below apply to the second feed
  // alone.
  log.clear();
  feed(m, shutterInputs(2300, 2));
  EXPECT_TRUE(m.isReady());
  EXPECT_THAT(starting(log.texts(), "FireDRC"), IsEmpty());
}

TEST(TcoreShutter, OffsetWorkedValues) {
  // Worked by hand: ref 20.00, x = 5; k = 2.5 below 25.00 (1.5 + 0.2 x 5); TJ46 s1 = 1.5,
  // s2 = 3.0 above 25.00 (each - 0.2 x 5).
  struct Case {
    const char* model;
    bool tj46;
    // The fraction is dropped: 19.5 gives 19 and 36.5 gives 36. The one negative result, -25 + 12
    // = -13, is exact, so this table doesn't show which way a negative fraction would go.
    int32_t current, selector, expected;
  } cases[] = {
      {"EL492", false, 2300, 1, 7},     // d 300 < 500: (3 - 5) 2.5 + 12
      {"EL492", false, 2500, 1, 12},    // d = 100 t1: b
      {"EL492", false, 2800, 1, 19},    // (8 - 5) 2.5 + 12 = 19.5
      {"EL492", false, 3300, 1, 36},    // (13 - 10) 4 + 5 x 2.5 + 12 = 36.5
      {"EL492", false, 1500, 1, -13},   // (-5 - 5) 2.5 + 12
      {"MZ8", false, 2800, 1, 19},
      {"KAN423", false, 2800, 1, 0},    // not on the list
      {"EL492", false, 2800, 2, 0},     // selector other than 1
      {"KAY423", true, 2300, 1, 7},
      {"KAY423", true, 2500, 1, 12},
      {"KAY423", true, 2800, 1, 16},    // (8 - 5) 1.5 + 12 = 16.5
      {"KAY423", true, 3300, 1, 28},    // (13 - 10) 3 + 5 x 1.5 + 12 = 28.5
      {"KAN423", true, 3300, 1, 28},    // no model test
      {"KAY423", true, 3300, 0, 0},
  };
  for (const Case& k : cases) {
    Inputs in = shutterInputs(k.current, k.selector);
    int32_t offset;
    if (k.tj46) {
      // The temporary instance lives until the end of the statement, so the offset is read before
      // the instance is destroyed.
      offset = made<TcoreTJ46Measure>(k.model, in)->getCorrectOffsetY16ByShutter();
    } else {
      offset = made<TcoreTJ45Measure>(k.model, in)->getCorrectOffsetY16ByShutter();
    }
    EXPECT_EQ(offset, k.expected) << k.model << " " << k.current << " " << k.selector;
  }
}

// Towards temperature the offset is added before tcore is asked, 1500 + 7 = 1507. On the way back
// it is taken off tcore's answer, 1507 - 7 = 1500.
TEST(TcoreTJ45, ShutterCorrectedQueriesAreInverse) {
  auto listed = made<TcoreTJ45Measure>("EL492", shutterInputs(2300, 1));    // offset 7
  auto unlisted = made<TcoreTJ45Measure>("KAN423", shutterInputs(2300, 1));  // offset 0
  CallLog log;
  const float t = listed->y16ToTemp(1500, 0, 0, 0, 0);
  EXPECT_THAT(log.texts(), ElementsAre("MeasureTempPoint(1507)"));
  EXPECT_FLOAT_EQ(t, 51.8933563f);  // apparent 50.7, emissivity 0.95, reflected 25.0
  EXPECT_EQ(listed->tempToY16(t, 0, 0, 0, 0), 1500);
  EXPECT_EQ(listed->tempToY16Reverse(t, 0, 0, 0, 0), 1500);
  // Exact equality is right here, because both instances end up asking tcore for the same value,
  // 1507.
  EXPECT_EQ(unlisted->y16ToTemp(1507, 0, 0, 0, 0), t);
  EXPECT_EQ(unlisted->tempToY16(t, 0, 0, 0, 0), 1507);

  // Nothing leaves 16 bits: the sum saturates instead of wrapping.
  auto negative = made<TcoreTJ45Measure>("EL492", shutterInputs(1500, 1));  // offset -13
  log.clear();
  // With offset -13 the lowest input would become -32781, and with offset 7 the highest would
  // become 32774. Wrapped to 16 bits, these would turn into values at the opposite end of the
  // scale.
  negative->y16ToTemp(-32768, 0, 0, 0, 0);
  listed->y16ToTemp(32767, 0, 0, 0, 0);
  EXPECT_THAT(log.texts(), ElementsAre("MeasureTempPoint(-32768)", "MeasureTempPoint(32767)"));
  // Taking off an offset of -13 adds 13, so the inverse needs the same limit at the top.
  EXPECT_EQ(negative->tempToY16(5000.0f, 0, 0, 0, 0), 32767);
}

TEST(TcoreTJ45, ConversionPrintsNothing) {
  auto m = made<TcoreTJ45Measure>("EL492", shutterInputs(2300, 1));
  std::vector<float> out(kW * kH);
  // Capturing starts after the instance is made, so output from initialisation isn't counted. The
  // converted values themselves are not checked here.
  testing::internal::CaptureStdout();
  for (int16_t y = 1000; y < 1100; ++y) m->y16ToTemp(y, 0, 0, 0, 0);
  m->convertFrame(m->y16Frame(), kW * kH, 0.95f, 2.5f, 50, 25.0f, out.data());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(TcoreImaging, MatrixCarriesTheShutterOffset) {
  struct Case {
    bool tj46;
    int32_t selector, offset;
  } cases[] = {{false, 1, 7}, {true, 1, 7}, {false, 0, 0}, {true, 2, 0}};
  for (const Case& k : cases) {
    std::unique_ptr<tcoreImagingMeasure> m;
    const Inputs in = shutterInputs(2300, k.selector);
    if (k.tj46) {
      m = made<TcoreTJ46Measure>("KAY423", in);
    } else {
      m = made<TcoreTJ45Measure>("EL492", in);
    }
    // This copy is the reference for two checks: the stored frame must be unchanged after the
    // matrix calls, and the direct queries below start from its values.
    const std::vector<int16_t> stored(m->y16Frame(), m->y16Frame() + kW * kH);
    std::vector<float> first(kW * kH), second(kW * kH);
    CallLog log;
    ASSERT_EQ(m->tempMatrix(m->y16Frame(), kW, kH, 2.5f, first.data()), 0);
    // The single entry shows that the whole frame goes to tcore in one matrix call, not pixel by
    // pixel.
    EXPECT_THAT(log.texts(), ElementsAre("MeasureTempMatrix(4,2,0,0,4,2,2.5,0,8)"));
    ASSERT_EQ(m->tempMatrix(m->y16Frame(), kW, kH, 2.5f, second.data()), 0);
    // A second run on the same frame must give the same result. If the offset were added to the
    // stored frame in place, it would be counted twice here.
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::vector<int16_t>(m->y16Frame(), m->y16Frame() + kW * kH), stored);
    for (int i = 0; i < kW * kH; ++i) {
      float direct = 0.0f;
      // The library is asked directly with the offset added by hand, because y16ToTemp of TJ46
      // leaves the offset out and could not serve as the reference.
      TCORE_MeasureTempPoint(m->tcoreHandle(), static_cast<int16_t>(stored[i] + k.offset), &direct);
      EXPECT_EQ(first[i], direct) << k.tj46 << " " << i;
    }
  }
}

// For TJ46 the matrix includes the shutter offset but the point queries don't, so with a non-zero
// offset the two give different temperatures for the same Y16 value.
TEST(TcoreTJ46, PointQueriesArePlain) {
  auto m = made<TcoreTJ46Measure>("KAY423", shutterInputs(2300, 1));  // offset 7, not used here
  CallLog log;
  const float t = m->y16ToTemp(1500, 0, 0, 0, 0);
  EXPECT_EQ(m->tempToY16(t, 0, 0, 0, 0), 1500);
  EXPECT_THAT(log.texts(), ElementsAre("MeasureTempPoint(1500)", "CalcY16ByTemp(51.1645)"));
}

TEST(TcoreImaging, EightBitMappingThroughTcore) {
  auto m = made<TcoreTJ45Measure>("EL492", shutterInputs(2300, 1));
  const std::vector<int16_t> frame = {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700};
  std::vector<uint8_t> out(kW * kH, 0xEE);
  CallLog log;
  m->y16MappingToY8(frame.data(), out.data(), 0, 0, true);
  // The automatic range is that of the frame, 1000 to 1700: 1400 gives 400 * 255 / 700 = 145.7,
  // cut to 145.
  EXPECT_EQ(out, (std::vector<uint8_t>{0, 36, 72, 109, 145, 182, 218, 255}));
  m->y16MappingToY8(frame.data(), out.data(), 0, 0, true);  // already automatic: no dimming call
  // The manual arguments are high, then low: 1300 gives 100 * 255 / 400 = 63.75, cut to 63, and
  // values outside 1200..1600 stop at 0 and 255. The change of mode brings a new dimming call.
  m->y16MappingToY8(frame.data(), out.data(), 1600, 1200, false);
  EXPECT_EQ(out, (std::vector<uint8_t>{0, 0, 0, 63, 127, 191, 255, 255}));
  EXPECT_THAT(log.texts(), ElementsAre("GetParamInfo", "DimmingType(2,0,0)", "ISP_Y8(16,8)",
                                       "GetParamInfo", "ISP_Y8(16,8)",
                                       "GetParamInfo", "DimmingType(3,1600,1200)", "ISP_Y8(16,8)"));
}

TEST(TcoreImaging, EightBitBufferIsSizedToTheFrame) {
  // A stored frame longer than width x height: the mapping still reads and writes only
  // width x height pixels of the caller's buffers.
  Inputs in = shutterInputs(2300, 1);
  in.frame.resize(12, 1800);
  auto m = made<TcoreTJ46Measure>("KAY423", in);
  const std::vector<int16_t> frame = {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700};
  // The four pixels past width x height keep their fill value, which shows that nothing was
  // written there.
  std::vector<uint8_t> out(12, 0xEE);
  m->y16MappingToY8(frame.data(), out.data(), 1600, 1200, false);
  EXPECT_EQ(out, (std::vector<uint8_t>{0, 0, 0, 63, 127, 191, 255, 255, 0xEE, 0xEE, 0xEE, 0xEE}));

  // A core that refuses the frame leaves the image untouched.
  Inputs wide = shutterInputs(2300, 1);
  auto other = made<TcoreTJ45Measure>("EL492", wide);
  MeasureParamBlock bigger = wide.block;
  // The block now describes a frame 8 pixels wide, but the parameters are not applied again, so
  // the tcore instance keeps its old size.
  bigger.w[0] = 8;  // the instance was made for 4 x 2
  other->setParamBlock(bigger);
  // Both buffers have 16 pixels to match the enlarged width, so the test stays within its own
  // memory even if the frame were processed.
  std::vector<int16_t> big(16, 1500);
  std::vector<uint8_t> keep(16, 0xEE);
  other->y16MappingToY8(big.data(), keep.data(), 1600, 1200, false);
  EXPECT_EQ(keep, std::vector<uint8_t>(16, 0xEE));
}

TEST(TcoreImaging, NotReadyMapsNothing) {
  TcoreTJ45Measure m;
  Inputs in = shutterInputs(2300, 1);
  in.calibration.clear();
  feed(m, in);
  std::vector<uint8_t> out(kW * kH, 0xEE);
  CallLog log;
  m.y16MappingToY8(in.frame.data(), out.data(), 0, 0, true);
  EXPECT_EQ(out, std::vector<uint8_t>(kW * kH, 0xEE));
  EXPECT_THAT(log.texts(), IsEmpty());
  // An instance that isn't ready answers 0 in both directions, so a caller has to use isReady to
  // tell this from a real zero.
  EXPECT_EQ(m.tempToY16(20.0f, 0, 0, 0, 0), 0);
  EXPECT_EQ(m.y16ToTemp(1200, 0, 0, 0, 0), 0.0f);
}
