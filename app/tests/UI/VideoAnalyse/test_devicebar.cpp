// The device control bar and the video attribute panel around it.

#include "controlstestsupport.h"

#include "Common/Core/translator.h"
#include "Common/ImageFiles/infraredimagerecords.h"
#include "UI/AnalysePanels/infraredparambar.h"
#include "UI/VideoAnalyse/devicecontrolbar.h"
#include "UI/VideoAnalyse/videoattribute.h"

#include <QCoreApplication>
#include <QPushButton>

#include <memory>

namespace {

// Object names of the buttons in the two mode sets. GroupsFollowTheModel expects one whole set or
// the other to be shown, so a new mode button belongs in the matching list.
const char *const kImageModes[] = {"btnIRMode", "btnVLMode", "btnPIPMode", "btnMIFMode"};
const char *const kSceneModes[] = {"btnFProtectMode", "btnBWhiteMode", "btnFSceneMode",
                                   "btnSRescueMode",  "btnTDetecMode", "btnStandMode"};

// Gives each test a bar of its own. The bar is shown and exposed before the test body starts,
// since the tests send real mouse events and ask isVisible(), which is false for children of a
// hidden window.
class DeviceBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bar = std::make_unique<DeviceControlBar>();
        m_bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_bar.get()));
    }

    // isVisibleTo() ignores whether the bar itself is shown but does count the parents in between:
    // a button inside a hidden modeWidget is reported as not shown even if it was never hidden
    // itself.
    bool shown(const char *name) const { return need<QWidget>(m_bar.get(), name)->isVisibleTo(m_bar.get()); }

    std::unique_ptr<DeviceControlBar> m_bar;
};

// Before a model is known the bar offers shutter, scene and focus but no modes, the same layout
// that GroupsFollowTheModel expects for a model in no list.
TEST_F(DeviceBarTest, StartsWithEveryGroupButTheModes)
{
    EXPECT_TRUE(shown("btnDCDShutter"));
    EXPECT_TRUE(shown("btnDCDScene"));
    EXPECT_TRUE(shown("foucsWidget"));
    EXPECT_FALSE(shown("modeWidget"));
    EXPECT_TRUE(shown("frameDCBFunc"));
    EXPECT_FALSE(need<QPushButton>(m_bar.get(), "btnDCBMin")->isChecked());
    EXPECT_TRUE(m_bar->isEnabled());
    EXPECT_TRUE(m_bar->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(need<QPushButton>(m_bar.get(), "btnIRMode")->text(), QStringLiteral("IR"));
    EXPECT_EQ(textOf(m_bar.get(), "labelDCBTitle"), QStringLiteral("Equipment control"));
    // Elided buttons carry the full text as tooltip.
    EXPECT_EQ(need<QPushButton>(m_bar.get(), "btnAutoFocus")->toolTip(), QStringLiteral("Auto focus"));
}

// The model name is matched by its beginning and with regard to case, and it decides three things
// independently: the focus group, the scene button and which mode set, if any, is shown. A name
// that matches nothing keeps focus and scene and gets no modes.
TEST_F(DeviceBarTest, GroupsFollowTheModel)
{
    // None means that modeWidget as a whole is hidden; Image and Scene name the set expected
    // inside it.
    enum Modes { None, Image, Scene };
    const struct
    {
        const char *model;
        bool focus;
        bool scene;
        Modes modes;
    } cases[] = {
        {"MZ7-336", true, false, Image},
        {"MZ7", true, false, Image},
        {"MZ7Q-918", true, false, Image},   // any name beginning with MZ7
        {"KAY423-Z", false, false, Scene},
        {"QN-YR767-Z", false, false, Scene},
        {"OWa268G", false, false, None},    // only the shutter
        {"KAW663", true, false, None},
        {"SV1296-Z", true, false, None},
        {"VX412", true, true, None},        // not in any list
        {"", true, true, None},
        {"XMZ7", true, true, None},         // contains a code but does not begin with it
        {"mz7-336", true, true, None},      // case counts
        {"EL396EA", true, false, Image},
        {"MZ7-336", true, false, Image},    // back from the others: every group set both ways
    };
    // Each case after a model with scene modes, so that every visibility is set anew.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        m_bar->updateDeviceControls(QStringLiteral("KAY423"));
        m_bar->updateDeviceControls(QLatin1String(c.model));
        EXPECT_TRUE(shown("btnDCDShutter"));
        EXPECT_EQ(shown("foucsWidget"), c.focus);
        EXPECT_EQ(shown("btnDCDScene"), c.scene);
        EXPECT_EQ(shown("modeWidget"), c.modes != None);
        // With modeWidget hidden its contents are hidden too, so there is no set left to tell
        // apart.
        if (c.modes == None)
            continue;
        EXPECT_TRUE(shown("labelStreamMode"));
        EXPECT_TRUE(shown("labelCurrectMode"));
        // Both lists are checked for each model, so a button left over from the KAY423 layout
        // would be found as well as a missing one.
        for (const char *name : kImageModes)
            EXPECT_EQ(shown(name), c.modes == Image) << name;
        for (const char *name : kSceneModes)
            EXPECT_EQ(shown(name), c.modes == Scene) << name;
    }
}

