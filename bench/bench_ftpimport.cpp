// The camera FTP import against the loopback FTP peer (tests/peers/ftp_peer.py):
// 200 files of 200 KB downloaded by the import dialog (a connection per file,
// as the camera import works) and, for comparison, by one libcurl session that
// fetches them one after the other over one connection (and, apart, with a
// connection per file). Target: the dialog takes at most 3 times as long as
// the session. Offscreen. A smoke run takes 8 files, with the same checks.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "ftppeer.h"

#include "UI/Common/customwarningbox.h"
#include "UI/FileManage/ftpimportdlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <curl/curl.h>

#include <memory>

namespace {

const int kFiles = int(bench::amount(200, 8));
const int kSize = 200 * 1024;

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
    QDir().mkpath(c.root.filePath(QStringLiteral("SourceImage")));
    QRandomGenerator generator(42);
    for (int i = 0; i < kFiles; ++i) {
        QByteArray bytes(kSize, Qt::Uninitialized);
        for (int j = 0; j < kSize; j += 4) {
            const quint32 v = generator.generate();
            memcpy(bytes.data() + j, &v, 4);
        }
        QFile file(c.root.filePath(QStringLiteral("SourceImage/IRI_%1.jpg").arg(i, 4, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != kSize)
            return c;
    }
    c.ready = c.peer.start(c.root.path(), {QStringLiteral("vqj:vqj")});
    return c;
}

// A port on 127.0.0.1 where nothing listens: the camera's HTTP interface is absent.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

size_t toFile(char *data, size_t size, size_t count, void *user)
{
    return static_cast<size_t>(static_cast<QFile *>(user)->write(data, static_cast<qint64>(size * count)));
}

// state.range(0): 1 reuses the connection (one session), 0 opens one per file.
void BM_CurlSession(benchmark::State &state)
{
    Camera &c = camera();
    if (!c.ready) {
        state.SkipWithError("no FTP peer");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir out;
        CURL *curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_USERPWD, "vqj:vqj");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &toFile);
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, state.range(0) ? 0L : 1L);
        for (int i = 0; i < kFiles; ++i) {
            const QString name = QStringLiteral("IRI_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            QFile file(out.filePath(name));
            file.open(QIODevice::WriteOnly);
            const QByteArray url =
                QStringLiteral("ftp://127.0.0.1:%1/SourceImage/%2").arg(c.peer.port()).arg(name).toUtf8();
            curl_easy_setopt(curl, CURLOPT_URL, url.constData());
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &file);
            if (curl_easy_perform(curl) != CURLE_OK)
                state.SkipWithError("curl failed");
        }
        curl_easy_cleanup(curl);
        state.PauseTiming();
        if (!allFetched(out.path()))
            state.SkipWithError("files missing");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * qint64(kFiles) * kSize);
}
BENCHMARK(BM_CurlSession)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::iterations(2));

void click(QWidget *parent, const char *name)
{
    auto *button = parent->findChild<QAbstractButton *>(QLatin1String(name));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void BM_ImportDialog(benchmark::State &state)
{
    Camera &c = camera();
    if (!c.ready) {
        state.SkipWithError("no FTP peer");
        return;
    }
    FtpImportDlg::Settings s;
    s.defaultFtpPort = c.peer.port();
    s.httpPort = QString::number(closedPort());
    FtpImportDlg::setSettings(s);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir out;
        FtpImportDlg dialog(QStringLiteral("127.0.0.1"));
        dialog.setLocalFolder(out.path());
        dialog.show();
        click(&dialog, "btnRefresh");
        click(&dialog, "btnAllSelect");
        // The closing message is answered as soon as it shows.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<CustomWarningBox *>(QApplication::activeModalWidget()))
                box->done(0);
        });
        answer.start(5);
        state.ResumeTiming();
        click(&dialog, "btnDownLoad");
        state.PauseTiming();
        if (!allFetched(out.path()))
            state.SkipWithError("files missing");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * qint64(kFiles) * kSize);
}
BENCHMARK(BM_ImportDialog)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::iterations(3));

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    const int failed = bench::runSpecified();
    benchmark::Shutdown();
    return failed;
}
