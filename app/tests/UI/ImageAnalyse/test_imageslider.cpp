// The level and span slider: range and values, handle drags with their
// pushing and clamping, the degenerate range and width, the hover line, the
// label placement and the painted bar.

#include "editionscope.h"
#include "panelstestsupport.h"

#include "UI/ImageAnalyse/imagedoubleslider.h"

#include <QSignalSpy>

#include <memory>

namespace {

// Feeds an ImageDoubleSlider synthetic mouse events and reads back rectangles, values, signals and
// rendered pixels. SetUp makes pixels easy to convert: 226 px less the 26 px of a handle leave a
// track of 200 px, so with a range of 0 to 100 one pixel is 0.5. A handle's left edge is then
// value * 2 and its centre 13 px further right: 30 and 70 stand at 60 and 140, with centres 73 and
// 153, where most drags are pressed. The label cases further down need no widget and call the
// geometry function directly.
class ImageSlider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        slider = std::make_unique<ImageDoubleSlider>();
        slider->resize(226, 60);
        slider->show();
        // The range goes in before the values, because setSliderRange moves both values to its own
        // ends, as RangeAndValues checks.
        slider->setSliderRange(0.0f, 100.0f);
        slider->setSliderValue(30.0f, 70.0f, false);
    }
    void press(int x, int y = 30)
    {
        sendMouse(slider.get(), QEvent::MouseButtonPress, QPoint(x, y), Qt::LeftButton, Qt::LeftButton);
    }
    void drag(int x, int y = 30)
    {
        // A move has no changed button, hence Qt::NoButton; the held left button in the last
        // argument tells a drag from hover().
        sendMouse(slider.get(), QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::LeftButton);
    }
    void hover(int x, int y = 30)
    {
        sendMouse(slider.get(), QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::NoButton);
    }
    void release(int x, int y = 30)
    {
        sendMouse(slider.get(), QEvent::MouseButtonRelease, QPoint(x, y), Qt::LeftButton, Qt::NoButton);
    }

    std::unique_ptr<ImageDoubleSlider> slider;
};

// The handles are edition 8's own picture there, the standard one elsewhere.
TEST_F(ImageSlider, HandlePictureOfTheEdition)
{
    const QImage standard(QStringLiteral(":/image/analyse/ribbons_sliders.png"));
    const QImage sardel(QStringLiteral(":/image_sardel/analyse/ribbons_sliders.png"));
    ASSERT_FALSE(standard.isNull());
    ASSERT_FALSE(sardel.isNull());
    // Both pictures are brought to one format first, since QImage also treats a differing format
    // as inequality.
    ASSERT_NE(standard.convertToFormat(QImage::Format_ARGB32), sardel.convertToFormat(QImage::Format_ARGB32));
    const QRect handle = slider->lowHandleRect();
    QImage shown[3];
    const int editions[] = {1, 8, 19};
    for (int i = 0; i < 3; ++i) {
        // Declared inside the loop so that it lives through the grab and ends before the next
        // edition begins.
        EditionScope edition(editions[i]);
        shown[i] = slider->grab().toImage().copy(handle);
    }
    EXPECT_EQ(shown[0], shown[2]);
    EXPECT_NE(shown[0], shown[1]);
}

TEST_F(ImageSlider, RangeAndValues)
{
    // The regions meet at the handle centres: 13 + 60 = 73 and 73 + 80 = 153. Their widths 60, 80
    // and 60 add up to the 200 px track.
    EXPECT_EQ(slider->lowHandleRect(), QRect(60, 19, 26, 41));
    EXPECT_EQ(slider->highHandleRect(), QRect(140, 19, 26, 41));
    EXPECT_EQ(slider->leftRegion(), QRect(13, 19, 60, 24));
    EXPECT_EQ(slider->middleRegion(), QRect(73, 19, 80, 24));
    EXPECT_EQ(slider->rightRegion(), QRect(153, 19, 60, 24));

    QSignalSpy values(slider.get(), &ImageDoubleSlider::sglUpdateSliderValue);
    // Equal values are pulled apart by 0.1, and it is the low one that gives way.
    slider->setSliderValue(30.0f, 30.0f, false);
    EXPECT_FLOAT_EQ(slider->lowValue(), 29.9f);
    EXPECT_FLOAT_EQ(slider->highValue(), 30.0f);

    // Values beyond the track widen it; a reset first returns to the full range.
    slider->setSliderValue(20.0f, 150.0f, false);
    EXPECT_FLOAT_EQ(slider->rangeMaximum(), 150.0f);
    // The lower end follows to -10 while the upper one stays at the 150 of the call before, so
    // widening adds up until a reset.
    slider->setSliderValue(-10.0f, 50.0f, false);
    EXPECT_FLOAT_EQ(slider->rangeMinimum(), -10.0f);
    EXPECT_FLOAT_EQ(slider->rangeMaximum(), 150.0f);
    slider->setSliderValue(20.0f, 50.0f, true);
    EXPECT_FLOAT_EQ(slider->rangeMinimum(), 0.0f);
    EXPECT_FLOAT_EQ(slider->rangeMaximum(), 100.0f);
    EXPECT_EQ(values.count(), 0) << "setting values sends nothing";

    slider->setSliderRange(-20.0f, 180.0f);
    EXPECT_FLOAT_EQ(slider->lowValue(), -20.0f);
    EXPECT_FLOAT_EQ(slider->highValue(), 180.0f);
    EXPECT_EQ(slider->lowHandleRect().x(), 0);
    EXPECT_EQ(slider->highHandleRect().x(), 200);
}

