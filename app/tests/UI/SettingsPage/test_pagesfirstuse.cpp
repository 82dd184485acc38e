// The window builds some work pages (the algorithm page at least) the first time they are
// needed. Built then, after a confirm of the settings changed the temperature and distance
// units, the precision, a hotkey of each page, switched the hotkeys off and changed the
// language, each shows what the same page built with the window at its start shows (with its
// dialogs and what its sources report, where given), in the editions whose pages differ.
// Where the menu bar offers a login, a login follows: it builds the task page, whose cloud view
// shows the account's ledgers as the one built at start does.

#include "editionscope.h"
#include "settingspagetestsupport.h"
#include "peerserver.h"
#include "waitfor.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Net/cloudgalleryclient.h"
#include "Common/Net/standingrecords.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/ImageAlgorithm/imagealgorithmpage.h"
#include "UI/ImageAnalyse/imageanalysepage.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"
#include "UI/ReportEdit/reporteditpage.h"
#include "UI/SettingsPage/settingkeys.h"
#include "UI/SettingsPage/settingssave.h"
#include "UI/TaskAccount/taskaccountpage.h"
#include "UI/VideoAnalyse/curveclock.h"
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"
#include "UI/VideoAnalyse/videoanalysepage.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTableWidget>
#include <QTest>

#include "widgetseen.h"

#include <functional>

namespace {

// With dialogs, the widgets of the page's own dialogs too, each under its dialog's name and
// as it is shown (some boxes take the language when they are shown).
QStringList seenPage(QWidget *page, bool dialogs = false)
{
    QStringList lines;
    for (QWidget *w : page->findChildren<QWidget *>())
        if (w->window() == page->window() && w->window() != w)
            lines << pageSeen(page, w);
    if (dialogs) {
        const QList<QDialog *> shown = page->findChildren<QDialog *>();
        for (QDialog *dialog : shown)
            dialog->show();
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->window() != page->window() && w->window() != w)
                lines << w->window()->metaObject()->className() + QStringLiteral(": ") + pageSeen(w->window(), w);
        for (QDialog *dialog : shown)
            dialog->hide();
    }
    for (const QShortcut *key : page->findChildren<QShortcut *>())
        lines << QStringLiteral("shortcut %1 %2 enabled=%3")
                     .arg(key->objectName(), key->key().toString())
                     .arg(key->isEnabled());
    // The cells of the tables, which are no widgets.
    for (const QTableWidget *table : page->findChildren<QTableWidget *>()) {
        QStringList cells;
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem *item = table->item(row, column))
                    cells << QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(item->text());
        lines << QStringLiteral("table %1 %2x%3 %4")
                     .arg(table->objectName())
                     .arg(table->rowCount())
                     .arg(table->columnCount())
                     .arg(cells.join(QLatin1Char('|')));
    }
    return lines;
}

int keyRow(const char *key)
{
    const QVector<SettingKey> &keys = SettingKeys::all();
    for (int i = 0; i < keys.size(); ++i)
        if (qstrcmp(keys.at(i).key, key) == 0)
            return i;
    ADD_FAILURE() << key;
    return 0;
}

