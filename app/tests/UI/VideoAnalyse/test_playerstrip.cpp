// The player strip: its two faces, counters, record lock, playback signals,
// slider, speed box and keyboard shortcuts; the tick source under it.

#include "editionscope.h"
#include "controlstestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Database/tableshortcutssetting.h"
#include "UI/Common/customcombobox.h"
#include "UI/VideoAnalyse/curveclock.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "UI/VideoAnalyse/videoanalysetimer.h"
#include "UI/VideoAnalyse/videoplayslider.h"

#include <QDateTime>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>

#include <memory>

namespace {

// The settings that the fixture saves and writes back. The saved values are matched to these names
// by position, and the restoring loop runs over five entries, so a new name has to be counted
// there as well.
const char *const kShortcutNames[] = {"shortcut_video_toolbar_stop", "shortcut_video_toolbar_start_pause",
                                      "shortcut_video_toolbar_pre_frame", "shortcut_video_toolbar_next_frame",
                                      "shortcut_video_toolbar_skip_frame"};

// Shows a strip under a clock that stands still until a test moves it. The shortcut settings
// outlive a test because they are stored in a table, so they are saved before and restored after
// each one.
class PlayerStripTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TableShortcutsSetting shortcuts;
        for (const char *name : kShortcutNames)
            m_savedShortcuts << shortcuts.getSettingValue(QLatin1String(name)).toString();
        m_now = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0, 0));
        // The lambda reads m_now at every call, so assigning to m_now is enough to move the clock.
        // It captures the fixture and must not stay installed once the fixture is gone.
        CurveClock::setSource([this]() { return m_now; });
        m_strip = std::make_unique<PlayerControlWidget>();
        m_strip->resize(960, 72);
        m_strip->show();
        // Clicks and shortcuts need a window that is really on the screen. If this fails, the test
        // body is skipped, but TearDown still runs and restores the settings.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_strip.get()));
    }

    void TearDown() override
    {
        // The strip goes first, while its clock source still exists. The source is removed after
        // it, and the settings are written back last, when no strip of this test is left.
        m_strip.reset();
        CurveClock::setSource(nullptr);
        TableShortcutsSetting shortcuts;
        for (int i = 0; i < 5; ++i)
            shortcuts.setSettingValue(QLatin1String(kShortcutNames[i]), m_savedShortcuts.at(i));
    }

    template <typename T = QWidget> T *w(const char *name) const { return need<T>(m_strip.get(), name); }
    // Formats the time value itself, so the result does not depend on the display format of the
    // edit.
    QString shown(const char *edit) const { return w<QTimeEdit>(edit)->time().toString(QStringLiteral("HH:mm:ss")); }
    // One tick of a counter at the given clock time (ms after 10:00:00).
    void tickAt(const char *timer, qint64 ms)
    {
        m_now = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0, 0)).addMSecs(ms);
        // Sends the signal in place of the timer. The slot runs with a chosen clock time, and
        // hours of counting take no waiting.
        emit w<VideoAnalyseTimer>(timer)->sglVideoAnalyseTimeout();
    }
    void openPlayback()
    {
        // The reset comes first because it puts the controls back to their initial state. Range
        // and enabling would be lost if they were set before it. The window must be active in the
        // end, as key presses and shortcuts depend on it.
        m_strip->resetControls(PlayerControlWidget::PlaybackFace);
        m_strip->setSliderRange(0, 100);
        m_strip->setPlaybackEnabled(true);
        m_strip->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_strip.get()));
    }

    QDateTime m_now;
    QStringList m_savedShortcuts;
    // Held by pointer so that TearDown can destroy it before the clock source is removed.
    std::unique_ptr<PlayerControlWidget> m_strip;
};

