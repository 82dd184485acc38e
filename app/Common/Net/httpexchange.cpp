/*
 * Makes one plain HTTP/1.1 request on a new TCP connection and hands the decoded body to a sink
 * piece by piece, while the caller waits in a local event loop. run feeds what the socket delivers
 * to a ReplyParser, which walks through head, body or chunks, passes body bytes through the
 * Decoder and gives the result to the sink. The first outcome set on the parser stands, whether it
 * comes from the data, a socket error, the timer or the sink. parseReply takes the same path for a
 * reply already in memory, and fetch is run with a sink that collects the body.
 */
#include "Common/Net/httpexchange.h"

#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QTimer>

#include <zlib.h>

#include <limits>

namespace HttpExchange {

namespace {

// A status line and headers, and a chunk-size or trailer line, are never longer.
constexpr int kMaxHeadBytes = 64 * 1024;
constexpr int kMaxLineBytes = 1024;

using Piece = std::function<bool(const QByteArray &)>;

// Content-Encoding of the body: none, or gzip / deflate through zlib.
class Decoder
{
public:
    ~Decoder()
    {
        if (m_zlib)
            inflateEnd(&m_stream);
    }

    // One Content-Encoding header at most: a second one is refused.
    bool start(const QByteArray &encoding)
    {
        if (m_started)
            return false;
        m_started = true;
        const QByteArray name = encoding.trimmed().toLower();
        if (name.isEmpty() || name == "identity")
            return true;
        if (name != "gzip" && name != "x-gzip" && name != "deflate")
            return false;
        // 15 + 32: a zlib or a gzip header, found out from the data.
        m_zlib = inflateInit2(&m_stream, 15 + 32) == Z_OK;
        return m_zlib;
    }

    // Decodes the bytes and hands the result on in pieces of at most kReadBuffer
    // bytes; false on bad data or when out refuses a piece.
    bool feed(const char *data, qint64 size, const Piece &out)
    {
        if (!m_zlib)
            return size == 0 || out(QByteArray(data, static_cast<int>(size)));
        if (m_ended)
            return true; // anything after the compressed stream is dropped
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        m_stream.avail_in = static_cast<uInt>(size);
        QByteArray piece;
        // One input can decode to many times its size, so it is drained in rounds: a completely
        // filled piece means that zlib may hold more.
        for (;;) {
            piece.resize(static_cast<int>(kReadBuffer));
            // data() detaches the array if a sink kept a copy of the previous piece, so decoding
            // does not overwrite it.
            m_stream.next_out = reinterpret_cast<Bytef *>(piece.data());
            m_stream.avail_out = static_cast<uInt>(piece.size());
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            // avail_out is the room left: of 100 bytes offered with 30 left, the piece keeps 70.
            piece.resize(piece.size() - static_cast<int>(m_stream.avail_out));
            if (!piece.isEmpty() && !out(piece))
                return false;
            if (result == Z_STREAM_END) {
                m_ended = true;
                return true;
            }
            // Z_BUF_ERROR only means that zlib could make no progress with what it has, so the
            // stream goes on with the next call.
            if (result != Z_OK && result != Z_BUF_ERROR)
                return false;
            // Everything taken and nothing more waiting inside zlib.
            if (result == Z_BUF_ERROR || (m_stream.avail_in == 0 && m_stream.avail_out != 0))
                return true;
        }
    }

    // A compressed body counts as finished only once zlib saw the end of its stream, so a
    // truncated one is not taken for complete.
    bool finished() const { return !m_zlib || m_ended; }

private:
    z_stream m_stream{};
    bool m_started = false;
    bool m_zlib = false;
    bool m_ended = false;
};

// The reply, parsed as the bytes come: status line and headers, then the body
// by Content-Length, in chunks, or up to the end of the connection.
class ReplyParser
{
public:
    ReplyParser(qint64 maxBytes, const Sink &sink)
        : m_maxBytes(maxBytes)
        , m_sink(sink)
    {
    }

    bool done() const { return m_done; }
    Outcome outcome() const { return m_outcome; }

    // Later calls change nothing, so an outcome such as TooLarge survives the Failed that follows
    // when the refused piece travels back through feed.
    void finish(Outcome outcome)
    {
        if (m_done)
            return;
        m_done = true;
        m_outcome = outcome;
    }

    void take(const QByteArray &bytes)
    {
        m_pending.append(bytes);
        while (!m_done && step()) {
        }
    }

    // The connection ended: complete only for a body that runs to its end.
    void endOfStream()
    {
        // A negative m_length in the Body phase means that neither a length nor chunks were given,
        // so the close is the proper end. In other phases bytes are lacking and the reply fails;
        // after endBody the call below has no effect.
        if (m_phase == Phase::Body && m_length < 0)
            endBody();
        finish(Failed);
    }

private:
    // Head leads to Body or ChunkSize. Chunks cycle through ChunkSize, ChunkData and ChunkEnd
    // until a size of 0 leads to Trailer.
    enum class Phase { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };

