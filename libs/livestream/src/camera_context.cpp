/*
 * Turns raw camera frames into a 16-bit image, a block of numbered measuring words and, from both,
 * temperatures and file records. connect comes first, because the older protocol cannot decode
 * without the header it loads. decodeFrame then picks one of three decoders; each sets up the
 * blocks on its first frame, refreshes words from the parameter line, reloads calibration when its
 * key changes, takes the image and ends in commonLastSteps. Decoders, queries and records share
 * frame_ under lock_, which is not recursive, so the private helpers rely on the decoder already
 * holding it.
 */
#include "camera_context.h"

#include "model_lists.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace livestream {

namespace {

// Words of the parameter line read by the decoders: s[0] to s[141].
constexpr size_t kParamWordsRead = 142;
// Frame sides beyond this are refused.
constexpr int32_t kMaxSide = 8192;

const uint32_t kIsothermColours[10] = {0xffff0000, 0xffffaa00, 0xffffff00, 0xff00ff00, 0xff00ffff,
                                       0xff00a2ff, 0xff6b79ff, 0xffff00ff, 0xffffffff, 0xffff8080};

const char *const kWnModels[] = {"WN412P", "WN412",  "WN172P", "WN172",  "WN396M", "WN396A",
                                 "WN396F", "WN206A", "WN206M", "WN206F", "WN652NH"};

// Models scanned without a 10-pixel border for the snapshot record (older protocol).
const char *const kBorderModels[] = {"VX652P", "VX652T", "VX652", "VX412P", "VX412", "VX396"};

// Compares whole names: "WN412" does not match an entry "WN412P", so every variant needs an entry
// of its own.
template <size_t N>
bool oneOf(const std::string &model, const char *const (&names)[N])
{
    return std::any_of(std::begin(names), std::end(names), [&](const char *n) { return model == n; });
}

// Low byte first, then read as signed: bytes 0x34 0x12 give 4660, and 0xFF 0xFF give -1. The
// caller must have checked that the frame reaches byte 2n + 1.
int16_t paramWord(const uint8_t *frame, size_t n)
{
    return int16_t(uint16_t(frame[2 * n] | (frame[2 * n + 1] << 8)));
}

bool startsWithMarker(const uint8_t *frame, size_t length)
{
    return length >= 2 && frame[0] == 0x55 && frame[1] == 0xAA;
}

void debugText(const char *text) { std::fputs(text, stderr); }

// Positive sides make the later casts to size_t harmless, and the upper limit keeps an image to
// 8192 * 8192 values, so a damaged header cannot ask for an enormous buffer.
bool validSize(int32_t width, int32_t height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// The frame's parameter-line words as signed 16-bit values.
std::vector<int16_t> paramWords(const uint8_t *frame)
{
    // Reads 284 bytes without a check, so each decoder tests the length before it calls this.
    std::vector<int16_t> s(kParamWordsRead);
    for (size_t n = 0; n < kParamWordsRead; ++n)
        s[n] = paramWord(frame, n);
    return s;
}

} // namespace

// The callers pass a four-bit field, so 10 to 15 can occur; those values fall back to the first
// colour.
uint32_t isothermColour(int index)
{
    return index >= 0 && index < 10 ? kIsothermColours[index] : kIsothermColours[0];
}

// Both clients are built for the same address whatever the model is; model_ decides later which
// one is used.
CameraContext::CameraContext(std::string ip, std::string model, CalibrationCacheCallback callback, uint16_t port,
                             std::string appId)
    : callback_(callback), model_(std::move(model)), oldClient_(ip, port), newClient_(ip, port, std::move(appId))
{
}

CameraContext::~CameraContext() = default;

// A name given at construction wins over the one in the downloaded header. The header field may be
// filled without a closing zero, hence strnlen. snapshotParamRecord calls this while holding
// lock_, so it must not take the lock itself.
std::string CameraContext::modelName() const
{
    if (!model_.empty())
        return model_;
    const FixParamsHeader *header = oldClient_.fixParamsHeader();
    if (!header)
        return std::string();
    return std::string(header->model, strnlen(header->model, sizeof header->model));
}

// Judged from the constructor's model name alone; the name in the downloaded header plays no part.
bool CameraContext::isNewProtocol() const { return isNewProtocolModel(model_); }

// Takes effect with the next decoded frame, when commonLastSteps writes the local values over
// those of the camera. Switching it off lets the next frame's own values stand again.
void CameraContext::setLocalParamEnabled(bool enabled)
{
    std::lock_guard<std::mutex> guard(lock_);
    localParamsEnabled_ = enabled;
}

void CameraContext::setLocalParams(const LocalParamRecord &record)
{
    std::lock_guard<std::mutex> guard(lock_);
    localParams_ = record;
}

LocalParamRecord CameraContext::localParams() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return localParams_;
}

