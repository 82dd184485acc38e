// The tcore functions as a caller uses them, checked through the core's call log: the
// instance set-up per model group, the values sent for a measurement, the scene, the shutter
// offset, the 8-bit and colour images and the release of every instance.
#include <gtest/gtest.h>

#include <QModuleMeasure.h>
#include <tcore.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tcore_fixture.h"

using mm_test::CallLog;
using mm_test::TcoreData;

namespace {

// An expected entry ending in "*)" matches any value after the code.
void expectLog(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  // A fatal assertion in a helper leaves only the helper, so the calling test carries on. The
  // check has to come first because the loop indexes actual by the length of expected.
  ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
  for (size_t i = 0; i < expected.size(); ++i) {
    const std::string& e = expected[i];
    if (e.size() >= 2 && e.compare(e.size() - 2, 2, "*)") == 0) {
      // Dropping the two characters "*)" leaves the prefix: "MeasureControl(15,*)" accepts
      // anything that starts with "MeasureControl(15,". An actual entry shorter than the prefix
      // counts as a mismatch and does not throw.
      EXPECT_EQ(actual[i].compare(0, e.size() - 2, e, 0, e.size() - 2), 0) << i << ": " << actual[i];
    } else {
      EXPECT_EQ(actual[i], e) << i;
    }
  }
}

// n is cut to the length of the log, so a log that ends early reaches expectLog as a size mismatch
// instead of being read past its end.
std::vector<std::string> head(const std::vector<std::string>& log, size_t n) {
  return {log.begin(), log.begin() + static_cast<std::ptrdiff_t>(std::min(n, log.size()))};
}

// Returns what follows the first occurrence of the marker. If the marker is absent the result is
// empty, which fails the size check in expectLog rather than passing unnoticed.
std::vector<std::string> after(const std::vector<std::string>& log, const std::string& marker) {
  auto it = std::find(log.begin(), log.end(), marker);
  return it == log.end() ? std::vector<std::string>{} : std::vector<std::string>(it + 1, log.end());
}

// The same twelve calls in the same order are expected in two places: the set-up of the DRC group
// and the 8-bit image pass of a generic model.
const std::vector<std::string> kImageControls = {
    "ImageControl(3,255)", "ImageControl(4,100)", "ImageControl(22,1)",  "ImageControl(23,1)",
    "ImageControl(29,256)", "ImageControl(30,1)", "ImageControl(31,1)",  "ImageControl(34,20)",
    "ImageControl(35,180)", "ImageControl(36,145)", "ImageControl(37,32)", "ImageControl(38,7)"};

// Joins fixed and case-specific pieces of an expected log while keeping their order.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void measureWith(const char* model, const TcoreData& d, std::vector<float>& temps, TCORE_MEASUREPARAM m) {
  // One float per pixel, preset to -999, so a test can tell a pixel that was measured from one
  // that the call never reached.
  temps.assign(d.frame.size(), -999.0f);
  QivraModuleMeasureMin::tempwithtcoreDll(model, temps.data(), d.param(), m);
}

// The linear scale of the test data. The figures used below fix it at 8000 for zero degrees and 50
// counts per degree: 9500 gives (9500 - 8000) / 50 = 30 degrees.
float modelTemp(int16_t y16) { return (y16 - mm_test::kY16AtZero) / mm_test::kCountsPerDegree; }

}  // namespace

