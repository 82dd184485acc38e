/*
 * Serves canned or computed replies over loopback TCP from a background thread. Once start has
 * bound a port, run takes one connection at a time, collects the request, gets the bytes from
 * answer and sends them unchanged, so a handler must supply any HTTP head itself. The reply and
 * its fixed flag are shared with the caller's thread under lock_. The destructor stops and joins
 * the thread.
 */
#include "reply_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace fuzzcamera {

namespace {

// Waits at most ms for the socket to become readable.
bool readable(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    // A hang-up or socket error also counts as readable, and the recv that follows then ends the
    // caller's loop.
    return ::poll(&p, 1, ms) > 0;
}

// The request: its head, then the body its Content-Length announces; what the client sends
// before it ends its side or pauses when there is no head.
std::string readRequest(int fd)
{
    std::string request;
    char buffer[4096];
    size_t wanted = std::string::npos;
    while (request.size() < wanted && request.size() < (1u << 20) && readable(fd, 2000)) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, size_t(n));
        const size_t end = request.find("\r\n\r\n");
        if (wanted == std::string::npos && end != std::string::npos) {
            size_t length = 0;
            const size_t at = request.find("Content-Length:");
            if (at != std::string::npos && at < end)
                length = std::strtoul(request.c_str() + at + 15, nullptr, 10);
            // If the blank line starts at 96 and the head announces 20 bytes, reading goes on to
            // 96 + 4 + 20 = 120. Until a head is found, wanted stays at npos and only the 1 MiB
            // limit, a pause or the client's end stops the loop.
            wanted = end + 4 + length;
        }
    }
    return request;
}

} // namespace

ReplyServer::~ReplyServer()
{
    stop_ = true;
    if (listener_ >= 0)
        ::shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable())
        thread_.join();
    // Closed only after the join, so the thread never polls a descriptor number that has been
    // released.
    if (listener_ >= 0)
        ::close(listener_);
}

bool ReplyServer::start(Handler handler)
{
    handler_ = std::move(handler);
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        return false;
    const int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname then reports.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(listener_, 16) != 0
        || ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return false;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
    return true;
}

void ReplyServer::setReply(std::string reply)
{
    std::lock_guard<std::mutex> guard(lock_);
    reply_ = std::move(reply);
    fixed_ = true;
}

// The handler runs with lock_ held, so it must not call setReply on the same server. A fixed reply
// takes precedence for good, as fixed_ is never cleared.
std::string ReplyServer::answer(const std::string &request)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (fixed_)
        return reply_;
    return handler_ ? handler_(request) : std::string();
}

void ReplyServer::run()
{
    while (!stop_) {
        if (!readable(listener_, 200))
            continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const std::string reply = answer(readRequest(fd));
        size_t sent = 0;
        while (sent < reply.size()) {
            const ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += size_t(n);
        }
        ::shutdown(fd, SHUT_WR);
        // Closing with unread input can reset the connection and lose the reply, so leftovers are
        // read until the client ends or stays quiet for 200 ms.
        char drain[4096];
        while (readable(fd, 200) && ::recv(fd, drain, sizeof drain, 0) > 0) {
        }
        ::close(fd);
    }
}

std::string cameraEncode(const std::string &bytes)
{
    static const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    std::string data = bytes;
    while (data.size() % 3)
        data.push_back('\0');
    std::string out;
    for (size_t i = 0; i < data.size(); i += 3) {
        // A lone byte 0x41 is padded to 41 00 00, giving indices 16, 16, 0, 0 and the text GG00.
        const uint8_t a = uint8_t(data[i]), b = uint8_t(data[i + 1]), c = uint8_t(data[i + 2]);
        out += kAlphabet[a >> 2];
        out += kAlphabet[((a & 3) << 4) | (b >> 4)];
        out += kAlphabet[((b & 15) << 2) | (c >> 6)];
        out += kAlphabet[c & 63];
    }
    return out;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace fuzzcamera
