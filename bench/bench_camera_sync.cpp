// The camera synchronisation of the task and ledger page against the loopback
// FTP peer (tests/peers/ftp_peer.py): one ledger whose folder holds 300 files
// of 200 KB, fetched by the camera view (records stored, one FTP session,
// the folder fetched beside the old one and put in place) and, for
// comparison, by one session of the curl tool that fetches the same files one
// after the other over one connection. Target: the view takes at most 3 times as
// long as the session. The camera's HTTP interface is a small in-process
// responder that answers every request with the device name and the ledger.
// Offscreen, private data folder. A smoke run takes 8 files, with the same
// checks.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "ftppeer.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Net/standingrecords.h"
#include "Database/databaseconnection.h"
#include "UI/Common/customwarningbox.h"
#include "UI/TaskAccount/devicetaskmanager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>


namespace {

const int kFiles = int(bench::amount(300, 8));
const int kSize = 200 * 1024;
const char *const kLedger = "Substation";

// True when the folder holds the kFiles files, each whole.
bool allFetched(const QString &folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    if (files.size() != kFiles)
        return false;
    for (const QFileInfo &file : files) {
        if (file.size() != kSize)
            return false;
    }
    return true;
}

struct Camera
{
    QTemporaryDir root;
    FtpPeer peer;
    bool ready = false;
};

Camera &camera()
{
    static Camera c;
    if (c.ready)
        return c;
    const QString folder = c.root.filePath(QStringLiteral("AlbumSourceImage/task/") + QLatin1String(kLedger));
    QDir().mkpath(folder);
    QRandomGenerator generator(7);
    for (int i = 0; i < kFiles; ++i) {
        QByteArray bytes(kSize, Qt::Uninitialized);
        for (int j = 0; j < kSize; j += 4) {
            const quint32 v = generator.generate();
            memcpy(bytes.data() + j, &v, 4);
        }
        QFile file(folder + QStringLiteral("/IRI_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != kSize)
            return c;
    }
    c.ready = c.peer.start(c.root.path(), {QStringLiteral("vqj:vqj")});
    return c;
}

// Answers every HTTP request with one camera reply holding the device name and the ledger list.
class CameraHttp : public QTcpServer
{
public:
    CameraHttp()
    {
        StandingWithSVSeries ledger;
        ledger.standingId = QStringLiteral("1700000000001");
        ledger.name = QLatin1String(kLedger);
        ledger.date = 1700000000000LL;
        const QJsonObject message{{QStringLiteral("device_name"), QStringLiteral("QN-YR767")},
                                  {QStringLiteral("standing_list"), QJsonArray{standingToJson(ledger)}}};
        const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("retcode"), QStringLiteral("0")},
                                                          {QStringLiteral("retmsg"), QStringLiteral("success")},
                                                          {QStringLiteral("message"), message}})
                                    .toJson(QJsonDocument::Compact);
        m_reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
                    m_buffers[socket].append(socket->readAll());
                    const QByteArray &in = m_buffers[socket];
                    const int end = in.indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    const int lengthAt = in.toLower().indexOf("content-length:");
                    const int length = lengthAt < 0 ? 0 : in.mid(lengthAt + 15, in.indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toInt();
                    if (in.size() < end + 4 + length)
                        return;
                    m_buffers.remove(socket);
                    socket->write(m_reply);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost, 0);
    }

private:
    QByteArray m_reply;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// One session of the curl tool fetching every file over one connection
// (passive mode by PASV, its fastest form against the peer).
void BM_CurlSession(benchmark::State &state)
{
    Camera &c = camera();
    if (!c.ready) {
        state.SkipWithError("no FTP peer");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir out;
        QStringList arguments{QStringLiteral("-s"), QStringLiteral("--disable-epsv"), QStringLiteral("-u"),
                              QStringLiteral("vqj:vqj")};
        for (int i = 0; i < kFiles; ++i) {
            const QString name = QStringLiteral("IRI_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            arguments << QStringLiteral("ftp://127.0.0.1:%1/AlbumSourceImage/task/%2/%3")
                             .arg(c.peer.port())
                             .arg(QLatin1String(kLedger), name)
                      << QStringLiteral("-o") << out.filePath(name);
        }
        QProcess curl;
        state.ResumeTiming();
        curl.start(QStringLiteral("curl"), arguments);
        const bool finished = curl.waitForFinished(600000);
        state.PauseTiming();
        if (!finished || curl.exitCode() != 0 || !allFetched(out.path()))
            state.SkipWithError("curl failed");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * qint64(kFiles) * kSize);
}
BENCHMARK(BM_CurlSession)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::iterations(3));

void BM_CameraSync(benchmark::State &state)
{
    Camera &c = camera();
    if (!c.ready) {
        state.SkipWithError("no FTP peer");
        return;
    }
    CameraHttp http;
    ConfigInfo::instance()->setCameraHttpPort(QString::number(http.serverPort()));
    ConfigInfo::instance()->setCameraFtp(c.peer.port(), QStringLiteral("vqj"), QStringLiteral("vqj"), 10000);
    const QString local = CommonFunction::getAppDataPath() + QStringLiteral("/AlbumSourceImage/task/") + QLatin1String(kLedger);
    for (auto _ : state) {
        state.PauseTiming();
        DeviceTaskManager view;
        view.show();
        view.openDevice(QStringLiteral("127.0.0.1"));
        auto *table = view.findChild<QTableWidget *>(QStringLiteral("tableWidgetStanding"));
        QHeaderView *header = table->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(0) + 20, header->height() / 2));
        // The closing message is answered as soon as it shows.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<CustomWarningBox *>(QApplication::activeModalWidget()))
                box->done(0);
        });
        answer.start(5);
        auto *sync = view.findChild<QAbstractButton *>(QStringLiteral("btnSynchronizeStandingOrTask"));
        state.ResumeTiming();
        sync->click();
        state.PauseTiming();
        if (!allFetched(local))
            state.SkipWithError("files missing");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * qint64(kFiles) * kSize);
}
BENCHMARK(BM_CameraSync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::iterations(3));

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    ConfigInfo::initVersionType();
    if (!DatabaseConnection::open())
        return 1;
    DatabaseConnection::initTables();
    benchmark::Initialize(&argc, argv);
    const int failed = bench::runSpecified();
    benchmark::Shutdown();
    DatabaseConnection::closeAll();
    return failed;
}
