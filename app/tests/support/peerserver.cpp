/*
 * Runs a Python HTTP peer as a child process and steers it over its own port. start() hands the
 * peer the file folder and the application id, then learns the port from its standard output;
 * url() and the control calls build on that port, so start() must succeed first. Control calls
 * post to paths under /_peer/ and block until the answer is in, so a setting is acknowledged
 * before the test goes on. requests() turns the peer's JSON record into PeerRequest values, whose
 * methods look up headers and decode form bodies.
 */
#include "peerserver.h"

#include "Common/Net/httpinterface.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <openssl/sha.h>

#include <memory>

#ifndef FERVISTA_PYTHON
#error "FERVISTA_PYTHON must name the Python interpreter"
#endif
#ifndef FERVISTA_PEER_SCRIPT
#error "FERVISTA_PEER_SCRIPT must name the loopback peer"
#endif

QByteArray PeerRequest::header(const QByteArray &name) const
{
    for (const auto &pair : headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    }
    return QByteArray();
}

bool PeerRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &pair : headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<QPair<QString, QString>> PeerRequest::formFields() const
{
    // Form decoding: "+" is a space, then percent escapes.
    QList<QPair<QString, QString>> fields;
    // Splitting an empty body would still give one empty part, and so a field with an empty name.
    if (body.isEmpty())
        return fields;
    // Splitting comes before decoding, so an escaped separator stays in its value: "a=1+2&b=x%26y"
    // gives ("a", "1 2") and ("b", "x&y"). Only the first "=" divides a part; a part without one
    // is a name with an empty value.
    for (QByteArray part : body.split('&')) {
        part.replace('+', ' ');
        const int equals = part.indexOf('=');
        const QByteArray key = equals < 0 ? part : part.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : part.mid(equals + 1);
        fields.append({QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                       QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return fields;
}

PeerServer::PeerServer() = default;

PeerServer::~PeerServer()
{
    stop();
}

bool PeerServer::start()
{
    if (!m_files.isValid())
        return false;
    m_process.setProgram(QStringLiteral(FERVISTA_PYTHON));
    m_process.setArguments({QStringLiteral(FERVISTA_PEER_SCRIPT), QStringLiteral("--files"),
                            m_files.path(), QStringLiteral("--app-id"),
                            HttpInterface::applicationId()});
    // The peer's error output goes to the test's own, so standard output carries the port line
    // alone.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(10000))
        return false;
    // The peer prints its port once it accepts connections.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(20000))
            return false;
    }
    const QByteArray line = m_process.readLine().trimmed();
    // "PORT 8123" gives 8123. Zero, text or a number above 65535 is refused before the cast to 16
    // bits could cut it short.
    if (!line.startsWith("PORT "))
        return false;
    bool ok = false;
    const uint port = line.mid(5).toUInt(&ok);
    if (!ok || port == 0 || port > 65535)
        return false;
    m_port = static_cast<quint16>(port);
    return true;
}

void PeerServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    m_process.kill();
    // Waits for the process to end, so that in the destructor it is gone before m_files removes
    // the folder it serves.
    m_process.waitForFinished(10000);
}

QString PeerServer::url(const QString &path) const
{
    // The path goes in last, so a percent escape in it, as in "/a%20b", is not taken for a place
    // marker. It must bring its own leading slash.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

bool PeerServer::control(const QString &path, const QByteArray &body, QByteArray *reply)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url(path))};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Declared after the manager and therefore destroyed before it; the manager would otherwise
    // delete its child reply first and the pointer would free it again.
    std::unique_ptr<QNetworkReply> networkReply(manager.post(request, body));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(networkReply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(20000);
    // A reply that had already finished would not signal again, and the loop would run until the
    // timer's 20 seconds were over.
    if (!networkReply->isFinished())
        loop.exec();
    // Still unfinished here means the timer ended the loop. An HTTP error status counts as a
    // failure too, since Qt reports it as a reply error.
    if (!networkReply->isFinished() || networkReply->error() != QNetworkReply::NoError)
        return false;
    const QByteArray content = networkReply->readAll();
    if (reply)
        *reply = content;
    return true;
}

bool PeerServer::reset()
{
    return control(QStringLiteral("/_peer/reset"), QByteArrayLiteral("{}"));
}

bool PeerServer::setFault(const QString &path, const QString &mode)
{
    QJsonObject object{{QStringLiteral("path"), path}, {QStringLiteral("mode"), mode}};
    return control(QStringLiteral("/_peer/fault"), QJsonDocument(object).toJson());
}

bool PeerServer::addCanned(const QString &path, int status, const QByteArray &body,
                           const QString &contentType)
{
    // The body travels as a JSON string, so it has to be UTF-8 text.
    QJsonObject object{{QStringLiteral("path"), path},
                       {QStringLiteral("status"), status},
                       {QStringLiteral("body"), QString::fromUtf8(body)},
                       {QStringLiteral("content_type"), contentType}};
    return control(QStringLiteral("/_peer/canned"), QJsonDocument(object).toJson());
}

bool PeerServer::setState(const QJsonObject &state)
{
    return control(QStringLiteral("/_peer/state"), QJsonDocument(state).toJson());
}

QList<PeerRequest> PeerServer::requests()
{
    QList<PeerRequest> list;
    QByteArray reply;
    // A failed call gives an empty list, the same as a peer that recorded nothing.
    if (!control(QStringLiteral("/_peer/requests"), QByteArray(), &reply))
        return list;
    const QJsonArray array = QJsonDocument::fromJson(reply).array();
    for (const QJsonValue value : array) {
        const QJsonObject object = value.toObject();
        PeerRequest request;
        request.method = object.value(QStringLiteral("method")).toString();
        request.path = object.value(QStringLiteral("path")).toString();
        request.query = object.value(QStringLiteral("query")).toString();
        for (const QJsonValue header : object.value(QStringLiteral("headers")).toArray()) {
            const QJsonArray pair = header.toArray();
            request.headers.append({pair.at(0).toString().toUtf8(), pair.at(1).toString().toUtf8()});
        }
        // Base64 carries bytes that a JSON string could not hold unchanged.
        request.body = QByteArray::fromBase64(object.value(QStringLiteral("body")).toString().toLatin1());
        list.append(request);
    }
    return list;
}

QList<PeerRequest> PeerServer::requests(const QString &path)
{
    QList<PeerRequest> matching;
    for (const PeerRequest &request : requests()) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

QString referenceSha256Hex(const QByteArray &bytes)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char *>(bytes.constData()),
           static_cast<size_t>(bytes.size()), digest);
    QString hex;
    // Two digits for each byte, padded with zero: 10 becomes "0a".
    for (unsigned char byte : digest)
        hex += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    return hex;
}
