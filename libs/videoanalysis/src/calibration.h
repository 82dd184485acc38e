// One element of the "measure_param" array of the stream parameter JSON: the calibration
// data of one measuring range, gear and lens.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace va {

// The keys of "base_content", in record order.
constexpr int kBaseContentKeys = 72;
extern const char* const kBaseContentKeyNames[kBaseContentKeys];
// Index of a key in kBaseContentKeyNames, -1 when it is not one.
int baseContentIndex(const char* key);

struct CalibrationCurveRecord {
    int32_t temp_max = 0;
    int32_t temp_min = 0;
    int32_t gear = 0;
    int32_t len = 0;
    int32_t range = 0;
    int32_t curve_length = 0;
    std::string curve_data;  // Base64, decoded when used
    std::array<int32_t, kBaseContentKeys> values{};

    int32_t value(const char* key) const { return values[size_t(baseContentIndex(key))]; }
    int32_t& value(const char* key) { return values[size_t(baseContentIndex(key))]; }

    bool operator==(const CalibrationCurveRecord& o) const
    {
        return temp_max == o.temp_max && temp_min == o.temp_min && gear == o.gear && len == o.len &&
               range == o.range && curve_length == o.curve_length && curve_data == o.curve_data &&
               values == o.values;
    }
};

} // namespace va
