// The file actions: delete with and without the link to the disk, rename with
// prefixes, companions and numbering, the text and voice notes, and the
// hand-offs to the analysis and report pages, with their failures.

#include "fileviewtest.h"
#include "fulldisk.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/customtipsbox.h"
#include "UI/FileManage/annotationdlg.h"
#include "UI/Common/filenaming.h"
#include "UI/Common/reportwizardlauncher.h"
#include "UI/FileManage/filerenamedlg.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTextEdit>

namespace {

// Expected messages are looked up by id through the same translator as the page's, so the
// comparisons hold whatever language is loaded.
QString text(const char *id)
{
    return Translator::getText(id);
}

QByteArray contentOf(const QString &path)
{
    // An unopenable file and an empty one both give an empty array. Equal contents therefore prove
    // something only for files known to exist and to hold data.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The note stored in a file, read through an image of its own.
QString storedNote(const QString &path)
{
    // A local image stays out of the shared registry, so reading the note neither opens nor
    // changes the image the page works with. The fallback text differs from every note the tests
    // expect, so a failed read cannot pass for a match.
    InfraredImage image;
    if (!image.setFilePath(path) || !image.openPictureStaticParam())
        return QStringLiteral("<unreadable>");
    return image.getImageParam().display_param.text_note;
}

// Adds to the base fixture the steps shared by these tests: selecting rows, answering the rename
// dialog and catching a warning. They work on the fixture's list and view, so a folder has to be
// open before rows are selected.
class FileActionsTest : public FileViewTest
{
protected:
    void TearDown() override
    {
        // The link setting and the image registry are reached through shared instances and would
        // outlast a test. Both are put back before the base fixture takes the page down, so the
        // next test starts with the link off and no images from under the temporary path.
        emit GlobalAttribute::instance()->sglUpdateDeleteFileLinkLocal(false);
        ImageManagement::instance()->removeImagesUnderPath(QDir::tempPath());
        FileViewTest::TearDown();
    }
    void linkToDisk(bool on) { emit GlobalAttribute::instance()->sglUpdateDeleteFileLinkLocal(on); }
    void select(const QStringList &names)
    {
        // A control-click toggles a row, so a row still selected from an earlier step would be
        // switched off by its click. For the same reason a name given twice in the list would end
        // up unselected.
        list->clearSelection();
        for (const QString &name : names)
            clickRow(name, Qt::ControlModifier);
    }
    // Runs the rename action and types name into its dialog.
    void rename(const QString &name)
    {
        // The answer must exist before the action starts, because the action returns only once its
        // dialog is closed. An empty name types nothing, so the dialog is then confirmed with its
        // field as it opened.
        ModalAnswer<FileRenameDlg> answer([name](FileRenameDlg *dialog) {
            QTest::keyClicks(child<QLineEdit>(dialog, "lineEdit"), name);
            QTest::mouseClick(child<QPushButton>(dialog, "btnConfirm"), Qt::LeftButton);
        });
        view->onRenameButtonClicked();
        EXPECT_EQ(answer.seen, 1);
    }
    // Runs action and returns the text of the warning it showed ("" for none).
    QString warningOf(const std::function<void()> &action)
    {
        QString seen;
        ModalAnswer<CustomWarningBox> answer([&seen](CustomWarningBox *box) {
            seen = warningText(box);
            QTest::mouseClick(child<QPushButton>(box, "btnCWBConfirm"), Qt::LeftButton);
        });
        // The action runs while the answer is in scope. No box leaves the text empty, which equals
        // QString(); with several boxes the text of the last one is returned. The action may
        // itself answer a dialog of another type, as rename does.
        action();
        return seen;
    }
};

} // namespace

// ---- Delete -------------------------------------------------------------------

TEST_F(FileActionsTest, DeletingWithTheLinkTakesCompanionsFromTheDiskAfterTheQuestion)
{
    TreeCopy tree(QStringLiteral("scan"));
    ASSERT_TRUE(openFolder(tree.path()));
    InfraredImage *open = ImageManagement::instance()->openImage(tree.file(QStringLiteral("IRI_0001.jpg")));
    // The uid is copied while the image still exists. After the delete the pointer may dangle, and
    // only the uid can be looked up in the registry.
    const QString uid = open->getUid();
    linkToDisk(true);
    select({QStringLiteral("IRI_0001.jpg"), QStringLiteral("SRIR_0004.jpg"), QStringLiteral("PIR_0005.jpg"),
            QStringLiteral("photo.jpg")});

    // Cancelled: nothing goes.
    ModalAnswer<CustomTipsBox> cancel([](CustomTipsBox *box) {
        EXPECT_EQ(child<QLabel>(box, "labelCTBText")->text(), text("FILE_MANAGER_DELETE_TIPS"));
        QTest::mouseClick(child<QPushButton>(box, "btnCTBCancel"), Qt::LeftButton);
    });
    // The key goes to the list widget, so the path from the keyboard to the delete action is
    // tested too. After the cancel all four rows must still be selected, since the second key
    // press below relies on that selection.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(cancel.seen, 1);
    EXPECT_TRUE(QFileInfo::exists(tree.file(QStringLiteral("IRI_0001.jpg"))));
    EXPECT_EQ(list->selectedItems().size(), 4);

    ModalAnswer<CustomTipsBox> confirm([](CustomTipsBox *box) {
        QTest::mouseClick(child<QPushButton>(box, "btnCTBConfirm"), Qt::LeftButton);
    });
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(confirm.seen, 1);
    // Four selected rows take seven files: IRI, SRIR and PIR images each bring their VIS, SRVI or
    // PVI partner, while photo.jpg has none.
    for (const char *gone : {"IRI_0001.jpg", "VIS_0001.jpg", "SRIR_0004.jpg", "SRVI_0004.jpg", "PIR_0005.jpg",
                             "PVI_0005.jpg", "photo.jpg"})
        EXPECT_FALSE(QFileInfo::exists(tree.file(QLatin1String(gone)))) << gone;
    for (const char *kept : {"IRI_0002.jpg", "VIS_0003.jpg", "a/IRI_0009.jpg", "b/VIS_0009.jpg"})
        EXPECT_TRUE(QFileInfo::exists(tree.file(QLatin1String(kept)))) << kept;
    EXPECT_FALSE(rowNames().contains(QStringLiteral("IRI_0001.jpg")));
    EXPECT_FALSE(rowNames().contains(QStringLiteral("photo.jpg")));
    // The scan tree lists 14 rows, and 14 - 4 = 10. Seven files went but only four rows, because
    // the three companions had no rows of their own.
    EXPECT_EQ(list->count(), 10);
    for (const FileSort &r : ImageListManager::instance()->fileList())
        EXPECT_NE(r.file_name, QStringLiteral("IRI_0001.jpg"));
    // Objects given to deleteLater are destroyed only when their event is delivered, and no event
    // loop runs here to do it. Delivering these events by hand lets the registry be checked at
    // once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ImageManagement::instance()->getImageMap().contains(uid));
}

TEST_F(FileActionsTest, DeletingWithoutTheLinkOnlyHidesTheFiles)
{
    TreeCopy tree(QStringLiteral("scan"));
    ASSERT_TRUE(openFolder(tree.path()));
    select({QStringLiteral("IRI_0001.jpg"), QStringLiteral("photo.jpg")});
    // No question is expected. Should one appear, it is rejected so that the test ends with a
    // failed count instead of hanging in the dialog.
    ModalAnswer<CustomTipsBox> question([](CustomTipsBox *box) { box->reject(); });
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(question.seen, 0);
    // 14 rows less the two selected ones. The companion VIS_0001.jpg is checked on the disk as
    // well, since it must stay along with its image.
    EXPECT_EQ(list->count(), 12);
    EXPECT_TRUE(QFileInfo::exists(tree.file(QStringLiteral("IRI_0001.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(tree.file(QStringLiteral("VIS_0001.jpg"))));
    // The count line keeps the records until the next scan, which lists them again.
    EXPECT_EQ(countLine(), QStringLiteral("14 files in total, 0 selected"));
    ASSERT_TRUE(openFolder(tree.path()));
    EXPECT_EQ(list->count(), 14);
}

TEST_F(FileActionsTest, AFileThatCannotBeDeletedKeepsItsRowAndTheUserIsTold)
{
    TreeCopy tree(QStringLiteral("scan"));
    ASSERT_TRUE(openFolder(tree.path()));
    // photo.jpg becomes a folder with a file in it: unlinking it fails.
    ASSERT_TRUE(QFile::remove(tree.file(QStringLiteral("photo.jpg"))));
    // The swap comes after the folder was opened, so the row for photo.jpg already exists and can
    // be selected. The file inside matters, because an empty folder might still be removable.
    ASSERT_TRUE(QDir().mkpath(tree.file(QStringLiteral("photo.jpg/inside"))));
    linkToDisk(true);
    select({QStringLiteral("photo.jpg"), QStringLiteral("IRI_0002.jpg")});
    ModalAnswer<CustomTipsBox> confirm([](CustomTipsBox *box) {
        QTest::mouseClick(child<QPushButton>(box, "btnCTBConfirm"), Qt::LeftButton);
    });
    // Two dialogs follow each other in one key press: the question, answered by the handler above,
    // then the warning, caught here. They are told apart by their dialog type.
    const QString warning = warningOf([this] { QTest::keyClick(list, Qt::Key_Delete); });
    // Only the file that failed is named, on a line of its own below the message. IRI_0002.jpg
    // from the same selection must still be deleted, so one failure does not stop the rest.
    EXPECT_EQ(warning, text("FILE_MANAGER_DELETE_FAIL") + QStringLiteral("\nphoto.jpg"));
    EXPECT_FALSE(QFileInfo::exists(tree.file(QStringLiteral("IRI_0002.jpg"))));
    EXPECT_TRUE(rowNames().contains(QStringLiteral("photo.jpg")));
    EXPECT_FALSE(rowNames().contains(QStringLiteral("IRI_0002.jpg")));
}

// ---- Rename -------------------------------------------------------------------

struct RenameCase
{
    const char *row;
    // The text typed into the dialog, without prefix or extension: "n" for IRI_0001.jpg leads to
    // IRI_n.jpg.
    const char *name;
    QStringList gone; // below the tree
    // The selected row's own new name has to come first, because the test compares the row's text
    // and tool tip with the first entry. A companion's new name follows it.
    QStringList made;
};

class RenameOneRow : public FileActionsTest, public ::testing::WithParamInterface<RenameCase>
{
};

TEST_P(RenameOneRow, KeepsThePrefixAndTakesTheCompanion)
{
    const RenameCase c = GetParam();
    TreeCopy tree(QStringLiteral("scan"));
    // The copy is made before the folder is opened so that the scan lists it. It exists in every
    // case, so where another row is renamed it is one of the files that must not change.
    ASSERT_TRUE(QFile::copy(tree.file(QStringLiteral("photo.jpg")), tree.file(QStringLiteral("a.b.jpg"))));
    ASSERT_TRUE(openFolder(tree.path()));
    // Hidden files are included so that a leftover with a leading dot would show up in the
    // comparison. Only the top folder is listed, not its subfolders.
    const QStringList before = QDir(tree.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    select({QLatin1String(c.row)});
    rename(QLatin1String(c.name));
    for (const QString &gone : c.gone)
        EXPECT_FALSE(QFileInfo::exists(tree.file(gone))) << gone.toStdString();
    for (const QString &made : c.made)
        EXPECT_TRUE(QFileInfo::exists(tree.file(made))) << made.toStdString();
    // No other file changed.
    QStringList after = QDir(tree.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &made : c.made)
        after.removeOne(made);
    QStringList expectedRest = before;
    for (const QString &gone : c.gone)
        expectedRest.removeOne(gone);
    EXPECT_EQ(after, expectedRest);
    // The row at once, the list after the new scan.
    EXPECT_EQ(list->selectedItems().first()->text(), c.made.first());
    EXPECT_EQ(list->selectedItems().first()->toolTip(), tree.file(c.made.first()));
    ASSERT_TRUE(waitForScans());
    EXPECT_TRUE(rowNames().contains(c.made.first()));
}

// The cases cover an image with each kind of prefix pair, an IRI and a VIS file without a partner,
// a name without a prefix, and one with two dots. For a.b.jpg only the last extension survives:
// the result is n.jpg, not n.b.jpg.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, RenameOneRow,
    ::testing::Values(
        RenameCase {"VIS_0003.jpg", "n", {"VIS_0003.jpg"}, {"VIS_n.jpg"}},
        RenameCase {"IRI_0001.jpg", "n", {"IRI_0001.jpg", "VIS_0001.jpg"}, {"IRI_n.jpg", "VIS_n.jpg"}},
        RenameCase {"IRI_0002.jpg", "n", {"IRI_0002.jpg"}, {"IRI_n.jpg"}},
        RenameCase {
            "SRIR_0004.jpg", "site", {"SRIR_0004.jpg", "SRVI_0004.jpg"}, {"SRIR_site.jpg", "SRVI_site.jpg"}},
        RenameCase {
            "PIR_0005.jpg", "site", {"PIR_0005.jpg", "PVI_0005.jpg"}, {"PIR_site.jpg", "PVI_site.jpg"}},
        RenameCase {"photo.jpg", "n", {"photo.jpg"}, {"n.jpg"}},
        RenameCase {"a.b.jpg", "n", {"a.b.jpg"}, {"n.jpg"}}));

TEST_F(FileActionsTest, SeveralRowsAreNumberedInTheOrderTheListShows)
{
    TreeCopy tree(QStringLiteral("scan"));
    ASSERT_TRUE(openFolder(tree.path()));
    const QStringList picked = {QStringLiteral("photo.jpg"), QStringLiteral("IRI_0002.jpg"),
                                QStringLiteral("IRI_0001.jpg")};
    // Selected from the last shown to the first.
    QStringList shown = picked;
    // The order is taken from the rows themselves, so the test does not depend on which sorting
    // the list uses.
    std::sort(shown.begin(), shown.end(),
              [this](const QString &a, const QString &b) { return list->row(row(a)) < list->row(row(b)); });
    // Clicking from the bottom up makes the order of selection the reverse of the order shown.
    // Numbers given by selection order would then fail the checks below.
    select({shown.at(2), shown.at(1), shown.at(0)});
    rename(QStringLiteral("site"));
    for (int i = 0; i < 3; ++i) {
        const QString old = shown.at(i);
        // The number follows the typed name and the prefix stays in front. If IRI_0001.jpg is
        // shown first, it becomes IRI_site[1].jpg; photo.jpg shown third becomes site[3].jpg.
        const QString prefix = old.startsWith(QLatin1String("IRI")) ? QStringLiteral("IRI_") : QString();
        const QString made = prefix + QStringLiteral("site[%1].jpg").arg(i + 1);
        EXPECT_TRUE(QFileInfo::exists(tree.file(made))) << made.toStdString();
        EXPECT_FALSE(QFileInfo::exists(tree.file(old))) << old.toStdString();
    }
    // IRI_0001's companion follows with its number.
    const int first = shown.indexOf(QStringLiteral("IRI_0001.jpg")) + 1;
    EXPECT_TRUE(QFileInfo::exists(tree.file(QStringLiteral("VIS_site[%1].jpg").arg(first))));
}

TEST_F(FileActionsTest, NothingIsRenamedForAnEmptyNameACancelOrARefusedName)
{
    TreeCopy tree(QStringLiteral("scan"));
    ASSERT_TRUE(openFolder(tree.path()));
    select({QStringLiteral("IRI_0001.jpg")});
    // The version reveals a change to the records that a listing of the disk would miss. Both are
    // compared after all the attempts, so a single rename among them is enough to fail.
    const int version = ImageListManager::instance()->listVersion();
    const QStringList before = QDir(tree.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    rename(QString());
    {
        // The block ends this answer's life before the loop sets up others for the same dialog
        // type.
        ModalAnswer<FileRenameDlg> cancel(
            [](FileRenameDlg *d) { QTest::mouseClick(child<QPushButton>(d, "btnCancel"), Qt::LeftButton); });
        view->onRenameButtonClicked();
    }
    // The names hold a path separator, a leading dot with and without a second one, a backslash
    // and a control character.
    for (const QString &refused : {QStringLiteral("a/b"), QStringLiteral("..x"), QStringLiteral(".x"),
                                   QStringLiteral("a\\b"), QStringLiteral("tab\there")}) {
        SCOPED_TRACE(refused.toStdString());
        bool stayedOpen = false;
        ModalAnswer<FileRenameDlg> answer([&](FileRenameDlg *d) {
            // The text is set directly because a tab sent as a key press could move the focus
            // instead of entering the field.
            child<QLineEdit>(d, "lineEdit")->setText(refused);
            QTest::mouseClick(child<QPushButton>(d, "btnConfirm"), Qt::LeftButton);
            // The state is read before the dialog is closed, since closing hides it. The refusal
            // must show in two ways: the dialog is still visible and its tip label carries the
            // "refused" property. The close button then lets the blocked action return.
            stayedOpen = d->isVisible() && child<QLabel>(d, "lab_Tips")->property("refused").toBool();
            QTest::mouseClick(child<QPushButton>(d, "btnClose"), Qt::LeftButton);
        });
        view->onRenameButtonClicked();
        EXPECT_TRUE(stayedOpen);
    }
    EXPECT_EQ(ImageListManager::instance()->listVersion(), version);
    EXPECT_EQ(QDir(tree.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks), before);
}

TEST_F(FileActionsTest, ARenameThatFailsLeavesBothFilesAsTheyWereAndSaysSo)
{
    TreeCopy tree(QStringLiteral("scan"));
    ASSERT_TRUE(openFolder(tree.path()));
    // The companion's new name is taken: the image goes back to its old name.
    ASSERT_TRUE(QFile::copy(tree.file(QStringLiteral("photo.jpg")), tree.file(QStringLiteral("VIS_n.jpg"))));
    // The image's new name is taken: nothing happens to it.
    ASSERT_TRUE(QFile::copy(tree.file(QStringLiteral("photo.jpg")), tree.file(QStringLiteral("IRI_m.jpg"))));
    // The content is kept so that a companion overwriting this file would be noticed; its mere
    // existence would not show that.
    const QByteArray taken = contentOf(tree.file(QStringLiteral("VIS_n.jpg")));

    select({QStringLiteral("IRI_0001.jpg")});
    // The rename dialog is answered inside the action whose warning is caught. The image can move
    // to IRI_n.jpg but its companion cannot move to VIS_n.jpg, so IRI_n.jpg must be gone again
    // afterwards and both old names must be back.
    QString warning = warningOf([this] { rename(QStringLiteral("n")); });
    EXPECT_EQ(warning, text("FILE_MANAGER_RENAME_FAIL") + QStringLiteral("\nIRI_0001.jpg"));
    EXPECT_TRUE(QFileInfo::exists(tree.file(QStringLiteral("IRI_0001.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(tree.file(QStringLiteral("VIS_0001.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(tree.file(QStringLiteral("IRI_n.jpg"))));
    EXPECT_EQ(contentOf(tree.file(QStringLiteral("VIS_n.jpg"))), taken);
    // A scan still running could rebuild the rows while the next one is being clicked.
    ASSERT_TRUE(waitForScans());

    select({QStringLiteral("IRI_0002.jpg")});
    warning = warningOf([this] { rename(QStringLiteral("m")); });
    EXPECT_EQ(warning, text("FILE_MANAGER_RENAME_FAIL") + QStringLiteral("\nIRI_0002.jpg"));
    EXPECT_TRUE(QFileInfo::exists(tree.file(QStringLiteral("IRI_0002.jpg"))));
    // IRI_m.jpg was made as a copy of photo.jpg, so equal contents show that the refused rename
    // did not overwrite it.
    EXPECT_EQ(contentOf(tree.file(QStringLiteral("IRI_m.jpg"))),
              contentOf(tree.file(QStringLiteral("photo.jpg"))));
    // The row must still lead to the old path, or later actions on it would look for a file that
    // does not exist under that name.
    EXPECT_EQ(row(QStringLiteral("IRI_0002.jpg"))->toolTip(), tree.file(QStringLiteral("IRI_0002.jpg")));
}

TEST_F(FileActionsTest, RowsRebuiltWhileTheRenameDialogIsOpenDoNotLoseTheRename)
{
    TreeCopy tree(QStringLiteral("scan"));
    ASSERT_TRUE(openFolder(tree.path()));
    select({QStringLiteral("IRI_0002.jpg")});
    ModalAnswer<FileRenameDlg> answer([this](FileRenameDlg *dialog) {
        // A search ends behind the dialog and the rows are made again.
        const int marked = Qt::UserRole + 100;
        // The mark is set on the current item only. An item made anew for the same file does not
        // carry it, which is how the wait below tells a rebuilt row from the old one.
        row(QStringLiteral("IRI_0002.jpg"))->setData(marked, true);
        view->onSortIndexChanged(0);
        // Waiting here processes events while the dialog is open, so the rebuild can finish behind
        // it. The rows count as rebuilt once the busy display is gone, the list has rows and none
        // has the mark. An empty list must not count, because it has no marked row either.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                if (busy->isShowing() || list->count() == 0)
                    return false;
                for (int i = 0; i < list->count(); ++i) {
                    if (list->item(i)->data(marked).toBool())
                        return false;
                }
                return true;
            },
            60000));
        QTest::keyClicks(child<QLineEdit>(dialog, "lineEdit"), QStringLiteral("late"));
        // The item selected when the dialog opened has left the list by now, so the rename cannot
        // rely on it and has to reach the file and its new row by other means.
        QTest::mouseClick(child<QPushButton>(dialog, "btnConfirm"), Qt::LeftButton);
    });
    view->onRenameButtonClicked();
    EXPECT_EQ(answer.seen, 1);
    EXPECT_TRUE(QFileInfo::exists(tree.file(QStringLiteral("IRI_late.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(tree.file(QStringLiteral("IRI_0002.jpg"))));
    EXPECT_EQ(row(QStringLiteral("IRI_late.jpg"))->toolTip(), tree.file(QStringLiteral("IRI_late.jpg")));
}

TEST_F(FileActionsTest, AnOpenImageFollowsItsFileToTheNewName)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    InfraredImage *image = ImageManagement::instance()->openImage(tree.file(QStringLiteral("IRI_a.jpg")));
    ASSERT_TRUE(image->openPicture());
    select({QStringLiteral("IRI_a.jpg")});
    rename(QStringLiteral("north"));
    EXPECT_EQ(image->getFilePath(), tree.file(QStringLiteral("IRI_north.jpg")));
    EXPECT_TRUE(QFileInfo::exists(tree.file(QStringLiteral("VIS_north.jpg"))));
    // Asking for the new path must give the very same object. A second image for one file would
    // mean that the registry still knew the first by its old path.
    EXPECT_EQ(ImageManagement::instance()->openImage(tree.file(QStringLiteral("IRI_north.jpg"))), image);
    // The picture was opened before the rename, and its data must stay loaded through it.
    EXPECT_TRUE(image->isOpened());
}

// ---- Text note ----------------------------------------------------------------

TEST_F(FileActionsTest, ANoteIsShownAsTypedAndSavedIntoTheFile)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    const QString path = tree.file(QStringLiteral("IRI_c.jpg"));
    clickRow(QStringLiteral("IRI_c.jpg"));

    QString shown;
    ModalAnswer<AnnotationDlg> edit([&shown](AnnotationDlg *d) {
        auto *editor = child<QTextEdit>(d, "Text");
        // The stored note contains tags and an ampersand. Read as plain text it must come back
        // unchanged, which fails if the editor takes the note for rich text.
        shown = editor->toPlainText();
        // Everything is selected first so that the typing replaces the old note instead of adding
        // to it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("<i>checked</i> 2024"));
        QTest::mouseClick(child<QPushButton>(d, "btnConfirm"), Qt::LeftButton);
    });
    view->onTextNotesButtonClicked();
    EXPECT_EQ(shown, QStringLiteral("<b>hot</b> joint & clamp"));
    EXPECT_EQ(storedNote(path), QStringLiteral("<i>checked</i> 2024"));
    // The page needs the image to read and write the note, but must not leave it open in the
    // registry afterwards.
    EXPECT_FALSE(ImageManagement::instance()->openImage(path)->isOpened());

    // An empty note keeps the stored one and leaves the file as it was.
    const QByteArray before = contentOf(path);
    ModalAnswer<AnnotationDlg> empty([](AnnotationDlg *d) {
        child<QTextEdit>(d, "Text")->clear();
        QTest::mouseClick(child<QPushButton>(d, "btnConfirm"), Qt::LeftButton);
    });
    view->onTextNotesButtonClicked();
    EXPECT_EQ(empty.seen, 1);
    EXPECT_EQ(contentOf(path), before);
}

TEST_F(FileActionsTest, ANoteOfAnOpenImageOrWithoutARowDoesNothingAndAFailedSaveIsReported)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    EXPECT_EQ(warningOf([this] { view->onTextNotesButtonClicked(); }), text("FILE_MANAGER_SELECT_TIPS"));

    clickRow(QStringLiteral("IRI_b.jpg"));
    InfraredImage *image = ImageManagement::instance()->openImage(tree.file(QStringLiteral("IRI_b.jpg")));
    ASSERT_TRUE(image->openPicture());
    {
        // The handler is there only to close a dialog that should not appear. Its block ends
        // before the next part, where the same dialog type is expected and needs another answer.
        ModalAnswer<AnnotationDlg> none([](AnnotationDlg *d) { d->reject(); });
        view->onTextNotesButtonClicked();
        EXPECT_EQ(none.seen, 0);
    }
    EXPECT_TRUE(image->isOpened());
    // While the picture is open the action does nothing, so it has to be closed before the failing
    // save can be tried.
    image->closePicture();

    // The folder goes while the dialog is open: the note cannot be saved.
    const QString moved = tree.path() + QStringLiteral("_moved");
    ModalAnswer<AnnotationDlg> edit([&](AnnotationDlg *d) {
        // The folder is moved only once the dialog is up: the note has been read by then and the
        // failure falls on the save. Moving it earlier would test reading instead.
        ASSERT_TRUE(QDir().rename(tree.path(), moved));
        child<QTextEdit>(d, "Text")->setPlainText(QStringLiteral("lost"));
        QTest::mouseClick(child<QPushButton>(d, "btnConfirm"), Qt::LeftButton);
    });
    const QString warning = warningOf([this] { view->onTextNotesButtonClicked(); });
    EXPECT_EQ(warning, text("FILE_MANAGER_NOTE_SAVE_FAIL") + QStringLiteral("\nIRI_b.jpg"));
    // The folder returns to its old path so that the file can be read again and the stored note
    // compared.
    ASSERT_TRUE(QDir().rename(moved, tree.path()));
    EXPECT_NE(storedNote(tree.file(QStringLiteral("IRI_b.jpg"))), QStringLiteral("lost"));
}

// ---- Voice note ---------------------------------------------------------------

TEST_F(FileActionsTest, AVoiceNotePlaysFromAPrivateFileThatGoesWhenItStops)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    const QString path = tree.file(QStringLiteral("IRI_a.jpg"));
    QByteArray note;
    {
        // The expected sound is read through a separate image, so the registered one stays closed
        // for the page. The length is asked first because the buffer must be large enough before
        // the data is copied into it.
        InfraredImage reference;
        ASSERT_TRUE(reference.setFilePath(path));
        ASSERT_TRUE(reference.openPicture());
        note.resize(reference.getAudioDataLength());
        ASSERT_TRUE(reference.getAudioData(note.data()));
    }
    // WAV data begins with this tag. The check also rules out an empty note, which would equal an
    // unreadable played file in the comparison below.
    ASSERT_TRUE(note.startsWith("RIFF"));
    clickRow(QStringLiteral("IRI_a.jpg"));

    QString playedFile;
    QByteArray played;
    QFileDevice::Permissions permissions;
    QSignalSpy checked(view.get(), &FileManager::sigVoiceNotesButtonChecked);
    // The played file is looked at inside the signal, while it still exists; once playback stops
    // it is gone. The signal with false is skipped, since by then there is nothing to read.
    QObject::connect(view.get(), &FileManager::sigVoiceNotesButtonChecked, [&](bool on) {
        if (!on)
            return;
        auto *player = view->findChild<QMediaPlayer *>();
        ASSERT_TRUE(player);
        playedFile = player->media().request().url().toLocalFile();
        played = contentOf(playedFile);
        permissions = QFileInfo(playedFile).permissions();
    });
    view->onVoiceNotesButtonCliked();
    // More than one signal is allowed for, since a stop may already have followed the start. The
    // first must be the start.
    ASSERT_GE(checked.count(), 1);
    EXPECT_TRUE(checked.at(0).at(0).toBool());
    EXPECT_EQ(played, note);
    EXPECT_TRUE(playedFile.startsWith(QDir::tempPath()));
    // The recording lies in a temporary folder that other accounts may share, so only its owner
    // may read it. The next check makes sure that no fixed-name copy appears in the working
    // folder.
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("audio.wav")));

    // The button again stops it: the file goes.
    view->onVoiceNotesButtonCliked();
    // The stop is reported through the signal and may arrive later, so the test waits up to 30
    // seconds for the last report to be false before it looks for the file.
    EXPECT_TRUE(QTest::qWaitFor([&checked] { return !checked.last().at(0).toBool(); }, 30000));
    EXPECT_FALSE(QFileInfo::exists(playedFile));
    EXPECT_FALSE(ImageManagement::instance()->openImage(path)->isOpened());
}

TEST_F(FileActionsTest, AVoiceNoteThatCannotBeWrittenPlaysNothing)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    clickRow(QStringLiteral("IRI_a.jpg"));
    QSignalSpy checked(view.get(), &FileManager::sigVoiceNotesButtonChecked);
    // The temporary folder is a file: nothing can be written into it.
    const QByteArray previous = qgetenv("TMPDIR");
    // On Unix, Qt takes its temporary path from this variable. Pointing it at a picture makes
    // creating a file below it fail, whatever rights the test runs with.
    qputenv("TMPDIR", QFile::encodeName(tree.file(QStringLiteral("IRI_b.jpg"))));
    view->onVoiceNotesButtonCliked();
    // The variable is restored straight after the call, since the whole process shares it. An
    // empty saved value is unset again, because a variable that was missing also reads as empty.
    qputenv("TMPDIR", previous);
    if (previous.isEmpty())
        qunsetenv("TMPDIR");
    EXPECT_EQ(checked.count(), 0);
    EXPECT_EQ(view->findChild<QMediaPlayer *>(), nullptr);

    // A picture without a voice note, and one open elsewhere, play nothing either.
    clickRow(QStringLiteral("IRI_b.jpg"));
    view->onVoiceNotesButtonCliked();
    // Playing needs the picture's data, but here another user already holds the image open. The
    // button must leave it alone, so the image is still open at the end.
    InfraredImage *image = ImageManagement::instance()->openImage(tree.file(QStringLiteral("IRI_a.jpg")));
    ASSERT_TRUE(image->openPicture());
    clickRow(QStringLiteral("IRI_a.jpg"));
    view->onVoiceNotesButtonCliked();
    EXPECT_EQ(checked.count(), 0);
    EXPECT_TRUE(image->isOpened());
}

// The temporary folder on a full disk (a tmpfs of the test's own as TMPDIR): nothing plays,
// the page says where the note could not be written, in the user's language, and nothing of
// it is left there.
TEST_F(FileActionsTest, AVoiceNoteOntoAFullDiskSaysWhereAndLeavesNothing)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    clickRow(QStringLiteral("IRI_a.jpg"));
    FullDiskFolder disk(1 << 20);
    // Not every machine lets a test mount a file system of its own. The test is then skipped with
    // the reason instead of failing.
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    ASSERT_TRUE(disk.fill(0));
    QSignalSpy checked(view.get(), &FileManager::sigVoiceNotesButtonChecked);
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk.path()));
    view->onVoiceNotesButtonCliked();
    if (previous.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);

