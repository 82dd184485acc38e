/*
 * Converts between Y16 values and temperatures with a table held in words 48 to 125 of the
 * parameter block. Applying the parameters reads the raw table entries and the curve, and writes
 * derived entries back into the same table. Both conversions depend on these, so it must run
 * before them and again after a parameter or curve change. Y16 to temperature goes through gains,
 * a curve index, emissivity and an optional distance polynomial; the reverse undoes those steps
 * from the end, apart from the polynomial.
 */
#include "kandu_vk58a_measure.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "numeric.h"

namespace vk58a {

namespace {

constexpr float kNoTemp = -1000.0f;
constexpr int16_t kNoY16 = -32768;

// Byte positions in the detector table, counted from the start of word 48.
enum TableByte : int {
  // The leading letters give the stored type: h and u are signed and unsigned 16-bit, w and q
  // signed 32-bit and 64-bit, f float and d double.
  kRefTemp = 0x00,         // h: reference temperature, hundredths
  kRefIndex = 0x02,        // u: derived curve index of the reference temperature
  kLevelTerm1 = 0x08,      // q: derived
  kLevelTerm2 = 0x10,      // q: derived
  kTerm1CoeffA = 0x18,     // h
  kTerm1CoeffB = 0x1a,     // h
  kTerm2CoeffA = 0x1c,     // h
  kTerm2CoeffB = 0x1e,     // h
  kDivisorCoeffA = 0x20,   // u
  kDivisorCoeffB = 0x24,   // u
  kTerm2Base = 0x28,       // h
  kSlopeCoeffA = 0x2c,     // w
  kSlopeCoeffC = 0x30,     // h
  kSlopeCoeffB = 0x32,     // h
  kTerm2CoeffC = 0x34,     // h
  kSlope = 0x38,           // f: derived
  kRefTemp2 = 0x3c,        // u: hundredths
  kLevelOffset = 0x40,     // q: derived, the low 32 bits are used
  kGain1 = 0x4c,           // u: /10000
  kGain2 = 0x4e,           // h: /100
  kIndexFactor = 0x52,     // u: derived
  kIndexFactorIn = 0x54,   // u
  kIndexDivisor = 0x5c,    // u: derived
  kDivisorCoeffK = 0x5e,   // u
  kCurveOffset = 0x6c,     // h: derived, tenths
  kCurveOffsetIn = 0x6e,   // h
  kBackground = 0x74,      // u: tenths
  kBackgroundK = 0x78,     // d: derived, kelvin
  kBackgroundP = 0x80,     // d: derived, kelvin^4
  kTempOffset1 = 0xb0,     // h: tenths
  kTempOffset2 = 0xb8,     // h: tenths
  kEmissivity = 0xba,      // u: percent minus 1
  kY16Offset = 0xbe,       // h
  kRefTemp3 = 0xc0,        // h: hundredths
};

// The table covers block bytes 192 up to, but not including, 504, so entry 0x38 lies at block byte
// 248.
constexpr size_t kTableStart = 48 * 4;
constexpr size_t kTableEnd = 126 * 4;

// Typed reads of the detector table inside a block.
class Table {
 public:
  // Points into the block without copying it, so values written with put() are visible through an
  // existing Table.
  explicit Table(const MeasureParamBlock& block) : bytes_(block.bytes() + kTableStart) {}

  template <typename T>
  T get(int p) const {
    T v;
    std::memcpy(&v, bytes_ + p, sizeof v);
    return v;
  }

  int32_t h(int p) const { return get<int16_t>(p); }
  int32_t u(int p) const { return get<uint16_t>(p); }
  int32_t w(int p) const { return get<int32_t>(p); }
  int64_t q(int p) const { return get<int64_t>(p); }
  double d(int p) const { return get<double>(p); }

