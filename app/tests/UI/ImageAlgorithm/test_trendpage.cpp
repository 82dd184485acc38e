// The trend page: its three states, the drop bookkeeping of its cells, a swap
// of two cells, setImageList, the margins, the hidden title and the unit and
// precision settings arriving while a trend is shown, and its captions shown
// whole in English and German.

#include "trendtestsupport.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "UI/AnalysePanels/customchartwidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QValueAxis>

namespace {

class TrendPageTest : public ShownPageTest<ImageTrendAnalyzePage, 1090, 675>
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // ASSERT_TRUE returns from the function it stands in, so this helper has to be void, and a
    // failure here ends the helper but not the test that called it.
    void dropFlat(int n, const QString &name, float celsius)
    {
        ASSERT_TRUE(writeFlatPicture(path(name), celsius, "20240501103000"));
        ASSERT_TRUE(dropFile(cell(*page, n), path(name)));
    }

    // "stack generate(shown,enabled) return(shown) export(enabled) modes(shown)"
    QString stateRow() const
    {
        const auto flag = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
        auto *generate = child<QPushButton>(page.get(), "btnGenetateTrend");
        auto *back = child<QPushButton>(page.get(), "btnReturn");
        auto *exportButton = child<QPushButton>(page.get(), "btnExportTrend");
        QString modes;
        for (const char *name : {"lbMode", "radioBCustomMode", "radioBPreciseMode", "checkBDateSore"})
            modes += flag(child<QWidget>(page.get(), name)->isVisible());
        // Each arg call fills the lowest marker left, so the order of the calls is the order of
        // the digits. isVisible also needs every ancestor shown, so a digit can turn 0 because the
        // stack has changed its page.
        return QStringLiteral("%1 %2%3 %4 %5 %6")
            .arg(child<QStackedWidget>(page.get(), "trendStackedWidget")->currentIndex())
            .arg(flag(generate->isVisible()))
            .arg(flag(generate->isEnabled()))
            .arg(flag(back->isVisible()))
            .arg(flag(exportButton->isEnabled()))
            .arg(modes);
    }

    void clickButton(const char *name) { QTest::mouseClick(child<QPushButton>(page.get(), name), Qt::LeftButton); }

};

} // namespace

