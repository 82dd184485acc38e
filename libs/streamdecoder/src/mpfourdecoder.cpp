// "mpfour": MP4 and the other mov containers only, presentation timestamps, exact seeking.
#include "decoderfactory.h"
#include "seekabledecoder.h"

#include <QDebug>

#include <cstring>

namespace {

class MPFourDecoder : public SeekableDecoder
{
public:
    MPFourDecoder() : SeekableDecoder("MPFourDecoder", "MPFourDecoder") {}

protected:
    bool chooseRules(const char* formatName, Rules& rules) override
    {
        if (!std::strstr(formatName, "mp4")) {
            qDebug() << "input format not match:" << formatName << "vs" << "mp4";
            return false;
        }
        rules.presentationTime = true;
        rules.exact = true;
        return true;
    }
};

const DecoderRegistration registration("mpfour", []() -> DecoderImplBase* { return new MPFourDecoder; });

} // namespace
