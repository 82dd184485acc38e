// tcore-backed converters TcoreOffLineMeasure, TJ36BMeasure and TcoreSdkMeasure: the reader
// table, the calls they make and their order, the values they send, scene save and restore.
//
// Temperatures come from the core's model (Y16 = y0 + g x apparent temperature, emissivity
// by the fourth-power law with K = 273.15); expected values are worked out from it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "tcore_measure.h"
#include "unit_tcore_fixture.h"

using namespace tcore_fixture;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// The calls of the OffLine / TJ36B initialisation.
const std::vector<std::string> kOffLineInit = {"Init(2,1,4,2,3)",       "Register(0,13)",        "BaseControl(14,0)",
                                               "MeasureControl(19,1)",  "MeasureControl(11,1)",  "MeasureControl(7,1)",
                                               "MeasureControl(23,1)"};

// The first list is taken by value, so appending never changes the shared kOffLineInit that the
// callers pass in.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Copies n bytes out of a raw buffer so that a comparison goes by content; p must have at least n
// readable bytes.
std::vector<uint8_t> blob(const unsigned char* p, int32_t n) { return std::vector<uint8_t>(p, p + n); }

}  // namespace

// ---- readers ---------------------------------------------------------------------------------

TEST(TcoreReaders, NullContextGivesMinus11) {
  uint8_t buf[4];
  int32_t len = 0;
  float v = 0.0f;
  // Each of the six readers is called with otherwise usable arguments, so the -11 can only come
  // from the null context.
  EXPECT_EQ(tcore_readers::readCalibrationData(1, buf, 4, &len, nullptr), -11);
  EXPECT_EQ(tcore_readers::readCalibrationRange(1, buf, 0, 1, 4, nullptr), -11);
  EXPECT_EQ(tcore_readers::readUserCalibrationValue(1, 0, 6, &v, nullptr), -11);
  EXPECT_EQ(tcore_readers::readNothing(1, nullptr), -11);
  EXPECT_EQ(tcore_readers::readCurveData(1, buf, 4, &len, 0, 0, 0, nullptr), -11);
  EXPECT_EQ(tcore_readers::readExtraData(1, buf, 4, nullptr), -11);
}

