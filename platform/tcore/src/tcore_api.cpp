// The core's calls: instances and DRC clients behind handles, each call recorded in the
// call log when it is on.
#include <tcore.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "drc_colour.h"
#include "tcore_model.h"

namespace {

using tcore::kControls;

// Largest length readWhole takes from a reader. It is checked before the buffer is allocated, so a
// wild length costs no memory.
constexpr int32_t kMaxReadBytes = 64 * 1024 * 1024;
// Once the log holds this many entries, record() drops further calls, so a full log keeps the
// oldest ones.
constexpr size_t kMaxLogEntries = size_t{1} << 20;

// One core behind a handle. The mutex guards what calls change; width, height and initMode are set
// before the handle is published and not written again, which is why the frame calls may read the
// size before they lock.
struct Instance {
  std::mutex mutex;
  int32_t width = 0, height = 0, initMode = 0;
  TCORE_REGISTRY registry{};
  tcore::SceneState state;
  int32_t base[kControls] = {};
  int32_t image[kControls] = {};
  int32_t debugValue = 0;
  std::vector<uint8_t> paramLine;
  std::vector<int16_t> frame;
  uint32_t frameNumber = 0;
  int32_t dimmingMode = 0;
  // Stretch limits given to TCORE_DimmingType; TCORE_ISP_Y8 uses them only while dimmingMode is 3.
  int16_t dimHigh = 0, dimLow = 0;
  TCORE_TEC_INFO tec{};
  // Backing store for the pointers TCORE_GetScene hands out, so it has to live as long as the
  // instance.
  std::vector<uint8_t> sceneOut[3];
};

// One DRC client. Its colour table is reused from frame to frame, so drawing must hold the mutex
// even though the caller owns both image buffers.
struct DrcClient {
  std::mutex mutex;
  int32_t width = 0, height = 0;
  TCORE_DRC_PARAMS params{};
  tcore::DrcColourTable colours;
};

// Both maps draw handles from one counter, so a client's handle is never found among the instances
// or the reverse. Counting starts at 1, which leaves 0 to mean failure. The shared pointers let a
// running call finish on an object that has just been erased.
struct Registry {
  std::mutex mutex;
  uint64_t next = 1;
  std::unordered_map<uint64_t, std::shared_ptr<Instance>> instances;
  std::unordered_map<uint64_t, std::shared_ptr<DrcClient>> clients;
  // Makes TCORE_Init refuse good arguments; TCORE_FireDRCInit does not look at it.
  bool failInit = false;
};

// A function-local static is built on first use, and only once even with several threads, so
// callers do not depend on the order of static initialisation.
Registry& registry() {
  static Registry r;
  return r;
}

struct CallLog {
  std::mutex mutex;
  bool on = false;
  std::vector<TCORE_CALL_RECORD> entries;
};

CallLog& callLog() {
  static CallLog log;
  return log;
}

// Records one call; the text is built only when the log is on.
void record(TCORE_HANDLE handle, int32_t status, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Callers work out the status first and record afterwards, so the log's mutex is not taken while
// an object's lock is held.
void record(TCORE_HANDLE handle, int32_t status, const char* format, ...) {
  CallLog& log = callLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  if (!log.on || log.entries.size() >= kMaxLogEntries) return;
  TCORE_CALL_RECORD r{};
  r.handle = handle;
  r.status = status;
  va_list args;
  va_start(args, format);
  // Text longer than the record's array is cut short, and vsnprintf still ends it with a zero.
  std::vsnprintf(r.text, sizeof r.text, format, args);
  va_end(args);
  log.entries.push_back(r);
}

// Returns an owning pointer, or null for an unknown handle. The registry lock ends here, before
// the caller locks the instance, so a slow call on one core does not hold up lookups of others.
std::shared_ptr<Instance> findInstance(TCORE_HANDLE h) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.instances.find(h);
  return it == r.instances.end() ? nullptr : it->second;
}

std::shared_ptr<DrcClient> findClient(TCORE_HANDLE h) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.clients.find(h);
  return it == r.clients.end() ? nullptr : it->second;
}

// Measure codes whose four bytes are logged as a float. This affects the log text only; the stored
// bits are the same either way.
bool isFloatMeasureCode(int32_t code) {
  switch (code) {
    case 0: case 1: case 2: case 3: case 4: case 12: case 13: case 14: case 16: case 17: case 18:
    case 22: case 25:
      return true;
    default:
      return false;
  }
}

