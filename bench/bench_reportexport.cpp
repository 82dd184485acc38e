// Report export: a 20-page report with 40 infrared image elements exported to
// .docx (target under 3 x rendering and PNG-encoding its 40 export pictures
// alone) and to .pdf (under 3.5 x); a second export of the same document, whose
// export pictures are kept, at least 3 x faster than the first. A smoke run
// takes 4 pictures on 2 pages, with the same checks.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "UI/ReportEdit/reportexportpicture.h"
#include "UI/ReportEdit/reportimagepicture.h"
#include "bench_app.h"
#include "testdata/radiometricjpeg.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QTemporaryDir>

#include <memory>

namespace {

// Has to be even, as the template puts two pictures on a page and makeReport expects kPictures / 2
// pages: 40 give 20, 4 give 2.
const int kPictures = int(bench::amount(40, 4));

// Writes and opens the pictures, then registers a template with two infrared elements. ok stays
// false if a picture cannot be written, and makeReport then makes no document.
struct Fixture
{
    QTemporaryDir folder;
    QStringList uids;
    QString templateId;
    bool ok = false;

    Fixture()
    {
        RadiometricJpeg::Spec spec;
        spec.scene.width = 384;
        spec.scene.height = 288;
        spec.objects.push_back({2, "R1", {{20, 20}, {200, 150}}});
        spec.objects.push_back({1, "P1", {{192, 144}}});
        for (int i = 0; i < kPictures; ++i) {
            const QString path = folder.filePath(QStringLiteral("IRI_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
            if (!RadiometricJpeg::write(path.toStdString(), spec).empty())
                return;
            // The ids are kept in the order of the files, and createReport later finds the
            // pictures by them.
            uids.append(ImageManagement::instance()->openImage(path)->getUid());
        }
        ReportPage page;
        page.createReportElement(ReportIrImage)->setGeometry(QRectF(91, 73, 300, 225));
        // The first element ends at y = 298, so this one, at 420, does not overlap it.
        page.createReportElement(ReportIrImage)->setGeometry(QRectF(91, 420, 300, 225));
        QivraReportPageTemplate *two = page.toPageTemplate();
        templateId = ReportPageTemplateManager::newTemplateId();
        two->setTemplateId(templateId);
        ReportPageTemplateManager::instance()->addTemplate(two);
        ok = true;
    }
};

// The application is started before the fixture is built, since its constructor already opens
// images. Being static, the fixture is built on the first call and shared by all benchmarks, along
// with its pictures and template.
Fixture &fixture()
{
    // The application itself is made in main.
    static bool ready = false;
    if (!ready) {
        ready = true;
        startBenchApplication();
        installReportPictureRenderer();
    }
    static Fixture f;
    return f;
}

// The caller owns the result and has to delete it. A wrong page count marks the run failed but
// still returns the document; null comes back when the fixture or the report could not be made.
QivraReportDocument *makeReport(benchmark::State &state)
{
    Fixture &f = fixture();
    QivraReportDocument *document = f.ok ? QivraReportDocument::createReport(f.uids, f.templateId) : nullptr;
    if (!document || document->contentPages().size() != kPictures / 2)
        state.SkipWithError("cannot make the report");
    return document;
}

// The yardstick for the exports: it only renders and encodes the pictures, without building a
// document file.
void BM_RenderExportPictures40(benchmark::State &state)
{
    std::unique_ptr<QivraReportDocument> document(makeReport(state));
    if (!document)
        return;
    for (auto _ : state) {
        for (ReportPage *page : document->contentPages()) {
            for (ReportElementImage *element : page->imageElements(ReportIrImage)) {
                // Takes 7 off each side, then scales by about 6.67 and cuts to whole pixels: a 300
                // x 225 element becomes 286 x 211 and gives a picture of 1906 x 1406.
                const QRectF q = element->geometry() - QMarginsF(7, 7, 7, 7);
                const QImage picture = renderReportExportPicture(
                    element, QSize(int(q.width() * 1.3333333730697632 * 5), int(q.height() * 1.3333333730697632 * 5)));
                // Encoding goes to memory, so no disk access enters the time.
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                if (picture.isNull() || !picture.save(&buffer, "PNG")) {
                    state.SkipWithError("an export picture was not made");
                    return;
                }
            }
        }
    }
}

// Exports the document to path; false (and the run marked failed) when the export reports an
// error or leaves no file.
bool exported(benchmark::State &state, QivraReportDocument &document, const QString &path)
{
    // Removes the file of an earlier export, which could otherwise pass the size test below when
    // the new one wrote nothing. A missing file has size 0.
    QFile::remove(path);
    if (document.saveDocument(path) != 0 || QFileInfo(path).size() == 0) {
        state.SkipWithError("export failed");
        return false;
    }
    return true;
}

// Each iteration exports a new document, so no export pictures kept by an earlier one can help.
// The suffix completes the file name, such as r.pdf.
void exportFirst(benchmark::State &state, const char *suffix)
{
    QTemporaryDir out;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QivraReportDocument> document(makeReport(state));
        state.ResumeTiming();
        if (!document || !exported(state, *document, out.filePath(QStringLiteral("r.")) + QLatin1String(suffix)))
            return;
        state.PauseTiming();
        // Freed while the timing is paused; left to the end of the loop body, the destruction
        // would be timed.
        document.reset();
        state.ResumeTiming();
    }
}

void BM_ExportDocxFirst(benchmark::State &state)
{
    exportFirst(state, "docx");
}

void BM_ExportPdfFirst(benchmark::State &state)
{
    exportFirst(state, "pdf");
}

void BM_ExportDocxSecond(benchmark::State &state)
{
    QTemporaryDir out;
    std::unique_ptr<QivraReportDocument> document(makeReport(state));
    // This untimed export is the first one. The loop then exports the same document again, so the
    // export pictures it keeps are already there.
    if (!document || !exported(state, *document, out.filePath(QStringLiteral("r.docx"))))
        return;
    for (auto _ : state) {
        if (!exported(state, *document, out.filePath(QStringLiteral("r.docx"))))
            return;
    }
}

// The iteration count is fixed here rather than chosen by the library, so each run makes a known
// number of exports.
BENCHMARK(BM_RenderExportPictures40)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_ExportDocxFirst)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_ExportPdfFirst)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));
BENCHMARK(BM_ExportDocxSecond)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