// ---- connecting ---------------------------------------------------------------------------

bool CameraContext::connect()
{
    return isNewProtocol() ? connectNew() : connectOld();
}

// Tries the caller's cached calibration before downloading. The callback runs in stages: 0 asks
// for a file to load, 1 follows the attempt with the same pointer, 2 asks where to save a
// download, 3 follows the save. Stages 2 and 3 are skipped when the cache was loaded. Without a
// callback the calibration is always downloaded.
bool CameraContext::connectOld()
{
    // Kept for the first decoded frame, where decodeOld turns it into word 130.
    emissivityMode_ = oldClient_.getDevice();
    int32_t efficacy = 0;
    if (!oldClient_.getFixParamsEfficacy(efficacy))
        return false;
    char empty[1] = {0};
    if (callback_) {
        char *path = empty;
        callback_(0, efficacy, &path);
        // A null or empty path counts as no cached file, and anything but 1 from the load leads on
        // to the download.
        const bool loaded = path && *path && oldClient_.loadFixParams(path) == 1;
        callback_(1, efficacy, &path);
        if (loaded)
            return true;
    }
    if (!oldClient_.getFixParams())
        return false;
    if (callback_) {
        char *path = empty;
        callback_(2, efficacy, &path);
        // The result of saving is not examined: the calibration is already in memory, so
        // connecting succeeds either way.
        if (path && *path)
            oldClient_.saveFixParams(path);
        callback_(3, efficacy, &path);
    }
    return true;
}

// Only the first curve is used, as in loadNewCalibration. The requests run before the lock is
// taken, so a slow camera does not hold up other users of frame_; the remaining parameters follow
// with the first frame that brings a new range.
bool CameraContext::connectNew()
{
    if (newClient_.getBaseMeasureParam() != 1)
        return false;
    const std::vector<MeasureCurve> curves = newClient_.measureCurves();
    if (curves.empty())
        return false;
    const std::vector<uint16_t> values = curves.front().values();
    std::lock_guard<std::mutex> guard(lock_);
    frame_.setCurve(values.data(), values.size());
    return true;
}

// ---- decoding -----------------------------------------------------------------------------

bool CameraContext::decodeFrame(const uint8_t *frame, size_t length)
{
    if (!frame)
        return false;
    if (isNewProtocol())
        return decodeNew(frame, length);
    // The older protocol takes image size and model from this header, so frames are refused until
    // connect has loaded it.
    const FixParamsHeader *header = oldClient_.fixParamsHeader();
    if (!header)
        return false;
    if (isHuxModel(std::string(header->model, strnlen(header->model, sizeof header->model))))
        return decodeHux(frame, length);
    return decodeOld(frame, length);
}

// Creates the header and the measuring block with their starting values. The decoders treat a
// missing measuring block as the sign of a first frame, so this runs once and later frames only
// change single words. Words 0 and 1 of the block hold width and height, which decodeNew and the
// record methods read back.
void CameraContext::firstFrameSetUp(const uint8_t *modelText, size_t modelBytes, const int32_t *headerWords2And3,
                                    int32_t width, int32_t height)
{
    std::array<uint8_t, kFrameHeaderSize> header{};
    std::memcpy(header.data(), modelText, std::min(modelBytes, size_t(11)));
    setWordAt(header.data(), 2, headerWords2And3[0]);
    setWordAt(header.data(), 3, headerWords2And3[1]);
    setWordAt(header.data(), 5, width);
    setWordAt(header.data(), 6, height);
    frame_.setHeader(header.data());

    std::array<uint8_t, kMeasureBlockSize> block{};
    setWordAt(block.data(), 0, width);
    setWordAt(block.data(), 1, height);
    setWordAt(block.data(), 136, -1);
    setWordAt(block.data(), 137, -1);
    for (int n = 155; n <= 157; ++n)
        setWordAt(block.data(), n, 2300);
    setWordAt(block.data(), 162, 100);
    frame_.setMeasureBlock(block.data());
}