// Copies the bits instead of casting the pointer, which would break the aliasing rules. For
// example 0x3F800000 gives 1.0.
float asFloat(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Gathers the current conversion inputs: measure slot 1 holds the emissivity and slot 3 the
// reflected temperature, both as float bits. Call it with the instance locked. rangeType indexes a
// three-element array, so whoever sets it must keep it within 0 to 2.
tcore::Conditions conditionsOf(const Instance& in) {
  tcore::Conditions c;
  c.emissivity = asFloat(in.state.measure[1]);
  c.reflectTemp = asFloat(in.state.measure[3]);
  c.userOffset = in.state.userOffset[in.state.rangeType];
  return c;
}

// Sets the defaults, and needs width and height filled in already because it copies them into the
// TEC block. An emissivity of 1 means temperatures start without a reflection correction.
void initialState(Instance& in) {
  const float e = 1.0f, reflect = 25.0f;
  std::memcpy(&in.state.measure[1], &e, 4);
  std::memcpy(&in.state.measure[3], &reflect, 4);
  const int32_t version = 1;
  std::memcpy(in.tec.bytes + TCORE_TEC_VERSION, &version, 4);
  std::memcpy(in.tec.bytes + TCORE_TEC_WIDTH, &in.width, 4);
  std::memcpy(in.tec.bytes + TCORE_TEC_HEIGHT, &in.height, 4);
}

// Reads a whole blob through a reader that reports its length first.
template <typename Call>
bool readWhole(Call call, std::vector<uint8_t>& out) {
  int32_t length = 0;
  // The first call passes no buffer and only asks for the length. A reader that succeeds without
  // writing a length leaves it 0, which counts as having no data.
  if (call(nullptr, 0, &length) != 0 || length < 1 || length > kMaxReadBytes) return false;
  out.assign(static_cast<size_t>(length), 0);
  int32_t second = 0;
  // The second call must report the same length again; otherwise the source changed between the
  // calls and the data is refused.
  if (call(out.data(), length, &second) != 0 || second != length) return false;
  return true;
}

// Keeps a copy of the frame, advances the frame number (the first frame is 1) and fills the result
// if there is one. The caller must have checked the byte count and hold the lock. Reading frame[0]
// relies on TCORE_Init refusing empty sizes.
void takeFrame(Instance& in, const int16_t* frame, TCORE_ISP_RESULT* result) {
  const size_t n = static_cast<size_t>(in.width) * static_cast<size_t>(in.height);
  in.frame.assign(frame, frame + n);
  ++in.frameNumber;
  int16_t lo = frame[0], hi = frame[0];
  // A float holds whole numbers exactly only up to 2^24, which 513 pixels of 32767 already pass,
  // so the sum is a double.
  double sum = 0.0;
  for (size_t i = 0; i < n; ++i) {
    lo = std::min(lo, frame[i]);
    hi = std::max(hi, frame[i]);
    sum += frame[i];
  }
  if (result != nullptr) {
    std::memset(result, 0, sizeof *result);
    result->frameNumber = in.frameNumber;
    result->pixels = static_cast<int32_t>(n);
    result->minY16 = lo;
    result->maxY16 = hi;
    result->meanY16 = static_cast<float>(sum / static_cast<double>(n));
  }
}

// Linear stretch to 0..255, rounded down: with low 100 and high 300, a value of 200 gives 100 *
// 255 / 200 = 127. The two early returns also cover low equal to or above high, so the division is
// reached only with a positive span.
uint8_t level(int16_t y, int32_t low, int32_t high) {
  if (y <= low) return 0;
  if (y >= high) return 255;
  return static_cast<uint8_t>((static_cast<int64_t>(y) - low) * 255 / (static_cast<int64_t>(high) - low));
}

// Y16 takes two bytes a pixel, so 640 x 480 needs exactly 614400. The 2LL makes the product 64-bit
// before it can overflow.
bool frameBytesMatch(const Instance& in, int32_t bytes) {
  return static_cast<int64_t>(bytes) == 2LL * in.width * in.height;
}

// Checks the handle, then the arguments, and runs the body under the object's lock. A body that
// returns nothing succeeds; one that returns a status gives the call's status.
template <typename Object, typename Body>
int32_t guarded(const std::shared_ptr<Object>& obj, bool argsOk, Body body) {
  // An unknown handle is reported ahead of bad arguments, so callers may pass argsOk as false when
  // there is no object to check against.
  if (!obj) return TCORE_ERR_HANDLE;
  if (!argsOk) return TCORE_ERR_ARGUMENT;
  std::lock_guard<std::mutex> lock(obj->mutex);
  // The branch is chosen at compile time because a void result could not be returned as a status.
  if constexpr (std::is_void_v<decltype(body(*obj))>) {
    body(*obj);
    return TCORE_OK;
  } else {
    return body(*obj);
  }
}

// As guarded(), for calls that need the instance's model.
template <typename Body>
int32_t withModel(const std::shared_ptr<Instance>& in, bool argsOk, Body body) {
  // The model is tested under the same lock the body runs in, so it cannot be replaced between the
  // test and its use. Missing calibration is reported only after the handle and arguments have
  // passed.
  return guarded(in, argsOk, [&](Instance& i) -> int32_t {
    if (!i.state.model.valid) return TCORE_ERR_NO_CALIBRATION;
    body(i);
    return TCORE_OK;
  });
}

// The three control tables: a value is needed and the code must lie in the table.
template <typename Store>
int32_t setControl(TCORE_HANDLE core, int32_t code, const void* value, Store store) {
  // A null value is reported before a bad code. The store runs only for codes 0 to 63, so the
  // callers' lambdas can index their tables with the code directly.
  return guarded(findInstance(core), value != nullptr, [&](Instance& i) -> int32_t {
    if (code < 0 || code >= kControls) return TCORE_ERR_CODE;
    store(i);
    return TCORE_OK;
  });
}

}  // namespace

