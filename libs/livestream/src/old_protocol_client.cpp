/*
 * Sends one text query per exchange and picks the answer out of the raw reply, which stays in a
 * shared buffer until the next query overwrites it. The query methods go through sendQuery, and
 * those that read an answer then search the buffer for its prefix. Calibration comes from a
 * decoded reply or from a local cache file, and both paths first drop the set held before. The
 * lookups then search that set, so the pointers they return last until the next decode or load.
 */
#include "old_protocol_client.h"

#include "camera_base64.h"
#include "file_io.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace livestream {

namespace {

const char kCacheMagic[4] = {'Q', 'Z', 'I', 'R'};
// Equals kMaxCurveValues in bytes: 65536 / 2 = 32768 values.
constexpr int32_t kMaxWireCurveBytes = 65536;

// Copies instead of casting the pointer because records may start at an unaligned offset, for
// instance behind a curve of odd byte length. The bytes are taken in the host's order.
int32_t readInt(const uint8_t *p)
{
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Counterpart of readInt: appends the four bytes in host order, so a cache file reads back on a
// machine of the same byte order.
void putInt(std::vector<uint8_t> &out, int32_t v)
{
    const uint8_t *p = reinterpret_cast<const uint8_t *>(&v);
    out.insert(out.end(), p, p + 4);
}

} // namespace

// The address is not checked here; requestText checks it at each query, so a bad one shows up as a
// failing query.
OldProtocolClient::OldProtocolClient(std::string ip, uint16_t port) : ip_(std::move(ip)), port_(port) {}

OldProtocolClient::~OldProtocolClient() = default;

std::string OldProtocolClient::requestText(const std::string &query, const std::string &host)
{
    if (!isIPv4Address(host))
        return std::string();
    return "GET ?" + query + " HTTP/1.1\r\nAccept: */*\r\nUser-Agent: qSync\r\nHost: " + host
           + "\r\nConnection: Close\r\nCache-Control: no-cache\r\n\r\n";
}

bool OldProtocolClient::sendQuery(const std::string &query, bool trace)
{
    // Emptied before anything can fail, so a failed query cannot leave an earlier answer behind
    // for findAnswer to match.
    reply_.clear();
    const std::string request = requestText(query, ip_);
    if (request.empty())
        return false;
    if (trace)
        std::fwrite(request.data(), 1, request.size(), stderr);
    const ExchangeStatus status = tcpExchange(ip_, port_, request, limits_, reply_);
    // Whatever bytes an incomplete exchange left are dropped too: after a false return the buffer
    // is empty.
    if (status != ExchangeStatus::Replied) {
        reply_.clear();
        return false;
    }
    return true;
}

long OldProtocolClient::findAnswer(const char *prefix) const
{
    const size_t length = std::strlen(prefix);
    // Also keeps the unsigned subtraction in the loop bound from wrapping.
    if (reply_.size() <= length)
        return -1;
    // The bound leaves at least one byte behind the prefix. With a 20-byte reply and an 11-byte
    // prefix, p runs from 0 to 8, so the offset returned is at most 19 and callers may read there.
    // The first match decides, even when it is at byte 0.
    for (size_t p = 0; p < reply_.size() - length; ++p) {
        if (std::memcmp(reply_.data() + p, prefix, length) == 0)
            return p == 0 ? -1 : long(p + length);
    }
    return -1;
}

// Reads an optional run of spaces, one sign and then digits, stopping at the first other byte: "
// -12;" gives -12. A prefix with no digits behind it gives 0 with found set, so callers for whom 0
// matters must tell the cases apart themselves.
long OldProtocolClient::numberBehind(const char *prefix, bool &found) const
{
    const long at = findAnswer(prefix);
    found = at >= 0;
    if (!found)
        return 0;
    size_t i = size_t(at);
    while (i < reply_.size() && reply_[i] == ' ')
        ++i;
    bool negative = false;
    if (i < reply_.size() && (reply_[i] == '-' || reply_[i] == '+')) {
        negative = reply_[i] == '-';
        ++i;
    }
    long long value = 0;
    while (i < reply_.size() && reply_[i] >= '0' && reply_[i] <= '9') {
        // Further digits are skipped once the value has reached 10^12, which caps it at 13 digits
        // and keeps the multiplication from overflowing.
        if (value < 1000000000000LL)
            value = value * 10 + (reply_[i] - '0');
        ++i;
    }
    return long(negative ? -value : value);
}

bool OldProtocolClient::getDevice()
{
    if (!sendQuery("get_device=1", false))
        return false;
    // The presence of the prefix is enough; the value behind it is not read.
    return findAnswer("OK&emissMode=1&get_device=") >= 0;
}

// Any failure returns early and leaves the previous record and hasGps_ as they were, so hasGps_
// means that some query has succeeded, not that the latest one did.
void OldProtocolClient::getGps()
{
    if (!sendQuery("get_gps=1", false))
        return;
    const long at = findAnswer("OK&get_gps=");
    if (at < 0)
        return;
    std::vector<uint8_t> decoded(kGpsPayloadSize);
    const size_t n = cameraBase64Decode(reinterpret_cast<const char *>(reply_.data()) + at, reply_.size() - size_t(at),
                                        decoded.data(), decoded.size());
    if (n < sizeof(GpsRecord))
        return;
    std::memcpy(&gps_, decoded.data(), sizeof(GpsRecord));
    hasGps_ = true;
}

bool OldProtocolClient::setColorPalette(int palette)
{
    // The conversion lets one comparison reject negatives as well: -1 becomes 4294967295, which is
    // above 5. Nothing is sent for a rejected value.
    const unsigned n = unsigned(palette);
    if (n > 5)
        return false;
    if (!sendQuery("set_color_palette=" + std::to_string(n), false))
        return false;
    bool found = false;
    const long value = numberBehind("OK&set_color_palette=", found);
    // Success needs the camera to echo the number that was sent, not merely to answer.
    return found && value == long(n);
}

bool OldProtocolClient::setShutter(int value)
{
    // Anything but 0 or 1, negatives included, is sent as 1, and the echo is compared with this
    // adjusted number rather than with the argument.
    const unsigned n = unsigned(value) <= 1 ? unsigned(value) : 1;
    if (!sendQuery("set_shutter=" + std::to_string(n), true))
        return false;
    bool found = false;
    const long answer = numberBehind("OK&set_shutter=", found);
    return found && answer == long(n);
}

bool OldProtocolClient::setFocus(int action)
{
    // Actions outside 0 to 3 are sent as 0. True means that a reply arrived; its content is not
    // examined.
    const unsigned n = unsigned(action) <= 3 ? unsigned(action) : 0;
    return sendQuery("set_focus=" + std::to_string(n), true);
}

bool OldProtocolClient::setReconnectRtsp() { return sendQuery("set_reconnect_rtsp=0", true); }

bool OldProtocolClient::getFixParamsEfficacy(int32_t &efficacy)
{
    if (!sendQuery("get_fix_params_efficacy=1", false))
        return false;
    bool found = false;
    const long value = numberBehind("OK&get_fix_params_efficacy=", found);
    // A value of 0 counts as failure, which also covers an answer without digits; efficacy is then
    // left untouched.
    if (!found || value == 0)
        return false;
    efficacy = int32_t(value);
    return true;
}

// Header, items and curves belong to one calibration and are dropped together. The GPS record is
// separate and stays.
void OldProtocolClient::clearCalibration()
{
    header_.reset();
    items_.clear();
    huxItems_.clear();
    curves_.clear();
}

bool OldProtocolClient::getFixParams()
{
    // The calibration in use stays until a reply with the payload has arrived.
    if (!sendQuery("get_fix_params=1", false))
        return false;
    const long at = findAnswer("OK&get_fix_params=");
    if (at < 0)
        return false;
    // Room for what the text decodes to (three bytes a group of four, and the end mark), at
    // most the reply buffer: a short reply costs no 2 MB buffer.
    const size_t textLength = reply_.size() - size_t(at);
    std::vector<uint8_t> decoded(std::min(kReplyBufferSize, textLength / 4 * 3 + 1));
    const size_t n = cameraBase64Decode(reinterpret_cast<const char *>(reply_.data()) + at, textLength,
                                        decoded.data(), decoded.size());
    // decodeFixParams relies on this check: it copies a whole header at once and then computes
    // length - at without testing for wrap-around.
    if (n < sizeof(FixParamsHeader))
        return false;
    decodeFixParams(decoded.data(), n);
    return true;
}

// Replaces the calibration with as much of the payload as is intact. Records ahead of a truncated
// or invalid one are kept, so the vectors may hold fewer entries than the counts in the header,
// which stay as received.
void OldProtocolClient::decodeFixParams(const uint8_t *data, size_t length)
{
    clearCalibration();
    header_ = std::make_unique<FixParamsHeader>();
    std::memcpy(header_.get(), data, sizeof(FixParamsHeader));
    // Seven bytes include the terminating NUL, so a longer model name with the same beginning does
    // not match.
    const bool hux = std::memcmp(header_->model, "Hux87+", 7) == 0;
    size_t at = sizeof(FixParamsHeader);

    const size_t itemSize = hux ? sizeof(HuxParamsItem) : sizeof(FixParamsItem);
    const int32_t itemCount = header_->itemCount > 0 ? header_->itemCount : 0;
    // Set when the items run out early. The curves begin behind the last item, so their position
    // is then unknown and they are skipped.
    bool cut = false;
    for (int32_t i = 0; i < itemCount; ++i) {
        if (length - at < itemSize) {
            cut = true;
            break;
        }
        if (hux) {
            HuxParamsItem item;
            std::memcpy(&item, data + at, itemSize);
            huxItems_.push_back(item);
        } else {
            FixParamsItem item;
            std::memcpy(&item, data + at, itemSize);
            items_.push_back(item);
        }
        at += itemSize;
    }
    if (!hux)
        std::fprintf(stderr, "decode %d fix param...\n", int(items_.size()));

    // The short form carries one key and the byte length, the long form three keys and the byte
    // length. With the short form k1 and k3 stay 0, so findCurve must be called with (0, key, 0).
    const size_t wireHeader = hux ? 8 : 16;
    const int32_t curveCount = header_->curveCount > 0 ? header_->curveCount : 0;
    for (int32_t c = 0; c < curveCount && !cut; ++c) {
        if (length - at < wireHeader) {
            std::fputs("decode curve data error...\n", stderr);
            break;
        }
        const uint8_t *p = data + at;
        FixParamsCurve curve;
        int32_t byteLength;
        if (hux) {
            curve.k2 = readInt(p);
            byteLength = readInt(p + 4);
        } else {
            curve.k1 = readInt(p);
            curve.k2 = readInt(p + 4);
            curve.k3 = readInt(p + 8);
            byteLength = readInt(p + 12);
        }
        const int32_t firstKey = hux ? curve.k2 : curve.k1;
        // The sign is tested before the cast to size_t, where a negative length would turn huge.
        // The last subtraction cannot wrap, as the curve header was found to fit above.
        if (firstKey < 0 || byteLength < 0 || byteLength > kMaxWireCurveBytes
            || size_t(byteLength) > length - at - wireHeader) {
            std::fputs("decode curve data error...\n", stderr);
            break;
        }
        const size_t count = std::min(size_t(byteLength) / 2, kMaxCurveValues);
        curve.values.resize(count);
        if (count > 0)
            std::memcpy(curve.values.data(), p + wireHeader, count * 2);
        curves_.push_back(std::move(curve));
        // Advances by the length sent, not by the values kept: a length of 5 stores 2 values yet
        // moves 5 bytes, so the next curve is still found.
        at += wireHeader + size_t(byteLength);
    }
    std::fprintf(stderr, "decode %d fix curves...\n", int(curves_.size()));
}

int OldProtocolClient::saveFixParams(const std::string &path)
{
    // A "Hux87+" calibration fills huxItems_ and leaves items_ empty, so it ends here with -1.
    if (!header_ || items_.empty() || curves_.empty())
        return -1;
    FixParamsHeader header = *header_;
    // The counts are rewritten from the vectors because a truncated payload may have delivered
    // fewer records than its header announced, and loadFixParams rejects counts that do not fit.
    header.itemCount = int32_t(items_.size());
    header.curveCount = int32_t(curves_.size());
    std::vector<uint8_t> out(kCacheMagic, kCacheMagic + 4);
    const uint8_t *h = reinterpret_cast<const uint8_t *>(&header);
    out.insert(out.end(), h, h + sizeof header);
    for (const FixParamsItem &item : items_) {
        const uint8_t *p = reinterpret_cast<const uint8_t *>(&item);
        out.insert(out.end(), p, p + sizeof item);
    }
    for (const FixParamsCurve &curve : curves_) {
        putInt(out, curve.k1);
        putInt(out, curve.k2);
        putInt(out, curve.k3);
        // The cache stores the number of values, whereas the camera sends bytes. One item and one
        // curve of 100 values make 4 + 36 + 56 + 16 + 200 = 312 bytes.
        putInt(out, int32_t(curve.values.size()));
        const uint8_t *p = reinterpret_cast<const uint8_t *>(curve.values.data());
        out.insert(out.end(), p, p + curve.values.size() * 2);
    }
    return qfa::replaceFile(path, out) ? 1 : -2;
}

int OldProtocolClient::loadFixParams(const std::string &path)
{
    // Done before the file is opened, so any failing return leaves no calibration at all.
    clearCalibration();
    qfa::Bytes file;
    switch (qfa::readWholeFile(path, file)) {
    case qfa::ReadStatus::Ok: break;
    case qfa::ReadStatus::CannotOpen: return -1;
    case qfa::ReadStatus::Empty: return -2;
    case qfa::ReadStatus::TooLarge: return -3;
    }
    if (file.size() < 4 || std::memcmp(file.data(), kCacheMagic, 4) != 0)
        return -2;
    const std::vector<uint8_t> data(file.begin() + 4, file.end());

    size_t at = 0;
    // Claims n bytes, moving on only if they fit. As at never passes the end, the subtraction
    // cannot wrap.
    auto take = [&](size_t n) {
        if (data.size() - at < n)
            return false;
        at += n;
        return true;
    };
    if (!take(sizeof(FixParamsHeader)))
        return -3;
    FixParamsHeader header;
    std::memcpy(&header, data.data(), sizeof header);
    // The product is formed in 64 bits and checked before the vector is allocated, so a false
    // count cannot cause a huge allocation. The curve count needs no such test: each curve must
    // claim 16 bytes, which ends the loop with the data.
    if (header.itemCount < 0 || header.curveCount < 0
        || uint64_t(header.itemCount) * sizeof(FixParamsItem) > data.size() - at)
        return -3;
    std::vector<FixParamsItem> items(size_t(header.itemCount));
    if (!items.empty())
        std::memcpy(items.data(), data.data() + at, items.size() * sizeof(FixParamsItem));
    at += items.size() * sizeof(FixParamsItem);

    std::vector<FixParamsCurve> curves;
    for (int32_t c = 0; c < header.curveCount; ++c) {
        const size_t start = at;
        if (!take(16))
            return -3;
        FixParamsCurve curve;
        curve.k1 = readInt(data.data() + start);
        curve.k2 = readInt(data.data() + start + 4);
        curve.k3 = readInt(data.data() + start + 8);
        const int32_t count = readInt(data.data() + start + 12);
        if (count < 0 || size_t(count) > kMaxCurveValues || !take(size_t(count) * 2))
            return -3;
        curve.values.resize(size_t(count));
        if (count > 0)
            std::memcpy(curve.values.data(), data.data() + start + 16, size_t(count) * 2);
        curves.push_back(std::move(curve));
    }
    // Members are set once everything has parsed, so a bad curve near the end leaves no partial
    // set.
    header_ = std::make_unique<FixParamsHeader>(header);
    items_ = std::move(items);
    curves_ = std::move(curves);
    return 1;
}

// Linear search in stored order; of curves with equal keys the first wins.
const FixParamsCurve *OldProtocolClient::findCurve(int32_t k1, int32_t k2, int32_t k3) const
{
    for (const FixParamsCurve &curve : curves_) {
        if (curve.k1 == k1 && curve.k2 == k2 && curve.k3 == k3)
            return &curve;
    }
    return nullptr;
}

const FixParamsItem *OldProtocolClient::findFixParam(int32_t k1, int32_t k2, int32_t k3) const
{
    for (const FixParamsItem &item : items_) {
        if (item.k1 == k1 && item.k2 == k2 && item.k3 == k3)
            return &item;
    }
    return nullptr;
}

const HuxParamsItem *OldProtocolClient::findHuxParam(int32_t key) const
{
    for (const HuxParamsItem &item : huxItems_) {
        if (item.values[0] == key)
            return &item;
    }
    return nullptr;
}

} // namespace livestream
