// RtpStreamReader: RTP headers, sequence gaps and senders, with datagrams built here byte by
// byte and sent over 127.0.0.1.

#include "StreamDecoder.h"
#include "media.h"
#include "rtpstreamreader.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A recipe for one RTP packet that build() turns into bytes. Tests fill it by position, as in {4,
// "padded", 0, -1, 3}, so the order of the fields matters to them.
struct Datagram
{
    uint16_t sequence;
    std::string payload;
    int csrc = 0;
    int extensionWords = -1; // -1: no extension
    // Counts the closing length byte too, so 3 means two zero bytes and then the byte 3; 0 leaves
    // the padding bit clear.
    int padding = 0;
};

std::string build(const Datagram &d)
{
    std::string bytes;
    // The top two bits hold RTP version 2 and the low four the number of CSRC entries: two sources
    // give 0x82, fifteen give 0x8f.
    uint8_t first = 0x80 | uint8_t(d.csrc & 0x0f);
    if (d.extensionWords >= 0)
        first |= 0x10;
    if (d.padding)
        first |= 0x20;
    bytes += char(first);
    bytes += char(96);
    bytes += char(d.sequence >> 8);
    bytes += char(d.sequence & 0xff);
    // The explicit length is needed because the literal holds zero bytes, at which the plain
    // constructor would stop. The SSRC is the same in each datagram, so two Senders differ by
    // their source port and not by this field.
    bytes += std::string("\x00\x00\x10\x00\x12\x34\x56\x78", 8); // timestamp, SSRC
    bytes += std::string(size_t(4 * d.csrc), 'C');
    // The length counts 32-bit words after the four-byte extension header. Zero words therefore
    // still add four bytes, which is why "no extension" has to be -1.
    if (d.extensionWords >= 0) {
        bytes += std::string("\xbe\xde", 2);
        bytes += char(d.extensionWords >> 8);
        bytes += char(d.extensionWords & 0xff);
        bytes += std::string(size_t(4 * d.extensionWords), 'E');
    }
    bytes += d.payload;
    if (d.padding) {
        bytes += std::string(size_t(d.padding - 1), '\0');
        bytes += char(d.padding);
    }
    return bytes;
}

// Owns one UDP socket aimed at the reader's port. A second Sender has a different source port,
// which is how a test plays a stranger.
class Sender
{
public:
    explicit Sender(int port) : fd(::socket(AF_INET, SOCK_DGRAM, 0))
    {
        target.sin_family = AF_INET;
        target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        target.sin_port = htons(uint16_t(port));
    }
    ~Sender() { ::close(fd); }
    void send(const std::string &bytes)
    {
        ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr *>(&target), sizeof(target));
    }

private:
    int fd;
    sockaddr_in target {};
};

// Gives each test a fresh reader on a port of its own. The order in SetUp is fixed: the port is
// known once init(0) has let the system choose one, and the Sender needs that number.
class RtpReader : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StreamDecoder::globalInit(); }

    void SetUp() override
    {
        ASSERT_TRUE(reader.init(0));
        reader.start();
        sender.reset(new Sender(reader.boundPort()));
    }

    // Everything the reader hands out until expected bytes came (or the time-out).
    std::string readBytes(size_t expected)
    {
        std::string bytes;
        // Each pass waits briefly and appends what came, so a payload may arrive in pieces. After
        // a time-out the string is short, and the caller's comparison fails instead of the test
        // hanging.
        media::waitUntil([&] {
            char buffer[65536];
            const int64_t count = reader.read(buffer, sizeof(buffer), 10);
            bytes.append(buffer, size_t(count));
            return bytes.size() >= expected;
        });
        return bytes;
    }

    RtpStreamReader reader;
    std::unique_ptr<Sender> sender;
};

TEST_F(RtpReader, SequenceGapsAreReportedAndNeverFilled)
{
    struct Case
    {
        std::vector<uint16_t> sequences;
        std::string lostMessage; // empty: no loss reported
        uint64_t gaps;
    };
    // The message names the last sequence before the gap and how many are missing, modulo 65536:
    // 101 to 104 misses 104 - 101 - 1 = 2. From 65535 to 0 is the ordinary next step, while 51 to
    // 49 gives -3, which wraps to 65533.
    const Case cases[] = {
        {{100, 101, 104}, "rtp packets lost: 101 2", 1},
        {{10, 20}, "rtp packets lost: 10 9", 1},
        {{65535, 0}, "", 0},
        {{50, 51, 49}, "rtp packets lost: 51 65533", 1}, // late: reported, kept in arrival order
        {{7, 8, 9}, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sequences.front());
        // The fixture's reader would carry the last sequence, gap count and sender from one case
        // into the next, so every case gets its own reader and Sender.
        RtpStreamReader own;
        ASSERT_TRUE(own.init(0));
        own.start();
        Sender to(own.boundPort());
        media::DebugCapture capture;
        std::string expected;
        for (size_t i = 0; i < c.sequences.size(); ++i) {
            // Payloads are 10 'A', 20 'B', 30 'C', so a lost, repeated or reordered one changes
            // the result.
            const std::string payload(10 * (i + 1), char('A' + i));
            to.send(build({c.sequences[i], payload}));
            expected += payload;
        }
        std::string bytes;
        media::waitUntil([&] {
            char buffer[4096];
            bytes.append(buffer, size_t(own.read(buffer, sizeof(buffer), 10)));
            return bytes.size() >= expected.size();
        });
        EXPECT_EQ(bytes, expected);
        // Counts gaps and not packets: 100, 101, 104 misses two packets but is one gap.
        EXPECT_EQ(own.lastGap().count, c.gaps);
        if (c.lostMessage.empty()) {
            EXPECT_FALSE(capture.contains("rtp packets lost:"));
        } else {
            EXPECT_TRUE(capture.contains(c.lostMessage));
        }
    }
}