extern "C" {

// Creates an instance and returns its handle, or 0 when the arguments are refused or failInit is
// set. Both failures are logged as argument errors under handle 0.
TCORE_HANDLE TCORE_Init(int32_t kind, int32_t mode, int32_t width, int32_t height, int32_t blobs) {
  Registry& r = registry();
  TCORE_HANDLE h = 0;
  const bool argsOk = kind == 2 && (mode == 1 || mode == 3) && (blobs == 0 || blobs == 3) && width > 0 &&
                      height > 0 && width <= TCORE_MAX_SIDE && height <= TCORE_MAX_SIDE;
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    if (argsOk && !r.failInit) {
      // The instance is filled in completely before it goes into the map, so no other call can
      // find it half set up.
      auto in = std::make_shared<Instance>();
      in->width = width;
      in->height = height;
      in->initMode = mode;
      initialState(*in);
      h = r.next++;
      r.instances.emplace(h, std::move(in));
    }
  }
  record(h, h != 0 ? TCORE_OK : TCORE_ERR_ARGUMENT, "Init(%d,%d,%d,%d,%d)", kind, mode, width, height, blobs);
  return h;
}

// Stores the reader table, runs the readers it holds and picks a model from what they return. The
// readers run with the instance locked, and that mutex is not recursive, so a reader must not call
// back into the core for the same instance.
int32_t TCORE_Register(TCORE_HANDLE core, const TCORE_REGISTRY* table) {
  auto in = findInstance(core);
  int32_t status = TCORE_OK;
  std::string slots;
  if (table != nullptr) {
    // Builds the list of filled slots for the log, such as "0,13,16". It is done before the handle
    // is checked, so failed calls show it too.
    for (int i = 0; i < TCORE_SLOT_CONTEXT; ++i) {
      if (table->reader[i] != nullptr) slots += (slots.empty() ? "" : ",") + std::to_string(i);
    }
  }
  if (!in) {
    status = TCORE_ERR_HANDLE;
  } else if (table == nullptr) {
    status = TCORE_ERR_ARGUMENT;
  } else {
    std::lock_guard<std::mutex> lock(in->mutex);
    in->registry = *table;
    void* ctx = table->context;
    // One candidate per source, each invalid until its data parses. All the readers present are
    // called, even when an earlier one has already given a model.
    tcore::Model fromCalibration, fromRange, fromCurve;

    if (auto read = reinterpret_cast<TCORE_ReadCalibration>(table->reader[TCORE_SLOT_CALIBRATION])) {
      std::vector<uint8_t> data;
      if (readWhole([&](void* d, int32_t cap, int32_t* len) { return read(core, d, cap, len, ctx); }, data)) {
        tcore::modelFromHeader(data.data(), data.size(), fromCalibration);
      }
    }
    if (auto read = reinterpret_cast<TCORE_ReadCalibrationRange>(table->reader[TCORE_SLOT_CALIBRATION_RANGE])) {
      // Starts zeroed, so a reader that reports success without writing leaves no magic and
      // therefore gives no model.
      uint8_t head[sizeof(TCORE_CALIBRATION_HEADER)] = {};
      if (read(core, head, 0, sizeof head, sizeof head, ctx) == 0) tcore::modelFromHeader(head, sizeof head, fromRange);
    }
    if (auto read = reinterpret_cast<TCORE_ReadUserValue>(table->reader[TCORE_SLOT_USER_VALUE])) {
      // Starting from NaN means a reader that succeeds without writing fails the isfinite test,
      // and the stored value stays as it was.
      float offset = NAN, reference = NAN;
      // Values 6 and 7 go to the range selected at this moment; the entries of the other two
      // ranges are left alone.
      const int32_t range = in->state.rangeType;
      if (read(core, 0, 6, &offset, ctx) == 0 && std::isfinite(offset)) in->state.userOffset[range] = offset;
      if (read(core, 0, 7, &reference, ctx) == 0 && std::isfinite(reference)) in->state.userReference[range] = reference;
    }
    if (auto read = reinterpret_cast<TCORE_ReadNothing>(table->reader[TCORE_SLOT_NOTHING])) read(core, ctx);
    if (auto read = reinterpret_cast<TCORE_ReadCurve>(table->reader[TCORE_SLOT_CURVE])) {
      std::vector<uint8_t> data;
      if (readWhole([&](void* d, int32_t cap, int32_t* len) { return read(core, d, cap, len, 0, 0, 0, ctx); }, data)) {
        tcore::modelFromCurve(data.data(), data.size(), fromCurve);
      }
    }
    if (auto read = reinterpret_cast<TCORE_ReadExtra>(table->reader[TCORE_SLOT_EXTRA])) {
      uint8_t extra[16] = {};
      read(core, extra, sizeof extra, ctx);
    }

    // The ranged header wins over the whole calibration, and that over the curve. If none is valid
    // the status says so, but an earlier model stays in use and the new table and user values are
    // kept.
    if (fromRange.valid) {
      in->state.model = fromRange;
    } else if (fromCalibration.valid) {
      in->state.model = fromCalibration;
    } else if (fromCurve.valid) {
      in->state.model = fromCurve;
    } else {
      status = TCORE_ERR_NO_CALIBRATION;
    }
  }
  record(core, status, "Register(%s)", slots.c_str());
  return status;
}

