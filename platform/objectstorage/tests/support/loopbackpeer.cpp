/*
 * Runs a peer script as a child process and sends it HTTP control requests with blocking calls.
 * start() launches the script and keeps the port it reports; address() builds on that port, and so
 * does the URL of each request. post(), get() and getArray() all end in exchange(), which makes
 * one libcurl transfer. The port is 0 until start() has returned true, so requests have to wait
 * for that.
 */
#include "loopbackpeer.h"

#include <QJsonDocument>

#include <curl/curl.h>

#include <memory>

#ifndef LOOPBACK_PEERS_DIR
#error "LOOPBACK_PEERS_DIR must name tests/peers"
#endif
#ifndef LOOPBACK_PYTHON
#error "LOOPBACK_PYTHON must name the Python interpreter"
#endif

namespace {

// libcurl ends the transfer with a write error when the returned count differs from what it handed
// over, so the full amount is reported.
size_t collect(char *data, size_t size, size_t count, void *user)
{
    static_cast<QByteArray *>(user)->append(data, static_cast<int>(size * count));
    return size * count;
}

} // namespace

LoopbackPeer::~LoopbackPeer()
{
    stop();
}

bool LoopbackPeer::start(const QString &script, const QStringList &arguments)
{
    m_process.setProgram(QStringLiteral(LOOPBACK_PYTHON));
    m_process.setArguments(QStringList {QStringLiteral(LOOPBACK_PEERS_DIR "/") + script} + arguments);
    // Only the error output is forwarded to the test's own; standard output stays a pipe, because
    // the port is read from it.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(10000))
        return false;
    // A line can arrive in pieces, so this waits until a complete one is buffered. The 20 seconds
    // limit each wait, not the loop as a whole.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(20000))
            return false;
    }
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("PORT "))
        return false;
    bool ok = false;
    // Skips the five characters of "PORT ", so "PORT 8080" gives 8080.
    const int port = line.mid(5).toInt(&ok);
    if (!ok || port <= 0 || port > 65535)
        return false;
    m_port = port;
    return true;
}

void LoopbackPeer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

std::string LoopbackPeer::address() const
{
    return "127.0.0.1:" + std::to_string(m_port);
}

bool LoopbackPeer::exchange(const QString &path, const QByteArray *body, QByteArray *reply) const
{
    std::unique_ptr<CURL, void (*)(CURL *)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return false;
    const std::string url = endpoint() + path.toStdString();
    QByteArray content;
    // libcurl does not copy this list, so it is freed only after the transfer.
    curl_slist *headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &content);
    if (body) {
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
        // This option also makes the request a POST. libcurl keeps just the pointer, so body must
        // stay alive until curl_easy_perform() returns.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body->constData());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    }
    const CURLcode code = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    if (code != CURLE_OK || status != 200)
        return false;
    if (reply)
        *reply = content;
    return true;
}

bool LoopbackPeer::post(const QString &path, const QJsonObject &body, QByteArray *reply) const
{
    const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return exchange(path, &json, reply);
}

bool LoopbackPeer::get(const QString &path, QByteArray *reply) const
{
    return exchange(path, nullptr, reply);
}

QJsonArray LoopbackPeer::getArray(const QString &path) const
{
    QByteArray reply;
    if (!get(path, &reply))
        return QJsonArray();
    return QJsonDocument::fromJson(reply).array();
}

QString recordedHeader(const QJsonObject &request, const QString &name)
{
    // The first matching entry wins; a null string means that no entry matched.
    for (const QJsonValue pair : request.value(QStringLiteral("headers")).toArray()) {
        const QJsonArray entry = pair.toArray();
        if (entry.at(0).toString().compare(name, Qt::CaseInsensitive) == 0)
            return entry.at(1).toString();
    }
    return QString();
}