// A new strip shows the live face with nothing connected, so the buttons that need a device or a
// video are disabled and both counters are at zero.
TEST_F(PlayerStripTest, StartsOnTheLiveFaceDisconnected)
{
    EXPECT_EQ(m_strip->height(), 72);
    EXPECT_EQ(w<QStackedWidget>("videoControlWidget")->currentIndex(), 0);
    EXPECT_EQ(textOf(m_strip.get(), "labelDeviceStateR"), QStringLiteral("Not connected"));
    EXPECT_EQ(w<QLabel>("labelDeviceStateL")->styleSheet(), QStringLiteral("background-color:rgba(255,0,0,1)"));
    EXPECT_FALSE(w("btnRecordState")->isEnabled());
    EXPECT_FALSE(w("btnDisconnectDevice")->isEnabled());
    EXPECT_FALSE(w("btnPlayVideo")->isEnabled());
    EXPECT_EQ(shown("editConnectTime"), QStringLiteral("00:00:00"));
    EXPECT_EQ(shown("editRecordTime"), QStringLiteral("00:00:00"));
    CustomComboBox *speed = w<CustomComboBox>("boxQuickPlay");
    ASSERT_EQ(speed->count(), 4);
    EXPECT_EQ(speed->itemText(0), QStringLiteral("1X"));
    EXPECT_EQ(speed->itemText(3), QStringLiteral("2X"));
    EXPECT_EQ(w<QPushButton>("btnRecordState")->toolTip(), QStringLiteral("Start recording"));
    // isVisibleTo asks about the widget's own state relative to the strip, so the answer does not
    // depend on what hides the strip itself.
    EXPECT_EQ(w("horizontalLayout_22")->isVisibleTo(m_strip.get()), ConfigInfo::getVersionType() != 19);

    m_strip->setConnectedState(true);
    EXPECT_EQ(textOf(m_strip.get(), "labelDeviceStateR"), QStringLiteral("Connected"));
    EXPECT_EQ(w<QLabel>("labelDeviceStateR")->styleSheet(), QStringLiteral("color:rgba(255,255,255,1)"));
    m_strip->resetControls(PlayerControlWidget::PlaybackFace);
    // Changing the face is a full reset: the connection text set just before goes back to the
    // initial one.
    EXPECT_EQ(w<QStackedWidget>("videoControlWidget")->currentIndex(), 1);
    EXPECT_EQ(textOf(m_strip.get(), "labelDeviceStateR"), QStringLiteral("Not connected"));
}

// The counter adds the number of second boundaries passed since the last tick, not the rounded
// time between ticks. A late tick therefore catches up in one step, and the sum does not drift
// from the clock.
TEST_F(PlayerStripTest, CountersFollowTheWallClockInWholeSeconds)
{
    // The table is one sequence, each row building on the one before. At 43,207 s the counter
    // gains 43,207 - 7 = 43,200 s, twelve hours. At 86,398 s it gains 43,191 s more and reaches
    // 23:59:59. The clock then shows the next day, so the difference has to include the date.
    const struct
    {
        qint64 ms; // clock time of the tick, after 10:00:00.000
        const char *shown;
    } ticks[] = {
        {250, "00:00:01"},       // the first tick counts one second
        {1250, "00:00:02"},
        {3750, "00:00:04"},      // a 2.5 s stall: from second 1 to second 3, two boundaries
        {6250, "00:00:07"},      // 2.5 s again: from second 3 to second 6, three
        {6900, "00:00:07"},      // the same wall-clock second: nothing
        {7000, "00:00:08"},
        {43207000, "12:00:08"},  // twelve hours without a tick
        {86398000, "23:59:59"},  // past midnight of the clock
        {86399000, "00:00:00"},  // the counter wraps at 24 hours
        {86400000, "00:00:01"},
    };
    // Both counters follow the same rules, so one table serves for both. The member pointer
    // selects the method that starts and stops the counter under test.
    for (const char *counter : {"connect", "record"}) {
        SCOPED_TRACE(counter);
        const bool connect = counter[0] == 'c';
        const char *timer = connect ? "connectTimer" : "recordTimer";
        const char *edit = connect ? "editConnectTime" : "editRecordTime";
        const auto setRunning =
            connect ? &PlayerControlWidget::setConnectTimerRunning : &PlayerControlWidget::setRecordTimerRunning;
        (m_strip.get()->*setRunning)(true);
        for (const auto &t : ticks) {
            tickAt(timer, t.ms);
            EXPECT_EQ(shown(edit), QLatin1String(t.shown)) << t.ms;
        }
        if (connect) {
            // The accessor must agree with the edit. 00:00:01 is the last row of the table, after
            // the wrap.
            EXPECT_EQ(m_strip->connectTime(), QTime(0, 0, 1));
        }
        // Stopping zeroes it; the next start counts its first tick as one second again.
        (m_strip.get()->*setRunning)(false);
        EXPECT_EQ(shown(edit), QStringLiteral("00:00:00"));
        // The clock time is far before the last tick of the table. The result of one second shows
        // that stopping has forgotten that tick, as a difference between the two would be
        // negative.
        tickAt(timer, 500000);
        EXPECT_EQ(shown(edit), QStringLiteral("00:00:01"));
        m_strip->resetLiveControls();
        EXPECT_EQ(shown(edit), QStringLiteral("00:00:00"));
    }
}

