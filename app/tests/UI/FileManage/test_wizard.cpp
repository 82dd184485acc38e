// The quick report wizard: the cap of 1000 images, the cover and content
// choices by real clicks, the image row, and its exports with answered file
// dialogs: the messages of every failure, one report, and a batch of reports
// named report-1 … report-3 that asks before replacing and names the failed.

#include "uitestsupport.h"
#include "userfolders.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Database/tablereportsetting.h"
#include "ReportDocument/qivrareportpagetemplate.h"
#include "ReportDocument/reportpagetemplatemanager.h"
#include "UI/FileManage/imageitem.h"
#include "UI/FileManage/pageitem.h"
#include "UI/FileManage/reportwizarddlg.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A wizard whose questions are answered by the test and whose messages are kept.
class TestWizard : public ReportWizardDlg
{
public:
    using ReportWizardDlg::ReportWizardDlg;

    // Paths of image files, not uids: the import handler gets this list as if the user had picked
    // the files in the open dialog.
    QStringList openAnswer;
    QString saveAnswer;
    // True by default, so a batch that meets existing files goes on to write them; the declined
    // case sets it to false before the click.
    bool overwriteAnswer = true;
    QStringList messages;  // "title|text"
    QStringList overwriteAsked;
    QStringList opened;
    QFileDialog::Options lastOptions;
    QString lastFilter;

protected:
    QStringList askOpenFileNames() override { return openAnswer; }
    QString askSaveFileName(const QString &filter, QFileDialog::Options options) override
    {
        // Both are recorded before the answer is given, so a test can check how the save dialog
        // was asked for even when the answer is empty and stands for a cancelled dialog.
        lastFilter = filter;
        lastOptions = options;
        return saveAnswer;
    }
    // Boxes are only recorded, since a real modal box would block the test. Title and text are
    // joined so that one string comparison covers both.
    void showBox(const QString &titleId, const QString &text) override { messages.append(titleId + '|' + text); }
    bool askOverwrite(const QStringList &names) override
    {
        // Names are added to the list, never replaced, so comparing the whole list with the
        // expected names also proves that the question came once.
        overwriteAsked += names;
        return overwriteAnswer;
    }
    // Only the path is kept, which spares the test from starting a desktop program for the report.
    void openExportedFile(const QString &path) override { opened.append(path); }
};

// A wizard that asks for the report's file through the real save dialog.
class DialogWizard : public ReportWizardDlg
{
public:
    using ReportWizardDlg::ReportWizardDlg;
    // Runs the base class version, as nothing overrides it here. The call ends after the dialog,
    // so no report is written by it.
    QString ask() { return askSaveFileName(QStringLiteral("(*.docx)"), QFileDialog::Options()); }
};

// Gives each test three generated images that are already open in ImageManagement. paths and uids
// run in parallel: index i in both means the same image.
class Wizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Templates have to be loaded before a wizard is built. The assertion after it also guards
        // defaultContent(), which uses the pointer without a null check.
        ReportPageTemplateManager::instance()->loadTemplates();
        ASSERT_NE(ReportPageTemplateManager::instance()->defaultContentTemplate(), nullptr);
        for (int i = 0; i < 3; ++i) {
            const QString path = dir.path() + QStringLiteral("/IRI_%1.jpg").arg(i + 1);
            QProcess make;
            // The image is made by a separate program from the tools folder. Its exit code counts
            // only once it has finished, so the wait of up to 60 seconds comes first in the
            // condition below.
            make.start(QStringLiteral(FERVISTA_TOOLS_DIR "/make_radiometric_jpeg"),
                       {"--size", "80x60", "--object", "1:P1:40,30", path});
            ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0);
            paths.append(path);
            uids.append(ImageManagement::instance()->openImage(path)->getUid());
        }
        // Both values are stored outside the wizard and SingleExportMessages changes them, so each
        // test sets them back: 0 for the first shows a tip instead of opening the report, 0 for
        // the second lists Word before PDF.
        TableReportSetting().setSettingValue(QStringLiteral("use_export_auto_save"), 0);
        TableReportSetting().setSettingValue(QStringLiteral("reports_format"), 0);
    }
    void TearDown() override
    {
        // ImageManagement is shared by the whole process, so the images are taken out again by
        // path before their folder goes away.
        for (const QString &path : paths)
            ImageManagement::instance()->removeImage(path);
        // Objects handed to deleteLater wait for an event loop, and none runs between tests. The
        // null receiver delivers the pending deletions of all objects of this thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString defaultCover() const
    {
        auto *t = ReportPageTemplateManager::instance()->defaultCoverTemplate();
        // With no default cover template the id is empty, which is also how the wizard reports
        // that no cover is chosen.
        return t ? t->templateId() : QString();
    }
    QString defaultContent() const
    {
        return ReportPageTemplateManager::instance()->defaultContentTemplate()->templateId();
    }

    // Removed with its files when the fixture is destroyed; as each test gets a new fixture,
    // report names may repeat from test to test.
    QTemporaryDir dir;
    QStringList paths;
    QStringList uids;
};

