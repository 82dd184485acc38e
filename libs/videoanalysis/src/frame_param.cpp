/*
 * Sets up, deep-copies and frees the parameter groups that travel with a frame. Copies come from
 * the C heap and belong to the caller, who hands them to the matching free function. Throughout, a
 * length or count is non-zero only beside a non-null pointer, so an empty source and a failed
 * allocation both end as an empty buffer. The free functions reset what they release, which makes
 * a second call on the same group harmless.
 */
#include "frame_param.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace va {

// Null stands for null data, a count of zero or less and a failed allocation alike. The caller
// releases the block with std::free.
void* copyBlock(const void* data, int64_t count, size_t size)
{
    if (data == nullptr || count <= 0)
        return nullptr;
    void* copy = std::malloc(size_t(count) * size);
    if (copy != nullptr)
        std::memcpy(copy, data, size_t(count) * size);
    return copy;
}

namespace {

template <typename Buffer>
Buffer copyBuffer(const Buffer& from, size_t size)
{
    Buffer to{};
    // The length is judged as a signed 32-bit number: 0xFFFFFFFF reads as -1 and counts as empty.
    if (from.data != nullptr && int32_t(from.length) > 0) {
        to.data = static_cast<decltype(to.data)>(copyBlock(from.data, int32_t(from.length), size));
        to.length = to.data != nullptr ? from.length : 0;
    }
    return to;
}

// Same as copyBuffer for types that have a count of elements; size is the bytes per element, so 3
// elements of size 2 copy 6 bytes.
template <typename Buffer>
Buffer copyArray(const Buffer& from, size_t size)
{
    Buffer to{};
    if (from.data != nullptr && int32_t(from.count) > 0) {
        to.data = static_cast<decltype(to.data)>(copyBlock(from.data, int32_t(from.count), size));
        to.count = to.data != nullptr ? from.count : 0;
    }
    return to;
}

template <typename Buffer>
void freeBuffer(Buffer& b)
{
    std::free(b.data);
    b = Buffer{};
}

// A copy of a blob, or null; the packed record's fields are passed by value.
unsigned char* copyBlob(const unsigned char* data, int32_t length)
{
    return data != nullptr && length > 0 ? static_cast<unsigned char*>(copyBlock(data, length, 1)) : nullptr;
}

} // namespace

void initAttributeGroup(VideoAttributeParam& a)
{
    // Zeroing comes first, because it would wipe the defaults that follow. They give the time
    // 2000-01-01 01:01:01.
    std::memset(&a, 0, sizeof a);
    a.year = 2000;
    a.month = a.day = a.hour = a.minute = a.second = 1;
    a.headerWord = 256; // the grid file's header word
}

void initExtraGroup(VideoExtraParam& e)
{
    std::memset(&e, 0, sizeof e);
    for (int n : {2, 3, 6, 12})
        extraField(e, n) = -1;
    extraField(e, 8) = 2300;
    extraField(e, 22) = 2300;
    extraField(e, 17) = -2;
    const float floats[4] = {-200.0f, -850.0f, 85000.0f, 20000.0f};
    // Stores the bit patterns of four floats in the integer fields 39 to 42: -200 in 39, -850 in
    // 40, 85000 in 41 and 20000 in 42. They must be read back as bits, not converted from
    // integers.
    std::memcpy(&extraField(e, 39), floats, sizeof floats);
    extraField(e, 70) = 100;
}

// Overwrites buffer pointers without freeing them, so a record that still owns buffers must be
// freed first or they leak.
void initFrameParam(InfraredVideoParam& r)
{
    std::memset(&r, 0, sizeof r);
    initAttributeGroup(r.attribute);
    r.palette.paletteIndex = 2;
    r.palette.paletteIndexBase = 2;
    r.palette.h = r.palette.b = r.palette.s = r.palette.reserved = -1;
    r.iso.color = 0xFFFFFFFFu;
    r.iso.otherColor = 0xFFFFFFFFu;
    r.measure.atmosphericTransmittance = -1;
    r.measure.opticalTransmittance = -1;
    initExtraGroup(r.extra);
}

