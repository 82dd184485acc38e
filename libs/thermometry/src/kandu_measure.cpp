/*
 * Turns raw Y16 values into temperatures for two module types: it finds an index into a
 * temperature curve, then corrects the curve value for emissivity, background and offsets.
 * Parameters must be applied first, with the curve loaded, and again after either changes, because
 * conversions use precomputed results. Kandu431Measure keeps those results, and the intermediates
 * of a conversion, in the parameter block itself, while KanduMeasure converts from a copy in
 * record_. Distance is handled at opposite ends: Kandu431Measure applies a polynomial to the
 * finished temperature, KanduMeasure scales the raw value.
 */
#include "kandu_measure.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "numeric.h"

namespace {

// Keeps the low 32 bits, so an oversized sum or product wraps modulo 2^32 and is not clamped.
int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
// 64-bit product that wraps instead of overflowing.
int64_t mulWrap64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// Typed fields of the module record, addressed by byte of the stored block.
class ModuleRecord {
 public:
  // Holds a pointer into the block, not a copy: set() changes the stored parameters, and the block
  // must outlive this object.
  explicit ModuleRecord(MeasureParamBlock& block) : bytes_(block.bytes()) {}

  template <typename T>
  T get(int byte) const {
    T v;
    std::memcpy(&v, bytes_ + byte, sizeof v);
    return v;
  }
  template <typename T>
  void set(int byte, T v) {
    std::memcpy(bytes_ + byte, &v, sizeof v);
  }
  int16_t i16(int byte) const { return get<int16_t>(byte); }
  uint16_t u16(int byte) const { return get<uint16_t>(byte); }
  int32_t i32(int byte) const { return get<int32_t>(byte); }
  int64_t i64(int byte) const { return get<int64_t>(byte); }
  double f64(int byte) const { return get<double>(byte); }

 private:
  uint8_t* bytes_;
};

static_assert(392 <= sizeof(MeasureParamBlock), "the module record lies inside the block");

}  // namespace

// ---- distance polynomial -----------------------------------------------------------------

void KanduDistanceCorrection::prepare(const MeasureParamBlock& block) {
  const int32_t dist = block.w[kWordDistance] / 10;
  // Mode 1 makes apply() return its input; a, b and c then keep their old values, which nothing in
  // apply() reads.
  if (dist == 0) {
    mode = 1;
    return;
  }
  const float d = static_cast<float>(dist);
  a = static_cast<float>(block.w[kWordDistA1] / 1e9) * d + static_cast<float>(block.w[kWordDistA0] / 1e8);
  b = d * static_cast<float>(block.w[kWordDistB1] / 1e4) + static_cast<float>(block.w[kWordDistB0] / 1000.0);
  c = d * static_cast<float>(block.w[kWordDistC1] / 100.0) + static_cast<float>(block.w[kWordDistC0] / 10.0);
  // With a and b both 0 the polynomial would give the constant c for any temperature, so the
  // correction is switched off.
  mode = (a == 0.0f && b == 0.0f) ? 1 : 2;
}

float KanduDistanceCorrection::apply(float temp) const {
  if (mode != 2) return temp;
  // The polynomial yields tenths of a kelvin: with a = 0, b = 10 and c = 0, 20.0 becomes 293.5,
  // then 2935, and comes back as 20.0.
  const float t = temp + 273.5f;
  const float poly = a * t * t + b * t + c;
  return static_cast<float>(poly / 10.0 - 273.5);
}

// ---- vk63a::Kandu431Measure --------------------------------------------------------------

