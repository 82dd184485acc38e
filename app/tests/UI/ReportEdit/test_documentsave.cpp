// Saving one report from its document widget: the report file, its cache
// file "<data>/ReportCache/<md5 of the path>.qzc" and one recent-report row;
// save as after reopening; refused and failed saves; a second save while one
// runs; a report that no program opens afterwards; printing all pages or a
// page range into a PDF.

#include "documenttestsupport.h"

#include "Common/Core/commonfunction.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The MD5 of the path's UTF-8 bytes, as md5sum prints it.
QString md5sum(const QString &text)
{
    // Asks the external md5sum program, so the expected name does not rest on the hash code of the
    // program under test.
    QProcess process;
    process.start(QStringLiteral("md5sum"), QStringList());
    process.waitForStarted();
    process.write(text.toUtf8());
    // md5sum reads its input to the end; without closing the channel it would never finish and
    // waitForFinished() would run into its timeout.
    process.closeWriteChannel();
    process.waitForFinished();
    // The output is the digest, blanks and a dash for standard input, so the part before the first
    // blank is the digest.
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

QString expectedCache(const QString &reportPath)
{
    // The name depends on the exact text of the path, so callers must pass the same string that
    // the save dialog returned; another spelling of the same file gives another cache name.
    return CommonFunction::getAppDataPath() + QStringLiteral("/ReportCache/") + md5sum(reportPath)
           + QStringLiteral(".qzc");
}

QByteArray head(const QString &path, int bytes)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so the comparison with the expected first
    // bytes fails without a separate check.
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Works on one document and its widget without the tabs around them. The fixture owns both, and
// open() exchanges them together with the signal spies, so a test can go on with a reopened
// report.
class DocumentSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadPageTemplates());
        quietSaves();
        clearRecentReports();
        open(QivraReportDocument::createEmptyReport());
    }
    void TearDown() override
    {
        // The widget goes before the document, because it holds a plain pointer to it.
        widget.reset();
        document.reset();
        QivraReportDocument::releaseWordApplication();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Takes ownership of doc. The old widget is destroyed first, since resetting the document
    // deletes the one it still points to. The new spies belong to the new widget, so their counts
    // start at zero after each call.
    void open(QivraReportDocument *doc)
    {
        widget.reset();
        document.reset(doc);
        // The widget is given the address of the script, so answers set later in the test still
        // reach it.
        widget.reset(new ScriptedDocumentWidget(&script));
        widget->setReportDocument(document.get());
        finished.reset(new QSignalSpy(widget.get(), &ReportDocumentWidget::sigSaveReportFinished));
        errors.reset(new QSignalSpy(widget.get(), &ReportDocumentWidget::sigSaveReportError));
    }
    // A visible edit: a text element with this text on the first page.
    void edit(const QString &text)
    {
        auto *element = static_cast<ReportElementText *>(
            document->contentPages().first()->createReportElement(ReportText));
        element->setGeometry(QRectF(100, 600, 200, 40));
        element->setText(text);
        document->setModified(true);
    }

    QTemporaryDir dir;
    SaveDialogScript script;
    // Declared before the widget, so that destruction in reverse order also removes the widget
    // first.
    std::unique_ptr<QivraReportDocument> document;
    std::unique_ptr<ScriptedDocumentWidget> widget;
    std::unique_ptr<QSignalSpy> finished;
    std::unique_ptr<QSignalSpy> errors;
};

} // namespace

