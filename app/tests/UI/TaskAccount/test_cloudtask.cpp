// The cloud view against the loopback HTTP peer as the cloud gallery, which
// pages, filters and deletes ledgers and tasks as the server does.
// The program runs in America/Santiago (see CMakeLists.txt).

#include "detailtestsupport.h"
#include "waitfor.h"
#include "listtestsupport.h"
#include "peerserver.h"
#include "recordviewtestsupport.h"

#include "Common/Net/cloudgalleryclient.h"
#include "Database/tablestandingwithsvseries.h"
#include "UI/Common/pagenavigator.h"
#include "UI/Common/timesearchwidget.h"
#include "UI/TaskAccount/cloudtaskmanager.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {

using Fields = QList<QPair<QString, QString>>;

// The fields keep their order, so a comparison with a Fields literal also fails on an extra,
// missing or reordered field.
Fields fieldsOf(const PeerRequest &request)
{
    return request.formFields();
}

// Fixture of the cloud tests. The peer and the QivraOss singleton outlive a test, so SetUp resets
// both before it builds a view that starts logged out. A test puts its ledgers or tasks into the
// peer and then logs in, because the login makes the view load its first page. After that it
// drives the widgets and checks what the tables show and which requests the peer recorded. It
// looks at both straight after a click, without waiting, so a list request has to be finished when
// the click returns.
class CloudTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
        // peer.
        ASSERT_NE(testPeer(), nullptr);
        ASSERT_TRUE(testPeer()->reset());
        QivraOss *cloud = QivraOss::instance();
        cloud->setServer(testPeer()->address());
        QivraOss::setRequestTimeouts(3000, 30000);
        // The singleton is shared, so a login left from the previous test would carry over into
        // this one.
        if (cloud->isLogin())
            cloud->logout();
        // The download tests compare the whole store with the one record they expect, so nothing
        // may be left in it.
        clearStores();
        ASSERT_TRUE(testPeer()->setState({{"cloud_lists_strict", true}}));
        view = std::make_unique<CloudTaskManager>();
        view->resize(1200, 700);
        view->show();
    }

    // The password holds &, =, +, % and a space, which have a meaning in form encoding and would
    // be garbled if sent raw in a form. The assertion leaves just this helper, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE to stop as well.
    void login()
    {
        ASSERT_EQ(QivraOss::instance()->login(QStringLiteral("inspector@example.com"), QStringLiteral("p&ss=w+rd %1")),
                  0);
    }

    // Replaces the peer's ledgers but not what the view shows; that follows with the next list
    // request, so tests call this before login().
    void setLedgers(const QList<StandingWithSVSeries> &ledgers)
    {
        ASSERT_TRUE(testPeer()->setState({{"cloud_standings", ledgerTexts(ledgers)}}));
    }

    // Recorded ledger list requests, oldest first. If an action sends none, last() still gives the
    // one before it.
    QList<PeerRequest> lists() const { return testPeer()->requests(QStringLiteral("/qz/stand/list")); }
    QTableWidget *ledgerTable() const { return child<QTableWidget>(view.get(), "tableWidgetStanding"); }
    QTableWidget *taskTable() const { return child<QTableWidget>(view.get(), "tableWidgetTask"); }
    PageNavigator *pager() const { return child<PageNavigator>(view.get(), "pageNavigator"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(view.get(), name); }
    QLineEdit *keyField() const { return child<QLineEdit>(view.get(), "lineEditKeyFilter"); }
    // The pager's record count.
    QString totalShown() const { return child<QLabel>(pager(), "countLabel")->text(); }
    // Emits the popup's own signal through the meta-object, as picking the days there would,
    // without opening the popup. The assertion fails if the signal is renamed or its arguments
    // change.
    void selectDays(const QDate &start, const QDate &end)
    {
        auto *dates = child<TimeSearchWidget>(view.get(), "widgetTimeSearch");
        ASSERT_TRUE(QMetaObject::invokeMethod(dates->popup(), "sigDateSelected", Q_ARG(QDate, start), Q_ARG(QDate, end)));
    }

    // Owned here so that a test can destroy the view early, as the last one does in the middle of
    // a request.
    std::unique_ptr<CloudTaskManager> view;
};

