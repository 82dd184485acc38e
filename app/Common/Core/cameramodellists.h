#pragma once

#include <QString>

// Camera models by the video features they have, each a list of model-name
// codes. A name belongs to a list when it begins with one of its codes
// (case-sensitive), so a code also covers the longer names it starts.
namespace CameraModelLists {

struct List
{
    const char *const *codes;
    int count;
};

// Device control bar: no focus group.
extern const List noFocus;
// Device control bar: no scene compensation.
extern const List noSceneCompensation;
// Device control bar: stream modes offered.
extern const List streamModes;
// Device control bar: scene modes in place of the image modes; also the
// models measured and coloured through the height bar.
extern const List sceneModes;
// Cameras opened through the network-stream source.
extern const List networkStream;
// Cameras that show the measure-range row (networkStream less its last two codes).
extern const List measureRangeRow;

// True when name begins with one of the list's codes.
bool matches(const List &list, const QString &name);

inline bool isHeightBarModel(const QString &name)
{
    return matches(sceneModes, name);
}

inline bool isNetworkStreamModel(const QString &name)
{
    return matches(networkStream, name);
}

} // namespace CameraModelLists
