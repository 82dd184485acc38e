// The exported record functions: playback, the current frame's data and temperatures,
// recording and the frame export.
#include "QFileAnalysis.h"

#include "file_context.h"
#include "file_io.h"
#include "record.h"
#include "y8_mapping.h"

#include "base_measure.h"
#include "numeric.h"
#include "range_mapping.h"

#include <cstring>

using namespace qfa;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Playback and recording share this one slot, so a record being written blocks openRecord and a
// record being played blocks startRecord.
RecordContext* record() { return openRecordContext().get(); }

// The frame of a record open for playback, else null.
RecordFrame* playing()
{
    RecordContext* r = record();
    // The reading() test keeps a context that is being recorded out of the playback getters, even
    // if it has a frame.
    return r && r->reading() && r->frame ? r->frame.get() : nullptr;
}

// Section getters: null with no record (count untouched), null and 0 without a read stream.
template <typename T, typename Get>
T* frameSection(uint32_t* count, Get get)
{
    if (!record())
        return nullptr;
    // A null frame leaves n at 0, so with a record that is not in playback the caller gets a null
    // pointer and a count of 0. A null count pointer is allowed.
    RecordFrame* f = playing();
    uint32_t n = 0;
    T* data = f ? get(f->sections, n) : nullptr;
    if (count)
        *count = n;
    return data;
}

// The frame when it can be measured: read stream, measure part and measure object.
RecordFrame* measurable()
{
    RecordFrame* f = playing();
    return f && f->measurePart && f->measure ? f : nullptr;
}

// Without a record the result is kNoContext. A record being written also counts as a record, so it
// gives kNoTemperature, because measurable() accepts only playback.
float valueTemperature(uint16_t y16, float e, float d, int h, float r)
{
    if (!record())
        return kNoContext;
    RecordFrame* f = measurable();
    if (!f || !f->hasCurve())
        return kNoTemperature;
    const Environment env = resolveEnvironment(f->measurePart->data(), e, d, h, r);
    return f->measure->y16ToTemp(int16_t(y16), env.emissivity, env.distance, env.humidity, env.reflected);
}

float pointTemperature(int x, int y, float e, float d, int h, float r)
{
    if (!record())
        return kNoContext;
    // Checked apart from measurable() because imageTemperature treats a missing curve differently:
    // it still goes through the frame and returns 1.
    RecordFrame* f = measurable();
    if (!f || !f->hasCurve())
        return kNoTemperature;
    const Environment env = resolveEnvironment(f->measurePart->data(), e, d, h, r);
    return pixelTemperature(*f->measure, f->frame(), x, y, env);
}

int imageTemperature(float* out, float e, float d, int h, float r)
{
    RecordFrame* f = measurable();
    if (!f || !out)
        return -1;
    const Environment env = resolveEnvironment(f->measurePart->data(), e, d, h, r);
    // This is a local copy, so clearing its y16 pointer below does not touch the frame itself.
    FrameView frame = f->frame();
    if (!f->hasCurve())
        frame.y16 = nullptr; // no curve: every value is missing
    frameTemperatures(*f->measure, frame, env, out);
    return 1;
}

} // namespace