// Finishes a frame for all three decoders. s must hold the 142 parameter words, since s[141] is
// read. becomeReady is false when decodeNew took no image; ready_ is then left as it was, so an
// earlier good frame still counts.
void CameraContext::commonLastSteps(const int16_t *s, bool becomeReady)
{
    // Must come after the decoder has written the camera's values, which would otherwise replace
    // these, and before applyParameters, which works on the result.
    if (localParamsEnabled_) {
        frame_.setWord(2, localParams_.emissivity);
        frame_.setWord(3, localParams_.word3);
        frame_.setWord(4, localParams_.humidity);
        frame_.setWord(5, localParams_.distance);
        frame_.setWord(6, localParams_.reflected);
    }
    if (becomeReady)
        ready_ = true;
    frame_.applyParameters();

    uint8_t *iso = frame_.isothermBlock(true);
    const bool owa = isOWaModel(model_);
    // The two low bits of s[4] must both be 0 for enabled: 4 enables, 5 does not.
    const bool enabled = (s[4] & 3) == 0;
    // Other models keep the two limits from s[138] and s[139] even while disabled; the models
    // matched by isOWaModel get zeros for all three words.
    if (!owa || enabled) {
        setWordAt(iso, 0, enabled ? 1 : 0);
        setWordAt(iso, 1, s[138]);
        setWordAt(iso, 2, s[139]);
    } else {
        setWordAt(iso, 0, 0);
        setWordAt(iso, 1, 0);
        setWordAt(iso, 2, 0);
    }
    // s[10] packs four fields. For 0x2315 the low four bits pick colour 5, bits 4 to 6 give mode
    // 1, bits 8 to 11 give palette code 3 and the top four bits pick colour 2.
    const int32_t mode = (s[10] >> 4) & 7;
    setWordAt(iso, 3, mode);
    // Modes 1, 3 and 4 refresh word 4, and modes 2, 3 and 4 refresh word 5. In the other modes the
    // words keep what an earlier frame stored.
    if (mode == 1 || mode == 3 || mode == 4)
        setWordAt(iso, 4, s[140]);
    if (mode == 2 || mode == 3 || mode == 4)
        setWordAt(iso, 5, s[141]);
    setWordAt(iso, 6, int32_t(isothermColour(s[10] & 0xF)));
    setWordAt(iso, 7, int32_t(isothermColour((uint16_t(s[10]) >> 12) & 0xF)));
}

// The parameter line is as long as one run of the image. With rotation 3 the image arrives as runs
// of height values, so the line is height * 2 bytes: 576 instead of 768 for a 384 by 288 camera.
// The family later selects the range ends and the place of the lens number.
CameraContext::Layout CameraContext::oldLayout(const std::string &model, int32_t width) const
{
    Layout layout;
    const FixParamsHeader *header = oldClient_.fixParamsHeader();
    const int32_t height = header ? header->height : 0;
    if (oneOf(model, kWnModels)) {
        layout.rotation = 3;
        layout.paramLineBytes = size_t(height) * 2;
        layout.family = 1;
    } else if (model == "WN413") {
        layout.rotation = 2;
        layout.paramLineBytes = size_t(width) * 2;
        layout.family = 1;
    } else {
        layout.paramLineBytes = size_t(width) * 2;
        layout.family = (model == "JO336V" || model == "JO268V" || model == "JO172V") ? 2 : 0;
    }
    return layout;
}

// Sets the ends in tenths, the unit in which the snapshot record also stores its temperatures:
// 1500 stands for 150.0. Range 3 has no entry and leaves the previous ends. sensorFamily_ must be
// set first, which happens on the first frame.
void CameraContext::oldRangeEnds(int32_t d, const std::string &model)
{
    const int32_t family = sensorFamily_;
    switch (d) {
    case 0:
        if (family == 1)
            rangeMax_ = (model == "WN396F" || model == "WN206F") ? 3500 : 1500;
        else
            rangeMax_ = family == 2 ? 3500 : 1500;
        rangeMin_ = -200;
        break;
    case 1:
        if (family == 1) {
            if (model == "WN412P" || model == "WN412" || model == "WN172P" || model == "WN172") {
                rangeMax_ = 6500;
                rangeMin_ = 1500;
            } else if (model == "WN396M" || model == "WN396A" || model == "WN206A" || model == "WN206M") {
                rangeMax_ = 6500;
                rangeMin_ = 1000;
            } else {
                rangeMax_ = 8000;
                rangeMin_ = 1500;
            }
        } else if (family == 2) {
            rangeMax_ = 5000;
            rangeMin_ = -200;
        } else {
            rangeMax_ = 8000;
            rangeMin_ = 1500;
        }
        break;
    case 2:
        if (family == 1) {
            rangeMax_ = 15000;
            rangeMin_ = 6500;
        } else if (family == 2) {
            rangeMax_ = 6500;
            rangeMin_ = -200;
        } else {
            rangeMax_ = 15000;
            rangeMin_ = 8000;
        }
        break;
    default:
        break;
    }
}

// Fetches the calibration again, then looks for the curve and the parameter set of this gear,
// range and lens. Mind the argument order: findCurve takes range before lens, findFixParam lens
// before range.
bool CameraContext::loadOldCalibration(int32_t gear, int32_t range, int32_t lens)
{
    // A failed download keeps the calibration the client already has.
    oldClient_.getFixParams();
    const FixParamsCurve *curve = oldClient_.findCurve(gear, range, lens);
    if (!curve) {
        debugText("无法获取温度曲线...\n");
        return false;
    }
    frame_.setCurve(curve->values.data(), curve->values.size());
    const FixParamsItem *item = oldClient_.findFixParam(gear, lens, range);
    if (!item) {
        debugText("无法获取测温参数...\n");
        return false;
    }
    // Fills words 13 to 23; decodeOld writes none of these from the parameter line, so they last
    // until the next calibration change.
    for (int i = 0; i < 11; ++i)
        frame_.setWord(13 + i, item->values[i]);
    // The keys change only after both lookups succeeded. After a failure they still differ from
    // the frame's, so the next frame tries again.
    gearKey_ = gear;
    rangeKey_ = range;
    lensKey_ = lens;
    return true;
}