TEST(TcoreSessionInit, CallOrderPerModelGroup) {
  struct Case {
    const char* name;
    const char* model;
    bool scene3;
    int16_t mode;  // word at byte 152
    std::vector<std::string> expected;
  };
  // The DRC group starts with Init(2,1,8,6,3) whether or not scene blob 3 is present, while the
  // other groups switch to Init(2,3,8,6,0) and drop MeasureControl(19,1) without it. The -5 comes
  // from the line word at 818 and is sent before Register.
  const std::vector<std::string> drcHead = {
      "Init(2,1,8,6,3)",       "BaseControl(28,-5)",    "Register(0)",          "MeasureControl(19,1)",
      "MeasureControl(11,1)",  "MeasureControl(7,1)",   "MeasureControl(23,1)", "MeasureControl(10,1)",
      "MeasureControl(27,1)",  "BaseControl(14,1)"};
  const std::vector<std::string> drcTail = {"Debugger(0,1)", "FireDRCInit(8,6,0)",
                                            "FireDRCSetParams(256,108,256,256,128,80,2,2,30,32,11)"};
  // Three DRC rows differ only in the pair after MeasureControl(15,*): 16 and 12 for mode 1, 17
  // and 13 for mode 2, 18 and 14 for none. The word 0x72 counts as mode 2, so it is not compared
  // as a whole; its low four bits are 2.
  const std::vector<Case> cases = {
      {"generic with scene 3", "XK100", true, 0,
       {"Init(2,1,8,6,3)", "Register(0)", "MeasureControl(19,1)", "MeasureControl(11,1)", "MeasureControl(7,1)",
        "MeasureControl(23,1)", "Debugger(0,1)"}},
      {"generic without scene 3", "XK100", false, 0,
       {"Init(2,3,8,6,0)", "Register(0)", "MeasureControl(11,1)", "MeasureControl(7,1)", "MeasureControl(23,1)",
        "Debugger(0,1)"}},
      {"parameter-line group", "MZ7", true, 0,
       {"Init(2,1,8,6,3)", "BaseControl(28,-5)", "Register(0)", "MeasureControl(19,1)", "MeasureControl(11,1)",
        "MeasureControl(7,1)", "MeasureControl(23,1)", "Debugger(0,1)"}},
      {"parameter-line group without scene 3", "EL396-Z", false, 0,
       {"Init(2,3,8,6,0)", "BaseControl(28,-5)", "Register(0)", "MeasureControl(11,1)", "MeasureControl(7,1)",
        "MeasureControl(23,1)", "Debugger(0,1)"}},
      {"DRC group, correction mode 1", "KAY423", true, 1,
       concat({drcHead, kImageControls,
               {"MeasureControl(15,*)", "MeasureControl(16,11.5)", "MeasureControl(12,110)"}, drcTail})},
      {"DRC group, correction mode 2", "QN-YR767-Z", false, 0x72,
       concat({drcHead, kImageControls, {"MeasureControl(15,*)", "MeasureControl(17,0)", "MeasureControl(13,1)"},
               drcTail})},
      {"DRC group, no correction", "YR652", true, 0,
       concat({drcHead, kImageControls, {"MeasureControl(15,*)", "MeasureControl(18,0)", "MeasureControl(14,0)"},
               drcTail})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TcoreData d = mm_test::makeTcoreData();
    if (!c.scene3) d.scene3.clear();
    // Set for every row, including the generic ones, whose expected logs have no
    // BaseControl(28,-5). This shows that the group decides whether the word is sent.
    d.setLineWord(818, -5);
    d.setLineWord(152, c.mode);
    std::vector<float> temps;
    std::vector<std::string> log;
    {
      CallLog calls;
      measureWith(c.model, d, temps, {1.0f, 2.0f, 25.0f, 0.0f, 0.0f, 0.0f});
      // The texts are copied out while the CallLog is still in scope, so the checks can run after
      // it has gone.
      log = calls.texts();
    }
    // Only the set-up part is compared here; the measurement that follows it has tests of its own.
    expectLog(head(log, c.expected.size()), c.expected);
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // logged.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Uninit");
  }
}

TEST(TcoreSessionMeasure, SixValuesThenFrameAndMatrix) {
  TcoreData d = mm_test::makeTcoreData();
  std::vector<float> temps;
  std::vector<std::string> log;
  {
    CallLog calls;
    // Six different values, so a value sent under the wrong control code shows. They leave in the
    // order 1, 0, 3, 2, 22, 4, not in ascending order of the codes.
    measureWith("XK100", d, temps, {0.95f, 2.5f, 25.0f, 30.0f, 45.0f, 21.5f});
    log = calls.texts();
  }
  // Starting after Debugger(0,1) skips the set-up. In the expected calls 48 is the pixel count, 8
  // x 6, and ISP receives 96, which is 48 pixels of two bytes. The second value, 2.5, is sent both
  // as a control and again with the matrix.
  expectLog(after(log, "Debugger(0,1)"),
            {"BaseControl(14,0)", "SetScene(272,32,32)", "MeasureControl(1,0.95)", "MeasureControl(0,2.5)",
             "MeasureControl(3,25)", "MeasureControl(2,30)", "MeasureControl(22,45)", "MeasureControl(4,21.5)",
             "MeasureControl(10,1)", "MeasureControl(9,1)", "UpdateParamLine(840)", "ISP(96)",
             "MeasureTempMatrix(8,6,0,0,8,6,2.5,0,48)", "Uninit"});
  // Checks only that each pixel was written; the values themselves are compared in the next test.
  EXPECT_TRUE(std::none_of(temps.begin(), temps.end(), [](float t) { return t == -999.0f; }));
}

TEST(TcoreSessionMeasure, LooseFormSendsThreeValuesAndWritesTheWholeFrame) {
  TcoreData d = mm_test::makeTcoreData();
  d.scene3.clear();
  std::vector<float> temps(d.frame.size(), -999.0f);
  std::vector<std::string> log;
  {
    CallLog calls;
    // The arguments carry scene blob 2 before blob 1, yet the log must read SetScene(272,32,0),
    // with blob 1 first. The null pointer and zero length stand for the absent third blob.
    getNewTempWithTcore_dll("XK100", d.width, d.height, d.frame.data(), static_cast<int>(d.frame.size()),
                            d.calibration.data(), static_cast<int>(d.calibration.size()), d.scene2.data(),
                            static_cast<int>(d.scene2.size()), d.scene1.data(), static_cast<int>(d.scene1.size()),
                            nullptr, 0, d.paramLine.data(), static_cast<int>(d.paramLine.size()), temps.data(),
                            1.0f, 3.0f, 25.0f);
    log = calls.texts();
  }
  // Without scene blob 3 the parameter line is not sent.
  expectLog(after(log, "Debugger(0,1)"),
            {"BaseControl(14,0)", "SetScene(272,32,0)", "MeasureControl(1,1)", "MeasureControl(0,3)",
             "MeasureControl(3,25)", "MeasureControl(10,1)", "MeasureControl(9,1)", "ISP(96)",
             "MeasureTempMatrix(8,6,0,0,8,6,3,0,48)", "Uninit"});
  // The tolerance allows for float rounding only: one count on this scale is 0.02 degrees, 200
  // times as much.
  for (size_t i = 0; i < temps.size(); ++i) EXPECT_NEAR(temps[i], modelTemp(d.frame[i]), 1e-4f) << i;
}

TEST(TcoreSessionRelease, EveryInstanceIsReleasedAndNoCallHasHandleZero) {
  TcoreData d = mm_test::makeTcoreData();
  std::vector<TCORE_CALL_RECORD> records;
  {
    // One log spans three different operations on three models, a whole frame, a single point and
    // a reverse look-up, so a handle left open by one of them cannot hide behind the next.
    CallLog calls;
    std::vector<float> temps;
    measureWith("KAY627", d, temps, {1.0f, 2.0f, 25.0f, 0, 0, 0});
    float t = 0.0f;
    getNewTemperatureWithTCOREByY16("MZ9", d.width, d.height, d.frame.data(), static_cast<int>(d.frame.size()),
                                    9000, d.calibration.data(), static_cast<int>(d.calibration.size()),
                                    d.scene2.data(), static_cast<int>(d.scene2.size()), d.scene1.data(),
                                    static_cast<int>(d.scene1.size()), d.scene3.data(),
                                    static_cast<int>(d.scene3.size()), d.paramLine.data(),
                                    static_cast<int>(d.paramLine.size()), &t, 1.0f, 2.0f, 25.0f, 0.0f);
    short y = 0;
    getY16WithTcore_dll("XK100", d.width, d.height, d.frame.data(), static_cast<int>(d.frame.size()),
                        d.calibration.data(), static_cast<int>(d.calibration.size()), d.scene2.data(),
                        static_cast<int>(d.scene2.size()), d.scene1.data(), static_cast<int>(d.scene1.size()),
                        d.scene3.data(), static_cast<int>(d.scene3.size()), d.paramLine.data(),
                        static_cast<int>(d.paramLine.size()), 30.0f, &y, 1.0f, 2.0f, 25.0f);
    records = mm_test::logRecords();
  }
  std::vector<TCORE_HANDLE> opened, released;
  for (const TCORE_CALL_RECORD& r : records) {
    const std::string text = r.text;
    // Applies to every logged call, not just to Init and Uninit.
    EXPECT_NE(r.handle, 0u) << text;
    if (text.rfind("Init(", 0) == 0) opened.push_back(r.handle);
    if (text == "Uninit") {
      EXPECT_EQ(r.status, TCORE_OK);
      released.push_back(r.handle);
    }
  }
  // Without the count, two empty lists would compare equal below and the test would prove nothing.
  EXPECT_EQ(opened.size(), 3u);
  // Compares the handles and their order, so a handle released twice or a wrong one released also
  // fails.
  EXPECT_EQ(opened, released);
  EXPECT_EQ(records.back().text, std::string("Uninit"));
}

TEST(TcoreSessionRelease, FailedInitLeavesOutputsAndStillMakesTheDrcClient) {
  TcoreData d = mm_test::makeTcoreData();
  // The switch stays on for both operations below, so neither of them gets an instance.
  TCORE_TestFailInit(1);
  std::vector<float> temps;
  std::vector<TCORE_CALL_RECORD> genericLog, drcLog;
  {
    CallLog calls;
    measureWith("XK100", d, temps, {1.0f, 2.0f, 25.0f, 0, 0, 0});
    genericLog = mm_test::logRecords();
  }
  EXPECT_TRUE(std::all_of(temps.begin(), temps.end(), [](float t) { return t == -999.0f; }));
  // Exactly one entry means that a failed Init is not followed by further calls, not even by
  // Uninit, since there is nothing to release.
  ASSERT_EQ(genericLog.size(), 1u);
  EXPECT_STREQ(genericLog[0].text, "Init(2,1,8,6,3)");

  std::vector<uint8_t> rgb(d.frame.size() * 3, 7);
  float maxT = -1.0f, minT = -1.0f, bar = -1.0f;
  {
    CallLog calls;
    // Mode 5 with preset 9, an index that sends no preset. The last four numbers, 1, 2, 3, 4,
    // reach the compressor as 4, 1, 2, 3.
    y16MappingWithTcoreToRgb_dll("KAY423", rgb.data(), &maxT, &minT, d.width, d.height, d.frame.data(),
                                 static_cast<int>(d.frame.size()), d.calibration.data(),
                                 static_cast<int>(d.calibration.size()), d.scene2.data(),
                                 static_cast<int>(d.scene2.size()), d.scene1.data(), static_cast<int>(d.scene1.size()),
                                 d.scene3.data(), static_cast<int>(d.scene3.size()), d.paramLine.data(),
                                 static_cast<int>(d.paramLine.size()), 1.0f, 2.0f, 25.0f, 5, 9, 1, 2, 3, 4, &bar);
    drcLog = mm_test::logRecords();
  }
  // Turned off again so that later tests in the same process can open instances.
  TCORE_TestFailInit(0);
  std::vector<std::string> texts;
  for (const auto& r : drcLog) {
    texts.push_back(r.text);
    // Init is left out because it failed and has no valid handle to show. The compressor calls
    // must carry a handle of their own even though no core instance exists.
    if (texts.back().rfind("Init(", 0) != 0) {
      EXPECT_NE(r.handle, 0u) << r.text;
    }
  }
  // No instance: no measurement and no Y16 values; the compressor still runs with 1 above 0.
  expectLog(texts, {"Init(2,1,8,6,3)", "FireDRCInit(8,6,0)", "FireDRCSetParams(256,108,256,256,128,80,2,2,30,32,11)",
                    "DrcFireAdaptive2DifferentMode(8,6,1,0,1,4,1,2,3,0)"});
  // 650 and 150 come from the colour mode, not from a measurement, so they are delivered even
  // without an instance. The position on the bar needs Y16 values and keeps its -1.
  EXPECT_EQ(maxT, 650.0f);
  EXPECT_EQ(minT, 150.0f);
  EXPECT_EQ(bar, -1.0f);
  // Fewer sevens than bytes means that at least part of the image was written; the colours are not
  // judged.
  EXPECT_NE(std::count(rgb.begin(), rgb.end(), 7), static_cast<std::ptrdiff_t>(rgb.size()));
}

TEST(TcoreSessionRelease, FramesThatDoNotHoldTheImageMakeNoCall) {
  TcoreData d = mm_test::makeTcoreData();
  struct Case {
    const char* name;
    int32_t count;
  };
  // The image needs 8 x 6 = 48 pixels. A count of 40 is five rows, and -48 has the right size with
  // the wrong sign.
  for (const Case& c : {Case{"no pixels", 0}, Case{"one row short", 40}, Case{"negative", -48}}) {
    SCOPED_TRACE(c.name);
    TCORE_PARAM p = d.param();
    // Only the count changes; the buffer behind the record still holds the full frame. The refusal
    // therefore rests on the stated count alone.
    p.y16Count = c.count;
    std::vector<float> temps(d.frame.size(), -999.0f);
    std::vector<uint8_t> y8(d.frame.size(), 3);
    float maxT = 1.0f, minT = 2.0f;
    TCORE_MEASUREPARAM m{1.0f, 2.0f, 25.0f, 0, 0, 0};
    CallLog calls;
    QivraModuleMeasureMin::tempwithtcoreDll("XK100", temps.data(), p, m);
    QivraModuleMeasureMin::y16MappingWithTcore_dll("XK100", y8.data(), &maxT, &minT, true, p, m);
    // Both operations share this log, and it must stay empty: the count is checked before an
    // instance is opened, so there is nothing to release either.
    EXPECT_TRUE(calls.texts().empty());
    EXPECT_TRUE(std::all_of(temps.begin(), temps.end(), [](float t) { return t == -999.0f; }));
    EXPECT_TRUE(std::all_of(y8.begin(), y8.end(), [](uint8_t v) { return v == 3; }));
    EXPECT_EQ(maxT, 1.0f);
    EXPECT_EQ(minT, 2.0f);
  }
}

TEST(TcoreSessionScene, SceneBlobsGoInOrderOneTwoThreeAndARefusedSceneEndsTheOperation) {
  TcoreData d = mm_test::makeTcoreData();
  // The caller's record holds scene blob 2 before blob 1: swapping them in the record must
  // give the core a scene it refuses.
  TCORE_PARAM swapped = d.param();
  // Pointers and lengths are swapped together, so each blob still has its true length and only the
  // order is wrong.
  std::swap(swapped.scene1, swapped.scene2);
  std::swap(swapped.scene1Length, swapped.scene2Length);
  std::vector<float> temps(d.frame.size(), -999.0f);
  TCORE_MEASUREPARAM m{1.0f, 2.0f, 25.0f, 0, 0, 0};
  std::vector<std::string> log;
  {
    CallLog calls;
    QivraModuleMeasureMin::tempwithtcoreDll("XK100", temps.data(), swapped, m);
    log = calls.texts();
  }
  // After the refused scene no values and no frame are sent, but the instance is still released.
  expectLog(after(log, "Debugger(0,1)"), {"BaseControl(14,0)", "SetScene(32,272,32)", "Uninit"});
  EXPECT_TRUE(std::all_of(temps.begin(), temps.end(), [](float t) { return t == -999.0f; }));

  // The same buffer and the correct record now succeed, which shows that a refused scene leaves
  // nothing behind that disturbs the next operation.
  QivraModuleMeasureMin::tempwithtcoreDll("XK100", temps.data(), d.param(), m);
  for (size_t i = 0; i < temps.size(); ++i) EXPECT_NEAR(temps[i], modelTemp(d.frame[i]), 1e-4f) << i;
}

TEST(TcoreSessionShutter, OffsetMovesTheFrameForBothGroupsOnlyInMode1) {
  // d = word[172] - word[820] = 1000 = b1 x 100: the offset is word[796] = 40 Y16, 0.8 degrees.
  TcoreData base = mm_test::makeTcoreData();
  base.setLineWord(172, 3000);
  base.setLineWord(820, 2000);
  // The words from 792 on differ from one another, so an offset read from a neighbouring place
  // would show: 150 at 798 would move the frame by 150 / 50 = 3 degrees instead of 0.8.
  base.setLineWord(792, 10);
  base.setLineWord(794, 20);
  base.setLineWord(796, 40);
  base.setLineWord(798, 150);
  base.setLineWord(804, 250);
  base.setLineWord(810, 350);
  struct Case {
    const char* model;
    int16_t mode;
    float shift;
  };
  // MZ7 and KAY627-Z belong to the parameter-line and DRC groups. The word 0x12 gives no shift
  // although it is not zero, and XK100 gives none even in mode 1, because it is in neither group.
  const Case cases[] = {{"MZ7", 1, 0.8f},      {"KAY627-Z", 1, 0.8f}, {"MZ7", 0x12, 0.0f},
                        {"KAY627-Z", 2, 0.0f}, {"XK100", 1, 0.0f},    {"MZ7", 0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " mode " + std::to_string(c.mode));
    // A fresh copy for each row, so the mode of one row cannot carry over into the next.
    TcoreData d = base;
    d.setLineWord(152, c.mode);
    std::vector<float> temps;
    measureWith(c.model, d, temps, {1.0f, 2.0f, 25.0f, 0, 0, 0});
    // The shift is added to every pixel alike: a pixel of 9350 reads 27.0 degrees without the
    // offset and 27.8 with it.
    for (size_t i = 0; i < temps.size(); ++i) EXPECT_NEAR(temps[i], modelTemp(d.frame[i]) + c.shift, 1e-4f) << i;
  }
}

TEST(TcoreSessionPoint, AnalysisPointTakesTheFourValuesInItsOrder) {
  TcoreData d = mm_test::makeTcoreData();
  float t = -999.0f;
  std::vector<std::string> log;
  {
    CallLog calls;
    // The Y16 value 9250 stands for (9250 - 8000) / 50 = 25 degrees. It is handed over separately
    // and does not have to occur in the frame.
    getNewTemperatureWithTCOREByY16("XK100", d.width, d.height, d.frame.data(), static_cast<int>(d.frame.size()),
                                    9250, d.calibration.data(), static_cast<int>(d.calibration.size()),
                                    d.scene2.data(), static_cast<int>(d.scene2.size()), d.scene1.data(),
                                    static_cast<int>(d.scene1.size()), d.scene3.data(),
                                    static_cast<int>(d.scene3.size()), d.paramLine.data(),
                                    static_cast<int>(d.paramLine.size()), &t, 1.0f, 2.0f, 25.0f, 7.0f);
    log = calls.texts();
  }
  // The caller gives 1, 2, 25, 7, but the point call takes 1, 2, 7, 25: the last two change
  // places. The 7 appears in that call alone and is not sent through MeasureControl.
  expectLog(after(log, "Debugger(0,1)"),
            {"BaseControl(14,0)", "SetScene(272,32,32)", "MeasureControl(1,1)", "MeasureControl(0,2)",
             "MeasureControl(3,25)", "MeasureControl(10,1)", "MeasureControl(9,1)", "UpdateParamLine(840)", "ISP(96)",
             "MeasureAnalysisTempPoint(9250,1,2,7,25)", "Uninit"});
  EXPECT_NEAR(t, 25.0f, 1e-4f);
}

TEST(TcoreSessionY16, ReverseByGroupWithAndWithoutShutterOffset) {
  TcoreData base = mm_test::makeTcoreData();
  base.setLineWord(152, 1);
  base.setLineWord(172, 3000);
  base.setLineWord(820, 2000);
  base.setLineWord(792, 10);
  base.setLineWord(794, 20);
  base.setLineWord(796, 40);
  struct Case {
    const char* model;
    short expected;
    bool framePassed;  // parameter line and frame sent before the look-up
  };
  // 30 degrees is 8000 + 30 x 50 = 9500. MZ5 has to give 9500 - 40 = 9460, because its measurement
  // adds the offset of 40 to the frame and the reverse way must take it off again. KAY423 returns
  // the plain value even though the mode is 1.
  const Case cases[] = {{"XK100", 9500, true}, {"MZ5", 9460, true}, {"KAY423", 9500, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    TcoreData d = base;
    short y = -1;
    std::vector<std::string> log;
    {
      CallLog calls;
      getY16WithTcore_dll(c.model, d.width, d.height, d.frame.data(), static_cast<int>(d.frame.size()),
                          d.calibration.data(), static_cast<int>(d.calibration.size()), d.scene2.data(),
                          static_cast<int>(d.scene2.size()), d.scene1.data(), static_cast<int>(d.scene1.size()),
                          d.scene3.data(), static_cast<int>(d.scene3.size()), d.paramLine.data(),
                          static_cast<int>(d.paramLine.size()), 30.0f, &y, 1.0f, 2.0f, 25.0f);
      log = calls.texts();
    }
    EXPECT_EQ(y, c.expected);
    std::vector<std::string> tail = {"MeasureControl(9,1)"};
    // For KAY423 the look-up comes straight after MeasureControl(9,1); sending the parameter line
    // or the frame would make the tail differ.
    if (c.framePassed) tail.insert(tail.end(), {"UpdateParamLine(840)", "ISP(96)"});
    tail.insert(tail.end(), {"CalcY16ByTemp(30)", "Uninit"});
    // Compares the end of the log, since the set-up in front has a different length for each
    // group.
    const std::vector<std::string> last(log.end() - static_cast<std::ptrdiff_t>(tail.size()), log.end());
    expectLog(last, tail);
  }
}

TEST(TcoreSessionY8, AutomaticAndFixedRangesThroughTheCore) {
  TcoreData d = mm_test::makeTcoreData();
  const size_t n = d.frame.size();
  const int16_t lo = *std::min_element(d.frame.begin(), d.frame.end());
  const int16_t hi = *std::max_element(d.frame.begin(), d.frame.end());

  // Automatic: the measured extremes come back; the core maps the frame on its own extremes.
  std::vector<uint8_t> y8(n, 3);
  float maxT = 0.0f, minT = 0.0f;
  std::vector<std::string> log;
  TCORE_MEASUREPARAM m{1.0f, 2.0f, 25.0f, 0, 0, 0};
  {
    CallLog calls;
    QivraModuleMeasureMin::y16MappingWithTcore_dll("XK100", y8.data(), &maxT, &minT, true, d.param(), m);
    log = calls.texts();
  }
  EXPECT_NEAR(maxT, modelTemp(hi), 1e-4f);
  EXPECT_NEAR(minT, modelTemp(lo), 1e-4f);
  // In the automatic range the first pixel is sent as both limits.
  const std::string first = std::to_string(d.frame[0]);
  // The image pass continues on the instance that measured: no Uninit or Init lies between them.
  // The scene is sent again after BaseControl(14,1), where the measurement used BaseControl(14,0).
  expectLog(after(log, "MeasureTempMatrix(8,6,0,0,8,6,2,0,48)"),
            concat({{"BaseControl(14,1)", "SetScene(272,32,32)"}, kImageControls,
                    {"ImageControl(42,1)", "DimmingType(2," + first + "," + first + ")", "UpdateParamLine(840)",
                     "ISP_Y8(96,48)", "Uninit"}}));
  // Integer arithmetic, so fractions are dropped: the lowest pixel gives 0 and the highest 255.
  // The data must hold at least two different values, or this would divide by zero.
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(y8[i], (d.frame[i] - lo) * 255 / (hi - lo)) << i;

  // Fixed: the Y16 values of the caller's temperatures are the range (30 and 22 degrees).
  maxT = 30.0f;
  minT = 22.0f;
  {
    CallLog calls;
    y16MappingWithTcore_dll("XK100", y8.data(), &maxT, &minT, false, d.width, d.height, d.frame.data(),
                            static_cast<int>(n), d.calibration.data(), static_cast<int>(d.calibration.size()),
                            d.scene2.data(), static_cast<int>(d.scene2.size()), d.scene1.data(),
                            static_cast<int>(d.scene1.size()), d.scene3.data(), static_cast<int>(d.scene3.size()),
                            d.paramLine.data(), static_cast<int>(d.paramLine.size()), 1.0f, 2.0f, 25.0f);
    log = calls.texts();
  }
  // 30 degrees becomes 9500 and 22 degrees 9100, with the upper limit first. Type 3 replaces the
  // type 2 of the automatic range.
  EXPECT_EQ(std::count(log.begin(), log.end(), "DimmingType(3,9500,9100)"), 1);
  EXPECT_EQ(maxT, 30.0f);
  EXPECT_EQ(minT, 22.0f);
  for (size_t i = 0; i < n; ++i) {
    const int32_t v = d.frame[i];
    // Values outside the range are clamped to 0 or 255. Inside it the division truncates: 9300
    // gives 200 x 255 / 400 = 127.
    const int32_t expected = v <= 9100 ? 0 : v >= 9500 ? 255 : (v - 9100) * 255 / 400;
    EXPECT_EQ(y8[i], expected) << i;
  }

  // Without scene blob 3 no 8-bit image is made.
  d.scene3.clear();
  // Refilled because the fixed-range image is still in the buffer; without this, an untouched
  // buffer could not be recognised.
  std::fill(y8.begin(), y8.end(), 3);
  {
    CallLog calls;
    QivraModuleMeasureMin::y16MappingWithTcore_dll("XK100", y8.data(), &maxT, &minT, true, d.param(), m);
    log = calls.texts();
  }
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("ISP_Y8", 0) == 0; }),
            0);
  EXPECT_TRUE(std::all_of(y8.begin(), y8.end(), [](uint8_t v) { return v == 3; }));
}