TEST_F(PlayerStripTest, RestartKeepsTheTimeAndTheLastTick)
{
    m_strip->setConnectTimerRunning(true);
    // The first tick gives 1 and the second adds 4 for the seconds 0 to 4, which makes 5. Starting
    // a counter that already runs must keep this value, whereas stopping it sets it to zero.
    tickAt("connectTimer", 0);
    tickAt("connectTimer", 4000);
    EXPECT_EQ(m_strip->connectTime(), QTime(0, 0, 5));
    m_strip->setConnectTimerRunning(true);
    EXPECT_TRUE(w<VideoAnalyseTimer>("connectTimer")->isActive());
    EXPECT_EQ(shown("editConnectTime"), QStringLiteral("00:00:05"));
    tickAt("connectTimer", 5000); // one second after the last tick, not a first tick
    EXPECT_EQ(m_strip->connectTime(), QTime(0, 0, 6));
}

TEST_F(PlayerStripTest, CounterRunsOnItsOwnTimer)
{
    // Gives back the real clock and lets the strip's own timer do the ticking, so this also covers
    // the connection that the other tests use by hand.
    CurveClock::setSource(nullptr);
    m_strip->setConnectTimerRunning(true);
    // The 30 s are an upper limit for a slow machine. The wait ends as soon as the first second
    // has been counted.
    EXPECT_TRUE(QTest::qWaitFor([this]() { return m_strip->connectTime() >= QTime(0, 0, 1); }, 30000));
    m_strip->setConnectTimerRunning(false);
    EXPECT_FALSE(w<VideoAnalyseTimer>("connectTimer")->isActive());
}

TEST(VideoAnalyseTimerTest, TicksAndRestarts)
{
    VideoAnalyseTimer timer;
    QSignalSpy ticks(&timer, &VideoAnalyseTimer::sglVideoAnalyseTimeout);
    timer.setInterval(20);
    // Zero and negative intervals leave the last valid one in force, so a bad value cannot turn
    // the timer into a busy loop.
    timer.setInterval(0); // ignored
    timer.setInterval(-5);
    EXPECT_EQ(timer.interval(), 20);
    timer.start();
    timer.start(); // a restart, still one timer
    EXPECT_TRUE(ticks.wait(30000));
    // The second wait shows that the timer repeats and does not stop after one tick.
    EXPECT_TRUE(ticks.wait(30000));
    timer.stop();
    EXPECT_FALSE(timer.isActive());
    const int count = ticks.count();
    // 100 ms is five intervals, time enough for a tick that was still to come. The count is
    // compared as well, to show that none arrived after stop.
    EXPECT_FALSE(ticks.wait(100));
    EXPECT_EQ(ticks.count(), count);
}

