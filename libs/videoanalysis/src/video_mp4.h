// IRVideoMP4: the video source of a recorded IR video file, played by a
// QivraInfraredVideoDecoder. Its decoder callbacks run on the decode thread and hand the IR
// frames to the frame processing and the side data to the stream parameter reader.
#pragma once

#include "calibration.h"
#include "param_area.h"
#include "video_base.h"

#include <QivraInfraredVideoDecoder.h>

#include <memory>
#include <string>
#include <vector>

namespace va {

class IRVideoMP4 : public IRVideoBase
{
public:
    IRVideoMP4();
    ~IRVideoMP4() override;

    int open(const char* path) override;
    int close() override;
    int pause() override;
    int resume() override;
    int seek(int64_t microseconds) override;
    void nextFrame() override;
    void prevFrame() override;
    void setSpeedRate(double factor) override;
    double speedRate() const override;

    // Stream parameter JSON of a user custom data packet.
    void readStreamParamJson(const unsigned char* bytes, int length);
    // False when the stream parameters give the IR frames another size than the pictures'.
    bool irFramesFitPictures() const;
    // One IR data frame of the decoder: processed, then delivered.
    void handleIrFrame(const QivraIrFrameData& frame);
    // False when the frame was rejected.
    bool processIrFrame(const uint16_t* data, int64_t byteCount);

    const std::vector<CalibrationCurveRecord>& calibrationRecords() const { return m_calibration; }

private:
    static void onVideoFrame(QivraVideoFrameData* frame, void* user);
    static void onAudioFrame(QivraAudioFrameData* frame, void* user);
    static void onIrFrame(QivraIrFrameData* frame, void* user);
    static void onUserCustomData(uint8_t* data, int32_t length, void* user);
    static void onDecoderError(int32_t code, const char* text, void* user);
    static void onDecoderState(int32_t state, void* user);

    void stopDecoder();
    void resetMembers();
    void mapDecoderState(int state);
    // Appends the records of a "measure_param" array; records already held are not repeated.
    void readCalibrationCurves(const void* jsonArray);
    // The matching calibration records for the keys, applied to the groups in list order.
    void applyCalibration(const SelectionKeys& keys, const ParamArea& area, VideoMeasureParam& measure,
                          VideoExtraParam& extra);

    int32_t m_lastLens = -1;
    int32_t m_lastGear = -1;
    int32_t m_lastRange = -1;
    std::vector<CalibrationCurveRecord> m_calibration;
    bool m_streamParamsPending = true;
    int32_t m_paramLineLength = -1;
    int32_t m_paramLinePosition = 1;
    std::string m_path;
    std::unique_ptr<QivraInfraredVideoDecoder> m_decoder;
};

// Device type of an IR video file: its "Qivra Device Type" metadata, at most 49 characters;
// empty when the file does not open or has none.
std::string readVideoDeviceType(const std::string& path);

} // namespace va
