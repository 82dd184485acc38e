// A new image, the isotherm, the palette setters, the drawings on a saved
// picture and the palette previews.

#include "imagetestsupport.h"

#include "Common/Palette/loadpalettedata.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QImage>

#include <cmath>
#include <vector>

namespace {

// The high threshold comes before the low one, so isotherm(4, 600, 109) means high 600 and low
// 109. The two colours differ in their components, which lets the byte checks below tell which
// colour was applied and in which channel order.
IMAGE_ISO_PARAM isotherm(int type, float high, float low)
{
    IMAGE_ISO_PARAM p;
    p.iso_type = type;
    p.iso_hightemperature = high;
    p.iso_lowtemperature = low;
    p.iso_color = IsoColor{255, 128, 64};
    p.iso_othercolor = IsoColor{0, 0, 200};
    return p;
}

// Blue, green, red of pixel i of the 4-byte colour data.
std::vector<int> bgr(const std::vector<uchar> &rgb, size_t i)
{
    // i counts pixels, not bytes: pixel 53 starts at byte 212. The fourth byte is left out, and
    // there is no range check, so i must be below rgb.size() / 4.
    return {rgb[i * 4], rgb[i * 4 + 1], rgb[i * 4 + 2]};
}

// True when some pixel of the rectangle is not black.
bool anyColour(const QImage &image, const QRect &rect)
{
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <=. The
    // rectangle must lie within the image: pixelColor() outside it gives an invalid colour, which
    // differs from black and would count as a hit.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::black))
                return true;
    return false;
}

} // namespace

// Without a loaded frame the getters give fixed start values, and the calls that need a picture
// report failure through their result instead of changing anything visible here.
TEST(NewImage, Defaults)
{
    InfraredImage a;
    InfraredImage b;
    EXPECT_FALSE(a.isOpened());
    EXPECT_EQ(a.getWidth(), -1);
    EXPECT_EQ(a.getHeight(), -1);
    EXPECT_EQ(a.getDisplayParam().palette_index, 2);
    // -1 stands for shares that were not computed. It differs from 0, which the tests below get
    // once an isotherm was set and no pixel fell into it.
    EXPECT_EQ(a.getIsothermHighPercent(), -1.0f);
    EXPECT_EQ(a.getIsothermLowPercent(), -1.0f);
    EXPECT_EQ(a.getIsothermMiddlePercent(), -1.0f);
    EXPECT_EQ(a.getTcoreConfigType(), -1);
    EXPECT_EQ(a.getMeasureParam().optical_transmittance, 100);
    EXPECT_EQ(a.getMeasureParam().atmospheric_transmittance, -1);
    EXPECT_EQ(a.getOtherInfos().lensID, -1);
    EXPECT_EQ(a.getImageInfo().tcore_type, 9);
    EXPECT_TRUE(a.getUid().startsWith('{'));
    EXPECT_TRUE(a.getUid().endsWith('}'));
    EXPECT_NE(a.getUid(), b.getUid());
    EXPECT_FALSE(a.clearAnalysers());
    // 0 is the answer without a picture, even for true. With a frame loaded the same call gives 5,
    // see SmallSetters.
    EXPECT_EQ(a.setImportantLevel(true), 0);
    EXPECT_FALSE(a.setTextNote(QStringLiteral("x")));
    EXPECT_FALSE(a.setIsothermParam(isotherm(1, 1, 0)));
    EXPECT_TRUE(a.getInfraredImage().isNull());
    EXPECT_TRUE(a.renderWithPalette(0).isNull());
    EXPECT_EQ(a.getPixelTemperature(0), -1.0f);
}

// Fixture with a loaded 10 x 8 ramp where t(x, y) = x + 100 y, so a temperature names its pixel:
// 503 is (3, 5), at index 53. m_rgb keeps the colour data from before the first setter call as the
// reference for "unchanged".
class Setters : public ImageTest
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only this override, so the base fixture's preparation has to be called
        // from here.
        ImageTest::SetUp();
        InfraredImageTestAccess::loadTemperatureFrame(m_image, kWidth, kHeight,
                                                      imagetest::rampFrame(kWidth, kHeight));
        // Must follow the load and precede the test body, because an isotherm or a palette change
        // rewrites the image's colour data.
        m_rgb = InfraredImageTestAccess::rgb(m_image);
    }

    static constexpr int kWidth = 10;
    static constexpr int kHeight = 8;
    InfraredImage m_image;
    std::vector<uchar> m_rgb;
};

