// The automatic capture dialog: its bounds, the time-window rule, Cancel,
// Confirm and the folder choice, through real keys and clicks in its modal run.

#include "controlstestsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "UI/VideoAnalyse/automaticscreenshot.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>

namespace {

// Each test gets a new dialog with its defaults. Within one test the same dialog is run several
// times and keeps its stored values, which the case tables below depend on.
class AutoScreenshotTest : public ::testing::Test
{
protected:
    template <typename T = QWidget> T *w(const char *name) const { return need<T>(&m_dialog, name); }

    // Takes six digits as HHmmss. Typing has to begin in the hour section, or the digits would
    // land in the wrong fields.
    static void typeTime(QTimeEdit *edit, const char *digits)
    {
        edit->setFocus();
        edit->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(edit, QLatin1String(digits)); // each full section moves on to the next
    }

    // Opens the dialog, runs the user's steps, then presses the button.
    void runAndPress(const std::function<void()> &steps, const char *button = "btnASConfirm")
    {
        // The steps and the button press happen while the dialog is in its modal run, so a test
        // can read the results once this returns.
        execWhile(m_dialog, [&]() {
            steps();
            clickOn(&m_dialog, button);
        });
        // Confirm, Cancel and Close must each end the run, whatever was typed.
        EXPECT_FALSE(m_dialog.isVisible());
    }

