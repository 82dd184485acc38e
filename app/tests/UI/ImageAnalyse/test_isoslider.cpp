// The isotherm range slider: handle and region geometry per isotherm type,
// drags of a handle and of the band with their clamping and pushing, the
// degenerate range and width, the active area, and what is painted.

#include "panelstestsupport.h"

#include "UI/ImageAnalyse/isodoubleslider.h"

#include <QSignalSpy>

#include <memory>

namespace {

// A vertical palette bar: red in the top row down to blue in the bottom one.
QImage redOverBlue()
{
    // Each row differs by one step, from (255, 0, 0) at y = 0 to (0, 0, 255) at y = 255, so a
    // sampled colour tells which row it came from.
    QImage bar(20, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 20; ++x)
            bar.setPixel(x, y, qRgb(255 - y, 0, y));
    return bar;
}

class IsoSlider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        slider = std::make_unique<IsoDoubleSlider>();
        slider->resize(226, 60);
        slider->show();
    }

    // Takes the thresholds before the range, the other way round from setIsothermInfo, so that the
    // range can be left at its default.
    void set(int type, float low, float high, float rangeMin = 0.0f, float rangeMax = 100.0f)
    {
        slider->setIsothermInfo(type, rangeMin, rangeMax, low, high, QColor(0, 255, 255), QColor(255, 0, 255),
                                10.0f, 20.0f, 30.0f);
    }
    void press(int x, int y = 30)
    {
        sendMouse(slider.get(), QEvent::MouseButtonPress, QPoint(x, y), Qt::LeftButton, Qt::LeftButton);
    }
    void drag(int x, int y = 30)
    {
        sendMouse(slider.get(), QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::LeftButton);
    }
    void release(int x, int y = 30)
    {
        sendMouse(slider.get(), QEvent::MouseButtonRelease, QPoint(x, y), Qt::LeftButton, Qt::NoButton);
    }

    std::unique_ptr<IsoDoubleSlider> slider;
};

TEST_F(IsoSlider, StartsWithoutAnIsotherm)
{
    EXPECT_EQ(slider->objectName(), QStringLiteral("IsoDoubleSlider"));
    EXPECT_EQ(slider->height(), 60);
    EXPECT_EQ(slider->isothermType(), 0);
    EXPECT_TRUE(slider->lowHandleRect().isEmpty());
    EXPECT_TRUE(slider->highHandleRect().isEmpty());
    EXPECT_EQ(slider->trackRegion(), QRect(13, 19, 200, 24));
    EXPECT_FLOAT_EQ(slider->lowValue(), 10.0f);
    EXPECT_FLOAT_EQ(slider->highValue(), 90.0f);
    QSignalSpy values(slider.get(), &IsoDoubleSlider::sglUpdateSliderValue);
    // With neither a handle nor a band under x = 100 the press has nothing to take hold of, so the
    // move is no drag.
    press(100);
    drag(120);
    EXPECT_EQ(values.count(), 0);
}

// What one isotherm type must give for thresholds of 30 and 80. Type 1 has the upper handle, type
// 2 the lower one, type 3 both with the band between them, type 4 both with the two outer regions.
struct GeometryCase
{
    int type;
    QRect low;
    QRect high;
    QRect left;
    QRect band;
    QRect right;
    float storedLow;
    float storedHigh;
};

TEST_F(IsoSlider, GeometryPerType)
{
    // Absent parts are empty rectangles at the corner of the track. QRect equality includes the
    // position, so 13 and 19 matter even without a size.
    const QRect none(13, 19, 0, 0);
    const GeometryCase cases[] = {
        // Above 80 on 226 px: the handle at 160, the painted part from 173 to the track's end; low becomes 0.
        {1, none, QRect(160, 19, 26, 41), none, none, QRect(173, 19, 40, 24), 0.0f, 80.0f},
        {2, QRect(60, 19, 26, 41), none, QRect(13, 19, 60, 24), none, none, 30.0f, 100.0f},
        {3, QRect(60, 19, 26, 41), QRect(160, 19, 26, 41), none, QRect(73, 19, 100, 24), none, 30.0f, 80.0f},
        {4, QRect(60, 19, 26, 41), QRect(160, 19, 26, 41), QRect(13, 19, 60, 24), none,
         QRect(173, 19, 40, 24), 30.0f, 80.0f},
    };
    for (const GeometryCase &c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        set(c.type, 30.0f, 80.0f);
        EXPECT_EQ(slider->lowHandleRect(), c.low);
        EXPECT_EQ(slider->highHandleRect(), c.high);
        EXPECT_EQ(slider->leftRegion(), c.left);
        EXPECT_EQ(slider->bandRegion(), c.band);
        EXPECT_EQ(slider->rightRegion(), c.right);
        // A threshold the type does not use is replaced by the end of the range, so type 2 stores
        // 100 instead of the 80 passed in.
        EXPECT_FLOAT_EQ(slider->lowValue(), c.storedLow);
        EXPECT_FLOAT_EQ(slider->highValue(), c.storedHigh);
    }
}

