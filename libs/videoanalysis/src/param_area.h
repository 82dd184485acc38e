// The parameter area of an IR frame: 16-bit words read as signed values; words past its end
// read as 0, so a short area never leads outside the frame.
#pragma once

#include <QivraVideoAnalysis.h>

#include <cstdint>
#include <cstring>

namespace va {

class ParamArea
{
public:
    ParamArea(const uint16_t* words, int64_t count) : m_words(words), m_count(words != nullptr ? count : 0) {}

    int32_t p(int n) const { return n >= 0 && n < m_count ? int32_t(int16_t(m_words[n])) : 0; }
    uint32_t u(int n) const { return n >= 0 && n < m_count ? uint32_t(m_words[n]) : 0u; }
    bool hasMarker() const { return u(0) == 0x55AA || u(0) == 0xAA55; }
    const uint16_t* words() const { return m_words; }
    int64_t count() const { return m_count; }
    int64_t bytes() const { return m_count * 2; }

private:
    const uint16_t* m_words;
    int64_t m_count;
};

// Selection keys of a frame: which calibration data applies.
struct SelectionKeys {
    int32_t range = -1;
    int32_t gear = -1;
    int32_t lens = -1;
};

// Mapping mode word: 0, 1 and 2 are taken, any other value keeps the held mode.
inline void applyMappingWords(VideoMappingParam& m, int32_t mode, int32_t max, int32_t min)
{
    if (mode == 0 || mode == 1 || mode == 2)
        m.manual = mode;
    m.maxTemperature = max;
    m.minTemperature = min;
}

} // namespace va
