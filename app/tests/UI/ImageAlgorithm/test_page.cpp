// The image algorithm page: what each edition shows first, the three tool
// buttons with their pages and the save button, the save and margin commands
// reaching the tool page on show, the folder panel collapsed and shown again,
// and the texts after a language change. Real clicks on the offscreen platform.

#include "algorithmtestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "UI/Common/customcombobox.h"
#include "UI/ImageAlgorithm/imagealgorithmpage.h"
#include "UI/ImageAlgorithm/imagetrendanalyzepage.h"
#include "UI/ImageAlgorithm/imagemanagewidget.h"
#include "UI/Common/mydragfilewidget.h"

#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <memory>

// Stands in for a tool page that is not part of the program yet; records the
// commands the page hands it.
class ToolPageDouble : public QWidget
{
    Q_OBJECT

public:
    // The counters only go up and are read straight after the clicks. The class needs Q_OBJECT for
    // its slots, and for that the moc include at the end of the file.
    int saves = 0;
    int marginUpdates = 0;

public slots:
    // The page cannot know this class, so it can reach the two slots only by name through the
    // meta-object. Their names and empty parameter lists must match what it calls, or the counters
    // stay at 0.
    void savePicture() { ++saves; }
    void updateFrameMargins() { ++marginUpdates; }
};