TEST_F(CloudTaskTest, LoggedOutAsksForTheLoginOnceThenALoginFillsTheLedgers)
{
    ASSERT_NO_FATAL_FAILURE(setLedgers(numberedLedgers(3)));
    // The spy is set up before refreshPage(), or the first signal would go uncounted.
    QSignalSpy asked(QivraOss::instance(), &QivraOss::sigShowLoginDialog);
    view->refreshPage();
    EXPECT_EQ(asked.count(), 1);
    // Control page 0 is the logged-out one, page 1 the one shown after the login.
    EXPECT_EQ(child<QStackedWidget>(view.get(), "stackedWidgetControl")->currentIndex(), 0);
    EXPECT_TRUE(lists().isEmpty());

    ASSERT_NO_FATAL_FAILURE(login()); // the client announces the login; the view follows
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(child<QStackedWidget>(view.get(), "stackedWidgetControl")->currentIndex(), 1);
    EXPECT_TRUE(button("btnStanding")->isChecked());
    EXPECT_FALSE(button("btnCloudeTask")->isChecked());
    EXPECT_EQ(columnTexts(ledgerTable(), 1), (QStringList{"Ledger 0", "Ledger 1", "Ledger 2"}));
    // One request in total: the announced login loads the page a single time.
    ASSERT_EQ(lists().size(), 1);
    // With no filter the name is still sent, empty, while the start and end times are left out.
    EXPECT_EQ(fieldsOf(lists().first()), (Fields{{"page", "1"}, {"rows", "20"}, {"name", ""}}));
}

TEST_F(CloudTaskTest, KeyIsTrimmedAndDaysBecomeMillisecondRanges)
{
    // The times sit on both edges of 2024-09-08: a millisecond before its start is out, the start
    // is in, a millisecond before the next start is in, the next start is out. Ledger 4 lies
    // inside the day but lacks the key. So the key leaves four rows, and key and day together
    // leave ledgers 2 and 3.
    QList<StandingWithSVSeries> ledgers = {
        makeLedger("1", "Feeder north", days::September8Start - 1),
        makeLedger("2", "Feeder south", days::September8Start),
        makeLedger("3", "Feeder east", days::September9Start - 1),
        makeLedger("4", "Transformer", days::September8Start + 5),
        makeLedger("5", "Feeder west", days::September9Start),
    };
    ASSERT_NO_FATAL_FAILURE(setLedgers(ledgers));
    ASSERT_NO_FATAL_FAILURE(login());
    ASSERT_EQ(ledgerTable()->rowCount(), 5);

    keyField()->setFocus();
    QTest::keyClicks(keyField(), QStringLiteral("  Feeder "));
    QTest::keyClick(keyField(), Qt::Key_Return);
    EXPECT_EQ(fieldsOf(lists().last()), (Fields{{"page", "1"}, {"rows", "20"}, {"name", "Feeder"}}));
    EXPECT_EQ(ledgerTable()->rowCount(), 4);

    // One day, 2024-09-08 (23 hours long there): from its start to the next day's start.
    ASSERT_NO_FATAL_FAILURE(selectDays(QDate(2024, 9, 8), QDate(2024, 9, 8)));
    EXPECT_EQ(fieldsOf(lists().last()),
              (Fields{{"page", "1"}, {"rows", "20"}, {"name", "Feeder"},
                      {"startTime", QString::number(days::September8Start)},
                      {"endTime", QString::number(days::September9Start)}}));
    EXPECT_EQ(columnTexts(ledgerTable(), 1), (QStringList{"Feeder south", "Feeder east"}));

    // Paging keeps the key and the range.
    pager()->setCurrentPage(1, true);
    // Emitting the signal acts as choosing 50 rows in the pager. The view asks for page 1 with the
    // new size.
    emit pager()->sigPageMaxNum(50);
    EXPECT_EQ(fieldsOf(lists().last()),
              (Fields{{"page", "1"}, {"rows", "50"}, {"name", "Feeder"},
                      {"startTime", QString::number(days::September8Start)},
                      {"endTime", QString::number(days::September9Start)}}));

    // Clearing the dates keeps the key; refresh clears both.
    auto *dates = child<TimeSearchWidget>(view.get(), "widgetTimeSearch");
    // The first button found in the date widget is the one that clears it. The two time fields
    // then vanish from the request, while the 50 rows stay.
    QTest::mouseClick(dates->findChild<QPushButton *>(), Qt::LeftButton);
    EXPECT_EQ(fieldsOf(lists().last()), (Fields{{"page", "1"}, {"rows", "50"}, {"name", "Feeder"}}));
    // Refresh empties key and dates but not the page size, so 50 rows are asked for again.
    QTest::mouseClick(button("btnRefreshStandingOrTask"), Qt::LeftButton);
    EXPECT_EQ(fieldsOf(lists().last()), (Fields{{"page", "1"}, {"rows", "50"}, {"name", ""}}));
    EXPECT_TRUE(keyField()->text().isEmpty());
    EXPECT_EQ(ledgerTable()->rowCount(), 5);
    EXPECT_TRUE(button("btnRefreshStandingOrTask")->isEnabled());
}