    EXPECT_EQ(checked.count(), 0);
    EXPECT_EQ(view->findChild<QMediaPlayer *>(), nullptr);
    // An empty folder shows that no partly written sound file stays behind after the write fails.
    EXPECT_EQ(disk.entries(), QStringList());
    CustomWarningBox *box = nullptr;
    // The warning is searched for after the action has returned, so unlike elsewhere it is not
    // caught by a modal answer. Boxes from earlier warnings may still be children of the page, so
    // only a visible one is taken.
    for (CustomWarningBox *shown : view->findChildren<CustomWarningBox *>())
        box = shown->isVisible() ? shown : box;
    ASSERT_NE(box, nullptr);
    const QString expected = QStringLiteral("The voice note could not be written in %1 and is not played. Check that the disk "
                                            "has room and the folder can be written.")
                                 .arg(disk.path());
    EXPECT_EQ(warningText(box), expected);
    // The wording is written out once and compared with both the box and the translation. This
    // ties the message id to its text and shows that the folder's path fills the placeholder.
    EXPECT_EQ(text("FILE_MANAGER_VOICE_NOTE_WRITE_FAIL").arg(disk.path()), expected);
    QTest::mouseClick(child<QPushButton>(box, "btnCWBConfirm"), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
}

// ---- Hand-offs --------------------------------------------------------------------

TEST_F(FileActionsTest, EveryActionOnNothingAsksForASelection)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    // The names serve only to say which action failed. Each action is run through warningOf in
    // turn, so its box is closed before the next one starts.
    const std::vector<std::pair<const char *, std::function<void()>>> actions = {
        {"delete", [this] { QTest::keyClick(list, Qt::Key_Delete); }},
        {"rename", [this] { view->onRenameButtonClicked(); }},
        {"AI analysis", [this] { view->onSmartAnalyseButtonClicked(); }},
        {"batch analysis", [this] { view->onBatchAnalyse(); }},
        {"analysis report", [this] { view->onExportReportButtonClicked(); }},
    };
    for (const auto &action : actions)
        EXPECT_EQ(warningOf(action.second), text("FILE_MANAGER_SELECT_TIPS")) << action.first;
}

