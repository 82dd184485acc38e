/*
 * Turns each call into one HTTP POST to a camera or an update server and waits for the JSON
 * answer. Camera calls pass through sendSigned, which builds the URL, signs the payload text and
 * adds the QZ headers; those that write data reach it through setList. The update query builds its
 * own unsigned request. Both routes end in fetchJson, which applies the deadline and parses the
 * body, after which the caller checks the success text and picks out its fields. An object holds
 * just a host and a port, while the time-out is shared by the whole process.
 */
#include "Common/Net/httpinterface.h"

#include "Common/Core/jsonnumbers.h"
#include "Common/Net/httpexchange.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>
#include <QUrl>

#include <openssl/evp.h>

#include <atomic>
#include <exception>

#ifndef FERVISTA_CAMERA_APP_ID
#error "FERVISTA_CAMERA_APP_ID must be set by the build"
#endif

namespace {

// Used inside the signed text and as the QZ-Algorithm header, so one constant keeps the two equal.
const char *const kAlgorithm = "QZ-Algorithm-Sha256";
const char *const kSeparator = "\\n"; // a backslash and the letter n, not a line feed
const char *const kUpdatePath = "/qz/package/pc/update";

// Atomic because all instances share it and one thread may change it while another starts a
// request. fetchJson reads it once per request, so a change does not touch a wait already running.
std::atomic<int> s_requestTimeout{3000};

// QJsonObject keeps its keys sorted, so equal objects give equal bytes. setList and sendSigned
// each call this on the same payload and depend on that: the JSON sent and the JSON signed come
// out the same. An empty object gives "{}".
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// "retmsg" counts only as the JSON string "success".
bool isSuccess(const QJsonObject &reply)
{
    const QJsonValue value = reply.value(QStringLiteral("retmsg"));
    return value.isString() && value.toString() == QLatin1String("success");
}

} // namespace

HttpInterface::HttpInterface(const QString &host, const QString &port, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_port(port)
{
}

HttpInterface::~HttpInterface() = default;

QString HttpInterface::applicationId()
{
    return QStringLiteral(FERVISTA_CAMERA_APP_ID);
}

int HttpInterface::requestTimeout()
{
    return s_requestTimeout.load();
}

// Zero and negative values bring back 3000; a stored 0 would let each deadline pass as soon as it
// is set.
void HttpInterface::setRequestTimeout(int milliseconds)
{
    s_requestTimeout.store(milliseconds > 0 ? milliseconds : 3000);
}

// If OpenSSL reports a failure, the result is a null string and not a partial digest.
QString HttpInterface::sha256Hex(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Room for the largest digest OpenSSL offers; size then tells how many bytes were filled, 32
    // for SHA-256, which become 64 hex digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.constData(), static_cast<size_t>(bytes.size()), digest, &size,
                   EVP_sha256(), nullptr)
        != 1)
        return QString();
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(digest), static_cast<int>(size)).toHex());
}

// Joins method, path, timestamp, application id, algorithm and the payload's hash with the
// two-character separator. With path /p and timestamp 1000 the text begins POST\n/p\n1000\n, each
// \n being a backslash and an n. Path and timestamp must be the same strings that go into the URL
// and the QZ-Timestamp header.
QString HttpInterface::requestSignature(const QString &path, const QString &timestamp,
                                        const QString &payload)
{
    const QString separator = QString::fromLatin1(kSeparator);
    const QString canonical = QStringLiteral("POST") + separator + path + separator + timestamp
                              + separator + applicationId() + separator
                              + QString::fromLatin1(kAlgorithm) + separator + sha256Hex(payload);
    // The outer hash runs over the 64 hex characters of the inner one, not over its 32 raw bytes,
    // which would give another signature.
    return sha256Hex(sha256Hex(canonical));
}

// Tries the text as an IP address first, then as a DNS name whose labels are checked one by one.
// 253 characters is the longest a DNS name can be in text form.
bool HttpInterface::isValidHost(const QString &host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    // Address literals; scope ids ("%eth0") are not accepted.
    if (!host.contains(QLatin1Char('%'))) {
        QHostAddress address;
        if (address.setAddress(host))
            return true;
    }
    // Either one letter or digit, or two of them with up to 61 characters between, which adds up
    // to the DNS limit of 63 per label. Hyphens may stand inside a label but not at its ends:
    // "cam-1" matches, "-cam" does not.
    static const QRegularExpression label(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    // split keeps empty parts and the pattern refuses them, so "a..b" and a name with a trailing
    // dot both fail.
    const QStringList labels = host.split(QLatin1Char('.'));
    for (const QString &part : labels) {
        if (!label.match(part).hasMatch())
            return false;
    }
    return true;
}

// The pattern caps the number at five digits, so toInt cannot overflow, and the range check then
// drops values such as 0 and 70000. Leading zeros pass: "0080" is port 80.
bool HttpInterface::isValidPort(const QString &port)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(port).hasMatch())
        return false;
    const int number = port.toInt();
    return number >= 1 && number <= 65535;
}

