/*
 * Runs one live camera session: the 8-bit video stream, the radiometric 16-bit stream, and the
 * snapshots and recordings made from them. An open call probes or connects the camera, stores the
 * caller's callbacks and starts the stream objects, which report back through the on... methods on
 * their own threads. Video pictures go straight from onVideoFrame to the caller, the JPEG and the
 * MP4. Radiometric frames raise a signal that wakes processingLoop, which decodes them in the
 * shared CameraContext and then feeds the measure callback, a waiting snapshot and the frame
 * records. Atomic-style state fields (snapshotState_, recordState_, the running and present flags)
 * tie the two sides together. Closing stops the streams before it clears the callbacks.
 */
#include "device_manager.h"

#include "model_lists.h"
#include "snapshot_writer.h"
#include "tcp_exchange.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace livestream {

namespace {

void debugOutput(const char *text) { std::fputs(text, stderr); }

// The variable counts when its whole text is a decimal number from 1 to 65535. "8600" gives 8600,
// while "8600x", "0" and "70000" give the fallback, as does an unset or empty variable.
uint16_t portFromEnvironment(const char *name, uint16_t fallback)
{
    const char *text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return (*end == 0 && value > 0 && value < 65536) ? uint16_t(value) : fallback;
}

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would share one static buffer
    // between the processing thread and the caller's threads.
    localtime_r(&now, &local);
    return local;
}

// Recording mode for the streams that play and the requested type: 1 MP4, 2 frame
// records, 3 both; -3 a stream that does not play; -5 an unknown type.
int recordingMode(bool y8, bool y16, int type)
{
    if (type < 0 || type > 3)
        return -5;
    // With both streams playing, types 0 and 3 both mean both files.
    if (y8 && y16)
        return type == 1 ? 1 : type == 2 ? 2 : 3;
    // With one stream, types 0 and 3 fall back to what that stream can give: video alone with type
    // 3 gives 1, while type 2 asks for the missing stream and gives -3.
    if (y8)
        return type == 2 ? -3 : 1;
    // Reached with the radiometric stream alone, because scopeStart has already refused the case
    // where neither plays.
    return type == 1 ? -3 : 2;
}

// A request to the camera under its lock: onNew with the newer-protocol client (1 is
// success), onOld with the older one; false without a camera.
template <typename OnNew, typename OnOld>
bool cameraRequest(const std::shared_ptr<CameraContext> &camera, OnNew onNew, OnOld onOld)
{
    if (!camera)
        return false;
    // The lock is held for the whole exchange, so decoding and temperature queries wait for the
    // camera's answer. It is not recursive: neither function passed in may take it again. The
    // caller's shared_ptr keeps the context alive even if a close drops it meanwhile.
    std::lock_guard<std::mutex> guard(camera->lock());
    return camera->isNewProtocol() ? onNew(camera->newClient()) == 1 : bool(onOld(camera->oldClient()));
}

} // namespace

DeviceManager &DeviceManager::instance()
{
    // Created at load time and never destroyed, so that no library thread outlives it.
    static DeviceManager *manager = new DeviceManager();
    return *manager;
}

namespace {
// Static initialisation of this object forces the manager to exist, so avformat_network_init in
// its constructor runs then and not in whichever thread makes the first call.
struct CreateAtLoad
{
    CreateAtLoad() { DeviceManager::instance(); }
} createAtLoad;
} // namespace

DeviceManager::DeviceManager() { avformat_network_init(); }

DeviceManager::~DeviceManager() = default;

// The environment is read again at each open, so a changed port applies from the next session on.
uint16_t DeviceManager::httpPort() const { return portFromEnvironment("QLIVESTREAM_CAMERA_PORT", kCameraPort); }

// The result ends with the port and has no trailing slash; callers append the stream path with its
// own leading slash.
std::string DeviceManager::rtspBase(const std::string &ip) const
{
    return "rtsp://" + ip + ":" + std::to_string(portFromEnvironment("QLIVESTREAM_RTSP_PORT", 8554));
}

// The pointer is loaded once, so the value tested is the value called even if closeLocked clears
// the field in between.
void DeviceManager::status(int code)
{
    if (StatusCallback callback = statusCallback_.load())
        callback(code);
}

// Hands out a shared copy, so a caller can finish its work on a context that dropContext has since
// let go. contextLock_ guards the pointer alone; the contents of the context need its own lock().
std::shared_ptr<CameraContext> DeviceManager::context() const
{
    std::lock_guard<std::mutex> guard(contextLock_);
    return cameraContext_;
}

bool DeviceManager::contextReady() const
{
    const std::shared_ptr<CameraContext> c = context();
    return c && c->ready();
}

// ---- helper threads -----------------------------------------------------------------------

void DeviceManager::retire(std::function<void()> job)
{
    // For work that the current thread cannot do itself, such as stopping the stream object whose
    // thread it is. The thread is kept so that joinHelpers can wait for it before the next open.
    std::lock_guard<std::mutex> guard(helperLock_);
    releasers_.push_back(startLibraryThread(std::move(job)));
}

void DeviceManager::joinHelpers()
{
    std::vector<std::thread> threads;
    std::thread teardown;
    {
        // The threads are moved out under the lock and joined without it, so that retire can still
        // add one while this waits.
        std::lock_guard<std::mutex> guard(helperLock_);
        threads.swap(releasers_);
        if (teardown_.joinable() && teardown_.get_id() != std::this_thread::get_id())
            teardown = std::move(teardown_);
    }
    for (std::thread &t : threads) {
        // A thread cannot join itself, so its own entry goes back on the list for a later call.
        if (t.get_id() == std::this_thread::get_id()) {
            std::lock_guard<std::mutex> guard(helperLock_);
            releasers_.push_back(std::move(t));
        } else {
            t.join();
        }
    }
    if (teardown.joinable())
        teardown.join();
}

void DeviceManager::startTeardown()
{
    // Applies to a session with both streams, when one has gone without its partner. The video and
    // the processing thread can both notice this; the exchange lets the first one through and
    // turns the other away.
    if (cameraKind_ != 3 || teardownStarted_.exchange(true))
        return;
    std::lock_guard<std::mutex> guard(helperLock_);
    // Assigning to a std::thread that is still joinable would end the program.
    if (teardown_.joinable())
        return;
    // The callers are stream or processing threads, and closeLocked stops and joins exactly those,
    // so the closing needs a thread of its own.
    teardown_ = startLibraryThread([this] {
        debugOutput("自我毁灭线程开始...\n");
        {
            std::lock_guard<std::recursive_mutex> api(apiLock_);
            closeLocked();
        }
        debugOutput("自我毁灭线程结束...\n");
    });
}

// ---- opening and closing ------------------------------------------------------------------