// Drops the registry's reference. A call already running holds its own and finishes normally,
// after which the instance is freed. A second call with the same handle gives a handle error.
int32_t TCORE_Uninit(TCORE_HANDLE core) {
  Registry& r = registry();
  size_t erased;
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    erased = r.instances.erase(core);
  }
  const int32_t status = erased != 0 ? TCORE_OK : TCORE_ERR_HANDLE;
  record(core, status, "Uninit");
  return status;
}

// The value points at four bytes, copied before the handle is checked so that a failed call still
// logs them. A null pointer is logged as 0.
int32_t TCORE_BaseControl(TCORE_HANDLE core, int32_t code, const void* value) {
  int32_t v = 0;
  if (value != nullptr) std::memcpy(&v, value, sizeof v);
  const int32_t status = setControl(core, code, value, [&](Instance& i) { i.base[code] = v; });
  record(core, status, "BaseControl(%d,%d)", code, v);
  return status;
}

// Stores the four bytes as they come, float or integer, in the slot named by the code. No range
// check is made on the value itself.
int32_t TCORE_MeasureControl(TCORE_HANDLE core, int32_t code, const void* value) {
  uint32_t bits = 0;
  if (value != nullptr) std::memcpy(&bits, value, sizeof bits);
  const int32_t status = setControl(core, code, value, [&](Instance& i) {
    i.state.measure[code] = bits;
    // Codes 16, 17 and 18 also select the range type, whatever value they carry. From then on
    // conversions use that range's user offset.
    if (code == 16) i.state.rangeType = 1;
    if (code == 17) i.state.rangeType = 2;
    if (code == 18) i.state.rangeType = 0;
  });
  if (isFloatMeasureCode(code)) {
    record(core, status, "MeasureControl(%d,%g)", code, static_cast<double>(asFloat(bits)));
  } else {
    record(core, status, "MeasureControl(%d,%d)", code, static_cast<int32_t>(bits));
  }
  return status;
}