TEST_F(FileActionsTest, AnalysisGoesToTheRegistryAndAMissingOrUnreadableFileIsReported)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    QSignalSpy single(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis);

    clickRow(QStringLiteral("IRI_b.jpg"));
    view->onSmartAnalyseButtonClicked();
    ASSERT_EQ(single.count(), 1);
    // Opening the same path again gives the registered image, so its uid must be the one handed on
    // with the signal.
    EXPECT_EQ(single.at(0).at(0).toString(),
              ImageManagement::instance()->openImage(tree.file(QStringLiteral("IRI_b.jpg")))->getUid());
    EXPECT_TRUE(single.at(0).at(1).toBool());

    EXPECT_EQ(warningOf([this] { doubleClickRow(QStringLiteral("IRI_broken.jpg")); }),
              text("IMAGE_ANALYSE_OPEN_FAIL"));
    // The file is removed after the folder was listed, so its row is still there to click. A
    // missing file and an unreadable one have to give different messages.
    ASSERT_TRUE(QFile::remove(tree.file(QStringLiteral("IRI_d.jpg"))));
    EXPECT_EQ(warningOf([this] { doubleClickRow(QStringLiteral("IRI_d.jpg")); }),
              text("IMAGE_CANNOT_FIND_FILE"));
    clickRow(QStringLiteral("IRI_d.jpg"));
    EXPECT_EQ(warningOf([this] { view->onSmartAnalyseButtonClicked(); }), text("IMAGE_CANNOT_FIND_FILE"));
    // The count is still the one from the good picture: none of the three failed attempts handed
    // anything on.
    EXPECT_EQ(single.count(), 1);
}

