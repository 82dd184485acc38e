/*
 * Builds repeatable gray test pictures from a seed and cuts smaller pictures out of them. A scene
 * starts as two layers of smooth noise summed into an int buffer, then gets hard-edged shapes
 * painted over it, and is last clamped to the scene's level range and narrowed to bytes. One
 * generator feeds both noise layers and the shapes in turn, so adding, removing or reordering a
 * draw changes everything drawn after it.
 */
#include "testdata/texturedscene.h"

#include <algorithm>
#include <stdexcept>

namespace testdata {

namespace {

// splitmix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A value in [low, high].
    int uniform(int low, int high) { return low + int(next() % uint64_t(high - low + 1)); }

private:
    uint64_t state_;
};

// Smooth value noise: random levels on a grid of cell pixels, blended with a smoothstep.
void addValueNoise(std::vector<int> &levels, int width, int height, int cell, int low, int high,
                   Random &random)
{
    // One extra column covers a partial last cell and one more gives the right-hand neighbour:
    // width 100 with cell 48 makes 4 columns, and x = 99 reads columns 2 and 3.
    const int gridW = width / cell + 2;
    const int gridH = height / cell + 2;
    std::vector<int> grid(size_t(gridW) * size_t(gridH));
    for (int &g : grid)
        g = random.uniform(low, high);
    for (int y = 0; y < height; ++y) {
        const int gy = y / cell;
        const double fy = double(y % cell) / cell;
        // The smoothstep is flat at both ends of a cell, which hides creases along the grid lines;
        // a fraction of 0.25 becomes 0.15625.
        const double sy = fy * fy * (3.0 - 2.0 * fy);
        for (int x = 0; x < width; ++x) {
            const int gx = x / cell;
            const double fx = double(x % cell) / cell;
            const double sx = fx * fx * (3.0 - 2.0 * fx);
            const double top = grid[size_t(gy) * gridW + gx] * (1.0 - sx) + grid[size_t(gy) * gridW + gx + 1] * sx;
            const double bottom = grid[size_t(gy + 1) * gridW + gx] * (1.0 - sx)
                + grid[size_t(gy + 1) * gridW + gx + 1] * sx;
            // Adding instead of assigning lets layers stack, so the caller must zero the buffer
            // first.
            levels[size_t(y) * size_t(width) + size_t(x)] += int(top * (1.0 - sy) + bottom * sy);
        }
    }
}

struct Canvas {
    int width;
    int height;
    std::vector<int> &levels;

    void put(int x, int y, int level)
    {
        // Shapes may hang over an edge, so pixels outside are dropped here. Later shapes overwrite
        // earlier ones.
        if (x >= 0 && y >= 0 && x < width && y < height)
            levels[size_t(y) * size_t(width) + size_t(x)] = level;
    }
};

void drawShape(Canvas &canvas, Random &random)
{
    // This point is the centre of discs and rings but the top left corner of the other shapes. A
    // shape that lands fully outside still uses up its draws.
    const int cx = random.uniform(-20, canvas.width + 20);
    const int cy = random.uniform(-20, canvas.height + 20);
    const int level = random.uniform(kSceneMinLevel, kSceneMaxLevel);
    switch (random.uniform(0, 4)) {
    case 0: { // disc
        const int r = random.uniform(3, 16);
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r)
                    canvas.put(cx + x, cy + y, level);
        break;
    }
    case 1: { // ring
        const int r = random.uniform(6, 20);
        const int inner = r - random.uniform(2, 4);
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r && x * x + y * y > inner * inner)
                    canvas.put(cx + x, cy + y, level);
        break;
    }
    case 2: { // rectangle
        const int w = random.uniform(4, 28);
        const int h = random.uniform(4, 28);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                canvas.put(cx + x, cy + y, level);
        break;
    }
    case 3: { // bar, upright or lying
        const bool upright = random.uniform(0, 1) == 1;
        const int length = random.uniform(12, 48);
        const int thickness = random.uniform(2, 4);
        for (int a = 0; a < length; ++a)
            for (int b = 0; b < thickness; ++b)
                canvas.put(cx + (upright ? b : a), cy + (upright ? a : b), level);
        break;
    }
    default: { // checkered patch of two levels
        const int cell = random.uniform(3, 7);
        const int cells = random.uniform(2, 5);
        const int other = random.uniform(kSceneMinLevel, kSceneMaxLevel);
        // With cell 3 and cells 2 the patch is 6 by 6, and pixel (4, 1) has cell sum 1 + 0, which
        // is odd, so it takes level.
        for (int y = 0; y < cell * cells; ++y)
            for (int x = 0; x < cell * cells; ++x)
                canvas.put(cx + x, cy + y, ((x / cell + y / cell) % 2) ? level : other);
        break;
    }
    }
}

} // namespace

GrayPicture texturedScene(int width, int height, uint32_t seed)
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("texturedScene: size below 1");
    // The constant's low 32 bits are zero, so different seeds always give different starting
    // states.
    Random random(0x5EED000000000000ull ^ seed);
    std::vector<int> levels(size_t(width) * size_t(height), 0);
    addValueNoise(levels, width, height, 48, 60, 150, random);
    addValueNoise(levels, width, height, 12, 0, 40, random);

    Canvas canvas{width, height, levels};
    // One shape per 700 pixels: 320 by 240 gets 109, and a picture under 700 pixels gets none.
    const long shapes = long(width) * long(height) / 700;
    for (long i = 0; i < shapes; ++i)
        drawShape(canvas, random);

    GrayPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(levels.size());
    // Shape levels are drawn within these limits already, so the clamp can only alter the noise
    // background.
    for (size_t i = 0; i < levels.size(); ++i)
        picture.pixels[i] = uint8_t(std::clamp(levels[i], kSceneMinLevel, kSceneMaxLevel));
    return picture;
}

GrayPicture window(const GrayPicture &scene, int x, int y, int width, int height)
{
    // A window may touch the far edges: 40 columns from a scene 100 wide allow x up to 60.
    if (x < 0 || y < 0 || width < 1 || height < 1 || x + width > scene.width || y + height > scene.height)
        throw std::out_of_range("window: outside the scene");
    GrayPicture out;
    out.width = width;
    out.height = height;
    out.pixels.resize(size_t(width) * size_t(height));
    // Rows lie end to end without padding, so in a scene 100 wide with x = 10 and y = 5, row 2
    // starts at index 710.
    for (int row = 0; row < height; ++row)
        std::copy_n(scene.pixels.begin() + (long(y + row) * scene.width + x), width,
                    out.pixels.begin() + long(row) * width);
    return out;
}

} // namespace testdata
