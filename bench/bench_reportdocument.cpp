// Report documents: a report of 100 pictures made through a template with one
// infrared image element (target under 30 s, no pause of the event loop over
// 200 ms between pictures), and a 100-page document with a picture on every
// page written to its cache file and read back (target under 1.5 x the PNG
// encoding of its pictures; one page in memory at a time while writing). A
// smoke run takes 4 pictures and 4 pages, with the same checks.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "UI/ReportEdit/reportimagepicture.h"
#include "bench_app.h"
#include "testdata/radiometricjpeg.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// Pictures of the report and pages of the cached document.
const int kCount = int(bench::amount(100, 4));

QApplication *benchApplication()
{
    // The application itself is made in main.
    static bool ready = false;
    if (!ready) {
        ready = true;
        startBenchApplication();
        installReportPictureRenderer();
    }
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

void BM_CreateReport100Pictures(benchmark::State &state)
{
    benchApplication();
    QTemporaryDir folder;
    RadiometricJpeg::Spec spec;
    spec.scene.width = 384;
    spec.scene.height = 288;
    spec.objects.push_back({2, "R1", {{20, 20}, {200, 150}}});
    spec.objects.push_back({1, "P1", {{192, 144}}});
    QStringList uids;
    for (int i = 0; i < kCount; ++i) {
        const QString path = folder.filePath(QStringLiteral("IRI_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (!RadiometricJpeg::write(path.toStdString(), spec).empty()) {
            state.SkipWithError("cannot write the pictures");
            return;
        }
        uids.append(ImageManagement::instance()->openImage(path)->getUid());
    }
    ReportPage page;
    page.createReportElement(ReportIrImage)->setGeometry(QRectF(91, 73, 413, 310));
    QivraReportPageTemplate *one = page.toPageTemplate();
    one->setTemplateId(ReportPageTemplateManager::newTemplateId());
    ReportPageTemplateManager::instance()->addTemplate(one);

    // A zero timer fires whenever the event loop gets a turn: the longest gap is the longest pause.
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    for (auto _ : state) {
        clock.start();
        last = 0;
        longest = 0;
        tick.start();
        std::unique_ptr<QivraReportDocument> document(QivraReportDocument::createReport(uids, one->templateId()));
        longest = std::max(longest, clock.elapsed() - last);
        tick.stop();
        state.PauseTiming();
        // A page per picture, each showing its picture.
        bool whole = document && document->contentPages().size() == kCount;
        for (int i = 0; whole && i < kCount; ++i) {
            const QList<ReportElementImage *> images = document->contentPages().at(i)->imageElements(ReportIrImage);
            whole = images.size() == 1 && images.first()->imageId() == uids.at(i);
        }
        if (!whole)
            state.SkipWithError("the report does not show every picture on its own page");
        state.ResumeTiming();
    }
    state.counters["longest_pause_ms"] = double(longest);
    ReportPageTemplateManager::instance()->removeTemplate(one->templateId());
    ImageManagement::instance()->removeImagesUnderPath(folder.path());
}
BENCHMARK(BM_CreateReport100Pictures)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(1));

// A picture of noise over a gradient, as hard to compress as a thermal picture.
QImage pagePicture(int seed)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int v = (x + y) / 5 + int(random() % 24);
            line[x] = qRgb(std::min(v, 255), std::min(v / 2 + 40, 255), 255 - std::min(v, 255));
        }
    }
    return picture;
}

std::unique_ptr<QivraReportDocument> documentOfPictures(int pages)
{
    auto document = std::make_unique<QivraReportDocument>();
    QJsonObject json = document->serialize(FullContents);
    QJsonArray list;
    for (int i = 0; i < pages; ++i) {
        ReportPage page;
        auto *image = static_cast<ReportElementImage *>(page.createReportElement(ReportImage));
        image->setGeometry(QRectF(91, 73, 413, 310));
        image->setImage(pagePicture(i));
        list.append(page.serialize(FullContents));
    }
    json.insert(QStringLiteral("report_pages"), list);
    document->deserialize(json);
    return document;
}

void BM_Cache100Pages(benchmark::State &state)
{
    benchApplication();
    QTemporaryDir folder;
    const auto document = documentOfPictures(kCount);
    // The reference: PNG encoding of the pictures.
    QElapsedTimer png;
    png.start();
    for (ReportPage *page : document->reportPages()) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        page->imageElements().first()->image().save(&buffer, "PNG");
    }
    const double pngMs = double(png.elapsed());
    const QString cache = folder.filePath(QStringLiteral("bench.qzc"));
    const QString report = folder.filePath(QStringLiteral("bench.docx"));
    QFile(report).open(QIODevice::WriteOnly);
    double cacheMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (document->saveCache(cache) != 0) {
            state.SkipWithError("cache not written");
            return;
        }
        std::unique_ptr<QivraReportDocument> back(QivraReportDocument::loadHistoryReport(report, cache));
        cacheMs = double(clock.elapsed());
        state.PauseTiming();
        // Every page read back with its picture.
        const QList<ReportPage *> written = document->reportPages();
        bool same = back && back->reportPages().size() == written.size();
        for (int i = 0; same && i < written.size(); ++i) {
            const QList<ReportElementImage *> images = back->reportPages().at(i)->imageElements();
            same = images.size() == 1
                && images.first()->image().convertToFormat(QImage::Format_RGB32)
                    == written.at(i)->imageElements().first()->image().convertToFormat(QImage::Format_RGB32);
        }
        if (!same)
            state.SkipWithError("the cache does not read back as written");
        state.ResumeTiming();
    }
    state.counters["png_ms"] = pngMs;
    state.counters["write_read_ms"] = cacheMs;
    state.counters["ratio"] = cacheMs / std::max(1.0, pngMs);
    state.counters["cache_MB"] = double(QFileInfo(cache).size()) / 1e6;
}
BENCHMARK(BM_Cache100Pages)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(1));

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