// A row's path is its own item data: a tool tip shortened or translated for showing
// changes no file the actions reach.
TEST_F(FileActionsTest, ARowKeepsItsPathWhenItsToolTipChanges)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    for (int r = 0; r < list->count(); ++r)
        list->item(r)->setToolTip(QStringLiteral("\u2026/") + list->item(r)->text());
    QSignalSpy single(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis);
    QSignalSpy batch(ImageManagement::instance(), &ImageManagement::sigImageBatchAnalysis);

    clickRow(QStringLiteral("IRI_b.jpg"));
    EXPECT_EQ(warningOf([this] { view->onSmartAnalyseButtonClicked(); }), QString());
    ASSERT_EQ(single.count(), 1);
    // The signal carries only a uid, so the file is found by going back through the registry to
    // the image's path.
    InfraredImage *handed = ImageManagement::instance()->getImageByUid(single.at(0).at(0).toString());
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->getFilePath(), tree.file(QStringLiteral("IRI_b.jpg")));

    select({QStringLiteral("IRI_a.jpg"), QStringLiteral("IRI_c.jpg")});
    EXPECT_EQ(warningOf([this] { view->onBatchAnalyse(); }), QString());
    ASSERT_EQ(batch.count(), 1);
    QStringList paths;
    for (const QString &uid : batch.at(0).at(0).toStringList())
        paths.append(ImageManagement::instance()->getImageByUid(uid)->getFilePath());
    // This test is about which files are reached and not about their order, so the paths are
    // sorted before the comparison.
    paths.sort();
    EXPECT_EQ(paths, QStringList({tree.file(QStringLiteral("IRI_a.jpg")), tree.file(QStringLiteral("IRI_c.jpg"))}));
}

