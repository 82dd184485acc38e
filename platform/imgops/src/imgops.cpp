/*
 * Exports the two C entry points; both drop their unused arguments and forward to the superResolve
 * template, which checks the rest.
 */
#include "imgops.h"

#include "superresolve.h"

extern "C" {

int ArithProcessFuncY8(const uint8_t *in, uint8_t *out, int width, int height, float scale, int /*flag*/,
                       const char * /*modelPath*/)
{
    return imgops::superResolve(in, out, width, height, scale);
}

int ArithProcessFuncY16(const int16_t *in, int16_t *out, int width, int height, float scale, int /*flag*/)
{
    return imgops::superResolve(in, out, width, height, scale);
}
}