 private:
  const uint8_t* bytes_;
};

// Callers spell out T because it decides how many bytes are overwritten; a deduced int would spill
// into the neighbouring entry.
template <typename T>
void put(MeasureParamBlock& block, int p, T v) {
  std::memcpy(block.bytes() + kTableStart + p, &v, sizeof v);
}
static_assert(kRefTemp3 + 2 <= static_cast<int>(kTableEnd - kTableStart), "table entries lie in words 48 to 125");

int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
uint16_t low16(int64_t v) { return static_cast<uint16_t>(static_cast<uint64_t>(v)); }

// Y16 difference of the two level terms and the level offset: B - A + w(0x40).
int64_t levelBase(const Table& t) {
  // The two terms carry scales of 100 and 100000, removed here with truncation. Both conversion
  // directions use this same sum, so a change here must suit both.
  return t.q(kLevelTerm1) / 100 - t.q(kLevelTerm2) / 100000 + t.w(kLevelOffset);
}

}  // namespace

void KanduVK58AMeasure::applyParameters() {
  MeasureParamBlock* block = paramBlock();
  if (block == nullptr) return;
  Table t(*block);
  const int32_t ref = t.h(kRefTemp);

  // Reference temperature placed on the curve.
  const std::vector<int16_t>& c = curve();
  if (!c.empty()) {
    // The curve is in tenths and the reference in hundredths, so 3005 is looked up as 300.
    const int32_t s = ref / 10;
    const int32_t count = static_cast<int32_t>(c.size());
    int32_t p = -1;
    for (int32_t i = 0; i < count; ++i) {
      if (c[static_cast<size_t>(i)] >= s) {
        p = i;
        break;
      }
    }
    if (p >= 0) {
      curveOffset_ = p;
    } else {
      // With the whole curve below the reference, the last index is stored while curveOffset_
      // keeps its value. An index of 0 is not written to the table.
      p = count - 1;
    }
    if (p != 0) put<uint16_t>(*block, kRefIndex, low16(p));
  }

  // First level term; a zero denominator leaves it 0 like zero coefficients do.
  int64_t term1 = 0;
  const int32_t a18 = t.h(kTerm1CoeffA), a1a = t.h(kTerm1CoeffB);
  if (a18 != 0 || a1a != 0) {
    const int64_t m = static_cast<int16_t>(low16(ref - t.u(kRefTemp2)));
    // The coefficients are divided as integers first. With 450, 100 and m = 5 this is 45 + 5 = 50;
    // a difference of 200 then gives a term of 400000, which levelBase() reduces to 4000.
    const int64_t den = int64_t{a18 / 10} + int64_t{a1a / 100} * m;
    if (den != 0) {
      term1 = truncSat<int64_t>(1000.0 / static_cast<double>(den) * 100.0 *
                                static_cast<double>(t.h(kRefTemp3) - ref));
    }
  }
  put<int64_t>(*block, kLevelTerm1, term1);

  const int64_t n = static_cast<int16_t>(low16(t.u(kRefTemp2) - t.h(kTerm2Base)));
  put<int64_t>(*block, kLevelTerm2,
               (t.h(kTerm2CoeffA) * n + 10 * int64_t{t.h(kTerm2CoeffB)}) * n + 100000 * int64_t{t.h(kTerm2CoeffC)});

  const int64_t e = static_cast<int16_t>(t.u(kRefTemp2));
  // The 64-bit e keeps the products wide: a 32-bit coefficient times two 16-bit values stays
  // within 2^61.
  const int64_t slope = (t.w(kSlopeCoeffA) * e * e) / 100 + 10 * int64_t{t.h(kSlopeCoeffB)} * e + t.h(kSlopeCoeffC);
  const float slopeF = static_cast<float>(slope);
  put<float>(*block, kSlope, slopeF);

  // Proportional to the gap between the two reference temperatures, so it is 0 when they are
  // equal.
  put<int64_t>(*block, kLevelOffset, truncSat<int64_t>(static_cast<float>(ref - e) * slopeF / 1000.0f));

  const uint32_t k = low16(t.u(kDivisorCoeffK) - 5);
  // With entries 25, 3 and 10 for K, A and B, k is 20, inner is 50 and the divisor is 11000, which
  // turns a value of 11000 into index 10000.
  const uint32_t inner = low16(static_cast<int64_t>(static_cast<uint32_t>(t.u(kDivisorCoeffA)) * k) -
                               t.u(kDivisorCoeffB));
  put<uint16_t>(*block, kIndexDivisor, low16(static_cast<int64_t>(inner * k) + 10000));

  put<uint16_t>(*block, kIndexFactor, low16(5060 - t.u(kIndexFactorIn)));
  put<int16_t>(*block, kCurveOffset, static_cast<int16_t>(t.h(kCurveOffsetIn) / 100));

  const int32_t background = t.u(kBackground);
  // The band is tested on the unsigned reading but the kelvin value uses the signed one, so a
  // stored -50 misses the band and gives 268.5 K.
  const double kelvin = (background >= 210 && background <= 250) ? 296.5 : (t.h(kBackground) + 2735) / 10.0;
  put<double>(*block, kBackgroundK, kelvin);
  put<double>(*block, kBackgroundP, std::pow(kelvin, 4.0));

  // Distance polynomial from whole metres.
  const uint16_t metres = low16(word(kWordDistance) / 10);
  // Under one whole metre the polynomial is skipped; this return must stay after the table writes,
  // which do not depend on distance.
  if (metres == 0) {
    distanceMode_ = 1;
    return;
  }
  distanceA_ = static_cast<float>(word(kWordDistA1) / 1e9 * metres) + static_cast<float>(word(kWordDistA0) / 1e8);
  distanceB_ = static_cast<float>(word(kWordDistB1) / 10000.0 * metres) + static_cast<float>(word(kWordDistB0) / 1000.0);
  distanceC_ = static_cast<float>(word(kWordDistC1) / 100.0 * metres) + static_cast<float>(word(kWordDistC0) / 10.0);
  distanceMode_ = (distanceA_ == 0.0f && distanceB_ == 0.0f) ? 1 : 2;
}

float KanduVK58AMeasure::y16ToTemp(int16_t y16, float, float, int32_t, float) {
  const MeasureParamBlock* block = paramBlock();
  const std::vector<int16_t>& c = curve();
  if (block == nullptr || c.empty()) return kNoTemp;
  const Table t(*block);

  int32_t x = wrap32(levelBase(t) - t.h(kY16Offset) + y16);
  // Unlike the level below, which is kept modulo 65536, the product is divided in 64 bits before
  // it is narrowed.
  x = wrap32(int64_t{x} * t.u(kGain1) / 10000);
  x = wrap32(int64_t{x} * t.h(kGain2) / 100);
  const uint16_t level = low16(int64_t{t.u(kRefIndex)} + x);
  const int64_t v = int64_t{t.u(kIndexFactor)} * level / 5000;

  const int32_t divisor = t.u(kIndexDivisor);
  // A divisor of 0 selects index 0; the clamps that follow keep the index inside the curve, which
  // is known not to be empty.
  int64_t i = divisor == 0 ? 0 : v * 10000 / divisor;
  if (i < 0) i = 0;
  if (i > 16383) i = 16383;
  const int64_t count = static_cast<int64_t>(c.size());
  if (i >= count) i = count - 1;

  // Emissivity in the radiance domain against the background radiance.
  const int32_t curveTemp = c[static_cast<size_t>(i)] - t.h(kCurveOffset);
  const double radiance = std::pow((curveTemp + 2735) / 10.0, 4.0);
  const double background = t.d(kBackgroundP);
  // Stored emissivity is percent minus 1, so 99 leaves the radiance as it is and 49 doubles its
  // distance from the background.
  const double object = background + (radiance - background) * 100 / (t.u(kEmissivity) + 1);
  const double kelvin = std::pow(object, 0.25);
  const int32_t tenths = wrap32(int64_t{trunc32((kelvin - 273.5) * 10 + t.h(kTempOffset1))} + t.h(kTempOffset2));
  float temp = static_cast<float>(tenths) / 10.0f;

  if (distanceMode_ == 2) {
    const float u = temp + 273.5f;
    const float poly = distanceA_ * u * u + distanceB_ * u + distanceC_;
    temp = static_cast<float>(poly / 10.0 - 273.5);
  }
  return temp;
}

float KanduVK58AMeasure::y16ToCurveTemp(int16_t, float, float, int32_t, float) { return 0.0f; }

// Runs the steps of y16ToTemp backwards. The distance polynomial is not inverted, so the input
// counts as a temperature before that correction. Rounding to a curve entry makes the result
// approximate.
int16_t KanduVK58AMeasure::toY16(float temp) const {
  const MeasureParamBlock* stored = paramBlock();
  const std::vector<int16_t>& c = curve();
  if (stored == nullptr || c.empty()) return kNoY16;
  const Table t(*stored);

  const int64_t tenths = int64_t{trunc32f(10.0f * temp)} - t.h(kTempOffset2) - t.h(kTempOffset1);
  const double radiance = std::pow(static_cast<double>(tenths) * 0.1 + 273.5, 4.0);
  const double background = t.d(kBackgroundP);
  // Emissivity multiplies here where y16ToTemp divides, giving the radiance the curve lookup has
  // to match.
  const double apparent = (t.u(kEmissivity) + 1) * (radiance - background) * 0.01 + background;
  const int64_t target = int64_t{trunc32(std::pow(apparent, 0.25) * 10 - 2735)} + t.h(kCurveOffset);

  // First entry at or above the target; the last entry when the curve stays below it.
  const int64_t count = static_cast<int64_t>(c.size());
  int64_t i = count - 1;
  for (int64_t j = 0; j < count; ++j) {
    if (c[static_cast<size_t>(j)] >= target) {
      i = j;
      break;
    }
  }

  const int32_t factor = t.u(kIndexFactor);
  const double gain = (t.u(kGain1) / 10000.0) * (t.h(kGain2) / 100.0);
  // Both are divisors below, so a zero in either means no Y16 value can be given.
  if (factor == 0 || gain == 0.0) return kNoY16;
  const int64_t v = truncSat<int64_t>(static_cast<double>(int64_t{t.u(kIndexDivisor)} * i) * 0.0001);
  const uint16_t level = low16(v * 5000 / factor);
  const int64_t x = int64_t{level} - t.u(kRefIndex);
  // Solves x = (base - offset + y16) * gain for y16. With base 100, offset 20, gain 2 and x = 220,
  // y is 100 - 110 = -10 and the result is 20 + 10 = 30.
  const double y = static_cast<double>(levelBase(t)) - static_cast<double>(x) / gain;
  return wrap16(wrap32(int64_t{t.h(kY16Offset)} - trunc32(y)));
}

// This and the reverse variant share toY16(), so they give equal results and ignore the arguments
// after the temperature.
int16_t KanduVK58AMeasure::tempToY16(float temp, float, float, int32_t, float) { return toY16(temp); }

int16_t KanduVK58AMeasure::tempToY16Reverse(float temp, float, float, int32_t, float) { return toY16(temp); }

}  // namespace vk58a
