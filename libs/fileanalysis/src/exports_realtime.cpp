// The exported real-time measurement functions: the single session and the indexed ones.
#include "QFileAnalysis.h"

#include "file_context.h"
#include "realtime.h"

using namespace qfa;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Fills the reflected-temperature argument in the getters that take no settings, beside -1 for
// emissivity, distance and humidity. The file and record getters pass kNoTemperature in that place
// instead.
constexpr float kDefaultReflected = -1000.0f;

// Borrowed pointer, null while no single session exists. It is fetched anew on each use, so it
// follows a session that was just created or reset.
RealTimeSession* single() { return singleSession().get(); }

// The session at index, or null for a bad index or an empty slot.
RealTimeSession* indexed(int index)
{
    std::vector<std::unique_ptr<RealTimeSession>>& list = multiSessions();
    // With two slots, index 1 reaches the second one, while 2 and -1 give null. A valid index can
    // still give null, because stopping a session empties its slot without removing it.
    if (index < 0 || size_t(index) >= list.size())
        return nullptr;
    return list[size_t(index)].get();
}

// The type of none fixes the Result type, which is why int functions pass -1 and temperature
// functions pass -1.0f. The call runs only when there is a session, so the lambdas can use their
// reference without a test.
template <typename Result, typename Call>
Result onSession(RealTimeSession* session, Result none, Call call)
{
    return session ? call(*session) : none;
}

} // namespace

extern "C" {

// ---- single session -----------------------------------------------------------------------

int startRealTimeMeasure(const char* model, const short* y16, int pixelCount, const short* curve,
                         int curveCount, const void* measureRecord)
{
    Lock lock(libraryMutex());
    // Only one single session can exist at a time, so a running one has to be stopped before the
    // next start.
    if (single())
        return -1;
    // The session is stored before start() runs and stays stored whatever start() returns. After
    // an unsuccessful result, stopRealTimeMeasure is therefore still needed before a new attempt.
    singleSession() = std::make_unique<RealTimeSession>();
    return single()->start(model, y16, pixelCount, curve, curveCount, measureRecord);
}

// Hands new frame data, curve and measure record to the existing session. No model is passed,
// unlike at the start, so changing the model takes a stop and a new start.
int refreshRealTimeMeasureParam(const short* y16, int pixelCount, const short* curve, int curveCount,
                                const void* measureRecord)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1, [&](RealTimeSession& s) {
        return s.refresh(y16, pixelCount, curve, curveCount, measureRecord);
    });
}

int stopRealTimeMeasure(void)
{
    Lock lock(libraryMutex());
    if (!single())
        return -1;
    // The result is saved first because the reset on the next line destroys the session that
    // produced it.
    const int result = single()->release();
    singleSession().reset();
    return result;
}

// The value -1 covers a missing session; with a session present, the result is whatever its
// imageTemperature returns.
int getRealTimeImageTemperature(float* out)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1, [&](RealTimeSession& s) {
        return s.imageTemperature(out, -1.0f, -1.0f, -1, kDefaultReflected);
    });
}

int getAdvancedRealTimeImageTemperature(float* out, float emissivity, float distance, int humidity,
                                        float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1, [&](RealTimeSession& s) {
        return s.imageTemperature(out, emissivity, distance, humidity, reflectedTemperature);
    });
}

// Works in the opposite direction to the temperature getters, from a temperature to a raw value.
// The flag true asks for the maximum variant; getRealTimeMinY16Value makes the same call with
// false.
int getRealTimeMaxY16Value(float temperature)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1, [&](RealTimeSession& s) {
        return s.y16Value(temperature, true, -1.0f, -1.0f, -1, kDefaultReflected);
    });
}

int getAdvancedRealTimeMaxY16Value(float temperature, float emissivity, float distance, int humidity,
                                   float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1, [&](RealTimeSession& s) {
        return s.y16Value(temperature, true, emissivity, distance, humidity, reflectedTemperature);
    });
}

