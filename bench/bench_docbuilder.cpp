// Writing a 20-page report with 40 pictures of 1600 x 1200 through the document builder, as
// .docx and as .pdf, against PNG-encoding the same 40 pictures alone. The counter
// peak_added_MB is the highest resident memory during the write above what was resident
// before it (the pictures themselves are made beforehand).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <docbuilder.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// A smoke run writes 2 pages.
const int kPages = int(bench::amount(20, 2));
constexpr int kPicturesPerPage = 2;
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// A smooth false-colour scene with a little sensor noise, like an infrared picture.
QImage scenePicture(int seed)
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, kWidth, kHeight);
    gradient.setColorAt(0, QColor(20, 0, 90));
    gradient.setColorAt(0.5, QColor(220, 40 + seed, 40));
    gradient.setColorAt(1, QColor(255, 230, 80));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(QPointF(400 + 20 * seed, 500), 180, 140);
    painter.end();
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < kHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int n = int(random.bounded(5)) - 2;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255));
        }
    }
    return picture;
}

struct Fixture {
    Fixture()
    {
        static int argc = 1;
        static char name[] = "bench";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QGuiApplication>(argc, argv);
        }
        for (int i = 0; i < kPages * kPicturesPerPage; ++i)
            pictures.push_back(scenePicture(i));
    }

    std::unique_ptr<QGuiApplication> app;
    std::vector<QImage> pictures;
    QTemporaryDir dir;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).simplified().split(' ').value(0).toLong();
    return 0;
}

// Resets the resident high-water mark; the resident size now.
long startPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return statusKilobytes("VmRSS:");
}

// A page: a title, a 3 x 2 table and two pictures side by side, placed as the export does.
void buildPage(DocBuilder::Document *doc, DocBuilder::Selection *sel, const QImage &left, const QImage &right, int page)
{
    using namespace DocBuilder;
    auto place = [&](double x, double y, double w, double h, int rows, int columns) {
        Table *t = doc->Tables()->Add(sel->Range(), rows, columns);
        Rows *r = t->Rows();
        r->SetWrapAroundText(0);
        r->SetRelativeVerticalPosition(1);
        r->SetVerticalPosition(y);
        r->SetRelativeHorizontalPosition(1);
        r->SetHorizontalPosition(x);
        for (int i = 1; i <= rows; ++i) {
            for (int j = 1; j <= columns; ++j) {
                Cell *c = t->Cell(i, j);
                c->SetWidth(w / columns);
                c->SetHeight(h / rows);
            }
        }
        return t;
    };
    auto behind = [&](Table *t) {
        t->Range()->Select();
        sel->Collapse(0);
    };
    Table *title = place(97, 79, 401, 30, 1, 1);
    title->Cell(1, 1)->Range()->SetText(QStringLiteral("Inspection %1").arg(page));
    behind(title);
    Table *table = place(97, 130, 401, 90, 3, 2);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j)
            table->Cell(i, j)->Range()->SetText(QStringLiteral("%1.%2 °C").arg(30 + i).arg(j));
    behind(table);
    int column = 0;
    for (const QImage *picture : {&left, &right}) {
        Table *t = place(97 + column * 205, 240, 196, 147, 1, 1);
        t->Borders()->SetOutsideLineStyle(0);
        Range *cr = t->Cell(1, 1)->Range();
        cr->Paste(*picture);
        InlineShape *s = cr->InlineShapes()->Item(1);
        s->SetWidth(196);
        s->SetHeight(147);
        behind(t);
        ++column;
    }
}

bool writeReport(const QString &path)
{
    Fixture &f = fixture();
    DocBuilder::Application word;
    DocBuilder::Document *doc = word.Documents()->Add();
    DocBuilder::Selection *sel = word.Selection();
    for (int page = 0; page < kPages; ++page) {
        buildPage(doc, sel, f.pictures[size_t(2 * page)], f.pictures[size_t(2 * page + 1)], page + 1);
        if (page + 1 < kPages)
            sel->InsertNewPage();
    }
    doc->Sections()->Item(1)->Footers()->Item(1)->PageNumbers()->Add(2);
    const bool ok = path.endsWith(QLatin1String(".pdf")) ? doc->ExportAsFixedFormat(path, 17) : doc->SaveAs(path);
    doc->Close(false);
    return ok;
}

void BM_EncodePng40(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QImage &picture : f.pictures) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            bytes += png.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodePng40)->Unit(benchmark::kMillisecond)->UseRealTime();

void writeBenchmark(benchmark::State &state, const char *name)
{
    Fixture &f = fixture();
    const QString path = f.dir.filePath(QString::fromLatin1(name));
    long peakAdded = 0;
    for (auto _ : state) {
        const long before = startPeak();
        if (!writeReport(path)) {
            state.SkipWithError("writing failed");
            return;
        }
        peakAdded = std::max(peakAdded, statusKilobytes("VmHWM:") - before);
    }
    state.counters["peak_added_MB"] = double(peakAdded) / 1024.0;
    state.counters["file_MB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
}

void BM_WriteDocx20Pages(benchmark::State &state)
{
    writeBenchmark(state, "report.docx");
}
BENCHMARK(BM_WriteDocx20Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WritePdf20Pages(benchmark::State &state)
{
    writeBenchmark(state, "report.pdf");
}
BENCHMARK(BM_WritePdf20Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

FERVISTA_BENCHMARK_MAIN()
