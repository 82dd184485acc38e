// The signed camera client and the update-package query against the loopback peer.

#include "peertest.h"

#include "Common/Net/httpinterface.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>

#include <functional>
#include <thread>

namespace {

// The path is part of the signed text as well as of the address, so a signed request sent to one
// path does not carry a signature valid for another.
const QString kGetDeviceInfo = QStringLiteral("/api/v1/measure/getDeviceInfo");
const QString kGetStandings = QStringLiteral("/api/v1/measure/getStandingList");
const QString kGetTasks = QStringLiteral("/api/v1/measure/getTaskList");
const QString kGetFtp = QStringLiteral("/api/v1/measure/getFtpConfigInfo");
const QString kUpdate = QStringLiteral("/qz/package/pc/update");

// QJsonObject keeps its keys sorted and the compact form adds no white space, so equal objects
// give equal bytes. The body and digest comparisons below depend on that.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The signature as the camera recomputes it from the canonical text.
QString expectedSignature(const QString &path, const QByteArray &timestamp, const QByteArray &payload)
{
    const QByteArray separator = "\\n"; // backslash, n
    // Six fields are joined: method, path, timestamp, application id, algorithm name and the hex
    // digest of the payload, with no separator after the last.
    const QByteArray canonical = "POST" + separator + path.toUtf8() + separator + timestamp
                                 + separator + HttpInterface::applicationId().toUtf8() + separator
                                 + "QZ-Algorithm-Sha256" + separator
                                 + referenceSha256Hex(payload).toLatin1();
    // The canonical text is hashed twice, and the second round takes the 64 hex characters of the
    // first digest, not its 32 raw bytes.
    return referenceSha256Hex(referenceSha256Hex(canonical).toLatin1());
}

// Builds a ledger with one root node and one child, whose ids are the ledger's id with 1 or 2
// appended: "old" gives "old1" and "old2". The root's name holds an ampersand, quotes, a percent
// sequence and a plus, so a transfer that escapes or decodes the text once too often no longer
// compares equal.
StandingWithSVSeries ledger(const QString &id, const QString &name)
{
    StandingWithSVSeries standing;
    standing.standingId = id;
    standing.date = 1700000000000LL;
    standing.name = name;
    StandingNode root;
    root.id = id + QStringLiteral("1");
    root.name = QStringLiteral("Site & \"equipment\" %20+");
    StandingNode child;
    child.id = id + QStringLiteral("2");
    child.level = 1;
    child.name = QStringLiteral("Breaker");
    root.childEntities = {child};
    standing.childEntities = {root};
    return standing;
}

class CameraTest : public PeerTest
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns only from that function. The macro makes
        // this one stop too, so no test setup continues without a working peer.
        ASSERT_NO_FATAL_FAILURE(PeerTest::SetUp());
        // The time-out is set on the class, not on one client, so a test that lowers it to 300 ms
        // would pass that on to the next. Setting it here gives each test of this fixture 3
        // seconds again.
        HttpInterface::setRequestTimeout(3000);
    }

    HttpInterface camera() { return {s_peer->host(), s_peer->portText()}; }
};

} // namespace