    AutomaticScreenshot m_dialog;
};

TEST_F(AutoScreenshotTest, StartsWithItsDefaultsAndTheDataFolder)
{
    EXPECT_EQ(m_dialog.getCaptureMode(), 0);
    EXPECT_EQ(m_dialog.getSpaceTime(), 5);
    EXPECT_EQ(m_dialog.getImageCount(), 10);
    EXPECT_EQ(m_dialog.getTimeSpace(), 5);
    EXPECT_EQ(m_dialog.getStartTime(), QTime(0, 0, 0));
    EXPECT_EQ(m_dialog.getStopTime(), QTime(0, 0, 0));
    // The program's data folder in the test's private data home.
    const QString dataHome = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    // Must come first: every string starts with an empty one, so the next check would prove
    // nothing if the variable were unset.
    ASSERT_FALSE(dataHome.isEmpty());
    EXPECT_TRUE(m_dialog.getSavePath().startsWith(dataHome));
    EXPECT_TRUE(m_dialog.getSavePath().endsWith(CommonFunction::dataFolderName(ConfigInfo::getVersionType())));
    EXPECT_EQ(w<QLineEdit>("editASPath")->text(), m_dialog.getSavePath());
    EXPECT_TRUE(w<QRadioButton>("btnASAutoType")->isChecked());
    EXPECT_EQ(w<QLineEdit>("editASSpaceTime")->text(), QStringLiteral("5"));
    EXPECT_EQ(m_dialog.size(), QSize(600, 414));
    EXPECT_TRUE(m_dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(textOf(&m_dialog, "labelASTitle"), QStringLiteral("Auto capture"));
    EXPECT_EQ(textOf(&m_dialog, "labelASUnitTwoRange"), QStringLiteral("(1-10000)"));
}

TEST_F(AutoScreenshotTest, NumbersOutOfRangeKeepTheValueInForce)
{
    // The rows run in order on one dialog, and each builds on the value left by the one before.
    // For the capture interval, 2 is refused and 5 stays, 3 is stored, 1801 is refused and 3
    // stays, then 1800 is stored and survives both "abc" and an empty text. The accepted ranges
    // are thus 3 to 1800 for both intervals and 1 to 10000 for the image count.
    const struct
    {
        const char *edit;
        const char *typed;
        int stored;
    } cases[] = {
        {"editASSpaceTime", "2", 5},        {"editASSpaceTime", "3", 3},
        {"editASSpaceTime", "1801", 3},     {"editASSpaceTime", "1800", 1800},
        {"editASSpaceTime", "abc", 1800},   {"editASSpaceTime", "", 1800},
        {"editASImageCount", "0", 10},      {"editASImageCount", "1", 1},
        {"editASImageCount", "10001", 1},   {"editASImageCount", "10000", 10000},
        {"editASImageCount", "-3", 10000},
        {"editASTimeSpace", "2", 5},        {"editASTimeSpace", "1800", 1800},
        {"editASTimeSpace", "1801", 1800},  {"editASTimeSpace", "3", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        // A new spy for each row, so the count covers a single Confirm.
        QSignalSpy changed(&m_dialog, &AutomaticScreenshot::sglAutomaticScreenshotChanged);
        runAndPress([&]() { typeInto(w<QLineEdit>(c.edit), QLatin1String(c.typed)); });
        EXPECT_EQ(changed.count(), 1); // also when the value reverted
        const int stored = QString(c.edit) == QLatin1String("editASSpaceTime")    ? m_dialog.getSpaceTime()
                           : QString(c.edit) == QLatin1String("editASImageCount") ? m_dialog.getImageCount()
                                                                                   : m_dialog.getTimeSpace();
        EXPECT_EQ(stored, c.stored);
        // The edit is rewritten as well: after a refused 1801 it shows the value in force, not the
        // typed text.
        EXPECT_EQ(w<QLineEdit>(c.edit)->text(), QString::number(c.stored));
    }
}

TEST_F(AutoScreenshotTest, TheWindowMustHoldOneInterval)
{
    // The window is kept when it is at least as long as the interval in force: 10:00:00 to
    // 10:00:04 is too short for 5 seconds, 10:00:05 is just enough. The rows build on each other.
    // In the fifth, 1801 is refused, so the 3 stored earlier applies and a window of 3 seconds is
    // kept. The third row shows that a new interval is stored even when its window is rejected.
    const struct
    {
        const char *interval; // typed into the fixed-frame interval
        const char *start;
        const char *stop;
        bool kept;
        int intervalInForce;
    } cases[] = {
        {"5", "100000", "100004", false, 5},   // four seconds for five
        {"5", "100000", "100005", true, 5},
        {"3", "120000", "120002", false, 3},
        {"3", "120000", "120003", true, 3},
        {"1801", "130000", "130003", true, 3},  // a rejected interval is not the one tested
        {"2", "140000", "140002", false, 3},
        {"5", "150010", "150000", false, 5},    // the end before the start
        {"1800", "000000", "003000", true, 1800},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + "-" + c.stop);
        // Read before the run, since a rejected window must leave these values in force.
        const QTime startBefore = m_dialog.getStartTime();
        const QTime stopBefore = m_dialog.getStopTime();
        runAndPress([&]() {
            w<QRadioButton>("btnASFrameType")->click();
            // The order of typing does not matter to the rule, as the interval and the window are
            // judged together on Confirm.
            typeInto(w<QLineEdit>("editASTimeSpace"), QLatin1String(c.interval));
            typeTime(w<QTimeEdit>("editASStartTime"), c.start);
            typeTime(w<QTimeEdit>("editASStopTime"), c.stop);
        });
        EXPECT_EQ(m_dialog.getCaptureMode(), 1);
        EXPECT_EQ(m_dialog.getTimeSpace(), c.intervalInForce);
        const QTime typedStart = QTime::fromString(QLatin1String(c.start), QStringLiteral("HHmmss"));
        const QTime typedStop = QTime::fromString(QLatin1String(c.stop), QStringLiteral("HHmmss"));
        if (c.kept) {
            EXPECT_EQ(m_dialog.getStartTime(), typedStart);
            EXPECT_EQ(m_dialog.getStopTime(), typedStop);
        } else {
            EXPECT_EQ(m_dialog.getStartTime(), startBefore);
            EXPECT_EQ(m_dialog.getStopTime(), stopBefore);
        }
        // After a rejected window the edits return to the earlier times and agree with the stored
        // ones.
        EXPECT_EQ(w<QTimeEdit>("editASStartTime")->time(), m_dialog.getStartTime());
        EXPECT_EQ(w<QTimeEdit>("editASStopTime")->time(), m_dialog.getStopTime());
    }
}

TEST_F(AutoScreenshotTest, BothModesAreStoredWhicheverIsChosen)
{
    // The mode stays on automatic, yet the values of the fixed-frame mode are typed too. Its
    // window of 00:01:00 to 00:03:00 lasts 120 seconds, enough for the interval of 60, so nothing
    // here is refused.
    runAndPress([&]() {
        typeInto(w<QLineEdit>("editASSpaceTime"), QStringLiteral("30"));
        typeInto(w<QLineEdit>("editASImageCount"), QStringLiteral("200"));
        typeInto(w<QLineEdit>("editASTimeSpace"), QStringLiteral("60"));
        typeTime(w<QTimeEdit>("editASStartTime"), "000100");
        typeTime(w<QTimeEdit>("editASStopTime"), "000300");
    });
    EXPECT_EQ(m_dialog.getCaptureMode(), 0);
    EXPECT_EQ(m_dialog.getSpaceTime(), 30);
    EXPECT_EQ(m_dialog.getImageCount(), 200);
    EXPECT_EQ(m_dialog.getTimeSpace(), 60);
    EXPECT_EQ(m_dialog.getStartTime(), QTime(0, 1, 0));
    EXPECT_EQ(m_dialog.getStopTime(), QTime(0, 3, 0));
}

TEST_F(AutoScreenshotTest, CancelAndCloseRestoreTheStoredValues)
{
    // Both buttons are tried on the same dialog, so the second round also starts from what the
    // first one restored.
    for (const char *button : {"btnASCancel", "btnASClose"}) {
        SCOPED_TRACE(button);
        QSignalSpy changed(&m_dialog, &AutomaticScreenshot::sglAutomaticScreenshotChanged);
        runAndPress(
            [&]() {
                w<QRadioButton>("btnASFrameType")->click();
                // 99 and 7 are within their ranges, so Confirm would have stored them; their
                // disappearance is due to the button alone.
                typeInto(w<QLineEdit>("editASSpaceTime"), QStringLiteral("99"));
                typeInto(w<QLineEdit>("editASImageCount"), QStringLiteral("7"));
                typeTime(w<QTimeEdit>("editASStartTime"), "010000");
            },
            button);
        // The change signal belongs to Confirm; leaving by these buttons must not send it.
        EXPECT_EQ(changed.count(), 0);
        EXPECT_TRUE(w<QRadioButton>("btnASAutoType")->isChecked());
        EXPECT_EQ(w<QLineEdit>("editASSpaceTime")->text(), QStringLiteral("5"));
        EXPECT_EQ(w<QLineEdit>("editASImageCount")->text(), QStringLiteral("10"));
        EXPECT_EQ(w<QTimeEdit>("editASStartTime")->time(), QTime(0, 0, 0));
        EXPECT_EQ(m_dialog.getSpaceTime(), 5);
        EXPECT_EQ(m_dialog.getCaptureMode(), 0);
    }
}

// Escape differs from Cancel: the stored count stays 10, but the edit is not reset and still shows
// 77 after the dialog is hidden.
TEST_F(AutoScreenshotTest, EscapeHidesAndLeavesTheTypedText)
{
    execWhile(m_dialog, [&]() {
        typeInto(w<QLineEdit>("editASImageCount"), QStringLiteral("77"));
        QTest::keyClick(&m_dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.getImageCount(), 10);
    EXPECT_EQ(w<QLineEdit>("editASImageCount")->text(), QStringLiteral("77"));
}

TEST_F(AutoScreenshotTest, ChosenFolderSurvivesCancel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString before = m_dialog.getSavePath();
    // Set inside the timer callback, to prove that the folder dialog really appeared and was
    // answered.
    bool sawFolderDialog = false;
    runAndPress(
        [&]() {
            // The folder dialog runs modally on top; choose the folder in it.
            QTimer::singleShot(0, [&]() {
                // The callback is queued before the click on the path button, because that click
                // does not return until the folder dialog closes. It then runs inside that
                // dialog's own event loop, where the dialog is the active modal widget.
                auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                // Within a lambda an assertion leaves just the lambda; the test itself goes on.
                ASSERT_NE(chooser, nullptr);
                sawFolderDialog = true;
                EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Save"));
                EXPECT_TRUE(chooser->testOption(QFileDialog::ShowDirsOnly));
                chooser->setDirectory(folder.path());
                auto *buttons = chooser->findChild<QDialogButtonBox *>();
                ASSERT_NE(buttons, nullptr);
                QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
            });
            clickOn(&m_dialog, "btnASPath");
            // The edit shows the folder as soon as it is chosen, before the capture dialog is
            // left.
            EXPECT_EQ(w<QLineEdit>("editASPath")->text(), folder.path());
        },
        "btnASCancel");
    EXPECT_TRUE(sawFolderDialog);
    // Makes the next checks meaningful: the chosen folder differs from the default one.
    EXPECT_NE(before, folder.path());
    // The folder is stored at the moment of choice, so Cancel does not undo it, unlike the numbers
    // and times.
    EXPECT_EQ(m_dialog.getSavePath(), folder.path());
    EXPECT_EQ(w<QLineEdit>("editASPath")->text(), folder.path());

    // A cancelled choice changes nothing.
    runAndPress(
        [&]() {
            QTimer::singleShot(0, []() {
                if (auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                    QTest::mouseClick(chooser->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                                      Qt::LeftButton);
            });
            // Here the folder dialog is cancelled and the capture dialog confirmed, the reverse of
            // the first run, and the earlier folder must remain.
            clickOn(&m_dialog, "btnASPath");
        },
        "btnASConfirm");
    EXPECT_EQ(m_dialog.getSavePath(), folder.path());
}

} // namespace

namespace {

TEST_F(AutoScreenshotTest, Renders)
{
    // Shown without a modal run, so the test can wait for the window to be exposed and grab it
    // directly. The picture is saved for viewing and not compared with a reference.
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    saveArtefact(&m_dialog, QStringLiteral("autoscreenshot.png"));
    m_dialog.hide();
}

} // namespace