TEST_F(CloudTaskTest, PagerCountsTheServerTotal)
{
    ASSERT_NO_FATAL_FAILURE(setLedgers(numberedLedgers(45)));
    ASSERT_NO_FATAL_FAILURE(login());
    EXPECT_EQ(ledgerTable()->rowCount(), 20);
    // 45 ledgers at 20 per page make pages of 20, 20 and 5.
    EXPECT_EQ(pager()->maxPage(), 3);
    EXPECT_EQ(totalShown(), QStringLiteral("45"));

    pager()->setCurrentPage(3, true);
    EXPECT_EQ(fieldsOf(lists().last()).value(0), qMakePair(QStringLiteral("page"), QStringLiteral("3")));
    EXPECT_EQ(columnTexts(ledgerTable(), 1), (QStringList{"Ledger 40", "Ledger 41", "Ledger 42", "Ledger 43", "Ledger 44"}));
    EXPECT_EQ(pager()->currentPage(), 3);
    // The row numbers count from 1 on every page.
    clickHeader(ledgerTable(), 0);
    // The checked rows also give the next fill something to drop.
    EXPECT_EQ(rowChecks(ledgerTable()), allRows(5, true));

    emit pager()->sigPageMaxNum(50);
    EXPECT_EQ(ledgerTable()->rowCount(), 45);
    EXPECT_EQ(pager()->maxPage(), 1);
    // 45 rows fit on one page of 50, so the pager must come back from page 3.
    EXPECT_EQ(pager()->currentPage(), 1);
    EXPECT_EQ(headerState(ledgerTable()), Qt::Unchecked);

    // A refused page leaves the table as it was.
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/qz/stand/list"), QStringLiteral("wrong_message")));
    emit pager()->sigPageMaxNum(20);
    // A list that was taken would have 20 rows here.
    EXPECT_EQ(ledgerTable()->rowCount(), 45);
}

TEST_F(CloudTaskTest, DeleteReloadsThePageOneWithoutFilters)
{
    ASSERT_NO_FATAL_FAILURE(setLedgers(numberedLedgers(23)));
    ASSERT_NO_FATAL_FAILURE(login());
    pager()->setCurrentPage(2, true);
    ASSERT_EQ(columnTexts(ledgerTable(), 1), (QStringList{"Ledger 20", "Ledger 21", "Ledger 22"}));
    // Rows 0 and 2 of page 2 are Ledger 20 and Ledger 22, whose ids end in the same numbers.
    clickRowBox(ledgerTable(), 0);
    clickRowBox(ledgerTable(), 2);
    // Typed without Return, so the key is not applied. The reload after the delete must neither
    // send it nor leave it in the field.
    QTest::keyClicks(keyField(), QStringLiteral("Ledger"));
    QTest::mouseClick(button("btnDeleteStandingOrTask"), Qt::LeftButton);
    const QList<PeerRequest> deletes = testPeer()->requests(QStringLiteral("/qz/stand/pc/delete"));
    // One request goes out per checked row, in row order.
    ASSERT_EQ(deletes.size(), 2);
    EXPECT_EQ(fieldsOf(deletes[0]), (Fields{{"standingId", "1700000000020"}}));
    EXPECT_EQ(fieldsOf(deletes[1]), (Fields{{"standingId", "1700000000022"}}));
    EXPECT_EQ(fieldsOf(lists().last()), (Fields{{"page", "1"}, {"rows", "20"}, {"name", ""}}));
    // The 21 ledgers left still need a second page, so page 1 comes from the reload and not from a
    // smaller page count.
    EXPECT_EQ(pager()->currentPage(), 1);
    EXPECT_EQ(totalShown(), QStringLiteral("21"));
    EXPECT_TRUE(keyField()->text().isEmpty());

    // Nothing checked: only the reload.
    const int before = lists().size();
    QTest::mouseClick(button("btnDeleteStandingOrTask"), Qt::LeftButton);
    EXPECT_EQ(testPeer()->requests(QStringLiteral("/qz/stand/pc/delete")).size(), 2);
    EXPECT_EQ(lists().size(), before + 1);
}

