/*
 * Runs one stitching call under repeatable conditions and picks figures out of its console text.
 * runStitchIR stores that text in the result; the other functions only parse it and hold no state.
 * printedSizes builds on consoleLines, while printedEdges searches the whole text.
 */
#include "stitch_run.h"

#include "panostitch.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace stitchtest {

namespace {
// Registration draws random numbers; a fixed start makes every run of a test the same.
constexpr uint64_t kGeneratorState = 0x2545F4914F6CDD1Dull;
} // namespace

StitchResult runStitchIR(const StitchCall &call)
{
    // Never empty, so that a refused call can be seen to leave the buffers alone.
    const size_t capacity = 9 * size_t(std::max(call.width, 1)) * size_t(std::max(call.height, 1));
    StitchResult r;
    r.pano.assign(capacity, kPanoSentinel);
    r.panoA.assign(capacity, kPlaneSentinel);
    r.panoB.assign(capacity, kPlaneSentinel);
    // Set anew for each call, since earlier calls in the same thread advance the generator.
    cv::theRNG() = cv::RNG(kGeneratorState);
    testing::internal::CaptureStdout();
    // A nulled output leaves its buffer or size fields at the sentinels.
    r.status = stitchIR(call.images, call.planesA, call.planesB, call.width, call.height, call.count,
                        call.nullPano ? nullptr : r.pano.data(), call.nullPanoA ? nullptr : r.panoA.data(),
                        call.nullPanoB ? nullptr : r.panoB.data(), call.nullSize ? nullptr : &r.cols,
                        call.nullSize ? nullptr : &r.rows, call.pairMode, call.composeA, call.composeB);
    r.console = testing::internal::GetCapturedStdout();
    return r;
}

bool printedEdges(const std::string &console, int &top, int &bottom, int &left, int &right)
{
    // Only the first edge line is read. On false, some of the four outputs may already have been
    // written.
    const size_t at = console.find("top = ");
    return at != std::string::npos
        && std::sscanf(console.c_str() + at, "top = %d   buttom = %d  left =%d   right =%d", &top, &bottom, &left,
                       &right)
        == 4;
}

std::vector<std::pair<int, int>> printedSizes(const std::string &console, const std::string &prefix)
{
    std::vector<std::pair<int, int>> sizes;
    // The prefix becomes part of a scanf format, so it must not contain a percent sign.
    const std::string format = prefix + "%d pano1.rows= %d";
    for (std::string line : consoleLines(console)) {
        // The edge line ends with a blank that begins the next line.
        if (!line.empty() && line[0] == ' ')
            line.erase(0, 1);
        int cols = 0, rows = 0;
        if (line.compare(0, prefix.size(), prefix) == 0 && std::sscanf(line.c_str(), format.c_str(), &cols, &rows) == 2)
            sizes.emplace_back(cols, rows);
    }
    return sizes;
}

std::vector<std::string> consoleLines(const std::string &console)
{
    std::vector<std::string> lines;
    std::istringstream in(console);
    // Empty lines are kept, but a final line end adds no extra entry.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace stitchtest
