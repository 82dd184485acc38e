/*
 * Serves the time from one process-wide replaceable function, or from the system clock while that
 * function is empty.
 */
#include "UI/VideoAnalyse/curveclock.h"

std::function<QDateTime()> &CurveClock::source()
{
    static std::function<QDateTime()> current;
    return current;
}

QDateTime CurveClock::now()
{
    const std::function<QDateTime()> &current = source();
    return current ? current() : QDateTime::currentDateTime();
}

QDateTime CurveClock::todayStart()
{
    return QDateTime(now().date(), QTime(0, 0, 0, 0));
}

void CurveClock::setSource(std::function<QDateTime()> source)
{
    // The qualified call is needed because the parameter hides the function of the same name.
    CurveClock::source() = std::move(source);
}
