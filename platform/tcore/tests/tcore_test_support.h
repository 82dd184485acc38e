// Helpers for the core's tests: calibration blobs, a reader table over in-memory data, and
// the call log as strings.
#pragma once

#include <tcore.h>

#include <cstring>
#include <string>
#include <vector>

namespace tcore_test {

// Builds a calibration blob. The tail is filled with a nonzero byte and lies beyond the header, so
// it makes the blob longer without changing the model.
inline std::vector<uint8_t> calibration(int32_t y16AtZero, float countsPerDegree, size_t tail = 0) {
  TCORE_CALIBRATION_HEADER h{};
  std::memcpy(h.magic, "TCAL", 4);
  h.y16AtZero = y16AtZero;
  h.countsPerDegree = countsPerDegree;
  std::vector<uint8_t> out(sizeof h + tail, 0xA5);
  std::memcpy(out.data(), &h, sizeof h);
  return out;
}

// Data the readers serve, and what they were asked.
struct Source {
  // Slot 0 serves calibration and slot 13 serves second; an empty vector stands for a source with
  // no data.
  std::vector<uint8_t> calibration, second, third;
  std::vector<int16_t> curve;
  float user6 = 0.0f, user7 = 0.0f;
  // One string per reader call, the slot number first and then the arguments, in the order the
  // core made them.
  std::vector<std::string> calls;
  TCORE_HANDLE seenCore = 0;
};

// Notes which core is asking. A null context gives null, which the readers turn into the error
// -11.
inline Source* sourceOf(TCORE_HANDLE core, void* ctx) {
  auto* s = static_cast<Source*>(ctx);
  if (s != nullptr) s->seenCore = core;
  return s;
}

// Follows the two-step protocol of readWhole, so a normal registration logs "0:null,0" and then
// "0:buf," with the size.
inline int32_t readCal(TCORE_HANDLE core, void* dest, int32_t cap, int32_t* len, void* ctx) {
  Source* s = sourceOf(core, ctx);
  if (s == nullptr) return -11;
  s->calls.push_back("0:" + std::string(dest ? "buf" : "null") + "," + std::to_string(cap));
  // Succeeds without writing the length, which the core takes as no data.
  if (s->calibration.empty()) return 0;
  *len = static_cast<int32_t>(s->calibration.size());
  // A buffer that is too small gets nothing copied, though the length is still reported.
  if (dest != nullptr && cap >= *len) std::memcpy(dest, s->calibration.data(), s->calibration.size());
  return 0;
}

inline int32_t readRange(TCORE_HANDLE core, void* dest, int32_t off, int32_t count, int32_t cap, void* ctx) {
  Source* s = sourceOf(core, ctx);
  if (s == nullptr) return -11;
  s->calls.push_back("13:" + std::to_string(off) + "," + std::to_string(count) + "," + std::to_string(cap));
  // A request that cannot be met still returns 0 and leaves dest untouched, so the core finds no
  // header in its zeroed buffer.
  if (s->second.empty() || off < 0 || count < 0 || count > cap || static_cast<size_t>(off + count) > s->second.size())
    return 0;
  std::memcpy(dest, s->second.data() + off, static_cast<size_t>(count));
  return 0;
}

// Serves only codes 6 and 7, the two that TCORE_Register asks for; others fail with -1.
inline int32_t readUser(TCORE_HANDLE core, int32_t, int32_t code, float* out, void* ctx) {
  Source* s = sourceOf(core, ctx);
  if (s == nullptr) return -11;
  s->calls.push_back("16:" + std::to_string(code));
  if (code == 6) {
    *out = s->user6;
  } else if (code == 7) {
    *out = s->user7;
  } else {
    return -1;
  }
  return 0;
}

inline int32_t readNothing(TCORE_HANDLE core, void* ctx) {
  Source* s = sourceOf(core, ctx);
  if (s == nullptr) return -11;
  s->calls.push_back("17");
  return 0;
}

// Like readCal, but the length is in bytes, two per sample: 1001 samples report 2002.
inline int32_t readCurve(TCORE_HANDLE core, void* dest, int32_t cap, int32_t* len, int32_t, int32_t, int32_t,
                         void* ctx) {
  Source* s = sourceOf(core, ctx);
  if (s == nullptr) return -11;
  s->calls.push_back("18:" + std::string(dest ? "buf" : "null") + "," + std::to_string(cap));
  if (s->curve.empty()) return 0;
  *len = static_cast<int32_t>(2 * s->curve.size());
  if (dest != nullptr && cap >= *len) std::memcpy(dest, s->curve.data(), static_cast<size_t>(*len));
  return 0;
}

// Reports success but writes nothing to dest.
inline int32_t readExtra(TCORE_HANDLE core, void* dest, int32_t count, void* ctx) {
  Source* s = sourceOf(core, ctx);
  if (s == nullptr) return -11;
  s->calls.push_back("24:" + std::to_string(count));
  return 0;
}

// Fills the chosen slots and ignores numbers without a reader here. The table holds a plain
// pointer to the source, so the source must outlive any call that uses it.
inline TCORE_REGISTRY table(Source* s, std::vector<int> slots) {
  TCORE_REGISTRY r{};
  for (int slot : slots) {
    switch (slot) {
      // The cast only stores the function; TCORE_Register casts it back before calling, so each
      // reader's signature must match its slot's type.
      case 0: r.reader[0] = reinterpret_cast<TCORE_PROC>(&readCal); break;
      case 13: r.reader[13] = reinterpret_cast<TCORE_PROC>(&readRange); break;
      case 16: r.reader[16] = reinterpret_cast<TCORE_PROC>(&readUser); break;
      case 17: r.reader[17] = reinterpret_cast<TCORE_PROC>(&readNothing); break;
      case 18: r.reader[18] = reinterpret_cast<TCORE_PROC>(&readCurve); break;
      case 24: r.reader[24] = reinterpret_cast<TCORE_PROC>(&readExtra); break;
      default: break;
    }
  }
  r.context = s;
  return r;
}

// Reads entries until the index runs past the end, so it also works after the log is turned off.
inline std::vector<std::string> logTexts() {
  std::vector<std::string> out;
  TCORE_CALL_RECORD r;
  for (int32_t i = 0; TCORE_CallLogEntry(i, &r) == TCORE_OK; ++i) out.push_back(r.text);
  return out;
}

inline std::vector<TCORE_CALL_RECORD> logRecords() {
  std::vector<TCORE_CALL_RECORD> out;
  TCORE_CALL_RECORD r;
  for (int32_t i = 0; TCORE_CallLogEntry(i, &r) == TCORE_OK; ++i) out.push_back(r);
  return out;
}

// These pass the address of a four-byte value, the size TCORE_MeasureControl copies for every
// code.
inline int32_t mcFloat(TCORE_HANDLE h, int32_t code, float v) { return TCORE_MeasureControl(h, code, &v); }
inline int32_t mcInt(TCORE_HANDLE h, int32_t code, int32_t v) { return TCORE_MeasureControl(h, code, &v); }

}  // namespace tcore_test
