// Opening and closing video handles.
#include "export_guard.h"
#include "camera_http_client.h"
#include "model_table.h"
#include "registry.h"
#include "video_live.h"
#include "video_mp4.h"

#include <QivraThermometry.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace va {

namespace {

// A file that cannot be opened, or holds fewer than 4 bytes, is no match: the read count is
// checked before the bytes are compared.
bool hasRecordMagic(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    char magic[4] = {};
    const size_t read = std::fread(magic, 1, sizeof magic, f);
    std::fclose(f);
    return read == sizeof magic && std::memcmp(magic, "QZIR", 4) == 0;
}

} // namespace

// 1 MP4, 2 frame-record file, 3 record extension on another file, 0 anything else.
int detectVideoFileType(const std::string& path)
{
    std::string lower = path;
    // Folds just A to Z by hand, so the result does not depend on the locale. Taking each
    // character as unsigned keeps bytes above 127 from turning negative.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    const size_t dot = lower.rfind('.');
    if (dot == std::string::npos)
        return 0;
    const std::string extension = lower.substr(dot);
    if (extension == ".mp4")
        return 1;
    // The extension alone does not decide here: the first four bytes separate type 2 from type 3.
    if (extension == ".irqz")
        return hasRecordMagic(path) ? 2 : 3;
    return 0;
}

} // namespace va

using namespace va;

extern "C" {

// Returns 0 on every failure. Until registerVideo takes the source over, the unique_ptr owns it,
// so each early return also destroys it.
VideoHandle OpenInfraredVideo(const char* source, int mode, const InfraredVideoCallbacks* callbacks)
{
    return guarded<VideoHandle>(0, [&]() -> VideoHandle {
        if (source == nullptr)
            return 0;
        std::unique_ptr<IRVideoBase> video;
        if (mode == 0) {
            const int type = detectVideoFileType(source);
            // Type 3, a record extension without the record magic, is tried as an MP4 too; types 0
            // and 2 are refused.
            if (type != 1 && type != 3)
                return 0;
            video.reset(new IRVideoMP4);
        } else if (mode == 1) {
            // A live camera: only models of the signed-protocol group are taken.
            CameraHttpClient client;
            if (!client.setAddress(source))
                return 0;
            CameraDeviceInfo info;
            if (client.getDeviceInfo(info) != 0 || cameraModelGroup(info.deviceName) != 3)
                return 0;
            client.setProtocol(3);
            video.reset(new IRVideoKRtsp);
            video->setCameraClient(client);
        } else {
            return 0;
        }
        // Set before open, so that states reported while opening already reach the caller.
        video->setCallbacks(callbacks);
        if (video->open(source) != 0)
            return 0;
        // The model name is read after open has succeeded. Two separate handles are opened for the
        // same model, and the video gets both or neither: if one fails, the other is closed below.
        const ThermometryHandle temperature = OpenThermometry(video->modelName().c_str(), ImageFormatStream);
        const ThermometryHandle mapping = OpenThermometry(video->modelName().c_str(), ImageFormatStream);
        if (temperature == 0 || mapping == 0) {
            if (temperature != 0)
                CloseThermometry(temperature);
            if (mapping != 0)
                CloseThermometry(mapping);
            // The caller has seen the playing state: it learns that the open failed.
            video->failAfterOpen();
            return 0;
        }
        video->setTemperatureHandle(temperature);
        video->setMappingHandle(mapping);
        return registerVideo(std::move(video));
    });
}

// Shuts down in a fixed order: refuse a call from the handle's own callback, unregister, wait,
// close the source, then release its two thermometry handles.
void CloseInfraredVideo(VideoHandle handle)
{
    guarded<int>(0, [&] {
        {
            // A callback of the handle cannot close it: that would wait for itself.
            VideoCall call(handle);
            if (call && call->onOwnThread()) {
                std::printf("CloseInfraredVideo refused inside a callback of the handle\n");
                return 0;
            }
        }
        // The VideoCall above has ended with its scope, so this thread holds no call of its own
        // when closeAndWait runs.
        std::shared_ptr<VideoEntry> entry = unregisterVideo(handle);
        if (!entry)
            return 0;
        entry->closeAndWait();
        std::unique_ptr<IRVideoBase> video = entry->takeSource();
        if (!video)
            return 0;
        // The source closes before its thermometry handles, so they stay valid while it shuts
        // down.
        video->close();
        CloseThermometry(video->temperatureHandle());
        CloseThermometry(video->mappingHandle());
        video.reset();
        return 0;
    });
}

} // extern "C"
