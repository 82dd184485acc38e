// Writing a 20-page report with 40 pictures of 1600 x 1200 through the document builder, as
// .docx and as .pdf, against PNG-encoding the same 40 pictures alone. The counter
// peak_added_MB is the highest resident memory during the write above what was resident
// before it (the pictures themselves are made beforehand).
// Against python-docx (Debian's python3-docx) writing the same 20 pages from the same 40 PNG
// files: the .docx of pictures read from those files, their bytes kept, and of the same
// pictures to be encoded; cpu_ratio is the median of our CPU time over the median of
// python-docx's (its own CPU for building and saving, without the interpreter's start),
// the two run alternately.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <docbuilder.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A smoke run writes 2 pages.
const int kPages = int(bench::amount(20, 2));
// buildPage takes exactly two pictures and writeReport picks indices 2 * page and 2 * page + 1, so
// this count cannot change without changing both of them.
constexpr int kPicturesPerPage = 2;
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// A smooth false-colour scene with a little sensor noise, like an infrared picture.
QImage scenePicture(int seed)
{
    // RGB32 stores each pixel as one 32-bit QRgb, which the cast of the scan lines below relies
    // on.
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, kWidth, kHeight);
    gradient.setColorAt(0, QColor(20, 0, 90));
    // A full run uses seeds 0 to 39, so green ends at 79 here and the ellipse below ends with its
    // centre at x = 1180 and its right edge at 1360, still inside the picture.
    gradient.setColorAt(0.5, QColor(220, 40 + seed, 40));
    gradient.setColorAt(1, QColor(255, 230, 80));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(QPointF(400 + 20 * seed, 500), 180, 140);
    painter.end();
    // Seeding with the picture's number repeats the same noise in every run, which keeps times and
    // file sizes comparable.
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < kHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            // n lies between -2 and 2 and shifts all three channels alike. The clamping matters
            // because qRgb keeps only the low 8 bits of a channel: 255 + 2 would wrap to 1.
            const int n = int(random.bounded(5)) - 2;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255));
        }
    }
    return picture;
}

// State shared by the benchmarks. Members are destroyed in reverse order, so the application
// object outlives the temporary directory and the pictures.
struct Fixture {
    Fixture()
    {
        // QGuiApplication keeps references to argc and argv, so they are static and outlive the
        // constructor.
        static int argc = 1;
        static char name[] = "bench";
        static char *argv[] = {name, nullptr};
        // Qt allows one application object per process; app stays null when one exists already.
        // The platform variable has to be set before the constructor reads it.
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
    // Built on the first call and shared afterwards. The benchmarks call this before their timing
    // loop, so drawing the pictures is not measured.
    static Fixture f;
    return f;
}

long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // "VmRSS:   123456 kB" loses the field name, is simplified to "123456 kB", and its first word
    // gives 123456. A missing field, like an unreadable file, gives 0.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).simplified().split(' ').value(0).toLong();
    return 0;
}

// Resets the resident high-water mark; the resident size now.
long startPeak()
{
    // Writing 5 here makes Linux lower VmHWM to the current resident size; otherwise the peak of
    // an earlier, larger benchmark would still stand.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return statusKilobytes("VmRSS:");
}

// A page: a title, a 3 x 2 table and two pictures side by side, placed as the export does.
void buildPage(DocBuilder::Document *doc, DocBuilder::Selection *sel, const QImage &left, const QImage &right, int page)
{
    using namespace DocBuilder;
    // Inserts a table at the selection and shares the given size out evenly: 401 x 90 with 3 rows
    // and 2 columns gives cells of 200.5 x 30. Rows and columns count from 1.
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
    // Moves the shared selection on past a finished table. It has to run before the next place(),
    // which inserts wherever the selection stands.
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
        // The pictures start at x = 97 and x = 302, leaving a gap of 9; the right one ends at 498,
        // level with the title and the table (97 + 401).
        Table *t = place(97 + column * 205, 240, 196, 147, 1, 1);
        t->Borders()->SetOutsideLineStyle(0);
        Range *cr = t->Cell(1, 1)->Range();
        cr->Paste(*picture);
        InlineShape *s = cr->InlineShapes()->Item(1);
        // 196 x 147 has the 4:3 shape of 1600 x 1200, so the picture is not distorted.
        s->SetWidth(196);
        s->SetHeight(147);
        behind(t);
        ++column;
    }
}