TEST_F(FileActionsTest, BatchAnalysisAndReportHandOnTheReadableImagesInListOrder)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    ImageManagement *registry = ImageManagement::instance();
    // IRI_a is open in the analysis page: it keeps its data.
    InfraredImage *open = registry->openImage(tree.file(QStringLiteral("IRI_a.jpg")));
    ASSERT_TRUE(open->openPicture());
    const int width = open->getWidth();

    // The selection is made in another order than the names suggest and includes a picture that
    // cannot be read, so both the ordering and the leaving out are tested.
    select({QStringLiteral("IRI_c.jpg"), QStringLiteral("IRI_broken.jpg"), QStringLiteral("IRI_a.jpg")});
    QStringList expected;
    for (QListWidgetItem *item : list->selectedItems()) {
        if (item->text() != QStringLiteral("IRI_broken.jpg"))
            expected.append(registry->openImage(item->toolTip())->getUid());
    }
    // selectedItems promises no order, so the uids are sorted by the row of the file each stands
    // for. The way back goes from uid to image, to file name, to row.
    std::sort(expected.begin(), expected.end(), [&](const QString &a, const QString &b) {
        return list->row(row(FileNaming::fileNameOf(registry->getImageByUid(a)->getFilePath())))
            < list->row(row(FileNaming::fileNameOf(registry->getImageByUid(b)->getFilePath())));
    });

    QSignalSpy batch(registry, &ImageManagement::sigImageBatchAnalysis);
    QSignalSpy report(registry, &ImageManagement::sigImageReport);
    view->onBatchAnalyse();
    // Both actions use the same selection, so the batch must leave it as it was for the report to
    // receive the same uids.
    view->onExportReportButtonClicked();
    ASSERT_EQ(batch.count(), 1);
    ASSERT_EQ(report.count(), 1);
    EXPECT_EQ(batch.at(0).at(0).toStringList(), expected);
    EXPECT_EQ(report.at(0).at(0).toStringList(), expected);
    EXPECT_TRUE(open->isOpened());
    EXPECT_EQ(open->getWidth(), width);
    // Checking whether a picture can be read must not leave it open, while IRI_a, which was open
    // before, keeps its data and width.
    EXPECT_FALSE(registry->openImage(tree.file(QStringLiteral("IRI_c.jpg")))->isOpened());

    // Nothing readable: the batch says nothing, the report warns.
    select({QStringLiteral("IRI_broken.jpg")});
    EXPECT_EQ(warningOf([this] { view->onBatchAnalyse(); }), QString());
    EXPECT_EQ(warningOf([this] { view->onExportReportButtonClicked(); }), text("IMAGE_ANALYSE_OPEN_FAIL"));
    EXPECT_EQ(batch.count(), 1);
    EXPECT_EQ(report.count(), 1);
}

