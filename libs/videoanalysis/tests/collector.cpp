/*
 * Records what a video handle reports, so that a test thread can wait for it and inspect it. Each
 * callback finds its Collector through the user pointer, changes it under the mutex and then wakes
 * the waiting threads. The Collector therefore has to outlive the handle that was given its
 * callbacks.
 */
#include "collector.h"

#include <algorithm>

namespace {

Collector* self(void* user) { return static_cast<Collector*>(user); }

template <typename Change>
void record(void* user, Change change)
{
    Collector* c = self(user);
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        change(*c);
    }
    // Notified after the lock is released, so a woken thread does not run straight into a held
    // mutex.
    c->changed.notify_all();
}

} // namespace

InfraredVideoCallbacks Collector::callbacks()
{
    InfraredVideoCallbacks cb{};
    cb.stateCallback = [](int state, void* user) { record(user, [&](Collector& c) { c.states.push_back(state); }); };
    cb.videoFrameCallback = [](const unsigned char* pixels, int width, int height, int64_t, void* user) {
        record(user, [&](Collector& c) {
            ++c.videoFrames;
            c.videoWidth = width;
            c.videoHeight = height;
            // Adds 1 for a picture without pixels, so this counter covers more than wrong user
            // pointers.
            c.wrongUser += pixels == nullptr;
        });
    };
    cb.audioFrameCallback = [](const unsigned char* samples, int byteCount, int64_t, void* user) {
        record(user, [&](Collector& c) {
            ++c.audioBlocks;
            c.audioBlockSizes.push_back(byteCount);
            // An empty block still counts and records its size, but adds no bytes.
            if (samples != nullptr && byteCount > 0)
                c.audioBytes.insert(c.audioBytes.end(), samples, samples + byteCount);
        });
    };
    cb.irFrameCallback = [](const InfraredFrameInfo* info, const unsigned short* y16, int count, void* user) {
        record(user, [&](Collector& c) {
            // The values are copied, so they stay readable after the callback returns. Frame and
            // info are added under one lock, which keeps equal indexes in both lists belonging
            // together.
            c.irFrames.emplace_back(y16, y16 + count);
            c.infos.push_back(*info);
        });
    };
    cb.displayParamCallback = [](const void* palette, const void* mapping, void* user) {
        record(user, [&](Collector& c) {
            c.palettes.push_back(*static_cast<const VideoPaletteParam*>(palette));
            c.mappings.push_back(*static_cast<const VideoMappingParam*>(mapping));
        });
    };
    cb.videoAttributeCallback = [](const InfraredVideoAttribute* a, void* user) {
        record(user, [&](Collector& c) { c.attributes.push_back(*a); });
    };
    // This callback is not expected at all: a single call makes wrongUser non-zero.
    cb.streamModeCallback = [](int, void* user) { record(user, [&](Collector& c) { ++c.wrongUser; }); };
    cb.userData = this;
    return cb;
}

bool Collector::waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate is tested before sleeping, so an event that came earlier still counts. It runs
    // with the mutex held and must not call statesSnapshot(), which would lock it again.
    return changed.wait_for(lock, timeout, done);
}

bool Collector::waitForState(int state)
{
    // Searches the whole history, so a state seen before the call satisfies it at once.
    return waitFor([&] { return std::find(states.begin(), states.end(), state) != states.end(); });
}

std::vector<int> Collector::statesSnapshot()
{
    std::lock_guard<std::mutex> lock(mutex);
    return states;
}
