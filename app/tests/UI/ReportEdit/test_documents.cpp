// The open reports in tabs: the start-up document and the new-report tab,
// numbering, closing with the three-answer question that never loses edits,
// the question when the application closes, the mouse wheel on the tabs; and
// the report history: newest first, open and vanished reports left out, a
// double click reopens a report with its pages and texts.

#include "documenttestsupport.h"
#include "editionscope.h"
#include "fulldisk.h"
#include "waitfor.h"

#include "Common/Core/translator.h"
#include "ReportDocument/qivrareportdocument.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/reporthistorylistwidget.h"
#include "UI/ReportEdit/reporthistorymanagewidget.h"
#include "UI/ReportEdit/reportpagethumbwidget.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The title of the n-th new report in the current language.
QString newTitle(int n)
{
    // The word comes from the translator, so the expected titles follow the interface language;
    // only the underscore and the number are fixed, as in "<word>_2" for n = 2.
    return QStringLiteral("%1_%2").arg(Translator::getText("REPORT_EDIT_NEW_REPORT")).arg(n);
}

// Gives each test one shown tab widget with a single start-up document and an empty report
// history. File dialogs are answered from widget->script, message boxes by a BoxScript placed
// around the call that raises them. The tab bar has one tab more than there are documents, because
// the last tab only creates new ones.
class Documents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadPageTemplates());
        quietSaves();
        // The recent-report rows are stored outside the widget, so rows of an earlier test would
        // upset the row counts and the history lists checked below.
        clearRecentReports();
        widget.reset(new ScriptedDocumentsWidget);
        widget->resize(1300, 900);
        widget->show();
        // The start-up document may arrive only after show() has returned. The tests call
        // documentWidgets().first() straight away, which needs a list that is not empty; if the
        // wait fails, the fatal assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(waitUntil([this] { return widget->documentWidgets().size() == 1; }));
    }
    void TearDown() override
    {
        widget.reset();
        QivraReportDocument::releaseWordApplication();
        // Objects released with deleteLater() go only when their DeferredDelete event is handled.
        // The null receiver delivers these events for all objects, so none is left over for the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList titles() const
    {
        // Counts the new-report tab as well. Its text is empty, which is why every expected list
        // ends with "".
        QStringList out;
        for (int i = 0; i < widget->tabWidget()->count(); ++i)
            out.append(widget->tabWidget()->tabText(i));
        return out;
    }
    void modify(ReportDocumentWidget *w, const QString &text = QStringLiteral("edited"))
    {
        // The cast is unchecked and relies on createReportElement(ReportText) returning a
        // ReportElementText; another element type here needs another cast.
        auto *element = static_cast<ReportElementText *>(
            w->reportDocument()->contentPages().first()->createReportElement(ReportText));
        element->setGeometry(QRectF(100, 600, 200, 40));
        element->setText(text);
        // Set explicitly, so the document counts as modified whatever the element's setters do
        // about the flag.
        w->reportDocument()->setModified(true);
    }
    void closeTab(int index)
    {
        // Raises the signal that a tab's close button leads to, without having to find that
        // button. A replacement document may still appear later than the processEvents() below, so
        // callers wait for it with waitUntil.
        emit widget->tabWidget()->tabCloseRequested(index);
        QCoreApplication::processEvents();
    }

    // Receives the reports that the tests save. It is removed with its contents when the fixture
    // is destroyed, after TearDown has already dropped the widget.
    QTemporaryDir dir;
    std::unique_ptr<ScriptedDocumentsWidget> widget;
};

} // namespace

