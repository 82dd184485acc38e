// The image tile and the day heading: caption breaks, selection by presses,
// and the level tag painted over the thumbnail's corner.

#include "taskaccounttestsupport.h"

#include "UI/TaskAccount/taskdatewidget.h"
#include "UI/TaskAccount/taskimagewidget.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// One flat opaque colour, so scaling the picture cannot change it and a pixel with nothing painted
// over it compares exactly equal.
const QColor Thumbnail(20, 160, 60);

QLabel *caption(const TaskImageWidget &tile)
{
    return child<QLabel>(&tile, "labelImageName");
}

// A tile inside a dark host window. The host is a plain member and owns the tile as its Qt child,
// so the raw pointer stays valid as long as the struct lives and must not be deleted by a test.
struct Tile
{
    QWidget host;
    TaskImageWidget *tile = nullptr;

    explicit Tile(int level, bool withImage = true)
    {
        host.resize(120, 130);
        host.setObjectName(QStringLiteral("host"));
        host.setStyleSheet(QStringLiteral("#host { background-color: rgb(51, 51, 51); }"));
        host.setAttribute(Qt::WA_StyledBackground);
        tile = new TaskImageWidget(&host);
        tile->move(10, 5);
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(Thumbnail);
        // Without an image the tile still gets a null QImage, a level, a name and a path, so the
        // two variants differ in the picture alone.
        tile->setImage(withImage ? image : QImage());
        tile->setImageLevel(level);
        tile->setImageName(QStringLiteral("IRI_20240305_101500.jpg"));
        tile->setImagePath(QStringLiteral("/data/IRI_20240305_101500.jpg"));
        // Shown last, because a child created under an already visible parent stays hidden until
        // it is shown itself.
        host.show();
    }
    // Coordinates in the result are relative to the tile, as are the positions of clicks sent to
    // it. The conversion gives the same pixel format as the tag images, so raw pixel values can be
    // compared.
    QImage render() const { return tile->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
};

TEST(TaskImageWidget, CaptionBreaks)
{
    const QString ideographName = QStringLiteral("变电站一号主变压器红外图像_20240305_101500.jpg");
    struct Case
    {
        QString name;
        QString caption;
    };
    const QString a17 = QString(17, QLatin1Char('a'));
    const Case cases[] = {
        {QString(16, QLatin1Char('x')), QString(16, QLatin1Char('x'))},
        {a17, a17 + QStringLiteral("\n")},
        {QStringLiteral("IRI_20240305_1015_substation_north_01"), // 37 characters
         QStringLiteral("IRI_20240305_1015\n_substation_north\n_01")},
        {QString(40, QLatin1Char('b')), QString(17, QLatin1Char('b')) + "\n" + QString(17, QLatin1Char('b')) + "\n"
                                            + QString(6, QLatin1Char('b'))},
        {QString(34, QLatin1Char('c')), QString(17, QLatin1Char('c')) + "\n" + QString(17, QLatin1Char('c')) + "\n"},
        {ideographName, ideographName},
        {QStringLiteral("a\u4e00"), QStringLiteral("a\u4e00")},
        {QStringLiteral("a\u9fa5") + a17, QStringLiteral("a\u9fa5") + a17},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        // A fresh tile for each name, so no caption carries over from the case before.
        TaskImageWidget tile;
        tile.setImageName(c.name);
        EXPECT_EQ(caption(tile)->text(), c.caption) << c.name.toStdString();
    }
    // Guards the literal itself: the expected split 17 + 17 + 3 holds only while the name has 37
    // characters.
    EXPECT_EQ(QStringLiteral("IRI_20240305_1015_substation_north_01").size(), 37);
}

TEST(TaskImageWidget, PressesToggleTheSelection)
{
    Tile t(1);
    QFrame *frame = child<QFrame>(t.tile, "imageFrame");
    EXPECT_FALSE(t.tile->isSelected());
    // The press lands on the caption label, not on the tile, and must still select the tile.
    QTest::mouseClick(caption(*t.tile), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(t.tile->isSelected());
    EXPECT_EQ(frame->styleSheet(), QStringLiteral("QFrame {background-color:rgba(0,118,255,0.5);}"));
    // Half of (0, 118, 255) over the thumbnail's (20, 160, 60) gives about (10, 139, 157). Blue
    // rises from 60 to well above 100, while rounding in the blend rules out an exact comparison.
    const QColor selected = t.render().pixelColor(48, 45);
    EXPECT_GT(selected.blue(), 100);
    EXPECT_LT(selected.red(), 40);
    QTest::mouseClick(t.tile, Qt::RightButton, Qt::NoModifier, QPoint(48, 45)); // any button
    EXPECT_FALSE(t.tile->isSelected());
    EXPECT_EQ(frame->styleSheet(), QStringLiteral("QFrame {background-color:transparent;}"));
    EXPECT_EQ(t.render().pixelColor(48, 45), Thumbnail);

    // A double click: its second press arrives as a double click and toggles nothing.
    doubleClick(t.tile, QPoint(48, 45));
    // The tile was unselected before, so the first press selects it. Had the second press toggled
    // as well, it would be unselected again here.
    EXPECT_TRUE(t.tile->isSelected());
    EXPECT_EQ(t.tile->getImagePath(), QStringLiteral("/data/IRI_20240305_101500.jpg"));
}

TEST(TaskImageWidget, LevelTagOverTheCorner)
{
    for (int level = 0; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const QImage tag = QImage(QStringLiteral(":/image/task/Account_node_Picture_tag_%1.png").arg(level))
                               .convertToFormat(QImage::Format_ARGB32);
        // Stops here when a resource is missing, since a null image has size 0 x 0 and the loops
        // below read 30 x 30 pixels.
        ASSERT_EQ(tag.size(), QSize(30, 30));
        Tile t(level);
        const QImage shot = t.render();
        if (level == 3)
            saveArtefact(shot, QStringLiteral("tile_level3.png"));
        int opaque = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                // Partly transparent tag pixels are blended with the thumbnail and have no exact
                // expected value, so they are skipped.
                if (qAlpha(tag.pixel(x, y)) != 255)
                    continue;
                ++opaque;
                // The tag covers x 66 to 95 and y 0 to 29, the thumbnail's top right corner. An
                // assertion rather than an expectation ends the test at the first wrong pixel
                // instead of reporting hundreds.
                ASSERT_EQ(shot.pixel(66 + x, y), tag.pixel(x, y)) << x << "," << y;
            }
        }
        // Without a minimum out of the 900 pixels, a fully transparent tag would pass with nothing
        // compared.
        EXPECT_GT(opaque, 300);
        EXPECT_EQ(shot.pixelColor(20, 60), Thumbnail);
        EXPECT_EQ(shot.pixelColor(95, 80), Thumbnail); // the thumbnail ends at y 80
    }
}