extern "C" {

int openRecord(const char* path)
{
    Lock lock(libraryMutex());
    // The extension is tested first, so a wrong one gives 0 even while another record is open.
    if (!hasExtension(path, "irqz"))
        return 0;
    if (record())
        return -1;
    auto context = std::make_unique<RecordContext>();
    // The context goes into the shared slot only on result 1. With any other result it is
    // destroyed on return, and the caller gets the code from open().
    const int result = context->open(path);
    if (result == 1)
        openRecordContext() = std::move(context);
    return result;
}

int closeRecord(void)
{
    Lock lock(libraryMutex());
    RecordContext* r = record();
    if (!r)
        return -1;
    {
        // Locks are taken in the order library mutex, then record mutex; keep that order
        // everywhere to avoid a deadlock. The inner scope unlocks before the reset below destroys
        // the context that supplied the mutex.
        std::lock_guard<std::mutex> recording(r->mutex());
        // The result of finish() is dropped here; stopRecord does the same steps but returns it.
        r->finish();
    }
    openRecordContext().reset();
    return 1;
}

int setRecordIndex(int frame)
{
    Lock lock(libraryMutex());
    RecordContext* r = record();
    // Moving to another frame works only in playback, so a record being written gives -1.
    if (!r || !r->reading())
        return -1;
    return r->loadFrame(frame);
}

int getRecordHeaderInfo(RecordHeaderInfo* info)
{
    Lock lock(libraryMutex());
    RecordContext* r = record();
    // Unlike the section getters, this asks only for a frame and not for playback.
    if (!r || !r->frame || !info)
        return -1;
    std::memcpy(info, r->frame->header.data(), kRecordHeaderInfoSize);
    return 1;
}

int getRecordCurrFrameParamData(RecordFrameParamData* data)
{
    Lock lock(libraryMutex());
    RecordContext* r = record();
    if (!r || !r->frame || !r->frame->measurePart || !data)
        return -1;
    const uint8_t* m = r->frame->measurePart->data();
    // Byte offsets in the measure part, listed in the order of the output fields. They are not
    // contiguous: 28 and 32 are left out, and after 36 the list jumps to 544.
    static const size_t kOffsets[10] = {0, 4, 8, 12, 16, 20, 24, 36, 544, 548};
    int32_t fields[10];
    for (size_t i = 0; i < 10; ++i)
        fields[i] = measureWord(m, kOffsets[i]);
    // The ten 32-bit fields make 40 bytes, which the struct must match for the memcpy. The
    // assertion covers the size only, so the order of kOffsets has to be kept in step by hand.
    static_assert(sizeof fields == sizeof *data, "RecordFrameParamData");
    std::memcpy(data, fields, sizeof fields);
    return 1;
}

int getRecordCurrFrameOtherParamData(int* values)
{
    Lock lock(libraryMutex());
    RecordContext* r = record();
    if (!r || !r->frame || !values)
        return -1;
    // The caller's array must have room for kOtherParamInts ints, as no length is passed.
    std::memcpy(values, r->frame->other.data(), kOtherParamInts * sizeof(int));
    return 1;
}

int getRecordCurrFrameGPSData(int* values)
{
    Lock lock(libraryMutex());
    RecordContext* r = record();
    if (!r || !r->frame || !values)
        return -1;
    const RecordGpsInfo& g = r->frame->gps;
    // Fractions travel through the int array as thousandths: 12.5 seconds become 12500.
    auto thousandths = [](double v) { return trunc32(v * 1000.0); };
    // The order is what callers index by: the two seconds values are at 4 and 8, the altitude at
    // 10.
    const int out[kGpsValueCount] = {g.present,          g.latitudeRef,      g.latitudeDegrees,
                                     g.latitudeMinutes,  thousandths(g.latitudeSeconds),
                                     g.longitudeRef,     g.longitudeDegrees, g.longitudeMinutes,
                                     thousandths(g.longitudeSeconds),        g.altitudeRef,
                                     thousandths(g.altitude)};
    std::memcpy(values, out, sizeof out);
    return 1;
}

// The pointer comes from the current frame's sections and no copy is made here, so treat it as
// tied to that frame.
uint16_t* getRecordCurrFrameY16Data(uint32_t* count)
{
    Lock lock(libraryMutex());
    return frameSection<uint16_t>(count, [](RadiometricSections& s, uint32_t& n) { return s.y16(n); });
}

uint16_t* getRecordCurrFrameCurveData(uint32_t* count)
{
    Lock lock(libraryMutex());
    return frameSection<uint16_t>(count, [](RadiometricSections& s, uint32_t& n) { return s.curve(n); });
}

FileAnalyser* getRecordCurrFrameAnalysersData(uint32_t* count)
{
    Lock lock(libraryMutex());
    return frameSection<FileAnalyser>(count,
                                      [](RadiometricSections& s, uint32_t& n) { return s.analysers(n); });
}

int getRecordCurrFrameJPGData(const char* path, const int* display, const FileAnalyser* analysers,
                              uint32_t count)
{
    Lock lock(libraryMutex());
    // A missing record gives -10, which keeps it apart from the codes that exportFrameJpeg
    // returns.
    RecordContext* r = record();
    if (!r)
        return -10;
    return exportFrameJpeg(*r, path, display, analysers, count);
}

float getRecordCurrFrameTemperatureWithY16(uint16_t y16)
{
    Lock lock(libraryMutex());
    return valueTemperature(y16, -1.0f, -1.0f, -1, kNoTemperature);
}

float getAdvancedRecordCurrFrameTemperatureWithY16(uint16_t y16, float emissivity, float distance, int humidity,
                                                   float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return valueTemperature(y16, emissivity, distance, humidity, reflectedTemperature);
}

float getRecordCurrFramePointTemperature(int x, int y)
{
    Lock lock(libraryMutex());
    return pointTemperature(x, y, -1.0f, -1.0f, -1, kNoTemperature);
}

float getAdvancedRecordCurrFramePointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                                 float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return pointTemperature(x, y, emissivity, distance, humidity, reflectedTemperature);
}

