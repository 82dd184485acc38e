// The panels that follow the mouse and the mapping: one drag step of the
// isotherm slider and of the level slider (layout, repaint of an 826 px wide
// slider, signal), and one repaint of the 639 px high palette ruler in its
// palette mode and in a fixed-scale mode. Offscreen; each target is 2 ms.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "UI/AnalysePanels/custombarruler.h"
#include "UI/ImageAnalyse/imagedoubleslider.h"
#include "UI/ImageAnalyse/isodoubleslider.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <memory>

namespace {

QApplication *benchApplication()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

// A 20 x 256 palette bar: cold at the bottom row, hot at the top one.
QImage paletteBar()
{
    QImage bar(20, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 20; ++x)
            bar.setPixel(x, y, qRgb(255 - y, (y * 3) % 256, y));
    return bar;
}

void sendMove(QWidget *widget, int x, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, QPoint(x, 30), widget->mapToGlobal(QPoint(x, 30)), Qt::NoButton,
                     buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

void sendPress(QWidget *widget, int x)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(x, 30), widget->mapToGlobal(QPoint(x, 30)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

// Drags the band of a slider one pixel to and fro, painting after each step.
template <typename Slider> void dragSteps(benchmark::State &state, Slider &slider, int pressX)
{
    long long sent = 0;
    QObject::connect(&slider, &Slider::sglUpdateSliderValue, [&sent](float, float) { ++sent; });
    QImage target(slider.size(), QImage::Format_ARGB32_Premultiplied);
    sendPress(&slider, pressX);
    int x = pressX;
    int direction = 1;
    for (auto _ : state) {
        x += direction;
        direction = -direction;
        sendMove(&slider, x, Qt::LeftButton);
        slider.render(&target);
    }
    if (sent != state.iterations())
        state.SkipWithError("a drag step sent no signal");
    state.counters["signals"] = double(sent);
}

void BM_IsoSliderDragStep(benchmark::State &state)
{
    benchApplication();
    IsoDoubleSlider slider;
    slider.resize(826, 60);
    slider.setPaletteImage(paletteBar());
    slider.setIsothermInfo(3, 10.0f, 90.0f, 30.0f, 70.0f, QColor(255, 0, 0), QColor(0, 0, 0, 0), 20.5f, 30.5f,
                           49.0f);
    slider.setRange(50.2f, -999.9f);
    dragSteps(state, slider, 413); // the band
}
BENCHMARK(BM_IsoSliderDragStep)->Unit(benchmark::kMicrosecond);

void BM_ImageSliderDragStep(benchmark::State &state)
{
    benchApplication();
    ImageDoubleSlider slider;
    slider.resize(826, 60);
    slider.setPalette(paletteBar(), QColor(0, 0, 255), QColor(255, 0, 0));
    slider.setSliderRange(0.0f, 100.0f);
    slider.setSliderValue(30.0f, 70.0f, false);
    dragSteps(state, slider, 413); // the span
}
BENCHMARK(BM_ImageSliderDragStep)->Unit(benchmark::kMicrosecond);

void BM_RulerRepaint(benchmark::State &state)
{
    benchApplication();
    CustomBarRuler ruler;
    ruler.resize(90, 639);
    ruler.setPaletteImage(paletteBar(), QColor(0, 0, 255), QColor(255, 0, 0));
    ruler.setMappingValue(21.5f, 64.0f);
    ruler.setCameraMode(int(state.range(0)));
    ruler.setMappingRange(10.0f, 90.0f);
    ruler.setHeightBarValue(0.6f);
    QImage target(ruler.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        ruler.render(&target);
    state.SetLabel(state.range(0) == 6 ? "palette mode" : "fixed scale, mode 0");
}
BENCHMARK(BM_RulerRepaint)->Arg(6)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
