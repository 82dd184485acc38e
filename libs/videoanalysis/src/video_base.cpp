/*
 * Keeps the frame parameter record that a source fills and its users read, guarded by
 * m_frameMutex. Setters replace a group or a buffer under the lock; getters return copies, deep
 * ones where a group owns buffers, and hand out no pointer into the record. The mutex is not
 * recursive, so code that holds it must not call another getter or setter. The same base class
 * reports states to the callbacks, forwards camera commands for live streams and assembles the
 * video attribute from its own fields and the record.
 */
#include "video_base.h"

#include "frame_param.h"

#include <cstdlib>
#include <cstring>

namespace va {

namespace {

// Swaps in a copy of count elements of size bytes each. Null data, a count below 1 or a failed
// allocation leaves the old buffer and its count as they were. The caller must hold m_frameMutex,
// because readers may be copying the buffer that is freed here.
template <typename Buffer>
void replaceArray(Buffer& b, const void* data, int count, size_t size)
{
    if (data == nullptr || count < 1)
        return;
    auto* copy = static_cast<decltype(b.data)>(copyBlock(data, count, size));
    if (copy == nullptr)
        return;
    // Freed only after the copy exists, so a failed allocation loses nothing and data may even
    // point into the old buffer.
    std::free(b.data);
    b.data = copy;
    b.count = uint32_t(count);
}

// The counterpart of replaceArray for buffers that keep a length in bytes, with the same rule that
// bad input changes nothing.
template <typename Buffer>
void replaceBytes(Buffer& b, const void* data, int length)
{
    if (data == nullptr || length < 1)
        return;
    auto* copy = static_cast<unsigned char*>(copyBlock(data, length, 1));
    if (copy == nullptr)
        return;
    std::free(b.data);
    b.data = copy;
    b.length = uint32_t(length);
}

// Blob n of a scene record (0..2); the packed fields are read and written by value.
void replaceBlob(TcoreSceneData& s, int n, const void* data, int length)
{
    if (data == nullptr || length < 1)
        return;
    auto* copy = static_cast<unsigned char*>(copyBlock(data, length, 1));
    if (copy == nullptr)
        return;
    // Any n other than 0 and 1 ends in the last branch, so the caller has to limit n to 0..2
    // beforehand.
    if (n == 0) {
        std::free(s.blob0);
        s.blob0 = copy;
        s.blob0Length = length;
    } else if (n == 1) {
        std::free(s.blob1);
        s.blob1 = copy;
        s.blob1Length = length;
    } else {
        std::free(s.blob2);
        s.blob2 = copy;
        s.blob2Length = length;
    }
}

// The substring stops atoi from running into the digits that follow: in "20240305", two characters
// from position 4 give "03" and thus 3. Text that does not start with a number gives 0.
int decimal(const std::string& text, size_t from, size_t count)
{
    return std::atoi(text.substr(from, count).c_str());
}

} // namespace

// Clearing the whole struct first leaves its text fields empty and filled up with zeros, which
// videoAttribute relies on when it copies a short device type. Until a capture time is known, the
// date reads 2000-01-01 01:01:01.
InfraredVideoAttribute initVideoAttribute()
{
    InfraredVideoAttribute a;
    std::memset(&a, 0, sizeof a);
    a.word8 = -1;
    a.word44 = -1;
    a.sampleFormat = -1;
    a.year = 2000;
    a.month = a.day = a.hour = a.minute = a.second = 1;
    return a;
}

// Turns the camera's integer list into signed values. Entries 1 to 4 hold the latitude as
// reference, degrees, minutes and seconds, 5 to 8 the longitude in the same way, and 9 and 10 the
// reference and size of the altitude.
VideoGPSParam gpsGroupFromCamera(const CameraGpsInfo& reply)
{
    const int32_t* v = reply.values;
    auto degrees = [](int32_t reference, int32_t d, int32_t m, int32_t s) {
        // Dividing by 60.0 and 3600.0 keeps the fraction: 30 degrees, 30 minutes and 36 seconds
        // give 30 + 0.5 + 0.01 = 30.51. Reference 1 makes that -30.51; any other reference leaves
        // it positive.
        const double value = d + m / 60.0 + s / 3600.0;
        return reference == 1 ? -value : value;
    };
    VideoGPSParam gps{};
    gps.valid = v[0];
    gps.latitude = degrees(v[1], v[2], v[3], v[4]);
    gps.longitude = degrees(v[5], v[6], v[7], v[8]);
    gps.altitude = v[9] == 1 ? -double(v[10]) : double(v[10]);
    return gps;
}

// Precomputes the effect of eight shifts for each byte value, using the reflected CRC-32
// polynomial. If the allocation fails the table stays null, and compute checks for that.
Crc32Table::Crc32Table() : m_table(static_cast<uint32_t*>(std::malloc(256 * sizeof(uint32_t))))
{
    if (m_table == nullptr)
        return;
    for (uint32_t i = 0; i < 256; ++i) {
        // For i = 128, seven plain shifts bring the single bit down to 1 and the eighth applies
        // the polynomial, so entry 128 is 0xEDB88320 itself.
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        m_table[i] = c;
    }
}

Crc32Table::~Crc32Table() { std::free(m_table); }

// Runs over the bytes from begin up to, but not including, end. The register is returned without
// the final inversion of the common CRC-32, so "123456789" gives 0x340BC6D9 and not 0xCBF43926. An
// empty range, a null begin or a missing table gives the start value 0xFFFFFFFF.
uint32_t Crc32Table::compute(const uint8_t* begin, const uint8_t* end) const
{
    uint32_t value = 0xFFFFFFFFu;
    if (m_table == nullptr || begin == nullptr || !(begin < end))
        return value;
    for (const uint8_t* p = begin; p != end; ++p)
        value = m_table[(*p ^ value) & 0xFF] ^ (value >> 8);
    return value;
}

// The record has to be initialised before any setter runs, because the replace helpers free
// whatever pointer they find in it.
IRVideoBase::IRVideoBase() { initFrameParam(m_record); }

IRVideoBase::~IRVideoBase()
{
    // The sources free their buffers first; this catches any left.
    freeFrameBuffers();
}

// These defaults report failure, so a source that cannot seek or record need not override them.
int IRVideoBase::seek(int64_t) { return VideoStatusSeekFailed; }
int IRVideoBase::recordStart(const char*, int) { return VideoStatusRecordFailed; }
int IRVideoBase::recordStop() { return VideoStatusRecordFailed; }

// Returns a plain struct copy taken under the lock. That suits only groups without buffers of
// their own; for the others the copy would share pointers that a later setter frees, which is why
// they have separate getters below.
template <typename Group, typename Member>
Group IRVideoBase::getGroup(Member InfraredVideoParam::*member)
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_record.*member;
}

