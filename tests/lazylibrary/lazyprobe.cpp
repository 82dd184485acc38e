/*
 * Computes sums in which the arguments have different weights, so a value that arrives in
 * another's place shows in the result; the tests work out the same sums by hand. Only probeCounter
 * keeps state between calls.
 */
#include "lazyprobe.h"

#include <cstdarg>
#include <stdexcept>

long probeIntegers(long a, long b, long c, long d, long e, long f, long g, long h)
{
    // Each argument fills one decimal place, a the lowest: 1 to 8 in order give 87654321.
    return a + 10 * b + 100 * c + 1000 * d + 10000 * e + 100000 * f + 1000000 * g + 10000000 * h;
}

double probeFloats(double a, float b, double c, float d, double e, double f, double g, double h,
                   double i, double j)
{
    return a + 2 * b + 4 * c + 8 * d + 16 * e + 32 * f + 64 * g + 128 * h + 256 * i + 512 * j;
}

double probeMixed(int a, double b, long c, float d, const char *e, double f, short g, double h,
                  long i, double j, long k)
{
    // A null e adds nothing; "A" adds 65 * 11 = 715.
    return a + b * 3 + c * 5 + d * 7 + (e ? e[0] : 0) * 11 + f * 13 + g * 17 + h * 19 + i * 23 + j * 29
           + k * 31;
}

double probeVariadic(int count, ...)
{
    va_list list;
    va_start(list, count);
    double sum = 0;
    // Each variadic argument must be a double, as va_arg reads nothing else here; 1.0 and 2.0 give
    // 1 + 4 = 5.
    for (int n = 0; n < count; ++n)
        sum += va_arg(list, double) * (n + 1);
    va_end(list);
    return sum;
}

ProbeBlock probeBlock(double first, double step)
{
    ProbeBlock block{};
    for (int n = 0; n < 6; ++n)
        block.values[n] = first + n * step;
    block.count = 6;
    return block;
}

std::string probeText(const std::string &prefix, int number)
{
    return prefix + "-" + std::to_string(number);
}

int probeThrow(int code)
{
    if (code != 0)
        throw std::runtime_error("probe " + std::to_string(code));
    return 0;
}

int probeCounter()
{
    static int calls = 0;
    return ++calls;
}