// Modes 0 to 3 set the label; another number leaves the text as it was. The order of the cases
// matters: 7, -1 and 4 follow 3 and must still read MIF, and the closing 1 shows that the label
// can change after them.
TEST_F(DeviceBarTest, CurrentStreamModeTakesOnlyTheFourImageModes)
{
    QLabel *label = need<QLabel>(m_bar.get(), "labelCurrectMode");
    EXPECT_TRUE(label->text().isEmpty());
    const struct
    {
        int mode;
        const char *shown;
    } cases[] = {{0, "IR"}, {1, "VL"}, {2, "PIP"}, {3, "MIF"}, {7, "MIF"}, {-1, "MIF"}, {4, "MIF"}, {1, "VL"}};
    for (const auto &c : cases) {
        m_bar->setCurrentStreamMode(c.mode);
        EXPECT_EQ(label->text(), QLatin1String(c.shown)) << c.mode;
    }
}

// A mode button emits its signal once per click and leaves the bar enabled, unlike compensation
// and focus. The model comes first in each case because it decides which of the two button sets
// can be clicked.
TEST_F(DeviceBarTest, ModeButtonsEmitAtOnceWithoutLock)
{
    const struct
    {
        const char *model;
        const char *button;
        void (DeviceControlBar::*signal)();
    } cases[] = {
        {"MZ7-336", "btnIRMode", &DeviceControlBar::sglSetIRMode},
        {"MZ7-336", "btnVLMode", &DeviceControlBar::sglSetVLMode},
        {"MZ7-336", "btnPIPMode", &DeviceControlBar::sglSetPIPMode},
        {"MZ7-336", "btnMIFMode", &DeviceControlBar::sglSetMIFMode},
        {"KAY423", "btnFProtectMode", &DeviceControlBar::sglSetFProtectMode},
        {"KAY423", "btnBWhiteMode", &DeviceControlBar::sglSetBWhiteMode},
        {"KAY423", "btnFSceneMode", &DeviceControlBar::sglSetFSceneMode},
        {"KAY423", "btnSRescueMode", &DeviceControlBar::sglSetSRecuseMode},
        {"KAY423", "btnTDetecMode", &DeviceControlBar::sglSetTDetecMode},
        {"KAY423", "btnStandMode", &DeviceControlBar::sglSetStandMode},
    };
    // Spans all the cases: no mode click may stop an auto focus as a side effect.
    QSignalSpy autoStop(m_bar.get(), &DeviceControlBar::sglDeviceAutoFucusStop);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        m_bar->updateDeviceControls(QLatin1String(c.model));
        // Created after the model change, so it counts what the click causes and nothing from the
        // change of layout.
        QSignalSpy spy(m_bar.get(), c.signal);
        clickOn(m_bar.get(), c.button);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_TRUE(m_bar->isEnabled());
    }
    EXPECT_EQ(autoStop.count(), 0);
}