TEST_F(DocumentSave, FirstSaveWritesReportCacheAndOneRecentRow)
{
    // The setting decides which filter the first save offers first: 1 puts PDF in front and 0
    // Word. The same numbers are expected as the format in the history row.
    const struct
    {
        int setting;
        const char *name;
        const char *filter;
        const char *magic;
        int format;
    } cases[] = {
        {1, "inspection.pdf", "PDF (*.pdf) ;; Word (*.docx)", "%PDF", 1},
        {0, "inspection.docx", "Word (*.docx) ;; PDF (*.pdf)", "PK", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TableReportSetting().setSettingValue(QStringLiteral("reports_format"), c.setting);
        clearRecentReports();
        open(QivraReportDocument::createEmptyReport());
        edit(QStringLiteral("Transformer T1"));
        const QString path = dir.path() + QLatin1Char('/') + QString::fromLatin1(c.name);
        // Assigned in place, so the widget's pointer to the script stays valid while the answers
        // and the recorded captions, starts and filters of the previous case are dropped.
        script = SaveDialogScript();
        script.answers = QStringList(path);
        // Taken directly around the save, so that the stored time, in milliseconds since 1970, can
        // be checked against both ends.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        ASSERT_TRUE(widget->save());
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        EXPECT_EQ(script.captions, QStringList(QStringLiteral("Save")));
        EXPECT_EQ(script.filters, QStringList(QString::fromLatin1(c.filter)));
        EXPECT_EQ(finished->size(), 1);
        EXPECT_TRUE(errors->isEmpty());
        // Four bytes are read and then cut to the length of the expected start: all four for
        // "%PDF", two for "PK".
        EXPECT_EQ(head(path, 4).left(int(qstrlen(c.magic))), QByteArray(c.magic));
        const QString cache = expectedCache(path);
        EXPECT_TRUE(QFileInfo(cache).isFile());
        EXPECT_EQ(document->cachePath(), cache);
        EXPECT_EQ(document->reportPath(), path);
        EXPECT_FALSE(document->isModified());

        const QList<ReportRecentData> rows = recentReports();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().report_format, c.format);
        EXPECT_EQ(rows.first().local_path, path);
        EXPECT_EQ(rows.first().actual_path, cache);
        EXPECT_GE(rows.first().save_time, before);
        EXPECT_LE(rows.first().save_time, after);

        // The cache reads back into the same report.
        std::unique_ptr<QivraReportDocument> back(QivraReportDocument::loadHistoryReport(path, cache));
        ASSERT_NE(back, nullptr);
        // The first page may hold other elements too, so the text is searched for among all of
        // them instead of at a fixed position.
        bool found = false;
        for (ReportElementBase *e : back->contentPages().first()->elements())
            if (e->elementType() == ReportText)
                found = found || static_cast<ReportElementText *>(e)->text() == QStringLiteral("Transformer T1");
        EXPECT_TRUE(found);

        if (c.format == 1) {
            // Kept to look at: the report, its cache file and the settings database with its row.
            const QString out = QStringLiteral(FERVISTA_REPORTEDIT_ARTEFACT_DIR) + QStringLiteral("/saved_report");
            // Removes the output of an earlier run, because QFile::copy refuses to overwrite an
            // existing file.
            QDir(out).removeRecursively();
            QDir().mkpath(out);
            QFile::copy(path, out + QStringLiteral("/inspection.pdf"));
            QFile::copy(cache, out + QLatin1Char('/') + QFileInfo(cache).fileName());
            QFile::copy(DatabaseConnection::databaseFilePath(), out + QStringLiteral("/settings.db"));
            // Notes both paths, since the cache file's name is a digest from which the report's
            // path cannot be read.
            QFile paths(out + QStringLiteral("/paths.txt"));
            if (paths.open(QIODevice::WriteOnly))
                paths.write((path + QLatin1Char('\n') + cache + QLatin1Char('\n')).toUtf8());
        }
        // The next save asks nothing, rewrites the cache and adds no row.
        edit(QStringLiteral("Breaker B2"));
        // Read before the second save; the additional text element must make the rewritten cache
        // differ from it.
        const QByteArray oldCache = contents(cache);
        ASSERT_TRUE(widget->save());
        // Still the one caption from the first save, so the report's path was reused without a
        // dialog.
        EXPECT_EQ(script.captions.size(), 1);
        EXPECT_NE(contents(cache), oldCache);
        EXPECT_EQ(recentReports().size(), 1);
    }
    // Two paths, two caches.
    EXPECT_NE(expectedCache(dir.path() + QStringLiteral("/inspection.pdf")),
              expectedCache(dir.path() + QStringLiteral("/inspection.docx")));
}