// Decodes a frame of one parameter line followed directly by the image. A false result can come
// after words were already updated, when the calibration for a new gear, range or lens is not
// found; the image then stays the earlier one.
bool CameraContext::decodeOld(const uint8_t *frame, size_t length)
{
    std::lock_guard<std::mutex> guard(lock_);
    const FixParamsHeader *header = oldClient_.fixParamsHeader();
    if (!header || !validSize(header->width, header->height))
        return false;
    const int32_t width = header->width, height = header->height;
    const std::string model(header->model, strnlen(header->model, sizeof header->model));
    const Layout layout = oldLayout(model, width);
    const size_t pixels = size_t(width) * size_t(height);
    // The first test makes sure that all 142 words lie inside the parameter line, not in the
    // image. The second needs the line plus two bytes a pixel: 768 + 221184 = 221952 bytes for an
    // unrotated 384 by 288 image. Longer frames pass.
    if (layout.paramLineBytes < kParamWordsRead * 2 || length < layout.paramLineBytes + pixels * 2) {
        debugText("帧头为空...\n");
        std::fprintf(stderr, "Invaild frmae, size is: %d\n", int(std::min<size_t>(length, INT32_MAX)));
        return false;
    }
    if (!startsWithMarker(frame, length)) {
        debugText("不正确的帧格式...\n");
        return false;
    }
    const std::vector<int16_t> s = paramWords(frame);

    if (!frame_.measureBlock()) {
        const int32_t headerWords[2] = {header->modelValue, header->frameRate};
        firstFrameSetUp(reinterpret_cast<const uint8_t *>(header->model), 8, headerWords, width, height);
        frame_.setWord(7, 324);
        frame_.setWord(8, 0);
        frame_.setWord(25, header->measureValue);
        frame_.setWord(130, emissivityMode_ ? 1 : 0);
        // Fixed with the first frame; oldRangeEnds and the choice of the lens field below depend
        // on it.
        sensorFamily_ = layout.family;
    }

    frame_.setWord(24, s[16] / 10);
    frame_.setWord(26, s[33] / 10);
    frame_.setWord(11, s[129]);
    frame_.setWord(10, s[130]);
    frame_.setWord(2, s[131]);
    frame_.setWord(3, 0);
    frame_.setWord(4, s[132]);
    frame_.setWord(5, s[133]);
    frame_.setWord(6, s[134]);
    frame_.setWord(9, s[135]);
    frame_.setWord(28, s[136]);
    frame_.setWord(137, s[136]);
    frame_.setWord(12, s[137]);
    paletteCode_ = (s[10] >> 8) & 0xF;
    // s[21] holds the range in its two low bits and the gear in bits 4 to 7: 0x21 means range 1
    // and gear 2.
    const int32_t d = s[21] & 3;
    frame_.setWord(27, d);
    oldRangeEnds(d, model);

    const int32_t gear = (s[21] >> 4) & 0xF;
    // Family 0 keeps the lens in bits 2 and 3 of s[26], so 0x0C gives lens 3; the other families
    // use the low four bits of s[30].
    const int32_t lens = sensorFamily_ == 0 ? (s[26] >> 2) & 3 : s[30] & 0xF;
    // The load contacts the camera, so it runs only when one of the three keys has changed.
    if ((gear != gearKey_ || d != rangeKey_ || lens != lensKey_) && !loadOldCalibration(gear, d, lens))
        return false;

    const uint8_t *image = frame + layout.paramLineBytes;
    std::vector<uint16_t> &y16 = frame_.y16Buffer();
    y16.resize(pixels);
    if (layout.rotation == 3) {
        // Width runs of height values: result (x, y) is run x, position height - 1 - y.
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                // For width 2 and height 3, result (1, 0) comes from value 1 * 3 + 2 = 5, the last
                // one received: a quarter turn.
                const size_t from = (size_t(x) * size_t(height) + size_t(height - 1 - y)) * 2;
                y16[size_t(y) * size_t(width) + size_t(x)] = uint16_t(image[from] | (image[from + 1] << 8));
            }
        }
    } else {
        for (size_t i = 0; i < pixels; ++i) {
            // Rotation 2 reads the values from last to first, which turns the image by 180
            // degrees.
            const size_t from = (layout.rotation == 2 ? pixels - 1 - i : i) * 2;
            y16[i] = uint16_t(image[from] | (image[from + 1] << 8));
        }
    }
    commonLastSteps(s.data(), true);
    return true;
}