TEST_F(CloudTaskTest, DownloadReplacesTheStoredRecord)
{
    // The store holds an older record under the same id, which the download has to replace rather
    // than add to.
    TableStandingWithSVSeries::addStandingData(
        {{"1700000000001", standingToJsonText(makeLedger("1700000000001", "Old name", 1))}});
    const StandingWithSVSeries cloud = makeLedger("1700000000001", "Cloud name", days::September7Start);
    ASSERT_NO_FATAL_FAILURE(setLedgers({cloud, makeLedger("1700000000002", "Other", days::September7Start)}));
    ASSERT_NO_FATAL_FAILURE(login());

    ModalAnswers answers;
    QTest::mouseClick(button("btnDownloadStandingOrTask"), Qt::LeftButton); // nothing checked
    EXPECT_TRUE(answers.messages.isEmpty());
    clickRowBox(ledgerTable(), 0);
    QTest::mouseClick(button("btnDownloadStandingOrTask"), Qt::LeftButton);
    // The message may come after the click has returned, so the test waits for it before it reads
    // the store.
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return answers.messages.size(); }, 1));
    EXPECT_EQ(answers.messages.first(), QStringLiteral("Ledger downloaded successfully"));
    EXPECT_EQ(storedLedgerNames(), (QMap<QString, QString>{{"1700000000001", "Cloud name"}}));
    StandingWithSVSeries stored;
    TableStandingWithSVSeries::reload();
    ASSERT_TRUE(jsonTextToStanding(TableStandingWithSVSeries::getStandingList().first().standingJson, &stored));
    // Compares the whole record, so a wrong time would show up too, not just a wrong name.
    EXPECT_EQ(stored, cloud);
    // No file is fetched.
    EXPECT_TRUE(testPeer()->requests(QStringLiteral("/files/download")).isEmpty());
}

TEST_F(CloudTaskTest, TasksPageWithTheirOwnFilter)
{
    QStringList texts;
    // Ids run from 100 to 124 and the times lie milliseconds apart within 2024-09-08, so the day
    // filter below keeps all 25.
    for (int i = 0; i < 25; ++i)
        texts.append(taskToJsonText(makeTask(100 + i, QStringLiteral("Round %1").arg(i), days::September8Start + i)));
    ASSERT_TRUE(testPeer()->setState({{"cloud_tasks", QJsonArray::fromStringList(texts)}}));
    ASSERT_NO_FATAL_FAILURE(login());
    QTest::mouseClick(button("btnCloudeTask"), Qt::LeftButton);
    EXPECT_EQ(child<QStackedWidget>(view.get(), "stackedWidget")->currentIndex(), 1);
    EXPECT_FALSE(button("btnStanding")->isChecked());
    ASSERT_NO_FATAL_FAILURE(selectDays(QDate(2024, 9, 8), QDate(2024, 9, 8)));
    pager()->setCurrentPage(2, true);
    const QList<PeerRequest> taskLists = testPeer()->requests(QStringLiteral("/qz/task/list"));
    // Tasks send their key as taskName, where ledgers use name. The range picked on page 1 is
    // still sent with page 2.
    EXPECT_EQ(fieldsOf(taskLists.last()),
              (Fields{{"page", "2"}, {"rows", "20"}, {"taskName", ""},
                      {"startTime", QString::number(days::September8Start)},
                      {"endTime", QString::number(days::September9Start)}}));
    EXPECT_EQ(taskTable()->rowCount(), 5);
    EXPECT_EQ(columnTexts(taskTable(), 1).first(), QStringLiteral("Round 20"));

    ModalAnswers answers;
    // Row 1 of page 2 is Round 21 with id 100 + 21 = 121.
    clickRowBox(taskTable(), 1);
    QTest::mouseClick(button("btnDownloadStandingOrTask"), Qt::LeftButton);
    ASSERT_TRUE(fervistatest::becomesEqual([&] { return answers.messages.size(); }, 1));
    EXPECT_EQ(answers.messages.first(), QStringLiteral("Task downloaded successfully"));
    EXPECT_EQ(storedTaskNames(), (QMap<QString, QString>{{"121", "Round 21"}}));
}

TEST_F(CloudTaskTest, TheViewMayGoAwayDuringARequest)
{
    ASSERT_NO_FATAL_FAILURE(setLedgers(numberedLedgers(3)));
    ASSERT_NO_FATAL_FAILURE(login());
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/qz/stand/list"), QStringLiteral("slow")));
    QivraOss::setRequestTimeouts(1500, 30000);
    QPointer<CloudTaskManager> watched(view.get());
    // Fires while click() is still waiting for the slow answer, so the view and its button are
    // destroyed inside their own handler. The answer must take longer than 200 ms for that, and
    // nothing after click() may touch the view.
    QTimer::singleShot(200, [this]() { view.reset(); });
    button("btnRefreshStandingOrTask")->click();
    // The guarded pointer clears itself when the view is destroyed; null here means that this
    // happened before click() returned.
    EXPECT_TRUE(watched.isNull());
    QivraOss::setRequestTimeouts(3000, 30000);
}

} // namespace