TEST_F(DocumentSave, SaveAsAfterReopenWritesTheNewReportsCache)
{
    const QString first = dir.path() + QStringLiteral("/first.pdf");
    const QString second = dir.path() + QStringLiteral("/second.docx");
    edit(QStringLiteral("first text"));
    script.answers = QStringList(first);
    ASSERT_TRUE(widget->save());
    const QString firstCache = expectedCache(first);

    // Reopened from the history, saved as another report.
    open(QivraReportDocument::loadHistoryReport(first, firstCache));
    ASSERT_NE(document, nullptr);
    // After loading, the document works on the cache it was read from. Saving under another name
    // has to move it to the new cache, or later saves would overwrite the first report's.
    EXPECT_EQ(document->cachePath(), firstCache);
    script = SaveDialogScript();
    script.answers = QStringList(second);
    ASSERT_TRUE(widget->saveAs());
    EXPECT_EQ(script.captions, QStringList(QStringLiteral("Save as")));
    // The dialog starts from the current path without its suffix, so first.pdf is offered as
    // "first".
    EXPECT_EQ(script.starts, QStringList(dir.path() + QStringLiteral("/first")));
    EXPECT_EQ(script.filters, QStringList(QStringLiteral("PDF (*.pdf) ;; Word (*.docx)")));
    const QString secondCache = expectedCache(second);
    EXPECT_EQ(document->cachePath(), secondCache);
    EXPECT_EQ(head(second, 2), QByteArray("PK"));

    // The next save of the second report leaves the first report's cache alone.
    const QByteArray firstBytes = contents(firstCache);
    edit(QStringLiteral("only in the second"));
    // save() now goes to second.docx without asking, and only that report's cache may change.
    ASSERT_TRUE(widget->save());
    EXPECT_EQ(contents(firstCache), firstBytes);
    std::unique_ptr<QivraReportDocument> a(QivraReportDocument::loadHistoryReport(first, firstCache));
    std::unique_ptr<QivraReportDocument> b(QivraReportDocument::loadHistoryReport(second, secondCache));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Both hold "first text", and only the second got the later element. If the first report's
    // page has n elements, the second's has n + 1.
    EXPECT_EQ(a->contentPages().first()->elements().size() + 1, b->contentPages().first()->elements().size());

    const QList<ReportRecentData> rows = recentReports();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).local_path, second);  // newest first
    EXPECT_EQ(rows.at(0).report_format, 0);
    EXPECT_EQ(rows.at(0).actual_path, secondCache);
    EXPECT_EQ(rows.at(1).local_path, first);

    // Save as of a .docx proposes its name without suffix, Word first.
    script = SaveDialogScript();
    // No answer is set, so the dialog counts as cancelled and saveAs() returns false, but the
    // proposed name and filters have been recorded by then.
    EXPECT_FALSE(widget->saveAs());
    EXPECT_EQ(script.starts, QStringList(dir.path() + QStringLiteral("/second")));
    // The report's own format decides the order here: Word comes first for second.docx, whereas
    // PDF came first for first.pdf.
    EXPECT_EQ(script.filters, QStringList(QStringLiteral("Word (*.docx) ;; PDF (*.pdf)")));
    EXPECT_EQ(errors->size(), 0);
}