TEST_F(IsoSlider, UpperHandleStopsAtTheTrackEnd)
{
    set(1, 10.0f, 80.0f);
    QSignalSpy values(slider.get(), &IsoDoubleSlider::sglUpdateSliderValue);
    // 173 is the handle's centre, 160 + 13. The next move takes the handle from 160 to 187 and the
    // value from 80 to 93.5.
    press(173);
    drag(200); // 27 px at 0.5 per pixel
    ASSERT_EQ(values.count(), 1);
    EXPECT_FLOAT_EQ(values.last().at(1).toFloat(), 93.5f);
    EXPECT_EQ(slider->highHandleRect().x(), 187);
    drag(225); // beyond the end: pinned, the last value that fitted is sent again
    ASSERT_EQ(values.count(), 2);
    // 52 px from the press would lead to 212, but the last place for a handle is 226 - 26 = 200.
    EXPECT_EQ(slider->highHandleRect().x(), 200);
    EXPECT_FLOAT_EQ(values.last().at(0).toFloat(), 0.0f);
    EXPECT_FLOAT_EQ(values.last().at(1).toFloat(), 93.5f);
    release(225);
}

// One move from pressX to dragX, and the left edges both handles must have after it.
struct PushCase
{
    int type;
    int pressX;
    int dragX;
    int lowX;
    int highX;
};

TEST_F(IsoSlider, OverlappingHandlesArePushedApart)
{
    const PushCase cases[] = {
        // The lower handle onto the upper one stops 27 px left of it.
        {3, 73, 150, 113, 140},
        {4, 73, 150, 113, 140},
        // The upper handle onto the lower one stops 27 px right of it.
        {3, 153, 70, 60, 87},
        {4, 153, 70, 60, 87},
    };
    for (const PushCase &c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " from " + std::to_string(c.pressX));
        set(c.type, 30.0f, 70.0f);
        QSignalSpy values(slider.get(), &IsoDoubleSlider::sglUpdateSliderValue);
        press(c.pressX);
        // The lower handle would go from 60 to 137 and cover the upper one at 140, so it is put at
        // 140 - 27 = 113. The handle that is not dragged keeps its place.
        drag(c.dragX);
        release(c.dragX);
        EXPECT_EQ(slider->lowHandleRect().x(), c.lowX);
        EXPECT_EQ(slider->highHandleRect().x(), c.highX);
        // The pushed move still sends a signal, with the thresholds from before the drag, since no
        // earlier move had fitted.
        ASSERT_EQ(values.count(), 1);
        EXPECT_FLOAT_EQ(values.last().at(0).toFloat(), 30.0f);
        EXPECT_FLOAT_EQ(values.last().at(1).toFloat(), 70.0f);
    }
    // Handles that just touch (26 px) are left where they are.
    set(3, 30.0f, 43.0f);
    // 43 gives 86, which is 60 + 26. The distance of 27 px is enforced when dragging, not when
    // thresholds are set.
    EXPECT_EQ(slider->lowHandleRect().x(), 60);
    EXPECT_EQ(slider->highHandleRect().x(), 86);
    EXPECT_FLOAT_EQ(slider->highValue(), 43.0f);
}

TEST_F(IsoSlider, BandDragMovesBothThresholds)
{
    set(3, 30.0f, 70.0f);
    QSignalSpy values(slider.get(), &IsoDoubleSlider::sglUpdateSliderValue);
    // Row 25 lies in the track, which covers 19 to 42, and x = 110 is clear of the handles at 60
    // to 85 and 140 to 165.
    press(110, 25);
    drag(120, 25);
    drag(100, 25);
    release(100, 25);
    // Measured from the press at 110, +10 px gives +5 and -10 px gives -5; the distance of 40
    // between the thresholds stays the same.
    ASSERT_EQ(values.count(), 2);
    EXPECT_FLOAT_EQ(values.at(0).at(0).toFloat(), 35.0f);
    EXPECT_FLOAT_EQ(values.at(0).at(1).toFloat(), 75.0f);
    EXPECT_FLOAT_EQ(values.at(1).at(0).toFloat(), 25.0f);
    EXPECT_FLOAT_EQ(values.at(1).at(1).toFloat(), 65.0f);

    // Types 1, 2 and 4 have no band to drag.
    for (int type : {1, 2, 4}) {
        SCOPED_TRACE(type);
        set(type, 30.0f, 70.0f);
        // Each type gets its own spy, because the outer one already holds the two signals of the
        // band drag.
        QSignalSpy none(slider.get(), &IsoDoubleSlider::sglUpdateSliderValue);
        press(110, 25);
        drag(120, 25);
        release(120, 25);
        EXPECT_EQ(none.count(), 0);
    }
}

