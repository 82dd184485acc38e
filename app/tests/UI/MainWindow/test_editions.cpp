// The whole window in every edition the program knows: it starts, shows the
// title, logo, page buttons and login area of its edition, each page button it
// shows brings its page to the front, and the close button closes it.

#include "editionscope.h"
#include "uitestsupport.h"
#include "waitfor.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Database/tableupdatesetting.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Starts a complete MainWindow once for each edition number and compares its title strip, page
// buttons and page parts with expectations written out here. stripOf() and the has...() functions
// turn an edition into expected values, and the parametrised test reads them against the live
// window. The edition is set through EditionScope before any window is made, because pages read it
// while they are built. A second test hands drop events straight to the window and counts the
// signals that come out of the window and the shared GlobalAttribute. Both tests switch the
// automatic update off first.
struct Strip
{
    const char *windowTitle;
    const char *titleLabel; // null: the label is hidden
    QSize logo;             // empty: the logo is hidden
};

// An edition without a case of its own takes the default strip. Window title and label are
// separate values: editions 15 and 20 show a label that differs from the title, and 11, 13 and 18
// hide the label altogether.
Strip stripOf(int edition)
{
    switch (edition) {
    case 0: case 3: case 16: return {"Fervista", "Fervista", QSize(108, 34)};
    // A default QSize is -1 by -1, so isEmpty() is true for it and the test expects a hidden logo.
    case 2: case 5: case 6: case 7: case 17: return {"Fervista", "Fervista", QSize()};
    case 8: return {"Sardel RX report", "Sardel RX report", QSize()};
    case 9: return {"MORVE Fervista", "MORVE Fervista", QSize()};
    case 10: return {"Fervista", "Fervista", QSize(76, 24)};
    case 11: return {"Infrared Analysis", nullptr, QSize(76, 24)};
    case 12: return {"Tavrel HeatReview 3", "Tavrel HeatReview 3", QSize(76, 24)};
    case 13: return {"Fervista", nullptr, QSize(108, 34)};
    case 14: return {"DORVAN THERMAL", "DORVAN THERMAL", QSize(190, 34)};
    case 15: return {"ELA-V Heatbridge", "Fervista", QSize(76, 25)};
    case 18: return {"Calidex", nullptr, QSize(116, 34)};
    case 19: return {"Heat Desk", "Heat Desk", QSize()};
    case 20: return {"Fervista", "FERROL VISION", QSize()};
    default: return {"Fervista", "Fervista", QSize(90, 34)}; // 1, 4
    }
}

bool hasVideoPage(int edition)
{
    return edition != 8;
}

// This concerns the page button only. The taskWidget on the file manager page has its own list
// further down, which also holds editions 5 and 11.
bool hasTaskPage(int edition)
{
    return edition == 3 || edition == 4 || edition == 7;
}

bool hasLogin(int edition)
{
    // The list names the editions without a login, so an edition added later counts as having one.
    // The check of btnCloudInput below repeats the same six numbers.
    return !QList<int>({8, 10, 14, 15, 16, 19}).contains(edition);
}

class WholeWindowByEdition : public ::testing::TestWithParam<int>
{
};

