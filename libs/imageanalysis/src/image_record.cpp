/*
 * Reads an image file into one parameter block, owns that block's heap buffers and writes the
 * image back. open and openContent store the path and pass the bytes to the subclass's
 * readContent; save and saveAs meet in write, which gets a leading picture, has buildFile make the
 * whole content and then replaces the target. Buffers come from allocate and go back through
 * std::free, so a pointer placed in a block must suit std::free. A pointer and its count change
 * together, which lets release run on a new, filled or already released block.
 */
#include "image_record.h"

#include "image_file_bytes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ia {

// A request for 0 bytes becomes 1, so a null result means failure and not an empty request.
void* allocate(size_t bytes) { return std::calloc(bytes ? bytes : 1, 1); }

void* duplicate(const void* data, size_t bytes)
{
    void* p = allocate(bytes);
    if (p && bytes)
        std::memcpy(p, data, bytes);
    return p;
}

// Meant for a block that owns nothing, since the memset overwrites pointers without freeing them.
// It also leaves pointers null and counts 0, the state that the free and copy functions rely on.
void setDefaults(InfraredImageParam& p)
{
    std::memset(&p, 0, sizeof p);
    p.attribute.year = 2000;
    p.attribute.month = p.attribute.day = p.attribute.hour = p.attribute.minute = p.attribute.second = 1;
    p.attribute.headerWord = 256;
    p.palette.paletteIndex = p.palette.paletteIndexBase = 2;
    p.palette.h = p.palette.b = p.palette.s = p.palette.reserved = -1;
    p.iso.color = p.iso.otherColor = 0xFFFFFFFFu;
    p.measure.atmosphericTransmittance = p.measure.opticalTransmittance = -1;
    ImageExtraParam& e = p.extra;
    e.word4 = e.word8 = e.currentShutterTemp = e.word44 = -1;
    e.realTimeShutterTemp = e.realTimeFocusTemp = 2300;
    e.word64 = -2;
    e.initHighLensCorrK = -200.0f;
    e.initLowLensCorrK = -850.0f;
    e.highLensCorrK = 85000.0f;
    e.lowLensCorrK = 20000.0f;
    e.transmittance = 100;
}

// param_ has no initializer of its own, so setDefaults must run before anything can free or
// replace a buffer in it.
IRImageBase::IRImageBase(ImageKind kind) : kind_(kind) { setDefaults(param_); }

IRImageBase::~IRImageBase()
{
    if (closeThermometry_)
        CloseThermometry(thermometry_);
    release();
}

// The records are packed: their fields are reached through the record, never through a
// reference or pointer of their own.
#define IA_FREE(record, data, count)                                                                               \
    do {                                                                                                           \
        if ((record).data && (record).count >= 1)                                                                  \
            std::free((record).data);                                                                              \
        (record).data = nullptr;                                                                                   \
        (record).count = 0;                                                                                        \
    } while (false)

void freeBuffer(ImageByteBuffer& b) { IA_FREE(b, data, length); }
void freeBuffer(ImageShortBuffer& b) { IA_FREE(b, data, count); }
void freeBuffer(ImageFloatBuffer& b) { IA_FREE(b, data, count); }

// Frees the old buffer before looking at the input, so null data, length 0 or a length beyond 32
// bits leaves it empty, whereas copyBuffer keeps the old bytes for an empty source. For the same
// reason data must not point into the buffer being replaced.
void setBytes(ImageByteBuffer& into, const void* data, size_t length)
{
    freeBuffer(into);
    if (!data || length < 1 || length > UINT32_MAX)
        return;
    into.data = static_cast<unsigned char*>(duplicate(data, length));
    into.length = into.data ? uint32_t(length) : 0;
}

// count is in 16-bit elements; the limit of 2147483647 keeps the byte size within 32 bits, and a
// larger count leaves the buffer empty.
void setShorts(ImageShortBuffer& into, const void* data, size_t count)
{
    freeBuffer(into);
    if (!data || count < 1 || count > UINT32_MAX / 2)
        return;
    into.data = static_cast<unsigned short*>(duplicate(data, count * 2));
    into.count = into.data ? uint32_t(count) : 0;
}

void copyBuffer(ImageByteBuffer& into, const ImageByteBuffer& from)
{
    if (from.data && from.length >= 1)
        setBytes(into, from.data, from.length);
}

void copyBuffer(ImageShortBuffer& into, const ImageShortBuffer& from)
{
    if (from.data && from.count >= 1)
        setShorts(into, from.data, from.count);
}

