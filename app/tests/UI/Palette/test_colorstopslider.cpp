// The four colour-stop sliders: what they accept, how handles are pressed and
// dragged, their defaults and the gradient they draw.

#include "palettetestsupport.h"

#include "UI/Palette/colorstopslider.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor kOrange(255, 120, 0);

std::unique_ptr<ColorStopSlider> makeSlider(int stops)
{
    std::unique_ptr<ColorStopSlider> slider;
    switch (stops) {
    case 2: slider = std::make_unique<ITwoColorSlider>(); break;
    case 3: slider = std::make_unique<IThreeColorSlider>(); break;
    case 4: slider = std::make_unique<IFourColorSlider>(); break;
    default: slider = std::make_unique<IFiveColorSlider>(); break;
    }
    // Handles sit at x = index + 5: the 266 pixels are the 256 entries and 5 on either side. The x
    // positions in the tests rest on this width.
    slider->setFixedSize(266, 36); // as the editor sizes them
    return slider;
}

// Presses at y = 18, half the height of 36. The button is given both as the cause and among those
// held down.
void press(QWidget *w, int x, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, QPoint(x, 18), button, button);
}

void moveTo(QWidget *w, int x)
{
    sendMouse(w, QEvent::MouseMove, QPoint(x, 18), Qt::NoButton, Qt::LeftButton);
}

void release(QWidget *w, int x)
{
    sendMouse(w, QEvent::MouseButtonRelease, QPoint(x, 18), Qt::LeftButton, Qt::NoButton);
}

// Drags the handle under from to to, one pixel per move, as a hand does.
void drag(QWidget *w, int from, int to)
{
    press(w, from);
    const int step = to > from ? 1 : -1;
    // One-pixel steps bring the handle up against its limit; a single move past it would be
    // ignored and leave the handle where it was. The loop runs up to and including to.
    for (int x = from + step; x != to + step; x += step)
        moveTo(w, x);
    release(w, to);
}

TEST(ColorStopSliderTest, AcceptsOnlyStopsElevenApart)
{
    // A gap of 11 passes and a gap of 10 does not: 11 - 0 and 255 - 244 are just enough, 10 - 0
    // and 255 - 245 one short. The outer stops have to be at 0 and 255, and the count has to match
    // the slider.
    const struct
    {
        QList<sRGB> stops;
        bool accepted;
        int handleX; // of the middle handle when accepted
    } cases[] = {
        {{stop(0, Qt::black), stop(11, Qt::green), stop(255, Qt::white)}, true, 16},
        {{stop(0, Qt::black), stop(244, Qt::green), stop(255, Qt::white)}, true, 249},
        {{stop(0, Qt::black), stop(10, Qt::green), stop(255, Qt::white)}, false, 0},
        {{stop(0, Qt::black), stop(245, Qt::green), stop(255, Qt::white)}, false, 0},
        {{stop(1, Qt::black), stop(100, Qt::green), stop(255, Qt::white)}, false, 0},
        {{stop(0, Qt::black), stop(100, Qt::green), stop(254, Qt::white)}, false, 0},
        {{stop(0, Qt::black), stop(255, Qt::white)}, false, 0}, // two stops on a three-stop slider
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stops);
        auto slider = makeSlider(3);
        const QList<sRGB> before = slider->colorList();
        EXPECT_EQ(slider->setColorList(c.stops), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(slider->colorList(), c.stops);
            EXPECT_EQ(slider->handlePosition(1), c.handleX);
        } else {
            // A refused list leaves the slider as it was; no part of it is taken over.
            EXPECT_EQ(slider->colorList(), before);
        }
    }
    // Out of order on four stops.
    auto four = makeSlider(4);
    EXPECT_FALSE(four->setColorList({stop(0, Qt::black), stop(150, Qt::red), stop(100, kOrange), stop(255, Qt::white)}));
    // In order, but 110 - 100 = 10 is one entry too close; 111 below is enough.
    EXPECT_FALSE(four->setColorList({stop(0, Qt::black), stop(100, Qt::red), stop(110, kOrange), stop(255, Qt::white)}));
    EXPECT_TRUE(four->setColorList({stop(0, Qt::black), stop(100, Qt::red), stop(111, kOrange), stop(255, Qt::white)}));
}

TEST(ColorStopSliderTest, DragsKeepElevenEntriesApart)
{
    auto three = makeSlider(3);
    // The middle handle starts at x = 122 + 5 = 127 and halts at 255 - 11 = 244, which puts it at
    // x = 249 for the drag back.
    drag(three.get(), 127, 330);
    EXPECT_EQ(three->colorList(),
              QList<sRGB>({stop(0, Qt::black), stop(244, Qt::red), stop(255, Qt::white)}));
    drag(three.get(), 249, -60);
    EXPECT_EQ(three->colorList().at(1).index, 11);

    // The first inner handle of four stops halts 11 entries before the second (165).
    auto four = makeSlider(4);
    // 80 + 5 = 85 is the first inner handle. It halts at 165 - 11 = 154 and does not push its
    // neighbour along.
    drag(four.get(), 85, 250);
    EXPECT_EQ(four->colorList().at(1).index, 154);
    EXPECT_EQ(four->colorList().at(2).index, 165);

    // A jump past the limit is ignored; the handle stays where it was.
    auto five = makeSlider(5);
    press(five.get(), 128);
    // x = 200 means entry 195, past the limit of 187 - 11 = 176, so the handle stays; x = 150
    // means 145 and is taken.
    moveTo(five.get(), 200);
    EXPECT_EQ(five->colorList().at(2).index, 123);
    moveTo(five.get(), 150);
    EXPECT_EQ(five->colorList().at(2).index, 145);
    release(five.get(), 150);
    // After the release moves do nothing.
    moveTo(five.get(), 160);
    EXPECT_EQ(five->colorList().at(2).index, 145);
}

