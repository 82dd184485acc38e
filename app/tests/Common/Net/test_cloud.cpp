// The cloud gallery client against the loopback peer.

#include "peertest.h"

#include "Common/Net/cloudgalleryclient.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

// Sent as the username field at login, and expected again in the file listing and logout requests.
const QString kUser = QStringLiteral("inspector@example.com");
// Holds a space and the characters "&", "=", "+" and "%", which have a meaning of their own in a
// form body. A client that sent it raw would have the field cut at the "&", so the field
// comparison in LoginSucceeds would fail.
const QString kPassword = QStringLiteral("p&ss=w+rd %1");

// Gives the text an upload is compared with byte for byte. QJsonObject keeps its keys sorted, so
// equal objects give equal bytes whatever order they were filled in.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Builds a ledger with one child whose id is the ledger's id with "0" appended: ledger("1") is
// named "Ledger 1" and holds node "10". Different ids therefore give different children too. The
// "&" in the node name must pass through JSON unescaped, unlike in a form.
StandingWithSVSeries ledger(const QString &id)
{
    StandingWithSVSeries standing;
    standing.standingId = id;
    // The LL suffix is needed because a time in milliseconds does not fit 32 bits.
    standing.date = 1700000000000LL;
    standing.name = QStringLiteral("Ledger ") + id;
    StandingNode node;
    node.id = id + QStringLiteral("0");
    node.name = QStringLiteral("Feeder & bay");
    standing.childEntities = {node};
    return standing;
}

// Gives each test a new client, so no session carries over from one test to the next. The peer
// itself comes from PeerTest and is reached through s_peer.
class CloudTest : public PeerTest
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function. The macro makes
        // this one stop as well, before s_peer is used.
        ASSERT_NO_FATAL_FAILURE(PeerTest::SetUp());
        // The timeouts are static and so outlive the client. Tests that shorten them rely on this
        // line to restore the usual values for the test that follows.
        QivraOss::setRequestTimeouts(3000, 30000);
        m_client = std::make_unique<QivraOss>();
        m_client->setServer(s_peer->address());
    }

    QivraOss &client() { return *m_client; }
    // ASSERT_EQ can only be used in a function returning void, so the result is checked here and
    // not handed back.
    void login() { ASSERT_EQ(client().login(kUser, kPassword), 0); }

    std::unique_ptr<QivraOss> m_client;
};

using Fields = QList<QPair<QString, QString>>;

// Lives at file level because a Qt message handler is a plain function pointer and cannot capture
// a local list. Clear it before installing the handler.
QStringList s_messages;

// While installed, this takes the place of the usual log output: messages are collected and not
// printed.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    s_messages.append(text);
}

} // namespace

TEST(CloudForm, ValuesAreFormEncoded)
{
    // A space becomes %20 and not "+", a real "+" becomes %2B, and "ü" is encoded as its two UTF-8
    // bytes, C3 BC. The "=" and "&" left in the result are the separators between keys, values and
    // pairs.
    EXPECT_EQ(QivraOss::encodeForm({{QStringLiteral("name"), QStringLiteral("a&b=c+d %e ü")},
                                    {QStringLiteral("pid"), QStringLiteral("0")}}),
              QByteArray("name=a%26b%3Dc%2Bd%20%25e%20%C3%BC&pid=0"));
    // No pairs give an empty body, without a stray separator.
    EXPECT_EQ(QivraOss::encodeForm({}), QByteArray());
}

