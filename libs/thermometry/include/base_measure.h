// baseMeasure: the measure object behind every handle. It owns the parameter block, the
// stored arrays and records, and offers the shared curve, distance and emissivity
// conversions that the per-model converter classes build on.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "measure_records.h"

struct TcoreSceneData;
struct RangeHistogram;
struct DetailMappingState;
struct SmoothedDetailMappingState;
struct Y16Enhancer;

// Measurement values a conversion runs with.
struct MeasureEnvironment {
  float emissivity;
  float distance;
  int32_t humidity;
  float reflectTemp;
};

// What curveY16ToTemp gives for a level that is no temperature, and the levels (tenths of a
// degree) it accepts: from absolute zero to the highest value of a curve entry.
constexpr float kNoCurveTemp = -1000.0f;
constexpr int64_t kLowestCurveLevel = -2731;
constexpr int64_t kHighestCurveLevel = 32767;

class baseMeasure {
 public:
  baseMeasure();
  virtual ~baseMeasure();
  baseMeasure(const baseMeasure&) = delete;
  baseMeasure& operator=(const baseMeasure&) = delete;

  // Virtual operations, in slot order.
  virtual void refreshRegistration();
  virtual void applyParameters() = 0;
  virtual int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) = 0;
  virtual int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) = 0;
  virtual float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) = 0;
  virtual float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) = 0;
  virtual float correctTemp(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp);
  // Whole frame at once; 0 means success. The base converts pixel by pixel with the stored
  // emissivity, humidity and reflected temperature and the given distance.
  virtual int32_t tempMatrix(const int16_t* y16, int32_t width, int32_t height, float distance, float* out);
  // The two mappings report whether they wrote their output; the base writes nothing.
  virtual bool y16MappingToY8(const int16_t* y16, uint8_t* out, uint16_t high, uint16_t low, bool autoRange);
  virtual bool y16MappingToRgb(const int16_t* y16, int32_t tag, uint8_t* rgb);
  virtual bool heightBarValue(int32_t y16, float* result);
  virtual float emissivityCorrect(float temp, float emissivity, float reflectTemp);

  // True for classes whose y16ToTemp depends only on the stored parameters and the call's
  // arguments, so that a whole frame may go through a 65536-entry table.
  virtual bool keepsNoPixelState() const { return false; }

  // Setters. Each keeps one buffer per field.
  void setModelName(const char* name) { modelName_ = name ? name : ""; }
  void setParamBlock(const MeasureParamBlock& block);
  void setCurve(const int16_t* values, int32_t count);
  void setY16Frame(const int16_t* values, int32_t count);
  void setParamLine(const int16_t* values, int32_t count);
  void setCalibrationData(const uint8_t* data, int32_t length);
  void setSecondCalibrationData(const uint8_t* data, int32_t length);
  void setThirdCalibrationData(const uint8_t* data, int32_t length);
  void setTcoreScene(const TcoreSceneData& scene);
  void setAuxRecord(const AuxRecord& record);
  void setParaConfig(const thermometry::ParaConfig& record);
  void setMeasureTempParam(const thermometry::MeasureTempParam& record);
  void setRangeFlag(int32_t flag) { rangeFlag_ = flag; }

  void setSceneBlob0(const uint8_t* data, int32_t length);
  void setSceneBlob1(const uint8_t* data, int32_t length);
  void setSceneBlob2(const uint8_t* data, int32_t length);
  // Fills scene with malloc'ed copies of the non-empty blobs; the others are zeroed.
  void copyTcoreScene(TcoreSceneData& scene);

  // Getters.
  const std::string& modelName() const { return modelName_; }
  MeasureParamBlock* paramBlock() { return paramBlock_.get(); }
  const MeasureParamBlock* paramBlock() const { return paramBlock_.get(); }
  int32_t word(int n) const { return paramBlock_->w[n]; }
  // The stored values as the plain queries use them (the block must be set).
  MeasureEnvironment storedEnvironment() const;
  const int16_t* y16Frame() const { return y16Frame_.empty() ? nullptr : y16Frame_.data(); }
  int32_t y16FrameCount() const { return static_cast<int32_t>(y16Frame_.size()); }
  const std::vector<int16_t>& curve() const { return curve_; }
  const std::vector<int16_t>& paramLine() const { return paramLine_; }
  const std::vector<uint8_t>& calibrationData() const { return calibration_; }
  const std::vector<uint8_t>& secondCalibrationData() const { return secondCalibration_; }
  const std::vector<uint8_t>& thirdCalibrationData() const { return thirdCalibration_; }
  const AuxRecord* auxRecord() const { return auxRecord_.get(); }
  thermometry::ParaConfig* paraConfig() { return paraConfig_.get(); }
  thermometry::MeasureTempParam* measureTempParam() { return measureTempParam_.get(); }
  int32_t rangeFlag() const { return rangeFlag_; }
  RangeHistogram* rangeHistogram() { return rangeHistogram_.get(); }
  // Detail mapping states, created on first use for the block's width and height and
  // created anew when the block's size changes; nullptr before the first parameter block.
  DetailMappingState* detailMappingState();
  SmoothedDetailMappingState* smoothedDetailMappingState();
  // Enhancement context of the mapping exports, kept so that frames do not allocate.
  Y16Enhancer& mappingEnhancer();

  // Shared conversion operations for the converter classes.
  float curveStep(int32_t humidity, float emissivity) const;
  // What offset mode 1, 2 or 3 takes off the curve level (words 11, 12 or both); 0 otherwise.
  int64_t modeOffset(int32_t offsetMode) const;
  // kNoCurveTemp without a curve, or when the offsets take the level out of range.
  float curveY16ToTemp(int16_t y16, int32_t humidity, int32_t offsetMode) const;
  int16_t curveTempToY16(float temp, int32_t humidity, bool fromLowEnd, int32_t offsetMode) const;
  float distanceCorrect(float temp, float distance) const;
  float distanceUncorrect(float temp, float distance) const;
  int32_t distanceUncorrectIndex(int16_t index, float distance) const;
  float emissivityUncorrect(float temp, float emissivity, float reflectTemp);

  // Whole-frame conversion: -1000.0 for stored invalid values (-32768). Goes through
  // conversionTable() when the class keeps no per-pixel state: a plain gather once the
  // arguments and parameters have come twice.
  void convertFrame(const int16_t* y16, int64_t pixels, float emissivity, float distance, int32_t humidity,
                    float reflectTemp, float* out);


 protected:
  // Curve working values set by applyParameters of the curve converters.
  float curveStepValue_ = 0.0f;
  int32_t curveOffset_ = 0;
  float y16Offset_ = 0.0f;
  float y16Gain_ = 0.0f;
  // Reflected temperature x10 last turned into a radiance index, and that index.
  int32_t cachedReflectionKey_ = -999999;
  uint16_t cachedRadianceIndex_ = 0;

  // Radiance index for a reflected temperature x10, through the one-entry cache.
  uint16_t reflectionIndex(int32_t key);

 private:
  void parametersChanged() { ++parameterGeneration_; }
  // Exact table of y16ToTemp over all 65536 values (indexed by value + 32768) for one set of
  // arguments; valid until the stored parameters change. Entry 0 (the invalid value -32768)
  // holds -1000.0. The first frame of a set fills only the entries it needs and gets nullptr;
  // the set coming again fills the rest once, and from then on the table is complete.
  const float* conversionTable(float emissivity, float distance, int32_t humidity, float reflectTemp);

  std::string modelName_;
  int32_t rangeFlag_ = 0;
  std::unique_ptr<thermometry::MeasureTempParam> measureTempParam_;
  std::unique_ptr<thermometry::ParaConfig> paraConfig_;
  std::unique_ptr<AuxRecord> auxRecord_;
  std::unique_ptr<MeasureParamBlock> paramBlock_;
  std::unique_ptr<RangeHistogram> rangeHistogram_;
  std::unique_ptr<DetailMappingState> detailMappingState_;
  std::unique_ptr<SmoothedDetailMappingState> smoothedDetailMappingState_;
  std::unique_ptr<Y16Enhancer> mappingEnhancer_;
  std::vector<int16_t> curve_;
  std::vector<int16_t> y16Frame_;
  std::vector<int16_t> paramLine_;
  std::vector<uint8_t> calibration_;
  std::vector<uint8_t> secondCalibration_;
  std::vector<uint8_t> thirdCalibration_;
  std::vector<uint8_t> sceneBlob_[3];
  std::mutex sceneMutex_;

  // Last parameter block received, to tell a real change from a repeated set.
  MeasureParamBlock lastBlockInput_{};
  uint64_t parameterGeneration_ = 1;

  struct TableKey {
    uint64_t generation = 0;
    uint32_t emissivity = 0, distance = 0, reflectTemp = 0;
    int32_t humidity = 0;
    bool operator==(const TableKey& o) const {
      return generation == o.generation && emissivity == o.emissivity && distance == o.distance &&
             reflectTemp == o.reflectTemp && humidity == o.humidity;
    }
  };
  TableKey tableKey_;
  TableKey pendingKey_;
  std::vector<float> table_;
};
