/*
 * Runs one request and its reply over a new TCP connection, waiting in poll on a non-blocking
 * socket. The order is fixed: connect, send, optionally close the sending half, then collect
 * chunks until the peer closes, the caller's predicate accepts the reply, the size limit is met or
 * the time is up. Connecting leaves the socket non-blocking, and the send and receive loops rely
 * on that when they treat EAGAIN as a reason to poll again.
 */
#include "tcp_exchange.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace livestream {

namespace {

using Clock = std::chrono::steady_clock;

// Owns the descriptor, so each early return of the exchange closes it. Copying is off because two
// owners would close the same number twice.
class Socket
{
public:
    Socket() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Clamped at 0 because poll takes a negative time-out as waiting for ever; with 0 it still reports
// a socket that is ready now.
int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

bool setBlocking(int fd, bool blocking)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return false;
    return ::fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK)) == 0;
}

bool connectWithin(int fd, const sockaddr_in &address, int timeoutMs)
{
    if (!setBlocking(fd, false))
        return false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS)
            return false;
        // The socket turns writable when the attempt has ended, well or badly, so SO_ERROR has to
        // tell which.
        pollfd p{fd, POLLOUT, 0};
        int ready;
        do {
            ready = ::poll(&p, 1, timeoutMs);
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0)
            return false;
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return false;
    }
    return true;
}

// Sends in as many pieces as the socket takes: if 2000 of 3000 bytes go out first, the next send
// starts at offset 2000. Empty data succeeds at once.
bool sendAll(int fd, const std::string &data, Clock::time_point deadline)
{
    size_t sent = 0;
    while (sent < data.size()) {
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        // MSG_NOSIGNAL makes a closed peer show up as an EPIPE error instead of a SIGPIPE, which
        // by default ends the process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

} // namespace

bool isIPv4Address(const std::string &text)
{
    if (text.empty() || text.size() > 15)
        return false;
    in_addr address{};
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

ExchangeStatus tcpExchange(const std::string &ip, uint16_t port, const std::string &request,
                           const ExchangeLimits &limits, std::vector<uint8_t> &reply, const ReplyComplete &complete)
{
    reply.clear();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (!isIPv4Address(ip) || ::inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1)
        return ExchangeStatus::NoConnection;

    Socket socket;
    if (socket.fd() < 0) {
        std::fprintf(stderr, "socket failed with error: %ld\n", long(errno));
        return ExchangeStatus::NoConnection;
    }
    if (!connectWithin(socket.fd(), address, limits.connectTimeoutMs))
        return ExchangeStatus::NoConnection;

    const Clock::time_point sendDeadline = Clock::now() + std::chrono::milliseconds(limits.connectTimeoutMs);
    if (!sendAll(socket.fd(), request, sendDeadline)) {
        std::fprintf(stderr, "send() failed with error: %d\n", errno);
        return ExchangeStatus::SendFailed;
    }
    std::fprintf(stderr, "Bytes Sent: %d\n", int(request.size()));
    if (limits.shutdownAfterSend && ::shutdown(socket.fd(), SHUT_WR) != 0) {
        std::fprintf(stderr, "shutdown failed with error: %d\n", errno);
        return ExchangeStatus::SendFailed;
    }

    // Set once, outside the loop, so chunks that trickle in do not extend it.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limits.replyTimeoutMs);
    std::vector<uint8_t> chunk(limits.chunkSize);
    for (;;) {
        pollfd p{socket.fd(), POLLIN, 0};
        const int ready = ::poll(&p, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return ExchangeStatus::TimedOut;
        const ssize_t n = ::recv(socket.fd(), chunk.data(), chunk.size(), 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            break; // closed by the peer, or a receive error
        // With the default limit, 1999000 bytes held and 2048 more make 2001048, so the new chunk
        // is dropped and the caller gets the 1999000 bytes as Replied.
        if (reply.size() + size_t(n) >= limits.replyLimit)
            break;
        reply.insert(reply.end(), chunk.begin(), chunk.begin() + n);
        // The predicate is given the whole reply so far, not just the last chunk, since an end
        // mark may be split between two chunks.
        if (complete && complete(reply))
            break;
    }
    return ExchangeStatus::Replied;
}

} // namespace livestream