// The steps build on each other with one document: cancelled, refused, failed at the cache,
// successful, and failed at the export. The error spy is cleared in between, so each step counts
// only its own signals.
TEST_F(DocumentSave, RefusedCancelledAndFailedSaves)
{
    edit(QStringLiteral("x"));
    // Cancelled: no signal, still modified.
    EXPECT_FALSE(widget->save());
    EXPECT_TRUE(finished->isEmpty());
    EXPECT_TRUE(errors->isEmpty());
    EXPECT_TRUE(document->isModified());

    // A blank in the path: error 1 and nothing written.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a b")));
    const QString blank = dir.path() + QStringLiteral("/a b/r.pdf");
    // The folder "a b" has just been created, so a missing folder cannot be what stops this save;
    // only the blank is left as the cause.
    script.answers = QStringList(blank);
    EXPECT_FALSE(widget->save());
    ASSERT_EQ(errors->size(), 1);
    // Code 1 stands for a refused path, while the failed writes below give -1.
    EXPECT_EQ(errors->at(0).at(0).toInt(), 1);
    EXPECT_FALSE(QFileInfo::exists(blank));
    EXPECT_FALSE(QFileInfo::exists(expectedCache(blank)));
    EXPECT_TRUE(recentReports().isEmpty());

    // The cache cannot be written: a failure, not "completed", and no row yet.
    const QString path = dir.path() + QStringLiteral("/r.pdf");
    const QString cache = expectedCache(path);
    // A directory of that name cannot be opened as a file, so writing the cache fails whatever the
    // user's permissions are.
    ASSERT_TRUE(QDir().mkpath(cache));  // a folder where the cache file belongs
    errors->clear();
    script.answers = QStringList(path);
    EXPECT_FALSE(widget->save());
    ASSERT_EQ(errors->size(), 1);
    EXPECT_EQ(errors->at(0).at(0).toInt(), -1);
    // No completion is signalled, because the save counts as done only when the cache is written
    // as well.
    EXPECT_TRUE(finished->isEmpty());
    EXPECT_TRUE(document->isModified());
    EXPECT_TRUE(recentReports().isEmpty());

    // Once the cache can be written, the next save adds the row.
    ASSERT_TRUE(QDir().rmdir(cache));
    // The script has no new answer at this point, so the save can succeed only with the path kept
    // from the failed attempt.
    EXPECT_TRUE(widget->save());
    // The three dialogs are the cancelled one, the one answered with a blank and the one answered
    // with r.pdf; the save after them opened none.
    EXPECT_EQ(script.captions.size(), 3) << "the report path was kept";
    EXPECT_EQ(finished->size(), 1);
    const QList<ReportRecentData> rows = recentReports();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().local_path, path);
    EXPECT_EQ(rows.first().actual_path, cache);

    // An export that fails (no such folder) gives -1, no cache and no row.
    errors->clear();
    // The folder "missing" is never created, so the export itself has nowhere to write.
    const QString nowhere = dir.path() + QStringLiteral("/missing/r.pdf");
    script.answers = QStringList(nowhere);
    EXPECT_FALSE(widget->saveAs());
    ASSERT_EQ(errors->size(), 1);
    EXPECT_EQ(errors->at(0).at(0).toInt(), -1);
    // The cache must not exist when the report could not be written, or it would belong to a
    // report that is not there.
    EXPECT_FALSE(QFileInfo::exists(expectedCache(nowhere)));
    EXPECT_EQ(recentReports().size(), 1);
}

TEST_F(DocumentSave, NoProgramToOpenTheReportNamesWhereItIs)
{
    // A desktop without a launcher: no xdg-open or browser on the search path.
    const QByteArray path = qgetenv("PATH");
    // Both values are remembered because the environment belongs to the whole process, and later
    // tests start programs such as md5sum and pdftoppm through PATH.
    const QByteArray browser = qgetenv("BROWSER");
    QTemporaryDir emptyBin;
    // An empty folder as the whole search path hides every launcher. The browser variables are
    // cleared too, since Qt on Linux also consults them when it looks for a program to open a
    // file.
    qputenv("PATH", QFile::encodeName(emptyBin.path()));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    // With this setting the save goes on to open the written report, which is what raises the
    // warning checked below.
    TableReportSetting().setSettingValue(QStringLiteral("use_export_auto_save"), 1);
    edit(QStringLiteral("opened afterwards"));
    const QString report = dir.path() + QStringLiteral("/opened.pdf");
    script.answers = QStringList(report);
    bool saved = false;
    {
        BoxScript boxes({QStringLiteral("btnCWBConfirm")});
        saved = widget->save();
        // Restored right after the save and before the first fatal assertion, which would leave
        // the test without reaching a later restore.
        qputenv("PATH", path);
        if (!browser.isEmpty())
            qputenv("BROWSER", browser);
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_TRUE(boxes.seen.first().startsWith(QStringLiteral("CustomWarningBox|")));
        EXPECT_TRUE(boxes.seen.first().contains(QStringLiteral("No program was found to open it")))
            << boxes.seen.first().toStdString();
        EXPECT_TRUE(boxes.seen.first().endsWith(report)) << boxes.seen.first().toStdString();
    }
    quietSaves();
    // The report itself is written and counts as saved.
    EXPECT_TRUE(saved);
    EXPECT_EQ(head(report, 4), QByteArray("%PDF"));
    // The warning concerns only the opening: the save still signals completion and no error.
    EXPECT_EQ(finished->size(), 1);
    EXPECT_TRUE(errors->isEmpty());
}