TEST(TcoreReaders, CopyOnlyWhatIsThereAndFits) {
  TcoreOffLineMeasure m;
  // A void pointer carries no type, and casting back from it cannot adjust an address. The step to
  // the base class therefore has to happen before the pointer is handed over as context.
  void* ctx = static_cast<baseMeasure*>(&m);
  // -7 cannot be a real length, so finding it again after the calls shows that the readers did not
  // write to len.
  int32_t len = -7;
  uint8_t buf[16];
  // Nothing stored: lengths untouched, nothing copied.
  std::memset(buf, 0xEE, sizeof buf);
  EXPECT_EQ(tcore_readers::readCalibrationData(1, buf, 16, &len, ctx), 0);
  EXPECT_EQ(tcore_readers::readCurveData(1, buf, 16, &len, 0, 0, 0, ctx), 0);
  EXPECT_EQ(len, -7);
  EXPECT_EQ(tcore_readers::readCalibrationRange(1, buf, 0, 1, 16, ctx), 0);
  EXPECT_EQ(tcore_readers::readExtraData(1, buf, 4, ctx), 0);
  EXPECT_EQ(buf[0], 0xEE);

  // Lengths 6, 5 and 3 and separate value ranges make it visible if a reader takes its bytes from
  // the wrong store.
  const std::vector<uint8_t> cal = {1, 2, 3, 4, 5, 6}, second = {10, 11, 12, 13, 14}, third = {20, 21, 22};
  const std::vector<int16_t> curve = {-5, 7, 300};
  m.setParamBlock(block({{164, 12}, {165, -3}}));
  m.setCalibrationData(cal.data(), 6);
  m.setSecondCalibrationData(second.data(), 5);
  m.setThirdCalibrationData(third.data(), 3);
  m.setCurve(curve.data(), 3);

  // The length is always reported; the data only when the capacity holds it.
  EXPECT_EQ(tcore_readers::readCalibrationData(1, buf, 5, &len, ctx), 0);
  // With capacity 5 for 6 stored bytes the reader still returns 0 and reports 6, but copies
  // nothing. The return value does not reveal the refusal; only comparing the length with the
  // capacity does.
  EXPECT_EQ(len, 6);
  EXPECT_EQ(buf[0], 0xEE);
  EXPECT_EQ(tcore_readers::readCalibrationData(1, buf, 6, &len, ctx), 0);
  EXPECT_EQ(blob(buf, 6), cal);
  EXPECT_EQ(tcore_readers::readCurveData(1, buf, 16, &len, 0, 0, 0, ctx), 0);
  // The curve length is counted in bytes, not points: 3 points of 2 bytes give 6.
  EXPECT_EQ(len, 6);
  int16_t points[3];
  std::memcpy(points, buf, 6);
  EXPECT_EQ(std::vector<int16_t>(points, points + 3), curve);

  // The second blob holds 5 bytes. 1 + 3 and 0 + 5 stay within it and are copied; 3 + 3 = 6 runs
  // past the end. The others fail on a negative offset, on 4 bytes for a capacity of 3, and on a
  // negative count. A refused range is dropped whole, not shortened.
  struct RangeCase {
    int32_t offset, count, capacity;
    bool copies;
  } ranges[] = {{1, 3, 16, true}, {0, 5, 16, true}, {3, 3, 16, false}, {-1, 2, 16, false}, {0, 4, 3, false},
                {0, -1, 16, false}};
  for (const RangeCase& r : ranges) {
    // Refilled for each case, otherwise bytes copied by an earlier case could pass for a result of
    // this one.
    std::memset(buf, 0xEE, sizeof buf);
    EXPECT_EQ(tcore_readers::readCalibrationRange(1, buf, r.offset, r.count, r.capacity, ctx), 0);
    if (r.copies) {
      EXPECT_EQ(blob(buf, r.count), std::vector<uint8_t>(second.begin() + r.offset, second.begin() + r.offset + r.count));
    } else {
      EXPECT_EQ(buf[0], 0xEE) << r.offset << "," << r.count << "," << r.capacity;
    }
  }

  // Extra data is bounded by what is stored.
  std::memset(buf, 0xEE, sizeof buf);
  EXPECT_EQ(tcore_readers::readExtraData(1, buf, 8, ctx), 0);
  // Unlike the range reader, this one shortens the request: 8 bytes are asked for, the 3 stored
  // ones arrive and the fourth keeps its filler.
  EXPECT_EQ(blob(buf, 4), (std::vector<uint8_t>{20, 21, 22, 0xEE}));

  float v = 0.0f;
  // Selector 6 returns word 164 and selector 7 word 165, converted to float without scaling, so
  // the sign of -3 survives. Selector 5 is refused with -1.
  EXPECT_EQ(tcore_readers::readUserCalibrationValue(1, 0, 6, &v, ctx), 0);
  EXPECT_EQ(v, 12.0f);
  EXPECT_EQ(tcore_readers::readUserCalibrationValue(1, 0, 7, &v, ctx), 0);
  EXPECT_EQ(v, -3.0f);
  EXPECT_EQ(tcore_readers::readUserCalibrationValue(1, 0, 5, &v, ctx), -1);
  EXPECT_EQ(tcore_readers::readNothing(1, ctx), 0);
}

// ---- TcoreOffLineMeasure / TJ36BMeasure ------------------------------------------------------

TEST(TcoreOffLine, WithoutCalibrationDataNothingIsReady) {
  // Created before the converter, the log also covers its construction. Without calibration data
  // not even Init is called, and the conversions below fall back to 0.
  CallLog log;
  TcoreOffLineMeasure m;
  Inputs in;
  in.calibration.clear();
  feed(m, in);
  EXPECT_FALSE(m.isReady());
  EXPECT_THAT(log.texts(), IsEmpty());
  EXPECT_EQ(m.y16ToTemp(1500, 0.95f, 2.5f, 50, 25.0f), 0.0f);
  EXPECT_EQ(m.tempToY16(30.0f, 0.95f, 2.5f, 50, 25.0f), 0);
  EXPECT_EQ(m.tempToY16Reverse(30.0f, 0.95f, 2.5f, 50, 25.0f), 0);
  std::vector<float> out(kW * kH, 7.0f);
  EXPECT_NE(m.tempMatrix(in.frame.data(), kW, kH, 2.5f, out.data()), 0);  // not reported as done
  EXPECT_EQ(out, std::vector<float>(kW * kH, 7.0f));
  EXPECT_FALSE(m.keepsNoPixelState());
}