QList<ImageItem *> filledTiles(ReportWizardDlg &wizard)
{
    // Tiles with an empty image id are left out, so the result counts the pictures shown and not
    // the tile widgets that exist.
    QList<ImageItem *> filled;
    for (ImageItem *item : wizard.findChildren<ImageItem *>())
        if (!item->imageId().isEmpty())
            filled.append(item);
    return filled;
}

} // namespace

TEST_F(Wizard, KeepsAThousandImages)
{
    // The three uids are repeated 400 times each, so the cap is shown to count entries and not
    // distinct images: 1200 go in and 1000 stay.
    QStringList many;
    for (int i = 0; i < 1200; ++i)
        many.append(uids.at(i % 3));
    TestWizard wizard(many, QString(), QString());
    EXPECT_EQ(wizard.imageIds().size(), 1000);
    // Together with the next check this shows 1000 tiles that are all filled, with no spare tile
    // beyond the cap.
    EXPECT_EQ(wizard.findChildren<ImageItem *>().size(), 1000);
    EXPECT_EQ(filledTiles(wizard).size(), 1000);
    // The pictures are decoded at the tile's height.
    EXPECT_EQ(child<QLabel>(filledTiles(wizard).first(), "lab_Image")->pixmap(Qt::ReturnByValue).height(), 66);
    // The image is already open and valid, so only the cap can keep it out; the count has to stay
    // at 1000.
    wizard.openAnswer = QStringList({paths.at(0)});
    wizard.onImportImageButtonClicked();
    EXPECT_EQ(wizard.imageIds().size(), 1000);
}

TEST_F(Wizard, CoverAndContentChoices)
{
    // Unknown ids, and a content id naming a cover template, give the defaults.
    TestWizard wizard(uids, QStringLiteral("no-such-template"), defaultCover());
    QString cover, content;
    // Both strings are overwritten by each call. The tile search below relies on them holding the
    // two default ids at this point.
    wizard.getTemplateIds(cover, content);
    EXPECT_EQ(cover, defaultCover());
    EXPECT_EQ(content, defaultContent());
    // Needed for the checks below: isVisible() is false for children of a hidden window, and the
    // clicks need a finished layout.
    wizard.show();

    PageItem *coverTile = nullptr;
    PageItem *contentTile = nullptr;
    for (PageItem *item : wizard.findChildren<PageItem *>()) {
        if (item->templateId() == cover)
            coverTile = item;
        if (item->templateId() == content)
            contentTile = item;
    }
    ASSERT_NE(coverTile, nullptr);
    ASSERT_NE(contentTile, nullptr);
    auto *coverRadio = child<QRadioButton>(coverTile, "radio_CoverPage");
    auto *contentRadio = child<QRadioButton>(contentTile, "radio_ContentPage");
    EXPECT_TRUE(coverRadio->isVisible());
    // A tile carries both radio buttons and shows just the one for its kind, so a hidden one has
    // to be looked up by name as well.
    EXPECT_FALSE(child<QRadioButton>(coverTile, "radio_ContentPage")->isVisible());
    EXPECT_TRUE(coverRadio->isChecked());
    EXPECT_TRUE(contentRadio->isChecked());
    // Saving a picture does not create missing folders, so the folder is made first.
    QDir().mkpath(QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR));
    EXPECT_TRUE(wizard.grab().save(QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR "/report_wizard.png")));

    // Clicking the checked cover clears the cover; clicking the checked content keeps it.
    QTest::mouseClick(coverRadio, Qt::LeftButton, {}, QPoint(6, coverRadio->height() / 2));
    // The click lands 6 pixels from the left edge at half height, on the round indicator. The
    // middle of a wide radio button may lie outside the area that reacts to clicks.
    QTest::mouseClick(contentRadio, Qt::LeftButton, {}, QPoint(6, contentRadio->height() / 2));
    wizard.getTemplateIds(cover, content);
    EXPECT_TRUE(cover.isEmpty());
    EXPECT_FALSE(coverRadio->isChecked());
    EXPECT_EQ(content, defaultContent());
    EXPECT_TRUE(contentRadio->isChecked());

    // A click on the thumbnail checks the cover again.
    auto *thumbnail = child<QLabel>(coverTile, "lab_Page");
    // Without a thumbnail picture this step is left out. The reopening check below does not depend
    // on it, since it builds a wizard of its own.
    if (!thumbnail->pixmap(Qt::ReturnByValue).isNull()) {
        QTest::mouseClick(thumbnail, Qt::LeftButton);
        wizard.getTemplateIds(cover, content);
        EXPECT_EQ(cover, defaultCover());
    }

    // Reopened with no cover, the default cover is checked again.
    TestWizard again(uids, QString(), content);
    // The empty cover passed in is what the first wizard reported after its cover was cleared, so
    // clearing it does not carry over to the next wizard.
    again.getTemplateIds(cover, content);
    EXPECT_EQ(cover, defaultCover());
}