    // One step of parsing; false when more bytes are needed.
    bool step()
    {
        switch (m_phase) {
        case Phase::Head:
            return readHead();
        case Phase::Body:
        case Phase::ChunkData:
            return readData();
        case Phase::ChunkSize: {
            QByteArray line;
            if (!takeLine(&line))
                return false;
            const int extension = line.indexOf(';');
            bool ok = false;
            // The size is hexadecimal and may carry an extension: "1a;x=1" gives 26.
            const qint64 size = (extension < 0 ? line : line.left(extension)).trimmed().toLongLong(&ok, 16);
            if (!ok || size < 0) {
                finish(Failed);
                return false;
            }
            m_length = size;
            m_phase = size == 0 ? Phase::Trailer : Phase::ChunkData;
            return true;
        }
        case Phase::ChunkEnd:
            // The CRLF after a chunk's data is not counted in its size and may arrive split over
            // two reads, so both bytes are awaited before the check.
            if (m_pending.size() < 2)
                return false;
            if (!m_pending.startsWith("\r\n")) {
                finish(Failed);
                return false;
            }
            m_pending.remove(0, 2);
            m_phase = Phase::ChunkSize;
            return true;
        case Phase::Trailer: {
            QByteArray line;
            if (!takeLine(&line))
                return false;
            if (line.isEmpty())
                endBody();
            return true;
        }
        }
        return false;
    }

    bool takeLine(QByteArray *line)
    {
        const int end = m_pending.indexOf("\r\n");
        if (end < 0) {
            if (m_pending.size() > kMaxLineBytes)
                finish(Failed);
            return false;
        }
        *line = m_pending.left(end);
        m_pending.remove(0, end + 2);
        return true;
    }

    bool readHead()
    {
        const int end = m_pending.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_pending.size() > kMaxHeadBytes)
                finish(Failed);
            return false;
        }
        const QList<QByteArray> lines = m_pending.left(end).split('\n');
        m_pending.remove(0, end + 4);
        const QByteArray statusLine = lines.first().trimmed();
        bool ok = false;
        // In "HTTP/1.1 200 OK" the code stands at offset 9 and is three long, hence the least size
        // of 12.
        const int status = statusLine.mid(9, 3).toInt(&ok);
        if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || !ok) {
            finish(Failed);
            return false;
        }
        if (status >= 100 && status < 200)
            return true; // an interim reply; the real one follows
        if (status < 200 || status >= 300) {
            finish(NotSuccess);
            return false;
        }
        bool chunked = false;
        bool hasLength = false;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray &line = lines.at(i);
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "transfer-encoding") {
                chunked = value.toLower().contains("chunked");
            } else if (name == "content-length") {
                m_length = value.toLongLong(&ok);
                if (!ok || m_length < 0) {
                    finish(Failed);
                    return false;
                }
                hasLength = true;
            } else if (name == "content-encoding" && !m_decoder.start(value)) {
                finish(Failed);
                return false;
            }
        }
        // Chunked framing wins over a Content-Length, whose value is overwritten by the first
        // chunk size.
        if (chunked) {
            m_phase = Phase::ChunkSize;
        } else {
            m_phase = Phase::Body;
            if (!hasLength)
                m_length = -1; // up to the end of the connection
            else if (m_length == 0)
                endBody();
        }
        return true;
    }

    // Body bytes of a known length (m_length >= 0) or up to the end.
    bool readData()
    {
        if (m_pending.isEmpty())
            return false;
        // Takes no more than the current chunk or body: with 5 bytes left and 8 pending, 5 are
        // decoded and 3 stay for the next phase.
        const qint64 n = m_length < 0 ? m_pending.size() : qMin<qint64>(m_length, m_pending.size());
        const Piece out = [this](const QByteArray &piece) { return deliver(piece); };
        if (!m_decoder.feed(m_pending.constData(), n, out)) {
            finish(Failed); // a refused piece has already set its outcome
            return false;
        }
        m_pending.remove(0, static_cast<int>(n));
        if (m_length >= 0) {
            m_length -= n;
            if (m_length == 0) {
                if (m_phase == Phase::ChunkData)
                    m_phase = Phase::ChunkEnd;
                else
                    endBody();
            }
        }
        return true;
    }

    bool deliver(const QByteArray &piece)
    {
        // Counts decoded bytes, so a small compressed reply cannot bring the sink more than the
        // limit; with a limit of 10, pieces of 6 and 5 end as TooLarge and the second is not
        // passed on. A negative limit means none.
        m_received += piece.size();
        if (m_maxBytes >= 0 && m_received > m_maxBytes) {
            finish(TooLarge);
            return false;
        }
        if (!m_sink(piece)) {
            finish(SinkFailed);
            return false;
        }
        return true;
    }

    void endBody() { finish(m_decoder.finished() ? Complete : Failed); }

    const qint64 m_maxBytes;
    // Only a reference: the sink must outlive the parser.
    const Sink &m_sink;
    Phase m_phase = Phase::Head;
    QByteArray m_pending;
    qint64 m_length = -1;
    qint64 m_received = 0;
    Decoder m_decoder;
    bool m_done = false;
    Outcome m_outcome = Failed;
};