// Widths and ranges that give no way to turn pixels into values: equal ends, a track of 26 - 26 =
// 0 px and one of 10 - 26 = -16 px.
struct DegenerateCase
{
    int width;
    float rangeMin;
    float rangeMax;
};

TEST_F(IsoSlider, EqualRangeEndsOrNoTrackKeepHandlesAtTheStart)
{
    const DegenerateCase cases[] = {{226, 50.0f, 50.0f}, {26, 0.0f, 100.0f}, {10, 0.0f, 100.0f}};
    for (const DegenerateCase &c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + " range " + std::to_string(c.rangeMin));
        slider->resize(c.width, 60);
        for (int type : {1, 2, 3, 4}) {
            set(type, 40.0f, 60.0f, c.rangeMin, c.rangeMax);
            for (const QRect &handle : {slider->lowHandleRect(), slider->highHandleRect()}) {
                // Types 1 and 2 have a single handle; the rectangle of the missing one is empty
                // and need not start at 0.
                if (!handle.isEmpty()) {
                    EXPECT_EQ(handle.x(), 0);
                }
            }
            QSignalSpy values(slider.get(), &IsoDoubleSlider::sglUpdateSliderValue);
            press(5);
            // Keeps the move inside the widget: with a width of 10 it goes to 9, otherwise to 20.
            drag(std::min(c.width - 1, 20));
            drag(1);
            release(1);
            EXPECT_EQ(values.count(), 0);
            EXPECT_FALSE(renderWidget(slider.get()).isNull());
        }
    }
}