TEST_F(Wizard, ImageRow)
{
    // The first image is in the list twice, so that removing one occurrence can be told from
    // removing all of a uid.
    TestWizard wizard({uids.at(0), uids.at(1), uids.at(0)}, QString(), QString());
    wizard.show();
    // Deleting one of two tiles of the same image removes one occurrence; the
    // pictures are kept, not read again from their files.
    ASSERT_TRUE(QFile::rename(paths.at(1), paths.at(1) + QStringLiteral(".moved")));
    // From the uids 0, 1, 0 the first match goes, which leaves 1, 0. The file of image 1 is
    // renamed at this moment, so its tile would turn blank if the row read its pictures again.
    wizard.onImageDelete(uids.at(0));
    EXPECT_EQ(wizard.imageIds(), QStringList({uids.at(1), uids.at(0)}));
    EXPECT_EQ(filledTiles(wizard).size(), 2);
    for (ImageItem *tile : filledTiles(wizard))
        EXPECT_FALSE(child<QLabel>(tile, "lab_Image")->pixmap(Qt::ReturnByValue).isNull());
    // Given its old name back, so that the fixture's list of paths is true again for the teardown.
    ASSERT_TRUE(QFile::rename(paths.at(1) + QStringLiteral(".moved"), paths.at(1)));

    // A button and the step expected after clicking it. The rows share one wizard, so each starts
    // where the one before ended: 0, 1, 1, 0, 0, with the second right click and both outer left
    // clicks stopping at an end.
    struct Click {
        const char *button;
        int step;
    };
    // Two images: right stops at step 1, left at 0.
    for (const Click &c : {Click{"btnImageLeft", 0}, Click{"btnImageRight", 1}, Click{"btnImageRight", 1},
                           Click{"btnImageLeft", 0}, Click{"btnImageLeft", 0}}) {
        QTest::mouseClick(child<QPushButton>(&wizard, c.button), Qt::LeftButton);
        EXPECT_EQ(wizard.imageStep(), c.step) << c.button;
    }
    // Importing appends the uid of the opened image, also a second time.
    wizard.openAnswer = QStringList({paths.at(2), paths.at(2)});
    // The file was already opened in SetUp, and the expected uids show that opening it again gives
    // the same uid and not a new one.
    wizard.onImportImageButtonClicked();
    EXPECT_EQ(wizard.imageIds(), QStringList({uids.at(1), uids.at(0), uids.at(2), uids.at(2)}));
    QTest::mouseClick(child<QPushButton>(&wizard, "btnDeleteAll"), Qt::LeftButton);
    EXPECT_TRUE(wizard.imageIds().isEmpty());
    EXPECT_TRUE(filledTiles(wizard).isEmpty());
}