int getRealTimeMinY16Value(float temperature)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1, [&](RealTimeSession& s) {
        return s.y16Value(temperature, false, -1.0f, -1.0f, -1, kDefaultReflected);
    });
}

int getAdvancedRealTimeMinY16Value(float temperature, float emissivity, float distance, int humidity,
                                   float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1, [&](RealTimeSession& s) {
        return s.y16Value(temperature, false, emissivity, distance, humidity, reflectedTemperature);
    });
}

// Without a session the result is -1.0f, not the kNoContext used by the file and record functions.
float getRealTimePointTemperature(int x, int y)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1.0f, [&](RealTimeSession& s) {
        return s.pointTemperature(x, y, -1.0f, -1.0f, -1, kDefaultReflected);
    });
}

float getAdvancedRealTimePointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                          float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1.0f, [&](RealTimeSession& s) {
        return s.pointTemperature(x, y, emissivity, distance, humidity, reflectedTemperature);
    });
}

// Takes no environment settings at all: pointCurveTemperature receives only the coordinates,
// whereas the plain point getter passes default markers for the settings.
float getRealTimePointTemperatureWithoutCorrection(int x, int y)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1.0f, [&](RealTimeSession& s) { return s.pointCurveTemperature(x, y); });
}

float getRealTimeTemperatureWithY16(unsigned short y16)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1.0f, [&](RealTimeSession& s) {
        return s.valueTemperature(y16, -1.0f, -1.0f, -1, kDefaultReflected);
    });
}

float getAdvancedRealTimeTemperatureWithY16(unsigned short y16, float emissivity, float distance, int humidity,
                                            float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1.0f, [&](RealTimeSession& s) {
        return s.valueTemperature(y16, emissivity, distance, humidity, reflectedTemperature);
    });
}

// The pointers are not tested here but passed on to the session as they came.
int getRealTimeImageMapping(unsigned char* y8, float* maxTemperature, float* minTemperature, bool autoRange)
{
    Lock lock(libraryMutex());
    return onSession(single(), -1, [&](RealTimeSession& s) {
        return s.imageMapping(y8, maxTemperature, minTemperature, autoRange);
    });
}

// ---- indexed sessions ---------------------------------------------------------------------

int startMultiRealTimeMeasure(const char* model, const short* y16, int pixelCount, const short* curve,
                              int curveCount, const void* measureRecord)
{
    Lock lock(libraryMutex());
    // Built as a local so that an unsuccessful start destroys it and takes up no slot. This
    // differs from the single session, which is stored before its start.
    auto session = std::make_unique<RealTimeSession>();
    const int result = session->start(model, y16, pixelCount, curve, curveCount, measureRecord);
    if (result < 1)
        return result;
    std::vector<std::unique_ptr<RealTimeSession>>& list = multiSessions();
    list.push_back(std::move(session));
    // The result is the new session's position, counted from 0: if the list held two slots, the
    // size is now 3 and the caller gets 2. New sessions go to the end, so slots emptied by a stop
    // are not used again.
    return int(list.size() - 1);
}

// The index is the one returned by startMultiRealTimeMeasure. A bad index and an already stopped
// session both give -1.
int refreshMultiRealTimeMeasureParam(int index, const short* y16, int pixelCount, const short* curve,
                                     int curveCount, const void* measureRecord)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1, [&](RealTimeSession& s) {
        return s.refresh(y16, pixelCount, curve, curveCount, measureRecord);
    });
}

int stopMultiRealTimeMeasure(int index)
{
    Lock lock(libraryMutex());
    RealTimeSession* session = indexed(index);
    if (!session)
        return -1;
    const int result = session->release();
    // The slot is emptied, not erased, so that the other indexes stay valid. With sessions 0, 1
    // and 2, stopping 1 leaves the third at 2, and later calls with 1 find no session.
    multiSessions()[size_t(index)].reset();
    return result;
}

