/*
 * Cuts camera parameter records and frame blocks to the byte layout each model group uses, and
 * holds the parts of one snapshot in memory. The model text leads to a SectionVariant, and the
 * size functions and cutting functions both branch on it, so their numbers must change together.
 * SnapshotSectionSet keeps the full 2236-byte record and cuts it only when parameterSection is
 * called. frameRecordData applies the same model rules to a frame.
 */
#include "section_records.h"

#include "model_lists.h"

#include <algorithm>
#include <cstring>

namespace livestream {

namespace {

constexpr size_t kExtendedMeasureSize = 548;
constexpr size_t kShortImageSize = 1500;   // image words 0 to 374
constexpr size_t kShortMeasureSize = 524;  // measure words 0 to 130
constexpr size_t kMeasureHeadSize = 520;   // measure words 0 to 129
// Measure word 130, bytes 520 to 523, is left out of the extended layout: 520 head bytes and 28
// tail bytes give the 548 of kExtendedMeasureSize.
constexpr size_t kMeasureTailOffset = 524; // measure words 131 to 137
constexpr size_t kMeasureTailSize = 28;

Bytes valueBytes(const std::vector<uint16_t> &values)
{
    Bytes out(values.size() * 2);
    if (!values.empty())
        std::memcpy(out.data(), values.data(), out.size());
    return out;
}

// A stored value array takes byte length / 2 values unless it already holds another count.
bool takeValues(std::vector<uint16_t> &into, const uint8_t *bytes, size_t size)
{
    // An odd last byte is dropped: 5 bytes give 2 values. Once values are stored, another count is
    // refused, and so is an empty array; the set must be cleared first to change the size.
    const size_t count = size / 2;
    if (!bytes && count > 0)
        return false;
    if (!into.empty() && into.size() != count)
        return false;
    into.resize(count);
    if (count > 0)
        std::memcpy(into.data(), bytes, count * 2);
    return true;
}

} // namespace

SectionVariant sectionVariantFor(const std::string &model)
{
    if (isOWaModel(model))
        return SectionVariant::Whole;
    if (isNewProtocolModel(model) || model == "WN652NH")
        return SectionVariant::Extended;
    return SectionVariant::Short;
}

size_t frameHeaderSizeFor(const std::string &model)
{
    return sectionVariantFor(model) == SectionVariant::Short ? kFrameHeaderSize : kFrameHeaderSize + 16;
}

size_t measurePartSizeFor(const std::string &model)
{
    return sectionVariantFor(model) == SectionVariant::Extended ? kExtendedMeasureSize : kMeasureBlockSize;
}

size_t parameterSectionSizeFor(const std::string &model)
{
    switch (sectionVariantFor(model)) {
    case SectionVariant::Extended: return kImageBlockSize + kExtendedMeasureSize;
    case SectionVariant::Whole: return kParamRecordSize;
    case SectionVariant::Short: break;
    }
    // 1500 + 524 = 2024 bytes. The measure part here is shorter than the 652 bytes
    // measurePartSizeFor gives for the same variant, which apply to frame data.
    return kShortImageSize + kShortMeasureSize;
}

std::string modelTextOf(const uint8_t *bytes, size_t available)
{
    return qfa::deviceTypeText(bytes, available);
}

Bytes measurePartFrom(const uint8_t *m, const std::string &model)
{
    Bytes out;
    if (sectionVariantFor(model) == SectionVariant::Extended) {
        out.assign(m, m + kMeasureHeadSize);
        out.insert(out.end(), m + kMeasureTailOffset, m + kMeasureTailOffset + kMeasureTailSize);
    } else {
        out.assign(m, m + kMeasureBlockSize);
    }
    return out;
}

Bytes parameterSectionFrom(const uint8_t *record)
{
    // The record's model text is its first 8 bytes (word 2 follows).
    const std::string model = modelTextOf(record, kModelTextSize);
    const uint8_t *m = record + kImageBlockSize;
    Bytes out;
    switch (sectionVariantFor(model)) {
    case SectionVariant::Whole:
        out.assign(record, record + kParamRecordSize);
        break;
    case SectionVariant::Extended:
        out.assign(record, record + kImageBlockSize);
        {
            const Bytes part = measurePartFrom(m, model);
            out.insert(out.end(), part.begin(), part.end());
        }
        break;
    case SectionVariant::Short:
        out.assign(record, record + kShortImageSize);
        out.insert(out.end(), m, m + kShortMeasureSize);
        break;
    }
    return out;
}

// ---- SnapshotSectionSet -------------------------------------------------------------------

uint8_t *SnapshotSectionSet::ensureParams()
{
    // The record is allocated at first need, so a null params_ means that the set has no parameter
    // section.
    if (!params_) {
        params_ = std::make_unique<std::array<uint8_t, kParamRecordSize>>();
        qfa::ParamBlock defaults = qfa::newParamBlock();
        setWordAt(defaults.measure(), 136, -1);
        setWordAt(defaults.measure(), 137, -1);
        std::memcpy(params_->data(), defaults.bytes.data(), kParamRecordSize);
    }
    return params_->data();
}

Bytes SnapshotSectionSet::parameterSection() const
{
    if (!params_)
        return Bytes();
    return parameterSectionFrom(params_->data());
}

bool SnapshotSectionSet::setParameterSection(const uint8_t *bytes, size_t size)
{
    if (!bytes || size != kParamRecordSize)
        return false;
    std::memcpy(ensureParams(), bytes, kParamRecordSize);
    return true;
}

void SnapshotSectionSet::mergeParameterRecord(const uint8_t *record)
{
    if (!params_) {
        std::memcpy(ensureParams(), record, kParamRecordSize);
        return;
    }
    uint8_t *p = params_->data();
    auto copyWords = [&](size_t first, size_t last) {
        std::memcpy(p + first * 4, record + first * 4, (last - first + 1) * 4);
    };
    // Both ends are inclusive: words 3 to 10 are 32 bytes from offset 12. Words 0 to 2 stay as
    // stored, so the model text, and with it the section size, does not change in a merge.
    copyWords(3, 10);
    copyWords(19, 24);
    // 1000 bytes are words 25 to 274, so with the neighbouring copies words 19 to 290 are replaced
    // without a gap.
    std::memcpy(p + 25 * 4, record + 25 * 4, 1000);
    copyWords(275, 290);
    // Of the measure block only words 2 to 6 are taken; the rest keeps its stored values.
    std::memcpy(p + kImageBlockSize + 2 * 4, record + kImageBlockSize + 2 * 4, 5 * 4);
}

bool SnapshotSectionSet::setY16Bytes(const uint8_t *bytes, size_t size) { return takeValues(y16_, bytes, size); }

bool SnapshotSectionSet::setCurveBytes(const uint8_t *bytes, size_t size) { return takeValues(curve_, bytes, size); }

bool SnapshotSectionSet::complete() const { return params_ && !curve_.empty() && !y16_.empty(); }

void SnapshotSectionSet::clear()
{
    params_.reset();
    y16_.clear();
    curve_.clear();
    custom_.clear();
    marks_.clear();
    analysers_.clear();
}

void SnapshotSectionSet::release()
{
    // clear() alone keeps the vectors' capacity for the next snapshot; shrink_to_fit asks for it
    // to be given back.
    clear();
    y16_.shrink_to_fit();
    curve_.shrink_to_fit();
    custom_.shrink_to_fit();
    marks_.shrink_to_fit();
    analysers_.shrink_to_fit();
}

// ---- frame-record data --------------------------------------------------------------------

FrameRecordData frameRecordData(const FrameMeasureData &frame)
{
    FrameRecordData out;
    const std::string model = frame.modelName();
    if (const uint8_t *h = frame.header()) {
        out.header.assign(h, h + kFrameHeaderSize);
        // The frame gives 1464 header bytes; for Extended and Whole models the 16 bytes added are
        // zero.
        out.header.resize(frameHeaderSizeFor(model), 0);
    }
    if (const uint8_t *m = frame.measureBlock())
        out.measureBlock = measurePartFrom(m, model);
    if (const uint8_t *iso = frame.isothermBlock())
        out.isotherm.assign(iso, iso + kIsothermBlockSize);
    out.zeroRecord.assign(frame.zeroRecord().begin(), frame.zeroRecord().end());
    out.curve = valueBytes(frame.curve());
    out.y16 = valueBytes(frame.y16());
    return out;
}

} // namespace livestream