int32_t TCORE_ImageControl(TCORE_HANDLE core, int32_t code, const void* value) {
  int32_t v = 0;
  if (value != nullptr) {
    // These two codes point at a single byte, so copying four would read past the caller's value.
    if (code == 22 || code == 23) {
      v = *static_cast<const uint8_t*>(value);
    } else {
      std::memcpy(&v, value, sizeof v);
    }
  }
  const int32_t status = setControl(core, code, value, [&](Instance& i) { i.image[code] = v; });
  record(core, status, "ImageControl(%d,%d)", code, v);
  return status;
}

int32_t TCORE_Debugger(TCORE_HANDLE core, int32_t what, const int32_t* value) {
  const int32_t v = value != nullptr ? *value : 0;
  const int32_t status = guarded(findInstance(core), value != nullptr, [&](Instance& i) { i.debugValue = v; });
  record(core, status, "Debugger(%d,%d)", what, v);
  return status;
}

// The scene is parsed into a local state before the instance is locked, so a malformed one changes
// nothing. A null scene is an argument error and an unreadable one a scene error.
int32_t TCORE_SetScene(TCORE_HANDLE core, const TCORE_SCENE* scene) {
  tcore::SceneState s;
  const bool parsed = scene != nullptr && tcore::readScene(*scene, s);
  const int32_t status = guarded(findInstance(core), scene != nullptr, [&](Instance& i) -> int32_t {
    if (!parsed) return TCORE_ERR_SCENE;
    // Replaces the whole state: a scene without a model removes the current one, and a scene
    // without blob 2 resets the user values to 0.
    i.state = s;
    return TCORE_OK;
  });
  if (scene != nullptr) {
    record(core, status, "SetScene(%d,%d,%d)", scene->blob[0].length, scene->blob[1].length, scene->blob[2].length);
  } else {
    record(core, status, "SetScene");
  }
  return status;
}

// The returned pointers lead into the instance's own buffers. They hold until the next
// TCORE_GetScene on this handle or until the instance is freed, so callers should copy what they
// want to keep.
int32_t TCORE_GetScene(TCORE_HANDLE core, TCORE_SCENE* scene) {
  const int32_t status = guarded(findInstance(core), scene != nullptr, [&](Instance& in) {
    tcore::writeScene(in.state, in.sceneOut);
    for (int i = 0; i < 3; ++i) {
      scene->blob[i].data = in.sceneOut[i].data();
      scene->blob[i].length = static_cast<int32_t>(in.sceneOut[i].size());
      scene->blob[i].reserved = 0;
    }
  });
  record(core, status, "GetScene");
  return status;
}

int32_t TCORE_UpdateParamLine(TCORE_HANDLE core, const void* line, int32_t bytes) {
  // A null line is accepted with 0 bytes, which empties the stored line.
  const bool argsOk = bytes >= 0 && (bytes == 0 || line != nullptr);
  const int32_t status = guarded(findInstance(core), argsOk, [&](Instance& in) {
    const auto* p = static_cast<const uint8_t*>(line);
    in.paramLine.assign(p, p + bytes);
  });
  record(core, status, "UpdateParamLine(%d)", bytes);
  return status;
}

int32_t TCORE_ISP(TCORE_HANDLE core, const int16_t* frame, int32_t bytes, TCORE_ISP_RESULT* result) {
  auto in = findInstance(core);
  // The handle is tested first because the size check reads the instance; guarded() then turns a
  // null one into a handle error.
  const bool argsOk = in && frame != nullptr && result != nullptr && frameBytesMatch(*in, bytes);
  const int32_t status = guarded(in, argsOk, [&](Instance& i) { takeFrame(i, frame, result); });
  record(core, status, "ISP(%d)", bytes);
  return status;
}

int32_t TCORE_ISP_Y8(TCORE_HANDLE core, const int16_t* frame, int32_t bytes, TCORE_ISP_RESULT* result, uint8_t* y8,
                     int32_t pixels) {
  auto in = findInstance(core);
  const bool argsOk = in && frame != nullptr && result != nullptr && y8 != nullptr && frameBytesMatch(*in, bytes) &&
                      static_cast<int64_t>(pixels) == static_cast<int64_t>(in->width) * in->height;
  const int32_t status = guarded(in, argsOk, [&](Instance& inst) {
    takeFrame(inst, frame, result);
    // The stretch normally runs from the frame's own minimum to its maximum, so a flat frame comes
    // out all 0. In dimming mode 3 the fixed limits replace both.
    int32_t low = result->minY16, high = result->maxY16;
    if (inst.dimmingMode == 3) {
      low = inst.dimLow;
      high = inst.dimHigh;
    }
    for (int32_t i = 0; i < pixels; ++i) y8[i] = level(frame[i], low, high);
  });
  record(core, status, "ISP_Y8(%d,%d)", bytes, pixels);
  return status;
}

