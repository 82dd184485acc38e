// The frame parameter record: defaults, deep copies of its owned buffers and field access.
#pragma once

#include <QivraVideoAnalysis.h>

#include <cstdint>

namespace va {

// Field n (counted from 1) of the extra group.
inline int32_t& extraField(VideoExtraParam& extra, int n) { return extra.fields[n - 1]; }
inline int32_t extraField(const VideoExtraParam& extra, int n) { return extra.fields[n - 1]; }

void initAttributeGroup(VideoAttributeParam& attribute);
void initExtraGroup(VideoExtraParam& extra);
// Every group at its default, no buffers.
void initFrameParam(InfraredVideoParam& record);

// New copies (C heap) of the buffers that hold data; empty ones stay empty.
VideoNoteParam copyNoteGroup(const VideoNoteParam& from);
VideoMeasureData copyMeasureData(const VideoMeasureData& from);
VideoAnalyserArray copyAnalysers(const VideoAnalyserArray& from);
TcoreSceneData copyTcoreScene(const TcoreSceneData& from);

void freeNoteGroup(VideoNoteParam& note);
void freeMeasureData(VideoMeasureData& data);  // also sets the scene start index to 0
void freeAnalysers(VideoAnalyserArray& analysers);
void freeTcoreScene(TcoreSceneData& scene);

// A copy of count elements of size bytes each, or null when there is nothing to copy.
void* copyBlock(const void* data, int64_t count, size_t size);

}  // namespace va