int DeviceManager::openY8AndY16(const char *ip, StatusCallback status, YuvFrameCallback yuv, RgbFrameCallback rgb,
                                AudioFrameCallback audio, MeasureFrameCallback measure,
                                CalibrationCacheCallback calibration, bool keepRecording)
{
    // The callbacks run on library threads; one that opened or closed a session from there would
    // have to wait for its own thread.
    if (onLibraryThread())
        return -1;
    std::lock_guard<std::recursive_mutex> api(apiLock_);
    joinHelpers();
    if (y8Present_ || y16Present_ || !ip || !*ip || !isIPv4Address(ip))
        return -1;
    // When the video stream is lost, recordState_ is not cleared on that path. keepRecording
    // carries it into the new session; otherwise the session starts with no recording.
    if (!keepRecording)
        recordState_ = 0;
    resetSnapshot();
    dropContext();
    // Stopping a session releases the signal to wake the loop, so it is reset before a new loop
    // waits on it.
    y16Signal_.reset();

    const std::string address = ip;
    const uint16_t port = httpPort();
    NewProtocolClient probe(address, port);
    std::string name;
    // A result of 1 brings the model name and selects the newer protocol; -2 is taken as an
    // older-protocol camera, marked by an empty model. Any other result leaves the pointer null
    // and the open is refused.
    const int found = probe.getDeviceInfo(name);
    std::shared_ptr<CameraContext> camera;
    if (found == 1)
        camera = std::make_shared<CameraContext>(address, name, calibration, port);
    else if (found == -2)
        camera = std::make_shared<CameraContext>(address, std::string(), calibration, port);
    if (!camera || !camera->connect())
        return -1;
    const std::string model = camera->modelName();

    auto reader = std::make_shared<Y16StreamReader>();
    std::string y16Url = rtspBase(address) + "/ir";
    // Tested before the newer-protocol list, so a Hux model takes its stream path without the
    // transport query below.
    if (isHuxModel(model)) {
        y16Url = rtspBase(address) + "/streamid=3";
    } else if (isNewProtocolModel(model)) {
        // The query only refines the transport. If it fails, or lists no service or no channel 0,
        // the reader keeps its default and the open goes on.
        if (probe.getRtspConfigInfo() == 1) {
            const std::vector<RtspService> services = probe.rtspServices();
            if (!services.empty()) {
                const auto channel = services.front().channels.find(0);
                if (channel != services.front().channels.end() && channel->second.transfer_type == 1)
                    reader->setTransport("udp");
            }
        }
        y16Url = rtspBase(address) + "/streamid=3";
        reader->setModelName(model);
    }
    reader->setUrl(y16Url);

    // The kind is 3 for both streams, 1 for video alone, 2 for radiometric alone and 0 when
    // closed. This and the fields below are set before the streams start, because their threads
    // read them at once.
    cameraKind_ = 3;
    statusCallback_ = status;
    yuvCallback_ = yuv;
    rgbCallback_ = rgb;
    audioCallback_ = audio;
    measureCallback_ = measure;
    paramBlockCallback_ = nullptr;
    paramBlockSize_ = 0;
    closing_ = false;
    teardownStarted_ = false;
    y8Ended_ = false;
    {
        std::lock_guard<std::mutex> guard(contextLock_);
        cameraContext_ = camera;
        modelText_ = model;
        hasModelText_ = true;
    }
    auto client = std::make_unique<Y8RtspClient>();
    client->setUrl(rtspBase(address) + "/video");
    {
        // Both present flags are set before either stream starts. With kind 3, onVideoFrame and
        // processingLoop take a missing partner as the reason to tear the session down, so a flag
        // set late could close a session that has just opened.
        std::lock_guard<std::recursive_mutex> guard(streamLock_);
        y16Reader_ = std::move(reader);
        y16Present_ = true;
        videoClient_ = std::move(client);
        y8Present_ = true;
        y16Reader_->start(this);
        videoClient_->start(this);
    }
    return 1;
}

int DeviceManager::openY8(const char *ip, StatusCallback status, YuvFrameCallback yuv, RgbFrameCallback rgb,
                          AudioFrameCallback audio)
{
    if (!ip || !*ip || !isIPv4Address(ip))
        return -1;
    // The temporary string lives until the end of this full expression, so the pointer from
    // c_str() stays valid throughout the call.
    return openY8WithAddress((rtspBase(ip) + "/video").c_str(), status, yuv, rgb, audio, nullptr) == 1 ? 1 : -1;
}

int DeviceManager::openY8WithAddress(const char *address, StatusCallback status, YuvFrameCallback yuv,
                                     RgbFrameCallback rgb, AudioFrameCallback audio, ParamBlockCallback paramBlock)
{
    if (onLibraryThread())
        return -1;
    std::lock_guard<std::recursive_mutex> api(apiLock_);
    joinHelpers();
    // Only RTSP addresses: FFmpeg would open files and other protocols as well.
    if (y8Present_ || y16Present_ || !address || std::strncmp(address, "rtsp://", 7) != 0)
        return -1;
    cameraKind_ = 1;
    recordState_ = 0;
    resetSnapshot();
    // An address alone gives no camera context, so requests that need one, such as setPalette, gps
    // and setLocalParams, are refused during this session.
    dropContext();
    statusCallback_ = status;
    yuvCallback_ = yuv;
    rgbCallback_ = rgb;
    audioCallback_ = audio;
    measureCallback_ = nullptr;
    paramBlockCallback_ = paramBlock;
    // A size of 0 turns off the cutting in stripParamBlock, so packets reach the decoder whole
    // unless the caller asked for the block.
    paramBlockSize_ = paramBlock ? 800 : 0;
    paramBlock_.assign(paramBlockSize_, 0);
    // Keeps the paramBlock callback from being given the zero-filled buffer before a first block
    // has come in.
    paramBlockFilled_ = false;
    closing_ = false;
    teardownStarted_ = false;
    y8Ended_ = false;
    auto client = std::make_unique<Y8RtspClient>();
    client->setUrl(address);
    std::lock_guard<std::recursive_mutex> guard(streamLock_);
    videoClient_ = std::move(client);
    y8Present_ = true;
    videoClient_->start(this);
    return 1;
}

int DeviceManager::openY16(const char *ip, StatusCallback status, MeasureFrameCallback measure,
                           CalibrationCacheCallback calibration)
{
    if (onLibraryThread())
        return -1;
    std::lock_guard<std::recursive_mutex> api(apiLock_);
    joinHelpers();
    if (y8Present_ || y16Present_ || !ip || !*ip || !isIPv4Address(ip))
        return -1;
    cameraKind_ = 2;
    recordState_ = 0;
    resetSnapshot();
    const std::string address = ip;
    // The context is connected here too, so that the frames of an older-protocol camera
    // can be decoded with its calibration; a camera that does not answer is refused.
    auto camera = std::make_shared<CameraContext>(address, std::string(), calibration, httpPort());
    if (!camera->connect()) {
        // The kind was set before the connection was tried, so a refusal has to put it back to
        // closed.
        cameraKind_ = 0;
        return -1;
    }
    {
        std::lock_guard<std::mutex> guard(contextLock_);
        cameraContext_ = camera;
        modelText_ = camera->modelName();
        hasModelText_ = true;
    }
    y16Signal_.reset();
    statusCallback_ = status;
    measureCallback_ = measure;
    yuvCallback_ = nullptr;
    rgbCallback_ = nullptr;
    audioCallback_ = nullptr;
    paramBlockCallback_ = nullptr;
    closing_ = false;
    teardownStarted_ = false;
    y8Ended_ = false;
    auto reader = std::make_shared<Y16StreamReader>();
    reader->setUrl(rtspBase(address) + "/ir");
    std::lock_guard<std::recursive_mutex> guard(streamLock_);
    y16Reader_ = std::move(reader);
    y16Present_ = true;
    y16Reader_->start(this);
    return 1;
}

