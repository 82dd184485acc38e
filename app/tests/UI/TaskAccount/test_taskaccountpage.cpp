// The task and ledger page: its four views behind four buttons, the camera
// address asked for only while the camera view has none, the local views read
// from their stores on every click. A rendering of the page with the camera
// view filled is written to the artefact folder.

#include "detailtestsupport.h"
#include "waitfor.h"
#include "listtestsupport.h"
#include "peerserver.h"
#include "recordviewtestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Net/cloudgalleryclient.h"
#include "Common/Net/httpinterface.h"
#include "Database/tablestandingwithsvseries.h"
#include "Database/tabletaskwithsvseries.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/TaskAccount/cloudtaskmanager.h"
#include "UI/TaskAccount/devicetaskmanager.h"
#include "UI/TaskAccount/taskaccountpage.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Each test gets a fresh page over emptied stores, with the cloud and camera clients pointed at a
// peer that has just been reset. The clients are process-wide singletons or statics, so SetUp has
// to bring them back to a known state before the page is built.
class TaskAccountPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // peer and the page without checking them again.
        ASSERT_NE(testPeer(), nullptr);
        ASSERT_TRUE(testPeer()->reset());
        ConfigInfo::instance()->setCameraHttpPort(testPeer()->portText());
        HttpInterface::setRequestTimeout(3000);
        QivraOss::instance()->setServer(testPeer()->address());
        // The client outlives a single test. A login left from an earlier one would keep the cloud
        // button from asking for a login, which the last test counts.
        if (QivraOss::instance()->isLogin())
            QivraOss::instance()->logout();
        // The stores are emptied before the page exists, because the page starts on the ledger
        // view and the tests expect that list to be empty at first.
        clearStores();
        page = std::make_unique<TaskAccountPage>();
        page->resize(1400, 760);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    QPushButton *button(const char *name) const { return child<QPushButton>(page.get(), name); }
    int shown() const { return child<QStackedWidget>(page.get(), "workStackWidget")->currentIndex(); }
    // The names stand in the order of the stacked views, so the position of the single true value
    // matches the index given by shown().
    QList<bool> checks() const
    {
        QList<bool> states;
        for (const char *name : {"localAccountBtn", "localTaskBtn", "btnDeviceTaskAndStanding", "btnCloudTaskAndStanding"})
            states.append(button(name)->isChecked());
        return states;
    }
    DeviceTaskManager *camera() const { return child<DeviceTaskManager>(page.get(), "deviceTaskManager"); }

    std::unique_ptr<TaskAccountPage> page;
};

TEST_F(TaskAccountPageTest, StartsOnTheLocalLedgersWithFourViews)
{
    auto *stack = child<QStackedWidget>(page.get(), "workStackWidget");
    ASSERT_EQ(stack->count(), 4);
    // className() returns a plain C string; the QByteArray on the other side makes this a
    // comparison of the text and not of two pointers.
    EXPECT_EQ(stack->widget(0)->metaObject()->className(), QByteArray("LocalAccountManager"));
    EXPECT_EQ(stack->widget(1)->metaObject()->className(), QByteArray("LocalTaskManager"));
    EXPECT_EQ(stack->widget(2)->metaObject()->className(), QByteArray("DeviceTaskManager"));
    EXPECT_EQ(stack->widget(3)->metaObject()->className(), QByteArray("CloudTaskManager"));
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(checks(), (QList<bool>{true, false, false, false}));
    EXPECT_EQ(button("localAccountBtn")->text(), QStringLiteral("Local ledger management"));
    EXPECT_EQ(button("btnDeviceTaskAndStanding")->toolTip(), QStringLiteral("Devices"));
    EXPECT_EQ(button("btnCloudTaskAndStanding")->text(), QStringLiteral("Cloud"));
}

TEST_F(TaskAccountPageTest, LocalViewsReadTheirStoresOnEveryClick)
{
    auto *ledgers = child<QListWidget>(page.get(), "widgetAccountList");
    ASSERT_NE(ledgers, nullptr);
    EXPECT_EQ(ledgers->count(), 0);
    // Stored behind the page's back, as the camera and cloud views do.
    TableStandingWithSVSeries::addStandingData(
        {{"1700000000001", standingToJsonText(makeLedger("1700000000001", "Substation", days::September7Start))}});
    // The view does not change here, so the list can go from 0 to 1 entry only if the click itself
    // reads the store again. Code that reacted to a change of view or check state would miss this
    // click.
    QTest::mouseClick(button("localAccountBtn"), Qt::LeftButton); // already checked
    EXPECT_EQ(itemTexts(ledgers), QStringList{"Substation"});

    auto *tasks = child<QListWidget>(page.get(), "widgetTaskList");
    ASSERT_NE(tasks, nullptr);
    QTest::mouseClick(button("localTaskBtn"), Qt::LeftButton);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(checks(), (QList<bool>{false, true, false, false}));
    // The view is open and empty before the task is stored, so the second click has to fetch it;
    // the first visit could not have.
    EXPECT_EQ(tasks->count(), 0);
    TableTaskWithSVSeries::addTaskData({{"42", taskToJsonText(makeTask(42, "Round", days::September7Start))}});
    QTest::mouseClick(button("localTaskBtn"), Qt::LeftButton);
    EXPECT_EQ(itemTexts(tasks), QStringList{"Round"});
}