class PagesFirstUse : public SettingPageTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(PagesFirstUse, APageBuiltWhenFirstNeededShowsWhatOneBuiltAtStartShows)
{
    EditionScope scope(GetParam());
    page.reset();
    ConfigInfo::instance()->setGeometry(QSize(1280, 720));
    auto window = std::make_unique<MainWindow>();
    CoreWindow *core = window->coreWindow();
    const struct
    {
        int index;
        std::function<QWidget *(QWidget *)> make;
        // What its sources report, given to both (values shown in the unit and precision).
        std::function<void(QWidget *)> report = {};
        bool dialogs = false;
    } pages[] = {
        {CoreWindow::ImageAnalysePageIndex, [](QWidget *p) { return new ImageAnalysePage(p); }},
        {CoreWindow::ImageAlgorithmPageIndex, [](QWidget *p) { return new ImageAlgorithmPage(p); }},
        {CoreWindow::TaskAccountPageIndex, [](QWidget *p) { return new TaskAccountPage(p); }},
        {CoreWindow::ReportEditPageIndex, [](QWidget *p) { return new ReportEditPage(p); }},
        {CoreWindow::VideoAnalysePageIndex, [](QWidget *p) { return new VideoAnalysePage(p); },
         [](QWidget *p) {
             auto *video = qobject_cast<VideoAnalysePage *>(p);
             video->setVideoSourceType(VideoAnalysePage::RecordFile);
             emit video->videoPlayer()->sglVideoTempRange(1500, -200, QStringLiteral("FTA412"));
             emit video->recordVideo()->sglVideoInfraredParam(QStringLiteral("FTA412"), 35, 95, 60, 23, 90, 80);
         },
         true},
    };
    // The pages as the window built them at its start, in a stack of their own.
    QStackedWidget atStartStack;
    QWidget *atStart[CoreWindow::PageCount] = {};
    EXPECT_FALSE(core->isPageBuilt(CoreWindow::ImageAlgorithmPageIndex));
    EXPECT_FALSE(core->isPageBuilt(CoreWindow::VideoAnalysePageIndex));
    for (const auto &p : pages) {
        if (core->isPageBuilt(p.index))
            continue;
        atStart[p.index] = p.make(&atStartStack);
        atStartStack.addWidget(atStart[p.index]);
    }

    // A confirm of the settings: units, precision, a hotkey of each page, hotkeys off.
    SettingValues values = core->settingPage()->currentValues();
    values.values[keyRow("temperature_unit")] = 2;
    values.values[keyRow("precision_level")] = 2;
    values.values[keyRow("shortcut_pic_toolbar_paint_point")] = QStringLiteral("Ctrl+F9");
    values.values[keyRow("shortcut_report_edit_insert_pic")] = QStringLiteral("Ctrl+F10");
    values.values[keyRow("shortcut_video_toolbar_stop")] = QStringLiteral("Ctrl+F11");
    values.values[keyRow("distance_unit")] = 1;
    values.hotkeysDeactivated = true;
    const QVector<SettingChange> changes = SettingsSave::changedRows(values, GetParam());
    ASSERT_FALSE(changes.isEmpty());
    ASSERT_TRUE(SettingsSave::writeChanges(changes));
    SettingsSave::announceChanges(changes, values.hotkeysDeactivated);
    ConfigInfo::instance()->setLanguage(QStringLiteral("schinese"));
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    atStartStack.setFixedSize(core->workWindow()->size());
    atStartStack.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&atStartStack));

    // A login where the menu bar offers one: the cloud account holds two ledgers.
    const bool login = core->menuWindow()->findChild<QWidget *>(QStringLiteral("btnLogin"))->isVisible();
    if (login) {
        ASSERT_NE(testPeer(), nullptr);
        ASSERT_TRUE(testPeer()->reset());
        QJsonArray ledgers;
        for (int i = 0; i < 2; ++i) {
            StandingWithSVSeries ledger;
            ledger.standingId = QStringLiteral("170000000000%1").arg(i);
            ledger.name = QStringLiteral("Substation %1").arg(i);
            ledger.date = 1694059200000LL + i * 60000LL;
            ledgers.append(standingToJsonText(ledger));
        }
        ASSERT_TRUE(testPeer()->setState({{QStringLiteral("cloud_standings"), ledgers}}));
        QivraOss::instance()->setServer(testPeer()->address());
        ASSERT_EQ(QivraOss::instance()->login(kPeerAccount, kPeerPassword), 0);
        // The login built the task page; its cloud view and the one built at start asked for the list.
        EXPECT_TRUE(core->isPageBuilt(CoreWindow::TaskAccountPageIndex));
        EXPECT_EQ(testPeer()->requests(QStringLiteral("/qz/stand/list")).size(),
                  atStart[CoreWindow::TaskAccountPageIndex] ? 2 : 1);
    }
    for (const auto &p : pages) {
        SCOPED_TRACE(p.index);
        if (!atStart[p.index])
            continue;
        // Built when first shown.
        core->onCurrentIndexChanged(p.index);
        ASSERT_TRUE(core->isPageBuilt(p.index));
        QWidget *firstUse = core->workWindow()->widget(p.index);
        ASSERT_EQ(firstUse->metaObject(), atStart[p.index]->metaObject());
        atStartStack.setCurrentWidget(atStart[p.index]);
        // Both laid out in stacks of one size, the layouts the new page asked for done (as
        // the event loop does them before the user sees it: its scroll bars follow them).
        ASSERT_TRUE(fervistatest::becomesEqual([&] { return atStart[p.index]->size(); }, firstUse->size()));
        QCoreApplication::sendPostedEvents();
        if (p.report) {
            p.report(firstUse);
            p.report(atStart[p.index]);
            QCoreApplication::sendPostedEvents();
        }
        const QStringList lazy = seenPage(firstUse, p.dialogs);
        const QStringList eager = seenPage(atStart[p.index], p.dialogs);
        ASSERT_EQ(lazy.size(), eager.size());
        for (int i = 0; i < lazy.size(); ++i)
            EXPECT_EQ(lazy.at(i), eager.at(i));
    }

    core->onCurrentIndexChanged(CoreWindow::FileManagerPageIndex);
    atStartStack.hide();
    if (login)
        QivraOss::instance()->logout();
    for (const auto &p : pages)
        delete atStart[p.index];
    window.reset();
    ConfigInfo::instance()->setLanguage(QStringLiteral("english"));
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}

