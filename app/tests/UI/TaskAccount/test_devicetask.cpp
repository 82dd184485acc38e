// The camera view against the loopback HTTP peer as the camera: connecting,
// the model shown per edition, pages, check boxes and the date filter.
// The program runs in America/Santiago (see CMakeLists.txt).

#include "detailtestsupport.h"
#include "editionscope.h"
#include "waitfor.h"
#include "listtestsupport.h"
#include "peerserver.h"
#include "recordviewtestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Net/httpinterface.h"
#include "UI/Common/pagenavigator.h"
#include "UI/Common/timesearchwidget.h"
#include "UI/TaskAccount/devicetaskmanager.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Fixture of the camera tests. SetUp points the HTTP settings at the peer and builds a view
// without a camera. A test fills the peer with setCamera() and then calls connectCamera(), which
// makes the view read the camera's name and lists. The date filter works inside the view: picking
// a range sends no list request, while refresh and clearing the dates read the camera again. Tests
// therefore check both the rows shown and the number of list requests.
class DeviceTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(testPeer(), nullptr);
        ASSERT_TRUE(testPeer()->reset());
        // openDevice() is given a bare host, so the port has to be in the configuration before a
        // test connects.
        ConfigInfo::instance()->setCameraHttpPort(testPeer()->portText());
        HttpInterface::setRequestTimeout(3000);
        clearStores();
        view = std::make_unique<DeviceTaskManager>();
        view->resize(1200, 700);
        view->show();
    }

    // Replaces both lists of the peer; leaving out the tasks gives a camera without tasks. The
    // view shows the change after the next connection or refresh.
    void setCamera(const QList<StandingWithSVSeries> &ledgers, const QList<TaskWithSVSeries> &tasks = {})
    {
        ASSERT_TRUE(testPeer()->setState({{"camera_standings", ledgersJson(ledgers)},
                                          {"camera_tasks", tasksJson(tasks)}}));
    }

    // A failed probe leaves the address empty, so comparing it tells a real connection from a
    // failed one.
    void connectCamera()
    {
        view->openDevice(testPeer()->host());
        ASSERT_EQ(view->deviceAddress(), testPeer()->host());
    }

    QTableWidget *ledgerTable() const { return child<QTableWidget>(view.get(), "tableWidgetStanding"); }
    QTableWidget *taskTable() const { return child<QTableWidget>(view.get(), "tableWidgetTask"); }
    PageNavigator *pager() const { return child<PageNavigator>(view.get(), "pageNavigator"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(view.get(), name); }
    // 0 before the first connection and after a disconnect, 1 with a camera. A failed probe after
    // a connection leaves it at 1 although the address is empty.
    int controlPage() const { return child<QStackedWidget>(view.get(), "stackedWidgetControl")->currentIndex(); }
    // Counts the requests for one operation so far; tests compare the number before and after an
    // action.
    int listRequests(const char *operation) const
    {
        return testPeer()->requests(QStringLiteral("/api/v1/measure/") + QLatin1String(operation)).size();
    }

    std::unique_ptr<DeviceTaskManager> view;
};

