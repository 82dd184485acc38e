// The reply parsing of the HTTP exchange on raw replies: framing by length, in
// chunks and up to the end of the connection, gzip and deflate bodies (packed
// here by zlib itself), statuses, and the limits.

#include "Common/Net/httpexchange.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <zlib.h>

namespace {

// zlib (windowBits 15) or gzip (31) packing of body.
QByteArray packed(const QByteArray &body, int windowBits)
{
    // The braces zero the structure, so zalloc, zfree and opaque are null when deflateInit2 reads
    // them and zlib falls back to its own allocator.
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // deflateBound is asked only after deflateInit2, since the bound depends on the stream's
    // settings and wrapper. With that much room, one deflate call with Z_FINISH can take the whole
    // body, so no output loop is needed.
    QByteArray out(static_cast<int>(deflateBound(&stream, static_cast<uLong>(body.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.constData()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // avail_out now holds the unused room, so the difference is the packed length.
    out.resize(out.size() - static_cast<int>(stream.avail_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// The head must already end in CRLF, because the length header is appended straight to it. The
// length counts the bytes as sent, so for a packed body it is the packed size, not the decoded
// one.
QByteArray withLength(const QByteArray &head, const QByteArray &body)
{
    return head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A limit of -1 means no bound: the 300000-byte gzip case completes with it.
struct Case
{
    const char *what;
    QByteArray reply;
    qint64 limit;
    HttpExchange::Outcome outcome;
    QByteArray body; // what reached the sink, for a complete reply
};

} // namespace

TEST(HttpExchangeReplies, FramingEncodingStatusAndLimits)
{
    const QByteArray json = R"({"retmsg":"success","message":{"device_name":"QN-YR507"}})";
    QByteArray big(300000, 'a'); // several read-ahead pieces
    big[7] = 'b';
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    // The JSON text is 57 bytes. The chunked case splits it into 5 and 52 bytes, the second size
    // written as hex 34 with an extension behind it. The short cases promise more than they send:
    // a length of 100, or a chunk of hex 40, which is 64. The gzip case with limit 100000 shows
    // that decoded bytes count, as its 300000 equal letters but one pack far below that.
    const Case cases[] = {
        {"by length", withLength(ok, json), -1, HttpExchange::Complete, json},
        {"empty body", withLength(ok, QByteArray()), -1, HttpExchange::Complete, QByteArray()},
        {"up to the end of the connection", ok + "\r\n" + json, -1, HttpExchange::Complete, json},
        {"in chunks",
         ok + "Transfer-Encoding: chunked\r\n\r\n5\r\n{\"ret\r\n" + QByteArray::number(json.size() - 5, 16)
             + ";ext=1\r\n" + json.mid(5) + "\r\n0\r\nX-Trailer: 1\r\n\r\n",
         -1, HttpExchange::Complete, json},
        {"gzip", withLength(ok + "Content-Encoding: gzip\r\n", packed(big, 31)), -1,
         HttpExchange::Complete, big},
        {"deflate", withLength(ok + "Content-Encoding: deflate\r\n", packed(json, 15)), -1,
         HttpExchange::Complete, json},
        {"an interim reply first", "HTTP/1.1 100 Continue\r\n\r\n" + withLength(ok, json), -1,
         HttpExchange::Complete, json},
        {"exactly the limit", withLength(ok, json), json.size(), HttpExchange::Complete, json},
        {"one byte over the limit", withLength(ok, json), json.size() - 1, HttpExchange::TooLarge, {}},
        {"decoded bytes over the limit", withLength(ok + "Content-Encoding: gzip\r\n", packed(big, 31)),
         100000, HttpExchange::TooLarge, {}},
        {"a redirect", withLength("HTTP/1.1 302 Found\r\nLocation: /x\r\n", json), -1,
         HttpExchange::NotSuccess, {}},
        {"an error status", withLength("HTTP/1.1 500 Internal\r\n", json), -1, HttpExchange::NotSuccess,
         {}},
        {"a body cut short", ok + "Content-Length: 100\r\n\r\n" + json, -1, HttpExchange::Failed, {}},
        {"a chunk cut short", ok + "Transfer-Encoding: chunked\r\n\r\n40\r\n" + json, -1,
         HttpExchange::Failed, {}},
        {"a bad chunk size", ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", -1, HttpExchange::Failed,
         {}},
        {"a gzip body cut short",
         withLength(ok + "Content-Encoding: gzip\r\n", packed(big, 31).left(40)), -1,
         HttpExchange::Failed, {}},
        {"an unknown encoding", withLength(ok + "Content-Encoding: br\r\n", json), -1,
         HttpExchange::Failed, {}},
        {"two encodings",
         withLength(ok + "Content-Encoding: gzip\r\nContent-Encoding: gzip\r\n", packed(json, 31)), -1,
         HttpExchange::Failed, {}},
        {"a bad length", ok + "Content-Length: -3\r\n\r\n", -1, HttpExchange::Failed, {}},
        {"no status line", "HTTX 200\r\n\r\n" + json, -1, HttpExchange::Failed, {}},
        {"headers without end", ok + QByteArray(70000, 'h'), -1, HttpExchange::Failed, {}},
        {"nothing", QByteArray(), -1, HttpExchange::Failed, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray received;
        const HttpExchange::Outcome outcome =
            HttpExchange::parseReply(c.reply, c.limit, [&](const QByteArray &piece) {
                // This holds for decoded bodies too: a small gzip reply that unpacks to 300000
                // bytes must reach the sink in bounded pieces, not in one block.
                EXPECT_LE(piece.size(), HttpExchange::kReadBuffer);
                received += piece;
                return true;
            });
        EXPECT_EQ(outcome, c.outcome);
        // For the other outcomes the received bytes are not compared, as the sink may have been
        // given a part before the failure showed.
        if (c.outcome == HttpExchange::Complete) {
            EXPECT_EQ(received, c.body);
        }
    }

    // A receiver that refuses stops the transfer.
    EXPECT_EQ(HttpExchange::parseReply(withLength(ok, json), -1, [](const QByteArray &) { return false; }),
              HttpExchange::SinkFailed);
}
