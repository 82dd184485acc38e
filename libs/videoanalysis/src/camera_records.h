// The records a camera's HTTP replies fill. Each is owned by the caller and written only by a
// successful operation; a key missing from a reply leaves its field as it was.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace va {

struct CameraDeviceInfo
{
    std::string deviceName; // the camera model
    std::string deviceType;
    std::string mac;
    std::string serialNumber;
    std::string systemVersion;
    std::string softVersion;
    std::string hardVersion;
};

// Eleven values in reply order; in the query protocol also the 44-byte wire layout (eleven
// little-endian int32): enabled flag; latitude reference (1 south), degrees, minutes,
// seconds; longitude reference (1 west), degrees, minutes, seconds; altitude reference
// (1 below sea level), altitude.
struct CameraGpsInfo
{
    static constexpr int kCount = 11;
    static constexpr int kWireSize = 44;
    int32_t values[kCount] = {};
};

struct CameraIdValue
{
    int32_t id = 0;
    int32_t value = 0;
};

// The coefficients of one measurement gear, lens and range.
struct CameraMeasureContent
{
    // More (id, value) pairs than a list fills into the measure block: the rest is not kept.
    static constexpr size_t kMaxPairs = 64;
    int32_t index = 0;
    int32_t measureGear = 0;
    int32_t cameraLens = 0;
    int32_t rangeIndex = 0;
    int32_t rangeMax = 0;
    int32_t rangeMin = 0;
    int32_t kF = 0;
    int32_t kJ = 0;
    int32_t bR = 0;
    int32_t tK = 0;
    int32_t sDeltaY16 = 0;
    int32_t deltaY16 = 0;
    int32_t driftColdStartTemp = 0;
    int32_t shutterColdStartTemp = 0;
    std::vector<CameraIdValue> distance;
    std::vector<CameraIdValue> emission;
    std::vector<CameraIdValue> k;
    std::vector<CameraIdValue> b;
};

// A camera selects its parameter set and curve by gear (4 bits), lens (4 bits) and range
// (2 bits): a reply holding more of either is cut to this many.
constexpr size_t kMaxCameraMeasureSets = 16 * 16 * 4;

struct CameraMeasureCurve
{
    static constexpr size_t kDataSize = 32768;
    int32_t index = 0;
    int32_t gear = 0;
    int32_t lens = 0;
    int32_t tempRange = 0;
    int32_t curveLength = 0; // as sent; does not limit the data taken
    // The curve_data bytes sent, at most kDataSize; the rest of the data area reads as zero.
    std::vector<uint8_t> data;

    // The first min(curveLength, kDataSize) bytes of the data area.
    std::vector<uint8_t> area() const
    {
        const size_t bytes = curveLength > 0 ? std::min(size_t(curveLength), kDataSize) : 0;
        std::vector<uint8_t> out(data.begin(), data.begin() + long(std::min(bytes, data.size())));
        out.resize(bytes, 0);
        return out;
    }
};

struct CameraBaseMeasureParam
{
    std::string cameraName;
    int32_t videoFps = 0;
    int32_t videoWidth = 0;
    int32_t videoHeight = 0;
    int32_t originShutterTemp = 0;
    std::vector<CameraMeasureContent> contents;
    std::vector<CameraMeasureCurve> curves;
};

// Calibration data of one gear, lens and temperature range; the data is Base64 text.
struct CameraMeasurePackage
{
    int32_t mGear = 0;
    int32_t mLens = 0;
    int32_t mTempRange = 0;
    std::string mPackageData;
};

struct CameraCorrectionParam
{
    int32_t gear = 0;
    int32_t lens = 0;
    int32_t tempRange = 0;
    int32_t distanceCorr = 0;
    int32_t farB = 0;
    int32_t farKf = 0;
    int32_t lensCorr = 0;
    int32_t lensCorrK100 = 0; // hundredths, truncated
    int32_t shutterCorr = 0;
    int32_t shutterCorrK100 = 0;
};

struct CameraModuleMeasureParam
{
    std::vector<CameraMeasurePackage> packages;
    std::vector<CameraCorrectionParam> corrections;
    std::string coldHotParams; // Base64 text
};

} // namespace va
