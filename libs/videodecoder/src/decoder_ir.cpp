// The IR data stream: frame packets into the IR queue, side data into the stored records.
#include "decoder_core.h"

#include "ir_json.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace irvideo {

namespace {

bool sameObjects(const std::vector<AnalysisObjectInfo>& a, const std::vector<AnalysisObjectInfo>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const AnalysisObjectInfo& x = a[i];
        const AnalysisObjectInfo& y = b[i];
        if (x.name != y.name || x.analyserType != y.analyserType || x.showType != y.showType || x.emiss != y.emiss ||
            x.emissType != y.emissType || x.distance != y.distance || x.humidity != y.humidity ||
            x.reflectTemp != y.reflectTemp || x.markType != y.markType || x.points.size() != y.points.size())
            return false;
        for (size_t p = 0; p < x.points.size(); ++p) {
            if (x.points[p].x != y.points[p].x || x.points[p].y != y.points[p].y)
                return false;
        }
    }
    return true;
}

uint32_t readLe32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// The code of a frame payload when no stream-parameter packet has said it (a recording without
// a device name): the delta code's marker, or the range code's own length in its header.
int codeOfPayload(const IrPacketView& view)
{
    const uint32_t stored = view.header.storedLength;
    if (stored == view.header.rawLength || stored < 12)
        return 0;
    const uint32_t marker = readLe32(view.payload);
    if (marker == irframecodec::kDeltaKeyMarker || marker == irframecodec::kDeltaDiffMarker)
        return 2;
    return readLe32(view.payload + 4) == stored ? 3 : 0;
}

} // namespace

void DecoderCore::irPacketStep(const AVPacket* packet)
{
    IrPacketView view;
    if (!parseIrPacket(packet->data, size_t(packet->size), view))
        return;
    const uint32_t stored = view.header.storedLength;
    const char* text = reinterpret_cast<const char*>(view.payload);
    switch (view.header.kind) {
    case kIrFrame: {
        if (view.header.rawLength > kMaxIrRawLength) {
            std::printf("ir frame too large: %u\n", view.header.rawLength);
            return;
        }
        IrRecord record;
        record.time = av_rescale_q(packet->pts, m_irTimeBase, m_videoTimeBase);
        if (!m_firstIrSeen) {
            m_firstIrSeen = true;
            m_firstIrTime = record.time;
        }
        if (view.text != nullptr)
            record.text.assign(view.text, view.textLength);
        decodeIrFrame(view, record);
        queueIrRecord(std::move(record));
        break;
    }
    case kIrDeviceInfo: {
        QivraDeviceInfo info;
        if (!parseDeviceInfoText(text, stored, info))
            return;
        std::printf("VideoDeviceType:%s\n", info.device_name.c_str());
        std::lock_guard<std::mutex> lock(m_recordMutex);
        m_device = info;
        break;
    }
    case kIrStreamParams: {
        QivraIrStreamAllParams params;
        initIrStreamParams(params);
        if (!parseStreamParamsText(text, stored, params))
            return;
        std::printf("Ir video property:%dx%d\n", params.stream_param.ir_video_width,
                    params.stream_param.ir_video_height);
        {
            std::lock_guard<std::mutex> lock(m_recordMutex);
            m_curve.clear();
            params.curve_param.curve_data = nullptr;
            m_irParams = params;
            m_streamParamsRead = true;
        }
        if (m_callbacks.onStreamInfo != nullptr)
            m_callbacks.onStreamInfo(2, m_user);
        break;
    }
    case kIrCurve: {
        {
            std::lock_guard<std::mutex> lock(m_recordMutex);
            // The expected length comes from the stream parameters' curve group; without
            // them, from the packet itself.
            const int64_t expected = m_streamParamsRead ? m_irParams.curve_param.curve_data_length : stored / 2;
            if (expected < 0 || int64_t(stored) != 2 * expected)
                return;
            m_curve.resize(size_t(expected));
            if (expected > 0)
                std::memcpy(m_curve.data(), view.payload, stored);
            m_irParams.curve_param.curve_data_length = int32_t(expected);
            m_irParams.curve_param.curve_data = m_curve.data();
        }
        if (m_callbacks.onStreamInfo != nullptr)
            m_callbacks.onStreamInfo(3, m_user);
        break;
    }
    case kIrObjects:
        if (!m_irQueue.empty())
            m_irQueue.items.back().text.assign(text, stored);
        break;
    case kIrUserData:
        if (m_callbacks.onUserCustomData != nullptr) {
            std::vector<uint8_t> copy(view.payload, view.payload + stored);
            m_callbacks.onUserCustomData(copy.data(), int32_t(stored), m_user);
        }
        break;
    default:
        break;
    }
}

