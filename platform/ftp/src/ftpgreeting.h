// Opening an FTP control connection far enough to read the server's greeting.
#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace ftpgreeting {

enum class Result { Ready, HostNotFound, Refused, TimedOut, Cancelled, NotReady };

// Connects to host:port, waits for a "220" greeting and leaves politely. The
// connection must stand within connectMs, the greeting follow within greetingMs
// of it; cancelled() is asked every 50 ms.
Result probe(const std::string &host, int port, int connectMs, int greetingMs, const std::function<bool()> &cancelled,
             std::string *message);

} // namespace ftpgreeting