// Generates a getter and a setter for one group without buffers. The setter replaces the whole
// group, so changing a single field takes a get, a change and a set, and the lock is not held
// between them.
#define VA_GROUP_ACCESS(Getter, Setter, Type, member)                                                              \
    Type IRVideoBase::Getter() { return getGroup<Type>(&InfraredVideoParam::member); }                            \
    void IRVideoBase::Setter(const Type& group)                                                                   \
    {                                                                                                              \
        std::lock_guard<std::mutex> lock(m_frameMutex);                                                            \
        m_record.member = group;                                                                                   \
    }

VA_GROUP_ACCESS(getAttributeParam, setAttributeParam, VideoAttributeParam, attribute)
VA_GROUP_ACCESS(getPaletteParam, setPaletteParam, VideoPaletteParam, palette)
VA_GROUP_ACCESS(getMappingParam, setMappingParam, VideoMappingParam, mapping)
VA_GROUP_ACCESS(getIsoParam, setIsoParam, VideoISOParam, iso)
VA_GROUP_ACCESS(getGpsParam, setGpsParam, VideoGPSParam, gps)
VA_GROUP_ACCESS(getMeasureParam, setMeasureParam, VideoMeasureParam, measure)
VA_GROUP_ACCESS(getExtraParam, setExtraParam, VideoExtraParam, extra)
#undef VA_GROUP_ACCESS

VideoNoteParam IRVideoBase::getNoteParam()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    // The deep copy is made while the lock is held, since another thread could otherwise free the
    // buffers midway. The caller releases it with freeNoteGroup.
    return copyNoteGroup(m_record.note);
}

VideoMeasureData IRVideoBase::getMeasureData()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    // Copies all buffers of the measure data, the full Y16 frame included. For a single fact, such
    // as whether curve data exists, the small query methods below avoid that cost.
    return copyMeasureData(m_record.measureData);
}

VideoAnalyserArray IRVideoBase::getAnalysisObjects()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return copyAnalysers(m_record.analysers);
}

TcoreSceneData IRVideoBase::getTcoreScene()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return copyTcoreScene(m_record.tcoreScene);
}

// Fills r with a full copy that the caller gives back through releaseFrameParam. The groups are
// fetched one at a time because each getter takes the lock itself; holding it around the whole
// method would deadlock.
void IRVideoBase::copyFrameParam(InfraredVideoParam& r)
{
    initFrameParam(r);
    r.attribute = getAttributeParam();
    r.palette = getPaletteParam();
    r.mapping = getMappingParam();
    r.iso = getIsoParam();
    r.gps = getGpsParam();
    r.measure = getMeasureParam();
    r.extra = getExtraParam();
    r.second = getGroup<VideoSecondParam>(&InfraredVideoParam::second);
    r.note = getNoteParam();
    r.measureData = getMeasureData();
    r.analysers = getAnalysisObjects();
    r.tcoreScene = getTcoreScene();
}