// Works like loadOldCalibration, but is keyed by the range alone, with gear and lens fixed at 0.
// Both lookups come before the first change to frame_, so a miss leaves its current curve and
// words in place.
bool CameraContext::loadHuxCalibration(int32_t range)
{
    oldClient_.getFixParams();
    const FixParamsCurve *curve = oldClient_.findCurve(0, range, 0);
    if (!curve) {
        debugText("无法获取温度曲线...\n");
        return false;
    }
    const HuxParamsItem *item = oldClient_.findHuxParam(range);
    if (!item) {
        debugText("无法获取测温参数...\n");
        return false;
    }
    frame_.setCurve(curve->values.data(), curve->values.size());
    // Target word for each value of the item, in the item's order. Value 0 is the key, so
    // kWords[i] receives values[i + 1]: word 14 gets value 1 and word 158 gets value 33.
    // Reordering this list would mix up the parameters.
    static const int kWords[] = {14,  15,  16,  17,  18,  19,  146, 147, 148, 149, 150, 151, 20,  21,  22,  135, 138,
                                 139, 140, 141, 142, 143, 144, 145, 152, 13,  153, 154, 28,  159, 35,  160, 158};
    static_assert(sizeof(kWords) / sizeof(kWords[0]) == 33, "the item's values after its key");
    for (size_t i = 0; i < 33; ++i)
        frame_.setWord(kWords[i], item->values[i + 1]);
    rangeKey_ = range;
    return true;
}

// Decodes frames in which every row, the parameter line included, carries two extra words. The
// size comes from the downloaded header, and a frame longer than needed is accepted.
bool CameraContext::decodeHux(const uint8_t *frame, size_t length)
{
    std::lock_guard<std::mutex> guard(lock_);
    copy_.assign(frame, frame + length);
    const uint8_t *f = copy_.data();
    const FixParamsHeader *header = oldClient_.fixParamsHeader();
    if (length < 3 || length < kParamWordsRead * 2) {
        debugText("帧头为空...\n");
        return false;
    }
    if (!startsWithMarker(f, length)) {
        debugText("不正确的帧格式...\n");
        return false;
    }
    if (!header || !validSize(header->width, header->height))
        return false;
    const int32_t width = header->width, height = header->height;
    // For width 640 a row takes 642 words or 1284 bytes, so image row 0 starts at byte 1284, after
    // the parameter row.
    const size_t rowWords = size_t(width) + 2;
    if (length < (size_t(height) + 1) * rowWords * 2)
        return false;
    const std::vector<int16_t> s = paramWords(f);

    if (!frame_.measureBlock()) {
        const int32_t headerWords[2] = {header->modelValue, header->frameRate};
        firstFrameSetUp(reinterpret_cast<const uint8_t *>(header->model), 8, headerWords, width, height);
    }
    frame_.setWord(155, s[16]);
    // Turns sixteenths into hundredths: 400 becomes 2500. Multiplying first keeps the fraction
    // that dividing by 16 first would lose.
    frame_.setWord(156, s[29] * 100 / 16);
    frame_.setWord(157, s[34] * 100 / 16);
    frame_.setWord(161, s[45] * 100 / 16);
    frame_.setWord(2, s[131]);
    frame_.setWord(4, s[132]);
    frame_.setWord(5, s[133]);
    frame_.setWord(6, s[134]);
    frame_.setWord(162, s[135]);
    // Two words form one 32-bit number, low half first: 1024 and 1 give 66560, and divided by 512
    // that is 130. The casts to uint16_t stop a negative low half from filling the upper bits with
    // ones.
    frame_.setWord(34, int32_t((uint32_t(uint16_t(s[50])) | (uint32_t(uint16_t(s[51])) << 16)) / 512));
    paletteCode_ = (s[10] >> 8) & 0xF;
    // Ranges count from 1 here, while decodeOld and decodeNew use the bits unchanged; the
    // calibration is looked up by this shifted number.
    const int32_t c = (s[21] & 3) + 1;
    frame_.setWord(27, c);
    rangeMin_ = -200;
    rangeMax_ = c == 1 ? 5500 : (c == 2 ? 12000 : 1500);
    if (c != rangeKey_ && !loadHuxCalibration(c))
        return false;

    std::vector<uint16_t> &y16 = frame_.y16Buffer();
    y16.resize(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t *row = f + (size_t(y) + 1) * rowWords * 2;
        // Copies only the width pixels and skips the row's two extra words. The bytes are taken as
        // they stand, which relies on a little-endian host.
        std::memcpy(y16.data() + size_t(y) * size_t(width), row, size_t(width) * 2);
    }
    commonLastSteps(s.data(), true);
    return true;
}

