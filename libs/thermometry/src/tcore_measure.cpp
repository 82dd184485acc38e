// Readers, the shared instance handling and plain queries of the tcore-backed converters,
// and the TcoreOffLine, TJ36B and TcoreSdk classes.
#include "tcore_measure.h"

#include <QivraThermometry.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numeric.h"

// ---- readers ---------------------------------------------------------------------------

namespace tcore_readers {

namespace {
// The readers return this for a null context. Absent data is no error for the block readers: they
// return 0 and leave the outputs untouched.
constexpr int32_t kNoContext = -11;

// A void pointer must be cast back to the exact type it was made from, so the registered context
// has to be a baseMeasure pointer; registerReaders converts to it before storing.
baseMeasure* measureOf(void* context) { return static_cast<baseMeasure*>(context); }
}  // namespace

// Reports the full size in length even when dest is null or too small, so a caller can ask for the
// size first and fetch the bytes with a second call.
int32_t readCalibrationData(TCORE_HANDLE, void* dest, int32_t capacity, int32_t* length, void* context) {
  baseMeasure* m = measureOf(context);
  if (m == nullptr) return kNoContext;
  const std::vector<uint8_t>& data = m->calibrationData();
  if (data.empty() || length == nullptr) return 0;
  *length = static_cast<int32_t>(data.size());
  if (dest != nullptr && capacity >= *length) std::memcpy(dest, data.data(), data.size());
  return 0;
}

// Copies a window of the second calibration block, all or nothing: a window that runs past the end
// copies no bytes and still returns 0.
int32_t readCalibrationRange(TCORE_HANDLE, void* dest, int32_t offset, int32_t count, int32_t capacity,
                             void* context) {
  baseMeasure* m = measureOf(context);
  if (m == nullptr) return kNoContext;
  const std::vector<uint8_t>& data = m->secondCalibrationData();
  if (data.empty() || dest == nullptr || offset < 0 || count < 0 || count > capacity) return 0;
  // The sum is made in 64 bits because offset + count could overflow int32_t and slip past the
  // test.
  if (static_cast<int64_t>(offset) + count > static_cast<int64_t>(data.size())) return 0;
  std::memcpy(dest, data.data() + offset, static_cast<size_t>(count));
  return 0;
}

// Unlike the block readers, this one answers -1 when it has no value to give. Codes 6 and 7 yield
// words 164 and 165, the same two that applyFullOrScene hands to TCORE_CalibrateByUser.
int32_t readUserCalibrationValue(TCORE_HANDLE, int32_t, int32_t code, float* out, void* context) {
  baseMeasure* m = measureOf(context);
  if (m == nullptr) return kNoContext;
  if ((code != 6 && code != 7) || out == nullptr || m->paramBlock() == nullptr) return -1;
  *out = static_cast<float>(m->word(code == 6 ? 164 : 165));
  return 0;
}

int32_t readNothing(TCORE_HANDLE, void* context) { return context == nullptr ? kNoContext : 0; }

int32_t readCurveData(TCORE_HANDLE, void* dest, int32_t capacity, int32_t* length, int32_t, int32_t, int32_t,
                      void* context) {
  baseMeasure* m = measureOf(context);
  if (m == nullptr) return kNoContext;
  const std::vector<int16_t>& curve = m->curve();
  if (curve.empty() || length == nullptr) return 0;
  // Both length and capacity are in bytes, so a curve of 1000 entries reports 2000.
  const int64_t bytes = 2 * static_cast<int64_t>(curve.size());
  *length = static_cast<int32_t>(bytes);
  if (dest != nullptr && capacity >= bytes) std::memcpy(dest, curve.data(), static_cast<size_t>(bytes));
  return 0;
}

// Copies as much as is there, up to count, where readCalibrationRange would refuse a request that
// is too long. The number of bytes copied is not reported.
int32_t readExtraData(TCORE_HANDLE, void* dest, int32_t count, void* context) {
  baseMeasure* m = measureOf(context);
  if (m == nullptr) return kNoContext;
  const std::vector<uint8_t>& data = m->thirdCalibrationData();
  if (data.empty() || dest == nullptr || count <= 0) return 0;
  const size_t n = std::min(static_cast<size_t>(count), data.size());
  std::memcpy(dest, data.data(), n);
  return 0;
}

}  // namespace tcore_readers

// ---- shared ----------------------------------------------------------------------------

tcoreMeasure::~tcoreMeasure() {
  // A handle of 0 means no instance exists, either because initialisation never ran or because it
  // failed.
  if (handle_ != 0) TCORE_Uninit(handle_);
}

// The word holds hundredths, so 95 gives 0.95. Values of 1 or less, zero and negatives included,
// are raised to 0.011 so the library never receives a zero emissivity.
float tcoreMeasure::emissivity() const {
  const float e = word(kWordEmissivity) / 100.0f;
  return e <= 0.01f ? 0.011f : e;
}