// Builds the whole document anew and returns whether it was written. pictures must hold at least 2
// * kPages entries, as they are indexed without a check.
bool writeReport(const QString &path, const std::vector<QImage> &pictures)
{
    DocBuilder::Application word;
    DocBuilder::Document *doc = word.Documents()->Add();
    DocBuilder::Selection *sel = word.Selection();
    for (int page = 0; page < kPages; ++page) {
        buildPage(doc, sel, pictures[size_t(2 * page)], pictures[size_t(2 * page + 1)], page + 1);
        // No break follows the last page, which would otherwise leave an empty page at the end.
        if (page + 1 < kPages)
            sel->InsertNewPage();
    }
    doc->Sections()->Item(1)->Footers()->Item(1)->PageNumbers()->Add(2);
    // The ending of the path chooses the format, and the comparison is case-sensitive. The result
    // is kept so that the document is closed after a failure too.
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
        // Using the byte total keeps the compiler from dropping the encoding as unused work.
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
        // The mark is reset before each write, and the largest increase of all iterations is
        // reported. The same file is overwritten each time, so file_MB is the size of the last
        // one.
        const long before = startPeak();
        if (!writeReport(path, f.pictures)) {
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

double processCpuSeconds()
{
    // RUSAGE_SELF adds up all threads of this process but leaves out child processes, so the
    // Python run is not counted as ours. User time of 1.25 s and system time of 0.5 s give 1.75.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Taken by value because sorting reorders it. Five samples give the third smallest; an even count
// gives the upper middle one, so {1, 2, 3, 4} gives 3.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The pictures as PNG files (Qt's default level), and as read back from them.
struct PngFiles {
    // paths and read follow the order of the fixture's pictures, so the same index means the same
    // picture in both.
    QStringList paths;
    std::vector<QImage> read;
    QString script;
};

// Arguments are the output path, then the pictures in pairs. The measured span starts after the
// imports, and the seconds are the only output, since pythonDocxSeconds parses all of it as one
// number. With 40 pictures the last page takes 38 and 39 and adds no break, as in writeReport.
const char kPythonDocx[] = R"(import sys, time
t0 = time.process_time()
from docx import Document
from docx.shared import Pt
from docx.enum.text import WD_BREAK
out, pictures = sys.argv[1], sys.argv[2:]
start = time.process_time()
doc = Document()
for page in range(len(pictures) // 2):
    doc.add_paragraph("Inspection %d" % (page + 1))
    table = doc.add_table(rows=3, cols=2)
    for i in range(3):
        for j in range(2):
            table.cell(i, j).text = "%d.%d °C" % (31 + i, j + 1)
    run = doc.add_paragraph().add_run()
    for picture in pictures[2 * page:2 * page + 2]:
        run.add_picture(picture, width=Pt(196), height=Pt(147))
    if 2 * page + 2 < len(pictures):
        doc.add_paragraph().add_run().add_break(WD_BREAK.PAGE)
doc.save(out)
print(time.process_time() - start)
)";

PngFiles &pngFiles()
{
    static PngFiles files = [] {
        // Calling fixture() in here completes it before files, so it is destroyed later and the
        // images go before the application object.
        Fixture &f = fixture();
        PngFiles p;
        for (size_t i = 0; i < f.pictures.size(); ++i) {
            const QString path = f.dir.filePath(QStringLiteral("picture%1.png").arg(i));
            f.pictures[i].save(path, "PNG");
            p.paths << path;
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            // The file is read as bytes and decoded from them, because KeepEncodedPicture needs
            // the encoded form along with the image.
            const QByteArray bytes = file.readAll();
            QImage image = QImage::fromData(bytes, "PNG");
            DocBuilder::KeepEncodedPicture(image, bytes);
            p.read.push_back(image);
        }
        p.script = f.dir.filePath(QStringLiteral("python_docx.py"));
        QFile script(p.script);
        script.open(QIODevice::WriteOnly);
        script.write(kPythonDocx);
        return p;
    }();
    return files;
}

// python-docx's own CPU seconds for the document; negative when it failed.
double pythonDocxSeconds(const QString &out)
{
    PngFiles &p = pngFiles();
    QProcess python;
    // The order must match the script's sys.argv: output first, then every picture.
    python.start(QStringLiteral(FERVISTA_DOCX_PYTHON), QStringList{p.script, out} + p.paths);
    // Waits at most ten minutes. The exit status is checked as well because the exit code means
    // nothing after a crash.
    if (!python.waitForFinished(600000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return -1;
    bool ok = false;
    const double seconds = QString::fromUtf8(python.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

void againstPythonDocx(benchmark::State &state, bool kept)
{
    Fixture &f = fixture();
    PngFiles &p = pngFiles();
    const QString ours = f.dir.filePath(QStringLiteral("ours.docx"));
    const QString theirs = f.dir.filePath(QStringLiteral("python.docx"));
    std::vector<double> oursCpu, pythonCpu;
    for (auto _ : state) {
        // Pictures to be encoded: the same, copied afresh, so that nothing of them is kept.
        std::vector<QImage> pictures;
        // Assigning the vector shares the image data with p.read, while copy() makes separate
        // images. Either way this is done before the CPU clock is read.
        if (kept) {
            pictures = p.read;
        } else {
            for (const QImage &picture : p.read)
                pictures.push_back(picture.copy());
        }
        const double before = processCpuSeconds();
        if (!writeReport(ours, pictures)) {
            state.SkipWithError("writing failed");
            return;
        }
        oursCpu.push_back(processCpuSeconds() - before);
        const double python = pythonDocxSeconds(theirs);
        if (python < 0) {
            state.SkipWithError("python-docx failed (Debian package python3-docx)");
            return;
        }
        // Both samples of an iteration are added together, so each median covers the same number
        // of runs.
        pythonCpu.push_back(python);
    }
    state.counters["cpu_s"] = median(oursCpu);
    state.counters["python_docx_cpu_s"] = median(pythonCpu);
    // A ratio below 1 means less CPU than python-docx: 0.5 s against 2 s gives 0.25. The lower
    // bound avoids dividing by zero.
    state.counters["cpu_ratio"] = median(oursCpu) / std::max(1e-9, median(pythonCpu));
    state.counters["file_MB"] = double(QFile(ours).size()) / (1024.0 * 1024.0);
    state.counters["python_docx_file_MB"] = double(QFile(theirs).size()) / (1024.0 * 1024.0);
}

void BM_DocxKeptPngAgainstPythonDocx(benchmark::State &state)
{
    againstPythonDocx(state, true);
}
// The reported time per iteration includes the Python run and the copying of pictures; the
// comparison is in the counters.
BENCHMARK(BM_DocxKeptPngAgainstPythonDocx)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

void BM_DocxEncodedAgainstPythonDocx(benchmark::State &state)
{
    againstPythonDocx(state, false);
}
BENCHMARK(BM_DocxEncodedAgainstPythonDocx)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

} // namespace

FERVISTA_BENCHMARK_MAIN()
