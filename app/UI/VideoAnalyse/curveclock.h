#pragma once

#include <QDateTime>

#include <functional>

// The "now" of the curve window and of the player strip's counters. Tests
// replace it to move through hours without waiting; an empty function
// restores the system clock.
class CurveClock
{
public:
    static QDateTime now();
    // Today 00:00:00.000 of the clock's local date.
    static QDateTime todayStart();
    static void setSource(std::function<QDateTime()> source);

private:
    static std::function<QDateTime()> &source();
};
