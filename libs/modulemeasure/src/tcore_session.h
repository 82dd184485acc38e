// TcoreSession: one tcore instance for one call of a tcore function. It copies the caller's
// frame and blobs, initialises the instance for the camera model, runs one operation and
// gives everything back when it goes out of scope. A session is never reused.
#pragma once

#include <tcore.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace modulemeasure {

class TcoreSession {
 public:
  struct Blob {
    const void* data;
    int32_t length;
  };

  TcoreSession();
  ~TcoreSession();
  TcoreSession(const TcoreSession&) = delete;
  TcoreSession& operator=(const TcoreSession&) = delete;

  // Copies the frame (y16Count values) and the blobs. Scene blob 1 is the sixth field of the
  // caller's record, scene blob 2 the fifth.
  void load(int32_t width, int32_t height, const int16_t* y16, int32_t y16Count, Blob calibration, Blob scene2,
            Blob scene1, Blob scene3, Blob paramLine);
  // Instance, registration and controls for the model; without the frame (at least width x
  // height values), the calibration blob and scene blobs 1 and 2 no instance is made.
  void init(const char* model);

  // Whole-frame temperatures (width x height) with 6 values (measure controls 1, 0, 3, 2,
  // 22, 4) or 3 values (1, 0, 3). False when nothing was written.
  bool measureFrame(const char* model, float* out, const float* values, int32_t valueCount);
  // Temperature of one value through the analysis point, with emissivity, distance, the
  // code-3 value and a fourth value.
  bool measurePoint(const char* model, int16_t y16, float* out, const float values[4]);
  // Y16 of a temperature with 6 values (the record form) or 3 values (the loose form).
  bool y16OfTemperature(const char* model, float temperature, int16_t* out, const float* values,
                        int32_t valueCount);
  // 8-bit image of a width x height frame through the core; needs scene blob 3.
  bool mapY8(const int16_t* source, uint8_t* out, int16_t high, int16_t low, bool autoRange);
  // Colour image (3 bytes a pixel) through the DRC client.
  bool mapRgb(const int16_t* source, uint8_t* rgb, int32_t drcMode, int16_t high, int16_t low, int32_t preset,
              const int16_t extra[4], int32_t value);
  // Position of a Y16 value on the colour height bar of a DRC mode; mode 9 writes nothing.
  void barPosition(int16_t y16, int32_t drcMode, float* out);

  // Y16 offset of the shutter drift read from the parameter line; 0 unless its correction
  // mode (low four bits of the word at byte 152) is 1.
  int32_t shutterOffset() const;
  int32_t shutterCorrectionMode() const;

  bool ready() const { return ready_.load() != 0; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  // Width x height when the copied frame holds at least that many values, else 0.
  int32_t framePixels() const { return framePixels_; }

 private:
  bool hasScene3() const { return !scene3_.empty(); }
  // Signed 16-bit word of the parameter line at a byte offset; 0 where the line ends before it.
  int32_t lineWord(int32_t byteOffset) const;

  void initDrc();
  void initOther(const char* model);
  void registerReader();
  void createDrcClient();
  void sendImageControls();

  // Base control 14, then the scene; false (operation ends) when the core refuses it.
  bool loadScene(int32_t baseValue);
  void sendMeasureValues(const float* values, int32_t valueCount);
  void sendParamLineAndFrame();
  void shiftFrame(int32_t offset);

  static int32_t readCalibration(TCORE_HANDLE core, void* dest, int32_t capacity, int32_t* length, void* context);

  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t framePixels_ = 0;
  std::vector<int16_t> y16_;
  std::vector<uint8_t> calibration_;
  std::vector<uint8_t> scene1_;
  std::vector<uint8_t> scene2_;
  std::vector<uint8_t> scene3_;
  std::vector<uint8_t> paramLine_;
  std::atomic<uint8_t> ready_{0};
  TCORE_HANDLE handle_ = 0;
  TCORE_ISP_RESULT ispResult_{};
  TCORE_DRC_PARAMS presets_[4]{};
  TCORE_HANDLE drcClient_ = 0;
  float breakpoints_[3][5];
  bool drcModel_ = false;
  bool paramLineModel_ = false;
};

}  // namespace modulemeasure
