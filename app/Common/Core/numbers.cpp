/*
 * Each function settles the range before its cast, because converting an out-of-range double to
 * int is undefined.
 */
#include "Common/Core/numbers.h"

#include "Common/Core/commonfunction_p.h"

#include <cmath>
#include <limits>

namespace Numbers {

int truncSaturating(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (x <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

int truncOrZero(double x)
{
    // Written negated so that NaN, which fails both comparisons, gives 0. The bounds allow
    // fractions beyond the ends: 2147483647.9 still truncates to 2147483647.
    if (!(x > -2147483649.0 && x < 2147483648.0))
        return 0;
    return static_cast<int>(x);
}

int tenthsViaText(float x)
{
    const float rounded = commonfunction_p::fixedText(x, 1).toFloat();
    const float tenths = rounded * 10.0f;
    return truncSaturating(tenths);
}

int tenthsRounded(float x)
{
    const float scaled = x * 10.0f;
    if (!(scaled > -2147483648.0f && scaled < 2147483648.0f))
        return 0;
    // 2.25 becomes 22.5 and then 23; -2.25 gives -23.
    return truncOrZero(std::round(double(scaled)));
}

} // namespace Numbers