namespace {

struct RgbResult {
  std::vector<uint8_t> rgb;
  // The -1 values show whether a call wrote its outputs, as the bar position does not change in
  // every mode.
  float maxT = -1.0f, minT = -1.0f, bar = -1.0f;
  std::vector<std::string> log;
};

// Runs one colour conversion on a fresh result and a fresh log. The numbers 11 to 14 are easy to
// spot in the log, where the compressor receives them as 14, 11, 12, 13.
RgbResult colour(const TcoreData& d, const char* model, int mode, int preset) {
  RgbResult r;
  r.rgb.assign(d.frame.size() * 3, 7);
  CallLog calls;
  y16MappingWithTcoreToRgb_dll(model, r.rgb.data(), &r.maxT, &r.minT, d.width, d.height, d.frame.data(),
                               static_cast<int>(d.frame.size()), d.calibration.data(),
                               static_cast<int>(d.calibration.size()), d.scene2.data(),
                               static_cast<int>(d.scene2.size()), d.scene1.data(), static_cast<int>(d.scene1.size()),
                               d.scene3.data(), static_cast<int>(d.scene3.size()), d.paramLine.data(),
                               static_cast<int>(d.paramLine.size()), 1.0f, 2.0f, 25.0f, mode, preset, 11, 12, 13, 14,
                               &r.bar);
  r.log = calls.texts();
  return r;
}

}  // namespace

