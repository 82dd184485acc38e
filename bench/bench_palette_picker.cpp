// The colour picker while the mouse drags: one move in the saturation and
// value square (signal, field update, repaint of the 176 x 176 square) and
// one move in the hue strip (a new hue, so the square's picture is made anew),
// against recomputing the square's picture at every paint. Offscreen; a move's
// target is 2 ms, and a move in the square at least ten times faster than the
// recomputation.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "UI/Palette/icolordialog.h"
#include "UI/Palette/icolorsquare.h"
#include "UI/Palette/igradientslider.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

void send(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

struct Picker
{
    Picker()
    {
        dialog.show();
        // Paints happen only once the window is exposed.
        while (!dialog.windowHandle() || !dialog.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        square = dialog.findChild<IColorSquare *>(QStringLiteral("colorSquare"));
        strip = dialog.findChild<IGradientSlider *>(QStringLiteral("gradientSlider"));
        dialog.setColor(QColor(200, 80, 40));
    }
    QApplication *app = benchWidgetApplication(); // before any widget
    IColorDialog dialog;
    IColorSquare *square = nullptr;
    IGradientSlider *strip = nullptr;
};

void BM_SquareDragMove(benchmark::State &state)
{
    Picker p;
    send(p.square, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    int x = 20;
    for (auto _ : state) {
        x = x == 150 ? 20 : x + 1;
        send(p.square, QEvent::MouseMove, QPoint(x, 176 - x), Qt::NoButton, Qt::LeftButton);
        p.square->repaint();
    }
    send(p.square, QEvent::MouseButtonRelease, QPoint(x, 176 - x), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_SquareDragMove)->Unit(benchmark::kMicrosecond);

void BM_HueStripDragMove(benchmark::State &state)
{
    Picker p;
    send(p.strip, QEvent::MouseButtonPress, QPoint(14, 4), Qt::LeftButton, Qt::LeftButton);
    int y = 4;
    for (auto _ : state) {
        y = y == 171 ? 4 : y + 1; // a new hue on every move
        send(p.strip, QEvent::MouseMove, QPoint(14, y), Qt::NoButton, Qt::LeftButton);
        p.strip->repaint();
        p.square->repaint();
    }
    send(p.strip, QEvent::MouseButtonRelease, QPoint(14, y), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_HueStripDragMove)->Unit(benchmark::kMicrosecond);

// Recomputing the square's picture for a hue, as every paint would without the cache.
void BM_SquareRecompute(benchmark::State &state)
{
    benchWidgetApplication();
    int hue = 0;
    for (auto _ : state) {
        hue = (hue + 1) % 360;
        benchmark::DoNotOptimize(IColorSquare::buildPicture(hue / 360.0, QSize(176, 176)));
    }
}
BENCHMARK(BM_SquareRecompute)->Unit(benchmark::kMicrosecond);

// The same picture made with one QColor per pixel, the plain way.
void BM_SquareRecomputeByQColor(benchmark::State &state)
{
    benchWidgetApplication();
    int hue = 0;
    for (auto _ : state) {
        hue = (hue + 1) % 360;
        QImage picture(176, 176, QImage::Format_RGB32);
        for (int j = 0; j < 176; ++j)
            for (int i = 0; i < 176; ++i)
                picture.setPixel(i, j, QColor::fromHsvF(hue / 360.0, i / 176.0, j / 176.0).rgb());
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_SquareRecomputeByQColor)->Unit(benchmark::kMicrosecond);

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