TEST_F(Wizard, SingleExportMessages)
{
    const QString tips = QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS|");
    const QString warn = QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN|");
    // A folder with the name of the report, holding another folder: since it is not empty, neither
    // a file nor a plain removal can take its place.
    const QString folderTarget = dir.path() + QStringLiteral("/taken.docx");
    ASSERT_TRUE(QDir().mkpath(folderTarget + QStringLiteral("/inside")));
    // An empty message means that no box may appear; result is the dialog's result after the
    // click.
    struct Case {
        const char *name;
        QStringList ids;
        QString answer;
        QString message;
        int result;
    };
    const Case cases[] = {
        {"no images", {}, QString(), tips + "FAST_REPORT_SELECT_IMAGE_TIPS", -1},
        {"cancelled", uids, QString(), QString(), -1},
        {"blank in the path", uids, dir.path() + "/my report.docx", warn + "REPORT_SAVE_DOCUMENT_TIP4", -1},
        {"cannot be replaced", uids, folderTarget, warn + "REPORT_SAVE_DOCUMENT_TIP5", -1},
        {"unknown suffix", uids, dir.path() + "/report.txt", warn + "REPORT_SAVE_DOCUMENT_TIP3", -1},
        {"written", uids, dir.path() + "/report.pdf", tips + "REPORT_WIZARD_EXPORT_FINISHED_TIPS", QDialog::Accepted},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestWizard wizard(c.ids, QString(), QString());
        // A fresh QDialog has the result 0, the same as Rejected. Starting from -1 shows whether
        // the click closed the wizard at all: it stays -1 for every row except the written one.
        wizard.setResult(-1);
        wizard.saveAnswer = c.answer;
        QTest::mouseClick(child<QPushButton>(&wizard, "btnExport"), Qt::LeftButton);
        // An empty message becomes an empty list and not a list with one empty string, so a
        // cancelled dialog has to stay silent.
        EXPECT_EQ(wizard.messages, c.message.isEmpty() ? QStringList() : QStringList(c.message));
        EXPECT_EQ(wizard.result(), c.result);
        // The filter is compared only for rows with images, as the row without them ends with the
        // request to select some.
        if (!c.ids.isEmpty()) {
            EXPECT_EQ(wizard.lastFilter, QStringLiteral("Word (*.docx) ;; PDF (*.pdf)"));
        }
    }
    // Looked up after all rows: the good path holds a file with content, the refused path left
    // nothing and the folder in the way is still a folder.
    EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/report.pdf")).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/my report.docx")));
    EXPECT_TRUE(QFileInfo(folderTarget).isDir());

    // Opened after the export when the setting asks for it, without a tip.
    TableReportSetting().setSettingValue(QStringLiteral("use_export_auto_save"), 1);
    TableReportSetting().setSettingValue(QStringLiteral("reports_format"), 1);
    TestWizard opening(uids, QString(), QString());
    // The setting puts PDF first, yet the answer ends in .docx: the order of the filter must not
    // force the suffix of the file.
    opening.saveAnswer = dir.path() + QStringLiteral("/opened.docx");
    QTest::mouseClick(child<QPushButton>(&opening, "btnExport"), Qt::LeftButton);
    EXPECT_EQ(opening.lastFilter, QStringLiteral("PDF (*.pdf) ;; Word (*.docx)"));
    EXPECT_EQ(opening.opened, QStringList(opening.saveAnswer));
    EXPECT_TRUE(opening.messages.isEmpty());
}

