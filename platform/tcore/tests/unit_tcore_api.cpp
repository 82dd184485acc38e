// The core's calls: handles, readers, controls, scenes, frames, TEC record, DRC client and
// the call log.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tcore_test_support.h"

using namespace tcore_test;
using ::testing::ElementsAre;

namespace {

// Drives the core from outside on 4 x 2 frames and checks return codes, written outputs and logged
// texts. A typical test opens an instance, feeds it a calibration through a registry table whose
// context is a local Source, changes settings, and reads the effect back through another call,
// such as a point temperature or the parameter info. The call log and the forced Init failure are
// switched without a handle, so the tests share them, and a test that turns one on has to turn it
// off again.
constexpr int kW = 4, kH = 2;

// Owns one instance for a scope. The last Init argument depends on the mode: 3 goes with mode 1,
// and 0 with mode 3. Pass it by reference, since a copy would release the same handle twice.
struct Core {
  TCORE_HANDLE h;
  explicit Core(int32_t mode = 1) : h(TCORE_Init(2, mode, kW, kH, mode == 1 ? 3 : 0)) {}
  ~Core() { TCORE_Uninit(h); }
};

// Switches the log off even when an ASSERT leaves the test early. Its place relative to Core
// matters: declared before it, the Init call becomes record 0; declared after it, Init is not
// logged.
struct LogOn {
  LogOn() { TCORE_CallLogEnable(1); }
  ~LogOn() { TCORE_CallLogEnable(0); }
};

std::vector<uint8_t> bytesOf(const TCORE_SCENE_BLOB& b) { return std::vector<uint8_t>(b.data, b.data + b.length); }

}  // namespace

// Each refused row changes one argument of an accepted form, so a failure points to a single
// check. Widths 8192 and 8193 mark the upper limit from both sides.
TEST(TcoreApi, InitAcceptsTheTwoFormsAndSaneSizes) {
  struct Case {
    int32_t a, b, w, h, c;
    bool ok;
  } cases[] = {
      {2, 1, 640, 512, 3, true}, {2, 3, 640, 512, 0, true},  {1, 1, 640, 512, 3, false},
      {2, 2, 640, 512, 3, false}, {2, 1, 0, 512, 3, false},  {2, 1, 640, -1, 3, false},
      {2, 1, 8193, 1, 3, false},  {2, 1, 8192, 1, 3, true},  {2, 1, 640, 512, 1, false},
  };
  for (const Case& k : cases) {
    const TCORE_HANDLE h = TCORE_Init(k.a, k.b, k.w, k.h, k.c);
    EXPECT_EQ(h != 0, k.ok) << k.a << "," << k.b << "," << k.w << "," << k.h << "," << k.c;
    if (h != 0) {
      EXPECT_EQ(TCORE_Uninit(h), TCORE_OK);
    }
  }
  // The arguments are valid, so the 0 comes from the forced failure alone. EXPECT does not leave
  // the test on a mismatch, so the reset is reached; left on, the switch would make later Init
  // calls fail.
  TCORE_TestFailInit(1);
  EXPECT_EQ(TCORE_Init(2, 1, 4, 4, 3), 0u);
  TCORE_TestFailInit(0);
  const TCORE_HANDLE a = TCORE_Init(2, 1, 4, 4, 3), b = TCORE_Init(2, 1, 4, 4, 3);
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  TCORE_Uninit(a);
  TCORE_Uninit(b);
}

