// Clicking a node of the task view whose capture folder holds 200 pictures of
// 640 x 512 (JPEG with a float temperature block, written through the
// program's own writer): from the click until every tile is laid out, against
// decoding the 200 thumbnails alone (96 x 72, one after the other), timed in
// the same run. The counter "x_decode" is the ratio to that decoding; the
// target is at most 2. BM_ReadRecords shows the work of the click done on one
// thread: each picture's parameters and its thumbnail.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/commonfunction.h"
#include "Common/ImageFiles/floatblockfile.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/TaskAccount/nodeimages.h"
#include "UI/TaskAccount/taskdetailmanager.h"
#include "UI/TaskAccount/taskimagewidget.h"
#include "testdata/imagekindscene.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>
#include <QTemporaryDir>

namespace {

constexpr int kPictures = 200;
constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr qint64 kTaskTime = 1709650000000LL;

QStringList &pictures()
{
    static QStringList paths;
    return paths;
}

// Writes the pictures once into the data folder's album.
bool writeAlbum()
{
    FloatBlock block = ImageKindScene::floatBlock(kWidth, kHeight);
    QJsonObject document = QJsonDocument::fromJson(block.json).object();
    const QByteArray picture = ImageKindScene::pictureJpeg(kWidth, kHeight);
    const QString folder = CommonFunction::getAppDataPath() + QStringLiteral("/AlbumSourceImage/task/Bench/Node/")
                           + QString::number(kTaskTime);
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < kPictures; ++i) {
        document.insert(QStringLiteral("otherInfos"), QJsonObject{{"defects", i % 5}});
        block.json = QJsonDocument(document).toJson(QJsonDocument::Compact);
        const QString path = folder + QStringLiteral("/IRI_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        if (!FloatBlockFile::writeFile(path, picture, block))
            return false;
        pictures().append(path);
    }
    return true;
}

QString taskJson()
{
    TaskWithSVSeries task;
    task.taskId = kTaskTime;
    task.taskName = QStringLiteral("Bench");
    task.taskTime = kTaskTime;
    StandingNode leaf;
    leaf.name = QStringLiteral("Node");
    leaf.level = 1;
    leaf.id = QStringLiteral("2");
    StandingNode top;
    top.name = QStringLiteral("Bench");
    top.id = QStringLiteral("1");
    top.childEntities = {leaf};
    task.childEntities = {top};
    return taskToJsonText(task);
}

// Nanoseconds of decoding the thumbnails alone.
qint64 decodeNs()
{
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : pictures()) {
        QImageReader reader(path);
        reader.setScaledSize(NodeImages::thumbnailSize());
        const QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
    return timer.nsecsElapsed();
}

void BM_DecodeThumbnails(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeNs());
    state.SetLabel("200 thumbnails of 640 x 512, one after the other");
}
BENCHMARK(BM_DecodeThumbnails)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// The parameters and thumbnails of the 200 pictures, one after the other.
void BM_ReadRecords(benchmark::State &state)
{
    for (auto _ : state)
        for (const QString &path : pictures()) {
            TaskImageRecord record;
            if (!NodeImages::readRecord(path, record))
                state.SkipWithError("a picture did not read");
        }
    state.SetLabel("200 pictures, parameters and thumbnail, one after the other");
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));


void BM_NodeClick(benchmark::State &state)
{
    TaskDetailManager view;
    view.resize(1165, 670);
    view.show();
    view.setTaskJson(taskJson());
    QWidget *area = view.findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents"));
    qint64 total = 0;
    qint64 base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        base += decodeNs();
        view.setTaskJson(taskJson());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        QEventLoop loop;
        QObject::connect(&view, &TaskDetailManager::sglImagesShown, &loop, &QEventLoop::quit);
        QMetaObject::invokeMethod(&view, "onTreeNodeSelected", Q_ARG(QStringList, {QStringLiteral("Bench/Node")}));
        loop.exec();
        area->layout()->activate();
        QCoreApplication::processEvents();
        total += timer.nsecsElapsed();
        if (area->findChildren<TaskImageWidget *>().size() != kPictures)
            state.SkipWithError("not every tile is shown");
    }
    state.counters["x_decode"] = double(total) / double(base);
    state.SetLabel("200 pictures of 640 x 512, click to tiles");
}
BENCHMARK(BM_NodeClick)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

} // namespace

// The application lives on main's stack, so it is gone before Qt's own statics.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    ConfigInfo::initVersionType();
    MainWindow::loadFonts();
    MainWindow::loadStyleSheet();
    if (!writeAlbum())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const int failed = bench::runSpecified();
    return failed;
}