// Host and port are checked on each call because the constructor stores them unchecked. *url is
// written only on success.
bool HttpInterface::makeUrl(const QString &path, const QString &query, QString *url) const
{
    if (!isValidHost(m_host) || !isValidPort(m_port))
        return false;
    QUrl target;
    target.setScheme(QStringLiteral("http"));
    // The host goes in without brackets even for IPv6; QUrl adds them when the URL is turned into
    // text.
    target.setHost(m_host);
    target.setPort(m_port.toInt());
    target.setPath(path);
    // Setting an empty but non-null query would leave a lone "?" at the end of the URL.
    if (!query.isEmpty())
        target.setQuery(query, QUrl::TolerantMode);
    if (!target.isValid())
        return false;
    *url = target.toString(QUrl::FullyEncoded);
    return true;
}

// A return of 0 means only that a JSON document arrived. Whether the server accepted the call is
// for the caller to read from the object.
int HttpInterface::fetchJson(const HttpExchange::Request &request, bool logOutcome,
                             QJsonObject *object)
{
    const QDeadlineTimer deadline(requestTimeout());
    QByteArray body;
    const HttpExchange::Outcome outcome =
        HttpExchange::fetch(request, deadline, HttpExchange::kMaxJsonReply, &body);
    // Returns before the log line, so a time-out is not logged, not even for the update query.
    if (outcome == HttpExchange::TimedOut)
        return -1;
    if (logOutcome)
        qDebug() << "update reply outcome" << outcome;
    if (outcome != HttpExchange::Complete)
        return -1;

    // A document whose top level is an array passes this check, and object() then yields an empty
    // object. The callers turn that into -1, since the success text is missing.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return -1;
    *object = document.object();
    return 0;
}

// payload is what gets signed and body is what gets sent, and the two may differ: getDeviceInfo
// signs "{}" and sends an empty body, setList signs the bare JSON and sends it behind a prefix.
// The URL is built first, so a bad host or port ends the call before anything is signed.
int HttpInterface::sendSigned(const QString &path, const QJsonObject &payload,
                              const QByteArray &body, QJsonObject *reply)
{
    QString url;
    if (!makeUrl(path, QString(), &url))
        return -1;
    const QString payloadText = QString::fromUtf8(compact(payload));
    // One string serves both the signature and the header. Reading the clock twice could give two
    // different milliseconds, and the signature would no longer match its header.
    const QString timestamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString signature = requestSignature(path, timestamp, payloadText);

    HttpExchange::Request request;
    request.url = QUrl(url, QUrl::TolerantMode);
    request.headers = {{"Content-Type", "application/json;charset=utf-8"},
                       {"QZ-AppId", applicationId().toUtf8()},
                       {"QZ-Timestamp", timestamp.toUtf8()},
                       {"QZ-Algorithm", kAlgorithm},
                       {"QZ-Signature", signature.toUtf8()}};
    request.body = body;
    return fetchJson(request, false, reply);
}

int HttpInterface::getDeviceInfo(QString &deviceName)
{
    QJsonObject reply;
    if (sendSigned(QStringLiteral("/api/v1/measure/getDeviceInfo"), QJsonObject(), QByteArray(),
                   &reply)
        != 0)
        return -1;
    if (!reply.contains(QStringLiteral("retmsg")) || !reply.contains(QStringLiteral("message")))
        return -1;
    if (!isSuccess(reply))
        return -1;
    const QJsonValue message = reply.value(QStringLiteral("message"));
    if (!message.isObject())
        return -1;
    // A missing device_name gives an empty name, and the call still returns 0.
    deviceName = message.toObject().value(QStringLiteral("device_name")).toString();
    return 0;
}