// Starting and stopping a recording takes a moment, so each click on the record button disables
// the whole strip for a fixed time. This keeps a second click or a disconnection from coming in
// between.
TEST_F(PlayerStripTest, RecordButtonLocksTheStrip)
{
    m_strip->setConnectedState(true);
    m_strip->setRecordEnabled(true);
    m_strip->setDisconnectEnabled(true);
    QSignalSpy start(m_strip.get(), &PlayerControlWidget::sglStartRecording);
    QSignalSpy stop(m_strip.get(), &PlayerControlWidget::sglStopRecording);
    QSignalSpy disconnect(m_strip.get(), &PlayerControlWidget::sglDisconnectDevice);
    QPushButton *record = w<QPushButton>("btnRecordState");

    QElapsedTimer clock;
    // Started before the click, so the measured time can be longer than the lock but not shorter
    // because of the test.
    clock.start();
    clickOn(m_strip.get(), "btnRecordState");
    EXPECT_EQ(start.count(), 1);
    EXPECT_TRUE(record->isChecked());
    EXPECT_EQ(record->toolTip(), QStringLiteral("Stop recording"));
    EXPECT_FALSE(m_strip->isEnabled());
    clickOn(m_strip.get(), "btnRecordState"); // impossible while locked
    clickOn(m_strip.get(), "btnDisconnectDevice");
    EXPECT_EQ(stop.count(), 0);
    EXPECT_EQ(disconnect.count(), 0);
    // Waits until the strip is enabled again. The margin of 2 ms allows for the rounding of
    // timers.
    EXPECT_GE(msUntilEnabled(m_strip.get(), clock), PlayerControlWidget::kRecordLockMs - 2);

    m_strip->setRecordTimerRunning(true);
    // The same button now stops the recording: its checked state decides which of the two signals
    // is sent.
    clickOn(m_strip.get(), "btnRecordState");
    EXPECT_EQ(stop.count(), 1);
    EXPECT_FALSE(record->isChecked());
    EXPECT_EQ(record->toolTip(), QStringLiteral("Start recording"));
    // The clock has run on since the first click, so the length of the second lock cannot be read
    // from it. What counts here is that the strip is enabled again before the next click.
    ASSERT_GE(msUntilEnabled(m_strip.get(), clock), 0);
    clickOn(m_strip.get(), "btnDisconnectDevice");
    EXPECT_EQ(disconnect.count(), 1);

    // A refused start: the page unchecks the button; no signal.
    m_strip->setRecordingState(true);
    m_strip->setRecordingState(false);
    // setRecordingState changes the button in both directions without a signal. If it sent one, a
    // refused start would reach the page as a request to stop.
    EXPECT_FALSE(record->isChecked());
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(stop.count(), 1);
}

// The order of the cases matters for the play button. It is listed twice, and the first click
// sends play while the second, with the button checked, sends pause.
TEST_F(PlayerStripTest, PlaybackButtonsSendTheirSignals)
{
    openPlayback();
    const struct
    {
        const char *button;
        void (PlayerControlWidget::*signal)();
    } cases[] = {
        {"btnStopVideo", &PlayerControlWidget::sglStopRecordVideo},
        {"btnPreviousFrame", &PlayerControlWidget::sglLastRecordVideo},
        {"btnPlayVideo", &PlayerControlWidget::sglPlayRecordVideo},
        {"btnPlayVideo", &PlayerControlWidget::sglPauseRecordVideo},
        {"btnNextFrame", &PlayerControlWidget::sglNextRecordVideo},
    };
    for (const auto &c : cases) {
        // A new spy for each case counts the clicks of that case alone, so exactly one signal is
        // expected each time.
        QSignalSpy spy(m_strip.get(), c.signal);
        clickOn(m_strip.get(), c.button);
        EXPECT_EQ(spy.count(), 1) << c.button;
    }
    // Play then pause: the tooltip tells what the next click does.
    QPushButton *play = w<QPushButton>("btnPlayVideo");
    EXPECT_FALSE(play->isChecked());
    EXPECT_EQ(play->toolTip(), QStringLiteral("Play(Space)"));
    clickOn(m_strip.get(), "btnPlayVideo");
    EXPECT_EQ(play->toolTip(), QStringLiteral("Time out(Space)"));
    // The page can set the state without a click, for instance at the end of a video, and the
    // tooltip has to follow then too.
    m_strip->setPlayingState(false);
    EXPECT_EQ(play->toolTip(), QStringLiteral("Play(Space)"));
}