int DeviceManager::close()
{
    if (onLibraryThread())
        return -1;
    std::lock_guard<std::recursive_mutex> api(apiLock_);
    const int result = closeLocked();
    joinHelpers();
    return result;
}

// Needs apiLock_ held by the caller: close takes it on the caller's thread, startTeardown on its
// own.
int DeviceManager::closeLocked()
{
    // A second close, or one after both streams have already gone, changes nothing and gives -1.
    if (!y8Present_ && !y16Present_)
        return -1;
    cameraKind_ = 0;
    // Set before anything stops, so that the end and failure reports raised by the stopping
    // streams do not start a second release in onReceiveState or onCaptureState.
    closing_ = true;
    // The files are finished while the video client and its codec contexts still exist.
    scopeStop();
    releaseY8Side();
    releaseY16Side(true);
    // Cleared after the streams have stopped, so that reports made while stopping, such as status
    // 12 from the processing loop, still reach the caller.
    statusCallback_ = nullptr;
    yuvCallback_ = nullptr;
    rgbCallback_ = nullptr;
    audioCallback_ = nullptr;
    paramBlockCallback_ = nullptr;
    measureCallback_ = nullptr;
    snapshotCallback_ = nullptr;
    recordCallback_ = nullptr;
    return 1;
}

// Assigning an empty vector gives the memory back, which clear() would not do. onVideoFrame uses
// these buffers without a lock, so the video client has to be stopped first.
void DeviceManager::releaseVideoBuffers()
{
    sws_freeContext(scaler_);
    scaler_ = nullptr;
    scalerWidth_ = scalerHeight_ = 0;
    scalerFormat_ = -1;
    bgr_ = std::vector<uint8_t>();
    yPlane_ = std::vector<uint8_t>();
    uPlane_ = std::vector<uint8_t>();
    vPlane_ = std::vector<uint8_t>();
}

void DeviceManager::releaseY8Side()
{
    std::unique_ptr<Y8RtspClient> client;
    {
        // The pointer is moved out under the lock and the client stopped outside it, because the
        // client's threads may want streamLock_ in onReceiveState. With y8Running_ false, pictures
        // still under way are dropped by onVideoFrame.
        std::lock_guard<std::recursive_mutex> guard(streamLock_);
        y8Running_ = false;
        client = std::move(videoClient_);
        y8Present_ = false;
    }
    if (client) {
        client->stop();
        client.reset();
    }
    releaseVideoBuffers();
}

void DeviceManager::releaseY16Side(bool withContext)
{
    std::shared_ptr<Y16StreamReader> reader;
    {
        std::lock_guard<std::recursive_mutex> guard(streamLock_);
        reader = std::move(y16Reader_);
        y16Present_ = false;
    }
    // The capture thread first, so that no processing thread is created behind our back.
    if (reader)
        reader->stop();
    // The flag falls before the signal is released: the loop wakes, sees false and leaves. In the
    // other order it could wake, find the flag still true and wait again.
    y16Running_ = false;
    y16Signal_.release();
    joinProcessingThread();
    // Drops this side's reference; the processing loop holds its own, so the reader outlives it.
    reader.reset();
    if (withContext)
        dropContext();
}

void DeviceManager::joinProcessingThread()
{
    std::thread thread;
    {
        // Moving the thread out under the lock means that of two callers one gets it and the other
        // finds an empty thread.
        std::lock_guard<std::mutex> guard(y16ThreadLock_);
        thread = std::move(y16Thread_);
    }
    joinOrDetach(thread);
}

// ---- 8-bit side ---------------------------------------------------------------------------

void DeviceManager::onReceiveState(int state)
{
    if (state == 1) {
        // Set before the status call, so that a caller who reacts to status 1 with slap is not
        // refused.
        y8Running_ = true;
        debugOutput("Y8接收数据线程开始...\n");
        status(1);
    } else if (state == -2) {
        // Reported from the client's failure thread: the client's threads can be waited for.
        if (!closing_)
            releaseY8Side();
        debugOutput("Y8接收数据线程启动失败...\n");
        status(2);
    } else if (state == -1) {
        if (!closing_) {
            // Reported by the client's own receive or watchdog thread: the client is stopped
            // and freed on a release thread; the radiometric stream objects stop here.
            std::unique_ptr<Y8RtspClient> client;
            // Must come before y8Present_ is cleared. processingLoop starts a teardown when the
            // video side is missing, and this flag tells it that the stream ended by itself and is
            // being released here.
            y8Ended_ = true;
            {
                std::lock_guard<std::recursive_mutex> guard(streamLock_);
                y8Running_ = false;
                client = std::move(videoClient_);
                y8Present_ = false;
            }
            if (client) {
                // retire takes a std::function, whose target must be copyable. A lambda holding a
                // unique_ptr is not, so the job gets a raw pointer and the duty to delete it.
                Y8RtspClient *raw = client.release();
                retire([this, raw] {
                    raw->stop();
                    delete raw;
                    releaseVideoBuffers();
                });
            }
            // The context stays, so cameraType and gps go on answering after the video is lost,
            // until the next open drops or replaces it.
            releaseY16Side(false);
        }
        debugOutput("Y8接收数据线程结束...\n");
        status(3);
    }
}

void DeviceManager::onProcessState(int state)
{
    if (state == 1) {
        debugOutput("Y8处理数据线程启动...\n");
        status(4);
        return;
    }
    debugOutput("Y8处理数据线程结束...\n");
    {
        std::lock_guard<std::recursive_mutex> guard(snapshotLock_);
        // State 1 is a snapshot still waiting for a picture. None will come now, so the caller
        // hears 0 and the slot is freed. State 2 already has its JPEG and belongs to the
        // radiometric side.
        if (snapshotState_ == 1) {
            void *extra = nullptr, *exif = nullptr;
            int length = 0;
            if (SnapshotCallback callback = snapshotCallback_.load())
                callback(0, snapshotPath_.c_str(), &extra, &length, &exif);
            endSnapshot();
        }
    }
    if (recordState_ > 0 && y8Running_ && (recordMode_ == 1 || recordMode_ == 3)) {
        std::lock_guard<std::recursive_mutex> guard(mp4Lock_);
        // recordState_ is left as it is; scopeStop looks at mp4_.state() before it stops the MP4,
        // so this early stop does not count there as a failure.
        mp4_.stop(true);
    }
    status(6);
}

void DeviceManager::resetSnapshot()
{
    std::lock_guard<std::recursive_mutex> guard(snapshotLock_);
    snapshotState_ = 0;
    snapshotPath_.clear();
}

// Drops the manager's reference only. A thread that got the pointer from context() keeps the
// object alive until it is done.
void DeviceManager::dropContext()
{
    std::lock_guard<std::mutex> guard(contextLock_);
    cameraContext_.reset();
    hasModelText_ = false;
}

// The caller must hold snapshotLock_. The path is gone afterwards, so callbacks that receive it
// have to run first.
void DeviceManager::endSnapshot()
{
    snapshotState_ = 0;
    snapshotPath_.clear();
    snapshotPath_.shrink_to_fit();
}

