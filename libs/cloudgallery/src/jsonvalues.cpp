/*
 * Reads single JSON values without ever failing: a value of the wrong type becomes a neutral
 * result, so row readers need no checks of their own.
 */
#include "jsonvalues.h"

#include <cmath>
#include <limits>

namespace CloudGallery {

bool isSuccess(const QJsonObject &reply)
{
    const QJsonValue success = reply.value(QStringLiteral("success"));
    return success.isDouble() && success.toDouble() == 1.0;
}

qint64 wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = std::trunc(value.toDouble());
    if (std::isnan(number))
        return 0;
    // 2^63 is exactly representable; everything from it up does not fit.
    constexpr double limit = 9223372036854775808.0;
    // Converting an out-of-range double is undefined, hence the clamps. The lower test is strict
    // because -2^63 itself fits.
    if (number >= limit)
        return std::numeric_limits<qint64>::max();
    if (number < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(number);
}

std::string utf8Text(const QJsonValue &value)
{
    return value.isString() ? value.toString().toStdString() : std::string();
}

} // namespace CloudGallery