// Loads the first curve, then the parameter set whose gear, lens and range match that curve. The
// range argument is not used for the search, only stored as the key. Without a match the key stays
// unchanged, so decodeNew calls this again on the next frame and meanwhile goes on decoding.
void CameraContext::loadNewCalibration(int32_t range)
{
    if (newClient_.getBaseMeasureParam() != 1)
        return;
    const std::vector<MeasureCurve> curves = newClient_.measureCurves();
    if (curves.empty())
        return;
    const MeasureCurve &curve = curves.front();
    const std::vector<uint16_t> values = curve.values();
    frame_.setCurve(values.data(), values.size());
    for (const MeasureContents &c : newClient_.measureContents()) {
        if (c.measure_gear != curve.gear || c.camera_lens != curve.lens || c.range_index != curve.tempRang)
            continue;
        frame_.setWord(33, c.measure_gear);
        gearKey_ = c.measure_gear;
        // Whole units become tenths, the scale of the fixed ends in oldRangeEnds: 150 becomes
        // 1500.
        rangeMax_ = c.range_max * 10;
        rangeMin_ = c.range_min * 10;
        frame_.setWord(13, c.k_f);
        frame_.setWord(152, c.k_j);
        frame_.setWord(153, c.b_r);
        frame_.setWord(154, c.t_k);
        frame_.setWord(28, c.s_delta_y16);
        frame_.setWord(159, c.delta_y16);
        frame_.setWord(160, c.drift_cold_start_temp);
        frame_.setWord(158, c.shutter_cold_start_temp);
        rangeKey_ = range;
        // Each list fills at most its own words.
        auto fill = [&](const std::vector<IdValue> &values, std::initializer_list<int> words) {
            // A list shorter than its words leaves the remaining words as they were, and surplus
            // values are ignored.
            size_t i = 0;
            for (int w : words) {
                if (i >= values.size())
                    break;
                frame_.setWord(w, values[i++].value);
            }
        };
        fill(c.distance, {14, 15, 16, 17, 18, 19, 131, 132, 133});
        fill(c.emission, {146, 147, 148, 149, 150, 151});
        // The order is that of the received list, not of the word numbers: its second value goes
        // to word 34, which decodeNew may replace afterwards for the models matched by isOWaModel.
        fill(c.k, {20, 34, 21, 22, 135, 138, 139, 140, 141, 142, 143, 144, 145});
        fill(c.b, {35, 23});
        return;
    }
}

