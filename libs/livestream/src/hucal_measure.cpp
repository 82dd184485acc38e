/*
 * Converts Y16 values to temperatures and back. applyParameters() boils the parameter block and
 * the curve down to the k values, c_ and referenceIndex_, which both directions read, so it has to
 * run again after the block or the curve changes. y16ToTemp() applies the correction steps in
 * order with the caller's conditions, while inverse() undoes them from last to first with the
 * conditions stored in the block.
 */
#include "hucal_measure.h"

#include <algorithm>
#include <cmath>

#include "numeric.h"

namespace {

constexpr int32_t kLastIndex = 16383;
constexpr double kKelvinTenths = 2731.5;

// Positive root of a x^2 + b x + c = 0; linear when a is 0; nan when there is none.
double positiveRoot(double a, double b, double c)
{
    if (a == 0.0)
        return b == 0.0 ? std::nan("") : -c / b;
    const double d = b * b - 4.0 * a * c;
    if (d < 0.0)
        return std::nan("");
    // For a positive a this is the larger of the two roots.
    return (-b + std::sqrt(d)) / (2.0 * a);
}

} // namespace

HucalMethodMeasure::~HucalMethodMeasure() = default;

bool HucalMethodMeasure::ready() const { return paramBlock() && !curve().empty(); }

void HucalMethodMeasure::applyParameters()
{
    if (!ready())
        return;
    const float a = float(word(156)) / 100.0f;
    const float b = float(word(157)) / 100.0f;
    const float f = float(word(158)) / 100.0f;
    const float e = float(word(160)) / 100.0f;
    const double c = word(155);
    const double fd = f;
    k0_ = word(21) / 1000.0 * (fd * fd) + word(22) / 100.0 * fd + word(28);
    k1_ = double(word(34)) * double(a - b) + word(20);
    const double h = double(f - e);
    k2_ = (word(140) * (h * h) / 1e4 + word(141) * h / 1e4 + word(142) / 1000.0) * word(138) * double(b - f) / 10.0;
    k3_ = word(143) * c / 1e5 + word(153) / 100.0 - c * c * word(144) / 1e10;
    const auto& values = curve();
    const int32_t last = std::min<int32_t>(kLastIndex, int32_t(values.size()) - 1);
    // The index of the first curve entry that reaches f: with word 158 at 2500, f is 25.0 and the
    // entry sought is 250 or more. If none reaches it, the index stays 0.
    referenceIndex_ = 0;
    for (int32_t i = 0; i <= last; ++i) {
        if (values[size_t(i)] >= fd * 10.0) {
            referenceIndex_ = i;
            break;
        }
    }
    k4_ = word(152) / 1e4 * word(13) / 100.0;
    c_ = c;
}

double HucalMethodMeasure::divisor() const
{
    // Words 154 and 155 choose the branch: with word 155 at 3000, a word 154 of 31 keeps k3_,
    // while 30 is not above 30.0 and lowers it by word 145 / 100.
    return word(154) > c_ / 100.0 ? k3_ : k3_ - word(145) / 100.0;
}

float HucalMethodMeasure::y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity,
                                    float reflectTemp)
{
    if (!ready())
        return 0.0f;
    const double div = divisor();
    if (div == 0.0 || !std::isfinite(div))
        return 0.0f;
    if (reflectTemp <= -1000.0f)
        reflectTemp = float(word(6) / 10.0);
    double x = (y16 - k1_) / div;
    // The humidity factor is 1 at 60 percent; at 80 it is 1 - 20 / 5000 = 0.996.
    x = ((x + k0_ + k2_) * k4_ + referenceIndex_ + word(159)) * (1.0 - (humidity - 60) / 5000.0);
    const int32_t last = std::min<int32_t>(kLastIndex, int32_t(curve().size()) - 1);
    const int32_t index = std::clamp<int32_t>(wrap16(trunc32(x)), 0, last);

    // Curve entries are tenths of a degree Celsius, so the distance quadratic gets tenths of a
    // kelvin: an entry of 250 becomes 2981.
    const int32_t tk = trunc32(curve()[size_t(index)] + kKelvinTenths);
    const double d = distance;
    const double tkd = tk;
    const int32_t ts = trunc32((word(14) / 1e8 * d + word(15) / 1e8) * tkd * tkd / 10.0
                               + (word(16) / 1e5 * d + word(17) / 1e4) * tkd
                               + (word(18) / 1000.0 * d + word(19) / 100.0) * 10.0);
    int32_t o = trunc32(ts - kKelvinTenths);

    const double eps = emissivity;
    // An emissivity of exactly 0.95f needs no correction. inverse() makes the same test, and its
    // 95 / 100.0f gives the same float, so both skip the step together.
    if (emissivity != 0.95f) {
        const double od = o;
        o = trunc32((word(146) / 1e7 * eps + word(147) / 1e7) * od * od / 10.0
                    + (word(148) / 1000.0 * eps + word(149) / 1000.0) * od
                    + (word(150) / 1000.0 * eps + word(151) / 1000.0) * 10.0);
    }
    // A reflected temperature of 22.0 skips this step. At emissivity 0.95 q is about 0.968, so a
    // reflected 30.0 takes about 9.9 tenths off.
    if (reflectTemp != 22.0f) {
        const double q = 1.122 * eps * eps - 0.7211 * eps * eps * eps + 0.3561 * eps + 0.2353;
        if (q != 0.0)
            o = trunc32(o - (1.0 - q) * reflectTemp * 10.0 / q);
    }
    // Word 162 is a percentage: 80 divides by 0.8. Zero divides by 0.001 instead of by nothing,
    // and a negative value leaves the result as it is.
    const int32_t k = word(162);
    if (k > 0)
        o = trunc32(o / (k / 100.0));
    else if (k == 0)
        o = trunc32(o / 0.001);
    return float(wrap16(o + word(35))) / 10.0f;
}