// A click emits its signal at once and then disables the whole bar for a time: 1500 ms for either
// compensation, 1800 ms for auto focus. Each case waits until the bar is enabled again, without
// which the next case's click would be lost on a disabled bar.
TEST_F(DeviceBarTest, CompensationAndAutoFocusLockTheWholeBar)
{
    const struct
    {
        const char *button;
        void (DeviceControlBar::*signal)();
        // The least time the bar must stay disabled, in milliseconds.
        int lockMs;
    } cases[] = {
        {"btnDCDShutter", &DeviceControlBar::sglDeviceShutterCompensate, 1500},
        {"btnDCDScene", &DeviceControlBar::sglDeviceSceneCompensate, 1500},
        {"btnAutoFocus", &DeviceControlBar::sglDeviceAutoFucusStart, 1800},
    };
    m_bar->updateDeviceControls(QStringLiteral("MZ7-336"));
    m_bar->show();
    // Scene compensation is hidden for MZ7 models; an unknown model shows it.
    m_bar->updateDeviceControls(QStringLiteral("VX412"));
    // Kept over all the cases, because the shutter button is also the one clicked during each
    // lock.
    QSignalSpy shutter(m_bar.get(), &DeviceControlBar::sglDeviceShutterCompensate);
    QSignalSpy autoStop(m_bar.get(), &DeviceControlBar::sglDeviceAutoFucusStop);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        QSignalSpy spy(m_bar.get(), c.signal);
        // The count so far, since this spy is not reset between cases.
        const int shutterBefore = shutter.count();
        QElapsedTimer clock;
        // Started before the click, so the measured time covers the whole lock.
        clock.start();
        clickOn(m_bar.get(), c.button);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_FALSE(m_bar->isEnabled());
        // While locked nothing else starts, the minimise button included.
        clickOn(m_bar.get(), "btnDCDShutter");
        clickOn(m_bar.get(), "btnDCBMin");
        // The comparison adds 1 when the case is the shutter itself, for its own first click, and
        // 0 otherwise. The click made during the lock must add nothing in either case.
        EXPECT_EQ(shutter.count(), shutterBefore + (c.signal == &DeviceControlBar::sglDeviceShutterCompensate));
        // The body still being visible shows that the minimise click had no effect.
        EXPECT_TRUE(need<QWidget>(m_bar.get(), "frameDCBFunc")->isVisible());
        const qint64 locked = msUntilEnabled(m_bar.get(), clock);
        // Two milliseconds of slack for timer granularity. Only the lower bound is checked, so a
        // slow machine does not fail the test.
        EXPECT_GE(locked, c.lockMs - 2);
        // Counted again after the lock: enabling the bar must not repeat the signal.
        EXPECT_EQ(spy.count(), 1);
    }
    EXPECT_EQ(autoStop.count(), 0); // auto focus has no stop of its own
}

// Near and far focus differ from auto focus: pressing starts the motion, releasing stops it, and
// the lock of 300 ms begins at the release. Locking at the press would disable the button while it
// is still held.
TEST_F(DeviceBarTest, NearAndFarFocusRunFromPressToRelease)
{
    const struct
    {
        const char *button;
        void (DeviceControlBar::*start)();
        void (DeviceControlBar::*stop)();
    } cases[] = {
        {"btnNearFocus", &DeviceControlBar::sglDeviceNearFucusStart, &DeviceControlBar::sglDeviceNearFucusStop},
        {"btnFarFocus", &DeviceControlBar::sglDeviceFarFucusStart, &DeviceControlBar::sglDeviceFarFucusStop},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // 1 stands for start and 2 for stop, so one list shows both the order and any repeat.
        QList<int> order;
        QMetaObject::Connection a = QObject::connect(m_bar.get(), c.start, [&] { order << 1; });
        QMetaObject::Connection b = QObject::connect(m_bar.get(), c.stop, [&] { order << 2; });
        QPushButton *button = need<QPushButton>(m_bar.get(), c.button);
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(order, QList<int>({1}));
        EXPECT_TRUE(m_bar->isEnabled()); // focusing runs as long as the button is held
        QElapsedTimer clock;
        clock.start();
        // The clock starts just before the release, because the lock runs from there and not from
        // the press.
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(order, QList<int>({1, 2}));
        EXPECT_FALSE(m_bar->isEnabled());
        EXPECT_GE(msUntilEnabled(m_bar.get(), clock), 300 - 2);
        // The lambdas refer to order, which ends with this pass of the loop, while the bar lives
        // on. Left connected, a later signal would write to a list that no longer exists.
        QObject::disconnect(a);
        QObject::disconnect(b);
    }
}