TEST(TcoreApi, UnknownAndReleasedHandlesAreRefused) {
  TCORE_HANDLE released = TCORE_Init(2, 1, kW, kH, 3);
  ASSERT_EQ(TCORE_Uninit(released), TCORE_OK);
  int32_t one = 1;
  float f = 0.0f;
  int16_t y = 0;
  std::vector<int16_t> frame(kW * kH);
  std::vector<uint8_t> y8(kW * kH);
  TCORE_ISP_RESULT isp{};
  // A live instance refuses an empty scene with TCORE_ERR_SCENE, so expecting TCORE_ERR_HANDLE for
  // it below also fixes the order of the checks: handle first, contents second.
  TCORE_SCENE scene{};
  TCORE_PARAM_INFO info{};
  TCORE_TEC_INFO tec{};
  TCORE_REGISTRY reg{};
  TCORE_DRC_PARAMS drc{};
  const float four[4] = {1, 1, 1, 1};
  // The lambdas share the locals above by reference. A failure prints the position in this list,
  // counted from 0, so call 9 is TCORE_ISP; an entry added in the middle shifts the numbers after
  // it.
  const std::vector<std::function<int32_t(TCORE_HANDLE)>> calls = {
      [&](TCORE_HANDLE h) { return TCORE_Register(h, &reg); },
      [&](TCORE_HANDLE h) { return TCORE_Uninit(h); },
      [&](TCORE_HANDLE h) { return TCORE_BaseControl(h, 14, &one); },
      [&](TCORE_HANDLE h) { return TCORE_MeasureControl(h, 1, &f); },
      [&](TCORE_HANDLE h) { return TCORE_ImageControl(h, 3, &one); },
      [&](TCORE_HANDLE h) { return TCORE_Debugger(h, 0, &one); },
      [&](TCORE_HANDLE h) { return TCORE_SetScene(h, &scene); },
      [&](TCORE_HANDLE h) { return TCORE_GetScene(h, &scene); },
      [&](TCORE_HANDLE h) { return TCORE_UpdateParamLine(h, nullptr, 0); },
      [&](TCORE_HANDLE h) { return TCORE_ISP(h, frame.data(), 2 * kW * kH, &isp); },
      [&](TCORE_HANDLE h) { return TCORE_ISP_Y8(h, frame.data(), 2 * kW * kH, &isp, y8.data(), kW * kH); },
      [&](TCORE_HANDLE h) { return TCORE_GetParamInfo(h, &info); },
      [&](TCORE_HANDLE h) { return TCORE_DimmingType(h, 2, TCORE_DIMMING_RANGE{1, 0}); },
      [&](TCORE_HANDLE h) { return TCORE_MeasureTempPoint(h, 1, &f); },
      [&](TCORE_HANDLE h) { return TCORE_MeasureAnalysisTempPoint(h, 1, four, &f); },
      [&](TCORE_HANDLE h) { return TCORE_CalcY16ByTemp(h, 1.0f, &y); },
      [&](TCORE_HANDLE h) { return TCORE_CalibrateByUser(h, 0, 4, 1.0f); },
      [&](TCORE_HANDLE h) { return TCORE_GetTECInfo(h, &tec); },
      [&](TCORE_HANDLE h) { return TCORE_SetTECInfo(h, &tec); },
      [&](TCORE_HANDLE h) { return TCORE_FireDRCSetParams(h, &drc); },
  };
  for (TCORE_HANDLE h : {TCORE_HANDLE{0}, released}) {
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i](h), TCORE_ERR_HANDLE) << "call " << i;
  }
  std::vector<float> out(kW * kH);
  EXPECT_EQ(TCORE_MeasureTempMatrix(0, frame.data(), kW, kH, 0, 0, kW, kH, 1.0f, 0, out.data(), kW * kH),
            TCORE_ERR_HANDLE);
  std::vector<uint8_t> rgb(3 * kW * kH);
  EXPECT_EQ(TCORE_DrcFireAdaptive2DifferentMode(0, frame.data(), rgb.data(), kW, kH, 1, 0, 0, 0, TCORE_DRC_EXTRA{}),
            TCORE_ERR_HANDLE);
}

TEST(TcoreApi, ReadersAreCalledWithCapacityHandleAndContext) {
  Core c;
  Source s;
  s.calibration = calibration(1000, 10.0f, 4);
  s.curve = {0, 10, 20};
  const TCORE_REGISTRY t = table(&s, {0, 13, 16, 17, 18, 24});
  ASSERT_EQ(TCORE_Register(c.h, &t), TCORE_OK);
  EXPECT_EQ(s.seenCore, c.h);
  // Readers 0 and 18 are called twice, first with a null buffer and capacity 0, then with a buffer
  // of the full size: three 16-bit curve values make the 6 bytes of reader 18. ElementsAre
  // compares the whole list in order, so an extra or reordered call fails.
  EXPECT_THAT(s.calls, ElementsAre("0:null,0", "0:buf,20", "13:0,16,16", "16:6", "16:7", "17", "18:null,0",
                                   "18:buf,6", "24:16"));

  // A null context: every reader answers -11 and nothing is taken.
  Core d;
  TCORE_REGISTRY noContext = t;
  noContext.context = nullptr;
  EXPECT_EQ(TCORE_Register(d.h, &noContext), TCORE_ERR_NO_CALIBRATION);
  EXPECT_EQ(TCORE_Register(d.h, nullptr), TCORE_ERR_ARGUMENT);
}