TEST(HttpInterfaceDigest, HexDigestOfUtf8Text)
{
    // The first two digests are fixed, published test values, so they do not depend on the
    // reference helper. The third text holds a "ü", which is two bytes in UTF-8, and so tells
    // UTF-8 hashing from hashing in another encoding.
    EXPECT_EQ(HttpInterface::sha256Hex(QString()),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(HttpInterface::sha256Hex(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    const QString text = QStringLiteral("Prüfung {\"a\":1}");
    EXPECT_EQ(HttpInterface::sha256Hex(text), referenceSha256Hex(text.toUtf8()));
    EXPECT_EQ(HttpInterface::applicationId().size(), 8);
}

TEST(HttpInterfaceDigest, CameraAddressesAreValidatedBeforeUse)
{
    for (const char *host : {"127.0.0.1", "192.168.1.10", "::1", "fe80::1", "camera.local",
                             "cam-01.plant.example"})
        EXPECT_TRUE(HttpInterface::isValidHost(QString::fromLatin1(host))) << host;
    // Each of these would change the meaning of the address if pasted into it: a path, port, user
    // part, query, fragment or extra header line. IPv6 is taken bare, so the bracketed form is
    // refused, and so is one with a zone.
    for (const char *host : {"", " ", "evil.example/path", "1.2.3.4:80", "user@host", "a b",
                             "host\r\nX-Injected: 1", "[::1]", "-bad.example", "bad-.example",
                             "fe80::1%eth0", "a..b", "host?x=1", "host#frag"})
        EXPECT_FALSE(HttpInterface::isValidHost(QString::fromLatin1(host))) << host;
    for (const char *port : {"1", "80", "23021", "65535"})
        EXPECT_TRUE(HttpInterface::isValidPort(QString::fromLatin1(port))) << port;
    // 65535 is the last valid port and 65536 the first refused. A sign, a blank or a trailing
    // letter is refused too, even where the digits alone would be in range.
    for (const char *port : {"", "0", "65536", "80a", "-1", " 80", "123456"})
        EXPECT_FALSE(HttpInterface::isValidPort(QString::fromLatin1(port))) << port;

    // An invalid address fails at once and sends nothing anywhere.
    QString name = QStringLiteral("keep");
    // Only one part is wrong in each of the two clients, here the host and below the port, so each
    // check has to refuse by itself.
    HttpInterface bad(QStringLiteral("127.0.0.1/x?"), QStringLiteral("23021"));
    EXPECT_EQ(bad.getDeviceInfo(name), -1);
    HttpInterface badPort(QStringLiteral("127.0.0.1"), QStringLiteral("80#x"));
    EXPECT_EQ(badPort.getDeviceInfo(name), -1);
    EXPECT_EQ(name, QStringLiteral("keep"));
}

// Signature of a request without a body and of one with a body, recomputed here.
TEST_F(CameraTest, SignaturesFollowTheCanonicalText)
{
    HttpInterface http = camera();
    QString name;
    // Reading the clock on both sides of the call brackets the timestamp the client may have used.
    // Both are milliseconds since the epoch, which is why the header must have 13 digits.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    ASSERT_EQ(http.getDeviceInfo(name), 0); // the peer verified the signature too
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    EXPECT_EQ(name, QStringLiteral("QN-YR507"));

    const PeerRequest get = onlyRequest(kGetDeviceInfo);
    EXPECT_EQ(get.method, QStringLiteral("POST"));
    EXPECT_TRUE(get.body.isEmpty());
    const QByteArray timestamp = get.header("QZ-Timestamp");
    EXPECT_EQ(timestamp.size(), 13);
    EXPECT_GE(timestamp.toLongLong(), before);
    EXPECT_LE(timestamp.toLongLong(), after);
    // The body is empty, yet the signature covers the two characters "{}" in its place.
    EXPECT_EQ(get.header("QZ-Signature"), expectedSignature(kGetDeviceInfo, timestamp, "{}").toLatin1());
    EXPECT_EQ(get.header("QZ-AppId"), HttpInterface::applicationId().toLatin1());
    EXPECT_EQ(get.header("QZ-Algorithm"), QByteArray("QZ-Algorithm-Sha256"));
    EXPECT_EQ(get.header("Content-Type"), QByteArray("application/json;charset=utf-8"));

    // The signed headers go out in this order.
    QList<QByteArray> order;
    // Headers outside the signed set, such as those the HTTP layer adds by itself, are left out,
    // so only the relative order of these five is compared.
    for (const auto &header : get.headers) {
        if (header.first.startsWith("QZ-") || header.first == "Content-Type")
            order.append(header.first);
    }
    EXPECT_EQ(order, (QList<QByteArray>{"Content-Type", "QZ-AppId", "QZ-Timestamp", "QZ-Algorithm",
                                        "QZ-Signature"}));

    // With a body: the digest covers the JSON text, not the "jsonObject=" prefix.
    const QList<StandingWithSVSeries> standings = {ledger(QStringLiteral("1700000000001"),
                                                          QStringLiteral("Nord"))};
    ASSERT_EQ(http.setStandingList(standings), 0);
    const PeerRequest set = onlyRequest(QStringLiteral("/api/v1/measure/setStandingList"));
    // The expected payload is rebuilt from the same ledger: an array under "standing_list", in
    // compact form. The client must send exactly these bytes, since the digest is taken over the
    // text and not over the parsed content.
    QJsonArray list;
    list.append(standingToJson(standings.first()));
    const QByteArray payload = compact(QJsonObject{{QStringLiteral("standing_list"), list}});
    EXPECT_EQ(set.body, "jsonObject=" + payload);
    EXPECT_EQ(set.header("QZ-Signature"),
              expectedSignature(QStringLiteral("/api/v1/measure/setStandingList"),
                                set.header("QZ-Timestamp"), payload)
                  .toLatin1());
    // The same recipe over the whole body, prefix included, must give another value. This shows
    // that the match above really tells the two payloads apart.
    EXPECT_NE(set.header("QZ-Signature"),
              expectedSignature(QStringLiteral("/api/v1/measure/setStandingList"),
                                set.header("QZ-Timestamp"), set.body)
                  .toLatin1());
}

// Path and body of every signed operation.
TEST_F(CameraTest, EveryOperationSendsItsPathAndBody)
{
    HttpInterface http = camera();
    // This task has no album, and the expected body below still carries an empty "album_list"
    // instead of leaving the key out. The copy made from it adds one album to cover the filled
    // form.
    TaskWithAlbums simple;
    simple.name = QStringLiteral("Round 1");
    simple.address = QStringLiteral("Hall");
    simple.time = 1700000000000LL;
    TaskWithAlbums withAlbum = simple;
    withAlbum.albums = {TaskAlbum{3, QStringLiteral("Album")}};
    TaskWithSVSeries task;
    task.taskId = 1700000000002LL;
    task.taskName = QStringLiteral("T");
    // The first stop keeps its default values, which the expected body shows as index, r, g and b
    // all 0.
    sRGB stop0;
    sRGB stop1;
    stop1.index = 255;
    stop1.r = 255;
    stop1.g = 128;
    stop1.b = 1;

    // The calls capture the client, the tasks and the output variables by reference, so those must
    // outlive the list of cases. The outputs only give the getters somewhere to write; their
    // content is not checked here.
    struct Case
    {
        QString path;
        std::function<int()> call;
        QByteArray body;
    };
    QString name;
    FtpConfigInfo ftp;
    QList<StandingWithSVSeries> standings;
    QList<TaskWithSVSeries> tasks;
    // Three forms of body occur: the device, ledger and task queries send none, the FTP query
    // sends a bare "{}", and the setters put "jsonObject=" before their JSON. The keys in the
    // expected texts stand in alphabetical order, as QJsonObject writes them.
    const QList<Case> cases = {
        {kGetDeviceInfo, [&] { return http.getDeviceInfo(name); }, QByteArray()},
        {kGetFtp, [&] { return http.getFtpConfigInfo(ftp); }, "{}"},
        {kGetStandings, [&] { return http.getStandingListWithSVSeries(standings); }, QByteArray()},
        {kGetTasks, [&] { return http.getTaskListWithSVSeries(tasks); }, QByteArray()},
        {QStringLiteral("/api/v1/measure/setCustomPaletteId"),
         [&] { return http.setCustomPaletteId({}); }, R"(jsonObject={"palette_list":[]})"},
        {QStringLiteral("/api/v1/measure/setCustomPaletteId"),
         [&] { return http.setCustomPaletteId({{stop0, stop1}}); },
         R"(jsonObject={"palette_list":[{"info_list":[{"b":0,"g":0,"index":0,"r":0},{"b":1,"g":128,"index":255,"r":255}]}]})"},
        {QStringLiteral("/api/v1/measure/setTaskList"), [&] { return http.setTaskList({simple}); },
         R"(jsonObject={"task_list":[{"address":"Hall","album_list":[],"name":"Round 1","time":1700000000000}]})"},
        {QStringLiteral("/api/v1/measure/setTaskList"), [&] { return http.setTaskList({withAlbum}); },
         R"(jsonObject={"task_list":[{"address":"Hall","album_list":[{"name":"Album","sn":3}],"name":"Round 1","time":1700000000000}]})"},
        {QStringLiteral("/api/v1/measure/setTaskNodeList"),
         [&] { return http.setTaskListWithNodes({task}); },
         "jsonObject=" + compact(QJsonObject{{QStringLiteral("task_list"), QJsonArray{taskToJson(task)}}})},
    };
    for (const Case &c : cases) {
        // Two paths appear twice in the list, so the peer starts afresh for each case; otherwise
        // the request of the case before could be mixed up with the current one.
        ASSERT_TRUE(peer().reset());
        EXPECT_EQ(c.call(), 0) << c.path.toStdString();
        const PeerRequest request = onlyRequest(c.path);
        EXPECT_EQ(request.method, QStringLiteral("POST"));
        EXPECT_TRUE(request.query.isEmpty());
        EXPECT_EQ(request.body, c.body) << c.path.toStdString();
        EXPECT_FALSE(request.header("QZ-Signature").isEmpty());
    }
}

// Reply evaluation of the device query, the output untouched on failure.
TEST_F(CameraTest, DeviceInfoReplies)
{
    struct Case
    {
        int status;
        const char *body;
        const char *type;
        int result;
        const char *name;
    };
    // Success needs status 200, a JSON object, "retmsg" equal to the string "success" and an
    // object under "message". A missing or non-string device name is still a success and reads as
    // empty. The 500 and 404 cases carry a perfectly good body, so the status alone refuses them.
    const Case cases[] = {
        {200, R"({"retmsg":"success","message":{"device_name":"KAY423"}})", "application/json", 0, "KAY423"},
        {200, R"({"retmsg":"success","message":{}})", "application/json", 0, ""},
        {200, R"({"retmsg":"success","message":{"device_name":7}})", "application/json", 0, ""},
        {200, R"({"retmsg":"success"})", "application/json", -1, "keep"},
        {200, R"({"message":{"device_name":"X"}})", "application/json", -1, "keep"},
        {200, R"({"retmsg":"failed","message":{"device_name":"X"}})", "application/json", -1, "keep"},
        {200, R"({"retmsg":true,"message":{"device_name":"X"}})", "application/json", -1, "keep"},
        {200, R"({"retmsg":"success","message":"KAY423"})", "application/json", -1, "keep"},
        {200, R"(["retmsg","success"])", "application/json", -1, "keep"},
        {200, "<html>Bad gateway</html>", "text/html", -1, "keep"},
        {200, "", "application/json", -1, "keep"},
        {500, R"({"retmsg":"success","message":{"device_name":"X"}})", "application/json", -1, "keep"},
        {404, R"({"retmsg":"success","message":{"device_name":"X"}})", "application/json", -1, "keep"},
    };
    HttpInterface http = camera();
    for (const Case &c : cases) {
        ASSERT_TRUE(peer().addCanned(kGetDeviceInfo, c.status, c.body, QString::fromLatin1(c.type)));
        // Set anew for each case, because a successful one overwrites it. With "keep" as the
        // start, an output that was cleared on failure is told from one left alone.
        QString name = QStringLiteral("keep");
        EXPECT_EQ(http.getDeviceInfo(name), c.result) << c.status << " " << c.body;
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.body;
    }
}

// The peer's fault modes, including a reply slower than the time-out.
TEST_F(CameraTest, FaultModesFail)
{
    HttpInterface http = camera();
    for (const char *mode : {"nonjson", "wrong_message", "missing_data", "http500"}) {
        ASSERT_TRUE(peer().setFault(kGetDeviceInfo, QString::fromLatin1(mode)));
        QString name = QStringLiteral("keep");
        EXPECT_EQ(http.getDeviceInfo(name), -1) << mode;
        EXPECT_EQ(name, QStringLiteral("keep"));
    }

    // From here a late reply has to end the call. The lower bound checked below lies 50 ms under
    // this time-out, which allows for timer inaccuracy but still rules out a call that failed at
    // once.
    HttpInterface::setRequestTimeout(300);
    ASSERT_TRUE(peer().setFault(kGetDeviceInfo, QStringLiteral("slow")));
    QString name = QStringLiteral("keep");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(http.getDeviceInfo(name), -1);
    EXPECT_GE(clock.elapsed(), 250); // it waited for the time-out, not for the peer
    EXPECT_EQ(name, QStringLiteral("keep"));

    // Nobody listening: refused at once.
    QTcpServer closed;
    // Port 0 lets the system choose a free port. Its number has to be read before close(), as a
    // server that no longer listens reports 0.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString port = QString::number(closed.serverPort());
    closed.close();
    HttpInterface nobody(QStringLiteral("127.0.0.1"), port);
    EXPECT_EQ(nobody.getDeviceInfo(name), -1);
}

// The camera probe asks from a worker thread; the wait runs in that thread.
TEST_F(CameraTest, DeviceInfoFromAWorkerThread)
{
    // Host and port are copied out before the thread starts, so the worker does not touch the
    // fixture. It builds its own client, as Qt objects belong to the thread that creates them.
    const QString host = peer().host();
    const QString port = peer().portText();
    // This start value is neither 0 nor -1, so a worker that never stored its result is not
    // mistaken for a success or an ordinary failure.
    int result = -5;
    QString name;
    std::thread worker([&] {
        HttpInterface http(host, port);
        result = http.getDeviceInfo(name);
    });
    // The worker writes to result and name by reference; only after the join may this thread read
    // them.
    worker.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(name, QStringLiteral("QN-YR507"));
}

TEST_F(CameraTest, FtpSettings)
{
    HttpInterface http = camera();
    FtpConfigInfo info;
    ASSERT_EQ(http.getFtpConfigInfo(info), 0);
    EXPECT_EQ(info.source_image_uri, QStringLiteral("/AlbumSourceImage/"));
    EXPECT_EQ(info.task_source_image_uri, QStringLiteral("/AlbumSourceImage/task/"));
    EXPECT_EQ(info.ftp_server_addr, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(info.ftp_server_port, 21210);
    EXPECT_EQ(info.ftp_user, QStringLiteral("camera"));
    // The password travels as Base64 and is compared here in its decoded form.
    EXPECT_EQ(info.ftp_passwd, QStringLiteral("s3cr=t&pw"));

    // Characters outside the Base64 alphabet are skipped; a fractional port reads 0.
    ASSERT_TRUE(peer().addCanned(kGetFtp, 200,
                                 R"({"retmsg":"success","message":{"ftp_passwd":"czNj!cj10*JnB3","ftp_server_port":21.5,"ftp_user":3}})"));
    // The same structure is used again, still filled from the first reply, so the empty strings
    // below show that absent or wrongly typed fields are reset rather than kept. Without its two
    // stray characters the password text is twelve Base64 characters, which decode to the same
    // nine as before.
    ASSERT_EQ(http.getFtpConfigInfo(info), 0);
    EXPECT_EQ(info.ftp_passwd, QStringLiteral("s3cr=t&pw"));
    EXPECT_EQ(info.ftp_server_port, 0);
    EXPECT_EQ(info.ftp_user, QString());
    EXPECT_EQ(info.source_image_uri, QString());

    // Success without "message" fills nothing; any other status text fails.
    info.ftp_user = QStringLiteral("keep");
    ASSERT_TRUE(peer().addCanned(kGetFtp, 200, R"({"retmsg":"success"})"));
    // This differs from the device and ledger queries, where a success without "message" returns
    // -1. A caller cannot conclude from 0 that the structure was filled.
    EXPECT_EQ(http.getFtpConfigInfo(info), 0);
    EXPECT_EQ(info.ftp_user, QStringLiteral("keep"));
    ASSERT_TRUE(peer().addCanned(kGetFtp, 200, R"({"retmsg":"busy","message":{"ftp_user":"x"}})"));
    EXPECT_EQ(http.getFtpConfigInfo(info), -1);
    EXPECT_EQ(info.ftp_user, QStringLiteral("keep"));
}

TEST_F(CameraTest, LedgerAndTaskListsTravelBothWays)
{
    HttpInterface http = camera();
    const QList<StandingWithSVSeries> standings = {ledger(QStringLiteral("1700000000001"), QStringLiteral("Nord")),
                                                   ledger(QStringLiteral("1700000000002"), QStringLiteral("Süd"))};
    ASSERT_EQ(http.setStandingList(standings), 0);
    // The list starts with an entry the peer does not have, so the comparison passes only if the
    // read replaces the content instead of adding to it.
    QList<StandingWithSVSeries> readBack = {ledger(QStringLiteral("old"), QStringLiteral("old"))};
    ASSERT_EQ(http.getStandingListWithSVSeries(readBack), 0);
    // The comparison also covers order and the non-ASCII name "Süd", so both must survive the way
    // there and back.
    EXPECT_EQ(readBack, standings);

    TaskWithSVSeries task;
    task.taskId = 1700000000003LL;
    task.taskName = QStringLiteral("Spring");
    task.taskTime = 1699999200000LL;
    task.childEntities = standings.first().childEntities;
    task.standingId = standings.first().standingId;
    task.userName = QStringLiteral("Ana");
    // The same task goes out twice on purpose: both copies must travel in one request, and both
    // must come back below, so nothing merges entries with equal ids.
    ASSERT_EQ(http.setTaskListWithNodes({task, task}), 0);
    EXPECT_EQ(peer().requests(QStringLiteral("/api/v1/measure/setTaskNodeList")).size(), 1);
    QList<TaskWithSVSeries> tasks;
    ASSERT_EQ(http.getTaskListWithSVSeries(tasks), 0);
    EXPECT_EQ(tasks, (QList<TaskWithSVSeries>{task, task}));
}

TEST_F(CameraTest, LedgerListReplies)
{
    HttpInterface http = camera();
    const QList<StandingWithSVSeries> previous = {ledger(QStringLiteral("prev"), QStringLiteral("prev"))};

    // An empty "message" clears the list; a refusal leaves it as it was.
    QList<StandingWithSVSeries> list = previous;
    ASSERT_TRUE(peer().addCanned(kGetStandings, 200, R"({"retmsg":"success","message":{}})"));
    EXPECT_EQ(http.getStandingListWithSVSeries(list), 0);
    EXPECT_TRUE(list.isEmpty());

    list = previous;
    // The refused reply does carry a list, with an id that would be usable. The status text has to
    // be judged before the output is touched, or the previous entries would be lost.
    ASSERT_TRUE(peer().addCanned(kGetStandings, 200,
                                 R"({"retmsg":"not ready","message":{"standing_list":[{"standingId":"x"}]}})"));
    EXPECT_EQ(http.getStandingListWithSVSeries(list), -1);
    EXPECT_EQ(list, previous);

    // A missing "message" is a failure, whereas the empty object above is a success with no
    // entries.
    ASSERT_TRUE(peer().addCanned(kGetStandings, 200, R"({"retmsg":"success"})"));
    EXPECT_EQ(http.getStandingListWithSVSeries(list), -1);
    EXPECT_EQ(list, previous);

    // Numeric ids keep their digits; a ledger without a usable id is refused.
    ASSERT_TRUE(peer().addCanned(kGetStandings, 200,
                                 R"({"retmsg":"success","message":{"standing_list":[)"
                                 R"({"standingId":1700000000011,"name":"A"},{"standingId":1.5,"name":"B"},)"
                                 R"({"standingId":"","name":"C"},7,{"standingId":"L-4","name":"D"}]}})"));
    EXPECT_EQ(http.getStandingListWithSVSeries(list), 0);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].standingId, QStringLiteral("1700000000011"));
    EXPECT_EQ(list[1].name, QStringLiteral("D"));

    // Task elements are never skipped; a non-object reads as an empty task.
    QList<TaskWithSVSeries> tasks;
    // The id comes as the string "12" and must be read as the number 12. Unlike in the ledger
    // list, an unusable element keeps its place, so positions still match those of the reply.
    ASSERT_TRUE(peer().addCanned(kGetTasks, 200,
                                 R"({"retmsg":"success","message":{"task_list":[{"taskId":"12","taskName":"A"},"x"]}})"));
    EXPECT_EQ(http.getTaskListWithSVSeries(tasks), 0);
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks[0].taskId, 12);
    EXPECT_EQ(tasks[1], TaskWithSVSeries());
}

TEST_F(CameraTest, SetOperationsNeedSuccess)
{
    HttpInterface http = camera();
    // The fault is set for "*" because the four setters use different paths. They send empty
    // lists, which are valid input, so the reply alone decides the result.
    for (const char *mode : {"wrong_message", "nonjson", "http500"}) {
        ASSERT_TRUE(peer().setFault(QStringLiteral("*"), QString::fromLatin1(mode)));
        EXPECT_EQ(http.setStandingList({}), -1) << mode;
        EXPECT_EQ(http.setTaskList({}), -1) << mode;
        EXPECT_EQ(http.setCustomPaletteId({}), -1) << mode;
        EXPECT_EQ(http.setTaskListWithNodes({}), -1) << mode;
    }
    // "missing_data" still carries "retmsg": "success", which is all a setter needs.
    ASSERT_TRUE(peer().setFault(QStringLiteral("*"), QStringLiteral("missing_data")));
    EXPECT_EQ(http.setStandingList({}), 0);
}

TEST_F(CameraTest, UpdatePackageQuery)
{
    HttpInterface http = camera();
    QString version, comment, english, url;
    // This query has its own reply format: the status text stands under "message" and the values
    // under "data", not under "retmsg" and "message" as in the camera's replies.
    ASSERT_EQ(http.getUpdatePackage(QStringLiteral("WTMA"), version, comment, english, url), 0);
    EXPECT_EQ(version, QStringLiteral("3.5.39"));
    EXPECT_EQ(comment, QStringLiteral("修复问题"));
    EXPECT_EQ(english, QStringLiteral("Bug fixes"));
    EXPECT_EQ(url, QStringLiteral("setup.bin"));

    const PeerRequest request = onlyRequest(kUpdate);
    EXPECT_EQ(request.method, QStringLiteral("POST"));
    // The parameters travel in the address and the body stays empty, although the content type
    // names a form.
    EXPECT_EQ(request.query, QStringLiteral("codeType=1&code=WTMA"));
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_TRUE(request.body.isEmpty());
    // This request carries no signature and no application id, unlike the camera operations.
    EXPECT_FALSE(request.hasHeader("QZ-Signature"));
    EXPECT_FALSE(request.hasHeader("QZ-AppId"));

    // The code cannot add query items.
    ASSERT_TRUE(peer().reset());
    // The result is not looked at; only the address that was sent matters. The ampersand, equals
    // sign, blank and hash must arrive as %26, %3D, %20 and %23, so the whole text stays the value
    // of "code" and neither a second "codeType" nor a fragment appears.
    http.getUpdatePackage(QStringLiteral("WT&codeType=2 #"), version, comment, english, url);
    EXPECT_EQ(onlyRequest(kUpdate).query, QStringLiteral("codeType=1&code=WT%26codeType%3D2%20%23"));

    struct Case
    {
        const char *body;
        int result;
    };
    // Only an object under "data" together with "message" equal to "success" counts. The case with
    // "retmsg" shows that the camera's status key is not accepted here.
    const Case cases[] = {
        {R"({"message":"success","data":{"packageVersion":"4.0.0","url":7}})", 0},
        {R"({"message":"success","data":null})", -1},
        {R"({"message":"success","data":"4.0.0"})", -1},
        {R"({"message":"success"})", -1},
        {R"({"message":"failed","data":{"packageVersion":"4.0.0"}})", -1},
        {R"({"retmsg":"success","data":{"packageVersion":"4.0.0"}})", -1},
        {"not json", -1},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(peer().addCanned(kUpdate, 200, c.body));
        // All four outputs are reset for each case, since a success overwrites them, including
        // with empty text for the keys the reply lacks.
        version = comment = english = url = QStringLiteral("keep");
        EXPECT_EQ(http.getUpdatePackage(QStringLiteral("WTMA"), version, comment, english, url), c.result)
            << c.body;
        if (c.result == 0) {
            EXPECT_EQ(version, QStringLiteral("4.0.0"));
            EXPECT_EQ(url, QString()); // a non-string reads as empty
            EXPECT_EQ(comment, QString());
        } else {
            EXPECT_EQ(version, QStringLiteral("keep")) << c.body;
            EXPECT_EQ(url, QStringLiteral("keep"));
        }
    }

    for (const char *mode : {"wrong_message", "missing_data", "nonjson"}) {
        ASSERT_TRUE(peer().setFault(kUpdate, QString::fromLatin1(mode)));
        EXPECT_EQ(http.getUpdatePackage(QStringLiteral("WTMA"), version, comment, english, url), -1)
            << mode;
    }
    // The class-wide time-out applies to this unsigned query as well. It is lowered last because
    // it stays in force for every later call of the test.
    HttpInterface::setRequestTimeout(300);
    ASSERT_TRUE(peer().setFault(kUpdate, QStringLiteral("slow")));
    EXPECT_EQ(http.getUpdatePackage(QStringLiteral("WTMA"), version, comment, english, url), -1);
}
