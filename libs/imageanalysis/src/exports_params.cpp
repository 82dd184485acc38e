// Getters and setters of the parameter groups, buffers and arrays.
#include "registry.h"

#include <cstdlib>
#include <cstring>

namespace {

// Copies one group out of the block; the member pointer picks the group, and its type must match
// the caller's struct. On -1 the caller's struct is untouched.
template <typename Group>
int getGroup(ImageHandle handle, Group* out, Group InfraredImageParam::*member)
{
    if (!out)
        return -1;
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return -1;
    *out = image->param().*member;
    return 0;
}

// Replaces a fixed group; reapply hands the block to the thermometry object afterwards.
template <typename Group>
int setGroup(ImageHandle handle, const Group* in, Group InfraredImageParam::*member, bool reapply)
{
    if (!in)
        return -1;
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return -1;
    // Stored before the reapply, since SetThermometryInfo is given the image's block and not the
    // caller's struct.
    image->param().*member = *in;
    if (reapply)
        SetThermometryInfo(image->thermometry(), &image->param());
    return 0;
}

// The buffers go one by one through copyBuffer because assigning the whole struct would copy only
// the pointers and leave the image sharing the caller's memory.
void copyMeasureData(ImageMeasureData& into, const ImageMeasureData& from)
{
    ia::copyBuffer(into.y16, from.y16);
    ia::copyBuffer(into.y16Head, from.y16Head);
    ia::copyBuffer(into.curve, from.curve);
    ia::copyBuffer(into.temperatures, from.temperatures);
    ia::copyBuffer(into.tcoreConfig, from.tcoreConfig);
}

// Takes all three buffers of the note together; SetImageTextNote is the way to change the text
// alone.
void copyNote(ImageNoteParam& into, const ImageNoteParam& from)
{
    ia::copyBuffer(into.textNote, from.textNote);
    ia::copyBuffer(into.audioNote, from.audioNote);
    ia::copyBuffer(into.customData, from.customData);
}

// Width and height are taken as given and are not compared with the length of the picture.
void copyVisible(ImageVisibleParam& into, const ImageVisibleParam& from)
{
    into.reserved = from.reserved;
    into.width = from.width;
    into.height = from.height;
    ia::copyBuffer(into.picture, from.picture);
}

// Shared frame of the setters that need more than one assignment: it checks the input pointer and
// the handle, then runs apply on the image. apply returns nothing, so 0 means that the image was
// found and apply ran, not that each copy inside it succeeded.
template <typename Apply>
int withImage(ImageHandle handle, const void* in, Apply apply)
{
    if (!in)
        return -1;
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return -1;
    apply(*image);
    return 0;
}

} // namespace