TEST(TcoreOffLine, InitialisationAndFullForm) {
  CallLog log;
  TcoreOffLineMeasure m;
  Inputs in;
  // The second calibration data is what brings on the full form here; with neither it nor a scene,
  // only the initialisation calls are made.
  in.second = calibration(1000, 10.0f);
  in.block.bytes()[652] = 1;
  in.block.bytes()[653] = 0;
  in.block.bytes()[654] = 7;
  in.block.w[164] = 3;
  in.block.w[165] = -2;
  feed(m, in);
  ASSERT_TRUE(m.isReady());
  // Block words reach the core scaled: distance 250 as 2.5, emissivity 95 as 0.95, humidity 50 as
  // 0.5, word 126 = 200 as 20 and word 137 = 90 as 0.9. The last two calls carry byte counts: 3
  // parameter values make 6 bytes, 8 pixels make 16.
  EXPECT_THAT(log.texts(), ElementsAreArray(concat(kOffLineInit, {
      "MeasureControl(0,2.5)", "MeasureControl(1,0.95)", "MeasureControl(10,1)", "MeasureControl(9,1)",
      "MeasureControl(15,0)", "MeasureControl(8,1)", "MeasureControl(18,150)", "MeasureControl(14,250)",
      "MeasureControl(3,25)", "MeasureControl(2,0.9)", "MeasureControl(4,20)", "MeasureControl(22,0.5)",
      "CalibrateByUser(0,4,3)", "CalibrateByUser(0,5,-2)", "GetScene", "UpdateParamLine(6)", "ISP(16)"})));
  EXPECT_TRUE(log.noZeroHandle());

  // The second set finds the instance ready and repeats only the full form.
  log.clear();
  feed(m, in);
  EXPECT_EQ(log.texts().front(), "MeasureControl(0,2.5)");
  // The first set made 7 initialisation calls plus these 17; the instance is kept, so the 7 do not
  // come again.
  EXPECT_EQ(log.texts().size(), 17u);
}

// Word 27 picks the pair of range controls: 1 gives 16 and 12, 2 gives 17 and 13, and the other
// values tried, 0 and 3, give 18 and 14. The first argument of CalibrateByUser follows it as 1, 2
// or 0. TJ36BMeasure sends the range values divided by 100, so 150 becomes 1.5, while
// TcoreOffLineMeasure sends them unchanged.
TEST(TcoreOffLine, RangeControlsBySelector) {
  struct Case {
    bool tj36b;
    int32_t selector;
    std::vector<std::string> ranges;
    const char* calibrate;
  } cases[] = {
      {false, 1, {"MeasureControl(16,150)", "MeasureControl(12,250)"}, "CalibrateByUser(1,4,0)"},
      {false, 2, {"MeasureControl(17,150)", "MeasureControl(13,250)"}, "CalibrateByUser(2,4,0)"},
      {false, 3, {"MeasureControl(18,150)", "MeasureControl(14,250)"}, "CalibrateByUser(0,4,0)"},
      {true, 1, {"MeasureControl(16,1.5)", "MeasureControl(12,2.5)"}, "CalibrateByUser(1,4,0)"},
      {true, 2, {"MeasureControl(17,1.5)", "MeasureControl(13,2.5)"}, "CalibrateByUser(2,4,0)"},
      {true, 0, {"MeasureControl(18,1.5)", "MeasureControl(14,2.5)"}, "CalibrateByUser(0,4,0)"},
  };
  for (const Case& k : cases) {
    // Both arms of the conditional need one common type, hence the casts to the base class.
    std::unique_ptr<baseMeasure> m(k.tj36b ? static_cast<baseMeasure*>(new TJ36BMeasure)
                                           : static_cast<baseMeasure*>(new TcoreOffLineMeasure));
    Inputs in;
    in.second = calibration(1000, 10.0f);
    in.block.w[27] = k.selector;
    CallLog log;
    feed(*m, in);
    const auto texts = log.texts();
    // Indexes count from the start of the log: 0 to 6 are the initialisation and the full form
    // begins at 7. Its range pair is at 13 and 14 and its first CalibrateByUser at 19, so an added
    // or removed call shifts them.
    const std::vector<std::string> ranges = {texts[13], texts[14]};
    EXPECT_EQ(ranges, k.ranges) << k.tj36b << " " << k.selector;
    EXPECT_EQ(texts[19], k.calibrate);
  }
}

