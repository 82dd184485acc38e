// The exported class: every call goes to the implementation object.
#include "QivraInfraredVideoDecoder.h"

#include "decoder_core.h"

// Gives callers DecoderCore behind an exported class: the control and getter methods pass their
// arguments on unchanged and return what the core returns. Context adds no member; it is a name
// the public header can declare without including the core or its FFmpeg headers. It is created
// with the decoder and deleted with it, so m_context is never null in a call.
class __attribute__((visibility("hidden"))) QivraInfraredVideoDecoder::Context : public irvideo::DecoderCore {};

void QivraInfraredVideoDecoder::GlobalInit()
{
    // Process-wide set-up of the network libraries behind FFmpeg's network protocols, hence static
    // and not tied to one decoder.
    avformat_network_init();
}

QivraInfraredVideoDecoder::QivraInfraredVideoDecoder() : m_context(new Context) {}

QivraInfraredVideoDecoder::~QivraInfraredVideoDecoder()
{
    // The core's destructor stops and joins the decode thread before it releases the file, so this
    // may block until the current callback returns and must not run inside one.
    delete m_context;
}

void QivraInfraredVideoDecoder::setVideoFilePath(const char* path)
{
    m_context->setPath(path);
}

void QivraInfraredVideoDecoder::setDecodeOptions(const QivraVideoDecodeOptions& options)
{
    m_context->setOptions(options);
}

void QivraInfraredVideoDecoder::setDecoderCallbacks(QivraDecoderCallbacks callbacks, void* user)
{
    m_context->setCallbacks(callbacks, user);
}

bool QivraInfraredVideoDecoder::startVideoDecode()
{
    return m_context->start();
}

bool QivraInfraredVideoDecoder::stopVideoDecode()
{
    return m_context->stop();
}

void QivraInfraredVideoDecoder::clear()
{
    m_context->clear();
}

bool QivraInfraredVideoDecoder::pause()
{
    return m_context->pause();
}

bool QivraInfraredVideoDecoder::resume()
{
    return m_context->resume();
}

bool QivraInfraredVideoDecoder::seek(int64_t microseconds)
{
    return m_context->seek(microseconds);
}

void QivraInfraredVideoDecoder::nextIrFrame()
{
    m_context->nextIrFrame();
}

void QivraInfraredVideoDecoder::prevIrFrame()
{
    m_context->prevIrFrame();
}

void QivraInfraredVideoDecoder::setSpeedRate(double factor)
{
    m_context->setSpeed(factor);
}

double QivraInfraredVideoDecoder::speedRate() const
{
    return m_context->speed();
}

int64_t QivraInfraredVideoDecoder::getVideoDuration() const
{
    return m_context->duration();
}

bool QivraInfraredVideoDecoder::hasAudioStream() const
{
    return m_context->hasAudio();
}

bool QivraInfraredVideoDecoder::hasIrDataStream() const
{
    return m_context->hasIr();
}

VideoStreamParams QivraInfraredVideoDecoder::getVideoStreamParams() const
{
    return m_context->videoParams();
}

AudioStreamParams QivraInfraredVideoDecoder::getAudioStreamParams() const
{
    return m_context->audioParams();
}

QivraIrStreamAllParams QivraInfraredVideoDecoder::getIrStreamParams() const
{
    // The struct is a copy, but its curve_data still points into the core's own curve, which a
    // later curve packet can resize.
    return m_context->irParams();
}

QivraDeviceInfo QivraInfraredVideoDecoder::getDeviceInfo() const
{
    return m_context->deviceInfo();
}

std::vector<AnalysisObjectInfo> QivraInfraredVideoDecoder::getAnalysisObjects() const
{
    return m_context->analysisObjects();
}