// Frees the groups that own buffers; the rest are plain values. It takes no lock, so for m_record
// the caller must already hold m_frameMutex, as freeFrameBuffers does.
void IRVideoBase::releaseFrameParam(InfraredVideoParam& r)
{
    freeNoteGroup(r.note);
    freeMeasureData(r.measureData);
    freeAnalysers(r.analysers);
    freeTcoreScene(r.tcoreScene);
}

void IRVideoBase::setY16Data(const uint16_t* data, int count)
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    replaceArray(m_record.measureData.y16, data, count, 2);
}

void IRVideoBase::setParamLineData(const uint16_t* data, int count)
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    replaceArray(m_record.measureData.paramLine, data, count, 2);
}

void IRVideoBase::setCurveData(const uint16_t* data, int count)
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    replaceArray(m_record.measureData.curve, data, count, 2);
}

void IRVideoBase::setTcoreConfig(const uint8_t* data, int length)
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    replaceBytes(m_record.measureData.tcoreConfig, data, length);
}

void IRVideoBase::setByteBlockA(const uint8_t* data, int length)
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    replaceBytes(m_record.measureData.blockA, data, length);
}

void IRVideoBase::setByteBlockB(const uint8_t* data, int length)
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    replaceBytes(m_record.measureData.blockB, data, length);
}

void IRVideoBase::setTcoreSceneBlob(int blob, const uint8_t* data, int length)
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    // Callers count the blobs from 1 while replaceBlob counts from 0. Other numbers are ignored.
    if (blob >= 1 && blob <= 3)
        replaceBlob(m_record.tcoreScene, blob - 1, data, length);
}

// Values below 1 are ignored, so an index once set cannot be cleared here. hasTcoreScene takes a
// positive index as one of its conditions.
void IRVideoBase::setSceneStartIndex(int index)
{
    if (index <= 0)
        return;
    std::lock_guard<std::mutex> lock(m_frameMutex);
    m_record.measureData.sceneStartIndex = index;
}

// Copies a whole frame or nothing. For 640 x 512, count must be 327680 and the stored frame must
// hold exactly that many values. The buffer needs room for count 16-bit values, that is, twice as
// many bytes.
bool IRVideoBase::copyY16Frame(uint16_t* buffer, int64_t count)
{
    if (buffer == nullptr || count != int64_t(m_videoWidth) * m_videoHeight)
        return false;
    std::lock_guard<std::mutex> lock(m_frameMutex);
    const ImageShortBuffer& y16 = m_record.measureData.y16;
    if (y16.data == nullptr || int64_t(y16.count) != count)
        return false;
    std::memcpy(buffer, y16.data, size_t(count) * 2);
    return true;
}

// The length must equal the stored one exactly, so a caller that asked tcoreConfigLength before
// the configuration was replaced by one of another size gets false instead of a cut copy.
bool IRVideoBase::copyTcoreConfig(uint8_t* buffer, int length)
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    const ImageByteBuffer& c = m_record.measureData.tcoreConfig;
    if (buffer == nullptr || length == 0 || c.data == nullptr || int64_t(c.length) != length)
        return false;
    std::memcpy(buffer, c.data, size_t(length));
    return true;
}

int IRVideoBase::tcoreConfigLength()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_record.measureData.tcoreConfig.data != nullptr ? int(m_record.measureData.tcoreConfig.length) : 0;
}

// Counts 16-bit values, not bytes; buildStreamParamJson doubles the result for that reason.
int IRVideoBase::paramLineCount()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_record.measureData.paramLine.data != nullptr ? int(m_record.measureData.paramLine.count) : 0;
}

int IRVideoBase::sceneStartIndex()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_record.measureData.sceneStartIndex;
}

bool IRVideoBase::hasY16Data()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_record.measureData.y16.data != nullptr && m_record.measureData.y16.count > 0;
}

bool IRVideoBase::hasCurveData()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_record.measureData.curve.data != nullptr && m_record.measureData.curve.count > 0;
}

bool IRVideoBase::hasByteBlockA()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_record.measureData.blockA.data != nullptr && m_record.measureData.blockA.length > 0;
}

// True only when the configuration, all three blobs and a positive start index are there. They
// arrive through separate setters, so the answer can change from one call to the next while a
// source is still filling the record.
bool IRVideoBase::hasTcoreScene()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    const VideoMeasureData& d = m_record.measureData;
    const TcoreSceneData& s = m_record.tcoreScene;
    return d.tcoreConfig.data != nullptr && d.tcoreConfig.length > 0 && s.blob0 != nullptr && s.blob0Length > 0 &&
           s.blob1 != nullptr && s.blob1Length > 0 && s.blob2 != nullptr && s.blob2Length > 0 &&
           d.sceneStartIndex > 0;
}