// The library gets only an address, so the argument's type decides which bits it reads: a literal
// 1 goes out as an integer and 1.0f as a float. Keep the type when changing a call.
void tcoreMeasure::measureControl(int32_t code, int32_t value) { TCORE_MeasureControl(handle_, code, &value); }
void tcoreMeasure::measureControl(int32_t code, float value) { TCORE_MeasureControl(handle_, code, &value); }
void tcoreMeasure::baseControl(int32_t code, int32_t value) { TCORE_BaseControl(handle_, code, &value); }
void tcoreMeasure::imageControl(int32_t code, int32_t value) { TCORE_ImageControl(handle_, code, &value); }
void tcoreMeasure::imageControlByte(int32_t code, uint8_t value) { TCORE_ImageControl(handle_, code, &value); }
void tcoreMeasure::debugger(int32_t value) { TCORE_Debugger(handle_, 0, &value); }

// Builds the callback table for this converter's reader set and registers it. Slots not assigned
// stay null from the value initialisation, and the stored ISP result is cleared at the same time.
int32_t tcoreMeasure::registerReaders() {
  std::memset(&ispResult_, 0, sizeof ispResult_);
  TCORE_REGISTRY table{};
  // The cast erases the reader's signature, so the compiler can't notice a function placed in the
  // wrong slot.
  auto slot = [&](int n, auto fn) { table.reader[n] = reinterpret_cast<TCORE_PROC>(fn); };
  slot(TCORE_SLOT_CALIBRATION, &tcore_readers::readCalibrationData);
  switch (readers_) {
    case Readers::OffLine:
      slot(TCORE_SLOT_CALIBRATION_RANGE, &tcore_readers::readCalibrationRange);
      break;
    case Readers::Imaging:
      slot(TCORE_SLOT_CALIBRATION_RANGE, &tcore_readers::readCalibrationRange);
      slot(TCORE_SLOT_USER_VALUE, &tcore_readers::readUserCalibrationValue);
      slot(TCORE_SLOT_NOTHING, &tcore_readers::readNothing);
      slot(TCORE_SLOT_EXTRA, &tcore_readers::readExtraData);
      break;
    case Readers::Sdk:
      slot(TCORE_SLOT_CURVE, &tcore_readers::readCurveData);
      break;
  }
  table.context = static_cast<baseMeasure*>(this);
  return TCORE_Register(handle_, &table);
}

// Registers the readers again on a live instance, and only once the second calibration block is
// present. Before initialisation there is nothing to do, since initTcore registers them itself.
void tcoreMeasure::refreshRegistration() {
  if (!ready_.load() || handle_ == 0 || !present(secondCalibrationData())) return;
  registerReaders();
  std::printf("TCORE Register: 1111111111111111111111111111 \n");
  std::fflush(stdout);
}

// The offset switch selects which pair of control codes carries the two values: 16 and 12, 17 and
// 13, or 18 and 14 for any other setting. The result (1, 2 or 0) names the chosen range, and
// applyFullOrScene passes it on to TCORE_CalibrateByUser.
int32_t tcoreMeasure::sendRanges(float r1, float r2, bool zeroFirstForSelector1) {
  switch (word(kWordY16OffsetSwitch)) {
    case 1:
      measureControl(16, zeroFirstForSelector1 ? 0.0f : r1);
      measureControl(12, r2);
      return 1;
    case 2:
      measureControl(17, r1);
      measureControl(13, r2);
      return 2;
    default:
      measureControl(18, r1);
      measureControl(14, r2);
      return 0;
  }
}

// Saves the scene the library currently holds, blob by blob. The structure is zeroed first so that
// a blob left unfilled reads as absent, and an absent blob leaves the one stored earlier in place.
void tcoreMeasure::storeReturnedScene() {
  TCORE_SCENE scene;
  std::memset(&scene, 0, sizeof scene);
  TCORE_GetScene(handle_, &scene);
  const auto present = [](const TCORE_SCENE_BLOB& b) { return b.data != nullptr && b.length > 0; };
  if (present(scene.blob[0])) setSceneBlob0(scene.blob[0].data, scene.blob[0].length);
  if (present(scene.blob[1])) setSceneBlob1(scene.blob[1].data, scene.blob[1].length);
  if (present(scene.blob[2])) setSceneBlob2(scene.blob[2].data, scene.blob[2].length);
}