// Takes the size from the video header and treats the image as optional: a frame with a valid
// parameter line but unsuitable image rows still updates the words and returns true, while the
// previous image stays.
bool CameraContext::decodeNew(const uint8_t *frame, size_t length)
{
    std::lock_guard<std::mutex> guard(lock_);
    copy_.assign(frame, frame + length);
    const uint8_t *f = copy_.data();
    if (length < 3 || length < kParamWordsRead * 2) {
        debugText("帧头为空...\n");
        return false;
    }
    if (!startsWithMarker(f, length)) {
        debugText("不正确的帧格式...\n");
        return false;
    }
    const std::vector<int16_t> s = paramWords(f);
    paletteCode_ = (s[10] >> 8) & 0xF;

    if (!frame_.measureBlock()) {
        // Asked for only on the first frame. An invalid size returns before the blocks exist, so
        // the next frame starts the set-up again.
        const VideoHeader video = newClient_.videoHeader();
        if (!validSize(video.width, video.height))
            return false;
        const int32_t headerWords[2] = {0, video.fps};
        firstFrameSetUp(reinterpret_cast<const uint8_t *>(video.cameraName.data()),
                        std::min(video.cameraName.size(), size_t(11)), headerWords, video.width, video.height);
        frame_.setWord(130, 1);
        CameraPaletteInfo palette{};
        newClient_.getPaletteId(palette);
        paletteFlag_ = palette.palette_flag;
        uint8_t *image = frame_.imageBlock(true);
        // With palette_flag set, the palette follows the code in every frame; otherwise the number
        // fetched here stays.
        setWordAt(image, 375, palette.palette_flag ? paletteCode_ : palette.palette_id);
        setWordAt(image, 376, palette.hue);
        setWordAt(image, 377, palette.brightness);
        setWordAt(image, 378, palette.saturability);
    } else if (paletteFlag_) {
        if (uint8_t *image = frame_.imageBlock(false))
            setWordAt(image, 375, paletteCode_);
    }
    // Read back from the measuring block, so later frames need no new request for the video
    // header.
    const int32_t width = frame_.word(0), height = frame_.word(1);

    frame_.setWord(11, s[129]);
    frame_.setWord(10, s[130]);
    frame_.setWord(2, s[131]);
    frame_.setWord(4, s[132]);
    frame_.setWord(5, s[133]);
    frame_.setWord(6, s[134]);
    frame_.setWord(134, s[135]);
    frame_.setWord(12, s[137]);
    int32_t atmospheric = -1, optical = -1;
    // Both stay -1 unless the client fills them in; -1 is also what firstFrameSetUp stores.
    newClient_.getAtmosphericTransmittance(atmospheric);
    newClient_.getOpticalTransmittance(optical);
    frame_.setWord(136, atmospheric);
    frame_.setWord(137, optical);
    const int32_t d = s[21] & 3;
    if (d != rangeKey_)
        loadNewCalibration(d);

    // The image is taken only from a frame of exactly its size whose rows chain: the last word
    // of each row equals the second-to-last word of the next.
    const size_t rowWords = size_t(width) + 2;
    bool took = false;
    // Equality is needed here, where decodeHux accepts longer frames. For 640 by 512 it is 513 *
    // 642 * 2 = 658692 bytes.
    if (length == (size_t(height) + 1) * rowWords * 2) {
        bool chained = true;
        for (int32_t r = 0; r + 2 <= height && chained; ++r) {
            const size_t last = (size_t(r) * rowWords + rowWords - 1) * 2;
            const size_t nextSecondLast = ((size_t(r) + 1) * rowWords + rowWords - 2) * 2;
            chained = f[last] == f[nextSecondLast] && f[last + 1] == f[nextSecondLast + 1];
        }
        if (chained) {
            std::vector<uint16_t> &y16 = frame_.y16Buffer();
            y16.resize(size_t(width) * size_t(height));
            for (int32_t y = 0; y < height; ++y)
                std::memcpy(y16.data() + size_t(y) * size_t(width), f + (size_t(y) + 1) * rowWords * 2,
                            size_t(width) * 2);
            took = true;
        }
    }

    // Runs after the calibration step on purpose, because it replaces words 34 and 13, which
    // loadNewCalibration may just have written.
    if (isOWaModel(model_)) {
        frame_.setWord(155, s[16]);
        frame_.setWord(156, s[29] * 100 / 16);
        frame_.setWord(157, s[34] * 100 / 16);
        frame_.setWord(161, s[45] * 100 / 16);
        // Together with the division by 512 this limits the result to 511 for values 0 to 3; for
        // larger ones word 34 keeps its value.
        if (s[51] < 4) {
            const uint32_t raw = uint32_t(uint16_t(s[50])) | (uint32_t(uint16_t(s[51])) << 16);
            frame_.setWord(34, int16_t(uint16_t(raw / 512)));
        }
        // Corrects word 13 by the value of word 155. With x = 30 and words 154 = 20, 148 = 5, 147
        // = 40, 149 = 100 and 146 = 9000, v is 10 / 5 * 40 + 100 = 180 and word 13 becomes 9018.
        // The first division drops its remainder before the multiplication. Starting from word 146
        // rather than word 13 keeps the correction from adding up over the frames.
        const int32_t x = frame_.word(155) / 100;
        const int32_t w154 = frame_.word(154), w148 = frame_.word(148);
        if (w154 >= x) {
            frame_.setWord(13, frame_.word(146));
        } else if (w148 != 0) {
            // Word 148 of 0 would divide by zero: word 13 stays then.
            const int64_t v = (int64_t(x) - w154) / w148 * frame_.word(147) + frame_.word(149);
            frame_.setWord(13, int16_t(uint16_t(uint64_t(v / 10 + frame_.word(146)))));
        }
        frame_.setWord(9, s[135]);
    }
    // Passes on whether an image was taken, so the context does not become ready on parameter
    // words alone.
    commonLastSteps(s.data(), took);
    return true;
}

// ---- temperatures and records --------------------------------------------------------------

int CameraContext::frameTemperatures(float *out, float emissivity, float distance, int humidity, float reflected)
{
    // The lock keeps a decoder from replacing the image or the words in the middle of the
    // calculation; the other two queries hold it for the same reason.
    std::lock_guard<std::mutex> guard(lock_);
    return frame_.frameTemperatures(out, emissivity, distance, humidity, reflected);
}

float CameraContext::pointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflected)
{
    std::lock_guard<std::mutex> guard(lock_);
    return frame_.pointTemperature(x, y, emissivity, distance, humidity, reflected);
}

float CameraContext::valueTemperature(uint16_t y16, float emissivity, float distance, int humidity,
                                      float reflected)
{
    std::lock_guard<std::mutex> guard(lock_);
    return frame_.valueTemperature(y16, emissivity, distance, humidity, reflected);
}

