// A loopback peer of tests/peers/ as a child process: started with python3, it prints
// "PORT <n>" once it listens and ends when its standard input closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PeerProcess
{
public:
    PeerProcess() = default;
    ~PeerProcess();
    PeerProcess(const PeerProcess &) = delete;
    PeerProcess &operator=(const PeerProcess &) = delete;

    // Starts tests/peers/<script> with the arguments; false when it did not report a port.
    bool start(const std::string &script, const std::vector<std::string> &arguments);
    uint16_t port() const { return port_; }
    void stop();

private:
    int pid_ = -1;
    int stdinFd_ = -1;
    uint16_t port_ = 0;
};

// A fresh temporary folder, removed with its files at the end of the test.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::vector<uint8_t> readBytes(const std::string &path);
void writeBytes(const std::string &path, const std::vector<uint8_t> &bytes);

// One HTTP request to a peer on 127.0.0.1; the reply body (empty when none arrived).
std::string httpRequest(uint16_t port, const std::string &method, const std::string &path,
                        const std::string &body = std::string());
