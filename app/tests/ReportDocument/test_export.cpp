// The export of report documents through the document builder: the calls of a
// cover and two content pages in order, the real .docx (read back through
// LibreOffice) and .pdf (pdfinfo, pdftotext) files, and the outcomes of
// failed exports, where an old report always survives.

#include "imagetestsupport.h"

#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportpagetemplatemanager.h"

#include <docbuilder.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// Runs a program to its end and returns its standard output as text. exitCode is optional; a
// process that crashed or was killed after the limit of two minutes reports -1.
QString runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        // The second wait lets the killed process really end, so that its exit status can be read
        // and the QProcess is not destroyed while it runs.
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the page count from the line of pdfinfo that starts with "Pages:". Six characters are cut
// off and the blanks trimmed, so "Pages:   3" gives 3. Without such a line, for example when the
// file cannot be read, the result is -1.
int pdfPages(const QString &path)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    for (const QString &line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The last argument "-" sends the text to standard output, which is where runTool() collects it.
QString pdfText(const QString &path)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// Destroys the objects that were handed to deleteLater(). The tests run no event loop that would
// do it, so they would otherwise outlive the test.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A cover with a title, then two content pages: a text and a 2 x 3 table, and
// a picture, a picture-less image element and an arrow; header, footer, page
// numbers, no logo.
class ExportDocument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReportPage cover;
        auto *title = static_cast<ReportElementText *>(cover.createReportElement(ReportTitle));
        title->setGeometry(QRectF(100, 200, 395, 60));
        title->setText(QStringLiteral("Substation survey"));
        QivraReportPageTemplate *t = cover.toPageTemplate();
        coverId = ReportPageTemplateManager::newTemplateId();
        t->setTemplateId(coverId);
        t->setTemplateType(1);
        // The template has to be registered before addTemplatePage() below can find it by its id.
        ReportPageTemplateManager::instance()->addTemplate(t);

        document = std::make_unique<QivraReportDocument>();
        ASSERT_NE(document->addTemplatePage(coverId), nullptr);
        ReportPage *one = document->addEmptyPage();
        auto *text = static_cast<ReportElementText *>(one->createReportElement(ReportText));
        text->setGeometry(QRectF(90, 100, 300, 50));
        text->setText(QStringLiteral("Feeder bay inspected"));
        table = static_cast<ReportElementTable *>(one->createReportElement(ReportTable));
        // The sizes are chosen to divide evenly. An inset of 7 on each side leaves 393 x 93, which
        // gives three columns of 131 and, with the title row, three rows of 31.
        table->setGeometry(QRectF(90, 300, 407, 107));
        table->resizeTable(2, 3);
        table->setTableTitle(QStringLiteral("Readings"));
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j)
                table->setCellText(i, j, QStringLiteral("c%1%2").arg(i).arg(j));
        ReportPage *two = document->addEmptyPage();
        auto *picture = static_cast<ReportElementImage *>(two->createReportElement(ReportImage));
        // The same inset of 7 makes round numbers here: 214 x 164 becomes 200 x 150 for the
        // picture, and the width of 114 of the empty element below becomes 100.
        picture->setGeometry(QRectF(100, 100, 214, 164));
        QImage image(80, 60, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        picture->setImage(image);
        auto *empty = static_cast<ReportElementImage *>(two->createReportElement(ReportImage));
        empty->setGeometry(QRectF(100, 400, 114, 64));
        auto *arrow = static_cast<ReportElementArrow *>(two->createReportElement(ReportArrow));
        arrow->setPositions(QPointF(300, 500), QPointF(400, 600));

        auto *header = new ReportElementTextSegment;
        header->setText(QStringLiteral("North grid report"));
        document->setPageHeader(header);
        auto *footer = new ReportElementTextSegment;
        footer->setText(QStringLiteral("Restricted"));
        document->setPageFooter(footer);
        ReportPageSetup setup = document->pageSetup();
        // The logo is off and page numbers are on for all tests of this fixture; a test that needs
        // it otherwise changes the setup itself.
        setup.logoEnabled = false;
        setup.showPageNumber = 1;
        document->setPageSetup(setup);
        ASSERT_EQ(document->reportPages().size(), 3);
    }
    void TearDown() override
    {
        // The document goes first, then the builder is released, and the deferred deletions run
        // last so that objects given up by the steps before are included.
        document.reset();
        ReportPageTemplateManager::instance()->removeTemplate(coverId);
        QivraReportDocument::releaseWordApplication();
        flushDeletes();
    }

    QString coverId;
    std::unique_ptr<QivraReportDocument> document;
    ReportElementTable *table = nullptr;
    QTemporaryDir dir;
};