TEST(TcoreApi, ControlsByCodeAndTheirLogTexts) {
  Core c;
  // Switched on after the instance exists, so Init is missing from the expected texts and record 0
  // is the first control.
  LogOn log;
  const float e = 0.011f, dist = 2.5f;
  const int32_t one = 1, big = 300;
  const uint8_t byte = 1;
  EXPECT_EQ(TCORE_MeasureControl(c.h, 1, &e), TCORE_OK);
  EXPECT_EQ(TCORE_MeasureControl(c.h, 0, &dist), TCORE_OK);
  EXPECT_EQ(TCORE_MeasureControl(c.h, 19, &one), TCORE_OK);
  EXPECT_EQ(TCORE_MeasureControl(c.h, 16, &one), TCORE_OK);  // an int where a float belongs shows up
  // The code decides how the pointer is read. Code 22 gets a one-byte object here, so a 32-bit
  // read would run past it; codes 35 and 28 get 300, which a one-byte read could not return.
  EXPECT_EQ(TCORE_ImageControl(c.h, 22, &byte), TCORE_OK);
  EXPECT_EQ(TCORE_ImageControl(c.h, 35, &big), TCORE_OK);
  EXPECT_EQ(TCORE_BaseControl(c.h, 28, &big), TCORE_OK);
  EXPECT_EQ(TCORE_BaseControl(c.h, 64, &one), TCORE_ERR_CODE);
  EXPECT_EQ(TCORE_MeasureControl(c.h, -1, &one), TCORE_ERR_CODE);
  EXPECT_EQ(TCORE_ImageControl(c.h, 3, nullptr), TCORE_ERR_ARGUMENT);
  EXPECT_EQ(TCORE_Debugger(c.h, 0, &one), TCORE_OK);
  EXPECT_THAT(logTexts(), ElementsAre("MeasureControl(1,0.011)", "MeasureControl(0,2.5)", "MeasureControl(19,1)",
                                      "MeasureControl(16,1.4013e-45)", "ImageControl(22,1)", "ImageControl(35,300)",
                                      "BaseControl(28,300)", "BaseControl(64,1)", "MeasureControl(-1,1)",
                                      "ImageControl(3,0)", "Debugger(0,1)"));
  const auto records = logRecords();
  EXPECT_EQ(records[0].handle, c.h);
  EXPECT_EQ(records[7].status, TCORE_ERR_CODE);
}

