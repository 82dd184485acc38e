// The report model: binding an IR image element to a 640 x 512 radiometric
// picture with 35 analysis objects (load, measure, draw through the canvas,
// release; target 0.3 s), and reading a page of 200 elements from its JSON
// text (target 20 ms).
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "Common/Image/imagemanagement.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/reportimagepicture.h"
#include "bench_app.h"
#include "testdata/radiometricjpeg.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <memory>

namespace {

// Both benchmarks call this first. The static flag lets the start-up calls run once per process,
// and later calls only return the application. The result is null if the application object is not
// a QApplication.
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

// 35 objects of the stored types 1 to 5 spread over the frame.
std::string writePicture(const QString &folder)
{
    RadiometricJpeg::Spec spec;
    spec.scene.width = 640;
    spec.scene.height = 512;
    // Type and place both come from the index: 1 + i % 5 gives seven objects of each type, laid
    // out in seven columns and five rows. The last one, i = 34, starts at 530, 400 and reaches 590
    // across and 470 down, still inside the 640 x 512 frame.
    for (int i = 0; i < 35; ++i) {
        RadiometricJpeg::Object o;
        o.type = 1 + i % 5;
        o.name = "O" + std::to_string(i + 1);
        const int x = 20 + (i % 7) * 85;
        const int y = 20 + (i / 7) * 95;
        // Type 1 takes one point, type 5 takes three, and types 2 to 4 take two.
        if (o.type == 1)
            o.points = {{x + 20, y + 20}};
        else if (o.type == 5)
            o.points = {{x, y}, {x + 60, y + 10}, {x + 30, y + 70}};
        else
            o.points = {{x, y}, {x + 60, y + 70}};
        spec.objects.push_back(o);
    }
    const std::string path = QDir(folder).filePath(QStringLiteral("IRI_bench.jpg")).toStdString();
    // An empty result from write means success; on failure the caller gets an empty path to test.
    return RadiometricJpeg::write(path, spec).empty() ? path : std::string();
}

void BM_BindIrElement(benchmark::State &state)
{
    benchApplication();
    QTemporaryDir folder;
    const std::string path = writePicture(folder.path());
    if (path.empty()) {
        state.SkipWithError("cannot write the picture");
        return;
    }
    const QString file = QString::fromStdString(path);
    ReportPage page;
    // The cast is unchecked, so the code passed here must stay one that creates a
    // ReportElementImage.
    auto *element = static_cast<ReportElementImage *>(page.createReportElement(31));
    element->setGeometry(QRectF(91, 73, 413, 330));
    for (auto _ : state) {
        element->setImagePath(file);
        benchmark::DoNotOptimize(element->image().bits());
    }
    state.SetLabel(std::to_string(element->irImageInfo().objects.size()) + " objects");
    // The image manager is shared by the whole process, so the picture is taken out of it here,
    // before the temporary folder goes.
    ImageManagement::instance()->removeImage(file);
}
BENCHMARK(BM_BindIrElement)->Unit(benchmark::kMillisecond);

// 200 elements: texts, tables of 6 x 2 cells with texts, image elements with
// their facts (no pictures) and arrows.
QByteArray pageText()
{
    ReportPage page;
    for (int i = 0; i < 200; ++i) {
        // The four kinds take turns, which gives 50 elements of each.
        const int kind = i % 4;
        const int code = kind == 0 ? 10 : kind == 1 ? 21 : kind == 2 ? 31 : 41;
        ReportElementBase *element = page.createReportElement(code);
        // Element i is placed at y = 80 + 3 * i with a height of 2, so neighbours do not overlap:
        // the first spans 80 to 82, the second 83 to 85.
        element->setGeometry(QRectF(100 + i % 5, 80 + 3 * (i % 200), 300, 2));
        if (auto *text = dynamic_cast<ReportElementText *>(element))
            text->setText(QStringLiteral("Inspection text %1").arg(i));
        if (auto *table = dynamic_cast<ReportElementTable *>(element)) {
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    table->setCellText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        }
    }
    return QJsonDocument(page.serialize(FullContents)).toJson(QJsonDocument::Compact);
}

void BM_ReadPage(benchmark::State &state)
{
    benchApplication();
    const QByteArray text = pageText();
    for (auto _ : state) {
        // The page lives inside the loop, so its destruction is timed along with the parsing and
        // the building of its elements. The text is made once, before timing starts.
        ReportPage page;
        page.deserialize(QJsonDocument::fromJson(text).object());
        benchmark::DoNotOptimize(page.elements().size());
    }
    state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(BM_ReadPage)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
