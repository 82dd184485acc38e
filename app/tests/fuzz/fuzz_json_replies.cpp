// libFuzzer target: arbitrary bytes as the raw HTTP reply (status line,
// headers, body) to every request of the camera, update and cloud clients.
// Nothing goes to the network: the exchange parses the bytes as the reply.
#include "fuzzsupport.h"

#include "Common/Net/cloudgalleryclient.h"
#include "Common/Net/httpexchange.h"
#include "Common/Net/httpinterface.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <zlib.h>

namespace {

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray reply(const QByteArray &body, const QByteArray &extraHeaders = QByteArray())
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + extraHeaders
           + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray chunked(const QByteArray &body)
{
    QByteArray out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int at = 0; at < body.size(); at += 7) {
        const QByteArray piece = body.mid(at, 7);
        out += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    return out + "0\r\n\r\n";
}

QByteArray deflated(const QByteArray &body)
{
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    QByteArray packed(static_cast<int>(size), '\0');
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
                  reinterpret_cast<const Bytef *>(body.constData()), static_cast<uLong>(body.size()), 9)
        != Z_OK)
        return QByteArray();
    packed.resize(static_cast<int>(size));
    return reply(packed, "Content-Encoding: deflate\r\n");
}

StandingWithSVSeries ledger()
{
    StandingWithSVSeries standing;
    standing.standingId = QStringLiteral("1700000000001");
    standing.date = 1700000000000LL;
    standing.name = QStringLiteral("Substation");
    StandingNode node;
    node.id = QStringLiteral("17000000000011");
    node.name = QStringLiteral("Breaker");
    standing.childEntities = {node};
    return standing;
}

TaskWithSVSeries task()
{
    TaskWithSVSeries t;
    t.taskId = 42;
    t.taskName = QStringLiteral("Round");
    t.standingId = QStringLiteral("1700000000001");
    t.childEntities = ledger().childEntities;
    return t;
}

// Answers of each service, written with the clients' own record writers.
bool replySeeds(const QString &, const QString &seeds)
{
    const QJsonObject device{{"retmsg", "success"}, {"message", QJsonObject{{"device_name", "QN-YR507"}}}};
    const QJsonObject ftp{{"retmsg", "success"},
                          {"message", QJsonObject{{"ftp_server_addr", "127.0.0.1"},
                                                  {"ftp_server_port", 21},
                                                  {"ftp_passwd", "czNjcj10"}}}};
    const QJsonObject standings{
        {"retmsg", "success"},
        {"message", QJsonObject{{"standing_list", QJsonArray{standingToJson(ledger())}}}}};
    const QJsonObject tasks{{"retmsg", "success"},
                            {"message", QJsonObject{{"task_list", QJsonArray{taskToJson(task())}}}}};
    const QJsonObject update{{"message", "success"},
                             {"data", QJsonObject{{"packageVersion", "3.5.39"}, {"url", "setup.bin"}}}};
    const QJsonObject folders{
        {"msg_code", 0},
        {"data", QJsonArray{QJsonObject{{"id", 1}, {"name", "Plant"}, {"children", QJsonArray{QJsonObject{{"id", 2}}}}}}}};
    const QJsonObject files{
        {"msg_code", 0},
        {"data", QJsonObject{{"total", 1}, {"rows", QJsonArray{QJsonObject{{"id", "501"}, {"irFile", "ir/a.jpg"}}}}}}};
    const QJsonObject cloudLedgers{
        {"msg_code", 0},
        {"data", QJsonObject{{"total", 1},
                             {"rows", QJsonArray{QJsonObject{{"content", standingToJsonText(ledger())}}}}}}};
    const struct {
        const char *name;
        QByteArray bytes;
    } seedList[] = {
        {"device", reply(compact(device))},
        {"ftp", reply(compact(ftp))},
        {"standings", reply(compact(standings))},
        {"tasks", chunked(compact(tasks))},
        {"update", deflated(compact(update))},
        {"folders", reply(compact(folders))},
        {"files", reply(compact(files))},
        {"cloud-ledgers", reply(compact(cloudLedgers))},
        {"refused", reply(R"({"msg_code":500,"message":"no"})")},
        {"redirect", "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1/\r\nContent-Length: 2\r\n\r\n{}"},
    };
    bool ok = true;
    for (const auto &seed : seedList)
        ok = fuzz::writeSeed(seeds, QString::fromLatin1(seed.name), seed.bytes) && ok;
    return ok;
}

QByteArray s_input;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&replySeeds);
    fuzz::ensureApplication();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The cloud client logs in with a usable answer; every other request gets the input.
    HttpExchange::setReplySourceForTesting([](const HttpExchange::Request &request) {
        if (request.url.path() == QLatin1String("/qz/member/login"))
            return reply(R"({"msg_code":0,"data":{"token":"t","user":{"id":"42","used":1,"capacity":9}}})");
        return s_input;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString download = fuzz::scratchPath(QStringLiteral("-download.bin"));
    s_input = QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));

    HttpInterface camera(QStringLiteral("127.0.0.1"), QStringLiteral("23021"));
    QString text, comment, english, url;
    camera.getDeviceInfo(text);
    FtpConfigInfo ftp;
    camera.getFtpConfigInfo(ftp);
    QList<StandingWithSVSeries> standings;
    camera.getStandingListWithSVSeries(standings);
    QList<TaskWithSVSeries> tasks;
    camera.getTaskListWithSVSeries(tasks);
    camera.setTaskListWithNodes(tasks);
    camera.getUpdatePackage(QStringLiteral("F1"), text, comment, english, url);

    QivraOss cloud;
    cloud.setServer(QStringLiteral("127.0.0.1:8080"));
    if (cloud.login(QStringLiteral("user"), QStringLiteral("password")) == 0) {
        QList<CloudFileNode> nodes;
        cloud.getFolderTree(1000, nodes);
        QList<CloudFileInfo> files;
        int total = 0;
        cloud.getFolderFiles(1, 20, 1, QString(), QString(), QString(), total, files);
        cloud.getStandings(1, 20, QString(), standings, total);
        cloud.getTasks(1, 20, QString(), tasks, total);
        cloud.downloadFile(QStringLiteral("ir/a.jpg"), QStringLiteral("local"), download);
        cloud.logout();
    }
    return 0;
}