TEST_F(IsoSlider, OnlyTheActiveAreaTracksTheMouse)
{
    set(3, 30.0f, 70.0f);
    QSignalSpy values(slider.get(), &IsoDoubleSlider::sglUpdateSliderValue);
    // Moves without a button choose the cursor. 70 is on the lower handle, 110 on the band, and
    // 200 is right of the upper handle, where type 3 has nothing to drag.
    sendMouse(slider.get(), QEvent::MouseMove, QPoint(70, 30), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(slider->cursor().shape(), Qt::PointingHandCursor);
    sendMouse(slider.get(), QEvent::MouseMove, QPoint(110, 30), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(slider->cursor().shape(), Qt::SizeHorCursor);
    // x = 70 gives the hand in a row that counts, so the unchanged cursor shows that this move was
    // ignored.
    sendMouse(slider.get(), QEvent::MouseMove, QPoint(70, 1), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(slider->cursor().shape(), Qt::SizeHorCursor) << "the top 2 px change nothing";
    sendMouse(slider.get(), QEvent::MouseMove, QPoint(200, 30), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(slider->cursor().shape(), Qt::ArrowCursor);

    press(73, 30);
    drag(90, 1);
    drag(90, 59);
    drag(90, 58);
    EXPECT_EQ(values.count(), 0);
    EXPECT_EQ(slider->lowHandleRect().x(), 60);
    // Row 57 is the lowest that counts, which leaves a margin of 2 px like the one at the top. The
    // drag has survived the ignored moves and takes effect here.
    drag(90, 57);
    EXPECT_EQ(values.count(), 1);
}

TEST_F(IsoSlider, UnitChangeFromAWorkerShowsAtTheNextPaint)
{
    // The unit goes to 2 first, so that the 0 announced below is a change and not just a starting
    // value.
    announceUnits(2, -1, 0);
    EXPECT_EQ(slider->temperatureUnit(), 2);
    EXPECT_EQ(slider->precisionLevel(), 0);
    announceUnits(0, -1, 1);
    EXPECT_EQ(slider->temperatureUnit(), 0);
}

// Horizontal extent of the white text pixels in a band of rows.
QPair<int, int> whiteExtent(const QImage &image, int x0, int x1, int y0, int y1)
{
    // Both stay at -1 when no column holds a bright pixel, so callers test first < 0 for missing
    // text. x1 and y1 are exclusive.
    int first = -1;
    int last = -1;
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            if (qGray(image.pixel(x, y)) > 200) {
                if (first < 0)
                    first = x;
                last = x;
                // One bright pixel settles the column; the outer loop goes on, so last ends at the
                // rightmost one.
                break;
            }
        }
    }
    return {first, last};
}

TEST_F(IsoSlider, PaintsPaletteRegionsHandlesAndTexts)
{
    // 826 px give a track of 800 px, so thresholds of 30 and 70 put the handles at 240 and 560,
    // with centres 253 and 573. The sample points below follow from these numbers.
    slider->resize(826, 60);
    slider->setPaletteImage(redOverBlue());
    slider->setIsothermInfo(3, 0.0f, 100.0f, 30.0f, 70.0f, QColor(0, 255, 255), QColor(255, 0, 255), 12.0f,
                            8.0f, 34.56f);
    // 41.2 is the average written between the handles; -999.9 stands for no value, as the check
    // with two of them further down shows.
    slider->setRange(41.2f, -999.9f);
    QImage image = renderWidget(slider.get());
    image.save(artefactPath("isoslider_between.png"));
    // The palette runs from its bottom row at the left to its top row at the right; the band wears the
    // isotherm colour.
    EXPECT_GT(qBlue(image.pixel(20, 30)), 240);
    EXPECT_GT(qRed(image.pixel(805, 30)), 240);
    EXPECT_TRUE(sameColour(image.pixel(400, 30), QColor(0, 255, 255)));
    // Threshold texts above, the average with its share below between the handles.
    EXPECT_GE(whiteExtent(image, 200, 300, 2, 16).first, 0);
    // The handles reach down through these rows at 240 to 265 and 560 to 585. Columns 280 to 539
    // keep clear of them, so their bright pixels cannot pass for text.
    const QPair<int, int> withShare = whiteExtent(image, 280, 540, 46, 60);
    EXPECT_GE(withShare.first, 0);

    slider->setIsothermInfo(3, 0.0f, 100.0f, 30.0f, 70.0f, QColor(0, 255, 255), QColor(255, 0, 255), 12.0f,
                            8.0f, 0.0f);
    const QPair<int, int> withoutShare = whiteExtent(renderWidget(slider.get()), 280, 540, 46, 60);
    // The text shrinks at both ends, so it is not anchored at either side.
    EXPECT_GT(withoutShare.first, withShare.first) << "the text without a share is narrower";
    EXPECT_LT(withoutShare.second, withShare.second);

    slider->setRange(-999.9f, -999.9f);
    EXPECT_LT(whiteExtent(renderWidget(slider.get()), 280, 540, 46, 60).first, 0) << "no average, no text";

    // Both ends: the regions outside the handles in the low and high colour.
    slider->setIsothermInfo(4, 0.0f, 100.0f, 30.0f, 70.0f, QColor(0, 0, 255), QColor(255, 255, 0), 12.5f,
                            7.5f, 0.0f);
    slider->setRange(82.0f, 11.0f);
    image = renderWidget(slider.get());
    image.save(artefactPath("isoslider_bothends.png"));
    // 100 lies left of the lower handle's centre at 253 and 700 right of the upper one's at 573.
    // 400 is between them, where type 4 leaves the palette visible.
    EXPECT_TRUE(sameColour(image.pixel(100, 30), QColor(0, 0, 255)));
    EXPECT_TRUE(sameColour(image.pixel(700, 30), QColor(255, 255, 0)));
    EXPECT_FALSE(sameColour(image.pixel(400, 30), QColor(0, 0, 255)));

    // No isotherm: the bare palette track, without handles or the regions of the type before.
    slider->setIsothermInfo(0, 0.0f, 100.0f, 30.0f, 70.0f, QColor(0, 0, 255), QColor(255, 255, 0), 0, 0, 0);
    image = renderWidget(slider.get());
    // x = 100 is 87 px into the 800 px track, near row 227 of the bar, so blue is about 227:
    // enough for this bound, yet not the pure blue passed as the low colour. A region left over
    // from type 4 would fail the next check.
    EXPECT_GT(qBlue(image.pixel(100, 30)), 200);
    EXPECT_FALSE(sameColour(image.pixel(100, 30), QColor(0, 0, 255))) << "the palette, not the low colour";
    // The lower handle's centre stood at 253, and row 55 is below the track, so the bare
    // background must show.
    EXPECT_EQ(image.pixel(253, 55), QColor(38, 38, 38).rgb()) << "no handle";
}

TEST_F(IsoSlider, WithoutPaletteOnlyHandlesAndTexts)
{
    slider->resize(826, 60);
    set(1, 0.0f, 80.0f);
    slider->setRange(90.0f, -999.9f);
    const QImage image = renderWidget(slider.get());
    image.save(artefactPath("isoslider_above_nopalette.png"));
    // 80 puts the handle at 640, so a painted region would start at 653 and cover x = 700.
    EXPECT_EQ(image.pixel(700, 30), QColor(38, 38, 38).rgb()) << "no track, no region";
    EXPECT_EQ(image.pixel(100, 30), QColor(38, 38, 38).rgb());
    // The handle picture is drawn.
    int drawn = 0;
    const QRect handle = slider->highHandleRect();
    for (int x = handle.left(); x <= handle.right(); ++x)
        for (int y = handle.top(); y <= handle.bottom(); ++y)
            drawn += image.pixel(x, y) != QColor(38, 38, 38).rgb();
    // The handle's rectangle has 26 * 41 = 1066 pixels, and an unpainted one would count 0.
    EXPECT_GT(drawn, 100);
}

} // namespace