TEST_F(PlayerStripTest, JumpSendsTheTimeInSeconds)
{
    openPlayback();
    QTimeEdit *jump = w<QTimeEdit>("editJumpTime");
    jump->setFocus();
    // Typing begins in the hour section. Two digits fill a section, so six digits set the whole
    // time without a separator.
    jump->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(jump, QStringLiteral("010203")); // each full section moves on to the next
    EXPECT_EQ(jump->time(), QTime(1, 2, 3));
    QSignalSpy seek(m_strip.get(), &PlayerControlWidget::sglSeekRecordByTime);
    clickOn(m_strip.get(), "btnJumpTime");
    ASSERT_EQ(seek.count(), 1);
    // The signal carries whole seconds: 1 * 3600 + 2 * 60 + 3 = 3723.
    EXPECT_EQ(seek.at(0).at(0).toInt(), 3723);
}

TEST_F(PlayerStripTest, SliderReportsOnlyPresses)
{
    openPlayback();
    VideoPlaySlider *slider = w<VideoPlaySlider>("sliderPlayTime");
    // At this width one pixel is at most half a step of the range 0 to 100. The tolerance in the
    // middle and the limit near the left edge below rely on that.
    ASSERT_GE(slider->width(), 200);
    QSignalSpy seek(m_strip.get(), &PlayerControlWidget::sglSeekRecordByPos);
    const int y = slider->height() / 2;
    // The last pixel must give the maximum and the first one zero, otherwise the end or the start
    // of a video could not be reached by a click.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 1, y));
    ASSERT_EQ(seek.count(), 1);
    EXPECT_EQ(seek.at(0).at(0).toInt(), 100);
    EXPECT_EQ(slider->value(), 100);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, y));
    EXPECT_EQ(seek.at(1).at(0).toInt(), 0);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, y));
    EXPECT_NEAR(seek.at(2).at(0).toInt(), 50, 1);
    // Dragging does not move the handle.
    const int before = slider->value();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
    QTest::mouseMove(slider, QPoint(slider->width() - 10, y));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 10, y));
    // The press alone moves the handle, from about 50 to the value under pixel 10, which is 5 or
    // less at the required width. The long way to the right that follows must not change it.
    EXPECT_NE(slider->value(), before);
    EXPECT_LE(slider->value(), 5);
    // The page's own moves report nothing.
    seek.clear();
    // The range is set before the value. With the old range a slider would limit 700 to 100.
    m_strip->setSliderRange(0, 1000);
    m_strip->setSliderValue(700);
    EXPECT_EQ(slider->value(), 700);
    m_strip->setPlayTime(QTime(0, 1, 10));
    m_strip->setTotalTime(QTime(0, 1, 40));
    EXPECT_EQ(m_strip->playTime(), QTime(0, 1, 10));
    EXPECT_EQ(shown("editTotalTime"), QStringLiteral("00:01:40"));
    // None of these setters may report a seek. The page calls them while a video plays, and a
    // report would send the playback back to where it already is.
    EXPECT_EQ(seek.count(), 0);
}

