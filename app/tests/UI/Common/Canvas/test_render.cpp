// One object of each kind drawn on screen and into the exported picture; the
// pictures and the tool bar are also written as PNG files to look at.

#include "canvastestsupport.h"

#include "UI/Common/Canvas/graphicstool.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <vector>

namespace {

struct KindCase
{
    qint64 id;
    int kind;
    const char *name;
    QList<QPoint> points;
    QPoint onOutline; // a pixel of the coloured 1-pixel line
};

const QList<KindCase> &kindCases()
{
    static const QList<KindCase> cases = {
        {1, 1, "P1", {QPoint(40, 40)}, QPoint(46, 40)},
        {2, 2, "L1", {QPoint(90, 20), QPoint(130, 60), QPoint(170, 20)}, QPoint(110, 40)},
        {3, 3, "D1", {QPoint(200, 20), QPoint(290, 20)}, QPoint(0, 0)},
        {4, 4, "R1", {QPoint(20, 100), QPoint(90, 160)}, QPoint(55, 100)},
        {5, 5, "C1", {QPoint(110, 100), QPoint(190, 160)}, QPoint(150, 100)},
        {6, 6, "S1", {QPoint(220, 100), QPoint(300, 110), QPoint(280, 170), QPoint(230, 160)}, QPoint(225, 130)},
        {7, 7, "O1", {QPoint(30, 190), QPoint(60, 180), QPoint(90, 195), QPoint(70, 225), QPoint(35, 220)}, QPoint(0, 0)},
        {8, 8, "Phase A", {QPoint(130, 185), QPoint(200, 230)}, QPoint(165, 185)},
    };
    return cases;
}

// A light pixel within one pixel of p; antialiased lines on screen spread
// their white over two rows, the background stays below 121.
bool brightNear(const QImage &image, const QPoint &p, int threshold = 230)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (qGray(image.pixel(p + QPoint(dx, dy))) > threshold)
                return true;
        }
    }
    return false;
}

QString artefact(const char *name)
{
    QDir().mkpath(QStringLiteral(FERVISTA_CANVAS_ARTEFACT_DIR));
    return QStringLiteral(FERVISTA_CANVAS_ARTEFACT_DIR) + QLatin1Char('/') + QLatin1String(name);
}

class Render : public CanvasFixture
{
};

TEST_F(Render, EveryKindOnScreenAndInTheExport)
{
    view->setMeasureRange(60.0f, 10.0f, 0);
    for (const KindCase &c : kindCases()) {
        view->createGraphicsItem(c.id, c.kind, QLatin1String(c.name), c.points);
        const QPointF maxPos = QPointF(c.points.first()) + QPointF(6, 3);
        const QPointF minPos = QPointF(c.points.last()) + QPointF(-6, -3);
        view->updateGraphicsItemTemp(c.id, 41.5f + c.kind, maxPos, 20.25f, minPos, 30.0f);
    }
    ASSERT_EQ(view->getGraphicsItemCount(), 8);
    // Labels below the objects, so that they cover no outline tested here.
    view->setScaleFontSize(1);
    for (const KindCase &c : kindCases())
        view->setTemperScalePlace(c.id, 2);
    // The rectangle selected: its eight handles on screen.
    view->setGraphicsTool(1);
    click(QPointF(55, 100));
    ASSERT_EQ(view->getSelectedItemId(), 4);
    move(QPointF(250, 225));

    const QImage screen = view->viewport()->grab().toImage();
    const QImage exported = view->grabSceneImage();
    ASSERT_TRUE(screen.save(artefact("canvas_screen.png")));
    ASSERT_TRUE(exported.save(artefact("canvas_export.png")));

    for (const KindCase &c : kindCases()) {
        if (c.onOutline.isNull())
            continue;
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(brightNear(screen, view->mapFromScene(QPointF(c.onOutline)), 125));
        EXPECT_TRUE(brightNear(exported, c.onOutline));
    }
    // A handle square at the rectangle's top-right corner, on screen only.
    const QPoint corner = view->mapFromScene(QPointF(94, 96));
    EXPECT_TRUE(brightNear(screen, corner, 125));
    EXPECT_LT(qGray(exported.pixel(94, 96)), 200);
}

TEST(RenderToolBar, ButtonsWithTheApplicationStyleSheet)
{
    QFile sheet(QStringLiteral(FERVISTA_STYLE_SHEET));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    {
        GraphicsTool bar;
        bar.resize(36, 816);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        bar.findChild<QPushButton *>(QStringLiteral("btnToolRect"))->click();
        const QImage shot = bar.grab().toImage();
        ASSERT_TRUE(shot.save(artefact("toolbar.png")));
        // The checked rectangle button is painted blue behind its picture.
        auto *rect = bar.findChild<QPushButton *>(QStringLiteral("btnToolRect"));
        const QPoint inside = rect->mapTo(&bar, QPoint(2, 2));
        const QRgb c = shot.pixel(inside);
        EXPECT_GT(qBlue(c), 200);
        EXPECT_LT(qRed(c), 60);
    }
    qApp->setStyleSheet(QString());
}

} // namespace

// setImage keeps a copy of its own, so a picture made on a buffer that its
// owner writes again (a video frame) stays on screen as it was handed over;
// setSharedImage shows a picture that owns its pixels just the same.
TEST_F(Render, HandedOverPicturesStayAsTheyWere)
{
    auto screenAt = [this](const QPointF &p) {
        return view->viewport()->grab().toImage().pixel(view->mapFromScene(p));
    };
    std::vector<uchar> frame(size_t(kImageWidth) * kImageHeight * 4, 0);
    auto paint = [&frame](uchar level) {
        for (size_t i = 0; i < frame.size(); i += 4) {
            frame[i] = frame[i + 1] = frame[i + 2] = level;
            frame[i + 3] = 255;
        }
    };
    paint(200);
    view->setImage(QImage(frame.data(), kImageWidth, kImageHeight, kImageWidth * 4, QImage::Format_RGB32));
    paint(30);
    EXPECT_EQ(qGray(screenAt(QPointF(160, 120))), 200);

    QImage owned(kImageWidth, kImageHeight, QImage::Format_RGB32);
    owned.fill(qRgb(90, 90, 90));
    view->setSharedImage(owned);
    owned.fill(qRgb(10, 10, 10)); // the caller's copy detaches; the canvas keeps its picture
    EXPECT_EQ(qGray(screenAt(QPointF(160, 120))), 90);
    EXPECT_EQ(view->grabSceneImage().pixel(160, 120), qRgb(90, 90, 90));
}
