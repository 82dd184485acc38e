// Under Xvfb: the shown program window, its algorithm page opened from the menu
// bar and its trend tool chosen in the tool bar; three pictures dropped on the
// cells as the folder panel drags them, the trend generated in time order,
// the value panel shown under the mouse, the screen photographed, and the
// trend exported as CSV through the save dialog.

#include "trendtestsupport.h"

#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/ImageAlgorithm/imagealgorithmpage.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/MainWindow/menuwindow.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLineSeries>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

// Drops a picture file as the folder panel drags it: its path, thumbnail and picture.
bool dropPicture(MyDragFrame *target, const QString &path)
{
    QPixmap picture;
    if (!ImageTrendAnalyzePage::loadImagePixmap(path, picture))
        return false;
    FileItemDragData payload;
    payload.path = path;
    payload.originalImage = picture;
    payload.image = picture.scaled(QSize(118, 90), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    std::unique_ptr<QMimeData> data(payload.toMimeData());
    return dropData(target, data.get());
}

TEST(TrendScreenshotTest, ThreePicturesMakeATrendThatIsExportedAsCsv)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char *name;
        TrendScene scene;
        const char *stamp;
    } pictures[] = {
        {"IR_0001.jpg", {18.0f, 30.0f, 36.0f}, "20240501103000"},
        {"IR_0002.jpg", {18.0f, 33.0f, 41.5f}, "20240501113000"},
        {"IR_0003.jpg", {19.0f, 31.0f, 38.0f}, "20240501123000"},
    };
    for (const auto &p : pictures)
        ASSERT_TRUE(writeDiscPicture(dir.filePath(QLatin1String(p.name)), p.scene, p.stamp, 160, 120));

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(child<QPushButton>(window.coreWindow()->menuWindow(), "btnImageAlgorithm"), Qt::LeftButton);
    auto *algorithm = qobject_cast<ImageAlgorithmPage *>(window.coreWindow()->workWindow()->currentWidget());
    ASSERT_NE(algorithm, nullptr);
    auto *trendButton = child<QPushButton>(algorithm, "btnTrendAnalyse");
    ASSERT_TRUE(trendButton->isEnabled());
    QTest::mouseClick(trendButton, Qt::LeftButton);
    auto *page = algorithm->findChild<ImageTrendAnalyzePage *>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());

    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(dropPicture(cell(*page, i + 1), dir.filePath(QLatin1String(pictures[i].name))));
    auto *order = child<QCheckBox>(page, "checkBDateSore");
    QTest::mouseClick(order, Qt::LeftButton, Qt::NoModifier, QPoint(6, order->height() / 2));
    ASSERT_TRUE(order->isChecked());
    ASSERT_TRUE(generateTrend(*page));
    ASSERT_EQ(page->pageState(), ImageTrendAnalyzePage::TrendPage);

    // The value panel of the middle picture, then the screen.
    auto *chart = child<CustomChartWidget>(page, "tempChartView");
    auto *line = qobject_cast<QtCharts::QLineSeries *>(chart->chart()->series().first());
    const QPoint at =
        chart->mapFromScene(chart->chart()->mapToScene(chart->chart()->mapToPosition(line->at(1), line)));
    sendMouse(chart->viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(child<QWidget>(page, "myValueWidget")->isVisible());
    // Painted and handed to the X server now; the grab's round trip comes after it.
    window.repaint();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(shot.save(artefactPath(QStringLiteral("trend-of-three.png"))));

    // The CSV through the save dialog, its name entered without a suffix.
    const QString csv = artefactPath(QStringLiteral("trend-of-three"));
    QFile::remove(csv + QStringLiteral(".csv"));
    {
        SaveDialogAnswer answer(csv, QStringLiteral("(*.csv)"));
        QTest::mouseClick(child<QPushButton>(page, "btnExportTrend"), Qt::LeftButton);
        ASSERT_TRUE(answer.seen);
    }
    QFile file(csv + QStringLiteral(".csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5); // header, three rows, the empty end
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("S/n,Build time,MaxT,MinT,AvgT,")));
    // On pictures this size the region found is the whole picture: the core is
    // its maximum, the background its minimum.
    const char *rows[] = {"1,2024-05-01 10:30:00,36,18,", "2,2024-05-01 11:30:00,41.5,18,",
                          "3,2024-05-01 12:30:00,38,19,"};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i + 1].startsWith(QLatin1String(rows[i]))) << lines[i + 1].toStdString();

    ImageManagement::instance()->removeImagesUnderPath(dir.path());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
