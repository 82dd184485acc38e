#pragma once

#include <QString>

// Helpers shared by the CommonFunction sources.
namespace commonfunction_p {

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