TEST_F(DeviceTaskTest, FailedProbeWarnsEmptiesTheAddressAndKeepsTheTables)
{
    ASSERT_NO_FATAL_FAILURE(setCamera(numberedLedgers(3)));
    // Gives the view three rows, without which kept tables could not be told from tables that were
    // not filled.
    ASSERT_NO_FATAL_FAILURE(connectCamera());
    ASSERT_EQ(ledgerTable()->rowCount(), 3);

    struct Case
    {
        const char *fault;
        const char *why;
    };
    const Case cases[] = {
        {"retcode7", "refused by the camera"},
        {"nonjson", "not JSON"},
        {"http500", "server error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // Just the probe is made to fail, in three ways that must end in the same warning.
        ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/api/v1/measure/getDeviceInfo"), QLatin1String(c.fault)));
        // A new collector for each case starts without messages, so the one message waited for
        // belongs to this case.
        ModalAnswers answers;
        // The address with which the dialog opened by selectDevice() is answered. Where it is not
        // set, as further down, the dialog is closed instead.
        answers.cameraAddress = testPeer()->host();
        view->selectDevice();
        ASSERT_TRUE(fervistatest::becomesEqual([&] { return answers.messages.size(); }, 1));
        EXPECT_EQ(answers.messages.first(), QStringLiteral("Network error. Please try again later"));
        EXPECT_TRUE(view->deviceAddress().isEmpty());
        // The previous camera's rows stay on screen.
        EXPECT_EQ(ledgerTable()->rowCount(), 3);
        EXPECT_EQ(controlPage(), 1);
    }

    // Closing the address dialog changes nothing and sends nothing.
    ASSERT_TRUE(testPeer()->reset());
    ModalAnswers closing;
    view->selectDevice();
    EXPECT_TRUE(view->deviceAddress().isEmpty());
    // The reset above dropped the recorded requests, so an empty list means that closing the
    // dialog sent not even a probe.
    EXPECT_TRUE(testPeer()->requests().isEmpty());
}

TEST_F(DeviceTaskTest, NoCameraUntilConnectedAndAfterDisconnect)
{
    EXPECT_EQ(controlPage(), 0);
    ASSERT_NO_FATAL_FAILURE(setCamera(numberedLedgers(2)));
    ASSERT_TRUE(testPeer()->setState({{"device_name", "QN-YR767"}}));
    ASSERT_NO_FATAL_FAILURE(connectCamera());
    EXPECT_EQ(controlPage(), 1);
    // The label shows the model name from the table, not the raw QN-YR767 that the camera reports.
    EXPECT_EQ(child<QLabel>(view.get(), "labelDeviceName")->text(), QStringLiteral("YR652"));
    EXPECT_EQ(columnTexts(ledgerTable(), 1), (QStringList{"Ledger 0", "Ledger 1"}));
    // 2024-09-07 00:00 and 00:01 local time.
    EXPECT_EQ(columnTexts(ledgerTable(), 2), (QStringList{"2024-09-07 00:00", "2024-09-07 00:01"}));
    EXPECT_EQ(columnTexts(ledgerTable(), 3), (QStringList{"-", "-"}));

    QTest::mouseClick(button("btnDisconnect"), Qt::LeftButton);
    EXPECT_TRUE(view->deviceAddress().isEmpty());
    EXPECT_EQ(controlPage(), 0);
    EXPECT_TRUE(child<QLabel>(view.get(), "labelDeviceName")->text().isEmpty());
    // The rows stay after a disconnect but their texts are blanked, hence two empty strings rather
    // than an empty list.
    EXPECT_EQ(columnTexts(ledgerTable(), 1), (QStringList{"", ""}));
}

// modelText() is static and takes the edition as an argument, so this test needs no view, no peer
// and no edition scope.
TEST(DeviceTaskModel, ModelShownPerEdition)
{
    // Expected names from the model tables' own test cases (test_models.cpp).
    struct Case
    {
        int edition;
        const char *device;
        const char *shown;
    };
    // A name that an edition's own table lacks becomes Camera and is not looked up in the default
    // table: QN-YR767 is YR652 in edition 1 but Camera in edition 10.
    const Case cases[] = {
        {1, "QN-YR767", "YR652"},          // default table
        {1, "UBRO652M-V3", "UBRO652M"},
        {1, "no such camera", "Camera"},
        {17, "QN-YR767", "YR652"},         // an edition without a table of its own keeps the default
        {7, "QN-YR767", "Camera"},         // editions that always say Camera
        {20, "UBRO652M-V3", "Camera"},
        {10, "640*480-KAEP", "VEXO.1907-3"}, // edition tables
        {10, "QN-YR767", "Camera"},
        {14, "WN396M", "DORVAN V5500X"},
        {12, "KAE627", "SVP-684"},
        {16, "120*90-U", "HU132NH"},
        {15, "VX818P", "OWa652C"},
        {19, "VX818P", "OWa652C"},         // 19 shares the table of 15
        {19, "QN-YR767", "Camera"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeviceTaskManager::modelText(c.edition, QLatin1String(c.device)), QLatin1String(c.shown))
            << c.edition << " " << c.device;
}

// The model label of a connected camera in every edition, for three camera names: one that
// the default table and the tables of editions 12, 14 and 15 (also 19's) name, one that only
// edition 10's table names and one that only edition 16's names.
TEST_F(DeviceTaskTest, ModelLabelByEdition)
{
    // Editions that show Camera whatever the device is called; the expected name below is taken
    // from this list first.
    const QList<int> cameraOnly{2, 5, 6, 7, 9, 11, 13, 18, 20};
    const struct
    {
        const char *device;
        const char *general; // the default table's name
        // Camera is written out where a table lacks the device, because an edition without an
        // entry here is expected to show the default table's name.
        QMap<int, const char *> own; // the names of the tables of editions 10, 12, 14, 15 and 16
    } cases[] = {
        {"WN206M", "WN206M", {{10, "Camera"}, {12, "SVP-214"}, {14, "DORVAN V4400X"}, {15, "OWa206M"}, {16, "Camera"}}},
        {"384*288-KAEZ", "Camera", {{10, "VEXO.1907-1"}, {12, "Camera"}, {14, "Camera"}, {15, "Camera"}, {16, "Camera"}}},
        {"VX652NH", "Camera", {{10, "Camera"}, {12, "Camera"}, {14, "Camera"}, {15, "Camera"}, {16, "VX652NH"}}},
    };
    ASSERT_NO_FATAL_FAILURE(setCamera(numberedLedgers(1)));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device);
        ASSERT_TRUE(testPeer()->setState({{"device_name", QString::fromLatin1(c.device)}}));
        // Runs up to Last, so an edition added there is checked too, and against the default
        // table's name unless it is listed above.
        for (int edition = EditionScope::First; edition <= EditionScope::Last; ++edition) {
            SCOPED_TRACE(edition);
            // The edition is switched before the connection, since the label is filled while
            // connecting.
            EditionScope scope(edition);
            ASSERT_NO_FATAL_FAILURE(connectCamera());
            const int table = edition == 19 ? 15 : edition; // 19 reads the table of 15
            // For WN206M, edition 7 is in the list and gives Camera, edition 19 reads key 15 and
            // gives OWa206M, and edition 17 has no entry and gives WN206M.
            const char *expected = cameraOnly.contains(edition) ? "Camera"
                                   : c.own.contains(table)     ? c.own.value(table)
                                                               : c.general;
            EXPECT_EQ(child<QLabel>(view.get(), "labelDeviceName")->text(), QString::fromLatin1(expected));
            // The disconnect empties the label, so the next pass cannot succeed on text left from
            // this one.
            QTest::mouseClick(button("btnDisconnect"), Qt::LeftButton);
            ASSERT_TRUE(view->deviceAddress().isEmpty());
        }
    }
}

