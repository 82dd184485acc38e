// "avi": AVI files only, decoding timestamps, exact seeking.
#include "decoderfactory.h"
#include "seekabledecoder.h"

#include <QDebug>

#include <cstring>

namespace {

class AVIDecoder : public SeekableDecoder
{
public:
    AVIDecoder() : SeekableDecoder("AVIDecoder", "AviDecoder") {}

protected:
    bool chooseRules(const char* formatName, Rules& rules) override
    {
        if (!std::strstr(formatName, "avi")) {
            qDebug() << "input format not match:" << formatName << "vs" << "avi";
            return false;
        }
        rules.presentationTime = false;
        rules.exact = true;
        return true;
    }
};

const DecoderRegistration registration("avi", []() -> DecoderImplBase* { return new AVIDecoder; });

} // namespace
