// "avi": AVI files only; decoding timestamps, exact seeking.
#include "decoderfactory.h"
#include "seekabledecoder.h"

namespace {

const DecoderRegistration registration("avi", []() -> DecoderImplBase * {
    return new ContainerDecoder("AVIDecoder", "AviDecoder", "avi", false);
});

} // namespace
