#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QPair>
#include <QUrl>
#include <QtGlobal>

#include <functional>

// One plain-HTTP/1.1 request on a connection of its own, waited for in a
// local event loop. The reply's body is handed on as it arrives, decoded
// (gzip or deflate) in bounded pieces, within a deadline counted from the
// request and a limit on the decoded bytes. The connection reads at most
// kReadBuffer bytes ahead, so memory does not grow with the size of a body
// and a server sending faster than the body is taken is slowed by TCP.
// Redirects are not followed.
namespace HttpExchange {

enum Outcome {
    Complete,   // a 2xx reply, its whole body taken
    TimedOut,   // the deadline passed first
    TooLarge,   // the decoded body grew past the limit
    Failed,     // no connection, transfer error, a body cut short or not decodable
    NotSuccess, // a status outside 2xx, a redirect included (its body is not read)
    SinkFailed, // the receiver refused a chunk
};

// Far above any JSON answer of the camera, update or gallery services.
constexpr qint64 kMaxJsonReply = 16 * 1024 * 1024;
// Bytes read ahead from the connection, and the largest decoded piece.
constexpr qint64 kReadBuffer = 64 * 1024;

struct Request
{
    QByteArray method = "POST";
    QUrl url; // http://host:port/path?query
    // Sent in this order after Host; Content-Length, Connection and, unless
    // given here, Accept-Encoding are added.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

// Receives each decoded piece of the body in order; false stops the transfer.
using Sink = std::function<bool(const QByteArray &chunk)>;

// maxBytes below 0: no limit on the size.
Outcome run(const Request &request, const QDeadlineTimer &deadline, qint64 maxBytes,
            const Sink &sink);

// The whole body, at most maxBytes, into *body.
Outcome fetch(const Request &request, const QDeadlineTimer &deadline, qint64 maxBytes,
              QByteArray *body);

// Parses a whole reply as it would come from a connection that then ends, in
// pieces of kReadBuffer bytes.
Outcome parseReply(const QByteArray &reply, qint64 maxBytes, const Sink &sink);

// Test seam: while set, run() sends nothing and parses the bytes this returns
// for the request as its reply. An empty function restores the network.
using ReplySource = std::function<QByteArray(const Request &request)>;
void setReplySourceForTesting(const ReplySource &source);

} // namespace HttpExchange
