// A pass over a camera's JSON reply before it becomes a document. A document holds about
// 100 bytes for every value, so a 16 MiB reply of small values would take well over a
// gigabyte. The pass takes the "curve_data" arrays of "message"."measure_curves" out of the
// text, reading each in bounded pieces into the bytes a curve keeps, and counts the values
// left, so that the document only holds what a camera sends besides its curves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace livestream {

// Replies nest at most this deep; the reader refuses deeper ones.
constexpr size_t kReplyDepth = 100;

// Parses `text` into `root`; false when it is no JSON or nests too deep.
bool parseReplyText(const std::string &text, Json::Value &root);

// The data of one curve taken out of a reply.
struct TakenCurveData
{
    std::vector<uint8_t> bytes; // the first kCurveDataSize elements, each cut to a byte
    bool integers = true; // every kept element was an integer
};

struct ReplyScan
{
    // Indexed by the element of the last "measure_curves" list; only its first
    // kMaxMeasureSets elements keep their data.
    std::vector<TakenCurveData> curves;
    size_t values = 0; // values left in the text
};

// Scans `body`. With `takeCurves`, every "curve_data" array of a "measure_curves" element is
// replaced in `body` by [i], i the element's index in the list, or by [] when it has no
// element or its element is not kept; the last array of an element gives its data. Returns
// false when a curve's data is no valid list of scalars or more than `maxValues` values are
// left; text that is no JSON is left for the parser to reject.
bool scanReply(std::string &body, bool takeCurves, size_t maxValues, ReplyScan &scan);

} // namespace livestream