TEST_F(DeviceTaskTest, PagesCountTotalOverRowsPlusOne)
{
    struct Case
    {
        int ledgers;
        int pages;
        // Expected rows of each page, first page first; the loop below reads entry page - 1.
        QList<int> rowsPerPage;
    };
    // Pages are total / 20 + 1 in whole numbers: 7 / 20 + 1 = 1, 41 / 20 + 1 = 3 and also 40 / 20
    // + 1 = 3, where the last page is empty. A camera without ledgers still has one page.
    const Case cases[] = {
        {0, 1, {0}},
        {7, 1, {7}},
        {40, 3, {20, 20, 0}},
        {41, 3, {20, 20, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ledgers);
        ASSERT_NO_FATAL_FAILURE(setCamera(numberedLedgers(c.ledgers)));
        ASSERT_NO_FATAL_FAILURE(connectCamera());
        EXPECT_EQ(pager()->maxPage(), c.pages);
        // The case before leaves the pager on its last page, so page 1 here is the work of the new
        // connection.
        EXPECT_EQ(pager()->currentPage(), 1);
        for (int page = 1; page <= c.pages; ++page) {
            pager()->setCurrentPage(page, true);
            EXPECT_EQ(ledgerTable()->rowCount(), c.rowsPerPage.value(page - 1)) << page;
        }
        if (c.ledgers == 41) {
            pager()->setCurrentPage(3, true);
            EXPECT_EQ(columnTexts(ledgerTable(), 1), QStringList{"Ledger 40"});
        }
    }

    // 50 rows per page: one page of 41 rows.
    emit pager()->sigPageMaxNum(50);
    // Works on the 41 ledgers of the last case, so the order of the cases matters: 41 / 50 + 1 =
    // 1.
    EXPECT_EQ(pager()->maxPage(), 1);
    EXPECT_EQ(ledgerTable()->rowCount(), 41);
}

TEST_F(DeviceTaskTest, ChecksFollowBoxesHeaderAndDoubleClicksAndEveryFillClearsThem)
{
    ASSERT_NO_FATAL_FAILURE(setCamera(numberedLedgers(25)));
    ASSERT_NO_FATAL_FAILURE(connectCamera());
    QTableWidget *table = ledgerTable();
    // With 25 ledgers the first page is full and a second one exists for the page change below.
    ASSERT_EQ(table->rowCount(), 20);
    EXPECT_EQ(headerIcon(table), QStringLiteral("check-box_n.png"));

    clickRowBox(table, 1);
    EXPECT_EQ(headerState(table), Qt::PartiallyChecked);
    EXPECT_EQ(headerIcon(table), QStringLiteral("check-box_semi.png"));
    // A double click on a text cell toggles the check of its row. The column makes no difference:
    // this one hits column 2, the next one column 1.
    doubleClickCell(table, 3, 2);
    QList<bool> expected = allRows(20, false);
    expected[1] = expected[3] = true;
    EXPECT_EQ(rowChecks(table), expected);
    doubleClickCell(table, 3, 1); // a second double click takes the check back
    expected[3] = false;
    EXPECT_EQ(rowChecks(table), expected);

    clickHeader(table, 2); // only column 0 checks all
    EXPECT_EQ(rowChecks(table), expected);
    // From the partly checked state a click on the header box checks all rows; from the fully
    // checked state, further down, it clears them.
    clickHeader(table, 0);
    EXPECT_EQ(rowChecks(table), allRows(20, true));
    EXPECT_EQ(headerState(table), Qt::Checked);
    EXPECT_EQ(headerIcon(table), QStringLiteral("check-box_s.png"));
    // The header follows the rows: one of twenty taken back makes it partial, checking that row
    // again makes it full.
    clickRowBox(table, 0);
    EXPECT_EQ(headerState(table), Qt::PartiallyChecked);
    clickRowBox(table, 0);
    EXPECT_EQ(headerState(table), Qt::Checked);
    clickHeader(table, 0);
    EXPECT_EQ(rowChecks(table), allRows(20, false));
    EXPECT_EQ(headerState(table), Qt::Unchecked);

    // Each way of filling the table again drops the checks.
    const std::function<void()> fills[] = {
        [&] { pager()->setCurrentPage(2, true); },
        [&] { emit pager()->sigPageMaxNum(50); },
        [&] { QTest::mouseClick(button("btnRefreshStandingOrTask"), Qt::LeftButton); },
        [&] { QTest::mouseClick(button("btnDeviceTask"), Qt::LeftButton); QTest::mouseClick(button("btnStanding"), Qt::LeftButton); },
        [&] { emit child<TimeSearchWidget>(view.get(), "widgetTimeSearch")->sigDateSelected(QDate(2024, 9, 7), QDate(2024, 9, 7)); },
    };
    int step = 0;
    // The fills build on each other: page 2 leaves 5 rows, 50 per page shows all 25, and the later
    // ones start from there. The ledgers begin at 2024-09-07 00:00, so the day picked last still
    // leaves rows to look at.
    for (const auto &fill : fills) {
        SCOPED_TRACE(step++);
        // Without rows the checks below would hold and prove nothing.
        ASSERT_GT(table->rowCount(), 0);
        clickHeader(table, 0);
        ASSERT_EQ(headerState(table), Qt::Checked);
        fill();
        EXPECT_EQ(headerState(table), Qt::Unchecked);
        EXPECT_EQ(headerIcon(table), QStringLiteral("check-box_n.png"));
        EXPECT_FALSE(rowChecks(table).contains(true));
    }
}

TEST_F(DeviceTaskTest, DateRangeKeepsWholeLocalDaysAndClearingReadsTheCameraAgain)
{
    // Around 2024-09-08, whose local day begins at 01:00.
    const QList<StandingWithSVSeries> ledgers = {
        makeLedger("1", "before", days::September8Start - 1),
        makeLedger("2", "first", days::September8Start),
        makeLedger("3", "last", days::September9Start - 1),
        makeLedger("4", "next day", days::September9Start),
        makeLedger("5", "day after", days::September10Start - 1),
    };
    // One task lies a millisecond before the day, the other an hour (3600000 ms) into it.
    const QList<TaskWithSVSeries> tasks = {
        makeTask(11, "task before", days::September8Start - 1),
        makeTask(12, "task in", days::September8Start + 3600000),
    };
    ASSERT_NO_FATAL_FAILURE(setCamera(ledgers, tasks));
    ASSERT_NO_FATAL_FAILURE(connectCamera());
    auto *dates = child<TimeSearchWidget>(view.get(), "widgetTimeSearch");
    ASSERT_TRUE(QMetaObject::invokeMethod(dates->popup(), "sigDateSelected", Q_ARG(QDate, QDate(2024, 9, 8)),
                                          Q_ARG(QDate, QDate(2024, 9, 8))));
    // The day is cut to the millisecond: "first" is its opening instant and "last" its closing
    // one, while "before" and "next day" just miss it.
    EXPECT_EQ(columnTexts(ledgerTable(), 1), (QStringList{"first", "last"}));
    QString start, end;
    // Returns true while a range is chosen and hands out its days as text; after the refresh below
    // it returns false.
    ASSERT_TRUE(dates->getDateText(start, end));
    EXPECT_EQ(start, QStringLiteral("2024-09-08"));

    // A second range narrows the narrowed list: nothing of 2024-09-09 is left.
    ASSERT_TRUE(QMetaObject::invokeMethod(dates->popup(), "sigDateSelected", Q_ARG(QDate, QDate(2024, 9, 9)),
                                          Q_ARG(QDate, QDate(2024, 9, 9))));
    // The camera does hold two ledgers of 2024-09-09, but the filter works on the two rows that
    // the first range left.
    EXPECT_TRUE(columnTexts(ledgerTable(), 1).isEmpty());
    EXPECT_EQ(pager()->maxPage(), 1);

    const int before = listRequests("getStandingList");
    QTest::mouseClick(dates->findChild<QPushButton *>(), Qt::LeftButton); // the clear button
    // The narrowed list cannot be widened again, so clearing asks the camera once more and the
    // five rows return.
    EXPECT_EQ(listRequests("getStandingList"), before + 1);
    EXPECT_EQ(ledgerTable()->rowCount(), 5);
    ASSERT_TRUE(QMetaObject::invokeMethod(dates->popup(), "sigDateSelected", Q_ARG(QDate, QDate(2024, 9, 9)),
                                          Q_ARG(QDate, QDate(2024, 9, 9))));
    // The same range now meets the full list and finds both ledgers.
    EXPECT_EQ(columnTexts(ledgerTable(), 1), (QStringList{"next day", "day after"}));
    QTest::mouseClick(button("btnRefreshStandingOrTask"), Qt::LeftButton);
    // The two requests are the clearing and this refresh; the range picked in between sent none.
    EXPECT_EQ(listRequests("getStandingList"), before + 2);
    EXPECT_EQ(ledgerTable()->rowCount(), 5);
    EXPECT_FALSE(dates->getDateText(start, end));

    // The task tab filters tasks the same way.
    QTest::mouseClick(button("btnDeviceTask"), Qt::LeftButton);
    EXPECT_EQ(child<QStackedWidget>(view.get(), "stackedWidget")->currentIndex(), 1);
    EXPECT_EQ(columnTexts(taskTable(), 1), (QStringList{"task before", "task in"}));
    ASSERT_TRUE(QMetaObject::invokeMethod(dates->popup(), "sigDateSelected", Q_ARG(QDate, QDate(2024, 9, 8)),
                                          Q_ARG(QDate, QDate(2024, 9, 8))));
    EXPECT_EQ(columnTexts(taskTable(), 1), QStringList{"task in"});
    // The range narrowed just the list of the open tab, so the ledgers keep their five rows.
    EXPECT_EQ(ledgerTable()->rowCount(), 5);
}

TEST_F(DeviceTaskTest, AFailedListKeepsTheListShown)
{
    ASSERT_NO_FATAL_FAILURE(setCamera(numberedLedgers(4)));
    ASSERT_NO_FATAL_FAILURE(connectCamera());
    // The camera now holds nine ledgers, so four rows after the refused refresh can only be the
    // kept list.
    ASSERT_TRUE(testPeer()->setState({{"camera_standings", ledgersJson(numberedLedgers(9))}}));
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/api/v1/measure/getStandingList"), QStringLiteral("retcode7")));
    QTest::mouseClick(button("btnRefreshStandingOrTask"), Qt::LeftButton);
    EXPECT_EQ(ledgerTable()->rowCount(), 4);
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/api/v1/measure/getStandingList"), QString()));
    QTest::mouseClick(button("btnRefreshStandingOrTask"), Qt::LeftButton);
    // The failure has no lasting effect: the next refresh that the camera answers shows the nine
    // ledgers.
    EXPECT_EQ(ledgerTable()->rowCount(), 9);
}

TEST_F(DeviceTaskTest, TheViewMayGoAwayDuringARequest)
{
    ASSERT_NO_FATAL_FAILURE(setCamera(numberedLedgers(4)));
    ASSERT_NO_FATAL_FAILURE(connectCamera());
    // Set after the connection, because connecting reads the same list and would be slowed down as
    // well.
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/api/v1/measure/getStandingList"), QStringLiteral("slow")));
    HttpInterface::setRequestTimeout(1500);
    QPointer<DeviceTaskManager> watched(view.get());
    // The 200 ms fall within the slow list request, so the view is deleted while its refresh is
    // still running. If the answer came sooner, click() would return with the view alive and the
    // check below would fail.
    QTimer::singleShot(200, [this]() { view.reset(); });
    button("btnRefreshStandingOrTask")->click();
    EXPECT_TRUE(watched.isNull());
    // The timeout is static and would otherwise outlive this test.
    HttpInterface::setRequestTimeout(3000);
}

} // namespace