// Points the packet into the caller's buffer without copying, so that buffer must last until
// decoding is over. For kind 0 the tail is saved and cut off: with an 800-byte block, 5000 bytes
// become a 4200-byte packet, and bytes 4200 to 4999 go to paramBlock_.
void DeviceManager::stripParamBlock(const uint8_t *data, size_t size, int kind, AVPacket *packet)
{
    packet->data = const_cast<uint8_t *>(data);
    packet->size = int(size);
    if (kind == 0 && paramBlockSize_ > 0 && size >= paramBlockSize_) {
        std::memcpy(paramBlock_.data(), data + size - paramBlockSize_, paramBlockSize_);
        paramBlockFilled_ = true;
        packet->size = int(size - paramBlockSize_);
    }
}

void DeviceManager::onVideoFrame(AVCodecContext *context, AVFrame *frame, AVPacket *packet, bool deliver)
{
    if (!y8Running_)
        return;
    // The radiometric partner has gone, so the session is closed as a whole from another thread.
    if (cameraKind_ == 3 && !y16Present_)
        startTeardown();
    const int width = context->width, height = context->height;
    videoWidth_ = width;
    videoHeight_ = height;
    // Without a picture the callbacks still learn the size, with null planes; a callback must
    // check the pointers before reading.
    if (!frame) {
        if (YuvFrameCallback callback = yuvCallback_.load()) {
            yuvRecord_ = YuvFrameRecord{nullptr, nullptr, nullptr, width, height};
            callback(&yuvRecord_);
        }
        if (RgbFrameCallback callback = rgbCallback_.load()) {
            rgbRecord_ = LiveVideoStreamRGBCallBack{nullptr, width, height};
            callback(&rgbRecord_);
        }
        return;
    }
    // deliver covers only the callbacks to the caller. The snapshot and the recording below still
    // see a picture that is not delivered.
    if (deliver) {
        // Runs before the frame is used, so the planes and the BGR picture handed out, and the
        // JPEG saved from the same frame, all come after it.
        palette_.apply(frame);
        if (YuvFrameCallback callback = yuvCallback_.load()) {
            // When the luma rows have no padding the decoder's planes are passed on directly.
            // Either way the pointers hold only during the callback, since the next picture reuses
            // the record and the buffers.
            if (frame->linesize[0] == width) {
                yuvRecord_ = YuvFrameRecord{frame->data[0], frame->data[1], frame->data[2], width, height};
            } else {
                const size_t w = size_t(width), h = size_t(height);
                // The rows are packed one by one. At width 720 with a line size of 768, the 48
                // padding bytes of each luma row are left out. The chroma planes have half the
                // width and half the height, so a quarter of the size each.
                yPlane_.resize(w * h);
                uPlane_.resize(w * h / 4);
                vPlane_.resize(w * h / 4);
                for (size_t r = 0; r < h; ++r)
                    std::memcpy(&yPlane_[r * w], frame->data[0] + r * size_t(frame->linesize[0]), w);
                for (size_t r = 0; r < h / 2; ++r) {
                    std::memcpy(&uPlane_[r * (w / 2)], frame->data[1] + r * size_t(frame->linesize[1]), w / 2);
                    std::memcpy(&vPlane_[r * (w / 2)], frame->data[2] + r * size_t(frame->linesize[2]), w / 2);
                }
                yuvRecord_ = YuvFrameRecord{yPlane_.data(), uPlane_.data(), vPlane_.data(), width, height};
            }
            callback(&yuvRecord_);
        }
        if (RgbFrameCallback callback = rgbCallback_.load()) {
            // The scaler and its output buffer depend on size and pixel format, so a change in any
            // of them rebuilds both. A failed creation leaves a null scaler, which makes the next
            // picture try again.
            if (!scaler_ || scalerWidth_ != width || scalerHeight_ != height || scalerFormat_ != context->pix_fmt) {
                sws_freeContext(scaler_);
                scaler_ = sws_getContext(width, height, context->pix_fmt, width, height, AV_PIX_FMT_BGR24,
                                         SWS_BILINEAR, nullptr, nullptr, nullptr);
                scalerWidth_ = width;
                scalerHeight_ = height;
                scalerFormat_ = context->pix_fmt;
                bgr_.resize(size_t(width) * size_t(height) * 3);
            }
            // No scaler means no BGR picture: the callback is skipped for this picture and the
            // rest goes on.
            if (scaler_) {
                uint8_t *planes[4] = {bgr_.data(), nullptr, nullptr, nullptr};
                int lines[4] = {width * 3, 0, 0, 0};
                sws_scale(scaler_, frame->data, frame->linesize, 0, height, planes, lines);
                rgbRecord_ = LiveVideoStreamRGBCallBack{bgr_.data(), width, height};
                callback(&rgbRecord_);
            }
        }
        // Passes on the latest saved block, which can be that of an earlier packet if this one
        // carried none.
        if (ParamBlockCallback callback = paramBlockCallback_.load()) {
            if (paramBlockSize_ > 0 && paramBlockFilled_)
                callback(paramBlock_.data(), int(paramBlockSize_));
        }
    }

    {
        std::lock_guard<std::recursive_mutex> guard(snapshotLock_);
        // snapshotState_ is 0 for none, 1 while waiting for a video picture and 2 while waiting
        // for a radiometric frame. The lock is recursive, so a snapshot callback that calls slap
        // is answered instead of blocking on itself.
        if (snapshotState_ == 1) {
            SnapshotCallback callback = snapshotCallback_.load();
            void *extra = nullptr, *exif = nullptr;
            int length = 0;
            if (!Mp4Recorder::saveJpeg(snapshotPath_, frame, context->pix_fmt)) {
                if (callback)
                    callback(0, snapshotPath_.c_str(), &extra, &length, &exif);
                endSnapshot();
            } else if (y16Running_) {
                // The JPEG is on disk; completeSnapshot adds the radiometric part with the next
                // decoded frame and makes the remaining callbacks.
                snapshotState_ = 2;
            } else {
                if (callback) {
                    // The first call, with 1, is where the caller may set exif. The second gives
                    // the outcome: 3 when the EXIF data was written, -1 when none was supplied or
                    // the write failed.
                    callback(1, snapshotPath_.c_str(), &extra, &length, &exif);
                    int code = -1;
                    if (exif) {
                        SnapshotWriter writer;
                        code = writer.writeExif(*static_cast<SnapshotExifRecord *>(exif), snapshotPath_.c_str()) == 1
                                   ? 3
                                   : -1;
                    }
                    callback(code, snapshotPath_.c_str(), &extra, &length, &exif);
                }
                endSnapshot();
            }
        }
    }

    // State 2 is left out on purpose. When both files are recorded, scopeStart sets 2 and
    // recordFrame turns it into 1 after the first stored frame record, so the MP4 does not begin
    // before the records.
    if (recordState_ == 1 && (recordMode_ == 1 || recordMode_ == 3)) {
        bool failed = false;
        {
            std::lock_guard<std::recursive_mutex> guard(mp4Lock_);
            // A refused write alone does not end the recording; mp4_.failed() must confirm it.
            failed = !mp4_.writeVideo(frame, packet, context) && mp4_.failed();
        }
        // Called after mp4Lock_ is released, because endFailedRecording takes the snapshot and
        // record locks first and the MP4 lock last.
        if (failed)
            endFailedRecording();
    }
}

