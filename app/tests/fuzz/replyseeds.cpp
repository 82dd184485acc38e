/*
 * Builds sample HTTP replies as raw bytes and writes them as seed files. Small records are turned
 * into JSON, wrapped in the envelope of their service and framed by one of three helpers: plain
 * with a Content-Length, chunked, or deflated. replySeeds collects them in one table and writes
 * each entry under its name.
 */
#include "replyseeds.h"

#include "fuzzsupport.h"

#include "Common/Net/standingrecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <zlib.h>

namespace fuzz {

namespace {


QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Content-Length counts the bytes of the body as passed, so a body must be packed before it comes
// here. Each extra header line has to bring its own line end, or it would run into Content-Length.
QByteArray reply(const QByteArray &body, const QByteArray &extraHeaders = QByteArray())
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + extraHeaders
           + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Cuts the body into pieces of 7 bytes, each after its size in hex, so that a reader has to join
// them: 16 bytes go out as 7, 7 and 2. The chunk of size 0 ends the reply, and is all that an
// empty body gives.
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
    // compressBound gives the worst case for the buffer; compress2 then sets size to the length
    // really used, and the resize below cuts off the rest. On failure the empty result makes
    // writeSeed, and so replySeeds, report false.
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
    // The task carries the ledger's id and nodes, so the two seeds describe the same ledger.
    t.childEntities = ledger().childEntities;
    return t;
}

} // namespace

QByteArray httpReply(const QByteArray &body, const QByteArray &extraHeaders)
{
    return reply(body, extraHeaders);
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
    // The inner folder has an id only, so the seed also covers a nested entry without a name.
    const QJsonObject folders{
        {"msg_code", 0},
        {"data", QJsonArray{QJsonObject{{"id", 1}, {"name", "Plant"}, {"children", QJsonArray{QJsonObject{{"id", 2}}}}}}}};
    const QJsonObject files{
        {"msg_code", 0},
        {"data", QJsonObject{{"total", 1}, {"rows", QJsonArray{QJsonObject{{"id", "501"}, {"irFile", "ir/a.jpg"}}}}}}};
    // Here the ledger is JSON text inside a string, not a nested object as in standings, so a
    // reader has to parse twice.
    const QJsonObject cloudLedgers{
        {"msg_code", 0},
        {"data", QJsonObject{{"total", 1},
                             {"rows", QJsonArray{QJsonObject{{"content", standingToJsonText(ledger())}}}}}}};
    // The refused reply has HTTP status 200 and says no only in its body. The redirect is spelled
    // out because reply() always writes a 200 status line.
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

} // namespace fuzz
