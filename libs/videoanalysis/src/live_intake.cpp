// The camera's measurement parameters, taken in when a live source opens.
#include "video_live.h"

#include "base64.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace va {

namespace {

// Decoded bytes of a camera's Base64 text; false for an oversized text.
bool decodeCameraText(const std::string &text, std::vector<uint8_t> &bytes)
{
    // Tested before decoding, so an oversized text costs no work and leaves the output bytes as
    // they were.
    if (text.size() > IRVideoKRtsp::kMaxBase64Text)
        return false;
    base64::decodePrefix(text.data(), text.size(), bytes);
    return true;
}

// Values of the list at positions 1.. into extra fields first.. (counted from 1), at most count.
void putValues(VideoExtraParam &extra, int first, const std::vector<CameraIdValue> &list, size_t count)
{
    // With first 75 and count 13, at most fields 75 to 87 are written. A shorter list leaves the
    // remaining fields unchanged.
    const size_t n = std::min(list.size(), count);
    for (size_t i = 0; i < n; ++i)
        extra.fields[size_t(first) - 1 + i] = list[i].value;
}

} // namespace

// Only the base parameters are required. The thermal configuration and the module parameters are
// optional: if they are absent, oversized or empty, the open goes on without them.
bool IRVideoKRtsp::loadCameraParams()
{
    CameraBaseMeasureParam base;
    if (m_camera.getBaseMeasureParam(base) != 0)
        return false;
    // The model name and picture size steer the later frame handling, which picks the family, the
    // word positions and the start of the parameter words from them.
    m_deviceType = base.cameraName;
    m_frameRate = double(base.videoFps);
    m_videoWidth = base.videoWidth;
    m_videoHeight = base.videoHeight;
    m_contents = base.contents;
    m_curves = base.curves;

    VideoAttributeParam attribute = getAttributeParam();
    attribute.width = base.videoWidth;
    attribute.height = base.videoHeight;
    // A name longer than the field is cut at its size.
    std::memcpy(attribute.cameraModel, base.cameraName.data(),
                std::min(base.cameraName.size(), sizeof attribute.cameraModel));
    setAttributeParam(attribute);

    std::string config;
    std::vector<uint8_t> bytes;
    if (m_camera.getTcoreConfig(config) == 0 && decodeCameraText(config, bytes) && !bytes.empty())
        setTcoreConfig(bytes.data(), int(bytes.size()));

    CameraModuleMeasureParam module;
    if (m_camera.getModuleMeasureParam(module) == 0) {
        // Kept as lists, because the range, gear and lens that select an entry arrive with the
        // frames; processIrFrame searches them then.
        m_packages = module.packages;
        m_corrections = module.corrections;
        if (decodeCameraText(module.coldHotParams, bytes) && !bytes.empty())
            setByteBlockB(bytes.data(), int(bytes.size()));
    }
    return true;
}

// Writes the selected content into the extra group and records its range, which processIrFrame
// compares with the next frame's keys.
void IRVideoKRtsp::applyMeasureContent(uint8_t range, const CameraMeasureContent &content)
{
    VideoExtraParam extra = getExtraParam();
    auto field = [&extra](int n) -> int32_t & { return extra.fields[n - 1]; };
    field(10) = content.shutterColdStartTemp;
    field(11) = content.driftColdStartTemp;
    field(68) = content.deltaY16;
    field(69) = content.sDeltaY16;
    field(73) = content.kF;
    field(74) = content.kJ;
    field(94) = content.bR;
    field(97) = content.tK;
    field(111) = content.measureGear;
    m_currentRange = range;
    // An empty distance list, as in content that matched no entry, leaves the earlier tables
    // standing while the single values above are still replaced. The tables lie around those
    // values: 75 to 87, 88 to 93, 95 to 96 and 98 to 106, with 94 and 97 set singly.
    if (!content.distance.empty()) {
        putValues(extra, 75, content.k, 13);
        putValues(extra, 88, content.emission, 6);
        putValues(extra, 95, content.b, 2);
        putValues(extra, 98, content.distance, 9);
    }
    setExtraParam(extra);
}

} // namespace va
