// Playback control, stream facts, recording and camera commands.
#include "export_guard.h"
#include "registry.h"

using namespace va;

extern "C" {

// The pattern of these exports: the VideoCall lives until the lambda returns, so it covers the
// whole operation, and a handle that gives no call yields -1.
int PauseInfraredVideo(VideoHandle handle)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        return call ? call->pause() : -1;
    });
}

int ResumeInfraredVideo(VideoHandle handle)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        return call ? call->resume() : -1;
    });
}

int SeekInfraredVideo(VideoHandle handle, int64_t microseconds)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        return call ? call->seek(microseconds) : -1;
    });
}

// nextFrame reports nothing back, so 0 means that the request was passed on, not that a further
// frame exists.
int NextInfraredVideoFrame(VideoHandle handle)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        if (!call)
            return -1;
        call->nextFrame();
        return 0;
    });
}

int PrevInfraredVideoFrame(VideoHandle handle)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        if (!call)
            return -1;
        call->prevFrame();
        return 0;
    });
}

int SetInfraredVideoSpeed(VideoHandle handle, double speed)
{
    return guarded(-1, [&] {
        // Written as a negated comparison so that NaN is refused as well: 0.5 passes, while 0, -1
        // and NaN give -1.
        if (!(speed > 0.0))
            return -1;
        VideoCall call(handle);
        if (!call)
            return -1;
        call->setSpeedRate(speed);
        return 0;
    });
}

int GetInfraredVideoSpeed(VideoHandle handle, double* speed)
{
    return guarded(-1, [&] {
        if (speed == nullptr)
            return -1;
        VideoCall call(handle);
        if (!call)
            return -1;
        const double factor = call->speedRate();
        // A source without a speed answers with this marker. It becomes -1, and the caller's
        // variable stays untouched.
        if (factor == IRVideoBase::kNoSpeed)
            return -1;
        *speed = factor;
        return 0;
    });
}

// Failure is 0 here, not -1, so 0 has to be read as no format.
int GetInfraredStreamFormat(VideoHandle handle)
{
    return guarded(0, [&] {
        VideoCall call(handle);
        return call ? call->streamFormat() : 0;
    });
}

// The answer is a status, not a C truth value: 0 means enabled, and -1 means disabled or a handle
// that gives no call. The caller cannot tell the last two apart.
int AudioStreamEnabled(VideoHandle handle)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        return call && call->audioEnabled() ? 0 : -1;
    });
}

// Same convention as AudioStreamEnabled: 0 is yes, -1 is no or no call.
int InfraredMeasureEnabled(VideoHandle handle)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        return call && call->measureEnabled() ? 0 : -1;
    });
}

// A null path is refused before the handle is looked up; the mode goes to the source unchecked,
// and its result comes back unchanged.
int InfraredRecordStart(VideoHandle handle, const char* path, int mode)
{
    return guarded(-1, [&] {
        if (path == nullptr)
            return -1;
        VideoCall call(handle);
        return call ? call->recordStart(path, mode) : -1;
    });
}

int InfraredRecordStop(VideoHandle handle)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        return call ? call->recordStop() : -1;
    });
}

// The operation code is not checked here; the source's own answer is the result.
int SetDeviceFocusing(VideoHandle handle, int operation)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        return call ? call->setFocus(operation) : -1;
    });
}

int SetDeviceShutter(VideoHandle handle, int operation)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        return call ? call->setShutter(operation) : -1;
    });
}

int SetStreamMode(VideoHandle handle, int mode)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        return call ? call->setStreamMode(mode) : -1;
    });
}

int ReopenVideoServer(VideoHandle handle)
{
    return guarded(-1, [&] {
        VideoCall call(handle);
        return call ? call->reopenServer() : -1;
    });
}

} // extern "C"
