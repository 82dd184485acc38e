#include "image_record.h"

#include "image_file_bytes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ia {

void* allocate(size_t bytes) { return std::calloc(bytes ? bytes : 1, 1); }

void* duplicate(const void* data, size_t bytes)
{
    void* p = allocate(bytes);
    if (p && bytes)
        std::memcpy(p, data, bytes);
    return p;
}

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

IRImageBase::IRImageBase(ImageKind kind) : kind_(kind) { setDefaults(param_); }

IRImageBase::~IRImageBase()
{
    if (closeThermometry_)
        CloseThermometry(thermometry_);
    release();
}

template <typename B, typename T>
static void freeData(B& b, T*& data, uint32_t& count)
{
    (void)b;
    if (data && count >= 1)
        std::free(data);
    data = nullptr;
    count = 0;
}

void freeBuffer(ImageByteBuffer& b) { freeData(b, b.data, b.length); }
void freeBuffer(ImageShortBuffer& b) { freeData(b, b.data, b.count); }
void freeBuffer(ImageFloatBuffer& b) { freeData(b, b.data, b.count); }

void setBytes(ImageByteBuffer& into, const void* data, size_t length)
{
    freeBuffer(into);
    if (!data || length < 1 || length > UINT32_MAX)
        return;
    into.data = static_cast<unsigned char*>(duplicate(data, length));
    into.length = into.data ? uint32_t(length) : 0;
}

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

void copyBuffer(ImageFloatBuffer& into, const ImageFloatBuffer& from)
{
    if (!from.data || from.count < 1 || from.count > UINT32_MAX / 4)
        return;
    freeBuffer(into);
    into.data = static_cast<float*>(duplicate(from.data, size_t(from.count) * 4));
    into.count = into.data ? from.count : 0;
}

void freeAnalysers(ImageAnalyserArray& a)
{
    if (a.items) {
        for (uint32_t i = 0; i < a.count; ++i)
            freeData(a, a.items[i].points, a.items[i].pointCount);
        std::free(a.items);
    }
    a.items = nullptr;
    a.count = 0;
}

void freeDoodles(ImageDoodleArray& a)
{
    if (a.items) {
        for (uint32_t i = 0; i < a.count; ++i)
            freeData(a, a.items[i].points, a.items[i].pointCount);
        std::free(a.items);
    }
    a.items = nullptr;
    a.count = 0;
}

void freeVLMarks(ImageVLMarkArray& a)
{
    if (a.items) {
        for (uint32_t i = 0; i < a.count; ++i)
            freeData(a, a.items[i].data, a.items[i].length);
        std::free(a.items);
    }
    a.items = nullptr;
    a.count = 0;
}

namespace {

ImagePoint* copyPoints(const ImagePoint* points, uint32_t& count)
{
    if (!points || count < 1 || count > UINT32_MAX / sizeof(ImagePoint)) {
        count = 0;
        return nullptr;
    }
    auto* copy = static_cast<ImagePoint*>(duplicate(points, size_t(count) * sizeof(ImagePoint)));
    if (!copy)
        count = 0;
    return copy;
}

} // namespace

void copyAnalysers(ImageAnalyserArray& into, const ImageAnalyser* items, uint32_t count)
{
    if (!items || count < 1)
        return;
    freeAnalysers(into);
    into.items = static_cast<ImageAnalyser*>(allocate(size_t(count) * sizeof(ImageAnalyser)));
    if (!into.items)
        return;
    into.count = count;
    for (uint32_t i = 0; i < count; ++i) {
        into.items[i] = items[i];
        into.items[i].points = copyPoints(items[i].points, into.items[i].pointCount);
    }
}

void copyDoodles(ImageDoodleArray& into, const ImageDoodle* items, uint32_t count)
{
    if (!items || count < 1)
        return;
    freeDoodles(into);
    into.items = static_cast<ImageDoodle*>(allocate(size_t(count) * sizeof(ImageDoodle)));
    if (!into.items)
        return;
    into.count = count;
    for (uint32_t i = 0; i < count; ++i) {
        into.items[i] = items[i];
        into.items[i].points = copyPoints(items[i].points, into.items[i].pointCount);
    }
}

void copyVLMarks(ImageVLMarkArray& into, const ImageVLMark* items, uint32_t count)
{
    if (!items || count < 1)
        return;
    freeVLMarks(into);
    into.items = static_cast<ImageVLMark*>(allocate(size_t(count) * sizeof(ImageVLMark)));
    if (!into.items)
        return;
    into.count = count;
    for (uint32_t i = 0; i < count; ++i) {
        into.items[i] = items[i];
        into.items[i].data = nullptr;
        into.items[i].length = 0;
        if (items[i].data && items[i].length >= 1) {
            into.items[i].data = static_cast<unsigned char*>(duplicate(items[i].data, items[i].length));
            into.items[i].length = into.items[i].data ? items[i].length : 0;
        }
    }
}

namespace {

void copyBlob(unsigned char*& into, int32_t& intoLength, const unsigned char* from, int32_t fromLength)
{
    if (!from || fromLength < 1)
        return;
    if (into && intoLength >= 1)
        std::free(into);
    into = static_cast<unsigned char*>(duplicate(from, size_t(fromLength)));
    intoLength = into ? fromLength : 0;
}

void freeBlob(unsigned char*& blob, int32_t& length)
{
    if (blob && length >= 1)
        std::free(blob);
    blob = nullptr;
    length = 0;
}

} // namespace

void copyScene(TcoreSceneData& into, const TcoreSceneData& from)
{
    copyBlob(into.blob0, into.blob0Length, from.blob0, from.blob0Length);
    copyBlob(into.blob1, into.blob1Length, from.blob1, from.blob1Length);
    copyBlob(into.blob2, into.blob2Length, from.blob2, from.blob2Length);
}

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
    freeBlob(p.tcoreScene.blob0, p.tcoreScene.blob0Length);
    freeBlob(p.tcoreScene.blob1, p.tcoreScene.blob1Length);
    freeBlob(p.tcoreScene.blob2, p.tcoreScene.blob2Length);
}

std::string fieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

void putFieldText(char* field, size_t size, const std::string& text)
{
    std::memcpy(field, text.data(), std::min(size, text.size()));
    if (text.size() < size)
        field[text.size()] = '\0';
}

int readImageFile(const std::string& path, std::vector<uint8_t>& content)
{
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
    const std::string t = text.substr(0, strnlen(text.c_str(), text.size()));
    if (t.size() != 14)
        return;
    a.year = std::atoi(t.substr(0, 4).c_str());
    a.month = std::atoi(t.substr(4, 2).c_str());
    a.day = std::atoi(t.substr(6, 2).c_str());
    a.hour = std::atoi(t.substr(8, 2).c_str());
    a.minute = std::atoi(t.substr(10, 2).c_str());
    a.second = std::atoi(t.substr(12, 2).c_str());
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
    const std::vector<uint8_t> content = buildFile(picture);
    if (content.empty() || !irimage::writeFileAtomically(target, content))
        return -1;
    // The lead file goes only once the new file is in place, and never when it is the target.
    if (takeLead && target != leadPath)
        std::remove(leadPath);
    return 0;
}

} // namespace ia
