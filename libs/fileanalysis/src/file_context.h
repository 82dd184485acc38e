// An opened radiometric JPEG: its bytes, Exif tags and sections.
#pragma once

#include "QFileAnalysis.h"
#include "exif.h"
#include "sections.h"

#include <memory>
#include <mutex>
#include <string>

class baseMeasure;
struct RangeHistogram;

namespace qfa {

// Kinds of an opened file.
constexpr int kNormalImage = 1;
constexpr int kRadiometricImage = 2;

// Save results besides 1, -1 and -2: the file could not be written.
constexpr int kSaveNotWritten = -3;

// Guards the process-wide contexts; taken by every export.
std::recursive_mutex& libraryMutex();

class FileContext {
public:
    FileContext();
    ~FileContext();
    FileContext(const FileContext&) = delete;
    FileContext& operator=(const FileContext&) = delete;

    int kind = 0;
    ExifTagList tags;
    std::string path;
    Bytes bytes;
    std::unique_ptr<RadiometricSections> sections;
    char gpsVersion[8] = {};
    // Created by startMeasure: the measure object and the mapping workspace.
    std::unique_ptr<baseMeasure> measure;
    std::unique_ptr<RangeHistogram> mappingHistogram;

    // Reads and parses `path` (no extension test): 2, 1 or -1 .. -5.
    int load(const std::string& filePath);

    // Fills the fields of the Exif tags present.
    void exifInfo(FileExifInfo& info);

    // Sets a parameter block, creating the section container when missing; a measure object
    // gets the new measure part.
    void setParamBlock(const ParamBlock& block, BlockSource source);

    // Rewrites the file with its sections and the given or the original Exif
    // segment: 1, -1 kind below 1, -2 no section container, -3 not written.
    int saveSections(const SaveExifInfo* exif);

    // Rewrites the file with a rebuilt Exif segment, keeping every byte after
    // the original Exif segment: 1, or -1 when it cannot be written.
    int saveExif(const SaveExifInfo& exif);
};

// Extension test ("jpg") and load: the codes of openFile.
int openContext(const char* path, FileContext& context);

// The process-wide open file (null when none).
std::unique_ptr<FileContext>& openFileContext();

} // namespace qfa
