// Records what a decoder hands out through its callbacks, and waits for it.
#pragma once

#include "QivraInfraredVideoDecoder.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct Collector {
    struct Picture {
        int64_t timestamp;
        int width, height, dataSize;
        std::vector<uint8_t> data;
    };
    struct Sound {
        int64_t timestamp;
        int sampleFormat, sampleRate, channels, sampleCount, dataSize;
    };

    QivraDecoderCallbacks callbacks();

    // Waits (at most `seconds`) until the condition, checked under the lock, holds.
    bool waitFor(const std::function<bool()>& condition, int seconds = 60);
    bool waitForState(int state, int count = 1);
    int count(int state);
    size_t irCount();
    size_t pictureCount();

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> states;
    std::vector<Picture> pictures;
    bool keepPictureData = false;
    std::vector<Sound> sounds;
    std::vector<std::vector<uint16_t>> irFrames;
    std::vector<int> streamInfos;
    std::vector<std::string> userData;
    std::vector<std::string> errors;
    // Called on the decode thread after an IR frame was recorded, with its index; the lock is
    // not held.
    std::function<void(size_t)> afterIrFrame;
    // Called on the decode thread after a picture was recorded, with its timestamp; the lock
    // is not held.
    std::function<void(int64_t)> afterPicture;
};

// Plays a file to its end at speed 8 into `seen` (play_to_end.cpp); false when it does not open
// or never ends.
bool playToEnd(const std::string& path, Collector& seen);

// The index of the frame that recorded these values, or -1.
template <typename Frames>
int indexOf(const Frames& frames, const std::vector<uint16_t>& values)
{
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] == values)
            return int(i);
    }
    return -1;
}
