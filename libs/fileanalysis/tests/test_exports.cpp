// The library exports every function of its interface and loads without QivraThermometry.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace {

// Names are looked up exactly as spelled here, so each function needs C linkage; a mangled C++
// name would not be found. A new export needs a line here and a higher count in the test.
const char* const kExports[] = {
    "DisposeAllMultiRealTimeMeasure", "HumanTempCorrection", "closeFile", "closeFileAndSaveExifInfo",
    "closeFileAndSaveMeasureParams", "closeFileAndSaveMeasureParamsWithExifInfo", "closeRecord",
    "createFileParamInfo", "getAdvancedImageTemperature", "getAdvancedPointTemperature",
    "getAdvancedRealTimeImageTemperature", "getAdvancedRealTimeMaxY16Value", "getAdvancedRealTimeMinY16Value",
    "getAdvancedRealTimePointTemperature", "getAdvancedRealTimeTemperatureWithY16",
    "getAdvancedRecordCurrFrameImageTemperature", "getAdvancedRecordCurrFramePointTemperature",
    "getAdvancedRecordCurrFrameTemperatureWithY16", "getAdvancedTemperatureWithY16", "getFileAnalysersInfo",
    "getFileAudioInfo", "getFileCurveInfo", "getFileCustomInfo", "getFileDoodlesInfo", "getFileExifInfo",
    "getFileImageParamInfo", "getFileMeasureParamInfo", "getFileParamInfo", "getFileVLMarksInfo",
    "getFileY16Info", "getImageTemperature", "getMultiAdvancedRealTimeImageTemperature",
    "getMultiAdvancedRealTimeMaxY16Value", "getMultiAdvancedRealTimeMinY16Value",
    "getMultiAdvancedRealTimePointTemperature", "getMultiAdvancedRealTimeTemperatureWithY16",
    "getMultiRealTimeImageMapping", "getMultiRealTimeImageTemperature", "getMultiRealTimeMaxY16Value",
    "getMultiRealTimeMinY16Value", "getMultiRealTimePointTemperature",
    "getMultiRealTimePointTemperatureWithoutCorrection", "getMultiRealTimeTemperatureWithY16",
    "getPointTemperature", "getRealTimeImageMapping", "getRealTimeImageTemperature", "getRealTimeMaxY16Value",
    "getRealTimeMinY16Value", "getRealTimePointTemperature", "getRealTimePointTemperatureWithoutCorrection",
    "getRealTimeTemperatureWithY16", "getRecordCurrFrameAnalysersData", "getRecordCurrFrameCurveData",
    "getRecordCurrFrameGPSData", "getRecordCurrFrameImageTemperature", "getRecordCurrFrameJPGData",
    "getRecordCurrFrameOtherParamData", "getRecordCurrFrameParamData", "getRecordCurrFramePointTemperature",
    "getRecordCurrFrameTemperatureWithY16", "getRecordCurrFrameY16Data", "getRecordCurrFrameY8Data",
    "getRecordHeaderInfo", "getTemperatureWithY16", "imageMapping", "openFile", "openRecord", "recordOneFrame",
    "refreshMultiRealTimeMeasureParam", "refreshRealTimeMeasureParam", "resizeMultiple",
    "saveFileWithExifAndMeasureInfo", "saveFileWithExifInfo", "saveToAnotherFile", "setFileAnalysersInfo",
    "setFileAudioInfo", "setFileCurveInfo", "setFileCustomInfo", "setFileDoodlesInfo", "setFileParamInfo",
    "setFileVLMarksInfo", "setFileY16Info", "setRecordIndex", "startMeasure", "startMultiRealTimeMeasure",
    "startRealTimeMeasure", "startRecord", "stopMeasure", "stopMultiRealTimeMeasure", "stopRealTimeMeasure",
    "stopRecord",
};

// Lists the path of each object loaded in the process at the time of the call. The lambda captures
// nothing, because it must convert to a plain C callback, so the vector travels through the void
// pointer.
std::vector<std::string> loadedObjects()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            // A null name becomes an empty string, as std::string cannot be built from null. The
            // main program usually reports an empty name too.
            static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name ? info->dlpi_name : "");
            return 0;
        },
        &names);
    return names;
}

} // namespace

// Loads the built library at run time, then checks three things on the open handle: the listed
// names resolve, some internal names do not, and no thermometry library has come in with it.
TEST(Exports, EveryFunctionOfTheInterfaceAndNoThermometryLibrary)
{
    // Guards the list itself: a forgotten comma would join two neighbouring names into one literal
    // and leave 90 entries.
    EXPECT_EQ(sizeof kExports / sizeof kExports[0], 91u);
    // RTLD_NOW resolves all undefined functions during loading, so a missing dependency fails here
    // with a message instead of at some later call. RTLD_LOCAL keeps the library's symbols out of
    // the global scope.
    void* library = dlopen(QFILEANALYSIS_PATH, RTLD_NOW | RTLD_LOCAL);
    // Must stop the test, because glibc treats a null handle as RTLD_DEFAULT and the lookups would
    // then search the whole process.
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name : kExports)
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    // Nothing of the converter build leaks out.
    for (const char* hidden : {"_ZN11baseMeasure9setCurveEPKsi", "createMeasure", "mapY16MeanCentred"})
        EXPECT_EQ(dlsym(library, hidden), nullptr) << hidden;
    // Has to run before dlclose, while the library's dependencies are still mapped. The walk
    // covers the whole process, so the test program must not link these libraries either. Matching
    // a substring ignores the folder and any version suffix, so a path ending in libtcore.so.1 is
    // caught as well.
    for (const std::string& object : loadedObjects()) {
        EXPECT_EQ(object.find("libQivraThermometry"), std::string::npos) << object;
        EXPECT_EQ(object.find("libtcore"), std::string::npos) << object;
    }
    dlclose(library);
}
