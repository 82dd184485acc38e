// "file": MP4 and the other mov containers, AVI, ASF and WMV; timing rules per container.
#include "decoderfactory.h"
#include "seekabledecoder.h"

#include <QDebug>

#include <cstring>

namespace {

class FileDecoder : public SeekableDecoder
{
public:
    FileDecoder() : SeekableDecoder("FileDecoder", "FileDecoder") { }

protected:
    bool chooseRules(const char *formatName, Rules &rules) override
    {
        // Cleared before the name is looked at, so it is false for a refused container too;
        // presentationTime then stays as it came.
        rules.exact = false;
        // FFmpeg names the mov family by a list such as "mov,mp4,m4a,3gp,3g2,mj2", so a substring
        // is searched and not the whole name compared.
        if (std::strstr(formatName, "mp4")) {
            rules.presentationTime = true;
            return true;
        }
        if (std::strstr(formatName, "avi") || std::strstr(formatName, "asf")
            || std::strstr(formatName, "wmv")) {
            rules.presentationTime = false;
            return true;
        }
        qDebug() << "unsupported file format:" << formatName;
        return false;
    }
};

const DecoderRegistration registration("file", []() -> DecoderImplBase * { return new FileDecoder; });

} // namespace
