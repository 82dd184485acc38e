// The exported file functions. Each takes the library lock and works on the
// process-wide open file.
#include "QFileAnalysis.h"

#include "conversions.h"
#include "file_context.h"
#include "measurement.h"

#include <cstring>

using namespace qfa;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// The context stays owned by the process-wide pointer. Callers hold the library lock while they
// use the result.
FileContext* current() { return openFileContext().get(); }

// Destroys the open context, so no pointer from current() may be used afterwards.
void closeCurrent() { openFileContext().reset(); }

// Sections of the open file for the getters: null when no file is open, the
// kind is below `minKind` or there is no section container.
RadiometricSections* readableSections(int minKind)
{
    FileContext* file = current();
    if (!file || file->kind < minKind || !file->sections)
        return nullptr;
    return file->sections.get();
}

// Shared body of the section getters; `get` returns the data and writes the element count. When
// readableSections finds nothing, the caller's `count` is not written.
template <typename T, typename Get>
T* getSection(uint32_t* count, int minKind, Get get)
{
    RadiometricSections* s = readableSections(minKind);
    if (!s)
        return nullptr;
    uint32_t n = 0;
    T* data = get(*s, n);
    // `count` may be null for callers that need just the pointer.
    if (count)
        *count = n;
    // Handed on without a copy at this point. The export gives up the lock when it returns, so the
    // lock does not cover the caller's later use of the data.
    return data;
}

// Setters: -1 no file, 0 kind below 1, no container or refused data, 1 set.
template <typename Set>
int setSection(Set set)
{
    FileContext* file = current();
    if (!file)
        return -1;
    if (file->kind < 1 || !file->sections)
        return 0;
    // A refusal by the section gives 0, the same result as a file without a container.
    return set(*file->sections) ? 1 : 0;
}

// Starts from a new block, so whatever the record has no field for keeps the value newParamBlock
// gave it. The offsets must match those in recordFromBlock, which reads the same fields back.
ParamBlock blockFromRecord(const FileParamInfo& info)
{
    ParamBlock block = newParamBlock();
    // Field offsets count from the start of the measure part. They jump from 24 to 36, as the
    // record has no fields for the eight bytes between.
    uint8_t* m = block.measure();
    setLe32(m + 0, uint32_t(info.width));
    setLe32(m + 4, uint32_t(info.height));
    setLe32(m + 8, uint32_t(info.emissivity));
    setLe32(m + 12, uint32_t(info.emissivityType));
    setLe32(m + 16, uint32_t(info.humidity));
    setLe32(m + 20, uint32_t(info.distance));
    setLe32(m + 24, uint32_t(info.reflectedTemperature));
    setLe32(m + 36, uint32_t(info.referenceTemperature));
    std::memcpy(block.image(), &info.image, sizeof info.image);
    setLe32(m + 544, uint32_t(info.atmosphericTransmittance));
    setLe32(m + 548, uint32_t(info.opticalTransmittance));
    return block;
}

void recordFromBlock(const ParamBlock& block, FileParamInfo& info)
{
    const uint8_t* m = block.measure();
    info.width = int32_t(le32(m + 0));
    info.height = int32_t(le32(m + 4));
    info.emissivity = int32_t(le32(m + 8));
    info.emissivityType = int32_t(le32(m + 12));
    info.humidity = int32_t(le32(m + 16));
    info.distance = int32_t(le32(m + 20));
    info.reflectedTemperature = int32_t(le32(m + 24));
    info.referenceTemperature = int32_t(le32(m + 36));
    // The image part is copied as raw memory in both directions, so its size and layout must agree
    // with the block's. The integers around it go through le32 instead.
    std::memcpy(&info.image, block.image(), sizeof info.image);
    info.atmosphericTransmittance = int32_t(le32(m + 544));
    info.opticalTransmittance = int32_t(le32(m + 548));
}

} // namespace

extern "C" {

int openFile(const char* path)
{
    Lock lock(libraryMutex());
    // One file can be open at a time; a second open is refused with 0 until the first is closed.
    if (current())
        return 0;
    auto context = std::make_unique<FileContext>();
    const int result = openContext(path, *context);
    // The context becomes the open file only on a positive result. Otherwise the local pointer
    // destroys it and the next openFile starts afresh.
    if (result > 0)
        openFileContext() = std::move(context);
    return result;
}

int closeFile(void)
{
    Lock lock(libraryMutex());
    if (!current())
        return 0;
    closeCurrent();
    return 1;
}

int closeFileAndSaveMeasureParams(void)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    if (!file)
        return 0;
    // The result is taken before the close, because closing destroys the context. The file is
    // closed even when the save fails, so the call cannot be repeated on the same context.
    const int result = file->saveSections(nullptr);
    closeCurrent();
    return result;
}