// Y16 2000 is an apparent (2000 - 1000) / 10 = 100 degrees, or 373.15 K. With emissivity 0.95 and
// 25 degrees reflected, the object is at the fourth root of (373.15^4 - 0.05 x 298.15^4) / 0.95 =
// 376.025 K, which is 102.875 degrees. Words 0 and 1 are both sent as 0.011, while 2 goes out as a
// plain 0.02.
TEST(TcoreOffLine, EmissivitySentToTheCoreAndItsTemperature) {
  struct Case {
    int32_t word2;
    const char* sent;
    float tempOf2000;
  } cases[] = {
      {95, "MeasureControl(1,0.95)", 102.875336f},
      {1, "MeasureControl(1,0.011)", 739.623962f},
      {0, "MeasureControl(1,0.011)", 739.623962f},
      {2, "MeasureControl(1,0.02)", 600.361023f},
      {100, "MeasureControl(1,1)", 100.0f},
  };
  for (const Case& k : cases) {
    TcoreOffLineMeasure m;
    Inputs in;
    in.second = calibration(1000, 10.0f);
    in.block.w[2] = k.word2;
    CallLog log;
    feed(m, in);
    // Entry 8 is the second call of the full form, after 7 initialisation calls and the distance.
    EXPECT_EQ(log.texts()[8], k.sent);
    // The call's own values do not matter: tcore uses what applyParameters sent.
    EXPECT_FLOAT_EQ(m.y16ToTemp(2000, 0.5f, 9.0f, 10, -40.0f), k.tempOf2000) << k.word2;
    EXPECT_EQ(m.tempToY16(k.tempOf2000, 0.5f, 9.0f, 10, -40.0f), 2000);
    EXPECT_EQ(m.tempToY16Reverse(k.tempOf2000, 0.1f, 1.0f, 90, 0.0f), 2000);
  }
}

// The first set still creates the instance, so its log ends with the initialisation. The second
// finds it ready and has nothing to send, which leaves the log empty.
TEST(TcoreOffLine, NoSecondCalibrationAndNoSceneSendsNothing) {
  TcoreOffLineMeasure m;
  Inputs in;
  CallLog log;
  feed(m, in);
  EXPECT_THAT(log.texts(), ElementsAreArray(kOffLineInit));
  log.clear();
  feed(m, in);
  EXPECT_THAT(log.texts(), IsEmpty());
}

TEST(TcoreOffLine, SceneSavedByOneObjectRestoresAnother) {
  TcoreOffLineMeasure a;
  Inputs full;
  full.second = calibration(1000, 10.0f);
  feed(a, full);
  TcoreSceneData saved{};
  // The copied blobs belong to the caller, who releases them with std::free. They have to stay
  // alive until b has been fed from them.
  a.copyTcoreScene(saved);
  ASSERT_NE(saved.blob0, nullptr);
  EXPECT_EQ(saved.blob0Length, 272);
  EXPECT_EQ(saved.blob1Length, 32);
  EXPECT_EQ(saved.blob2Length, 32);

  // Without the second calibration data, and with a calibration blob the core cannot use,
  // everything comes from the scene.
  TcoreOffLineMeasure b;
  Inputs sceneOnly;
  sceneOnly.calibration = {1, 2, 3};
  sceneOnly.scene = saved;
  CallLog log;
  feed(b, sceneOnly);
  // Compared with the full form, the range, reflected temperature and user calibration calls are
  // absent, and so is GetScene. SetScene comes first, ahead of the few parameters that are still
  // sent.
  EXPECT_THAT(log.texts(), ElementsAreArray(concat(kOffLineInit, {
      "SetScene(272,32,32)", "MeasureControl(0,2.5)", "MeasureControl(1,0.95)", "MeasureControl(10,1)",
      "MeasureControl(9,1)", "UpdateParamLine(6)", "ISP(16)"})));
  EXPECT_EQ(log.records()[kOffLineInit.size()].status, TCORE_OK);
  // The values include one beyond the frame and a negative one. Exact equality is required, as
  // both objects should run the same model on the same scene.
  for (int16_t y : {int16_t{1000}, int16_t{1700}, int16_t{2000}, int16_t{-500}}) {
    EXPECT_EQ(b.y16ToTemp(y, 0, 0, 0, 0), a.y16ToTemp(y, 0, 0, 0, 0)) << y;
  }
  std::free(saved.blob0);
  std::free(saved.blob1);
  std::free(saved.blob2);

  // A scene with a blob missing is not sent at all.
  TcoreOffLineMeasure c;
  Inputs partial = sceneOnly;
  partial.scene.blob2 = nullptr;
  partial.scene.blob2Length = 0;
  TcoreSceneData two{};
  a.copyTcoreScene(two);
  // The blobs of saved are freed by now, so c gets the first two from a fresh copy. The variable
  // two still owns all three, which is why they are freed through it.
  partial.scene = TcoreSceneData{two.blob0, two.blob0Length, two.blob1, two.blob1Length, nullptr, 0};
  log.clear();
  feed(c, partial);
  EXPECT_THAT(log.texts(), ElementsAreArray(kOffLineInit));
  std::free(two.blob0);
  std::free(two.blob1);
  std::free(two.blob2);
}