TEST(TcoreApi, SceneRoundTripsAndRestoresTheModel) {
  Core a;
  Source s;
  s.calibration = calibration(1000, 10.0f);
  const TCORE_REGISTRY t = table(&s, {0});
  ASSERT_EQ(TCORE_Register(a.h, &t), TCORE_OK);
  mcFloat(a.h, 1, 0.95f);
  mcFloat(a.h, 3, 30.0f);
  mcFloat(a.h, 17, 0.0f);  // range type 2
  // User values are kept per range type, so the first argument has to be 2, the type just
  // selected; under another type the 1.25 would not reach the temperatures compared below.
  TCORE_CalibrateByUser(a.h, 2, 4, 1.25f);
  TCORE_SCENE sa{};
  ASSERT_EQ(TCORE_GetScene(a.h, &sa), TCORE_OK);
  EXPECT_EQ(sa.blob[0].length, 272);
  EXPECT_EQ(sa.blob[1].length, 32);
  EXPECT_EQ(sa.blob[2].length, 32);
  const std::vector<uint8_t> a0 = bytesOf(sa.blob[0]), a1 = bytesOf(sa.blob[1]), a2 = bytesOf(sa.blob[2]);

  // A second instance without calibration takes everything from the scene.
  Core b;
  ASSERT_EQ(TCORE_SetScene(b.h, &sa), TCORE_OK);
  TCORE_SCENE sb{};
  ASSERT_EQ(TCORE_GetScene(b.h, &sb), TCORE_OK);
  EXPECT_EQ(bytesOf(sb.blob[0]), a0);
  EXPECT_EQ(bytesOf(sb.blob[1]), a1);
  EXPECT_EQ(bytesOf(sb.blob[2]), a2);
  for (int16_t y : {int16_t{800}, int16_t{1234}, int16_t{20000}}) {
    // The starting values differ, so two calls that fail and leave their outputs alone cannot pass
    // as equal. The comparison is exact because equal blobs must give the same model to the last
    // bit.
    float ta = 0.0f, tb = 1.0f;
    TCORE_MeasureTempPoint(a.h, y, &ta);
    TCORE_MeasureTempPoint(b.h, y, &tb);
    EXPECT_EQ(ta, tb);
  }
  TCORE_PARAM_INFO info{};
  TCORE_GetParamInfo(b.h, &info);
  EXPECT_EQ(info.rangeType, 2);
  EXPECT_EQ(info.hasModel, 1);

  // Without blob 2 the user values are reset.
  Core d;
  TCORE_SCENE two = sa;
  two.blob[2] = TCORE_SCENE_BLOB{nullptr, 0, 0};
  ASSERT_EQ(TCORE_SetScene(d.h, &two), TCORE_OK);
  float ta = 0.0f, td = 0.0f;
  TCORE_MeasureTempPoint(a.h, 1500, &ta);
  TCORE_MeasureTempPoint(d.h, 1500, &td);
  // Model, emissivity, reflection and range type are the same in both instances, which leaves the
  // user offset that a has and d lacks.
  EXPECT_FLOAT_EQ(ta - td, 1.25f);
}

TEST(TcoreApi, MalformedScenesChangeNothing) {
  Core a;
  Source s;
  s.calibration = calibration(1000, 10.0f);
  const TCORE_REGISTRY t = table(&s, {0});
  ASSERT_EQ(TCORE_Register(a.h, &t), TCORE_OK);
  TCORE_SCENE good{};
  ASSERT_EQ(TCORE_GetScene(a.h, &good), TCORE_OK);
  std::vector<uint8_t> b0 = bytesOf(good.blob[0]), b1 = bytesOf(good.blob[1]), b2 = bytesOf(good.blob[2]);

  // A spoil function rewrites bytes in place or edits the scene's entries. It must not resize the
  // vectors: the scene already points at their data, and a reallocation would leave those pointers
  // dangling.
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&, std::vector<uint8_t>&, std::vector<uint8_t>&, TCORE_SCENE&)> spoil;
  } cases[] = {
      {"blob 0 missing", [](auto&, auto&, auto&, TCORE_SCENE& sc) { sc.blob[0] = {nullptr, 0, 0}; }},
      {"blob 1 missing", [](auto&, auto&, auto&, TCORE_SCENE& sc) { sc.blob[1] = {nullptr, 0, 0}; }},
      {"short blob 0", [](auto&, auto&, auto&, TCORE_SCENE& sc) { sc.blob[0].length = 271; }},
      {"magic", [](auto& x, auto&, auto&, TCORE_SCENE&) { x[0] = 'X'; }},
      {"version", [](auto&, auto& y, auto&, TCORE_SCENE&) { y[4] = 2; }},
      {"range type", [](auto& x, auto&, auto&, TCORE_SCENE&) { x[8] = 3; }},
      {"zero gain", [](auto&, auto& y, auto&, TCORE_SCENE&) { std::memset(y.data() + 24, 0, 8); }},
      {"blob 2 magic", [](auto&, auto&, auto& z, TCORE_SCENE&) { z[3] = '9'; }},
  };
  for (const Case& k : cases) {
    std::vector<uint8_t> x = b0, y = b1, z = b2;
    TCORE_SCENE sc{};
    sc.blob[0] = {x.data(), static_cast<int32_t>(x.size()), 0};
    sc.blob[1] = {y.data(), static_cast<int32_t>(y.size()), 0};
    sc.blob[2] = {z.data(), static_cast<int32_t>(z.size()), 0};
    k.spoil(x, y, z, sc);
    // A new instance has no model, so one taken from a refused scene would show in the temperature
    // call. The last row is the strictest: blobs 0 and 1 are intact there, so blob 2 has to be
    // checked before the others are applied.
    Core fresh;
    EXPECT_EQ(TCORE_SetScene(fresh.h, &sc), TCORE_ERR_SCENE) << k.what;
    float temp = 5.0f;
    EXPECT_EQ(TCORE_MeasureTempPoint(fresh.h, 1000, &temp), TCORE_ERR_NO_CALIBRATION) << k.what;
  }
}