class VideoPageFirstUse : public SettingPageTest
{
};

// In actual time the object curve of a camera starts at the page's video start, which is when
// the page was built: a page built on first use keeps the time it would have been built at.
TEST_F(VideoPageFirstUse, ObjectCurveStartsWhereOneBuiltAtStartStarts)
{
    page.reset();
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0));
    QDateTime now = start;
    CurveClock::setSource([&now] { return now; });
    ConfigInfo::instance()->setGeometry(QSize(1280, 720));
    auto window = std::make_unique<MainWindow>();
    VideoAnalysePage atStart;
    CoreWindow *core = window->coreWindow();
    ASSERT_FALSE(core->isPageBuilt(CoreWindow::VideoAnalysePageIndex));
    now = start.addSecs(3600);
    auto *firstUse = qobject_cast<VideoAnalysePage *>(core->workWindow()->widget(CoreWindow::VideoAnalysePageIndex));
    ASSERT_NE(firstUse, nullptr);
    for (VideoAnalysePage *video : {&atStart, firstUse}) {
        SCOPED_TRACE(video == firstUse ? "first use" : "at start");
        VAnalyseObjectCurve *curve = video->objectCurve();
        auto *timeType = curve->findChild<QComboBox *>(QStringLiteral("comboBoxTimeType"));
        ASSERT_NE(timeType, nullptr);
        timeType->setCurrentIndex(VAnalyseObjectCurve::ActualTime);
        // As the page starts a curve on a camera and its first frame is measured.
        curve->startAnalyseCurve({{1, QStringLiteral("P1")}});
        curve->setLiveSource(true);
        curve->updateFrameMeasure(20.0f, 30.0f);
        EXPECT_EQ(curve->origin().toString(Qt::ISODateWithMs), start.toString(Qt::ISODateWithMs));
    }
    window.reset();
    CurveClock::setSource({});
}

// The editions whose pages differ: 8 and 14 without the smart analysis, 15 and 19 without
// the splicing tool either.
INSTANTIATE_TEST_SUITE_P(Editions, PagesFirstUse, ::testing::Values(0, 8, 15, 19),
                         EditionScope::name<::testing::TestParamInfo<int>>);

} // namespace
