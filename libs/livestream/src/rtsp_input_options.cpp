/*
 * Builds the option dictionary for opening an RTSP input and later reports and frees what is left
 * of it; the caller owns the dictionary between the two calls.
 */
#include "rtsp_input_options.h"

#include <rtspguard.h>

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

#include <cstdio>

namespace livestream {

AVDictionary *rtspInputOptions(const char *transport, int64_t timeoutUs, int bufferBytes)
{
    AVDictionary *options = nullptr;
    av_dict_set(&options, "rtsp_transport", transport, 0);
    // av_dict_set copies key and value here, so the temporary string may die at the end of the
    // line.
    av_dict_set(&options, "timeout", std::to_string(timeoutUs).c_str(), 0);
    av_dict_set(&options, "buffer_size", std::to_string(bufferBytes).c_str(), 0);
    av_dict_set(&options, "protocol_whitelist", "rtsp,rtp,udp,tcp", 0);
    rtspguard::addBoundedOptions(&options);
    return options;
}

void releaseInputOptions(AVDictionary *&options, const char *who)
{
    // With AV_DICT_IGNORE_SUFFIX the empty key is a prefix of every key, so this walks the whole
    // dictionary.
    for (const AVDictionaryEntry *e = av_dict_get(options, "", nullptr, AV_DICT_IGNORE_SUFFIX); e;
         e = av_dict_get(options, "", e, AV_DICT_IGNORE_SUFFIX))
        std::fprintf(stderr, "%s: option %s not taken\n", who, e->key);
    av_dict_free(&options);
}

std::string ffmpegErrorText(int code)
{
    char text[128] = {0};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace livestream