int closeFileAndSaveMeasureParamsWithExifInfo(const SaveExifInfo* exif)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    if (!file)
        return 0;
    // A null `exif` is passed on as it is and makes this the same call as
    // closeFileAndSaveMeasureParams.
    const int result = file->saveSections(exif);
    closeCurrent();
    return result;
}

int closeFileAndSaveExifInfo(const SaveExifInfo* exif)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    if (!file)
        return 0;
    // Without a record nothing is saved, and the close alone counts as success. Sections are not
    // saved through this function.
    const int result = exif ? file->saveExif(*exif) : 1;
    closeCurrent();
    return result;
}

int saveFileWithExifInfo(const char* path, const SaveExifInfo* exif)
{
    Lock lock(libraryMutex());
    // Works on the file named by `path`; the open file is neither needed nor consulted.
    return convertWithExif(path, exif);
}

int saveFileWithExifAndMeasureInfo(const char* path, const SaveExifInfo* exif,
                                   const uint8_t* imageParam, const uint8_t* measureParam,
                                   const uint16_t* curve, uint32_t curveCount, const uint16_t* y16,
                                   uint32_t y16Count, const FileVLMark* marks, uint32_t markCount,
                                   const uint8_t* audio, uint32_t audioSize,
                                   const FileAnalyser* analysers, uint32_t analyserCount,
                                   const FileDoodle* doodles, uint32_t doodleCount,
                                   const uint8_t* custom, uint32_t customSize)
{
    Lock lock(libraryMutex());
    // Filled by position, so the order must follow the members of RadiometricData. Neighbours such
    // as `imageParam` and `measureParam` share a type, and swapping them would compile without
    // complaint.
    const RadiometricData data{imageParam, measureParam, curve,     curveCount,    y16,
                               y16Count,   marks,        markCount, audio,         audioSize,
                               analysers,  analyserCount, doodles,  doodleCount,   custom,
                               customSize};
    return convertToRadiometric(path, exif, data);
}

int saveToAnotherFile(const char* path)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    // 0 means that no file is open; the other results come from copyToAnotherFile, which reads the
    // open file as its source.
    if (!file)
        return 0;
    return copyToAnotherFile(*file, path);
}

int getFileParamInfo(FileParamInfo* info)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    // Asks for a parameter block but not for a file kind, unlike the getters for the image and
    // measure parts.
    if (!file || !file->sections || !file->sections->block || !info)
        return 0;
    recordFromBlock(*file->sections->block, *info);
    return 1;
}

int setFileParamInfo(const FileParamInfo* info)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    if (!file)
        return -1;
    if (!file->sections || !info)
        return 0;
    // Replaces the whole block with one built from the record, rather than changing the existing
    // block. The source value tells setParamBlock which form the data came in.
    file->setParamBlock(blockFromRecord(*info), BlockSource::FileParamRecord);
    return 1;
}

int createFileParamInfo(const uint8_t* imageParam, const uint8_t* measureParam)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    if (!file)
        return -1;
    // Null parts are refused here because blockFromParts copies from both without a check.
    if (!file->sections || !imageParam || !measureParam)
        return 0;
    file->setParamBlock(blockFromParts(imageParam, measureParam), BlockSource::ImageAndMeasure);
    return 1;
}

int getFileImageParamInfo(uint8_t* imagePart)
{
    Lock lock(libraryMutex());
    RadiometricSections* s = readableSections(kRadiometricImage);
    if (!s || !s->block || !imagePart)
        return 0;
    // The caller's buffer must hold kImagePartSize bytes, as no size is passed in.
    std::memcpy(imagePart, s->block->image(), kImagePartSize);
    return 1;
}

int getFileMeasureParamInfo(uint8_t* measurePart)
{
    Lock lock(libraryMutex());
    RadiometricSections* s = readableSections(kRadiometricImage);
    if (!s || !s->block || !measurePart)
        return 0;
    // As with the image part, the buffer must have room for the full kMeasurePartSize bytes.
    std::memcpy(measurePart, s->block->measure(), kMeasurePartSize);
    return 1;
}