float HucalMethodMeasure::y16ToCurveTemp(int16_t, float, float, int32_t, float) { return 0.0f; }

int16_t HucalMethodMeasure::inverse(float temp)
{
    if (!ready())
        return 0;
    const int32_t e100 = word(2), h = word(4), d10 = word(5), r10 = word(6);
    // Conditions outside these ranges give -1: distance may run from 0.5 to 500.0 and the
    // reflected temperature from -40.0 to 550.0.
    if (e100 < 1 || e100 > 100 || h > 100 || d10 < 5 || d10 > 5000 || r10 < -400 || r10 > 5500)
        return -1;
    const double div = divisor();
    if (div == 0.0 || !std::isfinite(div) || k4_ == 0.0)
        return -1;
    const float emissivity = float(e100) / 100.0f;
    const double eps = emissivity;
    const double d = d10 / 10.0;
    const double r = r10 / 10.0;

    // Steps 8 and 7.
    double o = trunc32(std::round(temp * 10.0)) - double(word(35));
    const int32_t k = word(162);
    if (k > 0)
        o *= k / 100.0;
    else if (k == 0)
        o *= 0.001;
    // Step 6.
    if (float(r) != 22.0f) {
        const double q = 1.122 * eps * eps - 0.7211 * eps * eps * eps + 0.3561 * eps + 0.2353;
        if (q != 0.0)
            o += (1.0 - q) * r * 10.0 / q;
    }
    // Step 5.
    if (emissivity != 0.95f) {
        // Subtracting o from the constant term turns "quadratic equals o" into a root search. A
        // nan from here passes through step 4 and is caught by the finite check after it.
        o = positiveRoot((word(146) / 1e7 * eps + word(147) / 1e7) / 10.0, word(148) / 1000.0 * eps + word(149) / 1000.0,
                         (word(150) / 1000.0 * eps + word(151) / 1000.0) * 10.0 - o);
    }
    // Step 4.
    const double tk = positiveRoot((word(14) / 1e8 * d + word(15) / 1e8) / 10.0, word(16) / 1e5 * d + word(17) / 1e4,
                                   (word(18) / 1000.0 * d + word(19) / 100.0) * 10.0 - (o + kKelvinTenths));
    if (!std::isfinite(tk))
        return -1;
    // Step 3: the first curve index at or above the curve value.
    const double value = tk - kKelvinTenths;
    const auto& values = curve();
    const int32_t last = std::min<int32_t>(kLastIndex, int32_t(values.size()) - 1);
    // A temperature above the whole curve falls back to its last entry.
    int32_t index = last;
    for (int32_t i = 0; i <= last; ++i) {
        if (values[size_t(i)] >= value) {
            index = i;
            break;
        }
    }
    // Step 2.
    const double humidityScale = 1.0 - (h - 60) / 5000.0;
    if (humidityScale == 0.0)
        return -1;
    double x = index / humidityScale - referenceIndex_ - word(159);
    x = x / k4_ - k0_ - k2_;
    const double y = x * div + k1_;
    // The result is capped at 16383 before it is narrowed to 16 bits.
    return clamp16(std::min(trunc32(y), kLastIndex));
}

int16_t HucalMethodMeasure::tempToY16(float temp, float, float, int32_t, float) { return inverse(temp); }

int16_t HucalMethodMeasure::tempToY16Reverse(float temp, float, float, int32_t, float) { return inverse(temp); }
