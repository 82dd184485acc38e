// Screenshots: the newest IR frame saved as a grid image file through QivraImageAnalysis.
#include "video_base.h"

#include "frame_param.h"

#include <QivraImageAnalysis.h>

#include <cstring>
#include <ctime>

namespace va {

namespace {

constexpr int kGridKind = 2;

// The groups of a record, each read when it is needed.
struct GroupSource {
    virtual ~GroupSource() = default;
    virtual VideoAttributeParam attribute() = 0;
    virtual VideoPaletteParam palette() = 0;
    virtual VideoMappingParam mapping() = 0;
    virtual VideoISOParam iso() = 0;
    virtual VideoGPSParam gps() = 0;
    // The caller owns the returned copy and releases it with freeNoteGroup. measureData and
    // tcoreScene follow the same rule with freeMeasureData and freeTcoreScene, so every
    // implementation has to return buffers that are its own to give away.
    virtual VideoNoteParam note() = 0;  // deep copy
    virtual VideoMeasureParam measure() = 0;
    virtual VideoMeasureData measureData() = 0;  // deep copy
    virtual VideoExtraParam extra() = 0;
    virtual TcoreSceneData tcoreScene() = 0;  // deep copy
};

// Serves the groups from a record supplied by the caller. It holds only a reference, so the record
// must outlive this object. Groups that own buffers are deep-copied, which lets writeScreenshot
// free what it receives without touching the caller's record.
struct RecordGroups : GroupSource {
    explicit RecordGroups(const InfraredVideoParam& r) : r(r) {}
    VideoAttributeParam attribute() override { return r.attribute; }
    VideoPaletteParam palette() override { return r.palette; }
    VideoMappingParam mapping() override { return r.mapping; }
    VideoISOParam iso() override { return r.iso; }
    VideoGPSParam gps() override { return r.gps; }
    VideoNoteParam note() override { return copyNoteGroup(r.note); }
    VideoMeasureParam measure() override { return r.measure; }
    VideoMeasureData measureData() override { return copyMeasureData(r.measureData); }
    VideoExtraParam extra() override { return r.extra; }
    TcoreSceneData tcoreScene() override { return copyTcoreScene(r.tcoreScene); }
    const InfraredVideoParam& r;
};

// Serves the groups from the source's current record. The source's getters already return deep
// copies where buffers are involved, so nothing is copied again here. Each getter takes the frame
// lock on its own, and no lock spans two groups.
struct SourceGroups : GroupSource {
    explicit SourceGroups(IRVideoBase& s) : s(s) {}
    VideoAttributeParam attribute() override { return s.getAttributeParam(); }
    VideoPaletteParam palette() override { return s.getPaletteParam(); }
    VideoMappingParam mapping() override { return s.getMappingParam(); }
    VideoISOParam iso() override { return s.getIsoParam(); }
    VideoGPSParam gps() override { return s.getGpsParam(); }
    VideoNoteParam note() override { return s.getNoteParam(); }
    VideoMeasureParam measure() override { return s.getMeasureParam(); }
    VideoMeasureData measureData() override { return s.getMeasureData(); }
    VideoExtraParam extra() override { return s.getExtraParam(); }
    TcoreSceneData tcoreScene() override { return s.getTcoreScene(); }
    IRVideoBase& s;
};

// Copies the bytes of the struct, not the buffers it points to. The result shares those buffers
// with d and owns nothing: it is usable only until d is freed, and must not be freed itself.
ImageMeasureData asImageMeasureData(const VideoMeasureData& d)
{
    ImageMeasureData m;
    static_assert(sizeof m == sizeof d, "same layout");
    std::memcpy(&m, &d, sizeof m);
    return m;
}

ImageExtraParam asImageExtra(const VideoExtraParam& e)
{
    ImageExtraParam x;
    static_assert(sizeof x == sizeof e, "same layout");
    std::memcpy(&x, &e, sizeof x);
    return x;
}

// Carries out both public screenshot methods; they differ only in where the groups come from.
// Returns 0 when the file was saved, otherwise VideoStatusScreenshotFailed. Both early returns
// come before an image handle exists, and any return added further down has to destroy the image
// first.
int writeScreenshot(IRVideoBase& source, GroupSource& groups, const char* path, const char* leadPicture,
                    const ImageAnalyser* objects, int count)
{
    if (path == nullptr || leadPicture == nullptr)
        return VideoStatusScreenshotFailed;
    const ImageHandle image = CreateInfraredImage(kGridKind, source.modelName().c_str());
    if (image == 0)
        return VideoStatusScreenshotFailed;

    // This is a local copy, so the time of the screenshot can replace the group's own time without
    // changing the source or the record.
    VideoAttributeParam attribute = groups.attribute();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The tm struct counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes
    // 2024 and 1. If the conversion fails, the group's time stays in place.
    if (localtime_r(&now, &local) != nullptr) {
        attribute.year = local.tm_year + 1900;
        attribute.month = local.tm_mon + 1;
        attribute.day = local.tm_mday;
        attribute.hour = local.tm_hour;
        attribute.minute = local.tm_min;
        attribute.second = local.tm_sec;
    }
    SetImageAttributeParam(image, &attribute);
    const VideoPaletteParam palette = groups.palette();
    SetImagePaletteParam(image, &palette);
    const VideoMappingParam mapping = groups.mapping();
    SetImageMappingParam(image, &mapping);
    const VideoISOParam iso = groups.iso();
    SetImageISOParam(image, &iso);
    const VideoGPSParam gps = groups.gps();
    SetImageGPSParam(image, &gps);
    VideoNoteParam note = groups.note();
    SetImageNoteParam(image, &note);
    freeNoteGroup(note);
    const VideoMeasureParam measure = groups.measure();
    SetImageMeasureParam(image, &measure);
    VideoMeasureData data = groups.measureData();
    const ImageMeasureData imageData = asImageMeasureData(data);
    SetImageMeasureData(image, &imageData);
    // imageData points into the same buffers as data, so they can be released only after
    // SetImageMeasureData has returned. This one call covers both structs.
    freeMeasureData(data);
    const ImageExtraParam extra = asImageExtra(groups.extra());
    SetImageExtraParam(image, &extra);

    // Read from the source and not from groups: with screenshotWithParam the measure group above
    // comes from the caller's record, while these values are the source's current ones.
    const VideoMeasureParam current = source.getMeasureParam();
    ImageSecondParam second{};
    second.flag = 1;
    second.emissivity = current.emissivity;
    second.distance = current.distance;
    second.humidity = current.humidity;
    second.reflectedTemperature = current.reflectedTemperature;
    SetImageSecondParam(image, &second);
    SetImageAnalyserArray(image, objects, count);
    TcoreSceneData scene = groups.tcoreScene();
    SetImageTcoreSceneData(image, &scene);
    freeTcoreScene(scene);

    // The result is kept in a variable so that the image is destroyed whether or not saving
    // worked.
    const int saved = SaveAsInfraredImage(image, leadPicture, path);
    DestroyInfraredImage(image);
    return saved == 0 ? 0 : VideoStatusScreenshotFailed;
}

} // namespace

int IRVideoBase::screenshot(const char* path, const char* leadPicture, const ImageAnalyser* objects, int count)
{
    SourceGroups groups(*this);
    return writeScreenshot(*this, groups, path, leadPicture, objects, count);
}

// The supplied record replaces the parameter groups only. The model name and the second parameter
// group still come from this source.
int IRVideoBase::screenshotWithParam(const char* path, const char* leadPicture, const ImageAnalyser* objects,
                                     int count, const InfraredVideoParam& record)
{
    RecordGroups groups(record);
    return writeScreenshot(*this, groups, path, leadPicture, objects, count);
}

} // namespace va