TEST_F(Setters, IsothermAboveTheFrameColoursNothing)
{
    // Frame 0 .. 709: type 1 with high = max + 1.
    ASSERT_TRUE(m_image.setIsothermParam(isotherm(1, 710.0f, 0.0f)));
    EXPECT_EQ(InfraredImageTestAccess::rgb(m_image), m_rgb);
    // The share is a computed 0, no longer the -1 of a new image. The average over no pixels has
    // no value, so it is reported as -999.9 rather than as a division by zero.
    EXPECT_EQ(m_image.getIsothermHighPercent(), 0.0f);
    EXPECT_FLOAT_EQ(m_image.getIsothermHighAverage(), -999.9f);
}

TEST_F(Setters, IsothermShares)
{
    // Type 1 above 600: the 10 pixels of row 6 and 10 of row 7.
    ASSERT_TRUE(m_image.setIsothermParam(isotherm(1, 600.0f, 0.0f)));
    // 20 of 80 pixels are 25 percent. Pixel (0, 6) is exactly 600 and has to count for that, so
    // the high threshold belongs to the range.
    EXPECT_FLOAT_EQ(m_image.getIsothermHighPercent(), 25.0f);
    // Row 6 runs from 600 to 609 with mean 604.5, row 7 from 700 to 709 with mean 704.5. Both have
    // 10 pixels, so the mean of the two means is the mean of the range: 654.5.
    EXPECT_FLOAT_EQ(m_image.getIsothermHighAverage(), (604.5f + 704.5f) / 2.0f);
    // Type 3 with low above high: nothing.
    ASSERT_TRUE(m_image.setIsothermParam(isotherm(3, 100.0f, 200.0f)));
    EXPECT_EQ(m_image.getIsothermMiddlePercent(), 0.0f);
    // Type 4: rows 6, 7 above 600; rows 0, 1 below 109.
    ASSERT_TRUE(m_image.setIsothermParam(isotherm(4, 600.0f, 109.0f)));
    EXPECT_FLOAT_EQ(m_image.getIsothermHighPercent(), 25.0f);
    // The low threshold is inclusive too: pixel (9, 1) is exactly 109 and is the twentieth pixel
    // of rows 0 and 1.
    EXPECT_FLOAT_EQ(m_image.getIsothermLowPercent(), 25.0f);
    EXPECT_FLOAT_EQ(m_image.getIsothermLowAverage(), (4.5f + 104.5f) / 2.0f);
    // Type 0: the shares are 0 and the picture is unchanged.
    InfraredImage fresh;
    // A second image is needed because the isotherms above have already recoloured m_image. The
    // same frame gives the same colour data, so m_rgb still serves as the reference.
    InfraredImageTestAccess::loadTemperatureFrame(fresh, kWidth, kHeight, imagetest::rampFrame(kWidth, kHeight));
    ASSERT_TRUE(fresh.setIsothermParam(isotherm(0, 600.0f, 109.0f)));
    EXPECT_EQ(fresh.getIsothermHighPercent(), 0.0f);
    EXPECT_EQ(fresh.getIsothermLowPercent(), 0.0f);
    EXPECT_EQ(fresh.getIsothermMiddlePercent(), 0.0f);
    EXPECT_EQ(InfraredImageTestAccess::rgb(fresh), m_rgb);
}

