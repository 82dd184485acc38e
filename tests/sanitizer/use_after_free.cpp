// A frame read after its buffer was released: AddressSanitizer must stop it.
#include <cstdio>
#include <memory>

namespace {

struct Frame
{
    float maximum = 0.0f;
};

float readMaximum(const Frame *frame)
{
    return frame->maximum;
}

} // namespace

int main(int argc, char **)
{
    auto frame = std::make_unique<Frame>();
    frame->maximum = 35.5f + static_cast<float>(argc);
    const Frame *kept = frame.get();
    frame.reset();
    std::printf("%.1f\n", readMaximum(kept));
    return 0;
}
