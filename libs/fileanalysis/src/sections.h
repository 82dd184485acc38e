// The sections of a radiometric file: parameter block, curve, Y16 frame,
// visible-light marks, audio, analysers, doodles and custom data.
#pragma once

#include "QFileAnalysis.h"
#include "byte_order.h"
#include "param_block.h"

#include <memory>

namespace qfa {

// Section markers (second byte of FF Ex).
enum SectionMarker : uint8_t {
    kParamMarker = 0xE2,
    kCurveMarker = 0xE3,
    kY16Marker = 0xE4,
    kMarksMarker = 0xE5,
    kAudioMarker = 0xE6,
    kAnalysersMarker = 0xE7,
    kDoodlesMarker = 0xE8,
    kCustomMarker = 0xE9,
};

constexpr size_t kAnalyserRecordSize = 124;
constexpr uint32_t kMaxItems = 0xFFFF;

class RadiometricSections {
public:
    std::unique_ptr<ParamBlock> block;

    // Fills one section from its data (markers E3..E9; others are ignored).
    // Item lists are cut at the first item that does not fit in the data.
    void readSection(uint8_t marker, const uint8_t* data, size_t size);

    // Section content as written to a file; empty when the section is empty.
    Bytes serialise(uint8_t marker) const;

    // Setters copy; they refuse (false, nothing changed) a null array with a
    // non-zero count and item lists longer than 65535.
    bool setCurve(const uint16_t* values, uint32_t count);
    bool setY16(const uint16_t* values, uint32_t count);
    bool setAudio(const uint8_t* bytes, uint32_t size);
    bool setCustom(const uint8_t* bytes, uint32_t size);
    bool setMarks(const FileVLMark* marks, uint32_t count);
    bool setAnalysers(const FileAnalyser* analysers, uint32_t count);
    bool setDoodles(const FileDoodle* doodles, uint32_t count);

    static bool validMarks(const FileVLMark* marks, uint32_t count);
    static bool validAnalysers(const FileAnalyser* analysers, uint32_t count);
    static bool validDoodles(const FileDoodle* doodles, uint32_t count);

    // Getters: null and 0 for an empty section.
    uint16_t* curve(uint32_t& count) { return dataOf(curve_, count); }
    uint16_t* y16(uint32_t& count) { return dataOf(y16_, count); }
    uint8_t* audio(uint32_t& size) { return dataOf(audio_, size); }
    uint8_t* custom(uint32_t& size) { return dataOf(custom_, size); }
    FileVLMark* marks(uint32_t& count) { return dataOf(marks_, count); }
    FileAnalyser* analysers(uint32_t& count) { return dataOf(analysers_, count); }
    FileDoodle* doodles(uint32_t& count) { return dataOf(doodles_, count); }

private:
    template <typename T>
    static T* dataOf(std::vector<T>& v, uint32_t& count)
    {
        count = uint32_t(v.size());
        return v.empty() ? nullptr : v.data();
    }

    void readValues(std::vector<uint16_t>& values, const uint8_t* data, size_t size);
    void readMarks(const uint8_t* data, size_t size);
    void readAnalysers(const uint8_t* data, size_t size);
    void readDoodles(const uint8_t* data, size_t size);

    std::vector<uint16_t> curve_;
    std::vector<uint16_t> y16_;
    Bytes audio_;
    Bytes custom_;
    std::vector<FileVLMark> marks_;
    std::vector<Bytes> markBytes_;
    std::vector<FileAnalyser> analysers_;
    std::vector<std::vector<FileAnalyserPoint>> analyserPoints_;
    std::vector<FileDoodle> doodles_;
    std::vector<Bytes> doodleValues_;
};

} // namespace qfa