int getRecordCurrFrameImageTemperature(float* out)
{
    Lock lock(libraryMutex());
    return imageTemperature(out, -1.0f, -1.0f, -1, kNoTemperature);
}

int getAdvancedRecordCurrFrameImageTemperature(float* out, float emissivity, float distance, int humidity,
                                               float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return imageTemperature(out, emissivity, distance, humidity, reflectedTemperature);
}

// Returns -10 without a record, -2 when it is not in playback or has no frame, -1 for missing
// parts or mismatched sizes, and 1 on success.
int getRecordCurrFrameY8Data(uint8_t* out, int pixels, float* maxTemperature, float* minTemperature,
                             bool autoRange)
{
    Lock lock(libraryMutex());
    RecordContext* r = record();
    if (!r)
        return -10;
    if (!r->reading() || !r->frame)
        return -2;
    RecordFrame& f = *r->frame;
    if (!f.measurePart || !f.measure || !out || !maxTemperature || !minTemperature)
        return -1;
    const uint8_t* m = f.measurePart->data();
    FrameView frame = f.frame();
    // The size comes from the measure part, replacing whatever f.frame() put in the view, and the
    // check below then uses these values.
    frame.width = measureWord(m, 0);
    frame.height = measureWord(m, 4);
    // The product is formed in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and could match
    // a wrong pixel count. pixels must match exactly, so a 256 by 192 frame needs 49152.
    if (int64_t(frame.width) * int64_t(frame.height) != int64_t(pixels) || !frame.complete() || !f.hasCurve())
        return -1;
    // Created at the first mapping and kept in the frame for the next one; the open-file functions
    // create theirs in startMeasure.
    if (!f.mappingHistogram)
        f.mappingHistogram = std::make_unique<RangeHistogram>();
    mapFrame(recordMappingKind(f.deviceType()), *f.measure, *f.mappingHistogram, m, frame.y16, frame.width,
             frame.height, out, maxTemperature, minTemperature, autoRange);
    return 1;
}

int startRecord(const char* path, const RecordHeaderInfo* header)
{
    Lock lock(libraryMutex());
    if (!hasExtension(path, "irqz"))
        return 0;
    if (record() || !header)
        return -1;
    auto context = std::make_unique<RecordContext>();
    {
        std::lock_guard<std::mutex> recording(context->mutex());
        // Any result other than 1 becomes -1. On that return the lock is released before the
        // context is destroyed, since the guard lives in the inner scope.
        if (context->start(path, *header) != 1)
            return -1;
    }
    openRecordContext() = std::move(context);
    return 1;
}

int recordOneFrame(const uint16_t* curve, uint32_t curveCount, const uint16_t* y16, uint32_t y16Count,
                   const FileAnalyser* analysers, uint32_t analyserCount, const uint8_t* measureParam,
                   const int* otherParam, const int* gps)
{
    Lock lock(libraryMutex());
    RecordContext* r = record();
    if (!r)
        return -1;
    // Held for the whole write, so that code locking only the record mutex cannot interleave with
    // it.
    std::lock_guard<std::mutex> recording(r->mutex());
    return r->recordFrame(curve, curveCount, y16, y16Count, analysers, analyserCount, measureParam, otherParam,
                          gps);
}

int stopRecord(void)
{
    Lock lock(libraryMutex());
    RecordContext* r = record();
    if (!r)
        return -1;
    int result = 1;
    {
        std::lock_guard<std::mutex> recording(r->mutex());
        // The result is kept in a local because the context is gone by the time it is returned.
        result = r->finish();
    }
    openRecordContext().reset();
    return result;
}

} // extern "C"
