// Calibration payloads as the camera sends them (decoded): the 36-byte header, the items,
// then each curve as its wire header and bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct WireCurve
{
    int32_t k1, k2, k3;      // Hux87+: k2 is the key
    int32_t byteLength;      // as sent
    std::vector<uint8_t> bytes;
};

inline void appendInt(std::vector<uint8_t> &out, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

// A 56-byte parameter item: keys k1, k2, k3, then base, base + 1, ... base + 10.
inline std::vector<int32_t> item(int32_t k1, int32_t k2, int32_t k3, int32_t base)
{
    std::vector<int32_t> words = {k1, k2, k3};
    for (int32_t i = 0; i < 11; ++i)
        words.push_back(base + i);
    return words;
}

// items: whole records (56 or 136 bytes each) as int32 words.
inline std::vector<uint8_t> calibrationPayload(const std::string &model, int32_t width, int32_t height,
                                               const std::vector<std::vector<int32_t>> &items,
                                               const std::vector<WireCurve> &curves, int32_t curveCount = -1)
{
    std::vector<uint8_t> out(8, 0);
    std::memcpy(out.data(), model.data(), std::min<size_t>(model.size(), 7));
    appendInt(out, 1234);  // model value
    appendInt(out, 25);    // frame rate
    appendInt(out, width);
    appendInt(out, height);
    appendInt(out, int32_t(items.size()));
    appendInt(out, curveCount >= 0 ? curveCount : int32_t(curves.size()));
    appendInt(out, 777);   // measure value
    for (const auto &item : items) {
        for (int32_t w : item)
            appendInt(out, w);
    }
    const bool hux = model == "Hux87+";
    for (const WireCurve &c : curves) {
        if (hux) {
            appendInt(out, c.k2);
        } else {
            appendInt(out, c.k1);
            appendInt(out, c.k2);
            appendInt(out, c.k3);
        }
        appendInt(out, c.byteLength);
        out.insert(out.end(), c.bytes.begin(), c.bytes.end());
    }
    return out;
}

// Curve of n 16-bit values start, start + step, ... as wire bytes.
inline std::vector<uint8_t> curveBytes(size_t n, int start, int step)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < n; ++i) {
        const uint16_t v = uint16_t(start + int(i) * step);
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    }
    return out;
}