TEST_F(Setters, DualIsothermColoursAtTheThreshold)
{
    // Pixel (3, 5) = 503 is exactly the high threshold: factor 64 / 255.
    ASSERT_TRUE(m_image.setIsothermParam(isotherm(4, 503.0f, 2.0f)));
    const std::vector<uchar> rgb = InfraredImageTestAccess::rgb(m_image);
    const float f = 64.0f / 255.0f;
    // Index 53 is 5 * 10 + 3. The colour is scaled and cut to whole numbers, about 16, 32 and 64
    // in blue, green, red order. The expected values repeat the float arithmetic so that the cut
    // falls the same way.
    EXPECT_EQ(bgr(rgb, 53), (std::vector<int>{int(64 * f), int(128 * f), int(255 * f)}));
    // Pixel (0, 0) = 0 is below the low threshold: the second colour.
    const std::vector<int> low = bgr(rgb, 0);
    // Only blue can be lit, since the second colour is 0, 0, 200. Its strength is left open here;
    // the check is that the low side uses this colour and not the first one.
    EXPECT_GT(low[0], 0);
    EXPECT_EQ(low[1], 0);
    EXPECT_EQ(low[2], 0);
    // A pixel between the thresholds keeps its palette colour.
    EXPECT_EQ(bgr(rgb, 30), bgr(m_rgb, 30));
}

// With equal extremes the temperature span is 0, and anything scaled by it would divide by zero.
// Shares, colours, centre ratio and the isotherm bar are checked for that case.
TEST_F(Setters, UniformFrameHasNoNaN)
{
    InfraredImage image;
    InfraredImageTestAccess::loadTemperatureFrame(image, 6, 4, std::vector<float>(24, 30.0f));
    ASSERT_TRUE(image.setIsothermParam(isotherm(1, 30.0f, 0.0f)));
    EXPECT_FLOAT_EQ(image.getIsothermHighPercent(), 100.0f);
    EXPECT_FLOAT_EQ(image.getIsothermHighAverage(), 30.0f);
    const std::vector<uchar> rgb = InfraredImageTestAccess::rgb(image);
    // On a uniform frame the isotherm colour is expected at full strength, not at the 64 / 255
    // that a pixel on the threshold gets in the ramp frame above.
    EXPECT_EQ(bgr(rgb, 5), (std::vector<int>{64, 128, 255}));
    EXPECT_FALSE(std::isnan(image.getCentreRatio()));

    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // copy() makes a deep copy, so whatever is drawn on the picture later cannot reach the
    // reference.
    const QImage before = picture.copy();
    // The setter's result is not checked in this loop. What counts is that no isotherm type from 1
    // to 4 makes the bar touch the picture when the scale has no height.
    for (int type = 1; type <= 4; ++type) {
        image.setIsothermParam(isotherm(type, 30.0f, 30.0f));
        image.drawIsothermBar(&picture);
    }
    EXPECT_EQ(picture, before);
}

TEST_F(Setters, PaletteAndCustomPalette)
{
    const int family = InfraredImageTestAccess::paletteFamily(m_image);
    ASSERT_TRUE(m_image.setPaletteIndex(1));
    // The mapping writes 4 bytes for a pixel, 320 for this frame, so the buffer must have its full
    // size before data() is passed on.
    std::vector<uchar> expected(m_rgb.size());
    const std::vector<uchar> y8 = InfraredImageTestAccess::y8(m_image);
    // The expected colours are made from the image's own grey values and palette family, which
    // checks the setter against the palette loader instead of fixed bytes.
    LoadPaletteData::getInstance()->mapWithPalette(expected.data(), y8.data(), kWidth, kHeight, family, 1);
    EXPECT_EQ(InfraredImageTestAccess::rgb(m_image), expected);
    EXPECT_EQ(m_image.getDisplayParam().palette_index, 1);

    QList<PaletteColor> colours;
    for (int i = 0; i < 256; ++i)
        colours.append(PaletteColor{uchar(i), uchar(255 - i), 7, 255});
    // The list has one entry for each grey value from 0 to 255; the checks below index it by the
    // pixel's y8 value.
    ASSERT_TRUE(m_image.setCustomPalette(colours));
    EXPECT_TRUE(m_image.getDisplayParam().custom_palette);
    // Entries are red, green, blue, alpha, while the colour data is blue first. A pixel with grey
    // value g gets red g, green 255 - g and blue 7, hence the reversed order here.
    EXPECT_EQ(bgr(InfraredImageTestAccess::rgb(m_image), 3), (std::vector<int>{7, 255 - y8[3], y8[3]}));
    // With a custom palette the current index is 0, while the stored palette_index stays 1, as the
    // fused case below still finds it.
    EXPECT_EQ(m_image.getCurrentPaletteIndex(), 0);

    // A fused picture keeps its palette and picture.
    InfraredImageTestAccess::setFusionType(m_image, 9);
    const std::vector<uchar> now = InfraredImageTestAccess::rgb(m_image);
    // The setter returns true although it changes nothing for this fusion type, so its result does
    // not tell a caller that the palette was applied.
    EXPECT_TRUE(m_image.setPaletteIndex(4));
    EXPECT_EQ(m_image.getDisplayParam().palette_index, 1);
    EXPECT_EQ(InfraredImageTestAccess::rgb(m_image), now);
}