namespace vk63a {

void Kandu431Measure::applyParameters() {
  if (paramBlock() == nullptr) return;
  ModuleRecord m(*paramBlock());
  const std::vector<int16_t>& c = curve();
  const int32_t count = static_cast<int32_t>(c.size());

  // Curve index of the threshold.
  if (count > 0) {
    const int16_t threshold = m.i16(192);
    int32_t index = -1;
    for (int32_t i = 0; i < count; ++i) {
      if (c[static_cast<size_t>(i)] > threshold) {
        index = i;
        break;
      }
    }
    // When no point exceeds the threshold, curveOffset_ keeps its value and the last index is
    // stored. An index of 0 is not written, so byte 194 keeps what it held.
    if (index >= 0) curveOffset_ = index;
    const int32_t stored = index >= 0 ? index : count - 1;
    if (stored != 0) m.set<uint16_t>(194, static_cast<uint16_t>(stored));
  }

  m.set<int64_t>(200, int64_t{wrap16(m.i16(388) / 10 - m.i16(196))} * m.i16(218) + 10 * int64_t{m.i16(216)});
  const int64_t s = wrap16(m.i16(192) - m.i16(232));
  m.set<int64_t>(208, (m.i16(220) * s + 10 * int64_t{m.i16(222)}) * s + 100000 * int64_t{m.i16(244)});
  const int64_t g = m.i16(256);
  m.set<int64_t>(248, mulWrap64(g, int64_t{m.i32(236)} * g + 100 * int64_t{m.i16(242)}) + 1000000 * int64_t{m.i16(240)});
  // Reads the value just stored at byte 248, so it must follow that line. The product can exceed
  // 64 bits, hence the wrapping multiply.
  m.set<int64_t>(264, mulWrap64(m.i16(192) - g, m.i64(248) / 10));
  // y16ToTemp multiplies by this factor and divides by 5000, so 60 at byte 284 leaves the level
  // unchanged.
  m.set<uint16_t>(282, static_cast<uint16_t>(5060 - m.u16(284)));
  const uint32_t k = static_cast<uint16_t>(m.u16(294) - 5);
  // The uint32_t k makes these products unsigned, so they wrap in a defined way. With 15 at byte
  // 294, 2 at 224 and 5 at 228, k is 10, inner is 15 and the divisor is 10150.
  const uint32_t inner = static_cast<uint16_t>(m.u16(224) * k - m.u16(228));
  m.set<uint16_t>(292, static_cast<uint16_t>(inner * k + 10000u));
  m.set<int16_t>(308, static_cast<int16_t>(m.i16(310) / 100));

  const uint16_t reflect = m.u16(316);
  // Tenths of a degree from 210 to 250 share one background of 296.5 K; outside that band 300
  // gives 303.5 K.
  const double background = (reflect >= 210 && reflect <= 250) ? 296.5 : (reflect + 2735) / 10.0;
  m.set<double>(320, background);
  m.set<double>(328, std::pow(background, 4.0));

  prepareDistanceCorrection();
}

// Stores its intermediates in the shared block, so conversions on one object must not run at the
// same time. The result is -1000 without a block or curve.
float Kandu431Measure::y16ToTemp(int16_t y16, float, float, int32_t, float) {
  if (paramBlock() == nullptr || curve().empty()) return -1000.0f;
  ModuleRecord m(*paramBlock());
  const std::vector<int16_t>& c = curve();

  int32_t v = wrap32(int64_t{y16} + m.i64(264) / 1000000 - m.i64(208) / 100000 - m.i16(390) + m.i64(200) / 100);
  // Each product is cut to 32 bits before its division. A v of 1000 with 12000 at byte 276 and 50
  // at 278 becomes 1200, then 600.
  v = wrap32(int64_t{v} * m.u16(276)) / 10000;
  v = wrap32(int64_t{v} * m.i16(278)) / 100;
  m.set<int32_t>(272, v);

  const uint16_t level = static_cast<uint16_t>(m.u16(194) + v);
  m.set<uint16_t>(280, level);
  const int32_t scaled = wrap32(int64_t{level} * m.u16(282)) / 5000;
  m.set<int32_t>(288, scaled);

  const uint16_t divisor = m.u16(292);
  int32_t index = divisor == 0 ? 0 : wrap32(int64_t{scaled} * 10000) / divisor;
  if (index < 0) index = 0;
  if (index > 16383) index = 16383;
  const int32_t count = static_cast<int32_t>(c.size());
  // The curve is not empty here, so the index stays at 0 or above after this last clamp.
  if (index >= count) index = count - 1;
  m.set<int32_t>(296, index);

  const int32_t value = c[static_cast<size_t>(index)];
  m.set<int32_t>(304, value);
  const int32_t tenths = value - m.i16(308);
  m.set<int32_t>(312, tenths);

  const double kelvin = (tenths + 2735) / 10.0;
  const double power = std::pow(kelvin, 4.0);
  m.set<double>(336, kelvin);
  m.set<double>(344, power);

  const double backgroundPower = m.f64(328);
  // Divides the excess over the background by the emissivity, stored as percent minus 1: 99 leaves
  // the power unchanged, 49 doubles the excess.
  const double x = (power - backgroundPower) * 100.0 / (m.u16(386) + 1) + backgroundPower;
  const double root = std::pow(x, 0.25);
  m.set<double>(360, x);
  m.set<double>(368, root);

  const int32_t object = trunc32((root - 273.5) * 10.0 + m.i16(376));
  m.set<int32_t>(352, object);
  int32_t result = wrap32(int64_t{object} + m.i16(384));
  // A nonzero byte 300 drops the tenths toward zero: 237 becomes 230 and -237 becomes -230. The
  // distance polynomial runs afterwards and can bring fractions back.
  if (m.get<uint8_t>(300) != 0) result = (result / 10) * 10;
  m.set<int32_t>(380, result);

  return distance_.apply(result / 10.0f);
}

}  // namespace vk63a