TEST_F(DocumentSave, SecondSaveWhileOneRunsIsRefused)
{
    edit(QStringLiteral("busy"));
    const QString path = dir.path() + QStringLiteral("/busy.pdf");
    // The second answer is a trap. It would be used only if the nested saveAs() reached its
    // dialog, and other.pdf would then exist.
    script.answers = QStringList({path, dir.path() + QStringLiteral("/other.pdf")});
    // The export lets events through between rows: a second save, a print and
    // a page deletion arrive meanwhile.
    std::unique_ptr<QivraReportDocument> otherDocument(QivraReportDocument::createEmptyReport());
    SaveDialogScript otherScript;
    otherScript.answers = QStringList(dir.path() + QStringLiteral("/third.pdf"));
    ScriptedDocumentWidget other(&otherScript);
    other.setReportDocument(otherDocument.get());
    // -1 means that the call was never made, 0 that it was refused and 1 that it saved. This way a
    // timer that did not fire cannot pass for a refusal.
    int nested = -1;
    int otherNested = -1;
    bool sawBusy = false;
    // A zero timer fires as soon as events are handled, which happens inside the save() below. The
    // calls therefore arrive while the export is running, and sawBusy confirms it.
    QTimer::singleShot(0, widget.get(), [&] {
        sawBusy = widget->isBusy();
        nested = widget->saveAs() ? 1 : 0;
        widget->print();
        widget->deletePage(0);
        // Another report shares the export: it waits its turn too.
        otherNested = other.save() ? 1 : 0;
    });
    ASSERT_TRUE(widget->save());
    EXPECT_TRUE(sawBusy);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(otherNested, 0);
    // The other report is turned away before its dialog opens, so the user is not asked for a path
    // that would go unused.
    EXPECT_TRUE(otherScript.captions.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/third.pdf")));
    EXPECT_EQ(script.captions.size(), 1);
    EXPECT_EQ(finished->size(), 1);
    EXPECT_EQ(recentReports().size(), 1);
    // The page deletion was ignored as well, since the export was still working on that page.
    EXPECT_EQ(document->contentPages().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/other.pdf")));
    // The busy state must end with the save, or every later one would be refused.
    EXPECT_FALSE(widget->isBusy());
}

TEST_F(DocumentSave, TheSaveDialogOffersTheSettingsFormatFirst)
{
    // The program's own file dialog, answered by typing the name.
    std::unique_ptr<QivraReportDocument> doc(QivraReportDocument::createEmptyReport());
    // The plain widget instead of the scripted one, so a real QFileDialog opens and has to be
    // operated.
    ReportDocumentWidget plain;
    plain.setReportDocument(doc.get());
    QSignalSpy done(&plain, &ReportDocumentWidget::sigSaveReportFinished);
    const QString path = dir.path() + QStringLiteral("/typed.pdf");
    QString title;
    QStringList filters;
    bool answered = false;
    // A std::function, because the lambda has to name itself to try again every 10 ms until the
    // dialog is the active modal window. It is captured by reference and must stay alive until
    // save() has returned.
    std::function<void()> answer = [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, answer);
            return;
        }
        // Read before Return is pressed, while the dialog is still open.
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        // This is the name of the input line in Qt's own dialog; a native dialog of the platform
        // would have no such child to find.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        answered = true;
        QTest::keyClick(name, Qt::Key_Return);
    };
    // Queued before save(), which blocks in the dialog; the timer then fires from the dialog's own
    // event loop.
    QTimer::singleShot(0, answer);
    ASSERT_TRUE(plain.save());
    EXPECT_TRUE(answered);
    EXPECT_EQ(title, QStringLiteral("Save"));
    ASSERT_EQ(filters.size(), 2);
    // trimmed() allows for the blanks around the ";;" that separates the filters.
    EXPECT_TRUE(filters.first().trimmed().startsWith(QLatin1String("PDF"))) << filters.first().toStdString();
    EXPECT_EQ(done.size(), 1);
    EXPECT_EQ(head(path, 4), QByteArray("%PDF"));
    EXPECT_TRUE(QFileInfo(expectedCache(path)).isFile());
    plain.setReportDocument(nullptr);
}

