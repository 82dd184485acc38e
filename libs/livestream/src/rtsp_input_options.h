#pragma once

#include <cstdint>
#include <string>

struct AVDictionary;

namespace livestream {

// The options of an RTSP input: the transport ("udp", "tcp", or "udp+tcp": UDP first, TCP
// when the server refuses UDP or no datagram arrives in time), the socket time-out in
// microseconds, the receive buffer in bytes, and only the protocols of an RTSP session,
// whatever the address names; with the bounds of rtspguard (a few streams, a small reorder
// queue, no FFmpeg block above its limit).
AVDictionary *rtspInputOptions(const char *transport, int64_t timeoutUs, int bufferBytes);

// Reports on standard error each option the demuxer did not take ("<who>: option <key> not
// taken") and frees them.
void releaseInputOptions(AVDictionary *&options, const char *who);

// FFmpeg's text of an error code.
std::string ffmpegErrorText(int code);

} // namespace livestream