// The count is checked before the free, so a source of more than 1073741823 floats leaves the old
// buffer in place.
void copyBuffer(ImageFloatBuffer& into, const ImageFloatBuffer& from)
{
    if (!from.data || from.count < 1 || from.count > UINT32_MAX / 4)
        return;
    freeBuffer(into);
    into.data = static_cast<float*>(duplicate(from.data, size_t(from.count) * 4));
    into.count = into.data ? from.count : 0;
}

// Frees every item's own buffer, then the item array.
template <typename Array, typename FreeItem>
void freeItems(Array& a, FreeItem freeItem)
{
    if (a.items) {
        for (uint32_t i = 0; i < a.count; ++i)
            freeItem(a.items[i]);
        std::free(a.items);
    }
    a.items = nullptr;
    a.count = 0;
}

void freeAnalysers(ImageAnalyserArray& a)
{
    freeItems(a, [](auto& item) { IA_FREE(item, points, pointCount); });
}

void freeDoodles(ImageDoodleArray& a)
{
    freeItems(a, [](auto& item) { IA_FREE(item, points, pointCount); });
}

void freeVLMarks(ImageVLMarkArray& a)
{
    freeItems(a, [](auto& item) { IA_FREE(item, data, length); });
}

namespace {

// Copies an element's points into the element, which holds the source's pointer and count.
template <typename Element>
void copyPoints(Element& e)
{
    // The element was copied bitwise, so points still belongs to the source. Clearing both fields
    // first means that an early return or a failed allocation leaves an element without points,
    // not one that would later free the source's memory.
    const ImagePoint* points = e.points;
    const uint32_t count = e.pointCount;
    e.points = nullptr;
    e.pointCount = 0;
    if (!points || count < 1 || count > UINT32_MAX / sizeof(ImagePoint))
        return;
    e.points = static_cast<ImagePoint*>(duplicate(points, size_t(count) * sizeof(ImagePoint)));
    e.pointCount = e.points ? count : 0;
}

} // namespace

namespace {

// The array rule: the old array and its elements' buffers go, each element is copied
// whole, then its own buffer is deep-copied by copyOwn.
template <typename Array, typename Element, typename Free, typename CopyOwn>
void copyArray(Array& into, const Element* items, uint32_t count, Free freeArray, CopyOwn copyOwn)
{
    // An empty source keeps the old array. Past this check the old one is gone, even if the
    // allocation fails, so items must not come from the array being replaced.
    if (!items || count < 1)
        return;
    freeArray(into);
    into.items = static_cast<Element*>(allocate(size_t(count) * sizeof(Element)));
    if (!into.items)
        return;
    into.count = count;
    for (uint32_t i = 0; i < count; ++i) {
        into.items[i] = items[i];
        copyOwn(into.items[i]);
    }
}

// Detaches the mark from the source as copyPoints does; no upper limit is needed because the
// 32-bit length is already a byte count.
void copyMarkData(ImageVLMark& mark)
{
    const unsigned char* data = mark.data;
    const uint32_t length = mark.length;
    mark.data = nullptr;
    mark.length = 0;
    if (data && length >= 1) {
        mark.data = static_cast<unsigned char*>(duplicate(data, length));
        mark.length = mark.data ? length : 0;
    }
}

} // namespace

void copyAnalysers(ImageAnalyserArray& into, const ImageAnalyser* items, uint32_t count)
{
    copyArray(into, items, count, freeAnalysers, copyPoints<ImageAnalyser>);
}

void copyDoodles(ImageDoodleArray& into, const ImageDoodle* items, uint32_t count)
{
    copyArray(into, items, count, freeDoodles, copyPoints<ImageDoodle>);
}

void copyVLMarks(ImageVLMarkArray& into, const ImageVLMark* items, uint32_t count)
{
    copyArray(into, items, count, freeVLMarks, copyMarkData);
}

namespace {

// Replaces a blob only when the source has one: a scene carrying just blob1 leaves the target's
// blob0 and blob2 as they were. A failed copy leaves null and length 0.
#define IA_COPY_BLOB(into, from, blob, length)                                                                     \
    do {                                                                                                           \
        if ((from).blob && (from).length >= 1) {                                                                   \
            IA_FREE(into, blob, length);                                                                           \
            (into).blob = static_cast<unsigned char*>(duplicate((from).blob, size_t((from).length)));              \
            (into).length = (into).blob ? (from).length : 0;                                                       \
        }                                                                                                          \
    } while (false)

} // namespace

