// The four message boxes, their draggable title bar and the busy box.

#include "editionscope.h"
#include "uitestsupport.h"
#include "waitfor.h"

#include "Common/Core/translator.h"
#include "UI/Common/customclosebox.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/uiresources.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>

namespace {

// One way to leave the box, with the exec result and the signal it must give. Rows with a null
// button take the keyboard path.
struct TipsCase
{
    const char *button; // null: Escape
    int result;
    // Only used to pick the matching spy by name; the connections themselves are made with member
    // pointers.
    const char *signal; // emitted signal, null for none
};

TEST(CustomTipsBox, ResultsAndSignalsOfEachWayOut)
{
    const TipsCase cases[] = {
        {"btnCTBConfirm", 1, "sglSelectConfirm"},
        {"btnCTBCancel", 0, "sglSelectCancel"},
        {"btnCTBClose", -1, "sglSelectClose"},
        {nullptr, 0, nullptr},
    };
    for (const TipsCase &c : cases) {
        SCOPED_TRACE(c.button ? c.button : "Escape");
        CustomTipsBox box;
        QSignalSpy confirm(&box, &CustomTipsBox::sglSelectConfirm);
        QSignalSpy cancel(&box, &CustomTipsBox::sglSelectCancel);
        QSignalSpy closed(&box, &CustomTipsBox::sglSelectClose);
        // Starts as false and is set by whichever signal fires, so both a missing signal and one
        // sent after the box has hidden fail the check at the end of the loop.
        bool openWhenSignalled = false;
        QObject::connect(&box, &CustomTipsBox::sglSelectConfirm, [&] { openWhenSignalled = box.isVisible(); });
        QObject::connect(&box, &CustomTipsBox::sglSelectCancel, [&] { openWhenSignalled = box.isVisible(); });
        QObject::connect(&box, &CustomTipsBox::sglSelectClose, [&] { openWhenSignalled = box.isVisible(); });

        const int result = execWhile(box, [&] {
            if (c.button)
                child<QPushButton>(&box, c.button)->click();
            else
                QTest::keyClick(&box, Qt::Key_Escape);
        });
        EXPECT_EQ(result, c.result);
        // The sum catches a way out that emits a second, wrong signal. Checking only the expected
        // spy would miss it.
        const int emitted = confirm.count() + cancel.count() + closed.count();
        if (!c.signal) {
            // Escape returns 0 like Cancel but emits nothing, so code that listens only to the
            // signals does not hear of it.
            EXPECT_EQ(emitted, 0);
            continue;
        }
        EXPECT_EQ(emitted, 1);
        const QSignalSpy &expected = QLatin1String(c.signal) == QLatin1String("sglSelectConfirm")
                                         ? confirm
                                         : (QLatin1String(c.signal) == QLatin1String("sglSelectCancel") ? cancel
                                                                                                        : closed);
        EXPECT_EQ(expected.count(), 1);
        EXPECT_TRUE(openWhenSignalled) << "the signal comes while the box is still open";
    }
}

TEST(CustomTipsBox, ReturnPressesConfirm)
{
    CustomTipsBox box;
    const int result = execWhile(box, [&] {
        // The key goes to the focused widget, so Confirm must hold the focus when the box opens. A
        // failing ASSERT here leaves only the lambda, not the test.
        ASSERT_EQ(box.focusWidget(), child<QPushButton>(&box, "btnCTBConfirm"));
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(result, 1);
}

TEST(CustomCloseBox, ResultOfEachWayOut)
{
    // Cancel has its own result, 3, while the close button and Escape share 0. A caller that wants
    // to treat all of them as "do not go on" has to test for both values.
    const struct
    {
        const char *button;
        int result;
    } cases[] = {{"btnCTBSave", 1}, {"btnCTBUnSave", 2}, {"btnCTBCancel", 3}, {"btnCTBClose", 0}, {nullptr, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button ? c.button : "Escape");
        CustomCloseBox box;
        const int result = execWhile(box, [&] {
            if (c.button)
                child<QPushButton>(&box, c.button)->click();
            else
                QTest::keyClick(&box, Qt::Key_Escape);
        });
        EXPECT_EQ(result, c.result);
    }
}

// Confirm and close give the same result, so a caller cannot tell them apart from the return
// value.
TEST(CustomWarningBox, ExecGivesZeroWhicheverButtonCloses)
{
    for (const char *button : {"btnCWBConfirm", "btnCWBClose"}) {
        SCOPED_TRACE(button);
        CustomWarningBox box;
        // Title and text are passed as catalogue ids; the expectations below compare the
        // translated English texts.
        box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        box.setText(QStringLiteral("SYSTEM_MESSAGE_DATABASE_OPEN_FAIL"));
        QString shownText;
        const int result = execWhile(box, [&] {
            // Read while the box is open, so this is the text the user sees and not one set before
            // or after.
            shownText = child<QLabel>(&box, "labelCWBText")->text();
            child<QPushButton>(&box, button)->click();
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(shownText, QStringLiteral("Failed to open database file!"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Tip"));
        EXPECT_EQ(child<QLabel>(&box, "labelCWBTitle")->text(), QStringLiteral("Tip"));
    }
}

// setTextArgs fills in its values at once and the box keeps them. A later setText shows its
// placeholders raw until show() builds the text again with the kept values, here 3 and 7.
TEST(CustomWarningBox, ArgumentModeStaysOnForLaterTexts)
{
    CustomWarningBox box;
    QLabel *text = child<QLabel>(&box, "labelCWBText");
    // IDs unknown to the catalogue are shown as they are.
    box.setTextArgs(QStringLiteral("From %1 to %2"), 3, 7);
    EXPECT_EQ(text->text(), QStringLiteral("From 3 to 7"));
    box.setText(QStringLiteral("Now %1 then %2"));
    // Between setText and show() the label still holds the unfilled pattern, so reading it in that
    // gap gives %1 and %2.
    EXPECT_EQ(text->text(), QStringLiteral("Now %1 then %2"));
    box.show();
    EXPECT_EQ(text->text(), QStringLiteral("Now 3 then 7"));
    box.hide();
}

TEST(CustomWarningBox, EmptyIdKeepsTheEarlierText)
{
    CustomWarningBox box;
    QLabel *text = child<QLabel>(&box, "labelCWBText");
    box.setText(QStringLiteral("SYSTEM_MESSAGE_MORE_FILES"));
    // An empty id is ignored: it neither clears the label nor replaces the stored id, which show()
    // would otherwise translate into an empty text.
    box.setText(QString());
    EXPECT_EQ(text->text(), QStringLiteral("Currently only supports dragging a single file..."));
    box.show();
    EXPECT_EQ(text->text(), QStringLiteral("Currently only supports dragging a single file..."));
    // No title was set, so this is the default one.
    EXPECT_EQ(child<QLabel>(&box, "labelCWBTitle")->text(), QStringLiteral("Warning"));
    box.hide();
}

TEST(CustomCloseBox, KeptBoxSpeaksTheCurrentLanguageOnEveryShow)
{
    CustomCloseBox box;
    QPushButton *unSave = child<QPushButton>(&box, "btnCTBUnSave");
    // Until setUnSaveText gives the button an id, it carries this fixed text even though the
    // current language is English.
    EXPECT_EQ(unSave->text(), QStringLiteral("不保存"));
    box.setUnSaveText(QStringLiteral("PUBLIC_MODULE_APP_CLEAR"));
    box.setText(QStringLiteral("SYSTEM_MESSAGE_MORE_FILES"));
    // Kept for the check that the text really changed; comparing with uiText alone would also pass
    // if both languages gave the same string.
    const QString englishUnSave = unSave->text();

    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    // The language changed while the box was hidden, so it is show() that has to translate button,
    // title and text again from their stored ids.
    box.show();
    EXPECT_EQ(unSave->text(), uiText(QStringLiteral("PUBLIC_MODULE_APP_CLEAR")));
    EXPECT_NE(unSave->text(), englishUnSave);
    EXPECT_EQ(child<QLabel>(&box, "labelCTBTitle")->text(), QStringLiteral("提示"));
    EXPECT_EQ(child<QLabel>(&box, "labelCTBText")->text(), QStringLiteral("目前仅支持拖入单个文件..."));
    box.hide();
    // The translator is shared by the whole test program, and other tests compare English texts.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}

// Each showMessage() call must restart the hide timer, so that a message shown again gets its full
// time instead of the rest of the first one.
TEST(CustomMessageBox, HidesItselfAfterTheLastShow)
{
    CustomMessageBox box;
    box.setText(QStringLiteral("SYSTEM_MESSAGE_INVALID_FILE"));
    EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    box.showMessage();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(child<QLabel>(&box, "labelCMBText")->text(),
              QStringLiteral("Drag an invalid file, please select an infrared picture or video file!"));
    auto *timer = box.findChild<QTimer *>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 2000);
    // A second show 500 ms or more later starts the 2000 ms again.
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return timer->remainingTime() < 1500; }));
    // Less than 1500 ms are left here, so at least 500 ms have passed and a missing restart would
    // be seen below.
    EXPECT_TRUE(box.isVisible());
    box.showMessage();
    // A restart gives about 2000 ms. The 200 ms of slack allow for a slow machine, yet stay well
    // above the 1500 ms that a timer left running could show.
    EXPECT_GE(timer->remainingTime(), 1800);
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return box.isHidden(); }));
}

// The signal carries the distance moved and not a position: from (10, 10) to (30, 25) is (20, 15),
// and the box must shift by the same amount.
TEST(CustomMoveable, TitleBarDragMovesTheBoxButTheCloseButtonDoesNot)
{
    CustomTipsBox box;
    box.move(100, 100);
    box.show();
    auto *title = child<CustomMoveable>(&box, "ctbTitleWidget");
    ASSERT_NE(title, nullptr);
    QSignalSpy moved(title, &CustomMoveable::sglPositionChanged);

    const QPoint start = box.pos();
    sendMouse(title, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(title, QEvent::MouseMove, QPoint(30, 25), Qt::NoButton, Qt::LeftButton);
    sendMouse(title, QEvent::MouseButtonRelease, QPoint(30, 25), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toPoint(), QPoint(20, 15));
    EXPECT_EQ(box.pos(), start + QPoint(20, 15));

    // A press taken by the close button starts no drag.
    QPushButton *close = child<QPushButton>(&box, "btnCTBClose");
    // Press and release together make a click, which would close the box. With the button cut off
    // from the box, only the effect on dragging is left to observe.
    QObject::disconnect(close, nullptr, &box, nullptr);
    QTest::mousePress(close, Qt::LeftButton);
    // The left button is reported as held, just as in a real drag. The title bar must ignore the
    // move because it never received the press itself.
    sendMouse(title, QEvent::MouseMove, QPoint(50, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(moved.count(), 1);
    QTest::mouseRelease(close, Qt::LeftButton);
    box.hide();
}

// Edition 8 plays its own animation; each edition's decodes.
TEST(CustomLoadBox, AnimationOfTheEdition)
{
    for (int edition : {1, 8, 20}) {
        SCOPED_TRACE(edition);
        // The scope is set before the box is built and outlives it, as the box is expected to have
        // its animation file from construction.
        EditionScope scope(edition);
        CustomLoadBox box;
        QMovie *movie = child<QLabel>(&box, "LabelGif")->movie();
        ASSERT_NE(movie, nullptr);
        // Editions 1 and 20 share the common animation; of the three tried, only 8 has its own
        // path.
        EXPECT_EQ(movie->fileName(), edition == 8 ? QStringLiteral(":/image_sardel/public/loading.gif")
                                                  : QStringLiteral(":/image/public/loading.gif"));
        // A wrong resource path still leaves a movie object with that file name, so validity and
        // frame count are checked too.
        EXPECT_TRUE(movie->isValid());
        EXPECT_GT(movie->frameCount(), 1);
    }
}

// The box is visible and modal as soon as loading starts, but the animation appears only later.
// Input is thus held back at once, while short jobs cause no flicker.
TEST(CustomLoadBox, BusyPeriods)
{
    CustomLoadBox box;
    auto *gif = child<QLabel>(&box, "LabelGif");
    ASSERT_NE(gif, nullptr);
    ASSERT_NE(gif->movie(), nullptr);
    EXPECT_TRUE(gif->movie()->isValid()) << "the loading animation decodes";
    EXPECT_GT(gif->movie()->frameCount(), 1);
    EXPECT_TRUE(box.isModal());

    // A short job never shows the animation.
    box.startLoading();
    EXPECT_TRUE(box.isShowing());
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(gif->isHidden());
    box.onCloseTimeOut();
    EXPECT_FALSE(box.isShowing());
    EXPECT_TRUE(box.isHidden());
    // A timer left running after a short job could show the animation or close a later busy period
    // too early.
    for (QTimer *timer : box.findChildren<QTimer *>())
        EXPECT_FALSE(timer->isActive());

    // A long one shows it after 1000 ms and hides it again at the end.
    box.startLoading();
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !gif->isHidden(); }));
    EXPECT_EQ(gif->movie()->state(), QMovie::Running);
    box.onCloseTimeOut();
    EXPECT_TRUE(gif->isHidden());
    // Hiding the label is not enough: the movie has to stop as well, or it would go on decoding
    // frames unseen.
    EXPECT_NE(gif->movie()->state(), QMovie::Running);

    // Harmless when idle.
    box.onCloseTimeOut();
    EXPECT_FALSE(box.isShowing());
}

TEST(CustomLoadBox, CloseTimeOutEndsTheBusyStateByItself)
{
    CustomLoadBox box;
    // Set before startLoading, so that this busy period already uses it. The test never calls
    // onCloseTimeOut itself; the box must end on its own.
    box.setCloseTimeout(50);
    box.startLoading();
    EXPECT_TRUE(box.isShowing());
    ASSERT_TRUE(fervistatest::becomesTrue([&] { return !box.isShowing(); }));
    EXPECT_TRUE(box.isHidden());
}

} // namespace
