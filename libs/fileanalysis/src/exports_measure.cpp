// Temperatures of the open file: the measure object, single values, pixels, whole frames and
// the human-temperature correction.
#include "QFileAnalysis.h"

#include "file_context.h"
#include "file_measure_factory.h"
#include "measurement.h"
#include "y8_mapping.h"

#include "base_measure.h"
#include "range_mapping.h"

using namespace qfa;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Gives a borrowed pointer, since the file stays owned by openFileContext(). Use it only while the
// library mutex is held, because another call could replace the file after that.
FileContext* current() { return openFileContext().get(); }

// The file's measure object when the file is radiometric and measuring, else null.
FileContext* measuring(FileContext* file)
{
    // The block is tested along with the measure object because callers go straight on to
    // block->measure() without checks of their own.
    if (!file || file->kind != kRadiometricImage || !file->measure || !file->sections ||
        !file->sections->block)
        return nullptr;
    return file;
}

// Call this only after measuring() has accepted the file, as sections and block are dereferenced
// unchecked. The count comes from the Y16 section, but width and height come from the words at
// byte offsets 0 and 4 of the measure part, so the two sources can disagree.
FrameView frameOf(FileContext& file)
{
    uint32_t n = 0;
    const uint16_t* y16 = file.sections->y16(n);
    const uint8_t* m = file.sections->block->measure();
    return FrameView{reinterpret_cast<const int16_t*>(y16), n, measureWord(m, 0), measureWord(m, 4)};
}

// Two failures stay distinguishable: kNoContext means no file is open, kNoTemperature means the
// open file cannot be measured.
float valueTemperature(uint16_t y16, float e, float d, int h, float r)
{
    FileContext* file = current();
    if (!file)
        return kNoContext;
    if (!measuring(file))
        return kNoTemperature;
    const Environment env = resolveEnvironment(file->sections->block->measure(), e, d, h, r);
    // The cast keeps the 16 bits and changes only their reading, so 65535 goes in as -1 and 100
    // stays 100.
    return file->measure->y16ToTemp(int16_t(y16), env.emissivity, env.distance, env.humidity, env.reflected);
}

// The coordinates are not checked here; they go to pixelTemperature together with the frame they
// refer to.
float pointTemperature(int x, int y, float e, float d, int h, float r)
{
    FileContext* file = current();
    if (!file)
        return kNoContext;
    if (!measuring(file))
        return kNoTemperature;
    const Environment env = resolveEnvironment(file->sections->block->measure(), e, d, h, r);
    return pixelTemperature(*file->measure, frameOf(*file), x, y, env);
}

// Returns -1 without a file, 0 when the file is not measuring or out is null, and 1 after the
// frame was handled. No buffer length is passed, so the caller must size out for the whole frame.
int imageTemperature(float* out, float e, float d, int h, float r)
{
    FileContext* file = current();
    if (!file)
        return -1;
    if (!measuring(file) || !out)
        return 0;
    const Environment env = resolveEnvironment(file->sections->block->measure(), e, d, h, r);
    frameTemperatures(*file->measure, frameOf(*file), env, out);
    return 1;
}

} // namespace

extern "C" {

int startMeasure(void)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    if (!file)
        return -1;
    if (file->kind != kRadiometricImage || !file->sections || !file->sections->block)
        return 0;
    RadiometricSections& s = *file->sections;
    uint32_t curveCount = 0;
    uint32_t y16Count = 0;
    const uint16_t* curve = s.curve(curveCount);
    // Both sections are checked before anything is reset, so a start refused here leaves a running
    // measurement as it was.
    if (!curve || !s.y16(y16Count))
        return 0;
    // A new start replaces the object and the workspace.
    file->measure.reset();
    file->mappingHistogram.reset();
    // The object is prepared in a local and moved into the file only when complete. Were a step to
    // throw, file->measure would still be null and measuring() would refuse the file.
    std::unique_ptr<baseMeasure> measure =
        createFileMeasure(deviceTypeText(s.block->image(), kDeviceTypeSize));
    setMeasurePart(*measure, s.block->measure());
    setMeasureCurve(*measure, curve, curveCount);
    // Has to follow the two setters, which supply the measure part and the curve of this file.
    measure->applyParameters();
    file->measure = std::move(measure);
    file->mappingHistogram = std::make_unique<RangeHistogram>();
    return 1;
}