// Finds the first call that equals the text exactly, from the index from onward, or -1. Passing
// the index of an earlier hit as from makes a search prove the order of two calls.
int indexOf(const QStringList &calls, const QString &call, int from = 0)
{
    for (int i = from; i < calls.size(); ++i)
        if (calls.at(i) == call)
            return i;
    return -1;
}

} // namespace

TEST_F(ExportDocument, CallsInOrder)
{
    // The recorder must exist before the save so that the start of the application is the first
    // call it notes.
    DocBuilder::CallRecorder recorder;
    const QString path = dir.filePath(QStringLiteral("r.docx"));
    ASSERT_EQ(document->saveDocument(path), 0);
    const QStringList calls = recorder.calls();

    // Started and quit within the call; invisible, no alerts.
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.first(), QStringLiteral("new Application"));
    EXPECT_GE(indexOf(calls, QStringLiteral("Application.Visible := false")), 0);
    EXPECT_GE(indexOf(calls, QStringLiteral("Application.DisplayAlerts := 0")), 0);
    EXPECT_EQ(calls.last(), QStringLiteral("Application.Quit()"));
    // Three pages need two breaks: none before the first page and none after the last.
    EXPECT_EQ(calls.count(QStringLiteral("Selection.InsertNewPage()")), 2);
    // Margins of the page setup, as points.
    for (const char *margin : {"LeftMargin := 90", "RightMargin := 90", "TopMargin := 72", "BottomMargin := 72"})
        EXPECT_GE(indexOf(calls, QStringLiteral("PageSetup.") + QLatin1String(margin)), 0) << margin;

    // One new page between pages: after the cover title's table and after the table of page one.
    const int firstBreak = indexOf(calls, QStringLiteral("Selection.InsertNewPage()"));
    const int secondBreak = indexOf(calls, QStringLiteral("Selection.InsertNewPage()"), firstBreak + 1);
    // Three rows are the two data rows and the title row. No other element of the document makes a
    // table of this size, so the call marks where page one's table begins.
    const int tableAdd = indexOf(calls, QStringLiteral("Tables.Add(Range, 3, 3)"));
    // With a regular expression lastIndexOf() wants the whole string to match, hence the trailing
    // ".*".
    const int lastAdd = calls.lastIndexOf(QRegularExpression(QStringLiteral("Tables\\.Add.*")));
    EXPECT_LT(firstBreak, tableAdd);
    EXPECT_LT(tableAdd, secondBreak);
    EXPECT_LT(secondBreak, lastAdd);
    // The four tables of one cell hold the cover title, the text, the picture and the empty image
    // element. The arrow needs none, as it is drawn as a line. filter() accepts partial matches,
    // so the pattern is anchored at both ends.
    EXPECT_EQ(calls.filter(QRegularExpression(QStringLiteral("^Tables\\.Add\\(Range, 1, 1\\)$"))).size(), 4);

    // The table: R + 1 rows, merged title row r.width wide, cells r.width / C, all r.height / (R + 1);
    // the inset rectangle is (97, 307, 393, 93).
    const QStringList table(calls.mid(tableAdd, secondBreak - tableAdd));
    // The sequence is compared call by call. The title row comes first: cells (1, 1) to (1, 3) are
    // merged before width and text are set. The data follow from row 2 on, so cell (0, 0) of the
    // element is Table.Cell(2, 1).
    const QStringList expected = {
        "Tables.Add(Range, 3, 3)", "Table.Borders", "Borders.OutsideLineStyle := 1",
        "Borders.InsideLineStyle := 1", "Table.Rows", "Rows.WrapAroundText := 0",
        "Rows.RelativeVerticalPosition := 1", "Rows.VerticalPosition := 307",
        "Rows.RelativeHorizontalPosition := 1", "Rows.HorizontalPosition := 97", "Table.Cell(1, 1)",
        "Table.Cell(1, 3)", "Cell.Merge(Cell)", "Cell.Width := 393", "Cell.Height := 31", "Cell.Range",
        "Range.Text := \"Readings\"", "Table.Cell(2, 1)", "Cell.Width := 131", "Cell.Height := 31",
        "Cell.Range", "Range.Text := \"c00\""};
    // value() gives an empty string beyond the end of the list, so a sequence that is too short
    // fails the check and does not run out of range.
    for (int i = 0; i < expected.size(); ++i)
        ASSERT_EQ(table.value(i), expected.at(i)) << i;
    EXPECT_GE(indexOf(table, QStringLiteral("Range.Text := \"c12\"")), 0);
    EXPECT_GE(indexOf(table, QStringLiteral("Selection.Collapse(0)")), 0);

    // The picture without frame, sized to the inset; the empty image element framed; the arrow red.
    const QStringList page2 = calls.mid(secondBreak);
    EXPECT_GE(indexOf(page2, QStringLiteral("Borders.OutsideLineStyle := 0")), 0);
    EXPECT_GE(indexOf(page2, QStringLiteral("Range.Paste(QImage(80x60))")), 0);
    EXPECT_GE(indexOf(page2, QStringLiteral("InlineShape.Width := 200")), 0);
    EXPECT_GE(indexOf(page2, QStringLiteral("InlineShape.Height := 150")), 0);
    EXPECT_GE(indexOf(page2, QStringLiteral("Cell.LeftPadding := 0")), 0);
    EXPECT_GE(indexOf(page2, QStringLiteral("Cell.Width := 100")), 0);
    EXPECT_GE(indexOf(page2, QStringLiteral("Shapes.AddLine(300, 500, 400, 600)")), 0);
    EXPECT_GE(indexOf(page2, QStringLiteral("LineFormat.EndArrowheadStyle := 3")), 0);
    EXPECT_GE(indexOf(page2, QStringLiteral("ColorFormat.RGB := 0xff0000ff")), 0);
    EXPECT_GE(indexOf(page2, QStringLiteral("LineFormat.Weight := 2")), 0);

    // Header centred, footer, page numbers at the right, after all pages; then saved and closed.
    const int header = indexOf(calls, QStringLiteral("Selection.TypeText(\"North grid report\")"));
    EXPECT_GT(header, lastAdd);
    EXPECT_GE(indexOf(calls, QStringLiteral("Range.Text := \"Restricted\""), header), 0);
    const int numbers = indexOf(calls, QStringLiteral("PageNumbers.Add(2)"), header);
    const int save = indexOf(calls, QStringLiteral("Document.SaveAs(\"%1\")").arg(path), numbers);
    EXPECT_GT(numbers, header);
    EXPECT_GT(save, numbers);
    // The document is closed right after saving. The argument false closes it without saving once
    // more.
    EXPECT_EQ(calls.value(save + 1), QStringLiteral("Document.Close(false)"));
}