namespace {

// The share of a page's pixels near the colour, from pdftoppm's rendering.
QList<double> colourShares(const QString &pdf, const QColor &colour, const QString &prefix)
{
    // Waits until pdftoppm is done and leaves one picture per page, named after the prefix. Twenty
    // dots per inch are enough for measuring areas. If the program fails, no pictures appear and
    // the caller's check of the page count reports it.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"),
                                                   QStringLiteral("-png"), pdf, prefix});
    QList<double> shares;
    const QFileInfo info(prefix);
    // Sorted by name, which is page order for the few pages printed here.
    QStringList pages = info.dir().entryList({info.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : pages) {
        const QImage image(info.dir().filePath(name));
        int near = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Adds the differences of the three channels; less than 60 tolerates slight shifts
                // at edges or from conversion. White is 510 away from pure red and so is not
                // counted.
                if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 60)
                    ++near;
            }
        // The conversion to double comes before the division, which would otherwise give 0 for
        // every partly covered page.
        shares.append(double(near) / (image.width() * image.height()));
    }
    return shares;
}

} // namespace

TEST_F(DocumentSave, PrintsAllPagesOrTheRangeCountedFromOne)
{
    // Three pages, each with one picture of its own colour.
    QivraReportDocument *doc = new QivraReportDocument;
    // The closest two of these colours differ by 415 in the sum used by colourShares(), far above
    // its limit of 60, so no pixel can count for two pages.
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255)};
    for (const QColor &colour : colours) {
        ReportPage *page = doc->addEmptyPage();
        auto *picture = static_cast<ReportElementImage *>(page->createReportElement(ReportImage));
        picture->setGeometry(QRectF(100, 150, 380, 300));
        // Half the frame's size in both directions (190 x 150 for 380 x 300), so the picture has
        // the frame's proportions.
        QImage fill(190, 150, QImage::Format_RGB32);
        fill.fill(colour);
        picture->setImage(fill);
    }
    open(doc);
    ASSERT_EQ(widget->pageWidgets().size(), 3);

    // from and to count pages from one, while printed holds colour indexes from zero: range 2-3
    // must show colours 1 and 2. A from of 0 means that no range is set and all pages are printed.
    const struct
    {
        const char *name;
        int from, to;
        QList<int> printed;  // the colour of each printed page
    } cases[] = {{"all", 0, 0, {0, 1, 2}}, {"range 2-3", 2, 3, {1, 2}}, {"range 1-1", 1, 1, {0}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = dir.path() + QStringLiteral("/print-%1-%2.pdf").arg(c.from).arg(c.to);
        QPrinter printer(QPrinter::PrinterResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (c.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        }
        ASSERT_TRUE(widget->printPages(&printer));
        // The three colour passes share this prefix and simply render the same pages again, while
        // each case has its own, so pictures of a longer printout are not counted for a shorter
        // one.
        const QString prefix = dir.path() + QStringLiteral("/raster-%1-%2").arg(c.from).arg(c.to);
        for (int k = 0; k < 3; ++k) {
            const QList<double> shares = colourShares(pdf, colours[k], prefix);
            // Checks the number of printed pages and also guards c.printed.at(p) below against an
            // index beyond the list.
            ASSERT_EQ(shares.size(), c.printed.size());
            for (int p = 0; p < shares.size(); ++p) {
                // Every colour is measured on every page. For range 2-3 and k = 1 the first
                // printed page must exceed 5 percent and the second stay under 1 percent, so wrong
                // pages and wrong order both fail.
                if (c.printed.at(p) == k) {
                    EXPECT_GT(shares.at(p), 0.05) << "page " << p << " colour " << k;
                } else {
                    EXPECT_LT(shares.at(p), 0.01) << "page " << p << " colour " << k;
                }
            }
        }
    }
    // A position outside the pages renders nothing.
    EXPECT_TRUE(widget->pagePrintView(3).isNull());
    // With three pages the valid positions are 0 to 2, so 3 and -1 are the nearest ones outside on
    // either side.
    EXPECT_TRUE(widget->pagePrintView(-1).isNull());
}
