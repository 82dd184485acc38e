/*
 * Turns decoder callbacks into recorded history that a test can wait on. Each callback appends to
 * a list under one mutex and wakes the waiters, while the counting methods read the same lists
 * under that lock. Nothing here clears the lists, so counts cover everything recorded since the
 * collector was created.
 */
#include "collector.h"

#include <algorithm>
#include <chrono>

namespace {

// The callbacks are captureless lambdas, so the collector reaches them only through the user
// pointer, which must be the address of a live Collector.
Collector& of(void* user)
{
    return *static_cast<Collector*>(user);
}

} // namespace

QivraDecoderCallbacks Collector::callbacks()
{
    QivraDecoderCallbacks c;
    c.onVideoFrame = [](QivraVideoFrameData* f, void* user) {
        Collector& self = of(user);
        {
            std::lock_guard<std::mutex> lock(self.mutex);
            Picture p{f->timestamp, f->width, f->height, f->dataSize, {}};
            // Pixels are copied only on request; dataSize is recorded either way, so an empty data
            // vector does not mean an empty picture.
            if (self.keepPictureData && f->data != nullptr)
                p.data.assign(f->data, f->data + f->dataSize);
            self.pictures.push_back(std::move(p));
            self.changed.notify_all();
        }
        // Runs after the lock's scope has closed, because a hook may lock the same non-recursive
        // mutex to read the lists.
        if (self.afterPicture)
            self.afterPicture(f->timestamp);
    };
    c.onAudioFrame = [](QivraAudioFrameData* f, void* user) {
        Collector& self = of(user);
        std::lock_guard<std::mutex> lock(self.mutex);
        self.sounds.push_back(Sound{f->timestamp, f->sampleFormat, f->sampleRate, f->channels, f->sampleCount,
                                    f->dataSize});
        self.changed.notify_all();
    };
    c.onIrFrame = [](QivraIrFrameData* f, void* user) {
        Collector& self = of(user);
        size_t index = 0;
        {
            std::lock_guard<std::mutex> lock(self.mutex);
            const uint16_t* values = reinterpret_cast<const uint16_t*>(f->data);
            // The size is in bytes and each value takes two: 10 bytes give 5 values.
            self.irFrames.emplace_back(values, values + f->size / 2);
            // Taken while still locked, so it names the frame just added.
            index = self.irFrames.size() - 1;
            self.changed.notify_all();
        }
        if (self.afterIrFrame)
            self.afterIrFrame(index);
    };
    c.onStreamInfo = [](int32_t kind, void* user) {
        Collector& self = of(user);
        std::lock_guard<std::mutex> lock(self.mutex);
        self.streamInfos.push_back(kind);
        self.changed.notify_all();
    };
    c.onUserCustomData = [](uint8_t* data, int32_t length, void* user) {
        Collector& self = of(user);
        std::lock_guard<std::mutex> lock(self.mutex);
        self.userData.emplace_back(reinterpret_cast<const char*>(data), size_t(length));
        self.changed.notify_all();
    };
    c.onError = [](int32_t, const char* text, void* user) {
        Collector& self = of(user);
        std::lock_guard<std::mutex> lock(self.mutex);
        self.errors.emplace_back(text);
        self.changed.notify_all();
    };
    c.onState = [](int32_t state, void* user) {
        Collector& self = of(user);
        std::lock_guard<std::mutex> lock(self.mutex);
        self.states.push_back(state);
        self.changed.notify_all();
    };
    return c;
}

bool Collector::waitFor(const std::function<bool()>& condition, int seconds)
{
    std::unique_lock<std::mutex> lock(mutex);
    // The condition runs with the mutex held, so it must read the lists directly: calling count()
    // or irCount() from it would lock twice. It is tested before sleeping, so an earlier event is
    // not missed.
    return changed.wait_for(lock, std::chrono::seconds(seconds), condition);
}

bool Collector::waitForState(int state, int n)
{
    // Counts past reports too: after states 1, 3, 3, waiting for state 3 with n = 2 returns at
    // once.
    return waitFor([&] { return int(std::count(states.begin(), states.end(), state)) >= n; });
}

int Collector::count(int state)
{
    std::lock_guard<std::mutex> lock(mutex);
    return int(std::count(states.begin(), states.end(), state));
}

size_t Collector::irCount()
{
    std::lock_guard<std::mutex> lock(mutex);
    return irFrames.size();
}

size_t Collector::pictureCount()
{
    std::lock_guard<std::mutex> lock(mutex);
    return pictures.size();
}
