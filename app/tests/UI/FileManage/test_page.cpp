// The file manager page: its parts wired together, the first-setup frame, the
// edition rules in each edition they name, the position page and a screenshot with a
// folder listed.

#include "editionscope.h"
#include "ftpimporttestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Database/tablefolderpath.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/uiresources.h"
#include "UI/FileManage/cloudstyle.h"
#include "UI/FileManage/filemanagerpage.h"
#include "UI/FileManage/firstsetupdlg.h"
#include "UI/FileManage/foldermanager.h"
#include "UI/FileManage/imageitem.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFontInfo>
#include <QFileDialog>
#include <QListWidget>
#include <QMimeData>
#include <QStyleOptionButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrlQuery>

#ifndef FERVISTA_FILEMANAGE_ARTEFACT_DIR
#error "FERVISTA_FILEMANAGE_ARTEFACT_DIR must name the screenshot folder"
#endif

namespace {

// Receives the addresses handed to the desktop instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // QDesktopServices calls the handler by the slot name "open", so the slot must keep that name,
    // stay a slot and take one QUrl. While an object of this type lives, https addresses opened
    // through QDesktopServices end up in urls and no browser starts.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // Gives https back to the default handling, so that tests running later in the same process
    // are not caught by this object.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

// Plays a folder being dragged from outside onto target, at a point in target's own coordinates.
// Both events are sent, not posted, so the handlers have run by the time this returns and the mime
// data on the stack outlives their use.
void dropFolder(QWidget *target, const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(20, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The enter event has to come first: QApplication passes a drop on only to the widget that
    // accepted the drag before it, so a lone drop would reach nobody.
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPoint(20, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Gives each test an empty folder table and a finished first setup. The table is cleared on both
// sides of a test, because what a test imports is stored outside the page and would show up as a
// root in the next page made.
class FileManagerPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tablefolderpath::loadData();
        for (const FolderPathData &row : tablefolderpath::getFolderPaths())
            tablefolderpath::deleteFolderPath(row.folder_path);
        tablefolderpath::loadData();
        // With 1 a page starts with the file list. The one test about the setup frame sets 0
        // itself before it makes its page.
        ConfigInfo::instance()->setFirstSetup(1);
    }
    void TearDown() override
    {
        // A test's local objects are gone by now, its QTemporaryDir with its directory among them,
        // so a row left in the table would name a folder that no longer exists.
        tablefolderpath::loadData();
        for (const FolderPathData &row : tablefolderpath::getFolderPaths())
            tablefolderpath::deleteFolderPath(row.folder_path);
        tablefolderpath::loadData();
    }
};

TEST_F(FileManagerPageTest, FirstStartShowsTheSetupFrameUntilAFolderIsImported)
{
    // Overrides the 1 from SetUp() and has to come before the page is made, so that this page
    // starts as on a first run.
    ConfigInfo::instance()->setFirstSetup(0);
    FileManagerPage page;
    page.resize(1425, 700);
    page.show();
    auto *list = child<QWidget>(&page, "fileManagement");
    auto *frame = child<FirstSetupDlg>(&page, "firstSetup");
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(child<QWidget>(&page, "functionalFrame")->isVisible());
    EXPECT_EQ(child<QLabel>(frame, "lab_tip")->text(), uiText(QStringLiteral("FILE_MANAGER_FIRST_SETUP_TIPS")));

    // The frame's import button asks for a folder; the folder chosen becomes a root.
    QTemporaryDir folder;
    // Has to be in place before the click: a modal file dialog holds up the clicking code until
    // something closes it, and here that is this function.
    ModalAnswer<QFileDialog> choose([&folder](QFileDialog *dialog) {
        dialog->selectFile(folder.path());
        // QFileDialog declares accept() protected while QDialog has it public. The cast makes the
        // call compile, and as accept() is virtual the file dialog's own version still runs.
        static_cast<QDialog *>(dialog)->accept();
    });
    clickButton(frame, "btn_import");
    EXPECT_EQ(choose.seen, 1);
    EXPECT_EQ(child<FolderManager>(&page, "folderManagement")->folderPaths(), QStringList {folder.path()});
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(frame->isVisible());
    // The import itself has turned the stored 0 into 1. The second page below depends on that, as
    // nothing in this test sets the flag again.
    EXPECT_EQ(ConfigInfo::instance()->getFirstSetup(), 1);

    // From then on every start shows the file list.
    FileManagerPage next;
    next.show();
    EXPECT_TRUE(child<QWidget>(&next, "fileManagement")->isVisible());
    EXPECT_FALSE(child<QWidget>(&next, "firstSetup")->isVisible());
}

// The page reads the edition when it is made: one page per edition the rules name, and 1.
TEST_F(FileManagerPageTest, ToolBarFollowsTheEdition)
{
    for (int edition : {1, 3, 4, 5, 7, 8, 10, 11, 14, 15, 16, 19}) {
        SCOPED_TRACE(edition);
        // Declared before the page, so the edition is in force while the page is built and the
        // page is destroyed before the scope ends.
        EditionScope scope(edition);
        FileManagerPage page;
        page.resize(1425, 700);
        // isVisible() is true only when the parents are shown as well. Without this call every
        // visibility check below would see false.
        page.show();
        // The task list names the editions that have the part, the other two lists name those that
        // lack it. So edition 3 shows all three, edition 1 shows cloud and smart, editions 10 and
        // 16 show only smart, and edition 8 shows none of them.
        const bool task = QList<int>({3, 4, 5, 7, 11}).contains(edition);
        const bool cloud = !QList<int>({8, 10, 14, 15, 16, 19}).contains(edition);
        const bool smart = !QList<int>({8, 14, 15, 19}).contains(edition);
        EXPECT_EQ(child<QWidget>(&page, "taskWidget")->isVisible(), task);
        EXPECT_EQ(child<QWidget>(&page, "btnCloudInput")->isVisible(), cloud);
        EXPECT_EQ(child<QWidget>(&page, "btnSmartAnalyse")->isVisible(), smart);
        // Edition 8 takes the search button's picture from its own folder.
        auto *search = child<QPushButton>(&page, "searchButton");
        ASSERT_TRUE(search);
        const QString picture = edition == 8 ? QStringLiteral(":/image_sardel/manager/bot_search_n.png")
                                             : QStringLiteral(":/image/manager/bot_search_n.png");
        EXPECT_TRUE(search->styleSheet().contains(picture)) << search->styleSheet().toStdString();
        // A style sheet naming a picture that does not exist raises no error, the button just
        // stays bare. Loading the pixmap proves that the resource is really built in.
        EXPECT_FALSE(QPixmap(picture).isNull());
    }
}

// The accent of the wizard's picture tiles and of the cloud dialogs: amber in edition 8.
TEST(FileManageEditions, AccentOfTilesAndCloudDialogs)
{
    for (int edition : {1, 8, 10}) {
        SCOPED_TRACE(edition);
        EditionScope scope(edition);
        // The tiles' frame keeps the bright blue; the dialogs' buttons carry white text on a
        // darker one.
        const QString accent = edition == 8 ? QStringLiteral("rgba(255, 204, 0, 1)") : QStringLiteral("rgba(0, 118, 255, 1)");
        const QString buttons = edition == 8 ? accent : QStringLiteral("rgba(0, 98, 214, 1)");
        EXPECT_EQ(CloudStyle::highlight(), buttons);
        EXPECT_TRUE(CloudStyle::sheet().contains(buttons));
        ImageItem tile;
        // The id belongs to no picture, so the check concerns the frame's colour alone and needs
        // no image file.
        tile.setImageId(QStringLiteral("no-such-picture"));
        // The accent is looked for after the pointer enters the tile. Sending the event by hand
        // makes this independent of the real pointer, and the tile need not be shown.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&tile, &enter);
        EXPECT_TRUE(child<QLabel>(&tile, "lab_Image")->styleSheet().contains(accent))
            << child<QLabel>(&tile, "lab_Image")->styleSheet().toStdString();
    }
}

TEST_F(FileManagerPageTest, ToolBarButtonsAndPanelsHideAndShow)
{
    FileManagerPage page;
    page.resize(1425, 700);
    page.show();
    for (const char *ready : {"btnCloudInput", "btnTask", "btnReport", "btnExportReport"})
        EXPECT_TRUE(child<QWidget>(&page, ready)->isEnabled()) << ready;
    // The note buttons start disabled, because nothing has yet reported an image with notes.
    for (const char *note : {"btnTextNotes", "btnVoiceNotes", "btnPosNotes"})
        EXPECT_FALSE(child<QWidget>(&page, note)->isEnabled()) << note;
    // The arguments stand for text, voice and position in that order. The false in the middle
    // shows that each button follows its own flag.
    page.onSendNotes(true, false, true);
    EXPECT_TRUE(child<QWidget>(&page, "btnTextNotes")->isEnabled());
    EXPECT_FALSE(child<QWidget>(&page, "btnVoiceNotes")->isEnabled());
    EXPECT_TRUE(child<QWidget>(&page, "btnPosNotes")->isEnabled());

    // Each row names the button that hides a panel, the panel, and the button that brings it back.
    // Panel and show button take turns: after either click exactly one of the two is visible.
    const struct
    {
        const char *hide;
        const char *panel;
        const char *show;
    } sides[] = {{"btnFolderSwitch", "folderManagement", "FolderShowButton"},
                 {"btnRightHide", "fileImageAttribute", "ImageShowButton"}};
    for (const auto &side : sides) {
        SCOPED_TRACE(side.panel);
        EXPECT_FALSE(child<QWidget>(&page, side.show)->isVisible());
        clickButton(&page, side.hide);
        EXPECT_FALSE(child<QWidget>(&page, side.panel)->isVisible());
        EXPECT_TRUE(child<QWidget>(&page, side.show)->isVisible());
        // The button left in place of the panel may only be a narrow strip, or hiding the panel
        // would win little room for the list.
        EXPECT_LE(child<QWidget>(&page, side.show)->width(), 12);
        clickButton(&page, side.show);
        EXPECT_TRUE(child<QWidget>(&page, side.panel)->isVisible());
        EXPECT_FALSE(child<QWidget>(&page, side.show)->isVisible());
    }
}

TEST_F(FileManagerPageTest, PositionPageCarriesSixDecimalsWithoutTrailingZeros)
{
    // Values are rounded to six decimals before the zeros go: -33.8688197 becomes -33.868820 and
    // then -33.86882. A whole number loses its point too, so 10.0 gives "10". A tiny negative
    // value rounds to zero and must not keep its sign, and 0.1 + 0.2 must not show its binary
    // remainder.
    const struct
    {
        double degrees;
        const char *text;
    } cases[] = {{12.3456, "12.3456"},      {65.4321, "65.4321"}, {123.456789, "123.456789"},
                 {-33.8688197, "-33.86882"}, {10.0, "10"},        {-0.0000001, "0"},
                 {0.1 + 0.2, "0.3"}};
    for (const auto &c : cases)
        EXPECT_EQ(FileManagerPage::coordinateText(c.degrees).toStdString(), c.text) << c.degrees;

    FileManagerPage::setMapServiceBase(QStringLiteral("https://maps.example.org"));
    FileManagerPage page;
    page.show();
    // Must exist before the click, or the address would go to the desktop's real browser.
    UrlCatcher catcher;
    // Longitude comes first here and latitude second, while the address expected below has
    // latitude first: "12.3456,123.456789". The third value, 40.0, does not appear in the address
    // at all.
    page.onSendPos(123.456789, 12.3456, 40.0);
    // Enables the position button, which starts disabled; a disabled button ignores clicks.
    page.onSendNotes(false, false, true);
    clickButton(&page, "btnPosNotes");
    ASSERT_EQ(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.first();
    EXPECT_EQ(url.host(), QStringLiteral("maps.example.org"));
    EXPECT_EQ(url.path(), QStringLiteral("/geocoder"));
    const QUrlQuery query(url);
    // Comparing whole lists also checks the order of the items and that there are no further ones.
    // Full decoding lets the comma in the location be compared as plain text, whichever way the
    // address encodes it.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded),
              (QList<QPair<QString, QString>> {{"location", "12.3456,123.456789"},
                                              {"coord_type", "wgs84"},
                                              {"output", "html"}}));
    // The base is set on the class and not on a page, so it outlives this page; later tests should
    // not meet the example host.
    FileManagerPage::setMapServiceBase(QStringLiteral("https://api.map.baidu.com"));
}

TEST_F(FileManagerPageTest, SortBoxKeepsItsEntryAcrossLanguagesAndResetsAfterAScan)
{
    FileManagerPage page;
    page.show();
    auto *box = child<CustomComboBox>(&page, "boxFileSort");
    ASSERT_EQ(box->count(), 6);
    // Entry 3 is neither the first nor the last, so a box that fell back to entry 0 when its texts
    // change would be noticed.
    box->setCurrentIndex(3);
    EXPECT_EQ(box->toolTip(), uiText(QStringLiteral("FILE_MANAGER_SORT_PTIME")));
    // uiText() is called again after the switch, so the expected captions are those of the new
    // language. The entry must stay 3 while its text and tool tip change.
    Translator::instance()->changeLanguage(QStringLiteral("german"));
    EXPECT_EQ(box->currentIndex(), 3);
    EXPECT_EQ(box->itemText(0), uiText(QStringLiteral("FILE_MANAGER_SORT_NAME")));
    EXPECT_EQ(box->toolTip(), uiText(QStringLiteral("FILE_MANAGER_SORT_PTIME")));
    EXPECT_EQ(child<QPushButton>(&page, "btnSpaceInput")->text(), uiText(QStringLiteral("FILE_MANAGER_SPACE_INPUT")));
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    EXPECT_EQ(box->itemText(5), uiText(QStringLiteral("FILE_MANAGER_SORT_COLLECT")));
    // Called directly, as no scan is needed to see the box go from entry 3 back to 0.
    page.onSetFolderPathFinished();
    EXPECT_EQ(box->currentIndex(), 0);
}

// The tool strip's captions are whole on a page as wide as a 1280 x 720 window leaves it, in
// every language and also in an edition whose strip holds the ledger button too: each text
// button's contents hold its text in the font it is drawn in (a smaller one where the strip is
// short of room, never below 10 px), the buttons stand side by side and the sort box stays
// inside the page. On a wide page the captions keep the style's 12 px.
TEST_F(FileManagerPageTest, ToolStripCaptionsWholeAt1280InEveryLanguage)
{
    // Only the wide row demands the style's exact 12 px; the narrow rows accept anything from 10
    // px up. Edition 3 appears at both widths because its extra button makes the strip fullest.
    const struct
    {
        int edition;
        int width;
        bool styleSize;
    } cases[] = {{1, 1276, false}, {3, 1276, false}, {3, 1916, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << c.edition << ", " << c.width << " px");
        EditionScope scope(c.edition);
        FileManagerPage page;
        page.resize(c.width, 680);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QList<QPushButton *> buttons;
        for (const char *name : {"btnInputDir", "btnCloudInput", "btnSpaceInput", "btnSmartAnalyse", "btnBatchAnalyse",
                                 "btnReport", "btnExportReport", "btnTask"}) {
            auto *button = child<QPushButton>(&page, name);
            // isVisibleTo() asks only about hiding below the page, so a button the edition leaves
            // out is skipped: btnTask is missing in edition 1, which makes seven buttons there and
            // eight in edition 3.
            if (button->isVisibleTo(&page))
                buttons << button;
        }
        ASSERT_EQ(buttons.size(), c.edition == 3 ? 8 : 7);
        for (const char *language : {"english", "schinese", "italian", "polish", "russian", "spanish", "turkish",
                                     "hungarian", "korean", "japanese", "tchinese", "french", "german", "portuguese"}) {
            SCOPED_TRACE(language);
            // The page is kept from one language to the next, so each switch also tests that a
            // strip laid out for the previous captions adapts to the new ones.
            Translator::instance()->changeLanguage(QLatin1String(language));
            // The new captions reach the strip's layout one posted request per level: each
            // button is given the width its caption asks for, or the strip has no room for it.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    // qWaitFor() runs the event loop between its checks, which is what lets the
                    // pending layout requests through. One button still too narrow keeps it
                    // waiting, and running out of time fails the test.
                    for (QPushButton *button : buttons)
                        if (button->width() < button->sizeHint().width())
                            return false;
                    return true;
                },
                30000));
            // Right edge of the button before, in page coordinates. The names above are in strip
            // order, so with a button at 10 that is 80 wide the next must start at 90 or later;
            // starting from 0 also keeps the first one inside the page.
            int right = 0;
            for (QPushButton *button : buttons) {
                const std::string name = button->objectName().toStdString();
                const QString text = button->text();
                EXPECT_FALSE(text.isEmpty()) << name;
                // U+2026 is the ellipsis, the mark of a caption that was cut short.
                EXPECT_FALSE(text.contains(QChar(0x2026))) << name;
                QStyleOptionButton option;
                // initFrom() fills in only what any widget has, such as rectangle, state and font
                // metrics. The text must be added by hand before the style is asked for the room
                // inside the button.
                option.initFrom(button);
                option.text = text;
                const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                EXPECT_LE(button->fontMetrics().horizontalAdvance(text), contents.width())
                    << name << " \"" << text.toStdString() << "\"";
                // QFontInfo tells the size really used for drawing; QFont::pixelSize() would be -1
                // for a font whose size was set in points.
                const int size = QFontInfo(button->font()).pixelSize();
                EXPECT_GE(size, 10) << name;
                if (c.styleSize) {
                    EXPECT_EQ(size, 12) << name;
                }
                const int left = button->mapTo(&page, QPoint(0, 0)).x();
                EXPECT_GE(left, right) << name;
                right = left + button->width();
            }
            auto *sort = child<QWidget>(&page, "boxFileSort");
            EXPECT_LE(sort->mapTo(&page, QPoint(sort->width(), 0)).x(), page.width());
            if (c.edition == 3 && c.width == 1276
                && (QLatin1String(language) == QLatin1String("russian")
                    || QLatin1String(language) == QLatin1String("japanese"))) {
                // Saving a picture does not create missing folders, so the folder is made first.
                QDir().mkpath(QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR));
                EXPECT_TRUE(child<QWidget>(&page, "functionalFrame")
                                ->grab()
                                .save(QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR "/tool_strip_ledger_%1.png")
                                          .arg(QLatin1String(language))));
            }
            auto *line = child<QWidget>(&page, "lineTask");
            // A hidden widget takes no part in the layout and its position means nothing, so the
            // line is checked only where it is shown.
            if (line->isVisibleTo(&page)) {
                EXPECT_LE(line->mapTo(&page, QPoint(line->width(), 0)).x(), page.width());
            }
        }
        // The translator is shared by the whole process; later tests expect to start in English.
        Translator::instance()->changeLanguage(QStringLiteral("english"));
    }
}