int getFileExifInfo(FileExifInfo* info)
{
    Lock lock(libraryMutex());
    FileContext* file = current();
    // Exif values need neither a section container nor a certain file kind, just an open file.
    if (!file || !info)
        return 0;
    file->exifInfo(*info);
    return 1;
}

uint16_t* getFileY16Info(uint32_t* count)
{
    Lock lock(libraryMutex());
    // The lambda adapts the member function to getSection, which supplies the lock-protected
    // sections and the count.
    return getSection<uint16_t>(count, kRadiometricImage,
                                [](RadiometricSections& s, uint32_t& n) { return s.y16(n); });
}

uint16_t* getFileCurveInfo(uint32_t* count)
{
    Lock lock(libraryMutex());
    return getSection<uint16_t>(count, kRadiometricImage,
                                [](RadiometricSections& s, uint32_t& n) { return s.curve(n); });
}

uint8_t* getFileAudioInfo(uint32_t* bytes)
{
    Lock lock(libraryMutex());
    return getSection<uint8_t>(bytes, kRadiometricImage,
                               [](RadiometricSections& s, uint32_t& n) { return s.audio(n); });
}

FileVLMark* getFileVLMarksInfo(uint32_t* count)
{
    Lock lock(libraryMutex());
    return getSection<FileVLMark>(count, kRadiometricImage,
                                  [](RadiometricSections& s, uint32_t& n) { return s.marks(n); });
}

FileAnalyser* getFileAnalysersInfo(uint32_t* count)
{
    Lock lock(libraryMutex());
    return getSection<FileAnalyser>(
        count, kRadiometricImage, [](RadiometricSections& s, uint32_t& n) { return s.analysers(n); });
}

FileDoodle* getFileDoodlesInfo(uint32_t* count)
{
    Lock lock(libraryMutex());
    return getSection<FileDoodle>(count, kRadiometricImage,
                                  [](RadiometricSections& s, uint32_t& n) { return s.doodles(n); });
}

uint8_t* getFileCustomInfo(uint32_t* bytes)
{
    Lock lock(libraryMutex());
    // The lowest kind accepted is kNormalImage here, where the other section getters ask for
    // kRadiometricImage.
    return getSection<uint8_t>(bytes, kNormalImage,
                               [](RadiometricSections& s, uint32_t& n) { return s.custom(n); });
}

int setFileY16Info(const uint16_t* values, uint32_t count)
{
    Lock lock(libraryMutex());
    return setSection([&](RadiometricSections& s) { return s.setY16(values, count); });
}

int setFileCurveInfo(const uint16_t* values, uint32_t count)
{
    Lock lock(libraryMutex());
    const int result = setSection([&](RadiometricSections& s) { return s.setCurve(values, count); });
    FileContext* file = current();
    // A result of 1 proves that a file is open and has sections, so `file` needs no null test of
    // its own. `measure` can be missing, and then there is nothing to update.
    if (result == 1 && file->measure) {
        uint32_t n = 0;
        // The curve is read back from the section, so the measurement state receives what was
        // stored, with its stored count.
        const uint16_t* curve = file->sections->curve(n);
        setMeasureCurve(*file->measure, curve, n);
    }
    return result;
}

int setFileAudioInfo(const uint8_t* bytes, uint32_t size)
{
    Lock lock(libraryMutex());
    return setSection([&](RadiometricSections& s) { return s.setAudio(bytes, size); });
}

int setFileCustomInfo(const uint8_t* bytes, uint32_t size)
{
    Lock lock(libraryMutex());
    return setSection([&](RadiometricSections& s) { return s.setCustom(bytes, size); });
}

int setFileVLMarksInfo(const FileVLMark* marks, uint32_t count)
{
    Lock lock(libraryMutex());
    // Needs a file of kind 1 or higher, whereas getFileVLMarksInfo reads from kRadiometricImage
    // upwards.
    return setSection([&](RadiometricSections& s) { return s.setMarks(marks, count); });
}

int setFileAnalysersInfo(const FileAnalyser* analysers, uint32_t count)
{
    Lock lock(libraryMutex());
    return setSection([&](RadiometricSections& s) { return s.setAnalysers(analysers, count); });
}

int setFileDoodlesInfo(const FileDoodle* doodles, uint32_t count)
{
    Lock lock(libraryMutex());
    // As with the other setters, the change is made to the open context; writing it to disk is
    // left to the closing functions that save sections.
    return setSection([&](RadiometricSections& s) { return s.setDoodles(doodles, count); });
}

} // extern "C"