// Reading is lenient: a value of the wrong type gives the field's default and does not reject the
// record. Ids are the exception, since they are also accepted as text.
TEST(CloudRecords, FilesAndFoldersReadTheirKeys)
{
    const QJsonObject file = QJsonDocument::fromJson(
        R"({"id":"501","username":"u","irFile":"ir/a.jpg","irFileSize":1024,"vlFileSize":1.5,)"
        R"("size":"12","storageType":"oss","upTime":7})").object();
    const CloudFileInfo info = QivraOss::jsonToCloudFileInfo(file);
    // The id arrives as the string "501" and is converted, while the string "12" for size below
    // reads as 0.
    EXPECT_EQ(info.id, 501);
    EXPECT_EQ(info.username, QStringLiteral("u"));
    EXPECT_EQ(info.irFile, QStringLiteral("ir/a.jpg"));
    EXPECT_EQ(info.irFileSize, 1024);
    // 1.5 is not a whole number, so it reads as 0 and is not rounded to 1 or 2.
    EXPECT_EQ(info.vlFileSize, 0);
    EXPECT_EQ(info.size, 0);
    // upTime is expected as text; the number 7 is not turned into "7".
    EXPECT_EQ(info.upTime, QString());
    EXPECT_EQ(info.storageType, QStringLiteral("oss"));
    // A value that is no object at all still gives a record, with id 0.
    EXPECT_EQ(QivraOss::jsonToCloudFileInfo(QJsonValue(3)).id, 0);

    const QJsonObject folder = QJsonDocument::fromJson(
        R"({"id":7,"name":"A","pid":"0","children":[{"id":8,"children":[{"id":"9x","name":"C"}]},{"id":10}]})")
                                   .object();
    // Children are read recursively. The input nests 7 over 8 and 10, and 8 over a third level, so
    // a reader that stopped after one level would fail here.
    const CloudFileNode node = QivraOss::jsonToCloudFileNode(folder);
    EXPECT_EQ(node.id, 7);
    ASSERT_EQ(node.children.size(), 2);
    ASSERT_EQ(node.children[0].children.size(), 1);
    // "9x" is not a number as a whole, so the id is 0 and not 9. The node is kept with its name.
    EXPECT_EQ(node.children[0].children[0].id, 0);
    EXPECT_EQ(node.children[0].children[0].name, QStringLiteral("C"));
    // Node 10 has no children key, which counts as an empty list.
    EXPECT_TRUE(node.children[1].children.isEmpty());
}

TEST_F(CloudTest, NothingIsSentWhileLoggedOut)
{
    // The negative start values cannot be mistaken for a real result, so the checks below show
    // that the outputs were not written.
    double used = -1.0;
    double capacity = -1.0;
    EXPECT_EQ(client().getSpaceInfo(used, capacity), -1);
    EXPECT_EQ(used, -1.0);
    EXPECT_EQ(capacity, -1.0);

    QList<CloudFileNode> nodes;
    QList<CloudFileInfo> files;
    QList<StandingWithSVSeries> standings;
    QList<TaskWithSVSeries> tasks;
    int total = -7;
    // Wrapping the calls in lambdas lets methods with different parameters share one loop. A new
    // client method that needs a login belongs in this list; the index in the failure message
    // tells which entry broke.
    const QList<std::function<int()>> calls = {
        [&] { return client().logout(); },
        [&] { return client().getFolderTree(1000, nodes); },
        [&] { return client().createFolder(QStringLiteral("x"), 0); },
        [&] { return client().deleteFolders({1}); },
        [&] { return client().getFolderFiles(1, 20, 1, {}, {}, {}, total, files); },
        [&] { return client().getAllFolderFiles(1, files); },
        [&] { return client().moveFiles(1, {2}); },
        [&] { return client().deleteFiles({2}); },
        [&] { return client().downloadFile(QStringLiteral("a"), QStringLiteral("b"),
                                           peer().files() + QStringLiteral("/never")); },
        [&] { return client().getStandings(1, 20, {}, standings, total); },
        [&] { return client().getStandings(1, 20, {}, 0, 1, standings, total); },
        [&] { return client().getTasks(1, 20, {}, tasks, total); },
        [&] { return client().getTasks(1, 20, {}, 0, 1, tasks, total); },
        [&] { return client().addStanding(ledger(QStringLiteral("1"))); },
        [&] { return client().deleteStanding(QStringLiteral("1")); },
        [&] { return client().addTask(TaskWithSVSeries()); },
        [&] { return client().deleteTask(1); },
    };
    for (int i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i](), -1) << "call " << i;
    // -1 is also the result of a failed transfer, so the return values alone do not prove that
    // nothing was sent. The peer's empty request list does.
    EXPECT_TRUE(peer().requests().isEmpty());
    EXPECT_EQ(total, -7);
    // The download must give up before it creates its target.
    EXPECT_FALSE(QFile::exists(peer().files() + QStringLiteral("/never")));
}

