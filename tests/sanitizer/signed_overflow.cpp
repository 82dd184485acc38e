// A sum of raw values that overflows int: UndefinedBehaviorSanitizer must stop it.
#include <cstdio>
#include <vector>

namespace {

int sumRaw(const std::vector<int> &raw)
{
    int sum = 0;
    for (int value : raw)
        sum += value;
    return sum;
}

} // namespace

int main(int argc, char **)
{
    const std::vector<int> raw(4, 0x30000000 + argc);
    std::printf("%d\n", sumRaw(raw));
    return 0;
}