// The button is checkable and its checked state means collapsed, so it has to change together with
// the body in both directions.
TEST_F(DeviceBarTest, MinimiseButtonCollapsesAndRestoresTheBody)
{
    QWidget *body = need<QWidget>(m_bar.get(), "frameDCBFunc");
    QPushButton *minimise = need<QPushButton>(m_bar.get(), "btnDCBMin");
    clickOn(m_bar.get(), "btnDCBMin");
    EXPECT_FALSE(body->isVisible());
    EXPECT_TRUE(minimise->isChecked());
    clickOn(m_bar.get(), "btnDCBMin");
    EXPECT_TRUE(body->isVisible());
    EXPECT_FALSE(minimise->isChecked());
}

// The bar is destroyed while its lock is still running. Passing means getting through the wait
// without a crash; there is no other result to check, hence SUCCEED().
TEST_F(DeviceBarTest, LockEndsQuietlyWhenTheBarGoesFirst)
{
    clickOn(m_bar.get(), "btnDCDShutter");
    m_bar.reset();
    // The pending re-enable belonged to the bar and went with it: its time must pass to show
    // that nothing fires then.
    QTest::qWait(DeviceControlBar::kCompensateLockMs + 200);
    SUCCEED();
}

// One model for each layout: image modes, scene modes, and the shutter alone. The size is set to
// the same value each time so that the pictures can be compared.
TEST_F(DeviceBarTest, RendersThreeModels)
{
    const char *const models[] = {"MZ7-336", "KAY423-Z", "OWa268G"};
    for (const char *model : models) {
        m_bar->updateDeviceControls(QLatin1String(model));
        m_bar->setCurrentStreamMode(0);
        m_bar->resize(253, 448);
        saveArtefact(m_bar.get(), QStringLiteral("devicebar-%1.png").arg(QLatin1String(model)));
    }
}

// --- The attribute panel ---

class VideoAttributeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_panel = std::make_unique<VideoAttribute>();
        m_panel->resize(244, 900);
        m_panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel.get()));
    }

    // The bar inside the panel. Its signals are emitted directly by the relay test, and its groups
    // and label are read to see what reached it.
    DeviceControlBar *bar() const { return need<DeviceControlBar>(m_panel.get(), "deviceControlBar"); }
    InfraredParamBar *paramBar() const { return need<InfraredParamBar>(m_panel.get(), "infraredParamBar"); }

    std::unique_ptr<VideoAttribute> m_panel;
};

// The width is checked after showing: a layout whose minimum was wider than 244 would have
// stretched the window beyond the size asked for in SetUp().
TEST_F(VideoAttributeTest, FormAndTitle)
{
    EXPECT_EQ(m_panel->width(), 244);
    EXPECT_EQ(textOf(m_panel.get(), "attributeTitleText"), QStringLiteral("Video attributes"));
    for (const char *name : {"deviceControlBar", "infraredParamBar", "measureParamBar", "imageParamBar"})
        EXPECT_TRUE(need<QWidget>(m_panel.get(), name)->isVisible()) << name;
    // Hides and shows the device bar while the panel itself stays up, in both directions because
    // the bar starts visible.
    m_panel->setDeviceControlVisible(false);
    EXPECT_FALSE(bar()->isVisible());
    m_panel->setDeviceControlVisible(true);
    EXPECT_TRUE(bar()->isVisible());
}

