// Drag payloads.

#include "Common/Core/dragdata.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QMimeData>

#include <memory>

namespace {

// Sends drag records through QMimeData and back, then feeds the reader bodies whose contour counts
// promise more than they hold. In the round trips toMimeData creates the object, the test owns it,
// and fromMimeData finds the body by its type string. The damaged bodies are streamed by hand and
// stored with setData. QPixmap needs a QGuiApplication to exist before these tests run.
QPixmap picture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return QPixmap::fromImage(image);
}

bool samePixels(const QPixmap &a, const QPixmap &b)
{
    // A null picture equals only another null one; there are no pixels to convert.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    // QImage equality also compares the format, and a pixmap may come back in another one than it
    // was made from, so both sides are converted first.
    return a.toImage().convertToFormat(QImage::Format_RGB32)
           == b.toImage().convertToFormat(QImage::Format_RGB32);
}

// A cell body whose contour list starts with the given raw words.
QByteArray cellBodyWithContourWords(const QList<quint32> &words)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    // The id is cast to qint32 because the stream writes as many bytes as the type has. After the
    // two null pictures, the caller's words stand where the contour count is read.
    out << qint32(5) << QStringLiteral("/pictures/IRI_1.jpg") << QPixmap() << QPixmap();
    for (quint32 w : words)
        out << w;
    return body;
}

TEST(DragPayloads, Types)
{
    EXPECT_EQ(fileItemDragType, QStringLiteral("image/file_item_drag"));
    EXPECT_EQ(nineCellDragType, QStringLiteral("image/nine_cell_drag"));
}

TEST(DragPayloads, FileItemRoundTrip)
{
    const struct
    {
        const char *name;
        FileItemDragData record;
    } cases[] = {
        {"null pictures", {QStringLiteral("/a/IRI_0001.jpg"), QPixmap(), QPixmap()}},
        {"pictures", {QStringLiteral("/图片/IRI_2.jpg"), picture(8, 6, qRgb(200, 10, 30)),
                      picture(3, 2, qRgb(1, 2, 3))}},
        {"second picture null", {QString(), picture(4, 4, qRgb(0, 255, 0)), QPixmap()}},
    };
    for (const auto &c : cases) {
        std::unique_ptr<QMimeData> mime(c.record.toMimeData());
        EXPECT_TRUE(mime->hasFormat(fileItemDragType)) << c.name;
        EXPECT_FALSE(mime->hasFormat(nineCellDragType)) << c.name;
        const FileItemDragData back = FileItemDragData::fromMimeData(mime.get());
        EXPECT_EQ(back.path, c.record.path) << c.name;
        EXPECT_TRUE(samePixels(back.image, c.record.image)) << c.name;
        EXPECT_TRUE(samePixels(back.originalImage, c.record.originalImage)) << c.name;
    }
}

TEST(DragPayloads, CellRoundTripAndBodyOrder)
{
    NineCellDragData cell;
    cell.id = -3;
    cell.path = QStringLiteral("/pictures/IRI_7.jpg");
    cell.image = picture(5, 5, qRgb(9, 9, 9));
    // The negative coordinate checks signed storage, and the empty second polygon must still count
    // as an entry.
    cell.contours = {QVector<QPoint>{QPoint(1, 2), QPoint(-3, 4), QPoint(5, 6)}, QVector<QPoint>{}};
    std::unique_ptr<QMimeData> mime(cell.toMimeData());
    const NineCellDragData back = NineCellDragData::fromMimeData(mime.get());
    EXPECT_EQ(back.id, -3);
    EXPECT_EQ(back.path, cell.path);
    EXPECT_TRUE(samePixels(back.image, cell.image));
    EXPECT_TRUE(back.originalImage.isNull());
    ASSERT_EQ(back.contours.size(), 2);
    EXPECT_EQ(back.contours[0], cell.contours[0]);
    EXPECT_TRUE(back.contours[1].isEmpty());

    // The body: id, path, two pictures, then the contours as Qt writes them.
    QDataStream in(mime->data(nineCellDragType));
    qint32 id = 0;
    QString path;
    QPixmap a, b;
    // Each list is preceded by a 32-bit count, so the words read are 2 polygons, 3 points, then x
    // and y of the first point.
    quint32 polygons = 0, points = 0;
    qint32 x = 0, y = 0;
    in >> id >> path >> a >> b >> polygons >> points >> x >> y;
    EXPECT_EQ(id, -3);
    EXPECT_EQ(path, cell.path);
    EXPECT_EQ(polygons, 2u);
    EXPECT_EQ(points, 3u);
    EXPECT_EQ(QPoint(x, y), QPoint(1, 2));

    // An empty record survives unchanged.
    std::unique_ptr<QMimeData> emptyMime(NineCellDragData().toMimeData());
    const NineCellDragData empty = NineCellDragData::fromMimeData(emptyMime.get());
    EXPECT_EQ(empty.id, 0);
    EXPECT_TRUE(empty.path.isEmpty());
    EXPECT_TRUE(empty.image.isNull());
    EXPECT_TRUE(empty.contours.isEmpty());
}

TEST(DragPayloads, MissingTypeGivesAnEmptyRecord)
{
    NineCellDragData cell;
    cell.id = 4;
    cell.path = QStringLiteral("/x.jpg");
    std::unique_ptr<QMimeData> mime(cell.toMimeData());
    // The object carries only the nine-cell type, so the file record has nothing to read.
    const FileItemDragData file = FileItemDragData::fromMimeData(mime.get());
    EXPECT_TRUE(file.path.isEmpty());
    EXPECT_TRUE(file.image.isNull());
    EXPECT_TRUE(file.originalImage.isNull());
    EXPECT_EQ(NineCellDragData::fromMimeData(nullptr).id, 0);
}

TEST(DragPayloads, CountsAreCheckedAgainstTheBody)
{
    const struct
    {
        const char *name;
        // Words are a polygon count, then per polygon a point count and two words per point. {1,
        // 4, 1, 1, 2, 2, 3, 3} promises four points and holds three. In the last row the first
        // polygon is complete, yet it is dropped together with the short second one.
        QList<quint32> words;
    } cases[] = {
        {"huge polygon count", {0xFFFFFFFFu}},
        {"polygon count past the end", {3, 0, 0}},
        {"huge point count", {1, 0x7FFFFFFFu}},
        {"point count past the end", {1, 4, 1, 1, 2, 2, 3, 3}},
        {"second polygon cut short", {2, 1, 7, 7, 2, 1, 1}},
    };
    for (const auto &c : cases) {
        QMimeData mime;
        mime.setData(nineCellDragType, cellBodyWithContourWords(c.words));
        const NineCellDragData back = NineCellDragData::fromMimeData(&mime);
        // Fields ahead of the contours survive a bad contour list.
        EXPECT_EQ(back.id, 5) << c.name;
        EXPECT_EQ(back.path, QStringLiteral("/pictures/IRI_1.jpg")) << c.name;
        EXPECT_TRUE(back.contours.isEmpty()) << c.name;
    }

    // A body cut inside the path keeps the id and leaves the rest empty.
    QMimeData cut;
    // Ten bytes are 4 for the id, 4 for the string length and 2 for the first UTF-16 character, so
    // the path's length promises more than is left.
    cut.setData(nineCellDragType, cellBodyWithContourWords({}).left(10));
    const NineCellDragData partial = NineCellDragData::fromMimeData(&cut);
    EXPECT_EQ(partial.id, 5);
    EXPECT_TRUE(partial.path.isEmpty());
    EXPECT_TRUE(partial.contours.isEmpty());
}

} // namespace