TEST_F(Documents, NewReportTabAndNumbering)
{
    EXPECT_EQ(titles(), QStringList({newTitle(1), ""}));
    EXPECT_EQ(widget->tabWidget()->tabToolTip(0), newTitle(1));
    // The new-report tab carries no close button on the right, so it cannot be clicked away like a
    // document.
    EXPECT_EQ(widget->tabWidget()->tabBar()->tabButton(1, QTabBar::RightSide), nullptr);
    ASSERT_NE(widget->currentReportDocumentWidget(), nullptr);

    // Created before the click, so it counts only what the click causes: adding a document and
    // making it current must give one signal, not one for each step.
    QSignalSpy current(widget.get(), &ReportDocumentsWidget::sigCurrentReportDocumentChanged);
    // Index 1 is the new-report tab at this moment. The new document takes that index and the
    // empty tab moves on to index 2.
    QTest::mouseClick(widget->tabWidget()->tabBar(), Qt::LeftButton, {},
                      widget->tabWidget()->tabBar()->tabRect(1).center());
    EXPECT_EQ(titles(), QStringList({newTitle(1), newTitle(2), ""}));
    EXPECT_EQ(widget->tabWidget()->currentIndex(), 1);
    EXPECT_EQ(widget->currentReportDocumentWidget(), widget->documentWidgets().at(1));
    EXPECT_EQ(current.size(), 1);

    // The mouse wheel over the tabs does not switch documents.
    QWheelEvent wheel(QPointF(20, 10), widget->tabWidget()->tabBar()->mapToGlobal(QPoint(20, 10)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // An angle delta of 120 is one notch upwards, for which a plain QTabBar would step to the tab
    // on the left. Index 1 staying current shows that the event was held back. sendEvent delivers
    // at once, so no wait is needed.
    QApplication::sendEvent(widget->tabWidget()->tabBar(), &wheel);
    EXPECT_EQ(widget->tabWidget()->currentIndex(), 1);

    // Untouched documents close without a question; numbering starts again.
    closeTab(1);
    // Closed from the higher index down, so that index 0 still means the same document. With the
    // last one gone the widget supplies a fresh document, titled 1 again and not 3.
    closeTab(0);
    ASSERT_TRUE(waitUntil([this] { return widget->documentWidgets().size() == 1; }));
    EXPECT_EQ(titles(), QStringList({newTitle(1), ""}));
}

TEST_F(Documents, ClosingNeverLosesEdits)
{
    // Kept as the identity of the document: the checks below compare the list with exactly {w}, so
    // a replacement document would not pass as the kept one.
    ReportDocumentWidget *w = widget->documentWidgets().first();
    modify(w);
    // Cancel, and the box's own close button, keep the document.
    for (const char *button : {"btnCTBCancel", "btnCTBClose"}) {
        SCOPED_TRACE(button);
        // Names the buttons to press in the boxes that appear, in order, and collects the boxes in
        // seen. Its scope ends with the pass, so each button is tried with a script of its own.
        BoxScript boxes({QString::fromLatin1(button)});
        closeTab(0);
        // Fatal, because seen.first() below must not be called on an empty list.
        ASSERT_EQ(boxes.seen.size(), 1);
        QString question = Translator::getText("REPORT_SAVE_DOCUMENT_TIP");
        // The translated question may or may not have a place for the title. Calling arg() on a
        // text without a placeholder would only produce a Qt warning.
        if (question.contains(QLatin1String("%1")))
            question = question.arg(newTitle(1));
        // An entry of seen holds the name of the box, a bar and the text shown, so this checks the
        // kind of box as well as its question.
        EXPECT_EQ(boxes.seen.first(), QStringLiteral("CustomCloseBox|") + question);
        EXPECT_EQ(widget->documentWidgets(), QList<ReportDocumentWidget *>({w}));
        EXPECT_TRUE(w->isModified());
    }
    // Save, but the file dialog is cancelled: kept.
    {
        // No file dialog answer has been set so far in this test, and that stands for a cancelled
        // dialog. One button is enough, as no second box is expected.
        BoxScript boxes({"btnCTBSave"});
        closeTab(0);
        EXPECT_EQ(widget->documentWidgets(), QList<ReportDocumentWidget *>({w}));
    }
    // Save to a path with a blank: the error is shown and the document kept.
    {
        // Only the file name contributes the blank. The temporary folder's own path must be free
        // of blanks, or the good path further down would be refused too.
        widget->script.answers = QStringList(dir.path() + QStringLiteral("/a b.pdf"));
        BoxScript boxes({"btnCTBSave", "btnCWBConfirm"});
        closeTab(0);
        ASSERT_EQ(boxes.seen.size(), 2);
        // Compares the end only, since the entry begins with the name of the box.
        EXPECT_TRUE(boxes.seen.at(1).endsWith(Translator::getText("REPORT_SAVE_DOCUMENT_TIP4")));
        EXPECT_EQ(widget->documentWidgets(), QList<ReportDocumentWidget *>({w}));
    }
    // Save to a good path: saved, the completion shown, then closed.
    const QString path = dir.path() + QStringLiteral("/closed.pdf");
    {
        widget->script.answers = QStringList(path);
        BoxScript boxes({"btnCTBSave", "btnCWBConfirm"});
        closeTab(0);
        // Two boxes again, the question and then the completion message. The count is the same as
        // for the refused path, so only the second text tells success from failure.
        ASSERT_EQ(boxes.seen.size(), 2);
        EXPECT_TRUE(boxes.seen.at(1).endsWith(Translator::getText("REPORT_SAVE_DOCUMENT_TIP2")));
    }
    EXPECT_TRUE(QFileInfo(path).isFile());
    // Exactly one row: neither the cancelled attempts nor the refused path may have left one in
    // the history.
    ASSERT_EQ(recentReports().size(), 1);
    ASSERT_TRUE(waitUntil([this] { return widget->documentWidgets().size() == 1; }));
    // The old pointer is only compared and not followed, because the closed document's widget may
    // already be deleted.
    EXPECT_NE(widget->documentWidgets().first(), w);

    // Don't save closes at once.
    ReportDocumentWidget *second = widget->documentWidgets().first();
    modify(second);
    {
        BoxScript boxes({"btnCTBUnSave"});
        closeTab(0);
        EXPECT_EQ(boxes.seen.size(), 1);
    }
    // The size alone proves nothing, as it was 1 before closing too. The pointer comparison makes
    // the wait last until the replacement has arrived.
    ASSERT_TRUE(waitUntil([&] {
        return widget->documentWidgets().size() == 1 && widget->documentWidgets().first() != second;
    }));
}

TEST_F(Documents, ApplicationCloseAsksAboutEachModifiedReport)
{
    widget->createEmptyReportDocument();
    ASSERT_EQ(widget->documentWidgets().size(), 2);
    // A result of 1 lets the application close and 0 keeps it open. No BoxScript is active here,
    // as unmodified reports must not raise a question.
    EXPECT_EQ(widget->confirmSaveReports(), 1) << "nothing modified";
    ReportDocumentWidget *a = widget->documentWidgets().at(0);
    ReportDocumentWidget *b = widget->documentWidgets().at(1);
    modify(a);
    modify(b);
    EXPECT_TRUE(widget->hasModifiedReports());

    // Each row gives the buttons pressed in order, the expected result and the number of boxes
    // shown. With "don't save, then cancel" the first report is passed over and the second stops
    // the closing, which makes two boxes and result 0. In the last row no dialog answer is set, so
    // the save fails and the second report is not asked about.
    const struct
    {
        const char *name;
        QStringList buttons;
        int result;
        int asked;
    } cases[] = {
        {"cancel on the first", {"btnCTBCancel"}, 0, 1},
        {"box closed on the first", {"btnCTBClose"}, 0, 1},
        {"don't save, then cancel", {"btnCTBUnSave", "btnCTBCancel"}, 0, 2},
        {"don't save both", {"btnCTBUnSave", "btnCTBUnSave"}, 1, 2},
        {"save cancelled in the file dialog", {"btnCTBSave"}, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BoxScript boxes(c.buttons);
        EXPECT_EQ(widget->confirmSaveReports(), c.result);
        EXPECT_EQ(boxes.seen.size(), c.asked) << boxes.seen.join(QStringLiteral(" / ")).toStdString();
        // "Don't save" must not clear the flag, not even when both reports are passed over and the
        // result is 1. The following rows depend on it, since an unmodified report would raise no
        // question.
        EXPECT_TRUE(a->isModified());
        EXPECT_TRUE(b->isModified());
    }
    // Saving both lets the application close.
    widget->script.answers = QStringList({dir.path() + QStringLiteral("/a.pdf"), dir.path() + QStringLiteral("/b.docx")});
    // Question and completion message alternate, once for each report. The dialog answers are used
    // in the same order, so a becomes a.pdf and b becomes b.docx.
    BoxScript boxes({"btnCTBSave", "btnCWBConfirm", "btnCTBSave", "btnCWBConfirm"});
    EXPECT_EQ(widget->confirmSaveReports(), 1) << boxes.seen.join(QStringLiteral(" / ")).toStdString();
    EXPECT_FALSE(widget->hasModifiedReports());
    // The reports are saved but not closed: both tabs remain and now show the file names instead
    // of the numbered titles.
    EXPECT_EQ(titles(), QStringList({"a.pdf", "b.docx", ""}));
}

namespace {

// Replaces the image file dialog by a prepared list. An empty list, the initial state, stands for
// a cancelled choice.
class ScriptedHistory : public ReportHistoryManageWidget
{
public:
    QStringList files;
    int asked = 0;

protected:
    QStringList askImageFiles() override
    {
        ++asked;
        return files;
    }
};

// Stores a row without saving a report, which allows missing files, unusual format values and
// chosen times. Real saves store milliseconds since 1970, so times such as 0, 1 or 2 sort behind
// them.
void addRow(int format, const QString &report, const QString &cache, qint64 time)
{
    ReportRecentData row;
    row.report_format = format;
    row.local_path = report;
    row.actual_path = cache;
    row.save_time = time;
    TableRecentRecord().addReportRecent(row);
}

// Returns the file names in the order shown and keeps duplicates, so both the sorting and repeated
// rows can be checked.
QStringList listed(const ReportHistoryManageWidget &history)
{
    QStringList out;
    for (ReportHistoryListWidget *row : history.rows())
        out.append(QFileInfo(row->reportPath()).fileName());
    return out;
}

} // namespace

TEST_F(Documents, HistoryListsSavedReportsAndReopensThem)
{
    // Two reports saved through the editor.
    ReportDocumentWidget *w = widget->documentWidgets().first();
    modify(w, QStringLiteral("Feeder cable joint"));
    // The second page is looked for again after the report has been reopened from its cache.
    w->addEmptyReportPage();
    const QString older = dir.path() + QStringLiteral("/older.docx");
    const QString newer = dir.path() + QStringLiteral("/newer.pdf");
    widget->script.answers = QStringList({older, newer});
    {
        // Only the completion messages appear here, one for each save, because nothing is being
        // closed.
        BoxScript boxes({"btnCWBConfirm", "btnCWBConfirm"});
        widget->saveCurrentReport();
        QTest::qWait(5);  // distinct save times: some time must pass between the saves
        widget->saveCurrentReportAs();
    }
    // Saving under another name moves the open document to the new path. older.docx is therefore
    // in the history but no longer open, which the reopening below needs.
    EXPECT_EQ(titles(), QStringList({"newer.pdf", ""}));
    // Rows whose report or cache file is gone.
    const QString noReport = dir.path() + QStringLiteral("/gone.pdf");
    const QString noCache = dir.path() + QStringLiteral("/nocache.pdf");
    // Creates an empty file that the temporary QFile closes when it is destroyed. As the report
    // now exists, only its missing cache can keep this row out of the list.
    QFile(noCache).open(QIODevice::WriteOnly);
    // The counterpart: this cache exists, so only the missing report can be the reason for leaving
    // the row out.
    addRow(1, noReport, ReportDocumentWidget::reportCachePath(older), 1);
    addRow(1, noCache, dir.path() + QStringLiteral("/missing.qzc"), 2);
    // Rows of the same report are not merged, so older.docx is listed twice. Time 0 puts this one
    // last, where its format value 7 serves the icon check.
    addRow(7, older, ReportDocumentWidget::reportCachePath(older), 0);  // older duplicate of another format value

    ScriptedHistory history;
    // Stands for the reports open in tabs; newer.pdf has the latest save time and would otherwise
    // lead the list.
    history.setExcludedReports({newer});
    history.show();
    EXPECT_EQ(listed(history), QStringList({"older.docx", "older.docx"}));
    history.setExcludedReports({});
    // Hidden and shown again so that the list is built with the emptied exclusion.
    history.hide();
    history.show();
    EXPECT_EQ(listed(history), QStringList({"newer.pdf", "older.docx", "older.docx"}));
    auto *list = child<QListWidget>(&history, "historyReportListWidget");
    EXPECT_EQ(list->currentRow(), 0);
    // The current row is recognised by the grey in its frame's style sheet: 136 when current, 102
    // otherwise, as the check after changing the row shows.
    EXPECT_EQ(history.rows().first()->findChild<QFrame *>("reportItemFrame")->styleSheet().contains("136, 136, 136"),
              true);
    // Icons: Word for format 0, PDF for any other value.
    auto iconOf = [](ReportHistoryListWidget *row) {
        // Compared as images, because QPixmap has no equality operator while QImage compares the
        // pixels.
        return child<QLabel>(row, "lbFileIcon")->pixmap(Qt::ReturnByValue).toImage();
    };
    const QImage pdfIcon = QPixmap(":/image/report/pop_doc_pdf.png")
                               .scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
    const QImage wordIcon = QPixmap(":/image/report/pop_doc_word.png")
                                .scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
    // A missing resource gives a null image, and two null images compare equal, so without this
    // the icon checks could pass with no icon at all.
    ASSERT_FALSE(pdfIcon.isNull());
    EXPECT_EQ(iconOf(history.rows().at(0)), pdfIcon);
    EXPECT_EQ(iconOf(history.rows().at(1)), wordIcon);
    // This is the duplicate row with format 7. Its file is a .docx and still gets the PDF icon, so
    // the stored format decides and not the suffix.
    EXPECT_EQ(iconOf(history.rows().at(2)), pdfIcon);
    EXPECT_EQ(child<QLabel>(history.rows().at(1), "lbFilePath")->text(), QFileInfo(older).absolutePath());

    // "Local image": a cancelled choice keeps the dialog, a choice closes it.
    QSignalSpy images(&history, &ReportHistoryManageWidget::signalLoadReportImage);
    // history.files is still empty, so this click plays the cancelled choice.
    QTest::mouseClick(child<QPushButton>(&history, "btnChoosePic"), Qt::LeftButton);
    EXPECT_TRUE(history.isVisible());
    EXPECT_TRUE(images.isEmpty());
    history.files = QStringList(dir.path() + QStringLiteral("/IRI_1.jpg"));
    QTest::mouseClick(child<QPushButton>(&history, "btnChoosePic"), Qt::LeftButton);
    EXPECT_FALSE(history.isVisible());
    ASSERT_EQ(images.size(), 1);

    // A double click asks for the current row's report and cache, and closes.
    history.show();
    QSignalSpy load(&history, &ReportHistoryManageWidget::signalLoadHistoryReport);
    list->setCurrentRow(1);
    EXPECT_TRUE(history.rows().at(1)->findChild<QFrame *>("reportItemFrame")->styleSheet().contains("136, 136, 136"));
    EXPECT_TRUE(history.rows().at(0)->findChild<QFrame *>("reportItemFrame")->styleSheet().contains("102, 102, 102"));
    // visualItemRect() is given in viewport coordinates, which is why the mouse events go to the
    // viewport and not to the list.
    const QRect rect = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    // One request after a click followed by a double click: the single click must not load
    // anything by itself.
    ASSERT_EQ(load.size(), 1);
    EXPECT_EQ(load.at(0).at(0).toString(), older);
    EXPECT_EQ(load.at(0).at(1).toString(), ReportDocumentWidget::reportCachePath(older));
    EXPECT_FALSE(history.isVisible());

    // Reopening: pages and texts come back in a new tab; an open report only switches.
    widget->createEmptyReportDocument();
    modify(widget->currentReportDocumentWidget());  // not untouched: the report gets its own tab
    widget->openReportDocument(older, ReportDocumentWidget::reportCachePath(older));
    // The three are newer.pdf, the edited empty report and the reopened older.docx.
    ASSERT_EQ(widget->documentWidgets().size(), 3);
    ReportDocumentWidget *reopened = widget->currentReportDocumentWidget();
    EXPECT_EQ(reopened->reportPath(), older);
    EXPECT_EQ(reopened->pageWidgets().size(), 2);
    bool found = false;
    for (ReportElementBase *e : reopened->reportDocument()->contentPages().first()->elements())
        if (e->elementType() == ReportText)
            found = found || static_cast<ReportElementText *>(e)->text() == QStringLiteral("Feeder cable joint");
    EXPECT_TRUE(found);
    // Number 1 went to the start-up document, which is now newer.pdf, so the empty report is
    // number 2.
    EXPECT_EQ(titles(), QStringList({"newer.pdf", newTitle(2), "older.docx", ""}));
    widget->openReportDocument(newer, ReportDocumentWidget::reportCachePath(newer));
    EXPECT_EQ(widget->documentWidgets().size(), 3);
    EXPECT_EQ(widget->currentReportDocumentWidget(), widget->documentWidgets().first());

    // A report whose cache is gone cannot be reopened: a warning, nothing changes.
    {
        BoxScript boxes({"btnCWBConfirm"});
        widget->openReportDocument(noCache, dir.path() + QStringLiteral("/missing.qzc"));
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_TRUE(boxes.seen.first().endsWith(Translator::getText("REPORT_IMPORT_HISTORY_WARNING")));
    }
    // The failed attempt must not leave an empty tab behind.
    EXPECT_EQ(widget->documentWidgets().size(), 3);
}

// Export onto a full disk (a tmpfs of its own), as PDF and as Word: the older report of that
// name stays as it was, nothing half-written is left beside it, the warning names the folder
// and the document stays unsaved; with room again the same export writes the report.
TEST_F(Documents, ExportOntoAFullDiskKeepsTheOldReportAndSaysWhere)
{
    FullDiskFolder disk(1 << 20);
    // Where such a disk cannot be set up the test is skipped with the reason, not failed.
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    const QByteArray old("an older report");
    // Written before the disk is filled, as there would be no room for them afterwards.
    for (const char *name : {"report.pdf", "report.docx"}) {
        QFile file(disk.file(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    ASSERT_TRUE(disk.fill(0));
    ReportDocumentWidget *w = widget->currentReportDocumentWidget();
    ASSERT_NE(w, nullptr);
    modify(w, QStringLiteral("Feeder cable joint"));
    // Spelled out instead of fetched from the translator, so a change of the wording has to be
    // repeated here.
    const QString warning = QStringLiteral("The report could not be written in %1. Check that the disk has room and "
                                           "the folder can be written.")
                                .arg(QDir::toNativeSeparators(disk.path()));
    // A PDF starts with "%PDF" and a .docx, being a zip archive, with "PK". Neither matches the
    // start of the older content, so the last check can tell a new report from the old one.
    const struct
    {
        const char *name;
        QByteArray magic;
    } rows[] = {{"report.pdf", "%PDF"}, {"report.docx", "PK"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = disk.file(QLatin1String(row.name));
        widget->script.answers = QStringList(path);
        BoxScript boxes({"btnCWBConfirm"});
        EXPECT_FALSE(w->saveAs());
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_TRUE(boxes.seen.first().endsWith(warning)) << boxes.seen.first().toStdString();
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // Compares the whole content, so a file truncated or partly overwritten by the failed
        // export would be noticed.
        EXPECT_EQ(kept.readAll(), old);
        // The .ballast file is still on the disk at this point but is not part of entries(), so a
        // further name would be a leftover of the export.
        EXPECT_EQ(disk.entries(), (QStringList{"report.docx", "report.pdf"}));
        EXPECT_TRUE(w->isModified());
    }
    // Gives the room back. The second loop then repeats the same calls with the same document and
    // paths, so the free space is the only difference.
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = disk.file(QLatin1String(row.name));
        widget->script.answers = QStringList(path);
        BoxScript boxes({"btnCWBConfirm"});
        EXPECT_TRUE(w->saveAs());
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().startsWith(row.magic));
    }
    EXPECT_EQ(disk.entries(), (QStringList{"report.docx", "report.pdf"}));
}

// The format icons of the history rows by edition: edition 8 takes them from its own folder
// (which holds the standard pictures under its own paths), a missing one shows nothing.
TEST(ReportHistoryRows, FormatIconsByEdition)
{
    const auto scaled = [](const QString &resource) {
        return QPixmap(resource).scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
    };
    for (int edition : {8, 1}) {
        SCOPED_TRACE(edition);
        // Must be in place before the row is filled, because the icon depends on the edition in
        // force at that time.
        EditionScope scope(edition);
        const QString folder = edition == 8 ? QStringLiteral(":/image_sardel/report/") : QStringLiteral(":/image/report/");
        const QImage word = scaled(folder + QStringLiteral("pop_doc_word.png"));
        const QImage pdf = scaled(folder + QStringLiteral("pop_doc_pdf.png"));
        ASSERT_FALSE(word.isNull());
        ASSERT_FALSE(pdf.isNull());
        // If both pictures were the same, a mixed-up icon would go unnoticed.
        ASSERT_NE(word, pdf);
        // Word for format 0, PDF for 1 and for any other value.
        for (const auto &format : {std::make_pair(0, &word), std::make_pair(1, &pdf), std::make_pair(7, &pdf)}) {
            ReportHistoryListWidget row;
            // The path ends in .docx for every format, so the PDF icon expected for 1 and 7 can
            // only come from the format value.
            row.setRecord(format.first, QStringLiteral("/reports/r.docx"), QStringLiteral("/reports/r.qzc"));
            const QPixmap *shown = child<QLabel>(&row, "lbFileIcon")->pixmap();
            ASSERT_TRUE(shown) << format.first;
            EXPECT_EQ(shown->toImage(), *format.second) << format.first;
        }
    }
}

TEST_F(Documents, ReopenIntoTheUntouchedStartDocument)
{
    ReportDocumentWidget *w = widget->documentWidgets().first();
    modify(w, QStringLiteral("kept text"));
    const QString path = dir.path() + QStringLiteral("/kept.pdf");
    widget->script.answers = QStringList(path);
    {
        BoxScript boxes({"btnCTBUnSave"});
        BoxScript done({"btnCWBConfirm"});
        widget->saveCurrentReport();
    }
    {
        BoxScript boxes({"btnCTBUnSave"});
        closeTab(0);
    }
    ASSERT_TRUE(waitUntil([&] {
        return widget->documentWidgets().size() == 1 && widget->documentWidgets().first() != w;
    }));
    ReportDocumentWidget *fresh = widget->documentWidgets().first();
    // Reuse depends on the document still being untouched; the history test edits its empty report
    // first and gets a separate tab.
    ASSERT_TRUE(fresh->isNewDocument());
    widget->openReportDocument(path, ReportDocumentWidget::reportCachePath(path));
    // The same widget pointer remains, so the report was loaded into the existing tab and not into
    // one that replaced it.
    EXPECT_EQ(widget->documentWidgets(), QList<ReportDocumentWidget *>({fresh}));
    EXPECT_EQ(fresh->reportPath(), path);
    EXPECT_EQ(titles(), QStringList({"kept.pdf", ""}));
    EXPECT_EQ(widget->tabWidget()->tabToolTip(0), path);
}

TEST_F(Documents, Screenshots)
{
    // A report of two pages with a header, then the history listing it.
    ReportDocumentWidget *w = widget->documentWidgets().first();
    modify(w, QStringLiteral("Switchgear room, cabinet 3"));
    w->setPageHeaderText(QStringLiteral("Quarterly infrared inspection"));
    w->addEmptyReportPage();
    // Returns to the first page, which holds the text, so that the picture does not show the empty
    // second page.
    w->onSelectPage(0);
    const QString path = dir.path() + QStringLiteral("/inspection.pdf");
    widget->script.answers = QStringList(path);
    {
        BoxScript boxes({"btnCWBConfirm"});
        widget->saveCurrentReport();
    }
    widget->createEmptyReportDocument();
    widget->tabWidget()->setCurrentIndex(0);
    // The thumbnails regrab once their delay has run out.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QList<ReportPageThumbWidget *> thumbs = widget->findChildren<ReportPageThumbWidget *>();
    // A thumbnail counts as settled when none of its own timers is running; grabbing the window
    // earlier could catch outdated thumbnails. Only direct children are searched, so timers deeper
    // inside do not matter. A timeout is reported but the picture is still taken.
    EXPECT_TRUE(fervistatest::becomesTrue([&thumbs] {
        for (const ReportPageThumbWidget *thumb : thumbs)
            for (const QTimer *timer : thumb->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
                if (timer->isActive())
                    return false;
        return true;
    }));
    QApplication::processEvents();
    ASSERT_TRUE(widget->grab().save(artefactPath(QStringLiteral("report_documents.png"))));

    ScriptedHistory history;
    history.show();
    // No reports are excluded here, so inspection.pdf is listed although it is still open in a
    // tab.
    ASSERT_EQ(history.rows().size(), 1);
    ASSERT_TRUE(history.grab().save(artefactPath(QStringLiteral("report_history.png"))));
}
