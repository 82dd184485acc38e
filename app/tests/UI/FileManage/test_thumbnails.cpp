// The thumbnail renderer, pixel by pixel: placement and frame for the sizes
// of the plain pictures, the visible-light inset (turned as its Exif block
// says for the file's own picture, unturned for the false-colour one), the
// image model's picture for small files and the empty square.

#include "filemanagetestsupport.h"

#include "Common/Image/infraredimage.h"
#include "UI/FileManage/thumbnailrenderer.h"

#include <QColor>
#include <QImage>

#include <ostream>

namespace {

inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

// The colours make_file_tree paints the plain pictures with.
const QColor kSource(0x33, 0x66, 0xCC);
const QColor kLeft(0xFF, 0x00, 0x00);
const QColor kRight(0x00, 0x00, 0xFF);
const QColor kFrame(102, 102, 102);

bool near(QRgb pixel, const QColor &colour, int tolerance = 12)
{
    return qAlpha(pixel) == 255 && qAbs(qRed(pixel) - colour.red()) <= tolerance
        && qAbs(qGreen(pixel) - colour.green()) <= tolerance
        && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QString describe(QRgb p)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p)).arg(qAlpha(p));
}

bool onFrame(const QRect &frame, int x, int y)
{
    const bool inX = x >= frame.left() && x <= frame.left() + frame.width();
    const bool inY = y >= frame.top() && y <= frame.top() + frame.height();
    return (inX && (y == frame.top() || y == frame.top() + frame.height()))
        || (inY && (x == frame.left() || x == frame.left() + frame.width()));
}

