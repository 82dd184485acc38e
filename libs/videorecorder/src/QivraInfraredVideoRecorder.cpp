// The exported class: every call goes to the implementation object.
#include "QivraInfraredVideoRecorder.h"

#include "recorder_context.h"

// Hands the calls on a recorder to one Context, made in the constructor and owned until the
// destructor, and returns its results as they are. Path, options, device and IR parameters come
// first, then initRecorderContext(), then the frames, and finishRecord() last; a path or options
// given while a recording runs are ignored. GlobalInit() stands apart: it touches no recorder and
// only starts FFmpeg's network layer.
void QivraInfraredVideoRecorder::GlobalInit()
{
    avformat_network_init();
}

QivraInfraredVideoRecorder::QivraInfraredVideoRecorder() : m_context(new Context) {}

// Deleting the context ends a recording that still runs: its destructor calls finish() before it
// frees the rest.
QivraInfraredVideoRecorder::~QivraInfraredVideoRecorder()
{
    delete m_context;
}

void QivraInfraredVideoRecorder::setVideoFilePath(const char* path)
{
    m_context->setPath(path);
}

void QivraInfraredVideoRecorder::setRecordOptions(const QivraVideoRecordOptions& options)
{
    m_context->setOptions(options);
}

void QivraInfraredVideoRecorder::setDeviceInfo(const QivraDeviceInfo& info)
{
    m_context->setDeviceInfo(info);
}

void QivraInfraredVideoRecorder::setIrStreamParams(const QivraIrStreamAllParams& params)
{
    m_context->setIrStreamParams(params);
}

void QivraInfraredVideoRecorder::setAnalysisObjects(std::vector<AnalysisObjectInfo> objects)
{
    m_context->setAnalysisObjects(std::move(objects));
}

bool QivraInfraredVideoRecorder::initRecorderContext()
{
    return m_context->init();
}

bool QivraInfraredVideoRecorder::writeVideoH264Header(const uint8_t* data, int length)
{
    return m_context->writeH264Header(data, length);
}

bool QivraInfraredVideoRecorder::writeVideoFrame(const QivraVideoFrameData& frame)
{
    return m_context->writeVideo(frame);
}

bool QivraInfraredVideoRecorder::writeAudioFrame(const QivraAudioFrameData& frame)
{
    return m_context->writeAudio(frame);
}

bool QivraInfraredVideoRecorder::writeIrDataFrame(const QivraIrFrameData& frame)
{
    return m_context->writeIr(frame);
}

void QivraInfraredVideoRecorder::setIrUserCustomParams(const uint8_t* data, int length)
{
    m_context->writeUserData(data, length);
}

bool QivraInfraredVideoRecorder::finishRecord()
{
    return m_context->finish();
}