TEST_F(PlayerStripTest, SpeedBoxAndItsReset)
{
    openPlayback();
    CustomComboBox *speed = w<CustomComboBox>("boxQuickPlay");
    QSignalSpy spy(m_strip.get(), &PlayerControlWidget::sglPlaySpeedChanged);
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_Down);
    QTest::keyClick(speed, Qt::Key_Down);
    ASSERT_EQ(speed->currentIndex(), 2);
    // Each step of the box reports, and the signal carries the index of the entry, not the speed.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 2);

    spy.clear();
    // The reset reports index 0 so that the player returns to normal speed together with the box.
    // Without a change of the index there is nothing to tell, and the next two calls stay silent.
    m_strip->resetPlayState(); // back to 1X reports the change
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
    m_strip->resetPlayState(); // already 1X: nothing
    m_strip->resetPlaybackControls();
    EXPECT_EQ(spy.count(), 1);

    // The box has to be enabled to take the key. The signal of that key is cleared afterwards, so
    // the one that remains comes from resetPlaybackControls.
    m_strip->setPlaybackEnabled(true);
    QTest::keyClick(speed, Qt::Key_Down);
    spy.clear();
    m_strip->resetPlaybackControls();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
}

TEST_F(PlayerStripTest, EnablingPlaybackAndStepControls)
{
    openPlayback();
    const char *const steps[] = {"btnPreviousFrame", "btnNextFrame", "editJumpTime", "btnJumpTime",
                                 "boxQuickPlay", "sliderPlayTime"};
    // The step controls are a group of their own: stop and play stay usable while it is off.
    // setPlaybackEnabled covers both, so it also turns off the slider.
    m_strip->setStepControlsEnabled(false);
    for (const char *name : steps)
        EXPECT_FALSE(w(name)->isEnabled()) << name;
    EXPECT_TRUE(w("btnStopVideo")->isEnabled());
    EXPECT_TRUE(w("btnPlayVideo")->isEnabled());
    m_strip->setStepControlsEnabled(true);
    for (const char *name : steps)
        EXPECT_TRUE(w(name)->isEnabled()) << name;
    m_strip->setPlaybackEnabled(false);
    EXPECT_FALSE(w("btnStopVideo")->isEnabled());
    EXPECT_FALSE(w("btnPlayVideo")->isEnabled());
    EXPECT_FALSE(w("sliderPlayTime")->isEnabled());
}

// The tooltip has two parts, the text of the action and the current key in brackets. Both must
// follow a change of the shortcut, or the tooltip would advertise a key that does nothing.
TEST_F(PlayerStripTest, ShortcutTooltipsWithAndWithoutAKey)
{
    EXPECT_EQ(w<QPushButton>("btnStopVideo")->toolTip(), QStringLiteral("Stop recording(Ctrl+W)"));
    EXPECT_EQ(w<QPushButton>("btnPreviousFrame")->toolTip(), QStringLiteral("Previous frame(Left)"));
    EXPECT_EQ(w<QPushButton>("btnNextFrame")->toolTip(), QStringLiteral("Next frame(Right)"));
    EXPECT_EQ(w<QPushButton>("btnJumpTime")->toolTip(), QStringLiteral("Frame jump(Enter)"));

    const struct
    {
        void (GlobalAttribute::*signal)(QString);
        const char *button;
        const char *text;
    } cases[] = {
        {&GlobalAttribute::sglUpdateShortcutVideoStop, "btnStopVideo", "Stop recording"},
        {&GlobalAttribute::sglUpdateShortcutVideoStartOrPause, "btnPlayVideo", "Play"},
        {&GlobalAttribute::sglUpdateShortcutVideoPreFrame, "btnPreviousFrame", "Previous frame"},
        {&GlobalAttribute::sglUpdateShortcutVideoNextFrame, "btnNextFrame", "Next frame"},
        {&GlobalAttribute::sglUpdateShortcutVideoSkipFrame, "btnJumpTime", "Frame jump"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        QPushButton *button = w<QPushButton>(c.button);
        fromWorker([&]() { emit(GlobalAttribute::instance()->*c.signal)(QStringLiteral("Ctrl+F7")); });
        // Tooltip and real shortcut are checked separately, since each is set on its own. Without
        // a key the brackets disappear together with it.
        EXPECT_EQ(button->toolTip(), QLatin1String(c.text) + QStringLiteral("(Ctrl+F7)"));
        EXPECT_EQ(button->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F7));
        fromWorker([&]() { emit(GlobalAttribute::instance()->*c.signal)(QString()); });
        EXPECT_EQ(button->toolTip(), QLatin1String(c.text));
        EXPECT_TRUE(button->shortcut().isEmpty());
    }
}