TEST_F(CloudTest, LoginSucceeds)
{
    // The spy has to exist before the login, because the signal is emitted while login is still
    // running.
    QSignalSpy success(&client(), &QivraOss::sigLoginSuccess);
    s_messages.clear();
    // The handler covers a successful and a refused login, so the log output of both paths is
    // searched for the password.
    const QtMessageHandler previous = qInstallMessageHandler(&captureMessage);
    const int result = client().login(kUser, kPassword);
    // The wrong password contains the right one, so a single search for kPassword finds a leak
    // from either attempt. The refusal comes after the success and must leave that session in
    // place for the checks below.
    EXPECT_EQ(client().login(kUser, QStringLiteral("wrong ") + kPassword), -2);
    // Restored before the first fatal assertion. ASSERT_EQ returns from the test on failure, and
    // the handler would otherwise stay installed for later tests.
    qInstallMessageHandler(previous);
    ASSERT_EQ(result, 0);
    for (const QString &message : qAsConst(s_messages))
        EXPECT_FALSE(message.contains(kPassword)) << message.toStdString(); // never logged
    EXPECT_EQ(success.count(), 1); // emitted before login returned
    EXPECT_TRUE(client().isLogin());
    EXPECT_EQ(client().userName(), kUser);
    double used = 0.0;
    double capacity = 0.0;
    ASSERT_EQ(client().getSpaceInfo(used, capacity), 0);
    EXPECT_EQ(used, 1.5);
    EXPECT_EQ(capacity, 50.0);

    // Two logins were recorded, so first() picks the one with the right password.
    const PeerRequest request = peer().requests(QStringLiteral("/qz/member/login")).first();
    EXPECT_EQ(request.method, QStringLiteral("POST"));
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // There is no token before the first login, so the header must be absent, not just empty.
    EXPECT_FALSE(request.hasHeader("token"));
    EXPECT_EQ(request.formFields(), (Fields{{"username", kUser}, {"password", kPassword}}));
    EXPECT_FALSE(request.body.contains("p&ss")); // the value's "&" is encoded

    // The user id from the reply goes into later requests, the token into their header.
    QList<CloudFileNode> nodes;
    ASSERT_EQ(client().getFolderTree(1000, nodes), 0);
    const PeerRequest tree = onlyRequest(QStringLiteral("/qz/node/list"));
    // The comparison covers the order of the fields as well as their values: userId comes first,
    // then rows.
    EXPECT_EQ(tree.formFields(), (Fields{{"userId", "42"}, {"rows", "1000"}}));
    EXPECT_TRUE(tree.header("token").startsWith("tok-"));
}

// Covers a refusal before any login and one during a session. In both cases the client has to look
// at the message code before it takes over any data.
TEST_F(CloudTest, WrongPasswordAndRefusalsChangeNothing)
{
    QSignalSpy success(&client(), &QivraOss::sigLoginSuccess);
    EXPECT_EQ(client().login(kUser, QStringLiteral("wrong")), -2);
    EXPECT_FALSE(client().isLogin());
    EXPECT_EQ(client().userName(), QString());
    EXPECT_EQ(success.count(), 0);

    login();
    // A refusal carrying data while logged in leaves the session as it was.
    ASSERT_TRUE(peer().addCanned(QStringLiteral("/qz/member/login"), 200,
                                 R"({"msg_code":7,"data":{"user":{"id":99,"used":9,"capacity":9},"token":"other"}})"));
    // The canned reply has code 7 but also a complete user with id 99 and a token. Had the client
    // copied these, the space would read 9 and the next request would carry userId 99.
    EXPECT_EQ(client().login(QStringLiteral("someone@example.com"), QStringLiteral("x")), -2);
    EXPECT_TRUE(client().isLogin());
    EXPECT_EQ(client().userName(), kUser);
    double used = 0.0;
    double capacity = 0.0;
    ASSERT_EQ(client().getSpaceInfo(used, capacity), 0);
    EXPECT_EQ(used, 1.5);
    QList<CloudFileNode> nodes;
    ASSERT_EQ(client().getFolderTree(10, nodes), 0); // still the old token and user id
    // last() is the request just sent, and its first field is the userId.
    EXPECT_EQ(peer().requests(QStringLiteral("/qz/node/list")).last().formFields().first().second,
              QStringLiteral("42"));
    // The count is still 1, from the good login: neither refusal emitted the signal.
    EXPECT_EQ(success.count(), 1);
}

