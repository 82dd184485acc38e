// The shutter-drift offset read from the parameter line, and the session's frame checks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tcore_session.h"

using modulemeasure::TcoreSession;

namespace {

struct Line {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(840, 0);
  Line& word(size_t at, int16_t v) {
    std::memcpy(bytes.data() + at, &v, sizeof v);
    return *this;
  }
};

int32_t offsetOf(const Line& line) {
  TcoreSession s;
  const int16_t frame[4] = {};
  s.load(2, 2, frame, 4, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0},
         {line.bytes.data(), static_cast<int32_t>(line.bytes.size())});
  return s.shutterOffset();
}

// Mode 1, breakpoints 10 and 20 degrees, offset 40, slopes 1.5 / 2.5 / 3.5 and their
// adjustments below (0.5, 0.7, 0.9) and above (-0.5, -0.7, -0.9) 25.00 degrees.
Line baseLine() {
  Line l;
  l.word(152, 1).word(792, 10).word(794, 20).word(796, 40);
  l.word(798, 150).word(800, 50).word(802, -50);
  l.word(804, 250).word(806, 70).word(808, -70);
  l.word(810, 350).word(812, 90).word(814, -90);
  return l;
}

}  // namespace

TEST(ShutterOffset, WorkedValues) {
  struct Case {
    const char* name;
    int16_t shutter, reference;  // words 172 and 820, hundredths of a degree
    int32_t expected;
  };
  // r = (2500 - reference) / 100; adjusted slope = trunc((adjust r + slope) x 100) / 100.
  const Case cases[] = {
      // d = 1000 = b1 x 100: the offset itself.
      {"d at the first breakpoint", 3000, 2000, 40},
      // d = 500, r = 0: k1 = 1.5; (5 - 10) x 1.5 + 40 = 32.5.
      {"below the first breakpoint", 3000, 2500, 32},
      // d = 500, shutter above 25, r = 4: k1 = 1.5 - 0.5 x 4 = -0.5; (5 - 10) x -0.5 + 40 = 42.5.
      {"below the first breakpoint, shutter above 25", 2600, 2100, 42},
      // d = 1500, shutter below 25, r = 30: k2 = 2.5 + 0.7 x 30 = 23.5; 5 x 23.5 + 40 = 157.5.
      {"between the breakpoints, shutter below 25", 1000, -500, 157},
      // d = 2500, shutter exactly 25 (no adjustment): (25 - 20) x 3.5 + 10 x 2.5 + 40 = 82.5.
      {"beyond the second breakpoint", 2500, 0, 82},
      // d = -300, shutter below 25, r = 10: k1 = 1.5 + 0.5 x 10 = 6.5; (-3 - 10) x 6.5 + 40 = -44.5.
      {"negative drift", 1200, 1500, -44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Line l = baseLine();
    l.word(172, c.shutter).word(820, c.reference);
    EXPECT_EQ(offsetOf(l), c.expected);
  }
}

TEST(ShutterOffset, OnlyInMode1AndOnlyFromWordsTheLineHolds) {
  Line l = baseLine();
  l.word(172, 3000).word(820, 2000);
  for (int16_t mode : {0, 2, 0x10, 0x22}) {
    l.word(152, mode);
    EXPECT_EQ(offsetOf(l), 0) << mode;
  }
  l.word(152, 0x31);  // low four bits 1
  EXPECT_EQ(offsetOf(l), 40);

  // A line that ends before the offset words: they count as 0 (d = 3000 - 0 >= b2 = 0).
  Line shortLine;
  shortLine.bytes.resize(200);
  shortLine.word(152, 1).word(172, 3000);
  EXPECT_EQ(offsetOf(shortLine), 0);
}

TEST(SessionFrame, NeedsWidthTimesHeightValues) {
  const std::vector<int16_t> frame(12, 0);
  struct Case {
    int32_t width, height, count, expected;
  };
  for (const Case& c : {Case{4, 3, 12, 12}, Case{4, 3, 11, 0}, Case{2, 3, 12, 6}, Case{0, 3, 12, 0},
                        Case{-4, -3, 12, 0}, Case{4, 3, 0, 0}}) {
    TcoreSession s;
    s.load(c.width, c.height, frame.data(), c.count, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0},
           {nullptr, 0});
    EXPECT_EQ(s.framePixels(), c.expected) << c.width << "x" << c.height << " " << c.count;
    s.init("XK100");
    EXPECT_FALSE(s.ready());
  }
}