int HttpInterface::getFtpConfigInfo(FtpConfigInfo &info)
{
    QJsonObject reply;
    if (sendSigned(QStringLiteral("/api/v1/measure/getFtpConfigInfo"), QJsonObject(),
                   QByteArrayLiteral("{}"), &reply)
        != 0)
        return -1;
    if (!isSuccess(reply))
        return -1;
    // A successful reply whose message is not an object returns 0 and leaves info as the caller
    // passed it.
    const QJsonValue message = reply.value(QStringLiteral("message"));
    if (!message.isObject())
        return 0;
    const QJsonObject object = message.toObject();
    // Missing keys and values that are not strings become empty text, so an incomplete reply does
    // not fail the call.
    auto text = [&object](const char *key) {
        return object.value(QLatin1String(key)).toString();
    };
    info.thumb_image_uri = text("thumb_image_uri");
    info.thumb_video_uri = text("thumb_video_uri");
    info.source_image_uri = text("source_image_uri");
    info.source_video_uri = text("source_video_uri");
    info.irqz_source_video_uri = text("irqz_source_video_uri");
    info.task_source_image_uri = text("task_source_image_uri");
    info.ftp_server_addr = text("ftp_server_addr");
    info.ftp_server_port = JsonNumbers::wholeInt32(object.value(QStringLiteral("ftp_server_port")));
    info.ftp_user = text("ftp_user");
    // Characters outside the Base64 alphabet are skipped by the decoder.
    info.ftp_passwd = QString::fromUtf8(QByteArray::fromBase64(text("ftp_passwd").toLatin1()));
    return 0;
}

int HttpInterface::getStandingListWithSVSeries(QList<StandingWithSVSeries> &standings)
{
    QJsonObject reply;
    if (sendSigned(QStringLiteral("/api/v1/measure/getStandingList"), QJsonObject(),
                   QByteArray(), &reply)
        != 0)
        return -1;
    if (!reply.contains(QStringLiteral("retmsg")) || !reply.contains(QStringLiteral("message"))
        || !isSuccess(reply))
        return -1;
    standings.clear();
    try {
        // toObject and toArray give empty containers for other types, so a successful reply
        // without a list counts as an empty list, not as an error.
        const QJsonArray list = reply.value(QStringLiteral("message"))
                                    .toObject()
                                    .value(QStringLiteral("standing_list"))
                                    .toArray();
        for (const QJsonValue element : list) {
            // An element that is not an object is read as an empty one, gets no id and is dropped
            // below.
            const StandingWithSVSeries standing = jsonToStanding(element.toObject());
            // A ledger without a usable id cannot be kept apart from the others.
            if (isStandingIdUsable(standing))
                standings.append(standing);
        }
    } catch (const std::exception &e) {
        qDebug() << e.what();
        return -1;
    }
    return 0;
}

int HttpInterface::getTaskListWithSVSeries(QList<TaskWithSVSeries> &tasks)
{
    QJsonObject reply;
    if (sendSigned(QStringLiteral("/api/v1/measure/getTaskList"), QJsonObject(), QByteArray(),
                   &reply)
        != 0)
        return -1;
    if (!reply.contains(QStringLiteral("retmsg")) || !reply.contains(QStringLiteral("message"))
        || !isSuccess(reply))
        return -1;
    tasks.clear();
    try {
        const QJsonArray list = reply.value(QStringLiteral("message"))
                                    .toObject()
                                    .value(QStringLiteral("task_list"))
                                    .toArray();
        // Unlike ledgers, tasks are not filtered: an element that is not an object becomes a task
        // of empty texts and zeros.
        for (const QJsonValue element : list)
            tasks.append(jsonToTask(element.toObject()));
    } catch (const std::exception &e) {
        qDebug() << e.what();
        return -1;
    }
    return 0;
}

// Shared by the four writing calls, which differ in path and payload. Acceptance is judged by
// retmsg alone; message is not looked at.
int HttpInterface::setList(const QString &path, const QJsonObject &payload)
{
    // The camera reads the JSON text after the prefix as it is (no form encoding).
    const QByteArray body = QByteArrayLiteral("jsonObject=") + compact(payload);
    QJsonObject reply;
    if (sendSigned(path, payload, body, &reply) != 0)
        return -1;
    return isSuccess(reply) ? 0 : -1;
}