TEST(ColorStopSliderTest, PressesSelectHandles)
{
    // A handle is hit up to 5 pixels either side of its middle: for the one at 127, 122 and 132
    // hit and 133 misses. The right button selects nothing, even on a handle.
    const struct
    {
        int stops;
        int x;
        Qt::MouseButton button;
        int selected; // -1: the press selects nothing
        QColor colour;
    } cases[] = {
        {2, 5, Qt::LeftButton, 0, Qt::black},   {2, 100, Qt::LeftButton, -1, {}},
        {2, 260, Qt::LeftButton, 1, Qt::white}, {3, 127, Qt::LeftButton, 1, Qt::red},
        {3, 122, Qt::LeftButton, 1, Qt::red},   {3, 132, Qt::LeftButton, 1, Qt::red},
        {3, 133, Qt::LeftButton, -1, {}},       {3, 10, Qt::LeftButton, 0, Qt::black},
        {3, 256, Qt::LeftButton, 2, Qt::white}, {3, 127, Qt::RightButton, -1, {}},
        {5, 192, Qt::LeftButton, 3, QColor(255, 255, 0)}, {4, 170, Qt::LeftButton, 2, kOrange},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stops << " stops, x " << c.x);
        auto slider = makeSlider(c.stops);
        slider->setSelectedColor(Qt::blue); // handle 0, to tell a new selection apart
        QSignalSpy spy(slider.get(), &ColorStopSlider::sigSelectedColor);
        press(slider.get(), c.x, c.button);
        if (c.selected < 0) {
            EXPECT_TRUE(spy.isEmpty());
            EXPECT_EQ(slider->selectedHandle(), 0);
        } else {
            ASSERT_EQ(spy.size(), 1);
            // Handle 0 was recoloured above, so a press on it has to report blue and not the black
            // it is created with.
            EXPECT_EQ(spy.at(0).at(0).value<QColor>(), c.selected == 0 ? QColor(Qt::blue) : c.colour);
            EXPECT_EQ(slider->selectedHandle(), c.selected);
        }
    }
}

TEST(ColorStopSliderTest, RecoloursTheSelectedHandle)
{
    auto slider = makeSlider(3);
    // 262 is off the middle of the last handle at 260 but still within its 5 pixels. Recolouring
    // changes the colour and keeps the index.
    press(slider.get(), 262);
    slider->setSelectedColor(QColor(10, 20, 30));
    EXPECT_EQ(slider->colorList(),
              QList<sRGB>({stop(0, Qt::black), stop(122, Qt::red), stop(255, QColor(10, 20, 30))}));
}

TEST(ColorStopSliderTest, ResetRestoresDefaults)
{
    auto five = makeSlider(5);
    ASSERT_TRUE(five->setColorList({stop(0, Qt::green), stop(30, Qt::blue), stop(60, Qt::blue),
                                    stop(90, Qt::blue), stop(255, Qt::green)}));
    press(five.get(), 65); // handle 2
    five->resetColors();
    EXPECT_EQ(five->colorList(), QList<sRGB>({stop(0, Qt::black), stop(59, Qt::red), stop(123, kOrange),
                                              stop(187, QColor(255, 255, 0)), stop(255, Qt::white)}));
    EXPECT_EQ(five->selectedHandle(), 2); // the larger sliders keep their selection

    auto two = makeSlider(2);
    press(two.get(), 262);
    two->setSelectedColor(Qt::red);
    two->resetColors();
    // Unlike the five-stop slider, this one goes back to its first handle, although the press had
    // selected the second.
    EXPECT_EQ(two->selectedHandle(), 0);
    EXPECT_EQ(two->colorList(), QList<sRGB>({stop(0, Qt::black), stop(255, Qt::white)}));

    EXPECT_EQ(makeSlider(3)->colorList().at(1).index, 122);
    EXPECT_EQ(makeSlider(4)->colorList().at(1).index, 80);
    EXPECT_EQ(makeSlider(4)->colorList().at(2).index, 165);
}

TEST(ColorStopSliderTest, BlackToWhiteEndsOneStepShortOfWhite)
{
    auto two = makeSlider(2);
    const QImage gradient = two->gradientPicture();
    ASSERT_EQ(gradient.size(), QSize(256, 24));
    // Column i is 255 * i / 256, rounded to the nearest value.
    for (int i : {0, 1, 100, 128, 200, 255}) {
        // Adding 0.5 before the cast rounds: 128 gives 127.5 + 0.5 = 128, and 255 gives 254.004 +
        // 0.5, cut to 254. The division by 256 is why the last column misses white.
        const int expected = int(255.0 * i / 256.0 + 0.5);
        EXPECT_EQ(QColor(gradient.pixel(i, 12)), QColor(expected, expected, expected)) << "column " << i;
    }
    EXPECT_EQ(qRed(gradient.pixel(255, 0)), 254);
    // On screen, from x = 5, outside the handles.
    const QImage shot = two->grab().toImage();
    // Column 100 is drawn at x = 105, clear of the handles at 5 and 260.
    EXPECT_EQ(QColor(shot.pixel(5 + 100, 18)), QColor(gradient.pixel(100, 12)));
    EXPECT_EQ(QColor(shot.pixel(0, 2)), QColor(Qt::black)); // the selected first handle
    EXPECT_EQ(QColor(shot.pixel(262, 2)), QColor(Qt::white));
}

} // namespace
