// Opening, creating, saving and destroying images.
#include "detection.h"
#include "image_exif.h"
#include "image_grid.h"
#include "image_protobuf.h"
#include "registry.h"

namespace {

std::unique_ptr<ia::IRImageBase> imageOfKind(int kind)
{
    switch (kind) {
    case ia::KindExif:
        return std::make_unique<ia::IRImageExif>();
    case ia::KindGrid:
        return std::make_unique<ia::IRImageGrid>();
    case ia::KindProtobuf:
        return std::make_unique<ia::IRImageProtobuf>();
    case ia::KindElectric:
        return std::make_unique<ia::IRImageElectric>();
    default:
        return nullptr;
    }
}

// Common last step of opening and creating: the thermometry object is opened for the model and
// kind, given the image's parameter block and attached before the image gets its handle. Moving
// the unique_ptr leaves the image at its address, so the block passed here does not move.
ImageHandle attachAndRegister(std::unique_ptr<ia::IRImageBase> image, const char* model)
{
    const ThermometryHandle th = OpenThermometry(model, ImageFormat(image->kind()));
    SetThermometryInfo(th, &image->param());
    image->setThermometry(th);
    return ia::registerImage(std::move(image));
}

} // namespace

extern "C" {

ImageHandle OpenInfraredImage(const char* path)
{
    if (!path)
        return 0;
    // One read serves the kind test and the open.
    std::vector<uint8_t> content;
    if (ia::readImageFile(path, content) != ia::OpenOk)
        return 0;
    std::unique_ptr<ia::IRImageBase> image = imageOfKind(ia::kindOfContent(content.data(), content.size()));
    // An unrecognised kind gives a null image, which ends the open just as unreadable content
    // does; no thermometry object has been opened by then.
    if (!image || image->openContent(path, content) != ia::OpenOk)
        return 0;
    // The model is held in a local string because the image itself is moved away in the next call.
    const std::string model = ia::fieldText(image->param().attribute.cameraModel, 60);
    return attachAndRegister(std::move(image), model.c_str());
}

// Here the caller names the kind and model, and the parameters stay as the image's constructor
// left them; a kind outside the four in imageOfKind gives 0.
ImageHandle CreateInfraredImage(int kind, const char* cameraModel)
{
    if (!cameraModel)
        return 0;
    std::unique_ptr<ia::IRImageBase> image = imageOfKind(kind);
    if (!image)
        return 0;
    return attachAndRegister(std::move(image), cameraModel);
}

void DestroyInfraredImage(ImageHandle handle) { ia::destroyImage(handle); }

void CloseInfraredImage(ImageHandle handle) { ia::destroyImage(handle); }

int SaveInfraredImage(ImageHandle handle, const char* leadPath)
{
    if (!leadPath)
        return -1;
    const ia::ImagePtr image = ia::findImage(handle);
    return image ? image->save(leadPath, true) : -1;
}

int SaveAsInfraredImage(ImageHandle handle, const char* leadPath, const char* destPath)
{
    if (!destPath || !leadPath)
        return -1;
    const ia::ImagePtr image = ia::findImage(handle);
    return image ? image->saveAs(leadPath, true, destPath) : -1;
}

} // extern "C"