VideoNoteParam copyNoteGroup(const VideoNoteParam& from)
{
    VideoNoteParam to{};
    to.textNote = copyBuffer(from.textNote, 1);
    to.audioNote = copyBuffer(from.audioNote, 1);
    to.customData = copyBuffer(from.customData, 1);
    return to;
}

// The size argument must match each buffer's element: 2 bytes for y16, the parameter line and the
// curve, 4 for temperatures, 1 for plain bytes.
VideoMeasureData copyMeasureData(const VideoMeasureData& from)
{
    VideoMeasureData to{};
    to.y16 = copyArray(from.y16, 2);
    to.paramLine = copyArray(from.paramLine, 2);
    to.sceneStartIndex = from.sceneStartIndex > 0 ? from.sceneStartIndex : 0;
    to.curve = copyArray(from.curve, 2);
    to.temperatures = copyArray(from.temperatures, 4);
    to.tcoreConfig = copyBuffer(from.tcoreConfig, 1);
    to.blockA = copyBuffer(from.blockA, 1);
    to.blockB = copyBuffer(from.blockB, 1);
    return to;
}

VideoAnalyserArray copyAnalysers(const VideoAnalyserArray& from)
{
    VideoAnalyserArray to{};
    if (from.items == nullptr || int32_t(from.count) <= 0)
        return to;
    to.items = static_cast<ImageAnalyser*>(std::calloc(from.count, sizeof(ImageAnalyser)));
    if (to.items == nullptr)
        return to;
    to.count = from.count;
    for (uint32_t i = 0; i < from.count; ++i) {
        to.items[i] = from.items[i];
        // The line above copied the source's pointer. Clearing it at once keeps two arrays from
        // owning the same points if the copy below is skipped or fails.
        to.items[i].points = nullptr;
        to.items[i].pointCount = 0;
        const ImageAnalyser& a = from.items[i];
        if (a.points != nullptr && int32_t(a.pointCount) > 0) {
            to.items[i].points = static_cast<ImagePoint*>(copyBlock(a.points, int32_t(a.pointCount), sizeof(ImagePoint)));
            to.items[i].pointCount = to.items[i].points != nullptr ? a.pointCount : 0;
        }
    }
    return to;
}

TcoreSceneData copyTcoreScene(const TcoreSceneData& from)
{
    TcoreSceneData to{};
    to.blob0 = copyBlob(from.blob0, from.blob0Length);
    to.blob0Length = to.blob0 != nullptr ? from.blob0Length : 0;
    to.blob1 = copyBlob(from.blob1, from.blob1Length);
    to.blob1Length = to.blob1 != nullptr ? from.blob1Length : 0;
    to.blob2 = copyBlob(from.blob2, from.blob2Length);
    to.blob2Length = to.blob2 != nullptr ? from.blob2Length : 0;
    return to;
}

void freeNoteGroup(VideoNoteParam& n)
{
    freeBuffer(n.textNote);
    freeBuffer(n.audioNote);
    freeBuffer(n.customData);
}

void freeMeasureData(VideoMeasureData& d)
{
    freeBuffer(d.y16);
    freeBuffer(d.paramLine);
    d.sceneStartIndex = 0;
    freeBuffer(d.curve);
    freeBuffer(d.temperatures);
    freeBuffer(d.tcoreConfig);
    freeBuffer(d.blockA);
    freeBuffer(d.blockB);
}

void freeAnalysers(VideoAnalyserArray& a)
{
    // The points go first, since their pointers are stored in the array that is freed next.
    if (a.items != nullptr) {
        for (uint32_t i = 0; i < a.count; ++i)
            std::free(a.items[i].points);
    }
    std::free(a.items);
    a = VideoAnalyserArray{};
}

void freeTcoreScene(TcoreSceneData& s)
{
    std::free(s.blob0);
    std::free(s.blob1);
    std::free(s.blob2);
    s = TcoreSceneData{};
}

} // namespace va
