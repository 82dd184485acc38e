// One request and its reply over a fresh TCP connection to an IPv4 address, bounded in time
// and size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace livestream {

constexpr uint16_t kCameraPort = 23021;

// True for a dotted IPv4 address text and nothing else.
bool isIPv4Address(const std::string &text);

struct ExchangeLimits
{
    int connectTimeoutMs = 5000;
    // The whole reception, from the end of sending to the last byte.
    int replyTimeoutMs = 5000;
    // A chunk that would bring the reply to this size or more ends the reception uncounted.
    size_t replyLimit = 2000000;
    size_t chunkSize = 2048;
    // Shut down the sending direction after the request.
    bool shutdownAfterSend = true;
};

// Tells whether the reply received so far is complete (besides the peer closing).
using ReplyComplete = std::function<bool(const std::vector<uint8_t> &)>;

enum class ExchangeStatus {
    Replied,        // the peer closed, the reply was complete or the limit was reached
    NoConnection,   // bad address, refused, or no connection within the time-out
    SendFailed,
    TimedOut,       // nothing more arrived within the reply time-out
};

// Connects, sends, receives. On Replied and TimedOut `reply` holds what arrived.
ExchangeStatus tcpExchange(const std::string &ip, uint16_t port, const std::string &request,
                           const ExchangeLimits &limits, std::vector<uint8_t> &reply,
                           const ReplyComplete &complete = nullptr);

} // namespace livestream