TEST_F(Setters, SmallSetters)
{
    EXPECT_EQ(m_image.setImportantLevel(true), 5);
    EXPECT_EQ(m_image.setImportantLevel(false), 0);
    EXPECT_TRUE(m_image.setTextNote(QStringLiteral("note")));
    EXPECT_EQ(m_image.getDisplayParam().text_note, QStringLiteral("note"));
    Analyser_T a;
    a.analyser_type = AnalyserPoint;
    a.point = {QPoint(1, 1)};
    ASSERT_TRUE(m_image.setAnalysers({{3, a}}));
    Analyser_T b = a;
    b.name = QStringLiteral("P2");
    // An update replaces an existing object only. The unknown id 4 is refused and must not be
    // added, which the size check confirms.
    EXPECT_FALSE(m_image.updateAnalyser(4, b));
    EXPECT_EQ(m_image.getAnalysers().size(), 1);
    EXPECT_TRUE(m_image.updateAnalyser(3, b));
    EXPECT_EQ(m_image.getAnalysers()[3].name, QStringLiteral("P2"));
    EXPECT_TRUE(m_image.clearAnalysers());
    EXPECT_TRUE(m_image.getAnalysers().isEmpty());

    const QString file = pathOf("present.jpg");
    QFile f(file);
    // Opening for writing creates an empty file. setFilePath accepts it, so the path has to exist
    // but need not hold a picture.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(m_image.setFilePath(file));
    EXPECT_FALSE(m_image.setFilePath(pathOf("absent.jpg")));
    EXPECT_FALSE(m_image.setFilePath(QString()));
    // The two refused calls must leave the accepted path in place.
    EXPECT_EQ(m_image.getFilePath(), file);
}

TEST_F(Setters, CloseKeepsParametersAndFreesTheTail)
{
    m_image.closePicture();
    EXPECT_FALSE(m_image.isOpened());
    // Closing keeps the parameter block readable, so a valid width does not mean that a picture is
    // open; isOpened() has to be asked. The analysis objects do go.
    EXPECT_EQ(m_image.getImageParam().image_info.ir_width, kWidth);
    EXPECT_TRUE(m_image.getAnalysers().isEmpty());
    // A closed image with a kept tail: only the tail goes.
    InfraredImageTestAccess::setExifVariant(m_image, true);
    // The image is already closed at this point. A close that returned early in that state would
    // keep the tail in memory.
    m_image.closePicture();
    EXPECT_TRUE(InfraredImageTestAccess::keptTail(m_image).isEmpty());
}

TEST_F(Setters, CursorsOnThePicture)
{
    // Statistics: maximum at (9, 7), minimum at (0, 0), which sits at the edge.
    const QImage picture = m_image.getImageWithCursors(QImage());
    // A null base picture makes the call supply the image's own picture, which is why the result
    // has the frame's size.
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(picture.pixelColor(9, 7), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::blue));
    QImage base(kWidth, kHeight, QImage::Format_RGB32);
    base.fill(Qt::green);
    const QImage marked = m_image.getImageWithCursors(base);
    // The cursors go onto a copy, so the caller's picture stays as it was.
    EXPECT_EQ(base.pixelColor(9, 7), QColor(Qt::green));
    EXPECT_EQ(marked.pixelColor(9, 7), QColor(Qt::red));
}