// Covers what happens to the keys when shortcuts are switched off, changed one at a time and
// switched on again.
TEST_F(PlayerStripTest, ShortcutsOffAndOn)
{
    openPlayback();
    QSignalSpy stop(m_strip.get(), &PlayerControlWidget::sglStopRecordVideo);
    QSignalSpy next(m_strip.get(), &PlayerControlWidget::sglNextRecordVideo);
    QPushButton *stopButton = w<QPushButton>("btnStopVideo");
    QPushButton *nextButton = w<QPushButton>("btnNextFrame");
    // A shortcut presses its button at once and clicks it a moment later.
    const auto press = [this](QPushButton *button, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Reading isDown right after the key tells whether the shortcut was accepted. The click
        // follows later and has to be awaited through the signal.
        QTest::keyClick(m_strip.get(), key, modifiers);
        return button->isDown();
    };
    // Waits for an exact total, which grows through the whole test as the spies are never cleared.
    const auto clicked = [](QSignalSpy &spy, int count) {
        return QTest::qWaitFor([&]() { return spy.count() == count; }, 30000);
    };

    EXPECT_TRUE(press(stopButton, Qt::Key_W, Qt::ControlModifier));
    EXPECT_TRUE(clicked(stop, 1));
    EXPECT_TRUE(press(nextButton, Qt::Key_Right, Qt::NoModifier));
    EXPECT_TRUE(clicked(next, 1));

    fromWorker([]() { emit GlobalAttribute::instance()->sglUpdateShortcutEnable(false); });
    // Switching off takes the shortcuts away from the buttons, so the key finds no button to
    // press.
    EXPECT_FALSE(press(stopButton, Qt::Key_W, Qt::ControlModifier));
    EXPECT_FALSE(press(nextButton, Qt::Key_Right, Qt::NoModifier));
    EXPECT_TRUE(stopButton->shortcut().isEmpty());

    // A shortcut slot acts even while shortcuts are off.
    fromWorker([]() { emit GlobalAttribute::instance()->sglUpdateShortcutVideoNextFrame(QStringLiteral("N")); });
    EXPECT_TRUE(press(nextButton, Qt::Key_N, Qt::NoModifier));
    EXPECT_TRUE(clicked(next, 2));

    // On again: the keys come from the settings table.
    TableShortcutsSetting().setSettingValue(QStringLiteral("shortcut_video_toolbar_stop"), QStringLiteral("Ctrl+E"));
    fromWorker([]() { emit GlobalAttribute::instance()->sglUpdateShortcutEnable(true); });
    // The old key is dead and the new one from the table works. The same holds for the next-frame
    // button: the N set by signal was never stored, so Right is its key again.
    EXPECT_FALSE(press(stopButton, Qt::Key_W, Qt::ControlModifier));
    EXPECT_TRUE(press(stopButton, Qt::Key_E, Qt::ControlModifier));
    EXPECT_TRUE(clicked(stop, 2));
    EXPECT_TRUE(press(nextButton, Qt::Key_Right, Qt::NoModifier));
    EXPECT_TRUE(clicked(next, 3));
    // Clicks come with a delay, so the total is checked once more at the end. A late click from
    // one of the refused Ctrl+W presses would show here.
    EXPECT_EQ(stop.count(), 2);
}