// Replays a saved scene, but only if all three blobs exist; a partial scene is not sent and the
// result is false.
bool tcoreMeasure::sendStoredScene() {
  TcoreSceneData stored;
  copyTcoreScene(stored);
  unsigned char* data[3] = {stored.blob0, stored.blob1, stored.blob2};
  const int32_t length[3] = {stored.blob0Length, stored.blob1Length, stored.blob2Length};
  const bool complete = data[0] != nullptr && data[1] != nullptr && data[2] != nullptr;
  if (complete) {
    TCORE_SCENE scene;
    std::memset(&scene, 0, sizeof scene);
    for (int i = 0; i < 3; ++i) scene.blob[i] = TCORE_SCENE_BLOB{data[i], length[i], 0};
    TCORE_SetScene(handle_, &scene);
  }
  // The copies belong to this method, so they are released on both paths, and only after
  // TCORE_SetScene has returned. Freeing a null pointer does nothing.
  for (unsigned char* p : data) std::free(p);
  return complete;
}

void tcoreMeasure::sendParamLine() {
  const std::vector<int16_t>& line = paramLine();
  // The length is in bytes, two per entry; an empty line is sent as null with length 0.
  TCORE_UpdateParamLine(handle_, line.empty() ? nullptr : line.data(), static_cast<int32_t>(2 * line.size()));
}

void tcoreMeasure::sendFrame() {
  // The size is in bytes and is doubled in floating point, so the doubling itself can't overflow
  // an integer.
  TCORE_ISP(handle_, y16Frame(), trunc32(2.0 * y16FrameCount()), &ispResult_);
}

// Takes one of two routes. With the second calibration block it sends the full set of controls and
// saves the resulting scene; without it, it replays the saved scene with four controls. Both end
// with the parameter line and then the frame, but if no complete scene is stored nothing is sent
// at all.
void tcoreMeasure::applyFullOrScene(const FullFormStyle& style) {
  if (!present(secondCalibrationData())) {
    if (!sendStoredScene()) return;
    measureControl(0, distance());
    measureControl(1, emissivity());
    measureControl(10, 1);
    measureControl(9, 1);
  } else {
    measureControl(0, distance());
    measureControl(1, emissivity());
    measureControl(10, 1);
    measureControl(9, static_cast<int32_t>(flagByte(652)));
    measureControl(15, static_cast<int32_t>(flagByte(653)));
    measureControl(8, static_cast<int32_t>(flagByte(654)));
    // The style decides the unit of both offsets: a word of 250 goes out as 250.0, or as 2.5 with
    // rangesBy100.
    float r1 = static_cast<float>(word(kWordOffset1)), r2 = static_cast<float>(word(kWordOffset2));
    if (style.rangesBy100) {
      r1 = word(kWordOffset1) / 100.0f;
      r2 = word(kWordOffset2) / 100.0f;
    }
    // This has to come before the user calibration, which needs the returned range number.
    const int32_t rangeType = sendRanges(r1, r2, style.zeroFirstRange);
    measureControl(3, reflectTemp());
    measureControl(2, word(137) / 100.0f);
    measureControl(4, word(126) / 10.0f);
    measureControl(22, word(kWordHumidity) / 100.0f);
    if (style.calibrateByUser) {
      TCORE_CalibrateByUser(handle_, rangeType, 4, static_cast<float>(word(164)));
      TCORE_CalibrateByUser(handle_, rangeType, 5, static_cast<float>(word(165)));
    } else {
      debugger(1);
    }
    // Saving the scene here is what lets a later call without the second calibration block take
    // the replay route.
    storeReturnedScene();
  }
  sendParamLine();
  sendFrame();
}

// The measurement conditions in the arguments are ignored; the conversion uses whatever the
// instance was last given through applyParameters. Without a ready instance the result is 0.
int16_t tcoreMeasure::tempToY16(float temp, float, float, int32_t, float) {
  if (!ready_.load() || handle_ == 0) return 0;
  int16_t y = 0;
  TCORE_CalcY16ByTemp(handle_, temp, &y);
  return y;
}

int16_t tcoreMeasure::tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity,
                                       float reflectTemp) {
  // The qualified name keeps the call on this class's version, even if a subclass replaces
  // tempToY16.
  return tcoreMeasure::tempToY16(temp, emissivity, distance, humidity, reflectTemp);
}

float tcoreMeasure::y16ToTemp(int16_t y16, float, float, int32_t, float) {
  if (!ready_.load() || handle_ == 0) return 0.0f;
  float t = 0.0f;
  TCORE_MeasureTempPoint(handle_, y16, &t);
  return t;
}

float tcoreMeasure::y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity,
                                   float reflectTemp) {
  return y16ToTemp(y16, emissivity, distance, humidity, reflectTemp);
}