TEST(TcoreOffLine, WholeFrameMatchesPointsAndRepeats) {
  TcoreOffLineMeasure m;
  Inputs in;
  in.second = calibration(1000, 10.0f);
  feed(m, in);
  std::vector<float> first(kW * kH), second(kW * kH);
  ASSERT_EQ(m.tempMatrix(m.y16Frame(), kW, kH, 2.5f, first.data()), 0);
  ASSERT_EQ(m.tempMatrix(m.y16Frame(), kW, kH, 2.5f, second.data()), 0);
  EXPECT_EQ(first, second);
  // The first pixel, 1000, is an apparent 0 degrees; removing the 5 % share of the 25 degree
  // surroundings lowers it to -1.52. Above 25 degrees the correction goes the other way: 1300 is
  // an apparent 30 and becomes 30.256.
  const float expected[kW * kH] = {-1.52035153f, 9.14165211f, 19.7296581f, 30.2563934f,
                                   40.7319679f,  51.1645126f, 61.5606117f, 71.9256592f};
  for (int i = 0; i < kW * kH; ++i) {
    EXPECT_FLOAT_EQ(first[i], expected[i]) << i;
    // Exact comparison: the whole-frame path and the point path must give the same float, not
    // merely a close one.
    EXPECT_EQ(first[i], m.y16ToTemp(in.frame[i], 0, 0, 0, 0));
  }
}

