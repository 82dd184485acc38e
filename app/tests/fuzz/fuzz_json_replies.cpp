// libFuzzer target: arbitrary bytes as the raw HTTP reply (status line,
// headers, body) to every request of the camera, update and cloud clients.
// Nothing goes to the network: the exchange parses the bytes as the reply.
#include "fuzzsupport.h"
#include "replyseeds.h"

#include "Common/Net/cloudgalleryclient.h"
#include "Common/Net/httpexchange.h"
#include "Common/Net/httpinterface.h"

namespace {

QByteArray s_input;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&fuzz::replySeeds);
    fuzz::ensureApplication();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The cloud client logs in with a usable answer; every other request gets the input.
    HttpExchange::setReplySourceForTesting([](const HttpExchange::Request &request) {
        if (request.url.path() == QLatin1String("/qz/member/login"))
            return fuzz::httpReply(R"({"msg_code":0,"data":{"token":"t","user":{"id":"42","used":1,"capacity":9}}})");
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