void copyScene(TcoreSceneData& into, const TcoreSceneData& from)
{
    IA_COPY_BLOB(into, from, blob0, blob0Length);
    IA_COPY_BLOB(into, from, blob1, blob1Length);
    IA_COPY_BLOB(into, from, blob2, blob2Length);
}

// Each free also nulls the pointer and zeroes the count, so the block can be filled again and the
// destructor may follow an earlier release.
void IRImageBase::release()
{
    InfraredImageParam& p = param_;
    freeBuffer(p.note.textNote);
    freeBuffer(p.note.audioNote);
    freeBuffer(p.note.customData);
    freeBuffer(p.visible.picture);
    freeBuffer(p.measureData.curve);
    freeBuffer(p.measureData.y16Head);
    freeBuffer(p.measureData.y16);
    freeBuffer(p.measureData.temperatures);
    freeBuffer(p.measureData.tcoreConfig);
    freeAnalysers(p.analysers);
    freeDoodles(p.doodles);
    freeVLMarks(p.vlMarks);
    IA_FREE(p.tcoreScene, blob0, blob0Length);
    IA_FREE(p.tcoreScene, blob1, blob1Length);
    IA_FREE(p.tcoreScene, blob2, blob2Length);
}

std::string fieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// In a field of 8 bytes, "abc" writes 3 bytes and a NUL at index 3, leaving 4 to 7 alone. A text
// of 8 or more fills the field without a NUL, so it has to be read back with a bound, as fieldText
// does.
void putFieldText(char* field, size_t size, const std::string& text)
{
    std::memcpy(field, text.data(), std::min(size, text.size()));
    if (text.size() < size)
        field[text.size()] = '\0';
}

int readImageFile(const std::string& path, std::vector<uint8_t>& content)
{
    // Opened here just to tell a file that cannot be opened from one that fails while being read;
    // readWholeFile is given the path, not this handle.
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::printf("Open file failed!\n");
        return ErrorOpen;
    }
    std::fclose(f);
    if (!irimage::readWholeFile(path, content)) {
        std::printf("File read failed!\n");
        return ErrorRead;
    }
    if (content.empty()) {
        std::printf("File is empty!\n");
        return ErrorEmpty;
    }
    return OpenOk;
}

void parseCaptureTime(ImageAttributeParam& a, const std::string& text)
{
    // Cut at the first NUL, so a NUL-padded text is measured without its padding.
    const std::string t = text.substr(0, strnlen(text.c_str(), text.size()));
    if (t.size() != 14)
        return;
    // "20240305142530" gives 2024, 3, 5, 14, 25 and 30. Ranges are not checked, and a part that
    // does not start with a number becomes 0.
    a.year = std::atoi(t.substr(0, 4).c_str());
    a.month = std::atoi(t.substr(4, 2).c_str());
    a.day = std::atoi(t.substr(6, 2).c_str());
    a.hour = std::atoi(t.substr(8, 2).c_str());
    a.minute = std::atoi(t.substr(10, 2).c_str());
    a.second = std::atoi(t.substr(12, 2).c_str());
}

int IRImageBase::open(const std::string& path)
{
    // Set before reading, so a failed open still leaves the new path in the image.
    path_ = path;
    std::vector<uint8_t> content;
    if (const int error = readImageFile(path, content))
        return error;
    return readContent(content);
}

int IRImageBase::openContent(const std::string& path, const std::vector<uint8_t>& content)
{
    path_ = path;
    return readContent(content);
}

int IRImageBase::save(const char* leadPath, bool takeLead) { return write(leadPath, takeLead, path_); }

int IRImageBase::saveAs(const char* leadPath, bool takeLead, const std::string& destPath)
{
    return write(leadPath, takeLead, destPath);
}

int IRImageBase::write(const char* leadPath, bool takeLead, const std::string& target)
{
    if (target.empty())
        return -1;
    std::vector<uint8_t> picture;
    if (takeLead) {
        if (!leadPath || !irimage::readWholeFile(leadPath, picture))
            return -1;
    } else if (!ownLeadingPicture(picture)) {
        return -1;
    }
    if (picture.empty())
        return -1;
    // The picture is fully in memory before the target is written, because the target can be the
    // very file it was read from.
    const std::vector<uint8_t> content = buildFile(picture);
    if (content.empty() || !irimage::writeFileAtomically(target, content))
        return -1;
    // The lead file goes only once the new file is in place, and never when it is the target.
    if (takeLead && target != leadPath)
        std::remove(leadPath);
    return 0;
}

} // namespace ia