// The sources are emitted one after the other and the panel's own signals are written to a single
// list. Comparing the whole list finds a relay that is missing, doubled or wired to the wrong
// signal, which separate checks for arrival could miss.
TEST_F(VideoAttributeTest, RelaysEverySignalInTableOrder)
{
    QStringList heard;
    // Takes a signal with whatever arguments it has and notes its name alone; the values of the
    // two signals that carry one are checked through the spies below.
    const auto listen = [&](auto signal, const char *name) {
        QObject::connect(m_panel.get(), signal, m_panel.get(), [&heard, name](auto...) { heard << name; });
    };
    listen(&VideoAttribute::sglClickHideButton, "hide");
    listen(&VideoAttribute::sglVideoEmissChanged, "emiss");
    listen(&VideoAttribute::sglVideoDistanceChanged, "distance");
    listen(&VideoAttribute::sglDeviceSceneCompensate, "scene");
    listen(&VideoAttribute::sglDeviceShutterCompensate, "shutter");
    listen(&VideoAttribute::sglDeviceAutoFucusStart, "autoStart");
    listen(&VideoAttribute::sglDeviceAutoFucusStop, "autoStop");
    listen(&VideoAttribute::sglDeviceNearFucusStart, "nearStart");
    listen(&VideoAttribute::sglDeviceNearFucusStop, "nearStop");
    listen(&VideoAttribute::sglDeviceFarFucusStart, "farStart");
    listen(&VideoAttribute::sglDeviceFarFucusStop, "farStop");
    listen(&VideoAttribute::sglSetIRMode, "IR");
    listen(&VideoAttribute::sglSetVLMode, "VL");
    listen(&VideoAttribute::sglSetPIPMode, "PIP");
    listen(&VideoAttribute::sglSetMIFMode, "MIF");
    listen(&VideoAttribute::sglSetFProtectMode, "fireProtect");
    listen(&VideoAttribute::sglSetBWhiteMode, "blackWhite");
    listen(&VideoAttribute::sglSetFSceneMode, "fireScene");
    listen(&VideoAttribute::sglSetSRecuseMode, "searchRescue");
    listen(&VideoAttribute::sglSetTDetecMode, "thermalDetection");
    listen(&VideoAttribute::sglSetStandMode, "standard");

    QSignalSpy emiss(m_panel.get(), &VideoAttribute::sglVideoEmissChanged);
    QSignalSpy distance(m_panel.get(), &VideoAttribute::sglVideoDistanceChanged);
    clickOn(m_panel.get(), "btnRightHide");
    // Two different values, so that a swap of emissivity and distance would show.
    emit paramBar()->sglVideoEmissChanged(95);
    emit paramBar()->sglVideoDistanceChanged(25);
    // The signals are emitted straight from the bar instead of by clicks: a click on the shutter
    // would disable the bar for 1500 ms and block the ones after it, and auto focus stop is not
    // emitted by its button at all.
    DeviceControlBar *b = bar();
    emit b->sglDeviceSceneCompensate();
    emit b->sglDeviceShutterCompensate();
    emit b->sglDeviceAutoFucusStart();
    emit b->sglDeviceAutoFucusStop();
    emit b->sglDeviceNearFucusStart();
    emit b->sglDeviceNearFucusStop();
    emit b->sglDeviceFarFucusStart();
    emit b->sglDeviceFarFucusStop();
    emit b->sglSetIRMode();
    emit b->sglSetVLMode();
    emit b->sglSetPIPMode();
    emit b->sglSetMIFMode();
    emit b->sglSetFProtectMode();
    emit b->sglSetBWhiteMode();
    emit b->sglSetFSceneMode();
    emit b->sglSetSRecuseMode();
    emit b->sglSetTDetecMode();
    emit b->sglSetStandMode();
    // Has to follow the order of the emits above, not that of the connections; the two happen to
    // agree here.
    EXPECT_EQ(heard, QStringList({"hide", "emiss", "distance", "scene", "shutter", "autoStart", "autoStop",
                                  "nearStart", "nearStop", "farStart", "farStop", "IR", "VL", "PIP", "MIF",
                                  "fireProtect", "blackWhite", "fireScene", "searchRescue", "thermalDetection",
                                  "standard"}));
    ASSERT_EQ(emiss.count(), 1);
    EXPECT_EQ(emiss.at(0).at(0).toInt(), 95);
    ASSERT_EQ(distance.count(), 1);
    EXPECT_EQ(distance.at(0).at(0).toInt(), 25);
    // The hide button only reports; the page hides the panel.
    EXPECT_TRUE(m_panel->isVisible());

    // A real click on the bar arrives through the panel.
    heard.clear();
    // Kept for last because it locks the bar. It shows that the relay also works from a button
    // press, and that one click gives one signal.
    clickOn(b, "btnDCDShutter");
    EXPECT_EQ(heard, QStringList({"shutter"}));
}

