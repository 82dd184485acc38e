/*
 * Runs the Python peers the tests talk to, with small file and HTTP helpers beside them. A child
 * is joined by two pipes: the parent reads one line with the port from its standard output, then
 * keeps just the write end of its standard input. Closing that end tells the child to finish, and
 * waitpid collects it. Files and HTTP replies are held whole in memory.
 */
#include "peer_process.h"

#include "tcp_exchange.h"

#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

PeerProcess::~PeerProcess() { stop(); }

bool PeerProcess::start(const std::string &script, const std::vector<std::string> &arguments)
{
    int in[2], out[2];
    // Close-on-exec, so that a peer started later does not hold this one's standard input.
    if (::pipe2(in, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return false;
    }
    const std::string path = std::string(LIVESTREAM_PEERS_DIR) + "/" + script;
    std::vector<std::string> argv = {LIVESTREAM_PYTHON, path};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // execv needs mutable pointers ended by a null; they point into the strings of argv, so argv
    // must not change from here on.
    std::vector<char *> args;
    for (std::string &a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);

    const pid_t pid = ::fork();
    // dup2 leaves descriptors 0 and 1 without close-on-exec, so these two ends survive execv.
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    if (pid < 0) {
        ::close(in[1]);
        ::close(out[0]);
        return false;
    }
    pid_ = pid;
    stdinFd_ = in[1];
    std::string line;
    char c;
    // Blocks until a full line or end of file. The parent's copy of out[1] is closed by now, so a
    // child that exits early ends the loop instead of hanging it.
    while (::read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(out[0]);
    if (line.rfind("PORT ", 0) != 0) {
        stop();
        return false;
    }
    port_ = uint16_t(std::atoi(line.c_str() + 5));
    return port_ != 0;
}

void PeerProcess::stop()
{
    // The close has to come before waitpid: the peer runs until its input ends, so waiting first
    // would block forever.
    if (stdinFd_ >= 0) {
        ::close(stdinFd_);
        stdinFd_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
}

TempDir::TempDir()
{
    char pattern[] = "/tmp/livestream-test-XXXXXX";
    const char *made = ::mkdtemp(pattern);
    path_ = made ? made : "";
}

TempDir::~TempDir()
{
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::error_code error;
    if (!path_.empty())
        std::filesystem::remove_all(path_, error);
}

std::vector<uint8_t> readBytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string &path, const std::vector<uint8_t> &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

std::string httpRequest(uint16_t port, const std::string &method, const std::string &path, const std::string &body)
{
    const std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                "application/json\r\nContent-Length: " + std::to_string(body.size())
                                + "\r\nConnection: close\r\n\r\n" + body;
    livestream::ExchangeLimits limits;
    limits.replyLimit = 64u << 20;
    limits.shutdownAfterSend = false;
    std::vector<uint8_t> reply;
    if (livestream::tcpExchange("127.0.0.1", port, request, limits, reply) != livestream::ExchangeStatus::Replied)
        return std::string();
    const std::string text(reply.begin(), reply.end());
    const size_t at = text.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : text.substr(at + 4);
}
