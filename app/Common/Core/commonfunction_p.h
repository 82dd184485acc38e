#pragma once

#include <QString>

#include <cmath>
#include <limits>

// Helpers shared by the CommonFunction sources.
namespace commonfunction_p {

// Truncates toward zero; values beyond int saturate, NaN gives 0.
inline int truncToInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (x <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

// x in fixed notation with the given decimals, correctly rounded; a value that
// rounds to zero is written without a minus sign.
inline QString fixedText(double x, int decimals)
{
    QString text = QString::number(x, 'f', decimals);
    if (text.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (int i = 1; i < text.size() && allZero; ++i)
            allZero = text.at(i) == QLatin1Char('0') || text.at(i) == QLatin1Char('.');
        if (allZero)
            text.remove(0, 1);
    }
    return text;
}

} // namespace commonfunction_p
