// The export pictures of image elements rendered through their caption bars:
// kept by an infrared image element and reused by the next export until it is
// bound to another image or resized; other pictures rendered every time. And a
// report from the built-in templates and three pictures that
// make_radiometric_jpeg writes, exported as .docx and .pdf and read back.

#include "artefacts.h"
#include "uitestsupport.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "ReportDocument/reportpicturerenderer.h"
#include "UI/ReportEdit/reportexportpicture.h"

#include <docbuilder.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns what the program wrote to its standard output and ignores its exit code. A program that
// cannot be started gives an empty string, so callers have to check the result itself.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(180000)) {
        // After three minutes the program is killed, and the second wait lets it end before the
        // process object is destroyed. Output read up to then is still returned.
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The output path goes last, after the options. True needs all three: finished within a minute, no
// crash, and exit code 0; the exit code means nothing after a crash.
bool makeRadiometricJpeg(const QStringList &arguments, const QString &path)
{
    QProcess process;
    process.start(QStringLiteral(MAKE_RADIOMETRIC_JPEG), QStringList(arguments) << path);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

int pdfPages(const QString &path)
{
    // Looks for the line that starts with "Pages:" and reads the number after those 6 characters,
    // so "Pages:   4" gives 4. Without such a line the result is -1, which matches no real page
    // count.
    for (const QString &line : run(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Counts rendered export pictures. A save that reuses a kept picture does not raise it, which is
// how the tests see the reuse.
int g_renders = 0;
// Counts and then passes on to the real renderer, so the documents hold real pictures.
QImage countingRenderer(ReportElementImage *element, const QSize &pixels)
{
    ++g_renders;
    return renderReportExportPicture(element, pixels);
}

// Each test gets its own folder with three pictures opened in the shared image manager, and a
// counting renderer in the report builder for as long as it runs.
class ExportPictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            const QString path = dir.path() + QStringLiteral("/IRI_%1.jpg").arg(i + 1);
            // The number in the --object argument is 40, 70 and 100 for the three pictures, so
            // they are not copies of each other.
            ASSERT_TRUE(makeRadiometricJpeg({"--size", "160x120", "--time", "2023-09-05,09:05:03",
                                             "--object", QStringLiteral("1:P1:%1,60").arg(40 + 30 * i)},
                                            path));
            paths.append(path);
            InfraredImage *image = ImageManagement::instance()->openImage(path);
            ASSERT_NE(image, nullptr);
            uids.append(image->getUid());
        }
        // The current set is read, changed in one member and written back, which leaves its other
        // members as they were.
        ReportBuilder::PictureRenderer renderer = ReportBuilder::pictureRenderer();
        renderer.exportPicture = &countingRenderer;
        ReportBuilder::setPictureRenderer(renderer);
        g_renders = 0;
    }
    void TearDown() override
    {
        ReportBuilder::PictureRenderer renderer = ReportBuilder::pictureRenderer();
        renderer.exportPicture = nullptr;
        ReportBuilder::setPictureRenderer(renderer);
        QivraReportDocument::releaseWordApplication();
        // The image manager outlives the test, so its pictures are removed before the folder they
        // came from goes with the fixture.
        for (const QString &path : paths)
            ImageManagement::instance()->removeImage(path);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    QStringList paths;
    QStringList uids;
};

} // namespace

TEST_F(ExportPictures, KeptUntilRebindOrResize)
{
    QivraReportDocument document;
    ReportPage *page = document.addEmptyPage();
    auto *ir = static_cast<ReportElementImage *>(page->createReportElement(ReportIrImage));
    // The inset is 14 points less each way: 214 x 164 leaves 200 x 150. Pixels are points times
    // 20/3, cut to whole numbers, so 100 points give 666.67 and thus 666.
    ir->setGeometry(QRectF(100, 100, 214, 164));
    ir->setImagePath(paths.at(0));
    ASSERT_FALSE(ir->image().isNull());
    auto *photo = static_cast<ReportElementImage *>(page->createReportElement(ReportImage));
    photo->setGeometry(QRectF(100, 400, 114, 89));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    photo->setImage(picture);
    const QString target = dir.path() + QStringLiteral("/pictures.docx");

    // Inset 200 x 150 points -> 1333 x 1000 pixels; 100 x 75 -> 666 x 500.
    DocBuilder::CallRecorder recorder;
    ASSERT_EQ(document.saveDocument(target), 0);
    EXPECT_EQ(g_renders, 2);
    EXPECT_TRUE(recorder.calls().contains(QStringLiteral("Range.Paste(QImage(1333x1000))")));
    EXPECT_TRUE(recorder.calls().contains(QStringLiteral("Range.Paste(QImage(666x500))")));
    const QImage kept = ir->exportImage();
    ASSERT_EQ(kept.size(), QSize(1333, 1000));
    // Only the infrared element keeps its picture. The photo is rendered at each save and accounts
    // for one render in every step below.
    EXPECT_TRUE(photo->exportImage().isNull());
    // The bar is white around the composition and holds the picture.
    EXPECT_EQ(kept.pixelColor(0, 0), QColor(Qt::white));
    kept.save(artefactPath(QStringLiteral("export_picture_ir.png")));

    struct Step {
        const char *name;
        std::function<void()> change;
        int renders;
        const char *paste;
    };
    // The steps build on each other: the resize acts on the element already bound to the second
    // picture. One render is the photo alone, two mean the infrared picture was dropped and made
    // again. 164 x 134 leaves 150 x 120 points, hence 1000 x 800 pixels.
    const Step steps[] = {
        {"unchanged", [] {}, 1, "Range.Paste(QImage(1333x1000))"},
        {"bound to another image", [&] { ir->setImagePath(paths.at(1)); }, 2, "Range.Paste(QImage(1333x1000))"},
        {"resized", [&] { ir->setGeometry(QRectF(100, 100, 164, 134)); }, 2, "Range.Paste(QImage(1000x800))"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Both are cleared after the change and before the save; otherwise a paste noted in an
        // earlier step would satisfy the check.
        g_renders = 0;
        recorder.clear();
        ASSERT_EQ(document.saveDocument(target), 0);
        EXPECT_EQ(g_renders, step.renders);
        EXPECT_TRUE(recorder.calls().contains(QString::fromLatin1(step.paste)));
    }
}

TEST_F(ExportPictures, ReportFromBuiltInTemplates)
{
    ReportPageTemplateManager *manager = ReportPageTemplateManager::instance();
    manager->loadTemplates();
    ASSERT_NE(manager->defaultContentTemplate(), nullptr);
    ASSERT_NE(manager->defaultCoverTemplate(), nullptr);
    std::unique_ptr<QivraReportDocument> document(QivraReportDocument::createReport(
        uids, manager->defaultContentTemplate()->templateId(), manager->defaultCoverTemplate()->templateId()));
    ASSERT_NE(document, nullptr);
    const int pages = document->reportPages().size();
    ASSERT_GE(pages, 2);

    const QString docx = dir.path() + QStringLiteral("/report.docx");
    const QString pdf = dir.path() + QStringLiteral("/report.pdf");
    ASSERT_EQ(document->saveDocument(docx), 0);
    const int firstRenders = g_renders;
    // At least one render for each of the three infrared pictures.
    EXPECT_GE(firstRenders, 3);
    ASSERT_EQ(document->saveDocument(pdf), 0);
    // The counter runs on over both saves, so the difference is the second save alone. With 5
    // renders in the first, the total would have to stay below 10.
    EXPECT_LT(g_renders - firstRenders, firstRenders);  // the infrared pictures were kept
    // LibreOffice gets a profile inside the test's folder, so it shares none with another running
    // instance. Its exit code is not seen here; the check that the converted file exists stands in
    // for it.
    run(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=file://") + dir.path() + QStringLiteral("/lo"),
                                    QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                    QStringLiteral("pdf"), QStringLiteral("--outdir"),
                                    dir.path() + QStringLiteral("/lo-out"), docx});
    const QString converted = dir.path() + QStringLiteral("/lo-out/report.pdf");
    ASSERT_TRUE(QFileInfo::exists(converted));
    // Both ways to a PDF, the direct export and the conversion of the .docx, must give as many
    // pages as the report has.
    EXPECT_EQ(pdfPages(pdf), pages);
    EXPECT_EQ(pdfPages(converted), pages);
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const QString convertedText = run(QStringLiteral("pdftotext"), {converted, QStringLiteral("-")});
    EXPECT_FALSE(text.trimmed().isEmpty());
    // Compares only whether there is any text, not the words, as the two PDFs may break and order
    // it differently.
    EXPECT_EQ(convertedText.simplified().isEmpty(), text.simplified().isEmpty());

    for (const QString &name : {QStringLiteral("report.docx"), QStringLiteral("report.pdf")}) {
        // QFile::copy does not overwrite, so a result of an earlier run has to go first.
        QFile::remove(artefactPath(name));
        QFile::copy(dir.path() + QLatin1Char('/') + name, artefactPath(name));
    }
    QFile::remove(artefactPath(QStringLiteral("report-docx-libreoffice.pdf")));
    QFile::copy(converted, artefactPath(QStringLiteral("report-docx-libreoffice.pdf")));
}