TEST_F(ExportDocument, PageNumbersOnlyWhenOn)
{
    ReportPageSetup setup = document->pageSetup();
    setup.showPageNumber = 0;
    document->setPageSetup(setup);
    DocBuilder::CallRecorder recorder;
    ASSERT_EQ(document->saveDocument(dir.filePath(QStringLiteral("r.pdf"))), 0);
    // The calls are joined into one text to search for the name alone, so page numbers with any
    // alignment argument would be found.
    EXPECT_FALSE(recorder.calls().join(QLatin1Char('\n')).contains(QLatin1String("PageNumbers.Add")));
}

TEST_F(ExportDocument, LogoAndHeaderDistance)
{
    // The width limits this logo: 90 / 200 = 0.45 is smaller than 45 / 50 = 0.9. The height
    // becomes 50 * 0.45 = 22.5, cut to 22, and that cut value also goes into the header distance
    // of 35.
    QImage logo(200, 50, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    document->setLogoImage(logo);
    ReportPageSetup setup = document->pageSetup();
    setup.logoEnabled = true;
    setup.headerLogoAlignment = AlignRight;
    document->setPageSetup(setup);
    DocBuilder::CallRecorder recorder;
    ASSERT_EQ(document->saveDocument(dir.filePath(QStringLiteral("r.docx"))), 0);
    const QStringList calls = recorder.calls();
    // 200 x 50 fits into 90 x 45 as 90 x 22 (whole pixels); distance 72 - 22 - 15.
    const int paste = indexOf(calls, QStringLiteral("Selection.Paste(QImage(200x50))"));
    ASSERT_GE(paste, 0);
    EXPECT_GE(indexOf(calls, QStringLiteral("InlineShape.Width := 90"), paste), 0);
    EXPECT_GE(indexOf(calls, QStringLiteral("InlineShape.Height := 22"), paste), 0);
    EXPECT_GE(indexOf(calls, QStringLiteral("ParagraphFormat.Alignment := 2"), paste), 0);
    EXPECT_GE(indexOf(calls, QStringLiteral("PageSetup.HeaderDistance := 35"), paste), 0);
}

TEST_F(ExportDocument, RealFiles)
{
    // The upper-case suffix shows that the choice of format does not depend on case.
    const QString pdf = dir.filePath(QStringLiteral("r.PDF"));
    const QString docx = dir.filePath(QStringLiteral("r.docx"));
    ASSERT_EQ(document->saveDocument(pdf), 0);
    // A successful save takes over the path and clears the modified flag; the second save then
    // replaces the path with its own.
    EXPECT_EQ(document->reportPath(), pdf);
    EXPECT_FALSE(document->isModified());
    ASSERT_EQ(document->saveDocument(docx), 0);
    EXPECT_EQ(document->reportPath(), docx);
    int code = -1;
    // Converting the .docx shows that a program other than the builder can read it. The profile
    // folder inside the temporary folder keeps the run apart from the user's own settings and from
    // an office that is already running.
    runTool(QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("lo")),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
             QStringLiteral("--outdir"), dir.filePath(QStringLiteral("lo-out")), docx},
            &code);
    const QString converted = dir.filePath(QStringLiteral("lo-out/r.pdf"));
    // The converted file decides, not the exit code, which is given in the message as a hint.
    ASSERT_TRUE(QFileInfo::exists(converted)) << "soffice exit " << code;

    // Both files have to pass the same checks: three pages, the cover included, and texts from the
    // header, the footer, the cover, the text element and the table.
    for (const QString &file : {pdf, converted}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(pdfPages(file), 3);
        const QString text = pdfText(file);
        for (const char *expected : {"North grid report", "Restricted", "Substation survey",
                                     "Feeder bay inspected", "Readings", "c00", "c12"})
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    }
    QFile::copy(pdf, artefactPath(QStringLiteral("export-hand-made.pdf")));
}