// Palettes and stops keep their order, and an empty palette still gets an entry with an empty
// info_list, so positions in palette_list match those in palettes.
int HttpInterface::setCustomPaletteId(const QList<QList<sRGB>> &palettes)
{
    QJsonArray paletteList;
    for (const QList<sRGB> &palette : palettes) {
        QJsonArray infoList;
        for (const sRGB &stop : palette) {
            QJsonObject colour;
            colour.insert(QStringLiteral("index"), static_cast<int>(stop.index));
            colour.insert(QStringLiteral("r"), static_cast<int>(stop.r));
            colour.insert(QStringLiteral("g"), static_cast<int>(stop.g));
            colour.insert(QStringLiteral("b"), static_cast<int>(stop.b));
            infoList.append(colour);
        }
        QJsonObject entry;
        entry.insert(QStringLiteral("info_list"), infoList);
        paletteList.append(entry);
    }
    QJsonObject payload;
    payload.insert(QStringLiteral("palette_list"), paletteList);
    return setList(QStringLiteral("/api/v1/measure/setCustomPaletteId"), payload);
}

// standingToJson cuts trees below STANDING_TREE_MAX_DEPTH, so what is sent can be shallower than
// what was passed in.
int HttpInterface::setStandingList(const QList<StandingWithSVSeries> &standings)
{
    QJsonArray list;
    for (const StandingWithSVSeries &standing : standings)
        list.append(standingToJson(standing));
    QJsonObject payload;
    payload.insert(QStringLiteral("standing_list"), list);
    return setList(QStringLiteral("/api/v1/measure/setStandingList"), payload);
}

// Writes the simple form of a task, with albums in place of a node tree. setTaskListWithNodes
// sends the tree form under the same task_list key but to another path.
int HttpInterface::setTaskList(const QList<TaskWithAlbums> &tasks)
{
    QJsonArray list;
    for (const TaskWithAlbums &task : tasks) {
        QJsonArray albums;
        for (const TaskAlbum &album : task.albums) {
            QJsonObject entry;
            entry.insert(QStringLiteral("sn"), album.sn);
            entry.insert(QStringLiteral("name"), album.name);
            albums.append(entry);
        }
        QJsonObject entry;
        entry.insert(QStringLiteral("name"), task.name);
        entry.insert(QStringLiteral("address"), task.address);
        entry.insert(QStringLiteral("time"), static_cast<double>(task.time));
        entry.insert(QStringLiteral("album_list"), albums);
        list.append(entry);
    }
    QJsonObject payload;
    payload.insert(QStringLiteral("task_list"), list);
    return setList(QStringLiteral("/api/v1/measure/setTaskList"), payload);
}

int HttpInterface::setTaskListWithNodes(const QList<TaskWithSVSeries> &tasks)
{
    QJsonArray list;
    for (const TaskWithSVSeries &task : tasks)
        list.append(taskToJson(task));
    QJsonObject payload;
    payload.insert(QStringLiteral("task_list"), list);
    return setList(QStringLiteral("/api/v1/measure/setTaskNodeList"), payload);
}

// The parameters travel in the query of a POST with an empty body, since the request keeps its
// default method. No QZ headers are added.
int HttpInterface::getUpdatePackage(const QString &code, QString &packageVersion,
                                    QString &comment, QString &commentEnglish, QString &url)
{
    // The code is percent-encoded so that it cannot add query items.
    const QString query = QStringLiteral("codeType=1&code=")
                          + QString::fromLatin1(QUrl::toPercentEncoding(code));
    // A code of a&b=1 is a%26b%3D1 by now and stays a single value.
    QString address;
    if (!makeUrl(QString::fromLatin1(kUpdatePath), query, &address))
        return -1;
    HttpExchange::Request request;
    request.url = QUrl(address, QUrl::TolerantMode);
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    QJsonObject reply;
    if (fetchJson(request, true, &reply) != 0)
        return -1;

    const QJsonValue message = reply.value(QStringLiteral("message"));
    const QJsonValue data = reply.value(QStringLiteral("data"));
    // Here success is reported in message, where the camera uses retmsg, so isSuccess does not
    // apply.
    if (!message.isString() || message.toString() != QLatin1String("success") || !data.isObject())
        return -1;
    const QJsonObject object = data.toObject();
    // Absent fields come out as empty strings while the call still returns 0, so a caller that
    // needs the url has to test it.
    packageVersion = object.value(QStringLiteral("packageVersion")).toString();
    comment = object.value(QStringLiteral("comment")).toString();
    commentEnglish = object.value(QStringLiteral("commentEnglish")).toString();
    url = object.value(QStringLiteral("url")).toString();
    return 0;
}