TEST(TcoreApi, FramesAndTheEightBitMapping) {
  Core c;
  const std::vector<int16_t> frame = {100, 200, 300, 400, 500, 600, 700, 800};
  TCORE_ISP_RESULT isp{};
  // Sizes are in bytes: 8 pixels need 16, and 14 is one pixel short. The refused call must not
  // count as a frame, since the next one expects number 1.
  EXPECT_EQ(TCORE_ISP(c.h, frame.data(), 2 * 8 - 2, &isp), TCORE_ERR_ARGUMENT);
  ASSERT_EQ(TCORE_ISP(c.h, frame.data(), 2 * 8, &isp), TCORE_OK);
  EXPECT_EQ(isp.frameNumber, 1u);
  EXPECT_EQ(isp.pixels, 8);
  EXPECT_EQ(isp.minY16, 100);
  EXPECT_EQ(isp.maxY16, 800);
  EXPECT_FLOAT_EQ(isp.meanY16, 450.0f);

  std::vector<uint8_t> y8(8, 0xEE);
  // Before any dimming and in mode 2 the frame's own extremes; in mode 3 the given range.
  ASSERT_EQ(TCORE_ISP_Y8(c.h, frame.data(), 16, &isp, y8.data(), 8), TCORE_OK);
  // Truncated (y - 100) * 255 / 700: pixel 200 gives 36.4, stored as 36, and 300 gives 72.9,
  // stored as 72.
  EXPECT_EQ(y8, (std::vector<uint8_t>{0, 36, 72, 109, 145, 182, 218, 255}));
  TCORE_PARAM_INFO info{};
  TCORE_GetParamInfo(c.h, &info);
  EXPECT_EQ(info.dimmingMode, 0);
  // The high end comes first. Pixel 300 gives (300 - 200) * 255 / 400 = 63.75, stored as 63, and
  // pixels outside the range stop at 0 or 255.
  ASSERT_EQ(TCORE_DimmingType(c.h, 3, TCORE_DIMMING_RANGE{600, 200}), TCORE_OK);
  ASSERT_EQ(TCORE_ISP_Y8(c.h, frame.data(), 16, &isp, y8.data(), 8), TCORE_OK);
  EXPECT_EQ(y8, (std::vector<uint8_t>{0, 0, 63, 127, 191, 255, 255, 255}));
  // Mode 2 gets the same range and has to ignore it: pixel 200 would map to 0 with it, but gives
  // 36 from the frame's own extremes.
  ASSERT_EQ(TCORE_DimmingType(c.h, 2, TCORE_DIMMING_RANGE{600, 200}), TCORE_OK);
  TCORE_GetParamInfo(c.h, &info);
  // Looks for the mode at raw byte 12, so moving it within the struct fails here even though code
  // that uses the field name still compiles.
  int32_t atByte12;
  std::memcpy(&atByte12, reinterpret_cast<const uint8_t*>(&info) + 12, 4);
  EXPECT_EQ(atByte12, 2);
  ASSERT_EQ(TCORE_ISP_Y8(c.h, frame.data(), 16, &isp, y8.data(), 8), TCORE_OK);
  EXPECT_EQ(y8[1], 36);
  // One TCORE_ISP and three TCORE_ISP_Y8 calls succeeded, and both kinds advance the same counter.
  EXPECT_EQ(isp.frameNumber, 4u);

  // Wrong sizes and modes are refused without writing.
  std::vector<uint8_t> keep(8, 0xEE);
  EXPECT_EQ(TCORE_ISP_Y8(c.h, frame.data(), 16, &isp, keep.data(), 7), TCORE_ERR_ARGUMENT);
  EXPECT_EQ(TCORE_ISP_Y8(c.h, frame.data(), 14, &isp, keep.data(), 8), TCORE_ERR_ARGUMENT);
  EXPECT_EQ(keep, std::vector<uint8_t>(8, 0xEE));
  EXPECT_EQ(TCORE_DimmingType(c.h, 1, TCORE_DIMMING_RANGE{1, 0}), TCORE_ERR_ARGUMENT);
  EXPECT_EQ(TCORE_UpdateParamLine(c.h, nullptr, 4), TCORE_ERR_ARGUMENT);
  const int16_t line[3] = {1, 2, 3};
  EXPECT_EQ(TCORE_UpdateParamLine(c.h, line, 6), TCORE_OK);
  TCORE_GetParamInfo(c.h, &info);
  EXPECT_EQ(info.paramLineBytes, 6);
  EXPECT_EQ(info.width, kW);
  EXPECT_EQ(info.initMode, 1);
}

