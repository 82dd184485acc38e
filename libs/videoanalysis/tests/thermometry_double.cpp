/*
 * Stands in for the thermometry functions: most note their name in one shared log and return
 * simple values, often worked out from the arguments so that a test can tell which function
 * answered. A test resets the log, sets the results or the hold it wants, calls the video library
 * and then reads the log. The log's mutex guards these records, since calls may come from several
 * threads. One condition variable serves both sides of a held matrix query: its arrival and its
 * release.
 */
#include "thermometry_double.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

// Built on first use, which C++ makes thread-safe, and shared by the tests and the functions
// below.
ThermometryLog& thermometryLog()
{
    static ThermometryLog log;
    return log;
}

// opens, closes and lastAutoRange keep their values, so handle numbers go on rising from one test
// to the next.
void ThermometryLog::reset()
{
    std::lock_guard<std::mutex> lock(mutex);
    calls.clear();
    infos.clear();
    infoY16Counts.clear();
    mappingResult = 1;
    holdMatrix = false;
    matrixEntered = false;
    sceneBlobs.clear();
}

void ThermometryLog::release()
{
    {
        // The flag changes under the lock, so a waiter cannot miss it between its check and its
        // sleep. The block ends before the notify so that woken threads can take the mutex at
        // once.
        std::lock_guard<std::mutex> lock(mutex);
        holdMatrix = false;
    }
    changed.notify_all();
}

// Returns at once if the query has already arrived, and false after 10 seconds without one.
// matrixEntered stays set until reset(), so reset before starting the query to wait for.
bool ThermometryLog::waitForMatrix()
{
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [this] { return matrixEntered; });
}

namespace {

// Takes the log's mutex itself, so a caller must not hold it.
void note(const char* name)
{
    ThermometryLog& log = thermometryLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.calls.push_back(name);
}

} // namespace

ThermometryHandle OpenThermometry(const char* model, ImageFormat)
{
    ThermometryLog& log = thermometryLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    // The refused model returns 0 and is not counted as an open. A null model skips the comparison
    // and gets a normal handle; the first one is 5001.
    if (model != nullptr && std::strcmp(model, "FAIL-OPEN") == 0)
        return 0;
    ++log.opens;
    return 5000 + ThermometryHandle(log.opens);
}

void CloseThermometry(ThermometryHandle)
{
    ThermometryLog& log = thermometryLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    ++log.closes;
    log.calls.push_back("CloseThermometry");
}

void SetThermometryInfo(ThermometryHandle, InfraredImageParam*) {}

// Copies the values out, so later changes to param do not alter the record. All three entries are
// added under one lock, so infos and infoY16Counts match index by index.
void SetThermometryInfoEx(ThermometryHandle, InfraredVideoParam* param)
{
    ThermometryLog& log = thermometryLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.calls.push_back("SetThermometryInfoEx");
    log.infos.push_back(param->measure);
    log.infoY16Counts.push_back(param->measureData.y16.count);
}

// The comma operator records the name first and then yields the value. Sum and product tell the
// plain and advanced queries apart, 7 against 12 at (3, 4), but not at (2, 2) or (0, 0).
float GetTemperatureByPoint(ThermometryHandle, int x, int y) { return note("GetTemperatureByPoint"), float(x + y); }
float GetAdvancedTemperatureByPoint(ThermometryHandle, int x, int y, float, float, int, float)
{
    return note("GetAdvancedTemperatureByPoint"), float(x * y);
}
float GetTemperatureWithY16Value(ThermometryHandle, short y16) { return note("GetTemperatureWithY16Value"), y16 / 10.0f; }
float GetAdvancedTemperatureWithY16Value(ThermometryHandle, short y16, float, float, int, float)
{
    return note("GetAdvancedTemperatureWithY16Value"), y16 / 100.0f;
}
float GetTemperatureWithTempValue(ThermometryHandle, float t, float, float, int, float) { return t; }

int GetTemperatureMatrix(ThermometryHandle, float*)
{
    ThermometryLog& log = thermometryLog();
    // A unique_lock because wait_for gives up the mutex while it waits, so other threads can still
    // record calls and release() can clear the flag. Without a hold it returns at once; a
    // forgotten hold ends after 10 seconds.
    std::unique_lock<std::mutex> lock(log.mutex);
    log.calls.push_back("GetTemperatureMatrix");
    log.matrixEntered = true;
    log.changed.notify_all();
    log.changed.wait_for(lock, std::chrono::seconds(10), [&] { return !log.holdMatrix; });
    return 1;
}

int GetTemperatureMatrixFast(ThermometryHandle, float*) { return note("GetTemperatureMatrixFast"), 1; }
int GetAdvancedTemperatureMatrix(ThermometryHandle, float*, float, float, int, float)
{
    return note("GetAdvancedTemperatureMatrix"), 1;
}
int GetTcoreScene(ThermometryHandle, TcoreSceneData& scene)
{
    // Must come before the lock below, since note() locks the same mutex.
    note("GetTcoreScene");
    ThermometryLog& log = thermometryLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    // The record is packed: its fields are written by value.
    unsigned char* data[3] = {nullptr, nullptr, nullptr};
    int32_t lengths[3] = {0, 0, 0};
    for (size_t i = 0; i < 3 && i < log.sceneBlobs.size(); ++i) {
        const std::vector<unsigned char>& blob = log.sceneBlobs[i];
        // The extra byte keeps the request above zero for an empty blob, which is handed out with
        // length 0. Blobs that the test did not set stay null with length 0.
        data[i] = static_cast<unsigned char*>(std::malloc(blob.size() + 1));
        std::memcpy(data[i], blob.data(), blob.size());
        lengths[i] = int32_t(blob.size());
    }
    scene.blob0 = data[0];
    scene.blob1 = data[1];
    scene.blob2 = data[2];
    scene.blob0Length = lengths[0];
    scene.blob1Length = lengths[1];
    scene.blob2Length = lengths[2];
    return 1;
}
int ImageMapping(ThermometryHandle, unsigned char*, float*, float*, bool) { return 1; }
int ImageMappingByTemp(ThermometryHandle, float*, unsigned char*, float*, float*, bool) { return 1; }
int ImageMappingEx(ThermometryHandle, unsigned char*, int, int, float*, float*, bool) { return 1; }

int ImageMappingByY16(ThermometryHandle, short*, unsigned char*, float*, float*, bool autoRange)
{
    ThermometryLog& log = thermometryLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.calls.push_back("ImageMappingByY16");
    log.lastAutoRange = autoRange;
    return log.mappingResult;
}

int ImageMappingByY16ToRgb(ThermometryHandle, short*, int, unsigned char*, float*, float*)
{
    ThermometryLog& log = thermometryLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.calls.push_back("ImageMappingByY16ToRgb");
    return log.mappingResult;
}

int GetTJ46HeightBar(ThermometryHandle, int, float* out) { return note("GetTJ46HeightBar"), *out = 0.5f, 1; }
