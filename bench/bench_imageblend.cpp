// ImageBlend of the shared libImageBlend.so the program loads, with a 640 x 512 infrared
// and a 4000 x 3000 visible picture, three point pairs that register the whole visible
// picture onto the infrared grid.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <ImageBlend.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kIrW = 640, kIrH = 512, kVisW = 4000, kVisH = 3000;

std::vector<uint8_t> pattern(int w, int h, int seed)
{
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t *p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = uint8_t((x * 7 + y * 3 + seed) & 0xFF);
            p[1] = uint8_t(((x / 16 + y / 16) % 2) * 200 + seed);
            p[2] = uint8_t((x ^ y) & 0xFF);
        }
    return rgb;
}

struct Scene
{
    std::vector<uint8_t> infrared = pattern(kIrW, kIrH, 3);
    std::vector<uint8_t> visible = pattern(kVisW, kVisH, 9);
    RegistrationPointSet irPoints {3, {{50, 40}, {600, 60}, {320, 480}}};
    // visible = 6 x infrared + (80, 60): the visible picture covers the grid.
    RegistrationPointSet visPoints {3, {{380, 300}, {3680, 420}, {2000, 2940}}};
};

const Scene &scene()
{
    static const Scene s;
    return s;
}

void ImageBlendWhole(benchmark::State &state)
{
    const Scene &s = scene();
    std::vector<uint8_t> out(size_t(kIrW) * kIrH * 3);
    for (auto _ : state) {
        ImageBlend(out.data(), s.visible.data(), kVisH, kVisW, s.infrared.data(), kIrH, kIrW, s.visPoints,
                   s.irPoints, 4);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(ImageBlendWhole)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