// Converts the whole frame as one region starting at 0,0, so out needs room for width * height
// floats. Bad arguments or a missing instance give -1; otherwise the library's own code is
// returned.
int32_t tcoreMeasure::tempMatrix(const int16_t* y16, int32_t width, int32_t height, float distance, float* out) {
  if (!ready_.load() || handle_ == 0) return -1;
  if (y16 == nullptr || out == nullptr || width <= 0 || height <= 0) return -1;
  return TCORE_MeasureTempMatrix(handle_, y16, width, height, 0, 0, width, height, distance, 0, out,
                                 trunc32(static_cast<double>(width) * height));
}

// ---- TcoreOffLineMeasure, TJ36BMeasure ---------------------------------------------------

void TcoreOffLineMeasure::initTcore() {
  // Returning early leaves the converter not ready, so the next applyParameters tries again once
  // the block and calibration data have arrived.
  if (!hasBlock() || !present(calibrationData())) return;
  handle_ = TCORE_Init(2, 1, word(kWordWidth), word(kWordHeight), 3);
  if (handle_ == 0) return;
  registerReaders();
  setReady();
  baseControl(14, 0);
  // These switches go out once per instance, because applyParameters stops calling initTcore when
  // the converter is ready.
  for (int32_t code : {19, 11, 7, 23}) measureControl(code, 1);
}

void TcoreOffLineMeasure::applyParameters() {
  if (!ready_.load()) initTcore();
  if (!ready_.load()) return;
  applyFullOrScene(FullFormStyle{rangesBy100_, false, true});
}

// ---- TcoreSdkMeasure ---------------------------------------------------------------------

void TcoreSdkMeasure::initTcore() {
  if (!hasBlock()) return;
  handle_ = TCORE_Init(2, 3, word(kWordWidth), word(kWordHeight), 0);
  if (handle_ == 0) return;
  if (registerReaders() == TCORE_OK) {
    setReady();
    baseControl(14, 0);
    debugger(0);
  } else {
    // If registration fails the instance is released at once. Clearing the handle keeps the
    // destructor from releasing it twice and lets a later applyParameters start over.
    TCORE_Uninit(handle_);
    handle_ = 0;
  }
}

namespace {
// The value's type fixes how many bytes are written, which is why callers name it explicitly.
// Copying bytes avoids alignment and aliasing trouble in the raw array.
template <typename T>
void putAt(TCORE_TEC_INFO& tec, int offset, T value) {
  std::memcpy(tec.bytes + offset, &value, sizeof value);
}
}  // namespace

// Overwrites selected fields and leaves the rest as TCORE_GetTECInfo delivered them, for example
// bytes 72 to 79 and 112 to 115.
void TcoreSdkMeasure::fillTecInfo() {
  struct WordAt {
    int offset, word;
  };
  // Each pair is a byte offset and a parameter word: {4, 50} stores word 50 as four bytes at 4 to
  // 7. Offset 8 is skipped because that field is 16 bits wide and is written separately.
  static const WordAt kWords[] = {{0, 27},   {4, 50},   {12, 13},  {16, 35},  {20, 14}, {24, 15}, {28, 16},
                                  {32, 17},  {36, 18},  {40, 19},  {44, 131}, {48, 132}, {52, 133}, {56, 20},
                                  {60, 34},  {64, 21},  {68, 23},  {80, 4},   {84, 136}};
  for (const WordAt& w : kWords) putAt<int32_t>(tecInfo_, w.offset, word(w.word));
  putAt<int16_t>(tecInfo_, 8, wrap16(word(kWordY16Offset)));
  putAt<float>(tecInfo_, 88, emissivity());
  putAt<float>(tecInfo_, 92, distance());
  putAt<float>(tecInfo_, 96, reflectTemp());
  putAt<float>(tecInfo_, 100, word(kWordReferenceTemp) / 10.0f);
  putAt<float>(tecInfo_, 104, word(126) / 10.0f);
  putAt<float>(tecInfo_, 108, word(137) / 100.0f);
  // Sets nine single-byte fields, offsets 116 to 124, to 1.
  std::memset(tecInfo_.bytes + 116, 1, 9);
}

void TcoreSdkMeasure::applyParameters() {
  if (!ready_.load()) initTcore();
  // The instance may be created here before a curve exists, but nothing more is sent until there
  // is one.
  if (!ready_.load() || curve().empty() || !hasBlock()) return;
  // The current info is read before it is filled so that fields not set by fillTecInfo go back
  // unchanged. A copy is passed to the setter, which keeps tecInfo_ out of its reach.
  TCORE_GetTECInfo(handle_, &tecInfo_);
  fillTecInfo();
  TCORE_TEC_INFO copy = tecInfo_;
  TCORE_SetTECInfo(handle_, &copy);
  sendParamLine();
  sendFrame();
  // Here the scene is saved after the frame has been processed, whereas applyFullOrScene saves it
  // before sending the frame.
  storeReturnedScene();
}
