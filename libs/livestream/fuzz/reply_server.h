// A camera on 127.0.0.1 for the fuzz targets: one thread accepts connections one after the
// other, reads each request (head and announced body, or up to the client's end) and writes
// the answer that the handler gives for it, then closes.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace fuzzcamera {

class ReplyServer
{
public:
    using Handler = std::function<std::string(const std::string &request)>;

    ReplyServer() = default;
    ~ReplyServer();
    ReplyServer(const ReplyServer &) = delete;
    ReplyServer &operator=(const ReplyServer &) = delete;

    // Listens on a free port of 127.0.0.1; false when that fails.
    bool start(Handler handler);
    uint16_t port() const { return port_; }
    // Every request gets these bytes from now on (a handler that ignores the request).
    void setReply(std::string reply);

private:
    void run();
    std::string answer(const std::string &request);

    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex lock_;
    Handler handler_;
    std::string reply_;
    bool fixed_ = false;
};

// The camera's text encoding of binary payloads (its 64 characters in the order
// "0-9A-Za-z+/", three bytes to four characters, the last group padded with zero bytes).
std::string cameraEncode(const std::string &bytes);

// A file's bytes; empty when it cannot be read.
std::string readFile(const std::string &path);

} // namespace fuzzcamera