TEST_F(Setters, ColourBarAndIsothermBand)
{
    m_image.createPaletteImages();
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::black);
    InfraredImage large;
    // The largest value is 99 + 100 * 99 = 9999, at the bottom right corner.
    InfraredImageTestAccess::loadTemperatureFrame(large, 100, 100, imagetest::rampFrame(100, 100));
    large.createPaletteImages();
    large.drawColorBar(&picture);
    // The bar fills x 80..99 from y 20 to 79, nothing left of it in the middle rows.
    EXPECT_TRUE(anyColour(picture, QRect(80, 20, 20, 60)));
    // Two points in the same column must differ. This tells a colour scale running along the
    // height from a plain filled block.
    EXPECT_NE(picture.pixelColor(90, 75), picture.pixelColor(90, 25));
    EXPECT_FALSE(anyColour(picture, QRect(0, 30, 75, 40)));

    QImage band(100, 100, QImage::Format_RGB32);
    band.fill(Qt::black);
    // Frame 0 .. 9999: span 9999, scale from -1249.875 to 11248.875.
    ASSERT_TRUE(large.setIsothermParam(isotherm(1, 8000.0f, 0.0f)));
    large.drawIsothermBar(&band);
    // The scale is the span widened by an eighth at both ends: 9999 / 8 = 1249.875. The bar takes
    // 60 percent of the picture height, so the band is 3248.875 / 12498.75 * 100 * 0.6 = 15.6, cut
    // to 15 rows.
    const int a = int((11248.875 - 8000.0) / 12498.75 * 100 * 0.6);
    ASSERT_EQ(a, 15);
    EXPECT_EQ(band.pixelColor(85, 20), QColor(255, 128, 64));
    // The band starts at row 20 and has 15 rows, so 34 is its last row and column 99 the picture's
    // last column.
    EXPECT_EQ(band.pixelColor(99, 34), QColor(255, 128, 64));
    EXPECT_EQ(band.pixelColor(85, 35), QColor(Qt::white)); // the label line
    EXPECT_EQ(band.pixelColor(85, 19), QColor(Qt::black));
    EXPECT_EQ(band.pixelColor(85, 38), QColor(Qt::black));
}

TEST_F(Setters, PalettePreviews)
{
    InfraredImage closed;
    closed.createPaletteImages();
    EXPECT_TRUE(closed.getPaletteImages().isEmpty());

    m_image.createPaletteImages();
    // The second call must rebuild the list. If it appended, the size check below would find twice
    // the number of palettes.
    m_image.createPaletteImages();
    const int family = InfraredImageTestAccess::paletteFamily(m_image);
    const QList<PaletteImageItem> items = m_image.getPaletteImages();
    ASSERT_EQ(items.size(), LoadPaletteData::getPaletteCount(family));
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].position, i);
        EXPECT_EQ(items[i].kind, 0);
        EXPECT_EQ(items[i].index, i);
        // Previews have the size of the frame and are not reduced, so the list takes one full
        // picture for each palette of the family.
        EXPECT_EQ(items[i].image.size(), QSize(kWidth, kHeight));
        EXPECT_STREQ(items[i].name, LoadPaletteData::getPaletteName(family, i));
    }
    EXPECT_EQ(items[1].image, m_image.renderWithPalette(1));

    // The picture's own colour list comes first.
    QList<PaletteColor> colours;
    for (int i = 0; i < 256; ++i)
        colours.append(PaletteColor{uchar(i), 0, 0, 255});
    ASSERT_TRUE(m_image.setCustomPalette(colours));
    m_image.createPaletteImages();
    const QList<PaletteImageItem> withOwn = m_image.getPaletteImages();
    // items is a copy from before the custom palette, so it still gives the number of built-in
    // entries.
    ASSERT_EQ(withOwn.size(), items.size() + 1);
    EXPECT_EQ(withOwn[0].kind, 1);
    EXPECT_STREQ(withOwn[0].name, "IMAGE_ANALYSE_FROM_IMAGE");
    // The picture's own entry moves the built-in ones by one place. From here on position is the
    // place in the list and no longer equals the palette's number.
    EXPECT_EQ(withOwn[1].position, 1);
    EXPECT_EQ(withOwn[1].kind, 0);
}

