// The report file panel: the file manager's current folder as the first 80
// thumbnails or the first 50 names, the searcher's case-sensitive search and
// its six sorts on pictures of known facts, no second search without a
// change, thumbnails of known geometry, a panel destroyed while its worker
// runs, and a drag from the panel onto an infrared picture of a report.

#include "documenttestsupport.h"
#include "waitfor.h"

#include "Common/Core/dragdata.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/qivrareportdocument.h"
#include "UI/Common/imagelistmanager.h"
#include "UI/Common/imagelistsearch.h"
#include "UI/Common/mydragfilewidget.h"
#include "UI/ReportEdit/reportelementimagewidget.h"
#include "UI/ReportEdit/reportfilemanager.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QDateTime>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The picture folders are built once and shared by the whole suite, while each test gets a fresh
// panel. ImageListManager and Translator are shared instances, so a folder scanned by one test is
// still there for the next. A test therefore calls scan() for the folder it needs before it makes
// the panel fetch the list through shown().
class FilePanel : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        // 200 pictures of one scene under numbered names, and five in lower case.
        QDir().mkpath(big());
        // The base picture lies beside the big folder, not in it, so it does not count among the
        // 205 files there.
        const QString base = dir->filePath(QStringLiteral("base.jpg"));
        ASSERT_TRUE(makeRadiometricJpeg({"--size", "160x120"}, base));
        for (int i = 1; i <= 200; ++i)
            ASSERT_TRUE(QFile::copy(base, big() + QStringLiteral("/IRI_%1.jpg").arg(i, 4, 10, QLatin1Char('0'))));
        // These names differ from the numbered ones in more than case, so they do not overwrite
        // them on a file system that ignores case.
        for (int i = 1; i <= 5; ++i)
            ASSERT_TRUE(QFile::copy(base, big() + QStringLiteral("/iri_low%1.jpg").arg(i)));

        // Three pictures of known size, times, model and favourite mark.
        QDir().mkpath(facts());
        struct Fact
        {
            const char *name;
            const char *size;
            const char *model;
            const char *shot;
            const char *importance;
            int modifiedDay;
        };
        // The facts are crossed so that the sorts disagree: the shooting times run 1, 10, 2, the
        // file times 2, 10, 1 and the models 2, 1, 10 in ascending order. A sort that used the
        // wrong fact would show a different order.
        for (const Fact &f : {Fact {"IRI_1.jpg", "64x48", "640*480-D", "2021-05-01,10:00:00", "0", 3},
                              Fact {"IRI_2.jpg", "160x120", "384*288-D", "2023-01-01,10:00:00", "1", 1},
                              Fact {"IRI_10.jpg", "320x240", "KAE412", "2022-01-01,10:00:00", "0", 2}}) {
            const QString path = facts() + QLatin1Char('/') + QString::fromLatin1(f.name);
            ASSERT_TRUE(makeRadiometricJpeg({"--size", f.size, "--model", f.model, "--time", f.shot,
                                             "--importance", f.importance},
                                            path));
            QFile file(path);
            // setFileTime() needs an open file, and ReadWrite keeps the contents where WriteOnly
            // alone would truncate the picture.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2020, 1, f.modifiedDay), QTime(12, 0)),
                                         QFileDevice::FileModificationTime));
        }
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the folder and the pictures in it.
        delete dir;
        dir = nullptr;
    }
    static QString big() { return dir->filePath(QStringLiteral("big")); }
    static QString facts() { return dir->filePath(QStringLiteral("facts")); }

    void SetUp() override
    {
        // The translator outlives each test, so the language is set before the panel builds its
        // texts.
        Translator::instance()->changeLanguage(QStringLiteral("english"));
        panel.reset(new ReportFileManager);
        panel->resize(300, 700);
        panel->show();
        // The tests click at item positions and grab the panel, which needs a window that has been
        // laid out and exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }
    void TearDown() override
    {
        panel.reset();
        // No event loop runs between tests, so objects released with deleteLater() are destroyed
        // here and not in the middle of the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Waits until the shared manager has listed the folder. wait() only sees a signal that arrives
    // after it is called, so this relies on the scan reporting through the event loop. The panel
    // is not touched; a test still has to call onUpdateImageItem().
    static bool scan(const QString &folder)
    {
        QSignalSpy finished(ImageListManager::instance(), &ImageListManager::sigFinished);
        ImageListManager::instance()->startScan(folder);
        return finished.wait(fervistatest::kLongHangMs);
    }
    // Runs action and waits until the panel has filled its list.
    bool shown(const std::function<void()> &action)
    {
        QSignalSpy spy(panel.get(), &ReportFileManager::sigItemsShown);
        action();
        // The count is checked first because the panel may fill its list inside action(), for
        // example from a stored result. wait() alone would miss that signal and run into the time
        // limit.
        return spy.count() > 0 || spy.wait(fervistatest::kLongHangMs);
    }
    // Reads the rows in the order they are displayed, so the result is cut at the panel's 80 or 50
    // entries, unlike files().
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < panel->fileListWidget()->count(); ++i)
            out.append(panel->fileListWidget()->item(i)->text());
        return out;
    }

    // Raw pointer because its lifetime is the suite's: created in SetUpTestSuite() and deleted in
    // TearDownTestSuite().
    static QTemporaryDir *dir;
    std::unique_ptr<ReportFileManager> panel;
};
QTemporaryDir *FilePanel::dir = nullptr;