// Ends measuring but leaves the file open, so startMeasure can be called again. A second stop in a
// row returns 0, as the object is already gone.
int stopMeasure(void)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    if (!file)
        return -1;
    if (file->kind != kRadiometricImage || !file->measure)
        return 0;
    file->measure.reset();
    file->mappingHistogram.reset();
    return 1;
}

float getTemperatureWithY16(uint16_t y16)
{
    // The three -1 values and kNoTemperature take the places of caller settings;
    // resolveEnvironment receives them together with the file's own measure part.
    Lock lock(libraryMutex());
    return valueTemperature(y16, -1.0f, -1.0f, -1, kNoTemperature);
}

float getAdvancedTemperatureWithY16(uint16_t y16, float emissivity, float distance, int humidity,
                                    float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return valueTemperature(y16, emissivity, distance, humidity, reflectedTemperature);
}

float getPointTemperature(int x, int y)
{
    Lock lock(libraryMutex());
    return pointTemperature(x, y, -1.0f, -1.0f, -1, kNoTemperature);
}

float getAdvancedPointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                  float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return pointTemperature(x, y, emissivity, distance, humidity, reflectedTemperature);
}

int getImageTemperature(float* out)
{
    Lock lock(libraryMutex());
    return imageTemperature(out, -1.0f, -1.0f, -1, kNoTemperature);
}

int getAdvancedImageTemperature(float* out, float emissivity, float distance, int humidity,
                                float reflectedTemperature)
{
    Lock lock(libraryMutex());
    return imageTemperature(out, emissivity, distance, humidity, reflectedTemperature);
}

// Needs only the parameter block, not a started measurement. The value is corrected in place, and
// a null pointer gives -1.
int HumanTempCorrection(float* temperature)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    if (!file || !file->sections || !file->sections->block || !temperature)
        return -1;
    *temperature = correctHumanTemperature(file->sections->block->measure(), *temperature);
    return 1;
}

// Returns 0 only for a file that is not radiometric. A radiometric file that is not measuring
// gives -1 here, whereas imageTemperature answers 0 in that case.
int imageMapping(uint8_t* out, float* maxTemperature, float* minTemperature, bool autoRange)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    if (!file)
        return -1;
    if (file->kind != kRadiometricImage)
        return 0;
    if (!measuring(file) || !file->mappingHistogram || !out || !maxTemperature || !minTemperature)
        return -1;
    uint32_t curveCount = 0;
    if (!file->sections->curve(curveCount))
        return -1;
    const FrameView frame = frameOf(*file);
    // mapFrame receives width and height but no pixel count, so an incomplete frame has to be
    // turned away before the call.
    if (!frame.complete())
        return -1;
    const std::string model = deviceTypeText(file->sections->block->image(), kDeviceTypeSize);
    mapFrame(fileMappingKind(model), *file->measure, *file->mappingHistogram, file->sections->block->measure(),
             frame.y16, frame.width, frame.height, out, maxTemperature, minTemperature, autoRange);
    return 1;
}

int resizeMultiple(uint8_t* out, const uint8_t* in, int width, int height)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    if (!file)
        return -1;
    if (file->kind != kRadiometricImage || !file->sections)
        return 0;
    // The pixels come entirely from the caller, yet a started measurement is still required.
    if (!file->measure || !out || !in || width < 1 || height < 1)
        return -1;
    enlargeTwice(in, width, height, out);
    return 1;
}

} // extern "C"
