// A video-stream parameter record for the temperature-core converters, with the core's
// calibration blob, for tests of the exports.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "api_record_builder.h"

// Calibration blob of the temperature core: "TCAL", Y16 at 0 degrees, Y16 counts per degree.
inline std::vector<uint8_t> coreCalibration(int32_t y0, float g) {
  std::vector<uint8_t> b(16, 0);
  std::memcpy(b.data(), "TCAL", 4);
  std::memcpy(b.data() + 4, &y0, 4);
  std::memcpy(b.data() + 8, &g, 4);
  return b;
}

// A stream of width x height pixels for a module group, scale Y(t) = 1000 + 10 t (emissivity 1.0).
struct CoreStream {
  std::vector<int16_t> frame;
  std::vector<uint8_t> calibration = coreCalibration(1000, 10.0f);
  std::vector<uint8_t> second = coreCalibration(1000, 10.0f);
  ParamRecord rec;

  CoreStream(int32_t group, int32_t width = 4, int32_t height = 2)
      : frame(static_cast<size_t>(width) * height, 1500) {
    rec.i32(0, width).i32(4, height).i32(460, 100).i32(472, 20).i32(484, 250).i32(612, 1).i32(352, group);
    rec.array(video_param::kY16Frame, frame.data(), static_cast<int32_t>(frame.size()));
    rec.array(video_param::kCalibration, calibration.data(), static_cast<int32_t>(calibration.size()));
    rec.array(video_param::kSecondCalibration, second.data(), static_cast<int32_t>(second.size()));
  }
};