TEST_F(FilePanel, ShowsTheFirst80ThumbnailsOrThe50FirstNames)
{
    ASSERT_TRUE(scan(big()));
    ASSERT_TRUE(shown([this] { panel->onUpdateImageItem(); }));
    EXPECT_EQ(child<QLabel>(panel.get(), "lbFolderName")->text(), big());
    // files() keeps the full result, 200 numbered and 5 lower-case pictures, while the list widget
    // holds just the first part of it.
    EXPECT_EQ(panel->files().size(), 205);
    MyDragFileWidget *list = panel->fileListWidget();
    ASSERT_EQ(list->count(), 80);
    EXPECT_EQ(list->viewMode(), QListView::IconMode);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("IRI_0001.jpg"));
    EXPECT_EQ(list->item(79)->text(), QStringLiteral("IRI_0080.jpg"));
    EXPECT_EQ(list->item(0)->data(MyDragFileWidget::PathRole).toString(), big() + QStringLiteral("/IRI_0001.jpg"));
    const QPixmap thumb = list->item(0)->data(MyDragFileWidget::ThumbnailRole).value<QPixmap>();
    // A 160x120 picture scaled to a width of 118 is about 88 high, yet the thumbnail still has the
    // full 90 rows: the canvas size is fixed and does not follow the picture.
    EXPECT_EQ(thumb.size(), QSize(118, 90));
    QDir().mkpath(QStringLiteral(FERVISTA_REPORTEDIT_ARTEFACT_DIR));
    EXPECT_TRUE(panel->grab().save(QStringLiteral(FERVISTA_REPORTEDIT_ARTEFACT_DIR "/report_file_panel.png")));
    EXPECT_FALSE(panel->isBusy());

    ASSERT_TRUE(shown([this] { QTest::mouseClick(child<QPushButton>(panel.get(), "btnList"), Qt::LeftButton); }));
    EXPECT_EQ(list->count(), 50);
    EXPECT_EQ(list->viewMode(), QListView::ListMode);
    EXPECT_TRUE(child<QPushButton>(panel.get(), "btnList")->isChecked());
    EXPECT_FALSE(child<QPushButton>(panel.get(), "btnThumbnail")->isChecked());
    EXPECT_EQ(list->item(49)->text(), QStringLiteral("IRI_0050.jpg"));

    // Back to thumbnails from the stored result, without a new search.
    QSignalSpy searches(panel.get(), &ReportFileManager::sigItemsShown);
    ASSERT_TRUE(shown([this] { QTest::mouseClick(child<QPushButton>(panel.get(), "btnThumbnail"), Qt::LeftButton); }));
    EXPECT_EQ(list->count(), 80);
}