TEST(TaskImageWidget, NoTagOutsideTheLevelsAndBlackWithoutThumbnail)
{
    // Values just below and just above the valid range 0 to 4, and one further out.
    for (int level : {-1, 5, 9}) {
        Tile t(level);
        const QImage shot = t.render();
        // All three points lie inside the area a tag would cover, so seeing the plain thumbnail
        // there means no tag was painted.
        for (const QPoint p : {QPoint(70, 12), QPoint(81, 15), QPoint(94, 28)})
            EXPECT_EQ(shot.pixelColor(p), Thumbnail) << level;
    }
    // Level 2 has a tag, yet (81, 15) inside the tag area must be black too: without a thumbnail
    // the tag is not painted either.
    Tile empty(2, false);
    const QImage shot = empty.render();
    for (const QPoint p : {QPoint(81, 15), QPoint(48, 45), QPoint(2, 2), QPoint(90, 110)})
        EXPECT_EQ(shot.pixelColor(p), QColor(Qt::black));
}

TEST(TaskImageWidget, RenderedRowOfTiles)
{
    QWidget row;
    row.setObjectName(QStringLiteral("row"));
    row.setStyleSheet(QStringLiteral("#row { background-color: rgb(51, 51, 51); }"));
    row.setAttribute(Qt::WA_StyledBackground);
    // Tiles are placed 106 pixels apart from x 10, so the sixth starts at 540 and the row is 646
    // wide.
    row.resize(6 * 106 + 10, 180);
    auto *heading = new TaskDateWidget(&row);
    heading->setGeometry(10, 5, 400, 33);
    heading->setDateAndCount(QStringLiteral("2024-03-05"), 6);
    const QString names[] = {QStringLiteral("IRI_20240305_101500.jpg"), QStringLiteral("IRI_20240305_101533_north.jpg"),
                             QStringLiteral("主变压器_北侧.jpg"), QStringLiteral("IRI_20240305_1016.jpg"),
                             QStringLiteral("IRI_20240305_1017.jpg"), QStringLiteral("missing.jpg")};
    QList<TaskImageWidget *> tiles;
    for (int i = 0; i < 6; ++i) {
        auto *tile = new TaskImageWidget(&row);
        tile->move(10 + i * 106, 45);
        QImage image(160, 120, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 160, 120);
        gradient.setColorAt(0, QColor(30, 0, 90));
        gradient.setColorAt(0.6, QColor(230, 60, 0));
        gradient.setColorAt(1, QColor(255, 240, 120));
        painter.fillRect(image.rect(), gradient);
        // Painting must end before the image is passed on, as a QImage should not be copied while
        // a painter is active on it.
        painter.end();
        // The last tile combines both fallbacks: no thumbnail, and level 5, which has no tag.
        tile->setImage(i == 5 ? QImage() : image);
        tile->setImageLevel(i);
        tile->setImageName(names[i]);
        tiles.append(tile);
    }
    row.show();
    // Selects the second tile so that the saved picture also shows the selection colour.
    QTest::mouseClick(tiles[1], Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_EQ(child<QLabel>(heading, "labelDateTime")->text(), QStringLiteral("2024-03-05(6)"));
    saveArtefact(row.grab().toImage(), QStringLiteral("tiles.png"));
}

} // namespace