TEST_F(PlayerStripTest, DeviceNamesByEdition)
{
    // The name depends on edition and code together. 384*288-D has a name of its own in editions 1
    // and 19 but falls back to the general one in 6, 10 and 16, as does a code that edition 1 does
    // not know.
    const struct
    {
        int edition;
        const char *code;
        const char *name;
    } cases[] = {
        {1, "384*288-D", "VX412"},  {1, "MZ7-336", "MZ7"},     {1, "no-such-code", "Camera"},
        {19, "384*288-D", "VX412"}, {6, "384*288-D", "Camera"}, {2, "MZ7-336", "Camera"},
        {20, "VX412", "Camera"},    {10, "HU132V", "VEXO 81N"}, {10, "384*288-D", "Camera"},
        {16, "120*90-U", "HU132NH"}, {16, "384*288-D", "Camera"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PlayerControlWidget::deviceNameFor(c.edition, QLatin1String(c.code)), QLatin1String(c.name))
            << c.edition << " " << c.code;

    // The label must use the same lookup with the edition in force. The expected value is
    // computed, so the test holds in whatever edition it is built for.
    m_strip->setDeviceName(QStringLiteral("384*288-D"));
    EXPECT_EQ(textOf(m_strip.get(), "labelDeviceNameR"),
              PlayerControlWidget::deviceNameFor(ConfigInfo::getVersionType(), QStringLiteral("384*288-D")));
    EXPECT_FALSE(textOf(m_strip.get(), "labelDeviceNameR").isEmpty());
    // An empty name clears the label. The general name is for an unknown code, not for the absence
    // of a device.
    m_strip->setDeviceName(QString());
    EXPECT_TRUE(textOf(m_strip.get(), "labelDeviceNameR").isEmpty());

    // A strip made in each edition: the name it shows, and no device box in edition 19.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition << " " << c.code);
        // Declared before the strip because the strip reads the edition while it is built. Being
        // destroyed in reverse order, the strip is also gone before the edition changes back.
        EditionScope edition(c.edition);
        PlayerControlWidget strip;
        strip.setDeviceName(QLatin1String(c.code));
        EXPECT_EQ(textOf(&strip, "labelDeviceNameR"), QLatin1String(c.name));
        EXPECT_EQ(child<QWidget>(&strip, "horizontalLayout_22")->isVisibleTo(&strip), c.edition != 19);
    }
}

TEST_F(PlayerStripTest, RendersBothFaces)
{
    m_strip->setConnectedState(true);
    m_strip->setDeviceName(QStringLiteral("MZ7-336"));
    m_strip->setRecordEnabled(true);
    m_strip->setDisconnectEnabled(true);
    m_strip->setRecordingState(true);
    m_strip->setConnectTimerRunning(true);
    tickAt("connectTimer", 0);
    // The first tick counts 1 and this one adds 754, so the picture shows 00:12:35. The record
    // counter gets 1 plus 42 and shows 00:00:43.
    tickAt("connectTimer", 754000);
    m_strip->setRecordTimerRunning(true);
    tickAt("recordTimer", 754000);
    tickAt("recordTimer", 796000);
    // The pictures are saved for looking at and are not compared with anything.
    saveArtefact(m_strip.get(), QStringLiteral("playerstrip-live.png"));

    m_strip->resetControls(PlayerControlWidget::PlaybackFace);
    m_strip->setSliderRange(0, 1000);
    m_strip->setTotalTime(QTime(0, 3, 20));
    m_strip->setPlayingState(true);
    m_strip->setPlaybackEnabled(true);
    // The position fits the times in the picture: 350 of 1000 is the same 35 percent as 1:10 of
    // 3:20, which is 70 of 200 seconds.
    m_strip->setSliderValue(350);
    m_strip->setPlayTime(QTime(0, 1, 10));
    saveArtefact(m_strip.get(), QStringLiteral("playerstrip-playback.png"));
}

} // namespace