TEST_F(FilePanel, SearchIsCaseSensitiveAndRunsOnlyWhenTheListChanged)
{
    ASSERT_TRUE(scan(big()));
    ASSERT_TRUE(shown([this] { panel->onUpdateImageItem(); }));
    QPushButton *list = child<QPushButton>(panel.get(), "btnList");
    ASSERT_TRUE(shown([&] { QTest::mouseClick(list, Qt::LeftButton); }));
    struct Case
    {
        const char *text;
        int found;
    };
    // No name contains the mixed case "Iri", and "IRI_019" matches IRI_0190 to IRI_0199. The empty
    // text comes last and lifts the filter, which brings back the 205 files.
    for (const Case &c : {Case {"iri_", 5}, Case {"IRI_", 200}, Case {"Iri", 0}, Case {"IRI_019", 10}, Case {"", 205}}) {
        SCOPED_TRACE(c.text);
        panel->searchEdit()->setText(QString::fromLatin1(c.text));
        // The panel has to report a filled list even when nothing was found, as with "Iri";
        // otherwise this wait would time out.
        ASSERT_TRUE(shown([this] { QTest::mouseClick(panel->searchButton(), Qt::LeftButton); }));
        EXPECT_EQ(panel->files().size(), c.found);
        // The panel is in list mode here, so 200 hits show 50 rows and 10 hits show 10.
        EXPECT_EQ(panel->fileListWidget()->count(), qMin(c.found, 50));
    }

    // A second visit without a change in the file manager searches nothing.
    QSignalSpy shownAgain(panel.get(), &ReportFileManager::sigItemsShown);
    panel->onUpdateImageItem();
    EXPECT_FALSE(panel->isBusy());
    // Delivers what a search might have queued before the count is read. shown() cannot be used
    // here, because the expected outcome is that no signal comes.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownAgain.count(), 0);
    // A new scan of the same folder gives the list a new version.
    ASSERT_TRUE(scan(big()));
    // The folder's contents are the same as before, so this wait succeeds only if the new scan
    // alone is enough to make the panel fill its list again.
    ASSERT_TRUE(shown([this] { panel->onUpdateImageItem(); }));
}

TEST_F(FilePanel, TheSixSortsFollowTheFactsOfThePictures)
{
    ASSERT_TRUE(scan(facts()));
    // While the list is empty a sort choice is not remembered.
    panel->onFileSortIndexChanged(3);
    EXPECT_EQ(panel->sortMode(), 0);
    ASSERT_TRUE(shown([this] { panel->onUpdateImageItem(); }));
    const QString one = QStringLiteral("IRI_1.jpg"), two = QStringLiteral("IRI_2.jpg"), ten = QStringLiteral("IRI_10.jpg");
    // A plain text comparison would put IRI_10.jpg before IRI_2.jpg.
    EXPECT_EQ(names(), QStringList({one, two, ten})) << "numbers inside names compare by value";

    // Sizes as the file system gives them, largest first.
    QList<QPair<qint64, QString>> bySize;
    // The encoded sizes are not known beforehand, so the expected order is taken from the files
    // themselves.
    for (const QString &n : {one, two, ten})
        bySize.append({QFileInfo(facts() + QLatin1Char('/') + n).size(), n});
    std::sort(bySize.begin(), bySize.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList sizeOrder;
    for (const auto &entry : bySize)
        sizeOrder.append(entry.second);

    struct Case
    {
        int mode;
        QStringList order;
    };
    // Mode 2 puts the latest file time first (days 3, 2, 1), mode 3 the latest shot (2023, 2022,
    // 2021), and mode 4 orders the models as text: 384, 640, KAE. Mode 0 is the starting mode, so
    // it is tried last, when going back to it is a real change.
    for (const Case &c : {Case {1, sizeOrder}, Case {2, {one, ten, two}}, Case {3, {two, ten, one}},
                          Case {4, {two, one, ten}}, Case {0, {one, two, ten}}}) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(shown([&] { panel->onFileSortIndexChanged(c.mode); }));
        EXPECT_EQ(panel->sortMode(), c.mode);
        EXPECT_EQ(names(), c.order);
    }
    // The favourite comes first.
    ASSERT_TRUE(shown([this] { panel->onFileSortIndexChanged(5); }));
    // Only the first place is checked, because the other two pictures have the same importance.
    EXPECT_EQ(names().value(0), two);
    // Out of range: nothing changes.
    panel->onFileSortIndexChanged(6);
    // The modes run from 0 to 5, so 6 is the first index past the end and the last valid choice
    // stays.
    EXPECT_EQ(panel->sortMode(), 5);
}