// ---- KanduMeasure ------------------------------------------------------------------------

void KanduMeasure::applyParameters() {
  if (paramBlock() == nullptr) return;
  Record& r = record_;
  // The words are narrowed to 16 bits before rangeError() looks at them; w14 and w15 alone keep
  // their full width.
  r.humidity = wrap16(word(kWordHumidity));
  r.distance = wrap16(word(kWordDistance));
  r.emissivity = wrap16(word(kWordEmissivity));
  r.reflectTemp = wrap16(word(kWordReflectTemp));
  r.w13 = wrap16(word(13));
  r.w20 = wrap16(word(20));
  r.w34 = wrap16(word(34));
  r.w21 = wrap16(word(21));
  r.w22 = wrap16(word(22));
  r.w35 = wrap16(word(35));
  r.w14 = word(14);
  r.w15 = word(15);
  r.w48 = wrap16(word(48));
  r.w49 = wrap16(word(49));
  r.w50 = wrap16(word(50));
  r.w51 = wrap16(word(51));
  r.reserved[0] = r.reserved[1] = r.reserved[2] = 0;
  r.atmosphericTemp = wrap16(word(46));
  r.w47 = wrap16(word(47));
  r.w45 = wrap16(word(45));
  r.w10 = wrap16(word(10));
  r.w52 = wrap16(word(52));
  r.w53 = wrap16(word(53));
  r.modifyK = wrap16(word(54));
  r.w55 = wrap16(word(55));

  // First index, among the first 16384 curve points, at or above word 45.
  const std::vector<int16_t>& c = curve();
  const size_t points = c.size() < 16384 ? c.size() : 16384;
  firstIndex_ = 0;
  for (size_t i = 0; i < points; ++i) {
    if (c[i] >= r.w45) {
      firstIndex_ = static_cast<int32_t>(i);
      break;
    }
  }

  // The range check runs once here rather than in each conversion, and clearing the printed flag
  // lets a newly applied bad set report itself once.
  applied_ = true;
  rangeError_ = rangeError();
  rangeErrorPrinted_ = false;
}

// Returns the message of the first failing check, or null when they pass. Temperatures are in
// tenths of a degree and distance in tenths of a metre, so 5 to 5000 means 0.5 to 500 m.
const char* KanduMeasure::rangeError() const {
  const Record& r = record_;
  if (r.emissivity < 1 || r.emissivity > 100) return "Error!!! convertGray2Temper: emiss out of reign!!!\n ";
  if (r.humidity > 100) return "Error!!! Y16ValueToTemp: relHum out of reign!!!\n ";
  if (r.distance < 5 || r.distance > 5000) return "Error!!! convertGray2Temper: distance out of reign!!!\n ";
  if (r.reflectTemp < -400 || r.reflectTemp > 5500) return "Error!!! Y16ValueToTemp: reflectedTemper out of reign!!!\n ";
  if (r.atmosphericTemp < -400 || r.atmosphericTemp > 1000)
    return "Error!!! Y16ValueToTemp: atmosphericTemper out of reign!!!\n ";
  if (r.modifyK < 1 || r.modifyK > 200) return "Error!!! Y16ValueToTemp: modifyK out of reign!!!\n ";
  return nullptr;
}

