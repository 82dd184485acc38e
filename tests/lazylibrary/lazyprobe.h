#pragma once
// A library of calls of every kind: integer and vector registers, arguments on the stack,
// variadic calls, results in memory, exceptions, and state that must be the library's one copy.
#include <string>

struct ProbeBlock
{
    double values[6];
    long count;
};

long probeIntegers(long a, long b, long c, long d, long e, long f, long g, long h);
double probeFloats(double a, float b, double c, float d, double e, double f, double g, double h,
                   double i, double j);
double probeMixed(int a, double b, long c, float d, const char *e, double f, short g, double h,
                  long i, double j, long k);
double probeVariadic(int count, ...);
ProbeBlock probeBlock(double first, double step);
std::string probeText(const std::string &prefix, int number);
int probeThrow(int code);
int probeCounter(); // counts its calls
