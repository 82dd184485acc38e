// Playing a whole file through the exported decoder class.
#include "collector.h"

bool playToEnd(const std::string& path, Collector& seen)
{
    QivraInfraredVideoDecoder decoder;
    decoder.setVideoFilePath(path.c_str());
    decoder.setDecoderCallbacks(seen.callbacks(), &seen);
    if (!decoder.startVideoDecode())
        return false;
    decoder.setSpeedRate(8);
    const bool ended = seen.waitForState(3);
    decoder.stopVideoDecode();
    return ended;
}
