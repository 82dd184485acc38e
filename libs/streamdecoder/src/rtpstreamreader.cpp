/*
 * Receives RTP datagrams over UDP on a pool thread, strips their headers and joins the payloads
 * into one byte stream for read. init has to open the socket before start, which otherwise does
 * nothing; stop ends the receiving loop and wakes a waiting read. bufferLock guards the buffer,
 * the delivered byte count and the gap, while sender and sequence state are used by the receiving
 * thread alone. Gaps are offsets in the delivered stream, so a consumer can tell which data lies
 * behind one.
 */
#include "rtpstreamreader.h"

#include "decoderimplbase.h"

#include <QDebug>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

constexpr int kReceiveBufferBytes = 4194304;
constexpr int kDatagramBytes = 4096;
constexpr int kPollMilliseconds = 10;

std::string senderKey(const sockaddr_storage &address)
{
    if (address.ss_family != AF_INET)
        return std::string();
    const auto *in = reinterpret_cast<const sockaddr_in *>(&address);
    char text[INET_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text));
    return std::string(text) + ":" + std::to_string(ntohs(in->sin_port));
}

} // namespace

RtpStreamReader::RtpStreamReader() = default;

RtpStreamReader::~RtpStreamReader()
{
    stop();
    // The loop polls the socket, so the descriptor may be closed only after the loop has returned.
    loop.waitForFinished();
    if (socketFd >= 0)
        ::close(socketFd);
}

bool RtpStreamReader::init(int requestedPort)
{
    // The check keeps the 16-bit conversion below from wrapping: 65537 would become port 1.
    if (requestedPort < 0 || requestedPort > 65535) {
        qDebug() << "RtpStreamReader::socket bind error.";
        return false;
    }
    socketFd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (socketFd < 0) {
        qDebug() << "RtpStreamReader::socket initialization failed.";
        return false;
    }
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(uint16_t(requestedPort));
    if (::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        qDebug() << "RtpStreamReader::socket bind error.";
        ::close(socketFd);
        // With -1, start does nothing and the destructor does not close the descriptor a second
        // time.
        socketFd = -1;
        return false;
    }
    const int size = kReceiveBufferBytes;
    const int result = ::setsockopt(socketFd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
    if (result != 0) {
        qDebug() << "RtpStreamReader::socket initialization failed:" << result;
        ::close(socketFd);
        socketFd = -1;
        return false;
    }
    // For port 0 the system picks a free port, so the real number is asked back from the socket.
    socklen_t length = sizeof(address);
    ::getsockname(socketFd, reinterpret_cast<sockaddr *>(&address), &length);
    port = ntohs(address.sin_port);
    return true;
}

void RtpStreamReader::start()
{
    // The socket is tested first, so running stays false without one and read returns at once. The
    // exchange turns a second start into a no-op while the loop runs.
    if (socketFd < 0 || running.exchange(true))
        return;
    QThreadPool *pool = decoderThreadPool ? decoderThreadPool : QThreadPool::globalInstance();
    loop = QtConcurrent::run(pool, [this] { readDatagrams(); });
}

void RtpStreamReader::stop()
{
    {
        // Changing the flag under the lock keeps a reader from testing it, missing the
        // notification and then sleeping out its whole time-out.
        std::lock_guard<std::mutex> guard(bufferLock);
        running.store(false);
    }
    dataReady.notify_all();
}

void RtpStreamReader::readDatagrams()
{
    qDebug() << "RtpStreamReader::start read datagram";
    std::vector<uint8_t> datagram(kDatagramBytes);
    while (running.load()) {
        // The short poll lets the loop see a stop within about 10 ms even when nothing arrives.
        pollfd waiting {socketFd, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMilliseconds) <= 0)
            continue;
        sockaddr_storage from {};
        socklen_t fromLength = sizeof(from);
        // MSG_TRUNC returns the real length of the datagram: one of 5000 bytes exceeds the 4096
        // available and is skipped instead of being passed on cut.
        const ssize_t size = ::recvfrom(socketFd, datagram.data(), datagram.size(), MSG_TRUNC,
                                        reinterpret_cast<sockaddr *>(&from), &fromLength);
        if (size <= 0 || size > ssize_t(datagram.size()))
            continue; // an error, or a datagram longer than the buffer: lost
        // Only the first sender is listened to.
        const std::string key = senderKey(from);
        if (!haveSender) {
            haveSender = true;
            sender = key;
        } else if (key != sender) {
            continue;
        }
        acceptDatagram(datagram.data(), size);
    }
    qDebug() << "read datagram finished";
}