TEST(TcoreOffLine, SecondCalibrationArrivingLaterReRegistersOnce) {
  TcoreOffLineMeasure m;
  Inputs in;  // calibration y0 1000, g 10; no second calibration yet
  feed(m, in);
  ASSERT_TRUE(m.isReady());
  // No full form has been sent yet, so no emissivity correction shows: (1200 - 1000) / 10 = 20.
  EXPECT_FLOAT_EQ(m.y16ToTemp(1200, 0, 0, 0, 0), 20.0f);

  CallLog log;
  const std::vector<uint8_t> second = calibration(200, 20.0f);
  testing::internal::CaptureStdout();
  m.setSecondCalibrationData(second.data(), static_cast<int32_t>(second.size()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "TCORE Register: 1111111111111111111111111111 \n");
  EXPECT_THAT(log.texts(), ElementsAre("Register(0,13)"));
  // The new calibration gives (1200 - 200) / 20 = 50 for the same Y16 value, without another
  // applyParameters.
  EXPECT_FLOAT_EQ(m.y16ToTemp(1200, 0, 0, 0, 0), 50.0f);  // the second calibration now rules

  log.clear();
  // Even with the same data set again, registration is not repeated; the re-registration happens
  // once per instance.
  m.setSecondCalibrationData(second.data(), static_cast<int32_t>(second.size()));
  EXPECT_THAT(log.texts(), IsEmpty());
}

// feed stores the second calibration before applyParameters creates the instance. The one Register
// of the initialisation therefore already sees it, and the re-registration message is not printed.
TEST(TcoreOffLine, SecondCalibrationBeforeReadyIsNotRegisteredTwice) {
  TcoreOffLineMeasure m;
  Inputs in;
  in.second = calibration(200, 20.0f);
  CallLog log;
  testing::internal::CaptureStdout();
  feed(m, in);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(starting(log.texts(), "Register").size(), 1u);
}

TEST(TcoreOffLine, DestroyingReleasesTheInstance) {
  TCORE_HANDLE h = 0;
  // The log lives outside the inner block so that it is still recording when the destructor of m
  // calls Uninit.
  CallLog log;
  {
    TcoreOffLineMeasure m;
    feed(m, Inputs{});
    h = m.tcoreHandle();
    ASSERT_NE(h, 0u);
  }
  const auto records = log.records();
  EXPECT_STREQ(records.back().text, "Uninit");
  EXPECT_EQ(records.back().handle, h);
  TCORE_PARAM_INFO info;
  // The handle was saved while m existed; the core rejecting it now confirms that the instance is
  // gone.
  EXPECT_EQ(TCORE_GetParamInfo(h, &info), TCORE_ERR_HANDLE);

  // An object that never got an instance releases nothing.
  log.clear();
  { TcoreOffLineMeasure idle; }
  EXPECT_THAT(log.texts(), IsEmpty());
}

TEST(TcoreOffLine, FailedInitIsRetriedByTheNextSet) {
  TcoreOffLineMeasure m;
  CallLog log;
  TCORE_TestFailInit(1);
  feed(m, Inputs{});
  // The forced failure is switched off before the second set, which would otherwise fail as well.
  // After a failed Init no further call is made, not even Uninit.
  TCORE_TestFailInit(0);
  EXPECT_FALSE(m.isReady());
  EXPECT_THAT(log.texts(), ElementsAre("Init(2,1,4,2,3)"));
  EXPECT_EQ(m.y16ToTemp(1500, 0, 0, 0, 0), 0.0f);
  feed(m, Inputs{});
  EXPECT_TRUE(m.isReady());
  EXPECT_TRUE(log.noZeroHandle());
}

// ---- TcoreSdkMeasure -------------------------------------------------------------------------

namespace {

// 401 entries from -20.0 to 380.0 degrees: the core reads g = 1, y0 = 20 from it.
std::vector<int16_t> sdkCurve() {
  std::vector<int16_t> c;
  // Entries are tenths of a degree, one degree apart. Entry 20 holds 0, which gives y0 = 20, and
  // the last one is -200 + 4000 = 3800, well inside 16 bits.
  for (int i = 0; i <= 400; ++i) c.push_back(static_cast<int16_t>(-200 + 10 * i));
  return c;
}

}  // namespace

TEST(TcoreSdk, InitialisationAndTecRecord) {
  TcoreSdkMeasure m;
  Inputs in;
  in.calibration.clear();  // the Sdk models need only the block; the core reads the curve
  in.curve = sdkCurve();
  in.block.w[27] = 2;
  in.block.w[28] = 0x12345;
  // The values all differ, so a word written to the wrong offset of the record shows up in the
  // checks below.
  const std::pair<int, int32_t> words[] = {{50, 501}, {13, 78}, {35, 35}, {14, 140}, {15, 150}, {16, 160},
                                           {17, 170}, {18, 180}, {19, 190}, {131, 1310}, {132, 1320},
                                           {133, 1330}, {20, 200}, {34, 340}, {21, 210}, {23, 230}, {136, 1360}};
  for (const auto& w : words) in.block.w[w.first] = w.second;
  CallLog log;
  feed(m, in);
  ASSERT_TRUE(m.isReady());
  // The record is fetched before it is sent back, so fields the converter does not fill keep what
  // the core put there. GetScene comes last here, whereas TcoreOffLineMeasure calls it before the
  // parameter line and the frame.
  EXPECT_THAT(log.texts(), ElementsAre("Init(2,3,4,2,0)", "Register(0,18)", "BaseControl(14,0)", "Debugger(0,0)",
                                       "GetTECInfo", "SetTECInfo(2,0.95,2.5,25)", "UpdateParamLine(6)", "ISP(16)",
                                       "GetScene"));

  TCORE_TEC_INFO tec{};
  ASSERT_EQ(TCORE_GetTECInfo(m.tcoreHandle(), &tec), TCORE_OK);
  // The record is a plain byte array; memcpy reads its fields without alignment or aliasing
  // problems.
  auto i32 = [&](int off) { int32_t v; std::memcpy(&v, tec.bytes + off, 4); return v; };
  auto f32 = [&](int off) { float v; std::memcpy(&v, tec.bytes + off, 4); return v; };
  struct IntField { int offset; int32_t value; } ints[] = {
      {0, 2},     {4, 501},   {12, 78},   {16, 35},   {20, 140},  {24, 150},  {28, 160},  {32, 170},
      {36, 180},  {40, 190},  {44, 1310}, {48, 1320}, {52, 1330}, {56, 200},  {60, 340},  {64, 210},
      {68, 230},  {80, 50},   {84, 1360},
      {TCORE_TEC_VERSION, 1}, {TCORE_TEC_WIDTH, kW}, {TCORE_TEC_HEIGHT, kH}};  // kept as the core gave them
  for (const IntField& f : ints) EXPECT_EQ(i32(f.offset), f.value) << "byte " << f.offset;
  int16_t low16;
  std::memcpy(&low16, tec.bytes + 8, 2);
  // Only the low 16 bits of word 28 are stored: 0x12345 becomes 0x2345, and the two bytes after it
  // stay 0.
  EXPECT_EQ(low16, 0x2345);
  EXPECT_EQ(tec.bytes[10], 0);
  EXPECT_EQ(tec.bytes[11], 0);
  struct FloatField { int offset; float value; } floats[] = {
      {88, 0.95f}, {92, 2.5f}, {96, 25.0f}, {100, 23.0f}, {104, 20.0f}, {108, 0.9f}};
  for (const FloatField& f : floats) EXPECT_EQ(f32(f.offset), f.value) << "byte " << f.offset;
  for (int b = 116; b <= 124; ++b) EXPECT_EQ(tec.bytes[b], 1) << "byte " << b;
  EXPECT_EQ(tec.bytes[125], 0);

  // Temperatures through the curve's model with the emissivity of the record.
  EXPECT_FLOAT_EQ(m.y16ToTemp(120, 0, 0, 0, 0), 102.875336f);
  EXPECT_EQ(m.tempToY16(102.875336f, 0, 0, 0, 0), 120);
  EXPECT_FALSE(m.keepsNoPixelState());
}

TEST(TcoreSdk, FailedRegistrationReleasesTheInstance) {
  TcoreSdkMeasure m;
  Inputs in;
  in.calibration.clear();  // nothing for the core to read
  CallLog log;
  feed(m, in);
  EXPECT_FALSE(m.isReady());
  EXPECT_EQ(m.tcoreHandle(), 0u);
  // A failed Register ends the Sdk initialisation and gives the instance back, unlike
  // TcoreOffLineMeasure, which goes on with its controls. The handle returns to 0, so the next set
  // begins again with Init.
  EXPECT_THAT(log.texts(), ElementsAre("Init(2,3,4,2,0)", "Register(0,18)", "Uninit"));
  EXPECT_EQ(log.records()[1].status, TCORE_ERR_NO_CALIBRATION);

  // With a curve the next set succeeds.
  in.curve = sdkCurve();
  log.clear();
  feed(m, in);
  EXPECT_TRUE(m.isReady());
  // Four set-up calls plus five for the record, parameter line, frame and scene.
  EXPECT_EQ(log.texts().size(), 9u);
  EXPECT_TRUE(log.noZeroHandle());
}

TEST(TcoreSdk, NoCurveNoTecRecord) {
  TcoreSdkMeasure m;
  Inputs in;  // calibration header only: registration succeeds
  CallLog log;
  feed(m, in);
  EXPECT_TRUE(m.isReady());
  // Without a curve the sequence stops after the set-up: neither the record nor the parameter line
  // nor the frame is sent, although the object counts as ready.
  EXPECT_THAT(log.texts(), ElementsAre("Init(2,3,4,2,0)", "Register(0,18)", "BaseControl(14,0)", "Debugger(0,0)"));
  // Second calibration data does not re-register the Sdk readers.
  log.clear();
  const std::vector<uint8_t> second = calibration(0, 1.0f);
  m.setSecondCalibrationData(second.data(), static_cast<int32_t>(second.size()));
  EXPECT_THAT(log.texts(), IsEmpty());
}