// Separates the two failure results: -1 when there is no usable reply, -2 when the server answered
// with a refusal. None of these cases may leave the client logged in.
TEST_F(CloudTest, LoginFailures)
{
    struct Case
    {
        const char *mode;
        int result;
    };
    // "missing_data" gives -1 although a reply arrives, because a login without its data cannot
    // start a session.
    const Case cases[] = {{"nonjson", -1}, {"http500", -1}, {"wrong_message", -2},
                          {"missing_data", -1}, {"slow", -1}};
    // The short limits let the "slow" case end by timeout after a fraction of a second; SetUp's
    // 3000 would hold up the test.
    QivraOss::setRequestTimeouts(300, 300);
    for (const Case &c : cases) {
        ASSERT_TRUE(peer().setFault(QStringLiteral("/qz/member/login"), QString::fromLatin1(c.mode)));
        EXPECT_EQ(client().login(kUser, kPassword), c.result) << c.mode;
        EXPECT_FALSE(client().isLogin()) << c.mode;
    }

    // Nobody listening at the server address.
    client().setServer(QStringLiteral("127.0.0.1:1"));
    // The connection itself fails here, which is reported like an unusable reply.
    EXPECT_EQ(client().login(kUser, kPassword), -1);
    // Addresses that are not host:port are not used.
    for (const char *server : {"127.0.0.1", "127.0.0.1:80/evil", "a b:80", "host:0", "user@host:80"}) {
        // In turn: no port, a path after the port, a space in the host, port 0 and a user part.
        // The address is only refused at login, so setServer needs no result.
        client().setServer(QString::fromLatin1(server));
        EXPECT_EQ(client().login(kUser, kPassword), -1) << server;
    }
}

// Shows how a reply's msg_code becomes the result: 0 or unreadable counts as success, another
// whole number gives -2, and a body that is not JSON gives -1. createFolder stands in for the
// other calls.
TEST_F(CloudTest, MessageCodeRules)
{
    login();
    struct Case
    {
        const char *body;
        int result;
    };
    // The string "5" reads as 0 just as 1.5 does, so only a JSON number can signal a refusal.
    // Negative codes are refusals too.
    const Case cases[] = {
        {R"({"data":{}})", 0},                      // no msg_code: success
        {R"({"msg_code":0,"message":"ok"})", 0},
        {R"({"msg_code":1.5})", 0},                 // not a whole number: reads as 0
        {R"({"msg_code":"5"})", 0},
        {R"({"msg_code":401,"message":"token expired"})", -2},
        {R"({"msg_code":-3})", -2},
        {"<html></html>", -1},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(peer().addCanned(QStringLiteral("/qz/node/add"), 200, c.body));
        EXPECT_EQ(client().createFolder(QStringLiteral("A"), 0), c.result) << c.body;
    }
    // An expired session: the server no longer knows the token.
    ASSERT_TRUE(peer().reset());
    // The peer's reset drops its sessions, so the client's token is now unknown and the call is
    // refused.
    EXPECT_EQ(client().createFolder(QStringLiteral("A"), 0), -2);
    // A refusal does not end the local session. isLogin() tells that a login succeeded earlier,
    // not that the server still accepts the token.
    EXPECT_TRUE(client().isLogin());
}