void DeviceManager::onAudioFrame(AVCodecContext *context, AVFrame *frame, AVPacket *packet)
{
    if (!y8Running_ || !frame)
        return;
    if (AudioFrameCallback callback = audioCallback_.load()) {
        // Only plane 0 is passed on; for audio, FFmpeg's linesize[0] is the size of a plane in
        // bytes.
        audioRecord_ = AudioFrameRecord{frame->data[0], frame->linesize[0], context->sample_rate,
                                        context->ch_layout.nb_channels};
        callback(&audioRecord_);
    }
    if (recordState_ == 1 && (recordMode_ == 1 || recordMode_ == 3)) {
        bool failed = false;
        {
            std::lock_guard<std::recursive_mutex> guard(mp4Lock_);
            failed = !mp4_.writeAudio(frame, packet, context) && mp4_.failed();
        }
        if (failed)
            endFailedRecording();
    }
}

// A write of the MP4 failed: both files are finished with what they hold whole, the
// recording ends and the record callback hears -2 once.
void DeviceManager::endFailedRecording()
{
    // The lock order is snapshot, record, MP4, the same as in recordFrame. Taking them in another
    // order could block the video and processing threads on each other.
    std::lock_guard<std::recursive_mutex> snapshot(snapshotLock_);
    std::lock_guard<std::recursive_mutex> guard(recordLock_);
    // Whoever comes first sets the state to 0 below; a later report of the same failure stops
    // here, which keeps the -2 to one call.
    if (recordState_ <= 0)
        return;
    std::fputs("MP4 write failed, recording ended\n", stderr);
    if (recordWriter_) {
        recordWriter_->finish();
        recordWriter_.reset();
    }
    {
        std::lock_guard<std::recursive_mutex> mp4(mp4Lock_);
        if (mp4_.state() != 0)
            mp4_.stop(false);
    }
    recordState_ = 0;
    void *extra = nullptr;
    int length = 0;
    if (RecordFrameCallback callback = recordCallback_.load())
        callback(-2, &extra, &length);
}

// ---- radiometric side ---------------------------------------------------------------------

int DeviceManager::onCaptureState(int state)
{
    // Returns 1 for a reader that is ready or has started, and 0 for the other states, including a
    // start whose reader has already been taken away.
    switch (state) {
    case 0:
        debugOutput("Y16采集线程已准备好...\n");
        return 1;
    case 1: {
        std::shared_ptr<Y16StreamReader> reader;
        {
            std::lock_guard<std::recursive_mutex> guard(streamLock_);
            reader = y16Reader_;
        }
        if (!reader)
            return 0;
        // Must be true before the thread exists: processingLoop tests it first and would otherwise
        // leave at once.
        y16Running_ = true;
        {
            std::lock_guard<std::mutex> guard(y16ThreadLock_);
            // The loop gets its own shared_ptr, so the reader stays valid until the loop ends,
            // whoever drops y16Reader_.
            y16Thread_ = startLibraryThread([this, reader] { processingLoop(reader); });
        }
        debugOutput("Y16采集线程开始采集数据...\n");
        status(7);
        return 1;
    }
    case -2: {
        {
            std::lock_guard<std::recursive_mutex> guard(snapshotLock_);
            // The JPEG is waiting for a radiometric frame that will not come, so the snapshot ends
            // with -2.
            if (snapshotState_ == 2) {
                void *extra = nullptr, *exif = nullptr;
                int length = 0;
                removeRegularFile(snapshotPath_); // a picture without its radiometric sections
                if (SnapshotCallback callback = snapshotCallback_.load())
                    callback(-2, snapshotPath_.c_str(), &extra, &length, &exif);
                endSnapshot();
            }
        }
        if (recordState_ > 0 && (recordMode_ == 2 || recordMode_ == 3)) {
            std::lock_guard<std::recursive_mutex> guard(recordLock_);
            if (recordWriter_) {
                recordWriter_->finish();
                recordWriter_.reset();
            }
        }
        if (!closing_) {
            // On the capture thread: the reader is stopped and freed by a release thread.
            std::shared_ptr<Y16StreamReader> reader;
            {
                // Clearing the member under the lock makes this thread the one that releases the
                // reader. The release job keeps a copy of the pointer until stop() has returned.
                std::lock_guard<std::recursive_mutex> guard(streamLock_);
                reader = std::move(y16Reader_);
                y16Present_ = false;
            }
            y16Running_ = false;
            y16Signal_.release();
            joinProcessingThread();
            if (reader)
                retire([reader] { reader->stop(); });
            // Unlike the loss of the video stream, a failed radiometric start drops the context
            // too, so camera requests are refused from here on.
            dropContext();
        }
        debugOutput("Y16采集线程启动失败, 结束...\n");
        status(8);
        return 0;
    }
    case -1:
        debugOutput("Y16采集线程结束...\n");
        status(9);
        return 0;
    default:
        return 0;
    }
}

void DeviceManager::onFrameArrived()
{
    // Frames that arrive before the start report or after the stop raise no signal.
    if (y16Running_)
        y16Signal_.release();
}

int DeviceManager::frameRate(CameraContext &context)
{
    // Takes the context lock itself, so the caller must not hold it. An older camera whose
    // parameter header is missing gives -1.
    std::lock_guard<std::mutex> guard(context.lock());
    if (context.isNewProtocol())
        return context.newClient().videoHeader().fps;
    const FixParamsHeader *header = context.oldClient().fixParamsHeader();
    return header ? header->frameRate : -1;
}

void DeviceManager::refreshGps(CameraContext &context)
{
    // Each protocol asks in its own way; an older-protocol query never goes to a newer camera.
    if (context.isNewProtocol()) {
        GpsRecord fix{};
        int result = 0;
        {
            std::lock_guard<std::mutex> guard(context.lock());
            result = context.newClient().getGpsInfo(fix);
        }
        // A failed query keeps the last good fix. The camera lock has been released by now, so
        // gpsLock_ is never waited for while holding it.
        if (result == 1) {
            std::lock_guard<std::mutex> guard(gpsLock_);
            newGps_ = fix;
        }
        return;
    }
    std::lock_guard<std::mutex> guard(context.lock());
    context.oldClient().getGps();
}

// Reads the fix already stored and sends nothing to the camera, which matters because recordFrame
// calls it for each frame. Without a fix the record is all zero, so gps_enable is 0.
void DeviceManager::cameraGps(CameraContext &context, GpsRecord &out)
{
    out = GpsRecord{};
    if (context.isNewProtocol()) {
        std::lock_guard<std::mutex> guard(gpsLock_);
        out = newGps_;
        return;
    }
    std::lock_guard<std::mutex> guard(context.lock());
    if (context.oldClient().hasGps())
        out = context.oldClient().gpsInfo();
}