// Values a frame's buffer holds: the raw length rounded up to whole values, and for the
// delta code the padding rows that complete its last block row, as its header gives them.
uint32_t DecoderCore::irBufferValues(const IrPacketView& view, int code) const
{
    const uint32_t frame = (view.header.rawLength + 1) / 2;
    if (code == 2 && view.header.storedLength >= uint32_t(irframecodec::kDeltaHeaderSize)) {
        int16_t w = 0;
        int16_t h = 0;
        std::memcpy(&w, view.payload + 8, 2);
        std::memcpy(&h, view.payload + 10, 2);
        if (w > 0 && h > 0 && w <= irframecodec::kMaxWidth && h <= irframecodec::kMaxHeight)
            return std::max(frame, uint32_t(w) * uint32_t((h + 3) / 4 * 4));
    }
    if (code == 3 && m_rangeDecoder) {
        const uint32_t total = uint32_t(m_rangeDecoder->width()) *
                               uint32_t(m_rangeDecoder->height() + m_rangeDecoder->paramRows());
        return std::max(frame, total);
    }
    return frame;
}

// Fills the record's values from the payload by the stream's compression code. A frame that
// does not decode is kept as far as it was decoded; every value the decoder did not set is 0.
void DecoderCore::decodeIrFrame(const IrPacketView& view, IrRecord& record)
{
    const uint32_t raw = view.header.rawLength;
    const uint32_t stored = view.header.storedLength;
    record.rawLength = raw;
    int code = 0;
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        code = m_streamParamsRead ? m_irParams.stream_param.compress_format : codeOfPayload(view);
    }
    if (code == 3 && !m_rangeDecoder) {
        // The header is read once, from the first frame whose header is sound.
        m_rangeDecoder.reset(new IrRangeBlockDecoder);
        if (m_rangeDecoder->parseHeader(view.payload, int(stored)) < 0)
            m_rangeDecoder.reset();
    }
    const uint32_t capacity = irBufferValues(view, code);
    takeBuffer(record, std::max<uint32_t>(capacity, 1));
    uint16_t* out = record.values.get();
    // The values the raw length covers (a last odd byte included).
    const size_t frameBytes = size_t((raw + 1) / 2) * sizeof(uint16_t);
    size_t setBytes = 0; // from the front, set by the decode
    int decoded = -1;
    switch (code) {
    case 0:
        setBytes = std::min(stored, raw);
        std::memcpy(out, view.payload, setBytes);
        decoded = stored == raw ? int(raw / 2) : -1;
        break;
    case 2:
        if (!m_deltaDecoder)
            m_deltaDecoder.reset(new IrDeltaBlockDecoder);
        // It sets nothing unless it decodes the frame.
        decoded = m_deltaDecoder->decode(view.payload, int(stored), out, int(capacity));
        setBytes = decoded > 0 ? size_t(decoded) * sizeof(uint16_t) : 0;
        break;
    case 3:
        if (m_rangeDecoder && stored >= uint32_t(irframecodec::kRangeHeaderSize)) {
            decoded = m_rangeDecoder->decode(view.payload + irframecodec::kRangeHeaderSize,
                                             int(stored) - irframecodec::kRangeHeaderSize, out, int(capacity));
            // Once its frame fits, it clears the frame before decoding; it stops where the data ends.
            const uint32_t total = uint32_t(m_rangeDecoder->width()) *
                                   uint32_t(m_rangeDecoder->height() + m_rangeDecoder->paramRows());
            if (decoded > 0 || total <= capacity)
                setBytes = size_t(decoded > 0 ? uint32_t(decoded) : total) * sizeof(uint16_t);
        }
        break;
    default:
        break; // queued with its values 0
    }
    if (setBytes < frameBytes)
        std::memset(reinterpret_cast<uint8_t*>(out) + setBytes, 0, frameBytes - setBytes);
    if ((code == 0 || code == 2 || code == 3) && decoded != int(raw / 2))
        std::printf("decode ir frame error\n");
}

void DecoderCore::recycle(IrRecord& record)
{
    constexpr size_t kSpares = 4;
    if (record.values && m_spareRecords.size() < kSpares)
        m_spareRecords.push_back(std::move(record));
}