TEST_F(CloudTest, FoldersAndFiles)
{
    login();
    // Form values reach the server unchanged after form decoding.
    const QString name = QStringLiteral("Hall 2 & 3 = 50% + more ü");
    // The name holds the form separators, a percent sign and a letter outside ASCII, so an
    // encoding slip would change what the peer decodes.
    ASSERT_EQ(client().createFolder(name, 1), 0);
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/node/add")).formFields(),
              (Fields{{"userId", "42"}, {"name", name}, {"pid", "1"}}));

    QList<CloudFileNode> nodes;
    ASSERT_EQ(client().getFolderTree(1000, nodes), 0);
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes[0].name, QStringLiteral("Plant A"));
    ASSERT_EQ(nodes[0].children.size(), 1);
    EXPECT_EQ(nodes[0].children[0].pid, 1);
    // The name comes back through the folder list, so it has survived the form on the way out and
    // the JSON on the way in.
    EXPECT_EQ(nodes[1].name, name);

    QList<CloudFileInfo> files;
    int total = -1;
    // The first three arguments are page, rows and folder id. They are plain numbers that are
    // easily swapped, so the test uses three different values and checks them field by field
    // below.
    ASSERT_EQ(client().getFolderFiles(2, 20, 1, QStringLiteral("QN-YR507"), QStringLiteral("2024-01-01"),
                                      QStringLiteral("2024-02-01"), total, files),
              0);
    EXPECT_EQ(total, 1);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].id, 501);
    EXPECT_EQ(files[0].irFileName, QStringLiteral("IRI_1.jpg"));
    EXPECT_EQ(files[0].vlFileSize, 512);
    // The username is not an argument of the call; the client adds it from the session.
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/file/listByNode")).formFields(),
              (Fields{{"page", "2"}, {"rows", "20"}, {"nodeId", "1"}, {"deviceType", "QN-YR507"},
                      {"startTime", "2024-01-01"}, {"endTime", "2024-02-01"}, {"username", kUser}}));

    // The reset clears the recorded requests, so that onlyRequest finds a single listing below. It
    // also drops the session, which is why a login has to follow.
    ASSERT_TRUE(peer().reset());
    login();
    ASSERT_EQ(client().getAllFolderFiles(1, files), 0);
    // The list still holds the one entry of the earlier call, and this call adds another: 1 + 1 =
    // 2. Callers who want a fresh list must clear it themselves.
    EXPECT_EQ(files.size(), 2); // appended
    // Without paging, the page and rows fields are left out altogether.
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/file/listByNode")).formFields(),
              (Fields{{"nodeId", "1"}, {"username", kUser}}));

    // Id lists: empty ones send nothing, others are joined by ",".
    ASSERT_TRUE(peer().reset());
    login();
    // An empty list gives -1 and not 0, so a caller cannot take "nothing to do" for a success.
    EXPECT_EQ(client().deleteFiles({}), -1);
    EXPECT_EQ(client().deleteFolders({}), -1);
    EXPECT_EQ(client().moveFiles(3, {}), -1);
    EXPECT_EQ(peer().requests().size(), 1); // the login only
    // The last id does not fit 32 bits and must reach the server undamaged.
    EXPECT_EQ(client().deleteFiles({5, 6, 1700000000000LL}), 0);
    EXPECT_EQ(client().deleteFolders({9}), 0);
    EXPECT_EQ(client().moveFiles(3, {5, 6}), 0);
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/file/delete")).formFields(),
              (Fields{{"ids", "5,6,1700000000000"}}));
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/node/delete")).formFields(), (Fields{{"ids", "9"}}));
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/node/move")).formFields(),
              (Fields{{"nodeId", "3"}, {"fileIds", "5,6"}}));
}

// A refused list reply hands nothing over, whatever its data holds.
TEST_F(CloudTest, RefusedListsStayUntouched)
{
    // Logged in first, so the results below come from the replies and not from the check for a
    // missing login.
    login();
    QList<CloudFileInfo> files;
    int total = -1;
    // The reply has two rows and a total of 5. If the client filled its outputs before checking
    // the code, files or total would show it.
    ASSERT_TRUE(peer().addCanned(QStringLiteral("/qz/file/listByNode"), 200,
                                 R"({"data":{"total":5,"rows":[{"id":1},{"id":2}]},"msg_code":3})"));
    EXPECT_EQ(client().getFolderFiles(1, 20, 1, {}, {}, {}, total, files), -2);
    EXPECT_TRUE(files.isEmpty());
    EXPECT_EQ(total, -1);

    QList<CloudFileNode> nodes;
    ASSERT_TRUE(peer().addCanned(QStringLiteral("/qz/node/list"), 200,
                                 R"({"data":[{"id":1}],"msg_code":1})"));
    EXPECT_EQ(client().getFolderTree(10, nodes), -2);
    EXPECT_TRUE(nodes.isEmpty());

    QList<StandingWithSVSeries> standings;
    // An unreadable reply gives -1 where the refusals above gave -2, but the outputs are left
    // alone in the same way.
    ASSERT_TRUE(peer().setFault(QStringLiteral("/qz/stand/list"), QStringLiteral("nonjson")));
    EXPECT_EQ(client().getStandings(1, 20, {}, standings, total), -1);
    EXPECT_TRUE(standings.isEmpty());
    EXPECT_EQ(total, -1);
}