void DeviceManager::processingLoop(std::shared_ptr<Y16StreamReader> reader)
{
    debugOutput("Y16处理线程开始...\n");
    status(10);
    int rate = 0;
    if (const std::shared_ptr<CameraContext> camera = context())
        rate = frameRate(*camera);
    // A frame rate of 0 (unknown) refreshes as at 25 frames a second.
    const long period = rate == 0 ? 25L * 60 : long(std::abs(rate)) * 60;
    // Counts wake-ups, decoded or not. At 25 frames a second the period is 1500: the position is
    // asked for on the first wake-up and then every 1500th, about once a minute. A rate of -1
    // gives a period of 60, so the remainder below never divides by zero.
    long counter = 0;
    std::vector<uint8_t> frame;
    while (y16Running_) {
        // y8Ended_ keeps this from firing when the video stream was lost, since onReceiveState
        // handles that case.
        if (cameraKind_ == 3 && !y8Present_ && !y8Ended_)
            startTeardown();
        y16Signal_.acquire();
        // The signal is also released to stop the loop, so a wake-up does not prove that a frame
        // is there.
        if (!y16Running_)
            break;
        processFrame(reader.get(), frame);
        if (counter % period == 0) {
            if (const std::shared_ptr<CameraContext> camera = context())
                refreshGps(*camera);
            counter = 0;
        }
        ++counter;
    }
    status(12);
    debugOutput("Y16处理线程结束...\n");
}

void DeviceManager::processFrame(Y16StreamReader *reader, std::vector<uint8_t> &frame)
{
    // A wake-up with no frame to take, or with the reader stopping, does nothing. The buffer
    // belongs to the loop and is reused from frame to frame.
    if (!reader || reader->stopping() || !reader->takeLatestFrame(frame))
        return;
    const std::shared_ptr<CameraContext> camera = context();
    if (!camera || !camera->decodeFrame(frame.data(), frame.size()))
        return;

    // The record is filled under the camera lock, but the callback runs after it is released, so
    // the callback can ask for temperatures, which take the same lock. y16 points into the
    // context's frame data and is no copy: a caller that wants to keep it beyond the call must
    // copy it.
    if (MeasureFrameCallback callback = measureCallback_.load()) {
        {
            std::lock_guard<std::mutex> guard(camera->lock());
            FrameMeasureData &data = camera->frameData();
            MeasureStreamCallBack &r = measureRecord_;
            r.y16 = const_cast<unsigned short *>(data.y16().data());
            r.y16Count = int32_t(data.y16().size());
            r.paletteCode = camera->paletteCode();
            // Without a measure block these fields keep the values of the previous frame, because
            // measureRecord_ is a member that is not cleared. The isotherm and image fields below
            // behave alike.
            if (data.measureBlock()) {
                r.emissivity = data.word(2);
                r.measureWord3 = data.word(3);
                r.measureWord9 = data.word(9);
                r.humidity = data.word(4);
                r.distance = data.word(5);
                r.reflectedTemperature = data.word(6);
                r.width = data.word(0);
                r.height = data.word(1);
                r.rangeIndex = camera->isNewProtocol() ? 0 : data.word(27);
                r.atmosphericTransmittance = data.word(136);
                r.opticalTransmittance = data.word(137);
            }
            if (const uint8_t *iso = data.isothermBlock()) {
                // Writes eight consecutive 32-bit words starting at this field, so the eight
                // isotherm fields must stay adjacent and in this order in MeasureStreamCallBack.
                int32_t *words = &r.isothermEnabled;
                for (int i = 0; i < 8; ++i)
                    words[i] = wordAt(iso, i);
            }
            r.rangeMax = camera->rangeMax();
            r.rangeMin = camera->rangeMin();
            // The lens key is reported for older-protocol cameras outside the Hux models; the
            // others give -1.
            r.lensCode = camera->isNewProtocol() || isHuxModel(camera->modelName()) ? -1 : camera->lensKey();
            if (const uint8_t *image = data.imageBlock()) {
                r.palette = wordAt(image, 375);
                r.hue = wordAt(image, 376);
                r.brightness = wordAt(image, 377);
                r.saturability = wordAt(image, 378);
            }
        }
        callback(&measureRecord_);
    }

    {
        // Done after decoding, so the snapshot takes the values of the frame that has just come
        // in.
        std::lock_guard<std::recursive_mutex> guard(snapshotLock_);
        if (snapshotState_ == 2)
            completeSnapshot(*camera);
    }
    if (recordState_ > 0 && (recordMode_ == 2 || recordMode_ == 3))
        recordFrame(*camera);
}

// Runs with snapshotLock_ held by processFrame. The first callback, with 2, lets the caller supply
// the EXIF record and the analysis objects. Without an EXIF record nothing is written, the code
// stays -2 and the JPEG is removed.
void DeviceManager::completeSnapshot(CameraContext &camera)
{
    SnapshotCallback callback = snapshotCallback_.load();
    void *extra = nullptr, *exif = nullptr;
    int length = 0;
    if (callback)
        callback(2, snapshotPath_.c_str(), &extra, &length, &exif);
    int code = -2;
    if (exif) {
        auto *record = static_cast<SnapshotExifRecord *>(exif);
        GpsRecord fix{};
        cameraGps(camera, fix);
        // The camera's position replaces the caller's only when there is a fix. The seconds and
        // the altitude come in thousandths: 12345 becomes 12.345.
        if (fix.gps_enable > 0) {
            record->gpsValid = fix.gps_enable;
            record->latitudeRef = fix.latitude_ref ? "S" : "N";
            record->latitudeDegrees = fix.latitude_d;
            record->latitudeMinutes = fix.latitude_m;
            record->latitudeSeconds = fix.latitude_s / 1000.0;
            record->longitudeRef = fix.longitude_ref ? "W" : "E";
            record->longitudeDegrees = fix.longitude_d;
            record->longitudeMinutes = fix.longitude_m;
            record->longitudeSeconds = fix.longitude_s / 1000.0;
            record->altitudeRef = fix.altitude_ref;
            record->altitude = fix.altitude / 1000.0;
        }
        SnapshotWriter writer;
        std::array<uint8_t, kSnapshotRecordSize> parameters{};
        // The order counts: the EXIF data goes into the JPEG before the file is opened for the
        // radiometric sections, and a failed step skips those after it.
        if (writer.writeExif(*record, snapshotPath_.c_str()) == 1 && writer.openJpeg(snapshotPath_) > 0
            && camera.snapshotParamRecord(parameters, localNow())) {
            std::vector<uint16_t> curve, y16;
            {
                // Copied under the lock so that the file is written without it and requests to the
                // camera need not wait for the disk.
                std::lock_guard<std::mutex> guard(camera.lock());
                curve = camera.frameData().curve();
                y16 = camera.frameData().y16();
            }
            // The program's pages show the camera's picture with no isotherm of their own and
            // the automatic range: the snapshot carries those, not the camera's isotherm words
            // (which the picture format would read as an isotherm and a manual range).
            std::memset(parameters.data() + 19 * 4, 0, 5 * 4);
            // Word indexes times four: this clears bytes 1100 to 1111, the call above bytes 76 to
            // 95, of the 2236-byte record.
            std::memset(parameters.data() + 275 * 4, 0, 3 * 4);
            writer.setParameters(parameters.data());
            writer.setCurve(curve.data(), curve.size());
            writer.setY16(y16.data(), y16.size());
            std::vector<AnalyserItem> objects;
            // The objects are optional. A block that is absent or cannot be parsed leaves them out
            // and the snapshot is still saved.
            if (length > 0 && extra && parseAnalysisObjects(static_cast<const uint8_t *>(extra), size_t(length), objects))
                writer.setAnalysisObjects(objects);
            if (writer.save(record) == 1)
                code = 4;
        }
        writer.release();
    }
    // The picture without its radiometric sections is not the snapshot asked for.
    if (code != 4)
        removeRegularFile(snapshotPath_);
    // The caller gets back the pointers it set in the first call. Nothing here frees them, so they
    // remain the caller's.
    if (callback)
        callback(code, snapshotPath_.c_str(), &extra, &length, &exif);
    endSnapshot();
}

