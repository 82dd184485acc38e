// Converters that hand the temperature work to the tcore library: each object creates its own
// tcore instance on the first applyParameters, registers readers of its calibration data,
// and from then on feeds tcore the stored parameters, frame and parameter line.
//
//   TcoreOffLineMeasure, TJ36BMeasure   full / scene form
//   TcoreTJ45Measure                    full / scene form, shutter offset, 8-bit mapping
//   TcoreTJ46Measure                    own form, shutter-corrected matrix, 8-bit mapping,
//                                       height bar and DRC colour output
//   TcoreSdkMeasure                     TEC record
//
// No call reaches tcore with handle 0; a destroyed object releases its tcore instance.
#pragma once

#include <tcore.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "base_measure.h"

// Readers registered with tcore. The context is the measure object (a baseMeasure*); each
// returns -11 for a null context and copies only what the destination's capacity holds.
namespace tcore_readers {
int32_t readCalibrationData(TCORE_HANDLE, void* dest, int32_t capacity, int32_t* length, void* context);
int32_t readCalibrationRange(TCORE_HANDLE, void* dest, int32_t offset, int32_t count, int32_t capacity,
                             void* context);
int32_t readUserCalibrationValue(TCORE_HANDLE, int32_t, int32_t code, float* out, void* context);
int32_t readNothing(TCORE_HANDLE, void* context);
int32_t readCurveData(TCORE_HANDLE, void* dest, int32_t capacity, int32_t* length, int32_t, int32_t, int32_t,
                      void* context);
int32_t readExtraData(TCORE_HANDLE, void* dest, int32_t count, void* context);
}  // namespace tcore_readers

// Shared by the five classes: instance, readers, plain queries.
// keepsNoPixelState() stays false: tcore's state changes with every applyParameters.
class tcoreMeasure : public baseMeasure {
 public:
  ~tcoreMeasure() override;

  // Re-registers the readers once second calibration data has arrived.
  void refreshRegistration() override;
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int32_t tempMatrix(const int16_t* y16, int32_t width, int32_t height, float distance, float* out) override;

  bool isReady() const { return ready_.load(); }
  TCORE_HANDLE tcoreHandle() const { return handle_; }

 protected:
  enum class Readers { OffLine, Imaging, Sdk };  // slots {0, 13}, {0, 13, 16, 17, 24}, {0, 18}

  explicit tcoreMeasure(Readers readers) : readers_(readers) {}

  bool hasBlock() const { return paramBlock() != nullptr; }
  static bool present(const std::vector<uint8_t>& data) { return !data.empty(); }
  uint8_t flagByte(int offset) const { return paramBlock()->bytes()[offset] != 0 ? 1 : 0; }

  // Block values as sent to tcore.
  float emissivity() const;  // word 2 / 100, 0.011 for 0.01 or less
  float distance() const { return word(kWordDistance) / 10.0f; }
  float reflectTemp() const { return word(kWordReflectTemp) / 10.0f; }

  void measureControl(int32_t code, int32_t value);
  void measureControl(int32_t code, float value);
  void baseControl(int32_t code, int32_t value);
  void imageControl(int32_t code, int32_t value);
  void imageControlByte(int32_t code, uint8_t value);
  void debugger(int32_t value);

  // Zeroes the ISP result and registers the class's readers.
  int32_t registerReaders();
  void setReady() { ready_.exchange(true); }
  // Range controls for the selector (word 27); returns the range type. TJ45 sends 0.0 in
  // place of r1 for selector 1.
  int32_t sendRanges(float r1, float r2, bool zeroFirstForSelector1);
  // Blobs returned by TCORE_GetScene replace the stored ones.
  void storeReturnedScene();
  // TCORE_SetScene with the stored blobs; false (nothing sent) unless all three are stored.
  bool sendStoredScene();
  void sendParamLine();
  void sendFrame();

  // Full form (second calibration data) or scene form, for TcoreOffLine, TJ36B and TJ45.
  struct FullFormStyle {
    bool rangesBy100;          // range values word 11 / 100 and word 12 / 100
    bool zeroFirstRange;       // 0.0 in place of r1 for selector 1
    bool calibrateByUser;      // user calibration kinds 4, 5; else TCORE_Debugger 1
  };
  void applyFullOrScene(const FullFormStyle& style);

  std::atomic<bool> ready_{false};
  TCORE_HANDLE handle_ = 0;
  TCORE_ISP_RESULT ispResult_{};

 private:
  const Readers readers_;
};

class TcoreOffLineMeasure : public tcoreMeasure {
 public:
  TcoreOffLineMeasure() : TcoreOffLineMeasure(false) {}
  void applyParameters() override;

 protected:
  explicit TcoreOffLineMeasure(bool rangesBy100) : tcoreMeasure(Readers::OffLine), rangesBy100_(rangesBy100) {}
  void initTcore();

 private:
  const bool rangesBy100_;
};

// TcoreOffLineMeasure with the range values divided by 100.
class TJ36BMeasure : public TcoreOffLineMeasure {
 public:
  TJ36BMeasure() : TcoreOffLineMeasure(true) {}
};

class TcoreSdkMeasure : public tcoreMeasure {
 public:
  TcoreSdkMeasure() : tcoreMeasure(Readers::Sdk) {}
  void refreshRegistration() override {}
  void applyParameters() override;

 private:
  void initTcore();
  void fillTecInfo();

  TCORE_TEC_INFO tecInfo_{};
};

// TJ45 and TJ46: image controls, the shutter offset and the 8-bit mapping through tcore.
class tcoreImagingMeasure : public tcoreMeasure {
 public:
  // Adds the shutter offset to every pixel for range selector 1; the frame itself is kept.
  int32_t tempMatrix(const int16_t* y16, int32_t width, int32_t height, float distance, float* out) override;
  bool y16MappingToY8(const int16_t* y16, uint8_t* out, uint16_t high, uint16_t low, bool autoRange) override;

  // Y16 offset of the shutter drift; 0 unless the range selector is 1.
  int32_t getCorrectOffsetY16ByShutter() const;

 protected:
  explicit tcoreImagingMeasure(bool tj46) : tcoreMeasure(Readers::Imaging), tj46_(tj46) {}
  // Instance, readers and controls of TJ45 (and, with tj46_, of TJ46).
  void initTcore();
  virtual bool shutterModelListed() const { return true; }

  // One byte per pixel; resized to the frame before each mapping.
  std::vector<uint8_t> workBuffer_;

 private:
  const bool tj46_;
};

class TcoreTJ45Measure : public tcoreImagingMeasure {
 public:
  TcoreTJ45Measure() : tcoreImagingMeasure(false) {}
  void applyParameters() override;
  // Shutter-corrected: tcore's Y16 minus the offset, and Y16 plus the offset into tcore.
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

 protected:
  bool shutterModelListed() const override;
};

class TcoreTJ46Measure : public tcoreImagingMeasure {
 public:
  TcoreTJ46Measure();
  void applyParameters() override;
  bool y16MappingToRgb(const int16_t* y16, int32_t tag, uint8_t* rgb) override;
  bool heightBarValue(int32_t y16, float* result) override;

  int16_t getY16(float temp);
  float getPointTemp(const int16_t* frame, int32_t x, int32_t y);
  void createTcoreSdkFireClient();
  TCORE_HANDLE drcClient() const { return drcClient_; }

 private:
  float breakpoints_[3][6];
  TCORE_DRC_PARAMS presets_[4]{};
  TCORE_HANDLE drcClient_ = 0;
};