TEST_F(CloudTest, LedgersAndTasks)
{
    login();
    const StandingWithSVSeries standing = ledger(QStringLiteral("1700000000001"));
    ASSERT_EQ(client().addStanding(standing), 0);
    const PeerRequest upload = onlyRequest(QStringLiteral("/qz/stand/pc/add"));
    // Ledgers are uploaded as a JSON body, not as a form. Comparing with standingToJson ties the
    // upload to the same conversion the rest of the program can use.
    EXPECT_EQ(upload.body, compact(standingToJson(standing)));
    EXPECT_EQ(upload.header("Content-Type"), QByteArray("application/json"));
    EXPECT_TRUE(upload.header("token").startsWith("tok-"));

    // A row whose content is no JSON object, or has no usable id, is skipped.
    QJsonArray stored;
    // The stored rows are strings holding JSON text, not nested objects, so the client has to
    // parse every row on its own. One bad row must not spoil the others.
    stored.append(QString::fromUtf8(compact(standingToJson(standing))));
    stored.append(QStringLiteral("{not json"));
    // A numeric id is usable: it is turned into text, as the check of standings[1] shows.
    stored.append(QStringLiteral("{\"standingId\":1700000000002,\"name\":\"numeric\"}"));
    stored.append(QStringLiteral("{\"name\":\"no id\"}"));
    ASSERT_TRUE(peer().setState({{QStringLiteral("cloud_standings"), stored}}));
    QList<StandingWithSVSeries> standings;
    int total = 0;
    ASSERT_EQ(client().getStandings(1, 20, QStringLiteral("Ledger"), standings, total), 0);
    // The total is the server's count of 4, although only 2 rows could be read. Code that pages
    // through the list must not expect the two numbers to match.
    EXPECT_EQ(total, 4);
    ASSERT_EQ(standings.size(), 2);
    // The whole record is compared, child entities included, so a field lost in either direction
    // of the conversion shows up.
    EXPECT_EQ(standings[0], standing);
    EXPECT_EQ(standings[1].standingId, QStringLiteral("1700000000002"));
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/stand/list")).formFields(),
              (Fields{{"page", "1"}, {"rows", "20"}, {"name", "Ledger"}}));

    ASSERT_TRUE(peer().reset());
    login();
    TaskWithSVSeries task;
    task.taskId = 1700000000003LL;
    task.taskName = QStringLiteral("Round");
    task.taskTime = 1699999200000LL;
    task.childEntities = standing.childEntities;
    task.standingId = standing.standingId;
    ASSERT_EQ(client().addTask(task), 0);
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/task/pc/add")).body, compact(taskToJson(task)));
    QList<TaskWithSVSeries> tasks;
    // The two large numbers are the start and end of the period in milliseconds. They are sent as
    // decimal text in startTime and endTime, unlike the date strings of the file listing.
    ASSERT_EQ(client().getTasks(2, 50, QStringLiteral("R"), 1699000000000LL, 1701000000000LL, tasks, total), 0);
    EXPECT_EQ(total, 1);
    EXPECT_EQ(tasks, QList<TaskWithSVSeries>{task});
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/task/list")).formFields(),
              (Fields{{"page", "2"}, {"rows", "50"}, {"taskName", "R"},
                      {"startTime", "1699000000000"}, {"endTime", "1701000000000"}}));

    // Ledger ids are text, so the "&" has to be encoded; task ids below are numbers.
    ASSERT_EQ(client().deleteStanding(QStringLiteral("17&00")), 0);
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/stand/pc/delete")).formFields(), (Fields{{"standingId", "17&00"}}));
    ASSERT_EQ(client().deleteTask(1700000000003LL), 0);
    EXPECT_EQ(onlyRequest(QStringLiteral("/qz/task/pc/delete")).formFields(), (Fields{{"taskId", "1700000000003"}}));
}

