// The attribute panel following the selection over 50 elements of mixed kinds
// (texts, tables with an object temperature-difference table, pictures bound
// to an infrared image with analysis objects, histograms and profiles) on one
// page; one switch a step. Offscreen; target: under 20 ms a switch.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/reportattributeswidget.h"
#include "UI/ReportEdit/reportdocumentwidget.h"
#include "UI/ReportEdit/reportelementbasewidget.h"
#include "UI/ReportEdit/reportimagepicture.h"
#include "UI/ReportEdit/reportpagewidget.h"
#include "bench_app.h"
#include "testdata/radiometricjpeg.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

// Start-up happens on the first call only; the flag keeps a repeated run of the benchmark from
// installing the picture renderer again.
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

// Rectangles, polylines and polygons over the frame.
QString writePicture(const QString &folder)
{
    RadiometricJpeg::Spec spec;
    spec.scene.width = 320;
    spec.scene.height = 240;
    // Types 2 to 5 follow the column, so each of the four columns holds one type, three objects
    // deep. The last object starts at 235, 160 and reaches 295, 220, inside the 320 x 240 frame.
    for (int i = 0; i < 12; ++i) {
        RadiometricJpeg::Object o;
        o.type = 2 + i % 4;
        o.name = "O" + std::to_string(i + 1);
        const int x = 10 + (i % 4) * 75;
        const int y = 10 + (i / 4) * 75;
        // Type 5 is given three points, the other types two.
        o.points = o.type == 5 ? std::vector<std::pair<int, int>>{{x, y}, {x + 60, y + 10}, {x + 30, y + 60}}
                               : std::vector<std::pair<int, int>>{{x, y}, {x + 60, y + 60}};
        spec.objects.push_back(o);
    }
    const QString path = QDir(folder).filePath(QStringLiteral("IRI_attributes.jpg"));
    return RadiometricJpeg::write(path.toStdString(), spec).empty() ? path : QString();
}

void BM_SwitchSelection(benchmark::State &state)
{
    benchApplication();
    QTemporaryDir folder;
    const QString picture = writePicture(folder.path());
    if (picture.isEmpty()) {
        state.SkipWithError("cannot write the picture");
        return;
    }
    // Declared before the widgets that point to it, so it is destroyed after them.
    QivraReportDocument document;
    ReportPage *page = document.addEmptyPage();
    // ReportIrImage has to stay first: the elements after it in each group of ten are related to
    // the id it leaves in irId.
    const int codes[] = {ReportIrImage, ReportText, ReportObjectCompare, ReportVlImage, ReportHistogram,
                         ReportImageNotes, ReportImageArguments, ReportDiagram, ReportImage, ReportSmartAnalyze};
    QString irId;
    for (int i = 0; i < 50; ++i) {
        ReportElementBase *e = page->createReportElement(codes[i % 10]);
        // Five columns and ten rows at steps of 82 and 68, wider than the 70 x 60 elements, so
        // none overlap. The last one, i = 49, sits at 420, 692.
        e->setGeometry(QRectF(92 + (i % 5) * 82, 80 + (i / 5) * 68, 70, 60));
        if (e->elementType() == ReportIrImage) {
            static_cast<ReportElementImage *>(e)->setImagePath(picture);
            irId = e->elementId();
        } else if (e->elementType() != ReportText) {
            // Texts stay unrelated. The others point to the latest infrared element: 11 to 19 to
            // element 10, for example, except the text at 11.
            e->setRelatedKeyElementId(irId);
        }
    }
    ReportDocumentWidget documentWidget;
    documentWidget.setReportDocument(&document);
    ReportPageWidget *pageWidget = documentWidget.currentPageWidget();
    const QList<ReportElementBaseWidget *> widgets = pageWidget->elementWidgets();
    ReportAttributesWidget attributes;
    attributes.resize(400, 760);
    attributes.show();
    // The panel gets its document widget before the first selection; building and showing it stays
    // outside the timing.
    attributes.setCurrentEditDocument(&documentWidget);
    int i = 0;
    for (auto _ : state) {
        // The index wraps round, so however many iterations run, the selection keeps walking
        // through all the widgets. The loop does not run the event loop itself, so the time is
        // what this call does before it returns.
        attributes.setCurrentReportElement(widgets.at(i % widgets.size()));
        ++i;
    }
    // Reports how many widgets the selection really cycled through, to be compared with the 50
    // elements created.
    state.counters["elements"] = double(widgets.size());
}
BENCHMARK(BM_SwitchSelection)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