// Press at pressX, then one move to each of dragXs. lowX and highX are the handles' left edges
// afterwards, low and high the values in the last signal. The two pairs can disagree, because a
// pushed or clamped handle moves while the values stay.
struct DragCase
{
    const char *what;
    int pressX;
    QList<int> dragXs;
    int lowX;
    int highX;
    float low;
    float high;
};

TEST_F(ImageSlider, Drags)
{
    const DragCase cases[] = {
        // The low handle into the high one stops 27 px left of it; the values keep the last pair that fitted.
        {"low into high", 73, {150}, 113, 140, 30.0f, 70.0f},
        {"high into low", 153, {70}, 60, 87, 30.0f, 70.0f},
        // Touching handles (26 px apart) are pushed to 27 px as well.
        {"low to touching", 73, {127}, 113, 140, 30.0f, 70.0f},
        {"high past the end", 153, {180, 225}, 60, 200, 30.0f, 83.5f},
        {"low past the start", 73, {40, 1}, 0, 140, 13.5f, 70.0f},
        {"span", 100, {110, 130}, 90, 170, 45.0f, 85.0f},
    };
    for (const DragCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from 30 and 70 again, since the drag before has moved them. The spy is
        // created after this, so it counts the signals of one drag.
        slider->setSliderRange(0.0f, 100.0f);
        slider->setSliderValue(30.0f, 70.0f, false);
        QSignalSpy values(slider.get(), &ImageDoubleSlider::sglUpdateSliderValue);
        press(c.pressX);
        for (int x : c.dragXs)
            drag(x);
        release(c.dragXs.last());
        // For "high past the end", 27 px lead to 167 and 83.5; the second move would lead to 212,
        // so the handle is pinned at 200 and 83.5 stays.
        EXPECT_EQ(slider->lowHandleRect().x(), c.lowX);
        EXPECT_EQ(slider->highHandleRect().x(), c.highX);
        // One signal per move, even for a pushed or clamped one. It is an ASSERT because last()
        // below needs at least one entry.
        ASSERT_EQ(values.count(), c.dragXs.size());
        EXPECT_FLOAT_EQ(values.last().at(0).toFloat(), c.low);
        EXPECT_FLOAT_EQ(values.last().at(1).toFloat(), c.high);
    }
}

TEST_F(ImageSlider, MovesOutsideTheActiveAreaChangeNothing)
{
    QSignalSpy values(slider.get(), &ImageDoubleSlider::sglUpdateSliderValue);
    press(73);
    // The press has taken hold of the low handle, so 27 px would move it if the rows next to the
    // top and bottom edges counted.
    drag(100, 1);
    drag(100, 59);
    EXPECT_EQ(values.count(), 0);
    EXPECT_EQ(slider->lowHandleRect().x(), 60);
    release(100, 59);
}

TEST_F(ImageSlider, EqualRangeEndsOrNoTrackSendNothing)
{
    QSignalSpy values(slider.get(), &ImageDoubleSlider::sglUpdateSliderValue);
    slider->setSliderRange(50.0f, 50.0f);
    EXPECT_EQ(slider->lowHandleRect().x(), 0);
    EXPECT_EQ(slider->highHandleRect().x(), 0);
    // Both handles cover 0 to 25 here, so the press does land on one.
    press(5);
    drag(60);
    release(60);
    hover(100);
    EXPECT_FALSE(renderWidget(slider.get()).isNull());

    slider->setSliderRange(0.0f, 100.0f);
    // 20 px is less than the width of a handle, so the track length is negative although the range
    // is valid again.
    slider->resize(20, 60);
    EXPECT_EQ(slider->lowHandleRect().x(), 0);
    press(5);
    drag(15);
    release(15);
    hover(10);
    EXPECT_FALSE(renderWidget(slider.get()).isNull());
    EXPECT_EQ(values.count(), 0);
}