TEST(TcoreSessionColour, ModeRangeCompressorAndHeightBar) {
  const TcoreData d = mm_test::makeTcoreData();
  // Centre pixel 48 / 2 + 8 / 2 = 28: 27.0 degrees, Y16 9350.
  ASSERT_EQ(d.frame[28], 9350);

  // Mode 3 has the range 0..0; the compressor still runs, with mode -1.
  RgbResult r = colour(d, "KAY423", 3, 0);
  EXPECT_EQ(r.maxT, 0.0f);
  EXPECT_EQ(r.minT, 0.0f);
  // Zero degrees is 8000, and the upper limit is raised to 8001 to stay above the lower one. The
  // compressor mode is the colour mode less four, so 3 gives -1. The last argument, 27, is the
  // temperature of the centre pixel. Counting from the end keeps the index independent of the
  // set-up calls.
  EXPECT_EQ(r.log[r.log.size() - 14], "DrcFireAdaptive2DifferentMode(8,6,8001,8000,-1,14,11,12,13,27)");
  EXPECT_EQ(r.bar, 0.0f);

  // Mode 4: 150..650 degrees, Y16 15500..32767 (650 degrees is beyond the 16-bit scale);
  // 9350 lies in the first segment [Y(0), Y(150)].
  r = colour(d, "KAY423", 4, 1);
  EXPECT_EQ(r.maxT, 650.0f);
  EXPECT_EQ(r.minT, 150.0f);
  // The three entries run from the preset to the first look-up after the compressor. Preset 1
  // sends 320 and its own row of values, where the set-up had sent 256.
  expectLog({r.log.end() - 15, r.log.end() - 12},
            {"FireDRCSetParams(320,108,256,256,108,200,8,5,48,32,11)",
             "DrcFireAdaptive2DifferentMode(8,6,32767,15500,0,14,11,12,13,27)", "CalcY16ByTemp(-20)"});
  EXPECT_EQ(r.log.back(), "Uninit");
  // Y(0) is 8000 and Y(150) is 15500, so the centre lies 1350 of 7500 counts into the segment, a
  // ratio of 0.18. Raised to 0.6 that is about 0.357, and the segment covers a quarter of the bar,
  // so the result is about 0.089.
  EXPECT_FLOAT_EQ(r.bar, 0.25f * std::pow(1350.0f / 7500.0f, 0.6f));
  // Copied because r is overwritten by the next call, whose image is compared with this one.
  const std::vector<uint8_t> mode4 = r.rgb;
  EXPECT_NE(std::count(mode4.begin(), mode4.end(), 7), static_cast<std::ptrdiff_t>(mode4.size()));

  // A preset index outside 0..3 sends no preset; the image is the same.
  r = colour(d, "KAY423", 4, 7);
  // The one remaining call is the one made during set-up.
  EXPECT_EQ(std::count_if(r.log.begin(), r.log.end(),
                          [](const std::string& s) { return s.rfind("FireDRCSetParams", 0) == 0; }),
            1);
  EXPECT_EQ(r.rgb, mode4);

  // Mode 9 leaves the position untouched.
  r = colour(d, "KAY423", 9, 0);
  EXPECT_EQ(r.bar, -1.0f);
}

TEST(TcoreSessionColour, CentreAboveTheTopOfTheScaleIsOneInModes4To8) {
  // 10 Y16 a degree: Y(2000) = 28000 fits the scale; the centre pixel is set above it.
  TcoreData d = mm_test::makeTcoreData(8, 6, 10.0f);
  d.frame[28] = 30000;
  for (int mode = 4; mode <= 8; ++mode) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(colour(d, "YR396", mode, 0).bar, 1.0f);
  }
  // The same hot centre in mode 9 leaves the bar at -1, so the limit to 1 belongs to the modes
  // that compute a position.
  EXPECT_EQ(colour(d, "YR396", 9, 0).bar, -1.0f);
}

// Comparing the logs as well as the images means that state kept from the first call would show
// even if it did not alter a pixel, for example as a set-up step left out the second time.
TEST(TcoreSessionRepeat, SecondCallGivesTheSameResultAndCalls) {
  const TcoreData d = mm_test::makeTcoreData();
  const RgbResult a = colour(d, "KAY627", 6, 2);
  const RgbResult b = colour(d, "KAY627", 6, 2);
  EXPECT_EQ(a.rgb, b.rgb);
  EXPECT_EQ(a.bar, b.bar);
  EXPECT_EQ(a.log, b.log);
}
