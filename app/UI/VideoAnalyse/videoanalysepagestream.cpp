// What a camera of the network stream reports back (stream mode, camera mode) and the
// stream's sound.
#include "UI/VideoAnalyse/videoanalysepage.h"
#include "UI/VideoAnalyse/videoanalysepageform.h"

#include "DeviceManage/sourcetypes.h"
#include "UI/AnalysePanels/custombarruler.h"
#include "UI/VideoAnalyse/videoattribute.h"
#include "UI/VideoAnalyse/videopageaudio.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QDebug>
#include <QIODevice>
#include <QPushButton>

void VideoAnalysePage::onUpdateStreamMode(int mode)
{
    // The mode is shown only while m_videoPlayer is the source; a report that arrives with another
    // source is ignored.
    if (m_viaVideoPlayer)
        m_form->videoAttribute->setStreamMode(mode);
}

void VideoAnalysePage::onVideoCameraMode(bool isTJ46Flag, int mode)
{
    VideoAnalysePageForm &f = *m_form;
    // With the flag the mode is shifted down by 4, so 5 becomes 1. Without it the ruler gets 6,
    // whatever the mode says.
    f.customBarRuler->setCameraMode(isTJ46Flag ? mode - 4 : 6);
    f.btnCustomRuler->setEnabled(!isTJ46Flag);
    f.fakeColorWidget->setVisible(!isTJ46Flag);
}

void VideoAnalysePage::onInitAudio(QVariant variant)
{
    // A variant that holds something else is ignored, and the stream plays without sound.
    if (!variant.canConvert<AudioParam>())
        return;
    const AudioParam param = variant.value<AudioParam>();
    // One output per connection or file.
    if (param.codec == -1 || param.sampleFormat == -1 || m_audioOutput)
        return;
    const QAudioFormat format = VideoPageAudio::formatFor(param);
    QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    if (device.isNull() || device.deviceName().isEmpty()) {
        // No default (a sound server that is not running): the first device that plays it.
        for (const QAudioDeviceInfo &candidate : QAudioDeviceInfo::availableDevices(QAudio::AudioOutput))
            if (!candidate.deviceName().isEmpty() && candidate.isFormatSupported(format)) {
                device = candidate;
                break;
            }
    }
    if (device.isNull() || !device.isFormatSupported(format)) {
        qWarning() << "Raw audio format not supported by backend, cannot play audio.";
        return;
    }
    // Kept for onUpdateAudioFrame(), which needs the sample format and channel count to arrange
    // each frame.
    m_audioParam = param;
    m_audioOutput = new QAudioOutput(device, format, this);
    // start() returns a device that belongs to the output, so it must not be used once the output
    // is released.
    m_audioDevice = m_audioOutput->start();
    if (!m_audioDevice) {
        qWarning() << "audio output did not start:" << m_audioOutput->error();
        m_audioOutput->deleteLater();
        // Cleared so that a later report can try again; the check at the top lets nothing through
        // while an output exists.
        m_audioOutput = nullptr;
    }
}

void VideoAnalysePage::onUpdateAudioFrame(QByteArray data, int length)
{
    if (data.isEmpty() || length <= 0 || !m_audioDevice)
        return;
    // The length can only shorten the buffer; a larger one than the data leaves it whole.
    if (length < data.size())
        data.truncate(length);
    const QByteArray frame = VideoPageAudio::interleave(data, m_audioParam.sampleFormat, m_audioParam.channels);
    m_audioDevice->write(frame);
}