TEST_F(Setters, ModelListsArePrefixes)
{
    const struct
    {
        const char *model;
        // The groups are not exclusive: "MZ8-492" is in both A and B. The rows also fix that the
        // match starts at the first character, is case-sensitive and fails for an empty model.
        bool colour, groupA, groupB;
    } cases[] = {
        {"KAY423", true, false, false},   {"KAY423whatever", true, false, false},
        {"XKAY423", false, false, false}, {"MZ8-492", false, true, true},
        {"EL652EA", false, true, false},  {"MZ5", false, false, true},
        {"mz5", false, false, false},     {"", false, false, false},
    };
    for (const auto &c : cases) {
        InfraredImageTestAccess::setModel(m_image, QString::fromLatin1(c.model));
        EXPECT_EQ(m_image.isColorImageModel(), c.colour) << c.model;
        EXPECT_EQ(m_image.isLensGroupAModel(), c.groupA) << c.model;
        EXPECT_EQ(m_image.isLensGroupBModel(), c.groupB) << c.model;
    }
}

TEST_F(Setters, CurrentPaletteOfColourModels)
{
    InfraredImageTestAccess::setModel(m_image, QStringLiteral("KAY627-Z"));
    InfraredImageTestAccess::setTcoreConfigType(m_image, 6);
    EXPECT_EQ(m_image.getCurrentPaletteIndex(), 9);
    // Asking for the current palette leaves the stored index at 9 as well, so the query and the
    // display parameters agree afterwards.
    EXPECT_EQ(m_image.getDisplayParam().palette_index, 9);
    // Types 0 to 3 are forgotten and the family decides.
    InfraredImageTestAccess::setTcoreConfigType(m_image, 2);
    EXPECT_EQ(m_image.getCurrentPaletteIndex(), 9);
    EXPECT_EQ(m_image.getTcoreConfigType(), -1);
    // Any other type keeps the stored index as it is.
    ASSERT_TRUE(m_image.setPaletteIndex(500));
    // The setter takes 500 without a range check, and for this model the query hands it on. Code
    // that indexes a palette table with it must check the range itself.
    EXPECT_EQ(m_image.getCurrentPaletteIndex(), 500);
    // Other models: an index beyond the family's palettes gives 0.
    InfraredImageTestAccess::setModel(m_image, QStringLiteral("TEST-1"));
    EXPECT_EQ(m_image.getCurrentPaletteIndex(), 0);
    ASSERT_TRUE(m_image.setPaletteIndex(3));
    EXPECT_EQ(m_image.getCurrentPaletteIndex(), 3);
}

TEST_F(Setters, MarkPictureOfTheFusionType)
{
    // The bytes are saved as PNG. PNG is lossless, so a plain red or blue survives exactly and the
    // checks below can ask for 255 and 0.
    auto base64Jpeg = [](const QColor &colour) {
        QImage image(8, 6, QImage::Format_RGB888);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return QString::fromLatin1(bytes.toBase64());
    };
    // The two colours tell which key was read: type 3 must come out blue, from mark_data, and type
    // 9 red, from image_data, although the red entry is first in the array.
    QJsonArray marks;
    marks.append(QJsonObject{{"image_data", base64Jpeg(Qt::red)}});
    marks.append(QJsonObject{{"mark_data", QString()}});
    marks.append(QJsonObject{{"mark_data", base64Jpeg(Qt::blue)}});

    QImage out;
    m_image.decodeMarkImage(3, marks, &out);
    // The marks are 8 x 6 pixels, so this size shows that the decoded picture is scaled to the 10
    // x 8 frame.
    ASSERT_EQ(out.size(), QSize(kWidth, kHeight));
    // Blue, green, red, alpha bytes: the colour data's layout.
    EXPECT_EQ(out.constBits()[0], 255);
    EXPECT_EQ(out.constBits()[2], 0);
    // out still holds the blue mark; the call has to replace it.
    m_image.decodeMarkImage(9, marks, &out);
    EXPECT_EQ(out.constBits()[0], 0);
    EXPECT_EQ(out.constBits()[2], 255);
    QImage untouched;
    // A type without a mark picture leaves the output as it was, here null, and so does the
    // undecodable data below. Callers have to test for a null image.
    m_image.decodeMarkImage(5, marks, &untouched);
    EXPECT_TRUE(untouched.isNull());
    m_image.decodeMarkImage(3, QJsonArray{QJsonObject{{"mark_data", "@@not base64 picture@@"}}}, &untouched);
    EXPECT_TRUE(untouched.isNull());
}