void DecoderCore::takeBuffer(IrRecord& record, uint32_t values)
{
    for (size_t i = 0; i < m_spareRecords.size(); ++i) {
        if (m_spareRecords[i].capacity >= values) {
            record.values = std::move(m_spareRecords[i].values);
            record.capacity = m_spareRecords[i].capacity;
            std::swap(m_spareRecords[i], m_spareRecords.back());
            m_spareRecords.pop_back();
            return;
        }
    }
    record.values.reset(new uint16_t[values]);
    record.capacity = values;
}

uint64_t DecoderCore::irQueueBytes() const
{
    uint64_t bytes = 0;
    for (const IrRecord& r : m_irQueue.items)
        bytes += uint64_t(r.capacity) * sizeof(uint16_t);
    return bytes;
}

// True when the queue has room for a record of that many bytes. Records already delivered
// (never the current one) go first; a file that packs more IR frames between two pictures than
// that loses the rest of them, with a message.
bool DecoderCore::makeIrRoom(uint64_t bytes)
{
    PositionedQueue<IrRecord>& q = m_irQueue;
    uint64_t held = irQueueBytes();
    while ((q.size() >= kIrQueueRecords || held + bytes > kIrQueueBytes) && q.current > 0) {
        held -= uint64_t(q.items.front().capacity) * sizeof(uint16_t);
        recycle(q.items.front());
        q.items.pop_front();
        --q.current;
    }
    const bool room = q.size() < kIrQueueRecords && held + bytes <= kIrQueueBytes;
    if (!room) {
        if (m_irDropped == 0)
            std::printf("ir queue full (%d frames, %llu bytes): ir frames dropped until it drains\n", q.size(),
                        static_cast<unsigned long long>(held));
        ++m_irDropped;
    } else if (m_irDropped > 0) {
        std::printf("ir queue: %lld ir frames dropped\n", static_cast<long long>(m_irDropped));
        m_irDropped = 0;
    }
    return room;
}

void DecoderCore::queueIrRecord(IrRecord record)
{
    PositionedQueue<IrRecord>& q = m_irQueue;
    if (!makeIrRoom(uint64_t(record.capacity) * sizeof(uint16_t))) {
        recycle(record);
        return;
    }
    if (m_positioning && m_positioningKind == Positioning::StepBack && q.current >= 0) {
        const int64_t current = q.items[size_t(q.current)].time;
        if (record.time < current) {
            q.items.insert(q.items.begin() + q.current, std::move(record));
            ++q.current;
            return;
        }
        if (record.time > current)
            q.items.push_back(std::move(record));
        m_irPositioned = true;
        endStepBackPositioning();
    } else if (m_positioning && m_positioningKind == Positioning::Seek) {
        q.items.push_back(std::move(record));
        q.current = -1;
    } else {
        // A record that nobody has been handed yet is not current: it is delivered as the
        // one after "none".
        q.items.push_back(std::move(record));
    }
}

void DecoderCore::deliverIr(int index)
{
    IrRecord& record = m_irQueue.items[size_t(index)];
    m_irQueue.current = index;
    if (!record.text.empty()) {
        std::vector<AnalysisObjectInfo> objects;
        if (parseAnalysisObjectsText(record.text.data(), record.text.size(), objects)) {
            bool changed = false;
            {
                std::lock_guard<std::mutex> lock(m_recordMutex);
                changed = !sameObjects(objects, m_objects);
                if (changed)
                    m_objects = std::move(objects);
            }
            if (changed && m_callbacks.onStreamInfo != nullptr)
                m_callbacks.onStreamInfo(4, m_user);
        }
    }
    if (m_callbacks.onIrFrame != nullptr) {
        QivraIrFrameData frame;
        frame.dataType = 2;
        frame.size = int32_t(record.rawLength);
        frame.data = reinterpret_cast<uint8_t*>(record.values.get());
        m_callbacks.onIrFrame(&frame, m_user);
    }
}

// The first record at or after the time, or the last one when none is.
void DecoderCore::deliverIrAtOrAfter(int64_t time)
{
    if (m_irIndex < 0 || m_irQueue.empty())
        return;
    int index = m_irQueue.size() - 1;
    for (int i = 0; i < m_irQueue.size(); ++i) {
        if (m_irQueue.items[size_t(i)].time >= time) {
            index = i;
            break;
        }
    }
    deliverIr(index);
}

} // namespace irvideo
