#pragma once

// Calls stitchIR with output buffers of nine input areas filled with sentinels, from a fixed
// state of the thread's random generator, and keeps what it printed.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace stitchtest {

constexpr uint8_t kPanoSentinel = 0xA5;
constexpr int16_t kPlaneSentinel = 0x5A5A;
constexpr int kSizeSentinel = -7;

struct StitchCall {
    const uint8_t *images = nullptr;
    const int16_t *planesA = nullptr;
    const int16_t *planesB = nullptr;
    int width = 0;
    int height = 0;
    int count = 0;
    int pairMode = 0;
    bool composeA = false;
    bool composeB = false;
    // Pass null for these outputs instead of the buffers.
    bool nullPano = false;
    bool nullPanoA = false;
    bool nullPanoB = false;
    bool nullSize = false;
};

struct StitchResult {
    int status = -1;
    int cols = kSizeSentinel;
    int rows = kSizeSentinel;
    std::vector<uint8_t> pano;    // the whole buffer of nine input areas
    std::vector<int16_t> panoA;
    std::vector<int16_t> panoB;
    std::string console;

    size_t written() const { return size_t(cols) * size_t(rows); }
};

StitchResult runStitchIR(const StitchCall &call);

// "top = T   buttom = B  left =L   right =R" of the console; false when it is missing.
bool printedEdges(const std::string &console, int &top, int &bottom, int &left, int &right);

// The (cols, rows) of every console line that starts with prefix ("pano1.cols= " or
// "no cut pano1.cols= ").
std::vector<std::pair<int, int>> printedSizes(const std::string &console, const std::string &prefix);

// Lines of the console in order, without the line ends.
std::vector<std::string> consoleLines(const std::string &console);

} // namespace stitchtest