// Returns 1 if at least one release reported 1, else 0, which is also the result for an empty
// list. Indexes handed out earlier must not be used afterwards, as numbering starts again at 0.
int DisposeAllMultiRealTimeMeasure(void)
{
    Lock lock(libraryMutex());
    int result = 0;
    for (std::unique_ptr<RealTimeSession>& session : multiSessions()) {
        // The null test skips slots emptied by an earlier stop. An existing session is released
        // even when result is already 1, because release() is evaluated regardless of it.
        if (session && session->release() == 1)
            result = 1;
    }
    // Swapping with a temporary destroys the sessions and gives back the list's storage too, which
    // clear() need not do. The temporary dies at the end of this statement, still under the lock.
    std::vector<std::unique_ptr<RealTimeSession>>().swap(multiSessions());
    return result;
}

int getMultiRealTimeImageTemperature(int index, float* out)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1, [&](RealTimeSession& s) {
        return s.imageTemperature(out, -1.0f, -1.0f, -1, kDefaultReflected);
    });
}

int getMultiAdvancedRealTimeImageTemperature(int index, float* out, float emissivity, float distance,
                                             int humidity, float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1, [&](RealTimeSession& s) {
        return s.imageTemperature(out, emissivity, distance, humidity, reflectedTemperature);
    });
}

// Differs from the single-session function only in how the session is found; the flag true again
// selects the maximum.
int getMultiRealTimeMaxY16Value(int index, float temperature)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1, [&](RealTimeSession& s) {
        return s.y16Value(temperature, true, -1.0f, -1.0f, -1, kDefaultReflected);
    });
}

int getMultiAdvancedRealTimeMaxY16Value(int index, float temperature, float emissivity, float distance,
                                        int humidity, float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1, [&](RealTimeSession& s) {
        return s.y16Value(temperature, true, emissivity, distance, humidity, reflectedTemperature);
    });
}

int getMultiRealTimeMinY16Value(int index, float temperature)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1, [&](RealTimeSession& s) {
        return s.y16Value(temperature, false, -1.0f, -1.0f, -1, kDefaultReflected);
    });
}

int getMultiAdvancedRealTimeMinY16Value(int index, float temperature, float emissivity, float distance,
                                        int humidity, float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1, [&](RealTimeSession& s) {
        return s.y16Value(temperature, false, emissivity, distance, humidity, reflectedTemperature);
    });
}

// An index without a session gives -1.0f, the same as the other indexed temperature getters.
float getMultiRealTimePointTemperature(int index, int x, int y)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1.0f, [&](RealTimeSession& s) {
        return s.pointTemperature(x, y, -1.0f, -1.0f, -1, kDefaultReflected);
    });
}

float getMultiAdvancedRealTimePointTemperature(int index, int x, int y, float emissivity, float distance,
                                               int humidity, float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1.0f, [&](RealTimeSession& s) {
        return s.pointTemperature(x, y, emissivity, distance, humidity, reflectedTemperature);
    });
}

// Uses the curve value of the pixel, with no settings passed along, like its single-session
// counterpart.
float getMultiRealTimePointTemperatureWithoutCorrection(int index, int x, int y)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1.0f, [&](RealTimeSession& s) { return s.pointCurveTemperature(x, y); });
}

float getMultiRealTimeTemperatureWithY16(int index, unsigned short y16)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1.0f, [&](RealTimeSession& s) {
        return s.valueTemperature(y16, -1.0f, -1.0f, -1, kDefaultReflected);
    });
}

float getMultiAdvancedRealTimeTemperatureWithY16(int index, unsigned short y16, float emissivity, float distance,
                                                 int humidity, float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1.0f, [&](RealTimeSession& s) {
        return s.valueTemperature(y16, emissivity, distance, humidity, reflectedTemperature);
    });
}

// The output pointers refer to the caller's memory and are used during the call, under the library
// lock.
int getMultiRealTimeImageMapping(int index, unsigned char* y8, float* maxTemperature, float* minTemperature,
                                 bool autoRange)
{
    Lock lock(libraryMutex());
    return onSession(indexed(index), -1, [&](RealTimeSession& s) {
        return s.imageMapping(y8, maxTemperature, minTemperature, autoRange);
    });
}

} // extern "C"