int32_t TCORE_GetParamInfo(TCORE_HANDLE core, TCORE_PARAM_INFO* info) {
  const int32_t status = guarded(findInstance(core), info != nullptr, [&](Instance& in) {
    // Filled from zero, so fields not set below read as 0.
    TCORE_PARAM_INFO p{};
    p.width = in.width;
    p.height = in.height;
    p.initMode = in.initMode;
    p.dimmingMode = in.dimmingMode;
    p.rangeType = in.state.rangeType;
    p.paramLineBytes = static_cast<int32_t>(in.paramLine.size());
    p.frameNumber = in.frameNumber;
    p.hasModel = in.state.model.valid ? 1 : 0;
    *info = p;
  });
  record(core, status, "GetParamInfo");
  return status;
}

// Takes modes 2 and 3 only. The limits are narrowed to signed 16 bits to compare with frame
// values, and the log shows them after narrowing.
int32_t TCORE_DimmingType(TCORE_HANDLE core, int32_t mode, TCORE_DIMMING_RANGE range) {
  const int32_t status = guarded(findInstance(core), mode == 2 || mode == 3, [&](Instance& in) {
    in.dimmingMode = mode;
    in.dimHigh = static_cast<int16_t>(range.high);
    in.dimLow = static_cast<int16_t>(range.low);
  });
  record(core, status, "DimmingType(%d,%d,%d)", mode, static_cast<int16_t>(range.high),
         static_cast<int16_t>(range.low));
  return status;
}

// On any error the caller's temperature is left unwritten.
int32_t TCORE_MeasureTempPoint(TCORE_HANDLE core, int16_t y16, float* temp) {
  const int32_t status = withModel(findInstance(core), temp != nullptr, [&](Instance& in) {
    *temp = tcore::temperatureOf(in.state.model, conditionsOf(in), y16);
  });
  record(core, status, "MeasureTempPoint(%d)", y16);
  return status;
}

// Converts with the caller's emissivity (params[0]) and reflected temperature (params[3]) for this
// one call; the instance's settings stay as they are and its user offset still applies. The other
// two parameters are only logged.
int32_t TCORE_MeasureAnalysisTempPoint(TCORE_HANDLE core, int16_t y16, const float params[4], float* temp) {
  const int32_t status = withModel(findInstance(core), params != nullptr && temp != nullptr, [&](Instance& in) {
    tcore::Conditions c = conditionsOf(in);
    c.emissivity = params[0];
    c.reflectTemp = params[3];
    *temp = tcore::temperatureOf(in.state.model, c, y16);
  });
  if (params != nullptr) {
    record(core, status, "MeasureAnalysisTempPoint(%d,%g,%g,%g,%g)", y16, static_cast<double>(params[0]),
           static_cast<double>(params[1]), static_cast<double>(params[2]), static_cast<double>(params[3]));
  } else {
    record(core, status, "MeasureAnalysisTempPoint(%d)", y16);
  }
  return status;
}

// Converts a rectangle of the caller's frame, whose size need not match the instance's, into rw *
// rh floats packed row by row. The distance and flag are only logged.
int32_t TCORE_MeasureTempMatrix(TCORE_HANDLE core, const int16_t* frame, int32_t width, int32_t height, int32_t x,
                                int32_t y, int32_t rw, int32_t rh, float distance, int32_t flag, float* out,
                                int32_t count) {
  // The sums are 64-bit so a huge x or rw cannot wrap and pass. In a frame 640 wide, x = 600
  // allows rw up to 40. A larger out buffer than needed is accepted.
  const bool rectOk = width > 0 && height > 0 && x >= 0 && y >= 0 && rw > 0 && rh > 0 &&
                      static_cast<int64_t>(x) + rw <= width && static_cast<int64_t>(y) + rh <= height &&
                      static_cast<int64_t>(count) >= static_cast<int64_t>(rw) * rh;
  const bool argsOk = frame != nullptr && out != nullptr && rectOk;
  const int32_t status = withModel(findInstance(core), argsOk, [&](Instance& in) {
    const tcore::Conditions c = conditionsOf(in);
    float* o = out;
    for (int32_t row = y; row < y + rh; ++row) {
      // With width 640, row 2 and x 10 this starts at pixel 1290.
      const int16_t* src = frame + static_cast<int64_t>(row) * width + x;
      for (int32_t col = 0; col < rw; ++col) *o++ = tcore::temperatureOf(in.state.model, c, src[col]);
    }
  });
  record(core, status, "MeasureTempMatrix(%d,%d,%d,%d,%d,%d,%g,%d,%d)", width, height, x, y, rw, rh,
         static_cast<double>(distance), flag, count);
  return status;
}