TEST_F(FilePanel, ThumbnailsAreCentredAndTransparentAround)
{
    QTemporaryDir local;
    struct Case
    {
        QSize picture;
        QRect expected; // where the picture lands in the 118 x 90 thumbnail
    };
    // The picture is scaled to fit, then centred across but kept at the top. 240x120 shrinks to
    // 118x59 at the top edge; 100x200 shrinks by 0.45 to 45x90, and (118 - 45) / 2 puts it at
    // column 36; 120x120 becomes 90x90 at column 14.
    for (const Case &c : {Case {QSize(240, 120), QRect(0, 0, 118, 59)}, Case {QSize(100, 200), QRect(36, 0, 45, 90)},
                          Case {QSize(120, 120), QRect(14, 0, 90, 90)}}) {
        SCOPED_TRACE(c.picture.width());
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(QColor(200, 30, 30));
        const QString path = local.filePath(QStringLiteral("p%1.png").arg(c.picture.width()));
        ASSERT_TRUE(picture.save(path));
        const QImage thumb = ReportFileManager::createThumbnail(path, QString());
        ASSERT_EQ(thumb.size(), QSize(118, 90));
        // The box starts inside out, so a thumbnail without opaque pixels leaves right and bottom
        // at -1 and the checks below fail.
        int left = 118, right = -1, top = 90, bottom = -1;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 118; ++x)
                if (qAlpha(thumb.pixel(x, y)) > 128) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
        EXPECT_NEAR(left, c.expected.left(), 1);
        EXPECT_NEAR(right, c.expected.right(), 1);
        // The top row is exact since nothing is rounded there; the other edges may be a pixel off
        // through scaling and half-transparent border pixels.
        EXPECT_EQ(top, 0);
        EXPECT_NEAR(bottom, c.expected.bottom(), 1);
    }
    // An unreadable file gives a transparent thumbnail.
    const QString notes = local.filePath(QStringLiteral("notes.jpg"));
    QFile f(notes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
    // Closing flushes the text to disk before createThumbnail() reads the file.
    f.close();
    const QImage empty = ReportFileManager::createThumbnail(notes, QString());
    EXPECT_EQ(qAlpha(empty.pixel(59, 45)), 0);

    // The companion fills the lower right quarter of the picture.
    QImage ir(160, 120, QImage::Format_RGB32);
    ir.fill(Qt::black);
    QImage vis(320, 240, QImage::Format_RGB32);
    vis.fill(Qt::white);
    ASSERT_TRUE(ir.save(local.filePath(QStringLiteral("ir.png"))));
    ASSERT_TRUE(vis.save(local.filePath(QStringLiteral("vis.png"))));
    // The infrared picture covers nearly the whole thumbnail, so its lower right quarter starts at
    // about (59, 44). The white companion must show at (100, 70), while (20, 20) and (20, 70) stay
    // black.
    const QImage both = ReportFileManager::createThumbnail(local.filePath(QStringLiteral("ir.png")),
                                                           local.filePath(QStringLiteral("vis.png")));
    EXPECT_EQ(qGray(both.pixel(20, 20)), 0);
    EXPECT_EQ(qGray(both.pixel(100, 70)), 255);
    EXPECT_EQ(qGray(both.pixel(20, 70)), 0);
}