TEST_F(TaskAccountPageTest, CameraAddressIsAskedOnlyWhileTheViewHasNone)
{
    // 24 ledgers are more than the 20 rows expected in the table below, so the row count tells a
    // page of the list from the whole of it.
    ASSERT_TRUE(testPeer()->setState({{"camera_standings", ledgersJson(numberedLedgers(24))},
                                      {"device_name", "QN-YR767"}}));
    int dialogs = 0;
    {
        ModalAnswers answers;
        answers.cameraAddress = testPeer()->host();
        ModalAnswer<SelectConnectType> counter([&dialogs](SelectConnectType *) { ++dialogs; });
        QTest::mouseClick(button("btnDeviceTaskAndStanding"), Qt::LeftButton);
    }
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(checks(), (QList<bool>{false, false, true, false}));
    EXPECT_EQ(camera()->deviceAddress(), testPeer()->host());
    EXPECT_EQ(child<QTableWidget>(camera(), "tableWidgetStanding")->rowCount(), 20);

    // The look of the filled camera view, to be looked at.
    clickRowBox(child<QTableWidget>(camera(), "tableWidgetStanding"), 1);
    EXPECT_FALSE(saveArtefact(page->grab().toImage(), QStringLiteral("taskaccountpage_camera.png")).isEmpty());

    // With an address the view is shown as it was.
    QTest::mouseClick(button("localAccountBtn"), Qt::LeftButton);
    {
        ModalAnswers answers;
        // An address is offered although no dialog is expected. Were the page to ask again, it
        // would connect a second time and the request count below would be 2.
        answers.cameraAddress = testPeer()->host();
        QTest::mouseClick(button("btnDeviceTaskAndStanding"), Qt::LeftButton);
        EXPECT_TRUE(answers.messages.isEmpty());
    }
    EXPECT_EQ(testPeer()->requests(QStringLiteral("/api/v1/measure/getDeviceInfo")).size(), 1);
    EXPECT_EQ(shown(), 2);

    // A failed attempt clears the address: the next click asks again.
    QTest::mouseClick(child<QPushButton>(camera(), "btnDisconnect"), Qt::LeftButton);
    // The camera now answers with an error. Both rounds of the loop must send a request of their
    // own, which they can do only if the first failure left no address behind: 1 earlier request +
    // 2 = 3.
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/api/v1/measure/getDeviceInfo"), QStringLiteral("retcode7")));
    for (int attempt = 0; attempt < 2; ++attempt) {
        ModalAnswers answers;
        answers.cameraAddress = testPeer()->host();
        QTest::mouseClick(button("btnDeviceTaskAndStanding"), Qt::LeftButton);
        // The message may come after the click has returned, so it is waited for while the answers
        // object is still alive to collect it.
        ASSERT_TRUE(fervistatest::becomesEqual([&] { return answers.messages.size(); }, 1));
    }
    EXPECT_EQ(testPeer()->requests(QStringLiteral("/api/v1/measure/getDeviceInfo")).size(), 3);
    EXPECT_TRUE(camera()->deviceAddress().isEmpty());
}

TEST_F(TaskAccountPageTest, CloudButtonWithoutLoginAsksForItAndStaysOnTheCloudView)
{
    QSignalSpy asked(QivraOss::instance(), &QivraOss::sigShowLoginDialog);
    QTest::mouseClick(button("btnCloudTaskAndStanding"), Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(checks(), (QList<bool>{false, false, false, true}));

    ASSERT_TRUE(testPeer()->setState({{"cloud_lists_strict", true},
                                      {"cloud_standings", ledgerTexts(numberedLedgers(2))}}));
    ASSERT_EQ(QivraOss::instance()->login(QStringLiteral("inspector@example.com"), QStringLiteral("p&ss=w+rd %1")), 0);
    auto *cloud = child<CloudTaskManager>(page.get(), "cloudTaskManager");
    // No button was clicked since the login, so the two rows show that the login itself fills the
    // cloud view that is already open.
    EXPECT_EQ(child<QTableWidget>(cloud, "tableWidgetStanding")->rowCount(), 2);
    QTest::mouseClick(button("btnCloudTaskAndStanding"), Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
    // One list request comes from the login and one from the click after it. The click made while
    // logged out sent none, and the count of login prompts stays at 1.
    EXPECT_EQ(testPeer()->requests(QStringLiteral("/qz/stand/list")).size(), 2);
}

} // namespace