// The inverse of TCORE_MeasureTempPoint under the same conditions; temperatures beyond the Y16
// range give its nearest end.
int32_t TCORE_CalcY16ByTemp(TCORE_HANDLE core, float temp, int16_t* y16) {
  const int32_t status = withModel(findInstance(core), y16 != nullptr, [&](Instance& in) {
    *y16 = tcore::y16Of(in.state.model, conditionsOf(in), temp);
  });
  record(core, status, "CalcY16ByTemp(%g)", static_cast<double>(temp));
  return status;
}

int32_t TCORE_CalibrateByUser(TCORE_HANDLE core, int32_t rangeType, int32_t kind, float value) {
  // Infinite and NaN values are refused here because readScene rejects them, and a saved scene
  // must load again.
  const bool argsOk = rangeType >= 0 && rangeType <= 2 && kind >= 4 && kind <= 7 && std::isfinite(value);
  const int32_t status = guarded(findInstance(core), argsOk, [&](Instance& in) {
    // Kinds 4 and 6 set the offset that conversions add; 5 and 7 set the reference. The range
    // named need not be the one selected.
    if (kind == 4 || kind == 6) {
      in.state.userOffset[rangeType] = value;
    } else {
      in.state.userReference[rangeType] = value;
    }
  });
  record(core, status, "CalibrateByUser(%d,%d,%g)", rangeType, kind, static_cast<double>(value));
  return status;
}

// Refreshes the known fields in the stored block and returns all of it, so the remaining bytes are
// those of the last TCORE_SetTECInfo or of the initial state.
int32_t TCORE_GetTECInfo(TCORE_HANDLE core, TCORE_TEC_INFO* info) {
  const int32_t status = guarded(findInstance(core), info != nullptr, [&](Instance& in) {
    const tcore::Model& m = in.state.model;
    // A scene may carry any finite zero point, so it is clamped to a range that fits int32 before
    // rounding.
    const int32_t y0 = m.valid ? static_cast<int32_t>(std::lround(std::clamp(m.y16AtZero, -1e9, 1e9))) : 0;
    const float g = m.valid ? static_cast<float>(m.countsPerDegree) : 0.0f;
    std::memcpy(in.tec.bytes + TCORE_TEC_Y16_AT_ZERO, &y0, 4);
    std::memcpy(in.tec.bytes + TCORE_TEC_COUNTS_PER_DEGREE, &g, 4);
    std::memcpy(in.tec.bytes + TCORE_TEC_EMISSIVITY, &in.state.measure[1], 4);
    std::memcpy(in.tec.bytes + TCORE_TEC_DISTANCE, &in.state.measure[0], 4);
    std::memcpy(in.tec.bytes + TCORE_TEC_REFLECT, &in.state.measure[3], 4);
    *info = in.tec;
  });
  record(core, status, "GetTECInfo");
  return status;
}

int32_t TCORE_SetTECInfo(TCORE_HANDLE core, const TCORE_TEC_INFO* info) {
  int32_t selector = 0;
  float e = 0.0f, d = 0.0f, r = 0.0f;
  if (info != nullptr) {
    std::memcpy(&selector, info->bytes + TCORE_TEC_RANGE, 4);
    std::memcpy(&e, info->bytes + TCORE_TEC_EMISSIVITY, 4);
    std::memcpy(&d, info->bytes + TCORE_TEC_DISTANCE, 4);
    std::memcpy(&r, info->bytes + TCORE_TEC_REFLECT, 4);
  }
  const int32_t status = guarded(findInstance(core), info != nullptr, [&](Instance& in) {
    // The whole block is kept, including bytes not interpreted here, and comes back from
    // TCORE_GetTECInfo.
    in.tec = *info;
    std::memcpy(&in.state.measure[1], &e, 4);
    std::memcpy(&in.state.measure[0], &d, 4);
    std::memcpy(&in.state.measure[3], &r, 4);
    // Any selector other than 1 or 2 selects range 0, which keeps rangeType a valid index.
    in.state.rangeType = selector == 1 ? 1 : (selector == 2 ? 2 : 0);
  });
  record(core, status, "SetTECInfo(%d,%g,%g,%g)", selector, static_cast<double>(e), static_cast<double>(d),
         static_cast<double>(r));
  return status;
}