TEST_F(ExportDocument, FailedExportsKeepTheOldReport)
{
    const QString old = dir.filePath(QStringLiteral("old.docx"));
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old report");
    }
    // Opens the file anew at each call, so it sees what is on disk at that moment. It is false as
    // well when the file is missing.
    auto oldKept = [&] {
        QFile file(old);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "old report";
    };
    // builds tells whether the application is started before the failure shows. A wrong suffix and
    // a target that cannot be replaced are found before that; a missing folder is noticed after
    // the application has started.
    struct Case {
        const char *name;
        QString path;
        int expected;
        bool builds;
    };
    const QString folderTarget = dir.filePath(QStringLiteral("folder.docx"));
    // The folder has something inside, so it cannot simply be removed to make room for the report.
    // The result is 2, apart from the -1 of the other failures.
    ASSERT_TRUE(QDir().mkpath(folderTarget + QStringLiteral("/inside")));
    const Case cases[] = {
        {"unknown suffix", dir.filePath(QStringLiteral("r.txt")), -1, false},
        {"no suffix", dir.filePath(QStringLiteral("r")), -1, false},
        {"target cannot be replaced", folderTarget, 2, false},
        {"folder missing", dir.filePath(QStringLiteral("none/r.pdf")), -1, true},
    };
    // The flag is set so that the loop can show that a failed export does not clear it.
    document->setModified();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DocBuilder::CallRecorder recorder;
        EXPECT_EQ(document->saveDocument(c.path), c.expected);
        EXPECT_TRUE(document->reportPath().isEmpty());
        EXPECT_TRUE(document->isModified());
        EXPECT_EQ(recorder.calls().count(QStringLiteral("new Application")), c.builds ? 1 : 0);
        EXPECT_FALSE(QFileInfo::exists(c.path) && QFileInfo(c.path).isFile());
    }
    EXPECT_TRUE(QFileInfo(folderTarget).isDir());

    // No path at all; no content page.
    EXPECT_EQ(document->saveDocument(QString()), -1);
    // A new document has no pages at all; its export is refused and leaves no file behind.
    QivraReportDocument bare;
    EXPECT_EQ(bare.saveDocument(dir.filePath(QStringLiteral("bare.docx"))), -1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("bare.docx"))));

    // A builder object that comes back null: nothing written, the old report intact, path not taken.
    {
        DocBuilder::CallRecorder recorder;
        // The failure strikes while a table is being built, with the document already open. It
        // still has to be closed once without saving, and the application has to quit as after a
        // good export.
        recorder.failCall(QStringLiteral("Table.Cell"), 3);
        EXPECT_EQ(document->saveDocument(old), -1);
        EXPECT_TRUE(oldKept());
        EXPECT_TRUE(document->reportPath().isEmpty());
        const QStringList calls = recorder.calls();
        EXPECT_EQ(calls.count(QStringLiteral("Document.Close(false)")), 1);
        EXPECT_EQ(calls.last(), QStringLiteral("Application.Quit()"));
        EXPECT_EQ(calls.filter(QRegularExpression(QStringLiteral("^Document\\.SaveAs"))).size(), 0);
    }
    // The builder cannot start.
    {
        DocBuilder::CallRecorder recorder;
        recorder.failCall(QStringLiteral("new Application"));
        EXPECT_EQ(document->saveDocument(old), -1);
        EXPECT_TRUE(oldKept());
        // The deferred deletions run while the recorder of the failed start still exists.
        flushDeletes();
    }
    // Then a good export replaces it, and an empty path reuses the stored one.
    EXPECT_EQ(document->saveDocument(old), 0);
    EXPECT_FALSE(oldKept());
    EXPECT_EQ(document->reportPath(), old);
    document->setModified();
    // Without an argument the path stored by the export before is used again, and the modified
    // flag is cleared as with an explicit path.
    EXPECT_EQ(document->saveDocument(), 0);
    EXPECT_FALSE(document->isModified());
}