TEST_F(TrendPageTest, ThreeStatesAndTheirWidgets)
{
    EXPECT_EQ(stateRow(), QStringLiteral("0 11 0 0 1111"));
    dropFlat(1, QStringLiteral("a.jpg"), 30.0f);
    dropFlat(2, QStringLiteral("b.jpg"), 31.0f);

    // General mode: a double click on a cell does nothing.
    QTest::mouseDClick(cell(*page, 1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(stateRow(), QStringLiteral("0 11 0 0 1111"));

    // Precision: the region page, left by Back.
    QTest::mouseClick(child<QRadioButton>(page.get(), "radioBPreciseMode"), Qt::LeftButton);
    QTest::mouseDClick(cell(*page, 1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Page 1 of the stack: generate stays shown but is disabled, Back appears and the four mode
    // widgets are gone.
    EXPECT_EQ(stateRow(), QStringLiteral("1 10 1 0 0000"));
    clickButton("btnReturn");
    EXPECT_EQ(stateRow(), QStringLiteral("0 11 0 0 1111"));

    // The trend page, left by Back with its chart kept.
    ASSERT_TRUE(generateTrend(*page));
    // Differs from the region page in the stack index and in the export button, which is enabled
    // only here.
    EXPECT_EQ(stateRow(), QStringLiteral("2 10 1 1 0000"));
    clickButton("btnReturn");
    EXPECT_EQ(stateRow(), QStringLiteral("0 11 0 0 1111"));
    EXPECT_EQ(page->trendPoints(0).size(), 2);

    page->hideTitleWidget();
    EXPECT_FALSE(child<QWidget>(page.get(), "ImageTrendTitleWidget")->isVisible());
}

TEST_F(TrendPageTest, ADroppedPictureIsRefusedTwiceAndWelcomeAgainAfterDelete)
{
    dropFlat(1, QStringLiteral("a.jpg"), 30.0f);
    dropFlat(2, QStringLiteral("b.jpg"), 31.0f);
    // The refusal goes by path: the same file is turned away from a different, empty cell.
    EXPECT_FALSE(dropFile(cell(*page, 3), path(QStringLiteral("a.jpg")))) << "already in cell 1";
    EXPECT_TRUE(cell(*page, 3)->getPath().isEmpty());
    // The trend job has to run first, as there would be no record for Delete to remove otherwise.
    ASSERT_TRUE(generateTrend(*page));
    ASSERT_EQ(page->records().size(), 2);
    clickButton("btnReturn");

    // Select cell 1 and press Delete: its path and record go.
    QTest::mouseClick(cell(*page, 1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::keyClick(cell(*page, 1), Qt::Key_Delete);
    EXPECT_TRUE(cell(*page, 1)->getPath().isEmpty());
    EXPECT_EQ(page->acceptedPaths(), QStringList {path(QStringLiteral("b.jpg"))});
    ASSERT_EQ(page->records().size(), 1);
    EXPECT_EQ(page->records().first()->imagePath, path(QStringLiteral("b.jpg")));

    // The same drop on the same cell failed above; it passes now because Delete took a.jpg out of
    // the accepted paths.
    EXPECT_TRUE(dropFile(cell(*page, 3), path(QStringLiteral("a.jpg"))));
    // A picture dropped on a full cell replaces it: the old one leaves.
    dropFlat(3, QStringLiteral("c.jpg"), 32.0f);
    // Cell 3 held a.jpg, so its path goes and c.jpg joins at the end, behind b.jpg.
    EXPECT_EQ(page->acceptedPaths(), (QStringList {path(QStringLiteral("b.jpg")), path(QStringLiteral("c.jpg"))}));
}

TEST_F(TrendPageTest, ASwapKeepsRecordsAndRenumbersTheNextTrend)
{
    dropFlat(1, QStringLiteral("a.jpg"), 30.0f);
    dropFlat(2, QStringLiteral("b.jpg"), 20.0f);
    // Makes the two records whose survival the swap is checked against.
    ASSERT_TRUE(generateTrend(*page));
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {30.0, 20.0}));
    clickButton("btnReturn");

    // Cell 1's picture moves onto cell 2, which hands its own back to cell 1.
    NineCellDragData payload;
    // The id is the number of the cell the drag starts from; the target needs it to know where its
    // own picture goes.
    payload.id = 1;
    payload.path = cell(*page, 1)->getPath();
    payload.image = filled(QSize(20, 15), Qt::darkRed);
    payload.originalImage = filled(QSize(64, 48), Qt::red);
    std::unique_ptr<QMimeData> data(payload.toMimeData());
    ASSERT_TRUE(dropData(cell(*page, 2), data.get()));
    EXPECT_EQ(cell(*page, 1)->getPath(), path(QStringLiteral("b.jpg")));
    EXPECT_EQ(cell(*page, 2)->getPath(), path(QStringLiteral("a.jpg")));
    // Still two of each: the swap neither drops a picture nor enters one twice.
    EXPECT_EQ(page->records().size(), 2);
    EXPECT_EQ(page->acceptedPaths().size(), 2);

    ASSERT_TRUE(generateTrend(*page));
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {20.0, 30.0}));
}

TEST_F(TrendPageTest, SetImageListFillsTwentyFiveCellsAndSkipsFailures)
{
    ASSERT_TRUE(writeFlatPicture(path(QStringLiteral("first.jpg")), 30.0f, "20240501103000", 32, 24));
    QStringList paths;
    // Thirty paths for twenty-five cells: p25.jpg to p29.jpg find no place.
    for (int i = 0; i < 30; ++i) {
        const QString name = path(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        // Index 2 is the third path, the one meant for cell 3.
        if (i == 2) {
            QFile broken(name);
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write("no picture");
        } else {
            ASSERT_TRUE(QFile::copy(path(QStringLiteral("first.jpg")), name));
        }
        paths << name;
    }
    // Cell 3 shows a picture already: a failing path leaves it.
    const QString kept = path(QStringLiteral("first.jpg"));
    cell(*page, 3)->setImage(kept, filled(QSize(64, 48), Qt::green), filled(QSize(20, 15), Qt::green), {});

    page->setImageList(paths);
    for (int n = 1; n <= 25; ++n) {
        // Cells count from 1 and paths from 0. A failing path uses up its cell instead of moving
        // the rest forward, so cell 4 still gets p03.jpg.
        const QString expected = n == 3 ? kept : paths[n - 1];
        EXPECT_EQ(cell(*page, n)->getPath(), expected) << n;
        EXPECT_TRUE(cell(*page, n)->hasImage()) << n;
    }
    // Unlike a drop, filling the cells this way enters nothing in the accepted paths.
    EXPECT_TRUE(page->acceptedPaths().isEmpty());
    EXPECT_TRUE(page->records().isEmpty()) << "the trend job makes the records";
    ASSERT_TRUE(generateTrend(*page));
    // Cell 3 counts too, with first.jpg, so 25 different files give 25 records.
    EXPECT_EQ(page->records().size(), 25);
}

TEST_F(TrendPageTest, MarginsKeepFourToThree)
{
    // Laid out first, then resized to the page's own size.
    page->resize(1000, 600);
    QCoreApplication::processEvents();
    page->resize(1090, 675);
    QCoreApplication::processEvents();
    ASSERT_EQ(page->size(), QSize(1090, 675));
    // The margins expected below hold for these heights of title and button; with others the test
    // stops here rather than blame the margins.
    ASSERT_EQ(child<QLabel>(page.get(), "lbTrendAnalyzeTitle")->height(), 24);
    ASSERT_EQ(child<QPushButton>(page.get(), "btnGenetateTrend")->height(), 30);
    // Sides of 185 leave 1090 - 2 x 185 = 720 of the width, and 720 x 3 / 4 = 540 is the height
    // that goes with it.
    for (const char *name : {"imageManagePage", "imagePaintPage", "imageTrendPage"})
        EXPECT_EQ(child<QWidget>(page.get(), name)->layout()->contentsMargins(), QMargins(185, 40, 185, 0))
            << name;
    EXPECT_EQ(child<QWidget>(page.get(), "imageTrendBottom")->layout()->contentsMargins(), QMargins(185, 0, 185, 0));

    // Too narrow for the side: the margins stay.
    page->resize(1090, 1200);
    QCoreApplication::processEvents();
    // A picture about 1000 high would need some 1333 of width at four to three, more than the 1090
    // there are, so no side margin can come out of it.
    EXPECT_EQ(child<QWidget>(page.get(), "imageManagePage")->layout()->contentsMargins(),
              QMargins(185, 40, 185, 0));
}

TEST_F(TrendPageTest, UnitAndPrecisionChangesRecomputeTheShownTrend)
{
    dropFlat(1, QStringLiteral("a.jpg"), 25.37f);
    dropFlat(2, QStringLiteral("b.jpg"), 30.0f);
    GlobalAttribute *global = GlobalAttribute::instance();
    // Set before the trend is generated, since at one decimal 25.37 would already be charted as
    // 25.4.
    emit global->sglUpdatePrecisionUnit(2);
    ASSERT_TRUE(generateTrend(*page));
    // The comparison is exact and the value has passed through a float, so the expected number is
    // the widened float; the double 25.37 would differ.
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {double(25.37f), 30.0}));

    emit global->sglUpdateTempUnit(2);
    // 25.37 x 1.8 + 32 = 77.666, to two decimals; 30 -> 86.
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {double(77.67f), 86.0}));
    auto *chart = child<CustomChartWidget>(page.get(), "tempChartView");
    EXPECT_TRUE(chart->axisY()->titleText().contains(QStringLiteral("℉"))) << chart->axisY()->titleText().toStdString();
    emit global->sglUpdatePrecisionUnit(0);
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {78.0, 86.0}));

    // On the cell page the values wait for the next trend; the axis title follows at once.
    clickButton("btnReturn");
    emit global->sglUpdateTempUnit(1);
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {78.0, 86.0}));
    EXPECT_TRUE(chart->axisY()->titleText().contains(QStringLiteral("K")));
    ASSERT_TRUE(generateTrend(*page));
    // 25.37 + 273.15 = 298.52 and 303.15 at no decimals.
    EXPECT_EQ(lineValues(*page, 0), (QList<double> {299.0, 303.0}));
    emit global->sglUpdateTempUnit(0);
    emit global->sglUpdatePrecisionUnit(1);
}

