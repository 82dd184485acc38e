// Saves that turn another JPEG into a marked or radiometric file.
#pragma once

#include "QFileAnalysis.h"
#include "param_block.h"

namespace qfa {

class FileContext;

// Gives the JPEG at `path` a rebuilt Exif segment: 1; 0 not ".jpg";
// -1 unreadable or not written; -2 empty; -3 not a complete JPEG.
int convertWithExif(const char* path, const SaveExifInfo* exif);

struct RadiometricData {
    const uint8_t* imageParam;   // 1500 bytes
    const uint8_t* measureParam; // 524 bytes
    const uint16_t* curve;
    uint32_t curveCount;
    const uint16_t* y16;
    uint32_t y16Count;
    const FileVLMark* marks;
    uint32_t markCount;
    const uint8_t* audio;
    uint32_t audioSize;
    const FileAnalyser* analysers;
    uint32_t analyserCount;
    const FileDoodle* doodles;
    uint32_t doodleCount;
    const uint8_t* custom;
    uint32_t customSize;
};

// New block from a 1500-byte image part and a 524-byte measure part.
ParamBlock blockFromParts(const uint8_t* imageParam, const uint8_t* measureParam);

// Turns the JPEG at `path` into a radiometric file with the given data.
int convertToRadiometric(const char* path, const SaveExifInfo* exif, const RadiometricData& data);

// Copies the Exif values and the sections of `source` into the JPEG at `path`:
// 1; -1 `path` already opens as a marked JPEG; -2 `path` could not be written.
int copyToAnotherFile(FileContext& source, const char* path);

} // namespace qfa
