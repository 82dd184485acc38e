// The camera connection dialog, driven by real clicks and key strokes.

#include "uitestsupport.h"

#include "Common/Core/configinfo.h"
#include "UI/Common/selectconnecttype.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A failed ASSERT leaves only this helper, and the calling test goes on. The click lands 8 pixels
// from the left, on a radio button's indicator, because the centre of a wide radio button can lie
// outside the area that reacts.
void click(QWidget *widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
}

// The LAN address lives in the process-wide ConfigInfo. Each test starts with it empty and gives
// the earlier value back at the end.
class SelectConnectTypeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two addresses differ, so the emitted text alone tells which choice was confirmed:
        // the first for USB, the second for AP.
        SelectConnectType::setCameraAddresses(QStringLiteral("10.11.12.13"), QStringLiteral("10.20.30.40"));
        // Must be read before the next line empties it.
        m_saved = ConfigInfo::instance()->getIpAddress();
        ConfigInfo::instance()->setIpAddress(QString());
    }
    void TearDown() override { ConfigInfo::instance()->setIpAddress(m_saved); }

    // Runs a fresh dialog modally, lets steps act on it and returns what it emitted.
    QList<QString> run(const std::function<void(SelectConnectType &)> &steps)
    {
        SelectConnectType dialog;
        QSignalSpy spy(&dialog, &SelectConnectType::sglSelectConfirm);
        bool hiddenWhenEmitted = false;
        // Connected before the dialog runs, so that it notes at the moment of the signal whether
        // the dialog was already hidden. A receiver may then open its own window without this one
        // in the way.
        QObject::connect(&dialog, &SelectConnectType::sglSelectConfirm,
                         [&] { hiddenWhenEmitted = !dialog.isVisible(); });
        execWhile(dialog, [&] {
            steps(dialog);
            // Confirming hides the dialog. When the steps left it open, it is closed here, as the
            // modal loop would otherwise keep running.
            if (dialog.isVisible())
                click(child<QPushButton>(&dialog, "btnSCTClose"));
        });
        QList<QString> emitted;
        for (const QList<QVariant> &arguments : spy)
            emitted.append(arguments.at(0).toString());
        // After a plain close there was no signal, so the flag was never set and says nothing.
        if (!emitted.isEmpty()) {
            EXPECT_TRUE(hiddenWhenEmitted);
        }
        return emitted;
    }

    QString m_saved;
};

TEST_F(SelectConnectTypeTest, FreshDialogConfirmsUsbAndApAtOnce)
{
    EXPECT_EQ(run([](SelectConnectType &d) {
                  EXPECT_TRUE(child<QRadioButton>(&d, "btnSCTTypeUSB")->isChecked());
                  EXPECT_FALSE(child<QLineEdit>(&d, "editSCTTypeLAN")->isEnabled());
                  EXPECT_EQ(d.size(), QSize(600, 320));
                  EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
                  click(child<QPushButton>(&d, "btnSCTConfirm"));
              }),
              QList<QString>({QStringLiteral("10.11.12.13")}));
    // Each run makes a new dialog, so the AP choice starts from the USB default and not from the
    // state left by the run before.
    EXPECT_EQ(run([](SelectConnectType &d) {
                  click(child<QRadioButton>(&d, "btnSCTTypeAP"));
                  EXPECT_FALSE(child<QLineEdit>(&d, "editSCTTypeLAN")->isEnabled());
                  click(child<QPushButton>(&d, "btnSCTConfirm"));
              }),
              QList<QString>({QStringLiteral("10.20.30.40")}));
    // Closing hands nothing out.
    EXPECT_TRUE(run([](SelectConnectType &) {}).isEmpty());
}

TEST_F(SelectConnectTypeTest, LanEditFollowsTheChoiceAndTypedAddressIsRemembered)
{
    // An empty LAN address goes out empty and is not stored.
    ConfigInfo::instance()->setIpAddress(QStringLiteral("172.16.0.9"));
    // Comparing with QString() accepts an empty string as well as a null one, since Qt treats them
    // as equal.
    EXPECT_EQ(run([](SelectConnectType &d) {
                  auto *edit = child<QLineEdit>(&d, "editSCTTypeLAN");
                  EXPECT_EQ(edit->text(), QStringLiteral("172.16.0.9"));
                  click(child<QRadioButton>(&d, "btnSCTTypeLAN"));
                  EXPECT_TRUE(edit->isEnabled());
                  click(child<QRadioButton>(&d, "btnSCTTypeUSB"));
                  EXPECT_FALSE(edit->isEnabled());
                  // Switching away from LAN disables the edit but keeps its text.
                  EXPECT_EQ(edit->text(), QStringLiteral("172.16.0.9"));
                  click(child<QRadioButton>(&d, "btnSCTTypeLAN"));
                  edit->selectAll();
                  QTest::keyClick(edit, Qt::Key_Delete);
                  click(child<QPushButton>(&d, "btnSCTConfirm"));
              }),
              QList<QString>({QString()}));
    // The empty address was handed out, yet the stored one is still the value set before the run.
    EXPECT_EQ(ConfigInfo::instance()->getIpAddress(), QStringLiteral("172.16.0.9"));

    EXPECT_EQ(run([](SelectConnectType &d) {
                  click(child<QRadioButton>(&d, "btnSCTTypeLAN"));
                  auto *edit = child<QLineEdit>(&d, "editSCTTypeLAN");
                  edit->selectAll();
                  QTest::keyClicks(edit, QStringLiteral("192.0.2.7"));
                  click(child<QPushButton>(&d, "btnSCTConfirm"));
              }),
              QList<QString>({QStringLiteral("192.0.2.7")}));
    // Confirming a typed address writes it to ConfigInfo, where the next dialog finds it.
    EXPECT_EQ(ConfigInfo::instance()->getIpAddress(), QStringLiteral("192.0.2.7"));
    // The next dialog starts on USB with the remembered address in its edit.
    run([](SelectConnectType &d) {
        EXPECT_TRUE(child<QRadioButton>(&d, "btnSCTTypeUSB")->isChecked());
        EXPECT_EQ(child<QLineEdit>(&d, "editSCTTypeLAN")->text(), QStringLiteral("192.0.2.7"));
    });
}

} // namespace