void DeviceManager::recordFrame(CameraContext &camera)
{
    std::lock_guard<std::recursive_mutex> snapshot(snapshotLock_);
    std::lock_guard<std::recursive_mutex> guard(recordLock_);
    // Tested again under the locks, because the recording may have ended since processFrame looked
    // at the state.
    if (recordState_ <= 0 || !recordWriter_)
        return;
    GpsRecord fix{};
    cameraGps(camera, fix);
    // A packed record of 56 bytes, all zero without a fix. The double at offset 36 is not aligned
    // to 8, so the values are copied in with memcpy and not written through a struct.
    uint8_t gps[kGpsItemSize] = {0};
    if (fix.gps_enable > 0) {
        auto put32 = [&](size_t at, int32_t v) { std::memcpy(gps + at, &v, 4); };
        auto putDouble = [&](size_t at, double v) { std::memcpy(gps + at, &v, 8); };
        put32(0, fix.gps_enable);
        put32(4, fix.latitude_ref);
        put32(8, fix.latitude_d);
        put32(12, fix.latitude_m);
        putDouble(16, fix.latitude_s / 1000.0);
        put32(24, fix.longitude_ref);
        put32(28, fix.longitude_d);
        put32(32, fix.longitude_m);
        putDouble(36, fix.longitude_s / 1000.0);
        put32(44, fix.altitude_ref);
        putDouble(48, fix.altitude / 1000.0);
    }
    void *extra = nullptr;
    int length = 0;
    RecordFrameCallback callback = recordCallback_.load();
    // Asked before each frame, so the caller can attach a block of its own. Without a callback the
    // block is null with length 0.
    if (callback)
        callback(2, &extra, &length);

    std::vector<uint16_t> curve, y16;
    std::array<uint8_t, kMeasureBlockSize> measure{};
    std::array<uint8_t, kIsothermBlockSize> isotherm{};
    {
        std::lock_guard<std::mutex> lock(camera.lock());
        FrameMeasureData &data = camera.frameData();
        // The curve is stored when the gear changes and is otherwise left empty to save space.
        // scopeStart sets the remembered key to -1, so any other key puts its curve in the first
        // record.
        if (camera.gearKey() != lastCurveKey_) {
            curve = data.curve();
            lastCurveKey_ = camera.gearKey();
        }
        y16 = data.y16();
        if (data.measureBlock())
            std::memcpy(measure.data(), data.measureBlock(), kMeasureBlockSize);
        if (data.isothermBlock())
            std::memcpy(isotherm.data(), data.isothermBlock(), kIsothermBlockSize);
    }
    // Works on copies, outside the camera lock. A measure or isotherm block that the frame data
    // lacks is written as zeros.
    const int written = recordWriter_->appendFrame(curve.data(), curve.size(), y16.data(), y16.size(),
                                                   static_cast<const uint8_t *>(extra), length > 0 ? size_t(length) : 0,
                                                   measure.data(), isotherm.data(), gps);
    // Both files are finished and the state is 0 before the caller hears -2, so a callback that
    // calls scopeStop gets -1 and does not finish them twice.
    if (written != 1) {
        // The file cannot take more frames: the recording ends and the caller is told.
        std::fputs("frame record write failed, recording ended\n", stderr);
        recordWriter_->finish();
        recordWriter_.reset();
        if (recordMode_ == 1 || recordMode_ == 3) {
            std::lock_guard<std::recursive_mutex> mp4(mp4Lock_);
            mp4_.stop(true);
        }
        recordState_ = 0;
        if (callback)
            callback(-2, &extra, &length);
        return;
    }
    // Turns the waiting state 2 into 1 after the first stored record, which lets onVideoFrame and
    // onAudioFrame begin the MP4.
    recordState_ = 1;
}

// ---- camera information and control -------------------------------------------------------

const char *DeviceManager::cameraType()
{
    // The returned text belongs to the manager and holds until the next call of this method or the
    // next open rewrites it; the caller must not free it.
    std::lock_guard<std::mutex> guard(contextLock_);
    if (!cameraContext_ || !hasModelText_)
        return nullptr;
    modelText_ = cameraContext_->modelName();
    // An empty name counts as unknown for an older camera and gives null, but a newer one returns
    // the empty text.
    return modelText_.empty() && !cameraContext_->isNewProtocol() ? nullptr : modelText_.c_str();
}

bool DeviceManager::supportsNewProtocol()
{
    const std::shared_ptr<CameraContext> camera = context();
    return camera && camera->isNewProtocol();
}

int DeviceManager::gps(::GpsRecord *out)
{
    const std::shared_ptr<CameraContext> camera = context();
    if (!camera || !out)
        return -1;
    GpsRecord fix{};
    if (camera->isNewProtocol()) {
        int result = 0;
        {
            std::lock_guard<std::mutex> guard(camera->lock());
            result = camera->newClient().getGpsInfo(fix);
        }
        // A newer camera is asked directly, and if that fails the last stored fix is returned,
        // still with result 1. An older camera gives what refreshGps last stored, or -1 when there
        // is none.
        std::lock_guard<std::mutex> guard(gpsLock_);
        if (result == 1)
            newGps_ = fix;
        fix = newGps_;
    } else {
        std::lock_guard<std::mutex> guard(camera->lock());
        if (!camera->oldClient().hasGps())
            return -1;
        fix = camera->oldClient().gpsInfo();
    }
    // The public record and the internal one are copied byte by byte. This checks their size
    // alone; a change to the order or type of a field has to be made in both.
    static_assert(sizeof(fix) == sizeof(*out), "GPS records");
    std::memcpy(out, &fix, sizeof fix);
    return 1;
}

bool DeviceManager::reopenServer()
{
    return cameraRequest(
        context(), [](NewProtocolClient &c) { return c.setRtspServerEnable(2); },
        [](OldProtocolClient &c) { return c.setReconnectRtsp(); });
}

bool DeviceManager::setPalette(int palette)
{
    return cameraRequest(
        context(), [palette](NewProtocolClient &c) { return c.setPaletteId(palette); },
        [palette](OldProtocolClient &c) { return c.setColorPalette(palette); });
}

bool DeviceManager::setFocusing(int action)
{
    return cameraRequest(
        context(), [action](NewProtocolClient &c) { return c.setFocus(action); },
        [action](OldProtocolClient &c) { return c.setFocus(action); });
}

bool DeviceManager::shutter(int mode)
{
    return cameraRequest(
        context(), [mode](NewProtocolClient &c) { return c.shutter(mode); },
        [mode](OldProtocolClient &c) { return c.setShutter(mode); });
}

// ---- temperatures and local parameters ----------------------------------------------------