TEST_F(RtpReader, GapOffsetIsWhereTheMissingBytesWouldHaveBeen)
{
    sender->send(build({100, std::string(10, 'a')}));
    sender->send(build({101, std::string(20, 'b')}));
    EXPECT_EQ(readBytes(30).size(), 30u);
    sender->send(build({104, std::string(5, 'c')}));
    EXPECT_EQ(readBytes(5), std::string(5, 'c'));
    // The offset counts payload bytes handed out before the gap, without headers: 10 + 20 = 30.
    EXPECT_EQ(reader.lastGap().offset, 30);
    EXPECT_EQ(reader.lastGap().count, 1u);
}

TEST_F(RtpReader, ACutIsAGapAfterTheBytesReadSoFar)
{
    sender->send(build({100, std::string(10, 'a')}));
    EXPECT_EQ(readBytes(10).size(), 10u);
    // The sequences 100 and 101 are consecutive, so the gap seen below can come from this call
    // alone; its offset is the 10 bytes already read.
    reader.markCut();
    sender->send(build({101, std::string(5, 'b')}));
    EXPECT_EQ(readBytes(5), std::string(5, 'b'));
    EXPECT_EQ(reader.lastGap().offset, 10);
    EXPECT_EQ(reader.lastGap().count, 1u);
}

TEST_F(RtpReader, HeaderShapesAreSkippedExactly)
{
    const Datagram shapes[] = {
        {1, "two-csrc", 2},      {2, "extension-2", 0, 2},    {3, "extension-0", 0, 0},
        {4, "padded", 0, -1, 3}, {5, "everything", 15, 5, 9},
    };
    std::string expected;
    for (const Datagram &d : shapes) {
        sender->send(build(d));
        expected += d.payload;
    }
    // Checks the builder itself, so that a reader passing below has really met these shapes: 12
    // fixed bytes plus two CSRC entries of 4 is 20, then 8 of payload.
    EXPECT_EQ(build(shapes[0]).size(), 20u + 8u);
    EXPECT_EQ(build(shapes[1]).size(), 12u + 4u + 8u + 11u);
    EXPECT_EQ(readBytes(expected.size()), expected);
}

TEST_F(RtpReader, MalformedDatagramsAndStrangersAreDropped)
{
    std::string padTooLong = build({11, "pp", 0, -1, 1});
    // The last byte is the padding count; 200 is more than the 15 bytes of the whole datagram.
    padTooLong.back() = char(200);
    std::string extensionBeyond = build({12, "", 0, 0});
    // Byte 14 is the high byte of the extension length, after 12 header and 2 profile bytes. It
    // now announces 0x7f00 words in a datagram of 16 bytes.
    extensionBeyond[14] = char(0x7f);
    std::string version1 = build({13, "v1"});
    version1[0] = char(0x40);
    const std::string bad[] = {
        std::string("\x80\x60\x00\x0a", 4), // shorter than the fixed header
        build({10, ""}).substr(0, 12) + "xy", // announces nothing wrong: kept below
        std::string("\x8f\x60\x00\x0a", 4) + std::string(20, 'z'), // 15 sources announced, 20 bytes
        padTooLong,
        extensionBeyond,
        version1,
        std::string(5000, '\x80'), // longer than a receive buffer
    };
    sender->send(build({1, "first"}));
    // Reading this back first makes sure the reader has met the fixture's sender before the
    // stranger writes.
    ASSERT_EQ(readBytes(5), "first");
    {
        Sender stranger(reader.boundPort());
        stranger.send(build({2, "stranger"}));
    }
    for (size_t i = 0; i < sizeof(bad) / sizeof(bad[0]); ++i)
        sender->send(bad[i]);
    sender->send(build({20, "last"}));
    // The valid "xy" datagram among the bad ones proves that the reader goes on after a drop. A
    // payload leaking from another would show up before "last".
    EXPECT_EQ(readBytes(6), "xylast");
}

TEST_F(RtpReader, StopEndsAWaitingRead)
{
    reader.stop();
    char buffer[16];
    // The stop comes before the read, which must return 0; the long wait would hold up the test if
    // the read ignored the stop.
    EXPECT_EQ(reader.read(buffer, sizeof(buffer), 60000), 0);
}

} // namespace
