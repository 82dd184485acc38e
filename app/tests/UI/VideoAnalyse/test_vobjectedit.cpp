// The video page's object editor: alarm limits typed in each unit, the
// alarm kinds, Cancel, the unit changing under it and the label position.

#include "controlstestsupport.h"

#include "Common/Core/globalattribute.h"
#include "Database/tablecommonsetting.h"
#include "UI/Common/customcombobox.h"
#include "UI/VideoAnalyse/vanalyseobjectedit.h"

#include <memory>

namespace {

// Drives the object editor dialog through its own widgets and checks the limits it stores, the
// texts it shows and the signals it sends. A test calls make first, which writes the unit and
// precision settings and then builds the dialog with a spy on each of two signals. The steps then
// run inside execWhile, directly or through run and confirmLimits, and end with a button or key
// that closes the dialog. Stored limits are compared in Celsius, while the edits hold text in the
// current unit. The Unit values are the numbers written to the settings and sent with the unit
// signal.
enum Unit { Celsius = 0, Kelvin = 1, Fahrenheit = 2 };

// Holds one dialog at a time. The helpers below go through m_edit, which is null until make has
// run, so every test has to call make before using them.
class ObjectEditTest : public ::testing::Test
{
protected:
    // The unit and precision are written to settings that live outside the dialog, so a test that
    // ended in Kelvin or Fahrenheit would otherwise leave its unit to the next one.
    void TearDown() override { setUnit(Celsius, 1); }

    static void setUnit(int unit, int precision)
    {
        TableCommonSetting settings;
        settings.setSettingValue(QStringLiteral("temperature_unit"), unit);
        settings.setSettingValue(QStringLiteral("precision_level"), precision);
    }

    // The settings must be written before the dialog is built, as the tests expect a new dialog to
    // come up in that unit. Calling this again destroys the previous dialog, so widget pointers
    // taken from it are dead, and the new spies count from zero.
    void make(int unit, int precision = 1)
    {
        setUnit(unit, precision);
        m_edit = std::make_unique<VAnalyseObjectEdit>();
        m_alarm = std::make_unique<QSignalSpy>(m_edit.get(), &VAnalyseObjectEdit::sglUpdateAnalyseAlarmState);
        m_place = std::make_unique<QSignalSpy>(m_edit.get(), &VAnalyseObjectEdit::sglUpdateTemperScalePlace);
    }

    template <typename T = QWidget> T *w(const char *name) const { return need<T>(m_edit.get(), name); }
    QLineEdit *high() const { return w<QLineEdit>("editAOEHTemper"); }
    QLineEdit *low() const { return w<QLineEdit>("editAOELTemper"); }

    // Home goes to the first entry and each Down moves one further, so index 3 takes Home and
    // three Downs. The result does not depend on the entry selected before.
    static void choose(QComboBox *box, int index)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), index);
    }

    // Runs the dialog: the steps, then Confirm (or the named button).
    void run(const std::function<void()> &steps, const char *button = "btnAOEConfirm")
    {
        execWhile(*m_edit, [&]() {
            steps();
            clickOn(m_edit.get(), button);
        });
        EXPECT_FALSE(m_edit->isVisible());
    }

    // The kind is chosen first because it decides which edits are enabled. A null text leaves that
    // edit untouched, whereas an empty string is still typed and so tests empty input.
    void confirmLimits(int type, const char *highText, const char *lowText)
    {
        run([&]() {
            choose(w<QComboBox>("boxAOEAlarm"), type);
            if (highText)
                typeInto(high(), QLatin1String(highText));
            if (lowText)
                typeInto(low(), QLatin1String(lowText));
        });
    }

    // Declared before the spies, so it is destroyed after them.
    std::unique_ptr<VAnalyseObjectEdit> m_edit;
    std::unique_ptr<QSignalSpy> m_alarm;
    std::unique_ptr<QSignalSpy> m_place;
};