void RtpStreamReader::acceptDatagram(const uint8_t *data, int64_t size)
{
    // Fixed header, contributing sources, optional extension, optional padding; every length
    // is checked against the datagram before it is used.
    if (size < 12 || (data[0] >> 6) != 2)
        return;
    // The low four bits count contributing sources of 4 bytes each; two of them make the header 12
    // + 8 = 20 bytes.
    int64_t header = 12 + 4 * int64_t(data[0] & 0x0f);
    if (size < header)
        return;
    if (data[0] & 0x10) {
        if (size < header + 4)
            return;
        // The length field counts 32-bit words without the extension's own 4-byte head, so a value
        // of 3 adds 4 + 12 = 16 bytes.
        const int64_t words = (int64_t(data[header + 2]) << 8) | data[header + 3];
        header += 4 + 4 * words;
        if (size < header)
            return;
    }
    int64_t end = size;
    if (data[0] & 0x20) {
        // The last byte gives the padding length with itself included, so 0 is invalid.
        const int64_t padding = data[size - 1];
        if (padding == 0 || header + padding > size)
            return;
        end -= padding;
    }

    const uint16_t sequence = uint16_t((data[2] << 8) | data[3]);
    // The 16-bit arithmetic wraps, so 0 after 65535 is no gap, while 13 after 10 reports 2
    // missing.
    if (haveSequence && sequence != uint16_t(lastSequence + 1)) {
        const int missing = uint16_t(sequence - lastSequence - 1);
        qDebug() << "rtp packets lost:" << lastSequence << missing;
        // Nothing is invented for the lost bytes: the decoder resyncs after the gap.
        std::lock_guard<std::mutex> guard(bufferLock);
        // The gap lies where the next payload will begin: with 1000 bytes delivered and 200
        // buffered, at 1200. A read in between moves bytes from one term to the other and leaves
        // the sum unchanged.
        markGap(deliveredBytes + int64_t(buffer.size()));
    }
    haveSequence = true;
    lastSequence = sequence;
    append(data + header, end - header);
}

// The caller must hold bufferLock. Only the latest offset is kept; the rising count tells the
// consumer that a new gap has come.
void RtpStreamReader::markGap(int64_t offset)
{
    gap.offset = offset;
    ++gap.count;
}

void RtpStreamReader::append(const uint8_t *data, int64_t size)
{
    {
        std::lock_guard<std::mutex> guard(bufferLock);
        buffer.insert(buffer.end(), data, data + size);
        if (int64_t(buffer.size()) > maxBufferedBytes) {
            // The consumer fell behind: the oldest tenth goes, and the stream has a gap here.
            const int64_t dropped = std::min<int64_t>(maxBufferedBytes / 10, int64_t(buffer.size()));
            buffer.erase(buffer.begin(), buffer.begin() + dropped);
            // Dropped bytes are not added to deliveredBytes, so the next byte read has exactly
            // this offset.
            markGap(deliveredBytes);
        }
    }
    dataReady.notify_all();
}

// Returns 0 on a time-out or when stopped with nothing buffered. Bytes left at a stop can still be
// read, and those beyond maximum stay for the next call.
int64_t RtpStreamReader::read(char *data, int64_t maximum, int waitMilliseconds)
{
    std::unique_lock<std::mutex> guard(bufferLock);
    dataReady.wait_for(guard, std::chrono::milliseconds(waitMilliseconds),
                       [this] { return !buffer.empty() || !running.load(); });
    const int64_t count = std::min<int64_t>(maximum, int64_t(buffer.size()));
    if (count <= 0)
        return 0;
    std::copy(buffer.begin(), buffer.begin() + count, data);
    buffer.erase(buffer.begin(), buffer.begin() + count);
    deliveredBytes += count;
    return count;
}

RtpStreamReader::Gap RtpStreamReader::lastGap() const
{
    std::lock_guard<std::mutex> guard(bufferLock);
    return gap;
}

void RtpStreamReader::markCut()
{
    std::lock_guard<std::mutex> guard(bufferLock);
    // The gap is set before the bytes still buffered, so the next byte read already counts as
    // behind it.
    markGap(deliveredBytes);
}
