/*
 * Wraps a QTimer and passes its timeout on as sglVideoAnalyseTimeout, so that the video page's
 * counters share one small interface.
 */
#include "UI/VideoAnalyse/videoanalysetimer.h"

#include <QTimer>

VideoAnalyseTimer::VideoAnalyseTimer(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer)
{
    connect(m_timer, &QTimer::timeout, this, &VideoAnalyseTimer::sglVideoAnalyseTimeout);
}

VideoAnalyseTimer::~VideoAnalyseTimer()
{
    stop();
    // The timer was created without a parent, so it is deleted here by hand.
    delete m_timer;
}

void VideoAnalyseTimer::setInterval(int ms)
{
    if (ms > 0)
        m_timer->setInterval(ms);
}

void VideoAnalyseTimer::start()
{
    stop();
    m_timer->start();
}

void VideoAnalyseTimer::stop()
{
    if (m_timer->isActive())
        m_timer->stop();
}

bool VideoAnalyseTimer::isActive() const
{
    return m_timer->isActive();
}

int VideoAnalyseTimer::interval() const
{
    return m_timer->interval();
}