TEST_F(ObjectEditTest, FormTextsAndUnits)
{
    // The same range of -40 to 2000 Celsius in each unit: 2000 x 1.8 + 32 = 3632, -40 reads the
    // same in Fahrenheit, and -40 + 273.15 = 233.15.
    const struct
    {
        int unit;
        const char *placeholder;
        const char *symbol;
    } cases[] = {{Celsius, "-40.0-2000.0", "\u2103"}, {Fahrenheit, "-40.0-3632.0", "\u2109"},
                 {Kelvin, "233.15-2273.2", "K"}};
    for (const auto &c : cases) {
        make(c.unit);
        EXPECT_EQ(high()->placeholderText(), QLatin1String(c.placeholder));
        EXPECT_EQ(low()->placeholderText(), QLatin1String(c.placeholder));
        EXPECT_EQ(textOf(m_edit.get(), "labelUnit1"), QString::fromUtf8(c.symbol));
        EXPECT_EQ(textOf(m_edit.get(), "labelUnit2"), QString::fromUtf8(c.symbol));
    }
    EXPECT_EQ(m_edit->size(), QSize(400, 360));
    EXPECT_TRUE(m_edit->windowFlags() & Qt::FramelessWindowHint);
    // The loop leaves the Kelvin dialog in place, so before any confirm the edit is expected to
    // hold a plain 0.0 and not 0 Celsius converted to Kelvin.
    EXPECT_EQ(high()->text(), QStringLiteral("0.0"));
    EXPECT_EQ(high()->maxLength(), 7);
    EXPECT_FALSE(high()->isEnabled());
    EXPECT_FALSE(low()->isEnabled());
    EXPECT_EQ(textOf(m_edit.get(), "labelAOETitle"), QStringLiteral("Analysis object setting"));
    EXPECT_EQ(w<QComboBox>("boxAOEAlarm")->itemText(3), QStringLiteral("High  +Low  temp. alarm"));
    m_edit->setShowPosition(3);
    EXPECT_EQ(w<QComboBox>("boxAOEPos")->currentText(), QStringLiteral("Left"));
    EXPECT_EQ(w<QComboBox>("boxAOEPos")->toolTip(), QStringLiteral("Left"));
}