namespace {

// Looks the button up by object name, so it also works for buttons inside the folder panel when
// that is passed as the page.
QPushButton *button(const QWidget *page, const char *name)
{
    return child<QPushButton>(page, name);
}

QStackedWidget *stack(const QWidget *page)
{
    return child<QStackedWidget>(page, "algorithmWorkStackedWidget");
}

// Which of the three tool buttons are checked, as "splice rebuild trend" in 0/1.
QString checkedTools(const QWidget *page)
{
    QString state;
    // The order of the names fixes the digits: with only the trend button checked the result is
    // "001".
    for (const char *name : {"btnImageSplicing", "btnSuperRebuild", "btnTrendAnalyse"})
        state += button(page, name)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return state;
}

// Borrowed pointers: the page puts the doubles into its own stack, so the counters are to be read
// while the page is alive.
struct Tools
{
    ToolPageDouble *splice;
    ToolPageDouble *rebuild;
    ToolPageDouble *trend;
};

// Replaces the pages the constructor put in place, so it has to run before the clicks whose
// commands are to be counted.
Tools installTools(ImageAlgorithmPage &page)
{
    Tools tools {new ToolPageDouble, new ToolPageDouble, new ToolPageDouble};
    page.setToolPage(ImageAlgorithmPage::SpliceTool, tools.splice);
    page.setToolPage(ImageAlgorithmPage::RebuildTool, tools.rebuild);
    page.setToolPage(ImageAlgorithmPage::TrendTool, tools.trend);
    return tools;
}

TEST(AlgorithmPageTest, EditionsFifteenAndNineteenOfferNoSplicing)
{
    // 14 and 20 pin the neighbours of the two editions without splicing. Those start at index 1,
    // the rebuild page, because the splice page still occupies index 0.
    const struct
    {
        int edition;
        bool splicing;
        int index;
        const char *checked;
    } cases[] = {
        {0, true, 0, "100"},   {8, true, 0, "100"},   {14, true, 0, "100"},
        {15, false, 1, "010"}, {19, false, 1, "010"}, {20, true, 0, "100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        // The edition is a constructor argument, so each case needs a page of its own.
        ImageAlgorithmPage page(c.edition, nullptr);
        page.resize(1073, 612);
        page.show();
        // isVisible() is true only when the parents are shown too. Without the show() above, the
        // checks that expect a hidden widget would pass for the wrong reason.
        EXPECT_EQ(child<QWidget>(&page, "imageSplicingWidget")->isVisible(), c.splicing);
        EXPECT_EQ(stack(&page)->count(), 3) << "the splice page keeps its index in every edition";
        EXPECT_EQ(stack(&page)->currentIndex(), c.index);
        EXPECT_EQ(checkedTools(&page), QString::fromLatin1(c.checked));
        EXPECT_TRUE(child<QWidget>(&page, "fileInfoWidget")->isVisible());
        EXPECT_FALSE(child<QFrame>(&page, "leftShowFrame")->isVisible());
    }
}

TEST(AlgorithmPageTest, EveryToolPageIsThereWithItsButtonEnabled)
{
    ImageAlgorithmPage page(0, nullptr);
    page.show();
    // Object names in stack order. They are compared exactly, including the small p in
    // "imageRebuildpage".
    const QStringList names {"imageSplicePage", "imageRebuildpage", "imageTrendPage"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stack(&page)->widget(i)->objectName(), names[i]);
    // The object name alone does not prove the type; the cast shows that the real trend page is
    // there before a double replaces anything.
    EXPECT_NE(qobject_cast<ImageTrendAnalyzePage *>(stack(&page)->widget(2)), nullptr);
    for (const char *name : {"btnImageSplicing", "btnSuperRebuild", "btnTrendAnalyse", "btnFileInput",
                             "btnSavePic"})
        EXPECT_TRUE(button(&page, name)->isEnabled()) << name;

    QTest::mouseClick(button(&page, "btnTrendAnalyse"), Qt::LeftButton);
    EXPECT_EQ(stack(&page)->currentIndex(), 2);
    EXPECT_FALSE(button(&page, "btnSavePic")->isEnabled()) << "nothing is saved from the trend page";

    // A tool page set later takes the place of the one there.
    auto *rebuild = new ToolPageDouble;
    page.setToolPage(ImageAlgorithmPage::RebuildTool, rebuild);
    EXPECT_EQ(stack(&page)->widget(1), rebuild);
    // The double was created without a name, so this one must have been given to it by
    // setToolPage.
    EXPECT_EQ(rebuild->objectName(), QStringLiteral("imageRebuildpage"));
    EXPECT_TRUE(button(&page, "btnSuperRebuild")->isEnabled());
}

TEST(AlgorithmPageTest, EachToolButtonShowsItsPageAndSetsTheSaveButton)
{
    ImageAlgorithmPage page(0, nullptr);
    page.show();
    // Installed while the page is already on show; the splice page has to remain the current one,
    // as the next check asserts.
    const Tools tools = installTools(page);
    ASSERT_EQ(stack(&page)->currentIndex(), 0);

    // Repeated rows click a button that is already checked, which must not uncheck it. The last
    // two rows jump from index 2 straight to 0.
    const struct
    {
        const char *button;
        int index;
        const char *checked;
        bool save;
    } cases[] = {
        {"btnTrendAnalyse", 2, "001", false}, {"btnTrendAnalyse", 2, "001", false},
        {"btnSuperRebuild", 1, "010", true},  {"btnSuperRebuild", 1, "010", true},
        {"btnImageSplicing", 0, "100", true}, {"btnImageSplicing", 0, "100", true},
        {"btnTrendAnalyse", 2, "001", false}, {"btnImageSplicing", 0, "100", true},
    };
    // Counts clicks that end on the splice page, including one on its already checked button, so
    // it finishes at 3. The first row expects 0, which means that installing the double does not
    // count as a show.
    int spliceShown = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(button(&page, c.button), Qt::LeftButton);
        EXPECT_EQ(stack(&page)->currentIndex(), c.index);
        EXPECT_EQ(checkedTools(&page), QString::fromLatin1(c.checked))
            << "clicking the checked button keeps it";
        EXPECT_EQ(button(&page, "btnSavePic")->isEnabled(), c.save);
        if (c.index == 0)
            ++spliceShown;
        EXPECT_EQ(tools.splice->marginUpdates, spliceShown)
            << "the splice page recomputes its margins on show";
    }
    // Neither counter can fall below 0, so a sum of 0 means that both are 0.
    EXPECT_EQ(tools.rebuild->marginUpdates + tools.trend->marginUpdates, 0);
}

TEST(AlgorithmPageTest, SaveGoesToTheToolPageOnShow)
{
    ImageAlgorithmPage page(0, nullptr);
    page.show();
    const Tools tools = installTools(page);
    QTest::mouseClick(button(&page, "btnSavePic"), Qt::LeftButton);
    QTest::mouseClick(button(&page, "btnSuperRebuild"), Qt::LeftButton);
    QTest::mouseClick(button(&page, "btnSavePic"), Qt::LeftButton);
    QTest::mouseClick(button(&page, "btnSavePic"), Qt::LeftButton);
    QTest::mouseClick(button(&page, "btnTrendAnalyse"), Qt::LeftButton);
    // The trend page has disabled the save button, so this click reaches no page and the trend
    // count stays at 0.
    QTest::mouseClick(button(&page, "btnSavePic"), Qt::LeftButton);
    // The first save click falls on the splice page, and the next two on the rebuild page.
    EXPECT_EQ(tools.splice->saves, 1);
    EXPECT_EQ(tools.rebuild->saves, 2);
    EXPECT_EQ(tools.trend->saves, 0);
}

TEST(AlgorithmPageTest, HidingAndShowingThePanelKeepsItsFoldersAndList)
{
    // Declared before the page, so the page is destroyed first and the folder is removed from disk
    // after it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList p = writePictures(QDir(dir.path()), {"k1.jpg", "k2.jpg"});
    ASSERT_EQ(p.size(), 2);
    ImageAlgorithmPage page(0, nullptr);
    page.resize(1073, 612);
    page.show();
    auto *panel = child<ImageManageWidget>(&page, "fileInfoWidget");
    panel->importFiles(p);
    // The entries come from a listing that has to finish first; the counts and the width below are
    // read after it.
    ASSERT_TRUE(waitForListing(panel));
    auto *list = child<MyDragFileWidget>(panel, "fileListWidget");
    auto *combo = child<CustomComboBox>(panel, "cbFolderName");
    ASSERT_EQ(list->count(), 2);
    const QWidget *work = child<QWidget>(&page, "algorithmWorkArea");
    // Taken while the panel is still open, as the reference for the width after it is collapsed.
    const int narrowWidth = work->width();

    QTest::mouseClick(button(panel, "btnLeftHide"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(child<QFrame>(&page, "leftShowFrame")->isVisible());
    // Hiding a widget only posts the request for a new layout. Without delivering it here, the
    // work area would still have its old width.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_GT(work->width(), narrowWidth) << "the tool pages take the freed width";

    QTest::mouseClick(button(&page, "btnLeftShow"), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(child<QFrame>(&page, "leftShowFrame")->isVisible());
    EXPECT_EQ(list->count(), 2);
    // Both pictures lie in one folder, so two list entries go with a single folder in the box.
    EXPECT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentText(), QDir(dir.path()).absolutePath());
    list->clear();
    // ImageManagement is one instance for the whole process, so this folder's pictures are taken
    // out before the folder itself goes; later tests would otherwise share them.
    ImageManagement::instance()->removeImagesUnderPath(dir.path());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(AlgorithmPageTest, TextsFollowTheLanguage)
{
    // Built once, before the first language change, so the existing widgets must take on the new
    // texts.
    ImageAlgorithmPage page(0, nullptr);
    // A null text means that there is no literal to compare, only the translator's own answer.
    // English comes last, which leaves the process-wide language settings on it for the tests that
    // follow.
    const struct
    {
        const char *language;
        const char *splice;
        const char *save;
    } cases[] = {
        {"schinese", "图片拼接", nullptr},
        {"german", nullptr, nullptr},
        {"english", "Picture splicing", "Save as"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // The stored language is set first, so code that reads it during the change already sees
        // the new value.
        ConfigInfo::instance()->setLanguage(QString::fromLatin1(c.language));
        Translator::instance()->changeLanguage(QString::fromLatin1(c.language));
        const struct
        {
            const char *button;
            const char *id;
        } texts[] = {
            {"btnFileInput", "IMAGE_ANALYSE_IMAGE_INPUT"},
            {"btnImageSplicing", "IMAGE_ALGORITHM_IMAGE_SPLIT"},
            {"btnSuperRebuild", "IMAGE_ALGORITHM_SUPER_REBUILD"},
            {"btnTrendAnalyse", "IMAGE_ALGORITHM_TREND_ANALYSE"},
        };
        for (const auto &t : texts) {
            const QString expected = Translator::getText(t.id);
            // If the lookup just returned the id, button and expectation could agree with nothing
            // translated. This check rules that out.
            EXPECT_NE(expected, QString::fromLatin1(t.id)) << t.id << " is translated";
            EXPECT_EQ(button(&page, t.button)->text(), expected) << t.button;
            EXPECT_EQ(button(&page, t.button)->toolTip(), expected) << t.button;
        }
        // This button carries no text of its own, so the language shows only in its tooltip.
        EXPECT_TRUE(button(&page, "btnSavePic")->text().isEmpty());
        EXPECT_EQ(button(&page, "btnSavePic")->toolTip(), Translator::getText("IMAGE_ANALYSE_IMAGE_SAVEAS"));
        if (c.splice) {
            // The Chinese literal is UTF-8; reading it as Latin-1, like the other strings here,
            // would garble it.
            EXPECT_EQ(button(&page, "btnImageSplicing")->text(), QString::fromUtf8(c.splice));
        }
        if (c.save) {
            EXPECT_EQ(button(&page, "btnSavePic")->toolTip(), QString::fromUtf8(c.save));
        }
        EXPECT_EQ(child<QLabel>(&page, "lbTitleImageManager")->toolTip(),
                  Translator::getText("IMAGE_ALGORITHM_RECENT_FILE_INPUT"));
    }
}

} // namespace

#include "test_page.moc"
