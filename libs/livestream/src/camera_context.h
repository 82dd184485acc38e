// CameraContext: one open camera's protocol client, calibration and the decoding of its
// radiometric frames (the older-protocol, "Hux87+" and newer-protocol formats) into the
// frame holder, plus the records the snapshot and frame-record writers take.
#pragma once

#include "frame_measure_data.h"
#include "live_records.h"
#include "new_protocol_client.h"
#include "old_protocol_client.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace livestream {

// Called with step 0 and 2 (a path slot holding an empty text that the caller may point to
// a path) and 1 and 3 (done) around loading and saving the calibration cache file.
using CalibrationCacheCallback = void (*)(int step, int efficacy, char **path);

constexpr size_t kSnapshotRecordSize = kImageBlockSize + kMeasureBlockSize; // 2236

// The ten isotherm colours (ARGB); an index of 10 or more gives the first.
uint32_t isothermColour(int index);

class CameraContext
{
public:
    // model: the device name of a newer-protocol camera, empty for an older-protocol one.
    CameraContext(std::string ip, std::string model, CalibrationCacheCallback callback = nullptr,
                  uint16_t port = kCameraPort, std::string appId = std::string());
    ~CameraContext();
    CameraContext(const CameraContext &) = delete;
    CameraContext &operator=(const CameraContext &) = delete;

    // Older protocol: calibration from the cache file or the camera; newer protocol: the base
    // measurement parameters with at least one curve, whose first becomes the current curve.
    bool connect();

    // Decodes one raw frame; false when it is refused (nothing that was not already written
    // changes then).
    bool decodeFrame(const uint8_t *frame, size_t length);

    // The model of the newer-protocol list, or the calibration header's model text.
    std::string modelName() const;
    bool isNewProtocol() const;
    bool ready() const { return ready_; }

    void setLocalParamEnabled(bool enabled);
    void setLocalParams(const LocalParamRecord &record);
    LocalParamRecord localParams() const;

    int32_t paletteCode() const { return paletteCode_; }
    int32_t rangeMax() const { return rangeMax_; }
    int32_t rangeMin() const { return rangeMin_; }
    int32_t gearKey() const { return gearKey_; }
    int32_t rangeKey() const { return rangeKey_; }
    int32_t lensKey() const { return lensKey_; }
    int32_t sensorFamily() const { return sensorFamily_; }

    // Temperature queries under the context lock (see FrameMeasureData).
    int frameTemperatures(float *out, float emissivity, float distance, int humidity, float reflected);
    float pointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflected);
    float valueTemperature(uint16_t y16, float emissivity, float distance, int humidity, float reflected);

    // The snapshot writer's 2236-byte parameter record; false before the first frame.
    bool snapshotParamRecord(std::array<uint8_t, kSnapshotRecordSize> &record, const std::tm &local);
    // The frame header with palette, range ends and the local date and time filled in; false
    // without a header.
    bool recordHeader(std::array<uint8_t, kFrameHeaderSize> &header, const std::tm &local);

    FrameMeasureData &frameData() { return frame_; }
    OldProtocolClient &oldClient() { return oldClient_; }
    NewProtocolClient &newClient() { return newClient_; }
    std::mutex &lock() { return lock_; }

private:
    struct Layout
    {
        int rotation = 0;
        size_t paramLineBytes = 0;
        int32_t family = 0;
    };

    bool connectOld();
    bool connectNew();
    bool decodeOld(const uint8_t *frame, size_t length);
    bool decodeHux(const uint8_t *frame, size_t length);
    bool decodeNew(const uint8_t *frame, size_t length);
    Layout oldLayout(const std::string &model, int32_t width) const;
    // Creates the frame header and measure block when the frame data has none.
    void firstFrameSetUp(const uint8_t *modelText, size_t modelBytes, const int32_t *headerWords2And3,
                         int32_t width, int32_t height);
    void commonLastSteps(const int16_t *s, bool becomeReady);
    void oldRangeEnds(int32_t d, const std::string &model);
    bool loadOldCalibration(int32_t gear, int32_t range, int32_t lens);
    bool loadHuxCalibration(int32_t range);
    void loadNewCalibration(int32_t range);

    CalibrationCacheCallback callback_;
    bool ready_ = false;
    bool localParamsEnabled_ = false;
    int32_t gearKey_ = -1, lensKey_ = -1, rangeKey_ = -1;
    int32_t paletteCode_ = 0;
    int32_t rangeMax_ = 0, rangeMin_ = 0;
    int32_t sensorFamily_ = 0;
    std::string model_;
    LocalParamRecord localParams_{};
    bool emissivityMode_ = false;
    int32_t paletteFlag_ = 0;
    OldProtocolClient oldClient_;
    FrameMeasureData frame_;
    NewProtocolClient newClient_;
    GpsRecord gps_{};
    mutable std::mutex lock_;
    std::vector<uint8_t> copy_;
};

} // namespace livestream