TEST(TcoreApi, TecRecordIsKeptAndCarriesTheMeasurementValues) {
  Core c(3);
  Source s;
  s.calibration = calibration(1000, 10.0f);
  const TCORE_REGISTRY t = table(&s, {0, 18});
  ASSERT_EQ(TCORE_Register(c.h, &t), TCORE_OK);
  TCORE_TEC_INFO tec{};
  ASSERT_EQ(TCORE_GetTECInfo(c.h, &tec), TCORE_OK);
  // Both read tec as it is at the time of the call. memcpy is used because a byte array need not
  // be aligned for an int or a float.
  auto i32 = [&](int off) { int32_t v; std::memcpy(&v, tec.bytes + off, 4); return v; };
  auto f32 = [&](int off) { float v; std::memcpy(&v, tec.bytes + off, 4); return v; };
  EXPECT_EQ(i32(TCORE_TEC_VERSION), 1);
  EXPECT_EQ(i32(TCORE_TEC_WIDTH), kW);
  EXPECT_EQ(i32(TCORE_TEC_HEIGHT), kH);
  EXPECT_EQ(i32(TCORE_TEC_Y16_AT_ZERO), 1000);
  EXPECT_EQ(f32(TCORE_TEC_COUNTS_PER_DEGREE), 10.0f);
  EXPECT_EQ(f32(TCORE_TEC_EMISSIVITY), 1.0f);

  const int32_t selector = 1;
  const float e = 0.5f, d = 3.0f, r = 20.0f;
  std::memcpy(tec.bytes + TCORE_TEC_RANGE, &selector, 4);
  std::memcpy(tec.bytes + TCORE_TEC_EMISSIVITY, &e, 4);
  std::memcpy(tec.bytes + TCORE_TEC_DISTANCE, &d, 4);
  std::memcpy(tec.bytes + TCORE_TEC_REFLECT, &r, 4);
  tec.bytes[120] = 1;
  ASSERT_EQ(TCORE_SetTECInfo(c.h, &tec), TCORE_OK);
  TCORE_TEC_INFO back{};
  ASSERT_EQ(TCORE_GetTECInfo(c.h, &back), TCORE_OK);
  EXPECT_EQ(std::memcmp(back.bytes, tec.bytes, sizeof tec.bytes), 0);
  float temp = 0.0f;
  TCORE_MeasureTempPoint(c.h, 2000, &temp);
  // Emissivity 0.5 and reflection 20 set through the record must act like the controls; with
  // emissivity 1 the value would be (2000 - 1000) / 10 = 100 degrees.
  EXPECT_FLOAT_EQ(temp, 147.771393f);
  TCORE_PARAM_INFO info{};
  TCORE_GetParamInfo(c.h, &info);
  EXPECT_EQ(info.rangeType, 1);
  EXPECT_EQ(info.initMode, 3);
}

