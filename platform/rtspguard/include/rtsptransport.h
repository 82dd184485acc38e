// The lower transport of an RTSP session (RTP over UDP, or interleaved in the RTSP
// connection) and when a client tries the other one: a server that serves one transport
// only answers a SETUP for the other with 461 Unsupported Transport (FFmpeg's open then
// fails with EPROTONOSUPPORT), and a network that drops one of them lets nothing arrive
// (the demuxer's socket time-out, ETIMEDOUT). Either way the other is tried once.
#pragma once

extern "C" {
#include <libavutil/error.h>
}

#include <cerrno>
#include <cstring>

namespace rtspguard {

inline const char *otherTransport(const char *transport)
{
    return std::strcmp(transport, "udp") == 0 ? "tcp" : "udp";
}

// True for an open that failed in a way the other transport may mend.
inline bool worthOtherTransport(int openResult)
{
    return openResult == AVERROR(EPROTONOSUPPORT) || openResult == AVERROR(ETIMEDOUT);
}

} // namespace rtspguard
