// Opening an FTP control connection far enough to read the server's greeting.
#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace ftpgreeting {

enum class Result { Ready, HostNotFound, Refused, TimedOut, Cancelled, NotReady };

// Connects to host:port, waits for a "220" greeting and leaves politely. The
// whole exchange takes at most timeoutMs; cancelled() is asked every 50 ms.
Result probe(const std::string &host, int port, int timeoutMs, const std::function<bool()> &cancelled,
             std::string *message);

} // namespace ftpgreeting
