// The parameter section and frame records as the live library stores them: three sizes
// chosen by camera model, the section set of a snapshot, and the per-model frame data that
// goes into frame-record files.
#pragma once

#include "frame_measure_data.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace livestream {

using Bytes = std::vector<uint8_t>;

constexpr size_t kParamRecordSize = qfa::kBlockSize; // 2236

enum class SectionVariant {
    Extended, // 1480-byte header, 548-byte measure part, 2132-byte section
    Whole,    // 1480-byte header, 652-byte measure part, 2236-byte section
    Short,    // 1464-byte header, 652-byte measure part, 2024-byte section
};

SectionVariant sectionVariantFor(const std::string &model);
size_t frameHeaderSizeFor(const std::string &model);
size_t parameterSectionSizeFor(const std::string &model);
size_t measurePartSizeFor(const std::string &model);

// The model text at the start of a header or section (at most 12 bytes, up to the first NUL).
std::string modelTextOf(const uint8_t *bytes, size_t available);

// A 2236-byte parameter record in its per-model size.
Bytes parameterSectionFrom(const uint8_t *record);
// A 652-byte measure block in its per-model size for a model.
Bytes measurePartFrom(const uint8_t *measureBlock, const std::string &model);

class SnapshotSectionSet
{
public:
    // The per-model section; empty when there is none.
    Bytes parameterSection() const;
    // Accepted only with exactly 2236 bytes.
    bool setParameterSection(const uint8_t *bytes, size_t size);
    // Merges a new snapshot parameter record (2236 bytes) into the stored section.
    void mergeParameterRecord(const uint8_t *record);
    const uint8_t *parameterRecord() const { return params_ ? params_->data() : nullptr; }

    // byte length / 2 values; refused when the set already holds another count.
    bool setY16Bytes(const uint8_t *bytes, size_t size);
    bool setCurveBytes(const uint8_t *bytes, size_t size);
    const std::vector<uint16_t> &y16() const { return y16_; }
    const std::vector<uint16_t> &curve() const { return curve_; }

    Bytes &customData() { return custom_; }
    std::vector<Bytes> &marks() { return marks_; }
    std::vector<AnalyserItem> &analysers() { return analysers_; }

    // Parameter section, curve and Y16 image all present.
    bool complete() const;
    // Every member empty; release also frees the storage.
    void clear();
    void release();

private:
    uint8_t *ensureParams();

    std::unique_ptr<std::array<uint8_t, kParamRecordSize>> params_;
    std::vector<uint16_t> y16_;
    std::vector<uint16_t> curve_;
    Bytes custom_;
    std::vector<Bytes> marks_;
    std::vector<AnalyserItem> analysers_;
};

// What the frame-record writer takes of a frame, each in its per-model size; empty when the
// member is missing.
struct FrameRecordData
{
    Bytes header;
    Bytes measureBlock;
    Bytes isotherm;
    Bytes zeroRecord;
    Bytes curve;
    Bytes y16;
};
FrameRecordData frameRecordData(const FrameMeasureData &frame);

} // namespace livestream
