// A row loop that writes one pixel past its plane: AddressSanitizer must stop it.
#include <cstdint>
#include <cstdio>

namespace {

void fillPlane(uint16_t *plane, int width, int height, uint16_t value)
{
    for (int i = 0; i <= width * height; ++i) // one too far
        plane[i] = value;
}

} // namespace

int main(int argc, char **)
{
    const int width = 4 + argc, height = 3;
    auto *plane = new uint16_t[width * height];
    fillPlane(plane, width, height, static_cast<uint16_t>(argc));
    std::printf("%u\n", plane[width * height - 1]);
    delete[] plane;
    return 0;
}