TEST_P(WholeWindowByEdition, StartsShowsItsPagesAndCloses)
{
    const int edition = GetParam();
    // Nothing is asked of the update server at start-up.
    TableUpdateSetting::setAutoUpdate(0);
    // Declared before the window and therefore destroyed after it, so the window lives entirely
    // inside the scope.
    EditionScope scope(edition);
    MainWindow::loadStyleSheet();
    auto window = std::make_unique<MainWindow>();
    window->show();
    // isVisible() is true only if every ancestor is shown as well, so the checks below need the
    // window on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    MenuWindow *menu = window->coreWindow()->menuWindow();
    QStackedWidget *stack = window->coreWindow()->workWindow();
    const Strip strip = stripOf(edition);
    EXPECT_EQ(window->windowTitle(), QLatin1String(strip.windowTitle));
    auto *title = child<QLabel>(menu, "labelAppTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->isVisible(), strip.titleLabel != nullptr);
    if (strip.titleLabel) {
        EXPECT_EQ(title->text(), QLatin1String(strip.titleLabel));
    }
    auto *logo = child<QLabel>(menu, "labelAppLogo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->isVisible(), !strip.logo.isEmpty());
    if (!strip.logo.isEmpty()) {
        EXPECT_EQ(logo->size(), strip.logo);
        // A label can have the right size without a picture in it, so the pixmap is looked at too.
        EXPECT_FALSE(logo->pixmap(Qt::ReturnByValue).isNull());
    }
    EXPECT_EQ(child<QWidget>(menu, "labelLogin")->isVisible(), hasLogin(edition));
    EXPECT_EQ(child<QWidget>(menu, "btnLogin")->isVisible(), hasLogin(edition));

    // The file manager comes last on purpose of order: the window starts on that page, so its
    // click proves something only after another page was in front. It also leaves the stack on the
    // page that the drop check below expects.
    const struct
    {
        const char *button;
        const char *page;
        bool shown;
    } pages[] = {
        {"btnImageAnalyse", "imageAnalysePage", true},
        {"btnVideoAnalyse", "videoAnalysePage", hasVideoPage(edition)},
        {"btnReportEdit", "reportEditPage", true},
        {"btnImageAlgorithm", "imageAlgorithmPage", true},
        {"btnTaskAccount", "taskAccountPage", hasTaskPage(edition)},
        {"btnFileManager", "fileManagerPage", true},
    };
    // The page count is the same in each edition: where a page is not offered, only its button is
    // hidden.
    EXPECT_EQ(stack->count(), CoreWindow::PageCount);
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("fileManagerPage"));
    for (const auto &p : pages) {
        SCOPED_TRACE(p.button);
        auto *button = child<QPushButton>(menu, p.button);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->isVisible(), p.shown);
        if (!p.shown)
            continue;
        QTest::mouseClick(button, Qt::LeftButton);
        // The page name is read inside the lambda, so it is taken when the check runs and not once
        // beforehand.
        EXPECT_TRUE(fervistatest::becomesEqual([&] { return stack->currentWidget()->objectName(); },
                                               QString::fromLatin1(p.page)));
        EXPECT_TRUE(button->isChecked());
    }

    // Pages that read the edition when they are made.
    const auto shownIn = [&](const char *page, const char *part) {
        // Only direct children of the stack are searched, so a nested widget of the same name
        // cannot be taken for the page.
        QWidget *host = stack->findChild<QWidget *>(QString::fromLatin1(page), Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(host) << page;
        QWidget *widget = host ? child<QWidget>(host, part) : nullptr;
        EXPECT_TRUE(widget) << part;
        // Only the front page of a stack is visible, so isVisible() would be false for parts of
        // the others. isVisibleTo(host) asks whether the part would show if its page did.
        return widget && widget->isVisibleTo(host);
    };
    EXPECT_EQ(shownIn("fileManagerPage", "taskWidget"), QList<int>({3, 4, 5, 7, 11}).contains(edition));
    EXPECT_EQ(shownIn("fileManagerPage", "btnCloudInput"), !QList<int>({8, 10, 14, 15, 16, 19}).contains(edition));
    EXPECT_EQ(shownIn("reportEditPage", "smartAnalyseWidget"), !QList<int>({8, 14, 15, 19}).contains(edition));
    // Editions 8 and 14 keep this part although they lack the smartAnalyseWidget on the other
    // pages.
    EXPECT_EQ(shownIn("imageAlgorithmPage", "imageSplicingWidget"), edition != 15 && edition != 19);
    EXPECT_EQ(shownIn("imageAnalysePage", "smartAnalyseWidget"), !QList<int>({8, 14, 15, 19}).contains(edition));

    // Edition 8 has no video page, so a dropped video goes nowhere.
    if (!hasVideoPage(edition)) {
        QSignalSpy video(GlobalAttribute::instance(), &GlobalAttribute::sglDragMP4FileInApp);
        QSignalSpy invalid(window.get(), &MainWindow::sglDragInvalidFile);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/clip.mp4"))});
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // QWidget::event() is protected, while QObject::event() is public and virtual. The cast
        // therefore reaches the window's own handling directly. The event keeps only a pointer to
        // the mime data, which must outlive this call.
        static_cast<QObject *>(window.get())->event(&drop);
        EXPECT_EQ(video.count(), 0);
        EXPECT_EQ(invalid.count(), 0);
        EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("fileManagerPage"));
    }
    // The logged-in picture of the login area, from edition 8's own folder there.
    menu->onLoginSuccess(QStringLiteral("tester"));
    // This runs in editions without a login area too: a hidden label still has a style sheet to
    // read.
    const QString loggedIn = (edition == 8 ? QStringLiteral(":/image_sardel/main/") : QStringLiteral(":/image/main/"))
        + QStringLiteral("top_login_s.png");
    EXPECT_TRUE(child<QLabel>(menu, "labelLogin")->styleSheet().contains(loggedIn));
    // A style sheet naming a missing picture simply draws nothing, so the picture is loaded here
    // by its path.
    EXPECT_FALSE(QPixmap(loggedIn).isNull());

    // The unique_ptr owns the window, so the close button may hide it but not delete it: the
    // lambda below still reads it, and reset() would delete it a second time.
    QPointer<MainWindow> alive(window.get());
    QTest::mouseClick(child<QPushButton>(menu, "btnExit"), Qt::LeftButton);
    EXPECT_TRUE(fervistatest::becomesTrue([&] { return !window->isVisible(); }));
    window.reset();
    EXPECT_TRUE(alive.isNull());
}

