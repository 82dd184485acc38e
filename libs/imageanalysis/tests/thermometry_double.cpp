/*
 * Answers thermometry calls with simple arithmetic on the arguments and notes them in one record
 * that tests read through thermometryCalls(). Plain and advanced readings use different formulas,
 * so a result shows which was called: point (3, 4) gives 7 or 12, raw value 300 gives 30 or 3. The
 * record is a single static object that nothing here resets, so counts carry over between tests in
 * one process.
 */
#include "thermometry_double.h"

ThermometryCalls& thermometryCalls()
{
    static ThermometryCalls calls;
    return calls;
}

namespace {

int mapped(const char* name, bool autoRange)
{
    thermometryCalls().lastMapping = name;
    thermometryCalls().lastAutoRange = autoRange;
    return 1;
}

} // namespace

ThermometryHandle OpenThermometry(const char* model, ImageFormat format)
{
    ThermometryCalls& c = thermometryCalls();
    ++c.opens;
    // A null model is stored as an empty string, since std::string must not be assigned a null
    // pointer.
    c.lastModel = model ? model : "";
    c.lastFormat = format;
    // The count is already raised here, so the first handle is 1001.
    return 1000 + ThermometryHandle(c.opens);
}

void CloseThermometry(ThermometryHandle) { ++thermometryCalls().closes; }
void SetThermometryInfo(ThermometryHandle, InfraredImageParam*) { ++thermometryCalls().infos; }
float GetTemperatureByPoint(ThermometryHandle, int x, int y) { return float(x + y); }
float GetAdvancedTemperatureByPoint(ThermometryHandle, int x, int y, float, float, int, float)
{
    return float(x * y);
}
float GetTemperatureWithY16Value(ThermometryHandle, short y16) { return y16 / 10.0f; }
float GetAdvancedTemperatureWithY16Value(ThermometryHandle, short y16, float, float, int, float)
{
    return y16 / 100.0f;
}
float GetTemperatureWithTempValue(ThermometryHandle, float temp, float, float, int, float) { return temp + 1.0f; }
int GetTemperatureMatrix(ThermometryHandle, float*) { return 1; }
int GetAdvancedTemperatureMatrix(ThermometryHandle, float*, float, float, int, float) { return 1; }
int ImageMapping(ThermometryHandle, unsigned char*, float*, float*, bool autoRange)
{
    return mapped("ImageMapping", autoRange);
}
int ImageMappingEx(ThermometryHandle, unsigned char*, int contrast, int brightness, float*, float*, bool autoRange)
{
    // The other two mappings leave contrast and brightness as an earlier call set them.
    thermometryCalls().lastContrast = contrast;
    thermometryCalls().lastBrightness = brightness;
    return mapped("ImageMappingEx", autoRange);
}
int ImageMappingByTemp(ThermometryHandle, float*, unsigned char*, float*, float*, bool autoRange)
{
    return mapped("ImageMappingByTemp", autoRange);
}