TEST_F(ObjectEditTest, LimitsInEachUnit)
{
    // The rows sit on both sides of each range end. In Kelvin, 233.2 is -39.95 Celsius and passes,
    // while 233.1 is -40.05 and is refused. A refused entry falls back to the stored 0 Celsius,
    // shown as 32.0 in Fahrenheit and 273.1 in Kelvin.
    const struct
    {
        int unit;
        const char *typed;
        bool accepted;
        float celsius; // the stored limit afterwards (from 0 when rejected)
        const char *shown;
    } cases[] = {
        {Fahrenheit, "212", true, 100.0f, "212.0"},
        {Fahrenheit, "3632", true, 2000.0f, "3632.0"},
        {Fahrenheit, "3632.1", false, 0.0f, "32.0"},
        {Fahrenheit, "-40", true, -40.0f, "-40.0"},
        {Fahrenheit, "-40.1", false, 0.0f, "32.0"},
        {Kelvin, "233.1", false, 0.0f, "273.1"},
        {Kelvin, "233.2", true, -39.95f, "233.2"},
        {Kelvin, "2273.2", true, 2000.05f, "2273.2"},
        {Kelvin, "2273.3", false, 0.0f, "273.1"},
        {Celsius, "-40.0", true, -40.0f, "-40.0"},
        {Celsius, "-40.1", false, 0.0f, "0.0"},
        {Celsius, "2000", true, 2000.0f, "2000.0"},
        {Celsius, "2000.1", false, 0.0f, "0.0"},
        {Celsius, "36.54", true, 36.5f, "36.5"},   // one decimal, as shown
        {Celsius, "abc", false, 0.0f, "0.0"},
        {Celsius, "", false, 0.0f, "0.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " unit " + std::to_string(c.unit));
        // Each row runs once for the high limit alone and once for the low one. A fresh dialog
        // each time makes the fallback 0 and the signal count 1.
        for (int type : {1, 2}) {
            make(c.unit);
            confirmLimits(type, type == 1 ? c.typed : nullptr, type == 2 ? c.typed : nullptr);
            const float stored = type == 1 ? m_edit->highLimit() : m_edit->lowLimit();
            EXPECT_NEAR(stored, c.celsius, 0.001f);
            EXPECT_EQ((type == 1 ? high() : low())->text(), QLatin1String(c.shown));
            // One signal is expected per confirm, for refused entries too.
            ASSERT_EQ(m_alarm->count(), 1);
            EXPECT_EQ(m_alarm->at(0).at(0).toInt(), type);
            // Both limits always go out.
            EXPECT_NEAR(m_alarm->at(0).at(1).toFloat(), m_edit->highLimit(), 1e-6);
            EXPECT_NEAR(m_alarm->at(0).at(2).toFloat(), m_edit->lowLimit(), 1e-6);
        }
    }
}

TEST_F(ObjectEditTest, NotANumberPutsTheLastValidLimitBack)
{
    make(Celsius);
    confirmLimits(1, "45.5", nullptr);
    EXPECT_NEAR(m_edit->highLimit(), 45.5f, 1e-4);
    // Same dialog as before, so the fallback is now the confirmed 45.5 and not the initial 0.
    confirmLimits(1, "hot", nullptr);
    EXPECT_NEAR(m_edit->highLimit(), 45.5f, 1e-4);
    EXPECT_EQ(high()->text(), QStringLiteral("45.5"));
}

TEST_F(ObjectEditTest, BothLimitsOrNeither)
{
    make(Celsius);
    confirmLimits(3, "80", "20");
    EXPECT_NEAR(m_edit->highLimit(), 80.0f, 1e-4);
    EXPECT_NEAR(m_edit->lowLimit(), 20.0f, 1e-4);
    // 90 would be valid by itself, but with kind 3 the pair is taken or dropped as a whole, so the
    // high limit stays at 80.
    confirmLimits(3, "90", "-50"); // the low one out of range
    EXPECT_NEAR(m_edit->highLimit(), 80.0f, 1e-4);
    EXPECT_NEAR(m_edit->lowLimit(), 20.0f, 1e-4);
    EXPECT_EQ(high()->text(), QStringLiteral("80.0"));
    EXPECT_EQ(low()->text(), QStringLiteral("20.0"));
    // Type 0 reads nothing but still sends both limits.
    run([&]() { choose(w<QComboBox>("boxAOEAlarm"), 0); });
    // The spy has not been cleared since make: two confirms with limits, the refused one included,
    // and this one make three, so index 2 is the latest.
    ASSERT_EQ(m_alarm->count(), 3);
    EXPECT_EQ(m_alarm->at(2).at(0).toInt(), 0);
    EXPECT_NEAR(m_alarm->at(2).at(1).toFloat(), 80.0f, 1e-4);
    EXPECT_NEAR(m_alarm->at(2).at(2).toFloat(), 20.0f, 1e-4);
    EXPECT_FALSE(high()->isEnabled());
    EXPECT_FALSE(low()->isEnabled());
}

TEST_F(ObjectEditTest, AlarmKindEnablesItsEdits)
{
    make(Celsius);
    const struct
    {
        int type;
        bool high;
        bool low;
    } cases[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};
    // Checked while the dialog is open, because the edits must follow the selection at once,
    // without a confirm. The last row goes from both enabled to neither.
    execWhile(*m_edit, [&]() {
        for (const auto &c : cases) {
            choose(w<QComboBox>("boxAOEAlarm"), c.type);
            EXPECT_EQ(high()->isEnabled(), c.high) << c.type;
            EXPECT_EQ(low()->isEnabled(), c.low) << c.type;
            EXPECT_EQ(w<QComboBox>("boxAOEAlarm")->toolTip(), w<QComboBox>("boxAOEAlarm")->currentText());
        }
        clickOn(m_edit.get(), "btnAOECancel");
    });
}

TEST_F(ObjectEditTest, CancelRestoresTheShownState)
{
    for (const char *button : {"btnAOECancel", "btnAOEClose"}) {
        SCOPED_TRACE(button);
        make(Celsius);
        confirmLimits(1, "60", nullptr);
        m_edit->setShowPosition(2);
        // Confirming 60 has already sent signals. Clearing the spies here means the zero counts at
        // the end speak for the cancelled run alone.
        m_alarm->clear();
        m_place->clear();
        const int result = execWhile(*m_edit, [&]() {
            choose(w<QComboBox>("boxAOEPos"), 4);
            choose(w<QComboBox>("boxAOEAlarm"), 2);
            typeInto(low(), QStringLiteral("10"));
            typeInto(high(), QStringLiteral("99"));
            clickOn(m_edit.get(), button);
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(w<QComboBox>("boxAOEPos")->currentIndex(), 2);
        EXPECT_EQ(w<QComboBox>("boxAOEAlarm")->currentIndex(), 1);
        EXPECT_EQ(high()->text(), QStringLiteral("60.0"));
        EXPECT_EQ(low()->text(), QStringLiteral("0.0"));
        // The enabled state has to follow the restored kind 1, although kind 2 had switched it the
        // other way during the run.
        EXPECT_TRUE(high()->isEnabled());
        EXPECT_FALSE(low()->isEnabled());
        EXPECT_NEAR(m_edit->highLimit(), 60.0f, 1e-4);
        EXPECT_EQ(m_alarm->count(), 0);
        EXPECT_EQ(m_place->count(), 0);
    }
}

TEST_F(ObjectEditTest, ConfirmSendsThePosition)
{
    make(Celsius);
    run([&]() { choose(w<QComboBox>("boxAOEPos"), 1); });
    ASSERT_EQ(m_place->count(), 1);
    EXPECT_EQ(m_place->at(0).at(0).toInt(), 1);
}

TEST_F(ObjectEditTest, UnitChangeConvertsTheShownLimits)
{
    make(Celsius);
    confirmLimits(3, "100", "-40");
    // Only the signal announces the new unit here; the stored setting stays Celsius. 100 becomes
    // 212, while -40 is the same number in both units.
    fromWorker([]() { emit GlobalAttribute::instance()->sglUpdateTempUnit(Fahrenheit); });
    EXPECT_EQ(high()->text(), QStringLiteral("212.0"));
    EXPECT_EQ(low()->text(), QStringLiteral("-40.0"));
    EXPECT_EQ(high()->placeholderText(), QStringLiteral("-40.0-3632.0"));
    fromWorker([]() { emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(0); });
    EXPECT_EQ(high()->text(), QStringLiteral("212.0")); // applied at the next rewrite
    fromWorker([]() { emit GlobalAttribute::instance()->sglUpdateTempUnit(Kelvin); });
    // The precision of 0 sent earlier shows now: 373.15 and 233.15 appear without decimals.
    EXPECT_EQ(high()->text(), QStringLiteral("373"));
    EXPECT_EQ(low()->text(), QStringLiteral("233"));
    // An empty edit stays empty.
    execWhile(*m_edit, [&]() {
        typeInto(low(), QString());
        // Escape closes without confirming and is expected to leave the emptied edit as it is,
        // unlike the Cancel button, which puts the old text back.
        QTest::keyClick(m_edit.get(), Qt::Key_Escape);
    });
    fromWorker([]() { emit GlobalAttribute::instance()->sglUpdateTempUnit(Celsius); });
    EXPECT_TRUE(low()->text().isEmpty());
    // Still without decimals, since the precision of 0 stays in force after the unit returns to
    // Celsius.
    EXPECT_EQ(high()->text(), QStringLiteral("100"));
}

TEST_F(ObjectEditTest, Renders)
{
    make(Celsius);
    m_edit->setShowPosition(1);
    choose(w<QComboBox>("boxAOEAlarm"), 3);
    // The texts are set directly and never confirmed, as only the picture matters here; kind 3 has
    // both edits enabled for it.
    high()->setText(QStringLiteral("80.0"));
    low()->setText(QStringLiteral("20.0"));
    m_edit->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_edit.get()));
    saveArtefact(m_edit.get(), QStringLiteral("objectedit.png"));
    m_edit->hide();
}

} // namespace
