// "mpfour": MP4 and the other mov containers only; presentation timestamps, exact seeking.
#include "decoderfactory.h"
#include "seekabledecoder.h"

namespace {

const DecoderRegistration registration("mpfour", []() -> DecoderImplBase * {
    return new ContainerDecoder("MPFourDecoder", "MPFourDecoder", "mp4", true);
});

} // namespace