TEST_F(Wizard, BatchExport)
{
    TestWizard wizard(uids, QString(), QString());
    // The answered name is only a pattern: three images turn report.docx into report-1.docx to
    // report-3.docx, and report.docx itself is never written.
    wizard.saveAnswer = dir.path() + QStringLiteral("/report.docx");
    QTest::mouseClick(child<QPushButton>(&wizard, "btnExportMore"), Qt::LeftButton);
    // The dialog's own question would be about report.docx, which is not among the files written.
    // It is switched off, and askOverwrite() asks about the numbered names instead.
    EXPECT_TRUE(wizard.lastOptions.testFlag(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(wizard.messages, QStringList("PUBLIC_MODULE_MESSAGE_TIPS|REPORT_WIZARD_EXPORT_FINISHED_TIPS"));
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    for (int i = 1; i <= 3; ++i)
        EXPECT_GT(QFileInfo(dir.path() + QStringLiteral("/report-%1.docx").arg(i)).size(), 0) << i;
    EXPECT_FALSE(QFileInfo::exists(wizard.saveAnswer));
    EXPECT_TRUE(wizard.overwriteAsked.isEmpty());

    // Existing files: asked once; declined, nothing is written and the wizard stays open.
    const QDateTime before = QFileInfo(dir.path() + QStringLiteral("/report-1.docx")).lastModified();
    TestWizard declined(uids, QString(), QString());
    declined.setResult(-1);
    declined.saveAnswer = wizard.saveAnswer;
    declined.overwriteAnswer = false;
    QTest::mouseClick(child<QPushButton>(&declined, "btnExportMore"), Qt::LeftButton);
    // Names come without their folder and in the order of the images.
    EXPECT_EQ(declined.overwriteAsked,
              QStringList({"report-1.docx", "report-2.docx", "report-3.docx"}));
    EXPECT_TRUE(declined.messages.isEmpty());
    EXPECT_EQ(declined.result(), -1);
    EXPECT_EQ(QFileInfo(dir.path() + QStringLiteral("/report-1.docx")).lastModified(), before);

    // One that cannot be written is named, with the count of those written.
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/r-2.pdf/inside")));
    // The folder made above occupies only the second name, so reports 1 and 3 can still be written
    // around the failure.
    TestWizard failing(uids, QString(), QString());
    failing.saveAnswer = dir.path() + QStringLiteral("/r.pdf");
    QTest::mouseClick(child<QPushButton>(&failing, "btnExportMore"), Qt::LeftButton);
    // A folder counts as existing too. r-1.pdf and r-3.pdf are new, so they are not asked about.
    EXPECT_EQ(failing.overwriteAsked, QStringList("r-2.pdf"));
    ASSERT_EQ(failing.messages.size(), 1);
    EXPECT_TRUE(failing.messages.first().contains(QLatin1String("2")));
    // The names of the failed reports follow the text on lines of their own.
    EXPECT_TRUE(failing.messages.first().endsWith(QLatin1String("\nr-2.pdf")));
    // A batch that is written in part still closes the wizard as accepted.
    EXPECT_EQ(failing.result(), QDialog::Accepted);
    EXPECT_GT(QFileInfo(dir.path() + QStringLiteral("/r-1.pdf")).size(), 0);
    EXPECT_GT(QFileInfo(dir.path() + QStringLiteral("/r-3.pdf")).size(), 0);

    // A blank in the path is refused before anything is asked or written.
    TestWizard blank(uids, QString(), QString());
    blank.saveAnswer = dir.path() + QStringLiteral("/my r.pdf");
    QTest::mouseClick(child<QPushButton>(&blank, "btnExportMore"), Qt::LeftButton);
    EXPECT_EQ(blank.messages, QStringList("PUBLIC_MODULE_MESSAGE_WARN|REPORT_SAVE_DOCUMENT_TIP4"));
    // The first numbered name is looked for, since that is the file a batch would write before the
    // others.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/my r-1.pdf")));
}

// The first save dialog starts in the user's documents folder, not in the program's working
// folder; the next one in the folder of the report saved last.
TEST_F(Wizard, SaveDialogStartsInTheDocumentsFolderThenTheLastOne)
{
    const HeldUserFolders folders;
    // If both folders were the same, the first start folder could not show which of them the
    // dialog used.
    ASSERT_NE(folders.documents(), QDir::currentPath());
    QTemporaryDir chosen;
    ASSERT_TRUE(chosen.isValid());
    DialogWizard wizard(uids, QString(), QString());
    QStringList starts;
    // Two rounds: the first chooses a file in another folder, the second cancels, for which the
    // empty string stands.
    for (const QString &answer : {chosen.filePath(QStringLiteral("report.docx")), QString()}) {
        // ask() blocks until the dialog closes, so the reply is queued before the call and runs
        // inside the dialog's event loop. The captured references stay valid because ask() returns
        // within the same round.
        QTimer::singleShot(0, &wizard, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Read before selectFile(), which moves the dialog to the folder of the chosen file.
            starts << dialog->directory().absolutePath();
            if (answer.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(answer);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the cast changes only the access and QFileDialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        EXPECT_EQ(wizard.ask(), answer);
    }
    // No report was written in between, so choosing a file in the dialog is enough to move the
    // next start folder.
    EXPECT_EQ(starts, QStringList({folders.documents(), QDir(chosen.path()).absolutePath()}));
}
