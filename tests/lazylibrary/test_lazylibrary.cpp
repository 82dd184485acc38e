// The program links stand-ins for the functions of the libraries it opens on first use. Each
// call below is the first of its function, so it runs through the loader, and the results are
// worked out here by hand from the library's formulas.
#include "lazyprobe.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

bool probeLoaded()
{
    void *handle = dlopen("liblazyprobe.so", RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST(LazyLibrary, OpenedOnTheFirstCallNotBefore)
{
    EXPECT_FALSE(probeLoaded());
    EXPECT_EQ(probeIntegers(1, 2, 3, 4, 5, 6, 7, 8), 87654321);
    EXPECT_TRUE(probeLoaded());
    // Later calls go straight through.
    EXPECT_EQ(probeIntegers(9, 0, 0, 0, 0, 0, 0, 1), 10000009);
}

TEST(LazyLibrary, EveryArgumentAndResultPassesThrough)
{
    // Eight vector registers and two doubles on the stack, floats among them.
    EXPECT_DOUBLE_EQ(probeFloats(1.5, 2.25f, 3.0, 0.5f, -1.0, 0.125, 2.0, -0.5, 1.0, 0.25),
                     1.5 + 4.5 + 12 + 4 - 16 + 4 + 128 - 64 + 256 + 128);
    // Integers and doubles interleaved, a pointer, a short, and arguments of both on the stack.
    EXPECT_DOUBLE_EQ(probeMixed(2, 0.5, -3, 1.5f, "A", 2.0, -4, 0.25, 7, -1.0, 100000000000L),
                     2 + 1.5 - 15 + 10.5 + 65 * 11 + 26 - 68 + 4.75 + 161 - 29 + 3100000000000.0);
    // A variadic call: %al carries the count of vector registers.
    EXPECT_DOUBLE_EQ(probeVariadic(9, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0),
                     1 + 4 + 9 + 16 + 25 + 36 + 49 + 64 + 81);
    // A result returned in memory and one of a class with a destructor.
    const ProbeBlock block = probeBlock(10.0, -2.5);
    EXPECT_EQ(block.count, 6);
    for (int n = 0; n < 6; ++n)
        EXPECT_DOUBLE_EQ(block.values[n], 10.0 - 2.5 * n);
    EXPECT_EQ(probeText("frame", 42), "frame-42");
}

TEST(LazyLibrary, AnExceptionOfTheLibraryReachesTheCaller)
{
    try {
        probeThrow(7);
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "probe 7");
    }
    EXPECT_EQ(probeThrow(0), 0);
}

TEST(LazyLibrary, FirstCallsFromManyThreadsAtOnceReachOneLibrary)
{
    // The library's own counter, first called from every thread at once: one copy of it.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    std::vector<int> seen(16);
    for (int n = 0; n < 16; ++n)
        threads.emplace_back([&, n] {
            while (!go)
                std::this_thread::yield();
            seen[n] = probeCounter();
        });
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    std::sort(seen.begin(), seen.end());
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(seen[n], n + 1);
    EXPECT_EQ(probeCounter(), 17);
}

} // namespace