TEST_F(FileActionsTest, TheQuickReportRemembersTheTemplatesOfAnAcceptedRun)
{
    TreeCopy tree(QStringLiteral("pictures"));
    ASSERT_TRUE(openFolder(tree.path()));
    // Without a wizard it does nothing.
    view->onFastReportButtonClicked();

    struct Run
    {
        QStringList uids;
        QString cover;
        QString content;
    };
    QList<Run> runs;
    bool accept = true;
    // The launcher stores the templates it receives before writing its own choice into the same
    // references. What a run records is therefore what the page remembered from earlier runs.
    ReportWizardLauncher::setLauncher([&](const QStringList &uids, QString &cover, QString &content, QWidget *parent) {
        EXPECT_EQ(parent, view.get());
        runs.append({uids, cover, content});
        // The run is already in the list here, so the numbers start at 1: the first run chooses
        // cover-1 and content-1.
        cover = QStringLiteral("cover-%1").arg(runs.size());
        content = QStringLiteral("content-%1").arg(runs.size());
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    view->onFastReportButtonClicked(); // nothing selected: no images
    select({QStringLiteral("IRI_b.jpg")});
    view->onFastReportButtonClicked();
    accept = false;
    view->onFastReportButtonClicked();
    view->onFastReportButtonClicked();
    // The launcher refers to local variables of this test, so it must be removed before they go
    // out of scope.
    ReportWizardLauncher::setLauncher({});
    // Five clicks make four runs, as the first came before a launcher was set. The second run
    // receives cover-1 and chooses cover-2. The third receives cover-2 and chooses cover-3 but is
    // cancelled, so the fourth receives cover-2 again.
    ASSERT_EQ(runs.size(), 4);
    EXPECT_TRUE(runs.at(0).uids.isEmpty());
    EXPECT_TRUE(runs.at(0).cover.isEmpty());
    EXPECT_EQ(
        runs.at(1).uids,
        QStringList(
            {ImageManagement::instance()->openImage(tree.file(QStringLiteral("IRI_b.jpg")))->getUid()}));
    EXPECT_EQ(runs.at(1).cover, QStringLiteral("cover-1"));
    EXPECT_EQ(runs.at(1).content, QStringLiteral("content-1"));
    EXPECT_EQ(runs.at(2).cover, QStringLiteral("cover-2"));
    // A cancelled run keeps what the last accepted one chose.
    EXPECT_EQ(runs.at(3).cover, QStringLiteral("cover-2"));
}
