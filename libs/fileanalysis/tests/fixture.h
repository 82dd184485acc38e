// Common fixture: a temporary folder, and the library's file closed after
// every test.
#pragma once

#include "QFileAnalysis.h"
#include "jpeg_builder.h"

#include <gtest/gtest.h>

namespace testjpeg {

class FileTest : public ::testing::Test {
protected:
    void TearDown() override { closeFile(); }

    std::string write(const std::string& name, const Bytes& bytes)
    {
        const std::string p = tmp.path(name);
        writeFile(p, bytes);
        return p;
    }

    // Measure part read back as a 32-bit word.
    static int32_t measureWord(size_t offset)
    {
        uint8_t measure[652];
        EXPECT_EQ(getFileMeasureParamInfo(measure), 1);
        return int32_t(readLe32(measure + offset));
    }

    TempDir tmp;
};

// A radiometric file with a short-layout block and a small frame.
inline Bytes simpleRadiometric(const std::string& device = "XYZ", size_t blockSize = 2024)
{
    Bytes app;
    append(app, sectionSegments(0xE2, paramSection(device, blockSize)));
    append(app, sectionSegments(0xE3, u16Section({100, 200, 300, 400})));
    append(app, sectionSegments(0xE4, u16Section({1, 2, 3, 4, 5, 6})));
    return jpegFile(markedExif(), app);
}

} // namespace testjpeg