int DeviceManager::frameTemperatures(float *out, float emissivity, float distance, int humidity, float reflected)
{
    // Raw values can be converted while the radiometric stream runs and the context is ready. The
    // reflected temperature is raised to kNoTemperature if it lies below it.
    const std::shared_ptr<CameraContext> camera = context();
    if (!out || !y16Running_ || !camera || !camera->ready())
        return -1;
    return camera->frameTemperatures(out, emissivity, distance, humidity, std::max(reflected, kNoTemperature)) == 1
               ? 1
               : -1;
}

float DeviceManager::pointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflected)
{
    const std::shared_ptr<CameraContext> camera = context();
    // The result is a temperature, so a refusal is reported as kNoTemperature and not as an error
    // code.
    if (!y16Running_ || !camera || !camera->ready())
        return kNoTemperature;
    return camera->pointTemperature(x, y, emissivity, distance, humidity, std::max(reflected, kNoTemperature));
}

float DeviceManager::valueTemperature(unsigned short y16, float emissivity, float distance, int humidity,
                                      float reflected)
{
    const std::shared_ptr<CameraContext> camera = context();
    if (!y16Running_ || !camera || !camera->ready())
        return kNoTemperature;
    return camera->valueTemperature(y16, emissivity, distance, humidity, std::max(reflected, kNoTemperature));
}

int DeviceManager::localParams(::LocalParamRecord *out)
{
    const std::shared_ptr<CameraContext> camera = context();
    if (!camera || !out)
        return -1;
    const LocalParamRecord record = camera->localParams();
    static_assert(sizeof(record) == sizeof(*out), "local parameter records");
    std::memcpy(out, &record, sizeof record);
    return 1;
}

int DeviceManager::setLocalParams(const ::LocalParamRecord *in)
{
    const std::shared_ptr<CameraContext> camera = context();
    if (!camera || !in)
        return -1;
    LocalParamRecord record{};
    std::memcpy(&record, in, sizeof record);
    camera->setLocalParams(record);
    return 1;
}

int DeviceManager::setLocalParamEnabled(int enabled)
{
    const std::shared_ptr<CameraContext> camera = context();
    if (!camera)
        return -1;
    // Only the low byte counts: 1 enables, 0 disables, and 256 also disables because its low byte
    // is 0.
    camera->setLocalParamEnabled((enabled & 0xFF) != 0);
    return 1;
}

int DeviceManager::setCustomPalette(const unsigned char *y, const unsigned char *u, const unsigned char *v, int length)
{
    // Takes effect on pictures decoded from now on, through palette_.apply in onVideoFrame. The
    // result is 0 in every case.
    palette_.set(y, u, v, length);
    return 0;
}

// ---- snapshots and recordings -------------------------------------------------------------

int DeviceManager::slap(const char *path, SnapshotCallback callback)
{
    if (!y8Running_)
        return -1;
    // A playing radiometric stream without a ready context gives 0: the JPEG could not be
    // completed yet.
    if (y16Running_ && !contextReady())
        return 0;
    if (!path || pathExtension(path) != "jpg")
        return -3;
    std::lock_guard<std::recursive_mutex> guard(snapshotLock_);
    // One snapshot at a time; the slot is free again once endSnapshot has run.
    if (snapshotState_ != 0)
        return -2;
    snapshotCallback_ = callback;
    snapshotPath_ = path;
    // The return value 1 means accepted, not saved. The next video picture does the work, and the
    // result comes through the callback on a library thread.
    snapshotState_ = 1;
    return 1;
}

int DeviceManager::scopeStart(const char *path, RecordFrameCallback callback, int type)
{
    // Read once, so the mode and both file starts below rest on the same view of the streams even
    // if one ends meanwhile.
    const bool y8 = y8Running_, y16 = y16Running_;
    if (!y8 && !y16)
        return -1;
    if (recordState_ > 0)
        return -2;
    if (!path || !*path)
        return -1;
    const int mode = recordingMode(y8, y16, type);
    if (mode < 0)
        return mode;
    const bool mp4 = mode == 1 || mode == 3, records = mode == 2 || mode == 3;
    // A result of 0 means not yet: the streams play but the calibration, or below the first
    // picture, is still to come, and the call can be repeated.
    if (y16 && records && !contextReady())
        return 0;
    // The MP4 takes its stream layout from the decoder, which knows it after a picture.
    if (y8 && mp4 && videoWidth_ <= 0)
        return 0;
    const std::string base = path;
    if (y8 && mp4) {
        // The camera's own frame rate, when a camera of ours is open (an address alone has none).
        int cameraRate = 0;
        // Asked before the stream and MP4 locks are taken, since the camera lock may be held
        // through a whole network request.
        if (const std::shared_ptr<CameraContext> camera = context())
            cameraRate = frameRate(*camera);
        std::lock_guard<std::recursive_mutex> stream(streamLock_);
        std::lock_guard<std::recursive_mutex> guard(mp4Lock_);
        // The video side may have been released since y8 was read; streamLock_ keeps the client in
        // place while its codec contexts are used.
        if (!videoClient_)
            return -1;
        // Without an audio stream the pointer is null and the MP4 is started with video alone.
        AVCodecContext *audio = videoClient_->hasAudio() ? videoClient_->audioCodecContext() : nullptr;
        if (!mp4_.start(base + ".mp4", videoClient_->videoCodecContext(), audio, double(cameraRate)))
            return -4;
    }
    if (y16 && records) {
        std::lock_guard<std::recursive_mutex> guard(recordLock_);
        lastCurveKey_ = -1;
        std::array<uint8_t, kFrameHeaderSize> header{};
        const std::shared_ptr<CameraContext> camera = context();
        auto writer = std::make_unique<FrameRecordWriter>();
        if (!camera || !camera->recordHeader(header, localNow()) || writer->start(base + ".irqz", header.data()) != 1) {
            // The MP4 may already have started. It is stopped again, so that a refused call leaves
            // no recording running.
            std::lock_guard<std::recursive_mutex> mp4Guard(mp4Lock_);
            if (mp4_.recording())
                mp4_.stop(true);
            return -4;
        }
        recordWriter_ = std::move(writer);
    }
    recordCallback_ = callback;
    recordMode_ = mode;
    // Set last, once the files are open, because the stream threads write as soon as the state
    // allows it. With both files it starts at 2 and the first frame record makes it 1.
    recordState_ = mode == 3 ? 2 : 1;
    return 1;
}

int DeviceManager::scopeStop()
{
    if (recordState_ <= 0)
        return -1;
    const int mode = recordMode_;
    bool whole = true;
    if (mode == 1 || mode == 3) {
        // Finished even when the 8-bit stream has gone, so that the file is complete.
        std::lock_guard<std::recursive_mutex> guard(mp4Lock_);
        // An MP4 already stopped when the stream ended has state 0 and does not count as a
        // failure.
        if (mp4_.state() != 0)
            whole = mp4_.stop(true);
    }
    if (mode == 2 || mode == 3) {
        std::lock_guard<std::recursive_mutex> guard(recordLock_);
        if (recordWriter_) {
            // finish() stands first in the expression so that it runs even when the MP4 could not
            // be completed; after a failed MP4 the other order would skip it.
            whole = recordWriter_->finish() == 1 && whole;
            recordWriter_.reset();
        }
    }
    recordState_ = 0;
    // -2: a file could not be completed; it keeps what reached the disk whole.
    return whole ? 1 : -2;
}

} // namespace livestream
