/*
 * Accepts a JSON number only when it survives the trip from double to integer unchanged: 3.0 gives
 * 3, while 3.5 and the text "3" give the fallback.
 */
#include "Common/Core/jsonnumbers.h"

#include <cmath>
#include <limits>

namespace JsonNumbers {

bool wholeNumber(const QJsonValue &value, double min, double max, qint64 &number)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // The range test must precede the cast, as converting a double beyond qint64 is undefined. So
    // max has to stay below 2^63.
    if (!std::isfinite(d) || std::trunc(d) != d || d < min || d > max)
        return false;
    number = static_cast<qint64>(d);
    return true;
}

qint32 wholeInt32(const QJsonValue &value, qint32 fallback)
{
    qint64 number = 0;
    return wholeNumber(value, std::numeric_limits<qint32>::min(),
                       std::numeric_limits<qint32>::max(), number)
               ? static_cast<qint32>(number)
               : fallback;
}

qint64 wholeInt64(const QJsonValue &value, qint64 fallback)
{
    // 2^63 is a double exactly; the largest double below it is 2^63 - 1024.
    constexpr double kBelowTwoTo63 = 9223372036854774784.0;
    qint64 number = 0;
    // The lower bound, -2^63, is exact as a double and is itself accepted.
    return wholeNumber(value, -9223372036854775808.0, kBelowTwoTo63, number) ? number : fallback;
}

} // namespace JsonNumbers
