// Callbacks of a video handle, recorded for the tests; waits with time-outs.
#pragma once

#include <QivraVideoAnalysis.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

struct Collector {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> states;
    int videoFrames = 0;
    int videoWidth = 0;
    int videoHeight = 0;
    int audioBlocks = 0;
    std::vector<int> audioBlockSizes;
    std::vector<unsigned char> audioBytes;  // every block, one after another
    std::vector<std::vector<unsigned short>> irFrames;
    std::vector<InfraredFrameInfo> infos;
    std::vector<InfraredVideoAttribute> attributes;
    std::vector<VideoPaletteParam> palettes;
    std::vector<VideoMappingParam> mappings;
    int wrongUser = 0;

    InfraredVideoCallbacks callbacks();
    // True when the predicate (called under the mutex) holds within the time.
    bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(30));
    bool waitForState(int state);
    std::vector<int> statesSnapshot();
};
