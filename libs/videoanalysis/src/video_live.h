// IRVideoKRtsp: a live camera. Its measurement parameters come over the camera's HTTP
// interface when it opens; the coefficients of the range in use go into the extra group.
#pragma once

#include "camera_records.h"
#include "video_base.h"

#include <cstdint>
#include <vector>

namespace va {

class IRVideoKRtsp : public IRVideoBase
{
public:
    // Base64 texts of the camera longer than this are refused (the bytes stay as they were).
    static constexpr size_t kMaxBase64Text = 16u << 20;

    IRVideoKRtsp();
    ~IRVideoKRtsp() override;

    int open(const char *source) override;
    int close() override;
    int pause() override { return 0; }
    int resume() override { return 0; }

    // False only when the camera's base measurement parameters cannot be read.
    bool loadCameraParams();
    void applyMeasureContent(uint8_t range, const CameraMeasureContent &content);

    const std::vector<CameraMeasureContent> &contents() const { return m_contents; }
    const std::vector<CameraMeasureCurve> &curves() const { return m_curves; }
    const std::vector<CameraMeasurePackage> &packages() const { return m_packages; }
    const std::vector<CameraCorrectionParam> &corrections() const { return m_corrections; }
    int32_t currentRange() const { return m_currentRange; }

private:
    std::vector<CameraMeasureContent> m_contents;
    std::vector<CameraMeasureCurve> m_curves;
    std::vector<CameraMeasurePackage> m_packages;
    std::vector<CameraCorrectionParam> m_corrections;
    int32_t m_currentRange = -1;
};

} // namespace va