TEST_F(FileManagerPageTest, ScreenshotWithAFolderListed)
{
    const TreeCopy pictures(QStringLiteral("folder"), 6, QStringLiteral("160x120"));
    ASSERT_FALSE(pictures.path().isEmpty());
    FileManagerPage page;
    page.resize(1425, 720);
    page.show();
    auto *folders = child<FolderManager>(&page, "folderManagement");
    dropFolder(folders, pictures.path());
    auto *tree = child<QTreeWidget>(folders, "FolderTreeWidget");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    // Item views take mouse events on their viewport, and visualItemRect() is given in viewport
    // coordinates, so both the target and the point must come from there.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(tree->topLevelItem(0)).center());
    ASSERT_TRUE(waitForScans());
    auto *list = page.findChild<QListWidget *>();
    ASSERT_NE(list, nullptr);
    // The end of the scan does not yet mean that the list widget has its rows, so they are waited
    // for separately before item 0 is used.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->count() == 6; }, 30000));
    // The first image selected fills the attribute panel.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    // A single click counts once the double-click delay has run out.
    auto *clickTimer = child<QTimer>(&page, "clickTimer");
    ASSERT_NE(clickTimer, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([clickTimer] { return !clickTimer->isActive(); }, 30000));
    // Delivers what the click has left in the queue, so that the picture shows the filled panel
    // and not the state before it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR));
    const QString shot = QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR "/file_manager_page.png");
    EXPECT_TRUE(page.grab().save(shot));
}

} // namespace

#include "test_page.moc"