void IRVideoBase::freeFrameBuffers()
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    releaseFrameParam(m_record);
}

void IRVideoBase::resetFrameState()
{
    m_running = false;
    m_audioPresent = false;
    m_measurePresent = false;
    m_videoState = 1;
    m_audioState = 11;
    m_irState = 6;
    freeFrameBuffers();
}

// Expects exactly 14 digits: "20240305091502" becomes 2024, 3, 5, 9, 15 and 2. Text of another
// length changes nothing, not even the camera model. The digits themselves are not checked, and a
// part that is not a number becomes 0.
void IRVideoBase::parseCaptureTime(const std::string& text)
{
    if (text.size() != 14)
        return;
    VideoAttributeParam a = getAttributeParam();
    a.year = decimal(text, 0, 4);
    a.month = decimal(text, 4, 2);
    a.day = decimal(text, 6, 2);
    a.hour = decimal(text, 8, 2);
    a.minute = decimal(text, 10, 2);
    a.second = decimal(text, 12, 2);
    std::memset(a.cameraModel, 0, sizeof a.cameraModel);
    // The array was cleared above, so a shorter name is followed by zeros. A name that fills the
    // array has no ending zero, and a longer one is cut.
    std::memcpy(a.cameraModel, m_deviceType.data(), std::min(m_deviceType.size(), sizeof a.cameraModel));
    setAttributeParam(a);
}

// The struct is copied, so the caller need not keep it, but userData must stay valid as long as
// callbacks can run. Null clears all callbacks, and reportStates then only stores the states.
void IRVideoBase::setCallbacks(const InfraredVideoCallbacks* callbacks)
{
    if (callbacks != nullptr)
        m_callbacks = *callbacks;
    else
        std::memset(&m_callbacks, 0, sizeof m_callbacks);
}

// The camera client of the live source answers these; other sources send nothing.
int IRVideoBase::reopenServer()
{
    return m_streamFormat == StreamFormatLive ? m_camera.setServerEnable(2) : 0;
}

int IRVideoBase::setFocus(int operation)
{
    return m_streamFormat == StreamFormatLive ? m_camera.setFocus(operation) : 0;
}

int IRVideoBase::setShutter(int operation)
{
    return m_streamFormat == StreamFormatLive ? m_camera.setShutter(operation) : 0;
}

int IRVideoBase::setStreamMode(int mode)
{
    return m_streamFormat == StreamFormatLive ? m_camera.setStreamMode(mode) : 0;
}

// Stores all three states before calling out, so they are already current when the callback runs.
// Audio and IR states are passed on only when the source has such a stream; the video state always
// is.
void IRVideoBase::reportStates(int video, int audio, int ir)
{
    m_videoState = video;
    m_audioState = audio;
    m_irState = ir;
    if (m_callbacks.stateCallback == nullptr)
        return;
    m_callbacks.stateCallback(video, m_callbacks.userData);
    if (m_audioPresent)
        m_callbacks.stateCallback(audio, m_callbacks.userData);
    if (m_measurePresent)
        m_callbacks.stateCallback(ir, m_callbacks.userData);
}

// Closes a source whose opening failed partway and then reports the end states once. The presence
// flags are saved before close() and put back afterwards, since reportStates uses them to decide
// whether audio and IR are reported; they are cleared again at the end.
void IRVideoBase::failAfterOpen()
{
    const bool audio = m_audioPresent;
    const bool ir = m_measurePresent;
    m_quiet = true;
    close();
    m_quiet = false;
    m_audioPresent = audio;
    m_measurePresent = ir;
    reportStates(0, 10, 5);
    m_audioPresent = false;
    m_measurePresent = false;
}

// Builds a fresh attribute on each call, with stream values from the members and the capture time
// from the attribute group. That group is fetched once, so date and time come from the same state
// of the record.
InfraredVideoAttribute IRVideoBase::videoAttribute()
{
    InfraredVideoAttribute a = initVideoAttribute();
    a.width = m_videoWidth;
    a.height = m_videoHeight;
    a.word8 = 0;
    a.frameRate = m_frameRate;
    std::memcpy(a.timingReserved, m_timingReserved, sizeof a.timingReserved);
    a.duration = m_duration;
    a.word44 = 10;
    a.sampleFormat = m_sampleFormat;
    a.sampleRate = m_sampleRate;
    a.channels = m_channels;
    const VideoAttributeParam group = getAttributeParam();
    a.year = group.year;
    a.month = group.month;
    a.day = group.day;
    a.hour = group.hour;
    a.minute = group.minute;
    a.second = group.second;
    std::memcpy(a.deviceType, m_deviceType.data(), std::min(m_deviceType.size(), sizeof a.deviceType));
    return a;
}

} // namespace va