TEST_F(TrendPageTest, CaptionsShownWholeInEnglishAndGerman)
{
    const std::pair<const char *, const char *> captions[] = {
        {"btnGenetateTrend", "IMAGE_ALGORITHM_GENERATE_IMAGE_TREND"},
        {"lbMode", "IMAGE_ALGORITHM_MODE"},
        {"radioBCustomMode", "IMAGE_ALGORITHM_CUSTOM_MODE"},
        {"radioBPreciseMode", "IMAGE_ALGORITHM_PRECISE_MODE"},
        {"checkBDateSore", "IMAGE_ALGORITHM_TREND_DATE_SORE"},
    };
    for (const char *language : {"english", "german"}) {
        SCOPED_TRACE(language);
        Translator::instance()->changeLanguage(QLatin1String(language));
        QCoreApplication::processEvents();
        for (const auto &c : captions) {
            SCOPED_TRACE(c.first);
            QWidget *widget = child<QWidget>(page.get(), c.first);
            const QString whole = Translator::getText(c.second);
            // Read as a property because labels and buttons share no base class with a text() of
            // its own.
            EXPECT_EQ(widget->property("text").toString(), whole);
            EXPECT_EQ(widget->toolTip(), whole);
            // A hidden widget may not have been laid out for the new caption, so its width says
            // nothing.
            if (widget->isVisible()) {
                EXPECT_GE(widget->width(), widget->sizeHint().width());
            }
        }
    }
    Translator::instance()->changeLanguage(QStringLiteral("english"));
}