// Each setter of the panel is followed to the place where its values end up. The six numbers all
// differ, so two arguments in the wrong order would put a visible wrong value into a field.
TEST_F(VideoAttributeTest, HandsTheBarsTheirRecords)
{
    m_panel->setInfraredParam(QStringLiteral("MZ7-336"), 35, 95, 60, 253, 221, 87);
    const IMAGE_MEASURE_PARAM p = paramBar()->measureParam();
    EXPECT_EQ(p.distance, 35);
    EXPECT_EQ(p.emiss, 95);
    // The fields that setInfraredParam() has no argument for are expected to be 0 and not left
    // undefined; the same goes for the other zeros below.
    EXPECT_EQ(p.emiss_type, 0);
    EXPECT_EQ(p.ambient_temp, 0);
    EXPECT_EQ(p.humidity, 60);
    EXPECT_EQ(p.reflect_temp, 253);
    EXPECT_EQ(p.atmospheric_transmittance, 221);
    EXPECT_EQ(p.optical_transmittance, 87);
    EXPECT_EQ(p.first_shutter_temp, 0);
    EXPECT_EQ(p.window_temp, 0);
    EXPECT_EQ(p.gears, 0);
    EXPECT_EQ(p.distance_a5, 0);

    // Degrees Celsius in, shown in the unit of the settings (Celsius, one decimal here).
    m_panel->setMeasureRange(150.0f, -20.0f, 0);
    // The order is maximum, minimum, average, centre. 21.25 and 30.75 lie midway at one decimal
    // and are expected as 21.3 and 30.8.
    m_panel->setFrameMeasure(36.5f, 21.25f, 28.0f, 30.75f);
    EXPECT_EQ(textOf(m_panel.get(), "mpb_labelMaxTemperValue"), QStringLiteral("36.5"));
    EXPECT_EQ(textOf(m_panel.get(), "mpb_labelMinTemperValue"), QStringLiteral("21.3"));
    EXPECT_EQ(textOf(m_panel.get(), "mpb_labelAvgTemperValue"), QStringLiteral("28.0"));
    EXPECT_EQ(textOf(m_panel.get(), "mpb_labelCenterTemperValue"), QStringLiteral("30.8"));

    m_panel->setVideoInfo(QStringLiteral("MZ7-336"), QStringLiteral("1024KB"), QStringLiteral("2026-03-05 10:00:00"),
                          QStringLiteral("2026-03-05 10:05:00"), QStringLiteral("384*288"), -20.0f, 150.0f);
    EXPECT_EQ(textOf(m_panel.get(), "ipb_labelFileSizeValue"), QStringLiteral("1024KB"));
    EXPECT_EQ(textOf(m_panel.get(), "ipb_labelIRResolutionValue"), QStringLiteral("384*288"));
    // The same name set the device bar's groups.
    EXPECT_FALSE(need<QWidget>(bar(), "btnDCDScene")->isVisibleTo(bar()));
    // The image modes belong to the MZ7 models, as in GroupsFollowTheModel, where the scene button
    // is hidden for them too.
    EXPECT_TRUE(need<QWidget>(bar(), "modeWidget")->isVisibleTo(bar()));

    // The second way to hand over a model name, with a model that has neither focus nor modes:
    // both groups must vanish after the MZ7 layout, so this setter updates the device bar as well.
    m_panel->setDeviceInfo(QStringLiteral("OWa268G"), QStringLiteral("2KB"), QString(), QString(), QString());
    EXPECT_EQ(textOf(m_panel.get(), "ipb_labelFileSizeValue"), QStringLiteral("2KB"));
    EXPECT_FALSE(need<QWidget>(bar(), "foucsWidget")->isVisibleTo(bar()));
    EXPECT_FALSE(need<QWidget>(bar(), "modeWidget")->isVisibleTo(bar()));
}

// Everything is filled first, so that the empty texts afterwards are the work of resetBars() and
// not the starting state. The model and the stream mode are set too, because those two must
// survive.
TEST_F(VideoAttributeTest, ResetBarsEmptiesTheBarsButNotTheDeviceBar)
{
    m_panel->setInfraredParam(QStringLiteral("MZ7-336"), 35, 95, 60, 253, 221, 87);
    m_panel->setDistanceEnabled(true);
    m_panel->setMeasureRange(150.0f, -20.0f, 0);
    m_panel->setFrameMeasure(36.5f, 21.0f, 28.0f, 30.0f);
    m_panel->setVideoInfo(QStringLiteral("KAY423"), QStringLiteral("1024KB"), QStringLiteral("t1"),
                          QStringLiteral("t2"), QStringLiteral("384*288"), -20.0f, 150.0f);
    m_panel->setStreamMode(1);
    QLineEdit *distance = need<QLineEdit>(m_panel.get(), "irpb_editFullImageDistance");
    // Checked before the reset: otherwise a field that was never enabled would pass the check that
    // follows it.
    EXPECT_TRUE(distance->isEnabled());

    m_panel->resetBars();
    EXPECT_FALSE(distance->isEnabled());
    EXPECT_TRUE(distance->text().isEmpty());
    for (const char *name : {"mpb_labelMaxTemperValue", "mpb_labelMinTemperValue", "mpb_labelAvgTemperValue",
                             "mpb_labelCenterTemperValue", "ipb_labelFileSizeValue", "ipb_labelIRResolutionValue",
                             "ipb_labelShootTimeValue"})
        EXPECT_TRUE(textOf(m_panel.get(), name).isEmpty()) << name;
    // The device control bar keeps its model layout and mode.
    EXPECT_TRUE(need<QWidget>(bar(), "btnStandMode")->isVisibleTo(bar()));
    EXPECT_EQ(textOf(bar(), "labelCurrectMode"), QStringLiteral("VL"));
}