TEST_F(CloudTest, DownloadWritesOnlyTheWholeFile)
{
    login();
    QByteArray content;
    // As 7 is odd, the low byte of i * 7 runs through all 256 values before it repeats. The
    // content thus includes zero bytes and line ends, which a text conversion would damage.
    for (int i = 0; i < 70000; ++i)
        content.append(static_cast<char>(i * 7));
    ASSERT_TRUE(writeFile(peer().files() + QStringLiteral("/IRI_1.jpg"), content));
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    const QString local = target.path() + QStringLiteral("/IRI_1.jpg");

    ASSERT_EQ(client().downloadFile(QStringLiteral("ir/IRI_1.jpg"), QStringLiteral("local"), local), 0);
    EXPECT_EQ(readFile(local), content);
    const PeerRequest request = onlyRequest(QStringLiteral("/files/download"));
    EXPECT_EQ(request.body, QByteArray(R"({"filePath":"ir/IRI_1.jpg","storageType":"local"})"));
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json"));
    EXPECT_TRUE(request.header("token").startsWith("tok-"));

    // The server's error reply is not saved as the file; the old file stays.
    ASSERT_TRUE(writeFile(local, "previous"));
    // The server answers a missing file with a refusal, so the client must tell such a reply from
    // file content.
    EXPECT_EQ(client().downloadFile(QStringLiteral("ir/missing.jpg"), QStringLiteral("local"), local), -2);
    EXPECT_EQ(readFile(local), QByteArray("previous"));

    // A short body, an error status or a slow server leave it as well.
    ASSERT_TRUE(peer().setFault(QStringLiteral("/files/download"), QStringLiteral("short")));
    // A body cut short gives -1, and the part that arrived must not replace the target.
    EXPECT_EQ(client().downloadFile(QStringLiteral("IRI_1.jpg"), QStringLiteral("local"), local), -1);
    ASSERT_TRUE(peer().setFault(QStringLiteral("/files/download"), QStringLiteral("http500")));
    EXPECT_EQ(client().downloadFile(QStringLiteral("IRI_1.jpg"), QStringLiteral("local"), local), -1);
    // Only the second limit is shortened, the one the slow download is expected to run into.
    QivraOss::setRequestTimeouts(3000, 300);
    ASSERT_TRUE(peer().setFault(QStringLiteral("/files/download"), QStringLiteral("slow")));
    EXPECT_EQ(client().downloadFile(QStringLiteral("IRI_1.jpg"), QStringLiteral("local"), local), -1);
    EXPECT_EQ(readFile(local), QByteArray("previous"));
    // A single entry means that none of the failed attempts left a partial file beside the target.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList{QStringLiteral("IRI_1.jpg")});

    // Missing folders are not created.
    ASSERT_TRUE(peer().setFault(QStringLiteral("/files/download"), QString()));
    const QString nested = target.path() + QStringLiteral("/missing/IRI_1.jpg");
    // The fault has been lifted, so the missing local folder is what makes this call fail.
    EXPECT_EQ(client().downloadFile(QStringLiteral("IRI_1.jpg"), QStringLiteral("local"), nested), -1);
    EXPECT_FALSE(QFile::exists(nested));
}

TEST_F(CloudTest, Logout)
{
    login();
    ASSERT_TRUE(peer().setFault(QStringLiteral("/qz/member/logout"), QStringLiteral("wrong_message")));
    // The session ends only when the server confirms it. A refusal here and an unreadable reply
    // below both leave the client logged in, so the logout can be tried again.
    EXPECT_EQ(client().logout(), -2);
    EXPECT_TRUE(client().isLogin());
    ASSERT_TRUE(peer().setFault(QStringLiteral("/qz/member/logout"), QStringLiteral("nonjson")));
    EXPECT_EQ(client().logout(), -1);
    EXPECT_TRUE(client().isLogin());

    ASSERT_TRUE(peer().setFault(QStringLiteral("/qz/member/logout"), QString()));
    ASSERT_EQ(client().logout(), 0);
    // Three logouts were sent, so last() picks the one that succeeded.
    EXPECT_EQ(peer().requests(QStringLiteral("/qz/member/logout")).last().formFields(),
              (Fields{{"username", kUser}}));
    EXPECT_FALSE(client().isLogin());
    EXPECT_EQ(client().userName(), QString());
    double used = 0.0;
    double capacity = 0.0;
    // The space values go with the session: after the logout the call fails as it does before a
    // first login.
    EXPECT_EQ(client().getSpaceInfo(used, capacity), -1);
    // The server address survives the logout.
    EXPECT_EQ(client().login(kUser, kPassword), 0);
}

TEST(CloudInstance, OneClientForTheProgram)
{
    EXPECT_EQ(QivraOss::instance(), QivraOss::instance());
    // CloudTest works with clients of its own, so its logins do not reach the shared instance. A
    // test that logs in through instance() would have to log out again to keep this true.
    EXPECT_FALSE(QivraOss::instance()->isLogin());
}