// Builds the parameter record for a snapshot: the hottest, coldest and mean values with their
// positions, range, time, isotherm settings and the whole measuring block. Returns false, with the
// record untouched, until a frame with an image has been decoded.
bool CameraContext::snapshotParamRecord(std::array<uint8_t, kSnapshotRecordSize> &record, const std::tm &local)
{
    std::lock_guard<std::mutex> guard(lock_);
    const uint8_t *header = frame_.header();
    const uint8_t *block = frame_.measureBlock();
    if (!ready_ || !header || !block)
        return false;
    record.fill(0);
    uint8_t *r = record.data();
    std::memcpy(r, header, kModelTextSize);
    setWordAt(r, 2, wordAt(header, 2));
    setWordAt(r, 3, paletteCode_);

    const int32_t width = frame_.word(0), height = frame_.word(1);
    const std::vector<uint16_t> &y16 = frame_.y16();
    int32_t x0 = 0, y0 = 0, x1 = width, y1 = height;
    // An empty model_ means that the name comes from the downloaded header. For width 384 the scan
    // then covers columns 10 to 372, as x1 is exclusive. Smaller images are scanned in full, since
    // the border would leave nothing.
    if (model_.empty() && oneOf(modelName(), kBorderModels) && width > 21 && height > 21) {
        x0 = y0 = 10;
        x1 = width - 11;
        y1 = height - 11;
    }
    size_t maxAt = 0, minAt = 0, count = 0;
    int16_t maxValue = 0, minValue = 0;
    int64_t sum = 0;
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            if (i >= y16.size())
                continue;
            // Compared as signed, so a raw value of 65535 counts as -1 and not as the largest.
            const int16_t v = int16_t(y16[i]);
            // The first pixel sets both extremes, so the starting zeros never compete with real
            // values.
            if (count == 0 || v > maxValue) {
                maxValue = v;
                maxAt = i;
            }
            if (count == 0 || v < minValue) {
                minValue = v;
                minAt = i;
            }
            sum += v;
            ++count;
        }
    }
    // The raw values are averaged and the mean is converted once; with no pixels it is 0.
    const int16_t mean = count ? int16_t(sum / int64_t(count)) : 0;
    auto tenths = [&](int16_t v) {
        const float t = frame_.valueTemperature(uint16_t(v), -1.0f, -1.0f, -1, kNoTemperature);
        // Adding 0.5 before the cut rounds positive values: 36.56 becomes 366 and 36.54 becomes
        // 365.
        return int32_t(t * 10.0f + 0.5f);
    };
    // At least 1, so that the divisions below cannot divide by zero. For width 384, index 1000 is
    // column 232 in row 2.
    const size_t w = size_t(std::max(width, 1));
    setWordAt(r, 4, tenths(maxValue));
    setWordAt(r, 5, int32_t(maxAt % w));
    setWordAt(r, 6, int32_t(maxAt / w));
    setWordAt(r, 7, tenths(minValue));
    setWordAt(r, 8, int32_t(minAt % w));
    setWordAt(r, 9, int32_t(minAt / w));
    setWordAt(r, 10, tenths(mean));
    setWordAt(r, 11, rangeMax_);
    setWordAt(r, 12, rangeMin_);
    // std::tm counts years from 1900 and months from 0, hence the two additions.
    const int32_t when[6] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour,        local.tm_min,     local.tm_sec};
    for (int i = 0; i < 6; ++i)
        setWordAt(r, 13 + i, when[i]);
    if (const uint8_t *iso = frame_.isothermBlock()) {
        // Mode, limits and colours go to words 19 to 23, while the enable word and its two limits
        // go to 275 to 277. Without an isotherm block they stay zero.
        for (int i = 0; i < 5; ++i)
            setWordAt(r, 19 + i, wordAt(iso, 3 + i));
        for (int i = 0; i < 3; ++i)
            setWordAt(r, 275 + i, wordAt(iso, i));
    }
    // The block starts at word 396, byte 1584, and already includes any local parameters applied
    // to the last frame.
    std::memcpy(r + 396 * 4, block, kMeasureBlockSize);
    return true;
}

// Completes a copy of the frame header for a recording, so the stored header stays as the first
// frame left it. It needs only that header, not a decoded image, and writes palette, range ends
// and time to words 7 to 15.
bool CameraContext::recordHeader(std::array<uint8_t, kFrameHeaderSize> &out, const std::tm &local)
{
    std::lock_guard<std::mutex> guard(lock_);
    const uint8_t *header = frame_.header();
    if (!header)
        return false;
    std::memcpy(out.data(), header, kFrameHeaderSize);
    setWordAt(out.data(), 7, paletteCode_);
    setWordAt(out.data(), 8, rangeMax_);
    setWordAt(out.data(), 9, rangeMin_);
    const int32_t when[6] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour,        local.tm_min,     local.tm_sec};
    for (int i = 0; i < 6; ++i)
        setWordAt(out.data(), 10 + i, when[i]);
    return true;
}

} // namespace livestream