TEST(TcoreApi, DrcClientColoursAFrame) {
  LogOn log;
  // Refused for its zero width yet still logged, so it takes record 0 and the successful Init is
  // record 1 in the checks at the end.
  EXPECT_EQ(TCORE_FireDRCInit(0, 2, 0), 0u);
  const TCORE_HANDLE client = TCORE_FireDRCInit(kW, kH, 0);
  ASSERT_NE(client, 0u);
  TCORE_DRC_PARAMS p{{256, 108, 256, 256, 128, 80, 2, 2, 30, 32, 11}};
  EXPECT_EQ(TCORE_FireDRCSetParams(client, &p), TCORE_OK);
  TCORE_DRC_PARAMS bad = p;
  bad.value[3] = -1;
  EXPECT_EQ(TCORE_FireDRCSetParams(client, &bad), TCORE_ERR_ARGUMENT);
  EXPECT_EQ(TCORE_FireDRCSetParams(client, nullptr), TCORE_ERR_ARGUMENT);

  const std::vector<int16_t> frame = {0, 100, 200, 300, 400, 500, 600, 700};
  std::vector<uint8_t> rgb(3 * 8, 0);
  ASSERT_EQ(TCORE_DrcFireAdaptive2DifferentMode(client, frame.data(), rgb.data(), kW, kH, 600, 100, -1, 0,
                                                TCORE_DRC_EXTRA{{1, 2, 3, 4}}),
            TCORE_OK);
  // Bytes 6 to 8 are the third pixel, 200: (200 - 100) * 255 / 500 = 51. The negative mode repeats
  // that level in all three channels.
  EXPECT_EQ((std::vector<uint8_t>(rgb.begin() + 6, rgb.begin() + 9)), (std::vector<uint8_t>{51, 51, 51}));
  ASSERT_EQ(TCORE_DrcFireAdaptive2DifferentMode(client, frame.data(), rgb.data(), kW, kH, 600, 100, 1, 0,
                                                TCORE_DRC_EXTRA{}),
            TCORE_OK);
  // v = 51: colours (51, 10, 204) turned by one place.
  EXPECT_EQ((std::vector<uint8_t>(rgb.begin() + 6, rgb.begin() + 9)), (std::vector<uint8_t>{10, 204, 51}));
  std::vector<uint8_t> keep(3 * 8, 7);
  EXPECT_EQ(TCORE_DrcFireAdaptive2DifferentMode(client, frame.data(), keep.data(), kW + 1, kH, 600, 100, 1, 0,
                                                TCORE_DRC_EXTRA{}),
            TCORE_ERR_ARGUMENT);
  EXPECT_EQ(keep, std::vector<uint8_t>(3 * 8, 7));
  const auto texts = logTexts();
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[1], "FireDRCInit(4,2,0)");
  EXPECT_EQ(texts[2], "FireDRCSetParams(256,108,256,256,128,80,2,2,30,32,11)");
  EXPECT_EQ(texts[5], "DrcFireAdaptive2DifferentMode(4,2,600,100,-1,0,1,2,3,4)");
  EXPECT_EQ(logRecords()[1].handle, client);
}

TEST(TcoreApi, CallLogIsOptIn) {
  // The switch is shared with the other tests, so the starting state is set here. The count is
  // compared with its earlier value and not with 0, as older records may remain.
  TCORE_CallLogEnable(0);
  const int32_t before = TCORE_CallLogCount();
  Core quiet;
  EXPECT_EQ(TCORE_CallLogCount(), before);
  {
    LogOn log;
    EXPECT_EQ(TCORE_CallLogCount(), 0);
    Core c;
    int32_t v = 1;
    TCORE_BaseControl(c.h, 14, &v);
    TCORE_SCENE sc{};
    TCORE_SetScene(c.h, &sc);
    EXPECT_THAT(logTexts(), ElementsAre("Init(2,1,4,2,3)", "BaseControl(14,1)", "SetScene(0,0,0)"));
    const auto records = logRecords();
    EXPECT_EQ(records[0].handle, c.h);
    EXPECT_EQ(records[2].status, TCORE_ERR_SCENE);
  }
  TCORE_CALL_RECORD r;
  EXPECT_EQ(TCORE_CallLogEntry(-1, &r), TCORE_ERR_ARGUMENT);
  EXPECT_EQ(TCORE_CallLogEntry(0, nullptr), TCORE_ERR_ARGUMENT);
}
