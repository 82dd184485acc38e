/*
 * Opens a plain TCP connection to an FTP server under its own deadlines and reads just enough to
 * learn whether it greets with 220. probe() resolves the host, tries the addresses in turn with a
 * non-blocking connect, and on the first that connects reads reply lines until one decides the
 * result. Waits on the socket go through waitFor(), which polls in short slices so that a deadline
 * or a cancel request can end them. The connection serves only this question and is closed on
 * return.
 */
#include "ftpgreeting.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ftpgreeting {

namespace {

using Clock = std::chrono::steady_clock;

// Owns one descriptor, so the loop in probe() can go on to the next address or return early
// without closing by hand. A negative descriptor from a failed socket() is left alone. Construct
// it in place: a copy would close the same descriptor a second time.
class Socket
{
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Not negative, because poll() takes a negative time-out as "wait for ever". Less than a whole
// millisecond gives 0, which waitFor() takes as timed out.
int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for events on fd in 50 ms slices; 1 ready, 0 timed out, -1 cancelled or failed.
int waitFor(int fd, short events, Clock::time_point deadline, const std::function<bool()> &cancelled)
{
    for (;;) {
        if (cancelled && cancelled())
            return -1;
        const int left = remainingMs(deadline);
        if (left == 0)
            return 0;
        pollfd p {fd, events, 0};
        const int r = ::poll(&p, 1, left < 50 ? left : 50);
        // poll() also wakes for errors and hang-ups, so 1 does not mean success; the caller learns
        // that from SO_ERROR or recv().
        if (r > 0)
            return 1;
        if (r < 0 && errno != EINTR)
            return -1;
    }
}

} // namespace

Result probe(const std::string &host, int port, int connectMs, int greetingMs, const std::function<bool()> &cancelled,
             std::string *message)
{
    // One deadline covers the lookup and all addresses: time spent on the first address is missing
    // for the second.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(connectMs);
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
        *message = "host not found";
        return Result::HostNotFound;
    }
    std::unique_ptr<addrinfo, void (*)(addrinfo *)> list(found, ::freeaddrinfo);

    Result last = Result::Refused;
    *message = "connection refused";
    for (addrinfo *a = found; a; a = a->ai_next) {
        Socket socket(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
        if (socket.fd() < 0)
            continue;
        if (::connect(socket.fd(), a->ai_addr, a->ai_addrlen) != 0) {
            if (errno != EINPROGRESS)
                continue;
            const int w = waitFor(socket.fd(), POLLOUT, deadline, cancelled);
            if (w < 0)
                return cancelled && cancelled() ? Result::Cancelled : Result::Refused;
            if (w == 0) {
                *message = "connection timed out";
                return Result::TimedOut;
            }
            // A writable socket only says that the connection attempt has ended; SO_ERROR says
            // how. A refused address leads on to the next one.
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
                continue;
        }
        // The greeting: lines up to "220 " (multi-line replies start with "220-"), timed
        // from the connection.
        const Clock::time_point greetingDeadline = Clock::now() + std::chrono::milliseconds(greetingMs);
        std::string received;
        for (;;) {
            const std::size_t end = received.find("\r\n");
            if (end != std::string::npos) {
                const std::string line = received.substr(0, end);
                received.erase(0, end + 2);
                // "220-Welcome" has a dash at index 3, fails this test and the next, and the
                // following line is read. "220 ready" ends with Ready, "421 Too many users" with
                // NotReady.
                if (line.size() >= 4 && line.compare(0, 3, "220") == 0 && line[3] == ' ') {
                    static const char quit[] = "QUIT\r\n";
                    (void)!::send(socket.fd(), quit, sizeof quit - 1, MSG_NOSIGNAL);
                    message->clear();
                    return Result::Ready;
                }
                if (line.size() >= 4 && line[3] == ' ' && line.compare(0, 3, "220") != 0) {
                    *message = "server not ready: " + line.substr(0, 200);
                    return Result::NotReady;
                }
                continue;
            }
            // Reached only when no complete line is left, so this bounds a single line that does
            // not end.
            if (received.size() > 64 * 1024) {
                *message = "greeting too long";
                return Result::NotReady;
            }
            const int w = waitFor(socket.fd(), POLLIN, greetingDeadline, cancelled);
            if (w < 0)
                return cancelled && cancelled() ? Result::Cancelled : Result::NotReady;
            if (w == 0) {
                *message = "no greeting in time";
                return Result::TimedOut;
            }
            char buffer[1024];
            const ssize_t n = ::recv(socket.fd(), buffer, sizeof buffer, 0);
            if (n <= 0) {
                *message = "connection closed before the greeting";
                return Result::NotReady;
            }
            received.append(buffer, static_cast<std::size_t>(n));
        }
    }
    return last;
}

} // namespace ftpgreeting