TEST_F(ImageSlider, HoverLineOverTheBar)
{
    hover(110);
    EXPECT_TRUE(slider->isHovering());
    EXPECT_EQ(slider->hoverX(), 110);
    EXPECT_EQ(slider->cursor().shape(), Qt::SizeHorCursor);
    // Grabbed while the line is there, to be compared with a picture taken after the pointer has
    // left.
    const QImage hovered = renderWidget(slider.get());

    hover(70); // inside the low handle's extent
    EXPECT_FALSE(slider->isHovering());
    EXPECT_EQ(slider->cursor().shape(), Qt::PointingHandCursor);
    hover(200);
    EXPECT_TRUE(slider->isHovering());
    // The slider is hovering again at this point; otherwise the check after the event would hold
    // without it.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(slider.get(), &leave);
    EXPECT_FALSE(slider->isHovering());
    // The white hover line stood at x = 110.
    const QImage plain = renderWidget(slider.get());
    int lighter = 0;
    for (int x = 109; x <= 111; ++x)
        lighter += qGray(hovered.pixel(x, 30)) - qGray(plain.pixel(x, 30));
    EXPECT_GT(lighter, 100);
    hover(110);
    // A press on the bar ends the hover, and the release then sets the position back to 0.
    press(110);
    EXPECT_FALSE(slider->isHovering());
    release(110);
    EXPECT_EQ(slider->hoverX(), 0);
}

// lowX and highX are the left edges of the handles, not their centres; width is that of the whole
// widget.
struct LabelCase
{
    const char *what;
    int lowX;
    int highX;
    int lowWidth;
    int highWidth;
    int width;
    int expectedLow;
    int expectedHigh;
};

TEST(SliderLabels, PlacedInsideAndApart)
{
    const LabelCase cases[] = {
        {"low sticks out on the left: from the handle's edge", 0, 100, 60, 60, 400, 0, 83},
        {"low at the left, high would overlap: side by side", 0, 20, 60, 60, 400, 0, 60},
        {"both at the right end: side by side at the right", 350, 374, 60, 60, 400, 280, 340},
        {"room for both: centred", 100, 300, 60, 60, 400, 83, 283},
        {"overlapping in the middle: high beside low", 100, 140, 60, 60, 400, 83, 143},
        {"high sticks out on the right", 100, 374, 60, 60, 400, 83, 340},
    };
    for (const LabelCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A centred label starts at handle x + 13 - half its width, so 100 with 60 px gives 83.
        // With handles at 350 and 374 the high label would run from 357 to 417, so it moves back
        // to 340 and pushes the low one to 280.
        const SliderGeometry::LabelPlacement p =
            SliderGeometry::placePairLabels(c.lowX, c.highX, c.lowWidth, c.highWidth, c.width);
        EXPECT_EQ(p.lowX, c.expectedLow);
        EXPECT_EQ(p.highX, c.expectedHigh);
        EXPECT_GE(p.lowX, 0);
        EXPECT_LE(p.highX + c.highWidth, c.width);
        EXPECT_LE(p.lowX + c.lowWidth, p.highX);
    }
}

TEST_F(ImageSlider, PaintsDefaultColoursOrThePalette)
{
    slider->resize(731, 60);
    // 20 and 80 are both 32.5 away from their end of the range, so the outer regions are equally
    // wide, about 183 px, and the sample points 20 and w - 20 lie well inside them.
    slider->setSliderRange(-12.5f, 112.5f);
    slider->setSliderValue(20.0f, 80.0f, false);
    QImage image = renderWidget(slider.get());
    image.save(artefactPath("imageslider_default.png"));
    const int w = slider->width();
    EXPECT_TRUE(sameColour(image.pixel(20, 30), QColor(5, 0, 35)));
    EXPECT_TRUE(sameColour(image.pixel(w - 20, 30), QColor(255, 254, 199)));
    const QRect middle = slider->middleRegion();
    EXPECT_TRUE(sameColour(image.pixel(middle.center().x(), 30), QColor(255, 0, 0), 8));

    // Row 0 is red and row 255 blue. The slider lays the bar on its side with the bottom row at
    // the low handle, so the middle runs from blue to red.
    QImage bar(20, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 20; ++x)
            bar.setPixel(x, y, qRgb(255 - y, 0, y));
    slider->setPalette(bar, QColor(0, 0, 255), QColor(255, 0, 0));
    image = renderWidget(slider.get());
    image.save(artefactPath("imageslider_palette.png"));
    EXPECT_TRUE(sameColour(image.pixel(20, 30), QColor(0, 0, 255)));
    EXPECT_TRUE(sameColour(image.pixel(w - 20, 30), QColor(255, 0, 0)));
    // Sampled 3 px inside the ends, where the gradient has already moved a little, hence a bound
    // instead of an exact colour.
    EXPECT_GT(qBlue(image.pixel(middle.left() + 3, 30)), 240);
    EXPECT_GT(qRed(image.pixel(middle.right() - 3, 30)), 240);
}

} // namespace