extern "C" {

int GetImageAttributeParam(ImageHandle h, ImageAttributeParam* out)
{
    return getGroup(h, out, &InfraredImageParam::attribute);
}
int GetImagePaletteParam(ImageHandle h, ImagePaletteParam* out)
{
    return getGroup(h, out, &InfraredImageParam::palette);
}
int GetImageMappingParam(ImageHandle h, ImageMappingParam* out)
{
    return getGroup(h, out, &InfraredImageParam::mapping);
}
int GetImageISOParam(ImageHandle h, ImageISOParam* out) { return getGroup(h, out, &InfraredImageParam::iso); }
int GetImageGPSParam(ImageHandle h, ImageGPSParam* out) { return getGroup(h, out, &InfraredImageParam::gps); }
int GetImageMeasureParam(ImageHandle h, ImageMeasureParam* out)
{
    return getGroup(h, out, &InfraredImageParam::measure);
}

// Hands out a separate array, so the caller's list is not the one the image holds. A missing or
// empty list gives null and leaves count unwritten.
ImageAnalyser* GetImageAnalyserArray(ImageHandle handle, int* count)
{
    if (!count)
        return nullptr;
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return nullptr;
    const ImageAnalyserArray& list = image->param().analysers;
    // The count goes out through an int, so a list of more than 2147483647 entries is refused
    // rather than reported as a negative number.
    if (!list.items || list.count < 1 || list.count > INT32_MAX)
        return nullptr;
    // Starts empty so that copyAnalysers has no earlier list to deal with; items still null
    // afterwards means that the copy failed.
    ImageAnalyserArray copy{0, nullptr};
    ia::copyAnalysers(copy, list.items, list.count);
    if (!copy.items)
        return nullptr;
    *count = int(copy.count);
    return copy.items;
}

// Returns a duplicate that the caller owns and gives back through FreeImageAnalysisBuffer. An
// empty note gives null, the same answer as an unknown handle.
unsigned char* GetImageTextNote(ImageHandle handle, int* length)
{
    if (!length)
        return nullptr;
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return nullptr;
    const ImageByteBuffer& note = image->param().note.textNote;
    if (!note.data || note.length < 1 || note.length > INT32_MAX)
        return nullptr;
    auto* copy = static_cast<unsigned char*>(ia::duplicate(note.data, note.length));
    // The length is written only together with a valid copy, so on null the caller's variable
    // keeps its old value.
    if (copy)
        *length = int(note.length);
    return copy;
}

// Unlike the text note, this is the image's own buffer and not a copy. The caller must not free
// it, and may use it only as long as the image keeps that buffer.
unsigned char* GetImageAudioNote(ImageHandle handle, int* length)
{
    if (!length)
        return nullptr;
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return nullptr;
    const ImageByteBuffer& audio = image->param().note.audioNote;
    if (!audio.data || audio.length < 1 || audio.length > INT32_MAX)
        return nullptr;
    *length = int(audio.length);
    return audio.data;
}

// Also a pointer into the image, not to be freed by the caller. The count is in 16-bit values, so
// the block holds twice as many bytes.
unsigned short* GetImageY16Data(ImageHandle handle, int* count)
{
    if (!count)
        return nullptr;
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return nullptr;
    const ImageShortBuffer& y16 = image->param().measureData.y16;
    if (!y16.data || y16.count < 1 || y16.count > INT32_MAX)
        return nullptr;
    *count = int(y16.count);
    return y16.data;
}

// For the copies handed out by this library, not for the pointers from GetImageAudioNote or
// GetImageY16Data, which the image still owns. Null does nothing.
void FreeImageAnalysisBuffer(void* buffer) { std::free(buffer); }

// Groups of plain values are assigned, while those that hold pointers go through the copy helpers
// so that the image gets its own memory. The second and tcoreScene groups keep their values here;
// each has its own setter.
int SetInfraredImageParam(ImageHandle handle, const InfraredImageParam* in)
{
    return withImage(handle, in, [in](ia::IRImageBase& image) {
        InfraredImageParam& p = image.param();
        p.attribute = in->attribute;
        p.palette = in->palette;
        p.mapping = in->mapping;
        p.fusion = in->fusion;
        p.iso = in->iso;
        p.gps = in->gps;
        p.measure = in->measure;
        p.extra = in->extra;
        copyNote(p.note, in->note);
        copyVisible(p.visible, in->visible);
        copyMeasureData(p.measureData, in->measureData);
        ia::copyAnalysers(p.analysers, in->analysers.items, in->analysers.count);
        ia::copyDoodles(p.doodles, in->doodles.items, in->doodles.count);
        ia::copyVLMarks(p.vlMarks, in->vlMarks.items, in->vlMarks.count);
    });
}

// The attribute, palette, fusion and GPS setters only store their group; the thermometry object is
// not called for them.
int SetImageAttributeParam(ImageHandle h, const ImageAttributeParam* in)
{
    return setGroup(h, in, &InfraredImageParam::attribute, false);
}
int SetImagePaletteParam(ImageHandle h, const ImagePaletteParam* in)
{
    return setGroup(h, in, &InfraredImageParam::palette, false);
}
// Mapping, ISO, measure, extra and second pass true: after the store the whole block is handed to
// the thermometry object again.
int SetImageMappingParam(ImageHandle h, const ImageMappingParam* in)
{
    return setGroup(h, in, &InfraredImageParam::mapping, true);
}
int SetImageFusionParam(ImageHandle h, const ImageFusionParam* in)
{
    return setGroup(h, in, &InfraredImageParam::fusion, false);
}
int SetImageISOParam(ImageHandle h, const ImageISOParam* in) { return setGroup(h, in, &InfraredImageParam::iso, true); }
int SetImageGPSParam(ImageHandle h, const ImageGPSParam* in) { return setGroup(h, in, &InfraredImageParam::gps, false); }
int SetImageMeasureParam(ImageHandle h, const ImageMeasureParam* in)
{
    return setGroup(h, in, &InfraredImageParam::measure, true);
}
int SetImageExtraParam(ImageHandle h, const ImageExtraParam* in)
{
    return setGroup(h, in, &InfraredImageParam::extra, true);
}
int SetImageSecondParam(ImageHandle h, const ImageSecondParam* in)
{
    return setGroup(h, in, &InfraredImageParam::second, true);
}

int SetImageMeasureData(ImageHandle handle, const ImageMeasureData* in)
{
    return withImage(handle, in, [in](ia::IRImageBase& image) {
        copyMeasureData(image.param().measureData, *in);
        // Follows the copy so that the thermometry object is given the block with its new buffers
        // in place.
        SetThermometryInfo(image.thermometry(), &image.param());
    });
}

int SetImageNoteParam(ImageHandle handle, const ImageNoteParam* in)
{
    return withImage(handle, in, [in](ia::IRImageBase& image) { copyNote(image.param().note, *in); });
}

int SetImageTextNote(ImageHandle handle, const unsigned char* text, int length)
{
    // A negative length would turn into a huge size_t in the cast below. Zero is refused too, so
    // this call cannot clear a note.
    if (length < 1)
        return -1;
    return withImage(handle, text, [text, length](ia::IRImageBase& image) {
        ia::setBytes(image.param().note.textNote, text, size_t(length));
    });
}

int SetImageVisibleParam(ImageHandle handle, const ImageVisibleParam* in)
{
    return withImage(handle, in, [in](ia::IRImageBase& image) { copyVisible(image.param().visible, *in); });
}

int SetImageTcoreSceneData(ImageHandle handle, const TcoreSceneData* in)
{
    return withImage(handle, in, [in](ia::IRImageBase& image) { ia::copyScene(image.param().tcoreScene, *in); });
}

// Replaces the whole list; entries are not added to those already there.
int SetImageAnalyserArray(ImageHandle handle, const ImageAnalyser* items, int count)
{
    // Without this test a count of -1 would become 4294967295 in the cast to uint32_t. An empty
    // list therefore cannot be set here.
    if (count < 1)
        return -1;
    return withImage(handle, items, [items, count](ia::IRImageBase& image) {
        ia::copyAnalysers(image.param().analysers, items, uint32_t(count));
    });
}

// Keeps the rule of the analyser setter: at least one entry, and the list is replaced as a whole.
int SetImageDoodleArray(ImageHandle handle, const ImageDoodle* items, int count)
{
    if (count < 1)
        return -1;
    return withImage(handle, items, [items, count](ia::IRImageBase& image) {
        ia::copyDoodles(image.param().doodles, items, uint32_t(count));
    });
}

int SetImageVLMarkArray(ImageHandle handle, const ImageVLMark* items, int count)
{
    if (count < 1)
        return -1;
    return withImage(handle, items, [items, count](ia::IRImageBase& image) {
        ia::copyVLMarks(image.param().vlMarks, items, uint32_t(count));
    });
}

} // extern "C"