float KanduMeasure::y16ToTemp(int16_t y16, float, float, int32_t, float) {
  if (!applied_) return -1000.0f;
  if (rangeError_ != nullptr) {
    if (!rangeErrorPrinted_) {
      std::fputs(rangeError_, stdout);
      std::fflush(stdout);
      rangeErrorPrinted_ = true;
    }
    return -1.0f;
  }
  const std::vector<int16_t>& c = curve();
  if (c.empty()) return -1000.0f;
  const Record& r = record_;

  // Distance factor; a factor of 0 leaves the value unscaled.
  const int16_t y1 = wrap16(int32_t{y16} - r.w53);
  // Distance counts from 5 m, where the factor is 1. At 15 m with w14 = 0 and w15 = 500 it is (0 -
  // 500) * 10 + 10000 over 10000, or 0.5, so 300 becomes 600.
  const int64_t metres = r.distance / 10 - 5;
  const float f = static_cast<float>((metres * r.w14 - r.w15) * metres + 10000) / 10000.0f;
  const int16_t y2 = f == 0.0f ? y1 : wrap16(trunc32f(y1 / f));

  const double a = y2 + ((int64_t{r.atmosphericTemp} - r.w47) * r.w34 + 10 * int64_t{r.w20}) / 100.0;
  const int32_t dw = int32_t{r.w45} - 300;
  const double b = r.w21 * static_cast<double>(dw) * dw + 10.0 * r.w22 * dw;
  const int16_t v = wrap16(wrap32(int64_t{trunc32(a)} - int64_t{trunc32(b)} / 100000));

  // Negative values take the plain gain when bit 0 of w50 is set; otherwise w48 scales it in
  // ten-thousandths. With w13 = 120 and w48 = 9000 the two gains are 1.2 and 1.08.
  const float g = (v < 0 && (r.w50 & 1) != 0) ? r.w13 / 100.0f : (int32_t{r.w48} * r.w13) / 100.0f / 10000.0f;
  const int32_t i1 = trunc32f(g * v + static_cast<float>(firstIndex_) -
                              static_cast<float>((int32_t{r.w10} - 230) * r.w51 / 10));
  // Humidity of 60 leaves the index unchanged; 85 multiplies it by 0.995.
  int32_t i2 = trunc32f(i1 * (1.0f - (r.humidity - 60) / 5000.0f));
  if (i2 < 0) i2 = 0;
  if (i2 > 16383) i2 = 16383;
  const int32_t last = static_cast<int32_t>(c.size()) - 1;
  if (i2 > last) i2 = last;

  const int16_t t = wrap16(c[static_cast<size_t>(i2)] - r.w35 / 100);

  double k10;
  if (r.emissivity >= 98) {
    k10 = t + 2735;
  } else {
    const int32_t gap = int32_t{r.reflectTemp} - r.atmosphericTemp;
    // A reflected temperature within 2.0 degrees of the atmospheric one is replaced by it: 265
    // against 250 uses 250, while 300 stays 300.
    const int32_t background = (gap >= -20 && gap <= 20) ? r.atmosphericTemp : r.reflectTemp;
    const double ta = (t + 2735) / 10.0;
    const double tb = (background + 2735) / 10.0;
    const double tb4 = std::pow(tb, 4.0);
    const double x = (std::pow(ta, 4.0) - tb4) * 100.0 / (r.emissivity + 1) + tb4;
    k10 = std::pow(x, 0.25) * 10.0;
  }

  const int16_t rt = wrap16(trunc32(r.w49 + k10) - 2735);
  // modifyK is a percentage and w55 is in hundredths against tenths: 360 with modifyK 100 and w55
  // 300 gives 363, returned as 36.3.
  const int16_t result = wrap16(rt * r.modifyK / 100 + r.w55 / 100);
  return result / 10.0f;
}
