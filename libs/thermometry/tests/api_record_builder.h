// Builds the callers' parameter records byte by byte, as the image and video libraries lay
// them out, for tests of the exported functions.
#pragma once

#include <QivraThermometry.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "param_records.h"

class ParamRecord {
 public:
  explicit ParamRecord(size_t size = 1628) : bytes_(size, 0) {}

  ParamRecord& i32(int offset, int32_t v) {
    std::memcpy(&bytes_[offset], &v, 4);
    return *this;
  }
  ParamRecord& array(RecordArrayField f, const void* data, int32_t count) {
    i32(f.countOffset, count);
    std::memcpy(&bytes_[f.pointerOffset], &data, sizeof data);
    return *this;
  }
  ParamRecord& scene(int offset, const TcoreSceneData& s) {
    std::memcpy(&bytes_[offset], &s, sizeof s);
    return *this;
  }

  InfraredImageParam* image() { return reinterpret_cast<InfraredImageParam*>(bytes_.data()); }
  InfraredVideoParam* video() { return reinterpret_cast<InfraredVideoParam*>(bytes_.data()); }

 private:
  std::vector<uint8_t> bytes_;
};
