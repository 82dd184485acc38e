// The file list on a folder of 1000 radiometric pictures (384 x 288) with
// their 1280 x 960 visible-light companions, made by tools/make_file_tree:
// the folder scan, the time until the first 80 thumbnails show, the GUI
// thread's time for a page of 20 thumbnails (target under 100 ms) and a
// search sorted by camera model, read from the files and then from the kept
// facts (target at least 10 times faster). Offscreen. A smoke run takes a
// folder of 120 pictures, with the same checks.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "Common/Core/translator.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/Common/customloadbox.h"
#include "UI/FileManage/filemanager.h"
#include "UI/Common/imagefacts.h"
#include "UI/Common/imagelistmanager.h"
#include "UI/Common/imagelistsearch.h"
#include "UI/FileManage/imagelistwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>


namespace {

const int kImages = int(bench::amount(1000, 120));

// The folder of the benchmark, made once; empty when the script failed.
QString imageFolder()
{
    static QTemporaryDir dir;
    static QString folder;
    if (!folder.isEmpty())
        return folder;
    const QString out = dir.filePath(QStringLiteral("images"));
    QProcess process;
    process.start(QStringLiteral(FERVISTA_PYTHON),
                  {QStringLiteral(FERVISTA_MAKE_FILE_TREE), QStringLiteral("--tools"), QStringLiteral(FERVISTA_TOOLS_DIR),
                   QStringLiteral("--count"), QString::number(kImages), QStringLiteral("folder"), out});
    if (process.waitForFinished(600000) && process.exitCode() == 0)
        folder = out;
    return folder;
}

// Runs the event loop until done() holds (at most 60 s); false on time-out.
template <typename Done>
bool runUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The benchmark's folder, or the benchmark is skipped.
QString folderOrSkip(benchmark::State &state)
{
    const QString folder = imageFolder();
    if (folder.isEmpty())
        state.SkipWithError("make_file_tree.py failed");
    return folder;
}

// A shown file list and the wait for its first page.
struct ShownList
{
    ShownList()
    {
        view.resize(972, 550);
        view.show();
        list = view.findChild<ImageListWidget *>(QStringLiteral("FileListWidget"));
        busy = view.findChild<CustomLoadBox *>();
    }
    // Chooses the folder afresh; false when the first thumbnails did not arrive.
    bool showFirstPage(const QString &folder)
    {
        view.onClearFileInfo();
        view.onItemClicked(folder, QStringLiteral("Bench"));
        return runUntil([this] { return !busy->isShowing() && list->count() == FileManager::FirstThumbnails; });
    }

    FileManager view;
    ImageListWidget *list = nullptr;
    CustomLoadBox *busy = nullptr;
};

void BM_ScanFolder(benchmark::State &state)
{
    const QString folder = folderOrSkip(state);
    if (folder.isEmpty())
        return;
    ImageListManager *manager = ImageListManager::instance();
    int records = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(manager, &ImageListManager::sigFinished, &loop, &QEventLoop::quit);
        manager->startScan(folder);
        loop.exec();
        records = manager->fileList().size();
    }
    state.counters["records"] = records;
    if (records != kImages)
        state.SkipWithError("the scan did not list every picture");
}
BENCHMARK(BM_ScanFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the folder's choice until the first 80 thumbnails show.
void BM_FirstThumbnailsShown(benchmark::State &state)
{
    const QString folder = folderOrSkip(state);
    if (folder.isEmpty())
        return;
    ShownList shown;
    for (auto _ : state) {
        if (!shown.showFirstPage(folder)) {
            state.SkipWithError("the thumbnails did not arrive");
            return;
        }
    }
}
BENCHMARK(BM_FirstThumbnailsShown)->Unit(benchmark::kMillisecond)->UseRealTime();

// One page of 20 thumbnails added at the bottom, on the GUI thread.
void BM_ThumbnailPageOnGuiThread(benchmark::State &state)
{
    const QString folder = folderOrSkip(state);
    if (folder.isEmpty())
        return;
    ShownList shown;
    ImageListWidget *list = shown.list;
    if (!shown.showFirstPage(folder)) {
        state.SkipWithError("the thumbnails did not arrive");
        return;
    }
    for (auto _ : state) {
        if (list->count() >= kImages) {
            state.PauseTiming();
            const bool again = shown.showFirstPage(folder);
            state.ResumeTiming();
            if (!again) {
                state.SkipWithError("the thumbnails did not arrive");
                return;
            }
        }
        const int before = list->count();
        emit list->sigReachedBottom();
        if (list->count() != before + FileManager::PageRows) {
            state.SkipWithError("a page did not add 20 rows");
            return;
        }
    }
}
BENCHMARK(BM_ThumbnailPageOnGuiThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// A search sorted by camera model: every file's facts read (arg 0), or all
// of them kept from the search before (arg 1).
void BM_SearchByModel(benchmark::State &state)
{
    const QString folder = folderOrSkip(state);
    if (folder.isEmpty())
        return;
    const QList<FileSort> records = ImageListManager::scanFolder(folder);
    const bool kept = state.range(0) == 1;
    ImageFactsReader::clearCache();
    if (kept)
        ImageListSearch::searchAndSort(records, QString(), ImageListSearch::ByDeviceModel);
    QString first;
    for (auto _ : state) {
        if (!kept) {
            state.PauseTiming();
            ImageFactsReader::clearCache();
            state.ResumeTiming();
        }
        const QList<FileSort> sorted = ImageListSearch::searchAndSort(records, QString(), ImageListSearch::ByDeviceModel);
        first = sorted.first().device_model;
    }
    if (first == FileSort::notRead())
        state.SkipWithError("the facts were not read");
    state.counters["records"] = records.size();
}
BENCHMARK(BM_SearchByModel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QApplication app(appArgc, argv);
    Translator::instance()->loadLanguage(QStringLiteral("english"));
    LoadPaletteData::getInstance()->setPaletteMode(false);
    LoadPaletteData::getInstance()->loadPalettes();
    const int failed = bench::runSpecified();
    return failed;
}
