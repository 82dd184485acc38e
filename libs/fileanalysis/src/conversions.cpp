/*
 * Rewrites a JPEG on disk with a new Exif segment and, where measurement data is given, turns the
 * result into a radiometric file. The larger operations work in two passes: convertWithExif
 * replaces the file at the path, then that file is opened as a FileContext, given its parameter
 * block and sections, and saved. The order matters because the sections are set on a context
 * opened from the converted file.
 */
#include "conversions.h"

#include "file_context.h"
#include "file_io.h"
#include "jpeg_writer.h"

#include <cstring>

namespace qfa {

namespace {

constexpr size_t kImageRecordSize = 1500;
constexpr size_t kMeasureRecordSize = 524;

// The end marker must be the last two bytes, so a JPEG followed by even one more byte is refused.
bool isCompleteJpeg(const Bytes& bytes)
{
    const size_t n = bytes.size();
    return n > 4 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[n - 2] == 0xFF &&
           bytes[n - 1] == 0xD9;
}

// A null audio or custom pointer passes when its size is 0. The check runs before
// convertToRadiometric touches the file, so refused data leaves the file as it was.
bool validData(const RadiometricData& d)
{
    return (d.audio || d.audioSize == 0) && (d.custom || d.customSize == 0) &&
           RadiometricSections::validMarks(d.marks, d.markCount) &&
           RadiometricSections::validAnalysers(d.analysers, d.analyserCount) &&
           RadiometricSections::validDoodles(d.doodles, d.doodleCount);
}

// Preset of a copy: a tag the source lacks is written with these values.
FileExifInfo copyPreset()
{
    FileExifInfo info{};
    info.orientation = 0;
    info.xResolution = 72;
    info.yResolution = 72;
    info.resolutionUnit = 2;
    // A negative reference makes buildExifSegment leave out both altitude tags.
    info.altitudeRef = -1;
    info.altitude = 0.0;
    return info;
}

} // namespace

int convertWithExif(const char* path, const SaveExifInfo* exif)
{
    if (!hasExtension(path, "jpg"))
        return 0;
    if (!exif)
        return -1;
    Bytes bytes;
    switch (readWholeFile(path, bytes)) {
    case ReadStatus::Ok:
        break;
    case ReadStatus::Empty:
        return -2;
    case ReadStatus::CannotOpen:
    case ReadStatus::TooLarge:
        return -1;
    }
    if (!isCompleteJpeg(bytes))
        return -3;
    Bytes segment;
    // Built before the write, so a segment too long for its 16-bit length field ends here with the
    // file unchanged.
    if (!buildExifSegment(*exif, segment))
        return -1;
    return replaceFile(path, assembleWithExif(bytes, segment)) ? 1 : -1;
}

// Neither pointer is checked here; a caller has to refuse null first, as convertToRadiometric
// does.
ParamBlock blockFromParts(const uint8_t* imageParam, const uint8_t* measureParam)
{
    ParamBlock block = newParamBlock();
    std::memcpy(block.image(), imageParam, kImageRecordSize);
    std::memcpy(block.measure(), measureParam, kMeasureRecordSize);
    return block;
}

int convertToRadiometric(const char* path, const SaveExifInfo* exif, const RadiometricData& d)
{
    if (!hasExtension(path, "jpg"))
        return 0;
    if (!d.curve || d.curveCount == 0 || !d.y16 || d.y16Count == 0 || !validData(d))
        return -1;
    if (!d.imageParam || !d.measureParam)
        return 0;

    int result = convertWithExif(path, exif);
    if (result != 1)
        return result;
    FileContext context;
    result = openContext(path, context);
    if (result <= 0)
        return result;
    if (!context.sections)
        return 0;
    context.setParamBlock(blockFromParts(d.imageParam, d.measureParam), BlockSource::ImageAndMeasure);
    RadiometricSections& s = *context.sections;
    s.setY16(d.y16, d.y16Count);
    s.setCurve(d.curve, d.curveCount);
    s.setAudio(d.audio, d.audioSize);
    s.setMarks(d.marks, d.markCount);
    s.setAnalysers(d.analysers, d.analyserCount);
    s.setDoodles(d.doodles, d.doodleCount);
    s.setCustom(d.custom, d.customSize);
    if (context.saveSections(nullptr) != 1)
        return -1;
    // Success returns the positive result of openContext, not a fixed 1.
    return result;
}

int copyToAnotherFile(FileContext& source, const char* path)
{
    {
        // The inner scope destroys this probing context before the file is rewritten below.
        FileContext target;
        const int opened = openContext(path, target);
        if (opened == kNormalImage || opened == kRadiometricImage)
            return -1;
    }

    FileExifInfo info = copyPreset();
    source.exifInfo(info);
    // The texts in `exif` are borrowed pointers taken over from `info`, not copies.
    const SaveExifInfo exif = saveInfoFromExif(info);
    if (convertWithExif(path, &exif) != 1)
        return -2;

    if (source.kind == kRadiometricImage && source.sections) {
        FileContext target;
        if (openContext(path, target) <= 0 || !target.sections)
            return -2;
        RadiometricSections& from = *source.sections;
        RadiometricSections& to = *target.sections;
        if (from.block)
            target.setParamBlock(*from.block, BlockSource::Whole);
        uint32_t n = 0;
        // `n` is shared by all the sections: a getter sets it, and the setter after it must use it
        // before the next getter overwrites it.
        uint16_t* values = from.curve(n);
        to.setCurve(values, n);
        values = from.y16(n);
        to.setY16(values, n);
        if (FileVLMark* marks = from.marks(n))
            to.setMarks(marks, n);
        if (uint8_t* audio = from.audio(n))
            to.setAudio(audio, n);
        if (FileAnalyser* analysers = from.analysers(n))
            to.setAnalysers(analysers, n);
        if (FileDoodle* doodles = from.doodles(n))
            to.setDoodles(doodles, n);
        if (target.saveSections(nullptr) != 1)
            return -2;
    }
    return 1;
}

} // namespace qfa