// The panel passes the mode on and the label keeps its text for numbers outside 0 to 3. Starting
// from 2, the numbers 4, 9 and -1 must all leave PIP standing before 0, 3 and 1 change it.
TEST_F(VideoAttributeTest, StreamModeOnlyZeroToThree)
{
    const struct
    {
        int mode;
        const char *shown;
    } cases[] = {{2, "PIP"}, {4, "PIP"}, {9, "PIP"}, {-1, "PIP"}, {0, "IR"}, {3, "MIF"}, {1, "VL"}};
    for (const auto &c : cases) {
        m_panel->setStreamMode(c.mode);
        EXPECT_EQ(textOf(bar(), "labelCurrectMode"), QLatin1String(c.shown)) << c.mode;
    }
}

// Fills the panel with a full set of values and saves a picture for viewing; there is no
// comparison with a stored image.
TEST_F(VideoAttributeTest, Renders)
{
    m_panel->setDeviceInfo(QStringLiteral("MZ7-336"), QString(), QString(), QString(), QStringLiteral("384*288"));
    m_panel->setInfraredParam(QStringLiteral("MZ7-336"), 35, 95, 60, 253, 221, 87);
    m_panel->setMeasureRange(150.0f, -20.0f, 0);
    m_panel->setFrameMeasure(36.5f, 21.25f, 28.0f, 30.75f);
    m_panel->setStreamMode(2);
    saveArtefact(m_panel.get(), QStringLiteral("videoattribute.png"));
}

} // namespace

// Captions longer than a button of 90 px take the room the bar has: auto focus the row of the
// two buttons under it, shutter beside the scene button; whole, inside the panel.
TEST_F(VideoAttributeTest, LongCaptionsOfTheBarAreWhole)
{
    const struct
    {
        const char *language;
        const char *shutter, *autoFocus;
    } rows[] = {
        {"german", "Shutter (Verschluss)", "Autofokus"},
        {"italian", "Otturatore", "Messa a fuoco automatica"},
        {"spanish", "Obturador", "Enfoque automático"},
        {"portuguese", "Obturador", "Focagem automática"},
        {"french", "Obturateur", "Mise au point auto."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        Translator::instance()->changeLanguage(QString::fromLatin1(row.language));
        // Lets posted events, layout requests among them, be handled before the widths are read;
        // the geometry could otherwise still be that of the previous language.
        QCoreApplication::processEvents();
        for (const auto &[name, text] : {std::pair<const char *, const char *>{"btnDCDShutter", row.shutter},
                                         {"btnAutoFocus", row.autoFocus}}) {
            auto *button = need<QPushButton>(bar(), name);
            // The whole caption is expected: a button that had shortened its text to fit would
            // fail here.
            EXPECT_EQ(button->text(), QString::fromUtf8(text)) << name;
            // The button's position is relative to its own parent, so it is mapped into the panel
            // before the two rectangles are compared.
            const QRect inPanel(button->mapTo(m_panel.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(m_panel->rect().contains(inPanel)) << name;
            // Text alone does not prove that it fits: the button must also be as wide as its size
            // hint asks for, or the caption would be cut when painted.
            EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        }
        saveArtefact(m_panel.get(), QStringLiteral("videoattribute-%1.png").arg(QLatin1String(row.language)));
    }
    // The translator is one shared instance, and other tests compare English captions, so the
    // language must be set back. The checks in the loop are EXPECTs, which do not leave the test,
    // so a failed one still gets here.
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}
