/*
 * Sends one form post and blocks on a local event loop until the reply finishes, the timer fires
 * or the body grows too large. The URL is checked before anything is sent, and the status, size
 * and JSON are checked before the result is handed over. The caller's reply object is assigned
 * only at the very end, so a failure leaves it untouched.
 */
#include "galleryrequest.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace CloudGallery {

namespace {

constexpr int kTimeoutMs = 3000;
constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;

// The server may carry a path prefix but nothing that moves the request elsewhere.
bool validUrl(const QUrl &url, const QString &path)
{
    // Server "host/x" passes, since the path "/x/v1/user/login" still ends with the wanted one.
    // Server "host?a=" fails because the path would slide into the query.
    return url.isValid() && url.scheme() == QLatin1String("http") && !url.host().isEmpty()
        && url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment() && url.path().endsWith(path);
}

} // namespace

QByteArray formBody(const FormFields &fields)
{
    QByteArray body;
    for (const auto &field : fields) {
        if (!body.isEmpty())
            body += '&';
        // Names go out unencoded, so they must be plain form names; only values are escaped, "a&b"
        // becoming "a%26b".
        body += field.first;
        body += '=';
        body += QByteArray::fromStdString(field.second).toPercentEncoding(QByteArrayLiteral("@:"));
    }
    return body;
}

bool postForm(const std::string &server, const char *path, const FormFields &fields, QJsonObject &reply)
{
    const QString pathText = QString::fromLatin1(path);
    const QUrl url(QStringLiteral("http://") + QString::fromStdString(server) + pathText, QUrl::StrictMode);
    if (!validUrl(url, pathText))
        return false;

    // Declared before the loop and timer, so it is destroyed after them, and the reply it owns
    // goes with it.
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *networkReply = manager.post(request, formBody(fields));

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool oversized = false;
    QObject::connect(networkReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Nothing is read until the end, so bytesAvailable is the whole body received so far.
    QObject::connect(networkReply, &QNetworkReply::readyRead, &loop, [&] {
        if (networkReply->bytesAvailable() > kMaxReplyBytes) {
            oversized = true;
            loop.quit();
        }
    });
    timer.start(kTimeoutMs);
    loop.exec();

    // The manager deletes the reply; an unfinished one is aborted first, so nothing of it
    // arrives later.
    if (!networkReply->isFinished() || oversized) {
        networkReply->abort();
        return false;
    }
    timer.stop();
    // Without an HTTP status this is 0, which the range test refuses.
    const int status = networkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (networkReply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        return false;
    // Checked again because the last bytes may arrive together with the finish, and readAll would
    // load them all.
    if (networkReply->bytesAvailable() > kMaxReplyBytes)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(networkReply->readAll(), &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return false;
    reply = document.object();
    return true;
}

} // namespace CloudGallery