// What one dropped file announces, by edition: edition 8 ignores videos and records without
// a word; the others announce each kind. The pages' own receivers are cut off, so that only
// the announcement is looked at.
TEST(DropByEdition, AnnouncesTheKindsOfItsEdition)
{
    TableUpdateSetting::setAutoUpdate(0);
    // None means that no signal is raised at all; Invalid means that the file is refused with
    // sglDragInvalidFile.
    enum Kind { None, Jpg, Mp4, Irqz, Invalid };
    const struct
    {
        int edition;
        const char *file;
        Kind announced;
    } cases[] = {
        {8, "/data/IRI_1.jpg", Jpg},   {8, "/data/clip.mp4", None},   {8, "/data/rec.irqz", None},
        {8, "/data/notes.png", Invalid},
        {1, "/data/IRI_1.jpg", Jpg},   {1, "/data/clip.mp4", Mp4},    {1, "/data/rec.irqz", Irqz},
        {1, "/data/notes.png", Invalid},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.edition) + " " + c.file);
        EditionScope scope(c.edition);
        auto window = std::make_unique<MainWindow>();
        GlobalAttribute *attribute = GlobalAttribute::instance();
        // Null receiver and method cut every connection of the signal. This has to follow the
        // window's creation, which may add receivers, and precede the spies, which would otherwise
        // be cut off as well.
        QObject::disconnect(attribute, &GlobalAttribute::sglDragJPGFileInApp, nullptr, nullptr);
        QObject::disconnect(attribute, &GlobalAttribute::sglDragMP4FileInApp, nullptr, nullptr);
        QObject::disconnect(attribute, &GlobalAttribute::sglDragIRQZFileInApp, nullptr, nullptr);
        QObject::disconnect(window.get(), &MainWindow::sglDragInvalidFile, nullptr, nullptr);
        QSignalSpy jpg(attribute, &GlobalAttribute::sglDragJPGFileInApp);
        QSignalSpy mp4(attribute, &GlobalAttribute::sglDragMP4FileInApp);
        QSignalSpy irqz(attribute, &GlobalAttribute::sglDragIRQZFileInApp);
        QSignalSpy invalid(window.get(), &MainWindow::sglDragInvalidFile);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromLatin1(c.file))});
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject *>(window.get())->event(&drop);
        // All four counts are checked in each case, so a second, unwanted signal fails too. For
        // clip.mp4, edition 1 expects 0, 1, 0, 0 and edition 8 expects four zeros.
        EXPECT_EQ(jpg.count(), c.announced == Jpg ? 1 : 0);
        EXPECT_EQ(mp4.count(), c.announced == Mp4 ? 1 : 0);
        EXPECT_EQ(irqz.count(), c.announced == Irqz ? 1 : 0);
        EXPECT_EQ(invalid.count(), c.announced == Invalid ? 1 : 0);
        for (QSignalSpy *spy : {&jpg, &mp4, &irqz}) {
            if (!spy->isEmpty()) {
                EXPECT_EQ(spy->first().first().toString(), QString::fromLatin1(c.file));
            }
        }
    }
}

// Range() leaves out its end value, so the + 1 brings in the last edition.
INSTANTIATE_TEST_SUITE_P(Editions, WholeWindowByEdition, ::testing::Range(EditionScope::First, EditionScope::Last + 1),
                         EditionScope::name<::testing::TestParamInfo<int>>);

} // namespace