// Starting the application beforehand changes who ends it: the saves share the running one and
// open a new document each, and Quit comes with releaseWordApplication(). Without that start, a
// save begins and quits its own.
TEST_F(ExportDocument, ABatchKeepsTheBuilderRunning)
{
    DocBuilder::CallRecorder recorder;
    ASSERT_TRUE(QivraReportDocument::initWordApplication());
    EXPECT_EQ(document->saveDocument(dir.filePath(QStringLiteral("a.docx"))), 0);
    EXPECT_EQ(document->saveDocument(dir.filePath(QStringLiteral("b.pdf"))), 0);
    QStringList calls = recorder.calls();
    EXPECT_EQ(calls.count(QStringLiteral("new Application")), 1);
    EXPECT_EQ(calls.count(QStringLiteral("Application.Quit()")), 0);
    EXPECT_EQ(calls.count(QStringLiteral("Documents.Add()")), 2);
    QivraReportDocument::releaseWordApplication();
    calls = recorder.calls();
    EXPECT_EQ(calls.last(), QStringLiteral("Application.Quit()"));
}

TEST_F(ExportDocument, TextFontInOrder)
{
    ReportPage *page = document->contentPages().first();
    // The text is the first element because SetUp() created it before the table; the cast relies
    // on that order.
    auto *text = static_cast<ReportElementText *>(page->elements().first());
    ReportFontSetup font;
    font.fontFamily = QStringLiteral("DejaVu Serif");
    font.fontSize = 14;
    font.bold = true;
    font.underline = true;
    font.fontColor = QColor(200, 16, 32);
    font.alignment = AlignRight;
    text->setFontSetup(font);
    DocBuilder::CallRecorder recorder;
    ASSERT_EQ(document->saveDocument(dir.filePath(QStringLiteral("font.docx"))), 0);
    const QStringList calls = recorder.calls();
    // The expected calls have to follow the text directly, so the text is in the range before
    // alignment and font are applied to it.
    const int at = indexOf(calls, QStringLiteral("Range.Text := \"Feeder bay inspected\""));
    ASSERT_GE(at, 0);
    // Word's colour value keeps red in the lowest byte: rgb(200, 16, 32) is 0x2010c8.
    const QStringList expected = {"Range.ParagraphFormat", "ParagraphFormat.Alignment := 2", "Range.Font",
                                  "Font.Name := \"DejaVu Serif\"", "Font.Size := 14", "Font.Bold := 1",
                                  "Font.Italic := 0", "Font.StrikeThrough := 0", "Font.Underline := 1",
                                  "Font.TextColor", "ColorFormat.RGB := 0x002010c8"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(calls.value(at + 1 + i), expected.at(i)) << i;
}