TEST_F(FilePanel, APanelDestroyedWhileItsThumbnailsAreMadeGoesQuietly)
{
    ASSERT_TRUE(scan(big()));
    for (int round = 0; round < 3; ++round) {
        // Each round uses its own panel, as the fixture's panel is destroyed in TearDown().
        auto *p = new ReportFileManager;
        p->onUpdateImageItem();
        QSignalSpy searched(p, &ReportFileManager::sigItemsShown);
        // Destroyed at once, or a little later while its workers run: the spells only vary
        // the moment, and the case holds whatever the machine's pace.
        if (round > 0)
            QTest::qWait(round * 20);
        delete p;
        // Results that the workers queued before the panel went are delivered now, and must not
        // reach the deleted object.
        QCoreApplication::processEvents();
    }
    // There is nothing to compare: the case passes if the three rounds end without a crash.
    SUCCEED();
}

TEST_F(FilePanel, AnEntryDraggedOntoAnInfraredPictureBindsIt)
{
    // The templates must be loaded first, because defaultContentTemplate() is dereferenced below.
    ASSERT_TRUE(loadPageTemplates());
    ScriptedDocumentsWidget documents;
    documents.resize(1200, 900);
    documents.show();
    ASSERT_TRUE(waitUntil([&] { return documents.documentWidgets().size() == 1; }));
    // Written next to the facts folder and not into it, so the scan below still finds the three
    // known pictures.
    ASSERT_TRUE(makeRadiometricJpeg({"--size", "160x120"}, dir->filePath(QStringLiteral("IRI_first.jpg"))));
    const QString uid =
        ImageManagement::instance()->openImage(dir->filePath(QStringLiteral("IRI_first.jpg")))->getUid();
    documents.createNewReportDocument({uid}, ReportPageTemplateManager::instance()->defaultContentTemplate()->templateId(),
                                      QString());
    ReportPageWidget *page = documents.currentPageWidget();
    ASSERT_NE(page, nullptr);
    ReportElementImageWidget *target = nullptr;
    for (ReportElementBaseWidget *w : page->elementWidgets())
        if (w->elementType() == ReportIrImage)
            target = static_cast<ReportElementImageWidget *>(w);
    ASSERT_NE(target, nullptr);

    ASSERT_TRUE(scan(facts()));
    ASSERT_TRUE(shown([this] { panel->onUpdateImageItem(); }));
    MyDragFileWidget *list = panel->fileListWidget();
    ASSERT_GT(list->count(), 1);
    // A fresh panel sorts by name, so row 1 is IRI_2.jpg, a different picture from the one the
    // report was made with.
    const QPoint from = list->visualItemRect(list->item(1)).center();
    sendMouse(list->viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The move goes 10 px each way with the button held, far enough to count as a drag and not as
    // a click.
    sendMouse(list->viewport(), QEvent::MouseMove, from + QPoint(10, 10), Qt::NoButton, Qt::LeftButton);
    sendMouse(list->viewport(), QEvent::MouseButtonRelease, from + QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    QDrag *drag = list->findChild<QDrag *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(drag->mimeData(), nullptr);
    const FileItemDragData payload = FileItemDragData::fromMimeData(drag->mimeData());
    EXPECT_EQ(payload.path, facts() + QStringLiteral("/IRI_2.jpg"));

    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    // The accepted flag is cleared first, so that a true value afterwards can only come from the
    // target's own handler.
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The drag owns the mime data that both events point to, so it is deleted only after the drop
    // has been handled.
    delete drag;
    EXPECT_EQ(target->imagePath(), facts() + QStringLiteral("/IRI_2.jpg"));
    QivraReportDocument::releaseWordApplication();
}

} // namespace
