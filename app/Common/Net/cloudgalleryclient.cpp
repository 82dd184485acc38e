/*
 * Talks to a gallery server over HTTP for one logged-in user: folders, files, standings and tasks.
 * A call builds its fields, postForm or postJson checks the login, and post sends the request with
 * the token and unwraps the reply's "data". login has to succeed first, as it supplies the token,
 * user id and name that later calls send. Results are 0 for success, -2 when the server answers
 * with a non-zero "msg_code", and -1 for other failures. Downloads bypass post, because their body
 * is streamed to disk instead of being parsed.
 */
#include "Common/Net/cloudgalleryclient.h"

#include "Common/Core/jsonnumbers.h"
#include "Common/Core/leftoverfiles.h"
#include "Common/Net/httpexchange.h"
#include "Common/Net/httpinterface.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <atomic>

namespace {

// Time-outs in milliseconds, shared by the whole process. A request loads its value once when its
// deadline is made, so a change affects later requests and not one already running.
std::atomic<int> s_galleryTimeout{3000};
std::atomic<int> s_downloadTimeout{30000};

const QByteArray kFormType = QByteArrayLiteral("application/x-www-form-urlencoded");
const QByteArray kJsonType = QByteArrayLiteral("application/json");

// A reply of the server speaking about a download is small.
constexpr qint64 kMaxServerMessage = 64 * 1024;

// Only a JSON string is accepted. A missing key, null or a number gives an empty string; the
// number 5 does not become "5".
QString text(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// A whole number that fits 32 bits; anything else is 0.
qint32 int32Value(const QJsonObject &object, const char *key)
{
    return JsonNumbers::wholeInt32(object.value(QLatin1String(key)));
}

// A whole number or a text of decimal digits; anything else is 0.
qint64 idValue(const QJsonValue &value)
{
    if (value.isDouble())
        return JsonNumbers::wholeInt64(value);
    if (value.isString()) {
        // The largest qint64 has 19 digits, so longer texts cannot fit. Some 19-digit texts still
        // do not: 9999999999999999999 matches the pattern but fails the conversion and gives 0.
        // Signs and spaces are refused by the pattern.
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,19}$"));
        const QString digitText = value.toString();
        if (!digits.match(digitText).hasMatch())
            return 0;
        bool ok = false;
        const qint64 number = digitText.toLongLong(&ok, 10);
        return ok ? number : 0;
    }
    return 0;
}

double doubleValue(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? value.toDouble() : 0.0;
}

// "msg_code" as a whole number; anything else reads as 0.
qint64 messageCode(const QJsonObject &object)
{
    // Because a missing code also reads as 0, post treats a reply without "msg_code" as a success.
    return JsonNumbers::wholeInt64(object.value(QStringLiteral("msg_code")));
}

// The ids 3 and 7 become "3,7". An empty list gives an empty text, which is why the callers refuse
// empty lists before coming here.
QString joinIds(const QList<qint64> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (qint64 id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

// Reads a folder and, by recursion, the folders below it. A value that is not an object gives a
// node with id 0 and empty texts.
CloudFileNode readNode(const QJsonValue &value, int depth)
{
    const QJsonObject object = value.toObject();
    CloudFileNode node;
    node.id = idValue(object.value(QStringLiteral("id")));
    node.name = text(object, "name");
    node.pid = idValue(object.value(QStringLiteral("pid")));
    node.size = int32Value(object, "size");
    node.userId = int32Value(object, "userId");
    node.createTime = text(object, "createTime");
    node.updateTime = text(object, "updateTime");
    // The top level is depth 1. A node at CLOUD_FOLDER_MAX_DEPTH is kept but its children are
    // dropped, so a deeply nested reply cannot exhaust the stack.
    if (depth < CLOUD_FOLDER_MAX_DEPTH) {
        const QJsonArray children = object.value(QStringLiteral("children")).toArray();
        for (const QJsonValue child : children)
            node.children.append(readNode(child, depth + 1));
    }
    return node;
}

} // namespace

// Created on the first call and destroyed at program exit. Callers borrow the pointer and must not
// delete it.
QivraOss *QivraOss::instance()
{
    static QivraOss client;
    return &client;
}

QivraOss::QivraOss(QObject *parent)
    : QObject(parent)
{
}

QivraOss::~QivraOss()
{
    // Nothing is sent at exit; the state only lived in memory.
    m_isLogin = false;
    m_token.clear();
}

// Zero or a negative number selects the default of 3000 or 30000 ms; it does not mean waiting
// without limit.
void QivraOss::setRequestTimeouts(int requestMilliseconds, int downloadMilliseconds)
{
    s_galleryTimeout.store(requestMilliseconds > 0 ? requestMilliseconds : 3000);
    s_downloadTimeout.store(downloadMilliseconds > 0 ? downloadMilliseconds : 30000);
}

// The text is stored unchecked; makeUrl checks it at every request, so a malformed server shows up
// as -1 from the next call. An existing login and its token are kept.
void QivraOss::setServer(const QString &server)
{
    m_server = server;
}

bool QivraOss::isLogin() const
{
    return m_isLogin;
}

QString QivraOss::userName() const
{
    return m_userName;
}

// The figures are those of the login reply. Later calls, such as deleteFiles, do not refresh them.
// Without a login both outputs stay untouched.
int QivraOss::getSpaceInfo(double &used, double &capacity) const
{
    if (!m_isLogin)
        return -1;
    used = m_used;
    capacity = m_capacity;
    return 0;
}

// Builds "name=value" pairs joined by '&' in the order given. Names and values are
// percent-encoded, so a value such as "a&b=c" travels as "a%26b%3Dc" and cannot split into extra
// fields.
QByteArray QivraOss::encodeForm(const FormFields &fields)
{
    QByteArray body;
    for (const QPair<QString, QString> &field : fields) {
        // Every field adds at least its '=', so an empty body means this is the first field, even
        // if that one was blank.
        if (!body.isEmpty())
            body.append('&');
        body.append(QUrl::toPercentEncoding(field.first));
        body.append('=');
        body.append(QUrl::toPercentEncoding(field.second));
    }
    return body;
}

// Missing or wrongly typed fields become empty texts or 0, so a partial entry is still returned.
// The sizes are limited to 32 bits; a larger number reads as 0.
CloudFileInfo QivraOss::jsonToCloudFileInfo(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    CloudFileInfo file;
    file.id = idValue(object.value(QStringLiteral("id")));
    file.username = text(object, "username");
    file.deviceId = text(object, "deviceId");
    file.deviceType = text(object, "deviceType");
    file.irFile = text(object, "irFile");
    file.irFileSnap = text(object, "irFileSnap");
    file.irFileName = text(object, "irFileName");
    file.irFileType = text(object, "irFileType");
    file.irFileSize = int32Value(object, "irFileSize");
    file.vlFile = text(object, "vlFile");
    file.vlFileSnap = text(object, "vlFileSnap");
    file.vlFileName = text(object, "vlFileName");
    file.vlFileType = text(object, "vlFileType");
    file.vlFileSize = int32Value(object, "vlFileSize");
    file.size = int32Value(object, "size");
    file.upTime = text(object, "upTime");
    file.storageType = text(object, "storageType");
    return file;
}

CloudFileNode QivraOss::jsonToCloudFileNode(const QJsonValue &value)
{
    return readNode(value, 1);
}

// Writes *url only on success. A bare IPv6 address fails, since the unbracketed form allows no
// colon in the host.
bool QivraOss::makeUrl(const QString &path, QString *url) const
{
    // "host:port", or "[IPv6]:port"; the host is checked before it goes into the URL.
    static const QRegularExpression form(QStringLiteral("^(?:\\[([^\\]]+)\\]|([^:\\[\\]]+)):([0-9]+)$"));
    const QRegularExpressionMatch match = form.match(m_server);
    if (!match.hasMatch())
        return false;
    // Group 1 holds a host given in brackets and group 2 any other host, so one of the two is
    // always empty.
    const QString host = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    const QString port = match.captured(3);
    if (!HttpInterface::isValidHost(host) || !HttpInterface::isValidPort(port))
        return false;
    QUrl target;
    target.setScheme(QStringLiteral("http"));
    target.setHost(host);
    target.setPort(port.toInt());
    target.setPath(path);
    if (!target.isValid())
        return false;
    *url = target.toString(QUrl::FullyEncoded);
    return true;
}

// Does not check the login itself, because login uses it without a token. *data is set only when
// the result is 0.
int QivraOss::post(const QString &path, const QByteArray &body, const QByteArray &contentType,
                   bool withToken, QJsonValue *data)
{
    QString url;
    if (!makeUrl(path, &url))
        return -1;
    HttpExchange::Request request;
    request.url = QUrl(url);
    request.headers = {{"Content-Type", contentType}};
    if (withToken)
        request.headers.append({"token", m_token.toUtf8()});
    request.body = body;
    // The time-out becomes a fixed end point here, before the exchange starts.
    const QDeadlineTimer deadline(s_galleryTimeout.load());
    QByteArray replyBody;
    if (HttpExchange::fetch(request, deadline, HttpExchange::kMaxJsonReply, &replyBody)
        != HttpExchange::Complete)
        return -1;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(replyBody, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return -1;
    // Only 0 counts as success. The transfer and the JSON were fine in the other case, so -2 lets
    // callers tell a refusal by the server from a connection problem.
    const QJsonObject object = document.object();
    if (messageCode(object) != 0)
        return -2;
    // Without a "data" key the caller receives an undefined value, which toObject and toArray turn
    // into empty ones. A listing then succeeds with no entries.
    if (data)
        *data = object.value(QStringLiteral("data"));
    return 0;
}

int QivraOss::postForm(const QString &path, const FormFields &fields, QJsonValue *data)
{
    if (!m_isLogin)
        return -1;
    return post(path, encodeForm(fields), kFormType, true, data);
}

// Unlike postForm it offers no way to get the reply's "data"; callers learn only the result code.
int QivraOss::postJson(const QString &path, const QJsonObject &object)
{
    if (!m_isLogin)
        return -1;
    return post(path, QJsonDocument(object).toJson(QJsonDocument::Compact), kJsonType, true,
                nullptr);
}

// Members change only after the reply has passed all checks, so a failed attempt leaves an earlier
// session as it was.
int QivraOss::login(const QString &userName, const QString &password)
{
    QJsonValue data;
    const int result = post(QStringLiteral("/qz/member/login"),
                            encodeForm({{QStringLiteral("username"), userName},
                                        {QStringLiteral("password"), password}}),
                            kFormType, false, &data);
    if (result != 0)
        return result;
    // Without a token there is no session, whatever the reply says.
    const QJsonObject object = data.toObject();
    const QJsonValue token = object.value(QStringLiteral("token"));
    if (!token.isString() || token.toString().isEmpty())
        return -1;
    const QJsonObject user = object.value(QStringLiteral("user")).toObject();
    m_userId = idValue(user.value(QStringLiteral("id")));
    m_used = doubleValue(user, "used");
    m_capacity = doubleValue(user, "capacity");
    // The signal comes last, so a directly connected slot already sees the token, the name and the
    // login flag and can send requests at once.
    m_token = token.toString();
    m_userName = userName;
    m_isLogin = true;
    emit sigLoginSuccess();
    return 0;
}

// The session ends locally only after the server has accepted the logout. On a failure the token
// and the login stay, and the call can be repeated. The server address is kept in both cases.
int QivraOss::logout()
{
    const int result =
        postForm(QStringLiteral("/qz/member/logout"), {{QStringLiteral("username"), m_userName}});
    if (result != 0)
        return result;
    m_isLogin = false;
    m_userName.clear();
    m_userId = 0;
    m_token.clear();
    m_used = 0.0;
    m_capacity = 0.0;
    return 0;
}

// Appends to nodes without clearing it, so a refresh with the same list needs clearing first. The
// list is untouched on failure.
int QivraOss::getFolderTree(int rows, QList<CloudFileNode> &nodes)
{
    QJsonValue data;
    const int result = postForm(QStringLiteral("/qz/node/list"),
                                {{QStringLiteral("userId"), QString::number(m_userId)},
                                 {QStringLiteral("rows"), QString::number(rows)}},
                                &data);
    if (result != 0)
        return result;
    const QJsonArray folders = data.toArray();
    for (const QJsonValue folder : folders)
        nodes.append(readNode(folder, 1));
    return 0;
}

// The new folder's id is not returned; it can be seen by reading the tree again with
// getFolderTree.
int QivraOss::createFolder(const QString &name, qint64 parentId)
{
    return postForm(QStringLiteral("/qz/node/add"),
                    {{QStringLiteral("userId"), QString::number(m_userId)},
                     {QStringLiteral("name"), name},
                     {QStringLiteral("pid"), QString::number(parentId)}});
}

int QivraOss::deleteFolders(const QList<qint64> &folderIds)
{
    // An empty list fails at once instead of sending a delete request without ids.
    if (!m_isLogin || folderIds.isEmpty())
        return -1;
    return postForm(QStringLiteral("/qz/node/delete"), {{QStringLiteral("ids"), joinIds(folderIds)}});
}

int QivraOss::moveFiles(qint64 folderId, const QList<qint64> &fileIds)
{
    if (!m_isLogin || fileIds.isEmpty())
        return -1;
    return postForm(QStringLiteral("/qz/node/move"),
                    {{QStringLiteral("nodeId"), QString::number(folderId)},
                     {QStringLiteral("fileIds"), joinIds(fileIds)}});
}

// Appends one page to files. total is the server's own count and not the number of entries added,
// so it can drive the paging; it is written only on success.
int QivraOss::getFolderFiles(int page, int rows, qint64 folderId, const QString &deviceType,
                             const QString &startTime, const QString &endTime, int &total,
                             QList<CloudFileInfo> &files)
{
    QJsonValue data;
    const int result = postForm(QStringLiteral("/qz/file/listByNode"),
                                {{QStringLiteral("page"), QString::number(page)},
                                 {QStringLiteral("rows"), QString::number(rows)},
                                 {QStringLiteral("nodeId"), QString::number(folderId)},
                                 {QStringLiteral("deviceType"), deviceType},
                                 {QStringLiteral("startTime"), startTime},
                                 {QStringLiteral("endTime"), endTime},
                                 {QStringLiteral("username"), m_userName}},
                                &data);
    if (result != 0)
        return result;
    const QJsonObject object = data.toObject();
    total = int32Value(object, "total");
    const QJsonArray list = object.value(QStringLiteral("rows")).toArray();
    for (const QJsonValue file : list)
        files.append(jsonToCloudFileInfo(file));
    return 0;
}

// Uses the same path as getFolderFiles but sends no page, row count or filters, and ignores the
// reply's total. Entries are appended here too.
int QivraOss::getAllFolderFiles(qint64 folderId, QList<CloudFileInfo> &files)
{
    QJsonValue data;
    const int result = postForm(QStringLiteral("/qz/file/listByNode"),
                                {{QStringLiteral("nodeId"), QString::number(folderId)},
                                 {QStringLiteral("username"), m_userName}},
                                &data);
    if (result != 0)
        return result;
    const QJsonArray list = data.toObject().value(QStringLiteral("rows")).toArray();
    for (const QJsonValue file : list)
        files.append(jsonToCloudFileInfo(file));
    return 0;
}

int QivraOss::deleteFiles(const QList<qint64> &fileIds)
{
    if (!m_isLogin || fileIds.isEmpty())
        return -1;
    return postForm(QStringLiteral("/qz/file/delete"), {{QStringLiteral("ids"), joinIds(fileIds)}});
}

// Streams one file to localPath. maxBytes is the largest size accepted, and the target is replaced
// only after the whole body has arrived and passed the checks below. A result of -2 means the
// server sent a message with a non-zero code instead of the file.
int QivraOss::downloadFile(const QString &filePath, const QString &storageType,
                           const QString &localPath, qint64 maxBytes)
{
    if (!m_isLogin)
        return -1;
    // A negative size becomes 0, and anything above kMaxDownloadBytes is cut to it. A limit equal
    // to that maximum counts as a size not known beforehand, so the disk check below is skipped.
    const qint64 limit = qBound<qint64>(0, maxBytes, kMaxDownloadBytes);
    // A file the listing announced must fit on the disk, or nothing is fetched.
    if (limit < kMaxDownloadBytes) {
        const QStorageInfo disk(QFileInfo(localPath).absolutePath());
        if (disk.isValid() && disk.bytesAvailable() < limit)
            return -1;
    }
    QString url;
    if (!makeUrl(QStringLiteral("/files/download"), &url))
        return -1;
    QJsonObject object;
    object.insert(QStringLiteral("filePath"), filePath);
    object.insert(QStringLiteral("storageType"), storageType);
    HttpExchange::Request request;
    request.url = QUrl(url);
    // The body is kept as sent; a body cut short fails the transfer.
    request.headers = {{"Content-Type", kJsonType},
                       {"token", m_token.toUtf8()},
                       {"Accept-Encoding", "identity"}};
    request.body = QJsonDocument(object).toJson(QJsonDocument::Compact);

    // Written beside the target as it arrives and renamed over it at the end;
    // missing folders are not created.
    RecordedSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    // The start of the body is kept in case the whole reply is the server speaking.
    QByteArray head;
    // Counts every byte received, while head stops growing early; the checks after the transfer
    // rely on the full count.
    qint64 written = 0;
    // One deadline covers both the network and the disk writes, as the chunk handler tests it too.
    const QDeadlineTimer deadline(s_downloadTimeout.load(), Qt::PreciseTimer);
    // A server's reply in place of the file may be longer than a small file.
    const qint64 bodyLimit = std::max(limit, kMaxServerMessage);
    const HttpExchange::Outcome outcome =
        HttpExchange::run(request, deadline, bodyLimit, [&](const QByteArray &chunk) {
            // head may grow to one byte over the limit of 65536. With 60000 bytes held and a chunk
            // of 10000, 5537 are added and later chunks are ignored. Whenever written is at most
            // 65536, head therefore holds the complete body.
            if (head.size() <= kMaxServerMessage)
                head.append(chunk.left(static_cast<int>(kMaxServerMessage + 1 - head.size())));
            written += chunk.size();
            // A disk slow to take the bytes does not stretch the time-out.
            return !deadline.hasExpired() && file.write(chunk) == chunk.size();
        });
    // Covers a broken transfer, an expired deadline and a failed write. Cancelling drops the
    // partial data, so an existing file at localPath stays.
    if (outcome != HttpExchange::Complete) {
        file.cancelWriting();
        return -1;
    }

    // A JSON reply carrying "msg_code" is the server speaking, not the file.
    if (written <= kMaxServerMessage) {
        // A JSON file without "msg_code" fails this test and is kept as an ordinary download.
        // Bodies over 64 KiB are not examined at all.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(head, &error);
        if (error.error == QJsonParseError::NoError && document.isObject()
            && document.object().contains(QStringLiteral("msg_code"))) {
            file.cancelWriting();
            // Even a message with code 0 is a failure here, because no file was delivered.
            return messageCode(document.object()) != 0 ? -2 : -1;
        }
    }
    // The transfer allowed at least 64 KiB, so the real limit is applied now: with a limit of
    // 10000, a body of 20000 bytes arrives but is refused. This has to follow the message check,
    // or a long refusal by the server would be reported as -1 instead of -2.
    if (written > limit) {
        file.cancelWriting();
        return -1;
    }
    return file.commit() ? 0 : -1;
}

// Shared by the standing and task listings. standings selects the output list, which must not be
// null; the other pointer is not used and may be. Entries are appended.
int QivraOss::listStandingsOrTasks(const QString &path, const FormFields &fields, bool standings,
                                   QList<StandingWithSVSeries> *standingList,
                                   QList<TaskWithSVSeries> *taskList, int &total)
{
    QJsonValue data;
    const int result = postForm(path, fields, &data);
    if (result != 0)
        return result;
    const QJsonObject object = data.toObject();
    // The server's count includes rows that are skipped below, so fewer entries than expected can
    // be added.
    total = int32Value(object, "total");
    const QJsonArray rows = object.value(QStringLiteral("rows")).toArray();
    for (const QJsonValue row : rows) {
        const QJsonValue content = row.toObject().value(QStringLiteral("content"));
        // Each row holds its document as JSON text inside the JSON reply, hence the second parse.
        // A row that cannot be read is skipped and the rest of the page is still delivered.
        if (!content.isString())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(content.toString().toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            continue;
        if (standings) {
            const StandingWithSVSeries standing = jsonToStanding(document.object());
            // Standings without a usable id are dropped; tasks are taken without such a test.
            if (isStandingIdUsable(standing))
                standingList->append(standing);
        } else {
            taskList->append(jsonToTask(document.object()));
        }
    }
    return 0;
}

int QivraOss::getStandings(int page, int rows, const QString &name,
                           QList<StandingWithSVSeries> &standings, int &total)
{
    return listStandingsOrTasks(QStringLiteral("/qz/stand/list"),
                                {{QStringLiteral("page"), QString::number(page)},
                                 {QStringLiteral("rows"), QString::number(rows)},
                                 {QStringLiteral("name"), name}},
                                true, &standings, nullptr, total);
}

// Adds a time range to the search. The two times are sent as plain decimal numbers, unlike the
// texts of getFolderFiles, and are not checked for order.
int QivraOss::getStandings(int page, int rows, const QString &name, qint64 startTime,
                           qint64 endTime, QList<StandingWithSVSeries> &standings, int &total)
{
    return listStandingsOrTasks(QStringLiteral("/qz/stand/list"),
                                {{QStringLiteral("page"), QString::number(page)},
                                 {QStringLiteral("rows"), QString::number(rows)},
                                 {QStringLiteral("name"), name},
                                 {QStringLiteral("startTime"), QString::number(startTime)},
                                 {QStringLiteral("endTime"), QString::number(endTime)}},
                                true, &standings, nullptr, total);
}

// Tasks are searched by the field "taskName", where standings use "name".
int QivraOss::getTasks(int page, int rows, const QString &taskName, QList<TaskWithSVSeries> &tasks,
                       int &total)
{
    return listStandingsOrTasks(QStringLiteral("/qz/task/list"),
                                {{QStringLiteral("page"), QString::number(page)},
                                 {QStringLiteral("rows"), QString::number(rows)},
                                 {QStringLiteral("taskName"), taskName}},
                                false, nullptr, &tasks, total);
}

// The same listing as above, narrowed by a start and an end time sent as decimal numbers.
int QivraOss::getTasks(int page, int rows, const QString &taskName, qint64 startTime,
                       qint64 endTime, QList<TaskWithSVSeries> &tasks, int &total)
{
    return listStandingsOrTasks(QStringLiteral("/qz/task/list"),
                                {{QStringLiteral("page"), QString::number(page)},
                                 {QStringLiteral("rows"), QString::number(rows)},
                                 {QStringLiteral("taskName"), taskName},
                                 {QStringLiteral("startTime"), QString::number(startTime)},
                                 {QStringLiteral("endTime"), QString::number(endTime)}},
                                false, nullptr, &tasks, total);
}

// The standing is sent as a JSON body and not as form fields. Only the result code comes back, so
// a list shown to the user has to be read again to include it.
int QivraOss::addStanding(StandingWithSVSeries standing)
{
    return postJson(QStringLiteral("/qz/stand/pc/add"), standingToJson(standing));
}

// A standing is identified by text, a task by a 64-bit number; both travel as a form field.
int QivraOss::deleteStanding(const QString &standingId)
{
    return postForm(QStringLiteral("/qz/stand/pc/delete"),
                    {{QStringLiteral("standingId"), standingId}});
}

// Sends the task in the same way as addStanding, so it also needs a login and returns -1 without
// one.
int QivraOss::addTask(TaskWithSVSeries task)
{
    return postJson(QStringLiteral("/qz/task/pc/add"), taskToJson(task));
}

int QivraOss::deleteTask(qint64 taskId)
{
    return postForm(QStringLiteral("/qz/task/pc/delete"),
                    {{QStringLiteral("taskId"), QString::number(taskId)}});
}