QImage thumbnailOf(const QString &path, const QString &companion = QString())
{
    FileSort record;
    record.file_path = path;
    record.vis_path = companion;
    const QImage image = ThumbnailRenderer::createThumbnail(record);
    EXPECT_EQ(image.size(), QSize(120, 120));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Every pixel: the frame's colour on the frame, the picture (the source
// colour, or what inset says) inside, transparent outside.
void checkPlacement(const QImage &thumbnail, const QRect &picture, const QRect &frame,
                    const std::function<bool(int, int)> &inInset = {})
{
    int wrong = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            const QRgb p = thumbnail.pixel(x, y);
            bool ok;
            if (onFrame(frame, x, y))
                ok = p == kFrame.rgba();
            else if (picture.contains(x, y))
                ok = (inInset && inInset(x, y)) || near(p, kSource);
            else
                ok = qAlpha(p) == 0;
            if (!ok && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << describe(p).toStdString();
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace

TEST(Thumbnails, TheScaledSizeIsWhatSmoothScalingGives)
{
    // Sizes of the pictures named in the tests, squares and near-squares, then
    // a fixed pseudo-random spread up to 1300 pixels.
    QList<QSize> sizes = {{230, 100}, {100, 238}, {1000, 750}, {89, 120},  {150, 150},
                          {1, 1},     {1, 1300},  {1300, 1},   {119, 120}, {120, 119},
                          {115, 116}, {384, 288}, {640, 480},  {1280, 960}};
    quint32 state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % 1300) + 1;
    };
    for (int i = 0; i < 300; ++i)
        sizes.append(QSize(next(), next()));
    for (const QSize &size : qAsConst(sizes)) {
        const QImage source(size, QImage::Format_RGB32);
        const QSize qt = size.width() >= size.height()
            ? source.scaledToWidth(115, Qt::SmoothTransformation).size()
            : source.scaledToHeight(119, Qt::SmoothTransformation).size();
        ASSERT_EQ(ThumbnailRenderer::geometryOf(size).scaled, qt) << size.width() << " x " << size.height();
    }
}

struct PlacementCase
{
    const char *file;
    QSize scaled;
    QPoint origin;
    QRect frame;
};

class ThumbnailPlacement : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(ThumbnailPlacement, PictureAndFrameSitWhereTheSizeSays)
{
    const PlacementCase c = GetParam();
    TreeCopy tree(QStringLiteral("plain"));
    const QImage thumbnail = thumbnailOf(tree.file(QLatin1String(c.file)));
    const ThumbnailRenderer::Geometry g =
        ThumbnailRenderer::geometryOf(QImage(tree.file(QLatin1String(c.file))).size());
    EXPECT_EQ(g.scaled, c.scaled);
    EXPECT_EQ(g.origin, c.origin);
    EXPECT_EQ(g.frame, c.frame);
    checkPlacement(thumbnail, QRect(c.origin, c.scaled), c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    PartSizes, ThumbnailPlacement,
    ::testing::Values(PlacementCase {"IRI_w230.jpg", {115, 50}, {2, 70}, {2, 70, 115, 49}},
                      PlacementCase {"IRI_t100.jpg", {50, 119}, {35, 0}, {35, 0, 49, 118}},
                      PlacementCase {"IRI_square.jpg", {115, 115}, {2, 5}, {2, 5, 115, 114}},
                      PlacementCase {"IRI_big.jpg", {115, 87}, {2, 33}, {2, 33, 115, 86}}));

struct InsetCase
{
    const char *file;
    const char *companion;
    QRect picture;
    QRect frame;
    QRect inset; // where the companion shows, clipped
    bool turned; // the companion's left half shows on top
};

class ThumbnailInset : public ::testing::TestWithParam<InsetCase>
{
};

TEST_P(ThumbnailInset, TheCompanionFillsTheLowerRightQuarter)
{
    const InsetCase c = GetParam();
    TreeCopy tree(QStringLiteral("plain"));
    const QImage thumbnail =
        thumbnailOf(tree.file(QLatin1String(c.file)), tree.file(QLatin1String(c.companion)));
    const QRect inset = c.inset;
    // The inset's edge pixels are blends of the JPEG's colours.
    const QRect core = inset.adjusted(1, 1, -1, -1);
    checkPlacement(thumbnail, c.picture, c.frame, [&](int x, int y) {
        if (!inset.contains(x, y))
            return false;
        if (!core.contains(x, y))
            return true;
        const QRgb p = thumbnail.pixel(x, y);
        const int middle = inset.left() + inset.width() / 2;
        if (c.turned)
            return near(p, kLeft, 40); // only the upper (left) half is within the picture
        return qAbs(x - middle) <= 1 || near(p, x < middle ? kLeft : kRight, 40);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Companions, ThumbnailInset,
    ::testing::Values(
        // 230 x 100 -> 115 x 50; the 200 x 100 companion at 57 x 29 from (57, 25), clipped at the bottom.
        InsetCase {
            "IRI_w230.jpg", "VIS_w230.jpg", {2, 70, 115, 50}, {2, 70, 115, 49}, {59, 95, 57, 25}, false},
        // The same companion stored turned by 90 degrees: 57 x 114, red on top.
        InsetCase {"IRI_rot.jpg", "VIS_rot.jpg", {2, 70, 115, 50}, {2, 70, 115, 49}, {59, 95, 57, 25}, true},
        // 1000 x 750 -> 115 x 87; the companion at 57 x 43 from (57, 43).
        InsetCase {
            "IRI_big.jpg", "VIS_big.jpg", {2, 33, 115, 87}, {2, 33, 115, 86}, {59, 76, 57, 43}, false}));

TEST(Thumbnails, ASmallRadiometricPictureShowsTheFalseColourPictureWithItsCompanionUnturned)
{
    TreeCopy tree(QStringLiteral("plain"));
    const QString path = tree.file(QStringLiteral("IRI_r89.jpg"));
    InfraredImage model;
    ASSERT_TRUE(model.setFilePath(path));
    ASSERT_TRUE(model.openPictureWithoutAnalyser());
    const QImage falseColour = model.getInfraredImage().convertToFormat(QImage::Format_ARGB32);
    model.closePicture();
    ASSERT_EQ(falseColour.size(), QSize(89, 120));

    const QImage thumbnail = thumbnailOf(path, tree.file(QStringLiteral("VIS_r89.jpg")));
    const ThumbnailRenderer::Geometry g = ThumbnailRenderer::geometryOf(falseColour.size());
    ASSERT_EQ(g.scaled, QSize(89, 119));
    ASSERT_EQ(g.origin, QPoint(15, 0));
    const QImage reference = falseColour.scaled(g.scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
    // The upper left quarter is the model's picture.
    int differing = 0;
    for (int y = 2; y < 55; ++y) {
        for (int x = 2; x < 40; ++x) {
            const QColor want = QColor::fromRgba(reference.pixel(x, y));
            if (!near(thumbnail.pixel(g.origin.x() + x, y), want, 3))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    // The companion unturned: 44 x 22 from (44, 59), red left, blue right.
    EXPECT_TRUE(near(thumbnail.pixel(15 + 44 + 8, 59 + 10), kLeft, 40))
        << describe(thumbnail.pixel(15 + 44 + 8, 59 + 10)).toStdString();
    EXPECT_TRUE(near(thumbnail.pixel(15 + 44 + 36, 59 + 10), kRight, 40))
        << describe(thumbnail.pixel(15 + 44 + 36, 59 + 10)).toStdString();
    for (int y = 0; y < 119; ++y)
        EXPECT_EQ(thumbnail.pixel(15, y), kFrame.rgba()) << y;
}

TEST(Thumbnails, WhatCannotBeShownGivesTheEmptySquare)
{
    TreeCopy tree(QStringLiteral("plain"));
    for (const QString &path :
         {tree.file(QStringLiteral("IRI_p89.jpg")), tree.file(QStringLiteral("IRI_broken.jpg")),
          tree.file(QStringLiteral("IRI_missing.jpg")), QString()}) {
        SCOPED_TRACE(path.toStdString());
        const QImage thumbnail = thumbnailOf(path, tree.file(QStringLiteral("VIS_w230.jpg")));
        int opaque = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                opaque += qAlpha(thumbnail.pixel(x, y)) != 0;
        EXPECT_EQ(opaque, 0);
    }
}

TEST(Thumbnails, AMissingCompanionLeavesTheInsetOut)
{
    TreeCopy tree(QStringLiteral("plain"));
    const QImage thumbnail =
        thumbnailOf(tree.file(QStringLiteral("IRI_w230.jpg")), tree.file(QStringLiteral("VIS_gone.jpg")));
    checkPlacement(thumbnail, {2, 70, 115, 50}, {2, 70, 115, 49});
}
