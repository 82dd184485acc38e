/*
 * Looks up emissivities in a fixed table, by position or by value, through one shared object that
 * is created on first use and not deleted here.
 */
#include "Common/Core/emission.h"

#include <atomic>
#include <cmath>
#include <mutex>

const float Emission::emissivityTable[21] = {0.96f, 0.14f, 0.09f, 0.95f, 0.96f, 0.86f, 0.97f,
                                             0.81f, 0.75f, 0.95f, 0.85f, 0.75f, 0.96f, 0.06f,
                                             0.98f, 0.93f, 0.80f, 0.78f, 0.80f, 0.90f, 0.93f};

Emission *Emission::instance()
{
    static std::atomic<Emission *> object{nullptr};
    static std::mutex mutex;
    Emission *e = object.load();
    if (!e) {
        std::lock_guard<std::mutex> lock(mutex);
        // Loaded again under the lock, because another thread may have created the object since
        // the first test.
        e = object.load();
        if (!e) {
            e = new Emission;
            object.store(e);
        }
    }
    return e;
}

float Emission::getEmissivity(int index) const
{
    if (index < 0 || index > 20)
        return -1.0f;
    return emissivityTable[index];
}

// Compares whole hundredths: 0.95 becomes 95.45 and is cut to 95, found at index 3 although index
// 9 holds the same value.
int Emission::getIndex(float emissivity) const
{
    // The key in double precision, the table side in single precision.
    const double scaledKey = (double(emissivity) + 0.0045) * 100;
    // Converting NaN or a value beyond int is undefined, so these are refused before the cast.
    if (!std::isfinite(scaledKey) || scaledKey <= -2147483648.0 || scaledKey >= 2147483647.0)
        return -1;
    const int key = int(scaledKey);
    for (int i = 0; i < 21; ++i) {
        const float scaled = emissivityTable[i] * 100.0f;
        if (int(scaled) == key)
            return i;
    }
    return -1;
}
