// The rename and note dialogs on their own: the name's length limit and the
// names refused, confirm, cancel and close, the note as plain text, texts from
// the catalogue and dragging by the title bar.

#include "filemanagetestsupport.h"

#include "Common/Core/translator.h"
#include "UI/FileManage/annotationdlg.h"
#include "UI/Common/filenaming.h"
#include "UI/FileManage/filerenamedlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Expected texts are looked up in the same catalogue at the time of the check, so the tests do not
// depend on the wording of one language.
QString text(const char *id)
{
    return Translator::getText(id);
}

// Presses the left button at from inside the dialog, moves to to, releases.
void drag(QDialog &dialog, const QPoint &from, const QPoint &to)
{
    // The order of the arguments is the button that changed, then the buttons held after the
    // event. A move changes none but holds the left one, and after the release none is held; a
    // handler that tests buttons() during the move needs exactly this.
    sendMouse(&dialog, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&dialog, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(&dialog, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace

TEST(FileRenameDlg, TakesAtMostThirtyCharactersAndGivesTheNameOnConfirm)
{
    FileRenameDlg dialog;
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(child<QLabel>(&dialog, "lbTitle")->text(), text("FILE_MANAGER_FILE_RENAME"));
    EXPECT_EQ(child<QLabel>(&dialog, "lab_Rename")->text(), text("FILE_RENAME"));
    EXPECT_EQ(child<QLabel>(&dialog, "lab_Tips")->text(), text("FILE_RENAME_TIPS"));
    EXPECT_EQ(child<QPushButton>(&dialog, "btnConfirm")->toolTip(), text("PUBLIC_MODULE_APP_CONFIRM"));
    EXPECT_EQ(child<QPushButton>(&dialog, "btnCancel")->text(), text("PUBLIC_MODULE_APP_CANCEL"));
    const int result = execWhile(dialog, [&dialog] {
        // 26 letters and 5 digits make 31 characters, one over the limit. The field drops the
        // final 4, so the expected name ends in 0123 and has 26 + 4 = 30.
        QTest::keyClicks(child<QLineEdit>(&dialog, "lineEdit"),
                         QStringLiteral("abcdefghijklmnopqrstuvwxyz01234"));
        QTest::mouseClick(child<QPushButton>(&dialog, "btnConfirm"), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.newName(), QStringLiteral("abcdefghijklmnopqrstuvwxyz0123"));
}

TEST(FileRenameDlg, AnEmptyNameIsConfirmedLikeAnyOther)
{
    FileRenameDlg dialog;
    // Nothing is typed before the click, so the name that gets accepted is the empty one.
    const int result = execWhile(
        dialog, [&dialog] { QTest::mouseClick(child<QPushButton>(&dialog, "btnConfirm"), Qt::LeftButton); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(dialog.newName().isEmpty());
}

TEST(FileRenameDlg, CancelAndCloseGiveNoName)
{
    for (const char *button : {"btnCancel", "btnClose"}) {
        SCOPED_TRACE(button);
        // A new dialog for each button, so neither the typed text nor the result of the first pass
        // reaches the second.
        FileRenameDlg dialog;
        const int result = execWhile(dialog, [&dialog, button] {
            // Typing first gives the last check its meaning: a dialog that simply returned its
            // field's content would answer "typed" after a cancel.
            QTest::keyClicks(child<QLineEdit>(&dialog, "lineEdit"), QStringLiteral("typed"));
            QTest::mouseClick(child<QPushButton>(&dialog, button), Qt::LeftButton);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_TRUE(dialog.newName().isEmpty());
    }
}

// One name in UTF-8 and the verdict expected both from the naming rule itself and from the dialog
// that applies it.
struct NameCase
{
    const char *name;
    bool accepted;
};

class RenameNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(RenameNames, PathsHiddenNamesAndControlCharactersAreRefused)
{
    const NameCase c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(FileNaming::isAcceptableNewName(name), c.accepted);
    FileRenameDlg dialog;
    // Both are read inside the running dialog, because once it has ended it is hidden whatever the
    // verdict was.
    bool open = false;
    bool marked = false;
    const int result = execWhile(dialog, [&] {
        // Set as a whole rather than typed: sent as key events, a tab would act as the Tab key
        // instead of becoming part of the name.
        child<QLineEdit>(&dialog, "lineEdit")->setText(name);
        QTest::mouseClick(child<QPushButton>(&dialog, "btnConfirm"), Qt::LeftButton);
        open = dialog.isVisible();
        marked = child<QLabel>(&dialog, "lab_Tips")->property("refused").toBool();
        // A refused name leaves the dialog running, so it has to be cancelled here or the run
        // would not end. For "a/b" this gives Rejected, open and marked true, and an empty new
        // name.
        if (open)
            QTest::mouseClick(child<QPushButton>(&dialog, "btnCancel"), Qt::LeftButton);
    });
    EXPECT_EQ(result == QDialog::Accepted, c.accepted);
    EXPECT_EQ(open, !c.accepted);
    EXPECT_EQ(marked, !c.accepted);
    EXPECT_EQ(dialog.newName(), c.accepted ? name : QString());
}

// "a.b" against "x..y" shows that one dot inside a name passes and two in a row do not. A leading
// dot is refused by itself, as ".hidden" shows.
INSTANTIATE_TEST_SUITE_P(Names, RenameNames,
                         ::testing::Values(NameCase {"site 3", true}, NameCase {"a.b", true},
                                           NameCase {"Hallé-Nord_2", true}, NameCase {"a/b", false},
                                           NameCase {"a\\b", false}, NameCase {"..", false},
                                           NameCase {"x..y", false}, NameCase {".hidden", false},
                                           NameCase {"tab\there", false}, NameCase {"line\nbreak", false},
                                           NameCase {"bell\x07", false}));

TEST(AnnotationDlg, ShowsTheNoteAsPlainTextAndGivesItBack)
{
    // A tag, an ampersand and a line break are the parts that reading the note as HTML would alter
    // or swallow.
    const QString note = QStringLiteral("<b>hot</b> joint & clamp\nsecond line");
    AnnotationDlg dialog;
    EXPECT_EQ(child<QLabel>(&dialog, "lbTitle")->text(), text("IMAGE_ANALYSE_TEXT_NOTES"));
    dialog.setText(note);
    auto *editor = child<QTextEdit>(&dialog, "Text");
    EXPECT_EQ(editor->toPlainText(), note);
    // Nothing of the note became markup.
    EXPECT_FALSE(editor->toHtml().contains(QStringLiteral("<b>hot</b>")));
    const int result = execWhile(
        dialog, [&dialog] { QTest::mouseClick(child<QPushButton>(&dialog, "btnConfirm"), Qt::LeftButton); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.text(), note);
}

TEST(AnnotationDlg, CancelAndCloseGiveNoText)
{
    for (const char *button : {"btnCancel", "btnClose"}) {
        SCOPED_TRACE(button);
        AnnotationDlg dialog;
        // The text is set before the dialog runs, so the empty result below shows that leaving
        // without confirming withholds even an unchanged note.
        dialog.setText(QStringLiteral("kept"));
        const int result = execWhile(dialog, [&dialog, button] {
            QTest::mouseClick(child<QPushButton>(&dialog, button), Qt::LeftButton);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_TRUE(dialog.text().isEmpty());
    }
}

TEST(FileDialogs, MoveByTheirTitleBarOnly)
{
    FileRenameDlg rename;
    AnnotationDlg note;
    // The casts give both elements one type; the element type of the braced list cannot be deduced
    // from two different pointer types.
    for (QDialog *dialog : {static_cast<QDialog *>(&rename), static_cast<QDialog *>(&note)}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->move(200, 150);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        auto *head = child(dialog, "HeadWidget");
        // The drags below rely on this height: y = 10 lies within a bar of 25 pixels, y = 80 lies
        // below it.
        ASSERT_EQ(head->height(), 25);
        // The pointer travels (30, 40), so the dialog goes from (200, 150) to (230, 190).
        drag(*dialog, QPoint(40, 10), QPoint(70, 50));
        EXPECT_EQ(dialog->pos(), QPoint(230, 190));
        // In the work area nothing moves.
        drag(*dialog, QPoint(40, 80), QPoint(90, 120));
        // Had the dialog followed the second drag of (50, 40), it would stand at (280, 230).
        EXPECT_EQ(dialog->pos(), QPoint(230, 190));
        dialog->hide();
    }
}