QByteArray requestBytes(const Request &request)
{
    const QUrl &url = request.url;
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // QUrl gives an IPv6 host without its brackets, which the Host header needs to tell the
    // address from the port.
    if (host.contains(':'))
        host = '[' + host + ']';
    QByteArray bytes = request.method + ' ' + target + " HTTP/1.1\r\nHost: " + host + ':'
                       + QByteArray::number(url.port(80)) + "\r\n";
    bool encodingGiven = false;
    for (const QPair<QByteArray, QByteArray> &header : request.headers) {
        bytes += header.first + ": " + header.second + "\r\n";
        encodingGiven = encodingGiven || header.first.toLower() == "accept-encoding";
    }
    if (!encodingGiven)
        bytes += "Accept-Encoding: gzip, deflate\r\n";
    bytes += "Content-Length: " + QByteArray::number(request.body.size())
             + "\r\nConnection: close\r\n\r\n" + request.body;
    return bytes;
}

QMutex s_sourceMutex;
ReplySource s_replySource;

} // namespace

Outcome parseReply(const QByteArray &reply, qint64 maxBytes, const Sink &sink)
{
    ReplyParser parser(maxBytes, sink);
    // Cut to pieces of kReadBuffer, the most that run reads at a time; endOfStream then plays the
    // closing of the connection.
    for (int at = 0; at < reply.size() && !parser.done(); at += static_cast<int>(kReadBuffer))
        parser.take(reply.mid(at, static_cast<int>(kReadBuffer)));
    parser.endOfStream();
    return parser.outcome();
}

void setReplySourceForTesting(const ReplySource &source)
{
    QMutexLocker lock(&s_sourceMutex);
    s_replySource = source;
}

Outcome run(const Request &request, const QDeadlineTimer &deadline, qint64 maxBytes,
            const Sink &sink)
{
    const QUrl &url = request.url;
    if (url.scheme() != QLatin1String("http") || url.host().isEmpty() || !url.isValid())
        return Failed;
    // Copied under the lock and called outside it, so a slow source does not hold the mutex and
    // may itself set another one.
    ReplySource source;
    {
        QMutexLocker lock(&s_sourceMutex);
        source = s_replySource;
    }
    if (source)
        return parseReply(source(request), maxBytes, sink);
    ReplyParser parser(maxBytes, sink);
    QTcpSocket socket;
    socket.setReadBufferSize(kReadBuffer);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);

    auto readAvailable = [&]() {
        while (!parser.done() && socket.bytesAvailable() > 0) {
            // The timer cannot fire while this loop runs, so a sink that takes long is caught
            // here.
            if (deadline.hasExpired()) {
                parser.finish(TimedOut);
                break;
            }
            parser.take(socket.read(kReadBuffer));
        }
    };
    QObject::connect(&socket, &QTcpSocket::connected, &loop,
                     [&]() { socket.write(requestBytes(request)); });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&]() {
        readAvailable();
        if (parser.done())
            loop.quit();
    });
    // The last bytes may arrive together with the close, so they are read before the parser judges
    // the end.
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, [&]() {
        readAvailable();
        parser.endOfStream();
        loop.quit();
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop,
                     [&](QAbstractSocket::SocketError error) {
                         // The end of the connection is judged when it is complete.
                         if (error == QAbstractSocket::RemoteHostClosedError)
                             return;
                         parser.finish(Failed);
                         loop.quit();
                     });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&]() {
        parser.finish(TimedOut);
        loop.quit();
    });

    // remainingTime() is -1 for a deadline that never expires, which becomes the longest interval
    // the timer takes; an expired one gives 0 and fires once the loop runs.
    const qint64 remaining = deadline.remainingTime();
    timer.start(remaining < 0 ? std::numeric_limits<int>::max()
                              : static_cast<int>(qMin<qint64>(remaining, std::numeric_limits<int>::max())));
    socket.connectToHost(url.host(), static_cast<quint16>(url.port(80)));
    // connectToHost may fail at once, and a quit() before exec() would be lost, so the loop is not
    // entered then.
    if (!parser.done())
        loop.exec();
    timer.stop();
    // QObject::disconnect() takes off the handlers and does not touch the connection; abort() then
    // closes it without calling them.
    socket.disconnect();
    socket.abort();
    return parser.outcome();
}

Outcome fetch(const Request &request, const QDeadlineTimer &deadline, qint64 maxBytes,
              QByteArray *body)
{
    // Pieces are appended as they come, so after an outcome other than Complete the body may hold
    // just its beginning.
    body->clear();
    return run(request, deadline, maxBytes, [body](const QByteArray &chunk) {
        body->append(chunk);
        return true;
    });
}

} // namespace HttpExchange
