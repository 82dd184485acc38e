/*
 * Loads a JPEG into a FileContext and writes it back with changed sections or EXIF data. load()
 * checks the file head, parses the tags and collects the later segment groups in a
 * RadiometricSections container; it returns the image kind or a negative code. Both save methods
 * rebuild the output from the bytes kept by load() and write it to the kept path. The open context
 * and the mutex are function-local statics, shared by the exported functions.
 */
#include "file_context.h"

#include "file_io.h"
#include "jpeg_reader.h"
#include "jpeg_writer.h"
#include "measurement.h"

#include "base_measure.h"
#include "range_mapping.h"

#include <algorithm>

namespace qfa {

namespace {

constexpr size_t kExifSegmentAt = 2;
// Counts the 2-byte start marker, the segment's marker and length (4 bytes) and the 6-byte Exif
// identifier.
constexpr size_t kTiffAt = 12;

} // namespace

// Being recursive, it can be locked again by the thread that already holds it.
std::recursive_mutex& libraryMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

std::unique_ptr<FileContext>& openFileContext()
{
    static std::unique_ptr<FileContext> context;
    return context;
}

FileContext::FileContext() = default;
FileContext::~FileContext() = default;

int FileContext::load(const std::string& filePath)
{
    Bytes data;
    switch (readWholeFile(filePath, data)) {
    case ReadStatus::Ok:
        break;
    case ReadStatus::Empty:
        return -2;
    case ReadStatus::CannotOpen:
    case ReadStatus::TooLarge:
        return -1;
    }
    if (data.size() < 2 || data[0] != 0xFF || data[1] != 0xD8)
        return -3;
    if (!hasExifHead(data))
        return -4;

    const size_t exifLength = be16(data.data() + 4);
    // The length field counts itself but not the 4 bytes before it. A length of 100 puts the end
    // at 104, leaving 92 bytes of TIFF data from offset 12, or fewer if the file ends sooner.
    const size_t tiffEnd = std::min(exifLength + 4, data.size());
    ExifTagList parsed =
        parseExifTags(data.data() + kTiffAt, tiffEnd > kTiffAt ? tiffEnd - kTiffAt : 0);
    if (!hasRadiometricMarker(parsed))
        return -5;

    std::vector<SegmentGroup> groups = readSegmentGroups(data, exifLength + 4);
    bool radiometric = false;
    for (const SegmentGroup& g : groups)
        radiometric = radiometric || g.marker == kParamMarker;

    std::unique_ptr<RadiometricSections> container;
    // Without a parameter group the container exists from the start, so every group is read.
    // Otherwise it is created at the first parameter group, and groups before that are skipped.
    if (!radiometric)
        container = std::make_unique<RadiometricSections>();
    for (const SegmentGroup& g : groups) {
        if (g.marker == kParamMarker) {
            // A later parameter group leaves the first block and its sections.
            if (container)
                continue;
            container = std::make_unique<RadiometricSections>();
            container->block = std::make_unique<ParamBlock>(readParamBlock());
            readParamSection(g.data.data(), g.data.size(), *container->block);
        } else if (container) {
            container->readSection(g.marker, g.data.data(), g.data.size());
        }
    }

    // Members change only from here on, so a load that returned an error code leaves the context
    // as it was.
    kind = radiometric ? kRadiometricImage : kNormalImage;
    tags = std::move(parsed);
    path = filePath;
    bytes = std::move(data);
    sections = std::move(container);
    return kind;
}

void FileContext::exifInfo(FileExifInfo& info) { fillExifInfo(tags, info, gpsVersion); }

void FileContext::setParamBlock(const ParamBlock& block, BlockSource source)
{
    if (!sections)
        sections = std::make_unique<RadiometricSections>();
    if (!sections->block)
        sections->block = std::make_unique<ParamBlock>(block);
    else
        mergeParamBlock(*sections->block, block, source);
    // A running measurement gets the merged values at once, without a new startMeasure.
    if (measure)
        setMeasurePart(*measure, sections->block->measure());
}

int FileContext::saveSections(const SaveExifInfo* exif)
{
    if (kind < 1)
        return -1;
    // A loaded normal image has a container too, just without a block, so it passes this test.
    if (!sections)
        return -2;
    Bytes exifSegment;
    if (exif) {
        if (!buildExifSegment(*exif, exifSegment))
            return kSaveNotWritten;
    } else {
        exifSegment = leadingSegment(bytes);
    }
    const Bytes out = assembleWithSections(bytes, exifSegment, *sections);
    return replaceFile(path, out, 4) ? 1 : kSaveNotWritten;
}

int FileContext::saveExif(const SaveExifInfo& exif)
{
    Bytes out;
    if (!buildExifSegment(exif, out))
        return -1;
    // Finds where the old leading segment ends: if it has 102 bytes, copying resumes at 104. The
    // min below keeps the start of the copy inside the file.
    const size_t after = kExifSegmentAt + leadingSegment(bytes).size();
    out.insert(out.begin(), {0xFF, 0xD8});
    out.insert(out.end(), bytes.begin() + std::ptrdiff_t(std::min(after, bytes.size())), bytes.end());
    return replaceFile(path, out) ? 1 : -1;
}

int openContext(const char* path, FileContext& context)
{
    if (!hasExtension(path, "jpg"))
        return 0;
    return context.load(path);
}

} // namespace qfa