// Creates a DRC client, or returns 0 for a size outside 1 to TCORE_MAX_SIDE. The handle works only
// with the client calls.
TCORE_HANDLE TCORE_FireDRCInit(int32_t width, int32_t height, int32_t reserved) {
  Registry& r = registry();
  TCORE_HANDLE h = 0;
  if (width > 0 && height > 0 && width <= TCORE_MAX_SIDE && height <= TCORE_MAX_SIDE) {
    auto c = std::make_shared<DrcClient>();
    c->width = width;
    c->height = height;
    std::lock_guard<std::mutex> lock(r.mutex);
    h = r.next++;
    r.clients.emplace(h, std::move(c));
  }
  record(h, h != 0 ? TCORE_OK : TCORE_ERR_ARGUMENT, "FireDRCInit(%d,%d,%d)", width, height, reserved);
  return h;
}

int32_t TCORE_FireDRCSetParams(TCORE_HANDLE client, const TCORE_DRC_PARAMS* params) {
  // All eleven values must lie in 0 to 4096; a single one outside refuses the set, and the
  // previous parameters stay.
  const bool argsOk =
      params != nullptr && std::none_of(params->value, params->value + 11, [](int32_t v) { return v < 0 || v > 4096; });
  const int32_t status = guarded(findClient(client), argsOk, [&](DrcClient& c) { c.params = *params; });
  if (params != nullptr) {
    const int32_t* p = params->value;
    record(client, status, "FireDRCSetParams(%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d)", p[0], p[1], p[2], p[3], p[4], p[5],
           p[6], p[7], p[8], p[9], p[10]);
  } else {
    record(client, status, "FireDRCSetParams");
  }
  return status;
}

int32_t TCORE_DrcFireAdaptive2DifferentMode(TCORE_HANDLE client, const int16_t* frame, uint8_t* rgb, int32_t width,
                                            int32_t height, int16_t high, int16_t low, int32_t mode, int32_t value,
                                            TCORE_DRC_EXTRA extra) {
  auto c = findClient(client);
  const bool argsOk = c && frame != nullptr && rgb != nullptr && width == c->width && height == c->height;
  const int32_t status = guarded(c, argsOk, [&](DrcClient& cl) {
    // This call takes high before low, while drcColourFrame wants low first. The client's lock
    // covers the colour table for the whole frame.
    tcore::drcColourFrame(frame, rgb, static_cast<int64_t>(width) * height, low, high, mode, cl.colours);
  });
  record(client, status, "DrcFireAdaptive2DifferentMode(%d,%d,%d,%d,%d,%d,%d,%d,%d,%d)", width, height, high, low,
         mode, value, extra.value[0], extra.value[1], extra.value[2], extra.value[3]);
  return status;
}

// Turning the log on always starts it empty, even if it was on already. Turning it off keeps the
// entries, so they can still be read.
void TCORE_CallLogEnable(int32_t on) {
  CallLog& log = callLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  if (on) log.entries.clear();
  log.on = on != 0;
}

int32_t TCORE_CallLogCount(void) {
  CallLog& log = callLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  return static_cast<int32_t>(log.entries.size());
}

// Copies the entry out under the lock. An index past the end is an argument error, which lets
// callers read from 0 until the call fails.
int32_t TCORE_CallLogEntry(int32_t index, TCORE_CALL_RECORD* out) {
  CallLog& log = callLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  if (out == nullptr || index < 0 || static_cast<size_t>(index) >= log.entries.size()) return TCORE_ERR_ARGUMENT;
  *out = log.entries[static_cast<size_t>(index)];
  return TCORE_OK;
}

void TCORE_TestFailInit(int32_t on) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.failInit = on != 0;
}

}  // extern "C"
